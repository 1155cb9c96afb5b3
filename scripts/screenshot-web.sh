#!/usr/bin/env bash
# Redraws docs/screenshot-web.png: the web page in headless Chromium after the worked example's
# calculation, every group expanded and the input panel scrolled down.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
need_packages emscripten nodejs chromium chromium-driver python3-selenium fonts-dejavu-core
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web -j"$(build_jobs)"
PAGE=build/web/site/blockcalc.html WORKED=cli/examples/worked.txt /usr/bin/python3 - <<'PY'
import os, sys
sys.path.insert(0, "tests/web")
os.environ.setdefault("REPORT_TOOL", "")
os.environ.setdefault("GOLDEN", "")
os.environ.setdefault("LAYOUT", "")
from pathlib import Path
import page_test as t

driver = t.make_driver()
page = t.Page(driver)
page.open()
page.fill(t.read_case(Path(os.environ["WORKED"])))
page.enter()
page.js("arguments[0].scrollTop = arguments[0].scrollHeight;", page.el("ScrollBox1"))
page.js("document.activeElement.blur();")
driver.find_element(t.By.ID, "form").screenshot("docs/screenshot-web.png")
driver.quit()
PY
echo "docs/screenshot-web.png"
