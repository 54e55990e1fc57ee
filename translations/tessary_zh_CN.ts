<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Catalog</name>
    <message>
        <location filename="../catalog/Catalog.h" line="+29"/>
        <source>Foods</source>
        <translation>食物</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kitchen</source>
        <translation>厨房</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Around the House</source>
        <translation>家里的东西</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clothing</source>
        <translation>衣服</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Animals</source>
        <translation>动物</translation>
    </message>
</context>
<context>
    <name>CatalogEditor</name>
    <message>
        <location filename="../tools/tessary-record/CatalogEditor.cpp" line="+42"/>
        <source>The catalogue of %1 cannot be read, so no word can be changed:

%2</source>
        <translation>无法读取 %1 的目录，因此无法修改任何词语：

%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Problem: </source>
        <translation>问题：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Type the word first: it is what the child sees under the picture and hears.</source>
        <translation>请先输入词语：孩子会在图片下方看到它，也会听到它。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A word cannot hold a double quote (&quot;) or a line break: the catalogue would end the word there. Leave it out.</source>
        <translation>词语中不能包含双引号（&quot;）或换行：目录会在那里把词语截断。请去掉它。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 already has the word %2: the Match Game could show both and count only one as right. Choose another word, or change that one.</source>
        <translation>%1中已经有词语 %2：配对游戏可能会同时显示这两个词，却只算其中一个是对的。请换一个词，或修改原来那个。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 already holds %2 words, as many as a category can. Remove one first, or add the word to another category.</source>
        <translation>%1中已有 %2 个词语，一个类别最多只能放这么多。请先删除一个，或把这个词添加到其他类别。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>picdata.txt was changed by another program since tessary-record read it, so nothing was written. It has been read again: look the words over and do it again.</source>
        <translation>自 tessary-record 读取 picdata.txt 以来，它已被其他程序修改，因此没有写入任何内容。已重新读取该文件：请检查一下词语，然后再操作一次。</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>There is no change to undo.</source>
        <translation>没有可以撤销的更改。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>picdata.txt was changed since, so the last change cannot be undone.</source>
        <translation>picdata.txt 在此之后被修改过，因此无法撤销上一次更改。</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/FolderFiles.cpp" line="+159"/>
        <source>%1 cannot be put back: %2, so nothing was undone.</source>
        <translation>无法恢复 %1：%2，因此没有撤销任何操作。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a file of that name is there now</source>
        <translation>现在那里已有同名文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its copy %1 is gone</source>
        <translation>它的副本 %1 已不存在</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/CatalogEditor.cpp" line="+13"/>
        <source>Undone: %1</source>
        <translation>已撤销：%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+49"/>
        <source>Choose a picture for the word first.</source>
        <translation>请先为这个词语选择一张图片。</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Added %1 to %2 as word %3.</source>
        <translation>已将 %1 添加到%2，作为第 %3 个词语。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 is now %2.</source>
        <translation>%1 已改为 %2。</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 has its new picture.</source>
        <translation>%1 已换上新图片。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Removed %1 from %2. Its files are kept in pics/%3 and sounds/%3.</source>
        <translation>已从%2中删除 %1。它的文件保留在 pics/%3 和 sounds/%3 中。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is already the %2 word of %3.</source>
        <translation>%1 已经是%3的%2一个词语了。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>first</source>
        <translation>第</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>last</source>
        <translation>最后</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is now word %2 of %3.</source>
        <translation>%1 现在是%3的第 %2 个词语。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is in %2 already.</source>
        <translation>%1 已经在%2中了。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Moved %1 to %2.</source>
        <translation>已将 %1 移到%2。</translation>
    </message>
</context>
<context>
    <name>Children</name>
    <message>
        <location filename="../progress/Children.cpp" line="+90"/>
        <source>The last child stays: Tessary keeps the play of one at least.</source>
        <translation>最后一个孩子必须保留：Tessary 至少要保留一个孩子的游戏记录。</translation>
    </message>
</context>
<context>
    <name>ChildrenDialog</name>
    <message>
        <location filename="../tools/tessary-record/ChildrenDialog.cpp" line="+38"/>
        <source>&amp;Name:</source>
        <translation>名字(&amp;N)：</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Type the child&apos;s name first.</source>
        <translation>请先输入孩子的名字。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a photo first.</source>
        <translation>请先选择一张照片。</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+2"/>
        <source>Children</source>
        <translation>孩子</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add...</source>
        <translation>添加(&amp;A)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;name...</source>
        <translation>重命名(&amp;N)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Photo...</source>
        <translation>照片(&amp;P)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove...</source>
        <translation>删除(&amp;R)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Tessary keeps what each child plays. With two children or more it asks who is playing when it starts.</source>
        <translation>Tessary 会记录每个孩子玩过的内容。有两个或更多孩子时，它在启动时会询问是谁在玩。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Child %1 (no name yet)</source>
        <translation>孩子 %1（还没有名字）</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The record of play could not be changed: %1</source>
        <translation>无法修改游戏记录：%1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add a child</source>
        <translation>添加孩子</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name:</source>
        <translation>名字：</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A photo of %1</source>
        <translation>%1的照片</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove %1? Everything Tessary keeps of what %1 played goes with them.</source>
        <translation>要删除%1吗？Tessary 保存的%1的所有游戏记录也会一并删除。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../core/AccessSettings.cpp" line="+10"/>
        <source>--scan takes the seconds between two steps, from 0.5 to 10</source>
        <translation>--scan 需要两步之间的秒数，范围为 0.5 到 10</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--hold takes the seconds a switch is held before a press counts, from 0 to 5</source>
        <translation>--hold 需要开关按住多少秒才算一次按下，范围为 0 到 5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--ignore takes the seconds after a pick in which presses are ignored, from 0 to 5</source>
        <translation>--ignore 需要选择后忽略按下的秒数，范围为 0 到 5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--sign takes the seconds an answer&apos;s sign shows, from 0.6 to 5</source>
        <translation>--sign 需要作答后标记显示的秒数，范围为 0.6 到 5</translation>
    </message>
    <message>
        <location filename="../core/CommandLine.cpp" line="+52"/>
        <source>a file is needed (- for standard output)</source>
        <translation>需要一个文件（- 表示标准输出）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>no such language; these are built in: </source>
        <translation>没有这种语言；内置的语言有：</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>unknown option</source>
        <translation>未知选项</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unexpected argument</source>
        <translation>意外的参数</translation>
    </message>
