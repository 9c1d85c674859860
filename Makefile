# make run      - installs what is missing, builds, starts the program
# make test     - installs what is missing, builds with warnings as errors, runs every test
# make fuzz     - builds the fuzz targets with clang, ASan and UBSan, runs each FUZZ_SEKUNDI s
# make sanitize - builds everything with ASan and UBSan and runs every test
# bash .ci/run  - what CI runs: the clang-format check, make test, make sanitize, make fuzz (60 s)
BUILD ?= build
JOBS ?= $(shell nproc)
FUZZ_BUILD ?= build-fuzz
SANITIZE_BUILD ?= build-sanitize
FUZZ_SEKUNDI ?= 30
FUZZ_CILJEVI = broj projekt jednadzba kombinacije

.PHONY: all deps configure build run test bench clean fuzz sanitize

all: build

deps:
	bash skripte/instaliraj-pakete.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(if $(WERROR),-DDUNVEK_WERROR=$(WERROR))

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  ./$(BUILD)/prozor/dunvek; \
	else \
	  echo "No display (DISPLAY/WAYLAND_DISPLAY unset): the window needs one; here is the summary of the default joint from dunvek-cli."; \
	  ./$(BUILD)/cli/dunvek-cli proracun; \
	fi

# A test run accepts no warning (the setting stays in the build folder's cache).
test: WERROR = ON
test: build
	# A fixed locale, so that the transcripts do not depend on the regional settings of the machine.
	cd $(BUILD) && LC_ALL=C.UTF-8 ctest --output-on-failure -j $(JOBS)

bench: build
	for b in $(BUILD)/bench/bench_*; do $$b; done

# Each target starts from its committed corpus (fuzz/korpus/NAME, only read) and keeps what it
# finds in $(FUZZ_BUILD)/korpus/NAME; an input that breaks a check is left as
# $(FUZZ_BUILD)/nalazi/NAME-crash-... and stops make.
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DDUNVEK_FUZZ=ON -DDUNVEK_PROZOR=OFF -DDUNVEK_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) $(addprefix --target fuzz_,$(FUZZ_CILJEVI))
	mkdir -p $(FUZZ_BUILD)/nalazi
	for c in $(FUZZ_CILJEVI); do \
	  mkdir -p $(FUZZ_BUILD)/korpus/$$c && \
	  ./$(FUZZ_BUILD)/fuzz/fuzz_$$c -max_total_time=$(FUZZ_SEKUNDI) -timeout=20 -rss_limit_mb=2048 \
	    -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/nalazi/$$c- \
	    $(FUZZ_BUILD)/korpus/$$c fuzz/korpus/$$c || exit 1; \
	done

# Without the benchmarks: their timings mean nothing under the sanitizers, and CI builds this
# tree beside two others.
sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUNVEK_SANITIZE=ON \
	  -DDUNVEK_BENCH=OFF
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && LC_ALL=C.UTF-8 ASAN_OPTIONS=detect_stack_use_after_return=1 \
	  UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions=$(CURDIR)/skripte/lsan.supp \
	  ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(FUZZ_BUILD) $(SANITIZE_BUILD)
