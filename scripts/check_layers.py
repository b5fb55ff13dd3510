#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer its own layer does not depend on.

Usage: check_layers.py SOURCE_DIR LAYERS_FILE

LAYERS_FILE is written by the build (layers.txt in the build folder): one layer a line as
"name|dir,dir|dep,dep", in declaration order, each naming only layers declared before it. A layer may
include its own headers and those of the layers it reaches through its dependencies, nothing else.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
SOURCES = ('.h', '.hpp', '.cpp', '.cc', '.inl')


def read_layers(path):
    layers = []
    with open(path) as f:
        for line in f:
            line = line.strip()
            if not line:
                continue
            name, dirs, deps = (line.split('|') + ['', ''])[:3]
            layers.append((name, [d for d in dirs.split(',') if d], [d for d in deps.split(',') if d]))
    return layers


def main():
    root, layers_file = sys.argv[1], sys.argv[2]
    layers = read_layers(layers_file)
    order = {name: i for i, (name, _, _) in enumerate(layers)}
    deps = {name: d for name, _, d in layers}
    problems = []

    # The declared graph itself must point backwards only, so it has no cycle.
    for name, _, ds in layers:
        for d in ds:
            if d not in order or order[d] >= order[name]:
                problems.append(f"layer {name} depends on {d}, which is not declared before it")

    reach = {}
    for name, _, _ in layers:  # declaration order: every dependency is done first
        r = {name}
        for d in deps[name]:
            r |= reach.get(d, {d})
        reach[name] = r

    owners = sorted(((os.path.normpath(d), name) for name, dirs, _ in layers for d in dirs),
                    key=lambda p: -len(p[0]))

    def owner(rel):
        for d, name in owners:
            if rel == d or rel.startswith(d + os.sep):
                return name
        return None

    # Quoted includes are looked up beside the file, then from the include roots the build gives.
    roots = [root, os.path.join(root, 'tests'), os.path.join(root, 'tests', 'support')]

    def resolve(src_dir, inc):
        for base in [src_dir] + roots:
            p = os.path.normpath(os.path.join(base, inc))
            if os.path.isfile(p):
                return os.path.relpath(p, root)
        return None

    checked = 0
    for name, dirs, _ in layers:
        for d in dirs:
            top = os.path.join(root, d)
            for dirpath, _, files in os.walk(top):
                for fn in files:
                    if not fn.endswith(SOURCES):
                        continue
                    path = os.path.join(dirpath, fn)
                    rel = os.path.relpath(path, root)
                    if owner(rel) != name:
                        continue  # a nested folder that is a layer of its own
                    with open(path, encoding='utf-8', errors='replace') as f:
                        text = f.read()
                    for m in INCLUDE.finditer(text):
                        target = resolve(dirpath, m.group(1))
                        if target is None:
                            continue
                        to = owner(target)
                        checked += 1
                        if to is not None and to not in reach[name]:
                            line = text.count('\n', 0, m.start()) + 1
                            problems.append(f"{rel}:{line}: {name} includes {m.group(1)} of {to}, "
                                            f"which {name} does not depend on")

    for p in problems:
        print(p)
    print(f"{checked} includes checked, {len(problems)} against the layer order")
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
