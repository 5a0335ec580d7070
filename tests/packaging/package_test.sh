#!/usr/bin/env bash
# Builds the Debian package of this build folder's programs in a temporary folder, checks it with
# lintian, unpacks it there (dpkg-deb -x, nothing is installed) and runs what it holds. The
# unpacked programs find Qt where the system has it. Nothing outside the temporary folder is
# changed, the build folder neither: nothing is built or written there.
# Usage: package_test.sh CPACK-CONFIG VERSION DESKTOP-ID
set -uo pipefail
config=$(realpath -s -- "$1")
version=$2
id=$3
build=$(dirname "$config")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Qt and fontconfig keep caches and run-time files under these, lintian its scratch files under
# TMPDIR.
export HOME="$work" XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work" TMPDIR="$work/tmp"
mkdir "$TMPDIR"
cd "$work" || exit 1
failures=0
passed=0

pass() { passed=$((passed + 1)); }
fail() { failures=$((failures + 1)); echo "FAIL $*"; }

# expect_equal NAME GOT EXPECTED
expect_equal() {
  if [ "$2" = "$3" ]; then pass; else fail "$1: got «$2», expected «$3»"; fi
}

# expect_match NAME TEXT EXTENDED-REGEX
expect_match() {
  if grep -Eq -- "$3" <<<"$2"; then pass; else fail "$1: «$2» does not match /$3/"; fi
}

# cpack's own install of the build folder would first make its preinstall target, a make of the
# whole folder while ctest runs the other tests, and the folder's install script writes the list
# of installed files into it. So cpack runs a copy of that script instead, the list redirected
# here, and packages what the folder has built as make package does.
manifest_write="file(WRITE \"$build/\${CMAKE_INSTALL_MANIFEST}\""
install_script=$(<"$build/cmake_install.cmake")
if [ "$(grep -cF -- "$manifest_write" <<<"$install_script")" != 1 ]; then
  echo "FAIL $build/cmake_install.cmake has no single «$manifest_write» to redirect"
  exit 1
fi
printf '%s\n' "${install_script/"$manifest_write"/"file(WRITE \"$work/\${CMAKE_INSTALL_MANIFEST}\""}" \
  >"$work/cmake_install.cmake"
cat >"$work/stage.cmake" <<EOF
# As cpack installs a project for a Debian package: under its DESTDIR, in the packaging prefix,
# stripped.
set(CMAKE_INSTALL_PREFIX "\${CPACK_PACKAGING_INSTALL_PREFIX}")
if(CPACK_STRIP_FILES)
  set(CMAKE_INSTALL_DO_STRIP 1)
endif()
include("$work/cmake_install.cmake")
EOF
if ! cpack -G DEB --config "$config" -B "$work/out" -D CPACK_INSTALL_CMAKE_PROJECTS= \
     -D CPACK_INSTALL_SCRIPTS="$work/stage.cmake" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "FAIL cpack could not build the package"
  exit 1
fi
deb="$work/out/quaternionen_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$deb" ]; then
  ls "$work/out"
  echo "FAIL no $deb"
  exit 1
fi

# Errors fail; the warnings kept on purpose are listed in the README.
if lintian --fail-on error "$deb" 2>"$work/lintian.err"; then pass; else fail "lintian found errors"; fi
grep -v '^running with root privileges' "$work/lintian.err" >&2

field() { dpkg-deb --field "$deb" "$1"; }
expect_equal package "$(field Package)" quaternionen
expect_equal version "$(field Version)" "$version"
expect_equal maintainer "$(field Maintainer)" "Quaternionen developers <quaternionen@example.org>"
expect_equal recommends "$(field Recommends)" "qt6-translations-l10n, fonts-dejavu-core"
# Those loaded at run time, then those dpkg-shlibdeps finds in the two programs.
depends=$(field Depends)
depends_names=$(sed 's/ ([^)]*)//g; s/, /\n/g' <<<"$depends")
for package in qt6-qpa-plugins libqt6svg6 libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  if grep -Fxq "$package" <<<"$depends_names"; then pass; else fail "no dependency on $package: $depends"; fi
done

