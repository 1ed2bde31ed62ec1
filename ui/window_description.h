// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <initializer_list>
#include <span>

#include "toolkit/colour.h"
#include "toolkit/controls.h"

// The window and its controls as they are created: one row per control, in creation order
// within each parent. A font height of 0 means the window's font.
enum class ControlKind { Button, Panel, Label, RadioGroup, Image };

// Where a control sits in its parent's client area.
struct ControlBounds {
  int left, top, width, height;
};

// One control; what a row leaves out takes the value most controls have.
struct ControlDescription {
  const char* name;
  ControlKind kind;
  const char* parent = nullptr;  // nullptr: the window itself
  ControlBounds bounds;
  const char* caption = "";
  int fontHeight = 0;
  toolkit::TColor fontColour = toolkit::clWindowText;
  toolkit::TColor colour = toolkit::clBtnFace;
  toolkit::TBevelCut bevel = toolkit::bvNone;  // panels only
  int bevelWidth = 0;                          // panels only
  bool visible = true;
  bool enabled = true;
  int tabOrder = 0;
  bool tabStop = false;
  std::initializer_list<const char*> items = {};  // radio groups only
  int columns = 1;                                // radio groups only
  int itemIndex = -1;                             // radio groups only
  toolkit::TAlign align = toolkit::alNone;
};

struct WindowDescription {
  const char* caption;
  int clientWidth, clientHeight, left, top;
  toolkit::TColor colour;
  const char* fontName;
  int fontHeight;
  toolkit::TColor fontColour;
};

const WindowDescription& MainWindowDescription();
std::span<const ControlDescription> MainWindowControls();
