// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/script_runner.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <istream>
#include <vector>

#include "game/replay.h"
#include "game/review_facts.h"
#include "toolkit/sound.h"
#include "toolkit/whole_file.h"
#include "view/palette.h"

namespace script {

namespace {

using toolkit::TControl;

// What a line's event may act on.
struct Session {
  // A Session holds only references into the ScriptRunner that builds it in RunLine for one event,
  // so nothing may keep it after that event returns.
  TForm1& form;
  toolkit::PointerDriver& user;
  const toolkit::HeadlessAudio& audio;
  const toolkit::HeadlessSpeech& speech;
  // RunLine takes audio and speech from this same backend, so the three members show one set of
  // recordings; StateEvent also reaches the clipboard through it.
  toolkit::HeadlessBackend& backend;
};

// One script line split for its event. The text and the words are views into the caller's string,
// which Run overwrites with the next line, so a Line must not be kept beyond its own RunLine call.
struct Line {
  int number;
  std::string_view text;
  std::vector<std::string_view> words;
};

// How much of a line, and of one of its words, an error message shows.
constexpr std::size_t kShownLine = 80;
// Whole lines and file paths pass kShownLine instead, since they need more room than a single word
// to be recognised.
constexpr std::size_t kShownWord = 32;

// Text in double quotes as any terminal shows it: printable ASCII as it is, the quote and the
// backslash escaped, every other byte as \xNN; cut after limit bytes, which "..." then says.
std::string Quoted(std::string_view text, std::size_t limit = kShownWord) {
  std::string quoted = "\"";
  for (const char c : text.substr(0, limit)) {
    // Where char is signed, a byte such as 0xE9 would widen to a negative number and print as
    // ffffffe9; going through unsigned char keeps it to two hex digits.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte >= 0x20 && byte < 0x7f) {
      quoted += c;
    } else {
      // Room for the backslash, the x, two hex digits and the terminating null.
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02x", unsigned(byte));
      quoted += escape;
    }
  }
  quoted += '"';
  // The limit counts bytes of the input, not of the escaped result, so a text of exactly 32 bytes
  // is shown whole and one of 33 gets the dots.
  if (text.size() > limit) quoted += "...";
  return quoted;
}

[[noreturn]] void Fail(const Line& line, const std::string& why) {
  throw ScriptError("line " + std::to_string(line.number) + ": " + why + ": " +
                    Quoted(line.text, kShownLine));
}

// The words of a line, without its comment.
std::vector<std::string_view> Words(std::string_view line) {
  // Without a '#' the search gives npos and the whole line stays. The cut is made before any
  // splitting, so a '#' inside a file name or a pasted text starts a comment too.
  line = line.substr(0, line.find('#'));
  std::vector<std::string_view> words;
  // The carriage return counts as a blank, so scripts with CRLF line ends give the same words as
  // those with LF.
  constexpr std::string_view blanks = " \t\r\v\f";
  for (std::size_t start = line.find_first_not_of(blanks); start != std::string_view::npos;) {
    const std::size_t end = line.find_first_of(blanks, start);
    // For the last word of a line without trailing blanks, end is npos; substr cuts the oversized
    // count to the text's end, and the next search from npos finds nothing, which ends the loop.
    words.push_back(line.substr(start, end - start));
    start = line.find_first_not_of(blanks, end);
  }
  return words;
}

// Takes a number only if it fills the whole text: "12" parses, while "12a", an empty text, a
// leading plus or blank, and a value too large for Number all give nullopt. An unsigned Number
// refuses a minus sign as well.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Reads one argument as an int from low to high, both included. The word must exist, which EventOf
// has checked by the argument count before an event runs. A number too big for int is reported as
// not whole rather than as out of range.
int NumberIn(const Line& line, std::size_t word, int low, int high) {
  const std::optional<int> value = ParseNumber<int>(line.words[word]);
  if (!value) Fail(line, Quoted(line.words[word]) + " is not a whole number");
  if (*value < low || *value > high) {
    Fail(line, Quoted(line.words[word]) + " lies outside " + std::to_string(low) + ".." +
                   std::to_string(high));
  }
  return *value;
}

TControl& ControlNamed(const Line& line, Session& session, std::size_t word) {
  TControl* control = session.form.FindControl(line.words[word]);
  // The form itself is refused even when the lookup finds it, so events that name a control act on
  // something inside the window.
  if (!control || control == &session.form) {
    Fail(line, "no control is named " + Quoted(line.words[word]));
  }
  return *control;
}

// A wrong name is an error in the script, but a control that takes no input at the moment is
// passed over silently, as a real click on it would have no effect. SelectEvent, PressEvent,
// HoverEvent and SquareEvent keep the same distinction.
void ClickEvent(const Line& line, Session& session) {
  TControl& control = ControlNamed(line, session, 1);
  if (control.TakesInput()) session.user.Click(control);
}

void SelectEvent(const Line& line, Session& session) {
  auto* group = dynamic_cast<toolkit::TRadioGroup*>(&ControlNamed(line, session, 1));
  if (!group) Fail(line, Quoted(line.words[1]) + " is not a radio group");
  // The index counts from 0 and is checked before TakesInput, so a bad index stops the script even
  // while the group is disabled. With three items the range is 0..2; a group without items has the
  // range 0..-1 and refuses every index.
  const int item = NumberIn(line, 2, 0, int(group->Items.size()) - 1);
  if (group->TakesInput()) session.user.SelectItem(*group, item);
}

void PressEvent(const Line& line, Session& session) {
  TControl& control = ControlNamed(line, session, 1);
  if (control.TakesInput()) session.user.Press(control);
}

// A mouse button can always be let go, whatever lies under the pointer.
void ReleaseEvent(const Line& line, Session& session) {
  session.user.Release(ControlNamed(line, session, 1));
}

// X and Y are pixels within the board image, counted from 0 at its top left corner. The upper
// bounds follow the image's current size, so a position valid in a large window may be refused in
// a smaller one.
void HoverEvent(const Line& line, Session& session) {
  const toolkit::TImage& board = *session.form.Image1;
  const int x = NumberIn(line, 1, 0, board.Width() - 1);
  const int y = NumberIn(line, 2, 0, board.Height() - 1);
  if (board.TakesInput()) session.user.MoveTo(board, x, y);
}

// The pointer goes to the centre of the square and is clicked there.
void SquareEvent(const Line& line, Session& session) {
  // Squares are numbered from 1 in both directions, unlike the pixels that hover takes.
  const int x = NumberIn(line, 1, 1, BoardSize);
  const int y = NumberIn(line, 2, 1, BoardSize);
  const toolkit::TImage& board = *session.form.Image1;
  if (!board.TakesInput()) return;
  const toolkit::TRect place = board.WindowRect();
  const toolkit::TPoint centre = session.form.CellCentre(x, y);
  // CellCentre counts from the board's corner while the mouse calls take window positions, so the
  // board's own place is added: a board at 10 with a centre at 25 gives 35.
  const int px = place.Left + centre.X, py = place.Top + centre.Y;
  // The move comes before the button so that the form already has the pointer on this square when
  // the press arrives.
  session.form.MouseMove(px, py);
  session.form.MouseDown(toolkit::mbLeft, px, py);
  session.form.MouseUp(toolkit::mbLeft, px, py);
}

// The key's name is the rest of the line, since some of SDL's names have a space in them.
toolkit::TKey KeyNamed(const Line& line) {
  std::string name(line.words[1]);
  // The words are joined again with single spaces, so several blanks inside a key's name count as
  // one.
  for (std::size_t i = 2; i < line.words.size(); ++i) name += " " + std::string(line.words[i]);
  const std::optional<toolkit::TKey> key = toolkit::ParseKey(name);
  if (!key) Fail(line, Quoted(name) + " is not a key, expected e.g. Return, F2 or Ctrl+Z");
  return *key;
}

void KeyEvent(const Line& line, Session& session) {
  const toolkit::TKey key = KeyNamed(line);
  session.form.KeyDown(key);
  // The key press itself may close the window, and a closed form is sent no release.
  if (!session.form.Closed()) session.form.KeyUp(key);
}

// Presses without releasing, so that later lines can act while the key is down; a keyup line ends
// it.
void KeyDownEvent(const Line& line, Session& session) { session.form.KeyDown(KeyNamed(line)); }

void KeyUpEvent(const Line& line, Session& session) { session.form.KeyUp(KeyNamed(line)); }

void FocusLostEvent(const Line&, Session& session) { session.form.FocusLost(); }

void CloseEvent(const Line&, Session& session) { session.form.CloseRequest(); }

void CopyEvent(const Line&, Session& session) { session.form.CopyGame(); }

// The text is the rest of the line, as written between its first and last word.
void PasteEvent(const Line& line, Session& session) {
  const std::string_view first = line.words[1], last = line.words.back();
  // Both words are views into the same line, so the distance between their pointers is the length
  // of the text, with its inner blanks untouched: two spaces between two moves stay two. With a
  // single word, first and last are the same view.
  session.backend.SetClipboardText(
      std::string(first.data(), std::size_t(last.data() + last.size() - first.data())));
  session.form.PasteGame();
}

void OpenEvent(const Line& line, Session& session) {
  session.form.OpenGame(std::string(line.words[1]));
}

void SpeechEvent(const Line& line, Session& session) {
  const std::string_view setting = line.words[1];
  if (setting != "on" && setting != "off") Fail(line, "expected speech on or speech off");
  session.form.SwitchSpeech(setting == "on");
}

void PngEvent(const Line& line, Session& session) {
  // Brings the framebuffer up to date with what earlier lines changed before it is written as a
  // picture.
  session.form.Present();
  const std::string path(line.words[1]);
  std::string reason;
  if (!session.form.Framebuffer().WritePng(path, &reason)) {
    Fail(line, "cannot write " + Quoted(path, kShownLine) + ": " + reason);
  }
}

void StateEvent(const Line& line, Session& session) {
  const std::string path(line.words[1]);
  nlohmann::json state = StateJson(session.form, session.audio, session.speech);
  const std::string clipboard = session.backend.ClipboardText();
  // An empty clipboard is written as null, not as an empty string.
  state["clipboard"] = clipboard.empty() ? nlohmann::json() : nlohmann::json(clipboard);
  // Indents by two and leaves UTF-8 unescaped. The replace handler matters because a script can
  // paste arbitrary bytes: by default dump throws on invalid UTF-8, whereas here such bytes become
  // the replacement character.
  const std::string text =
      state.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  std::string reason;
  if (!toolkit::WriteWholeFile(path, text, reason)) {
    Fail(line, "cannot write " + Quoted(path, kShownLine) + ": " + reason);
  }
}

struct Event {
  std::string_view name;
  std::string_view usage;
  // The exact number of words after the event's name, or the least number when restOfLine is set.
  std::size_t arguments;
  void (*run)(const Line&, Session&);
  bool restOfLine = false;  // the last argument takes the rest of the line
};

// The single list of events, searched by name in EventOf. The handlers index line.words up to
// their argument count without checking, so a row's count must cover each word its handler reads.
constexpr Event kEvents[] = {
    {"click", "click NAME", 1, ClickEvent},
    {"select", "select NAME I", 2, SelectEvent},
    {"press", "press NAME", 1, PressEvent},
    {"release", "release NAME", 1, ReleaseEvent},
    {"hover", "hover X Y", 2, HoverEvent},
    {"square", "square X Y", 2, SquareEvent},
    {"key", "key KEY", 1, KeyEvent, true},
    {"keydown", "keydown KEY", 1, KeyDownEvent, true},
    {"keyup", "keyup KEY", 1, KeyUpEvent, true},
    {"focuslost", "focuslost", 0, FocusLostEvent},
    {"close", "close", 0, CloseEvent},
    {"png", "png FILE", 1, PngEvent},
    {"state", "state FILE", 1, StateEvent},
    {"speech", "speech on|off", 1, SpeechEvent},
    {"copy", "copy", 0, CopyEvent},
    {"paste", "paste TEXT", 1, PasteEvent, true},
    {"open", "open PATH", 1, OpenEvent, true},
};

// Finds the row for the line's first word and checks the number of arguments. The line must have
// at least one word, which RunLine ensures by skipping blank lines.
const Event& EventOf(const Line& line) {
  for (const Event& event : kEvents) {
    if (event.name != line.words[0]) continue;
    const std::size_t given = line.words.size() - 1;
    if (given < event.arguments)
      Fail(line, "missing argument, expected " + std::string(event.usage));
    if (given > event.arguments && !event.restOfLine) {
      // Shows the first surplus word: for "click A B" one argument is expected, so words[2], the
      // B, is named.
      Fail(line, "unexpected " + Quoted(line.words[event.arguments + 1]) + " after " +
                     std::string(event.usage));
    }
    return event;
  }
  Fail(line, "unknown event " + Quoted(line.words[0]));
}

// A colour as written in the $00BBGGRR notation, e.g. "$00DDDDDD".
std::string ColourText(toolkit::TColor colour) {
  // Room for the dollar sign, eight hex digits and the terminating null.
  char text[10];
  std::snprintf(text, sizeof text, "$%08X", unsigned(colour));
  return text;
}

nlohmann::json FontJson(const toolkit::TFont& font) {
  return {{"name", font.Name()},
          {"height", font.Height()},
          {"colour", ColourText(font.Color())},
          {"escapement", font.Handle().Escapement}};
}

nlohmann::json ControlJson(const TControl& control) {
  nlohmann::json json{{"visible", control.Visible()}, {"enabled", control.Enabled()},
                      {"left", control.Left()},       {"top", control.Top()},
                      {"width", control.Width()},     {"height", control.Height()}};
  // Images have no caption or font entries in the state, so a reader must not expect these keys on
  // each control.
  if (!dynamic_cast<const toolkit::TImage*>(&control)) {
    json["caption"] = control.Caption();
    json["fontHeight"] = control.Font.Height();
    json["font"] = FontJson(control.Font);
  }
  if (const auto* group = dynamic_cast<const toolkit::TRadioGroup*>(&control)) {
    json["items"] = group->Items;
    json["itemIndex"] = group->ItemIndex;
  }
  return json;
}

// Flattens the tree below parent into one object keyed by control name, depth first. Nesting is
// lost, and of two controls with the same name the one visited later replaces the earlier.
void AddControls(const TControl& parent, nlohmann::json& controls) {
  for (const auto& child : parent.Children()) {
    controls[child->Name()] = ControlJson(*child);
    AddControls(*child, controls);
  }
}

}  // namespace

