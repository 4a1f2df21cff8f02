#!/usr/bin/env python3
"""The folder graph of the sources, from their includes.

  scripts/folder-graph.py            (from anywhere; reads the repository this script is in)

Prints one line per folder-to-folder edge with the number of includes behind it, then the cycles,
the includes that leave platform/ and the includes of a folder its layer may not use (LAYERS below,
the folder table of the architecture page). A folder is a top-level source folder (engine, art, hud, ...)
or a subfolder of platform/ (platform/ui, platform/input, ...); tests/, bench/ and build folders
are left out. Exits 1 when there is a folder cycle, a file in platform/ includes anything outside
platform/, or a folder includes one its layer may not use; else 0.
"""
import collections
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDERS = ['engine', 'commands', 'settings', 'art', 'sounds', 'consent', 'widgets', 'view', 'hud', 'screens',
           'calendar', 'services', 'game', 'app', 'tools']
# The layers from the bottom up: each folder and the folders it may use besides platform/ (which
# every folder but engine/ may use). engine/ uses the standard library only.
LAYERS = {
    'engine': set(),
    'commands': {'engine'},
    'art': set(),
    'sounds': set(),
    'consent': {'art'},
    'settings': {'art', 'sounds'},
    'services': {'consent', 'art'},
    'widgets': {'settings', 'art', 'sounds'},
    'view': {'engine', 'commands', 'settings', 'widgets', 'art'},
    'hud': {'settings', 'widgets', 'services', 'art'},
    'screens': {'settings', 'widgets', 'services', 'art'},
    'calendar': {'engine', 'settings', 'widgets', 'screens', 'services', 'art'},
    'game': {'engine', 'commands', 'settings', 'art', 'sounds', 'consent', 'widgets', 'view', 'hud', 'screens',
             'calendar', 'services'},
    'app': set(FOLDERS),
    'tools': {'engine', 'commands'},
}
INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')


def folder(path):
    """The folder a repository path belongs to, or None for what the graph leaves out."""
    parts = path.split('/')
    if parts[0] == 'platform':
        return 'platform/' + parts[1] if len(parts) > 2 else 'platform'
    if parts[0] in FOLDERS and len(parts) > 1:
        return parts[0]
    return None


def sources():
    for top in ['platform'] + FOLDERS:
        base = os.path.join(ROOT, top)
        for dirpath, dirnames, filenames in os.walk(base):
            dirnames[:] = sorted(d for d in dirnames if not d.startswith(('.', 'build')))
            for name in sorted(filenames):
                if name.endswith(('.h', '.hpp', '.cpp', '.cc')):
                    full = os.path.join(dirpath, name)
                    yield os.path.relpath(full, ROOT).replace(os.sep, '/')


def cycles(graph):
    """Strongly connected components of more than one folder (Tarjan), each sorted."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(graph[v]):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            component = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                component.append(w)
                if w == v:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    for v in sorted(graph):
        if v not in index:
            visit(v)
    return found


def main():
    edges = collections.Counter()
    leaving_platform = []
    upward = []
    for path in sources():
        src = folder(path)
        with open(os.path.join(ROOT, path), errors='ignore') as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                target = m.group(1)
                top = target.split('/')[0]
                if src.startswith('platform') and top != 'platform' and '/' in target and \
                        os.path.isdir(os.path.join(ROOT, top)):
                    # A file of the repository outside platform/ (a library header is no such file).
                    leaving_platform.append(f'{path}:{number}: {target}')
                dst = folder(target)
                if dst and dst != src:
                    edges[(src, dst)] += 1
                    if not src.startswith('platform') and src in LAYERS:
                        may = LAYERS[src] | ({'platform'} if src != 'engine' else set())
                        if dst.split('/')[0] not in may:
                            upward.append(f'{path}:{number}: {target}')
    for (a, b), n in sorted(edges.items()):
        print(f'{a} -> {b} ({n})')
    graph = collections.defaultdict(set)
    for a, b in edges:
        graph[a].add(b)
        graph[b]
    found = cycles(graph)
    print('cycles:', ', '.join(' <-> '.join(c) for c in found) if found else 'none')
    print('includes leaving platform/:', 'none' if not leaving_platform else len(leaving_platform))
    for line in leaving_platform:
        print('  ' + line)
    print('includes outside the layer:', 'none' if not upward else len(upward))
    for line in upward:
        print('  ' + line)
    return 1 if found or leaving_platform or upward else 0


if __name__ == '__main__':
    sys.exit(main())
