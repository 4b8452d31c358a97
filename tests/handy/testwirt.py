"""Der Spielleiter aus handy_testwirt, über Standardein- und -ausgabe gesteuert.

Browsertest und Wiederkommens-Messung teilen ihn; die Messung startet ihn in einem eigenen
Netz-Namensraum, darum nimmt er die ganze Befehlszeile.
"""

import os
import queue
import shutil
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


def browser_starten(profil, sprachen):
    """Chromium ohne Bildschirm in Handygröße mit eigenem Profil; gibt (browser, dienst) zurück."""
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service

    optionen = webdriver.ChromeOptions()
    optionen.binary_location = shutil.which("chromium")
    # Die Sprachen, die das Handy der Seite nennt (navigator.languages): als Schalter und als
    # Einstellung, denn Chromium ohne Bildschirm liest nicht jede Quelle.
    optionen.add_experimental_option("prefs", {"intl.accept_languages": sprachen})
    for schalter in ("--lang=" + sprachen.split(",")[0], "--accept-lang=" + sprachen,
                     "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                     "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync",
                     "--user-data-dir=" + profil, "--window-size=412,915"):
        optionen.add_argument(schalter)
    dienst = Service(shutil.which("chromedriver"))
    return webdriver.Chrome(service=dienst, options=optionen), dienst
