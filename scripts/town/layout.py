"""The town's road map (nodes and links, in the game's order), the game's nearest-road rule and the
plane geometry with which lots are checked against streets and each other."""
import math

HALF = 3.2          # asphalt half width
STREET = 5.8        # outer edge of the sidewalk from the centre line
PLAYER = (287.1419, 48.33708)

NODES = {
    "S1": (290, -128),
    "B2": (64, -97), "B1": (36, -80),
    "L1": (100, -100), "L2": (175, -100), "L2b": (290, -100), "L3": (335, -100),
    "W1": (20, -50), "K1": (100, -50), "K2": (175, -50), "K3": (240, -50), "K4": (335, -50), "K5": (400, -50),
    "M0": (20, 0), "M1": (100, 0), "M2": (175, 0), "M3": (240, 0), "M4": (335, 0), "M5": (400, 0), "M6": (462, 0),
    "R1": (430, 24),
    "E1": (100, 36), "E2": (175, 36), "E3": (240, 36), "E4": (335, 36),
    "R2": (448, 62),
    "O0": (44, 80), "O1": (100, 80), "O2": (175, 80), "O3": (240, 80), "O4": (335, 80),
    "R3": (436, 102), "R4": (394, 124),
    "P1": (100, 124), "P3": (240, 124), "P4": (335, 124),
}
# The town's order: south to north, west to east.
ORDER = sorted(NODES, key=lambda n: (NODES[n][1], NODES[n][0]))

EDGES = [
    ("M0", "M1"), ("M1", "M2"), ("M2", "M3"), ("M3", "M4"), ("M4", "M5"), ("M5", "M6"),
    ("W1", "K1"), ("K1", "K2"), ("K2", "K3"), ("K3", "K4"), ("K4", "K5"),
    ("W1", "B1"), ("B1", "B2"), ("B2", "L1"), ("L1", "L2"), ("L2", "L2b"), ("L2b", "L3"), ("L2b", "S1"),
    ("E1", "E2"), ("E2", "E3"), ("E3", "E4"),
    ("O0", "O1"), ("O1", "O2"), ("O2", "O3"), ("O3", "O4"),
    ("P1", "P3"), ("P3", "P4"),
    ("L1", "K1"), ("K1", "M1"), ("M1", "E1"), ("E1", "O1"), ("O1", "P1"),
    ("L2", "K2"), ("K2", "M2"), ("M2", "E2"), ("E2", "O2"),
    ("K3", "M3"), ("M3", "E3"), ("E3", "O3"), ("O3", "P3"),
    ("L3", "K4"), ("K4", "M4"), ("M4", "E4"), ("E4", "O4"), ("O4", "P4"),
    ("K5", "M5"), ("W1", "M0"),
    ("M5", "R1"), ("R1", "R2"), ("R2", "R3"), ("R3", "R4"), ("R4", "P4"),
]

def neighbours():
    links = {n: [] for n in NODES}
    for a, b in EDGES:
        links[a].append(b)
        links[b].append(a)
    return links

def segments():
    """As the game lists them: node order, then neighbour order, each pair once."""
    links = neighbours()
    out = []
    for n in ORDER:
        for m in links[n]:
            if (n, m) not in out and (m, n) not in out:
                out.append((n, m))
    return out

# --- the game's nearest-segment rule, in doubles (the loader checks it in floats) ------------

def line_from(a, b):
    if a[0] == b[0]:
        return (a[0], math.inf)
    m = (b[1] - a[1]) / (b[0] - a[0])
    return (m, a[1] - a[0] * m)

def ortho(p, line):
    m, b = line
    if b == math.inf:
        return (m, p[1])
    if m == 0:
        return (p[0], b)
    k = -1 / m
    y = (p[1] - p[0] * k - b * k / m) / (1 - k / m)
    return ((y - b) / m, y)

