// content/town/scene.json: the town's extent, speeds and lanes, camera and road look.
#include "City/TownContent.h"

namespace Korvani::City {

using json = nlohmann::json;

// Fills the values that the other readers check against: CheckInside needs the bounds, and the
// car, decoration and area checks need the road's half width. It therefore comes before them.
void TownContent::ReadScene(const General::ContentReader& file) {
    const json& root = file.Root();
    const json& bounds = file.Object(root, "bounds", "");
    values.boundsMin = file.Vec2(bounds, "min", "bounds", 1e5f);
    values.boundsMax = file.Vec2(bounds, "max", "bounds", 1e5f);
    // Equal values fail too, so the town has a positive extent on both axes.
    if (values.boundsMax.x <= values.boundsMin.x || values.boundsMax.y <= values.boundsMin.y)
        file.Fail("bounds", "max must lie beyond min on both axes");

    const json& r = file.Object(root, "roads", "");
    TownSceneValues::RoadLook& roads = values.roads;
    // Both widths are read before the car and sidewalk distances, which are checked against them
    // below.
    roads.halfWidth = file.Float(r, "halfWidth", "roads", 0.5f, 20);
    roads.sidewalkWidth = file.Float(r, "sidewalkWidth", "roads", 0.2f, 20);
    roads.dashLength = file.Float(r, "dashLength", "roads", 0.2f, 50);
    roads.lampSpacing = file.Float(r, "lampSpacing", "roads", 5, 500);
    roads.asphalt = file.Color(r, "asphalt", "roads");
    roads.asphalt2 = file.Color(r, "asphalt2", "roads");
    roads.sidewalk = file.Color(r, "sidewalk", "roads");
    roads.sidewalk2 = file.Color(r, "sidewalk2", "roads");
    roads.marking = file.Color(r, "marking", "roads");

    values.carSpeed = file.Float(root, "carSpeed", "", 0.5f, 200);
    values.distanceCarFromMedian = file.Float(root, "distanceCarFromMedian", "", 0.1f, 20);
    values.distSidewalkFromMedian = file.Float(root, "distSidewalkFromMedian", "", 0.1f, 40);
    // The car drives on the asphalt, the people stand on the sidewalk beside it.
    if (values.distanceCarFromMedian >= roads.halfWidth)
        file.Fail("distanceCarFromMedian", "the car's lane must lie on the road (roads.halfWidth)");
    // Both edges are excluded. With a half width of 4 and a sidewalk of 2, a distance of 5 passes
    // while 4 and 6 fail.
    if (values.distSidewalkFromMedian <= roads.halfWidth ||
        values.distSidewalkFromMedian >= values.StreetHalfWidth()) {
        file.Fail("distSidewalkFromMedian",
                  "must lie on the sidewalk, between roads.halfWidth and roads.halfWidth + "
                  "roads.sidewalkWidth");
    }

    const json& c = file.Object(root, "camera", "");
    TownSceneValues::CameraPose& camera = values.camera;
    camera.pitch = file.Float(c, "pitch", "camera", 10, 90);
    camera.yaw = file.Float(c, "yaw", "camera", -360, 360);
    camera.distance = file.Float(c, "distance", "camera", 10, 1000);
    camera.drivingSize = file.Float(c, "drivingSize", "camera", 1, 500);
    camera.onFootSize = file.Float(c, "onFootSize", "camera", 1, 500);
    camera.zoomOutMin = file.Float(c, "zoomOutMin", "camera", 0.5f, 500);
    // The minimum just read serves as the lower limit here, so the order of these two lines
    // matters and the zoom range cannot be reversed.
    camera.zoomOutMax = file.Float(c, "zoomOutMax", "camera", camera.zoomOutMin, 500);
    camera.background = file.Color(c, "background", "camera");
    // The camera looks along its own +z, so turning that axis by pitch and yaw gives the view
    // direction at length 1.
    const Engine::Vec3 forward = Engine::Quat::Euler(camera.pitch, camera.yaw, 0).Rotate({0, 0, 1});
    // Going backwards along the view by the distance keeps the followed point in the middle of the
    // picture. Changes to pitch, yaw or distance after this do not reach the offset.
    values.offsetCarCam = forward * -camera.distance;

    const json& ground = file.Object(root, "ground", "");
    values.groundColor = file.Color(ground, "color", "ground");
    values.groundColor2 = file.Color(ground, "color2", "ground");
}

}  // namespace Korvani::City
