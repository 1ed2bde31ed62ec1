#include "sound/clip_table.h"
#include "toolkit/sound.h"
#include "ui/form1.h"

// Placeholder: the cue player lands with the sound issue.
void TForm1::PlayCue(const char* name, unsigned mode) {
  Audio().Play(name, {}, mode | toolkit::SND_MEMORY);
}
void TForm1::PlayDiscCue(int side) {
  if (side == 0) PlayCue("Blackwave", toolkit::SND_ASYNC);
  if (side == 1) PlayCue("Whitewave", toolkit::SND_ASYNC);
}
