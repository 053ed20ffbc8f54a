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
    <name>AcceptanceReport</name>
    <message>
        <source>Acceptance Report</source>
        <translation>تقرير القبول</translation>
    </message>
    <message>
        <source>NO.</source>
        <extracomment>The record number&apos;s column.</extracomment>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Power(1310)</source>
        <extracomment>The level measured at 1310 nm; keep the wavelength in brackets.</extracomment>
        <translation>القدرة(1310)</translation>
    </message>
    <message>
        <source>Power(1490)</source>
        <translation>القدرة(1490)</translation>
    </message>
    <message>
        <source>Power(1550)</source>
        <translation>القدرة(1550)</translation>
    </message>
    <message>
        <source>Record</source>
        <extracomment>The column of the record&apos;s overall verdict (a narrow column: one short word).</extracomment>
        <translation>الإجمالي</translation>
    </message>
    <message>
        <source>Label</source>
        <extracomment>The user&apos;s labels of the readings (a port, an ONT serial).</extracomment>
        <translation>التسمية</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>مقبول</translation>
    </message>
    <message>
        <source>Warn</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>The level is above the Pass limit (too strong).</extracomment>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>relative</source>
        <extracomment>A reading relative to a reference (in dB): it is not judged.</extracomment>
        <translation>نسبية</translation>
    </message>
    <message>
        <source>no limit</source>
        <translation>بلا حد</translation>
    </message>
    <message>
        <source>not in order</source>
        <extracomment>The limits are not in order (Pass &gt;= Warn &gt;= Fail does not hold).</extracomment>
        <translation>معكوسة</translation>
    </message>
    <message>
        <source>no level</source>
        <translation>بلا مستوى</translation>
    </message>
    <message>
        <source>none</source>
        <extracomment>The record&apos;s overall verdict when none of its readings has one.</extracomment>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Checked against: %1</source>
        <extracomment>The first line of the summary; %1 is the threshold set or the preset, as named.</extracomment>
        <translation>التحقق وفق: %1</translation>
    </message>
    <message>
        <source>%1 Pass %2 / Warn %3 / Fail %4 dBm</source>
        <extracomment>The limits of one wavelength; %1 is the wavelength (&quot;1310 nm&quot;), %2 to %4 the limits.</extracomment>
        <translation>الحدود عند %1: مقبول %2 / تحذير %3 / مرفوض %4 dBm</translation>
    </message>
    <message>
        <source>%1 no limit</source>
        <extracomment>%1 is the wavelength (&quot;1310 nm&quot;).</extracomment>
        <translation>لا حد عند %1</translation>
    </message>
    <message>
        <source>min %1 / mean %2 / max %3 dBm</source>
        <extracomment>The lowest, the mean and the highest level of a wavelength.</extracomment>
        <translation>الأدنى %1 / المتوسط %2 / الأعلى %3 dBm</translation>
    </message>
    <message numerus="yes">
        <source>%n readings: %1 Pass, %2 Warn, %3 Fail, %4 High, %5 no verdict (%6 relative)</source>
        <extracomment>The readings of one wavelength by verdict; %n readings in all.</extracomment>
        <translation>
            <numerusform>القراءات: %n؛ مقبول %1، تحذير %2، مرفوض %3، مرتفع %4، بلا نتيجة %5 (نسبية %6)</numerusform>
            <numerusform>القراءات: %n؛ مقبول %1، تحذير %2، مرفوض %3، مرتفع %4، بلا نتيجة %5 (نسبية %6)</numerusform>
            <numerusform>القراءات: %n؛ مقبول %1، تحذير %2، مرفوض %3، مرتفع %4، بلا نتيجة %5 (نسبية %6)</numerusform>
            <numerusform>القراءات: %n؛ مقبول %1، تحذير %2، مرفوض %3، مرتفع %4، بلا نتيجة %5 (نسبية %6)</numerusform>
            <numerusform>القراءات: %n؛ مقبول %1، تحذير %2، مرفوض %3، مرتفع %4، بلا نتيجة %5 (نسبية %6)</numerusform>
            <numerusform>القراءات: %n؛ مقبول %1، تحذير %2، مرفوض %3، مرتفع %4، بلا نتيجة %5 (نسبية %6)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is not in order at %2 (Pass %3, Warn %4, Fail %5 dBm; Pass &gt;= Warn &gt;= Fail is needed): no verdict there.</source>
        <extracomment>%1 is the threshold set or preset, %2 the wavelength (&quot;1490 nm&quot;), %3 to %5 its limits.</extracomment>
        <translation>حدود %1 غير مرتبة عند %2 (مقبول %3، تحذير %4، مرفوض %5 dBm؛ المطلوب مقبول &gt;= تحذير &gt;= مرفوض): لا نتيجة هناك.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n readings pass (%2 %); %3 warn; %4 fail (%5 too weak, %6 too strong)</source>
        <extracomment>The result over the records: %1 of %n records pass, %2 is their share in per cent (one decimal), %3 warn, %4 fail in all: %5 too weak and %6 too strong.</extracomment>
        <translation>
            <numerusform>مقبول %1 من %n قراءة (%2 %)؛ تحذير %3؛ مرفوض %4 (ضعيف جدًا %5، قوي جدًا %6)</numerusform>
            <numerusform>مقبول %1 من %n قراءة (%2 %)؛ تحذير %3؛ مرفوض %4 (ضعيف جدًا %5، قوي جدًا %6)</numerusform>
            <numerusform>مقبول %1 من %n قراءة (%2 %)؛ تحذير %3؛ مرفوض %4 (ضعيف جدًا %5، قوي جدًا %6)</numerusform>
            <numerusform>مقبول %1 من %n قراءة (%2 %)؛ تحذير %3؛ مرفوض %4 (ضعيف جدًا %5، قوي جدًا %6)</numerusform>
            <numerusform>مقبول %1 من %n قراءة (%2 %)؛ تحذير %3؛ مرفوض %4 (ضعيف جدًا %5، قوي جدًا %6)</numerusform>
            <numerusform>مقبول %1 من %n قراءة (%2 %)؛ تحذير %3؛ مرفوض %4 (ضعيف جدًا %5، قوي جدًا %6)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n relative, not judged</source>
        <extracomment>Follows the result line where there are such records.</extracomment>
        <translation>
            <numerusform>؛ نسبية غير مقيَّمة: %n</numerusform>
            <numerusform>؛ نسبية غير مقيَّمة: %n</numerusform>
            <numerusform>؛ نسبية غير مقيَّمة: %n</numerusform>
            <numerusform>؛ نسبية غير مقيَّمة: %n</numerusform>
            <numerusform>؛ نسبية غير مقيَّمة: %n</numerusform>
            <numerusform>؛ نسبية غير مقيَّمة: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n without a verdict</source>
        <extracomment>Follows the result line where there are such records.</extracomment>
        <translation>
            <numerusform>؛ بلا نتيجة: %n</numerusform>
            <numerusform>؛ بلا نتيجة: %n</numerusform>
            <numerusform>؛ بلا نتيجة: %n</numerusform>
            <numerusform>؛ بلا نتيجة: %n</numerusform>
            <numerusform>؛ بلا نتيجة: %n</numerusform>
            <numerusform>؛ بلا نتيجة: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Pass: Warn ≤ level ≤ Pass. Warn: Fail ≤ level &lt; Warn.</source>
        <extracomment>The rule, first line: the level window of each verdict.</extracomment>
        <translation>مقبول: تحذير ≤ المستوى ≤ مقبول. تحذير: مرفوض ≤ المستوى &lt; تحذير.</translation>
    </message>
    <message>
        <source>Fail: below Fail or LO. High: above Pass or HI.</source>
        <extracomment>The rule, second line.</extracomment>
        <translation>مرفوض: أدنى من حد مرفوض أو LO. مرتفع: أعلى من حد مقبول أو HI.</translation>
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
    <name>CliCheck</name>
    <message>
        <source>preset not read: %1</source>
        <translation>لم يُقرأ الإعداد المسبق: %1</translation>
    </message>
    <message>
        <source>cannot write the verdicts to standard output: %1</source>
        <translation>تعذّرت كتابة النتائج في الخرج القياسي: %1</translation>
    </message>
    <message>
        <source>give --thresholds FILE --set N or --preset NAME, not both</source>
        <translation>حدّد --thresholds FILE --set N أو --preset NAME، لا كليهما</translation>
    </message>
    <message>
        <source>%1 needs --thresholds FILE --set N or --preset NAME</source>
        <translation>يحتاج %1 إلى --thresholds FILE --set N أو --preset NAME</translation>
    </message>
    <message>
        <source>--thresholds FILE and --set N go together</source>
        <translation>يُستخدم --thresholds FILE و--set N معًا</translation>
    </message>
    <message>
        <source>--verdicts needs a file name (- for standard output)</source>
        <translation>يحتاج --verdicts إلى اسم ملف (- للخرج القياسي)</translation>
    </message>
    <message>
        <source>--verdicts names a file the command also reads or writes</source>
        <translation>يحدّد --verdicts ملفًا يقرؤه الأمر أو يكتبه أيضًا</translation>
    </message>
    <message>
        <source>--csv - and --verdicts - cannot both go to standard output</source>
        <translation>لا يمكن أن يذهب --csv - و--verdicts - كلاهما إلى الخرج القياسي</translation>
    </message>
    <message>
        <source>no preset &quot;%1&quot;; the presets are %2</source>
        <extracomment>%2 the presets&apos; names, &quot;gpon-b+, gpon-c+&quot;, or &quot;none&quot;</extracomment>
        <translation>لا يوجد إعداد مسبق «%1»؛ الإعدادات المسبقة هي: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Cannot read the threshold sets %1: %2</source>
        <translation>تعذّرت قراءة مجموعات العتبات %1: %2</translation>
    </message>
    <message>
        <source>Cannot judge: %1; nothing written</source>
        <translation>تعذّر التقييم: %1؛ لم يُكتب شيء</translation>
    </message>
    <message>
        <source>verdicts written to %1</source>
        <translation>كُتبت النتائج في %1</translation>
    </message>
    <message>
        <source>check needs --csv FILE, a saved power table</source>
        <translation>يحتاج check إلى --csv FILE، وهو جدول قدرة محفوظ</translation>
    </message>
    <message>
        <source>check reads a saved file and writes files: give their names</source>
        <translation>يقرأ check ملفًا محفوظًا ويكتب ملفات: حدّد أسماءها</translation>
    </message>
    <message>
        <source>--pdf needs a file name</source>
        <translation>يحتاج --pdf إلى اسم ملف</translation>
    </message>
    <message>
        <source>--csv and --pdf name the same file; the table would be lost</source>
        <translation>يحدّد --csv و--pdf الملف نفسه؛ سيضيع الجدول</translation>
    </message>
    <message>
        <source>Cannot read the power table %1: %2</source>
        <translation>تعذّرت قراءة جدول القدرة %1: %2</translation>
    </message>
