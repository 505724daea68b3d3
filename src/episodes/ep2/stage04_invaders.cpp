#include "episodes/common/words.h"

namespace chinup {

void invadersStage(Game&) {}

}  // namespace chinup
