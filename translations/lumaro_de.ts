<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Lumaro</source>
        <translation>Über Lumaro</translation>
    </message>
    <message>
        <source>Lumaro Version %1</source>
        <translation>Lumaro Version %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AcceptanceCheck</name>
    <message>
        <source>Set %1</source>
        <extracomment>The limits of a threshold set of the meter, by its number (&quot;Set 3&quot;).</extracomment>
        <translation>Satz %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n readings pass (%2 %)</source>
        <extracomment>%1 of %n records pass, %2 is their share in percent with one decimal (&quot;90.2&quot;).</extracomment>
        <translation>
            <numerusform>%1 von %n Messwert bestanden (%2 %)</numerusform>
            <numerusform>%1 von %n Messwerten bestanden (%2 %)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warn</source>
        <extracomment>%n records have the verdict Warn.</extracomment>
        <translation>
            <numerusform>%n Warnung</numerusform>
            <numerusform>%n Warnungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fail (%1 too weak, %2 too strong)</source>
        <extracomment>%n records fail: %1 of them have a level below the Fail limit, %2 above the Pass limit.</extracomment>
        <translation>
            <numerusform>%n nicht bestanden (%1 zu schwach, %2 zu stark)</numerusform>
            <numerusform>%n nicht bestanden (%1 zu schwach, %2 zu stark)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n relative, not judged</source>
        <extracomment>%n records measured against a reference only (losses in dB), which are not judged.</extracomment>
        <translation>
            <numerusform>%n relativ, nicht bewertet</numerusform>
            <numerusform>%n relativ, nicht bewertet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without a verdict</source>
        <extracomment>%n records that have no verdict for another reason (no limit, limits not in order).</extracomment>
        <translation>
            <numerusform>%n ohne Bewertung</numerusform>
            <numerusform>%n ohne Bewertung</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Joins two clauses of the summary line.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1 is not in order at %2 (Pass %3, Warn %4, Fail %5 dBm; Pass &gt;= Warn &gt;= Fail is needed)</source>
        <extracomment>%1 names the limits (&quot;Set 3&quot; or a preset), %2 the wavelength (&quot;1490 nm&quot;), %3 to %5 the three limits; &quot;Pass&quot;, &quot;Warn&quot; and &quot;Fail&quot; name the limits.</extracomment>
        <translation>%1 ist bei %2 nicht in der richtigen Reihenfolge (OK %3, Warn. %4, Fehler %5 dBm; nötig ist OK &gt;= Warn. &gt;= Fehler)</translation>
    </message>
    <message>
        <source>%1: no verdict there</source>
        <extracomment>A status line: %1 says which limits are not in order, so their readings get no verdict.</extracomment>
        <translation>%1: dort keine Bewertung</translation>
    </message>
</context>
<context>
    <name>AcceptancePage</name>
    <message>
        <source>Check against:</source>
        <extracomment>Chooses the limits the readings are judged by: a threshold set or a preset.</extracomment>
        <translation>Prüfen gegen:</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>The column of the records&apos; numbers.</extracomment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>The measured optical power (a column caption).</extracomment>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Verdict</source>
        <extracomment>A reading&apos;s verdict: Pass, Warn, Fail or High (a column caption).</extracomment>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Record</source>
        <extracomment>The column of the whole record&apos;s verdict, the worst of its wavelengths&apos;.</extracomment>
        <translation>Datensatz</translation>
    </message>
    <message>
        <source>Pass / Warn / Fail (dBm)</source>
        <extracomment>The three limits of a wavelength, in this order; dBm stays.</extracomment>
        <translation>OK / Warn. / Fehler (dBm)</translation>
    </message>
    <message>
        <source>Readings</source>
        <extracomment>How many readings a wavelength has.</extracomment>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Pass</source>
        <extracomment>How many readings pass (a narrow column caption).</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Warn</source>
        <extracomment>How many readings have the verdict Warn (a narrow column caption).</extracomment>
        <translation>Warn.</translation>
    </message>
    <message>
        <source>Fail</source>
        <extracomment>How many readings fail, too weak (a narrow column caption).</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>How many readings are too strong, above the Pass limit (a narrow column caption).</extracomment>
        <translation>Zu hoch</translation>
    </message>
    <message>
        <source>No verdict</source>
        <extracomment>How many readings have no verdict.</extracomment>
        <translation>Unbewertet</translation>
    </message>
    <message>
        <source>Min</source>
        <extracomment>The lowest level (a narrow column caption).</extracomment>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Mean</source>
        <extracomment>The mean level (a narrow column caption).</extracomment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Max</source>
        <extracomment>The highest level (a narrow column caption).</extracomment>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Set %1  (not uploaded)</source>
        <extracomment>A threshold set of the meter whose limits are not known yet.</extracomment>
        <translation>Satz %1  (nicht ausgelesen)</translation>
    </message>
    <message>
        <source>Set %1  (1490 nm Pass %2 / Fail %3) (not in order)</source>
        <extracomment>A threshold set with its 1490 nm limits Pass (%2) and Fail (%3), whose limits are not in order (Pass &gt;= Warn &gt;= Fail) at some wavelength.</extracomment>
        <translation>Satz %1  (1490 nm OK %2 / Fehler %3) (Reihenfolge falsch)</translation>
    </message>
    <message>
        <source>Set %1  (1490 nm Pass %2 / Fail %3)</source>
        <extracomment>A threshold set with its 1490 nm limits Pass (%2) and Fail (%3).</extracomment>
        <translation>Satz %1  (1490 nm OK %2 / Fehler %3)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Joins the problems of two preset files.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Preset not read: %1</source>
        <extracomment>%1 names the preset files that could not be read and what is wrong with each.</extracomment>
        <translation>Vorgabe nicht lesbar: %1</translation>
    </message>
    <message>
        <source>Preset %1</source>
        <extracomment>A preset of limits, by the name its file gives it.</extracomment>
        <translation>Vorgabe %1</translation>
    </message>
    <message>
        <source>no limit</source>
        <extracomment>A wavelength without limits in the preset in use.</extracomment>
        <translation>kein Grenzwert</translation>
    </message>
    <message>
        <source>%1 / %2 / %3 (not in order)</source>
        <extracomment>The three limits of a wavelength, not in order.</extracomment>
        <translation>%1 / %2 / %3 (Reihenfolge falsch)</translation>
    </message>
    <message>
        <source>No threshold sets yet: upload or open them on the Threshold page, or choose a preset</source>
        <translation>Noch keine Schwellwertsätze: auf der Seite „Schwellwerte“ auslesen oder öffnen oder eine Vorgabe wählen</translation>
    </message>
</context>
<context>
    <name>AcceptancePresets</name>
    <message>
        <source>&quot;%1&quot; is not a number followed by dBm (leave all three fields of a wavelength empty for no limit)</source>
        <extracomment>What is wrong with a field of a preset file; %1 is the field as the file has it.</extracomment>
        <translation>„%1“ ist keine Zahl mit dBm dahinter (für keinen Grenzwert alle drei Felder einer Wellenlänge leer lassen)</translation>
    </message>
    <message>
        <source>%1 Pass %2 / Warn %3 / Fail %4 dBm</source>
        <extracomment>A wavelength&apos;s limits: %1 the wavelength (&quot;1310 nm&quot;), %2 to %4 the limits Pass, Warn, Fail.</extracomment>
        <translation>%1 OK %2 / Warn. %3 / Fehler %4 dBm</translation>
    </message>
    <message>
        <source>%1 no limit</source>
        <extracomment>A wavelength without limits; %1 is the wavelength (&quot;1550 nm&quot;).</extracomment>
        <translation>%1 kein Grenzwert</translation>
    </message>
</context>
<context>
    <name>AcceptanceReport</name>
    <message>
        <source>Acceptance Report</source>
        <translation>Abnahmebericht</translation>
    </message>
    <message>
        <source>NO.</source>
        <extracomment>The record number&apos;s column.</extracomment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Power(1310)</source>
        <extracomment>The level measured at 1310 nm; keep the wavelength in brackets.</extracomment>
        <translation>Leist.(1310)</translation>
    </message>
    <message>
        <source>Power(1490)</source>
        <translation>Leist.(1490)</translation>
    </message>
    <message>
        <source>Power(1550)</source>
        <translation>Leist.(1550)</translation>
    </message>
    <message>
        <source>Record</source>
        <extracomment>The column of the record&apos;s overall verdict (a narrow column: one short word).</extracomment>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Label</source>
        <extracomment>The user&apos;s labels of the readings (a port, an ONT serial).</extracomment>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>Warn.</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The level is above the Pass limit (too strong).</extracomment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>relative</source>
        <extracomment>A reading relative to a reference (in dB): it is not judged.</extracomment>
        <translation>relativ</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>kein Limit</translation>
    </message>
    <message>
        <source>not in order</source>
        <extracomment>The limits are not in order (Pass &gt;= Warn &gt;= Fail does not hold).</extracomment>
        <translation>vertauscht</translation>
    </message>
    <message>
        <source>no level</source>
        <translation>kein Pegel</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The record&apos;s overall verdict when none of its readings has one.</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>Checked against: %1</source>
        <extracomment>The first line of the summary; %1 is the threshold set or the preset, as named.</extracomment>
        <translation>Geprüft gegen: %1</translation>
    </message>
    <message>
        <source>%1 Pass %2 / Warn %3 / Fail %4 dBm</source>
        <extracomment>The limits of one wavelength; %1 is the wavelength (&quot;1310 nm&quot;), %2 to %4 the limits.</extracomment>
        <translation>%1 OK %2 / Warnung %3 / Fehler %4 dBm</translation>
    </message>
    <message>
        <source>%1 no limit</source>
        <extracomment>%1 is the wavelength (&quot;1310 nm&quot;).</extracomment>
        <translation>%1 kein Grenzwert</translation>
    </message>
    <message>
        <source>min %1 / mean %2 / max %3 dBm</source>
        <extracomment>The lowest, the mean and the highest level of a wavelength.</extracomment>
        <translation>min. %1 / Mittel %2 / max. %3 dBm</translation>
    </message>
    <message numerus="yes">
        <source>%n readings: %1 Pass, %2 Warn, %3 Fail, %4 High, %5 no verdict (%6 relative)</source>
        <extracomment>The readings of one wavelength by verdict; %n readings in all.</extracomment>
        <translation>
            <numerusform>%n Messwert: %1 OK, %2 Warnung, %3 Fehler, %4 zu hoch, %5 ohne Bewertung (%6 relativ)</numerusform>
            <numerusform>%n Messwerte: %1 OK, %2 Warnung, %3 Fehler, %4 zu hoch, %5 ohne Bewertung (%6 relativ)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not in order at %2 (Pass %3, Warn %4, Fail %5 dBm; Pass &gt;= Warn &gt;= Fail is needed): no verdict there.</source>
        <extracomment>%1 is the threshold set or preset, %2 the wavelength (&quot;1490 nm&quot;), %3 to %5 its limits.</extracomment>
        <translation>%1 ist bei %2 nicht in der richtigen Reihenfolge (OK %3, Warnung %4, Fehler %5 dBm; nötig ist OK &gt;= Warnung &gt;= Fehler): dort keine Bewertung.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n readings pass (%2 %); %3 warn; %4 fail (%5 too weak, %6 too strong)</source>
        <extracomment>The result over the records: %1 of %n records pass, %2 is their share in per cent (one decimal), %3 warn, %4 fail in all: %5 too weak and %6 too strong.</extracomment>
        <translation>
            <numerusform>%1 von %n Messwert OK (%2 %); %3 Warnung; %4 Fehler (%5 zu schwach, %6 zu stark)</numerusform>
            <numerusform>%1 von %n Messwerten OK (%2 %); %3 Warnung; %4 Fehler (%5 zu schwach, %6 zu stark)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n relative, not judged</source>
        <extracomment>Follows the result line where there are such records.</extracomment>
        <translation>
            <numerusform>; %n relativ, nicht bewertet</numerusform>
            <numerusform>; %n relativ, nicht bewertet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n without a verdict</source>
        <extracomment>Follows the result line where there are such records.</extracomment>
        <translation>
            <numerusform>; %n ohne Bewertung</numerusform>
            <numerusform>; %n ohne Bewertung</numerusform>
        </translation>
    </message>
    <message>
        <source>Pass: Warn ≤ level ≤ Pass. Warn: Fail ≤ level &lt; Warn.</source>
        <extracomment>The rule, first line: the level window of each verdict.</extracomment>
        <translation>OK: Warnung ≤ Pegel ≤ OK. Warnung: Fehler ≤ Pegel &lt; Warnung.</translation>
    </message>
    <message>
        <source>Fail: below Fail or LO. High: above Pass or HI.</source>
        <extracomment>The rule, second line.</extracomment>
        <translation>Fehler: unter Fehler oder LO. Zu hoch: über OK oder HI.</translation>
    </message>
