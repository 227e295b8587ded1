# The two commands of the README: `make play` and `make test`.
JOBS ?= $(shell nproc)
BUILD ?= build

.PHONY: play test test-sanitize test-thread bootstrap build-release build-test build-sanitize bench clean

bootstrap:
	@scripts/bootstrap

build-release: bootstrap
	cmake -S . -B $(BUILD)/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DHF_TESTS=OFF -DHF_BENCH=OFF
	cmake --build $(BUILD)/release -j $(JOBS)

play: build-release
	$(BUILD)/release/hangfree $(ARGS)

build-test: bootstrap
	cmake -S . -B $(BUILD)/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD)/test -j $(JOBS)

test: build-test
	cd $(BUILD)/test && ctest --output-on-failure -j $(JOBS)

build-sanitize: bootstrap
	cmake -S . -B $(BUILD)/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHF_SANITIZE=ON -DHF_BENCH=OFF
	cmake --build $(BUILD)/sanitize -j $(JOBS)

test-sanitize: build-sanitize
	cd $(BUILD)/sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# Thread code under ThreadSanitizer, without the JVM: the main-thread dispatcher's stress test,
# the dispatcher's and SDK callbacks' own tests, and the storage (its file writer thread).
TSAN_TESTS = tests/sdk/hf_test_sdk_loom_stress tests/sdk/hf_test_sdk tests/storage/hf_storage_tests
test-thread: bootstrap
	cmake -S . -B $(BUILD)/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHF_BENCH=OFF \
	  -DCMAKE_CXX_FLAGS=-fsanitize=thread -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread
	cmake --build $(BUILD)/tsan -j $(JOBS) --target $(notdir $(TSAN_TESTS))
	for t in $(TSAN_TESTS); do TSAN_OPTIONS=halt_on_error=1 $(BUILD)/tsan/$$t || exit 1; done

bench: build-test
	for b in $(BUILD)/test/bench/*/hf_bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD)
