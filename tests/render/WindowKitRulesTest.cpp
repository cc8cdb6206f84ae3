/*
 * Opens windows and panels of the UI kit in a scene made for them, fills them with long contents
 * and runs the shared screen check on each. SetUp loads that scene and keeps its canvas and
 * windows manager. Most tests then hand Check a function that builds one window and returns its
 * root; Check lets frames pass, checks the screen and removes that root before the next one is
 * opened. One test works without Check: it clicks through a long list by script and compares the
 * order of the presses.
 */
#include <functional>
#include <string>
#include <vector>

#include "General/FoodArticle.h"
#include "General/GameObjective.h"
#include "General/GameParamsContainer.h"
#include "General/Job.h"
#include "General/NPC.h"
#include "UI/ActionsListUI.h"
#include "UI/CancelableActionDetails.h"
#include "UI/ConfirmStyleWindow.h"
#include "UI/ContainerFill.h"
#include "UI/EventDetailsWindow.h"
#include "UI/GameObjectivesWindow.h"
#include "UI/InteractionPanel.h"
#include "UI/InventoryWindow.h"
#include "UI/JobDetailsWindow.h"
#include "UI/MultiButtonsWindWT.h"
#include "UI/NewEventWindow.h"
#include "UI/RestaurantStyleWindow.h"
#include "UI/RomanceObjectivesWindow.h"
#include "UI/SceneCanvas.h"
#include "UI/UIPictures.h"
#include "UI/UIWindowsManager.h"
#include "render/ScreenRulesFixture.h"

// Every window kind of the kit, filled with the longest contents the game gives it (fifty
// townspeople, twenty goals, thirty inventory slots, six interactions), at the sizes of the
// screens' test: the same size rules.

namespace RenderTest {
namespace {

using Engine::GameObject;
using Korvani::UI::ContainerFill;
using Korvani::UI::UIWindow;
using Korvani::UI::UIWindowsManager;

// Sets the caption of a list entry. An entry without a Button is left as it is, but a Button must
// have a label, since the result of GetLabel is used unchecked.
void Label(Engine::GameObject& object, const std::string& text) {
    if (auto* button = object.GetComponent<Engine::Button>())
        button->GetLabel()->text = text;
}

// The reference must already point to a label, as there is no null check: a window that leaves one
// of its fields unset cannot be filled through this.
void Text(const Engine::Ref<Engine::Label>& label, const std::string& text) {
    label->text = text;
}

class WindowKitRulesTest : public ScreenRulesTest {
  protected:
    void SetUp() override {
        ScreenRulesTest::SetUp();
        catalogue = &KorvaniTest::Publish();
        // The builder captures this and sets both pointers when the scene is built, so they are
        // null until the scene has been loaded. A test may use them only after SetUp.
        runtime.scenes.Register("Kit", [this](Engine::Scene& scene) {
            canvas = &Korvani::UI::SceneCanvas::Create(scene);
            windows = &Korvani::UI::SceneCanvas::CreateWindowsManager(scene);
        });
        runtime.scenes.LoadNow("Kit");
        context.StepFrame();
    }
    // Opens a window, checks the screen, closes it.
    void Check(const std::string& kind, const std::function<GameObject&()>& open) {
        // The function must return the object that stands for the whole window, because this root
        // is all that Check knows of it and all that it removes.
        GameObject& root = open();
        // Frames run between opening and checking, so the rules are applied to a window that has
        // been through updates, not to one that was filled a moment ago.
        context.StepFrames(2);
        CheckScreen(kind);
        // A modal window is closed through its own Close. A window that is not modal, or a root
        // without a UIWindow component, is destroyed directly.
        if (auto* window = root.GetComponent<UIWindow>(); window && window->IsModal())
            window->Close();
        else
            Engine::Destroy(&root);
        // One more frame runs after the removal, so that the next Check does not open its window
        // in the same frame.
        context.StepFrame();
    }
    // Returns at most n names, fewer when the catalogue is shorter: asked for 50 with 20
    // townspeople, it gives 20. Callers therefore count with names.size(), and those that use
    // front() or back() need at least one townsperson.
    std::vector<std::string> Names(std::size_t n) const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < n && i < catalogue->NPCs.size(); ++i)
            names.push_back(catalogue->NPCs[i]->name);
        return names;
    }

