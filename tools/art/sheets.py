"""Contact sheets: many generated pictures laid out on one page with their names,
written as one SVG per sheet and rendered to PNG by rsvg-convert. The sheets are
for people looking at the whole set; the game never reads them."""
import os
import re
import subprocess

INNER = re.compile(r"<svg[^>]*viewBox=\"0 0 ([\d.]+) ([\d.]+)\"[^>]*>\n(?:<!--.*?-->\n)?(.*)</svg>", re.S)
DEFS_ID = re.compile(r'id="([^"]+)"')


def inner(text, prefix):
    m = INNER.search(text)
    w, h, body = float(m.group(1)), float(m.group(2)), m.group(3)
    # gradient ids must stay unique once many pictures share one file
    for gid in set(DEFS_ID.findall(body)):
        body = body.replace('id="%s"' % gid, 'id="%s_%s"' % (prefix, gid)).replace("url(#%s)" % gid,
                                                                                 "url(#%s_%s)" % (prefix, gid))
    return w, h, body


def sheet(title, cells, columns, cell_w, cell_h, label_h=16):
    """cells: list of (label, [svg text, ...]) drawn side by side in one cell."""
    rows = (len(cells) + columns - 1) // columns
    W = columns * cell_w + 20
    H = rows * (cell_h + label_h) + 50
    parts = ['<rect x="0" y="0" width="%d" height="%d" fill="#211e25"/>' % (W, H),
             '<text x="10" y="28" font-family="sans-serif" font-size="18" fill="#e6dcc6">%s</text>' % title]
    for i, (label, texts) in enumerate(cells):
        cx = 10 + (i % columns) * cell_w
        cy = 40 + (i // columns) * (cell_h + label_h)
        parts.append('<rect x="%d" y="%d" width="%d" height="%d" fill="#2e2a33" stroke="#3d3843"/>' % (
            cx + 2, cy, cell_w - 4, cell_h))
        n = len(texts)
        sub_w = (cell_w - 8) / n
        for j, text in enumerate(texts):
            w, h, body = inner(text, "c%d_%d" % (i, j))
            s = min(sub_w / w, (cell_h - 6) / h)
            ox = cx + 4 + j * sub_w + (sub_w - w * s) / 2
            oy = cy + 3 + (cell_h - 6 - h * s) / 2
            # a nested picture keeps to its own frame, as the game's rasteriser does
            parts.append('<svg x="%.1f" y="%.1f" width="%.1f" height="%.1f" viewBox="0 0 %s %s">%s</svg>' % (
                ox, oy, w * s, h * s, w, h, body))
        parts.append('<text x="%d" y="%d" font-family="sans-serif" font-size="11" fill="#c9bb9c">%s</text>' % (
            cx + 4, cy + cell_h + 12, label))
    return '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n' % (
        W, H, W, H, "\n".join(parts))


def render(svg_text, png_path, tmp_dir):
    os.makedirs(os.path.dirname(png_path), exist_ok=True)
    src = os.path.join(tmp_dir, os.path.basename(png_path) + ".svg")
    with open(src, "w", encoding="utf-8") as f:
        f.write(svg_text)
    subprocess.run(["rsvg-convert", src, "-o", png_path], check=True)
