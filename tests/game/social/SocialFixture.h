#pragma once
// A loaded game visiting townsperson 7 ("Lucas", whose house entry is "2"), with the host standing
// in the real "House" scene: the panel, the interactions and the relation as a save writes it.
#include <memory>
#include <string>
#include <vector>

#include "City/NPCBehaviour.h"
#include "General/GameData.h"
#include "General/GameParams.h"
#include "General/GameParamsContainer.h"
#include "General/InteractionMgr.h"
#include "General/RomancePropositionRelation.h"
#include "General/RomanceStandardRelation.h"
#include "General/SaveFormat.h"
#include "General/SceneParams.h"
#include "UI/ActionDetailsWithPB.h"
#include "UI/InteractionPanel.h"
#include "game/house/HouseSceneFixture.h"

namespace SocialTest {

namespace G = Korvani::General;

inline constexpr int kHost = 7;

class SocialFixture : public HouseTest::HouseSceneFixture {
  protected:
    // Enters townsperson kHost's house.
    void Visit() {
        store_->SetString("NPCsHouses", "1;2;3;1;2;3;1;2");
        G::SceneParams::house.idHouse = kHost;
        Load();
        Run(0.1);
    }
    Engine::GameObject& Host() {
        Engine::GameObject* host = rt_.scenes.Active()->Find(HostNPC()->name);
        if (host == nullptr)
            throw std::logic_error("no host in the house");
        return *host;
    }
    static std::shared_ptr<const G::NPC> HostNPC() {
        return G::GameParams::gameParams->NPCs.at(kHost);
    }
    G::InteractionMgr& Interactions() { return *Manager().interactionMgr; }
    Korvani::UI::InteractionPanel* Panel() { return Interactions().panel.Get(); }

    // The relation with the host as "Relations" would hold it ("empty" without one).
    static std::string SavedRelations() {
        return G::SaveFormat::EncodeRelations(G::GameData::relations, *G::GameParams::gameParams);
    }
    static std::string SavedStatistics() {
        return G::SaveFormat::EncodeStatistics(G::GameData::statistics, *G::GameParams::gameParams);
    }
    // A relation with the host read from its saved form, e.g. "7_2!40_together!60!1:9:0".
    static void GiveRelation(const std::string& saved) {
        G::GameData::relations = G::SaveFormat::DecodeRelations(saved, *G::GameParams::gameParams);
    }
    static std::shared_ptr<G::Relation> HostRelation() {
        return G::GeneralUtils::GetRelationWith(HostNPC());
    }

    // Taps the host, switches to the romance view if asked, and presses the button.
    void Choose(const std::string& button, bool romanceView = false) {
        Manager().ClickedOnNPC(Host());
        if (romanceView)
            ui_.Click(*Panel()->switchType);
        ASSERT_TRUE(ui_.ClickLabelled(button)) << button;
    }
    // Labels of the panel's live interaction buttons, in order.
    std::vector<std::string> PanelButtons() {
        std::vector<std::string> labels;
        for (const auto& child : Panel()->buttonsContainer->Children()) {
            if (!child->IsDestroyed())
                labels.push_back(
                    KorvaniTest::UITestDriver::LabelOf(*child->GetComponent<Engine::Button>()));
        }
        return labels;
    }
    int ProgressEntries() {
        std::vector<Engine::GameObject*> objects;
        rt_.scenes.Active()->CollectActive(objects);
        int n = 0;
        for (Engine::GameObject* o : objects)
            n += o->GetComponent<Korvani::UI::ActionDetailsWithPB>() != nullptr ? 1 : 0;
        return n;
    }
};

}  // namespace SocialTest
