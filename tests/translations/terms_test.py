#!/usr/bin/env python3
"""The Go terms table of translations/README.md held against every catalogue.

Where an English text holds a term of the table's first column (one of its
forms, as whole words, in any case), its translation holds one of that
language's forms (anywhere, in any case). Of two terms that overlap in an
English text ("capturing race" and "capture"), the longer one counts. Every
form of a plural entry is checked.

    terms_test.py SOURCE_DIR
"""
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

GLOSS = re.compile(r"\([^)]*\)|（[^）]*）")


def forms(cell):
    """The forms of one table cell: ' / ' between them, glosses in brackets left out."""
    return [f.strip() for f in GLOSS.sub("", cell).split(" / ") if f.strip()]


def terms_tables(readme):
    """{language: [(english forms, forms)]} from the README's tables under "## Go terms"."""
    section = readme.split("\n## Go terms", 1)[1].split("\n## ", 1)[0]
    terms = {}
    header = None
    for line in section.splitlines():
        if not line.startswith("|"):
            header = None
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if header is None:
            header = cells
        elif not set("".join(cells)) <= set("-: "):
            for language, cell in zip(header[1:], cells[1:]):
                terms.setdefault(language, []).append((forms(cells[0]), forms(cell)))
    return terms


def english_spans(text, rows):
    """The rows whose English forms the text holds, each once, longer matches first."""
    found = []
    for index, (english, _) in enumerate(rows):
        for form in english:
            for m in re.finditer(r"(?<!\w)" + re.escape(form) + r"(?!\w)", text, re.IGNORECASE):
                found.append((m.end() - m.start(), m.start(), m.end(), index))
    taken, rows_found = [], []
    for _, start, end, index in sorted(found, key=lambda f: -f[0]):
        if any(start < e and s < end for s, e in taken):
            continue
        taken.append((start, end))
        rows_found.append(index)
    return sorted(set(rows_found))


def messages(catalogue):
    """(context, source, comment, [translations]) of every entry of a catalogue."""
    for context in ET.parse(catalogue).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            texts = [f.text or "" for f in translation.findall("numerusform")] or [translation.text or ""]
            yield name, message.findtext("source"), message.findtext("comment") or "", texts


def failures(source_dir):
    tables = terms_tables((source_dir / "translations/README.md").read_text(encoding="utf-8"))
    found = []
    for language, rows in tables.items():
        catalogue = source_dir / f"translations/seki_{language.replace('-', '_')}.ts"
        if not catalogue.exists():
            found.append(f"{language}: the terms table names a language without a catalogue")
            continue
        for context, source, comment, texts in messages(catalogue):
            for index in english_spans(source, rows):
                english, wanted = rows[index]
                for text in texts:
                    if not any(w.casefold() in text.casefold() for w in wanted):
                        where = f"{context} {comment}".strip()
                        found.append(f"{language} [{where}] {source!r}: {english[0]!r} wants "
                                     f"{' / '.join(wanted)!r} in {text!r}")
    return tables, found


def main():
    tables, found = failures(Path(sys.argv[1]))
    if len(tables) != 8 or any(len(rows) < 15 for rows in tables.values()):
        print(f"terms: the README's tables are not where they should be: {sorted(tables)}")
        return 1
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
