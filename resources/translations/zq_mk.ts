<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mk">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Zq</source>
        <translation>За Zq</translation>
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
        <translation>Пакување...    Завршено</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Изминато време:</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation>Преостанато време:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>Изворна големина:</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <translation>Компримирана големина:</translation>
    </message>
    <message>
        <source>close this window when finished</source>
        <translation>затвори го прозорецот по завршувањето</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прекини</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Минимизирај</translation>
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
        <translation>Погрешна лозинка, дозволени се само латинични знаци</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>IDS_STORE</comment>
        <translation>Без компресија</translation>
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
        <translation>Големината мора да биде цел број помеѓу 64kb и 10^20 - 1.
Можете да ги користите наставките KB, MB, GB, TB.</translation>
    </message>
    <message>
        <source>Choose archive target directory</source>
        <comment>IDS_AD_CHOOSE_ARCHIVE_TARGET</comment>
        <translation>Изберете одредишна папка за архивата</translation>
    </message>
    <message>
        <source>Less options</source>
        <comment>IDS_LESS_OPTIONS</comment>
        <translation>Помалку опции</translation>
    </message>
    <message>
        <source>More options</source>
        <comment>IDS_MORE_OPTIONS</comment>
        <translation>Повеќе опции</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупредување</translation>
    </message>
    <message>
        <source>Invalid size.
Note: volume size should be an integer
between 64kb and 10^20 - 1 bytes.</source>
        <comment>IDS_AD_INVALID_SIZE</comment>
        <translation>Неважечка големина.
Забелешка: големината на делот мора да биде цел број
помеѓу 64kb и 10^20 - 1 бајти.</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <comment>IDS_ARC_DLG_1</comment>
        <translation>Погрешна лозинка, дозволени се само латинични знаци</translation>
    </message>
    <message>
        <source>This version of Zq does not support Unicode passwords for ZIP.</source>
        <comment>IDS_ARC_DLG_2</comment>
        <translation>Оваа верзија на Zq не поддржува Уникод-лозинки за ZIP.</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Знаците на лозинката се прифатливи</translation>
    </message>
</context>
<context>
    <name>CArchiveContentWidget</name>
    <message>
        <source>Not-Protected</source>
        <translation>Незаштитено</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Непознато</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Заштитено</translation>
    </message>
</context>
<context>
    <name>CArchiveRebuild</name>
    <message>
        <source>1 entry could not be read, the archive was left as it was</source>
        <translation>1 ставка не можеше да се прочита, архивата остана непроменета</translation>
    </message>
    <message>
        <source>%1 entries could not be read, the archive was left as it was</source>
        <translation>Ставки што не можеа да се прочитаат: %1, архивата остана непроменета</translation>
    </message>
    <message>
        <source>the archive was left as it was</source>
        <translation>архивата остана непроменета</translation>
    </message>
</context>
<context>
    <name>CAskRepackDlg</name>
    <message>
        <source>Cannot edit %1 archive</source>
        <translation>Архивата %1 не може да се уредува</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <translation>Архивите Rar не можат да се менуваат или уредуваат.
Ова е правно ограничување на лиценцата на rar.
За жал, не можеме ништо да направиме за тоа.

Наместо тоа, можете да ја претворите оваа архива во .zq или .zip;
сите промени ќе бидат зачувани во новата датотека.</translation>
    </message>
    <message>
        <source>Save as .zq</source>
        <translation>Зачувај како .zq</translation>
    </message>
    <message>
        <source>Save as .zip</source>
        <translation>Зачувај како .zip</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Cannot edit %1 archive</source>
        <comment>IDS_ASKREP_TITLE</comment>
        <translation>Архивата %1 не може да се уредува</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_DESCRIPTION</comment>
        <translation>Архивите Rar не можат да се менуваат или уредуваат.
Ова е правно ограничување на лиценцата на rar.
За жал, не можеме ништо да направиме за тоа.

Наместо тоа, можете да ја претворите оваа архива во .zq или .zip;
сите промени ќе бидат зачувани во новата датотека.</translation>
    </message>
    <message>
        <source>%1 archive cannot be modified or edited.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_NOTRAR_DESCRIPTION</comment>
        <translation>Архивите %1 не можат да се менуваат или уредуваат.

Наместо тоа, можете да ја претворите оваа архива во .zq или .zip;
сите промени ќе бидат зачувани во новата датотека.</translation>
    </message>
</context>
<context>
    <name>CCmdProcessor</name>
    <message>
        <source>Choose extraction directory</source>
        <translation>Изберете папка за распакување</translation>
    </message>
</context>
<context>
    <name>CCreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <comment>IDS_CREATE_NEW_FOLDER_TITLE</comment>
        <translation>Создај нова папка</translation>
    </message>
</context>
<context>
    <name>CDeleteFilesDlg</name>
    <message>
        <source>Are you sure you want to delete selected file?</source>
        <comment>IDS_DD_SURE_TO_DELETE_FILE</comment>
        <translation>Дали сте сигурни дека сакате да ја избришете избраната датотека?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected folder?</source>
        <comment>IDS_DD_DELETE_SEL_FOLDER</comment>
        <translation>Дали сте сигурни дека сакате да ја избришете избраната папка?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <comment>IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS</comment>
        <translation>Дали сте сигурни дека сакате да ги избришете избраните ставки?</translation>
    </message>
    <message>
        <source>Unable to delete file.</source>
        <comment>IDS_DD_UDELETE_FILE</comment>
        <translation>Датотеката не може да се избрише.</translation>
    </message>
    <message>
        <source>Unable to delete folder.</source>
        <comment>IDS_DD_UNDELETE_FOLDER</comment>
        <translation>Папката не може да се избрише.</translation>
    </message>
    <message>
        <source>Unable to delete multiple items</source>
        <comment>IDS_DD_UNABLE_TO_DELETE_MUL_TEMS</comment>
        <translation>Повеќе ставки не можат да се избришат</translation>
    </message>
    <message>
        <source>Unable to move file to the trash.</source>
        <comment>IDS_DD_UNMOVE_TO_TRASH_FILE</comment>
        <translation>Датотеката не може да се премести во корпата за отпадоци.</translation>
    </message>
    <message>
        <source>Unable to move folder to the trash.</source>
        <comment>IDS_UN_MOVE_TO_TRASH</comment>
        <translation>Папката не може да се премести во корпата за отпадоци.</translation>
    </message>
    <message>
        <source>Unable to move multiple items to trash</source>
        <comment>IDS_DD_UNABLE_TO_MOVE</comment>
        <translation>Повеќе ставки не можат да се преместат во корпата за отпадоци</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to delete this file?</source>
        <comment>IDS_DD_FILE_IS_READ_ONLY</comment>
        <translation>Избраната датотека е само за читање. 
Дали сте сигурни дека сакате да ја избришете оваа датотека?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to delete this folder?</source>
        <comment>IDS_DD_SURE_DELETE_FOLDER</comment>
        <translation>Избраната папка е само за читање. 
Дали сте сигурни дека сакате да ја избришете оваа папка?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to delete the selected items?</source>
        <comment>IDS_DD_READ_ONLY</comment>
        <translation>Тековните ставки се само за читање. 
Дали сте сигурни дека сакате да ги избришете избраните ставки?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to replace this file?</source>
        <comment>IDS_DD_REPLACE_FILE</comment>
        <translation>Избраната датотека е само за читање. 
