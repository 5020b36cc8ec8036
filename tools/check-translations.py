#!/usr/bin/env python3
"""The translated catalogues against the English ones.

  tools/check-translations.py FOLDER [CODE...]

FOLDER holds halvane_en.ts and orbellib_en.ts, a halvane_<code>.ts and
orbellib_<code>.ts per language and glossary/<code>.md. Without codes every
language with a catalogue in FOLDER is checked.

Each catalogue must be a copy of the English one of the same name (the same
contexts and messages in the same order) with every translation finished and
not empty, keep the placeholders, accelerators, tags and entities of the
English wording (tags in the English order, "&&" as in English, the same
leading and trailing blanks and line breaks, no accelerator letter shared in
one context where the English ones differ), use each glossary term marked
"checked" where its English term occurs, record the English wording it was
made from (tools/translation-sync.py stamp) and still match it, and differ
from the English wording unless the glossary's "Kept as in English" table
lists the source text (also where they differ from it only by case, blanks
or a closing full stop). It must not leave English inside a translated text
(a hint's English body under a translated title, a word of this message's
English found nowhere else in the language unless the glossary's "English
words kept" table lists it), nor be written in another of our languages (in
another script, or the same as that language's translation of the message
with words this language uses nowhere else, unless the glossary's "Same in
other languages" table lists the source text), it keeps the English
wording's closing "..." and its percent signs, and the typography of its
language (French no-break spaces; Japanese and Chinese full-width
punctuation without blanks beside their quotes). Each fault is printed as
"catalogue: context / source text: what is wrong"; the exit status is 1 when
there is any.
"""
import collections
import glob
import hashlib
import os
import re
import sys
import xml.etree.ElementTree as ET

STEMS = ("halvane", "orbellib")

# The catalogue's language attribute and its number of plural forms, as
# lrelease counts them for that language.
LANGUAGES = {
    "de": ("de_DE", 2), "fr": ("fr_FR", 2), "es": ("es_ES", 2), "it": ("it_IT", 2),
    "pt": ("pt_PT", 2), "jp": ("ja_JP", 1), "cn": ("zh_CN", 1), "ru": ("ru_RU", 3),
}
# Languages written without spaces, whose accelerator follows the text as
# "(&X)" with the English letter.
SUFFIX_ACCELERATOR = ("jp", "cn")

PLACEHOLDER = re.compile(r"%L?(?:\d+|n)")
TAG = re.compile(r"<[^<>]+>")
ENTITY = re.compile(r"&(?:[A-Za-z]+|#[0-9]+|#x[0-9A-Fa-f]+);")
# "&&" is a literal ampersand; "& " and entities are no accelerator either.
ACCELERATOR = re.compile(r"&(?!&)(\S)")


LONE_AMPERSAND = re.compile(r"&(?=\s|$)")
WORD = re.compile(r"[^\W\d_]+(?:['\u2019-][^\W\d_]+)*")
ELLIPSIS = re.compile(r"(?:\.\.\.|\u2026)\s*\Z")
# The scripts of our languages; a text in one of the others is in another language.
SCRIPTS = (("Japanese kana", re.compile("[\u3040-\u30ff]")), ("Han characters", re.compile("[\u4e00-\u9fff]")),
           ("Cyrillic letters", re.compile("[\u0400-\u04ff]")))
