<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Lumaro</source>
        <translation>关于 Lumaro</translation>
    </message>
    <message>
        <source>Lumaro Version %1</source>
        <translation>Lumaro 版本 %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>AcceptanceCheck</name>
    <message>
        <source>Set %1</source>
        <extracomment>The limits of a threshold set of the meter, by its number (&quot;Set 3&quot;).</extracomment>
        <translation>第 %1 组</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n readings pass (%2 %)</source>
        <extracomment>%1 of %n records pass, %2 is their share in percent with one decimal (&quot;90.2&quot;).</extracomment>
        <translation>
            <numerusform>%n 个读数中 %1 个合格（%2 %）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warn</source>
        <extracomment>%n records have the verdict Warn.</extracomment>
        <translation>
            <numerusform>%n 个告警</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fail (%1 too weak, %2 too strong)</source>
        <extracomment>%n records fail: %1 of them have a level below the Fail limit, %2 above the Pass limit.</extracomment>
        <translation>
            <numerusform>%n 个不合格（%1 个过弱，%2 个过强）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n relative, not judged</source>
        <extracomment>%n records measured against a reference only (losses in dB), which are not judged.</extracomment>
        <translation>
            <numerusform>%n 个相对值，未判定</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without a verdict</source>
        <extracomment>%n records that have no verdict for another reason (no limit, limits not in order).</extracomment>
        <translation>
            <numerusform>%n 个无判定</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Joins two clauses of the summary line.</extracomment>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>%1 is not in order at %2 (Pass %3, Warn %4, Fail %5 dBm; Pass &gt;= Warn &gt;= Fail is needed)</source>
        <extracomment>%1 names the limits (&quot;Set 3&quot; or a preset), %2 the wavelength (&quot;1490 nm&quot;), %3 to %5 the three limits; &quot;Pass&quot;, &quot;Warn&quot; and &quot;Fail&quot; name the limits.</extracomment>
        <translation>%1 在 %2 的限值顺序错误（合格 %3，告警 %4，不合格 %5 dBm；须满足 合格 &gt;= 告警 &gt;= 不合格）</translation>
    </message>
    <message>
        <source>%1: no verdict there</source>
        <extracomment>A status line: %1 says which limits are not in order, so their readings get no verdict.</extracomment>
        <translation>%1：此处无判定</translation>
    </message>
</context>
<context>
    <name>AcceptancePage</name>
    <message>
        <source>Check against:</source>
        <extracomment>Chooses the limits the readings are judged by: a threshold set or a preset.</extracomment>
        <translation>判定依据：</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>The column of the records&apos; numbers.</extracomment>
        <translation>序号</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>The measured optical power (a column caption).</extracomment>
        <translation>功率</translation>
    </message>
    <message>
        <source>Verdict</source>
        <extracomment>A reading&apos;s verdict: Pass, Warn, Fail or High (a column caption).</extracomment>
        <translation>判定</translation>
    </message>
    <message>
        <source>Record</source>
        <extracomment>The column of the whole record&apos;s verdict, the worst of its wavelengths&apos;.</extracomment>
        <translation>记录</translation>
    </message>
    <message>
        <source>Pass / Warn / Fail (dBm)</source>
        <extracomment>The three limits of a wavelength, in this order; dBm stays.</extracomment>
        <translation>合格 / 告警 / 不合格 (dBm)</translation>
    </message>
    <message>
        <source>Readings</source>
        <extracomment>How many readings a wavelength has.</extracomment>
        <translation>读数</translation>
    </message>
    <message>
        <source>Pass</source>
        <extracomment>How many readings pass (a narrow column caption).</extracomment>
        <translation>合格</translation>
    </message>
    <message>
        <source>Warn</source>
        <extracomment>How many readings have the verdict Warn (a narrow column caption).</extracomment>
        <translation>告警</translation>
    </message>
    <message>
        <source>Fail</source>
        <extracomment>How many readings fail, too weak (a narrow column caption).</extracomment>
        <translation>不合格</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>How many readings are too strong, above the Pass limit (a narrow column caption).</extracomment>
        <translation>过高</translation>
    </message>
    <message>
        <source>No verdict</source>
        <extracomment>How many readings have no verdict.</extracomment>
        <translation>无判定</translation>
    </message>
    <message>
        <source>Min</source>
        <extracomment>The lowest level (a narrow column caption).</extracomment>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Mean</source>
        <extracomment>The mean level (a narrow column caption).</extracomment>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Max</source>
        <extracomment>The highest level (a narrow column caption).</extracomment>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Set %1  (not uploaded)</source>
        <extracomment>A threshold set of the meter whose limits are not known yet.</extracomment>
        <translation>第 %1 组（未上传）</translation>
    </message>
    <message>
        <source>Set %1  (1490 nm Pass %2 / Fail %3) (not in order)</source>
        <extracomment>A threshold set with its 1490 nm limits Pass (%2) and Fail (%3), whose limits are not in order (Pass &gt;= Warn &gt;= Fail) at some wavelength.</extracomment>
        <translation>第 %1 组（1490 nm 合格 %2 / 不合格 %3）（顺序错误）</translation>
    </message>
    <message>
        <source>Set %1  (1490 nm Pass %2 / Fail %3)</source>
        <extracomment>A threshold set with its 1490 nm limits Pass (%2) and Fail (%3).</extracomment>
        <translation>第 %1 组（1490 nm 合格 %2 / 不合格 %3）</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Joins the problems of two preset files.</extracomment>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>Preset not read: %1</source>
        <extracomment>%1 names the preset files that could not be read and what is wrong with each.</extracomment>
        <translation>无法读取预设：%1</translation>
    </message>
    <message>
        <source>Preset %1</source>
        <extracomment>A preset of limits, by the name its file gives it.</extracomment>
        <translation>预设 %1</translation>
    </message>
    <message>
        <source>no limit</source>
        <extracomment>A wavelength without limits in the preset in use.</extracomment>
        <translation>无限值</translation>
    </message>
    <message>
        <source>%1 / %2 / %3 (not in order)</source>
        <extracomment>The three limits of a wavelength, not in order.</extracomment>
        <translation>%1 / %2 / %3（顺序错误）</translation>
    </message>
    <message>
        <source>No threshold sets yet: upload or open them on the Threshold page, or choose a preset</source>
        <translation>尚无阈值组：请在“阈值”页上传或打开阈值组，或选择一个预设</translation>
    </message>
</context>
<context>
    <name>AcceptancePresets</name>
    <message>
        <source>&quot;%1&quot; is not a number followed by dBm (leave all three fields of a wavelength empty for no limit)</source>
        <extracomment>What is wrong with a field of a preset file; %1 is the field as the file has it.</extracomment>
        <translation>“%1”不是后跟 dBm 的数字（若无限值，请将该波长的三个字段都留空）</translation>
    </message>
    <message>
        <source>%1 Pass %2 / Warn %3 / Fail %4 dBm</source>
        <extracomment>A wavelength&apos;s limits: %1 the wavelength (&quot;1310 nm&quot;), %2 to %4 the limits Pass, Warn, Fail.</extracomment>
        <translation>%1 合格 %2 / 告警 %3 / 不合格 %4 dBm</translation>
    </message>
    <message>
        <source>%1 no limit</source>
        <extracomment>A wavelength without limits; %1 is the wavelength (&quot;1550 nm&quot;).</extracomment>
        <translation>%1 无限值</translation>
    </message>
</context>
<context>
    <name>AcceptanceReport</name>
    <message>
        <source>Acceptance Report</source>
        <translation>验收报告</translation>
    </message>
    <message>
        <source>NO.</source>
        <extracomment>The record number&apos;s column.</extracomment>
        <translation>序号</translation>
    </message>
    <message>
        <source>Power(1310)</source>
        <extracomment>The level measured at 1310 nm; keep the wavelength in brackets.</extracomment>
        <translation>功率(1310)</translation>
    </message>
    <message>
        <source>Power(1490)</source>
        <translation>功率(1490)</translation>
    </message>
    <message>
        <source>Power(1550)</source>
        <translation>功率(1550)</translation>
    </message>
    <message>
        <source>Record</source>
        <extracomment>The column of the record&apos;s overall verdict (a narrow column: one short word).</extracomment>
        <translation>总体</translation>
    </message>
    <message>
        <source>Label</source>
        <extracomment>The user&apos;s labels of the readings (a port, an ONT serial).</extracomment>
        <translation>标签</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>告警</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The level is above the Pass limit (too strong).</extracomment>
        <translation>过高</translation>
    </message>
    <message>
        <source>relative</source>
        <extracomment>A reading relative to a reference (in dB): it is not judged.</extracomment>
        <translation>相对值</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>无限值</translation>
    </message>
    <message>
        <source>not in order</source>
        <extracomment>The limits are not in order (Pass &gt;= Warn &gt;= Fail does not hold).</extracomment>
        <translation>顺序错误</translation>
    </message>
    <message>
        <source>no level</source>
        <translation>无电平</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The record&apos;s overall verdict when none of its readings has one.</extracomment>
        <translation>无</translation>
    </message>
    <message>
        <source>Checked against: %1</source>
        <extracomment>The first line of the summary; %1 is the threshold set or the preset, as named.</extracomment>
        <translation>判定依据：%1</translation>
    </message>
    <message>
        <source>%1 Pass %2 / Warn %3 / Fail %4 dBm</source>
        <extracomment>The limits of one wavelength; %1 is the wavelength (&quot;1310 nm&quot;), %2 to %4 the limits.</extracomment>
        <translation>%1 合格 %2 / 告警 %3 / 不合格 %4 dBm</translation>
    </message>
    <message>
        <source>%1 no limit</source>
        <extracomment>%1 is the wavelength (&quot;1310 nm&quot;).</extracomment>
        <translation>%1 无限值</translation>
    </message>
    <message>
        <source>min %1 / mean %2 / max %3 dBm</source>
        <extracomment>The lowest, the mean and the highest level of a wavelength.</extracomment>
        <translation>最小 %1 / 平均 %2 / 最大 %3 dBm</translation>
    </message>
    <message numerus="yes">
        <source>%n readings: %1 Pass, %2 Warn, %3 Fail, %4 High, %5 no verdict (%6 relative)</source>
        <extracomment>The readings of one wavelength by verdict; %n readings in all.</extracomment>
        <translation>
            <numerusform>%n 个读数：%1 合格，%2 告警，%3 不合格，%4 过高，%5 无判定（%6 个相对值）</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not in order at %2 (Pass %3, Warn %4, Fail %5 dBm; Pass &gt;= Warn &gt;= Fail is needed): no verdict there.</source>
        <extracomment>%1 is the threshold set or preset, %2 the wavelength (&quot;1490 nm&quot;), %3 to %5 its limits.</extracomment>
        <translation>%1 在 %2 的限值顺序有误（合格 %3，告警 %4，不合格 %5 dBm；须满足 合格 &gt;= 告警 &gt;= 不合格）：该波长不作判定。</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n readings pass (%2 %); %3 warn; %4 fail (%5 too weak, %6 too strong)</source>
        <extracomment>The result over the records: %1 of %n records pass, %2 is their share in per cent (one decimal), %3 warn, %4 fail in all: %5 too weak and %6 too strong.</extracomment>
        <translation>
            <numerusform>%n 个读数中 %1 个合格（%2 %）；%3 个告警；%4 个不合格（%5 个过弱，%6 个过强）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n relative, not judged</source>
        <extracomment>Follows the result line where there are such records.</extracomment>
        <translation>
            <numerusform>；%n 个相对值，未判定</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n without a verdict</source>
        <extracomment>Follows the result line where there are such records.</extracomment>
        <translation>
            <numerusform>；%n 个无判定</numerusform>
        </translation>
    </message>
    <message>
        <source>Pass: Warn ≤ level ≤ Pass. Warn: Fail ≤ level &lt; Warn.</source>
        <extracomment>The rule, first line: the level window of each verdict.</extracomment>
        <translation>合格：告警 ≤ 电平 ≤ 合格。告警：不合格 ≤ 电平 &lt; 告警。</translation>
    </message>
    <message>
        <source>Fail: below Fail or LO. High: above Pass or HI.</source>
        <extracomment>The rule, second line.</extracomment>
        <translation>不合格：低于不合格限值或 LO。过高：高于合格限值或 HI。</translation>
    </message>
