"""Low-poly primitives added to a mesh section, flat-shaded, in engine centimetres."""
import math

from meshbuilder import add, cross, normalize, sub


def box(section, low, high, joint=0, skip=()):
    """An axis-aligned box; skip names faces never seen ("-z" for one resting on something)."""
    (x0, y0, z0), (x1, y1, z1) = low, high
    faces = {
        "+x": ([(x1, y0, z0), (x1, y1, z0), (x1, y1, z1), (x1, y0, z1)], (1, 0, 0)),
        "-x": ([(x0, y0, z0), (x0, y1, z0), (x0, y1, z1), (x0, y0, z1)], (-1, 0, 0)),
        "+y": ([(x0, y1, z0), (x1, y1, z0), (x1, y1, z1), (x0, y1, z1)], (0, 1, 0)),
        "-y": ([(x0, y0, z0), (x1, y0, z0), (x1, y0, z1), (x0, y0, z1)], (0, -1, 0)),
        "+z": ([(x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)], (0, 0, 1)),
        "-z": ([(x0, y0, z0), (x1, y0, z0), (x1, y1, z0), (x0, y1, z0)], (0, 0, -1)),
    }
    for name, (points, normal) in faces.items():
        if name not in skip:
            section.polygon(points, normal, joint=joint)


def _ring(centre, radius, sides, phase):
    return [(centre[0] + radius * math.cos(phase + 2 * math.pi * k / sides),
             centre[1] + radius * math.sin(phase + 2 * math.pi * k / sides), centre[2]) for k in range(sides)]


def prism(section, base, radius, height, sides, phase=0.0):
    """An upright prism (a tree trunk), open at both ends."""
    low = _ring(base, radius, sides, phase)
    high = [(p[0], p[1], p[2] + height) for p in low]
    for k in range(sides):
        a, b = low[k], low[(k + 1) % sides]
        outward = ((a[0] + b[0]) / 2 - base[0], (a[1] + b[1]) / 2 - base[1], 0.0)
        section.polygon([a, b, high[(k + 1) % sides], high[k]], outward)


def cone(section, base, radius, height, sides, phase=0.0):
    """An upright cone with its base closed (seen from below by a low camera)."""
    ring = _ring(base, radius, sides, phase)
    apex = (base[0], base[1], base[2] + height)
    for k in range(sides):
        a, b = ring[k], ring[(k + 1) % sides]
        section.polygon([a, b, apex], cross(sub(b, a), sub(apex, a)))
    section.polygon(ring, (0, 0, -1))


def _icosahedron():
    t = (1.0 + math.sqrt(5.0)) / 2.0
    points = [normalize(p) for p in [(-1, t, 0), (1, t, 0), (-1, -t, 0), (1, -t, 0), (0, -1, t), (0, 1, t),
                                     (0, -1, -t), (0, 1, -t), (t, 0, -1), (t, 0, 1), (-t, 0, -1), (-t, 0, 1)]]
    faces = [(0, 11, 5), (0, 5, 1), (0, 1, 7), (0, 7, 10), (0, 10, 11), (1, 5, 9), (5, 11, 4), (11, 10, 2),
             (10, 7, 6), (7, 1, 8), (3, 9, 4), (3, 4, 2), (3, 2, 6), (3, 6, 8), (3, 8, 9), (4, 9, 5),
             (2, 4, 11), (6, 2, 10), (8, 6, 7), (9, 8, 1)]
    return points, faces


ICOSAHEDRON = _icosahedron()


def blob(section, centre, radius, squash=1.0):
    """A faceted ball (a broadleaf crown): an icosahedron, flattened by squash."""
    points, faces = ICOSAHEDRON
    placed = [add(centre, (p[0] * radius, p[1] * radius, p[2] * radius * squash)) for p in points]
    for face in faces:
        a, b, c = (placed[i] for i in face)
        middle = sub(add(add(a, b), c), (centre[0] * 3, centre[1] * 3, centre[2] * 3))
        section.polygon([a, b, c], middle)