# The scripts a language writes in besides Latin letters (names and units).
OWN_SCRIPTS = {"jp": ("Japanese kana", "Han characters"), "cn": ("Han characters",), "ru": ("Cyrillic letters",)}
# Each language's typography where a careless edit breaks it: French sets
# its high punctuation and guillemets apart by a no-break space, Japanese and
# Chinese write full-width punctuation with no blank beside their quotes.
TYPOGRAPHY = {
    "fr": ((re.compile(r" [:;!?\u00bb]|\u00ab "), "an ordinary space by French punctuation, not U+00A0 or U+202F"),),
    "jp": ((re.compile(r" [\u300c\u300d\u300e\u300f\u201c\u201d]|[\u300c\u300d\u300e\u300f\u201c\u201d] "),
            "a blank beside full-width quotes"),
           (re.compile(r"[\u3040-\u30ff\u4e00-\u9fff][:;!?]"), "half-width punctuation after Japanese text")),
    "cn": ((re.compile(r" [\u300c\u300d\u300e\u300f\u201c\u201d]|[\u300c\u300d\u300e\u300f\u201c\u201d] "),
            "a blank beside full-width quotes"),
           (re.compile(r"[\u4e00-\u9fff][:;!?]"), "half-width punctuation after Chinese text")),
}
# A segment of a hint this long that equals the English one is English left.
ENGLISH_SEGMENT_WORDS = 3
OPTIONAL_SECTIONS = ("English words kept", "Same in other languages")
STAMP = "en:"
LEADING = re.compile(r"\A\s*")
TRAILING = re.compile(r"\s*\Z")


def english_hash(text):
    # The same hash tools/translation-sync.py records.
    return hashlib.sha1(text.encode("utf-8")).hexdigest()[:10]


def accelerators(text):
    text = ENTITY.sub("", text).replace("&&", "")
    return ACCELERATOR.findall(text)


def messages(path):
    """(context, source, comment, numerus) with the translation element, in order."""
    root = ET.parse(path).getroot()
    found = []
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source") or "", message.findtext("comment") or "",
                   message.get("numerus") == "yes")
            found.append((key, message.find("translation")))
    return root, found


def forms(translation, numerus):
    if translation is None:
        return []
    if numerus:
        return [f.text or "" for f in translation.findall("numerusform")]
    return [translation.text or ""]


def kept_sources(glossary, faults):
    """The source texts of the glossary's "Kept as in English" table."""
    if not os.path.exists(glossary):
        faults.append("%s: missing" % glossary)
        return set()
    with open(glossary, encoding="utf-8") as f:
        lines = f.read().splitlines()
    sections = [line[3:].strip() for line in lines if line.startswith("## ")]
    if sections[:2] != ["Terms", "Kept as in English"] or any(s not in OPTIONAL_SECTIONS for s in sections[2:]):
        faults.append("%s: the sections are %s, not Terms and Kept as in English (then %s)"
                      % (glossary, sections, " or ".join(OPTIONAL_SECTIONS)))
    return table_of(lines, "Kept as in English")


def table_of(lines, section):
    """The first cells (in backticks) of a glossary section's table."""
    cells, inside = set(), None
    for line in lines:
        if line.startswith("## "):
            inside = line[3:].strip()
        elif inside == section and line.startswith("|"):
            # The first cell, up to the first "|" outside the backticks.
            match = re.match(r"\|\s*`(.*?)`\s*\|", line)
            if match:
                cells.add(match.group(1))
    return cells


def glossary_table(glossary, section):
    if not os.path.exists(glossary):
        return set()
    with open(glossary, encoding="utf-8") as f:
        return table_of(f.read().splitlines(), section)


def checked_terms(glossary):
    """(English term, its translation) of the Terms rows whose note says "checked"."""
    if not os.path.exists(glossary):
        return []
    terms, inside = [], False
    with open(glossary, encoding="utf-8") as f:
        for line in f.read().splitlines():
            if line.startswith("## "):
                inside = line[3:].strip() == "Terms"
            elif inside and line.startswith("|") and not line.startswith("|---"):
                cells = [c.strip() for c in line.strip().strip("|").split("|")]
                if len(cells) >= 3 and re.search(r"\bchecked\b", cells[2]):
                    terms.append((cells[0], cells[1]))
    return terms


def plain_words(text):
    """The words of a wording as a reader sees them: no tags, no accelerators."""
    return TAG.sub(" ", ENTITY.sub(" ", text)).replace("&&", "&").replace("&", "")


