// The supply of graded puzzles (sudoku.ini, [user] Graded=1): the next puzzle of each level,
// made ahead as a job of its own while the player plays and kept in the store
// ("graded0".."graded4": "seed count puzzle solution"), so that New Puzzle shows it at once.
// It owns its store keys; the window asks it for a puzzle.
#pragma once

#include <functional>
#include <string>

#include "solver/GradedGenerator.h"
#include "window/GameStore.h"

class BackgroundWork;

class GradedSupply {
 public:
  // A puzzle made ahead for a level: its seed, the count of givens it was made for (the
  // user-defined level), its givens and its solution as 81 characters each.
  struct Prepared {
    bool ready = false;
    long seed = 0;
    int count = 0;
    std::string puzzle, solution;
  };

  // `nextSeed` gives the seed of each puzzle made; `stored` is told when one was put into the
  // store, which the window then writes.
  GradedSupply(GameStore& store, BackgroundWork& work, std::function<long()> nextSeed,
               std::function<void()> stored);
  ~GradedSupply();
  GradedSupply(const GradedSupply&) = delete;
  GradedSupply& operator=(const GradedSupply&) = delete;

  // The prepared puzzles kept in the store, read and checked now. A damaged or edited entry
  // (not a full grid that obeys the rules, givens from it, one solution) is made again.
  // Nothing needs to call it: the first prepareSoon or take reads them when no load did yet,
  // so that a game restored at start-up leaves them until the window is up.
  void load();
  // Starts making the next missing puzzle, level `first` first, the user-defined one with
  // `userCount` givens; the event loop takes it in and starts the next.
  void prepareSoon(int first, int userCount);
  // Stops the making (quitting, and the destructor): its job ends as soon as it sees it.
  void stop();
  bool preparing() const { return level_ >= 0; }
  // What the supply holds for `level`; nothing before the stored ones were read.
  const Prepared& prepared(int level) const { return prepared_[level]; }
  // A prepared puzzle of `level` that is ready and made for `userCount` givens (level 4).
  bool fits(int level, int userCount) const;
  // The prepared puzzle of `level`, unless `seed` names another (0 names none): taken out of
  // the supply and the store. False when none fits.
  bool take(int level, long seed, int userCount, solver::GradedPuzzle& puzzle, long& usedSeed);

 private:
  GameStore& store_;
  BackgroundWork& work_;
  std::function<long()> nextSeed_;
  std::function<void()> stored_;
  Prepared prepared_[5];
  bool loaded_ = false;  // the store's entries were read into prepared_
  int job_ = 0;     // the job making it, 0 for none
  int asked_ = 0;   // how many makings were started: a stopped one's end is told apart
  int level_ = -1;  // the level being made, -1 for none
  long seed_ = 0;
  int count_ = 0;
  int first_ = 0, userCount_ = 0;  // what the last prepareSoon asked for
};
