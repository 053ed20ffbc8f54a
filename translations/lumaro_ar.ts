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
    <name>AcceptanceCheck</name>
    <message>
        <source>Set %1</source>
        <extracomment>The limits of a threshold set of the meter, by its number (&quot;Set 3&quot;).</extracomment>
        <translation>المجموعة %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n readings pass (%2 %)</source>
        <extracomment>%1 of %n records pass, %2 is their share in percent with one decimal (&quot;90.2&quot;).</extracomment>
        <translation>
            <numerusform>مقبول: %1 من %n قراءة (%2 %)</numerusform>
            <numerusform>مقبول: %1 من %n قراءة (%2 %)</numerusform>
            <numerusform>مقبول: %1 من %n قراءتين (%2 %)</numerusform>
            <numerusform>مقبول: %1 من %n قراءات (%2 %)</numerusform>
            <numerusform>مقبول: %1 من %n قراءة (%2 %)</numerusform>
            <numerusform>مقبول: %1 من %n قراءة (%2 %)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n warn</source>
        <extracomment>%n records have the verdict Warn.</extracomment>
        <translation>
            <numerusform>تحذير: %n</numerusform>
            <numerusform>تحذير: %n</numerusform>
            <numerusform>تحذير: %n</numerusform>
            <numerusform>تحذير: %n</numerusform>
            <numerusform>تحذير: %n</numerusform>
            <numerusform>تحذير: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fail (%1 too weak, %2 too strong)</source>
        <extracomment>%n records fail: %1 of them have a level below the Fail limit, %2 above the Pass limit.</extracomment>
        <translation>
            <numerusform>مرفوض: %n (%1 ضعيف جدًا، %2 قوي جدًا)</numerusform>
            <numerusform>مرفوض: %n (%1 ضعيف جدًا، %2 قوي جدًا)</numerusform>
            <numerusform>مرفوض: %n (%1 ضعيف جدًا، %2 قوي جدًا)</numerusform>
            <numerusform>مرفوض: %n (%1 ضعيف جدًا، %2 قوي جدًا)</numerusform>
            <numerusform>مرفوض: %n (%1 ضعيف جدًا، %2 قوي جدًا)</numerusform>
            <numerusform>مرفوض: %n (%1 ضعيف جدًا، %2 قوي جدًا)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n relative, not judged</source>
        <extracomment>%n records measured against a reference only (losses in dB), which are not judged.</extracomment>
        <translation>
            <numerusform>نسبي دون تقييم: %n</numerusform>
            <numerusform>نسبي دون تقييم: %n</numerusform>
            <numerusform>نسبي دون تقييم: %n</numerusform>
            <numerusform>نسبي دون تقييم: %n</numerusform>
            <numerusform>نسبي دون تقييم: %n</numerusform>
            <numerusform>نسبي دون تقييم: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without a verdict</source>
        <extracomment>%n records that have no verdict for another reason (no limit, limits not in order).</extracomment>
        <translation>
            <numerusform>بلا نتيجة: %n</numerusform>
            <numerusform>بلا نتيجة: %n</numerusform>
            <numerusform>بلا نتيجة: %n</numerusform>
            <numerusform>بلا نتيجة: %n</numerusform>
            <numerusform>بلا نتيجة: %n</numerusform>
            <numerusform>بلا نتيجة: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Joins two clauses of the summary line.</extracomment>
        <translation>%1؛ %2</translation>
    </message>
    <message>
        <source>%1 is not in order at %2 (Pass %3, Warn %4, Fail %5 dBm; Pass &gt;= Warn &gt;= Fail is needed)</source>
        <extracomment>%1 names the limits (&quot;Set 3&quot; or a preset), %2 the wavelength (&quot;1490 nm&quot;), %3 to %5 the three limits; &quot;Pass&quot;, &quot;Warn&quot; and &quot;Fail&quot; name the limits.</extracomment>
        <translation>%1 غير مرتبة عند %2 (مقبول %3، تحذير %4، مرفوض %5 dBm؛ يلزم أن يكون مقبول &gt;= تحذير &gt;= مرفوض)</translation>
    </message>
    <message>
        <source>%1: no verdict there</source>
        <extracomment>A status line: %1 says which limits are not in order, so their readings get no verdict.</extracomment>
        <translation>%1: لا نتيجة هنا</translation>
    </message>
