#!/usr/bin/env bash
# scripts/fuzz.sh TARGET SECONDS: builds the libFuzzer targets (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs TARGET, catalog_reader or wav_decoder, for SECONDS from
# the seed corpus in tests/fuzz/corpus/. Exits non-zero when an input crashes, hangs, leaks or
# upsets a sanitizer; that input is kept in the build folder's fuzz-work/TARGET/artifacts/.
# Once fixed, commit it to tests/fuzz/regressions/, where fuzz_replay_test replays it.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { echo "usage: $0 catalog_reader|wav_decoder SECONDS" >&2; exit 2; }
[ $# -eq 2 ] || usage
target=$1
seconds=$2
case $target in
catalog_reader) corpus=catalog; extra=(-max_len=65536) ;;
# Each WAV input is decoded for four devices, so keep them small enough for many runs a second.
wav_decoder) corpus=wav; extra=(-max_len=4096 -dict=tests/fuzz/wav.dict) ;;
*) usage ;;
esac

build_dir=${TESSARY_FUZZ_BUILD_DIR:-build-fuzz}
# TESSARY_FUZZ_NO_BUILD=1 runs what is built, so that two targets can run side by side.
if [ "${TESSARY_FUZZ_NO_BUILD:-0}" != 1 ]; then
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DTESSARY_FUZZ=ON -DBUILD_TESTING=ON >/dev/null
    cmake --build "$build_dir" --target "fuzz_$target"
fi

# New inputs go to a working corpus in the build folder; the committed seeds are only read.
work=$build_dir/fuzz-work/$target
mkdir -p "$work/corpus" "$work/artifacts"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:allocator_may_return_null=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
exec "$build_dir/tests/fuzz/fuzz_$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/artifacts/" "${extra[@]}" "$work/corpus" "tests/fuzz/corpus/$corpus"
