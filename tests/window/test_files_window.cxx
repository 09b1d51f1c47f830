// Puzzle strings, game files and printable files through the window's menu commands: the
// dialogs, the flags, the title, the store and the standard-output lines. The formats
// themselves are tested in test_gamefiles and test_printout.
#include "window/GameFixture.h"

#include <FL/Fl.H>

#include <filesystem>
#include <fstream>
#include <cstdio>
#include <sstream>

#include "core/GameFiles.h"
#include "core/Printout.h"
#include "support/Boards.h"

using testgame::GameTest;

namespace {
// Holds 17 givens, the first of them a 1 in r1c2. The import test checks the title's count and the
// stored numbers against these.
const char* const kExample =
    ".1......9...3..8........6......124..7.3......5........8..6.........4..2....7...5.";

// Reads in binary, so line endings are compared byte for byte. A file that cannot be opened gives
// an empty string, the same as an empty file.
std::string slurp(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
}  // namespace

class Files : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Sudoku::prefs_.set("hassound", 0);
    rebuild();
    // Level 8 is titled Easy; the bad-file test expects that title to survive a failed load.
    game->new_game(8);
    settle();
  }
  // Returns what the callback prints before it returns. settle() is not called here, so a test
  // that needs the queued work done as well has to call it itself. Captures cannot be nested, so
  // this must not run inside another capture.
  std::string stdoutOf(void (*callback)(Fl_Widget*, void*)) {
    testing::internal::CaptureStdout();
    callback(game->menubar(), nullptr);
    return testing::internal::GetCapturedStdout();
  }
};

TEST_F(Files, InputPuzzleImportsAndSaysWhenTheLengthIsWrong) {
  answers.inputs = {kExample};
  EXPECT_EQ(stdoutOf(Sudoku::input_cb), std::string("import=") + kExample + "\n");
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_EQ(givens(), 17);
  EXPECT_STREQ(game->label(), "Sudoku - !!Imported(17)!!");
  EXPECT_EQ(stored("imported"), 1);
  EXPECT_EQ(stored("hassolution"), 0);
  EXPECT_FALSE(marked(Command::LevelEasy));
  // An import fills the solution with the givens alone: r1c2 answers 1, the empty r1c1 answers 0.
  // That agrees with hassolution being 0 above.
  EXPECT_EQ(game->solutionAt(0, 1), 1);
  EXPECT_EQ(game->solutionAt(0, 0), 0);
  EXPECT_FALSE(game->undo());  // a new history

  // Only the digits 1 to 9 become givens. In "12 4a0789" the space, the a and the 0 each take up a
  // cell and leave it empty, so 1, 2, 4, 7, 8 and 9 make 6 givens. In the long string the 1 near
  // the end is dropped with the x, so the count stays at 9.
  const struct {
    const char* text;
    const char* message;
    int givens;
  } cases[] = {
      {"123456789a", "import string is TOO SHORT, padding empty cells!\n", 9},
      {"", "import string is TOO SHORT, padding empty cells!\n", 0},
      {"12 4a0789", "import string is TOO SHORT, padding empty cells!\n", 6},
      {"123456789........................................................................1x",
       "import string is TOO LONG, ignoring additional characters!!!\n", 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    answers.messages.clear();
    answers.inputs = {c.text};
    stdoutOf(Sudoku::input_cb);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0], c.message);
    EXPECT_EQ(givens(), c.givens);
  }
  // With the automatic settings on, the hints follow the import.
  Sudoku::prefs_.set("autohints", 1);
  rebuild();
  answers.inputs = {kExample};
  stdoutOf(Sudoku::input_cb);
  // r1c1 sees 1 and 9 in its row and 7, 5 and 8 in its column, which leaves 2, 3, 4 and 6 as
  // candidates. hintsGet returns the digit itself when the mark is there and 0 when it is not.
  EXPECT_EQ(cell(0, 0)->hintsGet(2), 2);
  // Cancelled: nothing changes.
  const std::string before = values();
  // The one input has been used up, so this dialog counts as cancelled. settle() runs within the
  // capture, so a line printed late would be noticed too.
  testing::internal::CaptureStdout();
  Sudoku::input_cb(game->menubar(), nullptr);
  settle();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(values(), before);
}