</context>
<context>
    <name>AcceptanceRule</name>
    <message>
        <source>Pass</source>
        <extracomment>A reading&apos;s verdict: its level lies within the limits.</extracomment>
        <translation>合格</translation>
    </message>
    <message>
        <source>Warn</source>
        <extracomment>A reading&apos;s verdict: its level lies in the margin just above the Fail limit.</extracomment>
        <translation>告警</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>A reading&apos;s verdict: its level is above the Pass limit (too strong).</extracomment>
        <translation>过高</translation>
    </message>
    <message>
        <source>Fail</source>
        <extracomment>A reading&apos;s verdict: its level is below the Fail limit (too weak).</extracomment>
        <translation>不合格</translation>
    </message>
    <message>
        <source>relative</source>
        <extracomment>A verdict cell: the reading was taken against a reference (a loss in dB), so it is not judged.</extracomment>
        <translation>相对值</translation>
    </message>
    <message>
        <source>no limit</source>
        <extracomment>A verdict cell: the limits in use have none at this wavelength.</extracomment>
        <translation>无限值</translation>
    </message>
    <message>
        <source>not in order</source>
        <extracomment>A verdict cell: the limits of this wavelength are not in order (Pass &gt;= Warn &gt;= Fail).</extracomment>
        <translation>顺序错误</translation>
    </message>
    <message>
        <source>no level</source>
        <extracomment>A verdict cell: the record holds no level (a corrupt record).</extracomment>
        <translation>无电平</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A record&apos;s overall verdict when none of its readings has one.</extracomment>
        <translation>无</translation>
    </message>
    <message>
        <source>Pass: Warn ≤ level ≤ Pass. Warn: Fail ≤ level &lt; Warn.</source>
        <translation>合格：告警 ≤ 电平 ≤ 合格。告警：不合格 ≤ 电平 &lt; 告警。</translation>
    </message>
    <message>
        <source>Fail: below Fail or LO. High: above Pass or HI.</source>
        <translation>不合格：低于不合格限值或 LO。过高：高于合格限值或 HI。</translation>
    </message>
</context>
<context>
    <name>CliCheck</name>
    <message>
        <source>preset not read: %1</source>
        <translation>未读取预设：%1</translation>
    </message>
    <message>
        <source>cannot write the verdicts to standard output: %1</source>
        <translation>无法将判定写到标准输出：%1</translation>
    </message>
    <message>
        <source>give --thresholds FILE --set N or --preset NAME, not both</source>
        <translation>请给出 --thresholds FILE --set N 或 --preset NAME，不能两者都给</translation>
    </message>
    <message>
        <source>%1 needs --thresholds FILE --set N or --preset NAME</source>
        <translation>%1 需要 --thresholds FILE --set N 或 --preset NAME</translation>
    </message>
    <message>
        <source>--thresholds FILE and --set N go together</source>
        <translation>--thresholds FILE 与 --set N 须一起给出</translation>
    </message>
    <message>
        <source>--verdicts needs a file name (- for standard output)</source>
        <translation>--verdicts 需要文件名（- 表示标准输出）</translation>
    </message>
    <message>
        <source>--verdicts names a file the command also reads or writes</source>
        <translation>--verdicts 指定的文件也是该命令要读或写的文件</translation>
    </message>
    <message>
        <source>--csv - and --verdicts - cannot both go to standard output</source>
        <translation>--csv - 与 --verdicts - 不能都写到标准输出</translation>
    </message>
    <message>
        <source>no preset &quot;%1&quot;; the presets are %2</source>
        <extracomment>%2 the presets&apos; names, &quot;gpon-b+, gpon-c+&quot;, or &quot;none&quot;</extracomment>
        <translation>没有预设“%1”；现有预设：%2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Cannot read the threshold sets %1: %2</source>
        <translation>无法读取阈值组 %1：%2</translation>
    </message>
    <message>
        <source>Cannot judge: %1; nothing written</source>
        <translation>无法判定：%1；未写入任何内容</translation>
    </message>
    <message>
        <source>verdicts written to %1</source>
        <translation>判定已写入 %1</translation>
    </message>
    <message>
        <source>check needs --csv FILE, a saved power table</source>
        <translation>check 需要 --csv FILE，即已保存的功率表</translation>
    </message>
    <message>
        <source>check reads a saved file and writes files: give their names</source>
        <translation>check 读取已保存的文件并写入文件：请给出文件名</translation>
    </message>
    <message>
        <source>--pdf needs a file name</source>
        <translation>--pdf 需要文件名</translation>
    </message>
    <message>
        <source>--csv and --pdf name the same file; the table would be lost</source>
        <translation>--csv 与 --pdf 指定了同一个文件；表格会丢失</translation>
    </message>
    <message>
        <source>Cannot read the power table %1: %2</source>
        <translation>无法读取功率表 %1：%2</translation>
    </message>
</context>
<context>
    <name>CliLibrary</name>
    <message>
        <source>a date is YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS</source>
        <translation>日期格式为 YYYY-MM-DD 或 YYYY-MM-DDTHH:MM:SS</translation>
    </message>
    <message>
        <source>--kind is power or thresholds</source>
        <translation>--kind 取 power 或 thresholds</translation>
    </message>
    <message>
        <source>%1 needs the ID of one entry</source>
        <translation>%1 需要一个条目的 ID</translation>
    </message>
    <message>
        <source>--csv needs a file name, or - for standard output</source>
        <translation>--csv 需要文件名，或用 - 表示标准输出</translation>
    </message>
    <message>
        <source>entry %1 moved to the Trash (kept %2 days)</source>
        <translation>条目 %1 已移到回收站（保留 %2 天）</translation>
    </message>
    <message>
        <source>entry %1 restored</source>
        <translation>条目 %1 已恢复</translation>
    </message>
    <message>
        <source>library: %1</source>
        <extracomment>A failure of the results library: %1 says what failed</extracomment>
        <translation>结果库：%1</translation>
    </message>
    <message>
        <source>no entry %1</source>
        <translation>没有条目 %1</translation>
    </message>
    <message>
        <source>the entry was not stored in the library: %1</source>
        <translation>条目未存入结果库：%1</translation>
    </message>
    <message>
        <source>kept in the library as entry %1</source>
        <translation>已作为条目 %1 存入结果库</translation>
    </message>
    <message>
        <source>library needs a command: list, show, label, name-meter, compare, export, delete, restore or check</source>
        <translation>library 需要一个命令：list、show、label、name-meter、compare、export、delete、restore 或 check</translation>
    </message>
    <message>
        <source>unknown library command &apos;%1&apos;</source>
        <translation>未知的 library 命令“%1”</translation>
    </message>
</context>
<context>
    <name>CliLibraryCommands</name>
    <message>
        <source>library label needs the ID of one entry and the label&apos;s text</source>
        <translation>library label 需要一个条目的 ID 和标签文字</translation>
    </message>
    <message>
        <source>--reading is the reading&apos;s number, from 1</source>
        <translation>--reading 是读数的编号，从 1 开始</translation>
    </message>
    <message>
        <source>library name-meter needs the meter&apos;s key (its port&apos;s USB serial, or the port) and its name</source>
        <translation>library name-meter 需要仪表的标识（其端口的 USB 序列号，或端口）和名称</translation>
    </message>
    <message>
        <source>library compare needs the IDs of two power entries</source>
        <translation>library compare 需要两个功率条目的 ID</translation>
    </message>
    <message>
        <source>--drop is a figure in dB, 0 or more</source>
        <translation>--drop 是以 dB 为单位的数值，不小于 0</translation>
    </message>
    <message>
        <source>entry %1 holds %2, not power readings</source>
        <extracomment>%2 is the entry&apos;s kind as the library names it: thresholds</extracomment>
        <translation>条目 %1 含有 %2，不是功率读数</translation>
    </message>
    <message>
        <source>library export needs --pdf FILE</source>
        <translation>library export 需要 --pdf FILE</translation>
    </message>
    <message>
        <source>entry %1 holds no table a report is made of: %2</source>
        <translation>条目 %1 没有可生成报告的表格：%2</translation>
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
        <translation>用法： lumaro-cli [OPTION]... COMMAND [ARGUMENT]...
上传、保存、报告并写入 PON 光功率计的数据。

命令：
  ports            列出查找仪表的串口
  probe            查找仪表并显示其端口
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
                   将任一页保存的表格的报告打印为 PDF
  library list [--since DATE] [--until DATE] [--search TEXT]
               [--kind power|thresholds] [--trash] [--json]
                   列出结果库中的条目，最新的在前
  library show ID [--csv FILE|-]
                   显示一个条目（其仪表、标签、哪些读数是新的、标签的历史），或
                   按“保存”写出的格式写出其表格
  library export ID --pdf FILE
                   将条目的报告打印为 PDF
  library label ID [--reading N] TEXT
                   设置条目的标签，或其第 N 个读数（从 1 开始）的标签
  library name-meter KEY NAME
                   为 KEY 对应的仪表命名（其端口的 USB 序列号，否则为端口）；它
                   的上传带有此名称（&quot;&quot; 取消名称）
  library compare ID1 ID2 [--drop DB]
                   逐个读数比较两个功率条目，单位 dB；下降超过 DB（1.0）的读数排
                   在前面
  library delete ID, library restore ID
                   将条目移到回收站（保留 30 天）或移回
  library check    检查整个结果库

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
        <translation>LIMITS，check 和 upload-power 判定读数所依据的限值：
  --thresholds FILE --set N
                   已保存的阈值 CSV 中的第 N 组（0-9）
  --preset NAME    一个预设（见 presets），如 gpon-b+ 或 gpon-c+
  --verdicts FILE  将判定写成验收 CSV（FILE 为 - 表示标准输出）
  --strict         告警也判为检查不通过
