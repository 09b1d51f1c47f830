# Set-up, build, run and test in one place; see README.md.
BUILD ?= build
JOBS ?= 2

.PHONY: all setup setup-test configure build run test bench clean

all: build

setup:
	@sh scripts/setup.sh build

setup-test:
	@sh scripts/setup.sh test

configure:
	cmake -S . -B $(BUILD)

build: setup configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/sudoku

test: setup-test configure
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: setup-test configure
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD)