    // These three point to objects owned elsewhere, so nothing here deletes them.
    const Korvani::General::GameParamsContainer* catalogue = nullptr;
    GameObject* canvas = nullptr;
    UIWindowsManager* windows = nullptr;
};

TEST_P(WindowKitRulesTest, MessagesAndQuestions) {
    // Nothing presses these buttons, so their handlers may be empty: only the look of the windows
    // is checked.
    auto noop = [] {};
    Check("two buttons window", [&]() -> GameObject& {
        return windows->Create2ButtonsWindow(
            *canvas, "Move towards", "Ask to be boyfriend/girlfriend", noop, noop, true, true);
    });
    Check("confirm-style window", [&]() -> GameObject& {
        return windows->CreateConfirmStyleWindow(*canvas, "Are you sure you want to resign?", "Yes",
                                                 "No", noop, noop, true, true);
    });
    Check("ok-style window", [&]() -> GameObject& {
        // The longest message of this test, two sentences where the others have a few words, so
        // the window has to make room for several lines or a very wide one.
        return windows->CreateOkStyleWindow(
            *canvas,
            "If you go to the main menu without saving, you'll lose your progress. You can save "
            "by sleeping.",
            "Go to main menu", noop, true);
    });
    Check("one-button window", [&]() -> GameObject& {
        return windows->Create1ButtonWindWithText(*canvas, "Bookshelf", "Read a book", noop, true);
    });
    Check("information window",
          [&]() -> GameObject& { return windows->CreateInformationWindow(*canvas, "House Item"); });
    // Only the second window is returned, so Check does not itself close the list beneath it. A
    // check added after this one should not count on that list being gone.
    Check("two windows, the second over the first", [&]() -> GameObject& {
        windows->CreateMultiButtonsWindWT(*canvas, "Additional Menus");
        return windows->CreateOkStyleWindow(*canvas, "You don't have enough money", "Ok", noop,
                                            true);
    });
}

TEST_P(WindowKitRulesTest, ListWindowsAtTheirLongest) {
    Check("list of fifty townspeople", [&]() -> GameObject& {
        GameObject& root = windows->CreateMultiButtonsWindWT(*canvas, "Only friends can be guests");
        const auto names = Names(50);
        // The callback gets each entry with its index, an int, hence the casts. It captures names
        // by reference, so it is good only while this function runs.
        ContainerFill::Fill(*root.GetComponent<Korvani::UI::MultiButtonsWindWT>()->container,
                            static_cast<int>(names.size()), [&](GameObject& entry, int i) {
                                Label(entry, names[static_cast<std::size_t>(i)]);
                            });
        return root;
    });
    Check("jobs list", [&]() -> GameObject& {
        GameObject& root = windows->CreateMultiButtonsWindWT(*canvas, "Jobs");
        const auto& jobs = catalogue->jobs;
        ContainerFill::Fill(*root.GetComponent<Korvani::UI::MultiButtonsWindWT>()->container,
                            static_cast<int>(jobs.size()), [&](GameObject& entry, int i) {
                                const auto& job = *jobs[static_cast<std::size_t>(i)];
                                // For a job T at place P with a salary of 120 the entry reads "T
                                // at P ($120/day)": all of it goes on one button, which makes
                                // these captions long.
                                Label(entry, job.title + " at " + job.place + " ($" +
                                                 std::to_string(job.salary) + "/day)");
                            });
        return root;
    });
    Check("goals", [&]() -> GameObject& {
        GameObject& root = windows->CreateGameObjectivesWindow(*canvas);
        const auto& goals = catalogue->gameObjectives;
        ContainerFill::Fill(*root.GetComponent<Korvani::UI::GameObjectivesWindow>()->container,
                            static_cast<int>(goals.size()), [&](GameObject& row, int i) {
                                const auto& goal = *goals[static_cast<std::size_t>(i)];
                                // The cells of a row are found by position: the goal's text, the
                                // progress, then the amount. A change in the order of a row's
                                // children must be followed here. Progress and amount are fixed
                                // samples, the same in each row.
                                row.Child(0).GetComponent<Engine::Label>()->text = goal.getText();
                                row.Child(1).GetComponent<Engine::Label>()->text = "2/5";
                                row.Child(2).GetComponent<Engine::Label>()->text = "$300";
                            });
        return root;
    });
    Check("romance conditions", [&]() -> GameObject& {
        GameObject& root = windows->CreateRomanceObjectivesWindow(*canvas);
        // Three equal rows with a long condition, so the index is not needed. These rows are
        // filled by position too, but with two cells only: the condition and its progress.
        ContainerFill::Fill(*root.GetComponent<Korvani::UI::RomanceObjectivesWindow>()->container,
                            3, [&](GameObject& row, int) {
                                row.Child(0).GetComponent<Engine::Label>()->text =
                                    "Have at least 3 friends with 4 stars";
                                row.Child(1).GetComponent<Engine::Label>()->text = "1/3";
                            });
        return root;
    });
    Check("interaction panel", [&]() -> GameObject& {
        GameObject& root = windows->CreateInteractionPanel(*canvas);
        auto& panel = *root.GetComponent<Korvani::UI::InteractionPanel>();
        // Only the first name is needed for the title, and front() relies on the catalogue having
        // one.
        Text(panel.title, Names(1).front());
        // The last label is far longer than the others, so one panel shows how short and long
        // captions get along.
        const std::vector<std::string> labels{"Short talk", "Compliment",
                                              "Seduce",     "Kiss",
                                              "Insult",     "Ask to be boyfriend/girlfriend"};
        ContainerFill::Fill(
            *panel.buttonsContainer, static_cast<int>(labels.size()),
            [&](GameObject& entry, int i) { Label(entry, labels[static_cast<std::size_t>(i)]); });
        return root;
    });
}

