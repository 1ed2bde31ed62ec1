// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/speech_text.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Words the game's events and states as sentences to be heard, in the language passed in. Nothing
// is kept between calls: each function builds its string from its arguments and the catalogue. The
// small helpers for a colour, a pair of counts and a side with its square are shared by the longer
// sentences, so the same fact is worded alike in each. Those sentences grow from the inside out: a
// finished phrase fills a numbered place in the next template, which leaves word order to the
// translation.
std::string ColourName(SpeechLanguage language, Disc side) {
  return side == cvWhite ? TrIn(language, "spoken", "White") : TrIn(language, "spoken", "Black");
}

// The colour as it lies on a square, as said after the square's name.
std::string CellName(SpeechLanguage language, Disc cell) {
  // Lower-case entries of their own, apart from those of ColourName, so a translation can word a
  // disc on a square differently from a player.
  if (cell == cvWhite) return TrIn(language, "spoken", "white");
  if (cell == cvBlack) return TrIn(language, "spoken", "black");
  return TrIn(language, "spoken", "empty");
}

// TRANSLATORS: between the items of a list said, "d3, c4, f5".
std::string ListSeparator(SpeechLanguage language) { return TrIn(language, "spoken", ", "); }

std::string Counted(SpeechLanguage language, int black, int white) {
  // TRANSLATORS: both counts, "Black 12, White 9": {1} and {3} the colours, {2} and {4} counts.
  return Filled(TrIn(language, "spoken", "{1} {2}, {3} {4}"),
                {ColourName(language, cvBlack), std::to_string(black),
                 ColourName(language, cvWhite), std::to_string(white)});
}

std::string SideAndSquare(SpeechLanguage language, Disc side, Square square) {
  return ColourName(language, side) + " " + SquareName(square);
}

// The phrase brings its own leading comma, so MoveText appends it with no separator.
std::string Turned(SpeechLanguage language, int turned) {
  return Filled(TrIn(language, "spoken", ", turns {1}"), {std::to_string(turned)});
}

std::string SideToMove(SpeechLanguage language, Disc side) {
  return Filled(TrIn(language, "spoken", "{1} to move"), {ColourName(language, side)});
}

// How each group of the settings panel says its choice, {1} for the item's words: the item's
// caption, or the words said for the English caption of the item at its place.
struct GroupWording {
  SettingsGroup group;
  // Kept as the untranslated catalogue key, since the language is known only when a sentence is
  // asked for; RadioFocusText looks it up then.
  const char* choice;
  std::array<const char*, 3> itemsByPlace;  // empty: the caption is said as it is
};

// clang-format off
constexpr std::array<GroupWording, 5> kGroupWordings{{
    {SettingsGroup::FirstMover,     NC_("spoken", "{1} moves first"),    {NC_("spoken", "Black"), NC_("spoken", "White"), ""}},
    {SettingsGroup::HandicapColour, NC_("spoken", "Handicap for {1}"),   {NC_("spoken", "Black"), NC_("spoken", "White"), ""}},
    {SettingsGroup::HandicapCount,  NC_("spoken", "{1} handicap discs"), {"", "", ""}},
    {SettingsGroup::Opponent,       NC_("spoken", "Opponent: {1}"),      {NC_("spoken", "Person"), NC_("spoken", "Computer plays White"), NC_("spoken", "Computer plays Black")}},
    {SettingsGroup::Level,          NC_("spoken", "Level {1}"),          {"", "", ""}},
}};
// clang-format on

}  // namespace

std::string RadioFocusText(SpeechLanguage language, SettingsGroup group, std::string_view item,
                           int index, int count) {
  // The result of the search is dereferenced at once, so every SettingsGroup needs a row in
  // kGroupWordings; a new group must be added there too.
  const GroupWording& wording = *std::ranges::find(kGroupWordings, group, &GroupWording::group);
  // The range test has to come first, as it keeps an index of -1 or 3 from reaching the
  // three-entry array. Only then is the entry's first character read, which is the terminating
  // null when the entry is empty.
  const bool readByPlace = index >= 0 && index < int(wording.itemsByPlace.size()) &&
                           *wording.itemsByPlace[std::size_t(index)];
  // The words go into the group's template, and that into the outer one: Opponent at index 1 of 3
  // gives "Opponent: Computer plays White, selected, 2 of 3".
  const std::string words = readByPlace
                                ? TrIn(language, "spoken", wording.itemsByPlace[std::size_t(index)])
                                : std::string(item);
  // TRANSLATORS: {1} is the choice, {2} its place from 1, {3} how many there are.
  return Filled(TrIn(language, "spoken", "{1}, selected, {2} of {3}"),
                {Filled(TrIn(language, "spoken", wording.choice), {words}),
                 std::to_string(index + 1), std::to_string(count)});
}

std::string ButtonFocusText(SpeechLanguage language, std::string_view caption) {
  return Filled(TrIn(language, "spoken", "{1}, button"), {caption});
}

