#!/usr/bin/env python3
"""Installs the build into a temporary prefix, moves the prefix to a folder whose name has a blank and an accent, and
runs from there: each program's --version and --help, zqsetup, and one day of the demo shop. Nothing may come from
the build tree.

    install_test.py CMAKE BUILD_FOLDER VERSION
"""
import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

CMAKE, BUILD, VERSION = ((sys.argv.pop(1), sys.argv.pop(1), sys.argv.pop(1)) if len(sys.argv) > 3 else
                         ("cmake", "build/dev", "1.2.1"))
PROGRAMS = ["PXHOST", "ZQECF", "zqsetup", "zqdemo", "zqtef", "PXRELAT"]


class Install(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="zqinstall-")
        installed = pathlib.Path(cls.folder.name, "prefix")
        subprocess.run([CMAKE, "--install", BUILD, "--prefix", installed], check=True, capture_output=True)
        cls.prefix = pathlib.Path(cls.folder.name, "outra pasta", "instalação")
        cls.prefix.parent.mkdir()
        installed.rename(cls.prefix)
        cls.environment = {name: value for name, value in os.environ.items() if not name.startswith(("LD_", "ZQECF"))}

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def run_program(self, name, *arguments):
        return subprocess.run([self.prefix / "bin" / name, *arguments], capture_output=True, text=True, timeout=60,
                              env=self.environment, cwd=self.folder.name)

    def links_below(self, root):
        """The targets of every link that the installation made in the root."""
        return [os.readlink(path) for path in pathlib.Path(root).rglob("*") if path.is_symlink()]

    def test_every_program_answers_from_the_moved_prefix(self):
        self.assertEqual(sorted(path.name for path in (self.prefix / "bin").iterdir()), sorted(PROGRAMS))
        for program in PROGRAMS:
            with self.subTest(program=program):
                self.assertEqual(self.run_program(program, "--version").stdout, f"{program} {VERSION}\n")
                helped = self.run_program(program, "--help")
                self.assertEqual(helped.returncode, 0, helped.stderr)
                self.assertTrue(helped.stdout.startswith(f"Usage: {program}"), helped.stdout + helped.stderr)

    def test_the_installer_takes_its_message_files_from_the_prefix(self):
        root = pathlib.Path(self.folder.name, "setup")
        result = self.run_program("zqsetup", "--root", root, "--company", "LOJA")
        self.assertEqual(result.returncode, 0, result.stderr)
        lines = (self.prefix / "share/zqecf/zqcfmens.txt").read_text(encoding="utf-8").splitlines()
        texts = [line.split(" ", 1)[1] for line in lines if line[:1].isdigit()]
        installed = next(root.rglob("zqcfmens.txt")).read_bytes()
        for text in texts[:3] + texts[-3:]:
            self.assertIn((text + "\r\n").encode("cp1252"), installed)

    def test_a_day_of_the_demo_runs_on_the_installed_simulators(self):
        root = pathlib.Path(self.folder.name, "demo")
        result = self.run_program("zqdemo", "--root", root, "--days", "1", "--coupons", "1")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn("agree", result.stdout)
        links = self.links_below(root)
        self.assertTrue(any(target.endswith("PXSELO.so") for target in links), links)
        for target in links:
            self.assertTrue(target.startswith(str(self.prefix)), target)


if __name__ == "__main__":
    unittest.main()
