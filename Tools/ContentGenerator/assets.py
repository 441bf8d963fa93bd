"""Writes asset files under the repository and remembers them, so stale ones can be removed."""
import json
import os

# The folders the generator owns outright; anything in them it did not write this run is stale.
OWNED_FOLDERS = ["Content/Environment", "Content/Vehicle"]

# How the engine's loader turns glTF data into engine data, repeated in every mesh asset.
SOURCE_AXES = ("glTF metres, +y up, right-handed; engine cm (X, Y, Z) = 100 * (x, z, y); "
               "reverse each triangle's index order")


def rounded(values, digits=3):
    return [round(float(v), digits) for v in values]


class Output:
    def __init__(self, root):
        self.root = root
        self.written = set()

    def path(self, relative):
        full = os.path.join(self.root, relative)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        return full

    def folder(self, relative_folder):
        full = os.path.join(self.root, relative_folder)
        os.makedirs(full, exist_ok=True)
        return full

    def note(self, relative):
        self.written.add(os.path.normpath(relative))

    def json(self, relative, document):
        with open(self.path(relative), "w", encoding="utf-8") as out:
            json.dump(document, out, indent=4)
            out.write("\n")
        self.note(relative)

    def binary(self, relative, data):
        with open(self.path(relative), "wb") as out:
            out.write(data)
        self.note(relative)

    def remove_stale(self):
        for folder in OWNED_FOLDERS:
            for base, _, files in os.walk(os.path.join(self.root, folder)):
                for name in files:
                    relative = os.path.relpath(os.path.join(base, name), self.root)
                    if os.path.normpath(relative) not in self.written:
                        os.remove(os.path.join(base, name))


def material_document(material):
    document = {"Type": "Material", "BaseColor": rounded(material.base_color, 4)}
    if material.texture:
        document["Texture"] = f"/Game/Environment/{material.texture}.{material.texture}"
    document.update({"UVScale": rounded(material.uv_scale, 4), "Unlit": material.unlit,
                     "TwoSided": material.two_sided, "Translucent": material.translucent})
    return document


def texture_document(name):
    return {"Type": "Texture", "Source": name + ".png", "SRGB": True, "Mipmaps": True}


def static_mesh_document(name, materials, collision):
    return {"Type": "StaticMesh", "Source": name + ".gltf", "SourceAxes": SOURCE_AXES,
            "Materials": [m.path for m in materials], "Collision": collision}


def skeletal_mesh_document(name, materials):
    return {"Type": "SkeletalMesh", "Source": name + ".gltf", "SourceAxes": SOURCE_AXES,
            "Materials": [m.path for m in materials]}
