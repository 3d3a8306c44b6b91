# The two commands of the README. Both install what is missing first, then reuse the
# build directories under build/ (one per preset) instead of starting afresh.
.PHONY: run test lint deps build bench package fuzz monkey format clean

deps:
	@scripts/install-deps.sh

build: deps
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev

run: build
	@build/dev/src/lumo

# Format, tidy and -Werror (set in the presets) are checks like the tests: any finding fails.
# The release run holds only the tests labelled slow; the dev and asan runs leave them out.
test: deps
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev
	@scripts/format-check.sh
	@scripts/tidy.py build/dev
	@ctest --preset dev
	@cmake --preset release >/dev/null
	@cmake --build --preset release
	@ctest --preset release
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	@ctest --preset asan
	@if command -v clang++ >/dev/null; then \
		cmake --preset fuzz >/dev/null && cmake --build --preset fuzz && ctest --preset fuzz; \
	else echo "clang++ is missing: the fuzz seeds ran in the gcc builds only"; fi

# The static checks alone, on the dev build.
lint: build
	@scripts/format-check.sh
	@scripts/tidy.py build/dev

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target lumo_benchmarks
	@build/release/bench/lumo_bench
	@build/release/bench/lumo_startup_bench

# The Debian package of an optimised build: build/release/lumo_<version>_amd64.deb.
package: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target lumo
	@cd build/release && cpack

# Fuzzes every parser of outside text for FUZZ_SECONDS each (default 60); what the fuzzer
# finds is kept under build/fuzz/corpus/ for the next run.
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	@cmake --build --preset fuzz --target fuzz

# Random input on the real window under the sanitizers: 100,000 events unless
# LUMO_MONKEY_EVENTS says otherwise, from LUMO_MONKEY_SEED or a new seed. The tests are
# named per shard under the sanitizers (test_monkey/shard0) and per case elsewhere
# (Monkey.Name); the test monkey_command_selects_tests checks that this filter finds them,
# and ctest fails rather than pass having run nothing.
MONKEY_TESTS := ^(test_monkey/shard[0-9]+|Monkey\..+)$$
monkey: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan --target test_monkey
	@LUMO_MONKEY_EVENTS=$${LUMO_MONKEY_EVENTS:-100000} LUMO_MONKEY_SEED=$${LUMO_MONKEY_SEED:-$$(date +%s)} \
		ctest --preset asan -R '$(MONKEY_TESTS)' --no-tests=error --verbose

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