</context>
<context>
    <name>CliLibrary</name>
    <message>
        <source>a date is YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS</source>
        <translation>التاريخ بالصيغة YYYY-MM-DD أو YYYY-MM-DDTHH:MM:SS</translation>
    </message>
    <message>
        <source>--kind is power or thresholds</source>
        <translation>قيمة --kind هي power أو thresholds</translation>
    </message>
    <message>
        <source>%1 needs the ID of one entry</source>
        <translation>يحتاج %1 إلى معرّف إدخال واحد</translation>
    </message>
    <message>
        <source>--csv needs a file name, or - for standard output</source>
        <translation>يحتاج --csv إلى اسم ملف، أو - للخرج القياسي</translation>
    </message>
    <message>
        <source>entry %1 moved to the Trash (kept %2 days)</source>
        <translation>نُقل الإدخال %1 إلى سلة المحذوفات (يُحفظ %2 يومًا)</translation>
    </message>
    <message>
        <source>entry %1 restored</source>
        <translation>استُعيد الإدخال %1</translation>
    </message>
    <message>
        <source>library: %1</source>
        <extracomment>A failure of the results library: %1 says what failed</extracomment>
        <translation>أرشيف النتائج: %1</translation>
    </message>
    <message>
        <source>no entry %1</source>
        <translation>لا يوجد الإدخال %1</translation>
    </message>
    <message>
        <source>the entry was not stored in the library: %1</source>
        <translation>لم يُحفظ الإدخال في أرشيف النتائج: %1</translation>
    </message>
    <message>
        <source>kept in the library as entry %1</source>
        <translation>حُفظ في أرشيف النتائج بوصفه الإدخال %1</translation>
    </message>
    <message>
        <source>library needs a command: list, show, label, name-meter, compare, export, delete, restore or check</source>
        <translation>يحتاج library إلى أمر: list أو show أو label أو name-meter أو compare أو export أو delete أو restore أو check</translation>
    </message>
    <message>
        <source>unknown library command &apos;%1&apos;</source>
        <translation>أمر library غير معروف «%1»</translation>
    </message>
</context>
<context>
    <name>CliLibraryCommands</name>
    <message>
        <source>library label needs the ID of one entry and the label&apos;s text</source>
        <translation>يحتاج library label إلى معرّف إدخال واحد ونص التسمية</translation>
    </message>
    <message>
        <source>--reading is the reading&apos;s number, from 1</source>
        <translation>قيمة --reading هي رقم القراءة، بدءًا من 1</translation>
    </message>
    <message>
        <source>library name-meter needs the meter&apos;s key (its port&apos;s USB serial, or the port) and its name</source>
        <translation>يحتاج library name-meter إلى مفتاح الجهاز (الرقم التسلسلي USB لمنفذه، أو المنفذ) واسمه</translation>
    </message>
    <message>
        <source>library compare needs the IDs of two power entries</source>
        <translation>يحتاج library compare إلى معرّفي إدخالين للقدرة</translation>
    </message>
    <message>
        <source>--drop is a figure in dB, 0 or more</source>
        <translation>قيمة --drop عدد بوحدة dB، صفر أو أكثر</translation>
    </message>
    <message>
        <source>entry %1 holds %2, not power readings</source>
        <extracomment>%2 is the entry&apos;s kind as the library names it: thresholds</extracomment>
        <translation>يحتوي الإدخال %1 على %2، لا على قراءات قدرة</translation>
    </message>
    <message>
        <source>library export needs --pdf FILE</source>
        <translation>يحتاج library export إلى --pdf FILE</translation>
    </message>
    <message>
        <source>entry %1 holds no table a report is made of: %2</source>
        <translation>لا يحتوي الإدخال %1 على جدول يُعدّ منه تقرير: %2</translation>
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
        <translation>الاستخدام: lumaro-cli [OPTION]... COMMAND [ARGUMENT]...
ينقل بيانات مقياس القدرة الضوئية PON ويحفظها ويعد تقاريرها ويكتبها.

الأوامر:
  ports            عرض المنافذ التسلسلية التي يُبحث فيها عن الجهاز
  probe            العثور على الجهاز وعرض منفذه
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
                   طباعة تقرير جدول حفظته إحدى الصفحتين في ملف PDF
  library list [--since DATE] [--until DATE] [--search TEXT]
               [--kind power|thresholds] [--trash] [--json]
                   عرض إدخالات أرشيف النتائج، الأحدث أولًا
  library show ID [--csv FILE|-]
                   عرض إدخال (جهازه وتسمياته والقراءات الجديدة وسجل تسمياته)، أو
                   كتابة جدوله كما كتبه الحفظ
  library export ID --pdf FILE
                   طباعة تقرير إدخال في ملف PDF
  library label ID [--reading N] TEXT
                   تعيين تسمية إدخال، أو تسمية قراءته N (بدءًا من 1)
  library name-meter KEY NAME
                   تسمية الجهاز الذي وراء KEY (الرقم التسلسلي USB لمنفذه، وإلا
                   المنفذ)؛ تحمل عمليات نقله الاسم (&quot;&quot; يزيله)
  library compare ID1 ID2 [--drop DB]
                   مقارنة إدخالين للقدرة قراءةً بقراءة، بوحدة dB؛ القراءات التي
                   انخفضت بأكثر من DB (1.0) أولًا
  library delete ID, library restore ID
                   نقل إدخال إلى سلة المحذوفات (يُحفظ 30 يومًا) وإعادته
  library check    فحص أرشيف النتائج كله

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
        <translation>LIMITS، ما يقيّم check وupload-power القراءات وفقه:
  --thresholds FILE --set N
                   المجموعة N (0-9) من ملف CSV محفوظ للعتبات
  --preset NAME    إعداد مسبق (انظر presets)، مثل gpon-b+ أو gpon-c+
  --verdicts FILE  كتابة النتائج في ملف CSV للقبول (FILE - للخرج القياسي)
  --strict         التحذير أيضًا يُفشل الفحص
القاعدة: Pass: Warn &lt;= المستوى &lt;= Pass. Warn: Fail &lt;= المستوى &lt; Warn.
         Fail: أدنى من Fail أو LO. High: أعلى من Pass أو HI.

</translation>
    </message>
    <message>
        <source>HEADER, the texts at the head of a report (empty unless given):
  --company TEXT   Company Name
  --user TEXT      User Name
  --note TEXT      Note

</source>
        <extracomment>HEADER in lumaro-cli --help: &quot;HEADER&quot; stays as it is (the commands&apos; usage lines name it).</extracomment>
        <translation>HEADER، نصوص رأس التقرير (فارغة ما لم تُحدَّد):
  --company TEXT   اسم الشركة
  --user TEXT      اسم المستخدم
  --note TEXT      ملاحظة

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
        <translation>الخيارات، قبل الأمر:
  --port PATH      البحث عن الجهاز على هذا الجهاز التسلسلي (قابل للتكرار: تحل
                   هذه المنافذ بهذا الترتيب محل قائمة النظام)
  --demo           استخدام الجهاز المحاكى المدمج منفذًا وحيدًا
  --trace FILE     كتابة كل إطار من الجهاز وإليه، مع أوقاته، في FILE (للدعم
                   الفني؛ يجيب منه lumaro-metersim --replay FILE)
  --library URL    أرشيف النتائج: sqlite:PATH أو
                   postgresql://user@host[:port]/database (الافتراضي:
                   LUMARO_LIBRARY، وإلا الإعداد library في
                   ~/.config/lumaro/Lumaro.conf، وإلا
                   $XDG_DATA_HOME/lumaro/library.sqlite)
  --no-library     عدم حفظ النقل في أرشيف النتائج
  -q, --quiet      عرض الأخطاء فقط
  -h, --help       عرض هذه المساعدة
  -V, --version    عرض الإصدار

</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 failed, 2 command line not understood, 3 a reading
failed its check (Fail or High; with --strict also Warn), 130 or 143
stopped by Ctrl+C or SIGTERM.
</source>
        <translation>حالة الخروج: 0 تم، 1 فشل، 2 سطر الأوامر غير مفهوم، 3 قراءة لم تجتز الفحص
(Fail أو High؛ ومع --strict أيضًا Warn)، 130 أو 143 أُوقف بـ Ctrl+C أو SIGTERM.
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is an option of the commands: give it after the command</source>
        <translation>«%1» خيار للأوامر: ضعه بعد الأمر</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>لم يُحدَّد أي أمر</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>أمر غير معروف «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is an option of lumaro-cli: give it before the command</source>
        <translation>«%1» خيار لـ lumaro-cli: ضعه قبل الأمر</translation>
    </message>
    <message>
        <source>could not start the simulated meter</source>
        <translation>تعذّر تشغيل الجهاز المحاكى</translation>
    </message>
    <message>
        <source>%1 has no runner in this lumaro-cli</source>
        <translation>لا يستطيع lumaro-cli هذا تنفيذ %1</translation>
    </message>
</context>
<context>
    <name>CliOutput</name>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>تعذّرت الكتابة في الخرج القياسي: %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>خطأ في الكتابة</translation>
    </message>
    <message>
        <source>cannot write the table to standard output: %1</source>
        <translation>تعذّرت كتابة الجدول في الخرج القياسي: %1</translation>
    </message>
    <message>
        <source>%1 takes no argument: %2</source>
        <extracomment>%1 is a command (check, ports), %2 the argument given after it</extracomment>
        <translation>لا يقبل %1 أي وسيط: %2</translation>
    </message>
</context>
<context>
    <name>CliReportCommand</name>
    <message>
        <source>--pdf -: the report cannot go to standard output; give a file name</source>
        <translation>--pdf -: لا يمكن أن يذهب التقرير إلى الخرج القياسي؛ حدّد اسم ملف</translation>
    </message>
    <message>
        <source>report needs --csv FILE and --pdf FILE</source>
        <translation>يحتاج report إلى --csv FILE و--pdf FILE</translation>
    </message>
    <message>
        <source>--csv -: the table is read from a saved file, not from standard input; give its name</source>
        <translation>--csv -: يُقرأ الجدول من ملف محفوظ، لا من الدخل القياسي؛ حدّد اسمه</translation>
    </message>
    <message>
        <source>Cannot make a report of %1: %2</source>
        <translation>تعذّر إعداد تقرير من %1: %2</translation>
    </message>
