<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>There was not enough memory for this command. The menu is as it was before it.</source>
        <translation>La mémoire ne suffisait pas pour cette commande. Le menu est resté tel qu&apos;il était.</translation>
    </message>
</context>
<context>
    <name>FilterBox</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>FolderPrompt</name>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>%1 is the step undone, e.g. Delete &quot;&amp;Files&quot;</extracomment>
        <translation>Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>%1 is the step redone, e.g. Delete &quot;&amp;Files&quot;</extracomment>
        <translation>Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Undoing...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>Redoing...</source>
        <translation>Rétablissement...</translation>
    </message>
</context>
<context>
    <name>ListAccessible</name>
    <message>
        <source>Sorted ascending</source>
        <translation>Tri croissant</translation>
    </message>
    <message>
        <source>Sorted descending</source>
        <translation>Tri décroissant</translation>
    </message>
</context>
<context>
    <name>MenuCheck</name>
    <message>
        <source>The command &quot;%1&quot; is not in the command list</source>
        <translation>La commande &quot;%1&quot; n&apos;est pas dans la liste des commandes</translation>
    </message>
    <message>
        <source>The command &quot;%1&quot; is not a menu command</source>
        <translation>La commande &quot;%1&quot; n&apos;est pas une commande de menu</translation>
    </message>
    <message>
        <source>The caption ends in a lone &quot;&amp;&quot;</source>
        <translation>Le libellé se termine par un &quot;&amp;&quot; isolé</translation>
    </message>
    <message>
        <source>The access key &quot;%1&quot; is also used by &quot;%2&quot; in the same menu</source>
        <translation>La touche d&apos;accès &quot;%1&quot; est aussi utilisée par &quot;%2&quot; dans le même menu</translation>
    </message>
    <message>
        <source>STARTMENU is given more than once</source>
        <translation>STARTMENU figure plusieurs fois</translation>
    </message>
    <message>
        <source>HELP_BREAK is given more than once</source>
        <translation>HELP_BREAK figure plusieurs fois</translation>
    </message>
    <message>
        <source>The menu is empty</source>
        <translation>Le menu est vide</translation>
    </message>
