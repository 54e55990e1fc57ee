<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Catalog</name>
    <message>
        <location filename="../catalog/Catalog.h" line="+29"/>
        <source>Foods</source>
        <translation>Aliments</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kitchen</source>
        <translation>Cuisine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Around the House</source>
        <translation>À la maison</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clothing</source>
        <translation>Vêtements</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Animals</source>
        <translation>Animaux</translation>
    </message>
</context>
<context>
    <name>CatalogEditor</name>
    <message>
        <location filename="../tools/tessary-record/CatalogEditor.cpp" line="+42"/>
        <source>The catalogue of %1 cannot be read, so no word can be changed:

%2</source>
        <translation>Le catalogue de %1 ne peut pas être lu, donc aucun mot ne peut être modifié&#xa0;:

%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Problem: </source>
        <translation>Problème&#xa0;: </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Type the word first: it is what the child sees under the picture and hears.</source>
        <translation>Tapez d&apos;abord le mot&#xa0;: c&apos;est ce que l&apos;enfant voit sous l&apos;image et entend.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A word cannot hold a double quote (&quot;) or a line break: the catalogue would end the word there. Leave it out.</source>
        <translation>Un mot ne peut contenir ni guillemet double (&quot;) ni saut de ligne&#xa0;: le catalogue y couperait le mot. Retirez-le.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 already has the word %2: the Match Game could show both and count only one as right. Choose another word, or change that one.</source>
        <translation>La catégorie %1 contient déjà le mot %2&#xa0;: le jeu Associer pourrait montrer les deux et n&apos;en compter qu&apos;un comme juste. Choisissez un autre mot, ou modifiez celui-là.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 already holds %2 words, as many as a category can. Remove one first, or add the word to another category.</source>
        <translation>La catégorie %1 contient déjà %2 mots, le maximum pour une catégorie. Retirez-en d&apos;abord un, ou ajoutez le mot à une autre catégorie.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>picdata.txt was changed by another program since tessary-record read it, so nothing was written. It has been read again: look the words over and do it again.</source>
        <translation>picdata.txt a été modifié par un autre programme depuis que tessary-record l&apos;a lu, donc rien n&apos;a été écrit. Il a été relu&#xa0;: vérifiez les mots et recommencez.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>There is no change to undo.</source>
        <translation>Il n&apos;y a aucune modification à annuler.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>picdata.txt was changed since, so the last change cannot be undone.</source>
        <translation>picdata.txt a été modifié entre-temps, donc la dernière modification ne peut pas être annulée.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/FolderFiles.cpp" line="+159"/>
        <source>%1 cannot be put back: %2, so nothing was undone.</source>
        <translation>%1 ne peut pas être remis en place&#xa0;: %2, donc rien n&apos;a été annulé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a file of that name is there now</source>
        <translation>un fichier de ce nom s&apos;y trouve maintenant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its copy %1 is gone</source>
        <translation>sa copie %1 a disparu</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/CatalogEditor.cpp" line="+13"/>
        <source>Undone: %1</source>
        <translation>Annulé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+49"/>
        <source>Choose a picture for the word first.</source>
        <translation>Choisissez d&apos;abord une image pour le mot.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Added %1 to %2 as word %3.</source>
        <translation>Le mot %1 a été ajouté à la catégorie %2, en position %3.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 is now %2.</source>
        <translation>Le mot %1 est devenu %2.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1 has its new picture.</source>
        <translation>Le mot %1 a sa nouvelle image.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Removed %1 from %2. Its files are kept in pics/%3 and sounds/%3.</source>
        <translation>Le mot %1 a été retiré de la catégorie %2. Ses fichiers sont conservés dans pics/%3 et sounds/%3.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is already the %2 word of %3.</source>
        <translation>Le mot %1 est déjà le %2 mot de la catégorie %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>first</source>
        <translation>premier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>last</source>
        <translation>dernier</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is now word %2 of %3.</source>
        <translation>Le mot %1 est maintenant en position %2 dans la catégorie %3.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 is in %2 already.</source>
        <translation>Le mot %1 est déjà dans la catégorie %2.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Moved %1 to %2.</source>
        <translation>Le mot %1 a été déplacé dans la catégorie %2.</translation>
    </message>
</context>
<context>
    <name>Children</name>
    <message>
        <location filename="../progress/Children.cpp" line="+90"/>
        <source>The last child stays: Tessary keeps the play of one at least.</source>
        <translation>Le dernier enfant reste&#xa0;: Tessary garde toujours ce que joue au moins un enfant.</translation>
    </message>
</context>
<context>
    <name>ChildrenDialog</name>
    <message>
        <location filename="../tools/tessary-record/ChildrenDialog.cpp" line="+38"/>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Type the child&apos;s name first.</source>
        <translation>Tapez d&apos;abord le nom de l&apos;enfant.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose a photo first.</source>
        <translation>Choisissez d&apos;abord une photo.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+2"/>
        <source>Children</source>
        <translation>Enfants</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Re&amp;name...</source>
        <translation>Re&amp;nommer...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Photo...</source>
        <translation>&amp;Photo...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove...</source>
        <translation>&amp;Retirer...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Tessary keeps what each child plays. With two children or more it asks who is playing when it starts.</source>
        <translation>Tessary garde ce que joue chaque enfant. Avec deux enfants ou plus, il demande au démarrage qui joue.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Child %1 (no name yet)</source>
        <translation>Enfant %1 (pas encore de nom)</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The record of play could not be changed: %1</source>
        <translation>L&apos;historique de jeu n&apos;a pas pu être modifié&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Add a child</source>
        <translation>Ajouter un enfant</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>A photo of %1</source>
        <translation>Une photo de %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remove %1? Everything Tessary keeps of what %1 played goes with them.</source>
        <translation>Retirer %1&#xa0;? Tout ce que Tessary garde de ce que %1 a joué sera supprimé aussi.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../core/AccessSettings.cpp" line="+10"/>
        <source>--scan takes the seconds between two steps, from 0.5 to 10</source>
        <translation>--scan attend le nombre de secondes entre deux pas, de 0.5 à 10</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--hold takes the seconds a switch is held before a press counts, from 0 to 5</source>
        <translation>--hold attend le nombre de secondes pendant lesquelles un contacteur est tenu avant qu&apos;un appui compte, de 0 à 5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--ignore takes the seconds after a pick in which presses are ignored, from 0 to 5</source>
        <translation>--ignore attend le nombre de secondes après un choix pendant lesquelles les appuis sont ignorés, de 0 à 5</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--sign takes the seconds an answer&apos;s sign shows, from 0.6 to 5</source>
        <translation>--sign attend le nombre de secondes pendant lesquelles le signe d&apos;une réponse reste affiché, de 0.6 à 5</translation>
    </message>
    <message>
        <location filename="../core/CommandLine.cpp" line="+52"/>
        <source>a file is needed (- for standard output)</source>
        <translation>un fichier est nécessaire (- pour la sortie standard)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>no such language; these are built in: </source>
        <translation>langue inconnue ; voici celles qui sont incluses : </translation>
    </message>
    <message>
        <location line="+99"/>
        <source>unknown option</source>
        <translation>option inconnue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>unexpected argument</source>
        <translation>argument inattendu</translation>
    </message>
