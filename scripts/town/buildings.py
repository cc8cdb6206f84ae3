"""Building models of the town (front +z toward the road) and their palettes."""
from parts import box, cyl, sphere, cone, gable, wedge, part, centre

GLASS = "#bfe3f7"
GLASS_DARK = "#7fb4d6"
WHITE = "#f7f5ef"
STONE = "#d8cfc0"
GRASS2 = "#6fa653"
TRUNK = "#8a5a36"
LEAF = "#4f9a45"
HEDGE = "#4c8a3c"

PALETTES = {
    "cream-terracotta": {"wall": "#f3e6cc", "roof": "#c8553d", "door": "#6d4c33", "trim": "#ffffff", "lawn": "#8cc46e"},
    "sky-slate":        {"wall": "#cfe3f2", "roof": "#4a5a78", "door": "#2f4858", "trim": "#ffffff", "lawn": "#86c06a"},
    "mint-forest":      {"wall": "#d5efd9", "roof": "#2f6b4f", "door": "#8c4a2f", "trim": "#fdfdf8", "lawn": "#90c872"},
    "rose-plum":        {"wall": "#f6d5d5", "roof": "#7d3c5a", "door": "#4a2c3a", "trim": "#ffffff", "lawn": "#8bc36c"},
    "sand-brown":       {"wall": "#ead8b8", "roof": "#7a5232", "door": "#3f6e8c", "trim": "#f5efe3", "lawn": "#88c16b"},
    "white-charcoal":   {"wall": "#f4f4f0", "roof": "#3d4147", "door": "#c0392b", "trim": "#d9d9d9", "lawn": "#8dc56f"},
    "butter-teal":      {"wall": "#f9e7a7", "roof": "#2a7f86", "door": "#2a7f86", "trim": "#ffffff", "lawn": "#89c26d"},
    "peach-navy":       {"wall": "#f9cfb4", "roof": "#27406b", "door": "#27406b", "trim": "#fff8f0", "lawn": "#8ec470"},
    "lilac-grey":       {"wall": "#e3d9f0", "roof": "#5b5570", "door": "#6a4c93", "trim": "#ffffff", "lawn": "#8bc56e"},
    "brick-sage":       {"wall": "#c97b5e", "roof": "#4f6d5a", "door": "#f2e8cf", "trim": "#f2e8cf", "lawn": "#87c06a"},
    # other buildings
    "office-blue":      {"wall": "#8fb8d8", "trim": "#e8eef3", "roof": "#9aa5b1", "accent": "#3a6ea5"},
    "office-green":     {"wall": "#94cbb5", "trim": "#eef3ef", "roof": "#a5aeb3", "accent": "#2d7d6a"},
    "office-sand":      {"wall": "#e2c9a0", "trim": "#fbf6ec", "roof": "#b0a89c", "accent": "#a0703a"},
    "flats-coral":      {"wall": "#f2a98f", "trim": "#fff6ef", "roof": "#8d8f94", "accent": "#c75c3c"},
    "flats-lemon":      {"wall": "#f3dd8a", "trim": "#ffffff", "roof": "#8d8f94", "accent": "#b58b1f"},
    "flats-grey":       {"wall": "#c9ccd3", "trim": "#ffffff", "roof": "#7d8189", "accent": "#4d6a8a"},
    "shop-red":         {"wall": "#f1e4d3", "roof": "#b33a3a", "trim": "#ffffff", "accent": "#b33a3a"},
    "shop-green":       {"wall": "#e9efe1", "roof": "#3e7c4b", "trim": "#ffffff", "accent": "#3e7c4b"},
    "shop-blue":        {"wall": "#e4ecf4", "roof": "#35608f", "trim": "#ffffff", "accent": "#35608f"},
    "shop-orange":      {"wall": "#fbe8d0", "roof": "#d9822b", "trim": "#ffffff", "accent": "#d9822b"},
    "metal-grey":       {"wall": "#b8bec6", "roof": "#8e959e", "trim": "#5d6570", "accent": "#e0a526"},
    "metal-green":      {"wall": "#9fb8a5", "roof": "#7d9284", "trim": "#4e6356", "accent": "#d9d2c3"},
}

HOUSE_PALETTES = ["cream-terracotta", "sky-slate", "mint-forest", "rose-plum", "sand-brown",
                  "white-charcoal", "butter-teal", "peach-navy", "lilac-grey", "brick-sage"]


def lawn(w, d, fence=False):
    parts = [box([0, 0.01, 0], [w, 0.02, d], "lawn", pattern="grass", color2=GRASS2, tiling=[w / 3, d / 3])]
    return parts

def front_path(z0, z1, x=0.0, width=1.3):
    return box([x, 0.025, (z0 + z1) / 2], [width, 0.03, z1 - z0], STONE, pattern="stone", color2="#b9ad99", tiling=[0.6, (z1 - z0) / 2])

def tree(x, z, h=2.0, crown=2.6, leaf=LEAF):
    return [cyl([x, h / 2, z], [0.32, h, 0.32], TRUNK),
            sphere([x, h + crown * 0.35, z], [crown, crown * 0.9, crown], leaf)]

def window(x, y, z, w=1.2, h=1.0, facing="z", color=GLASS):
    if facing == "z":
        return box([x, y, z], [w, h, 0.1], color)
    return box([x, y, z], [0.1, h, w], color)


# --- townspeople's houses: lots of 13 x 12.4 at most ------------------------------------------

