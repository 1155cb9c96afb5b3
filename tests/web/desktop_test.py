#!/usr/bin/python3
"""The page in a desktop browser and in either colour scheme, in headless Chromium: the window maximised
to the viewport (the panel at its designed width, the report taking the rest), laid out again when the
browser is resized; in a dark scheme every part dark, axe-core finding nothing in either scheme, and the
printout black on white.

Environment as page_test.py's (PAGE, REPORT_TOOL, WORKED, LAYOUT, INPUTS, OUTDIR).
"""
import base64
import re
import subprocess
import sys
import unittest
from pathlib import Path

from selenium.common.exceptions import TimeoutException
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.common.print_page_options import PrintOptions
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, str(Path(__file__).resolve().parent))
from page_test import (ADDRESS, OUTDIR, PAGE, WORKED, Page, axe_violations, make_driver, read_case,  # noqa: E402
                       tool)

# The window as designed: its client area, the input panel's width, the report area's inner margins
# (left, top, right, bottom).
DESIGNED = (828, 567)
PANEL = 389
REPORT_MARGINS = (0, 5, 5, 5)
COUNTS = ("CSpinEdit_FrontCount", "CSpinEdit_WindowCount", "CSpinEdit_DoorCount")

# Places in the document (left, top, width, height), rounded to whole pixels.
PLACES = """const out = {};
    for (const [name, e] of [['form', document.getElementById('form')],
                             ...['ScrollBox1', 'ScrollBox2', 'RichEdit'].map(n => [n, document.querySelector(`[data-name="${n}"]`)])]) {
      const r = e.getBoundingClientRect();
      out[name] = [r.left + scrollX, r.top + scrollY, r.width, r.height].map(Math.round);
    }
    return out;"""
# What the browser says of the viewport and what scrolls: the viewport, its width less the page's
# scroll bar, the page's scroll size, the bottom of the caption above the window, and the input
# panel's scroll and client sizes.
VIEWPORT = """const d = document.documentElement, c = document.getElementById('caption').getBoundingClientRect();
    const panel = document.querySelector('[data-name="ScrollBox1"]');
    return {inner: [innerWidth, innerHeight], client: d.clientWidth, scroll: [d.scrollWidth, d.scrollHeight],
            caption: Math.round(c.bottom + scrollY), captionShown: c.height > 1,
            panel: [panel.scrollWidth, panel.clientWidth, panel.scrollHeight, panel.clientHeight]};"""


def set_viewport(driver, width, height):
    """Resizes the browser's window, as a user drags it, until its viewport is width x height CSS px."""
    frame = driver.execute_script("return [outerWidth - innerWidth, outerHeight - innerHeight];")
    driver.set_window_size(width + frame[0], height + frame[1])
    WebDriverWait(driver, 10).until(
        lambda d: d.execute_script("return [innerWidth, innerHeight];") == [width, height],
        f"the viewport never became {width} x {height}")


def expected_places(viewport, caption, scrollbar):
    """The window maximised to a viewport of `viewport` CSS px below a caption ending at `caption`:
    the viewport's width (less the page's vertical scroll bar, `scrollbar` px, when the window does
    not fit in height) and the height below the caption, neither below the designed size; the panel at
    the left at its width and the whole height, the report area the rest, the report inside its margins."""
    width, height = viewport
    h = max(DESIGNED[1], height - caption)
    w = max(DESIGNED[0], width - (scrollbar if caption + h > height else 0))
    left, top, right, bottom = REPORT_MARGINS
    return {"form": [0, caption, w, h], "ScrollBox1": [0, caption, PANEL, h],
            "ScrollBox2": [PANEL, caption, w - PANEL, h],
            "RichEdit": [PANEL + left, caption + top, w - PANEL - left - right, h - top - bottom]}


def scrollbar_width(driver):
    """A classic scroll bar's width in this browser, from a box of the test's own."""
    return driver.execute_script("""const b = document.createElement('div');
        b.style.cssText = 'position:absolute;top:0;width:100px;height:50px;overflow-y:scroll';
        document.body.appendChild(b); const w = b.offsetWidth - b.clientWidth; b.remove(); return w;""")


