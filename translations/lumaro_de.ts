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
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;About Lumaro...</source>
        <translation>Ü&amp;ber Lumaro...</translation>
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
</TS>
