<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="en">
<context>
    <name>Catalog</name>
    <message>
        <location filename="../catalog/Catalog.h" line="+29"/>
        <source>Foods</source>
        <translation>Menjar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kitchen</source>
        <translation>Cuina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Around the House</source>
        <translation>Coses de casa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clothing</source>
        <translation>Roba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Animals</source>
        <translation>Animals</translation>
    </message>
</context>
<context>
    <name>CatalogEditor</name>
    <message>
        <location filename="../tools/tessary-record/CatalogEditor.cpp" line="+42"/>
        <source>The catalogue of %1 cannot be read, so no word can be changed:

%2</source>
        <translation>No es pot llegir el catàleg de %1, així que no es pot canviar cap paraula:

%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Problem: </source>
        <translation>Problema: </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Type the word first: it is what the child sees under the picture and hears.</source>
        <translation>Escriviu primer la paraula: és el que l&apos;infant veu sota la imatge i el que sent.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A word cannot hold a double quote (&quot;) or a line break: the catalogue would end the word there. Leave it out.</source>
        <translation>Una paraula no pot contenir cometes dobles (&quot;) ni salts de línia: el catàleg hi acabaria la paraula. Traieu-los.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 already has the word %2: the Match Game could show both and count only one as right. Choose another word, or change that one.</source>
        <translation>%1 ja té la paraula %2: el joc d&apos;aparellar podria mostrar-les totes dues i comptar-ne només una com a correcta. Trieu una altra paraula o canvieu aquella.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 already holds %2 words, as many as a category can. Remove one first, or add the word to another category.</source>
        <translation>%1 ja té %2 paraules, tantes com en pot tenir una categoria. Primer traieu-ne una, o afegiu la paraula a una altra categoria.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>picdata.txt was changed by another program since tessary-record read it, so nothing was written. It has been read again: look the words over and do it again.</source>
        <translation>Un altre programa ha canviat picdata.txt des que tessary-record el va llegir, així que no s&apos;ha escrit res. S&apos;ha tornat a llegir: reviseu les paraules i torneu-ho a fer.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>There is no change to undo.</source>
        <translation>No hi ha cap canvi per desfer.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>picdata.txt was changed since, so the last change cannot be undone.</source>
        <translation>picdata.txt ha canviat des d&apos;aleshores, així que no es pot desfer l&apos;últim canvi.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/FolderFiles.cpp" line="+159"/>
        <source>%1 cannot be put back: %2, so nothing was undone.</source>
        <translation>No es pot restaurar %1: %2, així que no s&apos;ha desfet res.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a file of that name is there now</source>
        <translation>ara hi ha un fitxer amb aquest nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its copy %1 is gone</source>
        <translation>la seva còpia %1 ja no hi és</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/CatalogEditor.cpp" line="+13"/>
        <source>Undone: %1</source>
        <translation>Desfet: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+49"/>
        <source>Choose a picture for the word first.</source>
        <translation>Primer trieu una imatge per a la paraula.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Added %1 to %2 as word %3.</source>
        <translation>S&apos;ha afegit %1 a %2 com a paraula %3.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 is now %2.</source>
        <translation>%1 ara és %2.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 has its new picture.</source>
        <translation>%1 ja té la imatge nova.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Removed %1 from %2. Its files are kept in pics/%3 and sounds/%3.</source>
        <translation>S&apos;ha tret %1 de %2. Els seus fitxers es conserven a pics/%3 i sounds/%3.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is already the %2 word of %3.</source>
        <translation>%1 ja és la %2 paraula de %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>first</source>
        <translation>primera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>last</source>
        <translation>última</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is now word %2 of %3.</source>
        <translation>%1 ara és la paraula %2 de %3.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is in %2 already.</source>
        <translation>%1 ja és a %2.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Moved %1 to %2.</source>
        <translation>S&apos;ha mogut %1 a %2.</translation>
    </message>
</context>
<context>
    <name>Children</name>
    <message>
        <location filename="../progress/Children.cpp" line="+90"/>
        <source>The last child stays: Tessary keeps the play of one at least.</source>
        <translation>L&apos;últim infant s&apos;hi queda: Tessary guarda sempre el que juga com a mínim un infant.</translation>
    </message>
</context>
<context>
    <name>ChildrenDialog</name>
    <message>
        <location filename="../tools/tessary-record/ChildrenDialog.cpp" line="+38"/>
        <source>&amp;Name:</source>
        <translation>&amp;Nom:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Type the child&apos;s name first.</source>
        <translation>Escriviu primer el nom de l&apos;infant.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a photo first.</source>
        <translation>Primer trieu una foto.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+2"/>
        <source>Children</source>
        <translation>Infants</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add...</source>
        <translation>&amp;Afegeix...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;name...</source>
        <translation>Canvia el &amp;nom...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Photo...</source>
        <translation>&amp;Foto...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove...</source>
        <translation>&amp;Treu...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Tessary keeps what each child plays. With two children or more it asks who is playing when it starts.</source>
        <translation>Tessary guarda el que juga cada infant. Amb dos infants o més, en començar pregunta qui juga.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Child %1 (no name yet)</source>
        <translation>Infant %1 (encara sense nom)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The record of play could not be changed: %1</source>
        <translation>No s&apos;ha pogut canviar el registre de joc: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add a child</source>
        <translation>Afegeix un infant</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Rename</source>
        <translation>Canvia el nom</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name:</source>
        <translation>Nom:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A photo of %1</source>
        <translation>Una foto de %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove %1? Everything Tessary keeps of what %1 played goes with them.</source>
        <translation>Voleu treure %1? També s&apos;esborra tot el que Tessary guarda del que ha jugat %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Treu</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../core/AccessSettings.cpp" line="+10"/>
        <source>--scan takes the seconds between two steps, from 0.5 to 10</source>
        <translation>--scan necessita els segons entre dos passos, de 0.5 a 10</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--hold takes the seconds a switch is held before a press counts, from 0 to 5</source>
        <translation>--hold necessita els segons que es manté premut el polsador abans que compti una pulsació, de 0 a 5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--ignore takes the seconds after a pick in which presses are ignored, from 0 to 5</source>
        <translation>--ignore necessita els segons després d&apos;una tria en què s&apos;ignoren les pulsacions, de 0 a 5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--sign takes the seconds an answer&apos;s sign shows, from 0.6 to 5</source>
        <translation>--sign necessita els segons que es mostra la marca d&apos;una resposta, de 0.6 a 5</translation>
    </message>
    <message>
        <location filename="../core/CommandLine.cpp" line="+52"/>
        <source>a file is needed (- for standard output)</source>
        <translation>cal un fitxer (- per a la sortida estàndard)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>no such language; these are built in: </source>
        <translation>no existeix aquesta llengua; aquestes hi són incloses: </translation>
    </message>
    <message>
        <location line="+99"/>
        <source>unknown option</source>
        <translation>opció desconeguda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unexpected argument</source>
        <translation>argument inesperat</translation>
    </message>