class DesktopLayoutTest(unittest.TestCase):
    """The window maximised to the browser's viewport, in one browser resized between the sizes."""

    @classmethod
    def setUpClass(cls):
        cls.driver = make_driver()
        cls.page = Page(cls.driver)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()

    def wait_for_places(self, want):
        """Waits until the window is laid out for the viewport (a resize is handled at the next frame),
        then compares every place."""
        try:
            WebDriverWait(self.driver, 5, poll_frequency=0.05).until(
                lambda d: d.execute_script(PLACES)["form"] == want["form"])
        except TimeoutException:
            pass  # the comparison below says what differs
        self.assertEqual(self.page.js(PLACES), want)

    def check_viewport(self, size):
        p, d = self.page, self.driver
        bar = scrollbar_width(d)
        self.assertGreater(bar, 0, "overlay scroll bars: the width they leave is not tested")
        got = p.js(VIEWPORT)
        self.assertEqual(got["inner"], list(size))
        self.assertTrue(got["captionShown"], "the caption is not drawn above the window")
        want = expected_places(size, got["caption"], bar)
        self.wait_for_places(want)
        got = p.js(VIEWPORT)
        # Nothing scrolls sideways; the page scrolls down only as far as the window reaches.
        self.assertLessEqual(got["scroll"][0], got["client"], "the page scrolls sideways")
        self.assertEqual(got["scroll"][1], max(size[1], want["form"][1] + want["form"][3]))
        self.assertLessEqual(got["panel"][0], got["panel"][1], "the input panel scrolls sideways")
        # The panel scrolls inside, by itself, when its groups are taller than the window.
        self.assertEqual(got["panel"][2] > got["panel"][3], got["panel"][2] > want["ScrollBox1"][3])
        return want

    def test_maximised_to_each_viewport_and_again_on_resize(self):
        p, d = self.page, self.driver
        set_viewport(d, 1280, 900)
        p.open()
        p.js("window.bcNotReloaded = true;")
        pairs = read_case(WORKED)
        lines = tool("".join(f"{k}={v}\n" for k, v in pairs))[0]
        self.assertEqual(len(lines), 39)
        p.fill(pairs)
        p.enter()
        self.assertEqual(p.report(), lines)
        # Each size from a larger and from a smaller one: a window left taller than the viewport by the
        # last layout makes the page scroll until it is laid out again.
        for size in ((1280, 900), (1920, 1080), (1280, 900), (1024, 600), (1280, 900)):
            with self.subTest(viewport=size):
                set_viewport(d, *size)
                want = self.check_viewport(size)
                self.assertEqual(p.report(), lines)
                if size == (1024, 600):
                    # Shorter than the window: it keeps its designed height and the page scrolls.
                    self.assertEqual(want["form"][3], DESIGNED[1])
                    self.assertGreater(p.js("return document.documentElement.scrollHeight;"), 600)
                if size == (1280, 900):
                    # Every line of the report in sight, with neither the report nor the page scrolled.
                    self.assertEqual(p.js("return [scrollY, arguments[0].scrollTop];", p.el("RichEdit")), [0, 0])
                    hidden = p.js("""const r = arguments[0], box = r.getBoundingClientRect();
                        const bottom = Math.min(box.top + r.clientTop + r.clientHeight, innerHeight);
                        return Array.from(r.children).filter(l => { const b = l.getBoundingClientRect();
                            return b.top < box.top || b.bottom > bottom + 0.5 || b.height === 0; }).map(l => l.textContent);""",
                                  p.el("RichEdit"))
                    self.assertEqual(hidden, [])
        # Narrower than the window: the phone's one column, nothing sideways; wider again, the window.
        set_viewport(d, 800, 900)
        lefts = {round(p.rect(g)[0]) for g in ("GroupBox1", "GroupBox6", "GroupBox_Front", "GroupBox_Door")}
        self.assertEqual(len(lefts), 1)
        self.assertGreater(p.rect("RichEdit")[1], p.rect("ButtonCalc")[1])
        self.assertLessEqual(p.js("return document.documentElement.scrollWidth;"), 800)
        set_viewport(d, 1920, 1080)
        self.check_viewport((1920, 1080))
        self.assertTrue(p.js("return window.bcNotReloaded === true;"), "the page was loaded again")

    def test_every_group_open_scrolls_the_panel_not_the_page(self):
        p, d = self.page, self.driver
        for size in ((1024, 600), (1920, 1080)):
            with self.subTest(viewport=size):
                set_viewport(d, *size)
                p.open()
                for count in COUNTS:
                    p.type(count, "1")
                want = self.check_viewport(size)
                content = 5 + 125 + 265 + 125 + 152 + 152 + 37 + 5  # the bands and the panel's margins
                panel = p.js(VIEWPORT)["panel"]
                self.assertEqual(panel[2], max(content, want["ScrollBox1"][3]))
                self.assertEqual(panel[2] > panel[3], size == (1024, 600))


