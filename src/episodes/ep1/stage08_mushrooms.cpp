#include "episodes/common/words.h"

namespace chinup {

void mushroomsStage(Game&) {}

}  // namespace chinup
