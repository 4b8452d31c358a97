#!/usr/bin/env python3
"""Messung: ein Handy fällt aus und kommt wieder, mit der echten Seite in Chromium.

Der Handy-Server (handy_testwirt, derselbe Server wie im Spiel) und der Browser laufen in zwei
eigenen Netz-Namensräumen, verbunden durch ein virtuelles Kabel (veth) mit Adressen aus dem
Dokumentationsnetz 192.0.2.0/24; kein Paket verlässt sie. Drei Arten von Ausfall, reihum:

  Funkloch  das Kabel auf der Seite des Handys geht aus (die Verbindung stirbt still, wie im
            WLAN ohne Empfang; der Browser sieht sein Netz verschwinden), dann wieder an.
  Neuladen  die Seite wird neu geladen.
  Schlaf    die Seite wird eingefroren (keine Zeitgeber, kein Skript, wie ein schlafendes
            Handy) und das Kabel geht aus; beim Aufwachen kommt beides zurück.

Während des Ausfalls stellt das Spiel eine neue Frage und ändert die Punkte. Gemessen wird vom
Augenblick, in dem das Netz zurückkommt (beim Neuladen: vom Neuladen), bis die Seite verbunden
ist und Name, die neuen Punkte und die neue Frage zeigt. Ausfälle dauern hier 0,5 bis 4 s statt
bis zu 10 Minuten: der Server kennt keine Frist (der Platz bleibt das ganze Spiel, eine stille
Verbindung wird erst ersetzt, wenn das Handy wiederkommt), und die Seite versucht es nach dem
ersten Fehlschlag im Abstand von höchstens 1 s, ab gut einer Sekunde Ausfall ist der Zustand
also derselbe wie nach zehn Minuten. Mit --lang kommen Ausfälle von 30 s bis 10 min dazu.

Braucht root (Namensräume) sowie chromium, chromium-driver und python3-selenium; sonst wird
übersprungen. Beendet nur Prozesse, die es selbst gestartet hat, über ihre Kennung.
Aufruf: bench_wiederkommen.py PFAD/handy_testwirt [--anzahl N] [--lang]
"""
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "handy"))
from testwirt import Wirt, browser_starten  # noqa: E402

SPIEL_ADRESSE = "192.0.2.1"
HANDY_ADRESSE = "192.0.2.2"
NAME = "Anna"
FRIST_S = 15  # länger wartet die Messung auf kein Wiederkommen


def perzentil(werte, p):
    geordnet = sorted(werte)
    return geordnet[min(len(geordnet) - 1, int(p / 100 * len(geordnet)))]


def ip(*argumente):
    subprocess.run(["ip", *argumente], check=True)



