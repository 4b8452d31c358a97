<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>Fenstersystem</name>
    <message>
        <source>Bild gelesen.</source>
        <translation>Picture read.</translation>
    </message>
    <message>
        <source>Bilddatei nicht gefunden.</source>
        <translation>Picture file not found.</translation>
    </message>
    <message>
        <source>Die Datei ist kein lesbares Bild.</source>
        <translation>The file is not a readable picture.</translation>
    </message>
    <message>
        <source>Die Bilddatei lässt sich nicht lesen.</source>
        <translation>The picture file cannot be read.</translation>
    </message>
    <message>
        <source>WMF-Bilder lassen sich nicht zeichnen: libwmf findet keine seiner Schriften (Paket fonts-urw-base35 fehlt).</source>
        <translation>WMF pictures cannot be drawn: libwmf finds none of its fonts (package fonts-urw-base35 is missing).</translation>
    </message>
    <message>
        <source>An dieser Stelle steht ein Ordner.</source>
        <translation>There is a folder in this place.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht anlegen.</source>
        <translation>The file cannot be created.</translation>
    </message>
    <message>
        <source>Es ließen sich nicht alle Bytes schreiben.</source>
        <translation>Not all bytes could be written.</translation>
    </message>
    <message>
        <source>Die Daten ließen sich nicht auf die Platte schreiben (ist sie voll?).</source>
        <translation>The data could not be written to the disk (is it full?).</translation>
    </message>
    <message>
        <source>Die neue Datei ließ sich nicht an die Stelle der alten setzen: %1</source>
        <translation>The new file could not take the place of the old one: %1</translation>
    </message>
    <message>
        <source>Die neue Datei ließ sich nicht an die Stelle der alten setzen.</source>
        <translation>The new file could not take the place of the old one.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht öffnen.</source>
        <translation>The file cannot be opened.</translation>
    </message>
    <message>
        <source>Die Zeile ließ sich nicht ganz schreiben (ist die Platte voll?).</source>
        <translation>The line could not be written completely (is the disk full?).</translation>
    </message>
    <message>
        <source>%1 Der angefangene Satz ließ sich nicht wieder entfernen: %2</source>
        <translation>%1 The partly written record could not be removed again: %2</translation>
    </message>
    <message>
        <source>%1 existiert nicht.
Soll die Datei erstellt werden?</source>
        <translation>%1 does not exist.
Create the file?</translation>
    </message>
    <message>
        <source>Rechner</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Persönlicher Ordner</source>
        <translation>Home folder</translation>
    </message>
</context>
<context>
    <name>Handyserver</name>
    <message>
        <source>Der Port %1 ist schon belegt. Die Handys können nicht mitspielen; gespielt wird mit der Tastatur.</source>
        <translation>Port %1 is already in use. Phones cannot join; the game is played with the keyboard.</translation>
    </message>
    <message>
        <source>Auf %1, Port %2, kann das Spiel nicht auf Handys warten (%3). Gespielt wird mit der Tastatur.</source>
        <translation>The game cannot wait for phones on %1, port %2 (%3). It is played with the keyboard.</translation>
    </message>
</context>
<context>
    <name>Highscore</name>
    <message>
        <source>Punkte</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Fragen</source>
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>Fragenanzahl</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>%1 (Antwortzeit %2)</source>
        <translation>%1 (answer time %2)</translation>
    </message>
</context>
<context>
    <name>Inidatei</name>
    <message>
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Über</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Herzlich willkommen zu QUIZ. Klicken Sie auf START um zu beginnen.</source>
        <translation>Welcome to QUIZ. Click START to begin.</translation>
    </message>
    <message>
        <source>Dieses Quiz</source>
        <translation>This quiz</translation>
    </message>
    <message>
        <source>wird Ihnen</source>
        <translation>is brought</translation>
    </message>
    <message>
        <source>präsentiert</source>
        <translation>to you</translation>
    </message>
    <message>
        <source>von</source>
        <translation>by</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Frage</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Klicken Sie nach dem Starten</source>
        <translation>After starting, click</translation>
    </message>
    <message>
        <source>auf das Feld mit der</source>
        <translation>the box with the</translation>
    </message>
    <message>
        <source>richtigen Antwort.</source>
        <translation>correct answer.</translation>
    </message>
    <message>
        <source>(Tasten 1-4) oder Maus.</source>
        <translation>(keys 1-4) or the mouse.</translation>
    </message>
</context>
<context>
    <name>Katalog</name>
    <message>
        <source>Frage</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Antwort %1</source>
        <translation>Answer %1</translation>
    </message>
    <message>
        <source>Bilddatei</source>
        <translation>Picture file</translation>
    </message>
    <message>
        <source>Richtige Antwort</source>
        <translation>Right answer</translation>
    </message>
    <message>
        <source>Sounddatei</source>
        <translation>Sound file</translation>
    </message>
    <message>
        <source>Play Knopf</source>
        <translation>Play button</translation>
    </message>
    <message>
        <source>Reservefeld %1</source>
        <translation>Reserved field %1</translation>
    </message>
    <message>
        <source>Antwort 1 und 3 ist das mindeste!</source>
        <translation>Answers 1 and 3 are the minimum!</translation>
    </message>
    <message>
        <source>Frage muß schon gestellt werden.</source>
        <translation>A question has to be asked.</translation>
    </message>
    <message>
        <source>Richtig muß ausgefüllt werden !</source>
        <translation>Right answer must be filled in!</translation>
    </message>
    <message>
        <source>Richtig ist „%1“: 1,2,3 oder 4 eingeben !</source>
        <translation>Right answer is “%1”: enter 1, 2, 3 or 4!</translation>
    </message>
    <message>
        <source>Die Frage hat %1 Zeichen, höchstens %2 passen.</source>
        <translation>The question has %1 characters; at most %2 fit.</translation>
    </message>
    <message>
        <source>%1 hat %2 Zeichen, höchstens %3 passen.</source>
        <translation>%1 has %2 characters; at most %3 fit.</translation>
    </message>
    <message>
        <source>einen Zeilenumbruch</source>
        <translation>a line break</translation>
    </message>
    <message>
        <source>ein Steuerzeichen (Code %1)</source>
        <translation>a control character (code %1)</translation>
    </message>
    <message>
        <source>das Zeichen „%1“</source>
        <translation>the character “%1”</translation>
    </message>
    <message>
        <source>Das Feld „%1“ enthält %2; %3</source>
        <translation>The field “%1” contains %2; %3</translation>
    </message>
    <message>
        <source>eine Katalogdatei (Windows-1252) kann es nicht aufnehmen.</source>
        <translation>a catalogue file (Windows-1252) cannot hold it.</translation>
    </message>
    <message>
        <source>die Verschlüsselung des Katalogs kann es nicht aufnehmen.</source>
        <translation>the catalogue’s scrambling cannot hold it.</translation>
    </message>
    <message>
        <source>damit zerbräche die Zeile im Katalog (jede Frage steht in genau einer Zeile).</source>
        <translation>it would break the line in the catalogue (every question stands on exactly one line).</translation>
    </message>
