#!/usr/bin/env python3
"""Builds the shared city scene from tools/city/layout.json.

Writes, relative to the repository root:
  assets/Scenes/TwoCityScene.json          the scene
  assets/Resources/Materials/City/*.mat.json  one material per colour of the layout
  assets/Resources/Meshes/City/*.mesh.json    the unit meshes the scene's objects scale

Run it from anywhere: python3 tools/city/make_city.py [--check]
With --check it writes nothing and fails when the committed files differ from what it would
write (so a layout edit without a rebuild is caught).

Everything solid gets a BoxCollider. Ground and paving go on the "Ground" layer, buildings on
"Building"; markings are flat quads just above the surface they lie on. Each part keeps its
static objects under a child "Static" that carries BatchScene, so the part is drawn from a few
merged meshes and its later, moving contents can sit beside it.
"""

import json
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
LAYOUT = os.path.join(HERE, "layout.json")
SCENE_OUT = os.path.join(ROOT, "assets", "Scenes", "TwoCityScene.json")
MATERIAL_DIR = os.path.join(ROOT, "assets", "Resources", "Materials", "City")
MESH_DIR = os.path.join(ROOT, "assets", "Resources", "Meshes", "City")
MATERIAL_PATH = "Materials/City/"
MESH_PATH = "Meshes/City/"


def r2(v):
    """Centimetres are enough and keep the file small."""
    v = round(v, 2)
    if v == int(v):
        return int(v)
    return v


def r4(v):
    v = round(v, 4)
    if v == int(v):
        return int(v)
    return v


# ---------------------------------------------------------------- meshes
# Unit meshes in the engine's convention: left-handed, triangles clockwise seen from the front.


class MeshBuilder:
    def __init__(self):
        self.v, self.n, self.uv, self.t = [], [], [], []

    def vertex(self, p, n, uv):
        self.v.append(p)
        self.n.append(n)
        self.uv.append(uv)
        return len(self.v) - 1

    def quad(self, a, b, c, d):
        # a lower left, b lower right, c upper left, d upper right, seen from outside
        self.t += [a, c, d, a, d, b]

    def face(self, center, right, up):
        n = normalize(cross(up, right))
        ids = []
        for j in range(2):
            for i in range(2):
                u, w = i - 0.5, j - 0.5
                p = [center[k] + right[k] * u + up[k] * w for k in range(3)]
                ids.append(self.vertex(p, n, [i, j]))
        self.quad(ids[0], ids[1], ids[2], ids[3])

    def json(self):
        flat = lambda rows, f: [f(x) for row in rows for x in row]
        return {
            "vertices": flat(self.v, r4),
            "normals": flat(self.n, r4),
            "uv": flat(self.uv, r4),
            "triangles": self.t,
        }


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def normalize(a):
    length = math.sqrt(sum(x * x for x in a)) or 1.0
    return [x / length for x in a]


def mesh_cube():
    m = MeshBuilder()
    m.face([0, 0.5, 0], [1, 0, 0], [0, 0, 1])
    m.face([0, -0.5, 0], [1, 0, 0], [0, 0, -1])
    m.face([0.5, 0, 0], [0, 0, 1], [0, 1, 0])
    m.face([-0.5, 0, 0], [0, 0, -1], [0, 1, 0])
    m.face([0, 0, 0.5], [-1, 0, 0], [0, 1, 0])
    m.face([0, 0, -0.5], [1, 0, 0], [0, 1, 0])
    return m


def mesh_flat_quads(rects):
    """Quads facing up, each [x0, z0, x1, z1] inside the unit square."""
    m = MeshBuilder()
    for x0, z0, x1, z1 in rects:
        cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
        m.face([cx, 0, cz], [x1 - x0, 0, 0], [0, 0, z1 - z0])
    return m


def around(phi):
    return [math.sin(phi), 0.0, -math.cos(phi)]


def mesh_lathe(rings, segments, caps):
    """rings: (y, radius, normalY) bottom to top; caps: (bottom?, top?)."""
    m = MeshBuilder()
    first = 0
    for y, radius, ny in rings:
        flat = math.sqrt(max(0.0, 1.0 - ny * ny))
        for j in range(segments + 1):
            a = around(2 * math.pi * j / segments)
            m.vertex([a[0] * radius, y, a[2] * radius], [a[0] * flat, ny, a[2] * flat],
                     [j / segments, y + 0.5])
    for i in range(len(rings) - 1):
        for j in range(segments):
            a = first + i * (segments + 1) + j
            m.quad(a, a + 1, a + segments + 1, a + segments + 2)
    for top, (y, radius, _) in ((False, rings[0]), (True, rings[-1])):
        if (top and not caps[1]) or (not top and not caps[0]) or radius <= 0:
            continue
        n = [0, 1 if top else -1, 0]
        c = m.vertex([0, y, 0], n, [0.5, 0.5])
        start = len(m.v)
        for j in range(segments + 1):
            a = around(2 * math.pi * j / segments)
            m.vertex([a[0] * radius, y, a[2] * radius], n, [0.5 + a[0] / 2, 0.5 + a[2] / 2])
        for j in range(segments):
            if top:
                m.t += [c, start + j + 1, start + j]
            else:
                m.t += [c, start + j, start + j + 1]
    return m


def mesh_cylinder():
    return mesh_lathe([(-0.5, 0.5, 0.0), (0.5, 0.5, 0.0)], 16, (True, True))


def mesh_sphere():
    rings = []
    steps = 8
    for i in range(steps + 1):
        theta = math.pi * i / steps - math.pi / 2
        rings.append((0.5 * math.sin(theta), 0.5 * math.cos(theta), math.sin(theta)))
    return mesh_lathe(rings, 14, (False, False))


def mesh_cone():
    slope = 1 / math.sqrt(1 + 0.25)  # normal tilt of a cone 1 high and 0.5 wide
    return mesh_lathe([(-0.5, 0.5, 0.5 * slope), (0.5, 0.0, 0.5 * slope)], 12, (True, False))


