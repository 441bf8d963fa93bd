"""The map document: lighting and the actors that place every generated mesh."""
import math

import road_profile as profile

# An afternoon sun in the south-west, 35 degrees up; the vector is the way its light travels.
_SUN_ELEVATION, _SUN_FROM = math.radians(35.0), math.radians(225.0)
SUN_DIRECTION = [round(-math.cos(_SUN_ELEVATION) * math.cos(_SUN_FROM), 4),
                 round(-math.cos(_SUN_ELEVATION) * math.sin(_SUN_FROM), 4),
                 round(-math.sin(_SUN_ELEVATION), 4)]

LIGHTING = {
    "SunDirection": SUN_DIRECTION,
    "SunColor": [1.0, 0.93, 0.82],
    "SkyLightColor": [0.34, 0.4, 0.5],
    "HorizonColor": [0.72, 0.8, 0.9],
    "ZenithColor": [0.22, 0.42, 0.82],
    "FogColor": [0.7, 0.78, 0.88],
    # Hazy enough that the terrain's far rim fades into the horizon colour.
    "FogHalfDistance": 60000.0,
}

START_DISTANCE = 15.0  # metres into the main straight
START_HEIGHT = 0.5


def _cm(values):
    return [round(v, 1) for v in values]


def mesh_actor(name, mesh_name, location_cm, yaw=0.0):
    return {"Class": "/Script/Engine.StaticMeshActor", "Name": name, "Location": _cm(location_cm),
            "Rotation": [0.0, round(yaw, 3), 0.0], "Scale": [1.0, 1.0, 1.0],
            "Properties": {"StaticMesh": f"/Game/Environment/{mesh_name}.{mesh_name}"}}


def player_start(samples):
    """In the right-hand lane near the start of the main straight, facing along it."""
    here = next(s for s in samples if s.s >= START_DISTANCE)
    before = samples[samples.index(here) - 1]
    t = (START_DISTANCE - before.s) / (here.s - before.s)
    x, y = before.x + (here.x - before.x) * t, before.y + (here.y - before.y) * t
    z = before.z + (here.z - before.z) * t
    right = before.right
    location = (100.0 * (x + right[0] * profile.LANE_CENTRE), 100.0 * (y + right[1] * profile.LANE_CENTRE),
                100.0 * (z + START_HEIGHT))
    return {"Class": "/Script/Engine.PlayerStart", "Name": "PlayerStart", "Location": _cm(location),
            "Rotation": [0.0, round(math.degrees(before.heading), 3), 0.0]}


def document(actors):
    return {"Type": "World", "Lighting": LIGHTING, "Actors": actors}
