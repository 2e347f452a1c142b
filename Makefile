# Shorthands for CMake. `make` builds build/fabs.
BUILD ?= build
# The jobs that `make -jN` was given, or else as many as the machine has processors; `make JOBS=N` holds over both.
JOBS ?= $(or $(patsubst -j%,%,$(filter -j%,$(MAKEFLAGS))),$(shell nproc))
SOURCES = $(shell find $(wildcard src tests bench examples fuzz) -name '*.cpp' -o -name '*.hpp')
# Stops a target whose tool is missing, naming the tool and the Debian package that has it.
need = command -v $(1) >/dev/null || { echo "make $@ needs $(1), which is missing: it comes in the Debian package $(2)," \
  "which scripts/install-packages test installs" >&2 && exit 1; }

.PHONY: all run test test-release test-libcxx test-arm64 test-sanitized test-threads tidy bench fuzz snapshot snapshot-check format check-format clean

all: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja

run:
	@scripts/install-packages run
	@$(MAKE) --no-print-directory JOBS=$(JOBS) all
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then $(BUILD)/fabs show; else \
	  $(BUILD)/fabs render --all --screen 750x1334,750x1624 --jobs $(JOBS) --out $(BUILD)/screens && \
	  echo "There is no display, so every screen was rendered to $(BUILD)/screens/750x1334 and 750x1624."; fi

# The suite for arm64 runs where Debian's packages for it can be had: on a Debian machine of x86-64.
ARM64_HERE = $(and $(shell command -v dpkg 2>/dev/null),$(filter x86_64,$(shell uname -m)))
test:
	@scripts/install-packages test
	@$(if $(ARM64_HERE),,echo "make test leaves out test-arm64: it needs a Debian machine of x86-64" >&2)
	@$(MAKE) --no-print-directory -j1 JOBS=$(JOBS) check-format test-release test-libcxx tidy test-sanitized \
	  $(if $(ARM64_HERE),test-arm64)

# The tests that render or build in parallel keep to JOBS as well, each running while no other test does.
test-release:
	cmake -S . -B $(BUILD) -G Ninja -DFABS_BUILD_TESTS=ON -DFABS_JOBS=$(JOBS)
	cmake --build $(BUILD) -j $(JOBS) --target all fabs_tests fabs_bench
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

# The suite built as a phone's toolchain builds it: clang with LLVM's libc++, the libraries shared, GoogleTest built
# from its source for that library, and the modules' header precompiled, as the suite under ASan reads it in each.
# Google Benchmark is left out, and so is the longest test, which draws every factory as the first suite does. The
# programs unwind with the GCC library, clang's own default here: Debian's libc++ brings LLVM's libunwind, which
# complains on standard error of each frame that the GPU driver's compiler registers.
test-libcxx:
	@$(call need,clang++-16,clang-16)
	CXX=clang++-16 CXXFLAGS=-stdlib=libc++ LDFLAGS=-Wl,--push-state,--no-as-needed,-lgcc_s,--pop-state \
	  cmake -S . -B $(BUILD)/libcxx -G Ninja -DFABS_BUILD_TESTS=ON \
	  -DFABS_GTEST_SOURCE=/usr/src/googletest -DBUILD_SHARED_LIBS=ON -DFABS_PRECOMPILE_HEADER=ON -DFABS_JOBS=$(JOBS)
	cmake --build $(BUILD)/libcxx -j $(JOBS) --target all fabs_tests
	ctest --test-dir $(BUILD)/libcxx -j $(JOBS) --output-on-failure -E '^Render\.EveryFactory$$'

# The suite built for an arm64 phone's processor, with Debian's cross compiler, and run under qemu-user: the
# libraries and the tests that need no GPU, the stored trees and frames among them. The arm64 libraries are unpacked
# into the build folder, not installed.
test-arm64:
	@scripts/install-packages arm64
	scripts/arm64-libraries $(BUILD)/arm64/libraries
	cmake -S . -B $(BUILD)/arm64 -G Ninja --toolchain cmake/aarch64.cmake \
	  -DFABS_ARM64_LIBRARIES=$(abspath $(BUILD)/arm64/libraries) -DFABS_BUILD_TESTS=ON -DFABS_BUILD_BENCH=OFF \
	  -DFABS_GTEST_SOURCE=/usr/src/googletest -DFABS_JOBS=$(JOBS)
	cmake --build $(BUILD)/arm64 -j $(JOBS) --target fabs_tests
	ctest --test-dir $(BUILD)/arm64 -j $(JOBS) --output-on-failure

