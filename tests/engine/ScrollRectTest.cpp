/*
 * Scrolls a list of buttons by wheel, pointer and finger and checks the offset, the places of the
 * entries and which buttons heard a click. SetUp builds canvas, viewport, content and entries and
 * then runs a frame, since rects are worked out by the frame and stay as they were until the next
 * one. Tests therefore run a frame between changing the offset and reading RectOf.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

using Engine::Button;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::ScrollRect;
using Engine::Vec2;

// At 1920x1080 (scale 1): a 400x300 list at (100, 100) whose column holds ten 100-tall
// buttons, so 700 canvas units lie below its bottom edge at first.
class ScrollRectTest : public EngineTest::RuntimeTest {
  protected:
    void SetUp() override {
        rt.screen = {1920, 1080};
        Engine::Scene& scene = LoadEmpty();
        canvas = &scene.CreateObject("Canvas");
        canvas->layer = Engine::Layer::UI;
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<RectTransform>();
        GameObject& viewport = Node(*canvas, "Viewport");
        viewport.GetComponent<RectTransform>()->Place({0, 0}, {100, 100}, {400, 300}, {0, 0});
        viewport.AddComponent<Engine::Image>();
        view = &viewport.AddComponent<ScrollRect>();
        GameObject& content = Node(viewport, "Content");
        auto& contentRect = *content.GetComponent<RectTransform>();
        // Anchored to the viewport's top edge over its full width, with the pivot at the top, so a
        // height given by the layout extends downwards. Ten entries of 100 make 1000; less the
        // viewport's 300, that leaves the 700 that can be scrolled.
        contentRect.anchorMin = {0, 0};
        contentRect.anchorMax = {1, 0};
        contentRect.pivot = {0.5f, 0};
        contentRect.sizeDelta = {0, 0};
        content.AddComponent<Engine::LayoutGroup>().spacing = 0;
        view->content = content.GetRef();
        for (int i = 0; i < 10; ++i) {
            GameObject& entry = Node(content, "Entry" + std::to_string(i));
            entry.GetComponent<RectTransform>()->sizeDelta = {400, 100};
            entry.AddComponent<Engine::Image>();
            auto& button = entry.AddComponent<Button>();
            // i is captured by value, so each button reports its own number.
            button.AddClickHandler([this, i] { clicked.push_back(i); });
            entries.push_back(&entry);
        }
        Frames(1);
    }
    static GameObject& Node(GameObject& parent, const std::string& name) {
        GameObject& o = parent.CreateChild(name);
        o.layer = Engine::Layer::UI;
        o.AddComponent<RectTransform>();
        return o;
    }
    Engine::Rect RectOf(int entry) const {
        return entries[static_cast<std::size_t>(entry)]->GetComponent<RectTransform>()->rect;
    }
    // Press, move there in `steps` frames, release.
    void Drag(Vec2 from, Vec2 to, int steps = 4) {
        rt.input.PressPointer(from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            // Even steps that end exactly on `to`: from y 250 to 50 in 4 steps the pointer passes
            // 200, 150, 100 and 50.
            rt.input.MovePointer(from + (to - from) * (static_cast<float>(i) / steps));
            Frames(1);
        }
        rt.input.ReleasePointer(to);
        Frames(1);
    }

    GameObject* canvas = nullptr;
    ScrollRect* view = nullptr;
    // Owned by the scene, so valid only while the scene from SetUp is active.
    std::vector<GameObject*> entries;
    std::vector<int> clicked;
};

TEST_F(ScrollRectTest, TheContentGrowsToItsEntriesAndScrollsWithinThem) {
    EXPECT_FLOAT_EQ(view->MaxOffset(), 700);
    EXPECT_FLOAT_EQ(RectOf(0).y, 100);
    view->SetOffset(250);
    Frames(1);
    // 100 - 250. Entry 3 began at 100 + 300 = 400 and lands at 150.
    EXPECT_FLOAT_EQ(RectOf(0).y, -150);
    EXPECT_FLOAT_EQ(RectOf(3).y, 150);
    view->SetOffset(5000);
    EXPECT_FLOAT_EQ(view->Offset(), 700);
    view->SetOffset(-5);
    EXPECT_FLOAT_EQ(view->Offset(), 0);
    // Brings the rects back to offset 0 before RectOf(6) is read.
    Frames(1);

    view->ScrollToShow(RectOf(6));  // 700..800: 400 below the bottom edge
    Frames(1);
    EXPECT_FLOAT_EQ(view->Offset(), 400);
    EXPECT_FLOAT_EQ(RectOf(6).Bottom(), 400);
    // At offset 400 entry 1 lies at 200 - 400 = -200, 300 above the top edge, so the list goes
    // back by 300 to offset 100. Both calls scroll just far enough to show the entry at the nearer
    // edge.
    view->ScrollToShow(RectOf(1));
    Frames(1);
    EXPECT_FLOAT_EQ(view->Offset(), 100);
    EXPECT_FLOAT_EQ(RectOf(1).y, 100);
}

// The wheel, a drag and a touch move the list; a press that moved less than ten pixels is still
// a click, one that dragged the list clicks nothing.
TEST_F(ScrollRectTest, WheelDragAndTouchScrollAndOnlyATapClicks) {
    struct Case {
        const char* name;
        std::function<void()> act;
        float offset;
        std::vector<int> clicks;
    };
    // Entry 1 covers y 200 to 300 at offset 0.
    const Vec2 onEntry1{300, 250};
    const Case cases[] = {
        {"wheel back over the list",
         [&] {
             rt.input.MovePointer(onEntry1);
             rt.input.AddScroll(-1);
             Frames(1);
         },
         120,
         {}},
        {"wheel forward at the top",
         [&] {
             rt.input.MovePointer(onEntry1);
             rt.input.AddScroll(2);
             Frames(1);
         },
         0,
         {}},
        {"wheel beside the list",
         [&] {
             rt.input.MovePointer({900, 250});
             rt.input.AddScroll(-1);
             Frames(1);
         },
         0,
         {}},
        {"drag up from a button",
         [&] {
             Drag(onEntry1, {300, 50});
         },
         200,
         {}},
        {"a tap that moved eight pixels",
         [&] {
             Drag(onEntry1, onEntry1 + Vec2{0, -8});
         },
         0,
         {1}},
        {"one finger",
         [&] {
             rt.input.TouchDown(0, onEntry1);
             Frames(1);
             // 250 to 100 is 150 upwards, in uneven steps; the whole way counts, the part before
             // the ten-pixel threshold included.
             for (float y : {230.0f, 180.0f, 100.0f}) {
                 rt.input.TouchMove(0, {300, y});
                 Frames(1);
             }
             rt.input.TouchUp(0, {300, 100});
             Frames(1);
         },
         150,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one scene, so each begins from offset 0 with no clicks, laid out by a
        // frame.
        view->SetOffset(0);
        clicked.clear();
        Frames(1);
        c.act();
        EXPECT_FLOAT_EQ(view->Offset(), c.offset);
        EXPECT_EQ(clicked, c.clicks);
    }
}

TEST_F(ScrollRectTest, WhatTheListHidesTakesNoPresses) {
    Engine::Scene& scene = ActiveScene();
    const Vec2 entry5 = RectOf(5).Center();  // at 650: below the list's bottom edge
    EXPECT_EQ(rt.ui.HitTest(scene, entry5), nullptr);
    EXPECT_EQ(rt.ui.HitTest(scene, RectOf(1).Center()), entries[1]);
    rt.input.PressPointer(entry5);
    Frames(1);
    rt.input.ReleasePointer(entry5);
    Frames(1);
    EXPECT_TRUE(clicked.empty());

    // Entry 5 ends at 700, so the list scrolls by 300 and shows it at 300 to 400.
    view->ScrollToShow(RectOf(5));
    Frames(1);
    EXPECT_EQ(rt.ui.HitTest(scene, RectOf(5).Center()), entries[5]);
    // A blocker over the list takes the wheel too.
    GameObject& blocker = Node(*canvas, "Blocker");
    blocker.GetComponent<RectTransform>()->Stretch();
    blocker.AddComponent<Engine::Image>();
    Frames(1);
    const float before = view->Offset();
    rt.input.MovePointer(RectOf(5).Center());
    // Let through, this would move the list from 300 towards 0, so an unchanged offset shows that
    // the blocker took it.
    rt.input.AddScroll(3);
    Frames(1);
    EXPECT_FLOAT_EQ(view->Offset(), before);
}

}  // namespace
