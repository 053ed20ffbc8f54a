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
