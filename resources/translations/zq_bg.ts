<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Zq</source>
        <translation>Относно Zq</translation>
    </message>
    <message>
        <source>Zq</source>
        <translation>Zq</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затваряне</translation>
    </message>
</context>
<context>
    <name>BaseProgressDlg</name>
    <message>
        <source>Archiving...    Completed</source>
        <translation>Архивиране...    Завършено</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Изминало време:</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation>Оставащо време:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>Първоначален размер:</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <translation>Компресиран размер:</translation>
    </message>
    <message>
        <source>close this window when finished</source>
        <translation>затваряне на прозореца след завършване</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прекратяване</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Минимизиране</translation>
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
        <translation>архив</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Грешна парола, допускат се само латински символи</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>IDS_STORE</comment>
        <translation>Без компресиране</translation>
    </message>
    <message>
        <source>Smart</source>
        <comment>IDS_SMART</comment>
        <translation>Интелигентно</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>IDS_CLASSIC</comment>
        <translation>Класическо</translation>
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
        <translation>Размерът трябва да е цяло число между 64kb и 10^20 - 1.
Можете да използвате наставките KB, MB, GB, TB.</translation>
    </message>
    <message>
        <source>Choose archive target directory</source>
        <comment>IDS_AD_CHOOSE_ARCHIVE_TARGET</comment>
        <translation>Изберете целева папка за архива</translation>
    </message>
    <message>
        <source>Less options</source>
        <comment>IDS_LESS_OPTIONS</comment>
        <translation>По-малко опции</translation>
    </message>
    <message>
        <source>More options</source>
        <comment>IDS_MORE_OPTIONS</comment>
        <translation>Още опции</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Invalid size.
Note: volume size should be an integer
between 64kb and 10^20 - 1 bytes.</source>
        <comment>IDS_AD_INVALID_SIZE</comment>
        <translation>Невалиден размер.
Забележка: размерът на тома трябва да е цяло число
между 64kb и 10^20 - 1 байта.</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <comment>IDS_ARC_DLG_1</comment>
        <translation>Грешна парола, допускат се само латински символи</translation>
    </message>
    <message>
        <source>This version of Zq does not support Unicode passwords for ZIP.</source>
        <comment>IDS_ARC_DLG_2</comment>
        <translation>Тази версия на Zq не поддържа пароли в Уникод за ZIP.</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Символите на паролата са приети</translation>
    </message>
</context>
<context>
    <name>CArchiveContentWidget</name>
    <message>
        <source>Not-Protected</source>
        <translation>Незащитен</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Защитен</translation>
    </message>
</context>
<context>
    <name>CArchiveRebuild</name>
    <message>
        <source>1 entry could not be read, the archive was left as it was</source>
        <translation>1 елемент не можа да бъде прочетен, архивът остана непроменен</translation>
    </message>
    <message>
        <source>%1 entries could not be read, the archive was left as it was</source>
        <translation>Елементи, които не можаха да бъдат прочетени: %1, архивът остана непроменен</translation>
    </message>
    <message>
        <source>the archive was left as it was</source>
        <translation>архивът остана непроменен</translation>
    </message>
</context>
<context>
    <name>CAskRepackDlg</name>
    <message>
        <source>Cannot edit %1 archive</source>
        <translation>Архивът %1 не може да се редактира</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <translation>Архивите Rar не могат да се променят или редактират.
Това е правно ограничение на лиценза на rar.
За съжаление не можем да направим нищо по въпроса.

Вместо това можете да преобразувате архива в .zq или .zip;
всички промени ще бъдат записани в новия файл.</translation>
    </message>
    <message>
        <source>Save as .zq</source>
        <translation>Запис като .zq</translation>
    </message>
    <message>
        <source>Save as .zip</source>
        <translation>Запис като .zip</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Cannot edit %1 archive</source>
        <comment>IDS_ASKREP_TITLE</comment>
        <translation>Архивът %1 не може да се редактира</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_DESCRIPTION</comment>
        <translation>Архивите Rar не могат да се променят или редактират.
Това е правно ограничение на лиценза на rar.
За съжаление не можем да направим нищо по въпроса.

Вместо това можете да преобразувате архива в .zq или .zip;
всички промени ще бъдат записани в новия файл.</translation>
    </message>
    <message>
        <source>%1 archive cannot be modified or edited.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_NOTRAR_DESCRIPTION</comment>
        <translation>Архивите %1 не могат да се променят или редактират.

Вместо това можете да преобразувате архива в .zq или .zip;
всички промени ще бъдат записани в новия файл.</translation>
    </message>
</context>
<context>
    <name>CCmdProcessor</name>
    <message>
        <source>Choose extraction directory</source>
        <translation>Изберете папка за извличане</translation>
    </message>
</context>
<context>
    <name>CCreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <comment>IDS_CREATE_NEW_FOLDER_TITLE</comment>
        <translation>Създаване на нова папка</translation>
    </message>
</context>
<context>
    <name>CDeleteFilesDlg</name>
    <message>
        <source>Are you sure you want to delete selected file?</source>
        <comment>IDS_DD_SURE_TO_DELETE_FILE</comment>
        <translation>Наистина ли искате да изтриете избрания файл?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected folder?</source>
        <comment>IDS_DD_DELETE_SEL_FOLDER</comment>
        <translation>Наистина ли искате да изтриете избраната папка?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <comment>IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS</comment>
        <translation>Наистина ли искате да изтриете избраните елементи?</translation>
    </message>
    <message>
        <source>Unable to delete file.</source>
        <comment>IDS_DD_UDELETE_FILE</comment>
        <translation>Файлът не може да бъде изтрит.</translation>
    </message>
    <message>
        <source>Unable to delete folder.</source>
        <comment>IDS_DD_UNDELETE_FOLDER</comment>
        <translation>Папката не може да бъде изтрита.</translation>
    </message>
    <message>
        <source>Unable to delete multiple items</source>
        <comment>IDS_DD_UNABLE_TO_DELETE_MUL_TEMS</comment>
        <translation>Няколко елемента не могат да бъдат изтрити</translation>
    </message>
    <message>
        <source>Unable to move file to the trash.</source>
        <comment>IDS_DD_UNMOVE_TO_TRASH_FILE</comment>
        <translation>Файлът не може да бъде преместен в кошчето.</translation>
    </message>
    <message>
        <source>Unable to move folder to the trash.</source>
        <comment>IDS_UN_MOVE_TO_TRASH</comment>
        <translation>Папката не може да бъде преместена в кошчето.</translation>
    </message>
    <message>
        <source>Unable to move multiple items to trash</source>
        <comment>IDS_DD_UNABLE_TO_MOVE</comment>
        <translation>Няколко елемента не могат да бъдат преместени в кошчето</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to delete this file?</source>
        <comment>IDS_DD_FILE_IS_READ_ONLY</comment>
        <translation>Избраният файл е само за четене. 
Наистина ли искате да изтриете този файл?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to delete this folder?</source>
        <comment>IDS_DD_SURE_DELETE_FOLDER</comment>
        <translation>Избраната папка е само за четене. 
Наистина ли искате да изтриете тази папка?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to delete the selected items?</source>
        <comment>IDS_DD_READ_ONLY</comment>
        <translation>Текущите елементи са само за четене. 
Наистина ли искате да изтриете избраните елементи?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to replace this file?</source>
        <comment>IDS_DD_REPLACE_FILE</comment>
        <translation>Избраният файл е само за четене. 
Наистина ли искате да замените този файл?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to replace this folder?</source>
        <comment>IDS_DD_SURE_REPLACE_FOLDER</comment>
        <translation>Избраната папка е само за четене. 
