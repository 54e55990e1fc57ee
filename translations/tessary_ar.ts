<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>Catalog</name>
    <message>
        <location filename="../catalog/Catalog.h" line="+29"/>
        <source>Foods</source>
        <translation>طعام</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kitchen</source>
        <translation>مطبخ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Around the House</source>
        <translation>أغراض البيت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clothing</source>
        <translation>ملابس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Animals</source>
        <translation>حيوانات</translation>
    </message>
</context>
<context>
    <name>CatalogEditor</name>
    <message>
        <location filename="../tools/tessary-record/CatalogEditor.cpp" line="+42"/>
        <source>The catalogue of %1 cannot be read, so no word can be changed:

%2</source>
        <translation>تعذّرت قراءة فهرس %1، لذا لا يمكن تغيير أي كلمة:

%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Problem: </source>
        <translation>مشكلة: </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Type the word first: it is what the child sees under the picture and hears.</source>
        <translation>اكتب الكلمة أولاً: فهي ما يراه الطفل تحت الصورة وما يسمعه.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A word cannot hold a double quote (&quot;) or a line break: the catalogue would end the word there. Leave it out.</source>
        <translation>لا يمكن أن تحتوي الكلمة على علامة اقتباس مزدوجة (&quot;) أو فاصل أسطر: فالفهرس سينهي الكلمة عندها. احذفها.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 already has the word %2: the Match Game could show both and count only one as right. Choose another word, or change that one.</source>
        <translation>توجد الكلمة %2 في فئة %1 من قبل: قد تعرض لعبة المطابقة الكلمتين معًا وتحتسب إحداهما فقط صحيحة. اختر كلمة أخرى، أو غيّر تلك الكلمة.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 already holds %2 words, as many as a category can. Remove one first, or add the word to another category.</source>
        <translation>في فئة %1 الآن %2 كلمة، وهذا أقصى ما تتسع له الفئة. احذف كلمة أولاً، أو أضف الكلمة إلى فئة أخرى.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>picdata.txt was changed by another program since tessary-record read it, so nothing was written. It has been read again: look the words over and do it again.</source>
        <translation>غيّر برنامج آخر الملف picdata.txt منذ أن قرأه tessary-record، لذا لم يُكتب شيء. وقد أُعيدت قراءته: راجع الكلمات ثم كرّر ما فعلته.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>There is no change to undo.</source>
        <translation>لا يوجد تغيير للتراجع عنه.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>picdata.txt was changed since, so the last change cannot be undone.</source>
        <translation>تغيّر الملف picdata.txt منذ ذلك الحين، لذا لا يمكن التراجع عن التغيير الأخير.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/FolderFiles.cpp" line="+159"/>
        <source>%1 cannot be put back: %2, so nothing was undone.</source>
        <translation>تعذّرت استعادة %1: %2، لذا لم يُتراجَع عن شيء.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a file of that name is there now</source>
        <translation>يوجد هناك الآن ملف بهذا الاسم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its copy %1 is gone</source>
        <translation>نسخته %1 لم تعد موجودة</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/CatalogEditor.cpp" line="+13"/>
        <source>Undone: %1</source>
        <translation>تم التراجع: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+49"/>
        <source>Choose a picture for the word first.</source>
        <translation>اختر صورة للكلمة أولاً.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Added %1 to %2 as word %3.</source>
        <translation>أُضيفت %1 إلى فئة %2 في الموضع %3.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 is now %2.</source>
        <translation>أصبحت %1 الآن %2.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 has its new picture.</source>
        <translation>صارت للكلمة %1 صورة جديدة.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Removed %1 from %2. Its files are kept in pics/%3 and sounds/%3.</source>
        <translation>حُذفت %1 من فئة %2. ملفاتها محفوظة في pics/%3 و sounds/%3.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is already the %2 word of %3.</source>
        <translation>%1 هي بالفعل الكلمة %2 في فئة %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>first</source>
        <translation>الأولى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>last</source>
        <translation>الأخيرة</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is now word %2 of %3.</source>
        <translation>أصبحت %1 الآن الكلمة رقم %2 في فئة %3.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is in %2 already.</source>
        <translation>%1 موجودة في فئة %2 من قبل.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Moved %1 to %2.</source>
        <translation>نُقلت %1 إلى فئة %2.</translation>
    </message>
</context>
<context>
    <name>Children</name>
    <message>
        <location filename="../progress/Children.cpp" line="+90"/>
        <source>The last child stays: Tessary keeps the play of one at least.</source>
        <translation>يبقى الطفل الأخير: يحتفظ Tessary بسجل لعب طفل واحد على الأقل.</translation>
    </message>
</context>
<context>
    <name>ChildrenDialog</name>
    <message>
        <location filename="../tools/tessary-record/ChildrenDialog.cpp" line="+38"/>
        <source>&amp;Name:</source>
        <translation>&amp;الاسم:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Type the child&apos;s name first.</source>
        <translation>اكتب اسم الطفل أولاً.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a photo first.</source>
        <translation>اختر صورة أولاً.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+2"/>
        <source>Children</source>
        <translation>الأطفال</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add...</source>
        <translation>&amp;إضافة...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;name...</source>
        <translation>إعا&amp;دة تسمية...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Photo...</source>
        <translation>صو&amp;رة...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove...</source>
        <translation>حذ&amp;ف...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Tessary keeps what each child plays. With two children or more it asks who is playing when it starts.</source>
        <translation>يحفظ Tessary ما يلعبه كل طفل. وعند وجود طفلين أو أكثر يسأل عند بدء تشغيله مَن يلعب.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Child %1 (no name yet)</source>
        <translation>الطفل %1 (بلا اسم بعد)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The record of play could not be changed: %1</source>
        <translation>تعذّر تغيير سجل اللعب: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add a child</source>
        <translation>إضافة طفل</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Rename</source>
        <translation>إعادة التسمية</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A photo of %1</source>
        <translation>صورة %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove %1? Everything Tessary keeps of what %1 played goes with them.</source>
        <translation>هل تحذف %1؟ كل ما يحفظه Tessary عمّا لعبه %1 يُحذف معه.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>حذف</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../core/AccessSettings.cpp" line="+10"/>
        <source>--scan takes the seconds between two steps, from 0.5 to 10</source>
        <translation>الخيار --scan يأخذ عدد الثواني بين خطوتين، من 0.5 إلى 10</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--hold takes the seconds a switch is held before a press counts, from 0 to 5</source>
        <translation>الخيار --hold يأخذ عدد الثواني التي يبقى فيها الزر مضغوطًا قبل أن تُحتسب الضغطة، من 0 إلى 5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--ignore takes the seconds after a pick in which presses are ignored, from 0 to 5</source>
        <translation>الخيار --ignore يأخذ عدد الثواني بعد الاختيار التي تُتجاهل فيها الضغطات، من 0 إلى 5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--sign takes the seconds an answer&apos;s sign shows, from 0.6 to 5</source>
        <translation>الخيار --sign يأخذ عدد الثواني التي تظهر فيها علامة الإجابة، من 0.6 إلى 5</translation>
    </message>
    <message>
        <location filename="../core/CommandLine.cpp" line="+52"/>
        <source>a file is needed (- for standard output)</source>
        <translation>يلزم ملف (- للمخرج القياسي)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>no such language; these are built in: </source>
        <translation>لا توجد هذه اللغة؛ اللغات المضمّنة هي: </translation>
    </message>
    <message>
        <location line="+99"/>
        <source>unknown option</source>
        <translation>خيار غير معروف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unexpected argument</source>
        <translation>وسيط غير متوقع</translation>
    </message>
