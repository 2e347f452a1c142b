# Shorthands for CMake. `make` builds build/fabs.
BUILD ?= build
JOBS ?= $(shell nproc)
SOURCES = $(shell find $(wildcard src tests bench examples) -name '*.cpp' -o -name '*.hpp')

.PHONY: all run test test-release test-sanitized bench format check-format clean

all: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja

run:
	@scripts/install-packages run
	@$(MAKE) --no-print-directory all
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then $(BUILD)/fabs show; else \
	  $(BUILD)/fabs render --all --out $(BUILD)/screens && \
	  echo "There is no display, so every screen was rendered to $(BUILD)/screens."; fi

test:
	@scripts/install-packages test
	@$(MAKE) --no-print-directory -j1 check-format test-release test-sanitized

test-release:
	cmake -S . -B $(BUILD) -G Ninja -DFABS_BUILD_TESTS=ON
	cmake --build $(BUILD) -j $(JOBS) --target all fabs_tests fabs_bench
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

test-sanitized:
	CXX=clang++ cmake -S . -B $(BUILD)/sanitized -G Ninja -DFABS_BUILD_TESTS=ON -DFABS_SANITIZE=ON -DCMAKE_BUILD_TYPE=None
	cmake --build $(BUILD)/sanitized -j $(JOBS) --target all fabs_tests
	ctest --test-dir $(BUILD)/sanitized -j $(JOBS) --output-on-failure

bench:
	@scripts/install-packages test
	cmake -S . -B $(BUILD) -G Ninja -DFABS_BUILD_TESTS=ON
	cmake --build $(BUILD) -j $(JOBS) --target all fabs_bench
	$(BUILD)/bench/fabs_bench
	bench/module-cost $(BUILD)

format:
	@printf '%s\n' $(SOURCES) | xargs -P $(JOBS) -n 16 clang-format -i

check-format:
	@printf '%s\n' $(SOURCES) | xargs -P $(JOBS) -n 16 clang-format --dry-run -Werror

clean:
	rm -rf $(BUILD)
