/*
 * Plays a number of game days by tapping the screen and stepping frames. Live starts the first day
 * and then repeats Tick until the calendar has moved far enough; a tick answers a message, sleeps,
 * fills one need or just waits. A night ends in StartDay again, so the game passes through the
 * main menu each time. Discover fills furniture_, and UseFurniture can use only what is listed
 * there, so it has to run in the house before the first tick.
 */
#include "driver/DayPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "General/GameData.h"
#include "driver/ButtonCommands.h"
#include "driver/CommandFailed.h"
#include "driver/DriverContext.h"
#include "driver/PlayerTargets.h"
#include "driver/ResidentMemory.h"
#include "driver/ScriptParser.h"
#include "driver/TimeCommands.h"
#include "driver/VisibleWidgets.h"
#include "driver/WindowFinder.h"
#include "engine/Runtime.h"
#include "engine/ui/Label.h"

namespace Driver {

namespace {

using Korvani::General::GameData;

constexpr double kIdleSeconds = 10;
constexpr double kSceneSeconds = 20;  // a fade and a scene's start take well under a second
constexpr double kUseSeconds = 90;    // the walk to the furniture and its timed use
constexpr float kFilled = 90;
// A day takes less than a day of game time at home (1440 s): the night jumps eight hours.
constexpr double kSecondsPerDayAtMost = 2 * 1440;

std::string Megabytes(double mb) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f MB", mb);
    return buffer;
}

}  // namespace

DayPlayer::DayPlayer(DriverContext& context) : context_(context) {}

void DayPlayer::Live(long days) {
    StartDay();
    // Read after StartDay, because the date that counts is the one of the game that "Continue"
    // opened.
    firstDay_ = GameData::currDate.day;
    SampleMemory();
    // For 3 days the limit is 3 * 2880 = 8640 seconds from now, so a calendar that stands still
    // ends in an error and not in an endless loop.
    const double deadline = GameSeconds() + static_cast<double>(days) * kSecondsPerDayAtMost;
    while (GameData::currDate.day - firstDay_ < days) {
        if (GameSeconds() > deadline) {
            throw CommandFailed(
                "the days stop passing: day " + std::to_string(GameData::currDate.day) + " after " +
                std::to_string(static_cast<long>(GameSeconds())) + " s of game time");
        }
        Tick();
        SampleMemory();
    }
    // Reached only when all days have passed; after a failure there are just the daily memory
    // lines.
    PrintSummary(days);
}

void DayPlayer::StartDay() {
    // As a player who quits at night and starts the game again in the morning.
    context_.Runtime().scenes.LoadScene("MainMenu");
    AwaitScene("MainMenu");
    Click("Continue");
    AwaitScene("House");
    Discover();
}

void DayPlayer::Tick() {
    // Messages come first, and the tick ends after one so that the next reads the needs afresh.
    if (AnswerMessage())
        return;
    const auto& needs = GameData::fundamentalLevels;
    // The bed is tapped only when the bar is low enough. If it does not answer, the tick goes on
    // to the other needs.
    if (needs.sleep < kSleepAllowedBelow && UseFurniture(kBed)) {
        AwaitNight();
        StartDay();
        return;
    }
    // The table's order is the priority, not the size of the need: with entertainment at 55 and
    // hygiene at 20, television still comes first.
    for (const Use& use : kDayUses) {
        if (needs.*use.need < kLowNeed && UseFurniture(use)) {
            AwaitFilled(use);
            return;
        }
    }
    Wait(kIdleSeconds);
}

bool DayPlayer::AnswerMessage() {
    const auto windows = WindowFinder::OpenModals(context_.Scene());
    if (windows.empty())
        return false;
    for (const Engine::Button* button : WindowFinder::Buttons(*windows.front())) {
        if (VisibleWidgets::ButtonText(*button) != "Ok")
            continue;
        // Read before the click, since the message is gone afterwards. The search at position 0
        // only tests how the title begins.
        const bool ill = TopWindowTitle().rfind("You fell ill", 0) == 0;
        Click("Ok");
        if (ill) {
            ++illnesses_;
            AwaitScene("House");
            Discover();
        }
        return true;
    }
    // A window without an "Ok" button is not handled here, and the caller carries on as if there
    // were no message.
    return false;
}

bool DayPlayer::UseFurniture(const Use& use) {
    const auto known = furniture_.find(use.title);
    if (known == furniture_.end())
        return false;
    const auto point = PointOf(known->second);
    if (!point)
        return false;
    context_.Tap(*point);
    if (TopWindowTitle() != use.title) {
        // Busy (an action under way): the furniture does not answer now.
        if (!WindowFinder::OpenModals(context_.Scene()).empty())
            ButtonCommands::Close(context_, *ScriptParser::ParseLine("close", 0));
        // False tells Tick that nothing was used, so it tries the next low need or waits.
        return false;
    }
    Click(use.button);
    ++uses_;
    return true;
}

