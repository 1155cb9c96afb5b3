#!/usr/bin/python3
"""What the page lets in from outside, in headless Chromium: everything it does runs under its own
content security policy with nothing refused (a violation event or a console message would tell), the
site it opens cannot reach back to it, and its own name in the address cannot stop it.

Environment as page_test.py's (PAGE, REPORT_TOOL, WORKED, ...).
"""
import os
import shutil
import sys
import tempfile
import unittest
from pathlib import Path
from urllib.parse import quote_from_bytes

from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, str(Path(__file__).resolve().parent))
from page_test import ADDRESS, BASE, PAGE, WORKED, Page, fragment_of, make_driver, read_case, tool  # noqa: E402
from site_test import CONTROLLED  # noqa: E402

# Every refusal the policy reports, kept from before the page's first script runs.
WATCH = """window.bcRefused = [];
    document.addEventListener('securitypolicyviolation', e => window.bcRefused.push(
        [e.effectiveDirective, e.blockedURI, e.sourceFile, e.lineNumber].join(' ')));"""
REFUSED = "return window.bcRefused;"
# The policy as the page declares it: directive -> its sources.
POLICY = """const m = document.querySelector('meta[http-equiv="Content-Security-Policy"]');
    if (!m) return null;
    const policy = {};
    for (const part of m.content.split(';')) { const [name, ...sources] = part.trim().split(/\\s+/); if (name) policy[name] = sources; }
    return policy;"""


def policy_messages(driver):
    """The console's messages since the last call that tell of the policy."""
    return [e["message"] for e in driver.get_log("browser")
            if "Content Security Policy" in e["message"] or "Refused to" in e["message"]]


