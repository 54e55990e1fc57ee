<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Catalog</name>
    <message>
        <location filename="../catalog/Catalog.h" line="+29"/>
        <source>Foods</source>
        <translation>Essen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kitchen</source>
        <translation>Küche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Around the House</source>
        <translation>Im Haus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clothing</source>
        <translation>Kleidung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Animals</source>
        <translation>Tiere</translation>
    </message>
</context>
<context>
    <name>CatalogEditor</name>
    <message>
        <location filename="../tools/tessary-record/CatalogEditor.cpp" line="+42"/>
        <source>The catalogue of %1 cannot be read, so no word can be changed:

%2</source>
        <translation>Der Katalog von %1 kann nicht gelesen werden, daher lässt sich kein Wort ändern:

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
        <translation>Geben Sie zuerst das Wort ein: Das Kind sieht es unter dem Bild und hört es.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A word cannot hold a double quote (&quot;) or a line break: the catalogue would end the word there. Leave it out.</source>
        <translation>Ein Wort darf kein doppeltes Anführungszeichen (&quot;) und keinen Zeilenumbruch enthalten: Der Katalog würde das Wort dort beenden. Lassen Sie es weg.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 already has the word %2: the Match Game could show both and count only one as right. Choose another word, or change that one.</source>
        <translation>%1 enthält das Wort %2 schon: Das Suchspiel könnte beide zeigen und nur eines als richtig werten. Wählen Sie ein anderes Wort oder ändern Sie das vorhandene.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 already holds %2 words, as many as a category can. Remove one first, or add the word to another category.</source>
        <translation>%1 enthält schon %2 Wörter, so viele, wie eine Kategorie fassen kann. Entfernen Sie zuerst eines oder fügen Sie das Wort einer anderen Kategorie hinzu.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>picdata.txt was changed by another program since tessary-record read it, so nothing was written. It has been read again: look the words over and do it again.</source>
        <translation>picdata.txt wurde von einem anderen Programm geändert, seit tessary-record die Datei gelesen hat, daher wurde nichts geschrieben. Sie wurde neu eingelesen: Sehen Sie die Wörter durch und wiederholen Sie den Schritt.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>There is no change to undo.</source>
        <translation>Es gibt keine Änderung, die rückgängig gemacht werden kann.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>picdata.txt was changed since, so the last change cannot be undone.</source>
        <translation>picdata.txt wurde inzwischen geändert, daher lässt sich die letzte Änderung nicht rückgängig machen.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/FolderFiles.cpp" line="+159"/>
        <source>%1 cannot be put back: %2, so nothing was undone.</source>
        <translation>%1 kann nicht wiederhergestellt werden: %2, daher wurde nichts rückgängig gemacht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a file of that name is there now</source>
        <translation>dort liegt jetzt eine Datei mit diesem Namen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its copy %1 is gone</source>
        <translation>die Kopie %1 ist nicht mehr da</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/CatalogEditor.cpp" line="+13"/>
        <source>Undone: %1</source>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+49"/>
        <source>Choose a picture for the word first.</source>
        <translation>Wählen Sie zuerst ein Bild für das Wort.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Added %1 to %2 as word %3.</source>
        <translation>%1 wurde als Wort %3 zu %2 hinzugefügt.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 is now %2.</source>
        <translation>%1 heißt jetzt %2.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 has its new picture.</source>
        <translation>%1 hat jetzt das neue Bild.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Removed %1 from %2. Its files are kept in pics/%3 and sounds/%3.</source>
        <translation>%1 wurde aus %2 entfernt. Die Dateien werden in pics/%3 und sounds/%3 aufbewahrt.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is already the %2 word of %3.</source>
        <translation>%1 ist schon das %2 Wort in %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>first</source>
        <translation>erste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>last</source>
        <translation>letzte</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is now word %2 of %3.</source>
        <translation>%1 ist jetzt Wort %2 in %3.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is in %2 already.</source>
        <translation>%1 ist schon in %2.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Moved %1 to %2.</source>
        <translation>%1 wurde nach %2 verschoben.</translation>
    </message>
</context>
<context>
    <name>Children</name>
    <message>
        <location filename="../progress/Children.cpp" line="+90"/>
        <source>The last child stays: Tessary keeps the play of one at least.</source>
        <translation>Das letzte Kind bleibt: Tessary bewahrt immer auf, was mindestens ein Kind spielt.</translation>
    </message>
</context>
<context>
    <name>ChildrenDialog</name>
    <message>
        <location filename="../tools/tessary-record/ChildrenDialog.cpp" line="+38"/>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Type the child&apos;s name first.</source>
        <translation>Geben Sie zuerst den Namen des Kindes ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a photo first.</source>
        <translation>Wählen Sie zuerst ein Foto.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+2"/>
        <source>Children</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;name...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Photo...</source>
        <translation>&amp;Foto...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove...</source>
        <translation>&amp;Entfernen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Tessary keeps what each child plays. With two children or more it asks who is playing when it starts.</source>
        <translation>Tessary bewahrt auf, was jedes Kind spielt. Bei zwei oder mehr Kindern fragt es beim Start, wer spielt.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Child %1 (no name yet)</source>
        <translation>Kind %1 (noch ohne Namen)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The record of play could not be changed: %1</source>
        <translation>Das Spielprotokoll konnte nicht geändert werden: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add a child</source>
        <translation>Ein Kind hinzufügen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A photo of %1</source>
        <translation>Ein Foto von %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove %1? Everything Tessary keeps of what %1 played goes with them.</source>
        <translation>%1 entfernen? Alles, was Tessary vom Spielen von %1 aufbewahrt, wird ebenfalls entfernt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../core/AccessSettings.cpp" line="+10"/>
        <source>--scan takes the seconds between two steps, from 0.5 to 10</source>
        <translation>--scan erwartet die Sekunden zwischen zwei Schritten, von 0.5 bis 10</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--hold takes the seconds a switch is held before a press counts, from 0 to 5</source>
        <translation>--hold erwartet die Sekunden, die ein Schalter gehalten wird, bevor ein Druck zählt, von 0 bis 5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--ignore takes the seconds after a pick in which presses are ignored, from 0 to 5</source>
        <translation>--ignore erwartet die Sekunden nach einer Wahl, in denen Drücke ignoriert werden, von 0 bis 5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--sign takes the seconds an answer&apos;s sign shows, from 0.6 to 5</source>
        <translation>--sign erwartet die Sekunden, die das Zeichen nach einer Antwort sichtbar bleibt, von 0.6 bis 5</translation>
    </message>
    <message>
        <location filename="../core/CommandLine.cpp" line="+52"/>
        <source>a file is needed (- for standard output)</source>
        <translation>eine Datei wird benötigt (- für die Standardausgabe)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>no such language; these are built in: </source>
        <translation>keine solche Sprache; eingebaut sind: </translation>
    </message>
    <message>
        <location line="+99"/>
        <source>unknown option</source>
        <translation>unbekannte Option</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unexpected argument</source>
        <translation>unerwartetes Argument</translation>
    </message>
