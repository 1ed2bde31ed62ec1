// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/sound.h"
#include "ui/form1.h"

// Switches the interface to Japanese, once: every caption, colour name and result word, then
// the button goes, then the choice of opponent; the texts beyond the captions follow the
// interface's language from the Japanese catalogue. Rewriting the radio items keeps what is
// selected and raises no OnClick.
void TForm1::Button4Click() {
  PlayCue("m0wave", toolkit::SND_ASYNC);
  Button2->SetCaption("スタート");
  Button1->SetCaption("終わり");
  Button3->SetCaption("パス");
  Button5->SetCaption("ヒント");
  RadioGroup1->SetCaption("先攻");
  textBlack_ = "黒(くろ)";
  textWhite_ = "白(しろ)";
  RadioGroup1->Items[0] = textBlack_;
  RadioGroup1->Items[1] = textWhite_;
  RadioGroup2->SetCaption("ハンディをつける側");
  RadioGroup2->Items[0] = textBlack_;
  RadioGroup2->Items[1] = textWhite_;
  RadioGroup3->SetCaption("ハンディの数");
  textVs_ = "対";
  textVictory_ = "優勝";
  textDraw_ = "引分";
  interfaceLanguage_ = Language::Japanese;
  Button4->SetEnabled(false);
  Button4->Hide();
  Button6->SetCaption("取消");
  OpponentGroup->SetCaption("対戦相手");
  OpponentGroup->Items = {"人", "コンピュータ(白)", "コンピュータ(黒)"};
  LevelGroup->SetCaption("強さ");
  if (Store) Store->SpeakIn(SpokenLanguage());
}
