#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

/// A WAV file of sounds/. Its samples are held only once a device has played it.
class AudioClip {
public:
    static std::shared_ptr<AudioClip> LoadAsset(const std::string& name);

    /// Throws when the file is broken.
    AudioClip(std::string clipName, std::filesystem::path path);

    const std::string& Name() const { return name; }
    /// In seconds.
    double Length() const { return length; }

private:
    friend class AudioDevice;

    std::string name;
    std::filesystem::path file;
    double length = 0;
    std::shared_ptr<Mix_Chunk> samples;
};

}  // namespace engine
