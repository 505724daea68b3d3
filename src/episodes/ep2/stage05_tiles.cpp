#include "episodes/common/words.h"

namespace chinup {

void tilesStage(Game&) {}

}  // namespace chinup
