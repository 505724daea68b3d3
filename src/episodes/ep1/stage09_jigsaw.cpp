#include "episodes/common/words.h"

namespace chinup {

void jigsawStage(Game&) {}

}  // namespace chinup
