#include "episodes/common/words.h"

namespace chinup {

void desertStage(Game&) {}

}  // namespace chinup
