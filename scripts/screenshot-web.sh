#!/usr/bin/env bash
# Redraws the web page's screenshots in headless Chromium: docs/screenshot-web.png, the page in a desktop
# browser with a 1280 x 900 viewport after the worked example's calculation, every group expanded; and
# docs/screenshot-web-phone-dark.png, the page on a 390 px phone in the dark colour scheme after the same.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
need_packages emscripten nodejs chromium chromium-driver python3-selenium fonts-dejavu-core fonts-wine
export NODE_PATH=/usr/share/nodejs
# The inputs' table, by which the tests' helpers fill the form in.
cmake -S . -B build/main -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/main -j"$(build_jobs)" --target inputs_tsv
cmake --preset web >/dev/null
cmake --build --preset web -j"$(build_jobs)"
PAGE=build/web/site/blockcalc.html WORKED=cli/examples/worked.txt INPUTS=build/main/inputs.tsv /usr/bin/python3 - <<'PY'
import os, sys
sys.path.insert(0, "tests/web")
os.environ.setdefault("REPORT_TOOL", "")
os.environ.setdefault("GOLDEN", "")
os.environ.setdefault("LAYOUT", "")
from pathlib import Path
import page_test as t
import desktop_test as dt

worked = t.read_case(Path(os.environ["WORKED"]))

driver = t.make_driver()
dt.set_viewport(driver, 1280, 900)
page = t.Page(driver)
page.open()
page.fill(worked)
page.enter()
page.js("document.activeElement.blur();")
driver.save_screenshot("docs/screenshot-web.png")
driver.quit()

driver = t.make_driver((390, 844))
dt.set_scheme(driver, "dark")
page = t.Page(driver)
page.open()
page.fill(worked)
page.enter()
page.js("document.activeElement.blur(); window.scrollTo(0, 0);")
driver.save_screenshot("docs/screenshot-web-phone-dark.png")
driver.quit()
PY
echo "docs/screenshot-web.png docs/screenshot-web-phone-dark.png"
