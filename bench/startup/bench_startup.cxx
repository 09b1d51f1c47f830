// Start-up: how long the game takes from launch until its window is mapped, against a bare
// toolkit window of the same size with a menu and 81 boxes, launched in turns so that all
// see the same machine. Prints the medians and spreads of the time to the map, the processor
// time spent by then, the peak memory, and the ratios to the bare window.
// Usage: bench_startup GAME EMPTY [ROUNDS [EARLIER]]  (needs DISPLAY; make bench starts a
// virtual X server for it). The game runs with a HOME of its own holding a saved game, sound
// off, in five set-ups: plain; plain in German (LANG=de_DE.UTF-8, its catalogue read and every
// text looked up); graded puzzles on (sudoku.ini [user] Graded=1) with the next puzzle of
// every level made ahead in the store; graded with one level still to make, so that the
// making starts at once; and the clock on (Clock=1) in German, held against a bare window
// in German as well. EARLIER, another build of the game, runs plain in the same rounds, in
// the C locale and in German, so that a change is measured side by side with the game before
// it. Every other set-up runs in the C locale. Each launch finds its HOME as written here, whatever the last one stored
// when it quit.
#include <X11/Xlib.h>

#include <dirent.h>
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
  double cpuMs;  // processor time of all the program's threads by then (read just after)
  long peakKiB;  // the process's peak resident memory, read when it has ended
};

// The processor time a running process has had so far, all threads, from the scheduler's
// own nanosecond count (the tick counts of /proc/PID/stat are too coarse for a start-up).
double cpuMsOf(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  double ns = 0;
  if (DIR* dir = opendir(tasks.c_str())) {
    while (const dirent* task = readdir(dir)) {
      if (task->d_name[0] == '.') continue;
      double own = 0;
      std::ifstream(tasks + "/" + task->d_name + "/schedstat") >> own;
      ns += own;
    }
    closedir(dir);
  }
  return ns / 1e6;
}

Run launch(Display* display, const char* program, const std::string& home, const char* lang) {
  // Drain anything left from the run before.
  while (XPending(display)) {
    XEvent e;
    XNextEvent(display, &e);
  }
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("HOME", home.c_str(), 1);
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_CTYPE"}) unsetenv(name);
    setenv("LANG", lang, 1);
    if (chdir(home.c_str()) != 0) _exit(127);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  double ms = -1, cpuMs = 0;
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
    if (e.type == MapNotify && !e.xmap.override_redirect) {
      ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      cpuMs = cpuMsOf(pid);
    }
  }
  kill(pid, SIGTERM);
  int status;
  struct rusage usage;
  wait4(pid, &status, 0, &usage);
  return {ms, cpuMs, usage.ru_maxrss};
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Graded puzzles made ahead, one per level, as the store keeps them: "seed count puzzle
// solution". The user-defined one has the 28 givens a sudoku.ini without Difficulty asks for.
const char* const kPrepared[5] = {
    "1000 0 21..7.5..584361.2.39.4..61.143.829..729...186..871.243.72..3.65.3.296471..1.5..92 "
    "216978534584361729397425618143682957729534186658719243972143865835296471461857392",
    "1001 0 .3...2....18....57.....1..2.2...93..9.......4..76...2.7..9.....65....27....5...8. "
    "436752891218394657579861432125479368963285714847613925781926543654138279392547186",
    "1002 0 8..9..1..164.8....9....3.4..47.....5.........6.....28..2.3....7....7.319..1..5..4 "
    "873924156164587932952163748247831695398256471615749283429318567586472319731695824",
    "1003 0 8..4...7....35.846..3......2.47....5....1....5....84.1......1..758.62....9...5..7 "
    "865491372129357846473286519214739685986514723537628491642973158758162934391845267",
    "1004 28 ..2....5.9..5....8..6.2.9..4.57.....27.3.8.46.....42.7..4.8.7..3....1..2.6....1.. "
    "812947653937516428546823971485762319271398546693154287124689735359471862768235194",
};

