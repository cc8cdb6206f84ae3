/*
 * Plays the game with random input drawn from a seed until the wanted number of inputs is made or
 * something fails. For each input it waits some frames, picks a kind by weight, carries it out and
 * checks that the player still has something to do. Every frame goes through Frame, which beats
 * the watchdog and steps the context. A failure ends the run and is thrown on with the input's
 * number and the seed. The choices come from random_ in a fixed order, so one draw more or less
 * changes the rest of a seed's run.
 */
#include "driver/Monkey.h"

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "driver/CommandFailed.h"
#include "driver/DriverContext.h"
#include "driver/VisibleWidgets.h"
#include "driver/WindowFinder.h"
#include "engine/Runtime.h"
#include "engine/ui/Label.h"

namespace Driver {

namespace {

// The generator of the monkey's choices is its own (the game's draws stay as they would be),
// seeded from the session's seed.
constexpr std::uint64_t kChoiceSalt = 0x6d6f6e6b6579ull;

// A sanitizer's report ends the process from inside the frame; the note it prints last can only
// read memory that outlives the monkey, so the input under way is kept here for it.
std::atomic<long> gInput{0};
std::atomic<long> gInputs{0};
std::atomic<std::uint64_t> gSeed{0};

void SayWhereItDied() {
    std::fprintf(stderr,
                 "korvani-life: the game died at monkey input %ld of %ld (seed %llu); replay it "
                 "with --seed %llu\n",
                 gInput.load(), gInputs.load(), static_cast<unsigned long long>(gSeed.load()),
                 static_cast<unsigned long long>(gSeed.load()));
}

// The sanitizers' runtime, when the game was built with one, calls a callback as it ends the
// process; found at run time, so that builds without sanitizers need nothing.
class DeathNote {
  public:
    DeathNote(std::uint64_t seed, long inputs) {
        // Set before the callback is registered, so the note cannot show numbers of an earlier
        // run. Input 0 means that the first one had not begun.
        gSeed = seed;
        gInputs = inputs;
        gInput = 0;
        SetCallback(&SayWhereItDied);
    }
    // Run holds the note as a local, so the callback is withdrawn both when Run returns and when
    // it throws.
    ~DeathNote() { SetCallback(nullptr); }
    DeathNote(const DeathNote&) = delete;
    DeathNote& operator=(const DeathNote&) = delete;