</context>
<context>
    <name>ContentCheck</name>
    <message>
        <location filename="../tools/tessary-check/CatalogueChecks.cpp" line="+21"/>
        <source>line </source>
        <translation>السطر </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lines %1 and %2</source>
        <translation>السطور %1 و%2</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/MediaChecks.cpp" line="+49"/>
        <source>every picture is missing, so the program stops with an error when it comes to show the first one</source>
        <translation>كل الصور مفقودة، لذا يتوقف البرنامج بخطأ عندما يصل إلى عرض أول صورة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>every sound is missing, so the program plays its chime instead of each one</source>
        <translation>كل الأصوات مفقودة، لذا يشغّل البرنامج نغمة التنبيه بدلاً من كل صوت</translation>
    </message>
    <message>
        <location line="+213"/>
        <source>The Match Game&apos;s answer cue</source>
        <translation>صوت الإجابة في لعبة المطابقة</translation>
    </message>
    <message>
        <location line="-202"/>
        <source>There is no folder %1/ in %2: %3.</source>
        <translation>لا يوجد مجلد %1/ في %2: %3.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/CatalogueChecks.cpp" line="+32"/>
        <source>%1: %2 after the last item looks like items: these items are not read: raise the count of %1</source>
        <translation>فئة %1: يبدو %2 بعد آخر عنصر كأنه يحتوي على عناصر، لكن هذه العناصر لا تُقرأ: ارفع عدد عناصر فئة %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 after the last item look like items: these items are not read: raise the count of %1</source>
        <translation>فئة %1: تبدو %2 بعد آخر عنصر كأنها تحتوي على عناصر، لكن هذه العناصر لا تُقرأ: ارفع عدد عناصر فئة %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> on line %1 from %2 to %3.</source>
        <translation> في السطر %1 من %2 إلى %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> on line %1; at most %2 items fit in a category.</source>
        <translation> في السطر %1؛ والحد الأقصى لعناصر الفئة الواحدة هو %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>picture file name</source>
        <translation>اسم ملف الصورة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>word</source>
        <translation>الكلمة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sound file name</source>
        <translation>اسم ملف الصوت</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: the %2 is written %3 but read as %4: a quoted field ends at its next double quote and the rest is dropped. A field cannot hold a double quote; write &apos; instead.</source>
        <translation>%1: الحقل %2 مكتوب %3 لكنه يُقرأ %4: فالحقل المقتبس ينتهي عند علامة الاقتباس المزدوجة التالية ويُهمَل الباقي. لا يمكن أن يحتوي الحقل على علامة اقتباس مزدوجة؛ اكتب &apos; بدلاً منها.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 has no items: Learn shows a message instead of opening, and so does the Match Game.</source>
        <translation>لا عناصر في فئة %1: يعرض «تعلّم» رسالة بدلاً من أن يُفتح، وكذلك لعبة المطابقة.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 has %2 item: the Match Game needs at least %3 and will not start.</source>
        <translation>عدد العناصر في فئة %1 هو %2: تحتاج لعبة المطابقة إلى %3 على الأقل، ولن تبدأ.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 has %2 items: the Match Game needs at least %3 and will not start.</source>
        <translation>عدد العناصر في فئة %1 هو %2: تحتاج لعبة المطابقة إلى %3 على الأقل، ولن تبدأ.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, item %2 (%3)</source>
        <translation>فئة %1، العنصر %2 (%3)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: the same word as item %2%3. The Match Game may show both pictures in one try and count only one of them as right.</source>
        <translation>%1: الكلمة نفسها الموجودة في العنصر %2%3. قد تعرض لعبة المطابقة الصورتين في محاولة واحدة وتحتسب إحداهما فقط صحيحة.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> (line %1)</source>
        <translation> (السطر %1)</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/MediaChecks.cpp" line="-38"/>
        <source> It stands in curly quotes (“ ”), as a word processor writes them; they are not field quotes, so they are read as part of the name. Write straight double quotes (&quot;) or none, or save picdata.txt from a plain text editor.</source>
        <translation> الاسم محاط بعلامات اقتباس منحنية (“ ”) كما يكتبها معالج النصوص؛ وهي ليست علامات اقتباس للحقل، لذا تُقرأ على أنها جزء من الاسم. اكتب علامات اقتباس مزدوجة مستقيمة (&quot;) أو لا تكتب أيًّا منها، أو احفظ picdata.txt من محرر نصوص عادي.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>%1: the %2 %3 is found only as %4. The program takes it, but write the name as the file is named.</source>
        <translation>%1: لم يُعثر على ملف %2 %3 إلا باسم %4. يقبله البرنامج، لكن اكتب الاسم كما سُمّي الملف.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: the %2 %3 is missing from %4/: %5.%6</source>
        <translation>%1: ملف %2 %3 غير موجود في %4/: %5.%6</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: the %2 %3 is not in %4/ as written, and several files there differ from it only in letter case, so the program takes none of them: %5.</source>
        <translation>%1: ملف %2 %3 غير موجود في %4/ كما هو مكتوب، وهناك عدة ملفات تختلف عن هذا الاسم في حالة الأحرف فقط، لذا لا يأخذ البرنامج أيًّا منها: %5.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: the %2 %3 leads outside the folder %4/; the program looks for content only inside it: %5.</source>
        <translation>%1: ملف %2 %3 يشير إلى خارج المجلد %4/؛ فالبرنامج لا يبحث عن المحتوى إلا داخله: %5.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the program stops with an error when it comes to show it</source>
        <translation>يتوقف البرنامج بخطأ عندما يصل إلى عرضها</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: no picture file is named: %2.</source>
        <translation>%1: لم يُذكر اسم ملف للصورة: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>picture</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: the picture %2 cannot be loaded.%3 So %4.</source>
        <translation>%1: تعذّر تحميل الصورة %2.%3 لذا %4.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: the picture %2 is %3 x %4 pixels; a picture box shows only its top left %5 x %6. To make it fit, ImageMagick (Debian package imagemagick) makes a %5 x %6 square of its middle; in the program folder: convert %7 -resize &apos;%8^&apos; -gravity center -extent %8 %7</source>
        <translation>%1: حجم الصورة %2 هو %3 x %4 بكسل؛ ولا يعرض إطار الصورة منها إلا الجزء العلوي الأيسر بحجم %5 x %6. لتناسب الإطار، يصنع ImageMagick (حزمة Debian باسم imagemagick) مربعًا بحجم %5 x %6 من وسطها؛ نفّذ في مجلد البرنامج: convert %7 -resize &apos;%8^&apos; -gravity center -extent %8 %7</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>screens of a higher density show the picture itself instead</source>
        <translation>تعرض الشاشات ذات الكثافة الأعلى الصورة نفسها بدلاً منها</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: the twin %2 of the picture is %3 x %4 pixels, not twice its %5 x %6: %7.</source>
        <translation>%1: حجم النسخة المضاعفة %2 من الصورة %3 x %4 بكسل، وليس ضعف حجم الصورة %5 x %6: %7.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: the twin %2 of the picture shows another picture (one put in the picture&apos;s place, its old twin left beside it?): %3. Remove the twin, or make it again from the picture at twice its size.</source>
        <translation>%1: النسخة المضاعفة %2 من الصورة تعرض صورة أخرى (هل وُضعت صورة جديدة مكان الصورة وبقيت نسختها المضاعفة القديمة بجانبها؟): %3. احذف النسخة المضاعفة، أو اصنعها من جديد من الصورة بضعف حجمها.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: the twin %2 of the picture cannot be loaded.%3 So %4.</source>
        <translation>%1: تعذّر تحميل النسخة المضاعفة %2 من الصورة.%3 لذا %4.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the program plays its chime instead</source>
        <translation>يشغّل البرنامج نغمة التنبيه بدلاً منه</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: no sound file is named: %2.</source>
        <translation>%1: لم يُذكر اسم ملف للصوت: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sound</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: the sound %2 cannot be read (%3): %4.</source>
        <translation>%1: تعذّرت قراءة الصوت %2 (%3): %4.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: the sound %2 is no WAV file the program can play: %3.</source>
        <translation>%1: الصوت %2 ليس ملف WAV يستطيع البرنامج تشغيله: %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: the sound %2 is silent: nothing is heard when it plays.</source>
        <translation>%1: الصوت %2 صامت: لا يُسمع شيء عند تشغيله.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: the sound %2 lasts %3 seconds, and while it plays the program takes no input, not even its close box. Keep sounds to %4 seconds or less.</source>
        <translation>%1: مدة الصوت %2 هي %3 ثانية، ولا يستجيب البرنامج أثناء تشغيله لأي إدخال، ولا حتى لزر الإغلاق. اجعل مدة الأصوات %4 ثوانٍ أو أقل.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/CatalogueChecks.cpp" line="+12"/>
        <source>%1: the word is empty: Learn shows a blank label, and a Match Game try with it cannot be answered.</source>
        <translation>%1: الكلمة فارغة: يعرض «تعلّم» لافتة فارغة، ولا يمكن الإجابة عن محاولة في لعبة المطابقة تظهر فيها هذه الكلمة.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: no installed font can draw %2 of the word, which shows as empty boxes. Install a font for its script (the Noto fonts, Debian packages fonts-noto-core and fonts-noto-cjk, cover most).</source>
        <translation>%1: لا يوجد خط مثبَّت يستطيع رسم %2 من الكلمة، فتظهر مكانها مربعات فارغة. ثبّت خطًا لنظام الكتابة هذا (خطوط Noto، أي حزمتا Debian باسم fonts-noto-core و fonts-noto-cjk، تغطي معظم أنظمة الكتابة).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: the word is too wide for the word label at %2 pixels and will be shown smaller, at %3 pixels.</source>
        <translation>%1: الكلمة أعرض من لافتة الكلمة بحجم %2 بكسل، وستُعرض بحجم أصغر هو %3 بكسل.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: the word is too wide for the word label even at the smallest size, %2 pixels: it will be broken over lines or cut off. Use a shorter word.</source>
        <translation>%1: الكلمة أعرض من لافتة الكلمة حتى بأصغر حجم، %2 بكسل: ستُقسَّم على أكثر من سطر أو ستُقطع. استخدم كلمة أقصر.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The font %1 is not installed (Debian package fonts-liberation), so words were measured in %2; the program shows them in %2 too until it is installed.</source>
        <translation>الخط %1 غير مثبَّت (حزمة Debian باسم fonts-liberation)، لذا قيست الكلمات بالخط %2؛ وسيعرضها البرنامج بالخط %2 أيضًا حتى يُثبَّت.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/CheckReport.cpp" line="+16"/>
        <source>Problem: </source>
        <translation>مشكلة: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: </source>
        <translation>تحذير: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>picdata.txt line %1: </source>
        <translation>picdata.txt، السطر %1: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Checked %1 in %2 categories: </source>
        <translation>تم فحص %2 فئات (%1) — </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 item</source>
        <translation>عدد العناصر: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 items</source>
        <translation>عدد العناصر: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2.