</context>
<context>
    <name>ContentCheck</name>
    <message>
        <location filename="../tools/tessary-check/CatalogueChecks.cpp" line="+21"/>
        <source>line </source>
        <translation>la ligne </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lines %1 and %2</source>
        <translation>les lignes %1 et %2</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/MediaChecks.cpp" line="+49"/>
        <source>every picture is missing, so the program stops with an error when it comes to show the first one</source>
        <translation>toutes les images manquent, donc le programme s&apos;arrête sur une erreur au moment d&apos;afficher la première</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>every sound is missing, so the program plays its chime instead of each one</source>
        <translation>tous les sons manquent, donc le programme joue son carillon à la place de chacun</translation>
    </message>
    <message>
        <location line="+213"/>
        <source>The Match Game&apos;s answer cue</source>
        <translation>Le son de réponse du jeu Associer</translation>
    </message>
    <message>
        <location line="-202"/>
        <source>There is no folder %1/ in %2: %3.</source>
        <translation>Il n&apos;y a pas de dossier %1/ dans %2&#xa0;: %3.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/CatalogueChecks.cpp" line="+32"/>
        <source>%1: %2 after the last item looks like items: these items are not read: raise the count of %1</source>
        <translation>%1&#xa0;: %2, après le dernier élément, ressemble à un élément&#xa0;: cet élément n&apos;est pas lu&#xa0;: augmentez le nombre d&apos;éléments de la catégorie %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: %2 after the last item look like items: these items are not read: raise the count of %1</source>
        <translation>%1&#xa0;: %2, après le dernier élément, ressemblent à des éléments&#xa0;: ces éléments ne sont pas lus&#xa0;: augmentez le nombre d&apos;éléments de la catégorie %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> on line %1 from %2 to %3.</source>
        <translation> à la ligne %1, de %2 à %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> on line %1; at most %2 items fit in a category.</source>
        <translation> à la ligne %1&#xa0;; une catégorie contient au plus %2 éléments.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>picture file name</source>
        <translation>nom du fichier image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>word</source>
        <translation>mot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sound file name</source>
        <translation>nom du fichier son</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: the %2 is written %3 but read as %4: a quoted field ends at its next double quote and the rest is dropped. A field cannot hold a double quote; write &apos; instead.</source>
        <translation>%1&#xa0;: le champ %2 est écrit %3 mais lu comme %4&#xa0;: un champ entre guillemets s&apos;arrête au guillemet double suivant et le reste est ignoré. Un champ ne peut pas contenir de guillemet double&#xa0;; écrivez &apos; à la place.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 has no items: Learn shows a message instead of opening, and so does the Match Game.</source>
        <translation>La catégorie %1 n&apos;a aucun élément&#xa0;: Apprendre affiche un message au lieu de s&apos;ouvrir, tout comme le jeu Associer.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 has %2 item: the Match Game needs at least %3 and will not start.</source>
        <translation>La catégorie %1 a %2 élément&#xa0;: le jeu Associer en demande au moins %3 et ne démarrera pas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 has %2 items: the Match Game needs at least %3 and will not start.</source>
        <translation>La catégorie %1 a %2 éléments&#xa0;: le jeu Associer en demande au moins %3 et ne démarrera pas.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, item %2 (%3)</source>
        <translation>%1, élément %2 (%3)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1: the same word as item %2%3. The Match Game may show both pictures in one try and count only one of them as right.</source>
        <translation>%1&#xa0;: le même mot que l&apos;élément %2%3. Le jeu Associer peut montrer les deux images dans un même tour et n&apos;en compter qu&apos;une comme juste.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source> (line %1)</source>
        <translation> (ligne %1)</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/MediaChecks.cpp" line="-38"/>
        <source> It stands in curly quotes (“ ”), as a word processor writes them; they are not field quotes, so they are read as part of the name. Write straight double quotes (&quot;) or none, or save picdata.txt from a plain text editor.</source>
        <translation> Le nom est entre guillemets typographiques (“ ”), comme les écrit un traitement de texte&#xa0;; ce ne sont pas des guillemets de champ, ils sont donc lus comme faisant partie du nom. Écrivez des guillemets doubles droits (&quot;) ou aucun, ou enregistrez picdata.txt depuis un éditeur de texte brut.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>%1: the %2 %3 is found only as %4. The program takes it, but write the name as the file is named.</source>
        <translation>%1&#xa0;: le fichier %2 %3 n&apos;existe que sous le nom %4. Le programme le prend, mais écrivez le nom tel que le fichier est nommé.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: the %2 %3 is missing from %4/: %5.%6</source>
        <translation>%1&#xa0;: le fichier %2 %3 est absent de %4/&#xa0;: %5.%6</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: the %2 %3 is not in %4/ as written, and several files there differ from it only in letter case, so the program takes none of them: %5.</source>
        <translation>%1&#xa0;: le fichier %2 %3 n&apos;est pas dans %4/ tel qu&apos;il est écrit, et plusieurs fichiers n&apos;en diffèrent que par les majuscules et minuscules, donc le programme n&apos;en prend aucun&#xa0;: %5.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: the %2 %3 leads outside the folder %4/; the program looks for content only inside it: %5.</source>
        <translation>%1&#xa0;: le fichier %2 %3 mène hors du dossier %4/&#xa0;; le programme ne cherche le contenu qu&apos;à l&apos;intérieur&#xa0;: %5.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the program stops with an error when it comes to show it</source>
        <translation>le programme s&apos;arrête sur une erreur au moment de l&apos;afficher</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: no picture file is named: %2.</source>
        <translation>%1&#xa0;: aucun fichier image n&apos;est indiqué&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>picture</source>
        <translation>image</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1: the picture %2 cannot be loaded.%3 So %4.</source>
        <translation>%1&#xa0;: l&apos;image %2 ne peut pas être chargée.%3 Par conséquent, %4.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1: the picture %2 is %3 x %4 pixels; a picture box shows only its top left %5 x %6. To make it fit, ImageMagick (Debian package imagemagick) makes a %5 x %6 square of its middle; in the program folder: convert %7 -resize &apos;%8^&apos; -gravity center -extent %8 %7</source>
        <translation>%1&#xa0;: l&apos;image %2 fait %3 x %4 pixels&#xa0;; un cadre d&apos;image n&apos;en montre que le coin supérieur gauche de %5 x %6. Pour qu&apos;elle tienne, ImageMagick (paquet Debian imagemagick) en tire un carré de %5 x %6 pris au milieu&#xa0;; dans le dossier du programme&#xa0;: convert %7 -resize &apos;%8^&apos; -gravity center -extent %8 %7</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>screens of a higher density show the picture itself instead</source>
        <translation>les écrans à plus haute densité affichent l&apos;image elle-même à la place</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: the twin %2 of the picture is %3 x %4 pixels, not twice its %5 x %6: %7.</source>
        <translation>%1&#xa0;: la version @2x %2 de l&apos;image fait %3 x %4 pixels, et non le double de ses %5 x %6&#xa0;: %7.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: the twin %2 of the picture shows another picture (one put in the picture&apos;s place, its old twin left beside it?): %3. Remove the twin, or make it again from the picture at twice its size.</source>
        <translation>%1&#xa0;: la version @2x %2 de l&apos;image montre une autre image (une image mise à la place de l&apos;originale, en laissant l&apos;ancienne version @2x à côté&#xa0;?)&#xa0;: %3. Retirez la version @2x, ou refaites-la à partir de l&apos;image, au double de sa taille.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1: the twin %2 of the picture cannot be loaded.%3 So %4.</source>
        <translation>%1&#xa0;: la version @2x %2 de l&apos;image ne peut pas être chargée.%3 Par conséquent, %4.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the program plays its chime instead</source>
        <translation>le programme joue son carillon à la place</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: no sound file is named: %2.</source>
        <translation>%1&#xa0;: aucun fichier son n&apos;est indiqué&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sound</source>
        <translation>son</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: the sound %2 cannot be read (%3): %4.</source>
        <translation>%1&#xa0;: le fichier son %2 ne peut pas être lu (%3)&#xa0;: %4.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: the sound %2 is no WAV file the program can play: %3.</source>
        <translation>%1&#xa0;: le son %2 n&apos;est pas un fichier WAV que le programme sait jouer&#xa0;: %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1: the sound %2 is silent: nothing is heard when it plays.</source>
        <translation>%1&#xa0;: le son %2 est muet&#xa0;: on n&apos;entend rien quand il est joué.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: the sound %2 lasts %3 seconds, and while it plays the program takes no input, not even its close box. Keep sounds to %4 seconds or less.</source>
        <translation>%1&#xa0;: le son %2 dure %3 secondes, et pendant qu&apos;il est joué, le programme ne réagit à rien, pas même à son bouton de fermeture. Limitez les sons à %4 secondes ou moins.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/CatalogueChecks.cpp" line="+12"/>
        <source>%1: the word is empty: Learn shows a blank label, and a Match Game try with it cannot be answered.</source>
        <translation>%1&#xa0;: le mot est vide&#xa0;: Apprendre affiche une étiquette vide, et un tour du jeu Associer avec ce mot est impossible à réussir.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: no installed font can draw %2 of the word, which shows as empty boxes. Install a font for its script (the Noto fonts, Debian packages fonts-noto-core and fonts-noto-cjk, cover most).</source>
        <translation>%1&#xa0;: aucune police installée ne peut dessiner les caractères %2 du mot, qui s&apos;affichent sous forme de carrés vides. Installez une police pour son écriture (les polices Noto, paquets Debian fonts-noto-core et fonts-noto-cjk, couvrent la plupart des écritures).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: the word is too wide for the word label at %2 pixels and will be shown smaller, at %3 pixels.</source>
        <translation>%1&#xa0;: le mot est trop large pour l&apos;étiquette du mot à %2 pixels et sera affiché plus petit, à %3 pixels.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: the word is too wide for the word label even at the smallest size, %2 pixels: it will be broken over lines or cut off. Use a shorter word.</source>
        <translation>%1&#xa0;: le mot est trop large pour l&apos;étiquette du mot, même à la plus petite taille, %2 pixels&#xa0;: il sera réparti sur plusieurs lignes ou coupé. Choisissez un mot plus court.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The font %1 is not installed (Debian package fonts-liberation), so words were measured in %2; the program shows them in %2 too until it is installed.</source>
        <translation>La police %1 n&apos;est pas installée (paquet Debian fonts-liberation), les mots ont donc été mesurés en %2&#xa0;; le programme les affiche aussi en %2 tant qu&apos;elle n&apos;est pas installée.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/CheckReport.cpp" line="+16"/>
        <source>Problem: </source>
        <translation>Problème&#xa0;: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Warning: </source>
        <translation>Avertissement&#xa0;: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>picdata.txt line %1: </source>
        <translation>picdata.txt, ligne %1&#xa0;: </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Checked %1 in %2 categories: </source>
        <translation>Vérification de %1 dans %2 catégories&#xa0;: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 item</source>
        <translation>%1 élément</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 items</source>
        <translation>%1 éléments</translation>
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
        <translation>%1 problème</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 problems</source>
        <translation>%1 problèmes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 warning</source>
        <translation>%1 avertissement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 warnings</source>
        <translation>%1 avertissements</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The program will run this content without a failure.</source>
        <translation>Le programme fonctionnera sans échec avec ce contenu.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix the problems before a child uses the program with this content.</source>
        <translation>Corrigez les problèmes avant qu&apos;un enfant utilise le programme avec ce contenu.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-check/main.cpp" line="+61"/>
        <source>Checking %1</source>
        <translation>Vérification de %1</translation>
    </message>
