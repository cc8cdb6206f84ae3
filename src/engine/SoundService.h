#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

// The names of the game's sounds: content/sounds/<name>.wav, made by scripts/make-sounds.py.
namespace Sounds {
// Effects
inline constexpr const char* kPress = "press";        // every button, played by the runtime
inline constexpr const char* kPurchase = "purchase";  // money paid for an article, a meal, a car
inline constexpr const char* kDoor = "door";          // getting out of a house, entering one
inline constexpr const char* kCar = "car";            // looped while the car drives (Loop)
inline constexpr const char* kTalk = "talk";          // the player and a townsperson talking
inline constexpr const char* kIllness = "illness";    // a need has emptied
inline constexpr const char* kGoal = "goal";          // a goal is reached
// Ambient loops, one per scene (Scene::ambientSound)
inline constexpr const char* kAmbientMenu = "ambient-menu";
inline constexpr const char* kAmbientHouse = "ambient-house";
inline constexpr const char* kAmbientCity = "ambient-city";
// Every sound the game has, as a sound device loads them.
inline constexpr std::array<const char*, 10> kAll{kPress,        kPurchase,   kDoor, kCar,
                                                  kTalk,         kIllness,    kGoal, kAmbientMenu,
                                                  kAmbientHouse, kAmbientCity};
}  // namespace Sounds

class SoundLoop;

// What the game hears: named effects over one ambient loop. Every call returns at once: the
// mixing happens elsewhere (on SDL's audio thread in a window) and never holds up a frame. The
// runtime plays Sounds::kPress for every button click and each scene's ambient loop; the game
// plays the rest:
//     Engine::Runtime::Instance().Sound().Play(Engine::Sounds::kPurchase);
//     Engine::SoundLoop engine = runtime.Sound().Loop(Engine::Sounds::kCar);  // until it goes
// Headless runs are silent (SilentSound, which records what would have played).
class SoundService : public std::enable_shared_from_this<SoundService> {
  public:
    SoundService() = default;
    virtual ~SoundService() = default;
    SoundService(const SoundService&) = delete;
    SoundService& operator=(const SoundService&) = delete;

    // A short effect, mixed over whatever plays.
    virtual void Play(std::string_view effect) = 0;
    // The ambient loop ("" for none); naming the loop already playing keeps it going unbroken.
    virtual void SetAmbient(std::string_view loop) = 0;
    // Plays an effect over and over for as long as the returned handle lives (the service must
    // be owned by a shared_ptr, as the runtime's is).
    [[nodiscard]] SoundLoop Loop(std::string_view effect);
    // Loudness of everything, 0 to 1, and silence without forgetting it.
    virtual void SetVolume(float volume) = 0;
    virtual void SetMuted(bool muted) = 0;
    // Why nothing can be heard, in plain words, or "" when sound works (a computer without a
    // sound device, a sound file that could not be read).
    virtual std::string Problem() const { return {}; }

  protected:
    // A looped effect started; the id stops it.
    virtual int StartLoop(std::string_view effect) = 0;
    virtual void StopLoop(int id) = 0;

  private:
    friend class SoundLoop;
};

// A looped effect that plays until this handle goes: held by the routine that drives the car,
// it stops however the drive ends (arrived, cut short, or dropped with the scene). Movable.
class SoundLoop {
  public:
    SoundLoop() = default;
    SoundLoop(std::weak_ptr<SoundService> service, int id)
        : service_(std::move(service)), id_(id) {}
    ~SoundLoop() { Stop(); }
    SoundLoop(SoundLoop&& other) noexcept
        : service_(std::move(other.service_)), id_(std::exchange(other.id_, -1)) {}
    SoundLoop& operator=(SoundLoop&& other) noexcept;
    SoundLoop(const SoundLoop&) = delete;
    SoundLoop& operator=(const SoundLoop&) = delete;

    bool Playing() const { return id_ >= 0 && !service_.expired(); }
    void Stop() noexcept;

  private:
    std::weak_ptr<SoundService> service_;
    int id_ = -1;
};

}  // namespace Engine
