// orvane-bench: the search signature and the speed table.
//
//   orvane-bench --signature [--exhaustive]
//       Searches a fixed list of positions at fixed classes and prints one number folding every
//       answer, every cell and every priority field left behind. Any change of what the search
//       does changes the number; pure speed work must not. --exhaustive uses the reference search.
//   orvane-bench --table
//       Times the fast and the exhaustive search on the benchmark positions at 3/6, 4/8 and 4/10.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "bench_positions.h"
#include "search.h"

using namespace orvane::engine;

namespace {

using SearchFn = bool (CPlayer::*)(int32_t*, int32_t);

struct SignatureClass {
  int32_t width, depth;
  size_t positions;  // how many of the positions, from the first
};

constexpr SignatureClass kSignatureClasses[] = {{1, 1, 99}, {2, 4, 99}, {3, 6, 99},
                                                {4, 6, 99}, {4, 8, 99}, {4, 10, 2}};

// FNV-1a over 32-bit words.
uint64_t Fold(uint64_t hash, int32_t value) {
  for (int32_t shift = 0; shift < 32; shift += 8) {
    hash ^= (static_cast<uint32_t>(value) >> shift) & 0xFF;
    hash *= 0x100000001B3ull;
  }
  return hash;
}

uint64_t Signature(SearchFn search) {
  uint64_t hash = 0xCBF29CE484222325ull;
  for (const SignatureClass& c : kSignatureClasses) {
    for (size_t p = 0; p < BenchPositions().size() && p < c.positions; ++p) {
      for (int32_t colour : {1, 2, 0}) {
        CPlayer player;
        SetUp(player, BenchPositions()[p]);
        player.SetClass(c.width, c.depth);
        int32_t out[2] = {-1, -1};
        hash = Fold(hash, (player.*search)(out, colour));
        hash = Fold(Fold(hash, out[0]), out[1]);
        for (const auto& row : player.m_cell) {
          for (const Cell& cell : row)
            hash = Fold(hash, cell.priority);
        }
      }
    }
  }
  return hash;
}

struct Timing {
  double milliseconds;
  uint64_t lines;
};

Timing Time(SearchFn search, const BenchPosition& position, int32_t width, int32_t depth) {
  CPlayer player;
  SetUp(player, position);
  player.SetClass(width, depth);
  player.ResetSearchNodeCount();
  int32_t runs = 0;
  const auto start = std::chrono::steady_clock::now();
  double elapsed = 0;
  // Repeats quick searches for at least 0.2 s; a slow one runs once.
  do {
    int32_t out[2];
    (player.*search)(out, position.colourToMove);
    ++runs;
    elapsed =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  } while (elapsed < 200);
  return {elapsed / runs, player.SearchNodeCount() / static_cast<uint64_t>(runs)};
}

void PrintTable() {
  std::printf(
      "| position | class | exhaustive ms | fast ms | ratio | exhaustive lines | fast lines |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  const int32_t classes[][2] = {{3, 6}, {4, 8}, {4, 10}};
  for (const auto& c : classes) {
    double logRatios = 0;
    double slowest = 0;
    for (const BenchPosition& position : BenchPositions()) {
      const Timing reference = Time(&CPlayer::GetBestPosExhaustive, position, c[0], c[1]);
      const Timing fast = Time(&CPlayer::GetBestPos, position, c[0], c[1]);
      const double ratio = reference.milliseconds / fast.milliseconds;
      logRatios += std::log(ratio);
      slowest = fast.milliseconds > slowest ? fast.milliseconds : slowest;
      std::printf("| %s | %d/%d | %.3f | %.4f | %.0f | %llu | %llu |\n", position.name, c[0], c[1],
                  reference.milliseconds, fast.milliseconds, ratio,
                  static_cast<unsigned long long>(reference.lines),
                  static_cast<unsigned long long>(fast.lines));
      std::fflush(stdout);
    }
    std::printf(
        "| geometric mean ratio at %d/%d: %.0f; slowest fast search %.4f ms | | | | | | |\n", c[0],
        c[1], std::exp(logRatios / BenchPositions().size()), slowest);
  }
}

int Usage() {
  std::fputs("usage: orvane-bench --signature [--exhaustive] | --table\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const bool signature = argc >= 2 && std::strcmp(argv[1], "--signature") == 0;
  const bool exhaustive = argc == 3 && std::strcmp(argv[2], "--exhaustive") == 0;
  if (signature && (argc == 2 || exhaustive)) {
    const SearchFn search = exhaustive ? &CPlayer::GetBestPosExhaustive : &CPlayer::GetBestPos;
    std::printf("%llu\n", static_cast<unsigned long long>(Signature(search)));
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--table") == 0) {
    PrintTable();
    return 0;
  }
  return Usage();
}
