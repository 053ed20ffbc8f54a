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
    <name>CliCheck</name>
    <message>
        <source>preset not read: %1</source>
        <translation>preajuste no leído: %1</translation>
    </message>
    <message>
        <source>cannot write the verdicts to standard output: %1</source>
        <translation>no se pueden escribir los veredictos en la salida estándar: %1</translation>
    </message>
    <message>
        <source>give --thresholds FILE --set N or --preset NAME, not both</source>
        <translation>indique --thresholds FILE --set N o --preset NAME, no ambos</translation>
    </message>
    <message>
        <source>%1 needs --thresholds FILE --set N or --preset NAME</source>
        <translation>%1 necesita --thresholds FILE --set N o --preset NAME</translation>
    </message>
    <message>
        <source>--thresholds FILE and --set N go together</source>
        <translation>--thresholds FILE y --set N van juntos</translation>
    </message>
    <message>
        <source>--verdicts needs a file name (- for standard output)</source>
        <translation>--verdicts necesita un nombre de archivo (- para la salida estándar)</translation>
    </message>
    <message>
        <source>--verdicts names a file the command also reads or writes</source>
        <translation>--verdicts nombra un archivo que el comando también lee o escribe</translation>
    </message>
    <message>
        <source>--csv - and --verdicts - cannot both go to standard output</source>
        <translation>--csv - y --verdicts - no pueden ir ambos a la salida estándar</translation>
    </message>
    <message>
        <source>no preset &quot;%1&quot;; the presets are %2</source>
        <extracomment>%2 the presets&apos; names, &quot;gpon-b+, gpon-c+&quot;, or &quot;none&quot;</extracomment>
        <translation>no hay preajuste «%1»; los preajustes son: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Cannot read the threshold sets %1: %2</source>
        <translation>No se pueden leer los juegos de umbrales %1: %2</translation>
    </message>
    <message>
        <source>Cannot judge: %1; nothing written</source>
        <translation>No se puede evaluar: %1; no se escribió nada</translation>
    </message>
    <message>
        <source>verdicts written to %1</source>
        <translation>veredictos escritos en %1</translation>
    </message>
    <message>
        <source>check needs --csv FILE, a saved power table</source>
        <translation>check necesita --csv FILE, una tabla de potencia guardada</translation>
    </message>
    <message>
        <source>check reads a saved file and writes files: give their names</source>
        <translation>check lee un archivo guardado y escribe archivos: indique sus nombres</translation>
    </message>
    <message>
        <source>--pdf needs a file name</source>
        <translation>--pdf necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>--csv and --pdf name the same file; the table would be lost</source>
        <translation>--csv y --pdf nombran el mismo archivo; se perdería la tabla</translation>
    </message>
    <message>
        <source>Cannot read the power table %1: %2</source>
        <translation>No se puede leer la tabla de potencia %1: %2</translation>
    </message>
</context>
<context>
    <name>CliLibrary</name>
    <message>
        <source>a date is YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS</source>
        <translation>una fecha es AAAA-MM-DD o AAAA-MM-DDTHH:MM:SS</translation>
    </message>
    <message>
        <source>--kind is power or thresholds</source>
        <translation>--kind es power o thresholds</translation>
    </message>
    <message>
        <source>%1 needs the ID of one entry</source>
        <translation>%1 necesita el ID de una entrada</translation>
    </message>
    <message>
        <source>--csv needs a file name, or - for standard output</source>
        <translation>--csv necesita un nombre de archivo, o - para la salida estándar</translation>
    </message>
    <message>
        <source>entry %1 moved to the Trash (kept %2 days)</source>
        <translation>entrada %1 movida a la papelera (se guarda %2 días)</translation>
    </message>
    <message>
        <source>entry %1 restored</source>
        <translation>entrada %1 restaurada</translation>
    </message>
    <message>
        <source>library: %1</source>
        <extracomment>A failure of the results library: %1 says what failed</extracomment>
        <translation>archivo de resultados: %1</translation>
    </message>
    <message>
        <source>no entry %1</source>
        <translation>no existe la entrada %1</translation>
    </message>
    <message>
        <source>the entry was not stored in the library: %1</source>
        <translation>la entrada no se guardó en el archivo de resultados: %1</translation>
    </message>
    <message>
        <source>kept in the library as entry %1</source>
        <translation>guardado en el archivo de resultados como entrada %1</translation>
    </message>
    <message>
        <source>library needs a command: list, show, label, name-meter, compare, export, delete, restore or check</source>
        <translation>library necesita un comando: list, show, label, name-meter, compare, export, delete, restore o check</translation>
    </message>
    <message>
        <source>unknown library command &apos;%1&apos;</source>
        <translation>comando de library desconocido «%1»</translation>
    </message>
