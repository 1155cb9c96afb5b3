#!/usr/bin/env bash
# Builds every release artifact of the checked-out commit into dist/, reproducibly: the same commit gives
# the same bytes in any folder at any time. Installs the Debian packages it needs when they are missing.
#   scripts/release.sh [--dirty]
# --dirty builds a work tree with uncommitted changes; the files' names then say "dirty".
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
source scripts/lib.sh
standard_environment

dirty=0
for arg in "$@"; do
    case $arg in
        --dirty) dirty=1 ;;
        -h | --help) sed -n '2,5p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) echo "release: unknown argument $arg" >&2; exit 2 ;;
    esac
done

# file and binutils: CPack hands the programs to dpkg-shlibdeps and strip with them.
need_packages "${BASE_PACKAGES[@]}" git dpkg-dev file binutils g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 nsis zip

# What is built is a commit: with changes in the work tree the files would belong to none.
commit=$(git rev-parse --verify HEAD)
if [ -n "$(git status --porcelain --untracked-files=normal)" ]; then
    if [ "$dirty" -eq 0 ]; then
        git status --short >&2
        echo "release: the work tree has uncommitted changes; commit them, or give --dirty" >&2
        exit 1
    fi
    # The source archive then holds the tracked files as they are now.
    commit=$(git stash create)
    commit=${commit:-$(git rev-parse HEAD)}
fi

version=$(sed -n 's/^#define BLOCKCALC_FILEVERSION_STR "\(.*\)"$/\1/p' app/versionvalues.h)
[ -n "$version" ] || { echo "release: no BLOCKCALC_FILEVERSION_STR in app/versionvalues.h" >&2; exit 1; }
tag=$version
[ "$dirty" -eq 0 ] || tag=$version-dirty

# Every time stamp that ends up in a file is the commit's date; nothing depends on the clock, the time
# zone, the locale, the user's umask or the folder of the checkout.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct HEAD)
export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C.UTF-8
umask 022
# Compiled here and now, never taken from a cache: the reproducibility check must compile twice.
export CCACHE_DISABLE=1

build=$ROOT/build/release
dist=$ROOT/dist
rm -rf "$build" "$dist"
mkdir -p "$build" "$dist"
jobs=$(build_jobs)

# blockcalc_VERSION_amd64.deb: the Linux programs as the main build makes them, packed by CPack.
artifact_deb() {
    cmake -S "$ROOT" -B "$build/linux" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBLOCKCALC_TESTS=OFF \
        -DBLOCKCALC_BENCH=OFF -DBLOCKCALC_REPRODUCIBLE=ON >/dev/null
    cmake --build "$build/linux" -j"$jobs"
    (cd "$build/linux" && cpack -G DEB >cpack.log 2>&1) || { cat "$build/linux/cpack.log"; return 1; }
    local deb=$build/linux/packages/blockcalc_${version}_amd64.deb
    [ -f "$deb" ] || { echo "release: CPack wrote no $deb" >&2; return 1; }
    cp "$deb" "$dist/blockcalc_${tag}_amd64.deb"
}

# The Windows build shared by the setup program and the portable zip: the mingw-w64 preset's settings.
windows_built=0
windows_build() {
    [ "$windows_built" -eq 0 ] || return 0
    cmake -S "$ROOT" -B "$build/windows" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DBLOCKCALC_WITH_QT=OFF -DBLOCKCALC_TESTS=OFF -DBLOCKCALC_BENCH=OFF \
        -DBLOCKCALC_SETUP=ON -DBLOCKCALC_REPRODUCIBLE=ON >/dev/null
    cmake --build "$build/windows" -j"$jobs" --target blockcalc blockcalc-report setup
    windows_built=1
}

# blockcalc-VERSION-setup.exe
artifact_setup() {
    windows_build
    cp "$build/windows/blockcalc-$version-setup.exe" "$dist/blockcalc-$tag-setup.exe"
}

# blockcalc-VERSION-windows.zip: the two programs in a folder of their own, with the licence and a short
# README.txt in Windows line ends. Fixed times, modes and order; no Unix owner or time fields (-X).
artifact_zip() {
    windows_build
    local name=blockcalc-$tag-windows
    local dir=$build/zip/$name
    mkdir -p "$dir"
    cp "$build/windows/program/blockcalc.exe" "$build/windows/cli/blockcalc-report.exe" "$dir/"
    sed 's/$/\r/' LICENSE >"$dir/LICENSE.txt"
    sed "s/@VERSION@/$version/g; s/\$/\r/" packaging/windows/README.txt.in >"$dir/README.txt"
    chmod 755 "$dir"
    chmod 644 "$dir"/*
    touch -h -d "@$SOURCE_DATE_EPOCH" "$dir" "$dir"/*
    (cd "$build/zip" && printf '%s\n' "$name/" "$name"/* | LC_ALL=C sort |
        zip -q -X -9 -@ "$dist/$name.zip")
}

# blockcalc-VERSION.tar.gz: the commit's files as git archive gives them (owner root, every time the
# commit's), compressed without gzip's own name and time.
artifact_source() {
    git archive --format=tar --prefix="blockcalc-$tag/" "$commit" | gzip -9n >"$dist/blockcalc-$tag.tar.gz"
}

# blockcalc-VERSION-web.zip: the whole site in a folder of its own with the licence: the page, one HTML
# file that also opens from disk alone, and its manifest, icons and offline worker; built as the web
# preset builds it, on the system libraries Debian's emscripten ships.
artifact_web() {
    need_packages emscripten nodejs
    EM_CONFIG=$ROOT/cmake/emscripten.config EM_CACHE=/usr/share/emscripten/cache \
        NODE_PATH=/usr/share/nodejs bash -c '
        set -euo pipefail
        cmake -S "$1" -B "$2" -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
            -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_CXX_FLAGS=-fexceptions -DCMAKE_EXE_LINKER_FLAGS=-fexceptions \
            -DBLOCKCALC_BACKEND=web -DBLOCKCALC_WITH_QT=OFF -DBLOCKCALC_TESTS=OFF -DBLOCKCALC_BENCH=OFF \
            -DBLOCKCALC_REPRODUCIBLE=ON >/dev/null
        cmake --build "$2" -j"$3" --target blockcalc' web "$ROOT" "$build/web" "$jobs"
    local name=blockcalc-$tag-web
    local dir=$build/webzip/$name
    mkdir -p "$dir"
    cp "$build/web/site/"* "$dir/"
    sed 's/$/\r/' LICENSE >"$dir/LICENSE.txt"
    chmod 755 "$dir"
    chmod 644 "$dir"/*
    touch -h -d "@$SOURCE_DATE_EPOCH" "$dir" "$dir"/*
    (cd "$build/webzip" && printf '%s\n' "$name/" "$name"/* | LC_ALL=C sort |
        zip -q -X -9 -@ "$dist/$name.zip")
}

# Another artifact joins by a function artifact_NAME above and its NAME here.
artifacts=(deb setup zip web source)
for a in "${artifacts[@]}"; do
    echo "=== release: $a"
    "artifact_$a"
done

(cd "$dist" && find . -maxdepth 1 -type f ! -name SHA256SUMS -printf '%f\n' | LC_ALL=C sort |
    xargs sha256sum >SHA256SUMS)
echo "release $tag (commit $(git rev-parse --short HEAD), SOURCE_DATE_EPOCH $SOURCE_DATE_EPOCH) in $dist:"
(cd "$dist" && ls -l --time-style=+ | tail -n +2 && cat SHA256SUMS)
