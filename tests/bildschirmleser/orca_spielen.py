#!/usr/bin/python3
"""Spielt das Demo-Spiel wie ein blinder Spieler: hört, was Orca sagt (sein Protokoll, Zeilen
"SPEECH OUTPUT"), und drückt Tasten. Was auf dem Schirm steht, liest es über den
Barrierefreiheitsbus, um zu wissen, wann eine Frage erschien.

  orca_spielen.py ORCA-PROTOKOLL SPIEL-PID FRAGEN.TXT

Geprüft wird: jede Frage mit ihren Antworten und dem Zähler wird binnen FRIST Sekunden nach ihrem
Erscheinen gesprochen; jedes Urteil mit dem richtigen Punktestand; W wiederholt Frage und
Restzeit; eine abgelaufene Zeit wird gesagt; das Schlussbild mit Ergebnis und wie man es
verlässt; nichts Gesprochenes ist veraltet (keine frühere Frage, nachdem eine neue erschien).
Die Sprache des Spiels kommt aus LANGUAGE (de oder en), wie beim Spiel selbst.
"""
import datetime
import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

FRIST = 3.0
protokoll_pfad, spiel_pid, fragen_pfad = sys.argv[1], int(sys.argv[2]), sys.argv[3]
fehler = []

# Was das Spiel sagt und wie es seine Felder beschreibt, in beiden Sprachen. Fragen, Antworten
# und Schlusstexte kommen aus dem Spielordner.
TEXTE = {
    "de": {"frage": "Frage", "zähler": "Fragenzähler", "zeile": r"Antwort in Zeile (\d)",
           "frage_von": "Frage {} von {}", "rest": "Noch ", "zeit": "Zeit abgelaufen",
           "richtig": "Richtig. {}.", "falsch": "Falsch, richtig ist: {}. {}.",
           "punkt": "{} Punkt", "punkte": "{} Punkte", "highscore": ("Highscore", "Gratuliere"),
           "ergebnis": "Ergebnis: {} von {} Fragen richtig", "minuten": "5 Minuten",
           "schluss": ("Geschafft!", "Großartig!"), "hilfe": "Zeigt oder schließt die Infotafel"},
    "en": {"frage": "Question", "zähler": "Question counter", "zeile": r"Answer in row (\d)",
           "frage_von": "Question {} of {}", "rest": " left.", "zeit": "Time is up",
           "richtig": "Correct. {}.", "falsch": "Wrong, correct is: {}. {}.",
           "punkt": "{} point", "punkte": "{} points",
           "highscore": ("Highscore", "Congratulations"),
           "ergebnis": "Result: {} of {} questions correct", "minuten": "5 minutes",
           "schluss": ("Done!", "Brilliant!"), "hilfe": "Shows or closes the info board"},
}
T = TEXTE["en" if os.environ.get("LANGUAGE", "").startswith("en") else "de"]


def richtige_antworten(pfad):
    """Fragetext -> richtige Antwort, aus der Quelle des Demo-Katalogs."""
    ergebnis = {}
    block = {}
    with open(pfad, encoding="utf-8") as f:
        for zeile in list(f) + [""]:
            zeile = zeile.strip()
            if zeile.startswith("#"):
                continue
            if not zeile:
                if "Frage" in block and "Richtig" in block:
                    ergebnis[block["Frage"]] = block[block["Richtig"]]
                block = {}
                continue
            schlüssel, _, wert = zeile.partition(":")
            block[schlüssel.strip()] = wert.strip()
    return ergebnis


class Protokoll:
    """Die gesprochenen Zeilen aus Orcas Protokoll, mit ihrer Uhrzeit als Sekunden."""

    MUSTER = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: (.*)$")

    def __init__(self, pfad):
        self.datei = open(pfad, encoding="utf-8", errors="replace")
        self.zeilen = []  # (sekunden, text)
        self.rest = ""

    def lesen(self):
        self.rest += self.datei.read()
        *fertig, self.rest = self.rest.split("\n")
        heute = datetime.datetime.now().replace(hour=0, minute=0, second=0, microsecond=0)
        for zeile in fertig:
            m = self.MUSTER.match(zeile.strip("\r"))
            if m:
                zeit = heute + datetime.timedelta(hours=int(m[1]), minutes=int(m[2]),
                                                  seconds=float(m[3]))
                self.zeilen.append((zeit.timestamp(), m[4]))

    def warten(self, passt, ab, frist):
        """Die erste gesprochene Zeile ab der Zeit ab, auf die passt zutrifft."""
        ende = time.time() + frist
        while True:
            self.lesen()
            for zeit, text in self.zeilen:
                if zeit >= ab and passt(text):
                    return zeit, text
            if time.time() > ende:
                return None, None
            time.sleep(0.05)


