#!/usr/bin/python3
"""The page's start-up and its changes of layout, in headless Chromium: the program never reads a size
of the form (each read after a write makes the browser lay the page out there and then), neither while
it starts nor while groups open and close; the worker is registered only after the load; the form is
made over many short tasks, out of the page until the last.

Environment as page_test.py's (PAGE, REPORT_TOOL, WORKED, ...).
"""
import sys
import unittest
from pathlib import Path

from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, str(Path(__file__).resolve().parent))
from page_test import ADDRESS, WORKED, Page, make_driver, read_case, tool  # noqa: E402

# Every read of a size or place of an element of the form that the program makes (a wasm frame on the
# stack), with where; and when the worker was registered, against the load event.
WATCH = """Error.stackTraceLimit = 100; window.bcReads = []; window.bcLoaded = null; window.bcRegistered = null;
    window.addEventListener('load', () => { window.bcLoaded = performance.now(); }, true);
    const watch = (proto, name, isMethod) => {
      const desc = Object.getOwnPropertyDescriptor(proto, name);
      const read = function(real, args) {
        const stack = new Error().stack;  // asked by the program, not by a hint's timer or the driver
        if (this.closest && this.closest('#form') && stack.includes('wasm'))
          window.bcReads.push(name + ' ' + stack.split('\\n').slice(2, 4).join(' ').replace(/\\s+/g, ' '));
        return real.apply(this, args);
      };
      if (isMethod) proto[name] = function() { return read.call(this, desc.value, arguments); };
      else Object.defineProperty(proto, name, {configurable: true, get() { return read.call(this, desc.get, []); }});
    };
    for (const n of ['clientWidth', 'clientHeight', 'clientTop', 'clientLeft', 'scrollWidth', 'scrollHeight'])
      watch(Element.prototype, n, false);
    for (const n of ['offsetWidth', 'offsetHeight', 'offsetTop', 'offsetLeft']) watch(HTMLElement.prototype, n, false);
    for (const n of ['getBoundingClientRect', 'getClientRects']) watch(Element.prototype, n, true);
    if (window.ServiceWorkerContainer) {
      const register = ServiceWorkerContainer.prototype.register;
      ServiceWorkerContainer.prototype.register = function() {
        window.bcRegistered = performance.now(); return register.apply(this, arguments); };
    }"""

# The elements made in each task before the page is ready (a task ends at its first microtask
# checkpoint), and whether the form was in the page when each such task began.
TASKS = """window.bcTasks = []; let open = false;
    const make = Document.prototype.createElement;
    Document.prototype.createElement = function() {
      if (!open && document.documentElement.dataset.ready !== '1') {
        open = true;
        window.bcTasks.push({made: 0, formInPage: !!document.getElementById('form')});
        queueMicrotask(() => { open = false; });
      }
      if (open) window.bcTasks[window.bcTasks.length - 1].made++;
      return make.apply(this, arguments);
    };"""


class StartUpTest(unittest.TestCase):
    def test_the_form_is_made_over_many_short_tasks_out_of_the_page(self):
        driver = make_driver(phone=(412, 823))
        self.addCleanup(driver.quit)
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": TASKS})
        p = Page(driver)
        p.open()
        tasks = p.js("return window.bcTasks;")
        made = [t["made"] for t in tasks]
        total = sum(made)
        self.assertGreater(total, 150, made)  # the form's controls, their parts and list items
        # One task for the whole form would hold the phone for a quarter of a second or more.
        self.assertGreaterEqual(len(tasks), 8, made)
        self.assertLessEqual(max(made), total // 6, made)
        # The user can reach nothing of the form while it is half made.
        self.assertEqual([t["formInPage"] for t in tasks[:-1]], [False] * (len(tasks) - 1), made)

    def test_no_size_of_the_form_read_while_starting_or_opening_groups(self):
        driver = make_driver()
        self.addCleanup(driver.quit)
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH})
        p = Page(driver)
        p.open(ADDRESS)
        self.assertEqual(p.js("return window.bcReads;"), [], "while starting")
        # Over http the worker comes, but only once the page has loaded.
        WebDriverWait(driver, 10).until(lambda d: d.execute_script("return window.bcRegistered !== null;"))
        loaded, registered = p.js("return [window.bcLoaded, window.bcRegistered];")
        self.assertGreaterEqual(registered, loaded)

        # The worked example opens every group and fills the panel past its height: the bar comes.
        pairs = read_case(WORKED)
        p.fill(pairs)
        p.enter()
        self.assertEqual(p.report(), tool("".join(f"{k}={v}\n" for k, v in pairs))[0])
        self.assertEqual(p.js("return window.bcReads;"), [], "while groups open")
        # Still the panel's groups take the width beside the bar the browser draws (379 of 389 without).
        bar, widths = p.js("""const b = document.querySelector('[data-name="ScrollBox1"]');
            return [b.offsetWidth - b.clientWidth, Array.from(b.querySelectorAll(':scope > .bc-content > .bc'), e => e.offsetWidth)];""")
        self.assertGreater(bar, 0)
        self.assertEqual(set(widths), {379 - bar})


if __name__ == "__main__":
    unittest.main(argv=sys.argv, verbosity=2)
