# make run   - install what is missing, build, start the window (or print the default calculation)
# make test  - install what is missing, build with warnings as errors, run every test, then the
#              same suite under AddressSanitizer + UndefinedBehaviorSanitizer, the concurrency
#              tests under ThreadSanitizer and a short fuzz run
# make build - configure and build in build/ (make test builds in build-test/ and build-asan/)
# make fuzz  - fuzz each target for FUZZ_SECONDS (default 1800)
# make bench - build and run the benchmarks (the command line's batch path under callgrind)
# make package - the Debian package build/quaternionen_VERSION_ARCH.deb (CPack, from build/)
# make package-check - install that package with apt-get, check it, remove it again

BUILD := build
TEST_BUILD := build-test
ASAN_BUILD := build-asan
TSAN_BUILD := build-tsan
FUZZ_BUILD := build-fuzz
JOBS := $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 1800
FUZZ_SMOKE_SECONDS ?= 30
FUZZ_TARGETS := evaluate calculation
PACKAGES := g++ make cmake libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev \
            libgl-dev fonts-dejavu-core libmuparser-dev clang libclang-rt-14-dev xvfb xauth \
            nlohmann-json3-dev valgrind libqt6svg6 dpkg-dev file desktop-file-utils appstream lintian \
            man-db qt6-translations-l10n qt6-base-private-dev
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test build deps test-main test-sanitize test-threads test-fuzz fuzz fuzz-build bench \
        package package-check

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -q && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q $$missing; \
	fi

build:
	cmake -S . -B $(BUILD) -DQUAT_WERROR=OFF
	cmake --build $(BUILD) -j $(JOBS)

run: deps build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ] && [ -x $(BUILD)/app/window/quaternionen ]; then \
	  $(BUILD)/app/window/quaternionen; \
	else \
	  echo "No display available: printing the default calculation instead of opening the window."; \
	  $(BUILD)/quaternionen-cli; \
	fi

test: deps test-main test-sanitize test-threads test-fuzz

# The test builds keep line tables only (-g1), enough for every report and a third quicker to
# build; the sanitizer build runs at -O1, which halves its build time and leaves every value as it
# is (no contraction, no fast-math at any level).
TEST_FLAGS := -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
SANITIZE_FLAGS := -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"

test-main:
	cmake -S . -B $(TEST_BUILD) -DQUAT_WERROR=ON $(TEST_FLAGS)
	cmake --build $(TEST_BUILD) -j $(JOBS)
	ctest --test-dir $(TEST_BUILD) --output-on-failure -j $(JOBS)

test-sanitize:
	cmake -S . -B $(ASAN_BUILD) -DQUAT_WERROR=ON -DQUAT_SANITIZE=ON -DQUAT_BENCHMARKS=OFF $(SANITIZE_FLAGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# The engine's concurrency tests under ThreadSanitizer; Debian's Qt is not instrumented, so the
# window stays out of this build.
test-threads:
	cmake -S . -B $(TSAN_BUILD) -DQUAT_WERROR=ON -DQUAT_TSAN=ON -DQUAT_GUI=OFF -DQUAT_BENCHMARKS=OFF $(SANITIZE_FLAGS)
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target concurrency_tests
	$(TSAN_BUILD)/tests/concurrency_tests

fuzz-build:
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DQUAT_FUZZ=ON -DQUAT_GUI=OFF -DQUAT_TESTS=OFF \
	  -DQUAT_BENCHMARKS=OFF -DQUAT_WERROR=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

# Replays the kept corpus, then fuzzes each target briefly from a scratch copy of it. The
# whole-exponent loop of "^" may run 2^31 rounds, some seconds under the sanitizers: hence the
# generous time-out.
test-fuzz: fuzz-build
	@set -e; for t in $(FUZZ_TARGETS); do \
	  echo "== replaying fuzz/corpus/$$t"; \
	  $(FUZZ_BUILD)/fuzz/$${t}_fuzz -runs=0 fuzz/corpus/$$t; \
	  work=$$(mktemp -d); cp fuzz/corpus/$$t/* $$work/; \
	  echo "== fuzzing $$t for $(FUZZ_SMOKE_SECONDS) s"; \
	  $(FUZZ_BUILD)/fuzz/$${t}_fuzz -max_total_time=$(FUZZ_SMOKE_SECONDS) -timeout=60 \
	    -artifact_prefix=$$work/ -print_final_stats=1 $$work; \
	  rm -rf $$work; \
	done

fuzz: deps fuzz-build
	@set -e; for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus-$$t; \
	  $(FUZZ_BUILD)/fuzz/$${t}_fuzz -max_total_time=$(FUZZ_SECONDS) -timeout=60 \
	    -artifact_prefix=$(FUZZ_BUILD)/ -print_final_stats=1 $(FUZZ_BUILD)/corpus-$$t fuzz/corpus/$$t; \
	done

# Without a display the window's start is measured on Qt's offscreen platform. cli_batch_bench
# counts instructions under callgrind itself.
bench: deps build
	@[ -n "$$DISPLAY$$WAYLAND_DISPLAY" ] || export QT_QPA_PLATFORM=offscreen; \
	for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b; done

package: deps build
	cd $(BUILD) && cpack -G DEB

# Installs for real and removes again; not part of make test.
package-check: package
	packaging/package-check.sh $(BUILD)
