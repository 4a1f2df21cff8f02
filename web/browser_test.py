#!/usr/bin/env python3
"""The web build played in a real browser: headless Chromium driven over its DevTools protocol.

Serves the built page (SITE folder) on the loopback address, opens it at phone sizes (390x844 and
844x390 CSS pixels at device pixel ratio 3), waits for the table, plays by touch events on the card
positions the game reports (window.solitaireDump: the driver's dump), reloads and finds the same
game, checks the winnability note (judged in the page's Web Worker) after the deal, a move and an
undo, and writes screenshots of both orientations and a drag in flight. Prints the figures it
measured (load to a playable table, frame costs during a drag, download size, memory); they are not
checked here, except that a drag's frames with a judgement running stay under 16 ms. Usage: browser_test.py SITE [--shots FOLDER]. Exit 0 when every check passed.
"""
import base64
import functools
import gzip
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

PHONE = (390, 844)
RATIO = 3
FAILURES = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        FAILURES.append(what)
    return condition


class Browser:
    """One headless Chromium with a page, spoken to over --remote-debugging-pipe (NUL-ended JSON)."""

    def __init__(self, profile):
        self.to_chrome_r, self.to_chrome_w = os.pipe()
        self.from_chrome_r, self.from_chrome_w = os.pipe()
        args = [shutil.which("chromium") or "chromium", "--headless", "--no-sandbox", "--disable-gpu",
                "--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--remote-debugging-pipe",
                "--no-first-run", "--no-default-browser-check", "--user-data-dir=" + profile,
                "--autoplay-policy=user-gesture-required", "about:blank"]

        def wire():
            os.dup2(self.to_chrome_r, 3)
            os.dup2(self.from_chrome_w, 4)

        self.process = subprocess.Popen(args, pass_fds=(3, 4), preexec_fn=wire, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        os.close(self.to_chrome_r)
        os.close(self.from_chrome_w)
        self.buffer = b""
        self.next_id = 0
        self.events = []
        self.targets = {}
        self.target = self.call("Target.createTarget", {"url": "about:blank"})["targetId"]
        self.session = self.call("Target.attachToTarget", {"targetId": self.target, "flatten": True})["sessionId"]
        self.page("Page.enable")
        self.page("Runtime.enable")

    def _read(self):
        while b"\0" not in self.buffer:
            chunk = os.read(self.from_chrome_r, 1 << 20)
            if not chunk:
                raise RuntimeError("the browser went away")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, params=None, session=None):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self.to_chrome_w, json.dumps(message).encode() + b"\0")
        while True:
            reply = self._read()
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError(f"{method}: {reply['error']}")
                return reply.get("result", {})
            self.events.append(reply)

    def page(self, method, params=None):
        return self.call(method, params, self.session)

    def open_tab(self, url):
        """A second tab on the same browser profile; returns its session."""
        target = self.call("Target.createTarget", {"url": url})["targetId"]
        session = self.call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        self.targets[session] = target
        self.call("Runtime.enable", session=session)
        return session

    def target_of(self, session):
        return self.targets[session]

    def js(self, expression, session=None):
        reply = self.call("Runtime.evaluate", {"expression": expression, "returnByValue": True, "awaitPromise": True},
                          session or self.session)
        if "exceptionDetails" in reply:
            return None
        return reply["result"].get("value")

    def close(self):
        try:
            self.call("Browser.close")
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()


