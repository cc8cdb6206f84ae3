// Driving and walking in the town: the car follows the itinerary leg by leg in the right-hand
// lane while the clock runs; the player's figure walks straight to a point.
#include "City/CarLeg.h"
#include "City/CarWheels.h"
#include "City/CityMgr.h"
#include "General/AdditionalAspectsMgr.h"
#include "General/GeneralUtils.h"
#include "General/SceneParams.h"
#include "engine/Animator.h"
#include "engine/Runtime.h"
#include "engine/SoundService.h"

namespace Korvani::City {

namespace {

// One number serves twice: as the distance walked per second and as the "Move" value given to the
// animator. Changing it alters the pace and the animation together.
constexpr float kWalkingSpeed = 4.5f;

// A figure with no Animator among its children is left as it is, so it can still be moved, just
// without the animation. WalkPlayerTo passes 0 to end the walking.
void SetWalking(Engine::GameObject& figure, float speed) {
    if (auto* animator = figure.GetComponentInChildren<Engine::Animator>())
        animator->SetFloat("Move", speed);
}

}  // namespace

// A request made during a drive or a talk is dropped, not queued.
void CityMgr::GoTo(Engine::GameObject& target) {
    if (IsDriving() || talking_)
        return;
    // Stored before the routine starts because Arrive looks the target up again at the end. It is
    // held as a reference, so a target that vanishes on the way is noticed there.
    destination = target.GetRef();
    StartRoutine(MoveCarToPos(GroundPosition(target)));
}

// --- the drive ------------------------------------------------------------------------------

Engine::Routine CityMgr::MoveCarToPos(Engine::Vec2 dest) {
    driving_ = true;
    // The engine is heard for as long as this drive lasts, however it ends.
    const Engine::SoundLoop engineSound =
        Engine::Runtime::Instance().Sound().Loop(Engine::Sounds::kCar);
    SetInputLocked(true);
    SetGuestsShown(false);
    SetCameraSize(drivingSize);
    FollowWithCamera(GroundPosition(*playerCar));
    playerCar->SetActive(true);

    // The route starts from the road segment where the last drive ended, which Arrive keeps in
    // playerPosSegment.
    std::vector<Engine::Ref<RoadNode>> itinerary =
        RoadNetwork::GetItinerary(nodes, playerPosSegment, dest);
    // The loop below eats the itinerary from the front until one node is left, while Arrive needs
    // the last two nodes, hence this copy.
    const std::vector<Engine::Ref<RoadNode>> driven = itinerary;
    bool first = true;
    // Two neighbouring nodes make a leg. With nodes A, B, C the loop drives A-B as the first leg
    // and B-C as the last, then stops with C alone. With only two nodes the single leg is both
    // first and last.
    while (itinerary.size() > 1) {
        const StraightMove leg =
            CarLeg::Of({itinerary[0]->ToVector2(), itinerary[1]->ToVector2(),
                        GroundPosition(*playerCar), dest, first, itinerary.size() == 2},
                       distanceCarFromMedian);
        co_await DriveLeg(leg);
        itinerary.erase(itinerary.begin());
        first = false;
        // One frame passes between legs, even when DriveLeg returned at once because the leg was
        // short.
        co_await Engine::NextFrame{};
    }
    Arrive(driven, dest);
}

// The leg is taken by value so that the coroutine keeps its own copy across the waits.
Engine::Routine CityMgr::DriveLeg(StraightMove leg) {
    PlaceOnGround(*playerCar, leg.start);
    playerCar->transform.SetRotation(Engine::Quat::Yaw(leg.Heading()));
    FollowWithCamera(leg.start);
    // The car has already been placed and turned by now, so a short leg still leaves it at its
    // start with the right heading for the next one.
    if (leg.IsShort())
        co_return;
    const std::function<bool()> frozen = additionalAspects->FrozenTest();
    while (leg.GoesOn(GroundPosition(*playerCar))) {
        // A frozen clock (a fade) halts the car where it is; the drive goes on when it runs.
        if (!frozen()) {
            // Distance for this frame: at a speed of 6 and a frame of 0.02 seconds it is 0.12
            // units. The wheels roll by the same step, which keeps them in time with the car.
            const float step = carSpeed * static_cast<float>(FrameSeconds());
            const Engine::Vec2 at = leg.Advanced(GroundPosition(*playerCar), step);
            PlaceOnGround(*playerCar, at);
            if (auto* wheels = playerCar->GetComponent<CarWheels>())
                wheels->Roll(step);
            FollowWithCamera(at);
        }
        // Waits while frozen too; otherwise the loop would spin without ever letting the frame
        // end.
        co_await Engine::NextFrame{};
    }
}

// Ends the drive. It reads the last two nodes, so driven must hold at least two. The player is
// placed before the guests, who are set around his position, and the driving flag is cleared
// before the arrival is handled.
void CityMgr::Arrive(const std::vector<Engine::Ref<RoadNode>>& driven, Engine::Vec2 dest) {
    playerCar->SetActive(false);
    playerPosSegment = RoadSegment(driven[driven.size() - 2], driven.back());
    // The target's position is read afresh; if it has gone during the drive, the point the car was
    // sent to stands in for it.
    const Engine::GameObject* target = destination.Get();
    General::SceneParams::city.currentBuildingPos = target ? GroundPosition(*target) : dest;
    PlacePlayerInFrontOf(General::SceneParams::city.currentBuildingPos);
    ShowOnFoot();
    PlaceNPCsAroundPlayer();
    driving_ = false;
    ArrivedToDestination();
}

// --- on foot --------------------------------------------------------------------------------

Engine::Routine CityMgr::MovePlayerToPoint(Engine::Vec2 point, Action endAction) {
    // The action runs once the walk has ended, or straight away if the point is too near to walk
    // to. An empty action is skipped.
    co_await WalkPlayerTo(point);
    if (endAction)
        endAction();
}

void CityMgr::StartMovePlayerToPoint(Engine::Vec2 point, Action endAction) {
    StartRoutine(MovePlayerToPoint(point, std::move(endAction)));
}

// Unlike the car, the figure ignores the roads: one straight line is fixed at the start, and each
// frame moves the figure along it until GoesOn says the end is reached.
Engine::Routine CityMgr::WalkPlayerTo(Engine::Vec2 point) {
    const StraightMove walk(GroundPosition(*playerCharacter), point);
    SetWalking(*playerCharacter, kWalkingSpeed);
    if (walk.IsShort()) {
        SetWalking(*playerCharacter, 0);
        co_return;
    }
    playerCharacter->transform.SetRotation(Engine::Quat::Yaw(walk.Heading()));
    const std::function<bool()> frozen = additionalAspects->FrozenTest();
    while (walk.GoesOn(GroundPosition(*playerCharacter))) {
        if (!frozen()) {
            const float step = kWalkingSpeed * static_cast<float>(FrameSeconds());
            PlaceOnGround(*playerCharacter, walk.Advanced(GroundPosition(*playerCharacter), step));
        }
        co_await Engine::NextFrame{};
    }
    SetWalking(*playerCharacter, 0);
}

// --- the guests -----------------------------------------------------------------------------

void CityMgr::PlaceNPCsAroundPlayer() {
    Engine::Random& random = Engine::Runtime::Instance().random;
    const Engine::Vec2 player = GroundPosition(*playerCharacter);
    // Each guest stands 1 to 2 units from the player, 50 to 70 degrees further round than the
    // one before, from +x towards -z.
    Engine::Vec2 offset{random.RangeFloat(1, 2), 0};
    for (const Engine::ObjectRef& guest : guests) {
        // A guest whose figure is gone takes no place: the offset is untouched and goes to the
        // next guest.
        Engine::GameObject* figure = guest.Get();
        if (figure == nullptr)
            continue;
        figure->SetActive(true);
        PlaceOnGround(*figure, player + offset);
        figure->transform.SetRotation(Engine::Quat::Yaw(static_cast<float>(random.Range(0, 359))));
        const float turn = random.RangeFloat(50, 70);
        // Normalizing first keeps the distances from multiplying. An offset of (1.5, 0) turned by
        // 60 degrees becomes (0.75, -1.3), then (0.5, -0.87) at length 1, and a draw of 1.8 gives
        // (0.9, -1.56), not a length of 2.7.
        offset =
            StraightMove::NormalizedOrZero(General::GeneralUtils::RotateVector2(offset, -turn)) *
            random.RangeFloat(1, 2);
    }
}

// Destroys the figures and empties the list together, so later passes over the guests find nobody.
// The guest list in SceneParams is not touched here.
void CityMgr::RemoveGuests() {
    for (const Engine::ObjectRef& guest : guests) {
        if (Engine::GameObject* figure = guest.Get())
            Engine::Destroy(figure);
    }
    guests.clear();
}

}  // namespace Korvani::City
