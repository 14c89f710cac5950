# The whole set-up on a fresh Debian machine: `make run` or `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
# The generator of a build folder: the one it was configured with (CMake refuses another),
# else Ninja when present. Expanded when a recipe runs, that is after bootstrap.
cached_generator = $(shell sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' $(1)/CMakeCache.txt 2>/dev/null)
generator = $(or $(call cached_generator,$(1)),$(if $(shell command -v ninja 2>/dev/null),Ninja,Unix Makefiles))

.PHONY: all bootstrap build run bench package test test-build check-format fuzz clean

all: build

bootstrap:
	@tools/bootstrap

# The program build, without sanitizers: only what the main job needs (every deliverable and
# its registration, the stand-ins, the frame, the data); no test program, no benchmark.
# Optimised as shipped, with the debug information a backtrace or a profile reads (functions and
# line tables, -g1): the locations of the variables a full -g adds cost a quarter of the build's
# CPU time and change nothing of the code. The deliverables compile on one precompiled header
# (cmake/program_prelude.h).
RELEASE_FLAGS := -O2 -g1 -DNDEBUG
build: bootstrap
	cmake -S . -B $(BUILD_DIR)/release -G "$(call generator,$(BUILD_DIR)/release)" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$(RELEASE_FLAGS)" -DCMAKE_C_FLAGS_RELWITHDEBINFO="$(RELEASE_FLAGS)" \
	  -DDTM_TESTS=OFF
	cmake --build $(BUILD_DIR)/release -j $(JOBS)

# Builds, registers every deliverable into the build tree's registry and runs the main job.
run: build
	tools/run-main $(BUILD_DIR)/release

# The package of the program build's install tree (CPack), with its language transforms:
# $(BUILD_DIR)/release/package/*.msi, 0009_l.mst and 0007_l.mst.
package: build
	cmake --build $(BUILD_DIR)/release -j $(JOBS) --target msi-package

# The benchmarks in the program build, for whoever measures: built, then each program listed
# with its benchmarks (none is run).
bench: build
	cmake --build $(BUILD_DIR)/release -j $(JOBS) --target benchmarks
	tools/list-benchmarks $(BUILD_DIR)/release

# The CI build: sanitizers on, every test under ctest with a time-out. Built for compile speed:
# clang without optimisation and with line tables only (the sanitizers' stacks keep file and
# line), linked by lld on one thread each (the build runs links side by side; lld's own threads
# nearly doubled a link's CPU time); unity batches and the tests' shared precompiled header are
# on by default (DTM_UNITY, DTM_PCH). Its 300 programs each carry the code they test, so the
# build is kept lean on disk: the programs are linked at a fixed address (-no-pie: a position-
# independent program holds a dynamic relocation for every pointer in its data, a sixth of its
# size) and the line tables of every linked file are compressed (the symbolizer reads them as
# they are). The benchmarks, which the test build only links to keep them building, are linked
# without symbols (DTM_STRIP_BENCHMARKS). Together near a quarter of the build's size.
CI_FLAGS := -O0 -gline-tables-only
CI_LINK := -fuse-ld=lld -Wl,--threads=1 -Wl,--compress-debug-sections=zlib
CI_EXE_LINK := $(CI_LINK) -no-pie
test-build: bootstrap
	cmake -S . -B $(BUILD_DIR)/ci -G "$(call generator,$(BUILD_DIR)/ci)" -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_CXX_FLAGS_DEBUG="$(CI_FLAGS)" -DCMAKE_C_FLAGS_DEBUG="$(CI_FLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$(CI_EXE_LINK)" -DCMAKE_SHARED_LINKER_FLAGS="$(CI_LINK)" \
	  -DDTM_SANITIZE=ON -DDTM_WERROR=ON -DDTM_TESTS=ON -DDTM_STRIP_BENCHMARKS=ON
	cmake --build $(BUILD_DIR)/ci -j $(JOBS)

# Formatting is checked before anything builds: it answers in a second.
check-format: bootstrap
	tools/check-format

# The font library keeps its configuration and caches for the life of the process (its threads
# may use them up to the end): the leak check leaves them out (testing/font_cache_leaks.supp).
# intercept_tls_get_addr=0: this clang's runtime takes a thread-local block of a loaded library
# whose address happens to lie 16 bytes into a page for an old C library's block with a header,
# reads a length from before it, and the leak checker's thread crashes at the program's exit
# ("Tracer caught signal 11") with nothing checked. Without the interception the checker still
# scans every thread's stack, registers and static thread-local storage; only the blocks of
# libraries loaded later are not scanned, which could show a leak that is none, never hide one.
TLS_OPTION := intercept_tls_get_addr=0
test: check-format test-build
	cd $(BUILD_DIR)/ci && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:$(TLS_OPTION) \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/testing/font_cache_leaks.supp \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS) --timeout 600