def cottage():
    d = 12.4
    p = lawn(12, d)
    p += [front_path(2.5, d / 2)]
    p += [box([0, 1.6, -0.9], [8, 3.2, 6.6], "wall")]
    p += gable(0, -0.9, 8, 6.6, 3.2, 2.2, "roof")
    p += [box([0, 1.05, 2.45], [1.1, 2.1, 0.12], "door"),
          window(-2.4, 1.8, 2.45), window(2.4, 1.8, 2.45),
          box([2.4, 5.0, -2.1], [0.6, 1.8, 0.6], "#9c5b4a"),
          sphere([-5.0, 0.6, 5.3], [1.5, 1.2, 1.5], HEDGE), sphere([5.0, 0.6, 5.3], [1.5, 1.2, 1.5], HEDGE),
          window(-1.8, 1.8, -4.25), window(2.2, 1.8, -4.25), window(-4.05, 1.8, -0.9, facing="x")]
    p += tree(-4.3, -5.0)
    return centre(p)

def bungalow():
    d = 12.4
    p = lawn(13, d)
    p += [box([-1.6, 1.4, -1.0], [7.4, 2.8, 6.4], "wall")]
    p += gable(-1.6, -1.0, 7.4, 6.4, 2.8, 1.6, "roof", ridge="z")
    p += [box([3.9, 1.25, -0.6], [3.6, 2.5, 5.6], "trim"),           # garage
          box([3.9, 2.55, -0.6], [3.9, 0.12, 5.9], "roof"),
          box([3.9, 1.05, 2.22], [2.9, 2.0, 0.1], "#d4d7dc", pattern="stripes", color2="#b9bdc4", tiling=[1, 6], roll=90),
          box([3.9, 0.025, 4.3], [3.2, 0.03, 3.8], "#b7b3ab"),  # driveway
          box([-1.6, 1.0, 2.25], [1.0, 2.0, 0.12], "door"),
          window(-3.9, 1.6, 2.25, 1.4), window(0.4, 1.6, 2.25, 1.0),
          front_path(2.3, d / 2, -1.6),
          sphere([-5.6, 0.55, 5.4], [1.3, 1.1, 1.3], HEDGE),
          window(-3.2, 1.6, -4.25, 1.4), window(0.2, 1.6, -4.25, 1.0), window(-5.35, 1.6, -1.0, facing="x")]
    p += tree(-4.8, -5.1, 2.2, 2.4)
    return centre(p)

def townhouse():
    d = 12.4
    p = lawn(10, d)
    p += [box([0, 3.0, -1.4], [7, 6.0, 6.4], "wall"),
          box([0, 6.1, -1.4], [7.3, 0.25, 6.7], "trim"),
          box([0, 6.3, -1.4], [6.6, 0.2, 6.0], "roof"),
          box([0, 3.2, 1.95], [4.4, 0.15, 0.9], "trim"),               # balcony
          box([0, 3.7, 2.35], [4.4, 0.8, 0.08], "trim"),
          box([0, 1.05, 1.85], [1.1, 2.1, 0.12], "door")]
    for x in (-2.2, 2.2):
        p.append(window(x, 1.6, 1.85, 1.2, 1.1))
    for x in (-2.2, 0, 2.2):
        p.append(window(x, 4.5, 1.85, 1.1, 1.3))
    p += [front_path(1.9, d / 2),
          box([-4.6, 0.35, 3.6], [0.25, 0.7, 5.2], "trim"), box([4.6, 0.35, 3.6], [0.25, 0.7, 5.2], "trim")]
    for x in (-2.2, 2.2):
        p += [window(x, 1.6, -4.65, 1.2, 1.1), window(x, 4.5, -4.65, 1.1, 1.3)]
    p += [window(-3.55, 4.5, -1.4, 1.4, 1.3, facing="x")]
    p += tree(3.2, -5.3, 1.8, 2.2)
    return centre(p)

def villa():
    d = 12.4
    p = lawn(13, d)
    p += [box([-1.2, 1.7, -2.2], [9.0, 3.4, 5.6], "wall")]
    p += gable(-1.2, -2.2, 9.0, 5.6, 3.4, 2.0, "roof")
    p += [box([3.8, 1.7, 0.2], [4.2, 3.4, 5.6], "wall")]
    p += gable(3.8, 0.2, 4.2, 5.6, 3.4, 2.0, "roof", overhang=0.3, ridge="z")
    p += [box([-2.2, 1.05, 0.63], [1.1, 2.1, 0.12], "door"),
          box([-2.2, 2.5, 1.5], [2.4, 0.15, 1.8], "trim"),              # porch roof
          cyl([-3.2, 1.25, 2.2], [0.18, 2.5, 0.18], "trim"), cyl([-1.2, 1.25, 2.2], [0.18, 2.5, 0.18], "trim"),
          window(-4.6, 1.9, 0.63), window(3.8, 1.9, 3.05, 1.6),
          front_path(2.3, d / 2, -2.2),
          sphere([5.6, 0.6, 5.3], [1.4, 1.2, 1.4], HEDGE),
          window(-3.6, 1.9, -5.05), window(0.4, 1.9, -5.05), window(-5.75, 1.9, -2.2, facing="x")]
    p += tree(-5.0, -5.3, 2.2, 2.5)
    return centre(p)


# --- the player's house ----------------------------------------------------------------------

