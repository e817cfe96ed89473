# The Debian 12 packages that Gridhold needs, and the function that installs the missing ones.

build_packages=(
  clang-16 cmake ninja-build ccache mold pkg-config fonts-lato
  libsdl2-dev libsdl2-image-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri libfreetype-dev
  libbox2d-dev libbullet-dev libopenal-dev libglm-dev nlohmann-json3-dev libfmt-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev libclang-rt-16-dev
)
check_packages=(clang-format-16 llvm-16 xvfb xauth xdotool python3)

install_missing() {
  if ! command -v apt-get >/dev/null; then
    echo "No apt here. Make sure you have the equivalents of: $*" >&2
    return
  fi
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Missing: ${missing[*]}. As root, run: apt-get install ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
}
