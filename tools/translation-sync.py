#!/usr/bin/env python3
"""Keeps the translated catalogues in step with the English ones.

  tools/translation-sync.py sync  FOLDER CODE...
  tools/translation-sync.py stamp FOLDER CODE [SOURCE...]

"sync" rewrites halvane_<code>.ts and orbellib_<code>.ts in the English
catalogue's order: a message English has and the translation lacks comes in
unfinished, one English no longer has is dropped, the rest keep their
translation and record.

"stamp" records, in each translation's translator comment, the English
wording it was made from ("en:" and a hash of that wording). With source
texts, the messages of those sources are stamped (the translator has just
brought them in line with a changed English); without, only the finished
messages that have no record yet. tools/check-translations.py reports a
translation whose record differs from the English wording of today.
"""
import hashlib
import os
import sys
import xml.etree.ElementTree as ET

STEMS = ("halvane", "orbellib")
STAMP = "en:"


def english_hash(text):
    return hashlib.sha1(text.encode("utf-8")).hexdigest()[:10]


def escape(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("'", "&apos;"))


def key_of(context, message):
    return (context, message.findtext("source") or "", message.findtext("comment") or "")


def read(path):
    """The root and, per context in order, its (key, message element)."""
    root = ET.parse(path).getroot()
    contexts = []
    for context in root.iter("context"):
        name = context.findtext("name")
        contexts.append((name, [(key_of(name, m), m) for m in context.iter("message")]))
    return root, contexts


def wording(message):
    translation = message.find("translation")
    return (translation.text or "") if translation is not None else ""


def write(path, root, contexts):
    """In lupdate's own layout, so that a tool run changes only what it meant to."""
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             '<TS version="%s" language="%s" sourcelanguage="%s">'
             % (root.get("version", "2.1"), root.get("language"), root.get("sourcelanguage", "en"))]
    for name, messages in contexts:
        lines += ["<context>", "    <name>%s</name>" % escape(name)]
        for key, message in messages:
            lines.append("    <message>")
            lines.append("        <source>%s</source>" % escape(key[1]))
            if key[2]:
                lines.append("        <comment>%s</comment>" % escape(key[2]))
            note = message.findtext("translatorcomment")
            if note:
                lines.append("        <translatorcomment>%s</translatorcomment>" % escape(note))
            translation = message.find("translation")
            state = translation.get("type") if translation is not None else "unfinished"
            text = escape(wording(message))
            if state:
                lines.append('        <translation type="%s">%s</translation>' % (state, text))
            else:
                lines.append("        <translation>%s</translation>" % text)
            lines.append("    </message>")
        lines.append("</context>")
    lines.append("</TS>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def sync(folder, code):
    for stem in STEMS:
        _, english = read(os.path.join(folder, "%s_en.ts" % stem))
        path = os.path.join(folder, "%s_%s.ts" % (stem, code))
        root, translated = read(path)
        have = {key: message for _, messages in translated for key, message in messages}
        contexts = []
        for name, messages in english:
            kept = []
            for key, _ in messages:
                message = have.get(key)
                if message is None:
                    message = ET.Element("message")
                    ET.SubElement(message, "translation").set("type", "unfinished")
                kept.append((key, message))
            contexts.append((name, kept))
        write(path, root, contexts)


def stamp(folder, code, sources):
    for stem in STEMS:
        _, english = read(os.path.join(folder, "%s_en.ts" % stem))
        english_of = {key: wording(m) for _, messages in english for key, m in messages}
        path = os.path.join(folder, "%s_%s.ts" % (stem, code))
        if not os.path.exists(path):
            continue
        root, translated = read(path)
        for _, messages in translated:
            for key, message in messages:
                translation = message.find("translation")
                finished = translation is not None and not translation.get("type")
                if key not in english_of or not finished:
                    continue
                if sources and key[1] not in sources:
                    continue
                if not sources and message.findtext("translatorcomment"):
                    continue
                note = message.find("translatorcomment")
                if note is None:
                    note = ET.SubElement(message, "translatorcomment")
                note.text = STAMP + english_hash(english_of[key])
        write(path, root, translated)


def main(argv):
    if len(argv) < 3 or argv[0] not in ("sync", "stamp"):
        sys.exit(__doc__)
    if argv[0] == "sync":
        for code in argv[2:]:
            sync(argv[1], code)
    else:
        stamp(argv[1], argv[2], set(argv[3:]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
