// Placeholder until the FreeType text renderer lands.
#include "toolkit/canvas.h"

namespace toolkit {
void TCanvas::TextOut(int, int, std::string_view) {}
int TCanvas::TextWidth(std::string_view) const { return 0; }
int TCanvas::TextHeight(std::string_view) const { return 0; }
}  // namespace toolkit
