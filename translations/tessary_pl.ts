<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Catalog</name>
    <message>
        <location filename="../catalog/Catalog.h" line="+29"/>
        <source>Foods</source>
        <translation>Jedzenie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kitchen</source>
        <translation>Kuchnia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Around the House</source>
        <translation>W domu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clothing</source>
        <translation>Ubrania</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Animals</source>
        <translation>Zwierzęta</translation>
    </message>
</context>
<context>
    <name>CatalogEditor</name>
    <message>
        <location filename="../tools/tessary-record/CatalogEditor.cpp" line="+42"/>
        <source>The catalogue of %1 cannot be read, so no word can be changed:

%2</source>
        <translation>Nie można odczytać pliku picdata.txt w %1, więc nie można zmienić żadnego słowa:

%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Problem: </source>
        <translation>Problem: </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Type the word first: it is what the child sees under the picture and hears.</source>
        <translation>Najpierw wpisz słowo: dziecko zobaczy je pod obrazkiem i usłyszy.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A word cannot hold a double quote (&quot;) or a line break: the catalogue would end the word there. Leave it out.</source>
        <translation>Słowo nie może zawierać cudzysłowu (&quot;) ani podziału wiersza: w pliku picdata.txt słowo skończyłoby się w tym miejscu. Pomiń ten znak.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 already has the word %2: the Match Game could show both and count only one as right. Choose another word, or change that one.</source>
        <translation>Kategoria %1 ma już słowo %2: gra mogłaby pokazać oba i uznać tylko jedno za dobre. Wybierz inne słowo albo zmień tamto.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 already holds %2 words, as many as a category can. Remove one first, or add the word to another category.</source>
        <translation>Kategoria %1 ma już %2 słów, tyle, ile może mieć kategoria. Najpierw usuń jedno albo dodaj słowo do innej kategorii.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>picdata.txt was changed by another program since tessary-record read it, so nothing was written. It has been read again: look the words over and do it again.</source>
        <translation>Plik picdata.txt został zmieniony przez inny program, odkąd tessary-record go odczytał, więc nic nie zapisano. Odczytano go ponownie: przejrzyj słowa i zrób to jeszcze raz.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>There is no change to undo.</source>
        <translation>Nie ma zmiany do cofnięcia.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>picdata.txt was changed since, so the last change cannot be undone.</source>
        <translation>Plik picdata.txt został od tego czasu zmieniony, więc ostatniej zmiany nie można cofnąć.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/FolderFiles.cpp" line="+159"/>
        <source>%1 cannot be put back: %2, so nothing was undone.</source>
        <translation>Nie można przywrócić %1: %2, więc nic nie cofnięto.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a file of that name is there now</source>
        <translation>jest tam teraz plik o tej nazwie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its copy %1 is gone</source>
        <translation>jego kopia %1 zniknęła</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/CatalogEditor.cpp" line="+13"/>
        <source>Undone: %1</source>
        <translation>Cofnięto: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+49"/>
        <source>Choose a picture for the word first.</source>
        <translation>Najpierw wybierz obrazek dla słowa.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Added %1 to %2 as word %3.</source>
        <translation>Dodano słowo %1 do kategorii %2 jako słowo nr %3.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 is now %2.</source>
        <translation>Słowo %1 zmieniono na %2.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 has its new picture.</source>
        <translation>Słowo %1 ma nowy obrazek.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Removed %1 from %2. Its files are kept in pics/%3 and sounds/%3.</source>
        <translation>Usunięto słowo %1 z kategorii %2. Jego pliki zachowano w pics/%3 i sounds/%3.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is already the %2 word of %3.</source>
        <translation>Słowo %1 jest już %2 słowem w kategorii %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>first</source>
        <translation>pierwszym</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>last</source>
        <translation>ostatnim</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is now word %2 of %3.</source>
        <translation>Słowo %1 jest teraz słowem nr %2 w kategorii %3.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is in %2 already.</source>
        <translation>Słowo %1 jest już w kategorii %2.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Moved %1 to %2.</source>
        <translation>Przeniesiono słowo %1 do kategorii %2.</translation>
    </message>
</context>
<context>
    <name>Children</name>
    <message>
        <location filename="../progress/Children.cpp" line="+90"/>
        <source>The last child stays: Tessary keeps the play of one at least.</source>
        <translation>Ostatnie dziecko zostaje: Tessary przechowuje zapis gry co najmniej jednego dziecka.</translation>
    </message>
</context>
<context>
    <name>ChildrenDialog</name>
    <message>
        <location filename="../tools/tessary-record/ChildrenDialog.cpp" line="+38"/>
        <source>&amp;Name:</source>
        <translation>&amp;Imię:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Type the child&apos;s name first.</source>
        <translation>Najpierw wpisz imię dziecka.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a photo first.</source>
        <translation>Najpierw wybierz zdjęcie.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+2"/>
        <source>Children</source>
        <translation>Dzieci</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add...</source>
        <translation>&amp;Dodaj...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;name...</source>
        <translation>Zmień &amp;imię...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Photo...</source>
        <translation>&amp;Zdjęcie...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove...</source>
        <translation>&amp;Usuń...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Tessary keeps what each child plays. With two children or more it asks who is playing when it starts.</source>
        <translation>Tessary zapisuje, w co gra każde dziecko. Gdy dzieci jest dwoje lub więcej, po uruchomieniu pyta, kto gra.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Child %1 (no name yet)</source>
        <translation>Dziecko %1 (jeszcze bez imienia)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The record of play could not be changed: %1</source>
        <translation>Nie można zmienić zapisu gry: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add a child</source>
        <translation>Dodaj dziecko</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Rename</source>
        <translation>Zmień imię</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name:</source>
        <translation>Imię:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A photo of %1</source>
        <translation>Zdjęcie: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove %1? Everything Tessary keeps of what %1 played goes with them.</source>
        <translation>Usunąć dziecko %1? Wszystko, co Tessary zapisał o grach dziecka %1, zostanie usunięte razem z nim.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../core/AccessSettings.cpp" line="+10"/>
        <source>--scan takes the seconds between two steps, from 0.5 to 10</source>
        <translation>--scan przyjmuje liczbę sekund między dwoma krokami, od 0.5 do 10</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--hold takes the seconds a switch is held before a press counts, from 0 to 5</source>
        <translation>--hold przyjmuje liczbę sekund, przez które trzeba przytrzymać przełącznik, zanim naciśnięcie się liczy, od 0 do 5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--ignore takes the seconds after a pick in which presses are ignored, from 0 to 5</source>
        <translation>--ignore przyjmuje liczbę sekund po wyborze, w ciągu których naciśnięcia są pomijane, od 0 do 5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--sign takes the seconds an answer&apos;s sign shows, from 0.6 to 5</source>
        <translation>--sign przyjmuje liczbę sekund, przez które widać znak po odpowiedzi, od 0.6 do 5</translation>
    </message>
    <message>
        <location filename="../core/CommandLine.cpp" line="+52"/>
        <source>a file is needed (- for standard output)</source>
        <translation>potrzebny jest plik (- to standardowe wyjście)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>no such language; these are built in: </source>
        <translation>nie ma takiego języka; wbudowane są: </translation>
    </message>
    <message>
        <location line="+99"/>
        <source>unknown option</source>
        <translation>nieznana opcja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unexpected argument</source>
        <translation>nieoczekiwany argument</translation>
    </message>
