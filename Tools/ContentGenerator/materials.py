"""Every material the generator writes, environment and sedan, with its look in one place."""
from dataclasses import dataclass


@dataclass(frozen=True)
class Material:
    name: str
    folder: str
    base_color: tuple
    texture: str = None
    uv_scale: tuple = (1.0, 1.0)
    unlit: bool = False
    two_sided: bool = False
    translucent: bool = False
    # What a glTF viewer shows instead of the texture, which the glTF files do not reference.
    preview_color: tuple = None

    @property
    def path(self):
        return f"/Game/{self.folder}/{self.name}.{self.name}"

    @property
    def viewer_color(self):
        return self.preview_color or self.base_color


WHITE = (1.0, 1.0, 1.0, 1.0)
ENV = "Environment"
CAR = "Vehicle/Sedan"

# Road and grass textures carry their own colour, so their base colour is white.
ROAD = Material("M_Road", ENV, WHITE, "T_Road", preview_color=(0.05, 0.05, 0.055, 1.0))
KERB = Material("M_Kerb", ENV, WHITE, "T_Kerb", preview_color=(0.6, 0.2, 0.2, 1.0))
# Shoulder and grass UVs are in metres; the scale sets how many metres one texture tile spans.
SHOULDER = Material("M_Shoulder", ENV, WHITE, "T_Gravel", (0.25, 0.25), preview_color=(0.3, 0.27, 0.22, 1.0))
GRASS = Material("M_Grass", ENV, WHITE, "T_Grass", (0.125, 0.125), preview_color=(0.07, 0.16, 0.03, 1.0))
MEADOW = Material("M_Meadow", ENV, WHITE, "T_Meadow", (0.125, 0.125), preview_color=(0.17, 0.24, 0.05, 1.0))
WHEAT = Material("M_Wheat", ENV, WHITE, "T_Wheat", (0.125, 0.125), preview_color=(0.45, 0.3, 0.08, 1.0))
SOIL = Material("M_Soil", ENV, WHITE, "T_Soil", (0.125, 0.125), preview_color=(0.1, 0.05, 0.02, 1.0))
BARRIER = Material("M_Barrier", ENV, (0.55, 0.57, 0.6, 1.0))
BARK = Material("M_Bark", ENV, (0.14, 0.08, 0.045, 1.0))
LEAVES = Material("M_Leaves", ENV, (0.05, 0.17, 0.03, 1.0))
CONIFER = Material("M_Conifer", ENV, (0.025, 0.1, 0.04, 1.0))
WALL = Material("M_Wall", ENV, (0.72, 0.66, 0.55, 1.0))
BARN_WALL = Material("M_BarnWall", ENV, (0.4, 0.07, 0.04, 1.0))
SHED_WALL = Material("M_ShedWall", ENV, (0.45, 0.5, 0.52, 1.0))
ROOF_TILES = Material("M_RoofTiles", ENV, (0.38, 0.09, 0.05, 1.0))
ROOF_METAL = Material("M_RoofMetal", ENV, (0.16, 0.17, 0.19, 1.0))
WINDOW = Material("M_Window", ENV, (0.04, 0.05, 0.07, 1.0))
DOOR = Material("M_Door", ENV, (0.2, 0.11, 0.05, 1.0))

PAINT = Material("M_Sedan_Paint", CAR, (0.02, 0.09, 0.36, 1.0))
GLASS = Material("M_Sedan_Glass", CAR, (0.02, 0.03, 0.04, 0.45), translucent=True)
TRIM = Material("M_Sedan_Trim", CAR, (0.02, 0.02, 0.02, 1.0))
TYRE = Material("M_Sedan_Tyre", CAR, (0.025, 0.025, 0.025, 1.0))
RIM = Material("M_Sedan_Rim", CAR, (0.6, 0.6, 0.62, 1.0))
HEADLIGHT = Material("M_Sedan_Headlight", CAR, (1.0, 0.95, 0.85, 1.0), unlit=True)
TAILLIGHT = Material("M_Sedan_Taillight", CAR, (0.55, 0.01, 0.01, 1.0), unlit=True)
INTERIOR = Material("M_Sedan_Interior", CAR, (0.045, 0.045, 0.05, 1.0))

ALL = [ROAD, KERB, SHOULDER, GRASS, MEADOW, WHEAT, SOIL, BARRIER, BARK, LEAVES, CONIFER, WALL, BARN_WALL, SHED_WALL,
       ROOF_TILES, ROOF_METAL, WINDOW, DOOR,
       PAINT, GLASS, TRIM, TYRE, RIM, HEADLIGHT, TAILLIGHT, INTERIOR]

BY_PATH = {m.path: m for m in ALL}
