// SPDX-License-Identifier: GPL-3.0-or-later
// GGF, the game format of the online Othello servers: "(;GM[Othello]…;)", a list of properties,
// each a name of capital letters and a value in brackets.
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <sstream>

#include "game/record.h"
#include "game/record_turns.h"
#include "game/rules.h"

namespace {

constexpr char kBlackCell = '*';
constexpr char kWhiteCell = 'O';
constexpr char kEmptyCell = '-';
constexpr int kMaxLoss = 2 * BoardSize * BoardSize;

// A value between brackets, with "]" and "\" written after a backslash.
std::string Escaped(std::string_view value) {
  std::string text;
  for (const char c : value) {
    if (c == ']' || c == '\\') text += '\\';
    text += c;
  }
  return text;
}

char CellOf(Disc value) {
  return value == cvBlack ? kBlackCell : value == cvWhite ? kWhiteCell : kEmptyCell;
}

// "8 -------- … ---O*--- … *": the size, the rows from the top, the side to move.
std::string BoardValue(const StartPosition& start) {
  std::string text = std::to_string(BoardSize);
  for (int y = 1; y <= BoardSize; ++y) {
    text += ' ';
    for (int x = 1; x <= BoardSize; ++x) text += CellOf(start.board(x, y));
  }
  return text + ' ' + CellOf(start.firstMover);
}

// The final margin for black, as GGF writes results: "+12.000", "-4.000", "0.000".
std::string ResultValue(const Grid& board) {
  const DiscCounts counts = CountDiscs(board);
  const int margin = counts.black - counts.white;
  return (margin > 0 ? "+" : "") + std::to_string(margin) + ".000";
}

std::string AnalysisComment(const MoveAnalysis& analysis) {
  return "best " + MoveName(analysis.best) + " loss " + std::to_string(analysis.loss) +
         (analysis.exact ? " exact" : " search");
}

struct Property {
  std::string name;
  std::string value;
  std::size_t at;  // where the name begins in the text
};

// Splits the first game of a GGF text into its properties.
class GgfScanner {
 public:
  explicit GgfScanner(std::string_view text) : text_(text) {}

  std::optional<Failure> Open() {
    SkipBlanks();
    if (text_.substr(at_, 2) != "(;") return Failure{"GGF: a game begins with \"(;\""};
    at_ += 2;
    return std::nullopt;
  }

  // The next property; nothing at the end of the game, or with failure set when the text breaks
  // off or holds something else.
  std::optional<Property> Next(std::optional<Failure>& failure) {
    SkipBlanks();
    if (text_.substr(at_, 2) == ";)") return std::nullopt;
    Property property{{}, {}, at_};
    while (at_ < text_.size() && std::isupper(static_cast<unsigned char>(text_[at_]))) {
      property.name += text_[at_++];
    }
    if (property.name.empty() || at_ >= text_.size() || text_[at_] != '[') {
      failure = Failure{at_ >= text_.size() ? "GGF: the game does not end with \";)\""
                                            : "GGF: unreadable at character " + Place(at_)};
      return std::nullopt;
    }
    for (++at_; at_ < text_.size() && text_[at_] != ']'; ++at_) {
      if (text_[at_] == '\\' && at_ + 1 < text_.size()) ++at_;
      property.value += text_[at_];
    }
    if (at_ >= text_.size()) {
      failure = Failure{"GGF: " + property.name + "[ at character " + Place(property.at) +
                        " is never closed"};
      return std::nullopt;
    }
    ++at_;
    return property;
  }