def mesh_barrel():
    """Half a cylinder lying along z, its flat side down: hangar roofs."""
    m = MeshBuilder()
    segments = 12
    for j in range(segments + 1):
        phi = math.pi * j / segments  # from +x over the top to -x
        x, y = 0.5 * math.cos(phi), 0.5 * math.sin(phi)
        n = [math.cos(phi), math.sin(phi), 0]
        m.vertex([x, y, -0.5], n, [j / segments, 0])
        m.vertex([x, y, 0.5], n, [j / segments, 1])
    for j in range(segments):
        a, b = 2 * j, 2 * j + 2
        # seen from outside going over the top: +x side first
        m.t += [a, b + 1, a + 1, a, b, b + 1]
    for z, nz in ((-0.5, -1), (0.5, 1)):
        c = m.vertex([0, 0, z], [0, 0, nz], [0.5, 0])
        start = len(m.v)
        for j in range(segments + 1):
            phi = math.pi * j / segments
            m.vertex([0.5 * math.cos(phi), 0.5 * math.sin(phi), z], [0, 0, nz], [0, 0])
        for j in range(segments):
            if nz < 0:
                m.t += [c, start + j + 1, start + j]
            else:
                m.t += [c, start + j, start + j + 1]
    return m


def dash_rects(count, fill):
    """Dashes along z in the unit square, `fill` of each period painted."""
    out = []
    for i in range(count):
        z0 = -0.5 + (i + (1 - fill) / 2) / count
        out.append([-0.5, z0, 0.5, z0 + fill / count])
    return out


def bay_rects(count, bay_w=2.5, bay_d=5.0, line=0.12):
    """A row of `count` parking bays in the unit square: the side lines, and the back line
    along -z (the open end faces +z, the aisle)."""
    length = count * bay_w
    lw, ld = line / length, line / bay_d
    out = [[-0.5 + k / count - lw / 2, -0.5, -0.5 + k / count + lw / 2, 0.5] for k in range(count + 1)]
    out.append([-0.5, -0.5, 0.5, -0.5 + ld])
    return out


def zebra_rects(stripes):
    out = []
    for i in range(stripes):
        x0 = -0.5 + (i + 0.25) / stripes
        out.append([x0, -0.5, x0 + 0.5 / stripes, 0.5])
    return out


# ---------------------------------------------------------------- scene objects


class Scene:
    def __init__(self, layout):
        self.layout = layout
        self.style = layout["style"]
        self.layers = layout["layers"]
        self.materials = layout["materials"]
        self.meshes = {}  # name -> MeshBuilder
        self.used_materials = set()
        self.next_id = 1
        self.rng = random.Random(layout["seed"])

    def new_id(self):
        i = self.next_id
        self.next_id += 1
        return i

    def mesh(self, name):
        if name not in self.meshes:
            if name == "Cube":
                self.meshes[name] = mesh_cube()
            elif name == "Quad":
                self.meshes[name] = mesh_flat_quads([[-0.5, -0.5, 0.5, 0.5]])
            elif name == "Cylinder":
                self.meshes[name] = mesh_cylinder()
            elif name == "Sphere":
                self.meshes[name] = mesh_sphere()
            elif name == "Cone":
                self.meshes[name] = mesh_cone()
            elif name == "Barrel":
                self.meshes[name] = mesh_barrel()
            elif name.startswith("Dashes"):
                self.meshes[name] = mesh_flat_quads(dash_rects(int(name[6:]), 1 / 3))
            elif name.startswith("BayRow"):
                self.meshes[name] = mesh_flat_quads(bay_rects(int(name[6:])))
            elif name.startswith("Zebra"):
                self.meshes[name] = mesh_flat_quads(zebra_rects(int(name[5:])))
            else:
                raise SystemExit("unknown mesh " + name)
        return {"asset": MESH_PATH + name}

    def material(self, name):
        if name not in self.materials:
            raise SystemExit("layout: unknown material '%s'" % name)
        self.used_materials.add(name)
        return {"asset": MATERIAL_PATH + name}

    def obj(self, name, pos=(0, 0, 0), size=None, yaw=0, mesh=None, material=None,
            collider=False, layer=None, euler=None, children=None):
        o = {"name": name}
        if layer:
            o["layer"] = self.layers[layer]
        t = {}
        if any(pos):
            t["localPosition"] = [r2(p) for p in pos]
        rot = euler if euler else ([0, yaw, 0] if yaw else None)
        if rot:
            t["localEulerAngles"] = [r2(a) for a in rot]
        if size is not None:
            t["localScale"] = [r4(s) for s in size]
        if t:
            o["transform"] = t
        comps = []
        if mesh:
            comps.append({"type": "MeshFilter", "fields": {"mesh": self.mesh(mesh)}})
            comps.append({"type": "MeshRenderer",
                          "fields": {"materials": [self.material(material)]}})
        if collider:
            comps.append({"type": "BoxCollider"})
        if comps:
            o["components"] = comps
        if children:
            o["children"] = children
        return o

    def box(self, name, rect, y0, y1, material, layer="Ground", collider=True):
        x0, z0, x1, z1 = rect
        return self.obj(name, ((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2),
                        (x1 - x0, y1 - y0, z1 - z0), mesh="Cube", material=material,
                        collider=collider, layer=layer)

    def flat(self, name, center, length, width, yaw, y, material, mesh="Quad"):
        """A painted strip: `length` along its own z, `width` across, turned by yaw."""
        return self.obj(name, (center[0], y, center[1]), (width, 1, length), yaw=yaw,
                        mesh=mesh, material=material, layer="Ground")

    def group(self, name, children, pos=(0, 0, 0)):
        return self.obj(name, pos, children=children)


# ---------------------------------------------------------------- roads


def segment_frame(a, b):
    dx, dz = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dz)
    yaw = math.degrees(math.atan2(dx, dz))  # 0 along +z, 90 along +x
    ux, uz = dx / length, dz / length
    return length, yaw, (ux, uz), (uz, -ux)  # along, across (to the right going a->b)


