<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Application</name>
    <message>
        <source>There was not enough memory for this command. The menu is as it was before it.</source>
        <translation>No había memoria suficiente para este comando. El menú sigue como estaba antes.</translation>
    </message>
</context>
<context>
    <name>FilterBox</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>FolderPrompt</name>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>%1 is the step undone, e.g. Delete &quot;&amp;Files&quot;</extracomment>
        <translation>Deshacer: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>%1 is the step redone, e.g. Delete &quot;&amp;Files&quot;</extracomment>
        <translation>Rehacer: %1</translation>
    </message>
    <message>
        <source>Undoing...</source>
        <translation>Deshaciendo...</translation>
    </message>
    <message>
        <source>Redoing...</source>
        <translation>Rehaciendo...</translation>
    </message>
</context>
<context>
    <name>ListAccessible</name>
    <message>
        <source>Sorted ascending</source>
        <translation>Orden ascendente</translation>
    </message>
    <message>
        <source>Sorted descending</source>
        <translation>Orden descendente</translation>
    </message>
</context>
<context>
    <name>MenuCheck</name>
    <message>
        <source>The command &quot;%1&quot; is not in the command list</source>
        <translation>El comando &quot;%1&quot; no está en la lista de comandos</translation>
    </message>
    <message>
        <source>The command &quot;%1&quot; is not a menu command</source>
        <translation>El comando &quot;%1&quot; no es un comando de menú</translation>
    </message>
    <message>
        <source>The caption ends in a lone &quot;&amp;&quot;</source>
        <translation>El título termina en un &quot;&amp;&quot; suelto</translation>
    </message>
    <message>
        <source>The access key &quot;%1&quot; is also used by &quot;%2&quot; in the same menu</source>
        <translation>La tecla de acceso &quot;%1&quot; también la usa &quot;%2&quot; en el mismo menú</translation>
    </message>
    <message>
        <source>STARTMENU is given more than once</source>
        <translation>STARTMENU aparece más de una vez</translation>
    </message>
    <message>
        <source>HELP_BREAK is given more than once</source>
        <translation>HELP_BREAK aparece más de una vez</translation>
    </message>
    <message>
        <source>The menu is empty</source>
        <translation>El menú está vacío</translation>
    </message>
