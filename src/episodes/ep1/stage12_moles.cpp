#include "episodes/common/words.h"

namespace chinup {

void molesStage(Game&) {}

}  // namespace chinup
