#!/usr/bin/env python3
"""Renders contact sheets of the generated play pictures into docs/art/: the
foods in catalogue order, the girl's forms route by route in every view, the
pictures made from her drawings, and each NPC's forms. Needs rsvg-convert
(Debian: librsvg2-bin). Run from the repository root:

    python3 tools/gen_art_sheets.py"""
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "art"))

import compose as C  # noqa: E402
import foods  # noqa: E402
import npcs  # noqa: E402
import sheets  # noqa: E402

ROOT = os.path.dirname(HERE)
OUT = os.path.join(ROOT, "docs", "art")


def picture(path):
    with open(os.path.join(ROOT, "assets", path + ".svg"), encoding="utf-8") as f:
        return f.read()


def main():
    made = []
    with tempfile.TemporaryDirectory() as tmp:
        def render(name, title, cells, columns, w, h):
            sheets.render(sheets.sheet(title, cells, columns, w, h), os.path.join(OUT, name + ".png"), tmp)
            made.append(name)

        rows = foods.catalogue(ROOT)
        cells = [("%s" % code, [picture("items/%s/%s" % (folder, file))]) for code, folder, file, _ in rows]
        render("foods", "The 168 foods, in catalogue order", cells, 14, 96, 96)

        routes = [("base", ["healthy0"])] + [(r, ["%s%d" % (r, i) for i in range(1, n + 1)])
                                             for r, (_, _, n) in C.ROUTES.items()]
        for route, forms in routes:
            cells = [(form + ": " + " / ".join(C.VIEWS), [picture("characters/rudoz/%s/%s" % (v, form))
                                                            for v in C.VIEWS]) for form in forms]
            render("girl_" + route, "Rudoz, %s route: every form in every view" % route, cells, 2, 560, 190)

        cells = [(form, [picture("gallery/rudoz/" + form), picture("gallery/rudoz/%s_black" % form),
                         picture("character_selection/" + form), picture("character_selection/%s_black" % form),
                         picture("ui/new_ui/hud/stats/avatar_icon/" + form), picture("npc/hands/sophia/" + form)])
                 for form in C.GIRL_FORMS]
        render("girl_derived", "Rudoz: gallery cell and silhouette, character selection and silhouette, HUD portrait,"
               " trade hand", cells, 4, 330, 96)

        for npc in npcs.NPCS:
            cells = []
            for form in npcs.NPC_FORMS:
                pics = [picture("characters/npc/%s/%s" % (npc, form)), picture("characters/npc/%s/%s_talk" % (npc, form)),
                        picture("locations_bg/npc_hovers/%s/%s_%s" % (npc, npc, form)),
                        picture("gallery/%s/%s" % (npc, form)), picture("gallery/%s/%s_black" % (npc, form))]
                if form in npcs.TRADE_HANDS.get(npc, []):
                    pics.append(picture("npc/hands/%s/%s" % (npc, form)))
                cells.append((form, pics))
            render("npc_" + npc, "%s: body, talking, side-view figure, gallery cell, silhouette, trade hand" % npc,
                   cells, 4, 330, 110)
    print("%d sheets under %s" % (len(made), OUT))


if __name__ == "__main__":
    main()