</context>
<context>
    <name>ContentCheck</name>
    <message>
        <location filename="../tools/tessary-check/CatalogueChecks.cpp" line="+21"/>
        <source>line </source>
        <translation>línia </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lines %1 and %2</source>
        <translation>línies %1 i %2</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/MediaChecks.cpp" line="+49"/>
        <source>every picture is missing, so the program stops with an error when it comes to show the first one</source>
        <translation>falten totes les imatges, així que el programa s&apos;atura amb un error quan ha de mostrar la primera</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>every sound is missing, so the program plays its chime instead of each one</source>
        <translation>falten tots els sons, així que el programa fa sonar la seva campaneta en lloc de cadascun</translation>
    </message>
    <message>
        <location line="+213"/>
        <source>The Match Game&apos;s answer cue</source>
        <translation>El senyal sonor de resposta del joc d&apos;aparellar</translation>
    </message>
    <message>
        <location line="-202"/>
        <source>There is no folder %1/ in %2: %3.</source>
        <translation>No hi ha cap carpeta %1/ a %2: %3.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/CatalogueChecks.cpp" line="+32"/>
        <source>%1: %2 after the last item looks like items: these items are not read: raise the count of %1</source>
        <translation>%1: la %2, després de l&apos;últim element, sembla que conté elements, que no es llegeixen: augmenteu el nombre d&apos;elements de %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 after the last item look like items: these items are not read: raise the count of %1</source>
        <translation>%1: les %2, després de l&apos;últim element, semblen contenir elements, que no es llegeixen: augmenteu el nombre d&apos;elements de %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> on line %1 from %2 to %3.</source>
        <translation> a la línia %1, de %2 a %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> on line %1; at most %2 items fit in a category.</source>
        <translation> a la línia %1; en una categoria hi caben com a màxim %2 elements.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>picture file name</source>
        <translation>nom del fitxer d&apos;imatge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>word</source>
        <translation>paraula</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sound file name</source>
        <translation>nom del fitxer de so</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: the %2 is written %3 but read as %4: a quoted field ends at its next double quote and the rest is dropped. A field cannot hold a double quote; write &apos; instead.</source>
        <translation>%1: el camp «%2» està escrit %3 però es llegeix com a %4: un camp entre cometes acaba a les cometes dobles següents i la resta es perd. Un camp no pot contenir cometes dobles; escriviu &apos; en lloc seu.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 has no items: Learn shows a message instead of opening, and so does the Match Game.</source>
        <translation>%1 no té elements: Aprendre mostra un missatge en lloc d&apos;obrir-se, i el joc d&apos;aparellar també.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 has %2 item: the Match Game needs at least %3 and will not start.</source>
        <translation>%1 té %2 element: el joc d&apos;aparellar en necessita com a mínim %3 i no començarà.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 has %2 items: the Match Game needs at least %3 and will not start.</source>
        <translation>%1 té %2 elements: el joc d&apos;aparellar en necessita com a mínim %3 i no començarà.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, item %2 (%3)</source>
        <translation>%1, element %2 (%3)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: the same word as item %2%3. The Match Game may show both pictures in one try and count only one of them as right.</source>
        <translation>%1: la mateixa paraula que l&apos;element %2%3. El joc d&apos;aparellar pot mostrar totes dues imatges en un mateix torn i comptar-ne només una com a correcta.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> (line %1)</source>
        <translation> (línia %1)</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/MediaChecks.cpp" line="-38"/>
        <source> It stands in curly quotes (“ ”), as a word processor writes them; they are not field quotes, so they are read as part of the name. Write straight double quotes (&quot;) or none, or save picdata.txt from a plain text editor.</source>
        <translation> El nom és entre cometes tipogràfiques (“ ”), com les escriu un processador de textos; no són cometes de camp, així que es llegeixen com a part del nom. Escriviu cometes dobles rectes (&quot;) o cap, o deseu picdata.txt des d&apos;un editor de text pla.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>%1: the %2 %3 is found only as %4. The program takes it, but write the name as the file is named.</source>
        <translation>%1: %2 %3 només es troba com a %4. El programa l&apos;accepta, però escriviu el nom exactament com es diu el fitxer.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: the %2 %3 is missing from %4/: %5.%6</source>
        <translation>%1: %2 %3 no és a %4/: %5.%6</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: the %2 %3 is not in %4/ as written, and several files there differ from it only in letter case, so the program takes none of them: %5.</source>
        <translation>%1: %2 %3 no és a %4/ tal com s&apos;ha escrit, i allà hi ha diversos fitxers que només es diferencien d&apos;aquest nom en majúscules i minúscules, així que el programa no en fa servir cap: %5.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: the %2 %3 leads outside the folder %4/; the program looks for content only inside it: %5.</source>
        <translation>%1: %2 %3 apunta fora de la carpeta %4/; el programa només cerca contingut dins d&apos;aquesta carpeta: %5.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the program stops with an error when it comes to show it</source>
        <translation>el programa s&apos;atura amb un error quan l&apos;ha de mostrar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: no picture file is named: %2.</source>
        <translation>%1: no s&apos;indica cap fitxer d&apos;imatge: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>picture</source>
        <translation>la imatge</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: the picture %2 cannot be loaded.%3 So %4.</source>
        <translation>%1: la imatge %2 no es pot carregar.%3 Per tant, %4.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: the picture %2 is %3 x %4 pixels; a picture box shows only its top left %5 x %6. To make it fit, ImageMagick (Debian package imagemagick) makes a %5 x %6 square of its middle; in the program folder: convert %7 -resize &apos;%8^&apos; -gravity center -extent %8 %7</source>
        <translation>%1: la imatge %2 fa %3 x %4 píxels; un quadre d&apos;imatge només en mostra la part superior esquerra de %5 x %6. Perquè hi càpiga, ImageMagick (paquet de Debian imagemagick) en fa un quadrat de %5 x %6 amb la part central; a la carpeta del programa: convert %7 -resize &apos;%8^&apos; -gravity center -extent %8 %7</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>screens of a higher density show the picture itself instead</source>
        <translation>les pantalles de més densitat mostren la imatge mateixa en lloc seu</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: the twin %2 of the picture is %3 x %4 pixels, not twice its %5 x %6: %7.</source>
        <translation>%1: la versió d&apos;alta densitat %2 de la imatge fa %3 x %4 píxels, no el doble dels seus %5 x %6: %7.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: the twin %2 of the picture shows another picture (one put in the picture&apos;s place, its old twin left beside it?): %3. Remove the twin, or make it again from the picture at twice its size.</source>
        <translation>%1: la versió d&apos;alta densitat %2 de la imatge mostra una altra imatge (s&apos;hi ha posat una imatge nova i s&apos;ha deixat al costat la versió antiga?): %3. Traieu aquesta versió o torneu-la a fer a partir de la imatge al doble de mida.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: the twin %2 of the picture cannot be loaded.%3 So %4.</source>
        <translation>%1: la versió d&apos;alta densitat %2 de la imatge no es pot carregar.%3 Per tant, %4.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the program plays its chime instead</source>
        <translation>el programa fa sonar la seva campaneta en lloc seu</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: no sound file is named: %2.</source>
        <translation>%1: no s&apos;indica cap fitxer de so: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sound</source>
        <translation>el so</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: the sound %2 cannot be read (%3): %4.</source>
        <translation>%1: el so %2 no es pot llegir (%3): %4.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: the sound %2 is no WAV file the program can play: %3.</source>
        <translation>%1: el so %2 no és un fitxer WAV que el programa pugui reproduir: %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: the sound %2 is silent: nothing is heard when it plays.</source>
        <translation>%1: el so %2 és silenciós: no se sent res quan es reprodueix.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: the sound %2 lasts %3 seconds, and while it plays the program takes no input, not even its close box. Keep sounds to %4 seconds or less.</source>
        <translation>%1: el so %2 dura %3 segons, i mentre sona el programa no respon a res, ni tan sols al botó de tancar. Feu que els sons durin %4 segons o menys.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/CatalogueChecks.cpp" line="+12"/>
        <source>%1: the word is empty: Learn shows a blank label, and a Match Game try with it cannot be answered.</source>
        <translation>%1: la paraula és buida: Aprendre mostra una etiqueta en blanc, i un torn del joc d&apos;aparellar amb aquesta paraula no es pot respondre.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: no installed font can draw %2 of the word, which shows as empty boxes. Install a font for its script (the Noto fonts, Debian packages fonts-noto-core and fonts-noto-cjk, cover most).</source>
        <translation>%1: cap tipus de lletra instal·lat no pot dibuixar els caràcters %2 de la paraula, que es veuen com a quadres buits. Instal·leu un tipus de lletra per al seu sistema d&apos;escriptura (els tipus de lletra Noto, paquets de Debian fonts-noto-core i fonts-noto-cjk, en cobreixen la majoria).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: the word is too wide for the word label at %2 pixels and will be shown smaller, at %3 pixels.</source>
        <translation>%1: la paraula és massa ampla per a l&apos;etiqueta a %2 píxels i es mostrarà més petita, a %3 píxels.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: the word is too wide for the word label even at the smallest size, %2 pixels: it will be broken over lines or cut off. Use a shorter word.</source>
        <translation>%1: la paraula és massa ampla per a l&apos;etiqueta fins i tot amb la mida més petita, %2 píxels: es partirà en diverses línies o es tallarà. Feu servir una paraula més curta.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The font %1 is not installed (Debian package fonts-liberation), so words were measured in %2; the program shows them in %2 too until it is installed.</source>
        <translation>El tipus de lletra %1 no està instal·lat (paquet de Debian fonts-liberation), així que les paraules s&apos;han mesurat amb %2; el programa també les mostra amb %2 fins que s&apos;instal·li.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/CheckReport.cpp" line="+16"/>
        <source>Problem: </source>
        <translation>Problema: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: </source>
        <translation>Avís: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>picdata.txt line %1: </source>
        <translation>picdata.txt, línia %1: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Checked %1 in %2 categories: </source>
        <translation>Comprovació de %1 en %2 categories: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 item</source>
        <translation>%1 element</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 items</source>
        <translation>%1 elements</translation>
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
        <translation>%1 problema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 problems</source>
        <translation>%1 problemes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 warning</source>
        <translation>%1 avís</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 warnings</source>
        <translation>%1 avisos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The program will run this content without a failure.</source>
        <translation>El programa funcionarà amb aquest contingut sense cap error.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix the problems before a child uses the program with this content.</source>
        <translation>Corregiu els problemes abans que un infant faci servir el programa amb aquest contingut.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/main.cpp" line="+61"/>
        <source>Checking %1</source>
        <translation>Comprovant %1</translation>
    </message>
