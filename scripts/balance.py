"""The balance report behind scripts/balance.

Plays the headless autoplay of both game types over several seeds, joins each run's rows with its
--economy lines into one CSV per type, judges the content's targets from those CSVs and writes plots and
report.md. With --write-tables / --check-tables it also writes or checks the generated tables of
assets/README.md. Standard library only; the plots need matplotlib and are skipped without it.
"""

import argparse
import csv
import hashlib
import io
import json
import os
import statistics
import subprocess
import sys
import tempfile
import threading
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
TYPES = ("dice", "tetris")
FIXED_DT = "0.02"
# Game seconds a level may last at most, per type; level 1 at most FIRST_LEVEL_SECONDS.
LONGEST = {"dice": 150.0, "tetris": 180.0}
FIRST_LEVEL_SECONDS = 60.0
MAX_GROWTH = 1.30
SECONDS_PER_HAND = 20.0
LEVELS_PER_TYPE = 60
# Levels after which a purchase must have been affordable: within the next two.
PURCHASE_WINDOW = 2

ROW_COLUMNS = ["level", "walls", "voxels", "game_s", "coins", "levelups", "cards", "dice", "frames",
               "mean_ms", "p95_ms", "start_mb", "rss_mb"]
ECONOMY_COLUMNS = ["wallet", "upgrades_bought", "spent_upgrades", "spent_in_level", "next_price",
                   "remaining_owned", "remaining_all"]
CSV_COLUMNS = ["seed"] + ROW_COLUMNS + ECONOMY_COLUMNS
# Columns that a seeded run repeats exactly (the rest measure the machine).
TABLE_COLUMNS = [("level", "level"), ("walls", "walls"), ("voxels", "voxels"), ("game_s", "game s"),
                 ("coins", "coins banked"), ("levelups", "level-ups"), ("dice", "dice"),
                 ("upgrades_bought", "upgrades bought before"), ("spent_upgrades", "spent on them"),
                 ("spent_in_level", "spent in the level"), ("next_price", "next upgrade"),
                 ("wallet", "wallet")]
TABLES_BEGIN = "<!-- balance tables: written by scripts/balance --write-tables, checked by --check-tables -->"
TABLES_END = "<!-- end of balance tables -->"
# Content whose numbers the tables depend on (names, icons and screen tuning left out).
BALANCE_CONTENT = ["dice", "tetris", "voxels", "weapons", "dices", "grids", "cards"]


# ---------------------------------------------------------------- runs

def parse_rows(output):
    """The autoplay's table rows (dicts of ROW_COLUMNS) from its output."""
    rows, table = [], False
    for line in output.splitlines():
        if line.startswith("level  walls"):
            table = True
            continue
        cells = line.split()
        if not table or not cells or not cells[0].isdigit():
            if table and rows:
                break
            continue
        rows.append(dict(zip(ROW_COLUMNS, cells)))
    return rows


def parse_economy(text):
    """The --economy lines by level."""
    return {int(r["level"]): r for r in csv.DictReader(io.StringIO(text))}


def play(game, kind, seed, levels, progress):
    """One seeded run of `levels` levels of `kind`: its CSV rows."""
    with tempfile.TemporaryDirectory(prefix="morvane-balance-") as data:
        economy = Path(data) / "economy.csv"
        command = [game, "--headless", "--game", kind, "--autoplay", "--levels", str(levels), "--seed",
                   str(seed), "--fixed-dt", FIXED_DT, "--spend", "spread", "--data-dir", str(Path(data) / "save"),
                   "--economy", str(economy)]
        out = []
        with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True) as proc:
            for line in proc.stdout:
                out.append(line)
                cells = line.split()
                if cells and cells[0].isdigit() and len(cells) == len(ROW_COLUMNS):
                    progress()
        output = "".join(out)
        if proc.returncode != 0:
            raise RuntimeError(f"{kind} seed {seed} failed (status {proc.returncode}):\n{output[-2000:]}")
        spend = parse_economy(economy.read_text()) if economy.exists() else {}
    joined = []
    for row in parse_rows(output):
        extra = spend.get(int(row["level"]), {})
        joined.append({"seed": seed, **row, **{c: extra.get(c, "") for c in ECONOMY_COLUMNS}})
    if len(joined) != levels:
        raise RuntimeError(f"{kind} seed {seed}: {len(joined)} of {levels} rows\n{output[-2000:]}")
    return joined


