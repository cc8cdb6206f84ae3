/*
 * Feeds commands to the mixer with Apply, pulls samples with Mix, and checks the levels and the
 * number of busy voices. Each clip holds a single constant level, so an output value shows
 * directly which clip sounds and at what gain. In a command the second field is the clip, the
 * third ties a StopLoop to its StartLoop, and the last carries the volume or mute value. The queue
 * that hands over such commands is tested by itself at the end.
 */
#include "audio/SoundMixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/SoundCommandQueue.h"

namespace {

using Audio::Clip;
using Audio::SoundCommand;
using Audio::SoundMixer;
using Kind = SoundCommand::Kind;

// At this rate 100 frames last 0.1 seconds and 2000 frames 2 seconds, which are the times the
// tests below allow for glides and fades.
constexpr int kRate = 1000;  // small, so that glides and fades take few samples

// Clip 0: a short effect at 0.5; clip 1: a loop at 0.25; clip 2: another loop at 0.1.
SoundMixer MakeMixer() {
    return SoundMixer(
        {std::make_shared<const Clip>(Clip(10, 0.5f)), std::make_shared<const Clip>(Clip(7, 0.25f)),
         std::make_shared<const Clip>(Clip(5, 0.1f))},
        kRate);
}

std::vector<float> Mix(SoundMixer& mixer, std::size_t frames, int channels = 1) {
    // The 9.0 filling exposes samples that Mix fails to write or merely adds to.
    std::vector<float> out(frames * static_cast<std::size_t>(channels), 9.0f);
    mixer.Mix(out.data(), frames, channels);
    return out;
}

TEST(SoundMixer, AnEffectPlaysOnceOnEveryChannelThenFreesItsVoice) {
    SoundMixer mixer = MakeMixer();
    EXPECT_EQ(Mix(mixer, 4, 2), std::vector<float>(8, 0.0f));  // silence before anything plays
    mixer.Apply({Kind::Play, 0, -1, 0});
    // Channels are interleaved, so frame 9 sits at indexes 18 and 19, and index 20 begins the
    // first frame after the ten-sample effect.
    const std::vector<float> out = Mix(mixer, 12, 2);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[1], 0.5f);
    EXPECT_FLOAT_EQ(out[19], 0.5f);  // frame 9, the effect's last
    EXPECT_FLOAT_EQ(out[20], 0.0f);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST(SoundMixer, ALoopGoesOnUntilStopped) {
    SoundMixer mixer = MakeMixer();
    mixer.Apply({Kind::StartLoop, 1, 4, 0});
    // Thirty frames take the seven-sample clip round four times and two samples further, so a gap
    // at the seam would show.
    const std::vector<float> out = Mix(mixer, 30);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.25f; }));
    mixer.Apply({Kind::StopLoop, -1, 4, 0});
    EXPECT_EQ(Mix(mixer, 3), std::vector<float>(3, 0.0f));
}

TEST(SoundMixer, VolumeAndMuteGlideInsteadOfJumping) {
    SoundMixer mixer = MakeMixer();
    mixer.Apply({Kind::StartLoop, 1, 0, 0});
    mixer.Apply({Kind::Mute, -1, -1, 1});
    std::vector<float> out = Mix(mixer, 100);
    EXPECT_GT(out.front(), 0.2f);  // no click: the first sample is still almost as loud
    EXPECT_FLOAT_EQ(out.back(), 0.0f);
    mixer.Apply({Kind::Mute, -1, -1, 0});
    mixer.Apply({Kind::Volume, -1, -1, 0.5f});
    out = Mix(mixer, 100);
    // Unmuted at half volume, the loop's 0.25 becomes 0.125.
    EXPECT_NEAR(out.back(), 0.125f, 1e-6);
}

TEST(SoundMixer, ANewAmbientLoopFadesInAsTheOldOneFadesOut) {
    SoundMixer mixer = MakeMixer();
    mixer.Apply({Kind::Ambient, 1, -1, 0});
    std::vector<float> out = Mix(mixer, 2000);
    EXPECT_LT(out.front(), 0.01f);
    EXPECT_NEAR(out.back(), 0.25f * SoundMixer::kAmbientGain, 1e-5);
    mixer.Apply({Kind::Ambient, 1, -1, 0});  // the same loop again: no fade
    // A single frame is enough here: a fade begun anew would start near zero, as the first one
    // did.
    EXPECT_NEAR(Mix(mixer, 1).front(), 0.25f * SoundMixer::kAmbientGain, 1e-5);
    mixer.Apply({Kind::Ambient, 2, -1, 0});
    out = Mix(mixer, 2000);
    EXPECT_NEAR(out.back(), 0.1f * SoundMixer::kAmbientGain, 1e-5);
    EXPECT_EQ(mixer.ActiveVoices(), 1);  // the old loop has gone once silent
    mixer.Apply({Kind::Ambient, -1, -1, 0});
    Mix(mixer, 2000);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST(SoundMixer, WhenEveryVoicePlaysTheOldestEffectMakesRoomAndLoopsAreKept) {
    SoundMixer mixer = MakeMixer();
    mixer.Apply({Kind::StartLoop, 1, 0, 0});
    // With the loop this asks for kVoices + 6 voices, six too many, so effects have to give way.
    for (std::size_t i = 0; i < SoundMixer::kVoices + 5; ++i)
        mixer.Apply({Kind::Play, 0, -1, 0});
    EXPECT_EQ(mixer.ActiveVoices(), static_cast<int>(SoundMixer::kVoices));
    Mix(mixer, 10);  // every effect ends
    // The voice left is the loop, which survives although it started before all the effects.
    EXPECT_EQ(mixer.ActiveVoices(), 1);
}

TEST(SoundMixer, AnUnknownOrEmptySoundPlaysNothing) {
    SoundMixer mixer({std::make_shared<const Clip>(), nullptr}, kRate);
    // Clip 0 has no samples, clip 1 is null, and -1 and 7 lie outside the list.
    for (int clip : {-1, 0, 1, 7})
        mixer.Apply({Kind::Play, clip, -1, 0});
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST(SoundCommandQueue, HandsOnCommandsInOrderAndRefusesWhenFull) {
    Audio::SoundCommandQueue queue;
    SoundCommand out;
    EXPECT_FALSE(queue.Pop(out));
    // Each command carries its index as the clip, so the pops below can prove the order.
    for (std::size_t i = 0; i < Audio::SoundCommandQueue::kCapacity; ++i)
        ASSERT_TRUE(queue.Push({Kind::Play, static_cast<int>(i), -1, 0}));
    EXPECT_FALSE(queue.Push({Kind::Play, -1, -1, 0}));
    for (std::size_t i = 0; i < Audio::SoundCommandQueue::kCapacity; ++i) {
        ASSERT_TRUE(queue.Pop(out));
        EXPECT_EQ(out.clip, static_cast<int>(i));
    }
    EXPECT_FALSE(queue.Pop(out));
    EXPECT_TRUE(queue.Push({Kind::Play, 1, -1, 0}));  // room again after going round
}

}  // namespace
