<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Aenderungen</name>
    <message>
        <source>unknown key</source>
        <translation>unbekannter Schlüssel</translation>
    </message>
    <message>
        <source>expected an object</source>
        <translation>ein Objekt erwartet</translation>
    </message>
    <message>
        <source>expected a list</source>
        <translation>eine Liste erwartet</translation>
    </message>
    <message>
        <source>no such position, the list has %1</source>
        <translation>keine solche Stelle, die Liste hat %1</translation>
    </message>
    <message>
        <source>expected an object with %1 and %2</source>
        <translation>ein Objekt mit %1 und %2 erwartet</translation>
    </message>
    <message>
        <source>unknown key for a catalogue %1 (%2, %3 and %4)</source>
        <translation>unbekannter Schlüssel für %1 aus dem Katalog (%2, %3 und %4)</translation>
    </message>
    <message>
        <source>expected a string</source>
        <translation>einen Text erwartet</translation>
    </message>
    <message>
        <source>expected true or false</source>
        <translation>true oder false erwartet</translation>
    </message>
    <message>
        <source>expected a whole number from 1</source>
        <translation>eine ganze Zahl ab 1 erwartet</translation>
    </message>
    <message>
        <source>the window has no place for it</source>
        <translation>das Fenster hat keinen Platz dafür</translation>
    </message>
    <message>
        <source>: cut to %1 characters</source>
        <translation>: auf %1 Zeichen gekürzt</translation>
    </message>
    <message>
        <source>names the same catalogue %1 as %2</source>
        <translation>nennt denselben Katalogeintrag %1 wie %2</translation>
    </message>
    <message>
        <source>%1 is not the kind of FILE, which is &quot;%2&quot;</source>
        <translation>%1 ist nicht die Art von FILE, die &quot;%2&quot; ist</translation>
    </message>
    <message>
        <source>cannot be changed, it is %1</source>
        <translation>kann nicht geändert werden, es ist %1</translation>
    </message>
    <message>
        <source>: stored as %1</source>
        <translation>: gespeichert als %1</translation>
    </message>
    <message>
        <source>expected a number</source>
        <translation>eine Zahl erwartet</translation>
    </message>
    <message>
        <source>cannot be stored: a single holds no number beyond 3.4028235e38</source>
        <translation>kann nicht gespeichert werden: ein Single fasst keine Zahl über 3.4028235e38</translation>
    </message>
    <message>
        <source>expected a whole number</source>
        <translation>eine ganze Zahl erwartet</translation>
    </message>
</context>
<context>
    <name>Aenderungslauf</name>
    <message>
        <source>: the editor could not open the file again: </source>
        <translation>: der Editor konnte die Datei nicht wieder öffnen: </translation>
    </message>
    <message>
        <source>Can not open the File!</source>
        <translation>Die Datei kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1: lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>%1: malformed JSON at character %2: %3</source>
        <translation>%1: fehlerhaftes JSON bei Zeichen %2: %3</translation>
    </message>
    <message>
        <source>%1: expected a JSON object</source>
        <translation>%1: ein JSON-Objekt erwartet</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>%1: malformed JSON at character %2: a control character inside a string must be escaped</source>
        <translation>%1: fehlerhaftes JSON bei Zeichen %2: ein Steuerzeichen in einem Text muss maskiert sein</translation>
    </message>
</context>
<context>
    <name>Auszugsausgabe</name>
    <message>
        <source>Unknow File Type!</source>
        <translation>Unbekannter Dateityp!</translation>
    </message>
    <message>
        <source>Can not open the File!</source>
        <translation>Die Datei kann nicht geöffnet werden!</translation>
    </message>
</context>
<context>
    <name>Auto</name>
    <message>
        <source>the catalogue has no record for %1</source>
        <translation>der Katalog hat keinen Eintrag für %1</translation>
    </message>
</context>
<context>
    <name>Auto1</name>
    <message>
        <source>Add Car...</source>
        <translation>Auto hinzufügen...</translation>
    </message>
    <message>
        <source>Here you can insert your edited Car´s into your Profile:</source>
        <translation>Hier fügen Sie Ihre bearbeiteten Autos in Ihr Profil ein:</translation>
    </message>
    <message>
        <source>Long Name:</source>
        <translation>Langname:</translation>
    </message>
    <message>
        <source>Short Name:</source>
        <translation>Kurzname:</translation>
    </message>
    <message>
        <source>Textures:</source>
        <translation>Texturen:</translation>
    </message>
    <message>
        <source>Drivingproperties:</source>
        <translation>Fahrdaten:</translation>
    </message>
    <message>
        <source>Take over the remaining Infos of the Car :</source>
        <translation>Übrige Angaben übernehmen vom Auto:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Auto2</name>
    <message>
        <source>Edit Car...</source>
        <translation>Auto ändern...</translation>
    </message>
    <message>
        <source>Long Name:</source>
        <translation>Langname:</translation>
    </message>
    <message>
        <source>Short Name:</source>
        <translation>Kurzname:</translation>
    </message>
    <message>
        <source>Textures:</source>
        <translation>Texturen:</translation>
    </message>
    <message>
        <source>Drivingproperties:</source>
        <translation>Fahrdaten:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Autotabelle</name>
    <message>
        <source>more cars than the table holds</source>
        <translation>mehr Autos, als die Tabelle fasst</translation>
    </message>
    <message>
        <source>the table has no car %1</source>
        <translation>die Tabelle hat kein Auto %1</translation>
    </message>
</context>
<context>
    <name>Befehlszeile</name>
    <message>
        <source>Lists the backups of FILE (of every file without one), newest first: path, time, size and what restoring the copy would change in its file now (how many fields, the first two), tab-separated.</source>
        <translation>Listet die Sicherungen von FILE (ohne FILE die aller Dateien) auf, die neueste zuerst: Pfad, Zeit, Größe und was das Wiederherstellen der Kopie jetzt an ihrer Datei ändern würde (wie viele Felder, die ersten zwei), durch Tabulatoren getrennt.</translation>
    </message>
    <message>
        <source>Prints the JSON Schema (draft 2020-12) of what --dump prints and --apply takes for files of KIND (trk, rpl, sav or sim).</source>
        <translation>Gibt das JSON-Schema (Entwurf 2020-12) dessen aus, was --dump ausgibt und --apply annimmt, für Dateien der Art KIND (trk, rpl, sav oder sim).</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Mehr dazu mit &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>edits the game&apos;s %1 files.</source>
        <translation>bearbeitet die Dateien %1 des Spiels.</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>Only one of the options without a window can be given.</source>
        <translation>Nur eine der Optionen ohne Fenster kann angegeben werden.</translation>
    </message>
    <message>
        <source>--%1 takes no FILE.</source>
        <translation>--%1 nimmt keine FILE.</translation>
    </message>
    <message>
        <source>--%1 needs a FILE.</source>
        <translation>--%1 braucht eine FILE.</translation>
    </message>
    <message>
        <source>--%1 needs two FILEs.</source>
        <translation>--%1 braucht zwei FILEs.</translation>
    </message>
    <message>
        <source>Only one FILE can be given.</source>
        <translation>Nur eine FILE kann angegeben werden.</translation>
    </message>
    <message>
        <source>--json goes only with --diff.</source>
        <translation>--json geht nur mit --diff.</translation>
    </message>
    <message>
        <source>Fields, as --dump prints them and --apply takes them:</source>
        <translation>Felder, wie --dump sie ausgibt und --apply sie annimmt:</translation>
    </message>
    <message>
        <source>.SH FIELDS