</context>
<context>
    <name>ContentCheck</name>
    <message>
        <location filename="../tools/tessary-check/CatalogueChecks.cpp" line="+21"/>
        <source>line </source>
        <translation>Zeile </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lines %1 and %2</source>
        <translation>Zeilen %1 und %2</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/MediaChecks.cpp" line="+49"/>
        <source>every picture is missing, so the program stops with an error when it comes to show the first one</source>
        <translation>alle Bilder fehlen, daher bricht das Programm mit einem Fehler ab, sobald es das erste zeigen soll</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>every sound is missing, so the program plays its chime instead of each one</source>
        <translation>alle Tondateien fehlen, daher spielt das Programm statt jeder einzelnen seinen Glockenton</translation>
    </message>
    <message>
        <location line="+213"/>
        <source>The Match Game&apos;s answer cue</source>
        <translation>Das Antwortsignal des Suchspiels</translation>
    </message>
    <message>
        <location line="-202"/>
        <source>There is no folder %1/ in %2: %3.</source>
        <translation>In %2 gibt es keinen Ordner %1/: %3.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/CatalogueChecks.cpp" line="+32"/>
        <source>%1: %2 after the last item looks like items: these items are not read: raise the count of %1</source>
        <translation>%1: %2 nach dem letzten Eintrag sieht nach Einträgen aus: Diese Einträge werden nicht gelesen: Erhöhen Sie die Anzahl von %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 after the last item look like items: these items are not read: raise the count of %1</source>
        <translation>%1: %2 nach dem letzten Eintrag sehen nach Einträgen aus: Diese Einträge werden nicht gelesen: Erhöhen Sie die Anzahl von %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> on line %1 from %2 to %3.</source>
        <translation> in Zeile %1 von %2 auf %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> on line %1; at most %2 items fit in a category.</source>
        <translation> in Zeile %1; eine Kategorie fasst höchstens %2 Einträge.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>picture file name</source>
        <translation>Bilddateiname</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sound file name</source>
        <translation>Tondateiname</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: the %2 is written %3 but read as %4: a quoted field ends at its next double quote and the rest is dropped. A field cannot hold a double quote; write &apos; instead.</source>
        <translation>%1: Das Feld „%2“ ist als %3 geschrieben, wird aber als %4 gelesen: Ein Feld in Anführungszeichen endet beim nächsten doppelten Anführungszeichen, der Rest fällt weg. Ein Feld kann kein doppeltes Anführungszeichen enthalten; schreiben Sie stattdessen &apos;.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 has no items: Learn shows a message instead of opening, and so does the Match Game.</source>
        <translation>%1 hat keine Einträge: „Lernen“ zeigt eine Meldung, statt sich zu öffnen, und das Suchspiel ebenso.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 has %2 item: the Match Game needs at least %3 and will not start.</source>
        <translation>%1 hat %2 Eintrag: Das Suchspiel braucht mindestens %3 und startet nicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 has %2 items: the Match Game needs at least %3 and will not start.</source>
        <translation>%1 hat %2 Einträge: Das Suchspiel braucht mindestens %3 und startet nicht.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, item %2 (%3)</source>
        <translation>%1, Eintrag %2 (%3)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: the same word as item %2%3. The Match Game may show both pictures in one try and count only one of them as right.</source>
        <translation>%1: dasselbe Wort wie Eintrag %2%3. Das Suchspiel kann beide Bilder in einer Runde zeigen und nur eines davon als richtig werten.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> (line %1)</source>
        <translation> (Zeile %1)</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/MediaChecks.cpp" line="-38"/>
        <source> It stands in curly quotes (“ ”), as a word processor writes them; they are not field quotes, so they are read as part of the name. Write straight double quotes (&quot;) or none, or save picdata.txt from a plain text editor.</source>
        <translation> Der Name steht in typografischen Anführungszeichen (“ ”), wie ein Textverarbeitungsprogramm sie schreibt; das sind keine Feld-Anführungszeichen, daher werden sie als Teil des Namens gelesen. Schreiben Sie gerade doppelte Anführungszeichen (&quot;) oder keine, oder speichern Sie picdata.txt aus einem einfachen Texteditor.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>%1: the %2 %3 is found only as %4. The program takes it, but write the name as the file is named.</source>
        <translation>%1: Die %2 %3 gibt es nur als %4. Das Programm nimmt sie, aber schreiben Sie den Namen so, wie die Datei heißt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: the %2 %3 is missing from %4/: %5.%6</source>
        <translation>%1: Die %2 %3 fehlt in %4/: %5.%6</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: the %2 %3 is not in %4/ as written, and several files there differ from it only in letter case, so the program takes none of them: %5.</source>
        <translation>%1: Die %2 %3 liegt nicht in dieser Schreibweise in %4/, und mehrere Dateien dort unterscheiden sich davon nur in der Groß- und Kleinschreibung, daher nimmt das Programm keine davon: %5.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: the %2 %3 leads outside the folder %4/; the program looks for content only inside it: %5.</source>
        <translation>%1: Die %2 %3 führt aus dem Ordner %4/ hinaus; das Programm sucht Inhalte nur darin: %5.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the program stops with an error when it comes to show it</source>
        <translation>das Programm bricht mit einem Fehler ab, sobald es das Bild zeigen soll</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: no picture file is named: %2.</source>
        <translation>%1: Es ist keine Bilddatei angegeben: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>picture</source>
        <translation>Bilddatei</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: the picture %2 cannot be loaded.%3 So %4.</source>
        <translation>%1: Das Bild %2 lässt sich nicht laden.%3 Folge: %4.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: the picture %2 is %3 x %4 pixels; a picture box shows only its top left %5 x %6. To make it fit, ImageMagick (Debian package imagemagick) makes a %5 x %6 square of its middle; in the program folder: convert %7 -resize &apos;%8^&apos; -gravity center -extent %8 %7</source>
        <translation>%1: Das Bild %2 ist %3 x %4 Pixel groß; ein Bildfeld zeigt davon nur den Ausschnitt oben links mit %5 x %6. Damit es passt, macht ImageMagick (Debian-Paket imagemagick) aus seiner Mitte ein Quadrat von %5 x %6; im Programmordner: convert %7 -resize &apos;%8^&apos; -gravity center -extent %8 %7</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>screens of a higher density show the picture itself instead</source>
        <translation>Bildschirme mit höherer Pixeldichte zeigen stattdessen das Bild selbst</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: the twin %2 of the picture is %3 x %4 pixels, not twice its %5 x %6: %7.</source>
        <translation>%1: Die hochauflösende Fassung %2 des Bildes ist %3 x %4 Pixel groß, nicht doppelt so groß wie dessen %5 x %6: %7.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: the twin %2 of the picture shows another picture (one put in the picture&apos;s place, its old twin left beside it?): %3. Remove the twin, or make it again from the picture at twice its size.</source>
        <translation>%1: Die hochauflösende Fassung %2 des Bildes zeigt ein anderes Bild (wurde das Bild ersetzt und die alte Fassung daneben liegen gelassen?): %3. Entfernen Sie die Fassung oder erstellen Sie sie neu aus dem Bild in doppelter Größe.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: the twin %2 of the picture cannot be loaded.%3 So %4.</source>
        <translation>%1: Die hochauflösende Fassung %2 des Bildes lässt sich nicht laden.%3 Folge: %4.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the program plays its chime instead</source>
        <translation>das Programm spielt stattdessen seinen Glockenton</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: no sound file is named: %2.</source>
        <translation>%1: Es ist keine Tondatei angegeben: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sound</source>
        <translation>Tondatei</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: the sound %2 cannot be read (%3): %4.</source>
        <translation>%1: Die Tondatei %2 lässt sich nicht lesen (%3): %4.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: the sound %2 is no WAV file the program can play: %3.</source>
        <translation>%1: Die Tondatei %2 ist keine WAV-Datei, die das Programm abspielen kann: %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: the sound %2 is silent: nothing is heard when it plays.</source>
        <translation>%1: Die Tondatei %2 ist stumm: Beim Abspielen ist nichts zu hören.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: the sound %2 lasts %3 seconds, and while it plays the program takes no input, not even its close box. Keep sounds to %4 seconds or less.</source>
        <translation>%1: Die Tondatei %2 dauert %3 Sekunden, und solange sie läuft, nimmt das Programm keine Eingaben an, nicht einmal über den Schließen-Knopf. Halten Sie Töne bei höchstens %4 Sekunden.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/CatalogueChecks.cpp" line="+12"/>
        <source>%1: the word is empty: Learn shows a blank label, and a Match Game try with it cannot be answered.</source>
        <translation>%1: Das Wort ist leer: „Lernen“ zeigt ein leeres Wortfeld, und eine Runde im Suchspiel mit diesem Wort lässt sich nicht beantworten.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: no installed font can draw %2 of the word, which shows as empty boxes. Install a font for its script (the Noto fonts, Debian packages fonts-noto-core and fonts-noto-cjk, cover most).</source>
        <translation>%1: Keine installierte Schrift kann die Zeichen %2 des Wortes darstellen; sie erscheinen als leere Kästchen. Installieren Sie eine Schrift für sein Schriftsystem (die Noto-Schriften, Debian-Pakete fonts-noto-core und fonts-noto-cjk, decken die meisten ab).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: the word is too wide for the word label at %2 pixels and will be shown smaller, at %3 pixels.</source>
        <translation>%1: Das Wort ist bei %2 Pixeln zu breit für das Wortfeld und wird kleiner gezeigt, mit %3 Pixeln.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: the word is too wide for the word label even at the smallest size, %2 pixels: it will be broken over lines or cut off. Use a shorter word.</source>
        <translation>%1: Das Wort ist selbst in der kleinsten Größe, %2 Pixel, zu breit für das Wortfeld: Es wird umbrochen oder abgeschnitten. Nehmen Sie ein kürzeres Wort.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The font %1 is not installed (Debian package fonts-liberation), so words were measured in %2; the program shows them in %2 too until it is installed.</source>
        <translation>Die Schrift %1 ist nicht installiert (Debian-Paket fonts-liberation), daher wurden die Wörter in %2 gemessen; das Programm zeigt sie ebenfalls in %2, bis sie installiert ist.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/CheckReport.cpp" line="+16"/>
        <source>Problem: </source>
        <translation>Problem: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: </source>
        <translation>Warnung: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>picdata.txt line %1: </source>
        <translation>picdata.txt Zeile %1: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Checked %1 in %2 categories: </source>
        <translation>%1 in %2 Kategorien geprüft: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 item</source>
        <translation>%1 Eintrag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 items</source>
        <translation>%1 Einträge</translation>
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
        <translation>%1 Problem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 problems</source>
        <translation>%1 Probleme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 warning</source>
        <translation>%1 Warnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 warnings</source>
        <translation>%1 Warnungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The program will run this content without a failure.</source>
        <translation>Das Programm läuft mit diesen Inhalten fehlerfrei.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix the problems before a child uses the program with this content.</source>
        <translation>Beheben Sie die Probleme, bevor ein Kind das Programm mit diesen Inhalten benutzt.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/main.cpp" line="+61"/>
        <source>Checking %1</source>
        <translation>%1 wird geprüft</translation>
    </message>
