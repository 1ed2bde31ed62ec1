// SPDX-License-Identifier: GPL-3.0-or-later
// Speech through a real speech-dispatcher daemon that each test starts for itself, speaking to
// nowhere, and without one: a missing service, one that never answers, one that goes away.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <ranges>
#include <string>
#include <thread>
#include <vector>

#include "toolkit/speechd/speech_dispatcher.h"

// speech-dispatcher's client library keeps one small copy per connection that it never frees:
// not ours, so LeakSanitizer is told to let it be. It is found by the library's frame, which
// only the slow unwinder sees past GLib's allocator: affordable in a program this small.
extern "C" const char* __lsan_default_suppressions() { return "leak:libspeechd.so\n"; }
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string kServiceScript = KANDRIX_SOURCE_DIR "/tests/speech/private_speechd.sh";

fs::path MakeTempFolder() {
  std::string pattern = (fs::temp_directory_path() / "kandrix-speech-XXXXXX").string();
  return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

// The reasons speech gave for falling silent, and for being held up, told from its threads.
class OffReports {
 public:
  toolkit::SpeechDispatcherOptions Options() {
    toolkit::SpeechDispatcherOptions options;
    options.clientName = "kandrix-test";
    options.closeLimit = 10s;
    options.reportOff = [this](const std::string& why) { Add(reports_, why); };
    options.reportHeldUp = [this](const std::string& why) { Add(heldUp_, why); };
    return options;
  }
  std::vector<std::string> Reports() { return Copy(reports_); }
  std::vector<std::string> HeldUp() { return Copy(heldUp_); }
  // Waits up to ten seconds for the first report.
  std::vector<std::string> Await() {
    for (int i = 0; i < 1000 && Reports().empty(); ++i) std::this_thread::sleep_for(10ms);
    return Reports();
  }
  std::vector<std::string> AwaitHeldUp() {
    for (int i = 0; i < 1000 && HeldUp().empty(); ++i) std::this_thread::sleep_for(10ms);
    return HeldUp();
  }

 private:
  void Add(std::vector<std::string>& to, const std::string& why) {
    std::lock_guard lock(mutex_);
    to.push_back(why);
  }
  std::vector<std::string> Copy(const std::vector<std::string>& from) {
    std::lock_guard lock(mutex_);
    return from;
  }

  std::mutex mutex_;
  std::vector<std::string> reports_;
  std::vector<std::string> heldUp_;
};

// Points speech-dispatcher's clients at an address for the length of a test.
class ServiceAddress {
 public:
  explicit ServiceAddress(const std::string& address) {
    setenv("SPEECHD_ADDRESS", address.c_str(), 1);
  }
  ~ServiceAddress() { unsetenv("SPEECHD_ADDRESS"); }
};

bool Received(const std::vector<std::string>& data, const std::string& text) {
  return std::find(data.begin(), data.end(), text) != data.end();
}

// A daemon of the test's own in a temporary folder, through tests/speech/private_speechd.sh.
class PrivateService {
 public:
  PrivateService() : folder_(MakeTempFolder()) {
    const std::string command = kServiceScript + " start " + folder_.string();
    FILE* out = popen(command.c_str(), "r");
    char line[512] = {};
    if (out && std::fgets(line, sizeof line, out)) address_ = line;
    if (out) pclose(out);
    if (!address_.empty() && address_.back() == '\n') address_.pop_back();
  }
  ~PrivateService() {
    Stop();
    fs::remove_all(folder_);
  }
  void Stop() {
    const int status = std::system((kServiceScript + " stop " + folder_.string()).c_str());
    EXPECT_EQ(status, 0) << "the daemon did not stop";
  }
  const std::string& Address() const { return address_; }
  // Stops the daemon where it is, as SIGSTOP does, or lets it go on.
  void Pause() const { Signal(SIGSTOP); }
  void Resume() const { Signal(SIGCONT); }
  // The texts the daemon received, one a line as its protocol log holds them.
  std::vector<std::string> ReceivedData() const {
    std::ifstream log(folder_ / "logs" / "protocol.log");
    std::vector<std::string> data;
    for (std::string line; std::getline(log, line);) {
      const auto at = line.find(":DATA:|");
      if (at == std::string::npos) continue;
      std::string text = line.substr(at + 7);
      if (!text.empty() && text.back() == '\r') text.pop_back();
      data.push_back(text);
    }
    return data;
  }
  // Waits up to ten seconds for the daemon to receive text.
  void AwaitData(const std::string& text) const {
    for (int i = 0; i < 1000 && !Received(ReceivedData(), text); ++i) {
      std::this_thread::sleep_for(10ms);
    }
  }

 private:
  void Signal(int signal) const {
    std::ifstream pidFile(folder_ / "run" / "daemon.pid");
    pid_t pid = 0;
    ASSERT_TRUE(pidFile >> pid) << "no daemon to signal";
    ASSERT_EQ(kill(pid, signal), 0);
  }

  fs::path folder_;
  std::string address_;
};

// Everything said reaches the daemon exactly, in its language, and a cancel is passed on.
TEST(SpeechDispatcher, TheServiceReceivesEachTextInItsLanguage) {
  PrivateService service;
  ASSERT_FALSE(service.Address().empty());
  ServiceAddress address(service.Address());
  OffReports reports;
  {
    const auto speech = toolkit::OpenSpeechDispatcher(reports.Options());
    speech->Say("Black d3, turns 2", "en");
    service.AwaitData("Black d3, turns 2");
    speech->Cancel();
    speech->Say("くろ d3、2まい かえし", "ja");
    speech->Say("White to move", "en");
  }  // closing hands over what waits
  const std::vector<std::string> data = service.ReceivedData();
  EXPECT_TRUE(Received(data, "Black d3, turns 2"));
  EXPECT_TRUE(Received(data, "くろ d3、2まい かえし"));
  EXPECT_TRUE(Received(data, "White to move"));
  EXPECT_TRUE(Received(data, "SET SELF LANGUAGE ja"));
  EXPECT_TRUE(Received(data, "CANCEL SELF"));
  EXPECT_TRUE(reports.Reports().empty());
}

// Without a service speech falls silent at once and says why, once, however much is said.
TEST(SpeechDispatcher, WithoutTheServiceItSaysOnceWhySpeechIsOff) {
  const fs::path folder = MakeTempFolder();
  ServiceAddress address("unix_socket:" + (folder / "no-such.sock").string());
  OffReports reports;
  {
    const auto speech = toolkit::OpenSpeechDispatcher(reports.Options());
    speech->Say("Black to move", "en");
    ASSERT_EQ(reports.Await().size(), 1u);
    for (int i = 0; i < 100; ++i) speech->Say("e4, white", "en");
  }
  EXPECT_EQ(reports.Reports().size(), 1u);
  const std::string why = reports.Reports()[0];
  EXPECT_FALSE(why.empty());
  EXPECT_EQ(why.find('\n'), std::string::npos) << "the reason is one line: " << why;
  fs::remove_all(folder);
}

// A service that takes the connection and never answers gets the connect limit, then speech
// is off; nothing the window does waits on it, closing included.
TEST(SpeechDispatcher, AServiceThatNeverAnswersIsGivenUpAfterTheLimit) {
  const fs::path folder = MakeTempFolder();
  const fs::path socketPath = folder / "silent.sock";
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un where{};
  where.sun_family = AF_UNIX;
  std::snprintf(where.sun_path, sizeof where.sun_path, "%s", socketPath.c_str());
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&where), sizeof where), 0);
  ASSERT_EQ(listen(listener, 4), 0);  // connections wait in the backlog, never answered
  ServiceAddress address("unix_socket:" + socketPath.string());
  OffReports reports;
  toolkit::SpeechDispatcherOptions options = reports.Options();
  options.connectLimit = 200ms;
  options.closeLimit = 100ms;
  {
    const auto speech = toolkit::OpenSpeechDispatcher(options);
    speech->Say("Black to move", "en");
    const std::vector<std::string> said = reports.Await();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("did not answer within 200 ms"), std::string::npos) << said[0];
    speech->Say("e4, white", "en");
  }
  close(listener);
  fs::remove_all(folder);
}

