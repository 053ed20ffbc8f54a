<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Lumaro</source>
        <translation>Sobre o Lumaro</translation>
    </message>
    <message>
        <source>Lumaro Version %1</source>
        <translation>Lumaro versão %1</translation>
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
        <translation>Conjunto %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n readings pass (%2 %)</source>
        <extracomment>%1 of %n records pass, %2 is their share in percent with one decimal (&quot;90.2&quot;).</extracomment>
        <translation>
            <numerusform>%1 de %n leitura aprovada (%2 %)</numerusform>
            <numerusform>%1 de %n leituras aprovadas (%2 %)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warn</source>
        <extracomment>%n records have the verdict Warn.</extracomment>
        <translation>
            <numerusform>%n alerta</numerusform>
            <numerusform>%n alertas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fail (%1 too weak, %2 too strong)</source>
        <extracomment>%n records fail: %1 of them have a level below the Fail limit, %2 above the Pass limit.</extracomment>
        <translation>
            <numerusform>%n reprovada (%1 fraca demais, %2 forte demais)</numerusform>
            <numerusform>%n reprovadas (%1 fracas demais, %2 fortes demais)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n relative, not judged</source>
        <extracomment>%n records measured against a reference only (losses in dB), which are not judged.</extracomment>
        <translation>
            <numerusform>%n relativa, não avaliada</numerusform>
            <numerusform>%n relativas, não avaliadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without a verdict</source>
        <extracomment>%n records that have no verdict for another reason (no limit, limits not in order).</extracomment>
        <translation>
            <numerusform>%n sem veredito</numerusform>
            <numerusform>%n sem veredito</numerusform>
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
        <translation>%1 não está em ordem em %2 (Aprov. %3, Alerta %4, Repr. %5 dBm; é necessário Aprov. &gt;= Alerta &gt;= Repr.)</translation>
    </message>
    <message>
        <source>%1: no verdict there</source>
        <extracomment>A status line: %1 says which limits are not in order, so their readings get no verdict.</extracomment>
        <translation>%1: sem veredito ali</translation>
    </message>
</context>
<context>
    <name>AcceptancePage</name>
    <message>
        <source>Check against:</source>
        <extracomment>Chooses the limits the readings are judged by: a threshold set or a preset.</extracomment>
        <translation>Verificar com:</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>The column of the records&apos; numbers.</extracomment>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>The measured optical power (a column caption).</extracomment>
        <translation>Potência</translation>
    </message>
    <message>
        <source>Verdict</source>
        <extracomment>A reading&apos;s verdict: Pass, Warn, Fail or High (a column caption).</extracomment>
        <translation>Veredito</translation>
    </message>
    <message>
        <source>Record</source>
        <extracomment>The column of the whole record&apos;s verdict, the worst of its wavelengths&apos;.</extracomment>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Pass / Warn / Fail (dBm)</source>
        <extracomment>The three limits of a wavelength, in this order; dBm stays.</extracomment>
        <translation>Aprov. / Alerta / Repr. (dBm)</translation>
    </message>
    <message>
        <source>Readings</source>
        <extracomment>How many readings a wavelength has.</extracomment>
        <translation>Leituras</translation>
    </message>
    <message>
        <source>Pass</source>
        <extracomment>How many readings pass (a narrow column caption).</extracomment>
        <translation>Aprov.</translation>
    </message>
    <message>
        <source>Warn</source>
        <extracomment>How many readings have the verdict Warn (a narrow column caption).</extracomment>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Fail</source>
        <extracomment>How many readings fail, too weak (a narrow column caption).</extracomment>
        <translation>Reprov.</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>How many readings are too strong, above the Pass limit (a narrow column caption).</extracomment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>No verdict</source>
        <extracomment>How many readings have no verdict.</extracomment>
        <translation>Sem veredito</translation>
    </message>
    <message>
        <source>Min</source>
        <extracomment>The lowest level (a narrow column caption).</extracomment>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Mean</source>
        <extracomment>The mean level (a narrow column caption).</extracomment>
        <translation>Média</translation>
    </message>
    <message>
        <source>Max</source>
        <extracomment>The highest level (a narrow column caption).</extracomment>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Set %1  (not uploaded)</source>
        <extracomment>A threshold set of the meter whose limits are not known yet.</extracomment>
        <translation>Conjunto %1  (não baixado)</translation>
    </message>
    <message>
        <source>Set %1  (1490 nm Pass %2 / Fail %3) (not in order)</source>
        <extracomment>A threshold set with its 1490 nm limits Pass (%2) and Fail (%3), whose limits are not in order (Pass &gt;= Warn &gt;= Fail) at some wavelength.</extracomment>
        <translation>Conjunto %1  (1490 nm Aprov. %2 / Repr. %3) (fora de ordem)</translation>
    </message>
    <message>
        <source>Set %1  (1490 nm Pass %2 / Fail %3)</source>
        <extracomment>A threshold set with its 1490 nm limits Pass (%2) and Fail (%3).</extracomment>
        <translation>Conjunto %1  (1490 nm Aprov. %2 / Repr. %3)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Joins the problems of two preset files.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Preset not read: %1</source>
        <extracomment>%1 names the preset files that could not be read and what is wrong with each.</extracomment>
        <translation>Não foi possível ler a predefinição: %1</translation>
    </message>
    <message>
        <source>Preset %1</source>
        <extracomment>A preset of limits, by the name its file gives it.</extracomment>
        <translation>Predefinição %1</translation>
    </message>
    <message>
        <source>no limit</source>
        <extracomment>A wavelength without limits in the preset in use.</extracomment>
        <translation>sem limite</translation>
    </message>
    <message>
        <source>%1 / %2 / %3 (not in order)</source>
        <extracomment>The three limits of a wavelength, not in order.</extracomment>
        <translation>%1 / %2 / %3 (fora de ordem)</translation>
    </message>
    <message>
        <source>No threshold sets yet: upload or open them on the Threshold page, or choose a preset</source>
        <translation>Ainda não há conjuntos de limiares: baixe-os ou abra-os na página Limiares, ou escolha uma predefinição</translation>
    </message>
</context>
<context>
    <name>AcceptancePresets</name>
    <message>
        <source>&quot;%1&quot; is not a number followed by dBm (leave all three fields of a wavelength empty for no limit)</source>
        <extracomment>What is wrong with a field of a preset file; %1 is the field as the file has it.</extracomment>
        <translation>“%1” não é um número seguido de dBm (deixe vazios os três campos de um comprimento de onda para não ter limite)</translation>
    </message>
    <message>
        <source>%1 Pass %2 / Warn %3 / Fail %4 dBm</source>
        <extracomment>A wavelength&apos;s limits: %1 the wavelength (&quot;1310 nm&quot;), %2 to %4 the limits Pass, Warn, Fail.</extracomment>
        <translation>%1 Aprov. %2 / Alerta %3 / Repr. %4 dBm</translation>
    </message>
    <message>
        <source>%1 no limit</source>
        <extracomment>A wavelength without limits; %1 is the wavelength (&quot;1550 nm&quot;).</extracomment>
        <translation>%1 sem limite</translation>
    </message>
</context>
<context>
    <name>AcceptanceReport</name>
    <message>
        <source>Acceptance Report</source>
        <translation>Relatório de aceitação</translation>
    </message>
    <message>
        <source>NO.</source>
        <extracomment>The record number&apos;s column.</extracomment>
        <translation>Nº</translation>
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
        <translation>Geral</translation>
    </message>
    <message>
        <source>Label</source>
        <extracomment>The user&apos;s labels of the readings (a port, an ONT serial).</extracomment>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Aprov</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Reprov</translation>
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
        <translation>sem limite</translation>
    </message>
    <message>
        <source>not in order</source>
        <extracomment>The limits are not in order (Pass &gt;= Warn &gt;= Fail does not hold).</extracomment>
        <translation>invertido</translation>
    </message>
    <message>
        <source>no level</source>
        <translation>sem nível</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The record&apos;s overall verdict when none of its readings has one.</extracomment>
        <translation>nulo</translation>
    </message>
    <message>
        <source>Checked against: %1</source>
        <extracomment>The first line of the summary; %1 is the threshold set or the preset, as named.</extracomment>
        <translation>Verificado com: %1</translation>
    </message>
    <message>
        <source>%1 Pass %2 / Warn %3 / Fail %4 dBm</source>
        <extracomment>The limits of one wavelength; %1 is the wavelength (&quot;1310 nm&quot;), %2 to %4 the limits.</extracomment>
        <translation>%1 Aprovado %2 / Alerta %3 / Reprovado %4 dBm</translation>
    </message>
    <message>
        <source>%1 no limit</source>
        <extracomment>%1 is the wavelength (&quot;1310 nm&quot;).</extracomment>
        <translation>%1 sem limite</translation>
    </message>
    <message>
        <source>min %1 / mean %2 / max %3 dBm</source>
        <extracomment>The lowest, the mean and the highest level of a wavelength.</extracomment>
        <translation>mín. %1 / média %2 / máx. %3 dBm</translation>
    </message>
    <message numerus="yes">
        <source>%n readings: %1 Pass, %2 Warn, %3 Fail, %4 High, %5 no verdict (%6 relative)</source>
        <extracomment>The readings of one wavelength by verdict; %n readings in all.</extracomment>
        <translation>
            <numerusform>%n leitura: %1 Aprovado, %2 Alerta, %3 Reprovado, %4 Alto, %5 sem veredito (%6 relativas)</numerusform>
            <numerusform>%n leituras: %1 Aprovado, %2 Alerta, %3 Reprovado, %4 Alto, %5 sem veredito (%6 relativas)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not in order at %2 (Pass %3, Warn %4, Fail %5 dBm; Pass &gt;= Warn &gt;= Fail is needed): no verdict there.</source>
        <extracomment>%1 is the threshold set or preset, %2 the wavelength (&quot;1490 nm&quot;), %3 to %5 its limits.</extracomment>
        <translation>%1 está fora de ordem em %2 (Aprovado %3, Alerta %4, Reprovado %5 dBm; é preciso Aprovado &gt;= Alerta &gt;= Reprovado): sem veredito ali.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n readings pass (%2 %); %3 warn; %4 fail (%5 too weak, %6 too strong)</source>
        <extracomment>The result over the records: %1 of %n records pass, %2 is their share in per cent (one decimal), %3 warn, %4 fail in all: %5 too weak and %6 too strong.</extracomment>
        <translation>
            <numerusform>%1 de %n leitura aprovada (%2 %); %3 com alerta; %4 reprovadas (%5 fracas demais, %6 fortes demais)</numerusform>
            <numerusform>%1 de %n leituras aprovadas (%2 %); %3 com alerta; %4 reprovadas (%5 fracas demais, %6 fortes demais)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n relative, not judged</source>
        <extracomment>Follows the result line where there are such records.</extracomment>
        <translation>
            <numerusform>; %n relativa, não avaliada</numerusform>
            <numerusform>; %n relativas, não avaliadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n without a verdict</source>
        <extracomment>Follows the result line where there are such records.</extracomment>
        <translation>
            <numerusform>; %n sem veredito</numerusform>
            <numerusform>; %n sem veredito</numerusform>
        </translation>
    </message>
    <message>
        <source>Pass: Warn ≤ level ≤ Pass. Warn: Fail ≤ level &lt; Warn.</source>
        <extracomment>The rule, first line: the level window of each verdict.</extracomment>
        <translation>Aprovado: Alerta ≤ nível ≤ Aprovado. Alerta: Reprovado ≤ nível &lt; Alerta.</translation>
    </message>
    <message>
        <source>Fail: below Fail or LO. High: above Pass or HI.</source>
        <extracomment>The rule, second line.</extracomment>
        <translation>Reprovado: abaixo de Reprovado ou LO. Alto: acima de Aprovado ou HI.</translation>
    </message>
