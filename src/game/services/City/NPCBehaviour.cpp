/*
 * Runs a townsperson's interactions strictly one after another and builds the figures that carry
 * them. The front entry of pendingActions stays in place while its interaction is under way;
 * ActionEnded, or Withdraw with its ticket, removes it and starts its successor. Actions run
 * inside these calls, so they may call back into the same queue.
 */
#include "City/NPCBehaviour.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "CharacterCust/CharacterModelLibrary.h"
#include "General/GameParams.h"
#include "General/GameParamsContainer.h"

namespace Korvani::City {

NPCBehaviour::NPCBehaviour(const NPCBehaviour& other)
    : Engine::ComponentOf<NPCBehaviour, Engine::Tappable>(other), theNPC(other.theNPC) {}

void NPCBehaviour::OnTap(const Engine::RaycastHit&) {
    // A copy: the action may replace this very figure's tap action.
    if (std::function<void()> action = clickAction)
        action();
}

std::uint64_t NPCBehaviour::AddPendingAction(std::function<void()> action) {
    // Tickets count from 1, which leaves 0 free to mean no ticket, as NPCTurn uses it.
    const std::uint64_t ticket = nextTicket_++;
    pendingActions.push_back({ticket, std::move(action)});
    // The entry is already in the queue when it runs, so an interaction that it queues sees size 2
    // and waits.
    if (pendingActions.size() == 1) {
        // A copy: the action may queue or end interactions with this very townsperson.
        std::function<void()> first = pendingActions.front().action;
        first();
    }
    return ticket;
}

void NPCBehaviour::ActionEnded() {
    if (pendingActions.empty())
        return;
    // Removed before the next one starts, so that an action ending at once removes its own entry
    // and not this one.
    pendingActions.erase(pendingActions.begin());
    if (!pendingActions.empty()) {
        std::function<void()> next = pendingActions.front().action;
        next();
    }
}

void NPCBehaviour::Withdraw(std::uint64_t ticket) {
    // The front entry cannot simply be erased like a waiting one, because its successor would
    // never be started.
    if (!pendingActions.empty() && pendingActions.front().ticket == ticket) {
        ActionEnded();
        return;
    }
    std::erase_if(pendingActions,
                  [ticket](const PendingAction& pending) { return pending.ticket == ticket; });
}

NPCBehaviour& NPCBehaviour::CreateFigure(Engine::Scene& scene, std::size_t indexNPC) {
    const auto& catalogue = General::GameParams::gameParams;
    // The catalogue and the index are checked before Instantiate, so these failures leave no
    // half-made figure in the scene.
    if (!catalogue || !catalogue->characterModels)
        throw std::logic_error("a townsperson's figure needs the catalogue and its models");
    if (indexNPC >= catalogue->NPCs.size())
        throw std::out_of_range("there is no townsperson " + std::to_string(indexNPC));
    const std::shared_ptr<const General::NPC>& npc = catalogue->NPCs[indexNPC];
    Engine::GameObject& figure = catalogue->characterModels->Instantiate(npc->prefab, scene);
    figure.name = npc->name;
    auto& behaviour = figure.AddComponent<NPCBehaviour>();
    behaviour.theNPC = npc;
    return behaviour;
}

}  // namespace Korvani::City
