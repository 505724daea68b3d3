#include "episodes/common/words.h"

namespace chinup {

void treeStage(Game&) {}

}  // namespace chinup