</context>
<context>
    <name>AcceptanceRule</name>
    <message>
        <source>Pass</source>
        <extracomment>A reading&apos;s verdict: its level lies within the limits.</extracomment>
        <translation>Aprovado</translation>
    </message>
    <message>
        <source>Warn</source>
        <extracomment>A reading&apos;s verdict: its level lies in the margin just above the Fail limit.</extracomment>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>A reading&apos;s verdict: its level is above the Pass limit (too strong).</extracomment>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Fail</source>
        <extracomment>A reading&apos;s verdict: its level is below the Fail limit (too weak).</extracomment>
        <translation>Reprovado</translation>
    </message>
    <message>
        <source>relative</source>
        <extracomment>A verdict cell: the reading was taken against a reference (a loss in dB), so it is not judged.</extracomment>
        <translation>relativa</translation>
    </message>
    <message>
        <source>no limit</source>
        <extracomment>A verdict cell: the limits in use have none at this wavelength.</extracomment>
        <translation>sem limite</translation>
    </message>
    <message>
        <source>not in order</source>
        <extracomment>A verdict cell: the limits of this wavelength are not in order (Pass &gt;= Warn &gt;= Fail).</extracomment>
        <translation>fora de ordem</translation>
    </message>
    <message>
        <source>no level</source>
        <extracomment>A verdict cell: the record holds no level (a corrupt record).</extracomment>
        <translation>sem nível</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A record&apos;s overall verdict when none of its readings has one.</extracomment>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Pass: Warn ≤ level ≤ Pass. Warn: Fail ≤ level &lt; Warn.</source>
        <translation>Aprovado: Alerta ≤ nível ≤ Aprovado. Alerta: Reprovado ≤ nível &lt; Alerta.</translation>
    </message>
    <message>
        <source>Fail: below Fail or LO. High: above Pass or HI.</source>
        <translation>Reprovado: abaixo de Reprovado ou LO. Alto: acima de Aprovado ou HI.</translation>
    </message>
</context>
<context>
    <name>CliCheck</name>
    <message>
        <source>preset not read: %1</source>
        <translation>predefinição não lida: %1</translation>
    </message>
    <message>
        <source>cannot write the verdicts to standard output: %1</source>
        <translation>não foi possível gravar os veredictos na saída padrão: %1</translation>
    </message>
    <message>
        <source>give --thresholds FILE --set N or --preset NAME, not both</source>
        <translation>informe --thresholds FILE --set N ou --preset NAME, não ambos</translation>
    </message>
    <message>
        <source>%1 needs --thresholds FILE --set N or --preset NAME</source>
        <translation>%1 precisa de --thresholds FILE --set N ou --preset NAME</translation>
    </message>
    <message>
        <source>--thresholds FILE and --set N go together</source>
        <translation>--thresholds FILE e --set N vão juntos</translation>
    </message>
    <message>
        <source>--verdicts needs a file name (- for standard output)</source>
        <translation>--verdicts precisa de um nome de arquivo (- para a saída padrão)</translation>
    </message>
    <message>
        <source>--verdicts names a file the command also reads or writes</source>
        <translation>--verdicts indica um arquivo que o comando também lê ou grava</translation>
    </message>
    <message>
        <source>--csv - and --verdicts - cannot both go to standard output</source>
        <translation>--csv - e --verdicts - não podem ir os dois para a saída padrão</translation>
    </message>
    <message>
        <source>no preset &quot;%1&quot;; the presets are %2</source>
        <extracomment>%2 the presets&apos; names, &quot;gpon-b+, gpon-c+&quot;, or &quot;none&quot;</extracomment>
        <translation>não há predefinição “%1”; as predefinições são: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>Cannot read the threshold sets %1: %2</source>
        <translation>Não é possível ler os conjuntos de limiares %1: %2</translation>
    </message>
    <message>
        <source>Cannot judge: %1; nothing written</source>
        <translation>Não é possível avaliar: %1; nada foi gravado</translation>
    </message>
    <message>
        <source>verdicts written to %1</source>
        <translation>veredictos gravados em %1</translation>
    </message>
    <message>
        <source>check needs --csv FILE, a saved power table</source>
        <translation>check precisa de --csv FILE, uma tabela de potência salva</translation>
    </message>
    <message>
        <source>check reads a saved file and writes files: give their names</source>
        <translation>check lê um arquivo salvo e grava arquivos: informe os nomes deles</translation>
    </message>
    <message>
        <source>--pdf needs a file name</source>
        <translation>--pdf precisa de um nome de arquivo</translation>
    </message>
    <message>
        <source>--csv and --pdf name the same file; the table would be lost</source>
        <translation>--csv e --pdf indicam o mesmo arquivo; a tabela seria perdida</translation>
    </message>
    <message>
        <source>Cannot read the power table %1: %2</source>
        <translation>Não é possível ler a tabela de potência %1: %2</translation>
    </message>
</context>
<context>
    <name>CliLibrary</name>
    <message>
        <source>a date is YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS</source>
        <translation>uma data é AAAA-MM-DD ou AAAA-MM-DDTHH:MM:SS</translation>
    </message>
    <message>
        <source>--kind is power or thresholds</source>
        <translation>--kind é power ou thresholds</translation>
    </message>
    <message>
        <source>%1 needs the ID of one entry</source>
        <translation>%1 precisa do ID de uma entrada</translation>
    </message>
    <message>
        <source>--csv needs a file name, or - for standard output</source>
        <translation>--csv precisa de um nome de arquivo, ou - para a saída padrão</translation>
    </message>
    <message>
        <source>entry %1 moved to the Trash (kept %2 days)</source>
        <translation>entrada %1 movida para a lixeira (mantida por %2 dias)</translation>
    </message>
    <message>
        <source>entry %1 restored</source>
        <translation>entrada %1 restaurada</translation>
    </message>
    <message>
        <source>library: %1</source>
        <extracomment>A failure of the results library: %1 says what failed</extracomment>
        <translation>arquivo de resultados: %1</translation>
    </message>
    <message>
        <source>no entry %1</source>
        <translation>não existe a entrada %1</translation>
    </message>
    <message>
        <source>the entry was not stored in the library: %1</source>
        <translation>a entrada não foi guardada no arquivo de resultados: %1</translation>
    </message>
    <message>
        <source>kept in the library as entry %1</source>
        <translation>guardado no arquivo de resultados como entrada %1</translation>
    </message>
    <message>
        <source>library needs a command: list, show, label, name-meter, compare, export, delete, restore or check</source>
        <translation>library precisa de um comando: list, show, label, name-meter, compare, export, delete, restore ou check</translation>
    </message>
    <message>
        <source>unknown library command &apos;%1&apos;</source>
        <translation>comando de library desconhecido “%1”</translation>
    </message>
</context>
<context>
    <name>CliLibraryCommands</name>
    <message>
        <source>library label needs the ID of one entry and the label&apos;s text</source>
        <translation>library label precisa do ID de uma entrada e do texto da etiqueta</translation>
    </message>
    <message>
        <source>--reading is the reading&apos;s number, from 1</source>
        <translation>--reading é o número da leitura, a partir de 1</translation>
    </message>
    <message>
        <source>library name-meter needs the meter&apos;s key (its port&apos;s USB serial, or the port) and its name</source>
        <translation>library name-meter precisa da chave do medidor (o número de série USB da porta dele, ou a porta) e do nome</translation>
    </message>
    <message>
        <source>library compare needs the IDs of two power entries</source>
        <translation>library compare precisa dos IDs de duas entradas de potência</translation>
    </message>
    <message>
        <source>--drop is a figure in dB, 0 or more</source>
        <translation>--drop é um valor em dB, 0 ou mais</translation>
    </message>
    <message>
        <source>entry %1 holds %2, not power readings</source>
        <extracomment>%2 is the entry&apos;s kind as the library names it: thresholds</extracomment>
        <translation>a entrada %1 contém %2, não leituras de potência</translation>
    </message>
    <message>
        <source>library export needs --pdf FILE</source>
        <translation>library export precisa de --pdf FILE</translation>
    </message>
    <message>
        <source>entry %1 holds no table a report is made of: %2</source>
        <translation>a entrada %1 não contém nenhuma tabela da qual fazer um relatório: %2</translation>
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
Baixa, salva, relata e grava os dados de um medidor de potência óptica PON.

Comandos:
  ports            listar as portas seriais em que o medidor é procurado
  probe            encontrar o medidor e mostrar a porta dele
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
                   imprimir em PDF o relatório de uma tabela salva por qualquer
                   uma das páginas
  library list [--since DATE] [--until DATE] [--search TEXT]
               [--kind power|thresholds] [--trash] [--json]
                   listar as entradas do arquivo de resultados, as mais recentes
                   primeiro
  library show ID [--csv FILE|-]
                   mostrar uma entrada (medidor, etiquetas, quais leituras são
                   novas, histórico das etiquetas) ou gravar a tabela dela como
                   Salvar a gravou
  library export ID --pdf FILE
                   imprimir em PDF o relatório de uma entrada
  library label ID [--reading N] TEXT
                   definir a etiqueta de uma entrada, ou da leitura N dela (a
                   partir de 1)
  library name-meter KEY NAME
                   dar nome ao medidor por trás de KEY (o número de série USB da
                   porta, senão a porta); os downloads dele levam o nome (&quot;&quot;
                   remove o nome)
  library compare ID1 ID2 [--drop DB]
                   comparar duas entradas de potência leitura a leitura, em dB;
                   primeiro as leituras que caíram mais de DB (1.0)
  library delete ID, library restore ID
                   mover uma entrada para a lixeira (mantida por 30 dias) e de
                   volta
  library check    verificar todo o arquivo de resultados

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
        <translation>LIMITS, aquilo com que check e upload-power avaliam as leituras:
  --thresholds FILE --set N
                   o conjunto N (0-9) de um CSV de limiares salvo
  --preset NAME    uma predefinição (veja presets), como gpon-b+ ou gpon-c+
  --verdicts FILE  gravar os veredictos como CSV de aceitação (FILE - para a
                   saída padrão)
  --strict         um alerta também reprova a verificação
