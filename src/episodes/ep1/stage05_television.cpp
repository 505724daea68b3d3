#include "episodes/common/words.h"

namespace chinup {

void televisionStage(Game&) {}

}  // namespace chinup
