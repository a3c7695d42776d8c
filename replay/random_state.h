#ifndef STRATOFIRE_REPLAY_RANDOM_STATE_H
#define STRATOFIRE_REPLAY_RANDOM_STATE_H

// The state of the standard library's `rand`, taken and given back whole, so that a
// replay draws exactly the numbers its game drew: the game never seeds `rand`, so the
// first game of a run draws the unseeded sequence and every later game goes on with it.
// The state is the C library's own (glibc's random(3) state array with its position,
// as setstate(3) keeps it); nothing about the draws changes.

#include <array>
#include <cstddef>
#include <cstdint>

// The library's state array for the generator `rand` starts with.
constexpr std::size_t RANDOM_STATE_SIZE = 128;
using RandomStateTYPE = std::array<std::uint8_t, RANDOM_STATE_SIZE>;

// The state `rand` would go on from; it goes on from there unchanged.
RandomStateTYPE Take_Random_State();

// `rand` goes on from `state`, which must be Random_State_Valid.
void Give_Random_State(const RandomStateTYPE& state);

// A state as Take_Random_State makes them: the library's 31-word generator with its
// position inside the array. Any other would send the library outside it.
bool Random_State_Valid(const RandomStateTYPE& state);

#endif
