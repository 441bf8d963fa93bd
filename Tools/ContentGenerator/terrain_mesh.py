"""Turns one terrain tile into a mesh: shared vertices, one section per kind of field."""
import fields
from meshbuilder import MeshBuilder


def tile_origin(terrain, tile):
    """The tile's middle in whole metres, as an engine location in cm."""
    (i0, i1), (j0, j1) = tile
    return (100.0 * round((terrain.xs[i0] + terrain.xs[i1]) / 2.0),
            100.0 * round((terrain.ys[j0] + terrain.ys[j1]) / 2.0), 0.0)


def _vertex(section, terrain, i, j, cache):
    key = (section.material, i, j)
    if key not in cache:
        x, y = terrain.xs[i], terrain.ys[j]
        # UVs in metres; the materials' UV scale sets the texture's tile size.
        cache[key] = section.vertex((x * 100.0, y * 100.0, terrain.h[i][j] * 100.0), terrain.normal_at(i, j), (x, y))
    return cache[key]


def build(terrain, tile):
    (i0, i1), (j0, j1) = tile
    builder = MeshBuilder()
    cache = {}
    for i in range(i0, i1):
        for j in range(j0, j1):
            section = builder.section(fields.material(terrain, i, j).path)
            a, b = _vertex(section, terrain, i, j, cache), _vertex(section, terrain, i + 1, j, cache)
            c, d = _vertex(section, terrain, i + 1, j + 1, cache), _vertex(section, terrain, i, j + 1, cache)
            # The same diagonal as Terrain.height_at, so collision and placement agree with it.
            section.triangle(a, b, c)
            section.triangle(a, c, d)
    return builder
