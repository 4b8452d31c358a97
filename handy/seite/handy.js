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
    v.textContent = verbunden ? "Verbunden" : "Verbindung wird gesucht …";
  }
  function punkte(n) {
    $("punkte").hidden = false;
    $("punkte").textContent = "Punkte: " + n;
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
        $("meldung").textContent = n.grund;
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
        hinweis(n.text);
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
        hinweis("Gedrückt – gleich steht fest, wer dran ist.");
        break;
      case "gesperrt":
        gedrueckt = false;
        hinweis("Zu früh! Eine Sekunde gesperrt.");
        $("buzzer").setAttribute("aria-disabled", "true");
        clearTimeout(sperrTimer);
        sperrTimer = setTimeout(() => { buzzerZeigen(); if (offen) hinweis("Jetzt drücken!"); }, n.ms || 1000);
        break;
      case "zug":
        meinZug = !!n.du;
        hinweis(meinZug ? "Du bist dran! Wähle eine Antwort." : n.name + " ist dran.");
        antwortenFreigeben();
        break;
      case "angenommen":
        beantwortet = true;
        markieren(n.wahl);
        hinweis("Antwort " + n.wahl + " ist angekommen.");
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
        hinweis(n.text);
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
    hinweis(modus === "buzzer" ? "Gleich gehen die Buzzer auf." : "Wähle eine Antwort.");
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
    if (!gedrueckt) hinweis("Jetzt drücken!");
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
    const teile = { richtig: "Richtig!", falsch: "Falsch.", zeit: "Die Zeit ist abgelaufen." };
    $("ergebnis").textContent = (teile[n.ergebnis] ? teile[n.ergebnis] + " " : "") +
      "Richtig war " + n.richtig + ": " + text;
    hinweis("");
    punkte(n.punkte);
  }

  function init() {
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
        $("meldung").textContent = "Keine Verbindung zum Spiel. Bitte einen Moment warten.";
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
