<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>There was not enough memory for this command. The menu is as it was before it.</source>
        <translation>메모리가 부족하여 이 명령을 실행할 수 없습니다. 메뉴는 명령 실행 전 상태 그대로입니다.</translation>
    </message>
</context>
<context>
    <name>FilterBox</name>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>FolderPrompt</name>
    <message>
        <source>&amp;Browse...</source>
        <translation>찾아보기(&amp;B)...</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>%1 is the step undone, e.g. Delete &quot;&amp;Files&quot;</extracomment>
        <translation>실행 취소: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>%1 is the step redone, e.g. Delete &quot;&amp;Files&quot;</extracomment>
        <translation>다시 실행: %1</translation>
    </message>
    <message>
        <source>Undoing...</source>
        <translation>실행 취소 중...</translation>
    </message>
    <message>
        <source>Redoing...</source>
        <translation>다시 실행 중...</translation>
    </message>
</context>
<context>
    <name>ListAccessible</name>
    <message>
        <source>Sorted ascending</source>
        <translation>오름차순 정렬</translation>
    </message>
    <message>
        <source>Sorted descending</source>
        <translation>내림차순 정렬</translation>
    </message>
</context>
<context>
    <name>MenuCheck</name>
    <message>
        <source>The command &quot;%1&quot; is not in the command list</source>
        <translation>명령 &quot;%1&quot;이(가) 명령 목록에 없습니다</translation>
    </message>
    <message>
        <source>The command &quot;%1&quot; is not a menu command</source>
        <translation>명령 &quot;%1&quot;은(는) 메뉴 명령이 아닙니다</translation>
    </message>
    <message>
        <source>The caption ends in a lone &quot;&amp;&quot;</source>
        <translation>캡션이 단독 &quot;&amp;&quot;(으)로 끝납니다</translation>
    </message>
    <message>
        <source>The access key &quot;%1&quot; is also used by &quot;%2&quot; in the same menu</source>
        <translation>같은 메뉴의 &quot;%2&quot;도 액세스 키 &quot;%1&quot;을(를) 사용합니다</translation>
    </message>
    <message>
        <source>STARTMENU is given more than once</source>
        <translation>STARTMENU가 두 번 이상 있습니다</translation>
    </message>
    <message>
        <source>HELP_BREAK is given more than once</source>
        <translation>HELP_BREAK가 두 번 이상 있습니다</translation>
    </message>
    <message>
        <source>The menu is empty</source>
        <translation>메뉴가 비어 있습니다</translation>
    </message>