TEST_P(WindowKitRulesTest, ShopsInventoryAndForms) {
    Check("restaurant", [&]() -> GameObject& {
        GameObject& root = windows->CreateRestaurantStyleWindow(*canvas, "Burger Empire");
        auto& shop = *root.GetComponent<Korvani::UI::RestaurantStyleWindow>();
        const auto meals = catalogue->GetArticlesOfBurgerEmpire();
        ContainerFill::Fill(
            *shop.container, static_cast<int>(meals.size()), [&](GameObject& entry, int i) {
                const auto& meal = *meals[static_cast<std::size_t>(i)];
                // An entry shows just the picture and the price. The meal's name appears outside
                // the list, in the text field filled further down.
                entry.Child(0).GetComponent<Engine::Image>()->picture = meal.thumbnail;
                entry.Child(1).GetComponent<Engine::Label>()->text =
                    "$" + std::to_string(meal.price);
            });
        // The first meal stands in the description as if it were selected. This needs at least one
        // meal, since front() on an empty list is undefined.
        Text(shop.textPres, meals.front()->name);
        Text(shop.itemPrice, "$" + std::to_string(meals.front()->price));
        return root;
    });
    Check("inventory", [&]() -> GameObject& {
        GameObject& root = windows->CreateInventoryWindow(*canvas);
        auto& inventory = *root.GetComponent<Korvani::UI::InventoryWindow>();
        // The callback does nothing: the slots stay as they were created, and only their number
        // puts the layout to the test.
        ContainerFill::Fill(*inventory.container, 30, [](GameObject&, int) {});
        Text(inventory.textPres, catalogue->foodArticles.front()->name);
        return root;
    });
    Check("event planner", [&]() -> GameObject& {
        GameObject& root = windows->CreateNewEventWindow(*canvas);
        // Joins the names with commas. The separator is left out while the string is still empty,
        // so A, B and C give "A, B, C" with nothing before the first or after the last.
        std::string guests;
        for (const std::string& name : Names(6))
            guests += (guests.empty() ? "" : ", ") + name;
        Text(root.GetComponent<Korvani::UI::NewEventWindow>()->guestsText, guests);
        Text(root.GetComponent<Korvani::UI::NewEventWindow>()->eventType, "Entertainment");
        return root;
    });
    Check("event details", [&]() -> GameObject& {
        GameObject& root = windows->CreateEventDetailsWindow(*canvas);
        auto& details = *root.GetComponent<Korvani::UI::EventDetailsWindow>();
        Text(details.description, "Home party on Saturday at 20:30");
        // The same joining as in the planner, for a field that has to hold six names.
        std::string guests;
        for (const std::string& name : Names(6))
            guests += (guests.empty() ? "" : ", ") + name;
        Text(details.invitedPeople, guests);
        Text(details.endDate, "Estimated end time : 02:00");
        return root;
    });
    Check("job details", [&]() -> GameObject& {
        GameObject& root = windows->CreateJobDetailsWindow(*canvas);
        auto& details = *root.GetComponent<Korvani::UI::JobDetailsWindow>();
        const auto& job = *catalogue->jobs.back();
        Text(details.jobTitle, job.title);
        Text(details.jobPlace, job.place);
        Text(details.jobHours, "From 9h to 17h");
        Text(details.jobSalary, "$" + std::to_string(job.salary));
        Text(details.jobCondition1, "Have at least 3 friends with 4 stars");
        Text(details.jobCondition1Progress, "1/3");
        // Only the first condition's checkmark is switched off, in keeping with its 1/3; the
        // second one stays as the window was created.
        details.jobCondition1Checkmark->gameObject().SetActive(false);
        Text(details.jobCondition2, "Read 10 books");
        Text(details.jobCondition2Progress, "4/10");
        return root;
    });
}

