#!/usr/bin/env python3
"""A watchpoint for the page's memory: which code writes into an address range while the page starts.

WebAssembly traps no write to a low or read-only address, so a stray write through a null or stale
pointer shows only later, as data gone wrong. This copies a built page (SITE), has binaryen instrument
every load and store of its .wasm (wasm-opt --instrument-memory: each store first calls the page's
script with its address), opens the copy in headless Chromium at the phone's portrait size until the
table is on screen, and prints each store instruction that wrote into the range: the addresses it
covered, how often, the base pointers it used and the call stack of its first write. The range is by
default the program's constants (the .wasm's first data segment, its read-only strings and tables),
where no store belongs. Stacks name functions when the page was linked with --profiling-funcs
(scripts/web.sh names); else they give wasm function numbers. Not seen: bulk copies and fills
(memory.copy, memory.fill, in code compiled with bulk memory) and writes from the page's script.

Usage: watch_stores.py SITE [--range LO HI] [--seconds N]. Exit 0 when no store wrote into the range.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser_test as bt  # noqa: E402


def leb(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, at


def first_data_segment(wasm):
    """(address, size) of the module's first active data segment with a constant address."""
    data, at = open(wasm, "rb").read(), 8
    while at < len(data):
        section, at = data[at], at + 1
        size, at = leb(data, at)
        if section == 11:
            _, j = leb(data, at)  # segment count
            flags, j = leb(data, j)
            if flags != 0 or data[j] != 0x41:
                break
            address, j = leb(data, j + 1)  # (a signed LEB: read so while it is positive)
            length, _ = leb(data, j + 1)  # past the expression's end
            return address, length
        at += size
    raise SystemExit(f"{wasm}: no data segment at a constant address")


# The page's side of the instrumentation: every instrumented store passes its address through
# store_ptr; those into [LO, HI) are gathered per store instruction (binaryen's id for it).
WATCH = """(function () {
  const LO = %d, HI = %d;
  const sites = new Map();
  const same = (id, value) => value;
  const env = {
    load_ptr: (id, bytes, offset, pointer) => pointer,
    store_ptr: (id, bytes, offset, pointer) => {
      const at = (pointer + offset) >>> 0;
      if (at < HI && at + bytes > LO) {
        let site = sites.get(id);
        if (!site) {
          const stack = new Error().stack.split('\\n').slice(2, 12).map((l) => l.trim().split(' ')[1]);
          site = { id, low: at, high: at + bytes, count: 0, pointers: [], stack, firstMs: performance.now() };
          sites.set(id, site);
        }
        site.count++;
        site.low = Math.min(site.low, at);
        site.high = Math.max(site.high, at + bytes);
        if (site.pointers.length < 8 && !site.pointers.includes(pointer)) site.pointers.push(pointer);
      }
      return pointer;
    },
  };
  for (const kind of ['load_val', 'store_val', 'struct_get_val', 'struct_set_val', 'array_get_val', 'array_set_val'])
    for (const type of ['i32', 'i64', 'f32', 'f64']) env[kind + '_' + type] = same;
  env.array_get_index = same;
  env.array_set_index = same;
  window.watchedStores = () => JSON.stringify([...sites.values()]);
  Module.instantiateWasm = (imports, done) => {
    for (const name in env) if (!(name in imports.env)) imports.env[name] = env[name];
    WebAssembly.instantiateStreaming(fetch('solitaire.wasm'), imports)
      .then((made) => done(made.instance, made.module))
      .catch((error) => console.error('watch_stores: the instrumented module does not start: ' + error));
    return {};
  };
})();
"""


def main():
    args = sys.argv[1:]
    if not args or args[0].startswith("-"):
        raise SystemExit(__doc__)
    site = args[0]
    seconds = float(args[args.index("--seconds") + 1]) if "--seconds" in args else 120
    wasm = os.path.join(site, "solitaire.wasm")
    if "--range" in args:
        low, high = int(args[args.index("--range") + 1]), int(args[args.index("--range") + 2])
    else:
        start, size = first_data_segment(wasm)
        low, high = start, start + size
    copy = tempfile.mkdtemp(prefix="solitaire-watch-")
    try:
        for name in ("index.html", "solitaire.js", "solitaire.data"):
            shutil.copy(os.path.join(site, name), copy)
        subprocess.run(["wasm-opt", "--instrument-memory", "-all", "-g", wasm, "-o",
                        os.path.join(copy, "solitaire.wasm")], check=True)
        with open(os.path.join(copy, "watch.js"), "w") as f:
            f.write(WATCH % (low, high))
        page = os.path.join(copy, "index.html")
        with open(page) as f:
            html = f.read()
        loader = '<script async src="solitaire.js"></script>'
        if loader not in html:
            raise SystemExit("index.html: the loader's script tag is not where this expects it")
        with open(page, "w") as f:
            f.write(html.replace(loader, '<script src="watch.js"></script>\n' + loader))
        print(f"watching stores into [{low}, {high}) while the page starts (at most {seconds:.0f} s)", flush=True)
        server = bt.serve(copy)
        profile = tempfile.mkdtemp(prefix="solitaire-watch-profile-")
        browser = bt.Browser(profile)
        try:
            bt.phone(browser, *bt.PHONE)
            browser.page("Page.navigate", {"url": f"http://127.0.0.1:{server.server_address[1]}/index.html"})
            shown = bt.wait_for(browser, bt.on_table, seconds, step=1)
            print("the table is on screen" if shown else "the table did not show in time")
            sites = json.loads(browser.js("window.watchedStores ? window.watchedStores() : '[]'") or "[]")
            if not shown:
                bt.console(browser)
        finally:
            browser.close()
            server.shutdown()
            shutil.rmtree(profile, ignore_errors=True)
    finally:
        shutil.rmtree(copy, ignore_errors=True)
    for s in sorted(sites, key=lambda s: s["firstMs"]):
        print(f"store {s['id']}: [{s['low']}, {s['high']}) {s['count']} times, base pointers {s['pointers']}, "
              f"first at {s['firstMs'] / 1000:.2f} s\n    " + " < ".join(s["stack"]))
    print(f"{len(sites)} store instructions wrote into the range")
    return 1 if sites else 0


if __name__ == "__main__":
    sys.exit(main())
