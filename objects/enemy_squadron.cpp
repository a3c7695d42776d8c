#include "objects/enemy_squadron.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "core/conversions.h"
#include "platform/files/bad_data.h"
#include "platform/files/regular_file.h"
#include "platform/process/shown_text.h"

namespace
{
// Right-most x at which an enemy is placed when created or launched (568 positions).
constexpr int ENEMY_X_RANGE = 568;

// A level file whose count asks for more enemies than this is refused with a message,
// rather than running the machine out of memory building them.
constexpr int MAX_LEVEL_ENEMIES = 1000000;

// Formatted integer input that changes `value` only when a number was read: once the
// file fails, the last value read stays.
void Read_Int(std::istream& in, int& value)
{
    int read = 0;
    if (in >> read) value = read;
}

// The count at the head of a level file. A negative count is outside the format: it reads
// as an empty level, which ends at once; so does a count that cannot be read.
long long Announced_Enemies(std::istream& level)
{
    long long announced = 0;
    if (!(level >> announced)) announced = 0;
    return announced < 0 ? 0 : announced;
}
} // namespace

int Level_Enemy_Count(const char* level_file)
{
    RegularFileInTYPE level(level_file);
    const long long announced = Announced_Enemies(level);
    return announced > MAX_LEVEL_ENEMIES ? MAX_LEVEL_ENEMIES : static_cast<int>(announced);
}

EnemyNodeTYPE::EnemyNodeTYPE(EnemyNodeTYPE* back_link, EnemyNodeTYPE* next_link)
{
    xpos = std::rand() % ENEMY_X_RANGE;
    ypos = INIT_ENEMY_Y;
    dx = 1;
    dy = 1;
    health = 0;
    attacking = false;
    dead = false;
    TimeOfLastFired = 0;
    weapon = laser;
    TypeOfEnemy = scout;
    state = IntToState(std::rand() % TOTAL_NUM_STATES);
    explode_stage = 0;
    state_stage = 0;
    next = next_link;
    back = back_link;
}

EnemyTYPE::EnemyTYPE()
    : num_enemies_left(0), num_enemies_attacking(0), num_enemies_per_level(0), most_recent(nullptr),
      enemy_list(nullptr)
{
}

EnemyTYPE::~EnemyTYPE()
{
    DestroyEnemies();
}

void EnemyTYPE::LoadEnemies(const char* level_file, const char* sprite_file, const char* bullet_file,
                            const char* explode_file)
{
    DestroyEnemies();
    explode_images.LoadImages(explode_file);
    enemy_images.LoadImages(sprite_file);
    enemy_bullets.LoadWeapon(bullet_file);

    // Anything but a regular file (a FIFO would block for ever) reads as a missing one.
    RegularFileInTYPE level(level_file);
    const long long announced = Announced_Enemies(level);
    if (announced > MAX_LEVEL_ENEMIES) {
        std::fprintf(stderr, "stratofire: \"%s\" announces %lld enemies, more than a level can hold (%d)\n",
                     Shown_Text(level_file).c_str(), announced, MAX_LEVEL_ENEMIES);
        End_Over_Bad_Data(BadDataEnd::exit_failure);
    }
    int count = static_cast<int>(announced);
    num_enemies_per_level = count;
    num_enemies_left = count;

    int code = 0;
    int ignored = 0;
    EnemyNodeTYPE* last = nullptr;
    try {
        for (int i = 0; i < count; ++i) {
            EnemyNodeTYPE* enemy = new EnemyNodeTYPE(last, nullptr);
            if (last)
                last->next = enemy;
            else
                enemy_list = enemy;
            last = enemy;
            Read_Int(level, code);
            Read_Int(level, ignored);
            enemy->TypeOfEnemy = IntToEnemy(code);
            enemy->weapon = IntToWeapon(code);
            enemy->health = EnemyLifeValues[enemy->TypeOfEnemy];
        }
    } catch (const std::bad_alloc&) {
        DestroyEnemies();
        std::fprintf(stderr, "stratofire: not enough memory for the %d enemies of \"%s\"\n", count,
                     Shown_Text(level_file).c_str());
        End_Over_Bad_Data(BadDataEnd::exit_failure);
    }

    myEnemyMasks.resize(enemy_images.Length());
    init_sp_bb(myEnemyMasks);
    for (int i = 0; i < enemy_images.Length(); ++i)
        mk_spr_mask(enemy_images.GetImage(i), myEnemyMasks[i]);
}