</context>
<context>
    <name>NodeKey</name>
    <message>
        <source>Main menu</source>
        <translation>주 메뉴</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>Command %1</source>
        <translation>명령 %1</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>구분선</translation>
    </message>
    <message>
        <source>Start menu marker</source>
        <translation>시작 메뉴 표시</translation>
    </message>
    <message>
        <source>Help break marker</source>
        <translation>도움말 구분 표시</translation>
    </message>
    <message>
        <source>Line kept as read, its command is not in the list: %1</source>
        <translation>읽은 그대로 유지된 줄, 해당 명령이 목록에 없음: %1</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>주석</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Western (Windows-1252)</source>
        <translation>서유럽어 (Windows-1252)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>키릴 자모 (Windows-1251)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>중앙 유럽어 (Windows-1250)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>그리스어 (Windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>터키어 (Windows-1254)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>히브리어 (Windows-1255)</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>아랍어 (Windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>발트어 (Windows-1257)</translation>
    </message>
    <message>
        <source>Vietnamese (Windows-1258)</source>
        <translation>베트남어 (Windows-1258)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>태국어 (Windows-874)</translation>
    </message>
    <message>
        <source>Japanese (Windows-932)</source>
        <translation>일본어 (Windows-932)</translation>
    </message>
    <message>
        <source>Chinese Simplified (Windows-936)</source>
        <translation>중국어 간체 (Windows-936)</translation>
    </message>
    <message>
        <source>Korean (Windows-949)</source>
        <translation>한국어 (Windows-949)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Windows-950)</source>
        <translation>중국어 번체 (Windows-950)</translation>
    </message>
    <message>
        <source>Unicode (UTF-8 with BOM)</source>
        <translation>유니코드 (BOM 포함 UTF-8)</translation>
    </message>
    <message>
        <source>The code page %1 is not available on this system.</source>
        <translation>이 시스템에서는 코드 페이지 %1을(를) 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>the bytes %1 %2</source>
        <translation>바이트 %1 %2</translation>
    </message>
    <message>
        <source>the byte %1</source>
        <translation>바이트 %1</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>파일이 아니라 폴더입니다.</translation>
    </message>
    <message>
        <source>It is a named pipe (FIFO), not a file.</source>
        <translation>파일이 아니라 명명된 파이프(FIFO)입니다.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>파일이 아니라 장치입니다.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>파일이 아니라 소켓입니다.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>%1 bytes (%2 %3)</source>
        <translation>%1바이트(%2 %3)</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>파일이 없습니다.</translation>
    </message>
    <message>
        <source>It is %1.</source>
        <translation>파일 크기가 %1.</translation>
    </message>
    <message>
        <source>It is more than the limit of %1.</source>
        <translation>파일 크기가 한도인 %1을(를) 넘습니다.</translation>
    </message>
    <message>
        <source>It holds bytes that are not UTF-8.</source>
        <translation>UTF-8이 아닌 바이트가 들어 있습니다.</translation>
    </message>
    <message>
        <source>The text cannot be written as UTF-8.</source>
        <translation>텍스트를 UTF-8로 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The code page %1 cannot hold the character %2.</source>
        <translation>코드 페이지 %1에는 문자 %2을(를) 담을 수 없습니다.</translation>
    </message>
    <message>
        <source>It would be %1.</source>
        <translation>저장하면 파일 크기가 %1.</translation>
    </message>
    <message>
        <source>%1 bytes, more than the limit of %2</source>
        <translation>%1바이트로, 한도인 %2을(를) 넘습니다</translation>
    </message>
</context>
<context>
    <name>ToolbarControl</name>
    <message>
        <source>More buttons</source>
        <translation>추가 단추</translation>
    </message>
</context>
<context>
    <name>WorkProgress</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Program icon</source>
        <translation>프로그램 아이콘</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>구분선</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 정보</translation>
    </message>
    <message>
        <source>The Menuvell authors 2026</source>
        <translation>Menuvell 제작자 2026</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>버전 %1.%2.%3</translation>
    </message>
    <message>
        <source>Menuvell is a tool for modifying your Total Commander Main Menu or create a new one</source>
        <translation>Menuvell은 Total Commander 주 메뉴를 수정하거나 새로 만드는 도구입니다</translation>
    </message>
</context>
<context>
    <name>frmCheckMenu</name>
    <message>
        <source>Check Menu</source>
        <translation>메뉴 검사</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>문제</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>문제가 없습니다.</translation>
    </message>
    <message>
        <source>1 problem:</source>
        <translation>문제 1개:</translation>
    </message>
    <message numerus="yes">
        <source>%n problems:</source>
        <translation>
            <numerusform>문제 %n개:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>도움말 텍스트</translation>
    </message>
    <message>
        <source>Can&apos;t open file: %1</source>
        <translation>파일을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>ReadMe file not found </source>
        <translation>도움말 파일을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>This help is shown in English.</source>
        <translation>이 도움말은 영어로 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Cannot find command 

%1      
</source>
        <translation>명령을 찾을 수 없습니다

%1      
</translation>
    </message>
    <message>
        <source>Filter commands</source>
        <translation>명령 필터</translation>
    </message>
    <message>
        <source>%1 of 1 command</source>
        <extracomment>%1 is how many of the one command the filter shows (0 or 1)</extracomment>
        <translation>명령 1개 중 %1개</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n commands</source>
        <extracomment>%1 is how many commands the filter shows, %n how many there are</extracomment>
        <translation>
            <numerusform>명령 %n개 중 %1개</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Cannot read the command list
%1
%2</source>
        <translation>명령 목록을 읽을 수 없습니다
%1
%2</translation>
    </message>
    <message>
        <source>Please enter Total Commander installation folder?</source>
        <translation>Total Commander 설치 폴더를 입력하십시오:</translation>
    </message>
    <message>
        <source>Not a menu command: its code is negative</source>
        <translation>메뉴 명령이 아님: 코드가 음수입니다</translation>
    </message>
    <message>
        <source>Sorry you cannot repeat this item</source>
        <translation>이 항목은 복제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>복제</translation>
    </message>
    <message>
        <source>Commands in Totalcmd.inc = %1    

Commands in Main Menu = %2</source>
        <translation>Totalcmd.inc의 명령 = %1    

주 메뉴의 명령 = %2</translation>
    </message>
    <message>
        <source>

User commands = %1</source>
        <translation>

사용자 명령 = %1</translation>
    </message>
    <message>
        <source>Cannot read the user commands file
%1
%2</source>
        <translation>사용자 명령 파일을 읽을 수 없습니다
%1
%2</translation>
    </message>
    <message>
        <source>&amp;Code Page</source>
        <translation>코드 페이지(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Reopen in</source>
        <translation>다음으로 다시 열기(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save in</source>
        <translation>다음으로 저장(&amp;S)</translation>
    </message>
    <message>
        <source>Cannot read the menu file
%1
%2</source>
        <translation>메뉴 파일을 읽을 수 없습니다
%1
%2</translation>
    </message>
    <message>
        <source>The menu holds %1, which stands for no character in the code page it was read in; UTF-8 cannot hold it.</source>
        <translation>메뉴에 %1이(가) 있는데, 이는 메뉴를 읽을 때 사용한 코드 페이지에서 어떤 문자도 나타내지 않으므로 UTF-8로는 담을 수 없습니다.</translation>
    </message>
    <message>
        <source>Save changes to   %1
</source>
        <translation>변경 내용을 %1에 저장하시겠습니까?
</translation>
    </message>
    <message>
        <source>The file
%1
was changed by another program since it was read. Overwrite it?</source>
        <translation>파일
%1
을(를) 읽은 뒤에 다른 프로그램이 변경했습니다. 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>The file
%1
no longer exists. Save creates it again.</source>
        <translation>파일
%1
이(가) 더 이상 없습니다. 저장하면 다시 만들어집니다.</translation>
    </message>
    <message>
        <source>The file
%1
was changed by another program. Reload it and lose your changes?</source>
        <translation>파일
%1
을(를) 다른 프로그램이 변경했습니다. 다시 불러오고 변경 내용을 버리시겠습니까?</translation>
    </message>
    <message>
        <source>The file
%1
was changed by another program. Reload it?</source>
        <translation>파일
%1
을(를) 다른 프로그램이 변경했습니다. 다시 불러오시겠습니까?</translation>
    </message>
    <message>
        <source>There is nothing to save!</source>
        <translation>저장할 내용이 없습니다!</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1이(가) 이미 있습니다.
바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>새로 만들기(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>열기(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>다른 이름으로 저장(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>최근 파일(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>목록 지우기(&amp;C)</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>통계(&amp;T)</translation>
    </message>
    <message>
        <source>C&amp;heck Menu...</source>
        <translation>메뉴 검사(&amp;H)...</translation>
    </message>
    <message>
        <source>&amp;Load User Commands...</source>
        <translation>사용자 명령 불러오기(&amp;L)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Add &amp;Menu</source>
        <translation>메뉴 추가(&amp;M)</translation>
    </message>
    <message>
        <source>Add &amp;Submenu</source>
        <translation>하위 메뉴 추가(&amp;S)</translation>
    </message>
    <message>
        <source>Add Se&amp;parator</source>
        <translation>구분선 추가(&amp;P)</translation>
    </message>
    <message>
        <source>R&amp;epeat</source>
        <translation>복제(&amp;E)</translation>
    </message>
    <message>
        <source>S&amp;tart menu</source>
        <translation>시작 메뉴(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help Break</source>
        <translation>도움말 구분(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>잘라내기(&amp;C)</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>복사(&amp;Y)</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>붙여넣기(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>이름 바꾸기(&amp;R)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>위로 이동(&amp;U)</translation>
    </message>
    <message>
        <source>Move Dow&amp;n</source>
        <translation>아래로 이동(&amp;N)</translation>
    </message>
    <message>
        <source>Move T&amp;o...</source>
        <translation>다른 메뉴로 이동(&amp;O)...</translation>
    </message>
    <message>
        <source>De&amp;finition</source>
        <translation>정의(&amp;F)</translation>
    </message>
    <message>
        <source>F&amp;ind in Menu...</source>
        <translation>메뉴에서 찾기(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>도구 모음(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Vertical Panels</source>
        <translation>세로 패널(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Swap Panels</source>
        <translation>패널 바꾸기(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Expand All Menus</source>
        <translation>모든 메뉴 펼치기(&amp;E)</translation>
    </message>
    <message>
        <source>Sorted &amp;List</source>
        <translation>정렬된 목록(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Filter Commands</source>
        <translation>명령 필터(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Preview Menu</source>
        <translation>메뉴 미리 보기(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>옵션(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>도움말 항목(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>정보(&amp;A)</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>정의</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>다음 찾기</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>이전 찾기</translation>
    </message>
    <message>
        <source>Save Command As Text</source>
        <translation>명령을 이름으로 저장</translation>
    </message>
    <message>
        <source>Save Command As Decimal</source>
        <translation>명령을 10진수 코드로 저장</translation>
    </message>
    <message>
        <source>Save Command As Hexadecimal</source>
        <translation>명령을 16진수 코드로 저장</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>명령</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>코드</translation>
    </message>
    <message>
        <source>Cannot write the character %1 (%2) in %3.
Save as UTF-8 with BOM instead?</source>
        <translation>문자 %1 (%2)을(를) %3(으)로 쓸 수 없습니다.
대신 BOM 포함 UTF-8로 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>The folder of the file
%1
cannot be written to, so the file cannot be replaced in one safe step.
Write into the file itself? If the program or the system stops during that write, the file can be damaged.</source>
        <translation>파일
%1
이(가) 있는 폴더에 쓸 수 없으므로 파일을 한 번에 안전하게 바꿀 수 없습니다.
파일 자체에 직접 쓰시겠습니까? 쓰는 도중에 프로그램이나 시스템이 멈추면 파일이 손상될 수 있습니다.</translation>
    </message>
    <message>
        <source>Cannot write the menu file
%1
%2</source>
        <translation>메뉴 파일을 쓸 수 없습니다
%1
%2</translation>
    </message>
    <message>
        <source>&amp;Keep Unchanged Lines</source>
        <translation>변경되지 않은 줄 유지(&amp;K)</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>  Menu is not empty
Are You Sure?</source>
        <translation>  메뉴가 비어 있지 않습니다
정말 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>끌어 놓기</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>다른 메뉴로 이동</translation>
    </message>
    <message>
        <source>Add Menu</source>
        <translation>메뉴 추가</translation>
    </message>
    <message>
        <source>Add Submenu</source>
        <translation>하위 메뉴 추가</translation>
    </message>
    <message>
        <source>Add Separator</source>
        <translation>구분선 추가</translation>
    </message>
    <message>
        <source>, access key </source>
        <translation>, 액세스 키 </translation>
    </message>
    <message>
        <source>, shortcut </source>
        <translation>, 바로 가기 키 </translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>The menu being edited</source>
        <translation>편집 중인 메뉴</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>구분선</translation>
    </message>
    <message>
        <source>Start menu</source>
        <translation>시작 메뉴</translation>
    </message>
    <message>
        <source>Help break</source>
        <translation>도움말 구분</translation>
    </message>
    <message>
        <source>. Warning: </source>
        <translation>. 경고: </translation>
    </message>
    <message>
        <source>Rename menu item</source>
        <translation>메뉴 항목 이름 바꾸기</translation>
    </message>
    <message>
        <source>Rename command</source>
        <translation>명령 이름 바꾸기</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>명령</translation>
    </message>
    <message>
        <source>Every command; a double-click or Space puts one into the menu or takes it out again</source>
        <translation>모든 명령. 두 번 클릭하거나 스페이스바를 누르면 명령을 메뉴에 넣거나 다시 뺍니다</translation>
    </message>
    <message>
        <source>In the menu</source>
        <translation>메뉴에 있음</translation>
    </message>
    <message>
        <source>Not in the menu</source>
        <translation>메뉴에 없음</translation>
    </message>
    <message>
        <source>Splitter bar</source>
        <translation>분할 막대</translation>
    </message>
    <message>
        <source>Shares the window between the menu and the commands; the arrow keys move it</source>
        <translation>창을 메뉴와 명령으로 나눕니다. 화살표 키로 움직입니다</translation>
    </message>
    <message>
        <source>Save format</source>
        <translation>저장 형식</translation>
    </message>
    <message>
        <source>Save &amp;Format</source>
        <translation>저장 형식(&amp;F)</translation>
    </message>
    <message>
        <source>Sort &amp;By</source>
        <translation>정렬 기준(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>설명(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Command</source>
        <translation>명령(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;ode</source>
        <translation>코드(&amp;O)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Move To...</source>
        <translation>다른 메뉴로 이동...</translation>
    </message>
    <message>
        <source>Sort Command List</source>
        <translation>명령 목록 정렬</translation>
    </message>
    <message>
        <source>Find in the menu:</source>
        <translation>메뉴에서 찾기:</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>언어(&amp;G)</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source>
The menu stays in %1.</source>
        <translation>
메뉴는 %1(으)로 유지됩니다.</translation>
    </message>
    <message>
        <source>
This file no longer exists.</source>
        <translation>
이 파일은 더 이상 없습니다.</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>%1 여는 중...</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>%1 저장 중...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>붙여넣는 중...</translation>
    </message>
</context>
<context>
    <name>frmMoveTo</name>
    <message>
        <source>Menus</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Move to...</source>
        <translation>다른 메뉴로 이동...</translation>
    </message>
    <message>
        <source>Move the selected item to the menu:</source>
        <translation>선택한 항목을 옮길 메뉴:</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Visual Efficts</source>
        <translation>시각 효과</translation>
    </message>
    <message>
        <source>Menu Tree Style </source>
        <translation>메뉴 트리 스타일</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>글꼴 이름</translation>
    </message>
    <message>
        <source>Grid Lines</source>
        <translation>눈금선</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>frmPreview</name>
    <message>
        <source>Preview Menu</source>
        <translation>메뉴 미리 보기</translation>
    </message>
    <message>
        <source>Menu preview</source>
        <translation>메뉴 미리 보기</translation>
    </message>
    <message>
        <source>(Start menu)</source>
        <translation>(시작 메뉴)</translation>
    </message>
    <message>
        <source>Help break</source>
        <translation>도움말 구분</translation>
    </message>
</context>
</TS>
