#include "episodes/common/words.h"

namespace chinup {

void mazeStage(Game&) {}

}  // namespace chinup
