"""The 168 foods of the catalogue, one picture each at items/<route folder>/<file>.

The codes, folders and file names are read from the model's own catalogue
(model/item_table.cpp), so the pictures follow the table rather than a copy of it."""
import foods_creatures
import foods_drinks
import foods_plain
import foods_route
import foods_strange
from ink import Pen, svg
from item_table import catalogue  # tools/, where the generators that draw the foods run from

SIZE = 128

DRAWERS = {}
for _table in (foods_plain.D, foods_drinks.D, foods_strange.D, foods_route.D, foods_creatures.D):
    DRAWERS.update(_table)


def draw(code, silhouette=False):
    pen = Pen("food/" + code, silhouette)
    DRAWERS[code](pen)
    return pen


def pictures(root):
    """Asset path (without extension) -> SVG text, for every food."""
    out = {}
    for code, folder, file, title in catalogue(root):
        if code not in DRAWERS:
            raise KeyError("no drawing for the food " + code)
        comment = "%s (item %s), %dx%d logical, packaged as the machine sells it" % (title.strip(), code, SIZE, SIZE)
        out["items/%s/%s" % (folder, file)] = svg(SIZE, SIZE, comment, draw(code).body())
    return out