// A service that goes away in the middle of a run silences speech, once, and the program lives
// on: writing to its closed socket must not end it.
TEST(SpeechDispatcher, AServiceThatGoesAwayLeavesTheProgramRunningSilently) {
  PrivateService service;
  ASSERT_FALSE(service.Address().empty());
  ServiceAddress address(service.Address());
  OffReports reports;
  const auto speech = toolkit::OpenSpeechDispatcher(reports.Options());
  speech->Say("Black to move", "en");
  service.AwaitData("Black to move");
  service.Stop();
  for (int i = 0; i < 1000 && reports.Reports().empty(); ++i) {
    speech->Say("e4, white", "en");
    std::this_thread::sleep_for(10ms);
  }
  const std::vector<std::string> said = reports.Reports();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find("stopped"), std::string::npos) << said[0];
}

}  // namespace

namespace {

// A service stopped in the middle of a run is named once; what waited meanwhile, and what was
// said while it stood, is never said late: once it goes on, what it was handed is cancelled, and
// speech goes on.
TEST(SpeechDispatcher, AServiceHeldUpIsToldOnceAndNothingIsSpokenLate) {
  PrivateService service;
  ASSERT_FALSE(service.Address().empty());
  ServiceAddress address(service.Address());
  OffReports reports;
  toolkit::SpeechDispatcherOptions options = reports.Options();
  options.answerLimit = 300ms;
  const auto speech = toolkit::OpenSpeechDispatcher(options);
  speech->Say("Black to move", "en");
  service.AwaitData("Black to move");
  service.Pause();
  const std::vector<std::string> backlog{"d3, turns 1", "White to move", "c5, turns 1",
                                         "Black to move again"};
  for (const std::string& text : backlog) speech->Say(text, "en");
  const std::vector<std::string> heldUp = reports.AwaitHeldUp();
  speech->Say("said while it stood", "en");
  service.Resume();
  for (int i = 0; i < 1000 && !Received(service.ReceivedData(), "said once it went on"); ++i) {
    speech->Say("said once it went on", "en");
    std::this_thread::sleep_for(10ms);
  }

  ASSERT_EQ(heldUp.size(), 1u);
  EXPECT_NE(heldUp[0].find("has not answered for 300 ms"), std::string::npos) << heldUp[0];
  EXPECT_EQ(reports.HeldUp().size(), 1u);
  EXPECT_TRUE(reports.Reports().empty());
  const std::vector<std::string> data = service.ReceivedData();
  for (const std::string& text : backlog | std::views::drop(1))
    EXPECT_FALSE(Received(data, text)) << text << " was said late";
  EXPECT_FALSE(Received(data, "said while it stood"));
  EXPECT_TRUE(Received(data, "said once it went on"));
  // The one handed over as the service stopped is cancelled as soon as it goes on: its end
  // ("."), then the cancel.
  const auto handed = std::find(data.begin(), data.end(), backlog[0]) - data.begin();
  ASSERT_LT(handed + 2, std::ptrdiff_t(data.size()));
  EXPECT_EQ(data[std::size_t(handed) + 2], "CANCEL SELF");
}

}  // namespace