A regra: Pass: Warn &lt;= nível &lt;= Pass. Warn: Fail &lt;= nível &lt; Warn.
          Fail: abaixo de Fail ou LO. High: acima de Pass ou HI.

</translation>
    </message>
    <message>
        <source>HEADER, the texts at the head of a report (empty unless given):
  --company TEXT   Company Name
  --user TEXT      User Name
  --note TEXT      Note

</source>
        <extracomment>HEADER in lumaro-cli --help: &quot;HEADER&quot; stays as it is (the commands&apos; usage lines name it).</extracomment>
        <translation>HEADER, os textos do cabeçalho de um relatório (vazios se não informados):
  --company TEXT   Nome da empresa
  --user TEXT      Nome do usuário
  --note TEXT      Observação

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
        <translation>Opções, antes do comando:
  --port PATH      procurar o medidor neste dispositivo serial (repetível: estas
                   portas, nesta ordem, substituem a lista do sistema)
  --demo           usar o medidor simulado embutido como única porta
  --trace FILE     gravar cada quadro de e para o medidor, com horários, em FILE
                   (para o suporte; lumaro-metersim --replay FILE responde a
                   partir dele)
  --library URL    o arquivo de resultados: sqlite:PATH ou
                   postgresql://user@host[:port]/database (padrão:
                   LUMARO_LIBRARY, senão a configuração library em
                   ~/.config/lumaro/Lumaro.conf, senão
                   $XDG_DATA_HOME/lumaro/library.sqlite)
  --no-library     não guardar o download no arquivo de resultados
  -q, --quiet      mostrar só os erros
  -h, --help       mostrar esta ajuda
  -V, --version    mostrar a versão

</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 failed, 2 command line not understood, 3 a reading
failed its check (Fail or High; with --strict also Warn), 130 or 143
stopped by Ctrl+C or SIGTERM.
</source>
        <translation>Status de saída: 0 feito, 1 falhou, 2 linha de comando não entendida, 3 uma
leitura foi reprovada na verificação (Fail ou High; com --strict também Warn),
130 ou 143 interrompido por Ctrl+C ou SIGTERM.
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is an option of the commands: give it after the command</source>
        <translation>“%1” é uma opção dos comandos: informe-a depois do comando</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>nenhum comando informado</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando desconhecido “%1”</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is an option of lumaro-cli: give it before the command</source>
        <translation>“%1” é uma opção do lumaro-cli: informe-a antes do comando</translation>
    </message>
    <message>
        <source>could not start the simulated meter</source>
        <translation>não foi possível iniciar o medidor simulado</translation>
    </message>
    <message>
        <source>%1 has no runner in this lumaro-cli</source>
        <translation>%1 não pode ser executado neste lumaro-cli</translation>
    </message>
</context>
<context>
    <name>CliOutput</name>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>não é possível gravar na saída padrão: %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>erro de gravação</translation>
    </message>
    <message>
        <source>cannot write the table to standard output: %1</source>
        <translation>não é possível gravar a tabela na saída padrão: %1</translation>
    </message>
    <message>
        <source>%1 takes no argument: %2</source>
        <extracomment>%1 is a command (check, ports), %2 the argument given after it</extracomment>
        <translation>%1 não aceita argumento: %2</translation>
    </message>
</context>
<context>
    <name>CliReportCommand</name>
    <message>
        <source>--pdf -: the report cannot go to standard output; give a file name</source>
        <translation>--pdf -: o relatório não pode ir para a saída padrão; informe um nome de arquivo</translation>
    </message>
    <message>
        <source>report needs --csv FILE and --pdf FILE</source>
        <translation>report precisa de --csv FILE e --pdf FILE</translation>
    </message>
    <message>
        <source>--csv -: the table is read from a saved file, not from standard input; give its name</source>
        <translation>--csv -: a tabela é lida de um arquivo salvo, não da entrada padrão; informe o nome dele</translation>
    </message>
    <message>
        <source>Cannot make a report of %1: %2</source>
        <translation>Não é possível fazer um relatório de %1: %2</translation>
    </message>
</context>
<context>
    <name>CliReportPdf</name>
    <message>
        <source>the PDF writer is not open.</source>
        <translation>o gravador de PDF não está aberto.</translation>
    </message>
    <message>
        <source>Cannot write the report to %1: %2</source>
        <translation>Não é possível gravar o relatório em %1: %2</translation>
    </message>
    <message>
        <source>cannot draw the report: %1</source>
        <translation>não é possível desenhar o relatório: %1</translation>
    </message>
    <message numerus="yes">
        <source>report of %n page written to %1</source>
        <translation>
            <numerusform>relatório de %n página gravado em %1</numerusform>
            <numerusform>relatório de %n páginas gravado em %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>report of %n pages written to %1</source>
        <translation>
            <numerusform>relatório de %n página gravado em %1</numerusform>
            <numerusform>relatório de %n páginas gravado em %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliThresholds</name>
    <message>
        <source>the set must be a number from 0 to 9, not &quot;%1&quot;</source>
        <translation>o conjunto deve ser um número de 0 a 9, não “%1”</translation>
    </message>
    <message>
        <source>set %1 of %2</source>
        <translation>conjunto %1 de %2</translation>
    </message>
    <message>
        <source>set %1, %2: the limits are not Pass &gt; Warn &gt; Fail</source>
        <extracomment>%1 the set, %2 the wavelength (1310nm)</extracomment>
        <translation>conjunto %1, %2: os limites não seguem Pass &gt; Warn &gt; Fail</translation>
    </message>
    <message>
        <source>the ten sets</source>
        <translation>os dez conjuntos</translation>
    </message>
    <message>
        <source>any set</source>
        <translation>algum conjunto</translation>
    </message>
    <message>
        <source>set-threshold needs SET and nine limits in dBm: the 1310 nm Pass, Warn and Fail, then 1490 nm, then 1550 nm</source>
        <translation>set-threshold precisa de SET e nove limites em dBm: Pass, Warn e Fail de 1310 nm, depois de 1490 nm, depois de 1550 nm</translation>
    </message>
    <message>
        <source>limit %1 is not a number in dBm: &quot;%2&quot;</source>
        <translation>o limite %1 não é um número em dBm: “%2”</translation>
    </message>
    <message>
        <source>write-thresholds needs --csv FILE</source>
        <translation>write-thresholds precisa de --csv FILE</translation>
    </message>
    <message>
        <source>--csv -: the sets are read from a saved file, not from standard input; give its name</source>
        <translation>--csv -: os conjuntos são lidos de um arquivo salvo, não da entrada padrão; informe o nome dele</translation>
    </message>
    <message>
        <source>%1 holds power records, not threshold sets</source>
        <translation>%1 contém registros de potência, não conjuntos de limiares</translation>
    </message>
    <message>
        <source>all ten sets of %1 were written</source>
        <translation>os dez conjuntos de %1 foram gravados</translation>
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
            <numerusform>%n registro no medidor</numerusform>
            <numerusform>%n registros no medidor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the %n records read so far</source>
        <translation>
            <numerusform>o %n registro lido até agora</numerusform>
            <numerusform>os %n registros lidos até agora</numerusform>
        </translation>
    </message>
    <message>
        <source>any record</source>
        <translation>algum registro</translation>
    </message>
</context>
<context>
    <name>CliUploadTargets</name>
    <message>
        <source>stopped; the saving had ended</source>
        <translation>interrompido; o salvamento já tinha terminado</translation>
    </message>
    <message>
        <source>stopped while saving; %1 left as it was</source>
        <translation>interrompido ao salvar; %1 ficou como estava</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>a saída padrão</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Two files: &quot;a.csv and a.pdf&quot;</extracomment>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Two files, neither of which was written: &quot;nothing was written to a.csv or a.pdf&quot;</extracomment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 needs --csv FILE or --pdf FILE, or both</source>
        <translation>%1 precisa de --csv FILE ou --pdf FILE, ou ambos</translation>
    </message>
    <message>
        <source>--pdf -: the report cannot go to standard output (--csv - can); give a file name</source>
        <translation>--pdf -: o relatório não pode ir para a saída padrão (--csv - pode); informe um nome de arquivo</translation>
    </message>
    <message>
        <source>--csv and --pdf name the same file</source>
        <translation>--csv e --pdf indicam o mesmo arquivo</translation>
    </message>
    <message>
        <source>--trace and %1 name the same file</source>
        <translation>--trace e %1 indicam o mesmo arquivo</translation>
    </message>
    <message>
        <source>stopped before %1 was read; nothing was written to %2</source>
        <extracomment>%1: &quot;any record&quot;, &quot;any set&quot;; %2 the files</extracomment>
        <translation>interrompido antes de ler %1; nada foi gravado em %2</translation>
    </message>
    <message>
        <source>stopped; the table on standard output is cut short</source>
        <translation>interrompido; a tabela na saída padrão ficou incompleta</translation>
    </message>
    <message>
        <source>stopped; %1 are saved in %2</source>
        <extracomment>%1: &quot;the 12 records read so far&quot;; %2 the files</extracomment>
        <translation>interrompido; %1 estão salvos em %2</translation>
    </message>
    <message>
        <source>the upload broke off; %1 are saved in %2</source>
        <extracomment>%1: &quot;the 12 records read so far&quot;; %2 the files</extracomment>
        <translation>o download foi interrompido; %1 estão salvos em %2</translation>
    </message>
</context>
<context>
    <name>ConsoleJob</name>
    <message>
        <source>upload the stored power records; save them as CSV (FILE -
for standard output), print their report to a PDF, or both;
with LIMITS, judge them as check does</source>
        <translation>baixar os registros de potência; salvá-los como CSV (FILE -
para a saída padrão), imprimir o relatório deles em PDF, ou
ambos; com LIMITS, avaliá-los como check</translation>
    </message>
    <message>
        <source>upload the ten threshold sets; save them as CSV (FILE - for
standard output), print their report to a PDF, or both</source>
        <translation>baixar os dez conjuntos de limiares; salvá-los como CSV (FILE
- para a saída padrão), imprimir o relatório deles em PDF, ou
ambos</translation>
    </message>
    <message>
        <source>write threshold set SET (0-9): Pass, Warn and Fail in dBm
for 1310 nm, 1490 nm and 1550 nm</source>
        <translation>gravar o conjunto de limiares SET (0-9): Pass, Warn e Fail em
