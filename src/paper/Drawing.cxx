// The PDF document in memory, the grid of a board and lines of text, drawn with cairo's own
// text calls: every digit and title goes into the file as text, in a subset of the font with
// its character map, so that a reader can find and copy it.
#include "paper/Drawing.h"

#include <cairo-pdf.h>

#include <algorithm>

#include "core/Printout.h"

namespace paper::detail {

namespace {

cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// The colours, as grey levels: the givens and the lines black, the player's values lighter, so
// that what was given stands out on paper as on the screen.
constexpr double kInk = 0.0;
constexpr double kValueInk = 0.45;
constexpr double kMarkInk = 0.3;

// Sizes as parts of a cell's side.
constexpr double kDigitSize = 0.62;
constexpr double kMarkSize = 0.24;
// The centres of the three columns (or rows) of keypad places in a cell.
constexpr double kPlaces[3] = {0.2, 0.5, 0.8};

void centred(cairo_t* cr, const char* text, double cx, double cy) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, text, &e);
  cairo_move_to(cr, cx - e.x_bearing - e.width / 2, cy - e.y_bearing - e.height / 2);
  cairo_show_text(cr, text);
}

void face(cairo_t* cr, double size, bool bold, double grey) {
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_set_source_rgb(cr, grey, grey, grey);
}

// The character a cell's value prints as: the digit, or '?' for a value no game holds, as the
// text drawings have it.
const char* digitText(int value, char (&buffer)[2]) {
  buffer[0] = value >= 1 && value <= 9 ? static_cast<char>('0' + value) : '?';
  buffer[1] = '\0';
  return buffer;
}

// The small digits of one cell in their keypad places: 1 2 3 along the top, as the game draws
// its pencil marks. `show(v)` says whether digit v is drawn.
template <class Show>
void marks(cairo_t* cr, double x, double y, double cell, Show show) {
  face(cr, kMarkSize * cell, false, kMarkInk);
  for (int v = 1; v <= 9; ++v) {
    if (!show(v)) continue;
    char text[2];
    centred(cr, digitText(v, text), x + kPlaces[(v - 1) % 3] * cell, y + kPlaces[(v - 1) / 3] * cell);
  }
}

void lines(cairo_t* cr, double x, double y, double side, bool boxLines, double width) {
  const double cell = side / 9;
  cairo_set_line_width(cr, width);
  for (int k = 0; k <= 9; ++k) {
    if ((k % 3 == 0) != boxLines) continue;
    cairo_move_to(cr, x + k * cell, y);
    cairo_line_to(cr, x + k * cell, y + side);
    cairo_move_to(cr, x, y + k * cell);
    cairo_line_to(cr, x + side, y + k * cell);
  }
  cairo_stroke(cr);
}

}  // namespace

Document::Document(Paper paper, const std::string& title)
    : size_(pageSize(paper)),
      surface_(cairo_pdf_surface_create_for_stream(append, &bytes_, size_.width, size_.height)),
      cr_(cairo_create(surface_)) {
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_pdf_surface_set_metadata(surface_, CAIRO_PDF_METADATA_CREATOR, "Sudoku");
}

Document::~Document() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Document::nextPage() { cairo_show_page(cr_); }

std::string Document::finish() {
  const bool drawn = cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
  cairo_surface_finish(surface_);
  if (!drawn || cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) return {};
  return std::move(bytes_);
}

void drawGrid(cairo_t* cr, double x, double y, double side, const core::Board& board, int kind) {
  const double cell = side / 9;
  for (int r = 0; r < core::N; ++r)
    for (int c = 0; c < core::N; ++c) {
      const core::Cell& at = board.at(r, c);
      const double left = x + c * cell, top = y + r * cell;
      char text[2];
      if (at.given) {
        face(cr, kDigitSize * cell, true, kInk);
        centred(cr, digitText(at.value, text), left + cell / 2, top + cell / 2);
      } else if (kind == core::kPrintPuzzleHints) {
        marks(cr, left, top, cell, [](int) { return true; });
      } else if (kind == core::kPrintGame && at.value != 0) {
        face(cr, kDigitSize * cell, false, kValueInk);
        centred(cr, digitText(at.value, text), left + cell / 2, top + cell / 2);
      } else if (kind == core::kPrintGame) {
        marks(cr, left, top, cell, [&at](int v) { return at.hasHint(v); });
      }
    }
  // The thin lines first: where a box line crosses them it is drawn over them whole.
  cairo_set_source_rgb(cr, kInk, kInk, kInk);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  lines(cr, x, y, side, false, std::max(0.3, side / 800));
  lines(cr, x, y, side, true, std::max(0.9, side / 240));
}

void drawText(cairo_t* cr, const std::string& text, double x, double y, double size, bool bold, Align align) {
  face(cr, size, bold, kInk);
  if (align == Align::Centre) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    x -= e.x_advance / 2;
  }
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

}  // namespace paper::detail
