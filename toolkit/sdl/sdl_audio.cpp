// Placeholder until the SDL player lands: every cue is silent.
#include "toolkit/sdl/sdl_audio.h"

namespace toolkit {

namespace {
class SilentAudio : public AudioOut {
 public:
  void Play(std::string_view, std::span<const std::uint8_t>, unsigned) override {}
};
}  // namespace

std::unique_ptr<AudioOut> OpenSdlAudio() { return std::make_unique<SilentAudio>(); }

}  // namespace toolkit
