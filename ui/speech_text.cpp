// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/speech_text.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Words by language: English first, then Japanese.
struct Words {
  std::string_view english;
  std::string_view japanese;
  std::string_view In(SpeechLanguage language) const {
    return language == SpeechLanguage::English ? english : japanese;
  }
};

constexpr Words kBlack{"Black", "くろ"};
constexpr Words kWhite{"White", "しろ"};
constexpr Words kEmpty{"empty", "あき"};
constexpr Words kListSeparator{", ", "、"};

std::string ColourName(SpeechLanguage language, Disc side) {
  return std::string((side == cvWhite ? kWhite : kBlack).In(language));
}

// The colour as it lies on a square: lower case in English, as said after the square's name.
std::string CellName(SpeechLanguage language, Disc cell) {
  if (cell == cvEmpty) return std::string(kEmpty.In(language));
  std::string name = ColourName(language, cell);
  if (language == SpeechLanguage::English) name[0] = char(name[0] - 'A' + 'a');
  return name;
}

bool InEnglish(SpeechLanguage language) { return language == SpeechLanguage::English; }

std::string SideAndSquare(SpeechLanguage language, Disc side, Square square) {
  return ColourName(language, side) + " " + SquareName(square);
}

std::string Turned(SpeechLanguage language, int turned) {
  return InEnglish(language) ? ", turns " + std::to_string(turned)
                             : "、" + std::to_string(turned) + "まい かえし";
}

std::string SideToMove(SpeechLanguage language, Disc side) {
  return ColourName(language, side) + (InEnglish(language) ? " to move" : "の ばん");
}

// How each group of the settings panel says its choice, with the item's words in it: English
// takes the item's caption, Japanese the kana of the group's items by their place.
struct GroupWording {
  SettingsGroup group;
  std::string_view englishBefore;
  std::string_view englishAfter;
  std::string_view japaneseBefore;
  std::array<std::string_view, 3> japaneseItems;  // empty: the caption is said as it is
};

// clang-format off
constexpr std::array<GroupWording, 5> kGroupWordings{{
    {SettingsGroup::FirstMover,     "",              " moves first",    "せんこう ",              {"くろ", "しろ", ""}},
    {SettingsGroup::HandicapColour, "Handicap for ", "",                "ハンディを つける がわ ", {"くろ", "しろ", ""}},
    {SettingsGroup::HandicapCount,  "",              " handicap discs", "ハンディの かず ",        {"", "", ""}},
    {SettingsGroup::Opponent,       "Opponent: ",    "",                "たいせん あいて ",        {"ひと", "コンピュータ しろ", "コンピュータ くろ"}},
    {SettingsGroup::Level,          "Level ",        "",                "つよさ ",                {"", "", ""}},
}};
// clang-format on

}  // namespace

std::string_view SpeechLanguageTag(SpeechLanguage language) {
  return InEnglish(language) ? "en" : "ja";
}

std::string RadioFocusText(SpeechLanguage language, SettingsGroup group, std::string_view item,
                           int index, int count) {
  const GroupWording& wording = *std::ranges::find(kGroupWordings, group, &GroupWording::group);
  if (InEnglish(language)) {
    return std::string(wording.englishBefore) + std::string(item) +
           std::string(wording.englishAfter) + ", selected, " + std::to_string(index + 1) + " of " +
           std::to_string(count);
  }
  const bool readByPlace = index >= 0 && index < int(wording.japaneseItems.size()) &&
                           !wording.japaneseItems[std::size_t(index)].empty();
  const std::string_view words = readByPlace ? wording.japaneseItems[std::size_t(index)] : item;
  return std::string(wording.japaneseBefore) + std::string(words) + "、せんたく、" +
         std::to_string(count) + "こ ちゅう " + std::to_string(index + 1) + "ばんめ";
}

std::string ButtonFocusText(SpeechLanguage language, std::string_view caption) {
  return std::string(caption) + (InEnglish(language) ? ", button" : "、ボタン");
}

std::string CursorText(SpeechLanguage language, Square square, Disc cell, bool playable) {
  const std::string_view separator = kListSeparator.In(language);
  std::string text = SquareName(square) + std::string(separator) + CellName(language, cell);
  if (playable) {
    text += std::string(separator) + (InEnglish(language) ? "you can play here" : "うてます");
  }
  return text;
}

std::string NewGameText(SpeechLanguage language) {
  return InEnglish(language) ? "New game" : "あたらしい ゲーム";
}

