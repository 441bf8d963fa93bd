"""The sedan as one rigidly skinned mesh: body on the root bone, each wheel on its own bone."""
import materials
import sedan_body
import sedan_parts
from meshbuilder import MeshBuilder

ROOT_BONE = "Root"
# Section order, which is the order of the asset's material slots.
SLOTS = [materials.PAINT, materials.GLASS, materials.TRIM, materials.HEADLIGHT, materials.TAILLIGHT,
         materials.INTERIOR, materials.TYRE, materials.RIM]


def joints():
    return [(ROOT_BONE, (0.0, 0.0, 0.0))] + sedan_parts.WHEELS


def build():
    builder = MeshBuilder()
    for material in SLOTS:
        builder.section(material.path)
    sedan_body.build(builder)
    sedan_parts.lights_and_grille(builder)
    sedan_parts.mirrors(builder)
    sedan_parts.interior(builder)
    for joint, (_, centre) in enumerate(sedan_parts.WHEELS, start=1):
        sedan_parts.wheel(builder, joint, centre)
    return builder
