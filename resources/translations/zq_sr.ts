<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Zq</source>
        <translation>О програму Zq</translation>
    </message>
    <message>
        <source>Zq</source>
        <translation>Zq</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
</context>
<context>
    <name>BaseProgressDlg</name>
    <message>
        <source>Archiving...    Completed</source>
        <translation>Архивирање...    Завршено</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Протекло време:</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation>Преостало време:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>Оригинална величина:</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <translation>Компримована величина:</translation>
    </message>
    <message>
        <source>close this window when finished</source>
        <translation>затвори овај прозор по завршетку</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Паузирај</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прекини</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Умањи</translation>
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
        <translation>архива</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Нетачна лозинка, дозвољени су само латинични знаци</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>IDS_STORE</comment>
        <translation>Само складишти</translation>
    </message>
    <message>
        <source>Smart</source>
        <comment>IDS_SMART</comment>
        <translation>Паметно</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>IDS_CLASSIC</comment>
        <translation>Класично</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>IDS_MAXIMUM</comment>
        <translation>Максимално</translation>
    </message>
    <message>
        <source>Ultra</source>
        <comment>IDS_ULTRA</comment>
        <translation>Ултра</translation>
    </message>
    <message>
        <source>Size should be an integer between 64kb and 10^20 - 1.
You can use KB, MB, GB, TB postfixes.</source>
        <comment>IDS_SIZE_WARNING</comment>
        <translation>Величина мора бити цео број између 64kb и 10^20 - 1.
Можете користити суфиксе KB, MB, GB, TB.</translation>
    </message>
    <message>
        <source>Choose archive target directory</source>
        <comment>IDS_AD_CHOOSE_ARCHIVE_TARGET</comment>
        <translation>Изаберите одредишну фасциклу архиве</translation>
    </message>
    <message>
        <source>Less options</source>
        <comment>IDS_LESS_OPTIONS</comment>
        <translation>Мање опција</translation>
    </message>
    <message>
        <source>More options</source>
        <comment>IDS_MORE_OPTIONS</comment>
        <translation>Више опција</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Упозорење</translation>
    </message>
    <message>
        <source>Invalid size.
Note: volume size should be an integer
between 64kb and 10^20 - 1 bytes.</source>
        <comment>IDS_AD_INVALID_SIZE</comment>
        <translation>Неважећа величина.
Напомена: величина дела мора бити цео број
између 64kb и 10^20 - 1 бајтова.</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <comment>IDS_ARC_DLG_1</comment>
        <translation>Нетачна лозинка, дозвољени су само латинични знаци</translation>
    </message>
    <message>
        <source>This version of Zq does not support Unicode passwords for ZIP.</source>
        <comment>IDS_ARC_DLG_2</comment>
        <translation>Ова верзија Zq не подржава Unicode лозинке за ZIP.</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Знакови лозинке су прихватљиви</translation>
    </message>
</context>
<context>
    <name>CArchiveContentWidget</name>
    <message>
        <source>Not-Protected</source>
        <translation>Није заштићено</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Непознато</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Заштићено</translation>
    </message>
</context>
<context>
    <name>CArchiveRebuild</name>
    <message>
        <source>1 entry could not be read, the archive was left as it was</source>
        <translation>1 ставка није могла да се прочита, архива је остала непромењена</translation>
    </message>
    <message>
        <source>%1 entries could not be read, the archive was left as it was</source>
        <translation>Ставке које нису могле да се прочитају: %1, архива је остала непромењена</translation>
    </message>
    <message>
        <source>the archive was left as it was</source>
        <translation>архива је остала непромењена</translation>
    </message>
</context>
<context>
    <name>CAskRepackDlg</name>
    <message>
        <source>Cannot edit %1 archive</source>
        <translation>Није могуће уредити архиву %1</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <translation>Rar архива не може да се мења ни уређује.
То је правно ограничење rar лиценце.
Нажалост, ту ништа не можемо да учинимо.

Уместо тога, можете претворити ову архиву у .zq или .zip;
све измене биће сачуване у новој датотеци.</translation>
    </message>
    <message>
        <source>Save as .zq</source>
        <translation>Сачувај као .zq</translation>
    </message>
    <message>
        <source>Save as .zip</source>
        <translation>Сачувај као .zip</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Cannot edit %1 archive</source>
        <comment>IDS_ASKREP_TITLE</comment>
        <translation>Није могуће уредити архиву %1</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_DESCRIPTION</comment>
        <translation>Rar архива не може да се мења ни уређује.
То је правно ограничење rar лиценце.
Нажалост, ту ништа не можемо да учинимо.

Уместо тога, можете претворити ову архиву у .zq или .zip;
све измене биће сачуване у новој датотеци.</translation>
    </message>
    <message>
        <source>%1 archive cannot be modified or edited.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_NOTRAR_DESCRIPTION</comment>
        <translation>Архива %1 не може да се мења ни уређује.

Уместо тога, можете претворити ову архиву у .zq или .zip;
све измене биће сачуване у новој датотеци.</translation>
    </message>
</context>
<context>
    <name>CCmdProcessor</name>
    <message>
        <source>Choose extraction directory</source>
        <translation>Изаберите фасциклу за распакивање</translation>
    </message>
</context>
<context>
    <name>CCreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <comment>IDS_CREATE_NEW_FOLDER_TITLE</comment>
        <translation>Направи нову фасциклу</translation>
    </message>
</context>
<context>
    <name>CDeleteFilesDlg</name>
    <message>
        <source>Are you sure you want to delete selected file?</source>
        <comment>IDS_DD_SURE_TO_DELETE_FILE</comment>
        <translation>Да ли сигурно желите да обришете изабрану датотеку?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected folder?</source>
        <comment>IDS_DD_DELETE_SEL_FOLDER</comment>
        <translation>Да ли сигурно желите да обришете изабрану фасциклу?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <comment>IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS</comment>
        <translation>Да ли сигурно желите да обришете изабране ставке?</translation>
    </message>
    <message>
        <source>Unable to delete file.</source>
        <comment>IDS_DD_UDELETE_FILE</comment>
        <translation>Није могуће обрисати датотеку.</translation>
    </message>
    <message>
        <source>Unable to delete folder.</source>
        <comment>IDS_DD_UNDELETE_FOLDER</comment>
        <translation>Није могуће обрисати фасциклу.</translation>
    </message>
    <message>
        <source>Unable to delete multiple items</source>
        <comment>IDS_DD_UNABLE_TO_DELETE_MUL_TEMS</comment>
        <translation>Није могуће обрисати више ставки</translation>
    </message>
    <message>
        <source>Unable to move file to the trash.</source>
        <comment>IDS_DD_UNMOVE_TO_TRASH_FILE</comment>
        <translation>Није могуће преместити датотеку у смеће.</translation>
    </message>
    <message>
        <source>Unable to move folder to the trash.</source>
        <comment>IDS_UN_MOVE_TO_TRASH</comment>
        <translation>Није могуће преместити фасциклу у смеће.</translation>
    </message>
    <message>
        <source>Unable to move multiple items to trash</source>
        <comment>IDS_DD_UNABLE_TO_MOVE</comment>
        <translation>Није могуће преместити више ставки у смеће</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to delete this file?</source>
        <comment>IDS_DD_FILE_IS_READ_ONLY</comment>
        <translation>Изабрана датотека је само за читање. 
Да ли сигурно желите да обришете ову датотеку?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to delete this folder?</source>
        <comment>IDS_DD_SURE_DELETE_FOLDER</comment>
        <translation>Изабрана фасцикла је само за читање. 
Да ли сигурно желите да обришете ову фасциклу?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to delete the selected items?</source>
        <comment>IDS_DD_READ_ONLY</comment>
        <translation>Тренутне ставке су само за читање. 
Да ли сигурно желите да обришете изабране ставке?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to replace this file?</source>
        <comment>IDS_DD_REPLACE_FILE</comment>
        <translation>Изабрана датотека је само за читање. 
