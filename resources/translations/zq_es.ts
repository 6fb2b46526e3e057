<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Zq</source>
        <translation>Acerca de Zq</translation>
    </message>
    <message>
        <source>Zq</source>
        <translation>Zq</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>BaseProgressDlg</name>
    <message>
        <source>Archiving...    Completed</source>
        <translation>Comprimiendo...    Completado</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Tiempo transcurrido:</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation>Tiempo restante:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>Tamaño original:</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <translation>Tamaño comprimido:</translation>
    </message>
    <message>
        <source>close this window when finished</source>
        <translation>cerrar esta ventana al terminar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abortar</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>CArcDlg</name>
    <message>
        <source>archive</source>
        <comment>IDS_ARC_DLG</comment>
        <translation>archivo comprimido</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Contraseña incorrecta, solo se admiten caracteres latinos</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>IDS_STORE</comment>
        <translation>Solo almacenar</translation>
    </message>
    <message>
        <source>Smart</source>
        <comment>IDS_SMART</comment>
        <translation>Inteligente</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>IDS_CLASSIC</comment>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>IDS_MAXIMUM</comment>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Ultra</source>
        <comment>IDS_ULTRA</comment>
        <translation>Ultra</translation>
    </message>
    <message>
        <source>Size should be an integer between 64kb and 10^20 - 1.
You can use KB, MB, GB, TB postfixes.</source>
        <comment>IDS_SIZE_WARNING</comment>
        <translation>El tamaño debe ser un número entero entre 64kb y 10^20 - 1.
Puede usar los sufijos KB, MB, GB y TB.</translation>
    </message>
    <message>
        <source>Choose archive target directory</source>
        <comment>IDS_AD_CHOOSE_ARCHIVE_TARGET</comment>
        <translation>Elegir la carpeta de destino del archivo comprimido</translation>
    </message>
    <message>
        <source>Less options</source>
        <comment>IDS_LESS_OPTIONS</comment>
        <translation>Menos opciones</translation>
    </message>
    <message>
        <source>More options</source>
        <comment>IDS_MORE_OPTIONS</comment>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Invalid size.
Note: volume size should be an integer
between 64kb and 10^20 - 1 bytes.</source>
        <comment>IDS_AD_INVALID_SIZE</comment>
        <translation>Tamaño no válido.
Nota: el tamaño del volumen debe ser un número entero
entre 64kb y 10^20 - 1 bytes.</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <comment>IDS_ARC_DLG_1</comment>
        <translation>Contraseña incorrecta, solo se admiten caracteres latinos</translation>
    </message>
    <message>
        <source>This version of Zq does not support Unicode passwords for ZIP.</source>
        <comment>IDS_ARC_DLG_2</comment>
        <translation>Esta versión de Zq no admite contraseñas Unicode para ZIP.</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Los caracteres de la contraseña son válidos</translation>
    </message>
</context>
<context>
    <name>CArchiveContentWidget</name>
    <message>
        <source>Not-Protected</source>
        <translation>No protegido</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Protegido</translation>
    </message>
</context>
<context>
    <name>CArchiveRebuild</name>
    <message>
        <source>1 entry could not be read, the archive was left as it was</source>
        <translation>No se pudo leer 1 entrada; el archivo comprimido quedó como estaba</translation>
    </message>
    <message>
        <source>%1 entries could not be read, the archive was left as it was</source>
        <translation>No se pudieron leer %1 entradas; el archivo comprimido quedó como estaba</translation>
    </message>
    <message>
        <source>the archive was left as it was</source>
        <translation>el archivo comprimido quedó como estaba</translation>
    </message>
</context>
<context>
    <name>CAskRepackDlg</name>
    <message>
        <source>Cannot edit %1 archive</source>
        <translation>No se puede editar el archivo comprimido %1</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <translation>Los archivos comprimidos Rar no se pueden modificar ni editar.
Es una restricción legal de la licencia de rar.
Lamentablemente no podemos hacer nada al respecto.

En su lugar, puede convertir este archivo comprimido a .zq o .zip;
todos los cambios se guardarán en el nuevo archivo.</translation>
    </message>
    <message>
        <source>Save as .zq</source>
        <translation>Guardar como .zq</translation>
    </message>
    <message>
        <source>Save as .zip</source>
        <translation>Guardar como .zip</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cannot edit %1 archive</source>
        <comment>IDS_ASKREP_TITLE</comment>
        <translation>No se puede editar el archivo comprimido %1</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_DESCRIPTION</comment>
        <translation>Los archivos comprimidos Rar no se pueden modificar ni editar.
Es una restricción legal de la licencia de rar.
Lamentablemente no podemos hacer nada al respecto.

En su lugar, puede convertir este archivo comprimido a .zq o .zip;
todos los cambios se guardarán en el nuevo archivo.</translation>
    </message>
    <message>
        <source>%1 archive cannot be modified or edited.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_NOTRAR_DESCRIPTION</comment>
        <translation>Los archivos comprimidos %1 no se pueden modificar ni editar.

En su lugar, puede convertir este archivo comprimido a .zq o .zip;
todos los cambios se guardarán en el nuevo archivo.</translation>
    </message>
</context>
<context>
    <name>CCmdProcessor</name>
    <message>
        <source>Choose extraction directory</source>
        <translation>Elegir la carpeta de extracción</translation>
    </message>
</context>
<context>
    <name>CCreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <comment>IDS_CREATE_NEW_FOLDER_TITLE</comment>
        <translation>Crear carpeta nueva</translation>
    </message>
</context>
<context>
    <name>CDeleteFilesDlg</name>
    <message>
        <source>Are you sure you want to delete selected file?</source>
        <comment>IDS_DD_SURE_TO_DELETE_FILE</comment>
        <translation>¿Está seguro de que desea eliminar el archivo seleccionado?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected folder?</source>
        <comment>IDS_DD_DELETE_SEL_FOLDER</comment>
        <translation>¿Está seguro de que desea eliminar la carpeta seleccionada?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <comment>IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS</comment>
        <translation>¿Está seguro de que desea eliminar los elementos seleccionados?</translation>
    </message>
    <message>
        <source>Unable to delete file.</source>
        <comment>IDS_DD_UDELETE_FILE</comment>
        <translation>No se puede eliminar el archivo.</translation>
    </message>
    <message>
        <source>Unable to delete folder.</source>
        <comment>IDS_DD_UNDELETE_FOLDER</comment>
        <translation>No se puede eliminar la carpeta.</translation>
    </message>
    <message>
        <source>Unable to delete multiple items</source>
        <comment>IDS_DD_UNABLE_TO_DELETE_MUL_TEMS</comment>
        <translation>No se pueden eliminar varios elementos</translation>
    </message>
    <message>
        <source>Unable to move file to the trash.</source>
        <comment>IDS_DD_UNMOVE_TO_TRASH_FILE</comment>
        <translation>No se puede mover el archivo a la papelera.</translation>
    </message>
    <message>
        <source>Unable to move folder to the trash.</source>
        <comment>IDS_UN_MOVE_TO_TRASH</comment>
        <translation>No se puede mover la carpeta a la papelera.</translation>
    </message>
    <message>
        <source>Unable to move multiple items to trash</source>
        <comment>IDS_DD_UNABLE_TO_MOVE</comment>
        <translation>No se pueden mover varios elementos a la papelera</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to delete this file?</source>
        <comment>IDS_DD_FILE_IS_READ_ONLY</comment>
        <translation>El archivo seleccionado es de solo lectura. 
¿Está seguro de que desea eliminar este archivo?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to delete this folder?</source>
        <comment>IDS_DD_SURE_DELETE_FOLDER</comment>
        <translation>La carpeta seleccionada es de solo lectura. 
