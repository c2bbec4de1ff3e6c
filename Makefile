# The two commands a new machine needs: `make run` and `make test`.
# SANITIZE=1 builds with AddressSanitizer and UndefinedBehaviorSanitizer
# (in its own build folder); WERROR=1 turns warnings into errors.
SANITIZE ?= 0
WERROR ?= 0
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
ifeq ($(SANITIZE),1)
BUILD ?= build-asan
BUILD_TYPE ?= Debug
else
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
endif
RUN_ARGS ?=

.PHONY: all deps configure build run test bench clean

all: build

deps:
	@scripts/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	  -DGAME_SANITIZE=$(if $(filter 1,$(SANITIZE)),ON,OFF) \
	  -DGAME_WERROR=$(if $(filter 1,$(WERROR)),ON,OFF)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/restore_game $(RUN_ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 300

bench: configure
	cmake --build $(BUILD) -j $(JOBS)
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

clean:
	rm -rf build build-asan
