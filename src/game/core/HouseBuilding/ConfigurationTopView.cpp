#include "HouseBuilding/ConfigurationTopView.h"

#include "engine/MeshRenderer.h"

namespace Korvani::HouseBuilding {

namespace {

// Thumbnails are seen from 28 degrees above the horizon; tilting the plan by the remaining
// 62 degrees towards the viewer shows it from straight above, the house's +z at the top.
constexpr float kTiltDegrees = -62;
const Engine::Color kKeptFloor = Engine::Color::Rgb(0xE8, 0xD9, 0xBE);
const Engine::Color kAddedFloor = Engine::Color::Rgb(0x61, 0x95, 0xFF);

void AddPartsOf(const Engine::GameObject& object, const Engine::Transform& parent,
                const Engine::Quat& tilt, const Engine::Color* recolour,
                std::vector<Engine::MeshPart>& out) {
    const Engine::Transform& t = object.transform;
    const Engine::Vec3 position = parent.localPosition + t.localPosition;
    if (const auto* mesh = object.GetComponent<Engine::MeshRenderer>()) {
        for (Engine::MeshPart part : mesh->parts) {
            part.center = tilt.Rotate(position + t.localRotation.Rotate(part.center));
            part.rotation = tilt * t.localRotation * part.rotation;
            if (recolour != nullptr) {
                part.color = *recolour;
                part.pattern = Engine::Pattern::Flat;
            }
            out.push_back(part);
        }
    }
    for (const auto& child : object.Children())
        AddPartsOf(*child, t, tilt, recolour, out);
}

}  // namespace

Engine::Picture ConfigurationTopView::Of(const Engine::GameObject& configuration,
                                         std::size_t keptFloors) {
    Engine::Picture picture;
    picture.modelYaw = 0;
    const Engine::Quat tilt = Engine::Quat::AngleAxis(kTiltDegrees, {1, 0, 0});
    const Engine::Transform root;  // the template's own placement is left out
    const std::size_t floors = configuration.ChildCount() == 0 ? 0 : configuration.ChildCount() - 1;
    for (std::size_t i = 0; i < configuration.ChildCount(); ++i) {
        const Engine::Color* colour = nullptr;
        if (i < floors)
            colour = i < keptFloors ? &kKeptFloor : &kAddedFloor;
        AddPartsOf(configuration.Child(i), root, tilt, colour, picture.model);
    }
    return picture;
}

void ConfigurationTopView::RegisterAll(
    const std::vector<std::shared_ptr<const Engine::GameObject>>& configurations) {
    const auto floorsOf = [](const Engine::GameObject& c) {
        return c.ChildCount() == 0 ? std::size_t{0} : c.ChildCount() - 1;
    };
    for (std::size_t c = 0; c < configurations.size(); ++c) {
        // The first house has nothing before it: all of it is what the player has.
        const std::size_t kept =
            c == 0 ? floorsOf(*configurations[c]) : floorsOf(*configurations[c - 1]);
        Engine::PictureLibrary::Shared().Register(PictureId(static_cast<std::int32_t>(c + 1)),
                                                  Of(*configurations[c], kept));
    }
}

}  // namespace Korvani::HouseBuilding
