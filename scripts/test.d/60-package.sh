# The Debian package: built by CPack in build/main, unpacked into a throw-away root, and its programs
# run from there against the build's own results.
set -euo pipefail
need_packages dpkg-dev binutils desktop-file-utils appstream
cmake -S "$ROOT" -B "$ROOT/build/main" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$ROOT/build/main" -j"$(build_jobs)"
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
         share/icons/hicolor/{16x16,32x32,48x48,256x256}/apps/$id.png; do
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

# The installed window starts and keeps running until it is stopped.
rc=0
QT_QPA_PLATFORM=offscreen timeout 5 "$usr/bin/blockcalc" >/dev/null 2>&1 || rc=$?
[ "$rc" -eq 124 ] || fail "the installed window exited early with status $rc"

desktop-file-validate "$usr/share/applications/$id.desktop"
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml"
echo "package: installs and runs ($(wc -l <"$tmp/installed.txt") report lines), desktop file and metainfo valid"