class Progress:
    def __init__(self, total):
        self.total, self.done, self.lock = total, 0, threading.Lock()
        self.show()

    def step(self):
        with self.lock:
            self.done += 1
            self.show()

    def show(self):
        width = 40
        filled = width * self.done // max(1, self.total)
        sys.stderr.write(f"\r[{'#' * filled}{'.' * (width - filled)}] {self.done}/{self.total} levels")
        if self.done == self.total:
            sys.stderr.write("\n")
        sys.stderr.flush()


def run_all(game, seeds, levels, jobs):
    progress = Progress(len(TYPES) * seeds * levels)
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = {(k, s): pool.submit(play, game, k, s, levels, progress.step)
                   for k in TYPES for s in range(1, seeds + 1)}
        return {k: [row for s in range(1, seeds + 1) for row in futures[(k, s)].result()] for k in TYPES}


def write_csv(path, rows):
    with open(path, "w", newline="") as f:
        writer = csv.DictWriter(f, fieldnames=CSV_COLUMNS)
        writer.writeheader()
        writer.writerows(rows)


def read_csv(path):
    with open(path, newline="") as f:
        return list(csv.DictReader(f))


# ---------------------------------------------------------------- content

def load_json(relative):
    return json.loads((ASSETS / (relative + ".json")).read_text())


def content_facts(kind):
    """The number of levels and of experience thresholds of a type's shipped content."""
    config = load_json(f"{kind}/GameConfig")
    return {"levels": len(config["Levels"]), "thresholds": len(load_json(config["Xp"])["Levels"])}


def fingerprint():
    """A hash of every number in the content the tables depend on."""
    numbers = []

    def walk(where, value):
        if isinstance(value, dict):
            for key, inner in value.items():
                walk(f"{where}.{key}", inner)
        elif isinstance(value, list):
            for i, inner in enumerate(value):
                walk(f"{where}[{i}]", inner)
        elif isinstance(value, (int, float)) and not isinstance(value, bool):
            numbers.append(f"{where}={value!r}")
        elif isinstance(value, str) and "/" in value:
            numbers.append(f"{where}={value}")  # a reference: which level, voxel or price list

    for folder in BALANCE_CONTENT:
        for path in sorted((ASSETS / folder).rglob("*.json")):
            relative = path.relative_to(ASSETS).as_posix()
            if "/scene/" in f"/{relative}":
                continue
            walk(relative, json.loads(path.read_text()))
    return hashlib.sha256("\n".join(numbers).encode()).hexdigest()[:16]


# ---------------------------------------------------------------- targets

def number(value, default=0.0):
    try:
        return float(value)
    except (TypeError, ValueError):
        return default


def by_level(rows, column, default=0.0):
    """{level: [value of each seed]}."""
    out = {}
    for row in rows:
        out.setdefault(int(row["level"]), []).append(number(row[column], default))
    return dict(sorted(out.items()))


def medians(rows, column, default=0.0):
    return {level: statistics.median(values) for level, values in by_level(rows, column, default).items()}


