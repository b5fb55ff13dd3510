#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer its own layer does not depend on.

Usage: check_layers.py SOURCE_DIR LAYERS_FILE

LAYERS_FILE is written by the build (layers.txt in the build folder): one layer a line as
"name|dir,dir|dep,dep", in declaration order, each naming only layers declared before it. A layer may
include its own headers and those of the layers it reaches through its dependencies, nothing else.

Also fails when a record header (one that declares a Fields() or XmlFields()) reaches, directly or
through other headers, a serialisation header (the field-list macros or a format), and when a
field-list header (one that defines them, VELMO_FIELDS_OF) reaches a format: a record's field list is
seen only by the code that reads or writes it.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
SOURCES = ('.h', '.hpp', '.cpp', '.cc', '.inl')

FIELD_MACROS = 'engine/platform/Fields.h'
FORMATS = {'engine/platform/Json.h', 'engine/platform/Xml.h', 'engine/platform/ConfigRead.h'}
SERIALISATION = FORMATS | {FIELD_MACROS, 'engine/platform/FieldConcepts.h'}
COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/', re.S)
DECLARES_FIELDS = re.compile(r'\bstatic\s+(?:inline\s+)?auto\s+(?:Xml)?Fields\s*\(\s*\)|\bVELMO_FIELDS\s*\(')
DEFINES_FIELDS = re.compile(r'\bVELMO_FIELDS_OF\s*\(|\bauto\s+[\w:]+::(?:Xml)?Fields\s*\(\s*\)\s*\{')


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


WHY = {
    'record header': 'a record header declares its field lists and includes no serialisation header',
    'field-list header': f'a field-list header includes {FIELD_MACROS} and record headers, no format',
}


def check_record_headers(files):
    """Record headers reach no serialisation header; field-list headers reach no format."""
    chains = {}

    def reach(path):  # every header path includes, directly or not, with the chain that gets there
        if path not in chains:
            chains[path] = {}
            for inc in files.get(path, ([], ''))[0]:
                if inc not in chains[path]:
                    chains[path][inc] = [inc]
                for deeper, chain in reach(inc).items():
                    if deeper not in chains[path]:
                        chains[path][deeper] = [inc] + chain
        return chains[path]

    problems = []
    for path, (_, code) in sorted(files.items()):
        if not path.endswith(('.h', '.hpp')) or path in SERIALISATION:
            continue
        if DECLARES_FIELDS.search(code):
            banned, what = SERIALISATION, 'record header'
        elif DEFINES_FIELDS.search(code):
            banned, what = FORMATS, 'field-list header'
        else:
            continue
        for target, chain in sorted(reach(path).items()):
            if target in banned:
                via = f" through {' -> '.join(chain[:-1])}" if len(chain) > 1 else ''
                problems.append(f"{path}: {what} reaches {target}{via}; {WHY[what]}")
    return problems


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
    sources = {}  # file -> (the files it includes, its code without comments)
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
                    included = sources.setdefault(rel, ([], COMMENT.sub('', text)))[0]
                    for m in INCLUDE.finditer(text):
                        target = resolve(dirpath, m.group(1))
                        if target is None:
                            continue
                        included.append(target)
                        to = owner(target)
                        checked += 1
                        if to is not None and to not in reach[name]:
                            line = text.count('\n', 0, m.start()) + 1
                            problems.append(f"{rel}:{line}: {name} includes {m.group(1)} of {to}, "
                                            f"which {name} does not depend on")

    records = check_record_headers(sources)

    for p in problems + records:
        print(p)
    print(f"{checked} includes checked, {len(problems)} against the layer order, "
          f"{len(records)} bringing field lists or formats into record headers")
    return 1 if problems or records else 0


if __name__ == '__main__':
    sys.exit(main())