</context>
<context>
    <name>AcceptanceRule</name>
    <message>
        <source>Pass</source>
        <extracomment>A reading&apos;s verdict: its level lies within the limits.</extracomment>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Warn</source>
        <extracomment>A reading&apos;s verdict: its level lies in the margin just above the Fail limit.</extracomment>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>A reading&apos;s verdict: its level is above the Pass limit (too strong).</extracomment>
        <translation>Zu hoch</translation>
    </message>
    <message>
        <source>Fail</source>
        <extracomment>A reading&apos;s verdict: its level is below the Fail limit (too weak).</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>relative</source>
        <extracomment>A verdict cell: the reading was taken against a reference (a loss in dB), so it is not judged.</extracomment>
        <translation>relativ</translation>
    </message>
    <message>
        <source>no limit</source>
        <extracomment>A verdict cell: the limits in use have none at this wavelength.</extracomment>
        <translation>kein Grenzwert</translation>
    </message>
    <message>
        <source>not in order</source>
        <extracomment>A verdict cell: the limits of this wavelength are not in order (Pass &gt;= Warn &gt;= Fail).</extracomment>
        <translation>Reihenfolge falsch</translation>
    </message>
    <message>
        <source>no level</source>
        <extracomment>A verdict cell: the record holds no level (a corrupt record).</extracomment>
        <translation>kein Pegel</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A record&apos;s overall verdict when none of its readings has one.</extracomment>
        <translation>keine</translation>
    </message>
    <message>
        <source>Pass: Warn ≤ level ≤ Pass. Warn: Fail ≤ level &lt; Warn.</source>
        <translation>Bestanden: Warnung ≤ Pegel ≤ Bestanden. Warnung: Fehler ≤ Pegel &lt; Warnung.</translation>
    </message>
    <message>
        <source>Fail: below Fail or LO. High: above Pass or HI.</source>
        <translation>Fehler: unter Fehler oder LO. Zu hoch: über Bestanden oder HI.</translation>
    </message>
</context>
<context>
    <name>CliCheck</name>
    <message>
        <source>preset not read: %1</source>
        <translation>Vorgabe nicht gelesen: %1</translation>
    </message>
    <message>
        <source>cannot write the verdicts to standard output: %1</source>
        <translation>Die Bewertungen können nicht auf die Standardausgabe geschrieben werden: %1</translation>
    </message>
    <message>
        <source>give --thresholds FILE --set N or --preset NAME, not both</source>
        <translation>entweder --thresholds FILE --set N oder --preset NAME angeben, nicht beides</translation>
    </message>
    <message>
        <source>%1 needs --thresholds FILE --set N or --preset NAME</source>
        <translation>%1 braucht --thresholds FILE --set N oder --preset NAME</translation>
    </message>
    <message>
        <source>--thresholds FILE and --set N go together</source>
        <translation>--thresholds FILE und --set N gehören zusammen</translation>
    </message>
    <message>
        <source>--verdicts needs a file name (- for standard output)</source>
        <translation>--verdicts braucht einen Dateinamen (- für die Standardausgabe)</translation>
    </message>
    <message>
        <source>--verdicts names a file the command also reads or writes</source>
        <translation>--verdicts nennt eine Datei, die der Befehl auch liest oder schreibt</translation>
    </message>
    <message>
        <source>--csv - and --verdicts - cannot both go to standard output</source>
        <translation>--csv - und --verdicts - können nicht beide auf die Standardausgabe gehen</translation>
    </message>
    <message>
        <source>no preset &quot;%1&quot;; the presets are %2</source>
        <extracomment>%2 the presets&apos; names, &quot;gpon-b+, gpon-c+&quot;, or &quot;none&quot;</extracomment>
        <translation>keine Vorgabe „%1“; die Vorgaben sind: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Cannot read the threshold sets %1: %2</source>
        <translation>Die Schwellwertsätze %1 können nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot judge: %1; nothing written</source>
        <translation>Bewertung nicht möglich: %1; nichts geschrieben</translation>
    </message>
    <message>
        <source>verdicts written to %1</source>
        <translation>Bewertungen in %1 geschrieben</translation>
    </message>
    <message>
        <source>check needs --csv FILE, a saved power table</source>
        <translation>check braucht --csv FILE, eine gespeicherte Leistungstabelle</translation>
    </message>
    <message>
        <source>check reads a saved file and writes files: give their names</source>
        <translation>check liest eine gespeicherte Datei und schreibt Dateien: ihre Namen angeben</translation>
    </message>
    <message>
        <source>--pdf needs a file name</source>
        <translation>--pdf braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--csv and --pdf name the same file; the table would be lost</source>
        <translation>--csv und --pdf nennen dieselbe Datei; die Tabelle ginge verloren</translation>
    </message>
    <message>
        <source>Cannot read the power table %1: %2</source>
        <translation>Die Leistungstabelle %1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>CliLibrary</name>
    <message>
        <source>a date is YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS</source>
        <translation>ein Datum ist JJJJ-MM-TT oder JJJJ-MM-TTTHH:MM:SS</translation>
    </message>
    <message>
        <source>--kind is power or thresholds</source>
        <translation>--kind ist power oder thresholds</translation>
    </message>
    <message>
        <source>%1 needs the ID of one entry</source>
        <translation>%1 braucht die ID eines Eintrags</translation>
    </message>
    <message>
        <source>--csv needs a file name, or - for standard output</source>
        <translation>--csv braucht einen Dateinamen oder - für die Standardausgabe</translation>
    </message>
    <message>
        <source>entry %1 moved to the Trash (kept %2 days)</source>
        <translation>Eintrag %1 in den Papierkorb verschoben (%2 Tage aufbewahrt)</translation>
    </message>
    <message>
        <source>entry %1 restored</source>
        <translation>Eintrag %1 wiederhergestellt</translation>
    </message>
    <message>
        <source>library: %1</source>
        <extracomment>A failure of the results library: %1 says what failed</extracomment>
        <translation>Archiv: %1</translation>
    </message>
    <message>
        <source>no entry %1</source>
        <translation>kein Eintrag %1</translation>
    </message>
    <message>
        <source>the entry was not stored in the library: %1</source>
        <translation>Der Eintrag wurde nicht im Archiv gespeichert: %1</translation>
    </message>
    <message>
        <source>kept in the library as entry %1</source>
        <translation>im Archiv als Eintrag %1 gespeichert</translation>
    </message>
    <message>
        <source>library needs a command: list, show, label, name-meter, compare, export, delete, restore or check</source>
        <translation>library braucht einen Befehl: list, show, label, name-meter, compare, export, delete, restore oder check</translation>
    </message>
    <message>
        <source>unknown library command &apos;%1&apos;</source>
        <translation>unbekannter library-Befehl „%1“</translation>
    </message>
</context>
<context>
    <name>CliLibraryCommands</name>
    <message>
        <source>library label needs the ID of one entry and the label&apos;s text</source>
        <translation>library label braucht die ID eines Eintrags und den Text der Bezeichnung</translation>
    </message>
    <message>
        <source>--reading is the reading&apos;s number, from 1</source>
        <translation>--reading ist die Nummer des Messwerts, ab 1</translation>
    </message>
    <message>
        <source>library name-meter needs the meter&apos;s key (its port&apos;s USB serial, or the port) and its name</source>
        <translation>library name-meter braucht den Schlüssel des Messgeräts (die USB-Seriennummer seines Anschlusses oder den Anschluss) und seinen Namen</translation>
    </message>
    <message>
        <source>library compare needs the IDs of two power entries</source>
        <translation>library compare braucht die IDs zweier Leistungseinträge</translation>
    </message>
    <message>
        <source>--drop is a figure in dB, 0 or more</source>
        <translation>--drop ist ein Wert in dB, 0 oder mehr</translation>
    </message>
    <message>
        <source>entry %1 holds %2, not power readings</source>
        <extracomment>%2 is the entry&apos;s kind as the library names it: thresholds</extracomment>
        <translation>Eintrag %1 enthält %2, keine Leistungsmesswerte</translation>
    </message>
    <message>
        <source>library export needs --pdf FILE</source>
        <translation>library export braucht --pdf FILE</translation>
    </message>
    <message>
        <source>entry %1 holds no table a report is made of: %2</source>
        <translation>Eintrag %1 enthält keine Tabelle, aus der ein Bericht entsteht: %2</translation>
    </message>
</context>
<context>
    <name>CliMain</name>
    <message>
        <source>Usage: lumaro-cli [OPTION]... COMMAND [ARGUMENT]...
Uploads, saves, reports and writes the data of a PON optical power meter.

Commands:
  ports            list the serial ports the meter is looked for on
  probe            find the meter and print its port
</source>
        <extracomment>The head of lumaro-cli --help. Commands and options stay as they are; keep the descriptions at column 20 and the lines within 80 columns.</extracomment>
        <translation>Aufruf: lumaro-cli [OPTION]... COMMAND [ARGUMENT]...
Liest die Daten eines optischen PON-Leistungsmessers aus, speichert sie,
erstellt Berichte und schreibt Daten ins Gerät.

Befehle:
  ports            die seriellen Schnittstellen auflisten, an denen das
                   Messgerät gesucht wird
  probe            das Messgerät suchen und seinen Anschluss ausgeben
</translation>
    </message>
    <message>
        <source>  report --csv FILE --pdf FILE [HEADER]
                   print the report of a table that either page saved to a PDF
  library list [--since DATE] [--until DATE] [--search TEXT]
               [--kind power|thresholds] [--trash] [--json]
                   list the entries of the results library, newest first
  library show ID [--csv FILE|-]
                   show an entry (its meter, labels, which readings are new,
                   its labels&apos; history), or write its table as Save wrote it
  library export ID --pdf FILE
                   print an entry&apos;s report to a PDF
  library label ID [--reading N] TEXT
                   set the label of an entry, or of its reading N (from 1)
  library name-meter KEY NAME
                   name the meter behind KEY (its port&apos;s USB serial, else the
                   port); its uploads carry the name (&quot;&quot; unnames it)
  library compare ID1 ID2 [--drop DB]
                   compare two power entries reading by reading, in dB; the
                   readings that dropped by more than DB (1.0) first
  library delete ID, library restore ID
                   move an entry to the Trash (kept 30 days) and back
  library check    check the whole library

</source>
        <extracomment>The commands report and library in lumaro-cli --help: descriptions at column 20.</extracomment>
        <translation>  report --csv FILE --pdf FILE [HEADER]
                   den Bericht einer Tabelle, die eine der Seiten gespeichert
                   hat, als PDF ausgeben
  library list [--since DATE] [--until DATE] [--search TEXT]
               [--kind power|thresholds] [--trash] [--json]
                   die Einträge des Ergebnisarchivs auflisten, die neuesten
                   zuerst
  library show ID [--csv FILE|-]
                   einen Eintrag zeigen (Messgerät, Bezeichnungen, welche
                   Messwerte neu sind, Verlauf der Bezeichnungen) oder seine
                   Tabelle so schreiben, wie Speichern sie schrieb
  library export ID --pdf FILE
                   den Bericht eines Eintrags als PDF ausgeben
  library label ID [--reading N] TEXT
                   die Bezeichnung eines Eintrags setzen oder die seines
                   Messwerts N (ab 1)
  library name-meter KEY NAME
                   das Messgerät hinter KEY benennen (USB-Seriennummer seines
                   Anschlusses, sonst der Anschluss); seine Auslesungen tragen
                   den Namen (&quot;&quot; entfernt ihn)
  library compare ID1 ID2 [--drop DB]
                   zwei Leistungseinträge Messwert für Messwert vergleichen, in
                   dB; die Messwerte, die um mehr als DB (1.0) fielen, zuerst
  library delete ID, library restore ID
                   einen Eintrag in den Papierkorb verschieben (30 Tage
                   aufbewahrt) und zurück
  library check    das ganze Archiv prüfen

</translation>
    </message>
    <message>
        <source>LIMITS, what check and upload-power judge the readings against:
  --thresholds FILE --set N
                   set N (0-9) of a saved threshold CSV
  --preset NAME    a preset (see presets), such as gpon-b+ or gpon-c+
  --verdicts FILE  write the verdicts as an acceptance CSV (FILE - for standard
                   output)
  --strict         a Warn fails the check too
