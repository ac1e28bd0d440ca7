#!/usr/bin/env python3
"""Checks that every message number has one name and one text, and is used by its name."""
import os
import re

from sources import place, read_sources, run

FILES = {"Msg": "resources/zqcfmens.txt", "MsgERP": "resources/zqcemens.txt"}

LINE = re.compile(r"(\d{6}) \S")
NAMESPACE = re.compile(r"namespace (Msg|MsgERP) \{(.*?)^\}", re.S | re.M)
CONSTANT = re.compile(r"constexpr\s+\w+\s+(\w+)\s*=\s*([^;]*);")
BARE_NUMBER = re.compile(r"(Falha|ExibeMensagem|SetAviso|SetQuestionamento)\(\s*(?!0[uU]?\s*[,)])\d")


def read_texts(root, path, problems):
    """The numbers that have a text."""
    numbers = set()
    last = -1
    with open(os.path.join(root, path), encoding="utf-8", newline="\n") as file:
        for index, line in enumerate(file, 1):
            if line.startswith(("#", "\n")):
                continue
            match = LINE.match(line)
            if not match or "\r" in line or not line.endswith("\n"):
                problems.append(f"{path}:{index}: expected six digits, a blank, the text and LF")
                continue
            if int(match[1]) in numbers:
                problems.append(f"{path}:{index}: message {int(match[1])} has two lines")
            elif int(match[1]) < last:
                problems.append(f"{path}:{index}: message {int(match[1])} is out of number order")
            last = max(last, int(match[1]))
            if line.encode("cp1252", "replace").decode("cp1252") != line:
                problems.append(f"{path}:{index}: a character is not in Windows-1252")
            numbers.add(int(match[1]))
    return numbers


def constants(sources):
    """Yields the place, namespace, name and value of each message constant."""
    for path, text in sources.items():
        for block in NAMESPACE.finditer(text):
            for match in CONSTANT.finditer(text, *block.span(2)):
                yield place(path, text, match.start()), block[1], match[1], match[2].strip()


def check(root):
    problems = []
    texts = {namespace: read_texts(root, path, problems) for namespace, path in FILES.items()}
    sources = {path: text for path, text in read_sources(root).items() if not path.startswith("tests/")}

    seen = {}
    for where, namespace, name, value in constants(sources):
        if not re.fullmatch(r"[1-9]\d*", value):
            problems.append(f"{where}: {name} must be a plain decimal number")
            continue
        if int(value) not in texts[namespace]:
            problems.append(f"{where}: message {value} ({name}) has no text in {FILES[namespace]}")
        for key in (name, value):
            if (first := seen.setdefault((namespace, key), where)) != where:
                problems.append(f"{where}: message {key} is already named at {first}")

    for path, text in sources.items():
        for match in BARE_NUMBER.finditer(text):
            if not re.match(r"\w", text[match.start() - 1 : match.start()]):
                problems.append(f"{place(path, text, match.start())}: give {match[1]} a Msg:: constant, not a number")
    return problems


if __name__ == "__main__":
    run(check)
