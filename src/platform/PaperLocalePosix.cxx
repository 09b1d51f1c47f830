// The locale's paper through the GNU C library's LC_PAPER items, read from a locale object of
// its own; a C library without them gives none.
#include "platform/PaperLocale.h"

#include <langinfo.h>
#include <locale.h>

namespace platform {

bool localePaperMillimetres(int& width, int& height) {
#if defined(__GLIBC__) && defined(LC_PAPER_MASK)
  // A locale named in the environment but not installed falls back to the C locale's paper.
  locale_t paper = newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(0));
  if (!paper) paper = newlocale(LC_PAPER_MASK, "C", static_cast<locale_t>(0));
  if (!paper) return false;
  // The paper's items are numbers carried in the pointer nl_langinfo returns, read back through
  // the union the C library's own locale program uses.
  union {
    unsigned int word;
    char* string;
  } h, w;
  h.string = nl_langinfo_l(_NL_PAPER_HEIGHT, paper);
  w.string = nl_langinfo_l(_NL_PAPER_WIDTH, paper);
  freelocale(paper);
  width = static_cast<int>(w.word);
  height = static_cast<int>(h.word);
  return width > 0 && height > 0;
#else
  (void)width;
  (void)height;
  return false;
#endif
}

}  // namespace platform
