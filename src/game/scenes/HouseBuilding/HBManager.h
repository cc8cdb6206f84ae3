#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "General/Vector2Int.h"
#include "HouseBuilding/HBCellMap.h"
#include "HouseBuilding/HBFootprintHighlight.h"
#include "HouseBuilding/HBGrid.h"
#include "HouseBuilding/HBPlacingModes.h"
#include "HouseRepresentation/HouseArticle.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Korvani::CamerasAndControls {
class PanZoom;
}
namespace Korvani::HouseRepresentation {
class FloorMatPool;
class HouseRepresenter;
}  // namespace Korvani::HouseRepresentation
namespace Korvani::UI {
class UIWindowsManager;
}

namespace Korvani::HouseBuilding {

class HouseArticlePool;

// The controller of the "HouseBuilding" scene (object "House Building Manager"): the player's
// own house on the placement grid, the furniture shop, placing a bought article, moving, turning
// and deleting furniture, changing floor materials and enlarging the house. One menu shows at a
// time: home (the shop), placing, move-and-delete, floors, improvement. Leaving writes the house
// into GameData::playerHouse and opens "House"; nothing is saved to the store here.
class HBManager : public Engine::ComponentOf<HBManager> {
  public:
    using ButtonRef = Engine::Ref<Engine::Button>;
    using ArticlePtr = std::shared_ptr<HouseRepresentation::HouseArticle>;

    // --- set in the scene ---------------------------------------------------------------------
    ButtonRef rotateButton, confirmButton, backPositioningButton, backHBButton;
    Engine::ObjectRef houseBuildingHome, articlePositioningMenu;
    HBGrid grid;
    std::shared_ptr<const HouseArticlePool> articlePool;
    Engine::ObjectRef articleContainer;  // the shop's slots; child 0 is the slot template
    Engine::Ref<Engine::Image> selArticlePres;
    Engine::Ref<Engine::Label> selArticlePrice;
    ButtonRef tryArticleBut;
    std::string transparent;  // picture id that shows nothing
    Engine::Ref<HouseRepresentation::HouseRepresenter> houseRepresenter;
    ButtonRef moveDropButton, confirmMoveButton;
    Engine::ObjectRef moveDropMenu;
    ButtonRef backMoveDeleteButton, cancelMoveButton, rotateMovingButton;
    Engine::Ref<UI::UIWindowsManager> UIWindowsMan;
    Engine::ObjectRef canvasGO;
    Engine::Color placementPlaneMat;  // free cells of the footprint highlight
    std::vector<Engine::Ref<Engine::Label>> moneyTexts;
    ButtonRef cameraButton, cameraMoveDropButton;
    Engine::Ref<CamerasAndControls::PanZoom> cam;
    ButtonRef changeFloorsButton;
    Engine::ObjectRef floorsContainer, floorsPanel;  // material slots; child 0 the template
    ButtonRef closeFloorPanel, confirmFloor, cancelFloor, backChangingFloorButton;
    Engine::ObjectRef changingFloorsMenu;
    std::shared_ptr<const HouseRepresentation::FloorMatPool> floorMatPool;
    Engine::ObjectRef improveMenu;
    Engine::Ref<Engine::Label> nPiecesText;
    ButtonRef leftImprovement, rightImprovement, improveButton;
    Engine::Ref<Engine::Label> improvementPrice;
    Engine::Ref<Engine::Image> improvementImage;
    std::vector<std::string> improvementThumbnails;  // one per configuration, in order
    ButtonRef improveMenuButton, backImproveButton;
    // What this scene shows beside them: the selected article's name, the shop's pages, the
    // placing, moving and floor hints, how the configuration shown relates to the house, and the
    // warning colours of the footprint highlight (cells taken, cells off the floor).
    Engine::Ref<Engine::Label> selArticleName;
    ButtonRef previousShopPage, nextShopPage;
    Engine::Ref<Engine::Label> shopPageText;
    Engine::Ref<Engine::Label> placingHint, floorHint, improvementStatus;
    Engine::Color placementPlaneTakenMat, placementPlaneOffFloorMat;
    int shopPageSize = 12;

