#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "General/NPC.h"
#include "engine/GameObject.h"

namespace Korvani::UI {
class InventoryWindow;
class MultiButtonsWindWT;
class UIWindowsManager;
}  // namespace Korvani::UI

namespace Korvani::General {

class KVEvent;
struct Job;

// The menu hub of the house and the town: the "Menu" button opens "Additional Menus", whose
// entries lead to the planned events and the event planner, the jobs (applying, resigning), the
// goals, the inventory (eating, dropping), house building (in the player's own house) and the
// way back to the main menu. Every window opened from the hub stacks over it; closing one
// returns to it. The hub keeps nothing between openings: each list is built from the game as it
// is when it opens.
//
// The town scene calls Initialize() when it starts; its hub has five entries.
class AdditionalMenusMgr : public Engine::ComponentOf<AdditionalMenusMgr> {
  public:
    // The hub's entries; their positions are fixed (Events 0, Jobs 1, ...).
    enum class HubEntry { Events, Jobs, Goals, Inventory, HouseBuilding, MainMenu };
    enum class Application { AlreadyEmployed, Accepted, Rejected };

    static constexpr const char* kHubTitle = "Additional Menus";
    static constexpr const char* kMainMenuWarning =
        "If you go to the main menu without saving, you'll lose your progress. You can save by "
        "sleeping.";
    static constexpr const char* kAlreadyEmployedText =
        "You already have a job. Please resign before you can get a new one";
    static constexpr const char* kAcceptedText =
        "Congratulation! Your application has been accepted";
    static constexpr const char* kRejectedText =
        "Your application has been rejected because you do not meet all the requirements";
    static constexpr const char* kResignQuestion = "Are you sure you want to resign?";
    static constexpr int kInventorySlots = 30;

    // --- set by the scene -------------------------------------------------------------------
    Engine::Ref<UI::UIWindowsManager> UIWindowsMan;
    Engine::ObjectRef canvasGO;
    std::string transparentSprite;  // picture of an empty slot and of an empty presentation

    // --- run-time state ---------------------------------------------------------------------
    Engine::ObjectRef additionalMenusButton;
    Engine::Ref<UI::InventoryWindow> inventoryWindow;  // the one last opened

    // Creates the hub button on the canvas; its press opens the hub.
    void Initialize();
    void OpenHub();
    // Presses the open hub's entry, as the player would (opens it afresh when the hub is gone).
    void TriggerHubEntry(HubEntry entry);
    // Refills the open inventory window from the inventory and clears its presentation.
    void UpdateInventoryWindow();

    // Closes a window as a press of its close button does (nothing when it is gone).
    static void PressCloseButton(Engine::GameObject* windowRoot);
    // Labels and colours an entry of the hub's and the planner's lists and gives it its press.
    static void SetEntry(Engine::GameObject& entry, const std::string& label, Engine::Color colour,
                         std::function<void()> press);

    // --- the rules --------------------------------------------------------------------------
    // The hub's entries in a scene: "House Building" only in the player's own house.
    static std::vector<HubEntry> HubEntries(const std::string& sceneName, std::int32_t idHouse);
    static std::string HubLabel(HubEntry entry);
    // The guests' names joined by ", ".
    static std::string GetGuestsText(const std::vector<std::shared_ptr<const NPC>>& guests);
    // "Estimated end time : " and the clock time half an hour after the event's end.
    static std::string EstimatedEndText(const KVEvent& evt);
    // "Cashier at Burger Empire ($90/day)"
    static std::string JobLabel(const Job& job);
    // "From 9h to 17h"
    static std::string JobHoursText(const Job& job);
    static Application ApplicationOutcome(const Job& job);
    // Food after eating an article of that efficacity: it rises, up to 100.
    static float FoodAfterEating(float food, std::int32_t efficacity);

  private:
    // The hub's entries in this scene.
    std::vector<HubEntry> EntriesHere() const;
    void PressHubEntry(HubEntry entry);
    void ShowEventsList();
    void ShowEventDetails(const std::shared_ptr<KVEvent>& evt);
    void OpenEventPlanner();
    void ShowJobsList();
    void ShowJobDetails(const std::shared_ptr<const Job>& job, const Engine::ObjectRef& jobsList);
    void FillConditions(const Job& job, Engine::GameObject& detailsWindow);
    void ApplyForJob(const std::shared_ptr<const Job>& job, const Engine::ObjectRef& details,
                     const Engine::ObjectRef& jobsList);
    void AskToResign(const Engine::ObjectRef& details, const Engine::ObjectRef& jobsList);
    void ReopenJobsList(const Engine::ObjectRef& details, const Engine::ObjectRef& jobsList);
    void ShowGoals();
    void ShowInventory();
    void ClearPresentation();
    void PresentArticle(std::size_t s);
    void EatArticle(std::size_t s);
    void DropArticle(std::size_t s);
    void ShowMainMenuWarning();
    void OpenHouseBuilding();
    void ShowOk(const std::string& text);
    UI::MultiButtonsWindWT& CreateList(const std::string& title);
    Engine::GameObject& Canvas() const;

    Engine::Ref<UI::MultiButtonsWindWT> hubWindow_;
};

}  // namespace Korvani::General