</context>
<context>
    <name>Katalogix</name>
    <message>
        <source>Das Zeichen „%1“ bei %2 lässt sich in der Datei nicht speichern (Windows-1252). Bitte ersetzen.</source>
        <translation>The character “%1” in %2 cannot be saved in the file (Windows-1252). Please replace it.</translation>
    </message>
    <message>
        <source>Zeitlimit=6*Millisekunden Entspricht ca. %1 Sekunden</source>
        <translation>Time limit=6*milliseconds, about %1 seconds</translation>
    </message>
    <message>
        <source>QUIZ.INI Editor</source>
        <translation>QUIZ.INI Editor</translation>
    </message>
    <message>
        <source>Aus</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Alle antworten</source>
        <translation>Everyone answers</translation>
    </message>
    <message>
        <source>Spiel mit &amp;Handys</source>
        <translation>Play with &amp;phones</translation>
    </message>
    <message>
        <source>&amp;Port (leer: %1)</source>
        <translation>&amp;Port (or %1)</translation>
    </message>
    <message>
        <source>IPv4-&amp;Adresse (leer: automatisch)</source>
        <translation>IPv4 &amp;address (empty: automatic)</translation>
    </message>
    <message>
        <source>&amp;Öffnen</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Speichern als</source>
        <translation>&amp;Save as</translation>
    </message>
    <message>
        <source>Beschriftung der Schalter (Siehe Quiz.txt)</source>
        <translation>Button captions (see Quiz.txt)</translation>
    </message>
    <message>
        <source>Fragenkatalog</source>
        <translation>Question catalogue</translation>
    </message>
    <message>
        <source>Endekatalog</source>
        <translation>End catalogue</translation>
    </message>
    <message>
        <source>Beschriftung der Titelleiste</source>
        <translation>Title bar caption</translation>
    </message>
    <message>
        <source>Starttext in der &quot;Fragebox&quot;</source>
        <translation>Start text in the &quot;question box&quot;</translation>
    </message>
    <message>
        <source>&quot;Über&quot; Infozeilen</source>
        <translation>&quot;About&quot; info lines</translation>
    </message>
    <message>
        <source>Starttext in den Antwortfeldern</source>
        <translation>Start text in the answer fields</translation>
    </message>
    <message>
        <source>Zeitlimit = 7*Millisekunden (Siehe Quiz.txt)</source>
        <translation>Time limit = 7*milliseconds (see Quiz.txt)</translation>
    </message>
    <message>
        <source>Pausezeit zwischen Fragen in Sekunden</source>
        <translation>Pause between questions in seconds</translation>
    </message>
    <message>
        <source>Doppelklick</source>
        <translation>Double-click</translation>
    </message>
    <message>
        <source>Fragenkatalog öffnen</source>
        <translation>Open question catalogue</translation>
    </message>
    <message>
        <source>Endekatalog öffnen</source>
        <translation>Open end catalogue</translation>
    </message>
    <message>
        <source>Fehler beim öffnen</source>
        <translation>Error while opening</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>QUIZ INI Datei speichern unter...</source>
        <translation>Save QUIZ INI file as...</translation>
    </message>
    <message>
        <source>Kann Datei nicht erstellen</source>
        <translation>Cannot create the file</translation>
    </message>
    <message>
        <source>Die Einstellungen wurden nicht gespeichert:
%1
Eine vorhandene Datei dieses Namens ist unverändert.</source>
        <translation>The settings were not saved:
%1
An existing file of this name is unchanged.</translation>
    </message>
    <message>
        <source>QUIZ Kataloge zusammenführen</source>
        <translation>Merge QUIZ catalogues</translation>
    </message>
    <message>
        <source>Dateiauswahl</source>
        <translation>Choose files</translation>
    </message>
    <message>
        <source>Doppelklick zum hinzufügen</source>
        <translation>Double-click to add</translation>
    </message>
    <message>
        <source>Name des Ausgabekataloges</source>
        <translation>Name of the output catalogue</translation>
    </message>
    <message>
        <source>&amp;Kataloge zusammenführen</source>
        <translation>&amp;Merge catalogues</translation>
    </message>
    <message>
        <source>&amp;QUIZ - INI Editor</source>
        <translation>&amp;QUIZ - INI Editor</translation>
    </message>
    <message>
        <source>Doppelklick zum entfernen</source>
        <translation>Double-click to remove</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Beschriftung des Ende-Knopfs</source>
        <translation>Caption of the End button</translation>
    </message>
    <message>
        <source>Beschriftung des Start-Knopfs</source>
        <translation>Caption of the Start button</translation>
    </message>
    <message>
        <source>Beschriftung des Über-Knopfs</source>
        <translation>Caption of the About button</translation>
    </message>
    <message>
        <source>Beschriftung über den Punkten</source>
        <translation>Caption above the points</translation>
    </message>
    <message>
        <source>Beschriftung über dem Fragenzähler</source>
        <translation>Caption above the question counter</translation>
    </message>
    <message>
        <source>Zeitlimit: Millisekunden je Schritt der Antwortzeit</source>
        <translation>Time limit: milliseconds per step of the answer time</translation>
    </message>
    <message>
        <source>Starttext in der Fragebox</source>
        <translation>Start text in the question box</translation>
    </message>
    <message>
        <source>Starttext im Antwortfeld %1</source>
        <translation>Start text in answer field %1</translation>
    </message>
    <message>
        <source>Über-Infozeile %1</source>
        <translation>About info line %1</translation>
    </message>
    <message>
        <source>Laufwerke</source>
        <translation>Drives</translation>
    </message>
    <message>
        <source>Ordner</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>Doppelklick oder Eingabetaste wechselt in den Ordner</source>
        <translation>Double-click or Enter opens the folder</translation>
    </message>
    <message>
        <source>Dateien im Ordner</source>
        <translation>Files in the folder</translation>
    </message>
    <message>
        <source>Doppelklick oder Eingabetaste nimmt den Katalog in die Auswahl</source>
        <translation>Double-click or Enter adds the catalogue to the selection</translation>
    </message>
    <message>
        <source>In diese Datei schreibt das Zusammenführen</source>
        <translation>Merging writes into this file</translation>
    </message>
    <message>
        <source>Ausgewählte Kataloge</source>
        <translation>Selected catalogues</translation>
    </message>
    <message>
        <source>Werden in dieser Reihenfolge zusammengeführt; Doppelklick entfernt einen</source>
        <translation>Merged in this order; double-click removes one</translation>
    </message>
    <message>
        <source>Dateiengröße in Bytes</source>
        <translation>Size of the files in bytes</translation>
    </message>
    <message>
        <source>Summe der ausgewählten Kataloge</source>
        <translation>Total of the selected catalogues</translation>
    </message>
    <message>
        <source>Dateienanzahl</source>
        <translation>Number of files</translation>
    </message>
    <message>
        <source>Zahl der ausgewählten Kataloge</source>
        <translation>Number of selected catalogues</translation>
    </message>
    <message>
        <source>In der quiz.ini: </source>
        <translation>In quiz.ini: </translation>
    </message>
    <message>
        <source>; Doppelklick wählt die Datei</source>
        <translation>; double-click chooses the file</translation>
    </message>
    <message>
        <source>Spiel mit Handys</source>
        <translation>Play with phones</translation>
    </message>
    <message>
        <source>Aus, Buzzer oder Alle antworten</source>
        <translation>Off, Buzzer or Everyone answers</translation>
    </message>
    <message>
        <source>Port für die Handys</source>
        <translation>Port for the phones</translation>
    </message>
    <message>
        <source>leer: %1</source>
        <translation>empty: %1</translation>
    </message>
    <message>
        <source>IPv4-Adresse für die Handys</source>
        <translation>IPv4 address for the phones</translation>
    </message>
    <message>
        <source>leer: automatisch aus den Netzwerkschnittstellen</source>
        <translation>empty: chosen automatically from the network interfaces</translation>
    </message>
    <message>
        <source>%1 ließ sich nicht bis zum Ende lesen (%2).</source>
        <translation>%1 could not be read to the end (%2).</translation>
    </message>
    <message>
        <source>Ausgabekatalog festlegen !</source>
        <translation>Choose an output catalogue!</translation>
    </message>
    <message>
        <source>Keine Kataloge gewählt !</source>
        <translation>No catalogues chosen!</translation>
    </message>
    <message>
        <source>Es ist nur 1 Katalog gewählt.</source>
        <translation>Only 1 catalogue is chosen.</translation>
    </message>
    <message>
        <source>%1 konnte nicht geschrieben werden:
