"""The balance report's PASS/FAIL, judged from a small CSV: the fixture passes every target, and each case
breaks one target and only that one."""

import copy
import sys
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent.parent / "scripts"))
import balance  # noqa: E402

FACTS = {"levels": 60, "thresholds": 16}


def cell(rows, seed, level, column, value):
    for row in rows:
        if int(row["seed"]) == seed and int(row["level"]) == level:
            row[column] = str(value)


def both_seeds(column, level, value):
    return lambda rows: [cell(rows, s, level, column, value) for s in (1, 2)]


# (the target's words, how the rows or facts break it)
CASES = [
    ("level 1 takes at most", both_seeds("game_s", 1, 61)),
    ("no level takes more than", lambda rows: [both_seeds("game_s", n, t)(rows) for n, t in
                                               enumerate((60, 78, 101, 131, 170, 200), start=1)]),
    ("levels get longer by at most", both_seeds("game_s", 3, 82)),
    ("a card hand comes at most once", both_seeds("levelups", 4, 5)),
    ("thresholds never run out", {"thresholds": 3}),  # level 3 passes all three
    ("a useful upgrade is bought within the next two", lambda rows: [both_seeds("upgrades_bought", n, 0)(rows)
                                                                     for n in (2, 3)]),
    ("something is left to buy", both_seeds("remaining_owned", 4, 0)),
    ("banked coins never fall", both_seeds("coins", 3, 119)),
    ("60 levels", {"levels": 20}),
]


class BalanceReportTest(unittest.TestCase):
    def setUp(self):
        self.rows = balance.read_csv(HERE / "fixture.csv")

    def failing(self, rows, facts=FACTS, kind="dice"):
        return [target for target, _, passed in balance.evaluate(kind, rows, facts) if not passed]

    def test_the_fixture_passes_every_target(self):
        results = balance.evaluate("dice", self.rows, FACTS)
        self.assertEqual(len(results), len(CASES))
        self.assertEqual(self.failing(self.rows), [])

    def test_each_case_fails_its_own_target_only(self):
        for words, breaks in CASES:
            with self.subTest(words):
                rows, facts = copy.deepcopy(self.rows), dict(FACTS)
                if isinstance(breaks, dict):
                    facts.update(breaks)
                else:
                    breaks(rows)
                failing = self.failing(rows, facts)
                self.assertEqual(len(failing), 1, failing)
                self.assertIn(words, failing[0])

    def test_the_longest_level_allowed_depends_on_the_game_type(self):
        rows = copy.deepcopy(self.rows)
        for n, t in enumerate((60, 78, 101, 131, 160, 170), start=1):
            both_seeds("game_s", n, t)(rows)
        self.assertEqual([t for t in self.failing(rows, kind="dice") if "more than" in t],
                         ["no level takes more than 150 s"])
        self.assertEqual([t for t in self.failing(rows, kind="tetris") if "more than" in t], [])

    def test_one_seed_alone_does_not_move_a_median_target(self):
        rows = copy.deepcopy(self.rows)
        cell(rows, 2, 1, "game_s", 90)  # the median of 50 and 90 is 70 > 60: both seeds count
        self.assertTrue(any("level 1" in t for t in self.failing(rows)))
        rows = copy.deepcopy(self.rows)
        cell(rows, 1, 3, "coins", 10)  # with a third seed the median stays
        third = [dict(r, seed="3") for r in self.rows]
        self.assertEqual(self.failing(rows + third), [])


class ReadmeTablesTest(unittest.TestCase):
    def test_a_stale_or_foreign_row_is_named_and_the_run_s_own_rows_pass(self):
        rows = {"dice": balance.read_csv(HERE / "fixture.csv"), "tetris": balance.read_csv(HERE / "fixture.csv")}
        readme = "intro\n" + balance.tables(rows, "abc") + "\nafter\n"
        self.assertEqual(balance.check_tables(rows, readme, "abc"), [])
        self.assertTrue(balance.check_tables(rows, readme, "other")[0].startswith("the tables were written"))
        cell(rows["dice"], 1, 2, "coins", 121)
        problems = balance.check_tables(rows, readme, "abc")
        self.assertEqual(len(problems), 1)
        self.assertIn("| 2 |", problems[0])


if __name__ == "__main__":
    unittest.main()
