// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/review_text.h"

#include <vector>

namespace {

bool InEnglish(SpeechLanguage language) { return language == SpeechLanguage::English; }

// The phrases of what review says of a move, each in its language; the window writes kanji, the
// voices read kana.
struct Phrases {
  std::string head = {};     // which move, or the start of the game
  std::string played = {};   // "Black f2", "White passes"; empty at the start
  std::string loss = {};     // "lost 18 (exact)"; empty until analysed
  std::string best = {};     // "best h5" where the move played gave discs away
  std::string opening = {};  // "opening: Tiger" while the game follows a named opening
};

std::string SideName(SpeechLanguage language, Disc side, bool spoken) {
  if (InEnglish(language)) return side == cvWhite ? "White" : "Black";
  if (spoken) return side == cvWhite ? "しろ" : "くろ";
  return side == cvWhite ? "白" : "黒";
}

std::string Head(SpeechLanguage language, const game::ReviewedMove& move, bool spoken) {
  const std::string number = std::to_string(move.number);
  const std::string total = std::to_string(move.total);
  if (InEnglish(language)) return "Move " + number + " of " + total;
  return spoken ? "ぜん" + total + "て ちゅう " + number + "てめ"
                : number + "手目 / " + total + "手";
}

std::string Played(SpeechLanguage language, const game::ReviewedMove& move, bool spoken) {
  const std::string side = SideName(language, move.side, spoken);
  if (move.played.IsPass()) return side + (InEnglish(language) ? " passes" : " パス");
  return side + " " + SquareName(*move.played.square);
}

// The discs the move gave away, or that it was the best one, worded as exact or estimated.
std::string Loss(SpeechLanguage language, const MoveAnalysis& found, bool spoken) {
  const std::string discs = std::to_string(found.loss);
  if (InEnglish(language)) {
    const std::string words = found.loss <= 0 ? std::string("best move")
                              : found.exact   ? "lost " + discs
                                              : "lost about " + discs;
    if (spoken) return found.exact ? words : words + ", estimated";
    return words + (found.exact ? " (exact)" : " (estimate)");
  }
  if (spoken) {
    const std::string words = found.loss <= 0 ? std::string("さいぜんしゅ")
                                              : (found.exact ? "" : "やく ") + discs + "まい そん";
    return found.exact ? words : words + "、すいてい";
  }
  const std::string words =
      found.loss <= 0 ? std::string("最善手") : (found.exact ? "" : "約") + discs + "石損";
  return words + (found.exact ? " (確定)" : " (推定)");
}

std::string Best(SpeechLanguage language, const MoveAnalysis& found, bool spoken) {
  if (found.loss <= 0 || !found.best.square) return {};
  const std::string square = SquareName(*found.best.square);
  if (InEnglish(language)) return "best " + square;
  return (spoken ? "さいぜん " : "最善 ") + square;
}

std::string Opening(SpeechLanguage language, std::string_view name, bool spoken) {
  if (name.empty()) return {};
  if (InEnglish(language)) return (spoken ? "Opening " : "opening: ") + std::string(name);
  return (spoken ? "じょうせき " : "定石: ") + std::string(name);
}

Phrases PhrasesOf(SpeechLanguage language, const std::optional<game::ReviewedMove>& move,
                  std::string_view opening, bool spoken) {
  if (!move) {
    if (InEnglish(language)) return {.head = "Start of the game"};
    return {.head = spoken ? "たいきょくの はじめ" : "対局の初め"};
  }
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

}  // namespace

std::string ReviewLineText(SpeechLanguage language, const std::optional<game::ReviewedMove>& move,
                           std::string_view opening) {
  const Phrases phrases = PhrasesOf(language, move, opening, false);
  const std::string keys =
      InEnglish(language) ? "PgUp/PgDn, End: back to the game" : "PgUp/PgDn、End: 対局に戻る";
  return Joined({phrases.head, phrases.played, phrases.loss, phrases.best, phrases.opening, keys},
                " · ");
}

std::string ReviewSpeechText(SpeechLanguage language, const std::optional<game::ReviewedMove>& move,
                             std::string_view opening) {
  const Phrases phrases = PhrasesOf(language, move, opening, true);
  const std::string_view comma = InEnglish(language) ? ", " : "、";
  const std::string_view stop = InEnglish(language) ? ". " : "。";
  const std::string played = Joined({phrases.played, phrases.loss}, comma);
  const std::string judged = Joined({played, phrases.best}, InEnglish(language) ? "; " : "、");
  return Joined({phrases.head, judged, phrases.opening}, stop);
}

namespace {

std::string SignedScore(SpeechLanguage language, int score) {
  const std::string number = std::to_string(score < 0 ? -score : score);
  if (score == 0) return InEnglish(language) ? "even" : "ひきわけ";
  if (InEnglish(language)) return (score > 0 ? "plus " : "minus ") + number;
  return (score > 0 ? "プラス " : "マイナス ") + number;
}

}  // namespace

std::string ScoresText(SpeechLanguage language, std::span<const game::CoachedMove> moves) {
  if (moves.empty()) {
    return InEnglish(language) ? "The scores are being worked out" : "けいさん ちゅう";
  }
  std::vector<std::string> parts;
  for (const game::CoachedMove& move : moves) {
    const std::string where =
        move.move.square ? SquareName(*move.move.square) : (InEnglish(language) ? "pass" : "パス");
    const std::string estimated =
        move.exact ? "" : (InEnglish(language) ? " estimated" : " すいてい");
    parts.push_back(where + " " + SignedScore(language, move.score) + estimated);
  }
  return Joined(parts, InEnglish(language) ? ", " : "、");
}

std::string ExpectedResultText(SpeechLanguage language, std::size_t ply,
                               const std::optional<game::CurvePoint>& point) {
  const std::string number = std::to_string(ply);
  const std::string head = InEnglish(language) ? "After move " + number : number + "てめの あと";
  if (!point) return head + (InEnglish(language) ? ", not analysed yet" : "、みぶんせき");
  const int margin = point->blackMargin;
  const std::string discs = std::to_string(margin < 0 ? -margin : margin);
  std::string result;
  if (InEnglish(language)) {
    result =
        margin == 0 ? ", even" : (margin > 0 ? ", Black ahead by " : ", White ahead by ") + discs;
    return head + result + (point->exact ? ", exact" : ", estimated");
  }
  result =
      margin == 0 ? "、ひきわけ" : (margin > 0 ? "、くろが " : "、しろが ") + discs + "まい リード";
  return head + result + (point->exact ? "、かくてい" : "、すいてい");
}
