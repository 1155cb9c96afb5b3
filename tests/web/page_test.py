#!/usr/bin/python3
"""The calculator's web page in headless Chromium: the window as designed, its behaviour, and reports
byte for byte as the desktop's report tool gives them.

Environment: PAGE (the page's file), REPORT_TOOL (the Linux report tool), GOLDEN (the tool's golden
cases folder), WORKED (the worked example), LAYOUT (the designed layout table), OUTDIR (for the PDF).
"""
import base64
import os
import re
import subprocess
import sys
import time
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

PAGE = Path(os.environ["PAGE"]).resolve()
TOOL = os.environ["REPORT_TOOL"]
GOLDEN = Path(os.environ["GOLDEN"])
WORKED = Path(os.environ["WORKED"])
LAYOUT = Path(os.environ["LAYOUT"])
OUTDIR = Path(os.environ.get("OUTDIR", "."))

CAPTION = "Калькулятор пенобетонных блоков"

# The tool's input names and the controls that take them.
TEXTS = {
    "BuildingLength": "Edit_b", "BuildingWidth": "Edit_a", "CornerHeight": "Edit_h",
    "FrontWidth": "Edit_FrontWidth", "FrontLong": "Edit_FrontLong",
    "WindowHeight": "Edit_WindowHeight", "WindowWidth": "Edit_WindowWidth",
    "DoorHeight": "Edit_DoorHeight", "DoorWidth": "Edit_DoorWidth",
    "BrickLong": "Edit_BrickLong", "BrickWidth": "Edit_BrickWidth", "BrickHeight": "Edit_BrickHeight",
    "BrickWeight": "Edit_BrickWeight", "BrickPrice": "Edit_BrickPrice",
}
AREAS = {"TotalWallArea": "Edit_S", "FrontS": "Edit_FrontS", "WindowS": "Edit_WindowS", "DoorS": "Edit_DoorS"}
FLAGS = {"SChecked": "CheckBox_S", "FrontSChecked": "CheckBox_FrontS", "WindowSChecked": "CheckBox_WindowS",
         "DoorSChecked": "CheckBox_DoorS"}
COUNTS = {"FrontCount": "CSpinEdit_FrontCount", "WindowCount": "CSpinEdit_WindowCount",
          "DoorCount": "CSpinEdit_DoorCount"}
CHOICES = {"Brick": "ComboBox_Brick", "Window": "ComboBox_Window", "Door": "ComboBox_Door",
           "MasonrymeshIndex": "ComboBox_Masonrymesh"}
LISTED = {"WallThickness": "ComboBox_WallThickness", "SolutionThickness": "ComboBox_SolutionThickness"}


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


def make_driver():
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for arg in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1000,800",
                "--allow-file-access-from-files", "--disable-dev-shm-usage", "--lang=ru"):
        options.add_argument(arg)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver", env=browser_env()), options=options)


class Page:
    def __init__(self, driver):
        self.d = driver

    def open(self):
        self.d.get(PAGE.as_uri())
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


class WebPageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.driver = make_driver()
        cls.page = Page(cls.driver)
        cls.version = tool_version()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()

    def setUp(self):
        self.page.open()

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
        time.sleep(0.5)
        self.assertIsNone(p.error())
        self.assertEqual(p.report(), before)

    def test_layout_as_designed(self):
        p = self.page
        host = p.text("LabelSite")
        self.assertEqual(p.js("const r = document.getElementById('form').getBoundingClientRect(); return [r.width, r.height];"),
                         [828, 567])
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
        self.assertGreater(p.js("return window.blurs;"), 0, "the field never lost the focus")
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
        for key, name, values in (("WallThickness", "ComboBox_WallThickness", ["0,5", "1", "1,5", "2", "2,5"]),
                                  ("SolutionThickness", "ComboBox_SolutionThickness", ["2", "5", "7", "10", "15", "20"])):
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
            window.open = function(url, target) { window.opened.push(url); return real.call(window, url, target); };""")
        handles = len(self.driver.window_handles)
        p.el("LabelSite").click()
        self.assertEqual(p.js("return window.opened;"),
                         [f"http://{host}?utm_source=calc&utm_medium=win&utm_campaign=vormika&utm_term={self.version}"])
        WebDriverWait(self.driver, 5).until(lambda d: len(d.window_handles) == handles + 1)
        main = self.driver.current_window_handle
        for handle in self.driver.window_handles:
            if handle != main:
                self.driver.switch_to.window(handle)
                self.driver.close()
        self.driver.switch_to.window(main)


if __name__ == "__main__":
    unittest.main(argv=sys.argv, verbosity=2)
