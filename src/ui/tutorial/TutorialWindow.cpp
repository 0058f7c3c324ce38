/*
 * Steps through a tutorial in a loop driven by the animator: a tap triggers "Hide", the
 * animation's end calls OnAnimHide, and SetNextTutorialStep fills in the next step and triggers
 * "Show". After the last step it records the key, runs the completion and pops the window.
 * FrameTarget places the cut-out and the text again in each late frame, using PlaceText for the
 * room and PlaceBox for the box inside it.
 */
#include "ui/tutorial/TutorialWindow.h"

#include "core/content/ContentManager.h"
#include "core/content/ContentModel.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/Material.h"
#include "engine/system/Preferences.h"
#include "engine/system/Screen.h"
#include "ui/texts/Localizer.h"
#include "ui/windows/WindowManager.h"

namespace vantel {

bool TutorialWindow::IsDue(std::string_view key) {
    return Preferences::GetInt(key) == 0 && Manager::m.contentManager->Content().settings.enableTutorialBlends;
}

// A tall target gets the text beside it; any other, a square one included, gets it above or below.
// A target close to an edge of the screen leaves the text in the middle. With safe edges 0 and 1,
// a tall target from x 0.1 to 0.4 gives text from 0.405 to 0.995.
Rect TutorialWindow::PlaceText(const Rect& target, float safeLeft, float safeRight) {
    constexpr float margin = 0.005f;
    Rect text{Vec2(0.25f), Vec2(0.75f)};
    if (target.Height() > target.Width()) {
        const float left = std::max(margin, safeLeft);
        const float right = std::min(1 - margin, safeRight);
        text.max.y = 0.77f;
        if (target.max.x >= 0.3f && target.max.x < 0.5f) {
            text.min.x = target.max.x + left;
            text.max.x = right;
        } else if (target.max.x >= 0.5f && target.min.x <= 0.75f) {
            text.min.x = left;
            text.max.x = target.min.x - left;
        }
    } else if (target.max.y >= 0.25f && target.max.y < 0.5f) {
        text.min.y = target.max.y + margin;
        text.max.y = 1 - margin;
    } else if (target.max.y >= 0.5f && target.min.y <= 0.75f) {
        text.min.y = margin;
        text.max.y = target.min.y - margin;
    }
    return text;
}

Vec2 TutorialWindow::PlaceBox(const Rect& room, const Rect& target, Vec2 size, Vec2 screen) {
    const Vec2 half = size * 0.5f;
    // The lower bound is applied first, so a box larger than the screen ends flush with the top or
    // right and runs over at the bottom or left.
    const auto onScreen = [&](Vec2 centre) { return glm::min(glm::max(centre, half), screen - half); };
    const auto covered = [&](Vec2 centre) {
        const Rect both = Rect{centre - half, centre + half}.Intersection(target);
        return both.IsEmpty() ? 0.0f : both.Width() * both.Height();
    };
    // Beside a large target the room can be a sliver, far smaller than the box: the box then goes to the side of the
    // target where it hides the least of it.
    Vec2 best = onScreen(room.Center());
    float least = covered(best);
    const Vec2 beside[] = {{target.min.x - half.x, best.y},
                           {target.max.x + half.x, best.y},
                           {best.x, target.min.y - half.y},
                           {best.x, target.max.y + half.y}};
    for (const Vec2& centre : beside) {
        const Vec2 placed = onScreen(centre);
        // Strictly less, so the room's own centre wins a tie. In a 100 by 100 canvas, a 40 by 20
        // box at (50, 10) hides 600 of a target spanning x 0 to 100 and y 5 to 80; above it, at
        // (50, 90), it hides nothing.
        if (const float area = covered(placed); area < least) {
            best = placed;
            least = area;
        }
    }
    return best;
}

void TutorialWindow::Setup(std::vector<TutorialStep> steps, std::string key, Callback<> completion) {
    tutorialSteps = std::move(steps);
    tutorialKey = std::move(key);
    onComplete = std::move(completion);
    currentTutorialStepIndex = 0;
    // The cut-out's range is written into the material, so the window works on its own copy and
    // leaves other users of the original unchanged.
    mask->SetMaterial(mask->GetMaterial()->Clone());
    nextStepButton->SetOnClick(this, &TutorialWindow::EndTutorialStep);
    SetNextTutorialStep();
}

void TutorialWindow::EndTutorialStep() {
    // A second trigger would wait, and then hide the next step unread.
    if (!std::exchange(isHiding, true)) animator->SetTrigger("Hide");
}

void TutorialWindow::OnAnimHide() {
    ++currentTutorialStepIndex;
    SetNextTutorialStep();
}

void TutorialWindow::SetNextTutorialStep() {
    // An empty list of steps ends here at once, as if finished.
    if (currentTutorialStepIndex >= tutorialSteps.size()) {
        Preferences::SetInt(tutorialKey, 1);
        Guarded("after a tutorial", onComplete);
        Manager::m.windowManager->Pop();
        return;
    }
    const TutorialStep& step = tutorialSteps[currentTutorialStepIndex];
    tutorialProgress->SetText(fmt::format("{}/{}", currentTutorialStepIndex + 1, tutorialSteps.size()));
    title->SetId(step.translationTitleKey);
    description->SetId(step.translationDescriptionKey);
    FrameTarget();
    isHiding = false;
    animator->SetTrigger("Show");
}

// In every frame, because the screen below may still be sliding in, and the window can be resized.
void TutorialWindow::FrameTarget() const {
    // Before Setup and after the last step there is no step to read.
    if (currentTutorialStepIndex >= tutorialSteps.size()) return;
    const TutorialStep& step = tutorialSteps[currentTutorialStepIndex];
    if (!step.target) return;

    const Vec2 screen = GetComponent<Canvas>()->PixelSize();
    const Vec2 padding(step.paddingHorizontal, step.paddingVertical);
    const Rect pixels = Canvases::ScreenRect(*step.target);
    const Rect target{(pixels.min - padding) / screen, (pixels.max + padding) / screen};
    glow->SetAnchors(target.min, target.max);
    mask->GetMaterial()->SetVector("_XYRange", Vec4(target.min.x, target.max.x, target.min.y, target.max.y));

    const Rect safeArea = Screen::SafeArea();
    const Rect text = PlaceText(target, safeArea.min.x / screen.x, safeArea.max.x / screen.x);
    tutorialText->SetAnchors(text.min, text.max);

    const Vec2 canvas = GetComponent<RectTransform>()->Size();
    const Vec2 place = PlaceBox({text.min * canvas, text.max * canvas}, {target.min * canvas, target.max * canvas},
                                textBox->Size(), canvas);
    // The box is positioned from the middle of its room, while PlaceBox answers from the canvas
    // corner.
    textBox->SetAnchoredPosition(place - text.Center() * canvas);
}

}  // namespace vantel
