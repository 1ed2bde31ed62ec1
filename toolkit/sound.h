// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace toolkit {

// How a wave image is played: SND_SYNC returns when it has been heard to its end, SND_ASYNC
// returns at once; SND_MEMORY says the wave is given as bytes in memory.
inline constexpr unsigned SND_SYNC = 0;
inline constexpr unsigned SND_ASYNC = 1;
inline constexpr unsigned SND_MEMORY = 4;

}  // namespace toolkit
