#!/bin/sh
# Installs the Debian packages the game needs, only those that are missing.
#   setup.sh build   what building and running the game needs
#   setup.sh test    that, plus what the tests and benchmarks need, and the German and French
#                    locales the tests of the player's languages run under
set -eu

build_pkgs="cmake make g++ pkg-config libfltk1.3-dev libasound2-dev libcairo2-dev fonts-dejavu-core gettext"
test_pkgs="libgtest-dev libbenchmark-dev python3 xvfb xdotool mingw-w64 g++-mingw-w64-x86-64 clang libclang-rt-14-dev valgrind desktop-file-utils appstream lintian poppler-utils locales"

case "${1:-build}" in
  build) want="$build_pkgs"; locales="" ;;
  test) want="$build_pkgs $test_pkgs"; locales="de_DE fr_FR" ;;
  *) echo "usage: $0 build|test" >&2; exit 2 ;;
esac

if [ "$(id -u)" -eq 0 ]; then
  sudo=""
else
  sudo="sudo"
fi

missing=""
for p in $want; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  case "$status" in
    *"install ok installed"*) ;;
    *) missing="$missing $p" ;;
  esac
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  # Recommended packages would pull in the toolkit's documentation and examples; we want neither.
  $sudo apt-get install -y -qq --no-install-recommends $missing
fi

# The UTF-8 locales the language tests start the game under, made only when missing.
for l in $locales; do
  if ! locale -a 2>/dev/null | grep -qix "$l\.utf-\?8"; then
    echo "Generating the locale $l.UTF-8"
    $sudo localedef -i "$l" -f UTF-8 "$l.UTF-8"
  fi
done
