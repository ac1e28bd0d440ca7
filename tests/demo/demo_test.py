#!/usr/bin/env python3
"""Runs the demo on a fresh root for three days that cross the turn of 2026, on one printer, and then checks what the
demo cannot check of itself: that each EAD line verifies with the openssl command and the installation's public key,
and fails once a byte of its file is changed; that the demo's DAV is in the DAVs-issued file and in D2 of the
registers file; and that the tests' tax-file reader finds every tax book sound, the LFPD file's coupons adding up to
each day's net sales.

    demo_test.py ZQDEMO PRINTER TAX_FILE_CHECK
"""
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

ZQDEMO, PRINTER, TAX_FILE_CHECK = ((sys.argv.pop(1), sys.argv.pop(1), sys.argv.pop(1)) if len(sys.argv) > 3 else
                                  ("build/dev/bin/zqdemo", "bematech", "build/dev/bin/tax_file_check"))
# Twelve kinds of sale take turns, so that each day has every one.
COUPONS = 12
EAD_LINE = re.compile(rb"EAD([0-9a-f]{256})\r\n\Z")
# The tax books are not signed.
UNSIGNED = re.compile(r"ZQECF_CHECK_.*|AtoCotepe3505\.txt|SPED_1600_.*|SEFIIPE\.txt")


def verifies(folder, content, signature, public_key):
    """Whether openssl recovers, from the signature, the block that signs the MD5 of the content."""
    paths = {name: os.path.join(folder, name) for name in ("content", "signature", "digest", "block")}
    with open(paths["content"], "wb") as file:
        file.write(content)
    with open(paths["signature"], "wb") as file:
        file.write(signature)
    run = lambda *arguments: subprocess.run(["openssl", *arguments], capture_output=True).returncode == 0
    if not run("dgst", "-md5", "-binary", "-out", paths["digest"], paths["content"]):
        raise AssertionError("openssl dgst failed")
    if not run("pkeyutl", "-verifyrecover", "-pubin", "-inkey", public_key, "-pkeyopt", "rsa_padding_mode:none",
               "-in", paths["signature"], "-out", paths["block"]):
        return False
    with open(paths["digest"], "rb") as digest, open(paths["block"], "rb") as block:
        return block.read() == b"\x10" + digest.read() + bytes(111)


