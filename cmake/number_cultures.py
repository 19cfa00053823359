#!/usr/bin/env python3
"""Writes the number symbols of every culture in the common locale data as a C++ table.

Usage: number_cultures.py CLDR_COMMON_DIR OUTPUT_FILE

Each locale's symbols are resolved through its parents (explicit parent locales first,
then the tag cut at its last subtag, then root), so every row is complete and the game
needs no inheritance at run time. Only the Latin-digit symbols are taken: the game draws
Western digits in every language.
"""
import pathlib
import sys
import xml.etree.ElementTree as ET


def text_of(element, path):
    for found in element.findall(path):
        if "alt" not in found.attrib and found.text is not None:
            return found.text
    return None


def read_locale(path):
    """The number fields a locale file sets itself (None where it inherits)."""
    numbers = ET.parse(path).getroot().find("numbers")
    if numbers is None:
        return {}
    fields = {}
    for symbols in numbers.findall("symbols"):
        if symbols.get("numberSystem") == "latn" and "alt" not in symbols.attrib:
            fields["decimal"] = text_of(symbols, "decimal")
            fields["group"] = text_of(symbols, "group")
    for formats in numbers.findall("decimalFormats"):
        if formats.get("numberSystem") == "latn" and "alt" not in formats.attrib:
            for length in formats.findall("decimalFormatLength"):
                if "type" not in length.attrib:
                    fields["pattern"] = text_of(length, "decimalFormat/pattern")
    fields["minimumGrouping"] = text_of(numbers, "minimumGroupingDigits")
    return {key: value for key, value in fields.items() if value is not None}


def parent_locales(common):
    tree = ET.parse(common / "supplemental" / "supplementalData.xml").getroot()
    parents = {}
    for entry in tree.iter("parentLocale"):
        if entry.get("component"):
            continue
        for locale in entry.get("locales", "").split():
            parents[locale] = entry.get("parent")
    return parents


def group_sizes(pattern):
    """Primary and secondary group sizes of a pattern such as "#,##,##0.###" (0 when ungrouped)."""
    integer = pattern.split(";")[0].split(".")[0]
    groups = integer.split(",")
    if len(groups) < 2:
        return 0, 0
    primary = len(groups[-1])
    secondary = len(groups[-2]) if len(groups) > 2 else primary
    return primary, secondary


def resolve(name, own, parents):
    chain = []
    while name:
        chain.append(name)
        if name == "root":
            break
        name = parents.get(name) or (name.rsplit("_", 1)[0] if "_" in name else "root")
    fields = {}
    for step in reversed(chain):
        fields.update(own.get(step, {}))
    return fields


def cpp_string(text):
    """A C++ literal of the UTF-8 bytes; a non-ASCII character is escaped byte by byte."""
    out = []
    for char in text:
        if char in '"\\':
            out.append("\\" + char)
        elif 32 <= ord(char) < 127:
            out.append(char)
        else:
            out.append("".join(f"\\{byte:03o}" for byte in char.encode("utf-8")))
    return '"' + "".join(out) + '"'


def main():
    common = pathlib.Path(sys.argv[1])
    output = pathlib.Path(sys.argv[2])
    own = {path.stem: read_locale(path) for path in (common / "main").glob("*.xml")}
    parents = parent_locales(common)
    rows = []
    for name in own:
        if name == "root":
            continue
        fields = resolve(name, own, parents)
        primary, secondary = group_sizes(fields["pattern"])
        minimum = int(fields.get("minimumGrouping", "1"))
        tag = name.replace("_", "-")
        rows.append((tag, fields["group"], fields["decimal"], primary, secondary, minimum))
    rows.sort()
    lines = [
        "// Written by cmake/number_cultures.py from the common locale data; do not edit.",
        f"// {len(rows)} cultures, sorted by tag.",
    ]
    for tag, group, decimal, primary, secondary, minimum in rows:
        lines.append(f"{{{cpp_string(tag)}, {cpp_string(group)}, {cpp_string(decimal)}, "
                     f"{primary}, {secondary}, {minimum}}},")
    output.parent.mkdir(parents=True, exist_ok=True)
    text = "\n".join(lines) + "\n"
    if not output.exists() or output.read_text(encoding="utf-8") != text:
        output.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
