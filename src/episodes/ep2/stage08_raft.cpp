#include "episodes/common/words.h"

namespace chinup {

void raftStage(Game&) {}

}  // namespace chinup