def evaluate(kind, rows, facts):
    """The targets of one type judged from its CSV rows: a list of (target, measured, passed)."""
    results = []
    time = medians(rows, "game_s")
    levels = sorted(time)
    first = time.get(1)
    results.append((f"level 1 takes at most {FIRST_LEVEL_SECONDS:.0f} s",
                    "not played" if first is None else f"{first:.1f} s",
                    first is not None and first <= FIRST_LEVEL_SECONDS))

    longest = max(levels, key=lambda n: time[n])
    results.append((f"no level takes more than {LONGEST[kind]:.0f} s",
                    f"longest: level {longest}, {time[longest]:.1f} s", time[longest] <= LONGEST[kind]))

    jumps = [(time[b] / time[a], b) for a, b in zip(levels, levels[1:]) if time[a] > 0]
    jump, at = max(jumps) if jumps else (1.0, levels[0])
    results.append((f"levels get longer by at most {round((MAX_GROWTH - 1) * 100)} % a level",
                    f"largest: +{(jump - 1) * 100:.0f} % into level {at}", jump <= MAX_GROWTH))

    per_hand = {}
    for level, seconds in by_level(rows, "game_s").items():
        ups = by_level(rows, "levelups")[level]
        per_hand[level] = statistics.median(s / u if u > 0 else float("inf") for s, u in zip(seconds, ups))
    level = min(per_hand, key=per_hand.get)
    shown = "no level-up" if per_hand[level] == float("inf") else f"{per_hand[level]:.1f} s in level {level}"
    results.append((f"a card hand comes at most once every {SECONDS_PER_HAND:.0f} s on average in a level",
                    f"shortest: {shown}", per_hand[level] >= SECONDS_PER_HAND))

    most = max(int(number(r["levelups"])) for r in rows)
    results.append(("the experience thresholds never run out within a level (any seed)",
                    f"most level-ups: {most} of {facts['thresholds']} thresholds", most < facts["thresholds"]))

    bought = medians(rows, "upgrades_bought")
    # Only levels with two more after them in the run are judged.
    dry = [n for n in levels if n + PURCHASE_WINDOW <= levels[-1]
           and sum(bought.get(m, 0) for m in range(n + 1, n + 1 + PURCHASE_WINDOW)) < 1]
    results.append(("after every level a useful upgrade is bought within the next two levels",
                    "every level" if not dry else f"not after levels {', '.join(map(str, dry[:8]))}", not dry))

    left = medians(rows, "remaining_owned", default=0.0)
    early = [n for n in levels if n < LEVELS_PER_TYPE and left[n] <= 0]
    fewest = min(levels, key=lambda n: left[n])
    results.append((f"something is left to buy after every level before {LEVELS_PER_TYPE}",
                    f"least left: {left[fewest]:.0f} coins after level {fewest}" if not early
                    else f"all bought after level {early[0]}", not early))

    banked = medians(rows, "coins")
    falls = [(b, banked[a], banked[b]) for a, b in zip(levels, levels[1:]) if banked[b] < banked[a]]
    results.append(("banked coins never fall from one level to the next",
                    "never fall" if not falls else
                    "; ".join(f"level {b}: {x:.0f} -> {y:.0f}" for b, x, y in falls[:4]), not falls))

    results.append((f"{LEVELS_PER_TYPE} levels", f"{facts['levels']} levels", facts["levels"] == LEVELS_PER_TYPE))
    return results


def report(results, seeds, levels, print_fingerprint):
    lines = [f"# Balance report", "",
             f"{seeds} seed(s), {levels} level(s) a type, `--spend spread --fixed-dt {FIXED_DT}`; "
             f"medians over the seeds. Content fingerprint `{print_fingerprint}`.", ""]
    for kind in TYPES:
        lines += [f"## {kind.capitalize()}", "", "| target | measured | |", "| --- | --- | --- |"]
        lines += [f"| {t} | {m} | {'PASS' if ok else 'FAIL'} |" for t, m, ok in results[kind]]
        lines.append("")
    return "\n".join(lines)


# ---------------------------------------------------------------- plots