def innen(programm, spiel_ns, kabel, anzahl, lang):
    """Läuft im Namensraum des Handys: Browser, Treiber und die Ausfälle."""
    from selenium.webdriver.common.by import By
    from selenium.webdriver.support.ui import WebDriverWait

    wirt = Wirt(["ip", "netns", "exec", spiel_ns, programm, "buzzer", "--adresse", SPIEL_ADRESSE])
    profil = tempfile.mkdtemp(prefix="handy-wiederkommen-")
    browser = dienst = None
    zufall = random.Random(20261217)
    zeiten = {"Funkloch": [], "Neuladen": [], "Schlaf": []}
    neu_verbunden = {"Funkloch": 0, "Neuladen": 0, "Schlaf": 0}
    try:
        # Die Seite spricht die Sprache des Telefons; gemessen wird an ihren deutschen Texten.
        browser, dienst = browser_starten(profil, "de-DE,de")
        adresse = "http://%s:%d/?code=%s" % (SPIEL_ADRESSE, wirt.port, wirt.code)
        browser.get(adresse)
        WebDriverWait(browser, 20).until(
            lambda b: b.find_element(By.ID, "beitritt").is_displayed())
        browser.find_element(By.ID, "name").send_keys(NAME)
        browser.find_element(By.ID, "mitspielen").click()
        wirt.warten_auf("spieler 1")
        wirt.befehl("frage 1 Frage 1|a|b|c|d")

        def zurück(frage, punkte):
            # Verbunden, mit Name, den neuen Punkten und der neuen Frage.
            return browser.execute_script(
                "const $ = (i) => document.getElementById(i);"
                "return !$('spiel').hidden && $('verbindung').className === 'verbunden'"
                " && $('spielername').textContent === arguments[0]"
                " && $('punkte').textContent === 'Punkte: ' + arguments[1]"
                " && $('fragetext').textContent === 'Frage ' + arguments[2];",
                NAME, punkte, frage)

        arten = ["Funkloch", "Neuladen", "Schlaf"]
        dauern = [0.5, 1, 2, 4]
        for nummer in range(anzahl):
            art = arten[nummer % 3]
            dauer = zufall.choice(dauern)
            if lang and nummer % 10 == 9 and art != "Neuladen":
                dauer = zufall.choice([30, 120, 600])
            frage = nummer + 2
            punkte = nummer + 1
            meldungen_vorher = wirt.platzmeldungen
            if art == "Neuladen":
                wirt.befehl("frage %d Frage %d|a|b|c|d" % (frage, frage))
                wirt.befehl("punkte 0 %d" % punkte)
                beginn = time.monotonic()
                browser.refresh()
            else:
                if art == "Schlaf":
                    browser.execute_cdp_cmd("Page.setWebLifecycleState", {"state": "frozen"})
                ip("link", "set", kabel, "down")
                wirt.befehl("frage %d Frage %d|a|b|c|d" % (frage, frage))
                wirt.befehl("punkte 0 %d" % punkte)
                time.sleep(dauer)
                beginn = time.monotonic()
                ip("link", "set", kabel, "up")
                if art == "Schlaf":
                    browser.execute_cdp_cmd("Page.setWebLifecycleState", {"state": "active"})
            geschafft = False
            while time.monotonic() - beginn < FRIST_S:
                if zurück(frage, punkte):
                    geschafft = True
                    break
                time.sleep(0.01)
            dauer_s = time.monotonic() - beginn if geschafft else float("inf")
            zeiten[art].append(dauer_s)
            # Neu verbunden, oder hat die alte Verbindung den Ausfall überlebt?
            time.sleep(0.05)
            neu = wirt.platzmeldungen > meldungen_vorher
            neu_verbunden[art] += neu
            print("%3d %-8s Ausfall %5.1f s  zurück nach %s  %s" % (
                nummer + 1, art, 0 if art == "Neuladen" else dauer,
                "%.3f s" % dauer_s if geschafft else "über %d s" % FRIST_S,
                "neu verbunden" if neu else "alte Verbindung"), flush=True)
    finally:
        if browser is not None:
            browser.quit()
        if dienst is not None and dienst.process is not None and dienst.process.poll() is None:
            os.kill(dienst.process.pid, signal.SIGKILL)
        wirt.beenden()
        shutil.rmtree(profil, ignore_errors=True)

    alle = [z for liste in zeiten.values() for z in liste]
    print()
    print("Wiederkommen der echten Seite (Chromium) am echten Server, %d Ausfälle:" % len(alle))
    for art, liste in [*zeiten.items(), ("alle", alle)]:
        if not liste:
            continue
        innerhalb = sum(z <= 2 for z in liste)
        print("  %-8s %3d: p50 %.3f s, p95 %.3f s, p99 %.3f s, längste %.3f s; "
              "innerhalb 2 s: %d = %.1f %%; neu verbunden: %d" % (
                  art, len(liste), perzentil(liste, 50), perzentil(liste, 95),
                  perzentil(liste, 99), max(liste), innerhalb, 100 * innerhalb / len(liste),
                  neu_verbunden.get(art, sum(neu_verbunden.values()))))
    innerhalb = sum(z <= 2 for z in alle)
    anteil = 100 * innerhalb / len(alle)
    print("ERGEBNIS|Wiederkommen innerhalb 2 s / Ziel 100 %%|%.1f %%|100 %%|%.3f|>= 1.00|%s" % (
        anteil, anteil / 100, "ja" if innerhalb == len(alle) else "nein"))
    print("ERGEBNIS|Wiederkommen p95 / 2 s|%.3f s|2 s|%.3f|<= 1.00|%s" % (
        perzentil(alle, 95), perzentil(alle, 95) / 2, "ja" if perzentil(alle, 95) <= 2 else "nein"))
    return 0


def main():
    argumente = sys.argv[1:]
    if "--innen" in argumente:
        i = argumente.index("--innen")
        programm, spiel_ns, kabel, anzahl, lang = argumente[i + 1:i + 6]
        return innen(programm, spiel_ns, kabel, int(anzahl), lang == "1")
    if not argumente:
        print(__doc__)
        return 2
    programm = os.path.abspath(argumente[0])
    anzahl = int(argumente[argumente.index("--anzahl") + 1]) if "--anzahl" in argumente else 200
    lang = "--lang" in argumente
    try:
        import selenium  # noqa: F401
    except ImportError:
        print("übersprungen: python3-selenium fehlt")
        return 0
    if not shutil.which("chromium") or not shutil.which("chromedriver"):
        print("übersprungen: chromium oder chromium-driver fehlt")
        return 0
    if os.geteuid() != 0 or not shutil.which("ip"):
        print("übersprungen: die Messung braucht root und ip für eigene Netz-Namensräume")
        return 0

    kennung = "%d" % os.getpid()
    spiel_ns, handy_ns = "wk-spiel-" + kennung, "wk-handy-" + kennung
    kabel_spiel, kabel_handy = "wks" + kennung, "wkh" + kennung
    ip("netns", "add", spiel_ns)
    try:
        ip("netns", "add", handy_ns)
        ip("link", "add", kabel_spiel, "type", "veth", "peer", "name", kabel_handy)
        ip("link", "set", kabel_spiel, "netns", spiel_ns)
        ip("link", "set", kabel_handy, "netns", handy_ns)
        for ns, kabel, adresse in ((spiel_ns, kabel_spiel, SPIEL_ADRESSE),
                                   (handy_ns, kabel_handy, HANDY_ADRESSE)):
            ip("-n", ns, "addr", "add", adresse + "/24", "dev", kabel)
            ip("-n", ns, "link", "set", kabel, "up")
            ip("-n", ns, "link", "set", "lo", "up")
        ergebnis = subprocess.run(
            ["ip", "netns", "exec", handy_ns, sys.executable, os.path.abspath(__file__),
             "--innen", programm, spiel_ns, kabel_handy, str(anzahl), "1" if lang else "0"])
        return ergebnis.returncode
    finally:
        # Mit den Namensräumen verschwindet auch das Kabel.
        subprocess.run(["ip", "netns", "del", handy_ns], check=False)
        subprocess.run(["ip", "netns", "del", spiel_ns], check=False)


if __name__ == "__main__":
    sys.exit(main())
