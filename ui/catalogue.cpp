// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogues through glibc's gettext. gettext takes the language of the texts from the
// LANGUAGE variable once the locale for messages is not plain "C"; the locale itself is left
// at C.UTF-8, which every glibc system has, so that the desktop's language needs no locale of
// its own generated and the rest of the program keeps the C locale's ways. Changing the
// language sets LANGUAGE again and bumps glibc's count of catalogue changes, as the gettext
// manual tells a program that switches languages to do.
#include "ui/catalogue.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <mutex>

extern "C" int _nl_msg_cat_cntr;

namespace {

constexpr const char* kDomain = "kandrix";
constexpr const char* kJapanese = "ja";

bool IsPlainC(std::string_view locale) {
  return locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

// The desktop's languages as gettext reads them: none under the C locale, LANGUAGE's list
// otherwise, or the locale for messages itself.
std::string DesktopLanguages() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(name);
    if (!locale || !*locale) continue;
    if (IsPlainC(locale)) return {};
    const char* languages = std::getenv("LANGUAGE");
    return languages && *languages ? languages : locale;
  }
  return {};
}

struct Catalogues {
  std::string desktop;  // LANGUAGE for English; empty: the texts as written
  std::string chosen;   // LANGUAGE as it is set now
};

std::mutex choosing;

// Opened once, before the first text. LANGUAGE is set here already, so that choosing a
// language later only replaces its value in the environment and never grows the environment
// under other threads.
Catalogues& Opened() {
  static Catalogues catalogues = [] {
    Catalogues opened{.desktop = DesktopLanguages(), .chosen = {}};
    opened.chosen = opened.desktop;
    std::setlocale(LC_MESSAGES, "C.UTF-8");
    bindtextdomain(kDomain, CatalogueFolder().c_str());
    bind_textdomain_codeset(kDomain, "UTF-8");
    setenv("LANGUAGE", opened.chosen.c_str(), 1);
    return opened;
  }();
  return catalogues;
}

// The LANGUAGE that language's texts are looked up with; empty for the texts as written.
const std::string& LanguagesOf(SpeechLanguage language) {
  static const std::string japanese = kJapanese;
  return language == SpeechLanguage::Japanese ? japanese : Opened().desktop;
}

// Makes languages the LANGUAGE gettext reads, under the lock.
void Choose(const std::string& languages) {
  Catalogues& catalogues = Opened();
  if (catalogues.chosen == languages) return;
  catalogues.chosen = languages;
  setenv("LANGUAGE", languages.c_str(), 1);
  ++_nl_msg_cat_cntr;
}

// key looked up in language's catalogue; nullptr where it has none.
const char* Lookup(SpeechLanguage language, const char* key) {
  const std::string& languages = LanguagesOf(language);
  const std::lock_guard lock(choosing);
  Choose(languages);
  if (languages.empty()) return nullptr;
  const char* found = dgettext(kDomain, key);
  return found == key ? nullptr : found;
}

}  // namespace

const char* Tr(SpeechLanguage language, const char* text) {
  const char* found = *text ? Lookup(language, text) : nullptr;
  return found ? found : text;
}

const char* TrIn(SpeechLanguage language, const char* context, const char* text) {
  const std::string key = std::string(context) + '\004' + text;
  const char* found = Lookup(language, key.c_str());
  return found ? found : text;
}

std::string Translated(SpeechLanguage language, const CatalogueMessage& message) {
  return Filled(Tr(language, message.text), message.values);
}

std::string CatalogueLanguageTag(SpeechLanguage language) {
  if (language == SpeechLanguage::Japanese) return kJapanese;
  // The catalogue's header, the translation of the empty text, names its language.
  const char* header = Lookup(language, "");
  constexpr std::string_view kField = "Language: ";
  const std::string_view fields = header ? header : "";
  const std::size_t at = fields.find(kField);
  if (at == std::string_view::npos) return "en";
  const std::string_view rest = fields.substr(at + kField.size());
  const std::string tag(rest.substr(0, rest.find('\n')));
  return tag.empty() ? "en" : tag;
}

std::filesystem::path CatalogueFolder() {
  std::error_code unknown;
  const std::filesystem::path program =
      std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path();
  for (const char* relative : {"locale", "../locale", "../share/locale"}) {
    const std::filesystem::path folder = (program / relative).lexically_normal();
    if (!program.empty() && std::filesystem::is_directory(folder, unknown)) return folder;
  }
  return KANDRIX_LOCALEDIR;
}

void OpenCatalogues() { Opened(); }

void ChooseCatalogue(SpeechLanguage language) {
  const std::lock_guard lock(choosing);
  Choose(LanguagesOf(language));
}
