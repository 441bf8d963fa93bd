"""The grass terrain: one height grid over the whole world, cut into tiles for culling.

The grid is fine (20 m) around the circuit and grows coarser toward a far rim, with the same
grid lines everywhere, so neighbouring tiles share edges and no cracks open between them.
Near the road the ground follows the road's height, a little below it, so it never shows
through the asphalt; further out it blends into rolling land and then into large hills.
"""
import bisect
import math

import heights
import road_profile as profile

CELL = 20.0
INNER_MARGIN = 300.0  # metres of fine grid around the circuit's bounds
OUTER_EXTENT = 3000.0  # the coarse rim reaches this far beyond the fine grid
GROWTH = 1.5
TILE_CELLS = 15  # about 300 m tiles in the fine grid
FAR_HILL_HEIGHT = 60.0
# Hills rise from this far from the road, so they stand within the cameras' 1 km view.
HILLS_START, HILLS_END = 120.0, 600.0

UNDER_ROAD = -0.15  # ground below the road surface, hidden by it
NEAR_ROAD = -0.03
BLEND_START, BLEND_END = 40.0, 90.0


def _lines(low, high):
    first = math.floor((low - INNER_MARGIN) / CELL) * CELL
    last = math.ceil((high + INNER_MARGIN) / CELL) * CELL
    inner = [first + CELL * i for i in range(int(round((last - first) / CELL)) + 1)]
    before, after, step, reach = [], [], CELL, 0.0
    while reach < OUTER_EXTENT:
        step *= GROWTH
        reach += step
        before.insert(0, first - reach)
        after.append(last + reach)
    return before + inner + after, len(before), len(before) + len(inner) - 1


def ground_height(x, y, distance, road_z):
    """Height at (x, y) given the nearest centreline point's distance and height."""
    slope_out = min(1.0, max(0.0, distance - profile.VERGE_OUTER - 1.0) / 21.0)
    near = road_z + UNDER_ROAD + (NEAR_ROAD - UNDER_ROAD) * slope_out
    hills = FAR_HILL_HEIGHT * heights.smoothstep(HILLS_START, HILLS_END, distance) * heights.far_hills(x, y)
    far = heights.rolling(x, y) + NEAR_ROAD + hills
    return near + (far - near) * heights.smoothstep(BLEND_START, BLEND_END, distance)


class Terrain:
    def __init__(self, centreline):
        xs = [s.x for s in centreline.samples]
        ys = [s.y for s in centreline.samples]
        self.xs, self.inner_x0, self.inner_x1 = _lines(min(xs), max(xs))
        self.ys, self.inner_y0, self.inner_y1 = _lines(min(ys), max(ys))
        nearest = [[centreline.nearest(x, y) for y in self.ys] for x in self.xs]
        self.distance = [[hit[0] for hit in column] for column in nearest]
        self.h = [[ground_height(x, y, hit[0], hit[3]) for y, hit in zip(self.ys, column)]
                  for x, column in zip(self.xs, nearest)]

    def inner_bounds(self):
        return (self.xs[self.inner_x0], self.ys[self.inner_y0], self.xs[self.inner_x1], self.ys[self.inner_y1])

    def height_at(self, x, y):
        """The height of the triangulated surface, as drawn and as collided with."""
        i = min(max(bisect.bisect_right(self.xs, x) - 1, 0), len(self.xs) - 2)
        j = min(max(bisect.bisect_right(self.ys, y) - 1, 0), len(self.ys) - 2)
        fx = (x - self.xs[i]) / (self.xs[i + 1] - self.xs[i])
        fy = (y - self.ys[j]) / (self.ys[j + 1] - self.ys[j])
        h00, h10 = self.h[i][j], self.h[i + 1][j]
        h01, h11 = self.h[i][j + 1], self.h[i + 1][j + 1]
        if fx >= fy:
            return h00 + (h10 - h00) * fx + (h11 - h10) * fy
        return h00 + (h11 - h01) * fx + (h01 - h00) * fy

    def normal_at(self, i, j):
        i0, i1 = max(i - 1, 0), min(i + 1, len(self.xs) - 1)
        j0, j1 = max(j - 1, 0), min(j + 1, len(self.ys) - 1)
        dx = (self.h[i1][j] - self.h[i0][j]) / (self.xs[i1] - self.xs[i0])
        dy = (self.h[i][j1] - self.h[i][j0]) / (self.ys[j1] - self.ys[j0])
        return (-dx, -dy, 1.0)

    def tiles(self):
        """[(cell range in x, cell range in y)]: fine tiles first, then the rim in eight pieces."""
        def bins(first, last):
            count = max(1, round((last - first) / TILE_CELLS))
            edges = [first + round(k * (last - first) / count) for k in range(count + 1)]
            return list(zip(edges, edges[1:]))

        x_bins = bins(self.inner_x0, self.inner_x1)
        y_bins = bins(self.inner_y0, self.inner_y1)
        fine = [(bx, by) for by in y_bins for bx in x_bins]
        x_rim = [(0, self.inner_x0), (self.inner_x0, self.inner_x1), (self.inner_x1, len(self.xs) - 1)]
        y_rim = [(0, self.inner_y0), (self.inner_y0, self.inner_y1), (self.inner_y1, len(self.ys) - 1)]
        rim = [(bx, by) for by in y_rim for bx in x_rim
               if bx != x_rim[1] or by != y_rim[1]]
        return fine + rim
