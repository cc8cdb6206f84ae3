// The interaction panel of a townsperson, its two views and buttons, the request to become
// partners and the partner bar that drains while the panel is open.
#include "General/InteractionMgr.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "City/NPCBehaviour.h"
#include "General/AdditionalAspectsMgr.h"
#include "General/GameData.h"
#include "General/GeneralUtils.h"
#include "General/Relation.h"
#include "General/RomancePropositionRelation.h"
#include "General/RomanceStandardRelation.h"
#include "UI/ContainerFill.h"
#include "UI/InteractionPanel.h"
#include "UI/RomanceObjectivesWindow.h"
#include "UI/UIWindowsManager.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"

namespace Korvani::General {

namespace {

// A text changed only when it differs: the panel is rebuilt every frame and must not allocate.
void SetText(Engine::Label* label, std::string_view text) {
    if (label != nullptr && label->text != text)
        label->text = text;
}

void SetPicture(Engine::Image* image, const std::string& picture) {
    if (image != nullptr && image->picture != picture)
        image->picture = picture;
}

// Compares the object's own active flag first, so a widget already in the wanted state is left
// untouched.
void SetShown(Engine::Component* widget, bool shown) {
    if (widget != nullptr && widget->gameObject().ActiveSelf() != shown)
        widget->gameObject().SetActive(shown);
}

}  // namespace

// The friend view has one set of buttons whatever the romance. In the romance view, a stranger and
// an ordinary relation share the same set.
std::span<const std::string_view> InteractionMgr::ButtonsOf(PanelShape shape) {
    using T = InteractionTable;
    if (shape.friendView)
        return T::kFriendshipButtons;
    switch (shape.romance) {
        case RomanceState::Partner:
            return T::kPartnerButtons;
        case RomanceState::Proposition:
            return T::kPropositionButtons;
        case RomanceState::None:
        case RomanceState::Standard:
            break;
    }
    return T::kRomanceButtons;
}

// Only stores what the scene provides. setFloorsClickable may be left empty, as
// InteractionInProgress tests it before calling.
void InteractionMgr::Initialize(AddNewActionCallback addNewAction_,
                                MovePlayerToPointCallback movePlayerToPoint_,
                                SetFloorsClickableCallback setFloorsClickable_, Action actionEnded_,
                                Engine::ObjectRef playerGO_,
                                Engine::Ref<UI::ActionsListUI> actionsListUI_) {
    addNewAction = std::move(addNewAction_);
    movePlayerToPoint = std::move(movePlayerToPoint_);
    setFloorsClickable = std::move(setFloorsClickable_);
    actionEnded = std::move(actionEnded_);
    playerGO = std::move(playerGO_);
    actionsListUI = std::move(actionsListUI_);
}

// --- the panel ----------------------------------------------------------------------------

void InteractionMgr::ShowInteractionPanelFor(Engine::GameObject& theNPC) {
    TownspersonOf(theNPC);  // a figure that is no townsperson is a programming error
    // Only one panel is open at a time. The figure was checked first, so a wrong one throws while
    // the previous panel is still standing.
    ClosePanel();
    Engine::GameObject& root = UIWindowsMan->CreateInteractionPanel(Canvas());
    auto* open = root.GetComponent<UI::InteractionPanel>();
    if (open == nullptr)
        throw std::logic_error("the interaction panel template has no InteractionPanel");
    panel = Engine::RefTo(open);
    panelNPC_ = theNPC.GetRef();
    // Forces the buttons to be filled: the new panel has none bound yet, even if its shape and
    // townsperson match the last one's.
    buttonsBuilt_ = false;
    Engine::Ref<InteractionMgr> self = Engine::RefTo(this);
    // The close button closes the panel (the window kit's handler); the partner bar stops
    // with it, as it does however else the panel goes.
    if (Engine::Button* close = open->CloseButton()) {
        close->AddClickHandler([self] {
            if (InteractionMgr* m = self.Get())
                m->StopPartnerBar();
        });
    }
    if (Engine::Button* switchType = open->switchType.Get()) {
        switchType->AddClickHandler([self] {
            if (InteractionMgr* m = self.Get())
                m->SwitchView();
        });
    }
    friendPanel = true;
    // The handle is kept so that StopPartnerBar can end the routine when the panel closes or
    // another one opens.
    manageLvlForPartnerCor = StartRoutine(ManageLevelForPartner(panelNPC_));
    // Fills the panel here as well because the routine skips its update while time is frozen,
    // which would leave the panel blank.
    if (PanelOpen() && IsPresent(panelNPC_))
        UpdateInteractionPanel(theNPC);
}

// A closed window may still be reachable through its reference, so both are tested.
bool InteractionMgr::PanelOpen() const {
    const UI::InteractionPanel* open = panel.Get();
    return open != nullptr && !open->IsClosed();
}

void InteractionMgr::StopPartnerBar() {
    StopRoutine(manageLvlForPartnerCor);
    currLevel = PartnerBar::kUntracked;
}

// Can be called with no panel open. The routine stops before the window closes, and clearing both
// references leaves nothing pointing at the old panel or figure.
void InteractionMgr::ClosePanel() {
    StopPartnerBar();
    if (UI::InteractionPanel* open = panel.Get(); open && !open->IsClosed())
        open->Close();
    panel = {};
    panelNPC_ = {};
}

void InteractionMgr::SwitchView() {
    friendPanel = !friendPanel;
    // Rebuilds at once instead of waiting for the next frame, so the switch also works while time
    // is frozen.
    if (Engine::GameObject* figure = panelNPC_.Get(); figure && PanelOpen())
        UpdateInteractionPanel(*figure);
}

// A proposition is tested before partnership, so a relation that has one shows the buttons of the
// request.
InteractionMgr::RomanceState InteractionMgr::RomanceStateOf(const Relation* relation) {
    if (relation == nullptr)
        return RomanceState::None;
    if (relation->Proposition() != nullptr)
        return RomanceState::Proposition;
    return relation->IsPartner() ? RomanceState::Partner : RomanceState::Standard;
}

// Runs every frame while the panel is open and time is running, and also after a change of view or
// a partner request. The relation is looked up each time, so the panel shows its present state.
void InteractionMgr::UpdateInteractionPanel(Engine::GameObject& theNPC) {
    UI::InteractionPanel* open = panel.Get();
    if (open == nullptr || open->IsClosed())
        return;
    const City::NPCBehaviour& townsperson = TownspersonOf(theNPC);
    const std::shared_ptr<Relation> relation = GeneralUtils::GetRelationWith(townsperson.theNPC);
    SetText(open->title.Get(), townsperson.theNPC->name);
    FillPanelViews(*open, relation.get());
    // Buttons and their bindings change with the view and the romance state only; the
    // partner bar's per-frame rebuild leaves them as they are.
    const PanelShape shape{friendPanel,
                           friendPanel ? RomanceState::None : RomanceStateOf(relation.get())};
    // In the friend view the romance state is recorded as None, so a romance change there does not
    // rebuild the buttons. The figure is compared too, because the click handlers are bound to it.
    if (!buttonsBuilt_ || !(shape == shape_) || !(panelNPC_ == theNPC.GetRef())) {
        panelNPC_ = theNPC.GetRef();
        FillPanelButtons(*open, shape, panelNPC_);
        shape_ = shape;
        buttonsBuilt_ = true;
    }
}

// Both views are filled, the hidden one included, so switching only has to change which widgets
// are shown.
void InteractionMgr::FillPanelViews(UI::InteractionPanel& open, const Relation* relation) const {
    SetShown(open.stars.Get(), friendPanel);
    SetShown(open.friendLevel.Get(), friendPanel);
    SetShown(open.romanceLevel.Get(), !friendPanel);
    FillFriendship(open, relation);
    FillRomance(open, relation);
    FillSwitch(open);
}

void InteractionMgr::FillFriendship(UI::InteractionPanel& open, const Relation* relation) {
    // positiveStars[n] for n stars from 0, negativeStars[-n - 1] below; a stranger has 0.
    const std::int32_t stars = relation ? relation->nStars : 0;
    const std::vector<std::string>& pictures = stars >= 0 ? open.positiveStars : open.negativeStars;
    // Two stars use positiveStars[2]; minus one uses negativeStars[0] and minus three uses
    // negativeStars[2]. The extra -1 is there because the negative pictures have no entry for
    // zero.
    const auto entry = static_cast<std::size_t>(stars >= 0 ? stars : -stars - 1);
    // A star count beyond the pictures supplied leaves the current picture in place.
    if (entry < pictures.size())
        SetPicture(open.stars.Get(), pictures[entry]);
    if (Engine::ProgressBar* bar = open.friendLevel.Get())
        bar->SetValue(relation ? static_cast<float>(relation->friendLevel) / 100.0f : 0.0f);
}

void InteractionMgr::FillRomance(UI::InteractionPanel& open, const Relation* relation) {
    Engine::ProgressBar* bar = open.romanceLevel.Get();
    if (bar == nullptr)
        return;
    // A proposition's bar counts as full.
    float value = 0;
    // The proposition is tested first, as it fills the bar by itself. Otherwise a level of 45
    // gives 0.45, and a stranger or a relation with no standard romance gives 0.
    if (relation != nullptr && relation->Proposition() != nullptr)
        value = 1;
    else if (const RomanceStandardRelation* standard = relation ? relation->Standard() : nullptr)
        value = static_cast<float>(standard->romanceLevel) / 100.0f;
    bar->SetValue(value);
}

void InteractionMgr::FillSwitch(UI::InteractionPanel& open) const {
    // The switch names the view it shows: "F" for friendship, a heart (its image) for romance.
    Engine::Button* switchType = open.switchType.Get();
    if (switchType == nullptr)
        return;
    Engine::GameObject& button = switchType->gameObject();
    // Child 0 is the letter and child 1 the heart; a button with fewer children just shows less.
    if (button.ChildCount() > 0)
        SetText(button.Child(0).GetComponent<Engine::Label>(), friendPanel ? "F" : "");
    // The heart belongs to the romance view, so its active flag should be the opposite of
    // friendPanel. When the two are equal it is in the wrong state and is flipped.
    if (button.ChildCount() > 1 && button.Child(1).ActiveSelf() == friendPanel)
        button.Child(1).SetActive(!friendPanel);
}

// Sets only the number of buttons, hence the empty fill function. FillPanelButtons binds them
// afterwards.
void InteractionMgr::PutButtonsInPanel(int nButtons) {
    UI::InteractionPanel* open = panel.Get();
    Engine::GameObject* container = open ? open->buttonsContainer.Get() : nullptr;
    if (container == nullptr)
        throw std::logic_error("the interaction panel has no button container");
    // Every rebuild takes the old bindings off the buttons it keeps.
    UI::ContainerFill::Fill(
        *container, nButtons, [](Engine::GameObject&, int) {},
        {UI::ContainerFill::ReusedHandlers::Clear, UI::ContainerFill::WhenEmpty::HideFirst});
}

void InteractionMgr::FillPanelButtons(UI::InteractionPanel& open, PanelShape shape,
                                      const Engine::ObjectRef& figure) {
    const std::span<const std::string_view> labels = ButtonsOf(shape);
    PutButtonsInPanel(static_cast<int>(labels.size()));
    // Fetched after PutButtonsInPanel, so that the list holds the buttons for the new count.
    const std::vector<Engine::GameObject*> entries =
        UI::ContainerFill::Entries(*open.buttonsContainer);
    const bool partners = shape.romance == RomanceState::Partner;
    // Bounded by both sizes, so neither the labels nor the entries are read past their end.
    for (std::size_t i = 0; i < labels.size() && i < entries.size(); ++i)
        BindButton(*entries[i], labels[i], figure, partners);
}

void InteractionMgr::BindButton(Engine::GameObject& entry, std::string_view label,
                                const Engine::ObjectRef& figure, bool partners) {
    auto* button = entry.GetComponent<Engine::Button>();
    if (button == nullptr)
        throw std::logic_error("an entry of the interaction panel is no button");
    SetText(button->GetLabel(), label);
    Engine::Ref<InteractionMgr> self = Engine::RefTo(this);
    const InteractionTable::Interaction* interaction = InteractionTable::Find(label);
    // A label with no row in the interaction table is taken as the request to become partners. A
    // new interaction therefore needs its row, or its button would make that request instead.
    if (interaction == nullptr) {
        button->AddClickHandler([self, figure] {
            InteractionMgr* m = self.Get();
            if (m != nullptr && IsPresent(figure))
                m->AskToBePartner(*figure);
        });
        return;
    }
    // The factor is the one of the romance state the panel shows now.
    const std::int32_t factor = InteractionTable::FactorFor(*interaction, partners);
    const bool kiss = interaction->stance == InteractionTable::Stance::Kiss;
    // The handler keeps the pointer that Find returned, so the table's rows must stay in place
    // while the buttons exist.
    button->AddClickHandler([self, figure, interaction, factor, kiss] {
        InteractionMgr* m = self.Get();
        if (m == nullptr || !IsPresent(figure))
            return;
        Action endAction;
        if (kiss) {
            // Captures the person, not the figure, so the kiss can still be completed if the
            // figure has gone by then.
            endAction = [npc = TownspersonOf(*figure).theNPC] { KissEnded(npc); };
        }
        m->AddAction(*interaction, factor, *figure, std::move(endAction));
    });
}

// --- becoming partners --------------------------------------------------------------------

void InteractionMgr::AskToBePartner(Engine::GameObject& theNPC) {
    const std::shared_ptr<const NPC>& npc = TownspersonOf(theNPC).theNPC;
    const std::shared_ptr<Relation> relation = GeneralUtils::GetRelationWith(npc);
    const RomancePropositionRelation* proposition = relation ? relation->Proposition() : nullptr;
    // Without a proposition there is nothing to ask, and only the panel is refreshed.
    if (proposition != nullptr) {
        ShowConditions(*relation);
        // Starts as true, so a proposition without conditions is accepted; a single unmet
        // condition is enough for a refusal.
        bool all = true;
        for (const RomanceParametrizedObjective& condition : proposition->objectives)
            all = all && condition.IsAttained();
        if (all) {
            ShowOk(npc->name +
                   " accepted! This person is now your boyfriend/girlfriend. Now, make sure the "
                   "romance bar isn't empty for long, or he/she'll break up with you.");
            relation->BecomePartners(GameData::currDate.Copy());
        } else {
            ShowOk(npc->name +
                   " rejected your request because you did not meet all her "
                   "conditions.");
        }
    }
    // Accepting changes the romance state, so this refresh replaces the request's buttons with the
    // partner's when the romance view is open.
    if (PanelOpen())
        UpdateInteractionPanel(theNPC);
}

// The relation must have a proposition, because it is dereferenced here without a check;
// AskToBePartner makes sure of that.
void InteractionMgr::ShowConditions(const Relation& relation) {
    Engine::GameObject& root = UIWindowsMan->CreateRomanceObjectivesWindow(Canvas());
    auto* window = root.GetComponent<UI::RomanceObjectivesWindow>();
    Engine::GameObject* container = window ? window->container.Get() : nullptr;
    if (container == nullptr)
        throw std::logic_error("the conditions window has no rows");
    const auto& conditions = relation.Proposition()->objectives;
    // Each row: the condition's text, its progression, and a tick once it is met.
    UI::ContainerFill::Fill(
        *container, static_cast<int>(conditions.size()),
        [&conditions](Engine::GameObject& row, int i) {
            const RomanceParametrizedObjective& condition = conditions[static_cast<std::size_t>(i)];
            // The parts are found by position, text first, then progression, then tick, so the
            // template must keep that order.
            if (row.ChildCount() < 3)
                throw std::logic_error("a row of the conditions window lacks its three parts");
            SetText(row.Child(0).GetComponent<Engine::Label>(), condition.GetText());
            SetText(row.Child(1).GetComponent<Engine::Label>(), condition.GetProgressionText());
            row.Child(2).SetActive(condition.IsAttained());
        });
}

void InteractionMgr::ShowOk(const std::string& text) {
    UIWindowsMan->CreateOkStyleWindow(
        Canvas(), text, "Ok", [] {}, true);
}

// --- the partner bar ----------------------------------------------------------------------

Engine::Routine InteractionMgr::ManageLevelForPartner(Engine::ObjectRef theNPC) {
    if (!IsPresent(theNPC))
        co_return;
    const std::shared_ptr<const NPC> npc = TownspersonOf(*theNPC).theNPC;
    // The shared pointer keeps the relation alive across the waits between frames.
    const std::shared_ptr<Relation> relation = GeneralUtils::GetRelationWith(npc);
    // Accounts for the time since the bar was last counted, and must come before the first Frame,
    // which continues from currLevel.
    currLevel = PartnerBar::CatchUp(relation.get(), GameData::currDate);
    // The opening frame drains nothing more (the catch-up counted up to now), but a partner
    // whose bar has been empty for two days leaves as the panel opens.
    float minutes = 0;
    // Tested again after each wait, since the player may close the panel or the townsperson may go
    // between two frames.
    while (PanelOpen() && IsPresent(theNPC)) {
        // While time is frozen the bar does not drain and the panel is not rebuilt. The frozen
        // frames are not saved up either, because minutes is replaced each time, not added to.
        if (!Frozen()) {
            const PartnerBar::Outcome outcome =
                PartnerBar::Frame(relation.get(), currLevel, minutes, GameData::currDate);
            if (outcome == PartnerBar::Outcome::BrokeUp) {
                ShowOk(npc->name +
                       " broke up with you because you didn't interact romantically with "
                       "him/her for more than two days after the romance bar had emptied.");
            }
            // Follows the drain, so a break-up in this frame already shows in the bar and the
            // buttons.
            UpdateInteractionPanel(*theNPC);
        }
        co_await Engine::NextFrame{};
        // One real second is one game minute.
        minutes = static_cast<float>(GetRuntime() ? GetRuntime()->time.deltaTime : 0.0);
    }
    // The loop has ended, so no level is tracked. The panel is closed below only if it still
    // belongs to this townsperson, not when it has been opened for another.
    currLevel = PartnerBar::kUntracked;
    // A townsperson who went (a guest dropped off) takes the panel along.
    if (!IsPresent(theNPC) && panelNPC_ == theNPC)
        ClosePanel();
}

// --- helpers ------------------------------------------------------------------------------

City::NPCBehaviour& InteractionMgr::TownspersonOf(const Engine::GameObject& theNPC) {
    auto* townsperson = theNPC.GetComponent<City::NPCBehaviour>();
    if (townsperson == nullptr || !townsperson->theNPC)
        throw std::logic_error("\"" + theNPC.name + "\" is no townsperson's figure");
    return *townsperson;
}

// A reference may still reach an object already marked as destroyed, so a non-null pointer is not
// enough.
bool InteractionMgr::IsPresent(const Engine::ObjectRef& figure) {
    const Engine::GameObject* object = figure.Get();
    return object != nullptr && !object->IsDestroyed();
}

// Without a clock component, time counts as running.
bool InteractionMgr::Frozen() const {
    const AdditionalAspectsMgr* clock = additionalAspectsMgr.Get();
    return clock != nullptr && clock->timeFrozen;
}

// Every window opened from here needs the canvas, so a missing one throws instead of returning
// null.
Engine::GameObject& InteractionMgr::Canvas() const {
    Engine::GameObject* canvas = canvasGO.Get();
    if (canvas == nullptr)
        throw std::logic_error("the interactions have no canvas");
    return *canvas;
}

}  // namespace Korvani::General