def player_house():
    d = 12.6
    p = [box([0, 0.01, 0], [12.6, 0.02, d], "#93cc72", pattern="grass", color2=GRASS2, tiling=[4, 4])]
    p += [front_path(2.4, d / 2)]
    p += [box([0, 1.7, -1.0], [8.4, 3.4, 6.6], "#fbf7ee")]
    p += gable(0, -1.0, 8.4, 6.6, 3.4, 2.3, "#2f6fd6")
    p += [box([0, 1.05, 2.35], [1.2, 2.1, 0.12], "#f2b705"),
          window(-2.6, 1.9, 2.35), window(2.6, 1.9, 2.35),
          box([-2.6, 5.2, -2.2], [0.6, 1.6, 0.6], "#9c5b4a"),
          box([1.4, 0.6, 5.6], [0.15, 1.2, 0.15], "#6b4a2f"),             # mailbox post
          box([1.4, 1.25, 5.6], [0.5, 0.35, 0.7], "#2f6fd6"),
          sphere([-5.2, 0.6, 5.4], [1.4, 1.2, 1.4], HEDGE), sphere([5.2, 0.6, 5.4], [1.4, 1.2, 1.4], HEDGE)]
    p += tree(4.6, -5.0, 2.2, 2.6)
    p += [box([-5.9, 0.28, 0.3], [0.1, 0.55, d - 1.0], WHITE), box([5.9, 0.28, 0.3], [0.1, 0.55, d - 1.0], WHITE)]
    return centre(p)


# --- buildings with a use --------------------------------------------------------------------

def simple_food():
    # A supermarket: white walls, a green band, a green-and-white striped roof, a cart on top.
    p = [box([0, 2.6, 0], [22, 5.2, 14], WHITE),
         box([0, 5.3, 0], [22.4, 0.3, 14.4], "#2e9e4f", pattern="stripes", color2="#f4f4ef", tiling=[8, 1]),
         box([0, 4.5, 7.05], [22, 1.0, 0.2], "#2e9e4f"),
         box([0, 1.8, 7.05], [16, 2.6, 0.1], GLASS),
         box([0, 3.3, 8.0], [8, 0.2, 2.0], "#2e9e4f"),                     # canopy
         cyl([-3.8, 1.6, 8.8], [0.2, 3.2, 0.2], "#d9d9d9"), cyl([3.8, 1.6, 8.8], [0.2, 3.2, 0.2], "#d9d9d9"),
         box([0, 0.03, 8.6], [10, 0.04, 3.2], "#cfd8c8"),
         # the cart
         box([0, 6.6, -1.0], [4.0, 1.6, 2.4], "#f4f4ef", pattern="checker", color2="#2e9e4f", tiling=[6, 3]),
         box([2.6, 7.4, -1.0], [1.4, 0.25, 0.25], "#2e9e4f"),
         cyl([-1.3, 5.65, 0.3], [0.7, 0.35, 0.7], "#333333", roll=90), cyl([1.3, 5.65, 0.3], [0.7, 0.35, 0.7], "#333333", roll=90),
         cyl([-1.3, 5.65, -2.3], [0.7, 0.35, 0.7], "#333333", roll=90), cyl([1.3, 5.65, -2.3], [0.7, 0.35, 0.7], "#333333", roll=90)]
    return centre(p)

def product_value():
    # A discount store: blue walls, a yellow roof edge, a big orange price tag on the roof.
    p = [box([0, 2.8, 0], [24, 5.6, 15], "#1f5fae"),
         box([0, 5.75, 0], [24.4, 0.3, 15.4], "#f6c744"),
         box([0, 5.95, 0], [22, 0.2, 13], "#dfe6ee", pattern="tiles", color2="#c3ccd6", tiling=[6, 4]),
         box([0, 2.0, 7.55], [12, 3.0, 0.1], GLASS),
         box([0, 4.7, 7.6], [14, 1.2, 0.2], "#f6c744"),
         # a big price tag lying on the roof
         box([0, 6.35, -1.0], [7.0, 0.6, 4.0], "#f28c28", yaw=15),
         box([-3.4, 6.35, -0.1], [2.0, 0.6, 2.0], "#f28c28", yaw=60),
         cyl([-2.9, 6.7, -0.25], [0.8, 0.1, 0.8], "#ffffff"),
         box([-4.6, 6.12, 1.3], [0.12, 0.06, 3.2], "#ffffff", yaw=-35),
         box([0.8, 6.7, -1.2], [3.6, 0.1, 0.6], "#ffffff", yaw=15),
         box([0.6, 6.7, -2.2], [2.4, 0.1, 0.4], "#ffffff", yaw=15),
         box([-9.5, 0.03, 9.2], [3.5, 0.04, 3.0], "#cfd8c8")]
    return centre(p)

def enjoy():
    # A friendly grocer: purple walls, an orange-and-white striped awning, fruit crates outside.
    p = [box([0, 2.5, -0.6], [18, 5.0, 12], "#7b3fa0"),
         box([0, 5.15, -0.6], [18.3, 0.3, 12.3], "#f28c28"),
         box([0, 5.35, -0.6], [16.5, 0.15, 10.5], "#e4dced", pattern="stripes", color2="#c9b3dd", tiling=[6, 1]),
         box([0, 1.7, 5.45], [13, 2.4, 0.1], GLASS),
         wedge([0, 3.5, 6.4], [16, 1.2, 2.2], "#f28c28", pattern="stripes", color2="#ffffff", tiling=[10, 1]),
         box([-5.0, 0.4, 7.0], [1.4, 0.8, 1.0], "#c98b4a"), sphere([-5.0, 0.95, 7.0], [1.2, 0.5, 0.8], "#e63946"),
         box([-3.2, 0.4, 7.0], [1.4, 0.8, 1.0], "#c98b4a"), sphere([-3.2, 0.95, 7.0], [1.2, 0.5, 0.8], "#f4a261"),
         box([3.2, 0.4, 7.0], [1.4, 0.8, 1.0], "#c98b4a"), sphere([3.2, 0.95, 7.0], [1.2, 0.5, 0.8], "#8ac926"),
         # a big orange on the roof
         sphere([3.5, 7.4, -2.0], [4.0, 4.0, 4.0], "#f28c28"), box([3.5, 9.5, -2.0], [1.2, 0.4, 0.6], "#3e8e41"),
         sphere([-3.5, 6.8, -1.5], [3.0, 2.8, 3.0], "#e63946"), cyl([-3.5, 8.4, -1.5], [0.25, 0.8, 0.25], "#6b4226"),
         box([-2.8, 8.5, -1.5], [1.2, 0.15, 0.6], "#3e8e41", yaw=20)]
    return centre(p)