</context>
<context>
    <name>CliReportPdf</name>
    <message>
        <source>the PDF writer is not open.</source>
        <translation>كاتب PDF غير مفتوح.</translation>
    </message>
    <message>
        <source>Cannot write the report to %1: %2</source>
        <translation>تعذّرت كتابة التقرير في %1: %2</translation>
    </message>
    <message>
        <source>cannot draw the report: %1</source>
        <translation>تعذّر رسم التقرير: %1</translation>
    </message>
    <message numerus="yes">
        <source>report of %n page written to %1</source>
        <translation>
            <numerusform>كُتب تقرير من %n صفحة في %1</numerusform>
            <numerusform>كُتب تقرير من %n صفحة في %1</numerusform>
            <numerusform>كُتب تقرير من %n صفحتين في %1</numerusform>
            <numerusform>كُتب تقرير من %n صفحات في %1</numerusform>
            <numerusform>كُتب تقرير من %n صفحة في %1</numerusform>
            <numerusform>كُتب تقرير من %n صفحة في %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>report of %n pages written to %1</source>
        <translation>
            <numerusform>كُتب تقرير من %n صفحة في %1</numerusform>
            <numerusform>كُتب تقرير من %n صفحة في %1</numerusform>
            <numerusform>كُتب تقرير من %n صفحتين في %1</numerusform>
            <numerusform>كُتب تقرير من %n صفحات في %1</numerusform>
            <numerusform>كُتب تقرير من %n صفحة في %1</numerusform>
            <numerusform>كُتب تقرير من %n صفحة في %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CliThresholds</name>
    <message>
        <source>the set must be a number from 0 to 9, not &quot;%1&quot;</source>
        <translation>يجب أن تكون المجموعة رقمًا من 0 إلى 9، لا «%1»</translation>
    </message>
    <message>
        <source>set %1 of %2</source>
        <translation>المجموعة %1 من %2</translation>
    </message>
    <message>
        <source>set %1, %2: the limits are not Pass &gt; Warn &gt; Fail</source>
        <extracomment>%1 the set, %2 the wavelength (1310nm)</extracomment>
        <translation>المجموعة %1، %2: الحدود لا تحقق Pass &gt; Warn &gt; Fail</translation>
    </message>
    <message>
        <source>the ten sets</source>
        <translation>المجموعات العشر</translation>
    </message>
    <message>
        <source>any set</source>
        <translation>أي مجموعة</translation>
    </message>
    <message>
        <source>set-threshold needs SET and nine limits in dBm: the 1310 nm Pass, Warn and Fail, then 1490 nm, then 1550 nm</source>
        <translation>يحتاج set-threshold إلى SET وتسعة حدود بوحدة dBm: Pass وWarn وFail لـ 1310 nm، ثم 1490 nm، ثم 1550 nm</translation>
    </message>
    <message>
        <source>limit %1 is not a number in dBm: &quot;%2&quot;</source>
        <translation>الحد %1 ليس عددًا بوحدة dBm: «%2»</translation>
    </message>
    <message>
        <source>write-thresholds needs --csv FILE</source>
        <translation>يحتاج write-thresholds إلى --csv FILE</translation>
    </message>
    <message>
        <source>--csv -: the sets are read from a saved file, not from standard input; give its name</source>
        <translation>--csv -: تُقرأ المجموعات من ملف محفوظ، لا من الدخل القياسي؛ حدّد اسمه</translation>
    </message>
    <message>
        <source>%1 holds power records, not threshold sets</source>
        <translation>يحتوي %1 على سجلات قدرة، لا على مجموعات عتبات</translation>
    </message>
    <message>
        <source>all ten sets of %1 were written</source>
        <translation>كُتبت المجموعات العشر من %1</translation>
    </message>
</context>
<context>
    <name>CliUploadPower</name>
    <message>
        <source>record %1 of %2</source>
        <translation>السجل %1 من %2</translation>
    </message>
    <message numerus="yes">
        <source>%n records in the meter</source>
        <translation>
            <numerusform>%n سجل في الجهاز</numerusform>
            <numerusform>%n سجل في الجهاز</numerusform>
            <numerusform>%n سجلان في الجهاز</numerusform>
            <numerusform>%n سجلات في الجهاز</numerusform>
            <numerusform>%n سجلًا في الجهاز</numerusform>
            <numerusform>%n سجل في الجهاز</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the %n records read so far</source>
        <translation>
            <numerusform>السجلات المقروءة حتى الآن (%n)</numerusform>
            <numerusform>السجل المقروء حتى الآن (%n)</numerusform>
            <numerusform>السجلان المقروءان حتى الآن (%n)</numerusform>
            <numerusform>السجلات الـ %n المقروءة حتى الآن</numerusform>
            <numerusform>السجلات الـ %n المقروءة حتى الآن</numerusform>
            <numerusform>السجلات الـ %n المقروءة حتى الآن</numerusform>
        </translation>
    </message>
    <message>
        <source>any record</source>
        <translation>أي سجل</translation>
    </message>
</context>
<context>
    <name>CliUploadTargets</name>
    <message>
        <source>stopped; the saving had ended</source>
        <translation>أُوقف؛ كان الحفظ قد انتهى</translation>
    </message>
    <message>
        <source>stopped while saving; %1 left as it was</source>
        <translation>أُوقف أثناء الحفظ؛ بقي %1 كما كان</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>الخرج القياسي</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Two files: &quot;a.csv and a.pdf&quot;</extracomment>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Two files, neither of which was written: &quot;nothing was written to a.csv or a.pdf&quot;</extracomment>
        <translation>%1 أو %2</translation>
    </message>
    <message>
        <source>%1 needs --csv FILE or --pdf FILE, or both</source>
        <translation>يحتاج %1 إلى --csv FILE أو --pdf FILE أو كليهما</translation>
    </message>
    <message>
        <source>--pdf -: the report cannot go to standard output (--csv - can); give a file name</source>
        <translation>--pdf -: لا يمكن أن يذهب التقرير إلى الخرج القياسي (--csv - يمكنه)؛ حدّد اسم ملف</translation>
    </message>
    <message>
        <source>--csv and --pdf name the same file</source>
        <translation>يحدّد --csv و--pdf الملف نفسه</translation>
    </message>
    <message>
        <source>--trace and %1 name the same file</source>
        <translation>يحدّد --trace و%1 الملف نفسه</translation>
    </message>
    <message>
        <source>stopped before %1 was read; nothing was written to %2</source>
        <extracomment>%1: &quot;any record&quot;, &quot;any set&quot;; %2 the files</extracomment>
        <translation>أُوقف قبل قراءة %1؛ لم يُكتب شيء في %2</translation>
    </message>
    <message>
        <source>stopped; the table on standard output is cut short</source>
        <translation>أُوقف؛ الجدول في الخرج القياسي ناقص</translation>
    </message>
    <message>
        <source>stopped; %1 are saved in %2</source>
        <extracomment>%1: &quot;the 12 records read so far&quot;; %2 the files</extracomment>
        <translation>أُوقف؛ %1 محفوظة في %2</translation>
    </message>
    <message>
        <source>the upload broke off; %1 are saved in %2</source>
        <extracomment>%1: &quot;the 12 records read so far&quot;; %2 the files</extracomment>
        <translation>انقطع النقل؛ %1 محفوظة في %2</translation>
    </message>
</context>
<context>
    <name>ConsoleJob</name>
    <message>
        <source>upload the stored power records; save them as CSV (FILE -
for standard output), print their report to a PDF, or both;
with LIMITS, judge them as check does</source>
        <translation>نقل سجلات القدرة المخزنة؛ حفظها بصيغة CSV (FILE - للخرج
القياسي)، أو طباعة تقريرها في PDF، أو كليهما؛ مع LIMITS
تُقيَّم كما يفعل check</translation>
    </message>
    <message>
        <source>upload the ten threshold sets; save them as CSV (FILE - for
standard output), print their report to a PDF, or both</source>
        <translation>نقل مجموعات العتبات العشر؛ حفظها بصيغة CSV (FILE - للخرج
القياسي)، أو طباعة تقريرها في PDF، أو كليهما</translation>
    </message>
    <message>
        <source>write threshold set SET (0-9): Pass, Warn and Fail in dBm
for 1310 nm, 1490 nm and 1550 nm</source>
        <translation>كتابة مجموعة العتبات SET (0-9): Pass وWarn وFail بوحدة dBm لـ
1310 nm و1490 nm و1550 nm</translation>
    </message>
    <message>
        <source>write the ten sets of a saved threshold CSV into the meter</source>
        <translation>كتابة المجموعات العشر من ملف CSV محفوظ للعتبات في الجهاز</translation>
    </message>
    <message>
        <source>judge every reading of a saved power table against LIMITS;
print the summary, the acceptance report to a PDF and the
verdicts as CSV (FILE - for standard output); exit status 3
when a reading fails or is too strong (--strict: or warns)</source>
        <translation>تقييم كل قراءة في جدول قدرة محفوظ وفق LIMITS؛ عرض الملخص
وطباعة تقرير القبول في PDF وكتابة النتائج بصيغة CSV (FILE -
للخرج القياسي)؛ حالة الخروج 3 إذا رُفضت قراءة أو كانت مرتفعة
(--strict: أو أعطت تحذيرًا)</translation>
    </message>
    <message>
        <source>list the presets LIMITS may name, with their limits</source>
        <translation>عرض الإعدادات المسبقة التي يمكن أن يحددها LIMITS مع حدودها</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>a folder</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>جهاز طرفي</translation>
    </message>
    <message>
        <source>a pipe</source>
        <translation>أنبوب</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>مقبس</translation>
    </message>
    <message>
        <source>no regular file</source>
        <translation>ملف غير عادي</translation>
    </message>
    <message>
        <source>a circle of symbolic links</source>
        <translation>حلقة من الروابط الرمزية</translation>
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
    <message>
        <source>&amp;Report language</source>
        <extracomment>The language the reports are printed in, when it is not the window&apos;s.</extracomment>
        <translation>لغة الت&amp;قارير</translation>
    </message>
    <message>
        <source>&amp;Same as the window</source>
        <extracomment>Reports are printed in the window&apos;s language.</extracomment>
        <translation>مثل ال&amp;نافذة</translation>
    </message>
</context>
<context>
    <name>LibraryChoice</name>
    <message>
        <source>--library needs a URL: sqlite:PATH or postgresql://user@host/db</source>
        <translation>يحتاج --library إلى عنوان URL: sqlite:PATH أو postgresql://user@host/db</translation>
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
        <translation>  --library URL حفظ كل نقل في أرشيف النتائج هذا: sqlite:PATH أو
                postgresql://user@host[:port]/database (الافتراضي:
                LUMARO_LIBRARY، وإلا الإعداد library في
                ~/.config/lumaro/Lumaro.conf، وإلا
                $XDG_DATA_HOME/lumaro/library.sqlite)
  --no-library  عدم حفظ أي شيء في أرشيف النتائج
</translation>
    </message>
</context>
<context>
    <name>LibraryCompareWindow</name>
    <message>
        <source>Then</source>
        <extracomment>The reading&apos;s number in the older entry</extracomment>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Now</source>
        <extracomment>The reading&apos;s number in the newer entry</extracomment>
        <translation>الحالي</translation>
    </message>
    <message>
        <source>Matched by label</source>
        <translation>مطابقة حسب التسمية</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>An entry named, then its label</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>▼ dropped</source>
        <extracomment>The mark of a reading whose level dropped</extracomment>
        <translation>▼ انخفض</translation>
    </message>
    <message>
        <source>Entry %1 against entry %2</source>
        <translation>الإدخال %1 مقابل الإدخال %2</translation>
    </message>
    <message>
        <source>Then: %1
Now: %2</source>
        <extracomment>The older entry, then the newer one</extracomment>
        <translation>السابق: %1
