/*
 * Checks that a script makes on the game: each method reads the wanted value from the command's
 * words, compares it with the live one and throws CommandFailed when they differ. A check that
 * holds returns silently. The text checks share SomeLabelReads, so they agree on what counts as
 * visible. None of the checks runs a frame.
 */
#include "driver/ExpectCommands.h"

#include <vector>

#include "driver/ArgReader.h"
#include "driver/CommandFailed.h"
#include "driver/DriverContext.h"
#include "driver/GameStateReader.h"
#include "driver/Quote.h"
#include "driver/VisibleWidgets.h"
#include "engine/Runtime.h"
#include "engine/ui/Label.h"

namespace Driver {

namespace {
std::vector<std::string> VisibleTexts(const Engine::UISystem& ui) {
    std::vector<std::string> texts;
    for (const Engine::Label* label : VisibleWidgets::AllLabels(ui))
        texts.push_back(label->text);
    return texts;
}
}  // namespace

bool ExpectCommands::SomeLabelReads(DriverContext& context, const std::string& text) {
    // Called for its effects: it lays out the interface for the current screen and throws when no
    // scene is loaded. Without a scene, ExpectNoText therefore fails too instead of passing.
    context.Scene();
    for (const Engine::Label* label : VisibleWidgets::AllLabels(context.Runtime().ui)) {
        // The whole text must match: "Money" does not find a label that reads "Money: 5".
        if (label->text == text)
            return true;
    }
    return false;
}

void ExpectCommands::ExpectText(DriverContext& context, const ScriptCommand& command) {
    const std::string text = ArgReader(command).Text("text");
    if (!SomeLabelReads(context, text)) {
        throw CommandFailed("no visible label reads " + Quoted(text) +
                            " (visible: " + QuotedList(VisibleTexts(context.Runtime().ui)) + ")");
    }
}

void ExpectCommands::ExpectNoText(DriverContext& context, const ScriptCommand& command) {
    const std::string text = ArgReader(command).Text("text");
    if (SomeLabelReads(context, text))
        throw CommandFailed("a visible label reads " + Quoted(text));
}

void ExpectCommands::ExpectScene(DriverContext& context, const ScriptCommand& command) {
    ArgReader args(command);
    // The count is checked first because words[0] is read directly below.
    args.RequireCount(1, 1);
    const std::string& wanted = command.words[0];
    const std::string& active = context.Runtime().scenes.ActiveName();
    if (active != wanted) {
        throw CommandFailed("the active scene is " + Quoted(active) + ", not " + Quoted(wanted));
    }
}

void ExpectCommands::ExpectState(DriverContext&, const ScriptCommand& command) {
    if (command.words.size() < 2)
        throw CommandFailed("expect-state wants a saved key and its value");
    const std::string& key = command.words[0];
    // A value may hold spaces, so the remaining words are joined again: `expect-state Date 3 May`
    // compares the key "Date" with "3 May".
    std::string wanted = command.words[1];
    for (std::size_t i = 2; i < command.words.size(); ++i)
        wanted += " " + command.words[i];
    const auto saved = GameStateReader().SavedGame();
    if (!saved)
        throw CommandFailed("no game is loaded");
    for (const auto& [name, value] : *saved) {
        if (name != key)
            continue;
        // Values are compared as text, so a saved integer 150 matches "150" but not "0150".
        const std::string actual = std::holds_alternative<std::int32_t>(value)
                                       ? std::to_string(std::get<std::int32_t>(value))
                                       : std::get<std::string>(value);
        if (actual != wanted)
            throw CommandFailed(key + " is " + Quoted(actual) + ", not " + Quoted(wanted));
        // Leaving here on a match means that reaching the end of the loop proves the key unknown.
        return;
    }
    throw CommandFailed(Quoted(key) + " is not a saved key");
}

void ExpectCommands::ExpectSeed(DriverContext& context, const ScriptCommand& command) {
    ArgReader args(command);
    args.RequireCount(1, 1);
    const std::uint64_t wanted = args.Unsigned(0, "the seed");
    const auto seed = context.Seed();
    // Empty until SetSeed was called; an unknown seed fails the check as a wrong one does.
    if (!seed)
        throw CommandFailed("this run does not know the seed of its random source");
    if (*seed != wanted) {
        throw CommandFailed("the game's random source was seeded with " + std::to_string(*seed) +
                            ": run this script with --seed " + std::to_string(wanted));
    }
}

}  // namespace Driver