// Both puzzles have exactly 81 characters, so the only message is the one about the rules and no
// length warning mixes in. With nine equal rows every cell clashes down its column, hence 81
// yellow cells; "11" marks just the two cells that clash.
TEST_F(Files, APuzzleThatBreaksTheRulesIsToldAndNeverSolved) {
  std::string rows;
  for (int r = 0; r < 9; ++r) rows += "123456789";
  const struct {
    std::string text;
    const char* told;
    int yellow;
  } cases[] = {
      {rows, "This puzzle breaks the rules: r1c1 and r2c1 both hold 1.\nIt has no solution.\n", 81},
      {"11" + std::string(79, '.'),
       "This puzzle breaks the rules: r1c1 and r1c2 both hold 1.\nIt has no solution.\n", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    answers.messages.clear();
    answers.inputs = {c.text.c_str()};
    stdoutOf(Sudoku::input_cb);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0], c.told);
    EXPECT_EQ(countColour(FL_YELLOW), c.yellow);
    EXPECT_EQ(countColour(FL_GREEN), 0);
    // The player's own check must leave the same cells yellow and turn none green, since there is
    // no solution to compare with.
    Sudoku::check_cb(game->menubar(), nullptr);
    settle();
    EXPECT_EQ(countColour(FL_YELLOW), c.yellow);
    EXPECT_EQ(countColour(FL_GREEN), 0);
  }
}

TEST_F(Files, SaveGameThenLoadGameRoundTrips) {
  // Finds the first cell that is not a given, which is one the player may fill.
  int user = 0;
  while (cell(user / 9, user % 9)->readonlyGet()) ++user;
  cell(user / 9, user % 9)->valueSet(game->solutionAt(user / 9, user % 9));
  // The last cell is emptied, freed and given the marks 4 and 9. These marks tell the two formats
  // apart below: the game file brings the 9 back, the puzzle file does not.
  cell(8, 8)->valueSet(0);
  cell(8, 8)->readonlySet(false);
  cell(8, 8)->hintsSet(4);
  cell(8, 8)->hintsSet(9);
  const std::string board = values();
  // The names are handed out in the order of the dialogs: savegame_cb takes game.su, savepuzzle_cb
  // takes puzzle.sdk.
  answers.files = {"game.su", "puzzle.sdk"};
  Sudoku::savegame_cb(game->menubar(), nullptr);
  Sudoku::savepuzzle_cb(game->menubar(), nullptr);
  EXPECT_EQ(slurp("game.su"), core::gameFileText(game->model().board));
  EXPECT_EQ(slurp("puzzle.sdk"), core::puzzleFileText(game->model().board));
  EXPECT_TRUE(answers.messages.empty());

  game->new_game(9);
  settle();
  // A move of the game before the load: the loaded game starts with nothing to undo.
  int empty = 0;
  while (cell(empty / 9, empty % 9)->readonlyGet()) ++empty;
  // The 5 goes in as a key press and not through valueSet, because the test needs a real move in
  // the history that the load must then discard.
  Fl::e_keysym = '5';
  Fl::e_state = 0;
  static_cast<Fl_Widget*>(cell(empty / 9, empty % 9))->handle(FL_KEYBOARD);
  ASSERT_EQ(cell(empty / 9, empty % 9)->valueGet(), 5);
  answers.files = {"game.su"};
  EXPECT_EQ(stdoutOf(Sudoku::loadgame_cb), "");
  EXPECT_EQ(values(), board);
  EXPECT_FALSE(game->undo());
  EXPECT_EQ(values(), board);
  EXPECT_EQ(cell(8, 8)->hintsGet(9), 9);
  // A loaded game counts as an import: no level, no known solution, and a title whose number is
  // the count of givens in the file.
  EXPECT_EQ(stored("imported"), 1);
  EXPECT_EQ(stored("hassolution"), 0);
  EXPECT_EQ(game->puzzlecells(), givens());
  EXPECT_EQ(std::string(game->label()), "Sudoku - !!Imported(" + std::to_string(givens()) + ")!!");
  EXPECT_FALSE(marked(Command::LevelEasy));

  // A puzzle file loads as the puzzle alone.
  answers.files = {"puzzle.sdk"};
  stdoutOf(Sudoku::loadgame_cb);
  // The two texts agree only if no value of the player's is left on the board, as the puzzle text
  // holds the givens alone.
  EXPECT_EQ(values(), core::puzzleFileText(game->model().board));
  EXPECT_EQ(cell(8, 8)->hintsGet(9), 0);
}

