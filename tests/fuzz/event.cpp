// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fuzz/event.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "toolkit/keys.h"
#include "view/palette.h"

namespace fuzz {

namespace {

using toolkit::TMouseButton;

// Turns events into lines of text and back, and carries them out on a window. ParseEvent finds the
// kind by the line's first word; ShapeOf then tells which words must follow, WordsFit counts them
// and ReadArguments converts them. ToText goes by the same shapes, so reading and writing change
// together. Apply hands an event to the form, the pointer driver or the backend, all held by one
// Window, whose constructor and Reset put the form on show before events reach it.
struct KindName {
  EventKind kind;
  std::string_view name;
};

// Both directions search this table, so a kind without a row here would be written as "?" and
// could not be read back.
constexpr std::array<KindName, 17> kKindNames{{{EventKind::Move, "move"},
                                               {EventKind::Down, "down"},
                                               {EventKind::Up, "up"},
                                               {EventKind::Leave, "leave"},
                                               {EventKind::Click, "click"},
                                               {EventKind::Press, "press"},
                                               {EventKind::Release, "release"},
                                               {EventKind::Select, "select"},
                                               {EventKind::Square, "square"},
                                               {EventKind::WorkArea, "workarea"},
                                               {EventKind::Key, "key"},
                                               {EventKind::KeyDown, "keydown"},
                                               {EventKind::Repeat, "repeat"},
                                               {EventKind::KeyUp, "keyup"},
                                               {EventKind::FocusLost, "focuslost"},
                                               {EventKind::Await, "await"},
                                               {EventKind::Clipboard, "clipboard"}}};

// Long enough for any search of the computer's; an answer later than this has failed anyway.
constexpr std::chrono::seconds kPatience{60};

// The index is the button's numeric value: ButtonNamed casts it to TMouseButton and ToText indexes
// with the button, so the order must follow that enum.
constexpr std::array<std::string_view, 3> kButtonNames{"left", "right", "middle"};

std::string_view NameOf(EventKind kind) {
  for (const KindName& k : kKindNames) {
    if (k.kind == kind) return k.name;
  }
  // No row bears this name, so ParseEvent refuses a line that starts with it.
  return "?";
}

// The match is exact and minds case: "move" is found, "Move" is not.
std::optional<EventKind> KindNamed(std::string_view name) {
  for (const KindName& k : kKindNames) {
    if (k.name == name) return k.kind;
  }
  return std::nullopt;
}

std::optional<TMouseButton> ButtonNamed(std::string_view name) {
  for (std::size_t i = 0; i < kButtonNames.size(); ++i) {
    if (kButtonNames[i] == name) return TMouseButton(i);
  }
  return std::nullopt;
}

// A decimal int that takes up the whole word, with a minus sign allowed.
std::optional<int> Number(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end pointer must reach the end of the word: "12x" converts to 12 but stops at the x, so it
  // is refused. An empty word, a leading plus or a value too large for int gives an error code
  // instead.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// What follows the kind's name on its line.
enum class Shape { Point, ButtonPoint, Nothing, Name, NameButton, NameNumber, Key, Text };

Shape ShapeOf(EventKind kind) {
  switch (kind) {
    case EventKind::Down:
    case EventKind::Up:
      return Shape::ButtonPoint;
    case EventKind::Leave:
    case EventKind::FocusLost:
    case EventKind::Await:
      return Shape::Nothing;
    case EventKind::Key:
    case EventKind::KeyDown:
    case EventKind::Repeat:
    case EventKind::KeyUp:
      return Shape::Key;
    case EventKind::Click:
      return Shape::Name;
    case EventKind::Press:
    case EventKind::Release:
      return Shape::NameButton;
    case EventKind::Select:
      return Shape::NameNumber;
    case EventKind::Clipboard:
      return Shape::Text;
    // Move, Square and WorkArea come here. A new kind that takes anything but two numbers needs a
    // case of its own, or its line is read as a point.
    default:
      return Shape::Point;
  }
}

// The words after the kind's name; a text is all the rest of the line.
bool WordsFit(Shape shape, std::size_t count) {
  // Indexed by Shape, so the entries keep that enum's order: ButtonPoint, the second, takes 3
  // words. Text is let through before its entry is looked at, since a text may hold any number of
  // words, even none.
  constexpr std::array<std::size_t, 7> words{2, 3, 0, 1, 2, 2, 1};
  return shape == Shape::Text || count == words[std::size_t(shape)];
}

// A key's name as one word, '_' for each blank in it: Keypad_Enter.
std::string KeyWord(std::string name) {
  // Words on a line are split at blanks, so a name with a blank would otherwise count as two.
  // KeyNameOf turns each '_' back into a blank, which means a name with an underscore of its own
  // would not survive the round trip.
  std::ranges::replace(name, ' ', '_');
  return name;
}

std::string KeyNameOf(std::string word) {
  std::ranges::replace(word, '_', ' ');
  return word;
}

// A clipboard text on one line, as the event's line writes it.
std::string Escaped(std::string_view text) {
  std::string line;
  for (const char c : text) {
    // Where char is signed, byte 0xe9 is negative and would widen to ffffffe9 in the escape; going
    // through unsigned char keeps it at two digits.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\') {
      line += "\\\\";
    } else if (c == '\n') {
      line += "\\n";
    } else if (byte >= 0x20 && byte < 0x7f) {
      line += c;
    } else {
      // Room for the backslash, the x, two digits and the closing null: a tab becomes \x09.
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02x", unsigned(byte));
      line += escape;
    }
  }
  return line;
}

// Undoes Escaped. A backslash at the very end, an unknown escape or a bad hex number makes the
// whole line invalid rather than being kept as it stands.
std::optional<std::string> Unescaped(std::string_view line) {
  std::string text;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '\\') {
      text += line[i];
      continue;
    }
    // Steps from the backslash to the character that names the escape.
    if (++i == line.size()) return std::nullopt;
    if (line[i] == '\\' || line[i] == 'n') {
      text += line[i] == 'n' ? '\n' : '\\';
      continue;
    }
    unsigned byte = 0;
    const char* digits = line.data() + i + 1;
    // Both digits must exist before they are read. In \x41, four characters long, i is 1 at the x
    // and i + 2 = 3 is still inside; in \x4 it equals the length, 3, and the text is refused. The
    // end pointer must have passed both digits, which turns away \x4g.
    if (line[i] != 'x' || i + 2 >= line.size() ||
        std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2)
      return std::nullopt;
    text += char(byte);
    // Skips the two digits; the loop's own increment then moves past the second one.
    i += 2;
  }
  return text;
}

