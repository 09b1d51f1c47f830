#!/bin/sh
# Builds the game's Debian package and checks it the way a desktop and Debian's tools see it.
#
#   check-package.sh BUILD_DIR
#
# The package is built in BUILD_DIR/package, a tree of its own configured for it (Release, the
# game under /usr/games), unpacked into BUILD_DIR/package-check/deb and checked: every file
# where the desktop looks for it and nothing else, the icons read back pixel by pixel, then
# desktop-file-validate, appstreamcli, man and lintian, and the catalogues of the player's
# texts read back. BUILD_DIR itself, a plain build, is installed with DESTDIR into
# BUILD_DIR/package-check/plain and must hold the same files under its prefix (bin rather than
# games, the manual page uncompressed, no Debian files).
# Exits non-zero on any fault. JOBS sets the build's parallelism (2).
set -eu

if [ $# -ne 1 ]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
src=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
build=$(cd "$1" && pwd)
pkg="$build/package"
scratch="$build/package-check"
jobs="${JOBS:-2}"
app=org.sudoku_fl.Sudoku
sizes="32 48 64 128 256"

for tool in cmake cpack dpkg dpkg-deb readelf desktop-file-validate appstreamcli lintian man msgunfmt python3; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "check-package: $tool is missing (sh scripts/setup.sh test installs it)" >&2
    exit 1
  fi
done

faults=0
fail() {
  echo "FAIL: $*"
  faults=$((faults + 1))
}
step() {
  echo "== $*"
}

# The files a tree must hold under its prefix, BINDIR and the manual page's name given.
expected_files() {
  echo "$1/sudoku"
  echo "share/applications/$app.desktop"
  echo "share/metainfo/$app.metainfo.xml"
  for n in $sizes; do echo "share/icons/hicolor/${n}x$n/apps/$app.png"; done
  echo "share/man/man6/$2"
  for lang in $(cat "$src/po/LINGUAS"); do echo "share/locale/$lang/LC_MESSAGES/sudoku-fl.mo"; done
}

# Compares the files under DIR with the list in the file LIST: none missing, none more.
check_file_set() {
  dir=$1
  sort "$2" >"$scratch/expected"
  (cd "$dir" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort) >"$scratch/found"
  missing=$(comm -23 "$scratch/expected" "$scratch/found")
  extra=$(comm -13 "$scratch/expected" "$scratch/found")
  [ -z "$missing" ] || fail "missing from $dir: $(echo $missing)"
  [ -z "$extra" ] || fail "not expected in $dir: $(echo $extra)"
  [ -n "$missing$extra" ] || echo "ok   $(wc -l <"$scratch/found") files, as expected"
}

# --- the package -------------------------------------------------------------------------
step "building the package in $pkg"
cmake -S "$src" -B "$pkg" -DSUDOKU_PACKAGE=ON -DSUDOKU_WERROR=ON >"$build/package-configure.log" 2>&1 ||
  { cat "$build/package-configure.log"; exit 1; }
cmake --build "$pkg" -j "$jobs" --target sudoku sudoku-icons sudoku-package-docs sudoku-catalogues \
  >"$build/package-build.log" 2>&1 || { cat "$build/package-build.log"; exit 1; }
rm -f "$pkg"/*.deb
(cd "$pkg" && cpack -G DEB >"$build/package-cpack.log" 2>&1) ||
  { cat "$build/package-cpack.log"; exit 1; }
set -- "$pkg"/sudoku-fl_*.deb
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
  echo "check-package: cpack made no single sudoku-fl package in $pkg" >&2
  exit 1
fi
deb=$1
echo "ok   $(basename "$deb")"
dpkg-deb -f "$deb" Package Version Section Depends
case "$(dpkg-deb -f "$deb" Depends)" in
  *libfltk1.3*) ;;
  *) fail "the package does not depend on the toolkit's library" ;;
esac
# The pages on paper are drawn with cairo.
case "$(dpkg-deb -f "$deb" Depends)" in
  *libcairo2*) ;;
  *) fail "the package does not depend on cairo" ;;
esac

rm -rf "$scratch"
mkdir -p "$scratch"
dpkg -x "$deb" "$scratch/deb"
root="$scratch/deb/usr"

step "files in the package"
{
  expected_files games sudoku.6.gz | sed 's|^|usr/|'
  echo usr/share/doc/sudoku-fl/copyright
  echo usr/share/doc/sudoku-fl/changelog.Debian.gz
  echo usr/share/lintian/overrides/sudoku-fl
} >"$scratch/deb-files"
check_file_set "$scratch/deb" "$scratch/deb-files"
[ -x "$root/games/sudoku" ] || fail "usr/games/sudoku is not executable"
! readelf -S "$root/games/sudoku" | grep -q -e '\.symtab' -e '\.debug' || fail "usr/games/sudoku is not stripped"
for gz in "$root/share/man/man6/sudoku.6.gz" "$root/share/doc/sudoku-fl/changelog.Debian.gz"; do
  [ ! -f "$gz" ] || gzip -t "$gz" || fail "$gz is no gzip file"
done
dpkg-deb -c "$deb" | awk '$2 != "root/root" { bad = 1; print "owner " $2 ": " $6 } END { exit bad }' ||
  fail "files not owned by root"

step "catalogues"
for lang in $(cat "$src/po/LINGUAS"); do
  mo="$root/share/locale/$lang/LC_MESSAGES/sudoku-fl.mo"
  [ ! -f "$mo" ] || msgunfmt "$mo" >/dev/null || fail "$mo does not read back as a catalogue"
done
echo "ok   $(wc -l <"$src/po/LINGUAS") languages"

step "icons"
python3 "$src/scripts/check-icons.py" "$root/share/icons/hicolor" \
  "$src/src/platform/IconPicture.h" $sizes || fail "icons"

step "desktop-file-validate"
if out=$(desktop-file-validate "$root/share/applications/$app.desktop" 2>&1) && [ -z "$out" ]; then
  echo "ok   no findings"
else
  echo "$out"
  fail "desktop-file-validate"
fi

step "appstreamcli validate --no-net"
appstreamcli validate --no-net "$root/share/metainfo/$app.metainfo.xml" ||
  fail "appstreamcli validate"

step "man (rendering warnings)"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/share/man/man6/sudoku.6.gz" 2>&1 >/dev/null) ||
  fail "man could not render the manual page"
if [ -n "$warnings" ]; then
  echo "$warnings"
  fail "the manual page renders with warnings"
else
  echo "ok   no warnings"
fi

step "lintian --fail-on error"
status=0
lintian --fail-on error --display-info "$deb" >"$scratch/lintian.txt" 2>&1 || status=$?
# Run as root, lintian says it would rather not be; that is no finding.
grep -v 'running with root privileges' "$scratch/lintian.txt" || echo "ok   no tags"
[ "$status" -eq 0 ] || fail "lintian found errors"

# --- a plain install ---------------------------------------------------------------------
step "DESTDIR install of $build"
[ -f "$build/CMakeCache.txt" ] || cmake -S "$src" -B "$build" >/dev/null
cmake --build "$build" -j "$jobs" --target sudoku sudoku-icons sudoku-catalogues \
  >"$build/package-install.log" 2>&1 || { cat "$build/package-install.log"; exit 1; }
DESTDIR="$scratch/plain" cmake --install "$build" >>"$build/package-install.log" 2>&1 ||
  { cat "$build/package-install.log"; exit 1; }
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
plain="$scratch/plain$prefix"
echo "prefix $prefix"
expected_files bin sudoku.6 >"$scratch/plain-files"
check_file_set "$plain" "$scratch/plain-files"
[ -x "$plain/bin/sudoku" ] || fail "$prefix/bin/sudoku is not executable"
for f in "share/applications/$app.desktop" "share/metainfo/$app.metainfo.xml"; do
  [ ! -f "$plain/$f" ] || cmp -s "$plain/$f" "$root/$f" || fail "$f differs from the package's"
done
python3 "$src/scripts/check-icons.py" "$plain/share/icons/hicolor" \
  "$src/src/platform/IconPicture.h" $sizes >/dev/null || fail "icons of the plain install"

if [ "$faults" -ne 0 ]; then
  echo "check-package: $faults fault(s)"
  exit 1
fi
echo "check-package: the package and the plain install are as the desktop expects"
