#!/usr/bin/env python3
"""The translation catalogues' sources against the code.

  tools/catalogues.py update LUPDATE ROOT CATALOGUE.ts DIR... [-- CATALOGUE.ts DIR...]
  tools/catalogues.py check  LUPDATE ROOT CATALOGUE.ts DIR... [-- CATALOGUE.ts DIR...]

Each catalogue is refreshed with lupdate from the listed folders (relative to
ROOT): new texts come in unfinished, texts gone from the code are dropped.
"update" refreshes the catalogues in place. "check" refreshes copies and
fails while a copy holds an unfinished entry, printing each as
"catalogue: unfinished: context / source text"; the catalogues are left
untouched. A text whose English wording equals its source text is finished
with that same wording, so every text of the code has a finished entry.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# Includes rooted at src/ let lupdate resolve the classes of tr() calls; no
# line numbers, so that a refresh changes only what the texts changed.
LUPDATE_OPTIONS = ["-silent", "-I", "src", "-no-obsolete", "-locations", "none",
                   "-target-language", "en", "-source-language", "en"]


def refresh(lupdate, root, catalogue, dirs):
    run = subprocess.run([lupdate] + LUPDATE_OPTIONS + dirs + ["-ts", catalogue], cwd=root,
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True)
    if run.returncode != 0:
        sys.exit("%s failed on %s:\n%s" % (lupdate, catalogue, run.stderr))


def unfinished(catalogue):
    found = []
    for context in ET.parse(catalogue).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.get("type") == "unfinished":
                comment = message.findtext("comment")
                found.append("%s / %s%s" % (name, message.findtext("source"),
                                            " (%s)" % comment if comment else ""))
    return found


def groups_of(args):
    groups, current = [], []
    for arg in args:
        if arg == "--":
            groups.append(current)
            current = []
        else:
            current.append(arg)
    groups.append(current)
    for group in groups:
        if len(group) < 2:
            sys.exit("a catalogue needs its source folders")
    return [(os.path.abspath(g[0]), g[1:]) for g in groups]


def main(argv):
    if len(argv) < 5 or argv[0] not in ("update", "check"):
        sys.exit(__doc__)
    mode, lupdate, root = argv[0], argv[1], argv[2]
    groups = groups_of(argv[3:])
    if mode == "update":
        for catalogue, dirs in groups:
            refresh(lupdate, root, catalogue, dirs)
        return 0
    failures = 0
    with tempfile.TemporaryDirectory() as scratch:
        for catalogue, dirs in groups:
            copy = os.path.join(scratch, os.path.basename(catalogue))
            shutil.copyfile(catalogue, copy)
            refresh(lupdate, root, copy, dirs)
            for entry in unfinished(copy):
                print("%s: unfinished: %s" % (os.path.basename(catalogue), entry))
                failures += 1
    if failures:
        print("%d text(s) without a finished entry: run the update-catalogues target and give each "
              "its wording" % failures)
        return 1
    print("every text has its finished entry")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
