#!/usr/bin/env bash
# Bounded fuzzing for CI: builds the fuzz targets with clang in their own build
# directory, writes the seed corpora and runs every target for a fixed number
# of inputs. Exits with 77 (a skip for ctest) when clang++ or its libFuzzer
# runtime is missing.
#
# usage: run_bounded.sh SOURCE_DIR BUILD_DIR [RUNS_PER_TARGET]
set -euo pipefail

source_dir=$1
build_dir=$2
runs=${3:-20000}
targets=(fuzz_arguments fuzz_hall_symbol fuzz_symbol_lookup fuzz_extension fuzz_option_values
         fuzz_library fuzz_extended_hall)

skip() {
  echo "fuzz_bounded SKIPPED: $1" >&2
  exit 77
}

command -v clang++ >/dev/null 2>&1 ||
  skip "clang++ not found (install clang and libclang-rt-14-dev)"
probe_dir=$(mktemp -d)
trap 'rm -rf "$probe_dir"' EXIT
printf '%s\n' '#include <cstddef>' '#include <cstdint>' \
  'extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }' \
  >"$probe_dir/probe.cpp"
clang++ -fsanitize=fuzzer,address,undefined "$probe_dir/probe.cpp" -o "$probe_dir/probe" \
  >/dev/null 2>&1 ||
  skip "clang's libFuzzer runtime (libclang_rt.fuzzer) not found (install libclang-rt-14-dev)"

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DTOLVEX_FUZZ=ON >/dev/null
cmake --build "$build_dir" -j"$jobs" --target tolvex_fuzz >/dev/null

seeds="$build_dir/seeds"
rm -rf "$seeds"
"$build_dir/fuzz_seed_corpus" "$seeds"

status=0
for target in "${targets[@]}"; do
  # Inputs the fuzzer finds are kept apart from the seeds, so every CI run
  # starts from the same corpus; findings are written to the build directory.
  corpus="$build_dir/corpus/$target"
  rm -rf "$corpus"
  mkdir -p "$corpus"
  echo "== $target: $runs runs"
  if ! "$build_dir/$target" -runs="$runs" -max_len=4096 -timeout=20 -rss_limit_mb=2048 \
      -artifact_prefix="$build_dir/$target-" -print_final_stats=1 \
      "$corpus" "$seeds/$target" 2>"$build_dir/$target.log"; then
    cat "$build_dir/$target.log" >&2
    echo "== $target: FINDING (input saved with prefix $build_dir/$target-)" >&2
    status=1
  else
    grep -E '^(Done|stat::number_of_executed_units)' "$build_dir/$target.log" || true
  fi
done
exit "$status"
