<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>There was not enough memory for this command. The menu is as it was before it.</source>
        <translation>Nem volt elég memória ehhez a parancshoz. A menü olyan maradt, amilyen előtte volt.</translation>
    </message>
</context>
<context>
    <name>FilterBox</name>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
</context>
<context>
    <name>FolderPrompt</name>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Tallózás...</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>%1 is the step undone, e.g. Delete &quot;&amp;Files&quot;</extracomment>
        <translation>Visszavonás: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>%1 is the step redone, e.g. Delete &quot;&amp;Files&quot;</extracomment>
        <translation>Újra: %1</translation>
    </message>
    <message>
        <source>Undoing...</source>
        <translation>Visszavonás...</translation>
    </message>
    <message>
        <source>Redoing...</source>
        <translation>Újra végrehajtás...</translation>
    </message>
</context>
<context>
    <name>ListAccessible</name>
    <message>
        <source>Sorted ascending</source>
        <translation>Növekvő sorrend</translation>
    </message>
    <message>
        <source>Sorted descending</source>
        <translation>Csökkenő sorrend</translation>
    </message>
</context>
<context>
    <name>MenuCheck</name>
    <message>
        <source>The command &quot;%1&quot; is not in the command list</source>
        <translation>A(z) &quot;%1&quot; parancs nincs a parancslistában</translation>
    </message>
    <message>
        <source>The command &quot;%1&quot; is not a menu command</source>
        <translation>A(z) &quot;%1&quot; parancs nem menüparancs</translation>
    </message>
    <message>
        <source>The caption ends in a lone &quot;&amp;&quot;</source>
        <translation>A felirat magányos &quot;&amp;&quot; jelre végződik</translation>
    </message>
    <message>
        <source>The access key &quot;%1&quot; is also used by &quot;%2&quot; in the same menu</source>
        <translation>A(z) &quot;%1&quot; gyorsbillentyűt ugyanebben a menüben a(z) &quot;%2&quot; is használja</translation>
    </message>
    <message>
        <source>STARTMENU is given more than once</source>
        <translation>A STARTMENU többször szerepel</translation>
    </message>
    <message>
        <source>HELP_BREAK is given more than once</source>
        <translation>A HELP_BREAK többször szerepel</translation>
    </message>
    <message>
        <source>The menu is empty</source>
        <translation>A menü üres</translation>
    </message>