Да ли сигурно желите да замените ову датотеку?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to replace this folder?</source>
        <comment>IDS_DD_SURE_REPLACE_FOLDER</comment>
        <translation>Изабрана фасцикла је само за читање. 
Да ли сигурно желите да замените ову фасциклу?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to replace the selected items?</source>
        <comment>IDS_DD_READ_REPLACE</comment>
        <translation>Тренутне ставке су само за читање. 
Да ли сигурно желите да замените изабране ставке?</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>IDS_DD_DELETE</comment>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <comment>IDS_DD_MOVE_TO_TRASH</comment>
        <translation>Премести у смеће</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DD_CANCEL</comment>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Прескочи</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Прескочи све</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замени</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Замени све</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Обриши све</translation>
    </message>
    <message>
        <source>This entry is a link</source>
        <comment>IDS_DD_THIS_ENTRY_LINK</comment>
        <translation>Ова ставка је веза</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_DD_COMPUTING</comment>
        <translation>Израчунавање...</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Назив фасцикле:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Назив датотеке:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <comment>IDS_DD_DATE_MODIFIED</comment>
        <translation>Датум измене:</translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>IDS_DD_SIZE</comment>
        <translation>Величина:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <comment>IDS_DD_FILES_COUNT</comment>
        <translation>Број датотека:</translation>
    </message>
    <message>
        <source>Folders count:</source>
        <comment>IDS_DD_FOLDERS_COUNT</comment>
        <translation>Број фасцикли:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <comment>IDS_DD_TOTAL_SIZE</comment>
        <translation>Укупна величина:</translation>
    </message>
</context>
<context>
    <name>CDesktopOpener</name>
    <message>
        <source>xdg-open crashed</source>
        <translation>xdg-open се срушио</translation>
    </message>
    <message>
        <source>xdg-open exited with code %1</source>
        <translation>xdg-open је завршио са кодом %1</translation>
    </message>
</context>
<context>
    <name>CDirArchHelper</name>
    <message>
        <source>Computer</source>
        <comment>IDS_DIR_COMPUTER</comment>
        <translation>Рачунар</translation>
    </message>
    <message>
        <source>File System (%1)</source>
        <comment>IDS_DIR_FILE_SYSTEM</comment>
        <translation>Систем датотека (%1)</translation>
    </message>
    <message>
        <source>%1 Filesystem</source>
        <translation>Систем датотека %1</translation>
    </message>
</context>
<context>
    <name>CDirArchItemModel</name>
    <message>
        <source>Name</source>
        <comment>IDS_DIR_NAME</comment>
        <translation>Назив</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>IDS_DIR_SIZE</comment>
        <translation>Величина</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>IDS_DIR_OTHER</comment>
        <translation>Врста</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <comment>IDS_DIR_DATE_MODIFIED</comment>
        <translation>Датум измене</translation>
    </message>
</context>
<context>
    <name>CEncryptionWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation>Упозорење</translation>
    </message>
    <message>
        <source>Archive is partially encrypted.</source>
        <translation>Архива је делимично шифрована.</translation>
    </message>
    <message>
        <source>Some files in this archive are NOT password-protected.</source>
        <translation>Неке датотеке у овој архиви НИСУ заштићене лозинком.</translation>
    </message>
    <message>
        <source>Those files could have been added or replaced without proper authorization. </source>
        <translation>Те датотеке су можда додате или замењене без одговарајућег овлашћења. </translation>
    </message>
    <message>
        <source>They do not have secure icons and will be highlighted with red color.</source>
        <translation>Немају иконе заштите и биће истакнуте црвеном бојом.</translation>
    </message>
    <message>
        <source>Thanks for the warning, continue</source>
        <translation>Хвала на упозорењу, настави</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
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
        <translation>Грешка</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Распакуј и занемари грешке</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Show as HTML</source>
        <comment>IDS_PD_HTML</comment>
        <translation>Прикажи као HTML</translation>
    </message>
</context>
<context>
    <name>CFilePropertiesWindow</name>
    <message>
        <source>properties</source>
        <comment>IDS_FP_PROPERTIES</comment>
        <translation>својства</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_FP_COMPUTING</comment>
        <translation>Израчунавање...</translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>IDS_FP_DRIVE</comment>
        <translation>Диск</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_FOLDER</comment>
        <translation>Фасцикла датотека</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_PRPERTIES</comment>
        <translation>Фасцикла датотека</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>IDS_FP_FILE</comment>
        <translation>Датотека %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln датотека</numerusform>
            <numerusform>%Ln датотеке</numerusform>
            <numerusform>%Ln датотека</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln фасцикла</numerusform>
            <numerusform>%Ln фасцикле</numerusform>
            <numerusform>%Ln фасцикли</numerusform>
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
        <translation>Датотека већ постоји. Заменити је?</translation>
    </message>
    <message>
        <source>New file:</source>
        <translation>Нова датотека:</translation>
    </message>
    <message>
        <source>Original file:</source>
        <translation>Оригинална датотека:</translation>
    </message>
    <message>
        <source>Replace original file 
with new one</source>
        <translation>Замени оригиналну датотеку 
новом</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замени</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Замени све</translation>
    </message>
    <message>
        <source>Keep original file 
and skip new</source>
        <translation>Задржи оригиналну датотеку 
и прескочи нову</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Прескочи</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Прескочи све</translation>
    </message>
    <message>
        <source>Keep original file 
and rename new</source>
        <translation>Задржи оригиналну датотеку 
и преименуј нову</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Преименуј</translation>
    </message>
    <message>
        <source>Rename all</source>
        <translation>Преименуј све</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Folder with same name already exists</source>
        <comment>IDS_FRD_DIR_HEADER</comment>
        <translation>Фасцикла са истим називом већ постоји</translation>
    </message>
    <message>
        <source>Original folder:</source>
        <comment>IDS_FDR_DIR_ORIGINAL_FILE</comment>
        <translation>Оригинална фасцикла:</translation>
    </message>
    <message>
        <source>Replace original folder 
with new file</source>
        <comment>IDS_FRD_DIR_REPLACE_LABEL</comment>
        <translation>Замени оригиналну фасциклу 
новом датотеком</translation>
    </message>
    <message>
        <source>Keep original folder 
and skip new file</source>
        <comment>IDS_FRD_DIR_KEEP_LABEL</comment>
        <translation>Задржи оригиналну фасциклу 
и прескочи нову датотеку</translation>
    </message>
    <message>
        <source>Keep original folder 
and rename new file</source>
        <comment>IDS_FRD_DIR_RENAME_LABEL</comment>
        <translation>Задржи оригиналну фасциклу 
и преименуј нову датотеку</translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>Zq Help</source>
        <translation>Zq помоћ</translation>
    </message>
</context>
<context>
    <name>CItemExistsDlg</name>
    <message>
        <source>Are you sure?</source>
        <translation>Да ли сте сигурни?</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Назив фасцикле</translation>
    </message>
    <message>
        <source>Folder already exists.</source>
        <translation>Фасцикла већ постоји.</translation>
    </message>
    <message>
        <source>Extract anyway?</source>
        <translation>Ипак распаковати?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Преименуј</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Откажи</translation>
    </message>
    <message>
        <source>Item already exists.</source>
        <comment>IED_ITEM_EXISTS</comment>
        <translation>Ставка већ постоји.</translation>
    </message>
    <message>
        <source>Replace existing item?</source>
        <comment>IED_QUESTION_REPLACE</comment>
        <translation>Заменити постојећу ставку?</translation>
    </message>
</context>
<context>
    <name>CMoveFilesDlg</name>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to move this folder?</source>
        <comment>IDS_DD_SURE_MOVE_FOLDER</comment>
        <translation>Изабрана фасцикла је само за читање. 
