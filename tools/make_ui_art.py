#!/usr/bin/env python3
"""Draws the interface art into resources/images: the coin, gear, replay, play, star and hand icons, the
rounded window and button panels and the progress bar's track and fill. Shapes are signed distances, anti-aliased by coverage at each pixel, so the
icons stay crisp when the phone's canvas scales them down. Run again after changing a shape:

    python3 tools/make_ui_art.py [output folder]
"""
import math
import os
import struct
import sys
import zlib

GOLD = (255, 196, 38)
GOLD_DARK = (214, 140, 18)
GOLD_LIGHT = (255, 232, 130)
WHITE = (255, 255, 255)
# The dark of outlines and drop shadows: a deep blue-grey that reads over the sky and the floor alike.
INK = (38, 42, 66)
GREY = (190, 190, 190)


def write_png(path, width, height, pixels):
    """pixels: rows top to bottom of (r, g, b, a) tuples, 0..255."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)  # no filter
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def coverage(distance):
    """Signed distance in pixels (negative inside) to the share of the pixel covered."""
    return max(0.0, min(1.0, 0.5 - distance))


def circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def rounded_box(x, y, cx, cy, hw, hh, r):
    qx = abs(x - cx) - hw + r
    qy = abs(y - cy) - hh + r
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - r


def over(dst, color, alpha):
    """Straight-alpha 'over' of one colour onto a pixel."""
    if alpha <= 0.0:
        return dst
    dr, dg, db, da = (c / 255.0 for c in dst)
    sr, sg, sb = (c / 255.0 for c in color)
    out_a = alpha + da * (1.0 - alpha)
    if out_a <= 0.0:
        return dst
    mix = lambda s, d: (s * alpha + d * da * (1.0 - alpha)) / out_a
    return (round(mix(sr, dr) * 255), round(mix(sg, dg) * 255), round(mix(sb, db) * 255), round(out_a * 255))


def render(size, layers):
    """layers: list of (distance function of (x, y), colour), drawn in order."""
    return render_wide(size, size, layers)


def render_wide(width, height, layers):
    """render() for a picture that need not be square."""
    rows = []
    for j in range(height):
        row = []
        for i in range(width):
            x, y = i + 0.5, j + 0.5
            # Clear pixels carry the outer colour, so filtering at the edge never darkens toward black.
            px = (*layers[0][1], 0)
            for shape, color in layers:
                px = over(px, color, coverage(shape(x, y)))
            row.append(px)
        rows.append(row)
    return rows


def segment(x, y, ax, ay, bx, by):
    """Distance to the segment from a to b."""
    ex, ey = bx - ax, by - ay
    wx, wy = x - ax, y - ay
    t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey)))
    return math.hypot(wx - ex * t, wy - ey * t)


def polygon(x, y, points):
    """Signed distance to a simple polygon (exact; negative inside), by the even-odd rule."""
    best = float("inf")
    inside = False
    n = len(points)
    for k in range(n):
        ax, ay = points[k]
        bx, by = points[(k + 1) % n]
        best = min(best, segment(x, y, ax, ay, bx, by))
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            inside = not inside
    return -best if inside else best


def coin(size=128):
    c = size / 2
    r = size * 0.46

    def face(x, y):
        return circle(x, y, c, c, r * 0.78)

    def mark(x, y):
        # A raised bar down the middle, the coin's stamp.
        return rounded_box(x, y, c, c, r * 0.13, r * 0.42, r * 0.1)

    def shine(x, y):
        return max(circle(x, y, c, c, r * 0.62), -circle(x, y, c, c, r * 0.52), (x - c) + (y - c) + r * 0.25)

    return render(size, [
        (lambda x, y: circle(x, y, c, c + size * 0.02, r), GOLD_DARK),
        (lambda x, y: circle(x, y, c, c, r), GOLD),
        (face, GOLD_LIGHT),
        (lambda x, y: circle(x, y, c, c, r * 0.70), GOLD),
        (mark, GOLD_DARK),
        (shine, GOLD_LIGHT),
    ])


def gear(size=128, teeth=8):
    c = size / 2
    outer, body, hole = size * 0.46, size * 0.34, size * 0.14

    def shape(x, y):
        angle = math.atan2(y - c, x - c)
        dist = math.hypot(x - c, y - c)
        # Distance to the nearest tooth, a rounded box turned onto its spoke.
        sector = 2 * math.pi / teeth
        a = (angle + sector / 2) % sector - sector / 2
        tx, ty = math.cos(a) * dist, math.sin(a) * dist
        tooth = rounded_box(tx, ty, (outer + body) / 2, 0.0, (outer - body) / 2 + size * 0.04, size * 0.075, size * 0.03)
        ring = circle(x, y, c, c, body)
        solid = min(tooth, ring)
        return max(solid, -circle(x, y, c, c, hole))

    return render(size, [(shape, WHITE)])


def replay(size=128):
    c = size / 2
    radius, half_width = size * 0.30, size * 0.075
    gap_from, gap_to = math.radians(-70), math.radians(10)  # the arc's open part, at the top right

    def arc(x, y):
        angle = math.atan2(c - y, x - c)  # y up
        ring = abs(math.hypot(x - c, y - c) - radius) - half_width
        if gap_from < angle < gap_to:
            # Round caps at the arc's two ends.
            ends = []
            for a in (gap_from, gap_to):
                ex, ey = c + math.cos(a) * radius, c - math.sin(a) * radius
                ends.append(circle(x, y, ex, ey, half_width))
            return min(ends)
        return ring

    # The arrow head sits on the arc's upper end and points along it, clockwise.
    a = gap_to
    tip_x, tip_y = c + math.cos(a) * radius, c - math.sin(a) * radius
    tangent = (math.sin(a), math.cos(a))  # clockwise direction on screen (y down)
    normal = (math.cos(a), -math.sin(a))
    head = size * 0.17
    p0 = (tip_x + tangent[0] * head, tip_y + tangent[1] * head)
    p1 = (tip_x - tangent[0] * head * 0.2 + normal[0] * head, tip_y - tangent[1] * head * 0.2 + normal[1] * head)
    p2 = (tip_x - tangent[0] * head * 0.2 - normal[0] * head, tip_y - tangent[1] * head * 0.2 - normal[1] * head)
    tri = [p0, p1, p2]

    def triangle(x, y):
        # Signed distance to a triangle (exact outside, edge distance inside).
        best = float("inf")
        inside = True
        for k in range(3):
            ax, ay = tri[k]
            bx, by = tri[(k + 1) % 3]
            ex, ey = bx - ax, by - ay
            wx, wy = x - ax, y - ay
            t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey)))
            best = min(best, math.hypot(wx - ex * t, wy - ey * t))
            if ex * wy - ey * wx > 0:
                inside = False
        return -best if inside else best

    return render(size, [(arc, WHITE), (triangle, WHITE)])


def panel(size=64, radius=24):
    """A white rounded square with a soft inner edge; nine-sliced at `radius` it makes any window."""
    c = size / 2

    def shape(x, y):
        return rounded_box(x, y, c, c, c - 1, c - 1, radius)

    return render(size, [(shape, WHITE)])


def button(size=64, radius=20):
    """A white rounded square with a darker lip at the bottom: tinted, it reads as a pressable button."""
    c = size / 2
    lip = 6

    def body(x, y):
        return rounded_box(x, y, c, c - lip / 2, c - 1, c - 1 - lip / 2, radius)

    def base(x, y):
        return rounded_box(x, y, c, c + lip / 2, c - 1, c - 1 - lip / 2, radius)

    return render(size, [(base, GREY), (body, WHITE)])


def window(size=96, radius=32):
    """The finish windows' panel: a white rounded square over a soft ink shadow that falls downwards,
    nine-sliced at `radius` + 8 so the shadow stays at the bottom edge whatever the window's size."""
    c = size / 2
    drop = 6

    def shadow(x, y):
        return rounded_box(x, y, c, c + drop / 2, c - 2, c - 2 - drop / 2, radius) - 1.5

    def body(x, y):
        return rounded_box(x, y, c, c - drop / 2, c - 4, c - 4 - drop / 2, radius)

    # The shadow is faint: a quarter of the ink, blended by coverage.
    faint = tuple(round(255 - (255 - k) * 0.35) for k in INK)
    return render(size, [(shadow, faint), (body, WHITE)])


