#include "episodes/common/words.h"

namespace chinup {

void torchStage(Game&) {}

}  // namespace chinup