def serve(site):
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

    handler = functools.partial(Quiet, directory=site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def dump(browser, session=None):
    return browser.js("window.solitaireDump ? window.solitaireDump() : null", session)


def wait_for(browser, condition, seconds, step=0.05, session=None):
    end = time.time() + seconds
    while time.time() < end:
        state = dump(browser, session)
        if state and condition(state):
            return state
        time.sleep(step)
    return None


def on_table(state):
    """The table scene shows its cards (being dealt or at rest)."""
    view = state.get("view") or {}
    return state.get("scene") == "Stage" and any(view.get("piles", {}).values())


def playable(state):
    """The table is dealt and at rest, with no window over it."""
    view = state.get("view") or {}
    return state.get("scene") == "Stage" and any(view.get("piles", {}).values()) and not view.get("busy") and \
        not view.get("animating") and not state.get("windows") and not state.get("loadingOverlay")


def tap_point(state, item):
    """Where a touch reaches a card or pile holder, in CSS pixels (the game reports canvas pixels)."""
    at = ((state.get("view") or {}).get("taps") or {}).get(str(item))
    return (at[0] / RATIO, at[1] / RATIO) if at else None


def touch(browser, kind, x, y, session=None):
    points = [] if kind == "touchEnd" else [{"x": x, "y": y, "id": 1, "radiusX": 2, "radiusY": 2, "force": 1}]
    browser.call("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points}, session or browser.session)


def tap(browser, x, y, session=None):
    touch(browser, "touchStart", x, y, session)
    time.sleep(0.05)
    touch(browser, "touchEnd", x, y, session)


def drag(browser, start, end, steps=8, session=None):
    """A finger put down at start, carried to end in steps a frame apart, lifted there."""
    (x0, y0), (x1, y1) = start, end
    touch(browser, "touchStart", x0, y0, session)
    for i in range(1, steps + 1):
        touch(browser, "touchMove", x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps, session)
        time.sleep(1 / 60)
    touch(browser, "touchEnd", x1, y1, session)


def carry(browser, x, y):
    """A card lifted at (x, y) and carried down the screen a step a frame, still held; the page's frame
    costs are recorded from the touch on (window.solitaireFrameCosts)."""
    browser.js("window.solitaireFrameCosts = []")
    touch(browser, "touchStart", x, y)
    for i in range(1, 16):
        touch(browser, "touchMove", x + i * 4, y + i * 12)
        time.sleep(1 / 60)


def screenshot(browser, path):
    data = browser.page("Page.captureScreenshot", {"format": "png"})["data"]
    with open(path, "wb") as f:
        f.write(base64.b64decode(data))
    print("     screenshot", path, flush=True)


def phone(browser, width, height, session=None):
    session = session or browser.session
    browser.call("Emulation.setDeviceMetricsOverride",
                 {"width": width, "height": height, "deviceScaleFactor": RATIO, "mobile": True,
                  "screenOrientation": {"type": "portraitPrimary" if height > width else "landscapePrimary",
                                        "angle": 0 if height > width else 90}}, session)
    browser.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5}, session)


def face_up_tops(state):
    """Cards a tap might move: the face-up top card of each pile (view piles: id -> [[card, up]...])."""
    tops = []
    for holder, cards in (state.get("view") or {}).get("piles", {}).items():
        if cards and cards[-1][1]:
            tops.append((holder, cards[-1][0]))
    return tops


def console(browser, lines=30):
    """The page's last console lines and uncaught exceptions."""
    for event in browser.events[-200:]:
        if event.get("method") == "Runtime.consoleAPICalled":
            print("     console:", " ".join(str(a.get("value", a.get("description", ""))) for a in event["params"]["args"]))
        elif event.get("method") == "Runtime.exceptionThrown":
            print("     exception:", event["params"]["exceptionDetails"].get("exception", {}).get("description", ""))


def broken_text(text):
    """Text that is not what the game wrote: bytes that were not UTF-8 (the dump's U+FFFD) or control codes."""
    return any(c == "\ufffd" or ord(c) < 0x20 or ord(c) == 0x7f for c in text)


def names_are_text(state):
    """Every node's name reads as the text the game gave it. The menu's entries are named from one string
    constant of the program, so a write over the program's constants shows there first."""
    nodes = state.get("nodes") or []
    broken = [n.get("path") for n in nodes if broken_text(n.get("name") or "")]
    check(bool(nodes) and not broken, f"every node's name is text ({len(broken)} of {len(nodes)} broken: {broken[:2]})")
    entries = [n.get("name") for n in nodes if (n.get("path") or "").rsplit("/", 1)[0] == "Canvas/HUD/Menu" and
               (n.get("name") or "").startswith("MenuEntry")]
    check(entries == [f"MenuEntry{i}" for i in range(5)], f"the menu's entries are MenuEntry0..4 ({entries})")


def moves(state):
    return (state.get("counters") or {}).get("moves", 0)


