#pragma once

#include "core/Vantel.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace vantel {

class LureCard;
class LureModel;

/// One card of the album's carousel. It takes its pose from how far it stands from the carousel's centre.
class CarouselSingleCard : public Component {
public:
    static constexpr std::string_view templatePath = "GUI/Elements/CarouselSingleCard";

    void Setup(std::shared_ptr<LureModel> lure);
    /// A click on a card that is not in the centre runs the action.
    void Init(Callback<Ref<CarouselSingleCard>> snapAction);
    /// The offset from the centre, about 1 at the left edge of a screen and -1 at its right.
    float V() const;

    Ref<Button> button;
    Ref<LureCard> lureCard;

private:
    void OnLateFrame() override;

    Ref<Animator> animator;
    float maxWidth = 0;

    VANTEL_FIELDS(CarouselSingleCard, Component, animator, button, lureCard, maxWidth);
};

}  // namespace vantel