class Demo(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="zqdemo-")
        cls.root = os.path.join(cls.folder.name, "root")
        cls.demo = subprocess.run([ZQDEMO, "--root", cls.root, "--printer", PRINTER, "--from", "2026-12-30", "--days",
                                  "3", "--coupons", str(COUPONS)], capture_output=True, text=True, timeout=540)
        cls.files = []
        listing = False
        for line in cls.demo.stdout.splitlines():
            listing = listing and line.startswith(" ") or line.startswith("PAF-ECF ")
            if listing:
                cls.files.append(line[len("PAF-ECF     "):].strip())

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def lines(self, first_record):
        """Of the one file that has a record of this type."""
        found = []
        for path in self.files:
            with open(path, "rb") as file:
                lines = file.read().split(b"\r\n")
            if any(line.startswith(first_record) for line in lines):
                found.append(lines)
        self.assertEqual(len(found), 1, f"files with {first_record} among {self.files}")
        return found[0]

    def test_the_demo_agrees_with_itself(self):
        self.assertEqual(self.demo.returncode, 0, self.demo.stdout + self.demo.stderr)
        self.assertIn("agree.", self.demo.stdout)
        for day in ("2026-12-30", "2026-12-31", "2027-01-01"):
            self.assertRegex(self.demo.stdout, rf"\n{day} +{COUPONS} ")
        self.assertRegex(self.demo.stdout, r"Check of the server: 0 errors")
        self.assertRegex(self.demo.stdout, r"Check of the till's replica: 0 errors")

    def test_the_scale_is_installed_for_the_manager_to_set_up(self):
        self.assertTrue(os.path.exists(os.path.join(self.root, "ECF", "x64", "PXSCALE.so")))

    def test_every_signature_verifies_and_fails_once_a_byte_changes(self):
        public_key = os.path.join(self.root, "ead-public.pem")
        signed = [path for path in self.files if not UNSIGNED.fullmatch(os.path.basename(path))]
        # The identification, registers and DAVs files, and identified sales for December and January.
        self.assertGreaterEqual(len(signed), 5, self.files)
        for path in signed:
            with open(path, "rb") as file:
                whole = file.read()
            ead = EAD_LINE.search(whole)
            self.assertIsNotNone(ead, path)
            content, signature = whole[:ead.start()], bytes.fromhex(ead.group(1).decode())
            self.assertTrue(verifies(self.folder.name, content, signature, public_key), path)
            for offset in (0, len(content) // 2, len(content) - 1):
                changed = bytearray(content)
                changed[offset] ^= 0x01
                self.assertFalse(verifies(self.folder.name, bytes(changed), signature, public_key), (path, offset))

    def test_the_dav_is_in_the_davs_file_and_in_d2(self):
        # The DAV's number: columns 91 to 103 of D2 in the DAVs-issued file, 94 to 106 in the registers file.
        issued = {line[90:103] for line in self.lines(b"D1") if line.startswith(b"D2")}
        registered = {line[93:106] for line in self.lines(b"R01") if line.startswith(b"D2")}
        self.assertTrue(issued, "no DAV in the DAVs-issued file")
        self.assertTrue(all(number.isdigit() and int(number) != 0 for number in issued), issued)
        self.assertLessEqual(issued, registered)

    def test_the_lfpd_file_reads_whole_and_adds_up_to_each_days_sales(self):
        books = [path for path in self.files if os.path.basename(path) == "AtoCotepe3505.txt"]
        self.assertEqual(len(books), 1, self.files)
        check = subprocess.run([TAX_FILE_CHECK, "lfpd", books[0]], capture_output=True, text=True)
        self.assertEqual(check.returncode, 0, check.stdout + check.stderr)
        days = dict(line.split()[1:] for line in check.stdout.splitlines() if line.startswith("day "))
        # The printer's net sales of each day as the demo lists them, in cents; the books write ddmmyyyy.
        net = {f"{day}{month}{year}": figure.replace(".", "").replace(",", "")
               for year, month, day, figure in re.findall(r"\n(\d{4})-(\d\d)-(\d\d) +\d+ +([\d.,]+) ",
                                                          self.demo.stdout)}
        self.assertEqual(len(net), 3, self.demo.stdout)
        self.assertEqual(days, net)

    def test_the_other_tax_books_pass_the_reader(self):
        kinds = {}
        for path in self.files:
            name = os.path.basename(path)
            with open(path, "rb") as file:
                sped = file.read(10) == b"|0000|010|"
            kind = ("kr" if name.startswith("SPED_1600_FORMATO_KR_") else "sped1600" if name.startswith("SPED_1600_")
                    else "sef" if name == "SEFIIPE.txt" else "sped" if sped else None)
            if kind:
                check = subprocess.run([TAX_FILE_CHECK, kind, path], capture_output=True, text=True, errors="replace")
                self.assertEqual(check.returncode, 0, check.stdout + check.stderr)
                kinds.setdefault(kind, []).append(name)
        # SPED Fiscal in both profiles, record 1600 in its two layouts, and SEF II.
        self.assertEqual({kind: len(names) for kind, names in kinds.items()},
                         {"sped": 2, "sped1600": 1, "kr": 1, "sef": 1}, self.files)

class RelativeRoot(unittest.TestCase):
    def test_a_root_given_relative_to_the_folder_it_is_run_from(self):
        # Once, on the first printer: the host and the till start in folders of their own.
        if PRINTER != "bematech":
            self.skipTest("run with the first printer")
        with tempfile.TemporaryDirectory(prefix="zqdemo-") as folder:
            demo = subprocess.run([os.path.abspath(ZQDEMO), "--root", "root", "--printer", PRINTER, "--days", "1",
                                   "--coupons", "1"], cwd=folder, capture_output=True, text=True, timeout=300)
            self.assertEqual(demo.returncode, 0, demo.stdout + demo.stderr)
            self.assertIn(os.path.join(folder, "root", "ECF"), demo.stdout)


class CutSale(unittest.TestCase):
    def test_a_sale_that_the_printer_finished_but_the_till_never_stored_is_kept_and_so_is_the_root(self):
        # Once, on the first printer, which goes off as it closes the first coupon: it has counted the coupon, which
        # only the file of the coupon on sale then holds.
        if PRINTER != "bematech":
            self.skipTest("run with the first printer")
        with tempfile.TemporaryDirectory(prefix="zqdemo-") as folder:
            root = os.path.join(folder, "root")
            run = lambda *arguments: subprocess.run([ZQDEMO, "--root", root, *arguments], capture_output=True,
                                                    text=True, timeout=300)
            setting_up = run("--printer", PRINTER, "--from", "2026-12-30", "--days", "0")
            self.assertEqual(setting_up.returncode, 0, setting_up.stdout + setting_up.stderr)
            state_file = os.path.join(root, "ECF", "Simulador", "ecf.json")

            def change_printer(change):
                with open(state_file, encoding="utf-8") as file:
                    state = json.load(file)
                change(state)
                with open(state_file, "w", encoding="utf-8") as file:
                    json.dump(state, file)

            change_printer(lambda state: state["faults"]["calls"].append(
                {"function": "Bematech_FI_TerminaFechamentoCupom", "powerLostAfter": True}))
            self.assertNotEqual(run("--days", "1", "--coupons", "2").returncode, 0)
            change_printer(lambda state: state["faults"].update(off=False))
            [kept] = [name for name in os.listdir(os.path.join(root, "ECF")) if name.endswith(".xml")]

            again = run("--days", "1", "--coupons", "2")
            self.assertEqual(again.returncode, 1, again.stdout + again.stderr)
            self.assertRegex(again.stderr, r"coupon \d+ was finished on the fiscal printer, which counted it in its "
                                           r"fiscal memory, but it was not stored: it is kept only in .*" + kept)
            self.assertIn("Keep " + root + " as it is", again.stderr)
            self.assertNotIn("remove", again.stderr.lower())
            self.assertTrue(os.path.isfile(os.path.join(root, "ECF", kept)))


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0], "-v"])
