/*
 * Checks the windows and panels that the windows manager builds, by using them inside a running
 * Runtime. The fixture loads a scene with a canvas and a manager; a test creates windows under
 * that canvas, lets the driver tap at screen points while frames run, and then looks at callback
 * counters, open windows and the canvas's child count. A modal window adds two children to the
 * canvas, its blocker and itself, so the child count shows whether closing left something behind.
 * Tests that loop over cases close their windows before the next round, because all rounds share
 * one canvas. Engine::ObjectRef is used where a test must ask whether an object still exists after
 * a press.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <type_traits>

#include "UI/ActionDetailsWithPB.h"
#include "UI/ActionIcon.h"
#include "UI/ActionPanelWithoutPB.h"
#include "UI/ActionsListUI.h"
#include "UI/CancelableActionDetails.h"
#include "UI/ConfirmStyleWindow.h"
#include "UI/ContainerFill.h"
#include "UI/FundamentalLevelsUI.h"
#include "UI/InteractionPanel.h"
#include "UI/MultiButtonsWindWT.h"
#include "UI/OkStyleWindow.h"
#include "UI/SceneCanvas.h"
#include "UI/TwoButtonsWindow.h"
#include "UI/UIPictures.h"
#include "UI/UIWindowsManager.h"
#include "game/ui/UITestDriver.h"

namespace {

using Engine::GameObject;
using Korvani::UI::UIWindow;
using Korvani::UI::UIWindowsManager;

// Windows left open at the end of a test do not reach the next one, since every test has its own
// Runtime. The canvas and manager pointers belong to the loaded scene and are set by its builder,
// so they can be used only after SetUp.
class WindowKitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rt.scenes.Register("Test", [this](Engine::Scene& scene) {
            canvas = &Korvani::UI::SceneCanvas::Create(scene);
            windows = &Korvani::UI::SceneCanvas::CreateWindowsManager(scene);
        });
        rt.scenes.LoadNow("Test");
        driver.Frames();
    }

    // Asks for the base type, so it serves every window kind; the root must carry a window, as the
    // result is dereferenced unchecked.
    static UIWindow& WindowOf(GameObject& root) { return *root.GetComponent<UIWindow>(); }
    // The last argument is the window's close-on-action flag: with true, pressing Ok runs the
    // action and closes the window, with false the window stays open.
    GameObject& Ok(const std::string& text, std::function<void()> action, bool close = true) {
        return windows->CreateOkStyleWindow(*canvas, text, "Ok", std::move(action), close);
    }

    Engine::Runtime rt;
    // Holds a reference to rt, so it has to be declared after it.
    KorvaniTest::UITestDriver driver{rt};
    GameObject* canvas = nullptr;
    UIWindowsManager* windows = nullptr;
};

// Every modal kind: blocker then window as the parent's last children, the blocker in the
// window's screenUI, and the close button closing both.
TEST_F(WindowKitTest, EveryModalKindIsBuiltOnItsBlockerAndClosesWithIt) {
    using Make = std::function<GameObject&(UIWindowsManager&, GameObject&)>;
    // The entries below capture this by reference, so it must live as long as the list does.
    auto noop = [] {};
    const std::vector<std::pair<const char*, Make>> kinds{
        {"two buttons",
         [&](auto& f, auto& p) -> GameObject& {
             return f.Create2ButtonsWindow(p, "A", "B", noop, noop, true, true);
         }},
        {"confirm",
         [&](auto& f, auto& p) -> GameObject& {
             return f.CreateConfirmStyleWindow(p, "Q", "A", "B", noop, noop, true, true);
         }},
        {"ok",
         [&](auto& f, auto& p) -> GameObject& {
             return f.CreateOkStyleWindow(p, "T", "Ok", noop, true);
         }},
        {"one button",
         [&](auto& f, auto& p) -> GameObject& {
             return f.Create1ButtonWindWithText(p, "T", "Go", noop, true);
         }},
        {"information",
         [](auto& f, auto& p) -> GameObject& {
             return f.CreateInformationWindow(p, "House Item");
         }},
        {"multi buttons",
         [](auto& f, auto& p) -> GameObject& { return f.CreateMultiButtonsWindWT(p, "List"); }},
        {"restaurant",
         [](auto& f, auto& p) -> GameObject& { return f.CreateRestaurantStyleWindow(p, "Shop"); }},
        {"inventory", [](auto& f, auto& p) -> GameObject& { return f.CreateInventoryWindow(p); }},
        {"new event", [](auto& f, auto& p) -> GameObject& { return f.CreateNewEventWindow(p); }},
        {"event details",
         [](auto& f, auto& p) -> GameObject& { return f.CreateEventDetailsWindow(p); }},
        {"job details",
         [](auto& f, auto& p) -> GameObject& { return f.CreateJobDetailsWindow(p); }},
        {"goals", [](auto& f, auto& p) -> GameObject& { return f.CreateGameObjectivesWindow(p); }},
        {"romance",
         [](auto& f, auto& p) -> GameObject& { return f.CreateRomanceObjectivesWindow(p); }},
        {"interaction",
         [](auto& f, auto& p) -> GameObject& { return f.CreateInteractionPanel(p); }},
    };
    for (const auto& [name, make] : kinds) {
        SCOPED_TRACE(name);
        // Taken anew for each kind. As every kind is closed again at the end of its round, this
        // stays at the same value, and a kind that left a child behind is caught in its own round.
        const std::size_t before = canvas->ChildCount();
        GameObject& root = make(*windows, *canvas);
        // The blocker and the window make two. With no children before, the blocker is child 0 and
        // the window child 1; the order matters because the later child lies on top and must not
        // be covered by its own blocker.
        ASSERT_EQ(canvas->ChildCount(), before + 2);
        UIWindow& window = WindowOf(root);
        EXPECT_TRUE(window.IsModal());
        EXPECT_EQ(&canvas->Child(before + 1), &root);
        EXPECT_EQ(&canvas->Child(before), window.ScreenUI());
        // An ASSERT, not an EXPECT, because the next line dereferences the pointer.
        ASSERT_NE(window.CloseButton(), nullptr);
        // The click runs a frame before it taps, so the new window has been laid out when its
        // button's centre is read.
        driver.Click(*window.CloseButton());
        EXPECT_EQ(canvas->ChildCount(), before);
    }
}

TEST_F(WindowKitTest, ClosingTheSecondOfTwoWindowsLeavesTheFirstAndItsBlocker) {
    int firstPresses = 0;
    // The close flag is false so that the first window outlives its own button press and can still
    // be examined at the end.
    GameObject& first = Ok(
        "first", [&] { ++firstPresses; }, false);
    GameObject& second = windows->CreateInformationWindow(*canvas, "second");
    UIWindow& w1 = WindowOf(first);
    // The references are taken while both objects exist; they turn false if closing the second
    // window destroys the first one or its blocker.
    Engine::ObjectRef firstRef = first.GetRef(), blocker1 = w1.ScreenUI()->GetRef();

    // The second window and its blocker cover the first one's button.
    driver.Click(*first.GetComponent<Korvani::UI::OkStyleWindow>()->button);
    // The tap is made at the button's centre, but the second window or its blocker lies over that
    // point and takes it.
    EXPECT_EQ(firstPresses, 0);

    driver.Click(*WindowOf(second).CloseButton());
    EXPECT_TRUE(firstRef && blocker1);
    EXPECT_EQ(driver.Windows().size(), 1u);
    driver.Click(*first.GetComponent<Korvani::UI::OkStyleWindow>()->button);
    // The same tap now gets through, which shows that the second blocker went with its window.
    EXPECT_EQ(firstPresses, 1);
}

// A window opened over another one stands lower: the title of the one below stays in sight.
TEST_F(WindowKitTest, AWindowOverAnotherLeavesItsTitleInSight) {
    // One landscape and one portrait screen, since the room above the upper window differs between
    // them.
    for (const Engine::Screen screen : {Engine::Screen{1920, 1080}, Engine::Screen{720, 1280}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        // The size is changed on the running Runtime; the frame that follows lays the canvas out
        // for it before any window opens.
        rt.screen = screen;
        driver.Frames();
        GameObject& hub = windows->CreateMultiButtonsWindWT(*canvas, "Additional Menus");
        // The hub gets a frame of its own, so it is already laid out when the message opens over
        // it.
        driver.Frames();
        GameObject& message = Ok("You don't have enough money", [] {});
        driver.Frames();
        const auto& title = hub.GetComponent<Korvani::UI::MultiButtonsWindWT>()->text;
        const Engine::Rect titleRect =
            title->gameObject().GetComponent<Engine::RectTransform>()->rect;
        // y grows downwards: the message's top edge must be at or below the title's bottom edge,
        // or it would cover the title.
        EXPECT_GE(message.GetComponent<Engine::RectTransform>()->rect.y, titleRect.Bottom());
        WindowOf(message).Close();
        WindowOf(hub).Close();
        // Lets the closed windows go before the next screen size is tried.
        driver.Frames();
    }
}

// Action buttons: the callback on every press; the window goes only with the close flag.
TEST_F(WindowKitTest, ActionButtonsRunTheirCallbackThenCloseWhenAsked) {
    struct Case {
        const char* name;
        int button;  // 1 or 2 (confirm window), 0 (ok window)
        bool closeOnAction;
        int presses;
        int expectedCalls;
        bool expectedOpen;
    };
    // The staying rows press more than once, to show that the button keeps working: "second,
    // staying" presses four times, expects four calls and a window that is still open. The closing
    // rows need one press, after which the window must be gone.
    const Case cases[] = {
        {"ok, closing", 0, true, 1, 1, false},     {"ok, staying", 0, false, 3, 3, true},
        {"first, closing", 1, true, 1, 1, false},  {"first, staying", 1, false, 2, 2, true},
        {"second, closing", 2, true, 1, 1, false}, {"second, staying", 2, false, 4, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0, otherCalls = 0;
        Engine::Button* press = nullptr;
        GameObject* root = nullptr;
        if (c.button == 0) {
            root = &Ok(
                "text", [&] { ++calls; }, c.closeOnAction);
            // A raw pointer into the window, valid only while the window exists; the press loop
            // below therefore looks at ref first.
            press = root->GetComponent<Korvani::UI::OkStyleWindow>()->button.Get();
        } else {
            // The tested button gets this callback and its neighbour the other one, so mixed-up
            // buttons show as a nonzero otherCalls. The explicit std::function below gives both
            // branches of each conditional one common type, which two different lambdas do not
            // have.
            auto mine = [&] { ++calls; };
            auto other = [&] { ++otherCalls; };
            root = &windows->CreateConfirmStyleWindow(
                *canvas, "text", "A", "B", c.button == 1 ? std::function<void()>(mine) : other,
                c.button == 2 ? std::function<void()>(mine) : other, c.closeOnAction,
                c.closeOnAction);
            auto* w = root->GetComponent<Korvani::UI::ConfirmStyleWindow>();
            press = (c.button == 1 ? w->button1 : w->button2).Get();
        }
        Engine::ObjectRef ref = root->GetRef();
        // Stops as soon as the window is gone, since press would then point at a destroyed button.
        for (int i = 0; i < c.presses && ref; ++i)
            driver.Click(*press);
        EXPECT_EQ(calls, c.expectedCalls);
        EXPECT_EQ(otherCalls, 0);
        EXPECT_EQ(static_cast<bool>(ref), c.expectedOpen);
        // A window that stayed open is closed by hand: its callbacks refer to counters that end
        // with this round, and it would cover the next round's window.
        if (ref)
            WindowOf(*ref).Close();
        driver.Frames();
    }
}

TEST_F(WindowKitTest, CloseButtonRunsNoCallback) {
    int calls = 0;
    // Both answers count into the same variable, so a single zero shows that neither of them ran.
    GameObject& root = windows->CreateConfirmStyleWindow(
        *canvas, "Are you sure you want to resign?", "Yes", "No", [&] { ++calls; },
        [&] { ++calls; }, true, true);
    driver.Click(*WindowOf(root).CloseButton());
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(driver.Windows().empty());
    // The list of open windows does not include blockers; the child count shows that the blocker
    // has gone too.
    EXPECT_EQ(canvas->ChildCount(), 0u);
}

TEST_F(WindowKitTest, AWindowOpenedByACallbackSurvivesTheWindowThatCloses) {
    // The callback opens a window while the first one is still handling its press, and the first
    // closes because its flag defaults to true. Closing must remove that window and its own
    // blocker, not whatever happens to be the canvas's last children.
    GameObject& root = Ok("first", [&] { Ok("opened by the callback", [] {}); });
    driver.Click(*root.GetComponent<Korvani::UI::OkStyleWindow>()->button);
    // An ASSERT because the texts of the topmost window mean nothing if the wrong number of
    // windows is open.
    ASSERT_EQ(driver.Windows().size(), 1u);
    EXPECT_EQ(driver.TopTexts(), std::vector<std::string>{"opened by the callback"});
    EXPECT_EQ(canvas->ChildCount(), 2u);  // its blocker and itself
}

TEST_F(WindowKitTest, ProgressElementGoesFirstOtherElementsLast) {
    using namespace Korvani::UI;
    ActionsListUI& list = windows->CreateActionsListUI(*canvas);
    ActionIcon& a = windows->CreateActionIcon(list, UIPictures::kActionTv);
    CancelableActionDetails& b =
        windows->CreateCancelableActionDetails(list, UIPictures::kActionSit, [] {});
    // Created third but expected in front: the creation order a, b, c, d becomes c, a, b, d in the
    // container. Two elements before it and one after it show that the others keep their own
    // order.
    ActionDetailsWithPB& c = windows->CreateActionDetailsWithPB(list, UIPictures::kActionSocial);
    ActionIcon& d = windows->CreateActionIcon(list, UIPictures::kActionBath);
    const GameObject& container = *list.container;
    // Checked with ASSERT because the lines below index children 0 to 3.
    ASSERT_EQ(container.ChildCount(), 4u);
    EXPECT_EQ(&container.Child(0), &c.gameObject());
    EXPECT_EQ(&container.Child(1), &a.gameObject());
    EXPECT_EQ(&container.Child(2), &b.gameObject());
    EXPECT_EQ(&container.Child(3), &d.gameObject());
    EXPECT_EQ(a.actionImg->picture, UIPictures::kActionTv);
    EXPECT_EQ(c.actionImg->picture, UIPictures::kActionSocial);
}

// The cancel and close buttons of the action elements run their callback; the element stays.
TEST_F(WindowKitTest, ActionElementButtonsRunTheirCallbackAndStay) {
    using namespace Korvani::UI;
    int cancels = 0, closes = 0;
    ActionsListUI& list = windows->CreateActionsListUI(*canvas);
    CancelableActionDetails& details =
        windows->CreateCancelableActionDetails(list, UIPictures::kActionSit, [&] { ++cancels; });
    GameObject& panel =
        windows->CreateActionPanelWithoutPB(*canvas, "Using fridge", [&] { ++closes; });
    // Taken before the presses, so that they can tell afterwards whether either element was
    // destroyed by its own button.
    Engine::ObjectRef detailsRef = details.gameObject().GetRef(), panelRef = panel.GetRef();
    driver.Click(*details.cancelButton);
    driver.Click(*panel.GetComponent<ActionPanelWithoutPB>()->closeButton);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(detailsRef && panelRef);
}

TEST_F(WindowKitTest, NeedsToggleTwiceRestoresThePanel) {
    auto& needs = *windows->CreateFundamentalLevelsUI(*canvas)
                       .GetComponent<Korvani::UI::FundamentalLevelsUI>();
    // The panel starts out shown; without that, the two toggles below would prove the opposite of
    // what they say.
    ASSERT_TRUE(needs.FLPanel->ActiveSelf());
    driver.Click(*needs.showHideButton);
    // Only the inner panel is switched off. The button stays active, or the second click could not
    // bring the panel back.
    EXPECT_FALSE(needs.FLPanel->ActiveSelf());
    driver.Click(*needs.showHideButton);
    EXPECT_TRUE(needs.FLPanel->ActiveSelf());
}

// The list convention: relabel the first entry, clone it for the others; a clone never carries
// the handlers added to the entry it was cloned from.
TEST_F(WindowKitTest, ListEntriesAreClonesWithoutTheirOriginalsHandlers) {
    auto& list = *windows->CreateMultiButtonsWindWT(*canvas, "Additional Menus")
                      .GetComponent<Korvani::UI::MultiButtonsWindWT>();
    GameObject& container = *list.container;
    // A new list holds one entry, which serves both as the first row and as the pattern for the
    // others.
    ASSERT_EQ(container.ChildCount(), 1u);
    std::vector<std::string> pressed;
    const std::vector<std::string> labels{"Events", "Jobs", "Goals"};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // From the second round on, child 0 already has the label "Events" and a click handler, so
        // each clone is made from an entry in use. That is the case this test is after.
        GameObject& entry =
            i == 0 ? container.Child(0) : Engine::Instantiate(container.Child(0), &container);
        auto* button = entry.GetComponent<Engine::Button>();
        // For a clone this is the key check: the source entry has one handler by now, the copy
        // must have none.
        EXPECT_EQ(button->HandlerCount(), 0u);
        button->GetLabel()->text = labels[i];
        // The label is copied into the handler, while pressed is shared by reference and so
        // records the order of the presses.
        button->AddClickHandler([&pressed, label = labels[i]] { pressed.push_back(label); });
    }
    driver.Click(*container.Child(1).GetComponent<Engine::Button>());
    driver.Click(*container.Child(2).GetComponent<Engine::Button>());
    // Had the clones inherited the first entry's handler, "Events" would appear in this list as
    // well.
    EXPECT_EQ(pressed, (std::vector<std::string>{"Jobs", "Goals"}));
}

TEST_F(WindowKitTest, AnEmptyListKeepsItsTitleAndCloseButton) {
    GameObject& root = windows->CreateMultiButtonsWindWT(*canvas, "Only friends can be guests");
    auto& list = *root.GetComponent<Korvani::UI::MultiButtonsWindWT>();
    Engine::Destroy(&list.container->Child(0));
    // The child count is read only after a frame has followed the Destroy call.
    driver.Frames();
    EXPECT_EQ(list.container->ChildCount(), 0u);
    EXPECT_EQ(driver.TopTexts(), std::vector<std::string>{"Only friends can be guests"});
    // An ASSERT because the next line reads element 0.
    ASSERT_EQ(list.VisibleButtons().size(), 1u);
    EXPECT_EQ(list.VisibleButtons()[0], list.CloseButton());
}

// A long list keeps entries a finger can press: the window stays on the screen and what does not
// fit in it scrolls; the wheel brings the last entry into view, and a press there clicks it.
TEST_F(WindowKitTest, FiftyEntriesScrollInAWindowThatStaysOnTheScreen) {
    for (const Engine::Screen screen : {Engine::Screen{1920, 1080}, Engine::Screen{720, 1280}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        // Set before the window is created, so the window is laid out for this size from the
        // start.
        rt.screen = screen;
        GameObject& root = windows->CreateMultiButtonsWindWT(*canvas, "Only friends can be guests");
        auto& list = *root.GetComponent<Korvani::UI::MultiButtonsWindWT>();
        int pressed = -1;
        // The handler copies the index i, so every entry reports its own number, from 0 to 49. It
        // holds pressed by reference, which is why the window is closed before the round ends.
        Korvani::UI::ContainerFill::Fill(*list.container, 50, [&](GameObject& entry, int i) {
            entry.GetComponent<Engine::Button>()->AddClickHandler([&pressed, i] { pressed = i; });
        });
        driver.Frames(2);
        const Engine::Rect window = root.GetComponent<Engine::RectTransform>()->rect;
        const Engine::Rect shown{0, 0, static_cast<float>(screen.width),
                                 static_cast<float>(screen.height)};
        // Two opposite corners are enough: if the top left and bottom right lie on the screen, the
        // whole upright rectangle does.
        EXPECT_TRUE(shown.Contains({window.x, window.y}) &&
                    shown.Contains({window.Right(), window.Bottom()}));
        const Engine::GameObject& last = list.container->Child(49);
        // The container's parent is the part of the window through which the entries are seen; the
        // container itself is as long as its contents.
        const Engine::Rect view =
            list.container->Parent()->GetComponent<Engine::RectTransform>()->rect;
        // Guards against making fifty entries fit by squeezing them; what does not fit has to
        // scroll instead.
        EXPECT_GE(last.GetComponent<Engine::RectTransform>()->rect.h, 44.0f);
        // Makes sure there is something to scroll. If the last entry were in view already, the
        // loop below would do nothing and prove nothing.
        EXPECT_FALSE(view.Contains(driver.CentreOf(last))) << "the last entry starts hidden";

        // Ends when the entry's centre comes into view, or after 60 steps, so a list that does not
        // scroll fails the test instead of hanging it. The centre is read again in every step
        // because scrolling moves the entry.
        for (int i = 0; i < 60 && !view.Contains(driver.CentreOf(last)); ++i) {
            // The pointer is kept over the window so that the wheel is turned above the list.
            rt.input.MovePointer(window.Center());
            rt.input.AddScroll(-1);
            driver.Frames();
        }
        // The entry's position is read after the last scroll. A tap at the right spot but on
        // another row would leave a number other than 49.
        driver.Tap(driver.CentreOf(last));
        EXPECT_EQ(pressed, 49);
        list.Close();
        driver.Frames();
    }
}

// Every reference a kind's template sets points, in a clone, at the clone's own widgets.
template <class W>
void ExpectOwnWidgets(const W& clone) {
    const GameObject& root = clone.gameObject();
    // Climbs from an object through its parents and looks for the clone's root. A widget of the
    // original window climbs past the original's root to the canvas and never meets the clone's,
    // so it gives false, as does a null object.
    auto inside = [&root](const GameObject* o) {
        for (; o != nullptr; o = o->Parent()) {
            if (o == &root)
                return true;
        }
        return false;
    };
    // Sorts the fields by type at compile time: object references and component references must
    // point inside the clone, and any other field, such as plain data, is passed over. The null
    // test comes first so that an unset component reference fails the check without being
    // dereferenced.
    auto check = [&](const auto& field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, Engine::ObjectRef>) {
            EXPECT_TRUE(inside(field.Get()));
        } else if constexpr (requires { field.Get()->gameObject(); }) {
            EXPECT_TRUE(field.Get() != nullptr && inside(&field.Get()->gameObject()));
        }
    };
    // TemplateFields gives a tuple of pointers to members; the fold applies the check to each of
    // them on this clone. A field that a window type does not list there is not checked here.
    std::apply([&](auto... f) { (check(clone.*f), ...); }, W::TemplateFields());
    // Some types have no close button, so it is checked only when present.
    if (clone.CloseButton() != nullptr) {
        EXPECT_TRUE(inside(&clone.CloseButton()->gameObject()));
    }
}

// A clone of a live window keeps its template's widgets, never what its create call set: no
// callbacks, default close flags, no blocker.
TEST_F(WindowKitTest, ACloneTakesTheWidgetsAndNothingSetAtRunTime) {
    using namespace Korvani::UI;
    // The copy is made while the original is still open, so a reference wrongly carried over would
    // point at a live object and go unnoticed by a null check alone.
    auto cloneOf = [&](GameObject& root) -> GameObject& {
        return Engine::Instantiate(root, canvas);
    };
    {
        SCOPED_TRACE("ok");
        // Created with the close flag false on purpose: the true found in the copy can then only
        // be the default, not the original's value.
        GameObject& copy = cloneOf(Ok(
            "text", [] {}, false));
        const auto& w = *copy.GetComponent<OkStyleWindow>();
        ExpectOwnWidgets(w);
        EXPECT_FALSE(w.actionButton);
        EXPECT_TRUE(w.closeOnAction);
        // The blocker belongs to the original window; a copy that kept the reference would be tied
        // to a blocker that is not its own.
        EXPECT_EQ(w.ScreenUI(), nullptr);
        EXPECT_EQ(w.button->HandlerCount(), 0u);
    }
    {
        SCOPED_TRACE("confirm");
        GameObject& copy = cloneOf(windows->CreateConfirmStyleWindow(
            *canvas, "q", "A", "B", [] {}, [] {}, false, false));
        const auto& w = *copy.GetComponent<ConfirmStyleWindow>();
        ExpectOwnWidgets(w);
        // False only if both callbacks are empty, so one leftover is enough to fail.
        EXPECT_FALSE(w.actionButton1 || w.actionButton2);
        EXPECT_TRUE(w.closeOnAction1 && w.closeOnAction2);
        EXPECT_EQ(w.ScreenUI(), nullptr);
    }
    {
        SCOPED_TRACE("interaction panel");
        GameObject& copy = cloneOf(windows->CreateInteractionPanel(*canvas));
        const auto& w = *copy.GetComponent<InteractionPanel>();
        ExpectOwnWidgets(w);
        EXPECT_EQ(w.positiveStars.size(), 6u);  // plain template data is copied
        EXPECT_EQ(w.negativeStars.size(), 5u);
    }
    {
        SCOPED_TRACE("needs panel");
        // Only the widget references are checked for this panel.
        ExpectOwnWidgets(*cloneOf(windows->CreateFundamentalLevelsUI(*canvas))
                              .GetComponent<FundamentalLevelsUI>());
    }
}

TEST_F(WindowKitTest, OpenWindowsListsTopmostFirstWithTextsAndButtons) {
    Ok("first", [] {});
    windows->CreateConfirmStyleWindow(
        *canvas, "question", "Read", "Accept", [] {}, [] {}, false, true);
    // The list runs from the top down, so element 0 is the question although it was opened last.
    auto open = driver.Windows();
    ASSERT_EQ(open.size(), 2u);
    EXPECT_EQ(driver.TopTexts(), std::vector<std::string>{"question"});
    std::vector<std::string> labels;
    for (Engine::Button* b : open[0]->VisibleButtons())
        labels.push_back(KorvaniTest::UITestDriver::LabelOf(*b));
    EXPECT_EQ(labels, (std::vector<std::string>{"Read", "Accept", ""}));
}

}  // namespace
