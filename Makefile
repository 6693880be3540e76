# make play · make test · make bench
JOBS ?= $(shell nproc)
PRESET ?= debug

.PHONY: deps play test test-asan test-tsan bench build release clean

deps:
	@scripts/install-deps

# Everything in one preset: libraries, the program, tests and benchmarks.
build: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS)

release:
	$(MAKE) build PRESET=release

test: build
	ctest --preset $(PRESET)

test-asan:
	$(MAKE) test PRESET=asan

# The tests whose code runs on more than one thread (mixer, preference checkpoints, the program).
test-tsan: deps
	cmake --preset tsan >/dev/null
	cmake --build --preset tsan -j $(JOBS) --target castle engine_tests content_tests app_tests
	ctest --preset tsan

# Only what the window needs, so a first `make play` does not wait for the test suite.
play: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target castle
	build/release/app/castle play

bench: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS) --target $$(cd bench && ls bench_*.cpp | sed 's/\.cpp$$//')
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build
