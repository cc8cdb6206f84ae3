// The hub's jobs: the list of the catalogue's jobs, a job's details with its conditions, applying
// and resigning.
#include <stdexcept>

#include "General/AdditionalMenusMgr.h"
#include "General/GameData.h"
#include "General/GameParams.h"
#include "General/GameParamsContainer.h"
#include "General/Job.h"
#include "UI/ContainerFill.h"
#include "UI/JobDetailsWindow.h"
#include "UI/MultiButtonsWindWT.h"
#include "UI/SequenceEndingWindow.h"
#include "UI/UIStyle.h"
#include "UI/UIWindowsManager.h"
#include "engine/ui/Image.h"

namespace Korvani::General {

namespace {

void Show(Engine::GameObject* object, bool shown) {
    if (object != nullptr)
        object->SetActive(shown);
}

// Turns a widget reference into its game object, or null when the widget is absent, which Show
// then ignores.
template <class Widget>
Engine::GameObject* ObjectOf(const Engine::Ref<Widget>& widget) {
    Widget* w = widget.Get();
    return w ? &w->gameObject() : nullptr;
}

// One condition's row: its text, and its progression or its tick.
void ShowCondition(const WorkObjective& condition, const Engine::Ref<Engine::Label>& text,
                   const Engine::Ref<Engine::Label>& progress,
                   const Engine::Ref<Engine::Image>& checkmark) {
    Show(ObjectOf(text), true);
    if (Engine::Label* t = text.Get())
        t->text = condition.getText();
    // Read once, so that the progression and the tick cannot both be shown or both be hidden for
    // the same condition.
    const bool attained = condition.IsAttained();
    Show(ObjectOf(progress), !attained);
    Show(ObjectOf(checkmark), attained);
    if (Engine::Label* p = progress.Get(); p && !attained)
        p->text = condition.getProgressionText();
}

}  // namespace

// --- the rules ------------------------------------------------------------------------------

std::string AdditionalMenusMgr::JobLabel(const Job& job) {
    return job.title + " at " + job.place + " ($" + std::to_string(job.salary) + "/day)";
}

std::string AdditionalMenusMgr::JobHoursText(const Job& job) {
    return "From " + std::to_string(job.timeBeginning.hour) + "h to " +
           std::to_string(job.timeEnd.hour) + "h";
}

// The current job is looked at before any condition, so an employed player is told to resign even
// when the conditions are not met either. A job without conditions accepts any player who has no
// job.
AdditionalMenusMgr::Application AdditionalMenusMgr::ApplicationOutcome(const Job& job) {
    if (GameData::currentJob)
        return Application::AlreadyEmployed;
    for (const auto& condition : job.conditions) {
        if (!condition->IsAttained())
            return Application::Rejected;
    }
    return Application::Accepted;
}

// --- the windows ----------------------------------------------------------------------------

void AdditionalMenusMgr::ShowJobsList() {
    UI::MultiButtonsWindWT& list = CreateList("Jobs");
    const auto& jobs = GameParams::gameParams->jobs;
    Engine::Ref<AdditionalMenusMgr> self = Engine::RefTo(this);
    // The list is remembered by reference and handed on through the details window, so that
    // ReopenJobsList can close it after an application or a resignation.
    Engine::ObjectRef listRef = list.gameObject().GetRef();
    const auto fill = [&](Engine::GameObject& entry, int i) {
        // A shared pointer of its own, because the press handler below keeps it and needs the job
        // long after this fill has ended.
        const std::shared_ptr<const Job> job = jobs[static_cast<std::size_t>(i)];
        // Compares the pointers, not the contents: two jobs with the same title and place still
        // count as different ones. Without a current job no entry matches.
        const bool current = GameData::currentJob == job;
        SetEntry(entry, JobLabel(*job), current ? UI::Style::kConfirm : UI::Style::kPrimary,
                 [self, job, listRef] {
                     if (AdditionalMenusMgr* menus = self.Get())
                         menus->ShowJobDetails(job, listRef);
                 });
    };
    UI::ContainerFill::Fill(*list.container, static_cast<int>(jobs.size()), fill);
}

void AdditionalMenusMgr::ShowJobDetails(const std::shared_ptr<const Job>& job,
                                        const Engine::ObjectRef& jobsList) {
    Engine::GameObject& root = UIWindowsMan->CreateJobDetailsWindow(Canvas());
    auto* window = root.GetComponent<UI::JobDetailsWindow>();
    // FillConditions uses this component without testing it again, so the check must stay ahead of
    // that call.
    if (window == nullptr)
        throw std::logic_error("the window factory made job details without their behaviour");
    if (window->jobTitle)
        window->jobTitle->text = job->title;
    if (window->jobPlace)
        window->jobPlace->text = job->place;
    if (window->jobHours)
        window->jobHours->text = JobHoursText(*job);
    if (window->jobSalary)
        window->jobSalary->text = "$" + std::to_string(job->salary);
    FillConditions(*job, root);

    Engine::Button* action = window->actionButton.Get();
    // Without an action button the details can still be read, but there is nothing to label or
    // connect.
    if (action == nullptr)
        return;
    // Captured by the press below, so the button does what its label says even if the current job
    // changes while the window is open. Applying is judged afresh at the press by
    // ApplicationOutcome.
    const bool current = GameData::currentJob == job;
    if (Engine::Label* label = action->GetLabel())
        label->text = current ? "Resign" : "Apply";
    Engine::Ref<AdditionalMenusMgr> self = Engine::RefTo(this);
    Engine::ObjectRef details = root.GetRef();
    action->AddClickHandler([self, job, current, details, jobsList] {
        AdditionalMenusMgr* menus = self.Get();
        if (menus == nullptr)
            return;
        if (current)
            menus->AskToResign(details, jobsList);
        else
            menus->ApplyForJob(job, details, jobsList);
    });
}

void AdditionalMenusMgr::FillConditions(const Job& job, Engine::GameObject& detailsWindow) {
    // Needs a window whose component has been verified, as ShowJobDetails does before calling.
    auto& window = *detailsWindow.GetComponent<UI::JobDetailsWindow>();
    // Only a reference to the job is at hand here, so its address is compared with the current
    // job's pointer.
    const bool current = GameData::currentJob.get() == &job;
    Show(window.conditionsZone.Get(), !current);
    // The job already held needs no conditions, and an empty list has to leave before element 0 is
    // read.
    if (current || job.conditions.empty())
        return;
    ShowCondition(*job.conditions[0], window.jobCondition1, window.jobCondition1Progress,
                  window.jobCondition1Checkmark);
    // The second condition's widgets share a row, shown only with a second condition.
    Engine::GameObject* row2 = ObjectOf(window.jobCondition2);
    // The row is reached as the parent of the condition's text, so it stays null when that text is
    // absent.
    row2 = row2 ? row2->Parent() : nullptr;
    if (job.conditions.size() > 1) {
        Show(row2, true);
        ShowCondition(*job.conditions[1], window.jobCondition2, window.jobCondition2Progress,
                      window.jobCondition2Checkmark);
        return;
    }
    // The three widgets are hidden one by one as well as through their row, so they disappear even
    // when the row could not be found.
    Show(ObjectOf(window.jobCondition2), false);
    Show(ObjectOf(window.jobCondition2Progress), false);
    Show(ObjectOf(window.jobCondition2Checkmark), false);
    Show(row2, false);
}

void AdditionalMenusMgr::ApplyForJob(const std::shared_ptr<const Job>& job,
                                     const Engine::ObjectRef& details,
                                     const Engine::ObjectRef& jobsList) {
    // Both refusals only show a message and leave the details and the list open, so the player can
    // go on from there.
    switch (ApplicationOutcome(*job)) {
        case Application::AlreadyEmployed:
            ShowOk(kAlreadyEmployedText);
            return;
        case Application::Rejected:
            ShowOk(kRejectedText);
            return;
        case Application::Accepted:
            break;
    }
    Engine::Ref<AdditionalMenusMgr> self = Engine::RefTo(this);
    // However the player closes it, the lists behind it are brought up to date.
    UI::SequenceEndingWindow::CreateOkStyle(*UIWindowsMan, Canvas(), kAcceptedText, "Ok",
                                            [self, details, jobsList] {
                                                if (AdditionalMenusMgr* menus = self.Get())
                                                    menus->ReopenJobsList(details, jobsList);
                                            });
    // The job is taken at once, without waiting for the message to be closed. When the closing
    // handler above reopens the list, it therefore already finds this job as the current one.
    GameData::currentJob = job;
}

void AdditionalMenusMgr::AskToResign(const Engine::ObjectRef& details,
                                     const Engine::ObjectRef& jobsList) {
    Engine::Ref<AdditionalMenusMgr> self = Engine::RefTo(this);
    UIWindowsMan->CreateConfirmStyleWindow(
        Canvas(), kResignQuestion, "Yes", "No",
        [self, details, jobsList] {
            // The job is given up before the list is reopened, otherwise the fresh list would
            // still mark it as current. This happens even when the menus object no longer exists,
            // since the current job lives in GameData.
            GameData::currentJob = nullptr;
            if (AdditionalMenusMgr* menus = self.Get())
                menus->ReopenJobsList(details, jobsList);
        },
        [] {}, true, true);
}

// Shared ending of applying and resigning. It closes the details and then the list beneath them,
// and goes through the hub's own entry so that ShowJobsList builds the list again from the current
// state. Either window may already be gone by then.
void AdditionalMenusMgr::ReopenJobsList(const Engine::ObjectRef& details,
                                        const Engine::ObjectRef& jobsList) {
    PressCloseButton(details.Get());
    PressCloseButton(jobsList.Get());
    // A fresh list shows the current job in green.
    TriggerHubEntry(HubEntry::Jobs);
}

}  // namespace Korvani::General
