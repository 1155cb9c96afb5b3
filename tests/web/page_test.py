#!/usr/bin/python3
"""The calculator's web page in headless Chromium: the window as designed, its behaviour, and reports
byte for byte as the desktop's report tool gives them.

Also the page for everyone: names, roles and order for a screen reader (axe-core finds nothing), a
phone's one-column layout, the estimate in the address fragment, and Lighthouse's accessibility, best
practices and SEO at 100.

Environment: PAGE (the page's file), REPORT_TOOL (the Linux report tool), GOLDEN (the tool's golden
cases folder), WORKED (the worked example), LAYOUT (the designed layout table), INPUTS (the inputs'
table the build exports), OUTDIR (for the PDF and
the phone screenshots); NODE (the node that runs Lighthouse, /usr/bin/node unless set).
"""
import atexit
import base64
import os
import re
import subprocess
import sys
import unittest
from pathlib import Path

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.common.print_page_options import PrintOptions
from selenium.webdriver.support.ui import Select, WebDriverWait
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput

sys.path.insert(0, str(Path(__file__).resolve().parent))
import gzip_server  # noqa: E402
import lighthouse  # noqa: E402

PAGE = Path(os.environ["PAGE"]).resolve()
TOOL = os.environ["REPORT_TOOL"]
GOLDEN = Path(os.environ["GOLDEN"])
WORKED = Path(os.environ["WORKED"])
LAYOUT = Path(os.environ["LAYOUT"])
OUTDIR = Path(os.environ.get("OUTDIR", "."))

CAPTION = "Калькулятор пенобетонных блоков"
HERE = Path(__file__).resolve().parent
AXE = HERE / "node_modules" / "axe-core" / "axe.min.js"
ICON = HERE.parent.parent / "packaging" / "icons" / "blockcalc-32.png"
SERVER, BASE = gzip_server.serve(PAGE.parent)
ADDRESS = BASE + PAGE.name  # over http, where the address may be rewritten

def read_inputs(path):
    """The estimate's inputs' table as the build exports it: [(name, kind, start-up, tick's count, items)]."""
    rows = []
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        name, kind, start_up, count, *items = line.split("\t")
        rows.append((name, kind, start_up, count, items))
    return rows


INPUTS = read_inputs(os.environ["INPUTS"])
# The control that holds each input, as the window binds them.
CONTROLS = {
    "BuildingLength": "Edit_b", "BuildingWidth": "Edit_a", "CornerHeight": "Edit_h", "SChecked": "CheckBox_S",
    "TotalWallArea": "Edit_S", "Brick": "ComboBox_Brick", "BrickLong": "Edit_BrickLong",
    "BrickWidth": "Edit_BrickWidth", "BrickHeight": "Edit_BrickHeight", "BrickWeight": "Edit_BrickWeight",
    "BrickPrice": "Edit_BrickPrice", "WallThickness": "ComboBox_WallThickness",
    "SolutionThickness": "ComboBox_SolutionThickness", "MasonrymeshIndex": "ComboBox_Masonrymesh",
    "FrontCount": "CSpinEdit_FrontCount", "FrontWidth": "Edit_FrontWidth", "FrontLong": "Edit_FrontLong",
    "FrontSChecked": "CheckBox_FrontS", "FrontS": "Edit_FrontS", "WindowCount": "CSpinEdit_WindowCount",
    "Window": "ComboBox_Window", "WindowWidth": "Edit_WindowWidth", "WindowHeight": "Edit_WindowHeight",
    "WindowSChecked": "CheckBox_WindowS", "WindowS": "Edit_WindowS", "DoorCount": "CSpinEdit_DoorCount",
    "Door": "ComboBox_Door", "DoorWidth": "Edit_DoorWidth", "DoorHeight": "Edit_DoorHeight",
    "DoorSChecked": "CheckBox_DoorS", "DoorS": "Edit_DoorS",
}
assert [r[0] for r in INPUTS] == list(CONTROLS), "every input of the table is bound, in its order"


def of_kind(kind):
    return {name: CONTROLS[name] for name, k, *_ in INPUTS if k == kind}


# A total area's field follows its tick in the table; it is typed after the tick enables it.
AREAS = {INPUTS[i + 1][0]: CONTROLS[INPUTS[i + 1][0]] for i, row in enumerate(INPUTS) if row[1] == "tick"}
TEXTS = {name: control for name, control in of_kind("text").items() if name not in AREAS}
FLAGS = of_kind("tick")
COUNTS = of_kind("count")
CHOICES = of_kind("item-index")
LISTED = of_kind("item-text")


def read_case(path):
    """The tool's Name=Value lines, in file order."""
    pairs = []
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.startswith("#") or not line.strip(" \t\r\x1a"):
            continue
        name, _, value = line.partition("=")
        pairs.append((name, value))
    return pairs


def tool(text):
    """The report tool's output lines, error text and exit code for an input file's text."""
    run = subprocess.run([TOOL, "-"], input=text.encode("utf-8"), capture_output=True)
    out = run.stdout.decode("utf-8")
    lines = out.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return lines, run.stderr.decode("utf-8"), run.returncode


def tool_version():
    out = subprocess.run([TOOL, "--version"], capture_output=True, check=True).stdout.decode("utf-8")
    return out.strip().split(" ", 1)[1]


TAHOMA = Path("/usr/share/wine/fonts")


def browser_env():
    """The desktop's face for the browser too: Wine's metric-compatible Tahoma (package fonts-wine),
    which fontconfig does not list by itself, as a Windows machine has it."""
    env = dict(os.environ)
    if (TAHOMA / "tahoma.ttf").exists():
        import tempfile
        folder = Path(tempfile.mkdtemp(prefix="blockcalc-fonts-"))
        (folder / "fonts.conf").write_text(
            '<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig>'
            '<include ignore_missing="yes">/etc/fonts/fonts.conf</include>'
            f'<dir>{TAHOMA}</dir><cachedir>{folder}/cache</cachedir></fontconfig>')
        env["FONTCONFIG_FILE"] = str(folder / "fonts.conf")
    return env


