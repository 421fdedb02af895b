"""scripts/check-layers judged on a small tree with one include of each kind."""

import os
import sys
import tempfile
import types
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "scripts", "check-layers")
# The script has no .py suffix, so it is loaded by hand as a module of its own.
check_layers = types.ModuleType("check_layers")
check_layers.__file__ = SCRIPT
sys.modules["check_layers"] = check_layers
with open(SCRIPT, encoding="utf-8") as source:
    exec(compile(source.read(), SCRIPT, "exec"), check_layers.__dict__)

# path: the headers it includes
TREE = {
    "src/engine/core/Math.h": [],
    "src/engine/render/Mesh.h": ["engine/core/Math.h"],
    "src/game/configs/Config.h": ["engine/core/Math.h"],
    "src/game/configs/Check.cpp": ["game/configs/Config.h", "game/logic/Rules.h"],
    "src/game/logic/Rules.h": ["game/configs/Config.h", "<vector>"],
    "src/game/logic/dice/Card.cpp": ["game/logic/tetris/Piece.h"],
    "src/game/logic/tetris/Piece.h": ["game/logic/dice/Card.h"],
    "src/game/logic/dice/Card.h": [],
    "src/game/view/dice/DiceView.cpp": ["Local.h", "game/view/tetris/BlockView.h", "engine/render/Mesh.h"],
    "src/game/view/dice/Local.h": [],
    "src/game/view/tetris/BlockView.h": ["game/view/dice/Local.h", "game/ui/Screen.h"],
    "src/game/ui/Screen.h": ["game/view/tetris/BlockView.h"],
    "src/tools/Tool.cpp": [],
    "tests/support/Fixture.h": ["support/Stand.h"],
    "tests/support/Stand.h": ["game/logic/Rules.h"],
    "tests/game/configs/ConfigTest.cpp": ["support/Fixture.h"],
    "tests/game/logic/RulesTest.cpp": ["support/Fixture.h"],
}


class CheckLayersTest(unittest.TestCase):
    def test_each_wrong_include_is_named_with_its_line_and_edge(self):
        with tempfile.TemporaryDirectory() as root:
            for path, headers in TREE.items():
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w") as f:
                    f.write("#pragma once\n")
                    for header in headers:
                        quoted = header if header.startswith("<") else f'"{header}"'
                        f.write(f"#include {quoted}\n")
            problems = check_layers.check(root)
        self.assertEqual(sorted(problems), sorted([
            "src/game/configs/Check.cpp:3: game/configs may not include game/logic (game/logic/Rules.h)",
            "src/game/view/dice/DiceView.cpp:3: game/view/dice may not include game/view/tetris "
            "(game/view/tetris/BlockView.h)",
            "src/game/view/tetris/BlockView.h:3: game/view may not include game/ui (game/ui/Screen.h)",
            "src/tools/Tool.cpp:1: this folder has no layer; give it one in scripts/check-layers",
            "tests/game/configs/ConfigTest.cpp:2: game/configs may not include game/logic (support/Fixture.h)",
        ]))


if __name__ == "__main__":
    unittest.main()
