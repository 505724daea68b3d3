#include "episodes/common/words.h"

namespace chinup {

void truckStage(Game&) {}

}  // namespace chinup
