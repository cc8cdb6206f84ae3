#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "General/NPC.h"
#include "engine/GameObject.h"
#include "engine/Tappable.h"

namespace Engine {
class Scene;
}

namespace Korvani::City {

// On every townsperson's figure, in the town and in a house: who the townsperson is, what a tap
// on the figure does (the scene sets it: ClickedOnNPC with this figure), and the townsperson's
// own queue of interactions, taken part in one at a time, in order. Entry 0 of the queue is the
// interaction now under way; the next one starts when it ends. Each entry is known by the ticket
// AddPendingAction gives, so that an interaction that will not happen after all leaves the queue.
// The tap itself is the engine's (Engine::TapRule: a short press and release off the interface).
class NPCBehaviour : public Engine::ComponentOf<NPCBehaviour, Engine::Tappable> {
  public:
    struct PendingAction {
        std::uint64_t ticket;
        std::function<void()> action;
    };

    NPCBehaviour() = default;
    // A copy is the same townsperson with nothing set at run time: no tap action, an empty queue.
    NPCBehaviour(const NPCBehaviour& other);

    std::shared_ptr<const General::NPC> theNPC;
    std::function<void()> clickAction;
    std::vector<PendingAction> pendingActions;

    void OnTap(const Engine::RaycastHit& hit) override;

    // Queues an interaction; runs it at once when the townsperson is free. Returns its ticket.
    std::uint64_t AddPendingAction(std::function<void()> action);
    // The interaction under way is over: the next one, if any, starts.
    void ActionEnded();
    // The interaction of `ticket` is over or will not happen: if it is under way, as
    // ActionEnded; if it waits, it leaves the queue. An unknown ticket does nothing.
    void Withdraw(std::uint64_t ticket);

    // A figure of townsperson indexNPC of the published catalogue: the townsperson's character
    // model (NPCsPrefabs), named by the townsperson's name, a root object of `scene`, carrying
    // this behaviour with theNPC set. std::logic_error without a catalogue or its models,
    // std::out_of_range for an index outside the townspeople.
    static NPCBehaviour& CreateFigure(Engine::Scene& scene, std::size_t indexNPC);

  private:
    std::uint64_t nextTicket_ = 1;
};

}  // namespace Korvani::City
