#!/usr/bin/env python3
"""Die Seite der Mitspieler in einem echten Chromium (ohne Bildschirm) gegen den echten Server.

Beitreten mit einem Namen aus Markup, Buzzer, Antwort, Neuladen mit Wiederkommen, Entfernen,
die Meldungen des Spiels (abgelehnt, Spielende), auf Deutsch und auf Englisch; dazu die Wahl der Sprache aus den Sprachen des Browsers.
Nur 127.0.0.1; beendet nur die Prozesse, die es selbst gestartet hat, über ihre Kennung.
Aufruf: browsertest.py PFAD/handy_testwirt
"""
import os
import shutil
import signal
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from testwirt import Wirt, browser_starten  # noqa: E402

try:
    from selenium import webdriver
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.support.ui import WebDriverWait
except ImportError:
    print("übersprungen: python3-selenium fehlt")
    sys.exit(77)

CHROMIUM = shutil.which("chromium")
TREIBER = shutil.which("chromedriver")
if not CHROMIUM or not TREIBER:
    print("übersprungen: chromium oder chromium-driver fehlt")
    sys.exit(77)

NAME = "<img src=x>"
geprüft = 0
fehlgeschlagen = 0


def prüfen(bedingung, was):
    global geprüft, fehlgeschlagen
    geprüft += 1
    if bedingung:
        print("ok:", was)
    else:
        fehlgeschlagen += 1
        print("FEHLER:", was)



# Die Texte, die der Test sieht, in beiden Sprachen; Namen, Fragen und Antworten bleiben.
TEXTE = {
    "de": {"titel": "Quiz – Mitspielen", "code": "Spielcode", "name": "Name",
           "mitspielen": "Mitspielen", "punkte": "Punkte: %d", "buzzer": "Buzzer",
           "dran": "Du bist dran", "richtig": "Richtig! Richtig war 2: Donau",
           "entfernt": "Nicht mehr im Spiel"},
    "en": {"titel": "Quiz – Join", "code": "Game code", "name": "Name",
           "mitspielen": "Join", "punkte": "Score: %d", "buzzer": "Buzzer",
           "dran": "Your turn", "richtig": "Correct! The correct answer was 2: Donau",
           "entfernt": "No longer in the game"},
}


# Was das Spiel selbst dem Handy sagt: der Server schickt es deutsch, die Seite übersetzt.
MELDUNGEN = {
    "de": {"code": "Der Spielcode stimmt nicht.", "leer": "Bitte einen Namen eingeben.",
           "lang": "Der Name ist zu lang: höchstens 16 Zeichen.",
           "vergeben": "Den Namen „ANNA“ hat schon jemand. Bitte einen anderen wählen.",
           "gesperrt": "Das Spiel ist gesperrt: es kann niemand mehr beitreten.",
           "bremse": "Zu viele Versuche. Bitte in einer Minute noch einmal.",
           "schluss": "Das Spiel ist aus. Danke fürs Mitspielen!"},
    "en": {"code": "The game code is wrong.", "leer": "Please enter a name.",
           "lang": "The name is too long: at most 16 characters.",
           "vergeben": "Someone already has the name “ANNA”. Please choose another one.",
           "gesperrt": "The game is locked: nobody can join any more.",
           "bremse": "Too many attempts. Please try again in a minute.",
           "schluss": "The game is over. Thanks for playing!"},
}


def mit_browser(sprachen, handlung):
    """Startet Chromium mit den Sprachen, führt handlung(browser) aus und räumt auf."""
    profil = tempfile.mkdtemp(prefix="handy-browser-")
    browser = dienst = None
    try:
        browser, dienst = browser_starten(profil, sprachen)
        handlung(browser)
    except Exception as fehler:  # noqa: BLE001 - jeder Abbruch ist ein Fehlschlag des Tests
        prüfen(False, "Abbruch (%s): %r" % (sprachen, fehler))
    finally:
        if browser is not None:
            browser.quit()
        # Der Treiber beendet seinen Browser; bleibt er selbst hängen, endet er über seine Kennung.
        if dienst is not None and dienst.process is not None and dienst.process.poll() is None:
            os.kill(dienst.process.pid, signal.SIGKILL)
        shutil.rmtree(profil, ignore_errors=True)


def sprache_gewählt(programm):
    """Deutsch nur, wenn Deutsch unter den Sprachen des Browsers vor Englisch kommt."""
    fälle = [("de-DE,de", "de"), ("en-US,en", "en"), ("fr-FR,de-AT,en", "de"),
             ("fr-FR,en-GB,de", "en"), ("fr-FR", "en"), ("de-CH", "de")]
    wirt = Wirt([programm, "buzzer"])
    try:
        for sprachen, erwartet in fälle:
            def ansehen(browser):
                browser.get("http://127.0.0.1:%d/?code=%s" % (wirt.port, wirt.code))
                WebDriverWait(browser, 20).until(
                    lambda b: b.find_element(By.ID, "beitritt").is_displayed())
                t = TEXTE[erwartet]
                gesehen = (browser.execute_script("return document.documentElement.lang"),
                           browser.title, browser.find_element(By.ID, "mitspielen").text,
                           browser.find_element(By.CSS_SELECTOR, "label[for=code]").text)
                prüfen(gesehen == (erwartet, t["titel"], t["mitspielen"], t["code"]),
                       "Sprachen %s: Seite %s, gesehen %s" % (sprachen, erwartet, gesehen))
            mit_browser(sprachen, ansehen)
    finally:
        wirt.beenden()