الحالي: %2</translation>
    </message>
    <message>
        <source>&amp;Drop beyond:</source>
        <extracomment>Readings whose level dropped by more than this are marked</extracomment>
        <translation>الان&amp;خفاض أكثر من:</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>1 row; %1 dropped by more than %2 dB</source>
        <translation>صف واحد؛ %1 انخفض بأكثر من %2 dB</translation>
    </message>
    <message numerus="yes">
        <source>%n rows; %1 dropped by more than %2 dB</source>
        <translation>
            <numerusform>%n صف؛ %1 انخفض بأكثر من %2 dB</numerusform>
            <numerusform>%n صف؛ %1 انخفض بأكثر من %2 dB</numerusform>
            <numerusform>%n صفان؛ %1 انخفض بأكثر من %2 dB</numerusform>
            <numerusform>%n صفوف؛ %1 انخفض بأكثر من %2 dB</numerusform>
            <numerusform>%n صفًا؛ %1 انخفض بأكثر من %2 dB</numerusform>
            <numerusform>%n صف؛ %1 انخفض بأكثر من %2 dB</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryEntryChooser</name>
    <message>
        <source>Choose an entry</source>
        <translation>اختيار إدخال</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;بحث:</translation>
    </message>
    <message>
        <source>labels, header, meter, note, port</source>
        <extracomment>What the search looks in</extracomment>
        <translation>التسميات، الترويسة، الجهاز، الملاحظة، المنفذ</translation>
    </message>
</context>
<context>
    <name>LibraryLabelsDialog</name>
    <message>
        <source>(none)</source>
        <extracomment>A label in the history that was empty</extracomment>
        <translation>(لا شيء)</translation>
    </message>
    <message>
        <source>Labels of entry %1</source>
        <translation>تسميات الإدخال %1</translation>
    </message>
    <message>
        <source>job, site, customer</source>
        <extracomment>What an entry&apos;s label names</extracomment>
        <translation>المهمة، الموقع، العميل</translation>
    </message>
    <message>
        <source>&amp;Entry:</source>
        <translation>الإ&amp;دخال:</translation>
    </message>
    <message>
        <source>&amp;Readings (port, ONT serial, address):</source>
        <extracomment>What a reading&apos;s label names</extracomment>
        <translation>ال&amp;قراءات (المنفذ، الرقم التسلسلي لـ ONT، العنوان):</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>The reading&apos;s number</extracomment>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>القراءة</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>التسمية</translation>
    </message>
    <message>
        <source>&amp;History, newest first:</source>
        <translation>ال&amp;سجل، الأحدث أولًا:</translation>
    </message>
    <message>
        <source>When</source>
        <translation>متى</translation>
    </message>
    <message>
        <source>Who</source>
        <translation>من</translation>
    </message>
    <message>
        <source>Label of</source>
        <translation>تسمية</translation>
    </message>
    <message>
        <source>Was → now</source>
        <translation>السابق ← الحالي</translation>
    </message>
    <message>
        <source>entry</source>
        <extracomment>The label of the entry itself</extracomment>
        <translation>الإدخال</translation>
    </message>
    <message>
        <source>reading %1</source>
        <translation>القراءة %1</translation>
    </message>
    <message>
        <source>%1 → %2</source>
        <extracomment>A label&apos;s edit: the text it was, then the text it is now</extracomment>
        <translation>%1 ← %2</translation>
    </message>
</context>
<context>
    <name>LibraryListModel</name>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Meter</source>
        <translation>الجهاز</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>التسمية</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Where the entry came from: the port, or the file opened</extracomment>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>الشركة</translation>
    </message>
    <message>
        <source>User</source>
        <translation>المستخدم</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>ملاحظة</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>السجلات</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Of the readings, those no earlier entry of the meter holds: &quot;3 of 40&quot;</extracomment>
        <translation>الجديدة</translation>
    </message>
    <message>
        <source>Ended</source>
        <extracomment>How the upload ended: complete, stopped, interrupted</extracomment>
        <translation>الانتهاء</translation>
    </message>
    <message>
        <source>Acceptance</source>
        <translation>القبول</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>القدرة</translation>
    </message>
    <message>
        <source>Thresholds</source>
        <translation>العتبات</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Of 40 readings, 3 that no earlier entry of the meter holds: &quot;3 of 40&quot;</extracomment>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>opened %1</source>
        <extracomment>An entry&apos;s source: the file it was opened from</extracomment>
        <translation>فُتح: ⁨%1⁩</translation>
    </message>
    <message>
        <source>written to %1</source>
        <extracomment>An entry&apos;s source: the port of the meter its sets were written to</extracomment>
        <translation>كُتب إلى ⁨%1⁩</translation>
    </message>
    <message>
        <source>stopped at %1 of %2</source>
        <extracomment>The upload was stopped after 12 of 40 records</extracomment>
        <translation>أُوقف عند %1 من %2</translation>
    </message>
    <message>
        <source>interrupted at %1 of %2</source>
        <extracomment>The upload was interrupted after 12 of 40 records</extracomment>
        <translation>انقطع عند %1 من %2</translation>
    </message>
    <message>
        <source>complete</source>
        <extracomment>The upload read every record</extracomment>
        <translation>مكتمل</translation>
    </message>
    <message>
        <source>entry %1 of %2 from %3</source>
        <extracomment>An entry named in a message: &quot;entry 12 of 2026-12-19 09:14 from /dev/ttyUSB0&quot;</extracomment>
        <translation>الإدخال %1 بتاريخ ⁨%2⁩ (⁨%3⁩)</translation>
    </message>
    <message>
        <source>(its table does not read)</source>
        <translation>(تعذّرت قراءة جدوله)</translation>
    </message>
    <message>
        <source>Against %1</source>
        <extracomment>The Acceptance column&apos;s heading while limits are in use: &quot;Against Set 1&quot;</extracomment>
        <translation>مقابل %1</translation>
    </message>
</context>
<context>
    <name>LibrarySqlStore</name>
    <message>
        <source>%1 was written by a newer Lumaro (library version %2, this one knows %3); it is opened read-only</source>
        <extracomment>The library, a version of it this program does not know, the version this program knows</extracomment>
        <translation>⁨%1⁩ كُتب بإصدار أحدث من Lumaro (إصدار الأرشيف %2، وهذا الإصدار يعرف %3)؛ يُفتح للقراءة فقط</translation>
    </message>
    <message>
        <source>%1; the disk is full</source>
        <extracomment>An error of the library&apos;s file, then why it most likely came</extracomment>
        <translation>%1؛ القرص ممتلئ</translation>
    </message>
    <message>
        <source>not a library (not a file); it was left as it is</source>
        <translation>ليس أرشيفًا (ليس ملفًا)؛ تُرك كما هو</translation>
    </message>
    <message>
        <source>cannot create its folder</source>
        <translation>تعذّر إنشاء مجلده</translation>
    </message>
    <message>
        <source>the SQLite driver of Qt SQL is not installed</source>
        <translation>برنامج تشغيل SQLite الخاص بـ Qt SQL غير مثبّت</translation>
    </message>
    <message>
        <source>cannot be read: %1; the disk is full; it was left as it is</source>
        <translation>تعذّرت القراءة: %1؛ القرص ممتلئ؛ تُرك كما هو</translation>
    </message>
    <message>
        <source>cannot be read: %1; it was left as it is</source>
        <translation>تعذّرت القراءة: %1؛ تُرك كما هو</translation>
    </message>
    <message>
        <source>not a library, or damaged (%1); it was left as it is</source>
        <translation>ليس أرشيفًا، أو تالف (%1)؛ تُرك كما هو</translation>
    </message>
    <message>
        <source>the library is damaged (%1); it was left as it is</source>
        <translation>الأرشيف تالف (%1)؛ تُرك كما هو</translation>
    </message>
    <message>
        <source>not a library; it was left as it is</source>
        <translation>ليس أرشيفًا؛ تُرك كما هو</translation>
    </message>
    <message>
        <source>the PostgreSQL driver of Qt SQL is not installed</source>
        <translation>برنامج تشغيل PostgreSQL الخاص بـ Qt SQL غير مثبّت</translation>
    </message>
    <message>
        <source>the database holds tables that are not a library; it was left as it is</source>
        <translation>قاعدة البيانات تحتوي على جداول ليست أرشيفًا؛ تُركت كما هي</translation>
    </message>
    <message>
        <source>could not keep a copy before bringing it up to date: %1</source>
        <translation>تعذّر الاحتفاظ بنسخة قبل التحديث: %1</translation>
    </message>
    <message>
        <source>could not bring the library to version %1: %2</source>
        <translation>تعذّرت ترقية الأرشيف إلى الإصدار %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The library&apos;s file or server, then what went wrong with it</extracomment>
        <translation>⁨%1⁩: %2</translation>
    </message>
    <message>
        <source>damaged: %1</source>
        <extracomment>What SQLite&apos;s check found wrong with the file</extracomment>
        <translation>تالف: %1</translation>
    </message>
    <message>
        <source>%1 readings belong to no entry</source>
        <translation>قراءات لا تنتمي إلى أي إدخال: %1</translation>
    </message>
    <message>
        <source>%1 entries lack readings</source>
        <translation>إدخالات تنقصها قراءات: %1</translation>
    </message>
    <message>
        <source>%1: ok, library version %2, %3 entries, %4 of them in the Trash</source>
        <extracomment>lumaro-cli&apos;s check of a sound library: its URL, version, entries, entries in the Trash</extracomment>
        <translation>⁨%1⁩: سليم، إصدار الأرشيف %2، الإدخالات: %3، منها في سلة المحذوفات: %4</translation>
    </message>
    <message>
        <source>delete not done: %1</source>
        <translation>لم يتم الحذف: %1</translation>
    </message>
    <message>
        <source>restore not done: %1</source>
        <translation>لم تتم الاستعادة: %1</translation>
    </message>
    <message>
        <source>no entry %1 outside the Trash</source>
        <translation>لا يوجد الإدخال %1 خارج سلة المحذوفات</translation>
    </message>
    <message>
        <source>no entry %1 in the Trash</source>
        <translation>لا يوجد الإدخال %1 في سلة المحذوفات</translation>
    </message>
    <message>
        <source>storing the entry not done: %1</source>
        <translation>لم يتم حفظ الإدخال: %1</translation>
    </message>
    <message>
        <source>the label edit not done: %1</source>
        <translation>لم يتم تعديل التسمية: %1</translation>
    </message>
    <message>
        <source>no entry %1</source>
        <translation>لا يوجد الإدخال %1</translation>
    </message>
    <message>
        <source>entry %1 has no reading %2</source>
        <translation>الإدخال %1 ليس فيه القراءة %2</translation>
    </message>
    <message>
        <source>a meter is named by its port&apos;s USB serial, or its port</source>
        <translation>يُسمّى الجهاز بالرقم التسلسلي USB لمنفذه، أو بمنفذه</translation>
    </message>
    <message>
        <source>naming the meter not done: %1</source>
        <translation>لم تتم تسمية الجهاز: %1</translation>
    </message>
