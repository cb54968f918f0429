#!/usr/bin/python3
"""Writes data/coolants.csv: water at 0.3 MPa, every whole degree 0..130 °C.

Rows in the layout of the COOLANTS table: one coolant row (Name), then one
property row per temperature (T in °C, C in J/(kg·K), RO in kg/m³,
VZK = kinematic viscosity in mm²/s).

Density and isobaric heat capacity come from IAPWS-IF97 (region 1, liquid);
the dynamic viscosity is the IAPWS 2008 formulation that the iapws package
evaluates at the IF97 density; kinematic viscosity = dynamic / density.
Needs Debian's python3-iapws. Run from anywhere:

    /usr/bin/python3 tools/water_coolant.py

The output is committed; the build reads the CSV and does not run Python.
"""

import csv
import os
import sys

from iapws import IAPWS97

PRESSURE_MPA = 0.3
T_FIRST_C = 0
T_LAST_C = 130
NAME = "Вода"


def rows():
    for t in range(T_FIRST_C, T_LAST_C + 1):
        water = IAPWS97(T=t + 273.15, P=PRESSURE_MPA)
        if water.region != 1:
            sys.exit("water is not liquid at %d °C and %.1f MPa" % (t, PRESSURE_MPA))
        c = water.cp * 1000.0           # kJ/(kg·K) -> J/(kg·K)
        ro = water.rho                   # kg/m³
        vzk = water.mu / water.rho * 1e6  # Pa·s / (kg/m³) = m²/s -> mm²/s
        yield [str(t), "%.1f" % c, "%.3f" % ro, "%.5f" % vzk]


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "coolants.csv")
    with open(out, "w", newline="", encoding="utf-8") as f:
        writer = csv.writer(f, lineterminator="\n")
        writer.writerow(["Name", "T", "C", "RO", "VZK"])
        writer.writerow([NAME, "", "", "", ""])
        for row in rows():
            writer.writerow([""] + row)


if __name__ == "__main__":
    main()
