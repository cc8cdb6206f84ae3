// The furniture uses of the house: what a tap on each kind of article offers, the timed uses with
// their progress bar, taking a seat, and sleeping, which is the game's only save.
#include <cmath>

#include "General/AdditionalAspectsMgr.h"
#include "General/CountTimeForAction.h"
#include "General/GameData.h"
#include "General/GeneralUtils.h"
#include "General/KVEvent.h"
#include "General/ProblemReport.h"
#include "General/SaveFormatError.h"
#include "General/SceneParams.h"
#include "General/ScreenFade.h"
#include "House/BathtubBehaviour.h"
#include "House/FurnitureUse.h"
#include "House/HouseArticleBehaviour.h"
#include "House/HouseManager.h"
#include "House/ReservableArticleBehaviour.h"
#include "House/SitArticleBehaviour.h"
#include "HouseRepresentation/HouseArticleKinds.h"
#include "HouseRepresentation/HouseRepUtils.h"
#include "HouseRepresentation/HouseRepresenter.h"
#include "UI/ActionDetailsWithPB.h"
#include "UI/CancelableActionDetails.h"
#include "UI/SequenceEndingWindow.h"
#include "UI/UIWindowsManager.h"
#include "engine/Animator.h"
#include "engine/KeyValueStore.h"
#include "engine/NavAgent.h"
#include "engine/Runtime.h"
#include "engine/ui/Image.h"

