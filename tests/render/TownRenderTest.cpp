// The town drawn offscreen from the street in front of the player's house, while driving and over
// the whole town, at a landscape and a portrait screen; the frames are written as PNG files into
// the build folder (town-screenshots/) to be looked at.
#include <algorithm>
#include <filesystem>
#include <string>

#include "City/NamedBuildings.h"
#include "City/TownBuilder.h"
#include "City/TownContent.h"
#include "engine/Camera.h"
#include "engine/WorldLabel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTestSupport.h"
#include "render/RenderFixture.h"

namespace RenderTest {
namespace {

namespace fs = std::filesystem;
using Engine::Vec2;
using Engine::Vec3;
using Korvani::City::TownContent;

struct Size {
    int width, height;
    const char* name;
};
constexpr Size kLandscape{1920, 1080, "1920x1080"};
constexpr Size kPortrait{720, 1280, "720x1280"};

class TownRenderTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        town = KorvaniTest::Content()->town.get();
        Show([this](Engine::Scene& scene) {
            objects = Korvani::City::TownBuilder::Build(scene, *town);
            Engine::GameObject& object = scene.CreateObject("Main Camera");
            camera = &object.AddComponent<Engine::Camera>();
            camera->background = town->values.camera.background;
            const auto& pose = town->values.camera;
            object.transform.localRotation = Engine::Quat::Euler(pose.pitch, pose.yaw, 0);
        });
        dir = fs::current_path() / "town-screenshots";
        fs::create_directories(dir);
    }

    // The camera over a point of the ground, as the city follows the car or the player.
    void LookAt(Vec2 target, float size) {
        // A view wider than the city's needs the camera further back, or its lower edge would
        // start under the ground.
        const float back = std::max(1.0f, 1.5f * size / town->values.camera.distance);
        camera->transform().localPosition =
            Vec3{target.x, 0, target.y} + town->values.offsetCarCam * back;
        camera->orthographicSize = size;
    }

    // Draws a frame of that size, keeps its pixels and writes it as dir/<name>-<size>.png.
    void Shoot(const std::string& name, Size size) {
        runtime.screen = {size.width, size.height};
        renderer.DrawFrame(*runtime.scenes.Active(), runtime.ui, size.width, size.height);
        int w = 0, h = 0;
        ASSERT_TRUE(renderer.ReadFrame(frame, w, h));
        frameWidth = w;
        const fs::path path = dir / (name + "-" + size.name + ".png");
        ASSERT_TRUE(renderer.SaveScreenshot(path.string(), size.width, size.height));
        std::printf("town screenshot: %s\n", path.string().c_str());
    }

    // The camera over the middle of the road network, every node in view.
    void FitTheRoads(Size size) {
        const Engine::Quat view = camera->transform().localRotation;
        const Engine::Quat toView = view.Conjugate();
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        Vec2 sum;
        for (const auto& node : town->nodes) {
            const Vec3 v = toView.Rotate({node.position.x, 0, node.position.y});
            minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
            minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
            sum += node.position;
        }
        const Vec3 middleInView{(minX + maxX) / 2, (minY + maxY) / 2, 0};
        const Vec3 middle = view.Rotate(middleInView);
        // The ground point seen at the middle of the view.
        const Vec3 forward = view.Rotate({0, 0, 1});
        const Vec3 ground = middle - forward * (middle.y / forward.y);
        const float aspect = static_cast<float>(size.width) / static_cast<float>(size.height);
        LookAt({ground.x, ground.z},
               std::max((maxY - minY) / 2, (maxX - minX) / 2 / aspect) * 1.08f);
    }

    // The pixel where the world point is drawn; false when it is off the frame.
    bool Pixel(Vec3 world, Rgb& out) const {
        const Vec3 s = camera->WorldToScreenPoint(world);
        return PixelAt(s.x, s.y, out);
    }
    bool PixelAt(float x, float y, Rgb& out) const {
        const std::size_t height = frame.size() / 4 / frameWidth;
        if (x < 0 || y < 0 || x >= static_cast<float>(frameWidth) ||
            y >= static_cast<float>(height))
            return false;
        const std::size_t i =
            (static_cast<std::size_t>(y) * frameWidth + static_cast<std::size_t>(x)) * 4;
        out = {frame[i], frame[i + 1], frame[i + 2]};
        return true;
    }
    static int Luma(Rgb c) { return (c.r * 3 + c.g * 6 + c.b) / 10; }

    // Where the city puts the player in front of a building: on the sidewalk of its side.
    Vec2 InFrontOf(const Korvani::City::TownBuilding& building) const {
        const float r = building.yaw * Engine::kDegToRad;
        const Vec2 front{std::sin(r), std::cos(r)};
        const Vec2 foot = building.position + front * 12.34f;  // its setback from Elm Street
        return foot - front * town->values.distSidewalkFromMedian;
    }

    const TownContent* town = nullptr;
    Korvani::City::TownObjects objects;
    Engine::Camera* camera = nullptr;
    fs::path dir;
    std::vector<std::uint8_t> frame;
    std::size_t frameWidth = 0;
};

// What stands in the streets (lamps, trees, buildings) hidden, so that only the ground is seen.
void ShowOnlyTheGround(Engine::Scene& scene, bool only) {
    Engine::GameObject* town = scene.Find("Town");
    for (const char* name : {"Street Lamps", "Buildings", "Decorations"})
        town->FindDescendant(name)->SetActive(!only);
}

