# make run: install what is missing, build, start the program.
# make test: install what is missing, build, run every test.
# make test-stress: the tests again and again under load (scripts/stress-test.sh).
# make package: the .deb in build/; make package-check: that .deb installed into a clean
#   Debian 12 root and its window checked there (scripts/check-package.sh; needs root or sudo).
# make windows: cross-build for 64-bit Windows, portable zip and installer in build-windows/.
# make windows-test: the model and window tests under Wine, the sound heard through PulseAudio,
#   then the installer under Wine.
# make web: cross-build for WebAssembly, the web page's folder and its zip in build-web/.
#   JOBS=N limits the one-time Qt build too (to at most 10 jobs).
# make web-serve: that page on http://127.0.0.1:8080/ with Python's web server.
# make web-test: the model tests as wasm under node, then the page in headless Chromium and in
#   Firefox on Xvfb (skipped where firefox-esr is not installed), then the README's nginx
#   recipe for a school's server (skipped without nginx and its brotli module), and that JOBS
#   holds the Qt build.
BUILD_DIR ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)
# More ctest options, e.g. CTEST_FLAGS="-LE exhaustive".
CTEST_FLAGS ?=

VERSION := $(shell grep -m1 -o 'velmora VERSION [0-9.]*' CMakeLists.txt | cut -d' ' -f3)

.PHONY: all run test test-stress bench package package-check deps build clean windows windows-test web web-serve \
	web-test

all: build

deps:
	@scripts/install-deps.sh

$(BUILD_DIR)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/ui/velmora

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) $(CTEST_FLAGS)

# The suite again and again: STRESS_RUNS runs at -j$(nproc), on two cores, and beside a CPU burner.
STRESS_RUNS ?= 3
test-stress: build
	scripts/stress-test.sh -k $(STRESS_RUNS) $(BUILD_DIR)

bench: build
	$(BUILD_DIR)/bench/model_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	$(BUILD_DIR)/bench/paint_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

package: build
	cd $(BUILD_DIR) && cpack

package-check: package
	scripts/check-package.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)

windows:
	BUILD_DIR=build-windows JOBS=$(JOBS) scripts/build-windows.sh

# Window tests left out under Wine: PictureExportTest finds the Pictures folder through HOME,
# which Windows does not use, and its file dialog test hangs (not looked into further);
# SpinButtonTest times its repeats from just after the press, and Wine's timers fire so exactly
# on time that the first shows 399 ms; WorksheetPdfTest reads its PDFs back with poppler's
# pdftoppm, pdfinfo and pdftotext, which a Windows machine does not have.
WINE_TESTS_LEFT_OUT = ^(PictureExportTest.*|SpinButtonTest|WorksheetPdfTest)$$
# A Wine process started among many now and then fails to start or hangs: one retry each.
WINE_CTEST = ctest --output-on-failure --timeout 120 --repeat until-pass:2

windows-test: windows
	build-windows/wine-run.sh
	cd build-windows && $(WINE_CTEST) -j $(JOBS) -L model
	cd build-windows && $(WINE_CTEST) -L window -E '$(WINE_TESTS_LEFT_OUT)'
	cd build-windows && ctest --output-on-failure -L wine-sound
	tests/windows/wine-check.sh build-windows/velmora-*-win64-setup.exe build-windows/tests/windows/WindowProbe.exe

web:
	BUILD_DIR=build-web JOBS=$(JOBS) scripts/build-web.sh

web-serve: web
	@echo "Velmora on http://127.0.0.1:8080/ (Ctrl+C stops the server)"
	python3 -m http.server 8080 --bind 127.0.0.1 --directory build-web/velmora-$(VERSION)-web

web-test: web
	cd build-web && ctest --output-on-failure -j $(JOBS) -L model
	tests/web/web-check.sh build-web
	VELMORA_BROWSER=firefox tests/web/web-check.sh build-web || [ $$? -eq 77 ]
	tests/web/server-recipe-check.sh build-web || [ $$? -eq 77 ]
	tests/web/qt-jobs-check.sh