def burger_empire():
    # Red walls, a yellow roof and a giant burger on it.
    p = [box([0, 2.2, -0.5], [13, 4.4, 10.5], "#d62828"),
         box([0, 4.55, -0.5], [13.3, 0.3, 10.8], "#fcbf49"),
         box([0, 1.6, 4.8], [9, 2.2, 0.1], GLASS),
         box([0, 3.7, 4.85], [11, 0.9, 0.2], "#fcbf49"),
         box([0, 0.03, 6.7], [13, 0.04, 2.6], "#e8dcc8", pattern="tiles", color2="#d4c6ad", tiling=[8, 2]),
         cyl([-4.5, 0.45, 6.8], [1.3, 0.9, 1.3], "#fcbf49"), cyl([4.5, 0.45, 6.8], [1.3, 0.9, 1.3], "#fcbf49"),
         cyl([0, 5.1, -1.0], [5.2, 0.8, 5.2], "#e09f3e"),
         cyl([0, 5.7, -1.0], [5.4, 0.5, 5.4], "#6b3e26"),
         box([0, 6.0, -1.0], [4.6, 0.12, 4.6], "#ffd23f", yaw=45),
         cyl([0, 6.1, -1.0], [5.6, 0.14, 5.6], "#70c24a"),
         sphere([0, 6.7, -1.0], [5.4, 2.2, 5.4], "#e09f3e"),
         sphere([-1.0, 7.8, -1.6], [0.35, 0.2, 0.5], "#fff3c4"), sphere([1.1, 7.7, -0.4], [0.35, 0.2, 0.5], "#fff3c4"),
         sphere([0.3, 7.85, -2.2], [0.35, 0.2, 0.5], "#fff3c4")]
    return centre(p)

def in_rice():
    # Dark red walls, a two-tier green roof, lanterns and a bowl of rice with chopsticks on top.
    p = [box([0, 2.0, -0.6], [12, 4.0, 10], "#9b2226")]
    p += gable(0, -0.6, 12, 10, 4.0, 1.3, "#2a6f4e", overhang=1.0)
    p += [box([0, 5.4, -0.6], [8, 1.6, 6], "#9b2226")]
    p += gable(0, -0.6, 8, 6, 6.2, 1.2, "#2a6f4e", overhang=0.8)
    p += [box([0, 1.3, 4.45], [2.0, 2.6, 0.1], "#f2c14e"),
          sphere([-2.2, 2.8, 5.0], [0.7, 0.9, 0.7], "#e63946"), sphere([2.2, 2.8, 5.0], [0.7, 0.9, 0.7], "#e63946"),
          cyl([0, 8.1, -0.6], [4.4, 1.4, 4.4], "#f1faee"),
          cyl([0, 8.1, -0.6], [4.6, 0.3, 4.6], "#c1121f"),
          sphere([0, 8.8, -0.6], [4.0, 1.7, 4.0], "#ffffff"),
          cyl([0.9, 9.6, -0.2], [0.2, 5.0, 0.2], "#8d5524", roll=62, yaw=20),
          cyl([1.4, 9.6, -0.6], [0.2, 5.0, 0.2], "#8d5524", roll=58, yaw=35),
          box([0, 0.03, 6.0], [6, 0.04, 3.0], "#c9b79c", pattern="stone", color2="#a8967c", tiling=[3, 2])]
    return centre(p)

def open_salad():
    # Light green walls, a white roof with a leaf, a terrace with green parasols.
    p = [box([0, 2.0, -1.5], [12, 4.0, 8.5], "#a7c957"),
         box([0, 4.15, -1.5], [12.3, 0.3, 8.8], "#ffffff"),
         box([0, 1.5, 2.8], [8, 2.2, 0.1], GLASS),
         box([0, 0.03, 4.6], [12.5, 0.05, 3.6], "#d9c4a0", pattern="wood", color2="#b89a6a", tiling=[6, 2]),
         # a big bowl of salad on the roof
         cyl([0, 5.0, -1.8], [6.0, 1.6, 6.0], "#ffffff"),
         sphere([0, 5.9, -1.8], [5.6, 2.0, 5.6], "#70c24a"),
         sphere([-1.2, 6.7, -1.2], [1.3, 1.1, 1.3], "#e63946"), sphere([1.4, 6.6, -2.4], [1.2, 1.0, 1.2], "#e63946"),
         sphere([0.6, 6.8, -0.6], [1.2, 0.6, 1.2], "#b5e48c"), sphere([-0.8, 6.7, -3.0], [1.4, 0.6, 1.0], "#9bd770")]
    for x in (-4.2, 0, 4.2):
        p += [cyl([x, 1.2, 4.8], [0.12, 2.4, 0.12], "#ffffff"),
              cone([x, 2.2, 4.8], [3.0, 0.8, 3.0], "#6a994e", pattern="stripes", color2="#f2e8cf", tiling=[4, 1]),
              cyl([x, 0.4, 4.8], [1.4, 0.08, 1.4], "#ffffff")]
    return centre(p)