%2
Eine vorhandene Datei dieses Namens ist unverändert.</source>
        <translation>%1 could not be written:
%2
An existing file of this name is unchanged.</translation>
    </message>
    <message numerus="yes">
        <source>%1 besteht aus %n Fragen.</source>
        <translation>
            <numerusform>%1 holds %n question.</numerusform>
            <numerusform>%1 holds %n questions.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 lässt sich nicht lesen.</source>
        <translation>%1 cannot be read.</translation>
    </message>
    <message>
        <source>Richtige Antwort anzeigen</source>
        <translation>Show the right answer</translation>
    </message>
    <message>
        <source>Sound Dateien abspielen</source>
        <translation>Play sound files</translation>
    </message>
    <message>
        <source>Highscore einschalten</source>
        <translation>Switch on the highscore</translation>
    </message>
    <message>
        <source>Mehrspielermodus anbieten</source>
        <translation>Offer multiplayer mode</translation>
    </message>
    <message>
        <source>&amp;Ende</source>
        <translation>&amp;End</translation>
    </message>
    <message>
        <source>Dateiengröße/Bytes</source>
        <translation>Size of files/bytes</translation>
    </message>
    <message>
        <source>Buzzer</source>
        <translation>Buzzer</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatic</translation>
    </message>
    <message numerus="yes">
        <source>%n Kataloge ausgewählt, zusammen %1 Bytes.</source>
        <translation>
            <numerusform>%n catalogue chosen, %1 bytes in all.</numerusform>
            <numerusform>%n catalogues chosen, %1 bytes in all.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Vollbild (Beamer)</source>
        <translation>&amp;Full screen (projector)</translation>
    </message>
    <message>
        <source>der letzte</source>
        <translation>the last</translation>
    </message>
    <message>
        <source>auf &amp;Bildschirm</source>
        <translation>on &amp;screen</translation>
    </message>
    <message>
        <source>Vollbild für Beamer</source>
        <translation>Full screen for a projector</translation>
    </message>
    <message>
        <source>; das Spiel füllt den Bildschirm, F11 schaltet um</source>
        <translation>; the game fills the screen, F11 switches</translation>
    </message>
    <message>
        <source>Bildschirm für das Vollbild</source>
        <translation>Screen for full screen</translation>
    </message>
    <message>
        <source>; von links gezählt, 0: der letzte</source>
        <translation>; counted from the left, 0: the last</translation>
    </message>
</context>
<context>
    <name>Kommandozeile</name>
    <message>
        <source>Bild</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>Ton</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>%1 „%2“ fehlt in %3.</source>
        <translation>%1 “%2” is missing in %3.</translation>
    </message>
    <message>
        <source>weniger als 26 Felder.</source>
        <translation>fewer than 26 fields.</translation>
    </message>
    <message>
        <source>mehr als 26 Felder.</source>
        <translation>more than 26 fields.</translation>
    </message>
    <message>
        <source>ein Anführungszeichen ist nicht geschlossen, die Felder sind nicht vollständig.</source>
        <translation>a quotation mark is not closed; the fields are incomplete.</translation>
    </message>
    <message>
        <source>Feld „%1“ lässt sich nicht entschlüsseln.</source>
        <translation>field “%1” cannot be unscrambled.</translation>
    </message>
    <message>
        <source>die richtige Antwort ist „%1“, nicht 1 bis 4.</source>
        <translation>the right answer is “%1”, not 1 to 4.</translation>
    </message>
    <message>
        <source>„%1“ ist leer.</source>
        <translation>“%1” is empty.</translation>
    </message>
    <message>
        <source>dieselbe Frage wie in Zeile %1.</source>
        <translation>the same question as in line %1.</translation>
    </message>
    <message>
        <source>länger als %1 Zeichen; so lang wird keine Katalogzeile, sie ist beschädigt.</source>
        <translation>longer than %1 characters; no catalogue line gets that long, it is damaged.</translation>
    </message>
    <message>
        <source>Abspielknopf ist „%1“; erlaubt sind OK oder ja, NO, nein oder leer.</source>
        <translation>Play button is “%1”; allowed are OK or yes, NO, no or empty.</translation>
    </message>
    <message>
        <source>%1 und Reserve 10 bis Reserve 26</source>
        <translation>%1 and Reserve 10 to Reserve 26</translation>
    </message>
    <message>
        <source>Spalte %1 der Kopfzeile heißt „%2“; bekannt sind %3.</source>
        <translation>Column %1 of the header is called “%2”; known are %3.</translation>
    </message>
    <message>
        <source>Die Spalte „%1“ steht zweimal in der Kopfzeile.</source>
        <translation>The column “%1” appears twice in the header.</translation>
    </message>
    <message>
        <source>Der Kopfzeile fehlt die Spalte „%1“.</source>
        <translation>The header lacks the column “%1”.</translation>
    </message>
    <message>
        <source>Zelle %1 steht unter keiner Spalte der Tabelle.</source>
        <translation>Cell %1 stands under no column of the table.</translation>
    </message>
    <message>
        <source>„%1“ enthält ein Zeichen, das eine Katalogdatei (Windows-1252) nicht aufnehmen kann.</source>
        <translation>“%1” contains a character that a catalogue file (Windows-1252) cannot hold.</translation>
    </message>
    <message>
        <source>%1 Als Frage gelesen taugt die Zeile auch nicht: %2</source>
        <translation>%1 Read as a question, the line is no good either: %2</translation>
    </message>
    <message>
        <source>Weder eine Kopfzeile noch eine gültige Frage (%1). Ohne Kopfzeile gilt die Reihenfolge %2; eine Kopfzeile benennt die Spalten in beliebiger Reihenfolge.</source>
        <translation>Neither a header nor a valid question (%1). Without a header the order is %2; a header names the columns in any order.</translation>
    </message>
    <message>
        <source>Aufruf:
  Katalogix                                      öffnet das Fenster
  Katalogix importieren TABELLE.csv KATALOG [--ueberspringen] [--ersetzen | --anhaengen]
  Katalogix exportieren KATALOG TABELLE.csv
  Katalogix pruefen KATALOG [DATENORDNER]
  Katalogix zusammenfuehren AUSGABE KATALOG...