The rule: Pass: Warn &lt;= level &lt;= Pass. Warn: Fail &lt;= level &lt; Warn.
          Fail: below Fail or LO. High: above Pass or HI.

</source>
        <extracomment>LIMITS in lumaro-cli --help; &quot;LIMITS&quot; names the options in the commands&apos; usage lines and stays as it is, as do the options and the words Pass, Warn, Fail, High, LO, HI.</extracomment>
        <translation>LIMITS, woran check und upload-power die Messwerte bewerten:
  --thresholds FILE --set N
                   Satz N (0-9) einer gespeicherten Schwellwert-CSV
  --preset NAME    eine Vorgabe (siehe presets), etwa gpon-b+ oder gpon-c+
  --verdicts FILE  die Bewertungen als Abnahme-CSV schreiben (FILE - für die
                   Standardausgabe)
  --strict         auch eine Warnung lässt die Prüfung scheitern
Die Regel: Pass: Warn &lt;= Pegel &lt;= Pass. Warn: Fail &lt;= Pegel &lt; Warn.
           Fail: unter Fail oder LO. High: über Pass oder HI.

</translation>
    </message>
    <message>
        <source>HEADER, the texts at the head of a report (empty unless given):
  --company TEXT   Company Name
  --user TEXT      User Name
  --note TEXT      Note

</source>
        <extracomment>HEADER in lumaro-cli --help: &quot;HEADER&quot; stays as it is (the commands&apos; usage lines name it).</extracomment>
        <translation>HEADER, die Texte im Kopf eines Berichts (leer, wenn nicht angegeben):
  --company TEXT   Firmenname
  --user TEXT      Benutzername
  --note TEXT      Notiz

</translation>
    </message>
    <message>
        <source>Options, before the command:
  --port PATH      look for the meter on this serial device (repeatable: these
                   ports, in this order, replace the system&apos;s list)
  --demo           use the built-in simulated meter as the only port
  --trace FILE     write every frame to and from the meter, with times, to FILE
                   (for support; lumaro-metersim --replay FILE answers from it)
  --library URL    the results library: sqlite:PATH or
                   postgresql://user@host[:port]/database (default:
                   LUMARO_LIBRARY, else the setting library in
                   ~/.config/lumaro/Lumaro.conf, else
                   $XDG_DATA_HOME/lumaro/library.sqlite)
  --no-library     do not store the upload in the library
  -q, --quiet      print only errors
  -h, --help       show this help
  -V, --version    show the version

</source>
        <extracomment>The program&apos;s options in lumaro-cli --help: descriptions at column 20.</extracomment>
        <translation>Optionen, vor dem Befehl:
  --port PATH      das Messgerät an diesem seriellen Gerät suchen (wiederholbar:
                   diese Anschlüsse ersetzen in dieser Reihenfolge die Liste des
                   Systems)
  --demo           das eingebaute simulierte Messgerät als einzigen Anschluss
                   nutzen
  --trace FILE     jeden Rahmen zum und vom Messgerät mit Zeiten in FILE
                   schreiben (für den Support; lumaro-metersim --replay FILE
                   antwortet daraus)
  --library URL    das Ergebnisarchiv: sqlite:PATH oder
                   postgresql://user@host[:port]/database (Vorgabe:
                   LUMARO_LIBRARY, sonst die Einstellung library in
                   ~/.config/lumaro/Lumaro.conf, sonst
                   $XDG_DATA_HOME/lumaro/library.sqlite)
  --no-library     das Ausgelesene nicht im Archiv speichern
  -q, --quiet      nur Fehler ausgeben
  -h, --help       diese Hilfe zeigen
  -V, --version    die Version zeigen

</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 failed, 2 command line not understood, 3 a reading
failed its check (Fail or High; with --strict also Warn), 130 or 143
stopped by Ctrl+C or SIGTERM.
</source>
        <translation>Exit-Status: 0 erledigt, 1 fehlgeschlagen, 2 Befehlszeile nicht verstanden,
3 ein Messwert hat die Prüfung nicht bestanden (Fail oder High; mit --strict
auch Warn), 130 oder 143 durch Strg+C oder SIGTERM abgebrochen.
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is an option of the commands: give it after the command</source>
        <translation>„%1“ ist eine Option der Befehle: nach dem Befehl angeben</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>kein Befehl angegeben</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is an option of lumaro-cli: give it before the command</source>
        <translation>„%1“ ist eine Option von lumaro-cli: vor dem Befehl angeben</translation>
    </message>
    <message>
        <source>could not start the simulated meter</source>
        <translation>das simulierte Messgerät konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>%1 has no runner in this lumaro-cli</source>
        <translation>%1 ist in diesem lumaro-cli nicht ausführbar</translation>
    </message>
</context>
<context>
    <name>CliOutput</name>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>Schreiben auf die Standardausgabe nicht möglich: %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>cannot write the table to standard output: %1</source>
        <translation>Die Tabelle kann nicht auf die Standardausgabe geschrieben werden: %1</translation>
    </message>
    <message>
        <source>%1 takes no argument: %2</source>
        <extracomment>%1 is a command (check, ports), %2 the argument given after it</extracomment>
        <translation>%1 nimmt kein Argument: %2</translation>
    </message>
</context>
<context>
    <name>CliReportCommand</name>
    <message>
        <source>--pdf -: the report cannot go to standard output; give a file name</source>
        <translation>--pdf -: der Bericht kann nicht auf die Standardausgabe gehen; einen Dateinamen angeben</translation>
    </message>
    <message>
        <source>report needs --csv FILE and --pdf FILE</source>
        <translation>report braucht --csv FILE und --pdf FILE</translation>
    </message>
    <message>
        <source>--csv -: the table is read from a saved file, not from standard input; give its name</source>
        <translation>--csv -: die Tabelle wird aus einer gespeicherten Datei gelesen, nicht von der Standardeingabe; ihren Namen angeben</translation>
    </message>
    <message>
        <source>Cannot make a report of %1: %2</source>
        <translation>Aus %1 kann kein Bericht erstellt werden: %2</translation>
    </message>
</context>
<context>
    <name>CliReportPdf</name>
    <message>
        <source>the PDF writer is not open.</source>
        <translation>der PDF-Schreiber ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>Cannot write the report to %1: %2</source>
        <translation>Der Bericht kann nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot draw the report: %1</source>
        <translation>Der Bericht kann nicht gezeichnet werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>report of %n page written to %1</source>
        <translation>
            <numerusform>Bericht mit %n Seite nach %1 geschrieben</numerusform>
            <numerusform>Bericht mit %n Seiten nach %1 geschrieben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>report of %n pages written to %1</source>
        <translation>
            <numerusform>Bericht mit %n Seite nach %1 geschrieben</numerusform>
            <numerusform>Bericht mit %n Seiten nach %1 geschrieben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliThresholds</name>
    <message>
        <source>the set must be a number from 0 to 9, not &quot;%1&quot;</source>
        <translation>der Satz muss eine Zahl von 0 bis 9 sein, nicht „%1“</translation>
    </message>
    <message>
        <source>set %1 of %2</source>
        <translation>Satz %1 von %2</translation>
    </message>
    <message>
        <source>set %1, %2: the limits are not Pass &gt; Warn &gt; Fail</source>
        <extracomment>%1 the set, %2 the wavelength (1310nm)</extracomment>
        <translation>Satz %1, %2: die Grenzwerte sind nicht Pass &gt; Warn &gt; Fail</translation>
    </message>
    <message>
        <source>the ten sets</source>
        <translation>die zehn Sätze</translation>
    </message>
    <message>
        <source>any set</source>
        <translation>ein Satz</translation>
    </message>
    <message>
        <source>set-threshold needs SET and nine limits in dBm: the 1310 nm Pass, Warn and Fail, then 1490 nm, then 1550 nm</source>
        <translation>set-threshold braucht SET und neun Grenzwerte in dBm: Pass, Warn und Fail für 1310 nm, dann 1490 nm, dann 1550 nm</translation>
    </message>
    <message>
        <source>limit %1 is not a number in dBm: &quot;%2&quot;</source>
        <translation>Grenzwert %1 ist keine Zahl in dBm: „%2“</translation>
    </message>
    <message>
        <source>write-thresholds needs --csv FILE</source>
        <translation>write-thresholds braucht --csv FILE</translation>
    </message>
    <message>
        <source>--csv -: the sets are read from a saved file, not from standard input; give its name</source>
        <translation>--csv -: die Sätze werden aus einer gespeicherten Datei gelesen, nicht von der Standardeingabe; ihren Namen angeben</translation>
    </message>
    <message>
        <source>%1 holds power records, not threshold sets</source>
        <translation>%1 enthält Leistungsdatensätze, keine Schwellwertsätze</translation>
    </message>
    <message>
        <source>all ten sets of %1 were written</source>
        <translation>alle zehn Sätze aus %1 wurden geschrieben</translation>
    </message>
</context>
<context>
    <name>CliUploadPower</name>
    <message>
        <source>record %1 of %2</source>
        <translation>Datensatz %1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>%n records in the meter</source>
        <translation>
            <numerusform>%n Datensatz im Messgerät</numerusform>
            <numerusform>%n Datensätze im Messgerät</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the %n records read so far</source>
        <translation>
            <numerusform>der bisher ausgelesene %n Datensatz</numerusform>
            <numerusform>die bisher ausgelesenen %n Datensätze</numerusform>
        </translation>
    </message>
    <message>
        <source>any record</source>
        <translation>ein Datensatz</translation>
    </message>
</context>
<context>
    <name>CliUploadTargets</name>
    <message>
        <source>stopped; the saving had ended</source>
        <translation>abgebrochen; das Speichern war schon beendet</translation>
    </message>
    <message>
        <source>stopped while saving; %1 left as it was</source>
        <translation>beim Speichern abgebrochen; %1 bleibt unverändert</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Two files: &quot;a.csv and a.pdf&quot;</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Two files, neither of which was written: &quot;nothing was written to a.csv or a.pdf&quot;</extracomment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 needs --csv FILE or --pdf FILE, or both</source>
        <translation>%1 braucht --csv FILE oder --pdf FILE oder beides</translation>
    </message>
    <message>
        <source>--pdf -: the report cannot go to standard output (--csv - can); give a file name</source>
        <translation>--pdf -: der Bericht kann nicht auf die Standardausgabe gehen (--csv - kann es); einen Dateinamen angeben</translation>
    </message>
    <message>
        <source>--csv and --pdf name the same file</source>
        <translation>--csv und --pdf nennen dieselbe Datei</translation>
    </message>
    <message>
        <source>--trace and %1 name the same file</source>
        <translation>--trace und %1 nennen dieselbe Datei</translation>
    </message>
    <message>
        <source>stopped before %1 was read; nothing was written to %2</source>
        <extracomment>%1: &quot;any record&quot;, &quot;any set&quot;; %2 the files</extracomment>
        <translation>abgebrochen, bevor %1 ausgelesen war; nichts wurde nach %2 geschrieben</translation>
    </message>
    <message>
        <source>stopped; the table on standard output is cut short</source>
        <translation>abgebrochen; die Tabelle auf der Standardausgabe ist unvollständig</translation>
    </message>
    <message>
        <source>stopped; %1 are saved in %2</source>
        <extracomment>%1: &quot;the 12 records read so far&quot;; %2 the files</extracomment>
        <translation>abgebrochen; %1 sind in %2 gespeichert</translation>
    </message>
    <message>
        <source>the upload broke off; %1 are saved in %2</source>
        <extracomment>%1: &quot;the 12 records read so far&quot;; %2 the files</extracomment>
        <translation>das Auslesen brach ab; %1 sind in %2 gespeichert</translation>
    </message>
</context>
<context>
    <name>ConsoleJob</name>
    <message>
        <source>upload the stored power records; save them as CSV (FILE -
for standard output), print their report to a PDF, or both;
with LIMITS, judge them as check does</source>
        <translation>die gespeicherten Leistungsdatensätze auslesen; als CSV
speichern (FILE - für die Standardausgabe), ihren Bericht als
PDF ausgeben oder beides; mit LIMITS wie check bewerten</translation>
    </message>
    <message>
        <source>upload the ten threshold sets; save them as CSV (FILE - for
standard output), print their report to a PDF, or both</source>
        <translation>die zehn Schwellwertsätze auslesen; als CSV speichern (FILE -
für die Standardausgabe), ihren Bericht als PDF ausgeben oder
beides</translation>
    </message>
    <message>
        <source>write threshold set SET (0-9): Pass, Warn and Fail in dBm
