<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>There was not enough memory for this command. The menu is as it was before it.</source>
        <translation>Für diesen Befehl reichte der Arbeitsspeicher nicht. Das Menü ist unverändert.</translation>
    </message>
</context>
<context>
    <name>FilterBox</name>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>FolderPrompt</name>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>%1 is the step undone, e.g. Delete &quot;&amp;Files&quot;</extracomment>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>%1 is the step redone, e.g. Delete &quot;&amp;Files&quot;</extracomment>
        <translation>Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Undoing...</source>
        <translation>Wird rückgängig gemacht...</translation>
    </message>
    <message>
        <source>Redoing...</source>
        <translation>Wird wiederhergestellt...</translation>
    </message>
</context>
<context>
    <name>ListAccessible</name>
    <message>
        <source>Sorted ascending</source>
        <translation>Aufsteigend sortiert</translation>
    </message>
    <message>
        <source>Sorted descending</source>
        <translation>Absteigend sortiert</translation>
    </message>
</context>
<context>
    <name>MenuCheck</name>
    <message>
        <source>The command &quot;%1&quot; is not in the command list</source>
        <translation>Der Befehl &quot;%1&quot; ist nicht in der Befehlsliste</translation>
    </message>
    <message>
        <source>The command &quot;%1&quot; is not a menu command</source>
        <translation>Der Befehl &quot;%1&quot; ist kein Menübefehl</translation>
    </message>
    <message>
        <source>The caption ends in a lone &quot;&amp;&quot;</source>
        <translation>Die Beschriftung endet mit einem einzelnen &quot;&amp;&quot;</translation>
    </message>
    <message>
        <source>The access key &quot;%1&quot; is also used by &quot;%2&quot; in the same menu</source>
        <translation>Der Zugriffsbuchstabe &quot;%1&quot; wird im selben Menü auch von &quot;%2&quot; verwendet</translation>
    </message>
    <message>
        <source>STARTMENU is given more than once</source>
        <translation>STARTMENU ist mehrfach angegeben</translation>
    </message>
    <message>
        <source>HELP_BREAK is given more than once</source>
        <translation>HELP_BREAK ist mehrfach angegeben</translation>
    </message>
    <message>
        <source>The menu is empty</source>
        <translation>Das Menü ist leer</translation>
    </message>
