"""Prints the editor's figures as a table (what, target, measured, verdict)
from the JSON that the benchmark programs wrote."""
import json
import sys


def load(paths):
    """Each benchmark by name: the median of its repetitions, which a busy machine
    sways least; the complexity fits as they are."""
    runs = {}
    for path in paths:
        with open(path) as f:
            for run in json.load(f)["benchmarks"]:
                if run.get("aggregate_name") == "median":
                    runs[run["run_name"]] = run
                elif run["run_type"] == "aggregate" and run["aggregate_name"] in ("BigO", "RMS"):
                    runs[run["name"]] = run
    return runs


def ms(run):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[run["time_unit"]]
    return run["real_time"] * scale


def under(limit_ms, value_ms):
    return "met" if value_ms < limit_ms else "MISSED"


def growth(runs, family):
    small, large = runs[f"{family}/100"], runs[f"{family}/10000"]
    per_small = ms(small) / 100 * 1e3
    per_large = ms(large) / 10000 * 1e3
    fit = runs[f"{family}_BigO"]["big_o"]
    rms = runs[f"{family}_RMS"]["rms"] * 100
    measured = (f"{ms(small):.2f} ms at 100, {ms(large):.1f} ms at 10,000 "
                f"({per_small:.2f} -> {per_large:.2f} us per component), best fit {fit} "
                f"(RMS {rms:.0f}%)")
    # A cost growing with the square would cost 100 times as much per component at 10,000.
    return measured, "met" if per_large <= 3 * per_small else "MISSED"


def log_replay(runs, what, family):
    small, middle, large = (runs[f"{family}/{n}"] for n in (1000, 10000, 100000))
    yield (f"replay of a 10,000-record log of {what}", "< 100 ms",
           f"{ms(middle):.1f} ms", under(100, ms(middle)))
    per = [ms(run) / n * 1e3 for run, n in ((small, 1000), (middle, 10000), (large, 100000))]
    yield (f"replay growth of a log of {what}, 1,000 to 100,000 records", "about linear",
           f"{ms(small):.2f} ms, {ms(middle):.1f} ms, {ms(large):.0f} ms "
           f"({per[0]:.2f} -> {per[1]:.2f} -> {per[2]:.2f} us per record)",
           "met" if per[2] <= 3 * per[0] else "MISSED")


def rows(runs):
    for n, wires, limit in ((1000, 1500, 8), (10000, 15000, 50)):
        run = runs[f"BM_SolveAndRedraw/{n}"]
        yield (f"SolveCircuit + RedrawBoard, {n:,} components / {wires:,} wires",
               f"< {limit} ms", f"{ms(run):.2f} ms", under(limit, ms(run)))
    for n in (1000, 10000):
        run = runs[f"BM_PaintAfterRedraw/{n}"]
        yield (f"board paint after that redraw, {n:,} components", "-", f"{ms(run):.2f} ms", "")
    for what, family in (("a move over the board", "BM_MoveOverTheBoard"),
                         ("a press on a terminal", "BM_PressOnATerminal"),
                         ("a release that draws a wire (wire step, solve, redraw)",
                          "BM_ReleaseDrawingAWire")):
        for n, limit in ((1000, 4), (10000, 40)):
            run = runs[f"{family}/{n}"]
            yield (f"{what}, board paint included, ladder of {n:,} components",
                   f"< {limit} ms", f"{ms(run):.2f} ms", under(limit, ms(run)))
    run = runs["BM_UndoLongSession"]
    yield ("undo with 10,000 records in force (replay, solve, redraw)", "< 100 ms",
           f"{ms(run):.1f} ms", under(100, ms(run)))
    for what, family in (("deletions (wires and parts)", "BM_ReplayDeletions"),
                         ("deletions from the back", "BM_ReplayDeletionsFromTheBack"),
                         ("deletions at random", "BM_ReplayDeletionsAtRandom"),
                         ("wiring and deletions in turn", "BM_ReplayWiringAndDeletions")):
        yield from log_replay(runs, what, family)
    for what, family in (("solve", "BM_SolveGrowth"), ("redraw", "BM_RedrawGrowth"),
                         ("replay", "BM_ReplayGrowth")):
        measured, verdict = growth(runs, family)
        yield (f"{what} growth, 100 to 10,000 components", "about linear", measured, verdict)
    run = runs["BM_StartupToShownWindow/iterations:20/manual_time"]
    shown = int(run["components"])
    yield (f"start-up to the shown window, example circuit ({shown} components)", "< 300 ms",
           f"{ms(run):.1f} ms", under(300, ms(run)) if shown > 0 else "MISSED (no example)")
    run = runs["BM_ResidentWith1000Components/iterations:3"]
    yield ("resident memory, 1,000 components / 1,500 wires on the board", "< 100 MB",
           f"{run['rss_mb']:.1f} MB (peak {run['peak_rss_mb']:.1f} MB)",
           "met" if run["rss_mb"] < 100 else "MISSED")


def main():
    table = list(rows(load(sys.argv[1:])))
    header = ("what", "target", "measured", "")
    widths = [max(len(row[i]) for row in table + [header]) for i in range(4)]
    rule = tuple("-" * width for width in widths)
    # A Markdown table, which reads as well on a terminal.
    for row in [header, rule] + table:
        print("| " + " | ".join(cell.ljust(width) for cell, width in zip(row, widths)) + " |")
    print("\nabout linear: the cost per component at 10,000 is within 3 times that at 100 "
          "(N lg N makes it 2, a square 100); the fit is benchmark's best among 1, lg N, N, "
          "N lg N, N^2 and N^3; for a log, the cost per record at 100,000 is within 3 times "
          "that at 1,000")
    if any(row[3].startswith("MISSED") for row in table):
        sys.exit(1)


main()
