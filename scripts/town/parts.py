"""Helpers that write model parts in the town's content format (front +z, y up, ground y = 0)."""
import math

def r3(v):
    return [round(float(x), 3) for x in v]

def part(shape, center, size, color, pattern=None, color2=None, tiling=None, yaw=0, pitch=0, roll=0):
    p = {"shape": shape, "center": r3(center), "size": r3(size), "color": color}
    if pattern:
        p["pattern"] = pattern
    if color2:
        p["color2"] = color2
    if tiling:
        p["tiling"] = r3(tiling)
    if yaw:
        p["yaw"] = round(yaw, 3)
    if pitch:
        p["pitch"] = round(pitch, 3)
    if roll:
        p["roll"] = round(roll, 3)
    return p

def box(c, s, color, **kw):
    return part("box", c, s, color, **kw)

def cyl(c, s, color, **kw):
    return part("cylinder", c, s, color, **kw)

def sphere(c, s, color, **kw):
    return part("sphere", c, s, color, **kw)

def cone(c, s, color, **kw):
    """A cone whose base stands at c[1] and tip at c[1] + s[1]."""
    return part("cone", [c[0], c[1] + 0.5 * s[1], c[2]], s, color, **kw)

def gable(cx, cz, w, d, h_wall, h_roof, color, overhang=0.4, ridge="x"):
    """Two wedges meeting at a ridge over a w x d body whose walls are h_wall high."""
    if ridge == "x":
        hd = d / 2 + overhang
        size = [w + 2 * overhang, h_roof, hd]
        y = h_wall + h_roof / 2
        # A wedge fills its box; its slope runs down toward its +z from its high back edge.
        return [part("wedge", [cx, y, cz + hd / 2], size, color),
                part("wedge", [cx, y, cz - hd / 2], size, color, yaw=180)]
    hw = w / 2 + overhang
    size = [d + 2 * overhang, h_roof, hw]
    y = h_wall + h_roof / 2
    return [part("wedge", [cx + hw / 2, y, cz], size, color, yaw=90),
            part("wedge", [cx - hw / 2, y, cz], size, color, yaw=-90)]

def wedge(c, s, color, **kw):
    return part("wedge", c, s, color, **kw)

# Every shape's mesh fills the unit box around its centre.
UNIT_BOX = ((-.5, -.5, -.5), (.5, .5, .5))

def quat_euler(pitch, yaw, roll):
    def aa(deg, axis):
        h = math.radians(deg) / 2
        s = math.sin(h)
        return (math.cos(h), axis[0] * s, axis[1] * s, axis[2] * s)
    def mul(a, b):
        w1, x1, y1, z1 = a
        w2, x2, y2, z2 = b
        return (w1 * w2 - x1 * x2 - y1 * y2 - z1 * z2, w1 * x2 + x1 * w2 + y1 * z2 - z1 * y2,
                w1 * y2 - x1 * z2 + y1 * w2 + z1 * x2, w1 * z2 + x1 * y2 - y1 * x2 + z1 * w2)
    return mul(mul(aa(yaw, (0, 1, 0)), aa(pitch, (1, 0, 0))), aa(roll, (0, 0, 1)))

def rotate(q, v):
    w, x, y, z = q
    ux, uy, uz = x, y, z
    tx = 2 * (uy * v[2] - uz * v[1])
    ty = 2 * (uz * v[0] - ux * v[2])
    tz = 2 * (ux * v[1] - uy * v[0])
    return (v[0] + w * tx + (uy * tz - uz * ty), v[1] + w * ty + (uz * tx - ux * tz),
            v[2] + w * tz + (ux * ty - uy * tx))

def bounds(parts):
    lo = [1e9] * 3
    hi = [-1e9] * 3
    for p in parts:
        q = quat_euler(p.get("pitch", 0), p.get("yaw", 0), p.get("roll", 0))
        a, b = UNIT_BOX
        for i in range(8):
            corner = [(b if (i >> k) & 1 else a)[k] * p["size"][k] for k in range(3)]
            c = rotate(q, corner)
            for k in range(3):
                v = p["center"][k] + c[k]
                lo[k] = min(lo[k], v)
                hi[k] = max(hi[k], v)
    return lo, hi

def centre(parts):
    """Moves the parts so that the middle of their footprint is the origin."""
    lo, hi = bounds(parts)
    mx, mz = (lo[0] + hi[0]) / 2, (lo[2] + hi[2]) / 2
    for p in parts:
        p["center"] = r3([p["center"][0] - mx, p["center"][1], p["center"][2] - mz])
    return parts

def footprint(parts):
    lo, hi = bounds(parts)
    return (hi[0] - lo[0]) / 2, (hi[2] - lo[2]) / 2
