#!/usr/bin/env python3
"""Reads an LFPD file (the digital tax books of Ato COTEPE/ICMS 35/05) knowing nothing but its layout, and lists what
is wrong with it: the fields of each record, the order and nesting of the blocks, the closing counts, the participants,
items and natures that the documents cite without block 0 listing them, and the documents whose parts do not add up.

    lfpd_reader.py FILE
"""
import sys
from collections import Counter, defaultdict
from decimal import Decimal

# Fields of each record, its name included.
FIELDS = {
    "0000": 19, "0001": 2, "0005": 12, "0015": 4, "0020": 3, "0100": 16, "0125": 7, "0150": 14, "0175": 10,
    "0200": 5, "0400": 3, "0990": 2,
    "A001": 3, "A020": 26, "A200": 12, "A300": 18, "A350": 27, "A990": 2,
    "B001": 3, "B990": 2,
    "C001": 2, "C020": 25, "C300": 24, "C550": 15, "C600": 27, "C990": 2,
    "D001": 2, "D990": 2, "E001": 2, "E990": 2, "H001": 2, "H020": 3, "H990": 2, "8001": 3, "8990": 2,
    "9001": 2, "9900": 3, "9990": 2, "9999": 2,
}
BLOCKS = "0ABCDEH89"
# What may follow each record within its block; None opens the block.
FOLLOWS = {
    "0000": {None}, "0001": {"0000"}, "0005": {"0001"}, "0015": {"0005", "0015"},
    "0020": {"0005", "0015"}, "0100": {"0005", "0015", "0020"}, "0125": {"0005", "0015", "0020", "0100"},
    "0150": {"0125", "0175"}, "0175": {"0150"}, "0200": {"0125", "0175", "0200"},
    "0400": {"0125", "0175", "0200", "0400"}, "0990": {"0125", "0175", "0200", "0400"},
    "A001": {None}, "A020": {"A001", "A020", "A200"}, "A200": {"A020", "A200"},
    "A300": {"A001", "A020", "A200", "A300"}, "A350": {"A001", "A020", "A200", "A300", "A350"},
    "A990": {"A001", "A020", "A200", "A300", "A350"},
    "B001": {None}, "B990": {"B001"},
    "C001": {None}, "C020": {"C001", "C020", "C300"}, "C300": {"C020", "C300"},
    "C550": {"C001", "C020", "C300", "C550"}, "C600": {"C001", "C020", "C300", "C550", "C600"},
    "C990": {"C001", "C020", "C300", "C550", "C600"},
    "D001": {None}, "D990": {"D001"}, "E001": {None}, "E990": {"E001"},
    "H001": {None}, "H020": {"H001"}, "H990": {"H020"}, "8001": {None}, "8990": {"8001"},
    "9001": {None}, "9900": {"9001", "9900"}, "9990": {"9900"}, "9999": {"9990"},
}


def amount(text):
    return Decimal(text.replace(",", "."))


def read(path):
    """The records, as lists of fields without the outer bars."""
    with open(path, "rb") as file:
        content = file.read().decode("cp1252")
    if not content.endswith("\r\n"):
        raise ValueError("the last line has no CR LF")
    return [line.split("|")[1:-1] for line in content[:-2].split("\r\n")]


def structure(records):
    problems = []
    blocks = []
    previous = None
    for number, fields in enumerate(records, 1):
        name = fields[0] if fields else ""
        if name not in FIELDS:
            problems.append(f"line {number}: unknown record {name!r}")
            continue
        if len(fields) != FIELDS[name]:
            problems.append(f"line {number}: {name} has {len(fields)} fields, not {FIELDS[name]}")
        block = "9" if name == "9999" else name[0]
        if not blocks or blocks[-1][0] != block:
            blocks.append([block, 0])
            previous = None
        blocks[-1][1] += 1
        if previous not in FOLLOWS[name]:
            problems.append(f"line {number}: {name} after {previous}")
        previous = name
    order = "".join(block for block, _ in blocks)
    if order != BLOCKS:
        problems.append(f"the blocks come as {order}, not {BLOCKS}")
    return problems, dict(blocks)


