<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Zq</source>
        <translation>Про Zq</translation>
    </message>
    <message>
        <source>Zq</source>
        <translation>Zq</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>BaseProgressDlg</name>
    <message>
        <source>Archiving...    Completed</source>
        <translation>Архівування...    Завершено</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Минуло часу:</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation>Залишилося часу:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>Початковий розмір:</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <translation>Стиснутий розмір:</translation>
    </message>
    <message>
        <source>close this window when finished</source>
        <translation>закрити це вікно після завершення</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Перервати</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Згорнути</translation>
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
        <translation>архів</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Неправильний пароль, допускаються лише латинські символи</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>IDS_STORE</comment>
        <translation>Без стиснення</translation>
    </message>
    <message>
        <source>Smart</source>
        <comment>IDS_SMART</comment>
        <translation>Розумний</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>IDS_CLASSIC</comment>
        <translation>Класичний</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>IDS_MAXIMUM</comment>
        <translation>Максимальний</translation>
    </message>
    <message>
        <source>Ultra</source>
        <comment>IDS_ULTRA</comment>
        <translation>Ультра</translation>
    </message>
    <message>
        <source>Size should be an integer between 64kb and 10^20 - 1.
You can use KB, MB, GB, TB postfixes.</source>
        <comment>IDS_SIZE_WARNING</comment>
        <translation>Розмір має бути цілим числом від 64kb до 10^20 - 1.
Можна використовувати суфікси KB, MB, GB, TB.</translation>
    </message>
    <message>
        <source>Choose archive target directory</source>
        <comment>IDS_AD_CHOOSE_ARCHIVE_TARGET</comment>
        <translation>Виберіть теку призначення для архіву</translation>
    </message>
    <message>
        <source>Less options</source>
        <comment>IDS_LESS_OPTIONS</comment>
        <translation>Менше параметрів</translation>
    </message>
    <message>
        <source>More options</source>
        <comment>IDS_MORE_OPTIONS</comment>
        <translation>Більше параметрів</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Invalid size.
Note: volume size should be an integer
between 64kb and 10^20 - 1 bytes.</source>
        <comment>IDS_AD_INVALID_SIZE</comment>
        <translation>Неправильний розмір.
Примітка: розмір тому має бути цілим числом
від 64kb до 10^20 - 1 байтів.</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <comment>IDS_ARC_DLG_1</comment>
        <translation>Неправильний пароль, допускаються лише латинські символи</translation>
    </message>
    <message>
        <source>This version of Zq does not support Unicode passwords for ZIP.</source>
        <comment>IDS_ARC_DLG_2</comment>
        <translation>Ця версія Zq не підтримує паролі Unicode для ZIP.</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Символи пароля допустимі</translation>
    </message>
</context>
<context>
    <name>CArchiveContentWidget</name>
    <message>
        <source>Not-Protected</source>
        <translation>Не захищено</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Захищено</translation>
    </message>
</context>
<context>
    <name>CArchiveRebuild</name>
    <message>
        <source>1 entry could not be read, the archive was left as it was</source>
        <translation>Не вдалося прочитати 1 елемент, архів залишено без змін</translation>
    </message>
    <message>
        <source>%1 entries could not be read, the archive was left as it was</source>
        <translation>Не вдалося прочитати елементів: %1, архів залишено без змін</translation>
    </message>
    <message>
        <source>the archive was left as it was</source>
        <translation>архів залишено без змін</translation>
    </message>
</context>
<context>
    <name>CAskRepackDlg</name>
    <message>
        <source>Cannot edit %1 archive</source>
        <translation>Неможливо редагувати архів %1</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <translation>Архів Rar не можна змінювати чи редагувати.
Це юридичне обмеження ліцензії rar.
На жаль, ми нічого не можемо з цим вдіяти.

Натомість ви можете перетворити цей архів на .zq або .zip,
усі зміни буде збережено в новому файлі.</translation>
    </message>
    <message>
        <source>Save as .zq</source>
        <translation>Зберегти як .zq</translation>
    </message>
    <message>
        <source>Save as .zip</source>
        <translation>Зберегти як .zip</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Cannot edit %1 archive</source>
        <comment>IDS_ASKREP_TITLE</comment>
        <translation>Неможливо редагувати архів %1</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_DESCRIPTION</comment>
        <translation>Архів Rar не можна змінювати чи редагувати.
Це юридичне обмеження ліцензії rar.
На жаль, ми нічого не можемо з цим вдіяти.

Натомість ви можете перетворити цей архів на .zq або .zip,
усі зміни буде збережено в новому файлі.</translation>
    </message>
    <message>
        <source>%1 archive cannot be modified or edited.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_NOTRAR_DESCRIPTION</comment>
        <translation>Архів %1 не можна змінювати чи редагувати.

Натомість ви можете перетворити цей архів на .zq або .zip,
усі зміни буде збережено в новому файлі.</translation>
    </message>
</context>
<context>
    <name>CCmdProcessor</name>
    <message>
        <source>Choose extraction directory</source>
        <translation>Виберіть теку для видобування</translation>
    </message>
</context>
<context>
    <name>CCreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <comment>IDS_CREATE_NEW_FOLDER_TITLE</comment>
        <translation>Створити нову теку</translation>
    </message>
</context>
<context>
    <name>CDeleteFilesDlg</name>
    <message>
        <source>Are you sure you want to delete selected file?</source>
        <comment>IDS_DD_SURE_TO_DELETE_FILE</comment>
        <translation>Ви справді хочете видалити вибраний файл?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected folder?</source>
        <comment>IDS_DD_DELETE_SEL_FOLDER</comment>
        <translation>Ви справді хочете видалити вибрану теку?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <comment>IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS</comment>
        <translation>Ви справді хочете видалити вибрані елементи?</translation>
    </message>
    <message>
        <source>Unable to delete file.</source>
        <comment>IDS_DD_UDELETE_FILE</comment>
        <translation>Неможливо видалити файл.</translation>
    </message>
    <message>
        <source>Unable to delete folder.</source>
        <comment>IDS_DD_UNDELETE_FOLDER</comment>
        <translation>Неможливо видалити теку.</translation>
    </message>
    <message>
        <source>Unable to delete multiple items</source>
        <comment>IDS_DD_UNABLE_TO_DELETE_MUL_TEMS</comment>
        <translation>Неможливо видалити кілька елементів</translation>
    </message>
    <message>
        <source>Unable to move file to the trash.</source>
        <comment>IDS_DD_UNMOVE_TO_TRASH_FILE</comment>
        <translation>Неможливо перемістити файл до смітника.</translation>
    </message>
    <message>
        <source>Unable to move folder to the trash.</source>
        <comment>IDS_UN_MOVE_TO_TRASH</comment>
        <translation>Неможливо перемістити теку до смітника.</translation>
    </message>
    <message>
        <source>Unable to move multiple items to trash</source>
        <comment>IDS_DD_UNABLE_TO_MOVE</comment>
        <translation>Неможливо перемістити кілька елементів до смітника</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to delete this file?</source>
        <comment>IDS_DD_FILE_IS_READ_ONLY</comment>
        <translation>Вибраний файл доступний лише для читання. 
Ви справді хочете видалити цей файл?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to delete this folder?</source>
        <comment>IDS_DD_SURE_DELETE_FOLDER</comment>
        <translation>Вибрана тека доступна лише для читання. 
Ви справді хочете видалити цю теку?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to delete the selected items?</source>
        <comment>IDS_DD_READ_ONLY</comment>
        <translation>Поточні елементи доступні лише для читання. 
