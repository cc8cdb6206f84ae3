#pragma once
#include <map>
#include <string>

#include "engine/Component.h"

namespace Engine {

// Named float and boolean parameters of a figure's animation ("Move", "Sit", "Read", "Discuss",
// "Kiss", "Express love", "Beat", "Fall"). A figure animation system poses the Rig from them.
class Animator : public ComponentOf<Animator> {
  public:
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    float GetFloat(const std::string& name) const {
        auto it = floats_.find(name);
        return it == floats_.end() ? 0.0f : it->second;
    }
    bool GetBool(const std::string& name) const {
        auto it = bools_.find(name);
        return it != bools_.end() && it->second;
    }

  private:
    std::map<std::string, float> floats_;
    std::map<std::string, bool> bools_;
};

}  // namespace Engine
