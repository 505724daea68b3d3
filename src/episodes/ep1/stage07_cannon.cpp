#include "episodes/common/words.h"

namespace chinup {

void cannonStage(Game&) {}

}  // namespace chinup
