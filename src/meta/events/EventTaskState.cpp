/*
 * Derives a task's completion and points from its step count, and builds its text. A change of
 * `stepsFinished` settles `isCompleted` before listeners added later run, while points are
 * computed anew on each call.
 */
#include "meta/events/EventTaskState.h"

#include <cmath>
#include <regex>

#include "core/texts/LingroveManager.h"
#include "engine/system/Preferences.h"
#include "meta/events/EventState.h"

namespace vantel {

EventTaskState::EventTaskState(std::shared_ptr<const EventTaskContentModel> record, int steps)
    : contentModel(std::move(record)) {
    // First of all listeners, so that the others see a step that completes the task as completed.
    stepsFinished.onStateChanged.Add(this, &EventTaskState::CheckCompletion);
    stepsFinished.SetValue(steps);
}

void EventTaskState::CheckCompletion() {
    // With a limit of 5, the fifth step completes the task. A limit of 0 is raised to 1, so no
    // task is complete at zero steps.
    isCompleted.SetValue(stepsFinished.Value() >= std::max(MaxSteps(), 1));
}

int EventTaskState::PointsPerStep() const {
    return static_cast<int>(std::nearbyint(contentModel->pointsPerCompletion));  // halves go to the even neighbour
}

int EventTaskState::TotalPoints() const {
    if (IsCumulative()) return isCompleted.Value() ? PointsPerStep() : 0;
    // Rounding comes before the product: 3 steps at 2.5 points give 3 * 2 = 6. Steps beyond the
    // limit still pay.
    return stepsFinished.Value() * PointsPerStep();
}

// Players' devices hold these under the prefix of the events' animation flags.
int EventTaskState::GetBestHunt() const {
    return Preferences::GetInt(EventState::showAnimationPrefix + Id());
}

void EventTaskState::SetBestHunt(int points) const {
    Preferences::SetInt(EventState::showAnimationPrefix + Id(), points);
}

std::string EventTaskState::Name() const {
    static const std::regex placeholder(R"(\{[A-Za-z0-9_.]+\})");
    std::string name;
    std::string rest = Manager::m.lingroveManager->GetLingrove(contentModel->nameId);
    // Only the text behind a match is searched again, so braces inside a filled-in value stay as
    // they are.
    for (std::smatch match; std::regex_search(rest, match, placeholder); rest = match.suffix()) {
        name += match.prefix().str() + Fill(match.str());
    }
    return name + rest;
}

std::string EventTaskState::Fill(const std::string& placeholder) const {
    const std::string path = placeholder.substr(1, placeholder.size() - 2);
    if (const auto value = contentModel->Placeholder(path)) return Manager::m.lingroveManager->Translate(*value);
    Log::Error("No parameter with name {} in task {} (LingroveId = {}", path, Id(), contentModel->nameId.c_str());
    // The text then shows the placeholder itself, braces included.
    return placeholder;
}

}  // namespace vantel
