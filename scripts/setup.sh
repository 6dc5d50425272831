#!/usr/bin/env bash
# Installs what Pelmora needs on Debian 12, then configures and builds one tree: the
# targets named, or everything (tests and benchmarks too) without any.
# Usage: scripts/setup.sh release|asan [TARGET...]   (prints the build directory last)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
kind=${1:-release}
shift || true
targets=()
for t in "$@"; do targets+=(--target "$t"); done

packages=(g++ cmake make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          libbullet-dev librecast-dev nlohmann-json3-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "pelmora: installing ${missing[*]}" >&2
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq >&2
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >&2
fi

case "$kind" in
  release) build="$here/build/release"; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  asan)    build="$here/build/asan";    flags=(-DCMAKE_BUILD_TYPE=Debug -DPELMORA_SANITIZE=ON) ;;
  *) echo "usage: scripts/setup.sh release|asan" >&2; exit 2 ;;
esac
jobs=$(nproc 2>/dev/null || echo 4)
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$here" -B "$build" "${flags[@]}" >&2
fi
cmake --build "$build" -j "$jobs" "${targets[@]}" >&2
echo "$build"
