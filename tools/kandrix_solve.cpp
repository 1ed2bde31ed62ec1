// SPDX-License-Identifier: GPL-3.0-or-later
// kandrix-solve: the exact result, or a level's move, for each position read from standard input.
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/analysis.h"
#include "engine/endgame.h"
#include "engine/engine.h"
#include "engine/position_text.h"

namespace {

// Reads the command line into one Options value, then turns each line of standard input into a Job
// and prints one answer line for it. AnswerAll takes a batch of jobs, hands them to one or more
// workers that call Answer, and prints the results in the order of the batch. Answer picks one of
// three engine calls by the options and times it. The workers share the options read-only, and
// each writes only to the jobs whose index it took.
constexpr const char* kUsage =
    "usage: kandrix-solve [--level N [--seed S] | --all-moves [--depth D]] [--threads N]\n"
    "                     [--jobs N] < positions\n"
    "\n"
    "Each input line is one position: 64 characters for the squares a1, b1, ... h1, a2, ... h8\n"
    "(X black, O white, - empty), a space, and X or O for the side to move. Each output line\n"
    "holds the best move (such as g7, or pass), the final disc margin with perfect play for the\n"
    "side to move (+18, -4, 0), the nodes searched and the milliseconds taken.\n"
    "\n"
    "  --level N    play the move level N (1-6) chooses instead; the line then holds the move,\n"
    "               the nodes and the milliseconds\n"
    "  --seed S     the seed of the level's choices (default 0)\n"
    "  --all-moves  score every legal move instead: the line holds each move with the final\n"
    "               disc margin it leads to, best first (f5:=+2 d6:=-4 c4:=-4 ...), then the\n"
    "               nodes and the milliseconds. A score marked = is exact (22 or fewer empty\n"
    "               squares); an unmarked one is the heuristic search's estimate\n"
    "  --depth D    how many plies the estimates look ahead (1-60, default 10)\n"
    "  --threads N  search each position on N threads at once (default 1)\n"
    "  --jobs N     answer N positions side by side (default 1); output stays in input order\n"
    "  --help       show this text\n"
    "\n"
    "A malformed line ends the run after the lines before it, with its number and what is\n"
    "wrong, and exit status 1.\n";

// Each position is given a table size of its own, so memory grows with --jobs: 8 jobs side by side
// ask for 8 × 64 = 512 MiB.
constexpr std::size_t kTableBytes = std::size_t{64} << 20;
// Bounds --threads and --jobs alike, each by itself; the two multiply when both are given.
constexpr int kMaxThreads = 64;
constexpr int kMaxDepth = 60;

struct Options {
  std::optional<int> level;
  bool allMoves = false;
  // The default comes from the engine, while kUsage spells it out as 10; a change there needs the
  // text changed too.
  int depth = engine::AnalysisLimits{}.depth;
  std::uint64_t seed = 0;
  int threads = 1;
  int jobs = 1;
};

// Takes the whole text or nothing: "12x" stops at the x and is refused, as are an empty text, a
// leading space or plus sign, and a number too big for the type. Both bounds are included.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text, Number lowest, Number highest) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < lowest || value > highest) return std::nullopt;
  return value;
}

// Reads one option and its value into options; false after saying what is wrong.
bool ReadOption(std::string_view option, const char* value, Options& options) {
  const bool known = option == "--level" || option == "--seed" || option == "--threads" ||
                     option == "--jobs" || option == "--depth";
  // An unknown name is reported as such even when no value follows it. Both messages take exactly
  // one %s, so one argument serves either.
  if (!known || !value) {
    std::fprintf(stderr,
                 known ? "kandrix-solve: %s needs a value\n" : "kandrix-solve: unknown option %s\n",
                 std::string(option).c_str());
    return false;
  }
  if (option == "--seed") {
    // The seed is read apart from the others because it may use all 64 bits, which the int path
    // below could not hold.
    const auto seed = ParseNumber<std::uint64_t>(value, 0, ~std::uint64_t{0});
    if (!seed) std::fprintf(stderr, "kandrix-solve: bad seed \"%s\"\n", value);
    options.seed = seed.value_or(0);
    return seed.has_value();
  }
  const bool level = option == "--level", depth = option == "--depth";
  const int lowest = level ? engine::kMinLevel : 1;
  // The last case serves both --threads and --jobs.
  const int highest = level ? engine::kMaxLevel : depth ? kMaxDepth : kMaxThreads;
  const auto number = ParseNumber(value, lowest, highest);
  if (!number) {
    std::fprintf(stderr, "kandrix-solve: bad %s \"%s\", expected %d..%d\n",
                 std::string(option).c_str(), value, lowest, highest);
    return false;
  }
  // The fields chosen between are all plain ints, so the conditional names the field itself and
  // the assignment lands in options.
  if (level) {
    options.level = *number;
  } else {
    (depth ? options.depth : option == "--jobs" ? options.jobs : options.threads) = *number;
  }
  return true;
}

