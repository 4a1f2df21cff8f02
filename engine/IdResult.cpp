/*
 * Gives each fresh result its own non-null card, readable before anything is found.
 */
#include "engine/IdResult.h"

namespace solitaire {

IdResult::IdResult() : card(std::make_shared<Card>(-1, -1, -1)) {}

}  // namespace solitaire