# The fuzz targets: a separate clang build with libFuzzer and the address sanitizer, then each
# fuzzer runs FUZZ_TIME seconds from its committed corpus (new inputs go to the build tree).
# Every fuzzer runs and reports a line; the run fails at the end when any of them failed. The
# longest input is at least FUZZ_MAX_LEN and never shorter than the largest committed seed; a
# fuzzer's own libFuzzer flags (dtm_fuzzer's OPTIONS) come before the folders.
# FUZZERS names the fuzzers to build and run (`make fuzz FUZZERS="a_fuzzer b_fuzzer"`); empty,
# every one.
FUZZERS ?=
FUZZ_TIME ?= 30
FUZZ_MAX_LEN ?= 8192
FUZZ_FLAGS := -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all -fno-omit-frame-pointer
fuzz: bootstrap
	cmake -S . -B $(BUILD_DIR)/fuzz -G "$(call generator,$(BUILD_DIR)/fuzz)" -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DCMAKE_C_FLAGS_DEBUG="-O1 -g" \
	  -DCMAKE_C_FLAGS="$(FUZZ_FLAGS)" -DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
	  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
	  -DDTM_FUZZ=ON -DDTM_BENCHMARKS=OFF
	cmake --build $(BUILD_DIR)/fuzz -j $(JOBS) --target $(or $(FUZZERS),fuzzers)
	@failed=""; summary=""; \
	for f in $(if $(FUZZERS),$(FUZZERS:%=$(BUILD_DIR)/fuzz/fuzzers/%.corpus),$(BUILD_DIR)/fuzz/fuzzers/*.corpus); do \
	  n=$$(basename $$f .corpus); w=$(BUILD_DIR)/fuzz/work/$$n; mkdir -p $$w; \
	  seeds=$$(cat $$f); options=$$(cat $(BUILD_DIR)/fuzz/fuzzers/$$n.options 2>/dev/null); \
	  len=$$(find $$seeds -type f -printf '%s\n' | sort -n | tail -1); \
	  len=$$(( $${len:-0} > $(FUZZ_MAX_LEN) ? $${len:-0} : $(FUZZ_MAX_LEN) )); \
	  echo "fuzz: $$n for $(FUZZ_TIME) s, inputs up to $$len bytes $$options"; \
	  if ASAN_OPTIONS=$(TLS_OPTION) $(BUILD_DIR)/fuzz/bin/$$n -max_total_time=$(FUZZ_TIME) -max_len=$$len \
	      $$options -artifact_prefix=$(BUILD_DIR)/fuzz/$$n- $$w $$seeds; then \
	    summary="$$summary\nfuzz: $$n passed"; \
	  else \
	    summary="$$summary\nfuzz: $$n FAILED (artifacts: $(BUILD_DIR)/fuzz/$$n-*)"; failed="$$failed $$n"; \
	  fi; \
	done; \
	printf "$$summary\n"; \
	if [ -n "$$failed" ]; then echo "fuzz: failed:$$failed"; exit 1; fi

clean:
	rm -rf $(BUILD_DIR)
