"""What the checks of the source tree share."""
import os
import sys


def read_sources(root):
    """Maps the path of every C++ file, relative to the root, to its text."""
    sources = {}
    for folder, subfolders, names in os.walk(root):
        subfolders[:] = [s for s in subfolders if not s.startswith(".") and (folder != root or s != "build")]
        for name in names:
            if name.endswith((".h", ".cpp")):
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as file:
                    sources[os.path.relpath(path, root)] = file.read()
    return dict(sorted(sources.items()))


def place(path, text, position):
    line = text.count("\n", 0, position) + 1
    return f"{path}:{line}"


def run(check):
    """Prints the problems that check(root) yields, and fails when there is any."""
    if len(sys.argv) != 2 or not os.path.isdir(sys.argv[1]):
        sys.exit(f"usage: {sys.argv[0]} ROOT")
    sys.exit("\n".join(check(sys.argv[1])) or None)