def clothes_nation():
    # Pink walls, white columns and a giant teal T-shirt on the roof.
    p = [box([0, 3.0, -0.5], [16, 6.0, 11], "#f28482"),
         box([0, 6.15, -0.5], [16.3, 0.3, 11.3], "#ffffff"),
         box([0, 2.2, 5.05], [11, 3.4, 0.1], GLASS)]
    for x in (-6.5, -2.2, 2.2, 6.5):
        p.append(cyl([x, 2.6, 5.6], [0.5, 5.2, 0.5], "#ffffff"))
    p += [box([0, 5.3, 5.6], [15, 0.5, 1.4], "#ffffff"),
          box([0, 6.6, -1.5], [5.4, 0.6, 6.0], "#2ec4b6"),
          box([-3.8, 6.65, -3.3], [2.8, 0.55, 2.6], "#2ec4b6", yaw=35),
          box([3.8, 6.65, -3.3], [2.8, 0.55, 2.6], "#2ec4b6", yaw=-35),
          box([0, 7.05, -4.3], [2.0, 0.2, 0.5], "#f28482"),
          box([0, 7.05, 0.5], [1.2, 0.2, 1.2], "#ffffff")]
    return centre(p)

def bowling_club():
    # A long navy hall with an orange stripe, a giant pin and ball on the roof.
    p = [box([0, 2.75, -0.5], [26, 5.5, 14], "#22333b"),
         box([0, 4.2, 6.55], [26, 0.6, 0.15], "#f28c28"),
         box([0, 5.65, -0.5], [26.3, 0.3, 14.3], "#f28c28"),
         box([0, 5.85, -0.5], [25, 0.15, 13], "#c9ccd3", pattern="wood", color2="#a9acb3", tiling=[10, 4]),
         box([0, 1.7, 6.55], [6, 2.4, 0.1], GLASS),
         box([0, 2.95, 7.4], [7, 0.2, 1.8], "#f28c28"),
         cyl([-4, 8.6, -1.0], [2.4, 5.2, 2.4], "#ffffff"),
         sphere([-4, 11.6, -1.0], [2.0, 2.4, 2.0], "#ffffff"),
         cyl([-4, 10.2, -1.0], [2.55, 0.5, 2.55], "#e63946"), cyl([-4, 9.5, -1.0], [2.55, 0.4, 2.55], "#e63946"),
         sphere([-4, 6.9, -1.0], [3.4, 2.2, 3.4], "#ffffff"),
         sphere([4.0, 7.8, -0.5], [4.2, 4.2, 4.2], "#1d3557"),
         sphere([3.4, 9.0, 1.3], [0.6, 0.6, 0.6], "#0b1320"), sphere([4.6, 9.2, 1.2], [0.6, 0.6, 0.6], "#0b1320"),
         sphere([4.0, 8.2, 1.55], [0.6, 0.6, 0.6], "#0b1320")]
    return centre(p)

def movies_now():
    # A dark purple cinema with a lit marquee, a film reel on the roof and a red carpet.
    p = [box([0, 3.75, -1.0], [24, 7.5, 15], "#3d2c5a"),
         box([0, 7.65, -1.0], [24.3, 0.3, 15.3], "#f2c14e"),
         box([0, 7.85, -1.0], [23, 0.15, 14], "#52427a"),
         box([0, 4.2, 6.9], [16, 2.0, 1.6], "#f2c14e", pattern="checker", color2="#fff3c4", tiling=[16, 2]),
         box([0, 1.6, 6.55], [10, 2.6, 0.1], "#2b2140"),
         box([0, 0.03, 9.0], [4.0, 0.05, 4.4], "#c1121f"),
         # a silver film reel standing on the roof, facing the street, and a bucket of popcorn
         cyl([5.5, 11.6, -2.0], [7.6, 0.7, 7.6], "#c9ced6", pitch=90),
         cyl([5.5, 11.6, -1.6], [1.4, 0.3, 1.4], "#3d4147", pitch=90),
         box([5.5, 8.3, -2.0], [2.0, 0.9, 1.6], "#c9ced6")]
    for dx, dy in ((1.9, 1.5), (-1.9, 1.5), (1.9, -1.5), (-1.9, -1.5)):
        p.append(cyl([5.5 + dx, 11.6 + dy, -1.62], [1.7, 0.2, 1.7], "#3d4147", pitch=90))
    p += [cyl([-6.0, 9.4, -2.0], [4.0, 3.2, 4.0], "#e63946", pattern="stripes", color2="#ffffff", tiling=[6, 1]),
          sphere([-6.0, 11.2, -2.0], [4.2, 1.6, 4.2], "#ffe8a3"),
          sphere([-6.8, 11.7, -1.4], [1.2, 0.9, 1.2], "#fff3c4"), sphere([-5.2, 11.8, -2.6], [1.2, 0.9, 1.2], "#fff3c4")]
    return centre(p)

def macroplay():
    # Cyan walls with magenta stripes and a giant gamepad on the roof.
    p = [box([0, 2.5, -0.5], [17, 5.0, 12], "#00b4d8", pattern="stripes", color2="#0096c7", tiling=[8, 1]),
         box([0, 5.15, -0.5], [17.3, 0.3, 12.3], "#ff006e"),
         box([0, 5.35, -0.5], [16, 0.15, 11], "#2b2d42"),
         box([0, 1.6, 5.55], [8, 2.4, 0.1], "#3a0ca3"),
         box([0, 3.6, 5.6], [12, 0.8, 0.2], "#ff006e"),
         box([0, 6.0, -1.0], [6.0, 1.0, 3.2], "#8338ec"),
         cyl([-3.2, 6.0, -0.3], [2.6, 1.0, 2.6], "#8338ec"),
         cyl([3.2, 6.0, -0.3], [2.6, 1.0, 2.6], "#8338ec"),
         box([-3.2, 6.6, -0.8], [1.6, 0.25, 0.5], "#ffffff"), box([-3.2, 6.6, -0.8], [0.5, 0.25, 1.6], "#ffffff"),
         sphere([2.6, 6.6, -1.2], [0.6, 0.4, 0.6], "#ffbe0b"), sphere([3.8, 6.6, -1.2], [0.6, 0.4, 0.6], "#06d6a0"),
         sphere([3.2, 6.6, -1.8], [0.6, 0.4, 0.6], "#ef476f"), sphere([3.2, 6.6, -0.6], [0.6, 0.4, 0.6], "#118ab2")]
    return centre(p)

