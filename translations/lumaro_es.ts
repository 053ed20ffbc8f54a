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
