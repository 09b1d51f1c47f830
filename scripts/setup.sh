#!/bin/sh
# Installs the Debian packages the game needs, only those that are missing.
#   setup.sh build   what building and running the game needs
#   setup.sh test    that, plus what the tests and benchmarks need
set -eu

build_pkgs="cmake make g++ pkg-config libfltk1.3-dev libasound2-dev libcairo2-dev fonts-dejavu-core"
test_pkgs="libgtest-dev libbenchmark-dev python3 xvfb xdotool mingw-w64 g++-mingw-w64-x86-64 clang libclang-rt-14-dev valgrind desktop-file-utils appstream lintian poppler-utils"

case "${1:-build}" in
  build) want="$build_pkgs" ;;
  test) want="$build_pkgs $test_pkgs" ;;
  *) echo "usage: $0 build|test" >&2; exit 2 ;;
esac

missing=""
for p in $want; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  case "$status" in
    *"install ok installed"*) ;;
    *) missing="$missing $p" ;;
  esac
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
  sudo=""
else
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
# Recommended packages would pull in the toolkit's documentation and examples; we want neither.
$sudo apt-get install -y -qq --no-install-recommends $missing