// Reads the words after the kind's name into the event, the rest of the line being a key's or a
// text's; false when they do not fit.
bool ReadArguments(Shape shape, const std::vector<std::string>& w, std::string_view rest,
                   Event& event) {
  // These start out filled, so a shape that does not read one of them still passes the common
  // check at the end. The indexing of w below relies on WordsFit having checked the count first.
  std::optional<int> a = 0, b = 0;
  std::optional<TMouseButton> button = toolkit::mbLeft;
  switch (shape) {
    case Shape::Point:
      a = Number(w[0]);
      b = Number(w[1]);
      break;
    case Shape::ButtonPoint:
      button = ButtonNamed(w[0]);
      a = Number(w[1]);
      b = Number(w[2]);
      break;
    case Shape::Nothing:
      break;
    case Shape::Name:
      event.control = w[0];
      break;
    case Shape::NameButton:
      event.control = w[0];
      button = ButtonNamed(w[1]);
      break;
    case Shape::NameNumber:
      event.control = w[0];
      a = Number(w[1]);
      break;
    case Shape::Key:
      event.key = KeyNameOf(w[0]);
      // A key the toolkit cannot parse is refused here, so KeyOf needs no fallback for an event
      // that came from a line.
      if (!toolkit::ParseKey(event.key)) return false;
      break;
    case Shape::Text:
      if (const auto text = Unescaped(rest)) {
        event.text = *text;
        break;
      }
      return false;
  }
  // Tests whether each value was read, not whether it is zero: "move 0 0" passes.
  if (!a || !b || !button) return false;
  event.a = *a;
  event.b = *b;
  event.button = *button;
  return true;
}