Наистина ли искате да замените тази папка?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to replace the selected items?</source>
        <comment>IDS_DD_READ_REPLACE</comment>
        <translation>Текущите елементи са само за четене. 
Наистина ли искате да замените избраните елементи?</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>IDS_DD_DELETE</comment>
        <translation>Изтриване</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <comment>IDS_DD_MOVE_TO_TRASH</comment>
        <translation>Преместване в кошчето</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DD_CANCEL</comment>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропускане</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Пропускане на всички</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замяна</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтриване</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Замяна на всички</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Изтриване на всички</translation>
    </message>
    <message>
        <source>This entry is a link</source>
        <comment>IDS_DD_THIS_ENTRY_LINK</comment>
        <translation>Този елемент е връзка</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_DD_COMPUTING</comment>
        <translation>Изчисляване...</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Име на папката:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Име на файла:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <comment>IDS_DD_DATE_MODIFIED</comment>
        <translation>Дата на промяна:</translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>IDS_DD_SIZE</comment>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <comment>IDS_DD_FILES_COUNT</comment>
        <translation>Брой файлове:</translation>
    </message>
    <message>
        <source>Folders count:</source>
        <comment>IDS_DD_FOLDERS_COUNT</comment>
        <translation>Брой папки:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <comment>IDS_DD_TOTAL_SIZE</comment>
        <translation>Общ размер:</translation>
    </message>
</context>
<context>
    <name>CDesktopOpener</name>
    <message>
        <source>xdg-open crashed</source>
        <translation>xdg-open се срина</translation>
    </message>
    <message>
        <source>xdg-open exited with code %1</source>
        <translation>xdg-open завърши с код %1</translation>
    </message>
</context>
<context>
    <name>CDirArchHelper</name>
    <message>
        <source>Computer</source>
        <comment>IDS_DIR_COMPUTER</comment>
        <translation>Компютър</translation>
    </message>
    <message>
        <source>File System (%1)</source>
        <comment>IDS_DIR_FILE_SYSTEM</comment>
        <translation>Файлова система (%1)</translation>
    </message>
    <message>
        <source>%1 Filesystem</source>
        <translation>Файлова система %1</translation>
    </message>
</context>
<context>
    <name>CDirArchItemModel</name>
    <message>
        <source>Name</source>
        <comment>IDS_DIR_NAME</comment>
        <translation>Име</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>IDS_DIR_SIZE</comment>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>IDS_DIR_OTHER</comment>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <comment>IDS_DIR_DATE_MODIFIED</comment>
        <translation>Дата на промяна</translation>
    </message>
</context>
<context>
    <name>CEncryptionWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Archive is partially encrypted.</source>
        <translation>Архивът е частично шифрован.</translation>
    </message>
    <message>
        <source>Some files in this archive are NOT password-protected.</source>
        <translation>Някои файлове в този архив НЕ са защитени с парола.</translation>
    </message>
    <message>
        <source>Those files could have been added or replaced without proper authorization. </source>
        <translation>Тези файлове може да са добавени или заменени без необходимото разрешение. </translation>
    </message>
    <message>
        <source>They do not have secure icons and will be highlighted with red color.</source>
        <translation>Те нямат икони за защита и ще бъдат оцветени в червено.</translation>
    </message>
    <message>
        <source>Thanks for the warning, continue</source>
        <translation>Благодаря за предупреждението, продължаване</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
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
        <translation>Извличане с пренебрегване на грешките</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Show as HTML</source>
        <comment>IDS_PD_HTML</comment>
        <translation>Показване като HTML</translation>
    </message>
</context>
<context>
    <name>CFilePropertiesWindow</name>
    <message>
        <source>properties</source>
        <comment>IDS_FP_PROPERTIES</comment>
        <translation>свойства</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_FP_COMPUTING</comment>
        <translation>Изчисляване...</translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>IDS_FP_DRIVE</comment>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_FOLDER</comment>
        <translation>Папка с файлове</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_PRPERTIES</comment>
        <translation>Папка с файлове</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>IDS_FP_FILE</comment>
        <translation>Файл %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln файл</numerusform>
            <numerusform>%Ln файла</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln папка</numerusform>
            <numerusform>%Ln папки</numerusform>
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
        <translation>Файлът вече съществува. Да бъде ли заменен?</translation>
    </message>
    <message>
        <source>New file:</source>
        <translation>Нов файл:</translation>
    </message>
    <message>
        <source>Original file:</source>
        <translation>Оригинален файл:</translation>
    </message>
    <message>
        <source>Replace original file 
with new one</source>
        <translation>Замяна на оригиналния файл 
с новия</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замяна</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Замяна на всички</translation>
    </message>
    <message>
        <source>Keep original file 
and skip new</source>
        <translation>Запазване на оригиналния файл 
и пропускане на новия</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропускане</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Пропускане на всички</translation>
    </message>
    <message>
        <source>Keep original file 
and rename new</source>
        <translation>Запазване на оригиналния файл 
и преименуване на новия</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Преименуване</translation>
    </message>
    <message>
        <source>Rename all</source>
        <translation>Преименуване на всички</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Folder with same name already exists</source>
        <comment>IDS_FRD_DIR_HEADER</comment>
        <translation>Вече съществува папка със същото име</translation>
    </message>
    <message>
        <source>Original folder:</source>
        <comment>IDS_FDR_DIR_ORIGINAL_FILE</comment>
        <translation>Оригинална папка:</translation>
    </message>
    <message>
        <source>Replace original folder 
with new file</source>
        <comment>IDS_FRD_DIR_REPLACE_LABEL</comment>
        <translation>Замяна на оригиналната папка 
с новия файл</translation>
    </message>
    <message>
        <source>Keep original folder 
and skip new file</source>
        <comment>IDS_FRD_DIR_KEEP_LABEL</comment>
        <translation>Запазване на оригиналната папка 
и пропускане на новия файл</translation>
    </message>
    <message>
        <source>Keep original folder 
and rename new file</source>
        <comment>IDS_FRD_DIR_RENAME_LABEL</comment>
        <translation>Запазване на оригиналната папка 
и преименуване на новия файл</translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>Zq Help</source>
        <translation>Помощ за Zq</translation>
    </message>
</context>
<context>
    <name>CItemExistsDlg</name>
    <message>
        <source>Are you sure?</source>
        <translation>Сигурни ли сте?</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Име на папката</translation>
    </message>
    <message>
        <source>Folder already exists.</source>
        <translation>Папката вече съществува.</translation>
    </message>
    <message>
        <source>Extract anyway?</source>
        <translation>Да се извлече ли въпреки това?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Преименуване</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отказ</translation>
    </message>
    <message>
        <source>Item already exists.</source>
        <comment>IED_ITEM_EXISTS</comment>
        <translation>Елементът вече съществува.</translation>
    </message>
    <message>
        <source>Replace existing item?</source>
        <comment>IED_QUESTION_REPLACE</comment>
        <translation>Да бъде ли заменен съществуващият елемент?</translation>
    </message>
</context>
<context>
    <name>CMoveFilesDlg</name>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to move this folder?</source>
        <comment>IDS_DD_SURE_MOVE_FOLDER</comment>
        <translation>Избраната папка е само за четене. 
Наистина ли искате да преместите тази папка?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to move this file?</source>
        <comment>IDS_DD_MOVE_FILE</comment>
        <translation>Избраният файл е само за четене. 
Наистина ли искате да преместите този файл?</translation>
    </message>
