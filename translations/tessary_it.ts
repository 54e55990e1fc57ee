<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Catalog</name>
    <message>
        <location filename="../catalog/Catalog.h" line="+29"/>
        <source>Foods</source>
        <translation>Cibo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kitchen</source>
        <translation>Cucina</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Around the House</source>
        <translation>In casa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clothing</source>
        <translation>Vestiti</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Animals</source>
        <translation>Animali</translation>
    </message>
</context>
<context>
    <name>CatalogEditor</name>
    <message>
        <location filename="../tools/tessary-record/CatalogEditor.cpp" line="+42"/>
        <source>The catalogue of %1 cannot be read, so no word can be changed:

%2</source>
        <translation>Il catalogo di %1 non si può leggere, quindi nessuna parola può essere modificata:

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
        <translation>Scrivi prima la parola: è ciò che il bambino vede sotto l&apos;immagine e sente.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A word cannot hold a double quote (&quot;) or a line break: the catalogue would end the word there. Leave it out.</source>
        <translation>Una parola non può contenere virgolette doppie (&quot;) o un a capo: il catalogo interromperebbe lì la parola. Toglili dalla parola.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 already has the word %2: the Match Game could show both and count only one as right. Choose another word, or change that one.</source>
        <translation>La categoria %1 ha già la parola %2: il gioco Abbina potrebbe mostrarle entrambe e considerarne giusta solo una. Scegli un&apos;altra parola, o modifica quella.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 already holds %2 words, as many as a category can. Remove one first, or add the word to another category.</source>
        <translation>La categoria %1 contiene già %2 parole, il massimo per una categoria. Prima rimuovine una, o aggiungi la parola a un&apos;altra categoria.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>picdata.txt was changed by another program since tessary-record read it, so nothing was written. It has been read again: look the words over and do it again.</source>
        <translation>picdata.txt è stato modificato da un altro programma dopo che tessary-record l&apos;ha letto, quindi non è stato scritto nulla. È stato riletto: ricontrolla le parole e ripeti l&apos;operazione.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>There is no change to undo.</source>
        <translation>Non c&apos;è nessuna modifica da annullare.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>picdata.txt was changed since, so the last change cannot be undone.</source>
        <translation>picdata.txt è stato modificato nel frattempo, quindi l&apos;ultima modifica non si può annullare.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/FolderFiles.cpp" line="+159"/>
        <source>%1 cannot be put back: %2, so nothing was undone.</source>
        <translation>Impossibile rimettere al suo posto %1: %2, quindi non è stato annullato nulla.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a file of that name is there now</source>
        <translation>ora c&apos;è un file con quel nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its copy %1 is gone</source>
        <translation>la sua copia %1 non c&apos;è più</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/CatalogEditor.cpp" line="+13"/>
        <source>Undone: %1</source>
        <translation>Annullato: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+49"/>
        <source>Choose a picture for the word first.</source>
        <translation>Scegli prima un&apos;immagine per la parola.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Added %1 to %2 as word %3.</source>
        <translation>La parola %1 è stata aggiunta alla categoria %2, in posizione %3.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 is now %2.</source>
        <translation>La parola %1 ora è %2.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 has its new picture.</source>
        <translation>La parola %1 ha la sua nuova immagine.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Removed %1 from %2. Its files are kept in pics/%3 and sounds/%3.</source>
        <translation>La parola %1 è stata rimossa dalla categoria %2. I suoi file sono conservati in pics/%3 e sounds/%3.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is already the %2 word of %3.</source>
        <translation>La parola %1 è già la %2 parola della categoria %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>first</source>
        <translation>prima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>last</source>
        <translation>ultima</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is now word %2 of %3.</source>
        <translation>La parola %1 ora è in posizione %2 nella categoria %3.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is in %2 already.</source>
        <translation>La parola %1 è già nella categoria %2.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Moved %1 to %2.</source>
        <translation>La parola %1 è stata spostata nella categoria %2.</translation>
    </message>
</context>
<context>
    <name>Children</name>
    <message>
        <location filename="../progress/Children.cpp" line="+90"/>
        <source>The last child stays: Tessary keeps the play of one at least.</source>
        <translation>L&apos;ultimo bambino resta: Tessary tiene sempre traccia del gioco di almeno un bambino.</translation>
    </message>
</context>
<context>
    <name>ChildrenDialog</name>
    <message>
        <location filename="../tools/tessary-record/ChildrenDialog.cpp" line="+38"/>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Type the child&apos;s name first.</source>
        <translation>Scrivi prima il nome del bambino.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a photo first.</source>
        <translation>Scegli prima una foto.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+2"/>
        <source>Children</source>
        <translation>Bambini</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add...</source>
        <translation>&amp;Aggiungi...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;name...</source>
        <translation>Ri&amp;nomina...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Photo...</source>
        <translation>&amp;Foto...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove...</source>
        <translation>&amp;Rimuovi...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Tessary keeps what each child plays. With two children or more it asks who is playing when it starts.</source>
        <translation>Tessary tiene traccia del gioco di ogni bambino. Con due o più bambini, all&apos;avvio chiede chi sta giocando.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Child %1 (no name yet)</source>
        <translation>Bambino %1 (ancora senza nome)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The record of play could not be changed: %1</source>
        <translation>Impossibile modificare il registro di gioco: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add a child</source>
        <translation>Aggiungi un bambino</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A photo of %1</source>
        <translation>Una foto di %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove %1? Everything Tessary keeps of what %1 played goes with them.</source>
        <translation>Rimuovere %1? Viene eliminato anche tutto ciò che Tessary conserva del gioco di %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../core/AccessSettings.cpp" line="+10"/>
        <source>--scan takes the seconds between two steps, from 0.5 to 10</source>
        <translation>--scan richiede i secondi tra un passo e l&apos;altro, da 0.5 a 10</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--hold takes the seconds a switch is held before a press counts, from 0 to 5</source>
        <translation>--hold richiede i secondi per cui un sensore va tenuto premuto prima che una pressione conti, da 0 a 5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--ignore takes the seconds after a pick in which presses are ignored, from 0 to 5</source>
        <translation>--ignore richiede i secondi dopo una scelta in cui le pressioni vengono ignorate, da 0 a 5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--sign takes the seconds an answer&apos;s sign shows, from 0.6 to 5</source>
        <translation>--sign richiede i secondi per cui resta visibile il segno di una risposta, da 0.6 a 5</translation>
    </message>
    <message>
        <location filename="../core/CommandLine.cpp" line="+52"/>
        <source>a file is needed (- for standard output)</source>
        <translation>serve un file (- per lo standard output)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>no such language; these are built in: </source>
        <translation>lingua non disponibile; queste sono incluse: </translation>
    </message>
    <message>
        <location line="+99"/>
        <source>unknown option</source>
        <translation>opzione sconosciuta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unexpected argument</source>
        <translation>argomento inatteso</translation>
    </message>
