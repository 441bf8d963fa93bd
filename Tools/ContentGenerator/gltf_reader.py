"""Reads back the glTF files the generator writes, for checks; the engine has its own loader."""
import json
import os
import struct

COMPONENTS = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}
FORMATS = {5126: ("f", 4), 5125: ("I", 4), 5123: ("H", 2), 5121: ("B", 1)}


class Document:
    def __init__(self, path):
        with open(path, encoding="utf-8") as source:
            self.json = json.load(source)
        with open(os.path.join(os.path.dirname(path), self.json["buffers"][0]["uri"]), "rb") as source:
            self.binary = source.read()

    def accessor(self, index):
        """The accessor's elements as tuples."""
        accessor = self.json["accessors"][index]
        view = self.json["bufferViews"][accessor["bufferView"]]
        width = COMPONENTS[accessor["type"]]
        code, size = FORMATS[accessor["componentType"]]
        start = view.get("byteOffset", 0) + accessor.get("byteOffset", 0)
        values = struct.unpack_from(f"<{accessor['count'] * width}{code}", self.binary, start)
        return [values[i:i + width] for i in range(0, len(values), width)]

    def primitives(self):
        return self.json["meshes"][0]["primitives"]


def to_engine(position):
    """glTF metres back to engine centimetres: (X, Y, Z) = 100 * (x, z, y)."""
    return (position[0] * 100.0, position[2] * 100.0, position[1] * 100.0)
