"""The same page as the batch bench's kelvo run, drawn by matplotlib: the 25 x 25 survey's
measured grid refined onto the same 2401 x 2401 grid (linear in log space: numpy alone, no
scipy), five filled bands at the bench's levels and labelled curves, on an A4 page at 300 dpi.
Usage: python3 matplotlib_page.py SURVEY.kvd OUT.png|OUT.pdf|OUT.svg"""
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt
import numpy as np

# The page's Japanese texts need a CJK font, as kelvo's do.
plt.rcParams["font.family"] = ["Noto Sans CJK JP", "DejaVu Sans"]

LEVELS = [30, 100, 300, 1000, 5000]
FACTOR = 100


def measured_grid(path):
    with open(path, "rb") as survey:
        lines = survey.read().decode("shift_jis", "replace").splitlines()
    count_x, count_y = int(lines[1]), int(lines[2])
    values = []
    for line in lines[4:]:
        for field in line.split():
            values.append(float(field))
            if len(values) == count_x * count_y:
                return np.array(values).reshape(count_y, count_x)
    raise SystemExit("too few values in " + path)


def refined(grid):
    logs = np.log(np.maximum(grid, grid[grid > 0].min() / 10))
    rows, columns = logs.shape
    fine_x = np.linspace(0, columns - 1, FACTOR * (columns - 1) + 1)
    fine_y = np.linspace(0, rows - 1, FACTOR * (rows - 1) + 1)
    along_x = np.array([np.interp(fine_x, np.arange(columns), row) for row in logs])
    both = np.array([np.interp(fine_y, np.arange(rows), column) for column in along_x.T]).T
    return np.exp(both)


def main():
    survey, out = sys.argv[1], sys.argv[2]
    values = refined(measured_grid(survey))
    figure = plt.figure(figsize=(8.27, 11.69), dpi=300)
    axes = figure.add_axes([0.05, 0.4, 0.9, 0.55])
    axes.set_aspect("equal")
    bands = axes.contourf(values, levels=LEVELS + [values.max() * 1.01], cmap="jet")
    curves = axes.contour(values, levels=LEVELS, colors="black", linewidths=0.5)
    axes.clabel(curves, fmt="%g", fontsize=6)
    figure.colorbar(bands, ax=axes, orientation="horizontal", fraction=0.05)
    figure.text(0.05, 0.3, "散乱線分布図 (matplotlib)", fontsize=14)
    figure.savefig(out, dpi=300)


main()
