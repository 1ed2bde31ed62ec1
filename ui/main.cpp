// SPDX-License-Identifier: GPL-3.0-or-later
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "toolkit/application.h"
#include "toolkit/font_registry.h"
#include "toolkit/gnome/accessibility_settings.h"
#include "toolkit/guarded_main.h"
#include "toolkit/message_text.h"
#include "toolkit/sdl/sdl_audio.h"
#include "toolkit/sdl/sdl_backend.h"
#include "toolkit/speechd/speech_dispatcher.h"
#include "ui/catalogue.h"
#include "ui/command_line.h"
#include "ui/desktop_language.h"
#include "ui/form1.h"
#include "ui/game_store.h"
#include "ui/main_icon.h"
#include "ui/preferences.h"

namespace {

constexpr const char* kTitle = "Vel-Kandrix";
// The desktop entry's ID, which docks match the window by.
constexpr const char* kAppId = KANDRIX_APP_ID;

// A game asked for on the command line is taken up once the window is there: the record opened
// or the last unfinished game.
void TakeUpAtStart(TForm1& form, const CommandLine& command,
                   const std::optional<GameRecord>& opened) {
  if (command.resume) form.ResumeLastGame();
  if (opened) form.PlayOnFrom(*opened);
}

// What installs the speech service and a voice, which the package only suggests.
constexpr const char* kSpeechInstall =
    "sudo apt-get install speech-dispatcher speech-dispatcher-espeak-ng";

// The opponent and level the command line names, over those the preferences chose.
OpponentChoice OpponentToPreselect(const CommandLine& command, const Preferences& preferences) {
  OpponentChoice choice = *command.play;
  if (!command.opponentGiven) choice.opponent = OpponentKind(preferences.opponent);
  if (!command.levelGiven) choice.level = preferences.level;
  return choice;
}

// Speech through the desktop's speech service; without it, or while it is held up, the
// window's message line and one line on stderr say why, and without it how to install it.
std::unique_ptr<toolkit::SpeechOut> OpenDesktopSpeech(TForm1& form) {
  toolkit::SpeechDispatcherOptions options;
  options.clientName = "kandrix";
  options.reportOff = [&form](const std::string& why) {
    std::fprintf(stderr, "kandrix: speech is off: %s (speech needs speech-dispatcher: %s)\n",
                 why.c_str(), kSpeechInstall);
    form.ShowMessageSoon(
        {N_("Speech is off: {1}. It needs speech-dispatcher: {2}"), {why, kSpeechInstall}});
  };
  options.reportHeldUp = [&form](const std::string& why) {
    std::fprintf(stderr, "kandrix: speech is held up: %s\n", why.c_str());
    form.ShowMessageSoon({N_("Speech is held up: {1}"), {why}});
  };
  return toolkit::OpenSpeechDispatcher(std::move(options));
}

// The desktop's screen reader turns speech on, and its high-contrast setting the high-contrast
// look. Reading them takes some milliseconds, so it happens beside the window's start and
// reaches the window as a posted task.
std::thread FollowDesktopSettings(toolkit::Backend& backend, TForm1& form) {
  return std::thread([&backend, &form] {
    const toolkit::AccessibilitySettings settings = toolkit::ReadAccessibilitySettings();
    if (!settings.screenReader && !settings.highContrast) return;
    backend.Post(
        [&form, settings] {
          if (settings.screenReader) form.SwitchSpeech(true);
          if (settings.highContrast) form.SwitchHighContrast(true);
        },
        toolkit::TaskClock::now());
  });
}

// Blocks of 256 KiB and more (search tables, pictures) are mapped each on their own and go back
// to the system when freed. Left to itself the allocator raises that bound to the largest block
// freed so far, and then keeps the next tables of that size in the threads' arenas for good.
void KeepLargeBlocksApart() {
#ifdef __GLIBC__
  constexpr int kLargeBlockBytes = 256 << 10;
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

}  // namespace

int main(int argc, char* argv[]) {
  KeepLargeBlocksApart();
  const int status = toolkit::RunGuarded("kandrix", [argc, argv] {
    // The catalogues first, before any other thread; the command line is answered in the
    // desktop's language before any window opens.
    OpenCatalogues();
    const std::vector<const char*> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const CommandLine command = ReadCommandLine(args, KANDRIX_VERSION);
    if (!command.play) {
      std::fputs(command.out.c_str(), stdout);
      std::fputs(command.err.c_str(), stderr);
      return command.exitStatus;
    }

    // A record to open is read before any window opens, so that a bad one ends the run at once.
    std::optional<GameRecord> opened;
    if (command.open) {
      Result<GameRecord> record = ReadRecordFile(*command.open);
      if (!record) {
        std::fprintf(stderr, "kandrix: %s\n", toolkit::OneLineMessage(record.Error()).c_str());
        return 1;
      }
      opened = std::move(*record);
    }

    toolkit::NameSdlProgram(kAppId, kTitle);
    toolkit::StartReadingFonts();  // beside the desktop's start
    std::string error;
    const auto backend = toolkit::OpenSdlBackend(MainIconLarge(), error);
    if (!backend) {
      std::fprintf(stderr, "kandrix: %s\n", error.c_str());
      return 1;
    }
    toolkit::TApplication Application(*backend);
    Application.Initialize();
    Application.SetTitle(kTitle);
    TForm1& form = Application.CreateForm<TForm1>();
    form.OpenSpeechWith([&form] { return OpenDesktopSpeech(form); });
    if (!command.noPreferences)
      form.UsePreferences(std::make_unique<PreferencesStore>(PreferencesFile()));
    if (DesktopSpeaksJapanese()) form.StartInJapanese();
    form.PreselectOpponent(OpponentToPreselect(command, form.ChosenPreferences()));
    form.KeepGamesIn(GamesFolder());
    // Once the window is on show and covers the work area.
    backend->Post([&] { TakeUpAtStart(form, command, opened); }, toolkit::TaskClock::now());
    if (command.speech) form.SwitchSpeech(true);
    if (command.highContrast) form.SwitchHighContrast(true);
    if (command.mute) form.SwitchSound(false);
    // What the command line switched on is for this run; what the player changes from here on
    // is kept.
    form.KeepPreferencesFromNow();
    std::thread desktop = FollowDesktopSettings(*backend, form);
    Application.Run();
    desktop.join();
    return 0;
  });
  if (toolkit::SoundDeviceLeftStalled()) {
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
  }
  return status;
}
