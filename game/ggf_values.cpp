// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ggf_values.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "game/final_margin.h"
#include "game/record_turns.h"
#include "game/replay.h"
#include "game/rules.h"
#include "game/text.h"

namespace {

constexpr char kBlackCell = '*';
constexpr char kWhiteCell = 'O';
constexpr char kEmptyCell = '-';
// Final margins lie between -64 and 64, so two of them differ by at most 2 * 8 * 8 = 128.
constexpr int kMaxLoss = 2 * BoardSize * BoardSize;

char CellOf(Disc value) {
  return value == cvBlack ? kBlackCell : value == cvWhite ? kWhiteCell : kEmptyCell;
}

std::optional<Disc> DiscOfCell(char cell) {
  if (cell == kBlackCell) return cvBlack;
  if (cell == kWhiteCell) return cvWhite;
  if (cell == kEmptyCell) return cvEmpty;
  return std::nullopt;
}

std::vector<std::string> Words(std::string_view text) {
  std::istringstream stream{std::string(text)};
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// from_chars takes no plus sign, so one is dropped first. It also stops quietly at the first
// character it can't use, so the end is compared: "3x" gives nothing, as do an empty text and a
// number too large for int.
std::optional<int> ReadWhole(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<PlayedMove> ReadMoveWord(std::string_view word) {
  if (IsPassWord(word)) return PlayedMove::Pass();
  if (const std::optional<Square> square = ReadSquare(word)) return PlayedMove{*square};
  return std::nullopt;
}

std::string MoveWord(const PlayedMove& move) { return move.IsPass() ? "PA" : MoveName(move); }

}  // namespace

std::string BoardValue(const StartPosition& start) {
  std::string text = std::to_string(BoardSize);
  for (int y = 1; y <= BoardSize; ++y) {
    text += ' ';
    for (int x = 1; x <= BoardSize; ++x) text += CellOf(start.board(x, y));
  }
  return text + ' ' + CellOf(start.firstMover);
}

// Blanks are dropped before anything is checked, so the rows may be spaced or broken in other ways
// than BoardValue writes them. The first fault found is the one reported.
Result<StartPosition> ReadBoardValue(std::string_view value, std::string_view where,
                                     std::string_view name) {
  const std::string it = std::string(where) + std::string(name);
  std::string cells;
  for (const char c : value) {
    if (!std::isspace(static_cast<unsigned char>(c))) cells += c;
  }
  // The size digit, 64 cells and the side to move: 66 characters.
  const std::size_t expected = 1 + BoardSize * BoardSize + 1;
  if (cells.size() != expected || cells[0] != '0' + BoardSize) {
    return Failure{Filled(GameText("{1} holds no 8 x 8 board and side to move"), {it})};
  }
  StartPosition start;
  for (int i = 0; i < BoardSize * BoardSize; ++i) {
    const std::optional<Disc> disc = DiscOfCell(cells[std::size_t(1 + i)]);
    if (!disc) {
      return Failure{
          Filled(GameText("{1} holds {2}"), {it, Quote(cells.substr(std::size_t(1 + i), 1))})};
    }
    // Cells run along the rows from the top and the board counts from 1, so i = 10 is x = 3, y =
    // 2.
    start.board(i % BoardSize + 1, i / BoardSize + 1) = *disc;
  }
  const std::optional<Disc> side = DiscOfCell(cells.back());
  // "-" is a good cell but no side to move, so it is refused here although DiscOfCell reads it.
  if (!side || *side == cvEmpty) {
    return Failure{Filled(GameText("{1} does not end with * or O to move"), {it})};
  }
  start.firstMover = *side;
  // The check's message is put behind where alone, without the property's name.
  if (auto failure = CheckStartBoard(start.board))
    return Failure{std::string(where) + failure->message};
  return start;
}

std::string ResultValue(const Grid& board, double komi) {
  const double result = BlackFinalMargin(board) + komi;
  // Zero is written apart, since "%+.3f" would give it a plus sign: "+0.000".
  if (result == 0) return "0.000";
  char text[32];
  std::snprintf(text, sizeof text, "%+.3f", result);
  return text;
}

std::optional<double> ReadNumber(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty() || text[0] == '+' || text[0] == 'i' || text[0] == 'n') return std::nullopt;
  double value = 0;
  // The fixed format takes no exponent, so "1e2" stops at the "e" and fails the comparison with
  // the end below.
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The type is read from the left: an optional "s", the size, then the variant letters. "s8r18"
// leaves "8" as the size and "r18" as the variants, and passes.
std::optional<Failure> CheckGameType(std::string_view type) {
  std::string_view rest = type;
  if (rest.starts_with('s')) rest.remove_prefix(1);  // synchro: two games played side by side
  std::size_t digits = 0;
  while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]))) ++digits;
  const std::string_view size = rest.substr(0, digits);
  // A type without digits names no size and passes like "0"; "10" fails.
  if (!size.empty() && size != "0" && size != "8") {
    return Failure{Filled(GameText("GGF: only 8 x 8 games are read, not TY {1}"), {Quote(type)})};
  }
  // Only the part behind the size is searched for the "a" of anti-Othello.
  if (rest.substr(digits).find('a') != std::string_view::npos) {
    return Failure{Filled(
        GameText(
            "GGF: TY {1} is anti-Othello, where the fewest discs win, which is not played here"),
        {Quote(type)})};
  }
  return std::nullopt;
}