</context>
<context>
    <name>ContentCheck</name>
    <message>
        <location filename="../tools/tessary-check/CatalogueChecks.cpp" line="+21"/>
        <source>line </source>
        <translation>wiersz </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lines %1 and %2</source>
        <translation>wiersze %1 i %2</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/MediaChecks.cpp" line="+49"/>
        <source>every picture is missing, so the program stops with an error when it comes to show the first one</source>
        <translation>brakuje wszystkich obrazków, więc program zatrzyma się z błędem, gdy dojdzie do pokazania pierwszego z nich</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>every sound is missing, so the program plays its chime instead of each one</source>
        <translation>brakuje wszystkich dźwięków, więc program zamiast każdego z nich odtworzy dzwonek</translation>
    </message>
    <message>
        <location line="+213"/>
        <source>The Match Game&apos;s answer cue</source>
        <translation>Sygnał odpowiedzi w grze</translation>
    </message>
    <message>
        <location line="-202"/>
        <source>There is no folder %1/ in %2: %3.</source>
        <translation>W %2 nie ma folderu %1/: %3.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/CatalogueChecks.cpp" line="+32"/>
        <source>%1: %2 after the last item looks like items: these items are not read: raise the count of %1</source>
        <translation>%1: %2 po ostatniej pozycji wygląda jak pozycja, ale nie jest odczytywany: zwiększ liczbę pozycji kategorii %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 after the last item look like items: these items are not read: raise the count of %1</source>
        <translation>%1: %2 po ostatniej pozycji wyglądają jak pozycje, ale nie są odczytywane: zwiększ liczbę pozycji kategorii %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> on line %1 from %2 to %3.</source>
        <translation> w wierszu %1 z %2 na %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> on line %1; at most %2 items fit in a category.</source>
        <translation> w wierszu %1; kategoria mieści najwyżej %2 pozycji.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>picture file name</source>
        <translation>nazwa pliku obrazka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>word</source>
        <translation>słowo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sound file name</source>
        <translation>nazwa pliku dźwięku</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: the %2 is written %3 but read as %4: a quoted field ends at its next double quote and the rest is dropped. A field cannot hold a double quote; write &apos; instead.</source>
        <translation>%1: pole %2 jest zapisane jako %3, ale odczytane jako %4: pole w cudzysłowie kończy się na następnym cudzysłowie, a reszta jest pomijana. Pole nie może zawierać cudzysłowu; zamiast niego wpisz &apos;.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 has no items: Learn shows a message instead of opening, and so does the Match Game.</source>
        <translation>Kategoria %1 nie ma pozycji: Nauka i Gra pokazują komunikat zamiast się otworzyć.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 has %2 item: the Match Game needs at least %3 and will not start.</source>
        <translation>Kategoria %1 ma %2 pozycję: gra potrzebuje co najmniej %3 i się nie uruchomi.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 has %2 items: the Match Game needs at least %3 and will not start.</source>
        <translation>Kategoria %1 ma %2 pozycje: gra potrzebuje co najmniej %3 i się nie uruchomi.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, item %2 (%3)</source>
        <translation>%1, pozycja %2 (%3)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: the same word as item %2%3. The Match Game may show both pictures in one try and count only one of them as right.</source>
        <translation>%1: to samo słowo co w pozycji %2%3. Gra może pokazać oba obrazki w jednej turze i uznać tylko jeden z nich za dobry.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> (line %1)</source>
        <translation> (wiersz %1)</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/MediaChecks.cpp" line="-38"/>
        <source> It stands in curly quotes (“ ”), as a word processor writes them; they are not field quotes, so they are read as part of the name. Write straight double quotes (&quot;) or none, or save picdata.txt from a plain text editor.</source>
        <translation> Nazwa jest ujęta w cudzysłów drukarski (“ ”), taki jak wstawiają edytory dokumentów; nie jest to cudzysłów pola, więc jest odczytywany jako część nazwy. Wpisz prosty cudzysłów (&quot;) albo żaden, albo zapisz picdata.txt w zwykłym edytorze tekstu.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>%1: the %2 %3 is found only as %4. The program takes it, but write the name as the file is named.</source>
        <translation>%1: %2 %3 występuje tylko jako %4. Program go przyjmie, ale wpisz nazwę dokładnie tak, jak nazywa się plik.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: the %2 %3 is missing from %4/: %5.%6</source>
        <translation>%1: %2 %3 nie istnieje w folderze %4/: %5.%6</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: the %2 %3 is not in %4/ as written, and several files there differ from it only in letter case, so the program takes none of them: %5.</source>
        <translation>%1: %2 %3 nie występuje w folderze %4/ w takiej postaci, a kilka plików w nim różni się od tej nazwy tylko wielkością liter, więc program nie użyje żadnego z nich: %5.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: the %2 %3 leads outside the folder %4/; the program looks for content only inside it: %5.</source>
        <translation>%1: %2 %3 prowadzi poza folder %4/; program szuka zawartości tylko w nim: %5.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the program stops with an error when it comes to show it</source>
        <translation>program zatrzyma się z błędem, gdy dojdzie do jego pokazania</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: no picture file is named: %2.</source>
        <translation>%1: nie podano pliku obrazka: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>picture</source>
        <translation>obrazek</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: the picture %2 cannot be loaded.%3 So %4.</source>
        <translation>%1: nie można wczytać obrazka %2.%3 Dlatego %4.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: the picture %2 is %3 x %4 pixels; a picture box shows only its top left %5 x %6. To make it fit, ImageMagick (Debian package imagemagick) makes a %5 x %6 square of its middle; in the program folder: convert %7 -resize &apos;%8^&apos; -gravity center -extent %8 %7</source>
        <translation>%1: obrazek %2 ma %3 x %4 px; pole obrazka pokazuje tylko jego lewy górny fragment %5 x %6. Aby go dopasować, ImageMagick (pakiet Debiana imagemagick) zrobi kwadrat %5 x %6 ze środka obrazka; w folderze programu: convert %7 -resize &apos;%8^&apos; -gravity center -extent %8 %7</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>screens of a higher density show the picture itself instead</source>
        <translation>ekrany o większej gęstości pokażą zamiast niej zwykły obrazek</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: the twin %2 of the picture is %3 x %4 pixels, not twice its %5 x %6: %7.</source>
        <translation>%1: wersja @2x %2 obrazka ma %3 x %4 px, a nie dwa razy więcej niż %5 x %6: %7.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: the twin %2 of the picture shows another picture (one put in the picture&apos;s place, its old twin left beside it?): %3. Remove the twin, or make it again from the picture at twice its size.</source>
        <translation>%1: wersja @2x %2 pokazuje inny obrazek (nowy obrazek wstawiono na miejsce starego, a stara wersja @2x została obok?): %3. Usuń wersję @2x albo zrób ją od nowa z obrazka w dwukrotnym rozmiarze.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: the twin %2 of the picture cannot be loaded.%3 So %4.</source>
        <translation>%1: nie można wczytać wersji @2x %2 obrazka.%3 Dlatego %4.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the program plays its chime instead</source>
        <translation>program odtworzy zamiast niego dzwonek</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: no sound file is named: %2.</source>
        <translation>%1: nie podano pliku dźwięku: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sound</source>
        <translation>dźwięk</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: the sound %2 cannot be read (%3): %4.</source>
        <translation>%1: nie można odczytać dźwięku %2 (%3): %4.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: the sound %2 is no WAV file the program can play: %3.</source>
        <translation>%1: dźwięk %2 nie jest plikiem WAV, który program potrafi odtworzyć: %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: the sound %2 is silent: nothing is heard when it plays.</source>
        <translation>%1: dźwięk %2 jest samą ciszą: nic nie słychać, gdy jest odtwarzany.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: the sound %2 lasts %3 seconds, and while it plays the program takes no input, not even its close box. Keep sounds to %4 seconds or less.</source>
        <translation>%1: dźwięk %2 trwa %3 s, a gdy jest odtwarzany, program nie reaguje na nic, nawet na przycisk zamykania okna. Dźwięki powinny trwać najwyżej %4 s.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/CatalogueChecks.cpp" line="+12"/>
        <source>%1: the word is empty: Learn shows a blank label, and a Match Game try with it cannot be answered.</source>
        <translation>%1: słowo jest puste: Nauka pokaże pusty napis, a tury gry z tym słowem nie da się rozwiązać.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: no installed font can draw %2 of the word, which shows as empty boxes. Install a font for its script (the Noto fonts, Debian packages fonts-noto-core and fonts-noto-cjk, cover most).</source>
        <translation>%1: żadna zainstalowana czcionka nie potrafi narysować znaków %2 ze słowa, więc widać w ich miejscu puste kwadraty. Zainstaluj czcionkę dla tego pisma (czcionki Noto, pakiety Debiana fonts-noto-core i fonts-noto-cjk, obejmują większość pism).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: the word is too wide for the word label at %2 pixels and will be shown smaller, at %3 pixels.</source>
        <translation>%1: słowo jest za szerokie dla pola słowa przy %2 px i zostanie pokazane mniejszą czcionką, %3 px.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: the word is too wide for the word label even at the smallest size, %2 pixels: it will be broken over lines or cut off. Use a shorter word.</source>
        <translation>%1: słowo jest za szerokie dla pola słowa nawet przy najmniejszym rozmiarze, %2 px: zostanie podzielone na wiersze albo ucięte. Użyj krótszego słowa.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The font %1 is not installed (Debian package fonts-liberation), so words were measured in %2; the program shows them in %2 too until it is installed.</source>
        <translation>Czcionka %1 nie jest zainstalowana (pakiet Debiana fonts-liberation), więc słowa zmierzono czcionką %2; program też będzie je pokazywał czcionką %2, dopóki ta czcionka nie zostanie zainstalowana.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/CheckReport.cpp" line="+16"/>
        <source>Problem: </source>
        <translation>Problem: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: </source>
        <translation>Ostrzeżenie: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>picdata.txt line %1: </source>
        <translation>picdata.txt, wiersz %1: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Checked %1 in %2 categories: </source>
        <translation>Sprawdzono %2 kategorii (%1). </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 item</source>
        <translation>pozycje: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 items</source>
        <translation>pozycje: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2.