</context>
<context>
    <name>ContentCheck</name>
    <message>
        <location filename="../tools/tessary-check/CatalogueChecks.cpp" line="+21"/>
        <source>line </source>
        <translation>第 </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lines %1 and %2</source>
        <translation>第 %1 和 %2</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/MediaChecks.cpp" line="+49"/>
        <source>every picture is missing, so the program stops with an error when it comes to show the first one</source>
        <translation>所有图片都缺失，因此程序在要显示第一张图片时会出错停止</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>every sound is missing, so the program plays its chime instead of each one</source>
        <translation>所有声音都缺失，因此程序会用提示音代替每一个声音</translation>
    </message>
    <message>
        <location line="+213"/>
        <source>The Match Game&apos;s answer cue</source>
        <translation>配对游戏的答题提示音</translation>
    </message>
    <message>
        <location line="-202"/>
        <source>There is no folder %1/ in %2: %3.</source>
        <translation>%2 中没有文件夹 %1/：%3。</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/CatalogueChecks.cpp" line="+32"/>
        <source>%1: %2 after the last item looks like items: these items are not read: raise the count of %1</source>
        <translation>%1：最后一项之后的%2 行看起来像条目：这些条目不会被读取：请调高%1的数量</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 after the last item look like items: these items are not read: raise the count of %1</source>
        <translation>%1：最后一项之后的%2 行看起来像条目：这些条目不会被读取：请调高%1的数量</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> on line %1 from %2 to %3.</source>
        <translation>（第 %1 行），从 %2 改为 %3。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> on line %1; at most %2 items fit in a category.</source>
        <translation>（第 %1 行）；一个类别最多只能容纳 %2 个条目。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>picture file name</source>
        <translation>图片文件名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>word</source>
        <translation>词语</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sound file name</source>
        <translation>声音文件名</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: the %2 is written %3 but read as %4: a quoted field ends at its next double quote and the rest is dropped. A field cannot hold a double quote; write &apos; instead.</source>
        <translation>%1：%2 字段写作 %3，但会被读作 %4：带引号的字段在下一个双引号处结束，其余部分会被丢弃。字段中不能包含双引号，请改用 &apos;。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 has no items: Learn shows a message instead of opening, and so does the Match Game.</source>
        <translation>%1中没有条目：“学习”会显示一条消息而不会打开，“配对游戏”也一样。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 has %2 item: the Match Game needs at least %3 and will not start.</source>
        <translation>%1只有 %2 个条目：配对游戏至少需要 %3 个，因此无法开始。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 has %2 items: the Match Game needs at least %3 and will not start.</source>
        <translation>%1只有 %2 个条目：配对游戏至少需要 %3 个，因此无法开始。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, item %2 (%3)</source>
        <translation>%1，第 %2 项（%3）</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: the same word as item %2%3. The Match Game may show both pictures in one try and count only one of them as right.</source>
        <translation>%1：与第 %2 项%3的词语相同。配对游戏可能会在同一题中同时显示这两张图片，却只算其中一张是对的。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> (line %1)</source>
        <translation>（第 %1 行）</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/MediaChecks.cpp" line="-38"/>
        <source> It stands in curly quotes (“ ”), as a word processor writes them; they are not field quotes, so they are read as part of the name. Write straight double quotes (&quot;) or none, or save picdata.txt from a plain text editor.</source>
        <translation>名称带有弯引号（“ ”），这是文字处理软件写入的引号；它们不是字段引号，因此会被当作名称的一部分读取。请改用直双引号（&quot;）或不用引号，或者用纯文本编辑器保存 picdata.txt。</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>%1: the %2 %3 is found only as %4. The program takes it, but write the name as the file is named.</source>
        <translation>%1：没有找到%2 %3，只找到了 %4。程序会使用它，但请按文件的实际名称来写。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: the %2 %3 is missing from %4/: %5.%6</source>
        <translation>%1：%4/ 中缺少%2 %3：%5。%6</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: the %2 %3 is not in %4/ as written, and several files there differ from it only in letter case, so the program takes none of them: %5.</source>
        <translation>%1：%4/ 中没有与所写名称完全一致的%2 %3，而且那里有几个文件与它只有大小写不同，因此程序一个也不会使用：%5。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: the %2 %3 leads outside the folder %4/; the program looks for content only inside it: %5.</source>
        <translation>%1：%2 %3 指向文件夹 %4/ 之外；程序只在该文件夹内查找内容：%5。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the program stops with an error when it comes to show it</source>
        <translation>程序在要显示它时会出错停止</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: no picture file is named: %2.</source>
        <translation>%1：没有指定图片文件：%2。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: the picture %2 cannot be loaded.%3 So %4.</source>
        <translation>%1：无法载入图片 %2。%3因此%4。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: the picture %2 is %3 x %4 pixels; a picture box shows only its top left %5 x %6. To make it fit, ImageMagick (Debian package imagemagick) makes a %5 x %6 square of its middle; in the program folder: convert %7 -resize &apos;%8^&apos; -gravity center -extent %8 %7</source>
        <translation>%1：图片 %2 为 %3 x %4 像素；图片框只显示它左上角的 %5 x %6 部分。要让它放得下，可以用 ImageMagick（Debian 软件包 imagemagick）从图片中间截取一个 %5 x %6 的正方形；在程序文件夹中运行：convert %7 -resize &apos;%8^&apos; -gravity center -extent %8 %7</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>screens of a higher density show the picture itself instead</source>
        <translation>高密度屏幕会改为显示图片本身</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: the twin %2 of the picture is %3 x %4 pixels, not twice its %5 x %6: %7.</source>
        <translation>%1：图片的双倍尺寸版本 %2 为 %3 x %4 像素，而不是原图 %5 x %6 的两倍：%7。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: the twin %2 of the picture shows another picture (one put in the picture&apos;s place, its old twin left beside it?): %3. Remove the twin, or make it again from the picture at twice its size.</source>
        <translation>%1：图片的双倍尺寸版本 %2 显示的是另一张图片（是不是换了原图，却把旧的双倍尺寸版本留在了旁边？）：%3。请删除这个双倍尺寸版本，或用原图按两倍大小重新制作。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: the twin %2 of the picture cannot be loaded.%3 So %4.</source>
        <translation>%1：无法载入图片的双倍尺寸版本 %2。%3因此%4。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the program plays its chime instead</source>
        <translation>程序会改为播放提示音</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: no sound file is named: %2.</source>
        <translation>%1：没有指定声音文件：%2。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: the sound %2 cannot be read (%3): %4.</source>
        <translation>%1：无法读取声音 %2（%3）：%4。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: the sound %2 is no WAV file the program can play: %3.</source>
        <translation>%1：声音 %2 不是程序能播放的 WAV 文件：%3。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: the sound %2 is silent: nothing is heard when it plays.</source>
        <translation>%1：声音 %2 是静音的：播放时什么也听不到。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: the sound %2 lasts %3 seconds, and while it plays the program takes no input, not even its close box. Keep sounds to %4 seconds or less.</source>
        <translation>%1：声音 %2 长达 %3 秒，播放期间程序不接受任何输入，连关闭按钮也不响应。请把声音控制在 %4 秒以内。</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/CatalogueChecks.cpp" line="+12"/>
        <source>%1: the word is empty: Learn shows a blank label, and a Match Game try with it cannot be answered.</source>
        <translation>%1：词语为空：“学习”会显示空白标签，配对游戏中含有它的题目也无法作答。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: no installed font can draw %2 of the word, which shows as empty boxes. Install a font for its script (the Noto fonts, Debian packages fonts-noto-core and fonts-noto-cjk, cover most).</source>
        <translation>%1：没有任何已安装的字体能显示这个词中的 %2，它们会显示为空白方框。请安装支持这种文字的字体（Noto 字体，即 Debian 软件包 fonts-noto-core 和 fonts-noto-cjk，可覆盖大多数文字）。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: the word is too wide for the word label at %2 pixels and will be shown smaller, at %3 pixels.</source>
        <translation>%1：词语太宽，按 %2 像素字号放不进词语标签，将以较小的 %3 像素字号显示。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: the word is too wide for the word label even at the smallest size, %2 pixels: it will be broken over lines or cut off. Use a shorter word.</source>
        <translation>%1：词语太宽，即使用最小字号 %2 像素也放不进词语标签：它会被折行或截断。请换一个更短的词。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The font %1 is not installed (Debian package fonts-liberation), so words were measured in %2; the program shows them in %2 too until it is installed.</source>
        <translation>未安装字体 %1（Debian 软件包 fonts-liberation），因此按 %2 字体测量了词语；在安装该字体之前，程序也会用 %2 显示它们。</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/CheckReport.cpp" line="+16"/>
        <source>Problem: </source>
        <translation>问题：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: </source>
        <translation>警告：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>picdata.txt line %1: </source>
        <translation>picdata.txt 第 %1 行：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Checked %1 in %2 categories: </source>
        <translation>已检查 %2 个类别中的 %1：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 item</source>
        <translation>%1 个条目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 items</source>
        <translation>%1 个条目</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2.
