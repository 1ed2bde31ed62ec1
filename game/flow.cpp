#include "ui/form1.h"

// Placeholder: the course of a game lands with the game core.
void TForm1::Action1Execute() {}
void TForm1::Image1MouseMove(int x, int y) {
  MouseX = x;
  MouseY = y;
}
void TForm1::Image1Click() {}
void TForm1::Action3Execute() {}
void TForm1::EndGame() {}
void TForm1::Button3Click() {}
void TForm1::Button5MouseDown() {}
void TForm1::Button5MouseUp() {}
void TForm1::Button6Click() {}
void TForm1::FlipFrom(int, int, int) {}