def beitreten(browser, code, name):
    """Ein Versuch beizutreten; die Meldung der Seite, leer wenn er gelang."""
    for feld, wert in (("code", code), ("name", name)):
        browser.find_element(By.ID, feld).clear()
        browser.find_element(By.ID, feld).send_keys(wert)
    ActionChains(browser).click(browser.find_element(By.ID, "mitspielen")).perform()
    WebDriverWait(browser, 20, poll_frequency=0.1).until(lambda b: b.find_element(By.ID, "meldung").text
                                                         or b.find_element(By.ID, "spiel").is_displayed())
    return browser.find_element(By.ID, "meldung").text


def meldungen(programm, sprache, sprachen):
    """Abgelehnt (Code, Name, gesperrt, zu viele Versuche) und das Spielende, in der Sprache
    des Handys; ein Name darin bleibt, wie er eingegeben wurde."""
    m = MELDUNGEN[sprache]
    wirt = Wirt([programm, "buzzer"])
    seite = "http://127.0.0.1:%d/" % wirt.port
    falsch = "".join("B" if z == "A" else "A" for z in wirt.code)

    def zweites_handy(browser):
        browser.get(seite)
        WebDriverWait(browser, 20).until(lambda b: b.find_element(By.ID, "beitritt").is_displayed())
        gesehen = beitreten(browser, wirt.code, "ANNA")
        prüfen(gesehen == m["vergeben"], "%s: Name vergeben: %s" % (sprache, gesehen))
        wirt.befehl("sperren")
        gesehen = beitreten(browser, wirt.code, "Bert")
        prüfen(gesehen == m["gesperrt"], "%s: gesperrt: %s" % (sprache, gesehen))
        # Zehn Versuche je Minute und Adresse; sechs sind bis hier gezählt.
        for _ in range(8):
            gesehen = beitreten(browser, wirt.code, "Bert")
            if gesehen != m["gesperrt"]:
                break
        prüfen(gesehen == m["bremse"], "%s: zu viele Versuche: %s" % (sprache, gesehen))

    def erstes_handy(browser):
        browser.get(seite)
        WebDriverWait(browser, 20).until(lambda b: b.find_element(By.ID, "beitritt").is_displayed())
        for code, name, was in ((falsch, "Anna", "code"), (wirt.code, "  ", "leer"),
                                (wirt.code, "x" * 17, "lang")):
            gesehen = beitreten(browser, code, name)
            prüfen(gesehen == m[was], "%s: %s: %s" % (sprache, was, gesehen))
        prüfen(beitreten(browser, wirt.code, "Anna") == "", "%s: Anna tritt bei" % sprache)
        wirt.warten_auf("spieler 1")
        mit_browser(sprachen, zweites_handy)
        hinweis = lambda b: b.find_element(By.ID, "hinweis").get_attribute("textContent")
        wirt.befehl("schluss")
        WebDriverWait(browser, 20).until(lambda b: hinweis(b) != "")
        prüfen(hinweis(browser) == m["schluss"], "%s: Spielende: %s" % (sprache, hinweis(browser)))
        # Wer nach dem Ende wiederkommt, liest dasselbe.
        browser.refresh()
        WebDriverWait(browser, 20).until(lambda b: b.find_element(By.ID, "spiel").is_displayed()
                                         and hinweis(b) != "")
        prüfen(hinweis(browser) == m["schluss"],
               "%s: Spielende nach dem Neuladen: %s" % (sprache, hinweis(browser)))

    try:
        mit_browser(sprachen, erstes_handy)
    finally:
        wirt.beenden()


def main():
    sprache_gewählt(sys.argv[1])
    for sprache, sprachen in (("de", "de-DE,de"), ("en", "en-US,en")):
        meldungen(sys.argv[1], sprache, sprachen)
    for sprache, sprachen in (("de", "de-DE,de"), ("en", "en-US,en")):
        wirt = Wirt([sys.argv[1], "buzzer"])
        try:
            mit_browser(sprachen, lambda browser: spielen(browser, wirt, TEXTE[sprache]))
        finally:
            wirt.beenden()
    print("%d passed, %d failed" % (geprüft - fehlgeschlagen, fehlgeschlagen))
    return 1 if fehlgeschlagen else 0


