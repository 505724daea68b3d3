#include "episodes/common/words.h"

namespace chinup {

void bowlingStage(Game&) {}

}  // namespace chinup
