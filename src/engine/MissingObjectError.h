#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

// Raised when code reaches through a weak reference whose object or component is gone: a rule
// that forgot its "if it still exists" test. The frame boundary reports it like any programming
// error, instead of the process crashing on a dangling pointer.
class MissingObjectError : public std::logic_error {
  public:
    explicit MissingObjectError(std::string_view typeName);
    const std::string& TypeName() const { return typeName_; }

  private:
    std::string typeName_;
};

// The name of T as the compiler spells it ("Korvani::House::HouseManager"; engine types without
// "Engine::", which some compilers leave out), read from this function's own signature: works for
// incomplete types too, and costs nothing at run time.
template <class T>
constexpr std::string_view TypeNameOf() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    constexpr std::size_t start = signature.find(marker) + marker.size();
    constexpr std::size_t end = signature.find_first_of(";]", start);
    constexpr std::string_view name = signature.substr(start, end - start);
    constexpr std::string_view engine = "Engine::";
    return name.starts_with(engine) ? name.substr(engine.size()) : name;
}

}  // namespace Engine