The keys that
.B \-\-dump
prints and
.B \-\-apply
takes, for each kind of file; in a key, \(lq[]\(rq marks a list, and what follows it a field of each of its entries.
</source>
        <translation>.SH FELDER
Die Schlüssel, die
.B \-\-dump
ausgibt und
.B \-\-apply
annimmt, für jede Art von Datei; in einem Schlüssel kennzeichnet \(lq[]\(rq eine Liste, und was darauf folgt, ein Feld jedes ihrer Einträge.
</translation>
    </message>
    <message>
        <source>--schema: unknown KIND &quot;%1&quot;, expected %2
</source>
        <translation>--schema: unbekannte KIND &quot;%1&quot;, erwartet %2
</translation>
    </message>
    <message>
        <source>Prints the fields the editor knows of FILE as JSON, without a window. With several FILEs, one line of compact JSON for each (JSON Lines), with the key &quot;file&quot; added: the path as given.</source>
        <translation>Gibt die Felder, die der Editor in FILE kennt, als JSON aus, ohne Fenster. Bei mehreren FILEs je eine Zeile kompaktes JSON (JSON Lines), mit dem zusätzlichen Schlüssel &quot;file&quot;: dem Pfad, wie er angegeben wurde.</translation>
    </message>
    <message>
        <source>Applies the changes in CHANGES.json (shaped like the output of --dump, a &quot;file&quot; key ignored; - reads them from standard input) to each FILE and saves it, without a window. Each file is saved or refused on its own; with several FILEs each message starts with the file&apos;s name, and the refused files are named at the end.</source>
        <translation>Wendet die Änderungen in CHANGES.json (geformt wie die Ausgabe von --dump, ein Schlüssel &quot;file&quot; wird übergangen; - liest sie von der Standardeingabe) auf jede FILE an und speichert sie, ohne Fenster. Jede Datei wird für sich gespeichert oder abgelehnt; bei mehreren FILEs beginnt jede Meldung mit dem Namen der Datei, und die abgelehnten Dateien werden am Ende genannt.</translation>
    </message>
    <message>
        <source>Takes two FILEs and prints the fields that differ from the first to the second, one line each as &quot;key: old -&gt; new&quot; in the keys of --dump, then how many bytes outside them differ. Exit status 0 when nothing differs, 1 when something does. Given two folders, it compares the files of the editor&apos;s kinds named alike in both, each under a line &quot;NAME:&quot;; a file in one folder only is &quot;NAME: removed&quot; or &quot;NAME: added&quot;.</source>
        <translation>Nimmt zwei FILEs und gibt die Felder aus, die sich von der ersten zur zweiten unterscheiden, je eine Zeile als &quot;key: alt -&gt; neu&quot; mit den Schlüsseln von --dump, danach wie viele Bytes außerhalb davon abweichen. Rückgabewert 0, wenn nichts abweicht, 1, wenn etwas abweicht. Bei zwei Ordnern vergleicht es die gleich benannten Dateien der Arten des Editors in beiden, jede unter einer Zeile &quot;NAME:&quot;; eine Datei, die nur in einem Ordner liegt, ist &quot;NAME: removed&quot; oder &quot;NAME: added&quot;.</translation>
    </message>
    <message>
        <source>Wildcards:
  * and ? in a FILE&apos;s name match the names in its folder, as
  in cmd: --dump *.trk prints every record file there.
</source>
        <translation>Platzhalter:
  * und ? im Namen einer FILE passen auf die Namen in ihrem Ordner, wie
  in cmd: --dump *.trk gibt jede Rekorddatei dort aus.
</translation>
    </message>
    <message>
        <source>With --apply: saves nothing and prints, for each FILE, the lines --diff would print between the file now and after the changes (with several FILEs under a line &quot;FILE:&quot;). Exit status 0 when nothing would change, 1 when something would.</source>
        <translation>Mit --apply: speichert nichts und gibt für jede FILE die Zeilen aus, die --diff zwischen der Datei jetzt und nach den Änderungen ausgäbe (bei mehreren FILEs unter einer Zeile &quot;FILE:&quot;). Rückgabewert 0, wenn sich nichts ändern würde, 1, wenn sich etwas ändern würde.</translation>
    </message>
    <message>
        <source>With --diff: prints a JSON array of objects with &quot;key&quot;, &quot;from&quot; and &quot;to&quot;; for two folders each with &quot;file&quot; too, and a file in one folder only as {&quot;file&quot;, &quot;added&quot;: true} or {&quot;file&quot;, &quot;removed&quot;: true}.</source>
        <translation>Mit --diff: gibt ein JSON-Array von Objekten mit &quot;key&quot;, &quot;from&quot; und &quot;to&quot; aus; bei zwei Ordnern jedes auch mit &quot;file&quot;, und eine Datei, die nur in einem Ordner liegt, als {&quot;file&quot;, &quot;added&quot;: true} oder {&quot;file&quot;, &quot;removed&quot;: true}.</translation>
    </message>
    <message>
        <source>The file to open: %1. --dump and --apply take several.</source>
        <translation>Die zu öffnende Datei: %1. --dump und --apply nehmen mehrere.</translation>
    </message>
    <message>
        <source>--dry-run goes only with --apply.</source>
        <translation>--dry-run geht nur mit --apply.</translation>
    </message>
    <message>
        <source>Backups:
  Save, Restore Backup... and --apply first copy the file they replace
  or remove into the folder
    %1
  Backups/Keep in the settings
    %2
  is how many copies of each file are kept, the newest ones (20 when
  unset or not a count); 0 makes no more copies and removes none.
  Backups/TotalSize is how many megabytes the copies of all files may
  take together (1024 when unset or not a positive count): beyond it
  the oldest go first, never the newest copy of any file.

Many files:
  With more than five FILEs and standard error on a terminal, a count
  of the files done is shown there and cleared at the end.
%3
Examples:
  The same money on every profile of a folder, first seen, then done:
    echo &apos;{&quot;money&quot;: 99999}&apos; | brevanto-editor --apply - --dry-run saves/*.sav
    echo &apos;{&quot;money&quot;: 99999}&apos; | brevanto-editor --apply - saves/*.sav
  The record table of all tracks as CSV, one row per place:
    brevanto-editor --dump tracks/*.trk | jq -r &apos;.file as $f | .tracks[]
      | .name as $t | .records[] | [$f, $t, .position, .holder, .car,
      &quot;\(.minutes):\(.seconds).\(.hundredths)&quot;] | @csv&apos;
  Two save folders compared, yesterday&apos;s against today&apos;s:
    brevanto-editor --diff saves-monday saves-tuesday

Exit status:
  0  done; for --diff: nothing differs; for --dry-run: nothing would
     change
  1  --dump, --apply or --backups failed (with several FILEs: for
     one of them at least), or an option&apos;s output could not be
     written; the reason is on standard error; for --diff:
     something differs; for --dry-run: something would change
  2  a usage error; for --diff also two files of two kinds, one
     that cannot be read, or output that could not be written; for
     --dry-run a file or the changes refused, or output that could
     not be written
</source>
        <translation>Sicherungen:
  Speichern, Sicherung wiederherstellen... und --apply kopieren die Datei,
  die sie ersetzen oder entfernen, zuerst in den Ordner
    %1
  Backups/Keep in den Einstellungen
    %2
  sagt, wie viele Kopien jeder Datei bleiben, die neuesten (20, wenn nicht
  gesetzt oder keine Anzahl); 0 macht keine Kopien mehr und entfernt keine.
  Backups/TotalSize sagt, wie viele Megabyte die Kopien aller Dateien
  zusammen belegen dürfen (1024, wenn nicht gesetzt oder keine positive
  Anzahl): darüber gehen die ältesten zuerst, nie die neueste einer Datei.

Viele Dateien:
  Bei mehr als fünf FILEs und einer Standardfehlerausgabe auf einem
  Terminal wird dort gezählt, wie viele Dateien fertig sind; am Ende
  verschwindet die Anzeige.
%3
Beispiele:
  Dasselbe Geld auf jedem Profil eines Ordners, erst angesehen, dann getan:
    echo &apos;{&quot;money&quot;: 99999}&apos; | brevanto-editor --apply - --dry-run saves/*.sav
    echo &apos;{&quot;money&quot;: 99999}&apos; | brevanto-editor --apply - saves/*.sav
  Die Rekordtabelle aller Strecken als CSV, eine Zeile je Platz:
    brevanto-editor --dump tracks/*.trk | jq -r &apos;.file as $f | .tracks[]
      | .name as $t | .records[] | [$f, $t, .position, .holder, .car,
      &quot;\(.minutes):\(.seconds).\(.hundredths)&quot;] | @csv&apos;
  Zwei Spielstand-Ordner verglichen, der von gestern mit dem von heute:
    brevanto-editor --diff saves-monday saves-tuesday

Rückgabewert:
  0  erledigt; bei --diff: nichts weicht ab; bei --dry-run: nichts würde
     sich ändern
  1  --dump, --apply oder --backups ist gescheitert (bei mehreren FILEs:
     für mindestens eine), oder die Ausgabe einer Option ließ sich nicht
     schreiben; der Grund steht in der Standardfehlerausgabe; bei --diff:
     etwas weicht ab; bei --dry-run: etwas würde sich ändern
  2  ein Aufruffehler; bei --diff auch zwei Dateien zweier Arten, eine,
     die sich nicht lesen lässt, oder Ausgabe, die sich nicht schreiben
     ließ; bei --dry-run eine Datei oder die Änderungen abgelehnt, oder
     Ausgabe, die sich nicht schreiben ließ
</translation>
    </message>
</context>
<context>
    <name>Bytefeld</name>
    <message>
        <source>the field at %1 leaves the image</source>
        <translation>das Feld bei %1 verlässt das Abbild</translation>
    </message>
</context>
<context>
    <name>Dateizugriff</name>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Die Datei ist zu groß.</translation>
    </message>
    <message>
        <source>the file&apos;s owner, mode or attributes cannot be kept on a new file</source>
        <translation>Besitzer, Rechte oder Attribute der Datei lassen sich auf einer neuen Datei nicht erhalten</translation>
    </message>
    <message>
        <source>; the file&apos;s old bytes were put back</source>
        <translation>; die alten Bytes der Datei wurden zurückgeschrieben</translation>
    </message>
    <message>
        <source>; the file&apos;s old bytes could not be put back: </source>
        <translation>; die alten Bytes der Datei ließen sich nicht zurückschreiben: </translation>
    </message>
    <message>
        <source>the file&apos;s name is too long for the temporary file beside it that a safe save writes first</source>
        <translation>der Name der Datei ist zu lang für die temporäre Datei daneben, die ein sicheres Speichern zuerst schreibt</translation>
    </message>
    <message>
        <source>; the file now differs from what it was, and its old bytes could not be put back: </source>
        <translation>; die Datei weicht jetzt von ihrem alten Stand ab, und ihre alten Bytes ließen sich nicht zurückschreiben: </translation>
    </message>
    <message>
        <source>No file name.</source>
        <translation>Kein Dateiname.</translation>
    </message>
    <message>
        <source>Existing file %1 is not writable</source>
        <translation>Die vorhandene Datei %1 ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>; the new file was removed</source>
        <translation>; die neue Datei wurde entfernt</translation>
    </message>
    <message>
        <source>it cannot be removed</source>
        <translation>sie lässt sich nicht entfernen</translation>
    </message>
    <message>
        <source>it is in use by another program (is the game running?). Close it and save again.</source>
        <translation>sie wird von einem anderen Programm benutzt (läuft das Spiel?). Schließen Sie es und speichern Sie noch einmal.</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <translation>nur %1 von %2 Bytes ließen sich schreiben</translation>
    </message>
    <message>
        <source>the file read back differs from what was written at byte %1</source>
        <translation>die zurückgelesene Datei weicht bei Byte %1 vom Geschriebenen ab</translation>
    </message>
    <message>
        <source>the file read back holds %1 bytes instead of %2</source>
        <translation>die zurückgelesene Datei hat %1 Bytes statt %2</translation>
    </message>
    <message>
        <source>the file cannot be read back: %1</source>
        <translation>die Datei lässt sich nicht zurücklesen: %1</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>die Datei gibt es nicht</translation>
    </message>
</context>
<context>
    <name>Dispatch</name>
    <message>
        <source>Records</source>
        <translation>Rekorde</translation>
    </message>
    <message>
        <source>Replays</source>
        <translation>Replays</translation>
    </message>
    <message>
        <source>Saved Games</source>
        <translation>Spielstände</translation>
    </message>
    <message>
        <source>Car-Drivingproperties-Files</source>
        <translation>Fahreigenschaften-Dateien</translation>
    </message>
    <message>
        <source>All available Formats (%1)</source>
        <translation>Alle verfügbaren Formate (%1)</translation>
    </message>
</context>
<context>
    <name>Dokument</name>
    <message>
        <source>a file of that name already exists</source>
        <translation>eine Datei dieses Namens gibt es schon</translation>
    </message>
    <message>
        <source>The file has been changed by another program since it was opened. Save anyway and replace it?</source>
        <translation>Die Datei wurde seit dem Öffnen von einem anderen Programm geändert. Trotzdem speichern und sie ersetzen?</translation>
    </message>
    <message>
        <source>%1; its backup is %2</source>
        <translation>%1; ihre Sicherung ist %2</translation>
    </message>
    <message>
        <source>it cannot be removed: %1</source>
        <translation>sie lässt sich nicht entfernen: %1</translation>
    </message>
    <message>
        <source>As the name and the picture of the profile has changed, the file will not be saved under the orginal filename &quot;%1&quot; , it will saved under &quot;%2&quot;.</source>
        <translation>Da sich Name und Bild des Profils geändert haben, wird die Datei nicht unter dem ursprünglichen Dateinamen &quot;%1&quot; gespeichert, sondern unter &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>the old file &quot;%1&quot; was kept: %2</source>
        <translation>die alte Datei &quot;%1&quot; wurde behalten: %2</translation>
    </message>
    <message>
        <source>The File &quot;%1&quot;can not be saved: %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>Felder</name>
    <message>
        <source>Moves the four acceleration boxes along the curve</source>
        <translation>Verschiebt die vier Beschleunigungsfelder entlang der Kurve</translation>
    </message>
    <message>
        <source>Points of the acceleration curve</source>
        <translation>Punkte der Beschleunigungskurve</translation>
    </message>
    <message>
        <source>Scrolls the window&apos;s boxes up and down</source>
        <translation>Rollt die Felder des Fensters auf und ab</translation>
    </message>
    <message>
        <source>Scroll the window</source>
        <translation>Fenster rollen</translation>
    </message>
    <message>
        <source>Number of forward gears, 0 to %1</source>
        <translation>Zahl der Vorwärtsgänge, 0 bis %1</translation>
    </message>
    <message>
        <source>Number of gears</source>
        <translation>Zahl der Gänge</translation>
    </message>
    <message>
        <source>Gear ratio of reverse</source>
        <translation>Übersetzung des Rückwärtsgangs</translation>
    </message>
    <message>
        <source>Gear ratio: reverse</source>
        <translation>Übersetzung: Rückwärtsgang</translation>
    </message>
    <message>
        <source>Gear ratio of neutral</source>
        <translation>Übersetzung im Leerlauf</translation>
    </message>
    <message>
        <source>Gear ratio: neutral</source>
        <translation>Übersetzung: Leerlauf</translation>
    </message>
    <message>
        <source>Gear ratio of gear 1</source>
        <translation>Übersetzung des 1. Gangs</translation>
    </message>
    <message>
        <source>Gear ratio: gear 1</source>
        <translation>Übersetzung: 1. Gang</translation>
    </message>
    <message>
        <source>Gear ratio of gear 2</source>
        <translation>Übersetzung des 2. Gangs</translation>
    </message>
    <message>
        <source>Gear ratio: gear 2</source>
        <translation>Übersetzung: 2. Gang</translation>
    </message>
    <message>
        <source>Gear ratio of gear 3</source>
        <translation>Übersetzung des 3. Gangs</translation>
    </message>
    <message>
        <source>Gear ratio: gear 3</source>
        <translation>Übersetzung: 3. Gang</translation>
    </message>
    <message>
        <source>Gear ratio of gear 4</source>
        <translation>Übersetzung des 4. Gangs</translation>
    </message>
    <message>
        <source>Gear ratio: gear 4</source>
        <translation>Übersetzung: 4. Gang</translation>
    </message>
    <message>
        <source>Gear ratio of gear 5</source>
        <translation>Übersetzung des 5. Gangs</translation>
    </message>
    <message>
        <source>Gear ratio: gear 5</source>
        <translation>Übersetzung: 5. Gang</translation>
    </message>
    <message>
        <source>Gear ratio of gear 6</source>
        <translation>Übersetzung des 6. Gangs</translation>
    </message>
    <message>
        <source>Gear ratio: gear 6</source>
        <translation>Übersetzung: 6. Gang</translation>
    </message>
    <message>
        <source>Highest engine speed, in revolutions per minute</source>
        <translation>Höchste Motordrehzahl, in Umdrehungen pro Minute</translation>
    </message>
    <message>
        <source>Max. RPM</source>
        <translation>Höchstdrehzahl</translation>
    </message>
    <message>
        <source>Acceleration of the engine at a speed of the curve, one point every %1 revolutions per minute from 0; the label beside a box says its speed</source>
        <translation>Beschleunigung des Motors bei einer Drehzahl der Kurve, ein Punkt alle %1 Umdrehungen pro Minute ab 0; die Beschriftung neben einem Feld nennt seine Drehzahl</translation>
    </message>
    <message>
        <source>Acceleration, shown point %1</source>
        <translation>Beschleunigung, gezeigter Punkt %1</translation>
    </message>
    <message>
        <source>Mass of the car in kilograms</source>
        <translation>Masse des Autos in Kilogramm</translation>
    </message>
    <message>
        <source>Mass in kg</source>
        <translation>Masse in kg</translation>
    </message>
    <message>
        <source>How strongly the car steers</source>
        <translation>Wie stark das Auto lenkt</translation>
    </message>
    <message>
        <source>Steering</source>
        <translation>Lenkung</translation>
    </message>
    <message>
        <source>Mass of the tires</source>
        <translation>Masse der Reifen</translation>
    </message>
    <message>
        <source>Mass of tires</source>
        <translation>Reifenmasse</translation>
    </message>
    <message>
        <source>How far the body tilts in a curve</source>
        <translation>Wie weit sich die Karosserie in einer Kurve neigt</translation>
    </message>
    <message>
        <source>Declivity during a curve</source>
        <translation>Neigung in der Kurve</translation>
    </message>
    <message>
        <source>How far the body tilts when braking or accelerating</source>
        <translation>Wie weit sich die Karosserie beim Bremsen oder Beschleunigen neigt</translation>
    </message>
    <message>
        <source>Declivity during braking or accelerating</source>
        <translation>Neigung beim Bremsen oder Beschleunigen</translation>
    </message>
    <message>
        <source>Place among the track&apos;s records, 1 to %1</source>
        <translation>Platz unter den Rekorden der Strecke, 1 bis %1</translation>
    </message>
    <message>
        <source>Name of the record holder, at most %1 characters</source>
        <translation>Name des Rekordhalters, höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>Car of the record, at most %1 characters</source>
        <translation>Auto des Rekords, höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>Minutes of the record time, 0 to 59</source>
        <translation>Minuten der Rekordzeit, 0 bis 59</translation>
    </message>
    <message>
        <source>Seconds of the record time, 0 to 59</source>
        <translation>Sekunden der Rekordzeit, 0 bis 59</translation>
    </message>
    <message>
        <source>Hundredths of a second of the record time, 0 to 99</source>
        <translation>Hundertstelsekunden der Rekordzeit, 0 bis 99</translation>
    </message>
    <message>
        <source>Year of the car&apos;s long name, %1 characters such as &apos;98</source>
        <translation>Jahr im Langnamen des Autos, %1 Zeichen wie &apos;98</translation>
    </message>
    <message>
        <source>Long name: year</source>
        <translation>Langname: Jahr</translation>
    </message>
    <message>
        <source>Model of the car&apos;s long name, at most %1 characters</source>
        <translation>Modell im Langnamen des Autos, höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>Long name: model</source>
        <translation>Langname: Modell</translation>
    </message>
    <message>
        <source>The car whose other information the new car takes over</source>
        <translation>Das Auto, dessen übrige Angaben das neue Auto übernimmt</translation>
    </message>
    <message>
        <source>Car to take over</source>
        <translation>Zu übernehmendes Auto</translation>
    </message>
    <message>
        <source>Name of the player, at most %1 characters; the file is named after it</source>
        <translation>Name des Spielers, höchstens %1 Zeichen; die Datei wird danach benannt</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Money, 0 to 4,294,967,295</source>
        <translation>Geld, 0 bis 4.294.967.295</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Picture of the player, 0 to 8; its digit begins the file name</source>
        <translation>Bild des Spielers, 0 bis 8; seine Ziffer beginnt den Dateinamen</translation>
    </message>
    <message>
        <source>Picture %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <source>Number of factory-driver missions completed, 0 to 34</source>
        <translation>Zahl der abgeschlossenen Werksfahrer-Missionen, 0 bis 34</translation>
    </message>
    <message>
        <source>Factory driver&apos;s progress</source>
        <translation>Fortschritt als Werksfahrer</translation>
    </message>
    <message>
        <source>Whether the profile keeps the car: the profile&apos;s own cars come first, then the catalogue&apos;s</source>
        <translation>Ob das Profil das Auto besitzt: erst die eigenen Autos des Profils, dann die des Katalogs</translation>
    </message>
    <message>
        <source>Own cars</source>
        <translation>Eigene Autos</translation>
    </message>
    <message>
        <source>Year and model of the car, at most %1 characters</source>
        <translation>Jahr und Modell des Autos, höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>Short name of the car, at most %1 characters</source>
        <translation>Kurzname des Autos, höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>Short name</source>
        <translation>Kurzname</translation>
    </message>
    <message>
        <source>Name of the car&apos;s texture set, without &quot;.crp&quot;, at most %1 characters</source>
        <translation>Name des Texturensatzes des Autos, ohne &quot;.crp&quot;, höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Texturen</translation>
    </message>
    <message>
        <source>Name of the car&apos;s driving-properties file, without &quot;.sim&quot;, at most %1 characters</source>
        <translation>Name der Fahreigenschaften-Datei des Autos, ohne &quot;.sim&quot;, höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>Driving properties</source>
        <translation>Fahreigenschaften</translation>
    </message>
    <message>
        <source>Pages to the previous or next track, keeping the records of the track left</source>
        <translation>Blättert zur vorigen oder nächsten Strecke und behält die Rekorde der verlassenen</translation>
    </message>
    <message>
        <source>Previous or next track</source>
        <translation>Vorige oder nächste Strecke</translation>
    </message>
    <message>
        <source>Number of the track, 1 to %1</source>
        <translation>Nummer der Strecke, 1 bis %1</translation>
    </message>
    <message>
        <source>Name of the track whose records are shown</source>
        <translation>Name der Strecke, deren Rekorde gezeigt werden</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>Track record %1: holder</source>
        <translation>Streckenrekord %1: Halter</translation>
    </message>
    <message>
        <source>Track record %1: car</source>
        <translation>Streckenrekord %1: Auto</translation>
    </message>
    <message>
        <source>Track record %1: minutes</source>
        <translation>Streckenrekord %1: Minuten</translation>
    </message>
    <message>
        <source>Track record %1: seconds</source>
        <translation>Streckenrekord %1: Sekunden</translation>
    </message>
    <message>
        <source>Track record %1: hundredths</source>
        <translation>Streckenrekord %1: Hundertstel</translation>
    </message>
    <message>
        <source>Name of the driver, at most %1 characters</source>
        <translation>Name des Fahrers, höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>Car of the replay, at most %1 characters</source>
        <translation>Auto des Replays, höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Number of laps, 0 to 255</source>
        <translation>Zahl der Runden, 0 bis 255</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Track the replay was driven on</source>
        <translation>Strecke, auf der das Replay gefahren wurde</translation>
    </message>
    <message>
        <source>Direction the track was driven in: forward or rewind</source>
        <translation>Richtung, in der die Strecke gefahren wurde: forward (vorwärts) oder rewind (rückwärts)</translation>
    </message>
    <message>
        <source>How well the front tires hold the road, 0 to 65535</source>
        <translation>Wie gut die Vorderreifen haften, 0 bis 65535</translation>
    </message>
    <message>
        <source>Holds the road well, front</source>
        <translation>Bodenhaftung, vorn</translation>
    </message>
    <message>
        <source>How well the back tires hold the road, 0 to 65535</source>
        <translation>Wie gut die Hinterreifen haften, 0 bis 65535</translation>
    </message>
    <message>
        <source>Holds the road well, back</source>
        <translation>Bodenhaftung, hinten</translation>
    </message>
    <message>
        <source>Pressure of the front tires, 0 to 65535</source>
        <translation>Druck der Vorderreifen, 0 bis 65535</translation>
    </message>
    <message>
        <source>Pressure of tires, front</source>
        <translation>Reifendruck, vorn</translation>
    </message>
    <message>
        <source>Pressure of the back tires, 0 to 65535</source>
        <translation>Druck der Hinterreifen, 0 bis 65535</translation>
    </message>
    <message>
        <source>Pressure of tires, back</source>
        <translation>Reifendruck, hinten</translation>
    </message>
    <message>
        <source>the window has no place for %1</source>
        <translation>das Fenster hat keinen Platz für %1</translation>
    </message>
    <message>
        <source>the window does not let it be changed now</source>
        <translation>das Fenster lässt es jetzt nicht ändern</translation>
    </message>
    <message>
        <source>the window does not let it be changed</source>
        <translation>das Fenster lässt es nicht ändern</translation>
    </message>
    <message>
        <source>the window&apos;s list has no item for %1</source>
        <translation>die Liste des Fensters hat keinen Eintrag für %1</translation>
    </message>
</context>
<context>
    <name>Fortschritt</name>
    <message>
        <source>%1/%2 files</source>
        <translation>%1/%2 Dateien</translation>
    </message>
</context>
<context>
    <name>Hauptform</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>Show C&amp;hanges...</source>
        <translation>Än&amp;derungen zeigen...</translation>
    </message>
    <message>
        <source>&amp;Restore Backup...</source>
        <translation>Sicherung &amp;wiederherstellen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Concise</source>
        <translation>&amp;Kurzanleitung</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Re&amp;vert</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Website</source>
        <translation>&amp;Webseite</translation>
    </message>
    <message>
        <source>e&amp;Mail</source>
        <translation>E-&amp;Mail</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>S&amp;ystem</translation>
    </message>
    <message>
        <source>&amp;Info...</source>
        <translation>&amp;Info...</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;.</source>
        <translation>&quot;%1&quot; gespeichert.</translation>
    </message>
    <message>
        <source>A backup of the file it replaced is kept (File &gt; Restore Backup...).</source>
        <translation>Eine Sicherung der ersetzten Datei bleibt erhalten (Datei &gt; Sicherung wiederherstellen...).</translation>
    </message>
    <message>
        <source>Not stored as typed: %1.</source>
        <translation>Nicht wie eingegeben gespeichert: %1.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Can not open the File!</source>
        <translation>Die Datei kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Unknow File Type!</source>
        <translation>Unbekannter Dateityp!</translation>
    </message>
    <message>
        <source>no file is open</source>
        <translation>keine Datei ist geöffnet</translation>
    </message>
    <message>
        <source>the file is not on disk: Save writes it anew</source>
        <translation>die Datei ist nicht auf der Platte: Speichern schreibt sie neu</translation>
    </message>
    <message>
        <source>the file on disk cannot be read: %1</source>
        <translation>die Datei auf der Platte lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>Save would change nothing in the file.</source>
        <translation>Speichern würde nichts an der Datei ändern.</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Änderungen</translation>
    </message>
    <message>
        <source>Save would change nothing in %1.</source>
        <translation>Speichern würde nichts an %1 ändern.</translation>
    </message>
    <message>
        <source>Save would change this in %1:</source>
        <translation>Speichern würde dies an %1 ändern:</translation>
    </message>
    <message>
        <source>Reload &amp;Automatically</source>
        <translation>&amp;Automatisch neu laden</translation>
    </message>
    <message>
        <source>Stored as &quot;%1&quot;, not as typed (&quot;%2&quot;)</source>
        <translation>Gespeichert als &quot;%1&quot;, nicht wie eingegeben (&quot;%2&quot;)</translation>
    </message>
</context>
<context>
    <name>Hintergrund</name>
    <message>
        <source>Designed by:</source>
        <translation>Entworfen von:</translation>
    </message>
    <message>
        <source>Translated by:</source>
        <translation>Übersetzt von:</translation>
    </message>
    <message>
        <source>To find a short Introduction for the Programm klick on HELP. To take a look on the complete Introduction visit %1!</source>
        <translation>Eine kurze Anleitung zum Programm gibt es unter HILFE. Die vollständige Anleitung finden Sie auf %1!</translation>
    </message>
</context>
<context>
    <name>InfoFenster</name>
    <message>
        <source>Info...</source>
        <translation>Info...</translation>
    </message>
    <message>
        <source>Special Thanks to:</source>
        <translation>Besonderer Dank an:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Kopienvergleich</name>
    <message>
        <source>Unknow File Type!</source>
        <translation>Unbekannter Dateityp!</translation>
    </message>
    <message>
        <source>the copy cannot be read: %1</source>
        <translation>die Kopie lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>the file cannot be read now (%1): restoring puts the copy in its place</source>
        <translation>die Datei lässt sich jetzt nicht lesen (%1): Wiederherstellen setzt die Kopie an ihre Stelle</translation>
    </message>
</context>
<context>
    <name>Kurzanleitung</name>
    <message>
        <source>Concise</source>
        <translation>Kurzanleitung</translation>
    </message>
    <message>
        <source>Concise guide</source>
        <translation>Kurzanleitung</translation>
    </message>
    <message>
        <source>How the editor is used, and where the complete introduction is</source>
        <translation>Wie der Editor benutzt wird und wo die vollständige Anleitung steht</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>- To edit records:
Open the record file brevanto.trk. You find it in the game&apos;s folder
&quot;Brevanto Motorsport\SaveData&quot;. The window shows one track at a time with
its eight best drivers, their cars and their times; page through the tracks
with the small scroll bar under the track&apos;s name. The times are given in the
format &quot;min:sec.1/100sec&quot;, so type the minutes, the seconds and the
hundredths into their own boxes.

- To edit replays:
Open the .rpl file of the replay, in the same folder as the records. You can
change the driver, the car, the laps, the track and its direction and the
tuning values. The record times stored with a replay use the same format
&quot;min:sec.1/100sec&quot;.

- To edit profils:
Change to the folder &quot;Brevanto Motorsport\SaveDate&quot; and open the profile
you want to edit. The file names have the structure
&quot;Picturenumber + Profilname + .sav&quot;, so a new picture or name gives the
profile a new file name when you save it. Tick the cars the profile owns in
the list; New... adds a copy of a car under a name of your own.

- To tune a Car:
Open the .sim file of the car in the folder GameData\Simulation\CarData
inside the game&apos;s folder &quot;Brevanto Motorsport&quot;. The editor covers only some
of the driving properties in such a file: the gears, the acceleration over the
engine speed (with its graph), the maximum engine speed, the mass, the
steering, the tyres and the tilt of the body. Its other parts are not
explored yet; a separate tool for them is offered on the project&apos;s web site.

-If you have any Problems mail to: %1 or %2</source>
        <translation>- Rekorde bearbeiten:
Öffnen Sie die Rekorddatei brevanto.trk. Sie liegt im Ordner des Spiels
&quot;Brevanto Motorsport\SaveData&quot;. Das Fenster zeigt eine Strecke auf einmal mit
ihren acht besten Fahrern, deren Autos und Zeiten; mit der kleinen Bildlauf-
leiste unter dem Streckennamen blättern Sie durch die Strecken. Die Zeiten
haben das Format &quot;min:sek.1/100sek&quot;: Minuten, Sekunden und Hundertstel
kommen jeweils in ihr eigenes Feld.

- Replays bearbeiten:
Öffnen Sie die .rpl-Datei des Replays, im selben Ordner wie die Rekorde. Sie
können Fahrer, Auto, Runden, Strecke und Richtung sowie die Tuningwerte
ändern. Die Rekordzeiten eines Replays haben dasselbe Format
&quot;min:sek.1/100sek&quot;.

- Profile bearbeiten:
Wechseln Sie in den Ordner &quot;Brevanto Motorsport\SaveDate&quot; und öffnen Sie das
Profil, das Sie bearbeiten möchten. Die Dateinamen sind aufgebaut als
&quot;Bildnummer + Profilname + .sav&quot;; ein neues Bild oder ein neuer Name gibt dem
Profil beim Speichern also einen neuen Dateinamen. Kreuzen Sie in der Liste
die Autos an, die das Profil besitzt; Neu... fügt die Kopie eines Autos unter
einem eigenen Namen hinzu.

- Ein Auto abstimmen:
Öffnen Sie die .sim-Datei des Autos im Ordner GameData\Simulation\CarData
im Ordner des Spiels &quot;Brevanto Motorsport&quot;. Der Editor deckt nur einen Teil
der Fahreigenschaften einer solchen Datei ab: die Gänge, die Beschleunigung
über der Drehzahl (mit ihrem Graphen), die Höchstdrehzahl, die Masse, die
Lenkung, die Reifen und die Neigung der Karosserie. Ihre übrigen Teile sind
noch nicht erforscht; ein eigenes Werkzeug dafür gibt es auf der Webseite des
Projekts.

-Bei Problemen schreiben Sie an: %1 oder %2</translation>
    </message>
</context>
<context>
    <name>Laufausgabe</name>
    <message>
        <source>standard output cannot be written: %1</source>
        <translation>in die Standardausgabe lässt sich nicht schreiben: %1</translation>
    </message>
</context>
<context>
    <name>Meldungstexte</name>
    <message>
        <source>This File is not correct!</source>
        <translation>Diese Datei ist nicht korrekt!</translation>
    </message>
    <message>
        <source>the file holds %1 bytes, a file of its kind at least %2</source>
        <translation>die Datei hat %1 Bytes, eine Datei ihrer Art mindestens %2</translation>
    </message>
</context>
<context>
    <name>PlattenLeiste</name>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>&amp;Merge my changes</source>
        <translation>&amp;Meine Änderungen übernehmen</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <source>File changed on disk</source>
        <translation>Datei auf der Festplatte geändert</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
</context>
<context>
    <name>Plattenabgleich</name>
    <message>
        <source>The game changed this file on disk, and the editor cannot read what it wrote: %1</source>
        <translation>Das Spiel hat diese Datei auf der Festplatte geändert, und der Editor kann nicht lesen, was es geschrieben hat: %1</translation>
    </message>
    <message>
        <source>The game changed this file on disk:</source>
        <translation>Das Spiel hat diese Datei auf der Festplatte geändert:</translation>
    </message>
    <message>
        <source>Not kept as a backup (%1). %2</source>
        <translation>Nicht als Sicherung aufbewahrt (%1). %2</translation>
    </message>
    <message>
        <source>Reloaded %1, as the game changed it: %2.</source>
        <translation>%1 neu geladen, da das Spiel sie geändert hat: %2.</translation>
    </message>
    <message>
        <source>no field</source>
        <translation>kein Feld</translation>
    </message>
    <message>
        <source>The file has been deleted or renamed by another program. The window stays open; Save writes the file again.</source>
        <translation>Die Datei wurde von einem anderen Programm gelöscht oder umbenannt. Das Fenster bleibt offen; Speichern schreibt die Datei neu.</translation>
    </message>
    <message>
        <source>The game wrote this profile under its old name %1. This window edits %2; the file the game wrote is left as it is.</source>
        <translation>Das Spiel hat dieses Profil unter seinem alten Namen %1 geschrieben. Dieses Fenster bearbeitet %2; die Datei, die das Spiel geschrieben hat, bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source> It is not kept as a backup: %1</source>
        <translation> Sie wird nicht als Sicherung aufbewahrt: %1</translation>
    </message>
    <message>
        <source>no file is open</source>
        <translation>keine Datei ist geöffnet</translation>
    </message>
    <message>
        <source>the file is of another kind</source>
        <translation>die Datei ist von einer anderen Art</translation>
    </message>
    <message>
        <source>The game&apos;s file cannot be loaded: %1</source>
        <translation>Die Datei des Spiels lässt sich nicht laden: %1</translation>
    </message>
    <message>
        <source>Reload the file as the game wrote it? Your unsaved changes are kept as a backup (File &gt; Restore Backup...).</source>
        <translation>Die Datei so neu laden, wie das Spiel sie geschrieben hat? Ihre ungespeicherten Änderungen bleiben als Sicherung erhalten (Datei &gt; Sicherung wiederherstellen...).</translation>
    </message>
    <message>
        <source>Reloaded %1.</source>
        <translation>%1 neu geladen.</translation>
    </message>
    <message>
        <source>Your changes cannot be merged: %1</source>
        <translation>Ihre Änderungen lassen sich nicht übernehmen: %1</translation>
    </message>
    <message>
        <source>Merged: the game&apos;s file, with %1 of your changes set again.</source>
        <translation>Übernommen: die Datei des Spiels, mit %1 Ihrer Änderungen erneut gesetzt.</translation>
    </message>
    <message>
        <source> Both changed these; yours are kept, Undo gives the game&apos;s:</source>
        <translation> Beide haben diese geändert; Ihre bleiben, Rückgängig gibt die des Spiels:</translation>
    </message>
    <message>
        <source>Not set again (your version is kept as the backup &quot;before reload&quot;):</source>
        <translation>Nicht erneut gesetzt (Ihre Fassung bleibt als Sicherung &quot;before reload&quot; erhalten):</translation>
    </message>
</context>
<context>
    <name>Plattform</name>
    <message>
        <source>system error %1</source>
        <translation>Systemfehler %1</translation>
    </message>
    <message>
        <source>nothing could be written</source>
        <translation>es ließ sich nichts schreiben</translation>
    </message>
</context>
<context>
    <name>Plattformsperre</name>
    <message>
        <source>no signal is free to time the wait</source>
        <translation>kein Signal ist frei, um das Warten zu begrenzen</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>es ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>Profil</name>
    <message>
        <source>the car count lies past the end</source>
        <translation>die Zahl der Autos liegt hinter dem Ende</translation>
    </message>
    <message>
        <source>car %1 does not fit its entry or the file</source>
        <translation>Auto %1 passt nicht in seinen Eintrag oder die Datei</translation>
    </message>
    <message>
        <source>the money lies past the end</source>
        <translation>das Geld liegt hinter dem Ende</translation>
    </message>
    <message>
        <source>the name has no end</source>
        <translation>der Name hat kein Ende</translation>
    </message>
    <message>
        <source>the marker lies among the mission blocks</source>
        <translation>die Marke liegt zwischen den Missionsblöcken</translation>
    </message>
    <message>
        <source>the profile does not fit in memory</source>
        <translation>das Profil passt nicht in den Speicher</translation>
    </message>
    <message>
        <source>nothing says where the profile&apos;s parts lie</source>
        <translation>nichts sagt, wo die Teile des Profils liegen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
</context>
<context>
    <name>Rekord</name>
    <message>
        <source>Track:</source>
        <translation>Strecke:</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Record-owner</source>
        <translation>Rekordhalter</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Car:</source>
        <translation>Auto:</translation>
    </message>
    <message>
        <source>Laps:</source>
        <translation>Runden:</translation>
    </message>
    <message>
        <source>Track:</source>
        <translation>Strecke:</translation>
    </message>
    <message>
        <source>Direction:</source>
        <translation>Richtung:</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Rewind</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Tuning</translation>
    </message>
    <message>
        <source>front</source>
        <translation>vorn</translation>
    </message>
    <message>
        <source>back</source>
        <translation>hinten</translation>
    </message>
    <message>
        <source>Holds the road well:</source>
        <translation>Bodenhaftung:</translation>
    </message>
    <message>
        <source>Pressure of tires:</source>
        <translation>Reifendruck:</translation>
    </message>
    <message>
        <source>Trackrecords</source>
        <translation>Streckenrekorde</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Plätze</translation>
    </message>
    <message>
        <source>Record-owner</source>
        <translation>Rekordhalter</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
</context>
<context>
    <name>SIMs</name>
    <message>
        <source>Gears</source>
        <translation>Gänge</translation>
    </message>
    <message>
        <source>Number of Gears:</source>
        <translation>Zahl der Gänge:</translation>
    </message>
    <message>
        <source>Ratio of gearing.) Reserve:</source>
        <translation>Übersetzung R-Gang:</translation>
    </message>
    <message>
        <source>Ratio of gearing.) Running idle:</source>
        <translation>Übersetzung Leerlauf:</translation>
    </message>
    <message>
        <source>Ratio of gearing 1. Gear:</source>
        <translation>Übersetzung 1. Gang:</translation>
    </message>
    <message>
        <source>Ratio of gearing 2. Gear:</source>
        <translation>Übersetzung 2. Gang:</translation>
    </message>
    <message>
        <source>Ratio of gearing 3. Gear:</source>
        <translation>Übersetzung 3. Gang:</translation>
    </message>
    <message>
        <source>Ratio of gearing 4. Gear:</source>
        <translation>Übersetzung 4. Gang:</translation>
    </message>
    <message>
        <source>Ratio of gearing 5. Gear:</source>
        <translation>Übersetzung 5. Gang:</translation>
    </message>
    <message>
        <source>Ratio of gearing 6. Gear:</source>
        <translation>Übersetzung 6. Gang:</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Beschleunigung</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>U/min</translation>
    </message>
    <message>
        <source>Acceleration:</source>
        <translation>Beschleunigung:</translation>
    </message>
    <message>
        <source>Max. RPM:</source>
        <translation>Max. U/min:</translation>
    </message>
    <message>
        <source>Former</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Mass in kg:</source>
        <translation>Masse in kg:</translation>
    </message>
    <message>
        <source>Steering:</source>
        <translation>Lenkung:</translation>
    </message>
    <message>
        <source>Mass of Tires:</source>
        <translation>Reifenmasse:</translation>
    </message>
    <message>
        <source>Declivity during a curve:</source>
        <translation>Neigung in der Kurve:</translation>
    </message>
    <message>
        <source>Declivity during braking/accelerating:</source>
        <translation>Neigung beim Bremsen/Beschleunigen:</translation>
    </message>
    <message>
        <source>%1 RPM:</source>
        <translation>%1 U/min:</translation>
    </message>
    <message>
        <source>the gear count must be from 0 to %1</source>
        <translation>die Zahl der Gänge muss zwischen 0 und %1 liegen</translation>
    </message>
</context>
<context>
    <name>Sav</name>
    <message>
        <source>the window has no car there</source>
        <translation>das Fenster hat dort kein Auto</translation>
    </message>
</context>
<context>
    <name>SaveGames</name>
    <message>
        <source>Factorydriver</source>
        <translation>Werksfahrer</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Name and money</source>
        <translation>Name und Geld</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Money:</source>
        <translation>Geld:</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Own Car´s</source>
        <translation>Eigene Autos</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Neu...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Ändern...</translation>
    </message>
    <message>
        <source>Add Car</source>
        <translation>Auto hinzufügen</translation>
    </message>
    <message>
        <source>Edit Car</source>
        <translation>Auto ändern</translation>
    </message>
    <message>
        <source>the profile has no &quot;PlayerInfo&quot; marker, so nothing says where its cars, money and name lie</source>
        <translation>das Profil hat keine Marke &quot;PlayerInfo&quot;, also sagt nichts, wo seine Autos, sein Geld und sein Name liegen</translation>
    </message>
    <message>
        <source>the profile name &quot;%1&quot; would be stored empty: the system&apos;s code page or a file name cannot hold its characters</source>
        <translation>der Profilname &quot;%1&quot; würde leer gespeichert: die Codepage des Systems oder ein Dateiname kann seine Zeichen nicht fassen</translation>
    </message>
</context>
<context>
    <name>Schliessfrage</name>
    <message>
        <source>Save Changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
</context>
<context>
    <name>Sicherungen</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>The index of the backups is damaged, so the copies are found by their names: </source>
        <translation>Der Index der Sicherungen ist beschädigt, daher werden die Kopien an ihren Namen erkannt: </translation>
    </message>
    <message>
        <source>%1 copies were missing from the index of the backups; they are listed now.</source>
        <translation>%1 Kopien fehlten im Index der Sicherungen; sie sind jetzt aufgeführt.</translation>
    </message>
    <message>
        <source>could not keep a backup: %1</source>
        <translation>keine Sicherung möglich: %1</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>der Ordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>%1 lässt sich nicht lesen</translation>
    </message>
</context>
<context>
    <name>Sicherungsdialog</name>
    <message>
        <source>Restore Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>The copies kept of the files, newest first: path, time and size</source>
        <translation>Die aufbewahrten Kopien der Dateien, die neueste zuerst: Pfad, Zeit und Größe</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Changes of the chosen copy</source>
        <translation>Änderungen der gewählten Kopie</translation>
    </message>
    <message>
        <source>What restoring the chosen copy would change in the file as it is now</source>
        <translation>Was das Wiederherstellen der gewählten Kopie an der Datei, wie sie jetzt ist, ändern würde</translation>
    </message>
    <message>
        <source>Choose a copy to see what restoring it would change.</source>
        <translation>Wählen Sie eine Kopie, um zu sehen, was ihr Wiederherstellen ändern würde.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The index does not say which file this copy came from.</source>
        <translation>Der Index sagt nicht, von welcher Datei diese Kopie stammt.</translation>
    </message>
    <message>
        <source>Cannot compare: %1</source>
        <translation>Vergleich nicht möglich: %1</translation>
    </message>
    <message>
        <source>Restoring this copy would change nothing.</source>
        <translation>Das Wiederherstellen dieser Kopie würde nichts ändern.</translation>
    </message>
    <message>
        <source>Restoring this copy would change:</source>
        <translation>Das Wiederherstellen dieser Kopie würde ändern:</translation>
    </message>
</context>
<context>
    <name>Sicherungsindex</name>
    <message>
        <source>cannot read the index %1: %2</source>
        <translation>der Index %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>not an object</source>
        <translation>kein Objekt</translation>
    </message>
    <message>
        <source>no original</source>
        <translation>kein Original</translation>
    </message>
    <message>
        <source>no copies</source>
        <translation>keine Kopien</translation>
    </message>
    <message>
        <source>it names %1, which is not the file it belongs to</source>
        <translation>er nennt %1, nicht die Datei, zu der er gehört</translation>
    </message>
    <message>
        <source>a copy&apos;s name is not a text</source>
        <translation>der Name einer Kopie ist kein Text</translation>
    </message>
    <message>
        <source>cannot write the index %1</source>
        <translation>der Index %1 lässt sich nicht schreiben</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>es ist kein Ordner</translation>
    </message>
</context>
<context>
    <name>SimDatei</name>
    <message>
        <source>This is no orginal Brevanto GT File! It includes an Error, because you have edited the File badly.</source>
        <translation>Dies ist keine originale Brevanto-GT-Datei! Sie enthält einen Fehler, weil die Datei fehlerhaft bearbeitet wurde.</translation>
    </message>
    <message>
        <source>byte %1 holds %2 where a driving-properties file holds 0</source>
        <translation>Byte %1 hat %2, wo eine Fahreigenschaften-Datei 0 hat</translation>
    </message>
    <message>
        <source>a gear count of %1 at byte %2, at most %3</source>
        <translation>eine Gangzahl von %1 bei Byte %2, höchstens %3</translation>
    </message>
    <message>
        <source>a gear count from 0 to 255 fits its byte</source>
        <translation>eine Gangzahl von 0 bis 255 passt in ihr Byte</translation>
    </message>
</context>
<context>
    <name>Speichersperre</name>
    <message>
        <source>%1 is a symbolic link to %2, which does not exist</source>
        <translation>%1 ist ein symbolischer Link auf %2, das es nicht gibt</translation>
    </message>
    <message>
        <source>%1 is a plain file where a folder should be</source>
        <translation>%1 ist eine gewöhnliche Datei, wo ein Ordner sein sollte</translation>
    </message>
    <message>
        <source>the lock folder %1 cannot be used: %2</source>
        <translation>der Sperrordner %1 lässt sich nicht benutzen: %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>der Ordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1, which does not exist</source>
        <translation>es ist ein symbolischer Link auf %1, das es nicht gibt</translation>
    </message>
    <message>
        <source>the lock %1 cannot be used: %2</source>
        <translation>die Sperre %1 lässt sich nicht benutzen: %2</translation>
    </message>
    <message>
        <source>another save of this file has not finished</source>
        <translation>ein anderes Speichern dieser Datei ist nicht fertig</translation>
    </message>
    <message>
        <source>the index %1 is in use by another save</source>
        <translation>der Index %1 wird von einem anderen Speichern benutzt</translation>
    </message>
</context>
<context>
    <name>Stapel</name>
    <message>
        <source>refused: %1</source>
        <translation>abgelehnt: %1</translation>
    </message>
</context>
<context>
    <name>Textfeld</name>
    <message>
        <source>the text field at %1 leaves the image</source>
        <translation>das Textfeld bei %1 verlässt das Abbild</translation>
    </message>
</context>
<context>
    <name>Vergleich</name>
    <message>
        <source>the file is larger than the editor opens</source>
        <translation>die Datei ist größer, als der Editor öffnet</translation>
    </message>
    <message>
        <source>bytes that no field line shows: %1 differ, the first at offset %2</source>
        <translation>Bytes, die keine Feldzeile zeigt: %1 weichen ab, das erste bei Versatz %2</translation>
    </message>
    <message>
        <source>: added %1</source>
        <translation>: hinzugefügt %1</translation>
    </message>
    <message>
        <source>: removed %1</source>
        <translation>: entfernt %1</translation>
    </message>
</context>
<context>
    <name>Vergleichslauf</name>
    <message>
        <source>%1 and %2 are not of one kind: %3 and %4</source>
        <translation>%1 und %2 sind nicht von einer Art: %3 und %4</translation>
    </message>
    <message>
        <source>%1 is a folder, %2 is not: --diff compares two files or two folders</source>
        <translation>%1 ist ein Ordner, %2 nicht: --diff vergleicht zwei Dateien oder zwei Ordner</translation>
    </message>
</context>
<context>
    <name>Verlauf</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 wiederholen</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Tick %1</source>
        <translation>%1 ankreuzen</translation>
    </message>
    <message>
        <source>Untick %1</source>
        <translation>Kreuz bei %1 entfernen</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Beschleunigung</translation>
    </message>
    <message>
        <source>Gear 1</source>
        <translation>1. Gang</translation>
    </message>
    <message>
        <source>Gear 2</source>
        <translation>2. Gang</translation>
    </message>
    <message>
        <source>Gear 3</source>
        <translation>3. Gang</translation>
    </message>
    <message>
        <source>Gear 4</source>
        <translation>4. Gang</translation>
    </message>
    <message>
        <source>Gear 5</source>
        <translation>5. Gang</translation>
    </message>
    <message>
        <source>Gear 6</source>
        <translation>6. Gang</translation>
    </message>
    <message>
        <source>Gears</source>
        <translation>Gänge</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Max Rpm</source>
        <translation>Höchstdrehzahl</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Leerlauf</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Rückwärtsgang</translation>
    </message>
    <message>
        <source>Steering</source>
        <translation>Lenkung</translation>
    </message>
    <message>
        <source>Tilt Braking</source>
        <translation>Neigung beim Bremsen</translation>
    </message>
    <message>
        <source>Tilt Curve</source>
        <translation>Neigung in der Kurve</translation>
    </message>
    <message>
        <source>Tire Mass</source>
        <translation>Reifenmasse</translation>
    </message>
    <message>
        <source>Cars</source>
        <translation>Autos</translation>
    </message>
    <message>
        <source>Driving Properties</source>
        <translation>Fahreigenschaften</translation>
    </message>
    <message>
        <source>Long Name</source>
        <translation>Langname</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Owned</source>
        <translation>Besitz</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Short Name</source>
        <translation>Kurzname</translation>
    </message>
    <message>
        <source>Textures</source>
        <translation>Texturen</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Holder</source>
        <translation>Halter</translation>
    </message>
    <message>
        <source>Hundredths</source>
        <translation>Hundertstel</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Rekorde</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Fahrer</translation>
    </message>
    <message>
        <source>Holds Road Back</source>
        <translation>Haftung hinten</translation>
    </message>
    <message>
        <source>Holds Road Front</source>
        <translation>Haftung vorn</translation>
    </message>
    <message>
        <source>Laps</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Tire Pressure Back</source>
        <translation>Reifendruck hinten</translation>
    </message>
    <message>
        <source>Tire Pressure Front</source>
        <translation>Reifendruck vorn</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Strecke</translation>
    </message>
</context>
<context>
    <name>Wiederherstellung</name>
    <message>
        <source>The index of the backups is damaged, so nothing says which folder &quot;%1&quot; came from: open that file, then restore its copy.</source>
        <translation>Der Index der Sicherungen ist beschädigt, also sagt nichts, aus welchem Ordner &quot;%1&quot; stammt: öffnen Sie diese Datei und stellen Sie dann ihre Kopie wieder her.</translation>
    </message>
    <message>
        <source>could not read the backup %1: %2</source>
        <translation>die Sicherung %1 ließ sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>could not restore the backup: %1</source>
        <translation>die Sicherung ließ sich nicht wiederherstellen: %1</translation>
    </message>
</context>
</TS>
