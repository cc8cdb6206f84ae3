#pragma once
#include "engine/Scene.h"

namespace Korvani::CharacterCust {

class CharacterCustMgr;

// The 3D side of character creation: a soft studio backdrop with a round podium, the camera, and
// the reference markers where the model stands (template chooser; body, hair, face and wrist
// viewpoints), each with the camera pose that frames it. The model is drawn beside the panels on
// a landscape screen, above them on an upright one (CustCameraRig).
class CharacterCustStage {
  public:
    static void Build(Engine::Scene& scene, CharacterCustMgr& mgr);

  private:
    static void Backdrop(Engine::Scene& scene);
    static void Podium(Engine::Scene& scene);
    static void Plants(Engine::Scene& scene);
    static void Camera(Engine::Scene& scene, CharacterCustMgr& mgr);
    static void References(Engine::Scene& scene, CharacterCustMgr& mgr);
};

}  // namespace Korvani::CharacterCust
