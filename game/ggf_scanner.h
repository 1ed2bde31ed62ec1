// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/result.h"

// One property of a GGF game: a name of capital letters and its value, unescaped.
struct GgfProperty {
  std::string name;
  std::string value;
  std::size_t at;  // where the name begins in the text
};

// Splits the first game of a GGF text into its properties. The text may begin with the count of
// its games, as the server's archive lines do: "1 (;GM[Othello]…;)".
class GgfScanner {
 public:
  explicit GgfScanner(std::string_view text) : text_(text) {}

  std::optional<Failure> Open();

  // The next property; nothing at the end of the game, or with failure set when the text breaks
  // off or holds something else.
  std::optional<GgfProperty> Next(std::optional<Failure>& failure);

  // The games that follow the one read, up to the end of the text (call at the end of a game).
  std::size_t GamesAfter() const;

 private:
  void SkipBlanks();

  std::string_view text_;
  std::size_t at_ = 0;
};

// Whether the text begins as a GGF game does, with or without the archive's count.
bool StartsAGgfGame(std::string_view text);
