#!/usr/bin/python3
"""Plots the economy of merge-idle simulation runs.

usage: plot-balance.py OUT.png RUN_DIR [RUN_DIR ...]

Each RUN_DIR holds the timeline.csv and events.csv of `merge-idle simulate`. One column per run,
side by side with shared axes: coins (log scale) above, level below, against game time in hours,
one colour per world. Events are marked: new highest grades as dots on the coins line, purchases
as ticks along the bottom of the coins plot, booster activations as ticks along its top, world
unlocks as dashed lines, level-ups as dots on the level line.
"""

import csv
import json
import os
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

WORLD_COLOURS = ["tab:blue", "tab:orange", "tab:green", "tab:red"]
DPI = 100
HEIGHT_INCHES = 7


def figure_width(runs):
    """Inches: 10 for one run, 8 per run side by side."""
    return 10 if runs == 1 else 8 * runs


def read_csv(path):
    with open(path, newline="") as f:
        return list(csv.DictReader(f))


def read_run(folder):
    timeline = read_csv(os.path.join(folder, "timeline.csv"))
    events = read_csv(os.path.join(folder, "events.csv"))
    worlds = {}
    for row in timeline:
        w = worlds.setdefault(row["world"], {"t": [], "coins": [], "level": []})
        w["t"].append(float(row["time_s"]) / 3600)
        w["coins"].append(float(row["coins"]))
        w["level"].append(int(row["level"]))
    return worlds, events


def run_title(folder):
    """The run's folder name and what was played: policy, game hours, seed, sessions."""
    name = os.path.basename(os.path.normpath(folder))
    try:
        with open(os.path.join(folder, "summary.json")) as f:
            summary = json.load(f)
        played = "{}, {:g} h, seed {}".format(summary["policy"], summary["hours"], summary["seed"])
    except (OSError, KeyError, ValueError, TypeError):
        return name
    if summary.get("sessions"):
        played += ", sessions " + summary["sessions"]
    return name + ": " + played


def value_at(series, t, key):
    """The series' value at the last row at or before time t (hours)."""
    value = series[key][0] if series[key] else 0
    for ti, v in zip(series["t"], series[key]):
        if ti > t:
            break
        value = v
    return value


def plot_run(ax_coins, ax_level, folder):
    worlds, events = read_run(folder)
    colours = {}
    for i, (name, w) in enumerate(sorted(worlds.items())):
        colour = WORLD_COLOURS[i % len(WORLD_COLOURS)]
        colours[name] = colour
        shown = [(t, c) for t, c in zip(w["t"], w["coins"]) if c > 0]
        if shown:
            ax_coins.plot(*zip(*shown), color=colour, label=name)
        ax_level.step(w["t"], w["level"], where="post", color=colour, label=name)
    for e in events:
        name = e["world"]
        if name not in worlds:
            continue
        t = float(e["time_s"]) / 3600
        colour = colours[name]
        kind = e["event"]
        if kind == "highest_grade":
            coins = value_at(worlds[name], t, "coins")
            if coins > 0:
                ax_coins.plot(t, coins, "o", color=colour, markersize=3)
        elif kind == "purchase":
            ax_coins.plot(t, 0.02, "|", color=colour, markersize=6,
                          transform=ax_coins.get_xaxis_transform())
        elif kind == "booster":
            ax_coins.plot(t, 0.98, "|", color="tab:purple", markersize=6,
                          transform=ax_coins.get_xaxis_transform())
        elif kind == "world_unlock":
            for ax in (ax_coins, ax_level):
                ax.axvline(t, color=colour, linestyle="--", linewidth=1)
            ax_level.annotate(name + " unlocked", (t, 0.95), xycoords=("data", "axes fraction"),
                              rotation=90, va="top", ha="right", fontsize=8, color=colour)
        elif kind == "level_up":
            ax_level.plot(t, int(e["value"]), ".", color=colour, markersize=4)
    ax_coins.set_yscale("log")
    ax_coins.set_ylabel("coins (log)")
    ax_coins.set_title(run_title(folder), fontsize=10)
    ax_coins.grid(True, which="major", alpha=0.3)
    ax_coins.legend(loc="upper left", fontsize=8)
    ax_level.set_ylabel("level")
    ax_level.set_xlabel("game time (hours)")
    ax_level.grid(True, alpha=0.3)


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    out, folders = argv[1], argv[2:]
    fig, axes = plt.subplots(2, len(folders), sharex=True, sharey="row", squeeze=False,
                             figsize=(figure_width(len(folders)), HEIGHT_INCHES), dpi=DPI)
    for column, folder in enumerate(folders):
        plot_run(axes[0][column], axes[1][column], folder)
    fig.suptitle("coins and level per world; dots: new best grade / level-up, ticks: purchases "
                 "(bottom) and boosters (top)", fontsize=9)
    fig.tight_layout()
    fig.savefig(out, dpi=DPI)
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except (OSError, KeyError, ValueError) as error:
        print("plot-balance: " + str(error), file=sys.stderr)
        sys.exit(1)