</source>
        <translation>%1，%2。
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 problem</source>
        <translation>%1 个问题</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 problems</source>
        <translation>%1 个问题</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 warning</source>
        <translation>%1 个警告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 warnings</source>
        <translation>%1 个警告</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The program will run this content without a failure.</source>
        <translation>程序可以运行这些内容，不会出错。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix the problems before a child uses the program with this content.</source>
        <translation>在孩子用这些内容使用程序之前，请先修复这些问题。</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/main.cpp" line="+61"/>
        <source>Checking %1</source>
        <translation>正在检查 %1</translation>
    </message>
</context>
<context>
    <name>LearnWindow</name>
    <message>
        <location filename="../learn/LearnWindow.cpp" line="+19"/>
        <source>Exit to Main Menu</source>
        <translation>返回主菜单</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; 上一个</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next &gt;&gt;</source>
        <translation>下一个 &gt;&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Learn</source>
        <translation>学习</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Back</source>
        <translation>上一个</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>There are no pictures in this category yet.</source>
        <translation>这个类别里还没有图片。</translation>
    </message>
</context>
<context>
    <name>MachineVoice</name>
    <message>
        <location filename="../tools/tessary-record/MachineVoice.cpp" line="+165"/>
        <source>There is no word to say.</source>
        <translation>没有要说的词语。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The voice cannot say &quot;%1&quot;: it has letters Catalan does not use.</source>
        <translation>这个声音无法说出“%1”：其中有加泰罗尼亚语不用的字母。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 could not say &quot;%2&quot;: %3</source>
        <translation>%1 无法说出“%2”：%3</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+5"/>
        <source>%1 gave no sound for &quot;%2&quot;.</source>
        <translation>%1 没有为“%2”发出任何声音。</translation>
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
        <translation>你的得分：%1%2！</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Try %1 of %2, score %3</source>
        <translation>第 %1 题，共 %2 题，得分 %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Right!</source>
        <translation>答对了！</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not that one.</source>
        <translation>不是这个。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Picture %1</source>
        <translation>图片 %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Match Game needs at least three pictures in this category.</source>
        <translation>这个类别至少要有三张图片才能玩配对游戏。</translation>
    </message>
</context>
<context>
    <name>MatchWindow</name>
    <message>
        <location filename="../match/MatchWindow.cpp" line="+43"/>
        <source>Match</source>
        <translation>配对</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try</source>
        <translation>题目</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Score:</source>
        <translation>得分：</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Match the word by clicking its picture!</source>
        <translation>点击这个词对应的图片！</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit to Main Menu</source>
        <translation>返回主菜单</translation>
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
        <translation>分类：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Learn</source>
        <translation>学习</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Match Game</source>
        <translation>配对游戏</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Learn %1</source>
        <translation>学习%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Match Game %1</source>
        <translation>%1配对游戏</translation>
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
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ParentCopy</name>
    <message>
        <location filename="../tools/tessary-record/ParentCopy.cpp" line="+46"/>
        <location line="+94"/>
        <source>The folder %1 cannot be made.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>%1 cannot be copied: %2.</source>
        <translation>无法复制 %1：%2。</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>%1 is there already and is not an empty folder. Choose a new folder for your copy.</source>
        <translation>%1 已存在，而且不是空文件夹。请为副本选择一个新文件夹。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing can be written in %1: %2.</source>
        <translation>无法在 %1 中写入任何内容：%2。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The icon cannot be written into the copy%1.</source>
        <translation>无法把图标写入副本%1。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (there is none to write)</source>
        <translation>（没有可写入的图标）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The copy cannot be moved to %1.</source>
        <translation>无法把副本移到 %1。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The copy is made in %1, but its launcher %2 cannot be written (%3): start it as %1/tessary.</source>
        <translation>副本已在 %1 中创建，但无法写入它的启动器 %2（%3）：请用 %1/tessary 启动它。</translation>
    </message>
