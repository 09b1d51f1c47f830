// Puzzle strings, puzzle files and game files. The reader works on the file's bytes in
// memory, line by line, with the game's own rules for where a line and the reading end.
#include "core/GameFiles.h"


#include <cstdio>
#include <cstring>

namespace core {

namespace {

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool isGivenDigit(char ch) { return ch >= '1' && ch <= '9'; }
// Stops at 8 because the digit is used directly as a row or column index.
bool isCoordinate(char ch) { return ch >= '0' && ch <= '8'; }

// Hands out the lines of a file the way the game reads them (see parseGameFile).
class LineReader {
 public:
  // Keeps a reference only, so the bytes must outlive the reader.
  explicit LineReader(const std::string& bytes) : bytes_(bytes) {}

  std::string next() {
    // After a cut line the position still points at that line, so cut_ is what keeps its text from
    // being read again.
    if (cut_ || pos_ >= bytes_.size()) {
      endOfFile_ = true;
      return std::string();
    }
    const std::size_t lineEnd = bytes_.find('\n', pos_);
    const std::size_t end = lineEnd == std::string::npos ? bytes_.size() : lineEnd;
    std::string line = bytes_.substr(pos_, end - pos_);
    // Done before the length test, so 84 characters followed by "\r\n" are not cut.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > kMaxLineLength) {
      line.resize(kMaxLineLength);
      cut_ = true;
      return line;
    }
    pos_ = lineEnd == std::string::npos ? bytes_.size() : lineEnd + 1;
    // A last line that ends in "\n" leaves this false, so the caller reads once more and gets an
    // empty line.
    endOfFile_ = lineEnd == std::string::npos;
    return line;
  }
  // The last read ran into the end of the file.
  bool endOfFile() const { return endOfFile_; }

 private:
  const std::string& bytes_;
  std::size_t pos_ = 0;
  bool cut_ = false;
  bool endOfFile_ = false;
};

bool readPuzzleLine(const std::string& line, GameFileLoad& load) {
  for (int pos = 0; pos < N * N; ++pos) {
    // A short line yields NUL for its missing positions, which fails below like any other wrong
    // character: an empty line fails at position 0.
    const char ch = static_cast<std::size_t>(pos) < line.size() ? line[pos] : '\0';
    Cell& cell = load.board.cells[pos / N][pos % N];
    if (isGivenDigit(ch)) {
      cell.given = true;
      cell.setValue(ch - '0');
    } else if (ch != '0' && ch != '.') {
      // Position 25, for instance, is reported as row 2, column 7. The cells before it are already
      // set, so the board is of use only when ok() is true.
      load.failure = LoadFailure::InvalidCharacter;
      load.position = pos;
      load.row = pos / N;
      load.col = pos % N;
      return false;
    }
  }
  return true;
}

// The length is tested first, so the five fixed characters can be indexed without further checks.
// "3,4:7xyz" passes, while "3,4:07x" does not.
bool wellFormed(const std::string& line) {
  if (line.size() < 5 || !isCoordinate(line[0]) || line[1] != ',' || !isCoordinate(line[2]) ||
      line[3] != ':' || !isDigit(line[4]))
    return false;
  if (line[4] != '0') return true;  // the rest of a value line is not looked at
  for (std::size_t i = 5; i < line.size(); ++i)
    if (!isDigit(line[i])) return false;
  return true;
}

// Needs a line that wellFormed accepted, since the characters become board indices unchecked.
// "2,5:037" adds hints 3 and 7 to row 2, column 5.
void applyCellLine(const std::string& line, Board& board) {
  Cell& cell = board.cells[line[0] - '0'][line[2] - '0'];
  if (line[4] != '0') {
    if (!cell.given) cell.setValue(line[4] - '0');
    return;
  }
  for (std::size_t i = 5; i < line.size(); ++i)
    if (line[i] != '0') cell.setHint(line[i] - '0');
}

}  // namespace

// The flag is tested before the text is touched, so a caller can go on asking for all 81 positions
// of a shorter string and gets 0 for the rest.
int nextPuzzleValue(const char* text, int position, bool& inputEnded) {
  if (inputEnded) return 0;
  const char ch = text[position];
  if (ch == '\0') {
    inputEnded = true;
    return 0;
  }
  return isGivenDigit(ch) ? ch - '0' : 0;
}

ImportLength importPuzzle(Game& game, const char* text) {
  bool inputEnded = false;
  for (int r = 0; r < N; ++r) {
    for (int c = 0; c < N; ++c) {
      // The positions run from 0 to 80 without gaps, the order nextPuzzleValue needs to meet the
      // terminator before passing it.
      const int v = nextPuzzleValue(text, r * N + c, inputEnded);
      Cell& cell = game.board.cells[r][c];
      game.solution[r][c] = static_cast<signed char>(v);
      cell.setValue(v);
      cell.given = v != 0;
    }
  }
  // Measured over the whole text, although characters after the 81st never reach the board; they
  // only turn the answer into TooLong.
  const std::size_t length = std::strlen(text);
  if (length < static_cast<std::size_t>(N * N)) return ImportLength::TooShort;
  return length == static_cast<std::size_t>(N * N) ? ImportLength::Exact : ImportLength::TooLong;
}


// A value on a cell that is not a given is written as "." too; gameFileText keeps it in the cell's
// own line.
std::string puzzleFileText(const Board& board) {
  std::string text;
  text.reserve(N * N);
  for (const auto& line : board.cells)
    for (const Cell& cell : line) text += cell.given ? static_cast<char>('0' + cell.value) : '.';
  return text;
}

std::string gameFileText(const Board& board) {
  std::string text = puzzleFileText(board) + "\n";
  for (int r = 0; r < N; ++r) {
    for (int c = 0; c < N; ++c) {
      const Cell& cell = board.cells[r][c];
      // Five characters without a terminator, so the append below has to pass the size.
      const char head[] = {static_cast<char>('0' + r), ',', static_cast<char>('0' + c), ':',
                           static_cast<char>('0' + cell.value)};
      text.append(head, sizeof head);
      // Hints of a filled cell are written as well, but parseGameFile skips whatever follows a
      // value other than 0.
      for (int h = 1; h <= 9; ++h)
        if (cell.hasHint(h)) text += static_cast<char>('0' + h);
      text += '\n';
    }
  }
  return text;
}

GameFileLoad parseGameFile(const std::string& bytes) {
  GameFileLoad load;
  LineReader reader(bytes);
  if (!readPuzzleLine(reader.next(), load)) return load;
  for (int number = 1; number <= N * N && !reader.endOfFile(); ++number) {
    std::string line = reader.next();
    if (!wellFormed(line)) {
      load.failure = LoadFailure::WrongFormat;
      load.line = number;
      load.text = std::move(line);
      return load;
    }
    // Reached only once the line has passed the check. Later lines act on the result of earlier
    // ones, so for a repeated user cell the last value other than 0 stays.
    applyCellLine(line, load.board);
  }
  return load;
}

}  // namespace core