Angaben für Qt (etwa -platform offscreen) stehen vor dem Befehl.
Rückgabe: 0 erledigt, 1 abgelehnt, 2 falscher Aufruf.
</source>
        <translation>Usage:
  Katalogix                                      opens the window
  Katalogix import TABLE.csv CATALOGUE [--skip] [--replace | --append]
  Katalogix export CATALOGUE TABLE.csv
  Katalogix check CATALOGUE [DATAFOLDER]
  Katalogix merge OUTPUT CATALOGUE...
Options for Qt (such as -platform offscreen) go before the command.
The German command names (importieren, exportieren, pruefen, zusammenfuehren) work too.
Exit status: 0 done, 1 refused, 2 wrong usage.
</translation>
    </message>
    <message>
        <source>%1 ist keine Datei.</source>
        <translation>%1 is not a file.</translation>
    </message>
    <message>
        <source>%1, Zeile %2: länger als %3 Zeichen; so lang wird keine Katalogzeile, der Katalog ist beschädigt. Katalogix pruefen zeigt alle Fehler.</source>
        <translation>%1, line %2: longer than %3 characters; no catalogue line gets that long, the catalogue is damaged. Katalogix check shows all errors.</translation>
    </message>
    <message>
        <source>%1 lässt sich nicht lesen: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>%1 konnte nicht geschrieben werden: %2
Eine vorhandene Datei dieses Namens ist unverändert.
</source>
        <translation>%1 could not be written: %2
An existing file of this name is unchanged.
</translation>
    </message>
    <message>
        <source>Zeile %1</source>
        <translation>Line %1</translation>
    </message>
    <message>
        <source>Zeilen %1 bis %2</source>
        <translation>Lines %1 to %2</translation>
    </message>
    <message>
        <source>Unbekannte oder widersprüchliche Angabe: %1</source>
        <translation>Unknown or contradictory option: %1</translation>
    </message>
    <message>
        <source>importieren braucht eine Tabelle und einen Katalog.</source>
        <translation>import needs a table and a catalogue.</translation>
    </message>
    <message>
        <source>Den Katalog %1 gibt es schon. Mit --ersetzen tritt die Tabelle an seine Stelle, mit --anhaengen kommen ihre Fragen hinzu.
</source>
        <translation>The catalogue %1 already exists. With --replace the table takes its place, with --append its questions are added.
</translation>
    </message>
    <message>
        <source>Nichts geschrieben.
</source>
        <translation>Nothing written.
</translation>
    </message>
    <message>
        <source>%1: Zeichensatz %2, Trennzeichen %3, %4.
</source>
        <translation>%1: encoding %2, separator %3, %4.
</translation>
    </message>
    <message>
        <source>mit Kopfzeile</source>
        <translation>with header</translation>
    </message>
    <message>
        <source>ohne Kopfzeile</source>
        <translation>without header</translation>
    </message>
    <message>
        <source>erste Zeile unklar</source>
        <translation>first line unclear</translation>
    </message>
    <message>
        <source>Zeile %1: </source>
        <translation>Line %1: </translation>
    </message>
    <message>
        <source>Die Tabelle enthält keine Fragen. Nichts geschrieben.
</source>
        <translation>The table contains no questions. Nothing written.
</translation>
    </message>
    <message>
        <source>Keine Zeile ließ sich übernehmen. Nichts geschrieben.
</source>
        <translation>No line could be taken over. Nothing written.
</translation>
    </message>
    <message numerus="yes">
        <source>%1 von %n Zeilen abgelehnt. Nichts geschrieben; mit --ueberspringen werden nur die übrigen Fragen übernommen.
</source>
        <translation>
            <numerusform>%1 of %n line refused. Nothing written; with --skip only the other questions are taken over.
</numerusform>
            <numerusform>%1 of %n lines refused. Nothing written; with --skip only the other questions are taken over.
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Fragen nach %1 geschrieben</source>
        <translation>
            <numerusform>%n question written to %1</numerusform>
            <numerusform>%n questions written to %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n Zeilen übersprungen</source>
        <translation>
            <numerusform>, %n line skipped</numerusform>
            <numerusform>, %n lines skipped</numerusform>
        </translation>
    </message>
    <message>
        <source>exportieren braucht einen Katalog und eine Tabelle.</source>
        <translation>export needs a catalogue and a table.</translation>
    </message>
    <message>
        <source>Beschädigte Zeilen gäben in der Tabelle eine andere Frage. Nichts geschrieben; Katalogix pruefen zeigt alle Fehler.
</source>
        <translation>Damaged lines would give a different question in the table. Nothing written; Katalogix check shows all errors.
</translation>
    </message>
    <message numerus="yes">
        <source>%n Fragen nach %1 geschrieben (UTF-8, Komma, mit Kopfzeile)</source>
        <translation>
            <numerusform>%n question written to %1 (UTF-8, comma, with header)</numerusform>
            <numerusform>%n questions written to %1 (UTF-8, comma, with header)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n leere Zeilen übergangen</source>
        <translation>
            <numerusform>; %n empty line passed over</numerusform>
            <numerusform>; %n empty lines passed over</numerusform>
        </translation>
    </message>
    <message>
        <source>pruefen braucht einen Katalog und höchstens einen Datenordner.</source>
        <translation>check needs a catalogue and at most one data folder.</translation>
    </message>
    <message>
        <source>Den Datenordner %1 gibt es nicht.
</source>
        <translation>The data folder %1 does not exist.
