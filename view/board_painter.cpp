#include "ui/form1.h"

// Placeholder: the board painter lands with the foundation.
int TForm1::CellLeft(int) const { return 0; }
int TForm1::CellTop(int) const { return 0; }
void TForm1::SetCanvasColours(toolkit::TImage& image, toolkit::TColor pen, toolkit::TColor brush) {
  image.Canvas().Pen.Color = pen;
  image.Canvas().Brush.SetColor(brush);
}
void TForm1::DrawCell(int, int, int) {}
void TForm1::DrawDisc(int, int, int, int) {}
void TForm1::DrawFrame(int, int, int, int) {}
