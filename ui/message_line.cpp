// SPDX-License-Identifier: GPL-3.0-or-later
// The message line: a band across the foot of the window with a short text, shown for a few
// seconds over whatever lies there. It is disabled, so the pointer passes through it to the
// controls beneath, and hidden the rest of the time, when the window looks as it always does.
#include <algorithm>
#include <chrono>

#include "toolkit/message_text.h"
#include "toolkit/text_renderer.h"
#include "ui/form1.h"
#include "view/palette.h"

namespace {

constexpr std::chrono::seconds kMessageTime{4};
constexpr int kLowestBand = 16;  // a line that still reads
constexpr toolkit::TColor kMessageColour = toolkit::clBlack;
constexpr toolkit::TColor kMessageTextColour = clWhiteDisc;

// The band's height, from the window's: a line of text that reads on a small window as well.
int BandHeight(int windowHeight) { return std::clamp(windowHeight / 20, 24, 64); }

// A smaller font where the text would run off a window of the given width, leaving a margin.
void FitAcross(toolkit::TFont& font, const std::string& text, int windowWidth) {
  const int width = toolkit::TextAdvance(font.Handle(), text);
  const int room = windowWidth - 2 * std::max(windowWidth / 100, 2);
  if (width > room) font.SetHeight(std::max(font.Height() * room / width, kLowestBand / 2));
}

}  // namespace

void TForm1::CreateMessageLine() {
  MessageLine = Add<toolkit::TPanel>("MessageLine");
  DescribeMessageLine();
}

void TForm1::DescribeMessageLine() {
  MessageLine->BevelOuter = toolkit::bvNone;
  MessageLine->SetColor(kMessageColour);
  MessageLine->Font = Font;
  MessageLine->Font.SetColor(kMessageTextColour);
  MessageLine->SetCaption("");
  MessageShown.reset();
  MessageLine->SetEnabled(false);
  MessageLine->SetPointerPassesThrough(true);
  MessageLine->Hide();
  MessageLine->SetBounds(0, 0, 0, 0);
}

// The band across the foot of the window, on top of everything, with the text; as high as a
// message's band, or lower where that keeps it off the board's last row of discs. Below the
// discs it is enabled, so its text is drawn in full white rather than greyed; the pointer
// passes through it either way.
void TForm1::ShowFootLine(const std::string& text, FootLine line) {
  MessageLine->SetEnabled(line == FootLine::BelowDiscs);
  int height = BandHeight(ClientHeight());
  if (line == FootLine::BelowDiscs) {
    const int discsEnd = Image1->Top() + BoardMargin + BoardSize * cellSize_ - cellSize_ / 10 + 1;
    height = std::clamp(ClientHeight() - discsEnd, kLowestBand, height);
  }
  MessageLine->SetBounds(0, ClientHeight() - height, ClientWidth(), height);
  MessageLine->Font.SetHeight(height * 2 / 3);
  const std::string shown = line == FootLine::Message ? toolkit::OneLineMessage(text) : text;
  if (line == FootLine::BelowDiscs) FitAcross(MessageLine->Font, shown, ClientWidth());
  MessageLine->SetCaption(shown);
  MessageLine->BringToFront();
  MessageLine->Show();
}

// The text, on one line and cut to the messages' limit, replaces any message on show, and goes
// after a few seconds unless a newer one has come meanwhile, giving the line back to review or the
// result where they had it; speech says it after what it is saying.
void TForm1::ShowMessage(const std::string& text) {
  ShowFootLine(text, FootLine::Message);
  MessageShown = toolkit::OneLineMessage(text);
  Say(*MessageShown, false);
  const unsigned shown = ++MessageCount;
  GetBackend().Post(
      [this, shown] {
        if (shown != MessageCount) return;
        HideMessage();
        FollowAnalysisLines();
      },
      toolkit::TaskClock::now() + kMessageTime);
}

void TForm1::ShowMessageSoon(const std::string& text) {
  GetBackend().Post([this, text] { ShowMessage(text); }, toolkit::TaskClock::now());
}

void TForm1::ShowMessageSoon(CatalogueMessage message) {
  GetBackend().Post(
      [this, message = std::move(message)] { ShowMessage(Translated(SpokenLanguage(), message)); },
      toolkit::TaskClock::now());
}

void TForm1::HideMessage() {
  MessageLine->Hide();
  MessageLine->SetCaption("");
  MessageShown.reset();
}

std::optional<std::string> TForm1::Message() const { return MessageShown; }