</translation>
    </message>
    <message>
        <source>%1 lässt sich nicht lesen: %2
</source>
        <translation>%1 cannot be read: %2
</translation>
    </message>
    <message>
        <source>%1: keine Fehler gefunden (Bilder und Klänge in %2).
</source>
        <translation>%1: no errors found (pictures and sounds in %2).
</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n Fehler gefunden.
</source>
        <translation>
            <numerusform>%1: %n error found.
</numerusform>
            <numerusform>%1: %n errors found.
</numerusform>
        </translation>
    </message>
    <message>
        <source>zusammenfuehren braucht eine Ausgabe und die Kataloge.</source>
        <translation>merge needs an output and the catalogues.</translation>
    </message>
    <message>
        <source>Kein Befehl angegeben.</source>
        <translation>No command given.</translation>
    </message>
    <message>
        <source>Unbekannter Befehl: %1</source>
        <translation>Unknown command: %1</translation>
    </message>
    <message>
        <source>Semikolon</source>
        <translation>semicolon</translation>
    </message>
    <message>
        <source>Tabulator</source>
        <translation>tab</translation>
    </message>
    <message>
        <source>Komma</source>
        <translation>comma</translation>
    </message>
    <message>
        <source>Die Tabelle ist als UTF-16 gekennzeichnet, enthält aber Bytes, die kein UTF-16 sind.</source>
        <translation>The table is marked as UTF-16 but contains bytes that are not UTF-16.</translation>
    </message>
    <message>
        <source>Zeile %1 der Tabelle enthält ein Nullbyte. Ist sie UTF-16 ohne Kennung (BOM)? Dann bitte als UTF-8 oder als Unicode mit BOM speichern.</source>
        <translation>Line %1 of the table contains a null byte. Is it UTF-16 without a byte order mark (BOM)? Then please save it as UTF-8 or as Unicode with BOM.</translation>
    </message>
    <message>
        <source>Zu wenig Speicher zum Lesen der Tabelle.</source>
        <translation>Not enough memory to read the table.</translation>
    </message>
    <message>
        <source>Zeile %1 der Tabelle lässt sich nicht lesen: %2.</source>
        <translation>Line %1 of the table cannot be read: %2.</translation>
    </message>
    <message>
        <source>ein Anführungszeichen steht mitten in einer Zelle</source>
        <translation>a quotation mark stands in the middle of a cell</translation>
    </message>
    <message>
        <source>zu wenig Speicher</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>Die Tabelle endet in Zeile %1 mitten in einer Zelle: ein Anführungszeichen ist nicht geschlossen.</source>
        <translation>The table ends in line %1 in the middle of a cell: a quotation mark is not closed.</translation>
    </message>
</context>
<context>
    <name>Quiz</name>
    <message>
        <source>Highscore</source>
        <translation>Highscore</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Highscore löschen</source>
        <translation>Clear highscore</translation>
    </message>
    <message>
        <source>Soll die Highscore gelöscht werden ?</source>
        <translation>Should the highscore be cleared?</translation>
    </message>
    <message>
        <source>Highscore löschen ?!</source>
        <translation>Clear highscore?!</translation>
    </message>
    <message>
        <source>QUIZ-Multiplayer</source>
        <translation>QUIZ multiplayer</translation>
    </message>
    <message>
        <source>Wieviele Mitspieler ?!
</source>
        <translation>How many players?!
</translation>
    </message>
    <message>
        <source>Handys: Buzzer (B)</source>
        <translation>Phones: buzzer (B)</translation>
    </message>
    <message>
        <source>Handys: alle antworten (A)</source>
        <translation>Phones: everyone answers (A)</translation>
    </message>
    <message>
        <source>Name Spieler %1</source>
        <translation>Name of player %1</translation>
    </message>
    <message>
        <source>Der gespeicherte beste Spieler und seine Punkte</source>
        <translation>The stored best player and their score</translation>
    </message>
    <message>
        <source>Fragt, ob die gespeicherte Highscore gelöscht werden soll</source>
        <translation>Asks whether the stored highscore should be cleared</translation>
    </message>
    <message>
        <source>Erst die Zahl der Spieler mit den Tasten 1 bis 4 wählen, dann jeden Namen tippen und mit der Eingabetaste bestätigen; Esc beendet die Aufstellung. Mit Handys statt der Tastatur: Taste B für Buzzer, A für alle antworten</source>
        <translation>First choose the number of players with the keys 1 to 4, then type each name and confirm it with Enter; Esc ends the line-up. With phones instead of the keyboard: key B for buzzer, A for everyone answers</translation>
    </message>
    <message>
        <source>1 Spieler, allein spielen</source>
        <translation>1 player, play alone</translation>
    </message>
    <message>
        <source>%1 Spieler</source>
        <translation>%1 players</translation>
    </message>
    <message>
        <source>Anklicken oder Taste %1 drücken</source>
        <translation>Click or press key %1</translation>
    </message>
    <message>
        <source>Alle spielen mit ihren Handys im selben Netz, wer zuerst drückt, antwortet; Taste B</source>
        <translation>Everyone plays with their phone on the same network, whoever presses first answers; key B</translation>
    </message>
    <message>
        <source>Alle spielen mit ihren Handys im selben Netz und beantworten jede Frage; Taste A</source>
        <translation>Everyone plays with their phone on the same network and answers every question; key A</translation>
    </message>
    <message>
        <source>Gratuliere !
Bitte geben Sie Ihren Namen für die Highscore ein.</source>
        <translation>Congratulations!