</context>
<context>
    <name>LearnWindow</name>
    <message>
        <location filename="../learn/LearnWindow.cpp" line="+19"/>
        <source>Exit to Main Menu</source>
        <translation>Torna al menú</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Enrere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next &gt;&gt;</source>
        <translation>Següent &gt;&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Learn</source>
        <translation>Aprendre</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Back</source>
        <translation>Enrere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next</source>
        <translation>Següent</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>There are no pictures in this category yet.</source>
        <translation>Encara no hi ha imatges en aquesta categoria.</translation>
    </message>
</context>
<context>
    <name>MachineVoice</name>
    <message>
        <location filename="../tools/tessary-record/MachineVoice.cpp" line="+165"/>
        <source>There is no word to say.</source>
        <translation>No hi ha cap paraula per dir.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The voice cannot say &quot;%1&quot;: it has letters Catalan does not use.</source>
        <translation>La veu no pot dir &quot;%1&quot;: té lletres que el català no fa servir.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 could not say &quot;%2&quot;: %3</source>
        <translation>%1 no ha pogut dir &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+5"/>
        <source>%1 gave no sound for &quot;%2&quot;.</source>
        <translation>%1 no ha donat cap so per a &quot;%2&quot;.</translation>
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
        <translation>HAS ENCERTAT %1%2!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Try %1 of %2, score %3</source>
        <translation>Torn %1 de %2, punts: %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Right!</source>
        <translation>Molt bé!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not that one.</source>
        <translation>Aquesta no.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Picture %1</source>
        <translation>Imatge %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Match Game needs at least three pictures in this category.</source>
        <translation>El joc d&apos;aparellar necessita com a mínim tres imatges en aquesta categoria.</translation>
    </message>
</context>
<context>
    <name>MatchWindow</name>
    <message>
        <location filename="../match/MatchWindow.cpp" line="+43"/>
        <source>Match</source>
        <translation>Aparellar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try</source>
        <translation>Torn</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Score:</source>
        <translation>Punts:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Match the word by clicking its picture!</source>
        <translation>Fes clic a la imatge de la paraula!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit to Main Menu</source>
        <translation>Torna al menú</translation>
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
        <translation>Categories:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit</source>
        <translation>Surt</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Learn</source>
        <translation>Aprendre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Match Game</source>
        <translation>Aparellar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Learn %1</source>
        <translation>Aprendre: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Match Game %1</source>
        <translation>Aparellar: %1</translation>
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
        <translation>D&apos;acord</translation>
    </message>
</context>
<context>
    <name>ParentCopy</name>
    <message>
        <location filename="../tools/tessary-record/ParentCopy.cpp" line="+46"/>
        <location line="+94"/>
        <source>The folder %1 cannot be made.</source>
        <translation>No es pot crear la carpeta %1.</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>%1 cannot be copied: %2.</source>
        <translation>No es pot copiar %1: %2.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>%1 is there already and is not an empty folder. Choose a new folder for your copy.</source>
        <translation>%1 ja existeix i no és una carpeta buida. Trieu una carpeta nova per a la vostra còpia.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing can be written in %1: %2.</source>
        <translation>No es pot escriure res a %1: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The icon cannot be written into the copy%1.</source>
        <translation>No es pot escriure la icona a la còpia%1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (there is none to write)</source>
        <translation> (no n&apos;hi ha cap per escriure)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The copy cannot be moved to %1.</source>
        <translation>No es pot moure la còpia a %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The copy is made in %1, but its launcher %2 cannot be written (%3): start it as %1/tessary.</source>
        <translation>La còpia s&apos;ha fet a %1, però no es pot escriure el seu llançador %2 (%3): inicieu-la amb %1/tessary.</translation>
    </message>
</context>
<context>
    <name>PhotoChooser</name>
    <message>
        <location filename="../tools/tessary-record/PhotoChooser.cpp" line="+48"/>
        <source>Preview</source>
        <translation>Previsualització</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Choose a picture</source>
        <translation>Trieu una imatge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG);;All files (*)</source>
        <translation>Imatges (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG);;Tots els fitxers (*)</translation>
    </message>
