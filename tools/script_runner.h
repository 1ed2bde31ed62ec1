// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "toolkit/headless_backend.h"
#include "toolkit/pointer_driver.h"
#include "ui/form1.h"

namespace script {

// A script that cannot go on; the message says which line and why.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WorkArea {
  int width;
  int height;
};

// "WxH" with both sides in 1..MaxWorkAreaSide; nothing for anything else.
inline constexpr int MaxWorkAreaSide = 4096;
std::optional<WorkArea> ParseWorkArea(std::string_view text);
// A decimal seed for the random generator; nothing for anything else.
std::optional<std::uint64_t> ParseSeed(std::string_view text);

// The real window on the headless backend, driven by script lines as a user would drive it:
// through pointer events at the controls' places, so hidden and disabled controls stay inert.
// A line that hands the turn to the computer ends only when the computer has answered, so a
// script plays the same game at every run, and at once: the pause before the answer passes
// on the headless backend's clock, which jumps.
class ScriptRunner {
 public:
  explicit ScriptRunner(WorkArea area);

  // Runs every line of input; throws ScriptError at the first line that cannot be run.
  void Run(std::istream& input);
  // Runs one line; lineNumber is used in error messages.
  void RunLine(int lineNumber, std::string_view line);

  // Keeps every game in the games folder, as the game does.
  void KeepGames();
  // Continues the last unfinished game of the games folder, and keeps games there.
  void Resume();
  // Plays on from a record, as the game does with a file given on its command line.
  void Open(const GameRecord& record);

  TForm1& Form() { return *form_; }
  toolkit::HeadlessBackend& Backend() { return backend_; }
  const toolkit::HeadlessAudio& Audio() { return backend_.Audio(); }
  const toolkit::HeadlessSpeech& Speech() { return backend_.Speech(); }

 private:
  bool FinishComputerTurn();

  toolkit::HeadlessBackend backend_;
  std::unique_ptr<TForm1> form_;
  toolkit::PointerDriver user_;
};

// How many of the most recent cues a run keeps for "cues" in its state; "cueTotal" counts
// every cue of the run.
inline constexpr std::size_t KeptCues = 10000;

// The state of the window as JSON, one section per function so more can be added.
nlohmann::json StateJson(const TForm1& form, const toolkit::HeadlessAudio& audio);
// The same with what speech said so far ("spoken", the texts of the most recent KeptCues
// utterances, oldest first, and "spokenTotal"), whether speech is on, and the board's look.
nlohmann::json StateJson(const TForm1& form, const toolkit::HeadlessAudio& audio,
                         const toolkit::HeadlessSpeech& speech);
nlohmann::json SpokenJson(const toolkit::HeadlessSpeech& speech);
nlohmann::json LookJson(const TForm1& form);
nlohmann::json ControlsJson(const TForm1& form);
nlohmann::json VariablesJson(const TForm1& form);
// A map of the board's squares as eight columns of eight numbers.
template <class Cell>
nlohmann::json GridJson(const SquareMap<Cell>& grid) {
  nlohmann::json columns = nlohmann::json::array();
  for (int x = 1; x <= BoardSize; ++x) {
    nlohmann::json column = nlohmann::json::array();
    for (int y = 1; y <= BoardSize; ++y) column.push_back(int(grid(x, y)));
    columns.push_back(column);
  }
  return columns;
}
nlohmann::json CuesJson(const toolkit::HeadlessAudio& audio);
nlohmann::json OpponentJson(const TForm1& form);
// The move list of the game so far ("f5d6c3…", passes left out), or null before the first game.
nlohmann::json RecordJson(const TForm1& form);
// The text on the message line, or null while none is shown.
nlohmann::json MessageJson(const TForm1& form);
// The ply looked at (null while not reviewing) and each move with its analysis once found.
nlohmann::json ReviewJson(const TForm1& form);
nlohmann::json TeachingJson(const TForm1& form);
// The keyboard's square cursor as [x, y], null while it is not shown.
nlohmann::json CursorJson(const TForm1& form);
// The name of the control with the keyboard focus, or null.
nlohmann::json FocusJson(const TForm1& form);

}  // namespace script
