#!/usr/bin/env python3
"""The translation check finds each kind of fault in a small pair of
catalogues, and nothing else: the text kept by the glossary, the literal
"&&" (or the language's own word for "and"), the Japanese accelerator suffix,
a checked glossary term in use, a translation made from today's English, the
glossary's kept English words, a Japanese text of its own script and a
French catalogue with its no-break spaces pass."""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = sys.argv[1]
FIXTURE = os.path.join(HERE, "fixtures", "translated")

EXPECTED = {
    "halvane_de.ts: Probe / Layer %1: placeholders [], English ['%1']",
    "halvane_de.ts: Probe / Probe_HINT: tags ['<FONT COLOR=\"#18115A\">', '</FONT>', '<br>', '<br>'], "
    "English ['<FONT COLOR=\"#18115A\">', '<b>', '</b>', '</FONT>', '<br>', '<br>']",
    "halvane_de.ts: Probe / Probe_HINT: entities [], English ['&amp;']",
    "halvane_de.ts: Probe / &Save: 0 accelerator(s), English 1",
    "halvane_de.ts: Probe / Clear: unfinished",
    "halvane_de.ts: Probe / Base: identical to English and not kept in the glossary",
    "orbellib_de.ts: language is de, not de_DE",
    "orbellib_de.ts: Library / Stop: missing",
    "orbellib_de.ts: Library / Halt: not in the English catalogue",
    "halvane_jp.ts: Probe / &Save: accelerator not written (&S)",
    "orbellib_jp.ts: missing",
    # One dialog's buttons sharing a letter their English ones do not.
    "halvane_de.ts: Probe: &Apply and &Don't apply: the same accelerator 'a' in one context, English 'a' and 'd'",
    "halvane_jp.ts: Probe: &Save and &Apply: the same accelerator 'a' in one context, English 's' and 'a'",
    # "&&" turned into a lone "&", and "&" (an entity in rich text) into "&&".
    "halvane_de.ts: Probe / Light && Shade: a lone \"&\" where English writes \"&&\" or none",
    "halvane_de.ts: Probe / Shade_HINT: entities [], English ['&amp;']",
    "halvane_de.ts: Probe / Shade_HINT: 1 literal \"&&\", English 0",
    "halvane_de.ts: Probe / Hand_HINT: tags out of the English order ['</b>', '<b>'], English ['<b>', '</b>']",
    "halvane_de.ts: Probe / GpuLine: leading blanks '', English ' '",
    "halvane_de.ts: Probe / GpuLine: trailing blanks '', English '\\n'",
    "halvane_de.ts: Probe / GpuLine: 0 line break(s), English 1",
    "halvane_de.ts: Probe / Top layer: the glossary's 'Ebene' for 'layer' not used",
    # Translations whose English changed after they were made, or that do
    # not say which English they were made from.
    "halvane_de.ts: Probe / Reset Angle: made from another English wording (en:eddecc76af); "
    "the English is now 'Reset Rotation and Tilt'",
    "halvane_jp.ts: Probe / Reset Angle: made from another English wording (en:eddecc76af); "
    "the English is now 'Reset Rotation and Tilt'",
    "halvane_de.ts: Probe / Blob: no record of the English it was made from",
    # A text in another of our languages: in its script, and the same as
    # that language's translation (the Japanese one is its own).
    "halvane_de.ts: Probe / Move up: written in Japanese kana, another of our languages' script",
    "halvane_de.ts: Probe / Move up: written in Han characters, another of our languages' script",
    "halvane_de.ts: Probe / Move up: the jp translation, with words de uses nowhere else",
    "halvane_de.ts: Probe / Move to top: the fr translation, with words de uses nowhere else",
    # English left inside a translated text; English but for case or a full
    # stop; the English closing "..." and percent sign dropped. The German
    # glossary's kept English words and the Japanese kept "%1%" pass.
    "halvane_de.ts: Probe / Copy element: English word(s) copy in the translation",
    "halvane_de.ts: Probe / Move_HINT: English text left: 'Drags the picture around the window.'",
    "halvane_de.ts: Probe / Rename: the English but for case, blanks or a full stop, and not kept in the glossary",
    "halvane_de.ts: Probe / Move down: the English but for case, blanks or a full stop, and not kept in the "
    "glossary",
    "halvane_de.ts: Probe / Rename element...: the English closing \"...\" dropped",
    "halvane_de.ts: Probe / %1%: 0 percent sign(s), English 1",
    # Typography: an ordinary space before a French colon; a blank beside
    # Japanese quotes and a half-width colon after Japanese text.
    "halvane_fr.ts: Probe / Cannot open '%1': %2: an ordinary space by French punctuation, not U+00A0 or U+202F",
    "halvane_jp.ts: Probe / Cannot open '%1': %2: a blank beside full-width quotes",
    "halvane_jp.ts: Probe / Cannot open '%1': %2: half-width punctuation after Japanese text",
}

run = subprocess.run([sys.executable, TOOL, FIXTURE], stdout=subprocess.PIPE, universal_newlines=True)
lines = set(run.stdout.splitlines())
faults = {line for line in lines if " fault(s) in the catalogues of " not in line}
failed = False
if run.returncode != 1:
    print("exit status %d, not 1" % run.returncode)
    failed = True
for line in sorted(EXPECTED - faults):
    print("not reported: " + line)
    failed = True
for line in sorted(faults - EXPECTED):
    print("reported besides: " + line)
    failed = True
print(run.stdout)
sys.exit(1 if failed else 0)
