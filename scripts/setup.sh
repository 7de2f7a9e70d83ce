#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing, then configures and builds.
# Usage: scripts/setup.sh BUILD_DIR [extra cmake arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(qt6-base-dev qt6-svg-dev ninja-build fonts-ipafont-gothic fonts-ipafont-mincho)
[ -n "${DORIMBA_EXTRA_PACKAGES:-}" ] && read -r -a extra <<<"$DORIMBA_EXTRA_PACKAGES" && packages+=("${extra[@]}")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

build_dir=${1%/}; shift

# A first build takes minutes; say so once, and nothing at all when there is nothing to do.
announcement="Building $build_dir/ ..."
if [ ! -f "$build_dir/build.ninja" ]; then
  echo "Building $build_dir/ (the first build takes a few minutes) ..."
  announcement=
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
fi

# Builds with the given number of compilers and passes on only what matters: warnings and errors,
# not ninja's step lines, the notes of a re-run of cmake or an idle ninja. The announcement shows
# at the first step that does work, on fd 3 (the terminal) since the rest is held back until the
# end; the glob check of every start and a lone re-run of cmake compile nothing.
build() {
  local announce=$2 line step='^\[[0-9]+/[0-9]+\] '
  NINJA_STATUS='[%f/%t] ' cmake --build "$build_dir" -j "$1" 2>&1 | while IFS= read -r line; do
    if [[ $line =~ $step ]]; then
      if [ -n "$announce" ] && [[ $line != *'] Re-checking globbed directories...' &&
                                   $line != *'] Re-running CMake...' ]]; then
        echo "$announce" >&3
        announce=
      fi
    elif [[ $line != 'ninja: no work to do'* && $line != '-- '* && -n $line ]]; then
      printf '%s\n' "$line"
    fi
  done
}
exec 3>&1

# As many compilers as the free memory holds (about 700 MB each), so a busy machine does not
# kill one half way; a build that still fails is tried once more with one compiler.
available_mb=$(awk '/^MemAvailable:/ {print int($2 / 1024)}' /proc/meminfo 2>/dev/null || echo 0)
jobs=$(( available_mb / 700 ))
[ "$jobs" -gt "$(nproc)" ] && jobs=$(nproc)
[ "$jobs" -lt 1 ] && jobs=1
if ! output=$(build "$jobs" "$announcement"); then
  if ! output=$(build 1 ""); then  # announced by the first try
    printf '%s\n' "$output" >&2
    echo "setup.sh: the build in $build_dir failed" >&2
    exit 1
  fi
fi
[ -z "$output" ] || printf '%s\n' "$output"