for 1310 nm, 1490 nm and 1550 nm</source>
        <translation>Schwellwertsatz SET (0-9) schreiben: Pass, Warn und Fail in
dBm für 1310 nm, 1490 nm und 1550 nm</translation>
    </message>
    <message>
        <source>write the ten sets of a saved threshold CSV into the meter</source>
        <translation>die zehn Sätze einer gespeicherten Schwellwert-CSV ins
Messgerät schreiben</translation>
    </message>
    <message>
        <source>judge every reading of a saved power table against LIMITS;
print the summary, the acceptance report to a PDF and the
verdicts as CSV (FILE - for standard output); exit status 3
when a reading fails or is too strong (--strict: or warns)</source>
        <translation>jeden Messwert einer gespeicherten Leistungstabelle an LIMITS
bewerten; die Zusammenfassung ausgeben, den Abnahmebericht
als PDF und die Bewertungen als CSV (FILE - für die
Standardausgabe); Exit-Status 3, wenn ein Messwert nicht
besteht oder zu hoch ist (--strict: oder warnt)</translation>
    </message>
    <message>
        <source>list the presets LIMITS may name, with their limits</source>
        <translation>die Vorgaben auflisten, die LIMITS nennen kann, mit ihren
Grenzwerten</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>eine Pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>a circle of symbolic links</source>
        <translation>ein Kreis symbolischer Links</translation>
    </message>
</context>
<context>
    <name>JobTexts</name>
    <message>
        <source>Please check USB connection or state of meter!</source>
        <extracomment>The meter was not found on any port.</extracomment>
        <translation>Bitte prüfen Sie die USB-Verbindung oder den Zustand des Messgeräts!</translation>
    </message>
    <message>
        <source>Please check the USB connection or the meter!</source>
        <extracomment>A transfer with the meter failed part way.</extracomment>
        <translation>Bitte prüfen Sie die USB-Verbindung oder das Messgerät!</translation>
    </message>
    <message>
        <source>Upload all the data successfully!</source>
        <translation>Alle Daten wurden erfolgreich ausgelesen!</translation>
    </message>
    <message>
        <source>Data is interrupted,please upload again!</source>
        <extracomment>Status line: the data stopped coming from the meter during an upload.</extracomment>
        <translation>Datenübertragung unterbrochen, bitte erneut auslesen!</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The translation into %1 is not installed: the texts stay as they are.</source>
        <translation>Die Übersetzung „%1“ ist nicht installiert: Die Texte bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>&amp;Report language</source>
        <extracomment>The language the reports are printed in, when it is not the window&apos;s.</extracomment>
        <translation>&amp;Sprache der Berichte</translation>
    </message>
    <message>
        <source>&amp;Same as the window</source>
        <extracomment>Reports are printed in the window&apos;s language.</extracomment>
        <translation>&amp;Wie das Fenster</translation>
    </message>
</context>
<context>
    <name>LibraryChoice</name>
    <message>
        <source>--library needs a URL: sqlite:PATH or postgresql://user@host/db</source>
        <translation>--library braucht eine URL: sqlite:PATH oder postgresql://user@host/db</translation>
    </message>
    <message>
        <source>  --library URL keep every upload in this results library: sqlite:PATH or
                postgresql://user@host[:port]/database (default:
                LUMARO_LIBRARY, else the setting library in
                ~/.config/lumaro/Lumaro.conf, else
                $XDG_DATA_HOME/lumaro/library.sqlite)
  --no-library  keep nothing in the library
</source>
        <extracomment>lumaro --help, the library&apos;s options: descriptions at column 17; &quot;library&quot; in &quot;the setting library&quot; is the setting&apos;s key and stays as it is.</extracomment>
        <translation>  --library URL jede Auslesung in diesem Ergebnisarchiv speichern: sqlite:PATH
                oder postgresql://user@host[:port]/database (Vorgabe:
                LUMARO_LIBRARY, sonst die Einstellung library in
                ~/.config/lumaro/Lumaro.conf, sonst
                $XDG_DATA_HOME/lumaro/library.sqlite)
  --no-library  nichts im Archiv speichern
</translation>
    </message>
</context>
<context>
    <name>LibraryCompareWindow</name>
    <message>
        <source>Then</source>
        <extracomment>The reading&apos;s number in the older entry</extracomment>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>Now</source>
        <extracomment>The reading&apos;s number in the newer entry</extracomment>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Matched by label</source>
        <translation>Nach Bezeichnung</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>An entry named, then its label</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>▼ dropped</source>
        <extracomment>The mark of a reading whose level dropped</extracomment>
        <translation>▼ gefallen</translation>
    </message>
    <message>
        <source>Entry %1 against entry %2</source>
        <translation>Eintrag %1 gegen Eintrag %2</translation>
    </message>
    <message>
        <source>Then: %1
Now: %2</source>
        <extracomment>The older entry, then the newer one</extracomment>
        <translation>Vorher: %1
Jetzt: %2</translation>
    </message>
    <message>
        <source>&amp;Drop beyond:</source>
        <extracomment>Readings whose level dropped by more than this are marked</extracomment>
        <translation>&amp;Abfall über:</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>1 row; %1 dropped by more than %2 dB</source>
        <translation>1 Zeile; %1 um mehr als %2 dB gefallen</translation>
    </message>
    <message numerus="yes">
        <source>%n rows; %1 dropped by more than %2 dB</source>
        <translation>
            <numerusform>%n Zeile; %1 um mehr als %2 dB gefallen</numerusform>
            <numerusform>%n Zeilen; %1 um mehr als %2 dB gefallen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryEntryChooser</name>
    <message>
        <source>Choose an entry</source>
        <translation>Eintrag wählen</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>labels, header, meter, note, port</source>
        <extracomment>What the search looks in</extracomment>
        <translation>Bezeichnungen, Kopfdaten, Messgerät, Notiz, Anschluss</translation>
    </message>
</context>
<context>
    <name>LibraryLabelsDialog</name>
    <message>
        <source>(none)</source>
        <extracomment>A label in the history that was empty</extracomment>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Labels of entry %1</source>
        <translation>Bezeichnungen von Eintrag %1</translation>
    </message>
    <message>
        <source>job, site, customer</source>
        <extracomment>What an entry&apos;s label names</extracomment>
        <translation>Auftrag, Standort, Kunde</translation>
    </message>
    <message>
        <source>&amp;Entry:</source>
        <translation>&amp;Eintrag:</translation>
    </message>
    <message>
        <source>&amp;Readings (port, ONT serial, address):</source>
        <extracomment>What a reading&apos;s label names</extracomment>
        <translation>&amp;Messwerte (Anschluss, ONT-Seriennummer, Adresse):</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>The reading&apos;s number</extracomment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Messwert</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>&amp;History, newest first:</source>
        <translation>&amp;Verlauf, neueste zuerst:</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Who</source>
        <translation>Wer</translation>
    </message>
    <message>
        <source>Label of</source>
        <translation>Bezeichnung von</translation>
    </message>
    <message>
        <source>Was → now</source>
        <translation>Vorher → jetzt</translation>
    </message>
    <message>
        <source>entry</source>
        <extracomment>The label of the entry itself</extracomment>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>Messwert %1</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>A label&apos;s edit: the text it was, then the text it is now</extracomment>
        <translation>%1 → %2</translation>
    </message>
</context>
<context>
    <name>LibraryListModel</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Messgerät</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Where the entry came from: the port, or the file opened</extracomment>
        <translation>Herkunft</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Of the readings, those no earlier entry of the meter holds: &quot;3 of 40&quot;</extracomment>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Ended</source>
        <extracomment>How the upload ended: complete, stopped, interrupted</extracomment>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Acceptance</source>
        <translation>Abnahme</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Thresholds</source>
        <translation>Schwellwerte</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Of 40 readings, 3 that no earlier entry of the meter holds: &quot;3 of 40&quot;</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>opened %1</source>
        <extracomment>An entry&apos;s source: the file it was opened from</extracomment>
        <translation>geöffnet: %1</translation>
    </message>
    <message>
        <source>written to %1</source>
        <extracomment>An entry&apos;s source: the port of the meter its sets were written to</extracomment>
        <translation>geschrieben an %1</translation>
    </message>
    <message>
        <source>stopped at %1 of %2</source>
        <extracomment>The upload was stopped after 12 of 40 records</extracomment>
        <translation>abgebrochen bei %1 von %2</translation>
    </message>
    <message>
        <source>interrupted at %1 of %2</source>
        <extracomment>The upload was interrupted after 12 of 40 records</extracomment>
        <translation>unterbrochen bei %1 von %2</translation>
    </message>
    <message>
        <source>complete</source>
        <extracomment>The upload read every record</extracomment>
        <translation>vollständig</translation>
    </message>
    <message>
        <source>entry %1 of %2 from %3</source>
        <extracomment>An entry named in a message: &quot;entry 12 of 2026-12-19 09:14 from /dev/ttyUSB0&quot;</extracomment>
        <translation>Eintrag %1 vom %2 (%3)</translation>
    </message>
    <message>
        <source>(its table does not read)</source>
        <translation>(Tabelle nicht lesbar)</translation>
    </message>
    <message>
        <source>Against %1</source>
        <extracomment>The Acceptance column&apos;s heading while limits are in use: &quot;Against Set 1&quot;</extracomment>
        <translation>Gegen %1</translation>
    </message>
</context>
<context>
    <name>LibrarySqlStore</name>
    <message>
        <source>%1 was written by a newer Lumaro (library version %2, this one knows %3); it is opened read-only</source>
        <extracomment>The library, a version of it this program does not know, the version this program knows</extracomment>
        <translation>%1 wurde von einem neueren Lumaro geschrieben (Archivversion %2, diese Version kennt %3); es wird nur zum Lesen geöffnet</translation>
    </message>
    <message>
        <source>%1; the disk is full</source>
        <extracomment>An error of the library&apos;s file, then why it most likely came</extracomment>
        <translation>%1; der Datenträger ist voll</translation>
    </message>
    <message>
        <source>not a library (not a file); it was left as it is</source>
        <translation>kein Archiv (keine Datei); es wurde nicht verändert</translation>
    </message>
    <message>
        <source>cannot create its folder</source>
        <translation>sein Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt SQL is not installed</source>
        <translation>der SQLite-Treiber von Qt SQL ist nicht installiert</translation>
    </message>
    <message>
        <source>cannot be read: %1; the disk is full; it was left as it is</source>
        <translation>kann nicht gelesen werden: %1; der Datenträger ist voll; es wurde nicht verändert</translation>
    </message>
    <message>
        <source>cannot be read: %1; it was left as it is</source>
        <translation>kann nicht gelesen werden: %1; es wurde nicht verändert</translation>
    </message>
    <message>
        <source>not a library, or damaged (%1); it was left as it is</source>
        <translation>kein Archiv oder beschädigt (%1); es wurde nicht verändert</translation>
    </message>
    <message>
        <source>the library is damaged (%1); it was left as it is</source>
        <translation>das Archiv ist beschädigt (%1); es wurde nicht verändert</translation>
    </message>
    <message>
        <source>not a library; it was left as it is</source>
        <translation>kein Archiv; es wurde nicht verändert</translation>
    </message>
    <message>
        <source>the PostgreSQL driver of Qt SQL is not installed</source>
        <translation>der PostgreSQL-Treiber von Qt SQL ist nicht installiert</translation>
    </message>
    <message>
        <source>the database holds tables that are not a library; it was left as it is</source>
        <translation>die Datenbank enthält Tabellen, die kein Archiv sind; sie wurde nicht verändert</translation>
    </message>
    <message>
        <source>could not keep a copy before bringing it up to date: %1</source>
        <translation>vor dem Aktualisieren konnte keine Sicherungskopie angelegt werden: %1</translation>
    </message>
    <message>
        <source>could not bring the library to version %1: %2</source>
        <translation>das Archiv konnte nicht auf Version %1 gebracht werden: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The library&apos;s file or server, then what went wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <extracomment>What SQLite&apos;s check found wrong with the file</extracomment>
        <translation>beschädigt: %1</translation>
    </message>
    <message>
        <source>%1 readings belong to no entry</source>
        <translation>Messwerte ohne Eintrag: %1</translation>
    </message>
    <message>
        <source>%1 entries lack readings</source>
        <translation>Einträge mit fehlenden Messwerten: %1</translation>
    </message>
    <message>
        <source>%1: ok, library version %2, %3 entries, %4 of them in the Trash</source>
        <extracomment>lumaro-cli&apos;s check of a sound library: its URL, version, entries, entries in the Trash</extracomment>
        <translation>%1: in Ordnung, Archivversion %2, Einträge: %3, davon im Papierkorb: %4</translation>
    </message>
    <message>
        <source>delete not done: %1</source>
        <translation>Löschen nicht ausgeführt: %1</translation>
    </message>
    <message>
        <source>restore not done: %1</source>
        <translation>Wiederherstellen nicht ausgeführt: %1</translation>
    </message>
    <message>
        <source>no entry %1 outside the Trash</source>
        <translation>kein Eintrag %1 außerhalb des Papierkorbs</translation>
    </message>
    <message>
        <source>no entry %1 in the Trash</source>
        <translation>kein Eintrag %1 im Papierkorb</translation>
    </message>
    <message>
        <source>storing the entry not done: %1</source>
        <translation>Speichern des Eintrags nicht ausgeführt: %1</translation>
    </message>
    <message>
        <source>the label edit not done: %1</source>
        <translation>Ändern der Bezeichnung nicht ausgeführt: %1</translation>
    </message>
    <message>
        <source>no entry %1</source>
        <translation>kein Eintrag %1</translation>
    </message>
    <message>
        <source>entry %1 has no reading %2</source>
        <translation>Eintrag %1 hat keinen Messwert %2</translation>
    </message>
    <message>
        <source>a meter is named by its port&apos;s USB serial, or its port</source>
        <translation>ein Messgerät wird über die USB-Seriennummer seines Anschlusses oder über den Anschluss benannt</translation>
    </message>
    <message>
        <source>naming the meter not done: %1</source>
        <translation>Benennen des Messgeräts nicht ausgeführt: %1</translation>
    </message>