std::string CursorText(SpeechLanguage language, Square square, Disc cell, bool playable) {
  const std::string separator = ListSeparator(language);
  std::string text = SquareName(square) + separator + CellName(language, cell);
  if (playable) text += separator + TrIn(language, "spoken", "you can play here");
  return text;
}

std::string NewGameText(SpeechLanguage language) { return TrIn(language, "spoken", "New game"); }

std::string GameOpenedText(SpeechLanguage language, int moves, int black, int white) {
  return Filled(TrIn(language, "spoken", "Game opened: {1} moves, {2}"),
                {std::to_string(moves), Counted(language, black, white)});
}

std::string TakenBackText(SpeechLanguage language) {
  return TrIn(language, "spoken", "Move taken back");
}

std::string MoveText(SpeechLanguage language, Disc side, Square square, int turned) {
  return SideAndSquare(language, side, square) + Turned(language, turned);
}

// Wraps the whole of MoveText, so a change to how a move is worded reaches the computer's moves as
// well.
std::string ComputerMoveText(SpeechLanguage language, Disc side, Square square, int turned) {
  return Filled(TrIn(language, "spoken", "Computer, {1}"),
                {MoveText(language, side, square, turned)});
}

std::string PassText(SpeechLanguage language, Disc side) {
  return Filled(TrIn(language, "spoken", "{1} passes"), {ColourName(language, side)});
}

std::string TurnText(SpeechLanguage language, Disc side, bool mustPass) {
  std::string text = SideToMove(language, side);
  if (mustPass) text += TrIn(language, "spoken", ", no legal move: pass");
  return text;
}

std::string ResultText(SpeechLanguage language, int black, int white) {
  // Black's count comes first whoever won: black 24 and white 40 end as "Game over. White wins, 24
  // to 40".
  const std::string score = Filled(TrIn(language, "spoken", "{1} to {2}"),
                                   {std::to_string(black), std::to_string(white)});
  // The draw is settled first, so the comparison that picks the winner never sees equal counts.
  const std::string outcome =
      black == white ? std::string(TrIn(language, "spoken", "Draw"))
                     : Filled(TrIn(language, "spoken", "{1} wins"),
                              {ColourName(language, black > white ? cvBlack : cvWhite)});
  return Filled(TrIn(language, "spoken", "Game over. {1}, {2}"), {outcome, score});
}

std::string CountsText(SpeechLanguage language, int black, int white,
                       std::optional<Disc> sideToMove) {
  std::string text = Counted(language, black, white);
  // With no side given the text ends after the counts, as SayCounts wants once the game is over
  // and not under review.
  if (sideToMove) text += ListSeparator(language) + SideToMove(language, *sideToMove);
  return text;
}

// Read row by row, as a board is read: a1, b1 … h1, a2 …
std::string LegalMovesText(SpeechLanguage language, std::span<const Square> moves) {
  if (moves.empty()) return TrIn(language, "spoken", "No legal moves");
  // The span is read-only, so a copy is sorted and the caller's order stays as it was.
  std::vector<Square> inOrder(moves.begin(), moves.end());
  // The row decides and the column only breaks ties: d3 comes before c4, though c is the earlier
  // column.
  std::ranges::sort(inOrder, [](Square a, Square b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  std::string squares;
  for (std::size_t i = 0; i < inOrder.size(); ++i) {
    // The separator goes before each square but the first, so none trails at the end.
    if (i > 0) squares += ListSeparator(language);
    squares += SquareName(inOrder[i]);
  }
  return Filled(TrIn(language, "spoken", "Legal moves: {1}"), {squares});
}

std::string LastMoveText(SpeechLanguage language, std::optional<LastMove> last) {
  if (!last) return TrIn(language, "spoken", "No moves yet");
  // A pass has no square to name, so it is tested before the optional square is dereferenced.
  const std::string move =
      last->move.IsPass()
          ? Filled(TrIn(language, "spoken", "{1} passed"), {ColourName(language, last->side)})
          : SideAndSquare(language, last->side, *last->move.square);
  return Filled(TrIn(language, "spoken", "Last move: {1}"), {move});
}

// The four keys share one type, so swapping two of them still compiles but tells the player the
// wrong key; SwitchSpeech fills them in the order SpeechKeys declares.
std::string SpeechOnText(SpeechLanguage language, const SpeechKeys& keys) {
  // TRANSLATORS: {1} to {4} are the names of keys: speech, counts, legal moves, last move.
  return Filled(TrIn(language, "spoken",
                     "Speech on. {1}: speech off, {2}: counts, {3}: legal moves, {4}: last move"),
                {keys.speech, keys.counts, keys.legalMoves, keys.lastMove});
}

// SwitchSpeech has this said before it clears its flag, because Say drops any text once speech is
// off.
std::string SpeechOffText(SpeechLanguage language) {
  return TrIn(language, "spoken", "Speech off");
}