def play_a_move(browser, state, session=None):
    """Taps each face-up top card until one moves (a tap plays a card to where it goes), else the stock.
    Returns the state after the move, or None when no touch played one."""
    before = moves(state)
    for _, card in face_up_tops(state):
        centre = tap_point(state, card)
        if not centre:
            continue
        tap(browser, *centre, session)
        after = wait_for(browser, lambda s: moves(s) > before, 1.5, session=session)
        if after:
            return after
    stock = tap_point(state, -100)
    if stock:
        tap(browser, *stock, session)
        return wait_for(browser, lambda s: moves(s) > before, 2, session=session)
    return None


def find_key(value, key):
    """The first value stored under key anywhere in a dump."""
    if isinstance(value, dict):
        if key in value:
            return value[key]
        value = list(value.values())
    if isinstance(value, list):
        for item in value:
            found = find_key(item, key)
            if found is not None:
                return found
    return None


def pile_of(state, item):
    """The holder id whose pile holds the card (or that is the holder itself), as a string."""
    piles = (state.get("view") or {}).get("piles", {})
    if str(item) in piles:
        return str(item)
    for holder, cards in piles.items():
        if any(card == item for card, _ in cards):
            return holder
    return None


def drop_point(state, target):
    """Where a card carried onto target lands on it: the last card of target's pile, or the empty holder."""
    holder = pile_of(state, target)
    if holder is None:
        return None
    cards = state["view"]["piles"][holder]
    return tap_point(state, cards[-1][0] if cards else int(holder))


# The page's stored files as the browser keeps them (Emscripten's IDBFS database of the data folder):
# each path with the time it was last written.
STORED_FILES = """new Promise((done, fail) => {
  const open = indexedDB.open('/persist');
  open.onerror = () => fail(open.error);
  open.onsuccess = () => {
    const db = open.result, files = {};
    const cursor = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').openCursor();
    cursor.onerror = () => fail(cursor.error);
    cursor.onsuccess = () => {
      const at = cursor.result;
      if (!at) { db.close(); done(JSON.stringify(files)); return; }
      files[at.key] = new Date(at.value.timestamp).getTime();
      at.continue();
    };
  };
})"""

REFUSED = "The browser refuses to store the game: it runs on, but nothing is saved."

# Storage the browser refuses, made so before the page's own script runs: private modes refuse to open
# the database (at once, or by failing the request), and a full quota refuses the writes.
REFUSING = [
    ("the database cannot be opened",
     "indexedDB.open = function () { throw new DOMException('refused', 'InvalidStateError'); };"),
    ("the database request fails",
     "indexedDB.open = function () { const r = {}; setTimeout(() => { r.error = new DOMException('refused', "
     "'UnknownError'); if (r.onerror) r.onerror({ target: r, preventDefault() {} }); }, 0); return r; };"),
    ("the quota is full",
     "IDBObjectStore.prototype.put = function () { throw new DOMException('full', 'QuotaExceededError'); };"),
]


def fresh_page(url, script=None):
    """A browser of its own (a new profile: no save yet) on the page at the phone's portrait size."""
    profile = tempfile.mkdtemp(prefix="solitaire-web-profile-")
    browser = Browser(profile)
    browser.profile = profile
    phone(browser, *PHONE)
    if script:
        browser.page("Page.addScriptToEvaluateOnNewDocument", {"source": script})
    browser.page("Page.navigate", {"url": url})
    return browser


def close_fresh(browser):
    browser.close()
    shutil.rmtree(browser.profile, ignore_errors=True)


def refused_storage(url):
    """Each way of refusing: the game still plays, nothing is saved, and the page says so once."""
    for name, script in REFUSING:
        browser = fresh_page(url, script)
        try:
            state = wait_for(browser, playable, 60)
            if not check(state is not None, f"{name}: the table is playable"):
                console(browser)
                continue
            played = play_a_move(browser, state)
            second = played and wait_for(browser, playable, 5)
            played = second and play_a_move(browser, second)
            time.sleep(0.5)  # the page's write-back after the moves
            said = browser.js("document.getElementById('notice').textContent")
            stored = browser.js("JSON.stringify(window.solitaireStorage)")
            check(bool(played), f"{name}: moves play on")
            check(said == REFUSED, f"{name}: the page says once that nothing is saved ({said!r})")
            check(stored is not None and json.loads(stored)["refused"] is True, f"{name}: the page stops saving")
        finally:
            close_fresh(browser)


