// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "toolkit/random.h"
#include "toolkit/sound.h"
#include "ui/form1.h"

using toolkit::SND_ASYNC;
using toolkit::SND_SYNC;

namespace {

// The board is a square of the window's full height. A window not wider than tall keeps a fifth
// of its height below the board for the play-time controls.
int BoardSide(int width, int height) {
  if (width > height) return height;
  return std::max(std::min(width, height - height / 5), 1);
}

}  // namespace

void TForm1::FormCreate() {
  toolkit::Randomize();
  SetAlign(toolkit::alClient);
  RadioGroup3Click();
  Action2Execute();
  Panel2->SetCaption("0");
  ShowStateOfPlay();  // Pass, Hint and Undo disabled and hidden, the pass flag down
  interfaceLanguage_ = Language::English;
  textVs_ = " vs ";
  textVictory_ = "Victory";
  textDraw_ = "Draw";
  textBlack_ = "Black";
  textWhite_ = "White";
}

// End: a search of the computer's is given up at once; the closing clip is heard to its end
// before the window goes.
void TForm1::Button1Click() {
  session_.StopWork();
  PlayCue("winwave", SND_SYNC);
  Close();
}

// Start: the board is placed in the middle of the window, at the top, and a game begins. A
// board of a new size gets a drawing surface of that size, so every square it takes clicks on
// is also shown. Squares are at least one pixel, so no pointer position divides by zero. A
// search of the computer's still running is given up; the computer begins when it plays the
// side that moves first.
void TForm1::Button2Click() {
  PlayCue("win1wave", SND_ASYNC);
  const int side = BoardSide(ClientWidth(), ClientHeight());
  Image1->SetBounds((ClientWidth() - side) / 2, 0, side, side);
  if (Image1->Picture().Width() != side) Image1->RecreatePicture();
  cellSize_ = std::max(CellSizeFor(side), 1);
  Button3->SetWidth(cellSize_);
  Button3->SetHeight(cellSize_);
  Action1Execute();
  Action2Execute();
  Action3Execute();
  ShowStateOfPlay();  // the settings panel gone, Hint enabled, Pass hidden, Undo disabled
  Action5Execute();
  LetComputerMove();
}