Дали сте сигурни дека сакате да ја замените оваа датотека?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to replace this folder?</source>
        <comment>IDS_DD_SURE_REPLACE_FOLDER</comment>
        <translation>Избраната папка е само за читање. 
Дали сте сигурни дека сакате да ја замените оваа папка?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to replace the selected items?</source>
        <comment>IDS_DD_READ_REPLACE</comment>
        <translation>Тековните ставки се само за читање. 
Дали сте сигурни дека сакате да ги замените избраните ставки?</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>IDS_DD_DELETE</comment>
        <translation>Избриши</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <comment>IDS_DD_MOVE_TO_TRASH</comment>
        <translation>Премести во корпата за отпадоци</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DD_CANCEL</comment>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Прескокни</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Прескокни ги сите</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замени</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Избриши</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Замени ги сите</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Избриши ги сите</translation>
    </message>
    <message>
        <source>This entry is a link</source>
        <comment>IDS_DD_THIS_ENTRY_LINK</comment>
        <translation>Оваа ставка е врска</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_DD_COMPUTING</comment>
        <translation>Пресметување...</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Име на папката:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Име на датотеката:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <comment>IDS_DD_DATE_MODIFIED</comment>
        <translation>Датум на измена:</translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>IDS_DD_SIZE</comment>
        <translation>Големина:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <comment>IDS_DD_FILES_COUNT</comment>
        <translation>Број на датотеки:</translation>
    </message>
    <message>
        <source>Folders count:</source>
        <comment>IDS_DD_FOLDERS_COUNT</comment>
        <translation>Број на папки:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <comment>IDS_DD_TOTAL_SIZE</comment>
        <translation>Вкупна големина:</translation>
    </message>
</context>
<context>
    <name>CDesktopOpener</name>
    <message>
        <source>xdg-open crashed</source>
        <translation>xdg-open падна</translation>
    </message>
    <message>
        <source>xdg-open exited with code %1</source>
        <translation>xdg-open заврши со код %1</translation>
    </message>
</context>
<context>
    <name>CDirArchHelper</name>
    <message>
        <source>Computer</source>
        <comment>IDS_DIR_COMPUTER</comment>
        <translation>Компјутер</translation>
    </message>
    <message>
        <source>File System (%1)</source>
        <comment>IDS_DIR_FILE_SYSTEM</comment>
        <translation>Датотечен систем (%1)</translation>
    </message>
    <message>
        <source>%1 Filesystem</source>
        <translation>Датотечен систем %1</translation>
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
        <translation>Големина</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>IDS_DIR_OTHER</comment>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <comment>IDS_DIR_DATE_MODIFIED</comment>
        <translation>Датум на измена</translation>
    </message>
</context>
<context>
    <name>CEncryptionWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation>Предупредување</translation>
    </message>
    <message>
        <source>Archive is partially encrypted.</source>
        <translation>Архивата е делумно шифрирана.</translation>
    </message>
    <message>
        <source>Some files in this archive are NOT password-protected.</source>
        <translation>Некои датотеки во оваа архива НЕ се заштитени со лозинка.</translation>
    </message>
    <message>
        <source>Those files could have been added or replaced without proper authorization. </source>
        <translation>Овие датотеки можеби се додадени или заменети без соодветно овластување. </translation>
    </message>
    <message>
        <source>They do not have secure icons and will be highlighted with red color.</source>
        <translation>Тие немаат икони за заштита и ќе бидат обележани со црвена боја.</translation>
    </message>
    <message>
        <source>Thanks for the warning, continue</source>
        <translation>Благодарам за предупредувањето, продолжи</translation>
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
        <translation>Распакувај и занемари ги грешките</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Show as HTML</source>
        <comment>IDS_PD_HTML</comment>
        <translation>Прикажи како HTML</translation>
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
        <translation>Пресметување...</translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>IDS_FP_DRIVE</comment>
        <translation>Уред</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_FOLDER</comment>
        <translation>Папка со датотеки</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_PRPERTIES</comment>
        <translation>Папка со датотеки</translation>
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
            <numerusform>%Ln датотеки</numerusform>
            <numerusform>%Ln датотеки</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln папка</numerusform>
            <numerusform>%Ln папки</numerusform>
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
        <translation>Датотеката веќе постои. Да се замени?</translation>
    </message>
    <message>
        <source>New file:</source>
        <translation>Нова датотека:</translation>
    </message>
    <message>
        <source>Original file:</source>
        <translation>Изворна датотека:</translation>
    </message>
    <message>
        <source>Replace original file 
with new one</source>
        <translation>Замени ја изворната датотека 
со новата</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замени</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Замени ги сите</translation>
    </message>
    <message>
        <source>Keep original file 
and skip new</source>
        <translation>Задржи ја изворната датотека 
и прескокни ја новата</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Прескокни</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Прескокни ги сите</translation>
    </message>
    <message>
        <source>Keep original file 
and rename new</source>
        <translation>Задржи ја изворната датотека 
и преименувај ја новата</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Преименувај</translation>
    </message>
    <message>
        <source>Rename all</source>
        <translation>Преименувај ги сите</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Folder with same name already exists</source>
        <comment>IDS_FRD_DIR_HEADER</comment>
        <translation>Веќе постои папка со исто име</translation>
    </message>
    <message>
        <source>Original folder:</source>
        <comment>IDS_FDR_DIR_ORIGINAL_FILE</comment>
        <translation>Изворна папка:</translation>
    </message>
    <message>
        <source>Replace original folder 
with new file</source>
        <comment>IDS_FRD_DIR_REPLACE_LABEL</comment>
        <translation>Замени ја изворната папка 
со новата датотека</translation>
    </message>
    <message>
        <source>Keep original folder 
and skip new file</source>
        <comment>IDS_FRD_DIR_KEEP_LABEL</comment>
        <translation>Задржи ја изворната папка 
и прескокни ја новата датотека</translation>
    </message>
    <message>
        <source>Keep original folder 
and rename new file</source>
        <comment>IDS_FRD_DIR_RENAME_LABEL</comment>
        <translation>Задржи ја изворната папка 
и преименувај ја новата датотека</translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>Zq Help</source>
        <translation>Помош за Zq</translation>
    </message>
</context>
<context>
    <name>CItemExistsDlg</name>
    <message>
        <source>Are you sure?</source>
        <translation>Дали сте сигурни?</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Име на папката</translation>
    </message>
    <message>
        <source>Folder already exists.</source>
        <translation>Папката веќе постои.</translation>
    </message>
    <message>
        <source>Extract anyway?</source>
        <translation>Сепак да се распакува?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Преименувај</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Откажи</translation>
    </message>
    <message>
        <source>Item already exists.</source>
        <comment>IED_ITEM_EXISTS</comment>
        <translation>Ставката веќе постои.</translation>
    </message>
    <message>
        <source>Replace existing item?</source>
        <comment>IED_QUESTION_REPLACE</comment>
        <translation>Да се замени постојната ставка?</translation>
    </message>
</context>
<context>
    <name>CMoveFilesDlg</name>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to move this folder?</source>
        <comment>IDS_DD_SURE_MOVE_FOLDER</comment>
        <translation>Избраната папка е само за читање. 
Дали сте сигурни дека сакате да ја преместите оваа папка?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to move this file?</source>
        <comment>IDS_DD_MOVE_FILE</comment>
        <translation>Избраната датотека е само за читање. 
Дали сте сигурни дека сакате да ја преместите оваа датотека?</translation>
    </message>
