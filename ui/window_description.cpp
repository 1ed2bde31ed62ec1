// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_description.h"

#include "game/opponent.h"

using namespace toolkit;

namespace {

// Keeps the main window's starting look as constant data: one record for the window and a table
// with one row per control, each handed out by an accessor at the end. A row names its parent by
// string, so renaming a control means changing its children's rows as well, and a parent's row
// stands before theirs: Panel4, then Panel5, then Image2. Designators must keep the order in which
// the struct declares its fields, and a field left out takes the struct's default. These are only
// opening values; Start, for one, gives Image1 and Button3 new sizes.
constexpr WindowDescription kWindow{.caption = "Kandrix",
                                    .clientWidth = 615,
                                    .clientHeight = 566,
                                    .left = 390,
                                    .top = 232,
                                    .colour = clBlack,
                                    .fontName = "ＭＳ Ｐゴシック",
                                    .fontHeight = -16,
                                    .fontColour = clWindowText};

// The board image stays disabled until the first Start gives it a size of square. The settings
// panel is wider than the two-player game needs: its right part holds the choice of opponent
// and the computer's level, beside the Japanese button and the handicap preview.
// clang-format off
const ControlDescription kControls[] = {
    {.name = "Image1", .kind = ControlKind::Image, .bounds = {112, 0, 105, 105}, .colour = clBlack, .enabled = false},
    {.name = "Button1", .kind = ControlKind::Button, .bounds = {16, 224, 73, 33}, .caption = "End", .fontHeight = -21, .tabOrder = 1},
    {.name = "Button2", .kind = ControlKind::Button, .bounds = {16, 184, 73, 33}, .caption = "Start", .fontHeight = -21},
    {.name = "Panel1", .kind = ControlKind::Panel, .bounds = {384, 360, 73, 73}, .fontHeight = -48, .fontColour = clBtnText, .colour = clGreen, .bevel = bvLowered, .bevelWidth = 2, .visible = false, .tabOrder = 3},
    {.name = "Image3", .kind = ControlKind::Image, .parent = "Panel1", .bounds = {2, 2, 69, 69}, .colour = clGreen, .align = alClient},
    {.name = "Panel2", .kind = ControlKind::Panel, .bounds = {232, 280, 73, 73}, .fontHeight = -48, .colour = clGreen, .bevel = bvLowered, .bevelWidth = 2, .visible = false, .tabOrder = 4},
    {.name = "Panel3", .kind = ControlKind::Panel, .bounds = {128, 280, 73, 73}, .fontHeight = -48, .colour = clGreen, .bevel = bvLowered, .bevelWidth = 2, .visible = false, .tabOrder = 5},
    {.name = "Button3", .kind = ControlKind::Button, .bounds = {8, 328, 73, 49}, .caption = "Pass", .fontHeight = -32, .tabOrder = 2},
    {.name = "Panel4", .kind = ControlKind::Panel, .bounds = {96, 32, 617, 233}, .bevel = bvRaised, .bevelWidth = 1, .tabOrder = 6},
    {.name = "Label1", .kind = ControlKind::Label, .parent = "Panel4", .bounds = {48, 208, 165, 16}, .caption = "© 2026 Kandrix team"},
    {.name = "RadioGroup1", .kind = ControlKind::RadioGroup, .parent = "Panel4", .bounds = {40, 16, 289, 49}, .caption = "Tip attack", .tabStop = true, .items = {"Black", "White"}, .columns = 2, .itemIndex = 0},
    {.name = "RadioGroup2", .kind = ControlKind::RadioGroup, .parent = "Panel4", .bounds = {40, 80, 289, 49}, .caption = "Handy Capped Player", .tabOrder = 1, .tabStop = true, .items = {"Black", "White"}, .columns = 2, .itemIndex = 0},
    {.name = "RadioGroup3", .kind = ControlKind::RadioGroup, .parent = "Panel4", .bounds = {40, 136, 289, 57}, .caption = "How Many Handy caps ?", .tabOrder = 2, .tabStop = true, .items = {"0", "1", "2", "3", "4"}, .columns = 5, .itemIndex = 0},
    {.name = "Button4", .kind = ControlKind::Button, .parent = "Panel4", .bounds = {408, 16, 75, 25}, .caption = "Japanese", .tabOrder = 3, .tabStop = true},
    {.name = "Panel5", .kind = ControlKind::Panel, .parent = "Panel4", .bounds = {344, 136, 68, 68}, .colour = clGreen, .bevel = bvLowered, .bevelWidth = 2, .tabOrder = 4},
    {.name = "Image2", .kind = ControlKind::Image, .parent = "Panel5", .bounds = {2, 2, 64, 64}, .colour = clGreen, .align = alClient},
    {.name = "OpponentGroup", .kind = ControlKind::RadioGroup, .parent = "Panel4", .bounds = {344, 48, 267, 81}, .caption = "Opponent", .tabOrder = 5, .tabStop = true, .items = {"Person", "Computer plays White", "Computer plays Black"}, .itemIndex = int(OpponentKind::Person)},
    {.name = "LevelGroup", .kind = ControlKind::RadioGroup, .parent = "Panel4", .bounds = {420, 136, 191, 68}, .caption = "Level", .tabOrder = 6, .tabStop = true, .items = {"1", "2", "3", "4", "5", "6"}, .columns = 3, .itemIndex = kDefaultLevel - 1},
    {.name = "Button5", .kind = ControlKind::Button, .bounds = {8, 384, 73, 73}, .caption = "Hint", .fontHeight = -32, .tabOrder = 7},
    {.name = "Button6", .kind = ControlKind::Button, .bounds = {8, 464, 75, 73}, .caption = "Undo", .fontHeight = -32, .tabOrder = 8},
};
// clang-format on

}  // namespace

// The reference is to a constant with static storage, filled in at compile time, so it can be read
// during start-up and kept for as long as the program runs.
const WindowDescription& MainWindowDescription() { return kWindow; }

// The span covers the static table and takes its length from the array, so a new row needs no
// count changed. Item order matters, because SettingsOnPanel turns indexes straight into settings:
// RadioGroup3's index is the handicap count, OpponentGroup's follows OpponentKind, and
// LevelGroup's is the level less one, hence kDefaultLevel - 1. Bounds are relative to the parent,
// and an image filling a bevelled panel is sized to match: Panel1 is 73 wide with a bevel of 2,
// leaving 73 - 2 * 2 = 69 for Image3. Tab orders start again at 0 inside Panel4.
std::span<const ControlDescription> MainWindowControls() { return kControls; }