// Splits at the first lower-case x: "1024x768" gives 1024 and 768. "800x600x2" fails because
// "600x2" is not a whole number, and a missing side fails the same way. Each side must lie in
// 1..MaxWorkAreaSide.
std::optional<WorkArea> ParseWorkArea(std::string_view text) {
  const std::size_t by = text.find('x');
  if (by == std::string_view::npos) return std::nullopt;
  const auto width = ParseNumber<int>(text.substr(0, by));
  const auto height = ParseNumber<int>(text.substr(by + 1));
  const auto fits = [](const std::optional<int>& side) {
    return side && *side >= 1 && *side <= MaxWorkAreaSide;
  };
  if (!fits(width) || !fits(height)) return std::nullopt;
  return WorkArea{*width, *height};
}

std::optional<std::uint64_t> ParseSeed(std::string_view text) {
  return ParseNumber<std::uint64_t>(text);
}

// The form is built on the backend and the pointer driver on the form. Members are initialised in
// the order the class declares them, so backend_, form_ and user_ must stay declared in that
// order.
ScriptRunner::ScriptRunner(WorkArea area)
    : backend_({0, 0, area.width, area.height}),
      form_(std::make_unique<TForm1>(backend_)),
      user_(*form_) {
  // The limits are set before the form is shown, so they already hold for anything recorded while
  // it opens.
  backend_.Audio().KeepAtMost(KeptCues);
  backend_.Speech().KeepAtMost(KeptCues);
  // The callback keeps this, so the runner must stay at its address for as long as the form may
  // open speech. What is spoken goes to the backend's recorder, from which SpokenJson reads it.
  form_->OpenSpeechWith(
      [this] { return std::make_unique<toolkit::SpeechIntoRecorder>(backend_.Speech()); });
  form_->Show();
}