Ви справді хочете видалити вибрані елементи?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to replace this file?</source>
        <comment>IDS_DD_REPLACE_FILE</comment>
        <translation>Вибраний файл доступний лише для читання. 
Ви справді хочете замінити цей файл?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to replace this folder?</source>
        <comment>IDS_DD_SURE_REPLACE_FOLDER</comment>
        <translation>Вибрана тека доступна лише для читання. 
Ви справді хочете замінити цю теку?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to replace the selected items?</source>
        <comment>IDS_DD_READ_REPLACE</comment>
        <translation>Поточні елементи доступні лише для читання. 
Ви справді хочете замінити вибрані елементи?</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>IDS_DD_DELETE</comment>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <comment>IDS_DD_MOVE_TO_TRASH</comment>
        <translation>Перемістити до смітника</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DD_CANCEL</comment>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустити</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Пропустити все</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замінити</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Замінити все</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Видалити все</translation>
    </message>
    <message>
        <source>This entry is a link</source>
        <comment>IDS_DD_THIS_ENTRY_LINK</comment>
        <translation>Цей елемент є посиланням</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_DD_COMPUTING</comment>
        <translation>Обчислення...</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Назва теки:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Назва файлу:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <comment>IDS_DD_DATE_MODIFIED</comment>
        <translation>Дата зміни:</translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>IDS_DD_SIZE</comment>
        <translation>Розмір:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <comment>IDS_DD_FILES_COUNT</comment>
        <translation>Кількість файлів:</translation>
    </message>
    <message>
        <source>Folders count:</source>
        <comment>IDS_DD_FOLDERS_COUNT</comment>
        <translation>Кількість тек:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <comment>IDS_DD_TOTAL_SIZE</comment>
        <translation>Загальний розмір:</translation>
    </message>
</context>
<context>
    <name>CDesktopOpener</name>
    <message>
        <source>xdg-open crashed</source>
        <translation>xdg-open аварійно завершився</translation>
    </message>
    <message>
        <source>xdg-open exited with code %1</source>
        <translation>xdg-open завершився з кодом %1</translation>
    </message>
</context>
<context>
    <name>CDirArchHelper</name>
    <message>
        <source>Computer</source>
        <comment>IDS_DIR_COMPUTER</comment>
        <translation>Комп’ютер</translation>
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
        <translation>Назва</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>IDS_DIR_SIZE</comment>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>IDS_DIR_OTHER</comment>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <comment>IDS_DIR_DATE_MODIFIED</comment>
        <translation>Дата зміни</translation>
    </message>
</context>
<context>
    <name>CEncryptionWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Archive is partially encrypted.</source>
        <translation>Архів зашифровано частково.</translation>
    </message>
    <message>
        <source>Some files in this archive are NOT password-protected.</source>
        <translation>Деякі файли в цьому архіві НЕ захищені паролем.</translation>
    </message>
    <message>
        <source>Those files could have been added or replaced without proper authorization. </source>
        <translation>Ці файли могли бути додані або замінені без належного дозволу. </translation>
    </message>
    <message>
        <source>They do not have secure icons and will be highlighted with red color.</source>
        <translation>Вони не мають значків захисту й будуть виділені червоним кольором.</translation>
    </message>
    <message>
        <source>Thanks for the warning, continue</source>
        <translation>Дякую за попередження, продовжити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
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
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Видобути й ігнорувати помилки</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Show as HTML</source>
        <comment>IDS_PD_HTML</comment>
        <translation>Показати як HTML</translation>
    </message>
</context>
<context>
    <name>CFilePropertiesWindow</name>
    <message>
        <source>properties</source>
        <comment>IDS_FP_PROPERTIES</comment>
        <translation>властивості</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_FP_COMPUTING</comment>
        <translation>Обчислення...</translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>IDS_FP_DRIVE</comment>
        <translation>Диск</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_FOLDER</comment>
        <translation>Тека з файлами</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_PRPERTIES</comment>
        <translation>Тека з файлами</translation>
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
            <numerusform>%Ln файли</numerusform>
            <numerusform>%Ln файлів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln тека</numerusform>
            <numerusform>%Ln теки</numerusform>
            <numerusform>%Ln тек</numerusform>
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
        <translation>Файл уже існує. Замінити?</translation>
    </message>
    <message>
        <source>New file:</source>
        <translation>Новий файл:</translation>
    </message>
    <message>
        <source>Original file:</source>
        <translation>Початковий файл:</translation>
    </message>
    <message>
        <source>Replace original file 
with new one</source>
        <translation>Замінити початковий файл 
новим</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замінити</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Замінити все</translation>
    </message>
    <message>
        <source>Keep original file 
and skip new</source>
        <translation>Залишити початковий файл 
і пропустити новий</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустити</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Пропустити все</translation>
    </message>
    <message>
        <source>Keep original file 
and rename new</source>
        <translation>Залишити початковий файл 
і перейменувати новий</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Rename all</source>
        <translation>Перейменувати все</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Folder with same name already exists</source>
        <comment>IDS_FRD_DIR_HEADER</comment>
        <translation>Тека з такою назвою вже існує</translation>
    </message>
    <message>
        <source>Original folder:</source>
        <comment>IDS_FDR_DIR_ORIGINAL_FILE</comment>
        <translation>Початкова тека:</translation>
    </message>
    <message>
        <source>Replace original folder 
with new file</source>
        <comment>IDS_FRD_DIR_REPLACE_LABEL</comment>
        <translation>Замінити початкову теку 
новим файлом</translation>
    </message>
    <message>
        <source>Keep original folder 
and skip new file</source>
        <comment>IDS_FRD_DIR_KEEP_LABEL</comment>
        <translation>Залишити початкову теку 
і пропустити новий файл</translation>
    </message>
    <message>
        <source>Keep original folder 
and rename new file</source>
        <comment>IDS_FRD_DIR_RENAME_LABEL</comment>
        <translation>Залишити початкову теку 
і перейменувати новий файл</translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>Zq Help</source>
        <translation>Довідка Zq</translation>
    </message>
</context>
<context>
    <name>CItemExistsDlg</name>
    <message>
        <source>Are you sure?</source>
        <translation>Ви впевнені?</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Назва теки</translation>
    </message>
    <message>
        <source>Folder already exists.</source>
        <translation>Тека вже існує.</translation>
    </message>
    <message>
        <source>Extract anyway?</source>
        <translation>Усе одно видобути?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Так</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Перейменувати</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Item already exists.</source>
        <comment>IED_ITEM_EXISTS</comment>
        <translation>Елемент уже існує.</translation>
    </message>
    <message>
        <source>Replace existing item?</source>
        <comment>IED_QUESTION_REPLACE</comment>
        <translation>Замінити наявний елемент?</translation>
    </message>
</context>
<context>
    <name>CMoveFilesDlg</name>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to move this folder?</source>
        <comment>IDS_DD_SURE_MOVE_FOLDER</comment>
        <translation>Вибрана тека доступна лише для читання. 
Ви справді хочете перемістити цю теку?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to move this file?</source>
        <comment>IDS_DD_MOVE_FILE</comment>
        <translation>Вибраний файл доступний лише для читання. 
Ви справді хочете перемістити цей файл?</translation>
    </message>
