<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Lumaro</source>
        <translation>حول Lumaro</translation>
    </message>
    <message>
        <source>Lumaro Version %1</source>
        <translation>الإصدار %1 من Lumaro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>JobTexts</name>
    <message>
        <source>Please check USB connection or state of meter!</source>
        <extracomment>The meter was not found on any port.</extracomment>
        <translation>يُرجى التحقق من اتصال USB أو من حالة الجهاز!</translation>
    </message>
    <message>
        <source>Please check the USB connection or the meter!</source>
        <extracomment>A transfer with the meter failed part way.</extracomment>
        <translation>يُرجى التحقق من اتصال USB أو من الجهاز!</translation>
    </message>
    <message>
        <source>Upload all the data successfully!</source>
        <translation>تم نقل جميع البيانات بنجاح!</translation>
    </message>
    <message>
        <source>Data is interrupted,please upload again!</source>
        <extracomment>Status line: the data stopped coming from the meter during an upload.</extracomment>
        <translation>انقطعت البيانات، يُرجى النقل مرة أخرى!</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;اللغة</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>The translation into %1 is not installed: the texts stay as they are.</source>
        <translation>الترجمة إلى %1 غير مثبتة: تبقى النصوص كما هي.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;About Lumaro...</source>
        <translation>&amp;حول Lumaro...</translation>
    </message>
</context>
<context>
    <name>MeterPage</name>
    <message>
        <source>Upload</source>
        <translation>نقل</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>PrintPreview</source>
        <extracomment>A button: shows the page&apos;s report as it will print.</extracomment>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>csv (comma separated files)(%1)</source>
        <extracomment>The file type in the save dialog; %1 is the file name pattern.</extracomment>
        <translation>csv (ملفات مفصولة بفواصل)(%1)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two notes of what became of entries in the results library, one after the other.</extracomment>
        <translation>%1؛ %2</translation>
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
        <translation>&amp;إيقاف</translation>
    </message>
    <message>
        <source>Opened: %1</source>
        <extracomment>Status line: a table file was opened on the page; %1 is the file&apos;s name.</extracomment>
        <translation>الملف المفتوح: %1</translation>
    </message>
    <message>
        <source>Opened from the library: %1</source>
        <extracomment>Status line: an entry of the results library was opened on the page; %1 names the entry.</extracomment>
        <translation>مفتوح من الأرشيف: %1</translation>
    </message>
    <message>
        <source>Lumaro is busy with the meter on this page: open the file once it is done.</source>
        <translation>Lumaro مشغول بالجهاز في هذه الصفحة: افتح الملف بعد انتهاء العملية.</translation>
    </message>
</context>
<context>
    <name>ThresholdMessages</name>
    <message>
        <source>Are you sure to set the threshold?</source>
        <extracomment>Asked before Set writes the set of the focused row into the meter.</extracomment>
        <translation>هل تريد بالتأكيد كتابة مجموعة العتبات في الجهاز؟</translation>
    </message>
    <message>
        <source>Warning</source>
        <extracomment>The title of the question before a write into the meter.</extracomment>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Are you sure to set all ten thresholds?</source>
        <translation>هل تريد بالتأكيد كتابة مجموعات العتبات العشر كلها في الجهاز؟</translation>
    </message>
    <message>
        <source>Set No. %1 threshold successfully</source>
        <extracomment>The set (a number from 0 to 9) was written into the meter and confirmed.</extracomment>
        <translation>تمت كتابة مجموعة العتبات رقم %1 بنجاح</translation>
    </message>
    <message>
        <source>Writing set %1...</source>
        <extracomment>Status line while Set all writes the set (a number from 0 to 9) into the meter.</extracomment>
        <translation>جارٍ كتابة المجموعة %1...</translation>
    </message>
</context>
<context>
    <name>ThresholdPage</name>
    <message>
        <source>Set</source>
        <extracomment>A button: writes the set of the focused row into the meter.</extracomment>
        <translation>كتابة</translation>
    </message>
    <message>
        <source>Set all ten...</source>
        <extracomment>In the page&apos;s right-click menu: writes all ten sets into the meter.</extracomment>
        <translation>كتابة المجموعات العشر...</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>The grid&apos;s first column: the number of the set.</extracomment>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Pass(dBm)</source>
        <extracomment>A column of the grid: the limit a reading must reach to pass, in dBm.</extracomment>
        <translation>مقبول(dBm)</translation>
    </message>
    <message>
        <source>Warn(dBm)</source>
        <extracomment>A column of the grid: the limit below which a reading is a warning, in dBm.</extracomment>
        <translation>تحذير(dBm)</translation>
    </message>
    <message>
        <source>Fail(dBm)</source>
        <extracomment>A column of the grid: the limit below which a reading fails, in dBm.</extracomment>
        <translation>مرفوض(dBm)</translation>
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
        <translation>توقف النقل: بقيت المجموعات كما كانت</translation>
    </message>
