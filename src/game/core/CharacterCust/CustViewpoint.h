#pragma once

namespace Korvani::CharacterCust {

// Where the dressing model is shown while a category is selected.
enum class CustViewpoint { Body, Hair, Face, Wrist };

}  // namespace Korvani::CharacterCust
