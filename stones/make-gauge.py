#!/usr/bin/env python3
# Writes stones/gauge.obj: the calibration gauge of the simulated bench, a
# cylinder 6.50 mm across and 2.00 mm high standing on the plate, its axis
# the turntable's. The station template's "Dia" and "Hgt" (PLN slots 9 and
# 2) name these sizes; the gauge calibration measures it to set the side
# camera's scale and the base row. A 720-sided prism with a vertex at every
# half degree: seen from any angle it is within 0.01 px of its diameter.
import math
import pathlib

D = 6.50
H = 2.00
SIDES = 720
R = D / 2

out = pathlib.Path(__file__).resolve().parent / "gauge.obj"
with open(out, "w") as f:
    f.write("# calibration gauge: cylinder D %.2f mm, H %.2f mm, %d sides, on the plate (z = 0), axis = z, mm\n"
            % (D, H, SIDES))
    for z in (0.0, H):
        for i in range(SIDES):
            t = 2 * math.pi * i / SIDES
            f.write("v %.9f %.9f %.9f\n" % (R * math.cos(t) + 0.0, R * math.sin(t) + 0.0, z))
    f.write("v 0 0 0\nv 0 0 %.9f\n" % H)
    bottom_centre, top_centre = 2 * SIDES + 1, 2 * SIDES + 2
    for i in range(SIDES):
        a, b = i + 1, (i + 1) % SIDES + 1          # bottom ring, 1-based
        c, d = a + SIDES, b + SIDES                # top ring
        f.write("f %d %d %d\n" % (bottom_centre, b, a))   # faces turned outwards
        f.write("f %d %d %d\n" % (top_centre, c, d))
        f.write("f %d %d %d %d\n" % (a, b, d, c))