</context>
<context>
    <name>CNewArchiveNameDlg</name>
    <message>
        <source>This archive already exists</source>
        <translation>Цей архів уже існує</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Назва файлу:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Змінено:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Розмір:</translation>
    </message>
    <message>
        <source>Suggested name:</source>
        <translation>Запропонована назва:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замінити</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>COpenActionDlg</name>
    <message>
        <source>Remember my choice and never ask again</source>
        <translation>Запам’ятати вибір і більше не питати</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Set default action...</source>
        <comment>IDS_OPENACTIONDLG_CPP_OA_LINK</comment>
        <translation>Встановити типову дію...</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) selected</source>
        <translation>
            <numerusform>Вибрано %n теку</numerusform>
            <numerusform>Вибрано %n теки</numerusform>
            <numerusform>Вибрано %n тек</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>Вибрано %n файл</numerusform>
            <numerusform>Вибрано %n файли</numerusform>
            <numerusform>Вибрано %n файлів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>Вибрано %n елемент</numerusform>
            <numerusform>Вибрано %n елементи</numerusform>
            <numerusform>Вибрано %n елементів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archive(s) selected</source>
        <translation>
            <numerusform>Вибрано %n архів</numerusform>
            <numerusform>Вибрано %n архіви</numerusform>
            <numerusform>Вибрано %n архівів</numerusform>
        </translation>
    </message>
    <message>
        <source>Always extract to existing folder</source>
        <translation>Завжди видобувати до наявної теки</translation>
    </message>
    <message>
        <source>View in Zq</source>
        <translation>Переглянути в Zq</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Separate Folders</source>
        <translation>Окремі теки</translation>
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
        <translation>Нова тека...</translation>
    </message>
    <message>
        <source>Existing folder...</source>
        <translation>Наявна тека...</translation>
    </message>
    <message>
        <source>Extract to </source>
        <translation>Видобути до </translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Де взяти пароль?</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Потрібен пароль</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <comment>IDS_PD_WRONG_PASSWORD</comment>
        <translation>Неправильний пароль, спробуйте ще раз</translation>
    </message>
    <message>
        <source>Archive is password protected!</source>
        <comment>IDS_PD_PASSWORD_PROTECTED</comment>
        <translation>Архів захищено паролем!</translation>
    </message>
    <message>
        <source>Archive name: </source>
        <comment>IDS_PD_FILENAME</comment>
        <translation>Назва архіву: </translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Назва файлу: </translation>
    </message>
</context>
<context>
    <name>CProgressDlgManager</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Неможливо прочитати або записати файл</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Щось пішло не так, і наступний файл неможливо відкрити</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Щось пішло не так, і наступний файл неможливо прочитати</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Щось пішло не так, і наступний файл неможливо записати</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Зупинено</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was left unchanged.</source>
        <translation>Архів &quot;%1&quot; залишився без змін.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was not created.</source>
        <translation>Архів &quot;%1&quot; не створено.</translation>
    </message>
    <message>
        <source>Files extracted to &quot;%1&quot; before the stop: %2</source>
        <translation>Файлів видобуто до &quot;%1&quot; до зупинки: %2</translation>
    </message>
    <message>
        <source>Files copied to &quot;%1&quot; before the stop: %2</source>
        <translation>Файлів скопійовано до &quot;%1&quot; до зупинки: %2</translation>
    </message>
    <message>
        <source>Files moved to &quot;%1&quot; before the stop: %2</source>
        <translation>Файлів переміщено до &quot;%1&quot; до зупинки: %2</translation>
    </message>
</context>
<context>
    <name>CRepackDlg</name>
    <message>
        <source>File in the archive has been changed.</source>
        <comment>IDS_RD_WARNING</comment>
        <translation>Файл в архіві змінено.</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Назва файлу:</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <comment>IDS_RD_ARCNAME</comment>
        <translation>Назва архіву:</translation>
    </message>
    <message>
        <source>Would you like to save the edited file to the archive?</source>
        <comment>IDS_RD_REQUEST</comment>
        <translation>Зберегти відредагований файл в архіві?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
</context>
<context>
    <name>CRepackProtectedDlg</name>
    <message>
        <source>This archive is password protected!</source>
        <translation>Цей архів захищено паролем!</translation>
    </message>
    <message>
        <source>Some files in this archive are protected with password.</source>
        <translation>Деякі файли в цьому архіві захищені паролем.</translation>
    </message>
    <message>
        <source>Would you like to encrypt these new files you are going to add to the archive?</source>
        <translation>Зашифрувати нові файли, які ви додаєте до архіву?</translation>
    </message>
    <message>
        <source>Yes, and I want to use old password</source>
        <translation>Так, і я хочу використати старий пароль</translation>
    </message>
    <message>
        <source>I want to re-encrypt all files with new password</source>
        <translation>Я хочу повторно зашифрувати всі файли новим паролем</translation>
    </message>
    <message>
        <source>I want to add new files with their own password</source>
        <translation>Я хочу додати нові файли з власним паролем</translation>
    </message>
    <message>
        <source>Skip encryption, add files without protection</source>
        <translation>Пропустити шифрування, додати файли без захисту</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Додати пароль</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Показати пароль</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Неправильний пароль, допускаються лише латинські символи</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Пароль не може бути порожнім</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Символи пароля допустимі</translation>
    </message>
</context>
<context>
    <name>CScrollImage</name>
    <message>
        <source>%1   [page %2 of %3]</source>
        <translation>%1   [сторінка %2 з %3]</translation>
    </message>
</context>
<context>
    <name>CShowModeButton</name>
    <message>
        <source>Show files in Zq</source>
        <comment>SFM_Zq_MANAGER</comment>
        <translation>Показати файли в Zq</translation>
    </message>
    <message>
        <source>Show files in File Manager</source>
        <comment>SFM_FILE_MANAGER</comment>
        <translation>Показати файли у файловому менеджері</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>Test archive</source>
        <translation>Перевірити архів</translation>
    </message>
    <message>
        <source>Select another archive</source>
        <translation>Вибрати інший архів</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Огляд...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Checking archive...</source>
        <translation>Перевірка архіву...</translation>
    </message>
    <message>
        <source>File is not an archive or is broken.</source>
        <translation>Файл не є архівом або пошкоджений.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Неправильний пароль.</translation>
    </message>
    <message>
        <source>Seems like archive is ok.</source>
        <translation>Схоже, архів у порядку.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read.</source>
        <translation>Архів пошкоджено: неможливо прочитати «%1».</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read (%2).</source>
        <translation>Архів пошкоджено: неможливо прочитати «%1» (%2).</translation>
    </message>
    <message>
        <source>Archive is damaged. Entries that cannot be read: %1.</source>
        <translation>Архів пошкоджено. Елементи, які неможливо прочитати: %1.</translation>
    </message>
    <message>
        <source>Entries that cannot be read: %1.</source>
        <translation>Елементи, які неможливо прочитати: %1.</translation>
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
        <translation>Західна</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Центральноєвропейська</translation>
    </message>
    <message>
        <source>Southern European</source>
        <translation>Південноєвропейська</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Балтійська</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>Північноєвропейська</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>Кельтська</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турецька</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>В’єтнамська</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Кирилиця</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Грецька</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабська</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Іврит</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Тайська</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Китайська</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японська</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейська</translation>
    </message>
    <message>
        <source>Select codepage</source>
        <translation>Вибрати кодування</translation>
    </message>
</context>
<context>
    <name>CUnarcMan</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Неможливо прочитати або записати файл</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Щось пішло не так, і наступний файл неможливо відкрити</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Щось пішло не так, і наступний файл неможливо прочитати</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Щось пішло не так, і наступний файл неможливо записати</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Перервати</translation>
    </message>
</context>
<context>
    <name>CUpdateAvailableDlg</name>
    <message>
        <source>Zq update available</source>
        <translation>Доступне оновлення Zq</translation>
    </message>
