#!/usr/bin/python3
"""The page's address as its estimate, in headless Chromium: the address a random session leaves opens
to the same window, typed inputs survive a reload without a calculation, and a link for a field at its
longest opens.

Environment: as page_test.py (its helpers are shared), INPUTS included.
"""
import random
import sys
import unittest
from pathlib import Path

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, str(Path(__file__).resolve().parent))
from page_test import ADDRESS, BASE, CONTROLS, INPUTS, PAGE, BrowserCase, tool  # noqa: E402

SEED = 29
SESSIONS = 12

# Everything a user sees of the form: each control's enabled state and value, each group's height,
# the report, and the error box's text.
SEEN = """const seen = [];
    for (const e of document.querySelectorAll('#form [data-name]')) {
        const n = e.dataset.name;
        const i = e.matches('input,select,button') ? e : e.querySelector('input');
        let v = i ? (i.type === 'checkbox' ? String(i.checked) : i.tagName === 'SELECT' ? String(i.selectedIndex) : i.value) : '';
        if (n.startsWith('GroupBox')) v = String(e.offsetHeight);
        if (n === 'RichEdit') v = Array.from(e.children, d => d.textContent).join('\\n');
        seen.push(n + ' ' + (i && i.disabled || e.classList.contains('bc-disabled') ? 'disabled' : 'enabled') + ' ' + v);
    }
    const b = document.getElementById('error');
    seen.push('error ' + (b && b.open ? b.querySelector('.bc-error-text').textContent : ''));
    return seen;"""

TEXTS = ["", "0", "1", "10", "200", "2,5", "0.85", "-3", " 4", "abc", "Цена ё", "5%&=#"]


class LinkTest(BrowserCase):
    def seen(self):
        return self.page.js(SEEN)

    def close_error(self):
        if self.page.error():
            self.driver.switch_to.active_element.send_keys(Keys.ENTER)

    def random_action(self, rng):
        p = self.page
        name, kind, start_up, _, items = rng.choice(INPUTS)
        control = CONTROLS[name]
        if not p.enabled(control):
            return
        if kind == "text":
            p.paste(control, rng.choice(TEXTS + [start_up]))
        elif kind == "count":
            if rng.random() < 0.5:
                p.type(control, str(rng.randrange(4)))
            else:
                p.field(control).send_keys(Keys.ARROW_UP if rng.random() < 0.7 else Keys.ARROW_DOWN)
        elif kind == "tick":
            p.field(control).click()
        else:
            p.choose(control, rng.randrange(len(items)))

    def test_random_sessions_open_as_they_were_left(self):
        rng = random.Random(SEED)
        p = self.page
        for session in range(SESSIONS):
            with self.subTest(session=session):
                p.open(ADDRESS)
                for _ in range(rng.randrange(1, 10)):
                    self.random_action(rng)
                p.enter()
                left, link = self.seen(), p.js("return location.href;")
                self.assertIn("#", link)
                self.close_error()
                p.open(link)
                self.assertEqual(self.seen(), left, link)
                self.close_error()

    def test_a_reload_keeps_what_was_typed_and_calculates_it(self):
        p = self.page
        p.open(ADDRESS)
        typed = {"BuildingLength": "12", "CornerHeight": "2,8", "BrickPrice": "95"}
        for name, value in typed.items():
            p.type(CONTROLS[name], value)
        # No calculation: the address follows after a pause in typing.
        WebDriverWait(self.driver, 10).until(lambda d: "BrickPrice=95" in p.js("return location.hash;"))
        entries = p.js("return history.length;")
        self.driver.refresh()
        WebDriverWait(self.driver, 30).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready === '1'"))
        self.assertEqual({name: p.text(CONTROLS[name]) for name in typed}, typed)
        self.assertEqual(p.report(), tool("".join(f"{k}={v}\n" for k, v in typed.items()))[0])
        self.assertEqual(p.js("return history.length;"), entries)

    def test_the_address_is_written_at_once_when_the_page_is_hidden(self):
        p = self.page
        p.open(ADDRESS)
        p.type("Edit_a", "11")
        p.js("Object.defineProperty(document, 'hidden', {value: true, configurable: true});"
             "document.dispatchEvent(new Event('visibilitychange'));")
        self.assertIn("BuildingWidth=11", p.js("return location.hash;"))

    def test_a_count_still_being_typed_is_written_as_leaving_the_field_will_leave_it(self):
        p = self.page
        p.open(ADDRESS)
        p.type("CSpinEdit_WindowCount", "12345")  # the focus stays in the field
        WebDriverWait(self.driver, 10).until(lambda d: "WindowCount" in p.js("return location.hash;"))
        self.assertIn("WindowCount=9999", p.js("return location.hash;").lstrip("#").split("&"))
        self.assertEqual(p.text("CSpinEdit_WindowCount"), "12345")
        # Reloaded, the link calculates as the click on "Расчитать" would have.
        self.driver.refresh()
        WebDriverWait(self.driver, 30).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready === '1'"))
        self.assertEqual(p.text("CSpinEdit_WindowCount"), "9999")
        self.assertIn("Окна: 9999 шт", p.report())

    def test_a_refused_fragment_leaves_the_address_as_the_page_holds_it(self):
        p = self.page
        stored = "return localStorage.getItem('blockcalc.fragment');"
        p.open(f"{ADDRESS}#BuildingLength=10")
        held = p.js("return location.hash;")
        self.assertIn("BuildingLength=10", held)
        for refused in ["BuildingLenght=10", "BuildingLength&CornerHeight", "BuildingLength=%ZZ", "&&"]:
            with self.subTest(refused=refused):
                p.js("location.hash = arguments[0];", refused)
                WebDriverWait(self.driver, 5).until(lambda d: p.js("return location.hash;") == held)
                self.assertEqual(p.js(stored), held[1:])
                self.assertEqual(p.text("Edit_b"), "10")
        # Opened with one, the installed app shows the start-up values and shares the plain address.
        p.open(f"{BASE}{PAGE.name}?launch#BuildingLenght=10")
        self.assertEqual(p.js("return location.hash;"), "")
        self.assertEqual(p.js(stored), "")
        p.js("window.bcShared = []; navigator.share = data => { bcShared.push(data.url); return Promise.resolve(); };")
        self.driver.find_element(By.ID, "share").click()
        self.assertEqual(p.js("return bcShared;"), [f"{BASE}{PAGE.name}"])

    def test_a_link_for_a_field_at_its_longest_opens(self):
        p = self.page
        p.open(ADDRESS)
        text = "Ц" * 4999 + "1"  # the field's most; each letter is two escapes in the address
        p.paste("Edit_BrickPrice", text)
        self.assertEqual(len(p.text("Edit_BrickPrice")), 5000)
        p.enter()
        left, link = self.seen(), p.js("return location.href;")
        self.assertGreater(len(link), 30000)
        self.close_error()
        p.open(link)
        self.assertEqual(p.text("Edit_BrickPrice"), text)
        self.assertEqual(self.seen(), left)
        # Typing stops at the field's most.
        p.field("Edit_BrickPrice").send_keys("9")
        self.assertEqual(p.text("Edit_BrickPrice"), text)


if __name__ == "__main__":
    unittest.main(argv=sys.argv, verbosity=2)
