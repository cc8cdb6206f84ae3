#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace EngineTest {

inline constexpr double kFrame = 1.0 / 60.0;

// One Runtime per test, scenes built from lambdas, frames on the virtual clock. Errors that the
// runtime catches at a frame boundary are collected; a test that expects none gets a failure.
class RuntimeTest : public ::testing::Test {
  protected:
    RuntimeTest() {
        rt.onError = [this](const std::string& where, const std::string& what) {
            errors.push_back(where + ": " + what);
        };
    }
    void TearDown() override {
        if (expectNoErrors) {
            EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
        }
    }

    // Registers the builder under `name` and loads it at once.
    Engine::Scene& Load(std::function<void(Engine::Scene&)> builder,
                        const std::string& name = "Test") {
        rt.scenes.Register(name, std::move(builder));
        rt.scenes.LoadNow(name);
        return *rt.scenes.Active();
    }
    Engine::Scene& LoadEmpty() {
        return Load([](Engine::Scene&) {});
    }
    Engine::Scene& ActiveScene() { return *rt.scenes.Active(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            rt.Frame(kFrame);
    }

    Engine::Runtime rt;
    std::vector<std::string> errors;
    bool expectNoErrors = true;
};

}  // namespace EngineTest
