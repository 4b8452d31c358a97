// Die Seite der Mitspieler. Alles Angezeigte, was andere geschrieben haben (Namen, Fragen),
// wird als Text gesetzt, nie als Markup.
"use strict";
(function () {
  const SPEICHER = "quiz-handy";
  const $ = (id) => document.getElementById(id);
  const jetzt = () => performance.timeOrigin + performance.now();

  let socket = null;
  let entfernt = false;
  let wartezeit = 150;
  let wiederTimer = 0;
  let wachhund = 0;
  let letzteNachricht = 0;
  let modus = "buzzer";
  let frage = -1;
  let gedrueckt = false;
  let offen = false;
  let offenTimer = 0;
  let sperrTimer = 0;
  let meinZug = false;
  let beantwortet = false;

  function gespeichert() {
    try { return JSON.parse(localStorage.getItem(SPEICHER)) || {}; } catch (e) { return {}; }
  }
  function speichern(wert) {
    try { localStorage.setItem(SPEICHER, JSON.stringify(wert)); } catch (e) { /* privat */ }
  }
  function vergessen() {
    try { localStorage.removeItem(SPEICHER); } catch (e) { /* privat */ }
  }

  function zeigen(abschnitt) {
    for (const id of ["beitritt", "spiel", "entfernt"]) $(id).hidden = id !== abschnitt;
  }
  function verbindungsanzeige(verbunden) {
    const v = $("verbindung");
    v.className = verbunden ? "verbunden" : "getrennt";
    v.textContent = verbunden ? t("Verbunden") : t("Verbindung wird gesucht …");
  }
  function punkte(n) {
    $("punkte").hidden = false;
    $("punkte").textContent = t("Punkte: %1", n);
  }

  function senden(nachricht) {
    if (socket && socket.readyState === WebSocket.OPEN) socket.send(JSON.stringify(nachricht));
  }

  // Bei Druck reagieren, nicht erst beim Loslassen; ein Klick (Tastatur, Bildschirmleser)
  // wirkt genauso, aber nicht ein zweites Mal nach dem Druck.
  function beiDruck(element, handlung) {
    let gerade = false;
    element.addEventListener("pointerdown", (e) => {
      if (e.button !== 0) return;
      e.preventDefault();
      gerade = true;
      handlung(performance.timeOrigin + e.timeStamp);
    });
    element.addEventListener("click", (e) => {
      e.preventDefault();
      if (gerade) { gerade = false; return; }
      handlung(jetzt());
    });
  }

  function verbinden() {
    clearTimeout(wiederTimer);
    if (entfernt) return;
    if (socket && (socket.readyState === WebSocket.OPEN || socket.readyState === WebSocket.CONNECTING)) return;
    const adresse = (location.protocol === "https:" ? "wss://" : "ws://") + location.host + "/verbindung";
    const s = new WebSocket(adresse);
    socket = s;
    s.onopen = () => {
      wartezeit = 150;
      verbindungsanzeige(true);
      lebenszeichen();
      const g = gespeichert();
      if (g.marke) senden({ typ: "wiederkommen", marke: g.marke });
      else zeigen("beitritt");
    };
    s.onmessage = (e) => {
      // Wann die Nachricht ankam, nicht erst, wann sie an der Reihe war: so zählt für den
      // Uhrabgleich nicht mit, wie lange das Handy anderweitig beschäftigt war.
      const empfangen = performance.timeOrigin + e.timeStamp;
      lebenszeichen();
      let n;
      try { n = JSON.parse(e.data); } catch (x) { return; }
      if (n && typeof n.typ === "string") verarbeiten(n, empfangen);
    };
    s.onclose = () => {
      if (socket !== s) return;
      socket = null;
      clearTimeout(wachhund);
      verbindungsanzeige(false);
      if (entfernt) return;
      wiederTimer = setTimeout(verbinden, wartezeit);
      wartezeit = Math.min(wartezeit * 2, 1000);
    };
  }
  // Der Server pingt mindestens alle zwei Sekunden; bleibt das länger aus, ist die Verbindung
  // tot (etwa nach dem Schlaf des Handys), auch wenn der Browser es noch nicht gemerkt hat.
  function lebenszeichen() {
    letzteNachricht = jetzt();
    clearTimeout(wachhund);
    wachhund = setTimeout(() => { if (socket) { const s = socket; socket = null; s.close(); verbindungsanzeige(false); verbinden(); } }, 5000);
  }

  function buzzerZeigen() {
    const b = $("buzzer");
    b.classList.toggle("offen", offen && !gedrueckt);
    b.classList.toggle("gedrueckt", gedrueckt);
    b.setAttribute("aria-disabled", offen && !gedrueckt ? "false" : "true");
  }
  function antwortenFreigeben() {
    const frei = !beantwortet && (modus === "alle" || meinZug);
    for (const knopf of document.querySelectorAll(".antwort")) {
      knopf.setAttribute("aria-disabled", frei ? "false" : "true");
    }
  }
  function hinweis(text) { $("hinweis").textContent = text; }

  function verarbeiten(n, empfangen) {
    switch (n.typ) {
      case "ping": {
        const h = jetzt();
        const e = empfangen > h - 1000 && empfangen <= h ? empfangen : h;
        senden({ typ: "pong", s: n.s, e: e, h: h });
        break;
      }
      case "willkommen": {
        const g = gespeichert();
        g.marke = n.marke;
        speichern(g);
        modus = n.modus;
        $("spielername").textContent = n.name;
        punkte(n.punkte);
        zeigen("spiel");
        break;
      }
      case "abgelehnt":
        $("meldung").textContent = meldung(n.grund);
        $("mitspielen").disabled = false;
        break;
      case "unbekannt":
        vergessen();
        zeigen("beitritt");
        break;
      case "warten":
        frage = -1;
        $("fragetext").textContent = "";
        $("buzzer").hidden = true;
        $("antworten").hidden = true;
        $("ergebnis").textContent = "";
        hinweis(meldung(n.text));
        break;
      case "frage":
        neueFrage(n);
        break;
      case "offen":
        clearTimeout(offenTimer);
        if (typeof n.ab === "number") offenTimer = setTimeout(aufmachen, Math.max(0, n.ab - jetzt()));
        else offenTimer = setTimeout(aufmachen, n.in || 0);
        break;
      case "gedrückt":
        gedrueckt = true;
        buzzerZeigen();
        hinweis(t("Gedrückt – gleich steht fest, wer dran ist."));
        break;
      case "gesperrt":
        gedrueckt = false;
        hinweis(t("Zu früh! Eine Sekunde gesperrt."));
        $("buzzer").setAttribute("aria-disabled", "true");
        clearTimeout(sperrTimer);
        sperrTimer = setTimeout(() => { buzzerZeigen(); if (offen) hinweis(t("Jetzt drücken!")); }, n.ms || 1000);
        break;
      case "zug":
        meinZug = !!n.du;
        hinweis(meinZug ? t("Du bist dran! Wähle eine Antwort.") : t("%1 ist dran.", n.name));
        antwortenFreigeben();
        break;
      case "angenommen":
        beantwortet = true;
        markieren(n.wahl);
        hinweis(t("Antwort %1 ist angekommen.", n.wahl));
        antwortenFreigeben();
        break;
      case "urteil":
        urteil(n);
        break;
      case "punkte":
        punkte(n.punkte);
        break;
      case "entfernt":
        entfernt = true;
        vergessen();
        zeigen("entfernt");
        $("punkte").hidden = true;
        break;
      case "ende":
        frage = -1;
        $("buzzer").hidden = true;
        $("antworten").hidden = true;
        $("fragetext").textContent = "";
        hinweis(meldung(n.text));
        punkte(n.punkte);
        break;
      default:
        break; // Neues von einem neueren Spiel: übergehen.
    }
  }

  function neueFrage(n) {
    frage = n.frage;
    gedrueckt = false;
    offen = false;
    meinZug = false;
    beantwortet = typeof n.gewählt === "number";
    clearTimeout(offenTimer);
    $("fragetext").textContent = n.text;
    $("ergebnis").textContent = "";
    const knoepfe = document.querySelectorAll(".antwort");
    knoepfe.forEach((knopf, i) => {
      knopf.querySelector(".text").textContent = (n.antworten && n.antworten[i]) || "";
      knopf.classList.remove("richtig");
      knopf.setAttribute("aria-pressed", "false");
    });
    if (beantwortet) markieren(n.gewählt);
    $("antworten").hidden = false;
    $("buzzer").hidden = modus !== "buzzer";
    buzzerZeigen();
    antwortenFreigeben();
    hinweis(modus === "buzzer" ? t("Gleich gehen die Buzzer auf.") : t("Wähle eine Antwort."));
  }
  function markieren(wahl) {
    document.querySelectorAll(".antwort").forEach((knopf) => {
      knopf.setAttribute("aria-pressed", Number(knopf.dataset.wahl) === wahl ? "true" : "false");
    });
  }
  function aufmachen() {
    if (frage < 0) return;
    offen = true;
    buzzerZeigen();
    if (!gedrueckt) hinweis(t("Jetzt drücken!"));
  }
  function urteil(n) {
    offen = false;
    meinZug = false;
    beantwortet = true;
    clearTimeout(offenTimer);
    buzzerZeigen();
    antwortenFreigeben();
    const knoepfe = document.querySelectorAll(".antwort");
    const richtig = knoepfe[n.richtig - 1];
    if (richtig) richtig.classList.add("richtig");
    const text = richtig ? richtig.querySelector(".text").textContent : "";
    const teile = { richtig: t("Richtig!"), falsch: t("Falsch."), zeit: t("Die Zeit ist abgelaufen.") };
    $("ergebnis").textContent = (teile[n.ergebnis] ? teile[n.ergebnis] + " " : "") +
      t("Richtig war %1: %2", n.richtig, text);
    hinweis("");
    punkte(n.punkte);
  }

  // Die Sprache wie bei den Programmen: Deutsch, wenn unter den Sprachen des Handys Deutsch vor
  // Englisch kommt, sonst Englisch. Die englischen Texte stehen hier, ohne weitere Anfrage;
  // der deutsche Text ist der Schlüssel, %1 und %2 stehen für eingesetzte Werte.
  const ENGLISCH = (() => {
    for (const sprache of navigator.languages || [navigator.language || ""]) {
      const haupt = String(sprache).toLowerCase().split("-")[0];
      if (haupt === "de") return false;
      if (haupt === "en") return true;
    }
    return true;
  })();
  const EN = {
    "Quiz – Mitspielen": "Quiz – Join",
    "Verbindung wird aufgebaut …": "Connecting …",
    "Spielcode": "Game code",
    "Mitspielen": "Join",
    "Nicht mehr im Spiel": "No longer in the game",
    "Der Spielleiter hat dich aus dem Spiel genommen.": "The quiz master has taken you out of the game.",
    "Verbunden": "Connected",
    "Verbindung wird gesucht …": "Reconnecting …",
    "Punkte: %1": "Score: %1",
    "Gedrückt – gleich steht fest, wer dran ist.": "Pressed – it is decided in a moment whose turn it is.",
    "Zu früh! Eine Sekunde gesperrt.": "Too early! Locked for one second.",
    "Jetzt drücken!": "Press now!",
    "Du bist dran! Wähle eine Antwort.": "Your turn! Choose an answer.",
    "%1 ist dran.": "It is %1’s turn.",
    "Antwort %1 ist angekommen.": "Answer %1 has arrived.",
    "Gleich gehen die Buzzer auf.": "The buzzers open in a moment.",
    "Wähle eine Antwort.": "Choose an answer.",
    "Richtig!": "Correct!",
    "Falsch.": "Wrong.",
    "Die Zeit ist abgelaufen.": "Time is up.",
    "Richtig war %1: %2": "The correct answer was %1: %2",
    "Keine Verbindung zum Spiel. Bitte einen Moment warten.": "No connection to the game. Please wait a moment.",
    // Was das Spiel selbst schickt: es spricht mit jedem Handy deutsch.
    "Zu viele Versuche. Bitte in einer Minute noch einmal.": "Too many attempts. Please try again in a minute.",
    "Der Spielcode stimmt nicht.": "The game code is wrong.",
    "Bitte einen Namen eingeben.": "Please enter a name.",
    "Der Name ist zu lang: höchstens %1 Zeichen.": "The name is too long: at most %1 characters.",
    "Den Namen „%1“ hat schon jemand. Bitte einen anderen wählen.":
      "Someone already has the name “%1”. Please choose another one.",
    "Das Spiel ist gesperrt: es kann niemand mehr beitreten.": "The game is locked: nobody can join any more.",
    "Das Spiel ist aus. Danke fürs Mitspielen!": "The game is over. Thanks for playing!",
  };
  // Eingesetzt wird in einem Zug, so bleibt ein "%2" in einem Namen, wie es ist.
  function t(text, ...werte) {
    const vorlage = ENGLISCH && EN[text] !== undefined ? EN[text] : text;
    return vorlage.replace(/%([1-9])/g, (ganz, i) => (i <= werte.length ? String(werte[i - 1]) : ganz));
  }
  // Die Meldungen des Spiels kommen fertig, mit eingesetzten Werten ("höchstens 16 Zeichen");
  // die Vorlage dazu wird am festen Text um die Werte herum erkannt. Unbekanntes bleibt, wie es
  // kam: ein neueres Spiel darf neue Meldungen schicken.
  const MUSTER = Object.keys(EN)
    .filter((deutsch) => /%[1-9]/.test(deutsch))
    .map((deutsch) => [deutsch, new RegExp("^" + deutsch.split(/%[1-9]/)
      .map((stück) => stück.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")).join("([\\s\\S]*)") + "$")]);
  function meldung(text) {
    text = String(text || "");
    if (!ENGLISCH || EN[text] !== undefined) return t(text);
    for (const [deutsch, muster] of MUSTER) {
      const treffer = muster.exec(text);
      if (treffer) return t(deutsch, ...treffer.slice(1));
    }
    return text;
  }

  function init() {
    document.documentElement.lang = ENGLISCH ? "en" : "de";
    for (const element of document.querySelectorAll("[data-t]")) {
      element.textContent = t(element.textContent);
    }
    const code = new URLSearchParams(location.search).get("code");
    if (code) $("code").value = code;
    $("beitrittsformular").addEventListener("submit", (e) => {
      e.preventDefault();
      mitspielen();
    });
    beiDruck($("mitspielen"), () => mitspielen());
    function mitspielen() {
      $("meldung").textContent = "";
      if (!socket || socket.readyState !== WebSocket.OPEN) {
        $("meldung").textContent = t("Keine Verbindung zum Spiel. Bitte einen Moment warten.");
        return;
      }
      senden({ typ: "beitreten", code: $("code").value, name: $("name").value });
    }
    beiDruck($("buzzer"), (zeit) => {
      if (frage < 0 || gedrueckt || modus !== "buzzer") return;
      senden({ typ: "buzz", h: zeit });
    });
    document.querySelectorAll(".antwort").forEach((knopf) => {
      beiDruck(knopf, () => {
        if (knopf.getAttribute("aria-disabled") === "true" || frage < 0) return;
        senden({ typ: "antwort", frage: frage, wahl: Number(knopf.dataset.wahl) });
      });
    });
    // Nach Schlaf oder Funkloch sofort neu verbinden, nicht erst nach der Wartezeit. Eine
    // Verbindung, über die seit mehr als einem Ping-Abstand nichts kam, gilt dann als tot.
    const sofort = () => {
      if (entfernt) return;
      if (socket && jetzt() - letzteNachricht > 2500) {
        const s = socket;
        socket = null;
        s.close();
      }
      if (!socket) { wartezeit = 150; verbinden(); }
    };
    window.addEventListener("online", sofort);
    document.addEventListener("visibilitychange", () => { if (!document.hidden) sofort(); });
    // Ein eingefrorener Tab (Hintergrund, Schlaf) meldet sich mit resume zurück, ein Tab aus
    // dem Zurück-Speicher mit pageshow.
    document.addEventListener("resume", sofort);
    window.addEventListener("pageshow", (e) => { if (e.persisted) sofort(); });
    verbinden();
  }
  init();
})();
