#include "episodes/common/words.h"

namespace chinup {

void ballrunStage(Game&) {}

}  // namespace chinup