Please enter your name for the highscore.</translation>
    </message>
    <message>
        <source>Holunderhof – erkannte Zeilen</source>
        <translation>Holunderhof – recognised lines</translation>
    </message>
    <message>
        <source>%1 nicht gefunden.</source>
        <translation>%1 not found.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Kann [%1] aus [%2] nicht finden !</source>
        <translation>Cannot find [%1] from [%2]!</translation>
    </message>
    <message>
        <source>Quiz</source>
        <translation>Quiz</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Über</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Punkte</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Frage</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Antworttaste= %1</source>
        <translation>Answer key= %1</translation>
    </message>
    <message>
        <source>Alle beantwortet, alle richtig. Perfekt !</source>
        <translation>All answered, all correct. Perfect!</translation>
    </message>
    <message>
        <source>Alle beantwortet, aber nicht alle richtig.</source>
        <translation>All answered, but not all correct.</translation>
    </message>
    <message>
        <source>Bild zur Frage</source>
        <translation>Picture for the question</translation>
    </message>
    <message>
        <source>Punkte: die richtigen Antworten bisher</source>
        <translation>Score: the correct answers so far</translation>
    </message>
    <message>
        <source>Fragenzähler: die wievielte Frage gerade gestellt ist, von allen Fragen des Spiels</source>
        <translation>Question counter: which question is being asked now, out of all questions of the game</translation>
    </message>
    <message>
        <source>Beginnt das Spiel mit der ersten Frage</source>
        <translation>Starts the game with the first question</translation>
    </message>
    <message>
        <source>Zeigt oder schließt die Infotafel. Im Spiel antworten hier die Tasten 1 bis 4 oder F1 bis F4 mit dem Feld ihrer Zeile, Esc fragt nach dem Ende</source>
        <translation>Shows or closes the info board. During the game, keys 1 to 4 or F1 to F4 answer here with the field in their row, Esc asks whether to end</translation>
    </message>
    <message>
        <source>Fragt, ob das Spiel enden soll</source>
        <translation>Asks whether the game should end</translation>
    </message>
    <message>
        <source>Ton abspielen</source>
        <translation>Play sound</translation>
    </message>
    <message>
        <source>Spielt den Ton der Frage noch einmal</source>
        <translation>Plays the question&apos;s sound again</translation>
    </message>
    <message>
        <source>Infotafel, ein Klick schließt sie</source>
        <translation>Info board, a click closes it</translation>
    </message>
    <message>
        <source>Zeile %1</source>
        <translation>Row %1</translation>
    </message>
    <message>
        <source>Taste %1 oder F%1 wählt die Antwort in dieser Zeile</source>
        <translation>Key %1 or F%1 chooses the answer in this row</translation>
    </message>
    <message>
        <source>Antwortzeit: mit jedem Schritt leuchtet ein Fragezeichen mehr, nach dem fünften ist die Zeit um</source>
        <translation>Answer time: with each step one more question mark lights up; after the fifth, time is up</translation>
    </message>
    <message>
        <source>Fragezeichen %1 von 5 leuchtet</source>
        <translation>Question mark %1 of 5 lit</translation>
    </message>
    <message>
        <source>Fragezeichen %1 von 5</source>
        <translation>Question mark %1 of 5</translation>
    </message>
    <message>
        <source>Name von Spieler %1</source>
        <translation>Name of player %1</translation>
    </message>
    <message>
        <source>Punkte von Spieler %1</source>
        <translation>Score of player %1</translation>
    </message>
    <message>
        <source>Spieler %1 nimmt eine Frage mit der Taste %2 an</source>
        <translation>Player %1 takes a question with the key %2</translation>
    </message>
    <message>
        <source>Antwort in Zeile %1, Taste %1 oder F%1</source>
        <translation>Answer in row %1, key %1 or F%1</translation>
    </message>
    <message>
        <source>Frage %1 von %2</source>
        <translation>Question %1 of %2</translation>
    </message>
    <message numerus="yes">
        <source>%n Punkte</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message>
        <source>Richtig</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>Falsch</source>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>Falsch, richtig ist: %1</source>
        <translation>Wrong, correct is: %1</translation>
    </message>
    <message>
        <source>Zeit abgelaufen.</source>
        <translation>Time is up.</translation>
    </message>
    <message numerus="yes">
        <source>Noch %n Sekunden.</source>
        <translation>
            <numerusform>%n second left.</numerusform>
            <numerusform>%n seconds left.</numerusform>
        </translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>Player %1</translation>
    </message>
    <message>
        <source>%1 hat %2</source>
        <translation>%1 has %2</translation>
    </message>
    <message>
        <source>%1 ist am Zug</source>
        <translation>%1&apos;s turn</translation>
    </message>
    <message>
        <source>,</source>
        <extracomment>Dezimalzeichen in &quot;1,5-fach&quot;</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>%1-fach</source>
        <translation>%1 times</translation>
    </message>
    <message numerus="yes">
        <source>Das Spiel endet in %n Minuten</source>
        <translation>
            <numerusform>The game ends in %n minute</numerusform>
            <numerusform>The game ends in %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Esc oder der Knopf Ende beenden es sofort</source>
        <translation>Esc or the End button ends it at once</translation>
    </message>
    <message>
        <source>Der Knopf Ende beendet es sofort</source>
        <translation>The End button ends it at once</translation>
    </message>
    <message>
        <source>Infotafel:</source>
        <translation>Info board:</translation>
    </message>
    <message>
        <source>Taste W wiederholt Frage, Antworten und Restzeit</source>
        <translation>Key W repeats question, answers and time left</translation>
    </message>
    <message>
        <source>Taste Z ändert die Antwortzeit, jetzt %1</source>
        <translation>Key Z changes the answer time, now %1</translation>
    </message>
    <message>
        <source>Leertaste schließt die Tafel</source>
        <translation>Space closes the board</translation>
    </message>
    <message>
        <source>Tasten 1 bis 4 antworten, W wiederholt.</source>
        <translation>Keys 1 to 4 answer, W repeats.</translation>
    </message>
    <message>
        <source>Alle Fragen gespielt.</source>
        <translation>All questions played.</translation>
    </message>
    <message>
        <source>Beginnt das Spiel mit der ersten Frage. Im Spiel antworten die Tasten 1 bis 4 oder F1 bis F4 mit der Antwort ihrer Zeile, W wiederholt Frage, Antworten und Restzeit, Z verlängert die Antwortzeit, Esc fragt nach dem Ende</source>
        <translation>Starts the game with the first question. During the game, keys 1 to 4 or F1 to F4 answer with the answer in their row, W repeats question, answers and time left, Z lengthens the answer time, Esc asks whether to end</translation>
    </message>
    <message>
        <source>Infotafel, ein Klick schließt sie. Taste W wiederholt Frage, Antworten und Restzeit, Taste Z ändert die Antwortzeit</source>
        <translation>Info board, a click closes it. Key W repeats question, answers and time left, key Z changes the answer time</translation>
    </message>
    <message>
        <source>Ergebnis: %1</source>
        <translation>Result: %1</translation>
    </message>
    <message numerus="yes">
        <source>Ergebnis: %1 von %n Fragen richtig</source>
        <translation>
            <numerusform>Result: %1 of %n question correct</numerusform>
            <numerusform>Result: %1 of %n questions correct</numerusform>
        </translation>
    </message>
    <message>
        <source>Infotafel geschlossen.</source>
        <translation>Info board closed.</translation>
    </message>
    <message>
        <source>Antwortzeit %1, ab der nächsten Frage.</source>
        <translation>Answer time %1, from the next question.</translation>
    </message>
    <message>
        <source>Antwortzeit %1.</source>
        <translation>Answer time %1.</translation>
    </message>
    <message>
        <source> Die Zeit steht.</source>
        <translation> The time is stopped.</translation>
    </message>
    <message>
        <source>Bestenliste</source>
        <translation>Leaderboard</translation>
    </message>
    <message>
        <source>QR-Code: %1</source>
        <translation>QR code: %1</translation>
    </message>
    <message>
        <source>Mitspielen mit dem Handy</source>
        <translation>Play along with your phone</translation>
    </message>
    <message>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Beigetreten</source>
        <translation>Joined</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Sperren</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Entsperren</source>
        <translation>Unlock</translation>
    </message>
    <message>
        <source>Link: %1</source>
        <translation>Link: %1</translation>
    </message>
    <message>
        <source>Code: %1</source>
        <translation>Code: %1</translation>
    </message>
    <message>
        <source>Spielcode: %1</source>
        <translation>Game code: %1</translation>
    </message>
    <message>
        <source>%1, verbunden</source>
        <translation>%1, connected</translation>
    </message>
    <message>
        <source>%1, nicht verbunden</source>
        <translation>%1, not connected</translation>
    </message>
    <message numerus="yes">
        <source>Mitspielen mit dem Handy – %n dabei</source>
        <translation>
            <numerusform>Play along with your phone – %n in</numerusform>
            <numerusform>Play along with your phone – %n in</numerusform>
        </translation>
    </message>
    <message>
        <source>Es gibt kein Netzwerk, über das Handys das Spiel erreichen können. Gespielt wird mit der Tastatur.</source>
        <translation>There is no network over which phones can reach the game. The game is played with the keyboard.</translation>
    </message>
    <message>
        <source>Handys</source>
        <translation>Phones</translation>
    </message>
    <message>
        <source>Es ist noch kein Handy beigetreten. Das Spiel beginnt, sobald mindestens ein Spieler dabei ist.</source>
        <translation>No phone has joined yet. The game begins as soon as at least one player is in.</translation>
    </message>
    <message numerus="yes">
        <source>%n Handys beigetreten</source>
        <translation>
            <numerusform>%n phone joined</numerusform>
            <numerusform>%n phones joined</numerusform>
        </translation>
    </message>
    <message>
        <source>Gewählt: 1: %1 · 2: %2 · 3: %3 · 4: %4</source>
        <translation>Chosen: 1: %1 · 2: %2 · 3: %3 · 4: %4</translation>
    </message>
    <message numerus="yes">
        <source>%1 von %n haben geantwortet</source>
        <translation>
            <numerusform>%1 of %n has answered</numerusform>
            <numerusform>%1 of %n have answered</numerusform>
        </translation>
    </message>
    <message>
        <source>Am Zug: %1</source>
        <translation>Turn: %1</translation>
    </message>
    <message>
        <source>Multi</source>
        <translation>Multi</translation>
    </message>
    <message>
        <source>%1 führt nun die Highscore an !</source>
        <translation>%1 now leads the highscore!</translation>
    </message>
    <message>
        <source>Prima...</source>
        <translation>Great...</translation>
    </message>
    <message>
        <source>Quiz wird im Vollbild vorgeführt</source>
        <translation>Quiz is being shown full screen</translation>
    </message>
