#include "episodes/common/words.h"

namespace chinup {

void ducksStage(Game&) {}

}  // namespace chinup
