#!/usr/bin/env python3
"""check_includes.py ROOT [GRAPH]: every #include "..." of ROOT's own C++ files against the folder
graph (by default ROOT/tools/include_graph.txt). Prints each forbidden include as
FILE:LINE: FOLDER -> FOLDER (#include "...") and exits 1; exits 0 when the tree keeps the graph.
A file in a folder the graph does not name is reported too, so that a new folder gets its place."""
import pathlib
import re
import sys

SOURCES = (".h", ".cpp")
SKIPPED = {"build"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def read_graph(path):
    graph = {}
    for number, line in enumerate(path.read_text().splitlines(), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        folder, sep, allowed = line.partition(":")
        if not sep:
            sys.exit(f"{path}:{number}: expected 'folder: folders it may include'")
        graph[folder.strip()] = set(allowed.split())
    return graph


def folder_of(relative, graph):
    """The longest folder of the graph that holds `relative` (a path below the root), or None."""
    parts = relative.parts[:-1]
    for length in range(len(parts), 0, -1):
        folder = "/".join(parts[:length])
        if folder in graph:
            return folder
    return None


def source_files(root):
    for path in sorted(root.rglob("*")):
        relative = path.relative_to(root)
        if relative.parts[0] in SKIPPED or relative.parts[0].startswith(("build", ".")):
            continue
        if path.suffix in SOURCES and path.is_file():
            yield path, relative


def included_file(root, path, name):
    """The project file an include names: beside the includer first, then from the root."""
    for candidate in (path.parent / name, root / name):
        if candidate.is_file():
            return candidate.resolve().relative_to(root)
    return None


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    graph = read_graph(pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else root / "tools/include_graph.txt")
    faults = []
    for path, relative in source_files(root):
        source = folder_of(relative, graph)
        if source is None:
            faults.append(f"{relative}: its folder is not in the include graph")
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target_file = included_file(root, path, match.group(1))
            if target_file is None:
                continue  # not one of the project's files (a generated header, say)
            target = folder_of(target_file, graph)
            if target != source and target not in graph[source]:
                faults.append(f"{relative}:{number}: {source} -> {target or target_file.parent} "
                              f'(#include "{match.group(1)}")')
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) break the folder graph", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