</context>
<context>
    <name>NodeKey</name>
    <message>
        <source>Main menu</source>
        <translation>Menú principal</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Command %1</source>
        <translation>Comando %1</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Start menu marker</source>
        <translation>Marcador del menú Inicio</translation>
    </message>
    <message>
        <source>Help break marker</source>
        <translation>Marcador del salto de ayuda</translation>
    </message>
    <message>
        <source>Line kept as read, its command is not in the list: %1</source>
        <translation>Línea conservada tal como se leyó, su comando no está en la lista: %1</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>Western (Windows-1252)</source>
        <translation>Europa occidental (Windows-1252)</translation>
    </message>
    <message>
        <source>Cyrillic (Windows-1251)</source>
        <translation>Cirílico (Windows-1251)</translation>
    </message>
    <message>
        <source>Central European (Windows-1250)</source>
        <translation>Europa central (Windows-1250)</translation>
    </message>
    <message>
        <source>Greek (Windows-1253)</source>
        <translation>Griego (Windows-1253)</translation>
    </message>
    <message>
        <source>Turkish (Windows-1254)</source>
        <translation>Turco (Windows-1254)</translation>
    </message>
    <message>
        <source>Hebrew (Windows-1255)</source>
        <translation>Hebreo (Windows-1255)</translation>
    </message>
    <message>
        <source>Arabic (Windows-1256)</source>
        <translation>Árabe (Windows-1256)</translation>
    </message>
    <message>
        <source>Baltic (Windows-1257)</source>
        <translation>Báltico (Windows-1257)</translation>
    </message>
    <message>
        <source>Vietnamese (Windows-1258)</source>
        <translation>Vietnamita (Windows-1258)</translation>
    </message>
    <message>
        <source>Thai (Windows-874)</source>
        <translation>Tailandés (Windows-874)</translation>
    </message>
    <message>
        <source>Japanese (Windows-932)</source>
        <translation>Japonés (Windows-932)</translation>
    </message>
    <message>
        <source>Chinese Simplified (Windows-936)</source>
        <translation>Chino simplificado (Windows-936)</translation>
    </message>
    <message>
        <source>Korean (Windows-949)</source>
        <translation>Coreano (Windows-949)</translation>
    </message>
    <message>
        <source>Chinese Traditional (Windows-950)</source>
        <translation>Chino tradicional (Windows-950)</translation>
    </message>
    <message>
        <source>Unicode (UTF-8 with BOM)</source>
        <translation>Unicode (UTF-8 con BOM)</translation>
    </message>
    <message>
        <source>The code page %1 is not available on this system.</source>
        <translation>La página de códigos %1 no está disponible en este sistema.</translation>
    </message>
    <message>
        <source>the bytes %1 %2</source>
        <translation>los bytes %1 %2</translation>
    </message>
    <message>
        <source>the byte %1</source>
        <translation>el byte %1</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>It is a named pipe (FIFO), not a file.</source>
        <translation>Es una canalización con nombre (FIFO), no un archivo.</translation>
    </message>
    <message>
        <source>It is a device, not a file.</source>
        <translation>Es un dispositivo, no un archivo.</translation>
    </message>
    <message>
        <source>It is a socket, not a file.</source>
        <translation>Es un socket, no un archivo.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>%1 bytes (%2 %3)</source>
        <translation>%1 bytes (%2 %3)</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>It is %1.</source>
        <translation>Ocupa %1.</translation>
    </message>
    <message>
        <source>It is more than the limit of %1.</source>
        <translation>Supera el límite de %1.</translation>
    </message>
    <message>
        <source>It holds bytes that are not UTF-8.</source>
        <translation>Contiene bytes que no son UTF-8.</translation>
    </message>
    <message>
        <source>The text cannot be written as UTF-8.</source>
        <translation>El texto no se puede escribir como UTF-8.</translation>
    </message>
    <message>
        <source>The code page %1 cannot hold the character %2.</source>
        <translation>La página de códigos %1 no puede representar el carácter %2.</translation>
    </message>
    <message>
        <source>It would be %1.</source>
        <translation>Ocuparía %1.</translation>
    </message>
    <message>
        <source>%1 bytes, more than the limit of %2</source>
        <translation>%1 bytes, por encima del límite de %2</translation>
    </message>
</context>
<context>
    <name>ToolbarControl</name>
    <message>
        <source>More buttons</source>
        <translation>Más botones</translation>
    </message>
</context>
<context>
    <name>WorkProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
    <message>
        <source>Divider</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>The Menuvell authors 2026</source>
        <translation>Los autores de Menuvell 2026</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
    <message>
        <source>Menuvell is a tool for modifying your Total Commander Main Menu or create a new one</source>
        <translation>Menuvell es una herramienta para modificar el menú principal de Total Commander o crear uno nuevo</translation>
    </message>
</context>
<context>
    <name>frmCheckMenu</name>
    <message>
        <source>Check Menu</source>
        <translation>Verificar el menú</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problemas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>No se encontraron problemas.</translation>
    </message>
    <message>
        <source>1 problem:</source>
        <translation>1 problema:</translation>
    </message>
    <message numerus="yes">
        <source>%n problems:</source>
        <translation>
            <numerusform>%n problema:</numerusform>
            <numerusform>%n problemas:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>frmHelp</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>Can&apos;t open file: %1</source>
        <translation>No se puede abrir el archivo: %1</translation>
    </message>
    <message>
        <source>ReadMe file not found </source>
        <translation>No se encontró el archivo de ayuda </translation>
    </message>
    <message>
        <source>This help is shown in English.</source>
        <translation>Esta ayuda se muestra en inglés.</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Cannot find command 