</context>
<context>
    <name>LibraryUrl</name>
    <message>
        <source>not a library URL: %1 (%2)</source>
        <extracomment>The text given, then the form a library URL has or what is wrong with it</extracomment>
        <translation>ليس عنوان URL لأرشيف: ⁨%1⁩ (⁨%2⁩)</translation>
    </message>
    <message>
        <source>a library URL with a password is refused: the password belongs in ~/.pgpass or PGPASSWORD</source>
        <translation>يُرفض عنوان URL لأرشيف يحتوي على كلمة مرور: مكان كلمة المرور هو ~/.pgpass أو PGPASSWORD</translation>
    </message>
    <message>
        <source>the port is not a number</source>
        <translation>المنفذ ليس رقمًا</translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>All kinds</source>
        <translation>كل الأنواع</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>القدرة</translation>
    </message>
    <message>
        <source>Thresholds</source>
        <translation>العتبات</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>إدخال واحد</translation>
    </message>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n إدخال</numerusform>
            <numerusform>%n إدخال</numerusform>
            <numerusform>%n إدخالان</numerusform>
            <numerusform>%n إدخالات</numerusform>
            <numerusform>%n إدخالًا</numerusform>
            <numerusform>%n إدخال</numerusform>
        </translation>
    </message>
    <message>
        <source>1 entry in the Trash (kept %1 days)</source>
        <extracomment>%1 is the number of days the Trash keeps an entry</extracomment>
        <translation>إدخال واحد في سلة المحذوفات (يُحتفظ به %1 يومًا)</translation>
    </message>
    <message numerus="yes">
        <source>%n entries in the Trash (kept %1 days)</source>
        <translation>
            <numerusform>%n إدخال في سلة المحذوفات (يُحتفظ بها %1 يومًا)</numerusform>
            <numerusform>%n إدخال في سلة المحذوفات (يُحتفظ بها %1 يومًا)</numerusform>
            <numerusform>%n إدخالان في سلة المحذوفات (يُحتفظ بها %1 يومًا)</numerusform>
            <numerusform>%n إدخالات في سلة المحذوفات (يُحتفظ بها %1 يومًا)</numerusform>
            <numerusform>%n إدخالًا في سلة المحذوفات (يُحتفظ بها %1 يومًا)</numerusform>
            <numerusform>%n إدخال في سلة المحذوفات (يُحتفظ بها %1 يومًا)</numerusform>
        </translation>
    </message>
    <message>
        <source>No library: %1</source>
        <translation>لا يوجد أرشيف: %1</translation>
    </message>
    <message>
        <source>The library could not be opened: %1</source>
        <translation>تعذّر فتح الأرشيف: %1</translation>
    </message>
    <message>
        <source>The library could not be read: %1</source>
        <translation>تعذّرت قراءة الأرشيف: %1</translation>
    </message>
    <message>
        <source>Opening the library...</source>
        <translation>جارٍ فتح الأرشيف...</translation>
    </message>
    <message>
        <source>No library</source>
        <translation>لا يوجد أرشيف</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>The status line: the count of entries, then what the last action did</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Entry %1 is no longer in the library.</source>
        <translation>الإدخال %1 لم يعد في الأرشيف.</translation>
    </message>
    <message>
        <source>%1 was not opened: %2</source>
        <translation>لم يُفتح %1: %2</translation>
    </message>
    <message>
        <source>opened %1</source>
        <translation>فُتح %1</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>%1 cannot be exported: its table does not read (%2).</source>
        <translation>تعذّر تصدير %1: تعذّرت قراءة جدوله (%2).</translation>
    </message>
    <message>
        <source>pdf (PDF files)(*.pdf)</source>
        <extracomment>A file dialog&apos;s filter: the pattern in parentheses at the end stays as it is</extracomment>
        <translation>pdf (ملفات PDF)(*.pdf)</translation>
    </message>
    <message>
        <source>csv (comma separated files)(*.csv)</source>
        <translation>csv (ملفات مفصولة بفواصل)(*.csv)</translation>
    </message>
    <message>
        <source>exported %1 to %2</source>
        <translation>صُدّر %1 إلى ⁨%2⁩</translation>
    </message>
    <message>
        <source>1 label of %1 stored, the others not: %2</source>
        <translation>حُفظت تسمية واحدة من %1، ولم تُحفظ البقية: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n labels of %1 stored, the others not: %2</source>
        <translation>
            <numerusform>حُفظت %n تسمية من %1، ولم تُحفظ البقية: %2</numerusform>
            <numerusform>حُفظت %n تسمية من %1، ولم تُحفظ البقية: %2</numerusform>
            <numerusform>حُفظت %n تسميتان من %1، ولم تُحفظ البقية: %2</numerusform>
            <numerusform>حُفظت %n تسميات من %1، ولم تُحفظ البقية: %2</numerusform>
            <numerusform>حُفظت %n تسمية من %1، ولم تُحفظ البقية: %2</numerusform>
            <numerusform>حُفظت %n تسمية من %1، ولم تُحفظ البقية: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>no label of %1 changed</source>
        <translation>لم تتغير أي تسمية من %1</translation>
    </message>
    <message>
        <source>1 label of %1 stored</source>
        <translation>حُفظت تسمية واحدة من %1</translation>
    </message>
    <message numerus="yes">
        <source>%n labels of %1 stored</source>
        <translation>
            <numerusform>حُفظت %n تسمية من %1</numerusform>
            <numerusform>حُفظت %n تسمية من %1</numerusform>
            <numerusform>حُفظت %n تسميتان من %1</numerusform>
            <numerusform>حُفظت %n تسميات من %1</numerusform>
            <numerusform>حُفظت %n تسمية من %1</numerusform>
            <numerusform>حُفظت %n تسمية من %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Compare %1 with:</source>
        <translation>مقارنة %1 مع:</translation>
    </message>
    <message>
        <source>it is no longer in the library</source>
        <translation>لم يعد في الأرشيف</translation>
    </message>
    <message>
        <source>it holds no power readings</source>
        <translation>لا يحتوي على قراءات قدرة</translation>
    </message>
    <message>
        <source>entry %1 cannot be compared: %2</source>
        <translation>تعذّرت مقارنة الإدخال %1: %2</translation>
    </message>
    <message>
        <source>Move %1 to the Trash? The Trash keeps it %2 days; it can be restored from there.</source>
        <translation>نقل %1 إلى سلة المحذوفات؟ تحتفظ به السلة %2 يومًا، ويمكن استعادته منها.</translation>
    </message>
    <message>
        <source>Move to the Trash</source>
        <translation>نقل إلى سلة المحذوفات</translation>
    </message>
    <message>
        <source>%1 was not moved to the Trash: %2</source>
        <translation>لم يُنقل %1 إلى سلة المحذوفات: %2</translation>
    </message>
    <message>
        <source>%1 was not restored: %2</source>
        <translation>لم يُستعد %1: %2</translation>
    </message>
    <message>
        <source>moved %1 to the Trash</source>
        <translation>نُقل %1 إلى سلة المحذوفات</translation>
    </message>
    <message>
        <source>restored %1</source>
        <translation>استُعيد %1</translation>
    </message>
    <message>
        <source>Library — Trash</source>
        <translation>الأرشيف — سلة المحذوفات</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>الأرشيف</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;فتح</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>تصدير &amp;CSV...</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>تصدير &amp;PDF...</translation>
    </message>
    <message>
        <source>Edit &amp;labels...</source>
        <translation>تعديل ال&amp;تسميات...</translation>
    </message>
    <message>
        <source>Co&amp;mpare with...</source>
        <translation>م&amp;قارنة مع...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;حذف</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>ا&amp;ستعادة</translation>
    </message>
    <message>
        <source>&amp;Trash</source>
        <translation>س&amp;لة المحذوفات</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;بحث</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;بحث:</translation>
    </message>
    <message>
        <source>labels, header, meter, note, port</source>
        <extracomment>What the search looks in</extracomment>
        <translation>التسميات، الترويسة، الجهاز، الملاحظة، المنفذ</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>ال&amp;نوع:</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <extracomment>The first day of the entries listed</extracomment>
        <translation>&amp;من</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <extracomment>The last day of the entries listed</extracomment>
        <translation>&amp;إلى</translation>
    </message>
</context>
<context>
    <name>LinkTrace</name>
    <message>
        <source>the program ended before the file took the rest</source>
        <translation>انتهى البرنامج قبل أن يتلقى الملف الباقي</translation>
    </message>
    <message>
        <source>writing blocked for more than %1 ms</source>
        <translation>توقفت الكتابة أكثر من %1 ms</translation>
    </message>
</context>
<context>
    <name>LinkTraceReader</name>
    <message>
        <source>not TIME PORT EVENT</source>
        <translation>ليس بالصيغة الوقت المنفذ الحدث</translation>
    </message>
    <message>
        <source>the time is not milliseconds with three decimals</source>
        <translation>الوقت ليس بالمللي ثانية بثلاث خانات عشرية</translation>
    </message>
    <message>
        <source>the port is not a device path</source>
        <translation>المنفذ ليس مسار جهاز</translation>
    </message>
    <message>
        <source>unknown event</source>
        <translation>حدث غير معروف</translation>
    </message>
    <message>
        <source>the bytes are not two hex digits each, one space apart</source>
        <translation>البايتات ليست رقمين ست عشريين لكل منها تفصل بينها مسافة</translation>
    </message>
    <message>
        <source>unknown reason the open failed</source>
        <translation>سبب غير معروف لفشل الفتح</translation>
    </message>
    <message>
        <source>unknown probe verdict</source>
        <translation>نتيجة بحث غير معروفة</translation>
    </message>
    <message>
        <source>this event takes nothing after it</source>
        <translation>لا يتبع هذا الحدث شيء</translation>
    </message>
    <message>
        <source>line %1: %2: %3</source>
        <extracomment>%1 the line&apos;s number, %2 what is wrong with it, %3 the line</extracomment>
        <translation>السطر %1: %2: %3</translation>
    </message>
    <message>
        <source>not a link trace (the first line is not &quot;%1&quot;)</source>
        <translation>ليس ملف تتبع اتصال (السطر الأول ليس «%1»)</translation>
    </message>
    <message>
        <source>the time goes back</source>
        <translation>الوقت يعود إلى الوراء</translation>
    </message>
    <message>
        <source>empty: not a link trace (no &quot;%1&quot;)</source>
        <translation>فارغ: ليس ملف تتبع اتصال (لا يوجد «%1»)</translation>
    </message>
</context>
<context>
    <name>LumaroApp</name>
    <message>
        <source>could not write the screenshot to %1</source>
        <extracomment>On the terminal, after &quot;lumaro: &quot;; %1 is the file.</extracomment>
        <translation>تعذّرت كتابة لقطة الشاشة في %1</translation>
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
        <translation>الاستخدام: lumaro [--port PATH]... [--demo] [--trace FILE]
                  [--library URL | --no-library]
                  [--screenshot FILE [--tab PAGE] [--upload]] [TABLE.csv]

ينقل سجلات القدرة ومجموعات العتبات من مقياس قدرة ضوئية PON محمول موصول عبر
USB ويعرضها ويطبعها ويحفظها، ويحفظ كل نقل في أرشيف النتائج. يُفتح TABLE.csv،
وهو جدول حفظته إحدى الصفحتين، في صفحته عند بدء التشغيل.

الخيارات:
</translation>
    </message>
    <message>
        <source>  --screenshot FILE  show the window, save a PNG picture of it to FILE and quit
  --tab PAGE         with --screenshot: the page to show,
                     %1
  --upload           with --screenshot: upload the page from the meter first
