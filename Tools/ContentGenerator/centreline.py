"""Nearest-point queries against the closed centreline, for the terrain and the scenery."""
import math

CELL = 50.0  # metres; buckets of centreline pieces
SEARCH_RINGS = 5


class Centreline:
    def __init__(self, samples, lap_length):
        self.samples = samples
        self.lap = lap_length
        self.buckets = {}
        for i in range(len(samples)):
            a, b = samples[i], samples[(i + 1) % len(samples)]
            for key in self._keys_along(a, b):
                self.buckets.setdefault(key, []).append(i)

    def _keys_along(self, a, b):
        steps = max(1, int(math.hypot(b.x - a.x, b.y - a.y) / (CELL * 0.5)) + 1)
        keys = set()
        for k in range(steps + 1):
            t = k / steps
            keys.add(self._key(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t))
        return keys

    @staticmethod
    def _key(x, y):
        return (math.floor(x / CELL), math.floor(y / CELL))

    def _to_piece(self, i, x, y):
        """(distance, signed lateral offset, s, z) of the point against piece i."""
        a, b = self.samples[i], self.samples[(i + 1) % len(self.samples)]
        dx, dy = b.x - a.x, b.y - a.y
        span = dx * dx + dy * dy
        t = max(0.0, min(1.0, ((x - a.x) * dx + (y - a.y) * dy) / span))
        px, py = a.x + dx * t, a.y + dy * t
        distance = math.hypot(x - px, y - py)
        # Right of the direction of travel is positive: the engine's Y is to the right of X.
        side = 1.0 if (dx * (y - a.y) - dy * (x - a.x)) >= 0.0 else -1.0
        piece_length = math.sqrt(span)
        return distance, side * distance, a.s + piece_length * t, a.z + (b.z - a.z) * t

    def nearest(self, x, y):
        """(distance, lateral, s, z) of the nearest centreline point."""
        kx, ky = self._key(x, y)
        best = None
        for ring in range(SEARCH_RINGS + 1):
            for i in self._ring(kx, ky, ring):
                hit = self._to_piece(i, x, y)
                if best is None or hit[0] < best[0]:
                    best = hit
            # One ring of slack: a piece is bucketed by points along it, not by every cell it clips.
            if best is not None and best[0] <= (ring - 1) * CELL:
                return best
        return self._brute_force(x, y)

    def _ring(self, kx, ky, ring):
        pieces = set()
        for ix in range(kx - ring, kx + ring + 1):
            for iy in range(ky - ring, ky + ring + 1):
                if max(abs(ix - kx), abs(iy - ky)) == ring:
                    pieces.update(self.buckets.get((ix, iy), ()))
        return pieces

    def _brute_force(self, x, y):
        closest = min(range(len(self.samples)),
                      key=lambda i: (self.samples[i].x - x) ** 2 + (self.samples[i].y - y) ** 2)
        before = (closest - 1) % len(self.samples)
        return min(self._to_piece(closest, x, y), self._to_piece(before, x, y))
