"""The item catalogue as the model's own table gives it (model/item_table.cpp),
so the generators follow the table rather than a copy of it: a comment line
"// <folder>" opens each folder, and each row reads
{"<code>", "<file>", "<title>", <price>, <units>}."""
import os
import re

TABLE = os.path.join("model", "item_table.cpp")
ROW = re.compile(r'\{"([^"]+)",\s*"([^"]+)",\s*"([^"]*)",\s*-?\d+,\s*-?\d+\}')
FOLDER = re.compile(r"^\s*//\s*(\w+)\s*$")


def catalogue(root="."):
    """(code, folder, file, title) of every row, in catalogue order."""
    rows = []
    folder = None
    with open(os.path.join(root, TABLE), encoding="utf-8") as f:
        for line in f:
            m = FOLDER.match(line)
            if m:
                folder = m.group(1)
                continue
            m = ROW.search(line)
            if m and folder:
                rows.append((m.group(1), folder, m.group(2), m.group(3)))
    return rows
