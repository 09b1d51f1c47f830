// The help document: HTML shown in the toolkit's help dialog, which renders only a small subset
// (headings, paragraphs, lists, bold, italic, typewriter text and pre). Pattern characters
// such as less-than, greater-than and ampersand must be written as entities. Each section is
// one player's text, translated whole; the techniques' section is made from the solver's table.
#include "window/HelpText.h"

#include "core/Template.h"
#include "solver/Solver.h"

#include <string>
#include <vector>

namespace {

// The techniques, tier by tier, from the solver's own table, in the player's language.
std::string techniquesSection() {
  // The section is built in three pieces: this introduction, a list generated from the solver's
  // table, and a closing paragraph. The quoted parts carry no commas between them, so the compiler
  // joins them into one literal, and the whole paragraph is one text to translate; a change to any
  // part changes that text. The technique names and scores quoted in it (Hidden Single 1.2, X-Wing
  // 3.2, 6.5 and 9.5 for chains) are typed by hand and not read from the table, so a renamed
  // technique or a changed score in the solver has to be carried over here as well.
  std::string list = PLAYER_TEXT(
      "<h2>Techniques and Grades</h2>\n"
      "<p>Ctrl+E uses the techniques players know by these names, always the simplest that "
      "applies. A puzzle's grade is the lowest level whose techniques, with those of the levels "
      "below, finish it: it is solved with the Easy techniques alone, then with the Easy and "
      "Medium ones, and so on. The grade names that solution's hardest step of its level and "
      "gives the score of its hardest step on the scale puzzle collections use (Hidden Single "
      "1.2, X-Wing 3.2, chains from 6.5, nested chains from 9.5): the higher, the harder.</p>");
  // The list's own tags stay outside the translated texts, so a translation cannot lose or double
  // them, and the opening tag here pairs with the closing one after the loop whatever the
  // language. The leading line feed ends the heading's paragraph, whose literal stops right after
  // its last tag.
  list += "\n<ul>\n";
  // Both patterns of the form are the same, so the names are parted by a comma and a blank
  // throughout, with no word such as "and" before the last one: three names A, B and C read "A, B,
  // C". The patterns go through the translation too, so a language can join its lists in its own
  // way. They do not depend on the tier, so they are made once, before the loop. The braced names
  // are placeholders and have to stay as they are in a translation.
  const core::ListForm names = {PLAYER_TEXT("{list}, {item}"), PLAYER_TEXT("{list}, {item}")};
  // The tiers are walked by their numbers, from 0 up to and including Extreme, so the list stands
  // in the order of the enumeration. This needs the numbers to run without gaps, because the
  // counter is cast back to a tier further down to get its name, and it needs Extreme to stay the
  // highest: a tier added after it would be left out of the help until this bound is moved.
  for (int tier = 0; tier <= static_cast<int>(solver::Tier::Extreme); ++tier) {
    // A new, empty vector for each tier, so the names gathered for one tier do not run on into the
    // next one's line. It holds the names already translated, ready to be joined.
    std::vector<std::string> techniques;
    // The whole table is gone through once for each tier, and only the rows of that tier are kept.
    // The table therefore need not be sorted by tier; within a tier the names keep the table's
    // order. With rows of tiers 0, 1, 0, the first pass takes the first and third rows and the
    // second pass takes the middle one. A technique added to the table shows up in the help
    // without a change here, as long as its tier is within the loop's range. The cast is there
    // because the loop counts in plain integers.
    for (const solver::TechniqueInfo& t : solver::kTechniqueTable)
      if (static_cast<int>(t.tier) == tier) techniques.push_back(core::playerText(t.name));
    // One list item per tier: the two keys given below must be spelled exactly like the
    // placeholders in the pattern, in the translations as well. For a tier named T with the
    // techniques A and B, the result is the item "T: A, B." with T in bold; the full stop belongs
    // to the pattern, not to the last name. The names land in the middle of HTML and this function
    // does no escaping of its own, so tier and technique names should hold no characters that HTML
    // reads as markup. Nothing tests for an empty vector, so a tier without techniques still gets
    // its item.
    list += core::fillTemplate(PLAYER_TEXT("<li><b>{tier}</b>: {techniques}.</li>"),
                               {{"tier", core::playerText(solver::tierName(static_cast<solver::Tier>(tier)))},
                                {"techniques", core::joinList(techniques, names)}});
    // The line feed is added outside the pattern, so the translators' text stays a single line. It
    // only keeps the generated source readable, one item per line; between list items HTML gives
    // it no meaning.
    list += "\n";
  }
  // Closes the list opened before the loop. It has to come after the last tier and before the
  // closing paragraph, which would otherwise become part of the list.
  list += "</ul>\n";
  // The closing paragraph is a text of its own because the generated list stands between it and
  // the introduction, so the two cannot be one literal. Like the introduction it states its facts
  // by hand: that Extreme lies above the levels dealt, the range from 9.5 to about 11, the single
  // level of nesting, and the grade 12.0 with its name. None of these follow the solver by
  // themselves, so a change to its limits or its scale needs a matching change in this paragraph.
  list += PLAYER_TEXT(
      "<p>Extreme is above every level the game deals: the hardest puzzles known need "
      "forcing chains whose links may themselves rest on a chain, a nested chain that shows a "
      "candidate leads to a contradiction (one level of nesting is all the solver uses). They "
      "score 9.5 to about 11. Every puzzle with one solution is finished by these techniques; "
      "one they could not finish would be graded Beyond Impossible, 12.0.</p>");
  // The text starts with its own heading and ends right after a closing paragraph tag, with no
  // line feed, just as the handwritten sections do. helpText can therefore put it among them like
  // any other and add the gap after it itself.
  return list;
}

}  // namespace

