<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>There was not enough memory for this command. The menu is as it was before it.</source>
        <translation>内存不足，无法执行此命令。菜单保持执行前的状态。</translation>
    </message>
</context>
<context>
    <name>FilterBox</name>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>FolderPrompt</name>
    <message>
        <source>&amp;Browse...</source>
        <translation>浏览(&amp;B)...</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>%1 is the step undone, e.g. Delete &quot;&amp;Files&quot;</extracomment>
        <translation>撤销：%1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>%1 is the step redone, e.g. Delete &quot;&amp;Files&quot;</extracomment>
        <translation>重做：%1</translation>
    </message>
    <message>
        <source>Undoing...</source>
        <translation>正在撤销...</translation>
    </message>
    <message>
        <source>Redoing...</source>
        <translation>正在重做...</translation>
    </message>
</context>
<context>
    <name>ListAccessible</name>
    <message>
        <source>Sorted ascending</source>
        <translation>升序排列</translation>
    </message>
    <message>
        <source>Sorted descending</source>
        <translation>降序排列</translation>
    </message>
</context>
<context>
    <name>MenuCheck</name>
    <message>
        <source>The command &quot;%1&quot; is not in the command list</source>
        <translation>命令 &quot;%1&quot; 不在命令列表中</translation>
    </message>
    <message>
        <source>The command &quot;%1&quot; is not a menu command</source>
        <translation>命令 &quot;%1&quot; 不是菜单命令</translation>
    </message>
    <message>
        <source>The caption ends in a lone &quot;&amp;&quot;</source>
        <translation>标题以单独的 &quot;&amp;&quot; 结尾</translation>
    </message>
    <message>
        <source>The access key &quot;%1&quot; is also used by &quot;%2&quot; in the same menu</source>
        <translation>同一菜单中的 &quot;%2&quot; 也使用访问键 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>STARTMENU is given more than once</source>
        <translation>STARTMENU 出现了多次</translation>
    </message>
    <message>
        <source>HELP_BREAK is given more than once</source>
        <translation>HELP_BREAK 出现了多次</translation>
    </message>
    <message>
        <source>The menu is empty</source>
        <translation>菜单为空</translation>
    </message>