def luminance(css):
    """The relative luminance (WCAG) of a computed colour `rgb(r, g, b)` or `rgba(...)`."""
    r, g, b = (int(v) / 255 for v in re.findall(r"[\d.]+", css)[:3])
    lin = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in (r, g, b)]
    return 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]


def set_scheme(driver, scheme):
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                           {"features": [{"name": "prefers-color-scheme", "value": scheme}]})


# Each part of the page by a selector: its ground and its text as the browser computes them.
PARTS = {"page": "body", "window": "#form", "group caption": ".bc-group .bc-caption", "field": ".bc-edit",
         "count field": ".bc-spin input", "list": ".bc-combo", "button": ".bc-button", "report": ".bc-report",
         "hint": "#hint", "error box": ".bc-error-body", "error button": "#error button", "share": "#share",
         "link": "a.bc-label"}
COLOURS = """const out = {};
    for (const [part, selector] of Object.entries(arguments[0])) {
      const e = document.querySelector(selector);
      if (!e) continue;
      const s = getComputedStyle(e);
      out[part] = [s.backgroundColor, s.color];
    }
    return out;"""
# The ground a part's text stands on, where the part itself is transparent: its nearest painted box.
GROUND = """let e = document.querySelector(arguments[0]);
    for (; e; e = e.parentElement) { const c = getComputedStyle(e).backgroundColor;
      if (c !== 'rgba(0, 0, 0, 0)' && c !== 'transparent') return c; }
    return getComputedStyle(document.documentElement).backgroundColor;"""


