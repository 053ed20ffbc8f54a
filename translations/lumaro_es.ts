<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Lumaro</source>
        <translation>Acerca de Lumaro</translation>
    </message>
    <message>
        <source>Lumaro Version %1</source>
        <translation>Lumaro versión %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>AcceptanceCheck</name>
    <message>
        <source>Set %1</source>
        <extracomment>The limits of a threshold set of the meter, by its number (&quot;Set 3&quot;).</extracomment>
        <translation>Juego %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n readings pass (%2 %)</source>
        <extracomment>%1 of %n records pass, %2 is their share in percent with one decimal (&quot;90.2&quot;).</extracomment>
        <translation>
            <numerusform>%1 de %n lectura pasa (%2 %)</numerusform>
            <numerusform>%1 de %n lecturas pasan (%2 %)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warn</source>
        <extracomment>%n records have the verdict Warn.</extracomment>
        <translation>
            <numerusform>%n aviso</numerusform>
            <numerusform>%n avisos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fail (%1 too weak, %2 too strong)</source>
        <extracomment>%n records fail: %1 of them have a level below the Fail limit, %2 above the Pass limit.</extracomment>
        <translation>
            <numerusform>%n falla (%1 demasiado débil, %2 demasiado fuerte)</numerusform>
            <numerusform>%n fallan (%1 demasiado débiles, %2 demasiado fuertes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n relative, not judged</source>
        <extracomment>%n records measured against a reference only (losses in dB), which are not judged.</extracomment>
        <translation>
            <numerusform>%n relativa, sin evaluar</numerusform>
            <numerusform>%n relativas, sin evaluar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without a verdict</source>
        <extracomment>%n records that have no verdict for another reason (no limit, limits not in order).</extracomment>
        <translation>
            <numerusform>%n sin veredicto</numerusform>
            <numerusform>%n sin veredicto</numerusform>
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
        <translation>%1 no está en orden en %2 (Pasa %3, Aviso %4, Falla %5 dBm; se necesita Pasa &gt;= Aviso &gt;= Falla)</translation>
    </message>
    <message>
        <source>%1: no verdict there</source>
        <extracomment>A status line: %1 says which limits are not in order, so their readings get no verdict.</extracomment>
        <translation>%1: sin veredicto ahí</translation>
    </message>
</context>
<context>
    <name>AcceptancePage</name>
    <message>
        <source>Check against:</source>
        <extracomment>Chooses the limits the readings are judged by: a threshold set or a preset.</extracomment>
        <translation>Verificar con:</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>The column of the records&apos; numbers.</extracomment>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>The measured optical power (a column caption).</extracomment>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Verdict</source>
        <extracomment>A reading&apos;s verdict: Pass, Warn, Fail or High (a column caption).</extracomment>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>Record</source>
        <extracomment>The column of the whole record&apos;s verdict, the worst of its wavelengths&apos;.</extracomment>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Pass / Warn / Fail (dBm)</source>
        <extracomment>The three limits of a wavelength, in this order; dBm stays.</extracomment>
        <translation>Pasa / Aviso / Falla (dBm)</translation>
    </message>
    <message>
        <source>Readings</source>
        <extracomment>How many readings a wavelength has.</extracomment>
        <translation>Lecturas</translation>
    </message>
    <message>
        <source>Pass</source>
        <extracomment>How many readings pass (a narrow column caption).</extracomment>
        <translation>Pasa</translation>
    </message>
    <message>
        <source>Warn</source>
        <extracomment>How many readings have the verdict Warn (a narrow column caption).</extracomment>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Fail</source>
        <extracomment>How many readings fail, too weak (a narrow column caption).</extracomment>
        <translation>Falla</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>How many readings are too strong, above the Pass limit (a narrow column caption).</extracomment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>No verdict</source>
        <extracomment>How many readings have no verdict.</extracomment>
        <translation>Sin veredicto</translation>
    </message>
    <message>
        <source>Min</source>
        <extracomment>The lowest level (a narrow column caption).</extracomment>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Mean</source>
        <extracomment>The mean level (a narrow column caption).</extracomment>
        <translation>Media</translation>
    </message>
    <message>
        <source>Max</source>
        <extracomment>The highest level (a narrow column caption).</extracomment>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Set %1  (not uploaded)</source>
        <extracomment>A threshold set of the meter whose limits are not known yet.</extracomment>
        <translation>Juego %1  (no descargado)</translation>
    </message>
    <message>
        <source>Set %1  (1490 nm Pass %2 / Fail %3) (not in order)</source>
        <extracomment>A threshold set with its 1490 nm limits Pass (%2) and Fail (%3), whose limits are not in order (Pass &gt;= Warn &gt;= Fail) at some wavelength.</extracomment>
        <translation>Juego %1  (1490 nm Pasa %2 / Falla %3) (fuera de orden)</translation>
    </message>
    <message>
        <source>Set %1  (1490 nm Pass %2 / Fail %3)</source>
        <extracomment>A threshold set with its 1490 nm limits Pass (%2) and Fail (%3).</extracomment>
        <translation>Juego %1  (1490 nm Pasa %2 / Falla %3)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Joins the problems of two preset files.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Preset not read: %1</source>
        <extracomment>%1 names the preset files that could not be read and what is wrong with each.</extracomment>
        <translation>No se pudo leer el preajuste: %1</translation>
    </message>
    <message>
        <source>Preset %1</source>
        <extracomment>A preset of limits, by the name its file gives it.</extracomment>
        <translation>Preajuste %1</translation>
    </message>
    <message>
        <source>no limit</source>
        <extracomment>A wavelength without limits in the preset in use.</extracomment>
        <translation>sin límite</translation>
    </message>
    <message>
        <source>%1 / %2 / %3 (not in order)</source>
        <extracomment>The three limits of a wavelength, not in order.</extracomment>
        <translation>%1 / %2 / %3 (fuera de orden)</translation>
    </message>
    <message>
        <source>No threshold sets yet: upload or open them on the Threshold page, or choose a preset</source>
        <translation>Aún no hay juegos de umbrales: descárguelos o ábralos en la página Umbrales, o elija un preajuste</translation>
    </message>
</context>
<context>
    <name>AcceptancePresets</name>
    <message>
        <source>&quot;%1&quot; is not a number followed by dBm (leave all three fields of a wavelength empty for no limit)</source>
        <extracomment>What is wrong with a field of a preset file; %1 is the field as the file has it.</extracomment>
        <translation>«%1» no es un número seguido de dBm (deje vacíos los tres campos de una longitud de onda para no poner límite)</translation>
    </message>
    <message>
        <source>%1 Pass %2 / Warn %3 / Fail %4 dBm</source>
        <extracomment>A wavelength&apos;s limits: %1 the wavelength (&quot;1310 nm&quot;), %2 to %4 the limits Pass, Warn, Fail.</extracomment>
        <translation>%1 Pasa %2 / Aviso %3 / Falla %4 dBm</translation>
    </message>
    <message>
        <source>%1 no limit</source>
        <extracomment>A wavelength without limits; %1 is the wavelength (&quot;1550 nm&quot;).</extracomment>
        <translation>%1 sin límite</translation>
    </message>
</context>
<context>
    <name>AcceptanceRule</name>
    <message>
        <source>Pass</source>
        <extracomment>A reading&apos;s verdict: its level lies within the limits.</extracomment>
        <translation>Pasa</translation>
    </message>
    <message>
        <source>Warn</source>
        <extracomment>A reading&apos;s verdict: its level lies in the margin just above the Fail limit.</extracomment>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>A reading&apos;s verdict: its level is above the Pass limit (too strong).</extracomment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Fail</source>
        <extracomment>A reading&apos;s verdict: its level is below the Fail limit (too weak).</extracomment>
        <translation>Falla</translation>
    </message>
    <message>
        <source>relative</source>
        <extracomment>A verdict cell: the reading was taken against a reference (a loss in dB), so it is not judged.</extracomment>
        <translation>relativa</translation>
    </message>
    <message>
        <source>no limit</source>
        <extracomment>A verdict cell: the limits in use have none at this wavelength.</extracomment>
        <translation>sin límite</translation>
    </message>
    <message>
        <source>not in order</source>
        <extracomment>A verdict cell: the limits of this wavelength are not in order (Pass &gt;= Warn &gt;= Fail).</extracomment>
        <translation>fuera de orden</translation>
    </message>
    <message>
        <source>no level</source>
        <extracomment>A verdict cell: the record holds no level (a corrupt record).</extracomment>
        <translation>sin nivel</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A record&apos;s overall verdict when none of its readings has one.</extracomment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Pass: Warn ≤ level ≤ Pass. Warn: Fail ≤ level &lt; Warn.</source>
        <translation>Pasa: Aviso ≤ nivel ≤ Pasa. Aviso: Falla ≤ nivel &lt; Aviso.</translation>
    </message>
    <message>
        <source>Fail: below Fail or LO. High: above Pass or HI.</source>
        <translation>Falla: por debajo de Falla o LO. Alto: por encima de Pasa o HI.</translation>
    </message>
</context>
<context>
    <name>JobTexts</name>
    <message>
        <source>Please check USB connection or state of meter!</source>
        <extracomment>The meter was not found on any port.</extracomment>
        <translation>¡Compruebe la conexión USB o el estado del medidor!</translation>
    </message>
    <message>
        <source>Please check the USB connection or the meter!</source>
        <extracomment>A transfer with the meter failed part way.</extracomment>
        <translation>¡Compruebe la conexión USB o el medidor!</translation>
    </message>
    <message>
        <source>Upload all the data successfully!</source>
        <translation>¡Todos los datos se descargaron correctamente!</translation>
    </message>
    <message>
        <source>Data is interrupted,please upload again!</source>
        <extracomment>Status line: the data stopped coming from the meter during an upload.</extracomment>
        <translation>¡Datos interrumpidos, descargue de nuevo!</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The translation into %1 is not installed: the texts stay as they are.</source>
        <translation>La traducción «%1» no está instalada: los textos se quedan como están.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;About Lumaro...</source>
        <translation>&amp;Acerca de Lumaro...</translation>
    </message>
</context>
<context>
    <name>MeterPage</name>
    <message>
        <source>Upload</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>PrintPreview</source>
        <extracomment>A button: shows the page&apos;s report as it will print.</extracomment>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>csv (comma separated files)(%1)</source>
        <extracomment>The file type in the save dialog; %1 is the file name pattern.</extracomment>
        <translation>csv (archivos separados por comas)(%1)</translation>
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
        <translation>De&amp;tener</translation>
    </message>
    <message>
        <source>Opened: %1</source>
        <extracomment>Status line: a table file was opened on the page; %1 is the file&apos;s name.</extracomment>
        <translation>Abierto: %1</translation>
    </message>
    <message>
        <source>Opened from the library: %1</source>
        <extracomment>Status line: an entry of the results library was opened on the page; %1 names the entry.</extracomment>
        <translation>Abierto desde el archivo: %1</translation>
    </message>
    <message>
        <source>Lumaro is busy with the meter on this page: open the file once it is done.</source>
        <translation>Lumaro está ocupado con el medidor en esta página: abra el archivo cuando termine.</translation>
    </message>
</context>
<context>
    <name>PowerPage</name>
    <message>
        <source>No.</source>
        <extracomment>The column of the records&apos; numbers.</extracomment>
        <translation>N.º</translation>
    </message>
    <message>
        <source>REF</source>
        <extracomment>The reference level a reading was taken against (a short column caption).</extracomment>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>The measured optical power (a column caption).</extracomment>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Label</source>
        <extracomment>The column of the user&apos;s labels of the readings (a column caption).</extracomment>
        <translation>Etiqueta</translation>
    </message>
</context>
<context>
    <name>PowerUpload</name>
    <message>
        <source>No Data</source>
        <translation>Sin datos</translation>
    </message>
    <message>
        <source>Data preparing……</source>
        <translation>Preparando datos……</translation>
    </message>
    <message numerus="yes">
        <source>Upload stopped: %1 of %n records read</source>
        <translation>
            <numerusform>Descarga detenida: %1 de %n registro leído</numerusform>
            <numerusform>Descarga detenida: %1 de %n registros leídos</numerusform>
        </translation>
    </message>
    <message>
        <source>Upload stopped: no records read</source>
        <translation>Descarga detenida: no se leyó ningún registro</translation>
    </message>
</context>
<context>
    <name>ThresholdMessages</name>
    <message>
        <source>Are you sure to set the threshold?</source>
        <extracomment>Asked before Set writes the set of the focused row into the meter.</extracomment>
        <translation>¿Seguro que desea escribir el juego de umbrales en el medidor?</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>The title of the question before a write into the meter.</extracomment>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Are you sure to set all ten thresholds?</source>
        <translation>¿Seguro que desea escribir los diez juegos de umbrales en el medidor?</translation>
    </message>
    <message>
        <source>Set No. %1 threshold successfully</source>
        <extracomment>The set (a number from 0 to 9) was written into the meter and confirmed.</extracomment>
        <translation>Juego de umbrales n.º %1 escrito correctamente</translation>
    </message>
    <message>
        <source>Writing set %1...</source>
        <extracomment>Status line while Set all writes the set (a number from 0 to 9) into the meter.</extracomment>
        <translation>Escribiendo el juego %1...</translation>
    </message>
</context>
<context>
    <name>ThresholdPage</name>
    <message>
        <source>Set</source>
        <extracomment>A button: writes the set of the focused row into the meter.</extracomment>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Set all ten...</source>
        <extracomment>In the page&apos;s right-click menu: writes all ten sets into the meter.</extracomment>
        <translation>Escribir los diez juegos...</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>The grid&apos;s first column: the number of the set.</extracomment>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Pass(dBm)</source>
        <extracomment>A column of the grid: the limit a reading must reach to pass, in dBm.</extracomment>
        <translation>Pasa(dBm)</translation>
    </message>
    <message>
        <source>Warn(dBm)</source>
        <extracomment>A column of the grid: the limit below which a reading is a warning, in dBm.</extracomment>
        <translation>Aviso(dBm)</translation>
    </message>
    <message>
        <source>Fail(dBm)</source>
        <extracomment>A column of the grid: the limit below which a reading fails, in dBm.</extracomment>
        <translation>Falla(dBm)</translation>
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
        <translation>VÍDEO:1550nm</translation>
    </message>
</context>
<context>
    <name>ThresholdUpload</name>
    <message>
        <source>Upload stopped: the sets are as they were before</source>
        <translation>Descarga detenida: los juegos quedan como estaban</translation>
    </message>
</context>
<context>
    <name>ThresholdValues</name>
    <message>
        <source>Pass</source>
        <extracomment>The limit of a wavelength that a reading must reach to pass.</extracomment>
        <translation>Pasa</translation>
    </message>
    <message>
        <source>Warn</source>
        <extracomment>The limit below which a reading is a warning.</extracomment>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Fail</source>
        <extracomment>The limit below which a reading fails.</extracomment>
        <translation>Falla</translation>
    </message>
    <message>
        <source>Set No. %1, %2 %3: the limit &quot;%4&quot; is beyond what the meter can hold. Nothing was written.</source>
        <extracomment>%1: the set (0 to 9), %2: its wavelength (&quot;1310nm&quot;), %3: the limit (Pass, Warn or Fail), %4: the limit&apos;s text as the grid shows it (&quot;inf&quot;, &quot;nan&quot;, &quot;400.00&quot;).</extracomment>
        <translation>Juego n.º %1, %2 %3: el límite «%4» supera lo que el medidor puede guardar. No se escribió nada.</translation>
    </message>
</context>
<context>
    <name>ThresholdWriteJob</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A run of set numbers, as in &quot;sets 3 to 9&quot;.</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of set numbers, as in &quot;sets 1, 4 and 6&quot;.</extracomment>
        <translation>%1 y %2</translation>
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
        <translation>el juego %1 se escribió y se confirmó</translation>
    </message>
    <message numerus="yes">
        <source>sets %1 were written and confirmed</source>
        <extracomment>%1 lists the numbers of several sets (&quot;3 to 9&quot;, &quot;1, 4 and 6&quot;).</extracomment>
        <translation>
            <numerusform>el juego %1 se escribió y se confirmó</numerusform>
            <numerusform>los juegos %1 se escribieron y se confirmaron</numerusform>
        </translation>
    </message>
    <message>
        <source>set %1 was sent but not confirmed</source>
        <translation>el juego %1 se envió pero no se confirmó</translation>
    </message>
    <message>
        <source>set %1 was not sent</source>
        <translation>el juego %1 no se envió</translation>
    </message>
    <message numerus="yes">
        <source>sets %1 were not sent</source>
        <translation>
            <numerusform>el juego %1 no se envió</numerusform>
            <numerusform>los juegos %1 no se enviaron</numerusform>
        </translation>
    </message>
    <message>
        <source>No set was to be written.</source>
        <translation>No había ningún juego que escribir.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The end of the summary of a write: the clauses as one sentence.</extracomment>
        <translation>%1.</translation>
    </message>
</context>
</TS>