</context>
<context>
    <name>PhotoChooser</name>
    <message>
        <location filename="../tools/tessary-record/PhotoChooser.cpp" line="+48"/>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Choose a picture</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG);;All files (*)</source>
        <translation>图片 (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG);;所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>PictureCrop</name>
    <message>
        <location filename="../tools/tessary-record/PictureCrop.cpp" line="+19"/>
        <source>%1 is not a file: choose a picture file (PNG or JPEG).</source>
        <translation>%1 不是文件：请选择一个图片文件（PNG 或 JPEG）。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is %2 x %3 pixels, more than tessary-record reads (%4 megapixels at most). Save a smaller copy of it in a photo program, then choose that.</source>
        <translation>%1 为 %2 x %3 像素，超过了 tessary-record 能读取的大小（最多 %4 百万像素）。请在照片程序中另存一个较小的副本，然后选择那个副本。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 ends early: the photo was not copied whole. Copy it again from the phone or camera, then choose the new copy.</source>
        <translation>%1 提前结束了：照片没有被完整复制。请从手机或相机重新复制一次，然后选择新的副本。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 cannot be read as a picture (%2). Choose a PNG or JPEG file, or save the picture as one in a photo program first.</source>
        <translation>无法将 %1 作为图片读取（%2）。请选择 PNG 或 JPEG 文件，或者先在照片程序中把图片另存为这两种格式之一。</translation>
    </message>
</context>
<context>
    <name>PlayRecord</name>
    <message>
        <location filename="../progress/RecordReader.cpp" line="+25"/>
        <location filename="../tools/tessary-record/ProgressSummary.cpp" line="+109"/>
        <source>Child</source>
        <translation>孩子</translation>
    </message>
    <message>
        <location filename="../progress/RecordSchema.cpp" line="+114"/>
        <source>nothing has been played yet</source>
        <translation>还没有玩过任何内容</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>it was made by a later Tessary (layout %1, this one knows %2)</source>
        <translation>它是由更高版本的 Tessary 创建的（格式 %1，当前版本只支持到 %2）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it has not been opened by this Tessary yet</source>
        <translation>当前版本的 Tessary 还没有打开过它</translation>
    </message>
</context>
<context>
    <name>ProgramError</name>
    <message>
        <location filename="../core/ProgramError.cpp" line="+34"/>
        <source>File not found</source>
        <translation>文件未找到</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subscript out of range</source>
        <translation>下标越界</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type mismatch</source>
        <translation>类型不匹配</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input past end of file</source>
        <translation>输入超出文件尾</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid picture</source>
        <translation>无效的图片</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>File: %1</source>
        <translation>文件：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line: %1</source>
        <translation>行：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Field: &quot;%1&quot;</source>
        <translation>字段：“%1”</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../tools/tessary-record/ProgressDialog.cpp" line="+108"/>
        <source>C&amp;lear this child&apos;s record...</source>
        <translation>清除这个孩子的记录(&amp;L)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Practise the words this child needs most</source>
        <translation>重点练习这个孩子最需要的词(&amp;P)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No word missed yet.</source>
        <translation>还没有答错的词语。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Known: right the last three times, on at least two different days. Only the Match Game counts: Learn shows the words, it does not ask them.</source>
        <translation>已掌握：最近三次都答对，并且分布在至少两个不同的日子。只计算配对游戏：“学习”只展示词语，不提问。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Words</source>
        <translation>词语</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Missed most</source>
        <translation>最常答错</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Child:</source>
        <translation>孩子(&amp;C)：</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Missed most:</source>
        <translation>最常答错(&amp;M)：</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The Match Game then asks the words this child missed lately more often, and the words they know now and then.</source>
        <translation>配对游戏会更常询问孩子最近答错的词，偶尔也会问已经会的词。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The record of play could not be changed: %1</source>
        <translation>无法更改游戏记录：%1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The record of play could not be read: %1</source>
        <translation>无法读取游戏记录：%1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 knows %2 of %3 words.</source>
        <translation>%1 已掌握 %3 个词语中的 %2 个。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1
missed %2 of %3</source>
        <translation>%1
%3 次中答错 %2 次</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Score of each game (right answers of ten)</source>
        <translation>每局得分（十题中答对的题数）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score of each game: no Match Game played yet</source>
        <translation>每局得分：还没有玩过配对游戏</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words known after each game</source>
        <translation>每局结束后已掌握的词语数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Words known after each game: no Match Game played yet</source>
        <translation>每局结束后已掌握的词语数：还没有玩过配对游戏</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Clear everything %1 has played from the record: every Match Game answer and every word seen in Learn? The words themselves stay. This cannot be undone.</source>
        <translation>要从记录中清除%1玩过的所有内容吗？包括配对游戏中的每个回答，以及在“学习”中看过的每个词语。词语本身会保留。此操作无法撤销。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear %1&apos;s record</source>
        <translation>清除%1的记录</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keep it</source>
        <translation>保留</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1&apos;s record could not be cleared: %2</source>
        <translation>无法清除%1的记录：%2</translation>
    </message>
</context>
<context>
    <name>ProgressModel</name>
    <message>
        <location filename="../tools/tessary-record/ProgressModel.cpp" line="+31"/>
        <source>Word</source>
        <translation>词语</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tries</source>
        <translation>答题次数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>答对次数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last seen</source>
        <translation>上次出现</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+29"/>
        <source>Known</source>
        <translation>已掌握</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>never</source>
        <translation>从未</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not yet</source>
        <translation>尚未</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (%2 of %3 known)</source>
        <translation>%1（已掌握 %2/%3）</translation>
    </message>
</context>
<context>
    <name>ProgressSummary</name>
    <message>
        <location filename="../tools/tessary-record/ProgressSummary.cpp" line="-3"/>
        <source>Child %1</source>
        <translation>孩子 %1</translation>
    </message>
