#include "ui/form1.h"

// Placeholder: the play-time layout lands with the window.
void TForm1::Action5Execute() {}