dBm para 1310 nm, 1490 nm e 1550 nm</translation>
    </message>
    <message>
        <source>write the ten sets of a saved threshold CSV into the meter</source>
        <translation>gravar no medidor os dez conjuntos de um CSV de limiares
salvo</translation>
    </message>
    <message>
        <source>judge every reading of a saved power table against LIMITS;
print the summary, the acceptance report to a PDF and the
verdicts as CSV (FILE - for standard output); exit status 3
when a reading fails or is too strong (--strict: or warns)</source>
        <translation>avaliar cada leitura de uma tabela de potência salva segundo
LIMITS; mostrar o resumo, imprimir o relatório de aceitação
em PDF e os veredictos como CSV (FILE - para a saída padrão);
status de saída 3 quando uma leitura é reprovada ou forte
demais (--strict: ou dá alerta)</translation>
    </message>
    <message>
        <source>list the presets LIMITS may name, with their limits</source>
        <translation>listar as predefinições que LIMITS pode indicar, com os
limites delas</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>um pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>um arquivo não regular</translation>
    </message>
    <message>
        <source>a circle of symbolic links</source>
        <translation>um ciclo de links simbólicos</translation>
    </message>
</context>
<context>
    <name>JobTexts</name>
    <message>
        <source>Please check USB connection or state of meter!</source>
        <extracomment>The meter was not found on any port.</extracomment>
        <translation>Verifique a conexão USB ou o estado do medidor!</translation>
    </message>
    <message>
        <source>Please check the USB connection or the meter!</source>
        <extracomment>A transfer with the meter failed part way.</extracomment>
        <translation>Verifique a conexão USB ou o medidor!</translation>
    </message>
    <message>
        <source>Upload all the data successfully!</source>
        <translation>Todos os dados foram baixados com sucesso!</translation>
    </message>
    <message>
        <source>Data is interrupted,please upload again!</source>
        <extracomment>Status line: the data stopped coming from the meter during an upload.</extracomment>
        <translation>Dados interrompidos, baixe novamente!</translation>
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
        <translation>A tradução “%1” não está instalada: os textos ficam como estão.</translation>
    </message>
    <message>
        <source>&amp;Report language</source>
        <extracomment>The language the reports are printed in, when it is not the window&apos;s.</extracomment>
        <translation>Idioma dos &amp;relatórios</translation>
    </message>
    <message>
        <source>&amp;Same as the window</source>
        <extracomment>Reports are printed in the window&apos;s language.</extracomment>
        <translation>&amp;Igual à janela</translation>
    </message>
</context>
<context>
    <name>LibraryChoice</name>
    <message>
        <source>--library needs a URL: sqlite:PATH or postgresql://user@host/db</source>
        <translation>--library precisa de uma URL: sqlite:PATH ou postgresql://user@host/db</translation>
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
        <translation>  --library URL guardar cada download neste arquivo de resultados: sqlite:PATH
                ou postgresql://user@host[:port]/database (padrão:
                LUMARO_LIBRARY, senão a configuração library em
                ~/.config/lumaro/Lumaro.conf, senão
                $XDG_DATA_HOME/lumaro/library.sqlite)
  --no-library  não guardar nada no arquivo de resultados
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
        <translation>Agora</translation>
    </message>
    <message>
        <source>Matched by label</source>
        <translation>Pareada por etiqueta</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>An entry named, then its label</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>▼ dropped</source>
        <extracomment>The mark of a reading whose level dropped</extracomment>
        <translation>▼ caiu</translation>
    </message>
    <message>
        <source>Entry %1 against entry %2</source>
        <translation>Entrada %1 comparada com a entrada %2</translation>
    </message>
    <message>
        <source>Then: %1
Now: %2</source>
        <extracomment>The older entry, then the newer one</extracomment>
        <translation>Antes: %1
Agora: %2</translation>
    </message>
    <message>
        <source>&amp;Drop beyond:</source>
        <extracomment>Readings whose level dropped by more than this are marked</extracomment>
        <translation>&amp;Queda acima de:</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>1 row; %1 dropped by more than %2 dB</source>
        <translation>1 linha; %1 com queda de mais de %2 dB</translation>
    </message>
    <message numerus="yes">
        <source>%n rows; %1 dropped by more than %2 dB</source>
        <translation>
            <numerusform>%n linha; %1 com queda de mais de %2 dB</numerusform>
            <numerusform>%n linhas; %1 com queda de mais de %2 dB</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryEntryChooser</name>
    <message>
        <source>Choose an entry</source>
        <translation>Escolher uma entrada</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>Pe&amp;squisar:</translation>
    </message>
    <message>
        <source>labels, header, meter, note, port</source>
        <extracomment>What the search looks in</extracomment>
        <translation>etiquetas, cabeçalho, medidor, observação, porta</translation>
    </message>
</context>
<context>
    <name>LibraryLabelsDialog</name>
    <message>
        <source>(none)</source>
        <extracomment>A label in the history that was empty</extracomment>
        <translation>(nenhuma)</translation>
    </message>
    <message>
        <source>Labels of entry %1</source>
        <translation>Etiquetas da entrada %1</translation>
    </message>
    <message>
        <source>job, site, customer</source>
        <extracomment>What an entry&apos;s label names</extracomment>
        <translation>serviço, local, cliente</translation>
    </message>
    <message>
        <source>&amp;Entry:</source>
        <translation>&amp;Entrada:</translation>
    </message>
    <message>
        <source>&amp;Readings (port, ONT serial, address):</source>
        <extracomment>What a reading&apos;s label names</extracomment>
        <translation>&amp;Leituras (porta, número de série da ONT, endereço):</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>The reading&apos;s number</extracomment>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Leitura</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>&amp;History, newest first:</source>
        <translation>&amp;Histórico, mais recentes primeiro:</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Who</source>
        <translation>Quem</translation>
    </message>
    <message>
        <source>Label of</source>
        <translation>Etiqueta de</translation>
    </message>
    <message>
        <source>Was → now</source>
        <translation>Antes → agora</translation>
    </message>
    <message>
        <source>entry</source>
        <extracomment>The label of the entry itself</extracomment>
        <translation>entrada</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>leitura %1</translation>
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
        <translation>Data</translation>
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
        <translation>Origem</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Of the readings, those no earlier entry of the meter holds: &quot;3 of 40&quot;</extracomment>
        <translation>Novas</translation>
    </message>
    <message>
        <source>Ended</source>
        <extracomment>How the upload ended: complete, stopped, interrupted</extracomment>
        <translation>Término</translation>
    </message>
    <message>
        <source>Acceptance</source>
        <translation>Aceitação</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potência</translation>
    </message>
    <message>
        <source>Thresholds</source>
        <translation>Limiares</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Of 40 readings, 3 that no earlier entry of the meter holds: &quot;3 of 40&quot;</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>opened %1</source>
        <extracomment>An entry&apos;s source: the file it was opened from</extracomment>
        <translation>aberto: %1</translation>
    </message>
    <message>
        <source>written to %1</source>
        <extracomment>An entry&apos;s source: the port of the meter its sets were written to</extracomment>
        <translation>gravado em %1</translation>
    </message>
    <message>
        <source>stopped at %1 of %2</source>
        <extracomment>The upload was stopped after 12 of 40 records</extracomment>
        <translation>parada em %1 de %2</translation>
    </message>
    <message>
        <source>interrupted at %1 of %2</source>
        <extracomment>The upload was interrupted after 12 of 40 records</extracomment>
        <translation>interrompida em %1 de %2</translation>
    </message>
    <message>
        <source>complete</source>
        <extracomment>The upload read every record</extracomment>
        <translation>completa</translation>
    </message>
    <message>
        <source>entry %1 of %2 from %3</source>
        <extracomment>An entry named in a message: &quot;entry 12 of 2026-12-19 09:14 from /dev/ttyUSB0&quot;</extracomment>
        <translation>entrada %1 de %2 (%3)</translation>
    </message>
    <message>
        <source>(its table does not read)</source>
        <translation>(a tabela não pode ser lida)</translation>
    </message>
    <message>
        <source>Against %1</source>
        <extracomment>The Acceptance column&apos;s heading while limits are in use: &quot;Against Set 1&quot;</extracomment>
        <translation>Contra %1</translation>
    </message>
</context>
<context>
    <name>LibrarySqlStore</name>
    <message>
        <source>%1 was written by a newer Lumaro (library version %2, this one knows %3); it is opened read-only</source>
        <extracomment>The library, a version of it this program does not know, the version this program knows</extracomment>
        <translation>%1 foi gravado por um Lumaro mais novo (versão do arquivo de resultados %2, este conhece a %3); é aberto somente para leitura</translation>
    </message>
    <message>
        <source>%1; the disk is full</source>
        <extracomment>An error of the library&apos;s file, then why it most likely came</extracomment>
        <translation>%1; o disco está cheio</translation>
    </message>
    <message>
        <source>not a library (not a file); it was left as it is</source>
        <translation>não é um arquivo de resultados (não é um arquivo comum); foi deixado como estava</translation>
    </message>
    <message>
        <source>cannot create its folder</source>
        <translation>não é possível criar a pasta</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt SQL is not installed</source>
        <translation>o driver SQLite do Qt SQL não está instalado</translation>
    </message>
    <message>
        <source>cannot be read: %1; the disk is full; it was left as it is</source>
        <translation>não é possível ler: %1; o disco está cheio; foi deixado como estava</translation>
    </message>
    <message>
        <source>cannot be read: %1; it was left as it is</source>
        <translation>não é possível ler: %1; foi deixado como estava</translation>
    </message>
    <message>
        <source>not a library, or damaged (%1); it was left as it is</source>
        <translation>não é um arquivo de resultados, ou está danificado (%1); foi deixado como estava</translation>
    </message>
    <message>
        <source>the library is damaged (%1); it was left as it is</source>
        <translation>o arquivo de resultados está danificado (%1); foi deixado como estava</translation>
    </message>
    <message>
        <source>not a library; it was left as it is</source>
        <translation>não é um arquivo de resultados; foi deixado como estava</translation>
    </message>
    <message>
        <source>the PostgreSQL driver of Qt SQL is not installed</source>
        <translation>o driver PostgreSQL do Qt SQL não está instalado</translation>
    </message>
    <message>
        <source>the database holds tables that are not a library; it was left as it is</source>
        <translation>o banco de dados contém tabelas que não são um arquivo de resultados; foi deixado como estava</translation>
    </message>
    <message>
        <source>could not keep a copy before bringing it up to date: %1</source>
        <translation>não foi possível guardar uma cópia antes de atualizá-lo: %1</translation>
    </message>
    <message>
        <source>could not bring the library to version %1: %2</source>
        <translation>não foi possível levar o arquivo de resultados à versão %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The library&apos;s file or server, then what went wrong with it</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <extracomment>What SQLite&apos;s check found wrong with the file</extracomment>
        <translation>danificado: %1</translation>
    </message>
    <message>
        <source>%1 readings belong to no entry</source>
        <translation>leituras sem entrada: %1</translation>
    </message>
    <message>
        <source>%1 entries lack readings</source>
        <translation>entradas com leituras faltando: %1</translation>
    </message>
    <message>
        <source>%1: ok, library version %2, %3 entries, %4 of them in the Trash</source>
        <extracomment>lumaro-cli&apos;s check of a sound library: its URL, version, entries, entries in the Trash</extracomment>
        <translation>%1: ok, versão do arquivo de resultados %2, entradas: %3, na lixeira: %4</translation>
    </message>
    <message>
        <source>delete not done: %1</source>
        <translation>exclusão não realizada: %1</translation>
    </message>
    <message>
        <source>restore not done: %1</source>
        <translation>restauração não realizada: %1</translation>
    </message>
    <message>
        <source>no entry %1 outside the Trash</source>
        <translation>nenhuma entrada %1 fora da lixeira</translation>
    </message>
    <message>
        <source>no entry %1 in the Trash</source>
        <translation>nenhuma entrada %1 na lixeira</translation>
    </message>
    <message>
        <source>storing the entry not done: %1</source>
        <translation>armazenamento da entrada não realizado: %1</translation>
    </message>
    <message>
        <source>the label edit not done: %1</source>
        <translation>edição da etiqueta não realizada: %1</translation>
    </message>
    <message>
        <source>no entry %1</source>
        <translation>nenhuma entrada %1</translation>
    </message>
    <message>
        <source>entry %1 has no reading %2</source>
        <translation>a entrada %1 não tem a leitura %2</translation>
    </message>
    <message>
        <source>a meter is named by its port&apos;s USB serial, or its port</source>
        <translation>um medidor é nomeado pelo número de série USB da sua porta, ou pela porta</translation>
    </message>
    <message>
        <source>naming the meter not done: %1</source>
        <translation>nomeação do medidor não realizada: %1</translation>
    </message>