def plots(data, out):
    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
    except ImportError:
        print("balance: matplotlib is missing (Debian: python3-matplotlib); no plots", file=sys.stderr)
        return []

    def figure(name, title, draw, log=False, legend="upper left"):
        fig, axes = plt.subplots(1, 2, figsize=(12, 4.2), sharex=False)
        for ax, kind in zip(axes, TYPES):
            draw(ax, kind, data[kind])
            ax.set_title(kind.capitalize())
            ax.set_xlabel("level")
            ax.grid(alpha=0.3)
            if log:
                ax.set_yscale("log")
            ax.legend(fontsize=8, loc=legend)
        fig.suptitle(title)
        fig.tight_layout()
        fig.savefig(out / name, dpi=90)
        plt.close(fig)
        return name

    def band(ax, rows, column, label, color):
        values = by_level(rows, column)
        xs = list(values)
        ax.fill_between(xs, [min(v) for v in values.values()], [max(v) for v in values.values()],
                        color=color, alpha=0.25, label=f"{label}: seeds' range")
        ax.plot(xs, [statistics.median(v) for v in values.values()], color=color, label=f"{label}: median")

    def time(ax, kind, rows):
        band(ax, rows, "game_s", "game time", "tab:blue")
        ax.axhline(LONGEST[kind], color="tab:red", ls="--", lw=1, label=f"longest allowed ({LONGEST[kind]:.0f} s)")
        ax.plot([1], [FIRST_LEVEL_SECONDS], "v", color="tab:red", label="level 1 at most")
        ax.set_ylabel("game seconds")
        ax.set_ylim(bottom=0)

    def coins(ax, kind, rows):
        banked, price = medians(rows, "coins"), medians(rows, "next_price", default=float("nan"))
        wallet = medians(rows, "wallet")
        ax.plot(list(banked), list(banked.values()), color="tab:orange", label="coins banked in the level")
        ax.plot(list(wallet), list(wallet.values()), color="tab:green", lw=1, label="wallet after banking")
        ax.plot(list(price), list(price.values()), color="tab:purple", ls="--", label="cheapest upgrade left")
        ax.set_ylabel("coins")

    def levelups(ax, kind, rows):
        band(ax, rows, "levelups", "level-ups", "tab:blue")
        allowed = medians(rows, "game_s")
        ax.plot(list(allowed), [t / SECONDS_PER_HAND for t in allowed.values()], color="tab:red", ls="--",
                lw=1, label=f"most allowed: one per {SECONDS_PER_HAND:.0f} s of the level")
        ax.axhline(content_facts(kind)["thresholds"], color="gray", ls=":", label="thresholds")
        ax.set_ylabel("level-ups (card hands)")
        ax.set_ylim(bottom=0)

    def cumulative(ax, kind, rows):
        banked, spent, left = medians(rows, "coins"), medians(rows, "spent_upgrades"), medians(rows, "remaining_owned")
        levels, earned, paid = list(banked), [], []
        for n in levels:
            earned.append((earned[-1] if earned else 0) + banked[n])
            paid.append((paid[-1] if paid else 0) + spent[n])
        ax.plot(levels, earned, color="tab:orange", label="coins banked so far")
        ax.plot(levels, [p + left[n] for p, n in zip(paid, levels)], color="tab:purple", ls="--",
                label="cost of everything for sale on owned dice")
        ax.plot(levels, paid, color="tab:green", lw=1, label="spent on upgrades so far")
        ax.set_ylabel("coins")

    return [figure("time.png", "Game time per level", time),
            figure("coins.png", "Coins banked per level and the next upgrade's price", coins, log=True,
                   legend="lower right"),
            figure("levelups.png", "Level-ups per level", levelups),
            figure("cumulative.png", "Coins banked so far against the cost of everything buyable", cumulative,
                   log=True, legend="lower right")]


# ---------------------------------------------------------------- README tables

def tables(data, print_fingerprint):
    lines = [TABLES_BEGIN, "",
             f"Seed 1, `--spend spread --fixed-dt {FIXED_DT}`, from a new player's save; content fingerprint "
             f"`{print_fingerprint}`. Coins are what the level banked; upgrades are those bought on the visit "
             "before the level; the next upgrade is the cheapest still for sale after it.", ""]
    for kind in TYPES:
        rows = [r for r in data[kind] if int(r["seed"]) == 1]
        lines += [f"**{kind.capitalize()}**", "", "| " + " | ".join(h for _, h in TABLE_COLUMNS) + " |",
                  "|" + "---|" * len(TABLE_COLUMNS)]
        lines += ["| " + " | ".join(str(r[c]) for c, _ in TABLE_COLUMNS) + " |" for r in rows]
        lines.append("")
    lines.append(TABLES_END)
    return "\n".join(lines)


