#!/usr/bin/env python3
"""Fails when an include runs up the layers (CONTRIBUTING.md, "The layers").

Each layer lists the layers its files may include; a layer includes itself.
A file belongs to the first layer whose pattern matches its path."""
import pathlib
import re
import sys

# (layer, path pattern, layers it may include), lowest first.
LAYERS = [
    ("go", r"go/", []),
    ("services", r"platform/(sqlite_|store_file|small_file|locale_number_parser|standins/|memory/)", ["interfaces"]),
    ("interfaces", r"platform/", []),
    ("core", r"Assets/Script/", ["interfaces"]),
    ("boards", r"boards/", ["go", "core", "services", "interfaces"]),
    ("library", r"library/", ["boards", "go", "core", "services", "interfaces"]),
    ("app", r"app/", ["library", "boards", "go", "core", "services", "interfaces"]),
    ("tools", r"tools/", ["library", "boards", "go", "core", "services", "interfaces"]),
]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def layer_of(path):
    for name, pattern, _ in LAYERS:
        if re.match(pattern, path):
            return name
    return None


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    allowed = {name: set(uses) | {name} for name, _, uses in LAYERS}
    faults = []
    for file in sorted(root.rglob("*")):
        if file.suffix not in (".h", ".cpp") or "build" in file.relative_to(root).parts[:1]:
            continue
        source = file.relative_to(root).as_posix()
        own = layer_of(source)
        if own is None:  # tests and benchmarks may use every layer
            continue
        for number, line in enumerate(file.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = layer_of(match.group(1))
            if target is not None and target not in allowed[own]:
                faults.append(f"{source}:{number}: {own} includes {match.group(1)} ({target})")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
