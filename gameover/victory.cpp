// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/sound.h"
#include "ui/form1.h"

// The game-over screen, painted over the final position: the wreath while the interface is
// English (the black colour name reads "Black"), the flower once it is Japanese; then the
// closing fanfare. The board image's side sizes both drawings.
void TForm1::Action4Execute() {
  toolkit::TCanvas& canvas = Image1->Canvas();
  const int side = Image1->Height();
  if (RadioGroup1->Items[0] == "Black")
    DrawWreath(canvas, side);
  else
    DrawFlower(canvas, side);
  PlayCue("winwave", toolkit::SND_ASYNC);
}
