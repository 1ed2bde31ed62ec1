// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form1.h"

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "ui/description_check.h"
#include "ui/window_description.h"

using namespace toolkit;

namespace {

// The kind of row that makes a control of type T.
template <class T>
constexpr ControlKind KindOf() {
  if constexpr (std::is_same_v<T, TButton>) {
    return ControlKind::Button;
  } else if constexpr (std::is_same_v<T, TPanel>) {
    return ControlKind::Panel;
  } else if constexpr (std::is_same_v<T, TLabel>) {
    return ControlKind::Label;
  } else if constexpr (std::is_same_v<T, TRadioGroup>) {
    return ControlKind::RadioGroup;
  } else {
    static_assert(std::is_same_v<T, TImage>, "no row makes a control of this type");
    return ControlKind::Image;
  }
}

// Calls visit(name, member) for every control the window holds in a member.
template <class Visit>
void ForEachHeldControl(TForm1& form, Visit visit) {
  visit("Image1", form.Image1);
  visit("Button1", form.Button1);
  visit("Button2", form.Button2);
  visit("Panel1", form.Panel1);
  visit("Image3", form.Image3);
  visit("Panel2", form.Panel2);
  visit("Panel3", form.Panel3);
  visit("Button3", form.Button3);
  visit("Panel4", form.Panel4);
  visit("Label1", form.Label1);
  visit("RadioGroup1", form.RadioGroup1);
  visit("RadioGroup2", form.RadioGroup2);
  visit("RadioGroup3", form.RadioGroup3);
  visit("Button4", form.Button4);
  visit("Panel5", form.Panel5);
  visit("Image2", form.Image2);
  visit("Button5", form.Button5);
  visit("Button6", form.Button6);
  visit("OpponentGroup", form.OpponentGroup);
  visit("LevelGroup", form.LevelGroup);
}

std::vector<RequiredControl> HeldControls(TForm1& form) {
  std::vector<RequiredControl> held;
  ForEachHeldControl(form, [&held]<class T>(const char* name, T*&) {
    held.push_back({.name = name, .kind = KindOf<T>()});
  });
  return held;
}

// Only rows that passed the description check get here, so every kind is one of these.
TControl* CreateControl(TControl& parent, const ControlDescription& d) {
  switch (d.kind) {
    case ControlKind::Button:
      return parent.Add<TButton>(d.name);
    case ControlKind::Panel:
      return parent.Add<TPanel>(d.name);
    case ControlKind::Label:
      return parent.Add<TLabel>(d.name);
    case ControlKind::RadioGroup:
      return parent.Add<TRadioGroup>(d.name);
    case ControlKind::Image:
      return parent.Add<TImage>(d.name);
  }
  std::abort();
}

void ApplyFont(TFont& font, const WindowDescription& window, int height, TColor colour) {
  font = TFont();
  font.SetName(window.fontName);
  font.SetCharset(SHIFTJIS_CHARSET);
  font.SetHeight(height != 0 ? height : window.fontHeight);
  font.SetColor(colour);
}

// Gives a control every property its description names.
void Describe(TControl& control, const ControlDescription& d, const WindowDescription& window) {
  if (auto* panel = dynamic_cast<TPanel*>(&control)) {
    panel->BevelOuter = d.bevel;
    panel->BevelWidth = d.bevelWidth;
  }
  if (auto* group = dynamic_cast<TRadioGroup*>(&control)) {
    group->Items.assign(d.items.begin(), d.items.end());
    group->Columns = d.columns;
    group->ItemIndex = d.itemIndex;
  }
  control.SetBounds(d.bounds.left, d.bounds.top, d.bounds.width, d.bounds.height);
  control.SetCaption(d.caption);
  control.SetColor(d.colour);
  ApplyFont(control.Font, window, d.fontHeight, d.fontColour);
  control.SetVisible(d.visible);
  control.SetEnabled(d.enabled);
  control.TabOrder = d.tabOrder;
  control.TabStop = d.tabStop;
  control.SetAlign(d.align);
}

// Hands tasks of the computer player and the analyst to the window's thread.
ComputerPlayer::Poster PosterOf(Backend& backend) {
  return [&backend](std::function<void()> task, ComputerPlayer::Clock::time_point runAt) {
    backend.Post(std::move(task), runAt);
  };
}

}  // namespace

