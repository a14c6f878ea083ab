<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>There was not enough memory for this command. The menu is as it was before it.</source>
        <translation>Pro tento příkaz nebylo dost paměti. Nabídka zůstala taková, jaká byla před ním.</translation>
    </message>
</context>
<context>
    <name>FilterBox</name>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
</context>
<context>
    <name>FolderPrompt</name>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Procházet...</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>%1 is the step undone, e.g. Delete &quot;&amp;Files&quot;</extracomment>
        <translation>Zpět: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>%1 is the step redone, e.g. Delete &quot;&amp;Files&quot;</extracomment>
        <translation>Znovu: %1</translation>
    </message>
    <message>
        <source>Undoing...</source>
        <translation>Vracení zpět...</translation>
    </message>
    <message>
        <source>Redoing...</source>
        <translation>Opakování...</translation>
    </message>
</context>
<context>
    <name>ListAccessible</name>
    <message>
        <source>Sorted ascending</source>
        <translation>Seřazeno vzestupně</translation>
    </message>
    <message>
        <source>Sorted descending</source>
        <translation>Seřazeno sestupně</translation>
    </message>
</context>
<context>
    <name>MenuCheck</name>
    <message>
        <source>The command &quot;%1&quot; is not in the command list</source>
        <translation>Příkaz &quot;%1&quot; není v seznamu příkazů</translation>
    </message>
    <message>
        <source>The command &quot;%1&quot; is not a menu command</source>
        <translation>Příkaz &quot;%1&quot; není příkazem nabídky</translation>
    </message>
    <message>
        <source>The caption ends in a lone &quot;&amp;&quot;</source>
        <translation>Popisek končí osamoceným &quot;&amp;&quot;</translation>
    </message>
    <message>
        <source>The access key &quot;%1&quot; is also used by &quot;%2&quot; in the same menu</source>
        <translation>Přístupovou klávesu &quot;%1&quot; používá v téže nabídce také &quot;%2&quot;</translation>
    </message>
    <message>
        <source>STARTMENU is given more than once</source>
        <translation>STARTMENU je uvedeno víckrát</translation>
    </message>
    <message>
        <source>HELP_BREAK is given more than once</source>
        <translation>HELP_BREAK je uvedeno víckrát</translation>
    </message>
    <message>
        <source>The menu is empty</source>
        <translation>Nabídka je prázdná</translation>
    </message>
