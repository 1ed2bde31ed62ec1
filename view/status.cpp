#include "ui/form1.h"

// Placeholder: the status displays land with the window.
void TForm1::Action2Execute() {}
void TForm1::DrawSideIndicator() {}
