# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# Everything a fresh Debian machine needs: `make play` and `make test`;
# `make test-all` also tries the game on other systems.
# The makes that CMake's builds run print what they build, not every
# folder they enter.
MAKEFLAGS += --no-print-directory
BUILD   ?= build
JOBS    ?= $(shell nproc)
CMAKE   ?= cmake
FUZZ_SECONDS ?= 60
PREFIX  ?= $(HOME)/.local
WINDOWS_BUILD ?= build-windows

.PHONY: all deps configure build play test test-all test-debian13 test-debian12 deb fuzz bench screenshots translations install uninstall windows-toolchain windows test-windows clean

all: build

# The packages each target needs (scripts/install-deps): building and
# running, or that and the tests' tools for the targets that test.
DEPS ?= build
test test-all fuzz bench screenshots: DEPS = test
windows-toolchain windows test-windows: DEPS = windows
deps:
	@sh scripts/install-deps $(DEPS)

configure: deps
	@$(CMAKE) -S . -B $(BUILD)

build: configure
	@$(CMAKE) --build $(BUILD) -j $(JOBS)

# The game folder alone: a machine with GoogleTest would build every test.
play: configure
	@$(CMAKE) --build $(BUILD) -j $(JOBS) --target darken_game
	$(BUILD)/game/samurai-darken

# The package's build tree is built first, so that its compiling does not
# slow the end-to-end tests that run beside the package's test. Everything
# runs on this machine; test-all adds the other systems.
# A test that fails gets one more run (scripts/run-tests); the run ends
# naming each test that passed only on its second run.
test: deps
	@$(MAKE) build deb DEPS=test
	@echo "test: every test; debian_package builds the package once more, from a clone of the commit"
	@bash scripts/run-tests $(BUILD) -j $(JOBS) --timeout 300

# make test, and as root the game on other Debian releases, each in a
# fresh chroot (scripts/test-chroot): on Debian 13 a player's make play on
# the bare system, then their make test and the package installed; on
# Debian 12 make play on the bare system, then again with GoogleTest
# installed. The chroots start first, beside the build here: making them
# waits mostly on the mirror and the disk. Where a chroot cannot be made
# (no root, no mirror), its step says why and skips.
# Builds for other systems join here, beside the chroots.
CHROOT_LOGS = $(abspath $(BUILD))
test-all: deps
	@mkdir -p $(BUILD)
	@start=$$(date +%s); \
	JOBS=$(JOBS) TEST_CHROOT_LOG=$(CHROOT_LOGS)/test-debian13.log \
	    bash scripts/test-chroot --if-possible trixie play test package & debian13=$$!; \
	JOBS=$(JOBS) TEST_CHROOT_LOG=$(CHROOT_LOGS)/test-debian12.log \
	    bash scripts/test-chroot --if-possible bookworm play play-with:libgtest-dev & debian12=$$!; \
	trap 'kill $$debian13 $$debian12 2>/dev/null' INT TERM HUP; \
	$(MAKE) test; here=$$?; \
	echo "test-all: make test here ended with status $$here after $$(( $$(date +%s) - start )) s"; \
	while wait $$debian13; d13=$$?; kill -0 $$debian13 2>/dev/null; do :; done; \
	while wait $$debian12; d12=$$?; kill -0 $$debian12 2>/dev/null; do :; done; \
	echo "test-all: status here $$here, Debian 13 $$d13, Debian 12 $$d12, after $$(( $$(date +%s) - start )) s"; \
	[ $$here = 0 ] && [ $$d13 = 0 ] && [ $$d12 = 0 ]

# As root, one chroot step alone.
test-debian13:
	@JOBS=$(JOBS) bash scripts/test-chroot trixie play test package
test-debian12:
	@JOBS=$(JOBS) bash scripts/test-chroot bookworm play play-with:libgtest-dev

# Qt, SDL2 and libsoxr built for Windows from Debian's sources, into a
# cache (~/.cache/samurai-darken, or DARKEN_WINDOWS_CACHE) that later runs
# find; it prints the folder, for cmake/windows-mingw.cmake.
windows-toolchain: deps
	@JOBS=$(JOBS) bash scripts/windows-toolchain

# The game for Windows, cross-built in $(WINDOWS_BUILD) with that cache;
# its pictures and sounds come from $(BUILD). make windows packs the
# installer and the portable zip into $(WINDOWS_BUILD)/dist; make
# test-windows runs the tests under Wine.
windows: deps
	@JOBS=$(JOBS) bash scripts/windows-build $(BUILD) $(WINDOWS_BUILD) package
test-windows: deps
	@JOBS=$(JOBS) bash scripts/windows-build $(BUILD) $(WINDOWS_BUILD) test

# libFuzzer targets, built with clang into their own folder; each runs for
# FUZZ_SECONDS on a copy of its seed corpus.
fuzz: deps
	@$(CMAKE) -S . -B build-fuzz -DDARKEN_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
	@$(CMAKE) --build build-fuzz -j $(JOBS)
	@for f in build-fuzz/fuzz/fuzz_*; do \
	    n=$$(basename $$f); mkdir -p fuzz/corpus-$$n; \
	    echo "== $$n ($(FUZZ_SECONDS) s)"; \
	    $$f -max_total_time=$(FUZZ_SECONDS) -max_len=65536 fuzz/corpus-$$n fuzz/seeds/$$n || exit 1; \
	done

# Pictures of the running game for docs/screenshots/, taken on a virtual
# display from a copy of the game folder.
screenshots: build
	bash scripts/screenshots $(BUILD)

# translations/*.ts refreshed from the code: new texts come in unfinished,
# texts the code no longer has go (docs/translating.md).
translations: configure
	@$(CMAKE) --build $(BUILD) --target update_translations

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -f $$b ] && [ -x $$b ] || continue; $$b || exit 1; done

# The Debian package, $(BUILD)/samurai-darken_<version>_amd64.deb, built in
# $(BUILD)/deb.
deb: deps
	@JOBS=$(JOBS) bash scripts/build-deb $(BUILD)

# For the current user; no root needed. A reinstall keeps the save.
install: build
	@bash scripts/install-game $(BUILD) $(PREFIX)

# Keeps the save unless PURGE=1. The configured build tells where the game
# folder lies; it installs no packages.
uninstall:
	@[ -f $(BUILD)/facts.sh ] || $(CMAKE) -S . -B $(BUILD)
	@bash scripts/uninstall-game $(BUILD) $(PREFIX)

clean:
	rm -rf $(BUILD) build-fuzz $(WINDOWS_BUILD)
