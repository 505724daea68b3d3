#include "episodes/common/words.h"

namespace chinup {

void bathroomStage(Game&) {}

}  // namespace chinup