</context>
<context>
    <name>RecordAllDialog</name>
    <message>
        <location filename="../tools/tessary-record/RecordAllDialog.cpp" line="+56"/>
        <source>Record all</source>
        <translation>全部录制</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Record</source>
        <translation>录音(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep and go on</source>
        <translation>保存并继续</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Skip</source>
        <translation>跳过(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop recording all</source>
        <translation>停止全部录制</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 records the word; Enter keeps it and shows the next word; Space plays it back; %2 skips the word; Escape stops.</source>
        <translation>%1 键录制这个词；回车键保存并显示下一个词；空格键播放；%2 键跳过这个词；Esc 键停止。</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Record all kept 1 take.</source>
        <translation>“全部录制”保存了 1 段录音。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record all kept %1 takes.</source>
        <translation>“全部录制”保存了 %1 段录音。</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Recording: say the word, then press Enter. It stops by itself after %1 seconds.</source>
        <translation>正在录音：请说出这个词，然后按回车键。%1 秒后会自动停止。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The word may be cut off at its end. Space plays it back; Enter keeps it all the same; %1 records it again.</source>
        <translation>这个词的结尾可能被截断了。空格键播放录音；回车键仍然保存它；%1 键重新录这个词。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recorded %L1 s: Enter keeps it, Space plays it back, %2 records it again.</source>
        <translation>已录制 %L1 秒：回车键保存，空格键播放，%2 键重新录这个词。</translation>
    </message>
    <message>
        <source>Recorded %1 s: Enter keeps it, Space plays it back, %2 records it again.</source>
        <translation type="vanished">已录制 %1 秒：回车键保存，空格键播放，%2 键重新录这个词。</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Kept %1.</source>
        <translation>已保存 %1。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Every word has your voice already.</source>
        <translation>每个词语都已经有您的声音了。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That was the last word without your voice.</source>
        <translation>这是最后一个还没有您声音的词语。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press Enter or Escape to go back to the words.</source>
        <translation>按回车键或 Esc 键返回词语列表。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Word %1 of %2 without your voice.</source>
        <translation>没有您声音的词语：第 %1 个，共 %2 个。</translation>
    </message>
</context>
<context>
    <name>RecordWindow</name>
    <message>
        <location filename="../tools/tessary-record/RecordWindow.cpp" line="+50"/>
        <source>Record Words</source>
        <translation>录制词语</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecorderTexts.cpp" line="+62"/>
        <source>Open to look and listen: another tessary-record window is changing these words.</source>
        <translation>仅供查看和试听：另一个 tessary-record 窗口正在修改这些词语。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No microphone was found: Play and Skip still work.</source>
        <translation>未找到麦克风：“播放”和“跳过”仍然可用。</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecordWindow.cpp" line="+106"/>
        <source>Recording: say the word. It stops by itself after %1 seconds.</source>
        <translation>正在录音：请说出这个词。%1 秒后会自动停止。</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/FolderWords.cpp" line="+85"/>
        <source>%1 is no longer in picdata.txt, which was changed outside tessary-record, so the take was not kept. The words are read again.</source>
        <translation>%1 已不在 picdata.txt 中（该文件在 tessary-record 之外被修改过），因此这次录音没有保存。正在重新读取词语。</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecorderTexts.cpp" line="+7"/>
        <source>Kept &quot;%1&quot; as %2/%3.</source>
        <translation>已将“%1”保存为 %2/%3。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> That was the last word: close the window when you are done.</source>
        <translation>这是最后一个词了：完成后请关闭窗口。</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecordWindow.cpp" line="+88"/>
        <source>%1 has no words.</source>
        <translation>%1中没有词语。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Every word has a recorded voice.</source>
        <translation>每个词语都已录好声音。</translation>
    </message>
    <message>
        <location line="-184"/>
        <source> It is silent for now (Tessary plays its chime): press Record to say it, or leave it so.</source>
        <translation>它目前没有声音（Tessary 会播放提示音）：按“录音”录下这个词，或者保持这样。</translation>
    </message>
    <message>
        <location line="+251"/>
        <source>%1 is now %2, but its recorded voice still says %1. Record it again now?</source>
        <translation>%1 现在是 %2，但录下的声音说的还是 %1。现在重新录音吗？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Record now</source>
        <translation>现在录音</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
</context>
<context>
    <name>RecorderPanel</name>
    <message>
        <location filename="../tools/tessary-record/RecorderPanel.cpp" line="+17"/>
        <source>Record</source>
        <translation>录音</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>上一个</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Record a&amp;ll...</source>
        <translation>全部录制(&amp;L)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Words in another language...</source>
        <translation>其他语言的词语(&amp;W)...</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/ToolControls.cpp" line="+63"/>
        <source>Microphone level</source>
        <translation>麦克风音量</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecorderPanel.cpp" line="+25"/>
        <source>&amp;Go to</source>
        <translation>转到(&amp;G)</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Next word not recorded</source>
        <translation>下一个未录制的词</translation>
    </message>
</context>
<context>
    <name>RecorderTexts</name>
    <message>
        <location filename="../tools/tessary-record/RecorderTexts.cpp" line="-59"/>
        <source>recorded voice</source>
        <translation>已录制声音</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not recorded yet</source>
        <translation>尚未录制</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a machine voice until you record yours</source>
        <translation>先用合成语音，直到您录下自己的声音</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>kept silent (Tessary plays its chime)</source>
        <translation>保持无声（Tessary 会播放提示音）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no sound yet (Tessary plays its chime)</source>
        <translation>还没有声音（Tessary 会播放提示音）</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 (no words)</source>
        <translation>%1（没有词语）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (1 word)</source>
        <translation>%1（1 个词语）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (%2 words)</source>
        <translation>%1（%2 个词语）</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, word %2 of %3: %4. Recorded: %5 of %6 words.</source>
        <translation>%1，第 %2 个词，共 %3 个：%4。已录制：%5 / %6 个词语。</translation>
    </message>
</context>
<context>
    <name>RecordingFolder</name>
    <message>
        <location filename="../tools/tessary-record/RecordingFolder.cpp" line="+22"/>
        <source>The catalogue of %1 cannot be read, so there is nothing to record:

%2</source>
        <translation>无法读取 %1 的目录，因此没有可录制的内容：

%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Problem: </source>
        <translation>问题：</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The catalogue of %1 names no words, so there is nothing to record.</source>
        <translation>%1 的目录中没有任何词语，因此没有可录制的内容。</translation>
    </message>
    <message>
        <location line="+33"/>
        <source> (process %1)</source>
        <translation>（进程 %1）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The words of %1 are open in another tessary-record window%2. One window at a time changes them: close the other one and press Try again, or look and listen here without changing anything.</source>
        <translation>%1 的词语已在另一个 tessary-record 窗口%2中打开。同一时间只能由一个窗口修改它们：请关闭另一个窗口，然后按“重试”；或者在这里只查看和试听，不做任何修改。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 will then have %2, and its Match Game needs %3 words: it will not open until %1 has %3 again.</source>
        <translation>届时%1将只剩 %2，而它的配对游戏需要 %3 个词语：在%1重新有 %3 个词语之前，游戏无法打开。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 word</source>
        <translation>1 个词语</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 words</source>
        <translation>%1 个词语</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>picdata.txt was changed by another program and names no words now, so there is nothing left to record or change, and tessary-record ends. Add words to it, or put back the copy .tessary-record-backup/picdata.txt, then start tessary-record again.</source>
        <translation>picdata.txt 已被其他程序修改，现在其中没有任何词语，因此没有可以录制或修改的内容，tessary-record 将退出。请向其中添加词语，或放回副本 .tessary-record-backup/picdata.txt，然后重新启动 tessary-record。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No microphone was found, so nothing can be recorded. Connect one, or choose an input in the desktop&apos;s sound settings, then start tessary-record again. Play and Skip still work.</source>
        <translation>未找到麦克风，因此无法录音。请连接一个麦克风，或在桌面的声音设置中选择一个输入设备，然后重新启动 tessary-record。“播放”和“跳过”仍然可用。</translation>
    </message>
</context>
<context>
    <name>RetypeDialog</name>
    <message>
        <location filename="../tools/tessary-record/RetypeDialog.cpp" line="+56"/>
        <source>Words in another language</source>
        <translation>其他语言的词语</translation>
    </message>
    <message>
        <source>Type each word as your child hears it at home. Tab or Enter keeps the word and goes to the next one; each word is written to picdata.txt as soon as you leave it. Until you record your own voice for a word, Tessary says the voice it had.</source>
        <translation type="vanished">请按孩子在家里听到的样子输入每个词语。按 Tab 键或回车键会保存这个词并转到下一个；离开一个词语时，它会立即写入 picdata.txt。在您为某个词语录下自己的声音之前，Tessary 会播放它原来的声音。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type each word as your child hears it at home. Tab or Enter keeps the word and goes to the next one; each word is written to picdata.txt as soon as you leave it. Until you record your own voice for a word, Tessary plays the sound it had before.</source>
        <translation>请按孩子在家里听到的样子输入每个词语。按 Tab 键或回车键会保存这个词并转到下一个；离开一个词语时，它会立即写入 picdata.txt。在您为某个词语录下自己的声音之前，Tessary 会播放它原来的声音。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Before</source>
        <translation>原词语</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Word</source>
        <translation>词语</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words</source>
        <translation>词语</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A machine voice can say the words until you record yours: install espeak-ng (sudo apt install espeak-ng) and open this window again.</source>
        <translation>在您录下自己的声音之前，可以先用合成语音说出这些词语：请安装 espeak-ng（sudo apt install espeak-ng），然后重新打开此窗口。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Use a machine voice until I record mine</source>
        <translation>先用合成语音，直到我录下自己的声音</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Machine &amp;voice in</source>
        <translation>合成语音(&amp;V)</translation>
    </message>
    <message>
        <source>Record &amp;all...</source>
        <translation type="vanished">全部录制(&amp;A)...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Record a&amp;ll...</source>
        <translation>全部录制(&amp;L)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>1 word was typed anew.</source>
        <translation>重新输入了 1 个词语。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 words were typed anew.</source>
        <translation>重新输入了 %1 个词语。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 word was given a machine voice.</source>
        <translation>为 1 个词语生成了合成语音。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 words were given a machine voice.</source>
        <translation>为 %1 个词语生成了合成语音。</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Its machine voice says the new word.</source>
        <translation>它的合成语音现在说的是新词语。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Every word has your voice, or a machine voice that says it.</source>
        <translation>每个词语都有您的声音，或能说出它的合成语音。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Making a machine voice for each word...</source>
        <translation>正在为每个词语生成合成语音...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>1 word has a machine voice now (%1).</source>
        <translation>现在有 1 个词语使用合成语音（%1）。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 words have a machine voice now (%2).</source>
        <translation>现在有 %1 个词语使用合成语音（%2）。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record all replaces it with yours, word by word.</source>
        <translation>“全部录制”会逐个用您的声音替换它。</translation>
    </message>
</context>
<context>
    <name>SoundSwitch</name>
    <message>
        <location filename="../widgets/SoundSwitch.cpp" line="+15"/>
        <source>&amp;Sound On/Off</source>
        <translation>声音开关(&amp;S)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sound on</source>
        <translation>声音已打开</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sound off</source>
        <translation>声音已关闭</translation>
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
        <translation>拿着书和苹果的孩子</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A dog and a cat in the sun</source>
        <translation>晒太阳的小狗和小猫</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A basket of fruit</source>
        <translation>一篮水果</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Begin</source>
        <translation>开始</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Version %1 · pictures and words for young learners</source>
        <translation>版本 %1 · 给小朋友的图片和词语</translation>
    </message>
</context>
<context>
    <name>SquareChooser</name>
    <message>
        <location filename="../tools/tessary-record/SquareChooser.cpp" line="+101"/>
        <source>Choose a picture</source>
        <translation>选择图片</translation>
    </message>
</context>
<context>
    <name>TakeEnding</name>
    <message>
        <location filename="../tools/tessary-record/TakeEnding.cpp" line="+12"/>
        <source> Play it to hear what is there; Keep asks before keeping it.</source>
        <translation>播放一下，听听录到了什么；按“保存”时会先询问是否保存。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The microphone was lost during the take. Check that it is connected (or choose it in the desktop&apos;s sound settings), then Record the word again.</source>
        <translation>录音过程中麦克风断开了。请检查麦克风是否已连接（或在桌面的声音设置中选择它），然后按“录音”重新录这个词。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The take reached the %1-second limit while you were still speaking, so the word may be cut off. Record it again and say only the word.</source>
        <translation>录音达到了 %1 秒的上限，而您还在说话，因此这个词可能被截断了。请重新录音，只说这个词。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The take was stopped while you were still speaking, so the word may be cut off. Record it again and press Stop after the word, or let it stop by itself.</source>
        <translation>录音在您还在说话时被停止了，因此这个词可能被截断了。请重新录音，说完这个词后再按“停止”，或者让它自动停止。</translation>
    </message>
    <message>
        <source>Recorded %1 s. Play it to hear it, then Keep it, or Record again.</source>
        <translation type="vanished">已录制 %1 秒。播放一下听听，然后按“保存”，或者重新录音。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Recorded %L1 s. Play it to hear it, then Keep it, or Record again.</source>
        <translation>已录制 %L1 秒。播放一下听听，然后按“保存”，或者重新录音。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This take was cut short: the word may be missing its end. Keep it as the word&apos;s sound anyway?</source>
        <translation>这段录音被截短了：这个词的结尾可能缺失。仍然要把它保存为这个词的声音吗？</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Keep anyway</source>
        <translation>仍然保存</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Do not keep</source>
        <translation>不保存</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The take of &quot;%1&quot; is not kept yet: keep it as the word&apos;s sound before closing?</source>
        <translation>“%1”的录音还没有保存：关闭前要把它保存为这个词的声音吗？</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> It was cut short: the word may be missing its end.</source>
        <translation>它被截短了：这个词的结尾可能缺失。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Keep and close</source>
        <translation>保存并关闭</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close without keeping</source>
        <translation>关闭且不保存</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TakeProcessor</name>
    <message>
        <location filename="../tools/tessary-record/TakeProcessor.cpp" line="+246"/>
        <source>Nothing was heard: check the microphone and speak closer.</source>
        <translation>什么也没听到：请检查麦克风，并靠近一些说话。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That was too loud and sounds distorted: speak a little further from the microphone or more softly, and record the word again.</source>
        <translation>声音太大，听起来失真了：请离麦克风稍远一点或小声一些，然后重新录这个词。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>That was too short for a word: press Record, say the whole word, then wait or press Stop.</source>
        <translation>录音太短，不像一个词：请按“录音”，说出完整的词，然后等待或按“停止”。</translation>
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
        <translation>用法：tessary-check [--help | --version] [FOLDER | FOLDER/picdata.txt]

按程序使用内容的方式检查 Tessary 的内容（picdata.txt、pics/、sounds/），
并一次性报告所有问题。未指定 FOLDER 时，检查它自己所安装的文件夹。
它不需要图形显示。

退出状态：0 表示 Tessary 运行这些内容不会出错，1 表示会出错，
2 表示命令行有误。

  FOLDER         要检查的程序文件夹，或其中的 picdata.txt
  -h, --help     显示此帮助并退出
  -v, --version  显示版本并退出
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
        <translation type="vanished">用法：tessary-record [--help | --version] [FOLDER]

为 Tessary 程序文件夹制作您自己的词语：从照片添加词语，修改、删除或移动词语，
并为每个词语录下您自己的声音：依次显示每个词语的图片和文字，您用麦克风
录音（最长 3 秒）、试听，然后把它保存为该词语在 sounds/ 中的声音。录音会被
修剪首尾、去除嗡嗡声，并调整到与 Tessary 自带词语相同的响度；被替换的声音
会在 sounds/.tessary-record-backup/ 中保留一份。
您无权修改的文件夹（即已安装的文件夹）可以先为您复制一份。

  FOLDER         要录入的程序文件夹（默认：本程序所在的文件夹）；
                 如果您无权修改它，会先提议复制一份
  -h, --help     显示此帮助并退出
  -v, --version  显示版本并退出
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
        <translation>用法：tessary [--help | --version]
      tessary [--scan[=SECONDS] | --two-switches] [--hold=SECONDS]
              [--ignore=SECONDS] [--sign=SECONDS] [--keep]

Tessary 通过图片和说出的词语，教幼儿认识日常事物的名称。它显示程序文件所在
文件夹中的内容：picdata.txt、pics/ 和 sounds/。可以用 tessary-check 检查
自制的内容，用 tessary-record 为其中的词语录下您自己的声音。

开关辅助功能，供用一个或两个开关（一个发送空格键或回车键的大按钮）代替
鼠标来玩的孩子使用：
  --scan[=SECONDS]  单开关：高亮框每隔 SECONDS 秒在各个选项间移动一步
                    （0.5 到 10，未指定时为 2）；按空格键、回车键或单击
                    即选中高亮的选项
  --two-switches    双开关：空格键移动高亮框，回车键进行选择
  --hold=SECONDS    开关按住 SECONDS 秒后才算一次按下（0 到 5，
                    未指定时为 0：立即生效）
  --ignore=SECONDS  选择后 SECONDS 秒内的按下会被忽略（0 到 5，
                    未指定时为 0）

供可能听不到答题声音的孩子使用：
  --sign=SECONDS    作答后的对勾或叉号至少显示 SECONDS 秒（0.6 到 5，
                    未指定时为 0.6）

  --keep            保存此命令行的设置（未指定的项使用默认值），
                    供以后每次启动使用
命令行未指定的每项设置，都使用上次保存的值。

  -h, --help     显示此帮助并退出
  -v, --version  显示版本并退出
</translation>
    </message>
    <message>
        <location filename="../core/Translations.cpp" line="+75"/>
        <source>  --language=CODE  speak another language than the desktop&apos;s, one of:
</source>
        <translation>  --language=CODE  使用与桌面不同的语言，可选以下之一：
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
        <translation>用法：tessary-record [--help | --version] [FOLDER]
      tessary-record --export-progress FILE

为 Tessary 程序文件夹制作您自己的词语：从照片添加词语，修改、删除或移动词语，
并为每个词语录下您自己的声音：依次显示每个词语的图片和文字，您用麦克风
录音（最长 3 秒）、试听，然后把它保存为该词语在 sounds/ 中的声音。录音会被
修剪首尾、去除嗡嗡声，并调整到与 Tessary 自带词语相同的响度；被替换的声音
会在 sounds/.tessary-record-backup/ 中保留一份。
您无权修改的文件夹（即已安装的文件夹）可以先为您复制一份。

  FOLDER         要录入的程序文件夹（默认：本程序所在的文件夹）；
                 如果您无权修改它，会先提议复制一份
  --export-progress FILE
                 把孩子们在配对游戏中给出的每个回答以 CSV 格式写入 FILE，
                 每个回答一行（- 表示标准输出），不打开窗口
  -h, --help     显示此帮助并退出
  -v, --version  显示版本并退出
</translation>
    </message>
</context>
<context>
    <name>VoiceStore</name>
    <message>
        <location filename="../tools/tessary-record/VoiceStore.cpp" line="+71"/>
        <source>The catalogue names no sound file for this word, so there is nowhere to keep it. Name one in picdata.txt first.</source>
        <translation>目录没有为这个词语指定声音文件，因此没有地方保存它。请先在 picdata.txt 中指定一个。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The sound &quot;%1&quot; leads outside the folder sounds/, where the program never looks. Change the name in picdata.txt first.</source>
        <translation>声音“%1”指向文件夹 sounds/ 之外，而程序从不在那里查找。请先在 picdata.txt 中修改这个名称。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 cannot be read to keep a copy of it: %2.</source>
        <translation>无法读取 %1 来保留它的副本：%2。</translation>
    </message>
</context>
<context>
    <name>WhoWindow</name>
    <message>
        <location filename="../app/WhoWindow.cpp" line="+36"/>
        <location line="+3"/>
        <source>Who is playing?</source>
        <translation>谁来玩？</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Child %1</source>
        <translation>孩子 %1</translation>
    </message>
</context>
<context>
    <name>WindowRunner</name>
    <message>
        <location filename="../widgets/WindowRunner.cpp" line="+46"/>
        <source>An unknown error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>WordDialog</name>
    <message>
        <location filename="../tools/tessary-record/WordDialog.cpp" line="+31"/>
        <source>Picture file</source>
        <translation>图片文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type its path and press Enter, or choose it</source>
        <translation>输入它的路径并按回车键，或点击选择</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose...</source>
        <translation>选择...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The part to keep</source>
        <translation>要保留的部分</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>As the child sees it</source>
        <translation>孩子看到的样子</translation>
    </message>
    <message>
        <source>Word</source>
        <translation type="vanished">词语</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Drag the square, or its corner to size it.</source>
        <translation>拖动方框，或拖动它的角来调整大小。</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>&amp;Word:</source>
        <translation>词语(&amp;W)：</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>&amp;Picture file (PNG or JPEG):</source>
        <translation>图片文件（PNG 或 JPEG）(&amp;P)：</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>As the child sees it:</source>
        <translation>孩子看到的样子：</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Keep</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>On this screen Tessary shows its %1 x %1 twin.</source>
        <translation>在这个屏幕上，Tessary 会显示它 %1 x %1 的双倍尺寸版本。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1 x %1 pixels, as Learn shows it.</source>
        <translation>%1 x %1 像素，与“学习”中显示的一样。</translation>
    </message>
</context>
<context>
    <name>WordEdits</name>
    <message>
        <location filename="../tools/tessary-record/WordEdits.cpp" line="+42"/>
        <source>Add a word to %1</source>
        <translation>向%1添加词语</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Change &quot;%1&quot;</source>
        <translation>修改“%1”</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>&quot;%1&quot; is the folder&apos;s last word, and Tessary needs at least one. Add another word first.</source>
        <translation>“%1”是这个文件夹中的最后一个词语，而 Tessary 至少需要一个词语。请先添加另一个词语。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove &quot;%1&quot; from %2? Its picture and sound are kept in the folders pics/%3 and sounds/%3, not deleted.</source>
        <translation>要从%2中删除“%1”吗？它的图片和声音会保留在文件夹 pics/%3 和 sounds/%3 中，不会被删除。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Add another word first.</source>
        <translation>请先添加另一个词语。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Move &quot;%1&quot; to %2? </source>
        <translation>要把“%1”移到%2吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move</source>
        <translation>移动</translation>
    </message>
</context>
<context>
    <name>WordListModel</name>
    <message>
        <location filename="../tools/tessary-record/WordListModel.cpp" line="+27"/>
        <source>%1 (%2 of %3)</source>
        <translation>%1（%2/%3）</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>  (your voice)</source>
        <translation>  （您的声音）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  (machine voice)</source>
        <translation>  （合成语音）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  (silent)</source>
        <translation>  （无声）</translation>
    </message>
</context>
<context>
    <name>WordListPanel</name>
    <message>
        <location filename="../tools/tessary-record/WordListPanel.cpp" line="+21"/>
        <source>Words</source>
        <translation>词语</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Add word...</source>
        <translation>添加词语(&amp;A)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Change...</source>
        <translation>修改(&amp;C)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove...</source>
        <translation>删除(&amp;R)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C&amp;hildren...</source>
        <translation>孩子(&amp;H)...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Progress...</source>
        <translation>进度(&amp;P)...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(a category)</source>
        <translation>（选择类别）</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Move to</source>
        <translation>移到(&amp;M)</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Undo: %1</source>
        <translation>撤销：%1</translation>
    </message>
</context>
<context>
    <name>WriteAdvice</name>
    <message>
        <location filename="../tools/tessary-record/WriteAdvice.cpp" line="+77"/>
        <source>The folder %1 cannot be made</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be written</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be written: %2.</source>
        <translation>无法写入 %1：%2。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Nothing was changed.</source>
        <translation>没有做任何更改。</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+63"/>
        <source>The folder %1 cannot be written (%2), so no word could be kept in it.</source>
        <translation>无法写入文件夹 %1（%2），因此无法在其中保存任何词语。</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>, so the take was not kept.</source>
        <translation>，因此这次录音没有保存。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, so nothing was changed.</source>
        <translation>，因此没有做任何更改。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>press Keep again</source>
        <translation>再按一次“保存”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>try it again</source>
        <translation>再试一次</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Make room on the disk, then start tessary-record again.</source>
        <translation>请腾出磁盘空间，然后重新启动 tessary-record。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Make room on the disk, then %1.</source>
        <translation>请腾出磁盘空间，然后%1。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> It is yours: allow writing to it, then start tessary-record again:

%1
tessary-record %2</source>
        <translation>这个文件夹属于您：请为它开启写入权限，然后重新启动 tessary-record：

%1
tessary-record %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> The folder %1 is yours: allow writing to it, then %2:

%3</source>
        <translation>文件夹 %1 属于您：请为它开启写入权限，然后%2：

%3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Copy the whole program folder, program included, make the copy yours to change, and record into the copy:

</source>
        <translation>请复制整个程序文件夹（连同程序本身），让副本可以由您修改，然后录制到副本中：

</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> It lies on a disk that cannot be written.</source>
        <translation>它位于无法写入的磁盘上。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> It belongs to root: the installed program&apos;s folder belongs to its package, and an update would overwrite it.</source>
        <translation>它属于 root：已安装程序的文件夹属于其软件包，更新时会被覆盖。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> It belongs to %1.</source>
        <translation>它属于 %1。</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Then start Tessary from the copy: %1/tessary</source>
        <translation>然后从副本启动 Tessary：%1/tessary</translation>
    </message>
</context>
<context>
    <name>tessary-record</name>
    <message>
        <location filename="../tools/tessary-record/main.cpp" line="+65"/>
        <source>

tessary-record can make your own copy of it in one step, with a launcher &quot;Tessary: %1&quot; in your desktop&apos;s menu so that your child starts your copy. Make it in %2?</source>
        <translation>

tessary-record 可以一步为您制作一个自己的副本，并在桌面菜单中添加启动器“Tessary: %1”，让您的孩子启动的是您的副本。要在 %2 中创建吗？</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>

Or make it yourself in a terminal:

</source>
        <translation>

或者在终端中自己创建：

</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make my copy</source>
        <translation>创建我的副本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose another folder...</source>
        <translation>选择其他文件夹...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+38"/>
        <location line="+83"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>A new folder for your copy</source>
        <translation>用于副本的新文件夹</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your copy is %1, and &quot;Tessary: %2&quot; in your desktop&apos;s menu starts Tessary on it. Your words go into it now.</source>
        <translation>您的副本是 %1，桌面菜单中的“Tessary: %2”会用它启动 Tessary。从现在起，您的词语会保存到这个副本中。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Make a new copy</source>
        <translation>新建副本</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You have %1 copies of Tessary. Which one do you want to change?</source>
        <translation>您有 %1 份 Tessary 副本。您想修改哪一份？</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Look and listen</source>
        <translation>查看和试听</translation>
    </message>
</context>
</TS>
