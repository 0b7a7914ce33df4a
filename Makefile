# The three commands of the README: run, test and test-release. Each installs
# what is missing first.
JOBS ?= $(shell nproc)
TEST_DIR := build/test
TEST_RELEASE_DIR := build/test-release
RELEASE_DIR := build/release

.PHONY: run test test-release deps build-release build-test build-test-release

deps:
	@scripts/install-deps

build-release: deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTERVIX_TESTS=OFF -DTERVIX_BENCH=ON
	cmake --build $(RELEASE_DIR) -j $(JOBS)

# Tervix7 is a desktop program: without a display it says how to start it
# instead of failing inside Qt.
run: build-release
	@if [ ! -x $(RELEASE_DIR)/bin/Tervix7 ]; then \
		echo "Tervix7 was not built: see the build output above."; exit 1; \
	fi
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
		echo "Tervix7 needs a display, and none is set (DISPLAY and WAYLAND_DISPLAY are empty)."; \
		echo "Start it on a virtual display (Debian package xvfb):  xvfb-run -a $(RELEASE_DIR)/bin/Tervix7"; \
		echo "or with a platform of Qt's own:  QT_QPA_PLATFORM=offscreen $(RELEASE_DIR)/bin/Tervix7"; \
		exit 1; \
	fi
	exec $(RELEASE_DIR)/bin/Tervix7

# The benchmarks are measured in the release build only: sanitized, they would
# take a quarter of this build's disk and many links and measure nothing.
build-test: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTERVIX_SANITIZE=ON \
		-DTERVIX_BENCH=OFF -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1"
	cmake --build $(TEST_DIR) -j $(JOBS)

test: build-test
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The same tests optimized and without sanitizers: optimized code shows faults,
# such as a view into a destroyed temporary, that the sanitizer build can hide.
build-test-release: deps
	cmake -S . -B $(TEST_RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTERVIX_TESTS=ON -DTERVIX_BENCH=OFF
	cmake --build $(TEST_RELEASE_DIR) -j $(JOBS)

test-release: build-test-release
	cd $(TEST_RELEASE_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