%1      
</source>
        <translation>No se encuentra el comando 

%1      
</translation>
    </message>
    <message>
        <source>Filter commands</source>
        <translation>Filtrar comandos</translation>
    </message>
    <message>
        <source>%1 of 1 command</source>
        <extracomment>%1 is how many of the one command the filter shows (0 or 1)</extracomment>
        <translation>%1 de 1 comando</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n commands</source>
        <extracomment>%1 is how many commands the filter shows, %n how many there are</extracomment>
        <translation>
            <numerusform>%1 de %n comando</numerusform>
            <numerusform>%1 de %n comandos</numerusform>
        </translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Cannot read the command list
%1
%2</source>
        <translation>No se puede leer la lista de comandos
%1
%2</translation>
    </message>
    <message>
        <source>Please enter Total Commander installation folder?</source>
        <translation>Indique la carpeta de instalación de Total Commander:</translation>
    </message>
    <message>
        <source>Not a menu command: its code is negative</source>
        <translation>No es un comando de menú: su código es negativo</translation>
    </message>
    <message>
        <source>Sorry you cannot repeat this item</source>
        <translation>Este elemento no se puede duplicar.</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Commands in Totalcmd.inc = %1    

Commands in Main Menu = %2</source>
        <translation>Comandos en Totalcmd.inc = %1    

Comandos en el menú principal = %2</translation>
    </message>
    <message>
        <source>

User commands = %1</source>
        <translation>

Comandos de usuario = %1</translation>
    </message>
    <message>
        <source>Cannot read the user commands file
%1
%2</source>
        <translation>No se puede leer el archivo de comandos de usuario
%1
%2</translation>
    </message>
    <message>
        <source>&amp;Code Page</source>
        <translation>&amp;Página de códigos</translation>
    </message>
    <message>
        <source>&amp;Reopen in</source>
        <translation>&amp;Reabrir en</translation>
    </message>
    <message>
        <source>&amp;Save in</source>
        <translation>&amp;Guardar en</translation>
    </message>
    <message>
        <source>Cannot read the menu file
%1
%2</source>
        <translation>No se puede leer el archivo de menú
%1
%2</translation>
    </message>
    <message>
        <source>The menu holds %1, which stands for no character in the code page it was read in; UTF-8 cannot hold it.</source>
        <translation>El menú contiene %1, sin carácter correspondiente en la página de códigos en que se leyó; UTF-8 no puede representarlo.</translation>
    </message>
    <message>
        <source>Save changes to   %1
</source>
        <translation>¿Guardar los cambios en   %1?
</translation>
    </message>
    <message>
        <source>The file
%1
was changed by another program since it was read. Overwrite it?</source>
        <translation>El archivo
%1
ha sido modificado por otro programa desde que se leyó. ¿Sobrescribirlo?</translation>
    </message>
    <message>
        <source>The file
%1
no longer exists. Save creates it again.</source>
        <translation>El archivo
%1
ya no existe. Guardar lo vuelve a crear.</translation>
    </message>
    <message>
        <source>The file
%1
was changed by another program. Reload it and lose your changes?</source>
        <translation>El archivo
%1
ha sido modificado por otro programa. ¿Volver a cargarlo y perder sus cambios?</translation>
    </message>
    <message>
        <source>The file
%1
was changed by another program. Reload it?</source>
        <translation>El archivo
