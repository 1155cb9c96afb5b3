# The calculator as a web page: the web preset's one-file page, driven in headless Chromium and checked
# against the desktop report tool built here for Linux.
set -euo pipefail
need_packages emscripten nodejs chromium chromium-driver python3-selenium poppler-utils fonts-dejavu-core fonts-wine
export NODE_PATH=/usr/share/nodejs  # Debian's emscripten needs it when the node on PATH is not Debian's

cd "$ROOT"
cmake --preset web >/dev/null
cmake --build --preset web -j"$(build_jobs)"

site=$ROOT/build/web/site
page=$site/blockcalc.html
bytes=$(find "$site" -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')
echo "the site's files: $bytes bytes, the page $(stat -c %s "$page") of them"
[ "$bytes" -le 1048576 ] || { echo "over the 1 MB budget"; exit 1; }

# The page checkers (axe-core, Lighthouse), pinned by the lock file beside the test, run on Debian's
# node (Lighthouse 12 needs 18.16 or later; Debian 12 has 18.20). Debian's nodejs comes without npm; a
# nodejs that brings its own npm (and so conflicts with Debian's) keeps it.
command -v npm >/dev/null || need_packages npm
export NODE=/usr/bin/node CHROME_PATH=/usr/bin/chromium
echo "node: $("$NODE" --version), npm: $(npm --version)"
(cd "$ROOT/tests/web" && npm ci --no-audit --no-fund --loglevel=error)

# The Linux report tool to compare with, and the inputs' table, last: the main build folder may be busy
# with a stage beside this one.
configure_once main "$ROOT/build/main" -S "$ROOT" -B "$ROOT/build/main" -DCMAKE_BUILD_TYPE=RelWithDebInfo
with_build_lock main cmake --build "$ROOT/build/main" -j"$(build_jobs)" --target blockcalc-report inputs_tsv

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export PAGE=$page REPORT_TOOL=$ROOT/build/main/cli/blockcalc-report GOLDEN=$ROOT/tests/cli/golden \
    WORKED=$ROOT/cli/examples/worked.txt LAYOUT=$ROOT/tests/ui/layout_expected.tsv \
    INPUTS=$ROOT/build/main/inputs.tsv OUTDIR=$out
# Debian's python, which has python3-selenium. The page, the page on a desktop and in either colour
# scheme, the link in its address, then its folder as a site (installable, offline, updated), then the
# page under its security policy and its start-up; each runs whatever the ones before give.
failed=0
/usr/bin/python3 "$ROOT/tests/web/page_test.py" || failed=1
/usr/bin/python3 "$ROOT/tests/web/desktop_test.py" || failed=1
/usr/bin/python3 "$ROOT/tests/web/link_test.py" || failed=1
/usr/bin/python3 "$ROOT/tests/web/site_test.py" || failed=1
/usr/bin/python3 "$ROOT/tests/web/policy_test.py" || failed=1
/usr/bin/python3 "$ROOT/tests/web/startup_test.py" || failed=1
exit "$failed"