// "f5/-1.50/3.2" splits at its first slash into f5 and "/-1.50/3.2". The note keeps that slash
// because ReadAnalysisNote looks for it. Without a slash the whole value must be the move and the
// note is empty.
std::optional<MoveValue> ReadMoveValue(std::string_view value) {
  const std::size_t slash = value.find('/');
  const std::optional<PlayedMove> move = ReadMoveWord(value.substr(0, slash));
  if (!move) return std::nullopt;
  return MoveValue{*move, slash == std::string_view::npos ? "" : std::string(value.substr(slash))};
}

// The loss is written with its sign turned, as a value for the player: a loss of 3 with best move
// f4, solved to a margin of 10, gives "-3 f4 exact 10". ReadAnalysisNote turns the sign back, so
// the two must change together.
std::string AnalysisValue(const MoveAnalysis& analysis) {
  return std::to_string(-analysis.loss) + ' ' + MoveWord(analysis.best) +
         (analysis.exact ? " exact " : " search ") + std::to_string(analysis.score);
}

std::optional<MoveAnalysis> ReadAnalysisNote(std::string_view note) {
  // A second slash means an evaluation followed by a time, which AnalysisValue does not write, so
  // such a note is left alone.
  if (!note.starts_with('/') || note.find('/', 1) != std::string_view::npos) return std::nullopt;
  // The final margin of the move played came after the others; files before it hold three words.
  const std::vector<std::string> words = Words(note.substr(1));
  const bool shaped = words.size() == 3 || words.size() == 4;
  if (!shaped || (words[2] != "exact" && words[2] != "search")) return std::nullopt;
  const std::optional<int> value = ReadWhole(words[0]);
  const std::optional<PlayedMove> best = ReadMoveWord(words[1]);
  // A note of three words has no margin and gets a score of 0; a fourth word that is no whole
  // number makes the note unreadable.
  const std::optional<int> score = words.size() == 4 ? ReadWhole(words[3]) : std::optional(0);
  if (!value || !best || !score || std::abs(*value) > kMaxLoss || std::abs(*score) > kMaxLoss) {
    return std::nullopt;
  }
  return MoveAnalysis{*best, -*value, words[2] == "exact", *score};
}

// A comment of another shape is ordinary text and leaves failure alone. One of the right shape
// with a bad square or loss sets it, and since both return nothing, the caller has to look at
// failure to tell them apart.
std::optional<MoveAnalysis> ReadAnalysisComment(std::string_view comment,
                                                std::optional<Failure>& failure) {
  const std::vector<std::string> words = Words(comment);
  const bool shaped = words.size() == 5 && words[0] == "best" && words[2] == "loss" &&
                      (words[4] == "exact" || words[4] == "search");
  if (!shaped) return std::nullopt;
  const std::optional<PlayedMove> best = ReadMoveWord(words[1]);
  // The loss stands here with its own sign, not turned as in a move's note: "loss 3" is a loss of
  // 3. A plus sign is refused, though ReadWhole would take it.
  const std::optional<int> loss = words[3].starts_with('+') ? std::nullopt : ReadWhole(words[3]);
  if (!best || !loss || std::abs(*loss) > kMaxLoss) {
    failure = Failure{Filled(GameText("unreadable analysis {1}"), {Quote(comment)})};
    return std::nullopt;
  }
  // This form holds no margin, so score keeps its default of 0.
  return MoveAnalysis{*best, *loss, words[4] == "exact"};
}