</context>
<context>
    <name>ContentCheck</name>
    <message>
        <location filename="../tools/tessary-check/CatalogueChecks.cpp" line="+21"/>
        <source>line </source>
        <translation>la riga </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lines %1 and %2</source>
        <translation>le righe %1 e %2</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/MediaChecks.cpp" line="+49"/>
        <source>every picture is missing, so the program stops with an error when it comes to show the first one</source>
        <translation>mancano tutte le immagini, quindi il programma si ferma con un errore quando deve mostrare la prima</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>every sound is missing, so the program plays its chime instead of each one</source>
        <translation>mancano tutti i suoni, quindi il programma suona la campanella al posto di ciascuno</translation>
    </message>
    <message>
        <location line="+213"/>
        <source>The Match Game&apos;s answer cue</source>
        <translation>Il suono di risposta del gioco Abbina</translation>
    </message>
    <message>
        <location line="-202"/>
        <source>There is no folder %1/ in %2: %3.</source>
        <translation>Non c&apos;è nessuna cartella %1/ in %2: %3.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/CatalogueChecks.cpp" line="+32"/>
        <source>%1: %2 after the last item looks like items: these items are not read: raise the count of %1</source>
        <translation>%1: %2, dopo l&apos;ultimo elemento, sembra un elemento: questo elemento non viene letto: aumenta il numero di elementi della categoria %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 after the last item look like items: these items are not read: raise the count of %1</source>
        <translation>%1: %2, dopo l&apos;ultimo elemento, sembrano elementi: questi elementi non vengono letti: aumenta il numero di elementi della categoria %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> on line %1 from %2 to %3.</source>
        <translation> alla riga %1, da %2 a %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> on line %1; at most %2 items fit in a category.</source>
        <translation> alla riga %1; una categoria contiene al massimo %2 elementi.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>picture file name</source>
        <translation>nome del file immagine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>word</source>
        <translation>parola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sound file name</source>
        <translation>nome del file audio</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: the %2 is written %3 but read as %4: a quoted field ends at its next double quote and the rest is dropped. A field cannot hold a double quote; write &apos; instead.</source>
        <translation>%1: il campo %2 è scritto %3 ma viene letto come %4: un campo tra virgolette finisce alle virgolette doppie successive e il resto viene scartato. Un campo non può contenere virgolette doppie; scrivi &apos; al loro posto.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 has no items: Learn shows a message instead of opening, and so does the Match Game.</source>
        <translation>La categoria %1 non ha elementi: Impara mostra un messaggio invece di aprirsi, e lo stesso fa il gioco Abbina.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 has %2 item: the Match Game needs at least %3 and will not start.</source>
        <translation>La categoria %1 ha %2 elemento: il gioco Abbina ne richiede almeno %3 e non si avvierà.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 has %2 items: the Match Game needs at least %3 and will not start.</source>
        <translation>La categoria %1 ha %2 elementi: il gioco Abbina ne richiede almeno %3 e non si avvierà.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, item %2 (%3)</source>
        <translation>%1, elemento %2 (%3)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: the same word as item %2%3. The Match Game may show both pictures in one try and count only one of them as right.</source>
        <translation>%1: la stessa parola dell&apos;elemento %2%3. Il gioco Abbina può mostrare entrambe le immagini nello stesso giro e considerarne giusta solo una.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> (line %1)</source>
        <translation> (riga %1)</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/MediaChecks.cpp" line="-38"/>
        <source> It stands in curly quotes (“ ”), as a word processor writes them; they are not field quotes, so they are read as part of the name. Write straight double quotes (&quot;) or none, or save picdata.txt from a plain text editor.</source>
        <translation> Il nome è tra virgolette tipografiche (“ ”), come le scrive un programma di videoscrittura; non sono virgolette di campo, quindi vengono lette come parte del nome. Scrivi virgolette doppie dritte (&quot;) o nessuna, oppure salva picdata.txt da un semplice editor di testo.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>%1: the %2 %3 is found only as %4. The program takes it, but write the name as the file is named.</source>
        <translation>%1: il file %2 %3 esiste solo come %4. Il programma lo usa, ma scrivi il nome esattamente come si chiama il file.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: the %2 %3 is missing from %4/: %5.%6</source>
        <translation>%1: il file %2 %3 manca in %4/: %5.%6</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: the %2 %3 is not in %4/ as written, and several files there differ from it only in letter case, so the program takes none of them: %5.</source>
        <translation>%1: il file %2 %3 non è in %4/ come è scritto, e lì ci sono più file che ne differiscono solo per maiuscole e minuscole, quindi il programma non ne usa nessuno: %5.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: the %2 %3 leads outside the folder %4/; the program looks for content only inside it: %5.</source>
        <translation>%1: il file %2 %3 porta fuori dalla cartella %4/; il programma cerca i contenuti solo al suo interno: %5.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the program stops with an error when it comes to show it</source>
        <translation>il programma si ferma con un errore quando deve mostrarla</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: no picture file is named: %2.</source>
        <translation>%1: non è indicato nessun file immagine: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>picture</source>
        <translation>immagine</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: the picture %2 cannot be loaded.%3 So %4.</source>
        <translation>%1: l&apos;immagine %2 non si può caricare.%3 Quindi %4.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: the picture %2 is %3 x %4 pixels; a picture box shows only its top left %5 x %6. To make it fit, ImageMagick (Debian package imagemagick) makes a %5 x %6 square of its middle; in the program folder: convert %7 -resize &apos;%8^&apos; -gravity center -extent %8 %7</source>
        <translation>%1: l&apos;immagine %2 è di %3 x %4 pixel; un riquadro per immagini ne mostra solo l&apos;angolo in alto a sinistra di %5 x %6. Per farla entrare, ImageMagick (pacchetto Debian imagemagick) ne ricava un quadrato di %5 x %6 dal centro; nella cartella del programma: convert %7 -resize &apos;%8^&apos; -gravity center -extent %8 %7</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>screens of a higher density show the picture itself instead</source>
        <translation>gli schermi ad alta densità mostrano invece l&apos;immagine stessa</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: the twin %2 of the picture is %3 x %4 pixels, not twice its %5 x %6: %7.</source>
        <translation>%1: la versione @2x %2 dell&apos;immagine è di %3 x %4 pixel, non il doppio dei suoi %5 x %6: %7.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: the twin %2 of the picture shows another picture (one put in the picture&apos;s place, its old twin left beside it?): %3. Remove the twin, or make it again from the picture at twice its size.</source>
        <translation>%1: la versione @2x %2 dell&apos;immagine mostra un&apos;altra immagine (un&apos;immagine messa al posto dell&apos;originale, lasciando accanto la vecchia versione @2x?): %3. Rimuovi la versione @2x, o rifalla partendo dall&apos;immagine, al doppio delle sue dimensioni.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: the twin %2 of the picture cannot be loaded.%3 So %4.</source>
        <translation>%1: la versione @2x %2 dell&apos;immagine non si può caricare.%3 Quindi %4.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the program plays its chime instead</source>
        <translation>il programma suona invece la campanella</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: no sound file is named: %2.</source>
        <translation>%1: non è indicato nessun file audio: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sound</source>
        <translation>audio</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: the sound %2 cannot be read (%3): %4.</source>
        <translation>%1: il file audio %2 non si può leggere (%3): %4.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: the sound %2 is no WAV file the program can play: %3.</source>
        <translation>%1: il suono %2 non è un file WAV che il programma sa riprodurre: %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: the sound %2 is silent: nothing is heard when it plays.</source>
        <translation>%1: il suono %2 è muto: non si sente nulla quando viene riprodotto.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: the sound %2 lasts %3 seconds, and while it plays the program takes no input, not even its close box. Keep sounds to %4 seconds or less.</source>
        <translation>%1: il suono %2 dura %3 secondi, e mentre viene riprodotto il programma non risponde a nulla, nemmeno al pulsante di chiusura. Fai suoni di %4 secondi o meno.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/CatalogueChecks.cpp" line="+12"/>
        <source>%1: the word is empty: Learn shows a blank label, and a Match Game try with it cannot be answered.</source>
        <translation>%1: la parola è vuota: Impara mostra un&apos;etichetta vuota, e a un giro del gioco Abbina con questa parola non si può rispondere.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: no installed font can draw %2 of the word, which shows as empty boxes. Install a font for its script (the Noto fonts, Debian packages fonts-noto-core and fonts-noto-cjk, cover most).</source>
        <translation>%1: nessun carattere installato può disegnare i simboli %2 della parola, che appaiono come riquadri vuoti. Installa un carattere per il suo sistema di scrittura (i caratteri Noto, pacchetti Debian fonts-noto-core e fonts-noto-cjk, coprono quasi tutti i sistemi).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: the word is too wide for the word label at %2 pixels and will be shown smaller, at %3 pixels.</source>
        <translation>%1: la parola è troppo larga per l&apos;etichetta della parola a %2 pixel e verrà mostrata più piccola, a %3 pixel.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: the word is too wide for the word label even at the smallest size, %2 pixels: it will be broken over lines or cut off. Use a shorter word.</source>
        <translation>%1: la parola è troppo larga per l&apos;etichetta della parola anche alla dimensione minima, %2 pixel: verrà divisa su più righe o tagliata. Usa una parola più corta.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The font %1 is not installed (Debian package fonts-liberation), so words were measured in %2; the program shows them in %2 too until it is installed.</source>
        <translation>Il carattere %1 non è installato (pacchetto Debian fonts-liberation), quindi le parole sono state misurate con %2; anche il programma le mostra con %2 finché non viene installato.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/CheckReport.cpp" line="+16"/>
        <source>Problem: </source>
        <translation>Problema: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: </source>
        <translation>Avviso: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>picdata.txt line %1: </source>
        <translation>picdata.txt, riga %1: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Checked %1 in %2 categories: </source>
        <translation>Controllo di %1 in %2 categorie: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 item</source>
        <translation>%1 elemento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 items</source>
        <translation>%1 elementi</translation>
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
        <translation>%1 problemi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 warning</source>
        <translation>%1 avviso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 warnings</source>
        <translation>%1 avvisi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The program will run this content without a failure.</source>
        <translation>Il programma funzionerà con questo contenuto senza errori.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix the problems before a child uses the program with this content.</source>
        <translation>Correggi i problemi prima che un bambino usi il programma con questo contenuto.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/main.cpp" line="+61"/>
        <source>Checking %1</source>
        <translation>Controllo di %1</translation>
    </message>
