#include "episodes/common/words.h"

namespace chinup {

void sleighStage(Game&) {}

}  // namespace chinup
