# What run.sh and test.sh share. Source it with `root` set to the top of the clone.

# The packages for playing; with `all`, those for the tests and checks too.
listed_packages() {
  local stop='/^# Everything below/q'
  [[ ${1-} == all ]] && stop=
  sed -e "$stop" "$root/packages.txt" | grep -Ev '^(#|$)'
}

install_missing_packages() {
  local packages
  mapfile -t packages < <(listed_packages "$@")
  install_packages "${packages[@]}"
}

install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: install your system's equivalents of packages.txt if the build fails." >&2
    return
  fi

  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null) == *[ih]i\ * ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}" >&2
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "There is no sudo here. Install these packages as root, then try again." >&2
      return 1
    fi
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2 </dev/null
}

# build PRESET [TARGET...]. Standard output is left to the program that runs afterwards.
build() (
  local preset=$1 folder=build
  shift
  [[ $preset == release ]] || folder=build-$preset
  cd "$root"
  # A build folder that came along from another place remembers the old paths.
  if [[ ! -f $folder/build.ninja ]] ||
    ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$(pwd -P)" "$folder/CMakeCache.txt"; then
    cmake --preset "$preset" --fresh --log-level=WARNING >&2
  fi
  cmake --build --preset "$preset" --target "${@:-all}" >&2
)
