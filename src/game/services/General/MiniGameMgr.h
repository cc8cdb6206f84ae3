#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace Engine {
class Label;
}

namespace Korvani::General {

// A little reflex game drawn over the screen: a coloured or shaped element crosses from left to
// right, and the player presses, among four buttons, the one of its colour or shape before it
// has gone. A right press scores a point, a wrong press or a missed element takes one off (never
// below zero), and either way the next element starts at once. The score is only shown: it
// changes nothing in the game. Initialize starts it on a canvas; EndGame removes it.
class MiniGameMgr : public Engine::ComponentOf<MiniGameMgr> {
  public:
    using Template = std::shared_ptr<const Engine::GameObject>;

    // --- set in the scene -------------------------------------------------------------------
    Template buttonsPrefab;  // the bar: four or more children, each a button with a MiniGameButton
    std::string circle, square, triangle, diamond;  // the four shape pictures
    Template scorePrefab;                           // the score: a label, or a pill holding one
    Template spriteToLaunchPrefab;                  // the crossing element: an Image
    float speed = 420;                              // screen pixels per second

    // --- run-time state ---------------------------------------------------------------------
    Engine::ObjectRef buttons;
    Engine::ObjectRef spriteLaunched;
    bool isShape = false;
    std::string shapeOrColor;
    Engine::ObjectRef canvasGO;
    std::int32_t score = 0;
    Engine::Ref<Engine::Label> scoreUI;

    // The buttons of the bar, by position: the colour and the shape each stands for.
    struct ButtonMeaning {
        const char* color;
        const char* shape;
    };
    static constexpr std::array<ButtonMeaning, 4> kButtons{
        {{"blue", "square"}, {"yellow", "circle"}, {"green", "triangle"}, {"red", "diamond"}}};
    // The elements, by the second draw: the colour asked for, or the shape.
    struct ElementLook {
        const char* colorName;
        const char* color;  // "#RRGGBB"
        const char* shapeName;
    };
    static constexpr std::array<ElementLook, 4> kElements{{{"red", "#E24100", "circle"},
                                                           {"yellow", "#F4FF2F", "square"},
                                                           {"blue", "#3D3DFF", "triangle"},
                                                           {"green", "#069300", "diamond"}}};

    // Starts a game on the canvas: the bar, the score, the first element.
    void Initialize(Engine::GameObject& canvas);
    // Removes the bar, the score, the crossing element and this game's own object.
    void EndGame();
    // A press of the button standing for `color` and `shape`.
    void ClickedOnButton(const std::string& color, const std::string& shape);

    static std::string ScoreText(std::int32_t score) { return "Score : " + std::to_string(score); }
    static Engine::Color ColorNamed(const std::string& colorName);
    // The game as the house starts it: its templates, pictures and speed.
    static Template MakeTemplate();

    void Update() override;

  private:
    // Clones the element onto the canvas with this launch's look, just left of the screen.
    void LaunchElement();
    Engine::Routine LaunchRoutine();
    void NextElement();
    void ChangeScore(bool right);
    void RefreshScore();
    // The picture of element row b, and of a shape by its name.
    const std::string& Picture(int b) const;
    const std::string& PictureOfShape(const std::string& shape) const;
    // Pixels per canvas unit, and the element's place in screen pixels.
    float Scale() const;
    void PlaceElement();
    Engine::GameObject& Canvas() const;

    Engine::RoutineHandle launchCor;
    Engine::Vec2 elementAt_;  // screen pixels, origin top-left
    float flash_ = 0;         // seconds left of the score's right or wrong colour
    bool flashRight_ = false;
};

}  // namespace Korvani::General