</context>
<context>
    <name>LibraryUrl</name>
    <message>
        <source>not a library URL: %1 (%2)</source>
        <extracomment>The text given, then the form a library URL has or what is wrong with it</extracomment>
        <translation>keine Archiv-URL: %1 (%2)</translation>
    </message>
    <message>
        <source>a library URL with a password is refused: the password belongs in ~/.pgpass or PGPASSWORD</source>
        <translation>eine Archiv-URL mit Passwort wird abgelehnt: das Passwort gehört in ~/.pgpass oder PGPASSWORD</translation>
    </message>
    <message>
        <source>the port is not a number</source>
        <translation>der Port ist keine Zahl</translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>All kinds</source>
        <translation>Alle Arten</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Thresholds</source>
        <translation>Schwellwerte</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 Eintrag</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>1 entry in the Trash (kept %1 days)</source>
        <extracomment>%1 is the number of days the Trash keeps an entry</extracomment>
        <translation>1 Eintrag im Papierkorb (wird %1 Tage aufbewahrt)</translation>
    </message>
    <message numerus="yes">
        <source>%n entries in the Trash (kept %1 days)</source>
        <translation>
            <numerusform>%n Eintrag im Papierkorb (wird %1 Tage aufbewahrt)</numerusform>
            <numerusform>%n Einträge im Papierkorb (werden %1 Tage aufbewahrt)</numerusform>
        </translation>
    </message>
    <message>
        <source>No library: %1</source>
        <translation>Kein Archiv: %1</translation>
    </message>
    <message>
        <source>The library could not be opened: %1</source>
        <translation>Das Archiv konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>The library could not be read: %1</source>
        <translation>Das Archiv konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Opening the library...</source>
        <translation>Archiv wird geöffnet...</translation>
    </message>
    <message>
        <source>No library</source>
        <translation>Kein Archiv</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>The status line: the count of entries, then what the last action did</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Entry %1 is no longer in the library.</source>
        <translation>Eintrag %1 ist nicht mehr im Archiv.</translation>
    </message>
    <message>
        <source>%1 was not opened: %2</source>
        <translation>%1 wurde nicht geöffnet: %2</translation>
    </message>
    <message>
        <source>opened %1</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>%1 cannot be exported: its table does not read (%2).</source>
        <translation>%1 kann nicht exportiert werden: die Tabelle ist nicht lesbar (%2).</translation>
    </message>
    <message>
        <source>pdf (PDF files)(*.pdf)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses at the end stays as it is</extracomment>
        <translation>pdf (PDF-Dateien)(*.pdf)</translation>
    </message>
    <message>
        <source>csv (comma separated files)(*.csv)</source>
        <translation>csv (kommagetrennte Dateien)(*.csv)</translation>
    </message>
    <message>
        <source>exported %1 to %2</source>
        <translation>%1 nach %2 exportiert</translation>
    </message>
    <message>
        <source>1 label of %1 stored, the others not: %2</source>
        <translation>1 Bezeichnung von %1 gespeichert, die übrigen nicht: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n labels of %1 stored, the others not: %2</source>
        <translation>
            <numerusform>%n Bezeichnung von %1 gespeichert, die übrigen nicht: %2</numerusform>
            <numerusform>%n Bezeichnungen von %1 gespeichert, die übrigen nicht: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>no label of %1 changed</source>
        <translation>keine Bezeichnung von %1 geändert</translation>
    </message>
    <message>
        <source>1 label of %1 stored</source>
        <translation>1 Bezeichnung von %1 gespeichert</translation>
    </message>
    <message numerus="yes">
        <source>%n labels of %1 stored</source>
        <translation>
            <numerusform>%n Bezeichnung von %1 gespeichert</numerusform>
            <numerusform>%n Bezeichnungen von %1 gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare %1 with:</source>
        <translation>%1 vergleichen mit:</translation>
    </message>
    <message>
        <source>it is no longer in the library</source>
        <translation>er ist nicht mehr im Archiv</translation>
    </message>
    <message>
        <source>it holds no power readings</source>
        <translation>er enthält keine Leistungsmesswerte</translation>
    </message>
    <message>
        <source>entry %1 cannot be compared: %2</source>
        <translation>Eintrag %1 kann nicht verglichen werden: %2</translation>
    </message>
    <message>
        <source>Move %1 to the Trash? The Trash keeps it %2 days; it can be restored from there.</source>
        <translation>%1 in den Papierkorb verschieben? Der Papierkorb bewahrt ihn %2 Tage auf; von dort kann er wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Move to the Trash</source>
        <translation>In den Papierkorb</translation>
    </message>
    <message>
        <source>%1 was not moved to the Trash: %2</source>
        <translation>%1 wurde nicht in den Papierkorb verschoben: %2</translation>
    </message>
    <message>
        <source>%1 was not restored: %2</source>
        <translation>%1 wurde nicht wiederhergestellt: %2</translation>
    </message>
    <message>
        <source>moved %1 to the Trash</source>
        <translation>%1 in den Papierkorb verschoben</translation>
    </message>
    <message>
        <source>restored %1</source>
        <translation>%1 wiederhergestellt</translation>
    </message>
    <message>
        <source>Library — Trash</source>
        <translation>Archiv — Papierkorb</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>&amp;CSV exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>&amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>Edit &amp;labels...</source>
        <translation>Be&amp;zeichnungen bearbeiten...</translation>
    </message>
    <message>
        <source>Co&amp;mpare with...</source>
        <translation>&amp;Vergleichen mit...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Trash</source>
        <translation>P&amp;apierkorb</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>labels, header, meter, note, port</source>
        <extracomment>What the search looks in</extracomment>
        <translation>Bezeichnungen, Kopfdaten, Messgerät, Notiz, Anschluss</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>A&amp;rt:</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <extracomment>The first day of the entries listed</extracomment>
        <translation>Vo&amp;n</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <extracomment>The last day of the entries listed</extracomment>
        <translation>&amp;Bis</translation>
    </message>
</context>
<context>
    <name>LinkTrace</name>
    <message>
        <source>the program ended before the file took the rest</source>
        <translation>das Programm endete, bevor die Datei den Rest aufnahm</translation>
    </message>
    <message>
        <source>writing blocked for more than %1 ms</source>
        <translation>Schreiben länger als %1 ms blockiert</translation>
    </message>
</context>
<context>
    <name>LinkTraceReader</name>
    <message>
        <source>not TIME PORT EVENT</source>
        <translation>nicht ZEIT ANSCHLUSS EREIGNIS</translation>
    </message>
    <message>
        <source>the time is not milliseconds with three decimals</source>
        <translation>die Zeit ist nicht in Millisekunden mit drei Nachkommastellen</translation>
    </message>
    <message>
        <source>the port is not a device path</source>
        <translation>der Anschluss ist kein Gerätepfad</translation>
    </message>
    <message>
        <source>unknown event</source>
        <translation>unbekanntes Ereignis</translation>
    </message>
    <message>
        <source>the bytes are not two hex digits each, one space apart</source>
        <translation>die Bytes sind nicht je zwei Hexziffern, durch ein Leerzeichen getrennt</translation>
    </message>
    <message>
        <source>unknown reason the open failed</source>
        <translation>unbekannter Grund für das fehlgeschlagene Öffnen</translation>
    </message>
    <message>
        <source>unknown probe verdict</source>
        <translation>unbekanntes Ergebnis der Gerätesuche</translation>
    </message>
    <message>
        <source>this event takes nothing after it</source>
        <translation>auf dieses Ereignis folgt nichts</translation>
    </message>
    <message>
        <source>line %1: %2: %3</source>
        <extracomment>%1 the line&apos;s number, %2 what is wrong with it, %3 the line</extracomment>
        <translation>Zeile %1: %2: %3</translation>
    </message>
    <message>
        <source>not a link trace (the first line is not &quot;%1&quot;)</source>
        <translation>kein Verbindungsmitschnitt (die erste Zeile ist nicht „%1“)</translation>
    </message>
    <message>
        <source>the time goes back</source>
        <translation>die Zeit läuft zurück</translation>
    </message>
    <message>
        <source>empty: not a link trace (no &quot;%1&quot;)</source>
        <translation>leer: kein Verbindungsmitschnitt (kein „%1“)</translation>
    </message>
</context>
<context>
    <name>LumaroApp</name>
    <message>
        <source>could not write the screenshot to %1</source>
        <extracomment>On the terminal, after &quot;lumaro: &quot;; %1 is the file.</extracomment>
        <translation>das Bildschirmfoto konnte nicht nach %1 geschrieben werden</translation>
    </message>
</context>
<context>
    <name>LumaroMain</name>
    <message>
        <source>Usage: lumaro [--port PATH]... [--demo] [--trace FILE]
              [--library URL | --no-library]
              [--screenshot FILE [--tab PAGE] [--upload]] [TABLE.csv]

Uploads, shows, prints and saves the power records and threshold sets of a
handheld PON optical power meter attached by USB, and keeps every upload in
the results library. TABLE.csv, a table either page saved, is opened on its
page at start-up.

Options:
</source>
        <extracomment>The head of lumaro --help: the options stay as they are; lines within 80 columns.</extracomment>
        <translation>Aufruf: lumaro [--port PATH]... [--demo] [--trace FILE]
               [--library URL | --no-library]
               [--screenshot FILE [--tab PAGE] [--upload]] [TABLE.csv]

Liest die Leistungsdatensätze und Schwellwertsätze eines per USB angeschlossenen
optischen PON-Leistungsmessers aus, zeigt, druckt und speichert sie und
bewahrt jede Auslesung im Ergebnisarchiv auf. TABLE.csv, eine Tabelle, die eine
der Seiten gespeichert hat, wird beim Start auf ihrer Seite geöffnet.

Optionen:
</translation>
    </message>
    <message>
        <source>  --screenshot FILE  show the window, save a PNG picture of it to FILE and quit
  --tab PAGE         with --screenshot: the page to show,
                     %1
  --upload           with --screenshot: upload the page from the meter first
</source>
        <extracomment>The end of lumaro --help; %1 is the list of the pages&apos; names --tab takes.</extracomment>
        <translation>  --screenshot FILE  das Fenster zeigen, ein PNG-Bild davon in FILE speichern
                     und beenden
  --tab PAGE         mit --screenshot: die zu zeigende Seite,
                     %1
  --upload           mit --screenshot: die Seite vorher aus dem Messgerät
                     auslesen
