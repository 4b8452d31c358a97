"""Der Spielleiter aus handy_testwirt, über Standardein- und -ausgabe gesteuert.

Browsertest und Wiederkommens-Messung teilen ihn; die Messung startet ihn in einem eigenen
Netz-Namensraum, darum nimmt er die ganze Befehlszeile.
"""

import os
import queue
import signal
import subprocess
import threading
import time


class Wirt:
    def __init__(self, befehlszeile):
        self.prozess = subprocess.Popen(befehlszeile, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True, bufsize=1)
        self.zeilen = queue.Queue()
        self.platzmeldungen = 0  # jedes Binden oder Verlieren eines Platzes meldet "spieler"
        threading.Thread(target=self._lesen, daemon=True).start()
        kopf = self.warten_auf("bereit").split()
        self.port, self.code = int(kopf[1]), kopf[2]

    def _lesen(self):
        for zeile in self.prozess.stdout:
            if zeile.startswith("spieler"):
                self.platzmeldungen += 1
            self.zeilen.put(zeile.strip())

    def befehl(self, zeile):
        self.prozess.stdin.write(zeile + "\n")
        self.prozess.stdin.flush()
        self.warten_auf("ok " + zeile.split()[0])

    def warten_auf(self, anfang, sekunden=20):
        ende = time.monotonic() + sekunden
        while time.monotonic() < ende:
            try:
                zeile = self.zeilen.get(timeout=0.2)
            except queue.Empty:
                continue
            if zeile.startswith(anfang):
                return zeile
        raise AssertionError("Der Wirt meldete kein " + anfang)

    def beenden(self):
        if self.prozess.poll() is None:
            try:
                # Auf "ende" geht der Wirt, ohne ein "ok" zu melden.
                self.prozess.stdin.write("ende\n")
                self.prozess.stdin.flush()
                self.prozess.wait(timeout=5)
            except Exception:  # noqa: BLE001 - dann eben hart, nur dieser eine Prozess
                os.kill(self.prozess.pid, signal.SIGKILL)
                self.prozess.wait()
