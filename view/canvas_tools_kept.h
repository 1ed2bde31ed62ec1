// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "toolkit/canvas.h"

// Puts a canvas's pen, brush and font back as they were when it goes: for pictures drawn on a
// canvas whose painter relies on the tools it last set.
class CanvasToolsKept {
 public:
  explicit CanvasToolsKept(toolkit::TCanvas& canvas)
      : canvas_(canvas), pen_(canvas.Pen), brush_(canvas.Brush), font_(canvas.Font) {}
  ~CanvasToolsKept() {
    canvas_.Pen = pen_;
    canvas_.Brush = brush_;
    canvas_.Font = font_;
  }
  CanvasToolsKept(const CanvasToolsKept&) = delete;
  CanvasToolsKept& operator=(const CanvasToolsKept&) = delete;

 private:
  toolkit::TCanvas& canvas_;
  const toolkit::TPen pen_;
  const toolkit::TBrush brush_;
  const toolkit::TFont font_;
};
