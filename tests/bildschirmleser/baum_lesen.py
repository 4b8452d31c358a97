#!/usr/bin/python3
"""Liest über den Barrierefreiheitsbus (AT-SPI) die Fenster eines laufenden Programms, wie ein
Bildschirmleser sie sieht, und bedient es dabei wie dessen Benutzer: über die Aktionen und
Textfelder, die der Bus anbietet.

  baum_lesen.py PROGRAMMNAME SCHRITT...

Schritte, der Reihe nach:
  zeigen            je sichtbarem Element eine Zeile "Tiefe<TAB>Rolle<TAB>Name<TAB>Beschreibung
                    <TAB>Zustände" (Zeilenumbrüche im Text als ⏎)
  drücken=NAME      den sichtbaren Knopf dieses Namens auslösen
  eintragen=TEXT    TEXT in das erste sichtbare Eingabefeld schreiben

Endet mit 1, wenn das Programm nicht am Bus erscheint, ein Schritt sein Ziel nicht findet oder
ein sichtbares Element, das ein Bildschirmleser ansagt, keinen Namen hat ("STUMM:" auf stderr).
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

FRIST = 20.0
# Rollen, die ein Bildschirmleser beim Durchgehen ansagt und die ohne Namen nichts sagen.
ANSAGEN = {"push button", "toggle button", "check box", "radio button", "text", "entry",
           "password text", "list", "list box", "image", "combo box", "spin button", "slider",
           "tree", "table", "page tab"}
ZUSTAENDE = {
    Atspi.StateType.FOCUSABLE: "fokussierbar",
    Atspi.StateType.FOCUSED: "fokus",
    Atspi.StateType.EDITABLE: "beschreibbar",
    Atspi.StateType.CHECKED: "angekreuzt",
}


def flach(text):
    return (text or "").replace("\n", "⏎").replace("\t", " ")


def programm(name):
    ende = time.monotonic() + FRIST
    while time.monotonic() < ende:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name and sichtbare_fenster(app):
                return app
        time.sleep(0.2)
    return None


def sichtbare_fenster(app):
    fenster = []
    for i in range(app.get_child_count()):
        f = app.get_child_at_index(i)
        if f is not None and f.get_state_set().contains(Atspi.StateType.SHOWING):
            fenster.append(f)
    return fenster


def durchgehen(element, tiefe=0):
    """Alle sichtbaren Elemente unter element, mit Tiefe, in der Reihenfolge des Baums."""
    if tiefe > 0 and not element.get_state_set().contains(Atspi.StateType.SHOWING):
        return
    yield tiefe, element
    for i in range(element.get_child_count()):
        kind = element.get_child_at_index(i)
        if kind is not None:
            yield from durchgehen(kind, tiefe + 1)


def zeigen(app):
    stumm = []
    for fenster in sichtbare_fenster(app):
        for tiefe, e in durchgehen(fenster):
            zustaende = e.get_state_set()
            woerter = [w for z, w in ZUSTAENDE.items() if zustaende.contains(z)]
            rolle = e.get_role_name()
            name = flach(e.get_name())
            print("\t".join([str(tiefe), rolle, name, flach(e.get_description()),
                             ",".join(woerter)]))
            if tiefe > 0 and not name.strip() and (
                    rolle in ANSAGEN or zustaende.contains(Atspi.StateType.FOCUSABLE)):
                stumm.append(f"{rolle} in {flach(fenster.get_name())}")
    for s in stumm:
        print("STUMM: " + s, file=sys.stderr)
    return not stumm


def finden(app, passt):
    ende = time.monotonic() + FRIST
    while time.monotonic() < ende:
        for fenster in sichtbare_fenster(app):
            for _, e in durchgehen(fenster):
                if passt(e):
                    return e
        time.sleep(0.2)
    return None


def drücken(app, name):
    knopf = finden(app, lambda e: e.get_role_name() == "push button" and e.get_name() == name)
    if knopf is None:
        print(f"kein Knopf „{name}“ zu sehen", file=sys.stderr)
        return False
    Atspi.Action.do_action(knopf, 0)
    time.sleep(0.5)
    return True


def eintragen(app, text):
    feld = finden(app, lambda e: e.get_state_set().contains(Atspi.StateType.EDITABLE))
    if feld is None:
        print("kein Eingabefeld zu sehen", file=sys.stderr)
        return False
    Atspi.EditableText.set_text_contents(feld, text)
    return True


def main():
    name, schritte = sys.argv[1], sys.argv[2:]
    app = programm(name)
    if app is None:
        print(f"{name} erscheint nicht am Barrierefreiheitsbus", file=sys.stderr)
        return 1
    gut = True
    for schritt in schritte:
        art, _, wert = schritt.partition("=")
        if art == "zeigen":
            print(f"# {name}")
            time.sleep(0.3)
            gut = zeigen(app) and gut
        elif art == "drücken":
            print(f"# drücken: {wert}")
            if not drücken(app, wert):
                return 1
        elif art == "eintragen":
            print(f"# eintragen: {wert}")
            if not eintragen(app, wert):
                return 1
        else:
            print(f"unbekannter Schritt {schritt}", file=sys.stderr)
            return 2
    return 0 if gut else 1


if __name__ == "__main__":
    sys.exit(main())