</context>
<context>
    <name>CNewArchiveNameDlg</name>
    <message>
        <source>This archive already exists</source>
        <translation>Оваа архива веќе постои</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Име на датотеката:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Изменето:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Големина:</translation>
    </message>
    <message>
        <source>Suggested name:</source>
        <translation>Предложено име:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замени</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Преименувај</translation>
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
        <translation>Запомни го мојот избор и не прашувај повторно</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Во ред</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Set default action...</source>
        <comment>IDS_OPENACTIONDLG_CPP_OA_LINK</comment>
        <translation>Постави стандардно дејство...</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) selected</source>
        <translation>
            <numerusform>Избрана е %n папка</numerusform>
            <numerusform>Избрани се %n папки</numerusform>
            <numerusform>Избрани се %n папки</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>Избрана е %n датотека</numerusform>
            <numerusform>Избрани се %n датотеки</numerusform>
            <numerusform>Избрани се %n датотеки</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>Избрана е %n ставка</numerusform>
            <numerusform>Избрани се %n ставки</numerusform>
            <numerusform>Избрани се %n ставки</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archive(s) selected</source>
        <translation>
            <numerusform>Избрана е %n архива</numerusform>
            <numerusform>Избрани се %n архиви</numerusform>
            <numerusform>Избрани се %n архиви</numerusform>
        </translation>
    </message>
    <message>
        <source>Always extract to existing folder</source>
        <translation>Секогаш распакувај во постојна папка</translation>
    </message>
    <message>
        <source>View in Zq</source>
        <translation>Прикажи во Zq</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Separate Folders</source>
        <translation>Посебни папки</translation>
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
        <translation>Постојна папка...</translation>
    </message>
    <message>
        <source>Extract to </source>
        <translation>Распакувај во </translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Каде можам да ја добијам лозинката?</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Потребна е лозинка</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <comment>IDS_PD_WRONG_PASSWORD</comment>
        <translation>Погрешна лозинка, обидете се повторно</translation>
    </message>
    <message>
        <source>Archive is password protected!</source>
        <comment>IDS_PD_PASSWORD_PROTECTED</comment>
        <translation>Архивата е заштитена со лозинка!</translation>
    </message>
    <message>
        <source>Archive name: </source>
        <comment>IDS_PD_FILENAME</comment>
        <translation>Име на архивата: </translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Име на датотеката: </translation>
    </message>
</context>
<context>
    <name>CProgressDlgManager</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Датотеката не може да се прочита или запише</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Нешто тргна наопаку и следната датотека не може да се отвори</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Нешто тргна наопаку и следната датотека не може да се прочита</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Нешто тргна наопаку и следната датотека не може да се запише</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Запрено</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was left unchanged.</source>
        <translation>Архивата &quot;%1&quot; остана непроменета.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was not created.</source>
        <translation>Архивата &quot;%1&quot; не беше создадена.</translation>
    </message>
    <message>
        <source>Files extracted to &quot;%1&quot; before the stop: %2</source>
        <translation>Датотеки извлечени во &quot;%1&quot; пред запирањето: %2</translation>
    </message>
    <message>
        <source>Files copied to &quot;%1&quot; before the stop: %2</source>
        <translation>Датотеки копирани во &quot;%1&quot; пред запирањето: %2</translation>
    </message>
    <message>
        <source>Files moved to &quot;%1&quot; before the stop: %2</source>
        <translation>Датотеки преместени во &quot;%1&quot; пред запирањето: %2</translation>
    </message>
</context>
<context>
    <name>CRepackDlg</name>
    <message>
        <source>File in the archive has been changed.</source>
        <comment>IDS_RD_WARNING</comment>
        <translation>Датотека во архивата е изменета.</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Име на датотеката:</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <comment>IDS_RD_ARCNAME</comment>
        <translation>Име на архивата:</translation>
    </message>
    <message>
        <source>Would you like to save the edited file to the archive?</source>
        <comment>IDS_RD_REQUEST</comment>
        <translation>Дали сакате да ја зачувате уредената датотека во архивата?</translation>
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
        <translation>Оваа архива е заштитена со лозинка!</translation>
    </message>
    <message>
        <source>Some files in this archive are protected with password.</source>
        <translation>Некои датотеки во оваа архива се заштитени со лозинка.</translation>
    </message>
    <message>
        <source>Would you like to encrypt these new files you are going to add to the archive?</source>
        <translation>Дали сакате да ги шифрирате новите датотеки што ќе ги додадете во архивата?</translation>
    </message>
    <message>
        <source>Yes, and I want to use old password</source>
        <translation>Да, сакам да ја користам старата лозинка</translation>
    </message>
    <message>
        <source>I want to re-encrypt all files with new password</source>
        <translation>Сакам повторно да ги шифрирам сите датотеки со нова лозинка</translation>
    </message>
    <message>
        <source>I want to add new files with their own password</source>
        <translation>Сакам да додадам нови датотеки со нивна сопствена лозинка</translation>
    </message>
    <message>
        <source>Skip encryption, add files without protection</source>
        <translation>Прескокни го шифрирањето, додај датотеки без заштита</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Додај лозинка</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Прикажи ја лозинката</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Во ред</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Погрешна лозинка, дозволени се само латинични знаци</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Лозинката не може да биде празна</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Знаците на лозинката се прифатливи</translation>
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
        <translation>Прикажи ги датотеките во Zq</translation>
    </message>
    <message>
        <source>Show files in File Manager</source>
        <comment>SFM_FILE_MANAGER</comment>
        <translation>Прикажи ги датотеките во управувачот со датотеки</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>Test archive</source>
        <translation>Тестирај ја архивата</translation>
    </message>
    <message>
        <source>Select another archive</source>
        <translation>Избери друга архива</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Прелистај...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Checking archive...</source>
        <translation>Проверка на архивата...</translation>
    </message>
    <message>
        <source>File is not an archive or is broken.</source>
        <translation>Датотеката не е архива или е оштетена.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Неважечка лозинка.</translation>
    </message>
    <message>
        <source>Seems like archive is ok.</source>
        <translation>Се чини дека архивата е во ред.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read.</source>
        <translation>Архивата е оштетена: „%1“ не може да се прочита.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read (%2).</source>
        <translation>Архивата е оштетена: „%1“ не може да се прочита (%2).</translation>
    </message>
    <message>
        <source>Archive is damaged. Entries that cannot be read: %1.</source>
        <translation>Архивата е оштетена. Ставки што не може да се прочитаат: %1.</translation>
    </message>
    <message>
        <source>Entries that cannot be read: %1.</source>
        <translation>Ставки што не може да се прочитаат: %1.</translation>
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
        <translation>Западноевропско</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Централноевропско</translation>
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
        <translation>Нордиско</translation>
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
        <translation>Виетнамско</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Кирилица</translation>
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
        <translation>Јапонско</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корејско</translation>
    </message>
    <message>
        <source>Select codepage</source>
        <translation>Избери кодна страница</translation>
    </message>
</context>
<context>
    <name>CUnarcMan</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Датотеката не може да се прочита или запише</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Нешто тргна наопаку и следната датотека не може да се отвори</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Нешто тргна наопаку и следната датотека не може да се прочита</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Нешто тргна наопаку и следната датотека не може да се запише</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Обиди се повторно</translation>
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
        <translation>Достапно е ажурирање на Zq</translation>
    </message>
