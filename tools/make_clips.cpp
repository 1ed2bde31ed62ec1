// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the game's seven sound clips as RIFF WAVE files (8000 samples per second, 8-bit
// unsigned, mono) into the folder given on the command line. The sounds are synthesised from
// the tables below, so every run writes the same bytes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/whole_file.h"

namespace {

constexpr int kSampleRate = 8000;

// One sine partial with its own envelope: a raised-cosine attack, an exponential decay and a
// raised-cosine release that ends at silence, so no voice starts or stops with a click.
struct Voice {
  double start = 0;        // seconds into the clip
  double length = 0;       // seconds; 0 lasts to the end of the clip
  double from = 0;         // frequency at the start, Hz
  double to = 0;           // frequency at the end, Hz (an exponential glide)
  double level = 1;        // relative loudness
  double decay = 0;        // seconds to fall to 1/e; 0 holds the level
  double attack = 0.004;   // seconds
  double release = 0.015;  // seconds
};

// A pitched note: the fundamental and its harmonic overtones, each brightness times as loud
// as the one below it, leaving out any that would reach half the sample rate.
void AddNote(std::vector<Voice>& voices, Voice note, int overtones, double brightness) {
  for (int partial = 1; partial <= overtones + 1; ++partial) {
    if (note.from * partial >= kSampleRate / 2.0 || note.to * partial >= kSampleRate / 2.0) break;
    Voice voice = note;
    voice.from = note.from * partial;
    voice.to = note.to * partial;
    voice.level = note.level * std::pow(brightness, partial - 1);
    voices.push_back(voice);
  }
}

// Notes of the equal-tempered scale.
constexpr double C5 = 523.25, E5 = 659.26, F5 = 698.46, G5 = 783.99, A5 = 880.00, B5 = 987.77,
                 C6 = 1046.50;

// A disc laid on the felt: a short, soft thock whose pitch drops a little, with a quieter
// wooden overtone that dies away faster.
std::vector<Voice> Placement(double pitch, double decay) {
  return {
      {.from = pitch * 1.4, .to = pitch, .decay = decay, .attack = 0.0015, .release = 0.02},
      {.from = pitch * 2.76,
       .to = pitch * 2.7,
       .level = 0.3,
       .decay = decay / 3,
       .attack = 0.001,
       .release = 0.02},
  };
}

std::vector<Voice> PassChime() {  // two falling tones
  std::vector<Voice> voices;
  AddNote(voices, {.start = 0, .length = 0.1, .from = B5, .to = B5, .decay = 0.12}, 1, 0.25);
  AddNote(voices, {.start = 0.085, .from = E5, .to = E5, .decay = 0.09, .release = 0.04}, 1, 0.25);
  return voices;
}

std::vector<Voice> HintRise() {  // a soft upward glide
  std::vector<Voice> voices;
  AddNote(voices, {.from = 520, .to = 1040, .attack = 0.025, .release = 0.07}, 1, 0.15);
  return voices;
}

std::vector<Voice> UndoSwoop() {  // a quick downward swoop, like a step back
  std::vector<Voice> voices;
  AddNote(voices, {.from = 1300, .to = 620, .decay = 0.05, .release = 0.025}, 1, 0.15);
  return voices;
}

// Start: a bright rising call that settles on a full C major chord.
std::vector<Voice> StartFanfare() {
  struct Step {
    double start, length, pitch;
  };
  constexpr Step kCall[] = {
      {0.00, 0.16, C5}, {0.14, 0.16, E5}, {0.28, 0.16, G5}, {0.42, 0.32, C6}, {0.72, 0.16, G5}};
  std::vector<Voice> voices;
  for (const Step& step : kCall)
    AddNote(voices,
            {.start = step.start,
             .length = step.length,
             .from = step.pitch,
             .to = step.pitch,
             .decay = 0.5,
             .release = 0.03},
            2, 0.45);
  for (const double pitch : {C6, G5, E5})
    AddNote(voices,
            {.start = 0.86,
             .from = pitch,
             .to = pitch,
             .level = 0.7,
             .decay = 0.7,
             .attack = 0.01,
             .release = 0.35},
            2, 0.45);
  return voices;
}

// Game over: a bouncy, bell-like figure in F that ends on a ringing F major chord.
std::vector<Voice> VictoryJingle() {
  struct Step {
    double start, pitch;
  };
  constexpr Step kFigure[] = {{0.00, F5}, {0.11, A5}, {0.22, C6}, {0.33, A5}, {0.44, C6}};
  std::vector<Voice> voices;
  for (const Step& step : kFigure)
    AddNote(voices,
            {.start = step.start,
             .length = 0.13,
             .from = step.pitch,
             .to = step.pitch,
             .decay = 0.12,
             .attack = 0.003,
             .release = 0.03},
            1, 0.3);
  for (const double pitch : {F5, A5, C6})
    AddNote(voices,
            {.start = 0.58,
             .from = pitch,
             .to = pitch,
             .level = 0.8,
             .decay = 0.35,
             .attack = 0.004,
             .release = 0.3},
            1, 0.3);
  return voices;
}

struct Clip {
  const char* file;
  int samples;
  int bytes;            // the size the finished image must have
  bool fact;            // whether a fact chunk gives the sample count
  const char* title;    // name in an INFO list after the samples, or nullptr
  const char* display;  // text of a display chunk after the samples, or nullptr
  double peak;          // the loudest sample as a fraction of full scale
  std::vector<Voice> voices;
};

std::vector<Clip> Clips() {
  return {
      {"blackwave.wav", 772, 830, true, nullptr, nullptr, 0.55, Placement(190, 0.028)},
      {"whitewave.wav", 491, 550, true, nullptr, nullptr, 0.55, Placement(400, 0.017)},
      {"m0wave.wav", 1672, 1730, true, nullptr, nullptr, 0.45, PassChime()},
      {"m1wave.wav", 1672, 1730, true, nullptr, nullptr, 0.45, HintRise()},
      {"m2wave.wav", 554, 614, false, nullptr, "<", 0.45, UndoSwoop()},
      {"win1wave.wav", 14839, 14994, true, "Kandrix start fanfare",
       "Kandrix: let a new game begin. Good luck!", 0.7, StartFanfare()},
      {"winwave.wav", 10634, 10788, true, "Kandrix victory jingle",
       "Kandrix: the game is over. Well played!", 0.7, VictoryJingle()},
  };
}

double Envelope(const Voice& voice, int i, int length) {
  const auto rise = [](double fraction) { return (1 - std::cos(std::numbers::pi * fraction)) / 2; };
  const int attack = std::max(1, int(voice.attack * kSampleRate));
  const int release = std::max(1, int(voice.release * kSampleRate));
  double level = voice.level;
  if (i < attack) level *= rise(double(i) / attack);
  if (length - 1 - i < release) level *= rise(double(length - 1 - i) / release);
  if (voice.decay > 0) level *= std::exp(-double(i) / (voice.decay * kSampleRate));
  return level;
}

void Render(const Voice& voice, std::vector<double>& out) {
  const int first = int(std::lround(voice.start * kSampleRate));
  const int end =
      voice.length > 0 ? first + int(std::lround(voice.length * kSampleRate)) : int(out.size());
  const int length = std::min(end, int(out.size())) - first;
  double phase = 0;
  for (int i = 0; i < length; ++i) {
    out[first + i] += Envelope(voice, i, length) * std::sin(phase);
    const double frequency = voice.from * std::pow(voice.to / voice.from, double(i) / length);
    phase += 2 * std::numbers::pi * frequency / kSampleRate;
  }
}

// Mixes the voices, scales the mix to the clip's peak and centres it on the 8-bit midpoint.
std::vector<std::uint8_t> Samples(const Clip& clip) {
  std::vector<double> mix(clip.samples, 0.0);
  for (const Voice& voice : clip.voices) Render(voice, mix);
  double loudest = 0;
  for (const double value : mix) loudest = std::max(loudest, std::abs(value));
  std::vector<std::uint8_t> samples;
  for (const double value : mix)
    samples.push_back(std::uint8_t(128 + std::lround(value / loudest * clip.peak * 127)));
  return samples;
}

void Put16(std::vector<std::uint8_t>& out, unsigned value) {
  out.push_back(std::uint8_t(value));
  out.push_back(std::uint8_t(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
  out.insert(out.end(), tag, tag + 4);
}

void PutChunk(std::vector<std::uint8_t>& out, const char* tag,
              const std::vector<std::uint8_t>& body) {
  PutTag(out, tag);
  Put32(out, std::uint32_t(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  if (body.size() % 2 == 1) out.push_back(0);
}

std::vector<std::uint8_t> Text(const char* text) {
  std::vector<std::uint8_t> bytes(text, text + std::char_traits<char>::length(text));
  bytes.push_back(0);
  return bytes;
}

std::vector<std::uint8_t> FormatChunk() {
  std::vector<std::uint8_t> body;
  Put16(body, 1);            // PCM
  Put16(body, 1);            // mono
  Put32(body, kSampleRate);  // samples per second
  Put32(body, kSampleRate);  // bytes per second
  Put16(body, 1);            // block alignment
  Put16(body, 8);            // bits per sample
  Put16(body, 0);            // no extra format bytes
  return body;
}

std::vector<std::uint8_t> WaveImage(const Clip& clip) {
  std::vector<std::uint8_t> body;
  PutTag(body, "WAVE");
  PutChunk(body, "fmt ", FormatChunk());
  if (clip.fact) {
    std::vector<std::uint8_t> count;
    Put32(count, std::uint32_t(clip.samples));
    PutChunk(body, "fact", count);
  }
  PutChunk(body, "data", Samples(clip));
  if (clip.title) {
    std::vector<std::uint8_t> list;
    PutTag(list, "INFO");
    PutChunk(list, "INAM", Text(clip.title));
    PutChunk(body, "LIST", list);
  }
  if (clip.display) {
    std::vector<std::uint8_t> display;
    Put32(display, 1);  // plain text
    const auto text = Text(clip.display);
    display.insert(display.end(), text.begin(), text.end());
    PutChunk(body, "disp", display);
  }
  std::vector<std::uint8_t> image;
  PutTag(image, "RIFF");
  Put32(image, std::uint32_t(body.size()));
  image.insert(image.end(), body.begin(), body.end());
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  for (const Clip& clip : Clips()) {
    const auto image = WaveImage(clip);
    if (int(image.size()) != clip.bytes) {
      std::fprintf(stderr, "%s: %zu bytes, expected %d\n", clip.file, image.size(), clip.bytes);
      return 1;
    }
    const std::string path = (std::filesystem::path(argv[1]) / clip.file).string();
    const std::string_view bytes(reinterpret_cast<const char*>(image.data()), image.size());
    std::string reason;
    if (!toolkit::WriteWholeFile(path, bytes, reason)) {
      std::fprintf(stderr, "%s: cannot write %s: %s\n", argv[0], path.c_str(), reason.c_str());
      return 1;
    }
  }
  return 0;
}
