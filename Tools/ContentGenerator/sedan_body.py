"""The sedan's body shell, lofted through cross-sections along X, in engine centimetres.

The origin is on the ground midway between the axles. Each cross-section is the right half of
the outline, from the floor's centre line out and up to the roof's centre line; the left half
mirrors it. Wheel arches are made by lifting the lower outline over the wheels.
"""
import math

import materials
from meshbuilder import cross, dot, normalize, sub

WHEELBASE = 280.0
TRACK = 155.0
WHEEL_RADIUS = 35.0
ARCH_RADIUS = 42.0
FLOOR_Z = 22.0
ROCKER_Z = 28.0
WELL_Y = 62.0  # inner wall of the wheel wells, inside the tyres' inner faces
FRONT_X, REAR_X = 232.0, -248.0  # bumpers: the front stays behind the cameras at X = 235

# (x, height of the top outline): rear bumper, trunk, rear window, roof, windscreen, hood, nose.
TOP = [(-248, 84), (-244, 96), (-225, 99), (-160, 101), (-85, 142), (-70, 145), (30, 145), (45, 142),
       (115, 100), (150, 97), (205, 90), (226, 84), (232, 72)]
HALF_WIDTH = [(-248, 80), (-244, 86), (-230, 89), (-200, 90), (200, 90), (220, 88), (226, 85), (232, 78)]
ROOF_HALF_WIDTH = 68.0
B_PILLAR = (-22.0, -8.0)
SIDE_GLASS = (-118.0, 88.0)
WINDSCREEN = (45.0, 115.0)
REAR_WINDOW = (-160.0, -85.0)


def _interpolate(table, x):
    for (x0, v0), (x1, v1) in zip(table, table[1:]):
        if x0 <= x <= x1:
            return v0 + (v1 - v0) * (x - x0) / (x1 - x0)
    return table[0][1] if x < table[0][0] else table[-1][1]


def _arch_height(x):
    for axle in (WHEELBASE / 2, -WHEELBASE / 2):
        dx = x - axle
        if abs(dx) < ARCH_RADIUS:
            return max(ROCKER_Z, WHEEL_RADIUS + math.sqrt(ARCH_RADIUS ** 2 - dx * dx))
    return ROCKER_Z


def stations():
    xs = {float(x) for x, _ in TOP} | {float(x) for x, _ in HALF_WIDTH} | set(B_PILLAR)
    for axle in (WHEELBASE / 2, -WHEELBASE / 2):
        for dx in (42, 40, 34, 24, 12, 0):
            xs |= {axle + dx, axle - dx}
    return sorted(xs)


def outline(x):
    """Right half of the cross-section at x: [(y, z)] from the floor's centre to the roof's."""
    top = _interpolate(TOP, x)
    w = _interpolate(HALF_WIDTH, x)
    belt = min(90.0 + 6.0 * (FRONT_X - x) / (FRONT_X - REAR_X), top - 3.0)
    roofness = max(0.0, min(1.0, (top - belt - 8.0) / (145.0 - belt - 8.0)))
    top_width = (w - 6.0) + (ROOF_HALF_WIDTH - (w - 6.0)) * roofness
    well = _arch_height(x)
    return [(0.0, FLOOR_Z), (WELL_Y, FLOOR_Z), (WELL_Y, well), (w - 3.0, well), (w, well + 4.0),
            (w, belt - 4.0), (w - 2.0, belt), (top_width, top), (0.0, top + 2.0)]


def _inside(span, x):
    return span[0] < x < span[1]


def band_material(band, middle_x):
    if band <= 3:
        return materials.TRIM
    if band == 6 and _inside(SIDE_GLASS, middle_x) and not _inside(B_PILLAR, middle_x):
        return materials.GLASS
    if band == 7 and (_inside(WINDSCREEN, middle_x) or _inside(REAR_WINDOW, middle_x)):
        return materials.GLASS
    return materials.PAINT


def _face(builder, material, corners, hint):
    """A flat quad whose normal is its own, turned to agree with the outward hint."""
    normal = normalize(cross(sub(corners[2], corners[0]), sub(corners[3], corners[1])))
    if dot(normal, hint) < 0:
        normal = (-normal[0], -normal[1], -normal[2])
    builder.section(material.path).polygon(corners, normal)


def _loft(builder):
    xs = stations()
    outlines = [outline(x) for x in xs]
    for i in range(len(xs) - 1):
        middle = (xs[i] + xs[i + 1]) / 2
        for band in range(len(outlines[i]) - 1):
            material = band_material(band, middle)
            (ya, za), (yb, zb) = outlines[i][band], outlines[i][band + 1]
            (yc, zc), (yd, zd) = outlines[i + 1][band + 1], outlines[i + 1][band]
            # Walking the outline from floor to roof turns counter-clockwise, so out is to the right.
            out_y, out_z = (zb - za) + (zc - zd), -((yb - ya) + (yc - yd))
            for side in (1.0, -1.0):
                corners = [(xs[i], side * ya, za), (xs[i], side * yb, zb),
                           (xs[i + 1], side * yc, zc), (xs[i + 1], side * yd, zd)]
                _face(builder, material, corners, (0.0, side * out_y, out_z))


def _cap(builder, x, facing):
    """The bumper face closing the loft at one end, fanned from its middle."""
    half = outline(x)
    loop = [(x, y, z) for y, z in half] + [(x, -y, z) for y, z in reversed(half[1:-1])]
    middle = (x, 0.0, sum(p[2] for p in loop) / len(loop))
    section = builder.section(materials.PAINT.path)
    centre = section.vertex(middle, (facing, 0.0, 0.0))
    ring = [section.vertex(p, (facing, 0.0, 0.0)) for p in loop]
    for k in range(len(ring)):
        section.triangle(centre, ring[k], ring[(k + 1) % len(ring)])


def build(builder):
    _loft(builder)
    _cap(builder, FRONT_X, 1.0)
    _cap(builder, REAR_X, -1.0)
