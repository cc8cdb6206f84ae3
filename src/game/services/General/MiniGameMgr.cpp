/*
 * Runs the button reflex game as a chain of launches. Initialize clones the bar and the score,
 * wires each button to ClickedOnButton and starts LaunchRoutine, which launches one element and
 * moves it every frame until it has left on the right. A press or a miss passes through
 * ChangeScore, then a fresh LaunchRoutine takes over, so one routine at a time moves
 * spriteLaunched. The answer expected is held in isShape and shapeOrColor, and the position in
 * elementAt_, in screen pixels. Update separately fades the score's flash.
 */
#include "General/MiniGameMgr.h"

#include <algorithm>
#include <stdexcept>

#include "General/MiniGameButton.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Korvani::General {

namespace {
constexpr float kFlashSeconds = 0.35f;
constexpr float kAboveMiddle = 100;  // pixels between the element's centre and the screen's middle
const Engine::Color kRight = Engine::Color::Rgb(0x2E, 0xB8, 0x4F);
const Engine::Color kWrong = Engine::Color::Rgb(0xD9, 0x3B, 0x3B);

// "Blue" for "blue": the button's caption, for a player who does not tell the colours apart.
std::string Capitalised(std::string name) {
    // Only a to z are changed; an empty name, or one starting with another character, comes back
    // as it was.
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z')
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

// Linear blend of all four channels, alpha included: t = 0 gives exactly a, t = 1 gives b.
Engine::Color Mix(Engine::Color a, Engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
}  // namespace

Engine::Color MiniGameMgr::ColorNamed(const std::string& colorName) {
    for (const ElementLook& look : kElements) {
        Engine::Color c;
        // A row whose colour text does not parse is passed over like one with another name, so
        // both cases end in the exception below.
        if (colorName == look.colorName && Engine::TryParseHtmlColor(look.color, c))
            return c;
    }
    throw std::invalid_argument("the mini-game has no colour \"" + colorName + "\"");
}

Engine::GameObject& MiniGameMgr::Canvas() const {
    Engine::GameObject* canvas = canvasGO.Get();
    if (canvas == nullptr)
        throw std::logic_error("the mini-game has no canvas");
    return *canvas;
}

void MiniGameMgr::Initialize(Engine::GameObject& canvas) {
    if (!buttonsPrefab || !scorePrefab || !spriteToLaunchPrefab)
        throw std::logic_error("the mini-game lacks a template");
    // Set before the first launch, because LaunchElement reaches the canvas through Canvas(),
    // which throws without it.
    canvasGO = canvas.GetRef();
    Engine::GameObject& bar = Engine::Instantiate(*buttonsPrefab, &canvas);
    buttons = bar.GetRef();
    if (bar.Children().size() < kButtons.size())
        throw std::logic_error("the mini-game's bar has fewer than four buttons");
    // The click handlers hold references rather than pointers, and look both objects up at each
    // press; a press that finds the game or the button gone does nothing.
    Engine::Ref<MiniGameMgr> self = Engine::RefTo(this);
    for (std::size_t i = 0; i < bar.Children().size(); ++i) {
        Engine::GameObject& child = *bar.Children()[i];
        auto* meaning = child.GetComponent<MiniGameButton>();
        auto* button = child.GetComponent<Engine::Button>();
        if (meaning == nullptr || button == nullptr)
            throw std::logic_error("a button of the mini-game's bar is no MiniGameButton");
        // Children past the fourth keep the colour and shape of their template, but they still
        // need both components and still count as answers when pressed.
        if (i < kButtons.size()) {
            meaning->color = kButtons[i].color;
            meaning->shape = kButtons[i].shape;
            // Each button shows what it stands for: its colour, its shape.
            if (auto* fill = child.GetComponent<Engine::Image>())
                fill->color = ColorNamed(meaning->color);
            if (Engine::Label* caption = button->GetLabel())
                caption->text = Capitalised(meaning->color);
            // The picture is optional, but a shape name missing from kElements makes
            // PictureOfShape throw.
            if (Engine::GameObject* shapeObject = child.FindDescendant("Shape")) {
                if (auto* shapeImage = shapeObject->GetComponent<Engine::Image>())
                    shapeImage->picture = PictureOfShape(meaning->shape);
            }
        }
        Engine::Ref<MiniGameButton> pressed = Engine::RefTo(meaning);
        button->AddClickHandler([self, pressed] {
            MiniGameMgr* game = self.Get();
            const MiniGameButton* b = pressed.Get();
            if (game != nullptr && b != nullptr)
                game->ClickedOnButton(b->color, b->shape);
        });
    }
    Engine::GameObject& scoreObject = Engine::Instantiate(*scorePrefab, &canvas);
    // The label may sit anywhere inside the clone, so EndGame later climbs from it to find the
    // clone's root.
    scoreUI = Engine::RefTo(scoreObject.GetComponentInChildren<Engine::Label>());
    if (!scoreUI)
        throw std::logic_error("the mini-game's score has no label");
    RefreshScore();
    launchCor = StartRoutine(LaunchRoutine());
}

const std::string& MiniGameMgr::Picture(int b) const {
    // The cases follow the row order of kElements: row 0 is "circle", row 3 "diamond". Reordering
    // one without the other would show one shape while expecting the answer of another.
    switch (b) {
        case 0:
            return circle;
        case 1:
            return square;
        case 2:
            return triangle;
        default:
            return diamond;
    }
}

const std::string& MiniGameMgr::PictureOfShape(const std::string& shape) const {
    for (std::size_t b = 0; b < kElements.size(); ++b) {
        if (shape == kElements[b].shapeName)
            return Picture(static_cast<int>(b));
    }
    throw std::invalid_argument("the mini-game has no shape \"" + shape + "\"");
}

void MiniGameMgr::EndGame() {
    Engine::Destroy(buttons.Get());
    if (Engine::Label* label = scoreUI.Get()) {
        Engine::GameObject* o = &label->gameObject();
        // Stops at the object directly under the canvas, so the pill goes along with its label and
        // the canvas itself stays.
        while (o->Parent() != nullptr && o->Parent() != canvasGO.Get())
            o = o->Parent();  // the score's own root under the canvas
        Engine::Destroy(o);
    }
    Engine::Destroy(spriteLaunched.Get());
    // The game's own object goes last, after everything that is found through its members.
    Engine::Destroy(&gameObject());
}

// Falls back to 1, one pixel per unit, when there is no runtime or canvas, so PlaceElement can
// divide by it in that case.
float MiniGameMgr::Scale() const {
    const Engine::Runtime* runtime = GetRuntime();
    const auto* canvas = canvasGO ? canvasGO->GetComponent<Engine::Canvas>() : nullptr;
    if (runtime == nullptr || canvas == nullptr)
        return 1;
    // The game is part of the play's heads-up display (see RectTransform::growsWithInterface).
    return canvas->HudScale(runtime->screen.width, runtime->screen.height,
                            runtime->ui.interfaceScale);
}

void MiniGameMgr::LaunchElement() {
    Engine::GameObject& element = Engine::Instantiate(*spriteToLaunchPrefab, &Canvas());
    spriteLaunched = element.GetRef();
    Engine::Random& random =
        GetRuntime() != nullptr ? GetRuntime()->random : Engine::Runtime::Instance().random;
    const int a = random.Range(0, 1);
    const int b = random.Range(0, 3);
    // The first draw decides whether the shape or the colour is asked for, the second picks the
    // row. Row 0 expects "circle", answered by the yellow button, or "red", answered by the red
    // one, since kButtons pairs colours and shapes differently from kElements.
    isShape = a == 0;
    const ElementLook& look = kElements[static_cast<std::size_t>(b)];
    auto* image = element.GetComponent<Engine::Image>();
    if (image == nullptr)
        throw std::logic_error("the mini-game's element is no image");
    if (isShape) {
        image->picture = Picture(b);  // the template's tint stays
        shapeOrColor = look.shapeName;
    } else {
        image->color = ColorNamed(look.colorName);  // the template's picture stays
        shapeOrColor = look.colorName;
    }
    auto* rect = element.GetComponent<Engine::RectTransform>();
    const float width = rect->sizeDelta.x * Scale();
    const Engine::Runtime* runtime = GetRuntime();
    const float height = runtime ? static_cast<float>(runtime->screen.height) : 0;
    // The centre starts half a width left of the screen, so the right edge just touches it. With a
    // width of 240 pixels and a screen 1080 high that is x = -120 and y = 540 - 100 = 440, counted
    // downwards from the top.
    elementAt_ = {-width * 0.5f, height * 0.5f - kAboveMiddle};
    PlaceElement();
}

void MiniGameMgr::PlaceElement() {
    Engine::GameObject* element = spriteLaunched.Get();
    if (element == nullptr)
        return;
    // Screen pixels into canvas units from the canvas's top-left corner.
    auto* rect = element->GetComponent<Engine::RectTransform>();
    const float scale = Scale();
    // Anchored to the canvas's top-left corner with the pivot in the middle, so the anchored
    // position is the element's centre.
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = {elementAt_.x / scale, elementAt_.y / scale};
    rect->portrait.reset();
}

Engine::Routine MiniGameMgr::LaunchRoutine() {
    LaunchElement();
    for (;;) {
        // Looked up again after each frame's wait, since the element may have been destroyed
        // meanwhile; the routine then ends without scoring.
        Engine::GameObject* element = spriteLaunched.Get();
        const Engine::Runtime* runtime = GetRuntime();
        if (element == nullptr || runtime == nullptr)
            co_return;
        const float halfWidth =
            element->GetComponent<Engine::RectTransform>()->sizeDelta.x * Scale() * 0.5f;
        // The element is gone once its left edge reaches the screen's right edge. At 240 pixels
        // wide on a 1920 screen the centre travels from -120 to 2040, about 5.1 seconds at speed
        // 420. Size and scale are read each frame, so a resized screen is followed.
        if (elementAt_.x < halfWidth + static_cast<float>(runtime->screen.width)) {
            elementAt_.x += speed * static_cast<float>(runtime->time.deltaTime);
            PlaceElement();
            co_await Engine::NextFrame{};
            continue;
        }
        // Gone on the right without a press: missed.
        ChangeScore(false);
        Engine::Destroy(element);
        // Cleared before the next routine starts, because that routine stores its own element
        // here.
        spriteLaunched = {};
        launchCor = StartRoutine(LaunchRoutine());
        co_return;
    }
}

void MiniGameMgr::ClickedOnButton(const std::string& color, const std::string& shape) {
    // Judged before NextElement, whose launch draws a new isShape and shapeOrColor.
    ChangeScore(shapeOrColor == (isShape ? shape : color));
    NextElement();
}

void MiniGameMgr::NextElement() {
    // The old routine must stop first: it moves whatever spriteLaunched refers to, so left running
    // it would push the new element along as well.
    StopRoutine(launchCor);
    Engine::Destroy(spriteLaunched.Get());
    spriteLaunched = {};
    launchCor = StartRoutine(LaunchRoutine());
}

void MiniGameMgr::ChangeScore(bool right) {
    if (right)
        ++score;
    else if (score > 0)
        --score;
    // Restarts the flash even if one is still fading, and also when a wrong answer leaves the
    // score at 0.
    flash_ = kFlashSeconds;
    flashRight_ = right;
    RefreshScore();
}

void MiniGameMgr::RefreshScore() {
    if (Engine::Label* label = scoreUI.Get())
        label->text = ScoreText(score);
}

// The score's pill glows green after a right press and red after a wrong one or a miss.
void MiniGameMgr::Update() {
    if (flash_ <= 0)
        return;
    const Engine::Runtime* runtime = GetRuntime();
    // Clamped at 0 so that the last step of the fade writes exactly the template's colour.
    flash_ = std::max(0.0f, flash_ - (runtime ? static_cast<float>(runtime->time.deltaTime) : 0));
    Engine::Label* label = scoreUI.Get();
    auto* pill = label ? label->gameObject().Parent() : nullptr;
    auto* image = pill ? pill->GetComponent<Engine::Image>() : nullptr;
    if (image == nullptr || !scorePrefab)
        return;
    // The resting colour comes from the template, as the clone's own colour is already tinted
    // during a flash.
    const auto* normal = scorePrefab->GetComponent<Engine::Image>();
    if (normal == nullptr)
        return;
    // The share of tint is the time left: with 0.28 of 0.35 seconds remaining, the pill is 80% of
    // the way to green or red.
    image->color = Mix(normal->color, flashRight_ ? kRight : kWrong, flash_ / kFlashSeconds);
}

}  // namespace Korvani::General
