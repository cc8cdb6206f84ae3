/*
 * Reminds the player of the next shift and carries the shift out. Initialize starts an endless
 * routine that compares the current job and date once a second and shows, updates or removes one
 * label. PressStartWorking tests the same start window and leads through StartWorking to Work,
 * which freezes the clock, fades, moves the date, pays, drains the needs and loads the town. The
 * rules are static and work on GameData, so they need no manager; the routines need the scene's
 * references set first.
 */
#include "General/JobsMgr.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "General/AdditionalAspectsMgr.h"
#include "General/FundamentalLevels.h"
#include "General/GameData.h"
#include "General/GeneralUtils.h"
#include "General/Job.h"
#include "General/SceneParams.h"
#include "General/ScreenFade.h"
#include "UI/UIWindowsManager.h"
#include "engine/Runtime.h"

namespace Korvani::General {

namespace {

constexpr std::int32_t kMinutesPerDay = 1440;
constexpr float kShiftDrain = 50;
constexpr float kShiftFloor = 5;
// Amount of money, then the goal it reaches. Keep the amounts ascending: PaySalary goes through
// the rows once, so money gained from one goal counts only for the rows after it.
constexpr std::int32_t kMoneyGoals[][2] = {{500, 9}, {1000, 10}, {10000, 11}};

// Compares the exact English day names; any other text in dayOfWek counts as a weekday.
bool IsWeekend(const KVDate& date) {
    return date.dayOfWek == "Saturday" || date.dayOfWek == "Sunday";
}

}  // namespace

// --- the rules ------------------------------------------------------------------------------

KVDate JobsMgr::NextShiftStart(const Job& job, const KVDate& now) {
    // Takes the day from now and the time from the job. For a 9:00 job, 8:59 gives today at 9:00,
    // while 9:00 sharp already gives tomorrow, so the result always lies after now.
    const KVDate today(now.day, job.timeBeginning.hour, job.timeBeginning.minute);
    return now.IsAfterOrEquals(today) ? GeneralUtils::AddMinToDate(today, kMinutesPerDay) : today;
}

std::optional<std::int32_t> JobsMgr::MinutesToShift(const Job* job, const KVDate& now) {
    if (job == nullptr)
        return std::nullopt;
    const KVDate next = NextShiftStart(*job, now);
    // At 8:15 a 9:00 shift is 45 minutes away and is returned; at 7:59 it is 61 and gives none.
    // The weekend test looks at the day of the shift, not at today: late on Sunday, a shift just
    // after midnight on Monday still counts.
    const std::int32_t minutes = GeneralUtils::GetDateDiff(now, next);
    if (minutes > kReminderMinutes || IsWeekend(next))
        return std::nullopt;
    return minutes;
}

bool JobsMgr::StartWindowOpen() {
    return MinutesToShift(GameData::currentJob.get(), GameData::currDate).has_value();
}

std::string JobsMgr::ReminderText(std::int32_t minutes) {
    return "Work starts in " + std::to_string(minutes) + " minute(s)";
}

// Only the difference between the two times matters: a job from 9:00 to 17:00 gives 480, so work
// begun at 8:20 ends at 16:20.
std::int32_t JobsMgr::ShiftLength(const Job& job) {
    return GeneralUtils::GetDateDiff(job.timeBeginning, job.timeEnd);
}

// A need of 80 falls to 30. One of 52 would fall to 2 and is held at 5. One of 3 is already under
// the floor and stays 3, since raising it to 5 would make work a benefit.
float JobsMgr::NeedAfterShift(float need) {
    if (need - kShiftDrain > kShiftFloor)
        return need - kShiftDrain;
    return need > kShiftFloor ? kShiftFloor : need;
}

void JobsMgr::DrainNeedsAfterShift(FundamentalLevels& levels) {
    for (float* need : {&levels.food, &levels.entertainment, &levels.hygiene, &levels.toilet,
                        &levels.social, &levels.sleep}) {
        *need = NeedAfterShift(*need);
    }
}

void JobsMgr::PaySalary(std::int32_t salary) {
    // The sum is made in 64 bits because adding first in 32 could overflow, which is undefined for
    // signed numbers; the clamp then brings it back into range.
    const std::int64_t money = static_cast<std::int64_t>(GameData::money) + salary;
    GameData::money = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        money, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    // A goal already reached does nothing; a new one pays at once and may reach the next.
    for (const auto& [amount, goal] : kMoneyGoals) {
        if (GameData::money >= amount)
            GeneralUtils::GameObjectiveIsAttained(goal);
    }
}

// --- the reminder ---------------------------------------------------------------------------

void JobsMgr::Initialize() {
    StartRoutine(CheckForJobStartTime());
}

// Without a clock manager, time counts as running.
bool JobsMgr::Frozen() const {
    const AdditionalAspectsMgr* clock = additionalAspectsMgr.Get();
    return clock != nullptr && clock->timeFrozen;
}

Engine::Routine JobsMgr::CheckForJobStartTime() {
    for (;;) {
        // While time stands still the text keeps what it said.
        if (!Frozen()) {
            const auto minutes = MinutesToShift(GameData::currentJob.get(), GameData::currDate);
            if (minutes)
                ShowReminder(*minutes);
            else
                HideReminder();
        }
        co_await Engine::WaitSeconds{1};
    }
}

void JobsMgr::ShowReminder(std::int32_t minutes) {
    // The label is made only when none is shown; later calls just change its text. So the canvas
    // is needed only at the moment the reminder first appears.
    if (!countdownText) {
        Engine::GameObject* canvas = canvasGO.Get();
        if (canvas == nullptr)
            throw std::logic_error("the job reminder has no canvas");
        Engine::GameObject& text = UIWindowsMan->CreateJobCountdownText(*canvas);
        // Under every window, open or opened later: the reminder appears whenever its hour comes.
        text.SetAsFirstSibling();
        countdownText = Engine::RefTo(text.GetComponent<Engine::Label>());
    }
    if (Engine::Label* text = countdownText.Get())
        text->text = ReminderText(minutes);
}

void JobsMgr::HideReminder() {
    if (Engine::Label* text = countdownText.Get())
        Engine::Destroy(&text->gameObject());
    countdownText = {};
}

// --- working --------------------------------------------------------------------------------

void JobsMgr::PressStartWorking() {
    // Tested again at the press, because the window may have closed since the button was added. At
    // the very start minute the next shift is already tomorrow's, so the player is late.
    if (StartWindowOpen()) {
        StartWorking();
        return;
    }
    Engine::GameObject* canvas = canvasGO.Get();
    if (canvas == nullptr)
        throw std::logic_error("the job's building has no canvas");
    UIWindowsMan->CreateOkStyleWindow(
        *canvas, kLateText, "Ok", [] {}, true);
}

void JobsMgr::StartWorking() {
    // Work uses the job without a null check of its own and relies on this one. The flag is set
    // before the routine starts and is not cleared again in this manager.
    if (working_ || !GameData::currentJob)
        return;
    working_ = true;
    StartRoutine(Work());
}

Engine::Routine JobsMgr::Work() {
    Engine::GameObject* canvas = canvasGO.Get();
    if (canvas == nullptr || !fadeImage)
        throw std::logic_error("working needs the scene's canvas and fade image");
    // The job is read once: the shift paid is the one started, whatever happens meanwhile.
    const std::shared_ptr<const Job> job = GameData::currentJob;
    // The frozen clock also holds the reminder's text, and the event manager's countdown when it
    // shares this clock.
    if (AdditionalAspectsMgr* clock = additionalAspectsMgr.Get())
        clock->timeFrozen = true;
    co_await ScreenFade::Run(
        ScreenFade::Create(*fadeImage, *canvas, Engine::Color::Black()).GetRef());
    // KVEventMgr reads this flag when the next scene starts: events that began before the new date
    // then count as missed.
    SceneParams::allScenes.sleptOrWorkedOrDied = true;
    // The shift's length counts from now: starting early ends early.
    GameData::currDate = GeneralUtils::AddMinToDate(GameData::currDate, ShiftLength(*job));
    PaySalary(job->salary);
    DrainNeedsAfterShift(GameData::fundamentalLevels);
    // Comes last: the results of the shift lie in GameData and SceneParams, not in this component,
    // so the new scene finds them.
    Engine::Runtime::Instance().scenes.LoadScene("City");
}

}  // namespace Korvani::General
