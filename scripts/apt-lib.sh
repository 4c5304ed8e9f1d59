# shellcheck shell=bash
# Sourced: installs Debian packages, skipping those already present. Runs apt-get as root, or
# through sudo otherwise, and waits for another apt to finish rather than failing.
#   source scripts/apt-lib.sh
#   install_packages [--with-sources] PACKAGE...
# --with-sources first enables Debian's source archive (scripts/enable-debian-sources.sh), so
# that Qt's sources can be fetched with apt-get source; the package lists are then updated even
# when nothing is missing.
install_packages() {
  local with_sources=0
  if [ "${1:-}" = --with-sources ]; then
    with_sources=1
    shift
  fi
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  local apt_get=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900)

  local need_update=0
  if [ "$with_sources" -eq 1 ] &&
    [ -n "$("$(dirname "${BASH_SOURCE[0]}")/enable-debian-sources.sh")" ]; then
    need_update=1
  fi

  local missing=() package
  for package in "$@"; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
  done
  if [ ${#missing[@]} -gt 0 ] || [ "$need_update" -eq 1 ]; then
    "${apt_get[@]}" update -qq
  fi
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    "${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}"
  fi
}
