#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Owner.h"

namespace engine {

/// Small values that outlive the run, kept in the engine's data folder; without one, only as long as the engine.
/// A key holds one value of one type: reading it as another type gives the fallback.
class Preferences : public Owner {
public:
    static constexpr std::string_view fileName = "preferences.json";

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);

    /// Writes the changes now; otherwise that happens at the end of the frame. A failure is logged.
    static void Save();

    Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    ~Preferences();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    static T Get(std::string_view key, T fallback);
    static void Set(std::string_view key, Value value);

    void Read();
    void SetAside();
    void WriteChanges();
    /// Also what an earlier write failed to keep, which is not tried again in every frame.
    void WriteAll();

    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
    bool lastWriteFailed = false;
};

}  // namespace engine
