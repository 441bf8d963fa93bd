"""The sedan's details: lights, grille, mirrors, the cabin's interior and the four wheels."""
import math

import materials
import shapes
from sedan_body import FRONT_X, REAR_X, TRACK, WHEELBASE, WHEEL_RADIUS

TYRE_WIDTH = 20.0
RIM_RADIUS = 24.0
HUB_RADIUS = 8.0
SPOKE_RADIUS = 20.0
WHEEL_SIDES = 16
PROUD = 0.4  # lamps and grille sit just in front of the bumper faces

# Bone name, centre: the order is the skin's joint order after the root.
WHEELS = [
    ("Wheel_Front_Left", (WHEELBASE / 2, -TRACK / 2, WHEEL_RADIUS)),
    ("Wheel_Front_Right", (WHEELBASE / 2, TRACK / 2, WHEEL_RADIUS)),
    ("Wheel_Rear_Left", (-WHEELBASE / 2, -TRACK / 2, WHEEL_RADIUS)),
    ("Wheel_Rear_Right", (-WHEELBASE / 2, TRACK / 2, WHEEL_RADIUS)),
]


def _end_panel(builder, material, x, facing, y_span, z_span, mirrored=True):
    (y0, y1), (z0, z1) = y_span, z_span
    for side in ((1.0, -1.0) if mirrored else (1.0,)):
        points = [(x, side * y0, z0), (x, side * y1, z0), (x, side * y1, z1), (x, side * y0, z1)]
        builder.section(material.path).polygon(points, (facing, 0.0, 0.0))


def lights_and_grille(builder):
    front, rear = FRONT_X + PROUD, REAR_X - PROUD
    _end_panel(builder, materials.HEADLIGHT, front, 1.0, (48.0, 74.0), (54.0, 64.0))
    _end_panel(builder, materials.TRIM, front, 1.0, (-38.0, 38.0), (34.0, 52.0), mirrored=False)
    _end_panel(builder, materials.TAILLIGHT, rear, -1.0, (52.0, 76.0), (68.0, 80.0))


def mirrors(builder):
    paint = builder.section(materials.PAINT.path)
    for side in (1.0, -1.0):
        y0, y1 = sorted((side * 90.0, side * 104.0))
        shapes.box(paint, (92.0, y0, 95.0), (104.0, y1, 106.0))


def interior(builder):
    """Enough cabin to look into through the glass and to frame the in-car camera's view."""
    trim = builder.section(materials.INTERIOR.path)
    # The dashboard's back face is at X = 72, just ahead of the in-car speed and gear texts.
    shapes.box(trim, (72.0, -82.0, 62.0), (112.0, 82.0, 98.0))
    for y0, y1 in ((-62.0, -18.0), (18.0, 62.0)):
        shapes.box(trim, (-40.0, y0, 35.0), (15.0, y1, 58.0), skip=("-z",))
        shapes.box(trim, (-48.0, y0 + 4.0, 58.0), (-38.0, y1 - 4.0, 125.0))
    shapes.box(trim, (-130.0, -70.0, 35.0), (-80.0, 70.0, 55.0), skip=("-z",))
    shapes.box(trim, (-140.0, -70.0, 55.0), (-128.0, 70.0, 110.0))
    for side in (1.0, -1.0):
        y = side * 85.0
        trim.polygon([(-150.0, y, 30.0), (112.0, y, 30.0), (112.0, y, 90.0), (-150.0, y, 90.0)], (0.0, -side, 0.0))
    trim.polygon([(-150.0, -85.0, 30.0), (112.0, -85.0, 30.0), (112.0, 85.0, 30.0), (-150.0, 85.0, 30.0)], (0, 0, 1))
    trim.polygon([(-85.0, -68.0, 143.0), (45.0, -68.0, 143.0), (45.0, 68.0, 143.0), (-85.0, 68.0, 143.0)], (0, 0, -1))
    trim.polygon([(-160.0, -80.0, 100.0), (-128.0, -80.0, 100.0), (-128.0, 80.0, 100.0), (-160.0, 80.0, 100.0)],
                 (0, 0, 1))
    steering_wheel(trim)