</context>
<context>
    <name>AcceptancePage</name>
    <message>
        <source>Check against:</source>
        <extracomment>Chooses the limits the readings are judged by: a threshold set or a preset.</extracomment>
        <translation>التحقق وفق:</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>The column of the records&apos; numbers.</extracomment>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>The measured optical power (a column caption).</extracomment>
        <translation>القدرة</translation>
    </message>
    <message>
        <source>Verdict</source>
        <extracomment>A reading&apos;s verdict: Pass, Warn, Fail or High (a column caption).</extracomment>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>Record</source>
        <extracomment>The column of the whole record&apos;s verdict, the worst of its wavelengths&apos;.</extracomment>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Pass / Warn / Fail (dBm)</source>
        <extracomment>The three limits of a wavelength, in this order; dBm stays.</extracomment>
        <translation>مقبول / تحذير / مرفوض (dBm)</translation>
    </message>
    <message>
        <source>Readings</source>
        <extracomment>How many readings a wavelength has.</extracomment>
        <translation>القراءات</translation>
    </message>
    <message>
        <source>Pass</source>
        <extracomment>How many readings pass (a narrow column caption).</extracomment>
        <translation>مقبول</translation>
    </message>
    <message>
        <source>Warn</source>
        <extracomment>How many readings have the verdict Warn (a narrow column caption).</extracomment>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Fail</source>
        <extracomment>How many readings fail, too weak (a narrow column caption).</extracomment>
        <translation>مرفوض</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>How many readings are too strong, above the Pass limit (a narrow column caption).</extracomment>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>No verdict</source>
        <extracomment>How many readings have no verdict.</extracomment>
        <translation>بلا نتيجة</translation>
    </message>
    <message>
        <source>Min</source>
        <extracomment>The lowest level (a narrow column caption).</extracomment>
        <translation>الأدنى</translation>
    </message>
    <message>
        <source>Mean</source>
        <extracomment>The mean level (a narrow column caption).</extracomment>
        <translation>المتوسط</translation>
    </message>
    <message>
        <source>Max</source>
        <extracomment>The highest level (a narrow column caption).</extracomment>
        <translation>الأقصى</translation>
    </message>
    <message>
        <source>Set %1  (not uploaded)</source>
        <extracomment>A threshold set of the meter whose limits are not known yet.</extracomment>
        <translation>المجموعة %1  (لم يُنقل)</translation>
    </message>
    <message>
        <source>Set %1  (1490 nm Pass %2 / Fail %3) (not in order)</source>
        <extracomment>A threshold set with its 1490 nm limits Pass (%2) and Fail (%3), whose limits are not in order (Pass &gt;= Warn &gt;= Fail) at some wavelength.</extracomment>
        <translation>المجموعة %1  (1490 nm مقبول %2 / مرفوض %3) (ترتيب غير صحيح)</translation>
    </message>
    <message>
        <source>Set %1  (1490 nm Pass %2 / Fail %3)</source>
        <extracomment>A threshold set with its 1490 nm limits Pass (%2) and Fail (%3).</extracomment>
        <translation>المجموعة %1  (1490 nm مقبول %2 / مرفوض %3)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>Joins the problems of two preset files.</extracomment>
        <translation>%1؛ %2</translation>
    </message>
    <message>
        <source>Preset not read: %1</source>
        <extracomment>%1 names the preset files that could not be read and what is wrong with each.</extracomment>
        <translation>تعذّرت قراءة الإعداد المسبق: %1</translation>
    </message>
    <message>
        <source>Preset %1</source>
        <extracomment>A preset of limits, by the name its file gives it.</extracomment>
        <translation>الإعداد المسبق %1</translation>
    </message>
    <message>
        <source>no limit</source>
        <extracomment>A wavelength without limits in the preset in use.</extracomment>
        <translation>بلا حد</translation>
    </message>
    <message>
        <source>%1 / %2 / %3 (not in order)</source>
        <extracomment>The three limits of a wavelength, not in order.</extracomment>
        <translation>%1 / %2 / %3 (ترتيب غير صحيح)</translation>
    </message>
    <message>
        <source>No threshold sets yet: upload or open them on the Threshold page, or choose a preset</source>
        <translation>لا توجد مجموعات عتبات بعد: انقلها أو افتحها في صفحة العتبات، أو اختر إعدادًا مسبقًا</translation>
    </message>
