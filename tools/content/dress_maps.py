#!/usr/bin/env python3
# Writes the ten maps (content/maps/*.json) and their shared prop models
# (content/data/prop_models.json) from one seeded layout per map, so the dressing can be made
# again after a change of the levels or of a map's look.
#
#   python3 tools/content/dress_maps.py          (from the repository root)
#   build/test/src/app/rotorstrike --validate-content
#
# It reads content/levels/*.json and keeps every prop at least CLEARANCE units (in x and z)
# from anything a level of that map places and from the legs of its routes, so no prop ever
# stands inside a unit or across its road. Land props
# are stood on the ground with "ground"; on the sea maps it asks the island's height from the
# same noise the game uses, so trees and houses stay on dry land.
import json
import math
import os
import random
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
CONTENT = os.path.join(ROOT, "content")
CLEARANCE = 15.0
MAX_PROPS = 300
# The player starts facing north (+z): this much of the way ahead stays clear, so no mission
# opens with a mesa or a tower filling the view.
START_CORRIDOR = 250


# ---------------------------------------------------------------------------------------------
# Reading content (JSON with comments).

def strip_comments(text):
    out, i, n, in_string = [], 0, len(text), False
    while i < n:
        c = text[i]
        if in_string:
            out.append(c)
            if c == "\\":
                out.append(text[i + 1])
                i += 2
                continue
            if c == '"':
                in_string = False
            i += 1
        elif c == '"':
            in_string = True
            out.append(c)
            i += 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i)
            i = n if j < 0 else j + 2
        else:
            out.append(c)
            i += 1
    return json.loads("".join(out))


def placed_points(entities, base=(0.0, 0.0), out=None, top=True):
    """World x, z of every entity a level places (children by their parent's offset), and
    points every 10 units along the legs between sibling children (waypoint loops, patrol
    routes), so no prop stands across a unit's road. The level's own list of units is no
    route: nothing drives from one unit to the next."""
    out = [] if out is None else out
    legs = []
    for e in entities:
        p = e.get("position", [0, 0, 0])
        w = (base[0] + p[0], base[1] + p[2])
        if e.get("position") is not None:
            out.append(w)
            legs.append(w)
            if e.get("template") == "templates/PlayerSpawner.json":
                out.extend((w[0], w[1] + k) for k in range(10, START_CORRIDOR + 1, 10))
        placed_points(e.get("children", []), w, out, top=False)
    if not top and len(legs) > 2:
        for (ax, az), (bx, bz) in zip(legs, legs[1:] + legs[:1]):
            n = int(math.hypot(bx - ax, bz - az) // 10)
            # Only short legs: far-apart siblings are separate units, not a route.
            if 0 < n <= 40:
                out.extend((ax + (bx - ax) * k / n, az + (bz - az) * k / n) for k in range(1, n))
    return out


def level_points():
    """Placed points per map file ("maps/Desert.json" -> [(x, z), ...])."""
    points = {}
    folder = os.path.join(CONTENT, "levels")
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".json"):
            continue
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            doc = strip_comments(f.read())
        if "map" in doc:
            points.setdefault(doc["map"], []).extend(placed_points(doc.get("entities", [])))
    return points


# ---------------------------------------------------------------------------------------------
# The island height, as the game's terrain makes it (layered value noise, squared, sunk towards
# the edges). Used only to tell land from sea on the island maps.

M64 = (1 << 64) - 1


def _mix(x):
    x ^= x >> 33
    x = (x * 0xFF51AFD7ED558CCD) & M64
    x ^= x >> 33
    x = (x * 0xC4CEB9FE1A85EC53) & M64
    x ^= x >> 33
    return x


def _lattice(seed, layer, x, z):
    h = _mix(seed ^ _mix((((x & 0xFFFFFFFF) << 32) ^ (z & 0xFFFFFFFF) ^ (layer << 56)) & M64))
    return (h >> 40) / float(1 << 24)


def _noise(seed, layer, x, z):
    fx, fz = math.floor(x), math.floor(z)
    ix, iz = int(fx), int(fz)
    tx = (x - fx) ** 2 * (3 - 2 * (x - fx))
    tz = (z - fz) ** 2 * (3 - 2 * (z - fz))
    a, b = _lattice(seed, layer, ix, iz), _lattice(seed, layer, ix + 1, iz)
    c, d = _lattice(seed, layer, ix, iz + 1), _lattice(seed, layer, ix + 1, iz + 1)
    ab, cd = a + (b - a) * tx, c + (d - c) * tx
    return ab + (cd - ab) * tz


def hills_height(t, x, z):
    """Ground height at world (x, z) of a Hills terrain whose corner is at (-1000, -1000)."""
    wx, wz = x + 1000.0, z + 1000.0
    size, rough = 2000.0, 0.48
    norm = sum(rough ** o for o in range(5))
    total, amplitude, frequency = 0.0, 1.0, 1.0 / t["featureSize"]
    for o in range(5):
        total += amplitude * _noise(t["seed"], o, wx * frequency, wz * frequency)
        amplitude *= rough
        frequency *= 2.0
    h = (total / norm) ** 2
    dx, dz = wx / size * 2 - 1, wz / size * 2 - 1
    e = min(1.0, math.hypot(dx, dz))
    h *= 1 - t["island"] * e * e * (3 - 2 * e)
    return t["baseHeight"] + h * t["height"]


# ---------------------------------------------------------------------------------------------
# Prop models: primitive parts (shape, colour, offset, rotation, scale, pattern).

def part(shape, color, offset, scale, pattern="None", rotation=(0, 0, 0)):
    return (shape, color, list(offset), list(rotation), list(scale), pattern)


