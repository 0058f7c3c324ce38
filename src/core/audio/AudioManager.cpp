#include "core/audio/AudioManager.h"

#include <algorithm>

#include "core/settings/SettingsManager.h"
#include "engine/assets/Resources.h"

namespace vantel {

AudioClipData AudioClipData::Parse(std::string_view clipName) {
    return {.clip = Resources::Require<AudioClip>(clipName)};
}

void AudioManager::OnCreate() {
    Manager::OnCreate();
    Host().AddComponent<AudioListener>();
    while (sourcePool.size() < initialPoolSize) AddVoice();
}

void AudioManager::OnStart() {
    SettingsState& settings = m.settingsManager->settings;
    settings.OnSoundsChanged.Add(this, [this](bool isOn) { OnSwitched(AudioClipType::SOUND, isOn); });
    settings.OnMusicChanged.Add(this, [this](bool isOn) { OnSwitched(AudioClipType::MUSIC, isOn); });
}

bool AudioManager::SoundEnabled() const {
    return m.settingsManager->settings.SoundsEnabled();
}

bool AudioManager::MusicEnabled() const {
    return m.settingsManager->settings.MusicEnabled();
}

AudioManager::PlayId AudioManager::PlayAudio(const AudioClipData& data) {
    const bool isAllowed =
        data.type == AudioClipType::MUSIC ? MusicEnabled() : data.type == AudioClipType::SOUND && SoundEnabled();
    if (!isAllowed) return 0;

    const auto idle = std::ranges::find_if(sourcePool, [](const Voice& voice) { return !voice.source->IsPlaying(); });
    Voice& voice = idle != sourcePool.end() ? *idle : AddVoice();
    voice.source->SetClip(data.clip);
    voice.source->SetVolume(data.volume);
    voice.source->SetLooping(data.isLooping);
    voice.source->Play();
    voice.type = data.type;
    voice.id = ++counter;
    return voice.id;
}

void AudioManager::StopAudio(PlayId id) {
    if (const auto source = SourceOf(id)) source->Stop();
}

void AudioManager::ChangeVolume(PlayId id, float targetVolume, float seconds) {
    const auto source = SourceOf(id);
    if (!source) return;
    if (seconds <= 0 || Approximately(seconds, 0)) {
        source->SetVolume(targetVolume);
    } else {
        StartRoutine(Fade(id, targetVolume, seconds));
    }
}

Routine AudioManager::Fade(PlayId id, float targetVolume, float seconds) {
    const float startVolume = SourceOf(id)->Volume();
    for (float time = -Time::Delta(); time < seconds && IsPlaying(id);) {
        time += Time::Delta();
        SourceOf(id)->SetVolume(Lerp(startVolume, targetVolume, time / seconds));
        co_await NextFrame{};
    }
}

void AudioManager::OnSwitched(AudioClipType type, bool isOn) {
    for (const Voice& voice : sourcePool) {
        if (!isOn && voice.type == type) voice.source->Stop();
    }
    OnSettingsChanged(type, isOn);
}

AudioManager::Voice& AudioManager::AddVoice() {
    const auto object = SceneObject::Create(fmt::format("AudioSource_{}", sourcePool.size()), &Host());
    return sourcePool.emplace_back(Voice{object->AddComponent<AudioSource>()});
}

Ref<AudioSource> AudioManager::SourceOf(PlayId id) const {
    const auto voice = std::ranges::find(sourcePool, id, &Voice::id);
    return id != 0 && voice != sourcePool.end() && voice->source->IsPlaying() ? voice->source : nullptr;
}

}  // namespace vantel
