# A thin front for the CMake presets. Each target first installs the packages that it lacks.
# STRICT=1 turns warnings into errors.

JOBS ?= $(shell nproc)
PREFIX ?= $(if $(filter 0,$(shell id -u)),/usr/local,$(HOME)/.local)
export STRICT
export CMAKE_GENERATOR ?= $(if $(shell command -v ninja),Ninja,Unix Makefiles)
MAKEFLAGS += --no-print-directory

# $(call build,<preset>)
build = scripts/install-packages $(1) && cmake --preset $(1) --log-level=WARNING >/dev/null && \
        cmake --build --preset $(1) --parallel $(JOBS)

.PHONY: build run test fuzz build-bench bench format lint install clean

build:
	@$(call build,release)

run: build
	@test -d races || cp -r examples races
	@cd races && exec ../build/release/bin/Lapwell

test:
	@$(call build,test)
	@ctest --preset test --parallel $(JOBS)

fuzz:
	@$(call build,fuzz)
	@ctest --preset fuzz --parallel $(JOBS)

build-bench:
	@$(call build,bench)

bench: build-bench
	@cd build/release && bench/lapwell_bench

format:
	@scripts/install-packages lint
	@scripts/format -i

lint:
	@scripts/install-packages release lint
	@scripts/format --dry-run --Werror
	@scripts/check-includes
	@cmake --preset release >/dev/null
	@find src -name '*.cpp' | xargs -P $(JOBS) -n 1 scripts/tidy

install: build
	@cmake --install build/release --prefix "$(PREFIX)"

clean:
	rm -rf build