</context>
<context>
    <name>LibraryUrl</name>
    <message>
        <source>not a library URL: %1 (%2)</source>
        <extracomment>The text given, then the form a library URL has or what is wrong with it</extracomment>
        <translation>não é uma URL de arquivo de resultados: %1 (%2)</translation>
    </message>
    <message>
        <source>a library URL with a password is refused: the password belongs in ~/.pgpass or PGPASSWORD</source>
        <translation>uma URL de arquivo de resultados com senha é recusada: a senha deve ficar em ~/.pgpass ou PGPASSWORD</translation>
    </message>
    <message>
        <source>the port is not a number</source>
        <translation>a porta não é um número</translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>All kinds</source>
        <translation>Todos os tipos</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potência</translation>
    </message>
    <message>
        <source>Thresholds</source>
        <translation>Limiares</translation>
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
        <translation>1 entrada na lixeira (mantida por %1 dias)</translation>
    </message>
    <message numerus="yes">
        <source>%n entries in the Trash (kept %1 days)</source>
        <translation>
            <numerusform>%n entrada na lixeira (mantida por %1 dias)</numerusform>
            <numerusform>%n entradas na lixeira (mantidas por %1 dias)</numerusform>
        </translation>
    </message>
    <message>
        <source>No library: %1</source>
        <translation>Sem arquivo de resultados: %1</translation>
    </message>
    <message>
        <source>The library could not be opened: %1</source>
        <translation>Não foi possível abrir o arquivo de resultados: %1</translation>
    </message>
    <message>
        <source>The library could not be read: %1</source>
        <translation>Não foi possível ler o arquivo de resultados: %1</translation>
    </message>
    <message>
        <source>Opening the library...</source>
        <translation>Abrindo o arquivo de resultados...</translation>
    </message>
    <message>
        <source>No library</source>
        <translation>Sem arquivo de resultados</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>The status line: the count of entries, then what the last action did</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Entry %1 is no longer in the library.</source>
        <translation>A entrada %1 não está mais no arquivo de resultados.</translation>
    </message>
    <message>
        <source>%1 was not opened: %2</source>
        <translation>%1 não foi aberta: %2</translation>
    </message>
    <message>
        <source>opened %1</source>
        <translation>%1 aberta</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>%1 cannot be exported: its table does not read (%2).</source>
        <translation>%1 não pode ser exportada: a tabela não pode ser lida (%2).</translation>
    </message>
    <message>
        <source>pdf (PDF files)(*.pdf)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses at the end stays as it is</extracomment>
        <translation>pdf (arquivos PDF)(*.pdf)</translation>
    </message>
    <message>
        <source>csv (comma separated files)(*.csv)</source>
        <translation>csv (arquivos separados por vírgula)(*.csv)</translation>
    </message>
    <message>
        <source>exported %1 to %2</source>
        <translation>%1 exportada para %2</translation>
    </message>
    <message>
        <source>1 label of %1 stored, the others not: %2</source>
        <translation>1 etiqueta de %1 salva, as demais não: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n labels of %1 stored, the others not: %2</source>
        <translation>
            <numerusform>%n etiqueta de %1 salva, as demais não: %2</numerusform>
            <numerusform>%n etiquetas de %1 salvas, as demais não: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>no label of %1 changed</source>
        <translation>nenhuma etiqueta de %1 mudou</translation>
    </message>
    <message>
        <source>1 label of %1 stored</source>
        <translation>1 etiqueta de %1 salva</translation>
    </message>
    <message numerus="yes">
        <source>%n labels of %1 stored</source>
        <translation>
            <numerusform>%n etiqueta de %1 salva</numerusform>
            <numerusform>%n etiquetas de %1 salvas</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare %1 with:</source>
        <translation>Comparar %1 com:</translation>
    </message>
    <message>
        <source>it is no longer in the library</source>
        <translation>ela não está mais no arquivo de resultados</translation>
    </message>
    <message>
        <source>it holds no power readings</source>
        <translation>ela não contém leituras de potência</translation>
    </message>
    <message>
        <source>entry %1 cannot be compared: %2</source>
        <translation>a entrada %1 não pode ser comparada: %2</translation>
    </message>
    <message>
        <source>Move %1 to the Trash? The Trash keeps it %2 days; it can be restored from there.</source>
        <translation>Mover %1 para a lixeira? A lixeira a mantém por %2 dias; ela pode ser restaurada de lá.</translation>
    </message>
    <message>
        <source>Move to the Trash</source>
        <translation>Mover para a lixeira</translation>
    </message>
    <message>
        <source>%1 was not moved to the Trash: %2</source>
        <translation>%1 não foi movida para a lixeira: %2</translation>
    </message>
    <message>
        <source>%1 was not restored: %2</source>
        <translation>%1 não foi restaurada: %2</translation>
    </message>
    <message>
        <source>moved %1 to the Trash</source>
        <translation>%1 movida para a lixeira</translation>
    </message>
    <message>
        <source>restored %1</source>
        <translation>%1 restaurada</translation>
    </message>
    <message>
        <source>Library — Trash</source>
        <translation>Arquivo de resultados — Lixeira</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Arquivo de resultados</translation>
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
        <translation>Editar &amp;etiquetas...</translation>
    </message>
    <message>
        <source>Co&amp;mpare with...</source>
        <translation>Co&amp;mparar com...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Trash</source>
        <translation>&amp;Lixeira</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>Pe&amp;squisar</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>Pe&amp;squisar:</translation>
    </message>
    <message>
        <source>labels, header, meter, note, port</source>
        <extracomment>What the search looks in</extracomment>
        <translation>etiquetas, cabeçalho, medidor, observação, porta</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>T&amp;ipo:</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <extracomment>The first day of the entries listed</extracomment>
        <translation>&amp;De</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <extracomment>The last day of the entries listed</extracomment>
        <translation>A&amp;té</translation>
    </message>
</context>
<context>
    <name>LinkTrace</name>
    <message>
        <source>the program ended before the file took the rest</source>
        <translation>o programa terminou antes de o arquivo receber o restante</translation>
    </message>
    <message>
        <source>writing blocked for more than %1 ms</source>
        <translation>gravação bloqueada por mais de %1 ms</translation>
    </message>
</context>
<context>
    <name>LinkTraceReader</name>
    <message>
        <source>not TIME PORT EVENT</source>
        <translation>não é TEMPO PORTA EVENTO</translation>
    </message>
    <message>
        <source>the time is not milliseconds with three decimals</source>
        <translation>o tempo não está em milissegundos com três casas decimais</translation>
    </message>
    <message>
        <source>the port is not a device path</source>
        <translation>a porta não é um caminho de dispositivo</translation>
    </message>
    <message>
        <source>unknown event</source>
        <translation>evento desconhecido</translation>
    </message>
    <message>
        <source>the bytes are not two hex digits each, one space apart</source>
        <translation>os bytes não têm dois dígitos hexadecimais cada, separados por um espaço</translation>
    </message>
    <message>
        <source>unknown reason the open failed</source>
        <translation>motivo desconhecido da falha ao abrir</translation>
    </message>
    <message>
        <source>unknown probe verdict</source>
        <translation>resultado de busca desconhecido</translation>
    </message>
    <message>
        <source>this event takes nothing after it</source>
        <translation>este evento não leva nada depois</translation>
    </message>
    <message>
        <source>line %1: %2: %3</source>
        <extracomment>%1 the line&apos;s number, %2 what is wrong with it, %3 the line</extracomment>
        <translation>linha %1: %2: %3</translation>
    </message>
    <message>
        <source>not a link trace (the first line is not &quot;%1&quot;)</source>
        <translation>não é um rastreamento de ligação (a primeira linha não é “%1”)</translation>
    </message>
    <message>
        <source>the time goes back</source>
        <translation>o tempo volta para trás</translation>
    </message>
    <message>
        <source>empty: not a link trace (no &quot;%1&quot;)</source>
        <translation>vazio: não é um rastreamento de ligação (sem “%1”)</translation>
    </message>
</context>
<context>
    <name>LumaroApp</name>
    <message>
        <source>could not write the screenshot to %1</source>
        <extracomment>On the terminal, after &quot;lumaro: &quot;; %1 is the file.</extracomment>
        <translation>não foi possível gravar a captura de tela em %1</translation>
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

Baixa, mostra, imprime e salva os registros de potência e os conjuntos de
limiares de um medidor de potência óptica PON portátil ligado por USB, e guarda
cada download no arquivo de resultados. TABLE.csv, uma tabela salva por qualquer
uma das páginas, é aberta na página dela ao iniciar.

