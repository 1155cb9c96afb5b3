# Shared by the set-up scripts: installs missing Debian packages, once per script run.
# Stages may run side by side: one apt at a time, the others wait for it (flock, util-linux).
need_packages() {
    _missing_packages "$@" || return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    local lock=${TMPDIR:-/tmp}/blockcalc-apt.lock
    (
        flock 9
        _missing_packages "$@" || exit 0  # installed meanwhile by a stage beside this one
        if [ -z "${BLOCKCALC_APT_UPDATED:-}" ]; then
            $sudo apt-get update -qq
        fi
        echo "installing: ${MISSING_PACKAGES[*]}"
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
            "${MISSING_PACKAGES[@]}" >/dev/null
    ) 9>>"$lock" || return
    export BLOCKCALC_APT_UPDATED=1
}

# True when one of the packages is not installed; leaves those in MISSING_PACKAGES.
_missing_packages() {
    MISSING_PACKAGES=()
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || MISSING_PACKAGES+=("$p")
    done
    [ ${#MISSING_PACKAGES[@]} -gt 0 ]
}

# The packages a stage script installs, as its need_packages lines at the start of a line name them
# (continued lines joined, comments dropped); a call under a condition is left to the stage.
stage_packages() {
    sed -e ':a' -e '/\\$/{N; s/\\\n//; ba' -e '}' "$1" |
        sed -n 's/#.*//; s/^[[:space:]]*need_packages[[:space:]]\{1,\}//p' | tr -s ' \t' '\n' |
        grep -E '^[a-z0-9][a-z0-9.+-]+$' || true
}

# Runs a command holding the lock of a build folder that stages running side by side share: two
# builds in one folder at once would write the same files.
with_build_lock() {  # NAME COMMAND...
    local name=$1
    shift
    mkdir -p "$ROOT/build"
    flock "$ROOT/build/.$name.lock" "$@"
}

# Configures a shared build folder the first time a stage needs it; later stages only build in it (the
# build runs CMake again by itself when a CMake file changed). Configuring it again would rewrite its
# test lists, and CMake writes each list in two steps: a stage running tests there meanwhile can read
# one half written.
configure_once() {  # LOCK FOLDER CMAKE-ARGUMENTS...
    local name=$1 folder=$2
    shift 2
    with_build_lock "$name" bash -c '[ -f "$1/CMakeFiles/Makefile.cmake" ] || cmake "${@:2}" >/dev/null' \
        configure "$folder" "$@"
}

# Takes the test printer (tests/printer/pdf-printer.sh, the machine's default printer while it is up)
# for the calling shell until release_test_printer: stages that print may run side by side, and so
# may other checkouts on the machine. Start the spooler with 8>&-, so that its cupsd does not keep
# the lock.
hold_test_printer() {
    exec 8>>"${TMPDIR:-/tmp}/blockcalc-printer.lock"
    flock 8
}
release_test_printer() {
    flock -u 8
    exec 8>&-
}

# The packages every build needs (binutils: the tests' configuration needs objcopy).
BASE_PACKAGES=(g++ binutils cmake make pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libgtest-dev
               libgmock-dev libbenchmark-dev nlohmann-json3-dev)

# The same environment whoever calls: a cron job, `env -i`, ssh without a locale. Tools that read or
# write Cyrillic names (xdotool, Wine's file names, the report's lines) need a UTF-8 locale, and the
# caller's LC_* would override LANG; C.UTF-8 is on every Debian system.
standard_environment() {
    local v
    for v in $(compgen -e); do
        case $v in LC_* | LANGUAGE) unset "$v" ;; esac
    done
    export LANG=C.UTF-8
    # Bash's own default PATH (with no PATH given) ends in "." and is not exported.
    case ":${PATH:-}:" in
        :: | *:.:*) PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin ;;
    esac
    export PATH
    if [ -z "${HOME:-}" ]; then
        HOME=$(getent passwd "$(id -u)" | cut -d: -f6)
        export HOME=${HOME:-/root}
    fi
}

# Every build of the test command but the release's compiles through one cache in build/ccache, so a
# source compiled alike in two build folders (main and soft-x87, main and the Windows host) is compiled
# once. CMake takes the launcher from the environment when it first configures a folder. Needs ccache.
use_compiler_cache() {
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache
    export CCACHE_DIR=$ROOT/build/ccache CCACHE_BASEDIR=$ROOT CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=4G
}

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