</context>
<context>
    <name>LearnWindow</name>
    <message>
        <location filename="../learn/LearnWindow.cpp" line="+19"/>
        <source>Exit to Main Menu</source>
        <translation>Zum Menü</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Zurück</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next &gt;&gt;</source>
        <translation>Weiter &gt;&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Learn</source>
        <translation>Lernen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>There are no pictures in this category yet.</source>
        <translation>In dieser Kategorie gibt es noch keine Bilder.</translation>
    </message>
</context>
<context>
    <name>MachineVoice</name>
    <message>
        <location filename="../tools/tessary-record/MachineVoice.cpp" line="+165"/>
        <source>There is no word to say.</source>
        <translation>Es gibt kein Wort zum Sprechen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The voice cannot say &quot;%1&quot;: it has letters Catalan does not use.</source>
        <translation>Die Stimme kann „%1“ nicht sprechen: Das Wort enthält Buchstaben, die es im Katalanischen nicht gibt.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 could not say &quot;%2&quot;: %3</source>
        <translation>%1 konnte „%2“ nicht sprechen: %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+5"/>
        <source>%1 gave no sound for &quot;%2&quot;.</source>
        <translation>%1 hat für „%2“ keinen Ton erzeugt.</translation>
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
        <translation>DU HAST %1%2 RICHTIG!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Try %1 of %2, score %3</source>
        <translation>Runde %1 von %2, Punkte: %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Right!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not that one.</source>
        <translation>Leider nicht.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Picture %1</source>
        <translation>Bild %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Match Game needs at least three pictures in this category.</source>
        <translation>Für das Suchspiel braucht diese Kategorie mindestens drei Bilder.</translation>
    </message>
</context>
<context>
    <name>MatchWindow</name>
    <message>
        <location filename="../match/MatchWindow.cpp" line="+43"/>
        <source>Match</source>
        <translation>Suchspiel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try</source>
        <translation>Zug</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Score:</source>
        <translation>Stand:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Match the word by clicking its picture!</source>
        <translation>Klick auf das passende Bild!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit to Main Menu</source>
        <translation>Zum Menü</translation>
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
        <translation>Kategorien:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Learn</source>
        <translation>Lernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Match Game</source>
        <translation>Suchspiel</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Learn %1</source>
        <translation>Lernen: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Match Game %1</source>
        <translation>Suchspiel: %1</translation>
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
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>%1 cannot be copied: %2.</source>
        <translation>%1 kann nicht kopiert werden: %2.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>%1 is there already and is not an empty folder. Choose a new folder for your copy.</source>
        <translation>%1 gibt es schon, und es ist kein leerer Ordner. Wählen Sie einen neuen Ordner für Ihre Kopie.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing can be written in %1: %2.</source>
        <translation>In %1 kann nichts geschrieben werden: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The icon cannot be written into the copy%1.</source>
        <translation>Das Symbol kann nicht in die Kopie geschrieben werden%1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (there is none to write)</source>
        <translation> (es ist keines vorhanden)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The copy cannot be moved to %1.</source>
        <translation>Die Kopie kann nicht nach %1 verschoben werden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The copy is made in %1, but its launcher %2 cannot be written (%3): start it as %1/tessary.</source>
        <translation>Die Kopie wurde in %1 angelegt, aber ihr Starter %2 kann nicht geschrieben werden (%3): Starten Sie sie mit %1/tessary.</translation>
    </message>
