#include "ui/form1.h"

// Placeholder: the handicap preview lands with the window.
void TForm1::RadioGroup2Click() {}
void TForm1::RadioGroup3Click() {}
void TForm1::DrawHandicapPreview() {}
void TForm1::DrawPreviewBoard() {}
void TForm1::DrawPreviewDisc(int, int, toolkit::TColor) {}
