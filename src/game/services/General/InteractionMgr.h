#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "General/InteractionTable.h"
#include "General/NPC.h"
#include "General/PartnerBar.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace Korvani::UI {
class ActionsListUI;
class InteractionPanel;
class UIWindowsManager;
}  // namespace Korvani::UI

namespace Korvani::City {
class NPCBehaviour;
}

namespace Korvani::General {

class AdditionalAspectsMgr;
class InteractionInProgress;
class Relation;

// What the player does with one townsperson, in the house and in the town. A tap on a
// townsperson at hand opens the interaction panel (ShowInteractionPanelFor): the friendship view
// (stars, friendship bar) or the romance view (romance bar), each with the interactions the
// relation allows. A chosen interaction closes the panel and joins the scene's action queue: when
// its turn comes, and the townsperson's own turn too, the player walks up to the townsperson,
// both figures animate while the seconds count, then the relation, the social need and the
// statistics change. While the panel shows a partner, the partner's romance bar drains and a
// partner whose bar has stayed empty for two game days leaves.
//
// The scene reaches its action queue through four callbacks, given by Initialize (the house) or
// set directly (the town); each must capture a weak reference to the scene's controller. The
// figures are objects with a City::NPCBehaviour; any of them may be destroyed at any moment (a
// guest dropped off), which ends its interaction without effect.
class InteractionMgr : public Engine::ComponentOf<InteractionMgr> {
  public:
    using Action = std::function<void()>;
    // Appends an action, its name and its icon to the scene's action queue.
    using AddNewActionCallback =
        std::function<void(Action action, const std::string& name, const std::string& icon)>;
    // Walks the player's figure to the ground point (x, z), then calls the end action.
    using MovePlayerToPointCallback = std::function<void(Engine::Vec2 point, Action endAction)>;
    // Blocks (false) or allows (true) the scene's floor taps; the town's does nothing.
    using SetFloorsClickableCallback = std::function<void(bool clickable)>;

    // --- set in the scene -------------------------------------------------------------------
    Engine::Ref<UI::UIWindowsManager> UIWindowsMan;
    Engine::ObjectRef canvasGO;
    Engine::Ref<AdditionalAspectsMgr> additionalAspectsMgr;
    std::string socialIcon;
    // Placed at a townsperson's position and rotation, the first child marks where the player
    // stands and how the player turns for a kiss, or a beating (InteractionTemplates).
    std::shared_ptr<const Engine::GameObject> kissTemplate;
    std::shared_ptr<const Engine::GameObject> beatTemplate;

    // --- run-time state -----------------------------------------------------------------------
    Engine::Ref<UI::InteractionPanel> panel;
    bool friendPanel = true;
    Engine::RoutineHandle manageLvlForPartnerCor;
    float currLevel = PartnerBar::kUntracked;
    AddNewActionCallback addNewAction;
    MovePlayerToPointCallback movePlayerToPoint;
    SetFloorsClickableCallback setFloorsClickable;
    Action actionEnded;  // the scene queue's running action has ended
    Engine::ObjectRef playerGO;
    Engine::Ref<UI::ActionsListUI> actionsListUI;
    Engine::RoutineHandle actionCor;  // the running count of an interaction

    // Stores the scene's callbacks and objects (the house; the town sets the fields directly).
    void Initialize(AddNewActionCallback addNewAction, MovePlayerToPointCallback movePlayerToPoint,
                    SetFloorsClickableCallback setFloorsClickable, Action actionEnded,
                    Engine::ObjectRef playerGO, Engine::Ref<UI::ActionsListUI> actionsListUI);

    // --- the panel ----------------------------------------------------------------------------
    // Opens the panel of the townsperson's figure in the friendship view and starts the partner
    // bar. A panel already open closes first.
    void ShowInteractionPanelFor(Engine::GameObject& theNPC);
    // Brings the open panel's content up to the figure's relation (run every frame by the
    // partner bar: it rebuilds the buttons only when the view or the romance state changed).
    void UpdateInteractionPanel(Engine::GameObject& theNPC);
    // Makes the panel's button container hold exactly nButtons live buttons (UI::ContainerFill:
    // copies of the first one added, the surplus destroyed), each without its old bindings.
    void PutButtonsInPanel(int nButtons);

