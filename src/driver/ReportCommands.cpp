/*
 * Answers a script's questions about the running game: the state and the interface tree go to the
 * context's output as one line of JSON each, and a screenshot goes to a file.
 */
#include "driver/ReportCommands.h"

#include <filesystem>
#include <system_error>

#include "driver/ArgReader.h"
#include "driver/CommandFailed.h"
#include "driver/DriverContext.h"
#include "driver/StateWriter.h"
#include "driver/UiTreeWriter.h"
#include "engine/Runtime.h"

namespace Driver {

void ReportCommands::State(DriverContext& context, const ScriptCommand& command) {
    ArgReader(command).RequireCount(0, 0);
    // Without an active scene there is no interface to lay out, but the state can still be
    // reported.
    if (context.Runtime().scenes.Active() != nullptr)
        context.Scene();  // lays the interface out
    // An indent of -1 keeps the JSON on one line, and the replace handler swaps invalid UTF-8 for
    // a replacement character where the default would throw. std::endl flushes, so a waiting
    // reader gets the report at once.
    context.Out() << StateWriter::Write(context.Runtime(), context.Game())
                         .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                  << std::endl;
}

void ReportCommands::Ui(DriverContext& context, const ScriptCommand& command) {
    ArgReader(command).RequireCount(0, 0);
    context.Scene();
    context.Out() << UiTreeWriter::Write(context.Runtime().ui)
                         .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                  << std::endl;
}

void ReportCommands::Screenshot(DriverContext& context, const ScriptCommand& command) {
    const std::string path = ArgReader(command).Text("file name");
    // `screenshot shots/menu.png` works in a fresh working folder.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    // A bare file name has an empty parent folder; there is nothing to create then, and ec stays
    // clear.
    if (!folder.empty())
        std::filesystem::create_directories(folder, ec);
    if (ec)
        throw CommandFailed("cannot create the folder " + folder.string() + ": " + ec.message());
    context.Screenshot(path);
}

}  // namespace Driver
