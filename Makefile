# The whole set-up on a fresh Debian machine: `make run` or `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo Ninja || echo "Unix Makefiles")

.PHONY: all bootstrap build run test test-build clean

all: build

bootstrap:
	@tools/bootstrap

# The program build, without sanitizers.
build: bootstrap
	cmake -S . -B $(BUILD_DIR)/release -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD_DIR)/release -j $(JOBS)

# Builds, registers every deliverable into the build tree's registry and runs the main job.
run: build
	tools/run-main $(BUILD_DIR)/release

# The CI build: sanitizers on, every test under ctest with a time-out.
test-build: bootstrap
	cmake -S . -B $(BUILD_DIR)/ci -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" -DDTM_SANITIZE=ON
	cmake --build $(BUILD_DIR)/ci -j $(JOBS)

test: test-build
	cd $(BUILD_DIR)/ci && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS) --timeout 600

clean:
	rm -rf $(BUILD_DIR)