%1
ha sido modificado por otro programa. ¿Volver a cargarlo?</translation>
    </message>
    <message>
        <source>There is nothing to save!</source>
        <translation>¡No hay nada que guardar!</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Recent Files</source>
        <translation>Archivos &amp;recientes</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>&amp;Borrar lista</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>Es&amp;tadísticas</translation>
    </message>
    <message>
        <source>C&amp;heck Menu...</source>
        <translation>&amp;Verificar el menú...</translation>
    </message>
    <message>
        <source>&amp;Load User Commands...</source>
        <translation>Cargar comandos de &amp;usuario...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Add &amp;Menu</source>
        <translation>Añadir &amp;menú</translation>
    </message>
    <message>
        <source>Add &amp;Submenu</source>
        <translation>Añadir &amp;submenú</translation>
    </message>
    <message>
        <source>Add Se&amp;parator</source>
        <translation>Añadir sep&amp;arador</translation>
    </message>
    <message>
        <source>R&amp;epeat</source>
        <translation>D&amp;uplicar</translation>
    </message>
    <message>
        <source>S&amp;tart menu</source>
        <translation>Menú &amp;Inicio</translation>
    </message>
    <message>
        <source>&amp;Help Break</source>
        <translation>Salto de a&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Cambiar &amp;nombre</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Su&amp;bir</translation>
    </message>
    <message>
        <source>Move Dow&amp;n</source>
        <translation>Ba&amp;jar</translation>
    </message>
    <message>
        <source>Move T&amp;o...</source>
        <translation>Mo&amp;ver a...</translation>
    </message>
    <message>
        <source>De&amp;finition</source>
        <translation>De&amp;finición</translation>
    </message>
    <message>
        <source>F&amp;ind in Menu...</source>
        <translation>Busca&amp;r en el menú...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Barra de &amp;herramientas</translation>
    </message>
    <message>
        <source>&amp;Vertical Panels</source>
        <translation>Paneles &amp;verticales</translation>
    </message>
    <message>
        <source>&amp;Swap Panels</source>
        <translation>&amp;Intercambiar paneles</translation>
    </message>
    <message>
        <source>&amp;Expand All Menus</source>
        <translation>&amp;Expandir todos los menús</translation>
    </message>
    <message>
        <source>Sorted &amp;List</source>
        <translation>&amp;Lista ordenada</translation>
    </message>
    <message>
        <source>&amp;Filter Commands</source>
        <translation>&amp;Filtrar comandos</translation>
    </message>
    <message>
        <source>&amp;Preview Menu</source>
        <translation>Vista &amp;previa del menú</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Help &amp;Topics</source>
        <translation>&amp;Temas de ayuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de Menuvell</translation>
    </message>
    <message>
        <source>Definition</source>
        <translation>Definición</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Buscar anterior</translation>
    </message>
    <message>
        <source>Save Command As Text</source>
        <translation>Guardar comandos como nombres</translation>
    </message>
    <message>
        <source>Save Command As Decimal</source>
        <translation>Guardar comandos como código decimal</translation>
    </message>
    <message>
        <source>Save Command As Hexadecimal</source>
        <translation>Guardar comandos como código hexadecimal</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Cannot write the character %1 (%2) in %3.
Save as UTF-8 with BOM instead?</source>
        <translation>No se puede escribir el carácter %1 (%2) en %3.
¿Guardar en UTF-8 con BOM en su lugar?</translation>
    </message>
    <message>
        <source>The folder of the file
%1
cannot be written to, so the file cannot be replaced in one safe step.
Write into the file itself? If the program or the system stops during that write, the file can be damaged.</source>
        <translation>La carpeta del archivo
%1
está protegida contra escritura, así que el archivo no se puede reemplazar en un solo paso seguro.
¿Escribir directamente en el archivo? Si el programa o el sistema se detiene durante la escritura, el archivo puede dañarse.</translation>
    </message>
    <message>
        <source>Cannot write the menu file
%1
%2</source>
        <translation>No se puede escribir el archivo de menú
%1
%2</translation>
    </message>
    <message>
        <source>&amp;Keep Unchanged Lines</source>
        <translation>&amp;Conservar las líneas sin cambios</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>  Menu is not empty
Are You Sure?</source>
        <translation>  El menú no está vacío.