dpkg-deb -x "$deb" "$work/root"
root="$work/root"
expected_files="./usr/bin/quaternionen
./usr/bin/quaternionen-cli
./usr/share/applications/$id.desktop
./usr/share/doc/quaternionen/changelog.gz
./usr/share/doc/quaternionen/copyright
./usr/share/icons/hicolor/128x128/apps/quaternionen.png
./usr/share/icons/hicolor/16x16/apps/quaternionen.png
./usr/share/icons/hicolor/22x22/apps/quaternionen.png
./usr/share/icons/hicolor/24x24/apps/quaternionen.png
./usr/share/icons/hicolor/256x256/apps/quaternionen.png
./usr/share/icons/hicolor/32x32/apps/quaternionen.png
./usr/share/icons/hicolor/48x48/apps/quaternionen.png
./usr/share/icons/hicolor/64x64/apps/quaternionen.png
./usr/share/icons/hicolor/scalable/apps/quaternionen.svg
./usr/share/lintian/overrides/quaternionen
./usr/share/man/man1/quaternionen-cli.1.gz
./usr/share/man/man1/quaternionen.1.gz
./usr/share/metainfo/$id.metainfo.xml"
files=$(cd "$root" && find . ! -type d | LC_ALL=C sort)
if [ "$files" = "$expected_files" ]; then
  pass
else
  fail "file list (< expected, > in the package):"
  diff <(echo "$expected_files") <(echo "$files")
fi

for program in quaternionen quaternionen-cli; do
  expect_match "$program stripped" "$(file -b "$root/usr/bin/$program")" '^ELF .*, stripped$'
done
for size in 16 22 24 32 48 64 128 256; do
  expect_match "icon $size" "$(file -b "$root/usr/share/icons/hicolor/${size}x$size/apps/quaternionen.png")" \
    "^PNG image data, $size x $size,"
done

# One release, named alike everywhere: the Debian changelog, the AppStream release, the man pages.
changelog=$(gzip -dc "$root/usr/share/doc/quaternionen/changelog.gz")
expect_match "changelog version" "$(head -n 1 <<<"$changelog")" "^quaternionen \\($version\\) "
released=$(date -u -d "$(sed -n 's/^ -- .*>  //p' <<<"$changelog" | head -n 1)" +%F)
expect_match "metainfo release" "$(cat "$root/usr/share/metainfo/$id.metainfo.xml")" \
  "<release version=\"$version\" date=\"$released\">"
for page in quaternionen quaternionen-cli; do
  expect_match "$page.1 version" "$(gzip -dc "$root/usr/share/man/man1/$page.1.gz" | head -n 1)" \
    "^\\.TH .* \"Quaternionen $version\" "
done

# The unpacked programs run: Q1 = i and Q2 = j give i·j = k and j·i = -k.
cli="$root/usr/bin/quaternionen-cli"
expect_equal "cli --version" "$("$cli" --version)" "quaternionen-cli $version"
json=$("$cli" --json 0 1 0 0 0 0 1 0)
expect_equal "cli --json status" "$?" 0
expect_match "cli --json Q1·Q2" "$json" '"label":"Produkt Q1·Q2"[^}]*"value":\[0\.0,0\.0,0\.0,1\.0\]'
expect_match "cli --json Q2·Q1" "$json" '"label":"Produkt Q2·Q1"[^}]*"value":\[0\.0,0\.0,0\.0,-1\.0\]'
window="$root/usr/bin/quaternionen"
expect_equal "window --version" "$(env -u DISPLAY -u WAYLAND_DISPLAY "$window" --version)" "quaternionen $version"
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen timeout 60 "$window" --quit-after-first-paint
expect_equal "window's first paint on the offscreen platform" "$?" 0

echo "$passed passed, $failures failed"
[ "$failures" = 0 ]
