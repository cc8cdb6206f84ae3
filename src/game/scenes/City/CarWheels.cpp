/*
 * Turns a car model's wheels by the distance driven, looking the wheels up on the first roll and
 * sharing one radius and one angle among them.
 */
#include "City/CarWheels.h"

#include <cmath>

namespace Korvani::City {

namespace {
constexpr float kMinRadius = 0.05f;  // the smallest wheel a car model may have
}

void CarWheels::FindWheels() {
    for (std::size_t i = 0; i < kWheelNames.size(); ++i) {
        Engine::GameObject* wheel = gameObject().FindDescendant(kWheelNames[i]);
        wheels_[i] = wheel ? wheel->GetRef() : Engine::ObjectRef{};
        if (wheel != nullptr && radius_ == 0)
            radius_ = std::max(kMinRadius, wheel->transform.localPosition.y);
    }
    if (radius_ == 0)
        radius_ = kMinRadius;
}

void CarWheels::Roll(float distance) {
    if (radius_ == 0)
        FindWheels();
    // Arc over radius gives radians: with radius 0.5, a distance of 1 is 2 radians, about 114.6
    // degrees. fmod drops whole turns, so the angle stays small.
    turnDegrees_ = std::fmod(turnDegrees_ + distance / radius_ * Engine::kRadToDeg, 360.0f);
    const Engine::Quat turn = Engine::Quat::AngleAxis(turnDegrees_, {1, 0, 0});
    for (const Engine::ObjectRef& wheel : wheels_) {
        if (Engine::GameObject* w = wheel.Get())
            w->transform.localRotation = turn;
    }
}

}  // namespace Korvani::City
