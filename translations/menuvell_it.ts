<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>There was not enough memory for this command. The menu is as it was before it.</source>
        <translation>La memoria non bastava per questo comando. Il menu è rimasto com&apos;era prima.</translation>
    </message>
</context>
<context>
    <name>FilterBox</name>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>FolderPrompt</name>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Sfoglia...</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>%1 is the step undone, e.g. Delete &quot;&amp;Files&quot;</extracomment>
        <translation>Annulla: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>%1 is the step redone, e.g. Delete &quot;&amp;Files&quot;</extracomment>
        <translation>Ripeti: %1</translation>
    </message>
    <message>
        <source>Undoing...</source>
        <translation>Annullamento...</translation>
    </message>
    <message>
        <source>Redoing...</source>
        <translation>Ripetizione...</translation>
    </message>
</context>
<context>
    <name>ListAccessible</name>
    <message>
        <source>Sorted ascending</source>
        <translation>Ordine crescente</translation>
    </message>
    <message>
        <source>Sorted descending</source>
        <translation>Ordine decrescente</translation>
    </message>
</context>
<context>
    <name>MenuCheck</name>
    <message>
        <source>The command &quot;%1&quot; is not in the command list</source>
        <translation>Il comando &quot;%1&quot; non è nell&apos;elenco dei comandi</translation>
    </message>
    <message>
        <source>The command &quot;%1&quot; is not a menu command</source>
        <translation>Il comando &quot;%1&quot; non è un comando di menu</translation>
    </message>
    <message>
        <source>The caption ends in a lone &quot;&amp;&quot;</source>
        <translation>L&apos;etichetta termina con una &quot;&amp;&quot; isolata</translation>
    </message>
    <message>
        <source>The access key &quot;%1&quot; is also used by &quot;%2&quot; in the same menu</source>
        <translation>Il tasto di scelta &quot;%1&quot; è usato anche da &quot;%2&quot; nello stesso menu</translation>
    </message>
    <message>
        <source>STARTMENU is given more than once</source>
        <translation>STARTMENU compare più di una volta</translation>
    </message>
    <message>
        <source>HELP_BREAK is given more than once</source>
        <translation>HELP_BREAK compare più di una volta</translation>
    </message>
    <message>
        <source>The menu is empty</source>
        <translation>Il menu è vuoto</translation>
    </message>
