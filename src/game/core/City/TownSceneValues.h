#pragma once
#include "engine/Math.h"

namespace Korvani::City {

// Values of the town scene that a scene editor would hold (content/town/scene.json).
struct TownSceneValues {
    struct CameraPose {
        float pitch = 50;  // degrees below the horizon
        float yaw = 30;    // heading of the view
        float distance = 220;
        float drivingSize = 25;       // orthographic size while the car drives
        float onFootSize = 7.05012f;  // and while the player stands in the street
        float zoomOutMin = 4;
        float zoomOutMax = 60;
        Engine::Color background = Engine::Color::Rgb(168, 216, 244);
    };
    // How the roads are drawn around their centre lines.
    struct RoadLook {
        float halfWidth = 3.2f;      // the asphalt, from the centre line to the kerb
        float sidewalkWidth = 2.6f;  // beyond the kerb
        float dashLength = 3;        // centre-line dashes and their gaps
        float lampSpacing = 30;      // street lamps along a road, on alternate sides
        Engine::Color asphalt, asphalt2, sidewalk, sidewalk2, marking;
    };

    Engine::Vec2 boundsMin;  // every road, building and decoration stands inside
    Engine::Vec2 boundsMax;
    float carSpeed = 18;                  // world units per second
    float distanceCarFromMedian = 1.6f;   // the car keeps to the right-hand lane
    float distSidewalkFromMedian = 4.4f;  // where people stand, on the sidewalk
    // Where the camera stands relative to the car or figure it follows: back along its view.
    Engine::Vec3 offsetCarCam;
    CameraPose camera;
    RoadLook roads;
    Engine::Color groundColor;
    Engine::Color groundColor2;

    // Outer edge of the sidewalks from a road's centre line.
    float StreetHalfWidth() const { return roads.halfWidth + roads.sidewalkWidth; }
};

}  // namespace Korvani::City
