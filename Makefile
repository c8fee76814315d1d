# The README's commands. Each installs what is missing first.
JOBS ?= $(shell nproc)
BUILD := build
ASAN_BUILD := build-asan
BENCH_BUILD := build-release
DEB_BUILD := build-deb
# What fuzz/build.sh and fuzz/run.sh make.
FUZZ_BUILD := build-fuzz
FUZZ_OUT := fuzz-out

.PHONY: all deps configure build run test test-asan bench fuzz endurance deb format clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Debug

configure: $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j$(JOBS)

run: deps build
	./$(BUILD)/tintora

# Two passes, each timed with its build; the times are printed at the end,
# also after a failure (a pass that fails ends the run).
test: deps
	@elapsed() { s=$$(($$(date +%s) - $$1)); printf '%dm %02ds' $$((s / 60)) $$((s % 60)); }; \
	all=$$(date +%s); start=$$all; asan='not run'; \
	$(MAKE) --no-print-directory build && ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS); \
	status=$$?; plain=$$(elapsed $$start); \
	if [ $$status -eq 0 ]; then \
		start=$$(date +%s); $(MAKE) --no-print-directory test-asan; status=$$?; asan=$$(elapsed $$start); \
	fi; \
	echo "make test (JOBS=$(JOBS)): plain pass $$plain, sanitizer pass $$asan, $$(elapsed $$all) in all," \
		"build included"; \
	exit $$status

# The whole suite once more with AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan:
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTINTORA_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j$(JOBS)

bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DTINTORA_BUILD_BENCH=ON -DTINTORA_BUILD_TESTS=OFF
	cmake --build $(BENCH_BUILD) -j$(JOBS)
	bench/run-all $(BENCH_BUILD)

fuzz: deps
	fuzz/run.sh $(FUZZ_SECONDS)

endurance: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTINTORA_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j$(JOBS) --target tintora
	bench/endurance $(ASAN_BUILD)/tintora
	bench/settings-kill-loop $(ASAN_BUILD)/tintora 500

# The Debian package tintora_<version>_<arch>.deb, in $(DEB_BUILD)/.
deb: deps
	JOBS=$(JOBS) scripts/build-deb $(DEB_BUILD)

# Formats every C++ file; `make test` fails on one that is not formatted.
format: deps
	scripts/format

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(DEB_BUILD) $(FUZZ_BUILD) $(FUZZ_OUT)
