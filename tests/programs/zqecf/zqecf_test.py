#!/usr/bin/env python3
"""Starts ZQECF on the demo shop under Xvfb, as a user would, and logs in: refused with a wrong password, let in with
the right one, and asked for the password even when the command line names the user.

    zqecf_test.py BIN_FOLDER
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

BIN = sys.argv.pop(1) if len(sys.argv) > 1 else "build/dev/bin"
# How long a window may take to appear; the test fails then, instead of hanging.
PATIENCE_S = 30


class Display:
    """A virtual display of its own, so that tests can run side by side."""

    def __init__(self):
        read, write = os.pipe()
        # Left to itself the server resets whenever its last client leaves, and drops a program that connects during
        # the reset: "could not connect to display", most often on a loaded machine, as one program ends and the
        # next starts.
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as answer:
            self.name = ":" + answer.readline().strip()

    def close(self):
        self.server.terminate()
        self.server.wait()

    def tool(self, *arguments, check=True):
        return subprocess.run(["xdotool", *arguments], env={**os.environ, "DISPLAY": self.name}, check=check,
                              capture_output=True, text=True, timeout=PATIENCE_S).stdout

    def window(self, title):
        """Waits for a window whose title matches, and gives it the keyboard. There is no window manager to do it."""
        deadline = time.monotonic() + PATIENCE_S
        while time.monotonic() < deadline:
            found = self.tool("search", "--onlyvisible", "--name", title, check=False).split()
            if found:
                self.tool("windowfocus", "--sync", found[0])
                return found[0]
            time.sleep(0.1)
        raise AssertionError(f"no window named {title!r} appeared; shown: {self.titles()}")

    def titles(self):
        return [self.tool("getwindowname", window, check=False).strip()
                for window in self.tool("search", "--onlyvisible", "--name", ".", check=False).split()]

    def type(self, text):
        self.tool("type", "--delay", "20", text)

    def key(self, *names):
        self.tool("key", "--delay", "20", *names)


class ZQECF(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="zqecf-test-")
        cls.root = os.path.join(cls.folder, "root")
        cls.env = {**os.environ, "ZQECF_ROOT": cls.root, "XDG_CONFIG_HOME": os.path.join(cls.folder, "user"),
                   "QT_QPA_PLATFORM": "xcb"}
        subprocess.run([os.path.join(BIN, "zqdemo"), "--root", cls.root, "--days", "0"], env=cls.env, check=True,
                       stdout=subprocess.DEVNULL, timeout=120)
        # The trace is written only when its file exists.
        open(os.path.join(cls.root, "ECF", "Replicado", "CFTrace.log"), "w").close()
        cls.display = Display()
        cls.env["DISPLAY"] = cls.display.name

    @classmethod
    def tearDownClass(cls):
        cls.display.close()
        # The first program started the host, whose number is in its lock file.
        try:
            with open(os.path.join(cls.root, "Host", "PXHOST.lock")) as lock:
                host = int(lock.read().strip() or 0)
            if host > 0:
                os.kill(host, signal.SIGTERM)
        except (OSError, ValueError):
            pass
        shutil.rmtree(cls.folder, ignore_errors=True)

    def start(self, *arguments, env=None):
        program = subprocess.Popen([os.path.join(BIN, "ZQECF"), *arguments], env=env or self.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.addCleanup(lambda: program.poll() is None and (program.kill(), program.wait()))
        return program

    def trace(self):
        with open(os.path.join(self.root, "ECF", "Replicado", "CFTrace.log"), encoding="cp1252") as file:
            return file.read()

    def log_in(self, user, password):
        self.display.window("^Usu")
        self.display.key("ctrl+a")
        self.display.type(user)
        self.display.key("Return")
        self.display.type(password)
        # Enter in the password, the last box, logs in.
        self.display.key("Return")

    def test_a_wrong_password_is_refused_and_the_right_one_opens_the_company(self):
        program = self.start()
        # The demo has one company, so the login comes first.
        self.log_in("gerente", "errada")
        self.display.window("^ZQ ECF$")
        self.assertIn("Tela de Usuários - Retorno FazLogin: -2147024891", self.trace())
        self.assertNotIn("ZQ ECF - MERCADO EXEMPLO LTDA", self.display.titles())
        self.display.key("Return")
        # Cancelled, the login leaves the company's list, whose OK opens it again.
        self.display.window("^Usu")
        self.display.key("Escape")
        self.display.window("^Empresa")
        self.display.key("Return", "Return")
        self.log_in("gerente", "gerente1")
        self.display.window("^ZQ ECF - MERCADO EXEMPLO LTDA$")
        self.display.key("alt+a", "r")
        self.assertEqual(program.wait(timeout=PATIENCE_S), 0)

    def test_a_user_named_on_the_command_line_still_logs_in(self):
        program = self.start("-ELOJA", "-U1")
        self.log_in("gerente", "gerente1")
        self.display.window("^ZQ ECF - MERCADO EXEMPLO LTDA$")
        self.display.key("alt+a", "r")
        self.assertEqual(program.wait(timeout=PATIENCE_S), 0)

    def test_a_company_that_is_not_installed_lets_no_one_in(self):
        program = self.start("-E", "OUTRA")
        self.log_in("gerente", "gerente1")
        self.display.window("^ZQ ECF$")
        self.display.key("Return")
        self.display.window("^Usu")
        self.display.key("Escape")
        # Without a company the program ends, as it does when the user gives up.
        self.assertEqual(program.wait(timeout=PATIENCE_S), 0)
        self.assertNotIn("ZQ ECF - MERCADO EXEMPLO LTDA", self.display.titles())

    def host(self):
        """The process number in the host's lock file, 0 when there is none."""
        try:
            with open(os.path.join(self.root, "Host", "PXHOST.lock")) as lock:
                return int(lock.read().strip() or 0)
        except (OSError, ValueError):
            return 0

    def close_all_but_the_main_window(self):
        deadline = time.monotonic() + PATIENCE_S
        while time.monotonic() < deadline:
            others = [t for t in self.display.titles() if t and not t.startswith("ZQ ECF - ")]
            if not others:
                return
            # The newest first: a modal window takes the keys of those beneath it. A window listed a moment ago may
            # have closed since: look again rather than wait for it.
            found = self.display.tool("search", "--onlyvisible", "--name", "^" + re.escape(others[-1].split(" - ")[0]),
                                      check=False).split()
            if found:
                self.display.tool("windowfocus", "--sync", found[0], check=False)
                self.display.key("Escape")
            time.sleep(0.2)
        raise AssertionError(f"windows left open: {self.display.titles()}")

    def test_the_fiscal_menu_opens_from_the_keyboard_and_a_host_that_went_away_is_started_again(self):
        program = self.start()
        self.log_in("gerente", "gerente1")
        self.display.window("^ZQ ECF - MERCADO EXEMPLO LTDA$")
        # Ctrl+M opens the fiscal menu from the main window too, and Enter runs the line chosen.
        self.display.key("ctrl+m")
        self.display.window("^Menu Fiscal$")
        self.display.key(*["Down"] * 9, "Return")
        self.display.window("^Registros PAF-ECF")
        self.display.type("01")
        self.display.key("Tab", "alt+o")
        # The file is written, or the branch is said to have had no printer with movement: a generation either way.
        self.display.window("^ZQ ECF$")
        self.display.key("Return")
        self.close_all_but_the_main_window()

        # The host goes away, as it would if it were ended from outside; the next screen starts another.
        first = self.host()
        self.assertNotEqual(first, 0)
        os.kill(first, signal.SIGTERM)
        deadline = time.monotonic() + PATIENCE_S
        while time.monotonic() < deadline and os.path.exists(f"/proc/{first}"):
            time.sleep(0.1)
        self.display.window("^ZQ ECF - MERCADO EXEMPLO LTDA$")
        self.display.key("alt+c", "c")
        # A connection that has not yet seen its host go tells so once, in a box; the screen asked for next opens.
        found = self.display.window("^(Consulta de Clientes|ZQ ECF$)")
        if self.display.tool("getwindowname", found).strip() == "ZQ ECF":
            self.display.key("Return")
            self.display.window("^ZQ ECF - MERCADO EXEMPLO LTDA$")
            self.display.key("alt+c", "c")
        self.display.window("^Consulta de Clientes")
        self.assertNotIn("ZQ ECF", self.display.titles(), "no box of a lost server")
        self.assertNotIn(self.host(), (0, first))
        self.close_all_but_the_main_window()
        self.display.window("^ZQ ECF - MERCADO EXEMPLO LTDA$")
        self.display.key("alt+a", "r")
        self.assertEqual(program.wait(timeout=PATIENCE_S), 0)

    def test_without_an_installation_it_says_so_and_ends(self):
        program = self.start(env={key: value for key, value in self.env.items() if key != "ZQECF_ROOT"})
        self.display.window("^ZQ ECF$")
        self.display.key("Return")
        self.assertEqual(program.wait(timeout=PATIENCE_S), 1)


if __name__ == "__main__":
    unittest.main()