</context>
<context>
    <name>NodeKey</name>
    <message>
        <source>Main menu</source>
        <translation>主菜单</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Command %1</source>
        <translation>命令 %1</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>分隔线</translation>
    </message>
    <message>
        <source>Start menu marker</source>
        <translation>开始菜单标记</translation>
    </message>
    <message>
        <source>Help break marker</source>
        <translation>帮助分界标记</translation>
    </message>
    <message>
        <source>Line kept as read, its command is not in the list: %1</source>
        <translation>按读取时原样保留的行，其命令不在列表中：%1</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>注释</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Western (Windows-1252)</source>
        <translation>西欧 (Windows-1252)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>西里尔文 (Windows-1251)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>中欧 (Windows-1250)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>希腊文 (Windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>土耳其文 (Windows-1254)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>希伯来文 (Windows-1255)</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>阿拉伯文 (Windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>波罗的海文 (Windows-1257)</translation>
    </message>
    <message>
        <source>Vietnamese (Windows-1258)</source>
        <translation>越南文 (Windows-1258)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>泰文 (Windows-874)</translation>
    </message>
    <message>
        <source>Japanese (Windows-932)</source>
        <translation>日文 (Windows-932)</translation>
    </message>
    <message>
        <source>Chinese Simplified (Windows-936)</source>
        <translation>简体中文 (Windows-936)</translation>
    </message>
    <message>
        <source>Korean (Windows-949)</source>
        <translation>韩文 (Windows-949)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Windows-950)</source>
        <translation>繁体中文 (Windows-950)</translation>
    </message>
    <message>
        <source>Unicode (UTF-8 with BOM)</source>
        <translation>Unicode (带 BOM 的 UTF-8)</translation>
    </message>
    <message>
        <source>The code page %1 is not available on this system.</source>
        <translation>此系统不支持代码页 %1。</translation>
    </message>
    <message>
        <source>the bytes %1 %2</source>
        <translation>字节 %1 %2</translation>
    </message>
    <message>
        <source>the byte %1</source>
        <translation>字节 %1</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>这是文件夹，不是文件。</translation>
    </message>
    <message>
        <source>It is a named pipe (FIFO), not a file.</source>
        <translation>这是命名管道 (FIFO)，不是文件。</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>这是设备，不是文件。</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>这是套接字，不是文件。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>这不是普通文件。</translation>
    </message>
    <message>
        <source>%1 bytes (%2 %3)</source>
        <translation>%1 字节 (%2 %3)</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>It is %1.</source>
        <translation>文件大小为 %1。</translation>
    </message>
    <message>
        <source>It is more than the limit of %1.</source>
        <translation>文件超过了 %1 的上限。</translation>
    </message>
    <message>
        <source>It holds bytes that are not UTF-8.</source>
        <translation>文件中含有不属于 UTF-8 的字节。</translation>
    </message>
    <message>
        <source>The text cannot be written as UTF-8.</source>
        <translation>文本无法以 UTF-8 写入。</translation>
    </message>
    <message>
        <source>The code page %1 cannot hold the character %2.</source>
        <translation>代码页 %1 无法容纳字符 %2。</translation>
    </message>
    <message>
        <source>It would be %1.</source>
        <translation>文件将为 %1。</translation>
    </message>
    <message>
        <source>%1 bytes, more than the limit of %2</source>
        <translation>%1 字节，超过了 %2 的上限</translation>
    </message>
</context>
<context>
    <name>ToolbarControl</name>
    <message>
        <source>More buttons</source>
        <translation>更多按钮</translation>
    </message>
</context>
<context>
    <name>WorkProgress</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Program icon</source>
        <translation>程序图标</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>分隔线</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>The Menuvell authors 2026</source>
        <translation>Menuvell 作者 2026</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>版本 %1.%2.%3</translation>
    </message>
    <message>
        <source>Menuvell is a tool for modifying your Total Commander Main Menu or create a new one</source>
        <translation>Menuvell 是一个用于修改 Total Commander 主菜单或新建主菜单的工具</translation>
    </message>
</context>
<context>
    <name>frmCheckMenu</name>
    <message>
        <source>Check Menu</source>
        <translation>检查菜单</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>未发现问题。</translation>
    </message>
    <message>
        <source>1 problem:</source>
        <translation>1 个问题：</translation>
    </message>
    <message numerus="yes">
        <source>%n problems:</source>
        <translation>
            <numerusform>%n 个问题：</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>帮助文本</translation>
    </message>
    <message>
        <source>Can&apos;t open file: %1</source>
        <translation>无法打开文件：%1</translation>
    </message>
    <message>
        <source>ReadMe file not found </source>
        <translation>找不到自述文件</translation>
    </message>
    <message>
        <source>This help is shown in English.</source>
        <translation>此帮助以英文显示。</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Cannot find command 

%1      
</source>
        <translation>找不到命令

%1      
</translation>
    </message>
    <message>
        <source>Filter commands</source>
        <translation>筛选命令</translation>
    </message>
    <message>
        <source>%1 of 1 command</source>
        <extracomment>%1 is how many of the one command the filter shows (0 or 1)</extracomment>
        <translation>显示 %1 条，共 1 条命令</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n commands</source>
        <extracomment>%1 is how many commands the filter shows, %n how many there are</extracomment>
        <translation>
            <numerusform>显示 %1 条，共 %n 条命令</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Cannot read the command list
%1
%2</source>
        <translation>无法读取命令列表
%1
%2</translation>
    </message>
    <message>
        <source>Please enter Total Commander installation folder?</source>
        <translation>请输入 Total Commander 的安装文件夹：</translation>
    </message>
    <message>
        <source>Not a menu command: its code is negative</source>
        <translation>不是菜单命令：其代码为负数</translation>
    </message>
    <message>
        <source>Sorry you cannot repeat this item</source>
        <translation>无法重复此项。</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Commands in Totalcmd.inc = %1    

Commands in Main Menu = %2</source>
        <translation>Totalcmd.inc 中的命令 = %1    

主菜单中的命令 = %2</translation>
    </message>
    <message>
        <source>

User commands = %1</source>
        <translation>

用户命令 = %1</translation>
    </message>
    <message>
        <source>Cannot read the user commands file
%1
%2</source>
        <translation>无法读取用户命令文件
%1
%2</translation>
    </message>
    <message>
        <source>&amp;Code Page</source>
        <translation>代码页(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Reopen in</source>
        <translation>重新打开为(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save in</source>
        <translation>保存为(&amp;S)</translation>
    </message>
    <message>
        <source>Cannot read the menu file
%1
%2</source>
        <translation>无法读取菜单文件
%1
%2</translation>
    </message>
    <message>
        <source>The menu holds %1, which stands for no character in the code page it was read in; UTF-8 cannot hold it.</source>
        <translation>菜单中含有%1，它在读取菜单时所用的代码页中不代表任何字符；UTF-8 无法容纳它。</translation>
    </message>
    <message>
        <source>Save changes to   %1
</source>
        <translation>保存更改到   %1
</translation>
    </message>
    <message>
        <source>The file
%1
was changed by another program since it was read. Overwrite it?</source>
        <translation>文件
%1
在读取之后已被其他程序更改。是否覆盖？</translation>
    </message>
    <message>
        <source>The file
%1
no longer exists. Save creates it again.</source>
        <translation>文件
%1
已不存在。保存时将重新创建它。</translation>
    </message>
    <message>
        <source>The file
%1
was changed by another program. Reload it and lose your changes?</source>
        <translation>文件
%1
已被其他程序更改。是否重新加载并放弃您的更改？</translation>
    </message>
    <message>
        <source>The file
%1
was changed by another program. Reload it?</source>
        <translation>文件
%1
已被其他程序更改。是否重新加载？</translation>
    </message>
    <message>
        <source>There is nothing to save!</source>
        <translation>没有可保存的内容！</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
要替换它吗？</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>最近的文件(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>清除列表(&amp;C)</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>统计(&amp;T)</translation>
    </message>
    <message>
        <source>C&amp;heck Menu...</source>
        <translation>检查菜单(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Load User Commands...</source>
        <translation>加载用户命令(&amp;L)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Add &amp;Menu</source>
        <translation>添加菜单(&amp;M)</translation>
    </message>
    <message>
        <source>Add &amp;Submenu</source>
        <translation>添加子菜单(&amp;S)</translation>
    </message>
    <message>
        <source>Add Se&amp;parator</source>
        <translation>添加分隔线(&amp;P)</translation>
    </message>
    <message>
        <source>R&amp;epeat</source>
        <translation>重复(&amp;E)</translation>
    </message>
    <message>
        <source>S&amp;tart menu</source>
        <translation>开始菜单(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help Break</source>
        <translation>帮助分界(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>剪切(&amp;C)</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>复制(&amp;Y)</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>粘贴(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>重命名(&amp;R)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>Move Dow&amp;n</source>
        <translation>下移(&amp;N)</translation>
    </message>
    <message>
        <source>Move T&amp;o...</source>
        <translation>移动到(&amp;O)...</translation>
    </message>
    <message>
        <source>De&amp;finition</source>
        <translation>定义(&amp;F)</translation>
    </message>
    <message>
        <source>F&amp;ind in Menu...</source>
        <translation>在菜单中查找(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>查看(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>工具栏(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Vertical Panels</source>
        <translation>垂直面板(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Swap Panels</source>
        <translation>交换面板(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Expand All Menus</source>
        <translation>展开所有菜单(&amp;E)</translation>
    </message>
    <message>
        <source>Sorted &amp;List</source>
        <translation>排序列表(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Filter Commands</source>
        <translation>筛选命令(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Preview Menu</source>
        <translation>预览菜单(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>选项(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>帮助主题(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>定义</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>查找下一个</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>查找上一个</translation>
    </message>
    <message>
        <source>Save Command As Text</source>
        <translation>以名称保存命令</translation>
    </message>
    <message>
        <source>Save Command As Decimal</source>
        <translation>以十进制代码保存命令</translation>
    </message>
    <message>
        <source>Save Command As Hexadecimal</source>
        <translation>以十六进制代码保存命令</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>Cannot write the character %1 (%2) in %3.
Save as UTF-8 with BOM instead?</source>
        <translation>无法以 %3 写入字符 %1 (%2)。
是否改为以带 BOM 的 UTF-8 保存？</translation>
    </message>
    <message>
        <source>The folder of the file
%1
cannot be written to, so the file cannot be replaced in one safe step.
Write into the file itself? If the program or the system stops during that write, the file can be damaged.</source>
        <translation>文件
%1
所在的文件夹不可写入，因此无法一步安全地替换该文件。
是否直接写入文件本身？如果在写入过程中程序或系统停止运行，文件可能会损坏。</translation>
    </message>
    <message>
        <source>Cannot write the menu file
%1
%2</source>
        <translation>无法写入菜单文件
%1
%2</translation>
    </message>
    <message>
        <source>&amp;Keep Unchanged Lines</source>
        <translation>保留未更改的行(&amp;K)</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>  Menu is not empty
Are You Sure?</source>
        <translation>  菜单不为空
确定吗？</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>拖放</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>移动到</translation>
    </message>
    <message>
        <source>Add Menu</source>
        <translation>添加菜单</translation>
    </message>
    <message>
        <source>Add Submenu</source>
        <translation>添加子菜单</translation>
    </message>
    <message>
        <source>Add Separator</source>
        <translation>添加分隔线</translation>
    </message>
    <message>
        <source>, access key </source>
        <translation>，访问键 </translation>
    </message>
    <message>
        <source>, shortcut </source>
        <translation>，快捷键 </translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>The menu being edited</source>
        <translation>正在编辑的菜单</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>分隔线</translation>
    </message>
    <message>
        <source>Start menu</source>
        <translation>开始菜单</translation>
    </message>
    <message>
        <source>Help break</source>
        <translation>帮助分界</translation>
    </message>
    <message>
        <source>. Warning: </source>
        <translation>。警告：</translation>
    </message>
    <message>
        <source>Rename menu item</source>
        <translation>重命名菜单项</translation>
    </message>
    <message>
        <source>Rename command</source>
        <translation>重命名命令</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Every command; a double-click or Space puts one into the menu or takes it out again</source>
        <translation>所有命令；双击或按空格键可将命令放入菜单，或再将其移出</translation>
    </message>
    <message>
        <source>In the menu</source>
        <translation>在菜单中</translation>
    </message>
    <message>
        <source>Not in the menu</source>
        <translation>不在菜单中</translation>
    </message>
    <message>
        <source>Splitter bar</source>
        <translation>分隔条</translation>
    </message>
    <message>
        <source>Shares the window between the menu and the commands; the arrow keys move it</source>
        <translation>在菜单和命令之间分配窗口；可用方向键移动</translation>
    </message>
    <message>
        <source>Save format</source>
        <translation>保存格式</translation>
    </message>
    <message>
        <source>Save &amp;Format</source>
        <translation>保存格式(&amp;F)</translation>
    </message>
    <message>
        <source>Sort &amp;By</source>
        <translation>排序方式(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>描述(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Command</source>
        <translation>命令(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;ode</source>
        <translation>代码(&amp;O)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Move To...</source>
        <translation>移动到...</translation>
    </message>
    <message>
        <source>Sort Command List</source>
        <translation>排序命令列表</translation>
    </message>
    <message>
        <source>Find in the menu:</source>
        <translation>在菜单中查找：</translation>
    </message>
    <message>
        <source>
The menu stays in %1.</source>
        <translation>
菜单仍保持为 %1。</translation>
    </message>
    <message>
        <source>
This file no longer exists.</source>
        <translation>
此文件已不存在。</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>语言(&amp;G)</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>正在打开 %1...</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>正在保存 %1...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>正在粘贴...</translation>
    </message>
</context>
<context>
    <name>frmMoveTo</name>
    <message>
        <source>Menus</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Move to...</source>
        <translation>移动到...</translation>
    </message>
    <message>
        <source>Move the selected item to the menu:</source>
        <translation>将所选项移动到菜单：</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Visual Efficts</source>
        <translation>视觉效果</translation>
    </message>
    <message>
        <source>Menu Tree Style </source>
        <translation>菜单树样式</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Grid Lines</source>
        <translation>网格线</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>frmPreview</name>
    <message>
        <source>Preview Menu</source>
        <translation>预览菜单</translation>
    </message>
    <message>
        <source>Menu preview</source>
        <translation>菜单预览</translation>
    </message>
    <message>
        <source>(Start menu)</source>
        <translation>（开始菜单）</translation>
    </message>
    <message>
        <source>Help break</source>
        <translation>帮助分界</translation>
    </message>
</context>
</TS>