</context>
<context>
    <name>AcceptancePresets</name>
    <message>
        <source>&quot;%1&quot; is not a number followed by dBm (leave all three fields of a wavelength empty for no limit)</source>
        <extracomment>What is wrong with a field of a preset file; %1 is the field as the file has it.</extracomment>
        <translation>«%1» ليس رقمًا متبوعًا بـ dBm (اترك الحقول الثلاثة لطول موجي فارغة إن لم يكن له حد)</translation>
    </message>
    <message>
        <source>%1 Pass %2 / Warn %3 / Fail %4 dBm</source>
        <extracomment>A wavelength&apos;s limits: %1 the wavelength (&quot;1310 nm&quot;), %2 to %4 the limits Pass, Warn, Fail.</extracomment>
        <translation>%1 مقبول %2 / تحذير %3 / مرفوض %4 dBm</translation>
    </message>
    <message>
        <source>%1 no limit</source>
        <extracomment>A wavelength without limits; %1 is the wavelength (&quot;1550 nm&quot;).</extracomment>
        <translation>%1 بلا حد</translation>
    </message>
</context>
<context>
    <name>AcceptanceRule</name>
    <message>
        <source>Pass</source>
        <extracomment>A reading&apos;s verdict: its level lies within the limits.</extracomment>
        <translation>مقبول</translation>
    </message>
    <message>
        <source>Warn</source>
        <extracomment>A reading&apos;s verdict: its level lies in the margin just above the Fail limit.</extracomment>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>A reading&apos;s verdict: its level is above the Pass limit (too strong).</extracomment>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Fail</source>
        <extracomment>A reading&apos;s verdict: its level is below the Fail limit (too weak).</extracomment>
        <translation>مرفوض</translation>
    </message>
    <message>
        <source>relative</source>
        <extracomment>A verdict cell: the reading was taken against a reference (a loss in dB), so it is not judged.</extracomment>
        <translation>نسبي</translation>
    </message>
    <message>
        <source>no limit</source>
        <extracomment>A verdict cell: the limits in use have none at this wavelength.</extracomment>
        <translation>بلا حد</translation>
    </message>
    <message>
        <source>not in order</source>
        <extracomment>A verdict cell: the limits of this wavelength are not in order (Pass &gt;= Warn &gt;= Fail).</extracomment>
        <translation>ترتيب غير صحيح</translation>
    </message>
    <message>
        <source>no level</source>
        <extracomment>A verdict cell: the record holds no level (a corrupt record).</extracomment>
        <translation>بلا مستوى</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>A record&apos;s overall verdict when none of its readings has one.</extracomment>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Pass: Warn ≤ level ≤ Pass. Warn: Fail ≤ level &lt; Warn.</source>
        <translation>مقبول: تحذير ≤ المستوى ≤ مقبول. تحذير: مرفوض ≤ المستوى &lt; تحذير.</translation>
    </message>
    <message>
        <source>Fail: below Fail or LO. High: above Pass or HI.</source>
        <translation>مرفوض: أقل من مرفوض أو LO. مرتفع: أعلى من مقبول أو HI.</translation>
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
    <name>PowerPage</name>
    <message>
        <source>No.</source>
        <extracomment>The column of the records&apos; numbers.</extracomment>
        <translation>رقم</translation>
    </message>
    <message>
        <source>REF</source>
        <extracomment>The reference level a reading was taken against (a short column caption).</extracomment>
        <translation>المرجع</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>The measured optical power (a column caption).</extracomment>
        <translation>القدرة</translation>
    </message>
    <message>
        <source>Label</source>
        <extracomment>The column of the user&apos;s labels of the readings (a column caption).</extracomment>
        <translation>التسمية</translation>
    </message>
</context>
<context>
    <name>PowerUpload</name>
    <message>
        <source>No Data</source>
        <translation>لا توجد بيانات</translation>
    </message>
    <message>
        <source>Data preparing……</source>
        <translation>جارٍ تجهيز البيانات……</translation>
    </message>
    <message numerus="yes">
        <source>Upload stopped: %1 of %n records read</source>
        <translation>
            <numerusform>توقف النقل: قُرئ %1 من %n سجل</numerusform>
            <numerusform>توقف النقل: قُرئ %1 من %n سجل</numerusform>
            <numerusform>توقف النقل: قُرئ %1 من %n سجلين</numerusform>
            <numerusform>توقف النقل: قُرئ %1 من %n سجلات</numerusform>
            <numerusform>توقف النقل: قُرئ %1 من %n سجلًا</numerusform>
            <numerusform>توقف النقل: قُرئ %1 من %n سجل</numerusform>
        </translation>
    </message>
    <message>
        <source>Upload stopped: no records read</source>
        <translation>توقف النقل: لم يُقرأ أي سجل</translation>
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
