#include <benchmark/benchmark.h>

#include <string>

#include "engine/NavMesh.h"

namespace {

using Engine::Bounds;
using Engine::NavBuildInput;
using Engine::Vec3;

Bounds Box(Vec3 min, Vec3 max) {
    Bounds b;
    b.Encapsulate(min);
    b.Encapsulate(max);
    return b;
}

// The largest house: 45x45 units as a 5x5 grid of 9-unit floor pieces less three corners
// (22 pieces), walls on every grid line with a 1.6-unit door in each, and two pieces of
// furniture in most rooms (40 in all).
NavBuildInput LargestHouse(float cellSize) {
    NavBuildInput in;
    in.cellSize = cellSize;
    constexpr float kPiece = 9;
    constexpr float kWall = 0.2f, kWallHeight = 2.5f, kDoor = 1.6f;
    int furniture = 0;
    for (int row = 0; row < 5; ++row) {
        for (int col = 0; col < 5; ++col) {
            if ((row == 0 && col == 4) || (row == 4 && col == 0) || (row == 4 && col == 4))
                continue;
            const float x = col * kPiece, z = row * kPiece;
            in.floors.push_back(Box({x, -0.2f, z}, {x + kPiece, 0, z + kPiece}));
            // Wall on the piece's west and south sides, a door in the middle of each.
            const float mid = kPiece * 0.5f;
            in.obstacles.push_back(Box({x, 0, z}, {x + kWall, kWallHeight, z + mid - kDoor / 2}));
            in.obstacles.push_back(
                Box({x, 0, z + mid + kDoor / 2}, {x + kWall, kWallHeight, z + kPiece}));
            in.obstacles.push_back(Box({x, 0, z}, {x + mid - kDoor / 2, kWallHeight, z + kWall}));
            in.obstacles.push_back(
                Box({x + mid + kDoor / 2, 0, z}, {x + kPiece, kWallHeight, z + kWall}));
            for (int k = 0; k < 2 && furniture < 40; ++k, ++furniture) {
                const float fx = x + 1.5f + 4.0f * k, fz = z + 1.5f + 3.0f * ((row + col + k) % 2);
                in.obstacles.push_back(Box({fx, 0, fz}, {fx + 2.0f, 0.9f, fz + 1.2f}));
            }
        }
    }
    return in;
}

// Argument: cell size in thousandths of a unit, 0 for the default.
void BM_BuildLargestHouseSurface(benchmark::State& state) {
    const float cellSize = state.range(0) == 0 ? NavBuildInput{}.cellSize
                                               : static_cast<float>(state.range(0)) / 1000.0f;
    const NavBuildInput in = LargestHouse(cellSize);
    for (auto _ : state) {
        Engine::NavMesh mesh;
        std::string error;
        if (!mesh.Build(in, error))
            state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(mesh.PolygonCount());
    }
    state.SetLabel(std::to_string(in.floors.size()) + " floors, " +
                   std::to_string(in.obstacles.size()) + " obstacles, cell " +
                   std::to_string(cellSize));
}
BENCHMARK(BM_BuildLargestHouseSurface)->Arg(0)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_PathAcrossLargestHouse(benchmark::State& state) {
    Engine::NavMesh mesh;
    std::string error;
    if (!mesh.Build(LargestHouse(NavBuildInput{}.cellSize), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Engine::NavPath path;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mesh.FindPath({4.5f, 0, 4.5f}, {31.5f, 0, 40.5f}, path));
    }
    state.SetLabel(std::to_string(path.corners.size()) + " corners, " +
                   std::to_string(path.Length()) + " units");
}
BENCHMARK(BM_PathAcrossLargestHouse)->Unit(benchmark::kMicrosecond);

}  // namespace