</context>
<context>
    <name>CUpdateChecker</name>
    <message>
        <source>No update server is set up for this installation.</source>
        <translation>Для цього встановлення не налаштовано сервер оновлень.</translation>
    </message>
    <message>
        <source>This build of Zq has no key to verify updates with.</source>
        <translation>Ця збірка Zq не має ключа для перевірки оновлень.</translation>
    </message>
    <message>
        <source>The update server did not answer within a second.</source>
        <translation>Сервер оновлень не відповів протягом секунди.</translation>
    </message>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>Сервер оновлень не відповів протягом %1 с.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>Не вдалося зв’язатися із сервером оновлень (%1).</translation>
    </message>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation>Сервер оновлень відповів зі статусом HTTP %1.</translation>
    </message>
    <message>
        <source>The update server&apos;s answer is not a signed update offer.</source>
        <translation>Відповідь сервера оновлень не є підписаною пропозицією оновлення.</translation>
    </message>
</context>
<context>
    <name>CUpdateDownloadedDlg</name>
    <message>
        <source>Zq update downloaded</source>
        <translation>Оновлення Zq завантажено</translation>
    </message>
</context>
<context>
    <name>CUpdateUnavailableDlg</name>
    <message>
        <source>Zq Update</source>
        <translation>Оновлення Zq</translation>
    </message>
    <message>
        <source>You are using the latest version, update is not required.</source>
        <translation>Ви використовуєте найновішу версію, оновлення не потрібне.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>The check for updates could not be made.</source>
        <translation>Не вдалося перевірити наявність оновлень.</translation>
    </message>
</context>
<context>
    <name>CUpdater</name>
    <message>
        <source>The update cannot be downloaded: Zq cannot take the lock that keeps downloads apart. Your cache folder may not be yours alone, or another user may hold the lock.</source>
        <translation>Не вдається завантажити оновлення: Zq не може отримати блокування, яке розділяє завантаження. Можливо, тека кешу належить не лише вам або блокування утримує інший користувач.</translation>
    </message>
</context>
<context>
    <name>CWelcomeDlg</name>
    <message>
        <source>Welcome</source>
        <translation>Ласкаво просимо</translation>
    </message>
</context>
<context>
    <name>CZqFileIconProvider</name>
    <message>
        <source>Symbolic link to file</source>
        <translation>Символьне посилання на файл</translation>
    </message>
    <message>
        <source>Symbolic link to folder</source>
        <translation>Символьне посилання на теку</translation>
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
        <translation>Тека</translation>
    </message>
    <message>
        <source>Zq archive</source>
        <translation>Архів Zq</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Комп’ютер</translation>
    </message>
</context>
<context>
    <name>CZqPack</name>
    <message>
        <source>the volume size is too small for the list of the archive&apos;s contents, which must fit into the first volume: choose a volume size of at least %1 KB</source>
        <translation>розмір тому замалий для списку вмісту архіву, який має вміститися в першому томі: виберіть розмір тому щонайменше %1 KB</translation>
    </message>
</context>
<context>
    <name>CreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <translation>Створити нову теку</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>Введіть назву нової теки:</translation>
    </message>
    <message>
        <source>Unable to create folder with current name. Please enter new name.</source>
        <translation>Неможливо створити теку з такою назвою. Введіть іншу назву.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Нова тека</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>ER</name>
    <message>
        <source>An error occurred during processing.</source>
        <translation>Під час обробки сталася помилка.</translation>
    </message>
    <message>
        <source>An exception occurred during processing.</source>
        <translation>Під час обробки сталося виключення.</translation>
    </message>
    <message>
        <source>Archive is damaged or broken.</source>
        <translation>Архів пошкоджено.</translation>
    </message>
    <message>
        <source>File too big.</source>
        <translation>Файл завеликий.</translation>
    </message>
    <message>
        <source>Can&apos;t create archive file.</source>
        <translation>Не вдається створити файл архіву.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Неправильний пароль.</translation>
    </message>
    <message>
        <source>Can&apos;t create file - access denied.</source>
        <translation>Не вдається створити файл - доступ заборонено.</translation>
    </message>
    <message>
        <source>Not enough free space on target disk.</source>
        <translation>Недостатньо вільного місця на цільовому диску.</translation>
    </message>
    <message>
        <source>Archive version isn&apos;t supported by this version of Zq.
 Try to update Zq.</source>
        <translation>Ця версія архіву не підтримується цією версією Zq.
 Оновіть Zq.</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>Не вдається прочитати файл</translation>
    </message>
    <message>
        <source>Can&apos;t write file</source>
        <translation>Не вдається записати файл</translation>
    </message>
    <message>
        <source>Missing archive parts.</source>
        <translation>Бракує частин архіву.</translation>
    </message>
    <message>
        <source>Can&apos;t pack archive to itself.</source>
        <translation>Не можна запакувати архів сам у себе.</translation>
    </message>
    <message>
        <source>This version does not support archiving of links.</source>
        <translation>Ця версія не підтримує архівування посилань.</translation>
    </message>
    <message>
        <source>The file is empty. It might have been downloaded incorrectly.</source>
        <translation>Файл порожній. Можливо, його було завантажено неправильно.</translation>
    </message>
    <message>
        <source>The file looks like an HTML document instead of being an archive. It might have been downloaded incorrectly.</source>
        <translation>Файл схожий на HTML-документ, а не на архів. Можливо, його було завантажено неправильно.</translation>
    </message>
    <message>
        <source>Can&apos;t create target directory.</source>
        <translation>Не вдається створити цільову теку.</translation>
    </message>
    <message>
        <source>Can&apos;t create target file.</source>
        <translation>Не вдається створити цільовий файл.</translation>
    </message>
    <message>
        <source>Can&apos;t move target file.</source>
        <translation>Не вдається перемістити цільовий файл.</translation>
    </message>
    <message>
        <source>Broken alias target.</source>
        <translation>Ціль посилання не знайдено.</translation>
    </message>
    <message>
        <source>Can&apos;t delete target.</source>
        <translation>Не вдається видалити ціль.</translation>
    </message>
    <message>
        <source>Can&apos;t create empty archive.</source>
        <translation>Не можна створити порожній архів.</translation>
    </message>
    <message>
        <source>Can&apos;t extract encrypted RAR archive: RAR decryption isn&apos;t supported.</source>
        <translation>Не вдається видобути зашифрований архів RAR: розшифрування RAR не підтримується.</translation>
    </message>
    <message>
        <source>This archive consists of several parts, each in separate file.</source>
        <translation>Цей архів складається з кількох частин, кожна в окремому файлі.</translation>
    </message>
    <message>
        <source>Cannot find some parts of the archive.</source>
        <translation>Не вдається знайти деякі частини архіву.</translation>
    </message>
    <message>
        <source>Try to find missing files and extract again.</source>
        <translation>Знайдіть відсутні файли та повторіть видобування.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Помилка!</translation>
    </message>
    <message>
        <source>Cannot extract files from archive.</source>
        <translation>Не вдається видобути файли з архіву.</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>Не вдається відкрити архів.</translation>
    </message>