TEST_F(Files, ABadOrMissingFileKeepsTheGame) {
  game->setFocusCell(0, 0);
  int user = 0;
  while (cell(user / 9, user % 9)->readonlyGet()) ++user;
  Fl::e_keysym = '5';
  Fl::e_state = 0;
  static_cast<Fl_Widget*>(cell(user / 9, user % 9))->handle(FL_KEYBOARD);
  const std::string board = values();
  const int solution = game->solutionAt(4, 4);
  // Positions count from 0, so after 80 dots the line feed stands at position 80, where the last
  // cell is due: 80 / 9 = 8 and 80 % 9 = 8, hence cell(8,8).
  std::ofstream("short.su", std::ios::binary) << std::string(80, '.') << "\n";
  std::ofstream("lines.su", std::ios::binary) << std::string(81, '.') << "\n0,0:1\n0 1:2\n";

  answers.files = {"short.su"};
  EXPECT_EQ(stdoutOf(Sudoku::loadgame_cb), "quited reading file");
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0], "Invalid character on position 80, cell(8,8). Quitting input.\n");
  EXPECT_EQ(values(), board);
  EXPECT_EQ(game->solutionAt(4, 4), solution);
  EXPECT_STREQ(game->label(), "Sudoku - Easy");
  // Undo followed by redo puts the 5 back, so the comparisons with the saved board further down
  // still hold.
  EXPECT_TRUE(game->undo());  // the player's move is still there to undo
  EXPECT_TRUE(game->redo());

  // A wrong line is printed as the design has it, and told in the window with the file's
  // name and the same line: the design counts the lines after the puzzle line. The puzzle
  // with the line feed that echo writes is such a file.
  std::ofstream("echoed.sdk", std::ios::binary) << kExample << "\n";
  const struct {
    const char* file;
    const char* printed;
    const char* told;
  } wrongLines[] = {
      {"lines.su", "wrong format in line 2: [0 1:2]\nquited reading file",
       "The file lines.su could not be loaded:\nline 2 after the puzzle line is not a cell line: [0 1:2]\n"
       "The game goes on as it was.\n"},
      {"echoed.sdk", "wrong format in line 1: []\nquited reading file",
       "The file echoed.sdk could not be loaded:\nline 1 after the puzzle line is not a cell line: []\n"
       "The game goes on as it was.\n"},
  };
  for (const auto& c : wrongLines) {
    answers.messages.clear();
    answers.files = {c.file};
    EXPECT_EQ(stdoutOf(Sudoku::loadgame_cb), c.printed);
    ASSERT_EQ(answers.messages.size(), 1u) << c.file;
    EXPECT_EQ(answers.messages[0], c.told);
    EXPECT_EQ(values(), board);
  }

  answers.messages.clear();
  // The percent sign would garble the message if the name were ever used as a format string.
  answers.files = {"no such 100%.su"};
  EXPECT_EQ(stdoutOf(Sudoku::loadgame_cb), "");
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0], "Unable to open file (no such 100%.su)\n");
  EXPECT_EQ(values(), board);
  // Past the chooser the level's mark goes in every case.
  EXPECT_FALSE(marked(Command::LevelEasy));
}