</context>
<context>
    <name>PhotoChooser</name>
    <message>
        <location filename="../tools/tessary-record/PhotoChooser.cpp" line="+48"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Choose a picture</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG);;All files (*)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>PictureCrop</name>
    <message>
        <location filename="../tools/tessary-record/PictureCrop.cpp" line="+19"/>
        <source>%1 is not a file: choose a picture file (PNG or JPEG).</source>
        <translation>%1 ist keine Datei: Wählen Sie eine Bilddatei (PNG oder JPEG).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is %2 x %3 pixels, more than tessary-record reads (%4 megapixels at most). Save a smaller copy of it in a photo program, then choose that.</source>
        <translation>%1 ist %2 x %3 Pixel groß, mehr als tessary-record einliest (höchstens %4 Megapixel). Speichern Sie in einem Fotoprogramm eine kleinere Kopie davon und wählen Sie dann diese.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 ends early: the photo was not copied whole. Copy it again from the phone or camera, then choose the new copy.</source>
        <translation>%1 endet zu früh: Das Foto wurde nicht vollständig kopiert. Kopieren Sie es erneut vom Handy oder von der Kamera und wählen Sie dann die neue Kopie.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 cannot be read as a picture (%2). Choose a PNG or JPEG file, or save the picture as one in a photo program first.</source>
        <translation>%1 lässt sich nicht als Bild lesen (%2). Wählen Sie eine PNG- oder JPEG-Datei, oder speichern Sie das Bild zuerst in einem Fotoprogramm in einem dieser Formate.</translation>
    </message>
