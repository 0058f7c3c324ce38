/*
 * Finds a WAV file by name and measures how long it lasts, throwing when SDL cannot load it.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/assets/Resources.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::LoadAsset(const std::string& name) {
    const auto path = Resources::Find("sounds", name, {".wav"});
    return path ? std::make_shared<AudioClip>(name, *path) : nullptr;
}

AudioClip::AudioClip(std::string clipName, std::filesystem::path path)
    : name(std::move(clipName)), file(std::move(path)) {
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 byteCount = 0;
    if (SDL_LoadWAV(file.c_str(), &format, &bytes, &byteCount) == nullptr) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), SDL_GetError()));
    }
    SDL_FreeWAV(bytes);
    // A frame holds one sample for each channel: 16-bit stereo takes 2 * 16 / 8 = 4 bytes, so
    // 176400 bytes at 44100 Hz last 1 second.
    const int bytesPerFrame = format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    length = static_cast<double>(byteCount) / bytesPerFrame / format.freq;
}

}  // namespace engine