</context>
<context>
    <name>CliLibraryCommands</name>
    <message>
        <source>library label needs the ID of one entry and the label&apos;s text</source>
        <translation>library label necesita el ID de una entrada y el texto de la etiqueta</translation>
    </message>
    <message>
        <source>--reading is the reading&apos;s number, from 1</source>
        <translation>--reading es el número de la lectura, desde 1</translation>
    </message>
    <message>
        <source>library name-meter needs the meter&apos;s key (its port&apos;s USB serial, or the port) and its name</source>
        <translation>library name-meter necesita la clave del medidor (el número de serie USB de su puerto, o el puerto) y su nombre</translation>
    </message>
    <message>
        <source>library compare needs the IDs of two power entries</source>
        <translation>library compare necesita los ID de dos entradas de potencia</translation>
    </message>
    <message>
        <source>--drop is a figure in dB, 0 or more</source>
        <translation>--drop es un valor en dB, 0 o más</translation>
    </message>
    <message>
        <source>entry %1 holds %2, not power readings</source>
        <extracomment>%2 is the entry&apos;s kind as the library names it: thresholds</extracomment>
        <translation>la entrada %1 contiene %2, no lecturas de potencia</translation>
    </message>
    <message>
        <source>library export needs --pdf FILE</source>
        <translation>library export necesita --pdf FILE</translation>
    </message>
    <message>
        <source>entry %1 holds no table a report is made of: %2</source>
        <translation>la entrada %1 no contiene ninguna tabla de la que hacer un informe: %2</translation>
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
        <translation>Uso: lumaro-cli [OPTION]... COMMAND [ARGUMENT]...
Descarga, guarda, informa y escribe los datos de un medidor de potencia óptica
PON.

Comandos:
  ports            listar los puertos serie donde se busca el medidor
  probe            buscar el medidor y mostrar su puerto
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
                   imprimir en PDF el informe de una tabla guardada por
                   cualquiera de las páginas
  library list [--since DATE] [--until DATE] [--search TEXT]
               [--kind power|thresholds] [--trash] [--json]
                   listar las entradas del archivo de resultados, las más
                   recientes primero
  library show ID [--csv FILE|-]
                   mostrar una entrada (su medidor, etiquetas, qué lecturas son
                   nuevas, el historial de etiquetas), o escribir su tabla como
                   la escribió Guardar
  library export ID --pdf FILE
                   imprimir en PDF el informe de una entrada
  library label ID [--reading N] TEXT
                   poner la etiqueta de una entrada, o de su lectura N (desde 1)
  library name-meter KEY NAME
                   dar nombre al medidor tras KEY (el número de serie USB de su
                   puerto, si no el puerto); sus descargas llevan el nombre (&quot;&quot;
                   lo quita)
  library compare ID1 ID2 [--drop DB]
                   comparar dos entradas de potencia lectura por lectura, en dB;
                   primero las lecturas que bajaron más de DB (1.0)
  library delete ID, library restore ID
                   mover una entrada a la papelera (se guarda 30 días) y
                   recuperarla
  library check    comprobar todo el archivo de resultados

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
        <translation>LIMITS, aquello con lo que check y upload-power evalúan las lecturas:
  --thresholds FILE --set N
                   el juego N (0-9) de un CSV de umbrales guardado
  --preset NAME    un preajuste (vea presets), como gpon-b+ o gpon-c+
  --verdicts FILE  escribir los veredictos como CSV de aceptación (FILE - para
                   la salida estándar)
  --strict         un aviso también hace fallar la comprobación
