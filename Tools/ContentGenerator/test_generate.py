"""Checks the generated level and sedan: run with /usr/bin/python3 -m unittest from this folder
or with the folder passed to discover (-s Tools/ContentGenerator)."""
import glob
import json
import math
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import circuit  # noqa: E402
import generate  # noqa: E402
import gltf_reader  # noqa: E402
import road_profile as profile  # noqa: E402
import terrain  # noqa: E402
from centreline import Centreline  # noqa: E402

REPOSITORY = os.path.dirname(os.path.dirname(HERE))
WHEEL_BONES = ["Wheel_Front_Left", "Wheel_Front_Right", "Wheel_Rear_Left", "Wheel_Rear_Right"]
OUTPUT = None
WRITTEN = None


def setUpModule():
    global OUTPUT, WRITTEN
    OUTPUT = tempfile.TemporaryDirectory()
    WRITTEN = generate.generate(OUTPUT.name)


def tearDownModule():
    OUTPUT.cleanup()


def load_json(relative):
    with open(os.path.join(OUTPUT.name, relative), encoding="utf-8") as source:
        return json.load(source)


def asset_file(engine_path):
    """'/Game/Folder/Name.Name' -> the generated Content/Folder/Name.json."""
    package = engine_path.split(".")[0]
    return os.path.join(OUTPUT.name, "Content", package[len("/Game/"):] + ".json")


def map_actors():
    return load_json(generate.MAP)["Actors"]


def mesh_gltf(engine_path):
    with open(asset_file(engine_path), encoding="utf-8") as source:
        document = json.load(source)
    return gltf_reader.Document(os.path.join(os.path.dirname(asset_file(engine_path)), document["Source"])), document


def world_vertices(actor):
    """Engine-space positions of a static mesh actor's vertices (the level's actors are only yawed)."""
    document, _ = mesh_gltf(actor["Properties"]["StaticMesh"])
    yaw = math.radians(actor["Rotation"][1])
    c, s = math.cos(yaw), math.sin(yaw)
    lx, ly, lz = actor["Location"]
    for primitive in document.primitives():
        for p in document.accessor(primitive["attributes"]["POSITION"]):
            x, y, z = gltf_reader.to_engine(p)
            yield lx + c * x - s * y, ly + s * x + c * y, lz + z


