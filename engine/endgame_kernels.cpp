// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/endgame_kernels.h"

namespace engine {
namespace {

// Pairs the two functions of each build in a constant table and hands out references to them; the
// processor is asked once, at the first call of VectorKernels.
constexpr EndgameKernels kPortable{&kernels_portable::SolveSmall,
                                   &kernels_portable::ListEndgameMoves};

#ifdef KANDRIX_V3_KERNELS
constexpr EndgameKernels kVector{&kernels_v3::SolveSmall, &kernels_v3::ListEndgameMoves};

bool ProcessorRunsV3() {
  // Fills the data __builtin_cpu_supports reads, which a caller running during static
  // initialisation could otherwise find unset.
  __builtin_cpu_init();
  return __builtin_cpu_supports("x86-64-v3");
}
#endif

}  // namespace

const EndgameKernels& PortableKernels() { return kPortable; }

const EndgameKernels* VectorKernels() {
#ifdef KANDRIX_V3_KERNELS
  static const bool runs = ProcessorRunsV3();
  return runs ? &kVector : nullptr;
#else
  return nullptr;
#endif
}

const EndgameKernels& ChosenKernels() {
  static const EndgameKernels& chosen = VectorKernels() ? *VectorKernels() : kPortable;
  return chosen;
}

}  // namespace engine