</context>
<context>
    <name>NodeKey</name>
    <message>
        <source>Main menu</source>
        <translation>Főmenü</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Command %1</source>
        <translation>Parancs: %1</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Elválasztó</translation>
    </message>
    <message>
        <source>Start menu marker</source>
        <translation>Start menü jelölője</translation>
    </message>
    <message>
        <source>Help break marker</source>
        <translation>Súgó előtti törés jelölője</translation>
    </message>
    <message>
        <source>Line kept as read, its command is not in the list: %1</source>
        <translation>A sor beolvasott formájában megmaradt, parancsa nincs a listában: %1</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Megjegyzés</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Western (Windows-1252)</source>
        <translation>Nyugat-európai (Windows-1252)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Cirill (Windows-1251)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Közép-európai (Windows-1250)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Görög (Windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Török (Windows-1254)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>Héber (Windows-1255)</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>Arab (Windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Balti (Windows-1257)</translation>
    </message>
    <message>
        <source>Vietnamese (Windows-1258)</source>
        <translation>Vietnami (Windows-1258)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>Thai (Windows-874)</translation>
    </message>
    <message>
        <source>Japanese (Windows-932)</source>
        <translation>Japán (Windows-932)</translation>
    </message>
    <message>
        <source>Chinese Simplified (Windows-936)</source>
        <translation>Egyszerűsített kínai (Windows-936)</translation>
    </message>
    <message>
        <source>Korean (Windows-949)</source>
        <translation>Koreai (Windows-949)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Windows-950)</source>
        <translation>Hagyományos kínai (Windows-950)</translation>
    </message>
    <message>
        <source>Unicode (UTF-8 with BOM)</source>
        <translation>Unicode (UTF-8, BOM-mal)</translation>
    </message>
    <message>
        <source>The code page %1 is not available on this system.</source>
        <translation>A(z) %1 kódlap nem érhető el ezen a rendszeren.</translation>
    </message>
    <message>
        <source>the bytes %1 %2</source>
        <translation>a(z) %1 %2 bájtpár</translation>
    </message>
    <message>
        <source>the byte %1</source>
        <translation>a(z) %1 bájt</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Ez egy mappa, nem fájl.</translation>
    </message>
    <message>
        <source>It is a named pipe (FIFO), not a file.</source>
        <translation>Ez egy nevesített csővezeték (FIFO), nem fájl.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>Ez egy eszköz, nem fájl.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>Ez egy szoftvercsatorna (socket), nem fájl.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ez nem szabályos fájl.</translation>
    </message>
    <message>
        <source>%1 bytes (%2 %3)</source>
        <translation>%1 bájt (%2 %3)</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>A fájl nem létezik.</translation>
    </message>
    <message>
        <source>It is %1.</source>
        <translation>Mérete: %1.</translation>
    </message>
    <message>
        <source>It is more than the limit of %1.</source>
        <translation>Nagyobb a(z) %1 korlátnál.</translation>
    </message>
    <message>
        <source>It holds bytes that are not UTF-8.</source>
        <translation>UTF-8-ban érvénytelen bájtokat tartalmaz.</translation>
    </message>
    <message>
        <source>The text cannot be written as UTF-8.</source>
        <translation>A szöveg nem írható UTF-8 formában.</translation>
    </message>
    <message>
        <source>The code page %1 cannot hold the character %2.</source>
        <translation>A(z) %1 kódlap nem tartalmazza a(z) %2 karaktert.</translation>
    </message>
    <message>
        <source>It would be %1.</source>
        <translation>Mérete ez lenne: %1.</translation>
    </message>
    <message>
        <source>%1 bytes, more than the limit of %2</source>
        <translation>%1 bájt, több a(z) %2 korlátnál</translation>
    </message>
</context>
<context>
    <name>ToolbarControl</name>
    <message>
        <source>More buttons</source>
        <translation>További gombok</translation>
    </message>
</context>
<context>
    <name>WorkProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Program icon</source>
        <translation>Programikon</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Elválasztó vonal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>A(z) %1 névjegye</translation>
    </message>
    <message>
        <source>The Menuvell authors 2026</source>
        <translation>A Menuvell szerzői, 2026</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Verzió: %1.%2.%3</translation>
    </message>
    <message>
        <source>Menuvell is a tool for modifying your Total Commander Main Menu or create a new one</source>
        <translation>A Menuvell a Total Commander főmenüjének módosítására vagy új főmenü létrehozására szolgáló eszköz</translation>
    </message>
</context>
<context>
    <name>frmCheckMenu</name>
    <message>
        <source>Check Menu</source>
        <translation>Menü ellenőrzése</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problémák</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Nem található probléma.</translation>
    </message>
    <message>
        <source>1 problem:</source>
        <translation>1 probléma:</translation>
    </message>
    <message numerus="yes">
        <source>%n problems:</source>
        <translation>
            <numerusform>%n probléma:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Súgószöveg</translation>
    </message>
    <message>
        <source>Can&apos;t open file: %1</source>
        <translation>Nem nyitható meg a fájl: %1</translation>
    </message>
    <message>
        <source>ReadMe file not found </source>
        <translation>A súgófájl nem található </translation>
    </message>
    <message>
        <source>This help is shown in English.</source>
        <translation>A súgó angol nyelven jelenik meg.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Cannot find command 

%1      
</source>
        <translation>A parancs nem található

%1      
</translation>
    </message>
    <message>
        <source>Filter commands</source>
        <translation>Parancsok szűrése</translation>
    </message>
    <message>
        <source>%1 of 1 command</source>
        <extracomment>%1 is how many of the one command the filter shows (0 or 1)</extracomment>
        <translation>%1 / 1 parancs</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n commands</source>
        <extracomment>%1 is how many commands the filter shows, %n how many there are</extracomment>
        <translation>
            <numerusform>%1 / %n parancs</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Átnevezés</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Cannot read the command list
%1
%2</source>
        <translation>Nem olvasható a parancslista
%1
%2</translation>
    </message>
    <message>
        <source>Please enter Total Commander installation folder?</source>
        <translation>Adja meg a Total Commander telepítési mappáját:</translation>
    </message>
    <message>
        <source>Not a menu command: its code is negative</source>
        <translation>Nem menüparancs: a kódja negatív</translation>
    </message>
    <message>
        <source>Sorry you cannot repeat this item</source>
        <translation>Ez az elem nem kettőzhető meg.</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Megkettőzés</translation>
    </message>
    <message>
        <source>Commands in Totalcmd.inc = %1    

Commands in Main Menu = %2</source>
        <translation>Parancsok a Totalcmd.inc fájlban = %1    

Parancsok a főmenüben = %2</translation>
    </message>
    <message>
        <source>

User commands = %1</source>
        <translation>

Felhasználói parancsok = %1</translation>
    </message>
    <message>
        <source>Cannot read the user commands file
%1
%2</source>
        <translation>Nem olvasható a felhasználói parancsok fájlja
%1
%2</translation>
    </message>
    <message>
        <source>&amp;Code Page</source>
        <translation>Kó&amp;dlap</translation>
    </message>
    <message>
        <source>&amp;Reopen in</source>
        <translation>&amp;Újranyitás mint</translation>
    </message>
    <message>
        <source>&amp;Save in</source>
        <translation>&amp;Mentés mint</translation>
    </message>
    <message>
        <source>Cannot read the menu file
%1
%2</source>
        <translation>Nem olvasható a menüfájl
%1
%2</translation>
    </message>
    <message>
        <source>The menu holds %1, which stands for no character in the code page it was read in; UTF-8 cannot hold it.</source>
        <translation>A menüben szerepel %1, amely egyetlen karakternek sem felel meg abban a kódlapban, amelyben beolvasták; UTF-8-ban nem tárolható.</translation>
    </message>
    <message>
        <source>Save changes to   %1
</source>
        <translation>Változások mentése ide:   %1
</translation>
    </message>
    <message>
        <source>The file
%1
was changed by another program since it was read. Overwrite it?</source>
        <translation>A fájlt
%1
beolvasása óta egy másik program módosította. Felülírja?</translation>
    </message>
    <message>
        <source>The file
%1
no longer exists. Save creates it again.</source>
        <translation>A fájl
%1
már nem létezik. A Mentés újra létrehozza.</translation>
    </message>
    <message>
        <source>The file
%1
was changed by another program. Reload it and lose your changes?</source>
        <translation>A fájlt
%1
egy másik program módosította. Újra betölti, és elveti a módosításait?</translation>
    </message>
    <message>
        <source>The file
%1
was changed by another program. Reload it?</source>
        <translation>A fájlt
%1
egy másik program módosította. Újra betölti?</translation>
    </message>
    <message>
        <source>There is nothing to save!</source>
        <translation>Nincs mit menteni!</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 már létezik.
Le akarja cserélni?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>Ú&amp;j</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Megnyitás...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>M&amp;entés</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Mentés m&amp;ásként...</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>&amp;Legutóbbi fájlok</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>Lista &amp;törlése</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>&amp;Statisztika</translation>
    </message>
    <message>
        <source>C&amp;heck Menu...</source>
        <translation>Menü ellenő&amp;rzése...</translation>
    </message>
    <message>
        <source>&amp;Load User Commands...</source>
        <translation>Felhasználói &amp;parancsok betöltése...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Szerkesztés</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Add &amp;Menu</source>
        <translation>&amp;Menü hozzáadása</translation>
    </message>
    <message>
        <source>Add &amp;Submenu</source>
        <translation>&amp;Almenü hozzáadása</translation>
    </message>
    <message>
        <source>Add Se&amp;parator</source>
        <translation>&amp;Elválasztó hozzáadása</translation>
    </message>
    <message>
        <source>R&amp;epeat</source>
        <translation>Me&amp;gkettőzés</translation>
    </message>
    <message>
        <source>S&amp;tart menu</source>
        <translation>&amp;Start menü</translation>
    </message>
    <message>
        <source>&amp;Help Break</source>
        <translation>Súgó előtti &amp;törés</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Kivágás</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Más&amp;olás</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>&amp;Beillesztés</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Tör&amp;lés</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Át&amp;nevezés</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Feljebb</translation>
    </message>
    <message>
        <source>Move Dow&amp;n</source>
        <translation>Le&amp;jjebb</translation>
    </message>
    <message>
        <source>Move T&amp;o...</source>
        <translation>Át&amp;helyezés...</translation>
    </message>
    <message>
        <source>De&amp;finition</source>
        <translation>&amp;Definíció</translation>
    </message>
    <message>
        <source>F&amp;ind in Menu...</source>
        <translation>Ke&amp;resés a menüben...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Nézet</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Eszköztár</translation>
    </message>
    <message>
        <source>&amp;Vertical Panels</source>
        <translation>&amp;Függőleges panelek</translation>
    </message>
    <message>
        <source>&amp;Swap Panels</source>
        <translation>Panelek fel&amp;cserélése</translation>
    </message>
    <message>
        <source>&amp;Expand All Menus</source>
        <translation>Minden menü &amp;kibontása</translation>
    </message>
    <message>
        <source>Sorted &amp;List</source>
        <translation>&amp;Rendezett lista</translation>
    </message>
    <message>
        <source>&amp;Filter Commands</source>
        <translation>&amp;Parancsok szűrése</translation>
    </message>
    <message>
        <source>&amp;Preview Menu</source>
        <translation>&amp;Menü előnézete</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Beállítások...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Sú&amp;gó</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Súgótémakörök</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Névjegy</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definíció</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Következő keresése</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Előző keresése</translation>
    </message>
    <message>
        <source>Save Command As Text</source>
        <translation>Parancsok mentése névként</translation>
    </message>
    <message>
        <source>Save Command As Decimal</source>
        <translation>Parancsok mentése decimális kódként</translation>
    </message>
    <message>
        <source>Save Command As Hexadecimal</source>
        <translation>Parancsok mentése hexadecimális kódként</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Parancs</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kód</translation>
    </message>
    <message>
        <source>Cannot write the character %1 (%2) in %3.
Save as UTF-8 with BOM instead?</source>
        <translation>A(z) %1 (%2) karakter nem írható %3 kódolásban.
Menti inkább UTF-8 formátumban, BOM-mal?</translation>
    </message>
    <message>
        <source>The folder of the file
%1
cannot be written to, so the file cannot be replaced in one safe step.
Write into the file itself? If the program or the system stops during that write, the file can be damaged.</source>
        <translation>A fájl mappája
%1
nem írható, így a fájl nem cserélhető le egyetlen biztonságos lépésben.
Közvetlenül a fájlba ír? Ha a program vagy a rendszer leáll az írás közben, a fájl megsérülhet.</translation>
    </message>
    <message>
        <source>Cannot write the menu file
%1
%2</source>
        <translation>Nem írható a menüfájl
%1
%2</translation>
    </message>
    <message>
        <source>&amp;Keep Unchanged Lines</source>
        <translation>Változatlan sorok &amp;megtartása</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>  Menu is not empty
Are You Sure?</source>
        <translation>  A menü nem üres.
Biztos benne?</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Áthúzás</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Feljebb</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Lejjebb</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Áthelyezés</translation>
    </message>
    <message>
        <source>Add Menu</source>
        <translation>Menü hozzáadása</translation>
    </message>
    <message>
        <source>Add Submenu</source>
        <translation>Almenü hozzáadása</translation>
    </message>
    <message>
        <source>Add Separator</source>
        <translation>Elválasztó hozzáadása</translation>
    </message>
    <message>
        <source>, access key </source>
        <translation>, gyorsbillentyű </translation>
    </message>
    <message>
        <source>, shortcut </source>
        <translation>, billentyűparancs </translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Eszköztár</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>The menu being edited</source>
        <translation>A szerkesztett menü</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Elválasztó</translation>
    </message>
    <message>
        <source>Start menu</source>
        <translation>Start menü</translation>
    </message>
    <message>
        <source>Help break</source>
        <translation>Súgó előtti törés</translation>
    </message>
    <message>
        <source>. Warning: </source>
        <translation>. Figyelmeztetés: </translation>
    </message>
    <message>
        <source>Rename menu item</source>
        <translation>Menüpont átnevezése</translation>
    </message>
    <message>
        <source>Rename command</source>
        <translation>Parancs átnevezése</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Parancsok</translation>
    </message>
    <message>
        <source>Every command; a double-click or Space puts one into the menu or takes it out again</source>
        <translation>Minden parancs; dupla kattintás vagy a szóköz beteszi a parancsot a menübe, vagy kiveszi onnan</translation>
    </message>
    <message>
        <source>In the menu</source>
        <translation>A menüben</translation>
    </message>
    <message>
        <source>Not in the menu</source>
        <translation>Nincs a menüben</translation>
    </message>
    <message>
        <source>Splitter bar</source>
        <translation>Elválasztó sáv</translation>
    </message>
    <message>
        <source>Shares the window between the menu and the commands; the arrow keys move it</source>
        <translation>Megosztja az ablakot a menü és a parancsok között; a nyílbillentyűk mozgatják</translation>
    </message>
    <message>
        <source>Save format</source>
        <translation>Mentési formátum</translation>
    </message>
    <message>
        <source>Save &amp;Format</source>
        <translation>Mentési &amp;formátum</translation>
    </message>
    <message>
        <source>Sort &amp;By</source>
        <translation>Rendezés &amp;szerint</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Leírás</translation>
    </message>
    <message>
        <source>&amp;Command</source>
        <translation>&amp;Parancs</translation>
    </message>
    <message>
        <source>C&amp;ode</source>
        <translation>&amp;Kód</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Új</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Move To...</source>
        <translation>Áthelyezés...</translation>
    </message>
    <message>
        <source>Sort Command List</source>
        <translation>Parancslista rendezése</translation>
    </message>
    <message>
        <source>Find in the menu:</source>
        <translation>Keresés a menüben:</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Nyelv</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Rendszer alapértelmezése</translation>
    </message>
    <message>
        <source>
The menu stays in %1.</source>
        <translation>
A menü marad a(z) %1 kódlapon.</translation>
    </message>
    <message>
        <source>
This file no longer exists.</source>
        <translation>
Ez a fájl már nem létezik.</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>%1 megnyitása...</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>%1 mentése...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>Beillesztés...</translation>
    </message>
</context>
<context>
    <name>frmMoveTo</name>
    <message>
        <source>Menus</source>
        <translation>Menük</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Move to...</source>
        <translation>Áthelyezés...</translation>
    </message>
    <message>
        <source>Move the selected item to the menu:</source>
        <translation>A kijelölt elem áthelyezése ebbe a menübe:</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Visual Efficts</source>
        <translation>Megjelenés</translation>
    </message>
    <message>
        <source>Menu Tree Style </source>
        <translation>Menüfa stílusa </translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Betűméret</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Betűtípus</translation>
    </message>
    <message>
        <source>Grid Lines</source>
        <translation>Rácsvonalak</translation>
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
        <translation>Menü előnézete</translation>
    </message>
    <message>
        <source>Menu preview</source>
        <translation>Menü előnézete</translation>
    </message>
    <message>
        <source>(Start menu)</source>
        <translation>(Start menü)</translation>
    </message>
    <message>
        <source>Help break</source>
        <translation>Súgó előtti törés</translation>
    </message>
</context>
</TS>