def pine(snowy):
    needles = "#2f5a34ff" if not snowy else "#34563cff"
    parts = [part("Cylinder", "#5a3d26ff", (0, 1.5, 0), (0.6, 3, 0.6), "Wood")]
    for i, (y, w) in enumerate(((3.6, 5.2), (6.0, 4.0), (8.2, 2.8))):
        parts.append(part("Cone", needles, (0, y, 0), (w, 3.4, w), "Foliage"))
        if snowy:
            parts.append(part("Cone", "#f2f5f8ff", (0, y + 0.9, 0), (w * 0.62, 1.7, w * 0.62), "Snow"))
    return parts


def palm():
    parts = [part("Cylinder", "#8a6a44ff", (0.3, 2.5, 0), (0.55, 5, 0.55), "Wood", (0, 0, -4)),
             part("Cylinder", "#8a6a44ff", (0.75, 6.8, 0), (0.45, 4, 0.45), "Wood", (0, 0, -8)),
             part("Sphere", "#6b4a2aff", (1.0, 8.9, 0), (1.0, 0.8, 1.0))]
    for k in range(6):
        a = k * 60
        r = math.radians(a)
        parts.append(part("Box", "#3f7a2cff", (1.0 + 1.9 * math.cos(r), 8.6, 1.9 * math.sin(r)),
                          (4.2, 0.15, 1.1), "Foliage", (0, -a, -18)))
    return parts


def rock(color, big):
    s = 7.0 if big else 2.2
    return [part("Sphere", color, (0, s * 0.25, 0), (s, s * 0.7, s * 0.85), "Rock"),
            part("Sphere", color, (s * 0.35, s * 0.15, s * 0.2), (s * 0.6, s * 0.5, s * 0.55), "Rock", (0, 30, 0))]


def outcrop(color, dark, k):
    """A wind-cut rock: stacked slabs, k times a 26 x 20 unit core."""
    parts = [part("Cylinder", color, (0, 5, 0), (26, 10, 22), "Rock"),
             part("Cylinder", dark, (3, 13, -2), (18, 6, 15), "Rock", (0, 20, 0)),
             part("Cylinder", color, (1, 18, -1), (11, 4, 9), "Rock", (0, 45, 0)),
             part("Sphere", dark, (-10, 2, 8), (8, 5, 7), "Rock")]
    return [(sh, c, [v * k for v in off], rot, [v * k for v in sc], pat) for sh, c, off, rot, sc, pat in parts]


def ruin():
    sandstone, dark = "#c9a877ff", "#a8875cff"
    return [part("Box", sandstone, (0, 2.5, -5), (12, 5, 1.2), "Brick"),
            part("Box", sandstone, (-5.4, 1.6, 0), (1.2, 3.2, 9), "Brick"),
            part("Box", dark, (4, 1.2, 2), (1.2, 2.4, 5), "Brick"),
            part("Cylinder", sandstone, (5.5, 3.5, -5), (1.6, 7, 1.6), "Brick"),
            part("Box", dark, (1, 0.4, 3), (2.5, 0.8, 1.8), "Rock", (0, 25, 0))]


def house(w, d, h, wall, roof):
    return [part("Box", wall, (0, h / 2, 0), (w, h, d), "Concrete"),
            part("Box", roof, (0, h + 0.3, 0), (w + 0.4, 0.6, d + 0.4), "Concrete"),
            part("Box", "#3b3026ff", (0, 1.2, d / 2 + 0.05), (1.6, 2.4, 0.1), "Wood")]


def tower(w, h):
    return [part("Box", "#d8c7a4ff", (0, h / 2, 0), (w, h, w), "Windows"),
            part("Box", "#b9a47cff", (0, h + 0.6, 0), (w + 0.8, 1.2, w + 0.8), "Concrete"),
            part("Box", "#8b7656ff", (0, 1.5, 0), (w + 0.6, 3, w + 0.6), "Concrete")]


def dome_hall():
    return [part("Box", "#e6d3aeff", (0, 4, 0), (16, 8, 16), "Brick"),
            part("Cylinder", "#e6d3aeff", (0, 8.8, 0), (11, 1.6, 11), "Brick"),
            part("Sphere", "#3a8c8aff", (0, 10, 0), (10, 8, 10), "None"),
            part("Cone", "#d8b43cff", (0, 14.6, 0), (0.6, 1.8, 0.6), "Metal"),
            part("Box", "#6b4a2aff", (0, 2, 8.05), (3, 4, 0.1), "Wood")]


def minaret():
    return [part("Cylinder", "#ecdcb8ff", (0, 1.5, 0), (4.4, 3, 4.4), "Brick"),
            part("Cylinder", "#e6d3aeff", (0, 13, 0), (2.8, 22, 2.8), "Brick"),
            part("Cylinder", "#cbb58cff", (0, 22, 0), (4.2, 1, 4.2), "Concrete"),
            part("Cylinder", "#e6d3aeff", (0, 24.5, 0), (2.2, 4, 2.2), "Brick"),
            part("Cone", "#3a8c8aff", (0, 28, 0), (2.6, 3.2, 2.6)),
            part("Cone", "#d8b43cff", (0, 30.2, 0), (0.3, 1.4, 0.3), "Metal")]


def container(color):
    return [part("Box", color, (0, 1.3, 0), (2.5, 2.6, 6.1), "Metal")]