TEST_F(Files, EverySaveThatCannotBeWrittenIsReportedAndLeavesTheOldFile) {
  // The quotes, the percent sign and the accented letter must reach the message unchanged.
  const char* missing = "no folder/\"100%\" é.su";
  const struct {
    void (*callback)(Fl_Widget*, void*);
  } writers[] = {{Sudoku::savepuzzle_cb}, {Sudoku::savegame_cb}, {Sudoku::printpuzzle_cb},
                 {Sudoku::printpuzzlehints_cb}, {Sudoku::printgame_cb}};
  for (const auto& wr : writers) {
    answers.messages.clear();
    answers.files = {missing};
    wr.callback(game->menubar(), nullptr);
    ASSERT_EQ(answers.messages.size(), 1u);
    EXPECT_EQ(answers.messages[0], std::string("Unable to write file (") + missing + ")\n");
  }
  // A folder in the way: the save fails and the folder stays as it was.
  std::filesystem::create_directory("taken.su");
  answers.messages.clear();
  answers.files = {"taken.su"};
  Sudoku::savegame_cb(game->menubar(), nullptr);
  EXPECT_EQ(answers.messages.size(), 1u);
  EXPECT_TRUE(std::filesystem::is_directory("taken.su"));
  // The folder must be the only entry in the working directory: no failed save, here or above, may
  // leave a partial or temporary file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);
}

TEST_F(Files, EverySaveAsksBeforeReplacingAFile) {
  void (*const writers[])(Fl_Widget*, void*) = {Sudoku::savepuzzle_cb, Sudoku::savegame_cb,
                                                Sudoku::printpuzzle_cb, Sudoku::printpuzzlehints_cb,
                                                Sudoku::printgame_cb};
  for (auto writer : writers) {
    std::ofstream("existing.su", std::ios::binary) << "precious data\n";
    answers.questions.clear();
    // Three names but only two choices, because the third save goes to a new name and must not
    // ask. The choices are button positions: 0 is Cancel, 1 is Replace.
    answers.files = {"existing.su", "existing.su", "new.su"};
    answers.choices = {0, 1};
    writer(game->menubar(), nullptr);  // Cancel
    ASSERT_EQ(answers.questions.size(), 1u);
    EXPECT_EQ(answers.questions[0],
              "The file existing.su already exists.\nDo you want to replace it?|Cancel|Replace|");
    EXPECT_EQ(slurp("existing.su"), "precious data\n");
    writer(game->menubar(), nullptr);  // Replace
    EXPECT_NE(slurp("existing.su"), "precious data\n");
    writer(game->menubar(), nullptr);  // a new file: nothing to ask
    EXPECT_EQ(answers.questions.size(), 2u);
    // The same board written twice gives the same bytes, so the replaced file has no remnant of
    // its old text.
    EXPECT_EQ(slurp("new.su"), slurp("existing.su"));
    // Without this the next writer would find new.su in place and ask a third question.
    std::remove("new.su");
  }
  EXPECT_TRUE(answers.messages.empty());
}

TEST_F(Files, ALongFileNameIsShortenedInTheMiddle) {
  const std::string name = "no folder/" + std::string(150, 'a') + "\u00e9" + std::string(150, 'b') + ".su";
  answers.files = {name.c_str()};
  Sudoku::savegame_cb(game->menubar(), nullptr);
  ASSERT_EQ(answers.messages.size(), 1u);
  // The name is cut to 60 characters: 29 from the front, the ellipsis and 30 from the end, so both
  // the folder and the extension stay readable. With a limit of 4 the same split keeps 1 and 2.
  const std::string shown = "no folder/" + std::string(19, 'a') + "\u2026" + std::string(27, 'b') + ".su";
  EXPECT_EQ(answers.messages[0], "Unable to write file (" + shown + ")\n");
  // Characters are counted, not bytes: the cut never splits one.
  EXPECT_EQ(ui::shortName("\u00e9\u00e9\u00e9\u00e9\u00e9", 4), "\u00e9\u2026\u00e9\u00e9");
  EXPECT_EQ(ui::shortName("short.su"), "short.su");
}

