# The front door: `make run` starts the program, `make test` builds and runs the tests.
JOBS ?= $(shell nproc)
SOURCES = $(shell git ls-files -co --exclude-standard -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'fuzz/*.cpp' 'fuzz/*.h' 'bench/*.cpp' 'bench/*.h' 'data/*.cpp' 2>/dev/null)

.PHONY: run test build-release build-test deps format check-format check-layers check-desktop clean fuzz bench install \
        uninstall

deps:
	@scripts/install-deps.sh

build-release: deps
	@cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZIB_TESTS=OFF >/dev/null
	@cmake --build build/release -j $(JOBS)

run: build-release
	build/release/zib

build-test: deps
	@cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZIB_SANITIZE=ON -DZIB_WERROR=ON >/dev/null
	@cmake --build build/test -j $(JOBS)

test: check-format check-layers build-test
	QT_QPA_PLATFORM=offscreen ctest --test-dir build/test --output-on-failure -j $(JOBS)
	@scripts/check-desktop.sh build/test

# The program with its data files in PREFIX/lib/zib, a link in PREFIX/bin, and its desktop entry, document
# types, icons and AppStream metainfo under PREFIX/share; uninstall takes them back.
PREFIX ?= $(HOME)/.local
install: build-release
	@scripts/install.sh build/release "$(PREFIX)"

uninstall:
	@scripts/uninstall.sh "$(PREFIX)"

check-desktop:
	@scripts/check-desktop.sh build/test

format: deps
	@clang-format -i $(SOURCES)

# In parallel: on two cores one clang-format over every file holds the start of `make test` up.
check-format: deps
	@printf '%s\n' $(SOURCES) | xargs -P $(JOBS) -n 64 clang-format --dry-run --Werror

# Includes follow the layer order (scripts/layer-links.txt lists the upward neighbour services).
check-layers:
	@scripts/check-layers.pl

# Every reader under libFuzzer (clang-14, libclang-rt-14-dev), each for FUZZ_SECONDS; not part of test. One
# line per target; the exit status is non-zero when a target found an input that crashes, leaks, times out
# or exceeds 2 GB (kept in build/fuzz/found/<target>/).
FUZZ_SECONDS ?= 60
fuzz:
	@scripts/install-deps.sh fuzz
	@cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
	@cmake --build build/fuzz -j $(JOBS)
	@FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz.sh $(FUZZ_TARGETS)

clean:
	rm -rf build

# Release benchmarks beside their peers (Qt, SQLite, the C++ library); not part of test.
bench:
	@scripts/install-deps.sh bench
	@cmake -S bench -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build/bench -j $(JOBS) --target zib_bench
	QT_QPA_PLATFORM=offscreen build/bench/zib_bench $(BENCH)
