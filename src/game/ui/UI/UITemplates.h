#pragma once
#include <memory>

#include "engine/GameObject.h"

namespace Korvani::UI {

class UIWindowsManager;

// Builds the window kit's templates in code, as detached objects that the factory clones. The
// modal windows are here; the heads-up panels and labels in UIHudTemplates.
class UITemplates {
  public:
    using Template = std::shared_ptr<const Engine::GameObject>;

    // Every template field of the factory, in order.
    static void Fill(UIWindowsManager& factory);

    static Template BlockerTemplate();
    static Template TwoButtonsTemplate();
    static Template ConfirmStyleTemplate();
    static Template OkStyleTemplate();
    static Template InformationTemplate();
    static Template OneButtonTemplate();
    static Template InteractionPanelTemplate();
    static Template RomanceObjectivesTemplate();
    static Template MultiButtonsTemplate();
    static Template NewEventTemplate();
    static Template EventDetailsTemplate();
    static Template GameObjectivesTemplate();
    static Template JobDetailsTemplate();
    static Template RestaurantStyleTemplate();
    static Template InventoryTemplate();
};

}  // namespace Korvani::UI
