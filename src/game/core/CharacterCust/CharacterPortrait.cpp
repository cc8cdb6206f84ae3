/*
 * Copies the wanted mesh parts of a figure into a picture, with each bone's rest pose worked into
 * the part itself. A figure without a mesh or a rig gives a picture with background and yaw but no
 * model.
 */
#include "CharacterCust/CharacterPortrait.h"

#include "engine/MeshRenderer.h"
#include "engine/Rig.h"

namespace Korvani::CharacterCust {

namespace {
bool InPortrait(const std::string& bone) {
    return bone == "chest" || bone == "neck" || bone == "head" || bone == "upperArm.L" ||
           bone == "upperArm.R";
}
}  // namespace

Engine::Picture CharacterPortrait::Make(const Engine::GameObject& figure,
                                        Engine::Color background) {
    Engine::Picture picture;
    picture.background = background;
    picture.modelYaw =
        200;  // figures face +z; thumbnails are seen from -z: a slight three-quarter view
    const auto* mesh = figure.GetComponent<Engine::MeshRenderer>();
    const auto* rig = figure.GetComponent<Engine::Rig>();
    if (mesh == nullptr || rig == nullptr)
        return picture;
    // The pose is reset on a copy, so the figure keeps the pose it is in.
    Engine::Rig rest = *rig;
    rest.ResetPose();
    std::vector<Engine::BonePose> poses;
    rest.ComputePoses(poses);
    for (const Engine::MeshPart& part : mesh->parts) {
        if (!part.visible || part.bone < 0 || static_cast<std::size_t>(part.bone) >= poses.size())
            continue;
        if (!InPortrait(rest.bones[static_cast<std::size_t>(part.bone)].name))
            continue;
        const Engine::BonePose& pose = poses[static_cast<std::size_t>(part.bone)];
        Engine::MeshPart baked = part;
        // The part's centre is turned by the bone first and then moved to it; the other order
        // would swing the bone's position too.
        baked.center = pose.position + pose.rotation.Rotate(part.center);
        baked.rotation = pose.rotation * part.rotation;
        baked.bone = -1;
        picture.model.push_back(baked);
    }
    return picture;
}

}  // namespace Korvani::CharacterCust
