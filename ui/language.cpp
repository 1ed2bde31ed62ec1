#include "ui/form1.h"

// Placeholder: the language switch lands with the game-over screen.
void TForm1::Button4Click() {}
