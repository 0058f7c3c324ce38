#pragma once

#include <memory>
#include <string>

#include "core/Vantel.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace vantel {

class AmountDisplayer;
class PlayerInfo;
class PlayerPublicInfoModel;

/// A place in a ranking; the first three wear laurels.
class RankingPlaceElement : public Component {
public:
    /// 0 is no place.
    void SetPosition(int position);
    void SetRange(std::string range);

private:
    /// May be absent.
    Ref<Image> lauresImage;
    Ref<Text> positionText;
    std::shared_ptr<Sprite> firstPlace, secondPlace, thirdPlace;

    VANTEL_FIELDS(RankingPlaceElement, Component, lauresImage, positionText, firstPlace, secondPlace, thirdPlace);
};

/// Base of a ranking's line: a place, a player and points, on a background that marks the local player.
class RankingRow : public Component {
protected:
    /// A null player is the local one.
    void ShowRow(int position, std::shared_ptr<PlayerPublicInfoModel> player, int points);

private:
    Ref<RankingPlaceElement> placeElement;
    Ref<PlayerInfo> playerInfo;
    Ref<AmountDisplayer> pointsDisplayer;
    Ref<SceneObject> currentPlayerBackground, otherPlayerBackground;

    VANTEL_FIELDS(RankingRow, Component, placeElement, playerInfo, pointsDisplayer, currentPlayerBackground,
                  otherPlayerBackground);
};

}  // namespace vantel