def split_readme(text):
    begin, end = text.find(TABLES_BEGIN), text.find(TABLES_END)
    if begin < 0 or end < begin:
        raise SystemExit(f"balance: assets/README.md has no generated tables ({TABLES_BEGIN!r} ... {TABLES_END!r})")
    return text[:begin], text[begin:end + len(TABLES_END)], text[end + len(TABLES_END):]


def check_tables(data, readme, print_fingerprint):
    """Problems of the committed tables against this run: the fingerprint, and this run's own seed-1 rows."""
    _, committed, _ = split_readme(readme)
    problems = []
    if f"`{print_fingerprint}`" not in committed:
        problems.append(f"the tables were written for other content (now {print_fingerprint})")
    written = tables(data, print_fingerprint).splitlines()
    ours = set(committed.splitlines())
    for line in written:
        if line.startswith("| ") and line[2:3].isdigit() and line not in ours:
            problems.append(f"no such row in the committed tables: {line}")
    return problems


# ---------------------------------------------------------------- main

def main(argv=None):
    parser = argparse.ArgumentParser(prog="scripts/balance", description=__doc__.splitlines()[0])
    parser.add_argument("--game", help="the morvane executable")
    parser.add_argument("--seeds", type=int, default=5)
    parser.add_argument("--levels", type=int, default=LEVELS_PER_TYPE)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--out", default=str(ROOT / "build" / "balance"))
    parser.add_argument("--from", dest="source", help="judge the CSVs of an earlier run in this folder instead of playing")
    parser.add_argument("--write-tables", action="store_true", help="write assets/README.md's tables")
    parser.add_argument("--smoke", action="store_true",
                        help="a short run: its targets are reported but a FAIL does not set the exit status")
    parser.add_argument("--check-tables", action="store_true",
                        help="fail when assets/README.md's tables differ from this run's rows")
    args = parser.parse_args(argv)
    if args.seeds < 1 or args.levels < 1 or args.jobs < 1:
        parser.error("--seeds, --levels and --jobs need 1 or more")
    if not args.source and not args.game:
        parser.error("--game is needed to play")

    out = Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    if args.source:
        data = {kind: read_csv(Path(args.source) / f"{kind}.csv") for kind in TYPES}
        args.seeds = len({row["seed"] for row in data[TYPES[0]]})
        args.levels = len({row["level"] for row in data[TYPES[0]]})
    else:
        data = run_all(args.game, args.seeds, args.levels, args.jobs)
    for kind in TYPES:
        write_csv(out / f"{kind}.csv", data[kind])
    print_fingerprint = fingerprint()
    results = {k: evaluate(k, data[k], content_facts(k)) for k in TYPES}
    (out / "report.md").write_text(report(results, args.seeds, args.levels, print_fingerprint))
    made = plots(data, out)
    print((out / "report.md").read_text())
    print(f"balance: wrote {out}/" + ", ".join(["dice.csv", "tetris.csv", "report.md"] + made))

    readme = ASSETS / "README.md"
    status = 0 if args.smoke or all(ok for k in TYPES for _, _, ok in results[k]) else 1
    if args.write_tables:
        head, _, tail = split_readme(readme.read_text())
        readme.write_text(head + tables(data, print_fingerprint) + tail)
        print("balance: wrote the tables of assets/README.md")
    if args.check_tables:
        problems = check_tables(data, readme.read_text(), print_fingerprint)
        for problem in problems:
            print(f"balance: assets/README.md: {problem}", file=sys.stderr)
        if problems:
            print("balance: regenerate them with scripts/balance --write-tables", file=sys.stderr)
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