</context>
<context>
    <name>NodeKey</name>
    <message>
        <source>Main menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Command %1</source>
        <translation>Commande %1</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>Start menu marker</source>
        <translation>Marqueur du menu Démarrer</translation>
    </message>
    <message>
        <source>Help break marker</source>
        <translation>Marqueur du saut avant l&apos;aide</translation>
    </message>
    <message>
        <source>Line kept as read, its command is not in the list: %1</source>
        <translation>Ligne conservée telle que lue, sa commande n&apos;est pas dans la liste&#xa0;: %1</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Western (Windows-1252)</source>
        <translation>Occidental (Windows-1252)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Cyrillique (Windows-1251)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Europe centrale (Windows-1250)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Grec (Windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Turc (Windows-1254)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>Hébreu (Windows-1255)</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>Arabe (Windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Balte (Windows-1257)</translation>
    </message>
    <message>
        <source>Vietnamese (Windows-1258)</source>
        <translation>Vietnamien (Windows-1258)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>Thaï (Windows-874)</translation>
    </message>
    <message>
        <source>Japanese (Windows-932)</source>
        <translation>Japonais (Windows-932)</translation>
    </message>
    <message>
        <source>Chinese Simplified (Windows-936)</source>
        <translation>Chinois simplifié (Windows-936)</translation>
    </message>
    <message>
        <source>Korean (Windows-949)</source>
        <translation>Coréen (Windows-949)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Windows-950)</source>
        <translation>Chinois traditionnel (Windows-950)</translation>
    </message>
    <message>
        <source>Unicode (UTF-8 with BOM)</source>
        <translation>Unicode (UTF-8 avec BOM)</translation>
    </message>
    <message>
        <source>The code page %1 is not available on this system.</source>
        <translation>La page de code %1 n&apos;est pas disponible sur ce système.</translation>
    </message>
    <message>
        <source>the bytes %1 %2</source>
        <translation>les octets %1 %2</translation>
    </message>
    <message>
        <source>the byte %1</source>
        <translation>l&apos;octet %1</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>It is a named pipe (FIFO), not a file.</source>
        <translation>C&apos;est un tube nommé (FIFO), pas un fichier.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>C&apos;est un périphérique, pas un fichier.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>C&apos;est un socket, pas un fichier.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%1 bytes (%2 %3)</source>
        <translation>%1 octets (%2 %3)</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>It is %1.</source>
        <translation>Il fait %1.</translation>
    </message>
    <message>
        <source>It is more than the limit of %1.</source>
        <translation>Il dépasse la limite de %1.</translation>
    </message>
    <message>
        <source>It holds bytes that are not UTF-8.</source>
        <translation>Il contient des octets qui ne sont pas de l&apos;UTF-8.</translation>
    </message>
    <message>
        <source>The text cannot be written as UTF-8.</source>
        <translation>Le texte ne peut pas être écrit en UTF-8.</translation>
    </message>
    <message>
        <source>The code page %1 cannot hold the character %2.</source>
        <translation>La page de code %1 ne peut pas contenir le caractère %2.</translation>
    </message>
    <message>
        <source>It would be %1.</source>
        <translation>Il ferait %1.</translation>
    </message>
    <message>
        <source>%1 bytes, more than the limit of %2</source>
        <translation>%1 octets, au-delà de la limite de %2</translation>
    </message>
</context>
<context>
    <name>ToolbarControl</name>
    <message>
        <source>More buttons</source>
        <translation>Autres boutons</translation>
    </message>
</context>
<context>
    <name>WorkProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>The Menuvell authors 2026</source>
        <translation>Les auteurs de Menuvell 2026</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>Menuvell is a tool for modifying your Total Commander Main Menu or create a new one</source>
        <translation>Menuvell est un outil pour modifier le menu principal de Total Commander ou en créer un nouveau</translation>
    </message>
</context>
<context>
    <name>frmCheckMenu</name>
    <message>
        <source>Check Menu</source>
        <translation>Vérifier le menu</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Aucun problème trouvé.</translation>
    </message>
    <message>
        <source>1 problem:</source>
        <translation>1 problème&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>%n problems:</source>
        <translation>
            <numerusform>%n problème&#xa0;:</numerusform>
            <numerusform>%n problèmes&#xa0;:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte de l&apos;aide</translation>
    </message>
    <message>
        <source>Can&apos;t open file: %1</source>
        <translation>Impossible d&apos;ouvrir le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>ReadMe file not found </source>
        <translation>Fichier d&apos;aide introuvable </translation>
    </message>
    <message>
        <source>This help is shown in English.</source>
        <translation>Cette aide est affichée en anglais.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Cannot find command 

%1      
</source>
        <translation>Commande introuvable 

%1      
</translation>
    </message>
    <message>
        <source>Filter commands</source>
        <translation>Filtrer les commandes</translation>
    </message>
    <message>
        <source>%1 of 1 command</source>
        <extracomment>%1 is how many of the one command the filter shows (0 or 1)</extracomment>
        <translation>%1 sur 1 commande</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n commands</source>
        <extracomment>%1 is how many commands the filter shows, %n how many there are</extracomment>
        <translation>
            <numerusform>%1 sur %n commande</numerusform>
            <numerusform>%1 sur %n commandes</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Cannot read the command list
%1
%2</source>
        <translation>Impossible de lire la liste des commandes
%1
%2</translation>
    </message>
    <message>
        <source>Please enter Total Commander installation folder?</source>
        <translation>Indiquez le dossier d&apos;installation de Total Commander&#xa0;:</translation>
    </message>
    <message>
        <source>Not a menu command: its code is negative</source>
        <translation>Pas une commande de menu&#xa0;: son code est négatif</translation>
    </message>
    <message>
        <source>Sorry you cannot repeat this item</source>
        <translation>Cet élément ne peut pas être dupliqué.</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Commands in Totalcmd.inc = %1    

Commands in Main Menu = %2</source>
        <translation>Commandes dans Totalcmd.inc = %1    

Commandes dans le menu principal = %2</translation>
    </message>
    <message>
        <source>

User commands = %1</source>
        <translation>

Commandes utilisateur = %1</translation>
    </message>
    <message>
        <source>Cannot read the user commands file
%1
%2</source>
        <translation>Impossible de lire le fichier des commandes utilisateur
%1
%2</translation>
    </message>
    <message>
        <source>&amp;Code Page</source>
        <translation>&amp;Page de code</translation>
    </message>
    <message>
        <source>&amp;Reopen in</source>
        <translation>&amp;Rouvrir en</translation>
    </message>
    <message>
        <source>&amp;Save in</source>
        <translation>&amp;Enregistrer en</translation>
    </message>
    <message>
        <source>Cannot read the menu file
%1
%2</source>
        <translation>Impossible de lire le fichier de menu
%1
%2</translation>
    </message>
    <message>
        <source>The menu holds %1, which stands for no character in the code page it was read in; UTF-8 cannot hold it.</source>
        <translation>Le menu contient %1, sans caractère correspondant dans la page de code où il a été lu&#xa0;; l&apos;UTF-8 ne peut pas le représenter.</translation>
    </message>
    <message>
        <source>Save changes to   %1
</source>
        <translation>Enregistrer les modifications de   %1
</translation>
    </message>
    <message>
        <source>The file
%1
was changed by another program since it was read. Overwrite it?</source>
        <translation>Le fichier
%1
a été modifié par un autre programme depuis sa lecture. L&apos;écraser&#xa0;?</translation>
    </message>
    <message>
        <source>The file
%1
no longer exists. Save creates it again.</source>
        <translation>Le fichier
%1
n&apos;existe plus. Enregistrer le recrée.</translation>
    </message>
    <message>
        <source>The file
%1
was changed by another program. Reload it and lose your changes?</source>
        <translation>Le fichier
%1
a été modifié par un autre programme. Le recharger et perdre vos modifications&#xa0;?</translation>
    </message>
    <message>
        <source>The file
%1
was changed by another program. Reload it?</source>
        <translation>Le fichier
%1
a été modifié par un autre programme. Le recharger&#xa0;?</translation>
    </message>
    <message>
        <source>There is nothing to save!</source>
        <translation>Il n&apos;y a rien à enregistrer&#xa0;!</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Effacer la liste</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistiques</translation>
    </message>
    <message>
        <source>C&amp;heck Menu...</source>
        <translation>&amp;Vérifier le menu...</translation>
    </message>
    <message>
        <source>&amp;Load User Commands...</source>
        <translation>&amp;Charger les commandes utilisateur...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Add &amp;Menu</source>
        <translation>Ajouter un &amp;menu</translation>
    </message>
    <message>
        <source>Add &amp;Submenu</source>
        <translation>Ajouter un s&amp;ous-menu</translation>
    </message>
    <message>
        <source>Add Se&amp;parator</source>
        <translation>Ajouter un sé&amp;parateur</translation>
    </message>
    <message>
        <source>R&amp;epeat</source>
        <translation>Dupli&amp;quer</translation>
    </message>
    <message>
        <source>S&amp;tart menu</source>
        <translation>Menu &amp;Démarrer</translation>
    </message>
    <message>
        <source>&amp;Help Break</source>
        <translation>Saut avant l&apos;&amp;aide</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Re&amp;nommer</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mont&amp;er</translation>
    </message>
    <message>
        <source>Move Dow&amp;n</source>
        <translation>Descend&amp;re</translation>
    </message>
    <message>
        <source>Move T&amp;o...</source>
        <translation>Déplacer &amp;vers...</translation>
    </message>
    <message>
        <source>De&amp;finition</source>
        <translation>Dé&amp;finition</translation>
    </message>
    <message>
        <source>F&amp;ind in Menu...</source>
        <translation>Rec&amp;hercher dans le menu...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Vertical Panels</source>
        <translation>Panneaux &amp;verticaux</translation>
    </message>
    <message>
        <source>&amp;Swap Panels</source>
        <translation>&amp;Permuter les panneaux</translation>
    </message>
    <message>
        <source>&amp;Expand All Menus</source>
        <translation>&amp;Développer tous les menus</translation>
    </message>
    <message>
        <source>Sorted &amp;List</source>
        <translation>&amp;Liste triée</translation>
    </message>
    <message>
        <source>&amp;Filter Commands</source>
        <translation>&amp;Filtrer les commandes</translation>
    </message>
    <message>
        <source>&amp;Preview Menu</source>
        <translation>&amp;Aperçu du menu</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos de Menuvell</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Définition</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Rechercher le suivant</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Rechercher le précédent</translation>
    </message>
    <message>
        <source>Save Command As Text</source>
        <translation>Enregistrer les commandes par nom</translation>
    </message>
    <message>
        <source>Save Command As Decimal</source>
        <translation>Enregistrer les commandes en code décimal</translation>
    </message>
    <message>
        <source>Save Command As Hexadecimal</source>
        <translation>Enregistrer les commandes en code hexadécimal</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Cannot write the character %1 (%2) in %3.
Save as UTF-8 with BOM instead?</source>
        <translation>Impossible d&apos;écrire le caractère %1 (%2) en %3.
Enregistrer plutôt en UTF-8 avec BOM&#xa0;?</translation>
    </message>
    <message>
        <source>The folder of the file
%1
cannot be written to, so the file cannot be replaced in one safe step.
Write into the file itself? If the program or the system stops during that write, the file can be damaged.</source>
        <translation>Le dossier du fichier
%1
est protégé en écriture&#xa0;; le fichier ne peut donc pas être remplacé en une seule étape sûre.
Écrire directement dans le fichier&#xa0;? Si le programme ou le système s&apos;arrête pendant l&apos;écriture, le fichier peut être endommagé.</translation>
    </message>
    <message>
        <source>Cannot write the menu file
%1
%2</source>
        <translation>Impossible d&apos;écrire le fichier de menu
%1
%2</translation>
    </message>
    <message>
        <source>&amp;Keep Unchanged Lines</source>
        <translation>&amp;Conserver les lignes inchangées</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>  Menu is not empty
Are You Sure?</source>
        <translation>  Le menu n&apos;est pas vide.
Êtes-vous sûr&#xa0;?</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Déposer</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Add Menu</source>
        <translation>Ajouter un menu</translation>
    </message>
    <message>
        <source>Add Submenu</source>
        <translation>Ajouter un sous-menu</translation>
    </message>
    <message>
        <source>Add Separator</source>
        <translation>Ajouter un séparateur</translation>
    </message>
    <message>
        <source>, access key </source>
        <translation>, touche d&apos;accès </translation>
    </message>
    <message>
        <source>, shortcut </source>
        <translation>, raccourci </translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>The menu being edited</source>
        <translation>Le menu en cours de modification</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>Start menu</source>
        <translation>Menu Démarrer</translation>
    </message>
    <message>
        <source>Help break</source>
        <translation>Saut avant l&apos;aide</translation>
    </message>
    <message>
        <source>. Warning: </source>
        <translation>. Avertissement&#xa0;: </translation>
    </message>
    <message>
        <source>Rename menu item</source>
        <translation>Renommer l&apos;élément de menu</translation>
    </message>
    <message>
        <source>Rename command</source>
        <translation>Renommer la commande</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Every command; a double-click or Space puts one into the menu or takes it out again</source>
        <translation>Toutes les commandes&#xa0;; un double-clic ou la barre d&apos;espace en ajoute une au menu ou l&apos;en retire</translation>
    </message>
    <message>
        <source>In the menu</source>
        <translation>Dans le menu</translation>
    </message>
    <message>
        <source>Not in the menu</source>
        <translation>Absente du menu</translation>
    </message>
    <message>
        <source>Splitter bar</source>
        <translation>Barre de séparation</translation>
    </message>
    <message>
        <source>Shares the window between the menu and the commands; the arrow keys move it</source>
        <translation>Partage la fenêtre entre le menu et les commandes&#xa0;; les touches fléchées la déplacent</translation>
    </message>
    <message>
        <source>Save format</source>
        <translation>Format d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Save &amp;Format</source>
        <translation>&amp;Format d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Sort &amp;By</source>
        <translation>&amp;Trier par</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Description</translation>
    </message>
    <message>
        <source>&amp;Command</source>
        <translation>&amp;Commande</translation>
    </message>
    <message>
        <source>C&amp;ode</source>
        <translation>C&amp;ode</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Move To...</source>
        <translation>Déplacer vers...</translation>
    </message>
    <message>
        <source>Sort Command List</source>
        <translation>Trier la liste des commandes</translation>
    </message>
    <message>
        <source>Find in the menu:</source>
        <translation>Rechercher dans le menu&#xa0;:</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>La&amp;ngue</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Par défaut du système</translation>
    </message>
    <message>
        <source>
The menu stays in %1.</source>
        <translation>
Le menu reste en %1.</translation>
    </message>
    <message>
        <source>
This file no longer exists.</source>
        <translation>
Ce fichier n’existe plus.</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Ouverture de %1...</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>Enregistrement de %1...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>Collage...</translation>
    </message>
</context>
<context>
    <name>frmMoveTo</name>
    <message>
        <source>Menus</source>
        <translation>Menus</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Move to...</source>
        <translation>Déplacer vers...</translation>
    </message>
    <message>
        <source>Move the selected item to the menu:</source>
        <translation>Déplacer l&apos;élément vers le menu&#xa0;:</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Visual Efficts</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Menu Tree Style </source>
        <translation>Style de l&apos;arbre </translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Grid Lines</source>
        <translation>Quadrillage</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmPreview</name>
    <message>
        <source>Preview Menu</source>
        <translation>Aperçu du menu</translation>
    </message>
    <message>
        <source>Menu preview</source>
        <translation>Aperçu du menu</translation>
    </message>
    <message>
        <source>(Start menu)</source>
        <translation>(Menu Démarrer)</translation>
    </message>
    <message>
        <source>Help break</source>
        <translation>Saut avant l&apos;aide</translation>
    </message>
</context>
</TS>
