#include <algorithm>

#include "toolkit/random.h"
#include "toolkit/sound.h"
#include "ui/form1.h"

using toolkit::SND_ASYNC;
using toolkit::SND_SYNC;

void TForm1::FormCreate() {
  toolkit::Randomize();
  SetAlign(toolkit::alClient);
  RadioGroup3Click();
  Action2Execute();
  Panel2->SetCaption("0");
  Button3->SetEnabled(false);
  Button3->Hide();
  Button5->SetEnabled(false);
  Button5->Hide();
  Button6->SetEnabled(false);
  Button6->Hide();
  PassFlag = 0;
  TextVs = " vs ";
  TextVictory = "Victory";
  TextDraw = "Draw";
}

// End: the closing clip is heard to its end before the window goes.
void TForm1::Button1Click() {
  PlayCue("winwave", SND_SYNC);
  Close();
}

// Start: the board becomes a square of the window's height in its middle, and a game begins.
// On a window that is not wider than tall the board takes the window's width instead, so it
// always lies wholly on screen.
void TForm1::Button2Click() {
  PlayCue("win1wave", SND_ASYNC);
  const int side = std::max(std::min(ClientWidth(), ClientHeight()), 1);
  Image1->SetBounds((ClientWidth() - side) / 2, 0, side, side);
  if (Image1->Picture().Width() != side) Image1->RecreatePicture();
  Image1->SetEnabled(true);
  CellSize = (side - 20) / 8;
  Button3->SetWidth(std::max(CellSize, 1));
  Button3->SetHeight(std::max(CellSize, 1));
  Panel4->Hide();
  Action1Execute();
  Action2Execute();
  Action3Execute();
  Button5->SetEnabled(true);
  Button5->Show();
  Button3->SetEnabled(false);
  Button3->Hide();
  Button6->SetEnabled(false);
  Button6->Show();
  PassFlag = 0;
  Action5Execute();
}
