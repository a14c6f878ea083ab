<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>There was not enough memory for this command. The menu is as it was before it.</source>
        <translation>Для этой команды не хватило памяти. Меню осталось таким, каким было до неё.</translation>
    </message>
</context>
<context>
    <name>FilterBox</name>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
</context>
<context>
    <name>FolderPrompt</name>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Обзор...</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>%1 is the step undone, e.g. Delete &quot;&amp;Files&quot;</extracomment>
        <translation>Отменить: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>%1 is the step redone, e.g. Delete &quot;&amp;Files&quot;</extracomment>
        <translation>Повторить: %1</translation>
    </message>
    <message>
        <source>Undoing...</source>
        <translation>Отмена изменений...</translation>
    </message>
    <message>
        <source>Redoing...</source>
        <translation>Повтор изменений...</translation>
    </message>
</context>
<context>
    <name>ListAccessible</name>
    <message>
        <source>Sorted ascending</source>
        <translation>Сортировка по возрастанию</translation>
    </message>
    <message>
        <source>Sorted descending</source>
        <translation>Сортировка по убыванию</translation>
    </message>
</context>
<context>
    <name>MenuCheck</name>
    <message>
        <source>The command &quot;%1&quot; is not in the command list</source>
        <translation>Команды &quot;%1&quot; нет в списке команд</translation>
    </message>
    <message>
        <source>The command &quot;%1&quot; is not a menu command</source>
        <translation>Команда &quot;%1&quot; не является командой меню</translation>
    </message>
    <message>
        <source>The caption ends in a lone &quot;&amp;&quot;</source>
        <translation>Надпись заканчивается одиночным &quot;&amp;&quot;</translation>
    </message>
    <message>
        <source>The access key &quot;%1&quot; is also used by &quot;%2&quot; in the same menu</source>
        <translation>Клавиша доступа &quot;%1&quot; используется также пунктом &quot;%2&quot; в том же меню</translation>
    </message>
    <message>
        <source>STARTMENU is given more than once</source>
        <translation>STARTMENU указан более одного раза</translation>
    </message>
    <message>
        <source>HELP_BREAK is given more than once</source>
        <translation>HELP_BREAK указан более одного раза</translation>
    </message>
    <message>
        <source>The menu is empty</source>
        <translation>Меню пустое</translation>
    </message>
