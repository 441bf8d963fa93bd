"""Deterministic hashing and value noise.

The generator must give the same bytes on every run and every machine, so it hashes integers
itself instead of relying on a random-number generator's internal state.
"""
import math

MASK = 0xFFFFFFFF


def _mix(n):
    n = ((n ^ (n >> 16)) * 0x45D9F3B) & MASK
    n = ((n ^ (n >> 16)) * 0x45D9F3B) & MASK
    return n ^ (n >> 16)


def hash01(x, y, seed):
    """A value in [0, 1) that depends only on the three integers."""
    n = ((x * 73856093) ^ (y * 19349663) ^ (seed * 83492791)) & MASK
    return _mix(n) / 4294967296.0


def _fade(t):
    return t * t * (3.0 - 2.0 * t)


def value_noise(x, y, seed, period=0):
    """Smooth noise in [0, 1); with a period (in lattice cells) it tiles, for textures."""
    ix, iy = math.floor(x), math.floor(y)
    fx, fy = _fade(x - ix), _fade(y - iy)

    def corner(cx, cy):
        if period:
            cx, cy = cx % period, cy % period
        return hash01(cx, cy, seed)

    top = corner(ix, iy) + (corner(ix + 1, iy) - corner(ix, iy)) * fx
    bottom = corner(ix, iy + 1) + (corner(ix + 1, iy + 1) - corner(ix, iy + 1)) * fx
    return top + (bottom - top) * fy


def fractal_noise(x, y, seed, octaves, period=0):
    """Octaves of value noise, each twice as fine and half as strong, normalised to [0, 1)."""
    total, amplitude, norm = 0.0, 1.0, 0.0
    for octave in range(octaves):
        scale = 1 << octave
        total += amplitude * value_noise(x * scale, y * scale, seed + octave, period * scale)
        norm += amplitude
        amplitude *= 0.5
    return total / norm