test-sanitized:
	@$(call need,clang++,clang)
	CXX=clang++ cmake -S . -B $(BUILD)/sanitized -G Ninja -DFABS_BUILD_TESTS=ON -DFABS_SANITIZE=ON -DCMAKE_BUILD_TYPE=None \
	  -DFABS_JOBS=$(JOBS)
	cmake --build $(BUILD)/sanitized -j $(JOBS) --target all fabs_tests
	ctest --test-dir $(BUILD)/sanitized -j $(JOBS) --output-on-failure

# The tests that run worker threads beside the main one, under ThreadSanitizer, in a build with checks: any report or
# any art asked for on the wrong thread fails them. Not part of `test`, which would build everything once more.
test-threads:
	CXX=clang++ cmake -S . -B $(BUILD)/tsan -G Ninja -DFABS_BUILD_TESTS=ON -DFABS_SANITIZE_THREAD=ON -DCMAKE_BUILD_TYPE=None
	cmake --build $(BUILD)/tsan -j $(JOBS) --target fabs_tests
	$(BUILD)/tsan/tests/fabs_tests --gtest_filter='WorkerThreads*:ScreenHolder*:Workers.*:ResourcesOnThreads*:RenderersOnThreads*'

# clang-tidy's checks of .clang-tidy over the engine, the library, the backend and the command, as the build compiles
# them; any finding fails. Of what it says on standard error, only its count of the warnings that it passes over in
# the headers of others is left out.
TIDY_SOURCES = $(shell find src/display src/ui src/sdl src/cli -name '*.cpp')
tidy:
	@$(call need,clang-tidy-14,clang-tidy-14)
	@cmake -S . -B $(BUILD) -G Ninja -DFABS_BUILD_TESTS=ON >/dev/null
	@said=$$(mktemp) && trap 'rm -f "$$said"' EXIT && status=0 && \
	  { printf '%s\n' $(TIDY_SOURCES) | xargs -P $(JOBS) -n 4 clang-tidy-14 -p $(BUILD) --quiet --warnings-as-errors='*' \
	    2>"$$said" || status=$$?; } && \
	  { grep -v '^[0-9]* warnings\{0,1\} generated\.$$' "$$said" >&2 || true; } && exit $$status

bench:
	@scripts/install-packages bench
	cmake -S . -B $(BUILD) -G Ninja -DFABS_BUILD_TESTS=ON
	cmake --build $(BUILD) -j $(JOBS) --target all fabs_bench
	$(BUILD)/bench/buildBench
	$(BUILD)/bench/frameBench
	bench/frame-instructions $(BUILD)
	$(BUILD)/bench/windowBench
	$(BUILD)/bench/growthBench
	bench/idle-cost $(BUILD)
	JOBS=$(JOBS) bench/module-cost $(BUILD)
	bench/font-cost $(BUILD)

# The stored trees and frames: `make snapshot-check` names the factories, elements and draw commands that differ,
# `make snapshot` stores both anew.
snapshot snapshot-check:
	@cmake -S . -B $(BUILD) -G Ninja -DFABS_BUILD_TESTS=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target tree-snapshot frame-snapshot
	@status=0; \
	  $(BUILD)/tests/tree-snapshot $(if $(filter snapshot,$@),update,check) tests/snapshot/trees.txt || status=$$?; \
	  $(BUILD)/tests/frame-snapshot $(if $(filter snapshot,$@),update,check) tests/snapshot/frames.txt || status=$$?; \
	  exit $$status

