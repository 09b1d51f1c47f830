// Time to read game files: a whole saved game, and the worst a player can pick, a large file
// of noise, of which the reader takes only its first kGameFileReadCap bytes. Memory is bounded
// by the same cap; the counter "bytes" shows what one load holds.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

#include "core/GameFiles.h"
#include "platform/ReadFile.h"

namespace {

std::string savedGame() {
  core::Game game;
  core::importPuzzle(game, ".1......9...3..8........6......124..7.3......5........8..6.........4..2....7...5.");
  game.board.forEach([](core::Cell& cell, int, int) {
    if (!cell.given) cell.hints = core::kAllHints;
  });
  return core::gameFileText(game.board);
}

void BM_ParseSavedGame(benchmark::State& state) {
  const std::string bytes = savedGame();
  for (auto _ : state) benchmark::DoNotOptimize(core::parseGameFile(bytes));
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ParseSavedGame)->Unit(benchmark::kMicrosecond);

// Reads a megabyte of noise from disk and parses what the cap lets through.
void BM_LoadMegabyteOfNoise(benchmark::State& state) {
  std::string name = (std::filesystem::temp_directory_path() / "bench-gamefiles-XXXXXX").string();
  const int fd = mkstemp(name.data());
  if (fd < 0) {
    state.SkipWithError("no temporary file");
    return;
  }
  std::mt19937 rng(1);
  std::string junk(1 << 20, '\0');
  for (char& ch : junk) ch = static_cast<char>(rng());
  const bool written = write(fd, junk.data(), junk.size()) == static_cast<ssize_t>(junk.size());
  close(fd);
  std::string bytes;
  for (auto _ : state) {
    if (!written || platform::readRegularFile(name, core::kGameFileReadCap, bytes) != platform::ReadResult::Read) {
      state.SkipWithError("cannot read the noise back");
      break;
    }
    benchmark::DoNotOptimize(core::parseGameFile(bytes));
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
  std::remove(name.c_str());
}
BENCHMARK(BM_LoadMegabyteOfNoise)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