def words_of(text):
    return [w.lower() for w in WORD.findall(PLACEHOLDER.sub(" ", plain_words(text)))]


def loose(text):
    """A wording without case, accelerators, runs of blanks or a closing full stop."""
    return re.sub(r"[\s.]+\Z", "", " ".join(plain_words(text).split())).lower()


def segments(text):
    """The plain-text runs between the tags of a rich text, as readers see them."""
    return [" ".join(s.split()) for s in TAG.split(ENTITY.sub(" ", text)) if s.strip()]


def english_left(english, text):
    """A run of a translated hint that is the English one, words and all."""
    if not TAG.search(english):
        return None
    theirs = {s.lower() for s in segments(english) if len(WORD.findall(s)) >= ENGLISH_SEGMENT_WORDS}
    for segment in segments(text):
        if segment.lower() in theirs:
            return segment
    return None


def literal_percents(text):
    rest = PLACEHOLDER.sub("", text)
    return rest.count("%") + rest.count("\uff05")


def term_faults(english, text, terms):
    """The checked terms whose English occurs in english but not the term in text."""
    missing = []
    words = plain_words(english).lower()
    seen = plain_words(text).lower()
    for term, wanted in terms:
        if re.search(r"(?<!\w)%s(?!\w)" % re.escape(term.lower()), words) and wanted.lower() not in seen:
            missing.append((term, wanted))
    return missing


def accelerator_clashes(name, entries, faults):
    """Two texts of one context sharing a letter where their English letters differ."""
    for i, (where_a, english_a, text_a) in enumerate(entries):
        for where_b, english_b, text_b in entries[i + 1:]:
            if english_a != english_b and text_a == text_b:
                faults.append("%s: %s and %s: the same accelerator %r in one context, English %r and %r"
                              % (name, where_a, where_b, text_a, english_a, english_b))


