#include "driver/ExpectCommands.h"

#include <vector>

#include "driver/ArgReader.h"
#include "driver/CommandFailed.h"
#include "driver/DriverContext.h"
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
    context.Scene();
    for (const Engine::Label* label : VisibleWidgets::AllLabels(context.Runtime().ui)) {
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
    args.RequireCount(1, 1);
    const std::string& wanted = command.words[0];
    const std::string& active = context.Runtime().scenes.ActiveName();
    if (active != wanted) {
        throw CommandFailed("the active scene is " + Quoted(active) + ", not " + Quoted(wanted));
    }
}

}  // namespace Driver