</context>
<context>
    <name>Ratewerk</name>
    <message>
        <source>Im Fragenkatalog „%1“ ist Frage %2 länger als %3 Zeichen; so lang wird keine Frage. Die Datei ist beschädigt oder kein Fragenkatalog und wird nicht geöffnet.</source>
        <translation>In the question catalogue “%1”, question %2 is longer than %3 characters; no question gets that long. The file is damaged or not a question catalogue and is not opened.</translation>
    </message>
    <message>
        <source>Der Fragenkatalog „%1“ lässt sich nicht lesen:
%2</source>
        <translation>The question catalogue “%1” cannot be read:
%2</translation>
    </message>
    <message>
        <source>Im Fragenkatalog „%1“ sind Zeilen beschädigt (Frage %2).

Sie werden gezeigt, so gut sie sich lesen ließen. Beim Speichern werden sie in dieser Form neu geschrieben; was sich nicht lesen ließ, geht dabei verloren. Prüfen Sie diese Fragen, oder beenden Sie, ohne zu speichern.</source>
        <translation>Lines of the question catalogue “%1” are damaged (question %2).

They are shown as well as they could be read. Saving writes them anew in this form; what could not be read is lost. Check these questions, or quit without saving.</translation>
    </message>
    <message>
        <source>Frage %1 lässt sich so nicht speichern.
%2

Es wurde nichts geschrieben; der Katalog ist unverändert.</source>
        <translation>Question %1 cannot be saved like this.
%2

Nothing was written; the catalogue is unchanged.</translation>
    </message>
    <message>
        <source>Der Fragenkatalog „%1“ konnte nicht gespeichert werden:
%2

Die Datei ist unverändert geblieben. Ihre Änderungen sind noch da; Sie können es erneut versuchen.</source>
        <translation>The question catalogue “%1” could not be saved:
%2

The file has stayed unchanged. Your changes are still there; you can try again.</translation>
    </message>
    <message>
        <source>

Neue Fragen werden im Ordner DATEN gespeichert; geben Sie beim Start nur einen Dateinamen ein, zB. QUIZ.DAT.</source>
        <translation>

New questions are saved in the folder DATEN; at the start enter only a file name, e.g. QUIZ.DAT.</translation>
    </message>
    <message>
        <source>Es ist kein Dateiname für den Fragenkatalog angegeben.</source>
        <translation>No file name is given for the question catalogue.</translation>
    </message>
    <message>
        <source>Der Dateiname „%1“ enthält einen Ordner.</source>
        <translation>The file name “%1” contains a folder.</translation>
    </message>
    <message>
        <source>„%1“ ist kein Dateiname.</source>
        <translation>“%1” is not a file name.</translation>
    </message>
    <message>
        <source>Der Dateiname „%1“ enthält ein Zeichen, das kein Dateiname tragen kann (&lt; &gt; : &quot; | ? * oder ein Steuerzeichen).</source>
        <translation>The file name “%1” contains a character that no file name can carry (&lt; &gt; : &quot; | ? * or a control character).</translation>
    </message>
    <message>
        <source>Der Dateiname „%1“ enthält ein Zeichen, das die Konfiguration des Spiels (Windows-1252) nicht schreiben kann.</source>
        <translation>The file name “%1” contains a character that the game’s configuration (Windows-1252) cannot store.</translation>
    </message>
    <message>
        <source>An der Stelle des Ordners DATEN steht eine Datei:
%1</source>
        <translation>There is a file in the place of the folder DATEN:
%1</translation>
    </message>
    <message>
        <source>Der Ordner DATEN lässt sich in „%1“ nicht anlegen (fehlen die Rechte zum Schreiben?).</source>
        <translation>The folder DATEN cannot be created in “%1” (no permission to write?).</translation>
    </message>
    <message>
        <source>An dieser Stelle steht ein Ordner.</source>
        <translation>There is a folder in this place.</translation>
    </message>
    <message>
        <source>Der Fragenkatalog „%1“ lässt sich nicht öffnen:
%2</source>
        <translation>The question catalogue “%1” cannot be opened:
%2</translation>
    </message>
    <message>
        <source>