Opções:
</translation>
    </message>
    <message>
        <source>  --screenshot FILE  show the window, save a PNG picture of it to FILE and quit
  --tab PAGE         with --screenshot: the page to show,
                     %1
  --upload           with --screenshot: upload the page from the meter first
</source>
        <extracomment>The end of lumaro --help; %1 is the list of the pages&apos; names --tab takes.</extracomment>
        <translation>  --screenshot FILE  mostrar a janela, salvar uma imagem PNG dela em FILE e sair
  --tab PAGE         com --screenshot: a página a mostrar,
                     %1
  --upload           com --screenshot: baixar antes a página do medidor
</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;About Lumaro...</source>
        <translation>&amp;Sobre o Lumaro...</translation>
    </message>
    <message>
        <source>Company Name:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Observação:</translation>
    </message>
    <message>
        <source>Data Manager</source>
        <extracomment>The main window&apos;s title.</extracomment>
        <translation>Gerenciador de dados</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Library...</source>
        <translation>Arquivo de &amp;resultados...</translation>
    </message>
    <message>
        <source>&amp;Name this meter...</source>
        <translation>&amp;Nomear este medidor...</translation>
    </message>
    <message>
        <source>this run keeps none (--no-library)</source>
        <extracomment>Why there is no library: the program was started with --no-library.</extracomment>
        <translation>esta execução não mantém nenhum (--no-library)</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <extracomment>%1 is the file, %2 why it is refused.</extracomment>
        <translation>Não foi possível abrir %1: %2.</translation>
    </message>
    <message>
        <source>its table does not read (%1)</source>
        <extracomment>Why a library entry cannot be opened; %1 is what is wrong with its table.</extracomment>
        <translation>a tabela dela não pode ser lida (%1)</translation>
    </message>
    <message>
        <source>csv (comma separated files)</source>
        <extracomment>The type of the table files in the open dialog, before their pattern &quot;(*.csv)&quot;.</extracomment>
        <translation>csv (arquivos separados por vírgula)</translation>
    </message>
</context>
<context>
    <name>MeterDiscovery</name>
    <message>
        <source>another program</source>
        <translation>outro programa</translation>
    </message>
    <message>
        <source>%1 is in use by the other page of this window: try again once it is done.</source>
        <translation>%1 está em uso pela outra página desta janela: tente de novo quando ela terminar.</translation>
    </message>
    <message>
        <source>%1 are in use by the other page of this window: try again once it is done.</source>
        <translation>%1 estão em uso pela outra página desta janela: tente de novo quando ela terminar.</translation>
    </message>
    <message>
        <source>the other page of this window</source>
        <translation>a outra página desta janela</translation>
    </message>
    <message>
        <source>%1 is in use by %2</source>
        <extracomment>%1 the ports, %2 who holds them: &quot;minicom (pid 4242)&quot;</extracomment>
        <translation>%1 está em uso por %2</translation>
    </message>
    <message>
        <source>%1 are in use by %2</source>
        <translation>%1 estão em uso por %2</translation>
    </message>
    <message>
        <source>%1: wait a few seconds and try again, or tell ModemManager to leave the device alone (see the manual, IF THE METER IS NOT FOUND).</source>
        <extracomment>%1 says which ports are in use by whom; IF THE METER IS NOT FOUND is the manual&apos;s section and stays as it is</extracomment>
        <translation>%1: aguarde alguns segundos e tente de novo, ou diga ao ModemManager para deixar o dispositivo em paz (veja o manual, IF THE METER IS NOT FOUND).</translation>
    </message>
    <message>
        <source>%1: close those programs and try again.</source>
        <translation>%1: feche esses programas e tente de novo.</translation>
    </message>
    <message>
        <source>%1: close that program and try again.</source>
        <translation>%1: feche esse programa e tente de novo.</translation>
    </message>
    <message>
        <source>No serial port found: is the meter plugged in?</source>
        <translation>Nenhuma porta serial encontrada: o medidor está conectado?</translation>
    </message>
    <message>
        <source>Permission denied on %1: add your user to the dialout group and log in again.</source>
        <translation>Permissão negada em %1: adicione seu usuário ao grupo dialout e entre de novo.</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 não existe</translation>
    </message>
    <message>
        <source>%1 do not exist</source>
        <translation>%1 não existem</translation>
    </message>
    <message>
        <source>%1 is not a serial port</source>
        <translation>%1 não é uma porta serial</translation>
    </message>
    <message>
        <source>%1 are not serial ports</source>
        <translation>%1 não são portas seriais</translation>
    </message>
    <message>
        <source>%1 is the terminal this program runs in, not the meter&apos;s port</source>
        <translation>%1 é o terminal em que este programa roda, não a porta do medidor</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The end of a sentence whose parts %1 holds</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>No serial port answered like the meter.</source>
        <translation>Nenhuma porta serial respondeu como o medidor.</translation>
    </message>
</context>
<context>
    <name>MeterPage</name>
    <message>
        <source>Upload</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>PrintPreview</source>
        <extracomment>A button: shows the page&apos;s report as it will print.</extracomment>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>csv (comma separated files)(%1)</source>
        <extracomment>The file type in the save dialog; %1 is the file name pattern.</extracomment>
        <translation>csv (arquivos separados por vírgula)(%1)</translation>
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
        <translation>não foi possível obter um pseudoterminal</translation>
    </message>
</context>
<context>
    <name>MetersimOptions</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado “%1”</translation>
    </message>
    <message>
        <source>unknown image: %1</source>
        <translation>imagem desconhecida: %1</translation>
    </message>
    <message>
        <source>--replay needs a trace file</source>
        <translation>--replay precisa de um arquivo de rastreamento</translation>
    </message>
    <message>
        <source>unknown delivery: %1</source>
        <translation>modo de envio desconhecido: %1</translation>
    </message>
    <message>
        <source>unknown fault: %1</source>
        <translation>falha desconhecida: %1</translation>
    </message>
    <message>
        <source>%1 needs a whole number, not %2</source>
        <translation>%1 precisa de um número inteiro, não %2</translation>
    </message>
    <message>
        <source>--replay answers as the traced meter did: no --image or --fault with it</source>
        <translation>--replay responde como o medidor rastreado: sem --image nem --fault junto</translation>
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
Um medidor de potência PON simulado em um pseudoterminal. Mostra o caminho da
porta na primeira linha e atende até ser interrompido.

  --image demo|empty|records:N   o que o medidor contém (padrão demo; N até 900
                                 registros na ordem das posições)
  --delivery instant|paced|chunked  como as respostas saem (padrão instant)
  --fault NAME        silent, echo, bad-header0, bad-header1, bad-header-both,
                      short, garbage, unplug, line-error, slow-first-byte,
                      flood, unplug-after-reply
  --fault-after N     atender N pedidos normalmente antes da falha (padrão 0)
  --short-bytes N     bytes de uma resposta curta (padrão 20)
  --slow-first-byte-ms N  atraso de um primeiro byte lento (padrão 200)
  --chunk-bytes N     bytes por pedaço no envio em pedaços (padrão 8)
  --chunk-gap-ms N    intervalo entre pedaços (padrão 2)
  --replay TRACE      responder como o medidor de um rastreamento de ligação
                      (lumaro --trace): a resposta que seguiu a n-ésima
                      ocorrência de um pedido, na hora; sem resposta onde o
                      rastreamento não tem
  --log               mostrar cada pedido em hexadecimal no stderr
  -h, --help          mostrar esta ajuda
  -V, --version       mostrar a versão
</translation>
    </message>
</context>
<context>
    <name>OptionParser</name>
    <message>
        <source>option &apos;%1&apos; is ambiguous</source>
        <translation>a opção “%1” é ambígua</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida “%1”</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 não aceita valor</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 foi informado duas vezes</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <extracomment>%1 is the program&apos;s name, as in &quot;Try &apos;lumaro-cli --help&apos;.&quot;</extracomment>
        <translation>Tente “%1 --help”.</translation>
    </message>
</context>
<context>
    <name>PageKind</name>
    <message>
        <source>Acceptance</source>
        <extracomment>The tab of the acceptance page.</extracomment>
        <translation>Aceitação</translation>
    </message>
    <message>
        <source>Threshold</source>
        <extracomment>The tab of the threshold page.</extracomment>
        <translation>Limiares</translation>
    </message>
    <message>
        <source>Optical Power</source>
        <extracomment>The tab of the optical power page.</extracomment>
        <translation>Potência óptica</translation>
    </message>
</context>
<context>
    <name>PageTexts</name>
    <message>
        <source>S&amp;top</source>
        <extracomment>Stops the running job, in each page&apos;s right-click menu (Escape).</extracomment>
        <translation>Pa&amp;rar</translation>
    </message>
    <message>
        <source>Opened: %1</source>
        <extracomment>Status line: a table file was opened on the page; %1 is the file&apos;s name.</extracomment>
        <translation>Aberto: %1</translation>
    </message>
    <message>
        <source>Opened from the library: %1</source>
        <extracomment>Status line: an entry of the results library was opened on the page; %1 names the entry.</extracomment>
        <translation>Aberto do arquivo de resultados: %1</translation>
    </message>
    <message>
        <source>Lumaro is busy with the meter on this page: open the file once it is done.</source>
        <translation>O Lumaro está ocupado com o medidor nesta página: abra o arquivo quando terminar.</translation>
    </message>
</context>
<context>
    <name>PowerPage</name>
    <message>
        <source>No.</source>
        <extracomment>The column of the records&apos; numbers.</extracomment>
        <translation>Nº</translation>
    </message>
    <message>
        <source>REF</source>
        <extracomment>The reference level a reading was taken against (a short column caption).</extracomment>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>The measured optical power (a column caption).</extracomment>
        <translation>Potência</translation>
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
        <translation>Relatório de potência óptica</translation>
    </message>
    <message>
        <source>NO.</source>
        <extracomment>The record number&apos;s column.</extracomment>
        <translation>Nº</translation>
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
        <translation>Sem dados</translation>
    </message>
    <message>
        <source>Data preparing……</source>
        <translation>Preparando dados……</translation>
    </message>
    <message numerus="yes">
        <source>Upload stopped: %1 of %n records read</source>
        <translation>
            <numerusform>Download interrompido: %1 de %n registro lido</numerusform>
            <numerusform>Download interrompido: %1 de %n registros lidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Upload stopped: no records read</source>
        <translation>Download interrompido: nenhum registro lido</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>--port needs a device path</source>
        <translation>--port precisa de um caminho de dispositivo</translation>
    </message>
    <message>
        <source>--trace needs a file name</source>
        <translation>--trace precisa de um nome de arquivo</translation>
    </message>
    <message>
        <source>--trace -: the trace cannot go to standard output; give a file name</source>
        <translation>--trace -: o rastreamento não pode ir para a saída padrão; informe um nome de arquivo</translation>
    </message>
    <message>
        <source>--demo and --port cannot be used together</source>
        <translation>--demo e --port não podem ser usados juntos</translation>
    </message>
    <message>
        <source>  --port PATH   look for the meter on this serial device (repeatable; these
                ports, in this order, replace the system&apos;s list)
  --demo        use the built-in simulated meter as the only port
  --trace FILE  write every frame to and from the meter, with times, to FILE
                (for support; lumaro-metersim --replay FILE answers from it)
