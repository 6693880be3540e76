# make play · make test · make bench
JOBS ?= $(shell nproc)
PRESET ?= debug

.PHONY: deps play test test-asan bench build release clean

deps:
	@scripts/install-deps

build: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS)

release:
	$(MAKE) build PRESET=release

test: build
	ctest --preset $(PRESET)

test-asan:
	$(MAKE) test PRESET=asan

play: release
	build/release/app/castle play

bench: release
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build
