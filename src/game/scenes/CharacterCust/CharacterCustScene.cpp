/*
 * Puts the character creation scene together: canvas, controller object and windows manager first,
 * then the references the controller needs, then the 3D stage and the panels, which fill in the
 * rest.
 */
#include "CharacterCust/CharacterCustScene.h"

#include "CharacterCust/CharacterCustMgr.h"
#include "CharacterCust/CharacterCustPanels.h"
#include "CharacterCust/CharacterCustStage.h"
#include "CharacterCust/CharacterModelLibrary.h"
#include "UI/ObjectiveWindowStep.h"
#include "UI/SceneCanvas.h"
#include "UI/UIWindowsManager.h"

namespace Korvani::CharacterCust {

void BuildCharacterCustScene(Engine::Scene& scene) {
    Engine::GameObject& canvas = UI::SceneCanvas::Create(scene);
    Engine::GameObject& controller = scene.CreateObject("CharacterCustMgr");
    UI::UIWindowsManager& windows = UI::SceneCanvas::CreateWindowsManager(scene, &controller);
    auto& mgr = controller.AddComponent<CharacterCustMgr>();
    mgr.UIWindowsMan = Engine::RefTo(&windows);
    mgr.canvasGO = canvas.GetRef();
    auto& goalWindows = controller.AddComponent<UI::ObjectiveWindowStep>();
    goalWindows.UIWindowsMan = Engine::RefTo(&windows);
    goalWindows.canvasGO = canvas.GetRef();
    // The stage comes first because it sets mgr.cameraRig. The panels' Build gives the rig the
    // panels to keep clear of, and skips that step if there is no rig.
    CharacterCustStage::Build(scene, mgr);
    CharacterCustPanels::Build(canvas, mgr);
}

}  // namespace Korvani::CharacterCust
