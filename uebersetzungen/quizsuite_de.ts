<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>Katalogix</name>
    <message numerus="yes">
        <source>%1 besteht aus %n Fragen.</source>
        <translation>
            <numerusform>%1 besteht aus %n Fragen.</numerusform>
            <numerusform>%1 besteht aus %n Fragen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Kataloge ausgewählt, zusammen %1 Bytes.</source>
        <translation>
            <numerusform>%n Katalog ausgewählt, zusammen %1 Bytes.</numerusform>
            <numerusform>%n Kataloge ausgewählt, zusammen %1 Bytes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Kommandozeile</name>
    <message numerus="yes">
        <source>%1 von %n Zeilen abgelehnt. Nichts geschrieben; mit --ueberspringen werden nur die übrigen Fragen übernommen.
</source>
        <translation>
            <numerusform>%1 von %n Zeile abgelehnt. Nichts geschrieben; mit --ueberspringen werden nur die übrigen Fragen übernommen.
</numerusform>
            <numerusform>%1 von %n Zeilen abgelehnt. Nichts geschrieben; mit --ueberspringen werden nur die übrigen Fragen übernommen.
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Fragen nach %1 geschrieben</source>
        <translation>
            <numerusform>%n Frage nach %1 geschrieben</numerusform>
            <numerusform>%n Fragen nach %1 geschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n Zeilen übersprungen</source>
        <translation>
            <numerusform>, %n Zeile übersprungen</numerusform>
            <numerusform>, %n Zeilen übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Fragen nach %1 geschrieben (UTF-8, Komma, mit Kopfzeile)</source>
        <translation>
            <numerusform>%n Frage nach %1 geschrieben (UTF-8, Komma, mit Kopfzeile)</numerusform>
            <numerusform>%n Fragen nach %1 geschrieben (UTF-8, Komma, mit Kopfzeile)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n leere Zeilen übergangen</source>
        <translation>
            <numerusform>; %n leere Zeile übergangen</numerusform>
            <numerusform>; %n leere Zeilen übergangen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n Fehler gefunden.
</source>
        <translation>
            <numerusform>%1: %n Fehler gefunden.
</numerusform>
            <numerusform>%1: %n Fehler gefunden.
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message numerus="yes">
        <source>%n Punkte</source>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Noch %n Sekunden.</source>
        <translation>
            <numerusform>Noch %n Sekunde.</numerusform>
            <numerusform>Noch %n Sekunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Das Spiel endet in %n Minuten</source>
        <translation>
            <numerusform>Das Spiel endet in %n Minute</numerusform>
            <numerusform>Das Spiel endet in %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ergebnis: %1 von %n Fragen richtig</source>
        <translation>
            <numerusform>Ergebnis: %1 von %n Fragen richtig</numerusform>
            <numerusform>Ergebnis: %1 von %n Fragen richtig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Mitspielen mit dem Handy – %n dabei</source>
        <translation>
            <numerusform>Mitspielen mit dem Handy – %n dabei</numerusform>
            <numerusform>Mitspielen mit dem Handy – %n dabei</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Handys beigetreten</source>
        <translation>
            <numerusform>%n Handys beigetreten</numerusform>
            <numerusform>%n Handys beigetreten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 von %n haben geantwortet</source>
        <translation>
            <numerusform>%1 von %n haben geantwortet</numerusform>
            <numerusform>%1 von %n haben geantwortet</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Ratewerk</name>
    <message numerus="yes">
        <source>Gespeichert, %n Fragen in dieser Sitzung.</source>
        <translation>
            <numerusform>Gespeichert, %n Frage in dieser Sitzung.</numerusform>
            <numerusform>Gespeichert, %n Fragen in dieser Sitzung.</numerusform>
        </translation>
    </message>
</context>
</TS>
