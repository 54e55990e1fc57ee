<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Catalog</name>
    <message>
        <location filename="../catalog/Catalog.h" line="+29"/>
        <source>Foods</source>
        <translation>Eten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kitchen</source>
        <translation>Keuken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Around the House</source>
        <translation>In huis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clothing</source>
        <translation>Kleren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Animals</source>
        <translation>Dieren</translation>
    </message>
</context>
<context>
    <name>CatalogEditor</name>
    <message>
        <location filename="../tools/tessary-record/CatalogEditor.cpp" line="+42"/>
        <source>The catalogue of %1 cannot be read, so no word can be changed:

%2</source>
        <translation>De catalogus van %1 kan niet worden gelezen, dus er kan geen woord worden gewijzigd:

%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Problem: </source>
        <translation>Probleem: </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Type the word first: it is what the child sees under the picture and hears.</source>
        <translation>Typ eerst het woord: het kind ziet het onder de afbeelding en hoort het.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A word cannot hold a double quote (&quot;) or a line break: the catalogue would end the word there. Leave it out.</source>
        <translation>Een woord mag geen dubbel aanhalingsteken (&quot;) of regeleinde bevatten: de catalogus zou het woord daar laten eindigen. Laat het weg.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 already has the word %2: the Match Game could show both and count only one as right. Choose another word, or change that one.</source>
        <translation>%1 heeft het woord %2 al: het zoekspel zou ze allebei kunnen tonen en er maar één goed rekenen. Kies een ander woord, of wijzig het bestaande.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 already holds %2 words, as many as a category can. Remove one first, or add the word to another category.</source>
        <translation>%1 heeft al %2 woorden, zoveel als een categorie kan bevatten. Verwijder er eerst een, of voeg het woord toe aan een andere categorie.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>picdata.txt was changed by another program since tessary-record read it, so nothing was written. It has been read again: look the words over and do it again.</source>
        <translation>picdata.txt is door een ander programma gewijzigd sinds tessary-record het las, dus er is niets geschreven. Het bestand is opnieuw gelezen: kijk de woorden na en doe het nog een keer.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>There is no change to undo.</source>
        <translation>Er is geen wijziging om ongedaan te maken.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>picdata.txt was changed since, so the last change cannot be undone.</source>
        <translation>picdata.txt is sindsdien gewijzigd, dus de laatste wijziging kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/FolderFiles.cpp" line="+159"/>
        <source>%1 cannot be put back: %2, so nothing was undone.</source>
        <translation>%1 kan niet worden teruggezet: %2, dus er is niets ongedaan gemaakt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a file of that name is there now</source>
        <translation>er staat nu een bestand met die naam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its copy %1 is gone</source>
        <translation>de kopie %1 is verdwenen</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/CatalogEditor.cpp" line="+13"/>
        <source>Undone: %1</source>
        <translation>Ongedaan gemaakt: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+49"/>
        <source>Choose a picture for the word first.</source>
        <translation>Kies eerst een afbeelding voor het woord.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Added %1 to %2 as word %3.</source>
        <translation>%1 is als woord %3 aan %2 toegevoegd.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 is now %2.</source>
        <translation>%1 is nu %2.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 has its new picture.</source>
        <translation>%1 heeft nu de nieuwe afbeelding.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Removed %1 from %2. Its files are kept in pics/%3 and sounds/%3.</source>
        <translation>%1 is uit %2 verwijderd. De bestanden worden bewaard in pics/%3 en sounds/%3.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is already the %2 word of %3.</source>
        <translation>%1 is al het %2 woord van %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>first</source>
        <translation>eerste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>last</source>
        <translation>laatste</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is now word %2 of %3.</source>
        <translation>%1 is nu woord %2 van %3.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is in %2 already.</source>
        <translation>%1 staat al in %2.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Moved %1 to %2.</source>
        <translation>%1 is naar %2 verplaatst.</translation>
    </message>
</context>
<context>
    <name>Children</name>
    <message>
        <location filename="../progress/Children.cpp" line="+90"/>
        <source>The last child stays: Tessary keeps the play of one at least.</source>
        <translation>Het laatste kind blijft: Tessary bewaart de speelgegevens van minstens één kind.</translation>
    </message>
</context>
<context>
    <name>ChildrenDialog</name>
    <message>
        <location filename="../tools/tessary-record/ChildrenDialog.cpp" line="+38"/>
        <source>&amp;Name:</source>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Type the child&apos;s name first.</source>
        <translation>Typ eerst de naam van het kind.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a photo first.</source>
        <translation>Kies eerst een foto.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+2"/>
        <source>Children</source>
        <translation>Kinderen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add...</source>
        <translation>&amp;Toevoegen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;name...</source>
        <translation>&amp;Naam wijzigen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Photo...</source>
        <translation>&amp;Foto...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove...</source>
        <translation>&amp;Verwijderen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Tessary keeps what each child plays. With two children or more it asks who is playing when it starts.</source>
        <translation>Tessary bewaart wat elk kind speelt. Met twee of meer kinderen vraagt het bij het starten wie er speelt.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Child %1 (no name yet)</source>
        <translation>Kind %1 (nog geen naam)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The record of play could not be changed: %1</source>
        <translation>De speelgegevens konden niet worden gewijzigd: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add a child</source>
        <translation>Een kind toevoegen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A photo of %1</source>
        <translation>Een foto van %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove %1? Everything Tessary keeps of what %1 played goes with them.</source>
        <translation>%1 verwijderen? Alles wat Tessary bewaart van wat %1 heeft gespeeld, verdwijnt mee.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../core/AccessSettings.cpp" line="+10"/>
        <source>--scan takes the seconds between two steps, from 0.5 to 10</source>
        <translation>--scan verwacht het aantal seconden tussen twee stappen, van 0.5 tot 10</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--hold takes the seconds a switch is held before a press counts, from 0 to 5</source>
        <translation>--hold verwacht het aantal seconden dat een schakelaar ingedrukt blijft voordat een druk telt, van 0 tot 5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--ignore takes the seconds after a pick in which presses are ignored, from 0 to 5</source>
        <translation>--ignore verwacht het aantal seconden na een keuze waarin drukken worden genegeerd, van 0 tot 5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--sign takes the seconds an answer&apos;s sign shows, from 0.6 to 5</source>
        <translation>--sign verwacht het aantal seconden dat het teken na een antwoord blijft staan, van 0.6 tot 5</translation>
    </message>
    <message>
        <location filename="../core/CommandLine.cpp" line="+52"/>
        <source>a file is needed (- for standard output)</source>
        <translation>er is een bestand nodig (- voor de standaarduitvoer)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>no such language; these are built in: </source>
        <translation>onbekende taal; deze zijn ingebouwd: </translation>
    </message>
    <message>
        <location line="+99"/>
        <source>unknown option</source>
        <translation>onbekende optie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unexpected argument</source>
        <translation>onverwacht argument</translation>
    </message>
