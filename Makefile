# The two commands of the README: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test sanitize fuzz bench clean

deps:
	@./deps/install.sh

configure: deps
	@test -f $(BUILD)/build.ninja || cmake -S . -B $(BUILD) -G Ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD) && ./quil $(ARGS)

test: build
	cd $(BUILD) && ctest -j $(JOBS) --output-on-failure --timeout 300

# Every test in one process under ASan and UBSan: catches memory faults and state that leaks
# from one test into the next.
sanitize: deps
	@test -f $(BUILD)-asan/build.ninja || cmake -S . -B $(BUILD)-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUIL_SANITIZE=ON
	cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ./quil_tests --gtest_brief=1

# The fuzz targets of tests/fuzz, built with clang's libFuzzer under ASan and UBSan, each run
# for FUZZ_SECONDS side by side from its seed corpus; a finding fails and prints its input.
FUZZ_SECONDS ?= 60
fuzz: deps
	@./deps/install.sh fuzz-packages.txt
	@test -f $(BUILD)-fuzz/build.ninja || cmake -S . -B $(BUILD)-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 -DQUIL_FUZZ=ON
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target quil_fuzz
	./tests/fuzz/run.sh $(BUILD)-fuzz $(FUZZ_SECONDS)

bench: build
	$(BUILD)/quil_bench

clean:
	rm -rf $(BUILD)