</context>
<context>
    <name>CNewArchiveNameDlg</name>
    <message>
        <source>This archive already exists</source>
        <translation>Този архив вече съществува</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Име на файла:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Променен:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Suggested name:</source>
        <translation>Предложено име:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замяна</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Преименуване</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>COpenActionDlg</name>
    <message>
        <source>Remember my choice and never ask again</source>
        <translation>Запомни избора ми и не питай повече</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Set default action...</source>
        <comment>IDS_OPENACTIONDLG_CPP_OA_LINK</comment>
        <translation>Задаване на действие по подразбиране...</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) selected</source>
        <translation>
            <numerusform>Избрана е %n папка</numerusform>
            <numerusform>Избрани са %n папки</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>Избран е %n файл</numerusform>
            <numerusform>Избрани са %n файла</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>Избран е %n елемент</numerusform>
            <numerusform>Избрани са %n елемента</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archive(s) selected</source>
        <translation>
            <numerusform>Избран е %n архив</numerusform>
            <numerusform>Избрани са %n архива</numerusform>
        </translation>
    </message>
    <message>
        <source>Always extract to existing folder</source>
        <translation>Винаги извличане в съществуваща папка</translation>
    </message>
    <message>
        <source>View in Zq</source>
        <translation>Преглед в Zq</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Separate Folders</source>
        <translation>Отделни папки</translation>
    </message>
    <message>
        <source>&quot;%1%2&quot;</source>
        <translation>„%1%2“</translation>
    </message>
    <message>
        <source>&quot;%1/%2&quot;</source>
        <translation>„%1/%2“</translation>
    </message>
    <message>
        <source>New folder...</source>
        <translation>Нова папка...</translation>
    </message>
    <message>
        <source>Existing folder...</source>
        <translation>Съществуваща папка...</translation>
    </message>
    <message>
        <source>Extract to </source>
        <translation>Извличане в </translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Откъде да взема паролата?</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Изисква се парола</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <comment>IDS_PD_WRONG_PASSWORD</comment>
        <translation>Грешна парола, опитайте отново</translation>
    </message>
    <message>
        <source>Archive is password protected!</source>
        <comment>IDS_PD_PASSWORD_PROTECTED</comment>
        <translation>Архивът е защитен с парола!</translation>
    </message>
    <message>
        <source>Archive name: </source>
        <comment>IDS_PD_FILENAME</comment>
        <translation>Име на архива: </translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Име на файла: </translation>
    </message>
</context>
<context>
    <name>CProgressDlgManager</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Файлът не може да бъде прочетен или записан</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Нещо се обърка и следващият файл не може да бъде отворен</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Нещо се обърка и следващият файл не може да бъде прочетен</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Нещо се обърка и следващият файл не може да бъде записан</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Спряно</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was left unchanged.</source>
        <translation>Архивът &quot;%1&quot; остана непроменен.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was not created.</source>
        <translation>Архивът &quot;%1&quot; не беше създаден.</translation>
    </message>
    <message>
        <source>Files extracted to &quot;%1&quot; before the stop: %2</source>
        <translation>Файлове, извлечени в &quot;%1&quot; преди спирането: %2</translation>
    </message>
    <message>
        <source>Files copied to &quot;%1&quot; before the stop: %2</source>
        <translation>Файлове, копирани в &quot;%1&quot; преди спирането: %2</translation>
    </message>
    <message>
        <source>Files moved to &quot;%1&quot; before the stop: %2</source>
        <translation>Файлове, преместени в &quot;%1&quot; преди спирането: %2</translation>
    </message>
</context>
<context>
    <name>CRepackDlg</name>
    <message>
        <source>File in the archive has been changed.</source>
        <comment>IDS_RD_WARNING</comment>
        <translation>Файл в архива е променен.</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Име на файла:</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <comment>IDS_RD_ARCNAME</comment>
        <translation>Име на архива:</translation>
    </message>
    <message>
        <source>Would you like to save the edited file to the archive?</source>
        <comment>IDS_RD_REQUEST</comment>
        <translation>Искате ли да запишете редактирания файл в архива?</translation>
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
        <translation>Този архив е защитен с парола!</translation>
    </message>
    <message>
        <source>Some files in this archive are protected with password.</source>
        <translation>Някои файлове в този архив са защитени с парола.</translation>
    </message>
    <message>
        <source>Would you like to encrypt these new files you are going to add to the archive?</source>
        <translation>Искате ли да шифровате новите файлове, които ще добавите към архива?</translation>
    </message>
    <message>
        <source>Yes, and I want to use old password</source>
        <translation>Да, искам да използвам старата парола</translation>
    </message>
    <message>
        <source>I want to re-encrypt all files with new password</source>
        <translation>Искам да шифровам отново всички файлове с нова парола</translation>
    </message>
    <message>
        <source>I want to add new files with their own password</source>
        <translation>Искам да добавя новите файлове със собствена парола</translation>
    </message>
    <message>
        <source>Skip encryption, add files without protection</source>
        <translation>Без шифроване, добавяне на файловете без защита</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Добавяне на парола</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Показване на паролата</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Грешна парола, допускат се само латински символи</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Паролата не може да бъде празна</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Символите на паролата са приети</translation>
    </message>
</context>
<context>
    <name>CScrollImage</name>
    <message>
        <source>%1   [page %2 of %3]</source>
        <translation>%1   [страница %2 от %3]</translation>
    </message>
</context>
<context>
    <name>CShowModeButton</name>
    <message>
        <source>Show files in Zq</source>
        <comment>SFM_Zq_MANAGER</comment>
        <translation>Показване на файловете в Zq</translation>
    </message>
    <message>
        <source>Show files in File Manager</source>
        <comment>SFM_FILE_MANAGER</comment>
        <translation>Показване на файловете във файловия мениджър</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>Test archive</source>
        <translation>Проверка на архива</translation>
    </message>
    <message>
        <source>Select another archive</source>
        <translation>Избор на друг архив</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Преглед...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Checking archive...</source>
        <translation>Проверка на архива...</translation>
    </message>
    <message>
        <source>File is not an archive or is broken.</source>
        <translation>Файлът не е архив или е повреден.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Невалидна парола.</translation>
    </message>
    <message>
        <source>Seems like archive is ok.</source>
        <translation>Изглежда, че архивът е наред.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read.</source>
        <translation>Архивът е повреден: „%1“ не може да се прочете.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read (%2).</source>
        <translation>Архивът е повреден: „%1“ не може да се прочете (%2).</translation>
    </message>
    <message>
        <source>Archive is damaged. Entries that cannot be read: %1.</source>
        <translation>Архивът е повреден. Елементи, които не могат да се прочетат: %1.</translation>
    </message>
    <message>
        <source>Entries that cannot be read: %1.</source>
        <translation>Елементи, които не могат да се прочетат: %1.</translation>
    </message>
</context>
<context>
    <name>CTextCodecMenuBuilder</name>
    <message>
        <source>Unicode</source>
        <translation>Уникод</translation>
    </message>
    <message>
        <source>Western</source>
        <translation>Западноевропейска</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Централноевропейска</translation>
    </message>
    <message>
        <source>Southern European</source>
        <translation>Южноевропейска</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Балтийска</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>Скандинавска</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>Келтска</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турска</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Виетнамска</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Кирилица</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Гръцка</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабска</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Иврит</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Тайландска</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Китайска</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японска</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейска</translation>
    </message>
    <message>
        <source>Select codepage</source>
        <translation>Избор на кодова таблица</translation>
    </message>
</context>
<context>
    <name>CUnarcMan</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Файлът не може да бъде прочетен или записан</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Нещо се обърка и следващият файл не може да бъде отворен</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Нещо се обърка и следващият файл не може да бъде прочетен</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Нещо се обърка и следващият файл не може да бъде записан</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторен опит</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прекратяване</translation>
    </message>