</context>
<context>
    <name>CUpdateChecker</name>
    <message>
        <source>No update server is set up for this installation.</source>
        <translation>За оваа инсталација не е поставен сервер за ажурирања.</translation>
    </message>
    <message>
        <source>This build of Zq has no key to verify updates with.</source>
        <translation>Оваа изградба на Zq нема клуч за проверка на ажурирањата.</translation>
    </message>
    <message>
        <source>The update server did not answer within a second.</source>
        <translation>Серверот за ажурирања не одговори во рок од една секунда.</translation>
    </message>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>Серверот за ажурирања не одговори во рок од %1 секунди.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>Серверот за ажурирања не е достапен (%1).</translation>
    </message>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation>Серверот за ажурирања одговори со HTTP статус %1.</translation>
    </message>
    <message>
        <source>The update server&apos;s answer is not a signed update offer.</source>
        <translation>Одговорот од серверот за ажурирања не е потпишана понуда за ажурирање.</translation>
    </message>
</context>
<context>
    <name>CUpdateDownloadedDlg</name>
    <message>
        <source>Zq update downloaded</source>
        <translation>Ажурирањето на Zq е преземено</translation>
    </message>
</context>
<context>
    <name>CUpdateUnavailableDlg</name>
    <message>
        <source>Zq Update</source>
        <translation>Ажурирање на Zq</translation>
    </message>
    <message>
        <source>You are using the latest version, update is not required.</source>
        <translation>Ја користите најновата верзија, не е потребно ажурирање.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>The check for updates could not be made.</source>
        <translation>Проверката за ажурирања не можеше да се изврши.</translation>
    </message>
</context>
<context>
    <name>CUpdater</name>
    <message>
        <source>The update cannot be downloaded: Zq cannot take the lock that keeps downloads apart. Your cache folder may not be yours alone, or another user may hold the lock.</source>
        <translation>Ажурирањето не може да се преземе: Zq не може да ја земе бравата што ги раздвојува преземањата. Вашата папка за кеш можеби не е само ваша или друг корисник ја држи бравата.</translation>
    </message>
</context>
<context>
    <name>CWelcomeDlg</name>
    <message>
        <source>Welcome</source>
        <translation>Добредојдовте</translation>
    </message>
</context>
<context>
    <name>CZqFileIconProvider</name>
    <message>
        <source>Symbolic link to file</source>
        <translation>Симболичка врска до датотека</translation>
    </message>
    <message>
        <source>Symbolic link to folder</source>
        <translation>Симболичка врска до папка</translation>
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
        <translation>Папка</translation>
    </message>
    <message>
        <source>Zq archive</source>
        <translation>Архива на Zq</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Уред</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компјутер</translation>
    </message>
</context>
<context>
    <name>CZqPack</name>
    <message>
        <source>the volume size is too small for the list of the archive&apos;s contents, which must fit into the first volume: choose a volume size of at least %1 KB</source>
        <translation>големината на делот е премала за списокот со содржината на архивата, кој мора да се собере во првиот дел: изберете големина на делот од најмалку %1 KB</translation>
    </message>
</context>
<context>
    <name>CreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <translation>Создај нова папка</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>Внесете име на новата папка:</translation>
    </message>
    <message>
        <source>Unable to create folder with current name. Please enter new name.</source>
        <translation>Не може да се создаде папка со ова име. Внесете друго име.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Нова папка</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Во ред</translation>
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
        <translation>Настана грешка при обработката.</translation>
    </message>
    <message>
        <source>An exception occurred during processing.</source>
        <translation>Настана исклучок при обработката.</translation>
    </message>
    <message>
        <source>Archive is damaged or broken.</source>
        <translation>Архивата е оштетена.</translation>
    </message>
    <message>
        <source>File too big.</source>
        <translation>Датотеката е преголема.</translation>
    </message>
    <message>
        <source>Can&apos;t create archive file.</source>
        <translation>Не може да се создаде датотеката на архивата.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Погрешна лозинка.</translation>
    </message>
    <message>
        <source>Can&apos;t create file - access denied.</source>
        <translation>Не може да се создаде датотеката - пристапот е одбиен.</translation>
    </message>
    <message>
        <source>Not enough free space on target disk.</source>
        <translation>Нема доволно слободен простор на целниот диск.</translation>
    </message>
    <message>
        <source>Archive version isn&apos;t supported by this version of Zq.
 Try to update Zq.</source>
        <translation>Оваа верзија на архивата не е поддржана од оваа верзија на Zq.
 Ажурирајте го Zq.</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>Не може да се прочита датотеката</translation>
    </message>
    <message>
        <source>Can&apos;t write file</source>
        <translation>Не може да се запише датотеката</translation>
    </message>
    <message>
        <source>Missing archive parts.</source>
        <translation>Недостасуваат делови од архивата.</translation>
    </message>
    <message>
        <source>Can&apos;t pack archive to itself.</source>
        <translation>Архивата не може да се спакува во самата себе.</translation>
    </message>
    <message>
        <source>This version does not support archiving of links.</source>
        <translation>Оваа верзија не поддржува архивирање врски.</translation>
    </message>
    <message>
        <source>The file is empty. It might have been downloaded incorrectly.</source>
        <translation>Датотеката е празна. Можеби не е правилно преземена.</translation>
    </message>
    <message>
        <source>The file looks like an HTML document instead of being an archive. It might have been downloaded incorrectly.</source>
        <translation>Датотеката изгледа како HTML документ, а не како архива. Можеби не е правилно преземена.</translation>
    </message>
    <message>
        <source>Can&apos;t create target directory.</source>
        <translation>Не може да се создаде целната папка.</translation>
    </message>
    <message>
        <source>Can&apos;t create target file.</source>
        <translation>Не може да се создаде целната датотека.</translation>
    </message>
    <message>
        <source>Can&apos;t move target file.</source>
        <translation>Не може да се премести целната датотека.</translation>
    </message>
    <message>
        <source>Broken alias target.</source>
        <translation>Целта на врската недостасува.</translation>
    </message>
    <message>
        <source>Can&apos;t delete target.</source>
        <translation>Не може да се избрише целта.</translation>
    </message>
    <message>
        <source>Can&apos;t create empty archive.</source>
        <translation>Не може да се создаде празна архива.</translation>
    </message>
    <message>
        <source>Can&apos;t extract encrypted RAR archive: RAR decryption isn&apos;t supported.</source>
        <translation>Не може да се распакува шифрирана RAR архива: дешифрирањето на RAR не е поддржано.</translation>
    </message>
    <message>
        <source>This archive consists of several parts, each in separate file.</source>
        <translation>Оваа архива се состои од неколку делови, секој во посебна датотека.</translation>
    </message>
    <message>
        <source>Cannot find some parts of the archive.</source>
        <translation>Некои делови од архивата не се пронајдени.</translation>
    </message>
    <message>
        <source>Try to find missing files and extract again.</source>
        <translation>Пронајдете ги датотеките што недостасуваат и распакувајте повторно.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Грешка!</translation>
    </message>
    <message>
        <source>Cannot extract files from archive.</source>
        <translation>Не можат да се распакуваат датотеки од архивата.</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>Архивата не може да се отвори.</translation>
    </message>
