#!/usr/bin/env python3
"""What a linked exe is made of: the bytes each input object (one of ours, or
a member of a library archive) puts into the loaded sections, read from the
GNU ld map file. Usage: exe_makeup.py <map file> [rows]"""
import collections
import re
import sys


def makeup(path):
    sizes = collections.Counter()
    section = None
    started = False
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            if line.startswith("Linker script and memory map"):
                started = True
                continue
            if not started:
                continue
            # An input section's name stands alone on its line when it is long.
            m = re.match(r"^ (\.[\w.$]+)\s*$", line)
            if m:
                section = m.group(1)
                continue
            m = re.match(r"^ (\.[\w.$]+)?\s+0x[0-9a-f]+\s+0x([0-9a-f]+)\s+(\S.*)$", line)
            if not m:
                continue
            section = m.group(1) or section
            if section and not section.startswith(".debug"):
                sizes[re.sub(r".*/", "", m.group(3).strip())] += int(m.group(2), 16)
            section = None
    return sizes


def main():
    sizes = makeup(sys.argv[1])
    rows = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    total = sum(sizes.values())
    # With link-time optimisation the program's own code comes out of the
    # compiler's temporary *.ltrans.o files, under a new name at every link.
    ours = sum(v for k, v in sizes.items()
               if k.startswith(("libtav_core.a", "objects.a")) or k.endswith(".ltrans.o"))
    for name, size in sizes.most_common(rows):
        if name.endswith(".ltrans.o"):
            name = "the program's own code, optimised at link time (" + name + ")"
        print(f"{size:9d}  {name}")
    print(f"{total:9d}  in all ({ours} of them the program's own objects and resources)")


if __name__ == "__main__":
    main()