def auto_machine():
    # A car showroom: silver and glass, a red band, flags and a turntable in the window.
    p = [box([0, 2.5, -2.5], [24, 5.0, 10], "#c9ced6"),
         box([0, 5.15, -2.5], [24.3, 0.3, 10.3], "#d62828"),
         box([0, 5.35, -2.5], [23, 0.15, 9], "#9aa3ad"),
         box([0, 2.2, 2.55], [20, 4.0, 0.1], GLASS_DARK),
         box([0, 4.6, 2.6], [22, 0.6, 0.2], "#d62828"),
         box([0, 0.03, 5.5], [24, 0.05, 6.0], "#7d848c", pattern="asphalt", color2="#6d737b", tiling=[6, 2]),
         box([0, 0.08, 5.5], [23.6, 0.02, 0.15], "#f4f1e6"),
         cyl([0, 0.15, 5.5], [4.5, 0.2, 4.5], "#e0e3e8"),
         # a big red car on the roof
         box([0, 6.6, -2.5], [9.0, 1.6, 4.0], "#d62828"),
         box([-0.6, 8.0, -2.5], [4.6, 1.3, 3.4], "#cbe7f5"),
         box([-0.6, 8.7, -2.5], [4.4, 0.15, 3.2], "#d62828")]
    for x in (-3.0, 3.0):
        for z in (-4.6, -0.4):
            p.append(cyl([x, 6.2, z], [1.7, 0.5, 1.7], "#23262e", pitch=90))
    p += []
    for x in (-11.5, -7.5, 7.5, 11.5):
        p += [cyl([x, 2.0, 8.0], [0.12, 4.0, 0.12], "#e0e3e8"),
              wedge([x + 0.6, 3.5, 8.0], [0.05, 1.2, 1.0], "#d62828", yaw=90, pitch=0)]
    return centre(p)


# --- other buildings ------------------------------------------------------------------------

def office():
    p = [box([0, 6.5, 0], [13, 13, 11], "wall", pattern="tiles", color2="trim", tiling=[5, 6]),
         box([0, 13.15, 0], [13.3, 0.3, 11.3], "trim"),
         box([0, 13.35, 0], [12, 0.15, 10], "roof"),
         box([-3.0, 14.0, -2.0], [2.4, 1.2, 2.0], "#c5cad1"), box([2.8, 13.8, 1.5], [1.6, 0.8, 1.6], "#c5cad1"),
         box([0, 1.5, 5.55], [4, 3.0, 0.1], GLASS_DARK),
         box([0, 3.2, 6.3], [5.5, 0.25, 1.6], "accent")]
    return centre(p)

def tower():
    p = [box([0, 10, 0], [11, 20, 11], "wall", pattern="tiles", color2="trim", tiling=[4, 9]),
         box([0, 20.15, 0], [11.3, 0.3, 11.3], "trim"),
         box([0, 20.35, 0], [10, 0.15, 10], "roof"),
         cyl([2.5, 21.3, -2.5], [2.2, 1.8, 2.2], "#c5cad1"),
         box([0, 1.5, 5.55], [4, 3.0, 0.1], GLASS_DARK),
         box([0, 3.2, 6.4], [5.5, 0.25, 1.8], "accent")]
    return centre(p)

def apartments():
    p = [box([0, 4.75, -0.5], [16, 9.5, 10], "wall"),
         box([0, 9.6, -0.5], [16.3, 0.25, 10.3], "trim"),
         box([0, 9.8, -0.5], [15.4, 0.15, 9.4], "roof"),
         box([0, 1.2, 4.55], [2.0, 2.4, 0.12], "#5b4636")]
    for y in (1.7, 4.6, 7.6):
        for x in (-5.6, -2.8, 2.8, 5.6):
            if y < 2 and abs(x) < 3:
                continue
            p.append(window(x, y, 4.55, 1.6, 1.3))
    for y in (3.3, 6.3):
        for x in (-4.2, 4.2):
            p += [box([x, y, 5.2], [3.6, 0.15, 1.3], "trim"), box([x, y + 0.45, 5.8], [3.6, 0.8, 0.08], "accent")]
    for y in (1.7, 4.6, 7.6):
        for x in (-5.6, -2.8, 0, 2.8, 5.6):
            p.append(window(x, y, -5.55, 1.6, 1.3))
        for z in (-3.0, 2.0):
            p.append(window(-8.05, y, z, 1.6, 1.3, facing="x"))
    p += [box([0, 0.03, 6.6], [16, 0.04, 2.6], STONE, pattern="stone", color2="#b9ad99", tiling=[6, 1])]
    return centre(p)