</source>
        <extracomment>lumaro --help, its options: descriptions at column 17, lines within 80 columns.</extracomment>
        <translation>  --port PATH   procurar o medidor neste dispositivo serial (repetível; estas
                portas, nesta ordem, substituem a lista do sistema)
  --demo        usar o medidor simulado embutido como única porta
  --trace FILE  gravar cada quadro de e para o medidor, com horários, em FILE
                (para o suporte; lumaro-metersim --replay FILE responde a partir
                dele)
</translation>
    </message>
    <message>
        <source>  -h, --help    show this help
  -V, --version show the version
</source>
        <translation>  -h, --help    mostrar esta ajuda
  -V, --version mostrar a versão
</translation>
    </message>
</context>
<context>
    <name>ProgramTrace</name>
    <message>
        <source>cannot write the trace to %1: %2</source>
        <translation>não é possível gravar o rastreamento em %1: %2</translation>
    </message>
    <message>
        <source>the trace %1 could not be written (%2); tracing stopped, the trace is incomplete</source>
        <translation>não foi possível gravar o rastreamento %1 (%2); rastreamento parado, ele está incompleto</translation>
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
        <translation>Usuário: %1</translation>
    </message>
    <message>
        <source>Note:%1</source>
        <extracomment>%1 is the note typed in the window&apos;s header.</extracomment>
        <translation>Observação: %1</translation>
    </message>
    <message>
        <source>Date:%1</source>
        <extracomment>The footer&apos;s date; %1 is the date, written the way this language writes dates.</extracomment>
        <translation>Data: %1</translation>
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
        <translation>A pasta do arquivo PDF não existe.</translation>
    </message>
    <message>
        <source>There is a folder of that name: it is not a file, and the PDF file cannot take its place.</source>
        <translation>Já existe uma pasta com esse nome: não é um arquivo, e o arquivo PDF não pode ocupar o lugar dela.</translation>
    </message>
    <message>
        <source>There is a device of that name: it is not a file, and the PDF file cannot take its place.</source>
        <translation>Já existe um dispositivo com esse nome: não é um arquivo, e o arquivo PDF não pode ocupar o lugar dele.</translation>
    </message>
    <message>
        <source>There is a named pipe of that name: it is not a file, and the PDF file cannot take its place.</source>
        <translation>Já existe um pipe nomeado com esse nome: não é um arquivo, e o arquivo PDF não pode ocupar o lugar dele.</translation>
    </message>
    <message>
        <source>There is a socket of that name: it is not a file, and the PDF file cannot take its place.</source>
        <translation>Já existe um socket com esse nome: não é um arquivo, e o arquivo PDF não pode ocupar o lugar dele.</translation>
    </message>
    <message>
        <source>What is at that name is not a file (links that go round in a circle?); the PDF file cannot take its place.</source>
        <translation>O que existe com esse nome não é um arquivo (links que andam em círculo?); o arquivo PDF não pode ocupar o lugar dele.</translation>
    </message>
    <message>
        <source>The PDF file cannot be created in that folder: it is not writable.</source>
        <translation>Não é possível criar o arquivo PDF nessa pasta: ela não permite gravação.</translation>
    </message>
    <message>
        <source>The name of the PDF file is longer than its folder takes.</source>
        <translation>O nome do arquivo PDF é mais longo do que a pasta aceita.</translation>
    </message>
    <message>
        <source>The PDF file there is locked by another program or read-only; it is kept as it is.</source>
        <translation>O arquivo PDF ali está bloqueado por outro programa ou é somente leitura; ele é mantido como está.</translation>
    </message>
    <message>
        <source>The PDF file there belongs to another user, and only they may replace it in that folder.</source>
        <translation>O arquivo PDF ali pertence a outro usuário, e só ele pode substituí-lo nessa pasta.</translation>
    </message>
    <message>
        <source>The name of the PDF file leads through a link of another user in a shared folder; such a link is not followed.</source>
        <translation>O nome do arquivo PDF passa por um link de outro usuário em uma pasta compartilhada; um link assim não é seguido.</translation>
    </message>
    <message>
        <source>The PDF file could not be written completely.</source>
        <translation>Não foi possível gravar o arquivo PDF por completo.</translation>
    </message>
    <message>
        <source>The PDF file could not be written completely; the file that was there is kept.</source>
        <translation>Não foi possível gravar o arquivo PDF por completo; o arquivo que existia é mantido.</translation>
    </message>
    <message>
        <source>The PDF file could not be written completely; no file was made.</source>
        <translation>Não foi possível gravar o arquivo PDF por completo; nenhum arquivo foi criado.</translation>
    </message>
    <message>
        <source>The PDF file could not be written completely (%1); the file that was there is kept.</source>
        <extracomment>%1 is the system&apos;s reason (&quot;No space left on device&quot;).</extracomment>
        <translation>Não foi possível gravar o arquivo PDF por completo (%1); o arquivo que existia é mantido.</translation>
    </message>
    <message>
        <source>The PDF file could not be written completely (%1); no file was made.</source>
        <translation>Não foi possível gravar o arquivo PDF por completo (%1); nenhum arquivo foi criado.</translation>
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
        <translation>&amp;Próxima página</translation>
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
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <extracomment>The button that shows one page again, beside &quot;Pre&amp;v Page&quot;; &quot;&amp;Two Page&quot; shows two.</extracomment>
        <translation>&amp;Uma página</translation>
    </message>
    <message>
        <source>&amp;Two Page</source>
        <translation>&amp;Duas páginas</translation>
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
        <translation>Não foi possível imprimir o relatório; verifique a impressora ou o nome do arquivo.</translation>
    </message>
    <message>
        <source>Nothing was printed: the pages chosen are not in the report, which has 1 page.</source>
        <translation>Nada foi impresso: as páginas escolhidas não estão no relatório, que tem 1 página.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was printed: the pages chosen are not in the report, which has %n pages.</source>
        <translation>
            <numerusform>Nada foi impresso: as páginas escolhidas não estão no relatório, que tem %n página.</numerusform>
            <numerusform>Nada foi impresso: as páginas escolhidas não estão no relatório, que tem %n páginas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The report cannot be printed or previewed: %1</source>
        <extracomment>%1 says why the printing module could not be opened.</extracomment>
        <translation>Não é possível imprimir nem visualizar o relatório: %1</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>no file name was given</source>
        <translation>nenhum nome de arquivo foi informado</translation>
    </message>
    <message>
        <source>it is no file</source>
        <translation>não é um arquivo</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>é %1, não um arquivo</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>a pasta dele não existe</translation>
    </message>
    <message>
        <source>it is locked by another program or read-only</source>
        <translation>está bloqueado por outro programa ou é somente leitura</translation>
    </message>
    <message>
        <source>it belongs to another user, and only they may replace it in that folder</source>
        <translation>pertence a outro usuário, e somente ele pode substituí-lo nessa pasta</translation>
    </message>
    <message>
        <source>its name leads through a link of another user in a shared folder, which is not followed</source>
        <translation>o nome passa por um link de outro usuário em uma pasta compartilhada, que não é seguido</translation>
    </message>
    <message>
        <source>no file can be made in its folder</source>
        <translation>não é possível criar arquivos na pasta dele</translation>
    </message>
    <message>
        <source>its name is longer than its folder takes</source>
        <translation>o nome é mais longo do que a pasta aceita</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>não foi possível gravá-lo</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2; the file that was there is kept.</source>
        <extracomment>%1 is the file, %2 why it could not be saved.</extracomment>
        <translation>Não foi possível salvar %1: %2; o arquivo que existia foi mantido.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>Não foi possível salvar %1: %2.</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>a pasta %1 não existe</translation>
    </message>
    <message>
        <source>the file there belongs to another user, and in %1 only its owner may replace it</source>
        <translation>o arquivo ali pertence a outro usuário, e em %1 somente o dono pode substituí-lo</translation>
    </message>
    <message>
        <source>%1 is a link of another user in the shared folder %2, and is not followed</source>
        <extracomment>%1 is the link, %2 the folder it is in.</extracomment>
        <translation>%1 é um link de outro usuário na pasta compartilhada %2 e não é seguido</translation>
    </message>
    <message>
        <source>files cannot be created in %1</source>
        <translation>não é possível criar arquivos em %1</translation>
    </message>
    <message>
        <source>the name is longer than %1 bytes, the longest the folder takes</source>
        <extracomment>%1 is a number of bytes.</extracomment>
        <translation>o nome tem mais de %1 bytes, o máximo que a pasta aceita</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>Nenhum nome de arquivo foi informado.</translation>
    </message>
    <message>
        <source>Cannot save to %1: %2.</source>
        <extracomment>%1 is the file, %2 what is in the way.</extracomment>
        <translation>Não é possível salvar em %1: %2.</translation>
    </message>
    <message>
        <source>Document has been locked by another application!Please close the other application and try again later.</source>
        <translation>O documento está bloqueado por outro aplicativo! Feche o outro aplicativo e tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>The file could not be saved. Please check the folder and the free disk space.</source>
        <translation>Não foi possível salvar o arquivo. Verifique a pasta e o espaço livre no disco.</translation>
    </message>
</context>
<context>
    <name>TableCsvFormat</name>
    <message>
        <source>power</source>
        <extracomment>The kind of a table file, in &quot;a %1 table&quot;.</extracomment>
        <translation>potência</translation>
    </message>
    <message>
        <source>threshold</source>
        <extracomment>The kind of a table file, in &quot;a %1 table&quot;.</extracomment>
        <translation>limiares</translation>
    </message>
    <message>
        <source>verdict</source>
        <extracomment>The kind of a table file, in &quot;a %1 table&quot;.</extracomment>
        <translation>veredito</translation>
    </message>