La regla: Pass: Warn &lt;= nivel &lt;= Pass. Warn: Fail &lt;= nivel &lt; Warn.
          Fail: por debajo de Fail o LO. High: por encima de Pass o HI.

</translation>
    </message>
    <message>
        <source>HEADER, the texts at the head of a report (empty unless given):
  --company TEXT   Company Name
  --user TEXT      User Name
  --note TEXT      Note

</source>
        <extracomment>HEADER in lumaro-cli --help: &quot;HEADER&quot; stays as it is (the commands&apos; usage lines name it).</extracomment>
        <translation>HEADER, los textos de la cabecera de un informe (vacíos si no se indican):
  --company TEXT   Nombre de la empresa
  --user TEXT      Nombre del usuario
  --note TEXT      Nota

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
        <translation>Opciones, antes del comando:
  --port PATH      buscar el medidor en este dispositivo serie (repetible: estos
                   puertos, en este orden, sustituyen la lista del sistema)
  --demo           usar el medidor simulado integrado como único puerto
  --trace FILE     escribir cada trama hacia y desde el medidor, con tiempos, en
                   FILE (para soporte; lumaro-metersim --replay FILE responde a
                   partir de ella)
  --library URL    el archivo de resultados: sqlite:PATH o
                   postgresql://user@host[:port]/database (por defecto:
                   LUMARO_LIBRARY, si no el ajuste library de
                   ~/.config/lumaro/Lumaro.conf, si no
                   $XDG_DATA_HOME/lumaro/library.sqlite)
  --no-library     no guardar la descarga en el archivo de resultados
  -q, --quiet      mostrar solo los errores
  -h, --help       mostrar esta ayuda
  -V, --version    mostrar la versión

</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 failed, 2 command line not understood, 3 a reading
failed its check (Fail or High; with --strict also Warn), 130 or 143
stopped by Ctrl+C or SIGTERM.
</source>
        <translation>Estado de salida: 0 hecho, 1 falló, 2 línea de comandos no entendida, 3 una
lectura no pasó la comprobación (Fail o High; con --strict también Warn), 130 o
143 detenido con Ctrl+C o SIGTERM.
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is an option of the commands: give it after the command</source>
        <translation>«%1» es una opción de los comandos: indíquela después del comando</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se indicó ningún comando</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconocido «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is an option of lumaro-cli: give it before the command</source>
        <translation>«%1» es una opción de lumaro-cli: indíquela antes del comando</translation>
    </message>
    <message>
        <source>could not start the simulated meter</source>
        <translation>no se pudo iniciar el medidor simulado</translation>
    </message>
    <message>
        <source>%1 has no runner in this lumaro-cli</source>
        <translation>%1 no se puede ejecutar en este lumaro-cli</translation>
    </message>
</context>
<context>
    <name>CliOutput</name>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>error de escritura</translation>
    </message>
    <message>
        <source>cannot write the table to standard output: %1</source>
        <translation>no se puede escribir la tabla en la salida estándar: %1</translation>
    </message>
    <message>
        <source>%1 takes no argument: %2</source>
        <extracomment>%1 is a command (check, ports), %2 the argument given after it</extracomment>
        <translation>%1 no admite argumentos: %2</translation>
    </message>
</context>
<context>
    <name>CliReportCommand</name>
    <message>
        <source>--pdf -: the report cannot go to standard output; give a file name</source>
        <translation>--pdf -: el informe no puede ir a la salida estándar; indique un nombre de archivo</translation>
    </message>
    <message>
        <source>report needs --csv FILE and --pdf FILE</source>
        <translation>report necesita --csv FILE y --pdf FILE</translation>
    </message>
    <message>
        <source>--csv -: the table is read from a saved file, not from standard input; give its name</source>
        <translation>--csv -: la tabla se lee de un archivo guardado, no de la entrada estándar; indique su nombre</translation>
    </message>
    <message>
        <source>Cannot make a report of %1: %2</source>
        <translation>No se puede hacer un informe de %1: %2</translation>
    </message>