class PolicyTest(unittest.TestCase):
    def setUp(self):
        self.driver = make_driver()
        self.addCleanup(self.driver.quit)
        self.driver.set_script_timeout(60)
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH})
        self.page = Page(self.driver)

    def nothing_refused(self, what):
        self.assertEqual(self.page.js(REFUSED), [], what)
        self.assertEqual(policy_messages(self.driver), [], what)

    def test_the_page_runs_under_its_policy_with_nothing_refused(self):
        p, d = self.page, self.driver
        pairs = read_case(WORKED)
        want = tool("".join(f"{k}={v}\n" for k, v in pairs))[0]
        self.assertEqual(len(want), 39)

        # The worked example from the address, over http: the manifest linked and the worker at work.
        p.open(f"{ADDRESS}#{fragment_of(pairs)}")
        self.assertEqual(p.report(), want)
        self.assertEqual(d.execute_async_script(CONTROLLED), BASE + "worker.js")
        manifest = d.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual((manifest["url"], manifest["errors"]), (BASE + "manifest.webmanifest", []))
        self.assertEqual(d.execute_cdp_cmd("Page.getInstallabilityErrors", {})["installabilityErrors"], [])
        policy = p.js(POLICY)
        self.assertIsNotNone(policy, "no policy declared")
        for directive, sources in (("base-uri", ["'none'"]), ("object-src", ["'none'"]),
                                   ("manifest-src", ["'self'"]), ("worker-src", ["'self'"])):
            self.assertEqual(policy.get(directive), sources, directive)
        scripts = policy.get("script-src", [])
        self.assertIn("'wasm-unsafe-eval'", scripts)
        # One hash for each of the page's scripts and for its style, and nothing that lets others in.
        self.assertEqual(len([s for s in scripts if s.startswith("'sha256-")]), p.js("return document.scripts.length;"))
        self.assertEqual(len([s for s in policy.get("style-src", []) if s.startswith("'sha256-")]),
                         p.js("return document.querySelectorAll('style').length;"))
        for sources in policy.values():
            self.assertFalse({"'unsafe-inline'", "'unsafe-eval'", "*"} & set(sources), policy)
        self.nothing_refused("the worked example from the address")

        # Typing: the address follows; a changed address fills the form in again.
        p.type("Edit_b", "10")
        WebDriverWait(d, 5).until(lambda d: "BuildingLength=10" in d.execute_script("return location.hash;"))
        p.js("location.hash = 'CornerHeight=2,5';")
        WebDriverWait(d, 5).until(lambda d: p.text("Edit_h") == "2,5")
        self.assertEqual(p.report(), tool("CornerHeight=2,5\n")[0])
        # The error box.
        p.type("Edit_BrickWidth", "0")
        p.type("CSpinEdit_WindowCount", "1")
        p.enter()
        self.assertEqual(p.error(), ["blockcalc", "Floating point division by zero.", True])
        d.switch_to.active_element.send_keys(Keys.ENTER)
        self.assertIsNone(p.error())
        p.type("Edit_BrickWidth", "200")
        p.enter()
        calculated = p.report()
        self.assertEqual(calculated, tool("CornerHeight=2,5\nWindowCount=1\n")[0])
        self.nothing_refused("typing, a changed address and the error box")

        # The site link, opened in a new window.
        handles = set(d.window_handles)
        p.el("LabelSite").click()
        WebDriverWait(d, 10).until(lambda d: len(d.window_handles) == len(handles) + 1)
        self.nothing_refused("the site link")
        main = d.current_window_handle
        for handle in set(d.window_handles) - handles:
            d.switch_to.window(handle)
            d.close()
        d.switch_to.window(main)

        # The installed app's start and its share control.
        start = BASE + PAGE.name + "?launch"
        p.open(start)
        self.assertEqual(p.report(), calculated)
        d.execute_script("Object.defineProperty(navigator, 'share', {configurable: true, value: data => "
                         "{ window.bcShared = data; return Promise.resolve(); }});")
        d.find_element("id", "share").click()
        self.assertEqual(d.execute_script("return window.bcShared.url;"), d.execute_script("return location.href;"))
        self.nothing_refused("the installed app's start and share")

        # The watch sees what the policy refuses: a script and a style attribute put in by hand.
        p.js("const s = document.createElement('script'); s.textContent = 'window.bcRan = 1;'; document.body.appendChild(s);")
        self.assertIsNone(p.js("return window.bcRan;"))
        self.assertEqual(p.js("""const e = document.createElement('p'); e.setAttribute('style', 'color: rgb(1, 2, 3)');
            document.body.appendChild(e); return getComputedStyle(e).color;"""), "rgb(0, 0, 0)")
        refused = p.js(REFUSED)
        self.assertEqual([r.split(" ")[0] for r in refused], ["script-src-elem", "style-src-attr"], refused)
        self.assertEqual(len(policy_messages(d)), 2)


# A page named in its address with escapes: (file name's bytes, the error box's title). The title is the
# name up to its first ".", every character after the first in lower case; an escape that does not
# decode to UTF-8 stays as it was written.
NAMES = [
    (b"\xd0\x9a\xd0\x90\xd0\x9b\xd0\xac\xd0\x9a.html", "Кальк"),
    (b"\xff.html", "%ff"),
    (b"a b\xff.html", "a b%ff"),
    (b"100%.html", "100%"),
]


class PageNameTest(unittest.TestCase):
    def test_a_name_that_does_not_decode_still_names_the_error_box(self):
        folder = Path(tempfile.mkdtemp(prefix="blockcalc-name-"))
        self.addCleanup(shutil.rmtree, folder)
        driver = make_driver()
        self.addCleanup(driver.quit)
        p = Page(driver)
        for name, title in NAMES:
            with self.subTest(name=name):
                path = os.fsencode(folder) + b"/" + name
                shutil.copy(PAGE, os.fsdecode(path))
                p.open("file://" + quote_from_bytes(path))
                p.type("Edit_BrickWidth", "0")
                p.type("CSpinEdit_WindowCount", "1")
                p.enter()
                self.assertEqual(p.error(), [title, "Floating point division by zero.", True])


if __name__ == "__main__":
    unittest.main(argv=sys.argv, verbosity=2)