</context>
<context>
    <name>NodeKey</name>
    <message>
        <source>Main menu</source>
        <translation>Главное меню</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Command %1</source>
        <translation>Команда %1</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>Start menu marker</source>
        <translation>Маркер меню запуска</translation>
    </message>
    <message>
        <source>Help break marker</source>
        <translation>Маркер разрыва перед справкой</translation>
    </message>
    <message>
        <source>Line kept as read, its command is not in the list: %1</source>
        <translation>Строка оставлена как прочитана, её команды нет в списке: %1</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Western (Windows-1252)</source>
        <translation>Западноевропейская (Windows-1252)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Кириллица (Windows-1251)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Центральноевропейская (Windows-1250)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Греческая (Windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Турецкая (Windows-1254)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>Иврит (Windows-1255)</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>Арабская (Windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Балтийская (Windows-1257)</translation>
    </message>
    <message>
        <source>Vietnamese (Windows-1258)</source>
        <translation>Вьетнамская (Windows-1258)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>Тайская (Windows-874)</translation>
    </message>
    <message>
        <source>Japanese (Windows-932)</source>
        <translation>Японская (Windows-932)</translation>
    </message>
    <message>
        <source>Chinese Simplified (Windows-936)</source>
        <translation>Китайская упрощённая (Windows-936)</translation>
    </message>
    <message>
        <source>Korean (Windows-949)</source>
        <translation>Корейская (Windows-949)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Windows-950)</source>
        <translation>Китайская традиционная (Windows-950)</translation>
    </message>
    <message>
        <source>Unicode (UTF-8 with BOM)</source>
        <translation>Юникод (UTF-8 с BOM)</translation>
    </message>
    <message>
        <source>The code page %1 is not available on this system.</source>
        <translation>Кодовая страница %1 недоступна в этой системе.</translation>
    </message>
    <message>
        <source>the bytes %1 %2</source>
        <translation>байты %1 %2</translation>
    </message>
    <message>
        <source>the byte %1</source>
        <translation>байт %1</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Это папка, а не файл.</translation>
    </message>
    <message>
        <source>It is a named pipe (FIFO), not a file.</source>
        <translation>Это именованный канал (FIFO), а не файл.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>Это устройство, а не файл.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>Это сокет, а не файл.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>%1 bytes (%2 %3)</source>
        <translation>%1 байт (%2 %3)</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <source>It is %1.</source>
        <translation>Размер файла: %1.</translation>
    </message>
    <message>
        <source>It is more than the limit of %1.</source>
        <translation>Файл больше предела в %1.</translation>
    </message>
    <message>
        <source>It holds bytes that are not UTF-8.</source>
        <translation>Файл содержит байты, недопустимые в UTF-8.</translation>
    </message>
    <message>
        <source>The text cannot be written as UTF-8.</source>
        <translation>Текст нельзя записать в UTF-8.</translation>
    </message>
    <message>
        <source>The code page %1 cannot hold the character %2.</source>
        <translation>В кодовой странице %1 нет символа %2.</translation>
    </message>
    <message>
        <source>It would be %1.</source>
        <translation>Размер файла был бы: %1.</translation>
    </message>
    <message>
        <source>%1 bytes, more than the limit of %2</source>
        <translation>%1 байт, больше предела в %2</translation>
    </message>
</context>
<context>
    <name>ToolbarControl</name>
    <message>
        <source>More buttons</source>
        <translation>Другие кнопки</translation>
    </message>
</context>
<context>
    <name>WorkProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Program icon</source>
        <translation>Значок программы</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>The Menuvell authors 2026</source>
        <translation>Авторы Menuvell, 2026</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Версия %1.%2.%3</translation>
    </message>
    <message>
        <source>Menuvell is a tool for modifying your Total Commander Main Menu or create a new one</source>
        <translation>Menuvell — программа для изменения главного меню Total Commander или создания нового</translation>
    </message>
</context>
<context>
    <name>frmCheckMenu</name>
    <message>
        <source>Check Menu</source>
        <translation>Проверка меню</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Проблемы</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Проблем не найдено.</translation>
    </message>
    <message>
        <source>1 problem:</source>
        <translation>1 проблема:</translation>
    </message>
    <message numerus="yes">
        <source>%n problems:</source>
        <translation>
            <numerusform>%n проблема:</numerusform>
            <numerusform>%n проблемы:</numerusform>
            <numerusform>%n проблем:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Текст справки</translation>
    </message>
    <message>
        <source>Can&apos;t open file: %1</source>
        <translation>Не удаётся открыть файл: %1</translation>
    </message>
    <message>
        <source>ReadMe file not found </source>
        <translation>Файл справки не найден </translation>
    </message>
    <message>
        <source>This help is shown in English.</source>
        <translation>Справка показана на английском языке.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Cannot find command 

%1      
</source>
        <translation>Команда не найдена

%1      
</translation>
    </message>
    <message>
        <source>Filter commands</source>
        <translation>Фильтр команд</translation>
    </message>
    <message>
        <source>%1 of 1 command</source>
        <extracomment>%1 is how many of the one command the filter shows (0 or 1)</extracomment>
        <translation>%1 из 1 команды</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n commands</source>
        <extracomment>%1 is how many commands the filter shows, %n how many there are</extracomment>
        <translation>
            <numerusform>%1 из %n команды</numerusform>
            <numerusform>%1 из %n команд</numerusform>
            <numerusform>%1 из %n команд</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Cannot read the command list
%1
%2</source>
        <translation>Не удаётся прочитать список команд
%1
%2</translation>
    </message>
    <message>
        <source>Please enter Total Commander installation folder?</source>
        <translation>Укажите папку, в которую установлен Total Commander:</translation>
    </message>
    <message>
        <source>Not a menu command: its code is negative</source>
        <translation>Не команда меню: её код отрицательный</translation>
    </message>
    <message>
        <source>Sorry you cannot repeat this item</source>
        <translation>Этот элемент нельзя дублировать.</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Commands in Totalcmd.inc = %1    

Commands in Main Menu = %2</source>
        <translation>Команд в Totalcmd.inc = %1    

Команд в главном меню = %2</translation>
    </message>
    <message>
        <source>

User commands = %1</source>
        <translation>

Команд пользователя = %1</translation>
    </message>
    <message>
        <source>Cannot read the user commands file
%1
%2</source>
        <translation>Не удаётся прочитать файл команд пользователя
%1
%2</translation>
    </message>
    <message>
        <source>&amp;Code Page</source>
        <translation>Ко&amp;довая страница</translation>
    </message>
    <message>
        <source>&amp;Reopen in</source>
        <translation>&amp;Открыть заново в</translation>
    </message>
    <message>
        <source>&amp;Save in</source>
        <translation>&amp;Сохранять в</translation>
    </message>
    <message>
        <source>Cannot read the menu file
%1
%2</source>
        <translation>Не удаётся прочитать файл меню
%1
%2</translation>
    </message>
    <message>
        <source>The menu holds %1, which stands for no character in the code page it was read in; UTF-8 cannot hold it.</source>
        <translation>Меню содержит %1: в кодовой странице, в которой оно прочитано, этому не соответствует ни один символ, и в UTF-8 это записать нельзя.</translation>
    </message>
    <message>
        <source>Save changes to   %1
</source>
        <translation>Сохранить изменения в   %1
</translation>
    </message>
    <message>
        <source>The file
%1
was changed by another program since it was read. Overwrite it?</source>
        <translation>Файл
%1
изменён другой программой после чтения. Перезаписать его?</translation>
    </message>
    <message>
        <source>The file
%1
no longer exists. Save creates it again.</source>
        <translation>Файл
%1
больше не существует. «Сохранить» создаст его заново.</translation>
    </message>
    <message>
        <source>The file
%1
was changed by another program. Reload it and lose your changes?</source>
        <translation>Файл
%1
изменён другой программой. Загрузить его заново и потерять ваши изменения?</translation>
    </message>
    <message>
        <source>The file
%1
was changed by another program. Reload it?</source>
        <translation>Файл
%1
изменён другой программой. Загрузить его заново?</translation>
    </message>
    <message>
        <source>There is nothing to save!</source>
        <translation>Сохранять нечего!</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>&amp;Последние файлы</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Очистить список</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>Стат&amp;истика</translation>
    </message>
    <message>
        <source>C&amp;heck Menu...</source>
        <translation>Проверить &amp;меню...</translation>
    </message>
    <message>
        <source>&amp;Load User Commands...</source>
        <translation>Загрузить команды по&amp;льзователя...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Add &amp;Menu</source>
        <translation>Добавить &amp;меню</translation>
    </message>
    <message>
        <source>Add &amp;Submenu</source>
        <translation>Добавить п&amp;одменю</translation>
    </message>
    <message>
        <source>Add Se&amp;parator</source>
        <translation>Добавить &amp;разделитель</translation>
    </message>
    <message>
        <source>R&amp;epeat</source>
        <translation>&amp;Дублировать</translation>
    </message>
    <message>
        <source>S&amp;tart menu</source>
        <translation>Меню &amp;запуска</translation>
    </message>
    <message>
        <source>&amp;Help Break</source>
        <translation>Разрыв перед &amp;справкой</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Переименовать</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Вв&amp;ерх</translation>
    </message>
    <message>
        <source>Move Dow&amp;n</source>
        <translation>Вн&amp;из</translation>
    </message>
    <message>
        <source>Move T&amp;o...</source>
        <translation>Перемес&amp;тить в...</translation>
    </message>
    <message>
        <source>De&amp;finition</source>
        <translation>Опреде&amp;ление</translation>
    </message>
    <message>
        <source>F&amp;ind in Menu...</source>
        <translation>&amp;Найти в меню...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Панель инструментов</translation>
    </message>
    <message>
        <source>&amp;Vertical Panels</source>
        <translation>&amp;Вертикальные панели</translation>
    </message>
    <message>
        <source>&amp;Swap Panels</source>
        <translation>Поменять панели &amp;местами</translation>
    </message>
    <message>
        <source>&amp;Expand All Menus</source>
        <translation>&amp;Развернуть все меню</translation>
    </message>
    <message>
        <source>Sorted &amp;List</source>
        <translation>&amp;Сортированный список</translation>
    </message>
    <message>
        <source>&amp;Filter Commands</source>
        <translation>&amp;Фильтр команд</translation>
    </message>
    <message>
        <source>&amp;Preview Menu</source>
        <translation>Пре&amp;дпросмотр меню</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>Параме&amp;тры...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Разделы справки</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Определение</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Найти далее</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Найти ранее</translation>
    </message>
    <message>
        <source>Save Command As Text</source>
        <translation>Сохранять команды как имена</translation>
    </message>
    <message>
        <source>Save Command As Decimal</source>
        <translation>Сохранять команды как десятичные коды</translation>
    </message>
    <message>
        <source>Save Command As Hexadecimal</source>
        <translation>Сохранять команды как шестнадцатеричные коды</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Cannot write the character %1 (%2) in %3.
Save as UTF-8 with BOM instead?</source>
        <translation>Символ %1 (%2) нельзя записать в кодировке %3.
Сохранить в UTF-8 с BOM?</translation>
    </message>
    <message>
        <source>The folder of the file
%1
cannot be written to, so the file cannot be replaced in one safe step.
Write into the file itself? If the program or the system stops during that write, the file can be damaged.</source>
        <translation>Папка файла
%1
недоступна для записи, поэтому файл нельзя заменить за один безопасный шаг.
Записать прямо в сам файл? Если программа или система остановится во время записи, файл может быть повреждён.</translation>
    </message>
    <message>
        <source>Cannot write the menu file
%1
%2</source>
        <translation>Не удаётся записать файл меню
%1
%2</translation>
    </message>
    <message>
        <source>&amp;Keep Unchanged Lines</source>
        <translation>Сохранять &amp;неизменённые строки</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>  Menu is not empty
Are You Sure?</source>
        <translation>  Меню не пустое.
Вы уверены?</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Перетащить</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Переместить в</translation>
    </message>
    <message>
        <source>Add Menu</source>
        <translation>Добавить меню</translation>
    </message>
    <message>
        <source>Add Submenu</source>
        <translation>Добавить подменю</translation>
    </message>
    <message>
        <source>Add Separator</source>
        <translation>Добавить разделитель</translation>
    </message>
    <message>
        <source>, access key </source>
        <translation>, клавиша доступа </translation>
    </message>
    <message>
        <source>, shortcut </source>
        <translation>, сочетание клавиш </translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>The menu being edited</source>
        <translation>Редактируемое меню</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Разделитель</translation>
    </message>
    <message>
        <source>Start menu</source>
        <translation>Меню запуска</translation>
    </message>
    <message>
        <source>Help break</source>
        <translation>Разрыв перед справкой</translation>
    </message>
    <message>
        <source>. Warning: </source>
        <translation>. Предупреждение: </translation>
    </message>
    <message>
        <source>Rename menu item</source>
        <translation>Переименование пункта меню</translation>
    </message>
    <message>
        <source>Rename command</source>
        <translation>Переименование команды</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Команды</translation>
    </message>
    <message>
        <source>Every command; a double-click or Space puts one into the menu or takes it out again</source>
        <translation>Все команды; двойной щелчок или пробел добавляет команду в меню или убирает её оттуда</translation>
    </message>
    <message>
        <source>In the menu</source>
        <translation>В меню</translation>
    </message>
    <message>
        <source>Not in the menu</source>
        <translation>Не в меню</translation>
    </message>
    <message>
        <source>Splitter bar</source>
        <translation>Разделитель панелей</translation>
    </message>
    <message>
        <source>Shares the window between the menu and the commands; the arrow keys move it</source>
        <translation>Делит окно между меню и командами; перемещается клавишами со стрелками</translation>
    </message>
    <message>
        <source>Save format</source>
        <translation>Формат сохранения</translation>
    </message>
    <message>
        <source>Save &amp;Format</source>
        <translation>&amp;Формат сохранения</translation>
    </message>
    <message>
        <source>Sort &amp;By</source>
        <translation>Сортировать п&amp;о</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Описание</translation>
    </message>
    <message>
        <source>&amp;Command</source>
        <translation>&amp;Команда</translation>
    </message>
    <message>
        <source>C&amp;ode</source>
        <translation>Ко&amp;д</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Move To...</source>
        <translation>Переместить в...</translation>
    </message>
    <message>
        <source>Sort Command List</source>
        <translation>Сортировать список команд</translation>
    </message>
    <message>
        <source>Find in the menu:</source>
        <translation>Найти в меню:</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>
The menu stays in %1.</source>
        <translation>
Меню остаётся в кодовой странице %1.</translation>
    </message>
    <message>
        <source>
This file no longer exists.</source>
        <translation>
Этого файла больше нет.</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Открытие %1...</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>Сохранение %1...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>Вставка...</translation>
    </message>
</context>
<context>
    <name>frmMoveTo</name>
    <message>
        <source>Menus</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Move to...</source>
        <translation>Переместить в...</translation>
    </message>
    <message>
        <source>Move the selected item to the menu:</source>
        <translation>Переместить выбранный элемент в меню:</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Visual Efficts</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Menu Tree Style </source>
        <translation>Стиль дерева </translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Grid Lines</source>
        <translation>Линии сетки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>frmPreview</name>
    <message>
        <source>Preview Menu</source>
        <translation>Предпросмотр меню</translation>
    </message>
    <message>
        <source>Menu preview</source>
        <translation>Предпросмотр меню</translation>
    </message>
    <message>
        <source>(Start menu)</source>
        <translation>(Меню запуска)</translation>
    </message>
    <message>
        <source>Help break</source>
        <translation>Разрыв перед справкой</translation>
    </message>
</context>
</TS>