TForm1::TForm1(Backend& backend)
    : TForm(backend, "Form1"),
      session_(PosterOf(backend)),
      coach_(std::make_unique<game::Coach>(PosterOf(backend))) {
  CreateControls();
  FormCreate();
}

// The computer's search is given up, the toolkit forgets the window's state, every control
// takes its description again, the game and the cursor are forgotten, and start-up runs anew.
void TForm1::Reset() {
  session_.StopWork();
  coach_->Cancel();
  teaching_ = {};
  ResetState();
  DescribeControls();
  DescribeBoardCursor();
  DescribeMessageLine();
  ForgetGame();
  ForgetSpeechSoundAndLooks();
  FormCreate();
}

void TForm1::CreateControls() {
  AbortOnBrokenDescription(MainWindowControls(), HeldControls(*this));
  std::map<std::string, TControl*> created;
  for (const ControlDescription& d : MainWindowControls()) {
    TControl& parent = d.parent ? *created.at(d.parent) : *this;
    created[d.name] = CreateControl(parent, d);
  }
  DescribeControls();
  ForEachHeldControl(*this, [&created]<class T>(const char* name, T*& member) {
    member = static_cast<T*>(created.at(name));
  });

  // Start and End apply in every state, so they, and the side-to-move disc beside them, lie
  // above every control that may come to overlap them on small or very wide windows.
  Panel1->BringToFront();
  Button1->BringToFront();
  Button2->BringToFront();

  OnResize = [this] { FormResize(); };
  Image1->OnClickAt = [this](int x, int y) { Image1Click(x, y); };
  Image1->OnMouseMove = [this](int x, int y) { Image1MouseMove(x, y); };
  Button1->OnClick = [this] { Button1Click(); };
  Button2->OnClick = [this] { Button2Click(); };
  Button3->OnClick = [this] { Button3Click(); };
  Button4->OnClick = [this] { Button4Click(); };
  Button5->OnMouseDown = [this](TMouseButton, int, int) { Button5MouseDown(); };
  Button5->OnMouseUp = [this](TMouseButton, int, int) { Button5MouseUp(); };
  Button6->OnClick = [this] { Button6Click(); };
  RadioGroup2->OnClick = [this] { RadioGroup2Click(); };
  RadioGroup3->OnClick = [this] { RadioGroup3Click(); };
  OnKeyDown = [this](const TKey& key) { return FormKeyDown(key); };
  // Closing from the desktop is End: its clip, then the window closes.
  OnCloseRequest = [this] { Button1Click(); };
  // Once an event has had its effect, the last move's mark and speech follow the game.
  OnSettled = [this] {
    FollowForTeaching();  // may repaint the whole board, so before the last move's mark
    MarkLastMove();
    FollowForSpeech();
    if (preferencesKept_) preferencesKept_->Keep(ChosenPreferences());
  };
  CreateBoardCursor();
  CreateMessageLine();
}

void TForm1::DescribeControls() {
  const WindowDescription& window = MainWindowDescription();
  SetCaption(window.caption);
  SetColor(window.colour);
  SetBounds(window.left, window.top, window.clientWidth, window.clientHeight);
  ApplyFont(Font, window, window.fontHeight, window.fontColour);
  for (const ControlDescription& d : MainWindowControls()) {
    Describe(*FindControl(d.name), d, window);
  }
}

// The game's state as the members' initial values give it; FormCreate sets the rest.
void TForm1::ForgetGame() {
  session_.Forget();
  mouseX_ = 0;
  mouseY_ = 0;
  cellSize_ = 0;
  cursorX_ = 4;
  cursorY_ = 4;
  HideBoardCursor();
  GameDate.clear();
}
