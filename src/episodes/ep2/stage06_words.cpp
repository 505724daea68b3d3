#include "episodes/common/words.h"

namespace chinup {

void wordsStage(Game&) {}

}  // namespace chinup
