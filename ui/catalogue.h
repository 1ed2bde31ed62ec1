// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/text.h"

// The texts beyond the window's captions (messages, the review and result lines, speech, the
// keys' words, --help) come from the message catalogue "kandrix": po/LANG.po, compiled into
// LANG/LC_MESSAGES/kandrix.mo. The sources write them in English.
//
// The languages the texts are in: English is the desktop's own language, so the texts as the
// sources write them, or their translation where the desktop speaks a language with a
// catalogue; Japanese is the Japanese catalogue, whatever the desktop speaks.
enum class SpeechLanguage { English, Japanese };

// Marks a text kept in a table for the catalogue; it is translated where it is shown.
#define N_(text) text
// The same, for a text read in a context of its own (see TrIn).
#define NC_(context, text) text

// text in language's catalogue, or text itself where the catalogue has none.
const char* Tr(SpeechLanguage language, const char* text);
// The same for a text that reads differently in context: the words said, "spoken", where the
// window writes other words for the same English (kana for kanji in Japanese).
const char* TrIn(SpeechLanguage language, const char* context, const char* text);

// A text of the catalogue with its values, made where the language is not known (another
// thread) and translated where it is shown.
struct CatalogueMessage {
  const char* text;
  std::vector<std::string> values = {};
};
std::string Translated(SpeechLanguage language, const CatalogueMessage& message);

// The language tag of language's catalogue: "ja", the desktop's language where it has one,
// "en" otherwise.
std::string CatalogueLanguageTag(SpeechLanguage language);

// Where the catalogues are: beside the program in the build tree, or share/locale of the
// prefix it is installed in.
std::filesystem::path CatalogueFolder();

// Finds the catalogues and reads the desktop's language; any text asked for does it too, but
// the program does it first, before other threads start.
void OpenCatalogues();

// Makes language's catalogue the one the texts of game/ are read from (game/text.h), as it is
// after any text of language's looked up.
void ChooseCatalogue(SpeechLanguage language);
