"""Writes content/town/*.json: the town's roads, buildings, decorations and models.

The JSON files are what the game reads and checks (City::TownContent); this script is how the
town was laid out: the road network, lots filled with houses along the residential streets, the
buildings with a use placed by hand, trees scattered clear of roads and lots, and the same checks
as the game's loader (every building beside its road, no lot on a street or on another lot).
Running it again rewrites the files (the layout is seeded, so it comes out the same); hand edits
to the JSON are lost unless they are made here too.

    python3 scripts/town/make_town.py [OUTPUT_DIR]
"""
import json
import os
import math
import random
import sys

import buildings as B
import check as C
import layout as L
import parts as P
import place
import things as T

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "town")
os.makedirs(OUT, exist_ok=True)
rng = random.Random(7)

# --- buildings ---------------------------------------------------------------------------

BLIST = C.building_list()
PROBLEMS = C.check(BLIST)
if PROBLEMS:
    sys.exit("\n".join(PROBLEMS))
LOTS = []
for name, model, palette, pos in BLIST:
    yaw, seg, dist = L.facing_yaw(pos)
    LOTS.append((name, model, palette, pos, yaw, L.rect(pos, place.HALF[model], yaw)))

def free_of_lots(p, r):
    for lot in LOTS:
        rc = lot[5]
        c, h, ax, az = rc
        grown = (c, (h[0] + r, h[1] + r), ax, az)
        if L.contains(grown, p):
            return False
    return True

# --- decorations --------------------------------------------------------------------------

placements = []
parked = []
areas = []
BLOCKERS = []  # (center, radius) of things trees keep clear of

def add(template, p, yaw=0.0, scale=1.0):
    placements.append({"template": template, "position": P.r3(p)[:2], "yaw": round(yaw, 1), "scale": round(scale, 2)})

def area(center, size, pattern, color, color2, tiling, layer=0, yaw=0):
    a = {"center": P.r3(center), "size": P.r3(size), "pattern": pattern, "color": color, "color2": color2,
         "tiling": P.r3(tiling), "layer": layer}
    if yaw:
        a["yaw"] = yaw
    areas.append(a)

def clear_spot(p, r, road=6.8):
    if L.dist_to_roads(p) < road + r:
        return False
    if not free_of_lots(p, r * 0.6):
        return False
    for c, rr in BLOCKERS:
        if math.dist(c, p) < rr + r:
            return False
    return True

def scatter(x0, x1, z0, z1, count, kinds, road=6.8, tries=4000):
    placed = 0
    for _ in range(tries):
        if placed >= count:
            break
        p = (rng.uniform(x0, x1), rng.uniform(z0, z1))
        kind = rng.choice(kinds)
        r = 1.8 if kind in ("oak", "pine") else 1.2
        if not clear_spot(p, r, road):
            continue
        add(kind, p, rng.uniform(0, 360), rng.uniform(0.85, 1.2))
        BLOCKERS.append((p, r))
        placed += 1

# The park inside the ring road: lawn, pond, paths, a fountain where they cross, a playground.
area((383, 70), (78, 68), "grass", "#7cc35f", "#6aae50", (20, 17))
area((372, 110), (56, 12), "grass", "#7cc35f", "#6aae50", (14, 3))
area((396, 86), (26, 15), "flat", "#5fa8d3", "#5fa8d3", (1, 1), layer=2)
area((396, 86), (29, 18), "stone", "#d8cfc0", "#b9ad99", (10, 6), layer=1)
area((385, 58), (84, 3), "stone", "#e3d9c6", "#c7b9a0", (40, 1), layer=2)
area((372, 76), (3, 80), "stone", "#e3d9c6", "#c7b9a0", (1, 40), layer=2)
area((359, 102), (16, 12), "tiles", "#e9d8a6", "#d8c48a", (6, 4), layer=2)
add("fountain", (372, 58))
BLOCKERS += [((396, 86), 16), ((372, 58), 4.5), ((359, 102), 9)]
for x in range(344, 430, 3):
    BLOCKERS.append(((x, 58), 2.4))
for z in range(36, 118, 3):
    BLOCKERS.append(((372, z), 2.4))