void ClickSquare(Window& window, int x, int y) {
  const toolkit::TRect board = window.form.Image1->WindowRect();
  const toolkit::TPoint centre = window.form.CellCentre(x, y);
  // CellCentre counts from the image's corner, while the form's mouse methods take window
  // coordinates, so the corner is added.
  const int px = board.Left + centre.X, py = board.Top + centre.Y;
  window.form.MouseMove(px, py);
  window.form.MouseDown(toolkit::mbLeft, px, py);
  window.form.MouseUp(toolkit::mbLeft, px, py);
}

void ChangeWorkArea(Window& window, int width, int height) {
  // WorkAreaChanged carries no size, so the backend must hold the new area before the form is
  // told.
  window.backend.SetWorkArea({0, 0, width, height});
  window.form.WorkAreaChanged();
}

// As the message loop: first what is due, answers of searches given up among it, then, while
// the computer searches, the game is analysed or the coach scores the moves, their answers, at
// once however long the pause before them.
void AwaitComputer(Window& window) {
  window.backend.RunPosted(window.form);
  // The conditions are asked again after each batch of posted work, since one batch need not end
  // all three activities.
  while (window.form.Session().ComputerThinking() || window.form.Session().Analysing() ||
         window.form.Coaching()) {
    // Zero means that nothing ran within kPatience. Throwing ends the wait, which would otherwise
    // go on as long as the form reported itself busy.
    if (window.backend.RunPosted(window.form, kPatience) == 0)
      throw std::runtime_error("the computer gave no answer in " +
                               std::to_string(kPatience.count()) + " s");
  }
}

toolkit::TKey KeyOf(const Event& event, bool repeat = false) {
  // An event built in code has not been through ReadArguments; a key name that does not parse then
  // gives a default key instead of an error.
  toolkit::TKey key = toolkit::ParseKey(event.key).value_or(toolkit::TKey{});
  key.repeat = repeat;
  return key;
}

void PressKey(toolkit::TForm& form, const toolkit::TKey& key) {
  form.KeyDown(key);
  if (!form.Closed()) form.KeyUp(key);
}

}  // namespace

std::string ToText(const Event& event) {
  std::ostringstream text;
  text << NameOf(event.kind);
  // Looked up for every kind, even those that write no button, so event.button must always be one
  // of the three named ones.
  const std::string button(kButtonNames[std::size_t(event.button)]);
  switch (ShapeOf(event.kind)) {
    case Shape::Point:
      text << ' ' << event.a << ' ' << event.b;
      break;
    case Shape::ButtonPoint:
      text << ' ' << button << ' ' << event.a << ' ' << event.b;
      break;
    case Shape::Nothing:
      break;
    case Shape::Name:
      text << ' ' << event.control;
      break;
    case Shape::NameButton:
      text << ' ' << event.control << ' ' << button;
      break;
    case Shape::NameNumber:
      text << ' ' << event.control << ' ' << event.a;
      break;
    case Shape::Key:
      text << ' ' << KeyWord(event.key);
      break;
    case Shape::Text:
      // An empty text leaves "clipboard " with its trailing blank, which ParseEvent reads back as
      // an empty text.
      text << ' ' << Escaped(event.text);
      break;
  }
  return text.str();
}

