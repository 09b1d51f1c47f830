// The window in German and in French: its menu, its titles (whole in their buffers, at the
// widest count), a question, the toolkit's own words and an explanation of Ctrl+E read in the
// player's language, while what the design prints keeps the design's words. In the C locale
// the toolkit keeps its own words.
#include "window/GameFixture.h"
#include "window/InLanguage.h"

#include <FL/Fl.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/fl_ask.H>

#include <ostream>
#include <string>

using testgame::GameTest;
using testgame::InLanguage;

namespace {

// The toolkit's words as it has them, read before any window is built.
const std::string kToolkitCancel = fl_cancel;
const std::string kToolkitCtrl = fl_local_ctrl;
const std::string kToolkitFilename = Fl_File_Chooser::filename_label;

// A puzzle of 29 givens: its first step a Hidden Single, its hardest an X-Wing.
const char* const kPuzzle =
    "9...5...6.6.2...3...83..4.....5.271.1...3...8.839.1.....1..56...5...6.4.4...2...5";

struct Language {
  const char* locale;
  const char* gameMenu;     // the menu bar's first title
  const char* saveGame;     // an entry, its shortcut letter kept
  const char* easyTitle;
  const char* userLabel;    // the user-defined level's entry, sudoku.ini's count
  const char* userTitle;    // the longest titles, with two-digit counts
  const char* importedTitle;
  const char* question;     // New Puzzle's, with its buttons
  const char* cancel;       // the toolkit's words
  const char* ctrl;
  const char* filename;
  const char* explanation;  // the first step of kPuzzle and its grade
};

const Language kLanguages[] = {
    {"de_DE.UTF-8", "S&piel", "Spiel &speichern", "Sudoku - Leicht", "Eigene Stufe(28)",
     "Sudoku - Eigene Schwierigkeit(28)", "Sudoku - !!Importiert(29)!!",
     "Willst du wirklich die Schwierigkeit wechseln und das laufende Spiel verwerfen?|Spiel "
     "behalten|Neues Spiel|",
     "Abbruch", "Strg", "Dateiname:",
     "Versteckter Einer: In Block 1 kann nur r1c2 die 3 aufnehmen.\n"
     "Bewertung: Schwer (3.2), schwerster Schritt: X-Wing."},
    {"fr_FR.UTF-8", "&Partie", "&Enregistrer la partie", "Sudoku - Facile", "Personnalis\u00e9(28)",
     "Sudoku - Niveau personnalis\u00e9(28)", "Sudoku - !!Import\u00e9e(29)!!",
     "Voulez-vous vraiment changer de niveau et abandonner la partie en cours ?|Garder la "
     "partie|Nouvelle partie|",
     "Annuler", "Ctrl", "Fichier :",
     "Singleton cach\u00e9 : dans le bloc 1, seule r1c2 peut contenir le 3.\n"
     "Niveau de la grille : Difficile (3.2), \u00e9tape la plus difficile : X-Wing."},
};

// Named by its locale in the tests' names.
void PrintTo(const Language& l, std::ostream* os) { *os << l.locale; }

class Languages : public GameTest, public ::testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Sudoku::prefs_.set("hassound", 0);
  }
  void importPuzzle() {
    answers.inputs = {kPuzzle};
    Sudoku::input_cb(game->menubar(), nullptr);
    settle();
  }
  int ctrlE() {
    Fl::e_keysym = 'e';
    Fl::e_state = FL_CTRL;
    const int used = game->handle(FL_KEYBOARD);
    settle();
    return used;
  }
  std::string textWithGrade() {
    for (int turns = 0; turns < 1200 && game->explanation().kind == solver::ExplainKind::Step &&
                        game->explanationText().find("\u2026") != std::string::npos;
         ++turns)
      Fl::wait(0.05);
    return game->explanationText();
  }
};

TEST_P(Languages, MenuTitlesAndDialogsReadInTheLanguage) {
  const Language& l = GetParam();
  InLanguage language(l.locale);
  ASSERT_TRUE(language.available()) << l.locale << " is missing: make setup-test generates it";
  rebuild();

  EXPECT_STREQ(Sudoku::items[0].label(), l.gameMenu);
  EXPECT_STREQ(Sudoku::menuItem(Command::SaveGame)->label(), l.saveGame);
  EXPECT_STREQ(Sudoku::menuItem(Command::LevelUser)->label(), l.userLabel);
  // What the design prints names the entry as the design does.
  EXPECT_STREQ(Sudoku::commandLabel(Command::AutoHints), "Auto hints update");
  EXPECT_STREQ(game->label(), l.easyTitle);

  EXPECT_STREQ(fl_cancel, l.cancel);
  EXPECT_STREQ(fl_local_ctrl, l.ctrl);
  EXPECT_STREQ(Fl_File_Chooser::filename_label, l.filename);

  answers.choices = {0};
  pick(Command::NewPuzzle);
  ASSERT_EQ(answers.questions.size(), 1u);
  EXPECT_EQ(answers.questions[0], l.question);

  pick(Command::LevelUser);
  settle();
  EXPECT_STREQ(game->label(), l.userTitle);
  importPuzzle();
  EXPECT_STREQ(game->label(), l.importedTitle);
}

TEST_P(Languages, TheExplanationAndTheGradeReadInTheLanguage) {
  const Language& l = GetParam();
  InLanguage language(l.locale);
  ASSERT_TRUE(language.available()) << l.locale << " is missing: make setup-test generates it";
  rebuild();
  importPuzzle();
  ASSERT_EQ(ctrlE(), 1);
  ASSERT_EQ(game->explanation().kind, solver::ExplainKind::Step);
  EXPECT_EQ(textWithGrade(), l.explanation);
}

INSTANTIATE_TEST_SUITE_P(GermanAndFrench, Languages, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& info) {
                           return std::string(info.param.locale).substr(0, 2);
                         });

TEST_F(GameTest, InTheCLocaleTheToolkitKeepsItsOwnWords) {
  { InLanguage german("de_DE.UTF-8"); }
  rebuild();
  EXPECT_EQ(fl_cancel, kToolkitCancel);
  EXPECT_EQ(fl_local_ctrl, kToolkitCtrl);
  EXPECT_EQ(Fl_File_Chooser::filename_label, kToolkitFilename);
  EXPECT_STREQ(Sudoku::items[0].label(), "&Game");
  EXPECT_STREQ(game->label(), "Sudoku - Easy");
}

}  // namespace
