# Set-up, build, run and test in one place; see README.md.
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= 2
# Seconds each fuzz target runs: briefly in make test, longer in make fuzz.
FUZZ_TEST_SECONDS ?= 15
FUZZ_SECONDS ?= 300

# What the sanitizers find makes the process fail; leaks inside the system's own libraries
# (X11, fontconfig, ALSA) are not ours to mend and are suppressed.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:exitcode=86:strict_string_checks=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:exitcode=86 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0 \
	SUDOKU_SANITIZED=1

.PHONY: all setup setup-test configure configure-game build run test test-sanitized test-package \
	fuzz bench clean

all: build

setup:
	@sh scripts/setup.sh build

setup-test:
	@sh scripts/setup.sh test

# The tree for the tests and benchmarks; configure-game leaves them out, so that playing needs
# neither the test packages nor their build time.
configure:
	cmake -S . -B $(BUILD) -DSUDOKU_TESTS=ON -DSUDOKU_BENCH=ON

configure-game:
	cmake -S . -B $(BUILD) -DSUDOKU_TESTS=OFF -DSUDOKU_BENCH=OFF

build: setup configure-game
	cmake --build $(BUILD) -j $(JOBS)

run: setup configure-game
	cmake --build $(BUILD) -j $(JOBS) --target sudoku
	./$(BUILD)/sudoku

test: setup-test configure
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-package
	$(MAKE) --no-print-directory test-sanitized
	sh scripts/fuzz.sh $(FUZZ_TEST_SECONDS) build-fuzz

# The Debian package, unpacked and checked where a desktop looks for its files.
test-package:
	JOBS=$(JOBS) sh scripts/check-package.sh $(BUILD)

# The library, the unit tests and the game with AddressSanitizer and UndefinedBehaviorSanitizer;
# the unit tests and the end-to-end suite run against them.
test-sanitized:
	cmake -S . -B $(ASAN_BUILD) -DSUDOKU_SANITIZE=ON -DSUDOKU_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

# Each fuzz target for longer; what it finds is left in build-fuzz/fuzz/findings.
fuzz: setup-test
	sh scripts/fuzz.sh $(FUZZ_SECONDS) build-fuzz

bench: setup-test configure
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@for b in $(BUILD)/bench/bench_*; do \
	  case $$b in *bench_startup) continue ;; esac; echo "== $$b"; $$b; done
	@echo "== $(BUILD)/bench/bench_startup (in a virtual X server)"
	xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
	  $(BUILD)/bench/bench_startup $(BUILD)/sudoku $(BUILD)/bench/startup_empty_window
	@echo "== bench/latency/first_explain.py (the first Ctrl+E, key to drawn step, in a virtual X server)"
	python3 bench/latency/first_explain.py $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-fuzz