def compare(code, english_path, path, kept, terms, faults, data):
    name = os.path.basename(path)
    language, plural_count = LANGUAGES[code]
    if not os.path.exists(path):
        faults.append("%s: missing" % name)
        return set()
    try:
        root, translated = messages(path)
    except ET.ParseError as error:
        faults.append("%s: not well-formed XML: %s" % (name, error))
        return set()
    _, english = messages(english_path)
    if root.get("language") != language:
        faults.append("%s: language is %s, not %s" % (name, root.get("language"), language))
    if [k for k, _ in translated] != [k for k, _ in english]:
        have = collections.Counter(k for k, _ in translated)
        want = collections.Counter(k for k, _ in english)
        for key in want - have:
            faults.append("%s: %s / %s: missing" % (name, key[0], key[1]))
        for key in have - want:
            faults.append("%s: %s / %s: not in the English catalogue" % (name, key[0], key[1]))
        if have == want:
            faults.append("%s: the messages are not in the English catalogue's order" % name)
    used = set()
    english_of = dict(english)
    letters = collections.defaultdict(list)
    records = {key: message for key, message in messages_with_records(path)}
    for key, translation in translated:
        if key not in english_of:
            continue
        where = "%s: %s / %s" % (name, key[0], key[1])
        state = translation.get("type") if translation is not None else "missing"
        if state:
            faults.append("%s: %s" % (where, state))
            continue
        source_text = forms(english_of[key], key[3])
        want = source_text[0] if source_text else key[1]
        texts = forms(translation, key[3])
        if key[3] and len(texts) != plural_count:
            faults.append("%s: %d plural forms, %s has %d" % (where, len(texts), code, plural_count))
        for text in texts:
            if not text.strip():
                faults.append("%s: empty" % where)
                continue
            for what, pattern in (("placeholders", PLACEHOLDER), ("tags", TAG), ("entities", ENTITY)):
                if sorted(pattern.findall(text)) != sorted(pattern.findall(want)):
                    faults.append("%s: %s %s, English %s" % (where, what, pattern.findall(text),
                                                             pattern.findall(want)))
                elif what == "tags" and pattern.findall(text) != pattern.findall(want):
                    faults.append("%s: tags out of the English order %s, English %s"
                                  % (where, pattern.findall(text), pattern.findall(want)))
            # "&&" shows one "&" in a widget's text, two in rich text; a lone
            # "&" before a blank shows nothing. A language may write the word
            # for "and" instead.
            literal, english_literal = ENTITY.sub("", text).count("&&"), ENTITY.sub("", want).count("&&")
            if literal > english_literal:
                faults.append("%s: %d literal \"&&\", English %d" % (where, literal, english_literal))
            if len(LONE_AMPERSAND.findall(ENTITY.sub("", text).replace("&&", ""))) > \
                    len(LONE_AMPERSAND.findall(ENTITY.sub("", want).replace("&&", ""))):
                faults.append("%s: a lone \"&\" where English writes \"&&\" or none" % where)
            for edge, pattern in (("leading", LEADING), ("trailing", TRAILING)):
                found, wanted = pattern.search(text).group(), pattern.search(want).group()
                if found != wanted:
                    faults.append("%s: %s blanks %r, English %r" % (where, edge, found, wanted))
            if text.count("\n") != want.count("\n"):
                faults.append("%s: %d line break(s), English %d" % (where, text.count("\n"), want.count("\n")))
            for term, wanted in term_faults(want, text, terms):
                faults.append("%s: the glossary's %r for %r not used" % (where, wanted, term))
            keys = accelerators(want)
            have = accelerators(text)
            if len(have) != len(keys):
                faults.append("%s: %d accelerator(s), English %d" % (where, len(have), len(keys)))
            elif keys and code in SUFFIX_ACCELERATOR:
                if "(&%s)" % keys[0].upper() not in text.upper():
                    faults.append("%s: accelerator not written (&%s)" % (where, keys[0].upper()))
            elif keys and not have[0].isalpha():
                faults.append("%s: accelerator on %r, not a letter" % (where, have[0]))
            if keys and len(have) == len(keys):
                letters[key[0]].append((key[1], keys[0].lower(), have[0].lower()))
            if text in (want, key[1]):
                if key[1] in kept:
                    used.add(key[1])
                else:
                    faults.append("%s: identical to English and not kept in the glossary" % where)
            elif loose(text) in (loose(want), loose(key[1])):
                if key[1] in kept:
                    used.add(key[1])
                else:
                    faults.append("%s: the English but for case, blanks or a full stop, and not kept in the "
                                  "glossary" % where)
            else:
                for fault in foreign_faults(code, key, want, text, data):
                    faults.append("%s: %s" % (where, fault))
            for pattern, fault in TYPOGRAPHY.get(code, ()):
                if pattern.search(TAG.sub("", text)):
                    faults.append("%s: %s" % (where, fault))
            if ELLIPSIS.search(want) and not ELLIPSIS.search(text):
                faults.append("%s: the English closing \"...\" dropped" % where)
            if literal_percents(text) < literal_percents(want):
                faults.append("%s: %d percent sign(s), English %d" % (where, literal_percents(text),
                                                                      literal_percents(want)))
        record = records.get(key)
        wording_now = "\x1f".join(source_text) if source_text else key[1]
        if not record:
            faults.append("%s: no record of the English it was made from" % where)
        elif record != STAMP + english_hash(wording_now):
            faults.append("%s: made from another English wording (%s); the English is now %r"
                          % (where, record, wording_now))
    for context, entries in sorted(letters.items()):
        accelerator_clashes("%s: %s" % (name, context), entries, faults)
    return used


