// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/font_registry.h"

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <future>
#include <map>
#include <memory>
#include <unordered_map>

namespace toolkit {

namespace {

constexpr const char* kWindowFaceNames[] = {"ＭＳ Ｐゴシック", "MS PGothic"};
constexpr const char* kJapaneseGothicPattern = "IPAPGothic,VL PGothic,Noto Sans CJK JP:lang=ja";
constexpr const char* kAnyJapanesePattern = ":lang=ja";
constexpr const char* kAnyPattern = "";
// One hiragana letter stands for the whole script: a face whose character set has it counts as
// covering Japanese.
constexpr char32_t kJapaneseProbe = U'あ';

// One step of the search: a fontconfig pattern and whether the face must cover Japanese.
struct FaceQuery {
  std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern;
  bool needsJapanese;
};

FaceQuery ParsedQuery(const char* pattern, bool needsJapanese) {
  return {{FcNameParse(reinterpret_cast<const FcChar8*>(pattern)), &FcPatternDestroy},
          needsJapanese};
}

// A family name is added as it stands rather than parsed, so ':' or '-' in it mean nothing.
FaceQuery FamilyQuery(const std::string& family) {
  FaceQuery query{{FcPatternCreate(), &FcPatternDestroy}, false};
  FcPatternAddString(query.pattern.get(), FC_FAMILY,
                     reinterpret_cast<const FcChar8*>(family.c_str()));
  return query;
}

bool IsWindowFace(const std::string& name) {
  for (const char* alias : kWindowFaceNames) {
    if (name == alias) return true;
  }
  return false;
}

// The font configuration as read on a thread of its own, from StartReadingFonts until the first
// face is looked for; one that nobody took is let go at exit.
class PendingConfig {
 public:
  ~PendingConfig() {
    if (FcConfig* config = Take()) FcConfigDestroy(config);
  }
  void Start() {
    if (!reading_.valid()) reading_ = std::async(std::launch::async, &FcInitLoadConfigAndFonts);
  }
  // get() waits for the thread to finish and empties the future, so the configuration is handed
  // over once and the taker must destroy it; further calls give null until another Start.
  FcConfig* Take() { return reading_.valid() ? reading_.get() : nullptr; }

 private:
  std::future<FcConfig*> reading_;
};

PendingConfig& Pending() {
  static PendingConfig pending;
  return pending;
}

class FaceRegistry {
 public:
  FaceRegistry() {
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
  }
  ~FaceRegistry() {
    // The faces must go before the library: FT_Done_FreeType frees the faces still open, and
    // ~FontFace would then call FT_Done_Face on freed memory.
    byFile_.clear();
    if (library_) FT_Done_FreeType(library_);
    if (config_) FcConfigDestroy(config_);
  }
  FaceRegistry(const FaceRegistry&) = delete;
  FaceRegistry& operator=(const FaceRegistry&) = delete;

  FontFace* Find(const std::string& name) {
    if (const auto found = byName_.find(name); found != byName_.end()) return found->second;
    FontFace* face = Search(name);
    if (!face && !warned_) {
      std::fprintf(stderr, "kandrix: no usable scalable font found; text will not be drawn\n");
      warned_ = true;
    }
    // A null is remembered as well, so a name that found nothing is not searched for again.
    byName_.emplace(name, face);
    return face;
  }

 private:
  FontFace* Search(const std::string& name) {
    if (!library_ || !Config()) return nullptr;
    FaceQuery queries[] = {
        IsWindowFace(name) ? ParsedQuery(kJapaneseGothicPattern, true) : FamilyQuery(name),
        ParsedQuery(kAnyJapanesePattern, true), ParsedQuery(kAnyPattern, false)};
    // FcNameParse can return null, and such a query is skipped; the first face that opens ends the
    // search.
    for (FaceQuery& query : queries) {
      if (FontFace* face = query.pattern ? BestMatch(query) : nullptr) return face;
    }
    return nullptr;
  }

  FcConfig* Config() {
    if (!config_) config_ = Pending().Take();
    // Reached when no read was started, or when the one started gave null; the configuration is
    // then read here, on the calling thread.
    if (!config_) config_ = FcInitLoadConfigAndFonts();
    return config_;
  }

  // The first font in fontconfig's order of preference that is scalable, covers what the
  // query needs and opens.
  FontFace* BestMatch(FaceQuery& query) {
    FcPattern* pattern = query.pattern.get();
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Both substitutions have to come before FcFontSort, which expects a pattern with the
    // configuration's rules and the defaults filled in.
    FcConfigSubstitute(config_, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // FcFontSort ranks fonts by closeness, not only those of the wanted family, and FcFalse keeps
    // the ones that add no new characters, so the loop can move on when a font is unsuitable or
    // fails to open.
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
        FcFontSort(config_, pattern, FcFalse, nullptr, &result), &FcFontSetDestroy);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
      if (!Suits(fonts->fonts[i], query.needsJapanese)) continue;
      if (FontFace* face = Open(fonts->fonts[i])) return face;
    }
    return nullptr;
  }

  static bool Suits(FcPattern* font, bool needsJapanese) {
    FcBool scalable = FcFalse;
    if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) != FcResultMatch || !scalable) {
      return false;
    }
    FcCharSet* characters = nullptr;
    return !needsJapanese ||
           (FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
            FcCharSetHasChar(characters, kJapaneseProbe));
  }

  FontFace* Open(FcPattern* font) {
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return nullptr;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    // A collection file holds several faces, so the index is part of the key: indexes 0 and 1 of
    // one file are two entries. Names that lead to the same pair share one FontFace and its
    // rendered glyphs. The path is copied because the string belongs to the pattern.
    const auto key = std::make_pair(std::string(reinterpret_cast<const char*>(file)), index);
    if (const auto found = byFile_.find(key); found != byFile_.end()) return found->second.get();
    FT_Face face = nullptr;
    if (FT_New_Face(library_, key.first.c_str(), index, &face) != 0) return nullptr;
    // Until a FontFace owns it, the FT_Face has to be closed by hand on refusal.
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
      FT_Done_Face(face);
      return nullptr;
    }
    return byFile_.emplace(key, std::make_unique<FontFace>(face)).first->second.get();
  }

  FT_Library library_ = nullptr;
  FcConfig* config_ = nullptr;
  std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> byFile_;
  // Borrowed from byFile_, which drops nothing before the destructor, so these pointers last as
  // long as the registry; null marks a name without a face.
  std::unordered_map<std::string, FontFace*> byName_;
  bool warned_ = false;
};

}  // namespace

void StartReadingFonts() { Pending().Start(); }

FontFace* FaceForName(const std::string& name) {
  static FaceRegistry registry;
  return registry.Find(name);
}

}  // namespace toolkit
