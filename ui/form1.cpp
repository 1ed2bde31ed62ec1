// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form1.h"

#include <map>
#include <string>

#include "ui/window_description.h"

using namespace toolkit;

namespace {

TControl* CreateControl(TControl& parent, const ControlDescription& d) {
  switch (d.kind) {
    case ControlKind::Button:
      return parent.Add<TButton>(d.name);
    case ControlKind::Panel: {
      auto* panel = parent.Add<TPanel>(d.name);
      panel->BevelOuter = d.bevel;
      panel->BevelWidth = d.bevelWidth;
      return panel;
    }
    case ControlKind::Label:
      return parent.Add<TLabel>(d.name);
    case ControlKind::RadioGroup: {
      auto* group = parent.Add<TRadioGroup>(d.name);
      group->Items.assign(d.items.begin(), d.items.end());
      group->Columns = d.columns;
      group->ItemIndex = d.itemIndex;
      return group;
    }
    case ControlKind::Image:
      return parent.Add<TImage>(d.name);
  }
  return nullptr;
}

void ApplyFont(TFont& font, const WindowDescription& window, int height, TColor colour) {
  font.SetName(window.fontName);
  font.SetCharset(SHIFTJIS_CHARSET);
  font.SetHeight(height != 0 ? height : window.fontHeight);
  font.SetColor(colour);
}

}  // namespace

TForm1::TForm1(Backend& backend)
    : TForm(backend, "Form1"), Computer(std::make_unique<ComputerPlayer>(backend)) {
  CreateControls();
  FormCreate();
}

void TForm1::CreateControls() {
  const WindowDescription& window = MainWindowDescription();
  SetCaption(window.caption);
  SetColor(window.colour);
  SetBounds(window.left, window.top, window.clientWidth, window.clientHeight);
  ApplyFont(Font, window, window.fontHeight, window.fontColour);

  std::map<std::string, TControl*> created;
  for (const ControlDescription& d : MainWindowControls()) {
    TControl& parent = d.parent ? *created.at(d.parent) : *this;
    TControl* control = CreateControl(parent, d);
    control->SetBounds(d.bounds.left, d.bounds.top, d.bounds.width, d.bounds.height);
    control->SetCaption(d.caption);
    control->SetColor(d.colour);
    ApplyFont(control->Font, window, d.fontHeight, d.fontColour);
    control->SetVisible(d.visible);
    control->SetEnabled(d.enabled);
    control->TabOrder = d.tabOrder;
    control->TabStop = d.tabStop;
    control->SetAlign(d.align);
    created[d.name] = control;
  }
  const auto find = [&created]<class T>(const char* name, T*& member) {
    member = dynamic_cast<T*>(created.at(name));
  };
  find("Image1", Image1);
  find("Button1", Button1);
  find("Button2", Button2);
  find("Panel1", Panel1);
  find("Image3", Image3);
  find("Panel2", Panel2);
  find("Panel3", Panel3);
  find("Button3", Button3);
  find("Panel4", Panel4);
  find("Label1", Label1);
  find("RadioGroup1", RadioGroup1);
  find("RadioGroup2", RadioGroup2);
  find("RadioGroup3", RadioGroup3);
  find("Button4", Button4);
  find("Panel5", Panel5);
  find("Image2", Image2);
  find("Button5", Button5);
  find("Button6", Button6);
  find("OpponentGroup", OpponentGroup);
  find("LevelGroup", LevelGroup);

  // Start and End apply in every state, so they, and the side-to-move disc beside them, lie
  // above every control that may come to overlap them on small or very wide windows.
  Panel1->BringToFront();
  Button1->BringToFront();
  Button2->BringToFront();

  OnResize = [this] { FormResize(); };
  Image1->OnClick = [this] { Image1Click(); };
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
  CreateBoardCursor();
}
