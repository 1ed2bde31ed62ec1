// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>

#include "toolkit/canvas.h"
#include "toolkit/text_renderer.h"

namespace toolkit {

void TCanvas::TextOut(int x, int y, std::string_view text) {
  if (!surface_) return;
  // A bsClear brush leaves box empty, so DrawText gets no background colour, as WriteText relies
  // on for captions. Any other brush style passes the brush's colour, whatever the style is.
  const std::optional<TColor> box =
      Brush.Style() == bsClear ? std::nullopt : std::optional<TColor>(Brush.Color());
  Changed(DrawText(*surface_, Font.Handle(), x, y, text, Font.Color(), box));
}

int TCanvas::TextWidth(std::string_view text) const { return TextAdvance(Font.Handle(), text); }

int TCanvas::TextHeight(std::string_view) const { return CellHeight(Font.Handle()); }

}  // namespace toolkit