def steering_wheel(section, centre=(48.0, -40.0, 100.0), outer=19.0, inner=16.0, tilt=math.radians(25.0)):
    """A flat ring facing the driver, leaning back like a real one; seen from both sides."""
    facing = (-math.cos(tilt), 0.0, math.sin(tilt))
    up = (math.sin(tilt), 0.0, math.cos(tilt))

    def at(radius, angle):
        return (centre[0] + up[0] * radius * math.sin(angle), centre[1] + radius * math.cos(angle),
                centre[2] + up[2] * radius * math.sin(angle))

    sides = 12
    for k in range(sides):
        a, b = 2 * math.pi * k / sides, 2 * math.pi * (k + 1) / sides
        quad = [at(inner, a), at(outer, a), at(outer, b), at(inner, b)]
        section.polygon(quad, facing)
        section.polygon(quad, tuple(-c for c in facing))


def _wheel_point(centre, radius, angle, y):
    return (centre[0] + radius * math.cos(angle), y, centre[2] + radius * math.sin(angle))


def wheel(builder, joint, centre):
    """Tyre and rim around the bone at the wheel's centre, every vertex on that bone."""
    tyre, rim, dark = (builder.section(m.path) for m in (materials.TYRE, materials.RIM, materials.TRIM))
    out = 1.0 if centre[1] > 0 else -1.0  # the side facing away from the car
    outer_y = centre[1] + out * TYRE_WIDTH / 2
    inner_y = centre[1] - out * TYRE_WIDTH / 2
    rim_y = centre[1] + out * (TYRE_WIDTH / 2 - 1.5)  # the rim's face sits back in the tyre
    for k in range(WHEEL_SIDES):
        a, b = 2 * math.pi * k / WHEEL_SIDES, 2 * math.pi * (k + 1) / WHEEL_SIDES
        radial_a = (math.cos(a), 0.0, math.sin(a))
        radial_b = (math.cos(b), 0.0, math.sin(b))
        tread = [tyre.vertex(_wheel_point(centre, WHEEL_RADIUS, a, outer_y), radial_a, joint=joint),
                 tyre.vertex(_wheel_point(centre, WHEEL_RADIUS, a, inner_y), radial_a, joint=joint),
                 tyre.vertex(_wheel_point(centre, WHEEL_RADIUS, b, inner_y), radial_b, joint=joint),
                 tyre.vertex(_wheel_point(centre, WHEEL_RADIUS, b, outer_y), radial_b, joint=joint)]
        tyre.quad(*tread)
        _annulus(tyre, centre, WHEEL_RADIUS, RIM_RADIUS, a, b, outer_y, out, joint)
        _annulus(tyre, centre, WHEEL_RADIUS, 0.0, a, b, inner_y, -out, joint)
        lip = [_wheel_point(centre, RIM_RADIUS, a, outer_y), _wheel_point(centre, RIM_RADIUS, b, outer_y),
               _wheel_point(centre, RIM_RADIUS, b, rim_y), _wheel_point(centre, RIM_RADIUS, a, rim_y)]
        rim.polygon(lip, (-radial_a[0], 0.0, -radial_a[2]), joint=joint)
        _annulus(rim, centre, RIM_RADIUS, SPOKE_RADIUS, a, b, rim_y, out, joint)
        # Alternate dark sectors between the spokes make the wheel's turning visible.
        _annulus(rim if k % 2 == 0 else dark, centre, SPOKE_RADIUS, HUB_RADIUS, a, b, rim_y, out, joint)
        _annulus(rim, centre, HUB_RADIUS, 0.0, a, b, rim_y, out, joint)


def _annulus(section, centre, r_out, r_in, a, b, y, facing, joint):
    points = [_wheel_point(centre, r_out, a, y), _wheel_point(centre, r_out, b, y)]
    if r_in == 0.0:
        points.append((centre[0], y, centre[2]))
    else:
        points += [_wheel_point(centre, r_in, b, y), _wheel_point(centre, r_in, a, y)]
    section.polygon(points, (0.0, facing, 0.0), joint=joint)
