#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/MeshRenderer.h"
#include "engine/Rig.h"
#include "render/GlHandle.h"
#include "render/InstanceLists.h"
#include "render/Mat4.h"
#include "render/MeshCache.h"
#include "render/Shader.h"

namespace Engine {
class Camera;
class GameObject;
class Scene;
class WorldLabel;
}  // namespace Engine

namespace Render {

// How a view sees the world: world to clip space.
struct ViewSetup {
    Mat4 viewProj;
};

// A world label of the scene and the world point it floats at.
struct WorldLabelAnchor {
    const Engine::WorldLabel* label;
    Engine::Vec3 position;
};

// Draws low-poly models: every part of every MeshRenderer on an active object of the Default
// layer, posed by its object and, for figures, by their bones; soft round shadows under
// figures. Parts are grouped by shape and drawn instanced.
class SceneRenderer {
  public:
    bool Init(std::string& error);

    // The scene's first enabled camera on an active object, depth first: Camera::Main's choice,
    // found without gathering the scene's objects.
    static const Engine::Camera* FindCamera(const Engine::Scene& scene);
    static ViewSetup CameraView(const Engine::Camera& camera, int width, int height);
    // Gathers the scene's parts into `out`, and its world labels into `labels`.
    void Collect(const Engine::Scene& scene, InstanceLists& out,
                 std::vector<WorldLabelAnchor>& labels);
    // Gathers one model placed by `world` (a thumbnail).
    void CollectModel(const std::vector<Engine::MeshPart>& parts, const Mat4& world,
                      InstanceLists& out) const;
    // Draws gathered parts on the bound target (depth cleared by the caller).
    void Submit(const InstanceLists& lists, const ViewSetup& view);

  private:
    struct Extent {
        float minX = 1e30f, maxX = -1e30f, minZ = 1e30f, maxZ = -1e30f;
    };

    void CollectObject(const Engine::GameObject& object, const Mat4& parentWorld,
                       InstanceLists& out, std::vector<WorldLabelAnchor>& labels);
    void AddParts(const Engine::MeshRenderer& mesh, const Mat4& world, const Engine::Rig* rig,
                  InstanceLists& out, Extent* extent);
    static void AddPart(const Engine::MeshPart& part, const Mat4& world,
                        const Engine::BonePose* pose, InstanceLists& out, Extent* extent);
    static void AddBlob(const Extent& extent, float groundY, InstanceLists& out);
    // The model program of a pattern, built the first time it is needed; null if it does not
    // build (the flat one is built by Init).
    struct ModelProgram {
        Shader shader;
        GLint viewProj = -1, lightDir = -1, lightColor = -1, sky = -1, ground = -1;
        bool tried = false;
    };
    ModelProgram* Program(int pattern);
    bool BuildProgram(int pattern, ModelProgram& program, std::string& error);
    void DrawPass(const InstanceLists& lists, InstanceLists::Pass pass, const ViewSetup& view);
    void DrawBlobs(const InstanceLists& lists, const ViewSetup& view);

    MeshCache meshes_;
    std::array<ModelProgram, InstanceLists::kPatternCount> programs_;
    Shader blob_;
    GLint blobViewProjLoc_ = -1, blobStrengthLoc_ = -1;
    GlVertexArray blobVao_;
    GlBuffer blobVertices_;
    std::vector<Engine::BonePose> poses_;
};

}  // namespace Render