</context>
<context>
    <name>PictureCrop</name>
    <message>
        <location filename="../tools/tessary-record/PictureCrop.cpp" line="+19"/>
        <source>%1 is not a file: choose a picture file (PNG or JPEG).</source>
        <translation>%1 no és un fitxer: trieu un fitxer d&apos;imatge (PNG o JPEG).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is %2 x %3 pixels, more than tessary-record reads (%4 megapixels at most). Save a smaller copy of it in a photo program, then choose that.</source>
        <translation>%1 fa %2 x %3 píxels, més del que llegeix tessary-record (%4 megapíxels com a màxim). Deseu-ne una còpia més petita amb un programa de fotos i trieu aquesta còpia.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 ends early: the photo was not copied whole. Copy it again from the phone or camera, then choose the new copy.</source>
        <translation>%1 s&apos;acaba abans d&apos;hora: la foto no s&apos;ha copiat sencera. Torneu-la a copiar des del telèfon o la càmera i trieu la còpia nova.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 cannot be read as a picture (%2). Choose a PNG or JPEG file, or save the picture as one in a photo program first.</source>
        <translation>%1 no es pot llegir com a imatge (%2). Trieu un fitxer PNG o JPEG, o abans deseu la imatge en un d&apos;aquests formats amb un programa de fotos.</translation>
    </message>