// Numbers count from 1 and include blank and comment lines, so an error names the line as an
// editor shows it. A ScriptError from one line leaves the loop, and the lines after it are not
// run.
void ScriptRunner::Run(std::istream& input) {
  std::string text;
  for (int number = 1; std::getline(input, text); ++number) RunLine(number, text);
}

void ScriptRunner::RunLine(int lineNumber, std::string_view text) {
  const Line line{lineNumber, text, Words(text)};
  if (line.words.empty()) return;
  const Event& event = EventOf(line);
  // Checked after the event is looked up, so a misspelt event is reported as such even once the
  // window is closed. After closing, png and state fail too, while blank and comment lines still
  // pass.
  if (form_->Closed()) Fail(line, "the window has been closed by End");
  Session session{*form_, user_, backend_.Audio(), backend_.Speech(), backend_};
  event.run(line, session);
  // Waiting here lets the next line start from a settled game: a state line after a square line
  // shows the board with the computer's answer already played.
  if (!FinishComputerTurn()) Fail(line, "the computer gave no answer");
}

void ScriptRunner::KeepGames() { form_->KeepGamesIn(GamesFolder()); }

void ScriptRunner::Resume() {
  // The games folder has to be set before the form is asked for the last game.
  KeepGames();
  form_->ResumeLastGame();
  // Resuming and opening happen outside any script line, so this error carries no line number.
  if (!FinishComputerTurn()) throw ScriptError("the computer gave no answer");
}