</context>
<context>
    <name>ContentCheck</name>
    <message>
        <location filename="../tools/tessary-check/CatalogueChecks.cpp" line="+21"/>
        <source>line </source>
        <translation>regel </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lines %1 and %2</source>
        <translation>regels %1 en %2</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/MediaChecks.cpp" line="+49"/>
        <source>every picture is missing, so the program stops with an error when it comes to show the first one</source>
        <translation>alle afbeeldingen ontbreken, dus het programma stopt met een fout zodra het de eerste moet tonen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>every sound is missing, so the program plays its chime instead of each one</source>
        <translation>alle geluiden ontbreken, dus het programma speelt in plaats van elk geluid zijn belgeluid</translation>
    </message>
    <message>
        <location line="+213"/>
        <source>The Match Game&apos;s answer cue</source>
        <translation>Het antwoordsignaal van het zoekspel</translation>
    </message>
    <message>
        <location line="-202"/>
        <source>There is no folder %1/ in %2: %3.</source>
        <translation>Er is geen map %1/ in %2: %3.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/CatalogueChecks.cpp" line="+32"/>
        <source>%1: %2 after the last item looks like items: these items are not read: raise the count of %1</source>
        <translation>%1: %2 na het laatste item lijkt op items: deze items worden niet gelezen: verhoog het aantal van %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 after the last item look like items: these items are not read: raise the count of %1</source>
        <translation>%1: %2 na het laatste item lijken op items: deze items worden niet gelezen: verhoog het aantal van %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> on line %1 from %2 to %3.</source>
        <translation> op regel %1 van %2 naar %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> on line %1; at most %2 items fit in a category.</source>
        <translation> op regel %1; er passen hoogstens %2 items in een categorie.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>picture file name</source>
        <translation>naam van het afbeeldingsbestand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>word</source>
        <translation>woord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sound file name</source>
        <translation>naam van het geluidsbestand</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: the %2 is written %3 but read as %4: a quoted field ends at its next double quote and the rest is dropped. A field cannot hold a double quote; write &apos; instead.</source>
        <translation>%1: het veld &quot;%2&quot; is geschreven als %3 maar wordt gelezen als %4: een veld tussen aanhalingstekens eindigt bij het volgende dubbele aanhalingsteken en de rest valt weg. Een veld kan geen dubbel aanhalingsteken bevatten; schrijf in plaats daarvan &apos;.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 has no items: Learn shows a message instead of opening, and so does the Match Game.</source>
        <translation>%1 heeft geen items: Leren toont een melding in plaats van te openen, en het zoekspel ook.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 has %2 item: the Match Game needs at least %3 and will not start.</source>
        <translation>%1 heeft %2 item: het zoekspel heeft er minstens %3 nodig en start niet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 has %2 items: the Match Game needs at least %3 and will not start.</source>
        <translation>%1 heeft %2 items: het zoekspel heeft er minstens %3 nodig en start niet.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, item %2 (%3)</source>
        <translation>%1, item %2 (%3)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: the same word as item %2%3. The Match Game may show both pictures in one try and count only one of them as right.</source>
        <translation>%1: hetzelfde woord als item %2%3. Het zoekspel kan beide afbeeldingen in één beurt tonen en er maar één goed rekenen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> (line %1)</source>
        <translation> (regel %1)</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/MediaChecks.cpp" line="-38"/>
        <source> It stands in curly quotes (“ ”), as a word processor writes them; they are not field quotes, so they are read as part of the name. Write straight double quotes (&quot;) or none, or save picdata.txt from a plain text editor.</source>
        <translation> De naam staat tussen gekrulde aanhalingstekens (“ ”), zoals een tekstverwerker die schrijft; dat zijn geen veldaanhalingstekens, dus worden ze gelezen als deel van de naam. Schrijf rechte dubbele aanhalingstekens (&quot;) of geen, of sla picdata.txt op vanuit een eenvoudige teksteditor.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>%1: the %2 %3 is found only as %4. The program takes it, but write the name as the file is named.</source>
        <translation>%1: het %2 %3 bestaat alleen als %4. Het programma neemt het, maar schrijf de naam zoals het bestand heet.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: the %2 %3 is missing from %4/: %5.%6</source>
        <translation>%1: het %2 %3 ontbreekt in %4/: %5.%6</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: the %2 %3 is not in %4/ as written, and several files there differ from it only in letter case, so the program takes none of them: %5.</source>
        <translation>%1: het %2 %3 staat niet zo geschreven in %4/, en meerdere bestanden daar verschillen er alleen in hoofdletters en kleine letters van, dus het programma neemt er geen van: %5.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: the %2 %3 leads outside the folder %4/; the program looks for content only inside it: %5.</source>
        <translation>%1: het %2 %3 verwijst naar buiten de map %4/; het programma zoekt alleen daarbinnen naar inhoud: %5.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the program stops with an error when it comes to show it</source>
        <translation>het programma stopt met een fout zodra het de afbeelding moet tonen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: no picture file is named: %2.</source>
        <translation>%1: er is geen afbeeldingsbestand opgegeven: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>picture</source>
        <translation>afbeeldingsbestand</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: the picture %2 cannot be loaded.%3 So %4.</source>
        <translation>%1: de afbeelding %2 kan niet worden geladen.%3 Gevolg: %4.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: the picture %2 is %3 x %4 pixels; a picture box shows only its top left %5 x %6. To make it fit, ImageMagick (Debian package imagemagick) makes a %5 x %6 square of its middle; in the program folder: convert %7 -resize &apos;%8^&apos; -gravity center -extent %8 %7</source>
        <translation>%1: de afbeelding %2 is %3 x %4 pixels; een afbeeldingsvak toont daarvan alleen het stuk linksboven van %5 x %6. Om haar passend te maken, maakt ImageMagick (Debian-pakket imagemagick) van het midden een vierkant van %5 x %6; in de programmamap: convert %7 -resize &apos;%8^&apos; -gravity center -extent %8 %7</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>screens of a higher density show the picture itself instead</source>
        <translation>schermen met een hogere pixeldichtheid tonen in plaats daarvan de afbeelding zelf</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: the twin %2 of the picture is %3 x %4 pixels, not twice its %5 x %6: %7.</source>
        <translation>%1: de hogeresolutieversie %2 van de afbeelding is %3 x %4 pixels, niet twee keer de %5 x %6 van de afbeelding: %7.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: the twin %2 of the picture shows another picture (one put in the picture&apos;s place, its old twin left beside it?): %3. Remove the twin, or make it again from the picture at twice its size.</source>
        <translation>%1: de hogeresolutieversie %2 van de afbeelding toont een andere afbeelding (is de afbeelding vervangen en de oude versie ernaast blijven staan?): %3. Verwijder die versie, of maak haar opnieuw van de afbeelding op dubbele grootte.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: the twin %2 of the picture cannot be loaded.%3 So %4.</source>
        <translation>%1: de hogeresolutieversie %2 van de afbeelding kan niet worden geladen.%3 Gevolg: %4.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the program plays its chime instead</source>
        <translation>het programma speelt in plaats daarvan zijn belgeluid</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: no sound file is named: %2.</source>
        <translation>%1: er is geen geluidsbestand opgegeven: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sound</source>
        <translation>geluidsbestand</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: the sound %2 cannot be read (%3): %4.</source>
        <translation>%1: het geluid %2 kan niet worden gelezen (%3): %4.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: the sound %2 is no WAV file the program can play: %3.</source>
        <translation>%1: het geluid %2 is geen WAV-bestand dat het programma kan afspelen: %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: the sound %2 is silent: nothing is heard when it plays.</source>
        <translation>%1: het geluid %2 is stil: er is niets te horen als het speelt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: the sound %2 lasts %3 seconds, and while it plays the program takes no input, not even its close box. Keep sounds to %4 seconds or less.</source>
        <translation>%1: het geluid %2 duurt %3 seconden, en zolang het speelt, reageert het programma nergens op, zelfs niet op de sluitknop. Houd geluiden op %4 seconden of korter.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/CatalogueChecks.cpp" line="+12"/>
        <source>%1: the word is empty: Learn shows a blank label, and a Match Game try with it cannot be answered.</source>
        <translation>%1: het woord is leeg: Leren toont een leeg woordvak, en een beurt in het zoekspel met dit woord kan niet worden beantwoord.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: no installed font can draw %2 of the word, which shows as empty boxes. Install a font for its script (the Noto fonts, Debian packages fonts-noto-core and fonts-noto-cjk, cover most).</source>
        <translation>%1: geen enkel geïnstalleerd lettertype kan de tekens %2 van het woord weergeven, zodat ze als lege vakjes verschijnen. Installeer een lettertype voor dat schrift (de Noto-lettertypen, Debian-pakketten fonts-noto-core en fonts-noto-cjk, dekken de meeste schriften).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: the word is too wide for the word label at %2 pixels and will be shown smaller, at %3 pixels.</source>
        <translation>%1: het woord is bij %2 pixels te breed voor het woordvak en wordt kleiner getoond, op %3 pixels.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: the word is too wide for the word label even at the smallest size, %2 pixels: it will be broken over lines or cut off. Use a shorter word.</source>
        <translation>%1: het woord is zelfs op de kleinste grootte, %2 pixels, te breed voor het woordvak: het wordt over regels verdeeld of afgekapt. Gebruik een korter woord.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The font %1 is not installed (Debian package fonts-liberation), so words were measured in %2; the program shows them in %2 too until it is installed.</source>
        <translation>Het lettertype %1 is niet geïnstalleerd (Debian-pakket fonts-liberation), dus de woorden zijn gemeten in %2; het programma toont ze ook in %2 totdat het is geïnstalleerd.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/CheckReport.cpp" line="+16"/>
        <source>Problem: </source>
        <translation>Probleem: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: </source>
        <translation>Waarschuwing: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>picdata.txt line %1: </source>
        <translation>picdata.txt regel %1: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Checked %1 in %2 categories: </source>
        <translation>%1 in %2 categorieën gecontroleerd: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 item</source>
        <translation>%1 item</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 items</source>
        <translation>%1 items</translation>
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
        <translation>%1 probleem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 problems</source>
        <translation>%1 problemen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 warning</source>
        <translation>%1 waarschuwing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 warnings</source>
        <translation>%1 waarschuwingen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The program will run this content without a failure.</source>
        <translation>Het programma draait zonder fouten met deze inhoud.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix the problems before a child uses the program with this content.</source>
        <translation>Los de problemen op voordat een kind het programma met deze inhoud gebruikt.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/main.cpp" line="+61"/>
        <source>Checking %1</source>
        <translation>%1 wordt gecontroleerd</translation>
    </message>