Да ли сигурно желите да преместите ову фасциклу?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to move this file?</source>
        <comment>IDS_DD_MOVE_FILE</comment>
        <translation>Изабрана датотека је само за читање. 
Да ли сигурно желите да преместите ову датотеку?</translation>
    </message>
</context>
<context>
    <name>CNewArchiveNameDlg</name>
    <message>
        <source>This archive already exists</source>
        <translation>Ова архива већ постоји</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Назив датотеке:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Измењено:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Величина:</translation>
    </message>
    <message>
        <source>Suggested name:</source>
        <translation>Предложени назив:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замени</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Преименуј</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
</context>
<context>
    <name>COpenActionDlg</name>
    <message>
        <source>Remember my choice and never ask again</source>
        <translation>Запамти мој избор и не питај поново</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Set default action...</source>
        <comment>IDS_OPENACTIONDLG_CPP_OA_LINK</comment>
        <translation>Постави подразумевану радњу...</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) selected</source>
        <translation>
            <numerusform>Изабрана је %n фасцикла</numerusform>
            <numerusform>Изабране су %n фасцикле</numerusform>
            <numerusform>Изабрано је %n фасцикли</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>Изабрана је %n датотека</numerusform>
            <numerusform>Изабране су %n датотеке</numerusform>
            <numerusform>Изабрано је %n датотека</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>Изабрана је %n ставка</numerusform>
            <numerusform>Изабране су %n ставке</numerusform>
            <numerusform>Изабрано је %n ставки</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archive(s) selected</source>
        <translation>
            <numerusform>Изабрана је %n архива</numerusform>
            <numerusform>Изабране су %n архиве</numerusform>
            <numerusform>Изабрано је %n архива</numerusform>
        </translation>
    </message>
    <message>
        <source>Always extract to existing folder</source>
        <translation>Увек распакуј у постојећу фасциклу</translation>
    </message>
    <message>
        <source>View in Zq</source>
        <translation>Прикажи у Zq</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Separate Folders</source>
        <translation>Засебне фасцикле</translation>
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
        <translation>Нова фасцикла...</translation>
    </message>
    <message>
        <source>Existing folder...</source>
        <translation>Постојећа фасцикла...</translation>
    </message>
    <message>
        <source>Extract to </source>
        <translation>Распакуј у </translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Где могу да добијем лозинку?</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Потребна је лозинка</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <comment>IDS_PD_WRONG_PASSWORD</comment>
        <translation>Погрешна лозинка, покушајте поново</translation>
    </message>
    <message>
        <source>Archive is password protected!</source>
        <comment>IDS_PD_PASSWORD_PROTECTED</comment>
        <translation>Архива је заштићена лозинком!</translation>
    </message>
    <message>
        <source>Archive name: </source>
        <comment>IDS_PD_FILENAME</comment>
        <translation>Назив архиве: </translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Назив датотеке: </translation>
    </message>
</context>
<context>
    <name>CProgressDlgManager</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Није могуће читати или писати датотеку</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Нешто није у реду и следећа датотека не може да се отвори</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Нешто није у реду и следећа датотека не може да се прочита</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Нешто није у реду и следећа датотека не може да се упише</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Заустављено</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was left unchanged.</source>
        <translation>Архива &quot;%1&quot; је остала непромењена.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was not created.</source>
        <translation>Архива &quot;%1&quot; није направљена.</translation>
    </message>
    <message>
        <source>Files extracted to &quot;%1&quot; before the stop: %2</source>
        <translation>Датотеке распаковане у &quot;%1&quot; пре заустављања: %2</translation>
    </message>
    <message>
        <source>Files copied to &quot;%1&quot; before the stop: %2</source>
        <translation>Датотеке копиране у &quot;%1&quot; пре заустављања: %2</translation>
    </message>
    <message>
        <source>Files moved to &quot;%1&quot; before the stop: %2</source>
        <translation>Датотеке премештене у &quot;%1&quot; пре заустављања: %2</translation>
    </message>
</context>
<context>
    <name>CRepackDlg</name>
    <message>
        <source>File in the archive has been changed.</source>
        <comment>IDS_RD_WARNING</comment>
        <translation>Датотека у архиви је измењена.</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Назив датотеке:</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <comment>IDS_RD_ARCNAME</comment>
        <translation>Назив архиве:</translation>
    </message>
    <message>
        <source>Would you like to save the edited file to the archive?</source>
        <comment>IDS_RD_REQUEST</comment>
        <translation>Да ли желите да сачувате уређену датотеку у архиву?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Не</translation>
    </message>
</context>
<context>
    <name>CRepackProtectedDlg</name>
    <message>
        <source>This archive is password protected!</source>
        <translation>Ова архива је заштићена лозинком!</translation>
    </message>
    <message>
        <source>Some files in this archive are protected with password.</source>
        <translation>Неке датотеке у овој архиви су заштићене лозинком.</translation>
    </message>
    <message>
        <source>Would you like to encrypt these new files you are going to add to the archive?</source>
        <translation>Да ли желите да шифрујете нове датотеке које ћете додати у архиву?</translation>
    </message>
    <message>
        <source>Yes, and I want to use old password</source>
        <translation>Да, желим да користим стару лозинку</translation>
    </message>
    <message>
        <source>I want to re-encrypt all files with new password</source>
        <translation>Желим да поново шифрујем све датотеке новом лозинком</translation>
    </message>
    <message>
        <source>I want to add new files with their own password</source>
        <translation>Желим да додам нове датотеке са њиховом лозинком</translation>
    </message>
    <message>
        <source>Skip encryption, add files without protection</source>
        <translation>Прескочи шифровање, додај датотеке без заштите</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Додај лозинку</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Прикажи лозинку</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>У реду</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Нетачна лозинка, дозвољени су само латинични знаци</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Лозинка не може бити празна</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Знакови лозинке су прихватљиви</translation>
    </message>
</context>
<context>
    <name>CScrollImage</name>
    <message>
        <source>%1   [page %2 of %3]</source>
        <translation>%1   [страница %2 од %3]</translation>
    </message>
</context>
<context>
    <name>CShowModeButton</name>
    <message>
        <source>Show files in Zq</source>
        <comment>SFM_Zq_MANAGER</comment>
        <translation>Прикажи датотеке у Zq</translation>
    </message>
    <message>
        <source>Show files in File Manager</source>
        <comment>SFM_FILE_MANAGER</comment>
        <translation>Прикажи датотеке у менаџеру датотека</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>Test archive</source>
        <translation>Тестирај архиву</translation>
    </message>
    <message>
        <source>Select another archive</source>
        <translation>Изабери другу архиву</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Прегледај...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Checking archive...</source>
        <translation>Провера архиве...</translation>
    </message>
    <message>
        <source>File is not an archive or is broken.</source>
        <translation>Датотека није архива или је оштећена.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Неважећа лозинка.</translation>
    </message>
    <message>
        <source>Seems like archive is ok.</source>
        <translation>Изгледа да је архива у реду.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read.</source>
        <translation>Архива је оштећена: „%1” не може да се прочита.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read (%2).</source>
        <translation>Архива је оштећена: „%1” не може да се прочита (%2).</translation>
    </message>
    <message>
        <source>Archive is damaged. Entries that cannot be read: %1.</source>
        <translation>Архива је оштећена. Ставке које не могу да се прочитају: %1.</translation>
    </message>
    <message>
        <source>Entries that cannot be read: %1.</source>
        <translation>Ставке које не могу да се прочитају: %1.</translation>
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
        <translation>Западно</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Средњоевропско</translation>
    </message>
    <message>
        <source>Southern European</source>
        <translation>Јужноевропско</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Балтичко</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>Нордијско</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>Келтско</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турско</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Вијетнамско</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Ћирилица</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Грчко</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арапско</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Хебрејско</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Тајландско</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Кинеско</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Јапанско</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корејско</translation>
    </message>
    <message>
        <source>Select codepage</source>
        <translation>Изабери кодну страну</translation>
    </message>
