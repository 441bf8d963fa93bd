"""Writes a MeshBuilder as glTF 2.0 (a .gltf beside its .bin), in glTF's own axes and units.

Engine (X, Y, Z) in cm becomes glTF (x, y, z) = (X, Z, Y) / 100: glTF +x is the engine's
forward, +y up, +z right. Swapping two axes turns the engine's left-handed frame into glTF's
right-handed one without mirroring anything, so each triangle's corner order is reversed here
to keep it counter-clockwise seen from the front, as glTF wants.
"""
import json
import struct

FLOAT, UNSIGNED_BYTE, UNSIGNED_INT = 5126, 5121, 5125
CODES = {FLOAT: "f", UNSIGNED_BYTE: "B", UNSIGNED_INT: "I"}
WIDTHS = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}
ARRAY_BUFFER, ELEMENT_ARRAY_BUFFER = 34962, 34963


def to_gltf_position(p, origin=(0.0, 0.0, 0.0)):
    return ((p[0] - origin[0]) / 100.0, (p[2] - origin[2]) / 100.0, (p[1] - origin[1]) / 100.0)


def to_gltf_direction(n):
    return (n[0], n[2], n[1])


class _Buffer:
    """Accumulates bufferViews and accessors over one binary blob."""

    def __init__(self):
        self.data = bytearray()
        self.views = []
        self.accessors = []

    def add(self, rows, component, kind, target=None, minmax=False):
        while len(self.data) % 4:
            self.data.append(0)
        flat = [value for row in rows for value in row]
        code = f"<{len(flat)}{CODES[component]}"
        packed = struct.pack(code, *flat)
        view = {"buffer": 0, "byteOffset": len(self.data), "byteLength": len(packed)}
        if target:
            view["target"] = target
        self.data += packed
        self.views.append(view)
        accessor = {"bufferView": len(self.views) - 1, "componentType": component,
                    "count": len(rows), "type": kind}
        if minmax:
            # Bounds of the float32 values actually stored, so they match the data exactly.
            stored = struct.unpack(code, packed)
            width = WIDTHS[kind]
            accessor["min"] = [min(stored[i::width]) for i in range(width)]
            accessor["max"] = [max(stored[i::width]) for i in range(width)]
        self.accessors.append(accessor)
        return len(self.accessors) - 1


def _primitive(buffer, section, origin, material_index, skinned):
    attributes = {
        "POSITION": buffer.add([to_gltf_position(p, origin) for p in section.positions],
                               FLOAT, "VEC3", ARRAY_BUFFER, minmax=True),
        "NORMAL": buffer.add([to_gltf_direction(n) for n in section.normals],
                             FLOAT, "VEC3", ARRAY_BUFFER),
        "TEXCOORD_0": buffer.add(section.uvs, FLOAT, "VEC2", ARRAY_BUFFER),
    }
    if skinned:
        attributes["JOINTS_0"] = buffer.add([(j, 0, 0, 0) for j in section.joints],
                                            UNSIGNED_BYTE, "VEC4", ARRAY_BUFFER)
        attributes["WEIGHTS_0"] = buffer.add([(1.0, 0.0, 0.0, 0.0)] * len(section.joints),
                                             FLOAT, "VEC4", ARRAY_BUFFER)
    flipped = []
    for i in range(0, len(section.indices), 3):
        a, b, c = section.indices[i:i + 3]
        flipped += ((a,), (c,), (b,))
    indices = buffer.add(flipped, UNSIGNED_INT, "SCALAR", ELEMENT_ARRAY_BUFFER)
    return {"attributes": attributes, "indices": indices, "material": material_index, "mode": 4}


def _gltf_material(material):
    pbr = {"baseColorFactor": [round(c, 4) for c in material.viewer_color],
           "metallicFactor": 0.0, "roughnessFactor": 0.8}
    entry = {"name": material.name, "pbrMetallicRoughness": pbr}
    if material.translucent:
        entry["alphaMode"] = "BLEND"
    if material.two_sided:
        entry["doubleSided"] = True
    if material.unlit:
        entry["emissiveFactor"] = [round(c, 4) for c in material.base_color[:3]]
    return entry


def _skin_nodes(buffer, joints, mesh_node_name):
    """Node 0 holds the skinned mesh; node 1 is the root bone and the others are its children."""
    nodes = [{"name": mesh_node_name, "mesh": 0, "skin": 0}]
    inverse_binds = []
    for index, (name, location) in enumerate(joints):
        node = {"name": name}
        g = to_gltf_position(location)
        if any(g):
            node["translation"] = list(g)
        if index == 0:
            node["children"] = list(range(2, len(joints) + 1))
        nodes.append(node)
        # Bones are translated only, so the inverse bind matrix just moves back (column-major).
        inverse_binds.append((1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -g[0], -g[1], -g[2], 1))
    matrices = buffer.add(inverse_binds, FLOAT, "MAT4")
    skin = {"name": mesh_node_name + "_Skeleton", "joints": list(range(1, len(joints) + 1)),
            "skeleton": 1, "inverseBindMatrices": matrices}
    return nodes, skin


def write(folder, name, builder, materials, origin=(0.0, 0.0, 0.0), joints=None):
    """Writes <name>.gltf and <name>.bin; returns the two file names.

    materials: the Material records of the builder's sections, in section order.
    joints: [(bone name, engine location)], root first, for a rigidly skinned mesh.
    """
    buffer = _Buffer()
    primitives = [_primitive(buffer, s, origin, i, joints is not None)
                  for i, s in enumerate(builder.sections())]
    document = {"asset": {"version": "2.0", "generator": "Korvane ContentGenerator"},
                "scene": 0, "materials": [_gltf_material(m) for m in materials],
                "meshes": [{"name": name, "primitives": primitives}]}
    if joints:
        nodes, skin = _skin_nodes(buffer, joints, name)
        document["skins"] = [skin]
        document["scenes"] = [{"nodes": [0, 1]}]
    else:
        nodes = [{"name": name, "mesh": 0}]
        document["scenes"] = [{"nodes": [0]}]
    document["nodes"] = nodes
    while len(buffer.data) % 4:
        buffer.data.append(0)
    document["buffers"] = [{"uri": name + ".bin", "byteLength": len(buffer.data)}]
    document["bufferViews"] = buffer.views
    document["accessors"] = buffer.accessors
    with open(f"{folder}/{name}.gltf", "w", encoding="utf-8") as out:
        json.dump(document, out, indent=1)
        out.write("\n")
    with open(f"{folder}/{name}.bin", "wb") as out:
        out.write(buffer.data)
    return [name + ".gltf", name + ".bin"]