</source>
        <translation>%1، %2.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 problem</source>
        <translation>المشكلات: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 problems</source>
        <translation>المشكلات: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 warning</source>
        <translation>التحذيرات: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 warnings</source>
        <translation>التحذيرات: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The program will run this content without a failure.</source>
        <translation>سيشغّل البرنامج هذا المحتوى دون أي عطل.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix the problems before a child uses the program with this content.</source>
        <translation>أصلح المشكلات قبل أن يستخدم طفل البرنامج بهذا المحتوى.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/main.cpp" line="+61"/>
        <source>Checking %1</source>
        <translation>جارٍ فحص %1</translation>
    </message>
</context>
<context>
    <name>LearnWindow</name>
    <message>
        <location filename="../learn/LearnWindow.cpp" line="+19"/>
        <source>Exit to Main Menu</source>
        <translation>إلى القائمة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; السابق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next &gt;&gt;</source>
        <translation>التالي &gt;&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Learn</source>
        <translation>تعلّم</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Back</source>
        <translation>السابق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>There are no pictures in this category yet.</source>
        <translation>لا توجد صور في هذه الفئة بعد.</translation>
    </message>
</context>
<context>
    <name>MachineVoice</name>
    <message>
        <location filename="../tools/tessary-record/MachineVoice.cpp" line="+165"/>
        <source>There is no word to say.</source>
        <translation>لا توجد كلمة لنطقها.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The voice cannot say &quot;%1&quot;: it has letters Catalan does not use.</source>
        <translation>لا يستطيع الصوت نطق &quot;%1&quot;: فيها حروف لا تُستعمل في الكتالونية.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 could not say &quot;%2&quot;: %3</source>
        <translation>تعذّر على %1 نطق &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+5"/>
        <source>%1 gave no sound for &quot;%2&quot;.</source>
        <translation>لم يُخرج %1 أي صوت لـ &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>MatchTexts</name>
    <message>
        <location filename="../rules/MatchTexts.cpp" line="+11"/>
        <source>/%1</source>
        <translation>/%1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>YOU SCORED = %1%2 !</source>
        <translation>حصلت على %1%2 !</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Try %1 of %2, score %3</source>
        <translation>الجولة %1 من %2، النقاط %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Right!</source>
        <translation>صحيح!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not that one.</source>
        <translation>ليست هذه.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Picture %1</source>
        <translation>الصورة %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Match Game needs at least three pictures in this category.</source>
        <translation>تحتاج لعبة المطابقة إلى ثلاث صور على الأقل في هذه الفئة.</translation>
    </message>
</context>
<context>
    <name>MatchWindow</name>
    <message>
        <location filename="../match/MatchWindow.cpp" line="+43"/>
        <source>Match</source>
        <translation>المطابقة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try</source>
        <translation>جولة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Score:</source>
        <translation>النقاط:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Match the word by clicking its picture!</source>
        <translation>طابِق الكلمة بالنقر على صورتها!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit to Main Menu</source>
        <translation>إلى القائمة</translation>
    </message>
</context>
<context>
    <name>MenuWindow</name>
    <message>
        <location filename="../app/MenuWindow.cpp" line="+46"/>
        <source>Tessary</source>
        <translation>Tessary</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Categories:</source>
        <translation>الفئات:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Learn</source>
        <translation>تعلّم</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Match Game</source>
        <translation>لعبة المطابقة</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Learn %1</source>
        <translation>تعلّم: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Match Game %1</source>
        <translation>لعبة المطابقة: %1</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <location filename="../widgets/MessageBox.cpp" line="+31"/>
        <source>Tessary</source>
        <translation>Tessary</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>ParentCopy</name>
    <message>
        <location filename="../tools/tessary-record/ParentCopy.cpp" line="+46"/>
        <location line="+94"/>
        <source>The folder %1 cannot be made.</source>
        <translation>تعذّر إنشاء المجلد %1.</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>%1 cannot be copied: %2.</source>
        <translation>تعذّر نسخ %1: %2.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>%1 is there already and is not an empty folder. Choose a new folder for your copy.</source>
        <translation>%1 موجود من قبل وليس مجلدًا فارغًا. اختر مجلدًا جديدًا لنسختك.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing can be written in %1: %2.</source>
        <translation>لا يمكن كتابة أي شيء في %1: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The icon cannot be written into the copy%1.</source>
        <translation>تعذّرت كتابة الأيقونة في النسخة%1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (there is none to write)</source>
        <translation> (لا توجد أيقونة لكتابتها)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The copy cannot be moved to %1.</source>
        <translation>تعذّر نقل النسخة إلى %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The copy is made in %1, but its launcher %2 cannot be written (%3): start it as %1/tessary.</source>
        <translation>أُنشئت النسخة في %1، لكن تعذّرت كتابة مشغّلها %2 (%3): شغّلها بالأمر %1/tessary.</translation>
    </message>
</context>
<context>
    <name>PhotoChooser</name>
    <message>
        <location filename="../tools/tessary-record/PhotoChooser.cpp" line="+48"/>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Choose a picture</source>
        <translation>اختر صورة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG);;All files (*)</source>
        <translation>الصور (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG);;كل الملفات (*)</translation>
    </message>
</context>
<context>
    <name>PictureCrop</name>
    <message>
        <location filename="../tools/tessary-record/PictureCrop.cpp" line="+19"/>
        <source>%1 is not a file: choose a picture file (PNG or JPEG).</source>
        <translation>%1 ليس ملفًا: اختر ملف صورة (PNG أو JPEG).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is %2 x %3 pixels, more than tessary-record reads (%4 megapixels at most). Save a smaller copy of it in a photo program, then choose that.</source>
        <translation>حجم %1 هو %2 x %3 بكسل، وهذا أكبر مما يقرؤه tessary-record (%4 ميغابكسل على الأكثر). احفظ منه نسخة أصغر في برنامج للصور، ثم اختر تلك النسخة.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 ends early: the photo was not copied whole. Copy it again from the phone or camera, then choose the new copy.</source>
        <translation>ينتهي %1 قبل أوانه: لم تُنسخ الصورة كاملة. انسخها مرة أخرى من الهاتف أو الكاميرا، ثم اختر النسخة الجديدة.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 cannot be read as a picture (%2). Choose a PNG or JPEG file, or save the picture as one in a photo program first.</source>
        <translation>تعذّرت قراءة %1 كصورة (%2). اختر ملف PNG أو JPEG، أو احفظ الصورة أولاً بإحدى هاتين الصيغتين في برنامج للصور.</translation>
    </message>
