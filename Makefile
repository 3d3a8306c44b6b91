# The two commands of the README. Both install what is missing first, then reuse the
# build directories under build/ (one per preset) instead of starting afresh.
.PHONY: run test deps build bench package format clean

deps:
	@scripts/install-deps.sh

build: deps
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev

run: build
	@build/dev/src/lumo

test: deps
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev
	@ctest --preset dev
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan
	@ctest --preset asan

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target lumo_bench
	@build/release/bench/lumo_bench

# The Debian package of an optimised build: build/release/lumo_<version>_amd64.deb.
package: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target lumo
	@cd build/release && cpack

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
