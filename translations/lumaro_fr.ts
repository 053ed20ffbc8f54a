<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Lumaro</source>
        <translation>À propos de Lumaro</translation>
    </message>
    <message>
        <source>Lumaro Version %1</source>
        <translation>Lumaro version %1</translation>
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
        <translation>Jeu %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n readings pass (%2 %)</source>
        <extracomment>%1 of %n records pass, %2 is their share in percent with one decimal (&quot;90.2&quot;).</extracomment>
        <translation>
            <numerusform>%1 sur %n mesure réussie (%2 %)</numerusform>
            <numerusform>%1 sur %n mesures réussies (%2 %)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warn</source>
        <extracomment>%n records have the verdict Warn.</extracomment>
        <translation>
            <numerusform>%n alerte</numerusform>
            <numerusform>%n alertes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fail (%1 too weak, %2 too strong)</source>
        <extracomment>%n records fail: %1 of them have a level below the Fail limit, %2 above the Pass limit.</extracomment>
        <translation>
            <numerusform>%n en échec (%1 trop faible, %2 trop forte)</numerusform>
            <numerusform>%n en échec (%1 trop faibles, %2 trop fortes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n relative, not judged</source>
        <extracomment>%n records measured against a reference only (losses in dB), which are not judged.</extracomment>
        <translation>
            <numerusform>%n relative, non jugée</numerusform>
            <numerusform>%n relatives, non jugées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without a verdict</source>
        <extracomment>%n records that have no verdict for another reason (no limit, limits not in order).</extracomment>
        <translation>
            <numerusform>%n sans verdict</numerusform>
            <numerusform>%n sans verdict</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Joins two clauses of the summary line.</extracomment>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>%1 is not in order at %2 (Pass %3, Warn %4, Fail %5 dBm; Pass &gt;= Warn &gt;= Fail is needed)</source>
        <extracomment>%1 names the limits (&quot;Set 3&quot; or a preset), %2 the wavelength (&quot;1490 nm&quot;), %3 to %5 the three limits; &quot;Pass&quot;, &quot;Warn&quot; and &quot;Fail&quot; name the limits.</extracomment>
        <translation>%1 n’est pas dans l’ordre à %2 (Réussi %3, Alerte %4, Échec %5 dBm&#xa0;; il faut Réussi &gt;= Alerte &gt;= Échec)</translation>
    </message>
    <message>
        <source>%1: no verdict there</source>
        <extracomment>A status line: %1 says which limits are not in order, so their readings get no verdict.</extracomment>
        <translation>%1&#xa0;: aucun verdict ici</translation>
    </message>
</context>
<context>
    <name>AcceptancePage</name>
    <message>
        <source>Check against:</source>
        <extracomment>Chooses the limits the readings are judged by: a threshold set or a preset.</extracomment>
        <translation>Vérifier selon&#xa0;:</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>The column of the records&apos; numbers.</extracomment>
        <translation>N°</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>The measured optical power (a column caption).</extracomment>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Verdict</source>
        <extracomment>A reading&apos;s verdict: Pass, Warn, Fail or High (a column caption).</extracomment>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Record</source>
        <extracomment>The column of the whole record&apos;s verdict, the worst of its wavelengths&apos;.</extracomment>
        <translation>Enreg.</translation>
    </message>
    <message>
        <source>Pass / Warn / Fail (dBm)</source>
        <extracomment>The three limits of a wavelength, in this order; dBm stays.</extracomment>
        <translation>Réussi / Alerte / Échec (dBm)</translation>
    </message>
    <message>
        <source>Readings</source>
        <extracomment>How many readings a wavelength has.</extracomment>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Pass</source>
        <extracomment>How many readings pass (a narrow column caption).</extracomment>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Warn</source>
        <extracomment>How many readings have the verdict Warn (a narrow column caption).</extracomment>
        <translation>Alerte</translation>
    </message>
    <message>
        <source>Fail</source>
        <extracomment>How many readings fail, too weak (a narrow column caption).</extracomment>
        <translation>Échec</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>How many readings are too strong, above the Pass limit (a narrow column caption).</extracomment>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>No verdict</source>
        <extracomment>How many readings have no verdict.</extracomment>
        <translation>Sans verdict</translation>
    </message>
    <message>
        <source>Min</source>
        <extracomment>The lowest level (a narrow column caption).</extracomment>
        <translation>Min</translation>
    </message>
    <message>
        <source>Mean</source>
        <extracomment>The mean level (a narrow column caption).</extracomment>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Max</source>
        <extracomment>The highest level (a narrow column caption).</extracomment>
        <translation>Max</translation>
    </message>
    <message>
        <source>Set %1  (not uploaded)</source>
        <extracomment>A threshold set of the meter whose limits are not known yet.</extracomment>
        <translation>Jeu %1  (non transféré)</translation>
    </message>
    <message>
        <source>Set %1  (1490 nm Pass %2 / Fail %3) (not in order)</source>
        <extracomment>A threshold set with its 1490 nm limits Pass (%2) and Fail (%3), whose limits are not in order (Pass &gt;= Warn &gt;= Fail) at some wavelength.</extracomment>
        <translation>Jeu %1  (1490 nm Réussi %2 / Échec %3) (ordre incorrect)</translation>
    </message>
    <message>
        <source>Set %1  (1490 nm Pass %2 / Fail %3)</source>
        <extracomment>A threshold set with its 1490 nm limits Pass (%2) and Fail (%3).</extracomment>
        <translation>Jeu %1  (1490 nm Réussi %2 / Échec %3)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Joins the problems of two preset files.</extracomment>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>Preset not read: %1</source>
        <extracomment>%1 names the preset files that could not be read and what is wrong with each.</extracomment>
        <translation>Préréglage illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Preset %1</source>
        <extracomment>A preset of limits, by the name its file gives it.</extracomment>
        <translation>Préréglage %1</translation>
    </message>
    <message>
        <source>no limit</source>
        <extracomment>A wavelength without limits in the preset in use.</extracomment>
        <translation>sans limite</translation>
    </message>
    <message>
        <source>%1 / %2 / %3 (not in order)</source>
        <extracomment>The three limits of a wavelength, not in order.</extracomment>
        <translation>%1 / %2 / %3 (ordre incorrect)</translation>
    </message>
    <message>
        <source>No threshold sets yet: upload or open them on the Threshold page, or choose a preset</source>
        <translation>Pas encore de jeux de seuils&#xa0;: transférez-les ou ouvrez-les sur la page Seuils, ou choisissez un préréglage</translation>
    </message>
</context>
<context>
    <name>AcceptancePresets</name>
    <message>
        <source>&quot;%1&quot; is not a number followed by dBm (leave all three fields of a wavelength empty for no limit)</source>
        <extracomment>What is wrong with a field of a preset file; %1 is the field as the file has it.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre suivi de dBm (laissez vides les trois champs d’une longueur d’onde pour ne fixer aucune limite)</translation>
    </message>
    <message>
        <source>%1 Pass %2 / Warn %3 / Fail %4 dBm</source>
        <extracomment>A wavelength&apos;s limits: %1 the wavelength (&quot;1310 nm&quot;), %2 to %4 the limits Pass, Warn, Fail.</extracomment>
        <translation>%1 Réussi %2 / Alerte %3 / Échec %4 dBm</translation>
    </message>
    <message>
        <source>%1 no limit</source>
        <extracomment>A wavelength without limits; %1 is the wavelength (&quot;1550 nm&quot;).</extracomment>
        <translation>%1 sans limite</translation>
    </message>
</context>
<context>
    <name>AcceptanceReport</name>
    <message>
        <source>Acceptance Report</source>
        <translation>Rapport de réception</translation>
    </message>
    <message>
        <source>NO.</source>
        <extracomment>The record number&apos;s column.</extracomment>
        <translation>N°</translation>
    </message>
    <message>
        <source>Power(1310)</source>
        <extracomment>The level measured at 1310 nm; keep the wavelength in brackets.</extracomment>
        <translation>Puiss.(1310)</translation>
    </message>
    <message>
        <source>Power(1490)</source>
        <translation>Puiss.(1490)</translation>
    </message>
    <message>
        <source>Power(1550)</source>
        <translation>Puiss.(1550)</translation>
    </message>
    <message>
        <source>Record</source>
        <extracomment>The column of the record&apos;s overall verdict (a narrow column: one short word).</extracomment>
        <translation>Global</translation>
    </message>
    <message>
        <source>Label</source>
        <extracomment>The user&apos;s labels of the readings (a port, an ONT serial).</extracomment>
        <translation>Repère</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>Alerte</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The level is above the Pass limit (too strong).</extracomment>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>relative</source>
        <extracomment>A reading relative to a reference (in dB): it is not judged.</extracomment>
        <translation>relative</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>sans limite</translation>
    </message>
    <message>
        <source>not in order</source>
        <extracomment>The limits are not in order (Pass &gt;= Warn &gt;= Fail does not hold).</extracomment>
        <translation>inversé</translation>
    </message>
    <message>
        <source>no level</source>
        <translation>sans valeur</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The record&apos;s overall verdict when none of its readings has one.</extracomment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Checked against: %1</source>
        <extracomment>The first line of the summary; %1 is the threshold set or the preset, as named.</extracomment>
        <translation>Vérifié avec&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 Pass %2 / Warn %3 / Fail %4 dBm</source>
        <extracomment>The limits of one wavelength; %1 is the wavelength (&quot;1310 nm&quot;), %2 to %4 the limits.</extracomment>
        <translation>%1 Réussi %2 / Alerte %3 / Échec %4 dBm</translation>
    </message>
    <message>
        <source>%1 no limit</source>
        <extracomment>%1 is the wavelength (&quot;1310 nm&quot;).</extracomment>
        <translation>%1 sans limite</translation>
    </message>
    <message>
        <source>min %1 / mean %2 / max %3 dBm</source>
        <extracomment>The lowest, the mean and the highest level of a wavelength.</extracomment>
        <translation>min %1 / moy. %2 / max %3 dBm</translation>
    </message>
    <message numerus="yes">
        <source>%n readings: %1 Pass, %2 Warn, %3 Fail, %4 High, %5 no verdict (%6 relative)</source>
        <extracomment>The readings of one wavelength by verdict; %n readings in all.</extracomment>
        <translation>
            <numerusform>%n mesure&#xa0;: %1 Réussi, %2 Alerte, %3 Échec, %4 Trop élevé, %5 sans verdict (%6 relatives)</numerusform>
            <numerusform>%n mesures&#xa0;: %1 Réussi, %2 Alerte, %3 Échec, %4 Trop élevé, %5 sans verdict (%6 relatives)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not in order at %2 (Pass %3, Warn %4, Fail %5 dBm; Pass &gt;= Warn &gt;= Fail is needed): no verdict there.</source>
        <extracomment>%1 is the threshold set or preset, %2 the wavelength (&quot;1490 nm&quot;), %3 to %5 its limits.</extracomment>
        <translation>%1 n’est pas dans l’ordre à %2 (Réussi %3, Alerte %4, Échec %5 dBm&#xa0;; il faut Réussi &gt;= Alerte &gt;= Échec)&#xa0;: pas de verdict à cette longueur d’onde.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n readings pass (%2 %); %3 warn; %4 fail (%5 too weak, %6 too strong)</source>
        <extracomment>The result over the records: %1 of %n records pass, %2 is their share in per cent (one decimal), %3 warn, %4 fail in all: %5 too weak and %6 too strong.</extracomment>
        <translation>
            <numerusform>%1 mesure sur %n réussit (%2 %)&#xa0;; %3 en alerte&#xa0;; %4 en échec (%5 trop faibles, %6 trop fortes)</numerusform>
            <numerusform>%1 mesures sur %n réussissent (%2 %)&#xa0;; %3 en alerte&#xa0;; %4 en échec (%5 trop faibles, %6 trop fortes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n relative, not judged</source>
        <extracomment>Follows the result line where there are such records.</extracomment>
        <translation>
            <numerusform>&#xa0;; %n relative, non jugée</numerusform>
            <numerusform>&#xa0;; %n relatives, non jugées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n without a verdict</source>
        <extracomment>Follows the result line where there are such records.</extracomment>
        <translation>
            <numerusform>&#xa0;; %n sans verdict</numerusform>
            <numerusform>&#xa0;; %n sans verdict</numerusform>
        </translation>
    </message>
    <message>
        <source>Pass: Warn ≤ level ≤ Pass. Warn: Fail ≤ level &lt; Warn.</source>
        <extracomment>The rule, first line: the level window of each verdict.</extracomment>
        <translation>Réussi&#xa0;: Alerte ≤ niveau ≤ Réussi. Alerte&#xa0;: Échec ≤ niveau &lt; Alerte.</translation>
    </message>
    <message>
        <source>Fail: below Fail or LO. High: above Pass or HI.</source>
        <extracomment>The rule, second line.</extracomment>
        <translation>Échec&#xa0;: sous Échec ou LO. Trop élevé&#xa0;: au-dessus de Réussi ou HI.</translation>
    </message>
</context>
<context>
    <name>AcceptanceRule</name>
    <message>
        <source>Pass</source>
        <extracomment>A reading&apos;s verdict: its level lies within the limits.</extracomment>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Warn</source>
        <extracomment>A reading&apos;s verdict: its level lies in the margin just above the Fail limit.</extracomment>
        <translation>Alerte</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>A reading&apos;s verdict: its level is above the Pass limit (too strong).</extracomment>
        <translation>Trop élevé</translation>
    </message>
    <message>
        <source>Fail</source>
        <extracomment>A reading&apos;s verdict: its level is below the Fail limit (too weak).</extracomment>
        <translation>Échec</translation>
    </message>
    <message>
        <source>relative</source>
        <extracomment>A verdict cell: the reading was taken against a reference (a loss in dB), so it is not judged.</extracomment>
        <translation>relative</translation>
    </message>
    <message>
        <source>no limit</source>
        <extracomment>A verdict cell: the limits in use have none at this wavelength.</extracomment>
        <translation>sans limite</translation>
    </message>
    <message>
        <source>not in order</source>
        <extracomment>A verdict cell: the limits of this wavelength are not in order (Pass &gt;= Warn &gt;= Fail).</extracomment>
        <translation>ordre incorrect</translation>
    </message>
    <message>
        <source>no level</source>
        <extracomment>A verdict cell: the record holds no level (a corrupt record).</extracomment>
        <translation>sans niveau</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A record&apos;s overall verdict when none of its readings has one.</extracomment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Pass: Warn ≤ level ≤ Pass. Warn: Fail ≤ level &lt; Warn.</source>
        <translation>Réussi&#xa0;: Alerte ≤ niveau ≤ Réussi. Alerte&#xa0;: Échec ≤ niveau &lt; Alerte.</translation>
    </message>
    <message>
        <source>Fail: below Fail or LO. High: above Pass or HI.</source>
        <translation>Échec&#xa0;: sous Échec ou LO. Trop élevé&#xa0;: au-dessus de Réussi ou HI.</translation>
    </message>
</context>
<context>
    <name>CliCheck</name>
    <message>
        <source>preset not read: %1</source>
        <translation>préréglage non lu : %1</translation>
    </message>
    <message>
        <source>cannot write the verdicts to standard output: %1</source>
        <translation>impossible d&apos;écrire les verdicts sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>give --thresholds FILE --set N or --preset NAME, not both</source>
        <translation>indiquer --thresholds FILE --set N ou --preset NAME, pas les deux</translation>
    </message>
    <message>
        <source>%1 needs --thresholds FILE --set N or --preset NAME</source>
        <translation>%1 demande --thresholds FILE --set N ou --preset NAME</translation>
    </message>
    <message>
        <source>--thresholds FILE and --set N go together</source>
        <translation>--thresholds FILE et --set N vont ensemble</translation>
    </message>
    <message>
        <source>--verdicts needs a file name (- for standard output)</source>
        <translation>--verdicts demande un nom de fichier (- pour la sortie standard)</translation>
    </message>
    <message>
        <source>--verdicts names a file the command also reads or writes</source>
        <translation>--verdicts désigne un fichier que la commande lit ou écrit aussi</translation>
    </message>
    <message>
        <source>--csv - and --verdicts - cannot both go to standard output</source>
        <translation>--csv - et --verdicts - ne peuvent pas aller tous deux sur la sortie standard</translation>
    </message>
    <message>
        <source>no preset &quot;%1&quot;; the presets are %2</source>
        <extracomment>%2 the presets&apos; names, &quot;gpon-b+, gpon-c+&quot;, or &quot;none&quot;</extracomment>
        <translation>aucun préréglage « %1 » ; les préréglages sont : %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Cannot read the threshold sets %1: %2</source>
        <translation>Impossible de lire les jeux de seuils %1 : %2</translation>
    </message>
    <message>
        <source>Cannot judge: %1; nothing written</source>
        <translation>Évaluation impossible : %1 ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>verdicts written to %1</source>
        <translation>verdicts écrits dans %1</translation>
    </message>
    <message>
        <source>check needs --csv FILE, a saved power table</source>
        <translation>check demande --csv FILE, un tableau de puissance enregistré</translation>
    </message>
    <message>
        <source>check reads a saved file and writes files: give their names</source>
        <translation>check lit un fichier enregistré et écrit des fichiers : indiquer leurs noms</translation>
    </message>
    <message>
        <source>--pdf needs a file name</source>
        <translation>--pdf demande un nom de fichier</translation>
    </message>
    <message>
        <source>--csv and --pdf name the same file; the table would be lost</source>
        <translation>--csv et --pdf désignent le même fichier ; le tableau serait perdu</translation>
    </message>
    <message>
        <source>Cannot read the power table %1: %2</source>
        <translation>Impossible de lire le tableau de puissance %1 : %2</translation>
    </message>
</context>
<context>
    <name>CliLibrary</name>
    <message>
        <source>a date is YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS</source>
        <translation>une date s&apos;écrit AAAA-MM-JJ ou AAAA-MM-JJTHH:MM:SS</translation>
    </message>
    <message>
        <source>--kind is power or thresholds</source>
        <translation>--kind vaut power ou thresholds</translation>
    </message>
    <message>
        <source>%1 needs the ID of one entry</source>
        <translation>%1 demande l&apos;ID d&apos;une entrée</translation>
    </message>
    <message>
        <source>--csv needs a file name, or - for standard output</source>
        <translation>--csv demande un nom de fichier, ou - pour la sortie standard</translation>
    </message>
    <message>
        <source>entry %1 moved to the Trash (kept %2 days)</source>
        <translation>entrée %1 mise à la corbeille (conservée %2 jours)</translation>
    </message>
    <message>
        <source>entry %1 restored</source>
        <translation>entrée %1 restaurée</translation>
    </message>
    <message>
        <source>library: %1</source>
        <extracomment>A failure of the results library: %1 says what failed</extracomment>
        <translation>archive : %1</translation>
    </message>
    <message>
        <source>no entry %1</source>
        <translation>aucune entrée %1</translation>
    </message>
    <message>
        <source>the entry was not stored in the library: %1</source>
        <translation>l&apos;entrée n&apos;a pas été enregistrée dans l&apos;archive : %1</translation>
    </message>
    <message>
        <source>kept in the library as entry %1</source>
        <translation>conservé dans l&apos;archive comme entrée %1</translation>
    </message>
    <message>
        <source>library needs a command: list, show, label, name-meter, compare, export, delete, restore or check</source>
        <translation>library demande une commande : list, show, label, name-meter, compare, export, delete, restore ou check</translation>
    </message>
    <message>
        <source>unknown library command &apos;%1&apos;</source>
        <translation>commande library inconnue « %1 »</translation>
    </message>
</context>
<context>
    <name>CliLibraryCommands</name>
    <message>
        <source>library label needs the ID of one entry and the label&apos;s text</source>
        <translation>library label demande l&apos;ID d&apos;une entrée et le texte du repère</translation>
    </message>
    <message>
        <source>--reading is the reading&apos;s number, from 1</source>
        <translation>--reading est le numéro de la mesure, à partir de 1</translation>
    </message>
    <message>
        <source>library name-meter needs the meter&apos;s key (its port&apos;s USB serial, or the port) and its name</source>
        <translation>library name-meter demande la clé de l&apos;appareil (le numéro de série USB de son port, ou le port) et son nom</translation>
    </message>
    <message>
        <source>library compare needs the IDs of two power entries</source>
        <translation>library compare demande les ID de deux entrées de puissance</translation>
    </message>
    <message>
        <source>--drop is a figure in dB, 0 or more</source>
        <translation>--drop est une valeur en dB, 0 ou plus</translation>
    </message>
    <message>
        <source>entry %1 holds %2, not power readings</source>
        <extracomment>%2 is the entry&apos;s kind as the library names it: thresholds</extracomment>
        <translation>l&apos;entrée %1 contient %2, pas des mesures de puissance</translation>
    </message>
    <message>
        <source>library export needs --pdf FILE</source>
        <translation>library export demande --pdf FILE</translation>
    </message>
    <message>
        <source>entry %1 holds no table a report is made of: %2</source>
        <translation>l&apos;entrée %1 ne contient aucun tableau dont on puisse faire un rapport : %2</translation>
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
        <translation>Usage : lumaro-cli [OPTION]... COMMAND [ARGUMENT]...
Transfère, enregistre, met en rapport et écrit les données d&apos;un mesureur de
puissance optique PON.

Commandes :
  ports            lister les ports série où l&apos;appareil est cherché
  probe            trouver l&apos;appareil et afficher son port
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
                   imprimer en PDF le rapport d&apos;un tableau enregistré par l&apos;une
                   des pages
  library list [--since DATE] [--until DATE] [--search TEXT]
               [--kind power|thresholds] [--trash] [--json]
                   lister les entrées de l&apos;archive des résultats, les plus
                   récentes d&apos;abord
  library show ID [--csv FILE|-]
                   afficher une entrée (son appareil, ses repères, les mesures
                   nouvelles, l&apos;historique des repères), ou écrire son tableau
                   comme Enregistrer l&apos;a écrit
  library export ID --pdf FILE
                   imprimer en PDF le rapport d&apos;une entrée
  library label ID [--reading N] TEXT
                   définir le repère d&apos;une entrée, ou de sa mesure N (à partir
                   de 1)
  library name-meter KEY NAME
                   nommer l&apos;appareil derrière KEY (numéro de série USB de son
                   port, sinon le port) ; ses transferts portent ce nom (&quot;&quot; le
                   retire)
  library compare ID1 ID2 [--drop DB]
                   comparer deux entrées de puissance mesure par mesure, en dB ;
                   d&apos;abord les mesures qui ont baissé de plus de DB (1.0)
  library delete ID, library restore ID
                   mettre une entrée à la corbeille (conservée 30 jours) et l&apos;en
                   sortir
  library check    vérifier toute l&apos;archive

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
        <translation>LIMITS, ce d&apos;après quoi check et upload-power jugent les mesures :
  --thresholds FILE --set N
                   le jeu N (0-9) d&apos;un CSV de seuils enregistré
  --preset NAME    un préréglage (voir presets), comme gpon-b+ ou gpon-c+
  --verdicts FILE  écrire les verdicts dans un CSV de réception (FILE - pour la
                   sortie standard)
  --strict         une alerte fait aussi échouer la vérification
La règle : Pass : Warn &lt;= niveau &lt;= Pass. Warn : Fail &lt;= niveau &lt; Warn.
           Fail : sous Fail ou LO. High : au-dessus de Pass ou HI.

</translation>
    </message>
    <message>
        <source>HEADER, the texts at the head of a report (empty unless given):
  --company TEXT   Company Name
  --user TEXT      User Name
  --note TEXT      Note

</source>
        <extracomment>HEADER in lumaro-cli --help: &quot;HEADER&quot; stays as it is (the commands&apos; usage lines name it).</extracomment>
        <translation>HEADER, les textes en tête d&apos;un rapport (vides sauf s&apos;ils sont indiqués) :
  --company TEXT   Nom de la société
  --user TEXT      Nom de l&apos;utilisateur
  --note TEXT      Remarque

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
        <translation>Options, avant la commande :
  --port PATH      chercher l&apos;appareil sur ce périphérique série (répétable :
                   ces ports, dans cet ordre, remplacent la liste du système)
  --demo           utiliser l&apos;appareil simulé intégré comme seul port
  --trace FILE     écrire chaque trame échangée avec l&apos;appareil, horodatée, dans
                   FILE (pour l&apos;assistance ; lumaro-metersim --replay FILE
                   répond d&apos;après elle)
  --library URL    l&apos;archive des résultats : sqlite:PATH ou
                   postgresql://user@host[:port]/database (par défaut :
                   LUMARO_LIBRARY, sinon le réglage library de
                   ~/.config/lumaro/Lumaro.conf, sinon
                   $XDG_DATA_HOME/lumaro/library.sqlite)
  --no-library     ne pas garder le transfert dans l&apos;archive
  -q, --quiet      n&apos;afficher que les erreurs
  -h, --help       afficher cette aide
  -V, --version    afficher la version

</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 failed, 2 command line not understood, 3 a reading
failed its check (Fail or High; with --strict also Warn), 130 or 143
stopped by Ctrl+C or SIGTERM.
</source>
        <translation>Code de sortie : 0 fait, 1 échec, 2 ligne de commande non comprise, 3 une mesure
a échoué à la vérification (Fail ou High ; avec --strict aussi Warn), 130 ou
143 arrêté par Ctrl+C ou SIGTERM.
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is an option of the commands: give it after the command</source>
        <translation>« %1 » est une option des commandes : l&apos;indiquer après la commande</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>aucune commande indiquée</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue « %1 »</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is an option of lumaro-cli: give it before the command</source>
        <translation>« %1 » est une option de lumaro-cli : l&apos;indiquer avant la commande</translation>
    </message>
    <message>
        <source>could not start the simulated meter</source>
        <translation>impossible de démarrer l&apos;appareil simulé</translation>
    </message>
    <message>
        <source>%1 has no runner in this lumaro-cli</source>
        <translation>%1 ne peut pas être exécuté par ce lumaro-cli</translation>
    </message>
</context>
<context>
    <name>CliOutput</name>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>impossible d&apos;écrire sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>erreur d&apos;écriture</translation>
    </message>
    <message>
        <source>cannot write the table to standard output: %1</source>
        <translation>impossible d&apos;écrire le tableau sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>%1 takes no argument: %2</source>
        <extracomment>%1 is a command (check, ports), %2 the argument given after it</extracomment>
        <translation>%1 ne prend aucun argument : %2</translation>
    </message>
</context>
<context>
    <name>CliReportCommand</name>
    <message>
        <source>--pdf -: the report cannot go to standard output; give a file name</source>
        <translation>--pdf - : le rapport ne peut pas aller sur la sortie standard ; indiquer un nom de fichier</translation>
    </message>
    <message>
        <source>report needs --csv FILE and --pdf FILE</source>
        <translation>report demande --csv FILE et --pdf FILE</translation>
    </message>
    <message>
        <source>--csv -: the table is read from a saved file, not from standard input; give its name</source>
        <translation>--csv - : le tableau se lit dans un fichier enregistré, pas sur l&apos;entrée standard ; indiquer son nom</translation>
    </message>
    <message>
        <source>Cannot make a report of %1: %2</source>
        <translation>Impossible de faire un rapport de %1 : %2</translation>
    </message>
</context>
<context>
    <name>CliReportPdf</name>
    <message>
        <source>the PDF writer is not open.</source>
        <translation>le module d&apos;écriture PDF n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>Cannot write the report to %1: %2</source>
        <translation>Impossible d&apos;écrire le rapport dans %1 : %2</translation>
    </message>
    <message>
        <source>cannot draw the report: %1</source>
        <translation>impossible de dessiner le rapport : %1</translation>
    </message>
    <message numerus="yes">
        <source>report of %n page written to %1</source>
        <translation>
            <numerusform>rapport de %n page écrit dans %1</numerusform>
            <numerusform>rapport de %n pages écrit dans %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>report of %n pages written to %1</source>
        <translation>
            <numerusform>rapport de %n page écrit dans %1</numerusform>
            <numerusform>rapport de %n pages écrit dans %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliThresholds</name>
    <message>
        <source>the set must be a number from 0 to 9, not &quot;%1&quot;</source>
        <translation>le jeu doit être un nombre de 0 à 9, pas « %1 »</translation>
    </message>
    <message>
        <source>set %1 of %2</source>
        <translation>jeu %1 sur %2</translation>
    </message>
    <message>
        <source>set %1, %2: the limits are not Pass &gt; Warn &gt; Fail</source>
        <extracomment>%1 the set, %2 the wavelength (1310nm)</extracomment>
        <translation>jeu %1, %2 : les limites ne respectent pas Pass &gt; Warn &gt; Fail</translation>
    </message>
    <message>
        <source>the ten sets</source>
        <translation>les dix jeux</translation>
    </message>
    <message>
        <source>any set</source>
        <translation>le moindre jeu</translation>
    </message>
    <message>
        <source>set-threshold needs SET and nine limits in dBm: the 1310 nm Pass, Warn and Fail, then 1490 nm, then 1550 nm</source>
        <translation>set-threshold demande SET et neuf limites en dBm : Pass, Warn et Fail à 1310 nm, puis à 1490 nm, puis à 1550 nm</translation>
    </message>
    <message>
        <source>limit %1 is not a number in dBm: &quot;%2&quot;</source>
        <translation>la limite %1 n&apos;est pas un nombre en dBm : « %2 »</translation>
    </message>
    <message>
        <source>write-thresholds needs --csv FILE</source>
        <translation>write-thresholds demande --csv FILE</translation>
    </message>
    <message>
        <source>--csv -: the sets are read from a saved file, not from standard input; give its name</source>
        <translation>--csv - : les jeux se lisent dans un fichier enregistré, pas sur l&apos;entrée standard ; indiquer son nom</translation>
    </message>
    <message>
        <source>%1 holds power records, not threshold sets</source>
        <translation>%1 contient des enregistrements de puissance, pas des jeux de seuils</translation>
    </message>
    <message>
        <source>all ten sets of %1 were written</source>
        <translation>les dix jeux de %1 ont été écrits</translation>
    </message>
</context>
<context>
    <name>CliUploadPower</name>
    <message>
        <source>record %1 of %2</source>
        <translation>enregistrement %1 sur %2</translation>
    </message>
    <message numerus="yes">
        <source>%n records in the meter</source>
        <translation>
            <numerusform>%n enregistrement dans l&apos;appareil</numerusform>
            <numerusform>%n enregistrements dans l&apos;appareil</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the %n records read so far</source>
        <translation>
            <numerusform>l&apos;enregistrement lu jusqu&apos;ici (%n)</numerusform>
            <numerusform>les %n enregistrements lus jusqu&apos;ici</numerusform>
        </translation>
    </message>
    <message>
        <source>any record</source>
        <translation>le moindre enregistrement</translation>
    </message>
</context>
<context>
    <name>CliUploadTargets</name>
    <message>
        <source>stopped; the saving had ended</source>
        <translation>arrêté ; l&apos;enregistrement était déjà terminé</translation>
    </message>
    <message>
        <source>stopped while saving; %1 left as it was</source>
        <translation>arrêté pendant l&apos;enregistrement ; %1 laissé tel quel</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>la sortie standard</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Two files: &quot;a.csv and a.pdf&quot;</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Two files, neither of which was written: &quot;nothing was written to a.csv or a.pdf&quot;</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 needs --csv FILE or --pdf FILE, or both</source>
        <translation>%1 demande --csv FILE ou --pdf FILE, ou les deux</translation>
    </message>
    <message>
        <source>--pdf -: the report cannot go to standard output (--csv - can); give a file name</source>
        <translation>--pdf - : le rapport ne peut pas aller sur la sortie standard (--csv - le peut) ; indiquer un nom de fichier</translation>
    </message>
    <message>
        <source>--csv and --pdf name the same file</source>
        <translation>--csv et --pdf désignent le même fichier</translation>
    </message>
    <message>
        <source>--trace and %1 name the same file</source>
        <translation>--trace et %1 désignent le même fichier</translation>
    </message>
    <message>
        <source>stopped before %1 was read; nothing was written to %2</source>
        <extracomment>%1: &quot;any record&quot;, &quot;any set&quot;; %2 the files</extracomment>
        <translation>arrêté avant que %1 soit lu ; rien n&apos;a été écrit dans %2</translation>
    </message>
    <message>
        <source>stopped; the table on standard output is cut short</source>
        <translation>arrêté ; le tableau sur la sortie standard est incomplet</translation>
    </message>
    <message>
        <source>stopped; %1 are saved in %2</source>
        <extracomment>%1: &quot;the 12 records read so far&quot;; %2 the files</extracomment>
        <translation>arrêté ; %1 sont enregistrés dans %2</translation>
    </message>
    <message>
        <source>the upload broke off; %1 are saved in %2</source>
        <extracomment>%1: &quot;the 12 records read so far&quot;; %2 the files</extracomment>
        <translation>le transfert s&apos;est interrompu ; %1 sont enregistrés dans %2</translation>
    </message>
</context>
<context>
    <name>ConsoleJob</name>
    <message>
        <source>upload the stored power records; save them as CSV (FILE -
for standard output), print their report to a PDF, or both;
with LIMITS, judge them as check does</source>
        <translation>transférer les enregistrements de puissance ; les enregistrer
en CSV (FILE - pour la sortie standard), imprimer leur
rapport en PDF, ou les deux ; avec LIMITS, les juger comme
check</translation>
    </message>
    <message>
        <source>upload the ten threshold sets; save them as CSV (FILE - for
standard output), print their report to a PDF, or both</source>
        <translation>transférer les dix jeux de seuils ; les enregistrer en CSV
(FILE - pour la sortie standard), imprimer leur rapport en
PDF, ou les deux</translation>
    </message>
    <message>
        <source>write threshold set SET (0-9): Pass, Warn and Fail in dBm
for 1310 nm, 1490 nm and 1550 nm</source>
        <translation>écrire le jeu de seuils SET (0-9) : Pass, Warn et Fail en dBm
pour 1310 nm, 1490 nm et 1550 nm</translation>
    </message>
    <message>
        <source>write the ten sets of a saved threshold CSV into the meter</source>
        <translation>écrire dans l&apos;appareil les dix jeux d&apos;un CSV de seuils
enregistré</translation>
    </message>
    <message>
        <source>judge every reading of a saved power table against LIMITS;
print the summary, the acceptance report to a PDF and the
verdicts as CSV (FILE - for standard output); exit status 3
when a reading fails or is too strong (--strict: or warns)</source>
        <translation>juger chaque mesure d&apos;un tableau de puissance enregistré
d&apos;après LIMITS ; afficher le bilan, imprimer le rapport de
réception en PDF et les verdicts en CSV (FILE - pour la
sortie standard) ; code de sortie 3 si une mesure échoue ou
est trop forte (--strict : ou en alerte)</translation>
    </message>
    <message>
        <source>list the presets LIMITS may name, with their limits</source>
        <translation>lister les préréglages que LIMITS peut nommer, avec leurs
limites</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>un tube</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>un fichier non régulier</translation>
    </message>
    <message>
        <source>a circle of symbolic links</source>
        <translation>une boucle de liens symboliques</translation>
    </message>
</context>
<context>
    <name>JobTexts</name>
    <message>
        <source>Please check USB connection or state of meter!</source>
        <extracomment>The meter was not found on any port.</extracomment>
        <translation>Vérifiez la connexion USB ou l’état de l’appareil&#xa0;!</translation>
    </message>
    <message>
        <source>Please check the USB connection or the meter!</source>
        <extracomment>A transfer with the meter failed part way.</extracomment>
        <translation>Vérifiez la connexion USB ou l’appareil&#xa0;!</translation>
    </message>
    <message>
        <source>Upload all the data successfully!</source>
        <translation>Toutes les données ont été transférées&#xa0;!</translation>
    </message>
    <message>
        <source>Data is interrupted,please upload again!</source>
        <extracomment>Status line: the data stopped coming from the meter during an upload.</extracomment>
        <translation>Données interrompues, veuillez relancer le transfert&#xa0;!</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The translation into %1 is not installed: the texts stay as they are.</source>
        <translation>La traduction «&#xa0;%1&#xa0;» n’est pas installée&#xa0;: les textes restent tels quels.</translation>
    </message>
    <message>
        <source>&amp;Report language</source>
        <extracomment>The language the reports are printed in, when it is not the window&apos;s.</extracomment>
        <translation>Langue des &amp;rapports</translation>
    </message>
    <message>
        <source>&amp;Same as the window</source>
        <extracomment>Reports are printed in the window&apos;s language.</extracomment>
        <translation>&amp;Comme la fenêtre</translation>
    </message>
</context>
<context>
    <name>LibraryChoice</name>
    <message>
        <source>--library needs a URL: sqlite:PATH or postgresql://user@host/db</source>
        <translation>--library demande une URL : sqlite:PATH ou postgresql://user@host/db</translation>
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
        <translation>  --library URL garder chaque transfert dans cette archive des résultats :
                sqlite:PATH ou postgresql://user@host[:port]/database (par
                défaut : LUMARO_LIBRARY, sinon le réglage library de
                ~/.config/lumaro/Lumaro.conf, sinon
                $XDG_DATA_HOME/lumaro/library.sqlite)
  --no-library  ne rien garder dans l&apos;archive
</translation>
    </message>
</context>
<context>
    <name>LibraryCompareWindow</name>
    <message>
        <source>Then</source>
        <extracomment>The reading&apos;s number in the older entry</extracomment>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Now</source>
        <extracomment>The reading&apos;s number in the newer entry</extracomment>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Matched by label</source>
        <translation>Associée par repère</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>An entry named, then its label</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>▼ dropped</source>
        <extracomment>The mark of a reading whose level dropped</extracomment>
        <translation>▼ en baisse</translation>
    </message>
    <message>
        <source>Entry %1 against entry %2</source>
        <translation>Entrée %1 comparée à l’entrée %2</translation>
    </message>
    <message>
        <source>Then: %1
Now: %2</source>
        <extracomment>The older entry, then the newer one</extracomment>
        <translation>Avant&#xa0;: %1
Maintenant&#xa0;: %2</translation>
    </message>
    <message>
        <source>&amp;Drop beyond:</source>
        <extracomment>Readings whose level dropped by more than this are marked</extracomment>
        <translation>&amp;Baisse au-delà de&#xa0;:</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>1 row; %1 dropped by more than %2 dB</source>
        <translation>1 ligne&#xa0;; %1 en baisse de plus de %2 dB</translation>
    </message>
    <message numerus="yes">
        <source>%n rows; %1 dropped by more than %2 dB</source>
        <translation>
            <numerusform>%n ligne&#xa0;; %1 en baisse de plus de %2 dB</numerusform>
            <numerusform>%n lignes&#xa0;; %1 en baisse de plus de %2 dB</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryEntryChooser</name>
    <message>
        <source>Choose an entry</source>
        <translation>Choisir une entrée</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>Rec&amp;hercher&#xa0;:</translation>
    </message>
    <message>
        <source>labels, header, meter, note, port</source>
        <extracomment>What the search looks in</extracomment>
        <translation>repères, en-tête, appareil, remarque, port</translation>
    </message>
</context>
<context>
    <name>LibraryLabelsDialog</name>
    <message>
        <source>(none)</source>
        <extracomment>A label in the history that was empty</extracomment>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Labels of entry %1</source>
        <translation>Repères de l’entrée %1</translation>
    </message>
    <message>
        <source>job, site, customer</source>
        <extracomment>What an entry&apos;s label names</extracomment>
        <translation>chantier, site, client</translation>
    </message>
    <message>
        <source>&amp;Entry:</source>
        <translation>&amp;Entrée&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Readings (port, ONT serial, address):</source>
        <extracomment>What a reading&apos;s label names</extracomment>
        <translation>&amp;Mesures (port, n° de série ONT, adresse)&#xa0;:</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>The reading&apos;s number</extracomment>
        <translation>N°</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Repère</translation>
    </message>
    <message>
        <source>&amp;History, newest first:</source>
        <translation>&amp;Historique, le plus récent en premier&#xa0;:</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Who</source>
        <translation>Qui</translation>
    </message>
    <message>
        <source>Label of</source>
        <translation>Repère de</translation>
    </message>
    <message>
        <source>Was → now</source>
        <translation>Avant → maintenant</translation>
    </message>
    <message>
        <source>entry</source>
        <extracomment>The label of the entry itself</extracomment>
        <translation>entrée</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>mesure %1</translation>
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
        <translation>Date</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Repère</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Where the entry came from: the port, or the file opened</extracomment>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Of the readings, those no earlier entry of the meter holds: &quot;3 of 40&quot;</extracomment>
        <translation>Nouvelles</translation>
    </message>
    <message>
        <source>Ended</source>
        <extracomment>How the upload ended: complete, stopped, interrupted</extracomment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Acceptance</source>
        <translation>Réception</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Thresholds</source>
        <translation>Seuils</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Of 40 readings, 3 that no earlier entry of the meter holds: &quot;3 of 40&quot;</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>opened %1</source>
        <extracomment>An entry&apos;s source: the file it was opened from</extracomment>
        <translation>ouvert&#xa0;: %1</translation>
    </message>
    <message>
        <source>written to %1</source>
        <extracomment>An entry&apos;s source: the port of the meter its sets were written to</extracomment>
        <translation>écrit sur %1</translation>
    </message>
    <message>
        <source>stopped at %1 of %2</source>
        <extracomment>The upload was stopped after 12 of 40 records</extracomment>
        <translation>arrêté à %1 sur %2</translation>
    </message>
    <message>
        <source>interrupted at %1 of %2</source>
        <extracomment>The upload was interrupted after 12 of 40 records</extracomment>
        <translation>interrompu à %1 sur %2</translation>
    </message>
    <message>
        <source>complete</source>
        <extracomment>The upload read every record</extracomment>
        <translation>complet</translation>
    </message>
    <message>
        <source>entry %1 of %2 from %3</source>
        <extracomment>An entry named in a message: &quot;entry 12 of 2026-12-19 09:14 from /dev/ttyUSB0&quot;</extracomment>
        <translation>entrée %1 du %2 (%3)</translation>
    </message>
    <message>
        <source>(its table does not read)</source>
        <translation>(tableau illisible)</translation>
    </message>
    <message>
        <source>Against %1</source>
        <extracomment>The Acceptance column&apos;s heading while limits are in use: &quot;Against Set 1&quot;</extracomment>
        <translation>Par rapport à %1</translation>
    </message>
</context>
<context>
    <name>LibrarySqlStore</name>
    <message>
        <source>%1 was written by a newer Lumaro (library version %2, this one knows %3); it is opened read-only</source>
        <extracomment>The library, a version of it this program does not know, the version this program knows</extracomment>
        <translation>%1 a été écrite par un Lumaro plus récent (version d’archive %2, celui-ci connaît la %3)&#xa0;; elle est ouverte en lecture seule</translation>
    </message>
    <message>
        <source>%1; the disk is full</source>
        <extracomment>An error of the library&apos;s file, then why it most likely came</extracomment>
        <translation>%1&#xa0;; le disque est plein</translation>
    </message>
    <message>
        <source>not a library (not a file); it was left as it is</source>
        <translation>pas une archive (pas un fichier)&#xa0;; laissée telle quelle</translation>
    </message>
    <message>
        <source>cannot create its folder</source>
        <translation>impossible de créer son dossier</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt SQL is not installed</source>
        <translation>le pilote SQLite de Qt SQL n’est pas installé</translation>
    </message>
    <message>
        <source>cannot be read: %1; the disk is full; it was left as it is</source>
        <translation>illisible&#xa0;: %1&#xa0;; le disque est plein&#xa0;; laissée telle quelle</translation>
    </message>
    <message>
        <source>cannot be read: %1; it was left as it is</source>
        <translation>illisible&#xa0;: %1&#xa0;; laissée telle quelle</translation>
    </message>
    <message>
        <source>not a library, or damaged (%1); it was left as it is</source>
        <translation>pas une archive, ou endommagée (%1)&#xa0;; laissée telle quelle</translation>
    </message>
    <message>
        <source>the library is damaged (%1); it was left as it is</source>
        <translation>l’archive est endommagée (%1)&#xa0;; laissée telle quelle</translation>
    </message>
    <message>
        <source>not a library; it was left as it is</source>
        <translation>pas une archive&#xa0;; laissée telle quelle</translation>
    </message>
    <message>
        <source>the PostgreSQL driver of Qt SQL is not installed</source>
        <translation>le pilote PostgreSQL de Qt SQL n’est pas installé</translation>
    </message>
    <message>
        <source>the database holds tables that are not a library; it was left as it is</source>
        <translation>la base de données contient des tables qui ne sont pas une archive&#xa0;; laissée telle quelle</translation>
    </message>
    <message>
        <source>could not keep a copy before bringing it up to date: %1</source>
        <translation>impossible de garder une copie avant la mise à jour&#xa0;: %1</translation>
    </message>
    <message>
        <source>could not bring the library to version %1: %2</source>
        <translation>impossible de mettre l’archive à la version %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The library&apos;s file or server, then what went wrong with it</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <extracomment>What SQLite&apos;s check found wrong with the file</extracomment>
        <translation>endommagée&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 readings belong to no entry</source>
        <translation>mesures sans entrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 entries lack readings</source>
        <translation>entrées auxquelles il manque des mesures&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: ok, library version %2, %3 entries, %4 of them in the Trash</source>
        <extracomment>lumaro-cli&apos;s check of a sound library: its URL, version, entries, entries in the Trash</extracomment>
        <translation>%1&#xa0;: correcte, version d’archive %2, entrées&#xa0;: %3, dont dans la corbeille&#xa0;: %4</translation>
    </message>
    <message>
        <source>delete not done: %1</source>
        <translation>suppression non effectuée&#xa0;: %1</translation>
    </message>
    <message>
        <source>restore not done: %1</source>
        <translation>restauration non effectuée&#xa0;: %1</translation>
    </message>
    <message>
        <source>no entry %1 outside the Trash</source>
        <translation>aucune entrée %1 hors de la corbeille</translation>
    </message>
    <message>
        <source>no entry %1 in the Trash</source>
        <translation>aucune entrée %1 dans la corbeille</translation>
    </message>
    <message>
        <source>storing the entry not done: %1</source>
        <translation>enregistrement de l’entrée non effectué&#xa0;: %1</translation>
    </message>
    <message>
        <source>the label edit not done: %1</source>
        <translation>modification du repère non effectuée&#xa0;: %1</translation>
    </message>
    <message>
        <source>no entry %1</source>
        <translation>aucune entrée %1</translation>
    </message>
    <message>
        <source>entry %1 has no reading %2</source>
        <translation>l’entrée %1 n’a pas de mesure %2</translation>
    </message>
    <message>
        <source>a meter is named by its port&apos;s USB serial, or its port</source>
        <translation>un appareil est nommé par le numéro de série USB de son port, ou par son port</translation>
    </message>
    <message>
        <source>naming the meter not done: %1</source>
        <translation>nommage de l’appareil non effectué&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>LibraryUrl</name>
    <message>
        <source>not a library URL: %1 (%2)</source>
        <extracomment>The text given, then the form a library URL has or what is wrong with it</extracomment>
        <translation>pas une URL d’archive&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>a library URL with a password is refused: the password belongs in ~/.pgpass or PGPASSWORD</source>
        <translation>une URL d’archive avec mot de passe est refusée&#xa0;: le mot de passe va dans ~/.pgpass ou PGPASSWORD</translation>
    </message>
    <message>
        <source>the port is not a number</source>
        <translation>le port n’est pas un nombre</translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>All kinds</source>
        <translation>Tous les types</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Thresholds</source>
        <translation>Seuils</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 entrée</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entrée</numerusform>
            <numerusform>%n entrées</numerusform>
        </translation>
    </message>
    <message>
        <source>1 entry in the Trash (kept %1 days)</source>
        <extracomment>%1 is the number of days the Trash keeps an entry</extracomment>
        <translation>1 entrée dans la corbeille (gardée %1 jours)</translation>
    </message>
    <message numerus="yes">
        <source>%n entries in the Trash (kept %1 days)</source>
        <translation>
            <numerusform>%n entrée dans la corbeille (gardée %1 jours)</numerusform>
            <numerusform>%n entrées dans la corbeille (gardées %1 jours)</numerusform>
        </translation>
    </message>
    <message>
        <source>No library: %1</source>
        <translation>Pas d’archive&#xa0;: %1</translation>
    </message>
    <message>
        <source>The library could not be opened: %1</source>
        <translation>Impossible d’ouvrir l’archive&#xa0;: %1</translation>
    </message>
    <message>
        <source>The library could not be read: %1</source>
        <translation>Impossible de lire l’archive&#xa0;: %1</translation>
    </message>
    <message>
        <source>Opening the library...</source>
        <translation>Ouverture de l’archive...</translation>
    </message>
    <message>
        <source>No library</source>
        <translation>Pas d’archive</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>The status line: the count of entries, then what the last action did</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Entry %1 is no longer in the library.</source>
        <translation>L’entrée %1 n’est plus dans l’archive.</translation>
    </message>
    <message>
        <source>%1 was not opened: %2</source>
        <translation>%1 non ouverte&#xa0;: %2</translation>
    </message>
    <message>
        <source>opened %1</source>
        <translation>%1 ouverte</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>%1 cannot be exported: its table does not read (%2).</source>
        <translation>%1 ne peut pas être exportée&#xa0;: son tableau est illisible (%2).</translation>
    </message>
    <message>
        <source>pdf (PDF files)(*.pdf)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses at the end stays as it is</extracomment>
        <translation>pdf (fichiers PDF)(*.pdf)</translation>
    </message>
    <message>
        <source>csv (comma separated files)(*.csv)</source>
        <translation>csv (fichiers séparés par des virgules)(*.csv)</translation>
    </message>
    <message>
        <source>exported %1 to %2</source>
        <translation>%1 exportée vers %2</translation>
    </message>
    <message>
        <source>1 label of %1 stored, the others not: %2</source>
        <translation>1 repère de %1 enregistré, les autres non&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n labels of %1 stored, the others not: %2</source>
        <translation>
            <numerusform>%n repère de %1 enregistré, les autres non&#xa0;: %2</numerusform>
            <numerusform>%n repères de %1 enregistrés, les autres non&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>no label of %1 changed</source>
        <translation>aucun repère de %1 modifié</translation>
    </message>
    <message>
        <source>1 label of %1 stored</source>
        <translation>1 repère de %1 enregistré</translation>
    </message>
    <message numerus="yes">
        <source>%n labels of %1 stored</source>
        <translation>
            <numerusform>%n repère de %1 enregistré</numerusform>
            <numerusform>%n repères de %1 enregistrés</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare %1 with:</source>
        <translation>Comparer %1 avec&#xa0;:</translation>
    </message>
    <message>
        <source>it is no longer in the library</source>
        <translation>elle n’est plus dans l’archive</translation>
    </message>
    <message>
        <source>it holds no power readings</source>
        <translation>elle ne contient aucune mesure de puissance</translation>
    </message>
    <message>
        <source>entry %1 cannot be compared: %2</source>
        <translation>l’entrée %1 ne peut pas être comparée&#xa0;: %2</translation>
    </message>
    <message>
        <source>Move %1 to the Trash? The Trash keeps it %2 days; it can be restored from there.</source>
        <translation>Mettre %1 à la corbeille&#xa0;? La corbeille la garde %2 jours&#xa0;; elle peut y être restaurée.</translation>
    </message>
    <message>
        <source>Move to the Trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>%1 was not moved to the Trash: %2</source>
        <translation>%1 non mise à la corbeille&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 was not restored: %2</source>
        <translation>%1 non restaurée&#xa0;: %2</translation>
    </message>
    <message>
        <source>moved %1 to the Trash</source>
        <translation>%1 mise à la corbeille</translation>
    </message>
    <message>
        <source>restored %1</source>
        <translation>%1 restaurée</translation>
    </message>
    <message>
        <source>Library — Trash</source>
        <translation>Archive — Corbeille</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Exporter en &amp;CSV...</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>Exporter en &amp;PDF...</translation>
    </message>
    <message>
        <source>Edit &amp;labels...</source>
        <translation>Modifier les &amp;repères...</translation>
    </message>
    <message>
        <source>Co&amp;mpare with...</source>
        <translation>Co&amp;mparer avec...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>Res&amp;taurer</translation>
    </message>
    <message>
        <source>&amp;Trash</source>
        <translation>Cor&amp;beille</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>Rec&amp;hercher</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>Rec&amp;hercher&#xa0;:</translation>
    </message>
    <message>
        <source>labels, header, meter, note, port</source>
        <extracomment>What the search looks in</extracomment>
        <translation>repères, en-tête, appareil, remarque, port</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>T&amp;ype&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <extracomment>The first day of the entries listed</extracomment>
        <translation>&amp;Du</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <extracomment>The last day of the entries listed</extracomment>
        <translation>&amp;Au</translation>
    </message>
</context>
<context>
    <name>LinkTrace</name>
    <message>
        <source>the program ended before the file took the rest</source>
        <translation>le programme s&apos;est terminé avant que le fichier reçoive la suite</translation>
    </message>
    <message>
        <source>writing blocked for more than %1 ms</source>
        <translation>écriture bloquée plus de %1 ms</translation>
    </message>
</context>
<context>
    <name>LinkTraceReader</name>
    <message>
        <source>not TIME PORT EVENT</source>
        <translation>pas TEMPS PORT ÉVÉNEMENT</translation>
    </message>
    <message>
        <source>the time is not milliseconds with three decimals</source>
        <translation>le temps n&apos;est pas en millisecondes à trois décimales</translation>
    </message>
    <message>
        <source>the port is not a device path</source>
        <translation>le port n&apos;est pas un chemin de périphérique</translation>
    </message>
    <message>
        <source>unknown event</source>
        <translation>événement inconnu</translation>
    </message>
    <message>
        <source>the bytes are not two hex digits each, one space apart</source>
        <translation>les octets ne sont pas de deux chiffres hexadécimaux séparés par une espace</translation>
    </message>
    <message>
        <source>unknown reason the open failed</source>
        <translation>raison inconnue de l&apos;échec d&apos;ouverture</translation>
    </message>
    <message>
        <source>unknown probe verdict</source>
        <translation>résultat de recherche inconnu</translation>
    </message>
    <message>
        <source>this event takes nothing after it</source>
        <translation>cet événement n&apos;est suivi de rien</translation>
    </message>
    <message>
        <source>line %1: %2: %3</source>
        <extracomment>%1 the line&apos;s number, %2 what is wrong with it, %3 the line</extracomment>
        <translation>ligne %1 : %2 : %3</translation>
    </message>
    <message>
        <source>not a link trace (the first line is not &quot;%1&quot;)</source>
        <translation>pas une trace de liaison (la première ligne n&apos;est pas « %1 »)</translation>
    </message>
    <message>
        <source>the time goes back</source>
        <translation>le temps recule</translation>
    </message>
    <message>
        <source>empty: not a link trace (no &quot;%1&quot;)</source>
        <translation>vide : pas une trace de liaison (pas de « %1 »)</translation>
    </message>
</context>
<context>
    <name>LumaroApp</name>
    <message>
        <source>could not write the screenshot to %1</source>
        <extracomment>On the terminal, after &quot;lumaro: &quot;; %1 is the file.</extracomment>
        <translation>impossible d’écrire la capture d’écran dans %1</translation>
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
        <translation>Usage : lumaro [--port PATH]... [--demo] [--trace FILE]
               [--library URL | --no-library]
               [--screenshot FILE [--tab PAGE] [--upload]] [TABLE.csv]

Transfère, affiche, imprime et enregistre les enregistrements de puissance et
les jeux de seuils d&apos;un mesureur de puissance optique PON portable branché en
USB, et garde chaque transfert dans l&apos;archive des résultats. TABLE.csv, un
tableau enregistré par l&apos;une des pages, est ouvert sur sa page au démarrage.

Options :
</translation>
    </message>
    <message>
        <source>  --screenshot FILE  show the window, save a PNG picture of it to FILE and quit
  --tab PAGE         with --screenshot: the page to show,
                     %1
  --upload           with --screenshot: upload the page from the meter first
</source>
        <extracomment>The end of lumaro --help; %1 is the list of the pages&apos; names --tab takes.</extracomment>
        <translation>  --screenshot FILE  afficher la fenêtre, en enregistrer une image PNG dans FILE
                     et quitter
  --tab PAGE         avec --screenshot : la page à afficher,
                     %1
  --upload           avec --screenshot : transférer d&apos;abord la page depuis
                     l&apos;appareil
</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;About Lumaro...</source>
        <translation>À &amp;propos de Lumaro...</translation>
    </message>
    <message>
        <source>Company Name:</source>
        <translation>Société&#xa0;:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Remarque&#xa0;:</translation>
    </message>
    <message>
        <source>Data Manager</source>
        <extracomment>The main window&apos;s title.</extracomment>
        <translation>Gestionnaire de données</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Library...</source>
        <translation>&amp;Archive...</translation>
    </message>
    <message>
        <source>&amp;Name this meter...</source>
        <translation>&amp;Nommer cet appareil...</translation>
    </message>
    <message>
        <source>this run keeps none (--no-library)</source>
        <extracomment>Why there is no library: the program was started with --no-library.</extracomment>
        <translation>cette exécution n’en tient aucune (--no-library)</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <extracomment>%1 is the file, %2 why it is refused.</extracomment>
        <translation>Impossible d’ouvrir %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>its table does not read (%1)</source>
        <extracomment>Why a library entry cannot be opened; %1 is what is wrong with its table.</extracomment>
        <translation>sa table est illisible (%1)</translation>
    </message>
    <message>
        <source>csv (comma separated files)</source>
        <extracomment>The type of the table files in the open dialog, before their pattern &quot;(*.csv)&quot;.</extracomment>
        <translation>csv (fichiers séparés par des virgules)</translation>
    </message>
</context>
<context>
    <name>MeterDiscovery</name>
    <message>
        <source>another program</source>
        <translation>un autre programme</translation>
    </message>
    <message>
        <source>%1 is in use by the other page of this window: try again once it is done.</source>
        <translation>%1 est utilisé par l&apos;autre page de cette fenêtre : réessayer quand elle aura fini.</translation>
    </message>
    <message>
        <source>%1 are in use by the other page of this window: try again once it is done.</source>
        <translation>%1 sont utilisés par l&apos;autre page de cette fenêtre : réessayer quand elle aura fini.</translation>
    </message>
    <message>
        <source>the other page of this window</source>
        <translation>l&apos;autre page de cette fenêtre</translation>
    </message>
    <message>
        <source>%1 is in use by %2</source>
        <extracomment>%1 the ports, %2 who holds them: &quot;minicom (pid 4242)&quot;</extracomment>
        <translation>%1 est utilisé par %2</translation>
    </message>
    <message>
        <source>%1 are in use by %2</source>
        <translation>%1 sont utilisés par %2</translation>
    </message>
    <message>
        <source>%1: wait a few seconds and try again, or tell ModemManager to leave the device alone (see the manual, IF THE METER IS NOT FOUND).</source>
        <extracomment>%1 says which ports are in use by whom; IF THE METER IS NOT FOUND is the manual&apos;s section and stays as it is</extracomment>
        <translation>%1 : attendre quelques secondes et réessayer, ou demander à ModemManager de laisser le périphérique (voir le manuel, IF THE METER IS NOT FOUND).</translation>
    </message>
    <message>
        <source>%1: close those programs and try again.</source>
        <translation>%1 : fermer ces programmes et réessayer.</translation>
    </message>
    <message>
        <source>%1: close that program and try again.</source>
        <translation>%1 : fermer ce programme et réessayer.</translation>
    </message>
    <message>
        <source>No serial port found: is the meter plugged in?</source>
        <translation>Aucun port série trouvé : l&apos;appareil est-il branché ?</translation>
    </message>
    <message>
        <source>Permission denied on %1: add your user to the dialout group and log in again.</source>
        <translation>Accès refusé à %1 : ajouter votre utilisateur au groupe dialout et vous reconnecter.</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 do not exist</source>
        <translation>%1 n&apos;existent pas</translation>
    </message>
    <message>
        <source>%1 is not a serial port</source>
        <translation>%1 n&apos;est pas un port série</translation>
    </message>
    <message>
        <source>%1 are not serial ports</source>
        <translation>%1 ne sont pas des ports série</translation>
    </message>
    <message>
        <source>%1 is the terminal this program runs in, not the meter&apos;s port</source>
        <translation>%1 est le terminal où tourne ce programme, pas le port de l&apos;appareil</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The end of a sentence whose parts %1 holds</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>No serial port answered like the meter.</source>
        <translation>Aucun port série n&apos;a répondu comme l&apos;appareil.</translation>
    </message>
</context>
<context>
    <name>MeterPage</name>
    <message>
        <source>Upload</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>PrintPreview</source>
        <extracomment>A button: shows the page&apos;s report as it will print.</extracomment>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>csv (comma separated files)(%1)</source>
        <extracomment>The file type in the save dialog; %1 is the file name pattern.</extracomment>
        <translation>csv (fichiers séparés par des virgules)(%1)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two notes of what became of entries in the results library, one after the other.</extracomment>
        <translation>%1&#xa0;; %2</translation>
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
        <translation>aucun pseudo-terminal disponible</translation>
    </message>
</context>
<context>
    <name>MetersimOptions</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
        <source>unknown image: %1</source>
        <translation>image inconnue : %1</translation>
    </message>
    <message>
        <source>--replay needs a trace file</source>
        <translation>--replay demande un fichier de trace</translation>
    </message>
    <message>
        <source>unknown delivery: %1</source>
        <translation>mode d&apos;envoi inconnu : %1</translation>
    </message>
    <message>
        <source>unknown fault: %1</source>
        <translation>panne inconnue : %1</translation>
    </message>
    <message>
        <source>%1 needs a whole number, not %2</source>
        <translation>%1 demande un nombre entier, pas %2</translation>
    </message>
    <message>
        <source>--replay answers as the traced meter did: no --image or --fault with it</source>
        <translation>--replay répond comme l&apos;appareil tracé : pas de --image ni de --fault avec</translation>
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
        <translation>Usage : lumaro-metersim [OPTION]...
Un mesureur de puissance PON simulé sur un pseudo-terminal. Affiche le chemin du
port sur la première ligne et répond jusqu&apos;à son interruption.

  --image demo|empty|records:N   ce que contient l&apos;appareil (demo par défaut ; N
                                 jusqu&apos;à 900 enregistrements dans l&apos;ordre des
                                 emplacements)
  --delivery instant|paced|chunked  comment partent les réponses (instant par
                                    défaut)
  --fault NAME        silent, echo, bad-header0, bad-header1, bad-header-both,
                      short, garbage, unplug, line-error, slow-first-byte,
                      flood, unplug-after-reply
  --fault-after N     servir N requêtes normalement avant la panne (0 par
                      défaut)
  --short-bytes N     octets d&apos;une réponse courte (20 par défaut)
  --slow-first-byte-ms N  délai d&apos;un premier octet lent (200 par défaut)
  --chunk-bytes N     octets par morceau en envoi par morceaux (8 par défaut)
  --chunk-gap-ms N    pause entre les morceaux (2 par défaut)
  --replay TRACE      répondre comme l&apos;appareil d&apos;une trace de liaison (lumaro
                      --trace) : la réponse qui a suivi la n-ième occurrence
                      d&apos;une requête, aussitôt ; aucune réponse là où la trace
                      n&apos;en a pas
  --log               afficher chaque requête en hexadécimal sur stderr
  -h, --help          afficher cette aide
  -V, --version       afficher la version
</translation>
    </message>
</context>
<context>
    <name>OptionParser</name>
    <message>
        <source>option &apos;%1&apos; is ambiguous</source>
        <translation>option « %1 » ambiguë</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 est indiqué deux fois</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <extracomment>%1 is the program&apos;s name, as in &quot;Try &apos;lumaro-cli --help&apos;.&quot;</extracomment>
        <translation>Voir « %1 --help ».</translation>
    </message>
</context>
<context>
    <name>PageKind</name>
    <message>
        <source>Acceptance</source>
        <extracomment>The tab of the acceptance page.</extracomment>
        <translation>Réception</translation>
    </message>
    <message>
        <source>Threshold</source>
        <extracomment>The tab of the threshold page.</extracomment>
        <translation>Seuils</translation>
    </message>
    <message>
        <source>Optical Power</source>
        <extracomment>The tab of the optical power page.</extracomment>
        <translation>Puissance optique</translation>
    </message>
</context>
<context>
    <name>PageTexts</name>
    <message>
        <source>S&amp;top</source>
        <extracomment>Stops the running job, in each page&apos;s right-click menu (Escape).</extracomment>
        <translation>Arrê&amp;ter</translation>
    </message>
    <message>
        <source>Opened: %1</source>
        <extracomment>Status line: a table file was opened on the page; %1 is the file&apos;s name.</extracomment>
        <translation>Ouvert&#xa0;: %1</translation>
    </message>
    <message>
        <source>Opened from the library: %1</source>
        <extracomment>Status line: an entry of the results library was opened on the page; %1 names the entry.</extracomment>
        <translation>Ouvert depuis l’archive&#xa0;: %1</translation>
    </message>
    <message>
        <source>Lumaro is busy with the meter on this page: open the file once it is done.</source>
        <translation>Lumaro est occupé avec l’appareil sur cette page&#xa0;: ouvrez le fichier une fois l’opération terminée.</translation>
    </message>
</context>
<context>
    <name>PowerPage</name>
    <message>
        <source>No.</source>
        <extracomment>The column of the records&apos; numbers.</extracomment>
        <translation>N°</translation>
    </message>
    <message>
        <source>REF</source>
        <extracomment>The reference level a reading was taken against (a short column caption).</extracomment>
        <translation>Réf.</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>The measured optical power (a column caption).</extracomment>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Label</source>
        <extracomment>The column of the user&apos;s labels of the readings (a column caption).</extracomment>
        <translation>Repère</translation>
    </message>
</context>
<context>
    <name>PowerReport</name>
    <message>
        <source>Optical Power Data Report</source>
        <translation>Rapport de puissance optique</translation>
    </message>
    <message>
        <source>NO.</source>
        <extracomment>The record number&apos;s column.</extracomment>
        <translation>N°</translation>
    </message>
    <message>
        <source>REF(1310)</source>
        <extracomment>The reference level at 1310 nm; keep the wavelength in brackets.</extracomment>
        <translation>Réf.(1310)</translation>
    </message>
    <message>
        <source>Power(1310)</source>
        <translation>Puiss.(1310)</translation>
    </message>
    <message>
        <source>CW/Pluse(1310)</source>
        <extracomment>The meter&apos;s mode at 1310 nm, CW or Burst (the heading&apos;s spelling is the meter&apos;s own).</extracomment>
        <translation>CW/Burst(1310)</translation>
    </message>
    <message>
        <source>REF(1490)</source>
        <translation>Réf.(1490)</translation>
    </message>
    <message>
        <source>Power(1490)</source>
        <translation>Puiss.(1490)</translation>
    </message>
    <message>
        <source>REF(1550)</source>
        <translation>Réf.(1550)</translation>
    </message>
    <message>
        <source>Power(1550)</source>
        <translation>Puiss.(1550)</translation>
    </message>
    <message>
        <source>Label</source>
        <extracomment>The user&apos;s labels of the readings (a port, an ONT serial).</extracomment>
        <translation>Repère</translation>
    </message>
</context>
<context>
    <name>PowerUpload</name>
    <message>
        <source>No Data</source>
        <translation>Aucune donnée</translation>
    </message>
    <message>
        <source>Data preparing……</source>
        <translation>Préparation des données……</translation>
    </message>
    <message numerus="yes">
        <source>Upload stopped: %1 of %n records read</source>
        <translation>
            <numerusform>Transfert arrêté&#xa0;: %1 enregistrement sur %n lu</numerusform>
            <numerusform>Transfert arrêté&#xa0;: %1 enregistrements sur %n lus</numerusform>
        </translation>
    </message>
    <message>
        <source>Upload stopped: no records read</source>
        <translation>Transfert arrêté&#xa0;: aucun enregistrement lu</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>--port needs a device path</source>
        <translation>--port demande un chemin de périphérique</translation>
    </message>
    <message>
        <source>--trace needs a file name</source>
        <translation>--trace demande un nom de fichier</translation>
    </message>
    <message>
        <source>--trace -: the trace cannot go to standard output; give a file name</source>
        <translation>--trace - : la trace ne peut pas aller sur la sortie standard ; indiquer un nom de fichier</translation>
    </message>
    <message>
        <source>--demo and --port cannot be used together</source>
        <translation>--demo et --port ne vont pas ensemble</translation>
    </message>
    <message>
        <source>  --port PATH   look for the meter on this serial device (repeatable; these
                ports, in this order, replace the system&apos;s list)
  --demo        use the built-in simulated meter as the only port
  --trace FILE  write every frame to and from the meter, with times, to FILE
                (for support; lumaro-metersim --replay FILE answers from it)
</source>
        <extracomment>lumaro --help, its options: descriptions at column 17, lines within 80 columns.</extracomment>
        <translation>  --port PATH   chercher l&apos;appareil sur ce périphérique série (répétable ; ces
                ports, dans cet ordre, remplacent la liste du système)
  --demo        utiliser l&apos;appareil simulé intégré comme seul port
  --trace FILE  écrire chaque trame échangée avec l&apos;appareil, horodatée, dans
                FILE (pour l&apos;assistance ; lumaro-metersim --replay FILE répond
                d&apos;après elle)
</translation>
    </message>
    <message>
        <source>  -h, --help    show this help
  -V, --version show the version
</source>
        <translation>  -h, --help    afficher cette aide
  -V, --version afficher la version
</translation>
    </message>
</context>
<context>
    <name>ProgramTrace</name>
    <message>
        <source>cannot write the trace to %1: %2</source>
        <translation>impossible d&apos;écrire la trace dans %1 : %2</translation>
    </message>
    <message>
        <source>the trace %1 could not be written (%2); tracing stopped, the trace is incomplete</source>
        <translation>la trace %1 n&apos;a pas pu être écrite (%2) ; traçage arrêté, la trace est incomplète</translation>
    </message>
</context>
<context>
    <name>ReportPage</name>
    <message>
        <source>Company Name:%1</source>
        <extracomment>The header field of the company, as the window&apos;s header names it; %1 is what the user typed.</extracomment>
        <translation>Société&#xa0;: %1</translation>
    </message>
    <message>
        <source>User Name:%1</source>
        <extracomment>%1 is the user&apos;s name as typed in the window&apos;s header.</extracomment>
        <translation>Utilisateur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Note:%1</source>
        <extracomment>%1 is the note typed in the window&apos;s header.</extracomment>
        <translation>Remarque&#xa0;: %1</translation>
    </message>
    <message>
        <source>Date:%1</source>
        <extracomment>The footer&apos;s date; %1 is the date, written the way this language writes dates.</extracomment>
        <translation>Date&#xa0;: %1</translation>
    </message>
    <message>
        <source>Page Num:%1/%2</source>
        <extracomment>The footer of the optical power and threshold reports: page %1 of %2 pages.</extracomment>
        <translation>Page %1/%2</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The footer of the acceptance report: page %1 of %2 pages.</extracomment>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>The folder for the PDF file does not exist.</source>
        <translation>Le dossier du fichier PDF n’existe pas.</translation>
    </message>
    <message>
        <source>There is a folder of that name: it is not a file, and the PDF file cannot take its place.</source>
        <translation>Un dossier porte ce nom&#xa0;: ce n’est pas un fichier, et le fichier PDF ne peut pas prendre sa place.</translation>
    </message>
    <message>
        <source>There is a device of that name: it is not a file, and the PDF file cannot take its place.</source>
        <translation>Un périphérique porte ce nom&#xa0;: ce n’est pas un fichier, et le fichier PDF ne peut pas prendre sa place.</translation>
    </message>
    <message>
        <source>There is a named pipe of that name: it is not a file, and the PDF file cannot take its place.</source>
        <translation>Un tube nommé porte ce nom&#xa0;: ce n’est pas un fichier, et le fichier PDF ne peut pas prendre sa place.</translation>
    </message>
    <message>
        <source>There is a socket of that name: it is not a file, and the PDF file cannot take its place.</source>
        <translation>Une socket porte ce nom&#xa0;: ce n’est pas un fichier, et le fichier PDF ne peut pas prendre sa place.</translation>
    </message>
    <message>
        <source>What is at that name is not a file (links that go round in a circle?); the PDF file cannot take its place.</source>
        <translation>Ce qui porte ce nom n’est pas un fichier (des liens qui tournent en rond&#xa0;?)&#xa0;; le fichier PDF ne peut pas prendre sa place.</translation>
    </message>
    <message>
        <source>The PDF file cannot be created in that folder: it is not writable.</source>
        <translation>Impossible de créer le fichier PDF dans ce dossier&#xa0;: il n’est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>The name of the PDF file is longer than its folder takes.</source>
        <translation>Le nom du fichier PDF est plus long que son dossier ne l’accepte.</translation>
    </message>
    <message>
        <source>The PDF file there is locked by another program or read-only; it is kept as it is.</source>
        <translation>Le fichier PDF existant est verrouillé par un autre programme ou en lecture seule&#xa0;; il est conservé tel quel.</translation>
    </message>
    <message>
        <source>The PDF file there belongs to another user, and only they may replace it in that folder.</source>
        <translation>Le fichier PDF existant appartient à un autre utilisateur, et lui seul peut le remplacer dans ce dossier.</translation>
    </message>
    <message>
        <source>The name of the PDF file leads through a link of another user in a shared folder; such a link is not followed.</source>
        <translation>Le nom du fichier PDF passe par un lien d’un autre utilisateur dans un dossier partagé&#xa0;; un tel lien n’est pas suivi.</translation>
    </message>
    <message>
        <source>The PDF file could not be written completely.</source>
        <translation>Impossible d’écrire le fichier PDF en entier.</translation>
    </message>
    <message>
        <source>The PDF file could not be written completely; the file that was there is kept.</source>
        <translation>Impossible d’écrire le fichier PDF en entier&#xa0;; le fichier existant est conservé.</translation>
    </message>
    <message>
        <source>The PDF file could not be written completely; no file was made.</source>
        <translation>Impossible d’écrire le fichier PDF en entier&#xa0;; aucun fichier n’a été créé.</translation>
    </message>
    <message>
        <source>The PDF file could not be written completely (%1); the file that was there is kept.</source>
        <extracomment>%1 is the system&apos;s reason (&quot;No space left on device&quot;).</extracomment>
        <translation>Impossible d’écrire le fichier PDF en entier (%1)&#xa0;; le fichier existant est conservé.</translation>
    </message>
    <message>
        <source>The PDF file could not be written completely (%1); no file was made.</source>
        <translation>Impossible d’écrire le fichier PDF en entier (%1)&#xa0;; aucun fichier n’a été créé.</translation>
    </message>
</context>
<context>
    <name>ReportPreviewWindow</name>
    <message>
        <source>Print</source>
        <extracomment>The print preview window&apos;s title.</extracomment>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>Page &amp;suivante</translation>
    </message>
    <message>
        <source>Pre&amp;v Page</source>
        <translation>Page &amp;précédente</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <extracomment>The button that shows one page again, beside &quot;Pre&amp;v Page&quot;; &quot;&amp;Two Page&quot; shows two.</extracomment>
        <translation>&amp;Une page</translation>
    </message>
    <message>
        <source>&amp;Two Page</source>
        <translation>&amp;Deux pages</translation>
    </message>
    <message>
        <source>Pages %1-%2 of %3</source>
        <extracomment>The status line of the preview: the two pages in sight, of all the report&apos;s pages.</extracomment>
        <translation>Pages %1-%2 sur %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>ReportPrintHost</name>
    <message>
        <source>The report could not be printed; please check the printer or the file name.</source>
        <translation>Impossible d’imprimer le rapport&#xa0;; vérifiez l’imprimante ou le nom du fichier.</translation>
    </message>
    <message>
        <source>Nothing was printed: the pages chosen are not in the report, which has 1 page.</source>
        <translation>Rien n’a été imprimé&#xa0;: les pages choisies ne sont pas dans le rapport, qui compte 1&#xa0;page.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was printed: the pages chosen are not in the report, which has %n pages.</source>
        <translation>
            <numerusform>Rien n’a été imprimé&#xa0;: les pages choisies ne sont pas dans le rapport, qui compte %n&#xa0;page.</numerusform>
            <numerusform>Rien n’a été imprimé&#xa0;: les pages choisies ne sont pas dans le rapport, qui compte %n&#xa0;pages.</numerusform>
        </translation>
    </message>
    <message>
        <source>The report cannot be printed or previewed: %1</source>
        <extracomment>%1 says why the printing module could not be opened.</extracomment>
        <translation>Impossible d’imprimer ou d’afficher l’aperçu du rapport&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>no file name was given</source>
        <translation>aucun nom de fichier n’a été indiqué</translation>
    </message>
    <message>
        <source>it is no file</source>
        <translation>ce n’est pas un fichier</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>c’est %1, pas un fichier</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>son dossier n’existe pas</translation>
    </message>
    <message>
        <source>it is locked by another program or read-only</source>
        <translation>il est verrouillé par un autre programme ou en lecture seule</translation>
    </message>
    <message>
        <source>it belongs to another user, and only they may replace it in that folder</source>
        <translation>il appartient à un autre utilisateur, et lui seul peut le remplacer dans ce dossier</translation>
    </message>
    <message>
        <source>its name leads through a link of another user in a shared folder, which is not followed</source>
        <translation>son nom passe par un lien d’un autre utilisateur dans un dossier partagé, qui n’est pas suivi</translation>
    </message>
    <message>
        <source>no file can be made in its folder</source>
        <translation>aucun fichier ne peut être créé dans son dossier</translation>
    </message>
    <message>
        <source>its name is longer than its folder takes</source>
        <translation>son nom est plus long que ce que son dossier accepte</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>il n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2; the file that was there is kept.</source>
        <extracomment>%1 is the file, %2 why it could not be saved.</extracomment>
        <translation>Impossible d’enregistrer %1&#xa0;: %2&#xa0;; le fichier existant est conservé.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n’existe pas</translation>
    </message>
    <message>
        <source>the file there belongs to another user, and in %1 only its owner may replace it</source>
        <translation>le fichier présent appartient à un autre utilisateur, et dans %1 seul son propriétaire peut le remplacer</translation>
    </message>
    <message>
        <source>%1 is a link of another user in the shared folder %2, and is not followed</source>
        <extracomment>%1 is the link, %2 the folder it is in.</extracomment>
        <translation>%1 est un lien d’un autre utilisateur dans le dossier partagé %2, et n’est pas suivi</translation>
    </message>
    <message>
        <source>files cannot be created in %1</source>
        <translation>impossible de créer des fichiers dans %1</translation>
    </message>
    <message>
        <source>the name is longer than %1 bytes, the longest the folder takes</source>
        <extracomment>%1 is a number of bytes.</extracomment>
        <translation>le nom dépasse %1&#xa0;octets, le maximum que le dossier accepte</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Aucun nom de fichier n’a été indiqué.</translation>
    </message>
    <message>
        <source>Cannot save to %1: %2.</source>
        <extracomment>%1 is the file, %2 what is in the way.</extracomment>
        <translation>Impossible d’enregistrer dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Document has been locked by another application!Please close the other application and try again later.</source>
        <translation>Le document est verrouillé par une autre application&#xa0;! Fermez l’autre application et réessayez plus tard.</translation>
    </message>
    <message>
        <source>The file could not be saved. Please check the folder and the free disk space.</source>
        <translation>Impossible d’enregistrer le fichier. Vérifiez le dossier et l’espace libre sur le disque.</translation>
    </message>
</context>
<context>
    <name>TableCsvFormat</name>
    <message>
        <source>power</source>
        <extracomment>The kind of a table file, in &quot;a %1 table&quot;.</extracomment>
        <translation>puissance</translation>
    </message>
    <message>
        <source>threshold</source>
        <extracomment>The kind of a table file, in &quot;a %1 table&quot;.</extracomment>
        <translation>seuils</translation>
    </message>
    <message>
        <source>verdict</source>
        <extracomment>The kind of a table file, in &quot;a %1 table&quot;.</extracomment>
        <translation>verdicts</translation>
    </message>
</context>
<context>
    <name>TableCsvReader</name>
    <message>
        <source>the quoted field is not closed</source>
        <translation>le champ entre guillemets n’est pas fermé</translation>
    </message>
    <message>
        <source>there is more after the closing quote</source>
        <translation>il y a du texte après le guillemet fermant</translation>
    </message>
    <message>
        <source>character %1 is not printable ASCII</source>
        <translation>le caractère %1 n’est pas un ASCII imprimable</translation>
    </message>
    <message numerus="yes">
        <source>the line has %n fields, %1 expected</source>
        <extracomment>%n fields the line has, %1 the fields it should have.</extracomment>
        <translation>
            <numerusform>la ligne a %n&#xa0;champ, %1 attendus</numerusform>
            <numerusform>la ligne a %n&#xa0;champs, %1 attendus</numerusform>
        </translation>
    </message>
    <message>
        <source>the header is %1, %2 expected</source>
        <extracomment>%1 is the header in the file, %2 the one expected.</extracomment>
        <translation>l’en-tête est %1, %2 attendu</translation>
    </message>
    <message numerus="yes">
        <source>the header line has %n fields</source>
        <translation>
            <numerusform>la ligne d’en-tête a %n&#xa0;champ</numerusform>
            <numerusform>la ligne d’en-tête a %n&#xa0;champs</numerusform>
        </translation>
    </message>
    <message>
        <source>; a %1 table has %2</source>
        <extracomment>After &quot;the header line has 9 fields&quot;: %1 is the kind of table, %2 its fields.</extracomment>
        <translation>&#xa0;; une table de %1 en a %2</translation>
    </message>
    <message>
        <source>, a %1 table %2</source>
        <extracomment>After &quot;; a power table has 8&quot;: %1 is the kind of table, %2 its fields.</extracomment>
        <translation>, une table de %1 %2</translation>
    </message>
    <message>
        <source>NO. is %1, %2 expected</source>
        <extracomment>NO. is the table&apos;s number column, as its header names it.</extracomment>
        <translation>NO. vaut %1, %2 attendu</translation>
    </message>
    <message>
        <source>%1 is not a number in %2</source>
        <extracomment>%1 is the field, %2 the unit (dBm).</extracomment>
        <translation>%1 n’est pas un nombre en %2</translation>
    </message>
    <message>
        <source>line %1, field %2: %3</source>
        <extracomment>%1 is the line, %2 the field, %3 what is wrong there.</extracomment>
        <translation>ligne %1, champ %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is the line, %2 what is wrong there.</extracomment>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the file is larger than any table file</source>
        <translation>le fichier est plus grand que tout fichier de table</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the second header line is missing</source>
        <translation>la deuxième ligne d’en-tête manque</translation>
    </message>
    <message numerus="yes">
        <source>a %1 table has at most %n data lines</source>
        <extracomment>%1 is the kind of table.</extracomment>
        <translation>
            <numerusform>une table de %1 a au plus %n&#xa0;ligne de données</numerusform>
            <numerusform>une table de %1 a au plus %n&#xa0;lignes de données</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file ends here; a %1 table has %n data lines</source>
        <extracomment>%1 is the kind of table.</extracomment>
        <translation>
            <numerusform>le fichier s’arrête ici&#xa0;; une table de %1 a %n&#xa0;ligne de données</numerusform>
            <numerusform>le fichier s’arrête ici&#xa0;; une table de %1 a %n&#xa0;lignes de données</numerusform>
        </translation>
    </message>
    <message>
        <source>the path names %1, not a file</source>
        <translation>le chemin désigne %1, pas un fichier</translation>
    </message>
    <message>
        <source>the file cannot be opened: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>impossible d’ouvrir le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>the path names no file</source>
        <translation>le chemin ne désigne aucun fichier</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>impossible de lire le fichier&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ThresholdMessages</name>
    <message>
        <source>Are you sure to set the threshold?</source>
        <extracomment>Asked before Set writes the set of the focused row into the meter.</extracomment>
        <translation>Voulez-vous vraiment écrire le jeu de seuils dans l’appareil&#xa0;?</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>The title of the question before a write into the meter.</extracomment>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Are you sure to set all ten thresholds?</source>
        <translation>Voulez-vous vraiment écrire les dix jeux de seuils dans l’appareil&#xa0;?</translation>
    </message>
    <message>
        <source>Set No. %1 threshold successfully</source>
        <extracomment>The set (a number from 0 to 9) was written into the meter and confirmed.</extracomment>
        <translation>Jeu de seuils n°&#xa0;%1 écrit avec succès</translation>
    </message>
    <message>
        <source>Writing set %1...</source>
        <extracomment>Status line while Set all writes the set (a number from 0 to 9) into the meter.</extracomment>
        <translation>Écriture du jeu %1...</translation>
    </message>
</context>
<context>
    <name>ThresholdPage</name>
    <message>
        <source>Set</source>
        <extracomment>A button: writes the set of the focused row into the meter.</extracomment>
        <translation>Écrire</translation>
    </message>
    <message>
        <source>Set all ten...</source>
        <extracomment>In the page&apos;s right-click menu: writes all ten sets into the meter.</extracomment>
        <translation>Écrire les dix jeux...</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>The grid&apos;s first column: the number of the set.</extracomment>
        <translation>N°</translation>
    </message>
    <message>
        <source>Pass(dBm)</source>
        <extracomment>A column of the grid: the limit a reading must reach to pass, in dBm.</extracomment>
        <translation>Réussi(dBm)</translation>
    </message>
    <message>
        <source>Warn(dBm)</source>
        <extracomment>A column of the grid: the limit below which a reading is a warning, in dBm.</extracomment>
        <translation>Alerte(dBm)</translation>
    </message>
    <message>
        <source>Fail(dBm)</source>
        <extracomment>A column of the grid: the limit below which a reading fails, in dBm.</extracomment>
        <translation>Échec(dBm)</translation>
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
        <translation>VIDÉO:1550nm</translation>
    </message>
</context>
<context>
    <name>ThresholdReport</name>
    <message>
        <source>Threshold Data Report</source>
        <translation>Rapport des seuils</translation>
    </message>
    <message>
        <source>NO.</source>
        <extracomment>The threshold set&apos;s number.</extracomment>
        <translation>N°</translation>
    </message>
</context>
<context>
    <name>ThresholdUpload</name>
    <message>
        <source>Upload stopped: the sets are as they were before</source>
        <translation>Transfert arrêté&#xa0;: les jeux restent tels qu’ils étaient</translation>
    </message>
</context>
<context>
    <name>ThresholdValues</name>
    <message>
        <source>Pass</source>
        <extracomment>The limit of a wavelength that a reading must reach to pass.</extracomment>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Warn</source>
        <extracomment>The limit below which a reading is a warning.</extracomment>
        <translation>Alerte</translation>
    </message>
    <message>
        <source>Fail</source>
        <extracomment>The limit below which a reading fails.</extracomment>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Set No. %1, %2 %3: the limit &quot;%4&quot; is beyond what the meter can hold. Nothing was written.</source>
        <extracomment>%1: the set (0 to 9), %2: its wavelength (&quot;1310nm&quot;), %3: the limit (Pass, Warn or Fail), %4: the limit&apos;s text as the grid shows it (&quot;inf&quot;, &quot;nan&quot;, &quot;400.00&quot;).</extracomment>
        <translation>Jeu n°&#xa0;%1, %2 %3&#xa0;: la limite «&#xa0;%4&#xa0;» dépasse ce que l’appareil peut enregistrer. Rien n’a été écrit.</translation>
    </message>
</context>
<context>
    <name>ThresholdWriteJob</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A run of set numbers, as in &quot;sets 3 to 9&quot;.</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of set numbers, as in &quot;sets 1, 4 and 6&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A set number before the rest of a list, as in &quot;sets 1, 4 and 6&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two clauses of the summary of a write, as in &quot;set 0 was written and confirmed; set 1 was sent but not confirmed&quot;.</extracomment>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>set %1 was written and confirmed</source>
        <extracomment>%1 is the number of one set.</extracomment>
        <translation>le jeu %1 a été écrit et confirmé</translation>
    </message>
    <message numerus="yes">
        <source>sets %1 were written and confirmed</source>
        <extracomment>%1 lists the numbers of several sets (&quot;3 to 9&quot;, &quot;1, 4 and 6&quot;).</extracomment>
        <translation>
            <numerusform>le jeu %1 a été écrit et confirmé</numerusform>
            <numerusform>les jeux %1 ont été écrits et confirmés</numerusform>
        </translation>
    </message>
    <message>
        <source>set %1 was sent but not confirmed</source>
        <translation>le jeu %1 a été envoyé mais pas confirmé</translation>
    </message>
    <message>
        <source>set %1 was not sent</source>
        <translation>le jeu %1 n’a pas été envoyé</translation>
    </message>
    <message numerus="yes">
        <source>sets %1 were not sent</source>
        <translation>
            <numerusform>le jeu %1 n’a pas été envoyé</numerusform>
            <numerusform>les jeux %1 n’ont pas été envoyés</numerusform>
        </translation>
    </message>
    <message>
        <source>No set was to be written.</source>
        <translation>Aucun jeu n’était à écrire.</translation>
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
        <translation>illisible : %1</translation>
    </message>
    <message>
        <source>larger than any trace of a meter&apos;s upload could be (%1 bytes)</source>
        <translation>plus grand que ne peut l&apos;être la trace d&apos;un transfert (%1 octets)</translation>
    </message>
    <message>
        <source>cannot be read to its end: %1</source>
        <translation>illisible jusqu&apos;au bout : %1</translation>
    </message>
    <message>
        <source>no probe in the trace found the meter: there is nothing to answer with</source>
        <translation>aucune recherche de la trace n&apos;a trouvé l&apos;appareil : rien pour répondre</translation>
    </message>
    <message>
        <source>line %1 is torn (the trace was cut off while it was written): replayed up to line %2</source>
        <translation>la ligne %1 est tronquée (la trace a été coupée pendant l&apos;écriture) : rejouée jusqu&apos;à la ligne %2</translation>
    </message>
    <message>
        <source>is %1, not a trace file</source>
        <extracomment>%1 what the file is: &quot;a folder&quot;, &quot;a pipe&quot;</extracomment>
        <translation>est %1, pas un fichier de trace</translation>
    </message>
</context>
<context>
    <name>WindowLibrary</name>
    <message>
        <source>not stored in the library: %1</source>
        <extracomment>On a page&apos;s status line; %1 says why the library did not store the table.</extracomment>
        <translation>non conservé dans l’archive&#xa0;: %1</translation>
    </message>
    <message>
        <source>already in the library as entry %1</source>
        <translation>déjà dans l’archive, entrée %1</translation>
    </message>
    <message numerus="yes">
        <source>kept in the library as entry %1, %2 of %n readings new</source>
        <extracomment>%1 is the entry&apos;s number, %2 how many of the upload&apos;s %n readings the library did not hold yet.</extracomment>
        <translation>
            <numerusform>conservé dans l’archive, entrée %1, %2 nouvelles sur %n&#xa0;mesure</numerusform>
            <numerusform>conservé dans l’archive, entrée %1, %2 nouvelles sur %n&#xa0;mesures</numerusform>
        </translation>
    </message>
    <message>
        <source>kept in the library as entry %1</source>
        <translation>conservé dans l’archive, entrée %1</translation>
    </message>
    <message>
        <source>the meter was not named: %1</source>
        <extracomment>On a page&apos;s status line; %1 says why the library did not keep the meter&apos;s name.</extracomment>
        <translation>l’appareil n’a pas été nommé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Name this meter</source>
        <translation>Nommer cet appareil</translation>
    </message>
    <message>
        <source>The name of meter %1 in the library:</source>
        <extracomment>%1 is the meter&apos;s key: its USB serial number, or its port.</extracomment>
        <translation>Nom de l’appareil %1 dans l’archive&#xa0;:</translation>
    </message>
    <message>
        <source>the meter is named &quot;%1&quot; in the library</source>
        <translation>l’appareil s’appelle «&#xa0;%1&#xa0;» dans l’archive</translation>
    </message>
</context>
</TS>
