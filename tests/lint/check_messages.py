#!/usr/bin/env python3
"""Checks that every message number has one name and one text, and is used by its name; that a message filled with
values gets one for each mark of its text; that a message with marks is never shown as it stands; and that a box
with Yes and No shows a question, and only such a box does."""
import os
import re
from collections import namedtuple

from sources import place, read_sources, run

FILES = {"Msg": "resources/zqcfmens.txt", "MsgERP": "resources/zqcemens.txt"}

LINE = re.compile(r"(\d{6}) \S")
NAMESPACE = re.compile(r"namespace (Msg|MsgERP) \{(.*?)^\}", re.S | re.M)
CONSTANT = re.compile(r"constexpr\s+\w+\s+(\w+)\s*=\s*([^;]*);")
BARE_NUMBER = re.compile(r"(Falha|ExibeMensagem|SetAviso|SetQuestionamento)\(\s*(?!0[uU]?\s*[,)])\d")
# The two ways a text is filled: ExibeMensagemFormatada(Msg::X, style, values...) and
# PreencheMensagem(LeTextoMensagem(Msg::X...), values...). The first argument given is the one that names the text.
FILLED = {
    "ExibeMensagemFormatada(": re.compile(r"\s*(Msg|MsgERP)::(\w+)\s*$"),
    "PreencheMensagem(": re.compile(r"\s*LeTextoMensagem\(\s*(Msg|MsgERP)::(\w+)\b.*$", re.S),
}
FILLED_SKIP = {"ExibeMensagemFormatada(": 2, "PreencheMensagem(": 1}
# The calls that show a message's text as it stands, and the names in their first argument (a choice between two
# messages names both).
BARE = re.compile(r"(?<![\w:])ExibeMensagem\(")
NAMED = re.compile(r"\b(Msg|MsgERP)::(\w+)\b")
# The styles of a box, and whether each asks Yes or No.
STYLES = {"kCaixaPergunta": True, "kCaixaAviso": False, "kCaixaErro": False, "kCaixaInformacao": False}
# The calls that only a question fits.
ASKING = re.compile(r"(?<![\w:])(?:Questiona|SetQuestionamento)\(")
# What the checks know of a message's text: how many marks it has, and whether it asks something.
Text = namedtuple("Text", "marks asks")
# The marks that PreencheMensagem fills, as it reads them; "%%" is a percent sign, and a lone one is text.
MARK = re.compile(r"%%|%-?\d{0,3}(?!\d)(?:I64)?(?:ll)?l?h?[sdiu]")


def read_texts(root, path, problems):
    """The numbers that have a text, with what the checks know of each."""
    numbers = {}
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
            marks = sum(mark[0] != "%%" for mark in MARK.finditer(line[7:]))
            numbers[int(match[1])] = Text(marks, line.rstrip().endswith("?"))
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

    values = {(namespace, name): int(value) for _, namespace, name, value in constants(sources) if value.isdigit()}
    for path, text in sources.items():
        for call, first in FILLED.items():
            for found in re.finditer(r"(?<![\w:])" + re.escape(call), text):
                start = found.start()
                arguments = split_arguments(text, found.end() - 1)
                named = first.match(arguments[0]) if arguments else None
                number = named and values.get((named[1], named[2]))
                if number is None or number not in texts[named[1]]:
                    continue
                given, marks = len(arguments) - FILLED_SKIP[call], texts[named[1]][number].marks
                if given != marks:
                    problems.append(
                        f"{place(path, text, start)}: message {number} ({named[2]}) has {marks} marks and is given "
                        f"{given} values"
                    )
        for found in BARE.finditer(text):
            arguments = split_arguments(text, found.end() - 1)
            style = arguments[1].strip() if len(arguments) > 1 else ""
            for number, name, known in named_in(arguments[0] if arguments else "", values, texts):
                if known.marks:
                    problems.append(
                        f"{place(path, text, found.start())}: message {number} ({name}) has marks to fill, so "
                        "show it with ExibeMensagemFormatada"
                    )
                if style in STYLES and STYLES[style] != known.asks:
                    problems.append(
                        f"{place(path, text, found.start())}: message {number} ({name}) "
                        + ("asks a question, so show it with kCaixaPergunta" if known.asks else
                           f"asks nothing, yet {style} offers Yes and No")
                    )
        for found in ASKING.finditer(text):
            arguments = split_arguments(text, found.end() - 1)
            for number, name, known in named_in(arguments[0] if arguments else "", values, texts):
                if not known.asks:
                    problems.append(f"{place(path, text, found.start())}: message {number} ({name}) asks nothing")
    return problems


def named_in(argument, values, texts):
    """The number, name and text of each message that the argument names, of those that have a text."""
    for named in NAMED.finditer(argument):
        number = values.get((named[1], named[2]))
        if number is not None and number in texts[named[1]]:
            yield number, named[2], texts[named[1]][number]


def split_arguments(text, start):
    """The top-level arguments of the call whose parenthesis opens at `start`; [] when it does not close."""
    arguments, depth, current, index = [], 0, "", start + 1
    while index < len(text):
        char = text[index]
        if char in "\"'":
            end = index + 1
            while end < len(text) and text[end] != char:
                end += 2 if text[end] == "\\" else 1
            current += text[index : end + 1]
            index = end + 1
            continue
        if char in "([{":
            depth += 1
        elif char in ")]}":
            if depth == 0:
                return [*arguments, current] if current.strip() or arguments else []
            depth -= 1
        elif char == "," and depth == 0:
            arguments.append(current)
            current = ""
            index += 1
            continue
        current += char
        index += 1
    return []


if __name__ == "__main__":
    run(check)