</context>
<context>
    <name>TableCsvReader</name>
    <message>
        <source>the quoted field is not closed</source>
        <translation>o campo entre aspas não está fechado</translation>
    </message>
    <message>
        <source>there is more after the closing quote</source>
        <translation>há mais texto depois das aspas de fechamento</translation>
    </message>
    <message>
        <source>character %1 is not printable ASCII</source>
        <translation>o caractere %1 não é ASCII imprimível</translation>
    </message>
    <message numerus="yes">
        <source>the line has %n fields, %1 expected</source>
        <extracomment>%n fields the line has, %1 the fields it should have.</extracomment>
        <translation>
            <numerusform>a linha tem %n campo, eram esperados %1</numerusform>
            <numerusform>a linha tem %n campos, eram esperados %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the header is %1, %2 expected</source>
        <extracomment>%1 is the header in the file, %2 the one expected.</extracomment>
        <translation>o cabeçalho é %1, era esperado %2</translation>
    </message>
    <message numerus="yes">
        <source>the header line has %n fields</source>
        <translation>
            <numerusform>a linha de cabeçalho tem %n campo</numerusform>
            <numerusform>a linha de cabeçalho tem %n campos</numerusform>
        </translation>
    </message>
    <message>
        <source>; a %1 table has %2</source>
        <extracomment>After &quot;the header line has 9 fields&quot;: %1 is the kind of table, %2 its fields.</extracomment>
        <translation>; uma tabela de %1 tem %2</translation>
    </message>
    <message>
        <source>, a %1 table %2</source>
        <extracomment>After &quot;; a power table has 8&quot;: %1 is the kind of table, %2 its fields.</extracomment>
        <translation>, uma de %1, %2</translation>
    </message>
    <message>
        <source>NO. is %1, %2 expected</source>
        <extracomment>NO. is the table&apos;s number column, as its header names it.</extracomment>
        <translation>NO. é %1, era esperado %2</translation>
    </message>
    <message>
        <source>%1 is not a number in %2</source>
        <extracomment>%1 is the field, %2 the unit (dBm).</extracomment>
        <translation>%1 não é um número em %2</translation>
    </message>
    <message>
        <source>line %1, field %2: %3</source>
        <extracomment>%1 is the line, %2 the field, %3 what is wrong there.</extracomment>
        <translation>linha %1, campo %2: %3</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is the line, %2 what is wrong there.</extracomment>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>the file is larger than any table file</source>
        <translation>o arquivo é maior que qualquer arquivo de tabela</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>the second header line is missing</source>
        <translation>falta a segunda linha de cabeçalho</translation>
    </message>
    <message numerus="yes">
        <source>a %1 table has at most %n data lines</source>
        <extracomment>%1 is the kind of table.</extracomment>
        <translation>
            <numerusform>uma tabela de %1 tem no máximo %n linha de dados</numerusform>
            <numerusform>uma tabela de %1 tem no máximo %n linhas de dados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file ends here; a %1 table has %n data lines</source>
        <extracomment>%1 is the kind of table.</extracomment>
        <translation>
            <numerusform>o arquivo termina aqui; uma tabela de %1 tem %n linha de dados</numerusform>
            <numerusform>o arquivo termina aqui; uma tabela de %1 tem %n linhas de dados</numerusform>
        </translation>
    </message>
    <message>
        <source>the path names %1, not a file</source>
        <translation>o caminho indica %1, não um arquivo</translation>
    </message>
    <message>
        <source>the file cannot be opened: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>não é possível abrir o arquivo: %1</translation>
    </message>
    <message>
        <source>the path names no file</source>
        <translation>o caminho não indica nenhum arquivo</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>não é possível ler o arquivo: %1</translation>
    </message>
</context>
<context>
    <name>ThresholdMessages</name>
    <message>
        <source>Are you sure to set the threshold?</source>
        <extracomment>Asked before Set writes the set of the focused row into the meter.</extracomment>
        <translation>Tem certeza de que deseja gravar o conjunto de limiares no medidor?</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>The title of the question before a write into the meter.</extracomment>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Are you sure to set all ten thresholds?</source>
        <translation>Tem certeza de que deseja gravar os dez conjuntos de limiares no medidor?</translation>
    </message>
    <message>
        <source>Set No. %1 threshold successfully</source>
        <extracomment>The set (a number from 0 to 9) was written into the meter and confirmed.</extracomment>
        <translation>Conjunto de limiares nº %1 gravado com sucesso</translation>
    </message>
    <message>
        <source>Writing set %1...</source>
        <extracomment>Status line while Set all writes the set (a number from 0 to 9) into the meter.</extracomment>
        <translation>Gravando o conjunto %1...</translation>
    </message>
</context>
<context>
    <name>ThresholdPage</name>
    <message>
        <source>Set</source>
        <extracomment>A button: writes the set of the focused row into the meter.</extracomment>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Set all ten...</source>
        <extracomment>In the page&apos;s right-click menu: writes all ten sets into the meter.</extracomment>
        <translation>Gravar os dez conjuntos...</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>The grid&apos;s first column: the number of the set.</extracomment>
        <translation>Nº</translation>
    </message>
    <message>
        <source>Pass(dBm)</source>
        <extracomment>A column of the grid: the limit a reading must reach to pass, in dBm.</extracomment>
        <translation>Aprov.(dBm)</translation>
    </message>
    <message>
        <source>Warn(dBm)</source>
        <extracomment>A column of the grid: the limit below which a reading is a warning, in dBm.</extracomment>
        <translation>Alerta(dBm)</translation>
    </message>
    <message>
        <source>Fail(dBm)</source>
        <extracomment>A column of the grid: the limit below which a reading fails, in dBm.</extracomment>
        <translation>Repr.(dBm)</translation>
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
        <translation>Relatório de limiares</translation>
    </message>
    <message>
        <source>NO.</source>
        <extracomment>The threshold set&apos;s number.</extracomment>
        <translation>Nº</translation>
    </message>
</context>
<context>
    <name>ThresholdUpload</name>
    <message>
        <source>Upload stopped: the sets are as they were before</source>
        <translation>Download interrompido: os conjuntos continuam como estavam</translation>
    </message>
</context>
<context>
    <name>ThresholdValues</name>
    <message>
        <source>Pass</source>
        <extracomment>The limit of a wavelength that a reading must reach to pass.</extracomment>
        <translation>Aprovado</translation>
    </message>
    <message>
        <source>Warn</source>
        <extracomment>The limit below which a reading is a warning.</extracomment>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Fail</source>
        <extracomment>The limit below which a reading fails.</extracomment>
        <translation>Reprovado</translation>
    </message>
    <message>
        <source>Set No. %1, %2 %3: the limit &quot;%4&quot; is beyond what the meter can hold. Nothing was written.</source>
        <extracomment>%1: the set (0 to 9), %2: its wavelength (&quot;1310nm&quot;), %3: the limit (Pass, Warn or Fail), %4: the limit&apos;s text as the grid shows it (&quot;inf&quot;, &quot;nan&quot;, &quot;400.00&quot;).</extracomment>
        <translation>Conjunto nº %1, %2 %3: o limite “%4” está além do que o medidor pode armazenar. Nada foi gravado.</translation>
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
        <translation>%1 e %2</translation>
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
        <translation>o conjunto %1 foi gravado e confirmado</translation>
    </message>
    <message numerus="yes">
        <source>sets %1 were written and confirmed</source>
        <extracomment>%1 lists the numbers of several sets (&quot;3 to 9&quot;, &quot;1, 4 and 6&quot;).</extracomment>
        <translation>
            <numerusform>o conjunto %1 foi gravado e confirmado</numerusform>
            <numerusform>os conjuntos %1 foram gravados e confirmados</numerusform>
        </translation>
    </message>
    <message>
        <source>set %1 was sent but not confirmed</source>
        <translation>o conjunto %1 foi enviado, mas não confirmado</translation>
    </message>
    <message>
        <source>set %1 was not sent</source>
        <translation>o conjunto %1 não foi enviado</translation>
    </message>
    <message numerus="yes">
        <source>sets %1 were not sent</source>
        <translation>
            <numerusform>o conjunto %1 não foi enviado</numerusform>
            <numerusform>os conjuntos %1 não foram enviados</numerusform>
        </translation>
    </message>
    <message>
        <source>No set was to be written.</source>
        <translation>Não havia nenhum conjunto para gravar.</translation>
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
        <translation>não pode ser lido: %1</translation>
    </message>
    <message>
        <source>larger than any trace of a meter&apos;s upload could be (%1 bytes)</source>
        <translation>maior do que pode ser o rastreamento de um download do medidor (%1 bytes)</translation>
    </message>
    <message>
        <source>cannot be read to its end: %1</source>
        <translation>não pode ser lido até o fim: %1</translation>
    </message>
    <message>
        <source>no probe in the trace found the meter: there is nothing to answer with</source>
        <translation>nenhuma busca no rastreamento encontrou o medidor: não há com o que responder</translation>
    </message>
    <message>
        <source>line %1 is torn (the trace was cut off while it was written): replayed up to line %2</source>
        <translation>a linha %1 está cortada (o rastreamento foi interrompido durante a gravação): reproduzido até a linha %2</translation>
    </message>
    <message>
        <source>is %1, not a trace file</source>
        <extracomment>%1 what the file is: &quot;a folder&quot;, &quot;a pipe&quot;</extracomment>
        <translation>é %1, não um arquivo de rastreamento</translation>
    </message>
</context>
<context>
    <name>WindowLibrary</name>
    <message>
        <source>not stored in the library: %1</source>
        <extracomment>On a page&apos;s status line; %1 says why the library did not store the table.</extracomment>
        <translation>não foi guardado no arquivo de resultados: %1</translation>
    </message>
    <message>
        <source>already in the library as entry %1</source>
        <translation>já está no arquivo de resultados como entrada %1</translation>
    </message>
    <message numerus="yes">
        <source>kept in the library as entry %1, %2 of %n readings new</source>
        <extracomment>%1 is the entry&apos;s number, %2 how many of the upload&apos;s %n readings the library did not hold yet.</extracomment>
        <translation>
            <numerusform>guardado no arquivo de resultados como entrada %1, %2 de %n leitura nova</numerusform>
            <numerusform>guardado no arquivo de resultados como entrada %1, %2 de %n leituras novas</numerusform>
        </translation>
    </message>
    <message>
        <source>kept in the library as entry %1</source>
        <translation>guardado no arquivo de resultados como entrada %1</translation>
    </message>
    <message>
        <source>the meter was not named: %1</source>
        <extracomment>On a page&apos;s status line; %1 says why the library did not keep the meter&apos;s name.</extracomment>
        <translation>o medidor não foi nomeado: %1</translation>
    </message>
    <message>
        <source>Name this meter</source>
        <translation>Nomear este medidor</translation>
    </message>
    <message>
        <source>The name of meter %1 in the library:</source>
        <extracomment>%1 is the meter&apos;s key: its USB serial number, or its port.</extracomment>
        <translation>Nome do medidor %1 no arquivo de resultados:</translation>
    </message>
    <message>
        <source>the meter is named &quot;%1&quot; in the library</source>
        <translation>o medidor se chama “%1” no arquivo de resultados</translation>
    </message>
</context>
</TS>