</context>
<context>
    <name>FileProperties</name>
    <message>
        <source>File Properties</source>
        <translation>Својства на датотеката</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Општо</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Локација:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Големина:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Содржи:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Создадено:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Изменето:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Пристапено:</translation>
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
        <translation>Скриено</translation>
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
        <translation>Архивата „%1“ не може да се измени во „%2“: %3.</translation>
    </message>
    <message>
        <source>Save the changed archive in another place?</source>
        <translation>Да се зачува изменетата архива на друго место?</translation>
    </message>
    <message>
        <source>The archive cannot be changed</source>
        <translation>Архивата не може да се измени</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be saved in &quot;%2&quot;: %3.</source>
        <translation>Архивата „%1“ не може да се зачува во „%2“: %3.</translation>
    </message>
    <message>
        <source>Choose another place?</source>
        <translation>Да се избере друго место?</translation>
    </message>
    <message>
        <source>The archive cannot be saved</source>
        <translation>Архивата не може да се зачува</translation>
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
        <translation>Го отвора главниот прозорец на последната локација.</translation>
    </message>
    <message>
        <source>The same, with the welcome dialog.</source>
        <translation>Исто, со прозорецот за добредојде.</translation>
    </message>
    <message>
        <source>Applies the preferred open action to the file PATH; a folder opens in the main window.</source>
        <translation>Го применува претпочитаното дејство за отворање на датотеката PATH; папка се отвора во главниот прозорец.</translation>
    </message>
    <message>
        <source>Opens FILE in the main window.</source>
        <translation>Го отвора FILE во главниот прозорец.</translation>
    </message>
    <message>
        <source>Extracts the archives into DESTINATION; -SHOW opens it afterwards.</source>
        <translation>Ги распакува архивите во DESTINATION; -SHOW потоа го отвора.</translation>
    </message>
    <message>
        <source>Creates ARCHIVE from the sources.</source>
        <translation>Создава ARCHIVE од изворите.</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>Го прикажува овој текст.</translation>
    </message>
    <message>
        <source>@LIST names a UTF-8 file with one path a line. Commands, options, /welcome and /view are matched in any letter case.</source>
        <translation>@LIST означува UTF-8 датотека со по една патека во ред. Командите, опциите, /welcome и /view се препознаваат без оглед на големината на буквите.</translation>
    </message>
    <message>
        <source>An ARCHIVE or DESTINATION that begins with &quot;*&quot; is chosen in a dialog that starts with the rest.</source>
        <translation>ARCHIVE или DESTINATION што почнува со „*“ се избира во дијалог што почнува од остатокот.</translation>
    </message>
</context>
<context>
    <name>ItemFailure</name>
    <message>
        <source>RAR decryption is not available</source>
        <translation>Дешифрирањето на RAR не е достапно</translation>
    </message>
    <message>
        <source>the data of this entry is damaged (CRC or size mismatch)</source>
        <translation>податоците на оваа ставка се оштетени (несовпаѓање на CRC или големината)</translation>
    </message>
    <message>
        <source>cannot open an archive part</source>
        <translation>не може да се отвори дел од архивата</translation>
    </message>
    <message>
        <source>archive part not open</source>
        <translation>делот од архивата не е отворен</translation>
    </message>
    <message>
        <source>cannot read an archive part</source>
        <translation>не може да се прочита дел од архивата</translation>
    </message>
    <message>
        <source>damaged headers</source>
        <translation>оштетени заглавија</translation>
    </message>
    <message>
        <source>its extended header cannot be read, so its own name is not known</source>
        <translation>неговото проширено заглавие не може да се прочита, па неговото вистинско име не е познато</translation>
    </message>
    <message>
        <source>a sparse file of a pax archive is not extracted</source>
        <translation>редок датотека од pax архива не се извлекува</translation>
    </message>
    <message>
        <source>unsupported compression method</source>
        <translation>неподдржан метод на компресија</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>грешка во податоците</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>CRC грешка</translation>
    </message>
    <message>
        <source>its data is not in the archive</source>
        <translation>неговите податоци не се во архивата</translation>
    </message>
    <message>
        <source>unexpected end of data</source>
        <translation>неочекуван крај на податоците</translation>
    </message>
    <message>
        <source>data after the end of its data</source>
        <translation>податоци по крајот на неговите податоци</translation>
    </message>
    <message>
        <source>its data is not what the archive says</source>
        <translation>неговите податоци не се она што го наведува архивата</translation>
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
        <translation>покажува кон „%1“, што е надвор од она што се извлекува</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;: %2</source>
        <translation>покажува кон „%1“: %2</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, a file this extraction did not write</source>
        <translation>покажува кон „%1“, датотека што ова извлекување не ја запиша</translation>
    </message>
    <message>
        <source>self-linked directory</source>
        <translation>папка што покажува кон себе</translation>
    </message>
    <message>
        <source>%1 bytes read where the archive says %2</source>
        <translation>прочитани се %1 бајти, а архивата наведува %2</translation>
    </message>
    <message>
        <source>its data overlaps that of &quot;%1&quot;</source>
        <translation>неговите податоци се преклопуваат со оние на „%1“</translation>
    </message>
    <message>
        <source>its local header names it &quot;%1&quot;</source>
        <translation>неговото локално заглавие го именува „%1“</translation>
    </message>
    <message>
        <source>its data does not decode or fails its check</source>
        <translation>неговите податоци не се декодираат или не ја поминуваат проверката</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored under the same name</source>
        <translation>„%1“ е зачуван под истото име</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>неговото име содржи знак NUL</translation>
    </message>
    <message>
        <source>its path holds an empty name</source>
        <translation>неговата патека содржи празно име</translation>
    </message>
    <message>
        <source>its path leads outside the destination folder</source>
        <translation>неговата патека води надвор од одредишната папка</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link out of the destination folder</source>
        <translation>неговата патека води преку симболичка врска надвор од одредишната папка</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link whose target does not exist</source>
        <translation>неговата патека води преку симболичка врска чија цел не постои</translation>
    </message>
    <message>
        <source>devices and FIFOs are not extracted</source>
        <translation>уредите и FIFO не се извлекуваат</translation>
    </message>
    <message>
        <source>an earlier item of the same name was extracted and is kept</source>
        <translation>претходна ставка со истото име е извлечена и се задржува</translation>
    </message>
    <message>
        <source>a folder holds the name</source>
        <translation>папка го носи тоа име</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is a file that an earlier item was extracted to, which is kept</source>
        <translation>неговата папка „%1“ е датотека во која е извлечена претходна ставка, и таа се задржува</translation>
    </message>
    <message>
        <source>no password was given</source>
        <translation>не е внесена лозинка</translation>
    </message>
    <message>
        <source>password verifier mismatch</source>
        <translation>несовпаѓање на вредноста за проверка на лозинката</translation>
    </message>
    <message>
        <source>damaged data, or a wrong password</source>
        <translation>оштетени податоци или погрешна лозинка</translation>
    </message>
    <message>
        <source>%1, or a wrong password</source>
        <translation>%1 или погрешна лозинка</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>оштетено заглавие</translation>
    </message>
    <message>
        <source>its extended header is damaged</source>
        <translation>неговото проширено заглавие е оштетено</translation>
    </message>
    <message>
        <source>no tar header before byte %1</source>
        <translation>нема заглавие на tar пред бајтот %1</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 на бајт %2</translation>
    </message>
    <message>
        <source>unexpected end of archive</source>
        <translation>неочекуван крај на архивата</translation>
    </message>
    <message>
        <source>unknown file type %1, not extracted</source>
        <translation>непознат тип датотека %1, не е распакувана</translation>
    </message>
    <message>
        <source>the start of the archive is missing</source>
        <translation>почетокот на архивата недостасува</translation>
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
        <translation>Прескокни</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Move all</source>
        <translation>Премести ги сите</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Прескокни ги сите</translation>
    </message>
