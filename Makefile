# make run  - installs what is missing, builds, starts the program
# make test - installs what is missing, builds, runs every test
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test bench clean

all: build

deps:
	bash skripte/instaliraj-pakete.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  ./$(BUILD)/uGlavna/prozor/dunvek; \
	else \
	  echo "No display (DISPLAY/WAYLAND_DISPLAY unset): the window needs one; here is the summary of the default joint from dunvek-cli."; \
	  ./$(BUILD)/cli/dunvek-cli proracun; \
	fi

test: build
	# A fixed locale, so that the transcripts do not depend on the regional settings of the machine.
	cd $(BUILD) && LC_ALL=C.UTF-8 ctest --output-on-failure -j $(JOBS)

bench: build
	for b in $(BUILD)/bench/bench_*; do $$b; done

clean:
	rm -rf $(BUILD)
