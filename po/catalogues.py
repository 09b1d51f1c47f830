"""The catalogues of the player's texts.

    catalogues.py update SRC   collects the texts the sources mark (PLAYER_TEXT and
                               PLAYER_TEXT_NOOP) into po/sudoku-fl.pot and merges every
                               language of po/LINGUAS with it
    catalogues.py check SRC    fails unless every language holds every marked text,
                               translated and not fuzzy, and each translation keeps what the
                               game relies on: the same named places ({cell}), the same HTML
                               tags, and a shortcut letter (&) where the English has one
"""

import collections
import os
import re
import subprocess
import sys
import tempfile

XGETTEXT = ["xgettext", "--from-code=UTF-8", "--language=C++", "--keyword=PLAYER_TEXT",
            "--keyword=PLAYER_TEXT_NOOP", "--package-name=sudoku-fl", "--package-version=1.0.0",
            "--copyright-holder=The Sudoku developers", "--sort-by-file", "--no-wrap",
            "--add-location=file"]
C_ENV = dict(os.environ, LC_ALL="C")


def languages(src):
    with open(os.path.join(src, "po", "LINGUAS")) as f:
        return [line.strip() for line in f if line.strip() and not line.startswith("#")]


def collect(src, pot):
    sources = sorted(os.path.relpath(os.path.join(root, name), src)
                     for root, _, names in os.walk(os.path.join(src, "src"))
                     for name in names if name.endswith((".h", ".cxx")))
    subprocess.run(XGETTEXT + ["-o", pot] + sources, cwd=src, env=C_ENV, check=True)


def unquote(text):
    return re.sub(r'\\(.)', lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), text)


def entries(path):
    """(msgid, msgstr, fuzzy) of every entry of a .po file, the header and the obsolete
    entries left out."""
    found = []
    with open(path, encoding="utf-8") as f:
        blocks = f.read().split("\n\n")
    for block in blocks:
        fields, field, fuzzy = {}, None, False
        for line in block.splitlines():
            if line.startswith("#,"):
                fuzzy = "fuzzy" in line
            elif line.startswith("#"):
                continue
            elif line.startswith(("msgid ", "msgstr ", "msgctxt ")):
                field, _, rest = line.partition(" ")
                fields[field] = unquote(rest.strip()[1:-1])
            elif line.startswith('"') and field:
                fields[field] += unquote(line.strip()[1:-1])
        if fields.get("msgid"):
            found.append((fields["msgid"], fields.get("msgstr", ""), fuzzy))
    return found


PLACE = re.compile(r"\{[A-Za-z0-9_]+\}")
TAG = re.compile(r"</?([a-z0-9]+)")
SHORTCUT = re.compile(r"&(?![a-z]+;)(.)")


def faults_of(msgid, msgstr):
    faults = []
    if collections.Counter(PLACE.findall(msgid)).keys() != collections.Counter(PLACE.findall(msgstr)).keys():
        faults.append("its named places differ")
    if sorted(TAG.findall(msgid)) != sorted(TAG.findall(msgstr)):
        faults.append("its HTML tags differ")
    if "<" not in msgid:
        english, there = SHORTCUT.findall(msgid), SHORTCUT.findall(msgstr)
        if len(english) != len(there):
            faults.append("it has %d shortcut letters, the English %d" % (len(there), len(english)))
        elif any(not c.isalnum() for c in there):
            faults.append("a shortcut marks no letter")
    return faults


def check(src):
    faults = []
    with tempfile.TemporaryDirectory() as tmp:
        pot = os.path.join(tmp, "sudoku-fl.pot")
        collect(src, pot)
        wanted = {msgid for msgid, _, _ in entries(pot)}
        for lang in languages(src):
            po = os.path.join(src, "po", lang + ".po")
            # Every text the sources mark, translated and not fuzzy.
            cmp = subprocess.run(["msgcmp", po, pot], env=C_ENV, capture_output=True, text=True)
            if cmp.returncode != 0:
                faults.append("%s.po is not complete:\n%s" % (lang, cmp.stderr))
            for msgid, msgstr, fuzzy in entries(po):
                if msgid not in wanted:
                    continue
                for fault in faults_of(msgid, msgstr):
                    faults.append("%s.po, %r: %s" % (lang, msgid[:60], fault))
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print("every catalogue holds every player's text, with its places, tags and shortcuts")
    return 0


def update(src):
    pot = os.path.join(src, "po", "sudoku-fl.pot")
    collect(src, pot)
    with open(pot, encoding="utf-8") as f:
        text = f.read()
    with open(pot, "w", encoding="utf-8") as f:
        f.write(text.replace("# SOME DESCRIPTIVE TITLE.", "# The texts Sudoku shows its player.", 1))
    for lang in languages(src):
        subprocess.run(["msgmerge", "--quiet", "--update", "--backup=none", "--no-wrap",
                        "--add-location=file", "--sort-by-file",
                        os.path.join(src, "po", lang + ".po"), pot],
                       env=C_ENV, check=True)
    return 0


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("update", "check"):
        print(__doc__)
        return 2
    return {"update": update, "check": check}[sys.argv[1]](os.path.abspath(sys.argv[2]))


if __name__ == "__main__":
    sys.exit(main())