def foreign_faults(code, key, english, text, language):
    """English left inside a translated text, or a text in another of our languages."""
    found = []
    segment = english_left(english, text)
    if segment:
        found.append("English text left: %r" % segment)
    own = set(words_of(english)) | set(words_of(key[1]))
    words = set(words_of(text))
    # A word this message's English has and the language uses nowhere else.
    alone = {w for w in words if language["vocabulary"][code][w] <= 1}
    english_words = sorted(w for w in alone & own if len(w) > 2 and w not in language["english words"][code])
    if english_words and not segment:
        found.append("English word(s) %s in the translation" % ", ".join(english_words))
    for name, script in SCRIPTS:
        if name not in OWN_SCRIPTS.get(code, ()) and script.search(text):
            found.append("written in %s, another of our languages' script" % name)
    # Written in a script of this language's own that the other does not
    # write: the text is this language's, the other one has it wrong.
    def ours_not_theirs(other):
        theirs = OWN_SCRIPTS.get(other, ())
        return any(name not in theirs and script.search(text) for name, script in SCRIPTS
                   if name in OWN_SCRIPTS.get(code, ()))

    if key[1] not in language["shared"][code] and words and words <= (alone - own):
        for other in sorted(language["texts"]):
            if other != code and language["texts"][other].get(key) == text and not ours_not_theirs(other):
                found.append("the %s translation, with words %s uses nowhere else" % (other, code))
                break
    return found


def language_data(folder, codes):
    """What the checks of one language need from all of them: each language's
    translations by message and how many of its messages use each word, and
    the glossaries' kept English words and shared texts."""
    data = {"texts": {}, "vocabulary": {}, "english words": {}, "shared": {}}
    for code in LANGUAGES:
        texts, vocabulary = {}, collections.Counter()
        for stem in STEMS:
            path = os.path.join(folder, "%s_%s.ts" % (stem, code))
            try:
                _, found = messages(path)
            except (OSError, ET.ParseError):
                continue
            for key, translation in found:
                joined = " ".join(forms(translation, key[3]))
                texts[key] = joined
                vocabulary.update(set(words_of(joined)))
        if texts:
            data["texts"][code] = texts
        data["vocabulary"][code] = vocabulary
        glossary = os.path.join(folder, "glossary", code + ".md")
        data["english words"][code] = {w.lower() for w in glossary_table(glossary, "English words kept")}
        data["shared"][code] = glossary_table(glossary, "Same in other languages")
    return data


def messages_with_records(path):
    """(key, the translator comment's record) of each message."""
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source") or "", message.findtext("comment") or "",
                   message.get("numerus") == "yes")
            yield key, (message.findtext("translatorcomment") or "").strip()


def check(folder, code, faults, language):
    glossary = os.path.join(folder, "glossary", code + ".md")
    kept = kept_sources(glossary, faults)
    terms = checked_terms(glossary)
    used = set()
    for stem in STEMS:
        used |= compare(code, os.path.join(folder, stem + "_en.ts"),
                        os.path.join(folder, "%s_%s.ts" % (stem, code)), kept, terms, faults, language)
    for source in sorted(kept - used):
        print("%s: note: kept as in English but translated: %s" % (os.path.basename(glossary), source))


def main(argv):
    if not argv or argv[0].startswith("-"):
        sys.exit(__doc__)
    folder = argv[0]
    codes = argv[1:]
    if not codes:
        found = glob.glob(os.path.join(folder, "halvane_*.ts")) + glob.glob(os.path.join(folder, "orbellib_*.ts"))
        codes = sorted({os.path.basename(p).rsplit("_", 1)[1][:-3] for p in found} - {"en"})
    faults = []
    language = language_data(folder, codes)
    for code in codes:
        if code not in LANGUAGES:
            faults.append("%s: not one of the languages %s" % (code, " ".join(LANGUAGES)))
            continue
        check(folder, code, faults, language)
    for fault in faults:
        print(fault)
    if faults:
        print("%d fault(s) in the catalogues of %s" % (len(faults), " ".join(codes)))
        return 1
    print("the catalogues of %s match the English ones" % (" ".join(codes) or "no language"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
