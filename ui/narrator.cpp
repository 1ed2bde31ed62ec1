// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/narrator.h"

#include <algorithm>

#include "game/replay.h"

// Compares each snapshot of the window with the one before and returns the texts to speak in the
// order they should be heard: a focus change, then what FollowGame finds in the game, then the
// cursor's square. With no earlier snapshot, at first or after Forget, nothing is said. FollowGame
// reads last_, so it must run before the new state replaces it.
std::vector<Narration> Narrator::Follow(const NarratedState& now) {
  std::vector<Narration> said;
  if (last_) {
    const NarratedState& last = *last_;
    if (now.focus && now.focus != last.focus) {
      const FocusedChoice& focus = *now.focus;
      said.push_back({focus.group ? RadioFocusText(now.language, *focus.group, focus.caption,
                                                   focus.index, focus.count)
                                  : ButtonFocusText(now.language, focus.caption),
                      true});
    }
    FollowGame(now, said);
    const bool cursorMoved = now.cursor && now.cursor != last.cursor;
    if (cursorMoved) {
      said.push_back(
          {CursorText(now.language, *now.cursor, now.cursorCell, now.cursorPlayable), true});
    }
  }
  last_ = now;
  return said;
}

// A game begun, the moves played since the last state (after any taken back), whose turn it is
// when that changed, and the result when the game has just ended.
void Narrator::FollowGame(const NarratedState& now, std::vector<Narration>& said) const {
  const NarratedState& last = *last_;
  const SpeechLanguage language = now.language;
  const bool begun = now.gamesBegun != last.gamesBegun;
  std::size_t kept = 0;  // the moves both states share
  if (!begun) {
    // The comparison stops at the shorter list or the first difference. If the moves were a, b, c
    // and are now a, b, d, kept is 2: c counts as taken back and d is told as new.
    const auto [nowAt, lastAt] = std::ranges::mismatch(now.moves, last.moves);
    kept = std::size_t(nowAt - now.moves.begin());
  }
  const bool takenBack = !begun && kept < last.moves.size();
  const bool takenUp = begun && !now.moves.empty();  // a record opened or pasted
  if (takenUp) {
    said.push_back(
        {GameOpenedText(language, int(now.moves.size()), now.counts.black, now.counts.white)});
    kept = now.moves.size();
  } else if (begun) {
    said.push_back({NewGameText(language)});
  }
  if (takenBack) said.push_back({TakenBackText(language)});
  for (std::size_t ply = kept; ply < now.moves.size(); ++ply) {
    // The position before the move tells who made it; the one after it, replayed below with ply +
    // 1, tells how many discs it turned.
    const Disc side = ReplayMoves(now.start, now.moves, ply).SideToMove();
    const std::optional<Square> square = now.moves[ply].square;
    if (!square) {
      said.push_back({PassText(language, side)});
      continue;
    }
    const int turned = ReplayMoves(now.start, now.moves, ply + 1).LastTurned();
    said.push_back({side == now.computerSide ? ComputerMoveText(language, side, *square, turned)
                                             : MoveText(language, side, *square, turned)});
  }
  const bool changed = begun || takenBack || kept < now.moves.size();
  if (now.over) {
    // A finished game gives its result once, and again only if its moves changed meanwhile.
    if (!last.over || changed)
      said.push_back({ResultText(language, now.counts.black, now.counts.white)});
  } else if (changed || now.sideToMove != last.sideToMove || now.passDue != last.passDue) {
    said.push_back({TurnText(language, now.sideToMove, now.passDue)});
  }
}
