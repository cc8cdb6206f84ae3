#pragma once
#include <array>

#include "engine/GameObject.h"

namespace Korvani::City {

// Rolls the four wheels of a car model ("Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR", each
// standing its radius above the ground) as the car moves forward, so that a drive reads as one.
class CarWheels : public Engine::ComponentOf<CarWheels> {
  public:
    static constexpr std::array<const char*, 4> kWheelNames{"Wheel FL", "Wheel FR", "Wheel RL",
                                                            "Wheel RR"};

    // Turns every wheel as far as rolling `distance` forward turns it.
    void Roll(float distance);
    // How far the wheels have turned, in degrees (0 to 360).
    float Turn() const { return turnDegrees_; }

    // A clone finds its own wheels.
    CarWheels() = default;
    CarWheels(const CarWheels& other) : ComponentOf<CarWheels>(other) {}

  private:
    void FindWheels();

    std::array<Engine::ObjectRef, 4> wheels_;
    float radius_ = 0;  // 0 until the wheels are found
    float turnDegrees_ = 0;
};

}  // namespace Korvani::City