// Builds the whole document as one string: the head, then the sections in the order of the array
// below, then the closing tags. Nothing is kept between calls, so each call asks for the
// translated texts again and walks the technique table again, and the caller gets a string of its
// own. All sections are made as strings first and copied into the result afterwards, which costs a
// second copy of the text for the length of the call.
std::string helpText() {
  // The head is left open in the middle of the title, because the title's words are a text to
  // translate and the tags around them are not. The next two statements have to follow in this
  // order for the tags to close properly.
  std::string html = "<html>\n<head><title>";
  // The title is plain words without markup, as it stands inside the title element, where tags
  // would not be read as tags.
  html += PLAYER_TEXT("Sudoku Help");
  // Closes the title and the head and opens the body, which stays open until the last statement
  // that adds text. The background is set to white in the document itself. The two line feeds at
  // the end leave a blank line before the first section, matching the gap that the loop puts after
  // each one.
  html += "</title></head>\n<body bgcolor=\"#ffffff\">\n\n";
  // The sections in their order, a blank line between two (a long one in parts of whole
  // paragraphs, each translated on its own).
  const std::string sections[] = {
      PLAYER_TEXT(R"HTML(<h2>About the Game</h2>
<p>Sudoku is a logic puzzle played on a square grid of 9 rows and 9 columns, which is
divided into nine boxes of 3 by 3 cells. Some cells are already filled in when the puzzle
starts; these are the <i>given</i> cells. Your task is to fill in all the other cells.</p>
<p>The rule is simple: every row, every column and every 3 by 3 box must end up holding each
of the numbers 1 to 9 exactly once. No arithmetic is needed, only logic. A good puzzle has
exactly one solution, which can be found by reasoning alone.</p>)HTML"),
      PLAYER_TEXT(R"HTML(<h2>How to Play the Game</h2>
<p>When a new game starts, the board is cleared and a number of cells are filled in as givens;
how many depends on the difficulty level (see the Difficulty menu). The givens appear on
raised grey cells and cannot be changed. The cells you fill in are the sunken, lighter
cells.</p>
<p>Select a cell by clicking it, or move from cell to cell with the arrow keys. The selected
cell is highlighted. Type a number from 1 to 9, on the main keyboard or on the keypad, to put
it into the cell. To clear a cell, press <b>0</b>, <b>Delete</b> or <b>Backspace</b>.</p>
<p>Double-clicking an empty cell fills in the lowest number that does not yet appear in its
row, column or box; every further click of the same multiple click raises the number by one,
and 9 goes round to 1.</p>
<p>As soon as the last empty cell is filled, the game checks the board by itself. If every row,
column and box obeys the rule, the whole board turns green, row by row, with a tone for each
row: you have solved the puzzle. If not, the cells you filled in that clash with another
cell turn yellow.</p>
<p>You can also keep pencil marks, called <i>hints</i>: hold <b>Shift</b> and type a number
to put that small number into the selected cell, and do it again to take it away. This works
with the number keys of the main keyboard only, not with the keypad. While Caps Lock is on,
the number keys always set or remove hints. Hints are drawn in red, each number at its own
place in the cell, laid out like a telephone keypad: 1, 2 and 3 along the top, 7, 8 and 9
along the bottom. A cell can hold a value and hints at the same time.</p>
<p>Changed your mind? <b>Ctrl+Z</b> takes back your last move, and <b>Ctrl+Shift+Z</b> or
<b>Ctrl+Y</b> makes it again. A move is whatever one key, click or command did to the board:
a value typed or cleared, a hint set or removed, a step of a multiple click, and the commands
that change values, hints or givens (Hints, Restart Game, Show solution, Help me, promoting
unique hints, promoting or degrading a cell, and the like), each as one step however many cells
it changed. Undo brings back the values, hints and unique-hint marks exactly as they were. A
new, typed-in or loaded puzzle, and the start of the game, begin with nothing to undo.</p>
<p>Stuck? <b>Ctrl+E</b> explains the next step. The cells it rests on turn pale blue (the
rows, columns and boxes it rests on or clears paler still), the cells it changes pale orange,
and their candidates are drawn: in blue those the step rests on, in orange those it takes as
true and in violet those it takes as false (the two colours of a colouring, the ends of a
chain), ringed in red those it removes, and boxed in green the value it places. A chain is
drawn link by link from candidate to candidate: a strong link (one of the two must be true) as
a solid line, a weak link (both cannot be true) dashed, a nested chain dotted, and each branch
of a forcing chain in a colour of its own (blue, green, crimson, teal). In a forcing chain a
candidate taken as true clears its row, column, box and cell without links of their own, as a
value does, and the single it leaves (the last candidate of a cell, the last place of a number
in a row, column or box) is drawn solid from it. For a single, the values that rule out the other places are ringed. Your own values
and hints stay drawn under it all.</p>
<p>The window grows by a strip under the board, so the board stays where it is (on a screen
without room the board makes room once). The strip names the technique and says why it
works, whole, with every link of every chain; <b>Page Up</b>, <b>Page Down</b>, the mouse wheel
or the scroll bar move through a long one. The grade of the puzzle and its hardest technique
follow as soon as they are worked out. Press <b>Ctrl+E</b> again to carry the step out, as one
move that <b>Ctrl+Z</b> takes back; a removal writes the cell's candidates as hints first when
it had none. The strip stays for the next <b>Ctrl+E</b>, so the board does not move while you
keep explaining. <b>Escape</b>, a click or any other key ends explaining and puts the board
back as it was, and the key or click then does what it always does. A search that takes longer
than a tenth of a second shows a small window with Cancel.</p>
<p>A cell's candidates are your hints when it has some, otherwise every number its row,
column and box allow. Your values and hints are checked first: when one of them cannot be
right, Ctrl+E shows that cell and says what is wrong instead of a step, and Ctrl+E again
mends it as one move: a wrong value is cleared, and hints that leave out what the cell needs
get back every number its row, column and box allow. When the puzzle has more than one
solution, Ctrl+E explains only what holds for every solution, and where reasoning ends it
offers one cell's value, which Ctrl+E again puts in: from the remembered solution, or, for a
typed-in puzzle that has none yet, from a solution found by search.</p>)HTML"),
      PLAYER_TEXT(R"HTML(<p>A chain step too long to read at once (every forcing chain, and any other chain whose
whole sentence runs past 200 characters) starts with a summary: what it assumes, how many links
it takes (those of nested branches counted), where it ends and what follows. The whole chain
stays drawn. <b>Right</b> then walks it one link forward and <b>Left</b> one back: the link at
hand is drawn thicker and in full colour, the others fainter; what the branch takes as true so
far is pencilled into its cells in grey, and what it takes as false is struck through; the
strip gives that link's own sentence and which link of how many it is. At a nested link,
<b>Right</b> walks into its nested branch, and from that branch's last link on to the link after
the one that opened it; <b>Left</b> at a nested branch's first link goes back to the link that
opened it, and at the chain's first link to the summary. A forcing chain of several branches is
walked branch after branch. Elsewhere the arrow keys move the selection as always.</p>)HTML"),
      PLAYER_TEXT(R"HTML(<p>Rather find the step yourself? <b>Ctrl+G</b> gives a nudge: it only tints where to
look for the next step (a row, column or box, a few cells, or the cells a chain starts from)
and says so in the strip, naming neither the technique nor any number. <b>Ctrl+G</b> again
names the technique too, and <b>Ctrl+E</b> then shows the whole step as above; a nudge carries
nothing out. A mistake on the board is shown first, as Ctrl+E shows it. A nudge counts as
help: with the game's clock on, the puzzle's time is no best.</p>)HTML"),
      PLAYER_TEXT(R"HTML(<p>The game in progress is kept as you play, a moment after every change, and when you quit;
it comes back the next time you start Sudoku, together with all your settings and the size
and place of the window. Only one copy of Sudoku plays at a time: a second one started while
the first runs says so and ends. Should the kept game ever be damaged (a file cut off by a
full disk, say), the game says so once, keeps the damaged file beside the store under the
name <tt>Sudoku.prefs.damaged</tt>, and starts a new puzzle.</p>)HTML"),
      techniquesSection(),
      PLAYER_TEXT(R"HTML(<h2>The Game Window</h2>
<p>The window shows the menu bar and the board. You can make the window larger; the board
grows with it and keeps its square shape.</p>
<p>The game follows the scale of your screen: the <tt>Xft.dpi</tt> setting of your desktop
where it is set, otherwise the screen's own dots per inch. The scale is the dots per inch
divided by 96, to the nearest quarter; below 1.125 it is 1, so a screen of 100 dpi shows the
game as one of 96 does. On a screen of 192 dpi every text (the menu, the messages, the file
chooser, this help, the explanation under the board and the progress window) is twice as
tall, the board's lines are twice as thick, and the smallest window is 960 by 1010 pixels
instead of 480 by 505 (never larger than the screen leaves room for). The key
<tt>Scale</tt> in <tt>sudoku.ini</tt> sets another scale (see below).</p>
<p>The title bar tells you what you are playing: the difficulty level of a generated puzzle,
for instance <tt>Sudoku - Easy</tt>, or <tt>Sudoku - User defined difficulty(28)</tt> for the
user-defined level. When the puzzle was typed in or loaded from a file, the title reads
<tt>Sudoku - !!Imported(30)!!</tt> instead. The number in brackets is the number of given
cells on the board.</p>
<p>The <b>Help</b> menu has one entry, <b>About Sudoku</b> (shortcut <b>F1</b>), which opens
this help.</p>)HTML"),
      PLAYER_TEXT(R"HTML(<p>The game speaks the language your desktop asks for, where it has one: English, German
(Deutsch) and French (français), chosen from the environment (<tt>LANGUAGE</tt>, <tt>LC_ALL</tt>,
<tt>LC_MESSAGES</tt> or <tt>LANG</tt>, for instance <tt>LANG=de_DE.UTF-8</tt>). The menus, titles,
messages, this help and the explanations of Ctrl+E are translated; numbers keep their point (a
score of 8.9), and the files the game writes, the kept game and what it prints on standard output
are the same in every language.</p>)HTML"),
      PLAYER_TEXT(R"HTML(<h2>Games Menu</h2>
<p><b>New Puzzle</b> (<b>Ctrl+N</b>): starts a new puzzle at the current difficulty level.
Unless the board has just been solved, the game first asks whether you want to keep the
current game or start a new one.</p>
<p><b>Check Game</b> (<b>Ctrl+C</b>): checks the board against the rule. Every cell you
filled in that clashes with another cell in its row, column or box turns yellow; the others
return to their normal colour. A board that is full and obeys the rule turns green. The check
only looks at the rule, never at a stored solution, so any correct solution counts.</p>
<p><b>Restart Game</b> (<b>Ctrl+R</b>): empties every cell you filled in, one after the
other, removes their hints and the highlight colours, so you can start the same puzzle again.
The givens stay. With <b>Auto hints update</b> on, fresh hints are filled in. The game does
not ask first.</p>
<p><b>Show solution</b> (<b>Ctrl+S</b>): fills the whole board with the solution; the cells
you were meant to fill turn dark yellow. Your own values are overwritten. A puzzle that was
typed in or loaded from a file has no known solution until you let the game find one with
<b>Calculate number of solutions</b> in the Unique Puzzle menu.</p>
<p><b>Input Puzzle</b> (<b>Ctrl+I</b>): lets you type a puzzle as a line of 81 characters,
row by row from the top left: a digit 1 to 9 for a given cell, and a dot (or 0) for an empty
cell. A shorter line leaves the remaining cells empty and a longer one is cut after 81
characters; in both cases the game tells you so. The puzzle then counts as imported.</p>
<p><b>Save Puzzle</b> (<b>Ctrl+X</b>): saves the givens of the board as a puzzle file
(<tt>*.sdk</tt>): the same 81 characters, digits for the givens and dots for all other cells.
Your own values and hints are not saved.</p>
<p><b>Save Game</b> (<b>Ctrl+A</b>): saves the whole game as a game file (<tt>*.su</tt>): the
puzzle line, then one line per cell with its row, column, value and hints, for example
<tt>0,2:0357</tt> for an empty cell in row 0, column 2 with the hints 3, 5 and 7.</p>
<p><b>Load Game</b> (<b>Ctrl+L</b>): loads a game file, or a puzzle file, back onto the
board exactly as it was saved. If the file cannot be opened, the game tells you and the board
stays as it is; if it cannot be read as a game, the game you had before comes back. A loaded
game counts as imported.</p>
<p><b>Save offline Puzzle</b> (<b>P</b>): writes a text drawing of the puzzle
(<tt>*.txt</tt>) that you can print and solve on paper. It shows the givens only.</p>
<p><b>Save offline Puzzle with hints</b> (<b>H</b>): the same drawing, but every cell that is
not a given shows all nine numbers, small, so that you can strike out the ones that are not
possible.</p>
<p><b>Save offline Game</b> (<b>Ctrl+O</b>): a drawing of the game as it stands: the givens,
the values you filled in, and the hints of the empty cells. The size of the drawings and the
characters drawn around the numbers can be set in the INI file (see below).</p>
<p>The three <b>Save offline</b> entries write a PDF page instead of a text drawing when the
name you give ends in <tt>.pdf</tt> (in any case; the file dialog offers <tt>*.pdf</tt> as a
second filter). The page shows the same as the drawing, ready to print: a title with the level,
the grid with thin lines between cells and thick lines around the boxes, the given numbers in
bold and yours lighter, and the small numbers in the places the pencil marks have on the
board, 1, 2 and 3 along the top. The numbers are real text, so a PDF reader can find them.
The page is A4 or Letter, as your language settings have it (A4 when they say nothing), or as
the INI file sets it.</p>
<p><b>Quit</b> (<b>Ctrl+Q</b>): keeps the game in progress for the next start and closes
Sudoku. Closing the window does the same; the Escape key does not quit.</p>
<p>In the file dialogs the name is used exactly as you type it: add the extension
(<tt>.sdk</tt>, <tt>.su</tt>, <tt>.txt</tt> or <tt>.pdf</tt>) yourself. When a file of that name is there
already, the game asks before replacing it. A file is saved whole or not at all:
when it cannot be written (a missing folder, a full disk, no permission), the game tells you
so, and a file of that name that was there before stays as it was.</p>)HTML"),
      PLAYER_TEXT(R"HTML(<h2>Difficulty Menu</h2>
<p>Choose how many cells of a new puzzle are given:</p>
<ul>
<li><b>Easy(50)</b>: 50 given cells.</li>
<li><b>Medium(40)</b>: 40 given cells.</li>
<li><b>Hard(30)</b>: 30 given cells.</li>
<li><b>Impossible(20)</b>: 20 given cells.</li>
<li><b>User defined</b>: the number you chose yourself, shown in brackets in the menu. It is
taken from the key <tt>Difficulty</tt> in the file <tt>sudoku.ini</tt> (see below) and may be
1 to 80; without the file, or with a number outside that range, it is 28.</li>
</ul>
<p>Choosing a level starts a new puzzle of that level at once, without asking; choosing the
level you are already playing changes nothing. After a puzzle has been imported, no level is
marked until you choose one.</p>
<p>When you turn a cell into a given or a given into an empty cell (see Unique Puzzle), the
game switches to the user-defined level, and the number in the title follows the number of
given cells on the board.</p>)HTML"),
      PLAYER_TEXT(R"HTML(<h2>Settings Menu</h2>
<p><b>Has Sound</b> (<b>Alt+S</b>): plays short tones while the game fills in or empties
cells by itself: the givens of a new puzzle appear one by one, the solution and a solved
board row by row, and a restart empties your cells one by one. Without sound the result
appears at once.</p>
<p><b>Auto hints update</b>: keeps the hints up to date for you. When you put a value into a
cell, that value is removed from the hints of every cell in its row, column and box; when you
clear a cell, its hints are worked out again. A new, restarted or imported puzzle starts with
all hints filled in.</p>
<p><b>Auto unique hints</b>: after every move the game looks for unique hints, as
<b>Show unique hints</b> in the Functions menu does, and marks them.</p>
<p><b>Auto promote unique to values</b>: after every move the unique hints that were found
are turned into values straight away. With all three automatic settings on, much of a puzzle
solves itself.</p>
<p>The automatic settings build on each other: unique hints need hints that are up to date,
and promoting unique hints needs unique hints. Switching one of them on therefore also
switches on the ones it needs, and switching one off also switches off the ones that need
it.</p>
<p>All settings are remembered at once for the next start. The setting <b>Auto check number
of solutions</b> is in the Unique Puzzle menu.</p>)HTML"),
      PLAYER_TEXT(R"HTML(<h2>Functions Menu</h2>
<p>Several of these functions work on the <i>selected cell</i>: the cell you last clicked or
moved to.</p>
<p><b>Hints</b> (<b>Ctrl+H</b>): fills in the hints of every empty cell: each empty cell gets
exactly the numbers that do not yet appear in its row, column or box. Hints you had removed
by hand come back. Filled cells are left alone.</p>
<p><b>Hint This cell</b> (<b>Alt+H</b>): the same for the selected cell only, if it is
empty.</p>
<p><b>Update Hints from this cell</b> (<b>Ctrl+U</b>): removes the value of the selected cell
from the hints of every cell in its row, column and box.</p>
<p><b>Show unique hints</b> (<b>Ctrl+1</b>): looks for hints that must be right. A hint is
unique when it is the only hint left in its cell, or when it is the only place in a row, a
column or a box that has that number as a hint. Each such cell turns cyan and its unique hint
is drawn in black. The search looks at the hints only, so keep them up to date. When
<b>Auto promote unique to values</b> is on, the unique hints become values at once.</p>
<p><b>Promote unique to values</b> (<b>Ctrl+P</b>): turns every unique hint marked by the
last search into the value of its cell. New unique hints that this creates are found by the
next search.</p>
<p><b>Remove Hints</b> (<b>Alt+R</b>): removes all hints from the board, together with all
highlight colours. The values stay.</p>
<p><b>Show this value</b> (<b>V</b>): every cell that holds the same number as the selected
cell turns magenta, givens included. Doing it again from a cell with another number moves
the highlight to that number.</p>
<p><b>Remove background colors</b> (<b>Space</b>): gives every cell its normal colour again,
removing the yellow, green, dark yellow, cyan and magenta highlights and the unique-hint
marks. Hints and values stay.</p>
<p><b>Help me: spoil a cell</b> (<b>?</b>): when you are stuck, fills one empty cell, chosen
at random, with its value from the solution and colours it green. It never corrects a wrong
value. An imported puzzle needs a known solution first (see Unique Puzzle).</p>)HTML"),
      PLAYER_TEXT(R"HTML(<h2>Unique Puzzle</h2>
<p>These functions help you make or check your own puzzles, for instance after
<b>Input Puzzle</b>. They have no shortcuts.</p>
<p><b>Calculate number of solutions</b>: finds out whether the board as it stands has no
solution, exactly one, or more than one, and reports the time taken and the number of checks
made. Every value on the board counts, including the ones you filled in, so one wrong value
can leave no solution at all. If the puzzle has no known solution yet, as after an import,
the first solution found is kept, and <b>Show solution</b> and <b>Help me: spoil a cell</b>
work from then on. On a nearly empty board the count can take a very long time: after a
second a small window shows how long it has been counting and how many checks it has made,
and its <b>Cancel</b> button (or Escape) stops the count without changing anything. Quitting
stops a count too.</p>
<p><b>Promote cell to puzzle</b>: turns the selected cell, if it holds a value you filled
in, into a given cell.</p>
<p><b>Degrade puzzle cell to user cell</b>: turns the selected given cell into an empty cell
that you fill in yourself.</p>
<p>Promoting or degrading a cell changes the level to user defined (an imported puzzle stays
imported), and the title shows the new number of given cells.</p>
<p><b>Auto check number of solutions</b>: when this is switched on, every promotion or
degradation is followed by a count of the solutions, so you see at once whether your puzzle
still has exactly one.</p>)HTML"),
      PLAYER_TEXT(R"HTML(<h2>Sudoku INI file</h2>
<p>A few things can be set in a plain text file named <tt>sudoku.ini</tt> in the folder that
Sudoku is started from. The file is optional; the game only reads it and never writes it.
Lines in square brackets start a section, other lines have the form
<tt>Key=Value</tt> with no blanks around the equals sign, and a semicolon starts a comment
that runs to the end of the line. Section and key names may be written in any letter
case.</p>
<p>The section <tt>[user]</tt> holds the key <tt>Difficulty</tt>: the number of given cells
of the user-defined level, 1 to 80 (28 when it is missing or out of range). It is read when
the game starts and again for every new user-defined puzzle.</p>
<p>The key <tt>Graded</tt> in the same section, set to <tt>1</tt>, turns on graded puzzles:
every new puzzle then has exactly one solution, its givens are symmetric (a half turn of the
board maps them onto each other), and its level is its grade as Ctrl+E gives it: the lowest
level whose techniques, with those of the levels below, finish the puzzle. An Easy puzzle
needs only Easy techniques, a Medium one cannot be finished without a Medium technique but
can with the Easy and Medium ones, and so on for Hard and Impossible. The user-defined level keeps its
number of givens (or the nearest number that gives one solution) and has any grade. The next
puzzle of each level is made while you play and kept for the next start, so New Puzzle shows
it at once; when none is ready, a small window shows how long the making takes so far, with
a Cancel button that keeps the game you have. The value is read as a whole number from its
start, as <tt>Difficulty</tt> is: <tt>01</tt>, <tt>1x</tt> or <tt> 1</tt> count as 1; any
other number, or no key, leaves the puzzles as they always were. The key is read again at
every new puzzle, and the Difficulty menu then names the four graded levels without a count
of givens.</p>
<p>The key <tt>Scale</tt> in the same section sets the size the game is drawn at, instead of
the scale of the screen: a number from 1 to 4, such as <tt>1.5</tt> or <tt>2</tt>, always
written with a dot whatever your language. Any other value is ignored. It is read once, when
the game starts.</p>
<p>The key <tt>Clock</tt> in the same section, set to <tt>1</tt> (read as <tt>Graded</tt> is),
shows the puzzle's running time in the title after the level, for example <tt>Sudoku - Medium
- 12:34</tt>. The time is kept with the game, so the next start goes on from it, and it runs
only while you can play: not while the window is minimised or hidden, while a dialog is open,
once the board is solved, nor during a pause. <b>Pause</b> or <b>Ctrl+Space</b> pauses: the
board is covered, and a key or a click goes on (and does nothing else). A puzzle you solve
without help (no Help me, no Show solution, no step carried out by Ctrl+E, no nudge of
Ctrl+G, not typed in or loaded; hints, checks and undo are fine) is compared with your best time for its level, graded
and plain puzzles apart, and the title then says <tt>solved in 12:34, best 10:02</tt> or
<tt>new best</tt> until the next puzzle.</p>
<p>The section <tt>[saveOffline]</tt> sets up the printable drawings and is read again before
every drawing, so changes take effect at once:</p>
<ul>
<li><tt>Size</tt>: <tt>dot</tt> (one character per cell), <tt>normal</tt> (3 by 3
characters per cell) or <tt>big</tt> (7 by 7 characters per cell). Any other value gives the
normal size.</li>
<li><tt>Puzzle9</tt>: the 9 characters drawn around a given cell in the normal size, read as
three rows of three.</li>
<li><tt>Value9</tt>: the 9 characters drawn around a value you filled in, normal size (used
by <b>Save offline Game</b>).</li>
<li><tt>BigPuzzle49</tt>: the 49 characters around a given cell in the big size, read as
seven rows of seven.</li>
<li><tt>BigValue49</tt>: the 49 characters around a value you filled in, big size.</li>
<li><tt>Paper</tt>: <tt>a4</tt> or <tt>letter</tt>, the paper of the PDF pages. Without it,
or with any other value, the pages follow your language settings.</li>
</ul>
<p>The middle character of a pattern is never drawn: the cell's number takes its place. A
pattern that is too short is ignored and the previous one is kept; since a semicolon starts a
comment and blanks at the end of a value are dropped, a pattern cannot contain a semicolon or
end in blanks. An example file:</p>
<pre>
; Settings for Sudoku
[user]
Difficulty=35
Graded=1

[saveOffline]
Size=normal
Puzzle9=/-\|v|\_/
Value9=---|v|---
BigPuzzle49=+-----+|+   +|| + + ||  V  || + + ||+   +|+-----+
BigValue49=/-----\|     ||     ||  V  ||     ||     |\-----/
</pre>
<p>With these patterns a given 1 and a filled-in 4 look like this in the normal size:</p>
<pre>
/-\   ---
|1|   |4|
\_/   ---
</pre>)HTML"),
  };
  // The array's order is the reading order, and the range loop takes its length from the array, so
  // a new section only has to be added at its place in the list. Some entries begin with a
  // paragraph and not with a heading: the chain walk, the nudge and the kept game continue How to
  // Play, and the languages continue The Game Window. They must stay behind the part they
  // continue, or they would appear under another heading. The INI section has to come after the
  // parts on the window, the games and the difficulty, since those point to it with "see below".
  for (const std::string& section : sections) {
    // The section goes in exactly as written, with no escaping or checking on the way, so each
    // entry must be complete HTML by itself: whatever tag it opens it also closes, or the sections
    // after it would be drawn wrongly. For the raw literals this also means that their line breaks
    // arrive as they are typed, which is what keeps the example file and the sample cells inside
    // the pre blocks aligned.
    html += section;
    // The entries end right after their last closing tag, without a line feed, so the first of
    // these two ends that line and the second makes the blank one. A section that ended in a line
    // feed of its own would get a wider gap. The pair is added after the last section too, so a
    // blank line also stands before the closing body tag.
    html += "\n\n";
  }
  // Closes the body and the html element, in the reverse order of their opening at the top of the
  // function. It belongs after the loop: anything appended later would fall outside the document.
  html += "</body>\n</html>\n";
  // The result ends in a single line feed. Its size counts bytes and not characters: the English
  // text already holds a letter outside ASCII, the one in the French name of the French language,
  // and translations may bring more. Code that cuts or measures this string should not take one
  // byte for one letter.
  return html;
}
