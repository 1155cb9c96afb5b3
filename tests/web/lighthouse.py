"""Lighthouse (from this folder's node_modules, installed by `npm ci`) against an address, on Debian's
node (/usr/bin/node, or $NODE) and in Debian's headless chromium ($CHROME_PATH): the four category
scores and the load metrics, for the phone or the desktop."""
import json
import os
import subprocess
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent
CLI = HERE / "node_modules" / "lighthouse" / "cli" / "index.js"
CHROME_FLAGS = ("--headless=new --no-sandbox --disable-gpu --disable-background-networking "
                "--disable-component-update --disable-sync --no-first-run --disable-dev-shm-usage")
METRICS = ("first-contentful-paint", "largest-contentful-paint", "total-blocking-time", "speed-index",
           "cumulative-layout-shift")


def run(url, form_factor):
    """{'scores': {category: 0..100}, 'metrics': {audit: value in ms (or unitless)}, 'failed': {category:
    [audit ids under 1]}} for `form_factor` 'mobile' or 'desktop'."""
    with tempfile.TemporaryDirectory(prefix="blockcalc-lh-") as tmp:
        report = Path(tmp) / "report.json"
        args = [os.environ.get("NODE", "/usr/bin/node"), str(CLI), url, "--quiet", "--output=json", f"--output-path={report}",
                f"--chrome-flags={CHROME_FLAGS} --user-data-dir={tmp}/profile",
                "--only-categories=performance,accessibility,best-practices,seo"]
        if form_factor == "desktop":
            args.append("--preset=desktop")
        env = dict(os.environ, CHROME_PATH=os.environ.get("CHROME_PATH", "/usr/bin/chromium"))
        done = subprocess.run(args, env=env, cwd=HERE, timeout=300, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, text=True)
        if done.returncode != 0:
            raise RuntimeError(f"lighthouse failed ({done.returncode}): {done.stderr[-2000:]}")
        data = json.loads(report.read_text(encoding="utf-8"))
    audits = data["audits"]
    result = {"scores": {}, "metrics": {}, "failed": {}}
    for key, category in data["categories"].items():
        result["scores"][key] = round(category["score"] * 100) if category["score"] is not None else None
        result["failed"][key] = [ref["id"] for ref in category["auditRefs"] if ref.get("weight", 0) > 0
                                 and audits[ref["id"]].get("score") is not None and audits[ref["id"]]["score"] < 1]
    for metric in METRICS:
        result["metrics"][metric] = audits[metric].get("numericValue")
    return result


if __name__ == "__main__":
    import sys
    print(json.dumps(run(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else "mobile"), indent=1))