def whole_game(url, shots):
    """The deal's stored solution played by touch, a drag per card move and a tap on the stock per draw,
    through the win window and the card dance to the result window; screenshots in both orientations."""
    browser = fresh_page(url)
    try:
        state = wait_for(browser, playable, 60, step=0.25)
        if state:
            print(f"     load to the table at rest without a tap: {browser.js('performance.now()') / 1000:.2f} s")
        solution = find_key(state, "data2") if state else None
        if not check(bool(solution), "a new game has its stored solution"):
            return
        for number, step in enumerate(solution.split("*")):
            action, source, target = (int(part) for part in step.split(":"))
            if action == 1:
                start, end = tap_point(state, source), drop_point(state, target)
                if start is None or end is None:
                    check(False, f"step {number} ({step}): both cards are on the table")
                    return
                drag(browser, start, end)
            elif 3 <= action <= 6:
                tap(browser, *tap_point(state, -100))
            else:
                continue  # a card turned over by the game itself
            before = moves(state)
            state = wait_for(browser, lambda s: moves(s) > before and (playable(s) or s.get("windows")), 10)
            if state is None:
                check(False, f"step {number} ({step}) plays by touch")
                return
            if state.get("windows"):
                break  # the last card is home: the win window
        # The win window, the card dance, a tap and the result window.
        end = time.time() + 45
        result = None
        while time.time() < end and not result:
            time.sleep(1)
            state = dump(browser) or {}
            if (state.get("result") or {}).get("kind") == "result":
                result = state
            elif time.time() > end - 37:
                tap(browser, PHONE[0] / 2, PHONE[1] * 0.4)
        if not check(result is not None, "the whole game won by touch reaches the result window"):
            print("     the page's state:", {k: state.get(k) for k in ("scene", "windows", "result", "dance")})
            return
        time.sleep(1.0)
        screenshot(browser, os.path.join(shots, "web-result-portrait.png"))
        phone(browser, PHONE[1], PHONE[0])
        turned = wait_for(browser, lambda s: (s.get("screen") or {}).get("width") == PHONE[1] * RATIO, 10)
        check(turned is not None and (turned.get("result") or {}).get("kind") == "result",
              "landscape: the result window stays up")
        time.sleep(1.5)
        screenshot(browser, os.path.join(shots, "web-result-landscape.png"))
    finally:
        close_fresh(browser)


# The judge's worker made slow for the drag check: each table it gets is preceded by busy work in the
# worker (30 s, or window.solitaireJudgeBusyMs as it is when the worker starts), then the real search, so
# the judgement is surely still running while a card is dragged and a move is made.
SLOW_JUDGE = """(() => {
  const Real = Worker;
  window.Worker = function (url, options) {
    if (!String(url).includes('solitaire-judge')) return new Real(url, options);
    const script = new URL(url, location.href).href, base = script.slice(0, script.lastIndexOf('/') + 1);
    const busy = Number(window.solitaireJudgeBusyMs ?? 30000);
    const source = `var Module = { locateFile: p => ${JSON.stringify(base)} + p };
      importScripts(${JSON.stringify(script)});
      const handle = self.onmessage;
      self.onmessage = m => { const end = performance.now() + ${busy}; while (performance.now() < end) {} handle(m); };`;
    const worker = new Real(URL.createObjectURL(new Blob([source], { type: 'text/javascript' })), options);
    const end = worker.terminate.bind(worker);
    worker.terminate = () => { window.solitaireJudgesEnded = (window.solitaireJudgesEnded || 0) + 1; end(); };
    return worker;
  };
})();"""


def judged(state):
    """The dump's winnability section."""
    return (state or {}).get("winnability") or {}


def undo_point(state):
    """The centre of the HUD's Undo button, in CSS pixels."""
    for node in state.get("nodes", []):
        if node.get("active") and (node.get("path") or "").endswith("MainButtons/Undo") and node.get("rect"):
            x, y, w, h = node["rect"]
            return ((x + w / 2) / RATIO, (y + h / 2) / RATIO)
    return None