void ScriptRunner::Open(const GameRecord& record) {
  form_->PlayOnFrom(record);
  if (!FinishComputerTurn()) throw ScriptError("the computer gave no answer");
}

// Plays the computer's answers until it is a person's turn or the game is over, and lets an
// analysis of the game and the coach's passes run to their end; false when no answer comes in a
// time no search takes.
bool ScriptRunner::FinishComputerTurn() {
  // The limit applies to each wait for posted work, not to the loop as a whole, so a long analysis
  // may take longer in total as long as results keep arriving.
  constexpr std::chrono::seconds kPatience{120};
  // All three conditions are tested again after each round, since handling one result can start
  // more work, such as another search when the person has to pass.
  while (form_->Session().ComputerThinking() || form_->Session().Analysing() || form_->Coaching()) {
    if (backend_.RunPosted(*form_, kPatience) == 0) return false;
  }
  return true;
}

// The part of the state that needs no speech recorder. The overload with speech adds its keys to
// this object and StateEvent adds the clipboard, so a new key here must not reuse one of theirs.
nlohmann::json StateJson(const TForm1& form, const toolkit::HeadlessAudio& audio) {
  return {{"controls", ControlsJson(form)},
          {"variables", VariablesJson(form)},
          {"board", GridJson(form.Session().Game().Board())},
          {"moveMap", GridJson(form.Session().Game().MoveMap())},
          {"cursor", CursorJson(form)},
          {"focus", FocusJson(form)},
          {"cues", CuesJson(audio)},
          {"cueTotal", audio.Total()},
          {"searching", form.Session().ComputerThinking()},
          {"opponent", OpponentJson(form)},
          {"record", RecordJson(form)},
          {"message", MessageJson(form)},
          {"review", ReviewJson(form)},
          {"teaching", TeachingJson(form)}};
}

