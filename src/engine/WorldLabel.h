#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

// A text floating over an object in the world (a name over a townsperson), drawn by the renderer
// under the interface at the screen point of the object's position plus `offset`. Its size is in
// canvas units, so it reads the same whatever the camera's zoom.
class WorldLabel : public ComponentOf<WorldLabel> {
  public:
    std::string text;
    Color color = Color::White();
    float fontSize = 28;      // canvas units (1920x1080 reference)
    Vec3 offset{0, 2.2f, 0};  // world units from the object's origin
    bool bold = true;
    // A rounded plate behind the text, so it reads over any ground; clear for none.
    Color background = Color::Rgb(30, 36, 52, 150);
};

}  // namespace Engine