¿Está seguro de que desea eliminar esta carpeta?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to delete the selected items?</source>
        <comment>IDS_DD_READ_ONLY</comment>
        <translation>Los elementos actuales son de solo lectura. 
¿Está seguro de que desea eliminar los elementos seleccionados?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to replace this file?</source>
        <comment>IDS_DD_REPLACE_FILE</comment>
        <translation>El archivo seleccionado es de solo lectura. 
¿Está seguro de que desea reemplazar este archivo?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to replace this folder?</source>
        <comment>IDS_DD_SURE_REPLACE_FOLDER</comment>
        <translation>La carpeta seleccionada es de solo lectura. 
¿Está seguro de que desea reemplazar esta carpeta?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to replace the selected items?</source>
        <comment>IDS_DD_READ_REPLACE</comment>
        <translation>Los elementos actuales son de solo lectura. 
¿Está seguro de que desea reemplazar los elementos seleccionados?</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>IDS_DD_DELETE</comment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <comment>IDS_DD_MOVE_TO_TRASH</comment>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DD_CANCEL</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Omitir todo</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Reemplazar todo</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>This entry is a link</source>
        <comment>IDS_DD_THIS_ENTRY_LINK</comment>
        <translation>Esta entrada es un enlace</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_DD_COMPUTING</comment>
        <translation>Calculando...</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nombre de la carpeta:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nombre del archivo:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <comment>IDS_DD_DATE_MODIFIED</comment>
        <translation>Fecha de modificación:</translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>IDS_DD_SIZE</comment>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <comment>IDS_DD_FILES_COUNT</comment>
        <translation>Número de archivos:</translation>
    </message>
    <message>
        <source>Folders count:</source>
        <comment>IDS_DD_FOLDERS_COUNT</comment>
        <translation>Número de carpetas:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <comment>IDS_DD_TOTAL_SIZE</comment>
        <translation>Tamaño total:</translation>
    </message>
</context>
<context>
    <name>CDesktopOpener</name>
    <message>
        <source>xdg-open crashed</source>
        <translation>xdg-open se bloqueó</translation>
    </message>
    <message>
        <source>xdg-open exited with code %1</source>
        <translation>xdg-open terminó con el código %1</translation>
    </message>
</context>
<context>
    <name>CDirArchHelper</name>
    <message>
        <source>Computer</source>
        <comment>IDS_DIR_COMPUTER</comment>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>File System (%1)</source>
        <comment>IDS_DIR_FILE_SYSTEM</comment>
        <translation>Sistema de archivos (%1)</translation>
    </message>
    <message>
        <source>%1 Filesystem</source>
        <translation>Sistema de archivos %1</translation>
    </message>
</context>
<context>
    <name>CDirArchItemModel</name>
    <message>
        <source>Name</source>
        <comment>IDS_DIR_NAME</comment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>IDS_DIR_SIZE</comment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>IDS_DIR_OTHER</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <comment>IDS_DIR_DATE_MODIFIED</comment>
        <translation>Fecha de modificación</translation>
    </message>
</context>
<context>
    <name>CEncryptionWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Archive is partially encrypted.</source>
        <translation>El archivo comprimido está cifrado parcialmente.</translation>
    </message>
    <message>
        <source>Some files in this archive are NOT password-protected.</source>
        <translation>Algunos archivos de este archivo comprimido NO están protegidos con contraseña.</translation>
    </message>
    <message>
        <source>Those files could have been added or replaced without proper authorization. </source>
        <translation>Esos archivos podrían haberse añadido o reemplazado sin la debida autorización. </translation>
    </message>
    <message>
        <source>They do not have secure icons and will be highlighted with red color.</source>
        <translation>No tienen iconos de seguridad y se resaltarán en rojo.</translation>
    </message>
    <message>
        <source>Thanks for the warning, continue</source>
        <translation>Gracias por la advertencia, continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CErrorHandlerDlg</name>
    <message>
        <source>CErrorHandlerDlg</source>
        <translation>CErrorHandlerDlg</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Extraer e ignorar errores</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Show as HTML</source>
        <comment>IDS_PD_HTML</comment>
        <translation>Mostrar como HTML</translation>
    </message>
</context>
<context>
    <name>CFilePropertiesWindow</name>
    <message>
        <source>properties</source>
        <comment>IDS_FP_PROPERTIES</comment>
        <translation>propiedades</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_FP_COMPUTING</comment>
        <translation>Calculando...</translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>IDS_FP_DRIVE</comment>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_FOLDER</comment>
        <translation>Carpeta de archivos</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_PRPERTIES</comment>
        <translation>Carpeta de archivos</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>IDS_FP_FILE</comment>
        <translation>Archivo %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln archivo</numerusform>
            <numerusform>%Ln archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln carpeta</numerusform>
            <numerusform>%Ln carpetas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>IDS_FP_FILES</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>CFileReplaceDlg</name>
    <message>
        <source>File already exists, replace?</source>
        <translation>El archivo ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>New file:</source>
        <translation>Archivo nuevo:</translation>
    </message>
    <message>
        <source>Original file:</source>
        <translation>Archivo original:</translation>
    </message>
    <message>
        <source>Replace original file 
with new one</source>
        <translation>Reemplazar el archivo original 
por el nuevo</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Reemplazar todo</translation>
    </message>
    <message>
        <source>Keep original file 
and skip new</source>
        <translation>Conservar el archivo original 
y omitir el nuevo</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Omitir todo</translation>
    </message>
    <message>
        <source>Keep original file 
and rename new</source>
        <translation>Conservar el archivo original 
y cambiar el nombre del nuevo</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Rename all</source>
        <translation>Cambiar nombre a todos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Folder with same name already exists</source>
        <comment>IDS_FRD_DIR_HEADER</comment>
        <translation>Ya existe una carpeta con el mismo nombre</translation>
    </message>
    <message>
        <source>Original folder:</source>
        <comment>IDS_FDR_DIR_ORIGINAL_FILE</comment>
        <translation>Carpeta original:</translation>
    </message>
    <message>
        <source>Replace original folder 
with new file</source>
        <comment>IDS_FRD_DIR_REPLACE_LABEL</comment>
        <translation>Reemplazar la carpeta original 
por el archivo nuevo</translation>
    </message>
    <message>
        <source>Keep original folder 
and skip new file</source>
        <comment>IDS_FRD_DIR_KEEP_LABEL</comment>
        <translation>Conservar la carpeta original 
y omitir el archivo nuevo</translation>
    </message>
    <message>
        <source>Keep original folder 
and rename new file</source>
        <comment>IDS_FRD_DIR_RENAME_LABEL</comment>
        <translation>Conservar la carpeta original 
y cambiar el nombre del archivo nuevo</translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>Zq Help</source>
        <translation>Ayuda de Zq</translation>
    </message>
</context>
<context>
    <name>CItemExistsDlg</name>
    <message>
        <source>Are you sure?</source>
        <translation>¿Está seguro?</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Nombre de la carpeta</translation>
    </message>
    <message>
        <source>Folder already exists.</source>
        <translation>La carpeta ya existe.</translation>
    </message>
    <message>
        <source>Extract anyway?</source>
        <translation>¿Extraer de todos modos?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Cambiar &amp;nombre</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Item already exists.</source>
        <comment>IED_ITEM_EXISTS</comment>
        <translation>El elemento ya existe.</translation>
    </message>
    <message>
        <source>Replace existing item?</source>
        <comment>IED_QUESTION_REPLACE</comment>
        <translation>¿Reemplazar el elemento existente?</translation>
    </message>
</context>
<context>
    <name>CMoveFilesDlg</name>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to move this folder?</source>
        <comment>IDS_DD_SURE_MOVE_FOLDER</comment>
        <translation>La carpeta seleccionada es de solo lectura. 