</context>
<context>
    <name>CUpdateAvailableDlg</name>
    <message>
        <source>Zq update available</source>
        <translation>Налично е обновяване на Zq</translation>
    </message>
</context>
<context>
    <name>CUpdateChecker</name>
    <message>
        <source>No update server is set up for this installation.</source>
        <translation>За тази инсталация не е настроен сървър за обновявания.</translation>
    </message>
    <message>
        <source>This build of Zq has no key to verify updates with.</source>
        <translation>Тази компилация на Zq няма ключ за проверка на обновяванията.</translation>
    </message>
    <message>
        <source>The update server did not answer within a second.</source>
        <translation>Сървърът за обновявания не отговори в рамките на една секунда.</translation>
    </message>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>Сървърът за обновявания не отговори в рамките на %1 секунди.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>Няма връзка със сървъра за обновявания (%1).</translation>
    </message>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation>Сървърът за обновявания отговори с HTTP състояние %1.</translation>
    </message>
    <message>
        <source>The update server&apos;s answer is not a signed update offer.</source>
        <translation>Отговорът на сървъра за обновявания не е подписано предложение за обновяване.</translation>
    </message>
</context>
<context>
    <name>CUpdateDownloadedDlg</name>
    <message>
        <source>Zq update downloaded</source>
        <translation>Обновяването на Zq е изтеглено</translation>
    </message>
</context>
<context>
    <name>CUpdateUnavailableDlg</name>
    <message>
        <source>Zq Update</source>
        <translation>Обновяване на Zq</translation>
    </message>
    <message>
        <source>You are using the latest version, update is not required.</source>
        <translation>Използвате най-новата версия, не е необходимо обновяване.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затваряне</translation>
    </message>
    <message>
        <source>The check for updates could not be made.</source>
        <translation>Проверката за обновявания не можа да бъде извършена.</translation>
    </message>
</context>
<context>
    <name>CUpdater</name>
    <message>
        <source>The update cannot be downloaded: Zq cannot take the lock that keeps downloads apart. Your cache folder may not be yours alone, or another user may hold the lock.</source>
        <translation>Актуализацията не може да бъде изтеглена: Zq не може да вземе ключалката, която разделя изтеглянията. Папката ви за кеш може да не е само ваша или друг потребител държи ключалката.</translation>
    </message>
</context>
<context>
    <name>CWelcomeDlg</name>
    <message>
        <source>Welcome</source>
        <translation>Добре дошли</translation>
    </message>
</context>
<context>
    <name>CZqFileIconProvider</name>
    <message>
        <source>Symbolic link to file</source>
        <translation>Символна връзка към файл</translation>
    </message>
    <message>
        <source>Symbolic link to folder</source>
        <translation>Символна връзка към папка</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Файл %1</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Zq archive</source>
        <translation>Архив на Zq</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компютър</translation>
    </message>
</context>
<context>
    <name>CZqPack</name>
    <message>
        <source>the volume size is too small for the list of the archive&apos;s contents, which must fit into the first volume: choose a volume size of at least %1 KB</source>
        <translation>размерът на тома е твърде малък за списъка със съдържанието на архива, който трябва да се побере в първия том: изберете размер на тома поне %1 KB</translation>
    </message>
</context>
<context>
    <name>CreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <translation>Създаване на нова папка</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>Въведете име на новата папка:</translation>
    </message>
    <message>
        <source>Unable to create folder with current name. Please enter new name.</source>
        <translation>Не може да бъде създадена папка с това име. Въведете друго име.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Нова папка</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>ER</name>
    <message>
        <source>An error occurred during processing.</source>
        <translation>Възникна грешка по време на обработката.</translation>
    </message>
    <message>
        <source>An exception occurred during processing.</source>
        <translation>Възникна изключение по време на обработката.</translation>
    </message>
    <message>
        <source>Archive is damaged or broken.</source>
        <translation>Архивът е повреден.</translation>
    </message>
    <message>
        <source>File too big.</source>
        <translation>Файлът е твърде голям.</translation>
    </message>
    <message>
        <source>Can&apos;t create archive file.</source>
        <translation>Файлът на архива не може да бъде създаден.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Грешна парола.</translation>
    </message>
    <message>
        <source>Can&apos;t create file - access denied.</source>
        <translation>Файлът не може да бъде създаден - достъпът е отказан.</translation>
    </message>
    <message>
        <source>Not enough free space on target disk.</source>
        <translation>Няма достатъчно свободно място на целевия диск.</translation>
    </message>
    <message>
        <source>Archive version isn&apos;t supported by this version of Zq.
 Try to update Zq.</source>
        <translation>Тази версия на архива не се поддържа от тази версия на Zq.
 Обновете Zq.</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>Файлът не може да бъде прочетен</translation>
    </message>
    <message>
        <source>Can&apos;t write file</source>
        <translation>Файлът не може да бъде записан</translation>
    </message>
    <message>
        <source>Missing archive parts.</source>
        <translation>Липсват части от архива.</translation>
    </message>
    <message>
        <source>Can&apos;t pack archive to itself.</source>
        <translation>Архив не може да бъде пакетиран в самия себе си.</translation>
    </message>
    <message>
        <source>This version does not support archiving of links.</source>
        <translation>Тази версия не поддържа архивиране на връзки.</translation>
    </message>
    <message>
        <source>The file is empty. It might have been downloaded incorrectly.</source>
        <translation>Файлът е празен. Може да е изтеглен неправилно.</translation>
    </message>
    <message>
        <source>The file looks like an HTML document instead of being an archive. It might have been downloaded incorrectly.</source>
        <translation>Файлът изглежда като HTML документ, а не като архив. Може да е изтеглен неправилно.</translation>
    </message>
    <message>
        <source>Can&apos;t create target directory.</source>
        <translation>Целевата папка не може да бъде създадена.</translation>
    </message>
    <message>
        <source>Can&apos;t create target file.</source>
        <translation>Целевият файл не може да бъде създаден.</translation>
    </message>
    <message>
        <source>Can&apos;t move target file.</source>
        <translation>Целевият файл не може да бъде преместен.</translation>
    </message>
    <message>
        <source>Broken alias target.</source>
        <translation>Целта на връзката липсва.</translation>
    </message>
    <message>
        <source>Can&apos;t delete target.</source>
        <translation>Целта не може да бъде изтрита.</translation>
    </message>
    <message>
        <source>Can&apos;t create empty archive.</source>
        <translation>Не може да бъде създаден празен архив.</translation>
    </message>
    <message>
        <source>Can&apos;t extract encrypted RAR archive: RAR decryption isn&apos;t supported.</source>
        <translation>Шифрован RAR архив не може да бъде извлечен: дешифрирането на RAR не се поддържа.</translation>
    </message>
    <message>
        <source>This archive consists of several parts, each in separate file.</source>
        <translation>Този архив се състои от няколко части, всяка в отделен файл.</translation>
    </message>
    <message>
        <source>Cannot find some parts of the archive.</source>
        <translation>Някои части от архива не могат да бъдат намерени.</translation>
    </message>
    <message>
        <source>Try to find missing files and extract again.</source>
        <translation>Намерете липсващите файлове и извлечете отново.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Грешка!</translation>
    </message>
    <message>
        <source>Cannot extract files from archive.</source>
        <translation>Файловете не могат да бъдат извлечени от архива.</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>Архивът не може да бъде отворен.</translation>
    </message>
</context>
<context>
    <name>FileProperties</name>
    <message>
        <source>File Properties</source>
        <translation>Свойства на файла</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Общи</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Местоположение:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Съдържа:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Създаден:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Променен:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Последен достъп:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Атрибути:</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Само за четене</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Скрит</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затваряне</translation>
    </message>