</context>
<context>
    <name>CUnarcMan</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Није могуће читати или писати датотеку</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Нешто није у реду и следећа датотека не може да се отвори</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Нешто није у реду и следећа датотека не може да се прочита</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Нешто није у реду и следећа датотека не може да се упише</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Покушај поново</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прекини</translation>
    </message>
</context>
<context>
    <name>CUpdateAvailableDlg</name>
    <message>
        <source>Zq update available</source>
        <translation>Доступно је ажурирање за Zq</translation>
    </message>
</context>
<context>
    <name>CUpdateChecker</name>
    <message>
        <source>No update server is set up for this installation.</source>
        <translation>За ову инсталацију није подешен сервер за ажурирања.</translation>
    </message>
    <message>
        <source>This build of Zq has no key to verify updates with.</source>
        <translation>Ово издање Zq нема кључ за проверу ажурирања.</translation>
    </message>
    <message>
        <source>The update server did not answer within a second.</source>
        <translation>Сервер за ажурирања није одговорио у року од једне секунде.</translation>
    </message>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>Сервер за ажурирања није одговорио у року од %1 с.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>Сервер за ажурирања није доступан (%1).</translation>
    </message>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation>Сервер за ажурирања је одговорио HTTP статусом %1.</translation>
    </message>
    <message>
        <source>The update server&apos;s answer is not a signed update offer.</source>
        <translation>Одговор сервера за ажурирања није потписана понуда ажурирања.</translation>
    </message>
</context>
<context>
    <name>CUpdateDownloadedDlg</name>
    <message>
        <source>Zq update downloaded</source>
        <translation>Ажурирање за Zq је преузето</translation>
    </message>
</context>
<context>
    <name>CUpdateUnavailableDlg</name>
    <message>
        <source>Zq Update</source>
        <translation>Ажурирање Zq</translation>
    </message>
    <message>
        <source>You are using the latest version, update is not required.</source>
        <translation>Користите најновије издање, ажурирање није потребно.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>The check for updates could not be made.</source>
        <translation>Није било могуће проверити ажурирања.</translation>
    </message>
</context>
<context>
    <name>CUpdater</name>
    <message>
        <source>The update cannot be downloaded: Zq cannot take the lock that keeps downloads apart. Your cache folder may not be yours alone, or another user may hold the lock.</source>
        <translation>Ажурирање не може да се преузме: Zq не може да узме закључавање које раздваја преузимања. Ваша фасцикла кеша можда није само ваша или закључавање држи други корисник.</translation>
    </message>
</context>
<context>
    <name>CWelcomeDlg</name>
    <message>
        <source>Welcome</source>
        <translation>Добро дошли</translation>
    </message>
</context>
<context>
    <name>CZqFileIconProvider</name>
    <message>
        <source>Symbolic link to file</source>
        <translation>Симболичка веза до датотеке</translation>
    </message>
    <message>
        <source>Symbolic link to folder</source>
        <translation>Симболичка веза до фасцикле</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Датотека</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Датотека %1</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Фасцикла</translation>
    </message>
    <message>
        <source>Zq archive</source>
        <translation>Zq архива</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Рачунар</translation>
    </message>
</context>
<context>
    <name>CZqPack</name>
    <message>
        <source>the volume size is too small for the list of the archive&apos;s contents, which must fit into the first volume: choose a volume size of at least %1 KB</source>
        <translation>величина дела је премала за списак садржаја архиве, који мора да стане у први део: изаберите величину дела од најмање %1 KB</translation>
    </message>
</context>
<context>
    <name>CreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <translation>Направи нову фасциклу</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>Унесите назив нове фасцикле:</translation>
    </message>
    <message>
        <source>Unable to create folder with current name. Please enter new name.</source>
        <translation>Није могуће направити фасциклу са тим називом. Унесите нови назив.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Нова фасцикла</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
</context>
<context>
    <name>ER</name>
    <message>
        <source>An error occurred during processing.</source>
        <translation>Дошло је до грешке током обраде.</translation>
    </message>
    <message>
        <source>An exception occurred during processing.</source>
        <translation>Дошло је до изузетка током обраде.</translation>
    </message>
    <message>
        <source>Archive is damaged or broken.</source>
        <translation>Архива је оштећена.</translation>
    </message>
    <message>
        <source>File too big.</source>
        <translation>Датотека је превелика.</translation>
    </message>
    <message>
        <source>Can&apos;t create archive file.</source>
        <translation>Није могуће направити датотеку архиве.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Погрешна лозинка.</translation>
    </message>
    <message>
        <source>Can&apos;t create file - access denied.</source>
        <translation>Није могуће направити датотеку - приступ је одбијен.</translation>
    </message>
    <message>
        <source>Not enough free space on target disk.</source>
        <translation>Нема довољно слободног простора на одредишном диску.</translation>
    </message>
    <message>
        <source>Archive version isn&apos;t supported by this version of Zq.
 Try to update Zq.</source>
        <translation>Ова верзија архиве није подржана у овој верзији Zq.
 Ажурирајте Zq.</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>Није могуће прочитати датотеку</translation>
    </message>
    <message>
        <source>Can&apos;t write file</source>
        <translation>Није могуће уписати датотеку</translation>
    </message>
    <message>
        <source>Missing archive parts.</source>
        <translation>Недостају делови архиве.</translation>
    </message>
    <message>
        <source>Can&apos;t pack archive to itself.</source>
        <translation>Није могуће спаковати архиву у саму себе.</translation>
    </message>
    <message>
        <source>This version does not support archiving of links.</source>
        <translation>Ова верзија не подржава архивирање веза.</translation>
    </message>
    <message>
        <source>The file is empty. It might have been downloaded incorrectly.</source>
        <translation>Датотека је празна. Можда није исправно преузета.</translation>
    </message>
    <message>
        <source>The file looks like an HTML document instead of being an archive. It might have been downloaded incorrectly.</source>
        <translation>Датотека изгледа као HTML документ, а не као архива. Можда није исправно преузета.</translation>
    </message>
    <message>
        <source>Can&apos;t create target directory.</source>
        <translation>Није могуће направити одредишну фасциклу.</translation>
    </message>
    <message>
        <source>Can&apos;t create target file.</source>
        <translation>Није могуће направити одредишну датотеку.</translation>
    </message>
    <message>
        <source>Can&apos;t move target file.</source>
        <translation>Није могуће преместити одредишну датотеку.</translation>
    </message>
    <message>
        <source>Broken alias target.</source>
        <translation>Циљ везе недостаје.</translation>
    </message>
    <message>
        <source>Can&apos;t delete target.</source>
        <translation>Није могуће обрисати одредиште.</translation>
    </message>
    <message>
        <source>Can&apos;t create empty archive.</source>
        <translation>Није могуће направити празну архиву.</translation>
    </message>
    <message>
        <source>Can&apos;t extract encrypted RAR archive: RAR decryption isn&apos;t supported.</source>
        <translation>Није могуће распаковати шифровану RAR архиву: дешифровање RAR-а није подржано.</translation>
    </message>
    <message>
        <source>This archive consists of several parts, each in separate file.</source>
        <translation>Ова архива се састоји од више делова, сваки у посебној датотеци.</translation>
    </message>
    <message>
        <source>Cannot find some parts of the archive.</source>
        <translation>Неки делови архиве нису пронађени.</translation>
    </message>
    <message>
        <source>Try to find missing files and extract again.</source>
        <translation>Пронађите датотеке које недостају и распакујте поново.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Грешка!</translation>
    </message>
    <message>
        <source>Cannot extract files from archive.</source>
        <translation>Није могуће распаковати датотеке из архиве.</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>Архиву није могуће отворити.</translation>
    </message>
</context>
<context>
    <name>FileProperties</name>
    <message>
        <source>File Properties</source>
        <translation>Својства датотеке</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Основно</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Врста:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Локација:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Величина:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Садржи:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Направљено:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Измењено:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Приступљено:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Атрибути:</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Само за читање</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Скривено</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