def taste(name):
    subprocess.run(["xdotool", "key", name], check=True)


def spiel():
    ende = time.monotonic() + 30
    while time.monotonic() < ende:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == "quiz" and app.get_child_count() > 0:
                return app
        time.sleep(0.2)
    return None


def elemente(app):
    """Frage, Zähler und die Antwortfelder nach ihrer Beschreibung."""
    gefunden = {}

    def gehen(e, tiefe=0):
        if e is None or tiefe > 6:
            return
        beschreibung = e.get_description() or ""
        if beschreibung == T["frage"]:
            gefunden["frage"] = e
        elif beschreibung.startswith(T["zähler"]):
            gefunden["zähler"] = e
        elif re.match(T["zeile"], beschreibung):
            gefunden.setdefault("antworten", []).append(e)
        for i in range(e.get_child_count()):
            gehen(e.get_child_at_index(i), tiefe + 1)

    gehen(app)
    return gefunden


def zeilen(antwortfelder):
    """Die Antworten in der Reihenfolge der Zeilen, wie die Beschreibungen sie nennen."""
    nach_zeile = {}
    for feld in antwortfelder:
        m = re.match(T["zeile"], feld.get_description() or "")
        if m:
            nach_zeile[int(m[1])] = (feld.get_name() or "").strip()
    return [nach_zeile.get(z, "") for z in range(1, 5)]


def punkte_text(n):
    return (T["punkt"] if abs(n) == 1 else T["punkte"]).format(n)


