// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/sound.h"
#include "ui/form1.h"

// Switches the interface to Japanese, once: every caption, colour name and result word, then
// the button goes, then the choice of opponent. Rewriting the radio items keeps what is selected
// and raises no OnClick.
void TForm1::Button4Click() {
  PlayCue("m0wave", toolkit::SND_ASYNC);
  Button2->SetCaption("スタート");
  Button1->SetCaption("終わり");
  Button3->SetCaption("パス");
  Button5->SetCaption("ヒント");
  RadioGroup1->SetCaption("先攻");
  TextBlack = "黒(くろ)";
  TextWhite = "白(しろ)";
  RadioGroup1->Items[0] = TextBlack;
  RadioGroup1->Items[1] = TextWhite;
  RadioGroup2->SetCaption("ハンディをつける側");
  RadioGroup2->Items[0] = TextBlack;
  RadioGroup2->Items[1] = TextWhite;
  RadioGroup3->SetCaption("ハンディの数");
  TextVs = "対";
  TextVictory = "優勝";
  TextDraw = "引分";
  InterfaceLanguage = Language::Japanese;
  Button4->SetEnabled(false);
  Button4->Hide();
  Button6->SetCaption("取消");
  OpponentGroup->SetCaption("対戦相手");
  OpponentGroup->Items = {"人", "コンピュータ(白)", "コンピュータ(黒)"};
  LevelGroup->SetCaption("強さ");
}
