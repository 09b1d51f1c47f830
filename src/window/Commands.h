// The window's commands by name: every menu entry that does something and every key the
// window takes outside the menu. One table (Commands.cxx) gives each its label, shortcut,
// kind, place in the menu and what it does; the menu is built from it and the keys are
// looked up in it, so nothing finds an entry by its position.
#pragma once

#include <FL/Enumerations.H>

class Sudoku;

enum class Command {
  // Game
  NewPuzzle,
  CheckGame,
  RestartGame,
  ShowSolution,
  InputPuzzle,
  SavePuzzle,
  SaveGame,
  LoadGame,
  PrintPuzzle,
  PrintPuzzleHints,
  PrintGame,
  Quit,
  // Difficulty: the five levels in the order of their numbers (levelCommand).
  LevelEasy,
  LevelMedium,
  LevelHard,
  LevelImpossible,
  LevelUser,
  // Settings
  HasSound,
  AutoHints,
  AutoUnique,
  AutoPromoteUnique,
  // Functions
  Hints,
  HintThisCell,
  UpdateHintsFromThisCell,
  ShowUniqueHints,
  PromoteUniqueHints,
  RemoveHints,
  ShowThisValue,
  RemoveBackgrounds,
  SpoilCell,
  // Unique Puzzle
  CountSolutions,
  ToPuzzleCell,
  ToUserCell,
  AutoCheckUnique,
  // Help
  About,
  // Keys outside the menu.
  ExplainNext,
  NudgeNext,
  Undo,
  Redo,
  StayOpen,
  Pause,
};

// The command of level 0 (Easy) to 4 (User defined).
inline Command levelCommand(int level) { return static_cast<Command>(static_cast<int>(Command::LevelEasy) + level); }

// One row of the table: a submenu's title, the end of a submenu, a command in the menu, or a
// command only a key reaches.
struct CommandRow {
  enum Kind { kSubmenu, kEnd, kPlain, kToggle, kRadio, kKeyOnly };
  Kind kind;
  Command name;  // for kPlain, kToggle, kRadio and kKeyOnly
  const char* label;
  int shortcut;
  // A line under the entry in the menu.
  bool divider;
  // The command changes the board: refused while an animation runs, and one move of the
  // player (Sudoku::command). Otherwise it runs as it is.
  bool move;
  void (*run)(Sudoku& game);
};

// When the window looks a key up: first of all, before the explanation's own handling of
// keys (its strip's Page Up and Down, and the keys that end explaining, are its own); the
// same, but only with the game's clock on (sudoku.ini [user] Clock=1: without it the key is
// none of the window's, as it never was); or once no widget and no menu entry has taken the
// key as a shortcut.
enum class KeyStage { First, FirstWithClock, Shortcut };

// Keys that are only held with another: pressing one alone is no key of its own.
inline bool modifierKey(int key) {
  return key == FL_Shift_L || key == FL_Shift_R || key == FL_Control_L || key == FL_Control_R || key == FL_Alt_L ||
         key == FL_Alt_R || key == FL_Meta_L || key == FL_Meta_R || key == FL_Caps_Lock || key == FL_Num_Lock ||
         key == FL_Scroll_Lock;
}

// A key of the window: `key` with every modifier of `needs` held and none of `refuses`.
struct KeyRow {
  KeyStage stage;
  int key;
  int needs;
  int refuses;
  Command name;
};
