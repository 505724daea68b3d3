#include "episodes/common/words.h"

namespace chinup {

void balloonStage(Game&) {}

}  // namespace chinup
