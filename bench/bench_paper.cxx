// Time to put the game on paper: one PDF page of each kind drawn into memory, and the same
// page written as Save offline writes it (safely: a new file synced and renamed over the old
// one, which is most of the time); and a booklet of 6 graded Hard puzzles, made from a seed,
// drawn and written. Counters show each file's size.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/GameFiles.h"
#include "paper/Paper.h"
#include "platform/SafeFile.h"
#include "solver/GradedGenerator.h"

namespace {

// A game in progress: the puzzle, some values of the player's, and every open cell's marks.
core::Board gameInProgress() {
  core::Game game;
  core::importPuzzle(game, "9.65..8............8.9.3...........2.6.3..5..813..9....3..6..98...1....7.5...7.26");
  game.board.at(0, 1).setValue(2);
  game.board.at(1, 0).setValue(1);
  game.board.forEach([](core::Cell& cell, int, int) {
    if (cell.value == 0) cell.hints = core::kAllHints;
  });
  return game.board;
}

std::string scratchFile(const char* name) { return (std::filesystem::temp_directory_path() / name).string(); }

void BM_PageDrawn(benchmark::State& state) {
  const core::Board board = gameInProgress();
  const int kind = static_cast<int>(state.range(0));
  std::string page;
  for (auto _ : state) {
    page = paper::pagePdf(board, kind, paper::Paper::A4, "Sudoku \u2013 Hard");
    benchmark::DoNotOptimize(page.data());
  }
  state.counters["bytes"] = static_cast<double>(page.size());
}
BENCHMARK(BM_PageDrawn)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_PageWritten(benchmark::State& state) {
  const core::Board board = gameInProgress();
  const int kind = static_cast<int>(state.range(0));
  const std::string path = scratchFile("bench-paper-page.pdf");
  for (auto _ : state) {
    if (!platform::writeFileSafely(path, paper::pagePdf(board, kind, paper::Paper::A4, "Sudoku \u2013 Hard"))) {
      state.SkipWithError("cannot write the page");
      break;
    }
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_PageWritten)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

// As sudoku-core booklet --level 2 --count 6 makes it: a different seed each round, so that the
// figure is a spread of digs rather than one lucky seed.
void BM_BookletOfSixHard(benchmark::State& state) {
  const std::string path = scratchFile("bench-paper-booklet.pdf");
  long seed = 1;
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::vector<paper::BookletPuzzle> puzzles;
    for (const solver::GradedPuzzle& p : solver::gradedSeries(seed++, 2, 28, 6))
      puzzles.push_back(paper::bookletPuzzle(p.solution, p.given));
    const std::string booklet = paper::bookletPdf(puzzles, 2, 6, paper::Paper::A4);
    bytes = booklet.size();
    if (!platform::writeFileSafely(path, booklet)) {
      state.SkipWithError("cannot write the booklet");
      break;
    }
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  std::remove(path.c_str());
}
BENCHMARK(BM_BookletOfSixHard)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