def make_driver(phone=None):
    """Chromium at 1000 x 800, or a phone of `phone` = (width, height) CSS px at DPR 3 with touch and
    without Tahoma, which no phone has: the machine's own faces."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for arg in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1000,800",
                "--allow-file-access-from-files", "--disable-dev-shm-usage", "--lang=ru"):
        options.add_argument(arg)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    if phone:
        options.add_experimental_option("mobileEmulation", {
            "deviceMetrics": {"width": phone[0], "height": phone[1], "pixelRatio": 3.0, "touch": True},
            "userAgent": "Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) "
                         "Chrome/120.0 Mobile Safari/537.36"})
    env = dict(os.environ) if phone else browser_env()
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver", env=env), options=options)


_shared = []


def shared_driver():
    """The desktop browser every class of this process shares (each start of Chromium costs seconds), as
    a fresh class should find it: one window, a blank page, nothing left in its log."""
    if not _shared:
        _shared.append(make_driver())
        atexit.register(_shared[0].quit)
    driver = _shared[0]
    first = driver.window_handles[0]
    for handle in driver.window_handles[1:]:
        driver.switch_to.window(handle)
        driver.close()
    driver.switch_to.window(first)
    driver.get("about:blank")
    driver.get_log("browser")
    return driver


def axe_violations(driver):
    """axe-core's violations on the page as it is now: [(rule, impact, [element starts])]."""
    driver.execute_script(AXE.read_text(encoding="utf-8"))
    return driver.execute_async_script("""const done = arguments[0];
        axe.run(document).then(r => done(r.violations.map(v => [v.id, v.impact, v.nodes.map(n => n.html.slice(0, 80))])),
                               e => done([['axe failed', String(e), []]]));""")


def fragment_of(pairs):
    """The tool's Name=Value pairs as an address fragment, every value percent-encoded."""
    from urllib.parse import quote
    return "&".join(f"{k}={quote(v, safe='')}" for k, v in pairs)


class Page:
    def __init__(self, driver):
        self.d = driver

    def open(self, address=None):
        if address:
            self.d.get("about:blank")  # a new fragment on the same page would only be a hashchange
        self.d.get(address or PAGE.as_uri())
        WebDriverWait(self.d, 30).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready === '1'"))

    def el(self, name):
        return self.d.find_element(By.CSS_SELECTOR, f'[data-name="{name}"]')

    def field(self, name):
        """The element that takes the text, the tick or the focus."""
        el = self.el(name)
        inner = el.find_elements(By.CSS_SELECTOR, "input")
        return inner[0] if inner else el

    def js(self, script, *args):
        return self.d.execute_script(script, *args)

    def text(self, name):
        return self.js("""const e = arguments[0];
            if (e.tagName === 'SELECT') return e.selectedIndex < 0 ? '' : e.options[e.selectedIndex].text;
            if (e.tagName === 'INPUT') return e.value;
            const c = e.querySelector('.bc-caption') || e.querySelector('span');
            if (c) return c.textContent;
            const i = e.querySelector('input');
            return i ? i.value : e.textContent;""", self.el(name))

    def enabled(self, name):
        return self.js("""const e = arguments[0]; const i = e.matches('input,select,button') ? e : e.querySelector('input');
            return i ? !i.disabled : !e.classList.contains('bc-disabled');""", self.el(name))

    def rect(self, name):
        return self.js("const r = arguments[0].getBoundingClientRect(); return [r.left, r.top, r.width, r.height];",
                       self.el(name))

    def type(self, name, value):
        field = self.field(name)
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(value if value else Keys.DELETE)

    def paste(self, name, value):
        """The whole text in one change, as pasting over a selection gives it."""
        field = self.field(name)
        field.click()
        self.js("arguments[0].select(); arguments[0].value = arguments[1];"
                "arguments[0].dispatchEvent(new InputEvent('input', {bubbles: true}));", field, value)

    def choose(self, name, index):
        Select(self.el(name)).select_by_index(index)

    def report(self):
        return self.js("return Array.from(arguments[0].children, d => d.textContent);", self.el("RichEdit"))

    def error(self):
        """The error dialog's caption and text while it is open, else None."""
        return self.js("""const b = document.getElementById('error');
            if (!b || !b.open) return null;
            return [b.querySelector('.bc-error-caption').textContent, b.querySelector('.bc-error-text').textContent,
                    b.matches(':modal')];""")

    def enter(self):
        """Enter in a plain field, which does not keep it: the default button is pressed. The block's
        fields are never disabled."""
        self.field("Edit_BrickPrice").send_keys(Keys.ENTER)

    def fill(self, pairs):
        """Puts a tool input into the window as a user would: counts open their groups, choices fill
        their fields, typed fields win over choices, ticks come after the fields they disable."""
        values = dict(pairs)
        for key, name in COUNTS.items():
            if key in values:
                self.type(name, values[key])
        for key, name in CHOICES.items():
            if key in values:
                self.choose(name, int(values[key]))
        for key, name in LISTED.items():
            if key in values:
                Select(self.el(name)).select_by_visible_text(values[key])
        for key, name in TEXTS.items():
            if key in values:
                self.type(name, values[key])
        for key, name in FLAGS.items():
            if values.get(key) == "1" and not self.field(name).is_selected():
                self.field(name).click()
        for key, name in AREAS.items():
            if key in values:
                self.type(name, values[key])


class OnePageTest(unittest.TestCase):
    """The shared browser, the page opened afresh for each test."""

    @classmethod
    def setUpClass(cls):
        cls.driver = shared_driver()
        cls.page = Page(cls.driver)

    def setUp(self):
        self.page.open()


