# Shared by the scripts beside this file. Source it; it sets `root` to the top of the project.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

program_packages=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev
    fonts-liberation fonts-ipafont-mincho)
test_packages=(libgtest-dev libgmock-dev libxcb1-dev xvfb xauth openbox xdotool xclip poppler-utils)

# Installs those of the named Debian packages that are missing.
install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTION...]
configure() {
    cmake -S "$root" -B "$root/$1" -G Ninja --log-level=WARNING "${@:2}"
}
