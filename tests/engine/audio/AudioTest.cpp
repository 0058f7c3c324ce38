/*
 * Checks when sound sources count as playing, first without an audio device and then with SDL's
 * dummy driver, and that a damaged sound file is refused.
 */
#include <cstdlib>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Services.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, ASourceEndsOnTimeWithoutADeviceAndIgnoresTheTimeScale) {
    const auto source = Spawn("<Object><AudioSource clip='music_intro'/></Object>")->GetComponent<AudioSource>();
    Time::SetScale(0.1f);
    source->Play();
    Seconds(13.5);
    EXPECT_TRUE(source->IsPlaying());
    Seconds(1);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLooping(true);
    source->Play();
    Seconds(15);
    EXPECT_TRUE(source->IsPlaying());
    source->Host().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Services::Find<AudioDevice>(), nullptr);
}

TEST_F(AudioTest, ABrokenFileFailsItsLoad) {
    WriteAsset("sounds/broken.wav", "RIFF, but no more");
    EXPECT_THROW(Resources::Load<AudioClip>("broken"), std::exception);
}

TEST_F(AudioTest, TheDeviceSoundsOneVoiceASourceAndMayBeMissing) {
    // SDL reads this variable when audio starts, so it must be set before each attempt to open the
    // device.
    setenv("SDL_AUDIODRIVER", "none such", 1);
    EXPECT_FALSE(AudioDevice::Open());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(AudioDevice::Open());

    const auto object = Spawn("<Object><AudioSource clip='aiming' loop='true'/></Object>");
    object->GetComponent<AudioSource>()->Play();
    // Playing again reuses the source's voice, and destroying the object frees it.
    object->GetComponent<AudioSource>()->Play();
    EXPECT_EQ(Services::Get<AudioDevice>().VoiceCount(), 1);
    object->DestroyNow();
    EXPECT_EQ(Services::Get<AudioDevice>().VoiceCount(), 0);
}

}  // namespace
}  // namespace engine