</context>
<context>
    <name>MyMain</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Датотеката не може да се отвори.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Оваа кратенка повеќе нема да работи правилно и ќе биде отстранета од списокот на неодамнешни архиви.</translation>
    </message>
    <message>
        <source>File or folder &quot;%1&quot; not found.</source>
        <translation>Датотеката или папката „%1“ не е пронајдена.</translation>
    </message>
    <message>
        <source>ZqManager: cannot connect to the X display &quot;%1&quot;.</source>
        <translation>ZqManager: не може да се поврзе со X-екранот „%1“.</translation>
    </message>
</context>
<context>
    <name>NewArchiveDlg</name>
    <message>
        <source>New archive parameters</source>
        <translation>Параметри на новата архива</translation>
    </message>
    <message>
        <source>Select archive name and options</source>
        <translation>Изберете име и опции на архивата</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Прелистај...</translation>
    </message>
    <message>
        <source>Archive format</source>
        <translation>Формат на архивата</translation>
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
        <translation>Подели ја архивата</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Додај лозинка</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show symbols</source>
        <translation>Прикажи знаци</translation>
    </message>
    <message>
        <source>Compression mode</source>
        <translation>Режим на компресија</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Повеќе опции</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Почни!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Излез</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Zq Settings</source>
        <translation>Поставки на Zq</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Archive Password</source>
        <translation>Лозинка на архивата</translation>
    </message>
    <message>
        <source>This archive is password protected!</source>
        <translation>Оваа архива е заштитена со лозинка!</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <translation>Име на архивата:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Име на датотеката:</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>За да продолжите, побарајте ја лозинката од создавачот на архивата.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>прикажи знаци</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Во ред</translation>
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
        <translation>Потврда на лозинката</translation>
    </message>
    <message>
        <source>Verify archive password</source>
        <translation>Потврдете ја лозинката на архивата</translation>
    </message>
    <message>
        <source>Entered text does not match archive password</source>
        <translation>Внесениот текст не се совпаѓа со лозинката на архивата</translation>
    </message>
    <message>
        <source>Please type the password again</source>
        <translation>Внесете ја лозинката повторно</translation>
    </message>
    <message>
        <source>This archive will be encrypted with password.</source>
        <translation>Оваа архива ќе биде шифрирана со лозинка.</translation>
    </message>
    <message>
        <source>You will need to know the password to open the archive later.</source>
        <translation>Ќе ви треба лозинката за подоцна да ја отворите архивата.</translation>
    </message>
    <message>
        <source>Please make sure you memorize or write it down somewhere.</source>
        <translation>Запомнете ја или запишете ја некаде.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Во ред</translation>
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
        <translation>Архиви (</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Сите датотеки</translation>
    </message>
    <message>
        <source>Choose archive</source>
        <comment>IDS_TOOLS_CHOOSE_ARCHIVE</comment>
        <translation>Изберете архива</translation>
    </message>
    <message>
        <source>bytes</source>
        <comment>IDS_BYTES</comment>
        <translation>бајти</translation>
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
        <translation>Пакување...</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <comment>IDS_BW_EXTRACTING</comment>
        <translation>Распакување...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <comment>IDS_BW_COPYING</comment>
        <translation>Копирање...</translation>
    </message>
    <message>
        <source>Moving...</source>
        <comment>IDS_BW_MOVING</comment>
        <translation>Преместување...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <comment>IDS_BW_DELETING</comment>
        <translation>Бришење...</translation>
    </message>
    <message>
        <source>Repacking...</source>
        <comment>IDS_BW_REPACKING</comment>
        <translation>Повторно пакување...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_ARCHIVING_OF</comment>
        <translation>Пакување (%1 од %2)...</translation>
    </message>
    <message>
        <source>Extracting (%1 of %2)...</source>
        <comment>IDS_BW_EXTRACTING_OF</comment>
        <translation>Распакување (%1 од %2)...</translation>
    </message>
    <message>
        <source>Copying (%1 of %2)...</source>
        <comment>IDS_BW_COPYING_OF</comment>
        <translation>Копирање (%1 од %2)...</translation>
    </message>
    <message>
        <source>Moving (%1 of %2)...</source>
        <comment>IDS_BW_MOVING_OF</comment>
        <translation>Преместување (%1 од %2)...</translation>
    </message>
    <message>
        <source>Deleting (%1 of %2)...</source>
        <comment>IDS_BW_DELETING_OF</comment>
        <translation>Бришење (%1 од %2)...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_REPACKING_OF</comment>
        <translation>Пакување (%1 од %2)...</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_ARCHIVING_ONE</comment>
        <translation>Пакување: %1</translation>
    </message>
    <message>
        <source>Extracting: %1</source>
        <comment>IDS_BW_EXTRACTING_ONE</comment>
        <translation>Распакување: %1</translation>
    </message>
    <message>
        <source>Copying: %1</source>
        <comment>IDS_BW_COPYING_ONE</comment>
        <translation>Копирање: %1</translation>
    </message>
    <message>
        <source>Moving: %1</source>
        <comment>IDS_BW_MOVING_ONE</comment>
        <translation>Преместување: %1</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <comment>IDS_BW_DELETING_ONE</comment>
        <translation>Бришење: %1</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_REPACKING_ONE</comment>
        <translation>Пакување: %1</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <comment>IDS_BW_COMPRESSED_SIZE</comment>
        <translation>Компримирана големина:</translation>
    </message>
    <message>
        <source>Extracted size:</source>
        <comment>IDS_BW_EXTRACTED_SIZE</comment>
        <translation>Распакувана големина:</translation>
    </message>
    <message>
        <source>Copied size:</source>
        <comment>IDS_BW_COPIED_SIZE</comment>
        <translation>Копирана големина:</translation>
    </message>
    <message>
        <source>Moved size:</source>
        <comment>IDS_BW_MOVED_SIZE</comment>
        <translation>Преместена големина:</translation>
    </message>
    <message>
        <source>Deleted size:</source>
        <comment>IDS_BW_DELETED_SIZE</comment>
        <translation>Избришана големина:</translation>
    </message>
    <message>
        <source>Repacked size:</source>
        <comment>IDS_BW_REPACKED_SIZE</comment>
        <translation>Повторно спакувана големина:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <comment>IDS_BW_ORIGINAL_SIZE</comment>
        <translation>Изворна големина:</translation>
    </message>
    <message>
        <source>Unpacked size:</source>
        <comment>IDS_UNPACKED_SIZE</comment>
        <translation>Некомпримирана големина:</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_ARCHIVENG_COMPLETED</comment>
        <translation>Пакувањето е завршено</translation>
    </message>
    <message>
        <source>Extracting completed</source>
        <comment>IDS_BW_EXTRACTING_COMPLETED</comment>
        <translation>Распакувањето е завршено</translation>
    </message>
    <message>
        <source>Copying completed</source>
        <comment>IDS_BW_COPYING_COMPLETED</comment>
        <translation>Копирањето е завршено</translation>
    </message>
    <message>
        <source>Moving completed</source>
        <comment>IDS_BW_MOVING_COMPLETED</comment>
        <translation>Преместувањето е завршено</translation>
    </message>
    <message>
        <source>Deleting completed</source>
        <comment>IDS_BW_DELETING_COMPLETED</comment>
        <translation>Бришењето е завршено</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_REPACKING_COMPLETED</comment>
        <translation>Пакувањето е завршено</translation>
    </message>
    <message>
        <source>Building files list</source>
        <comment>IDS_FCMW_BUILDING_FILES_LIST</comment>
        <translation>Создавање список на датотеки</translation>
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
        <translation>таа се промени додека се читаше</translation>
    </message>
</context>
<context>
    <name>SpecialFileKind</name>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>именувана цевка, а не обична датотека</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>сокет, а не обична датотека</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>знаковен уред, а не обична датотека</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>блоковски уред, а не обична датотека</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не е обична датотека</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>File name too long</source>
        <translation>Името на датотеката е предолго</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Пристапот е одбиен</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Операцијата не е дозволена</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Нема слободен простор на уредот</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Квотата на дискот е надмината</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Датотечниот систем е само за читање</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Нема таква датотека или папка</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Не е папка</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Тоа е папка</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Датотеката постои</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Влезно/излезна грешка</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Премногу нивоа на симболички врски</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Датотеката е преголема</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Неважечки аргумент</translation>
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
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>IDS_BPD_COMPLETED</comment>
        <translation>Завршено</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Не е запишано:</translation>
    </message>
    <message numerus="yes">
        <source>with %n error(s)</source>
        <translation>
            <numerusform>со %n грешка</numerusform>
            <numerusform>со %n грешки</numerusform>
            <numerusform>со %n грешки</numerusform>
        </translation>
    </message>
    <message>
        <source>Calculating...</source>
        <comment>IDS_BPD_CALCULATING</comment>
        <translation>Пресметување...</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минути</numerusform>
            <numerusform>%n минути</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часа</numerusform>
        </translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>IDS_PBD_RESUME</comment>
        <translation>Продолжи</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>IDS_BPD_PAUSE</comment>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупредување</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <comment>IDS_BPD_ARE_YOU_SURE</comment>
        <translation>Дали сте сигурни дека сакате да прекинете?</translation>
    </message>
    <message>
        <source>Error extracting %1</source>
        <translation>Грешка при распакување на %1</translation>
    </message>
    <message>
        <source>Extraction error</source>
        <translation>Грешка при распакување</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Потребна е лозинка</translation>
    </message>
    <message>
        <source>Finished with errors</source>
        <translation>Завршено со грешки</translation>
    </message>
</context>
<context>
    <name>ZqARC</name>
    <message>
        <source>&amp;Open &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_OPEN</comment>
        <translation>&amp;Отвори „%1“</translation>
    </message>
    <message>
        <source>Extract &amp;here</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Распакувај &amp;тука</translation>
    </message>
    <message>
        <source>&amp;Extract to &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_TO</comment>
        <translation>&amp;Распакувај во „%1“</translation>
    </message>
    <message>
        <source>Extract to &amp;new folder...</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Распакувај во &amp;нова папка...</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zip&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Создај архива „%1.&amp;zip“</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zq&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_Zq</comment>
        <translation>Создај архива „%1.&amp;zq“</translation>
    </message>
    <message>
        <source>Create custom &amp;archive...</source>
        <comment>IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE</comment>
        <translation>Создај &amp;прилагодена архива...</translation>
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
        <translation>Создај &amp;кратенка тука</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Can&apos;t rename &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_CANNOTRENAME</comment>
        <translation>Не може да се преименува &lt;</translation>
    </message>
    <message>
        <source>&gt; to &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_TO</comment>
        <translation>&gt; во &lt;</translation>
    </message>
    <message>
        <source>&gt;.</source>
        <translation>&gt;.</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>IDS_Zq_ARC_CLASS_COMPUTER</comment>
        <translation>Компјутер</translation>
    </message>
    <message>
        <source>Devices</source>
        <comment>IDS_Zq_ARC_CLASS_DEVICES</comment>
        <translation>Уреди</translation>
    </message>
    <message>
        <source>Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files</source>
        <comment>IDS_STATUS_BAR_STR</comment>
        <translation>Избрано    %1    во    %2    ставки.        Вкупно:    %3    папки    %4   во    %5    датотеки</translation>
    </message>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Каде можам да ја добијам лозинката?</translation>
    </message>
    <message>
        <source>Choose files</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_FILES</comment>
        <translation>Изберете датотеки</translation>
    </message>
    <message>
        <source>The archive the items were copied from cannot be opened.</source>
        <translation>Архивата од која се копирани ставките не може да се отвори.</translation>
    </message>
    <message>
        <source>The copied items are no longer in the archive.</source>
        <translation>Копираните ставки повеќе не се во архивата.</translation>
    </message>
    <message>
        <source>&amp;System menu</source>
        <comment>IDS_Zq_ARC_SYSTEM_MENU</comment>
        <translation>&amp;Системско мени</translation>
    </message>
    <message>
        <source>Extract to separate folders</source>
        <comment>IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Распакувај во посебни папки</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCLASS</comment>
        <translation>Распакувај во</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCALSS</comment>
        <translation>Распакувај во</translation>
    </message>
    <message>
        <source>Choose extraction directory</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_EXTRACTION_DIR</comment>
        <translation>Изберете папка за распакување</translation>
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
        <translation>Предупредување</translation>
    </message>
    <message>
        <source>No program could open the file.</source>
        <translation>Ниедна програма не можеше да ја отвори датотеката.</translation>
    </message>
    <message>
        <source>The file browser could not be started.</source>
        <translation>Прелистувачот на датотеки не можеше да се стартува.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message>
        <source>The terminal could not be started.</source>
        <translation>Терминалот не можеше да се стартува.</translation>
    </message>
    <message>
        <source>External editor is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_EDITOR_MISSING</comment>
        <translation>Не е поставен надворешен уредувач. Дали сакате да го поставите сега?</translation>
    </message>
    <message>
        <source>External viewer is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_VIEWER_MISSING</comment>
        <translation>Не е поставен надворешен прегледувач. Дали сакате да го поставите сега?</translation>
    </message>
    <message>
        <source>The external editor could not be started.</source>
        <translation>Надворешниот уредувач не можеше да се стартува.</translation>
    </message>
    <message>
        <source>The external viewer could not be started.</source>
        <translation>Надворешниот прегледувач не можеше да се стартува.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Датотеката не може да се отвори.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Оваа кратенка повеќе нема да работи правилно и ќе биде отстранета од списокот на неодамнешни архиви.</translation>
    </message>
    <message>
        <source>Path is not correct</source>
        <translation>Патеката не е точна</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <comment>IDS_PDF_WRONG_PASSWORD</comment>
        <translation>Погрешна лозинка</translation>
    </message>
    <message>
        <source>Cannot open file, the password does not match</source>
        <comment>IDS_PDF_PASSWORD_DOES_NOT_MATCH</comment>
        <translation>Датотеката не може да се отвори, лозинката не се совпаѓа</translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Име на датотеката: </translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>IDS_PREVIEW_FILE_NAME</comment>
        <translation>Име на датотеката:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <comment>IDS_PREVIEW_FOLDER_NAME</comment>
        <translation>Име на папката:</translation>
    </message>
    <message>
        <source>Save the new archive as</source>
        <translation>Зачувај ја новата архива како</translation>
    </message>
    <message>
        <source>The changed file was not saved into the archive. Your changes are kept in &quot;%1&quot;; you will be asked again when you return to this window.</source>
        <comment>IDS_EDITED_FILE_NOT_SAVED</comment>
        <translation>Изменетата датотека не беше зачувана во архивата. Вашите промени се чуваат во „%1“; ќе бидете прашани повторно кога ќе се вратите во овој прозорец.</translation>
    </message>
    <message>
        <source>Extract</source>
        <comment>IDS_EXTRACT_ZqARCClass</comment>
        <translation>Распакувај</translation>
    </message>
    <message>
        <source>Extract %1 archives</source>
        <comment>IDS_EXTRACT_ITEMS</comment>
        <translation>Распакувај %1 архиви</translation>
    </message>
    <message>
        <source>Separate folders</source>
        <comment>IDS_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Посебни папки</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>IDS_ACTIONS_ADD</comment>
        <translation>Додај</translation>
    </message>
    <message>
        <source>&amp;Add to archive</source>
        <comment>IDS_ACTIONS_ADD_TO_ARC</comment>
        <translation>&amp;Додај во архива</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>IDS_MAIN_TOOL_BAR_ADD_ICON</comment>
        <translation>Создај</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <comment>IDS_CREATE_ARCHIVE_MENU_BAR</comment>
        <translation>Создај &amp;архива</translation>
    </message>
    <message>
        <source>Codepage: %1</source>
        <comment>IDS_Zq_ARC_CLASS_CODEPAGE</comment>
        <translation>Кодна страница: %1</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>IDS_SHOW_PREVIEW</comment>
        <translation>Прикажи преглед</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <comment>IDS_HIDE_PREVIEW</comment>
        <translation>Скриј преглед</translation>
    </message>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot;: the folder &quot;%2&quot; cannot be written.</source>
        <translation>Папката „%1“ не може да се создаде: во папката „%2“ не може да се запишува.</translation>
    </message>
    <message>
        <source>Damaged entries: %1</source>
        <translation>Оштетени ставки: %1</translation>
    </message>
    <message>
        <source>Waiting for another operation on this archive to end</source>
        <translation>Се чека да заврши друга операција со оваа архива</translation>
    </message>
    <message>
        <source>Another operation is using this archive</source>
        <translation>Друга операција ја користи оваа архива</translation>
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
        <translation>Големина</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Изменето</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Packed</source>
        <translation>Спакувано</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Заштитено</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скриј</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Распакувај</translation>
    </message>
    <message>
        <source>View as HTML</source>
        <translation>Прикажи како HTML</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Име на датотеката:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <translation>Датум на измена:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Големина:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Преглед</translation>
    </message>
    <message>
        <source>Auto-preview</source>
        <translation>Автоматски преглед</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Стартувај</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <translation>Погрешна лозинка, обидете се повторно</translation>
    </message>
    <message>
        <source>To continue you have to ask the PDF&apos;s creator for the password.</source>
        <translation>За да продолжите, побарајте ја лозинката од создавачот на PDF-датотеката.</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>За да продолжите, побарајте ја лозинката од создавачот на архивата.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>прикажи знаци</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Вчитување...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Датотека</translation>
    </message>
    <message>
        <source>Recent archives</source>
        <translation>Неодамнешни архиви</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <translation>&amp;Наредби</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>Распакувај во</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Помош</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Лента со алатки</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Излез</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создај</translation>
    </message>
    <message>
        <source>Create archive</source>
        <translation>Создај архива</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Extract Selected</source>
        <translation>Распакувај го избраното</translation>
    </message>
    <message>
        <source>&amp;About Zq</source>
        <translation>&amp;За Zq</translation>
    </message>
    <message>
        <source>About Zq</source>
        <translation>За Zq</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>И&amp;злез</translation>
    </message>
    <message>
        <source>&amp;Open archive</source>
        <translation>&amp;Отвори архива</translation>
    </message>
    <message>
        <source>Open archive</source>
        <translation>Отвори архива</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <translation>Создај &amp;архива</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>&amp;Распакувај</translation>
    </message>
    <message>
        <source>Extract archive</source>
        <translation>Распакувај архива</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Типови датотеки</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>Провери за &amp;ажурирање</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Провери за ажурирање</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Преименувај</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Преименувај</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Из&amp;бриши</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Избриши</translation>
    </message>
    <message>
        <source>&amp;Create new folder</source>
        <translation>Создај &amp;нова папка</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Создај нова папка</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>Изврш&amp;и</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Изврши</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>По&amp;ставки</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Поставки</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Повратни информации</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Испрати повратни информации</translation>
    </message>
    <message>
        <source>&amp;Tell us what you think</source>
        <translation>&amp;Кажете ни што мислите</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Кажете ни што мислите</translation>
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
        <translation>Исе&amp;чи</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Исечи</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Вметни</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вметни</translation>
    </message>
    <message>
        <source>Ref&amp;resh</source>
        <translation>Ос&amp;вежи</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Освежи</translation>
    </message>
    <message>
        <source>Extract here</source>
        <translation>Распакувај тука</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Прилагодено...</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Нова папка</translation>
    </message>
    <message>
        <source>Extract to new folder</source>
        <translation>Распакувај во нова папка</translation>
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
        <translation>Прикажи во прелистувачот на &amp;датотеки</translation>
    </message>
    <message>
        <source>Show in file browser</source>
        <translation>Прикажи во прелистувачот на датотеки</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Test archive</source>
        <translation>&amp;Тестирај ја архивата</translation>
    </message>
    <message>
        <source>Test archive</source>
        <translation>Тестирај ја архивата</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помош</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Calculate folder size</source>
        <translation>Пресметај големина на папката</translation>
    </message>
    <message>
        <source>Name in Standard Folder</source>
        <translation>Име во стандардна папка</translation>
    </message>
    <message>
        <source>Run conso&amp;le here</source>
        <translation>Стартувај ко&amp;нзола тука</translation>
    </message>
    <message>
        <source>Run console here</source>
        <translation>Стартувај конзола тука</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Испрати повратни информации</translation>
    </message>
    <message>
        <source>Show Content</source>
        <translation>Прикажи содржина</translation>
    </message>
    <message>
        <source>Delete permane&amp;ntly</source>
        <translation>Избриши &amp;трајно</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Open in external viewer</source>
        <translation>Отвори во надворешен прегледувач</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open in external editor</source>
        <translation>Отвори во надворешен уредувач</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Распакувај и занемари ги грешките</translation>
    </message>
    <message>
        <source>Create &amp;separate archive for each folder</source>
        <translation>Создај &amp;посебна архива за секоја папка</translation>
    </message>
    <message>
        <source>Create separate archives for each folder</source>
        <translation>Создај посебни архиви за секоја папка</translation>
    </message>
    <message>
        <source>Extract to ...</source>
        <translation>Распакувај во ...</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>Тековна папка</translation>
    </message>
    <message>
        <source>Extract to current folder</source>
        <translation>Распакувај во тековната папка</translation>
    </message>
    <message>
        <source>Archive name folder</source>
        <translation>Папка со името на архивата</translation>
    </message>
    <message>
        <source>Extract to custom folder</source>
        <translation>Распакувај во прилагодена папка</translation>
    </message>
    <message>
        <source>Extract to name</source>
        <translation>Распакувај во папка со име</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <translation>Скриј преглед</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>EULA &amp;&amp; Privacy Policy</source>
        <translation>Лиценцен договор &amp;&amp; Политика за приватност</translation>
    </message>
</context>
<context>
    <name>ZqDragMimeData</name>
    <message>
        <source>The drop was given up</source>
        <translation>Пуштањето е напуштено</translation>
    </message>
    <message>
        <source>The program the items were dropped on stopped waiting for them before they were extracted, and received none of them.</source>
        <translation>Програмата врз која беа пуштени ставките престана да ги чека пред да бидат извлечени и не доби ниту една од нив.</translation>
    </message>
</context>
</TS>