</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;About Lumaro...</source>
        <translation>Ü&amp;ber Lumaro...</translation>
    </message>
    <message>
        <source>Company Name:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Notiz:</translation>
    </message>
    <message>
        <source>Data Manager</source>
        <extracomment>The main window&apos;s title.</extracomment>
        <translation>Datenverwaltung</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Library...</source>
        <translation>&amp;Archiv...</translation>
    </message>
    <message>
        <source>&amp;Name this meter...</source>
        <translation>Messgerät be&amp;nennen...</translation>
    </message>
    <message>
        <source>this run keeps none (--no-library)</source>
        <extracomment>Why there is no library: the program was started with --no-library.</extracomment>
        <translation>dieser Lauf führt keines (--no-library)</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <extracomment>%1 is the file, %2 why it is refused.</extracomment>
        <translation>%1 konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>its table does not read (%1)</source>
        <extracomment>Why a library entry cannot be opened; %1 is what is wrong with its table.</extracomment>
        <translation>seine Tabelle ist nicht lesbar (%1)</translation>
    </message>
    <message>
        <source>csv (comma separated files)</source>
        <extracomment>The type of the table files in the open dialog, before their pattern &quot;(*.csv)&quot;.</extracomment>
        <translation>csv (kommagetrennte Dateien)</translation>
    </message>
</context>
<context>
    <name>MeterDiscovery</name>
    <message>
        <source>another program</source>
        <translation>ein anderes Programm</translation>
    </message>
    <message>
        <source>%1 is in use by the other page of this window: try again once it is done.</source>
        <translation>%1 wird von der anderen Seite dieses Fensters benutzt: erneut versuchen, wenn sie fertig ist.</translation>
    </message>
    <message>
        <source>%1 are in use by the other page of this window: try again once it is done.</source>
        <translation>%1 werden von der anderen Seite dieses Fensters benutzt: erneut versuchen, wenn sie fertig ist.</translation>
    </message>
    <message>
        <source>the other page of this window</source>
        <translation>der anderen Seite dieses Fensters</translation>
    </message>
    <message>
        <source>%1 is in use by %2</source>
        <extracomment>%1 the ports, %2 who holds them: &quot;minicom (pid 4242)&quot;</extracomment>
        <translation>%1 wird benutzt von %2</translation>
    </message>
    <message>
        <source>%1 are in use by %2</source>
        <translation>%1 werden benutzt von %2</translation>
    </message>
    <message>
        <source>%1: wait a few seconds and try again, or tell ModemManager to leave the device alone (see the manual, IF THE METER IS NOT FOUND).</source>
        <extracomment>%1 says which ports are in use by whom; IF THE METER IS NOT FOUND is the manual&apos;s section and stays as it is</extracomment>
        <translation>%1: einige Sekunden warten und erneut versuchen, oder ModemManager anweisen, das Gerät in Ruhe zu lassen (siehe Handbuch, IF THE METER IS NOT FOUND).</translation>
    </message>
    <message>
        <source>%1: close those programs and try again.</source>
        <translation>%1: diese Programme schließen und erneut versuchen.</translation>
    </message>
    <message>
        <source>%1: close that program and try again.</source>
        <translation>%1: dieses Programm schließen und erneut versuchen.</translation>
    </message>
    <message>
        <source>No serial port found: is the meter plugged in?</source>
        <translation>Keine serielle Schnittstelle gefunden: Ist das Messgerät angeschlossen?</translation>
    </message>
    <message>
        <source>Permission denied on %1: add your user to the dialout group and log in again.</source>
        <translation>Zugriff auf %1 verweigert: den Benutzer zur Gruppe dialout hinzufügen und neu anmelden.</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 do not exist</source>
        <translation>%1 existieren nicht</translation>
    </message>
    <message>
        <source>%1 is not a serial port</source>
        <translation>%1 ist keine serielle Schnittstelle</translation>
    </message>
    <message>
        <source>%1 are not serial ports</source>
        <translation>%1 sind keine seriellen Schnittstellen</translation>
    </message>
    <message>
        <source>%1 is the terminal this program runs in, not the meter&apos;s port</source>
        <translation>%1 ist das Terminal, in dem dieses Programm läuft, nicht der Anschluss des Messgeräts</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The end of a sentence whose parts %1 holds</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>No serial port answered like the meter.</source>
        <translation>Keine serielle Schnittstelle antwortete wie das Messgerät.</translation>
    </message>
</context>
<context>
    <name>MeterPage</name>
    <message>
        <source>Upload</source>
        <translation>Auslesen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>PrintPreview</source>
        <extracomment>A button: shows the page&apos;s report as it will print.</extracomment>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>csv (comma separated files)(%1)</source>
        <extracomment>The file type in the save dialog; %1 is the file name pattern.</extracomment>
        <translation>csv (kommagetrennte Dateien)(%1)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two notes of what became of entries in the results library, one after the other.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>The status line: a job&apos;s own text, then what became of its entry in the results library.</extracomment>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>MetersimMain</name>
    <message>
        <source>no pseudo-terminal could be had</source>
        <translation>kein Pseudo-Terminal verfügbar</translation>
    </message>
</context>
<context>
    <name>MetersimOptions</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>unknown image: %1</source>
        <translation>unbekanntes Abbild: %1</translation>
    </message>
    <message>
        <source>--replay needs a trace file</source>
        <translation>--replay braucht eine Mitschnittdatei</translation>
    </message>
    <message>
        <source>unknown delivery: %1</source>
        <translation>unbekannte Auslieferung: %1</translation>
    </message>
    <message>
        <source>unknown fault: %1</source>
        <translation>unbekannter Fehler: %1</translation>
    </message>
    <message>
        <source>%1 needs a whole number, not %2</source>
        <translation>%1 braucht eine ganze Zahl, nicht %2</translation>
    </message>
    <message>
        <source>--replay answers as the traced meter did: no --image or --fault with it</source>
        <translation>--replay antwortet wie das mitgeschnittene Messgerät: kein --image oder --fault dazu</translation>
    </message>
    <message>
        <source>Usage: lumaro-metersim [OPTION]...
A simulated PON power meter on a pseudo-terminal. Prints the port&apos;s path on the
first line and serves until interrupted.

  --image demo|empty|records:N   what the meter holds (default demo; N up to 900
                                 records in slot order)
  --delivery instant|paced|chunked  how replies leave (default instant)
  --fault NAME        silent, echo, bad-header0, bad-header1, bad-header-both,
                      short, garbage, unplug, line-error, slow-first-byte,
                      flood, unplug-after-reply
  --fault-after N     serve N requests normally before the fault (default 0)
  --short-bytes N     bytes a short reply carries (default 20)
  --slow-first-byte-ms N  delay of a slow first byte (default 200)
  --chunk-bytes N     bytes per chunk in chunked delivery (default 8)
  --chunk-gap-ms N    gap between chunks (default 2)
  --replay TRACE      answer as the meter in a link trace (lumaro --trace) did:
                      the reply that followed the n-th occurrence of a request,
                      at once; no answer where the trace has none
  --log               print every request in hex on stderr
  -h, --help          show this help
  -V, --version       show the version
</source>
        <extracomment>lumaro-metersim --help: options, image, delivery and fault names stay as they are; keep the lines within 80 columns.</extracomment>
        <translation>Aufruf: lumaro-metersim [OPTION]...
Ein simulierter PON-Leistungsmesser an einem Pseudo-Terminal. Gibt in der ersten
Zeile den Pfad des Anschlusses aus und antwortet bis zur Unterbrechung.

  --image demo|empty|records:N   was das Messgerät enthält (Vorgabe demo; N bis
                                 900 Datensätze in Speicherplatzfolge)
  --delivery instant|paced|chunked  wie Antworten gesendet werden (Vorgabe
                                    instant)
  --fault NAME        silent, echo, bad-header0, bad-header1, bad-header-both,
                      short, garbage, unplug, line-error, slow-first-byte,
                      flood, unplug-after-reply
  --fault-after N     N Anfragen normal beantworten, vor dem Fehler (Vorgabe 0)
  --short-bytes N     Bytes einer kurzen Antwort (Vorgabe 20)
  --slow-first-byte-ms N  Verzögerung eines langsamen ersten Bytes (Vorgabe 200)
  --chunk-bytes N     Bytes je Stück bei stückweiser Auslieferung (Vorgabe 8)
  --chunk-gap-ms N    Pause zwischen Stücken (Vorgabe 2)
  --replay TRACE      antworten wie das Messgerät in einem Verbindungsmitschnitt
                      (lumaro --trace): die Antwort, die auf das n-te Auftreten
                      einer Anfrage folgte, sofort; keine Antwort, wo der
                      Mitschnitt keine hat
  --log               jede Anfrage hexadezimal auf stderr ausgeben
  -h, --help          diese Hilfe zeigen
  -V, --version       die Version zeigen
</translation>
    </message>
</context>
<context>
    <name>OptionParser</name>
    <message>
        <source>option &apos;%1&apos; is ambiguous</source>
        <translation>Option „%1“ ist mehrdeutig</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 ist doppelt angegeben</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <extracomment>%1 is the program&apos;s name, as in &quot;Try &apos;lumaro-cli --help&apos;.&quot;</extracomment>
        <translation>„%1 --help“ gibt weitere Hinweise.</translation>
    </message>
</context>
<context>
    <name>PageKind</name>
    <message>
        <source>Acceptance</source>
        <extracomment>The tab of the acceptance page.</extracomment>
        <translation>Abnahme</translation>
    </message>
    <message>
        <source>Threshold</source>
        <extracomment>The tab of the threshold page.</extracomment>
        <translation>Schwellwerte</translation>
    </message>
    <message>
        <source>Optical Power</source>
        <extracomment>The tab of the optical power page.</extracomment>
        <translation>Optische Leistung</translation>
    </message>
</context>
<context>
    <name>PageTexts</name>
    <message>
        <source>S&amp;top</source>
        <extracomment>Stops the running job, in each page&apos;s right-click menu (Escape).</extracomment>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message>
        <source>Opened: %1</source>
        <extracomment>Status line: a table file was opened on the page; %1 is the file&apos;s name.</extracomment>
        <translation>Geöffnet: %1</translation>
    </message>
    <message>
        <source>Opened from the library: %1</source>
        <extracomment>Status line: an entry of the results library was opened on the page; %1 names the entry.</extracomment>
        <translation>Aus dem Archiv geöffnet: %1</translation>
    </message>
    <message>
        <source>Lumaro is busy with the meter on this page: open the file once it is done.</source>
        <translation>Lumaro ist auf dieser Seite mit dem Messgerät beschäftigt: Öffnen Sie die Datei, wenn der Vorgang abgeschlossen ist.</translation>
    </message>
</context>
<context>
    <name>PowerPage</name>
    <message>
        <source>No.</source>
        <extracomment>The column of the records&apos; numbers.</extracomment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>REF</source>
        <extracomment>The reference level a reading was taken against (a short column caption).</extracomment>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>The measured optical power (a column caption).</extracomment>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Label</source>
        <extracomment>The column of the user&apos;s labels of the readings (a column caption).</extracomment>
        <translation>Bezeichnung</translation>
    </message>
</context>
<context>
    <name>PowerReport</name>
    <message>
        <source>Optical Power Data Report</source>
        <translation>Bericht optische Leistung</translation>
    </message>
    <message>
        <source>NO.</source>
        <extracomment>The record number&apos;s column.</extracomment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>REF(1310)</source>
        <extracomment>The reference level at 1310 nm; keep the wavelength in brackets.</extracomment>
        <translation>Ref.(1310)</translation>
    </message>
    <message>
        <source>Power(1310)</source>
        <translation>Leist.(1310)</translation>
    </message>
    <message>
        <source>CW/Pluse(1310)</source>
        <extracomment>The meter&apos;s mode at 1310 nm, CW or Burst (the heading&apos;s spelling is the meter&apos;s own).</extracomment>
        <translation>CW/Burst(1310)</translation>
    </message>
    <message>
        <source>REF(1490)</source>
        <translation>Ref.(1490)</translation>
    </message>
    <message>
        <source>Power(1490)</source>
        <translation>Leist.(1490)</translation>
    </message>
    <message>
        <source>REF(1550)</source>
        <translation>Ref.(1550)</translation>
    </message>
    <message>
        <source>Power(1550)</source>
        <translation>Leist.(1550)</translation>
    </message>
    <message>
        <source>Label</source>
        <extracomment>The user&apos;s labels of the readings (a port, an ONT serial).</extracomment>
        <translation>Bezeichnung</translation>
    </message>
