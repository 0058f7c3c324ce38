#pragma once

#include "tests/support/EngineTest.h"

namespace engine {

/// Writes each of its steps into a shared diary, and runs a test's action in the step that the test chose.
class Probe : public Component {
public:
    static inline std::vector<std::string> diary;

    /// Gives the diary as one line and empties it.
    static std::string Read() { return fmt::format("{}", fmt::join(std::exchange(diary, {}), " ")); }

    std::map<std::string, std::function<void()>> actions;
    int order = 0;
    bool noteFrames = false;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame", noteFrames); }
    void OnLateFrame() override { Note("late", noteFrames); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    int ExecutionOrder() const override { return order; }

    void Note(const std::string& step, bool write = true) {
        if (write) diary.push_back(Host().Name() + "." + step);
        if (actions.contains(step)) actions.at(step)();
    }

    VANTEL_FIELDS(Probe, Component, order, noteFrames);
};

class ProbeTest : public EngineTest {
protected:
    ProbeTest() {
        ComponentTypes::Add<Probe>();
        Probe::diary.clear();
    }

    static Ref<Probe> Make(std::string name, Ref<SceneObject> parent = {}) {
        return SceneObject::Create(std::move(name), parent)->AddComponent<Probe>();
    }
};

}  // namespace engine