add("swing", (356, 102)), add("slide", (363, 103), 90)
for p, yaw in (((362, 61.5), 180), ((382, 61.5), 180), ((362, 54.5), 0), ((382, 54.5), 0),
               ((375.5, 45), 270), ((368.5, 70), 90), ((375.5, 95), 270), ((410, 61.5), 180),
               ((388, 96.5), 180), ((404, 96.5), 180)):
    add("bench", p, yaw)
    BLOCKERS.append((p, 1.5))
add("picnicTable", (352, 88)), add("picnicTable", (352, 78))
BLOCKERS += [((352, 88), 2), ((352, 78), 2)]
scatter(342, 428, 36, 116, 38, ["oak", "oak", "birch", "pine", "bush"], road=6.0)

# Flower beds before the town hall and the church.
for p in ((356, 31.5), (380, 31.5)):
    add("flowers", p, 0)

# Two lots of Oak and Pine Street left as pocket parks.
for i in place.PARKS:
    kind, p = place.HOUSES[i]
    area(p, (12, 12), "grass", "#7cc35f", "#6aae50", (4, 4))
    add("oak", (p[0] - 3, p[1] + (2 if p[1] < 100 else -2)), 30)
    add("bench", (p[0] + 2.5, p[1]), 0)
    add("bush", (p[0] + 3.5, p[1] + 3.5)), add("bush", (p[0] - 3.5, p[1] - 3.5))
    BLOCKERS.append((p, 7))