void EnemyTYPE::DestroyEnemies()
{
    while (enemy_list) {
        EnemyNodeTYPE* old = enemy_list;
        enemy_list = enemy_list->next;
        delete old;
    }
    most_recent = nullptr;
    num_enemies_per_level = 0;
    num_enemies_attacking = 0;
    num_enemies_left = 0;
}

void EnemyTYPE::AddAttacker()
{
    // Nothing removed and nobody in the air: start again from the first enemy.
    if (num_enemies_left == num_enemies_per_level && num_enemies_attacking == 0) most_recent = enemy_list;

    while (most_recent && (most_recent->attacking || most_recent->dead)) most_recent = most_recent->next;

    if (most_recent) {
        most_recent->xpos = std::rand() % ENEMY_X_RANGE;
        most_recent->ypos = INIT_ENEMY_Y;
        ++num_enemies_attacking;
        most_recent->attacking = true;
    } else {
        most_recent = enemy_list;
    }
}

void EnemyTYPE::Display(BITMAP* buffer)
{
    for (EnemyNodeTYPE* enemy = enemy_list; enemy; enemy = enemy->next) {
        if (enemy->attacking) {
            draw_sprite(buffer, enemy_images.GetImage(enemy->TypeOfEnemy), enemy->xpos, enemy->ypos);
        } else if (enemy->dead && enemy->explode_stage != ENEMY_EXPLODE_STAGES - 1) {
            draw_sprite(buffer, explode_images.GetImage(enemy->explode_stage), enemy->xpos, enemy->ypos);
            ++enemy->explode_stage;
        }
    }
    enemy_bullets.UpdateAndDisplayShot(buffer);
}

void EnemyTYPE::DeleteNode(EnemyNodeTYPE* scan)
{
    if (!scan) return;

    if (scan == most_recent) {
        most_recent = scan->next ? scan->next : enemy_list;
        if (most_recent == scan) most_recent = nullptr;
    }

    if (scan == enemy_list) {
        enemy_list = scan->next;
        if (enemy_list) enemy_list->back = nullptr;
    } else if (!scan->next) {
        scan->back->next = nullptr;
    } else {
        scan->back->next = scan->next;
        scan->next->back = scan->back;
    }

    --num_enemies_left;
    --num_enemies_attacking;
    delete scan;
}

int EnemyTYPE::GetNumEnemiesLeft() const { return num_enemies_left; }
int EnemyTYPE::GetNumAttackers() const { return num_enemies_attacking; }
int EnemyTYPE::GetTotalNumEnemies() const { return num_enemies_per_level; }
EnemyNodeTYPE* EnemyTYPE::GetEnemyList() { return enemy_list; }
EnemyNodeTYPE* EnemyTYPE::GetMostRecent() { return most_recent; }
BulletTYPE* EnemyTYPE::GetBullets() { return &enemy_bullets; }

EnemyNodeTYPE* EnemyTYPE::NodeAt(int index)
{
    EnemyNodeTYPE* node = enemy_list;
    for (int i = 0; node && i < index; ++i) node = node->next;
    if (index < 0 || !node) {
        std::fprintf(stderr, "stratofire: no enemy at index %d of the squadron\n", index);
        std::abort();
    }
    return node;
}

void EnemyTYPE::SetHealth(int index, int new_health)
{
    NodeAt(index)->health = new_health;
}

int EnemyTYPE::GetHealth(int index)
{
    return NodeAt(index)->health;
}

void EnemyTYPE::ReleaseImages()
{
    explode_images.ReleaseImages();
    enemy_images.ReleaseImages();
    enemy_bullets.ReleaseImages();
}