</source>
        <translation>%1, %2.
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 problem</source>
        <translation>Problemy: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 problems</source>
        <translation>Problemy: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 warning</source>
        <translation>ostrzeżenia: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 warnings</source>
        <translation>ostrzeżenia: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The program will run this content without a failure.</source>
        <translation>Program wyświetli tę zawartość bez błędów.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix the problems before a child uses the program with this content.</source>
        <translation>Usuń problemy, zanim dziecko zacznie korzystać z programu z tą zawartością.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/main.cpp" line="+61"/>
        <source>Checking %1</source>
        <translation>Sprawdzanie folderu %1</translation>
    </message>
</context>
<context>
    <name>LearnWindow</name>
    <message>
        <location filename="../learn/LearnWindow.cpp" line="+19"/>
        <source>Exit to Main Menu</source>
        <translation>Wyjdź do menu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Wstecz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next &gt;&gt;</source>
        <translation>Dalej &gt;&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Learn</source>
        <translation>Nauka</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>There are no pictures in this category yet.</source>
        <translation>W tej kategorii nie ma jeszcze obrazków.</translation>
    </message>
</context>
<context>
    <name>MachineVoice</name>
    <message>
        <location filename="../tools/tessary-record/MachineVoice.cpp" line="+165"/>
        <source>There is no word to say.</source>
        <translation>Nie ma słowa do wypowiedzenia.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The voice cannot say &quot;%1&quot;: it has letters Catalan does not use.</source>
        <translation>Ten głos nie wypowie &quot;%1&quot;: słowo zawiera litery, których nie używa się w języku katalońskim.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 could not say &quot;%2&quot;: %3</source>
        <translation>Program %1 nie zdołał wypowiedzieć &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+5"/>
        <source>%1 gave no sound for &quot;%2&quot;.</source>
        <translation>Program %1 nie wydał żadnego dźwięku dla &quot;%2&quot;.</translation>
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
        <translation>TWÓJ WYNIK: %1%2!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Try %1 of %2, score %3</source>
        <translation>Tura %1 z %2, wynik %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Right!</source>
        <translation>Dobrze!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not that one.</source>
        <translation>Nie ten.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Picture %1</source>
        <translation>Obrazek %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Match Game needs at least three pictures in this category.</source>
        <translation>Do gry potrzebne są co najmniej trzy obrazki w tej kategorii.</translation>
    </message>
</context>
<context>
    <name>MatchWindow</name>
    <message>
        <location filename="../match/MatchWindow.cpp" line="+43"/>
        <source>Match</source>
        <translation>Gra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try</source>
        <translation>Tura</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Score:</source>
        <translation>Wynik:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Match the word by clicking its picture!</source>
        <translation>Kliknij obrazek pasujący do słowa!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit to Main Menu</source>
        <translation>Wyjdź do menu</translation>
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
        <translation>Kategorie:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Learn</source>
        <translation>Nauka</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Match Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Learn %1</source>
        <translation>Nauka: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Match Game %1</source>
        <translation>Gra: %1</translation>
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
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ParentCopy</name>
    <message>
        <location filename="../tools/tessary-record/ParentCopy.cpp" line="+46"/>
        <location line="+94"/>
        <source>The folder %1 cannot be made.</source>
        <translation>Nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>%1 cannot be copied: %2.</source>
        <translation>Nie można skopiować %1: %2.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>%1 is there already and is not an empty folder. Choose a new folder for your copy.</source>
        <translation>%1 już istnieje i nie jest pustym folderem. Wybierz nowy folder na swoją kopię.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing can be written in %1: %2.</source>
        <translation>Nie można niczego zapisać w %1: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The icon cannot be written into the copy%1.</source>
        <translation>Nie można zapisać ikony w kopii%1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (there is none to write)</source>
        <translation> (brak ikony do zapisania)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The copy cannot be moved to %1.</source>
        <translation>Nie można przenieść kopii do %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The copy is made in %1, but its launcher %2 cannot be written (%3): start it as %1/tessary.</source>
        <translation>Kopia jest gotowa w %1, ale nie można zapisać jej skrótu %2 (%3): uruchamiaj ją poleceniem %1/tessary.</translation>
    </message>
