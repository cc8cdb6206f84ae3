/*
 * Converts between the view size as on a landscape screen and the camera's real orthographic size
 * through one remembered factor, reapplied to the size and the zoom limits as the screen's aspect
 * changes.
 */
#include "City/CityViewFit.h"

#include <stdexcept>

#include "Camera/PanZoom.h"
#include "engine/Camera.h"

namespace Korvani::City {

float CityViewFit::UprightFactor(float aspect) {
    return aspect > 0 && aspect < 1 ? 1 / aspect : 1;
}

Engine::Camera& CityViewFit::OwnCamera() const {
    auto* camera = gameObject().GetComponent<Engine::Camera>();
    if (camera == nullptr)
        throw std::logic_error("the city's view fit is not on a camera");
    return *camera;
}

void CityViewFit::FollowScreen() {
    Engine::Camera& camera = OwnCamera();
    const float factor = UprightFactor(camera.Aspect());
    if (factor != factor_) {
        // Scaling by the ratio keeps the player's zoom: when aspect 2 becomes 0.5, the factor goes
        // from 1 to 2 and a size of 25 becomes 50.
        camera.orthographicSize *= factor / factor_;
        factor_ = factor;
    }
    if (CamerasAndControls::PanZoom* zoom = panZoom.Get()) {
        zoom->zoomOutMin = zoomOutMin * factor_;
        zoom->zoomOutMax = zoomOutMax * factor_;
    }
}

void CityViewFit::SetViewSize(float size) {
    // Updates factor_ first, or a size set just after a turn would use the old aspect.
    FollowScreen();
    OwnCamera().orthographicSize = size * factor_;
}

float CityViewFit::ViewSize() const {
    return OwnCamera().orthographicSize / factor_;
}

void CityViewFit::Update() {
    FollowScreen();
}

}  // namespace Korvani::City