// What became of one input line.
struct Job {
  engine::Position position;
  std::string answer;
};

// "f5:=+2 d6:=-4 ... nodes": every move with its score, best first, exact ones marked.
std::string AllMovesAnswer(const engine::Position& position, const Options& options) {
  engine::AnalysisLimits limits;
  limits.depth = options.depth;
  limits.tableBytes = kTableBytes;
  limits.threads = options.threads;
  // The engine wants a stop flag; this one stays false, so the search is never cut short from
  // here.
  const std::atomic<bool> never{false};
  const engine::Analysis analysis = engine::AnalyseMoves(position, limits, never);
  std::string answer;
  for (const engine::MoveScore& move : analysis.moves) {
    answer += engine::SquareName(move.move) + (move.exact ? ":=" : ":") +
              engine::ScoreText(move.score) + ' ';
  }
  return answer + std::to_string(analysis.nodes);
}

std::string Answer(const engine::Position& position, const Options& options) {
  const auto start = std::chrono::steady_clock::now();
  std::string answer;
  if (options.allMoves) {
    answer = AllMovesAnswer(position, options);
  } else if (options.level) {
    // Built anew for each position, so jobs running side by side share no searcher. Its
    // construction falls within the measured time.
    engine::Searcher searcher(kTableBytes, options.threads);
    const std::atomic<bool> never{false};
    const int move = searcher.ChooseMove(position, *options.level, options.seed, never);
    answer = engine::SquareName(move) + ' ' + std::to_string(searcher.NodesSearched());
  } else {
    const engine::Solution solution = engine::SolveExactly(position, kTableBytes, options.threads);
    answer = engine::SquareName(solution.move) + ' ' + engine::ScoreText(solution.score) + ' ' +
             std::to_string(solution.nodes);
  }
  const auto elapsed = std::chrono::steady_clock::now() - start;
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
  return answer + ' ' + std::to_string(ms);
}

// Answers every job, `jobs` at a time, printing the answers in input order as they come.
void AnswerAll(std::vector<Job>& jobs, const Options& options) {
  std::atomic<std::size_t> next{0};
  // Sized once and never resized, since atomics cannot be moved; each starts as false.
  std::vector<std::atomic<bool>> done(jobs.size());
  const auto work = [&] {
    // Taking an index and advancing the counter is one atomic step, so no two workers get the same
    // job. Each worker ends on an index past the end: 3 jobs and 2 workers leave next at 5.
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      jobs[i].answer = Answer(jobs[i].position, options);
      // Must follow the writing of the answer: the release here pairs with the acquire in the
      // printing loop, which may read the answer only once the flag is set.
      done[i].store(true, std::memory_order_release);
      done[i].notify_all();
    }
  };
  // Declared after next and done so that it is destroyed first: a jthread joins in its destructor,
  // and the workers use both until they end.
  std::vector<std::jthread> workers;
  // A single job runs on the calling thread, so all flags are set before printing starts and no
  // wait blocks.
  if (options.jobs == 1) {
    work();
  } else {
    for (int i = 0; i < options.jobs; ++i) workers.emplace_back(work);
  }
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    // Waits for the jobs in order; if the third finishes first, its answer is held until the first
    // two are printed.
    done[i].wait(false, std::memory_order_acquire);
    std::cout << jobs[i].answer << '\n' << std::flush;
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (option == "--all-moves") {
      options.allMoves = true;
      continue;
    }
    // A null value tells ReadOption that the command line ended after the option's name.
    if (!ReadOption(option, i + 1 < argc ? argv[i + 1] : nullptr, options)) {
      std::fputs(kUsage, stderr);
      return 2;
    }
    ++i;
  }
  // Checked after the loop, as the two options may come in either order.
  if (options.allMoves && options.level) {
    std::fputs("kandrix-solve: --all-moves and --level do not go together\n", stderr);
    return 2;
  }
  // With one job at a time each line is answered as it is read; with more, the whole input
  // first.
  std::vector<Job> jobs;
  std::string line;
  for (long number = 1; std::getline(std::cin, line); ++number) {
    // getline leaves the carriage return of a Windows line end in place; it is not part of the
    // position.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const engine::ParsedPosition parsed = engine::ParsePosition(line);
    if (!parsed.error.empty()) {
      // With several jobs the good lines before this one are still waiting and must be answered
      // before the message; with one job the list is already empty.
      AnswerAll(jobs, options);
      std::fprintf(stderr, "kandrix-solve: line %ld: %s\n", number, parsed.error.c_str());
      return 1;
    }
    jobs.push_back({.position = parsed.position, .answer = {}});
    if (options.jobs == 1) {
      AnswerAll(jobs, options);
      // Without this the next call would answer and print the same position again.
      jobs.clear();
    }
  }
  // Answers the whole input when there are several jobs; with one job nothing is left and nothing
  // is printed.
  AnswerAll(jobs, options);
  return 0;
}
