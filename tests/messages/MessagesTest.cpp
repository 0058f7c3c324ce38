/*
 * Pins down what client and server have to agree on: the schema, the code of each message and the
 * exact bytes of its fields. Codes are positions in the schema, so the tests hold its order and
 * its fields to a fingerprint and take every code through decoding and back. The rest covers the
 * helpers built on the messages, namely Payload, comparison, hashing, enum names and the log text,
 * with special care for -0.0, NaN and fields that are set but empty.
 */
#include <cmath>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "messages/MessageCodeMap.h"
#include "messages/WireEnums.h"

namespace vantel {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::Not;

/// Lists every field's message, number, name and type in declaration order, and counts them.
void Describe(const google::protobuf::Descriptor& type, std::string& text, int& fields) {
    // Nested types come before the type's own fields, and the recursion shares the text and the
    // counter. The order is part of the fingerprint, so changing this walk changes the expected
    // number too.
    text += type.full_name() + "{";
    for (int i = 0; i < type.nested_type_count(); ++i) Describe(*type.nested_type(i), text, fields);
    for (int i = 0; i < type.field_count(); ++i, ++fields) text += type.field(i)->DebugString();
}

TEST(Schema, StaysAsDeployedServersKnowIt) {
    const auto& schema = MessageCodeMap::Schema();
    // The counts come first because they say more than a changed fingerprint does: a new message
    // shows here, a new field in the 366 below.
    ASSERT_EQ(schema.message_type_count(), 173);
    EXPECT_EQ(schema.enum_type_count(), 7);

    std::string text;
    int fields = 0;
    for (int code = 0; code < schema.message_type_count(); ++code) Describe(*schema.message_type(code), text, fields);
    EXPECT_EQ(fields, 366);

    uint64_t fingerprint = 0xcbf29ce484222325;  // FNV-1a
    // The byte is unsigned because a negative char would be sign-extended and flip the upper bits
    // as well. The product is meant to wrap at 64 bits, which unsigned arithmetic defines.
    for (const unsigned char byte : text) fingerprint = (fingerprint ^ byte) * 0x100000001b3;
    EXPECT_EQ(fingerprint, 15946269832140818548u)
        << "A message or a field has moved or changed: that breaks the protocol.";
}

TEST(MessageCodeMap, ACodeIsThePositionInTheSchema) {
    EXPECT_EQ(MessageCodeMap::GetCode(LoginRequest()), 0);
    EXPECT_EQ(MessageCodeMap::GetCode<DuelInfo>(), 50);
    EXPECT_EQ(MessageCodeMap::GetCode<Ping>(), 90);
    EXPECT_EQ(MessageCodeMap::GetCode<UrlMeasureTimetReply>(), 172);
    // A type declared inside another message has no position of its own in the schema, so it has
    // no code and cannot be sent alone.
    EXPECT_THROW(MessageCodeMap::GetCode<DuelInfo::ParticipantInfo>(), std::invalid_argument);
    for (int code = 0; code < 173; ++code) EXPECT_EQ(MessageCodeMap::GetCode(*MessageCodeMap::Decode(code, {})), code);
}

TEST(MessageCodeMap, DecodingDropsUndeclaredFieldsAndRefusesGarbage) {
    // A hunt score inside a duel hunt, with unpacked buffs and an undeclared field 9.
    const auto hunt = MessageCodeMap::Decode(MessageCodeMap::GetCode<DuelHunt>(), "\x12\x06\x28\x01\x28\x04\x48\x07");
    // In the input, 12 06 opens field 2 with 6 bytes: 28 01 and 28 04 are two single values of
    // field 5, and 48 07 is field 9. Written again, field 5 is packed as 2a 02 01 04 and field 9
    // is gone, so the length falls from 6 to 4.
    EXPECT_EQ(hunt->SerializeAsString(), "\x12\x04\x2a\x02\x01\x04");

    // With 173 messages the last code is 172, so 173 is the first one out of range.
    EXPECT_THROW(MessageCodeMap::Decode(173, ""), std::runtime_error);
    EXPECT_THROW(MessageCodeMap::Decode(-1, ""), std::runtime_error);
    // The field announces 5 bytes but only 2 follow.
    EXPECT_THROW(MessageCodeMap::Decode(MessageCodeMap::GetCode<ServerError>(), "\x0a\x05oh"), std::runtime_error);
}

TEST(Messages, HaveTheAgreedBytes) {
    MinigameResultSubmitRequest result;
    result.set_success(true);
    result.set_combo(0.5);
    // 08 01 is field 1 with true; 11 announces field 2 as eight bytes, and 0.5 is 3f e0 followed
    // by zeros, lowest byte first. The s suffix keeps the zero bytes, at which a plain literal
    // would end.
    EXPECT_EQ(result.SerializeAsString(), "\x08\x01\x11\0\0\0\0\0\0\xe0\x3f"s);

    BeginHuntRequest reroll;
    reroll.set_rerolled(true);
    EXPECT_EQ(reroll.SerializeAsString(), "\x10\x01");

    BoosterInfo booster;
    booster.set_soft_currency(5);
    EXPECT_EQ(booster.SerializeAsString(), "\x20\x05");

    // A double is written unless it equals 0.0, and -0.0 does.
    DuelHunt hunt;
    hunt.mutable_hunt()->set_weight(-0.0);
    result.set_combo(-0.0);
    // The hunt was set, so it is written with length 0 although its only value is left out.
    EXPECT_EQ(Payload(hunt), "\x12\x00"s);
    EXPECT_EQ(Payload(result), "\x08\x01");
    // Payload leaves out the -0.0 without changing the message itself.
    EXPECT_TRUE(std::signbit(result.combo()));
}

TEST(Messages, CompareFieldByField) {
    GrantedItemPackInfo pack;
    pack.add_boosters()->add_drawn_cards()->set_amount(2);
    GrantedItemPackInfo other = pack;
    EXPECT_TRUE(pack == other);
    other.mutable_boosters(0)->mutable_drawn_cards(0)->set_amount(3);
    EXPECT_FALSE(pack == other);

    LevelUpInfo withEmptyReward;
    // Touching the reward is enough to set it, and a reward that is set but empty differs from
    // none.
    withEmptyReward.mutable_reward();
    EXPECT_FALSE(withEmptyReward == LevelUpInfo());
    EXPECT_FALSE(MessagesEqual(Ping(), Pong()));

    EXPECT_EQ(std::hash<GrantedItemPackInfo>()(pack), std::hash<GrantedItemPackInfo>()(GrantedItemPackInfo(pack)));

    HuntScore score;
    score.set_weight(-0.0);
    EXPECT_TRUE(score == HuntScore());
    // Equal messages must have equal hashes, or a hashed container would miss them. As -0.0 equals
    // 0.0, both have to hash alike.
    EXPECT_EQ(MessageHash(score), MessageHash(HuntScore()));
    score.set_weight(std::numeric_limits<double>::quiet_NaN());
    // NaN equals nothing, so a message that holds it differs even from its own copy.
    EXPECT_FALSE(score == HuntScore(score));
    RerollWeaponTraitReply rolls;
    rolls.add_rolls(1);
    EXPECT_FALSE(rolls == RerollWeaponTraitReply());
}

TEST(Messages, MemberNamesAreInPascalCase) {
    EXPECT_EQ(MemberName(SONAR), "Sonar");
    EXPECT_EQ(MemberName(ShopItemInfo::SUPPER_OFFER), "SupperOffer");
    EXPECT_EQ(MemberName(ShopItemInfo::OFF25), "Off25");
    EXPECT_EQ(MemberName(LAST_EVENT_THRESHOLDS_CLAIMED), "LastEventThresholdsClaimed");
    // A number without a declared name is shown as its digits.
    EXPECT_EQ(MemberName(static_cast<PlayerStatType>(42)), "42");
    // The way back takes the name as declared, HC, and not the Pascal case form.
    EXPECT_EQ(engine::EnumFromName<Currency>("HC"), HC);
}

TEST(Messages, TheLogTextLeavesTheAuthenticationIdOut) {
    LoginReply reply;
    reply.set_auth_id("top-secret");
    reply.set_model_hash("abc");
    // Without this line, an empty log text would pass the next check.
    EXPECT_THAT(LogText(reply), HasSubstr("abc"));
    EXPECT_THAT(LogText(reply), Not(HasSubstr("top-secret")));
    // The id is kept out of the text only; the reply still carries it for the login.
    EXPECT_EQ(reply.auth_id(), "top-secret");
}

}  // namespace
}  // namespace vantel