  private:
    using Callback = void (*)();
    using Setter = void (*)(Callback);
    static void SetCallback(Callback callback) {
        void* symbol = dlsym(RTLD_DEFAULT, "__sanitizer_set_death_callback");
        if (symbol != nullptr)
            reinterpret_cast<Setter>(symbol)(callback);
    }
};

}  // namespace

Monkey::Monkey(DriverContext& context, std::uint64_t seed, double hangSeconds)
    : context_(context), seed_(seed), hangSeconds_(hangSeconds), random_(seed ^ kChoiceSalt) {}

void Monkey::Run(long inputs) {
    const DeathNote note(seed_, inputs);
    // Must be made on the thread that runs the frames: the watchdog keeps its creator as the
    // thread to signal.
    watchdog_.emplace(hangSeconds_, "monkey, seed " + std::to_string(seed_));
    context_.Scene();
    // CheckNotStuck compares with these three values, so they must be set before the first input.
    scene_ = context_.Runtime().scenes.ActiveName();
    windows_ = OpenWindows();
    quietSince_ = context_.Runtime().time.unscaledTime;
    // Counted from 1, so that the `monkey 57` which Where suggests runs up to and including the
    // failing input 57.
    for (step_ = 1; step_ <= inputs; ++step_) {
        gInput = step_;
        try {
            Step();
        } catch (const std::exception& failure) {
            // No beats come after a failure, so a watchdog left running would in time take the
            // ended run for a hang and abort the process.
            watchdog_.reset();
            throw CommandFailed(Where(inputs) + ": " + failure.what());
        }
    }
    watchdog_.reset();
    PrintSummary(inputs);
}

void Monkey::Step() {
    // The wait comes first, so Make looks for its targets in the state after it, perhaps in
    // another scene.
    Pause();
    Make(Choose());
    CheckNotStuck();
}

Monkey::Kind Monkey::Choose() {
    constexpr int kTotal = [] {
        int total = 0;
        for (const Weight& w : kWeights)
            total += w.weight;
        return total;
    }();
    // With weights 3 and 2 the total is 5: draws 1 to 3 bring the first weight to 0 or below and
    // take its kind, while 4 and 5 leave 1 and 2 and take the second.
    int pick = random_.Range(1, kTotal);
    for (const Weight& w : kWeights) {
        pick -= w.weight;
        if (pick <= 0)
            return w.kind;
    }
    return Kind::Tap;
}

void Monkey::Make(Kind kind) {
    // Counted before acting, so an input that fails is included, and a button press that found no
    // button still counts as one.
    ++made_.at(static_cast<std::size_t>(kind));
    ++inputsByScene_[context_.Runtime().scenes.ActiveName()];
    switch (kind) {
        case Kind::Button:
            PressOneOf(PlayerTargets::Buttons(context_));
            break;
        case Kind::Object:
            PressOneOf(PlayerTargets::Objects(context_, &random_));
            break;
        case Kind::Tap:
            TapAt(RandomPoint());
            break;
        case Kind::Drag:
            Drag();
            break;
        case Kind::Wheel:
            Wheel();
            break;
        case Kind::Touch:
            Touch();
            break;
    }
}

void Monkey::Pause() {
    // Mostly the moment a hand takes to move on; sometimes a while (a timed action ends);
    // seldom minutes (the sleep bar falls, a need empties).
    const int kind = random_.Range(1, 100);
    // Of 100 draws 88 wait up to 30 frames, 11 wait 60 to 1200, and one waits 3600 to 36000.
    if (kind <= 88)
        Frames(random_.Range(0, 30));
    else if (kind <= 99)
        Frames(random_.Range(60, 1200));
    else
        Frames(random_.Range(3600, 36000));
}

void Monkey::PressOneOf(const std::vector<PlayerTargets::Target>& targets) {
    // With nothing to press the input becomes a random tap, which also keeps the index range below
    // from being empty.
    if (targets.empty()) {
        TapAt(RandomPoint());
        return;
    }
    const int last = static_cast<int>(targets.size()) - 1;
    TapAt(targets[static_cast<std::size_t>(random_.Range(0, last))].point);
}

void Monkey::TapAt(Engine::Vec2 point) {
    auto& input = context_.Runtime().input;
    // The same steps as DriverContext::Tap, but through Frame, so that each of the two frames
    // beats the watchdog.
    input.PressPointer(point);
    Frame();
    input.ReleasePointer(point);
    Frame();
}

void Monkey::Drag() {
    const Engine::Vec2 from = RandomPoint();
    // One drag in six is a long press that does not move.
    const bool hold = random_.Range(1, 6) == 1;
    const float reach = 600;
    // The braces fix the order of the two draws, x before y, which a seed needs to repeat. On a
    // screen 800 wide, a drag from x = 700 by 300 ends at 800.
    const Engine::Vec2 to = hold ? from
                                 : Clamped(from + Engine::Vec2{random_.RangeFloat(-reach, reach),
                                                               random_.RangeFloat(-reach, reach)});
    const long frames = hold ? random_.Range(30, 120) : random_.Range(1, 40);
    auto& input = context_.Runtime().input;
    input.PressPointer(from);
    Frame();
    for (long i = 1; i <= frames; ++i) {
        // Equal steps that end on the target: with 4 frames t is 0.25, 0.5, 0.75 and 1, so the
        // pointer has arrived before it is released.
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        input.MovePointer(from + (to - from) * t);
        Frame();
    }
    input.ReleasePointer(to);
    Frame();
}

void Monkey::Wheel() {
    auto& input = context_.Runtime().input;
    input.MovePointer(RandomPoint());
    input.AddScroll(random_.RangeFloat(-5, 5));
    Frame();
}

void Monkey::Touch() {
    // One finger swipes (a list, the camera); two pinch towards or away from their middle.
    const int fingers = random_.Range(1, 2);
    std::vector<Engine::Vec2> from, to;
    for (int f = 0; f < fingers; ++f)
        from.push_back(RandomPoint());
    const Engine::Vec2 middle = fingers == 2 ? (from[0] + from[1]) * 0.5f : from[0];
    const float spread = random_.RangeFloat(0.3f, 2.5f);
    for (int f = 0; f < fingers; ++f) {
        const std::size_t i = static_cast<std::size_t>(f);
        // Scales each finger's distance from the middle: fingers at x = 100 and 300 with a spread
        // of 0.5 end at 150 and 250. Below 1 they close, above 1 they part, as far as the screen's
        // edges allow.
        to.push_back(fingers == 2 ? Clamped(middle + (from[i] - middle) * spread) : RandomPoint());
    }
    auto& input = context_.Runtime().input;
    // Both fingers go down before the one frame that follows, so the game sees them land together;
    // they lift together in the same way.
    for (int f = 0; f < fingers; ++f)
        input.TouchDown(f, from[static_cast<std::size_t>(f)]);
    Frame();
    const long frames = random_.Range(1, 30);
    for (long i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        for (int f = 0; f < fingers; ++f) {
            const std::size_t k = static_cast<std::size_t>(f);
            input.TouchMove(f, from[k] + (to[k] - from[k]) * t);
        }
        Frame();
    }
    for (int f = 0; f < fingers; ++f)
        input.TouchUp(f, to[static_cast<std::size_t>(f)]);
    Frame();
}

void Monkey::Frames(long count) {
    for (long i = 0; i < count; ++i)
        Frame();
}

void Monkey::Frame() {
    // The watchdog exists only during a run.
    if (watchdog_)
        watchdog_->Beat(step_);
    context_.StepFrame();
}

Engine::Vec2 Monkey::RandomPoint() {
    const auto& screen = context_.Runtime().screen;
    return {random_.RangeFloat(0, static_cast<float>(screen.width)),
            random_.RangeFloat(0, static_cast<float>(screen.height))};
}

Engine::Vec2 Monkey::Clamped(Engine::Vec2 point) const {
    const auto& screen = context_.Runtime().screen;
    return {std::clamp(point.x, 0.0f, static_cast<float>(screen.width)),
            std::clamp(point.y, 0.0f, static_cast<float>(screen.height))};
}

void Monkey::CheckNotStuck() {
    const std::string scene = context_.Runtime().scenes.ActiveName();
    const std::string windows = OpenWindows();
    const double now = context_.Runtime().time.unscaledTime;
    // Compared once per input and before scene_ is updated: a scene left and entered again within
    // one input is not counted.
    if (scene != scene_)
        ++sceneChanges_;
    // Without a random source Objects cannot draw from random_, so this check leaves the seed's
    // later choices alone.
    const bool offers = !PlayerTargets::Buttons(context_).empty() ||
                        !PlayerTargets::Objects(context_, nullptr).empty();
    // Any one of these signs of life restarts the quiet time.
    if (offers || scene != scene_ || windows != windows_) {
        scene_ = scene;
        windows_ = windows;
        quietSince_ = now;
        return;
    }
    // Measured on the game's clock, which the stepped frames advance; the watchdog measures real
    // time instead.
    if (now - quietSince_ >= kStuckSeconds) {
        throw CommandFailed("stuck in " + scene + ": for " +
                            std::to_string(static_cast<long>(now - quietSince_)) +
                            " s no button answers a press, no object a tap, and neither the "
                            "scene nor the open windows change (windows: " +
                            (windows.empty() ? std::string("none") : windows) + ")");
    }
}

// Builds a text to compare, not to parse: a window with the labels "Sleep" and "8 h" and a button
// "OK" gives "[Sleep|8 h|<OK>]". A label that changes inside an open window therefore counts as a
// change.
std::string Monkey::OpenWindows() const {
    std::string out;
    for (Engine::GameObject* window : WindowFinder::OpenWindows(context_.Scene())) {
        out += "[";
        for (const Engine::Label* label : WindowFinder::Texts(*window))
            out += label->text + "|";
        for (const Engine::Button* button : WindowFinder::Buttons(*window))
            out += "<" + VisibleWidgets::ButtonText(*button) + ">";
        out += "]";
    }
    return out;
}

// The choices do not depend on the total, so a shorter run with the same seed makes the same ones
// up to this input.
std::string Monkey::Where(long inputs) const {
    const std::string seed = std::to_string(seed_);
    return "input " + std::to_string(step_) + " of " + std::to_string(inputs) + " (seed " + seed +
           "; replay with --seed " + seed + " and `monkey " + std::to_string(step_) + "`)";
}

void Monkey::PrintSummary(long inputs) const {
    std::string made;
    // Pairs counts with names by index, while Make counts by the value of the kind, so kWeights
    // must list the kinds in the order of their values.
    for (std::size_t i = 0; i < kWeights.size(); ++i)
        made += (i > 0 ? ", " : "") + std::to_string(made_[i]) + " " + kWeights[i].name;
    std::string scenes;
    for (const auto& [name, count] : inputsByScene_)
        scenes += (scenes.empty() ? "" : ", ") + name + " " + std::to_string(count);
    context_.Out() << "monkey: " << inputs << " inputs, seed " << seed_ << ", "
                   << static_cast<long>(context_.Runtime().time.unscaledTime) << " s of game time, "
                   << sceneChanges_ << " scene changes; " << made << "; inputs by scene: " << scenes
                   << std::endl;
}

}  // namespace Driver
