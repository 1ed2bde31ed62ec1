// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "tests/fuzz/split_mix.h"
#include "ui/form1.h"

namespace fuzz {

// A text another program puts on the clipboard to be pasted: a record the game reads (a move
// list, GGF or a board, of a random game or of the game on), such a record spoiled, or garbage.
std::string ClipboardText(SplitMix& random, const TForm1& form);

}  // namespace fuzz
