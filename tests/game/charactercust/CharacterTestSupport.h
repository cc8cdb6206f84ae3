#pragma once
// Fixtures of the character tests: a Runtime on the virtual clock with an in-memory store, and
// small hand-made models whose selectors hold the slots a test needs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CharacterCust/CharacterCustUtils.h"
#include "engine/GameObject.h"
#include "engine/ItemSelector.h"
#include "engine/MemoryStore.h"
#include "engine/MeshRenderer.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace CharacterTest {

namespace CC = Korvani::CharacterCust;

inline constexpr double kFrame = 1.0 / 60.0;

// One category of a hand-made model: its slots ("" for an empty slot, else an item id) and the
// 0-based slot shown (-1: none).
struct CategoryLayout {
    std::string label;
    std::vector<std::string> slots;
    int shown = 0;
};

// An object with one single-part item per non-empty slot and one selector per category, added
// in the order given (not table order).
inline std::unique_ptr<Engine::GameObject> MakeModel(const std::vector<CategoryLayout>& categories,
                                                     const std::string& name = "model") {
    auto model = Engine::GameObject::CreateDetached(name);
    auto& mesh = model->AddComponent<Engine::MeshRenderer>();
    for (const CategoryLayout& layout : categories) {
        auto& selector = model->AddComponent<Engine::ItemSelector>();
        const CC::CustomizationCategory category(layout.label);
        selector.kind = CC::CharacterCustUtils::GetCategorySelectorType(category);
        selector.listName = CC::CharacterCustUtils::GetItemArrayVarName(category);
        for (std::size_t i = 0; i < layout.slots.size(); ++i) {
            Engine::ItemSlot slot;
            slot.item = layout.slots[i];
            if (!slot.IsEmpty()) {
                slot.firstPart = static_cast<int>(mesh.parts.size());
                slot.partCount = 1;
                mesh.Add(Engine::Shape::Box, {}, {1, 1, 1}, Engine::Color::White()).visible =
                    static_cast<int>(i) == layout.shown;
            }
            selector.slots.push_back(slot);
        }
    }
    return model;
}

// Shown flags of a category's slots, e.g. {false, true, false}.
inline std::vector<bool> ShownSlots(const Engine::GameObject& model, const std::string& label) {
    std::vector<bool> shown;
    for (const auto& c : model.Components()) {
        auto* s = dynamic_cast<const Engine::ItemSelector*>(c.get());
        if (s == nullptr || s->kind != label + "Selector")
            continue;
        for (std::size_t i = 0; i < s->slots.size(); ++i)
            shown.push_back(s->IsShown(i));
    }
    return shown;
}

// A Runtime with an in-memory store; errors caught at frame boundaries are collected.
class RuntimeFixture : public ::testing::Test {
  protected:
    RuntimeFixture() {
        rt.SetStore(std::make_unique<Engine::MemoryStore>());
        rt.onError = [this](const std::string& where, const std::string& what) {
            errors.push_back(where + ": " + what);
        };
        CC::CharacterCustUtils::Initialize();
    }
    Engine::Scene& LoadScene(const std::string& name, std::function<void(Engine::Scene&)> builder) {
        rt.scenes.Register(name, std::move(builder));
        rt.scenes.LoadNow(name);
        return *rt.scenes.Active();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            rt.Frame(kFrame);
    }

    Engine::Runtime rt;
    std::vector<std::string> errors;
};

}  // namespace CharacterTest
