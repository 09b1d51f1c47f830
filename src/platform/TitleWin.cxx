// Windows: a new title sends the game nothing back.
#include "platform/Title.h"

namespace platform {
void retitleQuietly(Fl_Window&, const std::function<void()>& retitle) { retitle(); }
}  // namespace platform
