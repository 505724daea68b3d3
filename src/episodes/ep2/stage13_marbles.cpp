#include "episodes/common/words.h"

namespace chinup {

void marblesStage(Game&) {}

}  // namespace chinup
