// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <initializer_list>
#include <span>

#include "toolkit/colour.h"
#include "toolkit/controls.h"

// The window and its controls as they are created: one row per control, in creation order
// within each parent. A font height of 0 means the window's font.
enum class ControlKind { Button, Panel, Label, RadioGroup, Image };

struct ControlDescription {
  const char* name;
  ControlKind kind;
  const char* parent;  // nullptr: the window itself
  int left, top, width, height;
  const char* caption;
  int fontHeight;
  toolkit::TColor fontColour;
  toolkit::TColor colour;
  toolkit::TBevelCut bevel;
  int bevelWidth;
  bool visible;
  bool enabled;
  int tabOrder;
  bool tabStop;
  std::initializer_list<const char*> items;
  int columns;
  int itemIndex;
  toolkit::TAlign align;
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
