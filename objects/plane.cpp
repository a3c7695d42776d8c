/*
 * Moves, banks, fires and draws the player's plane and keeps its per-life and per-game state.
 * LoadPlane has to run before anything that touches images: Regen_Defaults reads the image count
 * to pick the level-flight index, and GetMask indexes the masks built there, one per plane image.
 * The move methods and Normalize only change the position and the banking index. Display draws the
 * shots and the plane; once the plane is set dead, it plays the explosion a stage per call and
 * starts the next life itself by calling Regen_Defaults.
 */
#include "objects/plane.h"

#include "gameplay/globals.h"

namespace
{
constexpr int START_X = 287;
constexpr int START_Y = 380;
// Highest x and y from which one more step right or down is allowed.
constexpr int MAX_X_BEFORE_STEP = 565;
constexpr int MAX_Y_BEFORE_STEP = 405;
} // namespace

PlaneTYPE::PlaneTYPE()
    : dead(false), myXPos(START_X), myYPos(START_Y), myHealth(DEFAULT_HEALTH), myImageIndex(0),
      explode_stage(0), myWeapon(laser), last_shot_time(0), myScore(0), myNumLives(MAX_NUM_LIVES)
{
}

// Members go in reverse order: masks, explosion bank, plane bank, shot list.
PlaneTYPE::~PlaneTYPE() = default;

void PlaneTYPE::LoadPlane(const char* PlaneF, const char* BulletF, const char* explodeF)
{
    explode_images.LoadImages(explodeF);
    myArrayOfImages.LoadImages(PlaneF);
    // One mask per plane image, in the same order, so the banking index picks both the picture and
    // the shape hits are tested against.
    myPlaneMasks.resize(myArrayOfImages.Length());
    init_sp_bb(myPlaneMasks);
    for (int i = 0; i < myArrayOfImages.Length(); ++i)
        mk_spr_mask(myArrayOfImages.GetImage(i), myPlaneMasks[i]);
    myBullets.LoadWeapon(BulletF);
}

void PlaneTYPE::Game_Defaults()
{
    myNumLives = MAX_NUM_LIVES;
    myScore = 0;
    Regen_Defaults();
}

void PlaneTYPE::Regen_Defaults()
{
    myXPos = START_X;
    myYPos = START_Y;
    myWeapon = laser;
    // The middle image is level flight: with 5 images the index is 2, and 0 images gives 0.
    myImageIndex = myArrayOfImages.Length() / 2;
    dead = false;
    explode_stage = 0;
}

// The bound is tested before the step, so the plane may end one step past it.
void PlaneTYPE::MoveLeft()
{
    if (myXPos >= 0) {
        myXPos -= X_VELOCITY;
        // Each step left banks one image further, stopping at image 0.
        if (myImageIndex > 0) --myImageIndex;
    }
}

void PlaneTYPE::MoveRight()
{
    if (myXPos <= MAX_X_BEFORE_STEP) {
        myXPos += X_VELOCITY;
        if (myImageIndex < myArrayOfImages.Length() - 1) ++myImageIndex;
    }
}

void PlaneTYPE::MoveUp()
{
    if (myYPos >= 0) myYPos -= Y_VELOCITY;
}

void PlaneTYPE::MoveDown()
{
    if (myYPos <= MAX_Y_BEFORE_STEP) myYPos += Y_VELOCITY;
}

void PlaneTYPE::Normalize()
{
    // One step per call toward the middle, so with 5 images an index of 4 becomes 3, then 2, and
    // stays there.
    int level = myArrayOfImages.Length() / 2;
    if (myImageIndex > level)
        --myImageIndex;
    else if (myImageIndex < level)
        ++myImageIndex;
}

bool PlaneTYPE::Fire()
{
    // A shot needs more than BULLET_PAUSE ticks since the last one: with a last shot at tick 100
    // and a pause of 10, tick 110 is refused and tick 111 fires.
    if (Play_Ticks_Since(last_shot_time) <= static_cast<std::uint32_t>(BULLET_PAUSE)) return false;
    // The pause restarts even if the list is full and refuses the shot.
    last_shot_time = Play_Ticks();
    return myBullets.Fire(myXPos, myYPos, myWeapon);
}

void PlaneTYPE::Display(BITMAP* buffer)
{
    // Shots already fired keep moving and drawing while the plane explodes.
    myBullets.UpdateAndDisplayShot(buffer);
    if (!dead) {
        draw_sprite(buffer, myArrayOfImages.GetImage(myImageIndex), myXPos, myYPos);
    } else if (explode_stage != PLANE_EXPLODE_STAGES - 1) {
        draw_sprite(buffer, explode_images.GetImage(explode_stage), myXPos, myYPos);
        ++explode_stage;
    } else {
        Regen_Defaults();
    }
}

int PlaneTYPE::GetXPos() const { return myXPos; }
int PlaneTYPE::GetYPos() const { return myYPos; }
int PlaneTYPE::GetHealth() const { return myHealth; }
void PlaneTYPE::SetHealth(int health) { myHealth = health; }
std::int32_t PlaneTYPE::GetScore() const { return myScore; }
void PlaneTYPE::SetScore(std::int32_t score) { myScore = score; }
int PlaneTYPE::GetNumLives() const { return myNumLives; }
void PlaneTYPE::SetNumLives(int new_lives) { myNumLives = new_lives; }
bool PlaneTYPE::GetDead() const { return dead; }
void PlaneTYPE::SetDead(bool not_alive) { dead = not_alive; }
WeaponEnum PlaneTYPE::GetWeapon() const { return myWeapon; }
void PlaneTYPE::SetWeapon(WeaponEnum new_weapon) { myWeapon = new_weapon; }
int PlaneTYPE::GetImageIndex() const { return myImageIndex; }

BulletTYPE* PlaneTYPE::GetBullets() { return &myBullets; }
// Follows the current banking index, so hits are tested against the shape actually on screen.
spr_mask* PlaneTYPE::GetMask() { return &myPlaneMasks[myImageIndex]; }
BITMAP* PlaneTYPE::GetImage(int index) const { return myArrayOfImages.GetImage(index); }

void PlaneTYPE::ReleaseImages()
{
    explode_images.ReleaseImages();
    myArrayOfImages.ReleaseImages();
    myBullets.ReleaseImages();
}