¿Está seguro de que desea mover esta carpeta?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to move this file?</source>
        <comment>IDS_DD_MOVE_FILE</comment>
        <translation>El archivo seleccionado es de solo lectura. 
¿Está seguro de que desea mover este archivo?</translation>
    </message>
</context>
<context>
    <name>CNewArchiveNameDlg</name>
    <message>
        <source>This archive already exists</source>
        <translation>Este archivo comprimido ya existe</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nombre del archivo:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Modificado:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Suggested name:</source>
        <translation>Nombre sugerido:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>COpenActionDlg</name>
    <message>
        <source>Remember my choice and never ask again</source>
        <translation>Recordar mi elección y no volver a preguntar</translation>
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
        <source>Set default action...</source>
        <comment>IDS_OPENACTIONDLG_CPP_OA_LINK</comment>
        <translation>Establecer acción predeterminada...</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) selected</source>
        <translation>
            <numerusform>%n carpeta seleccionada</numerusform>
            <numerusform>%n carpetas seleccionadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>%n archivo seleccionado</numerusform>
            <numerusform>%n archivos seleccionados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>%n elemento seleccionado</numerusform>
            <numerusform>%n elementos seleccionados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archive(s) selected</source>
        <translation>
            <numerusform>%n archivo comprimido seleccionado</numerusform>
            <numerusform>%n archivos comprimidos seleccionados</numerusform>
        </translation>
    </message>
    <message>
        <source>Always extract to existing folder</source>
        <translation>Extraer siempre en una carpeta existente</translation>
    </message>
    <message>
        <source>View in Zq</source>
        <translation>Ver en Zq</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Separate Folders</source>
        <translation>Carpetas separadas</translation>
    </message>
    <message>
        <source>&quot;%1%2&quot;</source>
        <translation>&quot;%1%2&quot;</translation>
    </message>
    <message>
        <source>&quot;%1/%2&quot;</source>
        <translation>&quot;%1/%2&quot;</translation>
    </message>
    <message>
        <source>New folder...</source>
        <translation>Nueva carpeta...</translation>
    </message>
    <message>
        <source>Existing folder...</source>
        <translation>Carpeta existente...</translation>
    </message>
    <message>
        <source>Extract to </source>
        <translation>Extraer en </translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>¿Dónde puedo obtener la contraseña?</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Se requiere contraseña</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <comment>IDS_PD_WRONG_PASSWORD</comment>
        <translation>Contraseña incorrecta, inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Archive is password protected!</source>
        <comment>IDS_PD_PASSWORD_PROTECTED</comment>
        <translation>¡El archivo comprimido está protegido con contraseña!</translation>
    </message>
    <message>
        <source>Archive name: </source>
        <comment>IDS_PD_FILENAME</comment>
        <translation>Nombre del archivo comprimido: </translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Nombre del archivo: </translation>
    </message>
</context>
<context>
    <name>CProgressDlgManager</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>No se puede leer ni escribir el archivo</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Algo salió mal y no se puede abrir el siguiente archivo</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Algo salió mal y no se puede leer el siguiente archivo</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Algo salió mal y no se puede escribir el siguiente archivo</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was left unchanged.</source>
        <translation>El archivo &quot;%1&quot; no se ha modificado.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was not created.</source>
        <translation>El archivo &quot;%1&quot; no se ha creado.</translation>
    </message>
    <message>
        <source>Files extracted to &quot;%1&quot; before the stop: %2</source>
        <translation>Archivos extraídos en &quot;%1&quot; antes de detenerse: %2</translation>
    </message>
    <message>
        <source>Files copied to &quot;%1&quot; before the stop: %2</source>
        <translation>Archivos copiados en &quot;%1&quot; antes de detenerse: %2</translation>
    </message>
    <message>
        <source>Files moved to &quot;%1&quot; before the stop: %2</source>
        <translation>Archivos movidos a &quot;%1&quot; antes de detenerse: %2</translation>
    </message>
</context>
<context>
    <name>CRepackDlg</name>
    <message>
        <source>File in the archive has been changed.</source>
        <comment>IDS_RD_WARNING</comment>
        <translation>Se ha modificado un archivo del archivo comprimido.</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nombre del archivo:</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <comment>IDS_RD_ARCNAME</comment>
        <translation>Nombre del archivo comprimido:</translation>
    </message>
    <message>
        <source>Would you like to save the edited file to the archive?</source>
        <comment>IDS_RD_REQUEST</comment>
        <translation>¿Desea guardar el archivo editado en el archivo comprimido?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CRepackProtectedDlg</name>
    <message>
        <source>This archive is password protected!</source>
        <translation>¡Este archivo comprimido está protegido con contraseña!</translation>
    </message>
    <message>
        <source>Some files in this archive are protected with password.</source>
        <translation>Algunos archivos de este archivo comprimido están protegidos con contraseña.</translation>
    </message>
    <message>
        <source>Would you like to encrypt these new files you are going to add to the archive?</source>
        <translation>¿Desea cifrar los archivos nuevos que va a añadir al archivo comprimido?</translation>
    </message>
    <message>
        <source>Yes, and I want to use old password</source>
        <translation>Sí, y quiero usar la contraseña anterior</translation>
    </message>
    <message>
        <source>I want to re-encrypt all files with new password</source>
        <translation>Quiero volver a cifrar todos los archivos con una contraseña nueva</translation>
    </message>
    <message>
        <source>I want to add new files with their own password</source>
        <translation>Quiero añadir los archivos nuevos con su propia contraseña</translation>
    </message>
    <message>
        <source>Skip encryption, add files without protection</source>
        <translation>Omitir el cifrado, añadir los archivos sin protección</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Añadir contraseña</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Contraseña incorrecta, solo se admiten caracteres latinos</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>La contraseña no puede estar vacía</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Los caracteres de la contraseña son válidos</translation>
    </message>
</context>
<context>
    <name>CScrollImage</name>
    <message>
        <source>%1   [page %2 of %3]</source>
        <translation>%1   [página %2 de %3]</translation>
    </message>
</context>
<context>
    <name>CShowModeButton</name>
    <message>
        <source>Show files in Zq</source>
        <comment>SFM_Zq_MANAGER</comment>
        <translation>Mostrar archivos en Zq</translation>
    </message>
    <message>
        <source>Show files in File Manager</source>
        <comment>SFM_FILE_MANAGER</comment>
        <translation>Mostrar archivos en el gestor de archivos</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>Test archive</source>
        <translation>Probar archivo comprimido</translation>
    </message>
    <message>
        <source>Select another archive</source>
        <translation>Seleccionar otro archivo comprimido</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Checking archive...</source>
        <translation>Comprobando el archivo comprimido...</translation>
    </message>
    <message>
        <source>File is not an archive or is broken.</source>
        <translation>El archivo no es un archivo comprimido o está dañado.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Contraseña no válida.</translation>
    </message>
    <message>
        <source>Seems like archive is ok.</source>
        <translation>Parece que el archivo comprimido está bien.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read.</source>
        <translation>El archivo comprimido está dañado: no se puede leer «%1».</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read (%2).</source>
        <translation>El archivo comprimido está dañado: no se puede leer «%1» (%2).</translation>
    </message>
    <message>
        <source>Archive is damaged. Entries that cannot be read: %1.</source>
        <translation>El archivo comprimido está dañado. Elementos que no se pueden leer: %1.</translation>
    </message>
    <message>
        <source>Entries that cannot be read: %1.</source>
        <translation>Elementos que no se pueden leer: %1.</translation>
    </message>
</context>
<context>
    <name>CTextCodecMenuBuilder</name>
    <message>
        <source>Unicode</source>
        <translation>Unicode</translation>
    </message>
    <message>
        <source>Western</source>
        <translation>Occidental</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Centroeuropeo</translation>
    </message>
    <message>
        <source>Southern European</source>
        <translation>Europeo meridional</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Báltico</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>Nórdico</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>Celta</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cirílico</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griego</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreo</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tailandés</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Select codepage</source>
        <translation>Seleccionar página de códigos</translation>
    </message>
