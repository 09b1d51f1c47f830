"""Each layer of the game uses only the layers below it: core (the game as plain code), solver
(the technique solver, on core), platform (the machine, on core where its recording output
recognises the game's tones), session (the game being played, on core and solver, without
the toolkit), paper (pages of the board, on core and cairo, which no other layer includes)
and window (all of them and the toolkit). The toolkit's headers sit on the compiler's default path, so a library built
without its flags would still compile them: the includes themselves are checked.

    layers.py SRC_DIR    exits 1 and names each include that runs up the layers
"""

import os
import re
import sys

# What a file of each layer may include from the game's own folders, and whether it may
# include the toolkit (FL/...).
ALLOWED = {
    "core": ({"core"}, False),
    "solver": ({"core", "solver"}, False),
    "platform": ({"core", "platform"}, True),
    "session": ({"core", "solver", "session"}, False),
    "paper": ({"core", "paper"}, False),
    "window": ({"core", "solver", "platform", "session", "paper", "window"}, True),
}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)


def faults(src):
    found = []
    for layer, (folders, toolkit) in ALLOWED.items():
        top = os.path.join(src, layer)
        for root, _, names in os.walk(top):
            for name in sorted(names):
                if not name.endswith((".h", ".cxx")):
                    continue
                path = os.path.join(root, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
                for included in INCLUDE.findall(text):
                    first = included.split("/")[0]
                    if included.startswith("cairo") and layer != "paper":
                        found.append("%s draws with cairo: %s" % (os.path.relpath(path, src), included))
                    elif first == "FL":
                        if not toolkit:
                            found.append("%s includes the toolkit: %s" % (os.path.relpath(path, src), included))
                    elif first in ALLOWED and first not in folders:
                        found.append("%s includes %s" % (os.path.relpath(path, src), included))
                    elif "/" not in included and os.path.exists(os.path.join(src, included)):
                        found.append("%s includes %s outside the layers" % (os.path.relpath(path, src), included))
    return found


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    problems = faults(sys.argv[1])
    for p in problems:
        print(p)
    if problems:
        return 1
    print("every layer uses only the layers below it")
    return 0


if __name__ == "__main__":
    sys.exit(main())