</context>
<context>
    <name>LearnWindow</name>
    <message>
        <location filename="../learn/LearnWindow.cpp" line="+19"/>
        <source>Exit to Main Menu</source>
        <translation>Torna al menu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Indietro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next &gt;&gt;</source>
        <translation>Avanti &gt;&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Learn</source>
        <translation>Impara</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>There are no pictures in this category yet.</source>
        <translation>Non ci sono ancora immagini in questa categoria.</translation>
    </message>
</context>
<context>
    <name>MachineVoice</name>
    <message>
        <location filename="../tools/tessary-record/MachineVoice.cpp" line="+165"/>
        <source>There is no word to say.</source>
        <translation>Non c&apos;è nessuna parola da dire.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The voice cannot say &quot;%1&quot;: it has letters Catalan does not use.</source>
        <translation>La voce non può dire &quot;%1&quot;: contiene lettere che il catalano non usa.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 could not say &quot;%2&quot;: %3</source>
        <translation>%1 non è riuscito a dire &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+5"/>
        <source>%1 gave no sound for &quot;%2&quot;.</source>
        <translation>%1 non ha prodotto alcun suono per &quot;%2&quot;.</translation>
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
        <translation>HAI FATTO %1%2!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Try %1 of %2, score %3</source>
        <translation>Giro %1 di %2, punti %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Right!</source>
        <translation>Giusto!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not that one.</source>
        <translation>Non è quella.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Picture %1</source>
        <translation>Immagine %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Match Game needs at least three pictures in this category.</source>
        <translation>Il gioco Abbina ha bisogno di almeno tre immagini in questa categoria.</translation>
    </message>
</context>
<context>
    <name>MatchWindow</name>
    <message>
        <location filename="../match/MatchWindow.cpp" line="+43"/>
        <source>Match</source>
        <translation>Abbina</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try</source>
        <translation>Giro</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Score:</source>
        <translation>Punti:</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Match the word by clicking its picture!</source>
        <translation>Clicca l&apos;immagine della parola!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit to Main Menu</source>
        <translation>Torna al menu</translation>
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
        <translation>Categorie:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Learn</source>
        <translation>Impara</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Match Game</source>
        <translation>Abbina</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Learn %1</source>
        <translation>Impara: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Match Game %1</source>
        <translation>Abbina: %1</translation>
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
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>%1 cannot be copied: %2.</source>
        <translation>Impossibile copiare %1: %2.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>%1 is there already and is not an empty folder. Choose a new folder for your copy.</source>
        <translation>%1 esiste già e non è una cartella vuota. Scegli una nuova cartella per la tua copia.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing can be written in %1: %2.</source>
        <translation>Non si può scrivere nulla in %1: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The icon cannot be written into the copy%1.</source>
        <translation>Impossibile scrivere l&apos;icona nella copia%1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (there is none to write)</source>
        <translation> (non c&apos;è nessuna icona da scrivere)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The copy cannot be moved to %1.</source>
        <translation>Impossibile spostare la copia in %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The copy is made in %1, but its launcher %2 cannot be written (%3): start it as %1/tessary.</source>
        <translation>La copia è stata creata in %1, ma il suo file di avvio %2 non si può scrivere (%3): avviala con %1/tessary.</translation>
    </message>
