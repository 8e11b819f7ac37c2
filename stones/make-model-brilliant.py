#!/usr/bin/env python3
# Writes stones/model-brilliant.obj: the round brilliant exactly as the
# planner models it (cut code 1) at the first brilliant standard of the
# station template (pavilion 40.8 and crown 34.5 degrees, taken in whole
# degrees as the model takes them: 41 and 34; crown height 15 %, girdle
# 3 %, lower girdle 0 %), 6.50 mm across, with a 128-sided round girdle.
# Only vertices: the bench shows the convex hull of them, so the model cut
# at full size just fits inside the stone.
import math
import pathlib

D = 6.50
R = D / 2
crown_deg, pavilion_deg = 34, 41
crown_pct, girdle_pct, lower_pct = 15, 3, 0
G = 0.02 * girdle_pct * R          # girdle band
C = 0.02 * crown_pct * R           # crown height
A, B = math.radians(crown_deg), math.radians(pavilion_deg)
lower_y = R * (100 - lower_pct) * (0.01 * girdle_pct) * 0.02

def half_even(x):
    return int(round(x))  # Python rounds halves to even

# Heights below the girdle top in the model; the stone lies table down, so
# z = model height + C puts the table on the plate.
pts = []
def put(r, az_deg, y):
    t = math.radians(az_deg)
    pts.append((r * math.cos(t), r * math.sin(t), y + C))

put(0, 0, G + R * math.tan(B))                                 # culet
for n in range(2, 10):                                         # the ring near the culet
    put(0.2 * R, half_even(45 * n - 67.5), G + 0.4076 * R * 2 * math.tan(B))
for k in range(16):                                            # the model's girdle points
    az = half_even(22.5 * k)
    put(R, az, lower_y)
    put(R, az, 0)
for i in range(128):                                           # the round girdle
    az = 360 * i / 128
    put(R, az, lower_y)
    put(R, az, 0)
a = R - 0.012 * crown_pct * R / math.tan(A)
p = math.tan(math.radians(22)) * a
for (x, y) in [(a, p), (p, a), (-p, a), (-a, p), (-a, -p), (-p, -a), (p, -a), (a, -p)]:   # stars
    pts.append((x, y, -0.012 * crown_pct * R + C))
b = R - 0.01 * crown_pct * R * 2 / math.tan(A)
for k in range(8):                                             # table corners
    put(b, 45 * k, -C)

out = pathlib.Path(__file__).resolve().parent / "model-brilliant.obj"
with open(out, "w") as f:
    f.write("# the planner's round brilliant at the first brilliant standard, table down on the plate (z = 0), axis = z, mm\n")
    f.write("# D 6.50 mm, crown 34 deg, pavilion 41 deg, crown height 15 %%, girdle 3 %%, table %.2f %% (corner to corner)\n"
            % (100 * b / R))
    f.write("# vertices only: the stone is their convex hull; 128-gon girdle, height %.4f mm\n" % (C + G + R * math.tan(B)))
    for (x, y, z) in pts:
        f.write("v %.6f %.6f %.6f\n" % (x + 0.0, y + 0.0, z + 0.0))