</context>
<context>
    <name>FileProperties</name>
    <message>
        <source>File Properties</source>
        <translation>Властивості файлу</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Основні</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Розташування:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Розмір:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Містить:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Створено:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Змінено:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Відкрито:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Атрибути:</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Лише читання</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Прихований</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>GuiQuestions</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be changed in &quot;%2&quot;: %3.</source>
        <translation>Архів «%1» неможливо змінити в «%2»: %3.</translation>
    </message>
    <message>
        <source>Save the changed archive in another place?</source>
        <translation>Зберегти змінений архів в іншому місці?</translation>
    </message>
    <message>
        <source>The archive cannot be changed</source>
        <translation>Архів неможливо змінити</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be saved in &quot;%2&quot;: %3.</source>
        <translation>Архів «%1» неможливо зберегти в «%2»: %3.</translation>
    </message>
    <message>
        <source>Choose another place?</source>
        <translation>Вибрати інше місце?</translation>
    </message>
    <message>
        <source>The archive cannot be saved</source>
        <translation>Архів неможливо зберегти</translation>
    </message>
</context>
<context>
    <name>GuiUsage</name>
    <message>
        <source>Usage:</source>
        <translation>Використання:</translation>
    </message>
    <message>
        <source>Opens the main window on the last location.</source>
        <translation>Відкриває головне вікно в останньому розташуванні.</translation>
    </message>
    <message>
        <source>The same, with the welcome dialog.</source>
        <translation>Те саме, з вікном привітання.</translation>
    </message>
    <message>
        <source>Applies the preferred open action to the file PATH; a folder opens in the main window.</source>
        <translation>Застосовує бажану дію відкриття до файлу PATH; тека відкривається в головному вікні.</translation>
    </message>
    <message>
        <source>Opens FILE in the main window.</source>
        <translation>Відкриває FILE в головному вікні.</translation>
    </message>
    <message>
        <source>Extracts the archives into DESTINATION; -SHOW opens it afterwards.</source>
        <translation>Видобуває архіви до DESTINATION; -SHOW потім відкриває його.</translation>
    </message>
    <message>
        <source>Creates ARCHIVE from the sources.</source>
        <translation>Створює ARCHIVE з джерел.</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>Показує цей текст.</translation>
    </message>
    <message>
        <source>@LIST names a UTF-8 file with one path a line. Commands, options, /welcome and /view are matched in any letter case.</source>
        <translation>@LIST вказує файл UTF-8 з одним шляхом у рядку. Команди, параметри, /welcome і /view розпізнаються без урахування регістру.</translation>
    </message>
    <message>
        <source>An ARCHIVE or DESTINATION that begins with &quot;*&quot; is chosen in a dialog that starts with the rest.</source>
        <translation>ARCHIVE або DESTINATION, що починається з «*», вибирається в діалозі, який починається із залишку.</translation>
    </message>
</context>
<context>
    <name>ItemFailure</name>
    <message>
        <source>RAR decryption is not available</source>
        <translation>Розшифрування RAR недоступне</translation>
    </message>
    <message>
        <source>the data of this entry is damaged (CRC or size mismatch)</source>
        <translation>дані цього елемента пошкоджено (не збігається CRC або розмір)</translation>
    </message>
    <message>
        <source>cannot open an archive part</source>
        <translation>не вдається відкрити частину архіву</translation>
    </message>
    <message>
        <source>archive part not open</source>
        <translation>частину архіву не відкрито</translation>
    </message>
    <message>
        <source>cannot read an archive part</source>
        <translation>не вдається прочитати частину архіву</translation>
    </message>
    <message>
        <source>damaged headers</source>
        <translation>пошкоджені заголовки</translation>
    </message>
    <message>
        <source>its extended header cannot be read, so its own name is not known</source>
        <translation>його розширений заголовок не читається, тому його власна назва невідома</translation>
    </message>
    <message>
        <source>a sparse file of a pax archive is not extracted</source>
        <translation>розріджений файл архіву pax не видобувається</translation>
    </message>
    <message>
        <source>unsupported compression method</source>
        <translation>непідтримуваний метод стиснення</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>помилка даних</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>помилка CRC</translation>
    </message>
    <message>
        <source>its data is not in the archive</source>
        <translation>його даних немає в архіві</translation>
    </message>
    <message>
        <source>unexpected end of data</source>
        <translation>неочікуваний кінець даних</translation>
    </message>
    <message>
        <source>data after the end of its data</source>
        <translation>дані після кінця його даних</translation>
    </message>
    <message>
        <source>its data is not what the archive says</source>
        <translation>його дані не відповідають відомостям архіву</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>неправильний пароль</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>помилка %1</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, which is outside what is extracted</source>
        <translation>посилається на «%1», що поза тим, що видобувається</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;: %2</source>
        <translation>посилається на «%1»: %2</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, a file this extraction did not write</source>
        <translation>посилається на «%1» — файл, який це видобування не записувало</translation>
    </message>
    <message>
        <source>self-linked directory</source>
        <translation>тека, що посилається сама на себе</translation>
    </message>
    <message>
        <source>%1 bytes read where the archive says %2</source>
        <translation>прочитано %1 байт, а архів вказує %2</translation>
    </message>
    <message>
        <source>its data overlaps that of &quot;%1&quot;</source>
        <translation>його дані перекриваються з даними «%1»</translation>
    </message>
    <message>
        <source>its local header names it &quot;%1&quot;</source>
        <translation>його локальний заголовок називає його «%1»</translation>
    </message>
    <message>
        <source>its data does not decode or fails its check</source>
        <translation>його дані не декодуються або не проходять перевірку</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored under the same name</source>
        <translation>«%1» збережено під тією самою назвою</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>його назва містить символ NUL</translation>
    </message>
    <message>
        <source>its path holds an empty name</source>
        <translation>його шлях містить порожню назву</translation>
    </message>
    <message>
        <source>its path leads outside the destination folder</source>
        <translation>його шлях веде за межі теки призначення</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link out of the destination folder</source>
        <translation>його шлях веде через символічне посилання за межі теки призначення</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link whose target does not exist</source>
        <translation>його шлях проходить через символічне посилання, ціль якого не існує</translation>
    </message>
    <message>
        <source>devices and FIFOs are not extracted</source>
        <translation>пристрої та FIFO не видобуваються</translation>
    </message>
    <message>
        <source>an earlier item of the same name was extracted and is kept</source>
        <translation>попередній елемент з тією самою назвою видобуто, і його збережено</translation>
    </message>
    <message>
        <source>a folder holds the name</source>
        <translation>цю назву має тека</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is a file that an earlier item was extracted to, which is kept</source>
        <translation>його тека «%1» — це файл, у який видобуто попередній елемент, і його збережено</translation>
    </message>
    <message>
        <source>no password was given</source>
        <translation>пароль не вказано</translation>
    </message>
    <message>
        <source>password verifier mismatch</source>
        <translation>не збігається перевірне значення пароля</translation>
    </message>
    <message>
        <source>damaged data, or a wrong password</source>
        <translation>пошкоджені дані або неправильний пароль</translation>
    </message>
    <message>
        <source>%1, or a wrong password</source>
        <translation>%1 або неправильний пароль</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>пошкоджений заголовок</translation>
    </message>
    <message>
        <source>its extended header is damaged</source>
        <translation>його розширений заголовок пошкоджено</translation>
    </message>
    <message>
        <source>no tar header before byte %1</source>
        <translation>немає заголовка tar до байта %1</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 у байті %2</translation>
    </message>
    <message>
        <source>unexpected end of archive</source>
        <translation>неочікуваний кінець архіву</translation>
    </message>
    <message>
        <source>unknown file type %1, not extracted</source>
        <translation>невідомий тип файлу %1, не видобуто</translation>
    </message>
    <message>
        <source>the start of the archive is missing</source>
        <translation>бракує початку архіву</translation>
    </message>