// A HOME for one set-up: the store with a whole saved game, every key of it (so that the game
// restores instead of generating, and does not take it for a store cut off midway: start-up
// alone is timed), the prepared puzzles of the levels in `prepared`
// (a bit per level) and, for graded puzzles, sudoku.ini in the folder the game starts in.
struct Setup {
  const char* name;
  bool graded;
  int prepared;
  std::string home;
  const char* lang = "C";
  const char* program = nullptr;  // the game, unless another build of it
  bool clock = false;              // sudoku.ini [user] Clock=1: the running time in the title
  std::vector<double> ms{}, cpuMs{};
  long peak = 0;

  void write() const {
    const std::string dir = home + "/.fltk/sudoku-fl";
    std::system(("mkdir -p '" + dir + "'").c_str());
    std::ofstream prefs(dir + "/Sudoku.prefs", std::ios::trunc);
    prefs << "; FLTK preferences file format 1.0\n; vendor: sudoku-fl\n; application: Sudoku\n\n[.]\n\n"
          << "hassound:0\n";
    const char* solution = "976814532182653947435972681364798215719325468528146793653289174291437856847561329";
    for (int i = 0; i < 81; ++i) {
      const int r = i / 9, c = i % 9;
      const bool given = i % 2 == 0;
      prefs << "value" << r << "." << c << ":" << solution[i] << "\n"
            << "state" << r << "." << c << ":" << (given ? solution[i] - '0' : 0) << "\n"
            << "readonly" << r << "." << c << ":" << (given ? 1 : 0) << "\n";
      for (int h = 0; h <= 9; ++h) prefs << "test" << h << r << "." << c << ":0\n";
    }
    for (int level = 0; level < 5; ++level)
      if (prepared & (1 << level)) prefs << "graded" << level << ":" << kPrepared[level] << "\n";
    if (graded || clock)
      std::ofstream(home + "/sudoku.ini", std::ios::trunc)
          << "[user]\n" << (graded ? "Graded=1\n" : "") << (clock ? "Clock=1\n" : "");
    else
      unlink((home + "/sudoku.ini").c_str());
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: bench_startup GAME EMPTY [ROUNDS [EARLIER]]\n");
    return 2;
  }
  const int rounds = argc > 3 ? std::atoi(argv[3]) : 30;
  // The programs start in the scratch HOME: their names must not depend on where we are.
  char* game = realpath(argv[1], nullptr);
  char* bare = realpath(argv[2], nullptr);
  char* earlier = argc > 4 ? realpath(argv[4], nullptr) : nullptr;
  if (!game || !bare || (argc > 4 && !earlier)) {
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
  const std::string scratch = mkdtemp(pattern);
  // The level played is Easy: the one-to-make set-up lacks Easy's puzzle, which is made first.
  std::vector<Setup> setups = {
      {"game", false, 0, scratch + "/plain"},
      {"game, in German", false, 0, scratch + "/german", "de_DE.UTF-8"},
      {"graded, made ahead", true, 0x1f, scratch + "/graded"},
      {"graded, one to make", true, 0x1e, scratch + "/making"},
      {"clock on, in German", false, 0, scratch + "/clock-german", "de_DE.UTF-8", nullptr, true},
  };
  if (earlier) {
    setups.push_back({"earlier game", false, 0, scratch + "/earlier", "C", earlier});
    setups.push_back({"earlier, in German", false, 0, scratch + "/earlier-german", "de_DE.UTF-8", earlier});
  }
  Setup empty{"empty window", false, 0, scratch + "/empty", "C", bare};
  // The environment's language costs any program (the C library's locale, the toolkit's
  // input method and fonts for it): a German game is also held against a German bare window.
  Setup emptyGerman{"empty, in German", false, 0, scratch + "/empty-german", "de_DE.UTF-8", bare};
  std::vector<Setup*> order;
  for (Setup& s : setups) order.push_back(&s);
  order.push_back(&empty);
  order.push_back(&emptyGerman);
  for (Setup* s : order) {
    if (!s->program) s->program = game;
    s->write();
  }

  for (Setup* s : order) launch(display, s->program, s->home, s->lang);  // warm the caches
  for (int i = 0; i < rounds; ++i) {
    // Each round starts with the next set-up, so that none always follows the same one.
    for (std::size_t k = 0; k < order.size(); ++k) {
      Setup* s = order[(i + k) % order.size()];
      s->write();
      const Run run = launch(display, s->program, s->home, s->lang);
      s->ms.push_back(run.ms);
      s->cpuMs.push_back(run.cpuMs);
      s->peak = std::max(s->peak, run.peakKiB);
    }
  }
  // Each round's own ratio to the empty window of the same round, which saw the same
  // moment's load: steadier than the ratio of the medians on a busy machine.
  auto roundByRound = [&empty](const std::vector<double> Setup::*of, const Setup& s, const Setup* base = nullptr) {
    if (!base) base = &empty;
    std::vector<double> ratios;
    for (std::size_t i = 0; i < (s.*of).size(); ++i) ratios.push_back((s.*of)[i] / (base->*of)[i]);
    return median(ratios);
  };
  const double me = median(empty.ms);
  std::printf("start-up to the first map, %d rounds in turns: wall time median (quartiles; range),\n"
              "processor time of the program by then, peak memory; ratios to the empty window\n"
              "(of the medians, and round by round for both times)\n",
              rounds);
  for (const Setup* s : order) {
    std::vector<double> v = s->ms;
    std::sort(v.begin(), v.end());
    std::printf("  %-20s %6.2f ms (%6.2f..%6.2f; %6.2f..%6.2f)  cpu %6.2f ms  %6ld KiB", s->name, median(v),
                v[v.size() / 4], v[(3 * v.size()) / 4], v.front(), v.back(), median(s->cpuMs), s->peak);
    if (s != &empty && s != &emptyGerman)
      std::printf("  ratio %.3f, %.3f, cpu %.3f", median(v) / me, roundByRound(&Setup::ms, *s),
                  roundByRound(&Setup::cpuMs, *s));
    std::printf("\n");
  }
  const double plain = median(setups[0].ms) / me, graded = median(setups[2].ms) / me;
  std::printf("  game against the empty window %.3f (target <= 1.20)  %s\n", plain, plain <= 1.2 ? "met" : "not met");
  std::printf("  graded, made ahead, against it %.3f (target <= 1.05)  %s\n", graded,
              graded <= 1.05 ? "met" : "not met");
  std::printf("  in German against the game %.3f (round by round)\n",
              roundByRound(&Setup::ms, setups[1]) / roundByRound(&Setup::ms, setups[0]));
  // The clock on, in German, against the plain game in the C locale: each against the bare
  // window of its own language, round by round; the difference of the two ratios.
  const double plainRatio = roundByRound(&Setup::ms, setups[0]);
  const double clockRatio = roundByRound(&Setup::ms, setups[4], &emptyGerman);
  std::printf("  clock on, in German, against the empty window in German %.3f; the game in the C locale\n"
              "  against the empty window %.3f; above it by %.3f (round by round; target <= 0.05)  %s\n",
              clockRatio, plainRatio, clockRatio - plainRatio, clockRatio - plainRatio <= 0.05 ? "met" : "not met");
  if (earlier) {
    // The environment's language costs both builds alike (the fonts are matched for it): a
    // build is held against the earlier one in the same language.
    const double german = roundByRound(&Setup::ms, setups[1]) / roundByRound(&Setup::ms, setups[6]);
    std::printf("  game against the earlier game %.3f; in German against the earlier in German %.3f "
                "(round by round; target <= 1.05)  %s\n",
                roundByRound(&Setup::ms, setups[0]) / roundByRound(&Setup::ms, setups[5]), german,
                german <= 1.05 ? "met" : "not met");
  }
  std::system(("rm -rf '" + scratch + "'").c_str());
  std::free(game);
  std::free(bare);
  std::free(earlier);
  XCloseDisplay(display);
  return 0;
}
