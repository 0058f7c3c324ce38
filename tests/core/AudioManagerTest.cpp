/*
 * Plays looping clips through the game's audio manager and follows them by the ids it hands out.
 * The tests cover switching off a type, fading, reuse of a source by a later clip, and a component
 * that plays its clips by index.
 */
#include "core/audio/AudioComponent.h"
#include "core/settings/SettingsManager.h"
#include "tests/support/GameTest.h"

namespace vantel {
namespace {

class GameAudio : public GameTest {
protected:
    GameAudio() {
        StartGame();
        audio = m.audioManager;
    }

    static AudioClipData Loop(AudioClipType type) { return {Resources::Require<AudioClip>("click"), 0.8f, true, type}; }
    float FirstVolume() const { return audio->GetComponentInChildren<AudioSource>()->Volume(); }

    Ref<AudioManager> audio;
};

TEST_F(GameAudio, ASwitchStopsAndRefusesOnlyItsOwnType) {
    const auto music = audio->PlayAudio(Loop(AudioClipType::MUSIC));
    std::vector<AudioManager::PlayId> sounds;
    while (sounds.size() < 15) sounds.push_back(audio->PlayAudio(Loop(AudioClipType::SOUND)));
    EXPECT_TRUE(audio->Host().FindChild("AudioSource_15"));

    m.settingsManager->settings.SetMusicEnabled(false);
    EXPECT_FALSE(audio->IsPlaying(music));
    // Id 0 means that nothing was started.
    EXPECT_EQ(audio->PlayAudio(Loop(AudioClipType::MUSIC)), 0U);
    EXPECT_TRUE(std::ranges::all_of(sounds, [&](auto id) { return audio->IsPlaying(id); }));
}

TEST_F(GameAudio, AFadeEndsExactlyAndNeverReachesTheSourcesNextClip) {
    const auto first = audio->PlayAudio(Loop(AudioClipType::MUSIC));
    audio->ChangeVolume(first, 0, 1);
    Seconds(0.5);
    // Halfway through a one second fade from 0.8 to 0 the volume is about 0.4; the tolerance
    // allows for frame steps.
    EXPECT_NEAR(FirstVolume(), 0.4f, 0.02f);
    Seconds(0.6);
    EXPECT_EQ(FirstVolume(), 0);

    audio->ChangeVolume(first, 0.1f, 1);
    audio->StopAudio(first);
    const auto second = audio->PlayAudio(Loop(AudioClipType::SOUND));
    // The id of the stopped clip is stale by now and must not stop the clip that took over its
    // source, nor may the unfinished fade change that clip's volume.
    audio->StopAudio(first);
    Seconds(0.5);
    EXPECT_TRUE(audio->IsPlaying(second));
    EXPECT_EQ(FirstVolume(), 0.8f);
}

TEST_F(GameAudio, AComponentPlaysByIndexAndWarnsOfAMissingClip) {
    const auto clips =
        Spawn(R"(<Object><AudioComponent><audioClips><Item/><Item clip="click" isLooping="true"/></audioClips>
        </AudioComponent></Object>)")
            ->GetComponent<AudioComponent>();
    for (const int index : {0, 1, 2, -1}) clips->PlayAudio(index);
    // Item 0 has no clip, while 2 and -1 lie outside the list, which makes three warnings.
    EXPECT_EQ(log.Count("No audio clip data attached"), 3);
    EXPECT_TRUE(audio->IsPlaying(1));
    clips->StopAll();
    EXPECT_FALSE(audio->IsPlaying(1));
}

}  // namespace
}  // namespace vantel