</context>
<context>
    <name>MoveFilesDlg</name>
    <message>
        <source>Move</source>
        <translation>Перемістити</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Move all</source>
        <translation>Перемістити все</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Пропустити все</translation>
    </message>
</context>
<context>
    <name>MyMain</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Неможливо відкрити файл.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Цей ярлик більше не працюватиме належним чином і буде вилучений зі списку нещодавніх архівів.</translation>
    </message>
    <message>
        <source>File or folder &quot;%1&quot; not found.</source>
        <translation>Файл або теку «%1» не знайдено.</translation>
    </message>
    <message>
        <source>ZqManager: cannot connect to the X display &quot;%1&quot;.</source>
        <translation>ZqManager: не вдається під’єднатися до X-дисплея «%1».</translation>
    </message>
</context>
<context>
    <name>NewArchiveDlg</name>
    <message>
        <source>New archive parameters</source>
        <translation>Параметри нового архіву</translation>
    </message>
    <message>
        <source>Select archive name and options</source>
        <translation>Виберіть назву та параметри архіву</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Огляд...</translation>
    </message>
    <message>
        <source>Archive format</source>
        <translation>Формат архіву</translation>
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
        <translation>Розділити архів</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Додати пароль</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show symbols</source>
        <translation>Показувати символи</translation>
    </message>
    <message>
        <source>Compression mode</source>
        <translation>Режим стиснення</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Більше параметрів</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Почати!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Zq Settings</source>
        <translation>Налаштування Zq</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Archive Password</source>
        <translation>Пароль архіву</translation>
    </message>
    <message>
        <source>This archive is password protected!</source>
        <translation>Цей архів захищено паролем!</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <translation>Назва архіву:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Назва файлу:</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Щоб продовжити, попросіть пароль у творця архіву.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>показувати символи</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>PasswordVerifyDlg</name>
    <message>
        <source>Password verify</source>
        <translation>Підтвердження пароля</translation>
    </message>
    <message>
        <source>Verify archive password</source>
        <translation>Підтвердіть пароль архіву</translation>
    </message>
    <message>
        <source>Entered text does not match archive password</source>
        <translation>Введений текст не збігається з паролем архіву</translation>
    </message>
    <message>
        <source>Please type the password again</source>
        <translation>Введіть пароль ще раз</translation>
    </message>
    <message>
        <source>This archive will be encrypted with password.</source>
        <translation>Цей архів буде зашифровано паролем.</translation>
    </message>
    <message>
        <source>You will need to know the password to open the archive later.</source>
        <translation>Пароль знадобиться вам, щоб згодом відкрити архів.</translation>
    </message>
    <message>
        <source>Please make sure you memorize or write it down somewhere.</source>
        <translation>Обов’язково запам’ятайте його або десь запишіть.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Archives (</source>
        <translation>Архіви (</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Усі файли</translation>
    </message>
    <message>
        <source>Choose archive</source>
        <comment>IDS_TOOLS_CHOOSE_ARCHIVE</comment>
        <translation>Вибрати архів</translation>
    </message>
    <message>
        <source>bytes</source>
        <comment>IDS_BYTES</comment>
        <translation>байтів</translation>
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
        <translation>Архівування...</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <comment>IDS_BW_EXTRACTING</comment>
        <translation>Видобування...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <comment>IDS_BW_COPYING</comment>
        <translation>Копіювання...</translation>
    </message>
    <message>
        <source>Moving...</source>
        <comment>IDS_BW_MOVING</comment>
        <translation>Переміщення...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <comment>IDS_BW_DELETING</comment>
        <translation>Видалення...</translation>
    </message>
    <message>
        <source>Repacking...</source>
        <comment>IDS_BW_REPACKING</comment>
        <translation>Перепакування...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_ARCHIVING_OF</comment>
        <translation>Архівування (%1 з %2)...</translation>
    </message>
    <message>
        <source>Extracting (%1 of %2)...</source>
        <comment>IDS_BW_EXTRACTING_OF</comment>
        <translation>Видобування (%1 з %2)...</translation>
    </message>
    <message>
        <source>Copying (%1 of %2)...</source>
        <comment>IDS_BW_COPYING_OF</comment>
        <translation>Копіювання (%1 з %2)...</translation>
    </message>
    <message>
        <source>Moving (%1 of %2)...</source>
        <comment>IDS_BW_MOVING_OF</comment>
        <translation>Переміщення (%1 з %2)...</translation>
    </message>
    <message>
        <source>Deleting (%1 of %2)...</source>
        <comment>IDS_BW_DELETING_OF</comment>
        <translation>Видалення (%1 з %2)...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_REPACKING_OF</comment>
        <translation>Архівування (%1 з %2)...</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_ARCHIVING_ONE</comment>
        <translation>Архівування: %1</translation>
    </message>
    <message>
        <source>Extracting: %1</source>
        <comment>IDS_BW_EXTRACTING_ONE</comment>
        <translation>Видобування: %1</translation>
    </message>
    <message>
        <source>Copying: %1</source>
        <comment>IDS_BW_COPYING_ONE</comment>
        <translation>Копіювання: %1</translation>
    </message>
    <message>
        <source>Moving: %1</source>
        <comment>IDS_BW_MOVING_ONE</comment>
        <translation>Переміщення: %1</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <comment>IDS_BW_DELETING_ONE</comment>
        <translation>Видалення: %1</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_REPACKING_ONE</comment>
        <translation>Архівування: %1</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <comment>IDS_BW_COMPRESSED_SIZE</comment>
        <translation>Стиснутий розмір:</translation>
    </message>
    <message>
        <source>Extracted size:</source>
        <comment>IDS_BW_EXTRACTED_SIZE</comment>
        <translation>Видобутий розмір:</translation>
    </message>
    <message>
        <source>Copied size:</source>
        <comment>IDS_BW_COPIED_SIZE</comment>
        <translation>Скопійований розмір:</translation>
    </message>
    <message>
        <source>Moved size:</source>
        <comment>IDS_BW_MOVED_SIZE</comment>
        <translation>Переміщений розмір:</translation>
    </message>
    <message>
        <source>Deleted size:</source>
        <comment>IDS_BW_DELETED_SIZE</comment>
        <translation>Видалений розмір:</translation>
    </message>
    <message>
        <source>Repacked size:</source>
        <comment>IDS_BW_REPACKED_SIZE</comment>
        <translation>Перепакований розмір:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <comment>IDS_BW_ORIGINAL_SIZE</comment>
        <translation>Початковий розмір:</translation>
    </message>
    <message>
        <source>Unpacked size:</source>
        <comment>IDS_UNPACKED_SIZE</comment>
        <translation>Розпакований розмір:</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_ARCHIVENG_COMPLETED</comment>
        <translation>Архівування завершено</translation>
    </message>
    <message>
        <source>Extracting completed</source>
        <comment>IDS_BW_EXTRACTING_COMPLETED</comment>
        <translation>Видобування завершено</translation>
    </message>
    <message>
        <source>Copying completed</source>
        <comment>IDS_BW_COPYING_COMPLETED</comment>
        <translation>Копіювання завершено</translation>
    </message>
    <message>
        <source>Moving completed</source>
        <comment>IDS_BW_MOVING_COMPLETED</comment>
        <translation>Переміщення завершено</translation>
    </message>
    <message>
        <source>Deleting completed</source>
        <comment>IDS_BW_DELETING_COMPLETED</comment>
        <translation>Видалення завершено</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_REPACKING_COMPLETED</comment>
        <translation>Архівування завершено</translation>
    </message>
    <message>
        <source>Building files list</source>
        <comment>IDS_FCMW_BUILDING_FILES_LIST</comment>
        <translation>Складання списку файлів</translation>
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
        <translation>його змінено під час читання</translation>
    </message>
</context>
<context>
    <name>SpecialFileKind</name>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>іменований канал, а не звичайний файл</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>сокет, а не звичайний файл</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>символьний пристрій, а не звичайний файл</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>блоковий пристрій, а не звичайний файл</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не звичайний файл</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>File name too long</source>
        <translation>Задовга назва файлу</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Доступ заборонено</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Операцію не дозволено</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>На пристрої не залишилося місця</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Перевищено дискову квоту</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Файлова система лише для читання</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Немає такого файлу або каталогу</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Не є каталогом</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Це каталог</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Файл існує</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Помилка введення/виведення</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Забагато рівнів символічних посилань</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Файл завеликий</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Неприпустимий аргумент</translation>
    </message>
</context>
<context>
    <name>USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg</name>
    <message>
        <source>&gt; 1 day</source>
        <comment>IDS_BPD_HUGE_TIME</comment>
        <translation>&gt; 1 дня</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>IDS_BPD_CLOSE</comment>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>IDS_BPD_COMPLETED</comment>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Не записано:</translation>
    </message>
    <message numerus="yes">
        <source>with %n error(s)</source>
        <translation>
            <numerusform>з %n помилкою</numerusform>
            <numerusform>з %n помилками</numerusform>
            <numerusform>з %n помилками</numerusform>
        </translation>
    </message>
    <message>
        <source>Calculating...</source>
        <comment>IDS_BPD_CALCULATING</comment>
        <translation>Обчислення...</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n хвилина</numerusform>
            <numerusform>%n хвилини</numerusform>
            <numerusform>%n хвилин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n година</numerusform>
            <numerusform>%n години</numerusform>
            <numerusform>%n годин</numerusform>
        </translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>IDS_PBD_RESUME</comment>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>IDS_BPD_PAUSE</comment>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <comment>IDS_BPD_ARE_YOU_SURE</comment>
        <translation>Ви справді хочете перервати операцію?</translation>
    </message>
    <message>
        <source>Error extracting %1</source>
        <translation>Помилка видобування %1</translation>
    </message>
    <message>
        <source>Extraction error</source>
        <translation>Помилка видобування</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Потрібен пароль</translation>
    </message>
    <message>
        <source>Finished with errors</source>
        <translation>Завершено з помилками</translation>
    </message>
</context>
<context>
    <name>ZqARC</name>
    <message>
        <source>&amp;Open &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_OPEN</comment>
        <translation>&amp;Відкрити «%1»</translation>
    </message>
    <message>
        <source>Extract &amp;here</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Видобути &amp;сюди</translation>
    </message>
    <message>
        <source>&amp;Extract to &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_TO</comment>
        <translation>&amp;Видобути до «%1»</translation>
    </message>
    <message>
        <source>Extract to &amp;new folder...</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Видобути до &amp;нової теки...</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zip&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Створити архів «%1.&amp;zip»</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zq&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_Zq</comment>
        <translation>Створити архів «%1.&amp;zq»</translation>
    </message>
    <message>
        <source>Create custom &amp;archive...</source>
        <comment>IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE</comment>
        <translation>Створити власний &amp;архів...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>IDS_DRAG_DROP_COPY</comment>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <comment>IDS_DRAG_DROP_MOVE</comment>
        <translation>&amp;Перемістити</translation>
    </message>
    <message>
        <source>Create &amp;shortcut here</source>
        <comment>IDS_DRAG_DROP_CREATE_LINK_HERE</comment>
        <translation>Створити &amp;ярлик тут</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Can&apos;t rename &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_CANNOTRENAME</comment>
        <translation>Неможливо перейменувати &lt;</translation>
    </message>
    <message>
        <source>&gt; to &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_TO</comment>
        <translation>&gt; на &lt;</translation>
    </message>
    <message>
        <source>&gt;.</source>
        <translation>&gt;.</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>IDS_Zq_ARC_CLASS_COMPUTER</comment>
        <translation>Комп’ютер</translation>
    </message>
    <message>
        <source>Devices</source>
        <comment>IDS_Zq_ARC_CLASS_DEVICES</comment>
        <translation>Пристрої</translation>
    </message>
    <message>
        <source>Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files</source>
        <comment>IDS_STATUS_BAR_STR</comment>
        <translation>Вибрано    %1    у    %2    елементах.        Усього:    %3    тек    %4   у    %5    файлах</translation>
    </message>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Де взяти пароль?</translation>
    </message>
    <message>
        <source>Choose files</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_FILES</comment>
        <translation>Вибрати файли</translation>
    </message>
    <message>
        <source>The archive the items were copied from cannot be opened.</source>
        <translation>Неможливо відкрити архів, з якого скопійовано елементи.</translation>
    </message>
    <message>
        <source>The copied items are no longer in the archive.</source>
        <translation>Скопійованих елементів більше немає в архіві.</translation>
    </message>
    <message>
        <source>&amp;System menu</source>
        <comment>IDS_Zq_ARC_SYSTEM_MENU</comment>
        <translation>&amp;Системне меню</translation>
    </message>
    <message>
        <source>Extract to separate folders</source>
        <comment>IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Видобути до окремих тек</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCLASS</comment>
        <translation>Видобути до</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCALSS</comment>
        <translation>Видобути до</translation>
    </message>
    <message>
        <source>Choose extraction directory</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_EXTRACTION_DIR</comment>
        <translation>Виберіть теку для видобування</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>IDS_ZqARCCLASS_NEW_FOLDER</comment>
        <translation>Нова тека</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>IDS_Zq_ARC_CLASS_WARNING</comment>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>No program could open the file.</source>
        <translation>Жодна програма не змогла відкрити файл.</translation>
    </message>
    <message>
        <source>The file browser could not be started.</source>
        <translation>Не вдалося запустити файловий браузер.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>The terminal could not be started.</source>
        <translation>Не вдалося запустити термінал.</translation>
    </message>
    <message>
        <source>External editor is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_EDITOR_MISSING</comment>
        <translation>Зовнішній редактор не налаштовано. Налаштувати його зараз?</translation>
    </message>
    <message>
        <source>External viewer is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_VIEWER_MISSING</comment>
        <translation>Зовнішній переглядач не налаштовано. Налаштувати його зараз?</translation>
    </message>
    <message>
        <source>The external editor could not be started.</source>
        <translation>Не вдалося запустити зовнішній редактор.</translation>
    </message>
    <message>
        <source>The external viewer could not be started.</source>
        <translation>Не вдалося запустити зовнішній переглядач.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Неможливо відкрити файл.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Цей ярлик більше не працюватиме належним чином і буде вилучений зі списку нещодавніх архівів.</translation>
    </message>
    <message>
        <source>Path is not correct</source>
        <translation>Неправильний шлях</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <comment>IDS_PDF_WRONG_PASSWORD</comment>
        <translation>Неправильний пароль</translation>
    </message>
    <message>
        <source>Cannot open file, the password does not match</source>
        <comment>IDS_PDF_PASSWORD_DOES_NOT_MATCH</comment>
        <translation>Неможливо відкрити файл, пароль не збігається</translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Назва файлу: </translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>IDS_PREVIEW_FILE_NAME</comment>
        <translation>Назва файлу:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <comment>IDS_PREVIEW_FOLDER_NAME</comment>
        <translation>Назва теки:</translation>
    </message>
    <message>
        <source>Save the new archive as</source>
        <translation>Зберегти новий архів як</translation>
    </message>
    <message>
        <source>The changed file was not saved into the archive. Your changes are kept in &quot;%1&quot;; you will be asked again when you return to this window.</source>
        <comment>IDS_EDITED_FILE_NOT_SAVED</comment>
        <translation>Змінений файл не збережено в архіві. Ваші зміни збережено в «%1»; вас запитають знову, коли ви повернетеся до цього вікна.</translation>
    </message>
    <message>
        <source>Extract</source>
        <comment>IDS_EXTRACT_ZqARCClass</comment>
        <translation>Видобути</translation>
    </message>
    <message>
        <source>Extract %1 archives</source>
        <comment>IDS_EXTRACT_ITEMS</comment>
        <translation>Видобути архіви (%1)</translation>
    </message>
    <message>
        <source>Separate folders</source>
        <comment>IDS_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Окремі теки</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>IDS_ACTIONS_ADD</comment>
        <translation>Додати</translation>
    </message>
    <message>
        <source>&amp;Add to archive</source>
        <comment>IDS_ACTIONS_ADD_TO_ARC</comment>
        <translation>&amp;Додати до архіву</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>IDS_MAIN_TOOL_BAR_ADD_ICON</comment>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <comment>IDS_CREATE_ARCHIVE_MENU_BAR</comment>
        <translation>Створити &amp;архів</translation>
    </message>
    <message>
        <source>Codepage: %1</source>
        <comment>IDS_Zq_ARC_CLASS_CODEPAGE</comment>
        <translation>Кодування: %1</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>IDS_SHOW_PREVIEW</comment>
        <translation>Показати попередній перегляд</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <comment>IDS_HIDE_PREVIEW</comment>
        <translation>Сховати попередній перегляд</translation>
    </message>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot;: the folder &quot;%2&quot; cannot be written.</source>
        <translation>Неможливо створити теку «%1»: запис до теки «%2» неможливий.</translation>
    </message>
    <message>
        <source>Damaged entries: %1</source>
        <translation>Пошкоджені елементи: %1</translation>
    </message>
    <message>
        <source>Waiting for another operation on this archive to end</source>
        <translation>Очікування завершення іншої операції з цим архівом</translation>
    </message>
    <message>
        <source>Another operation is using this archive</source>
        <translation>Цей архів використовує інша операція</translation>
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
        <translation>Назва</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Змінено</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Packed</source>
        <translation>Стиснуто</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Захищено</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Сховати</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Видобути</translation>
    </message>
    <message>
        <source>View as HTML</source>
        <translation>Переглянути як HTML</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Назва файлу:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <translation>Дата зміни:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Розмір:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Попередній перегляд</translation>
    </message>
    <message>
        <source>Auto-preview</source>
        <translation>Автоматичний перегляд</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Запустити</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <translation>Неправильний пароль, спробуйте ще раз</translation>
    </message>
    <message>
        <source>To continue you have to ask the PDF&apos;s creator for the password.</source>
        <translation>Щоб продовжити, попросіть пароль у творця PDF.</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Щоб продовжити, попросіть пароль у творця архіву.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>показувати символи</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Завантаження...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>Recent archives</source>
        <translation>Нещодавні архіви</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <translation>&amp;Команди</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>Видобути до</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Панель інструментів</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Create archive</source>
        <translation>Створити архів</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Extract Selected</source>
        <translation>Видобути вибране</translation>
    </message>
    <message>
        <source>&amp;About Zq</source>
        <translation>П&amp;ро Zq</translation>
    </message>
    <message>
        <source>About Zq</source>
        <translation>Про Zq</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Ви&amp;йти</translation>
    </message>
    <message>
        <source>&amp;Open archive</source>
        <translation>&amp;Відкрити архів</translation>
    </message>
    <message>
        <source>Open archive</source>
        <translation>Відкрити архів</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <translation>Створити &amp;архів</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>&amp;Видобути</translation>
    </message>
    <message>
        <source>Extract archive</source>
        <translation>Видобути архів</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Асоціації файлів</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>&amp;Перевірити оновлення</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Перейменувати</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Ви&amp;далити</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>&amp;Create new folder</source>
        <translation>Створити нову &amp;теку</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Створити нову теку</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>Зап&amp;устити</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Запустити</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Налаштування</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Відгук</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Надіслати відгук</translation>
    </message>
    <message>
        <source>&amp;Tell us what you think</source>
        <translation>&amp;Розкажіть, що ви думаєте</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Розкажіть, що ви думаєте</translation>
    </message>
    <message>
        <source>Propertie&amp;s</source>
        <translation>Власт&amp;ивості</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Властивості</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ви&amp;різати</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авити</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Ref&amp;resh</source>
        <translation>Онов&amp;ити</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Extract here</source>
        <translation>Видобути сюди</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Інше...</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Нова тека</translation>
    </message>
    <message>
        <source>Extract to new folder</source>
        <translation>Видобути до нової теки</translation>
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
        <translation>Показати у файловому &amp;браузері</translation>
    </message>
    <message>
        <source>Show in file browser</source>
        <translation>Показати у файловому браузері</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Test archive</source>
        <translation>Перев&amp;ірити архів</translation>
    </message>
    <message>
        <source>Test archive</source>
        <translation>Перевірити архів</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Calculate folder size</source>
        <translation>Обчислити розмір теки</translation>
    </message>
    <message>
        <source>Name in Standard Folder</source>
        <translation>Назва в стандартній теці</translation>
    </message>
    <message>
        <source>Run conso&amp;le here</source>
        <translation>Відкрити &amp;термінал тут</translation>
    </message>
    <message>
        <source>Run console here</source>
        <translation>Відкрити термінал тут</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Надіслати відгук</translation>
    </message>
    <message>
        <source>Show Content</source>
        <translation>Показати вміст</translation>
    </message>
    <message>
        <source>Delete permane&amp;ntly</source>
        <translation>Видалити на&amp;завжди</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Open in external viewer</source>
        <translation>Відкрити в зовнішньому переглядачі</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open in external editor</source>
        <translation>Відкрити в зовнішньому редакторі</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Видобути й ігнорувати помилки</translation>
    </message>
    <message>
        <source>Create &amp;separate archive for each folder</source>
        <translation>Створити &amp;окремий архів для кожної теки</translation>
    </message>
    <message>
        <source>Create separate archives for each folder</source>
        <translation>Створити окремі архіви для кожної теки</translation>
    </message>
    <message>
        <source>Extract to ...</source>
        <translation>Видобути до ...</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>Поточна тека</translation>
    </message>
    <message>
        <source>Extract to current folder</source>
        <translation>Видобути до поточної теки</translation>
    </message>
    <message>
        <source>Archive name folder</source>
        <translation>Тека з назвою архіву</translation>
    </message>
    <message>
        <source>Extract to custom folder</source>
        <translation>Видобути до вибраної теки</translation>
    </message>
    <message>
        <source>Extract to name</source>
        <translation>Видобути до теки з назвою</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <translation>Сховати попередній перегляд</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>EULA &amp;&amp; Privacy Policy</source>
        <translation>Ліцензійна угода &amp;&amp; Політика конфіденційності</translation>
    </message>
</context>
<context>
    <name>ZqDragMimeData</name>
    <message>
        <source>The drop was given up</source>
        <translation>Перетягування не відбулося</translation>
    </message>
    <message>
        <source>The program the items were dropped on stopped waiting for them before they were extracted, and received none of them.</source>
        <translation>Програма, на яку перетягнули елементи, перестала їх чекати до завершення видобування і не отримала жодного з них.</translation>
    </message>
</context>
</TS>