Die Frage wurde nicht gespeichert.</source>
        <translation>

The question was not saved.</translation>
    </message>
    <message>
        <source>Die Frage ließ sich nicht an den Fragenkatalog „%1“ anhängen:
%2

Die Frage wurde nicht gespeichert; der Katalog ist, wie er war.</source>
        <translation>The question could not be appended to the question catalogue “%1”:
%2

The question was not saved; the catalogue is as it was.</translation>
    </message>
    <message>
        <source>Fragen eingeben</source>
        <translation>Enter questions</translation>
    </message>
    <message>
        <source>Frage=max %1 Zeichen</source>
        <translation>Question=max %1 characters</translation>
    </message>
    <message>
        <source>Antwort 1=max %1 Zeichen</source>
        <translation>Answer 1=max %1 characters</translation>
    </message>
    <message>
        <source>Antwort 2</source>
        <translation>Answer 2</translation>
    </message>
    <message>
        <source>Antwort 3</source>
        <translation>Answer 3</translation>
    </message>
    <message>
        <source>Antwort 4</source>
        <translation>Answer 4</translation>
    </message>
    <message>
        <source>Bilddatei (1.jpg)</source>
        <translation>Picture (1.jpg)</translation>
    </message>
    <message>
        <source>Sounddatei (1.wav)</source>
        <translation>Sound (1.wav)</translation>
    </message>
    <message>
        <source>Doppelklick oder Return</source>
        <translation>Double-click or Return</translation>
    </message>
    <message>
        <source>Play Knopf für WAV Datei anzeigen</source>
        <translation>Show play button for WAV file</translation>
    </message>
    <message>
        <source>In QUIZ den WAV Abspielknopf anzeigen</source>
        <translation>Show the WAV play button in QUIZ</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Bildvorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Geben Sie bitte einen Dateinamen ein<byte value="xd"/>
zB.: (QUIZ.DAT)<byte value="xd"/>
Diese Datei wird im Verzeichnis DATEN\<byte value="xd"/>
neu angelegt oder erweitert, wenn sie<byte value="xd"/>
bereits vorhanden ist.<byte value="xd"/>
Kein Name=Datei bearbeiten</source>
        <translation>Please enter a file name<byte value="xd"/>
e.g.: (QUIZ.DAT)<byte value="xd"/>
This file is created in the folder DATEN\<byte value="xd"/>
or extended if it<byte value="xd"/>
already exists.<byte value="xd"/>
No name=edit a file</translation>
    </message>
    <message>
        <source>Neues Verzeichnis [DATEN] angelegt.</source>
        <translation>New folder [DATEN] created.</translation>
    </message>
    <message>
        <source>[DATEN\] nicht gefunden !</source>
        <translation>[DATEN\] not found!</translation>
    </message>
    <message>
        <source>1,2,3 oder 4 eingeben !</source>
        <translation>Enter 1, 2, 3 or 4!</translation>
    </message>
    <message>
        <source>Falscher Wert :-(</source>
        <translation>Wrong value :-(</translation>
    </message>
    <message>
        <source>Bearbeiten eines Fragenkataloges</source>
        <translation>Edit a question catalogue</translation>
    </message>
    <message>
        <source>Bilder (*.bmp *.jpg *.gif *.wmf)</source>
        <translation>Pictures (*.bmp *.jpg *.gif *.wmf)</translation>
    </message>
    <message>
        <source>Alle (*)</source>
        <translation>All (*)</translation>
    </message>
    <message>
        <source>Dateityp wird nicht unterstützt :-(</source>
        <translation>File type is not supported :-(</translation>
    </message>
    <message>
        <source>Sound (*.wav)</source>
        <translation>Sounds (*.wav)</translation>
    </message>
    <message>
        <source>Bild nicht gefunden.</source>
        <translation>Picture not found.</translation>
    </message>
    <message>
        <source>FEHLER</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>Der Text der Frage, höchstens 100 Zeichen</source>
        <translation>The text of the question, at most 100 characters</translation>
    </message>
    <message>
        <source>Höchstens 29 Zeichen, muss ausgefüllt sein</source>
        <translation>At most 29 characters, must be filled in</translation>
    </message>
    <message>
        <source>Höchstens 29 Zeichen, darf leer bleiben</source>
        <translation>At most 29 characters, may stay empty</translation>
    </message>
    <message>
        <source>Name des Bildes im Ordner daten des Spiels. Doppelklick, oder die Eingabetaste im leeren Feld, wählt es aus</source>
        <translation>Name of the picture in the game’s daten folder. Double-click, or Enter in the empty field, chooses it</translation>
    </message>
    <message>
        <source>Name der WAV-Datei im Ordner daten des Spiels. Doppelklick, oder die Eingabetaste im leeren Feld, wählt sie aus</source>
        <translation>Name of the WAV file in the game’s daten folder. Double-click, or Enter in the empty field, chooses it</translation>
    </message>
    <message>
        <source>Die Nummer der richtigen Antwort: 1, 2, 3 oder 4</source>
        <translation>The number of the right answer: 1, 2, 3 or 4</translation>
    </message>
    <message>
        <source>Hängt die Frage an den Katalog an; beim Bearbeiten schreibt er den ganzen Katalog zurück</source>
        <translation>Appends the question to the catalogue; when editing, writes the whole catalogue back</translation>
    </message>
    <message>
        <source>Einen Katalog wählen und Frage für Frage bearbeiten</source>
        <translation>Choose a catalogue and edit it question by question</translation>
    </message>
    <message>
        <source>Markiert die gezeigte Frage; beim Speichern fällt sie weg</source>
        <translation>Marks the question shown; saving leaves it out</translation>
    </message>
    <message>
        <source>Gespeicherte Fragen, beim Bearbeiten die Stellung im Katalog</source>
        <translation>Questions saved; when editing, the position in the catalogue</translation>
    </message>
    <message>
        <source>Blättern</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Nächste Frage</source>
        <translation>Next question</translation>
    </message>
    <message>
        <source>Vorige Frage</source>
        <translation>Previous question</translation>
    </message>
    <message>
        <source>Bildvorschau zeigen</source>
        <translation>Show picture preview</translation>
    </message>
    <message>
        <source>Das Bild aus dem Feld Bilddatei</source>
        <translation>The picture from the Picture file field</translation>
    </message>
    <message numerus="yes">
        <source>Gespeichert, %n Fragen in dieser Sitzung.</source>
        <translation>
            <numerusform>Saved, %n question in this session.</numerusform>
            <numerusform>Saved, %n questions in this session.</numerusform>
        </translation>
    </message>
    <message>
        <source>Wird beim Speichern gelöscht</source>
        <translation>Deleted when saved</translation>
    </message>
    <message>
        <source>Frage %1 von %2: %3</source>
        <translation>Question %1 of %2: %3</translation>
    </message>
</context>
</TS>
