// The town's people: the townspeople standing in the streets with their names over their heads,
// the guests of an outing who ride with the player, and what a tap on any of them does.
#include <algorithm>

#include "City/CityMgr.h"
#include "City/NPCBehaviour.h"
#include "City/RoadNetwork.h"
#include "City/StreetTownspeople.h"
#include "General/GameParams.h"
#include "General/GameParamsContainer.h"
#include "General/GeneralUtils.h"
#include "General/InteractionMgr.h"
#include "General/SceneParams.h"
#include "UI/UIWindowsManager.h"
#include "engine/Runtime.h"
#include "engine/WorldLabel.h"

namespace Korvani::City {

namespace {

using General::SceneParams;

// Null for an empty reference, for an object already destroyed and for one that is no townsperson,
// so callers need a single test.
const NPCBehaviour* TownspersonOf(const Engine::ObjectRef& figure) {
    const Engine::GameObject* object = figure.Get();
    return object != nullptr && !object->IsDestroyed() ? object->GetComponent<NPCBehaviour>()
                                                       : nullptr;
}

// Compares the NPC objects themselves, not their names, so two people of the same name stay apart.
bool IsFigureOf(const Engine::ObjectRef& figure, const General::NPC& npc) {
    const NPCBehaviour* townsperson = TownspersonOf(figure);
    return townsperson != nullptr && townsperson->theNPC.get() == &npc;
}

}  // namespace

// --- the figures ----------------------------------------------------------------------------

Engine::GameObject& CityMgr::CreateTownspersonFigure(std::size_t indexNPC) {
    NPCBehaviour& townsperson = NPCBehaviour::CreateFigure(*gameObject().GetScene(), indexNPC);
    Engine::GameObject& figure = townsperson.gameObject();
    const Engine::Ref<CityMgr> self = Self();
    // The action is kept by the figure and may run much later, so it holds references to the
    // manager and the figure and tests both before passing the tap on.
    townsperson.clickAction = [self, ref = figure.GetRef()] {
        CityMgr* city = self.Get();
        if (city != nullptr && ref)
            city->ClickedOnNPC(*ref);
    };
    return figure;
}

// The guests riding with the player come with him into every town scene.
void CityMgr::CreateGuestFigures() {
    const General::GameParamsContainer& catalogue = Catalogue();
    // These figures must exist before the street is filled, since CreateStreetTownspeople reads
    // the guests list to leave them out.
    for (const auto& guest : SceneParams::city.guests) {
        const int i = catalogue.IndexOf(guest.get());
        // The figure is built from a catalogue index, so a guest outside the catalogue cannot be
        // shown and is treated as broken data.
        if (i < 0)
            throw std::logic_error("a guest who is none of the townspeople");
        guests.push_back(CreateTownspersonFigure(static_cast<std::size_t>(i)).GetRef());
    }
}

// Fills the pavements with people who are not riding along. The guests are sifted out first, then
// StreetTownspeople draws the people and their places, and each placement becomes a figure with a
// label.
void CityMgr::CreateStreetTownspeople() {
    const General::GameParamsContainer& catalogue = Catalogue();
    // Holds catalogue indices. With five townspeople and number 2 as a guest it becomes 0, 1, 3,
    // 4, and the index that comes back in a placement still points into the full catalogue.
    std::vector<std::size_t> candidates;
    candidates.reserve(catalogue.NPCs.size());
    for (std::size_t i = 0; i < catalogue.NPCs.size(); ++i) {
        const General::NPC& npc = *catalogue.NPCs[i];
        const bool guest =
            std::any_of(guests.begin(), guests.end(),
                        [&](const Engine::ObjectRef& g) { return IsFigureOf(g, npc); });
        if (!guest)
            candidates.push_back(i);
    }
    std::vector<StreetTownspeople::Segment> segments;
    for (const RoadSegment& segment : RoadNetwork::GetAllRoadSegments(nodes))
        segments.push_back({segment.node1->ToVector2(), segment.node2->ToVector2()});

    // Both lists are handed over for good and must not be read after this call.
    const std::vector<StreetTownspeople::Placement> street =
        StreetTownspeople::Draw(std::move(segments), std::move(candidates), distSidewalkFromMedian,
                                Engine::Runtime::Instance().random);
    // The two lists run in parallel: NPCNames[i] is the label of NPCs[i]. The loop adds to both in
    // each round, and RemoveFromStreet relies on it.
    NPCs.reserve(street.size());
    NPCNames.reserve(street.size());
    for (const StreetTownspeople::Placement& placement : street) {
        Engine::GameObject& figure = CreateTownspersonFigure(placement.npc);
        // The ground is flat at height 0, and the y of a two-dimensional point is the z of the
        // world.
        figure.transform.SetPosition({placement.position.x, 0, placement.position.y});
        figure.transform.SetRotation(Engine::Quat::Yaw(static_cast<float>(placement.heading)));
        NPCs.push_back(figure.GetRef());
        CreateNameLabel(figure, catalogue.NPCs[placement.npc]->name);
    }
}

// Copies the template and sets it above the figure: x and z come from the figure, the height from
// the template. The label is a separate object, not a child, so removing or moving the figure does
// not take it along.
void CityMgr::CreateNameLabel(const Engine::GameObject& figure, const std::string& name) {
    if (!NPCName)
        throw std::logic_error("the town has no name label template");
    Engine::GameObject& label = Engine::Instantiate(*NPCName, *gameObject().GetScene());
    const Engine::Vec2 at = GroundPosition(figure);
    label.transform.SetPosition({at.x, NPCName->transform.Position().y, at.y});
    // A template without a WorldLabel gives a label with no text, but it is still listed below,
    // which keeps the two lists in step.
    if (auto* text = label.GetComponent<Engine::WorldLabel>())
        text->text = name;
    NPCNames.push_back(label.GetRef());
}

// Takes one person off the street with his label. Nothing happens if he is not there.
void CityMgr::RemoveFromStreet(const General::NPC& npc) {
    for (std::size_t i = 0; i < NPCs.size(); ++i) {
        if (!IsFigureOf(NPCs[i], npc))
            continue;
        Engine::Destroy(NPCs[i].Get());
        // The label is erased at the same index as the figure. Taking B out of A, B, C moves C to
        // index 1 in both lists, so the pairs still match.
        if (i < NPCNames.size()) {
            Engine::Destroy(NPCNames[i].Get());
            NPCNames.erase(NPCNames.begin() + static_cast<std::ptrdiff_t>(i));
        }
        NPCs.erase(NPCs.begin() + static_cast<std::ptrdiff_t>(i));
        // Leaves at once, because the erase has shifted the later entries and the index no longer
        // fits them.
        return;
    }
}

// --- a tap on a townsperson -----------------------------------------------------------------

void CityMgr::ClickedOnNPC(Engine::GameObject& theNPC) {
    if (!canClickOnNPCs)
        return;
    const bool guest = std::any_of(guests.begin(), guests.end(),
                                   [&](const Engine::ObjectRef& g) { return g.Get() == &theNPC; });
    if (guest || destination.Get() == &theNPC) {
        interactionMgr->ShowInteractionPanelFor(theNPC);
        return;
    }
    if (!talking_)
        ShowMoveTowardsWindow(theNPC);
}

void CityMgr::ShowMoveTowardsWindow(Engine::GameObject& figure) {
    const NPCBehaviour* townsperson = figure.GetComponent<NPCBehaviour>();
    // The window takes its title from the person behind the figure, so both the component and its
    // NPC must be present.
    if (townsperson == nullptr || !townsperson->theNPC)
        throw std::logic_error("\"" + figure.name + "\" is no townsperson");
    const Engine::Ref<CityMgr> self = Self();
    const Engine::ObjectRef target = figure.GetRef();
    UIWindowsMan->Create1ButtonWindWithText(
        Canvas(), townsperson->theNPC->name, "Move towards",
        [self, target] {
            CityMgr* city = self.Get();
            if (Engine::GameObject* t = target.Get(); city && t)
                city->GoTo(*t);
        },
        true);
}

// After the drive: the panel opens, and the player stands one unit from the townsperson, in a
// direction of chance.
void CityMgr::ArrivedAtTownsperson(Engine::GameObject& figure) {
    interactionMgr->ShowInteractionPanelFor(figure);
    const float a = Engine::Runtime::Instance().random.RangeFloat(0, 360);
    // Turning a vector of length 1 keeps its length, so the distance is one unit whatever the
    // angle. With 90 degrees the offset is (0, -1), one unit towards -z.
    const Engine::Vec2 at =
        GroundPosition(figure) + General::GeneralUtils::RotateVector2({1, 0}, -a);
    PlaceOnGround(*playerCharacter, at);
}

}  // namespace Korvani::City
