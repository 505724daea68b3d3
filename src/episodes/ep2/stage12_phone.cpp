#include "episodes/common/words.h"

namespace chinup {

void phoneStage(Game&) {}

}  // namespace chinup
