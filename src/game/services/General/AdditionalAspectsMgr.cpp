/*
 * Runs two endless routines started by Initialize: one shows the date and advances it by a minute
 * per second, the other rewrites the money text every frame. Both work on the shared GameData, so
 * changes made elsewhere show up without a call. UIWindowsMan and canvasGO must be set first, as
 * the routines create their labels through them.
 */
#include "General/AdditionalAspectsMgr.h"

#include "General/GameData.h"
#include "General/GeneralUtils.h"
#include "UI/UIWindowsManager.h"

namespace Korvani::General {

std::string AdditionalAspectsMgr::DateText() {
    return GameData::currDate.dayOfWek + " " + GameData::currDate.TimeToString();
}

std::string AdditionalAspectsMgr::MoneyText() {
    std::string text = "$";  // appended, not "$" + ..., which trips a false GCC 12 warning
    text += std::to_string(GameData::money);
    return text;
}

std::function<bool()> AdditionalAspectsMgr::FrozenTest() const {
    // The test holds a reference instead of this, so it can be called after the clock is gone.
    Engine::Ref<const AdditionalAspectsMgr> self = Engine::RefTo(this);
    return [self] {
        const AdditionalAspectsMgr* clock = self.Get();
        return clock != nullptr && clock->timeFrozen;
    };
}

void AdditionalAspectsMgr::Initialize() {
    StartRoutine(ManageAdditionalAspects());
    StartRoutine(UpdateMoney());
}

Engine::Routine AdditionalAspectsMgr::ManageAdditionalAspects() {
    dateText = Engine::RefTo(UIWindowsMan->CreateDateText(*canvasGO).GetComponent<Engine::Label>());
    for (;;) {
        // Written before the wait, so the starting date shows at once. Without its label the clock
        // still advances.
        if (!timeFrozen && dateText) {
            dateText->text = DateText();
        }
        co_await Engine::WaitSeconds{1};
        // Asked again after the wait: a freeze still on at this moment cancels the minute, while
        // one that began and ended within the second does not.
        if (!timeFrozen) {
            GameData::currDate = GeneralUtils::AddMinToDate(GameData::currDate, 1);
        }
    }
}

Engine::Routine AdditionalAspectsMgr::UpdateMoney() {
    moneyText =
        Engine::RefTo(UIWindowsMan->CreateMoneyText(*canvasGO).GetComponent<Engine::Label>());
    for (;;) {
        if (moneyText) {
            moneyText->text = MoneyText();
        }
        co_await Engine::NextFrame{};
    }
}

}  // namespace Korvani::General
