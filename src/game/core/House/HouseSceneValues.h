#pragma once
#include <vector>

#include "engine/Math.h"

namespace Korvani::House {

// Values of the house scene that a scene editor would hold (content/house/scene.json).
struct HouseSceneValues {
    struct CameraPose {
        Engine::Vec2 target;  // world x, z the camera looks at
        float pitch = 55;     // degrees below the horizon
        float yaw = 0;        // heading of the view
        float distance = 40;
        float orthographicSize = 7.5f;
        float zoomOutMin = 2;
        float zoomOutMax = 16;
    };
    struct AgentValues {
        float speed = 4.5f;
        float angularSpeed = 700;
        float stoppingDistance = 0.05f;
        float radius = 0.22f;
        float height = 1.8f;
    };

    Engine::Vec2 playerInstPoint;
    std::vector<Engine::Vec2> NPCsInstPoints;  // 0: the host; k: the k-th party guest
    CameraPose camera;
    AgentValues agent;
    Engine::Color groundColor = Engine::Color::Rgb(143, 191, 106);
    Engine::Color groundColor2 = Engine::Color::Rgb(124, 174, 90);
    float maleBookRaise = 0.131792f;  // the male figure holds the book higher
};

}  // namespace Korvani::House
