# Two commands matter: `make run` builds and opens the app, `make test` builds
# everything and runs every test. Both install what is missing first.

BUILD      := build
WEB_OUT    := $(BUILD)/web
LINUX_OBJ  := $(BUILD)/linux
WIN_OBJ    := $(BUILD)/windows-obj
WIN_OUT    := $(BUILD)/windows
LAUNCHER   := $(BUILD)/velan-aluminium
WIN_EXE    := $(WIN_OUT)/VelanAluminium.exe
JOBS       ?= $(shell nproc)

WEB_SOURCES := $(shell find app web tools/build-web.mjs -type f 2>/dev/null)

.PHONY: all deps web build windows run test test-unit test-cpp test-e2e test-windows bench clean

all: build

deps:
	@tools/install-deps.sh

$(WEB_OUT)/.stamp: $(WEB_SOURCES) package-lock.json
	node tools/build-web.mjs
	@touch $@

web: deps $(WEB_OUT)/.stamp

build: web
	cmake -S . -B $(LINUX_OBJ) -DCMAKE_BUILD_TYPE=Release -DWEB_TREE=$(abspath $(WEB_OUT)) >/dev/null
	cmake --build $(LINUX_OBJ) -j $(JOBS)
	cp $(LINUX_OBJ)/velan-aluminium $(LAUNCHER)

windows: web
	cmake -S . -B $(WIN_OBJ) -DCMAKE_BUILD_TYPE=Release -DWEB_TREE=$(abspath $(WEB_OUT)) \
	  -DCMAKE_TOOLCHAIN_FILE=$(abspath windows/mingw-w64.cmake) >/dev/null
	cmake --build $(WIN_OBJ) -j $(JOBS)
	mkdir -p $(WIN_OUT)
	cp $(WIN_OBJ)/VelanAluminium.exe $(WIN_EXE)
	windows/build-installer.sh $(WIN_EXE) $(WIN_OUT)

run: build
	$(LAUNCHER)

# The Linux and Windows programs compile in parallel: each spends most of its
# time in one slow translation unit.
test: deps
	$(MAKE) --no-print-directory web
	$(MAKE) --no-print-directory -j2 build windows
	$(MAKE) --no-print-directory test-cpp test-unit test-e2e test-windows

test-cpp:
	cd $(LINUX_OBJ) && ctest --output-on-failure

test-unit:
	node --test tests/unit/

test-e2e:
	tools/private-net.sh node --test --test-concurrency=1 tests/e2e/

test-windows:
	tools/private-net.sh windows/tests/run.sh

bench: build
	bench/run.sh

clean:
	rm -rf $(BUILD)