</context>
<context>
    <name>CliReportPdf</name>
    <message>
        <source>the PDF writer is not open.</source>
        <translation>el escritor de PDF no está abierto.</translation>
    </message>
    <message>
        <source>Cannot write the report to %1: %2</source>
        <translation>No se puede escribir el informe en %1: %2</translation>
    </message>
    <message>
        <source>cannot draw the report: %1</source>
        <translation>no se puede dibujar el informe: %1</translation>
    </message>
    <message numerus="yes">
        <source>report of %n page written to %1</source>
        <translation>
            <numerusform>informe de %n página escrito en %1</numerusform>
            <numerusform>informe de %n páginas escrito en %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>report of %n pages written to %1</source>
        <translation>
            <numerusform>informe de %n página escrito en %1</numerusform>
            <numerusform>informe de %n páginas escrito en %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliThresholds</name>
    <message>
        <source>the set must be a number from 0 to 9, not &quot;%1&quot;</source>
        <translation>el juego debe ser un número de 0 a 9, no «%1»</translation>
    </message>
    <message>
        <source>set %1 of %2</source>
        <translation>juego %1 de %2</translation>
    </message>
    <message>
        <source>set %1, %2: the limits are not Pass &gt; Warn &gt; Fail</source>
        <extracomment>%1 the set, %2 the wavelength (1310nm)</extracomment>
        <translation>juego %1, %2: los límites no cumplen Pass &gt; Warn &gt; Fail</translation>
    </message>
    <message>
        <source>the ten sets</source>
        <translation>los diez juegos</translation>
    </message>
    <message>
        <source>any set</source>
        <translation>ningún juego</translation>
    </message>
    <message>
        <source>set-threshold needs SET and nine limits in dBm: the 1310 nm Pass, Warn and Fail, then 1490 nm, then 1550 nm</source>
        <translation>set-threshold necesita SET y nueve límites en dBm: Pass, Warn y Fail de 1310 nm, luego de 1490 nm, luego de 1550 nm</translation>
    </message>
    <message>
        <source>limit %1 is not a number in dBm: &quot;%2&quot;</source>
        <translation>el límite %1 no es un número en dBm: «%2»</translation>
    </message>
    <message>
        <source>write-thresholds needs --csv FILE</source>
        <translation>write-thresholds necesita --csv FILE</translation>
    </message>
    <message>
        <source>--csv -: the sets are read from a saved file, not from standard input; give its name</source>
        <translation>--csv -: los juegos se leen de un archivo guardado, no de la entrada estándar; indique su nombre</translation>
    </message>
    <message>
        <source>%1 holds power records, not threshold sets</source>
        <translation>%1 contiene registros de potencia, no juegos de umbrales</translation>
    </message>
    <message>
        <source>all ten sets of %1 were written</source>
        <translation>se escribieron los diez juegos de %1</translation>
    </message>
</context>
<context>
    <name>CliUploadPower</name>
    <message>
        <source>record %1 of %2</source>
        <translation>registro %1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>%n records in the meter</source>
        <translation>
            <numerusform>%n registro en el medidor</numerusform>
            <numerusform>%n registros en el medidor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the %n records read so far</source>
        <translation>
            <numerusform>el %n registro leído hasta ahora</numerusform>
            <numerusform>los %n registros leídos hasta ahora</numerusform>
        </translation>
    </message>
    <message>
        <source>any record</source>
        <translation>ningún registro</translation>
    </message>