</source>
        <extracomment>The end of lumaro --help; %1 is the list of the pages&apos; names --tab takes.</extracomment>
        <translation>  --screenshot FILE  عرض النافذة وحفظ صورة PNG لها في FILE ثم الخروج
  --tab PAGE         مع --screenshot: الصفحة المعروضة،
                     %1
  --upload           مع --screenshot: نقل الصفحة من الجهاز أولًا
</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;About Lumaro...</source>
        <translation>&amp;حول Lumaro...</translation>
    </message>
    <message>
        <source>Company Name:</source>
        <translation>الشركة:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>المستخدم:</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>ملاحظة:</translation>
    </message>
    <message>
        <source>Data Manager</source>
        <extracomment>The main window&apos;s title.</extracomment>
        <translation>مدير البيانات</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;فتح...</translation>
    </message>
    <message>
        <source>&amp;Library...</source>
        <translation>&amp;أرشيف النتائج...</translation>
    </message>
    <message>
        <source>&amp;Name this meter...</source>
        <translation>&amp;تسمية هذا الجهاز...</translation>
    </message>
    <message>
        <source>this run keeps none (--no-library)</source>
        <extracomment>Why there is no library: the program was started with --no-library.</extracomment>
        <translation>هذا التشغيل لا يحتفظ بأرشيف (--no-library)</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <extracomment>%1 is the file, %2 why it is refused.</extracomment>
        <translation>تعذّر فتح %1: %2.</translation>
    </message>
    <message>
        <source>its table does not read (%1)</source>
        <extracomment>Why a library entry cannot be opened; %1 is what is wrong with its table.</extracomment>
        <translation>تعذّرت قراءة جدوله (%1)</translation>
    </message>
    <message>
        <source>csv (comma separated files)</source>
        <extracomment>The type of the table files in the open dialog, before their pattern &quot;(*.csv)&quot;.</extracomment>
        <translation>csv (ملفات مفصولة بفواصل)</translation>
    </message>
</context>
<context>
    <name>MeterDiscovery</name>
    <message>
        <source>another program</source>
        <translation>برنامج آخر</translation>
    </message>
    <message>
        <source>%1 is in use by the other page of this window: try again once it is done.</source>
        <translation>%1 قيد الاستخدام في الصفحة الأخرى من هذه النافذة: أعد المحاولة عند انتهائها.</translation>
    </message>
    <message>
        <source>%1 are in use by the other page of this window: try again once it is done.</source>
        <translation>%1 قيد الاستخدام في الصفحة الأخرى من هذه النافذة: أعد المحاولة عند انتهائها.</translation>
    </message>
    <message>
        <source>the other page of this window</source>
        <translation>الصفحة الأخرى من هذه النافذة</translation>
    </message>
    <message>
        <source>%1 is in use by %2</source>
        <extracomment>%1 the ports, %2 who holds them: &quot;minicom (pid 4242)&quot;</extracomment>
        <translation>%1 يستخدمه %2</translation>
    </message>
    <message>
        <source>%1 are in use by %2</source>
        <translation>%1 يستخدمها %2</translation>
    </message>
    <message>
        <source>%1: wait a few seconds and try again, or tell ModemManager to leave the device alone (see the manual, IF THE METER IS NOT FOUND).</source>
        <extracomment>%1 says which ports are in use by whom; IF THE METER IS NOT FOUND is the manual&apos;s section and stays as it is</extracomment>
        <translation>%1: انتظر بضع ثوانٍ وأعد المحاولة، أو اطلب من ModemManager ترك الجهاز (انظر الدليل، IF THE METER IS NOT FOUND).</translation>
    </message>
    <message>
        <source>%1: close those programs and try again.</source>
        <translation>%1: أغلق تلك البرامج وأعد المحاولة.</translation>
    </message>
    <message>
        <source>%1: close that program and try again.</source>
        <translation>%1: أغلق ذلك البرنامج وأعد المحاولة.</translation>
    </message>
    <message>
        <source>No serial port found: is the meter plugged in?</source>
        <translation>لم يُعثر على منفذ تسلسلي: هل الجهاز موصول؟</translation>
    </message>
    <message>
        <source>Permission denied on %1: add your user to the dialout group and log in again.</source>
        <translation>رُفض الإذن على %1: أضف مستخدمك إلى المجموعة dialout ثم سجّل الدخول من جديد.</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 غير موجود</translation>
    </message>
    <message>
        <source>%1 do not exist</source>
        <translation>%1 غير موجودة</translation>
    </message>
    <message>
        <source>%1 is not a serial port</source>
        <translation>%1 ليس منفذًا تسلسليًا</translation>
    </message>
    <message>
        <source>%1 are not serial ports</source>
        <translation>%1 ليست منافذ تسلسلية</translation>
    </message>
    <message>
        <source>%1 is the terminal this program runs in, not the meter&apos;s port</source>
        <translation>%1 هي الطرفية التي يعمل فيها هذا البرنامج، لا منفذ الجهاز</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>The end of a sentence whose parts %1 holds</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>No serial port answered like the meter.</source>
        <translation>لم يستجب أي منفذ تسلسلي كما يستجيب الجهاز.</translation>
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
    <name>MetersimMain</name>
    <message>
        <source>no pseudo-terminal could be had</source>
        <translation>تعذّر الحصول على طرفية زائفة</translation>
    </message>
</context>
<context>
    <name>MetersimOptions</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>وسيط غير متوقع «%1»</translation>
    </message>
    <message>
        <source>unknown image: %1</source>
        <translation>صورة غير معروفة: %1</translation>
    </message>
    <message>
        <source>--replay needs a trace file</source>
        <translation>يحتاج --replay إلى ملف تتبع</translation>
    </message>
    <message>
        <source>unknown delivery: %1</source>
        <translation>طريقة إرسال غير معروفة: %1</translation>
    </message>
    <message>
        <source>unknown fault: %1</source>
        <translation>عطل غير معروف: %1</translation>
    </message>
    <message>
        <source>%1 needs a whole number, not %2</source>
        <translation>يحتاج %1 إلى عدد صحيح، لا %2</translation>
    </message>
    <message>
        <source>--replay answers as the traced meter did: no --image or --fault with it</source>
        <translation>يجيب --replay كما أجاب الجهاز في التتبع: لا --image ولا --fault معه</translation>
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
        <translation>الاستخدام: lumaro-metersim [OPTION]...
مقياس قدرة PON محاكى على طرفية زائفة. يعرض مسار المنفذ في السطر الأول
ويخدم حتى يُقاطع.

  --image demo|empty|records:N   ما يحويه الجهاز (الافتراضي demo؛ N حتى 900 سجل
                                 بترتيب المواضع)
  --delivery instant|paced|chunked  طريقة إرسال الردود (الافتراضي instant)
  --fault NAME        silent, echo, bad-header0, bad-header1, bad-header-both,
                      short, garbage, unplug, line-error, slow-first-byte,
                      flood, unplug-after-reply
  --fault-after N     خدمة N طلبًا بشكل عادي قبل العطل (الافتراضي 0)
  --short-bytes N     بايتات الرد القصير (الافتراضي 20)
  --slow-first-byte-ms N  تأخير البايت الأول البطيء (الافتراضي 200)
  --chunk-bytes N     البايتات في كل جزء عند الإرسال المجزأ (الافتراضي 8)
  --chunk-gap-ms N    الفاصل بين الأجزاء (الافتراضي 2)
  --replay TRACE      الإجابة كما أجاب الجهاز في تتبع اتصال (lumaro --trace):
                      الرد الذي تلا الظهور رقم n لطلب ما، فورًا؛ ولا رد حيث لا
                      يوجد رد في التتبع
  --log               عرض كل طلب بالنظام الست عشري على stderr
  -h, --help          عرض هذه المساعدة
  -V, --version       عرض الإصدار
</translation>
    </message>
</context>
<context>
    <name>OptionParser</name>
    <message>
        <source>option &apos;%1&apos; is ambiguous</source>
        <translation>الخيار «%1» ملتبس</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>خيار غير معروف «%1»</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>يحتاج %1 إلى قيمة</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>لا يقبل %1 قيمة</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>حُدّد %1 مرتين</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <extracomment>%1 is the program&apos;s name, as in &quot;Try &apos;lumaro-cli --help&apos;.&quot;</extracomment>
        <translation>جرّب «%1 --help».</translation>
    </message>
</context>
<context>
    <name>PageKind</name>
    <message>
        <source>Acceptance</source>
        <extracomment>The tab of the acceptance page.</extracomment>
        <translation>القبول</translation>
    </message>
    <message>
        <source>Threshold</source>
        <extracomment>The tab of the threshold page.</extracomment>
        <translation>العتبات</translation>
    </message>
    <message>
        <source>Optical Power</source>
        <extracomment>The tab of the optical power page.</extracomment>
        <translation>القدرة الضوئية</translation>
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
    <name>PowerReport</name>
    <message>
        <source>Optical Power Data Report</source>
        <translation>تقرير القدرة الضوئية</translation>
    </message>
    <message>
        <source>NO.</source>
        <extracomment>The record number&apos;s column.</extracomment>
        <translation>رقم</translation>
    </message>
    <message>
        <source>REF(1310)</source>
        <extracomment>The reference level at 1310 nm; keep the wavelength in brackets.</extracomment>
        <translation>مرجع(1310)</translation>
    </message>
    <message>
        <source>Power(1310)</source>
        <translation>القدرة(1310)</translation>
    </message>
    <message>
        <source>CW/Pluse(1310)</source>
        <extracomment>The meter&apos;s mode at 1310 nm, CW or Burst (the heading&apos;s spelling is the meter&apos;s own).</extracomment>
        <translation>CW/Burst(1310)</translation>
    </message>
    <message>
        <source>REF(1490)</source>
        <translation>مرجع(1490)</translation>
    </message>
    <message>
        <source>Power(1490)</source>
        <translation>القدرة(1490)</translation>
    </message>
    <message>
        <source>REF(1550)</source>
        <translation>مرجع(1550)</translation>
    </message>
    <message>
        <source>Power(1550)</source>
        <translation>القدرة(1550)</translation>
    </message>
    <message>
        <source>Label</source>
        <extracomment>The user&apos;s labels of the readings (a port, an ONT serial).</extracomment>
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
    <name>ProgramOptions</name>
    <message>
        <source>--port needs a device path</source>
        <translation>يحتاج --port إلى مسار جهاز</translation>
    </message>
    <message>
        <source>--trace needs a file name</source>
        <translation>يحتاج --trace إلى اسم ملف</translation>
    </message>
    <message>
        <source>--trace -: the trace cannot go to standard output; give a file name</source>
        <translation>--trace -: لا يمكن أن يذهب التتبع إلى الخرج القياسي؛ حدّد اسم ملف</translation>
    </message>
    <message>
        <source>--demo and --port cannot be used together</source>
        <translation>لا يمكن استخدام --demo و--port معًا</translation>
    </message>
    <message>
        <source>  --port PATH   look for the meter on this serial device (repeatable; these
                ports, in this order, replace the system&apos;s list)
  --demo        use the built-in simulated meter as the only port
  --trace FILE  write every frame to and from the meter, with times, to FILE
                (for support; lumaro-metersim --replay FILE answers from it)