</context>
<context>
    <name>LearnWindow</name>
    <message>
        <location filename="../learn/LearnWindow.cpp" line="+19"/>
        <source>Exit to Main Menu</source>
        <translation>Retour au menu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Retour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next &gt;&gt;</source>
        <translation>Suivant &gt;&gt;</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Learn</source>
        <translation>Apprendre</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>There are no pictures in this category yet.</source>
        <translation>Il n&apos;y a pas encore d&apos;images dans cette catégorie.</translation>
    </message>
</context>
<context>
    <name>MachineVoice</name>
    <message>
        <location filename="../tools/tessary-record/MachineVoice.cpp" line="+165"/>
        <source>There is no word to say.</source>
        <translation>Il n&apos;y a aucun mot à dire.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The voice cannot say &quot;%1&quot;: it has letters Catalan does not use.</source>
        <translation>La voix ne peut pas dire &quot;%1&quot;&#xa0;: ce mot contient des lettres que le catalan n&apos;utilise pas.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 could not say &quot;%2&quot;: %3</source>
        <translation>%1 n&apos;a pas pu dire &quot;%2&quot;&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+5"/>
        <source>%1 gave no sound for &quot;%2&quot;.</source>
        <translation>%1 n&apos;a produit aucun son pour &quot;%2&quot;.</translation>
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
        <translation>TU AS EU %1%2&#xa0;!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Try %1 of %2, score %3</source>
        <translation>Tour %1 sur %2, score %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Right!</source>
        <translation>Bravo&#xa0;!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Not that one.</source>
        <translation>Pas celle-là.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Picture %1</source>
        <translation>Image %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The Match Game needs at least three pictures in this category.</source>
        <translation>Le jeu Associer a besoin d&apos;au moins trois images dans cette catégorie.</translation>
    </message>
</context>
<context>
    <name>MatchWindow</name>
    <message>
        <location filename="../match/MatchWindow.cpp" line="+43"/>
        <source>Match</source>
        <translation>Associer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Try</source>
        <translation>Tour</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Score:</source>
        <translation>Score</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Match the word by clicking its picture!</source>
        <translation>Clique sur l&apos;image du mot&#xa0;!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit to Main Menu</source>
        <translation>Retour au menu</translation>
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
        <translation>Catégories&#xa0;:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Learn</source>
        <translation>Apprendre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Match Game</source>
        <translation>Associer</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Learn %1</source>
        <translation>Apprendre&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Match Game %1</source>
        <translation>Associer&#xa0;: %1</translation>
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
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <location line="-88"/>
        <source>%1 cannot be copied: %2.</source>
        <translation>%1 ne peut pas être copié&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>%1 is there already and is not an empty folder. Choose a new folder for your copy.</source>
        <translation>%1 existe déjà et n&apos;est pas un dossier vide. Choisissez un nouveau dossier pour votre copie.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing can be written in %1: %2.</source>
        <translation>Rien ne peut être écrit dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The icon cannot be written into the copy%1.</source>
        <translation>L&apos;icône ne peut pas être écrite dans la copie%1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> (there is none to write)</source>
        <translation> (il n&apos;y en a aucune à écrire)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The copy cannot be moved to %1.</source>
        <translation>La copie ne peut pas être déplacée vers %1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The copy is made in %1, but its launcher %2 cannot be written (%3): start it as %1/tessary.</source>
        <translation>La copie a été faite dans %1, mais son lanceur %2 ne peut pas être écrit (%3)&#xa0;: démarrez-la avec %1/tessary.</translation>
    </message>
