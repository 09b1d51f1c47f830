// Start-up: how long the game takes from launch until its window is mapped, against a bare
// toolkit window of the same size with a menu and 81 boxes, launched in turns so that both
// see the same machine. Prints the medians, their ratio and the peak memory of both.
// Usage: bench_startup GAME EMPTY [ROUNDS]  (needs DISPLAY; make bench starts a virtual X
// server for it). The game runs with a HOME of its own holding a saved game, sound off.
#include <X11/Xlib.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Run {
  double ms;     // launch to the first MapNotify of a top-level window
  long peakKiB;  // the process's peak resident memory, read when it has ended
};

Run launch(Display* display, const char* program, const std::string& home) {
  // Drain anything left from the run before.
  while (XPending(display)) {
    XEvent e;
    XNextEvent(display, &e);
  }
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("HOME", home.c_str(), 1);
    if (chdir(home.c_str()) != 0) _exit(127);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  double ms = -1;
  while (ms < 0) {
    if (!XPending(display)) {
      int status;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        std::fprintf(stderr, "bench_startup: %s ended without a window\n", program);
        std::exit(1);
      }
      usleep(200);
      continue;
    }
    XEvent e;
    XNextEvent(display, &e);
    if (e.type == MapNotify && !e.xmap.override_redirect)
      ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  kill(pid, SIGTERM);
  int status;
  struct rusage usage;
  wait4(pid, &status, 0, &usage);
  return {ms, usage.ru_maxrss};
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: bench_startup GAME EMPTY [ROUNDS]\n");
    return 2;
  }
  const int rounds = argc > 3 ? std::atoi(argv[3]) : 30;
  // The programs start in the scratch HOME: their names must not depend on where we are.
  char* game = realpath(argv[1], nullptr);
  char* bare = realpath(argv[2], nullptr);
  if (!game || !bare) {
    std::fprintf(stderr, "bench_startup: no such program\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "bench_startup: no X display (set DISPLAY)\n");
    return 2;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

  char pattern[] = "/tmp/sudoku-startup-XXXXXX";
  const std::string home = mkdtemp(pattern);
  // A saved game, so that the game restores instead of generating: start-up alone is timed.
  {
    const std::string dir = home + "/.fltk/sudoku-fl";
    std::system(("mkdir -p '" + dir + "'").c_str());
    std::ofstream prefs(dir + "/Sudoku.prefs");
    prefs << "; FLTK preferences file format 1.0\n; vendor: sudoku-fl\n; application: Sudoku\n\n[.]\n\n"
          << "hassound:0\n";
    const char* solution = "976814532182653947435972681364798215719325468528146793653289174291437856847561329";
    for (int i = 0; i < 81; ++i) {
      const int r = i / 9, c = i % 9;
      const bool given = i % 2 == 0;
      prefs << "value" << r << "." << c << ":" << solution[i] << "\n"
            << "state" << r << "." << c << ":" << (given ? solution[i] - '0' : 0) << "\n"
            << "readonly" << r << "." << c << ":" << (given ? 1 : 0) << "\n";
    }
  }

  std::vector<double> gameMs, emptyMs;
  long gamePeak = 0, emptyPeak = 0;
  launch(display, game, home);  // warm the caches of both once
  launch(display, bare, home);
  for (int i = 0; i < rounds; ++i) {
    const Run g = launch(display, game, home);
    const Run e = launch(display, bare, home);
    gameMs.push_back(g.ms);
    emptyMs.push_back(e.ms);
    gamePeak = std::max(gamePeak, g.peakKiB);
    emptyPeak = std::max(emptyPeak, e.peakKiB);
  }
  const double mg = median(gameMs), me = median(emptyMs);
  std::printf("start-up to the first map, %d rounds in turns\n", rounds);
  std::printf("  game          median %7.2f ms   peak memory %6ld KiB\n", mg, gamePeak);
  std::printf("  empty window  median %7.2f ms   peak memory %6ld KiB\n", me, emptyPeak);
  std::printf("  ratio %.2f (target <= 1.20)  %s\n", mg / me, mg / me <= 1.2 ? "met" : "not met");
  std::system(("rm -rf '" + home + "'").c_str());
  std::free(game);
  std::free(bare);
  XCloseDisplay(display);
  return 0;
}