def crane():
    steel, dark = "#d9a322ff", "#3a3a3aff"
    parts = []
    for x in (-4, 4):
        for z in (-4, 4):
            parts.append(part("Box", steel, (x, 11, z), (0.8, 22, 0.8), "Metal"))
    parts += [part("Box", steel, (0, 22.5, 0), (10, 1.4, 10), "Metal"),
              part("Box", steel, (0, 24, 6), (2, 1.6, 44), "Metal"),
              part("Box", dark, (0, 26, -2), (4, 3, 5), "Metal"),
              part("Box", dark, (0, 19, 22), (0.2, 8, 0.2)),
              part("Box", dark, (0, 14.8, 22), (2.6, 0.5, 6), "Metal")]
    return parts


def warehouse(color):
    return [part("Box", color, (0, 4, 0), (20, 8, 34), "Metal"),
            part("Cylinder", color, (0, 8, 0), (20, 34, 6), "Metal", (90, 0, 0)),
            part("Box", "#2d3136ff", (0, 3.2, 17.05), (10, 6.4, 0.1), "Metal")]


def lamp_post():
    return [part("Cylinder", "#3a3d42ff", (0, 3, 0), (0.25, 6, 0.25), "Metal"),
            part("Sphere", "#fff0c8ff", (0, 6.2, 0), (0.7, 0.7, 0.7))]


def lighthouse():
    parts = [part("Cylinder", "#d8d8d2ff", (0, 1, 0), (7, 2, 7), "Concrete")]
    for i in range(5):
        parts.append(part("Cylinder", "#f2f2eeff" if i % 2 == 0 else "#c8281eff",
                          (0, 2 + i * 3.8 + 1.9, 0), (5.0 - i * 0.4, 3.8, 5.0 - i * 0.4), "Concrete"))
    parts += [part("Cylinder", "#2b2b2bff", (0, 21.4, 0), (4.2, 0.6, 4.2), "Metal"),
              part("Cylinder", "#fff2c0ff", (0, 22.6, 0), (2.6, 1.8, 2.6)),
              part("Cone", "#c8281eff", (0, 24.4, 0), (3.4, 1.8, 3.4), "Metal")]
    return parts


def pier():
    return [part("Box", "#7a5c3cff", (0, 1.2, 0), (6, 0.5, 40), "Wood")] + \
           [part("Cylinder", "#4a3a28ff", (x, -1, z), (0.6, 5, 0.6), "Wood") for x in (-2.6, 2.6) for z in (-18, -6, 6, 18)]


def hangar():
    return [part("Box", "#8e969eff", (0, 5, 0), (30, 10, 26), "Metal"),
            part("Cylinder", "#7c848cff", (0, 10, 0), (30, 26, 8), "Metal", (90, 0, 0)),
            part("Box", "#2a2e33ff", (0, 5, 13.05), (22, 9, 0.1), "Metal")]


def barracks():
    return [part("Box", "#6b6f4eff", (0, 2, 0), (8, 4, 18), "Metal"),
            part("Cylinder", "#5d6144ff", (0, 4, 0), (8, 18, 3), "Metal", (90, 0, 0))]


def fuel_tank():
    return [part("Cylinder", "#c9ccceff", (0, 4, 0), (9, 8, 9), "Metal"),
            part("Cylinder", "#a9acaeff", (0, 8.3, 0), (9.4, 0.6, 9.4), "Metal")]


def ice_floe(s):
    return [part("Cylinder", "#dfeef6ff", (0, 0.2, 0), (s, 0.8, s * 0.7), "Ice", (0, 20, 0))]


def apron():
    # A quay standing out of the sea: the slab reaches down below the water line.
    return [part("Box", "#8c8a84ff", (0, -5, 40), (340, 12, 240), "Concrete"),
            part("Box", "#3c3d3fff", (0, 1.02, 120), (300, 0.06, 24), "Asphalt"),
            part("Box", "#e8e4d8ff", (0, 1.06, 120), (300, 0.02, 0.6))]


def control_tower():
    return [part("Box", "#d8d4ccff", (0, 8, 0), (6, 16, 6), "Concrete"),
            part("Box", "#6fa8c8ff", (0, 17.5, 0), (9, 3, 9), "Windows"),
            part("Box", "#4a4e54ff", (0, 19.3, 0), (10, 0.6, 10), "Metal"),
            part("Cylinder", "#c8281eff", (0, 21.5, 0), (0.3, 4, 0.3), "Metal")]


def windsock():
    return [part("Cylinder", "#cfcfcfff", (0, 3, 0), (0.2, 6, 0.2), "Metal"),
            part("Cone", "#f07a1eff", (0, 5.8, 1.4), (0.9, 2.8, 0.9), "None", (-80, 0, 0))]


MODELS = {
    "Pine": pine(False), "Snowy Pine": pine(True), "Palm": palm(),
    "Rock": rock("#8a8178ff", False), "Boulder": rock("#7b736bff", True),
    "Sand Rock": rock("#b48a5cff", False), "Sand Boulder": rock("#a77a4cff", True),
    "Snow Rock": rock("#6d7177ff", False), "Snow Boulder": rock("#61656cff", True),
    "Outcrop": outcrop("#b07a4aff", "#94603aff", 2.2), "Red Mesa": outcrop("#a4583aff", "#83442cff", 3.0),
    "Ruin": ruin(),
    "House": house(16, 14, 7, "#e3d2b0ff", "#cdb890ff"), "Long House": house(26, 12, 6, "#dcc7a0ff", "#c4ab82ff"),
    "White House": house(18, 18, 9, "#efe8dcff", "#d9d0c0ff"), "Tall House": house(14, 14, 15, "#d6bf98ff", "#bba27aff"),
    "Fisher House": house(8, 10, 5, "#e9e2d4ff", "#b4462eff"), "Cabin": house(7, 9, 4, "#7a5a3aff", "#e9eef2ff"),
    "Tower": tower(22, 30), "Tall Tower": tower(18, 46),
    "Dome Hall": dome_hall(), "Minaret": minaret(),
    "Container Red": container("#a8352aff"), "Container Blue": container("#2a5a98ff"),
    "Container Green": container("#3d7a46ff"), "Container Orange": container("#d27a22ff"),
    "Crane": crane(), "Warehouse": warehouse("#8a9aa6ff"), "Hangar": hangar(), "Barracks": barracks(),
    "Fuel Tank": fuel_tank(), "Lamp Post": lamp_post(),
    "Lighthouse": lighthouse(), "Pier": pier(), "Ice Floe": ice_floe(14), "Big Ice Floe": ice_floe(30),
    "Backdrop Apron": apron(), "Control Tower": control_tower(), "Windsock": windsock(),
}