def small_shop():
    p = [box([0, 2.2, -0.8], [10, 4.4, 8], "wall"),
         box([0, 4.55, -0.8], [10.3, 0.3, 8.3], "trim"),
         box([0, 4.75, -0.8], [9.4, 0.15, 7.4], "roof"),
         box([0, 1.6, 3.25], [7, 2.4, 0.1], GLASS),
         wedge([0, 3.4, 4.1], [9, 0.9, 1.8], "accent", pattern="stripes", color2="#ffffff", tiling=[8, 1]),
         box([0, 0.03, 4.4], [10, 0.04, 2.2], STONE, pattern="tiles", color2="#b9ad99", tiling=[8, 2])]
    return centre(p)

def warehouse():
    p = [box([0, 3.5, -0.5], [22, 7.0, 15], "wall", pattern="stripes", color2="trim", tiling=[24, 1]),
         box([0, 7.1, -0.5], [22.3, 0.25, 15.3], "roof")]
    p += gable(0, -0.5, 22, 15, 7.2, 1.4, "roof", overhang=0.1)
    for x in (-6, 0, 6):
        p += [box([x, 2.0, 7.05], [4.0, 4.0, 0.1], "#d0d3d8", pattern="stripes", color2="#aeb3ba", tiling=[1, 8], roll=90),
              box([x, 4.3, 7.3], [4.6, 0.2, 0.6], "accent")]
    p += [box([0, 0.03, 9.2], [22, 0.04, 4.2], "#9a9ea5", pattern="asphalt", color2="#8a8e95", tiling=[6, 1])]
    return centre(p)

def town_hall():
    p = [box([0, 0.4, 0], [22, 0.8, 15], "#d9d2c3"),
         box([0, 4.4, -0.5], [20, 7.2, 12], "#ede3cf", pattern="stone", color2="#d3c6ab", tiling=[8, 3]),
         box([0, 8.15, -0.5], [20.4, 0.3, 12.4], "#b9a88a")]
    p += gable(0, -0.5, 20, 12, 8.3, 2.4, "#6b7f8c", overhang=0.2)
    for x in (-6, -3.6, -1.2, 1.2, 3.6, 6):
        p.append(cyl([x, 4.0, 6.2], [0.7, 6.4, 0.7], "#fbf6ec"))
    p += [box([0, 7.5, 6.3], [13.5, 0.8, 1.4], "#fbf6ec"),
          wedge([0, 8.6, 6.3], [13.5, 1.6, 1.4], "#fbf6ec", yaw=90, pitch=0),
          box([0, 12.0, -3.0], [3.6, 7.0, 3.6], "#ede3cf"),
          cyl([0, 13.5, -1.15], [2.2, 0.1, 2.2], "#ffffff", pitch=90),
          box([0, 13.5, -1.1], [0.15, 0.9, 0.1], "#222222"), box([0.3, 13.5, -1.1], [0.7, 0.15, 0.1], "#222222"),
          cone([0, 15.5, -3.0], [4.4, 3.4, 4.4], "#6b7f8c"),
          box([0, 0.03, 9.5], [10, 0.04, 4.0], STONE, pattern="stone", color2="#b9ad99", tiling=[5, 2])]
    return centre(p)

def school():
    p = [box([0, 3.0, -2.0], [24, 6.0, 10], "#c97b5e", pattern="tiles", color2="#e8d5c4", tiling=[20, 6]),
         box([0, 6.15, -2.0], [24.3, 0.3, 10.3], "#f2e8cf"),
         box([0, 6.35, -2.0], [23, 0.15, 9], "#9aa5b1")]
    for x in (-9, -6, -3, 3, 6, 9):
        p += [window(x, 1.8, 3.05, 2.0, 1.4), window(x, 4.4, 3.05, 2.0, 1.4)]
    p += [box([0, 1.4, 3.05], [2.4, 2.8, 0.12], "#2f4858"),
          box([0, 7.5, 3.0], [4, 2.6, 0.3], "#f2e8cf"),
          cyl([0, 7.8, 3.2], [1.6, 0.2, 1.6], "#ffffff", pitch=90),
          box([0, 0.03, 5.5], [24, 0.04, 5.0], "#c9b79c", pattern="tiles", color2="#b8a488", tiling=[12, 2]),
          cyl([-10.5, 2.5, 6.5], [0.15, 5.0, 0.15], "#e0e3e8"),
          box([-10.0, 4.5, 6.5], [1.2, 0.8, 0.05], "#3a86ff")]
    return centre(p)

def church():
    p = [box([0, 3.0, -1.5], [10, 6.0, 14], "#efe9dd", pattern="stone", color2="#d6cdbb", tiling=[4, 3])]
    p += gable(0, -1.5, 10, 14, 6.0, 3.6, "#5b5f66", overhang=0.3, ridge="z")
    p += [box([0, 6.0, 6.0], [4.0, 12.0, 4.0], "#efe9dd", pattern="stone", color2="#d6cdbb", tiling=[2, 5]),
          cone([0, 12.0, 6.0], [4.6, 5.0, 4.6], "#5b5f66"),
          box([0, 18.0, 6.0], [0.15, 1.6, 0.15], "#d4af37"), box([0, 18.3, 6.0], [0.9, 0.15, 0.15], "#d4af37"),
          box([0, 1.4, 8.05], [1.6, 2.8, 0.1], "#6b4a2f"),
          cyl([0, 8.5, 8.05], [1.6, 0.1, 1.6], "#7fb4d6", pitch=90)]
    return centre(p)

def fire_station():
    p = [box([0, 3.0, -1.0], [18, 6.0, 12], "#d62828"),
         box([0, 6.15, -1.0], [18.3, 0.3, 12.3], "#f1faee"),
         box([0, 6.35, -1.0], [17, 0.15, 11], "#9aa5b1")]
    for x in (-5.5, 0, 5.5):
        p.append(box([x, 2.2, 5.05], [4.2, 4.4, 0.1], "#f1faee", pattern="stripes", color2="#d9dde1", tiling=[1, 8], roll=90))
    p += [box([7.5, 9.0, -5.0], [3, 6, 3], "#d62828"), box([7.5, 12.15, -5.0], [3.3, 0.3, 3.3], "#f1faee"),
          box([0, 0.03, 7.4], [18, 0.04, 4.6], "#9a9ea5", pattern="asphalt", color2="#8a8e95", tiling=[6, 1])]
    return centre(p)

