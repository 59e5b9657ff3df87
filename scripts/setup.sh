# Shared by the scripts beside it, which source it.

set -euo pipefail
project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages SECTION: installs what is missing of that section of packages.txt.
install_packages() {
  local missing=() package sudo=
  command -v dpkg-query >/dev/null || { echo "not Debian: assuming that what packages.txt lists is there" >&2; return; }
  for package in $(awk -v wanted="[$1]" '/^\[/ { on = $0 == wanted; next } on && /^[a-z]/' "$project/scripts/packages.txt"); do
    [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *" installed"* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "installing ${missing[*]}" >&2
  ((EUID == 0)) || sudo=sudo
  $sudo apt-get update -qq >&2
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() (
  cd "$project"
  install_packages build
  [[ -f build/$1/build.ninja ]] || cmake --preset "$1" >&2
  cmake --build --preset "$1" --parallel "$(nproc)" ${2:+--target "${@:2}"} >&2
)
