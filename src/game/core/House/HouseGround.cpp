/*
 * Builds the ground as a single thin box with a two-coloured grass pattern that casts no shadow,
 * taking both colours from the scene values.
 */
#include "House/HouseGround.h"

#include "engine/MeshRenderer.h"

namespace Korvani::House {

namespace {
constexpr float kSide = 480;            // world units, around the house
constexpr float kGrassPerUnit = 0.25f;  // the grass pattern repeats every four units
}  // namespace

Engine::GameObject& HouseGround::Create(Engine::Scene& scene, const HouseSceneValues& values) {
    Engine::GameObject& ground = scene.CreateObject("Ground");
    auto& mesh = ground.AddComponent<Engine::MeshRenderer>();
    Engine::MeshPart& grass =
        mesh.Add(Engine::Shape::Box, {-10, -0.16f, 0}, {kSide, 0.1f, kSide}, values.groundColor);
    grass.pattern = Engine::Pattern::Grass;
    grass.color2 = values.groundColor2;
    // Tiling counts repeats across the whole side: 480 * 0.25 gives 120, so changing kSide keeps
    // the blades the same size.
    grass.tiling = {kSide * kGrassPerUnit, kSide * kGrassPerUnit};
    mesh.castShadow = false;
    return ground;
}

}  // namespace Korvani::House
