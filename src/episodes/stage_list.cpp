/*
 * Calls the set-up function of every stage, one addStages per episode. Each STAGE line both
 * declares and calls its function, so no stage needs a header. The declaration stands inside a
 * function body and therefore names a member of the enclosing namespace: desertStage in ep2 and in
 * ep4 are two functions. A misspelt name still compiles and fails at link time.
 */
#include "episodes/stage_list.h"

// Declares a stage's function in the episode's namespace and calls it, so that a new stage is one
// line here.
#define STAGE(addStage)   \
    void addStage(Game&); \
    addStage(game)

namespace chinup {

namespace ep1 {
void addStages(Game& game) {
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
}  // namespace ep1

namespace ep2 {
void addStages(Game& game) {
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
}  // namespace ep2

namespace ep3 {
void addStages(Game& game) {
    STAGE(palmStage);
    STAGE(dollsStage);
    STAGE(woodStage);
    STAGE(doorStage);
    STAGE(totemStage);
    STAGE(craneStage);
    STAGE(flyStage);
    STAGE(piggybankStage);
    STAGE(tombStage);
    STAGE(hostagesStage);
    STAGE(batteriesStage);
    STAGE(trainStage);
    STAGE(shedStage);
    STAGE(computerStage);
    STAGE(popcornStage);
    STAGE(bellhuntStage);
}
}  // namespace ep3

namespace ep4 {
void addStages(Game& game) {
    STAGE(crossingStage);
    STAGE(leavesStage);
    STAGE(cottageStage);
    STAGE(scarecrowStage);
    STAGE(robotStage);
    STAGE(computerStage);
    STAGE(hedgehogStage);
    STAGE(racerStage);
    STAGE(catapultStage);
    STAGE(marsStage);
    STAGE(fansStage);
    STAGE(castleStage);
    STAGE(desertStage);
    STAGE(skiliftStage);
    STAGE(cauldronStage);
    STAGE(candyhuntStage);
}
}  // namespace ep4

namespace ep5 {
// A line's place here does not number the stage. The function does that itself: witchStage, for
// one, passes 5 and 14 to stage().
void addStages(Game& game) {
    STAGE(crocodileStage);
    STAGE(dynamiteStage);
    STAGE(recordStage);
    STAGE(painterStage);
    STAGE(sewerStage);
    STAGE(balloonStage);
    STAGE(trackStage);
    STAGE(transporterStage);
    STAGE(scorpionStage);
    STAGE(consoleStage);
    STAGE(fireBowlsStage);
    STAGE(spaceshipStage);
    STAGE(sealStage);
    STAGE(witchStage);
    STAGE(pistolStage);
    STAGE(bananahuntStage);
}
}  // namespace ep5

}  // namespace chinup
