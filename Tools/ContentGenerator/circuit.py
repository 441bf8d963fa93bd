"""The circuit's centreline: a closed chain of straights and circular bends, in metres.

Headings follow the engine's yaw: 0 along +X, positive turning toward +Y (a right-hand bend).
The main straight starts at the origin heading +X; two straights have free lengths, solved so
the chain closes exactly.
"""
import math
from dataclasses import dataclass

import heights

# (kind, length or radius, turn in degrees); None marks a straight whose length closes the loop.
LAYOUT = [
    ("straight", 450.0, 0.0),   # main straight, the start
    ("bend", 110.0, 90.0),
    ("straight", None, 0.0),
    ("bend", 70.0, 70.0),       # tight right into an S
    ("bend", 120.0, -70.0),
    ("bend", 90.0, 90.0),
    ("straight", 250.0, 0.0),   # back straight
    ("bend", 160.0, 60.0),
    ("bend", 80.0, -60.0),
    ("bend", 130.0, 120.0),
    ("straight", None, 0.0),
    ("bend", 100.0, 60.0),
]

STRAIGHT_STEP = 8.0  # metres between samples, fine enough for the gentle hills
BEND_STEP_DEGREES = 2.0


@dataclass
class Sample:
    s: float
    x: float
    y: float
    z: float
    heading: float  # radians
    curvature: float  # of the piece that starts here, 1/m, positive bending right

    @property
    def forward(self):
        return (math.cos(self.heading), math.sin(self.heading))

    @property
    def right(self):
        return (-math.sin(self.heading), math.cos(self.heading))


def _advance(x, y, heading, curvature, distance):
    if curvature == 0.0:
        return x + distance * math.cos(heading), y + distance * math.sin(heading), heading
    end = heading + curvature * distance
    return (x + (math.sin(end) - math.sin(heading)) / curvature,
            y - (math.cos(end) - math.cos(heading)) / curvature, end)


def _pieces(free_lengths):
    """(length, curvature) of every piece, the free straights taking the given lengths."""
    free = iter(free_lengths)
    pieces = []
    for kind, size, turn in LAYOUT:
        if kind == "straight":
            pieces.append((next(free) if size is None else size, 0.0))
        else:
            sign = 1.0 if turn > 0 else -1.0
            pieces.append((size * math.radians(abs(turn)), sign / size))
    return pieces


def _end_point(free_lengths):
    x = y = heading = 0.0
    for length, curvature in _pieces(free_lengths):
        x, y, heading = _advance(x, y, heading, curvature, length)
    return x, y


def solved_pieces():
    """The end point is linear in the free lengths, so three trial runs give them exactly."""
    x0, y0 = _end_point((0.0, 0.0))
    xa, ya = _end_point((1.0, 0.0))
    xc, yc = _end_point((0.0, 1.0))
    a11, a12, a21, a22 = xa - x0, xc - x0, ya - y0, yc - y0
    det = a11 * a22 - a12 * a21
    a = (-x0 * a22 + y0 * a12) / det
    c = (-y0 * a11 + x0 * a21) / det
    if a <= 0.0 or c <= 0.0:
        raise ValueError("the layout cannot close with positive straights")
    return _pieces((a, c))


def samples():
    """Samples along the lap, the start not repeated at the end."""
    result = []
    x = y = heading = s = 0.0
    for length, curvature in solved_pieces():
        if curvature == 0.0:
            count = max(1, math.ceil(length / STRAIGHT_STEP))
        else:
            count = max(1, math.ceil(math.degrees(length * abs(curvature)) / BEND_STEP_DEGREES))
        for i in range(count):
            t = length * i / count
            px, py, ph = _advance(x, y, heading, curvature, t)
            result.append(Sample(s + t, px, py, heights.rolling(px, py), ph, curvature))
        x, y, heading = _advance(x, y, heading, curvature, length)
        s += length
    return result


def length():
    return sum(piece[0] for piece in solved_pieces())
