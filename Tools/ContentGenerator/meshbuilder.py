"""Triangle meshes in engine space (centimetres, X forward, Y right, Z up), one section per material.

Triangles are kept in the engine's front-face order: the component-wise cross product of
(b - a) and (c - a) points along the surface normal. Callers give the normal and the builder
orders the corners, so no shape has to get its winding right by hand.
"""
import math


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def scale(a, k):
    return (a[0] * k, a[1] * k, a[2] * k)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def normalize(a):
    length = math.sqrt(dot(a, a))
    return scale(a, 1.0 / length) if length > 0.0 else (0.0, 0.0, 1.0)


# Below this area (cm^2) a triangle is dropped: validators and rasterisers dislike slivers.
MIN_DOUBLE_AREA = 1e-4


class Section:
    def __init__(self, material):
        self.material = material
        self.positions = []
        self.normals = []
        self.uvs = []
        self.joints = []
        self.indices = []

    def vertex(self, position, normal, uv=(0.0, 0.0), joint=0):
        self.positions.append(tuple(float(v) for v in position))
        self.normals.append(normalize(normal))
        self.uvs.append((float(uv[0]), float(uv[1])))
        self.joints.append(joint)
        return len(self.positions) - 1

    def triangle(self, a, b, c):
        pa, pb, pc = self.positions[a], self.positions[b], self.positions[c]
        face = cross(sub(pb, pa), sub(pc, pa))
        if dot(face, face) < MIN_DOUBLE_AREA ** 2:
            return
        facing = add(add(self.normals[a], self.normals[b]), self.normals[c])
        if dot(face, facing) < 0.0:
            b, c = c, b
        self.indices += (a, b, c)

    def quad(self, a, b, c, d):
        """Corners in order around the quad."""
        self.triangle(a, b, c)
        self.triangle(a, c, d)

    def polygon(self, points, normal, uvs=None, joint=0):
        """A flat convex polygon with one normal (flat shading), fanned from its first corner."""
        uvs = uvs or [(0.0, 0.0)] * len(points)
        spread = (0.0, 0.0, 0.0)
        for i in range(1, len(points) - 1):
            spread = add(spread, cross(sub(points[i], points[0]), sub(points[i + 1], points[0])))
        if dot(spread, spread) < MIN_DOUBLE_AREA ** 2:
            return  # collapsed to a line: lofts pinch some faces to nothing on purpose
        first = [self.vertex(p, normal, uv, joint) for p, uv in zip(points, uvs)]
        for i in range(1, len(first) - 1):
            self.triangle(first[0], first[i], first[i + 1])

    @property
    def triangle_count(self):
        return len(self.indices) // 3


class MeshBuilder:
    def __init__(self):
        self._sections = []

    def section(self, material):
        for section in self._sections:
            if section.material == material:
                return section
        section = Section(material)
        self._sections.append(section)
        return section

    def sections(self):
        """Sections that hold triangles, in the order they were first asked for."""
        return [s for s in self._sections if s.indices]

    @property
    def triangle_count(self):
        return sum(s.triangle_count for s in self._sections)

    def bounds(self):
        points = [p for s in self.sections() for p in s.positions]
        return (tuple(min(p[i] for p in points) for i in range(3)),
                tuple(max(p[i] for p in points) for i in range(3)))
