#include "episodes/common/words.h"

namespace chinup {

void cloudsStage(Game&) {}

}  // namespace chinup