</context>
<context>
    <name>LearnWindow</name>
    <message>
        <location filename="../learn/LearnWindow.cpp" line="+19"/>
        <source>Exit to Main Menu</source>
        <translation>Naar menu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Terug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next &gt;&gt;</source>
        <translation>Verder &gt;&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Learn</source>
        <translation>Leren</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next</source>
        <translation>Verder</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>There are no pictures in this category yet.</source>
        <translation>Er zijn nog geen plaatjes in deze categorie.</translation>
    </message>
</context>
<context>
    <name>MachineVoice</name>
    <message>
        <location filename="../tools/tessary-record/MachineVoice.cpp" line="+165"/>
        <source>There is no word to say.</source>
        <translation>Er is geen woord om uit te spreken.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The voice cannot say &quot;%1&quot;: it has letters Catalan does not use.</source>
        <translation>De stem kan &quot;%1&quot; niet uitspreken: er staan letters in die het Catalaans niet gebruikt.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 could not say &quot;%2&quot;: %3</source>
        <translation>%1 kon &quot;%2&quot; niet uitspreken: %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+5"/>
        <source>%1 gave no sound for &quot;%2&quot;.</source>
        <translation>%1 gaf geen geluid voor &quot;%2&quot;.</translation>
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
        <translation>JE HEBT %1%2 GOED!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Try %1 of %2, score %3</source>
        <translation>Beurt %1 van %2, score %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Right!</source>
        <translation>Goed zo!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not that one.</source>
        <translation>Die niet.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Picture %1</source>
        <translation>Plaatje %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Match Game needs at least three pictures in this category.</source>
        <translation>Voor het zoekspel zijn minstens drie plaatjes in deze categorie nodig.</translation>
    </message>
</context>
<context>
    <name>MatchWindow</name>
    <message>
        <location filename="../match/MatchWindow.cpp" line="+43"/>
        <source>Match</source>
        <translation>Zoekspel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try</source>
        <translation>Zet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Score:</source>
        <translation>Score:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Match the word by clicking its picture!</source>
        <translation>Klik op het plaatje bij het woord!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit to Main Menu</source>
        <translation>Naar menu</translation>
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
        <translation>Categorieën:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Learn</source>
        <translation>Leren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Match Game</source>
        <translation>Zoekspel</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Learn %1</source>
        <translation>Leren: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Match Game %1</source>
        <translation>Zoekspel: %1</translation>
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
        <translation>De map %1 kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>%1 cannot be copied: %2.</source>
        <translation>%1 kan niet worden gekopieerd: %2.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>%1 is there already and is not an empty folder. Choose a new folder for your copy.</source>
        <translation>%1 bestaat al en is geen lege map. Kies een nieuwe map voor uw kopie.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing can be written in %1: %2.</source>
        <translation>In %1 kan niets worden geschreven: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The icon cannot be written into the copy%1.</source>
        <translation>Het pictogram kan niet in de kopie worden geschreven%1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (there is none to write)</source>
        <translation> (er is geen pictogram)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The copy cannot be moved to %1.</source>
        <translation>De kopie kan niet naar %1 worden verplaatst.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The copy is made in %1, but its launcher %2 cannot be written (%3): start it as %1/tessary.</source>
        <translation>De kopie is gemaakt in %1, maar de starter %2 ervan kan niet worden geschreven (%3): start de kopie met %1/tessary.</translation>
    </message>