规则：Pass：Warn &lt;= 电平 &lt;= Pass。Warn：Fail &lt;= 电平 &lt; Warn。
      Fail：低于 Fail 或 LO。High：高于 Pass 或 HI。

</translation>
    </message>
    <message>
        <source>HEADER, the texts at the head of a report (empty unless given):
  --company TEXT   Company Name
  --user TEXT      User Name
  --note TEXT      Note

</source>
        <extracomment>HEADER in lumaro-cli --help: &quot;HEADER&quot; stays as it is (the commands&apos; usage lines name it).</extracomment>
        <translation>HEADER，报告抬头的文字（未给出时为空）：
  --company TEXT   公司名称
  --user TEXT      用户名称
  --note TEXT      备注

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
        <translation>选项，放在命令之前：
  --port PATH      在此串口设备上查找仪表（可重复：这些端口按此顺序取代系统的列
                   表）
  --demo           使用内置的模拟仪表作为唯一端口
  --trace FILE     将与仪表往来的每一帧连同时间写入 FILE（供技术支持；
                   lumaro-metersim --replay FILE 据此应答）
  --library URL    结果库：sqlite:PATH 或 postgresql://user@host[:port]/database
                   （默认：LUMARO_LIBRARY，否则为 ~/.config/lumaro/Lumaro.conf
                   中的设置 library，否则为
                   $XDG_DATA_HOME/lumaro/library.sqlite）
  --no-library     不将上传存入结果库
  -q, --quiet      只显示错误
  -h, --help       显示本帮助
  -V, --version    显示版本

</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 failed, 2 command line not understood, 3 a reading
failed its check (Fail or High; with --strict also Warn), 130 or 143
stopped by Ctrl+C or SIGTERM.
</source>
        <translation>退出状态：0 完成，1 失败，2 无法理解命令行，3 有读数未通过检查（Fail 或
High；使用 --strict 时也包括 Warn），130 或 143 被 Ctrl+C 或 SIGTERM 停止。
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is an option of the commands: give it after the command</source>
        <translation>“%1”是命令的选项：请放在命令之后</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>未给出命令</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>未知命令“%1”</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is an option of lumaro-cli: give it before the command</source>
        <translation>“%1”是 lumaro-cli 的选项：请放在命令之前</translation>
    </message>
    <message>
        <source>could not start the simulated meter</source>
        <translation>无法启动模拟仪表</translation>
    </message>
    <message>
        <source>%1 has no runner in this lumaro-cli</source>
        <translation>此 lumaro-cli 无法执行 %1</translation>
    </message>
</context>
<context>
    <name>CliOutput</name>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>无法写到标准输出：%1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>写入错误</translation>
    </message>
    <message>
        <source>cannot write the table to standard output: %1</source>
        <translation>无法将表格写到标准输出：%1</translation>
    </message>
    <message>
        <source>%1 takes no argument: %2</source>
        <extracomment>%1 is a command (check, ports), %2 the argument given after it</extracomment>
        <translation>%1 不接受参数：%2</translation>
    </message>
</context>
<context>
    <name>CliReportCommand</name>
    <message>
        <source>--pdf -: the report cannot go to standard output; give a file name</source>
        <translation>--pdf -：报告不能写到标准输出；请给出文件名</translation>
    </message>
    <message>
        <source>report needs --csv FILE and --pdf FILE</source>
        <translation>report 需要 --csv FILE 和 --pdf FILE</translation>
    </message>
    <message>
        <source>--csv -: the table is read from a saved file, not from standard input; give its name</source>
        <translation>--csv -：表格从已保存的文件读取，而不是标准输入；请给出文件名</translation>
    </message>
    <message>
        <source>Cannot make a report of %1: %2</source>
        <translation>无法为 %1 生成报告：%2</translation>
    </message>
</context>
<context>
    <name>CliReportPdf</name>
    <message>
        <source>the PDF writer is not open.</source>
        <translation>PDF 写入模块未打开。</translation>
    </message>
    <message>
        <source>Cannot write the report to %1: %2</source>
        <translation>无法将报告写入 %1：%2</translation>
    </message>
    <message>
        <source>cannot draw the report: %1</source>
        <translation>无法绘制报告：%1</translation>
    </message>
    <message numerus="yes">
        <source>report of %n page written to %1</source>
        <translation>
            <numerusform>%n 页报告已写入 %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>report of %n pages written to %1</source>
        <translation>
            <numerusform>%n 页报告已写入 %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliThresholds</name>
    <message>
        <source>the set must be a number from 0 to 9, not &quot;%1&quot;</source>
        <translation>组号须为 0 到 9 的数字，而不是“%1”</translation>
    </message>
    <message>
        <source>set %1 of %2</source>
        <translation>第 %1 组，共 %2 组</translation>
    </message>
    <message>
        <source>set %1, %2: the limits are not Pass &gt; Warn &gt; Fail</source>
        <extracomment>%1 the set, %2 the wavelength (1310nm)</extracomment>
        <translation>第 %1 组，%2：限值不满足 Pass &gt; Warn &gt; Fail</translation>
    </message>
    <message>
        <source>the ten sets</source>
        <translation>十个阈值组</translation>
    </message>
    <message>
        <source>any set</source>
        <translation>任何阈值组</translation>
    </message>
    <message>
        <source>set-threshold needs SET and nine limits in dBm: the 1310 nm Pass, Warn and Fail, then 1490 nm, then 1550 nm</source>
        <translation>set-threshold 需要 SET 和九个以 dBm 为单位的限值：先是 1310 nm 的 Pass、Warn 和 Fail，然后是 1490 nm，再是 1550 nm</translation>
    </message>
    <message>
        <source>limit %1 is not a number in dBm: &quot;%2&quot;</source>
        <translation>第 %1 个限值不是以 dBm 为单位的数字：“%2”</translation>
    </message>
    <message>
        <source>write-thresholds needs --csv FILE</source>
        <translation>write-thresholds 需要 --csv FILE</translation>
    </message>
    <message>
        <source>--csv -: the sets are read from a saved file, not from standard input; give its name</source>
        <translation>--csv -：阈值组从已保存的文件读取，而不是标准输入；请给出文件名</translation>
    </message>
    <message>
        <source>%1 holds power records, not threshold sets</source>
        <translation>%1 含有功率记录，不是阈值组</translation>
    </message>
    <message>
        <source>all ten sets of %1 were written</source>
        <translation>%1 的全部十个阈值组已写入</translation>
    </message>
</context>
<context>
    <name>CliUploadPower</name>
    <message>
        <source>record %1 of %2</source>
        <translation>记录 %1/%2</translation>
    </message>
    <message numerus="yes">
        <source>%n records in the meter</source>
        <translation>
            <numerusform>仪表中有 %n 条记录</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the %n records read so far</source>
        <translation>
            <numerusform>已读取的 %n 条记录</numerusform>
        </translation>
    </message>
    <message>
        <source>any record</source>
        <translation>任何记录</translation>
    </message>
</context>
<context>
    <name>CliUploadTargets</name>
    <message>
        <source>stopped; the saving had ended</source>
        <translation>已停止；保存已经结束</translation>
    </message>
    <message>
        <source>stopped while saving; %1 left as it was</source>
        <translation>保存时停止；%1 保持原样</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>标准输出</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Two files: &quot;a.csv and a.pdf&quot;</extracomment>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Two files, neither of which was written: &quot;nothing was written to a.csv or a.pdf&quot;</extracomment>
        <translation>%1 或 %2</translation>
    </message>
    <message>
        <source>%1 needs --csv FILE or --pdf FILE, or both</source>
        <translation>%1 需要 --csv FILE 或 --pdf FILE，或两者</translation>
    </message>
    <message>
        <source>--pdf -: the report cannot go to standard output (--csv - can); give a file name</source>
        <translation>--pdf -：报告不能写到标准输出（--csv - 可以）；请给出文件名</translation>
    </message>
    <message>
        <source>--csv and --pdf name the same file</source>
        <translation>--csv 与 --pdf 指定了同一个文件</translation>
    </message>
    <message>
        <source>--trace and %1 name the same file</source>
        <translation>--trace 与 %1 指定了同一个文件</translation>
    </message>
    <message>
        <source>stopped before %1 was read; nothing was written to %2</source>
        <extracomment>%1: &quot;any record&quot;, &quot;any set&quot;; %2 the files</extracomment>
        <translation>在读取%1之前已停止；未向 %2 写入任何内容</translation>
    </message>
    <message>
        <source>stopped; the table on standard output is cut short</source>
        <translation>已停止；标准输出上的表格不完整</translation>
    </message>
    <message>
        <source>stopped; %1 are saved in %2</source>
        <extracomment>%1: &quot;the 12 records read so far&quot;; %2 the files</extracomment>
        <translation>已停止；%1已保存在 %2</translation>
    </message>
    <message>
        <source>the upload broke off; %1 are saved in %2</source>
        <extracomment>%1: &quot;the 12 records read so far&quot;; %2 the files</extracomment>
        <translation>上传中断；%1已保存在 %2</translation>
    </message>
</context>
<context>
    <name>ConsoleJob</name>
    <message>
        <source>upload the stored power records; save them as CSV (FILE -
for standard output), print their report to a PDF, or both;
with LIMITS, judge them as check does</source>
        <translation>上传存储的功率记录；保存为 CSV（FILE 为 - 表示标准输出）、将
报告打印为 PDF，或两者都做；给出 LIMITS 时，像 check 一样判定</translation>
    </message>
    <message>
        <source>upload the ten threshold sets; save them as CSV (FILE - for
standard output), print their report to a PDF, or both</source>
        <translation>上传十个阈值组；保存为 CSV（FILE 为 - 表示标准输出）、将报告
打印为 PDF，或两者都做</translation>
    </message>
    <message>
        <source>write threshold set SET (0-9): Pass, Warn and Fail in dBm
for 1310 nm, 1490 nm and 1550 nm</source>
        <translation>写入阈值组 SET（0-9）：1310 nm、1490 nm 和 1550 nm 的 Pass、
Warn 和 Fail，单位 dBm</translation>
    </message>
    <message>
        <source>write the ten sets of a saved threshold CSV into the meter</source>
        <translation>将已保存的阈值 CSV 中的十个阈值组写入仪表</translation>
    </message>
    <message>
        <source>judge every reading of a saved power table against LIMITS;
print the summary, the acceptance report to a PDF and the
verdicts as CSV (FILE - for standard output); exit status 3
when a reading fails or is too strong (--strict: or warns)</source>
        <translation>按 LIMITS 判定已保存功率表中的每个读数；显示汇总，将验收报告