</context>
<context>
    <name>PlayRecord</name>
    <message>
        <location filename="../progress/RecordReader.cpp" line="+25"/>
        <location filename="../tools/tessary-record/ProgressSummary.cpp" line="+109"/>
        <source>Child</source>
        <translation>الطفل</translation>
    </message>
    <message>
        <location filename="../progress/RecordSchema.cpp" line="+114"/>
        <source>nothing has been played yet</source>
        <translation>لم يُلعب أي شيء بعد</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>it was made by a later Tessary (layout %1, this one knows %2)</source>
        <translation>أنشأه إصدار أحدث من Tessary (التنسيق %1، وهذا الإصدار يعرف حتى %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it has not been opened by this Tessary yet</source>
        <translation>لم يفتحه هذا الإصدار من Tessary بعد</translation>
    </message>
</context>
<context>
    <name>ProgramError</name>
    <message>
        <location filename="../core/ProgramError.cpp" line="+34"/>
        <source>File not found</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subscript out of range</source>
        <translation>الفهرس خارج النطاق</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type mismatch</source>
        <translation>عدم تطابق النوع</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input past end of file</source>
        <translation>الإدخال تجاوز نهاية الملف</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid picture</source>
        <translation>صورة غير صالحة</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>File: %1</source>
        <translation>الملف: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line: %1</source>
        <translation>السطر: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Field: &quot;%1&quot;</source>
        <translation>الحقل: &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../tools/tessary-record/ProgressDialog.cpp" line="+108"/>
        <source>C&amp;lear this child&apos;s record...</source>
        <translation>مسح سجل هذ&amp;ا الطفل...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Practise the words this child needs most</source>
        <translation>تد&amp;رّب على الكلمات التي يحتاجها الطفل أكثر</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No word missed yet.</source>
        <translation>لا أخطاء في أي كلمة بعد.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Progress</source>
        <translation>التقدّم</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Known: right the last three times, on at least two different days. Only the Match Game counts: Learn shows the words, it does not ask them.</source>
        <translation>معروفة: أُجيب عنها إجابة صحيحة في المرات الثلاث الأخيرة، في يومين مختلفين على الأقل. لا تُحتسب إلا لعبة المطابقة: «تعلّم» يعرض الكلمات ولا يسأل عنها.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Words</source>
        <translation>الكلمات</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Missed most</source>
        <translation>الأكثر خطأً</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Child:</source>
        <translation>&amp;الطفل:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Missed most:</source>
        <translation>&amp;الأكثر خطأً:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The Match Game then asks the words this child missed lately more often, and the words they know now and then.</source>
        <translation>تسأل لعبة المطابقة عندئذ عن الكلمات التي أخطأ فيها الطفل مؤخرًا أكثر، وعن الكلمات التي يعرفها من حين لآخر.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The record of play could not be changed: %1</source>
        <translation>تعذّر تغيير سجل اللعب: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The record of play could not be read: %1</source>
        <translation>تعذّرت قراءة سجل اللعب: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 knows %2 of %3 words.</source>
        <translation>عدد الكلمات التي يعرفها %1: %2 من %3.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1
missed %2 of %3</source>
        <translation>%1
أخطأ في %2 من %3</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Score of each game (right answers of ten)</source>
        <translation>نقاط كل لعبة (الإجابات الصحيحة من عشر)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score of each game: no Match Game played yet</source>
        <translation>نقاط كل لعبة: لم تُلعب لعبة المطابقة بعد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words known after each game</source>
        <translation>الكلمات المعروفة بعد كل لعبة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Words known after each game: no Match Game played yet</source>
        <translation>الكلمات المعروفة بعد كل لعبة: لم تُلعب لعبة المطابقة بعد</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Clear everything %1 has played from the record: every Match Game answer and every word seen in Learn? The words themselves stay. This cannot be undone.</source>
        <translation>هل تمسح من السجل كل ما لعبه %1: كل إجابة في لعبة المطابقة وكل كلمة شوهدت في «تعلّم»؟ تبقى الكلمات نفسها. لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear %1&apos;s record</source>
        <translation>مسح سجل %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keep it</source>
        <translation>الإبقاء عليه</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1&apos;s record could not be cleared: %2</source>
        <translation>تعذّر مسح سجل %1: %2</translation>
    </message>
</context>
<context>
    <name>ProgressModel</name>
    <message>
        <location filename="../tools/tessary-record/ProgressModel.cpp" line="+31"/>
        <source>Word</source>
        <translation>الكلمة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tries</source>
        <translation>المحاولات</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>الصحيحة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last seen</source>
        <translation>آخر ظهور</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+29"/>
        <source>Known</source>
        <translation>معروفة</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not yet</source>
        <translation>ليس بعد</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (%2 of %3 known)</source>
        <translation>%1 (%2 من %3 معروفة)</translation>
    </message>
</context>
<context>
    <name>ProgressSummary</name>
    <message>
        <location filename="../tools/tessary-record/ProgressSummary.cpp" line="-3"/>
        <source>Child %1</source>
        <translation>الطفل %1</translation>
    </message>
</context>
<context>
    <name>RecordAllDialog</name>
    <message>
        <location filename="../tools/tessary-record/RecordAllDialog.cpp" line="+56"/>
        <source>Record all</source>
        <translation>تسجيل الكل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Record</source>
        <translation>تسجيل (&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep and go on</source>
        <translation>احفظ وتابع</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Skip</source>
        <translation>تخطي (&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop recording all</source>
        <translation>إيقاف تسجيل الكل</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 records the word; Enter keeps it and shows the next word; Space plays it back; %2 skips the word; Escape stops.</source>
        <translation>المفتاح %1 يسجّل الكلمة؛ و Enter يحفظها ويعرض الكلمة التالية؛ والمسافة تشغّلها؛ والمفتاح %2 يتخطى الكلمة؛ و Esc يُنهي التسجيل.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Record all kept 1 take.</source>
        <translation>حفظ «تسجيل الكل» تسجيلاً واحدًا.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record all kept %1 takes.</source>
        <translation>عدد التسجيلات التي حفظها «تسجيل الكل»: %1.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Recording: say the word, then press Enter. It stops by itself after %1 seconds.</source>
        <translation>جارٍ التسجيل: قل الكلمة ثم اضغط Enter. يتوقف التسجيل تلقائيًا بعد %1 ثوانٍ.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The word may be cut off at its end. Space plays it back; Enter keeps it all the same; %1 records it again.</source>
        <translation>قد تكون نهاية الكلمة مقطوعة. المسافة تشغّل التسجيل؛ و Enter يحفظه رغم ذلك؛ والمفتاح %1 يسجّل الكلمة من جديد.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recorded %L1 s: Enter keeps it, Space plays it back, %2 records it again.</source>
        <translation>سُجّل %L1 ث: Enter يحفظ التسجيل، والمسافة تشغّله، والمفتاح %2 يسجّل الكلمة من جديد.</translation>
    </message>
    <message>
        <source>Recorded %1 s: Enter keeps it, Space plays it back, %2 records it again.</source>
        <translation type="vanished">سُجّل %1 ث: Enter يحفظ التسجيل، والمسافة تشغّله، والمفتاح %2 يسجّل الكلمة من جديد.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Kept %1.</source>
        <translation>حُفظت %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Every word has your voice already.</source>
        <translation>لكل الكلمات صوتك بالفعل.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That was the last word without your voice.</source>
        <translation>كانت هذه آخر كلمة بلا صوتك.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press Enter or Escape to go back to the words.</source>
        <translation>اضغط Enter أو Esc للعودة إلى الكلمات.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Word %1 of %2 without your voice.</source>
        <translation>الكلمة %1 من %2 بلا صوتك.</translation>
    </message>
</context>
<context>
    <name>RecordWindow</name>
    <message>
        <location filename="../tools/tessary-record/RecordWindow.cpp" line="+50"/>
        <source>Record Words</source>
        <translation>تسجيل الكلمات</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecorderTexts.cpp" line="+62"/>
        <source>Open to look and listen: another tessary-record window is changing these words.</source>
        <translation>مفتوح للمشاهدة والاستماع فقط: نافذة tessary-record أخرى تغيّر هذه الكلمات.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No microphone was found: Play and Skip still work.</source>
        <translation>لم يُعثر على ميكروفون: لا يزال «تشغيل» و«تخطي» يعملان.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecordWindow.cpp" line="+106"/>
        <source>Recording: say the word. It stops by itself after %1 seconds.</source>
        <translation>جارٍ التسجيل: قل الكلمة. يتوقف التسجيل تلقائيًا بعد %1 ثوانٍ.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/FolderWords.cpp" line="+85"/>
        <source>%1 is no longer in picdata.txt, which was changed outside tessary-record, so the take was not kept. The words are read again.</source>
        <translation>لم تعد %1 موجودة في picdata.txt، إذ غُيّر الملف خارج tessary-record، لذا لم يُحفظ التسجيل. ستُقرأ الكلمات من جديد.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecorderTexts.cpp" line="+7"/>
        <source>Kept &quot;%1&quot; as %2/%3.</source>
        <translation>حُفظت &quot;%1&quot; باسم %2/%3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> That was the last word: close the window when you are done.</source>
        <translation> كانت هذه آخر كلمة: أغلق النافذة عندما تنتهي.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecordWindow.cpp" line="+88"/>
        <source>%1 has no words.</source>
        <translation>لا كلمات في فئة %1.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Every word has a recorded voice.</source>
        <translation>لكل كلمة صوت مسجَّل.</translation>
    </message>
    <message>
        <location line="-184"/>
        <source> It is silent for now (Tessary plays its chime): press Record to say it, or leave it so.</source>
        <translation> إنها صامتة حاليًا (يشغّل Tessary نغمة التنبيه): اضغط «تسجيل» لتقولها، أو اتركها كما هي.</translation>
    </message>
    <message>
        <location line="+251"/>
        <source>%1 is now %2, but its recorded voice still says %1. Record it again now?</source>
        <translation>أصبحت %1 الآن %2، لكن صوتها المسجَّل ما زال يقول %1. هل تريد تسجيلها مرة أخرى الآن؟</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Record now</source>
        <translation>سجّل الآن</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Later</source>
        <translation>لاحقًا</translation>
    </message>
</context>
<context>
    <name>RecorderPanel</name>
    <message>
        <location filename="../tools/tessary-record/RecorderPanel.cpp" line="+17"/>
        <source>Record</source>
        <translation>تسجيل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skip</source>
        <translation>تخطي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>السابق</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Record a&amp;ll...</source>
        <translation>تسجيل &amp;الكل...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Words in another language...</source>
        <translation>الكلمات بلغة &amp;أخرى...</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/ToolControls.cpp" line="+63"/>
        <source>Microphone level</source>
        <translation>مستوى الميكروفون</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecorderPanel.cpp" line="+25"/>
        <source>&amp;Go to</source>
        <translation>&amp;انتقل إلى</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Next word not recorded</source>
        <translation>الكلمة التالية غير المسجَّلة</translation>
    </message>
</context>
<context>
    <name>RecorderTexts</name>
    <message>
        <location filename="../tools/tessary-record/RecorderTexts.cpp" line="-59"/>
        <source>recorded voice</source>
        <translation>صوت مسجَّل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not recorded yet</source>
        <translation>لم تُسجَّل بعد</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a machine voice until you record yours</source>
        <translation>صوت آلي إلى أن تسجّل صوتك</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>kept silent (Tessary plays its chime)</source>
        <translation>صامتة عمدًا (يشغّل Tessary نغمة التنبيه)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no sound yet (Tessary plays its chime)</source>
        <translation>لا صوت بعد (يشغّل Tessary نغمة التنبيه)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 (no words)</source>
        <translation>%1 (لا كلمات)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (1 word)</source>
        <translation>%1 (كلمة واحدة)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (%2 words)</source>
        <translation>%1 (الكلمات: %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, word %2 of %3: %4. Recorded: %5 of %6 words.</source>
        <translation>%1، الكلمة %2 من %3: %4. المسجَّل: %5 من %6.</translation>
    </message>
</context>
<context>
    <name>RecordingFolder</name>
    <message>
        <location filename="../tools/tessary-record/RecordingFolder.cpp" line="+22"/>
        <source>The catalogue of %1 cannot be read, so there is nothing to record:

%2</source>
        <translation>تعذّرت قراءة فهرس %1، لذا لا يوجد ما يُسجَّل:

%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Problem: </source>
        <translation>مشكلة: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The catalogue of %1 names no words, so there is nothing to record.</source>
        <translation>لا يذكر فهرس %1 أي كلمات، لذا لا يوجد ما يُسجَّل.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source> (process %1)</source>
        <translation> (العملية %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The words of %1 are open in another tessary-record window%2. One window at a time changes them: close the other one and press Try again, or look and listen here without changing anything.</source>
        <translation>كلمات %1 مفتوحة في نافذة tessary-record أخرى%2. لا تغيّرها إلا نافذة واحدة في كل مرة: أغلق النافذة الأخرى واضغط «إعادة المحاولة»، أو شاهد واستمع هنا دون تغيير أي شيء.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 will then have %2, and its Match Game needs %3 words: it will not open until %1 has %3 again.</source>
        <translation>سيبقى في فئة %1 بعد ذلك %2، بينما تحتاج لعبة المطابقة فيها إلى %3 كلمات: لن تُفتح اللعبة حتى يعود في فئة %1 %3 كلمات.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 word</source>
        <translation>كلمة واحدة فقط</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 words</source>
        <translation>كلمات عددها %1 فقط</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>picdata.txt was changed by another program and names no words now, so there is nothing left to record or change, and tessary-record ends. Add words to it, or put back the copy .tessary-record-backup/picdata.txt, then start tessary-record again.</source>
        <translation>غيّر برنامج آخر الملف picdata.txt ولم يعد يذكر أي كلمات، لذا لم يبقَ ما يُسجَّل أو يُغيَّر، وسيُنهي tessary-record عمله. أضف كلمات إلى الملف، أو أعِد النسخة .tessary-record-backup/picdata.txt، ثم شغّل tessary-record مرة أخرى.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No microphone was found, so nothing can be recorded. Connect one, or choose an input in the desktop&apos;s sound settings, then start tessary-record again. Play and Skip still work.</source>
        <translation>لم يُعثر على ميكروفون، لذا لا يمكن تسجيل شيء. وصِّل ميكروفونًا، أو اختر جهاز إدخال في إعدادات الصوت في سطح المكتب، ثم شغّل tessary-record مرة أخرى. لا يزال «تشغيل» و«تخطي» يعملان.</translation>
    </message>
</context>
<context>
    <name>RetypeDialog</name>
    <message>
        <location filename="../tools/tessary-record/RetypeDialog.cpp" line="+56"/>
        <source>Words in another language</source>
        <translation>الكلمات بلغة أخرى</translation>
    </message>
    <message>
        <source>Type each word as your child hears it at home. Tab or Enter keeps the word and goes to the next one; each word is written to picdata.txt as soon as you leave it. Until you record your own voice for a word, Tessary says the voice it had.</source>
        <translation type="vanished">اكتب كل كلمة كما يسمعها طفلك في البيت. يحفظ Tab أو Enter الكلمة وينتقل إلى التالية؛ وتُكتب كل كلمة في picdata.txt بمجرد أن تغادرها. وإلى أن تسجّل صوتك لكلمة ما، يشغّل Tessary الصوت الذي كان لها.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type each word as your child hears it at home. Tab or Enter keeps the word and goes to the next one; each word is written to picdata.txt as soon as you leave it. Until you record your own voice for a word, Tessary plays the sound it had before.</source>
        <translation>اكتب كل كلمة كما يسمعها طفلك في البيت. يحفظ Tab أو Enter الكلمة وينتقل إلى التالية؛ وتُكتب كل كلمة في picdata.txt بمجرد أن تغادرها. وإلى أن تسجّل صوتك لكلمة ما، يشغّل Tessary الصوت الذي كان لها.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Picture</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Category</source>
        <translation>الفئة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Before</source>
        <translation>سابقًا</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Word</source>
        <translation>الكلمة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words</source>
        <translation>الكلمات</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A machine voice can say the words until you record yours: install espeak-ng (sudo apt install espeak-ng) and open this window again.</source>
        <translation>يستطيع صوت آلي نطق الكلمات إلى أن تسجّل صوتك: ثبّت espeak-ng (sudo apt install espeak-ng) ثم افتح هذه النافذة مرة أخرى.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Use a machine voice until I record mine</source>
        <translation>استخدم صوتًا آليًا إلى أن أسجّل صوتي</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Machine &amp;voice in</source>
        <translation>صو&amp;ت آلي باللغة</translation>
    </message>
    <message>
        <source>Record &amp;all...</source>
        <translation type="vanished">تسجيل &amp;الكل...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Record a&amp;ll...</source>
        <translation>تسجيل &amp;الكل...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>1 word was typed anew.</source>
        <translation>أُعيدت كتابة كلمة واحدة.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 words were typed anew.</source>
        <translation>عدد الكلمات التي أُعيدت كتابتها: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 word was given a machine voice.</source>
        <translation>أُعطيت كلمة واحدة صوتًا آليًا.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 words were given a machine voice.</source>
        <translation>عدد الكلمات التي أُعطيت صوتًا آليًا: %1.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Its machine voice says the new word.</source>
        <translation>صوتها الآلي ينطق الكلمة الجديدة الآن.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Every word has your voice, or a machine voice that says it.</source>
        <translation>لكل كلمة صوتك، أو صوت آلي ينطقها.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Making a machine voice for each word...</source>
        <translation>جارٍ إنشاء صوت آلي لكل كلمة...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>1 word has a machine voice now (%1).</source>
        <translation>صار لكلمة واحدة صوت آلي الآن (%1).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 words have a machine voice now (%2).</source>
        <translation>عدد الكلمات التي صار لها صوت آلي الآن: %1 (%2).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record all replaces it with yours, word by word.</source>
        <translation>ويستبدله «تسجيل الكل» بصوتك، كلمةً بعد كلمة.</translation>
    </message>
</context>
<context>
    <name>SoundSwitch</name>
    <message>
        <location filename="../widgets/SoundSwitch.cpp" line="+15"/>
        <source>&amp;Sound On/Off</source>
        <translation>الصو&amp;ت</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sound on</source>
        <translation>الصوت يعمل</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sound off</source>
        <translation>الصوت متوقف</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <location filename="../app/SplashWindow.cpp" line="+22"/>
        <location line="+10"/>
        <source>Tessary</source>
        <translation>Tessary</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A child with books and an apple</source>
        <translation>طفل مع كتب وتفاحة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A dog and a cat in the sun</source>
        <translation>كلب وقطة في الشمس</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A basket of fruit</source>
        <translation>سلة فاكهة</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Begin</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Version %1 · pictures and words for young learners</source>
        <translation>الإصدار %1 · صور وكلمات للمتعلمين الصغار</translation>
    </message>
</context>
<context>
    <name>SquareChooser</name>
    <message>
        <location filename="../tools/tessary-record/SquareChooser.cpp" line="+101"/>
        <source>Choose a picture</source>
        <translation>اختر صورة</translation>
    </message>
</context>
<context>
    <name>TakeEnding</name>
    <message>
        <location filename="../tools/tessary-record/TakeEnding.cpp" line="+12"/>
        <source> Play it to hear what is there; Keep asks before keeping it.</source>
        <translation> شغّله لتسمع ما سُجّل؛ وعند الضغط على «حفظ» ستُسأل قبل حفظه.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The microphone was lost during the take. Check that it is connected (or choose it in the desktop&apos;s sound settings), then Record the word again.</source>
        <translation>انقطع الميكروفون أثناء التسجيل. تأكد من أنه موصول (أو اختره في إعدادات الصوت في سطح المكتب)، ثم اضغط «تسجيل» لتسجيل الكلمة مرة أخرى.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The take reached the %1-second limit while you were still speaking, so the word may be cut off. Record it again and say only the word.</source>
        <translation>بلغ التسجيل الحد الأقصى البالغ %1 ثوانٍ بينما كنت لا تزال تتكلم، لذا قد تكون الكلمة مقطوعة. سجّلها مرة أخرى وقل الكلمة وحدها فقط.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The take was stopped while you were still speaking, so the word may be cut off. Record it again and press Stop after the word, or let it stop by itself.</source>
        <translation>أُوقف التسجيل بينما كنت لا تزال تتكلم، لذا قد تكون الكلمة مقطوعة. سجّلها مرة أخرى واضغط «إيقاف» بعد الكلمة، أو دع التسجيل يتوقف تلقائيًا.</translation>
    </message>
    <message>
        <source>Recorded %1 s. Play it to hear it, then Keep it, or Record again.</source>
        <translation type="vanished">سُجّل %1 ث. شغّله لتسمعه، ثم اضغط «حفظ»، أو «تسجيل» لتسجّل من جديد.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Recorded %L1 s. Play it to hear it, then Keep it, or Record again.</source>
        <translation>سُجّل %L1 ث. شغّله لتسمعه، ثم اضغط «حفظ»، أو «تسجيل» لتسجّل من جديد.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This take was cut short: the word may be missing its end. Keep it as the word&apos;s sound anyway?</source>
        <translation>قُطع هذا التسجيل قبل نهايته: قد تكون نهاية الكلمة ناقصة. هل تحفظه صوتًا للكلمة رغم ذلك؟</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Keep anyway</source>
        <translation>احفظه رغم ذلك</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Do not keep</source>
        <translation>لا تحفظه</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The take of &quot;%1&quot; is not kept yet: keep it as the word&apos;s sound before closing?</source>
        <translation>تسجيل &quot;%1&quot; لم يُحفظ بعد: هل تحفظه صوتًا للكلمة قبل الإغلاق؟</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> It was cut short: the word may be missing its end.</source>
        <translation> لقد قُطع قبل نهايته: قد تكون نهاية الكلمة ناقصة.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Keep and close</source>
        <translation>احفظ وأغلق</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close without keeping</source>
        <translation>أغلق دون حفظ</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>TakeProcessor</name>
    <message>
        <location filename="../tools/tessary-record/TakeProcessor.cpp" line="+246"/>
        <source>Nothing was heard: check the microphone and speak closer.</source>
        <translation>لم يُسمع شيء: تحقق من الميكروفون وتكلم من مسافة أقرب.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That was too loud and sounds distorted: speak a little further from the microphone or more softly, and record the word again.</source>
        <translation>كان الصوت عاليًا جدًا ومشوَّهًا: ابتعد قليلاً عن الميكروفون أو تكلم بصوت أخفض، ثم سجّل الكلمة مرة أخرى.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>That was too short for a word: press Record, say the whole word, then wait or press Stop.</source>
        <translation>كان التسجيل أقصر من أن يكون كلمة: اضغط «تسجيل»، وقل الكلمة كاملة، ثم انتظر أو اضغط «إيقاف».</translation>
    </message>
</context>
<context>
    <name>Usage</name>
    <message>
        <location filename="../tools/tessary-check/main.cpp" line="-44"/>
        <source>Usage: tessary-check [--help | --version] [FOLDER | FOLDER/picdata.txt]

Checks Tessary&apos;s content (picdata.txt, pics/, sounds/) the way the program will use
it and reports every problem at once. Without FOLDER it checks the folder it is
installed in. It needs no display.

Exit status: 0 when Tessary will run the content without a failure, 1 when it will
not, 2 for a wrong command line.

  FOLDER         the program folder to check, or its picdata.txt
  -h, --help     show this help and exit
  -v, --version  show the version and exit
</source>
        <translation>الاستخدام: tessary-check [--help | --version] [FOLDER | FOLDER/picdata.txt]

يفحص محتوى Tessary (picdata.txt و pics/ و sounds/) بالطريقة التي سيستخدمه بها
البرنامج، ويبلّغ عن كل المشكلات دفعة واحدة. من دون FOLDER يفحص المجلد المثبَّت
فيه. لا يحتاج إلى شاشة عرض.

حالة الخروج: 0 عندما يشغّل Tessary المحتوى دون عطل، و1 عندما لا يستطيع، و2 عند
خطأ في سطر الأوامر.

  FOLDER         مجلد البرنامج المراد فحصه، أو ملف picdata.txt فيه
  -h, --help     اعرض هذه المساعدة واخرج
  -v, --version  اعرض الإصدار واخرج
</translation>
    </message>
    <message>
        <source>Usage: tessary-record [--help | --version] [FOLDER]

Your own words for a Tessary program folder: add a word from a photo, change, remove
or move words, and record your own voice for every word: each word&apos;s picture and word
are shown, you record it from the microphone (up to 3 seconds), hear it, and keep it as
the word&apos;s sound in sounds/. Takes are trimmed, freed of hum and brought to the loudness
of Tessary&apos;s own words; a replaced sound is kept once in sounds/.tessary-record-backup/.
A folder you may not change (the installed one) can be copied for you first.

  FOLDER         the program folder to record into (default: the one this program is
                 in); one you may not change is offered to be copied first
  -h, --help     show this help and exit
  -v, --version  show the version and exit
</source>
        <translation type="vanished">الاستخدام: tessary-record [--help | --version] [FOLDER]

كلماتك الخاصة لمجلد برنامج Tessary: أضف كلمة من صورة فوتوغرافية، وغيّر الكلمات أو
احذفها أو انقلها، وسجّل صوتك لكل كلمة: تُعرض صورة كل كلمة والكلمة نفسها، فتسجّلها
من الميكروفون (حتى 3 ثوانٍ)، وتستمع إليها، وتحفظها صوتًا للكلمة في sounds/.
تُشذَّب التسجيلات ويُزال منها الطنين ويُضبط ارتفاعها ليماثل كلمات Tessary الأصلية؛
ويُحفظ الصوت المستبدَل مرة واحدة في sounds/.tessary-record-backup/.
ويمكن أولاً نسخ مجلد لا يحق لك تغييره (المجلد المثبَّت) من أجلك.

  FOLDER         مجلد البرنامج المراد التسجيل فيه (الافتراضي: المجلد الذي فيه هذا
                 البرنامج)؛ والمجلد الذي لا يحق لك تغييره يُعرض نسخه أولاً
  -h, --help     اعرض هذه المساعدة واخرج
  -v, --version  اعرض الإصدار واخرج
</translation>
    </message>
    <message>
        <location filename="../app/main.cpp" line="+27"/>
        <source>Usage: tessary [--help | --version]
       tessary [--scan[=SECONDS] | --two-switches] [--hold=SECONDS]
               [--ignore=SECONDS] [--sign=SECONDS] [--keep]

Tessary teaches young children the names of everyday things from pictures and spoken
words. It shows the content in the folder that holds the program file: picdata.txt,
pics/ and sounds/. Check home-made content with tessary-check, and record your own
voice for its words with tessary-record.

Switch access, for a child who plays with one or two switches (a big button that
sends Space or Enter) instead of a mouse:
  --scan[=SECONDS]  one switch: the highlight steps through the choices every
                    SECONDS (0.5 to 10, 2 when not given); Space, Enter or a
                    click picks the highlighted choice
  --two-switches    two switches: Space moves the highlight, Enter picks
  --hold=SECONDS    a press counts only once the switch is held SECONDS (0 to 5,
                    0 when not given: at once)
  --ignore=SECONDS  presses made within SECONDS after a pick are ignored (0 to 5,
                    0 when not given)

For a child who may not hear the answer&apos;s sound:
  --sign=SECONDS    the tick or cross after an answer shows at least SECONDS (0.6
                    to 5, 0.6 when not given)

  --keep            keep the settings of this command line (the defaults for those
                    it does not name) for every later start
Each setting the command line does not name is the one last kept.

  -h, --help     show this help and exit
  -v, --version  show the version and exit
</source>
        <translation>الاستخدام: tessary [--help | --version]
       tessary [--scan[=SECONDS] | --two-switches] [--hold=SECONDS]
               [--ignore=SECONDS] [--sign=SECONDS] [--keep]

يعلّم Tessary الأطفال الصغار أسماء الأشياء اليومية من الصور والكلمات المنطوقة.
ويعرض المحتوى الموجود في المجلد الذي فيه ملف البرنامج: picdata.txt و pics/
و sounds/. افحص المحتوى الذي تصنعه بنفسك باستخدام tessary-check، وسجّل صوتك
لكلماته باستخدام tessary-record.

اللعب بأزرار التحكم، لطفل يلعب بزر تحكم واحد أو زرّين (زر كبير يرسل المسافة
أو Enter) بدلاً من الفأرة:
  --scan[=SECONDS]  زر واحد: ينتقل التمييز بين الخيارات كل SECONDS ثانية
                    (من 0.5 إلى 10، و2 إن لم تُحدَّد)؛ والمسافة أو Enter أو
                    النقر يختار الخيار المميَّز
  --two-switches    زرّان: المسافة تنقل التمييز، و Enter يختار
  --hold=SECONDS    لا تُحتسب الضغطة إلا بعد إبقاء الزر مضغوطًا SECONDS ثانية
                    (من 0 إلى 5، و0 إن لم تُحدَّد: فورًا)
  --ignore=SECONDS  تُتجاهل الضغطات خلال SECONDS ثانية بعد الاختيار (من 0 إلى 5،
                    و0 إن لم تُحدَّد)

لطفل قد لا يسمع صوت الإجابة:
  --sign=SECONDS    تظهر علامة الصح أو الخطأ بعد الإجابة SECONDS ثانية على الأقل
                    (من 0.6 إلى 5، و0.6 إن لم تُحدَّد)

  --keep            احفظ إعدادات سطر الأوامر هذا (والقيم الافتراضية لما لا يذكره)
                    لكل تشغيل لاحق
كل إعداد لا يذكره سطر الأوامر يأخذ آخر قيمة محفوظة.

  -h, --help     اعرض هذه المساعدة واخرج
  -v, --version  اعرض الإصدار واخرج
</translation>
    </message>
    <message>
        <location filename="../core/Translations.cpp" line="+75"/>
        <source>  --language=CODE  speak another language than the desktop&apos;s, one of:
</source>
        <translation>  --language=CODE  تحدّث بلغة غير لغة سطح المكتب، إحدى اللغات:
</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/main.cpp" line="+39"/>
        <source>Usage: tessary-record [--help | --version] [FOLDER]
       tessary-record --export-progress FILE

Your own words for a Tessary program folder: add a word from a photo, change, remove
or move words, and record your own voice for every word: each word&apos;s picture and word
are shown, you record it from the microphone (up to 3 seconds), hear it, and keep it as
the word&apos;s sound in sounds/. Takes are trimmed, freed of hum and brought to the loudness
of Tessary&apos;s own words; a replaced sound is kept once in sounds/.tessary-record-backup/.
A folder you may not change (the installed one) can be copied for you first.

  FOLDER         the program folder to record into (default: the one this program is
                 in); one you may not change is offered to be copied first
  --export-progress FILE
                 write every answer the children gave in the Match Game to FILE as
                 CSV, one row per answer (- for standard output), without a window
  -h, --help     show this help and exit
  -v, --version  show the version and exit
</source>
        <translation>الاستخدام: tessary-record [--help | --version] [FOLDER]
       tessary-record --export-progress FILE

كلماتك الخاصة لمجلد برنامج Tessary: أضف كلمة من صورة فوتوغرافية، وغيّر الكلمات أو
احذفها أو انقلها، وسجّل صوتك لكل كلمة: تُعرض صورة كل كلمة والكلمة نفسها، فتسجّلها
من الميكروفون (حتى 3 ثوانٍ)، وتستمع إليها، وتحفظها صوتًا للكلمة في sounds/.
تُشذَّب التسجيلات ويُزال منها الطنين ويُضبط ارتفاعها ليماثل كلمات Tessary الأصلية؛
ويُحفظ الصوت المستبدَل مرة واحدة في sounds/.tessary-record-backup/.
ويمكن أولاً نسخ مجلد لا يحق لك تغييره (المجلد المثبَّت) من أجلك.

  FOLDER         مجلد البرنامج المراد التسجيل فيه (الافتراضي: المجلد الذي فيه هذا
                 البرنامج)؛ والمجلد الذي لا يحق لك تغييره يُعرض نسخه أولاً
  --export-progress FILE
                 اكتب كل إجابة أعطاها الأطفال في لعبة المطابقة إلى FILE بصيغة CSV،
                 صفًّا لكل إجابة (- للمخرج القياسي)، من دون فتح نافذة
  -h, --help     اعرض هذه المساعدة واخرج
  -v, --version  اعرض الإصدار واخرج
</translation>
    </message>
</context>
<context>
    <name>VoiceStore</name>
    <message>
        <location filename="../tools/tessary-record/VoiceStore.cpp" line="+71"/>
        <source>The catalogue names no sound file for this word, so there is nowhere to keep it. Name one in picdata.txt first.</source>
        <translation>لا يذكر الفهرس ملف صوت لهذه الكلمة، لذا لا يوجد مكان لحفظه. اكتب اسم ملف في picdata.txt أولاً.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The sound &quot;%1&quot; leads outside the folder sounds/, where the program never looks. Change the name in picdata.txt first.</source>
        <translation>الصوت &quot;%1&quot; يشير إلى خارج المجلد sounds/ حيث لا يبحث البرنامج أبدًا. غيّر الاسم في picdata.txt أولاً.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 cannot be read to keep a copy of it: %2.</source>
        <translation>تعذّرت قراءة %1 لحفظ نسخة منه: %2.</translation>
    </message>
</context>
<context>
    <name>WhoWindow</name>
    <message>
        <location filename="../app/WhoWindow.cpp" line="+36"/>
        <location line="+3"/>
        <source>Who is playing?</source>
        <translation>مَن يلعب؟</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Child %1</source>
        <translation>الطفل %1</translation>
    </message>
</context>
<context>
    <name>WindowRunner</name>
    <message>
        <location filename="../widgets/WindowRunner.cpp" line="+46"/>
        <source>An unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
</context>
<context>
    <name>WordDialog</name>
    <message>
        <location filename="../tools/tessary-record/WordDialog.cpp" line="+31"/>
        <source>Picture file</source>
        <translation>ملف الصورة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type its path and press Enter, or choose it</source>
        <translation>اكتب مساره واضغط Enter، أو اختره</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose...</source>
        <translation>اختيار...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The part to keep</source>
        <translation>الجزء المراد الاحتفاظ به</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>As the child sees it</source>
        <translation>كما يراها الطفل</translation>
    </message>
    <message>
        <source>Word</source>
        <translation type="vanished">الكلمة</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Drag the square, or its corner to size it.</source>
        <translation>اسحب المربع، أو اسحب زاويته لتغيير حجمه.</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>&amp;Word:</source>
        <translation>&amp;الكلمة:</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>&amp;Picture file (PNG or JPEG):</source>
        <translation>ملف الصو&amp;رة (PNG أو JPEG):</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>As the child sees it:</source>
        <translation>كما يراها الطفل:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Keep</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>On this screen Tessary shows its %1 x %1 twin.</source>
        <translation>على هذه الشاشة يعرض Tessary نسختها المضاعفة بحجم %1 x %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1 x %1 pixels, as Learn shows it.</source>
        <translation>بحجم %1 x %1 بكسل، كما يعرضها «تعلّم».</translation>
    </message>
</context>
<context>
    <name>WordEdits</name>
    <message>
        <location filename="../tools/tessary-record/WordEdits.cpp" line="+42"/>
        <source>Add a word to %1</source>
        <translation>إضافة كلمة إلى فئة %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Change &quot;%1&quot;</source>
        <translation>تغيير &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>&quot;%1&quot; is the folder&apos;s last word, and Tessary needs at least one. Add another word first.</source>
        <translation>&quot;%1&quot; هي آخر كلمة في المجلد، ويحتاج Tessary إلى كلمة واحدة على الأقل. أضف كلمة أخرى أولاً.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove &quot;%1&quot; from %2? Its picture and sound are kept in the folders pics/%3 and sounds/%3, not deleted.</source>
        <translation>هل تحذف &quot;%1&quot; من فئة %2؟ تبقى صورتها وصوتها محفوظين في المجلدين pics/%3 و sounds/%3، ولا يُحذفان.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove</source>
        <translation>حذف</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Add another word first.</source>
        <translation>أضف كلمة أخرى أولاً.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Move &quot;%1&quot; to %2? </source>
        <translation>هل تنقل &quot;%1&quot; إلى فئة %2؟ </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move</source>
        <translation>نقل</translation>
    </message>
</context>
<context>
    <name>WordListModel</name>
    <message>
        <location filename="../tools/tessary-record/WordListModel.cpp" line="+27"/>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 من %3)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>  (your voice)</source>
        <translation>  (صوتك)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  (machine voice)</source>
        <translation>  (صوت آلي)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  (silent)</source>
        <translation>  (صامتة)</translation>
    </message>
</context>
<context>
    <name>WordListPanel</name>
    <message>
        <location filename="../tools/tessary-record/WordListPanel.cpp" line="+21"/>
        <source>Words</source>
        <translation>الكلمات</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Add word...</source>
        <translation>&amp;إضافة كلمة...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Change...</source>
        <translation>تعديل... (&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove...</source>
        <translation>حذ&amp;ف...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up</source>
        <translation>لأعلى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>لأسفل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>تر&amp;اجع</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C&amp;hildren...</source>
        <translation>&amp;الأطفال...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Progress...</source>
        <translation>&amp;التقدّم...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(a category)</source>
        <translation>(اختر فئة)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Move to</source>
        <translation>نقل &amp;إلى</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Undo: %1</source>
        <translation>تراجع: %1</translation>
    </message>
</context>
<context>
    <name>WriteAdvice</name>
    <message>
        <location filename="../tools/tessary-record/WriteAdvice.cpp" line="+77"/>
        <source>The folder %1 cannot be made</source>
        <translation>تعذّر إنشاء المجلد %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be written</source>
        <translation>تعذّرت الكتابة في %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be written: %2.</source>
        <translation>تعذّرت الكتابة في %1: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Nothing was changed.</source>
        <translation> لم يتغيّر شيء.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+63"/>
        <source>The folder %1 cannot be written (%2), so no word could be kept in it.</source>
        <translation>تعذّرت الكتابة في المجلد %1 (%2)، لذا لا يمكن حفظ أي كلمة فيه.</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>, so the take was not kept.</source>
        <translation>، لذا لم يُحفظ التسجيل.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, so nothing was changed.</source>
        <translation>، لذا لم يتغيّر شيء.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>press Keep again</source>
        <translation>اضغط «حفظ» مرة أخرى</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>try it again</source>
        <translation>حاول مرة أخرى</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Make room on the disk, then start tessary-record again.</source>
        <translation> أفرِغ مساحة على القرص، ثم شغّل tessary-record مرة أخرى.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Make room on the disk, then %1.</source>
        <translation> أفرِغ مساحة على القرص، ثم %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> It is yours: allow writing to it, then start tessary-record again:

%1
tessary-record %2</source>
        <translation> إنه ملكك: اسمح بالكتابة فيه، ثم شغّل tessary-record مرة أخرى:

%1
tessary-record %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> The folder %1 is yours: allow writing to it, then %2:

%3</source>
        <translation> المجلد %1 ملكك: اسمح بالكتابة فيه، ثم %2:

%3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Copy the whole program folder, program included, make the copy yours to change, and record into the copy:

</source>
        <translation> انسخ مجلد البرنامج كله، بما فيه البرنامج نفسه، واجعل النسخة ملكك لتتمكن من تغييرها، ثم سجّل في النسخة:

</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> It lies on a disk that cannot be written.</source>
        <translation> إنه على قرص لا يمكن الكتابة عليه.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> It belongs to root: the installed program&apos;s folder belongs to its package, and an update would overwrite it.</source>
        <translation> إنه ملك root: فمجلد البرنامج المثبَّت ملك لحزمته، وأي تحديث سيكتب فوقه.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> It belongs to %1.</source>
        <translation> إنه ملك %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Then start Tessary from the copy: %1/tessary</source>
        <translation>ثم شغّل Tessary من النسخة: %1/tessary</translation>
    </message>
</context>
<context>
    <name>tessary-record</name>
    <message>
        <location filename="../tools/tessary-record/main.cpp" line="+65"/>
        <source>

tessary-record can make your own copy of it in one step, with a launcher &quot;Tessary: %1&quot; in your desktop&apos;s menu so that your child starts your copy. Make it in %2?</source>
        <translation>

يستطيع tessary-record أن ينشئ نسختك الخاصة منه بخطوة واحدة، مع مشغّل باسم &quot;Tessary: %1&quot; في قائمة سطح المكتب ليشغّل طفلك نسختك. هل تريد إنشاءها في %2؟</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>

Or make it yourself in a terminal:

</source>
        <translation>

أو أنشئها بنفسك في الطرفية:

</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make my copy</source>
        <translation>أنشئ نسختي</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose another folder...</source>
        <translation>اختر مجلدًا آخر...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+38"/>
        <location line="+83"/>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>A new folder for your copy</source>
        <translation>مجلد جديد لنسختك</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your copy is %1, and &quot;Tessary: %2&quot; in your desktop&apos;s menu starts Tessary on it. Your words go into it now.</source>
        <translation>نسختك هي %1، والمشغّل &quot;Tessary: %2&quot; في قائمة سطح المكتب يشغّل Tessary عليها. ستُحفظ كلماتك فيها من الآن.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Make a new copy</source>
        <translation>إنشاء نسخة جديدة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You have %1 copies of Tessary. Which one do you want to change?</source>
        <translation>عدد نسخ Tessary لديك: %1. أيّ نسخة تريد أن تغيّر؟</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Try again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Look and listen</source>
        <translation>المشاهدة والاستماع</translation>
    </message>
</context>
</TS>