</context>
<context>
    <name>NodeKey</name>
    <message>
        <source>Main menu</source>
        <translation>Menu principale</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Command %1</source>
        <translation>Comando %1</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separatore</translation>
    </message>
    <message>
        <source>Start menu marker</source>
        <translation>Indicatore del menu Start</translation>
    </message>
    <message>
        <source>Help break marker</source>
        <translation>Indicatore dell&apos;interruzione Aiuto</translation>
    </message>
    <message>
        <source>Line kept as read, its command is not in the list: %1</source>
        <translation>Riga mantenuta come letta, il suo comando non è nell&apos;elenco: %1</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Western (Windows-1252)</source>
        <translation>Europa occidentale (Windows-1252)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Cirillico (Windows-1251)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Europa centrale (Windows-1250)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Greco (Windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Turco (Windows-1254)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>Ebraico (Windows-1255)</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>Arabo (Windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Baltico (Windows-1257)</translation>
    </message>
    <message>
        <source>Vietnamese (Windows-1258)</source>
        <translation>Vietnamita (Windows-1258)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>Thailandese (Windows-874)</translation>
    </message>
    <message>
        <source>Japanese (Windows-932)</source>
        <translation>Giapponese (Windows-932)</translation>
    </message>
    <message>
        <source>Chinese Simplified (Windows-936)</source>
        <translation>Cinese semplificato (Windows-936)</translation>
    </message>
    <message>
        <source>Korean (Windows-949)</source>
        <translation>Coreano (Windows-949)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Windows-950)</source>
        <translation>Cinese tradizionale (Windows-950)</translation>
    </message>
    <message>
        <source>Unicode (UTF-8 with BOM)</source>
        <translation>Unicode (UTF-8 con BOM)</translation>
    </message>
    <message>
        <source>The code page %1 is not available on this system.</source>
        <translation>La tabella codici %1 non è disponibile su questo sistema.</translation>
    </message>
    <message>
        <source>the bytes %1 %2</source>
        <translation>i byte %1 %2</translation>
    </message>
    <message>
        <source>the byte %1</source>
        <translation>il byte %1</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>È una cartella, non un file.</translation>
    </message>
    <message>
        <source>It is a named pipe (FIFO), not a file.</source>
        <translation>È una pipe con nome (FIFO), non un file.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>È un dispositivo, non un file.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>È un socket, non un file.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Non è un file normale.</translation>
    </message>
    <message>
        <source>%1 bytes (%2 %3)</source>
        <translation>%1 byte (%2 %3)</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>It is %1.</source>
        <translation>Occupa %1.</translation>
    </message>
    <message>
        <source>It is more than the limit of %1.</source>
        <translation>Supera il limite di %1.</translation>
    </message>
    <message>
        <source>It holds bytes that are not UTF-8.</source>
        <translation>Contiene byte che non sono UTF-8.</translation>
    </message>
    <message>
        <source>The text cannot be written as UTF-8.</source>
        <translation>Il testo non può essere scritto come UTF-8.</translation>
    </message>
    <message>
        <source>The code page %1 cannot hold the character %2.</source>
        <translation>La tabella codici %1 non può rappresentare il carattere %2.</translation>
    </message>
    <message>
        <source>It would be %1.</source>
        <translation>Occuperebbe %1.</translation>
    </message>
    <message>
        <source>%1 bytes, more than the limit of %2</source>
        <translation>%1 byte, oltre il limite di %2</translation>
    </message>
</context>
<context>
    <name>ToolbarControl</name>
    <message>
        <source>More buttons</source>
        <translation>Altri pulsanti</translation>
    </message>
</context>
<context>
    <name>WorkProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Program icon</source>
        <translation>Icona del programma</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Separatore</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>The Menuvell authors 2026</source>
        <translation>Gli autori di Menuvell 2026</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versione %1.%2.%3</translation>
    </message>
    <message>
        <source>Menuvell is a tool for modifying your Total Commander Main Menu or create a new one</source>
        <translation>Menuvell è uno strumento per modificare il menu principale di Total Commander o crearne uno nuovo</translation>
    </message>
</context>
<context>
    <name>frmCheckMenu</name>
    <message>
        <source>Check Menu</source>
        <translation>Verifica menu</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Nessun problema trovato.</translation>
    </message>
    <message>
        <source>1 problem:</source>
        <translation>1 problema:</translation>
    </message>
    <message numerus="yes">
        <source>%n problems:</source>
        <translation>
            <numerusform>%n problema:</numerusform>
            <numerusform>%n problemi:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Testo dell&apos;aiuto</translation>
    </message>
    <message>
        <source>Can&apos;t open file: %1</source>
        <translation>Impossibile aprire il file: %1</translation>
    </message>
    <message>
        <source>ReadMe file not found </source>
        <translation>File dell&apos;aiuto non trovato </translation>
    </message>
    <message>
        <source>This help is shown in English.</source>
        <translation>L&apos;aiuto è mostrato in inglese.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Cannot find command 

%1      
</source>
        <translation>Comando non trovato 

%1      
</translation>
    </message>
    <message>
        <source>Filter commands</source>
        <translation>Filtra comandi</translation>
    </message>
    <message>
        <source>%1 of 1 command</source>
        <extracomment>%1 is how many of the one command the filter shows (0 or 1)</extracomment>
        <translation>%1 di 1 comando</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n commands</source>
        <extracomment>%1 is how many commands the filter shows, %n how many there are</extracomment>
        <translation>
            <numerusform>%1 di %n comando</numerusform>
            <numerusform>%1 di %n comandi</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Togli</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Cannot read the command list
%1
%2</source>
        <translation>Impossibile leggere l&apos;elenco dei comandi
%1
%2</translation>
    </message>
    <message>
        <source>Please enter Total Commander installation folder?</source>
        <translation>Indicare la cartella di installazione di Total Commander:</translation>
    </message>
    <message>
        <source>Not a menu command: its code is negative</source>
        <translation>Non è un comando di menu: il suo codice è negativo</translation>
    </message>
    <message>
        <source>Sorry you cannot repeat this item</source>
        <translation>Questo elemento non può essere duplicato.</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Commands in Totalcmd.inc = %1    

Commands in Main Menu = %2</source>
        <translation>Comandi in Totalcmd.inc = %1    

Comandi nel menu principale = %2</translation>
    </message>
    <message>
        <source>

User commands = %1</source>
        <translation>

Comandi utente = %1</translation>
    </message>
    <message>
        <source>Cannot read the user commands file
%1
%2</source>
        <translation>Impossibile leggere il file dei comandi utente
%1
%2</translation>
    </message>
    <message>
        <source>&amp;Code Page</source>
        <translation>Tabella co&amp;dici</translation>
    </message>
    <message>
        <source>&amp;Reopen in</source>
        <translation>&amp;Riapri in</translation>
    </message>
    <message>
        <source>&amp;Save in</source>
        <translation>&amp;Salva in</translation>
    </message>
    <message>
        <source>Cannot read the menu file
%1
%2</source>
        <translation>Impossibile leggere il file di menu
%1
%2</translation>
    </message>
    <message>
        <source>The menu holds %1, which stands for no character in the code page it was read in; UTF-8 cannot hold it.</source>
        <translation>Il menu contiene %1, senza carattere corrispondente nella tabella codici in cui è stato letto; UTF-8 non può rappresentarlo.</translation>
    </message>
    <message>
        <source>Save changes to   %1
</source>
        <translation>Salvare le modifiche a   %1?
</translation>
    </message>
    <message>
        <source>The file
%1
was changed by another program since it was read. Overwrite it?</source>
        <translation>Il file
%1
è stato modificato da un altro programma dopo la lettura. Sovrascriverlo?</translation>
    </message>
    <message>
        <source>The file
%1
no longer exists. Save creates it again.</source>
        <translation>Il file
%1
non esiste più. Salva lo ricrea.</translation>
    </message>
    <message>
        <source>The file
%1
was changed by another program. Reload it and lose your changes?</source>
        <translation>Il file
%1
è stato modificato da un altro programma. Ricaricarlo e perdere le modifiche?</translation>
    </message>
    <message>
        <source>The file
%1
was changed by another program. Reload it?</source>
        <translation>Il file
%1
è stato modificato da un altro programma. Ricaricarlo?</translation>
    </message>
    <message>
        <source>There is nothing to save!</source>
        <translation>Non c&apos;è niente da salvare!</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Sostituirlo?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva &amp;con nome...</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>File &amp;recenti</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Cancella elenco</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistiche</translation>
    </message>
    <message>
        <source>C&amp;heck Menu...</source>
        <translation>&amp;Verifica menu...</translation>
    </message>
    <message>
        <source>&amp;Load User Commands...</source>
        <translation>Carica comandi &amp;utente...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Add &amp;Menu</source>
        <translation>Aggiungi &amp;menu</translation>
    </message>
    <message>
        <source>Add &amp;Submenu</source>
        <translation>Aggiungi &amp;sottomenu</translation>
    </message>
    <message>
        <source>Add Se&amp;parator</source>
        <translation>Aggiungi se&amp;paratore</translation>
    </message>
    <message>
        <source>R&amp;epeat</source>
        <translation>&amp;Duplica</translation>
    </message>
    <message>
        <source>S&amp;tart menu</source>
        <translation>Menu St&amp;art</translation>
    </message>
    <message>
        <source>&amp;Help Break</source>
        <translation>I&amp;nterruzione Aiuto</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Rinomina</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Sposta s&amp;u</translation>
    </message>
    <message>
        <source>Move Dow&amp;n</source>
        <translation>Sposta &amp;giù</translation>
    </message>
    <message>
        <source>Move T&amp;o...</source>
        <translation>Sp&amp;osta in...</translation>
    </message>
    <message>
        <source>De&amp;finition</source>
        <translation>De&amp;finizione</translation>
    </message>
    <message>
        <source>F&amp;ind in Menu...</source>
        <translation>Tro&amp;va nel menu...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra degli strumenti</translation>
    </message>
    <message>
        <source>&amp;Vertical Panels</source>
        <translation>Pannelli &amp;verticali</translation>
    </message>
    <message>
        <source>&amp;Swap Panels</source>
        <translation>&amp;Scambia pannelli</translation>
    </message>
    <message>
        <source>&amp;Expand All Menus</source>
        <translation>&amp;Espandi tutti i menu</translation>
    </message>
    <message>
        <source>Sorted &amp;List</source>
        <translation>E&amp;lenco ordinato</translation>
    </message>
    <message>
        <source>&amp;Filter Commands</source>
        <translation>&amp;Filtra comandi</translation>
    </message>
    <message>
        <source>&amp;Preview Menu</source>
        <translation>&amp;Anteprima menu</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>O&amp;pzioni...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Argomenti dell&apos;aiuto</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni su Menuvell</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definizione</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Trova successivo</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Trova precedente</translation>
    </message>
    <message>
        <source>Save Command As Text</source>
        <translation>Salva i comandi come nomi</translation>
    </message>
    <message>
        <source>Save Command As Decimal</source>
        <translation>Salva i comandi come codice decimale</translation>
    </message>
    <message>
        <source>Save Command As Hexadecimal</source>
        <translation>Salva i comandi come codice esadecimale</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Cannot write the character %1 (%2) in %3.
Save as UTF-8 with BOM instead?</source>
        <translation>Impossibile scrivere il carattere %1 (%2) in %3.
Salvare invece come UTF-8 con BOM?</translation>
    </message>
    <message>
        <source>The folder of the file
%1
cannot be written to, so the file cannot be replaced in one safe step.
Write into the file itself? If the program or the system stops during that write, the file can be damaged.</source>
        <translation>La cartella del file
%1
non è scrivibile, quindi il file non può essere sostituito in un solo passaggio sicuro.
Scrivere direttamente nel file? Se il programma o il sistema si ferma durante la scrittura, il file può danneggiarsi.</translation>
    </message>
    <message>
        <source>Cannot write the menu file
%1
%2</source>
        <translation>Impossibile scrivere il file di menu
%1
%2</translation>
    </message>
    <message>
        <source>&amp;Keep Unchanged Lines</source>
        <translation>&amp;Mantieni le righe invariate</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>  Menu is not empty
Are You Sure?</source>
        <translation>  Il menu non è vuoto.
Continuare?</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Rilascia</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Add Menu</source>
        <translation>Aggiungi menu</translation>
    </message>
    <message>
        <source>Add Submenu</source>
        <translation>Aggiungi sottomenu</translation>
    </message>
    <message>
        <source>Add Separator</source>
        <translation>Aggiungi separatore</translation>
    </message>
    <message>
        <source>, access key </source>
        <translation>, tasto di scelta </translation>
    </message>
    <message>
        <source>, shortcut </source>
        <translation>, scorciatoia </translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>The menu being edited</source>
        <translation>Il menu in modifica</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separatore</translation>
    </message>
    <message>
        <source>Start menu</source>
        <translation>Menu Start</translation>
    </message>
    <message>
        <source>Help break</source>
        <translation>Interruzione Aiuto</translation>
    </message>
    <message>
        <source>. Warning: </source>
        <translation>. Avviso: </translation>
    </message>
    <message>
        <source>Rename menu item</source>
        <translation>Rinomina l&apos;elemento di menu</translation>
    </message>
    <message>
        <source>Rename command</source>
        <translation>Rinomina il comando</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandi</translation>
    </message>
    <message>
        <source>Every command; a double-click or Space puts one into the menu or takes it out again</source>
        <translation>Tutti i comandi; un doppio clic o la barra spaziatrice ne aggiunge uno al menu o lo toglie</translation>
    </message>
    <message>
        <source>In the menu</source>
        <translation>Nel menu</translation>
    </message>
    <message>
        <source>Not in the menu</source>
        <translation>Non nel menu</translation>
    </message>
    <message>
        <source>Splitter bar</source>
        <translation>Barra di divisione</translation>
    </message>
    <message>
        <source>Shares the window between the menu and the commands; the arrow keys move it</source>
        <translation>Divide la finestra tra il menu e i comandi; i tasti freccia la spostano</translation>
    </message>
    <message>
        <source>Save format</source>
        <translation>Formato di salvataggio</translation>
    </message>
    <message>
        <source>Save &amp;Format</source>
        <translation>&amp;Formato di salvataggio</translation>
    </message>
    <message>
        <source>Sort &amp;By</source>
        <translation>&amp;Ordina per</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Descrizione</translation>
    </message>
    <message>
        <source>&amp;Command</source>
        <translation>&amp;Comando</translation>
    </message>
    <message>
        <source>C&amp;ode</source>
        <translation>C&amp;odice</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Move To...</source>
        <translation>Sposta in...</translation>
    </message>
    <message>
        <source>Sort Command List</source>
        <translation>Ordina l&apos;elenco dei comandi</translation>
    </message>
    <message>
        <source>Find in the menu:</source>
        <translation>Trova nel menu:</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>Lin&amp;gua</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Predefinita di sistema</translation>
    </message>
    <message>
        <source>
The menu stays in %1.</source>
        <translation>
Il menu resta in %1.</translation>
    </message>
    <message>
        <source>
This file no longer exists.</source>
        <translation>
Questo file non esiste più.</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Apertura di %1...</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>Salvataggio di %1...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>Incollamento...</translation>
    </message>
</context>
<context>
    <name>frmMoveTo</name>
    <message>
        <source>Menus</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Move to...</source>
        <translation>Sposta in...</translation>
    </message>
    <message>
        <source>Move the selected item to the menu:</source>
        <translation>Sposta l&apos;elemento nel menu:</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Visual Efficts</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Menu Tree Style </source>
        <translation>Stile dell&apos;albero </translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Grid Lines</source>
        <translation>Griglia</translation>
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
        <translation>Anteprima menu</translation>
    </message>
    <message>
        <source>Menu preview</source>
        <translation>Anteprima menu</translation>
    </message>
    <message>
        <source>(Start menu)</source>
        <translation>(Menu Start)</translation>
    </message>
    <message>
        <source>Help break</source>
        <translation>Interruzione Aiuto</translation>
    </message>
</context>
</TS>