</context>
<context>
    <name>GuiQuestions</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be changed in &quot;%2&quot;: %3.</source>
        <translation>Архива „%1” не може да се измени у „%2”: %3.</translation>
    </message>
    <message>
        <source>Save the changed archive in another place?</source>
        <translation>Сачувати измењену архиву на другом месту?</translation>
    </message>
    <message>
        <source>The archive cannot be changed</source>
        <translation>Архива не може да се измени</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be saved in &quot;%2&quot;: %3.</source>
        <translation>Архива „%1” не може да се сачува у „%2”: %3.</translation>
    </message>
    <message>
        <source>Choose another place?</source>
        <translation>Изабрати друго место?</translation>
    </message>
    <message>
        <source>The archive cannot be saved</source>
        <translation>Архива не може да се сачува</translation>
    </message>
</context>
<context>
    <name>GuiUsage</name>
    <message>
        <source>Usage:</source>
        <translation>Употреба:</translation>
    </message>
    <message>
        <source>Opens the main window on the last location.</source>
        <translation>Отвара главни прозор на последној локацији.</translation>
    </message>
    <message>
        <source>The same, with the welcome dialog.</source>
        <translation>Исто, са прозором добродошлице.</translation>
    </message>
    <message>
        <source>Applies the preferred open action to the file PATH; a folder opens in the main window.</source>
        <translation>Примењује жељену радњу отварања на датотеку PATH; фасцикла се отвара у главном прозору.</translation>
    </message>
    <message>
        <source>Opens FILE in the main window.</source>
        <translation>Отвара FILE у главном прозору.</translation>
    </message>
    <message>
        <source>Extracts the archives into DESTINATION; -SHOW opens it afterwards.</source>
        <translation>Распакује архиве у DESTINATION; -SHOW га затим отвара.</translation>
    </message>
    <message>
        <source>Creates ARCHIVE from the sources.</source>
        <translation>Прави ARCHIVE од извора.</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>Приказује овај текст.</translation>
    </message>
    <message>
        <source>@LIST names a UTF-8 file with one path a line. Commands, options, /welcome and /view are matched in any letter case.</source>
        <translation>@LIST означава UTF-8 датотеку са једном путањом по реду. Наредбе, опције, /welcome и /view препознају се без обзира на величину слова.</translation>
    </message>
    <message>
        <source>An ARCHIVE or DESTINATION that begins with &quot;*&quot; is chosen in a dialog that starts with the rest.</source>
        <translation>ARCHIVE или DESTINATION који почиње са „*“ бира се у дијалогу који почиње од остатка.</translation>
    </message>
</context>
<context>
    <name>ItemFailure</name>
    <message>
        <source>RAR decryption is not available</source>
        <translation>Дешифровање RAR-а није доступно</translation>
    </message>
    <message>
        <source>the data of this entry is damaged (CRC or size mismatch)</source>
        <translation>подаци ове ставке су оштећени (CRC или величина се не поклапају)</translation>
    </message>
    <message>
        <source>cannot open an archive part</source>
        <translation>није могуће отворити део архиве</translation>
    </message>
    <message>
        <source>archive part not open</source>
        <translation>део архиве није отворен</translation>
    </message>
    <message>
        <source>cannot read an archive part</source>
        <translation>није могуће прочитати део архиве</translation>
    </message>
    <message>
        <source>damaged headers</source>
        <translation>оштећена заглавља</translation>
    </message>
    <message>
        <source>its extended header cannot be read, so its own name is not known</source>
        <translation>његово проширено заглавље не може да се прочита, па његово право име није познато</translation>
    </message>
    <message>
        <source>a sparse file of a pax archive is not extracted</source>
        <translation>ретка датотека pax архиве се не издваја</translation>
    </message>
    <message>
        <source>unsupported compression method</source>
        <translation>неподржан метод компресије</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>грешка у подацима</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>CRC грешка</translation>
    </message>
    <message>
        <source>its data is not in the archive</source>
        <translation>његови подаци нису у архиви</translation>
    </message>
    <message>
        <source>unexpected end of data</source>
        <translation>неочекиван крај података</translation>
    </message>
    <message>
        <source>data after the end of its data</source>
        <translation>подаци после краја његових података</translation>
    </message>
    <message>
        <source>its data is not what the archive says</source>
        <translation>његови подаци нису оно што архива наводи</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>погрешна лозинка</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>грешка %1</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, which is outside what is extracted</source>
        <translation>упућује на „%1“, што је ван онога што се издваја</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;: %2</source>
        <translation>упућује на „%1“: %2</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, a file this extraction did not write</source>
        <translation>упућује на „%1“, датотеку коју ово издвајање није уписало</translation>
    </message>
    <message>
        <source>self-linked directory</source>
        <translation>фасцикла која упућује сама на себе</translation>
    </message>
    <message>
        <source>%1 bytes read where the archive says %2</source>
        <translation>прочитано је %1 бајтова, а архива наводи %2</translation>
    </message>
    <message>
        <source>its data overlaps that of &quot;%1&quot;</source>
        <translation>његови подаци се преклапају са подацима „%1“</translation>
    </message>
    <message>
        <source>its local header names it &quot;%1&quot;</source>
        <translation>његово локално заглавље га назива „%1“</translation>
    </message>
    <message>
        <source>its data does not decode or fails its check</source>
        <translation>његови подаци не могу да се декодирају или не пролазе проверу</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored under the same name</source>
        <translation>„%1“ је сачуван под истим именом</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>његово име садржи знак NUL</translation>
    </message>
    <message>
        <source>its path holds an empty name</source>
        <translation>његова путања садржи празно име</translation>
    </message>
    <message>
        <source>its path leads outside the destination folder</source>
        <translation>његова путања води ван одредишне фасцикле</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link out of the destination folder</source>
        <translation>његова путања води кроз симболичку везу ван одредишне фасцикле</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link whose target does not exist</source>
        <translation>његова путања пролази кроз симболичку везу чији циљ не постоји</translation>
    </message>
    <message>
        <source>devices and FIFOs are not extracted</source>
        <translation>уређаји и FIFO се не издвајају</translation>
    </message>
    <message>
        <source>an earlier item of the same name was extracted and is kept</source>
        <translation>ранија ставка истог имена је издвојена и задржава се</translation>
    </message>
    <message>
        <source>a folder holds the name</source>
        <translation>фасцикла носи то име</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is a file that an earlier item was extracted to, which is kept</source>
        <translation>његова фасцикла „%1“ је датотека у коју је издвојена ранија ставка, и она се задржава</translation>
    </message>
    <message>
        <source>no password was given</source>
        <translation>лозинка није унета</translation>
    </message>
    <message>
        <source>password verifier mismatch</source>
        <translation>вредност за проверу лозинке се не поклапа</translation>
    </message>
    <message>
        <source>damaged data, or a wrong password</source>
        <translation>оштећени подаци или погрешна лозинка</translation>
    </message>
    <message>
        <source>%1, or a wrong password</source>
        <translation>%1 или погрешна лозинка</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>оштећено заглавље</translation>
    </message>
    <message>
        <source>its extended header is damaged</source>
        <translation>његово проширено заглавље је оштећено</translation>
    </message>
    <message>
        <source>no tar header before byte %1</source>
        <translation>нема заглавља tar пре бајта %1</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 на бајту %2</translation>
    </message>
    <message>
        <source>unexpected end of archive</source>
        <translation>неочекиван крај архиве</translation>
    </message>
    <message>
        <source>unknown file type %1, not extracted</source>
        <translation>непознат тип датотеке %1, није распакована</translation>
    </message>
    <message>
        <source>the start of the archive is missing</source>
        <translation>недостаје почетак архиве</translation>
    </message>
