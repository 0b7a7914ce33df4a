#!/usr/bin/env python3
"""Draws the soil and rock pattern pictures of the symbol catalogue.

Every pattern path of the catalogue table (src/document/soil/
CHistogramFigureCatalogue.cpp) gets a 32 x 32 black-and-white bitmap
"<group>/<name>.bmp" beside this script, a simple hatch or mark pattern that
tiles seamlessly. The kind of pattern follows the name (gravel as rings, sand
as dots, clay as dashes, volcanic matter as V marks, ...); symbols of one kind
differ in spacing, stagger and additional strokes, so no two pictures are the
same. Run it again after the catalogue changes:

    python3 resources/柱状図/MakePatterns.py
"""

import pathlib
import re
import struct
import sys

SIZE = 32
HERE = pathlib.Path(__file__).resolve().parent
CATALOGUE = HERE.parent.parent / "src" / "document" / "soil" / "CHistogramFigureCatalogue.cpp"


def catalogue_paths():
    """The distinct pattern paths of the catalogue, in the order of the table."""
    text = CATALOGUE.read_text(encoding="utf-8")
    paths = []
    for path in re.findall(r'u"((?:岩|土質|全地連)\\\\[^"]+)"', text):
        path = path.replace("\\\\", "/")
        if path not in paths:
            paths.append(path)
    return paths


# Kinds of pattern, chosen by the first keyword found in the symbol's name.
KINDS = [
    ("alternate", ["互層"]),
    ("vein", ["脈"]),
    ("gravel", ["礫", "玉石", "クリンカー"]),
    ("sandstone", ["砂岩", "砂質岩", "アルコース", "ワッケ"]),
    ("sand", ["砂", "まさ", "マサ"]),
    ("clay", ["粘土", "粘性", "泥", "シルト", "ローム", "黒ボク", "黒ぼく", "有機", "頁岩", "粘板"]),
    ("tuff", ["凝灰", "火山灰", "軽石", "浮石", "スコリア", "シラス", "しらす", "火砕", "アグル", "アグロ",
              "火山礫", "火山弾", "火山岩塊", "火山砕屑", "ハイアロ"]),
    ("lava", ["溶岩", "安山", "玄武", "流紋", "デイサイト", "粗面", "フォノライト", "ベイサナイト", "火山岩",
              "パホイホイ", "アア", "溶結", "熔結", "流動"]),
    ("granite", ["花崗", "閃緑", "斑れい", "かんらん", "ダナイト", "輝石", "角閃石岩", "トーナル", "閃長",
                 "ドレライト", "輝緑", "斑岩", "アプライト", "珪長", "ひん岩"]),
    ("schist", ["片岩", "片麻", "千枚", "ホルンフェルス", "蛇紋", "角閃岩"]),
    ("limestone", ["石灰", "ドロマイト", "大理石"]),
    ("deposit", ["堆積物", "崖錐", "崩積"]),
    ("hard", ["硬岩", "軟岩", "風化", "チャート", "石炭", "固結"]),
]


def kind_of(name):
    for kind, words in KINDS:
        if any(word in name for word in words):
            return kind
    return "other"


def ring(x, y, cx, cy, r):
    d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
    return abs(d - r) < 0.6


def near(a, period, width=1):
    return a % period < width


# Each kind: the ink of pixel (x, y) at a spacing, rows staggered or not.
# Periods divide 32, so the pictures tile without seams.
def base(kind, step, stagger, x, y):
    row = y // step
    sx = (x + (step // 2 if stagger and row % 2 else 0)) % SIZE
    lx, ly = sx % step, y % step
    c = step // 2
    if kind == "gravel":
        return ring(lx, ly, c, c, c - 2)
    if kind == "sand":
        return sx % c == 1 and y % c == 1
    if kind == "sandstone":
        return (sx % c == 1 and y % c == 2) or ly == 0
    if kind == "clay":
        return y % c == 0 and sx % 8 < 5
    if kind == "tuff":
        return ly < c and (lx == ly + 1 or lx == step - ly - 1)
    if kind == "lava":
        return (ly == c and lx < c) or (lx == 1 and c // 2 < ly <= c)
    if kind == "granite":
        return (lx == c and abs(ly - c) <= 2) or (ly == c and abs(lx - c) <= 2)
    if kind == "schist":
        return (y + [0, 1, 2, 1][(x // 2) % 4]) % c == 0
    if kind == "limestone":
        return y % c == 0 or (x + (c if (y // c) % 2 else 0)) % step == 0
    if kind == "deposit":
        return ring(lx, ly, c, c, 2) or (lx == 1 and ly == step - 2)
    if kind == "hard":
        return (x + y) % step == 0 or (stagger and (x - y) % (2 * step) == 0)
    if kind == "vein":
        return x % step < 2
    if kind == "alternate":
        return ly < c and (x + y) % 4 == 0
    return (x + y) % step == 0 or (x - y) % step == 0


# Variant v of a kind: spacing 8 or 16, thin or bold marks, plain or staggered
# rows, and one of four further strokes.
def pattern(kind, v, x, y):
    step = 8 if v % 2 == 0 else 16
    bold = (v // 2) % 2
    stagger = (v // 4) % 2
    extra = (v // 8) % 4
    ink = base(kind, step, stagger, x, y)
    if bold:
        ink = ink or base(kind, step, stagger, (x - 1) % SIZE, y)
    if extra == 1:
        ink = ink or (y == SIZE - 1 and x % 4 < 2)
    elif extra == 2:
        ink = ink or (x == SIZE - 1 and y % 4 < 2)
    elif extra == 3:
        ink = ink or (x == y and x % 2 == 0)
    return ink


def bmp_1bit(rows):
    """A black-and-white bitmap: palette 0 white, 1 black, rows stored bottom up."""
    width = len(rows[0])
    height = len(rows)
    stride = ((width + 31) // 32) * 4
    pixels = bytearray()
    for row in reversed(rows):
        line = bytearray(stride)
        for x, ink in enumerate(row):
            if ink:
                line[x // 8] |= 0x80 >> (x % 8)
        pixels += line
    palette = bytes([255, 255, 255, 0, 0, 0, 0, 0])
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 1, 0, len(pixels), 3780, 3780, 2, 2)
    return header + info + palette + bytes(pixels)


def main():
    paths = catalogue_paths()
    seen = {}
    counters = {}
    for path in paths:
        name = path.split("/")[-1]
        kind = kind_of(name)
        variant = counters.get(kind, 0)
        while True:
            rows = [[pattern(kind, variant, x, y) for x in range(SIZE)] for y in range(SIZE)]
            key = tuple(tuple(r) for r in rows)
            if key not in seen and any(any(r) for r in rows):
                break
            variant += 1
            if variant > 64:
                sys.exit(f"no free pattern for {path}")
        counters[kind] = variant + 1
        seen[key] = path
        target = HERE / (path + ".bmp")
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(bmp_1bit(rows))
    print(f"{len(paths)} pictures")


if __name__ == "__main__":
    main()