std::string GameOpenedText(SpeechLanguage language, int moves, int black, int white) {
  const std::string counts = ColourName(language, cvBlack) + " " + std::to_string(black) +
                             std::string(kListSeparator.In(language)) +
                             ColourName(language, cvWhite) + " " + std::to_string(white);
  if (InEnglish(language)) return "Game opened: " + std::to_string(moves) + " moves, " + counts;
  return "きろくを ひらきました、" + std::to_string(moves) + "て、" + counts;
}

std::string TakenBackText(SpeechLanguage language) {
  return InEnglish(language) ? "Move taken back" : "とりけし";
}

std::string MoveText(SpeechLanguage language, Disc side, Square square, int turned) {
  return SideAndSquare(language, side, square) + Turned(language, turned);
}

std::string ComputerMoveText(SpeechLanguage language, Disc side, Square square, int turned) {
  return std::string(InEnglish(language) ? "Computer, " : "コンピュータ、") +
         MoveText(language, side, square, turned);
}

std::string PassText(SpeechLanguage language, Disc side) {
  return ColourName(language, side) + (InEnglish(language) ? " passes" : " パス");
}

std::string TurnText(SpeechLanguage language, Disc side, bool mustPass) {
  std::string text = SideToMove(language, side);
  if (mustPass) {
    text += InEnglish(language) ? ", no legal move: pass" : "、うてる ばしょが ないので パス";
  }
  return text;
}

std::string ResultText(SpeechLanguage language, int black, int white) {
  const std::string score =
      std::to_string(black) + (InEnglish(language) ? " to " : " たい ") + std::to_string(white);
  std::string outcome;
  if (black == white) {
    outcome = InEnglish(language) ? "Draw" : "ひきわけ";
  } else {
    const Disc winner = black > white ? cvBlack : cvWhite;
    outcome = ColourName(language, winner) + (InEnglish(language) ? " wins" : "の かち");
  }
  return std::string(InEnglish(language) ? "Game over. " : "しゅうりょう。") + outcome +
         std::string(kListSeparator.In(language)) + score;
}

std::string CountsText(SpeechLanguage language, int black, int white,
                       std::optional<Disc> sideToMove) {
  const std::string_view separator = kListSeparator.In(language);
  std::string text = ColourName(language, cvBlack) + " " + std::to_string(black) +
                     std::string(separator) + ColourName(language, cvWhite) + " " +
                     std::to_string(white);
  if (sideToMove) text += std::string(separator) + SideToMove(language, *sideToMove);
  return text;
}

// Read row by row, as a board is read: a1, b1 … h1, a2 …
std::string LegalMovesText(SpeechLanguage language, std::span<const Square> moves) {
  if (moves.empty()) {
    return InEnglish(language) ? "No legal moves" : "うてる ばしょは ありません";
  }
  std::vector<Square> inOrder(moves.begin(), moves.end());
  std::ranges::sort(inOrder, [](Square a, Square b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  std::string text = InEnglish(language) ? "Legal moves: " : "うてる ばしょ: ";
  for (std::size_t i = 0; i < inOrder.size(); ++i) {
    if (i > 0) text += kListSeparator.In(language);
    text += SquareName(inOrder[i]);
  }
  return text;
}

std::string LastMoveText(SpeechLanguage language, std::optional<LastMove> last) {
  if (!last) return InEnglish(language) ? "No moves yet" : "まだ てが ありません";
  std::string text = InEnglish(language) ? "Last move: " : "さいごの て: ";
  if (last->move.IsPass()) {
    return text + ColourName(language, last->side) + (InEnglish(language) ? " passed" : " パス");
  }
  return text + SideAndSquare(language, last->side, *last->move.square);
}

std::string SpeechOnText(SpeechLanguage language, const SpeechKeys& keys) {
  auto key = [](std::string_view name) { return std::string(name); };
  if (InEnglish(language)) {
    return "Speech on. " + key(keys.speech) + ": speech off, " + key(keys.counts) + ": counts, " +
           key(keys.legalMoves) + ": legal moves, " + key(keys.lastMove) + ": last move";
  }
  return "おんせい オン。" + key(keys.speech) + " で おんせい オフ、" + key(keys.counts) +
         " で かず、" + key(keys.legalMoves) + " で うてる ばしょ、" + key(keys.lastMove) +
         " で さいごの て";
}

std::string SpeechOffText(SpeechLanguage language) {
  return InEnglish(language) ? "Speech off" : "おんせい オフ";
}