def play(size=128):
    """A rounded triangle pointing right: play, or on to the next level."""
    c = size / 2
    r = size * 0.06
    w = size * 0.30
    points = [(c - w * 0.75, c - w), (c + w, c), (c - w * 0.75, c + w)]
    return render(size, [(lambda x, y: polygon(x, y, points) - r, WHITE)])


def star(size=128, rays=5):
    """A gold five-pointed star with a dark rim, the win window's mark."""
    c = size / 2
    outer, inner = size * 0.44, size * 0.20
    points = []
    for k in range(rays * 2):
        radius = outer if k % 2 == 0 else inner
        angle = -math.pi / 2 + k * math.pi / rays
        points.append((c + math.cos(angle) * radius, c + size * 0.03 + math.sin(angle) * radius))

    def shape(x, y):
        return polygon(x, y, points) - size * 0.02

    def face(x, y):
        return polygon(x, y, points) + size * 0.03

    def shine(x, y):
        # The upper-left half of the face, a little lighter.
        return max(face(x, y) + size * 0.03, (x - c) + (y - c) + size * 0.05)

    return render(size, [(shape, GOLD_DARK), (face, GOLD), (shine, GOLD_LIGHT)])


def hand(size=128):
    """The tutorial's hand: a pointing finger seen from the back, white with an ink outline so that it
    reads over any scene; its tip is at the top middle, where the touch lands."""
    c = size / 2
    finger_w = size * 0.085
    tip_y = size * 0.10

    def palm(x, y):
        return rounded_box(x, y, c + size * 0.08, size * 0.70, size * 0.22, size * 0.20, size * 0.10)

    def finger(x, y):
        return segment(x, y, c, tip_y + finger_w, c, size * 0.60) - finger_w

    def knuckles(x, y):
        # Three folded fingers along the palm's top, each a short stub.
        best = float("inf")
        for k in range(3):
            fx = c + size * (0.13 + 0.12 * k)
            best = min(best, segment(x, y, fx, size * 0.50, fx, size * 0.56) - finger_w * 0.95)
        return best

    def thumb(x, y):
        return segment(x, y, c - size * 0.05, size * 0.72, c - size * 0.20, size * 0.58) - finger_w * 0.9

    def shape(x, y):
        return min(palm(x, y), finger(x, y), knuckles(x, y), thumb(x, y))

    outline = size * 0.035
    return render(size, [(lambda x, y: shape(x, y) - outline, INK), (shape, WHITE)])