    // --- interactions -------------------------------------------------------------------------
    // Closes the panel and queues the interaction with the figure; `endAction` runs after its
    // effects (the kiss's statistics and goal). actionFactor is the factor the panel offered.
    void AddAction(const InteractionTable::Interaction& interaction, std::int32_t actionFactor,
                   Engine::GameObject& theNPC, Action endAction);
    // Counts nSeconds of running game time (eachSecondAction after each but the last, with the
    // count), then calls endAction.
    Engine::Routine CountTimeForAction(int nSeconds, std::function<void(int)> eachSecondAction,
                                       Action endAction);
    // Waits timeWait seconds, then calls action.
    Engine::Routine WaitAndAction(float timeWait, Action action);
    // The partner bar, from the panel's opening until it closes or an interaction is chosen.
    Engine::Routine ManageLevelForPartner(Engine::ObjectRef theNPC);
    // "Ask to be boyfriend/girlfriend": the conditions, then the answer.
    void AskToBePartner(Engine::GameObject& theNPC);

    // The townsperson of a figure; std::logic_error for an object that is no townsperson.
    static City::NPCBehaviour& TownspersonOf(const Engine::GameObject& theNPC);
    // A figure that exists and is not being destroyed.
    static bool IsPresent(const Engine::ObjectRef& figure);
    // The kiss's end: the townsperson is among the people kissed (once), goal "Kiss someone".
    static void KissEnded(const std::shared_ptr<const NPC>& kissed);

    bool PanelOpen() const;

  private:
    friend class InteractionInProgress;

    // What decides the panel's buttons and their factors.
    enum class RomanceState { None, Standard, Partner, Proposition };
    struct PanelShape {
        bool friendView = true;
        RomanceState romance = RomanceState::None;
        bool operator==(const PanelShape&) const = default;
    };
    struct Spot {
        Engine::Vec2 point;
        Engine::Quat stance;
    };

    static RomanceState RomanceStateOf(const Relation* relation);
    static std::span<const std::string_view> ButtonsOf(PanelShape shape);
    void FillPanelViews(UI::InteractionPanel& open, const Relation* relation) const;
    static void FillFriendship(UI::InteractionPanel& open, const Relation* relation);
    static void FillRomance(UI::InteractionPanel& open, const Relation* relation);
    void FillSwitch(UI::InteractionPanel& open) const;
    void FillPanelButtons(UI::InteractionPanel& open, PanelShape shape,
                          const Engine::ObjectRef& figure);
    void BindButton(Engine::GameObject& entry, std::string_view label,
                    const Engine::ObjectRef& figure, bool partners);
    void ClosePanel();
    void StopPartnerBar();
    void SwitchView();
    void ShowOk(const std::string& text);
    void ShowConditions(const Relation& relation);
    bool Frozen() const;
    Engine::GameObject& Canvas() const;

    // One interaction from its turn in the scene's queue to its end: the townsperson's turn, the
    // walk, the animations and the count, then the effects.
    Engine::Routine Interact(InteractionTable::Interaction interaction, std::int32_t factor,
                             Engine::ObjectRef theNPC, Action endAction);
    Spot SpotFor(const InteractionTable::Interaction& interaction,
                 const Engine::GameObject& theNPC) const;
    void Animate(const InteractionTable::Interaction& interaction, const Spot& spot,
                 InteractionInProgress& inProgress);
    static void ApplyEffects(const InteractionTable::Interaction& interaction, std::int32_t factor,
                             const std::shared_ptr<const NPC>& npc);
    void EndQueuedAction() const;

    Engine::ObjectRef panelNPC_;  // the figure whose panel is open
    PanelShape shape_;
    bool buttonsBuilt_ = false;
};

}  // namespace Korvani::General
