"""Where the buildings stand: the buildings with a use and the other buildings by hand, the
townspeople's houses in lots along the residential streets."""
import math
import random

import buildings as B
import layout as L
import parts as P

rng = random.Random(20260107)

MODEL_PARTS = {k: f() for k, (f, s) in B.MODELS.items()}
HALF = {k: P.footprint(v) for k, v in MODEL_PARTS.items()}

HOUSE_TYPES = ["cottage", "bungalow", "townhouse", "villa"]

def along(a, b, t, lateral):
    """The point t along a->b, `lateral` to its left (+) or right (-)."""
    ax, az = L.NODES[a]
    bx, bz = L.NODES[b]
    ln = math.hypot(bx - ax, bz - az)
    ux, uz = (bx - ax) / ln, (bz - az) / ln
    # left of the direction of travel seen from above (x right, z up): (-uz, ux)
    return (ax + ux * t - uz * lateral, az + uz * t + ux * lateral), ln

def seg_len(a, b):
    return math.dist(L.NODES[a], L.NODES[b])

def fill_houses(a, b, side, setback, start=None, end=None, reserved=()):
    """Lots of townspeople's houses along a-b on one side (+1 left, -1 right)."""
    ln = seg_len(a, b)
    t0 = L.STREET + 1.0 if start is None else start
    t1 = ln - L.STREET - 1.0 if end is None else end
    ranges = [(t0, t1)]
    for (r0, r1) in reserved:
        nxt = []
        for (u0, u1) in ranges:
            if r1 <= u0 or r0 >= u1:
                nxt.append((u0, u1))
            else:
                if r0 > u0:
                    nxt.append((u0, r0))
                if r1 < u1:
                    nxt.append((r1, u1))
        ranges = nxt
    lots = []
    for (u0, u1) in ranges:
        group = []
        cursor = u0
        while True:
            kind = rng.choice(HOUSE_TYPES)
            if group and group[-1][0] == kind:
                kind = HOUSE_TYPES[(HOUSE_TYPES.index(kind) + 1) % 4]
            w = HALF[kind][0] * 2
            if cursor + w > u1:
                break
            group.append((kind, cursor + w / 2))
            cursor += w + rng.uniform(1.4, 2.6)
        if not group:
            continue
        used = group[-1][1] + HALF[group[-1][0]][0] - u0
        shift = (u1 - u0 - used) / 2
        for kind, t in group:
            p, _ = along(a, b, t + shift, side * setback)
            lots.append((kind, p))
    return lots

def houses():
    lots = []
    # Elm Street, north side; the player's house among them.
    px = L.PLAYER[0]
    half = HALF["playerHouse"][0]
    lots += fill_houses("E1", "E2", 1, 12.34)
    lots += fill_houses("E2", "E3", 1, 12.34)
    lots += fill_houses("E3", "E4", 1, 12.34, reserved=[(px - 240 - half - 1.6, px - 240 + half + 1.6)])
    # Oak Street, both sides, and its lane to the west.
    for a, b in (("O1", "O2"), ("O2", "O3"), ("O3", "O4")):
        lots += fill_houses(a, b, -1, 12.5)
        lots += fill_houses(a, b, 1, 12.5)
    lots += fill_houses("O0", "O1", 1, 12.5, start=3.0)
    lots += fill_houses("O0", "O1", -1, 12.5, start=3.0, end=30)
    # Pine Street, south side.
    lots += fill_houses("P1", "P3", -1, 12.5)
    lots += fill_houses("P3", "P4", -1, 12.5)
    return lots

NAMED = [
    ("playerHouse", L.PLAYER),
    ("BurgerEmpire", (122, 13.4)),
    ("OpenSalad", (305, -62.5)),
    ("MoviesNow", (207.5, 16.4)),
    ("InRice", (262, -36.6)),
    ("ClothesNation", (290, 12.6)),
    ("SimpleFood", (129, -15.2)),
    ("Macroplay", (196, -62.2)),
    ("ProductValue", (270, -15.7)),
    ("Enjoy", (367, -13.6)),
    ("AutoMachine", (431, -14.6)),
    ("BowlingClub", (61, -14.4)),
]

OTHERS = [
    ("school", "office-sand", (58, 14.2)),
    ("library", "office-sand", (84.8, 19.0)),
    ("church", "office-sand", (85.0, 52.0)),
    ("smallShop", "shop-orange", (318, 11.8)),
    ("townHall", "office-sand", (368, 17.3)),
    ("smallShop", "shop-red", (44, -38.0)),
    ("smallShop", "shop-green", (76, -38.0)),
    ("apartments", "flats-coral", (121, -36.8)),
    ("apartments", "flats-lemon", (158, 14.6)),
    ("office", "office-green", (195, -37.2)),
    ("office", "office-blue", (220, -37.2)),
    ("apartments", "flats-grey", (259, 14.6)),
    ("smallShop", "shop-red", (290, -38.0)),
    ("smallShop", "shop-blue", (313, -38.0)),
    ("fireStation", "shop-red", (367, -35.0)),
    ("hospital", "office-blue", (137, -64.6)),
    ("apartments", "flats-grey", (197, -13.2)),
    ("smallShop", "shop-orange", (222, -61.4)),
    ("gasStation", "shop-green", (265, -62.2)),
    ("office", "office-sand", (154, -37.3)),
    ("warehouse", "metal-grey", (367, -67.3)),
    ("tower", "office-blue", (137, -87.6)),
    ("warehouse", "metal-green", (206, -82.5)),
    ("warehouse", "metal-grey", (252, -82.5)),
    ("smallShop", "shop-red", (313, -88.3)),
    ("warehouse", "metal-grey", (137, -117.5)),
    ("warehouse", "metal-green", (206, -117.5)),
    ("warehouse", "metal-grey", (252, -117.5)),
]

HOUSES = houses()
# The lots beyond one house per townsperson are left as pocket parks.
PARKS = [17, 40, 8, 30, 46, 24][:len(HOUSES) - 50]
