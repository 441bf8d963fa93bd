"""Procedural textures: each function returns (width, height, pixels) of sRGB RGBA8 pixels.

All of them tile seamlessly, because the road, grass and shoulders repeat them every few metres.
"""
from noise import fractal_noise, hash01
import road_profile as profile

ROAD_SIZE = 256


def _byte(value):
    return max(0, min(255, int(round(value * 255.0))))


def _rgba(rgb):
    return (_byte(rgb[0]), _byte(rgb[1]), _byte(rgb[2]), 255)


def _lerp3(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def _coverage(lo, hi, start, end):
    """How much of the pixel span [lo, hi] the interval [start, end] covers, 0..1 (anti-aliasing)."""
    return max(0.0, min(hi, end) - max(lo, start)) / (hi - lo)


def _marking_coverage(lat_lo, lat_hi, v_lo, v_hi):
    edge = profile.EDGE_LINE_INNER, profile.EDGE_LINE_OUTER
    cover = _coverage(lat_lo, lat_hi, -edge[1], -edge[0]) + _coverage(lat_lo, lat_hi, edge[0], edge[1])
    centre = _coverage(lat_lo, lat_hi, -profile.CENTRE_LINE_HALF, profile.CENTRE_LINE_HALF)
    dash = _coverage(v_lo, v_hi, 0.0, profile.DASH_FRACTION)
    return min(1.0, cover + centre * dash)


def road():
    """Asphalt across the whole carriageway (u) over one dash period (v), markings baked in."""
    n = ROAD_SIZE
    half = profile.ASPHALT_HALF
    pixels = []
    for y in range(n):
        for x in range(n):
            grain = hash01(x, y, 11) - 0.5
            patch = fractal_noise(x / 32.0, y / 32.0, 12, 3, 8) - 0.5
            grey = 0.25 + 0.07 * grain + 0.05 * patch
            lat_lo, lat_hi = -half + 2 * half * x / n, -half + 2 * half * (x + 1) / n
            # Darker bands where the tyres run, as on a used road.
            for track in profile.WHEEL_TRACKS:
                if abs((lat_lo + lat_hi) / 2 - track) < 0.35:
                    grey -= 0.025
            paint = _marking_coverage(lat_lo, lat_hi, y / n, (y + 1) / n)
            white = 0.88 + 0.08 * grain
            value = grey + (white - grey) * paint
            pixels.append(_rgba((value, value, value * 1.01)))
    return n, n, pixels


def _field(dark, light, seed, furrows=0.0):
    """One 256-pixel tile of vegetation or soil; furrows darken every eighth column, as in
    ploughed or sown rows."""
    n = 256
    dry = (0.48, 0.5, 0.24)
    pixels = []
    for y in range(n):
        for x in range(n):
            broad = fractal_noise(x / 32.0, y / 32.0, seed, 4, 8)
            blade = hash01(x, y, seed + 10)
            colour = _lerp3(dark, light, min(1.0, max(0.0, broad * 1.3 - 0.15 + 0.25 * (blade - 0.5))))
            straw = max(0.0, fractal_noise(x / 64.0, y / 64.0, seed + 20, 2, 4) - 0.62) * 1.5
            colour = _lerp3(colour, dry, straw)
            if furrows and x % 8 in (0, 1):
                colour = tuple(c * (1.0 - furrows) for c in colour)
            pixels.append(_rgba(colour))
    return n, n, pixels


def grass():
    return _field((0.2, 0.34, 0.11), (0.36, 0.5, 0.19), 21)


def meadow():
    return _field((0.33, 0.42, 0.14), (0.5, 0.56, 0.24), 24)


def wheat():
    return _field((0.6, 0.48, 0.22), (0.8, 0.68, 0.36), 25, furrows=0.2)


def soil():
    return _field((0.3, 0.21, 0.13), (0.42, 0.31, 0.2), 26, furrows=0.3)


def kerb():
    """Red and white blocks along the road (v), one of each per texture repeat."""
    n = 64
    red, white = (0.75, 0.1, 0.08), (0.9, 0.9, 0.88)
    pixels = []
    for y in range(n):
        for x in range(n):
            base = red if y < n // 2 else white
            shade = 0.92 + 0.08 * hash01(x, y, 31)
            # A thin dark joint between blocks keeps them readable from a distance.
            if y in (0, n // 2):
                shade *= 0.7
            pixels.append(_rgba(tuple(c * shade for c in base)))
    return n, n, pixels


def gravel():
    """Compacted gravel for the shoulders, four metres a tile."""
    n = 128
    base = (0.55, 0.5, 0.42)
    pixels = []
    for y in range(n):
        for x in range(n):
            stone = hash01(x, y, 41) - 0.5
            patch = fractal_noise(x / 16.0, y / 16.0, 42, 3, 8) - 0.5
            shade = 1.0 + 0.35 * stone + 0.25 * patch
            pixels.append(_rgba(tuple(c * shade for c in base)))
    return n, n, pixels


ALL = {"T_Road": road, "T_Grass": grass, "T_Meadow": meadow, "T_Wheat": wheat, "T_Soil": soil,
       "T_Kerb": kerb, "T_Gravel": gravel}
