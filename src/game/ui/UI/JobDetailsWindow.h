#pragma once

#include "UI/UIWindowOf.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Korvani::UI {

// The modal details of a job: title, place, hours, salary, its one or two conditions
// with their progress or checkmark, and the apply or resign button.
class JobDetailsWindow : public UIWindowOf<JobDetailsWindow, UIWindow::Modal> {
  public:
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

    static constexpr auto TemplateFields() {
        return std::tuple{&JobDetailsWindow::jobTitle,
                          &JobDetailsWindow::jobPlace,
                          &JobDetailsWindow::jobHours,
                          &JobDetailsWindow::jobCondition1,
                          &JobDetailsWindow::jobCondition1Progress,
                          &JobDetailsWindow::jobCondition1Checkmark,
                          &JobDetailsWindow::jobCondition2,
                          &JobDetailsWindow::jobCondition2Progress,
                          &JobDetailsWindow::jobCondition2Checkmark,
                          &JobDetailsWindow::actionButton,
                          &JobDetailsWindow::conditionsZone,
                          &JobDetailsWindow::jobSalary};
    }
};

}  // namespace Korvani::UI
