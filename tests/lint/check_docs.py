#!/usr/bin/env python3
"""Checks that the README and the pages of docs/ hold no merge left half done, and that every page, file or folder that
they link to is in the tree."""
import os
import re

from sources import place, run

# The lines that open and close what a merge left to choose; a line of "=" alone may underline a title.
CONFLICT = re.compile(r"^(<{7}|>{7})( |$)", re.M)
# [text](target) with a target inside the tree: no scheme, no anchor alone.
LINK = re.compile(r"\]\(([^)\s#:]+)(#[^)]*)?\)")


def pages(root):
    readme = os.path.join(root, "README.md")
    if os.path.isfile(readme):
        yield readme
    docs = os.path.join(root, "docs")
    if os.path.isdir(docs):
        for name in sorted(os.listdir(docs)):
            if name.endswith(".md"):
                yield os.path.join(docs, name)


def check(root):
    for path in pages(root):
        with open(path, encoding="utf-8") as file:
            text = file.read()
        name = os.path.relpath(path, root)
        for conflict in CONFLICT.finditer(text):
            yield f"{place(name, text, conflict.start())}: a conflict marker of a merge"
        for link in LINK.finditer(text):
            target = os.path.normpath(os.path.join(os.path.dirname(path), link.group(1)))
            if not os.path.exists(target):
                yield f"{place(name, text, link.start())}: links to {link.group(1)}, which is no file of the tree"


if __name__ == "__main__":
    run(check)
