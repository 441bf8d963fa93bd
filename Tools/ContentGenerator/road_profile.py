"""The road's cross-section, in metres from the centreline (positive to the right)."""

ASPHALT_HALF = 3.75  # two 3.5 m lanes plus their markings
LANE_CENTRE = 1.75
EDGE_LINE_INNER = 3.45
EDGE_LINE_OUTER = 3.65
CENTRE_LINE_HALF = 0.075
# Near the classic 4 m dash / 8 m gap; the exact period is stretched so a whole number fits a lap.
DASH_PERIOD = 12.0
DASH_FRACTION = 1.0 / 3.0
WHEEL_TRACKS = (-2.55, -0.95, 0.95, 2.55)

SHOULDER_OUTER = 5.0  # kerbs in bends, gravel elsewhere, level with the asphalt
VERGE_OUTER = 8.0  # grass sloping down so the road sits on a slight embankment
VERGE_DROP = 0.15
KERB_PERIOD = 2.0  # one red and one white block
# Pieces curving tighter than this get kerbs (radius 400 m).
KERB_CURVATURE = 1.0 / 400.0

BARRIER_OFFSET = 6.3
BARRIER_MAX_RADIUS = 115.0
