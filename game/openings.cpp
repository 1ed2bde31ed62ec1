// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/openings.h"

#include <string>
#include <string_view>

#include "game/rules.h"

namespace game {

namespace {

// Robert Gatliff's list of named Othello openings, whose sequences start with c4; the first
// three replies are named so also by the Othello Wiki Book Project
// (http://othello.dk/book/index.php/Openings).
constexpr std::string_view kGatliff = "https://www.samsoft.org.uk/reversi/openings.htm";

// clang-format off
constexpr NamedOpening kOpenings[] = {
    {"c4c3",                                       "Diagonal Opening", kGatliff},
    {"c4c3d3c5b2",                                 "X-square Opening", kGatliff},
    {"c4c3d3c5b3",                                 "Snake/Peasant", kGatliff},
    {"c4c3d3c5b3f3",                               "Lysons", kGatliff},
    {"c4c3d3c5b3f4b5b4c6d6f5",                     "Pyramid/Checkerboarding Peasant", kGatliff},
    {"c4c3d3c5b4",                                 "Heath/Tobidashi", kGatliff},
    {"c4c3d3c5b4d2c2f4d6c6f5e6f7",                 "Mimura Variation II", kGatliff},
    {"c4c3d3c5b4d2d6",                             "Heath-Bat", kGatliff},
    {"c4c3d3c5b4d2e2",                             "Iwasaki Variation", kGatliff},
    {"c4c3d3c5b4e3",                               "Heath-Chimney", kGatliff},
    {"c4c3d3c5b5",                                 "Raccoon Dog", kGatliff},
    {"c4c3d3c5b6",                                 "Rocket", kGatliff},
    {"c4c3d3c5b6c6b5",                             "Hamilton", kGatliff},
    {"c4c3d3c5b6e3",                               "Lollipop", kGatliff},
    {"c4c3d3c5d6",                                 "Cow", kGatliff},
    {"c4c3d3c5d6e3",                               "Chimney", kGatliff},
    {"c4c3d3c5d6f4b4",                             "Cow Bat/Bat/Cambridge", kGatliff},
    {"c4c3d3c5d6f4b4b6b5c6b3",                     "Bat (Piau Continuation 2)", kGatliff},
    {"c4c3d3c5d6f4b4b6b5c6f5",                     "Melnikov/Bat (Piau Continuation 1)", kGatliff},
    {"c4c3d3c5d6f4b4c6b5b3b6e3c2a4a5a6d2",         "Bat (Kling Continuation)", kGatliff},
    {"c4c3d3c5d6f4b4e3b3",                         "Bat (Kling Alternative)", kGatliff},
    {"c4c3d3c5d6f4f5",                             "Rose-v-Toth", kGatliff},
    {"c4c3d3c5d6f4f5d2",                           "Tanida", kGatliff},
    {"c4c3d3c5d6f4f5d2b5",                         "Aircraft/Feldborg", kGatliff},
    {"c4c3d3c5d6f4f5d2g4d7",                       "Sailboat", kGatliff},
    {"c4c3d3c5d6f4f5e6c6d7",                       "Maruoka", kGatliff},
    {"c4c3d3c5d6f4f5e6f6",                         "Landau", kGatliff},
    {"c4c3d3c5f6",                                 "Buffalo/Kenichi Variation", kGatliff},
    {"c4c3d3c5f6e2c6",                             "Maruoka Buffalo", kGatliff},
    {"c4c3d3c5f6e3c6f5f4g5",                       "Tanida Buffalo", kGatliff},
    {"c4c3d3c5f6f5",                               "Hokuriku Buffalo", kGatliff},
    {"c4c3e6c5",                                   "Wing Variation", kGatliff},
    {"c4c3f5c5",                                   "Semi-Wing Variation", kGatliff},
    {"c4c5",                                       "Parallel Opening", kGatliff},
    {"c4e3",                                       "Perpendicular Opening", kGatliff},
    {"c4e3f4c5d6e6",                               "Mimura", kGatliff},
    {"c4e3f4c5d6f3c6",                             "Shaman/Danish", kGatliff},
    {"c4e3f4c5d6f3d3",                             "Inoue", kGatliff},
    {"c4e3f4c5d6f3d3c3",                           "Iago", kGatliff},
    {"c4e3f4c5d6f3e2",                             "Bhagat", kGatliff},
    {"c4e3f4c5d6f3e6c3d3e2",                       "Rose", kGatliff},
    {"c4e3f4c5d6f3e6c3d3e2b5",                     "Flat", kGatliff},
    {"c4e3f4c5d6f3e6c3d3e2b5f5",                   "Rotating Flat", kGatliff},
    {"c4e3f4c5d6f3e6c3d3e2b5f5b3",                 "Murakami Variation", kGatliff},
    {"c4e3f4c5d6f3e6c3d3e2b5f5b4f6c2e7d2c7",       "Rotating Flat (Kling Continuation)", kGatliff},
    {"c4e3f4c5d6f3e6c3d3e2b6f5",                   "Rose-Birth", kGatliff},
    {"c4e3f4c5d6f3e6c3d3e2b6f5b4f6g5d7",           "Brightstein", kGatliff},
    {"c4e3f4c5d6f3e6c3d3e2b6f5g5",                 "Rose-Birdie/Rose-Tamenori", kGatliff},
    {"c4e3f4c5d6f3e6c3d3e2b6f5g5f6",               "Rose-Tamenori-Kling", kGatliff},
    {"c4e3f4c5d6f3e6c3d3e2d2",                     "Greenberg/Dawg", kGatliff},
    {"c4e3f4c5d6f3e6c6",                           "Ralle", kGatliff},
    {"c4e3f4c5e6",                                 "Horse", kGatliff},
    {"c4e3f5b4",                                   "Ganglion/No-Cat", kGatliff},
    {"c4e3f5b4f3",                                 "Swallow", kGatliff},
    {"c4e3f5b4f3f4e2e6g5f6d6c6",                   "No-Cat (Continuation)", kGatliff},
    {"c4e3f5e6d3",                                 "Italian", kGatliff},
    {"c4e3f5e6f4",                                 "Cat", kGatliff},
    {"c4e3f5e6f4c5d6c6f7f3",                       "Sakaguchi", kGatliff},
    {"c4e3f5e6f4c5d6c6f7g5g6",                     "Berner", kGatliff},
    {"c4e3f6b4",                                   "Bent Ganglion", kGatliff},
    {"c4e3f6e6f5",                                 "Tiger", kGatliff},
    {"c4e3f6e6f5c5c3",                             "Stephenson", kGatliff},
    {"c4e3f6e6f5c5c3b4",                           "No-Kung", kGatliff},
    {"c4e3f6e6f5c5c3b4d6c6b5a6b6c7",               "No-Kung (Continuation)", kGatliff},
    {"c4e3f6e6f5c5c3c6",                           "Comp'Oth", kGatliff},
    {"c4e3f6e6f5c5c3c6d3d2e2b3c1c2b4a3a5b5a6a4a2", "F.A.T. Draw", kGatliff},
    {"c4e3f6e6f5c5c3c6d6",                         "Lightning Bolt", kGatliff},
    {"c4e3f6e6f5c5c3g5",                           "Kung", kGatliff},
    {"c4e3f6e6f5c5d3",                             "Leader's Tiger", kGatliff},
    {"c4e3f6e6f5c5d6",                             "Brightwell", kGatliff},
    {"c4e3f6e6f5c5f4g5g4f3c6d3d6",                 "Ishii", kGatliff},
    {"c4e3f6e6f5c5f4g5g4f3c6d3d6b3c3b4e2b6",       "Mainline Tiger", kGatliff},
    {"c4e3f6e6f5c5f4g6f7",                         "Rose-Bill", kGatliff},
    {"c4e3f6e6f5c5f4g6f7d3",                       "Tamenori", kGatliff},
    {"c4e3f6e6f5c5f4g6f7g5",                       "Central Rose-Bill/Dead Draw", kGatliff},
    {"c4e3f6e6f5g6",                               "Aubrey/Tanaka", kGatliff},
    {"c4e3f6e6f5g6e7c5",                           "Aubrey (Feldborg Continuation)", kGatliff},
};
// clang-format on

// The symmetry of the usual start that takes the game's first move to c4, applied to a square:
// c4 itself, d3 by the main diagonal, f5 by a half turn, e6 by the other diagonal.
Square Aligned(Square first, Square square) {
  // Columns and rows run from 1 to 8, so 9 minus a coordinate is its mirror image: 1 becomes 8 and
  // 3 becomes 6.
  const int far = BoardSize + 1;
  // Swapping column and row takes d3 to c4 and c4 to d3, while c3 stays: d3c3c4 becomes c4c3d3,
  // the beginning of the Diagonal Opening's lines.
  if (first == Square{4, 3}) return {square.y, square.x};
  // The half turn mirrors both coordinates: f5 is (6, 5) and becomes (3, 4), which is c4. The game
  // f5d6c3d3c4 becomes c4e3f6e6f5, the table's Tiger.
  if (first == Square{6, 5}) return {far - square.x, far - square.y};
  // The other diagonal swaps the coordinates and mirrors both: e6 is (5, 6) and becomes (9 - 6, 9
  // - 5) = (3, 4), again c4. A reply at f4 becomes e3, so e6f4 is the Perpendicular Opening.
  if (first == Square{5, 6}) return {far - square.y, far - square.x};
  // Reached for c4, which needs no change, and for a first move that is none of the four. The
  // latter keeps its own square, and as the table's sequences all start with c4, no name is found
  // for it.
  return square;
}

// The game's moves as the table writes them, up to the first pass.
std::string AlignedText(const std::vector<PlayedMove>& moves) {
  std::string text;
  // Both cases must leave before the next line: an empty list has no front, and a pass has no
  // square to read. The empty text returned matches no entry, since the shortest in the table has
  // four characters.
  if (moves.empty() || moves.front().IsPass()) return text;
  // The first move alone chooses the symmetry, and the same one is applied to the whole game.
  // Choosing anew for each move would tear the position apart.
  const Square first = *moves.front().square;
  for (const PlayedMove& move : moves) {
    // The table has no sign for a pass, so the text stops here. Leaving the pass out and going on
    // would join moves of different turns into a sequence that was never played. The moves before
    // the pass can still find a name.
    if (move.IsPass()) break;
    const Square square = Aligned(first, *move.square);
    // Each move adds two characters, a small letter and a digit, just as in the table: (3, 4)
    // gives "c4". Because the table's sequences are whole pairs too, a match of prefixes always
    // ends between two moves, never inside one. The single digit is enough for rows up to 9.
    text += char('a' + square.x - 1);
    text += char('0' + square.y);
  }
  return text;
}

}  // namespace

// The span looks at the constant table itself, which lives as long as the program, so a caller may
// keep it.
std::span<const NamedOpening> NamedOpenings() { return kOpenings; }

// Names the opening by the longest table sequence with which the game begins, whichever of the
// four first moves it was played from. The game may have gone on far beyond that sequence. The
// view returned rests on the constant table, not on the arguments, so it stays good after they are
// gone.
std::optional<std::string_view> OpeningOf(const StartPosition& start,
                                          const std::vector<PlayedMove>& moves) {
  // Board and first mover must both be the usual ones. The symmetries in Aligned map this position
  // onto itself with its colours kept; from another start, the same squares would be a different
  // game and the names would not fit.
  if (start != StartPosition{.board = StartingBoard(cvBlack, 0), .firstMover = cvBlack}) {
    return std::nullopt;
  }
  const std::string played = AlignedText(moves);
  // Stays null until an entry matches, which lets the first match in without a length to beat.
  const NamedOpening* longest = nullptr;
  for (const NamedOpening& opening : NamedOpenings()) {
    // The game has to begin with the entry, not the other way round, so an opening is named only
    // once all its moves are played. c4c3d3c5b4d2d6 begins with the Diagonal Opening (4
    // characters), Heath/Tobidashi (10) and Heath-Bat (14), and the last one wins. Since lengths
    // are compared, the order of the table doesn't matter and new entries may go anywhere. If two
    // entries had the same moves, the earlier would be kept.
    if (played.starts_with(opening.moves) &&
        (!longest || opening.moves.size() > longest->moves.size())) {
      longest = &opening;
    }
  }
  // A game of a single move ends here: "c4" is shorter than each entry, so there is no name before
  // the second move.
  if (!longest) return std::nullopt;
  return longest->name;
}

}  // namespace game