打印为 PDF，将判定写成 CSV（FILE 为 - 表示标准输出）；有读数
不合格或过高（--strict：或告警）时退出状态为 3</translation>
    </message>
    <message>
        <source>list the presets LIMITS may name, with their limits</source>
        <translation>列出 LIMITS 可指定的预设及其限值</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>a folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>管道</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>套接字</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>非普通文件</translation>
    </message>
    <message>
        <source>a circle of symbolic links</source>
        <translation>符号链接循环</translation>
    </message>
</context>
<context>
    <name>JobTexts</name>
    <message>
        <source>Please check USB connection or state of meter!</source>
        <extracomment>The meter was not found on any port.</extracomment>
        <translation>请检查 USB 连接或仪表状态！</translation>
    </message>
    <message>
        <source>Please check the USB connection or the meter!</source>
        <extracomment>A transfer with the meter failed part way.</extracomment>
        <translation>请检查 USB 连接或仪表！</translation>
    </message>
    <message>
        <source>Upload all the data successfully!</source>
        <translation>全部数据上传成功！</translation>
    </message>
    <message>
        <source>Data is interrupted,please upload again!</source>
        <extracomment>Status line: the data stopped coming from the meter during an upload.</extracomment>
        <translation>数据中断，请重新上传！</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Lan&amp;guage</source>
        <translation>语言(&amp;G)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>The translation into %1 is not installed: the texts stay as they are.</source>
        <translation>未安装“%1”翻译：文字保持不变。</translation>
    </message>
    <message>
        <source>&amp;Report language</source>
        <extracomment>The language the reports are printed in, when it is not the window&apos;s.</extracomment>
        <translation>报告语言(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Same as the window</source>
        <extracomment>Reports are printed in the window&apos;s language.</extracomment>
        <translation>与窗口相同(&amp;S)</translation>
    </message>
</context>
<context>
    <name>LibraryChoice</name>
    <message>
        <source>--library needs a URL: sqlite:PATH or postgresql://user@host/db</source>
        <translation>--library 需要 URL：sqlite:PATH 或 postgresql://user@host/db</translation>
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
        <translation>  --library URL 将每次上传存入此结果库：sqlite:PATH 或
                postgresql://user@host[:port]/database（默认：LUMARO_LIBRARY，否
                则为 ~/.config/lumaro/Lumaro.conf 中的设置 library，否则为
                $XDG_DATA_HOME/lumaro/library.sqlite）
  --no-library  不在结果库中保存任何内容
</translation>
    </message>
</context>
<context>
    <name>LibraryCompareWindow</name>
    <message>
        <source>Then</source>
        <extracomment>The reading&apos;s number in the older entry</extracomment>
        <translation>之前</translation>
    </message>
    <message>
        <source>Now</source>
        <extracomment>The reading&apos;s number in the newer entry</extracomment>
        <translation>现在</translation>
    </message>
    <message>
        <source>Matched by label</source>
        <translation>按标签匹配</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>An entry named, then its label</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>▼ dropped</source>
        <extracomment>The mark of a reading whose level dropped</extracomment>
        <translation>▼ 下降</translation>
    </message>
    <message>
        <source>Entry %1 against entry %2</source>
        <translation>条目 %1 对比条目 %2</translation>
    </message>
    <message>
        <source>Then: %1
Now: %2</source>
        <extracomment>The older entry, then the newer one</extracomment>
        <translation>之前：%1
现在：%2</translation>
    </message>
    <message>
        <source>&amp;Drop beyond:</source>
        <extracomment>Readings whose level dropped by more than this are marked</extracomment>
        <translation>下降超过(&amp;D)：</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>关闭(&amp;L)</translation>
    </message>
    <message>
        <source>1 row; %1 dropped by more than %2 dB</source>
        <translation>1 行；%1 行下降超过 %2 dB</translation>
    </message>
    <message numerus="yes">
        <source>%n rows; %1 dropped by more than %2 dB</source>
        <translation>
            <numerusform>%n 行；%1 行下降超过 %2 dB</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryEntryChooser</name>
    <message>
        <source>Choose an entry</source>
        <translation>选择条目</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>搜索(&amp;S)：</translation>
    </message>
    <message>
        <source>labels, header, meter, note, port</source>
        <extracomment>What the search looks in</extracomment>
        <translation>标签、表头、仪表、备注、端口</translation>
    </message>
</context>
<context>
    <name>LibraryLabelsDialog</name>
    <message>
        <source>(none)</source>
        <extracomment>A label in the history that was empty</extracomment>
        <translation>（无）</translation>
    </message>
    <message>
        <source>Labels of entry %1</source>
        <translation>条目 %1 的标签</translation>
    </message>
    <message>
        <source>job, site, customer</source>
        <extracomment>What an entry&apos;s label names</extracomment>
        <translation>任务、站点、客户</translation>
    </message>
    <message>
        <source>&amp;Entry:</source>
        <translation>条目(&amp;E)：</translation>
    </message>
    <message>
        <source>&amp;Readings (port, ONT serial, address):</source>
        <extracomment>What a reading&apos;s label names</extracomment>
        <translation>读数(&amp;R)（端口、ONT 序列号、地址）：</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>The reading&apos;s number</extracomment>
        <translation>序号</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>读数</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>&amp;History, newest first:</source>
        <translation>历史(&amp;H)，最新在前：</translation>
    </message>
    <message>
        <source>When</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Who</source>
        <translation>修改人</translation>
    </message>
    <message>
        <source>Label of</source>
        <translation>标签所属</translation>
    </message>
    <message>
        <source>Was → now</source>
        <translation>原 → 现</translation>
    </message>
    <message>
        <source>entry</source>
        <extracomment>The label of the entry itself</extracomment>
        <translation>条目</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>读数 %1</translation>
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
        <translation>日期</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>仪表</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Where the entry came from: the port, or the file opened</extracomment>
        <translation>来源</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>公司</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>记录数</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Of the readings, those no earlier entry of the meter holds: &quot;3 of 40&quot;</extracomment>
        <translation>新读数</translation>
    </message>
    <message>
        <source>Ended</source>
        <extracomment>How the upload ended: complete, stopped, interrupted</extracomment>
        <translation>结束</translation>
    </message>
    <message>
        <source>Acceptance</source>
        <translation>验收</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Thresholds</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Of 40 readings, 3 that no earlier entry of the meter holds: &quot;3 of 40&quot;</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>opened %1</source>
        <extracomment>An entry&apos;s source: the file it was opened from</extracomment>
        <translation>已打开：%1</translation>
    </message>
    <message>
        <source>written to %1</source>
        <extracomment>An entry&apos;s source: the port of the meter its sets were written to</extracomment>
        <translation>已写入 %1</translation>
    </message>
    <message>
        <source>stopped at %1 of %2</source>
        <extracomment>The upload was stopped after 12 of 40 records</extracomment>
        <translation>停止于 %1 / %2</translation>
    </message>
    <message>
        <source>interrupted at %1 of %2</source>
        <extracomment>The upload was interrupted after 12 of 40 records</extracomment>
        <translation>中断于 %1 / %2</translation>
    </message>
    <message>
        <source>complete</source>
        <extracomment>The upload read every record</extracomment>
        <translation>完整</translation>
    </message>
    <message>
        <source>entry %1 of %2 from %3</source>
        <extracomment>An entry named in a message: &quot;entry 12 of 2026-12-19 09:14 from /dev/ttyUSB0&quot;</extracomment>
        <translation>条目 %1（%2，%3）</translation>
    </message>
    <message>
        <source>(its table does not read)</source>
        <translation>（表格无法读取）</translation>
    </message>
    <message>
        <source>Against %1</source>
        <extracomment>The Acceptance column&apos;s heading while limits are in use: &quot;Against Set 1&quot;</extracomment>
        <translation>对照 %1</translation>
    </message>
</context>
<context>
    <name>LibrarySqlStore</name>
    <message>
        <source>%1 was written by a newer Lumaro (library version %2, this one knows %3); it is opened read-only</source>
        <extracomment>The library, a version of it this program does not know, the version this program knows</extracomment>
        <translation>%1 由较新版本的 Lumaro 写入（结果库版本 %2，本程序支持 %3）；以只读方式打开</translation>
    </message>
    <message>
        <source>%1; the disk is full</source>
        <extracomment>An error of the library&apos;s file, then why it most likely came</extracomment>
        <translation>%1；磁盘已满</translation>
    </message>
    <message>
        <source>not a library (not a file); it was left as it is</source>
        <translation>不是结果库（不是文件）；未作改动</translation>
    </message>
    <message>
        <source>cannot create its folder</source>
        <translation>无法创建其文件夹</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt SQL is not installed</source>
        <translation>未安装 Qt SQL 的 SQLite 驱动</translation>
    </message>
    <message>
        <source>cannot be read: %1; the disk is full; it was left as it is</source>
        <translation>无法读取：%1；磁盘已满；未作改动</translation>
    </message>
    <message>
        <source>cannot be read: %1; it was left as it is</source>
        <translation>无法读取：%1；未作改动</translation>
    </message>
    <message>
        <source>not a library, or damaged (%1); it was left as it is</source>
        <translation>不是结果库，或已损坏（%1）；未作改动</translation>
    </message>
    <message>
        <source>the library is damaged (%1); it was left as it is</source>
        <translation>结果库已损坏（%1）；未作改动</translation>
    </message>
    <message>
        <source>not a library; it was left as it is</source>
        <translation>不是结果库；未作改动</translation>
    </message>
    <message>
        <source>the PostgreSQL driver of Qt SQL is not installed</source>
        <translation>未安装 Qt SQL 的 PostgreSQL 驱动</translation>
    </message>
    <message>
        <source>the database holds tables that are not a library; it was left as it is</source>
        <translation>数据库中有不属于结果库的表；未作改动</translation>
    </message>
    <message>
        <source>could not keep a copy before bringing it up to date: %1</source>
        <translation>升级前无法保留副本：%1</translation>
    </message>
    <message>
        <source>could not bring the library to version %1: %2</source>
        <translation>无法将结果库升级到版本 %1：%2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The library&apos;s file or server, then what went wrong with it</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <extracomment>What SQLite&apos;s check found wrong with the file</extracomment>
        <translation>已损坏：%1</translation>
    </message>
    <message>
        <source>%1 readings belong to no entry</source>
        <translation>不属于任何条目的读数：%1</translation>
    </message>
    <message>
        <source>%1 entries lack readings</source>
        <translation>缺少读数的条目：%1</translation>
    </message>
    <message>
        <source>%1: ok, library version %2, %3 entries, %4 of them in the Trash</source>
        <extracomment>lumaro-cli&apos;s check of a sound library: its URL, version, entries, entries in the Trash</extracomment>
        <translation>%1：正常，结果库版本 %2，条目 %3 个，其中在回收站中 %4 个</translation>
    </message>
    <message>
        <source>delete not done: %1</source>
        <translation>删除未完成：%1</translation>
    </message>
    <message>
        <source>restore not done: %1</source>
        <translation>恢复未完成：%1</translation>
    </message>
    <message>
        <source>no entry %1 outside the Trash</source>
        <translation>回收站外没有条目 %1</translation>
    </message>
    <message>
        <source>no entry %1 in the Trash</source>
        <translation>回收站中没有条目 %1</translation>
    </message>
    <message>
        <source>storing the entry not done: %1</source>
        <translation>保存条目未完成：%1</translation>
    </message>
    <message>
        <source>the label edit not done: %1</source>
        <translation>修改标签未完成：%1</translation>
    </message>
    <message>
        <source>no entry %1</source>
        <translation>没有条目 %1</translation>
    </message>
    <message>
        <source>entry %1 has no reading %2</source>
        <translation>条目 %1 没有读数 %2</translation>
    </message>
    <message>
        <source>a meter is named by its port&apos;s USB serial, or its port</source>
        <translation>仪表按其端口的 USB 序列号或端口命名</translation>
    </message>
    <message>
        <source>naming the meter not done: %1</source>
        <translation>命名仪表未完成：%1</translation>
    </message>
</context>
<context>
    <name>LibraryUrl</name>
    <message>
        <source>not a library URL: %1 (%2)</source>
        <extracomment>The text given, then the form a library URL has or what is wrong with it</extracomment>
        <translation>不是结果库 URL：%1（%2）</translation>
    </message>
    <message>
        <source>a library URL with a password is refused: the password belongs in ~/.pgpass or PGPASSWORD</source>
        <translation>拒绝带密码的结果库 URL：密码应放在 ~/.pgpass 或 PGPASSWORD 中</translation>
    </message>
    <message>
        <source>the port is not a number</source>
        <translation>端口不是数字</translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>All kinds</source>
        <translation>所有类型</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Thresholds</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 个条目</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n 个条目</numerusform>
        </translation>
    </message>
    <message>
        <source>1 entry in the Trash (kept %1 days)</source>
        <extracomment>%1 is the number of days the Trash keeps an entry</extracomment>
        <translation>回收站中 1 个条目（保留 %1 天）</translation>
    </message>
    <message numerus="yes">
        <source>%n entries in the Trash (kept %1 days)</source>
        <translation>
            <numerusform>回收站中 %n 个条目（保留 %1 天）</numerusform>
        </translation>
    </message>
    <message>
        <source>No library: %1</source>
        <translation>没有结果库：%1</translation>
    </message>
    <message>
        <source>The library could not be opened: %1</source>
        <translation>无法打开结果库：%1</translation>
    </message>
    <message>
        <source>The library could not be read: %1</source>
        <translation>无法读取结果库：%1</translation>
    </message>
    <message>
        <source>Opening the library...</source>
        <translation>正在打开结果库...</translation>
    </message>
    <message>
        <source>No library</source>
        <translation>没有结果库</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>The status line: the count of entries, then what the last action did</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Entry %1 is no longer in the library.</source>
        <translation>条目 %1 已不在结果库中。</translation>
    </message>
    <message>
        <source>%1 was not opened: %2</source>
        <translation>%1 未打开：%2</translation>
    </message>
    <message>
        <source>opened %1</source>
        <translation>已打开 %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>%1 cannot be exported: its table does not read (%2).</source>
        <translation>%1 无法导出：其表格无法读取（%2）。</translation>
    </message>
    <message>
        <source>pdf (PDF files)(*.pdf)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses at the end stays as it is</extracomment>
        <translation>pdf（PDF 文件）(*.pdf)</translation>
    </message>
    <message>
        <source>csv (comma separated files)(*.csv)</source>
        <translation>csv（逗号分隔文件）(*.csv)</translation>
    </message>
    <message>
        <source>exported %1 to %2</source>
        <translation>已将 %1 导出到 %2</translation>
    </message>
    <message>
        <source>1 label of %1 stored, the others not: %2</source>
        <translation>已保存 %1 的 1 个标签，其余未保存：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n labels of %1 stored, the others not: %2</source>
        <translation>
            <numerusform>已保存 %1 的 %n 个标签，其余未保存：%2</numerusform>
        </translation>
    </message>
    <message>
        <source>no label of %1 changed</source>
        <translation>%1 的标签没有变化</translation>
    </message>
    <message>
        <source>1 label of %1 stored</source>
        <translation>已保存 %1 的 1 个标签</translation>
    </message>
    <message numerus="yes">
        <source>%n labels of %1 stored</source>
        <translation>
            <numerusform>已保存 %1 的 %n 个标签</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare %1 with:</source>
        <translation>将 %1 与以下条目比较：</translation>
    </message>
    <message>
        <source>it is no longer in the library</source>
        <translation>它已不在结果库中</translation>
    </message>
    <message>
        <source>it holds no power readings</source>
        <translation>它不含功率读数</translation>
    </message>
    <message>
        <source>entry %1 cannot be compared: %2</source>
        <translation>条目 %1 无法比较：%2</translation>
    </message>
    <message>
        <source>Move %1 to the Trash? The Trash keeps it %2 days; it can be restored from there.</source>
        <translation>将 %1 移到回收站？回收站保留 %2 天，可从中恢复。</translation>
    </message>
    <message>
        <source>Move to the Trash</source>
        <translation>移到回收站</translation>
    </message>
    <message>
        <source>%1 was not moved to the Trash: %2</source>
        <translation>%1 未移到回收站：%2</translation>
    </message>
    <message>
        <source>%1 was not restored: %2</source>
        <translation>%1 未恢复：%2</translation>
    </message>
    <message>
        <source>moved %1 to the Trash</source>
        <translation>已将 %1 移到回收站</translation>
    </message>
    <message>
        <source>restored %1</source>
        <translation>已恢复 %1</translation>
    </message>
    <message>
        <source>Library — Trash</source>
        <translation>结果库 — 回收站</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>结果库</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>导出 CSV(&amp;C)...</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>导出 PDF(&amp;P)...</translation>
    </message>
    <message>
        <source>Edit &amp;labels...</source>
        <translation>编辑标签(&amp;L)...</translation>
    </message>
    <message>
        <source>Co&amp;mpare with...</source>
        <translation>比较(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>恢复(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Trash</source>
        <translation>回收站(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>搜索(&amp;S)</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>关闭(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>搜索(&amp;S)：</translation>
    </message>
    <message>
        <source>labels, header, meter, note, port</source>
        <extracomment>What the search looks in</extracomment>
        <translation>标签、表头、仪表、备注、端口</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>类型(&amp;K)：</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <extracomment>The first day of the entries listed</extracomment>
        <translation>从(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <extracomment>The last day of the entries listed</extracomment>
        <translation>到(&amp;T)</translation>
    </message>
</context>
<context>
    <name>LinkTrace</name>
    <message>
        <source>the program ended before the file took the rest</source>
        <translation>程序在文件写完剩余内容之前结束</translation>
    </message>
    <message>
        <source>writing blocked for more than %1 ms</source>
        <translation>写入阻塞超过 %1 ms</translation>
    </message>
</context>
<context>
    <name>LinkTraceReader</name>
    <message>
        <source>not TIME PORT EVENT</source>
        <translation>不是“时间 端口 事件”格式</translation>
    </message>
    <message>
        <source>the time is not milliseconds with three decimals</source>
        <translation>时间不是带三位小数的毫秒数</translation>
    </message>
    <message>
        <source>the port is not a device path</source>
        <translation>端口不是设备路径</translation>
    </message>
    <message>
        <source>unknown event</source>
        <translation>未知事件</translation>
    </message>
    <message>
        <source>the bytes are not two hex digits each, one space apart</source>
        <translation>字节不是以空格分隔的两位十六进制数</translation>
    </message>
    <message>
        <source>unknown reason the open failed</source>
        <translation>打开失败的原因未知</translation>
    </message>
    <message>
        <source>unknown probe verdict</source>
        <translation>未知的探测结果</translation>
    </message>
    <message>
        <source>this event takes nothing after it</source>
        <translation>此事件后面不应有内容</translation>
    </message>
    <message>
        <source>line %1: %2: %3</source>
        <extracomment>%1 the line&apos;s number, %2 what is wrong with it, %3 the line</extracomment>
        <translation>第 %1 行：%2：%3</translation>
    </message>
    <message>
        <source>not a link trace (the first line is not &quot;%1&quot;)</source>
        <translation>不是连接跟踪文件（第一行不是“%1”）</translation>
    </message>
    <message>
        <source>the time goes back</source>
        <translation>时间倒退</translation>
    </message>
    <message>
        <source>empty: not a link trace (no &quot;%1&quot;)</source>
        <translation>为空：不是连接跟踪文件（没有“%1”）</translation>
    </message>
</context>
<context>
    <name>LumaroApp</name>
    <message>
        <source>could not write the screenshot to %1</source>
        <extracomment>On the terminal, after &quot;lumaro: &quot;; %1 is the file.</extracomment>
        <translation>无法将截图写入 %1</translation>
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
        <translation>用法： lumaro [--port PATH]... [--demo] [--trace FILE]
              [--library URL | --no-library]
              [--screenshot FILE [--tab PAGE] [--upload]] [TABLE.csv]

上传、显示、打印并保存通过 USB 连接的手持式 PON 光功率计的功率记录和
阈值组，并将每次上传存入结果库。TABLE.csv 是任一页保存的表格，启动时
在其所属页打开。

选项：
</translation>
    </message>
    <message>
        <source>  --screenshot FILE  show the window, save a PNG picture of it to FILE and quit
  --tab PAGE         with --screenshot: the page to show,
                     %1
  --upload           with --screenshot: upload the page from the meter first
</source>
        <extracomment>The end of lumaro --help; %1 is the list of the pages&apos; names --tab takes.</extracomment>
        <translation>  --screenshot FILE  显示窗口，将其 PNG 图片保存到 FILE 后退出
  --tab PAGE         与 --screenshot 一起：要显示的页，
                     %1
  --upload           与 --screenshot 一起：先从仪表上传该页
</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;About Lumaro...</source>
        <translation>关于 Lumaro(&amp;A)...</translation>
    </message>
    <message>
        <source>Company Name:</source>
        <translation>公司名称：</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>备注：</translation>
    </message>
    <message>
        <source>Data Manager</source>
        <extracomment>The main window&apos;s title.</extracomment>
        <translation>数据管理器</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Library...</source>
        <translation>结果库(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Name this meter...</source>
        <translation>命名此仪表(&amp;N)...</translation>
    </message>
    <message>
        <source>this run keeps none (--no-library)</source>
        <extracomment>Why there is no library: the program was started with --no-library.</extracomment>
        <translation>本次运行不使用结果库（--no-library）</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <extracomment>%1 is the file, %2 why it is refused.</extracomment>
        <translation>无法打开 %1：%2。</translation>
    </message>
    <message>
        <source>its table does not read (%1)</source>
        <extracomment>Why a library entry cannot be opened; %1 is what is wrong with its table.</extracomment>
        <translation>其表格无法读取（%1）</translation>
    </message>
    <message>
        <source>csv (comma separated files)</source>
        <extracomment>The type of the table files in the open dialog, before their pattern &quot;(*.csv)&quot;.</extracomment>
        <translation>csv（逗号分隔文件）</translation>
    </message>
</context>
<context>
    <name>MeterDiscovery</name>
    <message>
        <source>another program</source>
        <translation>另一个程序</translation>
    </message>
    <message>
        <source>%1 is in use by the other page of this window: try again once it is done.</source>
        <translation>%1 正被本窗口的另一页使用：请等它完成后重试。</translation>
    </message>
    <message>
        <source>%1 are in use by the other page of this window: try again once it is done.</source>
        <translation>%1 正被本窗口的另一页使用：请等它完成后重试。</translation>
    </message>
    <message>
        <source>the other page of this window</source>
        <translation>本窗口的另一页</translation>
    </message>
    <message>
        <source>%1 is in use by %2</source>
        <extracomment>%1 the ports, %2 who holds them: &quot;minicom (pid 4242)&quot;</extracomment>
        <translation>%1 正被 %2 使用</translation>
    </message>
    <message>
        <source>%1 are in use by %2</source>
        <translation>%1 正被 %2 使用</translation>
    </message>
    <message>
        <source>%1: wait a few seconds and try again, or tell ModemManager to leave the device alone (see the manual, IF THE METER IS NOT FOUND).</source>
        <extracomment>%1 says which ports are in use by whom; IF THE METER IS NOT FOUND is the manual&apos;s section and stays as it is</extracomment>
        <translation>%1：请等几秒后重试，或让 ModemManager 不再占用该设备（见手册 IF THE METER IS NOT FOUND 一节）。</translation>
    </message>
    <message>
        <source>%1: close those programs and try again.</source>
        <translation>%1：请关闭这些程序后重试。</translation>
    </message>
    <message>
        <source>%1: close that program and try again.</source>
        <translation>%1：请关闭该程序后重试。</translation>
    </message>
    <message>
        <source>No serial port found: is the meter plugged in?</source>
        <translation>未找到串口：仪表是否已连接？</translation>
    </message>
    <message>
        <source>Permission denied on %1: add your user to the dialout group and log in again.</source>
        <translation>无权访问 %1：请将您的用户加入 dialout 组并重新登录。</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 不存在</translation>
    </message>
    <message>
        <source>%1 do not exist</source>
        <translation>%1 不存在</translation>
    </message>
    <message>
        <source>%1 is not a serial port</source>
        <translation>%1 不是串口</translation>
    </message>
    <message>
        <source>%1 are not serial ports</source>
        <translation>%1 不是串口</translation>
    </message>
    <message>
        <source>%1 is the terminal this program runs in, not the meter&apos;s port</source>
        <translation>%1 是本程序运行所在的终端，不是仪表的端口</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The end of a sentence whose parts %1 holds</extracomment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>No serial port answered like the meter.</source>
        <translation>没有串口像仪表那样应答。</translation>
    </message>
</context>
<context>
    <name>MeterPage</name>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>PrintPreview</source>
        <extracomment>A button: shows the page&apos;s report as it will print.</extracomment>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>csv (comma separated files)(%1)</source>
        <extracomment>The file type in the save dialog; %1 is the file name pattern.</extracomment>
        <translation>csv（逗号分隔文件）(%1)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two notes of what became of entries in the results library, one after the other.</extracomment>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>The status line: a job&apos;s own text, then what became of its entry in the results library.</extracomment>
        <translation>%1——%2</translation>
    </message>
</context>
<context>
    <name>MetersimMain</name>
    <message>
        <source>no pseudo-terminal could be had</source>
        <translation>无法获得伪终端</translation>
    </message>
</context>
<context>
    <name>MetersimOptions</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>多余的参数“%1”</translation>
    </message>
    <message>
        <source>unknown image: %1</source>
        <translation>未知的映像：%1</translation>
    </message>
    <message>
        <source>--replay needs a trace file</source>
        <translation>--replay 需要跟踪文件</translation>
    </message>
    <message>
        <source>unknown delivery: %1</source>
        <translation>未知的发送方式：%1</translation>
    </message>
    <message>
        <source>unknown fault: %1</source>
        <translation>未知的故障：%1</translation>
    </message>
    <message>
        <source>%1 needs a whole number, not %2</source>
        <translation>%1 需要整数，而不是 %2</translation>
    </message>
    <message>
        <source>--replay answers as the traced meter did: no --image or --fault with it</source>
        <translation>--replay 按跟踪中仪表的应答回复：不能同时使用 --image 或 --fault</translation>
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
        <translation>用法： lumaro-metersim [OPTION]...
伪终端上的模拟 PON 功率计。在第一行显示端口路径，并持续应答直到被中断。

  --image demo|empty|records:N   仪表中的内容（默认 demo；N 最多 900 条记录，按
                                 存储位置顺序）
  --delivery instant|paced|chunked  应答的发送方式（默认 instant）
  --fault NAME        silent, echo, bad-header0, bad-header1, bad-header-both,
                      short, garbage, unplug, line-error, slow-first-byte,
                      flood, unplug-after-reply
  --fault-after N     出现故障前正常应答 N 个请求（默认 0）
  --short-bytes N     短应答的字节数（默认 20）
  --slow-first-byte-ms N  慢速首字节的延迟（默认 200）
  --chunk-bytes N     分块发送时每块的字节数（默认 8）
  --chunk-gap-ms N    块之间的间隔（默认 2）
  --replay TRACE      按连接跟踪（lumaro --trace）中仪表的应答回复：立即给出某请
                      求第 n 次出现后的应答；跟踪中没有应答处不应答
  --log               在 stderr 上以十六进制显示每个请求
  -h, --help          显示本帮助
  -V, --version       显示版本
</translation>
    </message>
</context>
<context>
    <name>OptionParser</name>
    <message>
        <source>option &apos;%1&apos; is ambiguous</source>
        <translation>选项“%1”有歧义</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 不接受值</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 给出了两次</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <extracomment>%1 is the program&apos;s name, as in &quot;Try &apos;lumaro-cli --help&apos;.&quot;</extracomment>
        <translation>请参阅“%1 --help”。</translation>
    </message>
</context>
<context>
    <name>PageKind</name>
    <message>
        <source>Acceptance</source>
        <extracomment>The tab of the acceptance page.</extracomment>
        <translation>验收</translation>
    </message>
    <message>
        <source>Threshold</source>
        <extracomment>The tab of the threshold page.</extracomment>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Optical Power</source>
        <extracomment>The tab of the optical power page.</extracomment>
        <translation>光功率</translation>
    </message>
</context>
<context>
    <name>PageTexts</name>
    <message>
        <source>S&amp;top</source>
        <extracomment>Stops the running job, in each page&apos;s right-click menu (Escape).</extracomment>
        <translation>停止(&amp;T)</translation>
    </message>
    <message>
        <source>Opened: %1</source>
        <extracomment>Status line: a table file was opened on the page; %1 is the file&apos;s name.</extracomment>
        <translation>已打开：%1</translation>
    </message>
    <message>
        <source>Opened from the library: %1</source>
        <extracomment>Status line: an entry of the results library was opened on the page; %1 names the entry.</extracomment>
        <translation>已从结果库打开：%1</translation>
    </message>
    <message>
        <source>Lumaro is busy with the meter on this page: open the file once it is done.</source>
        <translation>Lumaro 正在此页与仪表通信：请在完成后再打开文件。</translation>
    </message>
</context>
<context>
    <name>PowerPage</name>
    <message>
        <source>No.</source>
        <extracomment>The column of the records&apos; numbers.</extracomment>
        <translation>序号</translation>
    </message>
    <message>
        <source>REF</source>
        <extracomment>The reference level a reading was taken against (a short column caption).</extracomment>
        <translation>参考</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>The measured optical power (a column caption).</extracomment>
        <translation>功率</translation>
    </message>
    <message>
        <source>Label</source>
        <extracomment>The column of the user&apos;s labels of the readings (a column caption).</extracomment>
        <translation>标签</translation>
    </message>
</context>
<context>
    <name>PowerReport</name>
    <message>
        <source>Optical Power Data Report</source>
        <translation>光功率数据报告</translation>
    </message>
    <message>
        <source>NO.</source>
        <extracomment>The record number&apos;s column.</extracomment>
        <translation>序号</translation>
    </message>
    <message>
        <source>REF(1310)</source>
        <extracomment>The reference level at 1310 nm; keep the wavelength in brackets.</extracomment>
        <translation>参考(1310)</translation>
    </message>
    <message>
        <source>Power(1310)</source>
        <translation>功率(1310)</translation>
    </message>
    <message>
        <source>CW/Pluse(1310)</source>
        <extracomment>The meter&apos;s mode at 1310 nm, CW or Burst (the heading&apos;s spelling is the meter&apos;s own).</extracomment>
        <translation>CW/Burst(1310)</translation>
    </message>
    <message>
        <source>REF(1490)</source>
        <translation>参考(1490)</translation>
    </message>
    <message>
        <source>Power(1490)</source>
        <translation>功率(1490)</translation>
    </message>
    <message>
        <source>REF(1550)</source>
        <translation>参考(1550)</translation>
    </message>
    <message>
        <source>Power(1550)</source>
        <translation>功率(1550)</translation>
    </message>
    <message>
        <source>Label</source>
        <extracomment>The user&apos;s labels of the readings (a port, an ONT serial).</extracomment>
        <translation>标签</translation>
    </message>
</context>
<context>
    <name>PowerUpload</name>
    <message>
        <source>No Data</source>
        <translation>无数据</translation>
    </message>
    <message>
        <source>Data preparing……</source>
        <translation>数据准备中……</translation>
    </message>
    <message numerus="yes">
        <source>Upload stopped: %1 of %n records read</source>
        <translation>
            <numerusform>上传已停止：已读取 %1 / %n 条记录</numerusform>
        </translation>
    </message>
    <message>
        <source>Upload stopped: no records read</source>
        <translation>上传已停止：未读取任何记录</translation>
    </message>
</context>
<context>
    <name>ProgramOptions</name>
    <message>
        <source>--port needs a device path</source>
        <translation>--port 需要设备路径</translation>
    </message>
    <message>
        <source>--trace needs a file name</source>
        <translation>--trace 需要文件名</translation>
    </message>
    <message>
        <source>--trace -: the trace cannot go to standard output; give a file name</source>
        <translation>--trace -：跟踪不能写到标准输出；请给出文件名</translation>
    </message>
    <message>
        <source>--demo and --port cannot be used together</source>
        <translation>--demo 与 --port 不能同时使用</translation>
    </message>
    <message>
        <source>  --port PATH   look for the meter on this serial device (repeatable; these
                ports, in this order, replace the system&apos;s list)
  --demo        use the built-in simulated meter as the only port
  --trace FILE  write every frame to and from the meter, with times, to FILE
                (for support; lumaro-metersim --replay FILE answers from it)
</source>
        <extracomment>lumaro --help, its options: descriptions at column 17, lines within 80 columns.</extracomment>
        <translation>  --port PATH   在此串口设备上查找仪表（可重复；这些端口按此顺序取代系统的列表）
  --demo        使用内置的模拟仪表作为唯一端口
  --trace FILE  将与仪表往来的每一帧连同时间写入 FILE（供技术支持；
                lumaro-metersim --replay FILE 据此应答）
</translation>
    </message>
    <message>
        <source>  -h, --help    show this help
  -V, --version show the version
</source>
        <translation>  -h, --help    显示本帮助
  -V, --version 显示版本
</translation>
    </message>
</context>
<context>
    <name>ProgramTrace</name>
    <message>
        <source>cannot write the trace to %1: %2</source>
        <translation>无法将跟踪写入 %1：%2</translation>
    </message>
    <message>
        <source>the trace %1 could not be written (%2); tracing stopped, the trace is incomplete</source>
        <translation>跟踪文件 %1 无法写入（%2）；跟踪已停止，跟踪文件不完整</translation>
    </message>
</context>
<context>
    <name>ReportPage</name>
    <message>
        <source>Company Name:%1</source>
        <extracomment>The header field of the company, as the window&apos;s header names it; %1 is what the user typed.</extracomment>
        <translation>公司名称：%1</translation>
    </message>
    <message>
        <source>User Name:%1</source>
        <extracomment>%1 is the user&apos;s name as typed in the window&apos;s header.</extracomment>
        <translation>用户名：%1</translation>
    </message>
    <message>
        <source>Note:%1</source>
        <extracomment>%1 is the note typed in the window&apos;s header.</extracomment>
        <translation>备注：%1</translation>
    </message>
    <message>
        <source>Date:%1</source>
        <extracomment>The footer&apos;s date; %1 is the date, written the way this language writes dates.</extracomment>
        <translation>日期：%1</translation>
    </message>
    <message>
        <source>Page Num:%1/%2</source>
        <extracomment>The footer of the optical power and threshold reports: page %1 of %2 pages.</extracomment>
        <translation>页码：%1/%2</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The footer of the acceptance report: page %1 of %2 pages.</extracomment>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>The folder for the PDF file does not exist.</source>
        <translation>PDF 文件所在的文件夹不存在。</translation>
    </message>
    <message>
        <source>There is a folder of that name: it is not a file, and the PDF file cannot take its place.</source>
        <translation>已有同名文件夹：它不是文件，PDF 文件无法取代它。</translation>
    </message>
    <message>
        <source>There is a device of that name: it is not a file, and the PDF file cannot take its place.</source>
        <translation>已有同名设备：它不是文件，PDF 文件无法取代它。</translation>
    </message>
    <message>
        <source>There is a named pipe of that name: it is not a file, and the PDF file cannot take its place.</source>
        <translation>已有同名命名管道：它不是文件，PDF 文件无法取代它。</translation>
    </message>
    <message>
        <source>There is a socket of that name: it is not a file, and the PDF file cannot take its place.</source>
        <translation>已有同名套接字：它不是文件，PDF 文件无法取代它。</translation>
    </message>
    <message>
        <source>What is at that name is not a file (links that go round in a circle?); the PDF file cannot take its place.</source>
        <translation>该名称指向的不是文件（链接是否循环？）；PDF 文件无法取代它。</translation>
    </message>
    <message>
        <source>The PDF file cannot be created in that folder: it is not writable.</source>
        <translation>无法在该文件夹中创建 PDF 文件：该文件夹不可写。</translation>
    </message>
    <message>
        <source>The name of the PDF file is longer than its folder takes.</source>
        <translation>PDF 文件名超出了该文件夹允许的长度。</translation>
    </message>
    <message>
        <source>The PDF file there is locked by another program or read-only; it is kept as it is.</source>
        <translation>该处的 PDF 文件被其他程序锁定或为只读；它保持原样。</translation>
    </message>
    <message>
        <source>The PDF file there belongs to another user, and only they may replace it in that folder.</source>
        <translation>该处的 PDF 文件属于其他用户，在该文件夹中只有其本人可以替换它。</translation>
    </message>
    <message>
        <source>The name of the PDF file leads through a link of another user in a shared folder; such a link is not followed.</source>
        <translation>PDF 文件名经过共享文件夹中其他用户的链接；不跟随这样的链接。</translation>
    </message>
    <message>
        <source>The PDF file could not be written completely.</source>
        <translation>无法完整写入 PDF 文件。</translation>
    </message>
    <message>
        <source>The PDF file could not be written completely; the file that was there is kept.</source>
        <translation>无法完整写入 PDF 文件；原有文件保留。</translation>
    </message>
    <message>
        <source>The PDF file could not be written completely; no file was made.</source>
        <translation>无法完整写入 PDF 文件；未生成文件。</translation>
    </message>
    <message>
        <source>The PDF file could not be written completely (%1); the file that was there is kept.</source>
        <extracomment>%1 is the system&apos;s reason (&quot;No space left on device&quot;).</extracomment>
        <translation>无法完整写入 PDF 文件（%1）；原有文件保留。</translation>
    </message>
    <message>
        <source>The PDF file could not be written completely (%1); no file was made.</source>
        <translation>无法完整写入 PDF 文件（%1）；未生成文件。</translation>
    </message>
</context>
<context>
    <name>ReportPreviewWindow</name>
    <message>
        <source>Print</source>
        <extracomment>The print preview window&apos;s title.</extracomment>
        <translation>打印</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>下一页(&amp;N)</translation>
    </message>
    <message>
        <source>Pre&amp;v Page</source>
        <translation>上一页(&amp;V)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <extracomment>The button that shows one page again, beside &quot;Pre&amp;v Page&quot;; &quot;&amp;Two Page&quot; shows two.</extracomment>
        <translation>单页(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Two Page</source>
        <translation>双页(&amp;T)</translation>
    </message>
    <message>
        <source>Pages %1-%2 of %3</source>
        <extracomment>The status line of the preview: the two pages in sight, of all the report&apos;s pages.</extracomment>
        <translation>第 %1-%2 页，共 %3 页</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
</context>
<context>
    <name>ReportPrintHost</name>
    <message>
        <source>The report could not be printed; please check the printer or the file name.</source>
        <translation>无法打印报告；请检查打印机或文件名。</translation>
    </message>
    <message>
        <source>Nothing was printed: the pages chosen are not in the report, which has 1 page.</source>
        <translation>未打印任何内容：所选页面不在报告中，报告只有 1 页。</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was printed: the pages chosen are not in the report, which has %n pages.</source>
        <translation>
            <numerusform>未打印任何内容：所选页面不在报告中，报告共有 %n 页。</numerusform>
        </translation>
    </message>
    <message>
        <source>The report cannot be printed or previewed: %1</source>
        <extracomment>%1 says why the printing module could not be opened.</extracomment>
        <translation>无法打印或预览报告：%1</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>no file name was given</source>
        <translation>未指定文件名</translation>
    </message>
    <message>
        <source>it is no file</source>
        <translation>它不是文件</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>它是%1，不是文件</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>其所在文件夹不存在</translation>
    </message>
    <message>
        <source>it is locked by another program or read-only</source>
        <translation>已被其他程序锁定或为只读</translation>
    </message>
    <message>
        <source>it belongs to another user, and only they may replace it in that folder</source>
        <translation>它属于其他用户，在该文件夹中只有该用户可以替换它</translation>
    </message>
    <message>
        <source>its name leads through a link of another user in a shared folder, which is not followed</source>
        <translation>其路径经过共享文件夹中其他用户的链接，该链接不被跟随</translation>
    </message>
    <message>
        <source>no file can be made in its folder</source>
        <translation>无法在其所在文件夹中创建文件</translation>
    </message>
    <message>
        <source>its name is longer than its folder takes</source>
        <translation>文件名超过了其所在文件夹允许的长度</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>无法写入</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2; the file that was there is kept.</source>
        <extracomment>%1 is the file, %2 why it could not be saved.</extracomment>
        <translation>无法保存 %1：%2；原有文件已保留。</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>无法保存 %1：%2。</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>the file there belongs to another user, and in %1 only its owner may replace it</source>
        <translation>该位置的文件属于其他用户，在 %1 中只有其所有者可以替换它</translation>
    </message>
    <message>
        <source>%1 is a link of another user in the shared folder %2, and is not followed</source>
        <extracomment>%1 is the link, %2 the folder it is in.</extracomment>
        <translation>%1 是共享文件夹 %2 中其他用户的链接，不被跟随</translation>
    </message>
    <message>
        <source>files cannot be created in %1</source>
        <translation>无法在 %1 中创建文件</translation>
    </message>
    <message>
        <source>the name is longer than %1 bytes, the longest the folder takes</source>
        <extracomment>%1 is a number of bytes.</extracomment>
        <translation>文件名超过 %1 字节，即该文件夹允许的最大长度</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>未指定文件名。</translation>
    </message>
    <message>
        <source>Cannot save to %1: %2.</source>
        <extracomment>%1 is the file, %2 what is in the way.</extracomment>
        <translation>无法保存到 %1：%2。</translation>
    </message>
    <message>
        <source>Document has been locked by another application!Please close the other application and try again later.</source>
        <translation>文档已被其他程序锁定！请关闭该程序后再试。</translation>
    </message>
    <message>
        <source>The file could not be saved. Please check the folder and the free disk space.</source>
        <translation>无法保存文件。请检查文件夹和磁盘剩余空间。</translation>
    </message>
</context>
<context>
    <name>TableCsvFormat</name>
    <message>
        <source>power</source>
        <extracomment>The kind of a table file, in &quot;a %1 table&quot;.</extracomment>
        <translation>功率</translation>
    </message>
    <message>
        <source>threshold</source>
        <extracomment>The kind of a table file, in &quot;a %1 table&quot;.</extracomment>
        <translation>阈值</translation>
    </message>
    <message>
        <source>verdict</source>
        <extracomment>The kind of a table file, in &quot;a %1 table&quot;.</extracomment>
        <translation>判定</translation>
    </message>
</context>
<context>
    <name>TableCsvReader</name>
    <message>
        <source>the quoted field is not closed</source>
        <translation>带引号的字段未闭合</translation>
    </message>
    <message>
        <source>there is more after the closing quote</source>
        <translation>右引号之后还有内容</translation>
    </message>
    <message>
        <source>character %1 is not printable ASCII</source>
        <translation>字符 %1 不是可打印的 ASCII 字符</translation>
    </message>
    <message numerus="yes">
        <source>the line has %n fields, %1 expected</source>
        <extracomment>%n fields the line has, %1 the fields it should have.</extracomment>
        <translation>
            <numerusform>该行有 %n 个字段，应为 %1 个</numerusform>
        </translation>
    </message>
    <message>
        <source>the header is %1, %2 expected</source>
        <extracomment>%1 is the header in the file, %2 the one expected.</extracomment>
        <translation>表头为 %1，应为 %2</translation>
    </message>
    <message numerus="yes">
        <source>the header line has %n fields</source>
        <translation>
            <numerusform>表头行有 %n 个字段</numerusform>
        </translation>
    </message>
    <message>
        <source>; a %1 table has %2</source>
        <extracomment>After &quot;the header line has 9 fields&quot;: %1 is the kind of table, %2 its fields.</extracomment>
        <translation>；%1表有 %2 个</translation>
    </message>
    <message>
        <source>, a %1 table %2</source>
        <extracomment>After &quot;; a power table has 8&quot;: %1 is the kind of table, %2 its fields.</extracomment>
        <translation>，%1表有 %2 个</translation>
    </message>
    <message>
        <source>NO. is %1, %2 expected</source>
        <extracomment>NO. is the table&apos;s number column, as its header names it.</extracomment>
        <translation>NO. 为 %1，应为 %2</translation>
    </message>
    <message>
        <source>%1 is not a number in %2</source>
        <extracomment>%1 is the field, %2 the unit (dBm).</extracomment>
        <translation>%1 不是以 %2 为单位的数值</translation>
    </message>
    <message>
        <source>line %1, field %2: %3</source>
        <extracomment>%1 is the line, %2 the field, %3 what is wrong there.</extracomment>
        <translation>第 %1 行，第 %2 个字段：%3</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is the line, %2 what is wrong there.</extracomment>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>the file is larger than any table file</source>
        <translation>该文件比任何表格文件都大</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>the second header line is missing</source>
        <translation>缺少第二行表头</translation>
    </message>
    <message numerus="yes">
        <source>a %1 table has at most %n data lines</source>
        <extracomment>%1 is the kind of table.</extracomment>
        <translation>
            <numerusform>%1表最多有 %n 行数据</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file ends here; a %1 table has %n data lines</source>
        <extracomment>%1 is the kind of table.</extracomment>
        <translation>
            <numerusform>文件在此结束；%1表有 %n 行数据</numerusform>
        </translation>
    </message>
    <message>
        <source>the path names %1, not a file</source>
        <translation>该路径指向%1，而不是文件</translation>
    </message>
    <message>
        <source>the file cannot be opened: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>无法打开文件：%1</translation>
    </message>
    <message>
        <source>the path names no file</source>
        <translation>该路径不指向文件</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>无法读取文件：%1</translation>
    </message>
</context>
<context>
    <name>ThresholdMessages</name>
    <message>
        <source>Are you sure to set the threshold?</source>
        <extracomment>Asked before Set writes the set of the focused row into the meter.</extracomment>
        <translation>确定要将该阈值组写入仪表吗？</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>The title of the question before a write into the meter.</extracomment>
        <translation>警告</translation>
    </message>
    <message>
        <source>Are you sure to set all ten thresholds?</source>
        <translation>确定要将全部十个阈值组写入仪表吗？</translation>
    </message>
    <message>
        <source>Set No. %1 threshold successfully</source>
        <extracomment>The set (a number from 0 to 9) was written into the meter and confirmed.</extracomment>
        <translation>第 %1 组阈值写入成功</translation>
    </message>
    <message>
        <source>Writing set %1...</source>
        <extracomment>Status line while Set all writes the set (a number from 0 to 9) into the meter.</extracomment>
        <translation>正在写入第 %1 组...</translation>
    </message>
</context>
<context>
    <name>ThresholdPage</name>
    <message>
        <source>Set</source>
        <extracomment>A button: writes the set of the focused row into the meter.</extracomment>
        <translation>写入</translation>
    </message>
    <message>
        <source>Set all ten...</source>
        <extracomment>In the page&apos;s right-click menu: writes all ten sets into the meter.</extracomment>
        <translation>写入全部十组...</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>The grid&apos;s first column: the number of the set.</extracomment>
        <translation>序号</translation>
    </message>
    <message>
        <source>Pass(dBm)</source>
        <extracomment>A column of the grid: the limit a reading must reach to pass, in dBm.</extracomment>
        <translation>合格(dBm)</translation>
    </message>
    <message>
        <source>Warn(dBm)</source>
        <extracomment>A column of the grid: the limit below which a reading is a warning, in dBm.</extracomment>
        <translation>告警(dBm)</translation>
    </message>
    <message>
        <source>Fail(dBm)</source>
        <extracomment>A column of the grid: the limit below which a reading fails, in dBm.</extracomment>
        <translation>不合格(dBm)</translation>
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
        <translation>视频:1550nm</translation>
    </message>
</context>
<context>
    <name>ThresholdReport</name>
    <message>
        <source>Threshold Data Report</source>
        <translation>阈值数据报告</translation>
    </message>
    <message>
        <source>NO.</source>
        <extracomment>The threshold set&apos;s number.</extracomment>
        <translation>序号</translation>
    </message>
</context>
<context>
    <name>ThresholdUpload</name>
    <message>
        <source>Upload stopped: the sets are as they were before</source>
        <translation>上传已停止：阈值组保持原样</translation>
    </message>
</context>
<context>
    <name>ThresholdValues</name>
    <message>
        <source>Pass</source>
        <extracomment>The limit of a wavelength that a reading must reach to pass.</extracomment>
        <translation>合格</translation>
    </message>
    <message>
        <source>Warn</source>
        <extracomment>The limit below which a reading is a warning.</extracomment>
        <translation>告警</translation>
    </message>
    <message>
        <source>Fail</source>
        <extracomment>The limit below which a reading fails.</extracomment>
        <translation>不合格</translation>
    </message>
    <message>
        <source>Set No. %1, %2 %3: the limit &quot;%4&quot; is beyond what the meter can hold. Nothing was written.</source>
        <extracomment>%1: the set (0 to 9), %2: its wavelength (&quot;1310nm&quot;), %3: the limit (Pass, Warn or Fail), %4: the limit&apos;s text as the grid shows it (&quot;inf&quot;, &quot;nan&quot;, &quot;400.00&quot;).</extracomment>
        <translation>第 %1 组，%2 %3：限值“%4”超出仪表可保存的范围。未写入任何数据。</translation>
    </message>
</context>
<context>
    <name>ThresholdWriteJob</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A run of set numbers, as in &quot;sets 3 to 9&quot;.</extracomment>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of set numbers, as in &quot;sets 1, 4 and 6&quot;.</extracomment>
        <translation>%1 和 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A set number before the rest of a list, as in &quot;sets 1, 4 and 6&quot;.</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two clauses of the summary of a write, as in &quot;set 0 was written and confirmed; set 1 was sent but not confirmed&quot;.</extracomment>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>set %1 was written and confirmed</source>
        <extracomment>%1 is the number of one set.</extracomment>
        <translation>第 %1 组已写入并确认</translation>
    </message>
    <message numerus="yes">
        <source>sets %1 were written and confirmed</source>
        <extracomment>%1 lists the numbers of several sets (&quot;3 to 9&quot;, &quot;1, 4 and 6&quot;).</extracomment>
        <translation>
            <numerusform>第 %1 组已写入并确认</numerusform>
        </translation>
    </message>
    <message>
        <source>set %1 was sent but not confirmed</source>
        <translation>第 %1 组已发送但未确认</translation>
    </message>
    <message>
        <source>set %1 was not sent</source>
        <translation>第 %1 组未发送</translation>
    </message>
    <message numerus="yes">
        <source>sets %1 were not sent</source>
        <translation>
            <numerusform>第 %1 组未发送</numerusform>
        </translation>
    </message>
    <message>
        <source>No set was to be written.</source>
        <translation>没有需要写入的阈值组。</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The end of the summary of a write: the clauses as one sentence.</extracomment>
        <translation>%1。</translation>
    </message>
</context>
<context>
    <name>TraceReplay</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>larger than any trace of a meter&apos;s upload could be (%1 bytes)</source>
        <translation>超过任何仪表上传跟踪可能的大小（%1 字节）</translation>
    </message>
    <message>
        <source>cannot be read to its end: %1</source>
        <translation>无法读到结尾：%1</translation>
    </message>
    <message>
        <source>no probe in the trace found the meter: there is nothing to answer with</source>
        <translation>跟踪中没有任何探测找到仪表：无可应答的内容</translation>
    </message>
    <message>
        <source>line %1 is torn (the trace was cut off while it was written): replayed up to line %2</source>
        <translation>第 %1 行不完整（跟踪在写入时被截断）：已回放到第 %2 行</translation>
    </message>
    <message>
        <source>is %1, not a trace file</source>
        <extracomment>%1 what the file is: &quot;a folder&quot;, &quot;a pipe&quot;</extracomment>
        <translation>是%1，不是跟踪文件</translation>
    </message>
</context>
<context>
    <name>WindowLibrary</name>
    <message>
        <source>not stored in the library: %1</source>
        <extracomment>On a page&apos;s status line; %1 says why the library did not store the table.</extracomment>
        <translation>未存入结果库：%1</translation>
    </message>
    <message>
        <source>already in the library as entry %1</source>
        <translation>已在结果库中，条目 %1</translation>
    </message>
    <message numerus="yes">
        <source>kept in the library as entry %1, %2 of %n readings new</source>
        <extracomment>%1 is the entry&apos;s number, %2 how many of the upload&apos;s %n readings the library did not hold yet.</extracomment>
        <translation>
            <numerusform>已存入结果库，条目 %1，%n 个读数中 %2 个为新读数</numerusform>
        </translation>
    </message>
    <message>
        <source>kept in the library as entry %1</source>
        <translation>已存入结果库，条目 %1</translation>
    </message>
    <message>
        <source>the meter was not named: %1</source>
        <extracomment>On a page&apos;s status line; %1 says why the library did not keep the meter&apos;s name.</extracomment>
        <translation>未能命名仪表：%1</translation>
    </message>
    <message>
        <source>Name this meter</source>
        <translation>命名此仪表</translation>
    </message>
    <message>
        <source>The name of meter %1 in the library:</source>
        <extracomment>%1 is the meter&apos;s key: its USB serial number, or its port.</extracomment>
        <translation>仪表 %1 在结果库中的名称：</translation>
    </message>
    <message>
        <source>the meter is named &quot;%1&quot; in the library</source>
        <translation>该仪表在结果库中命名为“%1”</translation>
    </message>
</context>
</TS>
