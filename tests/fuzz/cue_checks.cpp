// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/cue_checks.h"

#include <algorithm>
#include <string>

#include "tests/fuzz/describe.h"
#include "tests/fuzz/plain_rules.h"
#include "toolkit/sound.h"

namespace fuzz {

namespace {

using toolkit::SoundRequest;
using Heard = std::span<const SoundRequest>;

// Judges one step of a fuzz run by the sounds it made. CheckCues takes the state observed before
// the step, the form after it and the cues heard between, and lets the first cue decide which
// handler must have run. That handler's check then compares the form with what the handler should
// have done, working out boards with the plain rules rather than the game's own. A check returns
// nothing if all is well, or a Broken that says what went wrong. A step without cues must have
// changed neither the board nor the turn.
bool Is(const SoundRequest& request, std::string_view label, unsigned mode) {
  return request.label == label && request.flags == (mode | toolkit::SND_MEMORY) && request.found;
}

// Lists the cues for a failure message, such as "Blackwave async, winwave async". Flags other than
// exactly SND_ASYNC with SND_MEMORY are shown as sync.
std::string Names(Heard heard) {
  std::string names;
  for (const SoundRequest& r : heard) {
    names += (names.empty() ? "" : ", ") + r.label +
             (r.flags == (toolkit::SND_ASYNC | toolkit::SND_MEMORY) ? " async" : " sync") +
             (r.found ? "" : " (no clip)");
  }
  return names;
}

// Returns the optional type, so that a check can hand the result straight back.
std::optional<Broken> Fault(const std::string& what, Heard heard, const std::string& why) {
  return Broken{what, "after the cues [" + Names(heard) + "]: " + why};
}

bool Unchanged(const Observation& before, const TForm1& form) {
  return form.Session().Game().Board() == before.board &&
         form.Session().Game().SideToMove() == before.side;
}

// The board is disabled before the first Start as well as after the end. The cell size tells the
// two apart, as it is 0 until the squares are laid out.
bool GameOver(const TForm1& form) { return form.CellSize() > 0 && !form.Image1->Enabled(); }

// A handler that may end the game hears the end cue last, and only then.
std::optional<Broken> CheckEnding(Heard heard, const TForm1& form, std::size_t ownCues) {
  // With one cue of its own, a move may be heard as [Blackwave] or as [Blackwave, winwave]. Any
  // other second cue, or a third, is a fault.
  const bool ended = heard.size() == ownCues + 1 && Is(heard.back(), "winwave", toolkit::SND_ASYNC);
  if (heard.size() != ownCues && !ended) return Fault("cue", heard, "unexpected cues");
  // Checked both ways: an end cue while the board still takes clicks is wrong, and so is a
  // finished game without one.
  if (ended != GameOver(form))
    return Fault("game over", heard, ended ? "the board still takes clicks" : "no end cue");
  return std::nullopt;
}

Grid FreshBoard(const TForm1& form) {
  Grid board;
  board.Fill(cvEmpty);
  for (const Placement& p : InitialDiscs) board(p.square.x, p.square.y) = p.value;
  const int count = form.RadioGroup3->ItemIndex;
  // An index outside 1 to 4, such as 0 or no selection, adds no corners and keeps the loop inside
  // the corner list.
  for (int i = 0; count >= 1 && count <= 4 && i < count; ++i)
    board(HandicapCorners[i].x, HandicapCorners[i].y) = Disc(form.RadioGroup2->ItemIndex);
  return board;
}

// A record pasted is played on from where it ends, as far as its turns are legal: Start, then
// its position, with the end of the game if it is over.
std::optional<Broken> CheckPastedStart(const GameRecord& pasted, Heard heard, const TForm1& form) {
  // heard[0] exists, since CheckCues deals with an empty list before it calls any check.
  if (!Is(heard[0], "win1wave", toolkit::SND_ASYNC))
    return Fault("paste", heard, "a paste sounds Start once, asynchronously");
  if (auto broken = CheckEnding(heard, form, 1)) return broken;
  const std::vector<PlayedMove>& moves = form.Session().Game().Moves();
  // The game may hold fewer turns than the record but no others. The size is compared first,
  // because std::equal would otherwise read past the end of the record's moves.
  if (form.Session().Game().Start() != pasted.start || moves.size() > pasted.moves.size() ||
      !std::equal(moves.begin(), moves.end(), pasted.moves.begin()))
    return Fault("paste", heard, "the game is not the record pasted");
  Grid board = pasted.start.board;
  Disc side = pasted.start.firstMover;
  for (const PlayedMove& move : moves) {
    // A pass has no square, so it changes only the side to move.
    if (move.square) board = Played(board, move.square->x, move.square->y, side);
    side = Opponent(side);
  }
  if (form.Session().Game().Board() != board || form.Session().Game().SideToMove() != side)
    return Fault("paste", heard,
                 "the board is not the record's:" + BoardText(board) + "\nbut" +
                     BoardText(form.Session().Game().Board()));
  // Undo is not offered for turns that came with the record.
  if (form.Panel4->Visible() || form.Button6->Enabled())
    return Fault("paste", heard, "the settings or Undo in the wrong state");
  return std::nullopt;
}

std::optional<Broken> CheckStart(Heard heard, const TForm1& form) {
  // Exactly one cue is allowed, so a new game can't end as it starts.
  if (heard.size() != 1 || !Is(heard[0], "win1wave", toolkit::SND_ASYNC))
    return Fault("start", heard, "Start sounds once, asynchronously");
  // The expected board is built from the settings as they stand after Start, handicap included.
  if (form.Session().Game().Board() != FreshBoard(form) ||
      form.Session().Game().SideToMove() != form.RadioGroup1->ItemIndex)
    return Fault(
        "start", heard,
        "the new game is not set up from the settings:" + BoardText(form.Session().Game().Board()));
  if (form.Panel4->Visible() || !form.Image1->Enabled() || form.Button6->Enabled() ||
      form.Button3->Visible())
    return Fault("start", heard, "settings, board, Undo or Pass in the wrong state");
  return std::nullopt;
}

// The one square that was empty and holds a disc now, if there is exactly one.
std::optional<Square> PlacedSquare(const Grid& before, const Grid& after) {
  std::optional<Square> placed;
  for (int x = 1; x <= BoardSize; ++x) {
    for (int y = 1; y <= BoardSize; ++y) {
      // Only squares that went from empty to filled count. Discs that changed colour are left to
      // the comparison with Played.
      if (before(x, y) != cvEmpty || after(x, y) == cvEmpty) continue;
      // A second new disc gives the same empty result as none, and the caller treats both as a
      // fault.
      if (placed) return std::nullopt;
      placed = Square{x, y};
    }
  }
  return placed;
}

// A move is played on the position shown: in review, that takes the game back there.
std::optional<Broken> CheckMove(const Observation& before, Heard heard, const TForm1& form) {
  // In review the position shown can be older than the game's latest, so the move is measured
  // against the one shown and not against before.board.
  const Grid& shown = before.shown.board;
  const Disc side = before.shown.side;
  const char* own = side == cvBlack ? "Blackwave" : "Whitewave";
  if (!before.playing || !Is(heard[0], own, toolkit::SND_ASYNC))
    return Fault("move", heard, "a placement cue not of the side to move, or outside a game");
  const std::optional<Square> placed = PlacedSquare(shown, form.Session().Game().Board());
  // The empty test comes first because the others read the square. A move must also capture
  // something, even if the resulting board matches.
  if (!placed || Captured(shown, placed->x, placed->y, side).empty() ||
      form.Session().Game().Board() != Played(shown, placed->x, placed->y, side))
    return Fault("move", heard,
                 "the board did not change by one legal move:" + BoardText(shown) + "\nbecame" +
                     BoardText(form.Session().Game().Board()));
  // The computer's reply keeps the snapshot of the move it answers, and Undo as it was.
  const bool computers = form.Session().ComputerPlays(side);
  const bool snapshot = computers ? form.Session().Game().Undoable().board == before.undoBoard &&
                                        form.Session().Game().Undoable().side == before.undoSide
                                  : form.Session().Game().Undoable().board == shown &&
                                        form.Session().Game().Undoable().side == side;
  if (!snapshot)
    return Fault("undo snapshot", heard,
                 computers ? "the computer's reply changed the snapshot"
                           : "the snapshot is not the board before the move");
  if (auto broken = CheckEnding(heard, form, 1)) return broken;
  // A person's move always makes Undo available, while a computer's reply leaves it as it was.
  const bool undoOffered = computers ? before.undoOffered : true;
  // Skipped at the end of the game, when Undo is switched off and the turn need not pass on.
  if (!GameOver(form) && (form.Session().Game().SideToMove() != Opponent(side) ||
                          form.Button6->Enabled() != undoOffered))
    return Fault("move", heard, "the turn did not pass on, or Undo is not offered as it should");
  return std::nullopt;
}

std::optional<Broken> CheckPass(const Observation& before, Heard heard, const TForm1& form) {
  if (form.Session().Game().Board() != before.board)
    return Fault("pass", heard, "Pass changed the board");
  // A pass ends the game if the other side can't move either, so an end cue may follow its own.
  if (auto broken = CheckEnding(heard, form, 1)) return broken;
  // If the game goes on, the other side must have a move, and so Pass is no longer offered.
  if (!GameOver(form) &&
      (form.Session().Game().SideToMove() != Opponent(before.side) || form.Button3->Visible()))
    return Fault("pass", heard, "the turn did not pass on, or Pass is still offered");
  return std::nullopt;
}

std::optional<Broken> CheckLanguage(const Observation& before, Heard heard, const TForm1& form) {
  if (heard.size() != 1 || !Unchanged(before, form))
    return Fault("language", heard, "the switch did more than change texts");
  // The switch works one way: its button goes away and the victory text is now Japanese.
  if (form.Button4->Visible() || form.Button4->Enabled() || form.TextVictory() != "優勝")
    return Fault("language", heard, "the switch did not take place");
  return std::nullopt;
}

std::optional<Broken> CheckHint(const Observation& before, Heard heard, const TForm1& form) {
  // Marks are paint only, so the board and the side to move must be as they were.
  if (heard.size() != 1 || !before.playing || !Unchanged(before, form))
    return Fault("hint", heard, "Hint sounded outside a game or changed the game");
  return std::nullopt;
}

std::optional<Broken> CheckUndo(const Observation& before, Heard heard, const TForm1& form) {
  if (heard.size() != 1 || !before.playing)
    return Fault("undo", heard, "Undo sounded outside a game or with other cues");
  // Compared with the snapshot seen before the step, which covers a pass or a computer's reply
  // made since then.
  if (form.Session().Game().Board() != before.undoBoard ||
      form.Session().Game().SideToMove() != before.undoSide)
    return Fault("undo", heard,
                 "the board or side is not the snapshot's:" + BoardText(before.undoBoard) +
                     "\nbut" + BoardText(form.Session().Game().Board()));
  if (form.Button6->Enabled()) return Fault("undo", heard, "Undo is still enabled");
  // Undo has to go back to a person's turn, or the computer would simply play again.
  if (form.Session().ComputerPlays(form.Session().Game().SideToMove()) ||
      form.Session().ComputerThinking())
    return Fault("undo", heard, "Undo left the computer to move, not the person");
  return std::nullopt;
}

std::optional<Broken> CheckEnd(Heard heard, const TForm1& form) {
  // Here the clip must be synchronous, so that it is heard out before the window closes. The same
  // clip played asynchronously marks the end of a game.
  if (heard.size() != 1 || !Is(heard[0], "winwave", toolkit::SND_SYNC) || !form.Closed())
    return Fault("end", heard, "End plays its clip to the end, alone, and closes the window");
  return std::nullopt;
}

std::optional<Broken> CheckSilence(const Observation& before, const TForm1& form) {
  if (!Unchanged(before, form))
    return Broken{"silent change",
                  "the board or side changed without a cue:" + BoardText(before.board) +
                      "\nbecame" + BoardText(form.Session().Game().Board())};
  if (form.Closed()) return Broken{"silent change", "the window closed without a cue"};
  // Needs a game that was running before the step, since one already over may stay over in
  // silence.
  if (before.playing && !before.over && GameOver(form))
    return Broken{"silent change", "the game ended without a cue"};
  return std::nullopt;
}

}  // namespace

std::optional<Broken> CheckCues(const Observation& before, const TForm1& form, Heard heard) {
  // Handled first, because everything below reads heard[0].
  if (heard.empty()) return CheckSilence(before, form);
  const std::string& first = heard[0].label;
  if (first == "win1wave")
    return before.pasted ? CheckPastedStart(*before.pasted, heard, form) : CheckStart(heard, form);
  if (first == "Blackwave" || first == "Whitewave") return CheckMove(before, heard, form);
  // Pass and the language switch share this cue, so what was on offer before the step decides
  // between them. Pass is tried first.
  if (first == "m0wave" && before.passOffered && Is(heard[0], first, toolkit::SND_ASYNC))
    return CheckPass(before, heard, form);
  if (first == "m0wave" && before.japaneseOffered && Is(heard[0], first, toolkit::SND_ASYNC))
    return CheckLanguage(before, heard, form);
  if (first == "m1wave" && Is(heard[0], first, toolkit::SND_ASYNC))
    return CheckHint(before, heard, form);
  if (first == "m2wave" && Is(heard[0], first, toolkit::SND_ASYNC))
    return CheckUndo(before, heard, form);
  // The end of a game is heard after the cue of the move, pass or paste that caused it, so this
  // clip in first place can only be the End button's.
  if (first == "winwave") return CheckEnd(heard, form);
  // Also reached by a known cue in the wrong mode, or by m0wave when neither of its buttons was
  // offered.
  return Fault("cue", heard, "no handler that could have run plays this");
}

}  // namespace fuzz
