<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>There was not enough memory for this command. The menu is as it was before it.</source>
        <translation>Zabrakło pamięci na to polecenie. Menu pozostało takie, jakie było przed nim.</translation>
    </message>
</context>
<context>
    <name>FilterBox</name>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
</context>
<context>
    <name>FolderPrompt</name>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Przeglądaj...</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>%1 is the step undone, e.g. Delete &quot;&amp;Files&quot;</extracomment>
        <translation>Cofnij: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>%1 is the step redone, e.g. Delete &quot;&amp;Files&quot;</extracomment>
        <translation>Ponów: %1</translation>
    </message>
    <message>
        <source>Undoing...</source>
        <translation>Cofanie...</translation>
    </message>
    <message>
        <source>Redoing...</source>
        <translation>Ponawianie...</translation>
    </message>
</context>
<context>
    <name>ListAccessible</name>
    <message>
        <source>Sorted ascending</source>
        <translation>Posortowano rosnąco</translation>
    </message>
    <message>
        <source>Sorted descending</source>
        <translation>Posortowano malejąco</translation>
    </message>
</context>
<context>
    <name>MenuCheck</name>
    <message>
        <source>The command &quot;%1&quot; is not in the command list</source>
        <translation>Polecenia &quot;%1&quot; nie ma na liście poleceń</translation>
    </message>
    <message>
        <source>The command &quot;%1&quot; is not a menu command</source>
        <translation>Polecenie &quot;%1&quot; nie jest poleceniem menu</translation>
    </message>
    <message>
        <source>The caption ends in a lone &quot;&amp;&quot;</source>
        <translation>Etykieta kończy się pojedynczym &quot;&amp;&quot;</translation>
    </message>
    <message>
        <source>The access key &quot;%1&quot; is also used by &quot;%2&quot; in the same menu</source>
        <translation>Klawisz dostępu &quot;%1&quot; jest używany także przez &quot;%2&quot; w tym samym menu</translation>
    </message>
    <message>
        <source>STARTMENU is given more than once</source>
        <translation>STARTMENU występuje więcej niż raz</translation>
    </message>
    <message>
        <source>HELP_BREAK is given more than once</source>
        <translation>HELP_BREAK występuje więcej niż raz</translation>
    </message>
    <message>
        <source>The menu is empty</source>
        <translation>Menu jest puste</translation>
    </message>
