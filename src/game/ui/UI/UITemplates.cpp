#include "UI/UITemplates.h"

#include "UI/ConfirmStyleWindow.h"
#include "UI/EventDetailsWindow.h"
#include "UI/GameObjectivesWindow.h"
#include "UI/InformationWindow.h"
#include "UI/InteractionPanel.h"
#include "UI/InventoryWindow.h"
#include "UI/JobDetailsWindow.h"
#include "UI/MultiButtonsWindWT.h"
#include "UI/NewEventWindow.h"
#include "UI/OkStyleWindow.h"
#include "UI/OneButtonWindWithText.h"
#include "UI/RestaurantStyleWindow.h"
#include "UI/RomanceObjectivesWindow.h"
#include "UI/TwoButtonsWindow.h"
#include "UI/UIHudTemplates.h"
#include "UI/UIPictures.h"
#include "UI/UIStyle.h"
#include "UI/UIWidgets.h"
#include "UI/UIWindowsManager.h"

namespace Korvani::UI {

using Engine::GameObject;
using Engine::RefTo;
using Engine::TextAlign;
using Engine::Vec2;
using W = UIWidgets;

namespace {

struct Frame {
    std::unique_ptr<GameObject> root;
    GameObject* panel;
};

// A centred window body of the given size.
Frame MakeFrame(const char* name, Vec2 size) {
    Frame f{W::Root(name, size), nullptr};
    f.panel = &W::Card(*f.root);
    return f;
}

void Place(GameObject& o, Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
    W::RectOf(o).Place(anchor, position, size, pivot);
}

// Bottom-centre placement of a window's main button.
void PlaceBottom(Engine::Button& b, float x, Vec2 size = {440, Style::kButtonHeight}) {
    Place(b.gameObject(), {0.5f, 1}, {x, -60}, size, {0.5f, 1});
}

Engine::Label& BodyText(GameObject& panel, float left, float top, float right, float bottom,
                        bool emphasis = false) {
    auto& text = W::Text(panel, "Text", "", emphasis ? 48 : Style::kBodySize,
                         emphasis ? Style::kTitleText : Style::kBodyText, emphasis);
    W::RectOf(text.gameObject()).Stretch(left, top, right, bottom);
    return text;
}

// A soft rounded box holding a label, for values the form shows (type, day, time).
Engine::Label& ValuePill(GameObject& panel, const char* name, Vec2 position, Vec2 size) {
    GameObject& pill = W::Node(panel, name);
    Place(pill, {0, 0}, position, size, {0, 0});
    W::AddPanelImage(pill, Style::kSoftFill, 28, true).raycastTarget = false;
    auto& label = W::Text(pill, "Value", "", 42, Style::kTitleText, true);
    W::RectOf(label.gameObject()).Stretch(16, 4, 16, 4);
    return label;
}

Engine::Label& Caption(GameObject& panel, const char* text, Vec2 position) {
    auto& label = W::Text(panel, "Caption", text, 36, Style::kMutedText, true, TextAlign::Left);
    Place(label.gameObject(), {0, 0}, position, {220, 100}, {0, 0});
    return label;
}

Engine::Button& SmallButton(GameObject& panel, const char* name, const char* text, ButtonKind kind,
                            Vec2 position, Vec2 size) {
    auto& b = W::MakeButton(panel, name, text, kind);
    Place(b.gameObject(), {0, 0}, position, size, {0, 0});
    return b;
}

// The right-hand card of the shop and inventory: the selected article.
GameObject& Presentation(GameObject& panel, Engine::Ref<Engine::Image>& imagePres,
                         Engine::Ref<Engine::Label>& textPres) {
    GameObject& pres = W::Node(panel, "Presentation");
    Place(pres, {1, 0}, {-70, 160}, {470, 660}, {1, 0});
    W::AddPanelImage(pres, Style::kSoftFill, 32, true).raycastTarget = false;
    auto& picture = W::Picture(pres, "Picture", UIPictures::kTransparent);
    Place(picture.gameObject(), {0.5f, 0}, {0, 34}, {240, 240}, {0.5f, 0});
    auto& name = W::Text(pres, "Name", "", 40, Style::kTitleText, true);
    Place(name.gameObject(), {0.5f, 0}, {0, 288}, {420, 92}, {0.5f, 0});
    imagePres = RefTo(&picture);
    textPres = RefTo(&name);
    return pres;
}

}  // namespace

UITemplates::Template UITemplates::BlockerTemplate() {
    auto root = W::Root("ScreenUI", {0, 0});
    W::RectOf(*root).Stretch();
    auto& image = root->AddComponent<Engine::Image>();
    image.color = Style::kBlocker;
    image.raycastTarget = true;
    return Template(std::move(root));
}

UITemplates::Template UITemplates::TwoButtonsTemplate() {
    Frame f = MakeFrame("TwoButtonsWindow", {820, 460});
    auto& w = f.root->AddComponent<TwoButtonsWindow>();
    auto& b1 = W::MakeButton(*f.panel, "Button1", "", ButtonKind::Primary);
    Place(b1.gameObject(), {0.5f, 0.5f}, {0, -78}, {560, 120});
    auto& b2 = W::MakeButton(*f.panel, "Button2", "", ButtonKind::Primary);
    Place(b2.gameObject(), {0.5f, 0.5f}, {0, 78}, {560, 120});
    w.button1 = RefTo(&b1);
    w.button2 = RefTo(&b2);
    w.closeButton = RefTo(&W::MakeCloseButton(*f.panel));
    return Template(std::move(f.root));
}

UITemplates::Template UITemplates::ConfirmStyleTemplate() {
    Frame f = MakeFrame("ConfirmStyleWindow", {1160, 520});
    auto& w = f.root->AddComponent<ConfirmStyleWindow>();
    w.text = RefTo(&BodyText(*f.panel, 120, 80, 120, 200));
    auto& b1 = W::MakeButton(*f.panel, "Button1", "", ButtonKind::Primary);
    PlaceBottom(b1, -240);
    auto& b2 = W::MakeButton(*f.panel, "Button2", "", ButtonKind::Confirm);
    PlaceBottom(b2, 240);
    w.button1 = RefTo(&b1);
    w.button2 = RefTo(&b2);
    w.closeButton = RefTo(&W::MakeCloseButton(*f.panel));
    return Template(std::move(f.root));
}

UITemplates::Template UITemplates::OkStyleTemplate() {
    Frame f = MakeFrame("OkStyleWindow", {1080, 520});
    auto& w = f.root->AddComponent<OkStyleWindow>();
    w.text = RefTo(&BodyText(*f.panel, 120, 80, 120, 196));
    auto& b = W::MakeButton(*f.panel, "Button", "", ButtonKind::Confirm);
    PlaceBottom(b, 0);
    w.button = RefTo(&b);
    w.closeButton = RefTo(&W::MakeCloseButton(*f.panel));
    return Template(std::move(f.root));
}

UITemplates::Template UITemplates::OneButtonTemplate() {
    Frame f = MakeFrame("OneButtonWindWithText", {1000, 500});
    auto& w = f.root->AddComponent<OneButtonWindWithText>();
    w.text = RefTo(&BodyText(*f.panel, 120, 100, 120, 200, true));
    auto& b = W::MakeButton(*f.panel, "Button", "", ButtonKind::Primary);
    PlaceBottom(b, 0, {460, Style::kButtonHeight});
    w.button = RefTo(&b);
    w.closeButton = RefTo(&W::MakeCloseButton(*f.panel));
    return Template(std::move(f.root));
}

UITemplates::Template UITemplates::InformationTemplate() {
    Frame f = MakeFrame("InformationWindow", {960, 400});
    auto& w = f.root->AddComponent<InformationWindow>();
    w.text = RefTo(&BodyText(*f.panel, 130, 80, 130, 80, true));
    w.closeButton = RefTo(&W::MakeCloseButton(*f.panel));
    return Template(std::move(f.root));
}

UITemplates::Template UITemplates::MultiButtonsTemplate() {
    Frame f = MakeFrame("MultiButtonsWindWT", {1000, 320});
    auto& w = f.root->AddComponent<MultiButtonsWindWT>();
    w.text = RefTo(&W::Title(*f.panel, ""));
    GameObject& container = W::Node(*f.panel, "Container");
    Place(container, {0.5f, 0}, {0, 156}, {762, 104}, {0.5f, 0});
    auto& grid = W::Layout(container, Engine::LayoutKind::Grid, 18);
    grid.cellSize = {760, 104};
    auto& entry = W::MakeButton(container, "Entry", "", ButtonKind::Primary);
    entry.GetLabel()->color = Style::kListText;
    w.container = container.GetRef();
    w.closeButton = RefTo(&W::MakeCloseButton(*f.panel));
    return Template(std::move(f.root));
}

UITemplates::Template UITemplates::RestaurantStyleTemplate() {
    Frame f = MakeFrame("RestaurantStyleWindow", {1500, 880});
    auto& w = f.root->AddComponent<RestaurantStyleWindow>();
    w.title = RefTo(&W::Title(*f.panel, ""));
    GameObject& container = W::Node(*f.panel, "Container");
    Place(container, {0, 0}, {70, 160}, {880, 660}, {0, 0});
    W::Layout(container, Engine::LayoutKind::Grid, 18).cellSize = {200, 236};
    // An entry: first child its picture, second its price.
    GameObject& item = W::Node(container, "Item");
    W::AddPanelImage(item, Style::kPanel, 26, true);
    item.AddComponent<Engine::Button>();
    auto& picture = W::Picture(item, "Picture", UIPictures::kTransparent);
    Place(picture.gameObject(), {0.5f, 0}, {0, 16}, {150, 150}, {0.5f, 0});
    auto& price = W::Text(item, "Price", "", 34, Style::kPrimaryDark, true);
    Place(price.gameObject(), {0.5f, 1}, {0, -12}, {184, 50}, {0.5f, 1});
    w.container = container.GetRef();
    GameObject& pres = Presentation(*f.panel, w.imagePres, w.textPres);
    auto& itemPrice = W::Text(pres, "Price", "", 46, Style::kPrimaryDark, true);
    Place(itemPrice.gameObject(), {0.5f, 0}, {0, 386}, {420, 64}, {0.5f, 0});
    w.itemPrice = RefTo(&itemPrice);
    auto& buy = W::MakeButton(pres, "BuyButton", "Buy", ButtonKind::Confirm);
    Place(buy.gameObject(), {0.5f, 1}, {0, -34}, {380, Style::kButtonHeight}, {0.5f, 1});
    w.buyButton = RefTo(&buy);
    w.closeButton = RefTo(&W::MakeCloseButton(*f.panel));
    return Template(std::move(f.root));
}

UITemplates::Template UITemplates::InventoryTemplate() {
    Frame f = MakeFrame("InventoryWindow", {1500, 880});
    auto& w = f.root->AddComponent<InventoryWindow>();
    w.title = RefTo(&W::Title(*f.panel, "Inventory"));
    GameObject& container = W::Node(*f.panel, "Container");
    Place(container, {0, 0}, {70, 164}, {862, 660}, {0, 0});
    W::Layout(container, Engine::LayoutKind::Grid, 16).cellSize = {124, 124};
    GameObject& slot = W::Node(container, "Slot");
    W::AddPanelImage(slot, Style::kSoftFill, 24, true);
    slot.AddComponent<Engine::Button>();
    auto& picture = W::Picture(slot, "Picture", UIPictures::kTransparent);
    W::RectOf(picture.gameObject()).Stretch(12, 12, 12, 12);
    w.container = container.GetRef();
    GameObject& pres = Presentation(*f.panel, w.imagePres, w.textPres);
    auto& eat = W::MakeButton(pres, "EatButton", "Eat", ButtonKind::Confirm);
    Place(eat.gameObject(), {0.5f, 1}, {0, -152}, {380, 104}, {0.5f, 1});
    auto& drop = W::MakeButton(pres, "DropButton", "Drop", ButtonKind::Danger);
    Place(drop.gameObject(), {0.5f, 1}, {0, -34}, {380, 104}, {0.5f, 1});
    w.eatButton = RefTo(&eat);
    w.dropButton = RefTo(&drop);
    w.closeButton = RefTo(&W::MakeCloseButton(*f.panel));
    return Template(std::move(f.root));
}

UITemplates::Template UITemplates::NewEventTemplate() {
    Frame f = MakeFrame("NewEventWindow", {1300, 960});
    auto& w = f.root->AddComponent<NewEventWindow>();
    GameObject& p = *f.panel;
    W::Title(p, "New event");
    w.closeButton = RefTo(&W::MakeCloseButton(p));
    Caption(p, "Type", {80, 150});
    Caption(p, "Day", {80, 270});
    Caption(p, "Time", {80, 390});
    Caption(p, "Guests", {80, 510});
    GameObject& guestsBox = W::Node(p, "GuestsBox");
    Place(guestsBox, {0, 0}, {320, 510}, {900, 130}, {0, 0});
    W::AddPanelImage(guestsBox, Style::kSoftFill, 28, true).raycastTarget = false;
    auto& guests = W::Text(guestsBox, "Guests", "", 36, Style::kBodyText);
    W::RectOf(guests.gameObject()).Stretch(24, 8, 24, 8);
    // Fields in their declared order.
    w.addGuestButton = RefTo(&SmallButton(p, "AddGuestButton", "Add guest", ButtonKind::Primary,
                                          {320, 664}, {340, 104}));
    w.removeGuestButton = RefTo(&SmallButton(p, "RemoveGuestButton", "Remove guest",
                                             ButtonKind::Secondary, {680, 664}, {340, 104}));
    auto& type = ValuePill(p, "TypePill", {320, 150}, {560, 100});
    type.text = "Restaurant";
    w.eventType = RefTo(&type);
    w.changeType = RefTo(
        &SmallButton(p, "ChangeType", "Change", ButtonKind::Secondary, {910, 150}, {310, 100}));
    w.leftDay = RefTo(&SmallButton(p, "LeftDay", "<", ButtonKind::Primary, {320, 270}, {110, 100}));
    w.rightDay =
        RefTo(&SmallButton(p, "RightDay", ">", ButtonKind::Primary, {770, 270}, {110, 100}));
    auto& day = ValuePill(p, "DayPill", {450, 270}, {300, 100});
    day.text = "Today";
    w.eventDay = RefTo(&day);
    auto& time = ValuePill(p, "TimePill", {450, 390}, {300, 100});
    time.text = "00:00";
    w.eventTime = RefTo(&time);
    w.leftTime =
        RefTo(&SmallButton(p, "LeftTime", "<", ButtonKind::Primary, {320, 390}, {110, 100}));
    w.rightTime =
        RefTo(&SmallButton(p, "RightTime", ">", ButtonKind::Primary, {770, 390}, {110, 100}));
    w.guestsText = RefTo(&guests);
    auto& confirm = W::MakeButton(p, "Confirm", "Confirm", ButtonKind::Confirm);
    PlaceBottom(confirm, 0);
    w.confirm = RefTo(&confirm);
    return Template(std::move(f.root));
}

UITemplates::Template UITemplates::EventDetailsTemplate() {
    Frame f = MakeFrame("EventDetailsWindow", {1120, 660});
    auto& w = f.root->AddComponent<EventDetailsWindow>();
    GameObject& p = *f.panel;
    W::Title(p, "Event details");
    w.closeButton = RefTo(&W::MakeCloseButton(p));
    auto& description = W::Text(p, "Description", "", 44, Style::kPrimaryDark, true);
    Place(description.gameObject(), {0.5f, 0}, {0, 150}, {960, 100}, {0.5f, 0});
    auto& caption = W::Text(p, "GuestsCaption", "Guests", 34, Style::kMutedText, true);
    Place(caption.gameObject(), {0.5f, 0}, {0, 270}, {960, 50}, {0.5f, 0});
    auto& invited = W::Text(p, "InvitedPeople", "", 38, Style::kBodyText);
    Place(invited.gameObject(), {0.5f, 0}, {0, 324}, {960, 150}, {0.5f, 0});
    auto& end = W::Text(p, "EndDate", "", 38, Style::kTitleText, true);
    Place(end.gameObject(), {0.5f, 1}, {0, -60}, {960, 80}, {0.5f, 1});
    w.description = RefTo(&description);
    w.invitedPeople = RefTo(&invited);
    w.endDate = RefTo(&end);
    return Template(std::move(f.root));
}

namespace {
struct ConditionRow {
    Engine::Label* text;
    Engine::Label* progress;
    Engine::Image* check;
};

ConditionRow MakeConditionRow(GameObject& zone, const char* name, float top) {
    GameObject& row = W::Node(zone, name);
    Place(row, {0.5f, 0}, {0, top}, {1000, 100}, {0.5f, 0});
    auto& text = W::Text(row, "Condition", "", 36, Style::kBodyText, false, TextAlign::Left);
    W::Span(text.gameObject(), 0, 0.66f, 30, 10);
    auto& progress = W::Text(row, "Progress", "", 38, Style::kPrimaryDark, true);
    W::Span(progress.gameObject(), 0.66f, 0.9f);
    progress.wrap = false;
    auto& check = W::Picture(row, "Checkmark", UIPictures::kCheckmark);
    Place(check.gameObject(), {1, 0.5f}, {-30, 0}, {72, 72}, {1, 0.5f});
    return {&text, &progress, &check};
}
}  // namespace

UITemplates::Template UITemplates::JobDetailsTemplate() {
    Frame f = MakeFrame("JobDetailsWindow", {1200, 920});
    auto& w = f.root->AddComponent<JobDetailsWindow>();
    GameObject& p = *f.panel;
    w.closeButton = RefTo(&W::MakeCloseButton(p));
    w.jobTitle = RefTo(&W::Title(p, ""));
    auto& place = W::Text(p, "JobPlace", "", 40, Style::kMutedText, true);
    Place(place.gameObject(), {0.5f, 0}, {0, 126}, {1000, 60}, {0.5f, 0});
    w.jobPlace = RefTo(&place);
    GameObject& info = W::Node(p, "Info");
    Place(info, {0.5f, 0}, {0, 204}, {1040, 100}, {0.5f, 0});
    W::AddPanelImage(info, Style::kSoftFill, 28, true).raycastTarget = false;
    auto& hours = W::Text(info, "JobHours", "", 40, Style::kTitleText, true);
    W::Span(hours.gameObject(), 0, 0.6f, 20, 0);
    w.jobHours = RefTo(&hours);
    GameObject& zone = W::Node(p, "ConditionsZone");
    Place(zone, {0.5f, 0}, {0, 328}, {1040, 330}, {0.5f, 0});
    W::AddPanelImage(zone, Style::kSoftFill, 28, true).raycastTarget = false;
    auto& caption =
        W::Text(zone, "Caption", "Requirements", 36, Style::kMutedText, true, TextAlign::Left);
    Place(caption.gameObject(), {0, 0}, {30, 14}, {600, 60}, {0, 0});
    ConditionRow row1 = MakeConditionRow(zone, "Condition1", 84);
    ConditionRow row2 = MakeConditionRow(zone, "Condition2", 204);
    w.jobCondition1 = RefTo(row1.text);
    w.jobCondition1Progress = RefTo(row1.progress);
    w.jobCondition1Checkmark = RefTo(row1.check);
    w.jobCondition2 = RefTo(row2.text);
    w.jobCondition2Progress = RefTo(row2.progress);
    w.jobCondition2Checkmark = RefTo(row2.check);
    auto& action = W::MakeButton(p, "ActionButton", "Apply", ButtonKind::Confirm);
    PlaceBottom(action, 0);
    w.actionButton = RefTo(&action);
    w.conditionsZone = zone.GetRef();
    auto& salary = W::Text(info, "JobSalary", "", 46, Style::kPrimaryDark, true);
    W::Span(salary.gameObject(), 0.6f, 1, 0, 20);
    w.jobSalary = RefTo(&salary);
    return Template(std::move(f.root));
}

UITemplates::Template UITemplates::GameObjectivesTemplate() {
    Frame f = MakeFrame("GameObjectivesWindow", {1780, 1036});
    auto& w = f.root->AddComponent<GameObjectivesWindow>();
    GameObject& p = *f.panel;
    w.closeButton = RefTo(&W::MakeCloseButton(p));
    W::Title(p, "Goals", 36);
    GameObject& container = W::Node(p, "Container");
    Place(container, {0.5f, 0}, {0, 140}, {1664, 860}, {0.5f, 0});
    W::Layout(container, Engine::LayoutKind::Grid, 10).cellSize = {826, 78};
    GameObject& row = W::Node(container, "Goal");
    W::AddPanelImage(row, Style::kSoftFill, 22, false).raycastTarget = false;
    auto& text = W::Text(row, "Text", "", 30, Style::kBodyText, false, TextAlign::Left);
    W::Span(text.gameObject(), 0, 0.62f, 22, 8);
    auto& progress = W::Text(row, "Progression", "", 30, Style::kPrimaryDark, true);
    W::Span(progress.gameObject(), 0.62f, 0.78f);
    progress.wrap = false;
    auto& reward = W::Text(row, "Reward", "", 32, Style::kConfirmText, true);
    W::Span(reward.gameObject(), 0.78f, 0.91f);
    auto& check = W::Picture(row, "Checkmark", UIPictures::kCheckmark);
    Place(check.gameObject(), {1, 0.5f}, {-14, 0}, {54, 54}, {1, 0.5f});
    w.container = container.GetRef();
    return Template(std::move(f.root));
}

UITemplates::Template UITemplates::RomanceObjectivesTemplate() {
    Frame f = MakeFrame("RomanceObjectivesWindow", {1300, 700});
    auto& w = f.root->AddComponent<RomanceObjectivesWindow>();
    GameObject& p = *f.panel;
    w.closeButton = RefTo(&W::MakeCloseButton(p));
    W::Title(p, "Conditions");
    GameObject& container = W::Node(p, "Container");
    Place(container, {0.5f, 0}, {0, 160}, {1140, 440}, {0.5f, 0});
    W::Layout(container, Engine::LayoutKind::Column, 16);
    GameObject& row = W::Node(container, "Condition");
    W::RectOf(row).sizeDelta = {1140, 124};
    W::AddPanelImage(row, Style::kSoftFill, 26, false).raycastTarget = false;
    auto& text = W::Text(row, "Text", "", 36, Style::kBodyText, false, TextAlign::Left);
    W::Span(text.gameObject(), 0, 0.72f, 28, 8);
    auto& progress = W::Text(row, "Progression", "", 38, Style::kPrimaryDark, true);
    W::Span(progress.gameObject(), 0.72f, 0.9f);
    progress.wrap = false;
    auto& tick = W::Picture(row, "Tick", UIPictures::kCheckmark);
    Place(tick.gameObject(), {1, 0.5f}, {-24, 0}, {70, 70}, {1, 0.5f});
    w.container = container.GetRef();
    return Template(std::move(f.root));
}

UITemplates::Template UITemplates::InteractionPanelTemplate() {
    Frame f = MakeFrame("InteractionPanel", {960, 970});
    auto& w = f.root->AddComponent<InteractionPanel>();
    GameObject& p = *f.panel;
    w.closeButton = RefTo(&W::MakeCloseButton(p));
    w.title = RefTo(&W::Title(p, ""));
    auto& stars = W::Picture(p, "Stars", UIPictures::Stars(0));
    stars.preserveAspect = false;
    Place(stars.gameObject(), {0.5f, 0}, {0, 136}, {420, 84}, {0.5f, 0});
    w.stars = RefTo(&stars);
    auto& friendBar = W::Bar(p, "FriendLevel", Style::kPrimary);
    Place(friendBar.gameObject(), {0.5f, 0}, {0, 240}, {640, 38}, {0.5f, 0});
    auto& romanceBar = W::Bar(p, "RomanceLevel", Style::kRomance);
    Place(romanceBar.gameObject(), {0.5f, 0}, {0, 240}, {640, 38}, {0.5f, 0});
    romanceBar.gameObject().SetActive(false);
    w.friendLevel = RefTo(&friendBar);
    w.romanceLevel = RefTo(&romanceBar);
    GameObject& buttons = W::Node(p, "ButtonsContainer");
    Place(buttons, {0.5f, 0}, {0, 310}, {640, 620}, {0.5f, 0});
    W::Layout(buttons, Engine::LayoutKind::Column, 14);
    auto& first = W::MakeButton(buttons, "Interaction", "", ButtonKind::Primary);
    W::RectOf(first.gameObject()).sizeDelta = {640, 92};
    w.buttonsContainer = buttons.GetRef();
    auto& sw = W::MakeButton(p, "SwitchType", "F", ButtonKind::Primary);
    Place(sw.gameObject(), {0, 0}, {26, 26}, {Style::kCloseSize, Style::kCloseSize}, {0, 0});
    sw.gameObject().GetComponent<Engine::Image>()->cornerRadius = Style::kCloseSize / 2;
    W::RectOf(sw.GetLabel()->gameObject()).Stretch();
    auto& heart = W::Picture(sw.gameObject(), "Heart", UIPictures::kHeart);
    W::RectOf(heart.gameObject()).Stretch(18, 18, 18, 18);
    heart.gameObject().SetActive(false);
    w.switchType = RefTo(&sw);
    for (int n = 0; n <= 5; ++n)
        w.positiveStars.push_back(UIPictures::Stars(n));
    for (int n = 1; n <= 5; ++n)
        w.negativeStars.push_back(UIPictures::Stars(-n));
    return Template(std::move(f.root));
}

void UITemplates::Fill(UIWindowsManager& m) {
    m.twoButtonsWind = TwoButtonsTemplate();
    m.confirmStyleWind = ConfirmStyleTemplate();
    m.okStyleWind = OkStyleTemplate();
    m.informationWindow = InformationTemplate();
    m.oneButtonWindWithText = OneButtonTemplate();
    m.actionPanelWithPB = UIHudTemplates::ActionPanelWithPBTemplate();
    m.actionPanelWithoutPB = UIHudTemplates::ActionPanelWithoutPBTemplate();
    m.fundamentalLevelsUI = UIHudTemplates::FundamentalLevelsUITemplate();
    m.interactionPanel = InteractionPanelTemplate();
    m.romanceObjectivesWindow = RomanceObjectivesTemplate();
    m.eventPanel = UIHudTemplates::EventPanelTemplate();
    m.additionalMenusButton = UIHudTemplates::AdditionalMenusButtonTemplate();
    m.multiButtonsWindWT = MultiButtonsTemplate();
    m.newEventWindow = NewEventTemplate();
    m.eventDetailsWindow = EventDetailsTemplate();
    m.screenUI = BlockerTemplate();
    m.dateText = UIHudTemplates::DateTextTemplate();
    m.moneyText = UIHudTemplates::MoneyTextTemplate();
    m.gameObjectivesWindow = GameObjectivesTemplate();
    m.jobDetailsWindow = JobDetailsTemplate();
    m.jobCountdownText = UIHudTemplates::JobCountdownTextTemplate();
    m.eventInstructionText = UIHudTemplates::EventInstructionTextTemplate();
    m.restaurantStyleWindow = RestaurantStyleTemplate();
    m.inventoryWindow = InventoryTemplate();
    m.actionNameUI = UIHudTemplates::ActionNameUITemplate();
    m.actionsListUI = UIHudTemplates::ActionsListUITemplate();
    m.cancelableActionDetails = UIHudTemplates::CancelableActionDetailsTemplate();
    m.actionIcon = UIHudTemplates::ActionIconTemplate();
    m.actionDetailsWithPB = UIHudTemplates::ActionDetailsWithPBTemplate();
}

}  // namespace Korvani::UI