nlohmann::json RecordJson(const TForm1& form) {
  const std::optional<GameRecord> record = form.CurrentRecord();
  return record ? nlohmann::json(MoveListText(*record)) : nlohmann::json();
}

nlohmann::json MessageJson(const TForm1& form) {
  const std::optional<std::string> message = form.Message();
  // Null means that no message is shown, which keeps it apart from a message with empty text.
  return message ? nlohmann::json(*message) : nlohmann::json();
}

nlohmann::json ReviewJson(const TForm1& form) {
  nlohmann::json moves = nlohmann::json::array();
  const auto& analysis = form.Session().Game().Analysis();
  for (std::size_t ply = 0; ply < form.Session().Game().Moves().size(); ++ply) {
    nlohmann::json move = {{"played", MoveName(form.Session().Game().Moves()[ply])}};
    // Analysis is indexed by the same ply as Moves and must be at least as long. A move without a
    // finding keeps just its "played" entry, so a reader has to test for "best" before using it.
    if (const auto& found = analysis[ply]) {
      move["best"] = MoveName(found->best);
      move["loss"] = found->loss;
      move["exact"] = found->exact;
    }
    moves.push_back(move);
  }
  const auto reviewed = form.Session().Game().Reviewed();
  return {{"ply", reviewed ? nlohmann::json(*reviewed) : nlohmann::json(nullptr)},
          {"moves", moves}};
}

