#include "ui/form1.h"

// Placeholder: the result text lands with the game-over screen.
void TForm1::DrawResultText(toolkit::TCanvas&, toolkit::TColor) {}