</context>
<context>
    <name>CUnarcMan</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>No se puede leer ni escribir el archivo</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Algo salió mal y no se puede abrir el siguiente archivo</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Algo salió mal y no se puede leer el siguiente archivo</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Algo salió mal y no se puede escribir el siguiente archivo</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abortar</translation>
    </message>
</context>
<context>
    <name>CUpdateAvailableDlg</name>
    <message>
        <source>Zq update available</source>
        <translation>Actualización de Zq disponible</translation>
    </message>
</context>
<context>
    <name>CUpdateChecker</name>
    <message>
        <source>No update server is set up for this installation.</source>
        <translation>No hay ningún servidor de actualizaciones configurado para esta instalación.</translation>
    </message>
    <message>
        <source>This build of Zq has no key to verify updates with.</source>
        <translation>Esta compilación de Zq no tiene ninguna clave para verificar las actualizaciones.</translation>
    </message>
    <message>
        <source>The update server did not answer within a second.</source>
        <translation>El servidor de actualizaciones no respondió en un segundo.</translation>
    </message>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>El servidor de actualizaciones no respondió en %1 segundos.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>No se pudo contactar con el servidor de actualizaciones (%1).</translation>
    </message>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation>El servidor de actualizaciones respondió con el estado HTTP %1.</translation>
    </message>
    <message>
        <source>The update server&apos;s answer is not a signed update offer.</source>
        <translation>La respuesta del servidor de actualizaciones no es una oferta de actualización firmada.</translation>
    </message>
</context>
<context>
    <name>CUpdateDownloadedDlg</name>
    <message>
        <source>Zq update downloaded</source>
        <translation>Actualización de Zq descargada</translation>
    </message>
</context>
<context>
    <name>CUpdateUnavailableDlg</name>
    <message>
        <source>Zq Update</source>
        <translation>Actualización de Zq</translation>
    </message>
    <message>
        <source>You are using the latest version, update is not required.</source>
        <translation>Está usando la versión más reciente, no es necesario actualizar.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The check for updates could not be made.</source>
        <translation>No se pudo comprobar si hay actualizaciones.</translation>
    </message>
</context>
<context>
    <name>CUpdater</name>
    <message>
        <source>The update cannot be downloaded: Zq cannot take the lock that keeps downloads apart. Your cache folder may not be yours alone, or another user may hold the lock.</source>
        <translation>No se puede descargar la actualización: Zq no puede tomar el bloqueo que mantiene separadas las descargas. Es posible que su carpeta de caché no sea solo suya o que otro usuario tenga el bloqueo.</translation>
    </message>
</context>
<context>
    <name>CWelcomeDlg</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenido</translation>
    </message>
</context>
<context>
    <name>CZqFileIconProvider</name>
    <message>
        <source>Symbolic link to file</source>
        <translation>Enlace simbólico a un archivo</translation>
    </message>
    <message>
        <source>Symbolic link to folder</source>
        <translation>Enlace simbólico a una carpeta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Archivo %1</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Zq archive</source>
        <translation>Archivo comprimido Zq</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
</context>
<context>
    <name>CZqPack</name>
    <message>
        <source>the volume size is too small for the list of the archive&apos;s contents, which must fit into the first volume: choose a volume size of at least %1 KB</source>
        <translation>el tamaño del volumen es demasiado pequeño para la lista del contenido del archivo, que debe caber en el primer volumen: elija un tamaño de volumen de al menos %1 KB</translation>
    </message>
</context>
<context>
    <name>CreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <translation>Crear carpeta nueva</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>Introduzca el nombre de la carpeta nueva:</translation>
    </message>
    <message>
        <source>Unable to create folder with current name. Please enter new name.</source>
        <translation>No se puede crear una carpeta con este nombre. Introduzca un nombre nuevo.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ER</name>
    <message>
        <source>An error occurred during processing.</source>
        <translation>Se produjo un error durante el procesamiento.</translation>
    </message>
    <message>
        <source>An exception occurred during processing.</source>
        <translation>Se produjo una excepción durante el procesamiento.</translation>
    </message>
    <message>
        <source>Archive is damaged or broken.</source>
        <translation>El archivo comprimido está dañado.</translation>
    </message>
    <message>
        <source>File too big.</source>
        <translation>El archivo es demasiado grande.</translation>
    </message>
    <message>
        <source>Can&apos;t create archive file.</source>
        <translation>No se puede crear el archivo comprimido.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Contraseña incorrecta.</translation>
    </message>
    <message>
        <source>Can&apos;t create file - access denied.</source>
        <translation>No se puede crear el archivo: acceso denegado.</translation>
    </message>
    <message>
        <source>Not enough free space on target disk.</source>
        <translation>No hay suficiente espacio libre en el disco de destino.</translation>
    </message>
    <message>
        <source>Archive version isn&apos;t supported by this version of Zq.
 Try to update Zq.</source>
        <translation>Esta versión de Zq no admite la versión de este archivo comprimido.
 Actualice Zq.</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>No se puede leer el archivo</translation>
    </message>
    <message>
        <source>Can&apos;t write file</source>
        <translation>No se puede escribir el archivo</translation>
    </message>
    <message>
        <source>Missing archive parts.</source>
        <translation>Faltan partes del archivo comprimido.</translation>
    </message>
    <message>
        <source>Can&apos;t pack archive to itself.</source>
        <translation>No se puede comprimir un archivo en sí mismo.</translation>
    </message>
    <message>
        <source>This version does not support archiving of links.</source>
        <translation>Esta versión no permite archivar enlaces.</translation>
    </message>
    <message>
        <source>The file is empty. It might have been downloaded incorrectly.</source>
        <translation>El archivo está vacío. Puede que se haya descargado mal.</translation>
    </message>
    <message>
        <source>The file looks like an HTML document instead of being an archive. It might have been downloaded incorrectly.</source>
        <translation>El archivo parece un documento HTML y no un archivo comprimido. Puede que se haya descargado mal.</translation>
    </message>
    <message>
        <source>Can&apos;t create target directory.</source>
        <translation>No se puede crear la carpeta de destino.</translation>
    </message>
    <message>
        <source>Can&apos;t create target file.</source>
        <translation>No se puede crear el archivo de destino.</translation>
    </message>
    <message>
        <source>Can&apos;t move target file.</source>
        <translation>No se puede mover el archivo de destino.</translation>
    </message>
    <message>
        <source>Broken alias target.</source>
        <translation>Falta el destino del enlace.</translation>
    </message>
    <message>
        <source>Can&apos;t delete target.</source>
        <translation>No se puede eliminar el destino.</translation>
    </message>
    <message>
        <source>Can&apos;t create empty archive.</source>
        <translation>No se puede crear un archivo comprimido vacío.</translation>
    </message>
    <message>
        <source>Can&apos;t extract encrypted RAR archive: RAR decryption isn&apos;t supported.</source>
        <translation>No se puede extraer un archivo RAR cifrado: no se admite el descifrado de RAR.</translation>
    </message>
    <message>
        <source>This archive consists of several parts, each in separate file.</source>
        <translation>Este archivo comprimido consta de varias partes, cada una en un archivo distinto.</translation>
    </message>
    <message>
        <source>Cannot find some parts of the archive.</source>
        <translation>No se encuentran algunas partes del archivo comprimido.</translation>
    </message>
    <message>
        <source>Try to find missing files and extract again.</source>
        <translation>Busque los archivos que faltan y vuelva a extraer.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>¡Error!</translation>
    </message>
    <message>
        <source>Cannot extract files from archive.</source>
        <translation>No se pueden extraer los archivos del archivo comprimido.</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>No se puede abrir el archivo comprimido.</translation>
    </message>