¿Está seguro?</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Add Menu</source>
        <translation>Añadir menú</translation>
    </message>
    <message>
        <source>Add Submenu</source>
        <translation>Añadir submenú</translation>
    </message>
    <message>
        <source>Add Separator</source>
        <translation>Añadir separador</translation>
    </message>
    <message>
        <source>, access key </source>
        <translation>, tecla de acceso </translation>
    </message>
    <message>
        <source>, shortcut </source>
        <translation>, método abreviado </translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>The menu being edited</source>
        <translation>El menú que se está editando</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Start menu</source>
        <translation>Menú Inicio</translation>
    </message>
    <message>
        <source>Help break</source>
        <translation>Salto de ayuda</translation>
    </message>
    <message>
        <source>. Warning: </source>
        <translation>. Advertencia: </translation>
    </message>
    <message>
        <source>Rename menu item</source>
        <translation>Cambiar el nombre del elemento de menú</translation>
    </message>
    <message>
        <source>Rename command</source>
        <translation>Cambiar el nombre del comando</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Every command; a double-click or Space puts one into the menu or takes it out again</source>
        <translation>Todos los comandos; un doble clic o la barra espaciadora añade uno al menú o lo vuelve a quitar</translation>
    </message>
    <message>
        <source>In the menu</source>
        <translation>En el menú</translation>
    </message>
    <message>
        <source>Not in the menu</source>
        <translation>No está en el menú</translation>
    </message>
    <message>
        <source>Splitter bar</source>
        <translation>Barra divisoria</translation>
    </message>
    <message>
        <source>Shares the window between the menu and the commands; the arrow keys move it</source>
        <translation>Reparte la ventana entre el menú y los comandos; las teclas de flecha la mueven</translation>
    </message>
    <message>
        <source>Save format</source>
        <translation>Formato de guardado</translation>
    </message>
    <message>
        <source>Save &amp;Format</source>
        <translation>&amp;Formato de guardado</translation>
    </message>
    <message>
        <source>Sort &amp;By</source>
        <translation>O&amp;rdenar por</translation>
    </message>
    <message>
        <source>&amp;Description</source>
        <translation>&amp;Descripción</translation>
    </message>
    <message>
        <source>&amp;Command</source>
        <translation>&amp;Comando</translation>
    </message>
    <message>
        <source>C&amp;ode</source>
        <translation>Códig&amp;o</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Move To...</source>
        <translation>Mover a...</translation>
    </message>
    <message>
        <source>Sort Command List</source>
        <translation>Ordenar la lista de comandos</translation>
    </message>
    <message>
        <source>Find in the menu:</source>
        <translation>Buscar en el menú:</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>Idio&amp;ma</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>
The menu stays in %1.</source>
        <translation>
El menú sigue en %1.</translation>
    </message>
    <message>
        <source>
This file no longer exists.</source>
        <translation>
Este archivo ya no existe.</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Abriendo %1...</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>Guardando %1...</translation>
    </message>
    <message>
        <source>Pasting...</source>
        <translation>Pegando...</translation>
    </message>
</context>
<context>
    <name>frmMoveTo</name>
    <message>
        <source>Menus</source>
        <translation>Menús</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Move to...</source>
        <translation>Mover a...</translation>
    </message>
    <message>
        <source>Move the selected item to the menu:</source>
        <translation>Mover el elemento al menú:</translation>
    </message>
</context>
<context>
    <name>frmOptions</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Visual Efficts</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Menu Tree Style </source>
        <translation>Estilo del árbol </translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Grid Lines</source>
        <translation>Líneas de cuadrícula</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>frmPreview</name>
    <message>
        <source>Preview Menu</source>
        <translation>Vista previa del menú</translation>
    </message>
    <message>
        <source>Menu preview</source>
        <translation>Vista previa del menú</translation>
    </message>
    <message>
        <source>(Start menu)</source>
        <translation>(Menú Inicio)</translation>
    </message>
    <message>
        <source>Help break</source>
        <translation>Salto de ayuda</translation>
    </message>
</context>
</TS>
