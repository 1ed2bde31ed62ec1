// SPDX-License-Identifier: GPL-3.0-or-later
// The game-over screen, painted over the final position by gameover/ from the model's counts
// and the interface's words.
#include <string>

#include "gameover/result_text.h"
#include "gameover/victory.h"
#include "toolkit/sound.h"
#include "ui/form1.h"

// The wreath while the interface is English, the flower once it is Japanese; then the closing
// fanfare. The board image's side sizes both drawings.
void TForm1::Action4Execute() {
  DrawGameOverPicture();
  PlayCue("winwave", toolkit::SND_ASYNC);
}

void TForm1::DrawGameOverPicture() {
  toolkit::TCanvas& canvas = Image1->Canvas();
  const int side = Image1->Height();
  if (interfaceLanguage_ == Language::English)
    DrawWreath(canvas, side);
  else
    DrawFlower(canvas, side);
}

void TForm1::DrawResultText(toolkit::TCanvas& canvas, toolkit::TColor colour) {
  gameover::DrawResultText(canvas, Result(), colour);
}

void TForm1::DrawWreath(toolkit::TCanvas& canvas, int size) {
  gameover::DrawWreath(canvas, size, Result());
}

void TForm1::DrawFlower(toolkit::TCanvas& canvas, int size) {
  gameover::DrawFlower(canvas, size, Result());
}

// The score of the game on, told in the words and colour names of the interface.
gameover::ResultOnBoard TForm1::Result() const {
  const ResultWords words{textVs_, textBlack_, textWhite_, textVictory_, textDraw_};
  const DiscCounts counts = session_.Game().Counts();
  return {
      .lines = BuildResultLines(std::to_string(counts.black), std::to_string(counts.white), words),
      .width = Image1->Width(),
      .height = Image1->Height()};
}
