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
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;About Lumaro...</source>
        <translation>À &amp;propos de Lumaro...</translation>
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
</TS>
