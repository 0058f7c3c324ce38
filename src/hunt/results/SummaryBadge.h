/*
 * Shows one badge. Its picture and name are set first, then a trigger either plays its entrance or
 * skips it. `NextBadge` raises the event on which the summary window brings up the badge that
 * follows.
 */
#pragma once

#include "core/assets/AssetBundleImage.h"
#include "engine/animation/Animator.h"
#include "engine/render/effects/ParticleSystem.h"
#include "messages/WireEnums.h"
#include "ui/texts/Localizer.h"

namespace vantel {

/// A record that the hunt has set.
class SummaryBadge final : public Component {
public:
    static constexpr std::string_view templatePath = "Gui/SummaryWindow/SummaryBadge";

    void Setup(BadgeType type, AssetBundleEntry picture) const {
        image->SetEntry(std::move(picture));
        // The text's id is built from the enumerator's name, so renaming an enumerator changes
        // which text is looked up.
        badgeName->SetId(fmt::format("badge_{}", EnumName(type)));
    }
    void Show() const { animator->SetTrigger("Show"); }
    void Skip() const { animator->SetTrigger("Skip"); }

    /// It has landed, and the next may come.
    Event<> triggerNextBadge;

private:
    void NextBadge() const { triggerNextBadge(); }
    void AnimFireParticle() const { particle->Play(); }

    Ref<AssetBundleImage> image;
    Ref<Localizer> badgeName;
    Ref<Animator> animator;
    Ref<ParticleSystem> particle;

    VANTEL_FIELDS(SummaryBadge, Component, image, badgeName, animator, particle);
    VANTEL_METHODS(SummaryBadge, NextBadge, AnimFireParticle);
};

}  // namespace vantel
