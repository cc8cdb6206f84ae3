#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "General/KVDate.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/ui/Label.h"

namespace Korvani::UI {
class UIWindowsManager;
}

namespace Korvani::General {

class AdditionalAspectsMgr;
struct FundamentalLevels;
struct Job;

// The player's job in the house and the town: during the hour before a weekday shift a reminder
// counts the minutes down ("Work starts in 12 minute(s)"); at the job's building the player can
// start working then, which skips the whole shift in one fade to black, pays the salary, drains
// the needs and puts him back in the town.
//
// The town scene calls, at its job's building:
//     if (JobsMgr::StartWindowOpen()) add a "Start working" button whose press is
//     jobsMgr.PressStartWorking()   // works, or "You are late. Please go home."
class JobsMgr : public Engine::ComponentOf<JobsMgr> {
  public:
    static constexpr const char* kLateText = "You are late. Please go home.";
    static constexpr std::int32_t kReminderMinutes = 60;

    // --- set by the scene -------------------------------------------------------------------
    Engine::ObjectRef canvasGO;
    Engine::Ref<UI::UIWindowsManager> UIWindowsMan;
    std::shared_ptr<const Engine::GameObject> fadeImage;  // full-screen image template
    Engine::Ref<AdditionalAspectsMgr> additionalAspectsMgr;

    // --- run-time state ---------------------------------------------------------------------
    Engine::Ref<Engine::Label> countdownText;  // the reminder while it is shown

    // Starts the reminder (CheckForJobStartTime). The house and the town both call it when they
    // start.
    void Initialize();
    // Starts the work: freeze, fade, the shift skipped and paid, then the town. Once per scene:
    // a second call while the first one works does nothing.
    void StartWorking();
    // The town's "Start working" button: works if the start window is still open, otherwise
    // tells the player he is late.
    void PressStartWorking();
    bool Working() const { return working_; }

    // --- the rules --------------------------------------------------------------------------
    // The next shift's start after `now`: today at the job's start time, or tomorrow when now is
    // at or after it.
    static KVDate NextShiftStart(const Job& job, const KVDate& now);
    // The minutes left to the next shift when its start window is open (60 to 1, on a weekday),
    // or none.
    static std::optional<std::int32_t> MinutesToShift(const Job* job, const KVDate& now);
    // For the current job and the current date.
    static bool StartWindowOpen();
    static std::string ReminderText(std::int32_t minutes);
    // Minutes from the job's start time to its end time.
    static std::int32_t ShiftLength(const Job& job);
    // What a shift does to a need: 50 less, but never below 5 and never up.
    static float NeedAfterShift(float need);
    static void DrainNeedsAfterShift(FundamentalLevels& levels);
    // Adds the salary (held at the largest amount money can hold) and reaches the money goals.
    static void PaySalary(std::int32_t salary);

  private:
    Engine::Routine CheckForJobStartTime();
    void ShowReminder(std::int32_t minutes);
    void HideReminder();
    Engine::Routine Work();
    bool Frozen() const;

    bool working_ = false;
};

}  // namespace Korvani::General
