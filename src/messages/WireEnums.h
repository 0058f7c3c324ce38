#pragma once

#include <string>

#include "engine/base/Fields.h"
#include "messages/messages.pb.h"

// The schema's own spellings ("SONAR"), for templates and JSON.
VANTEL_ENUM(Platform, IOS, ANDROID, EDITOR, OTHER);
VANTEL_ENUM(Store, APP_STORE, GOOGLE_PLAY, EDITOR_MOCK);
VANTEL_ENUM(Currency, SC, HC);
VANTEL_ENUM(Buff, SONAR, SPEED, WEIGHT, CHANCE, LUCK);
VANTEL_ENUM(RateUsCloseType, RATEUS, XBUTTON, BLEND);
VANTEL_ENUM(PlayerStatType, HUNTED_ANIMALS, MOST_HUNTED_ANIMAL, CHAMPIONSHIPS_WON, LAST_EVENT_THRESHOLDS_CLAIMED,
            PREY_RANKINGS_IN_TOP, UNIQUE_LURES, DUELS_WON, DUELS_WON_STREAK);
VANTEL_ENUM(BadgeType, PLAYER_RECORD, PLAYER_ANIMAL_RECORD, WORLD_ANIMAL_RECORD, WORLD_RECORD, NEW_ANIMAL,
            PLAYER_LOCATION_RECORD);

namespace vantel {

std::string MemberName(const google::protobuf::EnumDescriptor& enumeration, int value);

/// The spelling of a wire value in text ids and keys: SUPPER_OFFER is "SupperOffer". An unknown value gives its digits.
template <class Enum>
    requires google::protobuf::is_proto_enum<Enum>::value
std::string MemberName(Enum value) {
    return MemberName(*google::protobuf::GetEnumDescriptor<Enum>(), value);
}

}  // namespace vantel