// The review line, the score curve (Black's expected margin after each move), the help, the
// graph and the coach as the window shows them: the coach's scores of the legal moves, best
// first, and its line of best play.
nlohmann::json TeachingJson(const TForm1& form) {
  const TForm1::Teaching& shown = form.TeachingShown();
  nlohmann::json curve = nlohmann::json::array();
  for (const auto& point : game::ScoreCurve(form.Session().Game())) {
    // A move without a score still takes its place as null, so positions in the curve keep
    // matching the moves.
    curve.push_back(point ? nlohmann::json{{"margin", point->blackMargin}, {"exact", point->exact}}
                          : nlohmann::json(nullptr));
  }
  nlohmann::json scores = nlohmann::json::array();
  for (const game::CoachedMove& move : shown.advice.moves) {
    scores.push_back({{"move", MoveName(move.move)}, {"score", move.score}, {"exact", move.exact}});
  }
  nlohmann::json line = nlohmann::json::array();
  for (const PlayedMove& move : shown.advice.line) line.push_back(MoveName(move));
  return {{"reviewLine", shown.reviewLine ? nlohmann::json(*shown.reviewLine) : nlohmann::json()},
          {"curve", curve},
          {"help", shown.helpShown},
          {"graph", shown.graphShown},
          {"coach", {{"on", shown.coachOn}, {"scores", scores}, {"bestLine", line}}}};
}

nlohmann::json StateJson(const TForm1& form, const toolkit::HeadlessAudio& audio,
                         const toolkit::HeadlessSpeech& speech) {
  nlohmann::json state = StateJson(form, audio);
  state["speech"] = form.SpeechOn();
  state["spoken"] = SpokenJson(speech);
  state["spokenTotal"] = speech.Total();
  state["look"] = LookJson(form);
  return state;
}

nlohmann::json SpokenJson(const toolkit::HeadlessSpeech& speech) {
  nlohmann::json spoken = nlohmann::json::array();
  for (const toolkit::Utterance& utterance : speech.Spoken()) spoken.push_back(utterance.text);
  return spoken;
}

nlohmann::json LookJson(const TForm1& form) {
  return {{"highContrast", form.Look().highContrast},
          {"coordinates", form.Look().coordinates},
          {"lastMove", form.Look().lastMove}};
}

nlohmann::json CursorJson(const TForm1& form) {
  if (!form.BoardCursorVisible()) return nullptr;
  // Two numbers in braces become a JSON array, column first; a hidden cursor gives null instead.
  return {form.CursorX(), form.CursorY()};
}

nlohmann::json FocusJson(const TForm1& form) {
  const TControl* focused = form.ActiveControl();
  if (!focused) return nullptr;
  return focused->Name();
}

nlohmann::json ControlsJson(const TForm1& form) {
  nlohmann::json controls = nlohmann::json::object();
  controls[form.Name()] = ControlJson(form);
  AddControls(form, controls);
  return controls;
}

nlohmann::json VariablesJson(const TForm1& form) {
  return {{"SideToMove", form.Session().Game().SideToMove()},
          {"PassFlag", form.Session().Game().PassFlag()},
          {"UndoSide", form.Session().Game().Undoable().side},
          {"UndoPassVisible", form.Session().Game().Undoable().passOffered},
          {"CellSize", form.CellSize()},
          {"MouseX", form.MouseX()},
          {"MouseY", form.MouseY()},
          {"TextVs", form.TextVs()},
          {"TextVictory", form.TextVictory()},
          {"TextDraw", form.TextDraw()}};
}

nlohmann::json CuesJson(const toolkit::HeadlessAudio& audio) {
  nlohmann::json cues = nlohmann::json::array();
  for (const toolkit::SoundRequest& request : audio.Requests()) {
    // SND_MEMORY tells where the sound comes from, not how it is played, so it is removed before
    // the comparison: SND_MEMORY with SND_ASYNC reads as "async". Any other remaining combination
    // is reported as "sync".
    const unsigned mode = request.flags & ~toolkit::SND_MEMORY;
    cues.push_back({{"name", request.label},
                    {"mode", mode == toolkit::SND_ASYNC ? "async" : "sync"},
                    {"found", request.found}});
  }
  return cues;
}

// What the settings panel offers as the opponent, and the seed of the computer's play.
nlohmann::json OpponentJson(const TForm1& form) {
  constexpr const char* kKinds[] = {"person", "white", "black"};
  const int item = form.OpponentGroup->ItemIndex;
  // An index outside 0..2, as when no item is selected, gives "none" instead of reading past the
  // table.
  return {{"kind", item >= 0 && item < 3 ? kKinds[item] : "none"},
          {"level", form.LevelGroup->ItemIndex + 1},
          {"seed", form.Session().Opponent().seed}};
}

}  // namespace script