def bar_track(width=128, height=48):
    """The progress bar's groove: a white pill, tinted dark by the bar; nine-sliced at height / 2."""
    r = height / 2

    def shape(x, y):
        return rounded_box(x, y, width / 2, height / 2, width / 2 - 1, height / 2 - 1, r - 1)

    return render_wide(width, height, [(shape, WHITE)])


def bar_fill(width=128, height=48):
    """The progress bar's fill: a pill narrower than the track with a light band along its top, so
    that tinted any colour it reads as raised."""
    r = height / 2 - 6

    def shape(x, y):
        return rounded_box(x, y, width / 2, height / 2, width / 2 - 6, height / 2 - 6, r)

    def band(x, y):
        return max(shape(x, y) + 4, y - height * 0.42)

    return render_wide(width, height, [(shape, (225, 225, 225)), (band, WHITE)])


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "resources", "images")
    os.makedirs(out, exist_ok=True)
    art = {
        "coin": coin,
        "gear": gear,
        "replay": replay,
        "panel": panel,
        "button": button,
        "window": window,
        "play": play,
        "star": star,
        "hand": hand,
        "bar_track": bar_track,
        "bar_fill": bar_fill,
    }
    for name, draw in art.items():
        pixels = draw()
        write_png(os.path.join(out, name + ".png"), len(pixels[0]), len(pixels), pixels)
        print(os.path.join(out, name + ".png"))


if __name__ == "__main__":
    main()
