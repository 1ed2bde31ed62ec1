// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/review_text.h"

#include <vector>

namespace {

// The words said, looked up in the context "spoken", or the words written: the window writes
// kanji, the voices read kana.
const char* Worded(bool spoken, const char* said, const char* written) {
  return spoken ? said : written;
}

// The phrases of what review says of a move, each in its language.
struct Phrases {
  std::string head = {};     // which move, or the start of the game
  std::string played = {};   // "Black f2", "White passes"; empty at the start
  std::string loss = {};     // "lost 18 (exact)"; empty until analysed
  std::string best = {};     // "best h5" where the move played gave discs away
  std::string opening = {};  // "opening: Tiger" while the game follows a named opening
};

std::string SideName(SpeechLanguage language, Disc side, bool spoken) {
  if (side == cvWhite)
    return Worded(spoken, TrIn(language, "spoken", "White"), Tr(language, "White"));
  return Worded(spoken, TrIn(language, "spoken", "Black"), Tr(language, "Black"));
}

std::string Head(SpeechLanguage language, const game::ReviewedMove& move, bool spoken) {
  // TRANSLATORS: {1} is the move's number, {2} how many moves the game has.
  return Filled(
      Worded(spoken, TrIn(language, "spoken", "Move {1} of {2}"), Tr(language, "Move {1} of {2}")),
      {std::to_string(move.number), std::to_string(move.total)});
}

std::string Played(SpeechLanguage language, const game::ReviewedMove& move, bool spoken) {
  const std::string side = SideName(language, move.side, spoken);
  if (move.played.IsPass()) {
    return Filled(
        Worded(spoken, TrIn(language, "spoken", "{1} passes"), Tr(language, "{1} passes")), {side});
  }
  return side + " " + SquareName(*move.played.square);
}

// The discs the move gave away, or that it was the best one, worded as exact or estimated.
std::string Loss(SpeechLanguage language, const MoveAnalysis& found, bool spoken) {
  const std::string discs = std::to_string(found.loss);
  const std::string words =
      found.loss <= 0 ? std::string(Worded(spoken, TrIn(language, "spoken", "best move"),
                                           Tr(language, "best move")))
      : found.exact
          ? Filled(Worded(spoken, TrIn(language, "spoken", "lost {1}"), Tr(language, "lost {1}")),
                   {discs})
          : Filled(Worded(spoken, TrIn(language, "spoken", "lost about {1}"),
                          Tr(language, "lost about {1}")),
                   {discs});
  if (spoken) {
    return found.exact ? words : Filled(TrIn(language, "spoken", "{1}, estimated"), {words});
  }
  return Filled(found.exact ? Tr(language, "{1} (exact)") : Tr(language, "{1} (estimate)"),
                {words});
}

std::string Best(SpeechLanguage language, const MoveAnalysis& found, bool spoken) {
  if (found.loss <= 0 || !found.best.square) return {};
  return Filled(Worded(spoken, TrIn(language, "spoken", "best {1}"), Tr(language, "best {1}")),
                {SquareName(*found.best.square)});
}

std::string Opening(SpeechLanguage language, std::string_view name, bool spoken) {
  if (name.empty()) return {};
  return Filled(
      Worded(spoken, TrIn(language, "spoken", "Opening {1}"), Tr(language, "opening: {1}")),
      {name});
}

Phrases PhrasesOf(SpeechLanguage language, const std::optional<game::ReviewedMove>& move,
                  std::string_view opening, bool spoken) {
  if (!move)
    return {.head = Worded(spoken, TrIn(language, "spoken", "Start of the game"),
                           Tr(language, "Start of the game"))};
  Phrases phrases{.head = Head(language, *move, spoken),
                  .played = Played(language, *move, spoken),
                  .opening = Opening(language, opening, spoken)};
  if (move->analysis) {
    phrases.loss = Loss(language, *move->analysis, spoken);
    phrases.best = Best(language, *move->analysis, spoken);
  }
  return phrases;
}

// Joins the parts that are not empty.
std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!text.empty()) text += separator;
    text += part;
  }
  return text;
}