def spielen(browser, wirt, t):
    """Ein ganzes Spiel auf dem Handy mit den Texten t."""
    warte = WebDriverWait(browser, 20)
    adresse = "http://127.0.0.1:%d/" % wirt.port
    browser.get(adresse + "?code=" + wirt.code)

    # Beitreten: drei Schritte, der Code steht schon aus dem Link im Feld.
    warte.until(lambda b: b.find_element(By.ID, "beitritt").is_displayed())
    prüfen(browser.find_element(By.ID, "code").get_attribute("value") == wirt.code,
           "Spielcode aus dem Link vorbelegt")
    prüfen(browser.find_element(By.CSS_SELECTOR, "label[for=name]").text == t["name"],
           "Feld mit sichtbarer Beschriftung " + t["name"])
    browser.find_element(By.ID, "name").send_keys(NAME)
    knopf = browser.find_element(By.ID, "mitspielen")
    prüfen(knopf.text == t["mitspielen"] and knopf.tag_name == "button",
           "Knopf " + t["mitspielen"])
    ActionChains(browser).click(knopf).perform()
    wirt.warten_auf("spieler 1")
    warte.until(lambda b: b.find_element(By.ID, "spiel").is_displayed())
    prüfen(browser.find_element(By.ID, "spielername").text == NAME,
           "Name mit Markup steht als Text da")
    prüfen(not browser.find_elements(By.CSS_SELECTOR, "#spielername img, main img"),
           "aus dem Namen wurde kein Bild")
    prüfen(browser.find_element(By.ID, "punkte").text == t["punkte"] % 0, t["punkte"] % 0)

    # Frage und Buzzer.
    wirt.befehl("frage 1 Welcher Fluss fließt durch Wien?|Rhein|Donau|Elbe|Main")
    warte.until(lambda b: "Wien" in b.find_element(By.ID, "fragetext").text)
    antworten = [a.text for a in browser.find_elements(By.CSS_SELECTOR, ".antwort")]
    prüfen(antworten == ["1 Rhein", "2 Donau", "3 Elbe", "4 Main"],
           "vier Antwortknöpfe mit Ziffer und Text: %s" % antworten)
    buzzer = browser.find_element(By.ID, "buzzer")
    prüfen(buzzer.text == t["buzzer"] and buzzer.tag_name == "button", "Knopf " + t["buzzer"])
    seite = browser.page_source
    prüfen("Donau" in seite and '"richtig"' not in seite, "Seite kennt die Lösung nicht")
    # Warten, bis der Uhrabgleich ein paar Proben hat, dann öffnen.
    time.sleep(1.0)
    wirt.befehl("offen")
    warte.until(lambda b: "offen" in buzzer.get_attribute("class"))
    ActionChains(browser).click(buzzer).perform()
    prüfen(wirt.warten_auf("buzz") == "buzz 0", "Druck kam als Buzz beim Server an")
    wirt.befehl("zug 0")
    warte.until(lambda b: t["dran"] in b.find_element(By.ID, "hinweis").text)
    ActionChains(browser).click(browser.find_elements(By.CSS_SELECTOR, ".antwort")[1]).perform()
    prüfen(wirt.warten_auf("antwort") == "antwort 0 1 2", "Antwort 2 kam an")
    wirt.befehl("urteil 2 0 richtig 1")
    warte.until(lambda b: b.find_element(By.ID, "ergebnis").text.startswith(t["richtig"][:5]))
    prüfen(browser.find_element(By.ID, "ergebnis").text == t["richtig"],
           "Ergebnis: " + browser.find_element(By.ID, "ergebnis").text)
    prüfen(browser.find_element(By.ID, "punkte").text == t["punkte"] % 1, t["punkte"] % 1)

    # Neu laden: mit der Marke zurück, mit Name, Punkten und Frage.
    browser.refresh()
    warte.until(lambda b: b.find_element(By.ID, "spiel").is_displayed()
                and b.find_element(By.ID, "spielername").text == NAME)
    warte.until(lambda b: b.find_element(By.ID, "punkte").text == t["punkte"] % 1)
    prüfen("Wien" in browser.find_element(By.ID, "fragetext").text,
           "nach dem Neuladen wieder da, mit Frage und Punkten")

    # Die Seite lädt nur vom Spielrechner und bleibt klein.
    einträge = browser.execute_script(
        "return performance.getEntriesByType('navigation').concat("
        "performance.getEntriesByType('resource')).map(e => [e.name, e.transferSize]);")
    fremde = [n for n, _ in einträge if not n.startswith(adresse)]
    summe = sum(g for _, g in einträge)
    prüfen(not fremde, "keine Anfrage an einen anderen Rechner: %s" % fremde)
    prüfen(summe <= 60_000, "Seite mit %d Bytes übertragen" % summe)

    # Entfernt: die Seite sagt es, und das Handy kommt nicht wieder.
    wirt.befehl("entfernen 0")
    warte.until(lambda b: b.find_element(By.ID, "entfernt").is_displayed())
    prüfen(browser.find_element(By.CSS_SELECTOR, "#entfernt h1").text == t["entfernt"],
           "Überschrift " + t["entfernt"])
    browser.refresh()
    warte.until(lambda b: b.find_element(By.ID, "beitritt").is_displayed())
    prüfen(True, "nach dem Entfernen zurück beim Beitreten")


if __name__ == "__main__":
    sys.exit(main())
