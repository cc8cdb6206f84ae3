#pragma once
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "driver/ScriptCommand.h"

namespace Driver {

class DriverContext;

// Runs a script of driver commands. The first command that fails is reported as
// "FAIL line N: COMMAND: REASON" and stops the run; a script that ends has passed.
class ScriptRunner {
  public:
    using Handler = std::function<void(DriverContext&, const ScriptCommand&)>;

    ScriptRunner(DriverContext& context, std::ostream& errors);

    // Exit status of the run: 0 when every command passed, 1 at the first failure. Unknown
    // command names fail before anything runs.
    int Run(const std::vector<ScriptCommand>& commands);
    bool Knows(const std::string& name) const { return handlers_.count(name) != 0; }

  private:
    static std::map<std::string, Handler> CommandTable();
    bool CheckNames(const std::vector<ScriptCommand>& commands);
    bool Execute(const ScriptCommand& command);
    void ReportFailure(int line, const std::string& command, const std::string& reason);

    DriverContext& context_;
    std::ostream& errors_;
    std::map<std::string, Handler> handlers_;
};

}  // namespace Driver
