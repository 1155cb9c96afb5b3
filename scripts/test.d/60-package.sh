# The Debian package: built by CPack in build/main, checked by lintian, unpacked into a throw-away root,
# and its programs run from there against the build's own results.
set -euo pipefail
# file: CPack finds the programs to hand to dpkg-shlibdeps with it.
need_packages dpkg-dev binutils file desktop-file-utils appstream lintian man-db xvfb xauth xdotool
configure_once main "$ROOT/build/main" -S "$ROOT" -B "$ROOT/build/main" -DCMAKE_BUILD_TYPE=RelWithDebInfo
with_build_lock main cmake --build "$ROOT/build/main" -j"$(build_jobs)"
cd "$ROOT/build/main"
rm -f packages/blockcalc_*.deb
cpack -G DEB >cpack.log 2>&1 || { cat cpack.log; exit 1; }
deb=$(ls "$PWD"/packages/blockcalc_*.deb)
echo "package: $deb"

fail() { echo "package: $*"; exit 1; }

# Dependencies: the Qt and C++ run-time libraries the programs link, all installable here.
depends=$(dpkg-deb -f "$deb" Depends)
names=$(sed 's/ ([^)]*)//g; s/, */\n/g' <<<"$depends")
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6; do
    grep -qxF "$lib" <<<"$names" || fail "Depends lacks $lib: $depends"
done
apt-get -s install "$deb" 2>&1 | grep -q '^Inst blockcalc ' || { apt-get -s install "$deb"; fail "not installable"; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dpkg -x "$deb" "$tmp/root"
usr=$tmp/root/usr
id=$(sed -n 's/^BLOCKCALC_APP_ID:STRING=//p' CMakeCache.txt)
for f in bin/blockcalc bin/blockcalc-report share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/{16x16,32x32,48x48,256x256}/apps/$id.png \
         share/doc/blockcalc/{copyright,changelog.gz} share/man/man1/{blockcalc,blockcalc-report}.1.gz; do
    [ -f "$usr/$f" ] || fail "missing /usr/$f"
done
for exe in blockcalc blockcalc-report; do
    ! readelf -d "$usr/bin/$exe" | grep -qE 'R(UN)?PATH' || fail "$exe keeps a library path into the build"
done

# The installed report tool gives what the build's gives, and reads its own version block.
example=$ROOT/cli/examples/worked.txt
"$usr/bin/blockcalc-report" "$example" >"$tmp/installed.txt" || fail "installed report tool failed"
cli/blockcalc-report "$example" >"$tmp/built.txt"
cmp -s "$tmp/installed.txt" "$tmp/built.txt" || { diff "$tmp/built.txt" "$tmp/installed.txt"; fail "reports differ"; }
[ -s "$tmp/installed.txt" ] || fail "empty report"
[ "$("$usr/bin/blockcalc-report" --version)" = "$(cli/blockcalc-report --version)" ] || fail "versions differ"

# Debian's own checks: no error and no warning. Lintian's informational notes are shown, not counted.
lintian --tag-display-limit 0 "$deb" >"$tmp/lintian.txt" 2>&1 || true
cat "$tmp/lintian.txt"
! grep -qE '^[EW]: ' "$tmp/lintian.txt" || fail "lintian reports errors or warnings"
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$usr/share/doc/blockcalc/copyright" || fail "copyright is not in the machine-readable form"
zcat "$usr/share/doc/blockcalc/changelog.gz" | head -n 1 | grep -qF "blockcalc ($(dpkg-deb -f "$deb" Version))" \
    || fail "the changelog's first entry is not this version"

# The manual pages render without a warning of man or groff, in the C locale and in UTF-8.
for page in "$usr"/share/man/man1/*.1.gz; do
    for locale in C C.UTF-8; do
        warnings=$(LC_ALL=$locale MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "$(basename "$page") in $locale: $warnings"
    done
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" | grep -q '^NAME' || fail "$(basename "$page") renders no NAME"
done

# The installed window starts and shows itself with the versioned caption.
caption=$(xvfb-run -a -s "-screen 0 1366x768x24" bash -c '
    QT_QPA_PLATFORM=xcb "$0" >/dev/null 2>&1 &
    pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
    # Up to a minute for the window, as long as a busy machine may take to start the program.
    deadline=$((SECONDS + 60))
    while [ "$SECONDS" -lt "$deadline" ] && kill -0 "$pid" 2>/dev/null; do
        w=$(xdotool search --onlyvisible --name "Калькулятор" 2>/dev/null | head -n 1) || true
        [ -n "$w" ] && { xdotool getwindowname "$w"; exit 0; }
        sleep 0.1
    done' "$usr/bin/blockcalc")
version=$(cli/blockcalc-report --version)
version=${version#blockcalc-report }
[ "$caption" = "Калькулятор пенобетонных блоков. Версия $version" ] || fail "installed window shows: '$caption'"

desktop-file-validate "$usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml"
echo "package: installs and runs ($(wc -l <"$tmp/installed.txt") report lines; window \"$caption\")"
echo "package: lintian, desktop file, metainfo and manual pages clean"