</context>
<context>
    <name>PhotoChooser</name>
    <message>
        <location filename="../tools/tessary-record/PhotoChooser.cpp" line="+48"/>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Choose a picture</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pictures (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG);;All files (*)</source>
        <translation>Images (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>PictureCrop</name>
    <message>
        <location filename="../tools/tessary-record/PictureCrop.cpp" line="+19"/>
        <source>%1 is not a file: choose a picture file (PNG or JPEG).</source>
        <translation>%1 n&apos;est pas un fichier&#xa0;: choisissez un fichier image (PNG ou JPEG).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is %2 x %3 pixels, more than tessary-record reads (%4 megapixels at most). Save a smaller copy of it in a photo program, then choose that.</source>
        <translation>%1 fait %2 x %3 pixels, plus que ce que tessary-record peut lire (%4 mégapixels au maximum). Enregistrez-en une copie plus petite avec un logiciel de photo, puis choisissez-la.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 ends early: the photo was not copied whole. Copy it again from the phone or camera, then choose the new copy.</source>
        <translation>%1 s&apos;arrête trop tôt&#xa0;: la photo n&apos;a pas été copiée en entier. Copiez-la de nouveau depuis le téléphone ou l&apos;appareil photo, puis choisissez la nouvelle copie.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 cannot be read as a picture (%2). Choose a PNG or JPEG file, or save the picture as one in a photo program first.</source>
        <translation>%1 ne peut pas être lu comme une image (%2). Choisissez un fichier PNG ou JPEG, ou enregistrez d&apos;abord l&apos;image dans l&apos;un de ces formats avec un logiciel de photo.</translation>
    </message>
</context>
<context>
    <name>PlayRecord</name>
    <message>
        <location filename="../progress/RecordReader.cpp" line="+25"/>
        <location filename="../tools/tessary-record/ProgressSummary.cpp" line="+109"/>
        <source>Child</source>
        <translation>Enfant</translation>
    </message>
    <message>
        <location filename="../progress/RecordSchema.cpp" line="+114"/>
        <source>nothing has been played yet</source>
        <translation>rien n&apos;a encore été joué</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>it was made by a later Tessary (layout %1, this one knows %2)</source>
        <translation>il a été créé par un Tessary plus récent (format %1, celui-ci connaît le %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it has not been opened by this Tessary yet</source>
        <translation>ce Tessary ne l&apos;a pas encore ouvert</translation>
    </message>
</context>
<context>
    <name>ProgramError</name>
    <message>
        <location filename="../core/ProgramError.cpp" line="+34"/>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Subscript out of range</source>
        <translation>L&apos;indice n&apos;appartient pas à la sélection</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type mismatch</source>
        <translation>Incompatibilité de type</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Input past end of file</source>
        <translation>L&apos;entrée dépasse la fin de fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid picture</source>
        <translation>Image non valide</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>File: %1</source>
        <translation>Fichier&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Line: %1</source>
        <translation>Ligne&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Field: &quot;%1&quot;</source>
        <translation>Champ&#xa0;: &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../tools/tessary-record/ProgressDialog.cpp" line="+108"/>
        <source>C&amp;lear this child&apos;s record...</source>
        <translation>E&amp;ffacer l&apos;historique de cet enfant...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Practise the words this child needs most</source>
        <translation>&amp;Pratiquer les mots dont cet enfant a le plus besoin</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No word missed yet.</source>
        <translation>Aucun mot raté pour l&apos;instant.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Progress</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Known: right the last three times, on at least two different days. Only the Match Game counts: Learn shows the words, it does not ask them.</source>
        <translation>Connu&#xa0;: juste les trois dernières fois, sur au moins deux jours différents. Seul le jeu Associer compte&#xa0;: Apprendre montre les mots, il ne les demande pas.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Missed most</source>
        <translation>Mots les plus ratés</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Child:</source>
        <translation>&amp;Enfant&#xa0;:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Missed most:</source>
        <translation>&amp;Mots les plus ratés&#xa0;:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The Match Game then asks the words this child missed lately more often, and the words they know now and then.</source>
        <translation>Le jeu Associer propose alors plus souvent les mots manqués récemment, et de temps en temps ceux que l&apos;enfant connaît.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The record of play could not be changed: %1</source>
        <translation>L&apos;historique de jeu n&apos;a pas pu être modifié : %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The record of play could not be read: %1</source>
        <translation>L&apos;historique de jeu n&apos;a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 knows %2 of %3 words.</source>
        <translation>%1 connaît %2 mots sur %3.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1
missed %2 of %3</source>
        <translation>%1
%2 erreurs sur %3</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Score of each game (right answers of ten)</source>
        <translation>Score de chaque partie (bonnes réponses sur dix)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Score of each game: no Match Game played yet</source>
        <translation>Score de chaque partie&#xa0;: pas encore de partie du jeu Associer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words known after each game</source>
        <translation>Mots connus après chaque partie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Words known after each game: no Match Game played yet</source>
        <translation>Mots connus après chaque partie&#xa0;: pas encore de partie du jeu Associer</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Clear everything %1 has played from the record: every Match Game answer and every word seen in Learn? The words themselves stay. This cannot be undone.</source>
        <translation>Effacer de l&apos;historique tout ce que %1 a joué&#xa0;: chaque réponse du jeu Associer et chaque mot vu dans Apprendre&#xa0;? Les mots eux-mêmes restent. Cela ne peut pas être annulé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear %1&apos;s record</source>
        <translation>Effacer l&apos;historique de %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Keep it</source>
        <translation>Le garder</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1&apos;s record could not be cleared: %2</source>
        <translation>L&apos;historique de %1 n&apos;a pas pu être effacé&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ProgressModel</name>
    <message>
        <location filename="../tools/tessary-record/ProgressModel.cpp" line="+31"/>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tries</source>
        <translation>Tours</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right</source>
        <translation>Justes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last seen</source>
        <translation>Dernière fois</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+29"/>
        <source>Known</source>
        <translation>Connu</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not yet</source>
        <translation>Pas encore</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 (%2 of %3 known)</source>
        <translation>%1 (%2 sur %3 connus)</translation>
    </message>
</context>
<context>
    <name>ProgressSummary</name>
    <message>
        <location filename="../tools/tessary-record/ProgressSummary.cpp" line="-3"/>
        <source>Child %1</source>
        <translation>Enfant %1</translation>
    </message>
</context>
<context>
    <name>RecordAllDialog</name>
    <message>
        <location filename="../tools/tessary-record/RecordAllDialog.cpp" line="+56"/>
        <source>Record all</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Record</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep and go on</source>
        <translation>Garder et continuer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Skip</source>
        <translation>&amp;Passer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop recording all</source>
        <translation>Arrêter de tout enregistrer</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 records the word; Enter keeps it and shows the next word; Space plays it back; %2 skips the word; Escape stops.</source>
        <translation>%1 enregistre le mot&#xa0;; Entrée le garde et affiche le mot suivant&#xa0;; Espace le fait écouter&#xa0;; %2 passe le mot&#xa0;; Échap arrête.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Record all kept 1 take.</source>
        <translation>Tout enregistrer&#xa0;: 1 prise gardée.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record all kept %1 takes.</source>
        <translation>Tout enregistrer&#xa0;: %1 prises gardées.</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Recording: say the word, then press Enter. It stops by itself after %1 seconds.</source>
        <translation>Enregistrement&#xa0;: dites le mot, puis appuyez sur Entrée. Il s&apos;arrête tout seul au bout de %1 secondes.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The word may be cut off at its end. Space plays it back; Enter keeps it all the same; %1 records it again.</source>
        <translation>La fin du mot est peut-être coupée. Espace fait écouter la prise&#xa0;; Entrée la garde quand même&#xa0;; %1 enregistre de nouveau le mot.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recorded %L1 s: Enter keeps it, Space plays it back, %2 records it again.</source>
        <translation>Prise de %L1 s enregistrée&#xa0;: Entrée la garde, Espace la fait écouter, %2 enregistre de nouveau le mot.</translation>
    </message>
    <message>
        <source>Recorded %1 s: Enter keeps it, Space plays it back, %2 records it again.</source>
        <translation type="vanished">Prise de %1 s enregistrée&#xa0;: Entrée la garde, Espace la fait écouter, %2 enregistre de nouveau le mot.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Kept %1.</source>
        <translation>Prise de %1 gardée.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Every word has your voice already.</source>
        <translation>Chaque mot a déjà votre voix.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>That was the last word without your voice.</source>
        <translation>C&apos;était le dernier mot sans votre voix.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Press Enter or Escape to go back to the words.</source>
        <translation>Appuyez sur Entrée ou Échap pour revenir aux mots.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Word %1 of %2 without your voice.</source>
        <translation>Mot %1 sur %2 sans votre voix.</translation>
    </message>
</context>
<context>
    <name>RecordWindow</name>
    <message>
        <location filename="../tools/tessary-record/RecordWindow.cpp" line="+50"/>
        <source>Record Words</source>
        <translation>Enregistrer les mots</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecorderTexts.cpp" line="+62"/>
        <source>Open to look and listen: another tessary-record window is changing these words.</source>
        <translation>Ouvert pour regarder et écouter&#xa0;: une autre fenêtre de tessary-record modifie ces mots.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No microphone was found: Play and Skip still work.</source>
        <translation>Aucun micro n&apos;a été trouvé&#xa0;: Écouter et Passer fonctionnent quand même.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecordWindow.cpp" line="+106"/>
        <source>Recording: say the word. It stops by itself after %1 seconds.</source>
        <translation>Enregistrement&#xa0;: dites le mot. Il s&apos;arrête tout seul au bout de %1 secondes.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/FolderWords.cpp" line="+85"/>
        <source>%1 is no longer in picdata.txt, which was changed outside tessary-record, so the take was not kept. The words are read again.</source>
        <translation>Le mot %1 n&apos;est plus dans picdata.txt, qui a été modifié en dehors de tessary-record, donc la prise n&apos;a pas été gardée. Les mots sont relus.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecorderTexts.cpp" line="+7"/>
        <source>Kept &quot;%1&quot; as %2/%3.</source>
        <translation>Prise de &quot;%1&quot; gardée dans %2/%3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> That was the last word: close the window when you are done.</source>
        <translation> C&apos;était le dernier mot&#xa0;: fermez la fenêtre quand vous avez terminé.</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecordWindow.cpp" line="+88"/>
        <source>%1 has no words.</source>
        <translation>La catégorie %1 n&apos;a aucun mot.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Every word has a recorded voice.</source>
        <translation>Chaque mot a une voix enregistrée.</translation>
    </message>
    <message>
        <location line="-184"/>
        <source> It is silent for now (Tessary plays its chime): press Record to say it, or leave it so.</source>
        <translation> Il est muet pour l&apos;instant (Tessary joue son carillon)&#xa0;: appuyez sur Enregistrer pour le dire, ou laissez-le ainsi.</translation>
    </message>
    <message>
        <location line="+251"/>
        <source>%1 is now %2, but its recorded voice still says %1. Record it again now?</source>
        <translation>Le mot %1 est devenu %2, mais sa voix enregistrée dit encore %1. L&apos;enregistrer de nouveau maintenant&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Record now</source>
        <translation>Enregistrer maintenant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
</context>
<context>
    <name>RecorderPanel</name>
    <message>
        <location filename="../tools/tessary-record/RecorderPanel.cpp" line="+17"/>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Record a&amp;ll...</source>
        <translation>&amp;Tout enregistrer...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Words in another language...</source>
        <translation>M&amp;ots dans une autre langue...</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/ToolControls.cpp" line="+63"/>
        <source>Microphone level</source>
        <translation>Niveau du micro</translation>
    </message>
    <message>
        <location filename="../tools/tessary-record/RecorderPanel.cpp" line="+25"/>
        <source>&amp;Go to</source>
        <translation>A&amp;ller à</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Next word not recorded</source>
        <translation>Mot suivant non enregistré</translation>
    </message>
</context>
<context>
    <name>RecorderTexts</name>
    <message>
        <location filename="../tools/tessary-record/RecorderTexts.cpp" line="-59"/>
        <source>recorded voice</source>
        <translation>voix enregistrée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not recorded yet</source>
        <translation>pas encore enregistré</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a machine voice until you record yours</source>
        <translation>une voix de synthèse en attendant que vous enregistriez la vôtre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>kept silent (Tessary plays its chime)</source>
        <translation>laissé muet (Tessary joue son carillon)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no sound yet (Tessary plays its chime)</source>
        <translation>pas encore de son (Tessary joue son carillon)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 (no words)</source>
        <translation>%1 (aucun mot)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (1 word)</source>
        <translation>%1 (1 mot)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (%2 words)</source>
        <translation>%1 (%2 mots)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, word %2 of %3: %4. Recorded: %5 of %6 words.</source>
        <translation>%1, mot %2 sur %3&#xa0;: %4. Enregistrés&#xa0;: %5 mots sur %6.</translation>
    </message>
</context>
<context>
    <name>RecordingFolder</name>
    <message>
        <location filename="../tools/tessary-record/RecordingFolder.cpp" line="+22"/>
        <source>The catalogue of %1 cannot be read, so there is nothing to record:

%2</source>
        <translation>Le catalogue de %1 ne peut pas être lu, il n&apos;y a donc rien à enregistrer&#xa0;:

%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Problem: </source>
        <translation>Problème&#xa0;: </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The catalogue of %1 names no words, so there is nothing to record.</source>
        <translation>Le catalogue de %1 ne contient aucun mot, il n&apos;y a donc rien à enregistrer.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source> (process %1)</source>
        <translation> (processus %1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The words of %1 are open in another tessary-record window%2. One window at a time changes them: close the other one and press Try again, or look and listen here without changing anything.</source>
        <translation>Les mots de %1 sont ouverts dans une autre fenêtre de tessary-record%2. Une seule fenêtre à la fois peut les modifier&#xa0;: fermez l&apos;autre et appuyez sur Réessayer, ou regardez et écoutez ici sans rien modifier.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 will then have %2, and its Match Game needs %3 words: it will not open until %1 has %3 again.</source>
        <translation>La catégorie %1 aura alors %2, alors que son jeu Associer demande %3 mots&#xa0;: il ne s&apos;ouvrira pas tant que la catégorie %1 n&apos;aura pas de nouveau %3 mots.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 word</source>
        <translation>1 mot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 words</source>
        <translation>%1 mots</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>picdata.txt was changed by another program and names no words now, so there is nothing left to record or change, and tessary-record ends. Add words to it, or put back the copy .tessary-record-backup/picdata.txt, then start tessary-record again.</source>
        <translation>picdata.txt a été modifié par un autre programme et ne contient plus aucun mot, il n&apos;y a donc plus rien à enregistrer ni à modifier, et tessary-record s&apos;arrête. Ajoutez-y des mots, ou remettez en place la copie .tessary-record-backup/picdata.txt, puis relancez tessary-record.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>No microphone was found, so nothing can be recorded. Connect one, or choose an input in the desktop&apos;s sound settings, then start tessary-record again. Play and Skip still work.</source>
        <translation>Aucun micro n&apos;a été trouvé, donc rien ne peut être enregistré. Branchez-en un, ou choisissez une entrée dans les paramètres de son du bureau, puis relancez tessary-record. Écouter et Passer fonctionnent quand même.</translation>
    </message>
</context>
<context>
    <name>RetypeDialog</name>
    <message>
        <location filename="../tools/tessary-record/RetypeDialog.cpp" line="+56"/>
        <source>Words in another language</source>
        <translation>Mots dans une autre langue</translation>
    </message>
    <message>
        <source>Type each word as your child hears it at home. Tab or Enter keeps the word and goes to the next one; each word is written to picdata.txt as soon as you leave it. Until you record your own voice for a word, Tessary says the voice it had.</source>
        <translation type="vanished">Tapez chaque mot tel que votre enfant l&apos;entend à la maison. Tab ou Entrée garde le mot et passe au suivant&#xa0;; chaque mot est écrit dans picdata.txt dès que vous le quittez. Tant que vous n&apos;avez pas enregistré votre propre voix pour un mot, Tessary fait entendre la voix qu&apos;il avait.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type each word as your child hears it at home. Tab or Enter keeps the word and goes to the next one; each word is written to picdata.txt as soon as you leave it. Until you record your own voice for a word, Tessary plays the sound it had before.</source>
        <translation>Tapez chaque mot tel que votre enfant l&apos;entend à la maison. Tab ou Entrée garde le mot et passe au suivant&#xa0;; chaque mot est écrit dans picdata.txt dès que vous le quittez. Tant que vous n&apos;avez pas enregistré votre propre voix pour un mot, Tessary fait entendre la voix qu&apos;il avait.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Word</source>
        <translation>Mot</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A machine voice can say the words until you record yours: install espeak-ng (sudo apt install espeak-ng) and open this window again.</source>
        <translation>Une voix de synthèse peut dire les mots en attendant que vous enregistriez la vôtre&#xa0;: installez espeak-ng (sudo apt install espeak-ng) et rouvrez cette fenêtre.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Use a machine voice until I record mine</source>
        <translation>Utiliser une voix de synthèse en attendant la mienne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Machine &amp;voice in</source>
        <translation>&amp;Voix de synthèse en</translation>
    </message>
    <message>
        <source>Record &amp;all...</source>
        <translation type="vanished">&amp;Tout enregistrer...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Record a&amp;ll...</source>
        <translation>&amp;Tout enregistrer...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>1 word was typed anew.</source>
        <translation>1 mot a été retapé.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 words were typed anew.</source>
        <translation>%1 mots ont été retapés.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 word was given a machine voice.</source>
        <translation>1 mot a reçu une voix de synthèse.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 words were given a machine voice.</source>
        <translation>%1 mots ont reçu une voix de synthèse.</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Its machine voice says the new word.</source>
        <translation>Sa voix de synthèse dit le nouveau mot.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Every word has your voice, or a machine voice that says it.</source>
        <translation>Chaque mot a votre voix, ou une voix de synthèse qui le dit.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Making a machine voice for each word...</source>
        <translation>Création d&apos;une voix de synthèse pour chaque mot...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>1 word has a machine voice now (%1).</source>
        <translation>1 mot a maintenant une voix de synthèse (%1).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 words have a machine voice now (%2).</source>
        <translation>%1 mots ont maintenant une voix de synthèse (%2).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record all replaces it with yours, word by word.</source>
        <translation>Tout enregistrer la remplace par la vôtre, mot après mot.</translation>
    </message>
</context>
<context>
    <name>SoundSwitch</name>
    <message>
        <location filename="../widgets/SoundSwitch.cpp" line="+15"/>
        <source>&amp;Sound On/Off</source>
        <translation>&amp;Son oui/non</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Sound on</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sound off</source>
        <translation>Son coupé</translation>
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
        <translation>Un enfant avec des livres et une pomme</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>A dog and a cat in the sun</source>
        <translation>Un chien et un chat au soleil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A basket of fruit</source>
        <translation>Un panier de fruits</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Begin</source>
        <translation>Entrer</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Version %1 · pictures and words for young learners</source>
        <translation>Version %1 · des images et des mots pour les petits</translation>
    </message>
</context>
<context>
    <name>SquareChooser</name>
    <message>
        <location filename="../tools/tessary-record/SquareChooser.cpp" line="+101"/>
        <source>Choose a picture</source>
        <translation>Choisissez une image</translation>
    </message>
</context>
<context>
    <name>TakeEnding</name>
    <message>
        <location filename="../tools/tessary-record/TakeEnding.cpp" line="+12"/>
        <source> Play it to hear what is there; Keep asks before keeping it.</source>
        <translation> Écoutez-la pour entendre ce qu&apos;elle contient&#xa0;; Garder demande confirmation avant de la garder.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The microphone was lost during the take. Check that it is connected (or choose it in the desktop&apos;s sound settings), then Record the word again.</source>
        <translation>Le micro a été perdu pendant la prise. Vérifiez qu&apos;il est branché (ou choisissez-le dans les paramètres de son du bureau), puis enregistrez de nouveau le mot.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The take reached the %1-second limit while you were still speaking, so the word may be cut off. Record it again and say only the word.</source>
        <translation>La prise a atteint la limite de %1 secondes alors que vous parliez encore, le mot est donc peut-être coupé. Enregistrez-le de nouveau en ne disant que le mot.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The take was stopped while you were still speaking, so the word may be cut off. Record it again and press Stop after the word, or let it stop by itself.</source>
        <translation>La prise a été arrêtée alors que vous parliez encore, le mot est donc peut-être coupé. Enregistrez-le de nouveau et appuyez sur Arrêter après le mot, ou laissez la prise s&apos;arrêter toute seule.</translation>
    </message>
    <message>
        <source>Recorded %1 s. Play it to hear it, then Keep it, or Record again.</source>
        <translation type="vanished">Prise de %1 s enregistrée. Écoutez-la, puis gardez-la (Garder) ou recommencez (Enregistrer).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Recorded %L1 s. Play it to hear it, then Keep it, or Record again.</source>
        <translation>Prise de %L1 s enregistrée. Écoutez-la, puis gardez-la (Garder) ou recommencez (Enregistrer).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This take was cut short: the word may be missing its end. Keep it as the word&apos;s sound anyway?</source>
        <translation>Cette prise a été coupée trop tôt&#xa0;: il manque peut-être la fin du mot. La garder quand même comme son du mot&#xa0;?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Keep anyway</source>
        <translation>Garder quand même</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Do not keep</source>
        <translation>Ne pas garder</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The take of &quot;%1&quot; is not kept yet: keep it as the word&apos;s sound before closing?</source>
        <translation>La prise de &quot;%1&quot; n&apos;est pas encore gardée&#xa0;: la garder comme son du mot avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> It was cut short: the word may be missing its end.</source>
        <translation> Elle a été coupée trop tôt&#xa0;: il manque peut-être la fin du mot.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Keep and close</source>
        <translation>Garder et fermer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Close without keeping</source>
        <translation>Fermer sans garder</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TakeProcessor</name>
    <message>
        <location filename="../tools/tessary-record/TakeProcessor.cpp" line="+246"/>
        <source>Nothing was heard: check the microphone and speak closer.</source>
        <translation>Rien n&apos;a été entendu&#xa0;: vérifiez le micro et parlez plus près.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>That was too loud and sounds distorted: speak a little further from the microphone or more softly, and record the word again.</source>
        <translation>C&apos;était trop fort et le son est saturé&#xa0;: parlez un peu plus loin du micro ou plus doucement, et enregistrez de nouveau le mot.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>That was too short for a word: press Record, say the whole word, then wait or press Stop.</source>
        <translation>C&apos;était trop court pour un mot&#xa0;: appuyez sur Enregistrer, dites le mot en entier, puis attendez ou appuyez sur Arrêter.</translation>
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
        <translation>Usage&#xa0;: tessary-check [--help | --version] [FOLDER | FOLDER/picdata.txt]

Vérifie le contenu de Tessary (picdata.txt, pics/, sounds/) comme le programme
l&apos;utilisera et signale tous les problèmes en une seule fois. Sans FOLDER, il vérifie
le dossier où il est installé. Il n&apos;a pas besoin d&apos;écran.

Code de retour&#xa0;: 0 quand Tessary fera fonctionner le contenu sans échec, 1 dans le cas
contraire, 2 pour une ligne de commande incorrecte.

  FOLDER         le dossier du programme à vérifier, ou son picdata.txt
  -h, --help     afficher cette aide et quitter
  -v, --version  afficher la version et quitter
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
        <translation type="vanished">Usage&#xa0;: tessary-record [--help | --version] [FOLDER]

Vos propres mots pour un dossier de programme Tessary&#xa0;: ajoutez un mot à partir d&apos;une
photo, modifiez, retirez ou déplacez des mots, et enregistrez votre propre voix pour
chaque mot&#xa0;: l&apos;image et le mot s&apos;affichent, vous enregistrez le mot au micro (jusqu&apos;à
3&#xa0;secondes), vous l&apos;écoutez et vous le gardez comme son du mot dans sounds/. Les
prises sont rognées, débarrassées du ronflement et amenées au volume des mots de
Tessary&#xa0;; un son remplacé est gardé une fois dans sounds/.tessary-record-backup/. Un
dossier que vous ne pouvez pas modifier (celui qui est installé) peut d&apos;abord être
copié pour vous.

  FOLDER         le dossier du programme dans lequel enregistrer (par défaut&#xa0;: celui
                 où se trouve ce programme)&#xa0;; s&apos;il n&apos;est pas modifiable, sa copie est
                 d&apos;abord proposée
  -h, --help     afficher cette aide et quitter
  -v, --version  afficher la version et quitter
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
        <translation>Usage&#xa0;: tessary [--help | --version]
        tessary [--scan[=SECONDS] | --two-switches] [--hold=SECONDS]
                [--ignore=SECONDS] [--sign=SECONDS] [--keep]

Tessary apprend aux jeunes enfants le nom des choses de tous les jours grâce à des
images et à des mots prononcés. Il montre le contenu du dossier qui contient le
fichier du programme&#xa0;: picdata.txt, pics/ et sounds/. Vérifiez un contenu fait maison
avec tessary-check, et enregistrez votre propre voix pour ses mots avec
tessary-record.

Accès par contacteurs, pour un enfant qui joue avec un ou deux contacteurs (un gros
bouton qui envoie Espace ou Entrée) au lieu d&apos;une souris&#xa0;:
  --scan[=SECONDS]  un contacteur&#xa0;: la surbrillance passe d&apos;un choix à l&apos;autre toutes
                    les SECONDS (0.5 à 10, 2 si rien n&apos;est indiqué)&#xa0;; Espace, Entrée
                    ou un clic prend le choix en surbrillance
  --two-switches    deux contacteurs&#xa0;: Espace déplace la surbrillance, Entrée choisit
  --hold=SECONDS    un appui ne compte qu&apos;une fois le contacteur tenu SECONDS (0 à 5,
                    0 si rien n&apos;est indiqué&#xa0;: tout de suite)
  --ignore=SECONDS  les appuis faits dans les SECONDS qui suivent un choix sont
                    ignorés (0 à 5, 0 si rien n&apos;est indiqué)

Pour un enfant qui n&apos;entend peut-être pas le son de la réponse&#xa0;:
  --sign=SECONDS    la coche ou la croix qui suit une réponse reste affichée au moins
                    SECONDS (0.6 à 5, 0.6 si rien n&apos;est indiqué)

  --keep            garder les réglages de cette ligne de commande (les valeurs par
                    défaut pour ceux qu&apos;elle ne nomme pas) pour tous les démarrages
                    suivants
Chaque réglage que la ligne de commande ne nomme pas est le dernier gardé.

  -h, --help     afficher cette aide et quitter
  -v, --version  afficher la version et quitter
</translation>
    </message>
    <message>
        <location filename="../core/Translations.cpp" line="+75"/>
        <source>  --language=CODE  speak another language than the desktop&apos;s, one of:
</source>
        <translation>  --language=CODE  parler une autre langue que celle du bureau, parmi&#xa0;:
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
        <translation>Usage&#xa0;: tessary-record [--help | --version] [FOLDER]
        tessary-record --export-progress FILE

Vos propres mots pour un dossier de programme Tessary&#xa0;: ajoutez un mot à partir d&apos;une
photo, modifiez, retirez ou déplacez des mots, et enregistrez votre propre voix pour
chaque mot&#xa0;: l&apos;image et le mot s&apos;affichent, vous enregistrez le mot au micro (jusqu&apos;à
3&#xa0;secondes), vous l&apos;écoutez et vous le gardez comme son du mot dans sounds/. Les
prises sont rognées, débarrassées du ronflement et amenées au volume des mots de
Tessary&#xa0;; un son remplacé est gardé une fois dans sounds/.tessary-record-backup/. Un
dossier que vous ne pouvez pas modifier (celui qui est installé) peut d&apos;abord être
copié pour vous.

  FOLDER         le dossier du programme dans lequel enregistrer (par défaut&#xa0;: celui
                 où se trouve ce programme)&#xa0;; s&apos;il n&apos;est pas modifiable, sa copie est
                 d&apos;abord proposée
  --export-progress FILE
                 écrire dans FILE, au format CSV, chaque réponse donnée par les enfants
                 au jeu Associer, une ligne par réponse (- pour la sortie standard),
                 sans ouvrir de fenêtre
  -h, --help     afficher cette aide et quitter
  -v, --version  afficher la version et quitter
</translation>
    </message>
</context>
<context>
    <name>VoiceStore</name>
    <message>
        <location filename="../tools/tessary-record/VoiceStore.cpp" line="+71"/>
        <source>The catalogue names no sound file for this word, so there is nowhere to keep it. Name one in picdata.txt first.</source>
        <translation>Le catalogue n&apos;indique aucun fichier son pour ce mot, il n&apos;y a donc nulle part où le garder. Indiquez-en d&apos;abord un dans picdata.txt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The sound &quot;%1&quot; leads outside the folder sounds/, where the program never looks. Change the name in picdata.txt first.</source>
        <translation>Le son &quot;%1&quot; mène hors du dossier sounds/, où le programme ne cherche jamais. Changez d&apos;abord le nom dans picdata.txt.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 cannot be read to keep a copy of it: %2.</source>
        <translation>%1 ne peut pas être lu pour en garder une copie&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>WhoWindow</name>
    <message>
        <location filename="../app/WhoWindow.cpp" line="+36"/>
        <location line="+3"/>
        <source>Who is playing?</source>
        <translation>Qui joue&#xa0;?</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Child %1</source>
        <translation>Enfant %1</translation>
    </message>
</context>
<context>
    <name>WindowRunner</name>
    <message>
        <location filename="../widgets/WindowRunner.cpp" line="+46"/>
        <source>An unknown error</source>
        <translation>Une erreur inconnue</translation>
    </message>
</context>
<context>
    <name>WordDialog</name>
    <message>
        <location filename="../tools/tessary-record/WordDialog.cpp" line="+31"/>
        <source>Picture file</source>
        <translation>Fichier image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type its path and press Enter, or choose it</source>
        <translation>Tapez son chemin et appuyez sur Entrée, ou choisissez-le</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The part to keep</source>
        <translation>La partie à garder</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>As the child sees it</source>
        <translation>Comme l&apos;enfant la verra</translation>
    </message>
    <message>
        <source>Word</source>
        <translation type="vanished">Mot</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Drag the square, or its corner to size it.</source>
        <translation>Faites glisser le carré, ou son coin pour changer sa taille.</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>&amp;Word:</source>
        <translation>&amp;Mot&#xa0;:</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>&amp;Picture file (PNG or JPEG):</source>
        <translation>&amp;Fichier image (PNG ou JPEG)&#xa0;:</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>As the child sees it:</source>
        <translation>Comme l&apos;enfant la verra&#xa0;:</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>On this screen Tessary shows its %1 x %1 twin.</source>
        <translation>Sur cet écran, Tessary affiche la version @2x de l&apos;image, en %1 x %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At %1 x %1 pixels, as Learn shows it.</source>
        <translation>À %1 x %1 pixels, comme dans Apprendre.</translation>
    </message>
</context>
<context>
    <name>WordEdits</name>
    <message>
        <location filename="../tools/tessary-record/WordEdits.cpp" line="+42"/>
        <source>Add a word to %1</source>
        <translation>Ajouter un mot à la catégorie %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Change &quot;%1&quot;</source>
        <translation>Modifier &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>&quot;%1&quot; is the folder&apos;s last word, and Tessary needs at least one. Add another word first.</source>
        <translation>&quot;%1&quot; est le dernier mot du dossier, et Tessary en a besoin d&apos;au moins un. Ajoutez d&apos;abord un autre mot.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove &quot;%1&quot; from %2? Its picture and sound are kept in the folders pics/%3 and sounds/%3, not deleted.</source>
        <translation>Retirer &quot;%1&quot; de la catégorie %2&#xa0;? L&apos;image et le son du mot sont conservés dans les dossiers pics/%3 et sounds/%3, pas supprimés.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+13"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Add another word first.</source>
        <translation>Ajoutez d&apos;abord un autre mot.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Move &quot;%1&quot; to %2? </source>
        <translation>Déplacer &quot;%1&quot; dans la catégorie %2&#xa0;? </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
</context>
<context>
    <name>WordListModel</name>
    <message>
        <location filename="../tools/tessary-record/WordListModel.cpp" line="+27"/>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 sur %3)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>  (your voice)</source>
        <translation>  (votre voix)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  (machine voice)</source>
        <translation>  (voix de synthèse)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  (silent)</source>
        <translation>  (muet)</translation>
    </message>
</context>
<context>
    <name>WordListPanel</name>
    <message>
        <location filename="../tools/tessary-record/WordListPanel.cpp" line="+21"/>
        <source>Words</source>
        <translation>Mots</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Add word...</source>
        <translation>&amp;Ajouter un mot...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Change...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Remove...</source>
        <translation>&amp;Retirer...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Undo</source>
        <translation>Ann&amp;uler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C&amp;hildren...</source>
        <translation>&amp;Enfants...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Progress...</source>
        <translation>&amp;Progrès...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>(a category)</source>
        <translation>(une catégorie)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Move to</source>
        <translation>&amp;Déplacer dans</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Undo: %1</source>
        <translation>Annuler&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>WriteAdvice</name>
    <message>
        <location filename="../tools/tessary-record/WriteAdvice.cpp" line="+77"/>
        <source>The folder %1 cannot be made</source>
        <translation>Le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be written</source>
        <translation>%1 ne peut pas être écrit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 cannot be written: %2.</source>
        <translation>%1 ne peut pas être écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Nothing was changed.</source>
        <translation> Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+63"/>
        <source>The folder %1 cannot be written (%2), so no word could be kept in it.</source>
        <translation>Impossible d&apos;écrire dans le dossier %1 (%2), donc aucun mot ne pourrait y être gardé.</translation>
    </message>
    <message>
        <location line="-49"/>
        <source>, so the take was not kept.</source>
        <translation>, donc la prise n&apos;a pas été gardée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, so nothing was changed.</source>
        <translation>, donc rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>press Keep again</source>
        <translation>appuyez de nouveau sur Garder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>try it again</source>
        <translation>réessayez</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Make room on the disk, then start tessary-record again.</source>
        <translation> Libérez de la place sur le disque, puis relancez tessary-record.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Make room on the disk, then %1.</source>
        <translation> Libérez de la place sur le disque, puis %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> It is yours: allow writing to it, then start tessary-record again:

%1
tessary-record %2</source>
        <translation> Il vous appartient&#xa0;: autorisez l&apos;écriture dans ce dossier, puis relancez tessary-record&#xa0;:

%1
tessary-record %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> The folder %1 is yours: allow writing to it, then %2:

%3</source>
        <translation> Le dossier %1 vous appartient&#xa0;: autorisez l&apos;écriture dans ce dossier, puis %2&#xa0;:

%3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Copy the whole program folder, program included, make the copy yours to change, and record into the copy:

</source>
        <translation> Copiez tout le dossier du programme, programme compris, rendez la copie modifiable par vous, et enregistrez dans la copie&#xa0;:

</translation>
    </message>
    <message>
        <location line="+10"/>
        <source> It lies on a disk that cannot be written.</source>
        <translation> Il se trouve sur un disque où l&apos;on ne peut pas écrire.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> It belongs to root: the installed program&apos;s folder belongs to its package, and an update would overwrite it.</source>
        <translation> Il appartient à root&#xa0;: le dossier du programme installé appartient à son paquet, et une mise à jour l&apos;écraserait.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> It belongs to %1.</source>
        <translation> Il appartient à %1.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Then start Tessary from the copy: %1/tessary</source>
        <translation>Lancez ensuite Tessary depuis la copie&#xa0;: %1/tessary</translation>
    </message>
</context>
<context>
    <name>tessary-record</name>
    <message>
        <location filename="../tools/tessary-record/main.cpp" line="+65"/>
        <source>

tessary-record can make your own copy of it in one step, with a launcher &quot;Tessary: %1&quot; in your desktop&apos;s menu so that your child starts your copy. Make it in %2?</source>
        <translation>

tessary-record peut en faire votre propre copie en une seule étape, avec une entrée &quot;Tessary: %1&quot; dans le menu de votre bureau pour que votre enfant démarre votre copie. La faire dans %2&#xa0;?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>

Or make it yourself in a terminal:

</source>
        <translation>

Ou faites-la vous-même dans un terminal&#xa0;:

</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make my copy</source>
        <translation>Faire ma copie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose another folder...</source>
        <translation>Choisir un autre dossier...</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+38"/>
        <location line="+83"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>A new folder for your copy</source>
        <translation>Un nouveau dossier pour votre copie</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Your copy is %1, and &quot;Tessary: %2&quot; in your desktop&apos;s menu starts Tessary on it. Your words go into it now.</source>
        <translation>Votre copie est %1, et l&apos;entrée &quot;Tessary: %2&quot; du menu de votre bureau y démarre Tessary. Vos mots y seront désormais enregistrés.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Make a new copy</source>
        <translation>Faire une nouvelle copie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>You have %1 copies of Tessary. Which one do you want to change?</source>
        <translation>Vous avez %1 copies de Tessary. Laquelle voulez-vous modifier&#xa0;?</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Look and listen</source>
        <translation>Regarder et écouter</translation>
    </message>
</context>
</TS>
