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

build_dir=$1; shift
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
fi

# As many compilers as the free memory holds (about 700 MB each), so a busy machine does not
# kill one half way; a build that still fails is tried once more with one compiler.
available_mb=$(awk '/^MemAvailable:/ {print int($2 / 1024)}' /proc/meminfo 2>/dev/null || echo 0)
jobs=$(( available_mb / 700 ))
[ "$jobs" -gt "$(nproc)" ] && jobs=$(nproc)
[ "$jobs" -lt 1 ] && jobs=1
if ! output=$(cmake --build "$build_dir" -j "$jobs" -- --quiet 2>&1); then
  if ! output=$(cmake --build "$build_dir" -j 1 -- --quiet 2>&1); then
    printf '%s\n' "$output" >&2
    echo "setup.sh: the build in $build_dir failed" >&2
    exit 1
  fi
fi
# Only what matters: warnings and such, not the notes of a re-run of cmake or an idle ninja.
printf '%s\n' "$output" | grep -v -e '^ninja: no work to do' -e '^-- ' -e '^$' || true
