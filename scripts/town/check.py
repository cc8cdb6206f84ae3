"""Every building of the town in the game's order, and the loader's lot checks on them."""
import math
import layout as L
import place

def building_list():
    out = []
    for field, pos in place.NAMED:
        out.append((field, field, None, pos))
    hs = place.HOUSES
    drop = set(place.PARKS)
    k = 0
    for i, (kind, pos) in enumerate(hs):
        if i in drop:
            continue
        palette = place.B.HOUSE_PALETTES[(k * 7 + i) % len(place.B.HOUSE_PALETTES)]
        out.append(("NPCHouse %d" % k, kind, palette, pos))
        k += 1
    for i, (kind, palette, pos) in enumerate(place.OTHERS):
        out.append(("Building %d" % i, kind, palette, pos))
    return out

def check(blist):
    problems = []
    rects = []
    for name, model, palette, pos in blist:
        yaw, seg, dist = L.facing_yaw(pos)
        hx, hz = place.HALF[model]
        rc = L.rect(pos, (hx, hz), yaw)
        if dist > 30:
            problems.append("%s: %.1f from its road %s" % (name, dist, seg))
        for a, b in L.EDGES:
            d = L.rect_seg(rc, L.NODES[a], L.NODES[b])
            if d < L.STREET - 0.01:
                problems.append("%s on street %s-%s (%.2f)" % (name, a, b, d))
        for other, orc in rects:
            if L.overlaps(rc, orc):
                problems.append("%s overlaps %s" % (name, other))
        rects.append((name, rc))
    return problems

if __name__ == "__main__":
    bl = building_list()
    print(len(bl))
    for p in check(bl):
        print(p)
    for name, model, palette, pos in bl:
        yaw, seg, dist = L.facing_yaw(pos)
        if not name.startswith("NPC"):
            print(name, model, pos, round(yaw), seg, round(dist, 1))