def hospital():
    p = [box([0, 5.0, -1.0], [22, 10.0, 13], "#f4f6f8", pattern="tiles", color2="#d5dde5", tiling=[10, 5]),
         box([0, 10.15, -1.0], [22.3, 0.3, 13.3], "#6c9bd1"),
         box([0, 10.35, -1.0], [21, 0.15, 12], "#dfe6ee"),
         box([0, 10.5, -1.0], [7, 0.15, 2.2], "#d62828"), box([0, 10.5, -1.0], [2.2, 0.15, 7], "#d62828"),
         box([0, 1.6, 5.55], [6, 3.2, 0.1], GLASS),
         box([0, 3.6, 6.8], [8, 0.25, 2.6], "#6c9bd1"),
         box([0, 0.03, 8.0], [14, 0.04, 3.0], "#cfd8c8")]
    return centre(p)

def gas_station():
    p = [box([0, 0.03, 0.5], [18, 0.04, 12], "#8d939b", pattern="asphalt", color2="#7d838b", tiling=[6, 4]),
         box([0, 4.2, 1.5], [12, 0.6, 7], "#ffffff"),
         box([0, 4.55, 1.5], [12.2, 0.15, 7.2], "#2a9d8f")]
    for x in (-4.5, 4.5):
        for z in (-0.5, 3.5):
            p.append(cyl([x, 2.0, z], [0.35, 4.0, 0.35], "#e0e3e8"))
    for x in (-2.5, 2.5):
        p += [box([x, 0.8, 1.5], [0.9, 1.6, 0.6], "#2a9d8f"), box([x, 1.5, 1.5], [0.7, 0.4, 0.65], "#ffffff")]
    p += [box([0, 1.8, -4.0], [9, 3.6, 4.0], "#f1faee"), box([0, 3.7, -4.0], [9.2, 0.25, 4.2], "#2a9d8f"),
          box([0, 1.4, -1.95], [5, 2.0, 0.1], GLASS)]
    return centre(p)

def library():
    p = [box([0, 3.4, -1.0], [16, 6.8, 11], "#d8c3a5", pattern="stone", color2="#c2aa86", tiling=[6, 3]),
         box([0, 6.95, -1.0], [16.4, 0.3, 11.4], "#8e7d6a")]
    p += gable(0, -1.0, 16, 11, 7.0, 2.0, "#7a5c3e", overhang=0.2)
    for x in (-4.5, -1.5, 1.5, 4.5):
        p.append(cyl([x, 3.0, 5.2], [0.6, 6.0, 0.6], "#f5efe3"))
    p += [box([0, 6.3, 5.2], [11, 0.7, 1.2], "#f5efe3"),
          box([0, 1.4, 4.55], [2.0, 2.8, 0.1], "#5b4636"),
          box([0, 0.03, 7.6], [8, 0.04, 3.0], STONE, pattern="stone", color2="#b9ad99", tiling=[4, 2])]
    return centre(p)


MODELS = {
    "cottage": (cottage, None),
    "bungalow": (bungalow, None),
    "townhouse": (townhouse, None),
    "villa": (villa, None),
    "playerHouse": (player_house, {"height": 10.1, "fontSize": 28, "color": "#ffffff", "background": "#2f6fd6"}),
    "SimpleFood": (simple_food, {"height": 12.0, "fontSize": 28, "color": "#ffffff", "background": "#2e9e4f"}),
    "ProductValue": (product_value, {"height": 12.5, "fontSize": 28, "color": "#1f3f6e", "background": "#f6c744"}),
    "Enjoy": (enjoy, {"height": 12.0, "fontSize": 28, "color": "#ffffff", "background": "#7b3fa0"}),
    "BurgerEmpire": (burger_empire, {"height": 12.5, "fontSize": 28, "color": "#fcbf49", "background": "#b51d1d"}),
    "InRice": (in_rice, {"height": 13.0, "fontSize": 28, "color": "#f2c14e", "background": "#7a1a1e"}),
    "OpenSalad": (open_salad, {"height": 10.5, "fontSize": 28, "color": "#ffffff", "background": "#4c956c"}),
    "ClothesNation": (clothes_nation, {"height": 12.5, "fontSize": 28, "color": "#ffffff", "background": "#e05a78"}),
    "BowlingClub": (bowling_club, {"height": 14.5, "fontSize": 28, "color": "#ffffff", "background": "#22333b"}),
    "MoviesNow": (movies_now, {"height": 16.5, "fontSize": 28, "color": "#f2c14e", "background": "#3d2c5a"}),
    "Macroplay": (macroplay, {"height": 12.0, "fontSize": 28, "color": "#ffffff", "background": "#ff006e"}),
    "AutoMachine": (auto_machine, {"height": 11.5, "fontSize": 28, "color": "#ffffff", "background": "#d62828"}),
    "office": (office, None),
    "tower": (tower, None),
    "apartments": (apartments, None),
    "smallShop": (small_shop, None),
    "warehouse": (warehouse, None),
    "townHall": (town_hall, None),
    "school": (school, None),
    "church": (church, None),
    "fireStation": (fire_station, None),
    "hospital": (hospital, None),
    "gasStation": (gas_station, None),
    "library": (library, None),
}