 private:
  static std::string Place(std::size_t at) { return std::to_string(at + 1); }
  void SkipBlanks() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

std::optional<Disc> DiscOfCell(char cell) {
  if (cell == kBlackCell) return cvBlack;
  if (cell == kWhiteCell) return cvWhite;
  if (cell == kEmptyCell) return cvEmpty;
  return std::nullopt;
}

Result<StartPosition> ReadBoardValue(std::string_view value) {
  std::string cells;
  for (const char c : value) {
    if (!std::isspace(static_cast<unsigned char>(c))) cells += c;
  }
  const std::size_t expected = 1 + BoardSize * BoardSize + 1;
  if (cells.size() != expected || cells[0] != '0' + BoardSize) {
    return Failure{"GGF: BO[] holds no 8 x 8 board and side to move"};
  }
  StartPosition start;
  for (int i = 0; i < BoardSize * BoardSize; ++i) {
    const std::optional<Disc> disc = DiscOfCell(cells[std::size_t(1 + i)]);
    if (!disc) return Failure{"GGF: BO[] holds " + Quote(cells.substr(std::size_t(1 + i), 1))};
    const Square at = SquareOf(i);
    start.board(at.x, at.y) = *disc;
  }
  const std::optional<Disc> side = DiscOfCell(cells.back());
  if (!side || *side == cvEmpty) return Failure{"GGF: BO[] does not end with * or O to move"};
  start.firstMover = *side;
  if (auto failure = CheckStartBoard(start.board)) return Failure{"GGF: " + failure->message};
  return start;
}

std::optional<PlayedMove> ReadMoveValue(std::string_view value) {
  const std::string_view move = value.substr(0, value.find('/'));
  if (IsPassWord(move)) return PlayedMove::Pass();
  if (const std::optional<Square> square = ReadSquare(move)) return PlayedMove{*square};
  return std::nullopt;
}

std::vector<std::string> Words(std::string_view text) {
  std::istringstream stream{std::string(text)};
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// "best d3 loss 4 exact" as written by AnalysisComment; nothing for any other comment, failure
// for one that begins like it but does not read.
std::optional<MoveAnalysis> ReadAnalysis(std::string_view comment,
                                         std::optional<Failure>& failure) {
  const std::vector<std::string> words = Words(comment);
  if (words.empty() || words[0] != "best") return std::nullopt;
  failure = Failure{"unreadable analysis " + Quote(comment)};
  if (words.size() != 5 || words[2] != "loss" || (words[4] != "exact" && words[4] != "search")) {
    return std::nullopt;
  }
  const std::optional<PlayedMove> best = ReadMoveValue(words[1]);
  int loss = 0;
  const std::string& lossText = words[3];
  const auto [end, error] =
      std::from_chars(lossText.data(), lossText.data() + lossText.size(), loss);
  if (!best || error != std::errc() || end != lossText.data() + lossText.size() ||
      std::abs(loss) > kMaxLoss) {
    return std::nullopt;
  }
  failure.reset();
  return MoveAnalysis{*best, loss, words[4] == "exact"};
}

// The record's start, names and date from the properties that describe the game.
Result<GameRecord> ReadHeader(const std::vector<Property>& properties) {
  GameRecord record;
  for (const auto& [name, value, at] : properties) {
    if (name == "GM" && !SameLetters(value, "Othello")) {
      return Failure{"GGF: the game is " + Quote(value) + ", not Othello"};
    }
    if (name == "TY" && (value.empty() || value[0] != '0' + BoardSize)) {
      return Failure{"GGF: only 8 x 8 games are read, not TY " + Quote(value)};
    }
    if (name == "PB") record.blackName = value;
    if (name == "PW") record.whiteName = value;
    if (name == "DT") record.date = value;
    if (name == "BO") {
      Result<StartPosition> start = ReadBoardValue(value);
      if (!start) return Failure{start.Error()};
      record.start = *start;
    }
  }
  return record;
}

// Replays the moves of the game, B[…] and W[…], with the analysis in the comments after them.
Result<GameRecord> ReadTurns(GameRecord header, const std::vector<Property>& properties) {
  TurnCollector turns(std::move(header));
  int number = 0;
  for (const auto& [name, value, at] : properties) {
    if (name == "B" || name == "W") ++number;
    const std::string where = "GGF: move " + std::to_string(number) + ": ";
    if (name == "B" || name == "W") {
      const std::optional<PlayedMove> move = ReadMoveValue(value);
      if (!move) return Failure{where + Quote(value) + " is not a square"};
      if (auto failure = turns.Add(*move, name == "B" ? cvBlack : cvWhite)) {
        return Failure{where + failure->message};
      }
    }
    if (name == "C") {
      std::optional<Failure> failure;
      const std::optional<MoveAnalysis> analysis = ReadAnalysis(value, failure);
      if (failure) return Failure{where + failure->message};
      if (analysis) turns.Annotate(*analysis);
    }
  }
  return turns.Finish();
}

}  // namespace

std::string GgfText(const GameRecord& record) {
  Replay replay(record.start);
  std::string moves;
  for (std::size_t i = 0; i < record.moves.size(); ++i) {
    const PlayedMove& move = record.moves[i];
    moves += (replay.SideToMove() == cvBlack ? "B[" : "W[") +
             (move.IsPass() ? std::string("PA") : MoveName(move)) + "]";
    replay.Play(move);
    if (i < record.analysis.size() && record.analysis[i]) {
      moves += "C[" + AnalysisComment(*record.analysis[i]) + "]";
    }
  }
  std::string text = "(;GM[Othello]PC[Kandrix]DT[" + Escaped(record.date) + "]PB[" +
                     Escaped(record.blackName) + "]PW[" + Escaped(record.whiteName) + "]";
  if (replay.Over()) text += "RE[" + ResultValue(replay.Board()) + "]";
  return text + "TY[8]BO[" + BoardValue(record.start) + "]" + moves + ";)";
}

Result<GameRecord> ReadGgf(std::string_view text) {
  GgfScanner scanner(text);
  if (auto failure = scanner.Open()) return *failure;
  std::vector<Property> properties;
  std::optional<Failure> failure;
  while (std::optional<Property> property = scanner.Next(failure)) {
    properties.push_back(std::move(*property));
  }
  if (failure) return *failure;
  Result<GameRecord> header = ReadHeader(properties);
  if (!header) return header;
  return ReadTurns(std::move(*header), properties);
}