def counts(records, lines_in_block):
    problems = []
    types = Counter(fields[0] for fields in records)
    for fields in records:
        name = fields[0]
        if name.endswith("990") and name != "9990" and int(fields[1]) != lines_in_block.get(name[0]):
            problems.append(f"{name} counts {fields[1]}, its block has {lines_in_block.get(name[0])}")
        if name == "9990" and int(fields[1]) != lines_in_block.get("9"):
            problems.append(f"9990 counts {fields[1]}, block 9 has {lines_in_block.get('9')}")
        if name == "9999" and int(fields[1]) != len(records):
            problems.append(f"9999 counts {fields[1]}, the file has {len(records)}")
    stated = {fields[1]: int(fields[2]) for fields in records if fields[0] == "9900"}
    # 9990 is left out of the 9900 lines.
    expected = {name: count for name, count in types.items() if name != "9990"}
    if stated != expected:
        wrong = sorted(set(stated.items()) ^ set(expected.items()))
        problems.append(f"the 9900 lines disagree with the file: {wrong}")
    return problems


def cited(records):
    """What the documents name that block 0 must list."""
    listed = defaultdict(set)
    for fields in records:
        for record, field, kind in (("0150", 1, "participant"), ("0200", 1, "item"), ("0400", 1, "nature")):
            if fields[0] == record:
                listed[kind].add(fields[field])
    problems = []
    for fields in records:
        for record, field, kind in (("A020", 3, "participant"), ("C020", 3, "participant"), ("A200", 2, "item"),
                                    ("C300", 2, "item"), ("A020", 12, "nature"), ("C020", 10, "nature")):
            if fields[0] == record and fields[field] and fields[field] not in listed[kind]:
                problems.append(f"{record} cites the {kind} {fields[field]!r}, which block 0 does not list")
        if fields[0] in ("A200", "C300") and not fields[5]:
            problems.append(f"{fields[0]} of item {fields[2]!r} has no unit")
    return problems


def sums(records):
    """The items against their invoices, and the parts of each live coupon against its total."""
    problems = []
    invoice, items = None, Decimal(0)

    def close():
        if invoice is not None:
            total = amount(invoice[17] if invoice[0] == "A020" else invoice[14])
            if items != total:
                problems.append(f"{invoice[0]} {invoice[8 if invoice[0] == 'A020' else 7]}: items {items}, {total}")

    services = {}
    for fields in records:
        if fields[0] in ("A020", "C020"):
            close()
            invoice, items = fields, Decimal(0)
        elif fields[0] in ("A200", "C300"):
            items += amount(fields[6])
        elif fields[0] == "A350":
            services[(fields[6], fields[9])] = fields
    close()

    goods = set()
    for fields in records:
        if fields[0] != "C600":
            continue
        key = (fields[6], fields[9])
        goods.add(key)
        total = amount(fields[11])
        parts = sum(amount(fields[i]) for i in (22, 24, 25, 26))
        if key in services:
            parts += amount(services[key][22])
        if fields[4] == "02":
            parts = amount(fields[14])
        if parts != total:
            problems.append(f"C600 of COO {fields[9]}: its parts make {parts}, its total is {total}")
    for key, fields in services.items():
        if key not in goods and fields[4] == "00" and amount(fields[22]) != amount(fields[12]):
            problems.append(f"A350 of COO {fields[9]}: services {fields[22]}, total {fields[12]}")
    return problems


def days(records):
    """The total of the live coupons of each printer day, and its reduction counter."""
    found = {}
    problems = []
    coupons = {}
    for fields in records:
        if fields[0] in ("A350", "C600"):
            # A coupon with goods and services has both lines, with the same total.
            coupons[(fields[6], fields[9])] = fields
    totals = defaultdict(Decimal)
    for (serial, _), fields in coupons.items():
        day = (serial, fields[10])
        crz = found.setdefault(day, fields[8])
        if crz != fields[8] or not crz.isdigit() or int(crz) == 0:
            problems.append(f"the coupons of {day} name the reductions {crz} and {fields[8]}")
        if fields[4] == "00":
            totals[day] += amount(fields[12] if fields[0] == "A350" else fields[11])
    return dict(totals), problems


def problems(path):
    records = read(path)
    found, lines_in_block = structure(records)
    return found + counts(records, lines_in_block) + cited(records) + sums(records) + days(records)[1]


if __name__ == "__main__":
    listed = problems(sys.argv[1])
    print("\n".join(listed) or "The file reads whole.")
    sys.exit(1 if listed else 0)