</context>
<context>
    <name>PhotoChooser</name>
    <message>
        <location filename="../tools/tessary-record/PhotoChooser.cpp" line="+48"/>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Choose a picture</source>
        <translation>Wybierz obrazek</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG);;All files (*)</source>
        <translation>Obrazy (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG);;Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>PictureCrop</name>
    <message>
        <location filename="../tools/tessary-record/PictureCrop.cpp" line="+19"/>
        <source>%1 is not a file: choose a picture file (PNG or JPEG).</source>
        <translation>%1 nie jest plikiem: wybierz plik obrazu (PNG lub JPEG).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is %2 x %3 pixels, more than tessary-record reads (%4 megapixels at most). Save a smaller copy of it in a photo program, then choose that.</source>
        <translation>%1 ma %2 x %3 px, więcej niż tessary-record potrafi wczytać (najwyżej %4 megapikseli). Zapisz mniejszą kopię tego zdjęcia w programie do zdjęć i wybierz ją.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 ends early: the photo was not copied whole. Copy it again from the phone or camera, then choose the new copy.</source>
        <translation>Plik %1 kończy się za wcześnie: zdjęcie nie zostało skopiowane w całości. Skopiuj je jeszcze raz z telefonu lub aparatu i wybierz nową kopię.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 cannot be read as a picture (%2). Choose a PNG or JPEG file, or save the picture as one in a photo program first.</source>
        <translation>Nie można odczytać %1 jako obrazu (%2). Wybierz plik PNG lub JPEG albo najpierw zapisz obraz w jednym z tych formatów w programie do zdjęć.</translation>
    </message>
