#include "episodes/common/words.h"

namespace chinup {

void suitcaseStage(Game&) {}

}  // namespace chinup
