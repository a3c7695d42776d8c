#include "replay/random_state.h"

#include <cstdlib>
#include <cstring>

namespace {

// glibc keeps the generator's kind and position in the state's first word, as
// 5 * position + kind; kind 3 is the 31-word generator that 128 bytes hold, the one
// `rand` starts with.
constexpr std::int32_t KINDS = 5;
constexpr std::int32_t WORDS_KIND = 3;
constexpr std::int32_t WORDS = 31;

// The array `rand` runs on once a state was given back, and a spare one to step onto
// while it is written (setstate saves the position into the array it leaves).
alignas(std::int32_t) char given_state[RANDOM_STATE_SIZE];
alignas(std::int32_t) char spare_state[RANDOM_STATE_SIZE];

} // namespace

RandomStateTYPE Take_Random_State()
{
    RandomStateTYPE state;
    char* current = initstate(1, spare_state, sizeof spare_state);
    std::memcpy(state.data(), current, RANDOM_STATE_SIZE);
    setstate(current);
    return state;
}

void Give_Random_State(const RandomStateTYPE& state)
{
    initstate(1, spare_state, sizeof spare_state);
    std::memcpy(given_state, state.data(), RANDOM_STATE_SIZE);
    setstate(given_state);
}

bool Random_State_Valid(const RandomStateTYPE& state)
{
    std::int32_t first;
    std::memcpy(&first, state.data(), sizeof first);
    return first >= 0 && first % KINDS == WORDS_KIND && first / KINDS < WORDS;
}