// The driver's `click` reaches a button scrolled out of its list: it scrolls the list first, as a
// player would, and the press clicks that button only.
TEST_P(WindowKitRulesTest, TheDriverScrollsToTheButtonItClicks) {
    GameObject& root = windows->CreateMultiButtonsWindWT(*canvas, "Only friends can be guests");
    const auto names = Names(50);
    // Collects the names in the order of the presses. All handlers write to this one list, so it
    // has to outlive the clicks.
    std::vector<std::string> pressed;
    ContainerFill::Fill(*root.GetComponent<Korvani::UI::MultiButtonsWindWT>()->container,
                        static_cast<int>(names.size()), [&](GameObject& entry, int i) {
                            const std::string& name = names[static_cast<std::size_t>(i)];
                            Label(entry, name);
                            // The name is captured by value, because the handler runs long after
                            // this call has ended; pressed is captured by reference so that the
                            // test sees the result.
                            entry.GetComponent<Engine::Button>()->AddClickHandler(
                                [&pressed, name] { pressed.push_back(name); });
                        });
    // The last entry is clicked before the first, so the list has to travel to its end and back
    // again. The two frames before that let the new entries settle.
    Run("frames 2\nclick \"" + names.back() + "\"\nclick \"" + names.front() + "\"");
    // The whole list is compared, so a press on a neighbour, a double press or a missing one fails
    // as well.
    EXPECT_EQ(pressed, (std::vector<std::string>{names.back(), names.front()}));
}

TEST_P(WindowKitRulesTest, HeadsUpPanels) {
    // All these panels share the screen in one check, to show that they leave room for each other.
    // Just the last one is returned and so removed by Check; the others stay until the test ends.
    Check("needs, action list and panels", [&]() -> GameObject& {
        windows->CreateDateText(*canvas).GetComponent<Engine::Label>()->text = "Saturday 23:30";
        windows->CreateMoneyText(*canvas).GetComponent<Engine::Label>()->text = "$12480";
        windows->CreateFundamentalLevelsUI(*canvas);
        windows->CreateAdditionalMenusButton(*canvas);
        windows->CreateJobCountdownText(*canvas).GetComponent<Engine::Label>()->text =
            "Your job starts in 45 minutes";
        // The list comes before its entries, since the next three calls each need it to put a
        // different kind of entry in.
        Korvani::UI::ActionsListUI& list = windows->CreateActionsListUI(*canvas);
        windows->CreateActionDetailsWithPB(list, Korvani::UI::UIPictures::kActionTv);
        windows->CreateCancelableActionDetails(list, Korvani::UI::UIPictures::kActionBath, [] {});
        windows->CreateActionIcon(list, Korvani::UI::UIPictures::kActionRead);
        windows->CreateActionNameUI(*canvas, "Watching TV");
        windows->CreateEventPanel(*canvas);
        return windows->CreateActionPanelWithoutPB(*canvas, "Using the fridge", [] {});
    });
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowKitRulesTest,
                         ::testing::Values(Size{720, 1280}, Size{1280, 720}, Size{1920, 1080},
                                           Size{2560, 1440}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             // GoogleTest appends this to the test's name, so it must differ for
                             // each size and hold only letters, digits and underscores.
                             return Name(info.param);
                         });

}  // namespace
}  // namespace RenderTest
