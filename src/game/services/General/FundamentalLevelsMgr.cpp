/*
 * Drains the player's needs once a second and shows them on the bars. Initialize creates the bars
 * and starts the UpdateLevels routine, which lowers the shared values in GameData through Drain.
 * The first drain that empties a need stops further draining and calls deathAction.
 */
#include "General/FundamentalLevelsMgr.h"

#include "General/AdditionalAspectsMgr.h"
#include "General/GameData.h"
#include "General/GameSettings.h"
#include "UI/FundamentalLevelsUI.h"
#include "UI/UIWindowsManager.h"

namespace Korvani::General {

void FundamentalLevelsMgr::Initialize(std::function<void()> deathAction_,
                                      Engine::GameObject& canvasGO) {
    FLUI = Engine::RefTo(
        UIWindowsMan->CreateFundamentalLevelsUI(canvasGO).GetComponent<UI::FundamentalLevelsUI>());
    // The player's setting: the bars open, or only their button.
    if (Engine::GameObject* panel = FLUI ? FLUI->FLPanel.Get() : nullptr)
        panel->SetActive(GameSettings::Current().needsPanelOpen);
    UpdateUI();
    // Stored before the routine starts, so the action is in place for any drain that needs it.
    deathAction = std::move(deathAction_);
    StartRoutine(UpdateLevels());
}

void FundamentalLevelsMgr::UpdateUI() {
    UI::FundamentalLevelsUI* bars = FLUI.Get();
    if (bars == nullptr) {
        return;
    }
    const FundamentalLevels& levels = GameData::fundamentalLevels;
    const std::pair<Engine::Ref<Engine::ProgressBar>&, float> rows[] = {
        {bars->food, levels.food},     {bars->hygiene, levels.hygiene},
        {bars->social, levels.social}, {bars->toilet, levels.toilet},
        {bars->sleep, levels.sleep},   {bars->entertainment, levels.entertainment}};
    for (const auto& [bar, value] : rows) {
        if (bar) {
            bar->SetValue(value / 100.0f);
        }
    }
}

bool FundamentalLevelsMgr::Drain(FundamentalLevels& levels, float amount) {
    bool emptied = false;
    for (float* need : {&levels.food, &levels.hygiene, &levels.social, &levels.toilet,
                        &levels.sleep, &levels.entertainment}) {
        *need -= amount;
        // The subtraction stands apart from this test, so every need is lowered even after one has
        // been found empty.
        emptied = emptied || *need <= 0;
    }
    return emptied;
}

Engine::Routine FundamentalLevelsMgr::UpdateLevels() {
    for (;;) {
        co_await Engine::WaitSeconds{1};
        // Checked only once the second is over: a frozen second is skipped, not made up later.
        const bool frozen = additionalAspectsMgr && additionalAspectsMgr->timeFrozen;
        if (frozen || !canDrain_) {
            continue;
        }
        if (Drain(GameData::fundamentalLevels, decreaseFactor)) {
            // Cleared before deathAction runs, so the action cannot be started a second time.
            canDrain_ = false;
            if (deathAction) {
                deathAction();
            }
        } else {
            UpdateUI();
        }
    }
}

}  // namespace Korvani::General
