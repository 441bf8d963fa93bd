"""Gabled buildings (house, barn, shed) as meshes around their footprint's centre at ground
level, front (+Y) with the door; placed beside the road as instances."""
import math
from dataclasses import dataclass

import materials
from meshbuilder import MeshBuilder

PLINTH = 150.0  # walls reach this far below the origin, so sloping ground never shows a gap


@dataclass(frozen=True)
class Design:
    name: str
    length: float  # along X, cm
    width: float  # along Y
    wall_height: float
    ridge_height: float
    overhang: float
    wall: materials.Material
    roof: materials.Material
    window_rows: tuple  # (bottom, top) heights of each row of windows
    door: tuple  # (width, height)

    @property
    def footprint_radius(self):
        """Half the diagonal including the eaves, in metres, for keeping things apart."""
        return math.hypot(self.length / 2 + self.overhang, self.width / 2 + self.overhang) / 100.0


HOUSE = Design("SM_House", 1000, 800, 560, 840, 40, materials.WALL, materials.ROOF_TILES,
               ((100, 220), (340, 460)), (100, 210))
BARN = Design("SM_Barn", 1800, 1000, 500, 950, 30, materials.BARN_WALL, materials.ROOF_METAL,
              ((300, 400),), (400, 400))
SHED = Design("SM_Shed", 2400, 1400, 650, 780, 30, materials.SHED_WALL, materials.ROOF_METAL,
              ((420, 560),), (450, 480))
DESIGNS = [HOUSE, BARN, SHED]


def _walls(section, d):
    hx, hy = d.length / 2, d.width / 2
    z0, z1 = -PLINTH, d.wall_height
    section.polygon([(-hx, hy, z0), (hx, hy, z0), (hx, hy, z1), (-hx, hy, z1)], (0, 1, 0))
    section.polygon([(-hx, -hy, z0), (hx, -hy, z0), (hx, -hy, z1), (-hx, -hy, z1)], (0, -1, 0))
    for sign in (1, -1):
        x = sign * hx
        section.polygon([(x, -hy, z0), (x, hy, z0), (x, hy, z1), (x, 0, d.ridge_height), (x, -hy, z1)],
                        (sign, 0, 0))


def _roof(section, d):
    hx, hy = d.length / 2 + d.overhang, d.width / 2
    drop = d.overhang * (d.ridge_height - d.wall_height) / hy
    for sign in (1, -1):
        eave_y, eave_z = sign * (hy + d.overhang), d.wall_height - drop
        points = [(-hx, eave_y, eave_z), (hx, eave_y, eave_z), (hx, 0, d.ridge_height), (-hx, 0, d.ridge_height)]
        up = (0, sign * (d.ridge_height - d.wall_height), hy)
        section.polygon(points, up)
        # The underside, seen from the road under the eaves.
        section.polygon(points, (0, -up[1], -up[2]))


def _openings(builder, d):
    """Windows and the door as dark panels just proud of the walls."""
    windows, door = builder.section(materials.WINDOW.path), builder.section(materials.DOOR.path)
    hx, hy, proud = d.length / 2, d.width / 2 + 3, 3
    count = max(2, int(d.length // 350))
    for bottom, top in d.window_rows:
        for k in range(count):
            centre = -hx + d.length * (k + 0.5) / count
            if abs(centre) < d.door[0] and bottom < d.door[1]:
                continue
            for sign in (1, -1):
                y = sign * hy
                windows.polygon([(centre - 60, y, bottom), (centre + 60, y, bottom), (centre + 60, y, top),
                                 (centre - 60, y, top)], (0, sign, 0))
        for sign in (1, -1):
            x = sign * (hx + proud)
            windows.polygon([(x, -60, bottom), (x, 60, bottom), (x, 60, top), (x, -60, top)], (sign, 0, 0))
    half = d.door[0] / 2
    door.polygon([(-half, hy, 0), (half, hy, 0), (half, hy, d.door[1]), (-half, hy, d.door[1])], (0, 1, 0))


def build(design):
    builder = MeshBuilder()
    _walls(builder.section(design.wall.path), design)
    _roof(builder.section(design.roof.path), design)
    _openings(builder, design)
    return builder


# (s along the lap in m, lateral offset in m: positive right of the direction of travel, design)
PLACEMENTS = [
    (60.0, 32.0, HOUSE), (150.0, -45.0, BARN), (300.0, 28.0, HOUSE), (420.0, -75.0, SHED),
    (700.0, 45.0, HOUSE), (780.0, -35.0, HOUSE), (1050.0, 55.0, BARN), (1250.0, -30.0, HOUSE),
    (1420.0, 90.0, SHED), (1600.0, -50.0, HOUSE), (1850.0, 35.0, BARN), (2100.0, -40.0, HOUSE),
    (2250.0, 120.0, HOUSE),
]