</context>
<context>
    <name>PowerUpload</name>
    <message>
        <source>No Data</source>
        <translation>Keine Daten</translation>
    </message>
    <message>
        <source>Data preparing……</source>
        <translation>Daten werden vorbereitet……</translation>
    </message>
    <message numerus="yes">
        <source>Upload stopped: %1 of %n records read</source>
        <translation>
            <numerusform>Auslesen abgebrochen: %1 von %n Datensatz gelesen</numerusform>
            <numerusform>Auslesen abgebrochen: %1 von %n Datensätzen gelesen</numerusform>
        </translation>
    </message>
    <message>
        <source>Upload stopped: no records read</source>
        <translation>Auslesen abgebrochen: keine Datensätze gelesen</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>--port needs a device path</source>
        <translation>--port braucht einen Gerätepfad</translation>
    </message>
    <message>
        <source>--trace needs a file name</source>
        <translation>--trace braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--trace -: the trace cannot go to standard output; give a file name</source>
        <translation>--trace -: der Mitschnitt kann nicht auf die Standardausgabe gehen; einen Dateinamen angeben</translation>
    </message>
    <message>
        <source>--demo and --port cannot be used together</source>
        <translation>--demo und --port gehen nicht zusammen</translation>
    </message>
    <message>
        <source>  --port PATH   look for the meter on this serial device (repeatable; these
                ports, in this order, replace the system&apos;s list)
  --demo        use the built-in simulated meter as the only port
  --trace FILE  write every frame to and from the meter, with times, to FILE
                (for support; lumaro-metersim --replay FILE answers from it)
</source>
        <extracomment>lumaro --help, its options: descriptions at column 17, lines within 80 columns.</extracomment>
        <translation>  --port PATH   das Messgerät an diesem seriellen Gerät suchen (wiederholbar;
                diese Anschlüsse ersetzen in dieser Reihenfolge die Liste des
                Systems)
  --demo        das eingebaute simulierte Messgerät als einzigen Anschluss
                nutzen
  --trace FILE  jeden Rahmen zum und vom Messgerät mit Zeiten in FILE schreiben
                (für den Support; lumaro-metersim --replay FILE antwortet
                daraus)
</translation>
    </message>
    <message>
        <source>  -h, --help    show this help
  -V, --version show the version
</source>
        <translation>  -h, --help    diese Hilfe zeigen
  -V, --version die Version zeigen
</translation>
    </message>
</context>
<context>
    <name>ProgramTrace</name>
    <message>
        <source>cannot write the trace to %1: %2</source>
        <translation>Der Mitschnitt kann nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the trace %1 could not be written (%2); tracing stopped, the trace is incomplete</source>
        <translation>der Mitschnitt %1 konnte nicht geschrieben werden (%2); Mitschnitt beendet, er ist unvollständig</translation>
    </message>
</context>
<context>
    <name>ReportPage</name>
    <message>
        <source>Company Name:%1</source>
        <extracomment>The header field of the company, as the window&apos;s header names it; %1 is what the user typed.</extracomment>
        <translation>Firma: %1</translation>
    </message>
    <message>
        <source>User Name:%1</source>
        <extracomment>%1 is the user&apos;s name as typed in the window&apos;s header.</extracomment>
        <translation>Benutzer: %1</translation>
    </message>
    <message>
        <source>Note:%1</source>
        <extracomment>%1 is the note typed in the window&apos;s header.</extracomment>
        <translation>Notiz: %1</translation>
    </message>
    <message>
        <source>Date:%1</source>
        <extracomment>The footer&apos;s date; %1 is the date, written the way this language writes dates.</extracomment>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>Page Num:%1/%2</source>
        <extracomment>The footer of the optical power and threshold reports: page %1 of %2 pages.</extracomment>
        <translation>Seite %1/%2</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The footer of the acceptance report: page %1 of %2 pages.</extracomment>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>The folder for the PDF file does not exist.</source>
        <translation>Der Ordner für die PDF-Datei existiert nicht.</translation>
    </message>
    <message>
        <source>There is a folder of that name: it is not a file, and the PDF file cannot take its place.</source>
        <translation>Es gibt einen Ordner dieses Namens: Er ist keine Datei, und die PDF-Datei kann nicht an seine Stelle treten.</translation>
    </message>
    <message>
        <source>There is a device of that name: it is not a file, and the PDF file cannot take its place.</source>
        <translation>Es gibt ein Gerät dieses Namens: Es ist keine Datei, und die PDF-Datei kann nicht an seine Stelle treten.</translation>
    </message>
    <message>
        <source>There is a named pipe of that name: it is not a file, and the PDF file cannot take its place.</source>
        <translation>Es gibt eine benannte Pipe dieses Namens: Sie ist keine Datei, und die PDF-Datei kann nicht an ihre Stelle treten.</translation>
    </message>
    <message>
        <source>There is a socket of that name: it is not a file, and the PDF file cannot take its place.</source>
        <translation>Es gibt einen Socket dieses Namens: Er ist keine Datei, und die PDF-Datei kann nicht an seine Stelle treten.</translation>
    </message>
    <message>
        <source>What is at that name is not a file (links that go round in a circle?); the PDF file cannot take its place.</source>
        <translation>Was unter diesem Namen liegt, ist keine Datei (Links, die im Kreis verweisen?); die PDF-Datei kann nicht an seine Stelle treten.</translation>
    </message>
    <message>
        <source>The PDF file cannot be created in that folder: it is not writable.</source>
        <translation>Die PDF-Datei kann in diesem Ordner nicht angelegt werden: Er ist nicht beschreibbar.</translation>
    </message>
    <message>
        <source>The name of the PDF file is longer than its folder takes.</source>
        <translation>Der Name der PDF-Datei ist länger, als ihr Ordner zulässt.</translation>
    </message>
    <message>
        <source>The PDF file there is locked by another program or read-only; it is kept as it is.</source>
        <translation>Die PDF-Datei dort ist von einem anderen Programm gesperrt oder schreibgeschützt; sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The PDF file there belongs to another user, and only they may replace it in that folder.</source>
        <translation>Die PDF-Datei dort gehört einem anderen Benutzer, und nur dieser darf sie in diesem Ordner ersetzen.</translation>
    </message>
    <message>
        <source>The name of the PDF file leads through a link of another user in a shared folder; such a link is not followed.</source>
        <translation>Der Name der PDF-Datei führt über einen Link eines anderen Benutzers in einem gemeinsamen Ordner; einem solchen Link wird nicht gefolgt.</translation>
    </message>
    <message>
        <source>The PDF file could not be written completely.</source>
        <translation>Die PDF-Datei konnte nicht vollständig geschrieben werden.</translation>
    </message>
    <message>
        <source>The PDF file could not be written completely; the file that was there is kept.</source>
        <translation>Die PDF-Datei konnte nicht vollständig geschrieben werden; die Datei, die dort war, bleibt erhalten.</translation>
    </message>
    <message>
        <source>The PDF file could not be written completely; no file was made.</source>
        <translation>Die PDF-Datei konnte nicht vollständig geschrieben werden; es wurde keine Datei angelegt.</translation>
    </message>
    <message>
        <source>The PDF file could not be written completely (%1); the file that was there is kept.</source>
        <extracomment>%1 is the system&apos;s reason (&quot;No space left on device&quot;).</extracomment>
        <translation>Die PDF-Datei konnte nicht vollständig geschrieben werden (%1); die Datei, die dort war, bleibt erhalten.</translation>
    </message>
    <message>
        <source>The PDF file could not be written completely (%1); no file was made.</source>
        <translation>Die PDF-Datei konnte nicht vollständig geschrieben werden (%1); es wurde keine Datei angelegt.</translation>
    </message>
</context>
<context>
    <name>ReportPreviewWindow</name>
    <message>
        <source>Print</source>
        <extracomment>The print preview window&apos;s title.</extracomment>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>&amp;Nächste Seite</translation>
    </message>
    <message>
        <source>Pre&amp;v Page</source>
        <translation>&amp;Vorherige Seite</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <extracomment>The button that shows one page again, beside &quot;Pre&amp;v Page&quot;; &quot;&amp;Two Page&quot; shows two.</extracomment>
        <translation>&amp;Eine Seite</translation>
    </message>
    <message>
        <source>&amp;Two Page</source>
        <translation>&amp;Zwei Seiten</translation>
    </message>
    <message>
        <source>Pages %1-%2 of %3</source>
        <extracomment>The status line of the preview: the two pages in sight, of all the report&apos;s pages.</extracomment>
        <translation>Seiten %1-%2 von %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>ReportPrintHost</name>
    <message>
        <source>The report could not be printed; please check the printer or the file name.</source>
        <translation>Der Bericht konnte nicht gedruckt werden; bitte prüfen Sie den Drucker oder den Dateinamen.</translation>
    </message>
    <message>
        <source>Nothing was printed: the pages chosen are not in the report, which has 1 page.</source>
        <translation>Es wurde nichts gedruckt: Die gewählten Seiten sind nicht im Bericht, der 1 Seite hat.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was printed: the pages chosen are not in the report, which has %n pages.</source>
        <translation>
            <numerusform>Es wurde nichts gedruckt: Die gewählten Seiten sind nicht im Bericht, der %n Seite hat.</numerusform>
            <numerusform>Es wurde nichts gedruckt: Die gewählten Seiten sind nicht im Bericht, der %n Seiten hat.</numerusform>
        </translation>
    </message>
    <message>
        <source>The report cannot be printed or previewed: %1</source>
        <extracomment>%1 says why the printing module could not be opened.</extracomment>
        <translation>Der Bericht kann weder gedruckt noch in der Vorschau gezeigt werden: %1</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>no file name was given</source>
        <translation>es wurde kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>it is no file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>es ist %1, keine Datei</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>sein Ordner existiert nicht</translation>
    </message>
    <message>
        <source>it is locked by another program or read-only</source>
        <translation>es ist von einem anderen Programm gesperrt oder schreibgeschützt</translation>
    </message>
    <message>
        <source>it belongs to another user, and only they may replace it in that folder</source>
        <translation>sie gehört einem anderen Benutzer, und nur dieser darf sie in diesem Ordner ersetzen</translation>
    </message>
    <message>
        <source>its name leads through a link of another user in a shared folder, which is not followed</source>
        <translation>sein Name führt über einen Link eines anderen Benutzers in einem gemeinsamen Ordner, dem nicht gefolgt wird</translation>
    </message>
    <message>
        <source>no file can be made in its folder</source>
        <translation>in seinem Ordner kann keine Datei angelegt werden</translation>
    </message>
    <message>
        <source>its name is longer than its folder takes</source>
        <translation>sein Name ist länger, als sein Ordner erlaubt</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>sie konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2; the file that was there is kept.</source>
        <extracomment>%1 is the file, %2 why it could not be saved.</extracomment>
        <translation>%1 konnte nicht gespeichert werden: %2; die vorhandene Datei bleibt erhalten.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>%1 konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>the file there belongs to another user, and in %1 only its owner may replace it</source>
        <translation>die Datei dort gehört einem anderen Benutzer, und in %1 darf nur ihr Besitzer sie ersetzen</translation>
    </message>
    <message>
        <source>%1 is a link of another user in the shared folder %2, and is not followed</source>
        <extracomment>%1 is the link, %2 the folder it is in.</extracomment>
        <translation>%1 ist ein Link eines anderen Benutzers im gemeinsamen Ordner %2, dem nicht gefolgt wird</translation>
    </message>
    <message>
        <source>files cannot be created in %1</source>
        <translation>in %1 können keine Dateien angelegt werden</translation>
    </message>
    <message>
        <source>the name is longer than %1 bytes, the longest the folder takes</source>
        <extracomment>%1 is a number of bytes.</extracomment>
        <translation>der Name ist länger als %1 Byte, das Längste, was der Ordner erlaubt</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Es wurde kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>Cannot save to %1: %2.</source>
        <extracomment>%1 is the file, %2 what is in the way.</extracomment>
        <translation>Speichern in %1 nicht möglich: %2.</translation>
    </message>
    <message>
        <source>Document has been locked by another application!Please close the other application and try again later.</source>
        <translation>Das Dokument ist von einer anderen Anwendung gesperrt! Schließen Sie die andere Anwendung und versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The file could not be saved. Please check the folder and the free disk space.</source>
        <translation>Die Datei konnte nicht gespeichert werden. Bitte prüfen Sie den Ordner und den freien Speicherplatz.</translation>
    </message>
</context>
<context>
    <name>TableCsvFormat</name>
    <message>
        <source>power</source>
        <extracomment>The kind of a table file, in &quot;a %1 table&quot;.</extracomment>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>threshold</source>
        <extracomment>The kind of a table file, in &quot;a %1 table&quot;.</extracomment>
        <translation>Schwellwert</translation>
    </message>
    <message>
        <source>verdict</source>
        <extracomment>The kind of a table file, in &quot;a %1 table&quot;.</extracomment>
        <translation>Bewertung</translation>
    </message>
