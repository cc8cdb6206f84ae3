#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/MeshRenderer.h"

namespace Engine {

// 2D shapes of a drawn icon, in a unit square (0,0 top-left to 1,1 bottom-right).
enum class IconShapeKind { Circle, Ring, RoundedRect, Line, Triangle };

struct IconShape {
    IconShapeKind kind = IconShapeKind::Circle;
    Vec2 a;  // circle/ring: centre; rect: top-left; line/triangle: first point
    Vec2 b;  // circle/ring: (radius, ring width); rect: size; line: end; triangle: second
    Vec2 c;  // triangle: third point; rect: (corner radius, 0); line: (width, 0)
    Color color = Color::White();
};

// What an Image's `picture` id shows: a drawn icon, or a small render of a model (thumbnails of
// food, furniture and cars), seen from a three-quarter view.
struct Picture {
    std::vector<IconShape> icon;
    std::vector<MeshPart> model;
    Color background = Color::Clear();
    float modelYaw = 35;  // degrees the model is turned for its thumbnail
};

// Pictures by id, registered by the game at start-up and drawn by the renderer.
class PictureLibrary {
  public:
    static PictureLibrary& Shared();

    void Register(const std::string& id, Picture picture);
    const Picture* Find(const std::string& id) const;
    // Increases whenever a picture is registered, so a renderer can refresh its cache.
    int Version() const { return version_; }

  private:
    std::map<std::string, Picture> pictures_;
    int version_ = 0;
};

}  // namespace Engine
