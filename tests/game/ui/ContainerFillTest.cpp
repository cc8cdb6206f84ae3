/*
 * Checks how a container's children are matched to a requested number of entries: existing ones
 * are reused, missing ones cloned from the first, and surplus ones destroyed. The fixture loads a
 * scene holding one container and stocks it with buttons that each carry a click handler. A table
 * of cases then runs the fill, records what the filler callback saw, and inspects the children
 * after some frames have run. A second test covers refilling after the first entry was hidden or
 * destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "UI/ContainerFill.h"
#include "UI/SceneCanvas.h"
#include "UI/UIWidgets.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "game/ui/UITestDriver.h"

namespace {

using Engine::GameObject;
using Korvani::UI::ContainerFill;
using Fill = ContainerFill;

class ContainerFillTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The builder runs during LoadNow below, which is what sets container; it is null until
        // then.
        rt.scenes.Register("Test", [this](Engine::Scene& scene) {
            container =
                &Korvani::UI::UIWidgets::Node(Korvani::UI::SceneCanvas::Create(scene), "Container");
        });
        rt.scenes.LoadNow("Test");
    }
    // `n` entries, each with one click handler added at run time.
    void MakeEntries(int n) {
        GameObject& first = Korvani::UI::UIWidgets::MakeButton(*container, "Entry", "",
                                                               Korvani::UI::ButtonKind::Primary)
                                .gameObject();
        for (int i = 1; i < n; ++i)
            Engine::Instantiate(first, container);
        // Handlers are added only after cloning, one per entry, so every count starts at exactly
        // 1. Even with n = 0 one entry is made.
        for (GameObject* entry : Fill::Entries(*container))
            entry->GetComponent<Engine::Button>()->AddClickHandler([] {});
    }
    static Engine::Button& ButtonOf(GameObject& entry) {
        return *entry.GetComponent<Engine::Button>();
    }

    Engine::Runtime rt;
    KorvaniTest::UITestDriver driver{rt};
    GameObject* container = nullptr;
};

TEST_F(ContainerFillTest, EntriesAreReusedClonedOrDestroyed) {
    using Options = ContainerFill::Options;
    using Handlers = ContainerFill::ReusedHandlers;
    using Empty = ContainerFill::WhenEmpty;
    struct Case {
        const char* name;
        int existing;
        int count;
        Options options;
        // A hidden first entry still counts as live, hence 1 in the last case although nothing is
        // shown.
        int liveAfter;
        bool firstActive;
        // 1 means the entry still had its handler, 0 that it was cleared or is a new clone: with 2
        // existing, 3 wanted and Keep, that gives 1, 1, 0.
        std::vector<std::size_t> handlersSeen;  // by the filler, entry by entry
    };
    const Case cases[] = {
        {"more entries than children: clones", 1, 4, {}, 4, true, {0, 0, 0, 0}},
        {"fewer: the surplus goes", 4, 2, {}, 2, true, {0, 0}},
        {"reused entries keep their handlers when asked",
         2,
         3,
         {Handlers::Keep, Empty::DestroyFirst},
         3,
         true,
         {1, 1, 0}},
        {"an empty list destroys the first entry", 3, 0, {}, 0, false, {}},
        {"or hides it", 3, 0, {Handlers::Clear, Empty::HideFirst}, 1, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (GameObject* entry : Fill::Entries(*container))
            Engine::Destroy(entry);
        // Lets the previous case's entries go before new ones are made, so they cannot be counted
        // as this case's children.
        driver.Frames();
        MakeEntries(c.existing);
        // Held as a reference object because the fill may destroy this entry; it is compared only
        // when something is left.
        Engine::ObjectRef first = Fill::Entries(*container).front()->GetRef();
        std::vector<std::size_t> seen;
        std::vector<int> indices;
        Fill::Fill(
            *container, c.count,
            [&](GameObject& entry, int i) {
                // Counted inside the filler, so it shows the handlers as they stand when the
                // caller gets to add its own.
                seen.push_back(ButtonOf(entry).HandlerCount());
                indices.push_back(i);
                ButtonOf(entry).GetLabel()->text = "entry " + std::to_string(i);
            },
            c.options);
        driver.Frames();
        EXPECT_EQ(seen, c.handlersSeen);
        ASSERT_EQ(static_cast<int>(container->ChildCount()), c.liveAfter);
        if (c.liveAfter > 0) {
            EXPECT_EQ(&container->Child(0), first.Get()) << "the first entry is reused";
            EXPECT_EQ(container->Child(0).ActiveSelf(), c.firstActive);
        }
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(indices[static_cast<std::size_t>(i)], i);
            EXPECT_EQ(ButtonOf(container->Child(static_cast<std::size_t>(i))).GetLabel()->text,
                      "entry " + std::to_string(i));
        }
    }
}

TEST_F(ContainerFillTest, AHiddenFirstEntryComesBackAndAMissingOneIsAnError) {
    MakeEntries(1);
    const ContainerFill::Options hide{ContainerFill::ReusedHandlers::Clear,
                                      ContainerFill::WhenEmpty::HideFirst};
    Fill::Fill(
        *container, 0, [](GameObject&, int) {}, hide);
    // The hidden entry is both reused and cloned here, so it has to be made active again.
    Fill::Fill(
        *container, 2, [](GameObject&, int) {}, hide);
    driver.Frames();
    ASSERT_EQ(container->ChildCount(), 2u);
    EXPECT_TRUE(container->Child(0).ActiveSelf());

    Fill::Fill(*container, 0, [](GameObject&, int) {});
    // The default options destroyed the only entry, leaving nothing to clone; no frames run in
    // between, so the error must come at once.
    EXPECT_THROW(Fill::Fill(*container, 1, [](GameObject&, int) {}), std::logic_error);
}

}  // namespace
