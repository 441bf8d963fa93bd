"""Low-poly trees merged into one mesh per terrain tile: a trunk and one or two crowns each."""
import materials
import shapes
from meshbuilder import MeshBuilder


def _conifer(builder, tree, base):
    bark, needles = builder.section(materials.BARK.path), builder.section(materials.CONIFER.path)
    h, r = tree.height * 100.0, tree.radius * 100.0
    shapes.prism(bark, (base[0], base[1], base[2] - 30.0), 0.035 * h, 0.35 * h + 30.0, 5, tree.phase)
    shapes.cone(needles, (base[0], base[1], base[2] + 0.2 * h), r, 0.6 * h, 7, tree.phase)
    shapes.cone(needles, (base[0], base[1], base[2] + 0.5 * h), 0.7 * r, 0.5 * h, 7, tree.phase + 0.4)


def _broadleaf(builder, tree, base):
    bark, leaves = builder.section(materials.BARK.path), builder.section(materials.LEAVES.path)
    h, r = tree.height * 100.0, tree.radius * 100.0
    shapes.prism(bark, (base[0], base[1], base[2] - 30.0), 0.04 * h, 0.55 * h + 30.0, 5, tree.phase)
    shapes.blob(leaves, (base[0], base[1], base[2] + h - 0.8 * r), r, 0.85)


def build(trees):
    builder = MeshBuilder()
    for tree in trees:
        base = (tree.x * 100.0, tree.y * 100.0, tree.z * 100.0)
        (_conifer if tree.conifer else _broadleaf)(builder, tree, base)
    return builder
