#include "episodes/common/words.h"

namespace chinup {

void mapStage(Game&) {}

}  // namespace chinup
