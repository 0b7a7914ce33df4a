# The two commands of the README. Both install what is missing first.
JOBS ?= $(shell nproc)
TEST_DIR := build/test
RELEASE_DIR := build/release

.PHONY: run test deps build-release build-test

deps:
	@scripts/install-deps

build-release: deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTERVIX_TESTS=OFF -DTERVIX_BENCH=ON
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: build-release
	@if [ -x $(RELEASE_DIR)/bin/Tervix7 ]; then \
		exec $(RELEASE_DIR)/bin/Tervix7; \
	else \
		echo "Tervix7 cannot start yet: its start-up and main window are not built."; \
	fi

build-test: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTERVIX_SANITIZE=ON \
		-DCMAKE_CXX_FLAGS_DEBUG="-O1 -g"
	cmake --build $(TEST_DIR) -j $(JOBS)

test: build-test
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