</context>
<context>
    <name>MoveFilesDlg</name>
    <message>
        <source>Move</source>
        <translation>Премести</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Прескочи</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Move all</source>
        <translation>Премести све</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Прескочи све</translation>
    </message>
</context>
<context>
    <name>MyMain</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Датотека не може да се отвори.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Ова пречица више неће радити исправно и биће уклоњена са списка недавних архива.</translation>
    </message>
    <message>
        <source>File or folder &quot;%1&quot; not found.</source>
        <translation>Датотека или фасцикла „%1“ није пронађена.</translation>
    </message>
    <message>
        <source>ZqManager: cannot connect to the X display &quot;%1&quot;.</source>
        <translation>ZqManager: повезивање са X екраном „%1“ није могуће.</translation>
    </message>
</context>
<context>
    <name>NewArchiveDlg</name>
    <message>
        <source>New archive parameters</source>
        <translation>Параметри нове архиве</translation>
    </message>
    <message>
        <source>Select archive name and options</source>
        <translation>Изаберите назив и опције архиве</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Прегледај...</translation>
    </message>
    <message>
        <source>Archive format</source>
        <translation>Формат архиве</translation>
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
        <translation>Подели архиву</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Додај лозинку</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show symbols</source>
        <translation>Прикажи знакове</translation>
    </message>
    <message>
        <source>Compression mode</source>
        <translation>Режим компресије</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Више опција</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Покрени!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Изађи</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Zq Settings</source>
        <translation>Zq подешавања</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Archive Password</source>
        <translation>Лозинка архиве</translation>
    </message>
    <message>
        <source>This archive is password protected!</source>
        <translation>Ова архива је заштићена лозинком!</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <translation>Назив архиве:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Назив датотеке:</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Да бисте наставили, затражите лозинку од аутора архиве.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>прикажи знакове</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