def winnability_note(url, shots):
    """The winnability note on the page: judged in the page's worker, shown for a new deal, judged again
    after a move and after an undo; a drag's frames with a judgement running; the judgement's time on a
    few deals. Returns the figures."""
    figures = {"ms": [], "waited": [], "drag": []}
    browser = fresh_page(url)
    try:
        state = wait_for(browser, playable, 60, step=0.25)
        if not check(state is not None, "winnability: the table is playable"):
            return figures
        start = time.time()
        first = wait_for(browser, lambda s: judged(s).get("state") not in (None, "running", "off"), 20, step=0.1)
        figures["waited"].append(time.time() - start)
        note = judged(first)
        if not check(note.get("state") == "winnable" and note.get("shown") == "Winnable",
                     f"winnability: a new deal is judged on the page and shows \"Winnable\" ({note})"):
            console(browser)
            return figures
        figures["ms"].append(note["milliseconds"])
        screenshot(browser, os.path.join(shots, "web-winnable.png"))
        dealt = note["position"]
        moved = play_a_move(browser, first)
        after = moved and wait_for(browser, lambda s: judged(s).get("position") not in (None, dealt) and
                                   judged(s).get("state") not in ("running", "off"), 20, step=0.1)
        note = judged(after)
        check(bool(after) and note.get("state") in ("winnable", "cannot be won", "undecided") and
              note.get("shown") == {"winnable": "Winnable", "cannot be won": "Cannot be won"}.get(note.get("state"), ""),
              f"winnability: after a move the new table is judged and its note shown ({note.get('state')})")
        if after and note.get("state") != "undecided":
            figures["ms"].append(note["milliseconds"])
        at = undo_point(wait_for(browser, playable, 5) or {})
        if check(at is not None, "winnability: the Undo button is on the table"):
            tap(browser, *at)
            back = wait_for(browser, lambda s: judged(s).get("position") == dealt and
                            judged(s).get("state") not in ("running", "off"), 20, step=0.1)
            check(back is not None and judged(back).get("state") == "winnable" and
                  judged(back).get("shown") == "Winnable", "winnability: after an undo the dealt table shows "
                  f"\"Winnable\" again ({judged(back)})")
    finally:
        close_fresh(browser)

    # A drag while the worker is busy with a judgement: the frames keep their pace. (The first card lifted
    # on a page costs one long frame, judgement or not: a drag put back where it began comes first.)
    browser = fresh_page(url, SLOW_JUDGE)
    try:
        state = wait_for(browser, playable, 60, step=0.25)
        tops = face_up_tops(state) if state else []
        if tops:
            start = tap_point(state, tops[0][1])
            drag(browser, start, (start[0] + 20, start[1] + 60))
        running = state and wait_for(browser, lambda s: judged(s).get("state") == "running" and playable(s), 5)
        tops = face_up_tops(running) if running else []
        if check(bool(tops), "winnability: a judgement running and a card to drag"):
            x, y = tap_point(running, tops[0][1])
            carry(browser, x, y)
            lifted = dump(browser)
            touch(browser, "touchEnd", x + 60, y + 180)
            costs = sorted(browser.js("window.solitaireFrameCosts || []") or [])
            figures["drag"] = costs
            check(judged(lifted).get("state") == "running" and len(costs) >= 10 and costs[-1] < 16,
                  f"winnability: with a judgement running, a drag's frames stay under 16 ms "
                  f"({judged(lifted).get('state')}, worst {costs[-1] if costs else None} ms over {len(costs)})")
        # A move while the worker still searches: that worker is ended and the new table gets its answer
        # (from a worker that is not held busy).
        state = wait_for(browser, lambda s: playable(s) and judged(s).get("state") == "running", 3)
        if check(state is not None, "winnability: still judging once the drag is over"):
            browser.js("window.solitaireJudgeBusyMs = 0")
            ended = browser.js("window.solitaireJudgesEnded || 0")
            moved = play_a_move(browser, state)
            answered = moved and wait_for(browser, lambda s: judged(s).get("state") not in (None, "running", "off"),
                                          20, step=0.25)
            check(bool(answered) and browser.js("window.solitaireJudgesEnded || 0") > ended,
                  "winnability: a move during a judgement ends the worker searching and the new table is judged "
                  f"(moved: {moved is not None}, answer: {judged(answered).get('state') if answered else None}, "
                  f"workers ended: {browser.js('window.solitaireJudgesEnded || 0') - ended})")
    finally:
        close_fresh(browser)

    # The judgement's time on a few more new deals (each a fresh browser: a deal of its own).
    for _ in range(4):
        browser = fresh_page(url)
        try:
            if wait_for(browser, playable, 60, step=0.25):
                start = time.time()
                first = wait_for(browser, lambda s: judged(s).get("state") not in (None, "running", "off"), 20,
                                 step=0.1)
                if first and judged(first).get("milliseconds") is not None:
                    figures["waited"].append(time.time() - start)
                    figures["ms"].append(judged(first)["milliseconds"])
        finally:
            close_fresh(browser)
    return figures


