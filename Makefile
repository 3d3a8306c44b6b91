# The two commands of the README. Both install what is missing first, then reuse the
# build directories under build/ (one per preset) instead of starting afresh.
.PHONY: run test lint deps build bench format clean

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

# The static checks alone, on the dev build.
lint: build
	@scripts/format-check.sh
	@scripts/tidy.py build/dev

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target lumo_bench
	@build/release/bench/lumo_bench

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
