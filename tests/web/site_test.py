#!/usr/bin/python3
"""The page's folder as a site served from 127.0.0.1, in headless Chromium: installable by Chromium's
own check, the installed app opening with the last inputs and sharing them, the page and its
calculation with the server stopped, a rebuilt site shown within two visits, and nothing of the site
from disk.

Environment as page_test.py's (PAGE, REPORT_TOOL, WORKED, ...); its page's folder is the site.
"""
import json
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import urllib.error
import urllib.request
from pathlib import Path
from urllib.parse import urljoin

from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, str(Path(__file__).resolve().parent))
import gzip_server  # noqa: E402
from page_test import PAGE, WORKED, Page, fragment_of, make_driver, read_case, tool  # noqa: E402

SITE = PAGE.parent
SOURCE = Path(__file__).resolve().parent.parent.parent / "platform" / "web"
WORKER_HASH = re.compile(r"CACHE = PREFIX \+ '([0-9a-f]+)'")

# Resolves with the address of the worker that controls the page, once one does.
CONTROLLED = """const done = arguments[0];
    navigator.serviceWorker.ready.then(() => {
      const check = () => navigator.serviceWorker.controller ? done(navigator.serviceWorker.controller.scriptURL)
                                                             : setTimeout(check, 50);
      check(); });"""
CACHES = "caches.keys().then(arguments[0]);"
# Every address a cache holds.
CACHED = """const done = arguments[1];
    caches.open(arguments[0]).then(c => c.keys()).then(rs => done(rs.map(r => r.url)));"""
# Counts the page's worker registrations; a stand-in before any script of the page runs.
COUNT_REGISTRATIONS = """window.bcRegistrations = 0;
    if (window.ServiceWorkerContainer) {
      const register = ServiceWorkerContainer.prototype.register;
      ServiceWorkerContainer.prototype.register = function() { window.bcRegistrations++; return register.apply(this, arguments); };
    }"""


def png_size(data):
    """(width, height) of PNG bytes, or None when they are no PNG."""
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", data[16:24])


class ServedSite:
    """A copy of the site served on one port, which stays the same across stops (the worker belongs
    to the origin, port included)."""

    def __init__(self):
        self.folder = Path(tempfile.mkdtemp(prefix="blockcalc-site-")) / "site"
        shutil.copytree(SITE, self.folder)
        self.server, self.base = gzip_server.serve(self.folder)
        self.port = self.server.server_address[1]
        self.address = self.base + PAGE.name

    def stop(self):
        self.server.shutdown()
        self.server.server_close()
        try:
            urllib.request.urlopen(self.address, timeout=5)
        except urllib.error.URLError as e:
            assert isinstance(e.reason, ConnectionRefusedError), e
        else:
            raise AssertionError("the server still answers")

    def start(self):
        self.server, _ = gzip_server.serve(self.folder, self.port)

    def rebuild(self):
        """New bytes in the page, and the worker written again from them as the build writes it."""
        page = self.folder / PAGE.name
        page.write_text(page.read_text(encoding="utf-8").replace(
            "<head>", '<head>\n<meta name="blockcalc-build" content="2">', 1), encoding="utf-8")
        subprocess.run(["cmake", f"-DSOURCE={SOURCE / 'site'}", f"-DSITE={self.folder}", "-P",
                        str(SOURCE / "site.cmake")], check=True, stdout=subprocess.DEVNULL)

    def worker_hash(self):
        return WORKER_HASH.search((self.folder / "worker.js").read_text(encoding="utf-8")).group(1)

    def close(self):
        try:
            self.server.shutdown()
            self.server.server_close()
        except OSError:
            pass
        shutil.rmtree(self.folder.parent, ignore_errors=True)