</context>
<context>
    <name>NodeKey</name>
    <message>
        <source>Main menu</source>
        <translation>Menu główne</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Command %1</source>
        <translation>Polecenie %1</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Start menu marker</source>
        <translation>Znacznik menu startowego</translation>
    </message>
    <message>
        <source>Help break marker</source>
        <translation>Znacznik podziału przed Pomocą</translation>
    </message>
    <message>
        <source>Line kept as read, its command is not in the list: %1</source>
        <translation>Wiersz zachowany bez zmian, jego polecenia nie ma na liście: %1</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Komentarz</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Western (Windows-1252)</source>
        <translation>Zachodnioeuropejska (Windows-1252)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Cyrylica (Windows-1251)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Środkowoeuropejska (Windows-1250)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Grecka (Windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Turecka (Windows-1254)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>Hebrajska (Windows-1255)</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>Arabska (Windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Bałtycka (Windows-1257)</translation>
    </message>
    <message>
        <source>Vietnamese (Windows-1258)</source>
        <translation>Wietnamska (Windows-1258)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>Tajska (Windows-874)</translation>
    </message>
    <message>
        <source>Japanese (Windows-932)</source>
        <translation>Japońska (Windows-932)</translation>
    </message>
    <message>
        <source>Chinese Simplified (Windows-936)</source>
        <translation>Chińska uproszczona (Windows-936)</translation>
    </message>
    <message>
        <source>Korean (Windows-949)</source>
        <translation>Koreańska (Windows-949)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Windows-950)</source>
        <translation>Chińska tradycyjna (Windows-950)</translation>
    </message>
    <message>
        <source>Unicode (UTF-8 with BOM)</source>
        <translation>Unicode (UTF-8 z BOM)</translation>
    </message>
    <message>
        <source>The code page %1 is not available on this system.</source>
        <translation>Strona kodowa %1 nie jest dostępna w tym systemie.</translation>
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
        <translation>To jest folder, a nie plik.</translation>
    </message>
    <message>
        <source>It is a named pipe (FIFO), not a file.</source>
        <translation>To jest potok nazwany (FIFO), a nie plik.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>To jest urządzenie, a nie plik.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>To jest gniazdo, a nie plik.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>%1 bytes (%2 %3)</source>
        <translation>%1 bajtów (%2 %3)</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
    <message>
        <source>It is %1.</source>
        <translation>Rozmiar pliku: %1.</translation>
    </message>
    <message>
        <source>It is more than the limit of %1.</source>
        <translation>Plik przekracza limit %1.</translation>
    </message>
    <message>
        <source>It holds bytes that are not UTF-8.</source>
        <translation>Plik zawiera bajty niepoprawne w UTF-8.</translation>
    </message>
    <message>
        <source>The text cannot be written as UTF-8.</source>
        <translation>Tekstu nie można zapisać jako UTF-8.</translation>
    </message>
    <message>
        <source>The code page %1 cannot hold the character %2.</source>
        <translation>Strona kodowa %1 nie zawiera znaku %2.</translation>
    </message>
    <message>
        <source>It would be %1.</source>
        <translation>Rozmiar pliku wyniósłby: %1.</translation>
    </message>
    <message>
        <source>%1 bytes, more than the limit of %2</source>
        <translation>%1 bajtów, więcej niż limit %2</translation>
    </message>
</context>
<context>
    <name>ToolbarControl</name>
    <message>
        <source>More buttons</source>
        <translation>Więcej przycisków</translation>
    </message>
</context>
<context>
    <name>WorkProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Linia podziału</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>The Menuvell authors 2026</source>
        <translation>Autorzy Menuvell, 2026</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Wersja %1.%2.%3</translation>
    </message>
    <message>
        <source>Menuvell is a tool for modifying your Total Commander Main Menu or create a new one</source>
        <translation>Menuvell to narzędzie do zmiany menu głównego Total Commandera lub tworzenia nowego</translation>
    </message>
</context>
<context>
    <name>frmCheckMenu</name>
    <message>
        <source>Check Menu</source>
        <translation>Sprawdzanie menu</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Nie znaleziono problemów.</translation>
    </message>
    <message>
        <source>1 problem:</source>
        <translation>1 problem:</translation>
    </message>
    <message numerus="yes">
        <source>%n problems:</source>
        <translation>
            <numerusform>%n problem:</numerusform>
            <numerusform>%n problemy:</numerusform>
            <numerusform>%n problemów:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Tekst pomocy</translation>
    </message>
    <message>
        <source>Can&apos;t open file: %1</source>
        <translation>Nie można otworzyć pliku: %1</translation>
    </message>
    <message>
        <source>ReadMe file not found </source>
        <translation>Nie znaleziono pliku pomocy </translation>
    </message>
    <message>
        <source>This help is shown in English.</source>
        <translation>Pomoc jest wyświetlana w języku angielskim.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Cannot find command 

%1      
</source>
        <translation>Nie znaleziono polecenia

%1      
</translation>
    </message>
    <message>
        <source>Filter commands</source>
        <translation>Filtruj polecenia</translation>
    </message>
    <message>
        <source>%1 of 1 command</source>
        <extracomment>%1 is how many of the one command the filter shows (0 or 1)</extracomment>
        <translation>%1 z 1 polecenia</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n commands</source>
        <extracomment>%1 is how many commands the filter shows, %n how many there are</extracomment>
        <translation>
            <numerusform>%1 z %n polecenia</numerusform>
            <numerusform>%1 z %n poleceń</numerusform>
            <numerusform>%1 z %n poleceń</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń z menu</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj do menu</translation>
    </message>
    <message>
        <source>Cannot read the command list
%1
%2</source>
        <translation>Nie można odczytać listy poleceń
%1
%2</translation>
    </message>
    <message>
        <source>Please enter Total Commander installation folder?</source>
        <translation>Podaj folder instalacji programu Total Commander:</translation>
    </message>
    <message>
        <source>Not a menu command: its code is negative</source>
        <translation>To nie jest polecenie menu: jego kod jest ujemny</translation>
    </message>
    <message>
        <source>Sorry you cannot repeat this item</source>
        <translation>Tego elementu nie można powielić.</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Powiel</translation>
    </message>
    <message>
        <source>Commands in Totalcmd.inc = %1    

Commands in Main Menu = %2</source>
        <translation>Poleceń w Totalcmd.inc = %1    

Poleceń w menu głównym = %2</translation>
    </message>
    <message>
        <source>

User commands = %1</source>
        <translation>

Poleceń użytkownika = %1</translation>
    </message>
    <message>
        <source>Cannot read the user commands file
%1
%2</source>
        <translation>Nie można odczytać pliku poleceń użytkownika
%1
%2</translation>
    </message>
    <message>
        <source>&amp;Code Page</source>
        <translation>&amp;Strona kodowa</translation>
    </message>
    <message>
        <source>&amp;Reopen in</source>
        <translation>&amp;Otwórz ponownie w</translation>
    </message>
    <message>
        <source>&amp;Save in</source>
        <translation>&amp;Zapisuj w</translation>
    </message>
    <message>
        <source>Cannot read the menu file
%1
%2</source>
        <translation>Nie można odczytać pliku menu
%1
%2</translation>
    </message>
    <message>
        <source>The menu holds %1, which stands for no character in the code page it was read in; UTF-8 cannot hold it.</source>
        <translation>Menu zawiera %1 bez odpowiednika w stronie kodowej, w której je odczytano; w UTF-8 nie da się tego zapisać.</translation>
    </message>
    <message>
        <source>Save changes to   %1
</source>
        <translation>Zapisać zmiany w   %1
</translation>
    </message>
    <message>
        <source>The file
%1
was changed by another program since it was read. Overwrite it?</source>
        <translation>Plik
%1
został zmieniony przez inny program od czasu odczytu. Zastąpić go?</translation>
    </message>
    <message>
        <source>The file
%1
no longer exists. Save creates it again.</source>
        <translation>Plik
%1
już nie istnieje. Polecenie Zapisz utworzy go ponownie.</translation>
    </message>
    <message>
        <source>The file
%1
was changed by another program. Reload it and lose your changes?</source>
        <translation>Plik
%1
został zmieniony przez inny program. Wczytać go ponownie i utracić zmiany?</translation>
    </message>
    <message>
        <source>The file
%1
was changed by another program. Reload it?</source>
        <translation>Plik
%1
został zmieniony przez inny program. Wczytać go ponownie?</translation>
    </message>
    <message>
        <source>There is nothing to save!</source>
        <translation>Nie ma nic do zapisania!</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>Ostatnie p&amp;liki</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Wyczyść listę</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatystyka</translation>
    </message>
    <message>
        <source>C&amp;heck Menu...</source>
        <translation>Sp&amp;rawdź menu...</translation>
    </message>
    <message>
        <source>&amp;Load User Commands...</source>
        <translation>Wczytaj polecenia &amp;użytkownika...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Add &amp;Menu</source>
        <translation>Dodaj &amp;menu</translation>
    </message>
    <message>
        <source>Add &amp;Submenu</source>
        <translation>Dodaj &amp;podmenu</translation>
    </message>
    <message>
        <source>Add Se&amp;parator</source>
        <translation>Dodaj &amp;separator</translation>
    </message>
    <message>
        <source>R&amp;epeat</source>
        <translation>Po&amp;wiel</translation>
    </message>
    <message>
        <source>S&amp;tart menu</source>
        <translation>Menu st&amp;artowe</translation>
    </message>
    <message>
        <source>&amp;Help Break</source>
        <translation>Podzia&amp;ł przed Pomocą</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>Wkl&amp;ej</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Zmień &amp;nazwę</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Przenieś w &amp;górę</translation>
    </message>
    <message>
        <source>Move Dow&amp;n</source>
        <translation>Przenieś w &amp;dół</translation>
    </message>
    <message>
        <source>Move T&amp;o...</source>
        <translation>P&amp;rzenieś do...</translation>
    </message>
    <message>
        <source>De&amp;finition</source>
        <translation>Def&amp;inicja</translation>
    </message>
    <message>
        <source>F&amp;ind in Menu...</source>
        <translation>&amp;Znajdź w menu...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Pasek &amp;narzędzi</translation>
    </message>
    <message>
        <source>&amp;Vertical Panels</source>
        <translation>Panele &amp;pionowe</translation>
    </message>
    <message>
        <source>&amp;Swap Panels</source>
        <translation>&amp;Zamień panele</translation>
    </message>
    <message>
        <source>&amp;Expand All Menus</source>
        <translation>&amp;Rozwiń wszystkie menu</translation>
    </message>
    <message>
        <source>Sorted &amp;List</source>
        <translation>&amp;Lista posortowana</translation>
    </message>
    <message>
        <source>&amp;Filter Commands</source>
        <translation>&amp;Filtruj polecenia</translation>
    </message>
    <message>
        <source>&amp;Preview Menu</source>
        <translation>Podgląd &amp;menu</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opcje...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Tematy pomocy</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definicja</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Znajdź następny</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Znajdź poprzedni</translation>
    </message>
    <message>
        <source>Save Command As Text</source>
        <translation>Zapisuj polecenia jako nazwy</translation>
    </message>
    <message>
        <source>Save Command As Decimal</source>
        <translation>Zapisuj polecenia jako kody dziesiętne</translation>
    </message>
    <message>
        <source>Save Command As Hexadecimal</source>
        <translation>Zapisuj polecenia jako kody szesnastkowe</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Polecenie</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Cannot write the character %1 (%2) in %3.
Save as UTF-8 with BOM instead?</source>
        <translation>Znaku %1 (%2) nie można zapisać w kodowaniu %3.
Zapisać zamiast tego jako UTF-8 z BOM?</translation>
    </message>
    <message>
        <source>The folder of the file
%1
cannot be written to, so the file cannot be replaced in one safe step.
Write into the file itself? If the program or the system stops during that write, the file can be damaged.</source>
        <translation>Do folderu pliku
%1
nie można zapisywać, więc pliku nie da się zastąpić w jednym bezpiecznym kroku.
Zapisać bezpośrednio do pliku? Jeśli program lub system zatrzyma się podczas zapisu, plik może zostać uszkodzony.</translation>
    </message>
    <message>
        <source>Cannot write the menu file
%1
%2</source>
        <translation>Nie można zapisać pliku menu
%1
%2</translation>
    </message>
    <message>
        <source>&amp;Keep Unchanged Lines</source>
        <translation>Zachowaj &amp;niezmienione wiersze</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>  Menu is not empty
Are You Sure?</source>
        <translation>  Menu nie jest puste.
Czy na pewno?</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Upuść</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Przenieś w górę</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Przenieś w dół</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Przenieś do</translation>
    </message>
    <message>
        <source>Add Menu</source>
        <translation>Dodaj menu</translation>
    </message>
    <message>
        <source>Add Submenu</source>
        <translation>Dodaj podmenu</translation>
    </message>
    <message>
        <source>Add Separator</source>
        <translation>Dodaj separator</translation>
    </message>
    <message>
        <source>, access key </source>
        <translation>, klawisz dostępu </translation>
    </message>
    <message>
        <source>, shortcut </source>
        <translation>, skrót </translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>The menu being edited</source>
        <translation>Edytowane menu</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Start menu</source>
        <translation>Menu startowe</translation>
    </message>
    <message>
        <source>Help break</source>
        <translation>Podział przed Pomocą</translation>
    </message>
    <message>
        <source>. Warning: </source>
        <translation>. Ostrzeżenie: </translation>
    </message>
    <message>
        <source>Rename menu item</source>
        <translation>Zmiana nazwy pozycji menu</translation>
    </message>
    <message>
        <source>Rename command</source>
        <translation>Zmiana nazwy polecenia</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Polecenia</translation>
    </message>
    <message>
        <source>Every command; a double-click or Space puts one into the menu or takes it out again</source>
        <translation>Wszystkie polecenia; dwukrotne kliknięcie lub spacja dodaje polecenie do menu albo je z niego usuwa</translation>
    </message>
    <message>
        <source>In the menu</source>
        <translation>W menu</translation>
    </message>
    <message>
        <source>Not in the menu</source>
        <translation>Poza menu</translation>
    </message>
    <message>
        <source>Splitter bar</source>
        <translation>Pasek podziału</translation>
    </message>
    <message>
        <source>Shares the window between the menu and the commands; the arrow keys move it</source>
        <translation>Dzieli okno między menu a polecenia; przesuwają go klawisze strzałek</translation>
    </message>
    <message>
        <source>Save format</source>
        <translation>Format zapisu</translation>
    </message>
    <message>
        <source>Save &amp;Format</source>
        <translation>&amp;Format zapisu</translation>
    </message>
    <message>
        <source>Sort &amp;By</source>
        <translation>&amp;Sortuj według</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Opis</translation>
    </message>
    <message>
        <source>&amp;Command</source>
        <translation>&amp;Polecenie</translation>
    </message>
    <message>
        <source>C&amp;ode</source>
        <translation>&amp;Kod</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Move To...</source>
        <translation>Przenieś do...</translation>
    </message>
    <message>
        <source>Sort Command List</source>
        <translation>Sortuj listę poleceń</translation>
    </message>
    <message>
        <source>Find in the menu:</source>
        <translation>Znajdź w menu:</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Domyślny systemowy</translation>
    </message>
    <message>
        <source>
The menu stays in %1.</source>
        <translation>
Menu pozostaje w stronie kodowej %1.</translation>
    </message>
    <message>
        <source>
This file no longer exists.</source>
        <translation>
Ten plik już nie istnieje.</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Otwieranie %1...</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>Zapisywanie %1...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>Wklejanie...</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Move to...</source>
        <translation>Przenieś do...</translation>
    </message>
    <message>
        <source>Move the selected item to the menu:</source>
        <translation>Przenieś zaznaczony element do menu:</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Visual Efficts</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Menu Tree Style </source>
        <translation>Styl drzewa menu </translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Grid Lines</source>
        <translation>Linie siatki</translation>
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
        <translation>Podgląd menu</translation>
    </message>
    <message>
        <source>Menu preview</source>
        <translation>Podgląd menu</translation>
    </message>
    <message>
        <source>(Start menu)</source>
        <translation>(Menu startowe)</translation>
    </message>
    <message>
        <source>Help break</source>
        <translation>Podział przed Pomocą</translation>
    </message>
</context>
</TS>