TEST_F(TownRenderTest, TheStreetInFrontOfThePlayersHouseTheLaneOnTheRoadThePeopleOnTheSidewalk) {
    LookAt(InFrontOf(town->playerHouse), town->values.camera.onFootSize);
    for (const Size size : {kLandscape, kPortrait}) {
        ShowOnlyTheGround(*runtime.scenes.Active(), true);
        Shoot("town-street-ground", size);
        // Elm Street runs along x at z = 36 in front of the house: both lanes on the asphalt,
        // both sidewalk lines on the sidewalks.
        int lanes = 0, onAsphalt = 0, walks = 0, onSidewalk = 0;
        for (float x = 277; x <= 297; x += 0.7f) {
            for (const float side : {-1.0f, 1.0f}) {
                Rgb c;
                if (Pixel({x, 0.03f, 36 + side * town->values.distanceCarFromMedian}, c)) {
                    ++lanes;
                    onAsphalt += Luma(c) < 125;
                }
                if (Pixel({x, 0.02f, 36 + side * town->values.distSidewalkFromMedian}, c)) {
                    ++walks;
                    onSidewalk += Luma(c) > 165;
                }
            }
        }
        EXPECT_GE(lanes, 10) << size.name;
        EXPECT_EQ(onAsphalt, lanes) << size.name << ": the lanes are asphalt";
        EXPECT_GE(walks, 10) << size.name;
        // A grout line between two paving stones may fall on a sample.
        EXPECT_GE(onSidewalk, walks * 9 / 10) << size.name << ": the sidewalk lines are sidewalk";
        ShowOnlyTheGround(*runtime.scenes.Active(), false);
        Shoot("town-street", size);
    }
}

TEST_F(TownRenderTest, DowntownWhileDrivingAndTheWholeTownWithItsSigns) {
    LookAt({225, 2}, town->values.camera.drivingSize);
    Shoot("town-driving", kLandscape);
    Shoot("town-driving", kPortrait);

    FitTheRoads(kLandscape);
    Shoot("town-overview", kLandscape);
    // Every sign is drawn over its building: its plate's colour around the sign's point.
    for (std::size_t i = 0; i < town->namedBuildings.size(); ++i) {
        const Engine::GameObject* sign = objects.Named(i)->FindDescendant("Sign");
        ASSERT_NE(sign, nullptr);
        const Rgb plate = ToRgb(sign->GetComponent<Engine::WorldLabel>()->background);
        const Vec3 at = camera->WorldToScreenPoint(sign->transform.Position());
        int near = 0;
        for (float dx = -40; dx <= 40; dx += 4) {
            Rgb c;
            near += PixelAt(at.x + dx, at.y + 13, c) && Near(c, plate, 40);
        }
        EXPECT_GT(near, 5) << Korvani::City::kNamedBuildings[i].field;
    }
    FitTheRoads(kPortrait);
    Shoot("town-overview", kPortrait);
}

TEST_F(TownRenderTest, EveryBuildingWithAUseUpCloseWithItsSignOverIt) {
    constexpr Size kClose{960, 540, "960x540"};
    for (std::size_t i = 0; i < town->namedBuildings.size(); ++i) {
        const auto& building = town->namedBuildings[i];
        LookAt(building.position, 16);
        Shoot(std::string("town-") + building.name, kClose);
        const Engine::GameObject* sign = objects.Named(i)->FindDescendant("Sign");
        const Rgb plate = ToRgb(sign->GetComponent<Engine::WorldLabel>()->background);
        const Vec3 at = camera->WorldToScreenPoint(sign->transform.Position());
        int onPlate = 0;
        for (float dy = -8; dy <= 8; dy += 2) {
            for (float dx = -40; dx <= 40; dx += 2) {
                Rgb c;
                onPlate += PixelAt(at.x + dx, at.y + dy, c) && Near(c, plate, 30);
            }
        }
        EXPECT_GT(onPlate, 40) << building.name << ": its sign reads over it";
    }
}

TEST_F(TownRenderTest, ThumbnailsOfEveryCarAndFood) {
    const auto& catalogue = KorvaniTest::Publish();
    Engine::Scene& scene = *runtime.scenes.Active();
    Engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.layer = Engine::Layer::UI;
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<Engine::RectTransform>();
    Engine::GameObject& sheet = canvas.CreateChild("Sheet");
    sheet.AddComponent<Engine::RectTransform>().Place({0.5f, 0.5f}, {}, {1920, 1080});
    sheet.AddComponent<Engine::Image>().color = Engine::Color::Rgb(245, 240, 228);
    std::vector<std::string> pictures;
    for (const auto& car : catalogue.cars)
        pictures.push_back(car->thumbnail);
    for (const auto& article : catalogue.foodArticles)
        pictures.push_back(article->thumbnail);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        Engine::GameObject& cell = sheet.CreateChild(pictures[i]);
        const float x = 20 + 160 * static_cast<float>(i % 11);
        const float y = 20 + 160 * static_cast<float>(i / 11);
        cell.AddComponent<Engine::RectTransform>().Place({0, 0}, {x, y}, {150, 150}, {0, 0});
        auto& image = cell.AddComponent<Engine::Image>();
        image.picture = pictures[i];
        image.color = Engine::Color::White();
    }
    runtime.screen = {kLandscape.width, kLandscape.height};
    runtime.Frame(Engine::Time::kVirtualFrame);
    Shoot("town-thumbnails", kLandscape);
    // Each picture drew its model: some of its cell differs from the sheet.
    const Rgb paper{245, 240, 228};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const int cx = 20 + 75 + 160 * static_cast<int>(i % 11);
        const int cy = 20 + 75 + 160 * static_cast<int>(i / 11);
        int drawn = 0;
        for (int d = -30; d <= 30; d += 5) {
            Rgb c;
            drawn += PixelAt(static_cast<float>(cx + d), static_cast<float>(cy + d / 2), c) &&
                     !Near(c, paper, 20);
        }
        EXPECT_GT(drawn, 2) << pictures[i];
    }
}

}  // namespace
}  // namespace RenderTest
