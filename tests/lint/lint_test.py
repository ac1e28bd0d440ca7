#!/usr/bin/env python3
"""Gives the checks small trees with one fault each, since on the real tree they only ever pass."""
import pathlib
import tempfile
import unittest

import check_docs
import check_includes
import check_messages

TEXTS = "resources/zqcfmens.txt"


def named(name, number):
    return f"namespace Msg {{\ninline constexpr NumeroMensagem {name} = {number};\n}}\n"


SOUND_TREE = {
    TEXTS: "# comment\n000018 Não gravou\n",
    "resources/zqcemens.txt": "000020 Gravou %s em 100% de %03d%%\n000021 Gravar de novo?\n",
    "base/MsgBase.h": named("NaoGravou", 18) + (named("Gravou", 20) + named("DeNovo", 21)).replace("Msg", "MsgERP"),
    "rules/A.cpp": '#include "xml/Outer.h"\nFalha(Msg::NaoGravou); SetAviso(0); ContaFalha(3);\n'
    'ExibeMensagemFormatada(MsgERP::Gravou, kCaixaAviso, Formata("%s, %d", a, f(b, c)), "x,y");\n'
    "PreencheMensagem(LeTextoMensagem(MsgERP::Gravou, semTexto), a, b);\nExibeMensagem(Msg::NaoGravou, kCaixaAviso);\n"
    "ExibeMensagem(MsgERP::DeNovo, kCaixaPergunta); Questiona(MsgERP::DeNovo, campo);",
    "xml/Outer.h": "",
    "xml/Inner.h": "#include <tinyxml.h>",
    "data/access/A.cpp": '#include "data/services/B.h"',
    "tests/ui/A.cpp": '#include <QWidget>\n#include "sim/B.h"\nFalha(18);',
    "README.md": "# A\n\nSee [the pages](docs/a.md#top) and [the site](https://example.com/b.md).\n",
    "docs/a.md": "Title\n=======\nBack to [the start](../README.md).\n",
}

FAULTS = [
    ("base/A.h", '#include "data/records/B.h"', "may not depend"),
    ("data/access/A.h", '#include "data/services/B.h"', "may not depend"),
    ("printer/A.cpp", '#include "data/records/B.h"', "may not depend"),
    ("programs/A.cpp", '#include "sim/B.h"', "may not depend"),
    ("base/A.cpp", '#include "B.h"', "from the root"),
    ("base/A.cpp", "#include <QtCore/QString>", "Qt belongs"),
    ("xml/Outer.h", '#include "xml/Inner.h"', "brings <tinyxml.h>"),
    ("misc/A.cpp", "", "no place"),
    ("tef/MsgTEF.h", named("Outra", 19), "no text"),
    ("tef/MsgTEF.h", named("Outra", 18), "already named"),
    ("tef/A.cpp", "return Falha(\n    18);", "not a number"),
    (TEXTS, "000018 a\n000018 b\n", "two lines"),
    (TEXTS, "000018 a\n19 b\n", "six digits"),
    (TEXTS, "000018 a\n000017 b\n", "number order"),
    (TEXTS, "000018 a → b\n", "Windows-1252"),
    ("ui/A.cpp", "ExibeMensagemFormatada(Msg::NaoGravou, kCaixaErro, nome);", "0 marks and is given 1"),
    ("ui/A.cpp", "PreencheMensagem(LeTextoMensagem(MsgERP::Gravou), (a, b));", "2 marks and is given 1"),
    ("ui/A.cpp", "ExibeMensagem(ok ? Msg::NaoGravou : MsgERP::Gravou, kCaixaAviso);", "has marks to fill"),
    ("ui/A.cpp", "ExibeMensagem(MsgERP::DeNovo, kCaixaAviso);", "so show it with kCaixaPergunta"),
    ("ui/A.cpp", "ExibeMensagem(Msg::NaoGravou, kCaixaPergunta);", "offers Yes and No"),
    ("rules/B.cpp", "return Questiona(Msg::NaoGravou, 0);", "asks nothing"),
    ("README.md", "<<<<<<< HEAD\n[a](docs/a.md)\n", "conflict marker"),
    ("docs/a.md", "See [the printers](printers.md).\n", "no file of the tree"),
]


def problems_of(files):
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = pathlib.Path(root, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        return [*check_includes.check(root), *check_messages.check(root), *check_docs.check(root)]


class LintTest(unittest.TestCase):
    def test_a_sound_tree_passes(self):
        self.assertEqual(problems_of(SOUND_TREE), [])

    def test_each_fault_is_reported(self):
        for name, text, expected in FAULTS:
            with self.subTest(name=name, text=text):
                (problem,) = problems_of({**SOUND_TREE, name: text})
                self.assertIn(expected, problem)


if __name__ == "__main__":
    unittest.main()
