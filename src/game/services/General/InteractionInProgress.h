#pragma once
#include <memory>
#include <string_view>

#include "City/NPCTurn.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"

namespace Korvani::General {

class InteractionMgr;

// What one interaction holds while it runs: its progress entry in the action list, its turn with
// the townsperson, the blocked floor taps, the player's stopped walker and both figures'
// animations, and the count of its seconds. However the interaction ends — done, ended because
// the townsperson's figure went, or dropped with the scene — Undo (or the destructor) takes all
// of it back once: the count stops, the animations go off, the entry goes, the player walks and
// the floor can be tapped again, and the townsperson's next interaction may start. Delayed steps
// (the townsperson's animation a moment after the player's) hold Alive() and do nothing once the
// interaction is over. Ending the scene queue's action is the interaction's own business.
class InteractionInProgress {
  public:
    InteractionInProgress(InteractionMgr& interactions, Engine::ObjectRef townsperson);
    ~InteractionInProgress() { Undo(); }
    InteractionInProgress(const InteractionInProgress&) = delete;
    InteractionInProgress& operator=(const InteractionInProgress&) = delete;

    Engine::ObjectRef entry;      // the progress display
    Engine::RoutineHandle count;  // the count of its seconds, started on the InteractionMgr

    bool TownspersonPresent() const;
    // Queues the interaction with the townsperson; TurnGranted once the earlier ones ended.
    void QueueWithTownsperson();
    bool TurnGranted() const { return turn_.Granted(); }
    void BlockFloors();
    // The player stops where he stands: his walker goes off until the interaction ends.
    void StopPlayerWalker();
    void AnimatePlayer(std::string_view parameter);
    void AnimateTownsperson(std::string_view parameter);
    // A token that expires when the interaction is over.
    std::weak_ptr<const char> Alive() const { return alive_; }

    void Undo() noexcept;

  private:
    void SwitchOffAnimations() noexcept;

    InteractionMgr* interactions_;
    Engine::ObjectRef townsperson_;
    City::NPCTurn turn_;
    std::shared_ptr<const char> alive_ = std::make_shared<const char>('\0');
    bool floorsBlocked_ = false;
    bool walkerStopped_ = false;
    bool animated_ = false;
    bool undone_ = false;
};

}  // namespace Korvani::General
