// POSIX: the signal handler only writes a byte into a pipe; the toolkit watches the pipe's
// other end and runs the game's handler from its event loop.
#include "platform/Signals.h"

#include <FL/Fl.H>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace platform {
namespace {
int g_pipe[2] = {-1, -1};
void (*g_handler)(void*) = nullptr;
void* g_data = nullptr;

extern "C" void onSignal(int) {
  const int saved = errno;
  const char byte = 1;
  // Nothing else is safe here; a full pipe already holds a request.
  if (write(g_pipe[1], &byte, 1) < 0) {
  }
  errno = saved;
}

void onPipe(int fd, void*) {
  char bytes[64];
  while (read(fd, bytes, sizeof bytes) > 0) {
  }
  if (g_handler) g_handler(g_data);
}
}  // namespace

void onTerminationRequest(void (*handler)(void*), void* data) {
  g_handler = handler;
  g_data = data;
  if (g_pipe[0] < 0) {
    if (pipe(g_pipe) != 0) return;
    for (int fd : g_pipe) {
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
      fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    Fl::add_fd(g_pipe[0], FL_READ, onPipe, nullptr);
  }
  struct sigaction action = {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaction(sig, &action, nullptr);
}

void survivePipeErrors() { std::signal(SIGPIPE, SIG_IGN); }

}  // namespace platform
