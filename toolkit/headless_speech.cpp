// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/headless_speech.h"

namespace toolkit {

void HeadlessSpeech::Say(std::string_view text, std::string_view language) {
  record_.Add({std::string(text), std::string(language), cancelled_});
  // The mark is spent on one utterance, however many Cancel calls came before it.
  cancelled_ = false;
}

}  // namespace toolkit