def bounds(name):
    """Box around the model's parts (rotations ignored but for a 90 degree turn about x or z)."""
    lo, hi = [1e9] * 3, [-1e9] * 3
    for shape, _, off, rot, sc, _ in MODELS[name]:
        s = list(sc)
        if abs(rot[0]) == 90:
            s[1], s[2] = s[2], s[1]
        if abs(rot[2]) == 90:
            s[0], s[1] = s[1], s[0]
        for i in range(3):
            lo[i] = min(lo[i], off[i] - s[i] / 2)
            hi[i] = max(hi[i], off[i] + s[i] / 2)
    center = [round((lo[i] + hi[i]) / 2, 2) for i in range(3)]
    size = [round(hi[i] - lo[i], 2) for i in range(3)]
    return center, size


def model_assets():
    out = {}
    for name, parts in MODELS.items():
        out[name] = {"shapes": [p[0] for p in parts], "colors": [p[1] for p in parts],
                     "offsets": [p[2] for p in parts], "rotations": [p[3] for p in parts],
                     "scales": [p[4] for p in parts], "patterns": [p[5] for p in parts],
                     "segments": 8}
    return out


# Props whose template brings its own model and collider: (template path, footprint radius).
OWN_TEMPLATES = {
    "Searchlight Tower": ("scenery/SearchlightTower", 2.5),  # the sweeping lamp on a steel tower
    "Glass Facade": ("scenery/GlassFacade", 11.0),          # an office front of breakable panes
    "Glass Pane": ("scenery/GlassPane", 1.6),
}

SCENERY = {"Pine", "Snowy Pine", "Palm", "Rock", "Sand Rock", "Snow Rock", "Ruin", "Ice Floe", "Big Ice Floe"}


# ---------------------------------------------------------------------------------------------
# Layout.

class Dresser:
    def __init__(self, name, seed, points, land=None):
        self.name = name
        self.rng = random.Random(seed)
        self.points = points
        self.land = land  # (x, z) -> ground height, or None on land maps
        self.props = []
        self.taken = []   # (x, z, radius) of props already placed
        self.count = {}

    def free(self, x, z, radius):
        if max(abs(x), abs(z)) > 960:
            return False
        for px, pz in self.points:
            if math.hypot(px - x, pz - z) < CLEARANCE + radius:
                return False
        for tx, tz, tr in self.taken:
            if math.hypot(tx - x, tz - z) < tr + radius:
                return False
        return True

    def dry(self, x, z, margin=1.5):
        return self.land is None or self.land(x, z) > margin

    def place(self, model, x, z, yaw=None, template=None, radius=None, ground=0.0, check=True, vary=None):
        if len(self.props) >= MAX_PROPS:
            return False
        if model in OWN_TEMPLATES:
            template, own_radius = OWN_TEMPLATES[model]
            center, size = None, None
            r = radius if radius is not None else own_radius
        else:
            center, size = bounds(model)
            r = radius if radius is not None else max(size[0], size[2]) * 0.5
        if check and not self.free(x, z, r):
            return False
        yaw = self.rng.uniform(0, 360) if yaw is None else yaw
        if template is None:
            template = "Scenery" if model in SCENERY else "Solid"
        n = self.count.get(model, 0) + 1
        self.count[model] = n
        path = template if "/" in template else "props/" + template
        e = {"template": "templates/%s.json" % path, "name": "%s %d" % (model, n),
             "position": [round(x, 1), 0, round(z, 1)], "euler": [0, round(yaw, 1), 0]}
        if ground is not None:
            e["ground"] = ground
        else:
            e["position"][1] = 0
        comps = {}
        if template in ("Scenery", "Solid"):
            comps["ModelRenderer"] = {"model": model}
        if template == "Solid":
            comps["BoxCollider"] = {"center": center, "size": size}
        if comps:
            e["components"] = comps
        if vary is not None:
            # Trees and rocks vary in size so a wood does not look stamped.
            k = round(self.rng.uniform(*vary), 2)
            e["scale"] = [k, k, k]
        self.props.append(e)
        self.taken.append((x, z, r))
        return True

    def place_near(self, model, x, z, step=16, **kw):
        """A landmark in the middle of its block, or moved off a unit that stands there: the
        first free spot of the middle and the four diagonals `step` from it, or None."""
        for dx, dz in ((0, 0), (-step, -step), (step, -step), (-step, step), (step, step)):
            if self.place(model, x + dx, z + dz, **kw):
                return (x + dx, z + dz)
        return None

    def scatter(self, model, count, centre, spread, tries=40, min_r=0.0, land_margin=1.5, **kw):
        placed = 0
        for _ in range(count):
            for _ in range(tries):
                a = self.rng.uniform(0, 2 * math.pi)
                d = min_r + (spread - min_r) * math.sqrt(self.rng.random())
                x, z = centre[0] + d * math.cos(a), centre[1] + d * math.sin(a)
                if self.dry(x, z, land_margin) and self.place(model, x, z, **kw):
                    placed += 1
                    break
        return placed

    def forest(self, model, woods, trees, spread, wood_radius=70, min_r=0.0, land_margin=1.5):
        """Trees in woods: a few clumps rather than an even sprinkle."""
        for _ in range(woods):
            for _ in range(40):
                a = self.rng.uniform(0, 2 * math.pi)
                d = min_r + (spread - min_r) * math.sqrt(self.rng.random())
                c = (d * math.cos(a), d * math.sin(a))
                if self.dry(c[0], c[1], land_margin):
                    break
            self.scatter(model, trees, c, wood_radius, land_margin=land_margin, vary=(1.4, 2.6), radius=2.5)

    def base(self, centre, lamps, towers, buildings=("Barracks", "Fuel Tank")):
        """A lit base: a ring of lamps, searchlight towers at its corners, a few huts."""
        cx, cz = centre
        for k in range(towers):
            a = 2 * math.pi * k / towers + 0.4
            x, z = cx + 42 * math.cos(a), cz + 42 * math.sin(a)
            # The light looks outward from the base.
            yaw = math.degrees(math.atan2(x - cx, z - cz))
            for step in range(8):
                if self.dry(x, z) and self.place("Searchlight Tower", x, z, yaw=yaw):
                    break
                x, z = cx + (x - cx) * 0.85, cz + (z - cz) * 0.85
        for k in range(lamps):
            a = 2 * math.pi * k / lamps
            x, z = cx + 28 * math.cos(a), cz + 28 * math.sin(a)
            if self.dry(x, z):
                self.place("Lamp Post", x, z, template="Lamp", radius=1.0)
        for b in buildings:
            self.scatter(b, 1, centre, 24)