</context>
<context>
    <name>GuiQuestions</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be changed in &quot;%2&quot;: %3.</source>
        <translation>Архивът „%1“ не може да бъде променен в „%2“: %3.</translation>
    </message>
    <message>
        <source>Save the changed archive in another place?</source>
        <translation>Да бъде ли записан промененият архив на друго място?</translation>
    </message>
    <message>
        <source>The archive cannot be changed</source>
        <translation>Архивът не може да бъде променен</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be saved in &quot;%2&quot;: %3.</source>
        <translation>Архивът „%1“ не може да бъде записан в „%2“: %3.</translation>
    </message>
    <message>
        <source>Choose another place?</source>
        <translation>Да бъде ли избрано друго място?</translation>
    </message>
    <message>
        <source>The archive cannot be saved</source>
        <translation>Архивът не може да бъде записан</translation>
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
        <translation>Отваря главния прозорец на последното място.</translation>
    </message>
    <message>
        <source>The same, with the welcome dialog.</source>
        <translation>Същото, с прозореца за добре дошли.</translation>
    </message>
    <message>
        <source>Applies the preferred open action to the file PATH; a folder opens in the main window.</source>
        <translation>Прилага предпочитаното действие за отваряне към файла PATH; папка се отваря в главния прозорец.</translation>
    </message>
    <message>
        <source>Opens FILE in the main window.</source>
        <translation>Отваря FILE в главния прозорец.</translation>
    </message>
    <message>
        <source>Extracts the archives into DESTINATION; -SHOW opens it afterwards.</source>
        <translation>Извлича архивите в DESTINATION; -SHOW го отваря след това.</translation>
    </message>
    <message>
        <source>Creates ARCHIVE from the sources.</source>
        <translation>Създава ARCHIVE от източниците.</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>Показва този текст.</translation>
    </message>
    <message>
        <source>@LIST names a UTF-8 file with one path a line. Commands, options, /welcome and /view are matched in any letter case.</source>
        <translation>@LIST посочва файл в UTF-8 с по един път на ред. Командите, опциите, /welcome и /view се разпознават независимо от регистъра.</translation>
    </message>
    <message>
        <source>An ARCHIVE or DESTINATION that begins with &quot;*&quot; is chosen in a dialog that starts with the rest.</source>
        <translation>ARCHIVE или DESTINATION, започващи със „*“, се избират в диалог, който започва от остатъка.</translation>
    </message>
</context>
<context>
    <name>ItemFailure</name>
    <message>
        <source>RAR decryption is not available</source>
        <translation>Дешифрирането на RAR не е налично</translation>
    </message>
    <message>
        <source>the data of this entry is damaged (CRC or size mismatch)</source>
        <translation>данните на този елемент са повредени (несъответствие на CRC или размера)</translation>
    </message>
    <message>
        <source>cannot open an archive part</source>
        <translation>не може да се отвори част от архива</translation>
    </message>
    <message>
        <source>archive part not open</source>
        <translation>частта от архива не е отворена</translation>
    </message>
    <message>
        <source>cannot read an archive part</source>
        <translation>не може да се прочете част от архива</translation>
    </message>
    <message>
        <source>damaged headers</source>
        <translation>повредени заглавки</translation>
    </message>
    <message>
        <source>its extended header cannot be read, so its own name is not known</source>
        <translation>разширената му заглавка не може да се прочете, затова собственото му име не е известно</translation>
    </message>
    <message>
        <source>a sparse file of a pax archive is not extracted</source>
        <translation>разреден файл от pax архив не се извлича</translation>
    </message>
    <message>
        <source>unsupported compression method</source>
        <translation>неподдържан метод на компресия</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>грешка в данните</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>грешка в CRC</translation>
    </message>
    <message>
        <source>its data is not in the archive</source>
        <translation>данните му не са в архива</translation>
    </message>
    <message>
        <source>unexpected end of data</source>
        <translation>неочакван край на данните</translation>
    </message>
    <message>
        <source>data after the end of its data</source>
        <translation>данни след края на данните му</translation>
    </message>
    <message>
        <source>its data is not what the archive says</source>
        <translation>данните му не са такива, каквито казва архивът</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>грешна парола</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>грешка %1</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, which is outside what is extracted</source>
        <translation>сочи към „%1“, който е извън извлечените елементи</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;: %2</source>
        <translation>сочи към „%1“: %2</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, a file this extraction did not write</source>
        <translation>сочи към „%1“ – файл, който това извличане не е записало</translation>
    </message>
    <message>
        <source>self-linked directory</source>
        <translation>папка, сочеща към себе си</translation>
    </message>
    <message>
        <source>%1 bytes read where the archive says %2</source>
        <translation>прочетени са %1 байта, а архивът посочва %2</translation>
    </message>
    <message>
        <source>its data overlaps that of &quot;%1&quot;</source>
        <translation>данните му се припокриват с тези на „%1“</translation>
    </message>
    <message>
        <source>its local header names it &quot;%1&quot;</source>
        <translation>локалната му заглавка го нарича „%1“</translation>
    </message>
    <message>
        <source>its data does not decode or fails its check</source>
        <translation>данните му не се декодират или не преминават проверката си</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored under the same name</source>
        <translation>„%1“ е съхранен под същото име</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>името му съдържа знак NUL</translation>
    </message>
    <message>
        <source>its path holds an empty name</source>
        <translation>пътят му съдържа празно име</translation>
    </message>
    <message>
        <source>its path leads outside the destination folder</source>
        <translation>пътят му води извън целевата папка</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link out of the destination folder</source>
        <translation>пътят му води през символна връзка извън целевата папка</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link whose target does not exist</source>
        <translation>пътят му води през символна връзка, чиято цел не съществува</translation>
    </message>
    <message>
        <source>devices and FIFOs are not extracted</source>
        <translation>устройства и FIFO не се извличат</translation>
    </message>
    <message>
        <source>an earlier item of the same name was extracted and is kept</source>
        <translation>по-ранен елемент със същото име е извлечен и се запазва</translation>
    </message>
    <message>
        <source>a folder holds the name</source>
        <translation>папка вече носи това име</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is a file that an earlier item was extracted to, which is kept</source>
        <translation>папката му „%1“ е файл, в който е извлечен по-ранен елемент, и той се запазва</translation>
    </message>
    <message>
        <source>no password was given</source>
        <translation>не е зададена парола</translation>
    </message>
    <message>
        <source>password verifier mismatch</source>
        <translation>несъответствие в проверката на паролата</translation>
    </message>
    <message>
        <source>damaged data, or a wrong password</source>
        <translation>повредени данни или грешна парола</translation>
    </message>
    <message>
        <source>%1, or a wrong password</source>
        <translation>%1 или грешна парола</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>повредена заглавка</translation>
    </message>
    <message>
        <source>its extended header is damaged</source>
        <translation>разширената му заглавка е повредена</translation>
    </message>
    <message>
        <source>no tar header before byte %1</source>
        <translation>няма заглавка на tar преди байт %1</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 при байт %2</translation>
    </message>
    <message>
        <source>unexpected end of archive</source>
        <translation>неочакван край на архива</translation>
    </message>
    <message>
        <source>unknown file type %1, not extracted</source>
        <translation>неизвестен тип файл %1, не е извлечен</translation>
    </message>
    <message>
        <source>the start of the archive is missing</source>
        <translation>началото на архива липсва</translation>
    </message>
</context>
<context>
    <name>MoveFilesDlg</name>
    <message>
        <source>Move</source>
        <translation>Преместване</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропускане</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Move all</source>
        <translation>Преместване на всички</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Пропускане на всички</translation>
    </message>