def on_segment(p, a, b):
    v = (p[0] - a[0], p[1] - a[1])
    w = (b[0] - a[0], b[1] - a[1])
    d = math.sqrt((v[0] ** 2 + v[1] ** 2) * (w[0] ** 2 + w[1] ** 2))
    if d >= 1e-15:
        c = max(-1, min(1, (v[0] * w[0] + v[1] * w[1]) / d))
        if math.degrees(math.acos(c)) >= 0.04:
            return False
    return math.hypot(*v) < math.hypot(*w)

def nearest(p):
    segs = segments()
    best = segs[0]
    for s in segs[1:]:
        a, b = NODES[s[0]], NODES[s[1]]
        q = ortho(p, line_from(a, b))
        if on_segment(q, a, b):
            ba, bb = NODES[best[0]], NODES[best[1]]
            r = ortho(p, line_from(ba, bb))
            if not on_segment(r, ba, bb) or math.dist(q, p) < math.dist(r, p):
                best = s
    return best

def facing_yaw(p):
    s = nearest(p)
    a, b = NODES[s[0]], NODES[s[1]]
    g = ortho(p, line_from(a, b))
    return math.degrees(math.atan2(g[0] - p[0], g[1] - p[1])), s, math.dist(g, p)

# --- geometry checks ------------------------------------------------------------------------

def rect(center, half, yaw):
    r = math.radians(yaw)
    ax = (math.cos(r), -math.sin(r))
    az = (math.sin(r), math.cos(r))
    return center, half, ax, az

def corners(rc):
    c, h, ax, az = rc
    out = []
    for sx, sz in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        out.append((c[0] + ax[0] * h[0] * sx + az[0] * h[1] * sz, c[1] + ax[1] * h[0] * sx + az[1] * h[1] * sz))
    return out

def pt_seg(p, a, b):
    ab = (b[0] - a[0], b[1] - a[1])
    l2 = ab[0] ** 2 + ab[1] ** 2
    t = 0 if l2 == 0 else max(0, min(1, ((p[0] - a[0]) * ab[0] + (p[1] - a[1]) * ab[1]) / l2))
    return math.dist(p, (a[0] + ab[0] * t, a[1] + ab[1] * t))

def contains(rc, p):
    c, h, ax, az = rc
    d = (p[0] - c[0], p[1] - c[1])
    return abs(d[0] * ax[0] + d[1] * ax[1]) <= h[0] and abs(d[0] * az[0] + d[1] * az[1]) <= h[1]

def cross(a, b, c, d):
    def cr(u, v):
        return u[0] * v[1] - u[1] * v[0]
    d1 = cr((b[0] - a[0], b[1] - a[1]), (c[0] - a[0], c[1] - a[1]))
    d2 = cr((b[0] - a[0], b[1] - a[1]), (d[0] - a[0], d[1] - a[1]))
    d3 = cr((d[0] - c[0], d[1] - c[1]), (a[0] - c[0], a[1] - c[1]))
    d4 = cr((d[0] - c[0], d[1] - c[1]), (b[0] - c[0], b[1] - c[1]))
    return d1 * d2 < 0 and d3 * d4 < 0

def rect_seg(rc, a, b):
    if contains(rc, a) or contains(rc, b):
        return 0
    cs = corners(rc)
    best = 1e9
    for i in range(4):
        p, q = cs[i], cs[(i + 1) % 4]
        if cross(a, b, p, q):
            return 0
        best = min(best, pt_seg(p, a, b), pt_seg(a, p, q), pt_seg(b, p, q))
    return best

def overlaps(r1, r2, margin=0.01):
    d = (r2[0][0] - r1[0][0], r2[0][1] - r1[0][1])
    def rad(rc, ax):
        return rc[1][0] * abs(rc[2][0] * ax[0] + rc[2][1] * ax[1]) + rc[1][1] * abs(rc[3][0] * ax[0] + rc[3][1] * ax[1])
    for ax in (r1[2], r1[3], r2[2], r2[3]):
        gap = abs(d[0] * ax[0] + d[1] * ax[1]) - rad(r1, ax) - rad(r2, ax)
        if gap >= -margin:
            return False
    return True

def dist_to_roads(p):
    return min(pt_seg(p, NODES[a], NODES[b]) for a, b in EDGES)
