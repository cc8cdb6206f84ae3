#pragma once

#include "UI/UIWindow.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Korvani::UI {

// The modal details of a job: title, place, hours, salary, its one or two conditions
// with their progress or checkmark, and the apply or resign button.
class JobDetailsWindow : public Engine::ComponentOf<JobDetailsWindow, UIWindow> {
  public:
    JobDetailsWindow() = default;
    // A clone keeps the template's widgets, never what a create call set at run time.
    JobDetailsWindow(const JobDetailsWindow& other);

    Engine::Ref<Engine::Button> closeButton;
    Engine::ObjectRef screenUI;  // its screen blocker
    Engine::Ref<Engine::Label> jobTitle;
    Engine::Ref<Engine::Label> jobPlace;
    Engine::Ref<Engine::Label> jobHours;
    Engine::Ref<Engine::Label> jobCondition1;
    Engine::Ref<Engine::Label> jobCondition1Progress;
    Engine::Ref<Engine::Image> jobCondition1Checkmark;
    Engine::Ref<Engine::Label> jobCondition2;  // its row is its parent
    Engine::Ref<Engine::Label> jobCondition2Progress;
    Engine::Ref<Engine::Image> jobCondition2Checkmark;
    Engine::Ref<Engine::Button> actionButton;
    Engine::ObjectRef conditionsZone;
    Engine::Ref<Engine::Label> jobSalary;

    // Attaches the button handlers; run once, at creation.
    void Initialize();
    Engine::Button* CloseButton() const override { return closeButton.Get(); }
    Engine::GameObject* ScreenUI() const override { return screenUI.Get(); }
    bool IsModal() const override { return true; }
    void RemapRefs(const Engine::RefMap& map) override;

  private:
    void PressClose();
};

}  // namespace Korvani::UI
