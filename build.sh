#!/usr/bin/env bash
# ./build.sh run   installs what is missing, builds Tessary and starts it
# ./build.sh test  installs what is missing, builds everything and runs every test
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-run}
build_dir=${TESSARY_BUILD_DIR:-build}

# What building and running needs, and what the tests need besides.
run_packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libsdl2-dev libpulse-dev libfontconfig-dev libxcb1-dev
              libqt6sql6-sqlite qt6-charts-dev
              qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
              fonts-liberation fonts-dejavu-core)
test_packages=(pulseaudio pulseaudio-utils sox xvfb xdotool desktop-file-utils appstream dpkg-dev file
               qt6-base-private-dev clang libclang-rt-14-dev openbox libxtst-dev tesseract-ocr lintian
               pipewire pipewire-pulse wireplumber dbus-daemon dbus-bin qt6-wayland imagemagick
               at-spi2-core python3-pyatspi clang-format fonts-droid-fallback
               espeak-ng festival festvox-ca-ona-hts)
# The screen reader the tests hear the program through, without the speech synthesis it
# recommends: it logs what it would say.
test_packages_alone=(orca)

case "$mode" in
run)
    scripts/install-missing.sh "${run_packages[@]}"
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    cmake --build "$build_dir" --target tessary
    exec "$build_dir/tessary/tessary"
    ;;
test)
    scripts/install-missing.sh "${run_packages[@]}" "${test_packages[@]}"
    scripts/install-missing.sh --no-install-recommends "${test_packages_alone[@]}"
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON
    cmake --build "$build_dir"
    cd "$build_dir" && ctest --output-on-failure
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
