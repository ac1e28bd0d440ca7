#!/usr/bin/env python3
"""Checks that includes follow the dependencies that docs/architecture.md draws."""
import re

from sources import place, read_sources, run

BASE = {"platform", "base"}
RECORDS = BASE | {"data/records"}
FILES = RECORDS | {"data/files"}
ACCESS = FILES | {"data/access"}
DOMAIN = ACCESS | {"erp", "rules", "xml", "tef", "fiscal", "check"}
PXDATA = DOMAIN | {"data/services"}
UI = PXDATA | {"printer", "ui"}
SYSTEM = UI | {"host", "programs"}

# What the headers of each folder may include.
HEADERS = {
    "platform": {"platform"},
    "base": BASE,
    "data/records": RECORDS,
    "data/files": FILES,
    "data/access": ACCESS,
    **{folder: DOMAIN for folder in DOMAIN - ACCESS},
    "data/services": PXDATA,
    "host": PXDATA | {"host"},
    "printer": BASE | {"printer"},
    "ui": UI,
    "programs": UI | {"programs"},
    "sim": SYSTEM | {"sim"},
    "tests": SYSTEM | {"sim", "tests"},
    "bench": SYSTEM | {"sim", "tests", "bench"},
}
# Inside the data library a .cpp file may reach up, as the facade does to the services: no other file inherits that.
SOURCES = {**HEADERS, **{folder: PXDATA for folder in PXDATA - BASE}}

INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"\n]+)', re.M)
QT = re.compile(r"Q[A-Zt]\w*(/.*)?|q[a-z_]+\.h")
MAY_USE_QT = re.compile(r"((tests|bench)/(support/)?)?(ui|programs)[/_A-Z]")
PRIVATE_LIBRARY = re.compile(r"openssl/|zlib\.h|tinyxml|grpc|google/protobuf/|xmlsec/|libxml/")


def folder_of(path):
    return next((folder for folder in HEADERS if path.startswith(folder + "/")), None)


def private_libraries(includes):
    """Maps each header that brings in such a library, by itself or through other headers, to that library."""
    found = {}
    while True:
        known = len(found)
        for path, _, _, name in includes:
            if path.endswith(".h") and (name in found or PRIVATE_LIBRARY.match(name)):
                found.setdefault(path, found.get(name, name))
        if len(found) == known:
            return found


def problem_of(path, quoted, name, libraries):
    folder, target = folder_of(path), folder_of(name)
    if QT.fullmatch(name) and not MAY_USE_QT.match(path):
        return "Qt belongs under ui/ and programs/, and their tests and benchmarks"
    if quoted and (".." in name or not (target or name.endswith((".moc", ".pb.h")))):
        return "includes are written from the root"
    if target and target not in (HEADERS if path.endswith(".h") else SOURCES)[folder]:
        return f"{folder}/ may not depend on {target}/"
    if name in libraries and target != folder and folder not in ("tests", "bench"):
        return f"it brings <{libraries[name]}> out of {target}/"
    return None


def check(root):
    sources = read_sources(root)
    yield from (f"{path}: its folder has no place in check_includes.py" for path in sources if not folder_of(path))
    includes = [
        (path, match.start(), match[1] == '"', match[2])
        for path, text in sources.items()
        if folder_of(path)
        for match in INCLUDE.finditer(text)
    ]
    libraries = private_libraries(includes)
    for path, position, quoted, name in includes:
        if problem := problem_of(path, quoted, name, libraries):
            yield f"{place(path, sources[path], position)}: {name}: {problem}"


if __name__ == "__main__":
    run(check)