def road_objects(s, name, a, b, width, surface_y, trim_a, trim_b, surface, zebras):
    """A street from a to b: optional asphalt surface, centre, lane and edge lines, zebras
    and stop lines at trimmed (junction) ends."""
    st = s.style
    length, yaw, (ux, uz), (rx, rz) = segment_frame(a, b)
    out = []
    top = surface_y
    if surface:
        # The surface runs half a width past both ends so that corners and junctions close.
        ext = width / 2
        cx, cz = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        out.append(s.obj(name + "_Surface", (cx, top - 0.15, cz), (width, 0.3, length + 2 * ext),
                         yaw=yaw, mesh="Cube", material="Asphalt", collider=True,
                         layer="Ground"))
    y = top + st["markingLift"]
    start, end = trim_a, length - trim_b
    if end - start < 4:
        return out
    zl = st["zebraLength"]
    if zebras[0]:
        start_lines = start + zl + 1.0
    else:
        start_lines = start
    if zebras[1]:
        end_lines = end - zl - 1.0
    else:
        end_lines = end
    lw = st["lineWidth"]

    def at(t, off):
        return (a[0] + ux * t + rx * off, a[1] + uz * t + rz * off)

    run = end_lines - start_lines
    mid = (start_lines + end_lines) / 2
    if run > 2:
        # Double yellow centre line.
        for k, off in enumerate((-0.12, 0.12)):
            out.append(s.flat("%s_Centre%d" % (name, k), at(mid, off), run, lw, yaw, y,
                              "MarkingYellow"))
        lanes = st["lanesPerDirection"] if width >= 11 else 1
        lane_w = (width / 2 - st["edgeLineInset"]) / lanes
        dashes = max(1, int(round(run / st["dashPeriod"])))
        for side in (-1, 1):
            for lane in range(1, lanes):
                out.append(s.flat("%s_Lane%d%s" % (name, lane, "L" if side < 0 else "R"),
                                  at(mid, side * lane * lane_w), run, lw, yaw, y,
                                  "MarkingWhite", mesh="Dashes%d" % dashes))
    edge_off = width / 2 - st["edgeLineInset"]
    for side in (-1, 1):
        out.append(s.flat("%s_Edge%s" % (name, "L" if side < 0 else "R"),
                          at((start + end) / 2, side * edge_off), end - start, lw, yaw, y,
                          "MarkingWhite"))
    stripes = max(3, int(width / 1.5))
    for k, (on, t0, toward) in enumerate(((zebras[0], start, 1), (zebras[1], end, -1))):
        if not on:
            continue
        zc = t0 + toward * zl / 2
        out.append(s.flat("%s_Zebra%d" % (name, k), at(zc, 0), zl, width - 2 * st["edgeLineInset"],
                          yaw, y, "MarkingWhite", mesh="Zebra%d" % stripes))
        # Stop line across the lanes that come toward the junction.
        ts = t0 + toward * (zl + 0.6)
        side = 1 if toward < 0 else -1
        out.append(s.flat("%s_Stop%d" % (name, k), at(ts, side * width / 4), 0.4, width / 2 - 0.8,
                          yaw, y, "MarkingWhite"))
    return out


def grid_roads(s, part, grid):
    st = s.style
    w = st["roadWidth"]
    xs, zs = grid["x"], grid["z"]
    skip_x = set(grid.get("skipX", []))
    surface = part["grounds"][0]["material"] != "Asphalt"
    top = st["surfaceLift"] if surface else 0.0
    out = []
    # Streets along z (one per x line), split at each crossing.
    for x in xs:
        if x in skip_x:
            continue
        for j in range(len(zs) - 1):
            out += road_objects(s, "St_x%g_%d" % (x, j), (x, zs[j]), (x, zs[j + 1]), w, top,
                                w / 2, w / 2, surface, (True, True))
    for z in zs:
        for i in range(len(xs) - 1):
            out += road_objects(s, "St_z%g_%d" % (z, i), (xs[i], z), (xs[i + 1], z), w, top,
                                w / 2, w / 2, surface, (True, True))
    return out


# ---------------------------------------------------------------- blocks


def inset(rect, d):
    return [rect[0] + d, rect[1] + d, rect[2] - d, rect[3] - d]


def pavement(s, name, rect):
    st = s.style
    h = st["pavementHeight"]
    kw = st["kerbWidth"]
    x0, z0, x1, z1 = rect
    out = [s.box(name + "_Pavement", rect, 0, h, "Pavement")]
    kerbs = [[x0, z0, x1, z0 + kw], [x0, z1 - kw, x1, z1], [x0, z0 + kw, x0 + kw, z1 - kw],
             [x1 - kw, z0 + kw, x1, z1 - kw]]
    for k, r in enumerate(kerbs):
        out.append(s.box("%s_Kerb%d" % (name, k), r, h, h + 0.02, "Kerb", collider=False))
    return out


def tree(s, name, x, z, base, scale=1.0, pine=False, light=False):
    trunk_h = 2.6 * scale
    out = [s.obj(name + "_Trunk", (x, base + trunk_h / 2, z), (0.35 * scale, trunk_h, 0.35 * scale),
                 mesh="Cylinder", material="Trunk", collider=True)]
    leaves = "LeavesLight" if light else "Leaves"
    if pine:
        out.append(s.obj(name + "_Crown", (x, base + trunk_h + 3.2 * scale, z),
                         (3.4 * scale, 7 * scale, 3.4 * scale), mesh="Cone", material="GrassDark"))
    else:
        d = 4.2 * scale
        out.append(s.obj(name + "_Crown", (x, base + trunk_h + d * 0.38, z), (d, d * 0.9, d),
                         mesh="Sphere", material=leaves))
    return out


def lamp(s, name, x, z, base, yaw):
    st = s.style
    h = st["lampHeight"]
    ax, az = math.sin(math.radians(yaw)), math.cos(math.radians(yaw))
    return [
        s.obj(name + "_Post", (x, base + h / 2, z), (0.18, h, 0.18), mesh="Cylinder",
              material="DarkMetal", collider=True),
        s.obj(name + "_Arm", (x + ax * 0.8, base + h - 0.1, z + az * 0.8), (0.1, 0.1, 1.7), yaw=yaw,
              mesh="Cube", material="DarkMetal"),
        s.obj(name + "_Light", (x + ax * 1.5, base + h - 0.25, z + az * 1.5), (0.35, 0.15, 0.7),
              yaw=yaw, mesh="Cube", material="LampLight"),
    ]


