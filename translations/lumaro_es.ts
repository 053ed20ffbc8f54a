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
    <name>AcceptanceReport</name>
    <message>
        <source>Acceptance Report</source>
        <translation>Informe de aceptación</translation>
    </message>
    <message>
        <source>NO.</source>
        <extracomment>The record number&apos;s column.</extracomment>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Power(1310)</source>
        <extracomment>The level measured at 1310 nm; keep the wavelength in brackets.</extracomment>
        <translation>Pot.(1310)</translation>
    </message>
    <message>
        <source>Power(1490)</source>
        <translation>Pot.(1490)</translation>
    </message>
    <message>
        <source>Power(1550)</source>
        <translation>Pot.(1550)</translation>
    </message>
    <message>
        <source>Record</source>
        <extracomment>The column of the record&apos;s overall verdict (a narrow column: one short word).</extracomment>
        <translation>Global</translation>
    </message>
    <message>
        <source>Label</source>
        <extracomment>The user&apos;s labels of the readings (a port, an ONT serial).</extracomment>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Pasa</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Falla</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The level is above the Pass limit (too strong).</extracomment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>relative</source>
        <extracomment>A reading relative to a reference (in dB): it is not judged.</extracomment>
        <translation>relativa</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>sin límite</translation>
    </message>
    <message>
        <source>not in order</source>
        <extracomment>The limits are not in order (Pass &gt;= Warn &gt;= Fail does not hold).</extracomment>
        <translation>invertido</translation>
    </message>
    <message>
        <source>no level</source>
        <translation>sin nivel</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The record&apos;s overall verdict when none of its readings has one.</extracomment>
        <translation>nulo</translation>
    </message>
    <message>
        <source>Checked against: %1</source>
        <extracomment>The first line of the summary; %1 is the threshold set or the preset, as named.</extracomment>
        <translation>Comprobado con: %1</translation>
    </message>
    <message>
        <source>%1 Pass %2 / Warn %3 / Fail %4 dBm</source>
        <extracomment>The limits of one wavelength; %1 is the wavelength (&quot;1310 nm&quot;), %2 to %4 the limits.</extracomment>
        <translation>%1 Pasa %2 / Aviso %3 / Falla %4 dBm</translation>
    </message>
    <message>
        <source>%1 no limit</source>
        <extracomment>%1 is the wavelength (&quot;1310 nm&quot;).</extracomment>
        <translation>%1 sin límite</translation>
    </message>
    <message>
        <source>min %1 / mean %2 / max %3 dBm</source>
        <extracomment>The lowest, the mean and the highest level of a wavelength.</extracomment>
        <translation>mín. %1 / media %2 / máx. %3 dBm</translation>
    </message>
    <message numerus="yes">
        <source>%n readings: %1 Pass, %2 Warn, %3 Fail, %4 High, %5 no verdict (%6 relative)</source>
        <extracomment>The readings of one wavelength by verdict; %n readings in all.</extracomment>
        <translation>
            <numerusform>%n lectura: %1 Pasa, %2 Aviso, %3 Falla, %4 Alto, %5 sin veredicto (%6 relativas)</numerusform>
            <numerusform>%n lecturas: %1 Pasa, %2 Aviso, %3 Falla, %4 Alto, %5 sin veredicto (%6 relativas)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not in order at %2 (Pass %3, Warn %4, Fail %5 dBm; Pass &gt;= Warn &gt;= Fail is needed): no verdict there.</source>
        <extracomment>%1 is the threshold set or preset, %2 the wavelength (&quot;1490 nm&quot;), %3 to %5 its limits.</extracomment>
        <translation>%1 no está en orden en %2 (Pasa %3, Aviso %4, Falla %5 dBm; se necesita Pasa &gt;= Aviso &gt;= Falla): sin veredicto allí.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n readings pass (%2 %); %3 warn; %4 fail (%5 too weak, %6 too strong)</source>
        <extracomment>The result over the records: %1 of %n records pass, %2 is their share in per cent (one decimal), %3 warn, %4 fail in all: %5 too weak and %6 too strong.</extracomment>
        <translation>
            <numerusform>%1 de %n lectura pasa (%2 %); %3 con aviso; %4 fallan (%5 demasiado débiles, %6 demasiado fuertes)</numerusform>
            <numerusform>%1 de %n lecturas pasan (%2 %); %3 con aviso; %4 fallan (%5 demasiado débiles, %6 demasiado fuertes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n relative, not judged</source>
        <extracomment>Follows the result line where there are such records.</extracomment>
        <translation>
            <numerusform>; %n relativa, sin juzgar</numerusform>
            <numerusform>; %n relativas, sin juzgar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n without a verdict</source>
        <extracomment>Follows the result line where there are such records.</extracomment>
        <translation>
            <numerusform>; %n sin veredicto</numerusform>
            <numerusform>; %n sin veredicto</numerusform>
        </translation>
    </message>
    <message>
        <source>Pass: Warn ≤ level ≤ Pass. Warn: Fail ≤ level &lt; Warn.</source>
        <extracomment>The rule, first line: the level window of each verdict.</extracomment>
        <translation>Pasa: Aviso ≤ nivel ≤ Pasa. Aviso: Falla ≤ nivel &lt; Aviso.</translation>
    </message>
    <message>
        <source>Fail: below Fail or LO. High: above Pass or HI.</source>
        <extracomment>The rule, second line.</extracomment>
        <translation>Falla: por debajo de Falla o LO. Alto: por encima de Pasa o HI.</translation>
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
    <name>FileKind</name>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>una tubería</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>un archivo no regular</translation>
    </message>
    <message>
        <source>a circle of symbolic links</source>
        <translation>un ciclo de enlaces simbólicos</translation>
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
    <message>
        <source>&amp;Report language</source>
        <extracomment>The language the reports are printed in, when it is not the window&apos;s.</extracomment>
        <translation>Idioma de los &amp;informes</translation>
    </message>
    <message>
        <source>&amp;Same as the window</source>
        <extracomment>Reports are printed in the window&apos;s language.</extracomment>
        <translation>&amp;Igual que la ventana</translation>
    </message>
</context>
<context>
    <name>LibraryCompareWindow</name>
    <message>
        <source>Then</source>
        <extracomment>The reading&apos;s number in the older entry</extracomment>
        <translation>Antes</translation>
    </message>
    <message>
        <source>Now</source>
        <extracomment>The reading&apos;s number in the newer entry</extracomment>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Matched by label</source>
        <translation>Emparejada por etiqueta</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>An entry named, then its label</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>▼ dropped</source>
        <extracomment>The mark of a reading whose level dropped</extracomment>
        <translation>▼ bajó</translation>
    </message>
    <message>
        <source>Entry %1 against entry %2</source>
        <translation>Entrada %1 frente a entrada %2</translation>
    </message>
    <message>
        <source>Then: %1
Now: %2</source>
        <extracomment>The older entry, then the newer one</extracomment>
        <translation>Antes: %1
Ahora: %2</translation>
    </message>
    <message>
        <source>&amp;Drop beyond:</source>
        <extracomment>Readings whose level dropped by more than this are marked</extracomment>
        <translation>&amp;Caída mayor que:</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>1 row; %1 dropped by more than %2 dB</source>
        <translation>1 fila; %1 con una caída de más de %2 dB</translation>
    </message>
    <message numerus="yes">
        <source>%n rows; %1 dropped by more than %2 dB</source>
        <translation>
            <numerusform>%n fila; %1 con una caída de más de %2 dB</numerusform>
            <numerusform>%n filas; %1 con una caída de más de %2 dB</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryEntryChooser</name>
    <message>
        <source>Choose an entry</source>
        <translation>Elegir una entrada</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>labels, header, meter, note, port</source>
        <extracomment>What the search looks in</extracomment>
        <translation>etiquetas, encabezado, medidor, nota, puerto</translation>
    </message>
</context>
<context>
    <name>LibraryLabelsDialog</name>
    <message>
        <source>(none)</source>
        <extracomment>A label in the history that was empty</extracomment>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>Labels of entry %1</source>
        <translation>Etiquetas de la entrada %1</translation>
    </message>
    <message>
        <source>job, site, customer</source>
        <extracomment>What an entry&apos;s label names</extracomment>
        <translation>trabajo, sitio, cliente</translation>
    </message>
    <message>
        <source>&amp;Entry:</source>
        <translation>&amp;Entrada:</translation>
    </message>
    <message>
        <source>&amp;Readings (port, ONT serial, address):</source>
        <extracomment>What a reading&apos;s label names</extracomment>
        <translation>&amp;Lecturas (puerto, número de serie de la ONT, dirección):</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>The reading&apos;s number</extracomment>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>&amp;History, newest first:</source>
        <translation>&amp;Historial, lo más reciente primero:</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Who</source>
        <translation>Quién</translation>
    </message>
    <message>
        <source>Label of</source>
        <translation>Etiqueta de</translation>
    </message>
    <message>
        <source>Was → now</source>
        <translation>Antes → ahora</translation>
    </message>
    <message>
        <source>entry</source>
        <extracomment>The label of the entry itself</extracomment>
        <translation>entrada</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>lectura %1</translation>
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
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>Medidor</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Where the entry came from: the port, or the file opened</extracomment>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Of the readings, those no earlier entry of the meter holds: &quot;3 of 40&quot;</extracomment>
        <translation>Nuevas</translation>
    </message>
    <message>
        <source>Ended</source>
        <extracomment>How the upload ended: complete, stopped, interrupted</extracomment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Acceptance</source>
        <translation>Aceptación</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Thresholds</source>
        <translation>Umbrales</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Of 40 readings, 3 that no earlier entry of the meter holds: &quot;3 of 40&quot;</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>opened %1</source>
        <extracomment>An entry&apos;s source: the file it was opened from</extracomment>
        <translation>abierto: %1</translation>
    </message>
    <message>
        <source>written to %1</source>
        <extracomment>An entry&apos;s source: the port of the meter its sets were written to</extracomment>
        <translation>escrito en %1</translation>
    </message>
    <message>
        <source>stopped at %1 of %2</source>
        <extracomment>The upload was stopped after 12 of 40 records</extracomment>
        <translation>detenida en %1 de %2</translation>
    </message>
    <message>
        <source>interrupted at %1 of %2</source>
        <extracomment>The upload was interrupted after 12 of 40 records</extracomment>
        <translation>interrumpida en %1 de %2</translation>
    </message>
    <message>
        <source>complete</source>
        <extracomment>The upload read every record</extracomment>
        <translation>completa</translation>
    </message>
    <message>
        <source>entry %1 of %2 from %3</source>
        <extracomment>An entry named in a message: &quot;entry 12 of 2026-12-19 09:14 from /dev/ttyUSB0&quot;</extracomment>
        <translation>entrada %1 del %2 (%3)</translation>
    </message>
    <message>
        <source>(its table does not read)</source>
        <translation>(su tabla no se puede leer)</translation>
    </message>
    <message>
        <source>Against %1</source>
        <extracomment>The Acceptance column&apos;s heading while limits are in use: &quot;Against Set 1&quot;</extracomment>
        <translation>Frente a %1</translation>
    </message>
</context>
<context>
    <name>LibrarySqlStore</name>
    <message>
        <source>%1 was written by a newer Lumaro (library version %2, this one knows %3); it is opened read-only</source>
        <extracomment>The library, a version of it this program does not know, the version this program knows</extracomment>
        <translation>%1 fue escrito por un Lumaro más reciente (versión de archivo %2, este conoce la %3); se abre solo para lectura</translation>
    </message>
    <message>
        <source>%1; the disk is full</source>
        <extracomment>An error of the library&apos;s file, then why it most likely came</extracomment>
        <translation>%1; el disco está lleno</translation>
    </message>
    <message>
        <source>not a library (not a file); it was left as it is</source>
        <translation>no es un archivo de resultados (no es un archivo común); se dejó como estaba</translation>
    </message>
    <message>
        <source>cannot create its folder</source>
        <translation>no se puede crear su carpeta</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt SQL is not installed</source>
        <translation>el controlador SQLite de Qt SQL no está instalado</translation>
    </message>
    <message>
        <source>cannot be read: %1; the disk is full; it was left as it is</source>
        <translation>no se puede leer: %1; el disco está lleno; se dejó como estaba</translation>
    </message>
    <message>
        <source>cannot be read: %1; it was left as it is</source>
        <translation>no se puede leer: %1; se dejó como estaba</translation>
    </message>
    <message>
        <source>not a library, or damaged (%1); it was left as it is</source>
        <translation>no es un archivo de resultados, o está dañado (%1); se dejó como estaba</translation>
    </message>
    <message>
        <source>the library is damaged (%1); it was left as it is</source>
        <translation>el archivo de resultados está dañado (%1); se dejó como estaba</translation>
    </message>
    <message>
        <source>not a library; it was left as it is</source>
        <translation>no es un archivo de resultados; se dejó como estaba</translation>
    </message>
    <message>
        <source>the PostgreSQL driver of Qt SQL is not installed</source>
        <translation>el controlador PostgreSQL de Qt SQL no está instalado</translation>
    </message>
    <message>
        <source>the database holds tables that are not a library; it was left as it is</source>
        <translation>la base de datos contiene tablas que no son un archivo de resultados; se dejó como estaba</translation>
    </message>
    <message>
        <source>could not keep a copy before bringing it up to date: %1</source>
        <translation>no se pudo guardar una copia antes de actualizarlo: %1</translation>
    </message>
    <message>
        <source>could not bring the library to version %1: %2</source>
        <translation>no se pudo llevar el archivo de resultados a la versión %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The library&apos;s file or server, then what went wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <extracomment>What SQLite&apos;s check found wrong with the file</extracomment>
        <translation>dañado: %1</translation>
    </message>
    <message>
        <source>%1 readings belong to no entry</source>
        <translation>lecturas sin entrada: %1</translation>
    </message>
    <message>
        <source>%1 entries lack readings</source>
        <translation>entradas a las que les faltan lecturas: %1</translation>
    </message>
    <message>
        <source>%1: ok, library version %2, %3 entries, %4 of them in the Trash</source>
        <extracomment>lumaro-cli&apos;s check of a sound library: its URL, version, entries, entries in the Trash</extracomment>
        <translation>%1: correcto, versión de archivo %2, entradas: %3, en la papelera: %4</translation>
    </message>
    <message>
        <source>delete not done: %1</source>
        <translation>no se eliminó: %1</translation>
    </message>
    <message>
        <source>restore not done: %1</source>
        <translation>no se restauró: %1</translation>
    </message>
    <message>
        <source>no entry %1 outside the Trash</source>
        <translation>no hay entrada %1 fuera de la papelera</translation>
    </message>
    <message>
        <source>no entry %1 in the Trash</source>
        <translation>no hay entrada %1 en la papelera</translation>
    </message>
    <message>
        <source>storing the entry not done: %1</source>
        <translation>no se guardó la entrada: %1</translation>
    </message>
    <message>
        <source>the label edit not done: %1</source>
        <translation>no se modificó la etiqueta: %1</translation>
    </message>
    <message>
        <source>no entry %1</source>
        <translation>no hay entrada %1</translation>
    </message>
    <message>
        <source>entry %1 has no reading %2</source>
        <translation>la entrada %1 no tiene lectura %2</translation>
    </message>
    <message>
        <source>a meter is named by its port&apos;s USB serial, or its port</source>
        <translation>un medidor se nombra por el número de serie USB de su puerto, o por su puerto</translation>
    </message>
    <message>
        <source>naming the meter not done: %1</source>
        <translation>no se nombró el medidor: %1</translation>
    </message>
</context>
<context>
    <name>LibraryUrl</name>
    <message>
        <source>not a library URL: %1 (%2)</source>
        <extracomment>The text given, then the form a library URL has or what is wrong with it</extracomment>
        <translation>no es una URL de archivo de resultados: %1 (%2)</translation>
    </message>
    <message>
        <source>a library URL with a password is refused: the password belongs in ~/.pgpass or PGPASSWORD</source>
        <translation>se rechaza una URL de archivo de resultados con contraseña: la contraseña va en ~/.pgpass o PGPASSWORD</translation>
    </message>
    <message>
        <source>the port is not a number</source>
        <translation>el puerto no es un número</translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>All kinds</source>
        <translation>Todos los tipos</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Thresholds</source>
        <translation>Umbrales</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 entrada</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n entrada</numerusform>
            <numerusform>%n entradas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 entry in the Trash (kept %1 days)</source>
        <extracomment>%1 is the number of days the Trash keeps an entry</extracomment>
        <translation>1 entrada en la papelera (se guarda %1 días)</translation>
    </message>
    <message numerus="yes">
        <source>%n entries in the Trash (kept %1 days)</source>
        <translation>
            <numerusform>%n entrada en la papelera (se guarda %1 días)</numerusform>
            <numerusform>%n entradas en la papelera (se guardan %1 días)</numerusform>
        </translation>
    </message>
    <message>
        <source>No library: %1</source>
        <translation>Sin archivo de resultados: %1</translation>
    </message>
    <message>
        <source>The library could not be opened: %1</source>
        <translation>No se pudo abrir el archivo de resultados: %1</translation>
    </message>
    <message>
        <source>The library could not be read: %1</source>
        <translation>No se pudo leer el archivo de resultados: %1</translation>
    </message>
    <message>
        <source>Opening the library...</source>
        <translation>Abriendo el archivo de resultados...</translation>
    </message>
    <message>
        <source>No library</source>
        <translation>Sin archivo de resultados</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>The status line: the count of entries, then what the last action did</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Entry %1 is no longer in the library.</source>
        <translation>La entrada %1 ya no está en el archivo de resultados.</translation>
    </message>
    <message>
        <source>%1 was not opened: %2</source>
        <translation>%1 no se abrió: %2</translation>
    </message>
    <message>
        <source>opened %1</source>
        <translation>se abrió %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>%1 cannot be exported: its table does not read (%2).</source>
        <translation>%1 no se puede exportar: su tabla no se puede leer (%2).</translation>
    </message>
    <message>
        <source>pdf (PDF files)(*.pdf)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses at the end stays as it is</extracomment>
        <translation>pdf (archivos PDF)(*.pdf)</translation>
    </message>
    <message>
        <source>csv (comma separated files)(*.csv)</source>
        <translation>csv (archivos separados por comas)(*.csv)</translation>
    </message>
    <message>
        <source>exported %1 to %2</source>
        <translation>se exportó %1 a %2</translation>
    </message>
    <message>
        <source>1 label of %1 stored, the others not: %2</source>
        <translation>1 etiqueta de %1 guardada, las demás no: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n labels of %1 stored, the others not: %2</source>
        <translation>
            <numerusform>%n etiqueta de %1 guardada, las demás no: %2</numerusform>
            <numerusform>%n etiquetas de %1 guardadas, las demás no: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>no label of %1 changed</source>
        <translation>ninguna etiqueta de %1 cambió</translation>
    </message>
    <message>
        <source>1 label of %1 stored</source>
        <translation>1 etiqueta de %1 guardada</translation>
    </message>
    <message numerus="yes">
        <source>%n labels of %1 stored</source>
        <translation>
            <numerusform>%n etiqueta de %1 guardada</numerusform>
            <numerusform>%n etiquetas de %1 guardadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare %1 with:</source>
        <translation>Comparar %1 con:</translation>
    </message>
    <message>
        <source>it is no longer in the library</source>
        <translation>ya no está en el archivo de resultados</translation>
    </message>
    <message>
        <source>it holds no power readings</source>
        <translation>no contiene lecturas de potencia</translation>
    </message>
    <message>
        <source>entry %1 cannot be compared: %2</source>
        <translation>la entrada %1 no se puede comparar: %2</translation>
    </message>
    <message>
        <source>Move %1 to the Trash? The Trash keeps it %2 days; it can be restored from there.</source>
        <translation>¿Mover %1 a la papelera? La papelera la guarda %2 días; desde allí se puede restaurar.</translation>
    </message>
    <message>
        <source>Move to the Trash</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>%1 was not moved to the Trash: %2</source>
        <translation>%1 no se movió a la papelera: %2</translation>
    </message>
    <message>
        <source>%1 was not restored: %2</source>
        <translation>%1 no se restauró: %2</translation>
    </message>
    <message>
        <source>moved %1 to the Trash</source>
        <translation>se movió %1 a la papelera</translation>
    </message>
    <message>
        <source>restored %1</source>
        <translation>se restauró %1</translation>
    </message>
    <message>
        <source>Library — Trash</source>
        <translation>Archivo de resultados — Papelera</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Archivo de resultados</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Exportar &amp;CSV...</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>Exportar &amp;PDF...</translation>
    </message>
    <message>
        <source>Edit &amp;labels...</source>
        <translation>Editar e&amp;tiquetas...</translation>
    </message>
    <message>
        <source>Co&amp;mpare with...</source>
        <translation>Co&amp;mparar con...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Elimi&amp;nar</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Trash</source>
        <translation>Pape&amp;lera</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>labels, header, meter, note, port</source>
        <extracomment>What the search looks in</extracomment>
        <translation>etiquetas, encabezado, medidor, nota, puerto</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>T&amp;ipo:</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <extracomment>The first day of the entries listed</extracomment>
        <translation>&amp;Desde</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <extracomment>The last day of the entries listed</extracomment>
        <translation>&amp;Hasta</translation>
    </message>
</context>
<context>
    <name>LumaroApp</name>
    <message>
        <source>could not write the screenshot to %1</source>
        <extracomment>On the terminal, after &quot;lumaro: &quot;; %1 is the file.</extracomment>
        <translation>no se pudo escribir la captura de pantalla en %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;About Lumaro...</source>
        <translation>&amp;Acerca de Lumaro...</translation>
    </message>
    <message>
        <source>Company Name:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Data Manager</source>
        <extracomment>The main window&apos;s title.</extracomment>
        <translation>Gestor de datos</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>A&amp;brir...</translation>
    </message>
    <message>
        <source>&amp;Library...</source>
        <translation>Archivo de &amp;resultados...</translation>
    </message>
    <message>
        <source>&amp;Name this meter...</source>
        <translation>&amp;Nombrar este medidor...</translation>
    </message>
    <message>
        <source>this run keeps none (--no-library)</source>
        <extracomment>Why there is no library: the program was started with --no-library.</extracomment>
        <translation>esta ejecución no guarda ninguno (--no-library)</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <extracomment>%1 is the file, %2 why it is refused.</extracomment>
        <translation>No se pudo abrir %1: %2.</translation>
    </message>
    <message>
        <source>its table does not read (%1)</source>
        <extracomment>Why a library entry cannot be opened; %1 is what is wrong with its table.</extracomment>
        <translation>su tabla no se puede leer (%1)</translation>
    </message>
    <message>
        <source>csv (comma separated files)</source>
        <extracomment>The type of the table files in the open dialog, before their pattern &quot;(*.csv)&quot;.</extracomment>
        <translation>csv (archivos separados por comas)</translation>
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
    <name>PageKind</name>
    <message>
        <source>Acceptance</source>
        <extracomment>The tab of the acceptance page.</extracomment>
        <translation>Aceptación</translation>
    </message>
    <message>
        <source>Threshold</source>
        <extracomment>The tab of the threshold page.</extracomment>
        <translation>Umbrales</translation>
    </message>
    <message>
        <source>Optical Power</source>
        <extracomment>The tab of the optical power page.</extracomment>
        <translation>Potencia óptica</translation>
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
        <translation>Abierto desde el archivo de resultados: %1</translation>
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
    <name>PowerReport</name>
    <message>
        <source>Optical Power Data Report</source>
        <translation>Informe de potencia óptica</translation>
    </message>
    <message>
        <source>NO.</source>
        <extracomment>The record number&apos;s column.</extracomment>
        <translation>N.º</translation>
    </message>
    <message>
        <source>REF(1310)</source>
        <extracomment>The reference level at 1310 nm; keep the wavelength in brackets.</extracomment>
        <translation>Ref.(1310)</translation>
    </message>
    <message>
        <source>Power(1310)</source>
        <translation>Pot.(1310)</translation>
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
        <translation>Pot.(1490)</translation>
    </message>
    <message>
        <source>REF(1550)</source>
        <translation>Ref.(1550)</translation>
    </message>
    <message>
        <source>Power(1550)</source>
        <translation>Pot.(1550)</translation>
    </message>
    <message>
        <source>Label</source>
        <extracomment>The user&apos;s labels of the readings (a port, an ONT serial).</extracomment>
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
    <name>ReportPage</name>
    <message>
        <source>Company Name:%1</source>
        <extracomment>The header field of the company, as the window&apos;s header names it; %1 is what the user typed.</extracomment>
        <translation>Empresa: %1</translation>
    </message>
    <message>
        <source>User Name:%1</source>
        <extracomment>%1 is the user&apos;s name as typed in the window&apos;s header.</extracomment>
        <translation>Usuario: %1</translation>
    </message>
    <message>
        <source>Note:%1</source>
        <extracomment>%1 is the note typed in the window&apos;s header.</extracomment>
        <translation>Nota: %1</translation>
    </message>
    <message>
        <source>Date:%1</source>
        <extracomment>The footer&apos;s date; %1 is the date, written the way this language writes dates.</extracomment>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>Page Num:%1/%2</source>
        <extracomment>The footer of the optical power and threshold reports: page %1 of %2 pages.</extracomment>
        <translation>Página %1/%2</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The footer of the acceptance report: page %1 of %2 pages.</extracomment>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>The folder for the PDF file does not exist.</source>
        <translation>La carpeta del archivo PDF no existe.</translation>
    </message>
    <message>
        <source>There is a folder of that name: it is not a file, and the PDF file cannot take its place.</source>
        <translation>Ya hay una carpeta con ese nombre: no es un archivo y el archivo PDF no puede ocupar su lugar.</translation>
    </message>
    <message>
        <source>There is a device of that name: it is not a file, and the PDF file cannot take its place.</source>
        <translation>Ya hay un dispositivo con ese nombre: no es un archivo y el archivo PDF no puede ocupar su lugar.</translation>
    </message>
    <message>
        <source>There is a named pipe of that name: it is not a file, and the PDF file cannot take its place.</source>
        <translation>Ya hay una tubería con nombre con ese nombre: no es un archivo y el archivo PDF no puede ocupar su lugar.</translation>
    </message>
    <message>
        <source>There is a socket of that name: it is not a file, and the PDF file cannot take its place.</source>
        <translation>Ya hay un socket con ese nombre: no es un archivo y el archivo PDF no puede ocupar su lugar.</translation>
    </message>
    <message>
        <source>What is at that name is not a file (links that go round in a circle?); the PDF file cannot take its place.</source>
        <translation>Lo que hay con ese nombre no es un archivo (¿enlaces que forman un círculo?); el archivo PDF no puede ocupar su lugar.</translation>
    </message>
    <message>
        <source>The PDF file cannot be created in that folder: it is not writable.</source>
        <translation>No se puede crear el archivo PDF en esa carpeta: no tiene permiso de escritura.</translation>
    </message>
    <message>
        <source>The name of the PDF file is longer than its folder takes.</source>
        <translation>El nombre del archivo PDF es más largo de lo que admite su carpeta.</translation>
    </message>
    <message>
        <source>The PDF file there is locked by another program or read-only; it is kept as it is.</source>
        <translation>El archivo PDF que hay allí está bloqueado por otro programa o es de solo lectura; se conserva como está.</translation>
    </message>
    <message>
        <source>The PDF file there belongs to another user, and only they may replace it in that folder.</source>
        <translation>El archivo PDF que hay allí pertenece a otro usuario, y solo él puede reemplazarlo en esa carpeta.</translation>
    </message>
    <message>
        <source>The name of the PDF file leads through a link of another user in a shared folder; such a link is not followed.</source>
        <translation>El nombre del archivo PDF pasa por un enlace de otro usuario en una carpeta compartida; no se sigue un enlace así.</translation>
    </message>
    <message>
        <source>The PDF file could not be written completely.</source>
        <translation>No se pudo escribir el archivo PDF completo.</translation>
    </message>
    <message>
        <source>The PDF file could not be written completely; the file that was there is kept.</source>
        <translation>No se pudo escribir el archivo PDF completo; se conserva el archivo que había.</translation>
    </message>
    <message>
        <source>The PDF file could not be written completely; no file was made.</source>
        <translation>No se pudo escribir el archivo PDF completo; no se creó ningún archivo.</translation>
    </message>
    <message>
        <source>The PDF file could not be written completely (%1); the file that was there is kept.</source>
        <extracomment>%1 is the system&apos;s reason (&quot;No space left on device&quot;).</extracomment>
        <translation>No se pudo escribir el archivo PDF completo (%1); se conserva el archivo que había.</translation>
    </message>
    <message>
        <source>The PDF file could not be written completely (%1); no file was made.</source>
        <translation>No se pudo escribir el archivo PDF completo (%1); no se creó ningún archivo.</translation>
    </message>
</context>
<context>
    <name>ReportPreviewWindow</name>
    <message>
        <source>Print</source>
        <extracomment>The print preview window&apos;s title.</extracomment>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>Página &amp;siguiente</translation>
    </message>
    <message>
        <source>Pre&amp;v Page</source>
        <translation>Página &amp;anterior</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>A&amp;mpliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <extracomment>The button that shows one page again, beside &quot;Pre&amp;v Page&quot;; &quot;&amp;Two Page&quot; shows two.</extracomment>
        <translation>&amp;Una página</translation>
    </message>
    <message>
        <source>&amp;Two Page</source>
        <translation>&amp;Dos páginas</translation>
    </message>
    <message>
        <source>Pages %1-%2 of %3</source>
        <extracomment>The status line of the preview: the two pages in sight, of all the report&apos;s pages.</extracomment>
        <translation>Páginas %1-%2 de %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>ReportPrintHost</name>
    <message>
        <source>The report could not be printed; please check the printer or the file name.</source>
        <translation>No se pudo imprimir el informe; compruebe la impresora o el nombre del archivo.</translation>
    </message>
    <message>
        <source>Nothing was printed: the pages chosen are not in the report, which has 1 page.</source>
        <translation>No se imprimió nada: las páginas elegidas no están en el informe, que tiene 1 página.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was printed: the pages chosen are not in the report, which has %n pages.</source>
        <translation>
            <numerusform>No se imprimió nada: las páginas elegidas no están en el informe, que tiene %n página.</numerusform>
            <numerusform>No se imprimió nada: las páginas elegidas no están en el informe, que tiene %n páginas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The report cannot be printed or previewed: %1</source>
        <extracomment>%1 says why the printing module could not be opened.</extracomment>
        <translation>No se puede imprimir ni previsualizar el informe: %1</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>no file name was given</source>
        <translation>no se indicó ningún nombre de archivo</translation>
    </message>
    <message>
        <source>it is no file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>es %1, no un archivo</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>su carpeta no existe</translation>
    </message>
    <message>
        <source>it is locked by another program or read-only</source>
        <translation>está bloqueado por otro programa o es de solo lectura</translation>
    </message>
    <message>
        <source>it belongs to another user, and only they may replace it in that folder</source>
        <translation>pertenece a otro usuario, y en esa carpeta solo él puede reemplazarlo</translation>
    </message>
    <message>
        <source>its name leads through a link of another user in a shared folder, which is not followed</source>
        <translation>su nombre pasa por un enlace de otro usuario en una carpeta compartida, que no se sigue</translation>
    </message>
    <message>
        <source>no file can be made in its folder</source>
        <translation>no se puede crear ningún archivo en su carpeta</translation>
    </message>
    <message>
        <source>its name is longer than its folder takes</source>
        <translation>su nombre es más largo de lo que admite su carpeta</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>no se pudo escribir</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2; the file that was there is kept.</source>
        <extracomment>%1 is the file, %2 why it could not be saved.</extracomment>
        <translation>No se pudo guardar %1: %2; se conserva el archivo que había.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>No se pudo guardar %1: %2.</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la carpeta %1 no existe</translation>
    </message>
    <message>
        <source>the file there belongs to another user, and in %1 only its owner may replace it</source>
        <translation>el archivo que hay allí pertenece a otro usuario, y en %1 solo su propietario puede reemplazarlo</translation>
    </message>
    <message>
        <source>%1 is a link of another user in the shared folder %2, and is not followed</source>
        <extracomment>%1 is the link, %2 the folder it is in.</extracomment>
        <translation>%1 es un enlace de otro usuario en la carpeta compartida %2, y no se sigue</translation>
    </message>
    <message>
        <source>files cannot be created in %1</source>
        <translation>no se pueden crear archivos en %1</translation>
    </message>
    <message>
        <source>the name is longer than %1 bytes, the longest the folder takes</source>
        <extracomment>%1 is a number of bytes.</extracomment>
        <translation>el nombre supera los %1 bytes, lo máximo que admite la carpeta</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>No se indicó ningún nombre de archivo.</translation>
    </message>
    <message>
        <source>Cannot save to %1: %2.</source>
        <extracomment>%1 is the file, %2 what is in the way.</extracomment>
        <translation>No se puede guardar en %1: %2.</translation>
    </message>
    <message>
        <source>Document has been locked by another application!Please close the other application and try again later.</source>
        <translation>¡Otra aplicación ha bloqueado el documento! Cierre la otra aplicación y vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>The file could not be saved. Please check the folder and the free disk space.</source>
        <translation>No se pudo guardar el archivo. Compruebe la carpeta y el espacio libre en el disco.</translation>
    </message>
</context>
<context>
    <name>TableCsvFormat</name>
    <message>
        <source>power</source>
        <extracomment>The kind of a table file, in &quot;a %1 table&quot;.</extracomment>
        <translation>potencia</translation>
    </message>
    <message>
        <source>threshold</source>
        <extracomment>The kind of a table file, in &quot;a %1 table&quot;.</extracomment>
        <translation>umbrales</translation>
    </message>
    <message>
        <source>verdict</source>
        <extracomment>The kind of a table file, in &quot;a %1 table&quot;.</extracomment>
        <translation>veredictos</translation>
    </message>
</context>
<context>
    <name>TableCsvReader</name>
    <message>
        <source>the quoted field is not closed</source>
        <translation>el campo entre comillas no está cerrado</translation>
    </message>
    <message>
        <source>there is more after the closing quote</source>
        <translation>hay más texto después de las comillas de cierre</translation>
    </message>
    <message>
        <source>character %1 is not printable ASCII</source>
        <translation>el carácter %1 no es ASCII imprimible</translation>
    </message>
    <message numerus="yes">
        <source>the line has %n fields, %1 expected</source>
        <extracomment>%n fields the line has, %1 the fields it should have.</extracomment>
        <translation>
            <numerusform>la línea tiene %n campo, se esperaban %1</numerusform>
            <numerusform>la línea tiene %n campos, se esperaban %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the header is %1, %2 expected</source>
        <extracomment>%1 is the header in the file, %2 the one expected.</extracomment>
        <translation>el encabezado es %1, se esperaba %2</translation>
    </message>
    <message numerus="yes">
        <source>the header line has %n fields</source>
        <translation>
            <numerusform>la línea de encabezado tiene %n campo</numerusform>
            <numerusform>la línea de encabezado tiene %n campos</numerusform>
        </translation>
    </message>
    <message>
        <source>; a %1 table has %2</source>
        <extracomment>After &quot;the header line has 9 fields&quot;: %1 is the kind of table, %2 its fields.</extracomment>
        <translation>; una tabla de %1 tiene %2</translation>
    </message>
    <message>
        <source>, a %1 table %2</source>
        <extracomment>After &quot;; a power table has 8&quot;: %1 is the kind of table, %2 its fields.</extracomment>
        <translation>, una de %1, %2</translation>
    </message>
    <message>
        <source>NO. is %1, %2 expected</source>
        <extracomment>NO. is the table&apos;s number column, as its header names it.</extracomment>
        <translation>NO. es %1, se esperaba %2</translation>
    </message>
    <message>
        <source>%1 is not a number in %2</source>
        <extracomment>%1 is the field, %2 the unit (dBm).</extracomment>
        <translation>%1 no es un número en %2</translation>
    </message>
    <message>
        <source>line %1, field %2: %3</source>
        <extracomment>%1 is the line, %2 the field, %3 what is wrong there.</extracomment>
        <translation>línea %1, campo %2: %3</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is the line, %2 what is wrong there.</extracomment>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>the file is larger than any table file</source>
        <translation>el archivo es más grande que cualquier archivo de tabla</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the second header line is missing</source>
        <translation>falta la segunda línea de encabezado</translation>
    </message>
    <message numerus="yes">
        <source>a %1 table has at most %n data lines</source>
        <extracomment>%1 is the kind of table.</extracomment>
        <translation>
            <numerusform>una tabla de %1 tiene como máximo %n línea de datos</numerusform>
            <numerusform>una tabla de %1 tiene como máximo %n líneas de datos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file ends here; a %1 table has %n data lines</source>
        <extracomment>%1 is the kind of table.</extracomment>
        <translation>
            <numerusform>el archivo termina aquí; una tabla de %1 tiene %n línea de datos</numerusform>
            <numerusform>el archivo termina aquí; una tabla de %1 tiene %n líneas de datos</numerusform>
        </translation>
    </message>
    <message>
        <source>the path names %1, not a file</source>
        <translation>la ruta indica %1, no un archivo</translation>
    </message>
    <message>
        <source>the file cannot be opened: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>no se puede abrir el archivo: %1</translation>
    </message>
    <message>
        <source>the path names no file</source>
        <translation>la ruta no indica ningún archivo</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>no se puede leer el archivo: %1</translation>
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
    <name>ThresholdReport</name>
    <message>
        <source>Threshold Data Report</source>
        <translation>Informe de umbrales</translation>
    </message>
    <message>
        <source>NO.</source>
        <extracomment>The threshold set&apos;s number.</extracomment>
        <translation>N.º</translation>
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
<context>
    <name>WindowLibrary</name>
    <message>
        <source>not stored in the library: %1</source>
        <extracomment>On a page&apos;s status line; %1 says why the library did not store the table.</extracomment>
        <translation>no se guardó en el archivo de resultados: %1</translation>
    </message>
    <message>
        <source>already in the library as entry %1</source>
        <translation>ya está en el archivo de resultados como entrada %1</translation>
    </message>
    <message numerus="yes">
        <source>kept in the library as entry %1, %2 of %n readings new</source>
        <extracomment>%1 is the entry&apos;s number, %2 how many of the upload&apos;s %n readings the library did not hold yet.</extracomment>
        <translation>
            <numerusform>guardado en el archivo de resultados como entrada %1, %2 de %n lectura nueva</numerusform>
            <numerusform>guardado en el archivo de resultados como entrada %1, %2 de %n lecturas nuevas</numerusform>
        </translation>
    </message>
    <message>
        <source>kept in the library as entry %1</source>
        <translation>guardado en el archivo de resultados como entrada %1</translation>
    </message>
    <message>
        <source>the meter was not named: %1</source>
        <extracomment>On a page&apos;s status line; %1 says why the library did not keep the meter&apos;s name.</extracomment>
        <translation>no se dio nombre al medidor: %1</translation>
    </message>
    <message>
        <source>Name this meter</source>
        <translation>Nombrar este medidor</translation>
    </message>
    <message>
        <source>The name of meter %1 in the library:</source>
        <extracomment>%1 is the meter&apos;s key: its USB serial number, or its port.</extracomment>
        <translation>Nombre del medidor %1 en el archivo de resultados:</translation>
    </message>
    <message>
        <source>the meter is named &quot;%1&quot; in the library</source>
        <translation>el medidor se llama «%1» en el archivo de resultados</translation>
    </message>
</context>
</TS>
