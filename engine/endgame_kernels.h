// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "engine/engine.h"
#include "engine/search_control.h"

namespace engine {

struct EndgameMove;

// The exact solver's innermost work. Where the compiler targets x86-64 it is built twice: for
// any x86-64 processor, and for those with AVX2, BMI1/2, LZCNT and POPCNT (x86-64-v3), whose
// bit instructions count, find and isolate discs in one step each. The program picks the faster
// build when the processor it runs on has them, so one package runs everywhere.
struct EndgameKernels {
  // The exact score with 1 to kSmallEmpties empty squares (see SolveSmall).
  int (*solveSmall)(const Position& position, int alpha, int beta, SearchControl& control);
  // Writes each of moves with the position after it and its fastest-first key (see
  // EndgameMoves), in square order; returns how many.
  int (*listMoves)(const Position& position, Bitboard moves, EndgameMove* out);
};

const EndgameKernels& PortableKernels();
// The x86-64-v3 build, or nullptr when this program or this processor has none.
const EndgameKernels* VectorKernels();
// The vector build where there is one, else the portable one.
const EndgameKernels& ChosenKernels();

// The kernels of each build, defined by the same sources (KANDRIX_KERNELS names the build).
namespace kernels_portable {
int SolveSmall(const Position& position, int alpha, int beta, SearchControl& control);
int ListEndgameMoves(const Position& position, Bitboard moves, EndgameMove* out);
}  // namespace kernels_portable
namespace kernels_v3 {
int SolveSmall(const Position& position, int alpha, int beta, SearchControl& control);
int ListEndgameMoves(const Position& position, Bitboard moves, EndgameMove* out);
}  // namespace kernels_v3

}  // namespace engine