</context>
<context>
    <name>PlayRecord</name>
    <message>
        <location filename="../progress/RecordReader.cpp" line="+25"/>
        <location filename="../tools/tessary-record/ProgressSummary.cpp" line="+109"/>
        <source>Child</source>
        <translation>Dziecko</translation>
    </message>
    <message>
        <location filename="../progress/RecordSchema.cpp" line="+114"/>
        <source>nothing has been played yet</source>
        <translation>jeszcze nikt nie grał</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>it was made by a later Tessary (layout %1, this one knows %2)</source>
        <translation>został utworzony przez nowszą wersję programu Tessary (format %1, ta wersja zna format %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it has not been opened by this Tessary yet</source>
        <translation>ta wersja programu Tessary jeszcze go nie otwierała</translation>
    </message>
</context>
<context>
    <name>ProgramError</name>
    <message>
        <location filename="../core/ProgramError.cpp" line="+34"/>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subscript out of range</source>
        <translation>Indeks poza zakresem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type mismatch</source>
        <translation>Niezgodność typów</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input past end of file</source>
        <translation>Odczyt poza końcem pliku</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid picture</source>
        <translation>Nieprawidłowy obraz</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>File: %1</source>
        <translation>Plik: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line: %1</source>
        <translation>Wiersz: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Field: &quot;%1&quot;</source>
        <translation>Pole: &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../tools/tessary-record/ProgressDialog.cpp" line="+108"/>
        <source>C&amp;lear this child&apos;s record...</source>
        <translation>&amp;Wyczyść zapis gry tego dziecka...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Practise the words this child needs most</source>
        <translation>Ćwicz &amp;słowa, których to dziecko najbardziej potrzebuje</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No word missed yet.</source>
        <translation>Jeszcze żadnej pomyłki.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Progress</source>
        <translation>Postępy</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Known: right the last three times, on at least two different days. Only the Match Game counts: Learn shows the words, it does not ask them.</source>
        <translation>Znane: dobra odpowiedź trzy ostatnie razy, w co najmniej dwa różne dni. Liczy się tylko Gra: Nauka pokazuje słowa, ale o nie nie pyta.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Words</source>
        <translation>Słowa</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Missed most</source>
        <translation>Najczęściej mylone</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Child:</source>
        <translation>&amp;Dziecko:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Missed most:</source>
        <translation>&amp;Najczęściej mylone:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The Match Game then asks the words this child missed lately more often, and the words they know now and then.</source>
        <translation>Gra pyta wtedy częściej o słowa, w których ostatnio był błąd, a czasem o te już znane.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The record of play could not be changed: %1</source>
        <translation>Nie udało się zmienić zapisu gry: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The record of play could not be read: %1</source>
        <translation>Nie można odczytać zapisu gry: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 knows %2 of %3 words.</source>
        <translation>%1 zna %2 z %3 słów.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1
missed %2 of %3</source>
        <translation>%1
pomyłki: %2 z %3</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Score of each game (right answers of ten)</source>
        <translation>Wynik każdej gry (dobre odpowiedzi na dziesięć)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score of each game: no Match Game played yet</source>
        <translation>Wynik każdej gry: nie rozegrano jeszcze żadnej gry</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words known after each game</source>
        <translation>Znane słowa po każdej grze</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Words known after each game: no Match Game played yet</source>
        <translation>Znane słowa po każdej grze: nie rozegrano jeszcze żadnej gry</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Clear everything %1 has played from the record: every Match Game answer and every word seen in Learn? The words themselves stay. This cannot be undone.</source>
        <translation>Wyczyścić zapis gry dziecka %1: każdą odpowiedź w Grze i każde słowo obejrzane w Nauce? Same słowa zostaną. Tego nie można cofnąć.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear %1&apos;s record</source>
        <translation>Wyczyść zapis dziecka %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keep it</source>
        <translation>Zachowaj</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1&apos;s record could not be cleared: %2</source>
        <translation>Nie można wyczyścić zapisu gry dziecka %1: %2</translation>
    </message>
</context>
<context>
    <name>ProgressModel</name>
    <message>
        <location filename="../tools/tessary-record/ProgressModel.cpp" line="+31"/>
        <source>Word</source>
        <translation>Słowo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tries</source>
        <translation>Tury</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>Dobrze</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last seen</source>
        <translation>Ostatnio widziane</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+29"/>
        <source>Known</source>
        <translation>Znane</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>never</source>
        <translation>nigdy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not yet</source>
        <translation>Jeszcze nie</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (%2 of %3 known)</source>
        <translation>%1 (znane: %2 z %3)</translation>
    </message>
</context>
<context>
    <name>ProgressSummary</name>
    <message>
        <location filename="../tools/tessary-record/ProgressSummary.cpp" line="-3"/>
        <source>Child %1</source>
        <translation>Dziecko %1</translation>
    </message>
</context>
<context>
    <name>RecordAllDialog</name>
    <message>
        <location filename="../tools/tessary-record/RecordAllDialog.cpp" line="+56"/>
        <source>Record all</source>
        <translation>Nagraj wszystkie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Record</source>
        <translation>&amp;Nagraj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep and go on</source>
        <translation>Zapisz i dalej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Odsłuchaj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Skip</source>
        <translation>&amp;Pomiń</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop recording all</source>
        <translation>Zakończ nagrywanie wszystkich</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 records the word; Enter keeps it and shows the next word; Space plays it back; %2 skips the word; Escape stops.</source>
        <translation>%1 nagrywa słowo; Enter zapisuje je i pokazuje następne słowo; Spacja je odtwarza; %2 pomija słowo; Esc kończy.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Record all kept 1 take.</source>
        <translation>Zapisano 1 nagranie (Nagraj wszystkie).</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record all kept %1 takes.</source>
        <translation>Zapisane nagrania (Nagraj wszystkie): %1.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Recording: say the word, then press Enter. It stops by itself after %1 seconds.</source>
        <translation>Nagrywanie: powiedz słowo, a potem naciśnij Enter. Nagrywanie zatrzyma się samo po %1 sekundach.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The word may be cut off at its end. Space plays it back; Enter keeps it all the same; %1 records it again.</source>
        <translation>Koniec słowa mógł zostać ucięty. Spacja odtwarza nagranie; Enter mimo to je zapisuje; %1 nagrywa słowo ponownie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recorded %L1 s: Enter keeps it, Space plays it back, %2 records it again.</source>
        <translation>Nagrano %L1 s: Enter zapisuje nagranie, Spacja je odtwarza, %2 nagrywa słowo ponownie.</translation>
    </message>
    <message>
        <source>Recorded %1 s: Enter keeps it, Space plays it back, %2 records it again.</source>
        <translation type="vanished">Nagrano %1 s: Enter zapisuje nagranie, Spacja je odtwarza, %2 nagrywa słowo ponownie.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Kept %1.</source>
        <translation>Zapisano %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Every word has your voice already.</source>
        <translation>Każde słowo ma już twój głos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That was the last word without your voice.</source>
        <translation>To było ostatnie słowo bez twojego głosu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press Enter or Escape to go back to the words.</source>
        <translation>Naciśnij Enter lub Esc, aby wrócić do słów.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Word %1 of %2 without your voice.</source>
        <translation>Słowo %1 z %2 bez twojego głosu.</translation>
    </message>
</context>
<context>
    <name>RecordWindow</name>
    <message>
        <location filename="../tools/tessary-record/RecordWindow.cpp" line="+50"/>
        <source>Record Words</source>
        <translation>Nagrywanie słów</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecorderTexts.cpp" line="+62"/>
        <source>Open to look and listen: another tessary-record window is changing these words.</source>
        <translation>Otwarte tylko do oglądania i słuchania: w innym oknie tessary-record trwa zmiana tych słów.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No microphone was found: Play and Skip still work.</source>
        <translation>Nie znaleziono mikrofonu: Odsłuchaj i Pomiń nadal działają.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecordWindow.cpp" line="+106"/>
        <source>Recording: say the word. It stops by itself after %1 seconds.</source>
        <translation>Nagrywanie: powiedz słowo. Nagrywanie zatrzyma się samo po %1 sekundach.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/FolderWords.cpp" line="+85"/>
        <source>%1 is no longer in picdata.txt, which was changed outside tessary-record, so the take was not kept. The words are read again.</source>
        <translation>Słowa %1 nie ma już w pliku picdata.txt, który zmieniono poza tessary-record, więc nagrania nie zapisano. Słowa zostały odczytane ponownie.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecorderTexts.cpp" line="+7"/>
        <source>Kept &quot;%1&quot; as %2/%3.</source>
        <translation>Zapisano &quot;%1&quot; jako %2/%3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> That was the last word: close the window when you are done.</source>
        <translation> To było ostatnie słowo: zamknij okno, gdy skończysz.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecordWindow.cpp" line="+88"/>
        <source>%1 has no words.</source>
        <translation>Kategoria %1 nie ma słów.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Every word has a recorded voice.</source>
        <translation>Każde słowo ma nagrany głos.</translation>
    </message>
    <message>
        <location line="-184"/>
        <source> It is silent for now (Tessary plays its chime): press Record to say it, or leave it so.</source>
        <translation> Na razie jest bez dźwięku (Tessary odtwarza dzwonek): naciśnij Nagraj, aby je powiedzieć, albo zostaw tak.</translation>
    </message>
    <message>
        <location line="+251"/>
        <source>%1 is now %2, but its recorded voice still says %1. Record it again now?</source>
        <translation>Słowo %1 to teraz %2, ale nagrany głos nadal mówi %1. Nagrać je teraz od nowa?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Record now</source>
        <translation>Nagraj teraz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Later</source>
        <translation>Później</translation>
    </message>
</context>
<context>
    <name>RecorderPanel</name>
    <message>
        <location filename="../tools/tessary-record/RecorderPanel.cpp" line="+17"/>
        <source>Record</source>
        <translation>Nagraj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Odsłuchaj</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Record a&amp;ll...</source>
        <translation>Nagraj &amp;wszystkie...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Words in another language...</source>
        <translation>&amp;Słowa w innym języku...</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/ToolControls.cpp" line="+63"/>
        <source>Microphone level</source>
        <translation>Poziom mikrofonu</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecorderPanel.cpp" line="+25"/>
        <source>&amp;Go to</source>
        <translation>&amp;Przejdź do</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Next word not recorded</source>
        <translation>Następne nienagrane słowo</translation>
    </message>
</context>
<context>
    <name>RecorderTexts</name>
    <message>
        <location filename="../tools/tessary-record/RecorderTexts.cpp" line="-59"/>
        <source>recorded voice</source>
        <translation>nagrany głos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not recorded yet</source>
        <translation>jeszcze nienagrane</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a machine voice until you record yours</source>
        <translation>głos syntetyczny, dopóki nie nagrasz własnego</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>kept silent (Tessary plays its chime)</source>
        <translation>celowo bez dźwięku (Tessary odtwarza dzwonek)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no sound yet (Tessary plays its chime)</source>
        <translation>jeszcze bez dźwięku (Tessary odtwarza dzwonek)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 (no words)</source>
        <translation>%1 (brak słów)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (1 word)</source>
        <translation>%1 (1 słowo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (%2 words)</source>
        <translation>%1 (słowa: %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, word %2 of %3: %4. Recorded: %5 of %6 words.</source>
        <translation>%1, słowo %2 z %3: %4. Nagrane słowa: %5 z %6.</translation>
    </message>
</context>
<context>
    <name>RecordingFolder</name>
    <message>
        <location filename="../tools/tessary-record/RecordingFolder.cpp" line="+22"/>
        <source>The catalogue of %1 cannot be read, so there is nothing to record:

%2</source>
        <translation>Nie można odczytać pliku picdata.txt w %1, więc nie ma czego nagrywać:

%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Problem: </source>
        <translation>Problem: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The catalogue of %1 names no words, so there is nothing to record.</source>
        <translation>Plik picdata.txt w %1 nie zawiera żadnych słów, więc nie ma czego nagrywać.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source> (process %1)</source>
        <translation> (proces %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The words of %1 are open in another tessary-record window%2. One window at a time changes them: close the other one and press Try again, or look and listen here without changing anything.</source>
        <translation>Słowa w %1 są otwarte w innym oknie tessary-record%2. Słowa może zmieniać tylko jedno okno naraz: zamknij tamto i naciśnij Spróbuj ponownie albo oglądaj i słuchaj tutaj bez zmieniania czegokolwiek.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 will then have %2, and its Match Game needs %3 words: it will not open until %1 has %3 again.</source>
        <translation>Kategoria %1 będzie wtedy mieć %2, a jej gra potrzebuje %3 słów: nie otworzy się, dopóki kategoria %1 znów nie będzie mieć %3 słów.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 word</source>
        <translation>1 słowo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 words</source>
        <translation>%1 słowa</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>picdata.txt was changed by another program and names no words now, so there is nothing left to record or change, and tessary-record ends. Add words to it, or put back the copy .tessary-record-backup/picdata.txt, then start tessary-record again.</source>
        <translation>Plik picdata.txt został zmieniony przez inny program i nie zawiera teraz żadnych słów, więc nie ma już czego nagrywać ani zmieniać i tessary-record kończy działanie. Dodaj do niego słowa albo przywróć kopię .tessary-record-backup/picdata.txt, a potem uruchom tessary-record ponownie.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No microphone was found, so nothing can be recorded. Connect one, or choose an input in the desktop&apos;s sound settings, then start tessary-record again. Play and Skip still work.</source>
        <translation>Nie znaleziono mikrofonu, więc nie można nic nagrać. Podłącz mikrofon albo wybierz wejście w ustawieniach dźwięku systemu, a potem uruchom tessary-record ponownie. Odsłuchaj i Pomiń nadal działają.</translation>
    </message>
</context>
<context>
    <name>RetypeDialog</name>
    <message>
        <location filename="../tools/tessary-record/RetypeDialog.cpp" line="+56"/>
        <source>Words in another language</source>
        <translation>Słowa w innym języku</translation>
    </message>
    <message>
        <source>Type each word as your child hears it at home. Tab or Enter keeps the word and goes to the next one; each word is written to picdata.txt as soon as you leave it. Until you record your own voice for a word, Tessary says the voice it had.</source>
        <translation type="vanished">Wpisz każde słowo tak, jak dziecko słyszy je w domu. Tab lub Enter zapisuje słowo i przechodzi do następnego; każde słowo trafia do picdata.txt, gdy tylko je opuścisz. Dopóki nie nagrasz własnego głosu dla słowa, Tessary odtwarza głos, który słowo miało wcześniej.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type each word as your child hears it at home. Tab or Enter keeps the word and goes to the next one; each word is written to picdata.txt as soon as you leave it. Until you record your own voice for a word, Tessary plays the sound it had before.</source>
        <translation>Wpisz każde słowo tak, jak dziecko słyszy je w domu. Tab lub Enter zapisuje słowo i przechodzi do następnego; każde słowo trafia do picdata.txt, gdy tylko je opuścisz. Dopóki nie nagrasz własnego głosu dla słowa, Tessary odtwarza głos, który słowo miało wcześniej.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Picture</source>
        <translation>Obrazek</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Before</source>
        <translation>Wcześniej</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Word</source>
        <translation>Słowo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words</source>
        <translation>Słowa</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A machine voice can say the words until you record yours: install espeak-ng (sudo apt install espeak-ng) and open this window again.</source>
        <translation>Głos syntetyczny może wypowiadać słowa, dopóki nie nagrasz własnego: zainstaluj espeak-ng (sudo apt install espeak-ng) i otwórz to okno ponownie.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Use a machine voice until I record mine</source>
        <translation>Używaj głosu syntetycznego, dopóki nie nagram własnego</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Machine &amp;voice in</source>
        <translation>&amp;Głos syntetyczny:</translation>
    </message>
    <message>
        <source>Record &amp;all...</source>
        <translation type="vanished">Nagraj &amp;wszystkie...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Record a&amp;ll...</source>
        <translation>Nagraj &amp;wszystkie...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>1 word was typed anew.</source>
        <translation>Wpisano na nowo 1 słowo.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 words were typed anew.</source>
        <translation>Słowa wpisane na nowo: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 word was given a machine voice.</source>
        <translation>1 słowo otrzymało głos syntetyczny.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 words were given a machine voice.</source>
        <translation>Słowa, które otrzymały głos syntetyczny: %1.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Its machine voice says the new word.</source>
        <translation>Głos syntetyczny wypowiada teraz nowe słowo.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Every word has your voice, or a machine voice that says it.</source>
        <translation>Każde słowo ma twój głos albo głos syntetyczny, który je wypowiada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Making a machine voice for each word...</source>
        <translation>Tworzenie głosu syntetycznego dla każdego słowa...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>1 word has a machine voice now (%1).</source>
        <translation>1 słowo ma teraz głos syntetyczny (%1).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 words have a machine voice now (%2).</source>
        <translation>Słowa, które mają teraz głos syntetyczny: %1 (%2).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record all replaces it with yours, word by word.</source>
        <translation>Przyciskiem Nagraj wszystkie zastąpisz go swoim głosem, słowo po słowie.</translation>
    </message>
</context>
<context>
    <name>SoundSwitch</name>
    <message>
        <location filename="../widgets/SoundSwitch.cpp" line="+15"/>
        <source>&amp;Sound On/Off</source>
        <translation>&amp;Dźwięk wł./wył.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sound on</source>
        <translation>Dźwięk włączony</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sound off</source>
        <translation>Dźwięk wyłączony</translation>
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
        <translation>Dziecko z książkami i jabłkiem</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A dog and a cat in the sun</source>
        <translation>Pies i kot na słońcu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A basket of fruit</source>
        <translation>Koszyk owoców</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Begin</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Version %1 · pictures and words for young learners</source>
        <translation>Wersja %1 · obrazki i słowa dla najmłodszych</translation>
    </message>
</context>
<context>
    <name>SquareChooser</name>
    <message>
        <location filename="../tools/tessary-record/SquareChooser.cpp" line="+101"/>
        <source>Choose a picture</source>
        <translation>Wybierz obrazek</translation>
    </message>
</context>
<context>
    <name>TakeEnding</name>
    <message>
        <location filename="../tools/tessary-record/TakeEnding.cpp" line="+12"/>
        <source> Play it to hear what is there; Keep asks before keeping it.</source>
        <translation> Odsłuchaj nagranie, żeby usłyszeć, co się nagrało; Zapisz zapyta przed zapisaniem.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The microphone was lost during the take. Check that it is connected (or choose it in the desktop&apos;s sound settings), then Record the word again.</source>
        <translation>Mikrofon został odłączony podczas nagrywania. Sprawdź, czy jest podłączony (albo wybierz go w ustawieniach dźwięku systemu), a potem naciśnij Nagraj, aby nagrać słowo ponownie.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The take reached the %1-second limit while you were still speaking, so the word may be cut off. Record it again and say only the word.</source>
        <translation>Nagranie osiągnęło limit %1 s w trakcie mówienia, więc słowo mogło zostać ucięte. Nagraj je ponownie i powiedz tylko to słowo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The take was stopped while you were still speaking, so the word may be cut off. Record it again and press Stop after the word, or let it stop by itself.</source>
        <translation>Nagranie zatrzymano w trakcie mówienia, więc słowo mogło zostać ucięte. Nagraj je ponownie i naciśnij Zatrzymaj po słowie albo poczekaj, aż nagrywanie zatrzyma się samo.</translation>
    </message>
    <message>
        <source>Recorded %1 s. Play it to hear it, then Keep it, or Record again.</source>
        <translation type="vanished">Nagrano %1 s. Naciśnij Odsłuchaj, a potem Zapisz albo Nagraj, aby nagrać ponownie.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Recorded %L1 s. Play it to hear it, then Keep it, or Record again.</source>
        <translation>Nagrano %L1 s. Naciśnij Odsłuchaj, a potem Zapisz albo Nagraj, aby nagrać ponownie.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This take was cut short: the word may be missing its end. Keep it as the word&apos;s sound anyway?</source>
        <translation>To nagranie zostało przerwane: słowu może brakować końcówki. Mimo to zapisać je jako dźwięk słowa?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Keep anyway</source>
        <translation>Zapisz mimo to</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Do not keep</source>
        <translation>Nie zapisuj</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The take of &quot;%1&quot; is not kept yet: keep it as the word&apos;s sound before closing?</source>
        <translation>Nagranie &quot;%1&quot; nie zostało jeszcze zapisane: zapisać je jako dźwięk słowa przed zamknięciem?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> It was cut short: the word may be missing its end.</source>
        <translation> Zostało przerwane: słowu może brakować końcówki.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Keep and close</source>
        <translation>Zapisz i zamknij</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close without keeping</source>
        <translation>Zamknij bez zapisywania</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TakeProcessor</name>
    <message>
        <location filename="../tools/tessary-record/TakeProcessor.cpp" line="+246"/>
        <source>Nothing was heard: check the microphone and speak closer.</source>
        <translation>Nic nie było słychać: sprawdź mikrofon i mów bliżej.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That was too loud and sounds distorted: speak a little further from the microphone or more softly, and record the word again.</source>
        <translation>Było za głośno i dźwięk jest zniekształcony: mów trochę dalej od mikrofonu albo ciszej i nagraj słowo ponownie.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>That was too short for a word: press Record, say the whole word, then wait or press Stop.</source>
        <translation>To było za krótkie jak na słowo: naciśnij Nagraj, powiedz całe słowo, a potem poczekaj albo naciśnij Zatrzymaj.</translation>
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
        <translation>Użycie: tessary-check [--help | --version] [FOLDER | FOLDER/picdata.txt]

Sprawdza zawartość dla programu Tessary (picdata.txt, pics/, sounds/) tak, jak użyje
jej program, i od razu zgłasza wszystkie problemy. Bez FOLDER sprawdza folder,
w którym jest zainstalowany. Nie wymaga środowiska graficznego.

Kod wyjścia: 0, gdy Tessary pokaże całą zawartość bez błędu, 1, gdy nie, 2 przy
błędnym wierszu poleceń.

  FOLDER         folder programu do sprawdzenia albo jego plik picdata.txt
  -h, --help     pokazuje tę pomoc i kończy działanie
  -v, --version  pokazuje wersję i kończy działanie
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
        <translation type="vanished">Użycie: tessary-record [--help | --version] [FOLDER]

Własne słowa w folderze programu Tessary: dodawaj słowa ze zdjęć, zmieniaj, usuwaj
i przenoś słowa oraz nagrywaj do każdego słowa swój głos: widzisz obrazek i słowo,
nagrywasz je przez mikrofon (do 3 sekund), odsłuchujesz i zapisujesz jako dźwięk słowa
w sounds/. Nagrania są przycinane, oczyszczane z buczenia i wyrównywane do głośności
słów dostarczonych z programem Tessary; zastąpiony dźwięk jest raz zachowywany
w sounds/.tessary-record-backup/. Folder, którego nie możesz zmieniać (zainstalowany),
można najpierw skopiować.

  FOLDER         folder programu, w którym nagrywać (domyślnie ten, w którym jest ten
                 program); dla folderu, którego nie możesz zmieniać, najpierw
                 proponowana jest kopia
  -h, --help     pokazuje tę pomoc i kończy działanie
  -v, --version  pokazuje wersję i kończy działanie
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
        <translation>Użycie: tessary [--help | --version]
        tessary [--scan[=SECONDS] | --two-switches] [--hold=SECONDS]
                [--ignore=SECONDS] [--sign=SECONDS] [--keep]

Tessary uczy małe dzieci nazw codziennych rzeczy za pomocą obrazków i wypowiadanych
słów. Pokazuje zawartość folderu, w którym leży plik programu: picdata.txt, pics/
i sounds/. Samodzielnie przygotowaną zawartość sprawdzisz narzędziem tessary-check,
a własny głos do słów nagrasz narzędziem tessary-record.

Dostęp za pomocą przełączników, dla dziecka, które gra jednym lub dwoma przełącznikami
(dużym przyciskiem wysyłającym Spację lub Enter) zamiast myszą:
  --scan[=SECONDS]  jeden przełącznik: podświetlenie przechodzi po kolejnych opcjach
                    co SECONDS s (od 0.5 do 10, domyślnie 2); Spacja, Enter lub
                    kliknięcie wybiera podświetloną opcję
  --two-switches    dwa przełączniki: Spacja przesuwa podświetlenie, Enter wybiera
  --hold=SECONDS    naciśnięcie liczy się dopiero, gdy przełącznik jest przytrzymany
                    przez SECONDS s (od 0 do 5, domyślnie 0: od razu)
  --ignore=SECONDS  naciśnięcia w ciągu SECONDS s po wyborze są pomijane (od 0 do 5,
                    domyślnie 0)

Dla dziecka, które może nie słyszeć dźwięku odpowiedzi:
  --sign=SECONDS    ptaszek lub krzyżyk po odpowiedzi jest widoczny co najmniej
                    SECONDS s (od 0.6 do 5, domyślnie 0.6)

  --keep            zapamiętuje ustawienia z tego wiersza poleceń (a dla niepodanych
                    wartości domyślne) na wszystkie kolejne uruchomienia
Każde ustawienie, którego nie podano w wierszu poleceń, ma ostatnio zapamiętaną wartość.

  -h, --help     pokazuje tę pomoc i kończy działanie
  -v, --version  pokazuje wersję i kończy działanie
</translation>
    </message>
    <message>
        <location filename="../core/Translations.cpp" line="+75"/>
        <source>  --language=CODE  speak another language than the desktop&apos;s, one of:
</source>
        <translation>  --language=CODE  używa innego języka niż pulpit, jednego z:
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
        <translation>Użycie: tessary-record [--help | --version] [FOLDER]
        tessary-record --export-progress FILE

Własne słowa w folderze programu Tessary: dodawaj słowa ze zdjęć, zmieniaj, usuwaj
i przenoś słowa oraz nagrywaj do każdego słowa swój głos: widzisz obrazek i słowo,
nagrywasz je przez mikrofon (do 3 sekund), odsłuchujesz i zapisujesz jako dźwięk słowa
w sounds/. Nagrania są przycinane, oczyszczane z buczenia i wyrównywane do głośności
słów dostarczonych z programem Tessary; zastąpiony dźwięk jest raz zachowywany
w sounds/.tessary-record-backup/. Folder, którego nie możesz zmieniać (zainstalowany),
można najpierw skopiować.

  FOLDER         folder programu, w którym nagrywać (domyślnie ten, w którym jest ten
                 program); dla folderu, którego nie możesz zmieniać, najpierw
                 proponowana jest kopia
  --export-progress FILE
                 zapisuje do FILE jako CSV każdą odpowiedź, której dzieci udzieliły
                 w grze, jeden wiersz na odpowiedź (- to standardowe wyjście), bez okna
  -h, --help     pokazuje tę pomoc i kończy działanie
  -v, --version  pokazuje wersję i kończy działanie
</translation>
    </message>
</context>
<context>
    <name>VoiceStore</name>
    <message>
        <location filename="../tools/tessary-record/VoiceStore.cpp" line="+71"/>
        <source>The catalogue names no sound file for this word, so there is nowhere to keep it. Name one in picdata.txt first.</source>
        <translation>Plik picdata.txt nie podaje pliku dźwięku dla tego słowa, więc nie ma gdzie zapisać nagrania. Najpierw wpisz nazwę pliku w picdata.txt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The sound &quot;%1&quot; leads outside the folder sounds/, where the program never looks. Change the name in picdata.txt first.</source>
        <translation>Dźwięk &quot;%1&quot; prowadzi poza folder sounds/, a program nigdy tam nie zagląda. Najpierw zmień nazwę w picdata.txt.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 cannot be read to keep a copy of it: %2.</source>
        <translation>Nie można odczytać %1, aby zachować jego kopię: %2.</translation>
    </message>
</context>
<context>
    <name>WhoWindow</name>
    <message>
        <location filename="../app/WhoWindow.cpp" line="+36"/>
        <location line="+3"/>
        <source>Who is playing?</source>
        <translation>Kto gra?</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Child %1</source>
        <translation>Dziecko %1</translation>
    </message>
</context>
<context>
    <name>WindowRunner</name>
    <message>
        <location filename="../widgets/WindowRunner.cpp" line="+46"/>
        <source>An unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>WordDialog</name>
    <message>
        <location filename="../tools/tessary-record/WordDialog.cpp" line="+31"/>
        <source>Picture file</source>
        <translation>Plik obrazu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type its path and press Enter, or choose it</source>
        <translation>Wpisz ścieżkę i naciśnij Enter albo wybierz plik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose...</source>
        <translation>Wybierz...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The part to keep</source>
        <translation>Część do zachowania</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>As the child sees it</source>
        <translation>Tak, jak widzi to dziecko</translation>
    </message>
    <message>
        <source>Word</source>
        <translation type="vanished">Słowo</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Drag the square, or its corner to size it.</source>
        <translation>Przeciągnij kwadrat, aby go przesunąć, albo jego róg, aby zmienić rozmiar.</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>&amp;Word:</source>
        <translation>&amp;Słowo:</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>&amp;Picture file (PNG or JPEG):</source>
        <translation>&amp;Plik obrazu (PNG lub JPEG):</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>As the child sees it:</source>
        <translation>Tak, jak widzi to dziecko:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Keep</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>On this screen Tessary shows its %1 x %1 twin.</source>
        <translation>Na tym ekranie Tessary pokazuje jego wersję @2x, %1 x %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1 x %1 pixels, as Learn shows it.</source>
        <translation>W rozmiarze %1 x %1 px, tak jak w oknie Nauka.</translation>
    </message>
</context>
<context>
    <name>WordEdits</name>
    <message>
        <location filename="../tools/tessary-record/WordEdits.cpp" line="+42"/>
        <source>Add a word to %1</source>
        <translation>Dodaj słowo do kategorii %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Change &quot;%1&quot;</source>
        <translation>Zmień &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>&quot;%1&quot; is the folder&apos;s last word, and Tessary needs at least one. Add another word first.</source>
        <translation>&quot;%1&quot; to ostatnie słowo w folderze, a program Tessary potrzebuje co najmniej jednego. Najpierw dodaj inne słowo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove &quot;%1&quot; from %2? Its picture and sound are kept in the folders pics/%3 and sounds/%3, not deleted.</source>
        <translation>Usunąć &quot;%1&quot; z kategorii %2? Obrazek i dźwięk słowa zostaną zachowane w folderach pics/%3 i sounds/%3, a nie skasowane.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Add another word first.</source>
        <translation>Najpierw dodaj inne słowo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Move &quot;%1&quot; to %2? </source>
        <translation>Przenieść &quot;%1&quot; do kategorii %2? </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move</source>
        <translation>Przenieś</translation>
    </message>
</context>
<context>
    <name>WordListModel</name>
    <message>
        <location filename="../tools/tessary-record/WordListModel.cpp" line="+27"/>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 z %3)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>  (your voice)</source>
        <translation>  (twój głos)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  (machine voice)</source>
        <translation>  (głos syntetyczny)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  (silent)</source>
        <translation>  (bez dźwięku)</translation>
    </message>
</context>
<context>
    <name>WordListPanel</name>
    <message>
        <location filename="../tools/tessary-record/WordListPanel.cpp" line="+21"/>
        <source>Words</source>
        <translation>Słowa</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Add word...</source>
        <translation>&amp;Dodaj słowo...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Change...</source>
        <translation>&amp;Zmień...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove...</source>
        <translation>&amp;Usuń...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C&amp;hildren...</source>
        <translation>Dz&amp;ieci...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Progress...</source>
        <translation>P&amp;ostępy...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(a category)</source>
        <translation>(kategoria)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Move to</source>
        <translation>P&amp;rzenieś do</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Undo: %1</source>
        <translation>Cofnij: %1</translation>
    </message>
</context>
<context>
    <name>WriteAdvice</name>
    <message>
        <location filename="../tools/tessary-record/WriteAdvice.cpp" line="+77"/>
        <source>The folder %1 cannot be made</source>
        <translation>Nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be written</source>
        <translation>Nie można zapisać %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be written: %2.</source>
        <translation>Nie można zapisać %1: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Nothing was changed.</source>
        <translation> Nic nie zmieniono.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+63"/>
        <source>The folder %1 cannot be written (%2), so no word could be kept in it.</source>
        <translation>Nie można zapisywać w folderze %1 (%2), więc nie da się w nim zapisać żadnego słowa.</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>, so the take was not kept.</source>
        <translation>, więc nagrania nie zapisano.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, so nothing was changed.</source>
        <translation>, więc nic nie zmieniono.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>press Keep again</source>
        <translation>naciśnij ponownie Zapisz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>try it again</source>
        <translation>spróbuj ponownie</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Make room on the disk, then start tessary-record again.</source>
        <translation> Zwolnij miejsce na dysku, a potem uruchom tessary-record ponownie.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Make room on the disk, then %1.</source>
        <translation> Zwolnij miejsce na dysku, a potem %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> It is yours: allow writing to it, then start tessary-record again:

%1
tessary-record %2</source>
        <translation> Ten folder należy do ciebie: zezwól na zapis w nim, a potem uruchom tessary-record ponownie:

%1
tessary-record %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> The folder %1 is yours: allow writing to it, then %2:

%3</source>
        <translation> Folder %1 należy do ciebie: zezwól na zapis w nim, a potem %2:

%3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Copy the whole program folder, program included, make the copy yours to change, and record into the copy:

</source>
        <translation> Skopiuj cały folder programu, razem z programem, nadaj sobie prawo do zmian w kopii i nagrywaj w kopii:

</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> It lies on a disk that cannot be written.</source>
        <translation> Folder znajduje się na dysku tylko do odczytu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> It belongs to root: the installed program&apos;s folder belongs to its package, and an update would overwrite it.</source>
        <translation> Folder należy do użytkownika root: folder zainstalowanego programu należy do jego pakietu, a aktualizacja by go nadpisała.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> It belongs to %1.</source>
        <translation> Folder należy do użytkownika %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Then start Tessary from the copy: %1/tessary</source>
        <translation>Potem uruchom Tessary z kopii: %1/tessary</translation>
    </message>
</context>
<context>
    <name>tessary-record</name>
    <message>
        <location filename="../tools/tessary-record/main.cpp" line="+65"/>
        <source>

tessary-record can make your own copy of it in one step, with a launcher &quot;Tessary: %1&quot; in your desktop&apos;s menu so that your child starts your copy. Make it in %2?</source>
        <translation>

tessary-record może jednym krokiem zrobić twoją własną kopię, ze skrótem &quot;Tessary: %1&quot; w menu aplikacji, tak aby dziecko uruchamiało twoją kopię. Utworzyć ją w %2?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>

Or make it yourself in a terminal:

</source>
        <translation>

Można też zrobić to ręcznie w terminalu:

</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make my copy</source>
        <translation>Utwórz moją kopię</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose another folder...</source>
        <translation>Wybierz inny folder...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+38"/>
        <location line="+83"/>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>A new folder for your copy</source>
        <translation>Nowy folder na twoją kopię</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your copy is %1, and &quot;Tessary: %2&quot; in your desktop&apos;s menu starts Tessary on it. Your words go into it now.</source>
        <translation>Twoja kopia to %1, a &quot;Tessary: %2&quot; w menu aplikacji uruchamia w niej program Tessary. Twoje słowa trafią teraz do niej.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Make a new copy</source>
        <translation>Utwórz nową kopię</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You have %1 copies of Tessary. Which one do you want to change?</source>
        <translation>Liczba kopii programu Tessary: %1. Którą z nich chcesz zmienić?</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Look and listen</source>
        <translation>Oglądaj i słuchaj</translation>
    </message>
</context>
</TS>