</context>
<context>
    <name>CliUploadTargets</name>
    <message>
        <source>stopped; the saving had ended</source>
        <translation>detenido; el guardado ya había terminado</translation>
    </message>
    <message>
        <source>stopped while saving; %1 left as it was</source>
        <translation>detenido al guardar; %1 queda como estaba</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>la salida estándar</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Two files: &quot;a.csv and a.pdf&quot;</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Two files, neither of which was written: &quot;nothing was written to a.csv or a.pdf&quot;</extracomment>
        <translation>%1 ni %2</translation>
    </message>
    <message>
        <source>%1 needs --csv FILE or --pdf FILE, or both</source>
        <translation>%1 necesita --csv FILE o --pdf FILE, o ambos</translation>
    </message>
    <message>
        <source>--pdf -: the report cannot go to standard output (--csv - can); give a file name</source>
        <translation>--pdf -: el informe no puede ir a la salida estándar (--csv - sí); indique un nombre de archivo</translation>
    </message>
    <message>
        <source>--csv and --pdf name the same file</source>
        <translation>--csv y --pdf nombran el mismo archivo</translation>
    </message>
    <message>
        <source>--trace and %1 name the same file</source>
        <translation>--trace y %1 nombran el mismo archivo</translation>
    </message>
    <message>
        <source>stopped before %1 was read; nothing was written to %2</source>
        <extracomment>%1: &quot;any record&quot;, &quot;any set&quot;; %2 the files</extracomment>
        <translation>detenido antes de leer %1; no se escribió nada en %2</translation>
    </message>
    <message>
        <source>stopped; the table on standard output is cut short</source>
        <translation>detenido; la tabla en la salida estándar quedó incompleta</translation>
    </message>
    <message>
        <source>stopped; %1 are saved in %2</source>
        <extracomment>%1: &quot;the 12 records read so far&quot;; %2 the files</extracomment>
        <translation>detenido; %1 están guardados en %2</translation>
    </message>
    <message>
        <source>the upload broke off; %1 are saved in %2</source>
        <extracomment>%1: &quot;the 12 records read so far&quot;; %2 the files</extracomment>
        <translation>la descarga se interrumpió; %1 están guardados en %2</translation>
    </message>
</context>
<context>
    <name>ConsoleJob</name>
    <message>
        <source>upload the stored power records; save them as CSV (FILE -
for standard output), print their report to a PDF, or both;
with LIMITS, judge them as check does</source>
        <translation>descargar los registros de potencia; guardarlos como CSV
(FILE - para la salida estándar), imprimir su informe en PDF,
o ambos; con LIMITS, evaluarlos como check</translation>
    </message>
    <message>
        <source>upload the ten threshold sets; save them as CSV (FILE - for
standard output), print their report to a PDF, or both</source>
        <translation>descargar los diez juegos de umbrales; guardarlos como CSV
(FILE - para la salida estándar), imprimir su informe en PDF,
o ambos</translation>
    </message>
    <message>
        <source>write threshold set SET (0-9): Pass, Warn and Fail in dBm
for 1310 nm, 1490 nm and 1550 nm</source>
        <translation>escribir el juego de umbrales SET (0-9): Pass, Warn y Fail en
dBm para 1310 nm, 1490 nm y 1550 nm</translation>
    </message>
    <message>
        <source>write the ten sets of a saved threshold CSV into the meter</source>
        <translation>escribir en el medidor los diez juegos de un CSV de umbrales
guardado</translation>
    </message>
    <message>
        <source>judge every reading of a saved power table against LIMITS;
print the summary, the acceptance report to a PDF and the
verdicts as CSV (FILE - for standard output); exit status 3
when a reading fails or is too strong (--strict: or warns)</source>
        <translation>evaluar cada lectura de una tabla de potencia guardada según
LIMITS; mostrar el resumen, imprimir el informe de aceptación
en PDF y los veredictos como CSV (FILE - para la salida
estándar); estado de salida 3 si una lectura falla o es
demasiado alta (--strict: o avisa)</translation>
    </message>
    <message>
        <source>list the presets LIMITS may name, with their limits</source>
        <translation>listar los preajustes que LIMITS puede nombrar, con sus
límites</translation>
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
    <name>LibraryChoice</name>
    <message>
        <source>--library needs a URL: sqlite:PATH or postgresql://user@host/db</source>
        <translation>--library necesita una URL: sqlite:PATH o postgresql://user@host/db</translation>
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
        <translation>  --library URL guardar cada descarga en este archivo de resultados: sqlite:PATH
                o postgresql://user@host[:port]/database (por defecto:
                LUMARO_LIBRARY, si no el ajuste library de
                ~/.config/lumaro/Lumaro.conf, si no
                $XDG_DATA_HOME/lumaro/library.sqlite)
  --no-library  no guardar nada en el archivo de resultados
