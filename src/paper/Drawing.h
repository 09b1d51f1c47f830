// What the page and the booklet share: a PDF document drawn with cairo into memory, the grid of
// a board, and a line of text. Points throughout, the origin at a page's top left.
#pragma once

#include <cairo.h>

#include <string>

#include "core/Model.h"
#include "paper/Paper.h"

namespace paper::detail {

// A PDF file being drawn, page by page, into a string.
class Document {
 public:
  Document(Paper paper, const std::string& title);
  ~Document();
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  cairo_t* cr() { return cr_; }
  const PageSize& size() const { return size_; }
  // Ends the page drawn so far; the next drawing goes on a new one.
  void nextPage();
  // The whole file, or empty when cairo failed anywhere on the way.
  std::string finish();

 private:
  PageSize size_;
  std::string bytes_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// The grid of `board` with its top left corner at (x, y) and `side` points wide and high,
// showing what a page of `kind` shows (see pagePdf). The lines' weights follow the side, so a
// small grid on a booklet's last page keeps the same look.
void drawGrid(cairo_t* cr, double x, double y, double side, const core::Board& board, int kind);

enum class Align { Left, Centre };
// One line of text in the sans-serif face, its baseline at y; black.
void drawText(cairo_t* cr, const std::string& text, double x, double y, double size, bool bold, Align align);

// The page's margin on every side: about 15 mm.
constexpr double kMargin = 42;

}  // namespace paper::detail
