#include "episodes/common/words.h"

namespace chinup {

void clawStage(Game&) {}

}  // namespace chinup
