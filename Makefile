# SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
# SPDX-License-Identifier: MIT
# Everything a fresh Debian machine needs: `make play` and `make test`.
# The makes that CMake's builds run print what they build, not every
# folder they enter.
MAKEFLAGS += --no-print-directory
BUILD   ?= build
JOBS    ?= $(shell nproc)
CMAKE   ?= cmake
FUZZ_SECONDS ?= 60
PREFIX  ?= $(HOME)/.local

.PHONY: all deps configure build play test test-debian13 deb fuzz bench screenshots translations install uninstall clean

all: build

# The packages each target needs (scripts/install-deps): building and
# running, or that and the tests' tools for the targets that test.
DEPS ?= build
test fuzz bench screenshots: DEPS = test
deps:
	@sh scripts/install-deps $(DEPS)

configure: deps
	@$(CMAKE) -S . -B $(BUILD)

build: configure
	@$(CMAKE) --build $(BUILD) -j $(JOBS)

play: build
	$(BUILD)/game/samurai-darken

# The package's build tree is built first, so that its compiling does not
# slow the end-to-end tests that run beside the package's test.
# The same `make test` also runs on Debian 13, in a chroot of its own
# (test-debian13), where this machine allows it.
# A test that fails gets one more run, so that one stroke lost on a busy
# machine does not fail everything. A test that fails twice fails make
# test, and the first failure's output stays in the log.
# The Debian 13 step starts before the build here: making its chroot waits
# mostly on the mirror and the disk, while the build here uses the cores.
# A build that fails here stops it.
test: deps
	@mkdir -p $(BUILD)
	@JOBS=$(JOBS) TEST_DEBIAN13_LOG=$(abspath $(BUILD))/test-debian13.log \
	    bash scripts/test-debian13 --if-possible & debian13=$$!; \
	trap 'kill $$debian13 2>/dev/null' INT TERM HUP; \
	if $(MAKE) build deb DEPS=test; then \
	    echo "test: every test; debian_package builds the package once more, from a clone of the commit"; \
	    (cd $(BUILD) && ctest --output-on-failure --no-tests=error --repeat until-pass:2 -j $(JOBS) --timeout 300); here=$$?; \
	else here=1; kill $$debian13 2>/dev/null; fi; \
	while wait $$debian13; there=$$?; kill -0 $$debian13 2>/dev/null; do :; done; \
	[ $$here = 0 ] && [ $$there = 0 ]

# As root: `make test` once more in a fresh Debian 13 chroot, from a clone
# of the commit, and its package installed and started there.
test-debian13:
	@JOBS=$(JOBS) bash scripts/test-debian13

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
	rm -rf $(BUILD) build-fuzz
