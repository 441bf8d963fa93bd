"""The road's meshes: asphalt, kerbs or gravel shoulders, grass verges and guard rails,
cut into chunks of about 300 m along the lap."""
import math

import materials
import road_profile as profile
from meshbuilder import MeshBuilder, cross, normalize

CHUNK_LENGTH = 300.0


def dash_period(lap_length):
    """Close to the nominal period, but a whole number of dashes per lap so the pattern has no seam."""
    return lap_length / round(lap_length / profile.DASH_PERIOD)


def chunk_ranges(samples, lap_length):
    """[(first, last)] sample indices per chunk; the last chunk ends on the first sample again."""
    count = max(1, round(lap_length / CHUNK_LENGTH))
    starts = [min(range(len(samples)), key=lambda i: abs(samples[i].s - lap_length * k / count))
              for k in range(count)]
    return [(starts[k], starts[k + 1] if k + 1 < count else len(samples)) for k in range(count)]


class _Frame:
    """A centreline point with what a cross-section needs: position, directions, grade, s."""

    def __init__(self, samples, index, lap_length):
        n = len(samples)
        here = samples[index % n]
        self.s = here.s if index < n else lap_length
        self.x, self.y, self.z = here.x, here.y, here.z
        self.right = here.right
        before, after = samples[(index - 1) % n], samples[(index + 1) % n]
        run = math.hypot(after.x - before.x, after.y - before.y)
        self.forward = (math.cos(here.heading), math.sin(here.heading), (after.z - before.z) / run)

    def point(self, lateral, drop=0.0):
        return (100.0 * (self.x + self.right[0] * lateral), 100.0 * (self.y + self.right[1] * lateral),
                100.0 * (self.z - drop))

    def normal(self, lateral_step, drop_step):
        across = (self.right[0] * lateral_step, self.right[1] * lateral_step, -drop_step)
        n = normalize(cross(self.forward, across))
        return n if n[2] > 0 else (-n[0], -n[1], -n[2])


def _verge_drop(lateral):
    outside = max(0.0, abs(lateral) - profile.SHOULDER_OUTER)
    return profile.VERGE_DROP * outside / (profile.VERGE_OUTER - profile.SHOULDER_OUTER)


def _bands(is_bend, period):
    """(inner, outer lateral, material, uv(frame, lateral)) across the road, left to right."""
    asphalt = lambda f, lat: ((lat + profile.ASPHALT_HALF) / (2 * profile.ASPHALT_HALF), f.s / period)
    kerb = lambda f, lat: ((abs(lat) - profile.ASPHALT_HALF) / (profile.SHOULDER_OUTER - profile.ASPHALT_HALF),
                           f.s / profile.KERB_PERIOD)
    gravel = lambda f, lat: (lat, f.s)
    grass = lambda f, lat: (f.x + f.right[0] * lat, f.y + f.right[1] * lat)
    edge = (materials.KERB, kerb) if is_bend else (materials.SHOULDER, gravel)
    a, s, v = profile.ASPHALT_HALF, profile.SHOULDER_OUTER, profile.VERGE_OUTER
    return [(-v, -s, materials.GRASS, grass), (-s, -a, *edge), (-a, 0.0, materials.ROAD, asphalt),
            (0.0, a, materials.ROAD, asphalt), (a, s, *edge), (s, v, materials.GRASS, grass)]


def _add_piece(builder, start, end, is_bend, period):
    for inner, outer, material, uv in _bands(is_bend, period):
        section = builder.section(material.path)
        corners = []
        for frame in (start, end):
            normal = frame.normal(outer - inner, _verge_drop(outer) - _verge_drop(inner))
            for lateral in (inner, outer):
                corners.append(section.vertex(frame.point(lateral, _verge_drop(lateral)), normal, uv(frame, lateral)))
        section.quad(corners[0], corners[1], corners[3], corners[2])


def _add_rail_piece(builder, start, end, lateral):
    """A guard rail beam facing the road, with a post at the piece's start."""
    section = builder.section(materials.BARRIER.path)
    toward_road = -1.0 if lateral > 0 else 1.0
    depth = 0.06 * -toward_road
    ground = -_verge_drop(lateral)
    low, high = ground + 0.45, ground + 0.8
    faces = [(0.0, low, 0.0, high, toward_road), (depth, low, depth, high, -toward_road)]
    for off_a, z_a, off_b, z_b, facing in faces:
        quad = []
        for frame in (start, end):
            normal = (frame.right[0] * facing, frame.right[1] * facing, 0.0)
            for off, z in ((off_a, z_a), (off_b, z_b)):
                quad.append(section.vertex(frame.point(lateral + off, -z), normal))
        section.quad(quad[0], quad[1], quad[3], quad[2])
    top = [section.vertex(frame.point(lateral + off, -high), (0.0, 0.0, 1.0))
           for frame in (start, end) for off in (0.0, depth)]
    section.quad(top[0], top[1], top[3], top[2])
    _add_post(section, start, lateral + depth * 2.0, ground)


def _add_post(section, frame, lateral, ground):
    half = 0.06
    fx, fy = frame.forward[0], frame.forward[1]
    rx, ry = frame.right
    cx, cy = frame.x + rx * lateral, frame.y + ry * lateral
    bottom, top = 100.0 * (frame.z + ground - 0.3), 100.0 * (frame.z + ground + 0.75)
    sides = [((fx, fy), (rx, ry)), ((rx, ry), (-fx, -fy)), ((-fx, -fy), (-rx, -ry)), ((-rx, -ry), (fx, fy))]
    for (nx, ny), (tx, ty) in sides:
        base = (cx + (nx - tx) * half, cy + (ny - ty) * half)
        other = (cx + (nx + tx) * half, cy + (ny + ty) * half)
        points = [(100.0 * base[0], 100.0 * base[1], bottom), (100.0 * other[0], 100.0 * other[1], bottom),
                  (100.0 * other[0], 100.0 * other[1], top), (100.0 * base[0], 100.0 * base[1], top)]
        section.polygon(points, (nx, ny, 0.0))


def build_chunk(samples, lap_length, first, last):
    builder = MeshBuilder()
    period = dash_period(lap_length)
    for i in range(first, last):
        start, end = _Frame(samples, i, lap_length), _Frame(samples, i + 1, lap_length)
        curvature = samples[i].curvature
        _add_piece(builder, start, end, abs(curvature) > profile.KERB_CURVATURE, period)
        if curvature and 1.0 / abs(curvature) <= profile.BARRIER_MAX_RADIUS:
            # Outside the bend: to the left of a right-hand bend.
            lateral = -profile.BARRIER_OFFSET if curvature > 0 else profile.BARRIER_OFFSET
            _add_rail_piece(builder, start, end, lateral)
    return builder


def chunk_origin(samples, first, last):
    """The chunk's middle, whole metres, as an engine location in cm."""
    points = samples[first:last]
    return (100.0 * round(sum(p.x for p in points) / len(points)),
            100.0 * round(sum(p.y for p in points) / len(points)), 0.0)