</context>
<context>
    <name>PhotoChooser</name>
    <message>
        <location filename="../tools/tessary-record/PhotoChooser.cpp" line="+48"/>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Choose a picture</source>
        <translation>Scegli un&apos;immagine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG);;All files (*)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG);;Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>PictureCrop</name>
    <message>
        <location filename="../tools/tessary-record/PictureCrop.cpp" line="+19"/>
        <source>%1 is not a file: choose a picture file (PNG or JPEG).</source>
        <translation>%1 non è un file: scegli un file immagine (PNG o JPEG).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is %2 x %3 pixels, more than tessary-record reads (%4 megapixels at most). Save a smaller copy of it in a photo program, then choose that.</source>
        <translation>%1 è di %2 x %3 pixel, più di quanto tessary-record riesca a leggere (al massimo %4 megapixel). Salvane una copia più piccola con un programma per foto, poi scegli quella.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 ends early: the photo was not copied whole. Copy it again from the phone or camera, then choose the new copy.</source>
        <translation>%1 finisce troppo presto: la foto non è stata copiata per intero. Copiala di nuovo dal telefono o dalla fotocamera, poi scegli la nuova copia.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 cannot be read as a picture (%2). Choose a PNG or JPEG file, or save the picture as one in a photo program first.</source>
        <translation>%1 non si può leggere come immagine (%2). Scegli un file PNG o JPEG, o prima salva l&apos;immagine in uno di questi formati con un programma per foto.</translation>
    </message>
