#include "episodes/common/words.h"

namespace chinup {

void galleryStage(Game&) {}

}  // namespace chinup
