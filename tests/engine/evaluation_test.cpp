// SPDX-License-Identifier: GPL-3.0-or-later
// The learned evaluation: the board's eight symmetries score alike, every pattern reads the
// squares it should, and the weights loader refuses damaged or missing weights with a reason.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>

#include "engine/bitboard.h"
#include "engine/evaluation.h"
#include "engine/patterns.h"
#include "engine/position_text.h"
#include "engine/weights.h"
#include "tests/engine/random_positions.h"

namespace {

using engine::Bitboard;
using engine::Position;

// A symmetry of the board applied square by square: (file, rank) to the image given.
template <typename Map>
Bitboard Transformed(Bitboard discs, Map map) {
  Bitboard image = 0;
  for (int square = 0; square < 64; ++square) {
    if (!(discs & engine::SquareBit(square))) continue;
    const auto [file, rank] = map(square % 8, square / 8);
    image |= engine::SquareBit(rank * 8 + file);
  }
  return image;
}

Position Transformed(const Position& position, int symmetry) {
  const auto map = [symmetry](int file, int rank) {
    if (symmetry & 4) std::swap(file, rank);
    if (symmetry & 1) file = 7 - file;
    if (symmetry & 2) rank = 7 - rank;
    return std::pair{file, rank};
  };
  return {Transformed(position.own, map), Transformed(position.other, map)};
}

// Weights drawn at random, the same for configurations that a pattern's own symmetry pairs.
engine::EvaluationWeights RandomWeights() {
  engine::EvaluationWeights weights;
  std::mt19937 random(7);
  for (int phase = 0; phase < engine::kPhases; ++phase) {
    std::int16_t* values = weights.Phase(phase);
    for (int i = 0; i < engine::kPatternWeights; ++i) {
      values[i] = std::int16_t(int(random() % 201) - 100);
    }
    for (int i = 0; i < engine::kPatternWeights; ++i) values[i] = values[engine::SharedIndex(i)];
    values[engine::kMobility] = 37;
    values[engine::kPotentialMobility] = -11;
    values[engine::kBias] = 5;
  }
  return weights;
}

TEST(Evaluation, TheEightSymmetriesOfAPositionScoreAlike) {
  const engine::EvaluationWeights random = RandomWeights();
  for (const engine::EvaluationWeights* weights : {&random, &engine::ShippedWeights()}) {
    engine::UseWeights(weights);
    for (int empties = 58; empties >= 4; empties -= 3) {
      for (std::uint64_t game = 0; game < 4; ++game) {
        const Position position = random_positions::RandomGamePosition(empties, game);
        SCOPED_TRACE(engine::PositionText(position, true));
        const int score = engine::Evaluate(position);
        for (int symmetry = 1; symmetry < 8; ++symmetry) {
          EXPECT_EQ(engine::Evaluate(Transformed(position, symmetry)), score) << symmetry;
        }
      }
    }
  }
  engine::UseWeights(nullptr);
}

// How many patterns read a square: placing one disc there changes exactly that many of them.
TEST(Evaluation, EachSquareIsReadByItsPatterns) {
  struct Coverage {
    const char* square;
    int patterns;
  };
  // a1: two edges, its 3 × 3 block, two 2 × 5 blocks, the long diagonal. b1: one edge, the 3 × 3
  // block, two 2 × 5 blocks, column b, the diagonal of seven. b2: two edges (as X square), the
  // 3 × 3 block, two 2 × 5 blocks, row 2, column b, the long diagonal. d4: row 4, column d,
  // the long diagonal, the diagonal of seven. e1: one edge, two 2 × 5 blocks, column e (the
  // fourth from the right), the diagonals of four and of five.
  constexpr Coverage kCoverage[] = {{"a1", 6}, {"b1", 6}, {"b2", 8}, {"d4", 4},
                                    {"e1", 6}, {"h8", 6}, {"g7", 8}, {"c3", 5}};
  // c3: the 3 × 3 block, row 3, column c, the long diagonal, the anti-diagonal of five.
  engine::PatternIndexes empty, one;
  engine::ReadPatterns({0, 0}, empty);
  for (const Coverage& coverage : kCoverage) {
    const int square = (coverage.square[1] - '1') * 8 + (coverage.square[0] - 'a');
    for (const bool own : {true, false}) {
      const Bitboard disc = engine::SquareBit(square);
      engine::ReadPatterns({own ? disc : 0, own ? 0 : disc}, one);
      int changed = 0;
      for (int i = 0; i < engine::kPatternInstances; ++i) changed += one[i] != empty[i];
      EXPECT_EQ(changed, coverage.patterns) << coverage.square;
    }
  }
}

// The pattern state a search updates move by move, passes included, is the one read afresh from
// each position of random games, for both sides, and scores the same with any weights.
TEST(Evaluation, PatternsUpdatedByMovesEqualThoseReadAfresh) {
  const engine::EvaluationWeights random = RandomWeights();
  for (const engine::EvaluationWeights* weights : {&random, &engine::ShippedWeights()}) {
    engine::UseWeights(weights);
    for (std::uint64_t game = 0; game < 40; ++game) {
      std::mt19937_64 chance(900 + game);
      Position position = random_positions::kStart;
      engine::PatternState patterns = engine::ReadPatternState(position);
      while (!engine::IsGameOver(position)) {
        const Bitboard moves = engine::LegalMoves(position);
        if (!moves) {
          position = engine::AfterPass(position);
          patterns = engine::PatternsAfterPass(patterns);
          continue;
        }
        const int square = random_positions::RandomMove(position, chance);
        const Bitboard flips = engine::Flips(position, square);
        patterns = engine::PatternsAfterMove(patterns, square, flips);
        position = engine::AfterMove(position, square, flips);
        SCOPED_TRACE(engine::PositionText(position, true));
        const engine::PatternState afresh = engine::ReadPatternState(position);
        ASSERT_EQ(patterns.own, afresh.own);
        ASSERT_EQ(patterns.other, afresh.other);
        engine::PatternIndexes read;
        engine::ReadPatterns(position, read);
        ASSERT_EQ(patterns.own, read);
        engine::ReadPatterns(engine::AfterPass(position), read);
        ASSERT_EQ(patterns.other, read);
        ASSERT_EQ(engine::Evaluate(position, patterns.own, engine::LegalMoves(position)),
                  engine::Evaluate(position));
      }
    }
  }
  engine::UseWeights(nullptr);
}

std::string WriteFile(const std::string& name, const std::vector<unsigned char>& bytes) {
  const std::string path = testing::TempDir() + name;
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return path;
}

TEST(Weights, ReadBackAsWritten) {
  const engine::EvaluationWeights weights = RandomWeights();
  const engine::LoadedWeights loaded =
      engine::ReadWeightsFile(WriteFile("sound.weights", engine::WeightsBytes(weights)));
  EXPECT_EQ(loaded.error, "");
  EXPECT_EQ(loaded.weights.values, weights.values);
  EXPECT_EQ(engine::ParseWeights(engine::WeightsBytes(engine::ShippedWeights())).error, "");
}

TEST(Weights, DamagedOrMissingFilesAreRefusedWithTheirReason) {
  const std::vector<unsigned char> sound = engine::WeightsBytes(RandomWeights());
  struct Damage {
    const char* name;
    void (*harm)(std::vector<unsigned char>&);
    const char* reason;
  };
  const Damage kDamages[] = {
      {"truncated", [](auto& b) { b.resize(b.size() - 1000); }, "bytes, expected"},
      {"header only", [](auto& b) { b.resize(14); }, "magic"},
      {"empty", [](auto& b) { b.clear(); }, "magic"},
      {"wrong magic", [](auto& b) { b[0] = 'Z'; }, "magic"},
      {"wrong version", [](auto& b) { b[8] = 9; }, "version 9"},
      {"other shape", [](auto& b) { b[12] = 3; }, "shape"},
      {"flipped weight", [](auto& b) { b[5000] ^= 0x10; }, "checksum"},
      {"flipped checksum", [](auto& b) { b.back() ^= 1; }, "checksum"},
      {"longer", [](auto& b) { b.push_back(0); }, "bytes, expected"},
  };
  for (const Damage& damage : kDamages) {
    std::vector<unsigned char> bytes = sound;
    damage.harm(bytes);
    const engine::LoadedWeights loaded =
        engine::ReadWeightsFile(WriteFile("damaged.weights", bytes));
    EXPECT_NE(loaded.error.find(damage.reason), std::string::npos)
        << damage.name << ": " << loaded.error;
    EXPECT_NE(loaded.error.find("damaged.weights"), std::string::npos) << damage.name;
    EXPECT_TRUE(loaded.weights.values.empty()) << damage.name;
  }
  const engine::LoadedWeights missing = engine::ReadWeightsFile(testing::TempDir() + "none");
  EXPECT_NE(missing.error.find("cannot open"), std::string::npos) << missing.error;
  EXPECT_TRUE(missing.weights.values.empty());
}

}  // namespace
