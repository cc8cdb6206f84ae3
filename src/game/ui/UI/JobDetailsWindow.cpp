/*
 * Carries the job window's references over to a copy, passes them through a RefMap, and wires its
 * close button. The action button gets no click handler here, and the texts and checkmarks are
 * left as they are.
 */
#include "UI/JobDetailsWindow.h"

namespace Korvani::UI {

// Copies the references as they stand in the source window; RemapRefs is the step that translates
// them.
JobDetailsWindow::JobDetailsWindow(const JobDetailsWindow& other)
    : Engine::ComponentOf<JobDetailsWindow, UIWindow>(other),
      closeButton(other.closeButton),
      jobTitle(other.jobTitle),
      jobPlace(other.jobPlace),
      jobHours(other.jobHours),
      jobCondition1(other.jobCondition1),
      jobCondition1Progress(other.jobCondition1Progress),
      jobCondition1Checkmark(other.jobCondition1Checkmark),
      jobCondition2(other.jobCondition2),
      jobCondition2Progress(other.jobCondition2Progress),
      jobCondition2Checkmark(other.jobCondition2Checkmark),
      actionButton(other.actionButton),
      conditionsZone(other.conditionsZone),
      jobSalary(other.jobSalary) {}

// Handles the same thirteen references as the copy constructor, so a new reference field belongs
// in both.
void JobDetailsWindow::RemapRefs(const Engine::RefMap& map) {
    map.Remap(closeButton);
    map.Remap(jobTitle);
    map.Remap(jobPlace);
    map.Remap(jobHours);
    map.Remap(jobCondition1);
    map.Remap(jobCondition1Progress);
    map.Remap(jobCondition1Checkmark);
    map.Remap(jobCondition2);
    map.Remap(jobCondition2Progress);
    map.Remap(jobCondition2Checkmark);
    map.Remap(actionButton);
    map.Remap(conditionsZone);
    map.Remap(jobSalary);
}

void JobDetailsWindow::Initialize() {
    OnClick(closeButton.Get(), this, &JobDetailsWindow::PressClose);
}

void JobDetailsWindow::PressClose() {
    Close();
}

}  // namespace Korvani::UI