</context>
<context>
    <name>FileProperties</name>
    <message>
        <source>File Properties</source>
        <translation>Propiedades del archivo</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Contiene:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Creado:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Modificado:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Último acceso:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Atributos:</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Solo lectura</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Oculto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>GuiQuestions</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be changed in &quot;%2&quot;: %3.</source>
        <translation>El archivo comprimido «%1» no se puede modificar en «%2»: %3.</translation>
    </message>
    <message>
        <source>Save the changed archive in another place?</source>
        <translation>¿Guardar el archivo comprimido modificado en otro lugar?</translation>
    </message>
    <message>
        <source>The archive cannot be changed</source>
        <translation>No se puede modificar el archivo comprimido</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be saved in &quot;%2&quot;: %3.</source>
        <translation>El archivo comprimido «%1» no se puede guardar en «%2»: %3.</translation>
    </message>
    <message>
        <source>Choose another place?</source>
        <translation>¿Elegir otro lugar?</translation>
    </message>
    <message>
        <source>The archive cannot be saved</source>
        <translation>No se puede guardar el archivo comprimido</translation>
    </message>
</context>
<context>
    <name>GuiUsage</name>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Opens the main window on the last location.</source>
        <translation>Abre la ventana principal en la última ubicación.</translation>
    </message>
    <message>
        <source>The same, with the welcome dialog.</source>
        <translation>Lo mismo, con el diálogo de bienvenida.</translation>
    </message>
    <message>
        <source>Applies the preferred open action to the file PATH; a folder opens in the main window.</source>
        <translation>Aplica la acción de apertura preferida al archivo PATH; una carpeta se abre en la ventana principal.</translation>
    </message>
    <message>
        <source>Opens FILE in the main window.</source>
        <translation>Abre FILE en la ventana principal.</translation>
    </message>
    <message>
        <source>Extracts the archives into DESTINATION; -SHOW opens it afterwards.</source>
        <translation>Extrae los archivos comprimidos en DESTINATION; -SHOW lo abre después.</translation>
    </message>
    <message>
        <source>Creates ARCHIVE from the sources.</source>
        <translation>Crea ARCHIVE a partir de los orígenes.</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>Muestra este texto.</translation>
    </message>
    <message>
        <source>@LIST names a UTF-8 file with one path a line. Commands, options, /welcome and /view are matched in any letter case.</source>
        <translation>@LIST indica un archivo UTF-8 con una ruta por línea. Los comandos, las opciones, /welcome y /view se reconocen sin distinguir mayúsculas y minúsculas.</translation>
    </message>
    <message>
        <source>An ARCHIVE or DESTINATION that begins with &quot;*&quot; is chosen in a dialog that starts with the rest.</source>
        <translation>Un ARCHIVE o DESTINATION que empieza por &quot;*&quot; se elige en un diálogo que parte del resto.</translation>
    </message>
</context>
<context>
    <name>ItemFailure</name>
    <message>
        <source>RAR decryption is not available</source>
        <translation>El descifrado de RAR no está disponible</translation>
    </message>
    <message>
        <source>the data of this entry is damaged (CRC or size mismatch)</source>
        <translation>los datos de esta entrada están dañados (no coincide el CRC o el tamaño)</translation>
    </message>
    <message>
        <source>cannot open an archive part</source>
        <translation>no se puede abrir una parte del archivo</translation>
    </message>
    <message>
        <source>archive part not open</source>
        <translation>la parte del archivo no está abierta</translation>
    </message>
    <message>
        <source>cannot read an archive part</source>
        <translation>no se puede leer una parte del archivo</translation>
    </message>
    <message>
        <source>damaged headers</source>
        <translation>encabezados dañados</translation>
    </message>
    <message>
        <source>its extended header cannot be read, so its own name is not known</source>
        <translation>su encabezado extendido no se puede leer, por lo que no se conoce su propio nombre</translation>
    </message>
    <message>
        <source>a sparse file of a pax archive is not extracted</source>
        <translation>no se extrae un archivo disperso de un archivo pax</translation>
    </message>
    <message>
        <source>unsupported compression method</source>
        <translation>método de compresión no admitido</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>error de datos</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>error de CRC</translation>
    </message>
    <message>
        <source>its data is not in the archive</source>
        <translation>sus datos no están en el archivo</translation>
    </message>
    <message>
        <source>unexpected end of data</source>
        <translation>fin inesperado de los datos</translation>
    </message>
    <message>
        <source>data after the end of its data</source>
        <translation>datos tras el final de sus datos</translation>
    </message>
    <message>
        <source>its data is not what the archive says</source>
        <translation>sus datos no son lo que indica el archivo</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>contraseña incorrecta</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>error %1</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, which is outside what is extracted</source>
        <translation>enlaza a «%1», que está fuera de lo que se extrae</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;: %2</source>
        <translation>enlaza a «%1»: %2</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, a file this extraction did not write</source>
        <translation>enlaza a «%1», un archivo que esta extracción no escribió</translation>
    </message>
    <message>
        <source>self-linked directory</source>
        <translation>carpeta enlazada a sí misma</translation>
    </message>
    <message>
        <source>%1 bytes read where the archive says %2</source>
        <translation>se leyeron %1 bytes donde el archivo indica %2</translation>
    </message>
    <message>
        <source>its data overlaps that of &quot;%1&quot;</source>
        <translation>sus datos se solapan con los de «%1»</translation>
    </message>
    <message>
        <source>its local header names it &quot;%1&quot;</source>
        <translation>su encabezado local lo llama «%1»</translation>
    </message>
    <message>
        <source>its data does not decode or fails its check</source>
        <translation>sus datos no se decodifican o no superan su comprobación</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored under the same name</source>
        <translation>«%1» está guardado con el mismo nombre</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>su nombre contiene un carácter NUL</translation>
    </message>
    <message>
        <source>its path holds an empty name</source>
        <translation>su ruta contiene un nombre vacío</translation>
    </message>
    <message>
        <source>its path leads outside the destination folder</source>
        <translation>su ruta lleva fuera de la carpeta de destino</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link out of the destination folder</source>
        <translation>su ruta lleva a través de un enlace simbólico fuera de la carpeta de destino</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link whose target does not exist</source>
        <translation>su ruta lleva a través de un enlace simbólico cuyo destino no existe</translation>
    </message>
    <message>
        <source>devices and FIFOs are not extracted</source>
        <translation>no se extraen dispositivos ni FIFO</translation>
    </message>
    <message>
        <source>an earlier item of the same name was extracted and is kept</source>
        <translation>se extrajo un elemento anterior con el mismo nombre y se conserva</translation>
    </message>
    <message>
        <source>a folder holds the name</source>
        <translation>una carpeta tiene ese nombre</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is a file that an earlier item was extracted to, which is kept</source>
        <translation>su carpeta «%1» es un archivo en el que se extrajo un elemento anterior, y se conserva</translation>
    </message>
    <message>
        <source>no password was given</source>
        <translation>no se indicó ninguna contraseña</translation>
    </message>
    <message>
        <source>password verifier mismatch</source>
        <translation>el verificador de la contraseña no coincide</translation>
    </message>
    <message>
        <source>damaged data, or a wrong password</source>
        <translation>datos dañados o una contraseña incorrecta</translation>
    </message>
    <message>
        <source>%1, or a wrong password</source>
        <translation>%1 o una contraseña incorrecta</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>encabezado dañado</translation>
    </message>
    <message>
        <source>its extended header is damaged</source>
        <translation>su encabezado extendido está dañado</translation>
    </message>
    <message>
        <source>no tar header before byte %1</source>
        <translation>ningún encabezado tar antes del byte %1</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 en el byte %2</translation>
    </message>
    <message>
        <source>unexpected end of archive</source>
        <translation>fin inesperado del archivo comprimido</translation>
    </message>
    <message>
        <source>unknown file type %1, not extracted</source>
        <translation>tipo de archivo desconocido %1, no extraído</translation>
    </message>
    <message>
        <source>the start of the archive is missing</source>
        <translation>falta el principio del archivo comprimido</translation>
    </message>
