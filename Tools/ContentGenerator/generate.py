#!/usr/bin/python3
"""Generates Korvane's level (a road circuit) and its sedan as content files.

    /usr/bin/python3 Tools/ContentGenerator/generate.py [repository root]

rewrites everything it owns: Content/Environment/, Content/Vehicle/, Content/Maps/Circuit.json
and the engine's text material. The output is the same byte for byte on every run.

Conventions
- Engine space, used by the map and inside the generator: centimetres, X forward, Y right,
  Z up (left-handed); rotations are [pitch, yaw, roll] in degrees, yaw turning X toward Y.
  The level's own layout is worked out in metres and turned into centimetres on output.
- glTF files are in glTF's convention: metres, +y up, right-handed. A glTF position (x, y, z)
  is the engine position (X, Z, Y) / 100, so glTF +x is the engine's forward, +z its right.
  That swap changes handedness without mirroring, so the loader maps positions and normals
  back with engine (X, Y, Z) = 100 * (x, z, y) for positions and (x, z, y) for normals, and
  reverses each triangle's index order, which gives the engine's clockwise front faces.
  TEXCOORD_0 is used as stored (0, 0 at the top left of the image).
- Mesh primitive i uses the asset's Materials[i].
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import assets  # noqa: E402
import buildings  # noqa: E402
import circuit  # noqa: E402
import gltf  # noqa: E402
import materials  # noqa: E402
import placement  # noqa: E402
import png  # noqa: E402
import road  # noqa: E402
import sedan  # noqa: E402
import terrain as terrain_grid  # noqa: E402
import terrain_mesh  # noqa: E402
import textures  # noqa: E402
import trees as tree_meshes  # noqa: E402
import world  # noqa: E402
from centreline import Centreline  # noqa: E402

ENVIRONMENT = "Content/Environment"
SEDAN = "Content/Vehicle/Sedan"
MAP = "Content/Maps/Circuit.json"
TEXT_MATERIAL = "Engine/Content/EngineMaterials/AntiAliasedTextMaterialTranslucent.json"


def write_mesh_files(out, folder, name, builder, origin=(0.0, 0.0, 0.0), joints=None):
    """The glTF and its buffer; returns the materials of its sections, in slot order."""
    slots = [materials.BY_PATH[s.material] for s in builder.sections()]
    for file_name in gltf.write(out.folder(folder), name, builder, slots, origin, joints):
        out.note(os.path.join(folder, file_name))
    return slots


def write_static_mesh(out, name, builder, origin, collision):
    slots = write_mesh_files(out, ENVIRONMENT, name, builder, origin)
    out.json(f"{ENVIRONMENT}/{name}.json", assets.static_mesh_document(name, slots, collision))


def write_textures_and_materials(out):
    for name, make in textures.ALL.items():
        width, height, pixels = make()
        out.binary(f"{ENVIRONMENT}/{name}.png", png.encode_rgba(width, height, pixels))
        out.json(f"{ENVIRONMENT}/{name}.json", assets.texture_document(name))
    for material in materials.ALL:
        out.json(f"Content/{material.folder}/{material.name}.json", assets.material_document(material))


def write_road(out, samples, lap):
    actors = []
    for index, (first, last) in enumerate(road.chunk_ranges(samples, lap)):
        name = f"SM_Road_{index:02d}"
        origin = road.chunk_origin(samples, first, last)
        write_static_mesh(out, name, road.build_chunk(samples, lap, first, last), origin, True)
        actors.append(world.mesh_actor(f"Road_{index:02d}", name, origin))
    return actors


def write_terrain_and_trees(out, grid, trees):
    actors = []
    for index, tile in enumerate(grid.tiles()):
        origin = terrain_mesh.tile_origin(grid, tile)
        name = f"SM_Terrain_{index:02d}"
        write_static_mesh(out, name, terrain_mesh.build(grid, tile), origin, True)
        actors.append(world.mesh_actor(f"Terrain_{index:02d}", name, origin))
        (i0, i1), (j0, j1) = tile
        inside = [t for t in trees if grid.xs[i0] <= t.x < grid.xs[i1] and grid.ys[j0] <= t.y < grid.ys[j1]]
        if inside:
            name = f"SM_Trees_{index:02d}"
            write_static_mesh(out, name, tree_meshes.build(inside), origin, True)
            actors.append(world.mesh_actor(f"Trees_{index:02d}", name, origin))
    return actors


def write_buildings(out, placed):
    for design in buildings.DESIGNS:
        write_static_mesh(out, design.name, buildings.build(design), (0.0, 0.0, 0.0), True)
    return [world.mesh_actor(b.name, b.design.name, (100.0 * b.x, 100.0 * b.y, 100.0 * b.z), b.yaw)
            for b in placed]


def write_sedan(out):
    name = "Sedan_SkelMesh"
    slots = write_mesh_files(out, SEDAN, name, sedan.build(), joints=sedan.joints())
    out.json(f"{SEDAN}/{name}.json", assets.skeletal_mesh_document(name, slots))
    out.json(f"{SEDAN}/Sedan_AnimBP.json", {
        "Type": "AnimBlueprint", "ParentClass": "/Script/Engine.VehicleAnimInstance",
        "TargetSkeleton": "/Game/Vehicle/Sedan/Sedan_SkelMesh.Sedan_SkelMesh"})


def write_level(out):
    samples, lap = circuit.samples(), circuit.length()
    line = Centreline(samples, lap)
    grid = terrain_grid.Terrain(line)
    placed = placement.layout_buildings(samples, line, grid)
    trees = placement.layout_trees(grid, line, placed)
    actors = write_road(out, samples, lap)
    actors += write_terrain_and_trees(out, grid, trees)
    actors += write_buildings(out, placed)
    actors.append(world.player_start(samples))
    out.json(MAP, world.document(actors))


def generate(root):
    out = assets.Output(root)
    write_textures_and_materials(out)
    write_level(out)
    write_sedan(out)
    out.json(TEXT_MATERIAL, {"Type": "Material", "BaseColor": [1.0, 1.0, 1.0, 1.0], "Unlit": True,
                             "Translucent": True, "TwoSided": True})
    out.remove_stale()
    return out.written


if __name__ == "__main__":
    repository = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(HERE))
    written = generate(os.path.abspath(repository))
    print(f"wrote {len(written)} files under {repository}")