    // --- run-time state -----------------------------------------------------------------------
    std::shared_ptr<const Engine::GameObject> objectToPlace;
    Engine::ObjectRef objectPlacing;
    Engine::ObjectRef placementPlane;
    General::Vector2Int articleSize;
    std::string rotation = "0";
    General::Vector2Int cellHit;
    std::int32_t numArticleSel = -1;
    Engine::ObjectRef gridGO;
    PlacingMode placingMode = PlacingMode::noMode;
    bool canClickOnHouseArticles = false;
    General::Vector2Int initialMovingPos;
    std::string initialMovingRot;
    bool cameraMovementsEnabled = false;
    bool camMvtEnabledBackup = false;
    Engine::ObjectRef floorSelected;
    bool canClickOnFloors = false;
    std::int32_t previousIdMatFloor = -1;
    std::int32_t idFloorMatSelected = 0;
    std::int32_t idImprovementSelected = 0;
    Engine::ObjectRef screenUI;
    ArticlePtr movingArticle;  // the record of the article being moved
    int shopPage = 0;

    // The scene's set-up, once the fields above are set.
    void SetUp();
    void Update() override;

    // --- taps on the world --------------------------------------------------------------------
    void ClickedOnHouseArticle(Engine::GameObject& article);
    void ClickedOnFloor(Engine::GameObject& floor);

    // --- the home menu and the shop -----------------------------------------------------------
    void UpdateMoneyTexts();
    void SelectArticle(std::int32_t index);
    void UpdateArticlePresZone();
    void ShowShopPage(int page);
    int ShopPageCount() const;
    void LeaveHouseBuilding();  // backHBButton

    // --- placing ------------------------------------------------------------------------------
    void StartPlacing();  // tryArticleBut
    void BuyArticle();    // confirmButton
    void LeavePlacing();  // backPositioningButton
    void RotatePlacementObjects();
    void UpdatePlacementObjectsPos();
    void CameraButtonClicked();

    // --- moving and deleting ------------------------------------------------------------------
    void OpenMoveMenu();  // moveDropButton
    void StartMoving(const ArticlePtr& article);
    void ConfirmMoving();  // confirmMoveButton
    void CancelMoving();   // cancelMoveButton
    void LeaveMoveMenu();  // backMoveDeleteButton
    void AskToDelete(const ArticlePtr& article);
    void DeleteArticle(const ArticlePtr& article);

    // --- floors -------------------------------------------------------------------------------
    void OpenFloorMenu();  // changeFloorsButton
    void ChooseFloorMaterial(std::size_t index);
    void ConfirmFloorMaterial();  // confirmFloor
    void CancelFloorMaterial();   // cancelFloor
    void CloseFloorPanel();       // closeFloorPanel
    void LeaveFloorMenu();        // backChangingFloorButton

    // --- improvement --------------------------------------------------------------------------
    void OpenImproveMenu();  // improveMenuButton
    void UpdateImprovementMenu();
    void ShowPreviousImprovement();  // leftImprovement
    void ShowNextImprovement();      // rightImprovement
    void ImproveHouse();             // improveButton
    void LeaveImproveMenu();         // backImproveButton

    // Floor pieces of configuration `conf` (1-based), from its template.
    std::size_t FloorsOfConfiguration(std::int32_t conf) const;

  private:
    void WireButtons();
    void FillShop();
    void FillFloorMaterials();
    void BuildHouse();
    void AttachFloorListeners();
    void AttachArticleBehaviour(const ArticlePtr& article);

    // The pointer over a floor piece moves the copy or the article being moved.
    void FollowPointer();
    bool FloorPointUnderPointer(Engine::Vec3& point) const;
    void CreatePlacingCopy();
    void MakePlacementPlane(Engine::GameObject& object);
    void DestroyPlacementPlane();
    // The object's turn as its record would give it: the template's own, then `rotation`.
    void TurnObjectTo(Engine::GameObject& object, std::int32_t id, const std::string& rot) const;
    void ShowPlacingButtons(bool shown);
    void ShowMovingButtons(bool shown);
    // Leaves the mode as the table says; false (nothing done) when it has no such transition.
    bool ChangeMode(PlacingEvent event);
    void RecolourPlacementPlane();
    void ReportPurchaseGoal(std::int32_t id);
    void UpdatePlacingHint();

    void ShowMenu(const Engine::ObjectRef& menu);
    void SetCameraMovements(bool enabled);
    void ColourCameraButtons();
    void ShowMessage(const std::string& text);
    std::size_t FloorIndexOf(const Engine::GameObject& floor) const;
    void ApplyRecordedMaterial(Engine::GameObject& floor, std::int32_t matId);
    Engine::GameObject& Canvas() const;

    static void Show(const ButtonRef& button, bool shown);
    static void Show(const Engine::ObjectRef& object, bool shown);

    HBCellMap cellMap_;
    std::string placingTemplateName_;
    int planeStartDegrees_ = 0;  // the turn the highlight was made at
    bool hasCell_ = false;       // cellHit was set by the pointer (or the article being moved)
};

}  // namespace Korvani::HouseBuilding
