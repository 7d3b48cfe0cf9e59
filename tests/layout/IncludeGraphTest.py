#!/usr/bin/env python3
"""The include check on small trees: what it lets through, and what it names when it stops."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "tools/check_includes.py"
GRAPH = "low:\nhigh: low\nhigh/inner: low\n"

# name, files of the tree, the lines the check prints (empty: it passes)
CASES = [
    ("downward include passes", {"high/A.cpp": '#include "low/B.h"\n', "low/B.h": ""}, []),
    ("own folder by bare name passes", {"low/A.cpp": '#include "B.h"\n', "low/B.h": ""}, []),
    ("upward include names file, line and edge",
     {"low/A.cpp": '// one\n#include "high/B.h"\n', "high/B.h": ""},
     ['low/A.cpp:2: low -> high (#include "high/B.h")']),
    ("bare name beside the file belongs to that folder",
     {"high/inner/A.cpp": '#include "B.h"\n#include "../C.h"\n', "high/inner/B.h": "", "high/C.h": ""},
     ['high/inner/A.cpp:2: high/inner -> high (#include "../C.h")']),
    ("file in a folder the graph does not name", {"stray/A.cpp": ""},
     ["stray/A.cpp: its folder is not in the include graph"]),
    ("include of no project file is left alone", {"low/A.cpp": '#include "generated.moc"\n'}, []),
]


class IncludeGraphTest(unittest.TestCase):
    def test_cases(self):
        for name, files, expected in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as top:
                root = pathlib.Path(top)
                (root / "graph.txt").write_text(GRAPH)
                for path, text in files.items():
                    (root / path).parent.mkdir(parents=True, exist_ok=True)
                    (root / path).write_text(text)
                run = subprocess.run([sys.executable, str(CHECK), top, str(root / "graph.txt")],
                                     capture_output=True, text=True)
                self.assertEqual(run.stdout.splitlines(), expected)
                self.assertEqual(run.returncode, 1 if expected else 0)


if __name__ == "__main__":
    unittest.main()
