// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

// The words the result is told in: the separator of the score, the two colour names and the
// words for a win and for a draw.
struct ResultWords {
  std::string_view vs;
  std::string_view blackName;
  std::string_view whiteName;
  std::string_view victory;
  std::string_view draw;
};

// The three lines of the game-over screen, top to bottom.
struct ResultLines {
  std::string score;   // black count, separator, white count
  std::string winner;  // the winning colour's name; empty on a draw
  std::string result;  // the word for a win or for a draw
};

// A disc count as a count caption shows it; a caption that is not a decimal number counts 0.
int CountFromCaption(std::string_view caption);

// The lines for the counts shown in the black and white count captions.
ResultLines BuildResultLines(std::string_view blackCaption, std::string_view whiteCaption,
                             const ResultWords& words);