</context>
<context>
    <name>PlayRecord</name>
    <message>
        <location filename="../progress/RecordReader.cpp" line="+25"/>
        <location filename="../tools/tessary-record/ProgressSummary.cpp" line="+109"/>
        <source>Child</source>
        <translation>Bambino</translation>
    </message>
    <message>
        <location filename="../progress/RecordSchema.cpp" line="+114"/>
        <source>nothing has been played yet</source>
        <translation>non si è ancora giocato nulla</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>it was made by a later Tessary (layout %1, this one knows %2)</source>
        <translation>è stato creato da un Tessary più recente (formato %1, questo conosce il %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it has not been opened by this Tessary yet</source>
        <translation>questo Tessary non l&apos;ha ancora aperto</translation>
    </message>
</context>
<context>
    <name>ProgramError</name>
    <message>
        <location filename="../core/ProgramError.cpp" line="+34"/>
        <source>File not found</source>
        <translation>Impossibile trovare il file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subscript out of range</source>
        <translation>Indice non compreso nell&apos;intervallo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type mismatch</source>
        <translation>Tipo non corrispondente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input past end of file</source>
        <translation>Input oltre la fine del file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid picture</source>
        <translation>Immagine non valida</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>File: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line: %1</source>
        <translation>Riga: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Field: &quot;%1&quot;</source>
        <translation>Campo: &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../tools/tessary-record/ProgressDialog.cpp" line="+108"/>
        <source>C&amp;lear this child&apos;s record...</source>
        <translation>&amp;Cancella il registro di questo bambino...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Practise the words this child needs most</source>
        <translation>&amp;Praticare le parole di cui ha più bisogno</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No word missed yet.</source>
        <translation>Ancora nessuna parola sbagliata.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Progress</source>
        <translation>Progressi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Known: right the last three times, on at least two different days. Only the Match Game counts: Learn shows the words, it does not ask them.</source>
        <translation>Conosciuta: giusta le ultime tre volte, in almeno due giorni diversi. Conta solo il gioco Abbina: Impara mostra le parole, non le chiede.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Words</source>
        <translation>Parole</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Missed most</source>
        <translation>Più sbagliate</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Child:</source>
        <translation>&amp;Bambino:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Missed most:</source>
        <translation>Più &amp;sbagliate:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The Match Game then asks the words this child missed lately more often, and the words they know now and then.</source>
        <translation>Il gioco Abbina chiede allora più spesso le parole sbagliate di recente, e ogni tanto quelle già conosciute.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The record of play could not be changed: %1</source>
        <translation>Non è stato possibile modificare il registro di gioco: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The record of play could not be read: %1</source>
        <translation>Impossibile leggere il registro di gioco: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 knows %2 of %3 words.</source>
        <translation>%1 conosce %2 parole su %3.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1
missed %2 of %3</source>
        <translation>%1
%2 errori su %3</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Score of each game (right answers of ten)</source>
        <translation>Punti di ogni partita (risposte giuste su dieci)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score of each game: no Match Game played yet</source>
        <translation>Punti di ogni partita: ancora nessuna partita al gioco Abbina</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words known after each game</source>
        <translation>Parole conosciute dopo ogni partita</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Words known after each game: no Match Game played yet</source>
        <translation>Parole conosciute dopo ogni partita: ancora nessuna partita al gioco Abbina</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Clear everything %1 has played from the record: every Match Game answer and every word seen in Learn? The words themselves stay. This cannot be undone.</source>
        <translation>Cancellare dal registro tutto ciò che %1 ha giocato: ogni risposta del gioco Abbina e ogni parola vista in Impara? Le parole restano. L&apos;operazione non si può annullare.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear %1&apos;s record</source>
        <translation>Cancella il registro di %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keep it</source>
        <translation>Conservalo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1&apos;s record could not be cleared: %2</source>
        <translation>Impossibile cancellare il registro di %1: %2</translation>
    </message>
</context>
<context>
    <name>ProgressModel</name>
    <message>
        <location filename="../tools/tessary-record/ProgressModel.cpp" line="+31"/>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tries</source>
        <translation>Giri</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>Giuste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last seen</source>
        <translation>Ultima volta</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+29"/>
        <source>Known</source>
        <translation>Conosciuta</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>never</source>
        <translation>mai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not yet</source>
        <translation>Non ancora</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (%2 of %3 known)</source>
        <translation>%1 (%2 di %3 conosciute)</translation>
    </message>
</context>
<context>
    <name>ProgressSummary</name>
    <message>
        <location filename="../tools/tessary-record/ProgressSummary.cpp" line="-3"/>
        <source>Child %1</source>
        <translation>Bambino %1</translation>
    </message>
</context>
<context>
    <name>RecordAllDialog</name>
    <message>
        <location filename="../tools/tessary-record/RecordAllDialog.cpp" line="+56"/>
        <source>Record all</source>
        <translation>Registra tutte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Record</source>
        <translation>&amp;Registra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep and go on</source>
        <translation>Salva e continua</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Ascolta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Skip</source>
        <translation>&amp;Salta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop recording all</source>
        <translation>Smetti di registrare tutte</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 records the word; Enter keeps it and shows the next word; Space plays it back; %2 skips the word; Escape stops.</source>
        <translation>%1 registra la parola; Invio la salva e mostra la parola successiva; Spazio la fa ascoltare; %2 salta la parola; Esc termina.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Record all kept 1 take.</source>
        <translation>Registra tutte: 1 registrazione salvata.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record all kept %1 takes.</source>
        <translation>Registra tutte: %1 registrazioni salvate.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Recording: say the word, then press Enter. It stops by itself after %1 seconds.</source>
        <translation>Registrazione in corso: di&apos; la parola, poi premi Invio. Si ferma da sola dopo %1 secondi.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The word may be cut off at its end. Space plays it back; Enter keeps it all the same; %1 records it again.</source>
        <translation>La fine della parola potrebbe essere tagliata. Spazio fa ascoltare la registrazione; Invio la salva comunque; %1 registra di nuovo la parola.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recorded %L1 s: Enter keeps it, Space plays it back, %2 records it again.</source>
        <translation>Registrazione di %L1 s: Invio la salva, Spazio la fa ascoltare, %2 registra di nuovo la parola.</translation>
    </message>
    <message>
        <source>Recorded %1 s: Enter keeps it, Space plays it back, %2 records it again.</source>
        <translation type="vanished">Registrazione di %1 s: Invio la salva, Spazio la fa ascoltare, %2 registra di nuovo la parola.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Kept %1.</source>
        <translation>Registrazione di %1 salvata.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Every word has your voice already.</source>
        <translation>Ogni parola ha già la tua voce.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That was the last word without your voice.</source>
        <translation>Era l&apos;ultima parola senza la tua voce.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press Enter or Escape to go back to the words.</source>
        <translation>Premi Invio o Esc per tornare alle parole.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Word %1 of %2 without your voice.</source>
        <translation>Parola %1 di %2 senza la tua voce.</translation>
    </message>
</context>
<context>
    <name>RecordWindow</name>
    <message>
        <location filename="../tools/tessary-record/RecordWindow.cpp" line="+50"/>
        <source>Record Words</source>
        <translation>Registra le parole</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecorderTexts.cpp" line="+62"/>
        <source>Open to look and listen: another tessary-record window is changing these words.</source>
        <translation>Aperto per guardare e ascoltare: un&apos;altra finestra di tessary-record sta modificando queste parole.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No microphone was found: Play and Skip still work.</source>
        <translation>Nessun microfono trovato: Ascolta e Salta funzionano comunque.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecordWindow.cpp" line="+106"/>
        <source>Recording: say the word. It stops by itself after %1 seconds.</source>
        <translation>Registrazione in corso: di&apos; la parola. Si ferma da sola dopo %1 secondi.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/FolderWords.cpp" line="+85"/>
        <source>%1 is no longer in picdata.txt, which was changed outside tessary-record, so the take was not kept. The words are read again.</source>
        <translation>La parola %1 non è più in picdata.txt, che è stato modificato fuori da tessary-record, quindi la registrazione non è stata salvata. Le parole vengono rilette.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecorderTexts.cpp" line="+7"/>
        <source>Kept &quot;%1&quot; as %2/%3.</source>
        <translation>Registrazione di &quot;%1&quot; salvata come %2/%3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> That was the last word: close the window when you are done.</source>
        <translation> Era l&apos;ultima parola: chiudi la finestra quando hai finito.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecordWindow.cpp" line="+88"/>
        <source>%1 has no words.</source>
        <translation>La categoria %1 non ha parole.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Every word has a recorded voice.</source>
        <translation>Ogni parola ha una voce registrata.</translation>
    </message>
    <message>
        <location line="-184"/>
        <source> It is silent for now (Tessary plays its chime): press Record to say it, or leave it so.</source>
        <translation> Per ora è muta (Tessary suona la campanella): premi Registra per dirla, o lasciala così.</translation>
    </message>
    <message>
        <location line="+251"/>
        <source>%1 is now %2, but its recorded voice still says %1. Record it again now?</source>
        <translation>La parola %1 ora è %2, ma la sua voce registrata dice ancora %1. Registrarla di nuovo adesso?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Record now</source>
        <translation>Registra ora</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
</context>
<context>
    <name>RecorderPanel</name>
    <message>
        <location filename="../tools/tessary-record/RecorderPanel.cpp" line="+17"/>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Ascolta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Record a&amp;ll...</source>
        <translation>Registra &amp;tutte...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Words in another language...</source>
        <translation>Parole in un&apos;altra &amp;lingua...</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/ToolControls.cpp" line="+63"/>
        <source>Microphone level</source>
        <translation>Livello del microfono</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecorderPanel.cpp" line="+25"/>
        <source>&amp;Go to</source>
        <translation>&amp;Vai a</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Next word not recorded</source>
        <translation>Prossima parola non registrata</translation>
    </message>
</context>
<context>
    <name>RecorderTexts</name>
    <message>
        <location filename="../tools/tessary-record/RecorderTexts.cpp" line="-59"/>
        <source>recorded voice</source>
        <translation>voce registrata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not recorded yet</source>
        <translation>non ancora registrata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a machine voice until you record yours</source>
        <translation>una voce sintetica finché non registri la tua</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>kept silent (Tessary plays its chime)</source>
        <translation>lasciata muta (Tessary suona la campanella)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no sound yet (Tessary plays its chime)</source>
        <translation>ancora senza suono (Tessary suona la campanella)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 (no words)</source>
        <translation>%1 (nessuna parola)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (1 word)</source>
        <translation>%1 (1 parola)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (%2 words)</source>
        <translation>%1 (%2 parole)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, word %2 of %3: %4. Recorded: %5 of %6 words.</source>
        <translation>%1, parola %2 di %3: %4. Registrate: %5 parole su %6.</translation>
    </message>
</context>
<context>
    <name>RecordingFolder</name>
    <message>
        <location filename="../tools/tessary-record/RecordingFolder.cpp" line="+22"/>
        <source>The catalogue of %1 cannot be read, so there is nothing to record:

%2</source>
        <translation>Il catalogo di %1 non si può leggere, quindi non c&apos;è niente da registrare:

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
        <translation>Il catalogo di %1 non contiene parole, quindi non c&apos;è niente da registrare.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source> (process %1)</source>
        <translation> (processo %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The words of %1 are open in another tessary-record window%2. One window at a time changes them: close the other one and press Try again, or look and listen here without changing anything.</source>
        <translation>Le parole di %1 sono aperte in un&apos;altra finestra di tessary-record%2. Può modificarle una sola finestra alla volta: chiudi l&apos;altra e premi Riprova, oppure guarda e ascolta qui senza modificare nulla.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 will then have %2, and its Match Game needs %3 words: it will not open until %1 has %3 again.</source>
        <translation>La categoria %1 avrà allora %2, mentre il suo gioco Abbina richiede %3 parole: non si aprirà finché la categoria %1 non avrà di nuovo %3 parole.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 word</source>
        <translation>1 parola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 words</source>
        <translation>%1 parole</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>picdata.txt was changed by another program and names no words now, so there is nothing left to record or change, and tessary-record ends. Add words to it, or put back the copy .tessary-record-backup/picdata.txt, then start tessary-record again.</source>
        <translation>picdata.txt è stato modificato da un altro programma e ora non contiene parole, quindi non resta niente da registrare o modificare, e tessary-record si chiude. Aggiungi delle parole al file, o rimetti al suo posto la copia .tessary-record-backup/picdata.txt, poi avvia di nuovo tessary-record.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No microphone was found, so nothing can be recorded. Connect one, or choose an input in the desktop&apos;s sound settings, then start tessary-record again. Play and Skip still work.</source>
        <translation>Nessun microfono trovato, quindi non si può registrare nulla. Collegane uno, o scegli un ingresso nelle impostazioni audio del desktop, poi avvia di nuovo tessary-record. Ascolta e Salta funzionano comunque.</translation>
    </message>
</context>
<context>
    <name>RetypeDialog</name>
    <message>
        <location filename="../tools/tessary-record/RetypeDialog.cpp" line="+56"/>
        <source>Words in another language</source>
        <translation>Parole in un&apos;altra lingua</translation>
    </message>
    <message>
        <source>Type each word as your child hears it at home. Tab or Enter keeps the word and goes to the next one; each word is written to picdata.txt as soon as you leave it. Until you record your own voice for a word, Tessary says the voice it had.</source>
        <translation type="vanished">Scrivi ogni parola come la sente il bambino a casa. Tab o Invio salva la parola e passa alla successiva; ogni parola viene scritta in picdata.txt appena la lasci. Finché non registri la tua voce per una parola, Tessary fa sentire la voce che aveva prima.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type each word as your child hears it at home. Tab or Enter keeps the word and goes to the next one; each word is written to picdata.txt as soon as you leave it. Until you record your own voice for a word, Tessary plays the sound it had before.</source>
        <translation>Scrivi ogni parola come la sente il bambino a casa. Tab o Invio salva la parola e passa alla successiva; ogni parola viene scritta in picdata.txt appena la lasci. Finché non registri la tua voce per una parola, Tessary fa sentire la voce che aveva prima.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Before</source>
        <translation>Prima</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words</source>
        <translation>Parole</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A machine voice can say the words until you record yours: install espeak-ng (sudo apt install espeak-ng) and open this window again.</source>
        <translation>Una voce sintetica può dire le parole finché non registri la tua: installa espeak-ng (sudo apt install espeak-ng) e riapri questa finestra.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Use a machine voice until I record mine</source>
        <translation>Usa una voce sintetica finché non registro la mia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Machine &amp;voice in</source>
        <translation>&amp;Voce sintetica in</translation>
    </message>
    <message>
        <source>Record &amp;all...</source>
        <translation type="vanished">Registra &amp;tutte...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Record a&amp;ll...</source>
        <translation>Registra &amp;tutte...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>1 word was typed anew.</source>
        <translation>1 parola è stata riscritta.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 words were typed anew.</source>
        <translation>%1 parole sono state riscritte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 word was given a machine voice.</source>
        <translation>1 parola ha ricevuto una voce sintetica.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 words were given a machine voice.</source>
        <translation>%1 parole hanno ricevuto una voce sintetica.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Its machine voice says the new word.</source>
        <translation>La sua voce sintetica dice la nuova parola.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Every word has your voice, or a machine voice that says it.</source>
        <translation>Ogni parola ha la tua voce, o una voce sintetica che la dice.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Making a machine voice for each word...</source>
        <translation>Creazione di una voce sintetica per ogni parola...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>1 word has a machine voice now (%1).</source>
        <translation>1 parola ora ha una voce sintetica (%1).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 words have a machine voice now (%2).</source>
        <translation>%1 parole ora hanno una voce sintetica (%2).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record all replaces it with yours, word by word.</source>
        <translation>Registra tutte la sostituisce con la tua, parola per parola.</translation>
    </message>
</context>
<context>
    <name>SoundSwitch</name>
    <message>
        <location filename="../widgets/SoundSwitch.cpp" line="+15"/>
        <source>&amp;Sound On/Off</source>
        <translation>&amp;Suono sì/no</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sound on</source>
        <translation>Suono acceso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sound off</source>
        <translation>Suono spento</translation>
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
        <translation>Un bambino con dei libri e una mela</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A dog and a cat in the sun</source>
        <translation>Un cane e un gatto al sole</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A basket of fruit</source>
        <translation>Un cesto di frutta</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Begin</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Version %1 · pictures and words for young learners</source>
        <translation>Versione %1 · immagini e parole per i più piccoli</translation>
    </message>
</context>
<context>
    <name>SquareChooser</name>
    <message>
        <location filename="../tools/tessary-record/SquareChooser.cpp" line="+101"/>
        <source>Choose a picture</source>
        <translation>Scegli un&apos;immagine</translation>
    </message>
</context>
<context>
    <name>TakeEnding</name>
    <message>
        <location filename="../tools/tessary-record/TakeEnding.cpp" line="+12"/>
        <source> Play it to hear what is there; Keep asks before keeping it.</source>
        <translation> Ascoltala per sentire cosa contiene; Salva chiede conferma prima di salvarla.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The microphone was lost during the take. Check that it is connected (or choose it in the desktop&apos;s sound settings), then Record the word again.</source>
        <translation>Il microfono si è scollegato durante la registrazione. Controlla che sia collegato (o sceglilo nelle impostazioni audio del desktop), poi registra di nuovo la parola.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The take reached the %1-second limit while you were still speaking, so the word may be cut off. Record it again and say only the word.</source>
        <translation>La registrazione ha raggiunto il limite di %1 secondi mentre stavi ancora parlando, quindi la parola potrebbe essere tagliata. Registrala di nuovo e di&apos; solo la parola.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The take was stopped while you were still speaking, so the word may be cut off. Record it again and press Stop after the word, or let it stop by itself.</source>
        <translation>La registrazione è stata fermata mentre stavi ancora parlando, quindi la parola potrebbe essere tagliata. Registrala di nuovo e premi Ferma dopo la parola, o lascia che si fermi da sola.</translation>
    </message>
    <message>
        <source>Recorded %1 s. Play it to hear it, then Keep it, or Record again.</source>
        <translation type="vanished">Registrazione di %1 s. Ascoltala, poi salvala (Salva) o registra di nuovo (Registra).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Recorded %L1 s. Play it to hear it, then Keep it, or Record again.</source>
        <translation>Registrazione di %L1 s. Ascoltala, poi salvala (Salva) o registra di nuovo (Registra).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This take was cut short: the word may be missing its end. Keep it as the word&apos;s sound anyway?</source>
        <translation>Questa registrazione si è interrotta troppo presto: alla parola potrebbe mancare la fine. Salvarla comunque come suono della parola?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Keep anyway</source>
        <translation>Salva comunque</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Do not keep</source>
        <translation>Non salvare</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The take of &quot;%1&quot; is not kept yet: keep it as the word&apos;s sound before closing?</source>
        <translation>La registrazione di &quot;%1&quot; non è ancora salvata: salvarla come suono della parola prima di chiudere?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> It was cut short: the word may be missing its end.</source>
        <translation> Si è interrotta troppo presto: alla parola potrebbe mancare la fine.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Keep and close</source>
        <translation>Salva e chiudi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close without keeping</source>
        <translation>Chiudi senza salvare</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TakeProcessor</name>
    <message>
        <location filename="../tools/tessary-record/TakeProcessor.cpp" line="+246"/>
        <source>Nothing was heard: check the microphone and speak closer.</source>
        <translation>Non si è sentito nulla: controlla il microfono e parla più vicino.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That was too loud and sounds distorted: speak a little further from the microphone or more softly, and record the word again.</source>
        <translation>Era troppo forte e il suono è distorto: parla un po&apos; più lontano dal microfono o più piano, e registra di nuovo la parola.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>That was too short for a word: press Record, say the whole word, then wait or press Stop.</source>
        <translation>Era troppo breve per una parola: premi Registra, di&apos; la parola intera, poi aspetta o premi Ferma.</translation>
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
        <translation>Uso: tessary-check [--help | --version] [FOLDER | FOLDER/picdata.txt]

Controlla i contenuti di Tessary (picdata.txt, pics/, sounds/) come li userà il
programma e segnala tutti i problemi in una volta sola. Senza FOLDER controlla la
cartella in cui è installato. Non ha bisogno di uno schermo.

Stato di uscita: 0 se Tessary userà i contenuti senza errori, 1 in caso contrario, 2
per una riga di comando errata.

  FOLDER         la cartella del programma da controllare, o il suo picdata.txt
  -h, --help     mostra questo aiuto ed esci
  -v, --version  mostra la versione ed esci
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
        <translation type="vanished">Uso: tessary-record [--help | --version] [FOLDER]

Le tue parole per una cartella di programma Tessary: aggiungi una parola da una foto,
modifica, rimuovi o sposta parole, e registra la tua voce per ogni parola: vengono
mostrate l&apos;immagine e la parola, tu la registri dal microfono (fino a 3&#xa0;secondi), la
ascolti e la salvi come suono della parola in sounds/. Le registrazioni vengono
rifilate, ripulite dal ronzio e portate al volume delle parole di Tessary; un suono
sostituito viene conservato una volta in sounds/.tessary-record-backup/. Una cartella
che non puoi modificare (quella installata) può prima essere copiata per te.

  FOLDER         la cartella del programma in cui registrare (predefinita: quella in
                 cui si trova questo programma); se non puoi modificarla, ti viene
                 proposto prima di copiarla
  -h, --help     mostra questo aiuto ed esci
  -v, --version  mostra la versione ed esci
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
        <translation>Uso: tessary [--help | --version]
     tessary [--scan[=SECONDS] | --two-switches] [--hold=SECONDS]
             [--ignore=SECONDS] [--sign=SECONDS] [--keep]

Tessary insegna ai bambini piccoli i nomi delle cose di tutti i giorni con immagini e
parole pronunciate. Mostra i contenuti della cartella che contiene il file del
programma: picdata.txt, pics/ e sounds/. Controlla i contenuti fatti in casa con
tessary-check, e registra la tua voce per le loro parole con tessary-record.

Accesso con sensori, per un bambino che gioca con uno o due sensori (un grande
pulsante che invia Spazio o Invio) invece che con il mouse:
  --scan[=SECONDS]  un sensore: l&apos;evidenziazione passa da una scelta all&apos;altra ogni
                    SECONDS (da 0.5 a 10, 2 se non indicato); Spazio, Invio o un clic
                    sceglie la voce evidenziata
  --two-switches    due sensori: Spazio sposta l&apos;evidenziazione, Invio sceglie
  --hold=SECONDS    una pressione conta solo quando il sensore è tenuto premuto per
                    SECONDS (da 0 a 5, 0 se non indicato: subito)
  --ignore=SECONDS  le pressioni fatte entro SECONDS da una scelta vengono ignorate
                    (da 0 a 5, 0 se non indicato)

Per un bambino che potrebbe non sentire il suono della risposta:
  --sign=SECONDS    il segno di spunta o la croce dopo una risposta resta visibile per
                    almeno SECONDS (da 0.6 a 5, 0.6 se non indicato)

  --keep            conserva le impostazioni di questa riga di comando (i valori
                    predefiniti per quelle che non indica) per tutti gli avvii
                    successivi
Ogni impostazione che la riga di comando non indica è l&apos;ultima conservata.

  -h, --help     mostra questo aiuto ed esci
  -v, --version  mostra la versione ed esci
</translation>
    </message>
    <message>
        <location filename="../core/Translations.cpp" line="+75"/>
        <source>  --language=CODE  speak another language than the desktop&apos;s, one of:
</source>
        <translation>  --language=CODE  parla una lingua diversa da quella del desktop, una tra:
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
        <translation>Uso: tessary-record [--help | --version] [FOLDER]
     tessary-record --export-progress FILE

Le tue parole per una cartella di programma Tessary: aggiungi una parola da una foto,
modifica, rimuovi o sposta parole, e registra la tua voce per ogni parola: vengono
mostrate l&apos;immagine e la parola, tu la registri dal microfono (fino a 3&#xa0;secondi), la
ascolti e la salvi come suono della parola in sounds/. Le registrazioni vengono
rifilate, ripulite dal ronzio e portate al volume delle parole di Tessary; un suono
sostituito viene conservato una volta in sounds/.tessary-record-backup/. Una cartella
che non puoi modificare (quella installata) può prima essere copiata per te.

  FOLDER         la cartella del programma in cui registrare (predefinita: quella in
                 cui si trova questo programma); se non puoi modificarla, ti viene
                 proposto prima di copiarla
  --export-progress FILE
                 scrivi in FILE, in formato CSV, ogni risposta data dai bambini nel
                 gioco Abbina, una riga per risposta (- per lo standard output),
                 senza aprire finestre
  -h, --help     mostra questo aiuto ed esci
  -v, --version  mostra la versione ed esci
</translation>
    </message>
</context>
<context>
    <name>VoiceStore</name>
    <message>
        <location filename="../tools/tessary-record/VoiceStore.cpp" line="+71"/>
        <source>The catalogue names no sound file for this word, so there is nowhere to keep it. Name one in picdata.txt first.</source>
        <translation>Il catalogo non indica nessun file audio per questa parola, quindi non c&apos;è un posto dove salvarla. Indicane prima uno in picdata.txt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The sound &quot;%1&quot; leads outside the folder sounds/, where the program never looks. Change the name in picdata.txt first.</source>
        <translation>Il suono &quot;%1&quot; porta fuori dalla cartella sounds/, dove il programma non guarda mai. Cambia prima il nome in picdata.txt.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 cannot be read to keep a copy of it: %2.</source>
        <translation>Impossibile leggere %1 per conservarne una copia: %2.</translation>
    </message>
</context>
<context>
    <name>WhoWindow</name>
    <message>
        <location filename="../app/WhoWindow.cpp" line="+36"/>
        <location line="+3"/>
        <source>Who is playing?</source>
        <translation>Chi gioca?</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Child %1</source>
        <translation>Bambino %1</translation>
    </message>
</context>
<context>
    <name>WindowRunner</name>
    <message>
        <location filename="../widgets/WindowRunner.cpp" line="+46"/>
        <source>An unknown error</source>
        <translation>Un errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>WordDialog</name>
    <message>
        <location filename="../tools/tessary-record/WordDialog.cpp" line="+31"/>
        <source>Picture file</source>
        <translation>File immagine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type its path and press Enter, or choose it</source>
        <translation>Scrivi il percorso e premi Invio, oppure sceglilo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose...</source>
        <translation>Scegli...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The part to keep</source>
        <translation>La parte da tenere</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>As the child sees it</source>
        <translation>Come la vedrà il bambino</translation>
    </message>
    <message>
        <source>Word</source>
        <translation type="vanished">Parola</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Drag the square, or its corner to size it.</source>
        <translation>Trascina il quadrato, o il suo angolo per cambiarne la dimensione.</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>&amp;Word:</source>
        <translation>&amp;Parola:</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>&amp;Picture file (PNG or JPEG):</source>
        <translation>&amp;File immagine (PNG o JPEG):</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>As the child sees it:</source>
        <translation>Come la vedrà il bambino:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Keep</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>On this screen Tessary shows its %1 x %1 twin.</source>
        <translation>Su questo schermo Tessary mostra la versione @2x dell&apos;immagine, di %1 x %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1 x %1 pixels, as Learn shows it.</source>
        <translation>A %1 x %1 pixel, come la mostra Impara.</translation>
    </message>
</context>
<context>
    <name>WordEdits</name>
    <message>
        <location filename="../tools/tessary-record/WordEdits.cpp" line="+42"/>
        <source>Add a word to %1</source>
        <translation>Aggiungi una parola alla categoria %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Change &quot;%1&quot;</source>
        <translation>Modifica &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>&quot;%1&quot; is the folder&apos;s last word, and Tessary needs at least one. Add another word first.</source>
        <translation>&quot;%1&quot; è l&apos;ultima parola della cartella, e Tessary ne ha bisogno di almeno una. Prima aggiungi un&apos;altra parola.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove &quot;%1&quot; from %2? Its picture and sound are kept in the folders pics/%3 and sounds/%3, not deleted.</source>
        <translation>Rimuovere &quot;%1&quot; dalla categoria %2? L&apos;immagine e il suono della parola vengono conservati nelle cartelle pics/%3 e sounds/%3, non eliminati.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Add another word first.</source>
        <translation>Prima aggiungi un&apos;altra parola.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Move &quot;%1&quot; to %2? </source>
        <translation>Spostare &quot;%1&quot; nella categoria %2? </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
</context>
<context>
    <name>WordListModel</name>
    <message>
        <location filename="../tools/tessary-record/WordListModel.cpp" line="+27"/>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 di %3)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>  (your voice)</source>
        <translation>  (la tua voce)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  (machine voice)</source>
        <translation>  (voce sintetica)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  (silent)</source>
        <translation>  (muta)</translation>
    </message>
</context>
<context>
    <name>WordListPanel</name>
    <message>
        <location filename="../tools/tessary-record/WordListPanel.cpp" line="+21"/>
        <source>Words</source>
        <translation>Parole</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Add word...</source>
        <translation>&amp;Aggiungi parola...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Change...</source>
        <translation>&amp;Modifica...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove...</source>
        <translation>&amp;Rimuovi...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>Ann&amp;ulla</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C&amp;hildren...</source>
        <translation>&amp;Bambini...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Progress...</source>
        <translation>&amp;Progressi...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(a category)</source>
        <translation>(una categoria)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Move to</source>
        <translation>&amp;Sposta in</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Undo: %1</source>
        <translation>Annulla: %1</translation>
    </message>
</context>
<context>
    <name>WriteAdvice</name>
    <message>
        <location filename="../tools/tessary-record/WriteAdvice.cpp" line="+77"/>
        <source>The folder %1 cannot be made</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be written</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be written: %2.</source>
        <translation>Impossibile scrivere %1: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Nothing was changed.</source>
        <translation> Non è stato modificato nulla.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+63"/>
        <source>The folder %1 cannot be written (%2), so no word could be kept in it.</source>
        <translation>Impossibile scrivere nella cartella %1 (%2), quindi non vi si potrebbe salvare nessuna parola.</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>, so the take was not kept.</source>
        <translation>, quindi la registrazione non è stata salvata.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, so nothing was changed.</source>
        <translation>, quindi non è stato modificato nulla.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>press Keep again</source>
        <translation>premi di nuovo Salva</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>try it again</source>
        <translation>riprova</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Make room on the disk, then start tessary-record again.</source>
        <translation> Libera spazio sul disco, poi avvia di nuovo tessary-record.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Make room on the disk, then %1.</source>
        <translation> Libera spazio sul disco, poi %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> It is yours: allow writing to it, then start tessary-record again:

%1
tessary-record %2</source>
        <translation> Ti appartiene: consenti la scrittura, poi avvia di nuovo tessary-record:

%1
tessary-record %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> The folder %1 is yours: allow writing to it, then %2:

%3</source>
        <translation> La cartella %1 ti appartiene: consenti la scrittura, poi %2:

%3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Copy the whole program folder, program included, make the copy yours to change, and record into the copy:

</source>
        <translation> Copia l&apos;intera cartella del programma, programma compreso, rendi la copia modificabile da te e registra nella copia:

</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> It lies on a disk that cannot be written.</source>
        <translation> Si trova su un disco su cui non si può scrivere.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> It belongs to root: the installed program&apos;s folder belongs to its package, and an update would overwrite it.</source>
        <translation> Appartiene a root: la cartella del programma installato appartiene al suo pacchetto, e un aggiornamento la sovrascriverebbe.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> It belongs to %1.</source>
        <translation> Appartiene a %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Then start Tessary from the copy: %1/tessary</source>
        <translation>Poi avvia Tessary dalla copia: %1/tessary</translation>
    </message>
</context>
<context>
    <name>tessary-record</name>
    <message>
        <location filename="../tools/tessary-record/main.cpp" line="+65"/>
        <source>

tessary-record can make your own copy of it in one step, with a launcher &quot;Tessary: %1&quot; in your desktop&apos;s menu so that your child starts your copy. Make it in %2?</source>
        <translation>

tessary-record può farne una tua copia in un solo passaggio, con una voce &quot;Tessary: %1&quot; nel menu del desktop, così il bambino avvia la tua copia. Crearla in %2?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>

Or make it yourself in a terminal:

</source>
        <translation>

Oppure creala tu in un terminale:

</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make my copy</source>
        <translation>Crea la mia copia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose another folder...</source>
        <translation>Scegli un&apos;altra cartella...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+38"/>
        <location line="+83"/>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>A new folder for your copy</source>
        <translation>Una nuova cartella per la tua copia</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your copy is %1, and &quot;Tessary: %2&quot; in your desktop&apos;s menu starts Tessary on it. Your words go into it now.</source>
        <translation>La tua copia è %1, e la voce &quot;Tessary: %2&quot; nel menu del desktop avvia Tessary su di essa. D&apos;ora in poi le tue parole verranno salvate lì.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Make a new copy</source>
        <translation>Crea una nuova copia</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You have %1 copies of Tessary. Which one do you want to change?</source>
        <translation>Hai %1 copie di Tessary. Quale vuoi modificare?</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Look and listen</source>
        <translation>Guarda e ascolta</translation>
    </message>
</context>
</TS>
