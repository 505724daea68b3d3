#include "episodes/common/words.h"

namespace chinup {

void egghuntStage(Game&) {}

}  // namespace chinup
