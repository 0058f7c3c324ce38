#pragma once

#include <optional>
#include <vector>

#include "hunt/flows/GameplayBinding.h"
#include "messages/Messages.h"

namespace vantel {

/// How long one stage of loading took. Times are real seconds since the program started.
class TimeElapsedSample {
public:
    enum class Type {
        ENGINE_LOAD,
        CONNECT_TO_SERVER,
        LOAD_CONTENT,
        GAME_LOADED,
        GAME_LOADED_FIRST_TIME,
        GAME_LOADED_FIRST_TIME_MAIN_WINDOW
    };
    VANTEL_NESTED_ENUM(Type, ENGINE_LOAD, CONNECT_TO_SERVER, LOAD_CONTENT, GAME_LOADED, GAME_LOADED_FIRST_TIME,
                       GAME_LOADED_FIRST_TIME_MAIN_WINDOW);
    static constexpr int VERSION = 1;

    explicit TimeElapsedSample(Type stage, double beginTime = Time::Real()) : type(stage), beginSampleTime(beginTime) {}

    /// The report of the time from the beginning until now.
    TimeElapsedSampleInfoRequest EndSample() const;

private:
    Type type;
    double beginSampleTime;
};

/// The lengths of the pictures drawn during a few seconds of one activity.
class FrameRateSample {
public:
    using Type = FrameRateSampleType;

    /// In seconds.
    static constexpr float MIN_SAMPLE_TIME = 1;
    static constexpr float MAX_SAMPLE_TIME = 10;
    /// The share of the pictures that counts as the slowest.
    static constexpr float BORDER_RATE = 0.05f;

    explicit FrameRateSample(Type activity) : type(activity) {}

    Type GetType() const { return type; }
    bool IsGameplaySample() const;
    float TimeElapsed() const { return static_cast<float>(Time::Real() - beginSampleTime); }

    void AddFrame(float seconds);
    /// The rates, without the settings and the location; nothing if the sample is too short or has no picture.
    std::optional<FrameRateSampleInfo> Close() const;

private:
    static constexpr int version = 2;

    Type type;
    double beginSampleTime = Time::Real();
    std::vector<float> frameTimes;
};

}  // namespace vantel