TEST_F(Files, PrintableKindsFollowTheIniFileReadBeforeEachDrawing) {
  answers.files = {"p1.txt", "p2.txt", "p3.txt"};
  Sudoku::printpuzzle_cb(game->menubar(), nullptr);
  Sudoku::printpuzzlehints_cb(game->menubar(), nullptr);
  Sudoku::printgame_cb(game->menubar(), nullptr);
  core::PrintSettings normal;
  // The kinds 1, 2 and 3 are the puzzle, the puzzle with hints and the game, in the order they
  // were saved above.
  for (int kind = 1; kind <= 3; ++kind)
    EXPECT_EQ(slurp("p" + std::to_string(kind) + ".txt"),
              core::printout(game->model().board, kind, normal));
  // The window is not rebuilt after this, so the next drawing can only be big if the file is read
  // anew.
  writeIni("[saveOffline]\nSize=BIG\n");
  answers.files = {"big.txt"};
  Sudoku::printgame_cb(game->menubar(), nullptr);
  // The two heading lines are 15 characters each, line feeds included.
  EXPECT_EQ(slurp("big.txt").substr(0, 30), "Printable Game\nprint big size\n");
  answers.files = {};
  Sudoku::printgame_cb(game->menubar(), nullptr);  // cancelled: nothing written
  EXPECT_TRUE(answers.messages.empty());
}

// A name ending in .pdf, in any case, gets a page on the paper sudoku.ini names; the chooser
// offers the text drawings first. A page that cannot be written is told as every save is, and
// one that would replace a file asks first.
TEST_F(Files, PrintableKindsWriteAPageForANameEndingInPdf) {
  writeIni("[saveOffline]\nPaper=Letter\n");
  answers.files = {"p1.pdf", "p2.PDF", "p3.Pdf"};
  Sudoku::printpuzzle_cb(game->menubar(), nullptr);
  Sudoku::printpuzzlehints_cb(game->menubar(), nullptr);
  Sudoku::printgame_cb(game->menubar(), nullptr);
  EXPECT_EQ(answers.patterns, std::vector<std::string>(3, "*.txt\t*.pdf"));
  for (const char* name : {"p1.pdf", "p2.PDF", "p3.Pdf"}) {
    const std::string page = slurp(name);
    EXPECT_EQ(page.substr(0, 5), "%PDF-") << name;
    // Letter paper is 8.5 by 11 inches; at 72 points to the inch that is 612 by 792.
    EXPECT_NE(page.find("/MediaBox [ 0 0 612 792 ]"), std::string::npos) << name;
  }
  EXPECT_NE(slurp("p1.pdf"), slurp("p2.PDF"));

  std::ofstream("old.pdf", std::ios::binary) << "precious page\n";
  // One choice is enough: only old.pdf exists, so the second save fails without a question.
  answers.files = {"old.pdf", "no folder/new.pdf"};
  answers.choices = {0};
  Sudoku::printgame_cb(game->menubar(), nullptr);  // Cancel
  Sudoku::printgame_cb(game->menubar(), nullptr);
  EXPECT_EQ(answers.questions.size(), 1u);
  EXPECT_EQ(slurp("old.pdf"), "precious page\n");
  ASSERT_EQ(answers.messages.size(), 1u);
  EXPECT_EQ(answers.messages[0], "Unable to write file (no folder/new.pdf)\n");
}

TEST(Dialogs, MessagesShowEveryCharacterOfAFileName) {
  // FLTK reads @ in a label as the start of a symbol and draws @@ as a single @, so each one is
  // doubled. Other characters pass through as they are.
  EXPECT_EQ(ui::literalLabel("Unable to write file (a@b.su)\n"), "Unable to write file (a@@b.su)\n");
  EXPECT_EQ(ui::literalLabel("100% \"q\" & @@ é"), "100% \"q\" & @@@@ é");
}
