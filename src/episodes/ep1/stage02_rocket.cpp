#include "episodes/common/words.h"

namespace chinup {

void rocketStage(Game&) {}

}  // namespace chinup
