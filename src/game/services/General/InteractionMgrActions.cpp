// Running an interaction: queued in the scene's action queue, then, in the townsperson's turn,
// the walk up to the townsperson, the animations and the count, and at the end its effects on
// the relation, the social need and the statistics. A townsperson's figure that goes at any
// point ends the interaction without effect.
#include <algorithm>
#include <cmath>

#include "City/NPCBehaviour.h"
#include "General/AdditionalAspectsMgr.h"
#include "General/CountTimeForAction.h"
#include "General/GameData.h"
#include "General/GeneralUtils.h"
#include "General/InteractionInProgress.h"
#include "General/InteractionMgr.h"
#include "General/InteractionTemplates.h"
#include "General/Relation.h"
#include "UI/ActionDetailsWithPB.h"
#include "UI/ActionsListUI.h"
#include "UI/InteractionPanel.h"
#include "UI/UIWindowsManager.h"
#include "engine/Runtime.h"
#include "engine/SoundService.h"
#include "engine/ui/ProgressBar.h"

namespace Korvani::General {

namespace {

// Every interaction that reaches ApplyEffects adds this same gain, whether it was a talk or a
// beating.
constexpr float kSocialGain = 10;
constexpr float kFullNeed = 100;
constexpr int kGoalKissSomeone = 2;

// The heading that looks along `direction` on the ground.
Engine::Quat Facing(Engine::Vec3 direction) {
    // With x as the first argument of atan2 the angle is measured from the +z axis: (0, 1) in (x,
    // z) gives 0 degrees and (1, 0) gives 90. The length of the direction does not matter.
    return Engine::Quat::Yaw(std::atan2(direction.x, direction.z) * Engine::kRadToDeg);
}

}  // namespace

void InteractionMgr::AddAction(const InteractionTable::Interaction& interaction,
                               std::int32_t actionFactor, Engine::GameObject& theNPC,
                               Action endAction) {
    // Called only for its check: an object that is no townsperson throws here, before the panel
    // closes or anything is queued.
    TownspersonOf(theNPC);
    ClosePanel();
    // The queued action may wait behind others, so it holds references that can turn out empty
    // instead of raw pointers to the manager and the figure.
    Engine::Ref<InteractionMgr> self = Engine::RefTo(this);
    Engine::ObjectRef figure = theNPC.GetRef();
    // The row is one of the table's, of static storage.
    const InteractionTable::Interaction* row = &interaction;
    addNewAction(
        [self, row, actionFactor, figure, endAction = std::move(endAction)] {
            if (InteractionMgr* m = self.Get())
                m->StartRoutine(m->Interact(*row, actionFactor, figure, endAction));
        },
        std::string(interaction.actionName), socialIcon);
}

// Each wait ends either by its own event or because the figure is gone, so presence is tested
// again after every one. All the exits call Undo and then EndQueuedAction, so the scene's queue
// moves on even when the interaction came to nothing. The row is taken by value because the
// coroutine needs it across its suspensions.
Engine::Routine InteractionMgr::Interact(InteractionTable::Interaction interaction,
                                         std::int32_t factor, Engine::ObjectRef theNPC,
                                         Action endAction) {
    InteractionInProgress inProgress(*this, theNPC);
    UI::ActionDetailsWithPB& details =
        UIWindowsMan->CreateActionDetailsWithPB(*actionsListUI, socialIcon);
    // Recorded before the first early exit, so that inProgress already knows the entry when Undo
    // runs.
    inProgress.entry = details.gameObject().GetRef();
    if (!inProgress.TownspersonPresent()) {
        inProgress.Undo();
        EndQueuedAction();
        co_return;
    }
    // The townsperson takes part in one interaction at a time.
    inProgress.QueueWithTownsperson();
    // Without the second condition a figure destroyed while queueing would leave this routine
    // waiting for a turn that may never come.
    const Engine::WaitUntil turn{
        [&inProgress] { return inProgress.TurnGranted() || !inProgress.TownspersonPresent(); }};
    co_await turn;
    if (!inProgress.TownspersonPresent()) {
        inProgress.Undo();
        EndQueuedAction();
        co_return;
    }

    inProgress.BlockFloors();
    const Spot spot = SpotFor(interaction, *theNPC);
    // Shared with the callback, which can then still be called harmlessly after this routine has
    // ended early and its locals are gone.
    auto arrived = std::make_shared<bool>(false);
    movePlayerToPoint(spot.point, [arrived] { *arrived = true; });
    const Engine::WaitUntil arrival{
        [&inProgress, arrived] { return *arrived || !inProgress.TownspersonPresent(); }};
    co_await arrival;
    if (!inProgress.TownspersonPresent()) {
        inProgress.Undo();
        EndQueuedAction();
        co_return;
    }

    inProgress.StopPlayerWalker();
    Animate(interaction, spot, inProgress);
    // The six facing interactions play the talk sound, "Insult" and "Express love" included; a
    // kiss or a beating does not.
    if (interaction.stance == InteractionTable::Stance::Facing)
        Engine::Runtime::Instance().Sound().Play(Engine::Sounds::kTalk);
    Engine::Ref<UI::ActionDetailsWithPB> bar = Engine::RefTo(&details);
    const int duration = interaction.duration;
    // The casts avoid integer division, which would give 0 for every second before the last: 3 of
    // 5 seconds sets the bar to 0.6.
    const std::function<void(int)> showProgress = [bar, duration](int elapsed) {
        if (UI::ActionDetailsWithPB* entry = bar.Get(); entry && entry->progressBar)
            entry->progressBar->SetValue(static_cast<float>(elapsed) /
                                         static_cast<float>(duration));
    };
    auto counted = std::make_shared<bool>(false);
    const Action countEnded = [counted] { *counted = true; };
    actionCor = StartRoutine(CountTimeForAction(duration, showProgress, countEnded));
    inProgress.count = actionCor;
    const Engine::WaitUntil count{
        [&inProgress, counted] { return *counted || !inProgress.TownspersonPresent(); }};
    co_await count;
    // Presence and the NPC are read before Undo and reused after it. The shared pointer keeps the
    // NPC's data alive for ApplyEffects whatever happens to the figure. A figure gone by now means
    // no effects, even if the count was completed.
    const bool present = inProgress.TownspersonPresent();
    const std::shared_ptr<const NPC> npc = present ? TownspersonOf(*theNPC).theNPC : nullptr;
    inProgress.Undo();
    if (present)
        ApplyEffects(interaction, factor, npc);
    // The queue is released before endAction runs, so the next queued action may already have
    // started by then.
    EndQueuedAction();
    if (present && endAction)
        endAction();
}

InteractionMgr::Spot InteractionMgr::SpotFor(const InteractionTable::Interaction& interaction,
                                             const Engine::GameObject& theNPC) const {
    const Engine::Vec3 position = theNPC.transform.Position();
    const Engine::Quat rotation = theNPC.transform.Rotation();
    const std::shared_ptr<const Engine::GameObject>& placement =
        interaction.stance == InteractionTable::Stance::Kiss   ? kissTemplate
        : interaction.stance == InteractionTable::Stance::Beat ? beatTemplate
                                                               : nullptr;
    // A facing interaction has no template, and a kiss or beating whose template is not set also
    // falls through to the facing spot below.
    if (placement) {
        const InteractionTemplates::Placement p =
            InteractionTemplates::Place(*placement, position, rotation);
        // Height is dropped, since the walk takes a ground point made of x and z.
        return {{p.position.x, p.position.z}, p.rotation};
    }
    // One unit in front of the townsperson, turned towards them.
    const Engine::Vec3 forward = theNPC.transform.Forward();
    // A townsperson at (3, 5) looking along (1, 0) puts the player at (4, 5) with a heading of -90
    // degrees, looking back at them.
    return {{position.x + forward.x, position.z + forward.z}, Facing(forward * -1.0f)};
}

void InteractionMgr::Animate(const InteractionTable::Interaction& interaction, const Spot& spot,
                             InteractionInProgress& inProgress) {
    if (Engine::GameObject* player = playerGO.Get())
        player->transform.SetRotation(spot.stance);
    inProgress.AnimatePlayer(interaction.playerAnimation);
    if (interaction.townspersonAnimation.empty())
        return;
    // With no delay, as for "Kiss", both figures start together; "Beat" lets the townsperson fall
    // 0.2 seconds after the blow starts.
    if (interaction.townspersonDelay <= 0) {
        inProgress.AnimateTownsperson(interaction.townspersonAnimation);
        return;
    }
    // A moment later the townsperson answers, unless the interaction is over by then.
    const std::weak_ptr<const char> alive = inProgress.Alive();
    // A raw pointer into the coroutine's frame, so the delayed action must test `alive` before it
    // touches the holder.
    InteractionInProgress* holder = &inProgress;
    // The view is copied out because `interaction` refers to the caller's copy, which may be gone
    // when the delay ends; the text itself is a literal of the table.
    const std::string_view parameter = interaction.townspersonAnimation;
    StartRoutine(WaitAndAction(interaction.townspersonDelay, [alive, holder, parameter] {
        if (!alive.expired() && holder->TownspersonPresent())
            holder->AnimateTownsperson(parameter);
    }));
}

void InteractionMgr::ApplyEffects(const InteractionTable::Interaction& interaction,
                                  std::int32_t factor, const std::shared_ptr<const NPC>& npc) {
    std::shared_ptr<Relation> relation = GeneralUtils::GetRelationWith(npc);
    // A first interaction creates the relation and stores it before the update, so the change
    // lands on the object kept in GameData.
    if (!relation) {
        relation = std::make_shared<Relation>(npc);
        GameData::relations.push_back(relation);
    }
    // The factor arrives already chosen for partners or not, so it is applied unchanged: "Beat"
    // passes -40 to friendship and then to romance.
    switch (interaction.kind) {
        case InteractionTable::Kind::Friend:
            relation->UpdateFriendLevel(factor);
            break;
        case InteractionTable::Kind::Romance:
            relation->UpdateRomanceLevel(factor);
            break;
        case InteractionTable::Kind::Negative:
            relation->UpdateFriendLevel(factor);
            relation->UpdateRomanceLevel(factor);
            break;
    }
    float& social = GameData::fundamentalLevels.social;
    // Capped at the full need: 95 becomes 100, not 105.
    social = std::min(kFullNeed, social + kSocialGain);
}

void InteractionMgr::KissEnded(const std::shared_ptr<const NPC>& kissed) {
    auto& people = GameData::statistics.peopleKissed;
    // People are compared by object identity, so a second kiss with the same NPC adds no entry,
    // while the goal below is reported each time.
    if (std::none_of(people.begin(), people.end(),
                     [&](const auto& npc) { return npc.get() == kissed.get(); })) {
        people.push_back(kissed);
    }
    GeneralUtils::GameObjectiveIsAttained(kGoalKissSomeone);
}

void InteractionMgr::EndQueuedAction() const {
    // A copy: ending the action starts the next one, which may queue another interaction.
    if (Action ended = actionEnded)
        ended();
}

Engine::Routine InteractionMgr::CountTimeForAction(int nSeconds,
                                                   std::function<void(int)> eachSecondAction,
                                                   Action endAction) {
    // Evaluated anew whenever the count asks, so a freeze can begin or end midway; if the clock
    // object is gone, time counts as running.
    std::function<bool()> frozen = [clock = additionalAspectsMgr] {
        const AdditionalAspectsMgr* c = clock.Get();
        return c != nullptr && c->timeFrozen;
    };
    // The qualifier is needed: inside the class the bare name would find this member instead of
    // the free function.
    co_await General::CountTimeForAction(nSeconds, frozen, eachSecondAction);
    if (endAction)
        endAction();
}

Engine::Routine InteractionMgr::WaitAndAction(float timeWait, Action action) {
    co_await Engine::WaitSeconds{timeWait};
    if (action)
        action();
}

}  // namespace Korvani::General
