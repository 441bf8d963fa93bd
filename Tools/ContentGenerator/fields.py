"""Farm fields: blocks of terrain cells given meadow, crop or soil instead of plain grass, so
the land reads as a patchwork with depth instead of one flat green."""
import materials
from noise import hash01

BLOCK = (7, 5)  # cells per field, along X and Y: 140 m by 100 m in the fine grid
ROAD_KEEP_CLEAR = 50.0  # metres; the road runs through plain grass
# Cumulative shares of each kind of field.
KINDS = [(0.45, materials.GRASS), (0.7, materials.MEADOW), (0.9, materials.WHEAT), (1.0, materials.SOIL)]


def material(terrain, i, j):
    """The material of cell (i, j), between grid lines i..i+1 and j..j+1."""
    corners = (terrain.distance[i][j], terrain.distance[i + 1][j], terrain.distance[i][j + 1],
               terrain.distance[i + 1][j + 1])
    if min(corners) < ROAD_KEEP_CLEAR:
        return materials.GRASS
    pick = hash01(i // BLOCK[0], j // BLOCK[1], 91)
    return next(kind for share, kind in KINDS if pick < share)
