#include "episodes/stage_list.h"

// Declares a stage's function and calls it, so that a new stage is one line here.
#define STAGE(addStage)   \
    void addStage(Game&); \
    addStage(game)

namespace chinup {

void addEpisode1(Game& game) {
    STAGE(coconutStage);
    STAGE(rocketStage);
    STAGE(ducksStage);
    STAGE(bowlingStage);
    STAGE(televisionStage);
    STAGE(clawStage);
    STAGE(cannonStage);
    STAGE(mushroomsStage);
    STAGE(jigsawStage);
    STAGE(ballrunStage);
    STAGE(mapStage);
    STAGE(molesStage);
    STAGE(mazeStage);
    STAGE(safeStage);
    STAGE(treeStage);
}

void addEpisode2(Game& game) {
    STAGE(balloonStage);
    STAGE(sleighStage);
    STAGE(torchStage);
    STAGE(invadersStage);
    STAGE(tilesStage);
    STAGE(wordsStage);
    STAGE(bathroomStage);
    STAGE(raftStage);
    STAGE(cloudsStage);
    STAGE(desertStage);
    STAGE(truckStage);
    STAGE(phoneStage);
    STAGE(marblesStage);
    STAGE(galleryStage);
    STAGE(suitcaseStage);
    STAGE(egghuntStage);
}

}  // namespace chinup
