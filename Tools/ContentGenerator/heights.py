"""Height fields in metres over the world plane, shared by the road and the terrain."""
import math

from noise import fractal_noise


def rolling(x, y):
    """Gentle land the road follows: a few metres of relief over several hundred metres,
    which keeps the road's grade near 3 %."""
    return (2.0 * math.sin(2 * math.pi * x / 900.0 + 0.7) * math.cos(2 * math.pi * y / 1100.0 + 0.3)
            + 1.2 * math.sin(2 * math.pi * (x + y) / 700.0 + 1.9))


def far_hills(x, y):
    """Large hills for the horizon, 0 to about 1; scaled up only far from the road."""
    ridge = 0.5 + 0.5 * math.sin(2 * math.pi * x / 1700.0 + 2.0) * math.sin(2 * math.pi * y / 1300.0 + 0.4)
    return 0.6 * ridge + 0.4 * fractal_noise(x / 400.0, y / 400.0, 51, 3)


def smoothstep(edge0, edge1, value):
    t = max(0.0, min(1.0, (value - edge0) / (edge1 - edge0)))
    return t * t * (3.0 - 2.0 * t)
