#include "episodes/common/words.h"

namespace chinup {

void safeStage(Game&) {}

}  // namespace chinup