FUZZ_RUNS ?= 1000000
FUZZERS = markup fnt fntText touch image ttf lineBreaks trees life window frames listWindow
# Each begins from the files beside it in fuzz/, and adds what it finds to $(BUILD)/fuzz/found.
FUZZ_FLAGS = -max_len=120
FUZZ_FLAGS_fnt = $(FUZZ_FLAGS) fuzz/corpus/fnt
# No input may take a render of art over 300 MB.
FUZZ_FLAGS_fntText = $(FUZZ_FLAGS_fnt) -rss_limit_mb=300
# A PNG may hold its text and colour profiles in a few MB.
FUZZ_FLAGS_image = -max_len=4194304 -rss_limit_mb=300 fuzz/corpus/image fuzz/seeds/image
# A font may be any size, but no glyph of it may cost a render of art 300 MB, nor a few seconds.
FUZZ_FLAGS_ttf = -max_len=4096 -rss_limit_mb=300 -timeout=10 fuzz/corpus/ttf fuzz/seeds/ttf
# A tree of a few dozen elements, with its parents, its holder and what touches it.
FUZZ_FLAGS_trees = -max_len=400 fuzz/seeds/trees
# A controller's script on the catalog's screens, which it builds, changes, touches and frees: a few dozen screens and
# a few thousand rows at most. It checks itself that no more than 256 MB stay allocated between scripts, as what the
# sanitizer's allocator keeps of freed memory takes the process past 300 MB within minutes; no one allocation may take
# 300 MB. It runs some 150 scripts a second, so it stops after 15 minutes where the runs would take longer.
FUZZ_FLAGS_life = -max_len=2048 -malloc_limit_mb=300 -timeout=20 -max_total_time=900 fuzz/corpus/life fuzz/seeds/life
# A phone's events to a real window on SDL's offscreen driver, around a few catalog screens: it checks itself that no
# more than 512 MB stay allocated between inputs, the GPU driver's own included; no one allocation, a window's frame
# past the GPU's largest texture included, may take 300 MB. It runs some tens of inputs a second, so it stops after 15
# minutes too.
FUZZ_FLAGS_window = -max_len=2048 -malloc_limit_mb=300 -timeout=20 -max_total_time=900 fuzz/seeds/window
# Changes and frames on one to three catalog screens, each frame compared with the trees drawn anew, and a difference
# cut down to its fewest steps before it is reported. Long runs of changes find what short ones don't, so inputs are as
# long as they may be from the start, some 800 steps; it stops after 15 minutes too.
FUZZ_FLAGS_frames = -max_len=4096 -len_control=0 -malloc_limit_mb=300 -timeout=120 -max_total_time=900 fuzz/seeds/frames
# A virtual list's window against the list held whole: a grid and its steps, a few hundred of them, from an input's
# bytes; the list held whole makes up to some ten thousand rows, so no input may take more than a minute.
FUZZ_FLAGS_listWindow = -max_len=1024 -malloc_limit_mb=300 -timeout=60 -max_total_time=900
fuzz:
	@scripts/install-packages test
	CXX=clang++ cmake -S . -B $(BUILD)/fuzz -G Ninja -DFABS_BUILD_FUZZERS=ON -DFABS_SANITIZE=ON -DFABS_BUILD_COMMAND=OFF \
	  -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS=-O2 \
	  -DFABS_BUILD_SDL=ON
	cmake --build $(BUILD)/fuzz -j $(JOBS) --target $(addprefix fuzz_,$(FUZZERS))
	@$(MAKE) --no-print-directory -j $(JOBS) $(addprefix fuzz-,$(FUZZERS))

fuzz-%:
	@mkdir -p $(BUILD)/fuzz/found/$*
	ASAN_OPTIONS=quarantine_size_mb=16 $(BUILD)/fuzz/fuzz_$* -runs=$(FUZZ_RUNS) -dict=fuzz/words.dict -verbosity=0 \
	  -print_final_stats=1 -artifact_prefix=$(BUILD)/fuzz/ $(BUILD)/fuzz/found/$* $(or $(FUZZ_FLAGS_$*),$(FUZZ_FLAGS))

format:
	@$(call need,clang-format,clang-format)
	@printf '%s\n' $(SOURCES) | xargs -P $(JOBS) -n 16 clang-format -i

check-format:
	@$(call need,clang-format,clang-format)
	@printf '%s\n' $(SOURCES) | xargs -P $(JOBS) -n 16 clang-format --dry-run -Werror

clean:
	rm -rf $(BUILD)