</context>
<context>
    <name>TableCsvReader</name>
    <message>
        <source>the quoted field is not closed</source>
        <translation>das Feld in Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>there is more after the closing quote</source>
        <translation>nach dem schließenden Anführungszeichen folgt noch etwas</translation>
    </message>
    <message>
        <source>character %1 is not printable ASCII</source>
        <translation>das Zeichen %1 ist kein druckbares ASCII</translation>
    </message>
    <message numerus="yes">
        <source>the line has %n fields, %1 expected</source>
        <extracomment>%n fields the line has, %1 the fields it should have.</extracomment>
        <translation>
            <numerusform>die Zeile hat %n Feld, %1 erwartet</numerusform>
            <numerusform>die Zeile hat %n Felder, %1 erwartet</numerusform>
        </translation>
    </message>
    <message>
        <source>the header is %1, %2 expected</source>
        <extracomment>%1 is the header in the file, %2 the one expected.</extracomment>
        <translation>die Kopfzeile lautet %1, erwartet %2</translation>
    </message>
    <message numerus="yes">
        <source>the header line has %n fields</source>
        <translation>
            <numerusform>die Kopfzeile hat %n Feld</numerusform>
            <numerusform>die Kopfzeile hat %n Felder</numerusform>
        </translation>
    </message>
    <message>
        <source>; a %1 table has %2</source>
        <extracomment>After &quot;the header line has 9 fields&quot;: %1 is the kind of table, %2 its fields.</extracomment>
        <translation>; eine Tabelle „%1“ hat %2</translation>
    </message>
    <message>
        <source>, a %1 table %2</source>
        <extracomment>After &quot;; a power table has 8&quot;: %1 is the kind of table, %2 its fields.</extracomment>
        <translation>, eine Tabelle „%1“ %2</translation>
    </message>
    <message>
        <source>NO. is %1, %2 expected</source>
        <extracomment>NO. is the table&apos;s number column, as its header names it.</extracomment>
        <translation>NO. ist %1, erwartet %2</translation>
    </message>
    <message>
        <source>%1 is not a number in %2</source>
        <extracomment>%1 is the field, %2 the unit (dBm).</extracomment>
        <translation>%1 ist keine Zahl in %2</translation>
    </message>
    <message>
        <source>line %1, field %2: %3</source>
        <extracomment>%1 is the line, %2 the field, %3 what is wrong there.</extracomment>
        <translation>Zeile %1, Feld %2: %3</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is the line, %2 what is wrong there.</extracomment>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>the file is larger than any table file</source>
        <translation>die Datei ist größer als jede Tabellendatei</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the second header line is missing</source>
        <translation>die zweite Kopfzeile fehlt</translation>
    </message>
    <message numerus="yes">
        <source>a %1 table has at most %n data lines</source>
        <extracomment>%1 is the kind of table.</extracomment>
        <translation>
            <numerusform>eine Tabelle „%1“ hat höchstens %n Datenzeile</numerusform>
            <numerusform>eine Tabelle „%1“ hat höchstens %n Datenzeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file ends here; a %1 table has %n data lines</source>
        <extracomment>%1 is the kind of table.</extracomment>
        <translation>
            <numerusform>die Datei endet hier; eine Tabelle „%1“ hat %n Datenzeile</numerusform>
            <numerusform>die Datei endet hier; eine Tabelle „%1“ hat %n Datenzeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>the path names %1, not a file</source>
        <translation>unter dem Pfad liegt %1, keine Datei</translation>
    </message>
    <message>
        <source>the file cannot be opened: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>die Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>the path names no file</source>
        <translation>unter dem Pfad liegt keine Datei</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>die Datei kann nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>ThresholdMessages</name>
    <message>
        <source>Are you sure to set the threshold?</source>
        <extracomment>Asked before Set writes the set of the focused row into the meter.</extracomment>
        <translation>Möchten Sie den Schwellwertsatz wirklich ins Messgerät schreiben?</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>The title of the question before a write into the meter.</extracomment>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Are you sure to set all ten thresholds?</source>
        <translation>Möchten Sie wirklich alle zehn Schwellwertsätze ins Messgerät schreiben?</translation>
    </message>
    <message>
        <source>Set No. %1 threshold successfully</source>
        <extracomment>The set (a number from 0 to 9) was written into the meter and confirmed.</extracomment>
        <translation>Schwellwertsatz Nr. %1 erfolgreich geschrieben</translation>
    </message>
    <message>
        <source>Writing set %1...</source>
        <extracomment>Status line while Set all writes the set (a number from 0 to 9) into the meter.</extracomment>
        <translation>Satz %1 wird geschrieben...</translation>
    </message>
</context>
<context>
    <name>ThresholdPage</name>
    <message>
        <source>Set</source>
        <extracomment>A button: writes the set of the focused row into the meter.</extracomment>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Set all ten...</source>
        <extracomment>In the page&apos;s right-click menu: writes all ten sets into the meter.</extracomment>
        <translation>Alle zehn Sätze schreiben...</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>The grid&apos;s first column: the number of the set.</extracomment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Pass(dBm)</source>
        <extracomment>A column of the grid: the limit a reading must reach to pass, in dBm.</extracomment>
        <translation>OK(dBm)</translation>
    </message>
    <message>
        <source>Warn(dBm)</source>
        <extracomment>A column of the grid: the limit below which a reading is a warning, in dBm.</extracomment>
        <translation>Warn.(dBm)</translation>
    </message>
    <message>
        <source>Fail(dBm)</source>
        <extracomment>A column of the grid: the limit below which a reading fails, in dBm.</extracomment>
        <translation>Fehler(dBm)</translation>
    </message>
    <message>
        <source>ONU:1310nm</source>
        <extracomment>The caption over the three limits of the ONU&apos;s wavelength.</extracomment>
        <translation>ONU:1310nm</translation>
    </message>
    <message>
        <source>OLT:1490nm</source>
        <extracomment>The caption over the three limits of the OLT&apos;s wavelength.</extracomment>
        <translation>OLT:1490nm</translation>
    </message>
    <message>
        <source>VIDEO:1550nm</source>
        <extracomment>The caption over the three limits of the video overlay&apos;s wavelength.</extracomment>
        <translation>VIDEO:1550nm</translation>
    </message>
</context>
<context>
    <name>ThresholdReport</name>
    <message>
        <source>Threshold Data Report</source>
        <translation>Schwellwertbericht</translation>
    </message>
    <message>
        <source>NO.</source>
        <extracomment>The threshold set&apos;s number.</extracomment>
        <translation>Nr.</translation>
    </message>
</context>
<context>
    <name>ThresholdUpload</name>
    <message>
        <source>Upload stopped: the sets are as they were before</source>
        <translation>Auslesen abgebrochen: Die Sätze sind unverändert</translation>
    </message>
</context>
<context>
    <name>ThresholdValues</name>
    <message>
        <source>Pass</source>
        <extracomment>The limit of a wavelength that a reading must reach to pass.</extracomment>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Warn</source>
        <extracomment>The limit below which a reading is a warning.</extracomment>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Fail</source>
        <extracomment>The limit below which a reading fails.</extracomment>
        <translation>Nicht bestanden</translation>
    </message>
    <message>
        <source>Set No. %1, %2 %3: the limit &quot;%4&quot; is beyond what the meter can hold. Nothing was written.</source>
        <extracomment>%1: the set (0 to 9), %2: its wavelength (&quot;1310nm&quot;), %3: the limit (Pass, Warn or Fail), %4: the limit&apos;s text as the grid shows it (&quot;inf&quot;, &quot;nan&quot;, &quot;400.00&quot;).</extracomment>
        <translation>Satz Nr. %1, %2 %3: Der Grenzwert „%4“ liegt außerhalb dessen, was das Messgerät speichern kann. Es wurde nichts geschrieben.</translation>
    </message>
</context>
<context>
    <name>ThresholdWriteJob</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A run of set numbers, as in &quot;sets 3 to 9&quot;.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of set numbers, as in &quot;sets 1, 4 and 6&quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A set number before the rest of a list, as in &quot;sets 1, 4 and 6&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two clauses of the summary of a write, as in &quot;set 0 was written and confirmed; set 1 was sent but not confirmed&quot;.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>set %1 was written and confirmed</source>
        <extracomment>%1 is the number of one set.</extracomment>
        <translation>Satz %1 wurde geschrieben und bestätigt</translation>
    </message>
    <message numerus="yes">
        <source>sets %1 were written and confirmed</source>
        <extracomment>%1 lists the numbers of several sets (&quot;3 to 9&quot;, &quot;1, 4 and 6&quot;).</extracomment>
        <translation>
            <numerusform>Satz %1 wurde geschrieben und bestätigt</numerusform>
            <numerusform>Sätze %1 wurden geschrieben und bestätigt</numerusform>
        </translation>
    </message>
    <message>
        <source>set %1 was sent but not confirmed</source>
        <translation>Satz %1 wurde gesendet, aber nicht bestätigt</translation>
    </message>
    <message>
        <source>set %1 was not sent</source>
        <translation>Satz %1 wurde nicht gesendet</translation>
    </message>
    <message numerus="yes">
        <source>sets %1 were not sent</source>
        <translation>
            <numerusform>Satz %1 wurde nicht gesendet</numerusform>
            <numerusform>Sätze %1 wurden nicht gesendet</numerusform>
        </translation>
    </message>
    <message>
        <source>No set was to be written.</source>
        <translation>Es war kein Satz zu schreiben.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The end of the summary of a write: the clauses as one sentence.</extracomment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>TraceReplay</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>nicht lesbar: %1</translation>
    </message>
    <message>
        <source>larger than any trace of a meter&apos;s upload could be (%1 bytes)</source>
        <translation>größer, als ein Mitschnitt vom Auslesen eines Messgeräts sein kann (%1 Bytes)</translation>
    </message>
    <message>
        <source>cannot be read to its end: %1</source>
        <translation>nicht bis zum Ende lesbar: %1</translation>
    </message>
    <message>
        <source>no probe in the trace found the meter: there is nothing to answer with</source>
        <translation>keine Gerätesuche im Mitschnitt fand das Messgerät: es gibt nichts, womit geantwortet werden kann</translation>
    </message>
    <message>
        <source>line %1 is torn (the trace was cut off while it was written): replayed up to line %2</source>
        <translation>Zeile %1 ist abgerissen (der Mitschnitt wurde beim Schreiben abgeschnitten): wiedergegeben bis Zeile %2</translation>
    </message>
    <message>
        <source>is %1, not a trace file</source>
        <extracomment>%1 what the file is: &quot;a folder&quot;, &quot;a pipe&quot;</extracomment>
        <translation>ist %1, keine Mitschnittdatei</translation>
    </message>
</context>
<context>
    <name>WindowLibrary</name>
    <message>
        <source>not stored in the library: %1</source>
        <extracomment>On a page&apos;s status line; %1 says why the library did not store the table.</extracomment>
        <translation>nicht im Archiv abgelegt: %1</translation>
    </message>
    <message>
        <source>already in the library as entry %1</source>
        <translation>bereits im Archiv als Eintrag %1</translation>
    </message>
    <message numerus="yes">
        <source>kept in the library as entry %1, %2 of %n readings new</source>
        <extracomment>%1 is the entry&apos;s number, %2 how many of the upload&apos;s %n readings the library did not hold yet.</extracomment>
        <translation>
            <numerusform>im Archiv abgelegt als Eintrag %1, %2 von %n Messwert neu</numerusform>
            <numerusform>im Archiv abgelegt als Eintrag %1, %2 von %n Messwerten neu</numerusform>
        </translation>
    </message>
    <message>
        <source>kept in the library as entry %1</source>
        <translation>im Archiv abgelegt als Eintrag %1</translation>
    </message>
    <message>
        <source>the meter was not named: %1</source>
        <extracomment>On a page&apos;s status line; %1 says why the library did not keep the meter&apos;s name.</extracomment>
        <translation>das Messgerät wurde nicht benannt: %1</translation>
    </message>
    <message>
        <source>Name this meter</source>
        <translation>Messgerät benennen</translation>
    </message>
    <message>
        <source>The name of meter %1 in the library:</source>
        <extracomment>%1 is the meter&apos;s key: its USB serial number, or its port.</extracomment>
        <translation>Name des Messgeräts %1 im Archiv:</translation>
    </message>
    <message>
        <source>the meter is named &quot;%1&quot; in the library</source>
        <translation>das Messgerät heißt im Archiv „%1“</translation>
    </message>
</context>
</TS>
