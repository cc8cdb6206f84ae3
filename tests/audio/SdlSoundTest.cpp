#include "audio/SdlSound.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "BuildConfig.h"

// SDL's "dummy" audio driver (CTest sets SDL_AUDIODRIVER=dummy) runs the audio thread without a
// sound card: the game's calls return at once and the mixing happens there.

namespace {

std::string SoundDir() {
    return std::string(BuildConfig::kContentDir) + "/sounds";
}

TEST(SdlSound, PlaysTheGamesSoundsWithoutAProblem) {
    auto sound = std::make_shared<Audio::SdlSound>(SoundDir());
    EXPECT_EQ(sound->Problem(), "");
    sound->SetAmbient(Engine::Sounds::kAmbientMenu);
    sound->SetVolume(0.5f);
    for (const char* name : Engine::Sounds::kAll)
        sound->Play(name);
    {
        Engine::SoundLoop car = sound->Loop(Engine::Sounds::kCar);
        EXPECT_TRUE(car.Playing());
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }
    sound->SetMuted(true);
    sound->Play("no such sound");  // reported once on stderr, plays nothing
}

TEST(SdlSound, SoundsThatCannotBeReadAreSilentAndSaidSo) {
    Audio::SdlSound sound("/nonexistent/sounds");
    EXPECT_EQ(sound.Problem(), Audio::SdlSound::kUnreadable);
    sound.Play(Engine::Sounds::kPress);
}

}  // namespace