</translation>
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
        <translation>%1 fue escrito por un Lumaro más reciente (versión del archivo de resultados %2, este conoce la %3); se abre solo para lectura</translation>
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
        <translation>%1: correcto, versión del archivo de resultados %2, entradas: %3, en la papelera: %4</translation>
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
    <name>LinkTrace</name>
    <message>
        <source>the program ended before the file took the rest</source>
        <translation>el programa terminó antes de que el archivo recibiera el resto</translation>
    </message>
    <message>
        <source>writing blocked for more than %1 ms</source>
        <translation>escritura bloqueada durante más de %1 ms</translation>
    </message>
</context>
<context>
    <name>LinkTraceReader</name>
    <message>
        <source>not TIME PORT EVENT</source>
        <translation>no es TIEMPO PUERTO EVENTO</translation>
    </message>
    <message>
        <source>the time is not milliseconds with three decimals</source>
        <translation>el tiempo no está en milisegundos con tres decimales</translation>
    </message>
    <message>
        <source>the port is not a device path</source>
        <translation>el puerto no es una ruta de dispositivo</translation>
    </message>
    <message>
        <source>unknown event</source>
        <translation>evento desconocido</translation>
    </message>
    <message>
        <source>the bytes are not two hex digits each, one space apart</source>
        <translation>los bytes no son de dos dígitos hexadecimales separados por un espacio</translation>
    </message>
    <message>
        <source>unknown reason the open failed</source>
        <translation>motivo desconocido del fallo al abrir</translation>
    </message>
    <message>
        <source>unknown probe verdict</source>
        <translation>resultado de búsqueda desconocido</translation>
    </message>
    <message>
        <source>this event takes nothing after it</source>
        <translation>este evento no lleva nada detrás</translation>
    </message>
    <message>
        <source>line %1: %2: %3</source>
        <extracomment>%1 the line&apos;s number, %2 what is wrong with it, %3 the line</extracomment>
        <translation>línea %1: %2: %3</translation>
    </message>
    <message>
        <source>not a link trace (the first line is not &quot;%1&quot;)</source>
        <translation>no es una traza de enlace (la primera línea no es «%1»)</translation>
    </message>
    <message>
        <source>the time goes back</source>
        <translation>el tiempo retrocede</translation>
    </message>
    <message>
        <source>empty: not a link trace (no &quot;%1&quot;)</source>
        <translation>vacío: no es una traza de enlace (no hay «%1»)</translation>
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
        <translation>Uso: lumaro [--port PATH]... [--demo] [--trace FILE]
              [--library URL | --no-library]
              [--screenshot FILE [--tab PAGE] [--upload]] [TABLE.csv]

Descarga, muestra, imprime y guarda los registros de potencia y los juegos de
umbrales de un medidor de potencia óptica PON portátil conectado por USB, y
guarda cada descarga en el archivo de resultados. TABLE.csv, una tabla guardada
por cualquiera de las páginas, se abre en su página al inicio.

Opciones:
</translation>
    </message>
    <message>
        <source>  --screenshot FILE  show the window, save a PNG picture of it to FILE and quit
  --tab PAGE         with --screenshot: the page to show,
                     %1
  --upload           with --screenshot: upload the page from the meter first
</source>
        <extracomment>The end of lumaro --help; %1 is the list of the pages&apos; names --tab takes.</extracomment>
        <translation>  --screenshot FILE  mostrar la ventana, guardar una imagen PNG de ella en FILE
                     y salir
  --tab PAGE         con --screenshot: la página que se muestra,
                     %1
  --upload           con --screenshot: descargar antes la página del medidor
