#!/usr/bin/python3
"""The web page in headless Chromium: time from navigation start to the form being ready, beside a
static page of the same size with no script; and one calculation, beside writing the same report
lines into the page from plain script. Then Lighthouse on a phone and on the desktop (performance
score, first contentful paint, total blocking time, largest contentful paint), the page served on
127.0.0.1 with gzip beside its own bytes with the scripts made inert (the floor: the same bytes to
fetch, unpack and parse, nothing run). Alternating runs; medians and their ratios.

Usage: web_page.py PAGE [RUNS] [LIGHTHOUSE_RUNS]   (Lighthouse needs `npm ci` in tests/web; 0 skips it)
"""
import re
import shutil
import statistics
import sys
import tempfile
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

page = Path(sys.argv[1]).resolve()
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
lighthouse_runs = int(sys.argv[3]) if len(sys.argv) > 3 else 5

# The yardstick: the same number of bytes as markup the browser only has to read.
size = page.stat().st_size
static_dir = Path(tempfile.mkdtemp())
static = static_dir / "static.html"
head = '<!doctype html><html><head><meta charset="utf-8"><title>static</title></head><body><p>static page</p><!--'
tail = "--></body></html>"
static.write_text(head + "x" * (size - len(head) - len(tail)) + tail, encoding="utf-8")
assert static.stat().st_size == size

options = webdriver.ChromeOptions()
options.binary_location = "/usr/bin/chromium"
for arg in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1000,800",
            "--disable-dev-shm-usage", "--disable-extensions"):
    options.add_argument(arg)
driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)

READY = "const m = performance.getEntriesByName('blockcalc-ready'); return m.length ? m[0].startTime : null;"
LOADED = ("const t = performance.getEntriesByType('navigation')[0]; "
          "return t && t.loadEventEnd > 0 ? t.loadEventEnd : null;")
CALC = """const b = document.querySelector('[data-name="ButtonCalc"]'); const t0 = performance.now();
    b.click(); return performance.now() - t0;"""
# The same lines written by plain script into the same report element.
WRITE = """const r = document.querySelector('[data-name="RichEdit"]'); const lines = Array.from(r.children, d => d.textContent);
    const t0 = performance.now(); r.textContent = '';
    for (const text of lines) { const d = document.createElement('div');
      if (text) d.textContent = text; else d.appendChild(document.createElement('br')); r.appendChild(d); }
    return performance.now() - t0;"""


def load(url, script):
    driver.get("about:blank")
    driver.get(url)
    return WebDriverWait(driver, 30, poll_frequency=0.01).until(lambda d: d.execute_script(script))


ready, loaded, calc, write = [], [], [], []
load(page.as_uri(), READY)  # warm-up of both, not counted
load(static.as_uri(), LOADED)
for i in range(runs):
    ready.append(load(page.as_uri(), READY))
    calc.append(driver.execute_script(CALC))
    write.append(driver.execute_script(WRITE))
    loaded.append(load(static.as_uri(), LOADED))
driver.quit()

m = statistics.median
print(f"page size: {size} bytes; {runs} alternating runs, medians")
print(f"navigation start -> form ready:  {m(ready):8.1f} ms")
print(f"static page of the same size:    {m(loaded):8.1f} ms (load event end)")
print(f"ratio:                           {m(ready) / m(loaded):8.2f}")
print(f"one calculation (click -> 39 lines): {m(calc):6.2f} ms")
print(f"the same lines written by script:    {m(write):6.2f} ms")
print(f"ratio:                               {m(calc) / m(write):6.2f}")

if lighthouse_runs <= 0:
    sys.exit(0)
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "web"))
import gzip_server  # noqa: E402
import lighthouse  # noqa: E402

# The floor: the page's bytes with every script's type made one the browser does not run and a line
# of text to paint (Lighthouse needs a paint), the count kept by taking as many bytes out of the first
# script's text.
site = Path(tempfile.mkdtemp())
shutil.copy(page, site / "page.html")
text = page.read_bytes()
inert = re.sub(rb"<script>", b'<script type="text/plain">', text)
inert = re.sub(rb"(<body[^>]*>)", rb"\1<p>static page</p>", inert, count=1)
extra = len(inert) - len(text)
start = inert.index(b'<script type="text/plain">') + len(b'<script type="text/plain">')
inert = inert[:start] + inert[start + extra:]
assert len(inert) == len(text) and b"<script>" not in inert and b"<p>static page</p>" in inert
(site / "inert.html").write_bytes(inert)
server, base = gzip_server.serve(site)

KEYS = (("performance", "score"), ("first-contentful-paint", "FCP ms"), ("total-blocking-time", "TBT ms"),
        ("largest-contentful-paint", "LCP ms"))


def figures(name, form_factor):
    r = lighthouse.run(base + name, form_factor)
    return {"performance": r["scores"]["performance"], **{k: r["metrics"][k] for k, _ in KEYS[1:]}}


print(f"\nLighthouse {lighthouse_runs} alternating runs each, medians (page / inert copy of its bytes)")
for form_factor in ("mobile", "desktop"):
    got = {"page.html": [], "inert.html": []}
    for _ in range(lighthouse_runs):
        for name in got:
            got[name].append(figures(name, form_factor))
    print(form_factor)
    for key, label in KEYS:
        a = m(r[key] for r in got["page.html"])
        b = m(r[key] for r in got["inert.html"])
        ratio = f"{a / b:6.2f}" if b else "   n/a"
        print(f"  {label:7} {a:8.0f} {b:8.0f}  ratio {ratio}")
server.shutdown()
shutil.rmtree(site)
