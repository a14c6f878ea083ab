<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>There was not enough memory for this command. The menu is as it was before it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterBox</name>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderPrompt</name>
    <message>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListAccessible</name>
    <message>
        <source>Sorted ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorted descending</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuCheck</name>
    <message>
        <source>The command &quot;%1&quot; is not in the command list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The command &quot;%1&quot; is not a menu command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The caption ends in a lone &quot;&amp;&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The access key &quot;%1&quot; is also used by &quot;%2&quot; in the same menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STARTMENU is given more than once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HELP_BREAK is given more than once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The menu is empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NodeKey</name>
    <message>
        <source>Main menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start menu marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help break marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line kept as read, its command is not in the list: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Western (Windows-1252)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vietnamese (Windows-1258)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese (Windows-932)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese Simplified (Windows-936)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korean (Windows-949)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese Traditional (Windows-950)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unicode (UTF-8 with BOM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The code page %1 is not available on this system.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the bytes %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the byte %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a named pipe (FIFO), not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes (%2 %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is more than the limit of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It holds bytes that are not UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text cannot be written as UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The code page %1 cannot hold the character %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It would be %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes, more than the limit of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolbarControl</name>
    <message>
        <source>More buttons</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Program icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Menuvell authors 2026</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menuvell is a tool for modifying your Total Commander Main Menu or create a new one</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmCheckMenu</name>
    <message>
        <source>Check Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 problem:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n problems:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t open file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReadMe file not found </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This help is shown in English.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Cannot find command 

%1      
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of 1 command</source>
        <extracomment>%1 is how many of the one command the filter shows (0 or 1)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n commands</source>
        <extracomment>%1 is how many commands the filter shows, %n how many there are</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the command list
%1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter Total Commander installation folder?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a menu command: its code is negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry you cannot repeat this item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands in Totalcmd.inc = %1    

Commands in Main Menu = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

User commands = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the user commands file
%1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Code Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reopen in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the menu file
%1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The menu holds %1, which stands for no character in the code page it was read in; UTF-8 cannot hold it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to   %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file
%1
was changed by another program since it was read. Overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file
%1
no longer exists. Save creates it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file
%1
was changed by another program. Reload it and lose your changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file
%1
was changed by another program. Reload it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to save!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;heck Menu...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load User Commands...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Submenu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Se&amp;parator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;epeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tart menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help Break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Dow&amp;n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move T&amp;o...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De&amp;finition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ind in Menu...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vertical Panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Swap Panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Expand All Menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorted &amp;List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Filter Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preview Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Command As Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Command As Decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Command As Hexadecimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the character %1 (%2) in %3.
Save as UTF-8 with BOM instead?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder of the file
%1
cannot be written to, so the file cannot be replaced in one safe step.
Write into the file itself? If the program or the system stops during that write, the file can be damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the menu file
%1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep Unchanged Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Menu is not empty
Are You Sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Submenu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, access key </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, shortcut </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The menu being edited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help break</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Warning: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename menu item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every command; a double-click or Space puts one into the menu or takes it out again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not in the menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Splitter bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shares the window between the menu and the commands; the arrow keys move it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort &amp;By</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move To...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Command List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find in the menu:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
The menu stays in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
This file no longer exists.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmMoveTo</name>
    <message>
        <source>Menus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the selected item to the menu:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visual Efficts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu Tree Style </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmPreview</name>
    <message>
        <source>Preview Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Start menu)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help break</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