</source>
        <extracomment>lumaro --help, its options: descriptions at column 17, lines within 80 columns.</extracomment>
        <translation>  --port PATH   البحث عن الجهاز على هذا الجهاز التسلسلي (قابل للتكرار؛ تحل هذه
                المنافذ بهذا الترتيب محل قائمة النظام)
  --demo        استخدام الجهاز المحاكى المدمج منفذًا وحيدًا
  --trace FILE  كتابة كل إطار من الجهاز وإليه، مع أوقاته، في FILE (للدعم الفني؛
                يجيب منه lumaro-metersim --replay FILE)
</translation>
    </message>
    <message>
        <source>  -h, --help    show this help
  -V, --version show the version
</source>
        <translation>  -h, --help    عرض هذه المساعدة
  -V, --version عرض الإصدار
</translation>
    </message>
</context>
<context>
    <name>ProgramTrace</name>
    <message>
        <source>cannot write the trace to %1: %2</source>
        <translation>تعذّرت كتابة التتبع في %1: %2</translation>
    </message>
    <message>
        <source>the trace %1 could not be written (%2); tracing stopped, the trace is incomplete</source>
        <translation>تعذّرت كتابة التتبع %1 (%2)؛ توقف التتبع، والتتبع ناقص</translation>
    </message>
</context>
<context>
    <name>ReportPage</name>
    <message>
        <source>Company Name:%1</source>
        <extracomment>The header field of the company, as the window&apos;s header names it; %1 is what the user typed.</extracomment>
        <translation>الشركة: %1</translation>
    </message>
    <message>
        <source>User Name:%1</source>
        <extracomment>%1 is the user&apos;s name as typed in the window&apos;s header.</extracomment>
        <translation>المستخدم: %1</translation>
    </message>
    <message>
        <source>Note:%1</source>
        <extracomment>%1 is the note typed in the window&apos;s header.</extracomment>
        <translation>ملاحظة: %1</translation>
    </message>
    <message>
        <source>Date:%1</source>
        <extracomment>The footer&apos;s date; %1 is the date, written the way this language writes dates.</extracomment>
        <translation>التاريخ: %1</translation>
    </message>
    <message>
        <source>Page Num:%1/%2</source>
        <extracomment>The footer of the optical power and threshold reports: page %1 of %2 pages.</extracomment>
        <translation>الصفحة %1/%2</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <extracomment>The footer of the acceptance report: page %1 of %2 pages.</extracomment>
        <translation>الصفحة %1 من %2</translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>The folder for the PDF file does not exist.</source>
        <translation>المجلد المخصص لملف PDF غير موجود.</translation>
    </message>
    <message>
        <source>There is a folder of that name: it is not a file, and the PDF file cannot take its place.</source>
        <translation>يوجد مجلد بهذا الاسم: ليس ملفًا، ولا يمكن لملف PDF أن يحل محله.</translation>
    </message>
    <message>
        <source>There is a device of that name: it is not a file, and the PDF file cannot take its place.</source>
        <translation>يوجد جهاز بهذا الاسم: ليس ملفًا، ولا يمكن لملف PDF أن يحل محله.</translation>
    </message>
    <message>
        <source>There is a named pipe of that name: it is not a file, and the PDF file cannot take its place.</source>
        <translation>يوجد أنبوب مسمّى بهذا الاسم: ليس ملفًا، ولا يمكن لملف PDF أن يحل محله.</translation>
    </message>
    <message>
        <source>There is a socket of that name: it is not a file, and the PDF file cannot take its place.</source>
        <translation>يوجد مقبس بهذا الاسم: ليس ملفًا، ولا يمكن لملف PDF أن يحل محله.</translation>
    </message>
    <message>
        <source>What is at that name is not a file (links that go round in a circle?); the PDF file cannot take its place.</source>
        <translation>ما يحمل هذا الاسم ليس ملفًا (روابط تدور في حلقة؟)؛ لا يمكن لملف PDF أن يحل محله.</translation>
    </message>
    <message>
        <source>The PDF file cannot be created in that folder: it is not writable.</source>
        <translation>تعذّر إنشاء ملف PDF في هذا المجلد: المجلد غير قابل للكتابة.</translation>
    </message>
    <message>
        <source>The name of the PDF file is longer than its folder takes.</source>
        <translation>اسم ملف PDF أطول مما يقبله مجلده.</translation>
    </message>
    <message>
        <source>The PDF file there is locked by another program or read-only; it is kept as it is.</source>
        <translation>ملف PDF الموجود هناك مقفل من برنامج آخر أو للقراءة فقط؛ يبقى كما هو.</translation>
    </message>
    <message>
        <source>The PDF file there belongs to another user, and only they may replace it in that folder.</source>
        <translation>ملف PDF الموجود هناك يخص مستخدمًا آخر، ولا يحق إلا له استبداله في هذا المجلد.</translation>
    </message>
    <message>
        <source>The name of the PDF file leads through a link of another user in a shared folder; such a link is not followed.</source>
        <translation>يمر اسم ملف PDF عبر رابط لمستخدم آخر في مجلد مشترك؛ لا يُتَّبع مثل هذا الرابط.</translation>
    </message>
    <message>
        <source>The PDF file could not be written completely.</source>
        <translation>تعذّر كتابة ملف PDF كاملًا.</translation>
    </message>
    <message>
        <source>The PDF file could not be written completely; the file that was there is kept.</source>
        <translation>تعذّر كتابة ملف PDF كاملًا؛ يبقى الملف الذي كان موجودًا.</translation>
    </message>
    <message>
        <source>The PDF file could not be written completely; no file was made.</source>
        <translation>تعذّر كتابة ملف PDF كاملًا؛ لم يُنشأ أي ملف.</translation>
    </message>
    <message>
        <source>The PDF file could not be written completely (%1); the file that was there is kept.</source>
        <extracomment>%1 is the system&apos;s reason (&quot;No space left on device&quot;).</extracomment>
        <translation>تعذّر كتابة ملف PDF كاملًا (%1)؛ يبقى الملف الذي كان موجودًا.</translation>
    </message>
    <message>
        <source>The PDF file could not be written completely (%1); no file was made.</source>
        <translation>تعذّر كتابة ملف PDF كاملًا (%1)؛ لم يُنشأ أي ملف.</translation>
    </message>
</context>
<context>
    <name>ReportPreviewWindow</name>
    <message>
        <source>Print</source>
        <extracomment>The print preview window&apos;s title.</extracomment>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;طباعة...</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>الصفحة ال&amp;تالية</translation>
    </message>
    <message>
        <source>Pre&amp;v Page</source>
        <translation>الصفحة ال&amp;سابقة</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>ت&amp;كبير</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>ت&amp;صغير</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <extracomment>The button that shows one page again, beside &quot;Pre&amp;v Page&quot;; &quot;&amp;Two Page&quot; shows two.</extracomment>
        <translation>صفحة &amp;واحدة</translation>
    </message>
    <message>
        <source>&amp;Two Page</source>
        <translation>صف&amp;حتان</translation>
    </message>
    <message>
        <source>Pages %1-%2 of %3</source>
        <extracomment>The status line of the preview: the two pages in sight, of all the report&apos;s pages.</extracomment>
        <translation>الصفحتان %1-%2 من %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
</context>
<context>
    <name>ReportPrintHost</name>
    <message>
        <source>The report could not be printed; please check the printer or the file name.</source>
        <translation>تعذّرت طباعة التقرير؛ يُرجى التحقق من الطابعة أو من اسم الملف.</translation>
    </message>
    <message>
        <source>Nothing was printed: the pages chosen are not in the report, which has 1 page.</source>
        <translation>لم يُطبع شيء: الصفحات المختارة ليست في التقرير، وهو صفحة واحدة.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was printed: the pages chosen are not in the report, which has %n pages.</source>
        <translation>
            <numerusform>لم يُطبع شيء: الصفحات المختارة ليست في التقرير، ولا صفحات فيه (%n).</numerusform>
            <numerusform>لم يُطبع شيء: الصفحات المختارة ليست في التقرير، وهو صفحة واحدة (%n).</numerusform>
            <numerusform>لم يُطبع شيء: الصفحات المختارة ليست في التقرير، وهو صفحتان (%n).</numerusform>
            <numerusform>لم يُطبع شيء: الصفحات المختارة ليست في التقرير، وفيه %n صفحات.</numerusform>
            <numerusform>لم يُطبع شيء: الصفحات المختارة ليست في التقرير، وفيه %n صفحة.</numerusform>
            <numerusform>لم يُطبع شيء: الصفحات المختارة ليست في التقرير، وفيه %n صفحة.</numerusform>
        </translation>
    </message>
    <message>
        <source>The report cannot be printed or previewed: %1</source>
        <extracomment>%1 says why the printing module could not be opened.</extracomment>
        <translation>تعذّرت طباعة التقرير أو معاينته: %1</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>no file name was given</source>
        <translation>لم يُحدَّد اسم ملف</translation>
    </message>
    <message>
        <source>it is no file</source>
        <translation>ليس ملفًا</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>إنه %1 وليس ملفًا</translation>
    </message>
    <message>
        <source>its folder does not exist</source>
        <translation>مجلده غير موجود</translation>
    </message>
    <message>
        <source>it is locked by another program or read-only</source>
        <translation>مقفل من قِبل برنامج آخر أو للقراءة فقط</translation>
    </message>
    <message>
        <source>it belongs to another user, and only they may replace it in that folder</source>
        <translation>يخص مستخدمًا آخر، ولا يجوز استبداله في ذلك المجلد إلا له</translation>
    </message>
    <message>
        <source>its name leads through a link of another user in a shared folder, which is not followed</source>
        <translation>يمر اسمه عبر رابط لمستخدم آخر في مجلد مشترك، ولا يُتَّبع هذا الرابط</translation>
    </message>
    <message>
        <source>no file can be made in its folder</source>
        <translation>تعذّر إنشاء ملف في مجلده</translation>
    </message>
    <message>
        <source>its name is longer than its folder takes</source>
        <translation>اسمه أطول مما يقبله مجلده</translation>
    </message>
    <message>
        <source>it could not be written</source>
        <translation>تعذّرت الكتابة فيه</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2; the file that was there is kept.</source>
        <extracomment>%1 is the file, %2 why it could not be saved.</extracomment>
        <translation>تعذّر حفظ %1: %2؛ بقي الملف الموجود كما هو.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2.</source>
        <translation>تعذّر حفظ %1: %2.</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>المجلد %1 غير موجود</translation>
    </message>
    <message>
        <source>the file there belongs to another user, and in %1 only its owner may replace it</source>
        <translation>الملف الموجود يخص مستخدمًا آخر، ولا يجوز استبداله في %1 إلا لمالكه</translation>
    </message>
    <message>
        <source>%1 is a link of another user in the shared folder %2, and is not followed</source>
        <extracomment>%1 is the link, %2 the folder it is in.</extracomment>
        <translation>%1 رابط لمستخدم آخر في المجلد المشترك %2، ولا يُتَّبع</translation>
    </message>
    <message>
        <source>files cannot be created in %1</source>
        <translation>تعذّر إنشاء ملفات في %1</translation>
    </message>
    <message>
        <source>the name is longer than %1 bytes, the longest the folder takes</source>
        <extracomment>%1 is a number of bytes.</extracomment>
        <translation>الاسم أطول من %1 بايت، وهو أقصى ما يقبله المجلد</translation>
    </message>
    <message>
        <source>No file name was given.</source>
        <translation>لم يُحدَّد اسم ملف.</translation>
    </message>
    <message>
        <source>Cannot save to %1: %2.</source>
        <extracomment>%1 is the file, %2 what is in the way.</extracomment>
        <translation>تعذّر الحفظ في %1: %2.</translation>
    </message>
    <message>
        <source>Document has been locked by another application!Please close the other application and try again later.</source>
        <translation>المستند مقفل من قِبل تطبيق آخر! يُرجى إغلاق التطبيق الآخر والمحاولة لاحقًا.</translation>
    </message>
    <message>
        <source>The file could not be saved. Please check the folder and the free disk space.</source>
        <translation>تعذّر حفظ الملف. يُرجى التحقق من المجلد والمساحة الحرة على القرص.</translation>
    </message>