class ColourSchemeTest(unittest.TestCase):
    """The page in the system's colour scheme, as Chromium's emulation of the media feature gives it."""

    def colours(self, driver):
        """Each part's ground and text luminance, with the hint shown by the keyboard and the error box
        open over a failed calculation (the share control only in an app window)."""
        got = driver.execute_script(COLOURS, PARTS)
        return {part: (luminance(driver.execute_script(GROUND, PARTS[part])), luminance(text))
                for part, (_, text) in got.items()}

    def audit_states(self, driver, p, scheme, app=False):
        """axe-core in the states the page tests audit, and each part's colours in them: at start with a
        hint shown, after the worked example, with the error box open."""
        if app:
            driver.execute_script("localStorage.clear();")  # the app opens the last inputs: none
        p.open(PAGE.as_uri() + ("?launch" if app else ""))
        self.assertEqual(driver.execute_script("return matchMedia('(prefers-color-scheme: dark)').matches;"),
                         scheme == "dark")
        # Maximised under whatever stands above the window: the caption, and in an app the share control.
        top, height, inner = driver.execute_script("""const f = document.getElementById('form').getBoundingClientRect();
            return [f.top + scrollY, f.height, innerHeight];""")
        above = driver.execute_script("return Array.from(document.querySelectorAll('#page > :not(#form)'))"
                                      ".reduce((b, e) => Math.max(b, e.getBoundingClientRect().bottom + scrollY), 0);")
        self.assertEqual((round(top), round(height)), (round(above), max(DESIGNED[1], inner - round(above))))
        seen = {}
        p.field("Edit_b").click()
        driver.switch_to.active_element.send_keys(Keys.TAB)  # to Edit_a by the keyboard: its hint shows
        WebDriverWait(driver, 5).until(
            lambda d: d.execute_script("return document.getElementById('hint').style.display === 'block'"))
        self.assertEqual(axe_violations(driver), [], f"{scheme}: at start, the hint shown")
        seen.update(self.colours(driver))
        p.fill(read_case(WORKED))
        p.enter()
        self.assertEqual(len(p.report()), 39)
        self.assertEqual(axe_violations(driver), [], f"{scheme}: after a calculation")
        p.type("Edit_BrickWidth", "0")
        p.type("CSpinEdit_WindowCount", "1")
        p.enter()
        self.assertIsNotNone(p.error())
        self.assertEqual(axe_violations(driver), [], f"{scheme}: the error box")
        for part, value in self.colours(driver).items():
            seen.setdefault(part, value)
        return seen

    def test_each_scheme_on_a_desktop_and_in_an_app_window(self):
        for scheme in ("light", "dark"):
            driver = make_driver()
            try:
                set_scheme(driver, scheme)
                for app in (False, True):
                    with self.subTest(scheme=scheme, app=app):
                        seen = self.audit_states(driver, Page(driver), scheme, app)
                        want = set(PARTS) - ({"share"} if not app else set())
                        self.assertEqual(set(seen), want)
                        # Light: dark text on a light ground; dark: light text on a dark ground (a
                        # button's the browser's own dark grey).
                        if scheme == "light":
                            wrong = {k: v for k, v in seen.items() if v[0] < 0.4 or v[1] > 0.2}
                        else:
                            wrong = {k: v for k, v in seen.items() if v[0] > 0.2 or v[1] < 0.4}
                        self.assertEqual(wrong, {}, "(ground, text) luminance")
                        # The browser's bar takes the page's own ground: one theme colour per scheme.
                        theme = driver.execute_script("""return Array.from(document.querySelectorAll('meta[name=theme-color]'))
                            .filter(m => !m.media || matchMedia(m.media).matches).map(m => m.content);""")
                        body = driver.execute_script("return getComputedStyle(document.body).backgroundColor;")
                        self.assertEqual(len(theme), 1, theme)
                        self.assertEqual("rgb({}, {}, {})".format(*(int(theme[0][i:i + 2], 16) for i in (1, 3, 5))), body)
            finally:
                driver.quit()

    def test_dark_phone_axe_and_no_sideways_scroll(self):
        for size in ((320, 640), (390, 844)):
            with self.subTest(width=size[0]):
                driver = make_driver(size)
                try:
                    set_scheme(driver, "dark")
                    p = Page(driver)
                    p.open(ADDRESS)
                    for count in COUNTS:
                        p.type(count, "1")
                    self.assertEqual(driver.execute_script("return innerWidth;"), size[0])
                    self.assertLessEqual(driver.execute_script("return document.documentElement.scrollWidth;"), size[0])
                    ground, text = (luminance(c) for c in driver.execute_script(
                        "const s = getComputedStyle(arguments[0]); return [s.backgroundColor, s.color];", p.field("Edit_b")))
                    self.assertLess(ground, 0.05)
                    self.assertGreater(text, 0.3)
                    self.assertEqual(axe_violations(driver), [])
                    p.enter()
                    self.assertEqual(axe_violations(driver), [])
                finally:
                    driver.quit()

    def test_dark_scheme_prints_black_on_white(self):
        driver = make_driver()
        try:
            set_scheme(driver, "dark")
            p = Page(driver)
            p.open()
            p.enter()
            self.assertGreater(luminance(driver.execute_script(
                "return getComputedStyle(arguments[0]).color;", p.el("RichEdit"))), 0.3, "the screen is not dark")
            pdf = OUTDIR / "web-print-dark.pdf"
            options = PrintOptions()
            options.background = True  # as with "Background graphics" ticked: no dark ground either
            pdf.write_bytes(base64.b64decode(driver.print_page(options)))
        finally:
            driver.quit()
        # The page's first sheet in grey at 30 dpi: a white sheet with black letters on it.
        pgm = subprocess.run(["pdftoppm", "-gray", "-r", "30", "-f", "1", "-l", "1", str(pdf)],
                             capture_output=True, check=True).stdout
        header = re.match(rb"P5\s+(\d+)\s+(\d+)\s+255\s", pgm)
        pixels = pgm[header.end():]
        self.assertEqual(len(pixels), int(header.group(1)) * int(header.group(2)))
        light = sum(1 for v in pixels if v > 230)
        self.assertGreater(light / len(pixels), 0.9, "not a white sheet")
        self.assertLess(min(pixels), 80, "no black letters")


if __name__ == "__main__":
    unittest.main(argv=sys.argv, verbosity=2)
