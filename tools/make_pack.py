#!/usr/bin/env python3
"""Makes an extra content pack from a folder laid out like assets/ (scenes/,
pictures, sounds, text). The pack holds data only; the game refuses anything
else, and scenes that name node types or scene classes it does not know.

    python3 tools/make_pack.py FOLDER rudoz_dlc.pck

Format (little-endian): "RDZPACK1", u32 entry count, then per entry u16 path
length, the '/'-separated relative path, u8 kind 0 (a plain file), u64 size and
the bytes; nothing after the last entry.
"""
import os
import struct
import sys

DATA_KINDS = (".json", ".svg", ".png", ".ogg", ".wav", ".txt")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    root, out = sys.argv[1], sys.argv[2]
    entries = []
    for folder, _, files in os.walk(root):
        for name in sorted(files):
            full = os.path.join(folder, name)
            rel = os.path.relpath(full, root).replace(os.sep, "/")
            if os.path.islink(full) or not rel.endswith(DATA_KINDS):
                print(f"left out: {rel}")
                continue
            with open(full, "rb") as f:
                entries.append((rel, f.read()))
    with open(out, "wb") as f:
        f.write(b"RDZPACK1" + struct.pack("<I", len(entries)))
        for rel, data in sorted(entries):
            path = rel.encode("utf-8")
            f.write(struct.pack("<H", len(path)) + path + struct.pack("<BQ", 0, len(data)) + data)
    print(f"{out}: {len(entries)} files")


if __name__ == "__main__":
    main()