</context>
<context>
    <name>PasswordVerifyDlg</name>
    <message>
        <source>Password verify</source>
        <translation>Потврда лозинке</translation>
    </message>
    <message>
        <source>Verify archive password</source>
        <translation>Потврдите лозинку архиве</translation>
    </message>
    <message>
        <source>Entered text does not match archive password</source>
        <translation>Унети текст се не поклапа са лозинком архиве</translation>
    </message>
    <message>
        <source>Please type the password again</source>
        <translation>Унесите лозинку поново</translation>
    </message>
    <message>
        <source>This archive will be encrypted with password.</source>
        <translation>Ова архива ће бити шифрована лозинком.</translation>
    </message>
    <message>
        <source>You will need to know the password to open the archive later.</source>
        <translation>Лозинка ће вам касније требати за отварање архиве.</translation>
    </message>
    <message>
        <source>Please make sure you memorize or write it down somewhere.</source>
        <translation>Обавезно је запамтите или негде запишите.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>У реду</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Archives (</source>
        <translation>Архиве (</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Све датотеке</translation>
    </message>
    <message>
        <source>Choose archive</source>
        <comment>IDS_TOOLS_CHOOSE_ARCHIVE</comment>
        <translation>Изабери архиву</translation>
    </message>
    <message>
        <source>bytes</source>
        <comment>IDS_BYTES</comment>
        <translation>бајтова</translation>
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
        <translation>Архивирање...</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <comment>IDS_BW_EXTRACTING</comment>
        <translation>Распакивање...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <comment>IDS_BW_COPYING</comment>
        <translation>Копирање...</translation>
    </message>
    <message>
        <source>Moving...</source>
        <comment>IDS_BW_MOVING</comment>
        <translation>Премештање...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <comment>IDS_BW_DELETING</comment>
        <translation>Брисање...</translation>
    </message>
    <message>
        <source>Repacking...</source>
        <comment>IDS_BW_REPACKING</comment>
        <translation>Препакивање...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_ARCHIVING_OF</comment>
        <translation>Архивирање (%1 од %2)...</translation>
    </message>
    <message>
        <source>Extracting (%1 of %2)...</source>
        <comment>IDS_BW_EXTRACTING_OF</comment>
        <translation>Распакивање (%1 од %2)...</translation>
    </message>
    <message>
        <source>Copying (%1 of %2)...</source>
        <comment>IDS_BW_COPYING_OF</comment>
        <translation>Копирање (%1 од %2)...</translation>
    </message>
    <message>
        <source>Moving (%1 of %2)...</source>
        <comment>IDS_BW_MOVING_OF</comment>
        <translation>Премештање (%1 од %2)...</translation>
    </message>
    <message>
        <source>Deleting (%1 of %2)...</source>
        <comment>IDS_BW_DELETING_OF</comment>
        <translation>Брисање (%1 од %2)...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_REPACKING_OF</comment>
        <translation>Архивирање (%1 од %2)...</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_ARCHIVING_ONE</comment>
        <translation>Архивирање: %1</translation>
    </message>
    <message>
        <source>Extracting: %1</source>
        <comment>IDS_BW_EXTRACTING_ONE</comment>
        <translation>Распакивање: %1</translation>
    </message>
    <message>
        <source>Copying: %1</source>
        <comment>IDS_BW_COPYING_ONE</comment>
        <translation>Копирање: %1</translation>
    </message>
    <message>
        <source>Moving: %1</source>
        <comment>IDS_BW_MOVING_ONE</comment>
        <translation>Премештање: %1</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <comment>IDS_BW_DELETING_ONE</comment>
        <translation>Брисање: %1</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_REPACKING_ONE</comment>
        <translation>Архивирање: %1</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <comment>IDS_BW_COMPRESSED_SIZE</comment>
        <translation>Компримована величина:</translation>
    </message>
    <message>
        <source>Extracted size:</source>
        <comment>IDS_BW_EXTRACTED_SIZE</comment>
        <translation>Распакована величина:</translation>
    </message>
    <message>
        <source>Copied size:</source>
        <comment>IDS_BW_COPIED_SIZE</comment>
        <translation>Копирана величина:</translation>
    </message>
    <message>
        <source>Moved size:</source>
        <comment>IDS_BW_MOVED_SIZE</comment>
        <translation>Премештена величина:</translation>
    </message>
    <message>
        <source>Deleted size:</source>
        <comment>IDS_BW_DELETED_SIZE</comment>
        <translation>Обрисана величина:</translation>
    </message>
    <message>
        <source>Repacked size:</source>
        <comment>IDS_BW_REPACKED_SIZE</comment>
        <translation>Препакована величина:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <comment>IDS_BW_ORIGINAL_SIZE</comment>
        <translation>Оригинална величина:</translation>
    </message>
    <message>
        <source>Unpacked size:</source>
        <comment>IDS_UNPACKED_SIZE</comment>
        <translation>Некомпримована величина:</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_ARCHIVENG_COMPLETED</comment>
        <translation>Архивирање је завршено</translation>
    </message>
    <message>
        <source>Extracting completed</source>
        <comment>IDS_BW_EXTRACTING_COMPLETED</comment>
        <translation>Распакивање је завршено</translation>
    </message>
    <message>
        <source>Copying completed</source>
        <comment>IDS_BW_COPYING_COMPLETED</comment>
        <translation>Копирање је завршено</translation>
    </message>
    <message>
        <source>Moving completed</source>
        <comment>IDS_BW_MOVING_COMPLETED</comment>
        <translation>Премештање је завршено</translation>
    </message>
    <message>
        <source>Deleting completed</source>
        <comment>IDS_BW_DELETING_COMPLETED</comment>
        <translation>Брисање је завршено</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_REPACKING_COMPLETED</comment>
        <translation>Архивирање је завршено</translation>
    </message>
    <message>
        <source>Building files list</source>
        <comment>IDS_FCMW_BUILDING_FILES_LIST</comment>
        <translation>Прављење списка датотека</translation>
    </message>
    <message>
        <source>byte</source>
        <comment>IDS_BYTE</comment>
        <translation>бајт</translation>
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
        <translation>промењена је током читања</translation>
    </message>
</context>
<context>
    <name>SpecialFileKind</name>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>именована цев, а не обична датотека</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>сокет, а не обична датотека</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>знаковни уређај, а не обична датотека</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>блоковски уређај, а не обична датотека</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>није обична датотека</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>File name too long</source>
        <translation>Име датотеке је предугачко</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Приступ је одбијен</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Радња није дозвољена</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Нема слободног простора на уређају</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Прекорачена је квота диска</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Систем датотека је само за читање</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Нема такве датотеке или директоријума</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Није директоријум</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>То је директоријум</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Датотека постоји</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Улазно/излазна грешка</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Превише нивоа симболичких веза</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Датотека је превелика</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Неисправан аргумент</translation>
    </message>
</context>
<context>
    <name>USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg</name>
    <message>
        <source>&gt; 1 day</source>
        <comment>IDS_BPD_HUGE_TIME</comment>
        <translation>&gt; 1 дан</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>IDS_BPD_CLOSE</comment>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>IDS_BPD_COMPLETED</comment>
        <translation>Завршено</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Није уписано:</translation>
    </message>
    <message numerus="yes">
        <source>with %n error(s)</source>
        <translation>
            <numerusform>са %n грешком</numerusform>
            <numerusform>са %n грешке</numerusform>
            <numerusform>са %n грешака</numerusform>
        </translation>
    </message>
    <message>
        <source>Calculating...</source>
        <comment>IDS_BPD_CALCULATING</comment>
        <translation>Израчунавање...</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n минут</numerusform>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минута</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n сат</numerusform>
            <numerusform>%n сата</numerusform>
            <numerusform>%n сати</numerusform>
        </translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>IDS_PBD_RESUME</comment>
        <translation>Настави</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>IDS_BPD_PAUSE</comment>
        <translation>Паузирај</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Упозорење</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <comment>IDS_BPD_ARE_YOU_SURE</comment>
        <translation>Да ли сигурно желите да прекинете?</translation>
    </message>
    <message>
        <source>Error extracting %1</source>
        <translation>Грешка при распакивању %1</translation>
    </message>
    <message>
        <source>Extraction error</source>
        <translation>Грешка распакивања</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Потребна је лозинка</translation>
    </message>
    <message>
        <source>Finished with errors</source>
        <translation>Завршено са грешкама</translation>
    </message>
</context>
<context>
    <name>ZqARC</name>
    <message>
        <source>&amp;Open &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_OPEN</comment>
        <translation>&amp;Отвори „%1”</translation>
    </message>
    <message>
        <source>Extract &amp;here</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Распакуј &amp;овде</translation>
    </message>
    <message>
        <source>&amp;Extract to &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_TO</comment>
        <translation>&amp;Распакуј у „%1”</translation>
    </message>
    <message>
        <source>Extract to &amp;new folder...</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Распакуј у &amp;нову фасциклу...</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zip&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Направи архиву „%1.&amp;zip”</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zq&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_Zq</comment>
        <translation>Направи архиву „%1.&amp;zq”</translation>
    </message>
    <message>
        <source>Create custom &amp;archive...</source>
        <comment>IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE</comment>
        <translation>Направи прилагођену &amp;архиву...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>IDS_DRAG_DROP_COPY</comment>
        <translation>&amp;Копирај</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <comment>IDS_DRAG_DROP_MOVE</comment>
        <translation>&amp;Премести</translation>
    </message>
    <message>
        <source>Create &amp;shortcut here</source>
        <comment>IDS_DRAG_DROP_CREATE_LINK_HERE</comment>
        <translation>Направи &amp;пречицу овде</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Can&apos;t rename &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_CANNOTRENAME</comment>
        <translation>Није могуће преименовати &lt;</translation>
    </message>
    <message>
        <source>&gt; to &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_TO</comment>
        <translation>&gt; у &lt;</translation>
    </message>
    <message>
        <source>&gt;.</source>
        <translation>&gt;.</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>IDS_Zq_ARC_CLASS_COMPUTER</comment>
        <translation>Рачунар</translation>
    </message>
    <message>
        <source>Devices</source>
        <comment>IDS_Zq_ARC_CLASS_DEVICES</comment>
        <translation>Уређаји</translation>
    </message>
    <message>
        <source>Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files</source>
        <comment>IDS_STATUS_BAR_STR</comment>
        <translation>Изабрано    %1    у    %2    ставки.        Укупно:    %3    фасцикли    %4   у    %5    датотека</translation>
    </message>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Где могу да добијем лозинку?</translation>
    </message>
    <message>
        <source>Choose files</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_FILES</comment>
        <translation>Изабери датотеке</translation>
    </message>
    <message>
        <source>The archive the items were copied from cannot be opened.</source>
        <translation>Архива из које су ставке копиране не може да се отвори.</translation>
    </message>
    <message>
        <source>The copied items are no longer in the archive.</source>
        <translation>Копиране ставке више нису у архиви.</translation>
    </message>
    <message>
        <source>&amp;System menu</source>
        <comment>IDS_Zq_ARC_SYSTEM_MENU</comment>
        <translation>&amp;Системски мени</translation>
    </message>
    <message>
        <source>Extract to separate folders</source>
        <comment>IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Распакуј у засебне фасцикле</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCLASS</comment>
        <translation>Распакуј у</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCALSS</comment>
        <translation>Распакуј у</translation>
    </message>
    <message>
        <source>Choose extraction directory</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_EXTRACTION_DIR</comment>
        <translation>Изаберите фасциклу за распакивање</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>IDS_ZqARCCLASS_NEW_FOLDER</comment>
        <translation>Нова фасцикла</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>IDS_Zq_ARC_CLASS_WARNING</comment>
        <translation>Упозорење</translation>
    </message>
    <message>
        <source>No program could open the file.</source>
        <translation>Ниједан програм није могао да отвори датотеку.</translation>
    </message>
    <message>
        <source>The file browser could not be started.</source>
        <translation>Није могуће покренути прегледач датотека.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message>
        <source>The terminal could not be started.</source>
        <translation>Није могуће покренути терминал.</translation>
    </message>
    <message>
        <source>External editor is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_EDITOR_MISSING</comment>
        <translation>Спољни уређивач недостаје. Желите ли да га подесите сада?</translation>
    </message>
    <message>
        <source>External viewer is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_VIEWER_MISSING</comment>
        <translation>Спољни прегледач недостаје. Желите ли да га подесите сада?</translation>
    </message>
    <message>
        <source>The external editor could not be started.</source>
        <translation>Није могуће покренути спољни уређивач.</translation>
    </message>
    <message>
        <source>The external viewer could not be started.</source>
        <translation>Није могуће покренути спољни прегледач.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Датотека не може да се отвори.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Ова пречица више неће радити исправно и биће уклоњена са списка недавних архива.</translation>
    </message>
    <message>
        <source>Path is not correct</source>
        <translation>Путања није исправна</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <comment>IDS_PDF_WRONG_PASSWORD</comment>
        <translation>Погрешна лозинка</translation>
    </message>
    <message>
        <source>Cannot open file, the password does not match</source>
        <comment>IDS_PDF_PASSWORD_DOES_NOT_MATCH</comment>
        <translation>Датотека не може да се отвори, лозинка се не поклапа</translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Назив датотеке: </translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>IDS_PREVIEW_FILE_NAME</comment>
        <translation>Назив датотеке:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <comment>IDS_PREVIEW_FOLDER_NAME</comment>
        <translation>Назив фасцикле:</translation>
    </message>
    <message>
        <source>Save the new archive as</source>
        <translation>Сачувај нову архиву као</translation>
    </message>
    <message>
        <source>The changed file was not saved into the archive. Your changes are kept in &quot;%1&quot;; you will be asked again when you return to this window.</source>
        <comment>IDS_EDITED_FILE_NOT_SAVED</comment>
        <translation>Измењена датотека није сачувана у архиву. Ваше измене се чувају у „%1”; бићете поново питани када се вратите у овај прозор.</translation>
    </message>
    <message>
        <source>Extract</source>
        <comment>IDS_EXTRACT_ZqARCClass</comment>
        <translation>Распакуј</translation>
    </message>
    <message>
        <source>Extract %1 archives</source>
        <comment>IDS_EXTRACT_ITEMS</comment>
        <translation>Распакуј архиве (%1)</translation>
    </message>
    <message>
        <source>Separate folders</source>
        <comment>IDS_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Засебне фасцикле</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>IDS_ACTIONS_ADD</comment>
        <translation>Додај</translation>
    </message>
    <message>
        <source>&amp;Add to archive</source>
        <comment>IDS_ACTIONS_ADD_TO_ARC</comment>
        <translation>&amp;Додај у архиву</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>IDS_MAIN_TOOL_BAR_ADD_ICON</comment>
        <translation>Направи</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <comment>IDS_CREATE_ARCHIVE_MENU_BAR</comment>
        <translation>Направи &amp;архиву</translation>
    </message>
    <message>
        <source>Codepage: %1</source>
        <comment>IDS_Zq_ARC_CLASS_CODEPAGE</comment>
        <translation>Кодна страна: %1</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>IDS_SHOW_PREVIEW</comment>
        <translation>Прикажи преглед</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <comment>IDS_HIDE_PREVIEW</comment>
        <translation>Сакриј преглед</translation>
    </message>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot;: the folder &quot;%2&quot; cannot be written.</source>
        <translation>Фасцикла „%1” не може да се направи: у фасциклу „%2” не може да се уписује.</translation>
    </message>
    <message>
        <source>Damaged entries: %1</source>
        <translation>Оштећене ставке: %1</translation>
    </message>
    <message>
        <source>Waiting for another operation on this archive to end</source>
        <translation>Чека се да се заврши друга операција над овом архивом</translation>
    </message>
    <message>
        <source>Another operation is using this archive</source>
        <translation>Друга операција користи ову архиву</translation>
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
        <translation>Назив</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Величина</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Измењено</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Врста</translation>
    </message>
    <message>
        <source>Packed</source>
        <translation>Спаковано</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Безбедно</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Сакриј</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Распакуј</translation>
    </message>
    <message>
        <source>View as HTML</source>
        <translation>Прикажи као HTML</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Назив датотеке:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <translation>Датум измене:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Величина:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Преглед</translation>
    </message>
    <message>
        <source>Auto-preview</source>
        <translation>Аутоматски преглед</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Покрени</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <translation>Погрешна лозинка, покушајте поново</translation>
    </message>
    <message>
        <source>To continue you have to ask the PDF&apos;s creator for the password.</source>
        <translation>Да бисте наставили, затражите лозинку од аутора PDF датотеке.</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Да бисте наставили, затражите лозинку од аутора архиве.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>прикажи знакове</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Учитавање...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Датотека</translation>
    </message>
    <message>
        <source>Recent archives</source>
        <translation>Недавне архиве</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <translation>&amp;Наредбе</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>Распакуј у</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Помоћ</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Трака са алаткама</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Изађи</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Направи</translation>
    </message>
    <message>
        <source>Create archive</source>
        <translation>Направи архиву</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Extract Selected</source>
        <translation>Распакуј изабрано</translation>
    </message>
    <message>
        <source>&amp;About Zq</source>
        <translation>&amp;О програму Zq</translation>
    </message>
    <message>
        <source>About Zq</source>
        <translation>О програму Zq</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Изађи</translation>
    </message>
    <message>
        <source>&amp;Open archive</source>
        <translation>&amp;Отвори архиву</translation>
    </message>
    <message>
        <source>Open archive</source>
        <translation>Отвори архиву</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <translation>Направи &amp;архиву</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>&amp;Распакуј</translation>
    </message>
    <message>
        <source>Extract archive</source>
        <translation>Распакуј архиву</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Придруживање датотека</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>Провери &amp;ажурирања</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Провери ажурирања</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Преименуј</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Преименуј</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>О&amp;бриши</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>&amp;Create new folder</source>
        <translation>Направи &amp;нову фасциклу</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Направи нову фасциклу</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>Покрен&amp;и</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Покрени</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Подешавања</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Подешавања</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Повратне информације</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Пошаљи повратне информације</translation>
    </message>
    <message>
        <source>&amp;Tell us what you think</source>
        <translation>&amp;Реците нам шта мислите</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Реците нам шта мислите</translation>
    </message>
    <message>
        <source>Propertie&amp;s</source>
        <translation>&amp;Својства</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Својства</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копирај</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копирај</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Исе&amp;ци</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Исеци</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Налепи</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Налепи</translation>
    </message>
    <message>
        <source>Ref&amp;resh</source>
        <translation>Осв&amp;ежи</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Освежи</translation>
    </message>
    <message>
        <source>Extract here</source>
        <translation>Распакуј овде</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Прилагођено...</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Нова фасцикла</translation>
    </message>
    <message>
        <source>Extract to new folder</source>
        <translation>Распакуј у нову фасциклу</translation>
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
        <translation>Прикажи у прегледачу &amp;датотека</translation>
    </message>
    <message>
        <source>Show in file browser</source>
        <translation>Прикажи у прегледачу датотека</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Test archive</source>
        <translation>&amp;Тестирај архиву</translation>
    </message>
    <message>
        <source>Test archive</source>
        <translation>Тестирај архиву</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помоћ</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Calculate folder size</source>
        <translation>Израчунај величину фасцикле</translation>
    </message>
    <message>
        <source>Name in Standard Folder</source>
        <translation>Назив у стандардној фасцикли</translation>
    </message>
    <message>
        <source>Run conso&amp;le here</source>
        <translation>Отвори &amp;терминал овде</translation>
    </message>
    <message>
        <source>Run console here</source>
        <translation>Отвори терминал овде</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Пошаљи повратне информације</translation>
    </message>
    <message>
        <source>Show Content</source>
        <translation>Прикажи садржај</translation>
    </message>
    <message>
        <source>Delete permane&amp;ntly</source>
        <translation>Трајно о&amp;бриши</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Open in external viewer</source>
        <translation>Отвори у спољном прегледачу</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open in external editor</source>
        <translation>Отвори у спољном уређивачу</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Распакуј и занемари грешке</translation>
    </message>
    <message>
        <source>Create &amp;separate archive for each folder</source>
        <translation>Направи засебну архиву за сваку &amp;фасциклу</translation>
    </message>
    <message>
        <source>Create separate archives for each folder</source>
        <translation>Направи засебне архиве за сваку фасциклу</translation>
    </message>
    <message>
        <source>Extract to ...</source>
        <translation>Распакуј у ...</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>Тренутна фасцикла</translation>
    </message>
    <message>
        <source>Extract to current folder</source>
        <translation>Распакуј у тренутну фасциклу</translation>
    </message>
    <message>
        <source>Archive name folder</source>
        <translation>Фасцикла са називом архиве</translation>
    </message>
    <message>
        <source>Extract to custom folder</source>
        <translation>Распакуј у прилагођену фасциклу</translation>
    </message>
    <message>
        <source>Extract to name</source>
        <translation>Распакуј у фасциклу са називом</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <translation>Сакриј преглед</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>EULA &amp;&amp; Privacy Policy</source>
        <translation>Уговор о лиценци &amp;&amp; Политика приватности</translation>
    </message>
</context>
<context>
    <name>ZqDragMimeData</name>
    <message>
        <source>The drop was given up</source>
        <translation>Спуштање је одустато</translation>
    </message>
    <message>
        <source>The program the items were dropped on stopped waiting for them before they were extracted, and received none of them.</source>
        <translation>Програм на који су ставке спуштене престао је да их чека пре него што су распаковане и није примио ниједну.</translation>
    </message>
</context>
</TS>