std::optional<Event> ParseEvent(std::string_view line) {
  std::istringstream words{std::string(line)};
  std::string name;
  if (!(words >> name)) return std::nullopt;
  const std::optional<EventKind> kind = KindNamed(name);
  if (!kind) return std::nullopt;
  // The rest of the line after the blank that follows the name.
  const std::size_t after = line.find(name) + name.size() + 1;
  // The bound matters for a bare name: for "leave", after is 6 and the line only 5 long, and
  // substr would throw. The text is cut from the line itself because the word stream drops blanks:
  // "clipboard  a", with two blanks, gives " a".
  const std::string_view rest = after < line.size() ? line.substr(after) : "";
  std::vector<std::string> arguments;
  for (std::string word; words >> word;) arguments.push_back(word);
  const Shape shape = ShapeOf(*kind);
  // Must come before ReadArguments, which indexes the words without checking how many there are.
  if (!WordsFit(shape, arguments.size())) return std::nullopt;
  Event event;
  event.kind = *kind;
  if (!ReadArguments(shape, arguments, rest, event)) return std::nullopt;
  return event;
}

Window::Window(int width, int height)
    : firstArea{0, 0, width, height}, backend(firstArea), form(backend), user(form) {
  // One light pass on one thread, and a coach that searches as lightly: the window's analysis
  // as it shows, without the deeper passes' minutes a game under the sanitizers, nor a thread
  // and a table for every core each time.
  form.Session().UseAnalysisPasses({{.limits = game::Coach::kLightest}}, 1);
  form.TeachingCoach().SearchOnlyQuickly();
  // The form keeps a function that holds this, so the Window has to stay at the same address for
  // as long as the form may open speech.
  form.OpenSpeechWith(
      [this] { return std::make_unique<toolkit::SpeechIntoRecorder>(backend.Speech()); });
  form.Show();
}

// The form first, which stops the computer's search, so that nothing is posted to the backend
// once it has been emptied.
void Window::Reset() {
  form.Reset();
  // Goes back to the first area, whatever WorkArea events have set since.
  backend.Reset(firstArea);
  form.Show();
}

void Apply(const Event& event, Window& window) {
  toolkit::TForm& form = window.form;
  // A name that finds no control leaves a null pointer, and the cases below then do nothing, so an
  // event may name a control the window lacks.
  toolkit::TControl* control = event.control.empty() ? nullptr : form.FindControl(event.control);
  // Null for a control that is not a radio group as well, which makes Select on it do nothing.
  auto* group = dynamic_cast<toolkit::TRadioGroup*>(control);
  switch (event.kind) {
    case EventKind::Move:
      return form.MouseMove(event.a, event.b);
    case EventKind::Down:
      return form.MouseDown(event.button, event.a, event.b);
    case EventKind::Up:
      return form.MouseUp(event.button, event.a, event.b);
    case EventKind::Leave:
      return form.PointerLeft();
    case EventKind::Click:
      if (control) window.user.Click(*control);
      return;
    case EventKind::Press:
      if (control) window.user.Press(*control, event.button);
      return;
    case EventKind::Release:
      if (control) window.user.Release(*control, event.button);
      return;
    case EventKind::Select:
      if (group) window.user.SelectItem(*group, event.a);
      return;
    case EventKind::Square:
      return ClickSquare(window, event.a, event.b);
    case EventKind::WorkArea:
      return ChangeWorkArea(window, event.a, event.b);
    case EventKind::Key:
      return PressKey(form, KeyOf(event));
    case EventKind::KeyDown:
      // The key stays down after this event; a separate KeyUp event lets it go.
      return form.KeyDown(KeyOf(event));
    case EventKind::Repeat:
      return form.KeyDown(KeyOf(event, true));
    case EventKind::KeyUp:
      return form.KeyUp(KeyOf(event));
    case EventKind::FocusLost:
      return form.FocusLost();
    case EventKind::Await:
      return AwaitComputer(window);
    case EventKind::Clipboard:
      return window.backend.SetClipboardText(event.text);
  }
}

}  // namespace fuzz
