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

# Whether cmake would configure again: a configure input (CMakeLists.txt, the cache, a source
# added to or removed from a glob) newer than the build files. A dry run of ninja cannot tell:
# with globbed sources it always lists the glob check and a re-run of CMake.
configure_pending() {
  [ -f "$build_dir/build.ninja" ] || return 0
  if [ -f "$build_dir/CMakeFiles/VerifyGlobs.cmake" ]; then
    # Marks the build files out of date when a source was added or removed, as the build would.
    cmake -P "$build_dir/CMakeFiles/VerifyGlobs.cmake" >/dev/null 2>&1 || return 0
  fi
  local input
  while IFS= read -r input; do
    [[ $input == /* ]] || input=$build_dir/$input
    [ "$input" -nt "$build_dir/build.ninja" ] && return 0
  done < <(ninja -C "$build_dir" -t inputs build.ninja 2>/dev/null)
  return 1
}
# Whether ninja has anything to compile or link. The dry run reads the build files through a
# manifest of another name, since a dry run of build.ninja stops at its (always listed) rebuild.
compile_pending() {
  local plan
  plan=$(ninja -C "$build_dir" -n -f <(echo 'include build.ninja') 2>/dev/null) || return 0
  grep -q -v '^ninja: ' <<<"$plan"
}

# A first build takes minutes; say so once, and nothing at all when there is nothing to do.
if [ ! -f "$build_dir/build.ninja" ]; then
  echo "Building $build_dir/ (the first build takes a few minutes) ..."
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
elif configure_pending || compile_pending; then
  echo "Building $build_dir/ ..."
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