</context>
<context>
    <name>PlayRecord</name>
    <message>
        <location filename="../progress/RecordReader.cpp" line="+25"/>
        <location filename="../tools/tessary-record/ProgressSummary.cpp" line="+109"/>
        <source>Child</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location filename="../progress/RecordSchema.cpp" line="+114"/>
        <source>nothing has been played yet</source>
        <translation>es wurde noch nichts gespielt</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>it was made by a later Tessary (layout %1, this one knows %2)</source>
        <translation>es wurde von einem neueren Tessary angelegt (Format %1, dieses kennt %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it has not been opened by this Tessary yet</source>
        <translation>dieses Tessary hat es noch nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>ProgramError</name>
    <message>
        <location filename="../core/ProgramError.cpp" line="+34"/>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subscript out of range</source>
        <translation>Index außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input past end of file</source>
        <translation>Einlesen hinter Dateiende</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid picture</source>
        <translation>Ungültiges Bild</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line: %1</source>
        <translation>Zeile: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Field: &quot;%1&quot;</source>
        <translation>Feld: &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../tools/tessary-record/ProgressDialog.cpp" line="+108"/>
        <source>C&amp;lear this child&apos;s record...</source>
        <translation>Protokoll dieses Kindes &amp;löschen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Practise the words this child needs most</source>
        <translation>Wörter &amp;üben, die dieses Kind am meisten braucht</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No word missed yet.</source>
        <translation>Noch kein Wort falsch.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Known: right the last three times, on at least two different days. Only the Match Game counts: Learn shows the words, it does not ask them.</source>
        <translation>Bekannt: die letzten drei Male richtig, an mindestens zwei verschiedenen Tagen. Nur das Suchspiel zählt: „Lernen“ zeigt die Wörter, fragt sie aber nicht ab.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Missed most</source>
        <translation>Am häufigsten falsch</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Child:</source>
        <translation>&amp;Kind:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Missed most:</source>
        <translation>Am häufigsten &amp;falsch:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The Match Game then asks the words this child missed lately more often, and the words they know now and then.</source>
        <translation>Das Suchspiel fragt dann die zuletzt verfehlten Wörter öfter ab und die bekannten ab und zu.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The record of play could not be changed: %1</source>
        <translation>Das Spielprotokoll konnte nicht geändert werden: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The record of play could not be read: %1</source>
        <translation>Das Spielprotokoll konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 knows %2 of %3 words.</source>
        <translation>%1 kennt %2 von %3 Wörtern.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1
missed %2 of %3</source>
        <translation>%1
%2 von %3 falsch</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Score of each game (right answers of ten)</source>
        <translation>Punkte jedes Spiels (richtige Antworten von zehn)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score of each game: no Match Game played yet</source>
        <translation>Punkte jedes Spiels: noch kein Suchspiel gespielt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words known after each game</source>
        <translation>Bekannte Wörter nach jedem Spiel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Words known after each game: no Match Game played yet</source>
        <translation>Bekannte Wörter nach jedem Spiel: noch kein Suchspiel gespielt</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Clear everything %1 has played from the record: every Match Game answer and every word seen in Learn? The words themselves stay. This cannot be undone.</source>
        <translation>Alles, was %1 gespielt hat, aus dem Protokoll löschen: jede Antwort im Suchspiel und jedes in „Lernen“ gesehene Wort? Die Wörter selbst bleiben. Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear %1&apos;s record</source>
        <translation>Protokoll von %1 löschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keep it</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1&apos;s record could not be cleared: %2</source>
        <translation>Das Protokoll von %1 konnte nicht gelöscht werden: %2</translation>
    </message>
</context>
<context>
    <name>ProgressModel</name>
    <message>
        <location filename="../tools/tessary-record/ProgressModel.cpp" line="+31"/>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tries</source>
        <translation>Runden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last seen</source>
        <translation>Zuletzt gesehen</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+29"/>
        <source>Known</source>
        <translation>Bekannt</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not yet</source>
        <translation>Noch nicht</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (%2 of %3 known)</source>
        <translation>%1 (%2 von %3 bekannt)</translation>
    </message>
</context>
<context>
    <name>ProgressSummary</name>
    <message>
        <location filename="../tools/tessary-record/ProgressSummary.cpp" line="-3"/>
        <source>Child %1</source>
        <translation>Kind %1</translation>
    </message>
</context>
<context>
    <name>RecordAllDialog</name>
    <message>
        <location filename="../tools/tessary-record/RecordAllDialog.cpp" line="+56"/>
        <source>Record all</source>
        <translation>Alle aufnehmen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Record</source>
        <translation>&amp;Aufnehmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep and go on</source>
        <translation>Speichern und weiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Skip</source>
        <translation>Über&amp;springen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop recording all</source>
        <translation>Alle aufnehmen beenden</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 records the word; Enter keeps it and shows the next word; Space plays it back; %2 skips the word; Escape stops.</source>
        <translation>%1 nimmt das Wort auf; Enter speichert es und zeigt das nächste Wort; Leertaste spielt es ab; %2 überspringt das Wort; Esc beendet das Aufnehmen.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Record all kept 1 take.</source>
        <translation>„Alle aufnehmen“ hat 1 Aufnahme gespeichert.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record all kept %1 takes.</source>
        <translation>„Alle aufnehmen“ hat %1 Aufnahmen gespeichert.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Recording: say the word, then press Enter. It stops by itself after %1 seconds.</source>
        <translation>Aufnahme läuft: Sprechen Sie das Wort und drücken Sie dann Enter. Sie endet nach %1 Sekunden von selbst.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The word may be cut off at its end. Space plays it back; Enter keeps it all the same; %1 records it again.</source>
        <translation>Das Ende des Wortes ist vielleicht abgeschnitten. Leertaste spielt die Aufnahme ab; Enter speichert sie trotzdem; %1 nimmt das Wort erneut auf.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recorded %L1 s: Enter keeps it, Space plays it back, %2 records it again.</source>
        <translation>%L1 s aufgenommen: Enter speichert die Aufnahme, Leertaste spielt sie ab, %2 nimmt das Wort erneut auf.</translation>
    </message>
    <message>
        <source>Recorded %1 s: Enter keeps it, Space plays it back, %2 records it again.</source>
        <translation type="vanished">%1 s aufgenommen: Enter speichert die Aufnahme, Leertaste spielt sie ab, %2 nimmt das Wort erneut auf.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Kept %1.</source>
        <translation>%1 gespeichert.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Every word has your voice already.</source>
        <translation>Jedes Wort hat schon Ihre Stimme.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That was the last word without your voice.</source>
        <translation>Das war das letzte Wort ohne Ihre Stimme.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press Enter or Escape to go back to the words.</source>
        <translation>Drücken Sie Enter oder Esc, um zu den Wörtern zurückzukehren.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Word %1 of %2 without your voice.</source>
        <translation>Wort %1 von %2 ohne Ihre Stimme.</translation>
    </message>
</context>
<context>
    <name>RecordWindow</name>
    <message>
        <location filename="../tools/tessary-record/RecordWindow.cpp" line="+50"/>
        <source>Record Words</source>
        <translation>Wörter aufnehmen</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecorderTexts.cpp" line="+62"/>
        <source>Open to look and listen: another tessary-record window is changing these words.</source>
        <translation>Nur zum Ansehen und Anhören geöffnet: Ein anderes tessary-record-Fenster ändert gerade diese Wörter.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No microphone was found: Play and Skip still work.</source>
        <translation>Es wurde kein Mikrofon gefunden: „Abspielen“ und „Überspringen“ funktionieren trotzdem.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecordWindow.cpp" line="+106"/>
        <source>Recording: say the word. It stops by itself after %1 seconds.</source>
        <translation>Aufnahme läuft: Sprechen Sie das Wort. Sie endet nach %1 Sekunden von selbst.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/FolderWords.cpp" line="+85"/>
        <source>%1 is no longer in picdata.txt, which was changed outside tessary-record, so the take was not kept. The words are read again.</source>
        <translation>%1 steht nicht mehr in picdata.txt, das außerhalb von tessary-record geändert wurde, daher wurde die Aufnahme nicht gespeichert. Die Wörter werden neu eingelesen.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecorderTexts.cpp" line="+7"/>
        <source>Kept &quot;%1&quot; as %2/%3.</source>
        <translation>„%1“ als %2/%3 gespeichert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> That was the last word: close the window when you are done.</source>
        <translation> Das war das letzte Wort: Schließen Sie das Fenster, wenn Sie fertig sind.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecordWindow.cpp" line="+88"/>
        <source>%1 has no words.</source>
        <translation>%1 hat keine Wörter.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Every word has a recorded voice.</source>
        <translation>Jedes Wort hat eine aufgenommene Stimme.</translation>
    </message>
    <message>
        <location line="-184"/>
        <source> It is silent for now (Tessary plays its chime): press Record to say it, or leave it so.</source>
        <translation> Es ist vorerst stumm (Tessary spielt seinen Glockenton): Drücken Sie „Aufnehmen“, um es zu sprechen, oder lassen Sie es so.</translation>
    </message>
    <message>
        <location line="+251"/>
        <source>%1 is now %2, but its recorded voice still says %1. Record it again now?</source>
        <translation>%1 heißt jetzt %2, aber die aufgenommene Stimme sagt noch %1. Jetzt neu aufnehmen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Record now</source>
        <translation>Jetzt aufnehmen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Later</source>
        <translation>Später</translation>
    </message>
</context>
<context>
    <name>RecorderPanel</name>
    <message>
        <location filename="../tools/tessary-record/RecorderPanel.cpp" line="+17"/>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Record a&amp;ll...</source>
        <translation>&amp;Alle aufnehmen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Words in another language...</source>
        <translation>Wörter in einer anderen &amp;Sprache...</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/ToolControls.cpp" line="+63"/>
        <source>Microphone level</source>
        <translation>Mikrofonpegel</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecorderPanel.cpp" line="+25"/>
        <source>&amp;Go to</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Next word not recorded</source>
        <translation>Nächstes Wort ohne Aufnahme</translation>
    </message>
</context>
<context>
    <name>RecorderTexts</name>
    <message>
        <location filename="../tools/tessary-record/RecorderTexts.cpp" line="-59"/>
        <source>recorded voice</source>
        <translation>aufgenommene Stimme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not recorded yet</source>
        <translation>noch nicht aufgenommen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a machine voice until you record yours</source>
        <translation>eine Computerstimme, bis Sie Ihre eigene aufnehmen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>kept silent (Tessary plays its chime)</source>
        <translation>bewusst stumm (Tessary spielt seinen Glockenton)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no sound yet (Tessary plays its chime)</source>
        <translation>noch kein Ton (Tessary spielt seinen Glockenton)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 (no words)</source>
        <translation>%1 (keine Wörter)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (1 word)</source>
        <translation>%1 (1 Wort)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (%2 words)</source>
        <translation>%1 (%2 Wörter)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, word %2 of %3: %4. Recorded: %5 of %6 words.</source>
        <translation>%1, Wort %2 von %3: %4. Aufgenommen: %5 von %6 Wörtern.</translation>
    </message>
</context>
<context>
    <name>RecordingFolder</name>
    <message>
        <location filename="../tools/tessary-record/RecordingFolder.cpp" line="+22"/>
        <source>The catalogue of %1 cannot be read, so there is nothing to record:

%2</source>
        <translation>Der Katalog von %1 kann nicht gelesen werden, daher gibt es nichts aufzunehmen:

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
        <translation>Der Katalog von %1 enthält keine Wörter, daher gibt es nichts aufzunehmen.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source> (process %1)</source>
        <translation> (Prozess %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The words of %1 are open in another tessary-record window%2. One window at a time changes them: close the other one and press Try again, or look and listen here without changing anything.</source>
        <translation>Die Wörter von %1 sind in einem anderen tessary-record-Fenster geöffnet%2. Nur ein Fenster auf einmal kann sie ändern: Schließen Sie das andere und drücken Sie „Erneut versuchen“, oder sehen und hören Sie sich hier alles an, ohne etwas zu ändern.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 will then have %2, and its Match Game needs %3 words: it will not open until %1 has %3 again.</source>
        <translation>%1 hat dann %2, und das Suchspiel braucht %3 Wörter: Es öffnet sich erst wieder, wenn %1 wieder %3 hat.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 word</source>
        <translation>1 Wort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 words</source>
        <translation>%1 Wörter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>picdata.txt was changed by another program and names no words now, so there is nothing left to record or change, and tessary-record ends. Add words to it, or put back the copy .tessary-record-backup/picdata.txt, then start tessary-record again.</source>
        <translation>picdata.txt wurde von einem anderen Programm geändert und enthält jetzt keine Wörter mehr, daher gibt es nichts mehr aufzunehmen oder zu ändern, und tessary-record wird beendet. Fügen Sie Wörter hinzu oder legen Sie die Kopie .tessary-record-backup/picdata.txt zurück und starten Sie tessary-record dann erneut.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No microphone was found, so nothing can be recorded. Connect one, or choose an input in the desktop&apos;s sound settings, then start tessary-record again. Play and Skip still work.</source>
        <translation>Es wurde kein Mikrofon gefunden, daher kann nichts aufgenommen werden. Schließen Sie eines an oder wählen Sie in den Toneinstellungen des Desktops einen Eingang und starten Sie tessary-record dann erneut. „Abspielen“ und „Überspringen“ funktionieren trotzdem.</translation>
    </message>
</context>
<context>
    <name>RetypeDialog</name>
    <message>
        <location filename="../tools/tessary-record/RetypeDialog.cpp" line="+56"/>
        <source>Words in another language</source>
        <translation>Wörter in einer anderen Sprache</translation>
    </message>
    <message>
        <source>Type each word as your child hears it at home. Tab or Enter keeps the word and goes to the next one; each word is written to picdata.txt as soon as you leave it. Until you record your own voice for a word, Tessary says the voice it had.</source>
        <translation type="vanished">Geben Sie jedes Wort so ein, wie Ihr Kind es zu Hause hört. Tab oder Enter übernimmt das Wort und geht zum nächsten; jedes Wort wird in picdata.txt geschrieben, sobald Sie es verlassen. Bis Sie Ihre eigene Stimme für ein Wort aufnehmen, spielt Tessary die Stimme ab, die das Wort bisher hatte.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type each word as your child hears it at home. Tab or Enter keeps the word and goes to the next one; each word is written to picdata.txt as soon as you leave it. Until you record your own voice for a word, Tessary plays the sound it had before.</source>
        <translation>Geben Sie jedes Wort so ein, wie Ihr Kind es zu Hause hört. Tab oder Enter übernimmt das Wort und geht zum nächsten; jedes Wort wird in picdata.txt geschrieben, sobald Sie es verlassen. Bis Sie Ihre eigene Stimme für ein Wort aufnehmen, spielt Tessary die Stimme ab, die das Wort bisher hatte.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A machine voice can say the words until you record yours: install espeak-ng (sudo apt install espeak-ng) and open this window again.</source>
        <translation>Eine Computerstimme kann die Wörter sprechen, bis Sie Ihre eigene aufnehmen: Installieren Sie espeak-ng (sudo apt install espeak-ng) und öffnen Sie dieses Fenster erneut.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Use a machine voice until I record mine</source>
        <translation>Computerstimme verwenden, bis ich meine aufnehme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Machine &amp;voice in</source>
        <translation>&amp;Computerstimme auf</translation>
    </message>
    <message>
        <source>Record &amp;all...</source>
        <translation type="vanished">&amp;Alle aufnehmen...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Record a&amp;ll...</source>
        <translation>&amp;Alle aufnehmen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>1 word was typed anew.</source>
        <translation>1 Wort wurde neu eingegeben.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 words were typed anew.</source>
        <translation>%1 Wörter wurden neu eingegeben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 word was given a machine voice.</source>
        <translation>1 Wort hat eine Computerstimme bekommen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 words were given a machine voice.</source>
        <translation>%1 Wörter haben eine Computerstimme bekommen.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Its machine voice says the new word.</source>
        <translation>Seine Computerstimme spricht jetzt das neue Wort.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Every word has your voice, or a machine voice that says it.</source>
        <translation>Jedes Wort hat Ihre Stimme oder eine Computerstimme, die es spricht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Making a machine voice for each word...</source>
        <translation>Für jedes Wort wird eine Computerstimme erstellt...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>1 word has a machine voice now (%1).</source>
        <translation>1 Wort hat jetzt eine Computerstimme (%1).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 words have a machine voice now (%2).</source>
        <translation>%1 Wörter haben jetzt eine Computerstimme (%2).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record all replaces it with yours, word by word.</source>
        <translation>„Alle aufnehmen“ ersetzt sie Wort für Wort durch Ihre eigene.</translation>
    </message>
</context>
<context>
    <name>SoundSwitch</name>
    <message>
        <location filename="../widgets/SoundSwitch.cpp" line="+15"/>
        <source>&amp;Sound On/Off</source>
        <translation>&amp;Ton an/aus</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sound on</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sound off</source>
        <translation>Ton aus</translation>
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
        <translation>Ein Kind mit Büchern und einem Apfel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A dog and a cat in the sun</source>
        <translation>Ein Hund und eine Katze in der Sonne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A basket of fruit</source>
        <translation>Ein Obstkorb</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Begin</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Version %1 · pictures and words for young learners</source>
        <translation>Version %1 · Bilder und Wörter für kleine Kinder</translation>
    </message>
</context>
<context>
    <name>SquareChooser</name>
    <message>
        <location filename="../tools/tessary-record/SquareChooser.cpp" line="+101"/>
        <source>Choose a picture</source>
        <translation>Bild auswählen</translation>
    </message>
</context>
<context>
    <name>TakeEnding</name>
    <message>
        <location filename="../tools/tessary-record/TakeEnding.cpp" line="+12"/>
        <source> Play it to hear what is there; Keep asks before keeping it.</source>
        <translation> Spielen Sie die Aufnahme ab, um zu hören, was darauf ist; „Speichern“ fragt vor dem Speichern nach.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The microphone was lost during the take. Check that it is connected (or choose it in the desktop&apos;s sound settings), then Record the word again.</source>
        <translation>Das Mikrofon ist während der Aufnahme verloren gegangen. Prüfen Sie, ob es angeschlossen ist (oder wählen Sie es in den Toneinstellungen des Desktops), und nehmen Sie das Wort dann erneut auf.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The take reached the %1-second limit while you were still speaking, so the word may be cut off. Record it again and say only the word.</source>
        <translation>Die Aufnahme hat die Grenze von %1 Sekunden erreicht, während Sie noch sprachen; das Wort ist vielleicht abgeschnitten. Nehmen Sie es erneut auf und sprechen Sie nur das Wort.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The take was stopped while you were still speaking, so the word may be cut off. Record it again and press Stop after the word, or let it stop by itself.</source>
        <translation>Die Aufnahme wurde gestoppt, während Sie noch sprachen; das Wort ist vielleicht abgeschnitten. Nehmen Sie es erneut auf und drücken Sie nach dem Wort „Stopp“, oder lassen Sie die Aufnahme von selbst enden.</translation>
    </message>
    <message>
        <source>Recorded %1 s. Play it to hear it, then Keep it, or Record again.</source>
        <translation type="vanished">%1 s aufgenommen. Spielen Sie die Aufnahme ab, um sie anzuhören, und speichern Sie sie dann, oder nehmen Sie erneut auf.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Recorded %L1 s. Play it to hear it, then Keep it, or Record again.</source>
        <translation>%L1 s aufgenommen. Spielen Sie die Aufnahme ab, um sie anzuhören, und speichern Sie sie dann, oder nehmen Sie erneut auf.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This take was cut short: the word may be missing its end. Keep it as the word&apos;s sound anyway?</source>
        <translation>Diese Aufnahme wurde zu früh beendet: Vielleicht fehlt das Ende des Wortes. Trotzdem als Ton des Wortes speichern?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Keep anyway</source>
        <translation>Trotzdem speichern</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Do not keep</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The take of &quot;%1&quot; is not kept yet: keep it as the word&apos;s sound before closing?</source>
        <translation>Die Aufnahme von „%1“ ist noch nicht gespeichert: Vor dem Schließen als Ton des Wortes speichern?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> It was cut short: the word may be missing its end.</source>
        <translation> Sie wurde zu früh beendet: Vielleicht fehlt das Ende des Wortes.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Keep and close</source>
        <translation>Speichern und schließen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close without keeping</source>
        <translation>Schließen ohne Speichern</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TakeProcessor</name>
    <message>
        <location filename="../tools/tessary-record/TakeProcessor.cpp" line="+246"/>
        <source>Nothing was heard: check the microphone and speak closer.</source>
        <translation>Es war nichts zu hören: Prüfen Sie das Mikrofon und sprechen Sie näher daran.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That was too loud and sounds distorted: speak a little further from the microphone or more softly, and record the word again.</source>
        <translation>Das war zu laut und klingt verzerrt: Sprechen Sie etwas weiter vom Mikrofon entfernt oder leiser und nehmen Sie das Wort erneut auf.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>That was too short for a word: press Record, say the whole word, then wait or press Stop.</source>
        <translation>Das war zu kurz für ein Wort: Drücken Sie „Aufnehmen“, sprechen Sie das ganze Wort und warten Sie dann oder drücken Sie „Stopp“.</translation>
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
        <translation>Aufruf: tessary-check [--help | --version] [FOLDER | FOLDER/picdata.txt]

Prüft die Inhalte von Tessary (picdata.txt, pics/, sounds/) so, wie das Programm sie
verwenden wird, und meldet alle Probleme auf einmal. Ohne FOLDER prüft es den Ordner,
in dem es installiert ist. Eine grafische Oberfläche ist nicht nötig.

Exit-Status: 0, wenn Tessary die Inhalte ohne Fehler ausführen wird, 1, wenn nicht,
2 bei einer falschen Befehlszeile.

  FOLDER         der zu prüfende Programmordner oder dessen picdata.txt
  -h, --help     diese Hilfe zeigen und beenden
  -v, --version  die Version zeigen und beenden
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
        <translation type="vanished">Aufruf: tessary-record [--help | --version] [FOLDER]

Ihre eigenen Wörter für einen Tessary-Programmordner: Fügen Sie ein Wort aus einem Foto
hinzu, ändern, entfernen oder verschieben Sie Wörter, und nehmen Sie für jedes Wort Ihre
eigene Stimme auf: Bild und Wort werden gezeigt, Sie sprechen es ins Mikrofon (bis zu
3 Sekunden), hören es an und speichern es als Ton des Wortes in sounds/. Aufnahmen
werden zugeschnitten, von Brummen befreit und auf die Lautstärke der Wörter von Tessary
selbst gebracht; ein ersetzter Ton wird einmal in sounds/.tessary-record-backup/
aufbewahrt. Ein Ordner, den Sie nicht ändern dürfen (der installierte), kann zuerst für
Sie kopiert werden.

  FOLDER         der Programmordner, in den aufgenommen wird (Standard: der, in dem
                 dieses Programm liegt); für einen, den Sie nicht ändern dürfen, wird
                 zuerst eine Kopie angeboten
  -h, --help     diese Hilfe zeigen und beenden
  -v, --version  die Version zeigen und beenden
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
        <translation>Aufruf: tessary [--help | --version]
        tessary [--scan[=SECONDS] | --two-switches] [--hold=SECONDS]
                [--ignore=SECONDS] [--sign=SECONDS] [--keep]

Tessary bringt kleinen Kindern die Namen alltäglicher Dinge mit Bildern und gesprochenen
Wörtern bei. Es zeigt die Inhalte des Ordners, in dem die Programmdatei liegt:
picdata.txt, pics/ und sounds/. Prüfen Sie selbst gemachte Inhalte mit tessary-check,
und nehmen Sie mit tessary-record Ihre eigene Stimme für die Wörter auf.

Bedienung mit Schaltern, für ein Kind, das mit einem oder zwei Schaltern (einem großen
Knopf, der Leertaste oder Enter sendet) statt mit der Maus spielt:
  --scan[=SECONDS]  ein Schalter: die Markierung wandert alle SECONDS Sekunden zur
                    nächsten Auswahl (0.5 bis 10, ohne Angabe 2); Leertaste, Enter
                    oder ein Klick wählt die markierte Auswahl
  --two-switches    zwei Schalter: Leertaste bewegt die Markierung, Enter wählt
  --hold=SECONDS    ein Druck zählt erst, wenn der Schalter SECONDS Sekunden lang
                    gehalten wird (0 bis 5, ohne Angabe 0: sofort)
  --ignore=SECONDS  Drücke innerhalb von SECONDS Sekunden nach einer Wahl werden
                    ignoriert (0 bis 5, ohne Angabe 0)

Für ein Kind, das den Ton nach der Antwort vielleicht nicht hört:
  --sign=SECONDS    Haken oder Kreuz nach einer Antwort bleiben mindestens SECONDS
                    Sekunden sichtbar (0.6 bis 5, ohne Angabe 0.6)

  --keep            die Einstellungen dieser Befehlszeile (für nicht genannte die
                    Standardwerte) für jeden späteren Start behalten
Jede Einstellung, die die Befehlszeile nicht nennt, ist die zuletzt behaltene.

  -h, --help     diese Hilfe zeigen und beenden
  -v, --version  die Version zeigen und beenden
</translation>
    </message>
    <message>
        <location filename="../core/Translations.cpp" line="+75"/>
        <source>  --language=CODE  speak another language than the desktop&apos;s, one of:
</source>
        <translation>  --language=CODE  eine andere Sprache als die des Desktops sprechen, eine von:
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
        <translation>Aufruf: tessary-record [--help | --version] [FOLDER]
        tessary-record --export-progress FILE

Ihre eigenen Wörter für einen Tessary-Programmordner: Fügen Sie ein Wort aus einem Foto
hinzu, ändern, entfernen oder verschieben Sie Wörter, und nehmen Sie für jedes Wort Ihre
eigene Stimme auf: Bild und Wort werden gezeigt, Sie sprechen es ins Mikrofon (bis zu
3 Sekunden), hören es an und speichern es als Ton des Wortes in sounds/. Aufnahmen
werden zugeschnitten, von Brummen befreit und auf die Lautstärke der Wörter von Tessary
selbst gebracht; ein ersetzter Ton wird einmal in sounds/.tessary-record-backup/
aufbewahrt. Ein Ordner, den Sie nicht ändern dürfen (der installierte), kann zuerst für
Sie kopiert werden.

  FOLDER         der Programmordner, in den aufgenommen wird (Standard: der, in dem
                 dieses Programm liegt); für einen, den Sie nicht ändern dürfen, wird
                 zuerst eine Kopie angeboten
  --export-progress FILE
                 jede Antwort der Kinder im Suchspiel als CSV in FILE schreiben, eine
                 Zeile pro Antwort (- für die Standardausgabe), ohne Fenster
  -h, --help     diese Hilfe zeigen und beenden
  -v, --version  die Version zeigen und beenden
</translation>
    </message>
</context>
<context>
    <name>VoiceStore</name>
    <message>
        <location filename="../tools/tessary-record/VoiceStore.cpp" line="+71"/>
        <source>The catalogue names no sound file for this word, so there is nowhere to keep it. Name one in picdata.txt first.</source>
        <translation>Der Katalog nennt für dieses Wort keine Tondatei, daher gibt es keinen Ort zum Speichern. Tragen Sie zuerst eine in picdata.txt ein.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The sound &quot;%1&quot; leads outside the folder sounds/, where the program never looks. Change the name in picdata.txt first.</source>
        <translation>Die Tondatei „%1“ führt aus dem Ordner sounds/ hinaus, wo das Programm nie sucht. Ändern Sie zuerst den Namen in picdata.txt.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 cannot be read to keep a copy of it: %2.</source>
        <translation>%1 kann nicht gelesen werden, um eine Kopie davon aufzubewahren: %2.</translation>
    </message>
</context>
<context>
    <name>WhoWindow</name>
    <message>
        <location filename="../app/WhoWindow.cpp" line="+36"/>
        <location line="+3"/>
        <source>Who is playing?</source>
        <translation>Wer spielt?</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Child %1</source>
        <translation>Kind %1</translation>
    </message>
</context>
<context>
    <name>WindowRunner</name>
    <message>
        <location filename="../widgets/WindowRunner.cpp" line="+46"/>
        <source>An unknown error</source>
        <translation>Ein unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>WordDialog</name>
    <message>
        <location filename="../tools/tessary-record/WordDialog.cpp" line="+31"/>
        <source>Picture file</source>
        <translation>Bilddatei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type its path and press Enter, or choose it</source>
        <translation>Pfad eingeben und Enter drücken oder Datei auswählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The part to keep</source>
        <translation>Der Ausschnitt, der bleibt</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>As the child sees it</source>
        <translation>So sieht es das Kind</translation>
    </message>
    <message>
        <source>Word</source>
        <translation type="vanished">Wort</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Drag the square, or its corner to size it.</source>
        <translation>Ziehen Sie das Quadrat, oder seine Ecke, um die Größe zu ändern.</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>&amp;Word:</source>
        <translation>&amp;Wort:</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>&amp;Picture file (PNG or JPEG):</source>
        <translation>&amp;Bilddatei (PNG oder JPEG):</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>As the child sees it:</source>
        <translation>So sieht es das Kind:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Keep</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>On this screen Tessary shows its %1 x %1 twin.</source>
        <translation>Auf diesem Bildschirm zeigt Tessary die hochauflösende Fassung mit %1 x %1 Pixeln.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1 x %1 pixels, as Learn shows it.</source>
        <translation>Mit %1 x %1 Pixeln, wie „Lernen“ es zeigt.</translation>
    </message>
</context>
<context>
    <name>WordEdits</name>
    <message>
        <location filename="../tools/tessary-record/WordEdits.cpp" line="+42"/>
        <source>Add a word to %1</source>
        <translation>Ein Wort zu %1 hinzufügen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Change &quot;%1&quot;</source>
        <translation>„%1“ ändern</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>&quot;%1&quot; is the folder&apos;s last word, and Tessary needs at least one. Add another word first.</source>
        <translation>„%1“ ist das letzte Wort im Ordner, und Tessary braucht mindestens eines. Fügen Sie zuerst ein anderes Wort hinzu.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove &quot;%1&quot; from %2? Its picture and sound are kept in the folders pics/%3 and sounds/%3, not deleted.</source>
        <translation>„%1“ aus %2 entfernen? Bild und Ton werden in den Ordnern pics/%3 und sounds/%3 aufbewahrt, nicht gelöscht.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Add another word first.</source>
        <translation>Fügen Sie zuerst ein anderes Wort hinzu.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Move &quot;%1&quot; to %2? </source>
        <translation>„%1“ nach %2 verschieben? </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
</context>
<context>
    <name>WordListModel</name>
    <message>
        <location filename="../tools/tessary-record/WordListModel.cpp" line="+27"/>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 von %3)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>  (your voice)</source>
        <translation>  (Ihre Stimme)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  (machine voice)</source>
        <translation>  (Computerstimme)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  (silent)</source>
        <translation>  (stumm)</translation>
    </message>
</context>
<context>
    <name>WordListPanel</name>
    <message>
        <location filename="../tools/tessary-record/WordListPanel.cpp" line="+21"/>
        <source>Words</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Add word...</source>
        <translation>&amp;Wort hinzufügen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Change...</source>
        <translation>Ä&amp;ndern...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove...</source>
        <translation>&amp;Entfernen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C&amp;hildren...</source>
        <translation>&amp;Kinder...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Progress...</source>
        <translation>&amp;Fortschritt...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(a category)</source>
        <translation>(eine Kategorie)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Move to</source>
        <translation>&amp;Verschieben nach</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Undo: %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
</context>
<context>
    <name>WriteAdvice</name>
    <message>
        <location filename="../tools/tessary-record/WriteAdvice.cpp" line="+77"/>
        <source>The folder %1 cannot be made</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be written</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Nothing was changed.</source>
        <translation> Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+63"/>
        <source>The folder %1 cannot be written (%2), so no word could be kept in it.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden (%2), daher kann darin kein Wort gespeichert werden.</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>, so the take was not kept.</source>
        <translation>, daher wurde die Aufnahme nicht gespeichert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, so nothing was changed.</source>
        <translation>, daher wurde nichts geändert.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>press Keep again</source>
        <translation>drücken Sie dann erneut „Speichern“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>try it again</source>
        <translation>versuchen Sie es dann noch einmal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Make room on the disk, then start tessary-record again.</source>
        <translation> Schaffen Sie Platz auf dem Datenträger und starten Sie tessary-record dann erneut.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Make room on the disk, then %1.</source>
        <translation> Schaffen Sie Platz auf dem Datenträger und %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> It is yours: allow writing to it, then start tessary-record again:

%1
tessary-record %2</source>
        <translation> Der Ordner gehört Ihnen: Erlauben Sie das Schreiben darin und starten Sie tessary-record dann erneut:

%1
tessary-record %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> The folder %1 is yours: allow writing to it, then %2:

%3</source>
        <translation> Der Ordner %1 gehört Ihnen: Erlauben Sie das Schreiben darin und %2:

%3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Copy the whole program folder, program included, make the copy yours to change, and record into the copy:

</source>
        <translation> Kopieren Sie den ganzen Programmordner samt Programm, machen Sie die Kopie für sich beschreibbar und nehmen Sie in die Kopie auf:

</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> It lies on a disk that cannot be written.</source>
        <translation> Der Ordner liegt auf einem Datenträger, auf den nicht geschrieben werden kann.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> It belongs to root: the installed program&apos;s folder belongs to its package, and an update would overwrite it.</source>
        <translation> Der Ordner gehört root: Der Ordner des installierten Programms gehört zu dessen Paket, und eine Aktualisierung würde ihn überschreiben.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> It belongs to %1.</source>
        <translation> Der Ordner gehört %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Then start Tessary from the copy: %1/tessary</source>
        <translation>Starten Sie Tessary dann aus der Kopie: %1/tessary</translation>
    </message>
</context>
<context>
    <name>tessary-record</name>
    <message>
        <location filename="../tools/tessary-record/main.cpp" line="+65"/>
        <source>

tessary-record can make your own copy of it in one step, with a launcher &quot;Tessary: %1&quot; in your desktop&apos;s menu so that your child starts your copy. Make it in %2?</source>
        <translation>

tessary-record kann in einem Schritt Ihre eigene Kopie davon anlegen, mit einem Starter „Tessary: %1“ im Menü Ihres Desktops, damit Ihr Kind Ihre Kopie startet. Die Kopie in %2 anlegen?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>

Or make it yourself in a terminal:

</source>
        <translation>

Oder legen Sie sie selbst in einem Terminal an:

</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make my copy</source>
        <translation>Meine Kopie anlegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose another folder...</source>
        <translation>Anderen Ordner wählen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+38"/>
        <location line="+83"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>A new folder for your copy</source>
        <translation>Ein neuer Ordner für Ihre Kopie</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your copy is %1, and &quot;Tessary: %2&quot; in your desktop&apos;s menu starts Tessary on it. Your words go into it now.</source>
        <translation>Ihre Kopie ist %1, und „Tessary: %2“ im Menü Ihres Desktops startet Tessary damit. Ihre Wörter kommen ab jetzt dort hinein.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Make a new copy</source>
        <translation>Neue Kopie anlegen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You have %1 copies of Tessary. Which one do you want to change?</source>
        <translation>Sie haben %1 Kopien von Tessary. Welche möchten Sie ändern?</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Look and listen</source>
        <translation>Ansehen und anhören</translation>
    </message>
</context>
</TS>