</context>
<context>
    <name>MyMain</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Файлът не може да бъде отворен.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Този пряк път вече няма да работи правилно и ще бъде премахнат от списъка с последни архиви.</translation>
    </message>
    <message>
        <source>File or folder &quot;%1&quot; not found.</source>
        <translation>Файлът или папката „%1“ не са намерени.</translation>
    </message>
    <message>
        <source>ZqManager: cannot connect to the X display &quot;%1&quot;.</source>
        <translation>ZqManager: не може да се свърже с X дисплея „%1“.</translation>
    </message>
</context>
<context>
    <name>NewArchiveDlg</name>
    <message>
        <source>New archive parameters</source>
        <translation>Параметри на новия архив</translation>
    </message>
    <message>
        <source>Select archive name and options</source>
        <translation>Изберете име и опции на архива</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Преглед...</translation>
    </message>
    <message>
        <source>Archive format</source>
        <translation>Формат на архива</translation>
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
        <translation>Разделяне на архива</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Добавяне на парола</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show symbols</source>
        <translation>Показване на символите</translation>
    </message>
    <message>
        <source>Compression mode</source>
        <translation>Режим на компресиране</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Още опции</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Старт!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Изход</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Zq Settings</source>
        <translation>Настройки на Zq</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Archive Password</source>
        <translation>Парола за архива</translation>
    </message>
    <message>
        <source>This archive is password protected!</source>
        <translation>Този архив е защитен с парола!</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <translation>Име на архива:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Име на файла:</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>За да продължите, поискайте паролата от създателя на архива.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>показване на символите</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>PasswordVerifyDlg</name>
    <message>
        <source>Password verify</source>
        <translation>Потвърждаване на паролата</translation>
    </message>
    <message>
        <source>Verify archive password</source>
        <translation>Потвърдете паролата за архива</translation>
    </message>
    <message>
        <source>Entered text does not match archive password</source>
        <translation>Въведеният текст не съвпада с паролата за архива</translation>
    </message>
    <message>
        <source>Please type the password again</source>
        <translation>Въведете паролата отново</translation>
    </message>
    <message>
        <source>This archive will be encrypted with password.</source>
        <translation>Този архив ще бъде шифрован с парола.</translation>
    </message>
    <message>
        <source>You will need to know the password to open the archive later.</source>
        <translation>Ще ви трябва паролата, за да отворите архива по-късно.</translation>
    </message>
    <message>
        <source>Please make sure you memorize or write it down somewhere.</source>
        <translation>Непременно я запомнете или я запишете някъде.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Archives (</source>
        <translation>Архиви (</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Всички файлове</translation>
    </message>
    <message>
        <source>Choose archive</source>
        <comment>IDS_TOOLS_CHOOSE_ARCHIVE</comment>
        <translation>Изберете архив</translation>
    </message>
    <message>
        <source>bytes</source>
        <comment>IDS_BYTES</comment>
        <translation>байта</translation>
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
        <translation>Архивиране...</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <comment>IDS_BW_EXTRACTING</comment>
        <translation>Извличане...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <comment>IDS_BW_COPYING</comment>
        <translation>Копиране...</translation>
    </message>
    <message>
        <source>Moving...</source>
        <comment>IDS_BW_MOVING</comment>
        <translation>Преместване...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <comment>IDS_BW_DELETING</comment>
        <translation>Изтриване...</translation>
    </message>
    <message>
        <source>Repacking...</source>
        <comment>IDS_BW_REPACKING</comment>
        <translation>Повторно архивиране...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_ARCHIVING_OF</comment>
        <translation>Архивиране (%1 от %2)...</translation>
    </message>
    <message>
        <source>Extracting (%1 of %2)...</source>
        <comment>IDS_BW_EXTRACTING_OF</comment>
        <translation>Извличане (%1 от %2)...</translation>
    </message>
    <message>
        <source>Copying (%1 of %2)...</source>
        <comment>IDS_BW_COPYING_OF</comment>
        <translation>Копиране (%1 от %2)...</translation>
    </message>
    <message>
        <source>Moving (%1 of %2)...</source>
        <comment>IDS_BW_MOVING_OF</comment>
        <translation>Преместване (%1 от %2)...</translation>
    </message>
    <message>
        <source>Deleting (%1 of %2)...</source>
        <comment>IDS_BW_DELETING_OF</comment>
        <translation>Изтриване (%1 от %2)...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_REPACKING_OF</comment>
        <translation>Архивиране (%1 от %2)...</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_ARCHIVING_ONE</comment>
        <translation>Архивиране: %1</translation>
    </message>
    <message>
        <source>Extracting: %1</source>
        <comment>IDS_BW_EXTRACTING_ONE</comment>
        <translation>Извличане: %1</translation>
    </message>
    <message>
        <source>Copying: %1</source>
        <comment>IDS_BW_COPYING_ONE</comment>
        <translation>Копиране: %1</translation>
    </message>
    <message>
        <source>Moving: %1</source>
        <comment>IDS_BW_MOVING_ONE</comment>
        <translation>Преместване: %1</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <comment>IDS_BW_DELETING_ONE</comment>
        <translation>Изтриване: %1</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_REPACKING_ONE</comment>
        <translation>Архивиране: %1</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <comment>IDS_BW_COMPRESSED_SIZE</comment>
        <translation>Компресиран размер:</translation>
    </message>
    <message>
        <source>Extracted size:</source>
        <comment>IDS_BW_EXTRACTED_SIZE</comment>
        <translation>Извлечен размер:</translation>
    </message>
    <message>
        <source>Copied size:</source>
        <comment>IDS_BW_COPIED_SIZE</comment>
        <translation>Копиран размер:</translation>
    </message>
    <message>
        <source>Moved size:</source>
        <comment>IDS_BW_MOVED_SIZE</comment>
        <translation>Преместен размер:</translation>
    </message>
    <message>
        <source>Deleted size:</source>
        <comment>IDS_BW_DELETED_SIZE</comment>
        <translation>Изтрит размер:</translation>
    </message>
    <message>
        <source>Repacked size:</source>
        <comment>IDS_BW_REPACKED_SIZE</comment>
        <translation>Повторно архивиран размер:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <comment>IDS_BW_ORIGINAL_SIZE</comment>
        <translation>Първоначален размер:</translation>
    </message>
    <message>
        <source>Unpacked size:</source>
        <comment>IDS_UNPACKED_SIZE</comment>
        <translation>Разархивиран размер:</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_ARCHIVENG_COMPLETED</comment>
        <translation>Архивирането завърши</translation>
    </message>
    <message>
        <source>Extracting completed</source>
        <comment>IDS_BW_EXTRACTING_COMPLETED</comment>
        <translation>Извличането завърши</translation>
    </message>
    <message>
        <source>Copying completed</source>
        <comment>IDS_BW_COPYING_COMPLETED</comment>
        <translation>Копирането завърши</translation>
    </message>
    <message>
        <source>Moving completed</source>
        <comment>IDS_BW_MOVING_COMPLETED</comment>
        <translation>Преместването завърши</translation>
    </message>
    <message>
        <source>Deleting completed</source>
        <comment>IDS_BW_DELETING_COMPLETED</comment>
        <translation>Изтриването завърши</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_REPACKING_COMPLETED</comment>
        <translation>Архивирането завърши</translation>
    </message>
    <message>
        <source>Building files list</source>
        <comment>IDS_FCMW_BUILDING_FILES_LIST</comment>
        <translation>Създаване на списък с файлове</translation>
    </message>
    <message>
        <source>byte</source>
        <comment>IDS_BYTE</comment>
        <translation>байт</translation>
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
        <translation>той беше променен по време на четенето</translation>
    </message>
</context>
<context>
    <name>SpecialFileKind</name>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>именуван канал, а не обикновен файл</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>сокет, а не обикновен файл</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>символно устройство, а не обикновен файл</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>блоково устройство, а не обикновен файл</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не е обикновен файл</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>File name too long</source>
        <translation>Твърде дълго име на файл</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Отказан достъп</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Операцията не е позволена</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Няма свободно място на устройството</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Квотата на диска е превишена</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Файловата система е само за четене</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Няма такъв файл или папка</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Не е папка</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Това е папка</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Файлът съществува</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Входно-изходна грешка</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Твърде много нива на символни връзки</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Файлът е твърде голям</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Невалиден аргумент</translation>
    </message>
</context>
<context>
    <name>USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg</name>
    <message>
        <source>&gt; 1 day</source>
        <comment>IDS_BPD_HUGE_TIME</comment>
        <translation>&gt; 1 ден</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>IDS_BPD_CLOSE</comment>
        <translation>Затваряне</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>IDS_BPD_COMPLETED</comment>
        <translation>Завършено</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Незаписани:</translation>
    </message>
    <message numerus="yes">
        <source>with %n error(s)</source>
        <translation>
            <numerusform>с %n грешка</numerusform>
            <numerusform>с %n грешки</numerusform>
        </translation>
    </message>
    <message>
        <source>Calculating...</source>
        <comment>IDS_BPD_CALCULATING</comment>
        <translation>Изчисляване...</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минути</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
        </translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>IDS_PBD_RESUME</comment>
        <translation>Продължаване</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>IDS_BPD_PAUSE</comment>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <comment>IDS_BPD_ARE_YOU_SURE</comment>
        <translation>Наистина ли искате да прекратите?</translation>
    </message>
    <message>
        <source>Error extracting %1</source>
        <translation>Грешка при извличането на %1</translation>
    </message>
    <message>
        <source>Extraction error</source>
        <translation>Грешка при извличане</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Изисква се парола</translation>
    </message>
    <message>
        <source>Finished with errors</source>
        <translation>Завършено с грешки</translation>
    </message>
</context>
<context>
    <name>ZqARC</name>
    <message>
        <source>&amp;Open &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_OPEN</comment>
        <translation>&amp;Отваряне на „%1“</translation>
    </message>
    <message>
        <source>Extract &amp;here</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Извличане &amp;тук</translation>
    </message>
    <message>
        <source>&amp;Extract to &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_TO</comment>
        <translation>&amp;Извличане в „%1“</translation>
    </message>
    <message>
        <source>Extract to &amp;new folder...</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Извличане в &amp;нова папка...</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zip&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Създаване на архив „%1.&amp;zip“</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zq&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_Zq</comment>
        <translation>Създаване на архив „%1.&amp;zq“</translation>
    </message>
    <message>
        <source>Create custom &amp;archive...</source>
        <comment>IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE</comment>
        <translation>Създаване на &amp;потребителски архив...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>IDS_DRAG_DROP_COPY</comment>
        <translation>&amp;Копиране</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <comment>IDS_DRAG_DROP_MOVE</comment>
        <translation>&amp;Преместване</translation>
    </message>
    <message>
        <source>Create &amp;shortcut here</source>
        <comment>IDS_DRAG_DROP_CREATE_LINK_HERE</comment>
        <translation>Създаване на пряк &amp;път тук</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Can&apos;t rename &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_CANNOTRENAME</comment>
        <translation>Не може да се преименува &lt;</translation>
    </message>
    <message>
        <source>&gt; to &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_TO</comment>
        <translation>&gt; в &lt;</translation>
    </message>
    <message>
        <source>&gt;.</source>
        <translation>&gt;.</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>IDS_Zq_ARC_CLASS_COMPUTER</comment>
        <translation>Компютър</translation>
    </message>
    <message>
        <source>Devices</source>
        <comment>IDS_Zq_ARC_CLASS_DEVICES</comment>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files</source>
        <comment>IDS_STATUS_BAR_STR</comment>
        <translation>Избрани    %1    в    %2    елемент(а).        Общо:    %3    папки    %4   в    %5    файла</translation>
    </message>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Откъде да взема паролата?</translation>
    </message>
    <message>
        <source>Choose files</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_FILES</comment>
        <translation>Изберете файлове</translation>
    </message>
    <message>
        <source>The archive the items were copied from cannot be opened.</source>
        <translation>Архивът, от който са копирани елементите, не може да бъде отворен.</translation>
    </message>
    <message>
        <source>The copied items are no longer in the archive.</source>
        <translation>Копираните елементи вече не са в архива.</translation>
    </message>
    <message>
        <source>&amp;System menu</source>
        <comment>IDS_Zq_ARC_SYSTEM_MENU</comment>
        <translation>&amp;Системно меню</translation>
    </message>
    <message>
        <source>Extract to separate folders</source>
        <comment>IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Извличане в отделни папки</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCLASS</comment>
        <translation>Извличане в</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCALSS</comment>
        <translation>Извличане в</translation>
    </message>
    <message>
        <source>Choose extraction directory</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_EXTRACTION_DIR</comment>
        <translation>Изберете папка за извличане</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>IDS_ZqARCCLASS_NEW_FOLDER</comment>
        <translation>Нова папка</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>IDS_Zq_ARC_CLASS_WARNING</comment>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>No program could open the file.</source>
        <translation>Никоя програма не можа да отвори файла.</translation>
    </message>
    <message>
        <source>The file browser could not be started.</source>
        <translation>Файловият браузър не можа да бъде стартиран.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message>
        <source>The terminal could not be started.</source>
        <translation>Терминалът не можа да бъде стартиран.</translation>
    </message>
    <message>
        <source>External editor is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_EDITOR_MISSING</comment>
        <translation>Не е зададен външен редактор. Искате ли да го зададете сега?</translation>
    </message>
    <message>
        <source>External viewer is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_VIEWER_MISSING</comment>
        <translation>Не е зададена външна програма за преглед. Искате ли да я зададете сега?</translation>
    </message>
    <message>
        <source>The external editor could not be started.</source>
        <translation>Външният редактор не можа да бъде стартиран.</translation>
    </message>
    <message>
        <source>The external viewer could not be started.</source>
        <translation>Външната програма за преглед не можа да бъде стартирана.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Файлът не може да бъде отворен.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Този пряк път вече няма да работи правилно и ще бъде премахнат от списъка с последни архиви.</translation>
    </message>
    <message>
        <source>Path is not correct</source>
        <translation>Пътят не е правилен</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <comment>IDS_PDF_WRONG_PASSWORD</comment>
        <translation>Грешна парола</translation>
    </message>
    <message>
        <source>Cannot open file, the password does not match</source>
        <comment>IDS_PDF_PASSWORD_DOES_NOT_MATCH</comment>
        <translation>Файлът не може да бъде отворен, паролата не съвпада</translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Име на файла: </translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>IDS_PREVIEW_FILE_NAME</comment>
        <translation>Име на файла:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <comment>IDS_PREVIEW_FOLDER_NAME</comment>
        <translation>Име на папката:</translation>
    </message>
    <message>
        <source>Save the new archive as</source>
        <translation>Записване на новия архив като</translation>
    </message>
    <message>
        <source>The changed file was not saved into the archive. Your changes are kept in &quot;%1&quot;; you will be asked again when you return to this window.</source>
        <comment>IDS_EDITED_FILE_NOT_SAVED</comment>
        <translation>Промененият файл не беше записан в архива. Промените ви са запазени в „%1“; ще бъдете попитани отново, когато се върнете в този прозорец.</translation>
    </message>
    <message>
        <source>Extract</source>
        <comment>IDS_EXTRACT_ZqARCClass</comment>
        <translation>Извличане</translation>
    </message>
    <message>
        <source>Extract %1 archives</source>
        <comment>IDS_EXTRACT_ITEMS</comment>
        <translation>Извличане на %1 архива</translation>
    </message>
    <message>
        <source>Separate folders</source>
        <comment>IDS_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Отделни папки</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>IDS_ACTIONS_ADD</comment>
        <translation>Добавяне</translation>
    </message>
    <message>
        <source>&amp;Add to archive</source>
        <comment>IDS_ACTIONS_ADD_TO_ARC</comment>
        <translation>&amp;Добавяне към архив</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>IDS_MAIN_TOOL_BAR_ADD_ICON</comment>
        <translation>Създаване</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <comment>IDS_CREATE_ARCHIVE_MENU_BAR</comment>
        <translation>Създаване на &amp;архив</translation>
    </message>
    <message>
        <source>Codepage: %1</source>
        <comment>IDS_Zq_ARC_CLASS_CODEPAGE</comment>
        <translation>Кодова таблица: %1</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>IDS_SHOW_PREVIEW</comment>
        <translation>Показване на прегледа</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <comment>IDS_HIDE_PREVIEW</comment>
        <translation>Скриване на прегледа</translation>
    </message>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot;: the folder &quot;%2&quot; cannot be written.</source>
        <translation>Папката „%1“ не може да бъде създадена: в папката „%2“ не може да се записва.</translation>
    </message>
    <message>
        <source>Damaged entries: %1</source>
        <translation>Повредени елементи: %1</translation>
    </message>
    <message>
        <source>Waiting for another operation on this archive to end</source>
        <translation>Изчакване на друга операция с този архив да приключи</translation>
    </message>
    <message>
        <source>Another operation is using this archive</source>
        <translation>Друга операция използва този архив</translation>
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
        <translation>Име</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Променен</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Packed</source>
        <translation>Компресиран</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Защитен</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скриване</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Извличане</translation>
    </message>
    <message>
        <source>View as HTML</source>
        <translation>Преглед като HTML</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Име на файла:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <translation>Дата на промяна:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Преглед</translation>
    </message>
    <message>
        <source>Auto-preview</source>
        <translation>Автоматичен преглед</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Стартиране</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <translation>Грешна парола, опитайте отново</translation>
    </message>
    <message>
        <source>To continue you have to ask the PDF&apos;s creator for the password.</source>
        <translation>За да продължите, поискайте паролата от създателя на PDF файла.</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>За да продължите, поискайте паролата от създателя на архива.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>показване на символите</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Зареждане...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Recent archives</source>
        <translation>Последни архиви</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <translation>&amp;Команди</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>Извличане в</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Помощ</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Лента с инструменти</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Изход</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отваряне</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Създаване</translation>
    </message>
    <message>
        <source>Create archive</source>
        <translation>Създаване на архив</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Extract Selected</source>
        <translation>Извличане на избраното</translation>
    </message>
    <message>
        <source>&amp;About Zq</source>
        <translation>&amp;Относно Zq</translation>
    </message>
    <message>
        <source>About Zq</source>
        <translation>Относно Zq</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>И&amp;зход</translation>
    </message>
    <message>
        <source>&amp;Open archive</source>
        <translation>&amp;Отваряне на архив</translation>
    </message>
    <message>
        <source>Open archive</source>
        <translation>Отваряне на архив</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <translation>Създаване на &amp;архив</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>&amp;Извличане</translation>
    </message>
    <message>
        <source>Extract archive</source>
        <translation>Извличане на архива</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Типове файлове</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>Проверка за о&amp;бновяване</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Проверка за обновяване</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Преименуване</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Преименуване</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Из&amp;триване</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтриване</translation>
    </message>
    <message>
        <source>&amp;Create new folder</source>
        <translation>&amp;Създаване на нова папка</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Създаване на нова папка</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>Изпълн&amp;ение</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Изпълнение</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Обратна връзка</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Изпращане на обратна връзка</translation>
    </message>
    <message>
        <source>&amp;Tell us what you think</source>
        <translation>&amp;Кажете ни какво мислите</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Кажете ни какво мислите</translation>
    </message>
    <message>
        <source>Propertie&amp;s</source>
        <translation>&amp;Свойства</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копиране</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копиране</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Изр&amp;язване</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Изрязване</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Пост&amp;авяне</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Поставяне</translation>
    </message>
    <message>
        <source>Ref&amp;resh</source>
        <translation>Оп&amp;ресняване</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Опресняване</translation>
    </message>
    <message>
        <source>Extract here</source>
        <translation>Извличане тук</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Потребителски...</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Нова папка</translation>
    </message>
    <message>
        <source>Extract to new folder</source>
        <translation>Извличане в нова папка</translation>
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
        <translation>Показване във файловия &amp;браузър</translation>
    </message>
    <message>
        <source>Show in file browser</source>
        <translation>Показване във файловия браузър</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Test archive</source>
        <translation>&amp;Проверка на архива</translation>
    </message>
    <message>
        <source>Test archive</source>
        <translation>Проверка на архива</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощ</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Calculate folder size</source>
        <translation>Изчисляване на размера на папката</translation>
    </message>
    <message>
        <source>Name in Standard Folder</source>
        <translation>Име в стандартната папка</translation>
    </message>
    <message>
        <source>Run conso&amp;le here</source>
        <translation>Стартиране на кон&amp;зола тук</translation>
    </message>
    <message>
        <source>Run console here</source>
        <translation>Стартиране на конзола тук</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Изпращане на обратна връзка</translation>
    </message>
    <message>
        <source>Show Content</source>
        <translation>Показване на съдържанието</translation>
    </message>
    <message>
        <source>Delete permane&amp;ntly</source>
        <translation>Окончателно изтрива&amp;не</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Open in external viewer</source>
        <translation>Отваряне във външна програма за преглед</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open in external editor</source>
        <translation>Отваряне във външен редактор</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Извличане с пренебрегване на грешките</translation>
    </message>
    <message>
        <source>Create &amp;separate archive for each folder</source>
        <translation>Създаване на отделен архив за &amp;всяка папка</translation>
    </message>
    <message>
        <source>Create separate archives for each folder</source>
        <translation>Създаване на отделни архиви за всяка папка</translation>
    </message>
    <message>
        <source>Extract to ...</source>
        <translation>Извличане в ...</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>Текуща папка</translation>
    </message>
    <message>
        <source>Extract to current folder</source>
        <translation>Извличане в текущата папка</translation>
    </message>
    <message>
        <source>Archive name folder</source>
        <translation>Папка с името на архива</translation>
    </message>
    <message>
        <source>Extract to custom folder</source>
        <translation>Извличане в потребителска папка</translation>
    </message>
    <message>
        <source>Extract to name</source>
        <translation>Извличане в папка с име</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <translation>Скриване на прегледа</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>EULA &amp;&amp; Privacy Policy</source>
        <translation>Лицензно споразумение &amp;&amp; Политика за поверителност</translation>
    </message>
</context>
<context>
    <name>ZqDragMimeData</name>
    <message>
        <source>The drop was given up</source>
        <translation>Пускането беше изоставено</translation>
    </message>
    <message>
        <source>The program the items were dropped on stopped waiting for them before they were extracted, and received none of them.</source>
        <translation>Програмата, върху която бяха пуснати елементите, спря да ги чака преди да бъдат извлечени и не получи нито един от тях.</translation>
    </message>
</context>
</TS>
