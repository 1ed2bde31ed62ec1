// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameover/result_lines.h"

#include <charconv>

// Builds the result lines from the count captions: the score repeats the captions as they stand,
// while the numbers read from them pick the winner.
int CountFromCaption(std::string_view caption) {
  int count = 0;
  const char* end = caption.data() + caption.size();
  const auto [stop, error] = std::from_chars(caption.data(), end, count);
  // Trailing characters spoil the whole caption: "12 " counts 0, not 12.
  return error == std::errc{} && stop == end ? count : 0;
}

ResultLines BuildResultLines(std::string_view blackCaption, std::string_view whiteCaption,
                             const ResultWords& words) {
  const int black = CountFromCaption(blackCaption);
  const int white = CountFromCaption(whiteCaption);
  ResultLines lines;
  lines.score.append(blackCaption).append(words.vs).append(whiteCaption);
  // With equal counts neither line applies and the winner stays empty.
  if (black > white) lines.winner = words.blackName;
  if (white > black) lines.winner = words.whiteName;
  lines.result = black == white ? words.draw : words.victory;
  return lines;
}