void DayPlayer::AwaitNight() {
    // The scene object is compared and not its name, because the evening and the morning are both
    // called "House".
    const Engine::Scene* evening = &context_.Scene();
    const double until = GameSeconds() + kSceneSeconds;
    while (&context_.Scene() == evening && GameSeconds() < until) {
        if (AnswerMessage())  // a save that failed says so, and "Ok" leads to the morning
            continue;
        context_.StepFrame();
    }
    AwaitScene("House");
    ++nights_;
}

void DayPlayer::AwaitFilled(const Use& use) {
    const double until = GameSeconds() + kUseSeconds;
    // A message ends the wait early so that the next tick can answer it. Running out of time is no
    // error either: the need is simply looked at again later.
    while (GameData::fundamentalLevels.*use.need < kFilled && GameSeconds() < until &&
           WindowFinder::OpenModals(context_.Scene()).empty()) {
        Wait(1);
    }
}

void DayPlayer::AwaitScene(const std::string& name) {
    const double until = GameSeconds() + kSceneSeconds;
    // The name alone is not enough: while a "House" is being reloaded, the old one still bears the
    // right name, and only the pending load shows that it is about to go.
    while (context_.Runtime().scenes.ActiveName() != name ||
           context_.Runtime().scenes.HasPendingLoad()) {
        if (GameSeconds() > until) {
            throw CommandFailed("the scene " + name + " did not open (the scene is " +
                                context_.Runtime().scenes.ActiveName() + ")");
        }
        context_.StepFrame();
    }
    context_.StepFrame();  // its first frame has run, as a player sees it
}

void DayPlayer::Discover() {
    for (const PlayerTargets::Target& target : PlayerTargets::Objects(context_, nullptr)) {
        // Names are kept across mornings, so later calls tap only objects not met before. A name
        // is entered before the tap, so a floor is tried just once as well.
        if (!known_.insert(target.name).second)
            continue;
        context_.Tap(target.point);
        if (WindowFinder::OpenModals(context_.Scene()).empty())
            continue;  // a floor: the player walks there
        // emplace keeps the first entry: when two objects open windows with the same title, the
        // one tapped first is used from then on.
        furniture_.emplace(TopWindowTitle(), target.name);
        ButtonCommands::Close(context_, *ScriptParser::ParseLine("close", 0));
    }
}

std::optional<Engine::Vec2> DayPlayer::PointOf(const std::string& objectName) {
    // The point is looked up at each use and not stored, since an object's place on the screen can
    // change.
    for (const PlayerTargets::Target& target : PlayerTargets::Objects(context_, nullptr)) {
        if (target.name == objectName)
            return target.point;
    }
    return std::nullopt;
}

std::string DayPlayer::TopWindowTitle() const {
    const auto windows = WindowFinder::OpenModals(context_.Scene());
    if (windows.empty())
        return {};
    const auto texts = WindowFinder::Texts(*windows.front());
    return texts.empty() ? std::string() : texts.front()->text;
}

void DayPlayer::Click(const std::string& label) {
    // The quotes mark the whole label as text, so a number at its end would not be taken for an
    // index.
    ButtonCommands::Click(context_, *ScriptParser::ParseLine("click \"" + label + "\"", 0));
}

void DayPlayer::Wait(double seconds) {
    context_.StepFrames(TimeCommands::FramesFor(seconds));
}

void DayPlayer::SampleMemory() {
    // Once a game day, when its number first shows (a morning, or a midnight that passes awake).
    const std::int32_t day = GameData::currDate.day;
    if (day == sampledDay_)
        return;
    sampledDay_ = day;
    lastMb_ = ResidentMemory::Megabytes();
    // Zero stands for no sample yet; without this the minimum would stay at 0.
    if (firstMb_ == 0)
        firstMb_ = minMb_ = maxMb_ = lastMb_;
    minMb_ = std::min(minMb_, lastMb_);
    maxMb_ = std::max(maxMb_, lastMb_);
    context_.Out() << "day " << day << ": resident " << Megabytes(lastMb_) << std::endl;
}

double DayPlayer::GameSeconds() const {
    return context_.Runtime().time.unscaledTime;
}

void DayPlayer::PrintSummary(long days) const {
    context_.Out() << "live-days: " << days << " days lived (day " << firstDay_ << " to day "
                   << GameData::currDate.day << "), " << nights_ << " nights slept, " << illnesses_
                   << " illnesses, " << uses_ << " uses of furniture; resident "
                   << Megabytes(firstMb_) << " on the first day, " << Megabytes(lastMb_)
                   << " on the last, " << Megabytes(minMb_) << " to " << Megabytes(maxMb_)
                   << std::endl;
}

}  // namespace Driver