</context>
<context>
    <name>ThresholdValues</name>
    <message>
        <source>Pass</source>
        <extracomment>The limit of a wavelength that a reading must reach to pass.</extracomment>
        <translation>مقبول</translation>
    </message>
    <message>
        <source>Warn</source>
        <extracomment>The limit below which a reading is a warning.</extracomment>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Fail</source>
        <extracomment>The limit below which a reading fails.</extracomment>
        <translation>مرفوض</translation>
    </message>
    <message>
        <source>Set No. %1, %2 %3: the limit &quot;%4&quot; is beyond what the meter can hold. Nothing was written.</source>
        <extracomment>%1: the set (0 to 9), %2: its wavelength (&quot;1310nm&quot;), %3: the limit (Pass, Warn or Fail), %4: the limit&apos;s text as the grid shows it (&quot;inf&quot;, &quot;nan&quot;, &quot;400.00&quot;).</extracomment>
        <translation>المجموعة رقم %1، %2 %3: الحد «%4» يتجاوز ما يمكن للجهاز حفظه. لم تتم كتابة أي شيء.</translation>
    </message>
</context>
<context>
    <name>ThresholdWriteJob</name>
    <message>
        <source>%1 to %2</source>
        <extracomment>A run of set numbers, as in &quot;sets 3 to 9&quot;.</extracomment>
        <translation>%1 إلى %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The last two of a list of set numbers, as in &quot;sets 1, 4 and 6&quot;.</extracomment>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A set number before the rest of a list, as in &quot;sets 1, 4 and 6&quot;.</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Two clauses of the summary of a write, as in &quot;set 0 was written and confirmed; set 1 was sent but not confirmed&quot;.</extracomment>
        <translation>%1؛ %2</translation>
    </message>
    <message>
        <source>set %1 was written and confirmed</source>
        <extracomment>%1 is the number of one set.</extracomment>
        <translation>تمت كتابة المجموعة %1 وتأكيدها</translation>
    </message>
    <message numerus="yes">
        <source>sets %1 were written and confirmed</source>
        <extracomment>%1 lists the numbers of several sets (&quot;3 to 9&quot;, &quot;1, 4 and 6&quot;).</extracomment>
        <translation>
            <numerusform>تمت كتابة المجموعات %1 وتأكيدها</numerusform>
            <numerusform>تمت كتابة المجموعة %1 وتأكيدها</numerusform>
            <numerusform>تمت كتابة المجموعتين %1 وتأكيدهما</numerusform>
            <numerusform>تمت كتابة المجموعات %1 وتأكيدها</numerusform>
            <numerusform>تمت كتابة المجموعات %1 وتأكيدها</numerusform>
            <numerusform>تمت كتابة المجموعات %1 وتأكيدها</numerusform>
        </translation>
    </message>
    <message>
        <source>set %1 was sent but not confirmed</source>
        <translation>أُرسلت المجموعة %1 لكن لم يتم تأكيدها</translation>
    </message>
    <message>
        <source>set %1 was not sent</source>
        <translation>لم تُرسل المجموعة %1</translation>
    </message>
    <message numerus="yes">
        <source>sets %1 were not sent</source>
        <translation>
            <numerusform>لم تُرسل المجموعات %1</numerusform>
            <numerusform>لم تُرسل المجموعة %1</numerusform>
            <numerusform>لم تُرسل المجموعتان %1</numerusform>
            <numerusform>لم تُرسل المجموعات %1</numerusform>
            <numerusform>لم تُرسل المجموعات %1</numerusform>
            <numerusform>لم تُرسل المجموعات %1</numerusform>
        </translation>
    </message>
    <message>
        <source>No set was to be written.</source>
        <translation>لم تكن هناك أي مجموعة للكتابة.</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The end of the summary of a write: the clauses as one sentence.</extracomment>
        <translation>%1.</translation>
    </message>
</context>
</TS>
