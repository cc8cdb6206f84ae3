#pragma once
#include <stdexcept>
#include <string>

namespace Driver {

// A script command that could not do what it says; the runner reports it with its line.
class CommandFailed : public std::runtime_error {
  public:
    explicit CommandFailed(const std::string& reason) : std::runtime_error(reason) {}
};

}  // namespace Driver