</translation>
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
    <name>MeterDiscovery</name>
    <message>
        <source>another program</source>
        <translation>otro programa</translation>
    </message>
    <message>
        <source>%1 is in use by the other page of this window: try again once it is done.</source>
        <translation>%1 está en uso por la otra página de esta ventana: vuelva a intentarlo cuando termine.</translation>
    </message>
    <message>
        <source>%1 are in use by the other page of this window: try again once it is done.</source>
        <translation>%1 están en uso por la otra página de esta ventana: vuelva a intentarlo cuando termine.</translation>
    </message>
    <message>
        <source>the other page of this window</source>
        <translation>la otra página de esta ventana</translation>
    </message>
    <message>
        <source>%1 is in use by %2</source>
        <extracomment>%1 the ports, %2 who holds them: &quot;minicom (pid 4242)&quot;</extracomment>
        <translation>%1 está en uso por %2</translation>
    </message>
    <message>
        <source>%1 are in use by %2</source>
        <translation>%1 están en uso por %2</translation>
    </message>
    <message>
        <source>%1: wait a few seconds and try again, or tell ModemManager to leave the device alone (see the manual, IF THE METER IS NOT FOUND).</source>
        <extracomment>%1 says which ports are in use by whom; IF THE METER IS NOT FOUND is the manual&apos;s section and stays as it is</extracomment>
        <translation>%1: espere unos segundos y vuelva a intentarlo, o indique a ModemManager que deje el dispositivo (vea el manual, IF THE METER IS NOT FOUND).</translation>
    </message>
    <message>
        <source>%1: close those programs and try again.</source>
        <translation>%1: cierre esos programas y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>%1: close that program and try again.</source>
        <translation>%1: cierre ese programa y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>No serial port found: is the meter plugged in?</source>
        <translation>No se encontró ningún puerto serie: ¿está conectado el medidor?</translation>
    </message>
    <message>
        <source>Permission denied on %1: add your user to the dialout group and log in again.</source>
        <translation>Permiso denegado en %1: añada su usuario al grupo dialout y vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 no existe</translation>
    </message>
    <message>
        <source>%1 do not exist</source>
        <translation>%1 no existen</translation>
    </message>
    <message>
        <source>%1 is not a serial port</source>
        <translation>%1 no es un puerto serie</translation>
    </message>
    <message>
        <source>%1 are not serial ports</source>
        <translation>%1 no son puertos serie</translation>
    </message>
    <message>
        <source>%1 is the terminal this program runs in, not the meter&apos;s port</source>
        <translation>%1 es la terminal en la que se ejecuta este programa, no el puerto del medidor</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The end of a sentence whose parts %1 holds</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>No serial port answered like the meter.</source>
        <translation>Ningún puerto serie respondió como el medidor.</translation>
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
    <name>MetersimMain</name>
    <message>
        <source>no pseudo-terminal could be had</source>
        <translation>no se pudo obtener una pseudoterminal</translation>
    </message>
</context>
<context>
    <name>MetersimOptions</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>unknown image: %1</source>
        <translation>imagen desconocida: %1</translation>
    </message>
    <message>
        <source>--replay needs a trace file</source>
        <translation>--replay necesita un archivo de traza</translation>
    </message>
    <message>
        <source>unknown delivery: %1</source>
        <translation>modo de envío desconocido: %1</translation>
    </message>
    <message>
        <source>unknown fault: %1</source>
        <translation>fallo desconocido: %1</translation>
    </message>
    <message>
        <source>%1 needs a whole number, not %2</source>
        <translation>%1 necesita un número entero, no %2</translation>
    </message>
    <message>
        <source>--replay answers as the traced meter did: no --image or --fault with it</source>
        <translation>--replay responde como lo hizo el medidor trazado: sin --image ni --fault</translation>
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
        <translation>Uso: lumaro-metersim [OPTION]...
Un medidor de potencia PON simulado en una pseudoterminal. Muestra la ruta del
puerto en la primera línea y atiende hasta que se le interrumpe.

  --image demo|empty|records:N   lo que contiene el medidor (demo por defecto; N
                                 hasta 900 registros en orden de posición)
  --delivery instant|paced|chunked  cómo salen las respuestas (instant por
                                    defecto)
  --fault NAME        silent, echo, bad-header0, bad-header1, bad-header-both,
                      short, garbage, unplug, line-error, slow-first-byte,
                      flood, unplug-after-reply
  --fault-after N     atender N peticiones con normalidad antes del fallo (0 por
                      defecto)
  --short-bytes N     bytes de una respuesta corta (20 por defecto)
  --slow-first-byte-ms N  retardo de un primer byte lento (200 por defecto)
  --chunk-bytes N     bytes por trozo en el envío por trozos (8 por defecto)
  --chunk-gap-ms N    pausa entre trozos (2 por defecto)
  --replay TRACE      responder como el medidor de una traza de enlace (lumaro
                      --trace): la respuesta que siguió a la n-ésima aparición
                      de una petición, al instante; sin respuesta donde la traza
                      no la tiene
  --log               mostrar cada petición en hexadecimal en stderr
  -h, --help          mostrar esta ayuda
  -V, --version       mostrar la versión
