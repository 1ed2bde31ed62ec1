// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_description.h"

using namespace toolkit;

namespace {

constexpr WindowDescription kWindow{"Kandrix",         615, 566,         390, 232, clBlack,
                                    "ＭＳ Ｐゴシック", -16, clWindowText};

// The board image stays disabled until the first Start gives it a size of square.
// clang-format off
const ControlDescription kControls[] = {
    // name, kind, parent, left, top, width, height, caption, font height, font colour, colour,
    // bevel, bevel width, visible, enabled, tab order, tab stop, items, columns, item index, align
    {"Image1", ControlKind::Image, nullptr, 112, 0, 105, 105, "", 0, clWindowText, clBlack, bvNone, 0, true, false, 0, false, {}, 1, -1, alNone},
    {"Button1", ControlKind::Button, nullptr, 16, 224, 73, 33, "End", -21, clWindowText, clBtnFace, bvNone, 0, true, true, 1, false, {}, 1, -1, alNone},
    {"Button2", ControlKind::Button, nullptr, 16, 184, 73, 33, "Start", -21, clWindowText, clBtnFace, bvNone, 0, true, true, 0, false, {}, 1, -1, alNone},
    {"Panel1", ControlKind::Panel, nullptr, 384, 360, 73, 73, "", -48, clBtnText, clGreen, bvLowered, 2, false, true, 3, false, {}, 1, -1, alNone},
    {"Image3", ControlKind::Image, "Panel1", 2, 2, 69, 69, "", 0, clWindowText, clGreen, bvNone, 0, true, true, 0, false, {}, 1, -1, alClient},
    {"Panel2", ControlKind::Panel, nullptr, 232, 280, 73, 73, "", -48, clWindowText, clGreen, bvLowered, 2, false, true, 4, false, {}, 1, -1, alNone},
    {"Panel3", ControlKind::Panel, nullptr, 128, 280, 73, 73, "", -48, clWindowText, clGreen, bvLowered, 2, false, true, 5, false, {}, 1, -1, alNone},
    {"Button3", ControlKind::Button, nullptr, 8, 328, 73, 49, "Pass", -32, clWindowText, clBtnFace, bvNone, 0, true, true, 2, false, {}, 1, -1, alNone},
    {"Panel4", ControlKind::Panel, nullptr, 96, 32, 489, 233, "", 0, clWindowText, clBtnFace, bvRaised, 1, true, true, 6, false, {}, 1, -1, alNone},
    {"Label1", ControlKind::Label, "Panel4", 48, 208, 165, 16, "© 2026 Kandrix team", 0, clWindowText, clBtnFace, bvNone, 0, true, true, 0, false, {}, 1, -1, alNone},
    {"RadioGroup1", ControlKind::RadioGroup, "Panel4", 40, 16, 289, 49, "Tip attack", 0, clWindowText, clBtnFace, bvNone, 0, true, true, 0, true, {"Black", "White"}, 2, 0, alNone},
    {"RadioGroup2", ControlKind::RadioGroup, "Panel4", 40, 80, 289, 49, "Handy Capped Player", 0, clWindowText, clBtnFace, bvNone, 0, true, true, 1, true, {"Black", "White"}, 2, 0, alNone},
    {"RadioGroup3", ControlKind::RadioGroup, "Panel4", 40, 136, 289, 57, "How Many Handy caps ?", 0, clWindowText, clBtnFace, bvNone, 0, true, true, 2, true, {"0", "1", "2", "3", "4"}, 5, 0, alNone},
    {"Button4", ControlKind::Button, "Panel4", 408, 16, 75, 25, "Japanese", 0, clWindowText, clBtnFace, bvNone, 0, true, true, 3, true, {}, 1, -1, alNone},
    {"Panel5", ControlKind::Panel, "Panel4", 344, 136, 68, 68, "", 0, clWindowText, clGreen, bvLowered, 2, true, true, 4, false, {}, 1, -1, alNone},
    {"Image2", ControlKind::Image, "Panel5", 2, 2, 64, 64, "", 0, clWindowText, clGreen, bvNone, 0, true, true, 0, false, {}, 1, -1, alClient},
    {"Button5", ControlKind::Button, nullptr, 8, 384, 73, 73, "Hint", -32, clWindowText, clBtnFace, bvNone, 0, true, true, 7, false, {}, 1, -1, alNone},
    {"Button6", ControlKind::Button, nullptr, 8, 464, 75, 73, "Undo", -32, clWindowText, clBtnFace, bvNone, 0, true, true, 8, false, {}, 1, -1, alNone},
};
// clang-format on

}  // namespace

const WindowDescription& MainWindowDescription() { return kWindow; }

std::span<const ControlDescription> MainWindowControls() { return kControls; }