</context>
<context>
    <name>MoveFilesDlg</name>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Move all</source>
        <translation>Mover todo</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Omitir todo</translation>
    </message>
</context>
<context>
    <name>MyMain</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>No se puede abrir el archivo.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Este acceso directo ya no funcionará correctamente y se eliminará de la lista de archivos comprimidos recientes.</translation>
    </message>
    <message>
        <source>File or folder &quot;%1&quot; not found.</source>
        <translation>No se encontró el archivo o la carpeta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>ZqManager: cannot connect to the X display &quot;%1&quot;.</source>
        <translation>ZqManager: no se puede conectar con la pantalla X &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>NewArchiveDlg</name>
    <message>
        <source>New archive parameters</source>
        <translation>Parámetros del nuevo archivo comprimido</translation>
    </message>
    <message>
        <source>Select archive name and options</source>
        <translation>Seleccione el nombre y las opciones del archivo comprimido</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Archive format</source>
        <translation>Formato del archivo comprimido</translation>
    </message>
    <message>
        <source>Zq</source>
        <translation>Zq</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>Zip</translation>
    </message>
    <message>
        <source>Split archive</source>
        <translation>Dividir el archivo comprimido</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Añadir contraseña</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show symbols</source>
        <translation>Mostrar caracteres</translation>
    </message>
    <message>
        <source>Compression mode</source>
        <translation>Modo de compresión</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>¡Iniciar!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Zq Settings</source>
        <translation>Configuración de Zq</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Archive Password</source>
        <translation>Contraseña del archivo comprimido</translation>
    </message>
    <message>
        <source>This archive is password protected!</source>
        <translation>¡Este archivo comprimido está protegido con contraseña!</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <translation>Nombre del archivo comprimido:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nombre del archivo:</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Para continuar, debe pedir la contraseña al creador del archivo comprimido.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>mostrar caracteres</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PasswordVerifyDlg</name>
    <message>
        <source>Password verify</source>
        <translation>Verificar contraseña</translation>
    </message>
    <message>
        <source>Verify archive password</source>
        <translation>Verificar la contraseña del archivo comprimido</translation>
    </message>
    <message>
        <source>Entered text does not match archive password</source>
        <translation>El texto introducido no coincide con la contraseña del archivo comprimido</translation>
    </message>
    <message>
        <source>Please type the password again</source>
        <translation>Vuelva a escribir la contraseña</translation>
    </message>
    <message>
        <source>This archive will be encrypted with password.</source>
        <translation>Este archivo comprimido se cifrará con contraseña.</translation>
    </message>
    <message>
        <source>You will need to know the password to open the archive later.</source>
        <translation>Necesitará la contraseña para abrir el archivo comprimido más adelante.</translation>
    </message>
    <message>
        <source>Please make sure you memorize or write it down somewhere.</source>
        <translation>Asegúrese de memorizarla o de anotarla en algún lugar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Archives (</source>
        <translation>Archivos comprimidos (</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Choose archive</source>
        <comment>IDS_TOOLS_CHOOSE_ARCHIVE</comment>
        <translation>Elegir archivo comprimido</translation>
    </message>
    <message>
        <source>bytes</source>
        <comment>IDS_BYTES</comment>
        <translation>bytes</translation>
    </message>
    <message>
        <source>KB</source>
        <comment>IDS_KB</comment>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <comment>IDS_MB</comment>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <comment>IDS_GB</comment>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <comment>IDS_TB</comment>
        <translation>TB</translation>
    </message>
    <message>
        <source>PB</source>
        <comment>IDS_PB</comment>
        <translation>PB</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Archiving...</source>
        <comment>IDS_BW_ARCHIVING</comment>
        <translation>Comprimiendo...</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <comment>IDS_BW_EXTRACTING</comment>
        <translation>Extrayendo...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <comment>IDS_BW_COPYING</comment>
        <translation>Copiando...</translation>
    </message>
    <message>
        <source>Moving...</source>
        <comment>IDS_BW_MOVING</comment>
        <translation>Moviendo...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <comment>IDS_BW_DELETING</comment>
        <translation>Eliminando...</translation>
    </message>
    <message>
        <source>Repacking...</source>
        <comment>IDS_BW_REPACKING</comment>
        <translation>Recomprimiendo...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_ARCHIVING_OF</comment>
        <translation>Comprimiendo (%1 de %2)...</translation>
    </message>
    <message>
        <source>Extracting (%1 of %2)...</source>
        <comment>IDS_BW_EXTRACTING_OF</comment>
        <translation>Extrayendo (%1 de %2)...</translation>
    </message>
    <message>
        <source>Copying (%1 of %2)...</source>
        <comment>IDS_BW_COPYING_OF</comment>
        <translation>Copiando (%1 de %2)...</translation>
    </message>
    <message>
        <source>Moving (%1 of %2)...</source>
        <comment>IDS_BW_MOVING_OF</comment>
        <translation>Moviendo (%1 de %2)...</translation>
    </message>
    <message>
        <source>Deleting (%1 of %2)...</source>
        <comment>IDS_BW_DELETING_OF</comment>
        <translation>Eliminando (%1 de %2)...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_REPACKING_OF</comment>
        <translation>Comprimiendo (%1 de %2)...</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_ARCHIVING_ONE</comment>
        <translation>Comprimiendo: %1</translation>
    </message>
    <message>
        <source>Extracting: %1</source>
        <comment>IDS_BW_EXTRACTING_ONE</comment>
        <translation>Extrayendo: %1</translation>
    </message>
    <message>
        <source>Copying: %1</source>
        <comment>IDS_BW_COPYING_ONE</comment>
        <translation>Copiando: %1</translation>
    </message>
    <message>
        <source>Moving: %1</source>
        <comment>IDS_BW_MOVING_ONE</comment>
        <translation>Moviendo: %1</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <comment>IDS_BW_DELETING_ONE</comment>
        <translation>Eliminando: %1</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_REPACKING_ONE</comment>
        <translation>Comprimiendo: %1</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <comment>IDS_BW_COMPRESSED_SIZE</comment>
        <translation>Tamaño comprimido:</translation>
    </message>
    <message>
        <source>Extracted size:</source>
        <comment>IDS_BW_EXTRACTED_SIZE</comment>
        <translation>Tamaño extraído:</translation>
    </message>
    <message>
        <source>Copied size:</source>
        <comment>IDS_BW_COPIED_SIZE</comment>
        <translation>Tamaño copiado:</translation>
    </message>
    <message>
        <source>Moved size:</source>
        <comment>IDS_BW_MOVED_SIZE</comment>
        <translation>Tamaño movido:</translation>
    </message>
    <message>
        <source>Deleted size:</source>
        <comment>IDS_BW_DELETED_SIZE</comment>
        <translation>Tamaño eliminado:</translation>
    </message>
    <message>
        <source>Repacked size:</source>
        <comment>IDS_BW_REPACKED_SIZE</comment>
        <translation>Tamaño recomprimido:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <comment>IDS_BW_ORIGINAL_SIZE</comment>
        <translation>Tamaño original:</translation>
    </message>
    <message>
        <source>Unpacked size:</source>
        <comment>IDS_UNPACKED_SIZE</comment>
        <translation>Tamaño descomprimido:</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_ARCHIVENG_COMPLETED</comment>
        <translation>Compresión completada</translation>
    </message>
    <message>
        <source>Extracting completed</source>
        <comment>IDS_BW_EXTRACTING_COMPLETED</comment>
        <translation>Extracción completada</translation>
    </message>
    <message>
        <source>Copying completed</source>
        <comment>IDS_BW_COPYING_COMPLETED</comment>
        <translation>Copia completada</translation>
    </message>
    <message>
        <source>Moving completed</source>
        <comment>IDS_BW_MOVING_COMPLETED</comment>
        <translation>Movimiento completado</translation>
    </message>
    <message>
        <source>Deleting completed</source>
        <comment>IDS_BW_DELETING_COMPLETED</comment>
        <translation>Eliminación completada</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_REPACKING_COMPLETED</comment>
        <translation>Compresión completada</translation>
    </message>
    <message>
        <source>Building files list</source>
        <comment>IDS_FCMW_BUILDING_FILES_LIST</comment>
        <translation>Creando la lista de archivos</translation>
    </message>
    <message>
        <source>byte</source>
        <comment>IDS_BYTE</comment>
        <translation>byte</translation>
    </message>
</context>
<context>
    <name>RepackDlg</name>
    <message>
        <source>RepackDlg</source>
        <translation>RepackDlg</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>SourceChangedReason</name>
    <message>
        <source>it changed while it was read</source>
        <translation>cambió mientras se leía</translation>
    </message>
</context>
<context>
    <name>SpecialFileKind</name>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>una tubería con nombre, no un archivo normal</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>un dispositivo de caracteres, no un archivo normal</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>un dispositivo de bloques, no un archivo normal</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>File name too long</source>
        <translation>Nombre de archivo demasiado largo</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operación no permitida</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Se ha superado la cuota de disco</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No existe el archivo o el directorio</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>No es un directorio</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Es un directorio</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Error de entrada/salida</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Demasiados niveles de enlaces simbólicos</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Archivo demasiado grande</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argumento no válido</translation>
    </message>
</context>
<context>
    <name>USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg</name>
    <message>
        <source>&gt; 1 day</source>
        <comment>IDS_BPD_HUGE_TIME</comment>
        <translation>&gt; 1 día</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>IDS_BPD_CLOSE</comment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>IDS_BPD_COMPLETED</comment>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>No escrito:</translation>
    </message>
    <message numerus="yes">
        <source>with %n error(s)</source>
        <translation>
            <numerusform>con %n error</numerusform>
            <numerusform>con %n errores</numerusform>
        </translation>
    </message>
    <message>
        <source>Calculating...</source>
        <comment>IDS_BPD_CALCULATING</comment>
        <translation>Calculando...</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>IDS_PBD_RESUME</comment>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>IDS_BPD_PAUSE</comment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <comment>IDS_BPD_ARE_YOU_SURE</comment>
        <translation>¿Está seguro de que desea abortar?</translation>
    </message>
    <message>
        <source>Error extracting %1</source>
        <translation>Error al extraer %1</translation>
    </message>
    <message>
        <source>Extraction error</source>
        <translation>Error de extracción</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Se requiere contraseña</translation>
    </message>
    <message>
        <source>Finished with errors</source>
        <translation>Terminado con errores</translation>
    </message>
</context>
<context>
    <name>ZqARC</name>
    <message>
        <source>&amp;Open &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_OPEN</comment>
        <translation>&amp;Abrir «%1»</translation>
    </message>
    <message>
        <source>Extract &amp;here</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Extraer &amp;aquí</translation>
    </message>
    <message>
        <source>&amp;Extract to &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_TO</comment>
        <translation>&amp;Extraer en «%1»</translation>
    </message>
    <message>
        <source>Extract to &amp;new folder...</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Extraer en una &amp;nueva carpeta...</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zip&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Crear archivo comprimido «%1.&amp;zip»</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zq&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_Zq</comment>
        <translation>Crear archivo comprimido «%1.&amp;zq»</translation>
    </message>
    <message>
        <source>Create custom &amp;archive...</source>
        <comment>IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE</comment>
        <translation>Crear archivo comprimido &amp;personalizado...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>IDS_DRAG_DROP_COPY</comment>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <comment>IDS_DRAG_DROP_MOVE</comment>
        <translation>&amp;Mover</translation>
    </message>
    <message>
        <source>Create &amp;shortcut here</source>
        <comment>IDS_DRAG_DROP_CREATE_LINK_HERE</comment>
        <translation>Crear acceso &amp;directo aquí</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Can&apos;t rename &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_CANNOTRENAME</comment>
        <translation>No se puede cambiar el nombre de &lt;</translation>
    </message>
    <message>
        <source>&gt; to &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_TO</comment>
        <translation>&gt; a &lt;</translation>
    </message>
    <message>
        <source>&gt;.</source>
        <translation>&gt;.</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>IDS_Zq_ARC_CLASS_COMPUTER</comment>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Devices</source>
        <comment>IDS_Zq_ARC_CLASS_DEVICES</comment>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files</source>
        <comment>IDS_STATUS_BAR_STR</comment>
        <translation>Seleccionado    %1    en    %2    elemento(s).        Total:    %3    carpetas    %4   en    %5    archivos</translation>
    </message>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>¿Dónde puedo obtener la contraseña?</translation>
    </message>
    <message>
        <source>Choose files</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_FILES</comment>
        <translation>Elegir archivos</translation>
    </message>
    <message>
        <source>The archive the items were copied from cannot be opened.</source>
        <translation>No se puede abrir el archivo comprimido del que se copiaron los elementos.</translation>
    </message>
    <message>
        <source>The copied items are no longer in the archive.</source>
        <translation>Los elementos copiados ya no están en el archivo comprimido.</translation>
    </message>
    <message>
        <source>&amp;System menu</source>
        <comment>IDS_Zq_ARC_SYSTEM_MENU</comment>
        <translation>Menú del &amp;sistema</translation>
    </message>
    <message>
        <source>Extract to separate folders</source>
        <comment>IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Extraer en carpetas separadas</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCLASS</comment>
        <translation>Extraer en</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCALSS</comment>
        <translation>Extraer en</translation>
    </message>
    <message>
        <source>Choose extraction directory</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_EXTRACTION_DIR</comment>
        <translation>Elegir la carpeta de extracción</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>IDS_ZqARCCLASS_NEW_FOLDER</comment>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>IDS_Zq_ARC_CLASS_WARNING</comment>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>No program could open the file.</source>
        <translation>Ningún programa pudo abrir el archivo.</translation>
    </message>
    <message>
        <source>The file browser could not be started.</source>
        <translation>No se pudo iniciar el explorador de archivos.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The terminal could not be started.</source>
        <translation>No se pudo iniciar el terminal.</translation>
    </message>
    <message>
        <source>External editor is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_EDITOR_MISSING</comment>
        <translation>Falta el editor externo. ¿Desea configurarlo ahora?</translation>
    </message>
    <message>
        <source>External viewer is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_VIEWER_MISSING</comment>
        <translation>Falta el visor externo. ¿Desea configurarlo ahora?</translation>
    </message>
    <message>
        <source>The external editor could not be started.</source>
        <translation>No se pudo iniciar el editor externo.</translation>
    </message>
    <message>
        <source>The external viewer could not be started.</source>
        <translation>No se pudo iniciar el visor externo.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>No se puede abrir el archivo.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Este acceso directo ya no funcionará correctamente y se eliminará de la lista de archivos comprimidos recientes.</translation>
    </message>
    <message>
        <source>Path is not correct</source>
        <translation>La ruta no es correcta</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <comment>IDS_PDF_WRONG_PASSWORD</comment>
        <translation>Contraseña incorrecta</translation>
    </message>
    <message>
        <source>Cannot open file, the password does not match</source>
        <comment>IDS_PDF_PASSWORD_DOES_NOT_MATCH</comment>
        <translation>No se puede abrir el archivo, la contraseña no coincide</translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Nombre del archivo: </translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>IDS_PREVIEW_FILE_NAME</comment>
        <translation>Nombre del archivo:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <comment>IDS_PREVIEW_FOLDER_NAME</comment>
        <translation>Nombre de la carpeta:</translation>
    </message>
    <message>
        <source>Save the new archive as</source>
        <translation>Guardar el nuevo archivo comprimido como</translation>
    </message>
    <message>
        <source>The changed file was not saved into the archive. Your changes are kept in &quot;%1&quot;; you will be asked again when you return to this window.</source>
        <comment>IDS_EDITED_FILE_NOT_SAVED</comment>
        <translation>El archivo modificado no se guardó en el archivo comprimido. Sus cambios se conservan en «%1»; se le volverá a preguntar cuando regrese a esta ventana.</translation>
    </message>
    <message>
        <source>Extract</source>
        <comment>IDS_EXTRACT_ZqARCClass</comment>
        <translation>Extraer</translation>
    </message>
    <message>
        <source>Extract %1 archives</source>
        <comment>IDS_EXTRACT_ITEMS</comment>
        <translation>Extraer %1 archivos comprimidos</translation>
    </message>
    <message>
        <source>Separate folders</source>
        <comment>IDS_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Carpetas separadas</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>IDS_ACTIONS_ADD</comment>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>&amp;Add to archive</source>
        <comment>IDS_ACTIONS_ADD_TO_ARC</comment>
        <translation>&amp;Añadir al archivo comprimido</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>IDS_MAIN_TOOL_BAR_ADD_ICON</comment>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <comment>IDS_CREATE_ARCHIVE_MENU_BAR</comment>
        <translation>Cre&amp;ar archivo comprimido</translation>
    </message>
    <message>
        <source>Codepage: %1</source>
        <comment>IDS_Zq_ARC_CLASS_CODEPAGE</comment>
        <translation>Página de códigos: %1</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>IDS_SHOW_PREVIEW</comment>
        <translation>Mostrar vista previa</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <comment>IDS_HIDE_PREVIEW</comment>
        <translation>Ocultar vista previa</translation>
    </message>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot;: the folder &quot;%2&quot; cannot be written.</source>
        <translation>No se puede crear la carpeta «%1»: no se puede escribir en la carpeta «%2».</translation>
    </message>
    <message>
        <source>Damaged entries: %1</source>
        <translation>Elementos dañados: %1</translation>
    </message>
    <message>
        <source>Waiting for another operation on this archive to end</source>
        <translation>Esperando a que termine otra operación con este archivo</translation>
    </message>
    <message>
        <source>Another operation is using this archive</source>
        <translation>Otra operación está usando este archivo</translation>
    </message>
</context>
<context>
    <name>ZqARCClass</name>
    <message>
        <source>Zq </source>
        <translation>Zq </translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Packed</source>
        <translation>Comprimido</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Extraer</translation>
    </message>
    <message>
        <source>View as HTML</source>
        <translation>Ver como HTML</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nombre del archivo:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <translation>Fecha de modificación:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Auto-preview</source>
        <translation>Vista previa automática</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <translation>Contraseña incorrecta, inténtelo de nuevo</translation>
    </message>
    <message>
        <source>To continue you have to ask the PDF&apos;s creator for the password.</source>
        <translation>Para continuar, debe pedir la contraseña al creador del PDF.</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Para continuar, debe pedir la contraseña al creador del archivo comprimido.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>mostrar caracteres</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Recent archives</source>
        <translation>Archivos comprimidos recientes</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <translation>&amp;Comandos</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>Extraer en</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Create archive</source>
        <translation>Crear archivo comprimido</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Extract Selected</source>
        <translation>Extraer selección</translation>
    </message>
    <message>
        <source>&amp;About Zq</source>
        <translation>&amp;Acerca de Zq</translation>
    </message>
    <message>
        <source>About Zq</source>
        <translation>Acerca de Zq</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Open archive</source>
        <translation>Abri&amp;r archivo comprimido</translation>
    </message>
    <message>
        <source>Open archive</source>
        <translation>Abrir archivo comprimido</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <translation>Cre&amp;ar archivo comprimido</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>&amp;Extraer</translation>
    </message>
    <message>
        <source>Extract archive</source>
        <translation>Extraer archivo comprimido</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Asociación de archivos</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>&amp;Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Cambiar &amp;nombre</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>&amp;Create new folder</source>
        <translation>Crear carpeta &amp;nueva</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Crear carpeta nueva</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>E&amp;jecutar</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>C&amp;onfiguración</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>&amp;Tell us what you think</source>
        <translation>&amp;Díganos su opinión</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Díganos su opinión</translation>
    </message>
    <message>
        <source>Propertie&amp;s</source>
        <translation>Propieda&amp;des</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Ref&amp;resh</source>
        <translation>Actuali&amp;zar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Extract here</source>
        <translation>Extraer aquí</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personalizado...</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Extract to new folder</source>
        <translation>Extraer en una nueva carpeta</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Show in file &amp;browser</source>
        <translation>Mostrar en el e&amp;xplorador de archivos</translation>
    </message>
    <message>
        <source>Show in file browser</source>
        <translation>Mostrar en el explorador de archivos</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Test archive</source>
        <translation>&amp;Probar archivo comprimido</translation>
    </message>
    <message>
        <source>Test archive</source>
        <translation>Probar archivo comprimido</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Calculate folder size</source>
        <translation>Calcular tamaño de la carpeta</translation>
    </message>
    <message>
        <source>Name in Standard Folder</source>
        <translation>Nombre en la carpeta estándar</translation>
    </message>
    <message>
        <source>Run conso&amp;le here</source>
        <translation>Abrir te&amp;rminal aquí</translation>
    </message>
    <message>
        <source>Run console here</source>
        <translation>Abrir terminal aquí</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>Show Content</source>
        <translation>Mostrar contenido</translation>
    </message>
    <message>
        <source>Delete permane&amp;ntly</source>
        <translation>Eliminar &amp;permanentemente</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Open in external viewer</source>
        <translation>Abrir en el visor externo</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open in external editor</source>
        <translation>Abrir en el editor externo</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Extraer e ignorar errores</translation>
    </message>
    <message>
        <source>Create &amp;separate archive for each folder</source>
        <translation>Crear un archivo comprimido s&amp;eparado para cada carpeta</translation>
    </message>
    <message>
        <source>Create separate archives for each folder</source>
        <translation>Crear archivos comprimidos separados para cada carpeta</translation>
    </message>
    <message>
        <source>Extract to ...</source>
        <translation>Extraer en ...</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>Carpeta actual</translation>
    </message>
    <message>
        <source>Extract to current folder</source>
        <translation>Extraer en la carpeta actual</translation>
    </message>
    <message>
        <source>Archive name folder</source>
        <translation>Carpeta con el nombre del archivo comprimido</translation>
    </message>
    <message>
        <source>Extract to custom folder</source>
        <translation>Extraer en una carpeta personalizada</translation>
    </message>
    <message>
        <source>Extract to name</source>
        <translation>Extraer en carpeta con nombre</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <translation>Ocultar vista previa</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>EULA &amp;&amp; Privacy Policy</source>
        <translation>EULA &amp;&amp; Política de privacidad</translation>
    </message>
</context>
<context>
    <name>ZqDragMimeData</name>
    <message>
        <source>The drop was given up</source>
        <translation>Se abandonó la operación de soltar</translation>
    </message>
    <message>
        <source>The program the items were dropped on stopped waiting for them before they were extracted, and received none of them.</source>
        <translation>El programa sobre el que se soltaron los elementos dejó de esperarlos antes de que se extrajeran y no recibió ninguno.</translation>
    </message>
</context>
</TS>
