// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "game/opponent.h"

// What the command line asks of the program: either a game, with the opponent to preselect on
// the settings panel and perhaps a record to take up, or a text to print and an exit status,
// before any window opens.
struct CommandLine {
  std::optional<OpponentChoice> play;  // set when the game is to start
  bool speech = false;                 // speak the game from the start
  bool highContrast = false;           // draw the board in its high-contrast look
  bool mute = false;                   // start with every sound cue off
  bool noPreferences = false;          // start with the defaults and keep no preferences
  bool opponentGiven = false;          // --opponent named the opponent
  bool levelGiven = false;             // --level named the level
  bool resume = false;                 // continue the last unfinished game
  std::optional<std::string> open;     // the record file to open
  int exitStatus = 0;                  // the status to exit with when no game starts
  std::string out;                     // for standard output
  std::string err;                     // for standard error
};

// The exit status for a command line the program does not understand.
inline constexpr int kUsageError = 2;

// Reads the arguments after the program name. Options are read in order, and the first one that
// asks for help or a version, or that is not understood, decides the outcome.
CommandLine ReadCommandLine(std::span<const char* const> args, std::string_view version);

// The text of --help.
std::string UsageText();