# Car parks beside the two big grocers, with their customers' cars.
PAINTS = ["#e25d4b", "#3a6ea5", "#f2b705", "#2f6b4f", "#f4f4f0", "#3d4147", "#9b5de5", "#4fb0c6", "#c0392b", "#8d99ae"]
MODELS = ["car_compact", "car_hatchback", "car_sedan", "car_suv"]
def car_park(cx, cz, w, d, bays_z, cars):
    area((cx, cz), (w, d), "asphalt", "#6d737b", "#61666e", (w / 4, d / 4), layer=1)
    area((cx, cz + d / 2 - 5), (w - 2, 0.15), "flat", "#f4f1e6", "#f4f1e6", (1, 1), layer=2)
    area((cx, cz - d / 2 + 5), (w - 2, 0.15), "flat", "#f4f1e6", "#f4f1e6", (1, 1), layer=2)
    n = int((w - 2) // 3)
    for i in range(n + 1):
        x = cx - (w - 2) / 2 + i * (w - 2) / n
        area((x, cz + d / 2 - 2.5), (0.15, 5), "flat", "#f4f1e6", "#f4f1e6", (1, 1), layer=2)
        area((x, cz - d / 2 + 2.5), (0.15, 5), "flat", "#f4f1e6", "#f4f1e6", (1, 1), layer=2)
    slots = []
    for i in range(n):
        x = cx - (w - 2) / 2 + (i + 0.5) * (w - 2) / n
        slots += [((x, cz + d / 2 - 2.5), 0), ((x, cz - d / 2 + 2.5), 180)]
    rng.shuffle(slots)
    for (p, yaw) in slots[:cars]:
        parked.append({"model": rng.choice(MODELS), "paint": rng.choice(PAINTS), "position": P.r3(p)[:2], "yaw": yaw})
    BLOCKERS.append(((cx, cz), max(w, d) / 2))
car_park(156, -15.2, 24, 17, 0, 7)
car_park(305, -15.7, 36, 17, 0, 9)

# Cars for sale on the car shop's forecourt.
shop = next(l for l in LOTS if l[0] == "AutoMachine")
for dx, model, paint in ((-8.5, "car_sports", "#d62828"), (0, "car_suv", "#f4f4f0"), (8.5, "car_sedan", "#1d3557")):
    parked.append({"model": model, "paint": paint, "position": P.r3((shop[3][0] + dx, shop[3][1] + 5.5))[:2], "yaw": 90})

# A car in about half of the bungalows' driveways, nose toward the garage.
drive = next(p for p in place.MODEL_PARTS["bungalow"] if p["color"] == "#b7b3ab")
for i, lot in enumerate(LOTS):
    if lot[1] != "bungalow" or i % 2:
        continue
    yaw = lot[4]
    r = math.radians(yaw)
    lx, lz = drive["center"][0], drive["center"][2] + 0.3
    wx = lot[3][0] + lx * math.cos(r) + lz * math.sin(r)
    wz = lot[3][1] - lx * math.sin(r) + lz * math.cos(r)
    parked.append({"model": rng.choice(MODELS[:3]), "paint": rng.choice(PAINTS), "position": P.r3((wx, wz))[:2],
                   "yaw": round((yaw + 180) % 360 - 180, 1)})

# Street trees in the gaps between the houses, just behind the sidewalk.
for a, b in (("E1", "E2"), ("E2", "E3"), ("E3", "E4"), ("O1", "O2"), ("O2", "O3"), ("O3", "O4"),
             ("P1", "P3"), ("P3", "P4"), ("M1", "M2"), ("M3", "M4")):
    ax, az = L.NODES[a]
    bx, bz = L.NODES[b]
    ln = math.dist((ax, az), (bx, bz))
    t = 14.0
    while t < ln - 12:
        for side in (1, -1):
            p, _ = place.along(a, b, t, side * 6.9)
            if free_of_lots(p, 0.9) and L.dist_to_roads(p) > 6.5 and all(math.dist(c, p) > rr + 1 for c, rr in BLOCKERS):
                add("streetTree", p, rng.uniform(0, 360), rng.uniform(0.9, 1.1))
                BLOCKERS.append((p, 1.2))
        t += rng.uniform(9, 15)

# Fields around the town: rows of crops in a few colours.
for center, size, c1, c2 in (((420, -105), (70, 44), "#c9b458", "#a8973f"),
                             ((405, -140), (60, 18), "#7fb04a", "#6b9a3c"),
                             ((470, 60), (36, 70), "#d8c36a", "#bfa94f"),
                             ((55, 128), (60, 34), "#86b94f", "#74a443")):
    area(center, size, "stripes", c1, c2, (size[0] / 3, 1), layer=1)
    BLOCKERS.append((center, max(size) / 2))

# Trees and bushes behind the downtown buildings.
for x0, x1 in ((25, 95), (105, 170), (180, 235), (245, 330), (340, 395)):
    scatter(x0, x1, -44, -6, 4, ["oak", "birch", "bush", "bush"])
for x0, x1 in ((105, 170), (180, 235), (245, 330), (340, 395)):
    scatter(x0, x1, -94, -56, 3, ["oak", "birch", "bush"])
for x0, x1 in ((105, 170), (180, 235), (245, 330)):
    scatter(x0, x1, 6, 30, 3, ["birch", "bush", "oak"])

# Woods and fields around the town.
scatter(100, 335, 134, 152, 40, ["pine", "pine", "oak", "birch"])
scatter(-8, 14, -60, 150, 18, ["pine", "oak", "birch"])
scatter(18, 96, 88, 152, 22, ["pine", "oak", "birch", "bush"])
scatter(20, 98, -150, -56, 26, ["oak", "pine", "birch", "bush"])
scatter(100, 340, -150, -130, 26, ["pine", "oak", "birch"])
scatter(440, 488, 40, 150, 14, ["pine", "oak"])
scatter(336, 488, -150, -58, 24, ["oak", "pine", "birch", "bush"])
scatter(405, 488, 104, 152, 10, ["pine", "oak"])

for a in areas:
    rc = L.rect(tuple(a["center"][:2]), (a["size"][0] / 2, a["size"][1] / 2), a.get("yaw", 0))
    for e0, e1 in L.EDGES:
        if L.rect_seg(rc, L.NODES[e0], L.NODES[e1]) < L.HALF:
            print("area on road", a["center"], e0, e1)
for pl in placements + parked:
    if L.dist_to_roads(tuple(pl["position"])) <= L.HALF:
        print("on road", pl)

# --- writing --------------------------------------------------------------------------------

def dump(path, obj, list_keys):
    """JSON with one entry per line inside the lists named in list_keys."""
    def enc(v, indent, key=None):
        pad = "  " * indent
        if isinstance(v, dict):
            items = []
            for k, x in v.items():
                items.append(pad + "  " + json.dumps(k) + ": " + enc(x, indent + 1, k))
            return "{\n" + ",\n".join(items) + "\n" + pad + "}"
        if isinstance(v, list) and key in list_keys:
            return "[\n" + ",\n".join(pad + "  " + json.dumps(x, separators=(", ", ": ")) for x in v) + "\n" + pad + "]"
        if isinstance(v, list) and v and all(isinstance(x, dict) for x in v):
            return "[\n" + ",\n".join(pad + "  " + enc(x, indent + 1) for x in v) + "\n" + pad + "]"
        return json.dumps(v, separators=(", ", ": "))
    with open(path, "w") as f:
        f.write(enc(obj, 0) + "\n")

links = L.neighbours()
index = {n: i for i, n in enumerate(L.ORDER)}
roads = {
    "_comment": "The town's road nodes, in the town's order (it fixes the order of the road segments and breaks ties in the car's itinerary search): position is world [x, z], neighbours are indices into this list, every link listed by both its nodes.",
    "nodes": [{"position": list(L.NODES[n]), "neighbours": [index[m] for m in links[n]]} for n in L.ORDER],
}
dump(OUT + "/roads.json", roads, {"nodes"})

models = {
    "_comment": "Building models: front +z (toward the road), y up, the middle of the footprint at the origin. A colour is \"#RRGGBB\" or a slot of the palette the building names. A model with a sign is for a building with a use: its label shows the building's name at that height.",
    "palettes": B.PALETTES,
    "models": [],
}
for k, (f, sign) in B.MODELS.items():
    m = {"id": k, "parts": place.MODEL_PARTS[k]}
    if sign:
        m["sign"] = sign
    models["models"].append(m)
dump(OUT + "/models.json", models, {"parts"})

named = []
houses = []
others = []
for name, model, palette, pos in BLIST:
    e = {"position": [round(pos[0], 5), round(pos[1], 5)], "model": model}
    if palette:
        e["palette"] = palette
    if name.startswith("NPCHouse"):
        houses.append(e)
    elif name.startswith("Building"):
        others.append(e)
    else:
        named.append(dict({"field": name}, **e))
dump(OUT + "/buildings.json", {
    "_comment": "Every building of the town at the middle of its lot (world [x, z]); each turns to face the road nearest to it. named: the player's house and the buildings with a use, by their field; NPCsHouses: the house of each townsperson, in catalogue order; otherBuilding: buildings without a use.",
    "named": named, "NPCsHouses": houses, "otherBuilding": others}, {"named", "NPCsHouses", "otherBuilding"})

dump(OUT + "/decorations.json", {
    "_comment": "What makes the streets look lived in. templates: shared models (fixed colours, origin on the ground); streetLamp: the template the town sets along every road; placements: templates at world [x, z] with a heading and a scale; parkedCars: car models of carmodels.json in their own paint; areas: flat ground (lawns, ponds, car parks) stacked by layer 0-4 under the sidewalks.",
    "templates": [{"id": k, "parts": v} for k, v in T.TEMPLATES.items()],
    "streetLamp": "lamp",
    "placements": placements,
    "parkedCars": parked,
    "areas": areas}, {"parts", "placements", "parkedCars", "areas"})

cars = {"_comment": "The catalogue's car models by model id: front +z, the car's middle on the ground at the origin; the palette paints the slots of the body; wheels: radius, width, track (half the distance between the left and right wheels), front and rear axle z, tyre and hub colours.",
        "models": []}
for k, (f, palette, wheels) in T.CARS.items():
    w = dict(wheels, **T.WHEEL_COLOURS)
    cars["models"].append({"id": k, "palette": palette, "parts": f(), "wheels": w})
dump(OUT + "/carmodels.json", cars, {"parts"})

dump(OUT + "/foodmodels.json", {
    "_comment": "Small models of the food pictures, by the picture id that content/food.json names; about a unit across, on the ground at the origin.",
    "models": [{"picture": k, "parts": v} for k, v in T.FOOD.items()]}, {"parts"})

print("nodes", len(L.NODES), "segments", len(L.segments()), "buildings", len(BLIST),
      "placements", len(placements), "parked", len(parked), "areas", len(areas))