</context>
<context>
    <name>TableCsvFormat</name>
    <message>
        <source>power</source>
        <extracomment>The kind of a table file, in &quot;a %1 table&quot;.</extracomment>
        <translation>القدرة</translation>
    </message>
    <message>
        <source>threshold</source>
        <extracomment>The kind of a table file, in &quot;a %1 table&quot;.</extracomment>
        <translation>العتبات</translation>
    </message>
    <message>
        <source>verdict</source>
        <extracomment>The kind of a table file, in &quot;a %1 table&quot;.</extracomment>
        <translation>النتائج</translation>
    </message>
</context>
<context>
    <name>TableCsvReader</name>
    <message>
        <source>the quoted field is not closed</source>
        <translation>الحقل المقتبس غير مغلق</translation>
    </message>
    <message>
        <source>there is more after the closing quote</source>
        <translation>يوجد نص بعد علامة الاقتباس الختامية</translation>
    </message>
    <message>
        <source>character %1 is not printable ASCII</source>
        <translation>المحرف %1 ليس من محارف ASCII القابلة للطباعة</translation>
    </message>
    <message numerus="yes">
        <source>the line has %n fields, %1 expected</source>
        <extracomment>%n fields the line has, %1 the fields it should have.</extracomment>
        <translation>
            <numerusform>السطر لا يحوي أي حقل (%n)، والمتوقع %1</numerusform>
            <numerusform>السطر يحوي حقلًا واحدًا (%n)، والمتوقع %1</numerusform>
            <numerusform>السطر يحوي حقلين (%n)، والمتوقع %1</numerusform>
            <numerusform>السطر يحوي %n حقول، والمتوقع %1</numerusform>
            <numerusform>السطر يحوي %n حقلًا، والمتوقع %1</numerusform>
            <numerusform>السطر يحوي %n حقل، والمتوقع %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the header is %1, %2 expected</source>
        <extracomment>%1 is the header in the file, %2 the one expected.</extracomment>
        <translation>الترويسة هي %1، والمتوقع %2</translation>
    </message>
    <message numerus="yes">
        <source>the header line has %n fields</source>
        <translation>
            <numerusform>سطر الترويسة لا يحوي أي حقل (%n)</numerusform>
            <numerusform>سطر الترويسة يحوي حقلًا واحدًا (%n)</numerusform>
            <numerusform>سطر الترويسة يحوي حقلين (%n)</numerusform>
            <numerusform>سطر الترويسة يحوي %n حقول</numerusform>
            <numerusform>سطر الترويسة يحوي %n حقلًا</numerusform>
            <numerusform>سطر الترويسة يحوي %n حقل</numerusform>
        </translation>
    </message>
    <message>
        <source>; a %1 table has %2</source>
        <extracomment>After &quot;the header line has 9 fields&quot;: %1 is the kind of table, %2 its fields.</extracomment>
        <translation>؛ جدول %1 يحوي %2</translation>
    </message>
    <message>
        <source>, a %1 table %2</source>
        <extracomment>After &quot;; a power table has 8&quot;: %1 is the kind of table, %2 its fields.</extracomment>
        <translation>، وجدول %1 يحوي %2</translation>
    </message>
    <message>
        <source>NO. is %1, %2 expected</source>
        <extracomment>NO. is the table&apos;s number column, as its header names it.</extracomment>
        <translation>NO. هو %1، والمتوقع %2</translation>
    </message>
    <message>
        <source>%1 is not a number in %2</source>
        <extracomment>%1 is the field, %2 the unit (dBm).</extracomment>
        <translation>%1 ليس رقمًا بوحدة %2</translation>
    </message>
    <message>
        <source>line %1, field %2: %3</source>
        <extracomment>%1 is the line, %2 the field, %3 what is wrong there.</extracomment>
        <translation>السطر %1، الحقل %2: %3</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <extracomment>%1 is the line, %2 what is wrong there.</extracomment>
        <translation>السطر %1: %2</translation>
    </message>
    <message>
        <source>the file is larger than any table file</source>
        <translation>الملف أكبر من أي ملف جدول</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>الملف فارغ</translation>
    </message>
    <message>
        <source>the second header line is missing</source>
        <translation>سطر الترويسة الثاني مفقود</translation>
    </message>
    <message numerus="yes">
        <source>a %1 table has at most %n data lines</source>
        <extracomment>%1 is the kind of table.</extracomment>
        <translation>
            <numerusform>جدول %1 لا يحوي أي سطر بيانات (%n)</numerusform>
            <numerusform>جدول %1 يحوي سطر بيانات واحدًا على الأكثر (%n)</numerusform>
            <numerusform>جدول %1 يحوي سطرَي بيانات على الأكثر (%n)</numerusform>
            <numerusform>جدول %1 يحوي %n أسطر بيانات على الأكثر</numerusform>
            <numerusform>جدول %1 يحوي %n سطرًا من البيانات على الأكثر</numerusform>
            <numerusform>جدول %1 يحوي %n سطر بيانات على الأكثر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file ends here; a %1 table has %n data lines</source>
        <extracomment>%1 is the kind of table.</extracomment>
        <translation>
            <numerusform>ينتهي الملف هنا؛ جدول %1 لا يحوي أي سطر بيانات (%n)</numerusform>
            <numerusform>ينتهي الملف هنا؛ جدول %1 يحوي سطر بيانات واحدًا (%n)</numerusform>
            <numerusform>ينتهي الملف هنا؛ جدول %1 يحوي سطرَي بيانات (%n)</numerusform>
            <numerusform>ينتهي الملف هنا؛ جدول %1 يحوي %n أسطر بيانات</numerusform>
            <numerusform>ينتهي الملف هنا؛ جدول %1 يحوي %n سطرًا من البيانات</numerusform>
            <numerusform>ينتهي الملف هنا؛ جدول %1 يحوي %n سطر بيانات</numerusform>
        </translation>
    </message>
    <message>
        <source>the path names %1, not a file</source>
        <translation>يشير المسار إلى %1 وليس إلى ملف</translation>
    </message>
    <message>
        <source>the file cannot be opened: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>تعذّر فتح الملف: %1</translation>
    </message>
    <message>
        <source>the path names no file</source>
        <translation>لا يشير المسار إلى أي ملف</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>تعذّرت قراءة الملف: %1</translation>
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
    <name>ThresholdReport</name>
    <message>
        <source>Threshold Data Report</source>
        <translation>تقرير العتبات</translation>
    </message>
    <message>
        <source>NO.</source>
        <extracomment>The threshold set&apos;s number.</extracomment>
        <translation>رقم</translation>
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
<context>
    <name>TraceReplay</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>تتعذّر قراءته: %1</translation>
    </message>
    <message>
        <source>larger than any trace of a meter&apos;s upload could be (%1 bytes)</source>
        <translation>أكبر مما يمكن أن يكون عليه تتبع أي نقل من الجهاز (%1 بايت)</translation>
    </message>
    <message>
        <source>cannot be read to its end: %1</source>
        <translation>تتعذّر قراءته حتى نهايته: %1</translation>
    </message>
    <message>
        <source>no probe in the trace found the meter: there is nothing to answer with</source>
        <translation>لم يعثر أي بحث في التتبع على الجهاز: لا شيء يُجاب به</translation>
    </message>
    <message>
        <source>line %1 is torn (the trace was cut off while it was written): replayed up to line %2</source>
        <translation>السطر %1 مبتور (قُطع التتبع أثناء كتابته): أُعيد التشغيل حتى السطر %2</translation>
    </message>
    <message>
        <source>is %1, not a trace file</source>
        <extracomment>%1 what the file is: &quot;a folder&quot;, &quot;a pipe&quot;</extracomment>
        <translation>هو %1، وليس ملف تتبع</translation>
    </message>
</context>
<context>
    <name>WindowLibrary</name>
    <message>
        <source>not stored in the library: %1</source>
        <extracomment>On a page&apos;s status line; %1 says why the library did not store the table.</extracomment>
        <translation>لم يُحفظ في الأرشيف: %1</translation>
    </message>
    <message>
        <source>already in the library as entry %1</source>
        <translation>موجود في الأرشيف بالفعل كالإدخال %1</translation>
    </message>
    <message numerus="yes">
        <source>kept in the library as entry %1, %2 of %n readings new</source>
        <extracomment>%1 is the entry&apos;s number, %2 how many of the upload&apos;s %n readings the library did not hold yet.</extracomment>
        <translation>
            <numerusform>حُفظ في الأرشيف كالإدخال %1، والجديد %2 من %n قراءة</numerusform>
            <numerusform>حُفظ في الأرشيف كالإدخال %1، والجديد %2 من قراءة واحدة (%n)</numerusform>
            <numerusform>حُفظ في الأرشيف كالإدخال %1، والجديد %2 من قراءتين (%n)</numerusform>
            <numerusform>حُفظ في الأرشيف كالإدخال %1، والجديد %2 من %n قراءات</numerusform>
            <numerusform>حُفظ في الأرشيف كالإدخال %1، والجديد %2 من %n قراءة</numerusform>
            <numerusform>حُفظ في الأرشيف كالإدخال %1، والجديد %2 من %n قراءة</numerusform>
        </translation>
    </message>
    <message>
        <source>kept in the library as entry %1</source>
        <translation>حُفظ في الأرشيف كالإدخال %1</translation>
    </message>
    <message>
        <source>the meter was not named: %1</source>
        <extracomment>On a page&apos;s status line; %1 says why the library did not keep the meter&apos;s name.</extracomment>
        <translation>لم تُحفظ تسمية الجهاز: %1</translation>
    </message>
    <message>
        <source>Name this meter</source>
        <translation>تسمية هذا الجهاز</translation>
    </message>
    <message>
        <source>The name of meter %1 in the library:</source>
        <extracomment>%1 is the meter&apos;s key: its USB serial number, or its port.</extracomment>
        <translation>اسم الجهاز %1 في الأرشيف:</translation>
    </message>
    <message>
        <source>the meter is named &quot;%1&quot; in the library</source>
        <translation>اسم الجهاز في الأرشيف «%1»</translation>
    </message>
</context>
</TS>