// The first moves of the best line, and a sign where it goes on.
std::string BestLine(SpeechLanguage language, std::span<const PlayedMove> line) {
  constexpr std::size_t kMovesWritten = 4;
  if (line.empty()) return {};
  std::vector<std::string> moves;
  for (std::size_t i = 0; i < line.size() && i < kMovesWritten; ++i) {
    moves.push_back(line[i].square ? SquareName(*line[i].square) : Tr(language, "pass"));
  }
  const std::string text = Filled(Tr(language, "best line: {1}"), {Joined(moves, " ")});
  return line.size() > kMovesWritten ? text + " …" : text;
}

// "23/60": the turns scored so far of all the analysis scores.
std::string Counts(const game::AnalysisProgress& progress) {
  return std::to_string(progress.done) + "/" + std::to_string(progress.total);
}

}  // namespace

std::string ReviewLineText(SpeechLanguage language, const std::optional<game::ReviewedMove>& move,
                           std::string_view opening, const ReviewLineExtras& extras) {
  const Phrases phrases = PhrasesOf(language, move, opening, false);
  const std::string keys = Tr(language, "PgUp/PgDn, End: back to the game");
  const std::string analysing =
      extras.analysing ? Filled(Tr(language, "analysing {1}"), {Counts(*extras.analysing)}) : "";
  return Joined({phrases.head, phrases.played, phrases.loss, phrases.best, phrases.opening,
                 BestLine(language, extras.bestLine), analysing, keys},
                " · ");
}

std::string ResultLineText(SpeechLanguage language,
                           const std::optional<game::AnalysisProgress>& analysing) {
  const std::string state = analysing ? Filled(Tr(language, "Analysing {1}"), {Counts(*analysing)})
                                      : std::string(Tr(language, "Analysis done"));
  return Filled(Tr(language, "{1} · M: costliest moves · PageUp: review"), {state});
}

std::string ReviewSpeechText(SpeechLanguage language, const std::optional<game::ReviewedMove>& move,
                             std::string_view opening) {
  const Phrases phrases = PhrasesOf(language, move, opening, true);
  const std::string played = Joined({phrases.played, phrases.loss}, TrIn(language, "spoken", ", "));
  // TRANSLATORS: between the move said and the best move instead.
  const std::string judged = Joined({played, phrases.best}, TrIn(language, "spoken", "; "));
  // TRANSLATORS: between the sentences said of a move.
  return Joined({phrases.head, judged, phrases.opening}, TrIn(language, "spoken", ". "));
}

namespace {

std::string SignedScore(SpeechLanguage language, int score) {
  const std::string number = std::to_string(score < 0 ? -score : score);
  if (score == 0) return TrIn(language, "spoken", "even");
  return Filled(
      score > 0 ? TrIn(language, "spoken", "plus {1}") : TrIn(language, "spoken", "minus {1}"),
      {number});
}

}  // namespace

std::string ScoresText(SpeechLanguage language, std::span<const game::CoachedMove> moves) {
  if (moves.empty()) return TrIn(language, "spoken", "The scores are being worked out");
  std::vector<std::string> parts;
  for (const game::CoachedMove& move : moves) {
    const std::string where =
        move.move.square ? SquareName(*move.move.square) : TrIn(language, "spoken", "pass");
    const std::string scored = where + " " + SignedScore(language, move.score);
    parts.push_back(move.exact ? scored
                               : Filled(TrIn(language, "spoken", "{1} estimated"), {scored}));
  }
  return Joined(parts, TrIn(language, "spoken", ", "));
}

std::string ExpectedResultText(SpeechLanguage language, std::size_t ply,
                               const std::optional<game::CurvePoint>& point) {
  const std::string head =
      Filled(TrIn(language, "spoken", "After move {1}"), {std::to_string(ply)});
  if (!point) return Filled(TrIn(language, "spoken", "{1}, not analysed yet"), {head});
  const int margin = point->blackMargin;
  const std::string discs = std::to_string(margin < 0 ? -margin : margin);
  const std::string lead =
      margin == 0  ? Filled(TrIn(language, "spoken", "{1}, even"), {head})
      : margin > 0 ? Filled(TrIn(language, "spoken", "{1}, Black ahead by {2}"), {head, discs})
                   : Filled(TrIn(language, "spoken", "{1}, White ahead by {2}"), {head, discs});
  return Filled(point->exact ? TrIn(language, "spoken", "{1}, exact")
                             : TrIn(language, "spoken", "{1}, estimated"),
                {lead});
}