class WebPageTest(OnePageTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.version = tool_version()

    def calculate_like_tool(self, pairs, case=""):
        """Fills the window, presses Enter, and compares with the tool on the same input."""
        text = "".join(f"{k}={v}\n" for k, v in pairs)
        want, err, code = tool(text)
        p = self.page
        p.fill(pairs)
        p.enter()
        self.assertEqual(p.report(), want, f"{case}: report differs from the tool's")
        if code == 1:
            message = err.split(": ", 1)[1].rstrip("\n")
            self.assertEqual(p.error(), ["blockcalc", message, True], case)
            p.d.switch_to.active_element.send_keys(Keys.ENTER)  # OK
            self.assertIsNone(p.error(), case)
            self.assertEqual(p.report(), want, f"{case}: closing the box changed the report")
        else:
            self.assertEqual(code, 0, f"{case}: {err}")
            self.assertIsNone(p.error(), case)
        return want

    def test_worked_example(self):
        lines = self.calculate_like_tool(read_case(WORKED), "worked example")
        self.assertEqual(len(lines), 39)

    def test_golden_cases(self):
        # The text mode's cases with their expected reports, and the JSON mode's inputs (number forms
        # among them) against the tool's text report.
        cases = 0
        json = GOLDEN.parent / "json"
        for case in sorted(GOLDEN.glob("*.in")) + sorted(json.glob("*.in")):
            if case.with_suffix(".args").exists():
                continue
            if case.with_suffix(".code").exists() and case.with_suffix(".code").read_text().strip() == "2":
                continue  # the file itself is refused: nothing for a window to show
            with self.subTest(case=f"{case.parent.name}/{case.stem}"):
                self.page.open()
                lines = self.calculate_like_tool(read_case(case), case.stem)
                if case.parent != json:
                    self.assertEqual("\n".join(lines) + ("\n" if lines else ""),
                                     case.with_suffix(".out").read_text(encoding="utf-8"))
                cases += 1
        self.assertGreaterEqual(cases, 12)

    def test_failing_case_keeps_earlier_lines_under_a_modal_box(self):
        p = self.page
        p.type("Edit_BrickWidth", "0")
        p.type("CSpinEdit_WindowCount", "1")
        p.enter()
        box = p.error()
        self.assertEqual(box, ["blockcalc", "Floating point division by zero.", True])
        self.assertEqual(p.report()[:2], ["Периметр ограждающих конструкций: 30 м", "Площадь стен: 90 м2"])
        # The page behind takes no clicks while the box is open: a click that got through would run
        # the failing calculation again and bring a second box after this one.
        before = p.report()
        try:
            p.el("ButtonCalc").click()
        except WebDriverException:
            pass  # refused by the driver as covered: as good
        self.driver.find_element(By.CSS_SELECTOR, "#error button").click()
        WebDriverWait(self.driver, 10).until(lambda d: p.error() is None, "the box stayed open")
        self.assertEqual(p.report(), before)

    def test_layout_as_designed(self):
        p = self.page
        host = p.text("LabelSite")
        # The browser sized so that the window, maximised to it, has its designed size under its caption.
        form = "const r = document.getElementById('form').getBoundingClientRect(); return [r.width, r.height];"
        caption = p.js("return Math.round(document.getElementById('caption').getBoundingClientRect().bottom);")
        frame = p.js("return [outerWidth - innerWidth, outerHeight - innerHeight];")
        size = self.driver.get_window_size()
        self.addCleanup(self.driver.set_window_size, size["width"], size["height"])
        self.driver.set_window_size(828 + frame[0], 567 + caption + frame[1])
        WebDriverWait(self.driver, 5, poll_frequency=0.05).until(lambda d: d.execute_script(form) == [828, 567],
                                                                 "the window is not at its designed size")
        rows = [line.split("\t") for line in LAYOUT.read_text(encoding="utf-8").splitlines()
                if line and not line.startswith("#")]
        self.assertGreater(len(rows), 80)
        for name, cls, parent, left, top, width, height, state, shown in rows:
            with self.subTest(control=name):
                x, y, w, h = p.rect(name)
                px, py, _, _ = p.rect(parent) if parent != "FormCalc" else p.js(
                    "const r = document.getElementById('form').getBoundingClientRect(); return [r.left, r.top, 0, 0];")
                self.assertEqual((round(x - px), round(y - py)), (int(left), int(top)))
                if width != "-1":
                    self.assertEqual((round(w), round(h)), (int(width), int(height)))
                self.assertEqual(p.enabled(name), state == "enabled")
                if cls not in ("TRichEdit", "TScrollBox", "TPanel", "TBevel"):
                    self.assertEqual(p.text(name), shown.replace("SITE_HOST", host))
        self.assertEqual(self.driver.title, f"{CAPTION}. Версия {self.version}")
        families = p.js("return getComputedStyle(arguments[0]).fontFamily;", p.el("Label2"))
        self.assertTrue(families.startswith("Tahoma"), families)
        self.assertEqual(p.js("return getComputedStyle(arguments[0]).fontSize;", p.el("RichEdit")), "16px")

    def test_group_heights_follow_counts(self):
        p = self.page
        bands = [("CSpinEdit_FrontCount", "GroupBox_Front", 125, ["Edit_FrontWidth", "Edit_FrontLong", "CheckBox_FrontS"]),
                 ("CSpinEdit_WindowCount", "GroupBox_Window", 152,
                  ["ComboBox_Window", "Edit_WindowWidth", "Edit_WindowHeight", "CheckBox_WindowS"]),
                 ("CSpinEdit_DoorCount", "GroupBox_Door", 152,
                  ["ComboBox_Door", "Edit_DoorWidth", "Edit_DoorHeight", "CheckBox_DoorS"])]
        for count, group, expanded, sized in bands:
            with self.subTest(group=group):
                for text, height in (("2", expanded), ("0", 42), ("1", expanded)):
                    p.type(count, text)
                    self.assertEqual(round(p.rect(group)[3]), height, text)
                    for control in sized:
                        self.assertEqual(p.enabled(control), height != 42, f"{control} at {text}")
        # The bands below follow, and the panel scrolls: all three open.
        tops = [p.rect(n)[1] for n in ("GroupBox_Front", "GroupBox_Window", "GroupBox_Door", "Panel1")]
        self.assertEqual([round(b - a) for a, b in zip(tops, tops[1:])], [125, 152, 152])
        scroll = p.js("const s = arguments[0]; return [s.scrollHeight, s.clientHeight];", p.el("ScrollBox1"))
        self.assertEqual(scroll[0], 5 + 125 + 265 + 125 + 152 + 152 + 37 + 5)
        self.assertGreater(scroll[0], scroll[1])
        # A total-area box: ticked, the area opens and the count and sizes close.
        p.field("CheckBox_WindowS").click()
        self.assertTrue(p.enabled("Edit_WindowS"))
        for control in ("CSpinEdit_WindowCount", "ComboBox_Window", "Edit_WindowWidth", "Edit_WindowHeight"):
            self.assertFalse(p.enabled(control), control)
        p.field("CheckBox_S").click()
        self.assertTrue(p.enabled("Edit_S"))
        self.assertEqual([p.enabled(n) for n in ("Edit_b", "Edit_a", "Edit_h")], [False] * 3)

    def test_count_rules(self):
        p = self.page
        name, group = "CSpinEdit_FrontCount", "GroupBox_Front"
        # (how, text), then (text shown, group open) before and after leaving the field. Typed keys
        # change the text one at a time: a text that is no count becomes "0" at once, caret at its start.
        cases = [("paste", "3", ("3", True), ("3", True)),
                 ("paste", " 7", (" 7", True), (" 7", True)),
                 ("paste", "x", ("0", False), ("0", False)),
                 ("paste", "2147483648", ("0", False), ("0", False)),
                 ("paste", "-2147483648", ("-2147483648", True), ("0", False)),
                 ("paste", "-5", ("-5", True), ("0", False)),
                 ("paste", "12000", ("12000", True), ("9999", True)),
                 ("paste", "9999", ("9999", True), ("9999", True)),
                 ("type", "12", ("12", True), ("12", True)),
                 ("type", " 7", ("70", True), ("70", True)),
                 ("type", "-5", ("50", True), ("50", True)),
                 ("type", "0", ("0", False), ("0", False))]
        for how, typed, now, left in cases:
            with self.subTest(how=how, typed=typed):
                (p.paste if how == "paste" else p.type)(name, typed)
                self.assertEqual((p.text(name), round(p.rect(group)[3]) != 42), now)
                p.field(name).send_keys(Keys.TAB)
                self.assertEqual((p.text(name), round(p.rect(group)[3]) != 42), left)
        steps = [("0", Keys.ARROW_UP, "1"), ("0", Keys.ARROW_DOWN, "0"), ("9999", Keys.ARROW_UP, "9999"),
                 ("12000", Keys.ARROW_DOWN, "9999"), ("-3", Keys.ARROW_UP, "0"), ("x", Keys.ARROW_UP, "1")]
        for start, key, want in steps:
            with self.subTest(start=start, key=key):
                p.paste(name, start)
                p.field(name).send_keys(key)
                self.assertEqual(p.text(name), want)
        p.type(name, "4")
        arrows = p.el(name).find_elements(By.CSS_SELECTOR, ".bc-arrow")
        ActionChains(self.driver).click(arrows[0]).click(arrows[0]).click(arrows[1]).perform()
        self.assertEqual(p.text(name), "5")
        # Enter stays in the count field: no calculation.
        p.field(name).send_keys(Keys.ENTER)
        self.assertEqual(p.report(), [])

    def test_count_kept_while_the_page_is_away(self):
        """Another tab taking the focus is not leaving the count field: the half-typed count stays as
        typed, and only leaving the field within the page clamps it."""
        p, name = self.page, "CSpinEdit_FrontCount"
        p.type(name, "12345")
        p.js("window.blurs = 0; arguments[0].addEventListener('blur', () => window.blurs++);", p.field(name))
        here = self.driver.current_window_handle
        self.driver.switch_to.new_window("tab")
        self.driver.close()
        self.driver.switch_to.window(here)
        WebDriverWait(self.driver, 10).until(lambda d: p.js("return window.blurs;") > 0, "the field never lost the focus")
        self.assertEqual(p.text(name), "12345")
        p.field(name).send_keys(Keys.TAB)
        self.assertEqual(p.text(name), "9999")

    def test_every_list_item(self):
        p = self.page
        lists = [("Brick", "ComboBox_Brick", [], 1), ("Window", "ComboBox_Window", [("WindowCount", "1")], 0),
                 ("Door", "ComboBox_Door", [("DoorCount", "1")], 0),
                 ("MasonrymeshIndex", "ComboBox_Masonrymesh", [], 5)]
        for key, name, extra, _ in lists:
            items = len(Select(p.el(name)).options)
            self.assertGreater(items, 2, name)
            for index in range(items):
                with self.subTest(list=name, item=index):
                    p.open()
                    self.calculate_like_tool(extra + [(key, str(index))], f"{key}={index}")
        for key, name, values in ((key, CONTROLS[key], items) for key, kind, _, _, items in INPUTS
                                  if kind == "item-text"):
            self.assertEqual([o.text for o in Select(p.el(name)).options], values)
            for value in values:
                with self.subTest(list=name, item=value):
                    p.open()
                    self.calculate_like_tool([(key, value)], f"{key}={value}")

    def test_hints(self):
        p = self.page
        p.js("""window.hintShown = []; window.arrived = {};
            document.getElementById('form').addEventListener('mousemove', e => {
                const c = e.target.closest('[data-name]'); const n = c && c.dataset.name;
                if (n && !(n in window.arrived)) window.arrived[n] = e.timeStamp; });
            new MutationObserver(() => { const h = document.getElementById('hint');
                if (h.style.display === 'block') window.hintShown.push([performance.now(), h.textContent]); })
              .observe(document.getElementById('hint'), {attributes: true, childList: true});""")
        # A disabled field shows its hint too.
        for name, start in (("Edit_a", "Введите параметр ширина строения"),
                            ("ComboBox_Window", "Выберете размеры окон."),
                            ("CheckBox_FrontS", "Если у вас фронтоны в форме трапеции")):
            with self.subTest(control=name):
                p.js("window.hintShown = [];")
                ActionChains(self.driver).move_to_element(p.el("ScrollBox2")).perform()
                ActionChains(self.driver).move_to_element(p.el(name)).perform()
                WebDriverWait(self.driver, 5).until(lambda d: d.execute_script("return window.hintShown.length > 0"))
                at, text = p.js("return window.hintShown[0];")
                self.assertTrue(text.startswith(start), text)
                # From the mouse's arrival over the control to the hint: HintPause, 250 ms.
                self.assertGreaterEqual(at - p.js("return window.arrived[arguments[0]];", name), 245)
                self.assertIn("\n", text) if name != "CheckBox_FrontS" else None

    def test_tab_order(self):
        p = self.page
        p.field("Edit_b").click()
        seen = []
        for _ in range(14):
            seen.append(p.js("const e = document.activeElement; return (e.closest('[data-name]') || e).dataset.name;"))
            self.driver.switch_to.active_element.send_keys(Keys.TAB)
        # Disabled fields are passed over; the three count fields come straight after the block's lists.
        self.assertEqual(seen, ["Edit_b", "Edit_a", "Edit_h", "CheckBox_S", "ComboBox_Brick", "Edit_BrickLong",
                                "Edit_BrickWidth", "Edit_BrickHeight", "Edit_BrickWeight", "Edit_BrickPrice",
                                "ComboBox_WallThickness", "ComboBox_SolutionThickness", "ComboBox_Masonrymesh",
                                "CSpinEdit_FrontCount"])

    def test_print(self):
        p = self.page
        p.enter()
        lines = p.report()
        self.assertEqual(len(lines), tool("")[0].__len__())
        p.js("""window.printed = []; const real = window.print;
            window.print = function() { window.printed.push(document.title); };""")
        p.el("ButtonPrint").click()
        self.assertEqual(p.js("return window.printed;"), ["Расчет"])
        self.assertEqual(self.driver.title, f"{CAPTION}. Версия {self.version}")
        pdf = OUTDIR / "web-print.pdf"
        pdf.write_bytes(base64.b64decode(self.driver.print_page(PrintOptions())))
        html = subprocess.run(["pdftotext", "-bbox", str(pdf), "-"], capture_output=True, check=True).stdout.decode()
        words = re.findall(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>', html)
        self.assertTrue(words)
        for _, y0, _, y1, word in words:
            self.assertTrue(11 < float(y1) - float(y0) < 13, f"{word}: {float(y1) - float(y0)} pt")
        # Only the report is on paper, every word of it.
        unescape = lambda w: w.replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", '"')
        self.assertEqual([unescape(w[4]) for w in words], " ".join(lines).split())

    def test_site_link(self):
        p = self.page
        host = p.text("LabelSite")
        p.js("""window.opened = []; const real = window.open;
            window.open = function(url) { window.opened.push(url); return real.apply(window, arguments); };""")
        handles = len(self.driver.window_handles)
        p.el("LabelSite").click()
        self.assertEqual(p.js("return window.opened;"),
                         [f"http://{host}?utm_source=calc&utm_medium=win&utm_campaign=vormika&utm_term={self.version}"])
        WebDriverWait(self.driver, 5).until(lambda d: len(d.window_handles) == handles + 1)
        # The site cannot reach back: no opener to send this tab elsewhere.
        opened = [t for t in self.driver.execute_cdp_cmd("Target.getTargets", {})["targetInfos"]
                  if t["type"] == "page" and t.get("openerId") == self.driver.current_window_handle]
        self.assertEqual([t["canAccessOpener"] for t in opened], [False])
        main = self.driver.current_window_handle
        for handle in self.driver.window_handles:
            if handle != main:
                self.driver.switch_to.window(handle)
                self.driver.close()
        self.driver.switch_to.window(main)


FIELD_ROLES = {"TEdit": "textbox", "TComboBox": "combobox", "TCSpinEdit": "spinbutton", "TCheckBox": "checkbox",
               "TButton": "button", "TGroupBox": "group"}
# The designed tab order through every group opened (one of each count), from the form resource's tab orders.
FULL_CHAIN = ["Edit_b", "Edit_a", "Edit_h", "CheckBox_S", "ComboBox_Brick", "Edit_BrickLong", "Edit_BrickWidth",
              "Edit_BrickHeight", "Edit_BrickWeight", "Edit_BrickPrice", "ComboBox_WallThickness",
              "ComboBox_SolutionThickness", "ComboBox_Masonrymesh", "CSpinEdit_FrontCount", "Edit_FrontWidth",
              "Edit_FrontLong", "CheckBox_FrontS", "CSpinEdit_WindowCount", "ComboBox_Window", "Edit_WindowHeight",
              "Edit_WindowWidth", "CheckBox_WindowS", "CSpinEdit_DoorCount", "ComboBox_Door", "Edit_DoorHeight",
              "Edit_DoorWidth", "CheckBox_DoorS", "ButtonCalc", "ButtonPrint", "LabelSite", "RichEdit"]
FOCUSED = "const e = document.activeElement; return (e.closest('[data-name]') || e).dataset.name;"


class AccessibilityTest(OnePageTest):
    """What a screen reader and a keyboard get: names, roles, descriptions, order, landmarks, the error box."""

    def test_every_control_named_by_its_label_with_its_role_and_unit(self):
        # In the layout table a field's label is the row just before it in its group (a tick names the
        # area beside it), and its unit the label just after it, right of it.
        p = self.page
        for count in ("CSpinEdit_FrontCount", "CSpinEdit_WindowCount", "CSpinEdit_DoorCount"):
            p.type(count, "1")  # every group open: a control its group clips away is hidden from readers
        rows = [line.split("\t") for line in LAYOUT.read_text(encoding="utf-8").splitlines()
                if line and not line.startswith("#")]
        named = 0
        for i, (name, cls, parent, left, *_rest) in enumerate(rows):
            if cls not in FIELD_ROLES:
                continue
            with self.subTest(control=name):
                field = p.field(name) if cls != "TGroupBox" else p.el(name)
                self.assertEqual(field.aria_role, FIELD_ROLES[cls])
                before = rows[i - 1] if i else None
                if cls == "TGroupBox":
                    self.assertEqual(field.accessible_name, rows[i][8])
                elif cls in ("TCheckBox", "TButton"):
                    self.assertEqual(field.accessible_name, rows[i][8])
                elif before and before[2] == parent and before[1] in ("TLabel", "TCheckBox"):
                    self.assertEqual(field.accessible_name, before[8])
                    named += 1
                    after = rows[i + 1] if i + 1 < len(rows) else None
                    described = p.js("""return (arguments[0].getAttribute('aria-describedby') || '').split(' ')
                        .filter(Boolean).map(id => document.getElementById(id).textContent);""", field)
                    if after and after[1] == "TLabel" and after[2] == parent and int(after[3]) > int(left):
                        self.assertEqual(described[0], after[8])
                else:
                    self.fail(f"{name}: no label before it in the table")
        self.assertEqual(named, 21 + 6)  # 18 text fields, 3 counts, 6 lists
        site = p.el("LabelSite")
        self.assertEqual((site.tag_name, site.aria_role, site.accessible_name), ("a", "link", p.text("LabelSite")))
        self.assertEqual(site.get_attribute("href"), f"http://{p.text('LabelSite')}/")
        report = p.el("RichEdit")
        self.assertEqual((report.aria_role, report.accessible_name, report.get_attribute("aria-live")),
                         ("log", "Расчет", "polite"))

    def test_fields_ask_for_number_pads_and_counts_are_spin_buttons(self):
        p = self.page
        self.assertEqual(p.field("Edit_b").get_attribute("inputmode"), "decimal")
        count = p.field("CSpinEdit_WindowCount")
        self.assertEqual(count.get_attribute("inputmode"), "numeric")
        p.type("CSpinEdit_WindowCount", "3")
        self.assertEqual([count.get_attribute(a) for a in ("aria-valuenow", "aria-valuemin", "aria-valuemax")],
                         ["3", "0", "9999"])
        count.send_keys(Keys.ARROW_UP)
        self.assertEqual(count.get_attribute("aria-valuenow"), "4")

    def test_head_landmarks_and_no_positive_tab_index(self):
        p = self.page
        self.assertEqual(p.js("return document.documentElement.lang;"), "ru")
        self.assertTrue(p.js("return document.querySelector('meta[name=description]').content.length > 50;"))
        self.assertEqual(p.js("return document.querySelectorAll('main').length;"), 1)
        self.assertEqual(p.js("return Array.from(document.querySelectorAll('h1'), h => h.textContent);"),
                         [f"{CAPTION}. Версия {tool_version()}"])
        self.assertTrue(p.js("return document.querySelector('main').contains(document.getElementById('form'));"))
        icon = p.js("return document.querySelector('link[rel=icon]').href;")
        self.assertTrue(icon.startswith("data:image/png;base64,"), icon[:40])
        self.assertEqual(base64.b64decode(icon.split(",", 1)[1]), ICON.read_bytes())
        self.assertEqual(p.js("return Array.from(document.querySelectorAll('[tabindex]')).filter(e => e.tabIndex > 0).length;"), 0)

    def test_tab_walks_the_designed_order_through_every_group(self):
        p = self.page
        for count in ("CSpinEdit_FrontCount", "CSpinEdit_WindowCount", "CSpinEdit_DoorCount"):
            p.type(count, "1")
        p.field("Edit_b").click()
        seen = []
        for _ in FULL_CHAIN:
            seen.append(p.js(FOCUSED))
            self.driver.switch_to.active_element.send_keys(Keys.TAB)
        self.assertEqual(seen, FULL_CHAIN)
        # The link is followed by Enter: the program opens the site (and no calculation runs).
        p.js("window.opened = []; window.open = function(url) { window.opened.push(url); return null; };")
        p.el("LabelSite").send_keys(Keys.ENTER)
        self.assertEqual(len(p.js("return window.opened;")), 1)
        self.assertEqual(p.report(), [])

    def test_hint_on_keyboard_focus(self):
        p = self.page
        p.field("Edit_b").click()
        self.driver.switch_to.active_element.send_keys(Keys.TAB)  # to Edit_a, by the keyboard
        WebDriverWait(self.driver, 5).until(
            lambda d: d.execute_script("return document.getElementById('hint').style.display === 'block'"))
        tip = p.js("const r = document.getElementById('hint').getBoundingClientRect(); return [r.left, r.top, document.getElementById('hint').textContent];")
        x, y, w, h = p.rect("Edit_a")
        self.assertTrue(tip[2].startswith("Введите параметр ширина строения"), tip[2])
        self.assertEqual((round(tip[0]), round(tip[1])), (round(x), round(y + h + 2)))
        described = p.js("""return arguments[0].getAttribute('aria-describedby').split(' ')
            .map(id => document.getElementById(id).textContent);""", p.field("Edit_a"))
        self.assertEqual(described, ["м", tip[2]])

    def test_error_box_is_an_alert_dialog_and_gives_the_focus_back(self):
        p = self.page
        p.type("Edit_BrickWidth", "0")
        p.type("CSpinEdit_WindowCount", "1")
        p.enter()  # from the price field
        box = self.driver.find_element(By.ID, "error")
        self.assertEqual((box.aria_role, box.accessible_name), ("alertdialog", "blockcalc"))
        self.assertEqual(p.js("return document.getElementById(arguments[0].getAttribute('aria-describedby')).textContent;", box),
                         "Floating point division by zero.")
        self.assertEqual(p.js("return document.activeElement.textContent;"), "OK")
        self.assertEqual(axe_violations(self.driver), [])
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        self.assertIsNone(p.error())
        self.assertEqual(p.js(FOCUSED), "Edit_BrickPrice")

    def test_axe_finds_nothing_at_start_and_after_a_calculation(self):
        self.assertEqual(axe_violations(self.driver), [])
        self.page.fill(read_case(WORKED))
        self.page.enter()
        self.assertEqual(len(self.page.report()), 39)
        self.assertEqual(axe_violations(self.driver), [])


class BrowserCase(unittest.TestCase):
    """The shared browser with the page for the class's tests."""

    @classmethod
    def setUpClass(cls):
        cls.driver = shared_driver()
        cls.page = Page(cls.driver)


class AddressTest(BrowserCase):
    """The estimate in the address fragment, served over http as a web host serves the page."""

    def test_every_golden_case_from_its_fragment(self):
        json = GOLDEN.parent / "json"
        cases = 0
        for case in sorted(GOLDEN.glob("*.in")) + sorted(json.glob("*.in")):
            if case.with_suffix(".args").exists() or (
                    case.with_suffix(".code").exists() and case.with_suffix(".code").read_text().strip() == "2"):
                continue
            pairs = read_case(case)
            with self.subTest(case=f"{case.parent.name}/{case.stem}"):
                want, err, code = tool("".join(f"{k}={v}\n" for k, v in pairs))
                # An empty input is the start-up values: a fragment that names one of them calculates.
                self.page.open(f"{ADDRESS}#{fragment_of(pairs or [('BuildingLength', '7')])}")
                self.assertEqual(self.page.report(), want)
                if code == 1:
                    self.assertEqual(self.page.error(), ["blockcalc", err.split(": ", 1)[1].rstrip("\n"), True])
                else:
                    self.assertIsNone(self.page.error())
                cases += 1
        self.assertGreaterEqual(cases, 12)

    def test_a_calculation_writes_only_what_differs_without_a_history_entry(self):
        p = self.page
        p.open(ADDRESS)
        entries = p.js("return history.length;")
        p.type("Edit_b", "10")
        p.type("Edit_a", "8")  # the start-up value: left out
        p.type("CSpinEdit_WindowCount", "4")
        p.choose("ComboBox_Brick", 2)
        p.type("Edit_BrickPrice", "120,5")
        p.enter()
        self.assertEqual(p.js("return location.hash;"),
                         "#BuildingLength=10&Brick=2&BrickPrice=120,5&WindowCount=4")
        self.assertEqual(p.js("return history.length;"), entries)
        # The link opens the same estimate elsewhere, and a changed fragment is filled in and calculated.
        link, report = p.js("return location.href;"), p.report()
        p.open(link)
        self.assertEqual(p.report(), report)
        p.js("location.hash = 'CornerHeight=2,5';")
        WebDriverWait(self.driver, 5).until(lambda d: p.text("Edit_h") == "2,5")
        self.assertEqual((p.text("Edit_b"), p.text("CSpinEdit_WindowCount")), ("7", "0"))
        self.assertEqual(p.report(), tool("CornerHeight=2,5\n")[0])

    def test_malformed_fragments(self):
        long_junk = "BuildingLength=10&Junk=" + "x" * 1_000_000
        # (fragment, the tool input it stands for, or None: ignored whole, start-up values, no calculation)
        cases = [
            ("BuildingLength=abc", [("BuildingLength", "abc")]),
            ("BrickWidth=0&WindowCount=1", [("BrickWidth", "0"), ("WindowCount", "1")]),  # the error box
            ("BuildingLength=1e999", [("BuildingLength", "1e999")]),
            ("BuildingLength=%D0%B0%205", [("BuildingLength", "а 5")]),
            ("FrontCount=x&FrontWidth=3", [("FrontCount", "0"), ("FrontWidth", "3")]),
            ("Nope=5&BuildingLength=10&=3&BuildingWidth", [("BuildingLength", "10")]),
            ("WallThickness=3&SolutionThickness=10,0&Brick=21&Window=-1&MasonrymeshIndex=1.0&SChecked=yes", []),
            ("WallThickness=1,5&Brick=0&SChecked=1&TotalWallArea=50",
             [("WallThickness", "1,5"), ("Brick", "0"), ("SChecked", "1"), ("TotalWallArea", "50")]),
            ("BuildingLength=5&BuildingLength=6", [("BuildingLength", "6")]),
            ("BuildingLength=%ZZ", None),
            ("BuildingLength=10&CornerHeight=1%", None),
            ("BuildingLength=%E0%A4", None),
            ("BuildingLength=%00", None),
            (long_junk, None),
        ]
        p = self.page
        for fragment, pairs in cases:
            with self.subTest(fragment=fragment[:60]):
                p.open(f"{ADDRESS}#{fragment}")
                if pairs is None:
                    self.assertEqual(p.report(), [])
                    self.assertEqual([p.text(n) for n in ("Edit_b", "Edit_a", "Edit_h")], ["7", "8", "3"])
                    self.assertIsNone(p.error())
                    continue
                want, err, code = tool("".join(f"{k}={v}\n" for k, v in pairs))
                self.assertEqual(p.report(), want)
                if code == 1:
                    self.assertEqual(p.error()[1], err.split(": ", 1)[1].rstrip("\n"))
                    p.d.switch_to.active_element.send_keys(Keys.ENTER)
                else:
                    self.assertIsNone(p.error())
        # Nothing above raised: the page logged no error.
        errors = [e for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]
        self.assertEqual(errors, [])


def tap(driver, element):
    """A finger's tap: touch events, then the mouse events and the click a browser makes of a tap, which
    may come a moment after the finger is up on a busy machine (the click's mousedown puts the caret
    where the finger was): the tap is over when its click has come."""
    driver.execute_script("window.bcTouches = 0; window.bcClicks = 0;"
                          "document.addEventListener('touchend', () => window.bcTouches++, {once: true});"
                          "document.addEventListener('click', () => window.bcClicks++, {once: true, capture: true});")
    finger = ActionBuilder(driver, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"))
    finger.pointer_action.move_to(element).pointer_down().pause(0.05).pointer_up()
    finger.perform()
    assert driver.execute_script("return window.bcTouches;") == 1, "no touch event"
    WebDriverWait(driver, 10, poll_frequency=0.02).until(
        lambda d: d.execute_script("return window.bcClicks;") == 1, "the tap made no click")


# Every element that shows text, with its font size; every control a finger taps, with its size.
SIZES = """const shown = e => { const r = e.getBoundingClientRect(); return r.width > 0 && r.height > 0 &&
        getComputedStyle(e).visibility !== 'hidden' && !e.closest('.bc-clipped'); };
    const texts = [], fields = [], targets = [];
    for (const e of document.querySelectorAll('main *')) {
      if (!shown(e)) continue;
      const own = Array.from(e.childNodes).some(n => n.nodeType === 3 && n.textContent.trim());
      if (own || e.matches('input, select')) texts.push([e.dataset.name || e.className || e.tagName, parseFloat(getComputedStyle(e).fontSize)]);
      if (e.matches('input[type=text], select')) fields.push([e.closest('[data-name]').dataset.name, parseFloat(getComputedStyle(e).fontSize)]);
      if (e.matches('input[type=text], select, .bc-check, .bc-arrow, button, a')) {
        const r = e.getBoundingClientRect();
        targets.push([(e.closest('[data-name]') || e).dataset.name + ' ' + e.className, r.width, r.height]);
      }
    }
    return [texts, fields, targets, document.documentElement.scrollWidth, window.innerWidth];"""

# The widest item of each list against the room its closed box shows text in (less the arrow).
LISTS = """const c = document.createElement('canvas').getContext('2d'); const out = [];
    for (const s of document.querySelectorAll('select')) {
      if (s.closest('.bc-clipped')) continue;
      const st = getComputedStyle(s); c.font = st.fontSize + ' ' + st.fontFamily;
      const widest = Math.max(...Array.from(s.options, o => c.measureText(o.text).width));
      out.push([s.dataset.name, widest, s.clientWidth - parseFloat(st.paddingLeft) - parseFloat(st.paddingRight) - 20]);
    }
    return out;"""


# Within each group, a label's, caption's or tick's text (its glyphs, not its box, which a long word
# overflows) that meets a field or leaves the group.
CROWDED = """const out = [], text = e => { const r = document.createRange(); r.selectNodeContents(e); return r.getBoundingClientRect(); };
    const meet = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
    for (const g of document.querySelectorAll('#form .bc-group')) {
      if (g.closest('.bc-clipped')) continue;
      const box = g.getBoundingClientRect();
      const fields = Array.from(g.querySelectorAll(':scope > .bc-edit, :scope > .bc-combo, :scope > .bc-spin'))
          .filter(f => !f.closest('.bc-clipped')).map(f => [f.dataset.name, f.getBoundingClientRect()]);
      for (const e of g.querySelectorAll(':scope > .bc-label, :scope > .bc-caption, :scope > .bc-check > span')) {
        if (e.closest('.bc-clipped') || !e.textContent.trim()) continue;
        const t = text(e);
        if (t.left < box.left - 0.5 || t.right > box.right + 0.5) out.push([e.textContent, 'outside its group']);
        for (const [name, f] of fields) if (meet(t, f)) out.push([e.textContent, name]);
      }
    }
    return out;"""


class PhoneTest(unittest.TestCase):
    """The page on a phone (Chromium's emulation, DPR 3, touch): one column, sizes a finger and eye can use."""

    def each_phone(self):
        for size in ((320, 640), (390, 844)):
            driver = make_driver(size)
            try:
                page = Page(driver)
                page.open(ADDRESS)
                yield size, driver, page
            finally:
                driver.quit()

    def test_sizes_scroll_and_axe(self):
        for (width, _), driver, p in self.each_phone():
            with self.subTest(width=width):
                for count in ("CSpinEdit_FrontCount", "CSpinEdit_WindowCount", "CSpinEdit_DoorCount"):
                    p.type(count, "1")  # every group open: every control shown
                texts, fields, targets, scroll, inner = p.js(SIZES)
                self.assertEqual(inner, width)
                self.assertLessEqual(scroll, inner, "horizontal scroll")
                self.assertEqual([f for f in fields if f[1] < 16], [], "field text under 16 px")
                self.assertEqual(len(fields), 21 + 6)
                self.assertEqual([t for t in texts if t[1] < 12], [], "text under 12 px")
                self.assertEqual([t for t in targets if t[1] < 44 or t[2] < 44], [], "tap targets under 44 px")
                self.assertEqual([l for l in p.js(LISTS) if l[1] > l[2]], [], "list items cut")
                self.assertEqual(p.js(CROWDED), [], "text over a field or out of its group")
                # One column: every group's left edge is the same, and the report is under the buttons.
                lefts = {round(p.rect(g)[0]) for g in ("GroupBox1", "GroupBox6", "GroupBox_Front", "GroupBox_Window", "GroupBox_Door")}
                self.assertEqual(len(lefts), 1)
                self.assertGreater(p.rect("RichEdit")[1], p.rect("ButtonCalc")[1] + p.rect("ButtonCalc")[3] - 1)
                self.assertEqual(axe_violations(driver), [])

    def select_all_and_type(self, driver, name, field, value):
        """The field's whole text selected, as a phone's own "Select all" does (a phone has no Ctrl+A),
        then the value typed by keys: the field must show exactly that."""
        driver.execute_script("arguments[0].select();", field)
        driver.switch_to.active_element.send_keys(value)
        self.assertEqual(field.get_attribute("value"), value, f"{name} as typed")

    def test_worked_example_by_taps(self):
        pairs = read_case(WORKED)
        want = tool("".join(f"{k}={v}\n" for k, v in pairs))[0]
        for (width, height), driver, p in self.each_phone():
            with self.subTest(width=width):
                values = dict(pairs)
                for key, name in list(COUNTS.items()) + list(TEXTS.items()):
                    if key in values:
                        field = p.field(name)
                        driver.execute_script("arguments[0].scrollIntoView({block: 'center'});", field)
                        tap(driver, field)
                        self.assertEqual(p.js(FOCUSED), name)
                        self.select_all_and_type(driver, name, field, values[key])
                for key, name in list(CHOICES.items()):
                    if key in values:
                        p.choose(name, int(values[key]))
                for key, name in LISTED.items():
                    if key in values:
                        Select(p.el(name)).select_by_visible_text(values[key])
                for key, name in TEXTS.items():  # the lists above filled some fields: the typed values win
                    if key in values and p.text(name) != values[key]:
                        p.type(name, values[key])
                button = p.el("ButtonCalc")
                driver.execute_script("arguments[0].scrollIntoView({block: 'center'});", button)
                tap(driver, button)
                self.assertEqual(p.report(), want)
                self.assertEqual(len(want), 39)
                # The report is in reach by scrolling down only, and wraps in the width.
                x, y, w, h = p.rect("RichEdit")
                self.assertEqual(p.js("return window.scrollX;"), 0)
                self.assertGreaterEqual(x, 0)
                self.assertLessEqual(x + w, width)
                self.assertLessEqual(p.js("return document.documentElement.scrollWidth;"), width)
                driver.execute_script("window.scrollTo(0, 0);")
                driver.save_screenshot(str(OUTDIR / f"screenshot-web-{width}.png"))
                p.el("RichEdit").location_once_scrolled_into_view
                driver.save_screenshot(str(OUTDIR / f"screenshot-web-{width}-report.png"))


class KeysAndLeavingTest(OnePageTest):
    """Modified keys and the focus leaving a count field, ruled as on the desktop: Enter with a modifier
    presses no button, Up/Down with Ctrl or Shift step a count, and the page's own dialog opening is not
    leaving the field."""

    def test_modified_enter_on_a_focused_button_presses_nothing(self):
        p = self.page
        p.js("window.printed = 0; window.print = function() { window.printed++; };")
        p.enter()
        for button in ("ButtonCalc", "ButtonPrint"):
            for name, held in (("Ctrl", Keys.CONTROL), ("Shift", Keys.SHIFT), ("Alt", Keys.ALT)):
                with self.subTest(button=button, held=name):
                    p.type("Edit_b", "12" if p.text("Edit_b") != "12" else "13")
                    report, printed = p.report(), p.js("return window.printed;")
                    p.js("arguments[0].focus();", p.el(button))
                    self.driver.switch_to.active_element.send_keys(held + Keys.ENTER)
                    self.assertEqual((p.report(), p.js("return window.printed;")), (report, printed))
                    # The fixture can tell: a plain Enter on the same focus presses the button.
                    self.driver.switch_to.active_element.send_keys(Keys.ENTER)
                    if button == "ButtonCalc":
                        self.assertNotEqual(p.report(), report)
                    else:
                        self.assertEqual(p.js("return window.printed;"), printed + 1)

    def test_up_down_step_with_ctrl_or_shift_but_not_alt(self):
        p, name = self.page, "CSpinEdit_FrontCount"
        steps = [("5", "Ctrl+Up", Keys.CONTROL + Keys.ARROW_UP, "6"), ("5", "Shift+Down", Keys.SHIFT + Keys.ARROW_DOWN, "4"),
                 ("12000", "Ctrl+Shift+Down", Keys.CONTROL + Keys.SHIFT + Keys.ARROW_DOWN, "9999"),
                 ("5", "Alt+Up", Keys.ALT + Keys.ARROW_UP, "5")]
        for start, keys, typed, want in steps:
            with self.subTest(start=start, keys=keys):
                p.paste(name, start)
                p.field(name).send_keys(typed)
                self.assertEqual(p.text(name), want)

    def test_the_pages_dialog_opening_is_not_leaving_the_count_field(self):
        p, name = self.page, "CSpinEdit_FrontCount"
        p.type(name, "12345")
        # The error box as the program opens it: the dialog shown modal, its button focused.
        p.js("""const box = document.getElementById('error'); box.showModal(); box.querySelector('button').focus();""")
        self.assertNotEqual(p.js(FOCUSED), name)
        self.assertEqual(p.text(name), "12345")
        p.js("document.getElementById('error').close(); arguments[0].focus();", p.field(name))
        self.assertEqual(p.text(name), "12345")
        p.field(name).send_keys(Keys.TAB)
        self.assertEqual(p.text(name), "9999")


class LighthouseTest(unittest.TestCase):
    """Lighthouse (tests/web/node_modules, on Debian's node and chromium) on the page as a web host serves
    it: accessibility, best practices and SEO all pass, on a phone and on the desktop. Performance is
    timed, so on a shared machine it is measured by bench/web_page.py, not asserted here."""

    def test_accessibility_best_practices_and_seo_are_100(self):
        for form_factor in ("mobile", "desktop"):
            result = lighthouse.run(ADDRESS, form_factor)
            for category in ("accessibility", "best-practices", "seo"):
                with self.subTest(form_factor=form_factor, category=category):
                    self.assertEqual(result["scores"][category], 100, result["failed"][category])


if __name__ == "__main__":
    unittest.main(argv=sys.argv, verbosity=2)
