#!/usr/bin/env python3
"""Page load to a playable table, two builds of the web page side by side in one run.

Loads each SITE (a built page folder, e.g. build/web/site) ROUNDS times in headless Chromium at the
phone size of the browser test (390x844 CSS pixels, ratio 3), rounds of the sites interleaved, each
load in a fresh browser profile (no stored game, no cache), and reads the times the page keeps
(window.solitaireTimes: its first frame and the game's log lines as they arrived). It never asks the
game for its state while it loads, so the load is not slowed by the measuring. Prints the medians,
from navigation, of: the runtime up, the first frame, the consent step ("LoadGDPR"), the table scene
built (its layout's "RATIO" line; a tap on it lands the deal), and the loading overlay lifted (the
dealt table at rest without a tap), with the machine's load average.
Usage: web-start-figures.py SITE [SITE ...] [--rounds N]
"""
import json
import os
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web"))
from browser_test import PHONE, Browser, phone, serve  # noqa: E402

STEPS = [("runtime", None), ("first frame", None), ("consent step", "LoadGDPR"),
         ("table built (a tap lands the deal)", "RATIO:"), ("overlay lifted (at rest)", "Loading overlay lifted")]


def load(url):
    profile = tempfile.mkdtemp(prefix="solitaire-web-start-")
    browser = Browser(profile)
    try:
        phone(browser, *PHONE)
        browser.page("Page.navigate", {"url": url})
        times = None
        end = time.time() + 30
        while time.time() < end:
            time.sleep(0.5)
            times = browser.js("JSON.stringify(window.solitaireTimes || null)")
            if times and "Loading overlay lifted" in times:
                break
        times = json.loads(times) if times else {}
        found = {"runtime": times.get("runtime"), "first frame": times.get("firstFrame")}
        for name, text in STEPS:
            if text:
                found[name] = next((t for t, line in times.get("log", []) if text in line), None)
        return found
    finally:
        browser.close()


def main():
    args = sys.argv[1:]
    rounds = 5
    if "--rounds" in args:
        at = args.index("--rounds")
        rounds = int(args[at + 1])
        del args[at:at + 2]
    if not args:
        print(__doc__)
        return 2
    servers = [serve(site) for site in args]
    urls = [f"http://127.0.0.1:{s.server_address[1]}/index.html" for s in servers]
    results = [[] for _ in args]
    loads = []
    for _ in range(rounds):
        for i, url in enumerate(urls):
            loads.append(os.getloadavg()[0])
            results[i].append(load(url))
    print(f"page load, ms from navigation, median of {rounds} (load average {min(loads):.0f} to {max(loads):.0f} "
          f"on {os.cpu_count()} cores)")
    print(f"{'':40}" + "".join(f"{os.path.basename(os.path.abspath(a)):>22}" for a in args))
    for name, _ in STEPS:
        row = f"{name:40}"
        for result in results:
            seen = [r[name] for r in result if r.get(name) is not None]
            cell = f"{statistics.median(seen):.0f} ({min(seen):.0f}-{max(seen):.0f})" if seen else "-"
            row += f"{cell:>22}"
        print(row)
    return 0


if __name__ == "__main__":
    sys.exit(main())