</context>
<context>
    <name>PlayRecord</name>
    <message>
        <location filename="../progress/RecordReader.cpp" line="+25"/>
        <location filename="../tools/tessary-record/ProgressSummary.cpp" line="+109"/>
        <source>Child</source>
        <translation>Infant</translation>
    </message>
    <message>
        <location filename="../progress/RecordSchema.cpp" line="+114"/>
        <source>nothing has been played yet</source>
        <translation>encara no s&apos;ha jugat res</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>it was made by a later Tessary (layout %1, this one knows %2)</source>
        <translation>el va crear un Tessary més recent (format %1; aquest coneix el %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it has not been opened by this Tessary yet</source>
        <translation>aquest Tessary encara no l&apos;ha obert</translation>
    </message>
</context>
<context>
    <name>ProgramError</name>
    <message>
        <location filename="../core/ProgramError.cpp" line="+34"/>
        <source>File not found</source>
        <translation>No s&apos;ha trobat el fitxer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subscript out of range</source>
        <translation>Subíndex fora de l&apos;interval</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type mismatch</source>
        <translation>Els tipus no coincideixen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input past end of file</source>
        <translation>L&apos;entrada sobrepassa el final del fitxer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid picture</source>
        <translation>Imatge no vàlida</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>File: %1</source>
        <translation>Fitxer: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line: %1</source>
        <translation>Línia: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Field: &quot;%1&quot;</source>
        <translation>Camp: &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../tools/tessary-record/ProgressDialog.cpp" line="+108"/>
        <source>C&amp;lear this child&apos;s record...</source>
        <translation>&amp;Esborra el registre d&apos;aquest infant...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Practise the words this child needs most</source>
        <translation>&amp;Practicar les paraules que més necessita</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No word missed yet.</source>
        <translation>Encara no ha fallat cap paraula.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Progress</source>
        <translation>Progrés</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Known: right the last three times, on at least two different days. Only the Match Game counts: Learn shows the words, it does not ask them.</source>
        <translation>Coneguda: encertada les tres últimes vegades, en almenys dos dies diferents. Només compta el joc d&apos;aparellar: Aprendre mostra les paraules, no les pregunta.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Words</source>
        <translation>Paraules</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Missed most</source>
        <translation>Més fallades</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Child:</source>
        <translation>&amp;Infant:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Missed most:</source>
        <translation>&amp;Més fallades:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The Match Game then asks the words this child missed lately more often, and the words they know now and then.</source>
        <translation>El joc d&apos;aparellar pregunta llavors més sovint les paraules que ha fallat fa poc, i de tant en tant les que ja coneix.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The record of play could not be changed: %1</source>
        <translation>No s&apos;ha pogut canviar el registre de joc: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The record of play could not be read: %1</source>
        <translation>No s&apos;ha pogut llegir el registre de joc: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 knows %2 of %3 words.</source>
        <translation>%1 coneix %2 de %3 paraules.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1
missed %2 of %3</source>
        <translation>%1
%2 errades de %3</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Score of each game (right answers of ten)</source>
        <translation>Punts de cada partida (encerts de deu)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score of each game: no Match Game played yet</source>
        <translation>Punts de cada partida: encara no s&apos;ha jugat al joc d&apos;aparellar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words known after each game</source>
        <translation>Paraules conegudes després de cada partida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Words known after each game: no Match Game played yet</source>
        <translation>Paraules conegudes després de cada partida: encara no s&apos;ha jugat al joc d&apos;aparellar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Clear everything %1 has played from the record: every Match Game answer and every word seen in Learn? The words themselves stay. This cannot be undone.</source>
        <translation>Voleu esborrar del registre tot el que ha jugat %1: cada resposta del joc d&apos;aparellar i cada paraula vista a Aprendre? Les paraules mateixes es queden. Això no es pot desfer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear %1&apos;s record</source>
        <translation>Esborra el registre de %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keep it</source>
        <translation>Conserva&apos;l</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1&apos;s record could not be cleared: %2</source>
        <translation>No s&apos;ha pogut esborrar el registre de %1: %2</translation>
    </message>
</context>
<context>
    <name>ProgressModel</name>
    <message>
        <location filename="../tools/tessary-record/ProgressModel.cpp" line="+31"/>
        <source>Word</source>
        <translation>Paraula</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tries</source>
        <translation>Torns</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>Encerts</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last seen</source>
        <translation>Última vegada</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+29"/>
        <source>Known</source>
        <translation>Coneguda</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>never</source>
        <translation>mai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not yet</source>
        <translation>Encara no</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (%2 of %3 known)</source>
        <translation>%1 (%2 de %3 conegudes)</translation>
    </message>
</context>
<context>
    <name>ProgressSummary</name>
    <message>
        <location filename="../tools/tessary-record/ProgressSummary.cpp" line="-3"/>
        <source>Child %1</source>
        <translation>Infant %1</translation>
    </message>
</context>
<context>
    <name>RecordAllDialog</name>
    <message>
        <location filename="../tools/tessary-record/RecordAllDialog.cpp" line="+56"/>
        <source>Record all</source>
        <translation>Enregistra-les totes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Record</source>
        <translation>&amp;Enregistra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep and go on</source>
        <translation>Desa i continua</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Reprodueix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Skip</source>
        <translation>&amp;Omet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop recording all</source>
        <translation>Deixa d&apos;enregistrar-les totes</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 records the word; Enter keeps it and shows the next word; Space plays it back; %2 skips the word; Escape stops.</source>
        <translation>%1 enregistra la paraula; Retorn la desa i mostra la següent; Espai la reprodueix; %2 omet la paraula; Esc ho atura.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Record all kept 1 take.</source>
        <translation>Enregistra-les totes: s&apos;ha desat 1 enregistrament.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record all kept %1 takes.</source>
        <translation>Enregistra-les totes: s&apos;han desat %1 enregistraments.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Recording: say the word, then press Enter. It stops by itself after %1 seconds.</source>
        <translation>S&apos;està enregistrant: digueu la paraula i premeu Retorn. L&apos;enregistrament s&apos;atura sol al cap de %1 segons.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The word may be cut off at its end. Space plays it back; Enter keeps it all the same; %1 records it again.</source>
        <translation>Pot ser que el final de la paraula hagi quedat tallat. Espai reprodueix l&apos;enregistrament; Retorn el desa igualment; %1 torna a enregistrar la paraula.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recorded %L1 s: Enter keeps it, Space plays it back, %2 records it again.</source>
        <translation>S&apos;han enregistrat %L1 s: Retorn desa l&apos;enregistrament, Espai el reprodueix, %2 torna a enregistrar la paraula.</translation>
    </message>
    <message>
        <source>Recorded %1 s: Enter keeps it, Space plays it back, %2 records it again.</source>
        <translation type="vanished">S&apos;han enregistrat %1 s: Retorn desa l&apos;enregistrament, Espai el reprodueix, %2 torna a enregistrar la paraula.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Kept %1.</source>
        <translation>S&apos;ha desat %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Every word has your voice already.</source>
        <translation>Totes les paraules ja tenen la vostra veu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That was the last word without your voice.</source>
        <translation>Era l&apos;última paraula sense la vostra veu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press Enter or Escape to go back to the words.</source>
        <translation>Premeu Retorn o Esc per tornar a les paraules.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Word %1 of %2 without your voice.</source>
        <translation>Paraula %1 de %2 sense la vostra veu.</translation>
    </message>
</context>
<context>
    <name>RecordWindow</name>
    <message>
        <location filename="../tools/tessary-record/RecordWindow.cpp" line="+50"/>
        <source>Record Words</source>
        <translation>Enregistrament de paraules</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecorderTexts.cpp" line="+62"/>
        <source>Open to look and listen: another tessary-record window is changing these words.</source>
        <translation>Obert per mirar i escoltar: una altra finestra de tessary-record està canviant aquestes paraules.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No microphone was found: Play and Skip still work.</source>
        <translation>No s&apos;ha trobat cap micròfon: Reprodueix i Omet encara funcionen.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecordWindow.cpp" line="+106"/>
        <source>Recording: say the word. It stops by itself after %1 seconds.</source>
        <translation>S&apos;està enregistrant: digueu la paraula. L&apos;enregistrament s&apos;atura sol al cap de %1 segons.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/FolderWords.cpp" line="+85"/>
        <source>%1 is no longer in picdata.txt, which was changed outside tessary-record, so the take was not kept. The words are read again.</source>
        <translation>%1 ja no és a picdata.txt, que s&apos;ha canviat fora de tessary-record, així que no s&apos;ha desat l&apos;enregistrament. Es tornen a llegir les paraules.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecorderTexts.cpp" line="+7"/>
        <source>Kept &quot;%1&quot; as %2/%3.</source>
        <translation>S&apos;ha desat &quot;%1&quot; com a %2/%3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> That was the last word: close the window when you are done.</source>
        <translation> Era l&apos;última paraula: tanqueu la finestra quan hàgiu acabat.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecordWindow.cpp" line="+88"/>
        <source>%1 has no words.</source>
        <translation>%1 no té paraules.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Every word has a recorded voice.</source>
        <translation>Totes les paraules tenen una veu enregistrada.</translation>
    </message>
    <message>
        <location line="-184"/>
        <source> It is silent for now (Tessary plays its chime): press Record to say it, or leave it so.</source>
        <translation> De moment és silenciosa (Tessary fa sonar la seva campaneta): premeu Enregistra per dir-la, o deixeu-la així.</translation>
    </message>
    <message>
        <location line="+251"/>
        <source>%1 is now %2, but its recorded voice still says %1. Record it again now?</source>
        <translation>%1 ara és %2, però la seva veu enregistrada encara diu %1. Voleu tornar-la a enregistrar ara?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Record now</source>
        <translation>Enregistra ara</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Later</source>
        <translation>Més tard</translation>
    </message>
</context>
<context>
    <name>RecorderPanel</name>
    <message>
        <location filename="../tools/tessary-record/RecorderPanel.cpp" line="+17"/>
        <source>Record</source>
        <translation>Enregistra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Atura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Reprodueix</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep</source>
        <translation>Desa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skip</source>
        <translation>Omet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Enrere</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Record a&amp;ll...</source>
        <translation>&amp;Enregistra-les totes...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Words in another language...</source>
        <translation>Paraules en una altra &amp;llengua...</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/ToolControls.cpp" line="+63"/>
        <source>Microphone level</source>
        <translation>Nivell del micròfon</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecorderPanel.cpp" line="+25"/>
        <source>&amp;Go to</source>
        <translation>&amp;Ves a</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Next word not recorded</source>
        <translation>Següent paraula sense enregistrar</translation>
    </message>
</context>
<context>
    <name>RecorderTexts</name>
    <message>
        <location filename="../tools/tessary-record/RecorderTexts.cpp" line="-59"/>
        <source>recorded voice</source>
        <translation>veu enregistrada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not recorded yet</source>
        <translation>encara sense enregistrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a machine voice until you record yours</source>
        <translation>una veu sintètica fins que enregistreu la vostra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>kept silent (Tessary plays its chime)</source>
        <translation>silenciada (Tessary fa sonar la seva campaneta)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no sound yet (Tessary plays its chime)</source>
        <translation>encara sense so (Tessary fa sonar la seva campaneta)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 (no words)</source>
        <translation>%1 (cap paraula)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (1 word)</source>
        <translation>%1 (1 paraula)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (%2 words)</source>
        <translation>%1 (%2 paraules)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, word %2 of %3: %4. Recorded: %5 of %6 words.</source>
        <translation>%1, paraula %2 de %3: %4. Enregistrades: %5 de %6 paraules.</translation>
    </message>
</context>
<context>
    <name>RecordingFolder</name>
    <message>
        <location filename="../tools/tessary-record/RecordingFolder.cpp" line="+22"/>
        <source>The catalogue of %1 cannot be read, so there is nothing to record:

%2</source>
        <translation>No es pot llegir el catàleg de %1, així que no hi ha res per enregistrar:

%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Problem: </source>
        <translation>Problema: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The catalogue of %1 names no words, so there is nothing to record.</source>
        <translation>El catàleg de %1 no conté cap paraula, així que no hi ha res per enregistrar.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source> (process %1)</source>
        <translation> (procés %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The words of %1 are open in another tessary-record window%2. One window at a time changes them: close the other one and press Try again, or look and listen here without changing anything.</source>
        <translation>Les paraules de %1 estan obertes en una altra finestra de tessary-record%2. Només una finestra alhora les pot canviar: tanqueu l&apos;altra i premeu Torna-ho a provar, o mireu i escolteu aquí sense canviar res.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 will then have %2, and its Match Game needs %3 words: it will not open until %1 has %3 again.</source>
        <translation>%1 tindrà llavors %2, i el seu joc d&apos;aparellar necessita %3 paraules: no s&apos;obrirà fins que %1 torni a tenir %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 word</source>
        <translation>1 paraula</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 words</source>
        <translation>%1 paraules</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>picdata.txt was changed by another program and names no words now, so there is nothing left to record or change, and tessary-record ends. Add words to it, or put back the copy .tessary-record-backup/picdata.txt, then start tessary-record again.</source>
        <translation>Un altre programa ha canviat picdata.txt i ara no conté cap paraula, així que no queda res per enregistrar ni per canviar, i tessary-record es tanca. Afegiu-hi paraules o restaureu la còpia .tessary-record-backup/picdata.txt, i torneu a iniciar tessary-record.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No microphone was found, so nothing can be recorded. Connect one, or choose an input in the desktop&apos;s sound settings, then start tessary-record again. Play and Skip still work.</source>
        <translation>No s&apos;ha trobat cap micròfon, així que no es pot enregistrar res. Connecteu-ne un, o trieu una entrada a la configuració de so de l&apos;escriptori, i torneu a iniciar tessary-record. Reprodueix i Omet encara funcionen.</translation>
    </message>
</context>
<context>
    <name>RetypeDialog</name>
    <message>
        <location filename="../tools/tessary-record/RetypeDialog.cpp" line="+56"/>
        <source>Words in another language</source>
        <translation>Paraules en una altra llengua</translation>
    </message>
    <message>
        <source>Type each word as your child hears it at home. Tab or Enter keeps the word and goes to the next one; each word is written to picdata.txt as soon as you leave it. Until you record your own voice for a word, Tessary says the voice it had.</source>
        <translation type="vanished">Escriviu cada paraula tal com la sent l&apos;infant a casa. Tab o Retorn desa la paraula i passa a la següent; cada paraula s&apos;escriu a picdata.txt tan bon punt en sortiu. Fins que no enregistreu la vostra pròpia veu per a una paraula, Tessary fa sonar la veu que tenia.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type each word as your child hears it at home. Tab or Enter keeps the word and goes to the next one; each word is written to picdata.txt as soon as you leave it. Until you record your own voice for a word, Tessary plays the sound it had before.</source>
        <translation>Escriviu cada paraula tal com la sent l&apos;infant a casa. Tab o Retorn desa la paraula i passa a la següent; cada paraula s&apos;escriu a picdata.txt tan bon punt en sortiu. Fins que no enregistreu la vostra pròpia veu per a una paraula, Tessary fa sonar la veu que tenia.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Picture</source>
        <translation>Imatge</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Before</source>
        <translation>Abans</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Word</source>
        <translation>Paraula</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words</source>
        <translation>Paraules</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A machine voice can say the words until you record yours: install espeak-ng (sudo apt install espeak-ng) and open this window again.</source>
        <translation>Una veu sintètica pot dir les paraules fins que enregistreu la vostra: instal·leu espeak-ng (sudo apt install espeak-ng) i torneu a obrir aquesta finestra.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Use a machine voice until I record mine</source>
        <translation>Fes servir una veu sintètica fins que enregistri la meva</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Machine &amp;voice in</source>
        <translation>&amp;Veu sintètica en</translation>
    </message>
    <message>
        <source>Record &amp;all...</source>
        <translation type="vanished">&amp;Enregistra-les totes...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Record a&amp;ll...</source>
        <translation>&amp;Enregistra-les totes...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>1 word was typed anew.</source>
        <translation>S&apos;ha tornat a escriure 1 paraula.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 words were typed anew.</source>
        <translation>S&apos;han tornat a escriure %1 paraules.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 word was given a machine voice.</source>
        <translation>1 paraula ha rebut una veu sintètica.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 words were given a machine voice.</source>
        <translation>%1 paraules han rebut una veu sintètica.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Its machine voice says the new word.</source>
        <translation>La seva veu sintètica diu la paraula nova.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Every word has your voice, or a machine voice that says it.</source>
        <translation>Cada paraula té la vostra veu o una veu sintètica que la diu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Making a machine voice for each word...</source>
        <translation>S&apos;està creant una veu sintètica per a cada paraula...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>1 word has a machine voice now (%1).</source>
        <translation>1 paraula ara té una veu sintètica (%1).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 words have a machine voice now (%2).</source>
        <translation>%1 paraules ara tenen una veu sintètica (%2).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record all replaces it with yours, word by word.</source>
        <translation>Amb Enregistra-les totes la substituïu per la vostra, paraula per paraula.</translation>
    </message>
</context>
<context>
    <name>SoundSwitch</name>
    <message>
        <location filename="../widgets/SoundSwitch.cpp" line="+15"/>
        <source>&amp;Sound On/Off</source>
        <translation>&amp;So sí/no</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sound on</source>
        <translation>So activat</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sound off</source>
        <translation>So desactivat</translation>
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
        <translation>Un infant amb llibres i una poma</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A dog and a cat in the sun</source>
        <translation>Un gos i un gat al sol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A basket of fruit</source>
        <translation>Una cistella de fruita</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Begin</source>
        <translation>Comença</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Version %1 · pictures and words for young learners</source>
        <translation>Versió %1 · imatges i paraules per als més petits</translation>
    </message>
</context>
<context>
    <name>SquareChooser</name>
    <message>
        <location filename="../tools/tessary-record/SquareChooser.cpp" line="+101"/>
        <source>Choose a picture</source>
        <translation>Trieu una imatge</translation>
    </message>
</context>
<context>
    <name>TakeEnding</name>
    <message>
        <location filename="../tools/tessary-record/TakeEnding.cpp" line="+12"/>
        <source> Play it to hear what is there; Keep asks before keeping it.</source>
        <translation> Reproduïu-lo per sentir què s&apos;hi ha enregistrat; Desa us preguntarà abans de desar-lo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The microphone was lost during the take. Check that it is connected (or choose it in the desktop&apos;s sound settings), then Record the word again.</source>
        <translation>S&apos;ha perdut el micròfon durant l&apos;enregistrament. Comproveu que estigui connectat (o trieu-lo a la configuració de so de l&apos;escriptori) i premeu Enregistra per tornar a enregistrar la paraula.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The take reached the %1-second limit while you were still speaking, so the word may be cut off. Record it again and say only the word.</source>
        <translation>L&apos;enregistrament ha arribat al límit de %1 segons mentre encara parlàveu, així que la paraula pot haver quedat tallada. Torneu-la a enregistrar i digueu només la paraula.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The take was stopped while you were still speaking, so the word may be cut off. Record it again and press Stop after the word, or let it stop by itself.</source>
        <translation>L&apos;enregistrament s&apos;ha aturat mentre encara parlàveu, així que la paraula pot haver quedat tallada. Torneu-la a enregistrar i premeu Atura després de la paraula, o deixeu que s&apos;aturi sol.</translation>
    </message>
    <message>
        <source>Recorded %1 s. Play it to hear it, then Keep it, or Record again.</source>
        <translation type="vanished">S&apos;han enregistrat %1 s. Reproduïu-lo per sentir-lo i després premeu Desa, o torneu a enregistrar.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Recorded %L1 s. Play it to hear it, then Keep it, or Record again.</source>
        <translation>S&apos;han enregistrat %L1 s. Reproduïu-lo per sentir-lo i després premeu Desa, o torneu a enregistrar.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This take was cut short: the word may be missing its end. Keep it as the word&apos;s sound anyway?</source>
        <translation>Aquest enregistrament s&apos;ha tallat: pot ser que a la paraula li falti el final. Voleu desar-lo igualment com a so de la paraula?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Keep anyway</source>
        <translation>Desa igualment</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Do not keep</source>
        <translation>No el desis</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The take of &quot;%1&quot; is not kept yet: keep it as the word&apos;s sound before closing?</source>
        <translation>L&apos;enregistrament de &quot;%1&quot; encara no s&apos;ha desat: voleu desar-lo com a so de la paraula abans de tancar?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> It was cut short: the word may be missing its end.</source>
        <translation> S&apos;ha tallat: pot ser que a la paraula li falti el final.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Keep and close</source>
        <translation>Desa i tanca</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close without keeping</source>
        <translation>Tanca sense desar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
</context>
<context>
    <name>TakeProcessor</name>
    <message>
        <location filename="../tools/tessary-record/TakeProcessor.cpp" line="+246"/>
        <source>Nothing was heard: check the microphone and speak closer.</source>
        <translation>No s&apos;ha sentit res: comproveu el micròfon i parleu més a prop.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That was too loud and sounds distorted: speak a little further from the microphone or more softly, and record the word again.</source>
        <translation>Ha sonat massa fort i distorsionat: parleu una mica més lluny del micròfon o més fluix, i torneu a enregistrar la paraula.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>That was too short for a word: press Record, say the whole word, then wait or press Stop.</source>
        <translation>Ha estat massa curt per ser una paraula: premeu Enregistra, digueu la paraula sencera i després espereu o premeu Atura.</translation>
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
        <translation>Ús: tessary-check [--help | --version] [FOLDER | FOLDER/picdata.txt]

Comprova el contingut de Tessary (picdata.txt, pics/, sounds/) tal com el farà servir el
programa i informa de tots els problemes alhora. Sense FOLDER, comprova la carpeta on
està instal·lat. No necessita pantalla.

Estat de sortida: 0 si Tessary funcionarà amb el contingut sense errors, 1 si no ho
farà, 2 si la línia d&apos;ordres és incorrecta.

  FOLDER         la carpeta del programa que es comprova, o el seu picdata.txt
  -h, --help     mostra aquesta ajuda i surt
  -v, --version  mostra la versió i surt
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
        <translation type="vanished">Ús: tessary-record [--help | --version] [FOLDER]

Les vostres pròpies paraules per a una carpeta del programa Tessary: afegiu una
paraula a partir d&apos;una foto, canvieu, traieu o moveu paraules, i enregistreu la vostra
pròpia veu per a cada paraula: es mostren la imatge i la paraula, l&apos;enregistreu amb el
micròfon (fins a 3 segons), l&apos;escolteu i la deseu com a so de la paraula a sounds/.
Els enregistraments es retallen, es netegen de brunzits i s&apos;ajusten al volum de les
paraules pròpies de Tessary; un so substituït es conserva una vegada a
sounds/.tessary-record-backup/.
Una carpeta que no podeu canviar (la instal·lada) se us pot copiar abans.

  FOLDER         la carpeta del programa on enregistrar (per defecte: aquella on és
                 aquest programa); si no la podeu canviar, s&apos;ofereix copiar-la abans
  -h, --help     mostra aquesta ajuda i surt
  -v, --version  mostra la versió i surt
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
        <translation>Ús: tessary [--help | --version]
    tessary [--scan[=SECONDS] | --two-switches] [--hold=SECONDS]
            [--ignore=SECONDS] [--sign=SECONDS] [--keep]

Tessary ensenya als infants petits el nom de les coses de cada dia amb imatges i
paraules dites en veu alta. Mostra el contingut de la carpeta on hi ha el fitxer del
programa: picdata.txt, pics/ i sounds/. Comproveu el contingut fet a casa amb
tessary-check, i enregistreu la vostra pròpia veu per a les paraules amb tessary-record.

Accés per polsadors, per a un infant que juga amb un o dos polsadors (un botó gros que
envia Espai o Retorn) en lloc d&apos;un ratolí:
  --scan[=SECONDS]  un polsador: el ressaltat recorre les opcions cada SECONDS
                    segons (de 0.5 a 10; 2 si no s&apos;indica); Espai, Retorn o un
                    clic trien l&apos;opció ressaltada
  --two-switches    dos polsadors: Espai mou el ressaltat, Retorn tria
  --hold=SECONDS    una pulsació només compta quan el polsador es manté premut
                    SECONDS segons (de 0 a 5; 0 si no s&apos;indica: immediatament)
  --ignore=SECONDS  s&apos;ignoren les pulsacions fetes durant els SECONDS segons
                    posteriors a una tria (de 0 a 5; 0 si no s&apos;indica)

Per a un infant que potser no sent el so de la resposta:
  --sign=SECONDS    la marca d&apos;encert o la creu després d&apos;una resposta es mostra
                    com a mínim SECONDS segons (de 0.6 a 5; 0.6 si no s&apos;indica)

  --keep            desa la configuració d&apos;aquesta línia d&apos;ordres (els valors per
                    defecte per als que no s&apos;hi indiquen) per a tots els inicis
                    posteriors
Cada opció que la línia d&apos;ordres no indica és la que es va desar per última vegada.

  -h, --help     mostra aquesta ajuda i surt
  -v, --version  mostra la versió i surt
</translation>
    </message>
    <message>
        <location filename="../core/Translations.cpp" line="+75"/>
        <source>  --language=CODE  speak another language than the desktop&apos;s, one of:
</source>
        <translation>  --language=CODE  parla una llengua diferent de la de l&apos;escriptori, una d&apos;aquestes:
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
        <translation>Ús: tessary-record [--help | --version] [FOLDER]
    tessary-record --export-progress FILE

Les vostres pròpies paraules per a una carpeta del programa Tessary: afegiu una
paraula a partir d&apos;una foto, canvieu, traieu o moveu paraules, i enregistreu la vostra
pròpia veu per a cada paraula: es mostren la imatge i la paraula, l&apos;enregistreu amb el
micròfon (fins a 3 segons), l&apos;escolteu i la deseu com a so de la paraula a sounds/.
Els enregistraments es retallen, es netegen de brunzits i s&apos;ajusten al volum de les
paraules pròpies de Tessary; un so substituït es conserva una vegada a
sounds/.tessary-record-backup/.
Una carpeta que no podeu canviar (la instal·lada) se us pot copiar abans.

  FOLDER         la carpeta del programa on enregistrar (per defecte: aquella on és
                 aquest programa); si no la podeu canviar, s&apos;ofereix copiar-la abans
  --export-progress FILE
                 escriu a FILE, en CSV, cada resposta que els infants han donat al joc
                 d&apos;aparellar, una fila per resposta (- per a la sortida estàndard),
                 sense obrir cap finestra
  -h, --help     mostra aquesta ajuda i surt
  -v, --version  mostra la versió i surt
</translation>
    </message>
</context>
<context>
    <name>VoiceStore</name>
    <message>
        <location filename="../tools/tessary-record/VoiceStore.cpp" line="+71"/>
        <source>The catalogue names no sound file for this word, so there is nowhere to keep it. Name one in picdata.txt first.</source>
        <translation>El catàleg no indica cap fitxer de so per a aquesta paraula, així que no hi ha on desar-la. Primer indiqueu-ne un a picdata.txt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The sound &quot;%1&quot; leads outside the folder sounds/, where the program never looks. Change the name in picdata.txt first.</source>
        <translation>El so &quot;%1&quot; apunta fora de la carpeta sounds/, on el programa no busca mai. Primer canvieu el nom a picdata.txt.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 cannot be read to keep a copy of it: %2.</source>
        <translation>No es pot llegir %1 per desar-ne una còpia: %2.</translation>
    </message>
</context>
<context>
    <name>WhoWindow</name>
    <message>
        <location filename="../app/WhoWindow.cpp" line="+36"/>
        <location line="+3"/>
        <source>Who is playing?</source>
        <translation>Qui juga?</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Child %1</source>
        <translation>Infant %1</translation>
    </message>
</context>
<context>
    <name>WindowRunner</name>
    <message>
        <location filename="../widgets/WindowRunner.cpp" line="+46"/>
        <source>An unknown error</source>
        <translation>Error desconegut</translation>
    </message>
</context>
<context>
    <name>WordDialog</name>
    <message>
        <location filename="../tools/tessary-record/WordDialog.cpp" line="+31"/>
        <source>Picture file</source>
        <translation>Fitxer d&apos;imatge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type its path and press Enter, or choose it</source>
        <translation>Escriviu-ne el camí i premeu Retorn, o trieu-lo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose...</source>
        <translation>Tria...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The part to keep</source>
        <translation>La part que es conserva</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>As the child sees it</source>
        <translation>Com la veu l&apos;infant</translation>
    </message>
    <message>
        <source>Word</source>
        <translation type="vanished">Paraula</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Drag the square, or its corner to size it.</source>
        <translation>Arrossegueu el quadrat per moure&apos;l, o la cantonada per canviar-ne la mida.</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>&amp;Word:</source>
        <translation>&amp;Paraula:</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>&amp;Picture file (PNG or JPEG):</source>
        <translation>&amp;Fitxer d&apos;imatge (PNG o JPEG):</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>As the child sees it:</source>
        <translation>Com la veu l&apos;infant:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Keep</source>
        <translation>Desa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>On this screen Tessary shows its %1 x %1 twin.</source>
        <translation>En aquesta pantalla, Tessary en mostra la versió de %1 x %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1 x %1 pixels, as Learn shows it.</source>
        <translation>A %1 x %1 píxels, tal com la mostra Aprendre.</translation>
    </message>
</context>
<context>
    <name>WordEdits</name>
    <message>
        <location filename="../tools/tessary-record/WordEdits.cpp" line="+42"/>
        <source>Add a word to %1</source>
        <translation>Afegeix una paraula a %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Change &quot;%1&quot;</source>
        <translation>Canvia &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>&quot;%1&quot; is the folder&apos;s last word, and Tessary needs at least one. Add another word first.</source>
        <translation>&quot;%1&quot; és l&apos;última paraula de la carpeta, i Tessary en necessita com a mínim una. Primer afegiu una altra paraula.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove &quot;%1&quot; from %2? Its picture and sound are kept in the folders pics/%3 and sounds/%3, not deleted.</source>
        <translation>Voleu treure &quot;%1&quot; de %2? La seva imatge i el seu so es conserven a les carpetes pics/%3 i sounds/%3; no s&apos;esborren.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove</source>
        <translation>Treu</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Add another word first.</source>
        <translation>Primer afegiu una altra paraula.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Move &quot;%1&quot; to %2? </source>
        <translation>Voleu moure &quot;%1&quot; a %2? </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move</source>
        <translation>Mou</translation>
    </message>
</context>
<context>
    <name>WordListModel</name>
    <message>
        <location filename="../tools/tessary-record/WordListModel.cpp" line="+27"/>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 de %3)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>  (your voice)</source>
        <translation>  (la vostra veu)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  (machine voice)</source>
        <translation>  (veu sintètica)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  (silent)</source>
        <translation>  (en silenci)</translation>
    </message>
</context>
<context>
    <name>WordListPanel</name>
    <message>
        <location filename="../tools/tessary-record/WordListPanel.cpp" line="+21"/>
        <source>Words</source>
        <translation>Paraules</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Add word...</source>
        <translation>&amp;Afegeix paraula...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Change...</source>
        <translation>&amp;Canvia...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove...</source>
        <translation>&amp;Treu...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up</source>
        <translation>Amunt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Avall</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>&amp;Desfés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C&amp;hildren...</source>
        <translation>&amp;Infants...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Progress...</source>
        <translation>&amp;Progrés...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(a category)</source>
        <translation>(una categoria)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Move to</source>
        <translation>&amp;Mou a</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Undo: %1</source>
        <translation>Desfés: %1</translation>
    </message>
</context>
<context>
    <name>WriteAdvice</name>
    <message>
        <location filename="../tools/tessary-record/WriteAdvice.cpp" line="+77"/>
        <source>The folder %1 cannot be made</source>
        <translation>No es pot crear la carpeta %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be written</source>
        <translation>No es pot escriure %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be written: %2.</source>
        <translation>No es pot escriure %1: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Nothing was changed.</source>
        <translation> No s&apos;ha canviat res.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+63"/>
        <source>The folder %1 cannot be written (%2), so no word could be kept in it.</source>
        <translation>No es pot escriure a la carpeta %1 (%2), així que no s&apos;hi podria desar cap paraula.</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>, so the take was not kept.</source>
        <translation>, així que no s&apos;ha desat l&apos;enregistrament.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, so nothing was changed.</source>
        <translation>, així que no s&apos;ha canviat res.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>press Keep again</source>
        <translation>torneu a prémer Desa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>try it again</source>
        <translation>torneu-ho a provar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Make room on the disk, then start tessary-record again.</source>
        <translation> Allibereu espai al disc i torneu a iniciar tessary-record.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Make room on the disk, then %1.</source>
        <translation> Allibereu espai al disc i %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> It is yours: allow writing to it, then start tessary-record again:

%1
tessary-record %2</source>
        <translation> És vostra: permeteu-hi l&apos;escriptura i torneu a iniciar tessary-record:

%1
tessary-record %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> The folder %1 is yours: allow writing to it, then %2:

%3</source>
        <translation> La carpeta %1 és vostra: permeteu-hi l&apos;escriptura i %2:

%3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Copy the whole program folder, program included, make the copy yours to change, and record into the copy:

</source>
        <translation> Copieu tota la carpeta del programa, programa inclòs, feu que pugueu canviar la còpia i enregistreu-hi:

</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> It lies on a disk that cannot be written.</source>
        <translation> És en un disc on no es pot escriure.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> It belongs to root: the installed program&apos;s folder belongs to its package, and an update would overwrite it.</source>
        <translation> Pertany a root: la carpeta del programa instal·lat pertany al seu paquet, i una actualització la sobreescriuria.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> It belongs to %1.</source>
        <translation> Pertany a %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Then start Tessary from the copy: %1/tessary</source>
        <translation>Després, inicieu Tessary des de la còpia: %1/tessary</translation>
    </message>
</context>
<context>
    <name>tessary-record</name>
    <message>
        <location filename="../tools/tessary-record/main.cpp" line="+65"/>
        <source>

tessary-record can make your own copy of it in one step, with a launcher &quot;Tessary: %1&quot; in your desktop&apos;s menu so that your child starts your copy. Make it in %2?</source>
        <translation>

tessary-record us en pot fer una còpia pròpia en un sol pas, amb un llançador &quot;Tessary: %1&quot; al menú de l&apos;escriptori perquè l&apos;infant obri la vostra còpia. Voleu fer-la a %2?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>

Or make it yourself in a terminal:

</source>
        <translation>

O bé feu-la en un terminal:

</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make my copy</source>
        <translation>Fes la meva còpia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose another folder...</source>
        <translation>Tria una altra carpeta...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+38"/>
        <location line="+83"/>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>A new folder for your copy</source>
        <translation>Una carpeta nova per a la vostra còpia</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your copy is %1, and &quot;Tessary: %2&quot; in your desktop&apos;s menu starts Tessary on it. Your words go into it now.</source>
        <translation>La vostra còpia és %1, i &quot;Tessary: %2&quot; al menú de l&apos;escriptori hi obre Tessary. A partir d&apos;ara, les vostres paraules s&apos;hi desen.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Make a new copy</source>
        <translation>Fes una còpia nova</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You have %1 copies of Tessary. Which one do you want to change?</source>
        <translation>Teniu %1 còpies de Tessary. Quina voleu canviar?</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Try again</source>
        <translation>Torna-ho a provar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Look and listen</source>
        <translation>Mira i escolta</translation>
    </message>
</context>
</TS>