namespace Korvani::House {

namespace {

using General::GameData;
using General::SceneParams;
using HouseRepresentation::HouseArticle;
using HouseRepresentation::HouseArticleKinds;
using HouseRepresentation::HouseRepUtils;

// Each timed use lasts this many counted seconds, and the same figure divides the progress bar: a
// callback with n = 3 sets it to 3 / 5 = 0.6.
constexpr int kUseSeconds = 5;
constexpr float kSofaSearchDistance = 8;
// Added to the sleep need for each whole second spent seated: going from 50 to 60 takes 25
// seconds.
constexpr float kSeatedSleepGain = 0.4f;
constexpr float kSleepThreshold = 50;
constexpr std::int32_t kSleepMinutes = 480;
constexpr int kReadABookGoal = 14;

// How a message names an article the player cannot reach.
std::string ArticleName(std::int32_t id) {
    if (HouseArticleKinds::IsArticleTelevision(id))
        return "sofa";  // the television is watched from its sofa
    if (HouseArticleKinds::IsArticleBathtub(id))
        return "bathtub";
    if (HouseArticleKinds::IsArticleToilet(id))
        return "toilet";
    if (HouseArticleKinds::IsArticleBookshelf(id))
        return "bookshelf";
    if (HouseArticleKinds::IsArticleChair(id))
        return "chair";
    if (HouseArticleKinds::IsArticleSofa(id))
        return "sofa";
    if (HouseArticleKinds::IsArticleFridge(id))
        return "fridge";
    if (HouseArticleKinds::IsArticleStove(id))
        return "stove";
    // The computer desk has no test of its own above, so unless one of the tested kinds also
    // claims its id, the player is told that he can't reach the "furniture".
    return "furniture";
}

// Brings an angle into 0 to 359. The remainder of a negative number is negative in C++, hence the
// added turn: -90 stays -90, becomes 270, and remains 270; 450 gives 90, then 450, then 90.
int Modulo360(int degrees) {
    return ((degrees % 360) + 360) % 360;
}

}  // namespace

// What one timed use does: its name and icon, where the player sits, the pose, the extra object
// and the need it fills.
struct HouseManager::TimedUse {
    // Sofa makes the routine look for a sofa facing the article; the other values use the article
    // itself. Bath reads its seat point from BathtubBehaviour, Sofa and Toilet from
    // SitArticleBehaviour, and None leaves the player standing where his walk ended.
    enum class Seat { None, Sofa, Bath, Toilet };
    enum class Extra { None, Pixelation, Book };
    // The tap handlers fill these fields by position, so a field that is added or moved changes
    // what their initialisers mean.
    std::string name;
    std::string icon;
    Seat seat = Seat::None;
    // The animator's boolean that is switched on for the pose; when empty, as for the bath, no
    // pose is set.
    std::string animationSwitch;
    Extra extra = Extra::None;
    // Which need is filled, as a pointer to member, so that one routine serves them all. It is
    // dereferenced without a test when the use ends, so each use has to name one.
    float General::FundamentalLevels::*need = nullptr;
};

// --- dispatch -------------------------------------------------------------------------------

void HouseManager::ClickedOnHouseArticle(Engine::GameObject& articleObject) {
    if (!canClickOnArticles) {
        return;
    }
    // A tap only opens a window with an offer; the action starts from the window's button. An
    // article without its behaviour or record is a set-up error, and throws.
    auto* behaviour = articleObject.GetComponent<HouseArticleBehaviour>();
    if (behaviour == nullptr || !behaviour->houseArticle) {
        throw std::logic_error("a tapped article has no record");
    }
    const HouseArticlePtr article = behaviour->houseArticle;
    const std::int32_t id = article->id;
    // The window's button may be pressed much later, so the callbacks hold this reference and ask
    // it again, doing nothing if the manager has gone. They also share ownership of the article's
    // record.
    Engine::Ref<HouseManager> self = Engine::RefTo(this);
    auto offer = [&](const std::string& title, const std::string& button, Action action) {
        UIWindowsMan->Create1ButtonWindWithText(Canvas(), title, button, std::move(action), true);
    };
    // The computer is tested before the secondary articles, so an id that satisfies both is
    // offered the game and not the plain information window.
    if (HouseArticleKinds::IsArticleComputer(id)) {
        offer("Computer", "Play a game", [self, article] {
            if (auto* m = self.Get())
                m->ClickedOnComputer(article);
        });
    } else if (HouseArticleKinds::IsSecondaryArticle(id)) {
        UIWindowsMan->CreateInformationWindow(Canvas(), "House Item");
    } else if (HouseArticleKinds::IsArticleTelevision(id)) {
        offer("Television", "Watch", [self, article] {
            if (auto* m = self.Get())
                m->ClickedOnTV(article);
        });
    } else if (HouseArticleKinds::IsArticleBathtub(id)) {
        offer("Bathtub", "Take a bath", [self, article] {
            if (auto* m = self.Get())
                m->ClickedOnBathtub(article);
        });
    } else if (HouseArticleKinds::IsArticleToilet(id)) {
        offer("Toilet", "Use", [self, article] {
            if (auto* m = self.Get())
                m->ClickedOnToilet(article);
        });
    } else if (HouseArticleKinds::IsArticleBookshelf(id)) {
        offer("Bookshelf", "Read a book", [self, article] {
            if (auto* m = self.Get())
                m->ClickedOnBookshelf(article);
        });
    } else if (HouseArticleKinds::IsArticleChair(id)) {
        offer("Chair", "Sit", [self, article] {
            if (auto* m = self.Get())
                m->ClickedOnSitArticle(article, "Chair", "Sit");
        });
    } else if (HouseArticleKinds::IsArticleSofa(id)) {
        offer("Sofa", "Sit", [self, article] {
            if (auto* m = self.Get())
                m->ClickedOnSitArticle(article, "Sofa", "Sit");
        });
    } else if (HouseArticleKinds::IsArticleFridge(id)) {
        offer("Fridge", "Open", [self, article] {
            if (auto* m = self.Get())
                m->ClickedOnFridge(article);
        });
    } else if (HouseArticleKinds::IsArticleStove(id)) {
        offer("Stove", "Use", [self, article] {
            if (auto* m = self.Get())
                m->ClickedOnStove(article);
        });
    } else if (HouseArticleKinds::IsArticleBed(id)) {
        // The bed's record is not passed on: sleeping reserves nothing, involves no walk and
        // bypasses the action queue. A kind that matches none of these tests opens no window.
        offer("Bed", "Sleep", [self] {
            if (auto* m = self.Get())
                m->ClickedOnBed();
        });
    }
}

// Queues the television itself. Its sofa is looked for only when the action's turn comes, so the
// choice reflects the house at that moment.
void HouseManager::ClickedOnTV(const HouseArticlePtr& articleTV) {
    TimedUse use{"Watching TV",         tvIcon,
                 TimedUse::Seat::Sofa,  "Sit",
                 TimedUse::Extra::None, &General::FundamentalLevels::entertainment};
    QueueTimedUse(articleTV, use);
}

void HouseManager::ClickedOnBathtub(const HouseArticlePtr& bathtub) {
    TimedUse use{"Taking a bath",       bathIcon,
                 TimedUse::Seat::Bath,  "",
                 TimedUse::Extra::None, &General::FundamentalLevels::hygiene};
    QueueTimedUse(bathtub, use);
}

void HouseManager::ClickedOnToilet(const HouseArticlePtr& toilet) {
    TimedUse use{"Using toilet",
                 toiletIcon,
                 TimedUse::Seat::Toilet,
                 "Sit",
                 TimedUse::Extra::Pixelation,
                 &General::FundamentalLevels::toilet};
    QueueTimedUse(toilet, use);
}

// With no seat, he reads standing where the walk to the shelf ended. Reading fills the same need
// as watching television.
void HouseManager::ClickedOnBookshelf(const HouseArticlePtr& bookshelf) {
    TimedUse use{"Reading a book",      bookIcon,
                 TimedUse::Seat::None,  "Read",
                 TimedUse::Extra::Book, &General::FundamentalLevels::entertainment};
    QueueTimedUse(bookshelf, use);
}

// --- the sofa facing a television -----------------------------------------------------------

bool HouseManager::IsAOrientedTowardsB(const HouseArticle& articleA, const HouseArticle& articleB) {
    // With equal rotations the sofa looks the same way as the television, and so cannot face its
    // screen.
    if (articleA.rotation == articleB.rotation) {
        return false;
    }
    const Engine::GameObject* a = articleA.gameObject.Get();
    const Engine::GameObject* b = articleB.gameObject.Get();
    if (a == nullptr || b == nullptr) {
        return false;
    }
    const int rotB = HouseRepUtils::RotationDegrees(articleB.rotation);
    const int rotA = HouseRepUtils::RotationDegrees(articleA.rotation);
    // The television's forward direction on the floor: 0 degrees gives (0, 1) and 90 degrees gives
    // (1, 0) as x and z. Heights play no part in the test.
    const double rad = rotB * 3.14159265358979323846 / 180.0;
    const double fx = std::sin(rad), fz = std::cos(rad);
    const Engine::Vec3 pa = a->transform.Position();
    const Engine::Vec3 pb = b->transform.Position();
    // From the television to the sofa, so the angle below tells how far the sofa lies from
    // straight ahead of the screen.
    const double dx = pa.x - pb.x, dz = pa.z - pb.z;
    const double lengths = std::sqrt(fx * fx + fz * fz) * std::sqrt(dx * dx + dz * dz);
    double angle = 0;
    // If both stand on the same spot there is no direction to measure, and the angle stays 0,
    // which counts as in front. The clamp keeps a rounding error from pushing the cosine past 1,
    // where acos would give no number.
    if (lengths >= 1e-15) {
        const double cosine = std::clamp((fx * dx + fz * dz) / lengths, -1.0, 1.0);
        angle = std::acos(cosine) * 180.0 / 3.14159265358979323846;
    }
    if (angle > 90) {
        return false;  // behind the television
    }
    // The sign tells on which side of the screen the sofa stands, and so which sideways turn looks
    // away from it. Take a television at 0 degrees and a sofa at dx = -3, dz = 4: the angle is
    // about 37 degrees, the cross product is 3, and -90 becomes 270. A sofa turned to 270 is
    // refused there, while 90 or 180 passes. At dx = 3 the refused turn is 90.
    const double cross = fx * dz - fz * dx;
    const int sidewaysAway = Modulo360(cross >= 0 ? rotB - 90 : rotB + 90);
    return rotA != sidewaysAway;
}

HouseManager::HouseArticlePtr HouseManager::FindSofaFacing(const HouseArticle& television) const {
    const Engine::GameObject* tv = television.gameObject.Get();
    if (tv == nullptr) {
        return nullptr;
    }
    const Engine::Vec3 pt = tv->transform.Position();
    // The first match in the house's list wins, even if a nearer sofa comes later in it.
    for (const HouseArticlePtr& article : houseRepresenter->houseArticles) {
        const Engine::GameObject* sofa = article->gameObject.Get();
        // Articles without an object in the scene are passed over before their position is read.
        if (!HouseArticleKinds::IsArticleSofa(article->id) || sofa == nullptr) {
            continue;
        }
        const Engine::Vec3 ps = sofa->transform.Position();
        // Distance is measured on the floor only, and the limit is inclusive: a sofa 3 units along
        // and 4 across is 5 away, and one at exactly 8 still counts.
        const float distance = Engine::Distance(Engine::Vec2{ps.x, ps.z}, Engine::Vec2{pt.x, pt.z});
        if (distance <= kSofaSearchDistance && IsAOrientedTowardsB(*article, television)) {
            return article;
        }
    }
    return nullptr;
}

// --- timed uses -----------------------------------------------------------------------------

void HouseManager::QueueTimedUse(const HouseArticlePtr& article, const TimedUse& use) {
    Engine::Ref<HouseManager> self = Engine::RefTo(this);
    AddNewAction(
        [self, article, use] {
            if (auto* m = self.Get())
                m->actionCor = m->StartRoutine(m->TimedUseRoutine(article, use));
        },
        use.name, use.icon);
}

// TimedUseRoutine calls this before it has made a FurnitureUse or reserved anything, so only the
// queue has to be told that the action is over.
void HouseManager::ShowNoSofaWindow() {
    Engine::Ref<HouseManager> self = Engine::RefTo(this);
    // The queued action ends either way: by the button or by closing the window.
    UI::SequenceEndingWindow::CreateOkStyle(
        *UIWindowsMan, Canvas(), "No sofa was found close to the TV and correctly oriented.", "Ok",
        [self] {
            if (auto* m = self.Get())
                m->ActionEnded();
        });
}

// Adds a reservation to the use and suspends the caller until it is granted. The use must outlive
// the wait; it does, because it lives in the frame of the routine that awaits this one.
Engine::Routine HouseManager::ReserveArticle(FurnitureUse& use, const HouseArticlePtr& article) {
    ReservableArticleBehaviour* reservable = ReservationOf(article);
    if (reservable == nullptr)
        throw std::logic_error("a furniture action uses an article that cannot be reserved");
    use.reservations.emplace_back(*reservable);
    // An index stays right even if the container moves its elements when another reservation is
    // added, which a reference might not.
    const std::size_t index = use.reservations.size() - 1;
    const Engine::WaitUntil turn{[&use, index] { return use.reservations[index].Granted(); }};
    co_await turn;
}

Engine::Routine HouseManager::WalkToArticle(const HouseArticlePtr& article, bool& reached) {
    // Floor taps are shut off before he sets out, so that one can't send him elsewhere on the way.
    // They are not turned on again here, whether he arrives or not.
    canClickOnFloor = false;
    co_await WalkPlayerTo(HouseRepUtils::GetPointNearArticle(*article), reached);
    // Only the message is given here. The caller has to read the flag, undo its use and end the
    // action.
    if (!reached) {
        UIWindowsMan->CreateOkStyleWindow(
            Canvas(),
            "Something is in the way: you can't reach the " + ArticleName(article->id) + ".", "Ok",
            [] {}, true);
    }
}

// The parameters are taken by value because the routine goes on across many frames, long after the
// call that started it has returned.
Engine::Routine HouseManager::TimedUseRoutine(HouseArticlePtr article, TimedUse use) {
    // The seat is where the player walks and what counts as in use. It differs from the article
    // only for the television, where it becomes the sofa.
    HouseArticlePtr seat = article;
    if (use.seat == TimedUse::Seat::Sofa) {
        seat = FindSofaFacing(*article);
        if (!seat) {
            ShowNoSofaWindow();
            co_return;
        }
    }
    FurnitureUse inUse(*this);
    UI::ActionDetailsWithPB& details =
        UIWindowsMan->CreateActionDetailsWithPB(*actionQueue.actionsListUI, use.icon);
    inUse.entry = details.gameObject().GetRef();
    // The sofa first, then, when the sofa's turn comes, the television.
    co_await ReserveArticle(inUse, seat);
    // For the other uses both pointers name the same record, which must not be reserved a second
    // time. With this order, no routine here holds the television while it waits for a sofa.
    if (seat != article)
        co_await ReserveArticle(inUse, article);
    bool reached = false;
    co_await WalkToArticle(seat, reached);
    if (!reached) {
        // The use is undone before ActionEnded, since that call lets the queue move on and the
        // next action may want the same article.
        inUse.Undo();
        ActionEnded();
        co_return;
    }
    BeginTimedUse(inUse, seat, use);

    // The progress row may disappear during the count, so each callback looks it up again and
    // skips the update if it has gone.
    Engine::Ref<UI::ActionDetailsWithPB> bar = Engine::RefTo(&details);
    const std::function<void(int)> showProgress = [bar](int n) {
        if (UI::ActionDetailsWithPB* entry = bar.Get(); entry && entry->progressBar)
            entry->progressBar->SetValue(static_cast<float>(n) / kUseSeconds);
    };
    // The count is given the frozen test, so that seconds in which the game's time stands still
    // don't use up the five.
    co_await General::CountTimeForAction(kUseSeconds, additionalAspects->FrozenTest(),
                                         showProgress);
    inUse.Undo();
    // The need is filled outright, whatever it was before, and only after the full count: a use
    // stopped halfway gives nothing, and a book left unfinished doesn't attain the goal either.
    GameData::fundamentalLevels.*(use.need) = 100;
    if (use.extra == TimedUse::Extra::Book) {
        General::GeneralUtils::GameObjectiveIsAttained(kReadABookGoal);
    }
    ActionEnded();
}

void HouseManager::BeginTimedUse(FurnitureUse& inUse, const HouseArticlePtr& seat,
                                 const TimedUse& use) {
    // The agent moves the player over the walkable surface, so it is switched off before he is put
    // on a seat point, which may lie off that surface.
    SetPlayerAgentEnabled(false);
    inUse.inUse = true;
    Engine::GameObject& player = *playerGO;
    // For any use with a seat, the record must have its object in the scene and that object the
    // matching behaviour. TakeSeat checks the seat point itself.
    const Engine::GameObject* seatObject = seat->gameObject.Get();
    if (use.seat == TimedUse::Seat::Bath) {
        TakeSeat(seatObject->GetComponent<BathtubBehaviour>()->sitTransform.Get());
    } else if (use.seat != TimedUse::Seat::None) {
        TakeSeat(seatObject->GetComponent<SitArticleBehaviour>()->sitTransform.Get());
    }
    inUse.animationSwitch = use.animationSwitch;
    Engine::Animator* animator = PlayerAnimator();
    if (!use.animationSwitch.empty() && animator)
        animator->SetBool(use.animationSwitch, true);

    Engine::Scene& scene = *gameObject().GetScene();
    if (use.extra == TimedUse::Extra::Pixelation) {
        Engine::GameObject& screen =
            Engine::Instantiate(*toiletPixelation, &scene.CreateObject("Toilet screen"));
        // The template's local position serves as an offset from the player. He has already been
        // moved to the seat by now, so the screen lands around the seat and not around the spot
        // where his walk ended.
        screen.transform.SetPosition(player.transform.Position() +
                                     toiletPixelation->transform.localPosition);
        // The holder is recorded rather than the screen, so that removing it takes the screen
        // along.
        inUse.extra = screen.Parent()->GetRef();
    } else if (use.extra == TimedUse::Extra::Book) {
        // The template's first child is the book: it stays, posed in the reader's hands.
        Engine::GameObject& holder = scene.CreateObject("Book");
        holder.transform.localPosition = player.transform.Position();
        holder.transform.localRotation = player.transform.Rotation();
        Engine::GameObject& book = Engine::Instantiate(readingTemplate->Child(0), &holder);
        if (GameData::characterCust.gender == General::Gender::Male) {
            // Only this copy is raised; the template keeps its height for the next reader.
            book.transform.localPosition.y += maleBookRaise;
        }
        inUse.extra = holder.GetRef();
    }
    actionOccuring = true;
    // For the television this is the sofa, not the set being watched.
    articleInUse = seat;
    HideUIActionOccuring();
}

// Shared by chairs, sofas and the computer desk. Unlike BeginTimedUse, it leaves the menu button
// and event panel alone: SittingRoutine hides them itself, and PlayingRoutine does not.
void HouseManager::SitDownAt(FurnitureUse& inUse, const HouseArticlePtr& seat) {
    SetPlayerAgentEnabled(false);
    inUse.inUse = true;
    TakeSeat(seat->gameObject->GetComponent<SitArticleBehaviour>()->sitTransform.Get());
    inUse.animationSwitch = "Sit";
    if (Engine::Animator* a = PlayerAnimator())
        a->SetBool("Sit", true);
    actionOccuring = true;
    articleInUse = seat;
}

// Moves the player onto the seat at once, taking both the position and the facing of the seat
// point. The callers switch his agent off first.
void HouseManager::TakeSeat(const Engine::GameObject* seatPoint) {
    if (seatPoint == nullptr) {
        throw std::logic_error("a seat has no seat point");
    }
    playerGO->transform.SetPosition(seatPoint->transform.Position());
    playerGO->transform.SetRotation(seatPoint->transform.Rotation());
}

// --- taking a seat --------------------------------------------------------------------------

void HouseManager::ClickedOnSitArticle(const HouseArticlePtr& article, const std::string&,
                                       const std::string&) {
    // The two text parameters are ignored: chairs and sofas alike are queued as "Sitting".
    Engine::Ref<HouseManager> self = Engine::RefTo(this);
    AddNewAction(
        [self, article] {
            if (auto* m = self.Get())
                m->actionCor = m->StartRoutine(m->SittingRoutine(article));
        },
        "Sitting", sitIcon);
}

// Unlike a timed use, this one has no set length: it holds the seat and the queue until the player
// cancels.
Engine::Routine HouseManager::SittingRoutine(HouseArticlePtr seat) {
    FurnitureUse inUse(*this);
    UI::CancelableActionDetails& entry =
        UIWindowsMan->CreateCancelableActionDetails(*actionQueue.actionsListUI, sitIcon, nullptr);
    // Hidden while he waits for the seat and walks, because the button has no action of its own
    // until he sits.
    if (entry.cancelButton)
        entry.cancelButton->gameObject().SetActive(false);
    inUse.entry = entry.gameObject().GetRef();
    co_await ReserveArticle(inUse, seat);
    bool reached = false;
    co_await WalkToArticle(seat, reached);
    if (!reached) {
        inUse.Undo();
        ActionEnded();
        co_return;
    }
    SitDownAt(inUse, seat);
    HideUIActionOccuring();
    // The cancel button stands the player up; until then the queue waits.
    auto standUp = std::make_shared<bool>(false);
    // The button's callback and the waiting routine share ownership of the flag, so it stays valid
    // for whichever lasts longer. The action is set before the button is shown, so that no press
    // is lost.
    entry.cancelAction = [standUp] { *standUp = true; };
    if (entry.cancelButton)
        entry.cancelButton->gameObject().SetActive(true);
    co_await SitOnArticle(standUp);
    inUse.Undo();
    ActionEnded();
}

Engine::Routine HouseManager::SitOnArticle(std::shared_ptr<const bool> standUp) {
    // Resting on a seat does not wait for the clock: it goes on even while time is frozen.
    double rested = 0;
    while (!*standUp) {
        co_await Engine::NextFrame{};
        // Without a runtime there is no frame time to read, and a fixed virtual frame stands in
        // for it.
        rested += GetRuntime() ? GetRuntime()->time.deltaTime : Engine::Time::kVirtualFrame;
        // Whole seconds are paid out and the remainder is carried over: three frames of 0.4 s make
        // 1.2, which gives one gain and leaves 0.2. The loop lets one long frame of 2.5 s give two
        // gains. The need stops at 100, so 99.8 becomes 100 and not 100.2.
        while (rested >= 1) {
            rested -= 1;
            float& sleep = GameData::fundamentalLevels.sleep;
            sleep = std::min(100.0f, sleep + kSeatedSleepGain);
        }
    }
}

// --- sleeping -------------------------------------------------------------------------------

void HouseManager::ClickedOnBed() {
    auto ok = [this](const std::string& text) {
        UIWindowsMan->CreateOkStyleWindow(
            Canvas(), text, "Ok", [] {}, true);
    };
    // The conditions are tested in this order and only the first obstacle is reported: the wrong
    // house, then too little tiredness, then a party.
    if (!IsPlayersOwnHouse()) {
        ok("You have to be at home before sleeping");
        return;
    }
    // Exactly 50 is still refused; 49.9 is low enough.
    if (GameData::fundamentalLevels.sleep >= kSleepThreshold) {
        ok("Your sleep bar must be below 50 before you can sleep");
        return;
    }
    const auto& event = SceneParams::allScenes.occuringEvent;
    if (event && event->evt && event->evt->eventType == General::KVEvent::kInviteAtHome) {
        Engine::Ref<HouseManager> self = Engine::RefTo(this);
        UIWindowsMan->CreateOkStyleWindow(
            Canvas(),
            "You're having a party at home. If you sleep, the event will be considered a failure.",
            "Sleep anyway",
            [self] {
                // The event is looked up again because it may have ended while the window was
                // open. It is noted as failed before the reset, which would otherwise lose it.
                // This happens even if the manager has gone; only the sleep needs it.
                auto& scenes = SceneParams::allScenes;
                if (scenes.occuringEvent)
                    scenes.recentlyFailedEvent = scenes.occuringEvent->evt;
                scenes.occuringEvent.reset();
                if (auto* m = self.Get())
                    m->Sleep();
            },
            true);
        // With a party on, the night begins from the window's button and not from here.
        return;
    }
    Sleep();
}

void HouseManager::Sleep() {
    StartRoutine(SleepRoutine());
}

Engine::Routine HouseManager::SleepRoutine() {
    // The clock stops before the fade, so that no game time passes while the screen darkens. The
    // changes below then happen behind black.
    additionalAspects->timeFrozen = true;
    co_await General::ScreenFade::Run(CreateFade(Engine::Color::Black()).GetRef());
    SceneParams::allScenes.sleptOrWorkedOrDied = true;
    // The date and the sleep need change before the save, so the stored game is that of the next
    // morning: going to bed at 23:00 saves 07:00 of the following day.
    GameData::currDate = General::GeneralUtils::AddMinToDate(GameData::currDate, kSleepMinutes);
    GameData::fundamentalLevels.sleep = 100;
    // Sleep can be called without going through ClickedOnBed, so the house is tested again:
    // another person's house must not be stored as the player's. This comes before the save, so
    // that the save can include it.
    if (IsPlayersOwnHouse()) {
        StorePlayerHouse();
    }
    try {
        GameData::Save(Engine::Runtime::Instance().Store());
    } catch (const std::exception& e) {
        // The store keeps the last night's game whole; the night still passes in memory, and the
        // next sleep saves again.
        General::ProblemReport::LogDetails("saving after the night", e);
        // The black screen and the frozen clock end only with the new morning's scene, so "Ok"
        // and the close button both lead there.
        UI::SequenceEndingWindow::CreateOkStyle(
            *UIWindowsMan, Canvas(),
            General::ProblemReport::Sentence("Your game could not be saved", e) +
                " Your last saved game has been left as it was; your next night's sleep will "
                "save again.",
            "Ok", [] { Engine::Runtime::Instance().scenes.LoadScene("House"); });
        // The window loads the scene when it ends. Carrying on to the call below would load it at
        // once and take the message away unread.
        co_return;
    }
    Engine::Runtime::Instance().scenes.LoadScene("House");
}

}  // namespace Korvani::House
