"""Where the buildings and trees stand: beside the road, never on it."""
import math
from dataclasses import dataclass

import buildings
import road_profile as profile
from noise import fractal_noise, hash01

# Scenery keeps at least this far from the centreline: the verge's outer edge plus a margin,
# over six metres beyond the shoulder.
BUILDING_CLEARANCE = profile.SHOULDER_OUTER + 8.0
TREE_CLEARANCE = profile.VERGE_OUTER + 6.0
TREE_SPACING = 16.0


@dataclass
class Building:
    name: str
    design: buildings.Design
    x: float
    y: float
    z: float
    yaw: float  # degrees

    def corners(self):
        d, yaw = self.design, math.radians(self.yaw)
        hx, hy = (d.length / 2 + d.overhang) / 100.0, (d.width / 2 + d.overhang) / 100.0
        c, s = math.cos(yaw), math.sin(yaw)
        return [(self.x + c * px - s * py, self.y + s * px + c * py)
                for px, py in ((hx, hy), (hx, -hy), (-hx, hy), (-hx, -hy))]


@dataclass
class Tree:
    x: float
    y: float
    z: float
    conifer: bool
    height: float  # metres
    radius: float
    phase: float


def point_at(samples, s):
    """Centreline sample interpolated at s: (x, y, heading)."""
    for a, b in zip(samples, samples[1:] + samples[:1]):
        end = b.s if b.s > a.s else a.s + math.hypot(b.x - a.x, b.y - a.y)
        if a.s <= s < end:
            t = (s - a.s) / (end - a.s)
            return a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.heading
    raise ValueError(f"s={s} is beyond the lap")


def layout_buildings(samples, centreline, terrain):
    result = []
    for index, (s, lateral, design) in enumerate(buildings.PLACEMENTS):
        x, y, heading = point_at(samples, s)
        rx, ry = -math.sin(heading), math.cos(heading)
        bx, by = x + rx * lateral, y + ry * lateral
        # Front (+Y) toward the road, turned a little so the row doesn't look ruled.
        facing = math.atan2(-ry * lateral, -rx * lateral)
        yaw = math.degrees(facing) - 90.0 + 12.0 * (hash01(index, 0, 71) - 0.5)
        building = Building(f"{design.name[3:]}_{index:02d}", design, bx, by, 0.0, round(yaw, 2))
        ground = [terrain.height_at(px, py) for px, py in building.corners()] + [terrain.height_at(bx, by)]
        building.z = min(ground)
        if min(centreline.nearest(px, py)[0] for px, py in building.corners()) < BUILDING_CLEARANCE:
            raise ValueError(f"building {building.name} stands too close to the road")
        result.append(building)
    return result


def _tree_wanted(i, j, x, y, distance):
    forest = fractal_noise(x / 220.0, y / 220.0, 81, 2)
    chance = 0.5 if forest > 0.6 else 0.04
    # Sparse trees line the road here and there, which reads as depth in the cameras.
    if distance < 45.0 and fractal_noise(x / 90.0, y / 90.0, 82, 1) > 0.6:
        chance = max(chance, 0.35)
    return hash01(i, j, 83) < chance


def layout_trees(terrain, centreline, placed_buildings):
    x0, y0, x1, y1 = terrain.inner_bounds()
    trees = []
    for i in range(int((x1 - x0) / TREE_SPACING)):
        for j in range(int((y1 - y0) / TREE_SPACING)):
            x = x0 + TREE_SPACING * (i + 0.15 + 0.7 * hash01(i, j, 84))
            y = y0 + TREE_SPACING * (j + 0.15 + 0.7 * hash01(i, j, 85))
            distance = centreline.nearest(x, y)[0]
            if distance < TREE_CLEARANCE or not _tree_wanted(i, j, x, y, distance):
                continue
            if any(math.hypot(x - b.x, y - b.y) < b.design.footprint_radius + 5.0 for b in placed_buildings):
                continue
            conifer = hash01(i, j, 86) < 0.45
            height = 7.0 + 8.0 * hash01(i, j, 87)
            trees.append(Tree(x, y, terrain.height_at(x, y), conifer, height,
                              height * (0.22 if conifer else 0.3), 6.28 * hash01(i, j, 88)))
    return trees
