# make run   - install what is missing, build, start the window (or print the default calculation)
# make test  - install what is missing, build with warnings as errors, run every test
# make build - configure and build in build/

BUILD := build
JOBS := $(shell nproc 2>/dev/null || echo 2)
PACKAGES := g++ make cmake libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev \
            libgl-dev libmuparser-dev clang libclang-rt-14-dev xvfb xauth
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test build deps configure configure-test

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -q && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -q $$missing; \
	fi

configure:
	cmake -S . -B $(BUILD) -DQUAT_WERROR=OFF

configure-test:
	cmake -S . -B $(BUILD) -DQUAT_WERROR=ON

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: deps build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ] && [ -x $(BUILD)/app/window/quaternionen ]; then \
	  $(BUILD)/app/window/quaternionen; \
	else \
	  echo "No display available: printing the default calculation instead of opening the window."; \
	  $(BUILD)/quaternionen-cli; \
	fi

test: deps configure-test
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
