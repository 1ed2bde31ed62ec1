// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's accessibility switches read through GSettings, from schemas the test compiles
// itself: on where the schema says so, off where the schema or its key is missing. Each reading
// runs in a child process, since GIO reads the schema folders once per process.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "toolkit/gnome/accessibility_settings.h"

namespace {

namespace fs = std::filesystem;

// A folder of compiled schemas: the two accessibility schemas with the defaults given, or
// without the key when its default is empty.
class SchemaFolder {
 public:
  SchemaFolder(const std::string& screenReader, const std::string& highContrast) {
    std::string pattern = (fs::temp_directory_path() / "kandrix-schemas-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    std::ofstream(folder_ / "a11y.gschema.xml")
        << "<schemalist>\n"
        << Schema("org.gnome.desktop.a11y.applications", "screen-reader-enabled", screenReader)
        << Schema("org.gnome.desktop.a11y.interface", "high-contrast", highContrast)
        << "</schemalist>\n";
    const std::string compile = "glib-compile-schemas " + folder_.string();
    compiled_ = std::system(compile.c_str()) == 0;
  }
  ~SchemaFolder() { fs::remove_all(folder_); }
  const fs::path& Path() const { return folder_; }
  bool Compiled() const { return compiled_; }

 private:
  static std::string Schema(const std::string& id, const std::string& key,
                            const std::string& value) {
    std::string path = "/test/" + id + "/";
    std::replace(path.begin(), path.end(), '.', '/');
    std::string text = "<schema id=\"" + id + "\" path=\"" + path + "\">\n";
    if (!value.empty()) {
      text += "<key name=\"" + key + "\" type=\"b\"><default>" + value + "</default></key>\n";
    } else {
      text += "<key name=\"other\" type=\"b\"><default>true</default></key>\n";
    }
    return text + "</schema>\n";
  }
  fs::path folder_;
  bool compiled_ = false;
};

// The settings as a process reading only the given schema folder sees them, with the settings
// of the machine and the user left out.
toolkit::AccessibilitySettings ReadWithSchemas(const fs::path& schemas) {
  const pid_t child = fork();
  if (child == 0) {
    setenv("GSETTINGS_SCHEMA_DIR", schemas.c_str(), 1);
    setenv("XDG_DATA_DIRS", "/nonexistent", 1);
    setenv("GSETTINGS_BACKEND", "memory", 1);
    const toolkit::AccessibilitySettings read = toolkit::ReadAccessibilitySettings();
    _exit((read.screenReader ? 1 : 0) | (read.highContrast ? 2 : 0));
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status)) << "the reading ended the process";
  const int bits = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
  return {.screenReader = (bits & 1) != 0, .highContrast = (bits & 2) != 0};
}

TEST(AccessibilitySettings, ReadsEachSwitchAndTakesWhatIsMissingForOff) {
  struct Case {
    std::string screenReader, highContrast;  // the schemas' defaults; empty: no such key
    bool readerOn, contrastOn;
  };
  const Case cases[] = {
      {"true", "false", true, false},   {"false", "true", false, true},
      {"false", "false", false, false}, {"", "true", false, true},
      {"true", "", true, false},
  };
  for (const Case& c : cases) {
    const SchemaFolder folder(c.screenReader, c.highContrast);
    ASSERT_TRUE(folder.Compiled());
    const toolkit::AccessibilitySettings read = ReadWithSchemas(folder.Path());
    EXPECT_EQ(read.screenReader, c.readerOn) << c.screenReader << " " << c.highContrast;
    EXPECT_EQ(read.highContrast, c.contrastOn) << c.screenReader << " " << c.highContrast;
  }
}

// With no schema installed at all, both are off and nothing breaks.
TEST(AccessibilitySettings, WithoutTheSchemasBothAreOff) {
  const fs::path empty = fs::temp_directory_path() / "kandrix-no-schemas";
  fs::create_directories(empty);
  const toolkit::AccessibilitySettings read = ReadWithSchemas(empty);
  EXPECT_FALSE(read.screenReader);
  EXPECT_FALSE(read.highContrast);
  fs::remove_all(empty);
}

}  // namespace
