#!/usr/bin/env python3
"""Each catalogue in its language's own typography (translations/README.md):
French puts a no-break space before : ; ? and !; German, Spanish, Russian and
Korean put no space before a colon; Japanese and Chinese write the full-width
colon; the tilde of "~!" is dropped in German, French, Spanish and Russian.

    typography_test.py SOURCE_DIR
"""
import re
import sys
from pathlib import Path

from terms_test import messages

NO_SPACE_BEFORE_COLON = (r"\s:", "a space before a colon")
NO_TILDE = (r"~|～", "a tilde")
FULL_WIDTH_COLON = (r":", "an ASCII colon where the full-width ： belongs")
RULES = {
    "fr": [(r"(?<!\u00a0)[:;?!]|\u00a0\u00a0", "no single no-break space before : ; ? or !"), NO_TILDE],
    "de": [NO_SPACE_BEFORE_COLON, NO_TILDE],
    "es": [NO_SPACE_BEFORE_COLON, NO_TILDE],
    "ru": [NO_SPACE_BEFORE_COLON, NO_TILDE],
    "ko": [NO_SPACE_BEFORE_COLON],
    "ja": [FULL_WIDTH_COLON],
    "zh_CN": [FULL_WIDTH_COLON],
    "zh_TW": [FULL_WIDTH_COLON],
}


def faults(source_dir):
    found = []
    for language, rules in RULES.items():
        for context, source, comment, texts in messages(source_dir / f"translations/seki_{language}.ts"):
            for text in texts:
                for pattern, fault in rules:
                    if re.search(pattern, text):
                        found.append(f"{language} [{context} {comment}] {source!r}: {fault} in {text!r}")
    return found


def main():
    found = faults(Path(sys.argv[1]))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
