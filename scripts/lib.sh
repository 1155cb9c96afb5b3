# Shared by the set-up scripts: installs missing Debian packages, once per script run.
need_packages() {
    local missing=()
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    if [ -z "${BLOCKCALC_APT_UPDATED:-}" ]; then
        $sudo apt-get update -qq
        export BLOCKCALC_APT_UPDATED=1
    fi
    echo "installing: ${missing[*]}"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# The packages every build needs (binutils: the tests' configuration needs objcopy).
BASE_PACKAGES=(g++ binutils cmake make pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libgtest-dev
               libgmock-dev libbenchmark-dev nlohmann-json3-dev)

build_jobs() { nproc 2>/dev/null || echo 2; }

# Generates a locale (e.g. ru_RU.UTF-8) when the system lacks it; needs the package "locales".
need_locale() {
    local name=$1
    local canonical
    canonical=$(sed 's/UTF-8$/utf8/' <<<"$name")
    locale -a 2>/dev/null | grep -qxF "$canonical" && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "generating locale: $name"
    $sudo localedef -i "${name%%.*}" -c -f UTF-8 -A /usr/share/locale/locale.alias "$name"
}
