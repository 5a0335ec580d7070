#!/usr/bin/env bash
# Installs the package for real with apt-get, checks the installed programs and manual pages, and
# removes it again, also when a check fails, together with every package that its install brought
# in; then it compares the installed packages with those from before. Refuses to start when the
# package is installed already or a /usr/bin/quaternionen* exists that would be overwritten.
# Usage: package-check.sh BUILD-FOLDER   (as root, or through sudo; make package-check)
set -uo pipefail
build=${1:?usage: package-check.sh BUILD-FOLDER}
sudo=$([ "$(id -u)" = 0 ] || echo sudo)
export DEBIAN_FRONTEND=noninteractive

refuse() {
  echo "package-check: $*; nothing was installed." >&2
  exit 2
}

# The package that cpack made there for this build's version.
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake" 2>/dev/null)
deb=$(realpath -m "$build/quaternionen_${version}_$(dpkg --print-architecture).deb")
[ -n "$version" ] && [ -f "$deb" ] || refuse "no package in $build (make package builds it)"

state=$(dpkg-query -W -f='${db:Status-Status}' quaternionen 2>/dev/null)
if [ -n "$state" ] && [ "$state" != not-installed ]; then
  refuse "the package quaternionen is on this system already (state: $state); remove it first"
fi
for file in /usr/bin/quaternionen*; do
  [ -e "$file" ] || [ -L "$file" ] || continue
  owner=$(dpkg-query -S "$file" 2>/dev/null | cut -d: -f1)
  refuse "$file exists and belongs ${owner:+to the package $owner}${owner:-to no package}"
done

# Every installed package with its version, one a line.
installed_packages() {
  dpkg-query -W -f='${db:Status-Status} ${binary:Package} ${Version}\n' | awk '$1 == "installed" { print $2, $3 }' |
    LC_ALL=C sort
}

before=$(installed_packages)
failures=0

restore() {
  echo "== removing quaternionen"
  $sudo apt-get purge -y -q quaternionen
  local brought
  brought=$(LC_ALL=C comm -13 <(echo "$before" | cut -d' ' -f1) <(installed_packages | cut -d' ' -f1))
  if [ -n "$brought" ]; then
    echo "== removing what its install brought in:" $brought
    # shellcheck disable=SC2086
    $sudo apt-get purge -y -q $brought
  fi
  local changes
  changes=$(diff <(echo "$before") <(installed_packages))
  if [ -n "$changes" ]; then
    echo "FAIL the installed packages differ from before (< before, > now):"
    echo "$changes"
    failures=$((failures + 1))
  fi
  for file in /usr/bin/quaternionen*; do
    [ -e "$file" ] || [ -L "$file" ] || continue
    echo "FAIL $file is still there"
    failures=$((failures + 1))
  done
  echo "package-check: $failures failed"
  [ "$failures" = 0 ] || exit 1
}
trap restore EXIT
trap 'exit 130' INT TERM

# expect NAME GOT EXPECTED
expect() {
  if [ "$2" = "$3" ]; then
    echo "ok   $1: $2"
  else
    echo "FAIL $1: got «$2», expected «$3»"
    failures=$((failures + 1))
  fi
}

echo "== installing $deb"
if ! $sudo apt-get install -y -q "$deb"; then
  echo "FAIL apt-get could not install $deb"
  failures=$((failures + 1))
  exit 1
fi
expect "quaternionen-cli --version" "$(/usr/bin/quaternionen-cli --version)" "quaternionen-cli $version"
expect "quaternionen --version" "$(env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/quaternionen --version)" \
  "quaternionen $version"
expect "man -w quaternionen-cli" "$(man -w quaternionen-cli)" /usr/share/man/man1/quaternionen-cli.1.gz
expect "man -w quaternionen" "$(man -w quaternionen)" /usr/share/man/man1/quaternionen.1.gz