def building(s, name, rect, height, material, roof, windows, base, rng):
    st = s.style
    x0, z0, x1, z1 = rect
    w, d = x1 - x0, z1 - z0
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    children = [s.obj("Body", (0, height / 2, 0), (w, height, d), mesh="Cube", material=material,
                      collider=True, layer="Building")]
    # Roof edge, a little wider than the walls.
    children.append(s.obj("RoofCap", (0, height + 0.3, 0), (w + 0.4, 0.6, d + 0.4), mesh="Cube",
                          material=roof, layer="Building"))
    # Plant rooms and water tanks break up the flat tops.
    for k in range(1 if rng.random() < 0.7 else 2):
        pw, pd = rng.uniform(0.15, 0.35) * w, rng.uniform(0.15, 0.35) * d
        ph = rng.uniform(1.5, 3.5)
        px = rng.uniform(-w / 2 + pw / 2 + 1, w / 2 - pw / 2 - 1) if w > pw + 2 else 0
        pz = rng.uniform(-d / 2 + pd / 2 + 1, d / 2 - pd / 2 - 1) if d > pd + 2 else 0
        children.append(s.obj("Plant%d" % k, (px, height + 0.6 + ph / 2, pz), (pw, ph, pd),
                              mesh="Cube", material="Roof" if roof != "Roof" else "BuildingGrey",
                              layer="Building"))
    if height > 20 and rng.random() < 0.3:
        children.append(s.obj("Tank", (w * 0.25, height + 2.6, -d * 0.2), (3, 4, 3),
                              mesh="Cylinder", material="Metal", layer="Building"))
    if windows:
        # One dark band a floor, slightly proud of the walls, from the first floor up.
        fh = st["floorHeight"]
        floors = int((height - 1.5) / fh)
        for f in range(1, floors):
            y = f * fh + fh * 0.55
            if y + 0.8 > height:
                break
            children.append(s.obj("Windows%d" % f, (0, y, 0), (w + 0.12, fh * 0.45, d + 0.12),
                                  mesh="Cube", material="Glass", layer="Building"))
    else:
        # A door and a ground-floor shop window on the street sides.
        children.append(s.obj("Front", (0, 1.4, 0), (w * 0.6, 2.2, d + 0.12), mesh="Cube",
                              material="Glass", layer="Building"))
    return s.obj(name, (cx, base, cz), children=children)


def warehouse(s, name, rect, height, material, base, rng):
    x0, z0, x1, z1 = rect
    w, d = x1 - x0, z1 - z0
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    children = [
        s.obj("Body", (0, height / 2, 0), (w, height, d), mesh="Cube", material=material,
              collider=True, layer="Building"),
        s.obj("Roof", (0, height + 0.25, 0), (w + 0.6, 0.5, d + 0.6), mesh="Cube",
              material="DarkMetal", layer="Building"),
    ]
    doors = max(1, int(w / 14))
    for k in range(doors):
        dx = -w / 2 + (k + 0.5) * w / doors
        children.append(s.obj("Door%d" % k, (dx, 2.6, -d / 2 - 0.06), (6, 5.2, 0.12), mesh="Cube",
                              material="DarkMetal", layer="Building"))
    return s.obj(name, (cx, base, cz), children=children)


def lots(rect, cols, rows):
    x0, z0, x1, z1 = rect
    for i in range(cols):
        for j in range(rows):
            yield i, j, [x0 + (x1 - x0) * i / cols, z0 + (z1 - z0) * j / rows,
                         x0 + (x1 - x0) * (i + 1) / cols, z0 + (z1 - z0) * (j + 1) / rows]


