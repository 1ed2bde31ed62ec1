#include "ui/form1.h"

// Placeholder: the victory drawings land with the game-over screen.
void TForm1::Action4Execute() {}
void TForm1::DrawWreath(toolkit::TCanvas&, int) {}
void TForm1::DrawFlower(toolkit::TCanvas&, int) {}