</context>
<context>
    <name>NodeKey</name>
    <message>
        <source>Main menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Command %1</source>
        <translation>Befehl %1</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>Start menu marker</source>
        <translation>Startmenü-Markierung</translation>
    </message>
    <message>
        <source>Help break marker</source>
        <translation>Hilfe-Umbruch-Markierung</translation>
    </message>
    <message>
        <source>Line kept as read, its command is not in the list: %1</source>
        <translation>Zeile wie gelesen beibehalten, ihr Befehl ist nicht in der Liste: %1</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Western (Windows-1252)</source>
        <translation>Westeuropäisch (Windows-1252)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Kyrillisch (Windows-1251)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Mitteleuropäisch (Windows-1250)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Griechisch (Windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Türkisch (Windows-1254)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>Hebräisch (Windows-1255)</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>Arabisch (Windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Baltisch (Windows-1257)</translation>
    </message>
    <message>
        <source>Vietnamese (Windows-1258)</source>
        <translation>Vietnamesisch (Windows-1258)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>Thailändisch (Windows-874)</translation>
    </message>
    <message>
        <source>Japanese (Windows-932)</source>
        <translation>Japanisch (Windows-932)</translation>
    </message>
    <message>
        <source>Chinese Simplified (Windows-936)</source>
        <translation>Chinesisch vereinfacht (Windows-936)</translation>
    </message>
    <message>
        <source>Korean (Windows-949)</source>
        <translation>Koreanisch (Windows-949)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Windows-950)</source>
        <translation>Chinesisch traditionell (Windows-950)</translation>
    </message>
    <message>
        <source>Unicode (UTF-8 with BOM)</source>
        <translation>Unicode (UTF-8 mit BOM)</translation>
    </message>
    <message>
        <source>The code page %1 is not available on this system.</source>
        <translation>Die Codepage %1 ist auf diesem System nicht verfügbar.</translation>
    </message>
    <message>
        <source>the bytes %1 %2</source>
        <translation>die Bytes %1 %2</translation>
    </message>
    <message>
        <source>the byte %1</source>
        <translation>das Byte %1</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is a named pipe (FIFO), not a file.</source>
        <translation>Es ist eine benannte Pipe (FIFO), keine Datei.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>Es ist ein Gerät, keine Datei.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>Es ist ein Socket, keine Datei.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>%1 bytes (%2 %3)</source>
        <translation>%1 Bytes (%2 %3)</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>It is %1.</source>
        <translation>Sie umfasst %1.</translation>
    </message>
    <message>
        <source>It is more than the limit of %1.</source>
        <translation>Sie ist größer als die Obergrenze von %1.</translation>
    </message>
    <message>
        <source>It holds bytes that are not UTF-8.</source>
        <translation>Sie enthält Bytes, die kein UTF-8 sind.</translation>
    </message>
    <message>
        <source>The text cannot be written as UTF-8.</source>
        <translation>Der Text kann nicht als UTF-8 geschrieben werden.</translation>
    </message>
    <message>
        <source>The code page %1 cannot hold the character %2.</source>
        <translation>Die Codepage %1 kann das Zeichen %2 nicht darstellen.</translation>
    </message>
    <message>
        <source>It would be %1.</source>
        <translation>Sie würde %1 umfassen.</translation>
    </message>
    <message>
        <source>%1 bytes, more than the limit of %2</source>
        <translation>%1 Bytes, mehr als die Obergrenze von %2</translation>
    </message>
</context>
<context>
    <name>ToolbarControl</name>
    <message>
        <source>More buttons</source>
        <translation>Weitere Schaltflächen</translation>
    </message>
</context>
<context>
    <name>WorkProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>The Menuvell authors 2026</source>
        <translation>Die Menuvell-Autoren 2026</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>Menuvell is a tool for modifying your Total Commander Main Menu or create a new one</source>
        <translation>Menuvell ist ein Werkzeug, um das Hauptmenü von Total Commander zu ändern oder ein neues zu erstellen</translation>
    </message>
</context>
<context>
    <name>frmCheckMenu</name>
    <message>
        <source>Check Menu</source>
        <translation>Menü prüfen</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Keine Probleme gefunden.</translation>
    </message>
    <message>
        <source>1 problem:</source>
        <translation>1 Problem:</translation>
    </message>
    <message numerus="yes">
        <source>%n problems:</source>
        <translation>
            <numerusform>%n Problem:</numerusform>
            <numerusform>%n Probleme:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>Can&apos;t open file: %1</source>
        <translation>Die Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>ReadMe file not found </source>
        <translation>Hilfedatei nicht gefunden </translation>
    </message>
    <message>
        <source>This help is shown in English.</source>
        <translation>Diese Hilfe wird auf Englisch angezeigt.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Cannot find command 

%1      
</source>
        <translation>Befehl nicht gefunden 

%1      
</translation>
    </message>
    <message>
        <source>Filter commands</source>
        <translation>Befehle filtern</translation>
    </message>
    <message>
        <source>%1 of 1 command</source>
        <extracomment>%1 is how many of the one command the filter shows (0 or 1)</extracomment>
        <translation>%1 von 1 Befehl</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n commands</source>
        <extracomment>%1 is how many commands the filter shows, %n how many there are</extracomment>
        <translation>
            <numerusform>%1 von %n Befehl</numerusform>
            <numerusform>%1 von %n Befehlen</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Cannot read the command list
%1
%2</source>
        <translation>Die Befehlsliste kann nicht gelesen werden
%1
%2</translation>
    </message>
    <message>
        <source>Please enter Total Commander installation folder?</source>
        <translation>Bitte den Installationsordner von Total Commander angeben:</translation>
    </message>
    <message>
        <source>Not a menu command: its code is negative</source>
        <translation>Kein Menübefehl: sein Code ist negativ</translation>
    </message>
    <message>
        <source>Sorry you cannot repeat this item</source>
        <translation>Dieses Element kann nicht wiederholt werden.</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Commands in Totalcmd.inc = %1    

Commands in Main Menu = %2</source>
        <translation>Befehle in Totalcmd.inc = %1    

Befehle im Hauptmenü = %2</translation>
    </message>
    <message>
        <source>

User commands = %1</source>
        <translation>

Benutzerbefehle = %1</translation>
    </message>
    <message>
        <source>Cannot read the user commands file
%1
%2</source>
        <translation>Die Datei der Benutzerbefehle kann nicht gelesen werden
%1
%2</translation>
    </message>
    <message>
        <source>&amp;Code Page</source>
        <translation>&amp;Codepage</translation>
    </message>
    <message>
        <source>&amp;Reopen in</source>
        <translation>&amp;Neu öffnen in</translation>
    </message>
    <message>
        <source>&amp;Save in</source>
        <translation>&amp;Speichern in</translation>
    </message>
    <message>
        <source>Cannot read the menu file
%1
%2</source>
        <translation>Die Menüdatei kann nicht gelesen werden
%1
%2</translation>
    </message>
    <message>
        <source>The menu holds %1, which stands for no character in the code page it was read in; UTF-8 cannot hold it.</source>
        <translation>Das Menü enthält %1 ohne Zeichen in der Codepage, in der es gelesen wurde; UTF-8 kann das nicht darstellen.</translation>
    </message>
    <message>
        <source>Save changes to   %1
</source>
        <translation>Änderungen speichern in   %1
</translation>
    </message>
    <message>
        <source>The file
%1
was changed by another program since it was read. Overwrite it?</source>
        <translation>Die Datei
%1
wurde seit dem Lesen von einem anderen Programm geändert. Überschreiben?</translation>
    </message>
    <message>
        <source>The file
%1
no longer exists. Save creates it again.</source>
        <translation>Die Datei
%1
existiert nicht mehr. Speichern legt sie neu an.</translation>
    </message>
    <message>
        <source>The file
%1
was changed by another program. Reload it and lose your changes?</source>
        <translation>Die Datei
%1
wurde von einem anderen Programm geändert. Neu laden und Ihre Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>The file
%1
was changed by another program. Reload it?</source>
        <translation>Die Datei
%1
wurde von einem anderen Programm geändert. Neu laden?</translation>
    </message>
    <message>
        <source>There is nothing to save!</source>
        <translation>Es gibt nichts zu speichern!</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>&amp;Zuletzt geöffnete Dateien</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistik</translation>
    </message>
    <message>
        <source>C&amp;heck Menu...</source>
        <translation>Menü &amp;prüfen...</translation>
    </message>
    <message>
        <source>&amp;Load User Commands...</source>
        <translation>Benutzerbefehle &amp;laden...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Add &amp;Menu</source>
        <translation>&amp;Menü hinzufügen</translation>
    </message>
    <message>
        <source>Add &amp;Submenu</source>
        <translation>&amp;Untermenü hinzufügen</translation>
    </message>
    <message>
        <source>Add Se&amp;parator</source>
        <translation>&amp;Trennlinie hinzufügen</translation>
    </message>
    <message>
        <source>R&amp;epeat</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>S&amp;tart menu</source>
        <translation>&amp;Startmenü</translation>
    </message>
    <message>
        <source>&amp;Help Break</source>
        <translation>&amp;Hilfe-Umbruch</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Um&amp;benennen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move Dow&amp;n</source>
        <translation>Nach u&amp;nten</translation>
    </message>
    <message>
        <source>Move T&amp;o...</source>
        <translation>&amp;Verschieben nach...</translation>
    </message>
    <message>
        <source>De&amp;finition</source>
        <translation>&amp;Definition</translation>
    </message>
    <message>
        <source>F&amp;ind in Menu...</source>
        <translation>&amp;Im Menü suchen...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>&amp;Vertical Panels</source>
        <translation>&amp;Vertikale Bereiche</translation>
    </message>
    <message>
        <source>&amp;Swap Panels</source>
        <translation>Bereiche &amp;tauschen</translation>
    </message>
    <message>
        <source>&amp;Expand All Menus</source>
        <translation>&amp;Alle Menüs aufklappen</translation>
    </message>
    <message>
        <source>Sorted &amp;List</source>
        <translation>Sortierte &amp;Liste</translation>
    </message>
    <message>
        <source>&amp;Filter Commands</source>
        <translation>Befehle &amp;filtern</translation>
    </message>
    <message>
        <source>&amp;Preview Menu</source>
        <translation>&amp;Menüvorschau</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über Menuvell</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definition</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Vorheriges suchen</translation>
    </message>
    <message>
        <source>Save Command As Text</source>
        <translation>Befehle als Namen speichern</translation>
    </message>
    <message>
        <source>Save Command As Decimal</source>
        <translation>Befehle als Dezimalcode speichern</translation>
    </message>
    <message>
        <source>Save Command As Hexadecimal</source>
        <translation>Befehle als Hexadezimalcode speichern</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Cannot write the character %1 (%2) in %3.
Save as UTF-8 with BOM instead?</source>
        <translation>Das Zeichen %1 (%2) kann in %3 nicht geschrieben werden.
Stattdessen als UTF-8 mit BOM speichern?</translation>
    </message>
    <message>
        <source>The folder of the file
%1
cannot be written to, so the file cannot be replaced in one safe step.
Write into the file itself? If the program or the system stops during that write, the file can be damaged.</source>
        <translation>In den Ordner der Datei
%1
kann nicht geschrieben werden, daher lässt sich die Datei nicht in einem sicheren Schritt ersetzen.
Direkt in die Datei schreiben? Bricht das Programm oder das System dabei ab, kann die Datei beschädigt werden.</translation>
    </message>
    <message>
        <source>Cannot write the menu file
%1
%2</source>
        <translation>Die Menüdatei kann nicht geschrieben werden
%1
%2</translation>
    </message>
    <message>
        <source>&amp;Keep Unchanged Lines</source>
        <translation>&amp;Unveränderte Zeilen beibehalten</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>  Menu is not empty
Are You Sure?</source>
        <translation>  Das Menü ist nicht leer.
Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Ablegen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Add Menu</source>
        <translation>Menü hinzufügen</translation>
    </message>
    <message>
        <source>Add Submenu</source>
        <translation>Untermenü hinzufügen</translation>
    </message>
    <message>
        <source>Add Separator</source>
        <translation>Trennlinie hinzufügen</translation>
    </message>
    <message>
        <source>, access key </source>
        <translation>, Zugriffsbuchstabe </translation>
    </message>
    <message>
        <source>, shortcut </source>
        <translation>, Tastenkürzel </translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>The menu being edited</source>
        <translation>Das bearbeitete Menü</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>Start menu</source>
        <translation>Startmenü</translation>
    </message>
    <message>
        <source>Help break</source>
        <translation>Hilfe-Umbruch</translation>
    </message>
    <message>
        <source>. Warning: </source>
        <translation>. Warnung: </translation>
    </message>
    <message>
        <source>Rename menu item</source>
        <translation>Menüelement umbenennen</translation>
    </message>
    <message>
        <source>Rename command</source>
        <translation>Befehl umbenennen</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Every command; a double-click or Space puts one into the menu or takes it out again</source>
        <translation>Alle Befehle; ein Doppelklick oder die Leertaste fügt einen ins Menü ein oder nimmt ihn wieder heraus</translation>
    </message>
    <message>
        <source>In the menu</source>
        <translation>Im Menü</translation>
    </message>
    <message>
        <source>Not in the menu</source>
        <translation>Nicht im Menü</translation>
    </message>
    <message>
        <source>Splitter bar</source>
        <translation>Teilungsleiste</translation>
    </message>
    <message>
        <source>Shares the window between the menu and the commands; the arrow keys move it</source>
        <translation>Teilt das Fenster zwischen Menü und Befehlen auf; die Pfeiltasten verschieben sie</translation>
    </message>
    <message>
        <source>Save format</source>
        <translation>Speicherformat</translation>
    </message>
    <message>
        <source>Save &amp;Format</source>
        <translation>Speicherfor&amp;mat</translation>
    </message>
    <message>
        <source>Sort &amp;By</source>
        <translation>Sortieren &amp;nach</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Beschreibung</translation>
    </message>
    <message>
        <source>&amp;Command</source>
        <translation>Be&amp;fehl</translation>
    </message>
    <message>
        <source>C&amp;ode</source>
        <translation>&amp;Code</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Move To...</source>
        <translation>Verschieben nach...</translation>
    </message>
    <message>
        <source>Sort Command List</source>
        <translation>Befehlsliste sortieren</translation>
    </message>
    <message>
        <source>Find in the menu:</source>
        <translation>Im Menü suchen:</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>
The menu stays in %1.</source>
        <translation>
Das Menü bleibt in %1.</translation>
    </message>
    <message>
        <source>
This file no longer exists.</source>
        <translation>
Diese Datei gibt es nicht mehr.</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>%1 wird geöffnet...</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>%1 wird gespeichert...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>Wird eingefügt...</translation>
    </message>
</context>
<context>
    <name>frmMoveTo</name>
    <message>
        <source>Menus</source>
        <translation>Menüs</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Move to...</source>
        <translation>Verschieben nach...</translation>
    </message>
    <message>
        <source>Move the selected item to the menu:</source>
        <translation>Element verschieben in das Menü:</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Visual Efficts</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Menu Tree Style </source>
        <translation>Stil des Menübaums </translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Grid Lines</source>
        <translation>Gitternetzlinien</translation>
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
        <translation>Menüvorschau</translation>
    </message>
    <message>
        <source>Menu preview</source>
        <translation>Menüvorschau</translation>
    </message>
    <message>
        <source>(Start menu)</source>
        <translation>(Startmenü)</translation>
    </message>
    <message>
        <source>Help break</source>
        <translation>Hilfe-Umbruch</translation>
    </message>
</context>
</TS>
