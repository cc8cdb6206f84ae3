/*
 * Builds a snapshot of the running game as one JSON object, taking the scene and windows from the
 * runtime and the rest from GameStateReader. Write sets the fixed keys first and then adds the
 * saved game's entries beside them at the top level. The ordered JSON type keeps keys in the order
 * they are inserted, so moving a line in Write changes the output.
 */
#include "driver/StateWriter.h"

#include "driver/GameStateReader.h"
#include "driver/VisibleWidgets.h"
#include "driver/WindowFinder.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Driver {

nlohmann::ordered_json StateWriter::Write(const Engine::Runtime& runtime,
                                          const GameStateReader& game) {
    nlohmann::ordered_json state;
    state["scene"] = runtime.scenes.ActiveName();
    const Engine::Scene* scene = runtime.scenes.Active();
    // Without an active scene the null check stops the call and the value is false.
    state["timeFrozen"] = scene != nullptr && game.TimeFrozen(*scene);
    state["idHouse"] = game.IdHouse();
    state["occuringEvent"] = Event(game);
    state["windows"] = Windows(runtime);
    if (auto saved = game.SavedGame()) {
        for (const auto& entry : *saved) {
            // The visitor stores the value under its own type instead of as text. A saved entry
            // with the same name as a key above replaces that key's value.
            std::visit([&state, &entry](const auto& v) { state[entry.first] = v; }, entry.second);
        }
    }
    return state;
}

nlohmann::ordered_json StateWriter::Event(const GameStateReader& game) {
    const auto event = game.OccuringEvent();
    // With no event the key is still written, with null as its value.
    if (!event)
        return nullptr;
    return {{"type", event->type}, {"step", event->step}, {"minLeft", event->minLeft}};
}

nlohmann::ordered_json StateWriter::Windows(const Engine::Runtime& runtime) {
    // Made an array explicitly so that no open window gives [] and not null.
    nlohmann::ordered_json windows = nlohmann::ordered_json::array();
    if (const Engine::Scene* scene = runtime.scenes.Active()) {
        for (const Engine::GameObject* window : WindowFinder::OpenWindows(*scene)) {
            windows.push_back(Window(*window));
        }
    }
    return windows;
}

nlohmann::ordered_json StateWriter::Window(const Engine::GameObject& window) {
    nlohmann::ordered_json texts = nlohmann::ordered_json::array();
    for (const Engine::Label* label : WindowFinder::Texts(window))
        texts.push_back(label->text);
    nlohmann::ordered_json buttons = nlohmann::ordered_json::array();
    for (const Engine::Button* button : WindowFinder::Buttons(window)) {
        buttons.push_back(VisibleWidgets::ButtonText(*button));
    }
    return {{"texts", texts}, {"buttons", buttons}};
}

}  // namespace Driver