</context>
<context>
    <name>PhotoChooser</name>
    <message>
        <location filename="../tools/tessary-record/PhotoChooser.cpp" line="+48"/>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Choose a picture</source>
        <translation>Kies een afbeelding</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG);;All files (*)</source>
        <translation>Afbeeldingen (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG);;Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>PictureCrop</name>
    <message>
        <location filename="../tools/tessary-record/PictureCrop.cpp" line="+19"/>
        <source>%1 is not a file: choose a picture file (PNG or JPEG).</source>
        <translation>%1 is geen bestand: kies een afbeeldingsbestand (PNG of JPEG).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is %2 x %3 pixels, more than tessary-record reads (%4 megapixels at most). Save a smaller copy of it in a photo program, then choose that.</source>
        <translation>%1 is %2 x %3 pixels, meer dan tessary-record inleest (hoogstens %4 megapixel). Sla er in een fotoprogramma een kleinere kopie van op en kies dan die kopie.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 ends early: the photo was not copied whole. Copy it again from the phone or camera, then choose the new copy.</source>
        <translation>%1 houdt te vroeg op: de foto is niet helemaal gekopieerd. Kopieer hem opnieuw van de telefoon of camera en kies dan de nieuwe kopie.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 cannot be read as a picture (%2). Choose a PNG or JPEG file, or save the picture as one in a photo program first.</source>
        <translation>%1 kan niet als afbeelding worden gelezen (%2). Kies een PNG- of JPEG-bestand, of sla de afbeelding eerst in een fotoprogramma in een van die formaten op.</translation>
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
        <translation>er is nog niets gespeeld</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>it was made by a later Tessary (layout %1, this one knows %2)</source>
        <translation>ze zijn gemaakt door een nieuwere versie van Tessary (indeling %1, deze versie kent %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it has not been opened by this Tessary yet</source>
        <translation>deze versie van Tessary heeft ze nog niet geopend</translation>
    </message>
</context>
<context>
    <name>ProgramError</name>
    <message>
        <location filename="../core/ProgramError.cpp" line="+34"/>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subscript out of range</source>
        <translation>Subscript valt buiten bereik</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type mismatch</source>
        <translation>Typen komen niet met elkaar overeen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input past end of file</source>
        <translation>Invoer voorbij einde van bestand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid picture</source>
        <translation>Ongeldige afbeelding</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>File: %1</source>
        <translation>Bestand: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line: %1</source>
        <translation>Regel: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Field: &quot;%1&quot;</source>
        <translation>Veld: &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../tools/tessary-record/ProgressDialog.cpp" line="+108"/>
        <source>C&amp;lear this child&apos;s record...</source>
        <translation>Speelgegevens van dit kind &amp;wissen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Practise the words this child needs most</source>
        <translation>&amp;Oefen de woorden die dit kind het meest nodig heeft</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No word missed yet.</source>
        <translation>Nog geen woord gemist.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Known: right the last three times, on at least two different days. Only the Match Game counts: Learn shows the words, it does not ask them.</source>
        <translation>Bekend: de laatste drie keer goed, op minstens twee verschillende dagen. Alleen het zoekspel telt: Leren toont de woorden, maar vraagt er niet naar.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Words</source>
        <translation>Woorden</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Missed most</source>
        <translation>Vaakst gemist</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Child:</source>
        <translation>&amp;Kind:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Missed most:</source>
        <translation>&amp;Vaakst gemist:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The Match Game then asks the words this child missed lately more often, and the words they know now and then.</source>
        <translation>Het Zoekspel vraagt dan vaker naar de woorden die het kind onlangs fout had, en af en toe naar de woorden die het al kent.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The record of play could not be changed: %1</source>
        <translation>De speelgegevens konden niet worden gewijzigd: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The record of play could not be read: %1</source>
        <translation>De speelgegevens konden niet worden gelezen: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 knows %2 of %3 words.</source>
        <translation>%1 kent %2 van de %3 woorden.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1
missed %2 of %3</source>
        <translation>%1
%2 van %3 keer gemist</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Score of each game (right answers of ten)</source>
        <translation>Score van elk zoekspel (goede antwoorden van de tien)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score of each game: no Match Game played yet</source>
        <translation>Score van elk zoekspel: nog geen zoekspel gespeeld</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words known after each game</source>
        <translation>Bekende woorden na elk zoekspel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Words known after each game: no Match Game played yet</source>
        <translation>Bekende woorden na elk zoekspel: nog geen zoekspel gespeeld</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Clear everything %1 has played from the record: every Match Game answer and every word seen in Learn? The words themselves stay. This cannot be undone.</source>
        <translation>Alles wat %1 heeft gespeeld uit de speelgegevens wissen: elk antwoord in het zoekspel en elk woord dat in Leren is bekeken? De woorden zelf blijven. Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear %1&apos;s record</source>
        <translation>Speelgegevens van %1 wissen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keep it</source>
        <translation>Bewaren</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1&apos;s record could not be cleared: %2</source>
        <translation>De speelgegevens van %1 konden niet worden gewist: %2</translation>
    </message>
</context>
<context>
    <name>ProgressModel</name>
    <message>
        <location filename="../tools/tessary-record/ProgressModel.cpp" line="+31"/>
        <source>Word</source>
        <translation>Woord</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tries</source>
        <translation>Beurten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>Goed</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last seen</source>
        <translation>Laatst gezien</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+29"/>
        <source>Known</source>
        <translation>Bekend</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>never</source>
        <translation>nooit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not yet</source>
        <translation>Nog niet</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (%2 of %3 known)</source>
        <translation>%1 (%2 van %3 bekend)</translation>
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
        <translation>Alles opnemen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Record</source>
        <translation>&amp;Opnemen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep and go on</source>
        <translation>Bewaren en verder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Skip</source>
        <translation>Over&amp;slaan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop recording all</source>
        <translation>Stoppen met alles opnemen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 records the word; Enter keeps it and shows the next word; Space plays it back; %2 skips the word; Escape stops.</source>
        <translation>%1 neemt het woord op; Enter bewaart het en toont het volgende woord; Spatie speelt het af; %2 slaat het woord over; Esc stopt.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Record all kept 1 take.</source>
        <translation>Alles opnemen heeft 1 opname bewaard.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record all kept %1 takes.</source>
        <translation>Alles opnemen heeft %1 opnamen bewaard.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Recording: say the word, then press Enter. It stops by itself after %1 seconds.</source>
        <translation>Opname loopt: zeg het woord en druk dan op Enter. De opname stopt vanzelf na %1 seconden.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The word may be cut off at its end. Space plays it back; Enter keeps it all the same; %1 records it again.</source>
        <translation>Het einde van het woord is misschien afgekapt. Spatie speelt de opname af; Enter bewaart haar toch; %1 neemt het woord opnieuw op.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recorded %L1 s: Enter keeps it, Space plays it back, %2 records it again.</source>
        <translation>%L1 s opgenomen: Enter bewaart de opname, Spatie speelt haar af, %2 neemt het woord opnieuw op.</translation>
    </message>
    <message>
        <source>Recorded %1 s: Enter keeps it, Space plays it back, %2 records it again.</source>
        <translation type="vanished">%1 s opgenomen: Enter bewaart de opname, Spatie speelt haar af, %2 neemt het woord opnieuw op.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Kept %1.</source>
        <translation>%1 bewaard.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Every word has your voice already.</source>
        <translation>Elk woord heeft al uw stem.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That was the last word without your voice.</source>
        <translation>Dat was het laatste woord zonder uw stem.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press Enter or Escape to go back to the words.</source>
        <translation>Druk op Enter of Esc om terug te gaan naar de woorden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Word %1 of %2 without your voice.</source>
        <translation>Woord %1 van %2 zonder uw stem.</translation>
    </message>
</context>
<context>
    <name>RecordWindow</name>
    <message>
        <location filename="../tools/tessary-record/RecordWindow.cpp" line="+50"/>
        <source>Record Words</source>
        <translation>Woorden opnemen</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecorderTexts.cpp" line="+62"/>
        <source>Open to look and listen: another tessary-record window is changing these words.</source>
        <translation>Geopend om te kijken en te luisteren: een ander tessary-record-venster wijzigt deze woorden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No microphone was found: Play and Skip still work.</source>
        <translation>Er is geen microfoon gevonden: Afspelen en Overslaan werken nog wel.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecordWindow.cpp" line="+106"/>
        <source>Recording: say the word. It stops by itself after %1 seconds.</source>
        <translation>Opname loopt: zeg het woord. De opname stopt vanzelf na %1 seconden.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/FolderWords.cpp" line="+85"/>
        <source>%1 is no longer in picdata.txt, which was changed outside tessary-record, so the take was not kept. The words are read again.</source>
        <translation>%1 staat niet meer in picdata.txt, dat buiten tessary-record is gewijzigd, dus de opname is niet bewaard. De woorden worden opnieuw gelezen.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecorderTexts.cpp" line="+7"/>
        <source>Kept &quot;%1&quot; as %2/%3.</source>
        <translation>&quot;%1&quot; bewaard als %2/%3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> That was the last word: close the window when you are done.</source>
        <translation> Dat was het laatste woord: sluit het venster als u klaar bent.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecordWindow.cpp" line="+88"/>
        <source>%1 has no words.</source>
        <translation>%1 heeft geen woorden.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Every word has a recorded voice.</source>
        <translation>Elk woord heeft een opgenomen stem.</translation>
    </message>
    <message>
        <location line="-184"/>
        <source> It is silent for now (Tessary plays its chime): press Record to say it, or leave it so.</source>
        <translation> Het is voorlopig stil (Tessary speelt zijn belgeluid): druk op Opnemen om het in te spreken, of laat het zo.</translation>
    </message>
    <message>
        <location line="+251"/>
        <source>%1 is now %2, but its recorded voice still says %1. Record it again now?</source>
        <translation>%1 is nu %2, maar de opgenomen stem zegt nog %1. Nu opnieuw opnemen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Record now</source>
        <translation>Nu opnemen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Later</source>
        <translation>Later</translation>
    </message>
</context>
<context>
    <name>RecorderPanel</name>
    <message>
        <location filename="../tools/tessary-record/RecorderPanel.cpp" line="+17"/>
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep</source>
        <translation>Bewaren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Record a&amp;ll...</source>
        <translation>&amp;Alles opnemen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Words in another language...</source>
        <translation>Woorden &amp;in een andere taal...</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/ToolControls.cpp" line="+63"/>
        <source>Microphone level</source>
        <translation>Microfoonniveau</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecorderPanel.cpp" line="+25"/>
        <source>&amp;Go to</source>
        <translation>&amp;Ga naar</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Next word not recorded</source>
        <translation>Volgende woord zonder opname</translation>
    </message>
</context>
<context>
    <name>RecorderTexts</name>
    <message>
        <location filename="../tools/tessary-record/RecorderTexts.cpp" line="-59"/>
        <source>recorded voice</source>
        <translation>opgenomen stem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not recorded yet</source>
        <translation>nog niet opgenomen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a machine voice until you record yours</source>
        <translation>een computerstem totdat u de uwe opneemt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>kept silent (Tessary plays its chime)</source>
        <translation>bewust stil (Tessary speelt zijn belgeluid)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no sound yet (Tessary plays its chime)</source>
        <translation>nog geen geluid (Tessary speelt zijn belgeluid)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 (no words)</source>
        <translation>%1 (geen woorden)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (1 word)</source>
        <translation>%1 (1 woord)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (%2 words)</source>
        <translation>%1 (%2 woorden)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, word %2 of %3: %4. Recorded: %5 of %6 words.</source>
        <translation>%1, woord %2 van %3: %4. Opgenomen: %5 van %6 woorden.</translation>
    </message>
</context>
<context>
    <name>RecordingFolder</name>
    <message>
        <location filename="../tools/tessary-record/RecordingFolder.cpp" line="+22"/>
        <source>The catalogue of %1 cannot be read, so there is nothing to record:

%2</source>
        <translation>De catalogus van %1 kan niet worden gelezen, dus er is niets om op te nemen:

%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Problem: </source>
        <translation>Probleem: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The catalogue of %1 names no words, so there is nothing to record.</source>
        <translation>De catalogus van %1 bevat geen woorden, dus er is niets om op te nemen.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source> (process %1)</source>
        <translation> (proces %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The words of %1 are open in another tessary-record window%2. One window at a time changes them: close the other one and press Try again, or look and listen here without changing anything.</source>
        <translation>De woorden van %1 zijn geopend in een ander tessary-record-venster%2. Er kan maar één venster tegelijk iets wijzigen: sluit het andere en druk op Opnieuw proberen, of kijk en luister hier zonder iets te wijzigen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 will then have %2, and its Match Game needs %3 words: it will not open until %1 has %3 again.</source>
        <translation>%1 heeft dan %2, en het zoekspel heeft %3 woorden nodig: het opent pas weer als %1 er weer %3 heeft.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 word</source>
        <translation>1 woord</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 words</source>
        <translation>%1 woorden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>picdata.txt was changed by another program and names no words now, so there is nothing left to record or change, and tessary-record ends. Add words to it, or put back the copy .tessary-record-backup/picdata.txt, then start tessary-record again.</source>
        <translation>picdata.txt is door een ander programma gewijzigd en bevat nu geen woorden meer, dus er valt niets meer op te nemen of te wijzigen, en tessary-record stopt. Voeg er woorden aan toe, of zet de kopie .tessary-record-backup/picdata.txt terug, en start tessary-record daarna opnieuw.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No microphone was found, so nothing can be recorded. Connect one, or choose an input in the desktop&apos;s sound settings, then start tessary-record again. Play and Skip still work.</source>
        <translation>Er is geen microfoon gevonden, dus er kan niets worden opgenomen. Sluit er een aan, of kies een invoer in de geluidsinstellingen van het bureaublad, en start tessary-record daarna opnieuw. Afspelen en Overslaan werken nog wel.</translation>
    </message>
</context>
<context>
    <name>RetypeDialog</name>
    <message>
        <location filename="../tools/tessary-record/RetypeDialog.cpp" line="+56"/>
        <source>Words in another language</source>
        <translation>Woorden in een andere taal</translation>
    </message>
    <message>
        <source>Type each word as your child hears it at home. Tab or Enter keeps the word and goes to the next one; each word is written to picdata.txt as soon as you leave it. Until you record your own voice for a word, Tessary says the voice it had.</source>
        <translation type="vanished">Typ elk woord zoals uw kind het thuis hoort. Tab of Enter bewaart het woord en gaat naar het volgende; elk woord wordt naar picdata.txt geschreven zodra u het verlaat. Totdat u uw eigen stem voor een woord opneemt, laat Tessary de stem horen die het woord had.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type each word as your child hears it at home. Tab or Enter keeps the word and goes to the next one; each word is written to picdata.txt as soon as you leave it. Until you record your own voice for a word, Tessary plays the sound it had before.</source>
        <translation>Typ elk woord zoals uw kind het thuis hoort. Tab of Enter bewaart het woord en gaat naar het volgende; elk woord wordt naar picdata.txt geschreven zodra u het verlaat. Totdat u uw eigen stem voor een woord opneemt, laat Tessary de stem horen die het woord had.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Picture</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Before</source>
        <translation>Voorheen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Word</source>
        <translation>Woord</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words</source>
        <translation>Woorden</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A machine voice can say the words until you record yours: install espeak-ng (sudo apt install espeak-ng) and open this window again.</source>
        <translation>Een computerstem kan de woorden uitspreken totdat u de uwe opneemt: installeer espeak-ng (sudo apt install espeak-ng) en open dit venster opnieuw.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Use a machine voice until I record mine</source>
        <translation>Een computerstem gebruiken tot ik de mijne opneem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Machine &amp;voice in</source>
        <translation>&amp;Computerstem in</translation>
    </message>
    <message>
        <source>Record &amp;all...</source>
        <translation type="vanished">&amp;Alles opnemen...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Record a&amp;ll...</source>
        <translation>&amp;Alles opnemen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>1 word was typed anew.</source>
        <translation>1 woord is opnieuw getypt.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 words were typed anew.</source>
        <translation>%1 woorden zijn opnieuw getypt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 word was given a machine voice.</source>
        <translation>1 woord heeft een computerstem gekregen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 words were given a machine voice.</source>
        <translation>%1 woorden hebben een computerstem gekregen.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Its machine voice says the new word.</source>
        <translation>De computerstem spreekt nu het nieuwe woord uit.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Every word has your voice, or a machine voice that says it.</source>
        <translation>Elk woord heeft uw stem, of een computerstem die het uitspreekt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Making a machine voice for each word...</source>
        <translation>Voor elk woord wordt een computerstem gemaakt...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>1 word has a machine voice now (%1).</source>
        <translation>1 woord heeft nu een computerstem (%1).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 words have a machine voice now (%2).</source>
        <translation>%1 woorden hebben nu een computerstem (%2).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record all replaces it with yours, word by word.</source>
        <translation>Met Alles opnemen vervangt u die woord voor woord door uw eigen stem.</translation>
    </message>
</context>
<context>
    <name>SoundSwitch</name>
    <message>
        <location filename="../widgets/SoundSwitch.cpp" line="+15"/>
        <source>&amp;Sound On/Off</source>
        <translation>&amp;Geluid aan/uit</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sound on</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sound off</source>
        <translation>Geluid uit</translation>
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
        <translation>Een kind met boeken en een appel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A dog and a cat in the sun</source>
        <translation>Een hond en een kat in de zon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A basket of fruit</source>
        <translation>Een mand met fruit</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Begin</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Version %1 · pictures and words for young learners</source>
        <translation>Versie %1 · plaatjes en woorden voor kleine kinderen</translation>
    </message>
</context>
<context>
    <name>SquareChooser</name>
    <message>
        <location filename="../tools/tessary-record/SquareChooser.cpp" line="+101"/>
        <source>Choose a picture</source>
        <translation>Kies een afbeelding</translation>
    </message>
</context>
<context>
    <name>TakeEnding</name>
    <message>
        <location filename="../tools/tessary-record/TakeEnding.cpp" line="+12"/>
        <source> Play it to hear what is there; Keep asks before keeping it.</source>
        <translation> Speel de opname af om te horen wat erop staat; Bewaren vraagt eerst of u haar wilt bewaren.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The microphone was lost during the take. Check that it is connected (or choose it in the desktop&apos;s sound settings), then Record the word again.</source>
        <translation>De microfoon viel weg tijdens de opname. Controleer of hij is aangesloten (of kies hem in de geluidsinstellingen van het bureaublad) en neem het woord daarna opnieuw op.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The take reached the %1-second limit while you were still speaking, so the word may be cut off. Record it again and say only the word.</source>
        <translation>De opname bereikte de limiet van %1 seconden terwijl u nog sprak, dus het woord is misschien afgekapt. Neem het opnieuw op en zeg alleen het woord.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The take was stopped while you were still speaking, so the word may be cut off. Record it again and press Stop after the word, or let it stop by itself.</source>
        <translation>De opname is gestopt terwijl u nog sprak, dus het woord is misschien afgekapt. Neem het opnieuw op en druk na het woord op Stop, of laat de opname vanzelf stoppen.</translation>
    </message>
    <message>
        <source>Recorded %1 s. Play it to hear it, then Keep it, or Record again.</source>
        <translation type="vanished">%1 s opgenomen. Speel de opname af om haar te horen en bewaar haar dan, of neem opnieuw op.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Recorded %L1 s. Play it to hear it, then Keep it, or Record again.</source>
        <translation>%L1 s opgenomen. Speel de opname af om haar te horen en bewaar haar dan, of neem opnieuw op.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This take was cut short: the word may be missing its end. Keep it as the word&apos;s sound anyway?</source>
        <translation>Deze opname is te vroeg afgebroken: misschien ontbreekt het einde van het woord. Toch bewaren als geluid van het woord?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Keep anyway</source>
        <translation>Toch bewaren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Do not keep</source>
        <translation>Niet bewaren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The take of &quot;%1&quot; is not kept yet: keep it as the word&apos;s sound before closing?</source>
        <translation>De opname van &quot;%1&quot; is nog niet bewaard: bewaren als geluid van het woord voordat u sluit?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> It was cut short: the word may be missing its end.</source>
        <translation> Ze is te vroeg afgebroken: misschien ontbreekt het einde van het woord.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Keep and close</source>
        <translation>Bewaren en sluiten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close without keeping</source>
        <translation>Sluiten zonder bewaren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TakeProcessor</name>
    <message>
        <location filename="../tools/tessary-record/TakeProcessor.cpp" line="+246"/>
        <source>Nothing was heard: check the microphone and speak closer.</source>
        <translation>Er was niets te horen: controleer de microfoon en spreek dichterbij.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That was too loud and sounds distorted: speak a little further from the microphone or more softly, and record the word again.</source>
        <translation>Dat was te hard en klinkt vervormd: spreek iets verder van de microfoon af of zachter, en neem het woord opnieuw op.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>That was too short for a word: press Record, say the whole word, then wait or press Stop.</source>
        <translation>Dat was te kort voor een woord: druk op Opnemen, zeg het hele woord en wacht dan of druk op Stop.</translation>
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
        <translation>Gebruik: tessary-check [--help | --version] [FOLDER | FOLDER/picdata.txt]

Controleert de inhoud van Tessary (picdata.txt, pics/, sounds/) zoals het programma die
zal gebruiken en meldt alle problemen in één keer. Zonder FOLDER controleert het de map
waarin het is geïnstalleerd. Er is geen grafische omgeving nodig.

Afsluitstatus: 0 als Tessary de inhoud zonder fouten zal draaien, 1 als dat niet zo is,
2 bij een verkeerde opdrachtregel.

  FOLDER         de programmamap om te controleren, of de picdata.txt daarvan
  -h, --help     deze hulp tonen en afsluiten
  -v, --version  de versie tonen en afsluiten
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
        <translation type="vanished">Gebruik: tessary-record [--help | --version] [FOLDER]

Uw eigen woorden voor een Tessary-programmamap: voeg een woord toe vanuit een foto,
wijzig, verwijder of verplaats woorden, en neem voor elk woord uw eigen stem op: van elk
woord worden de afbeelding en het woord getoond, u neemt het op met de microfoon (tot
3 seconden), beluistert het en bewaart het als geluid van het woord in sounds/. Opnamen
worden bijgesneden, van brom ontdaan en op het volume van de eigen woorden van Tessary
gebracht; een vervangen geluid wordt één keer bewaard in sounds/.tessary-record-backup/.
Een map die u niet mag wijzigen (de geïnstalleerde) kan eerst voor u worden gekopieerd.

  FOLDER         de programmamap om in op te nemen (standaard: de map waarin dit
                 programma staat); voor een map die u niet mag wijzigen, wordt eerst
                 een kopie aangeboden
  -h, --help     deze hulp tonen en afsluiten
  -v, --version  de versie tonen en afsluiten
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
        <translation>Gebruik: tessary [--help | --version]
         tessary [--scan[=SECONDS] | --two-switches] [--hold=SECONDS]
                 [--ignore=SECONDS] [--sign=SECONDS] [--keep]

Tessary leert jonge kinderen de namen van alledaagse dingen met plaatjes en gesproken
woorden. Het toont de inhoud van de map waarin het programmabestand staat: picdata.txt,
pics/ en sounds/. Controleer zelfgemaakte inhoud met tessary-check, en neem met
tessary-record uw eigen stem op voor de woorden.

Bediening met schakelaars, voor een kind dat met één of twee schakelaars (een grote knop
die Spatie of Enter verstuurt) speelt in plaats van met een muis:
  --scan[=SECONDS]  één schakelaar: de markering gaat elke SECONDS seconden naar de
                    volgende keuze (0.5 tot 10, 2 als niet opgegeven); Spatie, Enter
                    of een klik kiest de gemarkeerde keuze
  --two-switches    twee schakelaars: Spatie verplaatst de markering, Enter kiest
  --hold=SECONDS    een druk telt pas als de schakelaar SECONDS seconden is
                    ingedrukt (0 tot 5, 0 als niet opgegeven: meteen)
  --ignore=SECONDS  drukken binnen SECONDS seconden na een keuze worden genegeerd
                    (0 tot 5, 0 als niet opgegeven)

Voor een kind dat het geluid na het antwoord misschien niet hoort:
  --sign=SECONDS    het vinkje of kruisje na een antwoord blijft minstens SECONDS
                    seconden staan (0.6 tot 5, 0.6 als niet opgegeven)

  --keep            de instellingen van deze opdrachtregel (en de standaardwaarden
                    voor wat er niet in staat) bewaren voor elke volgende start
Elke instelling die de opdrachtregel niet noemt, is de laatst bewaarde.

  -h, --help     deze hulp tonen en afsluiten
  -v, --version  de versie tonen en afsluiten
</translation>
    </message>
    <message>
        <location filename="../core/Translations.cpp" line="+75"/>
        <source>  --language=CODE  speak another language than the desktop&apos;s, one of:
</source>
        <translation>  --language=CODE  een andere taal spreken dan die van het bureaublad, een van:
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
        <translation>Gebruik: tessary-record [--help | --version] [FOLDER]
         tessary-record --export-progress FILE

Uw eigen woorden voor een Tessary-programmamap: voeg een woord toe vanuit een foto,
wijzig, verwijder of verplaats woorden, en neem voor elk woord uw eigen stem op: van elk
woord worden de afbeelding en het woord getoond, u neemt het op met de microfoon (tot
3 seconden), beluistert het en bewaart het als geluid van het woord in sounds/. Opnamen
worden bijgesneden, van brom ontdaan en op het volume van de eigen woorden van Tessary
gebracht; een vervangen geluid wordt één keer bewaard in sounds/.tessary-record-backup/.
Een map die u niet mag wijzigen (de geïnstalleerde) kan eerst voor u worden gekopieerd.

  FOLDER         de programmamap om in op te nemen (standaard: de map waarin dit
                 programma staat); voor een map die u niet mag wijzigen, wordt eerst
                 een kopie aangeboden
  --export-progress FILE
                 elk antwoord dat de kinderen in het zoekspel gaven als CSV naar FILE
                 schrijven, één rij per antwoord (- voor de standaarduitvoer), zonder
                 een venster te openen
  -h, --help     deze hulp tonen en afsluiten
  -v, --version  de versie tonen en afsluiten
</translation>
    </message>
</context>
<context>
    <name>VoiceStore</name>
    <message>
        <location filename="../tools/tessary-record/VoiceStore.cpp" line="+71"/>
        <source>The catalogue names no sound file for this word, so there is nowhere to keep it. Name one in picdata.txt first.</source>
        <translation>De catalogus noemt geen geluidsbestand voor dit woord, dus er is geen plek om het te bewaren. Geef er eerst een op in picdata.txt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The sound &quot;%1&quot; leads outside the folder sounds/, where the program never looks. Change the name in picdata.txt first.</source>
        <translation>Het geluid &quot;%1&quot; verwijst naar buiten de map sounds/, waar het programma nooit kijkt. Wijzig eerst de naam in picdata.txt.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 cannot be read to keep a copy of it: %2.</source>
        <translation>%1 kan niet worden gelezen om er een kopie van te bewaren: %2.</translation>
    </message>
</context>
<context>
    <name>WhoWindow</name>
    <message>
        <location filename="../app/WhoWindow.cpp" line="+36"/>
        <location line="+3"/>
        <source>Who is playing?</source>
        <translation>Wie speelt er?</translation>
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
        <translation>Een onbekende fout</translation>
    </message>
</context>
<context>
    <name>WordDialog</name>
    <message>
        <location filename="../tools/tessary-record/WordDialog.cpp" line="+31"/>
        <source>Picture file</source>
        <translation>Afbeeldingsbestand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type its path and press Enter, or choose it</source>
        <translation>Typ het pad en druk op Enter, of kies het bestand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose...</source>
        <translation>Kiezen...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The part to keep</source>
        <translation>Het deel dat blijft</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>As the child sees it</source>
        <translation>Zoals het kind het ziet</translation>
    </message>
    <message>
        <source>Word</source>
        <translation type="vanished">Woord</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Drag the square, or its corner to size it.</source>
        <translation>Sleep het vierkant, of de hoek ervan om de grootte te wijzigen.</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>&amp;Word:</source>
        <translation>&amp;Woord:</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>&amp;Picture file (PNG or JPEG):</source>
        <translation>&amp;Afbeeldingsbestand (PNG of JPEG):</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>As the child sees it:</source>
        <translation>Zoals het kind het ziet:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Keep</source>
        <translation>Bewaren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>On this screen Tessary shows its %1 x %1 twin.</source>
        <translation>Op dit scherm toont Tessary de hogeresolutieversie van %1 x %1 pixels.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1 x %1 pixels, as Learn shows it.</source>
        <translation>Op %1 x %1 pixels, zoals Leren het toont.</translation>
    </message>
</context>
<context>
    <name>WordEdits</name>
    <message>
        <location filename="../tools/tessary-record/WordEdits.cpp" line="+42"/>
        <source>Add a word to %1</source>
        <translation>Een woord aan %1 toevoegen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Change &quot;%1&quot;</source>
        <translation>&quot;%1&quot; wijzigen</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>&quot;%1&quot; is the folder&apos;s last word, and Tessary needs at least one. Add another word first.</source>
        <translation>&quot;%1&quot; is het laatste woord in de map, en Tessary heeft er minstens één nodig. Voeg eerst een ander woord toe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove &quot;%1&quot; from %2? Its picture and sound are kept in the folders pics/%3 and sounds/%3, not deleted.</source>
        <translation>&quot;%1&quot; uit %2 verwijderen? De afbeelding en het geluid worden bewaard in de mappen pics/%3 en sounds/%3, niet gewist.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Add another word first.</source>
        <translation>Voeg eerst een ander woord toe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Move &quot;%1&quot; to %2? </source>
        <translation>&quot;%1&quot; naar %2 verplaatsen? </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move</source>
        <translation>Verplaatsen</translation>
    </message>
</context>
<context>
    <name>WordListModel</name>
    <message>
        <location filename="../tools/tessary-record/WordListModel.cpp" line="+27"/>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 van %3)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>  (your voice)</source>
        <translation>  (uw stem)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  (machine voice)</source>
        <translation>  (computerstem)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  (silent)</source>
        <translation>  (stil)</translation>
    </message>
</context>
<context>
    <name>WordListPanel</name>
    <message>
        <location filename="../tools/tessary-record/WordListPanel.cpp" line="+21"/>
        <source>Words</source>
        <translation>Woorden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Add word...</source>
        <translation>Woord &amp;toevoegen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Change...</source>
        <translation>&amp;Wijzigen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove...</source>
        <translation>&amp;Verwijderen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C&amp;hildren...</source>
        <translation>&amp;Kinderen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Progress...</source>
        <translation>Voo&amp;rtgang...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(a category)</source>
        <translation>(een categorie)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Move to</source>
        <translation>Ver&amp;plaatsen naar</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Undo: %1</source>
        <translation>Ongedaan maken: %1</translation>
    </message>
</context>
<context>
    <name>WriteAdvice</name>
    <message>
        <location filename="../tools/tessary-record/WriteAdvice.cpp" line="+77"/>
        <source>The folder %1 cannot be made</source>
        <translation>De map %1 kan niet worden aangemaakt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be written</source>
        <translation>%1 kan niet worden geschreven</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 kan niet worden geschreven: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Nothing was changed.</source>
        <translation> Er is niets gewijzigd.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+63"/>
        <source>The folder %1 cannot be written (%2), so no word could be kept in it.</source>
        <translation>In de map %1 kan niet worden geschreven (%2), dus er kan geen woord in worden bewaard.</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>, so the take was not kept.</source>
        <translation>, dus de opname is niet bewaard.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, so nothing was changed.</source>
        <translation>, dus er is niets gewijzigd.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>press Keep again</source>
        <translation>druk daarna opnieuw op Bewaren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>try it again</source>
        <translation>probeer het daarna opnieuw</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Make room on the disk, then start tessary-record again.</source>
        <translation> Maak ruimte vrij op de schijf en start tessary-record daarna opnieuw.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Make room on the disk, then %1.</source>
        <translation> Maak ruimte vrij op de schijf en %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> It is yours: allow writing to it, then start tessary-record again:

%1
tessary-record %2</source>
        <translation> De map is van u: sta schrijven erin toe en start tessary-record daarna opnieuw:

%1
tessary-record %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> The folder %1 is yours: allow writing to it, then %2:

%3</source>
        <translation> De map %1 is van u: sta schrijven erin toe en %2:

%3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Copy the whole program folder, program included, make the copy yours to change, and record into the copy:

</source>
        <translation> Kopieer de hele programmamap, met het programma erbij, maak de kopie voor uzelf beschrijfbaar en neem op in de kopie:

</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> It lies on a disk that cannot be written.</source>
        <translation> De map staat op een schijf waarop niet kan worden geschreven.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> It belongs to root: the installed program&apos;s folder belongs to its package, and an update would overwrite it.</source>
        <translation> De map is van root: de map van het geïnstalleerde programma hoort bij het pakket ervan, en een update zou hem overschrijven.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> It belongs to %1.</source>
        <translation> De map is van %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Then start Tessary from the copy: %1/tessary</source>
        <translation>Start Tessary daarna vanuit de kopie: %1/tessary</translation>
    </message>
</context>
<context>
    <name>tessary-record</name>
    <message>
        <location filename="../tools/tessary-record/main.cpp" line="+65"/>
        <source>

tessary-record can make your own copy of it in one step, with a launcher &quot;Tessary: %1&quot; in your desktop&apos;s menu so that your child starts your copy. Make it in %2?</source>
        <translation>

tessary-record kan in één stap uw eigen kopie ervan maken, met een starter &quot;Tessary: %1&quot; in het menu van uw bureaublad, zodat uw kind uw kopie start. De kopie maken in %2?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>

Or make it yourself in a terminal:

</source>
        <translation>

Of maak haar zelf in een terminal:

</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make my copy</source>
        <translation>Mijn kopie maken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose another folder...</source>
        <translation>Andere map kiezen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+38"/>
        <location line="+83"/>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>A new folder for your copy</source>
        <translation>Een nieuwe map voor uw kopie</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your copy is %1, and &quot;Tessary: %2&quot; in your desktop&apos;s menu starts Tessary on it. Your words go into it now.</source>
        <translation>Uw kopie is %1, en &quot;Tessary: %2&quot; in het menu van uw bureaublad start Tessary daarmee. Uw woorden komen er nu in.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Make a new copy</source>
        <translation>Nieuwe kopie maken</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You have %1 copies of Tessary. Which one do you want to change?</source>
        <translation>U hebt %1 kopieën van Tessary. Welke wilt u wijzigen?</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Look and listen</source>
        <translation>Kijken en luisteren</translation>
    </message>
</context>
</TS>