</translation>
    </message>
</context>
<context>
    <name>OptionParser</name>
    <message>
        <source>option &apos;%1&apos; is ambiguous</source>
        <translation>la opción «%1» es ambigua</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite valor</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 se indicó dos veces</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <extracomment>%1 is the program&apos;s name, as in &quot;Try &apos;lumaro-cli --help&apos;.&quot;</extracomment>
        <translation>Pruebe «%1 --help».</translation>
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
    <name>ProgramOptions</name>
    <message>
        <source>--port needs a device path</source>
        <translation>--port necesita una ruta de dispositivo</translation>
    </message>
    <message>
        <source>--trace needs a file name</source>
        <translation>--trace necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>--trace -: the trace cannot go to standard output; give a file name</source>
        <translation>--trace -: la traza no puede ir a la salida estándar; indique un nombre de archivo</translation>
    </message>
    <message>
        <source>--demo and --port cannot be used together</source>
        <translation>--demo y --port no se pueden usar juntos</translation>
    </message>
    <message>
        <source>  --port PATH   look for the meter on this serial device (repeatable; these
                ports, in this order, replace the system&apos;s list)
  --demo        use the built-in simulated meter as the only port
  --trace FILE  write every frame to and from the meter, with times, to FILE
                (for support; lumaro-metersim --replay FILE answers from it)
</source>
        <extracomment>lumaro --help, its options: descriptions at column 17, lines within 80 columns.</extracomment>
        <translation>  --port PATH   buscar el medidor en este dispositivo serie (repetible; estos
                puertos, en este orden, sustituyen la lista del sistema)
  --demo        usar el medidor simulado integrado como único puerto
  --trace FILE  escribir cada trama hacia y desde el medidor, con tiempos, en
                FILE (para soporte; lumaro-metersim --replay FILE responde a
                partir de ella)
</translation>
    </message>
    <message>
        <source>  -h, --help    show this help
  -V, --version show the version
</source>
        <translation>  -h, --help    mostrar esta ayuda
  -V, --version mostrar la versión
</translation>
    </message>
</context>
<context>
    <name>ProgramTrace</name>
    <message>
        <source>cannot write the trace to %1: %2</source>
        <translation>no se puede escribir la traza en %1: %2</translation>
    </message>
    <message>
        <source>the trace %1 could not be written (%2); tracing stopped, the trace is incomplete</source>
        <translation>no se pudo escribir la traza %1 (%2); trazado detenido, la traza está incompleta</translation>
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
    <name>TraceReplay</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>larger than any trace of a meter&apos;s upload could be (%1 bytes)</source>
        <translation>más grande de lo que puede ser la traza de una descarga (%1 bytes)</translation>
    </message>
    <message>
        <source>cannot be read to its end: %1</source>
        <translation>no se puede leer hasta el final: %1</translation>
    </message>
    <message>
        <source>no probe in the trace found the meter: there is nothing to answer with</source>
        <translation>ninguna búsqueda de la traza encontró el medidor: no hay con qué responder</translation>
    </message>
    <message>
        <source>line %1 is torn (the trace was cut off while it was written): replayed up to line %2</source>
        <translation>la línea %1 está cortada (la traza se interrumpió mientras se escribía): reproducida hasta la línea %2</translation>
    </message>
    <message>
        <source>is %1, not a trace file</source>
        <extracomment>%1 what the file is: &quot;a folder&quot;, &quot;a pipe&quot;</extracomment>
        <translation>es %1, no un archivo de traza</translation>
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
