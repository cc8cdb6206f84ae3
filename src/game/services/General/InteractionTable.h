#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

namespace Korvani::General {

// The eight interactions with a townsperson, as data: the button that offers each, the action's
// name in the queue, its seconds of running game time, its factor (another for a partner), which
// update of the relation it makes, where the player stands and how both figures animate. The
// panel's button lists per view and romance state are here too, in the order the panel shows
// them.
class InteractionTable {
  public:
    // friend: UpdateFriendLevel; romance: UpdateRomanceLevel; negative: both, friendship first.
    enum class Kind { Friend, Romance, Negative };
    // Where the player stands: one unit in front of the townsperson, facing them, or the spot and
    // stance of the kiss or beating placement template.
    enum class Stance { Facing, Kiss, Beat };

    // Fields ordered so that the rows pack without padding.
    struct Interaction {
        std::string_view button;
        std::string_view actionName;
        std::int32_t duration;       // seconds of running game time
        std::int32_t factor;         // applied by `kind`
        std::int32_t partnerFactor;  // the factor when the two are partners
        Kind kind;
        Stance stance;
        float townspersonDelay;  // seconds after the player starts
        std::string_view playerAnimation;
        std::string_view townspersonAnimation;  // empty: the townsperson does not animate
    };

    static constexpr Interaction kInteractions[] = {
        {"Short talk", "Discussing", 5, 5, 5, Kind::Friend, Stance::Facing, 1.0f, "Discuss",
         "Discuss"},
        {"Long talk", "Discussing", 12, 12, 12, Kind::Friend, Stance::Facing, 1.0f, "Discuss",
         "Discuss"},
        {"Insult", "Insulting", 5, -20, -20, Kind::Negative, Stance::Facing, 1.0f, "Discuss",
         "Discuss"},
        {"Beat", "Beating", 4, -40, -40, Kind::Negative, Stance::Beat, 0.2f, "Beat", "Fall"},
        {"Compliment", "Compliment", 5, 2, 5, Kind::Romance, Stance::Facing, 1.0f, "Discuss",
         "Discuss"},
        {"Seduce", "Seduce", 15, 4, 10, Kind::Romance, Stance::Facing, 1.0f, "Discuss", "Discuss"},
        {"Express love", "Expressing love", 5, 4, 4, Kind::Romance, Stance::Facing, 0.0f,
         "Express love", ""},
        {"Kiss", "Kissing", 7, 7, 7, Kind::Romance, Stance::Kiss, 0.0f, "Kiss", "Kiss"},
    };

    // The panel's entry that is no interaction: the request to become partners.
    static constexpr std::string_view kAskButton = "Ask to be boyfriend/girlfriend";

    // The buttons of each view, in panel order.
    static constexpr std::string_view kFriendshipButtons[] = {"Short talk", "Long talk", "Insult",
                                                              "Beat"};
    static constexpr std::string_view kPropositionButtons[] = {"Compliment", "Seduce", kAskButton,
                                                               "Insult", "Beat"};
    static constexpr std::string_view kPartnerButtons[] = {"Compliment", "Seduce", "Express love",
                                                           "Kiss",       "Insult", "Beat"};
    static constexpr std::string_view kRomanceButtons[] = {"Compliment", "Seduce", "Insult",
                                                           "Beat"};

    // Every animation an interaction switches on, for switching them all off at its end.
    static constexpr std::string_view kPlayerAnimations[] = {"Discuss", "Kiss", "Express love",
                                                             "Beat"};
    static constexpr std::string_view kTownspersonAnimations[] = {"Discuss", "Kiss", "Fall"};

    // The row of a button, or -1 for the request button (and any other text).
    static constexpr int IndexOf(std::string_view button) {
        for (std::size_t i = 0; i < std::size(kInteractions); ++i) {
            if (kInteractions[i].button == button)
                return static_cast<int>(i);
        }
        return -1;
    }
    static const Interaction* Find(std::string_view button) {
        const int index = IndexOf(button);
        return index < 0 ? nullptr : &kInteractions[static_cast<std::size_t>(index)];
    }
    static constexpr std::int32_t FactorFor(const Interaction& interaction, bool partners) {
        return partners ? interaction.partnerFactor : interaction.factor;
    }
    // Every button of the list is a row of the table, or the request.
    static constexpr bool AllKnown(std::span<const std::string_view> buttons) {
        for (std::string_view button : buttons) {
            if (IndexOf(button) < 0 && button != kAskButton)
                return false;
        }
        return true;
    }
};

static_assert(std::size(InteractionTable::kInteractions) == 8,
              "one row per interaction of the panel");
static_assert(InteractionTable::AllKnown(InteractionTable::kFriendshipButtons) &&
                  InteractionTable::AllKnown(InteractionTable::kPropositionButtons) &&
                  InteractionTable::AllKnown(InteractionTable::kPartnerButtons) &&
                  InteractionTable::AllKnown(InteractionTable::kRomanceButtons),
              "the panel offers only interactions of the table and the request");

}  // namespace Korvani::General