def main():
    richtig = richtige_antworten(fragen_pfad)
    orca = Protokoll(protokoll_pfad)
    app = spiel()
    if app is None:
        print("Das Spiel erscheint nicht am Barrierefreiheitsbus")
        return 1
    zeit, _ = orca.warten(lambda t: "Start" in t, 0, 20)
    if zeit is None:
        print("Orca sagt den Start-Knopf nicht an")
        return 1
    taste("space")
    e = elemente(app)
    if not {"frage", "zähler", "antworten"} <= e.keys():
        print("Frage, Zähler oder Antworten nicht gefunden:", list(e))
        return 1

    punkte = 0
    gesehen = []  # (erschienen, fragetext)
    verzögerungen = []
    nummer = 0
    anzahl = 0
    while True:
        # Auf die nächste Frage warten (oder das Ende).
        frist = time.time() + 15
        while time.time() < frist:
            zähler = (e["zähler"].get_name() or "").strip()
            m = re.match(r"(\d+) / (\d+)", zähler)
            if m and int(m[1]) != nummer:
                break
            time.sleep(0.03)
        else:
            break
        erschienen = time.time()
        nummer, anzahl = int(m[1]), int(m[2])
        if nummer > anzahl:
            break
        fragetext = (e["frage"].get_name() or "").strip()
        antworten = zeilen(e["antworten"])
        gesehen.append((erschienen, fragetext))
        teile = [fragetext] + [f"{z}: {a}" for z, a in enumerate(antworten, 1) if a]
        teile.append(T["frage_von"].format(nummer, anzahl))
        zeit, text = orca.warten(lambda t: all(x in t for x in teile),
                                 gesehen[-2][0] if len(gesehen) > 1 else 0, FRIST + 2)
        if zeit is None:
            fehler.append(f"Frage {nummer} nicht (ganz) gesprochen: {teile}")
            continue
        verzögerung = max(0.0, zeit - erschienen)
        verzögerungen.append(verzögerung)
        print(f"Frage {nummer}: nach {verzögerung:.2f} s: {text[:110]}")
        if verzögerung > FRIST:
            fehler.append(f"Frage {nummer} erst nach {verzögerung:.2f} s gesprochen")

        if nummer == 2:
            # W wiederholt Frage, Antworten und Restzeit.
            gedrückt = time.time()
            taste("w")
            zeit, text = orca.warten(lambda t: fragetext in t and T["rest"] in t, gedrückt, FRIST)
            if zeit is None:
                fehler.append("W wiederholt Frage und Restzeit nicht")
            else:
                print(f"W: nach {zeit - gedrückt:.2f} s: {text[-60:]}")
        if nummer == 4:
            # "Wo bin ich" (Enter im Ziffernblock) am Über-Knopf sagt die Frage.
            gedrückt = time.time()
            taste("KP_Enter")
            zeit, text = orca.warten(lambda t: fragetext in t, gedrückt, FRIST)
            if zeit is None:
                fehler.append("\"Wo bin ich\" sagt die Frage nicht")
            else:
                print(f"Wo bin ich: nach {zeit - gedrückt:.2f} s: {text[:80]}")
        if nummer == 3:
            # Keine Antwort: die Zeit läuft ab (6 Schritte zu 1 s).
            zeit, text = orca.warten(lambda t: T["zeit"] in t, erschienen, 6 + FRIST)
            if zeit is None:
                fehler.append("Der Zeitablauf wird nicht gesagt")
            else:
                print(f"Zeitablauf: nach {zeit - erschienen:.2f} s: {text}")
            continue

        # Abwechselnd richtig und falsch, damit beide Urteile vorkommen.
        soll_richtig = nummer % 2 == 1
        richtige = richtig.get(fragetext, "")
        zeile = next((z for z, a in enumerate(antworten, 1)
                      if (a == richtige) == soll_richtig and a), 1)
        gedrückt = time.time()
        taste(str(zeile))
        if soll_richtig:
            punkte += 1
            erwartet = T["richtig"].format(punkte_text(punkte))
        else:
            erwartet = T["falsch"].format(richtige, punkte_text(punkte))
        zeit, text = orca.warten(lambda t: erwartet in t, gedrückt, FRIST)
        if zeit is None:
            fehler.append(f"Frage {nummer}: Urteil \"{erwartet}\" nicht gesprochen")
        else:
            print(f"Urteil: nach {zeit - gedrückt:.2f} s: {text}")
        if nummer == anzahl:
            break

    # Die Highscore fragt nach dem Namen (Orca liest den Dialog), dann das Schlussbild.
    zeit, _ = orca.warten(lambda t: any(x in t for x in T["highscore"]), 0, 10)
    if zeit is None:
        fehler.append("Der Dialog der Highscore wird nicht gesprochen")
    else:
        subprocess.run(["xdotool", "type", "Orca"], check=True)
        taste("Return")
    geschlossen = time.time()
    ergebnis = T["ergebnis"].format(punkte, anzahl)
    zeit, text = orca.warten(lambda t: ergebnis in t and T["minuten"] in t and "Esc" in t,
                             geschlossen, FRIST + 2)
    if zeit is None:
        fehler.append(f"Das Schlussbild mit \"{ergebnis}\" wird nicht gesprochen")
    else:
        print(f"Schlussbild: nach {zeit - geschlossen:.2f} s: {text}")
        if not any(x in text for x in T["schluss"]):
            fehler.append(f"Der Schlusstext fehlt: {text}")
    taste("Escape")
    for _ in range(100):
        try:
            os.kill(spiel_pid, 0)
        except ProcessLookupError:
            break
        time.sleep(0.1)
    else:
        fehler.append("Esc beendet das Schlussbild nicht")

    # Nichts Veraltetes: nach dem Erscheinen einer Frage sagt Orca keine frühere mehr.
    orca.lesen()
    for i, (erschienen, _) in enumerate(gesehen):
        for zeit, text in orca.zeilen:
            if zeit < erschienen:
                continue
            for _, früher in gesehen[:i]:
                if früher and früher in text:
                    fehler.append(f"Veraltet: nach Frage {i + 1} noch {text[:100]}")
    # Die lange Hilfe des Über-Knopfs kommt im Spiel nicht mehr, auch nicht nach "Wo bin ich".
    if gesehen:
        for zeit, text in orca.zeilen:
            if zeit >= gesehen[0][0] and T["hilfe"] in text:
                fehler.append(f"Die lange Hilfe des Über-Knopfs im Spiel: {text[:80]}")
    if len(verzögerungen) < anzahl - 1:
        fehler.append(f"Nur {len(verzögerungen)} von {anzahl} Fragen gesprochen")
    if verzögerungen:
        print(f"Verzögerung Frage → Sprache: höchstens {max(verzögerungen):.2f} s, "
              f"im Mittel {sum(verzögerungen) / len(verzögerungen):.2f} s")
    for f in fehler:
        print("FEHLER:", f)
    return 1 if fehler else 0


sys.exit(main())