class SiteTest(unittest.TestCase):
    def setUp(self):
        self.site = ServedSite()
        self.addCleanup(self.site.close)
        self.driver = make_driver()
        self.addCleanup(self.driver.quit)
        self.driver.set_script_timeout(60)
        self.page = Page(self.driver)

    def controlled(self):
        """Opens the page and waits until the worker controls it; the cache names then."""
        self.page.open(self.site.address)
        self.assertEqual(self.driver.execute_async_script(CONTROLLED), self.site.base + "worker.js")
        return self.driver.execute_async_script(CACHES)

    def test_installable_with_its_own_icons_and_everything_kept(self):
        caches = self.controlled()
        self.assertEqual(self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"], [])
        got = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(got["errors"], [])
        self.assertEqual(got["url"], self.site.base + "manifest.webmanifest")
        manifest = json.loads(got["data"])
        self.assertEqual((manifest["lang"], manifest["display"]), ("ru", "standalone"))
        self.assertRegex(manifest["name"] + manifest["short_name"], r"^[А-Яа-яЁё ]+$")
        # Relative, so that the site works from any folder of a host.
        for key in ("start_url", "scope"):
            self.assertNotRegex(manifest[key], r"^(/|[a-z]+:)", key)
        background = self.driver.execute_script("return getComputedStyle(document.body).backgroundColor;")
        self.assertEqual(background, "rgb(240, 240, 240)")
        self.assertEqual((manifest["theme_color"], manifest["background_color"]), ("#f0f0f0", "#f0f0f0"))
        # Icons: real PNGs of the sizes declared, 192 and 512 px, and a maskable one.
        sizes = set()
        for icon in manifest["icons"]:
            with self.subTest(icon=icon["src"]):
                data = urllib.request.urlopen(urljoin(got["url"], icon["src"])).read()
                width, height = map(int, icon["sizes"].split("x"))
                self.assertEqual(png_size(data), (width, height))
                self.assertEqual(icon["type"], "image/png")
                sizes.add((width, icon.get("purpose", "any")))
        self.assertTrue({(192, "any"), (512, "any")} <= sizes, sizes)
        self.assertIn("maskable", {purpose for _, purpose in sizes})
        touch = self.driver.execute_script("return document.querySelector('link[rel=apple-touch-icon]').href;")
        self.assertEqual(png_size(urllib.request.urlopen(touch).read()), (180, 180))
        # One cache, holding every file of the site but the worker itself.
        self.assertEqual(len(caches), 1)
        kept = sorted(self.driver.execute_async_script(CACHED, caches[0]))
        files = sorted(self.site.base + f.name for f in self.site.folder.iterdir() if f.name != "worker.js")
        self.assertEqual(kept, files)

    def test_launch_opens_the_last_inputs_and_shares_them(self):
        p, d = self.page, self.driver
        p.open(self.site.address)
        self.assertEqual(d.find_elements("id", "share"), [], "a share control beside an address bar")
        p.type("Edit_b", "10")
        p.type("CSpinEdit_WindowCount", "4")
        p.enter()
        want = tool("BuildingLength=10\nWindowCount=4\n")[0]
        self.assertEqual(p.report(), want)
        written = d.execute_script("return location.hash;")
        self.assertTrue({"BuildingLength=10", "WindowCount=4"} <= set(written[1:].split("&")), written)
        start = urljoin(self.site.base, json.loads(d.execute_cdp_cmd("Page.getAppManifest", {})["data"])["start_url"])

        p.open(start)
        self.assertEqual((p.text("Edit_b"), p.text("CSpinEdit_WindowCount")), ("10", "4"))
        self.assertEqual(p.report(), want)
        address = d.execute_script("return location.href;")
        self.assertEqual(address, self.site.address + written)
        share = d.find_element("id", "share")
        self.assertEqual(share.accessible_name, "Поделиться ссылкой на расчет")
        self.assertGreaterEqual(min(share.size["width"], share.size["height"]), 44)

        # The share sheet gets the address; without one, the clipboard does.
        d.execute_script("Object.defineProperty(navigator, 'share', {configurable: true, value: data => "
                         "{ window.bcShared = data; return Promise.resolve(); }});")
        share.click()
        shared = d.execute_script("return window.bcShared;")
        self.assertEqual(shared["url"], address)
        d.execute_cdp_cmd("Browser.grantPermissions", {"origin": self.site.base.rstrip("/"),
                                                       "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        d.execute_script("Object.defineProperty(navigator, 'share', {configurable: true, value: undefined});")
        share.click()
        WebDriverWait(d, 10).until(lambda d: d.find_element("css selector", ".bc-share [role=status]").text)
        self.assertEqual(d.find_element("css selector", ".bc-share [role=status]").text, "Ссылка скопирована")
        self.assertEqual(d.execute_async_script("navigator.clipboard.readText().then(arguments[0]);"), address)

        # What was shared opens the estimate in a browser.
        p.open(shared["url"])
        self.assertEqual(p.report(), want)
        # A first launch, nothing kept: the start-up values.
        d.execute_script("localStorage.clear();")
        p.open(start)
        self.assertEqual((p.text("Edit_b"), p.report()), ("7", []))

    def test_opens_and_calculates_with_the_server_stopped(self):
        self.controlled()
        self.site.stop()
        self.driver.refresh()
        WebDriverWait(self.driver, 30).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready === '1'"))
        pairs = read_case(WORKED)
        want = tool("".join(f"{k}={v}\n" for k, v in pairs))[0]
        self.assertEqual(len(want), 39)
        self.page.fill(pairs)
        self.page.enter()
        self.assertEqual(self.page.report(), want)
        self.page.open(f"{self.site.address}#{fragment_of(pairs)}")
        self.assertEqual(self.page.report(), want)

    def test_a_rebuilt_site_shows_within_two_visits_with_one_cache_left(self):
        old = self.controlled()
        self.site.stop()
        before = self.site.worker_hash()
        self.site.rebuild()
        self.assertNotEqual(self.site.worker_hash(), before)
        self.site.start()
        self.assertEqual(len(old), 1)
        self.assertIn(before, old[0])
        new = [old[0].replace(before, self.site.worker_hash())]
        # The first visit installs the new copy (the page it shows may be the old one)...
        self.page.open(self.site.address)
        WebDriverWait(self.driver, 60, poll_frequency=0.2).until(
            lambda d: d.execute_async_script(CACHES) == new, "the new copy was never kept alone")
        # ...and the second shows it.
        self.page.open(self.site.address)
        self.assertEqual(self.driver.execute_script(
            "const m = document.querySelector('meta[name=blockcalc-build]'); return m && m.content;"), "2")
        self.assertEqual(self.driver.execute_async_script(CACHES), new)


class FromDiskTest(unittest.TestCase):
    def test_no_worker_no_manifest_no_error(self):
        # Over http the same count sees the registration, so the count itself is sound.
        for where in ("file", "http"):
            with self.subTest(where=where):
                driver = make_driver()
                self.addCleanup(driver.quit)
                driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": COUNT_REGISTRATIONS})
                site = None
                if where == "http":
                    site = ServedSite()
                    self.addCleanup(site.close)
                Page(driver).open(site.address if site else None)
                WebDriverWait(driver, 10).until(lambda d: d.execute_script("return document.readyState") == "complete")
                if site:
                    WebDriverWait(driver, 10).until(lambda d: d.execute_script("return window.bcRegistrations") == 1)
                    continue
                self.assertEqual(driver.execute_script("return location.protocol;"), "file:")
                self.assertEqual(driver.execute_script("return window.bcRegistrations;"), 0)
                self.assertEqual(driver.execute_script("return document.querySelectorAll('link[rel=manifest]').length;"), 0)
                self.assertEqual([e for e in driver.get_log("browser") if e["level"] == "SEVERE"], [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv, verbosity=2)