def sea_terrain(seed, island=1.6, height=70, base=-10, feature=400):
    return {"seed": seed, "island": island, "height": height, "baseHeight": base, "featureSize": feature}


def land_near(d, terrain, low, high, radius, tries=4000, centre=(0.0, 0.0)):
    """A dry point of the island between heights low and high, within radius of centre."""
    for _ in range(tries):
        a = d.rng.uniform(0, 2 * math.pi)
        r = radius * math.sqrt(d.rng.random())
        x, z = centre[0] + r * math.cos(a), centre[1] + r * math.sin(a)
        h = hills_height(terrain, x, z)
        if low < h < high:
            return x, z
    return 0.0, 0.0


def island_dressing(d, terrain, trees, tree_model="Palm", rocks=20, rock_model="Rock", boulders=6):
    h = lambda x, z: hills_height(terrain, x, z)
    d.land = h
    # Palms on the low ground by the beaches, pines and rocks higher up.
    if tree_model == "Palm":
        d.scatter(tree_model, trees, (0, 0), 520, land_margin=2.0, vary=(0.9, 1.4), radius=2.0)
    else:
        d.forest(tree_model, max(1, trees // 12), 12, 300, wood_radius=60, land_margin=4.0)
    d.scatter(rock_model, rocks, (0, 0), 520, land_margin=0.5)
    d.scatter("Boulder", boulders, (0, 0), 520, land_margin=6.0)


# ---------------------------------------------------------------------------------------------
# The maps.

def env(**kw):
    return {"name": "Environment", "components": {"Environment": kw}}


def ground(**terrain):
    return {"name": "Ground", "tag": "G", "position": [-1000, 0, -1000],
            "components": {"Terrain": terrain, "TerrainCollider": {}, "GroundBody": {}}}


def sea(**water):
    return {"name": "Sea", "tag": "W",
            "components": {"Water": water,
                           # Solid for the ground ray and for falling wrecks.
                           "BoxCollider": {"center": [0, -1, 0], "size": [12000, 2, 12000]}}}


def map_sea(d):
    t = {"seed": 11, "island": 0.85, "height": 70, "baseHeight": -8, "featureSize": 420}
    island_dressing(d, t, trees=70, rocks=24)
    # A fishing hamlet on the east shore and a jetty.
    d.land = lambda x, z: hills_height(t, x, z)
    d.scatter("Fisher House", 8, (180, 120), 90)
    d.scatter("Pier", 1, (260, 60), 60, land_margin=-3.0, yaw=90, ground=None)
    return "Calm waters around a green island with palm beaches and a fishing hamlet.", [
        env(skyTop="#3a7cc4ff", skyHorizon="#c4dcecff", sunDirection=[-0.45, -0.75, 0.5],
            sunColor="#fff3dcff", ambientColor="#6a7a90ff", fogStart=600, fogEnd=3200),
        ground(**t, style="Meadow", sandColor="#e2cf9aff", grassColor="#5c8f3aff", rockColor="#837a6eff",
               sandHeight=3.5),
        sea(color="#1f7fa0dd", deepColor="#0a3a62ff", caustics=0.7, foam=0.5)]


def map_sea1(d):
    t = sea_terrain(61)
    island_dressing(d, t, trees=60, rocks=18)
    # The port on the island's north-east shore: quays, cranes, rows of containers, warehouses.
    port = land_near(d, t, 1.5, 5.0, 260)
    d.scatter("Warehouse", 3, port, 60)
    d.scatter("Crane", 3, port, 70, land_margin=0.5)
    colours = ["Container Red", "Container Blue", "Container Green", "Container Orange"]
    for k in range(40):
        d.scatter(colours[k % 4], 1, port, 70, land_margin=0.5, yaw=d.rng.choice((0, 90, 180, 270)))
    d.scatter("Fuel Tank", 3, port, 80)
    d.scatter("Pier", 2, port, 90, land_margin=-4.0, ground=None)
    d.scatter("Long House", 6, (0, 0), 300)
    return ("A busy port island: cranes, warehouses and stacks of containers on its quays, "
            "wooded hills behind."), [
        env(skyTop="#2f78c8ff", skyHorizon="#cfe3f0ff", sunDirection=[0.35, -0.7, 0.6],
            sunColor="#fff6e6ff", ambientColor="#6c7c92ff", fogStart=500, fogEnd=2800),
        ground(**t, style="Meadow", sandColor="#d8c690ff", grassColor="#4f8236ff", rockColor="#7a756cff",
               sandHeight=3.0),
        sea(color="#1a6f96dd", deepColor="#072e54ff", caustics=0.5, foam=0.6, waveHeight=0.8)]


def map_sea2(d):
    t = sea_terrain(83, island=1.7, height=80, base=-12, feature=220)
    d.land = lambda x, z: hills_height(t, x, z)
    d.scatter("Rock", 40, (0, 0), 500, land_margin=0.3)
    d.scatter("Boulder", 24, (0, 0), 500, land_margin=1.0)
    d.forest("Pine", 4, 10, 400, wood_radius=50, land_margin=8.0)
    d.scatter("Palm", 20, (0, 0), 500, land_margin=1.5)
    # Lighthouses on the outer islets, well apart, each throwing its beam out to sea.
    lights = []
    for _ in range(4000):
        if len(lights) == 3:
            break
        a, r = d.rng.uniform(0, 2 * math.pi), d.rng.uniform(200, 430)
        x, z = r * math.cos(a), r * math.sin(a)
        if hills_height(t, x, z) > 4 and all(math.hypot(x - lx, z - lz) > 180 for lx, lz in lights):
            if d.place("Lighthouse", x, z, template="Lighthouse", yaw=math.degrees(math.atan2(x, z))):
                lights.append((x, z))
    d.scatter("Fisher House", 6, (0, 0), 350, land_margin=3.0)
    return "A chain of rocky islets under a breezy sky, lighthouses on the outer rocks.", [
        env(skyTop="#4a86bcff", skyHorizon="#d6e4ecff", sunDirection=[-0.3, -0.65, -0.7],
            sunColor="#fff0d8ff", ambientColor="#74849aff", fogStart=450, fogEnd=2600),
        ground(**t, style="Meadow", sandColor="#cfc39cff", grassColor="#5f8a48ff", rockColor="#6e6a66ff",
               sandHeight=2.5, rockSlope=28),
        sea(color="#2a7e98dd", deepColor="#0b3550ff", caustics=0.6, foam=0.8, waveHeight=1.0)]


def map_dark(d, seed, title, sky, water, bases, first=None):
    t = sea_terrain(seed) if seed != 101 else sea_terrain(101, feature=300)
    island_dressing(d, t, trees=45, tree_model="Pine", rocks=18)
    centres = []
    for _ in range(200):
        if len(centres) == bases:
            break
        # `first`: the first base is sought there, so the start looks at a lit base.
        c = land_near(d, t, 2.0, 12.0, 70, centre=first) if first and not centres else \
            land_near(d, t, 2.0, 12.0, 280)
        # Bases well apart, so each is its own lit spot on the island.
        if all(math.hypot(c[0] - x, c[1] - z) > 160 for x, z in centres):
            centres.append(c)
            d.base(c, lamps=8, towers=3)
    d.scatter("Lamp Post", 10, (0, 0), 300, template="Lamp", radius=1.0, land_margin=1.0)
    return title, [
        env(skyTop=sky[0], skyHorizon=sky[1], ground="#05080eff", sunDirection=[0.3, -0.6, 0.7],
            sunColor=sky[2], ambientColor=sky[3], fogStart=200, fogEnd=1600, stars=sky[4]),
        ground(**t, style="Meadow", sandColor="#3e3b32ff", grassColor="#1c2e1aff", rockColor="#3c3a38ff",
               snowColor="#8a90a0ff", sandHeight=2.5),
        sea(color=water[0], deepColor=water[1], caustics=0.1, foam=water[2])]


def map_darkocean(d):
    return map_dark(d, 53, "Night over the open ocean: a dark island whose bases are lit by lamps and searchlights.",
                    ("#02050dff", "#0e1a34ff", "#8ea0c8ff", "#1a2238ff", 0.9), ("#0a1c2cee", "#02070eff", 0.3), 3)


def map_darkocean1(d):
    return map_dark(d, 101, "A moonless night on a wider island: a fortified harbour, searchlights sweeping the sea.",
                    ("#03040aff", "#161a2aff", "#7a84a8ff", "#161a2aff", 0.6), ("#081620ee", "#010408ff", 0.45), 4,
                    first=(90, 10))


def land_props(d, rocks, boulders, rock_kind, keep_clear=150):
    d.scatter(rock_kind[0], rocks, (0, 0), 900, min_r=keep_clear)
    d.scatter(rock_kind[1], boulders, (0, 0), 900, min_r=keep_clear)


def map_desert(d):
    land_props(d, 40, 15, ("Sand Rock", "Sand Boulder"))
    d.scatter("Outcrop", 22, (0, 0), 880, min_r=260)
    # The oasis north-east of the start: palms round a spring, the ruins of a caravan stop.
    oasis = (320, 380)
    d.scatter("Palm", 30, oasis, 70, vary=(0.9, 1.5), radius=2.0)
    d.scatter("Ruin", 6, oasis, 120, min_r=50)
    d.scatter("Ruin", 4, (-420, -300), 90)
    return "Wind-blown dunes of pale sand, rock outcrops, an oasis of palms and old ruins.", [
        env(skyTop="#4f8ed0ff", skyHorizon="#f0dcb4ff", ground="#b89a70ff", sunDirection=[-0.3, -0.85, 0.4],
            sunColor="#fff0d0ff", ambientColor="#8a7a68ff", fogStart=400, fogEnd=2400),
        ground(seed=23, island=0.0, shape="Dunes", style="Desert", height=40, baseHeight=2, featureSize=520,
               duneDirection=30, duneWavelength=90, sandColor="#c8a676ff", rockColor="#a8784cff",
               grassColor="#c2a070ff", sandHeight=200, snowHeight=1000, rockSlope=40)]


def map_desert1(d):
    land_props(d, 30, 20, ("Sand Rock", "Sand Boulder"))
    d.scatter("Red Mesa", 20, (0, 0), 880, min_r=300)
    oasis = (-380, 300)
    d.scatter("Palm", 24, oasis, 60, vary=(0.9, 1.5), radius=2.0)
    d.scatter("Ruin", 8, oasis, 120, min_r=45)
    d.scatter("Ruin", 4, (360, -420), 80)
    return "Red mesa country at late afternoon: flat-topped terraces, canyons, a ruined oasis town.", [
        env(skyTop="#3f6fb0ff", skyHorizon="#f2c890ff", ground="#9a6a48ff", sunDirection=[0.6, -0.5, 0.35],
            sunColor="#ffd8a8ff", ambientColor="#8a6a58ff", fogStart=350, fogEnd=2200),
        ground(seed=71, island=0.0, shape="Mesas", style="Desert", height=90, baseHeight=2, featureSize=380,
               terraceStep=18, sandColor="#d4a06aff", rockColor="#a4583aff", grassColor="#c4905cff",
               sandHeight=14, snowHeight=1000, rockSlope=32)]


def map_snow(d):
    d.forest("Snowy Pine", 14, 14, 880, min_r=170)
    land_props(d, 40, 20, ("Snow Rock", "Snow Boulder"))
    d.scatter("Cabin", 6, (-300, 250), 80)
    return "Snow-covered ridges and valleys with pine forests and grey rocks under a pale sky.", [
        env(skyTop="#8aa6c4ff", skyHorizon="#e8eef4ff", ground="#c8d0d8ff", sunDirection=[-0.4, -0.6, 0.6],
            sunColor="#f4f6ffff", ambientColor="#8a96a8ff", fogStart=250, fogEnd=1800),
        ground(seed=41, island=0.0, shape="Hills", style="Snow", height=110, baseHeight=3, featureSize=520,
               snowColor="#f2f5f9ff", rockColor="#5e6268ff", sandColor="#dfe8efff", grassColor="#e6ecf2ff",
               snowHeight=0, rockSlope=30)]


def map_snow1(d):
    # A frozen valley: a flat icy floor round the start, mountains from 300 on.
    d.forest("Snowy Pine", 14, 13, 880, min_r=330)
    land_props(d, 36, 24, ("Snow Rock", "Snow Boulder"), keep_clear=200)
    d.scatter("Ice Floe", 12, (0, 0), 280, min_r=60, ground=0.05)
    d.scatter("Cabin", 5, (250, -250), 60)
    return "A frozen valley of ice ringed by steep snowy mountains and dark pine woods, at dusk.", [
        env(skyTop="#4a5a84ff", skyHorizon="#d8c8d0ff", ground="#a8b0c0ff", sunDirection=[0.7, -0.35, 0.5],
            sunColor="#ffe0c8ff", ambientColor="#7a86a0ff", fogStart=220, fogEnd=1700),
        ground(seed=97, island=0.0, shape="Flat", style="Snow", height=170, baseHeight=3, featureSize=420,
               flatHeight=3, flatRadius=300, snowColor="#eef2f8ff", rockColor="#565a62ff",
               sandColor="#cfe0ecff", grassColor="#e2e8f0ff", snowHeight=0, rockSlope=34)]


def city_glass(d, towers, halls):
    """Breakable glass on some street fronts: an office front on the side of a tower that looks
    towards the city's middle, a row of panes on each domed hall's side on the plaza. Its own
    random stream, so the glass never moves the buildings."""
    rng = random.Random(d.rng.random())

    def inward(x, z):
        # The face towards the middle along the longer axis: (nx, nz) and the heading it faces.
        n = (-math.copysign(1, x), 0) if abs(x) >= abs(z) else (0, -math.copysign(1, z))
        return n, math.degrees(math.atan2(n[0], n[1])) % 360

    for x, z in towers:
        if rng.random() < 0.7:
            (nx, nz), yaw = inward(x, z)
            # Flush on the tower's 22-wide face, in front of its lobby plinth.
            d.place("Glass Facade", x + nx * 11.8, z + nz * 11.8, yaw=yaw, check=False)
    for x, z in halls:
        (nx, nz), yaw = inward(x, z)
        for k in (-5, 0, 5):
            # On the hall's 16-wide wall, 4.5 up its 8.
            d.place("Glass Pane", x + nx * 8.1 + nz * k, z + nz * 8.1 + nx * k, yaw=yaw, check=False,
                    ground=4.5)


def map_city(d):
    # Buildings fill the blocks between the streets (x, z = k * 100, 16 wide) out to 500; the
    # plaza of 60 x 60 round the origin stays clear.
    half_street = 8.0
    houses = ["House", "Long House", "White House", "Tall House"]
    towers, halls = [], []
    for bx in range(-5, 5):
        for bz in range(-5, 5):
            x0, z0 = bx * 100 + half_street + 3, bz * 100 + half_street + 3
            x1, z1 = (bx + 1) * 100 - half_street - 3, (bz + 1) * 100 - half_street - 3
            cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
            ring = max(abs(cx), abs(cz))
            if ring < 100:
                # The four blocks at the plaza's corners: domed halls with their minarets.
                spot = d.place_near("Dome Hall", cx, cz, yaw=0)
                if spot:
                    halls.append(spot)
                # Its minaret on the block's far corner from the plaza.
                d.place("Minaret", x0 + 6 if cx < 0 else x1 - 6, z0 + 6 if cz < 0 else z1 - 6, yaw=0)
                continue
            # Towers in the middle blocks, low houses further out.
            kind = "Tall Tower" if ring < 200 and d.rng.random() < 0.4 else \
                   "Tower" if ring < 300 and d.rng.random() < 0.35 else None
            if kind:
                spot = d.place_near(kind, cx, cz, yaw=d.rng.choice((0, 90)))
                if spot and kind == "Tower":
                    towers.append(spot)
                continue
            spots = [(qx, qz) for qx in (x0 + 18, x1 - 18) for qz in (z0 + 18, z1 - 18)]
            d.rng.shuffle(spots)
            for qx, qz in spots[:d.rng.choice((2, 3, 3))]:
                    m = d.rng.choice(houses)
                    d.place(m, qx + d.rng.uniform(-4, 4), qz + d.rng.uniform(-4, 4),
                            yaw=d.rng.choice((0, 90, 180, 270)))
    city_glass(d, towers, halls)
    # Palms along the outer edge and in the sand beyond.
    d.scatter("Palm", 20, (0, 0), 900, min_r=560, vary=(0.9, 1.5), radius=2.0)
    d.scatter("Ruin", 6, (0, 0), 900, min_r=600)
    return ("An old Arabian city on a plain: a grid of paved streets, low sand-coloured houses, "
            "towers, domed halls with minarets, a plaza at the centre."), [
        env(skyTop="#4a82c2ff", skyHorizon="#f2dcb6ff", ground="#b49a74ff", sunDirection=[0.45, -0.7, 0.3],
            sunColor="#fff0d4ff", ambientColor="#8a8070ff", fogStart=450, fogEnd=2600),
        ground(seed=37, island=0.0, shape="Flat", style="City", height=80, baseHeight=2, featureSize=400,
               flatHeight=2, flatRadius=600, streetSpacing=100, streetWidth=16,
               sandColor="#d8c092ff", rockColor="#a47e58ff", grassColor="#b0a070ff", snowHeight=1000)]


MAPS = [
    ("Sea.json", "Sea", map_sea, 101),
    ("Desert.json", "Desert", map_desert, 202),
    ("ArabianCity.json", "ArabianCity", map_city, 303),
    ("Snow.json", "Snow", map_snow, 404),
    ("DarkOcean.json", "DarkOcean", map_darkocean, 505),
    ("Sea1.json", "Sea 1", map_sea1, 606),
    ("Desert1.json", "Desert 1", map_desert1, 707),
    ("Sea2.json", "Sea 2", map_sea2, 808),
    ("Snow1.json", "Snow 1", map_snow1, 909),
    ("DarkOcean1.json", "DarkOcean 1", map_darkocean1, 1010),
]


def write_json(path, header, doc):
    """One entity, prop or model per line: short files whose diffs show what moved."""
    with open(path, "w", encoding="utf-8") as f:
        f.write(header)
        key = "entities" if "entities" in doc else "Model"
        f.write("{\n  %s: " % json.dumps(key))
        if key == "entities":
            f.write("[\n")
            for i, e in enumerate(doc["entities"]):
                last = i == len(doc["entities"]) - 1
                if "children" in e:
                    head = {k: v for k, v in e.items() if k != "children"}
                    f.write("    " + json.dumps(head)[:-1] + ', "children": [\n')
                    kids = e["children"]
                    for j, c in enumerate(kids):
                        f.write("      " + json.dumps(c) + ("," if j < len(kids) - 1 else "") + "\n")
                    f.write("    ]}" + ("" if last else ",") + "\n")
                else:
                    f.write("    " + json.dumps(e) + ("" if last else ",") + "\n")
            f.write("  ]\n}\n")
        else:
            f.write("{\n")
            items = list(doc["Model"].items())
            for i, (name, m) in enumerate(items):
                f.write("    %s: %s%s\n" % (json.dumps(name), json.dumps(m), "," if i < len(items) - 1 else ""))
            f.write("  }\n}\n")


def main():
    points = level_points()
    for file_name, scene, build, seed in MAPS:
        d = Dresser(scene, seed, points.get("maps/" + file_name, []))
        look, entities = build(d)
        doc = {"entities": entities + [{"name": "Props", "children": d.props}]}
        header = ("// Map \"%s\": %s\n// Written by tools/content/dress_maps.py; edit the script and run it.\n"
                  % (scene, look))
        write_json(os.path.join(CONTENT, "maps", file_name), header, doc)
        print("%-16s %3d props" % (file_name, len(d.props)))
    header = ("// The maps' scenery, shared by every map: trees, rocks, buildings, port gear, lamps.\n"
              "// Written by tools/content/dress_maps.py; edit the script and run it.\n")
    write_json(os.path.join(CONTENT, "data", "prop_models.json"), header, {"Model": model_assets()})
    return 0


if __name__ == "__main__":
    sys.exit(main())