</context>
<context>
    <name>NodeKey</name>
    <message>
        <source>Main menu</source>
        <translation>Hlavní nabídka</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Nabídka</translation>
    </message>
    <message>
        <source>Command %1</source>
        <translation>Příkaz %1</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Oddělovač</translation>
    </message>
    <message>
        <source>Start menu marker</source>
        <translation>Značka nabídky Start</translation>
    </message>
    <message>
        <source>Help break marker</source>
        <translation>Značka zalomení před nápovědou</translation>
    </message>
    <message>
        <source>Line kept as read, its command is not in the list: %1</source>
        <translation>Řádek ponechán, jak byl načten, jeho příkaz není v seznamu: %1</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentář</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Western (Windows-1252)</source>
        <translation>Západoevropské (Windows-1252)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Cyrilice (Windows-1251)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Středoevropské (Windows-1250)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Řecké (Windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Turecké (Windows-1254)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>Hebrejské (Windows-1255)</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>Arabské (Windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Baltské (Windows-1257)</translation>
    </message>
    <message>
        <source>Vietnamese (Windows-1258)</source>
        <translation>Vietnamské (Windows-1258)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>Thajské (Windows-874)</translation>
    </message>
    <message>
        <source>Japanese (Windows-932)</source>
        <translation>Japonské (Windows-932)</translation>
    </message>
    <message>
        <source>Chinese Simplified (Windows-936)</source>
        <translation>Čínské zjednodušené (Windows-936)</translation>
    </message>
    <message>
        <source>Korean (Windows-949)</source>
        <translation>Korejské (Windows-949)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Windows-950)</source>
        <translation>Čínské tradiční (Windows-950)</translation>
    </message>
    <message>
        <source>Unicode (UTF-8 with BOM)</source>
        <translation>Unicode (UTF-8 s BOM)</translation>
    </message>
    <message>
        <source>The code page %1 is not available on this system.</source>
        <translation>Kódová stránka %1 není v tomto systému k dispozici.</translation>
    </message>
    <message>
        <source>the bytes %1 %2</source>
        <translation>bajty %1 %2</translation>
    </message>
    <message>
        <source>the byte %1</source>
        <translation>bajt %1</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Je to složka, ne soubor.</translation>
    </message>
    <message>
        <source>It is a named pipe (FIFO), not a file.</source>
        <translation>Je to pojmenovaná roura (FIFO), ne soubor.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>Je to zařízení, ne soubor.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>Je to soket, ne soubor.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Není to běžný soubor.</translation>
    </message>
    <message>
        <source>%1 bytes (%2 %3)</source>
        <translation>%1 bajtů (%2 %3)</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Soubor neexistuje.</translation>
    </message>
    <message>
        <source>It is %1.</source>
        <translation>Velikost souboru: %1.</translation>
    </message>
    <message>
        <source>It is more than the limit of %1.</source>
        <translation>Soubor překračuje limit %1.</translation>
    </message>
    <message>
        <source>It holds bytes that are not UTF-8.</source>
        <translation>Soubor obsahuje bajty, které v UTF-8 nejsou platné.</translation>
    </message>
    <message>
        <source>The text cannot be written as UTF-8.</source>
        <translation>Text nelze zapsat v UTF-8.</translation>
    </message>
    <message>
        <source>The code page %1 cannot hold the character %2.</source>
        <translation>Kódová stránka %1 neobsahuje znak %2.</translation>
    </message>
    <message>
        <source>It would be %1.</source>
        <translation>Velikost souboru by byla: %1.</translation>
    </message>
    <message>
        <source>%1 bytes, more than the limit of %2</source>
        <translation>%1 bajtů, víc než limit %2</translation>
    </message>
</context>
<context>
    <name>ToolbarControl</name>
    <message>
        <source>More buttons</source>
        <translation>Další tlačítka</translation>
    </message>
</context>
<context>
    <name>WorkProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Program icon</source>
        <translation>Ikona programu</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Dělicí čára</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programu %1</translation>
    </message>
    <message>
        <source>The Menuvell authors 2026</source>
        <translation>Autoři Menuvell, 2026</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Verze %1.%2.%3</translation>
    </message>
    <message>
        <source>Menuvell is a tool for modifying your Total Commander Main Menu or create a new one</source>
        <translation>Menuvell je nástroj pro úpravu hlavní nabídky Total Commanderu nebo vytvoření nové</translation>
    </message>
</context>
<context>
    <name>frmCheckMenu</name>
    <message>
        <source>Check Menu</source>
        <translation>Kontrola nabídky</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problémy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Nebyly nalezeny žádné problémy.</translation>
    </message>
    <message>
        <source>1 problem:</source>
        <translation>1 problém:</translation>
    </message>
    <message numerus="yes">
        <source>%n problems:</source>
        <translation>
            <numerusform>%n problém:</numerusform>
            <numerusform>%n problémy:</numerusform>
            <numerusform>%n problémů:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Text nápovědy</translation>
    </message>
    <message>
        <source>Can&apos;t open file: %1</source>
        <translation>Nelze otevřít soubor: %1</translation>
    </message>
    <message>
        <source>ReadMe file not found </source>
        <translation>Soubor nápovědy nebyl nalezen </translation>
    </message>
    <message>
        <source>This help is shown in English.</source>
        <translation>Nápověda je zobrazena v angličtině.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Cannot find command 

%1      
</source>
        <translation>Příkaz nebyl nalezen

%1      
</translation>
    </message>
    <message>
        <source>Filter commands</source>
        <translation>Filtrovat příkazy</translation>
    </message>
    <message>
        <source>%1 of 1 command</source>
        <extracomment>%1 is how many of the one command the filter shows (0 or 1)</extracomment>
        <translation>%1 z 1 příkazu</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n commands</source>
        <extracomment>%1 is how many commands the filter shows, %n how many there are</extracomment>
        <translation>
            <numerusform>%1 z %n příkazu</numerusform>
            <numerusform>%1 z %n příkazů</numerusform>
            <numerusform>%1 z %n příkazů</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Cannot read the command list
%1
%2</source>
        <translation>Nelze načíst seznam příkazů
%1
%2</translation>
    </message>
    <message>
        <source>Please enter Total Commander installation folder?</source>
        <translation>Zadejte instalační složku Total Commanderu:</translation>
    </message>
    <message>
        <source>Not a menu command: its code is negative</source>
        <translation>Není to příkaz nabídky: jeho kód je záporný</translation>
    </message>
    <message>
        <source>Sorry you cannot repeat this item</source>
        <translation>Tuto položku nelze zdvojit.</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Zdvojit</translation>
    </message>
    <message>
        <source>Commands in Totalcmd.inc = %1    

Commands in Main Menu = %2</source>
        <translation>Příkazů v Totalcmd.inc = %1    

Příkazů v hlavní nabídce = %2</translation>
    </message>
    <message>
        <source>

User commands = %1</source>
        <translation>

Uživatelských příkazů = %1</translation>
    </message>
    <message>
        <source>Cannot read the user commands file
%1
%2</source>
        <translation>Nelze načíst soubor uživatelských příkazů
%1
%2</translation>
    </message>
    <message>
        <source>&amp;Code Page</source>
        <translation>Kó&amp;dová stránka</translation>
    </message>
    <message>
        <source>&amp;Reopen in</source>
        <translation>&amp;Znovu otevřít v</translation>
    </message>
    <message>
        <source>&amp;Save in</source>
        <translation>&amp;Ukládat v</translation>
    </message>
    <message>
        <source>Cannot read the menu file
%1
%2</source>
        <translation>Nelze načíst soubor nabídky
%1
%2</translation>
    </message>
    <message>
        <source>The menu holds %1, which stands for no character in the code page it was read in; UTF-8 cannot hold it.</source>
        <translation>Nabídka obsahuje %1 bez odpovídajícího znaku v kódové stránce, ve které byla načtena; v UTF-8 to nelze uložit.</translation>
    </message>
    <message>
        <source>Save changes to   %1
</source>
        <translation>Uložit změny do   %1
</translation>
    </message>
    <message>
        <source>The file
%1
was changed by another program since it was read. Overwrite it?</source>
        <translation>Soubor
%1
byl od načtení změněn jiným programem. Přepsat ho?</translation>
    </message>
    <message>
        <source>The file
%1
no longer exists. Save creates it again.</source>
        <translation>Soubor
%1
už neexistuje. Uložení ho vytvoří znovu.</translation>
    </message>
    <message>
        <source>The file
%1
was changed by another program. Reload it and lose your changes?</source>
        <translation>Soubor
%1
byl změněn jiným programem. Načíst ho znovu a přijít o vaše změny?</translation>
    </message>
    <message>
        <source>The file
%1
was changed by another program. Reload it?</source>
        <translation>Soubor
%1
byl změněn jiným programem. Načíst ho znovu?</translation>
    </message>
    <message>
        <source>There is nothing to save!</source>
        <translation>Není co uložit!</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 již existuje.
Chcete ho nahradit?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nový</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otevřít...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Uložit j&amp;ako...</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>&amp;Poslední soubory</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Vymazat seznam</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistika</translation>
    </message>
    <message>
        <source>C&amp;heck Menu...</source>
        <translation>&amp;Zkontrolovat nabídku...</translation>
    </message>
    <message>
        <source>&amp;Load User Commands...</source>
        <translation>Načíst uživate&amp;lské příkazy...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>U&amp;končit</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Úpr&amp;avy</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Add &amp;Menu</source>
        <translation>Přidat &amp;nabídku</translation>
    </message>
    <message>
        <source>Add &amp;Submenu</source>
        <translation>Přidat &amp;podnabídku</translation>
    </message>
    <message>
        <source>Add Se&amp;parator</source>
        <translation>Přidat &amp;oddělovač</translation>
    </message>
    <message>
        <source>R&amp;epeat</source>
        <translation>Zdvo&amp;jit</translation>
    </message>
    <message>
        <source>S&amp;tart menu</source>
        <translation>Nabídka &amp;Start</translation>
    </message>
    <message>
        <source>&amp;Help Break</source>
        <translation>&amp;Zalomení před nápovědou</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Vyj&amp;mout</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>&amp;Vložit</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Smaza&amp;t</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Př&amp;ejmenovat</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Posunout nahor&amp;u</translation>
    </message>
    <message>
        <source>Move Dow&amp;n</source>
        <translation>Posunout do&amp;lů</translation>
    </message>
    <message>
        <source>Move T&amp;o...</source>
        <translation>Přesunout &amp;do...</translation>
    </message>
    <message>
        <source>De&amp;finition</source>
        <translation>Def&amp;inice</translation>
    </message>
    <message>
        <source>F&amp;ind in Menu...</source>
        <translation>&amp;Hledat v nabídce...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobrazit</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Panel nástrojů</translation>
    </message>
    <message>
        <source>&amp;Vertical Panels</source>
        <translation>&amp;Svislé panely</translation>
    </message>
    <message>
        <source>&amp;Swap Panels</source>
        <translation>P&amp;rohodit panely</translation>
    </message>
    <message>
        <source>&amp;Expand All Menus</source>
        <translation>Rozbalit &amp;všechny nabídky</translation>
    </message>
    <message>
        <source>Sorted &amp;List</source>
        <translation>Seřa&amp;zený seznam</translation>
    </message>
    <message>
        <source>&amp;Filter Commands</source>
        <translation>&amp;Filtrovat příkazy</translation>
    </message>
    <message>
        <source>&amp;Preview Menu</source>
        <translation>&amp;Náhled nabídky</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Možnosti...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Témata nápovědy</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programu</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definice</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Najít další</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Najít předchozí</translation>
    </message>
    <message>
        <source>Save Command As Text</source>
        <translation>Ukládat příkazy jako názvy</translation>
    </message>
    <message>
        <source>Save Command As Decimal</source>
        <translation>Ukládat příkazy jako desítkové kódy</translation>
    </message>
    <message>
        <source>Save Command As Hexadecimal</source>
        <translation>Ukládat příkazy jako šestnáctkové kódy</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Příkaz</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kód</translation>
    </message>
    <message>
        <source>Cannot write the character %1 (%2) in %3.
Save as UTF-8 with BOM instead?</source>
        <translation>Znak %1 (%2) nelze zapsat v kódování %3.
Uložit místo toho jako UTF-8 s BOM?</translation>
    </message>
    <message>
        <source>The folder of the file
%1
cannot be written to, so the file cannot be replaced in one safe step.
Write into the file itself? If the program or the system stops during that write, the file can be damaged.</source>
        <translation>Do složky souboru
%1
nelze zapisovat, takže soubor nelze nahradit v jednom bezpečném kroku.
Zapsat přímo do souboru? Pokud se program nebo systém během zápisu zastaví, soubor se může poškodit.</translation>
    </message>
    <message>
        <source>Cannot write the menu file
%1
%2</source>
        <translation>Nelze zapsat soubor nabídky
%1
%2</translation>
    </message>
    <message>
        <source>&amp;Keep Unchanged Lines</source>
        <translation>Zachovat &amp;nezměněné řádky</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>  Menu is not empty
Are You Sure?</source>
        <translation>  Nabídka není prázdná.
Jste si jisti?</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Přetáhnout</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Posunout dolů</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Přesunout do</translation>
    </message>
    <message>
        <source>Add Menu</source>
        <translation>Přidat nabídku</translation>
    </message>
    <message>
        <source>Add Submenu</source>
        <translation>Přidat podnabídku</translation>
    </message>
    <message>
        <source>Add Separator</source>
        <translation>Přidat oddělovač</translation>
    </message>
    <message>
        <source>, access key </source>
        <translation>, přístupová klávesa </translation>
    </message>
    <message>
        <source>, shortcut </source>
        <translation>, klávesová zkratka </translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Panel nástrojů</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Nabídka</translation>
    </message>
    <message>
        <source>The menu being edited</source>
        <translation>Upravovaná nabídka</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Oddělovač</translation>
    </message>
    <message>
        <source>Start menu</source>
        <translation>Nabídka Start</translation>
    </message>
    <message>
        <source>Help break</source>
        <translation>Zalomení před nápovědou</translation>
    </message>
    <message>
        <source>. Warning: </source>
        <translation>. Upozornění: </translation>
    </message>
    <message>
        <source>Rename menu item</source>
        <translation>Přejmenování položky nabídky</translation>
    </message>
    <message>
        <source>Rename command</source>
        <translation>Přejmenování příkazu</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Příkazy</translation>
    </message>
    <message>
        <source>Every command; a double-click or Space puts one into the menu or takes it out again</source>
        <translation>Všechny příkazy; dvojité kliknutí nebo mezerník příkaz vloží do nabídky nebo ho z ní zase odebere</translation>
    </message>
    <message>
        <source>In the menu</source>
        <translation>V nabídce</translation>
    </message>
    <message>
        <source>Not in the menu</source>
        <translation>Mimo nabídku</translation>
    </message>
    <message>
        <source>Splitter bar</source>
        <translation>Dělicí příčka</translation>
    </message>
    <message>
        <source>Shares the window between the menu and the commands; the arrow keys move it</source>
        <translation>Dělí okno mezi nabídku a příkazy; posouvá se klávesami se šipkami</translation>
    </message>
    <message>
        <source>Save format</source>
        <translation>Formát uložení</translation>
    </message>
    <message>
        <source>Save &amp;Format</source>
        <translation>&amp;Formát uložení</translation>
    </message>
    <message>
        <source>Sort &amp;By</source>
        <translation>Seřadit po&amp;dle</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Popis</translation>
    </message>
    <message>
        <source>&amp;Command</source>
        <translation>Příka&amp;z</translation>
    </message>
    <message>
        <source>C&amp;ode</source>
        <translation>&amp;Kód</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Move To...</source>
        <translation>Přesunout do...</translation>
    </message>
    <message>
        <source>Sort Command List</source>
        <translation>Seřadit seznam příkazů</translation>
    </message>
    <message>
        <source>Find in the menu:</source>
        <translation>Najít v nabídce:</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Jazyk</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Podle systému</translation>
    </message>
    <message>
        <source>
The menu stays in %1.</source>
        <translation>
Nabídka zůstává v kódové stránce %1.</translation>
    </message>
    <message>
        <source>
This file no longer exists.</source>
        <translation>
Tento soubor už neexistuje.</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Otevírání %1...</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>Ukládání %1...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>Vkládání...</translation>
    </message>
</context>
<context>
    <name>frmMoveTo</name>
    <message>
        <source>Menus</source>
        <translation>Nabídky</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Move to...</source>
        <translation>Přesunout do...</translation>
    </message>
    <message>
        <source>Move the selected item to the menu:</source>
        <translation>Přesunout vybranou položku do nabídky:</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Visual Efficts</source>
        <translation>Vzhled</translation>
    </message>
    <message>
        <source>Menu Tree Style </source>
        <translation>Styl stromu </translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Velikost písma</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Písmo</translation>
    </message>
    <message>
        <source>Grid Lines</source>
        <translation>Mřížka</translation>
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
        <translation>Náhled nabídky</translation>
    </message>
    <message>
        <source>Menu preview</source>
        <translation>Náhled nabídky</translation>
    </message>
    <message>
        <source>(Start menu)</source>
        <translation>(Nabídka Start)</translation>
    </message>
    <message>
        <source>Help break</source>
        <translation>Zalomení před nápovědou</translation>
    </message>
</context>
</TS>
