#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "General/FundamentalLevels.h"
#include "engine/Math.h"

namespace Engine {
class Scene;
}

namespace Driver {

class DriverContext;

// `live-days N`: lives N days of the game (the calendar's) as a player with a routine does,
// through the player's own path. Each morning the game starts again from the main menu and
// "Continue" loads what the last night saved; the day is spent at home, watching television,
// taking a bath and using the toilet when those needs run low; the bed is used as soon as the
// sleep bar allows (below 50), which saves the game; an illness (food and social cannot be
// filled at home yet) is paid with "Ok". Resident memory is sampled as every game day begins and
// printed (`day D: resident X MB`), for soaks.
class DayPlayer {
  public:
    explicit DayPlayer(DriverContext& context);
    // Throws CommandFailed when there is no game to continue or the days stop passing.
    void Live(long days);

  private:
    // A piece of furniture the routine uses: its window's title, the button, the need it fills.
    struct Use {
        const char* title;
        const char* button;
        float Korvani::General::FundamentalLevels::*need;
    };
    static constexpr float kLowNeed = 60;
    static constexpr float kSleepAllowedBelow = 50;
    static constexpr std::array<Use, 3> kDayUses{{
        {"Television", "Watch", &Korvani::General::FundamentalLevels::entertainment},
        {"Bathtub", "Take a bath", &Korvani::General::FundamentalLevels::hygiene},
        {"Toilet", "Use", &Korvani::General::FundamentalLevels::toilet},
    }};
    static constexpr Use kBed{"Bed", "Sleep", &Korvani::General::FundamentalLevels::sleep};

    void StartDay();
    void Tick();
    bool AnswerMessage();
    bool UseFurniture(const Use& use);
    void AwaitNight();
    void AwaitFilled(const Use& use);
    void AwaitScene(const std::string& name);
    // Learns which object opens which window, tapping each object not known yet.
    void Discover();
    std::optional<Engine::Vec2> PointOf(const std::string& objectName);
    std::string TopWindowTitle() const;
    void Click(const std::string& label);
    void Wait(double seconds);
    void SampleMemory();
    double GameSeconds() const;
    void PrintSummary(long days) const;

    DriverContext& context_;
    std::map<std::string, std::string> furniture_;  // window title -> object name
    std::set<std::string> known_;                   // objects tapped once
    std::int32_t firstDay_ = 0, sampledDay_ = 0;
    long nights_ = 0, illnesses_ = 0, uses_ = 0;
    double firstMb_ = 0, minMb_ = 0, maxMb_ = 0, lastMb_ = 0;
};

}  // namespace Driver
