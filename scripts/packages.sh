# Installs the Debian packages the suite needs when any is missing (sourced by run.sh and test.sh).
suite_packages=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev nlohmann-json3-dev fonts-liberation2 clang-format)

suite_install_packages() {
    local missing=()
    for package in "${suite_packages[@]}" "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