def triangle_count(document):
    return sum(document.json["accessors"][p["indices"]]["count"] // 3 for p in document.primitives())


class CircuitTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pieces = circuit.solved_pieces()
        cls.samples = circuit.samples()

    def test_the_lap_closes_on_itself(self):
        x = y = heading = 0.0
        for length, curvature in self.pieces:
            x, y, heading = circuit._advance(x, y, heading, curvature, length)
        self.assertLess(math.hypot(x, y), 1e-6)
        self.assertAlmostEqual(math.degrees(heading), 360.0, places=6)

    def test_the_lap_is_at_least_two_kilometres(self):
        self.assertGreaterEqual(circuit.length(), 2000.0)

    def test_there_are_left_and_right_bends_of_different_radii_and_a_long_straight(self):
        right = {round(1 / k) for _, k in self.pieces if k > 0}
        left = {round(-1 / k) for _, k in self.pieces if k < 0}
        self.assertTrue(right and left)
        self.assertGreater(len(right | left), 2)
        self.assertGreater(max(length for length, k in self.pieces if k == 0.0), 300.0)

    def test_grades_stay_gentle(self):
        n = len(self.samples)
        for i, here in enumerate(self.samples):
            after = self.samples[(i + 1) % n]
            run = math.hypot(after.x - here.x, after.y - here.y)
            self.assertLess(abs(after.z - here.z) / run, 0.06)

    def test_distant_parts_of_the_lap_stay_apart(self):
        lap = circuit.length()
        for a in self.samples[::3]:
            for b in self.samples[::3]:
                along = abs(a.s - b.s)
                if min(along, lap - along) > 250.0:
                    self.assertGreater(math.hypot(a.x - b.x, a.y - b.y), 100.0)


class LevelTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.samples = circuit.samples()
        cls.line = Centreline(cls.samples, circuit.length())

    def test_the_player_starts_in_the_right_lane_facing_along_the_road(self):
        start = next(a for a in map_actors() if a["Class"] == "/Script/Engine.PlayerStart")
        x, y, z = (v / 100.0 for v in start["Location"])
        distance, lateral, s, road_z = self.line.nearest(x, y)
        self.assertTrue(0.5 < lateral < profile.EDGE_LINE_INNER - 0.5, lateral)
        self.assertAlmostEqual(z - road_z, 0.5, delta=0.05)
        heading = next(p.heading for p in reversed(self.samples) if p.s <= s)
        self.assertAlmostEqual(math.radians(start["Rotation"][1]), heading, delta=math.radians(1.0))
        self.assertEqual(start["Rotation"][0], 0.0)
        self.assertLess(s, 50.0, "at the start of the main straight")

    def test_the_road_lies_just_above_the_terrain(self):
        grid = terrain.Terrain(self.line)
        for actor in map_actors():
            if actor["Name"].startswith("Road_"):
                for x, y, z in world_vertices(actor):
                    lateral = self.line.nearest(x / 100.0, y / 100.0)[0]
                    if lateral <= profile.SHOULDER_OUTER + 0.01:
                        gap = z / 100.0 - grid.height_at(x / 100.0, y / 100.0)
                        self.assertTrue(0.01 <= gap <= 0.5, (x, y, gap))

    def test_buildings_stand_well_clear_of_the_road(self):
        for actor in map_actors():
            mesh = actor.get("Properties", {}).get("StaticMesh", "")
            if any(name in mesh for name in ("SM_House", "SM_Barn", "SM_Shed")):
                for x, y, _ in world_vertices(actor):
                    distance = self.line.nearest(x / 100.0, y / 100.0)[0]
                    self.assertGreaterEqual(distance - profile.SHOULDER_OUTER, 6.0, actor["Name"])

    def test_trees_stand_off_the_road(self):
        for actor in map_actors():
            if actor["Name"].startswith("Trees_"):
                for x, y, _ in world_vertices(actor):
                    self.assertGreater(self.line.nearest(x / 100.0, y / 100.0)[0], profile.VERGE_OUTER)

    def test_the_level_keeps_to_its_triangle_budget(self):
        total = 0
        for actor in map_actors():
            if "Properties" in actor:
                count = triangle_count(mesh_gltf(actor["Properties"]["StaticMesh"])[0])
                self.assertLess(count, 6000, actor["Name"])
                total += count
        self.assertLess(total, 150000)
        self.assertLess(len(map_actors()), 400)

    def test_the_map_has_lighting_with_the_sun_shining_down(self):
        lighting = load_json(generate.MAP)["Lighting"]
        self.assertLess(lighting["SunDirection"][2], 0.0)
        self.assertAlmostEqual(math.hypot(*lighting["SunDirection"]), 1.0, places=3)
        self.assertGreater(lighting["FogHalfDistance"], 0.0)


class AssetTest(unittest.TestCase):
    def test_every_referenced_asset_exists_and_slots_match_primitives(self):
        for actor in map_actors():
            if "Properties" in actor:
                document, asset = mesh_gltf(actor["Properties"]["StaticMesh"])
                self.assertEqual(asset["Type"], "StaticMesh")
                self.assertEqual(len(asset["Materials"]), len(document.primitives()))
        for path in glob.glob(os.path.join(OUTPUT.name, "Content", "**", "M_*.json"), recursive=True):
            with open(path, encoding="utf-8") as source:
                material = json.load(source)
            if "Texture" in material:
                with open(asset_file(material["Texture"]), encoding="utf-8") as source:
                    texture = json.load(source)
                self.assertTrue(os.path.exists(os.path.join(os.path.dirname(asset_file(material["Texture"])),
                                                            texture["Source"])))

    def test_gltf_files_are_consistent(self):
        for path in glob.glob(os.path.join(OUTPUT.name, "Content", "**", "*.gltf"), recursive=True):
            with self.subTest(path=os.path.basename(path)):
                check_gltf(self, gltf_reader.Document(path))

    def test_the_road_texture_shows_dark_asphalt_and_white_markings(self):
        import textures
        width, height, pixels = textures.road()
        centre = [pixels[y * width + width // 2][0] for y in range(height)]
        self.assertGreater(max(centre), 200, "the dashed centre line")
        self.assertLess(min(centre), 90, "the gaps between dashes")
        asphalt = [pixels[y * width + width // 4][0] for y in range(height)]
        self.assertLess(sum(asphalt) / len(asphalt), 90)
        r, g, b, _ = (sum(c) / len(pixels) for c in zip(*textures.grass()[2]))
        self.assertGreater(g, r)
        self.assertGreater(g, b)

    def test_committed_content_matches_a_fresh_run(self):
        for relative in sorted(WRITTEN):
            with open(os.path.join(OUTPUT.name, relative), "rb") as fresh:
                expected = fresh.read()
            committed = os.path.join(REPOSITORY, relative)
            self.assertTrue(os.path.exists(committed), f"{relative}: run generate.py")
            with open(committed, "rb") as source:
                self.assertEqual(source.read(), expected, f"{relative}: run generate.py")


def check_gltf(test, document):
    gltf = document.json
    test.assertEqual(gltf["asset"]["version"], "2.0")
    test.assertEqual(gltf["buffers"][0]["byteLength"], len(document.binary))
    for view in gltf["bufferViews"]:
        test.assertLessEqual(view["byteOffset"] + view["byteLength"], len(document.binary))
    for primitive in document.primitives():
        attributes = primitive["attributes"]
        counts = {gltf["accessors"][a]["count"] for a in attributes.values()}
        test.assertEqual(len(counts), 1, "attributes disagree on the vertex count")
        positions = document.accessor(attributes["POSITION"])
        accessor = gltf["accessors"][attributes["POSITION"]]
        for axis in range(3):
            test.assertEqual(accessor["min"][axis], min(p[axis] for p in positions))
            test.assertEqual(accessor["max"][axis], max(p[axis] for p in positions))
        normals = document.accessor(attributes["NORMAL"])
        for n in normals:
            test.assertAlmostEqual(math.sqrt(sum(c * c for c in n)), 1.0, places=4)
        indices = [i[0] for i in document.accessor(primitive["indices"])]
        test.assertEqual(len(indices) % 3, 0)
        test.assertLess(max(indices), len(positions))
        check_front_faces(test, positions, normals, indices)


def check_front_faces(test, positions, normals, indices):
    """glTF front faces are counter-clockwise: their cross product points along the normals."""
    for k in range(0, len(indices), 3):
        a, b, c = (positions[i] for i in indices[k:k + 3])
        e1 = [b[i] - a[i] for i in range(3)]
        e2 = [c[i] - a[i] for i in range(3)]
        face = (e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0])
        facing = [sum(normals[i][axis] for i in indices[k:k + 3]) for axis in range(3)]
        test.assertGreater(sum(f * n for f, n in zip(face, facing)), 0.0)


class SedanTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.document, cls.asset = mesh_gltf("/Game/Vehicle/Sedan/Sedan_SkelMesh.Sedan_SkelMesh")
        gltf = cls.document.json
        skin = gltf["skins"][0]
        cls.joint_names = [gltf["nodes"][j]["name"] for j in skin["joints"]]
        cls.joint_nodes = [gltf["nodes"][j] for j in skin["joints"]]

    def vertices_by_joint(self):
        found = {}
        for primitive in self.document.primitives():
            positions = self.document.accessor(primitive["attributes"]["POSITION"])
            joints = self.document.accessor(primitive["attributes"]["JOINTS_0"])
            weights = self.document.accessor(primitive["attributes"]["WEIGHTS_0"])
            for p, j, w in zip(positions, joints, weights):
                self.assertEqual(w, (1.0, 0.0, 0.0, 0.0), "rigid skinning")
                found.setdefault(j[0], []).append(gltf_reader.to_engine(p))
        return found

    def test_the_skeleton_is_a_root_with_four_wheel_bones(self):
        self.assertEqual(self.asset["Type"], "SkeletalMesh")
        self.assertIn(self.joint_names[0], ("Root", "Body"))
        self.assertEqual(sorted(self.joint_names[1:]), sorted(WHEEL_BONES))
        root = self.joint_nodes[0]
        self.assertEqual(sorted(self.document.json["nodes"][c]["name"] for c in root["children"]), sorted(WHEEL_BONES))

    def test_wheels_have_a_35_cm_radius_around_their_bones(self):
        by_joint = self.vertices_by_joint()
        for index, node in enumerate(self.joint_nodes[1:], start=1):
            cx, cy, cz = gltf_reader.to_engine(node["translation"])
            radius = max(math.hypot(x - cx, z - cz) for x, _, z in by_joint[index])
            self.assertAlmostEqual(radius, 35.0, delta=0.01)
            widths = [y - cy for _, y, _ in by_joint[index]]
            self.assertAlmostEqual(max(widths) - min(widths), 20.0, delta=0.5)
            self.assertAlmostEqual(cz, 35.0, delta=0.01)

    def test_wheelbase_and_track(self):
        centres = {n["name"]: gltf_reader.to_engine(n["translation"]) for n in self.joint_nodes[1:]}
        front, rear = centres["Wheel_Front_Left"], centres["Wheel_Rear_Left"]
        self.assertAlmostEqual(front[0] - rear[0], 280.0, delta=10.0)
        self.assertAlmostEqual(front[0] + rear[0], 0.0, delta=10.0, msg="origin mid-wheelbase")
        self.assertAlmostEqual(centres["Wheel_Front_Right"][1] - front[1], 155.0, delta=5.0)
        self.assertLess(front[1], 0.0, "left is -Y")

    def test_body_proportions_and_cameras_clear_of_the_bumper(self):
        body = self.vertices_by_joint()[0]
        xs, ys, zs = zip(*body)
        self.assertAlmostEqual(max(xs) - min(xs), 480.0, delta=15.0)
        self.assertLess(max(xs), 235.0)
        self.assertAlmostEqual(max(zs), 145.0, delta=5.0)
        self.assertGreaterEqual(min(zs), 0.0)
        core = [y for x, y, z in body if z < 90.0]
        self.assertAlmostEqual(max(core) - min(core), 180.0, delta=10.0)

    def test_triangle_budget(self):
        self.assertLess(triangle_count(self.document), 8000)

    def test_material_slots_follow_primitives(self):
        self.assertEqual(len(self.asset["Materials"]), len(self.document.primitives()))
        anim = load_json("Content/Vehicle/Sedan/Sedan_AnimBP.json")
        self.assertEqual(anim["TargetSkeleton"], "/Game/Vehicle/Sedan/Sedan_SkelMesh.Sedan_SkelMesh")


if __name__ == "__main__":
    unittest.main()