def parking_lot(s, name, rect, base, with_pavement=False):
    """Asphalt with rows of marked bays 2.5 m wide and 5 m deep facing a central aisle."""
    out = [s.box(name + "_Asphalt", rect, base, base + 0.02, "AsphaltLot")]
    y = base + 0.02 + s.style["markingLift"]
    x0, z0, x1, z1 = rect
    bay_w, bay_d, aisle = 2.5, 5.0, 7.0
    depth = z1 - z0
    pairs = max(1, int((depth - 2) // (2 * bay_d + aisle)))
    used = pairs * (2 * bay_d + aisle)
    zc0 = z0 + (depth - used) / 2
    count = int((x1 - x0 - 2) // bay_w)
    xs0 = x0 + (x1 - x0 - count * bay_w) / 2
    for p in range(pairs):
        zrow = zc0 + p * (2 * bay_d + aisle)
        # One object a row: the bay lines and the back line are one painted mesh.
        cx = xs0 + count * bay_w / 2
        for side, zr in ((0, zrow), (1, zrow + bay_d + aisle)):
            out.append(s.obj("%s_Bays%d_%d" % (name, p, side), (cx, y, zr + bay_d / 2),
                             (count * bay_w, 1, bay_d), yaw=180 if side else 0,
                             mesh="BayRow%d" % count, material="MarkingWhite", layer="Ground"))
    return out


def block(s, part_name, cell, rect, plan, districts, rng):
    st = s.style
    name = "%s_Block%d_%d" % (part_name, cell[0], cell[1])
    kind = plan.get("kind", "buildings")
    h = st["pavementHeight"]
    out = pavement(s, name, rect)
    inner = inset(rect, st["pavementWidth"])
    # Lamps at the corners of the block, reaching over the street.
    x0, z0, x1, z1 = rect
    for k, (lx, lz, yaw) in enumerate(((x0 + 0.8, z0 + 0.8, 225), (x1 - 0.8, z0 + 0.8, 135),
                                       (x0 + 0.8, z1 - 0.8, 315), (x1 - 0.8, z1 - 0.8, 45))):
        out += lamp(s, "%s_Lamp%d" % (name, k), lx, lz, h, yaw)
    if kind == "park":
        out.append(s.box(name + "_Lawn", inner, h, h + 0.05, "Grass"))
        cx, cz = (inner[0] + inner[2]) / 2, (inner[1] + inner[3]) / 2
        out.append(s.box(name + "_PathX", [inner[0], cz - 1.5, inner[2], cz + 1.5], h + 0.05,
                         h + 0.07, "Pavement", collider=False))
        out.append(s.box(name + "_PathZ", [cx - 1.5, inner[1], cx + 1.5, inner[3]], h + 0.05,
                         h + 0.07, "Pavement", collider=False))
        out.append(s.obj(name + "_Pond", (cx + (inner[2] - cx) / 2, h + 0.08, cz + (inner[3] - cz) / 2),
                         ((inner[2] - cx) * 0.55, 0.04, (inner[3] - cz) * 0.55), mesh="Cylinder",
                         material="Water", layer="Water"))
        for k in range(22):
            tx = rng.uniform(inner[0] + 3, inner[2] - 3)
            tz = rng.uniform(inner[1] + 3, inner[3] - 3)
            if abs(tx - cx) < 3.5 or abs(tz - cz) < 3.5:
                continue
            if tx > cx and tz > cz:
                continue  # the pond
            out += tree(s, "%s_Tree%d" % (name, k), tx, tz, h + 0.05, rng.uniform(0.8, 1.3),
                        pine=rng.random() < 0.25, light=rng.random() < 0.4)
        return out
    if kind == "parking":
        out += parking_lot(s, name + "_Lot", inner, h)
        return out
    if kind == "plaza":
        cx, cz = (inner[0] + inner[2]) / 2, (inner[1] + inner[3]) / 2
        out.append(s.obj(name + "_FountainBasin", (cx, h + 0.35, cz), (16, 0.7, 16),
                         mesh="Cylinder", material="Kerb", collider=True, layer="Ground"))
        out.append(s.obj(name + "_FountainWater", (cx, h + 0.72, cz), (14.6, 0.04, 14.6),
                         mesh="Cylinder", material="Water", layer="Water"))
        out.append(s.obj(name + "_FountainColumn", (cx, h + 2, cz), (1.2, 3, 1.2),
                         mesh="Cylinder", material="Kerb", collider=True))
        for k, (dx, dz) in enumerate(((-1, -1), (1, -1), (-1, 1), (1, 1))):
            out += tree(s, "%s_Tree%d" % (name, k), cx + dx * 22, cz + dz * 22, h, 1.1)
            out.append(s.box("%s_Bed%d" % (name, k),
                             [cx + dx * 22 - 4, cz + dz * 22 - 4, cx + dx * 22 + 4, cz + dz * 22 + 4],
                             h, h + 0.4, "GrassDark"))
        return out
    if kind == "yard":
        # Open concrete yard with stacked containers: room for forklift and crane work.
        out.append(s.box(name + "_Yard", inner, h, h + 0.02, "Concrete"))
        colours = ["ContainerRed", "ContainerBlue", "ContainerGreen", "ContainerOrange"]
        x, z = inner[0] + 6, inner[1] + 6
        rows = int((inner[3] - inner[1] - 30) // 8)
        for row in range(max(1, min(rows, 6))):
            for k in range(3):
                stack = rng.randint(1, 3)
                for level in range(stack):
                    cxp = x + k * 13 + 6
                    czp = z + row * 8 + 1.3
                    out.append(s.obj("%s_Container%d_%d_%d" % (name, row, k, level),
                                     (cxp, h + 0.02 + 1.3 + level * 2.6, czp), (12.2, 2.6, 2.45),
                                     mesh="Cube", material=rng.choice(colours), collider=True,
                                     layer="Building"))
        return out
    # Buildings.
    district = districts[plan.get("district", "midtown")]
    if district.get("courtyard"):
        out.append(s.box(name + "_Court", inner, h, h + 0.03, "Grass"))
    cols, rows = district["lots"]
    palette = district["palette"]
    roofs = district.get("roofs", ["Roof"])
    lo, hi = district["heights"]
    for i, j, lot in lots(inner, cols, rows):
        # A courtyard keeps the middle lot of a 3 x 3 block free.
        if district.get("courtyard") and cols == 3 and rows == 3 and i == 1 and j == 1:
            for k in range(3):
                out += tree(s, "%s_CourtTree%d" % (name, k),
                            rng.uniform(lot[0] + 3, lot[2] - 3), rng.uniform(lot[1] + 3, lot[3] - 3),
                            h + 0.03, rng.uniform(0.9, 1.2), light=True)
            continue
        sb = rng.uniform(*district["setback"])
        r = inset(lot, sb / 2)
        height = r2(rng.uniform(lo, hi))
        bname = "%s_Building%d_%d" % (name, i, j)
        if district.get("warehouse"):
            out.append(warehouse(s, bname, r, height, rng.choice(palette), h, rng))
        else:
            windows = rng.random() < district["windows"]
            out.append(building(s, bname, r, height, rng.choice(palette), rng.choice(roofs), windows,
                                h, rng))
    return out


def grid_blocks(s, part, districts, rng):
    grid = part["grid"]
    xs, zs = grid["x"], grid["z"]
    half = s.style["roadWidth"] / 2
    overrides = {tuple(b["cell"]): b for b in part.get("blocks", [])}
    default = {"district": part.get("blockDefault", "midtown")}
    out = []
    for i in range(len(xs) - 1):
        for j in range(len(zs) - 1):
            rect = [xs[i] + half, zs[j] + half, xs[i + 1] - half, zs[j + 1] - half]
            plan = dict(default)
            plan.update(overrides.get((i, j), {}))
            out += block(s, part["name"], (i, j), rect, plan, districts, rng)
    return out


def avenue_trees(s, part, rng):
    plan = part.get("avenueTrees")
    if not plan:
        return []
    grid = part["grid"]
    xs, zs = grid["x"], grid["z"]
    half = s.style["roadWidth"] / 2
    h = s.style["pavementHeight"]
    out = []
    for line in plan["lines"]:
        axis, value = line.split(":")
        value = float(value)
        along = zs if axis == "x" else xs
        for k in range(len(along) - 1):
            a, b = along[k] + half + 8, along[k + 1] - half - 8
            n = max(1, int((b - a) // plan["spacing"]))
            for t in range(n + 1):
                p = a + (b - a) * t / n
                for side in (-1, 1):
                    off = value + side * (half + 2.0)
                    x, z = (off, p) if axis == "x" else (p, off)
                    out += tree(s, "%s_Avenue_%s_%d_%d_%d" % (part["name"], line.replace(":", ""),
                                                               k, t, side), x, z, h,
                                rng.uniform(0.9, 1.1))
    return out


# ---------------------------------------------------------------- airport


def strip(s, name, a, b, width, material, top, extend=0.0):
    length, yaw, _, _ = segment_frame(a, b)
    cx, cz = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
    return s.obj(name, (cx, top - 0.15, cz), (width, 0.3, length + 2 * extend), yaw=yaw, mesh="Cube",
                 material=material, collider=True, layer="Ground")


def runway(s, rw):
    st = s.style
    a, b, w = rw["from"], rw["to"], rw["width"]
    top = st["surfaceLift"] + 0.02
    y = top + st["markingLift"]
    length, yaw, (ux, uz), (rx, rz) = segment_frame(a, b)

    def at(t, off):
        return (a[0] + ux * t + rx * off, a[1] + uz * t + rz * off)

    out = [strip(s, rw["name"] + "_Surface", a, b, w, "Runway", top)]
    # Dashed centre line between the touchdown zones, edge lines, piano-key thresholds and
    # aiming-point bars at both ends.
    margin = 40
    run = length - 2 * margin
    out.append(s.flat(rw["name"] + "_CentreLine", at(length / 2, 0), run, 0.9, yaw, y, "MarkingWhite",
                      mesh="Dashes%d" % max(1, int(round(run / 50)))))
    for side in (-1, 1):
        out.append(s.flat("%s_Edge%d" % (rw["name"], side), at(length / 2, side * (w / 2 - 1)),
                          length - 4, 0.9, yaw, y, "MarkingWhite"))
    for end, (t0, toward) in enumerate(((6, 1), (length - 6, -1))):
        out.append(s.flat("%s_Threshold%d" % (rw["name"], end), at(t0 + toward * 15, 0), 30, w - 6,
                          yaw, y, "MarkingWhite", mesh="Zebra12"))
        for side in (-1, 1):
            out.append(s.flat("%s_Aim%d_%d" % (rw["name"], end, side),
                              at(t0 + toward * 140, side * 6), 45, 4, yaw, y, "MarkingWhite"))
        out.append(s.flat("%s_Bar%d" % (rw["name"], end), at(t0 + toward * 1.5, 0), 1.5, w - 4,
                          yaw, y, "MarkingWhite"))
    return out


def taxiway(s, tw):
    st = s.style
    top = st["surfaceLift"]
    y = top + st["markingLift"]
    length, yaw, _, _ = segment_frame(tw["from"], tw["to"])
    cx, cz = (tw["from"][0] + tw["to"][0]) / 2, (tw["from"][1] + tw["to"][1]) / 2
    return [
        strip(s, tw["name"] + "_Surface", tw["from"], tw["to"], tw["width"], "Concrete", top,
              extend=tw["width"] / 2),
        s.flat(tw["name"] + "_Line", (cx, cz), length, 0.3, yaw, y, "MarkingYellow"),
    ]


def runway_lights(s, part):
    plan = part.get("lights")
    out = []
    if not plan:
        return out
    for rw in part.get("runways", []):
        length, yaw, (ux, uz), (rx, rz) = segment_frame(rw["from"], rw["to"])
        n = int(length // plan["spacing"])
        for k in range(n + 1):
            t = k * length / n
            for side in (-1, 1):
                off = side * (rw["width"] / 2 + 2)
                x, z = rw["from"][0] + ux * t + rx * off, rw["from"][1] + uz * t + rz * off
                out.append(s.obj("%s_Light%d_%d" % (rw["name"], k, side), (x, 0.25, z),
                                 (0.4, 0.5, 0.4), mesh="Cylinder", material="LampLight"))
    return out


def hangar(s, hg):
    x, z = hg["at"]
    w, h, d = hg["size"]
    wall = h * 0.55
    return s.obj(hg["name"], (x, s.style["surfaceLift"], z), children=[
        s.obj("Walls", (0, wall / 2, 0), (w, wall, d), mesh="Cube", material="Hangar",
              collider=True, layer="Building"),
        s.obj("Roof", (0, wall, 0), (w, (h - wall) * 2, d), mesh="Barrel", material="Metal",
              collider=False, layer="Building"),
        s.obj("Door", (0, wall * 0.45, d / 2 + 0.06), (w * 0.8, wall * 0.9, 0.12), mesh="Cube",
              material="DarkMetal", layer="Building"),
    ])


def control_tower(s, tw):
    x, z = tw["at"]
    h = tw["height"]
    return s.obj(tw["name"], (x, 0, z), children=[
        s.obj("Shaft", (0, h / 2, 0), (7, h, 7), mesh="Cylinder", material="BuildingWhite",
              collider=True, layer="Building"),
        s.obj("Cab", (0, h + 2, 0), (12, 4, 12), mesh="Cylinder", material="Glass",
              collider=True, layer="Building"),
        s.obj("CabRoof", (0, h + 4.3, 0), (13, 0.6, 13), mesh="Cylinder", material="Roof",
              layer="Building"),
        s.obj("Mast", (0, h + 7, 0), (0.3, 5, 0.3), mesh="Cylinder", material="DarkMetal"),
    ])


# ---------------------------------------------------------------- islands


def island(s, isl, rng, keep_out):
    """An oval of grass on a wider oval of sand, with trees kept off `keep_out` rects."""
    x, z = isl["at"]
    rx, rz = isl["radius"]
    depth = s.style["groundDepth"]
    beach = isl.get("beach", 8)
    out = [
        s.obj(isl["name"] + "_Beach", (x, -0.35 - depth / 2, z), (2 * (rx + beach), depth, 2 * (rz + beach)),
              mesh="Cylinder", material="Sand", layer="Ground"),
        s.obj(isl["name"] + "_Land", (x, -depth / 2, z), (2 * rx, depth, 2 * rz), mesh="Cylinder",
              material="Grass", layer="Ground"),
    ]
    # Boxes inside the ellipse stand in for its round edge in the physics world.
    for k, (fx, fz) in enumerate(((0.707, 0.707), (0.92, 0.38), (0.38, 0.92))):
        out.append(s.obj("%s_Collider%d" % (isl["name"], k), (x, -depth / 2, z),
                         (2 * rx * fx, depth, 2 * rz * fz), collider=True, layer="Ground"))
    bx, bz = rx + beach * 0.7, rz + beach * 0.7
    for k, (fx, fz) in enumerate(((0.707, 0.707), (0.92, 0.38), (0.38, 0.92))):
        out.append(s.obj("%s_BeachCollider%d" % (isl["name"], k), (x, -0.35 - depth / 2, z),
                         (2 * bx * fx, depth, 2 * bz * fz), collider=True, layer="Ground"))
    placed = 0
    tries = 0
    while placed < isl.get("trees", 0) and tries < 1000:
        tries += 1
        a = rng.uniform(0, 2 * math.pi)
        r = math.sqrt(rng.uniform(0.05, 0.85))
        tx, tz = x + rx * r * math.cos(a), z + rz * r * math.sin(a)
        if any(r[0] <= tx <= r[2] and r[1] <= tz <= r[3] for r in keep_out):
            continue
        out += tree(s, "%s_Tree%d" % (isl["name"], placed), tx, tz, 0, rng.uniform(0.8, 1.3),
                    pine=isl.get("pines", False) and rng.random() < 0.8, light=rng.random() < 0.5)
        placed += 1
    return out


def bridge(s, name, a, b, plan, width):
    """Deck, railings, piers and two portal pylons over the water between plan from/to (z)."""
    z0, z1 = plan["from"], plan["to"]
    x = a[0]
    zs, ze = max(z0, z1), min(z0, z1)
    length = zs - ze
    cz = (zs + ze) / 2
    top = s.style["surfaceLift"] - 0.3  # the road's asphalt lies on the deck
    out = [s.obj(name + "_Deck", (x, top - 0.6, cz), (width + 2, 1.2, length), mesh="Cube",
                 material="Concrete", collider=True, layer="Ground")]
    for side in (-1, 1):
        out.append(s.obj("%s_Rail%d" % (name, side), (x + side * (width / 2 + 0.7), top + 0.55, cz),
                         (0.35, 1.1, length), mesh="Cube", material="Kerb", collider=True,
                         layer="Ground"))
    piers = int(length // 18)
    for k in range(1, piers + 1):
        pz = zs - k * length / (piers + 1)
        for side in (-1, 1):
            out.append(s.obj("%s_Pier%d_%d" % (name, k, side), (x + side * 4.5, -4, pz), (2.2, 6.8, 2.2),
                             mesh="Cylinder", material="Concrete"))
    for k, pz in enumerate((zs - length * 0.3, zs - length * 0.7)):
        for side in (-1, 1):
            out.append(s.obj("%s_Pylon%d_%d" % (name, k, side), (x + side * (width / 2 + 1.6), 7, pz),
                             (1.4, 14, 1.4), mesh="Cube", material="BuildingWhite", collider=True))
        out.append(s.obj("%s_PylonBeam%d" % (name, k), (x, 13.4, pz), (width + 4.6, 1.2, 1.4),
                         mesh="Cube", material="BuildingWhite"))
    return out


def lighthouse(s, lh):
    x, z = lh["at"]
    h = lh["height"]
    children = []
    bands = 6
    for k in range(bands):
        children.append(s.obj("Band%d" % k, (0, h * (k + 0.5) / bands, 0),
                              (5 - k * 0.3, h / bands, 5 - k * 0.3), mesh="Cylinder",
                              material="BuildingWhite" if k % 2 == 0 else "ContainerRed",
                              collider=k == 0, layer="Building"))
    children.append(s.obj("Lamp", (0, h + 1.2, 0), (3, 2.4, 3), mesh="Cylinder", material="LampLight"))
    children.append(s.obj("Cap", (0, h + 3, 0), (3.6, 1.6, 3.6), mesh="Cone", material="ContainerRed"))
    return s.obj(lh["name"], (x, 0, z), children=children)


# ---------------------------------------------------------------- parts


def build_part(s, part, districts):
    rng = random.Random("%s/%s" % (s.layout["seed"], part["name"]))
    st = s.style
    statics = []
    depth = st["groundDepth"]
    for g in part.get("grounds", []):
        statics.append(s.box(g["name"], g["rect"], -depth, 0, g["material"]))
    if "grid" in part:
        statics += grid_roads(s, part, part["grid"])
        statics += grid_blocks(s, part, districts, rng)
        statics += avenue_trees(s, part, rng)
    for e in part.get("edges", []):
        statics += [s.box(part["name"] + "_" + e["name"], e["rect"], 0, st["pavementHeight"],
                          e.get("material", "Pavement"))]
    for sf in part.get("surfaces", []):
        statics.append(s.box(sf["name"], sf["rect"], 0, st["surfaceLift"], sf["material"]))
    for lot in part.get("parkingLots", []):
        statics += parking_lot(s, lot["name"], lot["rect"], 0)
    for b in part.get("buildings", []):
        statics.append(building(s, b["name"], b["rect"], b["height"], b["material"],
                                b.get("roof", "Roof"), b.get("windows", False), st["surfaceLift"],
                                rng))
    for hg in part.get("hangars", []):
        statics.append(hangar(s, hg))
    for tw in part.get("towers", []):
        statics.append(control_tower(s, tw))
    for mk in part.get("markings", []):
        length, yaw, _, _ = segment_frame(mk["from"], mk["to"])
        c = ((mk["from"][0] + mk["to"][0]) / 2, (mk["from"][1] + mk["to"][1]) / 2)
        statics.append(s.flat(mk["name"], c, length, 0.3, yaw, st["surfaceLift"] + st["markingLift"],
                              mk["color"]))
    for k, (tx, tz) in enumerate(part.get("trees", [])):
        statics += tree(s, "%s_Tree%d" % (part["name"], k), tx, tz, 0, 1.0)
    for rw in part.get("runways", []):
        statics += runway(s, rw)
    for tw in part.get("taxiways", []):
        statics += taxiway(s, tw)
    statics += runway_lights(s, part)
    keep_out = []
    for rd in part.get("roads", []):
        m = rd.get("width", st["roadWidth"]) / 2 + 3
        keep_out.append([min(rd["from"][0], rd["to"][0]) - m, min(rd["from"][1], rd["to"][1]) - m,
                         max(rd["from"][0], rd["to"][0]) + m, max(rd["from"][1], rd["to"][1]) + m])
    if "villas" in part:
        keep_out.append(inset(part["villas"]["rect"], -4))
    for lh in part.get("lighthouses", []):
        x, z = lh["at"]
        keep_out.append([x - 8, z - 8, x + 8, z + 8])
    for isl in part.get("islands", []):
        statics += island(s, isl, rng, keep_out)
    for rd in part.get("roads", []):
        w = rd.get("width", st["roadWidth"])
        if "bridge" in rd:
            statics += bridge(s, rd["name"], rd["from"], rd["to"], rd["bridge"], w)
            statics += road_objects(s, rd["name"], rd["from"], rd["to"], w, st["surfaceLift"], 0, 0,
                                    True, (False, False))
        else:
            statics += road_objects(s, rd["name"], rd["from"], rd["to"], w, st["surfaceLift"],
                                    w / 2, w / 2, True, (False, False))
    if "villas" in part:
        v = part["villas"]
        d = districts[v["district"]]
        x0, z0, x1, z1 = v["rect"]
        n = v["count"]
        for k in range(n):
            cx = x0 + (x1 - x0) * (k % (n // 2) + 0.5) / (n // 2)
            cz = z0 + (z1 - z0) * (0.25 if k < n // 2 else 0.75)
            size = rng.uniform(9, 13)
            statics.append(building(s, "Villa%d" % k, [cx - size / 2, cz - size / 2, cx + size / 2,
                                                       cz + size / 2],
                                    r2(rng.uniform(*d["heights"])), rng.choice(d["palette"]),
                                    rng.choice(d.get("roofs", ["Roof"])), False, 0, rng))
    for lh in part.get("lighthouses", []):
        statics.append(lighthouse(s, lh))
    if "water" in part:
        w = part["water"]
        x0, z0, x1, z1 = w["rect"]
        statics.append(s.obj("Sea", ((x0 + x1) / 2, w["level"], (z0 + z1) / 2), (x1 - x0, 1, z1 - z0),
                             mesh="Quad", material="Water", layer="Water"))
    static_root = s.obj("Static", children=statics)
    static_root["components"] = [{"type": "BatchScene"}]
    pid = s.new_id()
    root = {"id": pid, "name": part["name"], "children": [static_root]}
    return pid, root


def lighting_objects(s):
    lt = s.layout["lighting"]
    sun = s.obj("Sun", (0, 200, 0), euler=lt["sunEuler"])
    sun["components"] = [{"type": "Light", "fields": {
        "type": "Directional", "color": lt["sunColor"] + [1], "intensity": lt["sunIntensity"]}}]
    fog = lt.get("fog")
    fields = {"ambientLight": lt["ambient"] + [1], "skybox": s.material(lt["skybox"])}
    if fog:
        fields.update({"fog": True, "fogColor": fog["color"] + [1],
                       "fogStartDistance": fog["start"], "fogEndDistance": fog["end"]})
    sky = {"name": "Sky", "components": [{"type": "CityRenderSettings", "fields": fields}]}
    return [sun, sky]


def build_scene(layout):
    s = Scene(layout)
    parts = {}
    children = lighting_objects(s)
    for part in layout["parts"]:
        pid, obj = build_part(s, part, layout["districts"])
        parts[part["field"]] = pid
        children.append(obj)
    for field in ("mainCity", "sunCity", "AirPortFar", "AirPortNear", "islands", "water"):
        if field not in parts:
            raise SystemExit("layout: no part for '%s'" % field)
    root = {"id": s.new_id(), "name": "TwoCityScene",
            "components": [{"type": "TwoCityScene",
                            "fields": {f: {"ref": parts[f]} for f in parts}}],
            "children": children}
    return s, {"objects": [root]}


# ---------------------------------------------------------------- writing


def dump_object(o, depth, out):
    """One object a line, children indented below it, so a diff shows what moved."""
    pad = "  " * depth
    head = {k: v for k, v in o.items() if k != "children"}
    text = json.dumps(head, separators=(",", ":"))
    kids = o.get("children")
    if not kids:
        out.append(pad + text)
        return
    out.append(pad + text[:-1] + ',"children":[')
    for k, child in enumerate(kids):
        dump_object(child, depth + 1, out)
        if k + 1 < len(kids):
            out[-1] += ","
    out.append(pad + "]}")


def scene_text(scene):
    lines = ['{"objects":[']
    for k, o in enumerate(scene["objects"]):
        dump_object(o, 1, lines)
        if k + 1 < len(scene["objects"]):
            lines[-1] += ","
    lines.append("]}")
    return "\n".join(lines) + "\n"


def material_text(name, plan):
    if isinstance(plan, list):
        plan = {"color": plan}
    m = {"shader": plan.get("shader", "Standard"), "colors": {"_Color": plan["color"] + [1]}}
    if "horizon" in plan:
        m["colors"]["_horizonColor"] = plan["horizon"] + [1]
    return json.dumps(m, indent=2) + "\n"


def outputs():
    with open(LAYOUT, encoding="utf-8") as f:
        layout = json.load(f)
    s, scene = build_scene(layout)
    files = {SCENE_OUT: scene_text(scene)}
    for name in sorted(s.used_materials):
        files[os.path.join(MATERIAL_DIR, name + ".mat.json")] = material_text(name, s.materials[name])
    for name, m in sorted(s.meshes.items()):
        files[os.path.join(MESH_DIR, name + ".mesh.json")] = json.dumps(m.json(), separators=(",", ":")) + "\n"
    return files


def main(argv):
    check = "--check" in argv
    files = outputs()
    stale = []
    for path, text in files.items():
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
        if old == text:
            continue
        if check:
            stale.append(os.path.relpath(path, ROOT))
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    # Files of ours that the layout no longer makes.
    for folder, ext in ((MATERIAL_DIR, ".mat.json"), (MESH_DIR, ".mesh.json")):
        if not os.path.isdir(folder):
            continue
        for name in os.listdir(folder):
            path = os.path.join(folder, name)
            if name.endswith(ext) and path not in files:
                if check:
                    stale.append(os.path.relpath(path, ROOT))
                else:
                    os.remove(path)
    if check and stale:
        print("out of date (run tools/city/make_city.py): " + ", ".join(sorted(stale)))
        return 1
    objects = files[SCENE_OUT].count('"name"')
    print("%s: %d objects, %d bytes" % (os.path.relpath(SCENE_OUT, ROOT), objects,
                                        len(files[SCENE_OUT])))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