def main():
    site = sys.argv[1]
    shots = sys.argv[sys.argv.index("--shots") + 1] if "--shots" in sys.argv else os.path.join(site, "..", "shots")
    os.makedirs(shots, exist_ok=True)
    server = serve(site)
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    profile = tempfile.mkdtemp(prefix="solitaire-web-profile-")
    browser = Browser(profile)
    try:
        phone(browser, *PHONE)
        browser.page("Page.navigate", {"url": url})
        # As a player starts: once the dealt table shows, taps on the table's empty lower part until one
        # lands the deal. (The dump is asked a few times a second only: each one costs the page's frame time.)
        shown = wait_for(browser, on_table, 60, step=0.25)
        shown_ms = browser.js("performance.now()")
        state, taps = shown if shown and playable(shown) else None, 0
        while shown and not state and taps < 40:
            tap(browser, PHONE[0] / 2, PHONE[1] * 0.75)
            taps += 1
            state = wait_for(browser, playable, 0.25, step=0.1)
        state = wait_for(browser, playable, 60, step=0.1)
        if not check(state is not None, "the table is playable after loading the page"):
            console(browser)
            last = dump(browser) or {}
            print("     the page's state:", {k: last.get(k) for k in ("scene", "screen", "windows", "loadingOverlay")},
                  (last.get("view") or {}).get("busy"))
            return 1
        loaded_ms = browser.js("performance.now()")
        screen = state.get("screen") or {}
        check([screen.get("width"), screen.get("height")] == [PHONE[0] * RATIO, PHONE[1] * RATIO],
              f"portrait: the game draws at the phone's pixel size ({screen})")
        screenshot(browser, os.path.join(shots, "web-portrait.png"))
        names_are_text(state)

        # A tap on each face-up top card until one moves, else on the stock.
        moved = play_a_move(browser, state)
        check(moved is not None, "a touch on the table plays a move")

        # A drag in flight: a face-up card lifted and carried halfway down the screen.
        state = wait_for(browser, lambda s: True, 1)
        tops = face_up_tops(state)
        frame_costs = []
        if check(bool(tops), "a face-up card to drag"):
            x, y = tap_point(state, tops[0][1])
            carry(browser, x, y)
            time.sleep(0.2)
            screenshot(browser, os.path.join(shots, "web-drag.png"))
            lifted = dump(browser)
            touch(browser, "touchEnd", x + 60, y + 180)
            frame_costs = browser.js("window.solitaireFrameCosts || []") or []
            check(lifted is not None and moves(lifted) >= moves(state), "the dump answers during a drag")

        # The move is in the browser's storage once the page has written it back: reload, same game.
        state = wait_for(browser, playable, 5)
        saved = wait_for(browser, lambda s: browser.js("window.solitaireStorage.syncing") is False and
                         browser.js("window.solitaireTimes.lastSave || 0") > 0, 5)
        check(saved is not None, "the page wrote the game to the browser's storage")
        state = dump(browser)
        browser.page("Page.reload")
        time.sleep(0.5)
        again = wait_for(browser, playable, 60)
        check(again is not None and again["engine"]["piles"] == state["engine"]["piles"] and
              moves(again) == moves(state), "after a reload the same game is on the table")

        # Landscape: the canvas follows the screen, the game its new size.
        phone(browser, PHONE[1], PHONE[0])
        turned = wait_for(browser, lambda s: (s.get("screen") or {}).get("width") == PHONE[1] * RATIO, 10)
        check(turned is not None, "landscape: the game takes the turned screen's pixel size")
        time.sleep(1.0)
        screenshot(browser, os.path.join(shots, "web-landscape.png"))

        # A second tab of the game does not get the save, and says so; what it plays never reaches the save.
        kept = dump(browser)
        stored = browser.js(STORED_FILES)
        tab = browser.open_tab(url)
        said = None
        for _ in range(100):
            said = browser.js("(document.getElementById('notice') || {}).textContent", tab)
            if said:
                break
            time.sleep(0.1)
        check(bool(said) and "open in another tab" in said and
              browser.js("window.solitaireStorage && window.solitaireStorage.saving", tab) is False,
              f"a second tab says the game is open elsewhere and does not save ({said!r})")
        # (the tab in front: a tab behind gets no frames)
        browser.call("Target.activateTarget", {"targetId": browser.target_of(tab)})
        phone(browser, *PHONE, session=tab)
        other = wait_for(browser, playable, 60, session=tab)
        played = other is not None and play_a_move(browser, other, session=tab) is not None
        check(played, "the second tab plays from its own copy")
        time.sleep(1.5)  # time for a write-back, were the second tab to make one
        check(stored is not None and browser.js(STORED_FILES) == stored,
              "the files in the browser's storage are untouched by the second tab's play")
        browser.call("Target.closeTarget", {"targetId": browser.target_of(tab)})
        browser.call("Target.activateTarget", {"targetId": browser.target})
        browser.page("Page.reload")
        time.sleep(0.5)
        again = wait_for(browser, playable, 60)
        check(again is not None and again["engine"]["piles"] == kept["engine"]["piles"] and
              moves(again) == moves(kept), "after the second tab played, the first tab's save is the same game")

        # Figures (printed, not checked).
        sizes = {}
        for name in ("index.html", "solitaire.js", "solitaire.wasm", "solitaire.data", "solitaire-judge.js",
                     "solitaire-judge.wasm"):
            with open(os.path.join(site, name), "rb") as f:
                sizes[name] = len(gzip.compress(f.read(), 9))
        memory = browser.js("(performance.memory ? performance.memory.usedJSHeapSize : 0) + "
                            "(typeof HEAP8 !== 'undefined' ? HEAP8.length : 0)")
        metrics = {m["name"]: m["value"] for m in browser.page("Performance.getMetrics").get("metrics", [])} \
            if browser.page("Performance.enable") is not None else {}
        costs = sorted(frame_costs)
        print("figures:")
        print(f"  load to the dealt table on screen: {shown_ms / 1000:.2f} s, playable after a tap that lands the deal: "
              f"{loaded_ms / 1000:.2f} s after {taps} taps (with the logo)")
        if costs:
            print(f"  frame cost during a drag: median {costs[len(costs) // 2]:.1f} ms, "
                  f"worst {costs[-1]:.1f} ms over {len(costs)} frames")
        print(f"  download gzipped: {sum(sizes.values()) / 1e6:.2f} MB {sizes}")
        print(f"  memory: wasm heap + JS heap {memory / 1e6:.0f} MB, JS heap total "
              f"{metrics.get('JSHeapTotalSize', 0) / 1e6:.0f} MB")
        browser.close()
        refused_storage(url)
        whole_game(url, shots)
        judge = winnability_note(url, shots)
        ms, waited = sorted(judge["ms"]), sorted(judge["waited"])
        if ms:
            print(f"  winnability judgement in the page's worker: median {ms[len(ms) // 2]:.0f} ms "
                  f"(solver time, {len(ms)} tables: {[round(m) for m in ms]}); dealt table at rest to its note "
                  f"shown: median {waited[len(waited) // 2]:.2f} s")
        if judge["drag"]:
            costs = judge["drag"]
            print(f"  frame cost during a drag with a judgement running: median {costs[len(costs) // 2]:.1f} ms, "
                  f"worst {costs[-1]:.1f} ms over {len(costs)} frames")
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    passed = not FAILURES
    print(f"web: {'all checks passed' if passed else str(len(FAILURES)) + ' checks failed'}")
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
