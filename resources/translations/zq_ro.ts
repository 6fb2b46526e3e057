<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Zq</source>
        <translation>Despre Zq</translation>
    </message>
    <message>
        <source>Zq</source>
        <translation>Zq</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
</context>
<context>
    <name>BaseProgressDlg</name>
    <message>
        <source>Archiving...    Completed</source>
        <translation>Se arhivează...    Finalizat</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Timp scurs:</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation>Timp rămas:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>Dimensiune originală:</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <translation>Dimensiune comprimată:</translation>
    </message>
    <message>
        <source>close this window when finished</source>
        <translation>închide această fereastră la terminare</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauză</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Întrerupe</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizează</translation>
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
        <translation>arhivă</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Parolă incorectă, sunt acceptate doar caractere latine</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>IDS_STORE</comment>
        <translation>Doar stocare</translation>
    </message>
    <message>
        <source>Smart</source>
        <comment>IDS_SMART</comment>
        <translation>Inteligent</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>IDS_CLASSIC</comment>
        <translation>Clasic</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>IDS_MAXIMUM</comment>
        <translation>Maxim</translation>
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
        <translation>Dimensiunea trebuie să fie un număr întreg între 64kb și 10^20 - 1.
Puteți folosi sufixele KB, MB, GB, TB.</translation>
    </message>
    <message>
        <source>Choose archive target directory</source>
        <comment>IDS_AD_CHOOSE_ARCHIVE_TARGET</comment>
        <translation>Alegeți dosarul de destinație al arhivei</translation>
    </message>
    <message>
        <source>Less options</source>
        <comment>IDS_LESS_OPTIONS</comment>
        <translation>Mai puține opțiuni</translation>
    </message>
    <message>
        <source>More options</source>
        <comment>IDS_MORE_OPTIONS</comment>
        <translation>Mai multe opțiuni</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Invalid size.
Note: volume size should be an integer
between 64kb and 10^20 - 1 bytes.</source>
        <comment>IDS_AD_INVALID_SIZE</comment>
        <translation>Dimensiune nevalidă.
Notă: dimensiunea volumului trebuie să fie un număr întreg
între 64kb și 10^20 - 1 octeți.</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <comment>IDS_ARC_DLG_1</comment>
        <translation>Parolă incorectă, sunt acceptate doar caractere latine</translation>
    </message>
    <message>
        <source>This version of Zq does not support Unicode passwords for ZIP.</source>
        <comment>IDS_ARC_DLG_2</comment>
        <translation>Această versiune de Zq nu acceptă parole Unicode pentru ZIP.</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Caracterele parolei sunt acceptate</translation>
    </message>
</context>
<context>
    <name>CArchiveContentWidget</name>
    <message>
        <source>Not-Protected</source>
        <translation>Neprotejat</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Necunoscut</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Protejat</translation>
    </message>
</context>
<context>
    <name>CArchiveRebuild</name>
    <message>
        <source>1 entry could not be read, the archive was left as it was</source>
        <translation>1 element nu a putut fi citit, arhiva a rămas neschimbată</translation>
    </message>
    <message>
        <source>%1 entries could not be read, the archive was left as it was</source>
        <translation>%1 elemente nu au putut fi citite, arhiva a rămas neschimbată</translation>
    </message>
    <message>
        <source>the archive was left as it was</source>
        <translation>arhiva a rămas neschimbată</translation>
    </message>
</context>
<context>
    <name>CAskRepackDlg</name>
    <message>
        <source>Cannot edit %1 archive</source>
        <translation>Arhiva %1 nu poate fi editată</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <translation>Arhivele Rar nu pot fi modificate sau editate.
Aceasta este o restricție legală a licenței rar.
Din păcate, nu putem face nimic în această privință.

În schimb, puteți converti această arhivă în .zq sau .zip;
toate modificările vor fi salvate în noul fișier.</translation>
    </message>
    <message>
        <source>Save as .zq</source>
        <translation>Salvează ca .zq</translation>
    </message>
    <message>
        <source>Save as .zip</source>
        <translation>Salvează ca .zip</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Cannot edit %1 archive</source>
        <comment>IDS_ASKREP_TITLE</comment>
        <translation>Arhiva %1 nu poate fi editată</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_DESCRIPTION</comment>
        <translation>Arhivele Rar nu pot fi modificate sau editate.
Aceasta este o restricție legală a licenței rar.
Din păcate, nu putem face nimic în această privință.

În schimb, puteți converti această arhivă în .zq sau .zip;
toate modificările vor fi salvate în noul fișier.</translation>
    </message>
    <message>
        <source>%1 archive cannot be modified or edited.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_NOTRAR_DESCRIPTION</comment>
        <translation>Arhivele %1 nu pot fi modificate sau editate.

În schimb, puteți converti această arhivă în .zq sau .zip;
toate modificările vor fi salvate în noul fișier.</translation>
    </message>
</context>
<context>
    <name>CCmdProcessor</name>
    <message>
        <source>Choose extraction directory</source>
        <translation>Alegeți dosarul de extragere</translation>
    </message>
</context>
<context>
    <name>CCreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <comment>IDS_CREATE_NEW_FOLDER_TITLE</comment>
        <translation>Creează dosar nou</translation>
    </message>
</context>
<context>
    <name>CDeleteFilesDlg</name>
    <message>
        <source>Are you sure you want to delete selected file?</source>
        <comment>IDS_DD_SURE_TO_DELETE_FILE</comment>
        <translation>Sigur doriți să ștergeți fișierul selectat?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected folder?</source>
        <comment>IDS_DD_DELETE_SEL_FOLDER</comment>
        <translation>Sigur doriți să ștergeți dosarul selectat?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <comment>IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS</comment>
        <translation>Sigur doriți să ștergeți elementele selectate?</translation>
    </message>
    <message>
        <source>Unable to delete file.</source>
        <comment>IDS_DD_UDELETE_FILE</comment>
        <translation>Fișierul nu poate fi șters.</translation>
    </message>
    <message>
        <source>Unable to delete folder.</source>
        <comment>IDS_DD_UNDELETE_FOLDER</comment>
        <translation>Dosarul nu poate fi șters.</translation>
    </message>
    <message>
        <source>Unable to delete multiple items</source>
        <comment>IDS_DD_UNABLE_TO_DELETE_MUL_TEMS</comment>
        <translation>Mai multe elemente nu pot fi șterse</translation>
    </message>
    <message>
        <source>Unable to move file to the trash.</source>
        <comment>IDS_DD_UNMOVE_TO_TRASH_FILE</comment>
        <translation>Fișierul nu poate fi mutat la coșul de gunoi.</translation>
    </message>
    <message>
        <source>Unable to move folder to the trash.</source>
        <comment>IDS_UN_MOVE_TO_TRASH</comment>
        <translation>Dosarul nu poate fi mutat la coșul de gunoi.</translation>
    </message>
    <message>
        <source>Unable to move multiple items to trash</source>
        <comment>IDS_DD_UNABLE_TO_MOVE</comment>
        <translation>Mai multe elemente nu pot fi mutate la coșul de gunoi</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to delete this file?</source>
        <comment>IDS_DD_FILE_IS_READ_ONLY</comment>
        <translation>Fișierul selectat este doar în citire. 
Sigur doriți să ștergeți acest fișier?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to delete this folder?</source>
        <comment>IDS_DD_SURE_DELETE_FOLDER</comment>
        <translation>Dosarul selectat este doar în citire. 
Sigur doriți să ștergeți acest dosar?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to delete the selected items?</source>
        <comment>IDS_DD_READ_ONLY</comment>
        <translation>Elementele curente sunt doar în citire. 
Sigur doriți să ștergeți elementele selectate?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to replace this file?</source>
        <comment>IDS_DD_REPLACE_FILE</comment>
        <translation>Fișierul selectat este doar în citire. 
Sigur doriți să înlocuiți acest fișier?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to replace this folder?</source>
        <comment>IDS_DD_SURE_REPLACE_FOLDER</comment>
        <translation>Dosarul selectat este doar în citire. 
Sigur doriți să înlocuiți acest dosar?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to replace the selected items?</source>
        <comment>IDS_DD_READ_REPLACE</comment>
        <translation>Elementele curente sunt doar în citire. 
Sigur doriți să înlocuiți elementele selectate?</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>IDS_DD_DELETE</comment>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <comment>IDS_DD_MOVE_TO_TRASH</comment>
        <translation>Mută la coșul de gunoi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DD_CANCEL</comment>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omite</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Omite tot</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Înlocuiește</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Înlocuiește tot</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Șterge tot</translation>
    </message>
    <message>
        <source>This entry is a link</source>
        <comment>IDS_DD_THIS_ENTRY_LINK</comment>
        <translation>Acest element este o legătură</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_DD_COMPUTING</comment>
        <translation>Se calculează...</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Numele dosarului:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Numele fișierului:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <comment>IDS_DD_DATE_MODIFIED</comment>
        <translation>Data modificării:</translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>IDS_DD_SIZE</comment>
        <translation>Dimensiune:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <comment>IDS_DD_FILES_COUNT</comment>
        <translation>Număr de fișiere:</translation>
    </message>
    <message>
        <source>Folders count:</source>
        <comment>IDS_DD_FOLDERS_COUNT</comment>
        <translation>Număr de dosare:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <comment>IDS_DD_TOTAL_SIZE</comment>
        <translation>Dimensiune totală:</translation>
    </message>
</context>
<context>
    <name>CDesktopOpener</name>
    <message>
        <source>xdg-open crashed</source>
        <translation>xdg-open s-a blocat</translation>
    </message>
    <message>
        <source>xdg-open exited with code %1</source>
        <translation>xdg-open s-a încheiat cu codul %1</translation>
    </message>
</context>
<context>
    <name>CDirArchHelper</name>
    <message>
        <source>Computer</source>
        <comment>IDS_DIR_COMPUTER</comment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>File System (%1)</source>
        <comment>IDS_DIR_FILE_SYSTEM</comment>
        <translation>Sistem de fișiere (%1)</translation>
    </message>
    <message>
        <source>%1 Filesystem</source>
        <translation>Sistem de fișiere %1</translation>
    </message>
</context>
<context>
    <name>CDirArchItemModel</name>
    <message>
        <source>Name</source>
        <comment>IDS_DIR_NAME</comment>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>IDS_DIR_SIZE</comment>
        <translation>Dimensiune</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>IDS_DIR_OTHER</comment>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <comment>IDS_DIR_DATE_MODIFIED</comment>
        <translation>Data modificării</translation>
    </message>
</context>
<context>
    <name>CEncryptionWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Archive is partially encrypted.</source>
        <translation>Arhiva este criptată parțial.</translation>
    </message>
    <message>
        <source>Some files in this archive are NOT password-protected.</source>
        <translation>Unele fișiere din această arhivă NU sunt protejate cu parolă.</translation>
    </message>
    <message>
        <source>Those files could have been added or replaced without proper authorization. </source>
        <translation>Aceste fișiere ar fi putut fi adăugate sau înlocuite fără autorizare. </translation>
    </message>
    <message>
        <source>They do not have secure icons and will be highlighted with red color.</source>
        <translation>Nu au pictograme de securitate și vor fi evidențiate cu roșu.</translation>
    </message>
    <message>
        <source>Thanks for the warning, continue</source>
        <translation>Mulțumesc pentru avertisment, continuă</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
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
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Extrage și ignoră erorile</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Show as HTML</source>
        <comment>IDS_PD_HTML</comment>
        <translation>Afișează ca HTML</translation>
    </message>
</context>
<context>
    <name>CFilePropertiesWindow</name>
    <message>
        <source>properties</source>
        <comment>IDS_FP_PROPERTIES</comment>
        <translation>proprietăți</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_FP_COMPUTING</comment>
        <translation>Se calculează...</translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>IDS_FP_DRIVE</comment>
        <translation>Unitate</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_FOLDER</comment>
        <translation>Dosar de fișiere</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_PRPERTIES</comment>
        <translation>Dosar de fișiere</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>IDS_FP_FILE</comment>
        <translation>Fișier %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln fișier</numerusform>
            <numerusform>%Ln fișiere</numerusform>
            <numerusform>%Ln de fișiere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln dosar</numerusform>
            <numerusform>%Ln dosare</numerusform>
            <numerusform>%Ln de dosare</numerusform>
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
        <translation>Fișierul există deja. Îl înlocuiți?</translation>
    </message>
    <message>
        <source>New file:</source>
        <translation>Fișier nou:</translation>
    </message>
    <message>
        <source>Original file:</source>
        <translation>Fișier original:</translation>
    </message>
    <message>
        <source>Replace original file 
with new one</source>
        <translation>Înlocuiește fișierul original 
cu cel nou</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Înlocuiește</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Înlocuiește tot</translation>
    </message>
    <message>
        <source>Keep original file 
and skip new</source>
        <translation>Păstrează fișierul original 
și omite-l pe cel nou</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omite</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Omite tot</translation>
    </message>
    <message>
        <source>Keep original file 
and rename new</source>
        <translation>Păstrează fișierul original 
și redenumește-l pe cel nou</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Redenumește</translation>
    </message>
    <message>
        <source>Rename all</source>
        <translation>Redenumește tot</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Folder with same name already exists</source>
        <comment>IDS_FRD_DIR_HEADER</comment>
        <translation>Există deja un dosar cu același nume</translation>
    </message>
    <message>
        <source>Original folder:</source>
        <comment>IDS_FDR_DIR_ORIGINAL_FILE</comment>
        <translation>Dosar original:</translation>
    </message>
    <message>
        <source>Replace original folder 
with new file</source>
        <comment>IDS_FRD_DIR_REPLACE_LABEL</comment>
        <translation>Înlocuiește dosarul original 
cu fișierul nou</translation>
    </message>
    <message>
        <source>Keep original folder 
and skip new file</source>
        <comment>IDS_FRD_DIR_KEEP_LABEL</comment>
        <translation>Păstrează dosarul original 
și omite fișierul nou</translation>
    </message>
    <message>
        <source>Keep original folder 
and rename new file</source>
        <comment>IDS_FRD_DIR_RENAME_LABEL</comment>
        <translation>Păstrează dosarul original 
și redenumește fișierul nou</translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>Zq Help</source>
        <translation>Ajutor Zq</translation>
    </message>
</context>
<context>
    <name>CItemExistsDlg</name>
    <message>
        <source>Are you sure?</source>
        <translation>Sigur?</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Numele dosarului</translation>
    </message>
    <message>
        <source>Folder already exists.</source>
        <translation>Dosarul există deja.</translation>
    </message>
    <message>
        <source>Extract anyway?</source>
        <translation>Extrageți oricum?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Redenumește</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anulează</translation>
    </message>
    <message>
        <source>Item already exists.</source>
        <comment>IED_ITEM_EXISTS</comment>
        <translation>Elementul există deja.</translation>
    </message>
    <message>
        <source>Replace existing item?</source>
        <comment>IED_QUESTION_REPLACE</comment>
        <translation>Înlocuiți elementul existent?</translation>
    </message>
</context>
<context>
    <name>CMoveFilesDlg</name>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to move this folder?</source>
        <comment>IDS_DD_SURE_MOVE_FOLDER</comment>
        <translation>Dosarul selectat este doar în citire. 
Sigur doriți să mutați acest dosar?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to move this file?</source>
        <comment>IDS_DD_MOVE_FILE</comment>
        <translation>Fișierul selectat este doar în citire. 
Sigur doriți să mutați acest fișier?</translation>
    </message>
</context>
<context>
    <name>CNewArchiveNameDlg</name>
    <message>
        <source>This archive already exists</source>
        <translation>Această arhivă există deja</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Numele fișierului:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Modificat:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensiune:</translation>
    </message>
    <message>
        <source>Suggested name:</source>
        <translation>Nume sugerat:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Înlocuiește</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Redenumește</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
</context>
<context>
    <name>COpenActionDlg</name>
    <message>
        <source>Remember my choice and never ask again</source>
        <translation>Ține minte alegerea mea și nu mai întreba</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Set default action...</source>
        <comment>IDS_OPENACTIONDLG_CPP_OA_LINK</comment>
        <translation>Setează acțiunea implicită...</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) selected</source>
        <translation>
            <numerusform>%n dosar selectat</numerusform>
            <numerusform>%n dosare selectate</numerusform>
            <numerusform>%n de dosare selectate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>%n fișier selectat</numerusform>
            <numerusform>%n fișiere selectate</numerusform>
            <numerusform>%n de fișiere selectate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>%n element selectat</numerusform>
            <numerusform>%n elemente selectate</numerusform>
            <numerusform>%n de elemente selectate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archive(s) selected</source>
        <translation>
            <numerusform>%n arhivă selectată</numerusform>
            <numerusform>%n arhive selectate</numerusform>
            <numerusform>%n de arhive selectate</numerusform>
        </translation>
    </message>
    <message>
        <source>Always extract to existing folder</source>
        <translation>Extrage întotdeauna într-un dosar existent</translation>
    </message>
    <message>
        <source>View in Zq</source>
        <translation>Vizualizează în Zq</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Separate Folders</source>
        <translation>Dosare separate</translation>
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
        <translation>Dosar nou...</translation>
    </message>
    <message>
        <source>Existing folder...</source>
        <translation>Dosar existent...</translation>
    </message>
    <message>
        <source>Extract to </source>
        <translation>Extrage în </translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>De unde pot obține parola?</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Este necesară parola</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <comment>IDS_PD_WRONG_PASSWORD</comment>
        <translation>Parolă greșită, încercați din nou</translation>
    </message>
    <message>
        <source>Archive is password protected!</source>
        <comment>IDS_PD_PASSWORD_PROTECTED</comment>
        <translation>Arhiva este protejată cu parolă!</translation>
    </message>
    <message>
        <source>Archive name: </source>
        <comment>IDS_PD_FILENAME</comment>
        <translation>Numele arhivei: </translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Numele fișierului: </translation>
    </message>
</context>
<context>
    <name>CProgressDlgManager</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Fișierul nu poate fi citit sau scris</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Ceva nu a funcționat și următorul fișier nu poate fi deschis</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Ceva nu a funcționat și următorul fișier nu poate fi citit</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Ceva nu a funcționat și următorul fișier nu poate fi scris</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Oprit</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was left unchanged.</source>
        <translation>Arhiva &quot;%1&quot; a rămas neschimbată.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was not created.</source>
        <translation>Arhiva &quot;%1&quot; nu a fost creată.</translation>
    </message>
    <message>
        <source>Files extracted to &quot;%1&quot; before the stop: %2</source>
        <translation>Fișiere extrase în &quot;%1&quot; înainte de oprire: %2</translation>
    </message>
    <message>
        <source>Files copied to &quot;%1&quot; before the stop: %2</source>
        <translation>Fișiere copiate în &quot;%1&quot; înainte de oprire: %2</translation>
    </message>
    <message>
        <source>Files moved to &quot;%1&quot; before the stop: %2</source>
        <translation>Fișiere mutate în &quot;%1&quot; înainte de oprire: %2</translation>
    </message>
</context>
<context>
    <name>CRepackDlg</name>
    <message>
        <source>File in the archive has been changed.</source>
        <comment>IDS_RD_WARNING</comment>
        <translation>Un fișier din arhivă a fost modificat.</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Numele fișierului:</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <comment>IDS_RD_ARCNAME</comment>
        <translation>Numele arhivei:</translation>
    </message>
    <message>
        <source>Would you like to save the edited file to the archive?</source>
        <comment>IDS_RD_REQUEST</comment>
        <translation>Doriți să salvați fișierul editat în arhivă?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
</context>
<context>
    <name>CRepackProtectedDlg</name>
    <message>
        <source>This archive is password protected!</source>
        <translation>Această arhivă este protejată cu parolă!</translation>
    </message>
    <message>
        <source>Some files in this archive are protected with password.</source>
        <translation>Unele fișiere din această arhivă sunt protejate cu parolă.</translation>
    </message>
    <message>
        <source>Would you like to encrypt these new files you are going to add to the archive?</source>
        <translation>Doriți să criptați fișierele noi pe care le adăugați în arhivă?</translation>
    </message>
    <message>
        <source>Yes, and I want to use old password</source>
        <translation>Da, și vreau să folosesc parola veche</translation>
    </message>
    <message>
        <source>I want to re-encrypt all files with new password</source>
        <translation>Vreau să recriptez toate fișierele cu o parolă nouă</translation>
    </message>
    <message>
        <source>I want to add new files with their own password</source>
        <translation>Vreau să adaug fișierele noi cu propria lor parolă</translation>
    </message>
    <message>
        <source>Skip encryption, add files without protection</source>
        <translation>Omite criptarea, adaugă fișierele fără protecție</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Adaugă parolă</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afișează parola</translation>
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
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Parolă incorectă, sunt acceptate doar caractere latine</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Parola nu poate fi goală</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Caracterele parolei sunt acceptate</translation>
    </message>
</context>
<context>
    <name>CScrollImage</name>
    <message>
        <source>%1   [page %2 of %3]</source>
        <translation>%1   [pagina %2 din %3]</translation>
    </message>
</context>
<context>
    <name>CShowModeButton</name>
    <message>
        <source>Show files in Zq</source>
        <comment>SFM_Zq_MANAGER</comment>
        <translation>Afișează fișierele în Zq</translation>
    </message>
    <message>
        <source>Show files in File Manager</source>
        <comment>SFM_FILE_MANAGER</comment>
        <translation>Afișează fișierele în managerul de fișiere</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>Test archive</source>
        <translation>Testează arhiva</translation>
    </message>
    <message>
        <source>Select another archive</source>
        <translation>Selectează altă arhivă</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Răsfoiește...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Checking archive...</source>
        <translation>Se verifică arhiva...</translation>
    </message>
    <message>
        <source>File is not an archive or is broken.</source>
        <translation>Fișierul nu este o arhivă sau este deteriorat.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Parolă nevalidă.</translation>
    </message>
    <message>
        <source>Seems like archive is ok.</source>
        <translation>Arhiva pare să fie în regulă.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read.</source>
        <translation>Arhiva este deteriorată: nu se poate citi „%1”.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read (%2).</source>
        <translation>Arhiva este deteriorată: nu se poate citi „%1” (%2).</translation>
    </message>
    <message>
        <source>Archive is damaged. Entries that cannot be read: %1.</source>
        <translation>Arhiva este deteriorată. Elemente care nu pot fi citite: %1.</translation>
    </message>
    <message>
        <source>Entries that cannot be read: %1.</source>
        <translation>Elemente care nu pot fi citite: %1.</translation>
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
        <translation>Vest-european</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Central-european</translation>
    </message>
    <message>
        <source>Southern European</source>
        <translation>Sud-european</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Baltic</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>Nordic</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>Celtic</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamez</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Chirilic</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arab</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Ebraic</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailandez</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinez</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonez</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreean</translation>
    </message>
    <message>
        <source>Select codepage</source>
        <translation>Selectează pagina de cod</translation>
    </message>
</context>
<context>
    <name>CUnarcMan</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Fișierul nu poate fi citit sau scris</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Ceva nu a funcționat și următorul fișier nu poate fi deschis</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Ceva nu a funcționat și următorul fișier nu poate fi citit</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Ceva nu a funcționat și următorul fișier nu poate fi scris</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reîncearcă</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Întrerupe</translation>
    </message>
</context>
<context>
    <name>CUpdateAvailableDlg</name>
    <message>
        <source>Zq update available</source>
        <translation>Este disponibilă o actualizare Zq</translation>
    </message>
</context>
<context>
    <name>CUpdateChecker</name>
    <message>
        <source>No update server is set up for this installation.</source>
        <translation>Nu este configurat niciun server de actualizări pentru această instalare.</translation>
    </message>
    <message>
        <source>This build of Zq has no key to verify updates with.</source>
        <translation>Această versiune de Zq nu are o cheie pentru verificarea actualizărilor.</translation>
    </message>
    <message>
        <source>The update server did not answer within a second.</source>
        <translation>Serverul de actualizări nu a răspuns într-o secundă.</translation>
    </message>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>Serverul de actualizări nu a răspuns în %1 secunde.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>Serverul de actualizări nu a putut fi contactat (%1).</translation>
    </message>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation>Serverul de actualizări a răspuns cu starea HTTP %1.</translation>
    </message>
    <message>
        <source>The update server&apos;s answer is not a signed update offer.</source>
        <translation>Răspunsul serverului de actualizări nu este o ofertă de actualizare semnată.</translation>
    </message>
</context>
<context>
    <name>CUpdateDownloadedDlg</name>
    <message>
        <source>Zq update downloaded</source>
        <translation>Actualizarea Zq a fost descărcată</translation>
    </message>
</context>
<context>
    <name>CUpdateUnavailableDlg</name>
    <message>
        <source>Zq Update</source>
        <translation>Actualizare Zq</translation>
    </message>
    <message>
        <source>You are using the latest version, update is not required.</source>
        <translation>Folosiți cea mai recentă versiune, actualizarea nu este necesară.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>The check for updates could not be made.</source>
        <translation>Nu s-a putut verifica dacă există actualizări.</translation>
    </message>
</context>
<context>
    <name>CUpdater</name>
    <message>
        <source>The update cannot be downloaded: Zq cannot take the lock that keeps downloads apart. Your cache folder may not be yours alone, or another user may hold the lock.</source>
        <translation>Actualizarea nu poate fi descărcată: Zq nu poate lua blocarea care ține descărcările separate. Este posibil ca dosarul cache să nu fie doar al dvs. sau ca un alt utilizator să dețină blocarea.</translation>
    </message>
</context>
<context>
    <name>CWelcomeDlg</name>
    <message>
        <source>Welcome</source>
        <translation>Bun venit</translation>
    </message>
</context>
<context>
    <name>CZqFileIconProvider</name>
    <message>
        <source>Symbolic link to file</source>
        <translation>Legătură simbolică la fișier</translation>
    </message>
    <message>
        <source>Symbolic link to folder</source>
        <translation>Legătură simbolică la dosar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Fișier %1</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dosar</translation>
    </message>
    <message>
        <source>Zq archive</source>
        <translation>Arhivă Zq</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unitate</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
</context>
<context>
    <name>CZqPack</name>
    <message>
        <source>the volume size is too small for the list of the archive&apos;s contents, which must fit into the first volume: choose a volume size of at least %1 KB</source>
        <translation>dimensiunea volumului este prea mică pentru lista conținutului arhivei, care trebuie să încapă în primul volum: alegeți o dimensiune a volumului de cel puțin %1 KB</translation>
    </message>
</context>
<context>
    <name>CreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <translation>Creează dosar nou</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>Introduceți numele dosarului nou:</translation>
    </message>
    <message>
        <source>Unable to create folder with current name. Please enter new name.</source>
        <translation>Nu se poate crea un dosar cu acest nume. Introduceți un nume nou.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Dosar nou</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
</context>
<context>
    <name>ER</name>
    <message>
        <source>An error occurred during processing.</source>
        <translation>A apărut o eroare în timpul procesării.</translation>
    </message>
    <message>
        <source>An exception occurred during processing.</source>
        <translation>A apărut o excepție în timpul procesării.</translation>
    </message>
    <message>
        <source>Archive is damaged or broken.</source>
        <translation>Arhiva este deteriorată.</translation>
    </message>
    <message>
        <source>File too big.</source>
        <translation>Fișierul este prea mare.</translation>
    </message>
    <message>
        <source>Can&apos;t create archive file.</source>
        <translation>Fișierul arhivei nu poate fi creat.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Parolă greșită.</translation>
    </message>
    <message>
        <source>Can&apos;t create file - access denied.</source>
        <translation>Fișierul nu poate fi creat - acces refuzat.</translation>
    </message>
    <message>
        <source>Not enough free space on target disk.</source>
        <translation>Spațiu liber insuficient pe discul de destinație.</translation>
    </message>
    <message>
        <source>Archive version isn&apos;t supported by this version of Zq.
 Try to update Zq.</source>
        <translation>Această versiune de arhivă nu este acceptată de această versiune Zq.
 Actualizați Zq.</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>Fișierul nu poate fi citit</translation>
    </message>
    <message>
        <source>Can&apos;t write file</source>
        <translation>Fișierul nu poate fi scris</translation>
    </message>
    <message>
        <source>Missing archive parts.</source>
        <translation>Lipsesc părți ale arhivei.</translation>
    </message>
    <message>
        <source>Can&apos;t pack archive to itself.</source>
        <translation>O arhivă nu poate fi comprimată în ea însăși.</translation>
    </message>
    <message>
        <source>This version does not support archiving of links.</source>
        <translation>Această versiune nu permite arhivarea legăturilor.</translation>
    </message>
    <message>
        <source>The file is empty. It might have been downloaded incorrectly.</source>
        <translation>Fișierul este gol. Este posibil să fi fost descărcat incorect.</translation>
    </message>
    <message>
        <source>The file looks like an HTML document instead of being an archive. It might have been downloaded incorrectly.</source>
        <translation>Fișierul arată ca un document HTML, nu ca o arhivă. Este posibil să fi fost descărcat incorect.</translation>
    </message>
    <message>
        <source>Can&apos;t create target directory.</source>
        <translation>Dosarul de destinație nu poate fi creat.</translation>
    </message>
    <message>
        <source>Can&apos;t create target file.</source>
        <translation>Fișierul de destinație nu poate fi creat.</translation>
    </message>
    <message>
        <source>Can&apos;t move target file.</source>
        <translation>Fișierul de destinație nu poate fi mutat.</translation>
    </message>
    <message>
        <source>Broken alias target.</source>
        <translation>Ținta legăturii lipsește.</translation>
    </message>
    <message>
        <source>Can&apos;t delete target.</source>
        <translation>Ținta nu poate fi ștearsă.</translation>
    </message>
    <message>
        <source>Can&apos;t create empty archive.</source>
        <translation>Nu se poate crea o arhivă goală.</translation>
    </message>
    <message>
        <source>Can&apos;t extract encrypted RAR archive: RAR decryption isn&apos;t supported.</source>
        <translation>Arhiva RAR criptată nu poate fi extrasă: decriptarea RAR nu este acceptată.</translation>
    </message>
    <message>
        <source>This archive consists of several parts, each in separate file.</source>
        <translation>Această arhivă este formată din mai multe părți, fiecare într-un fișier separat.</translation>
    </message>
    <message>
        <source>Cannot find some parts of the archive.</source>
        <translation>Unele părți ale arhivei nu pot fi găsite.</translation>
    </message>
    <message>
        <source>Try to find missing files and extract again.</source>
        <translation>Găsiți fișierele lipsă și extrageți din nou.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Eroare!</translation>
    </message>
    <message>
        <source>Cannot extract files from archive.</source>
        <translation>Fișierele nu pot fi extrase din arhivă.</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>Arhiva nu poate fi deschisă.</translation>
    </message>
</context>
<context>
    <name>FileProperties</name>
    <message>
        <source>File Properties</source>
        <translation>Proprietățile fișierului</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tip:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Locație:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensiune:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Conține:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Creat:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Modificat:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Accesat:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Atribute:</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Doar în citire</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ascuns</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
</context>
<context>
    <name>GuiQuestions</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be changed in &quot;%2&quot;: %3.</source>
        <translation>Arhiva „%1” nu poate fi modificată în „%2”: %3.</translation>
    </message>
    <message>
        <source>Save the changed archive in another place?</source>
        <translation>Salvați arhiva modificată în alt loc?</translation>
    </message>
    <message>
        <source>The archive cannot be changed</source>
        <translation>Arhiva nu poate fi modificată</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be saved in &quot;%2&quot;: %3.</source>
        <translation>Arhiva „%1” nu poate fi salvată în „%2”: %3.</translation>
    </message>
    <message>
        <source>Choose another place?</source>
        <translation>Alegeți alt loc?</translation>
    </message>
    <message>
        <source>The archive cannot be saved</source>
        <translation>Arhiva nu poate fi salvată</translation>
    </message>
</context>
<context>
    <name>GuiUsage</name>
    <message>
        <source>Usage:</source>
        <translation>Utilizare:</translation>
    </message>
    <message>
        <source>Opens the main window on the last location.</source>
        <translation>Deschide fereastra principală la ultima locație.</translation>
    </message>
    <message>
        <source>The same, with the welcome dialog.</source>
        <translation>La fel, cu dialogul de bun venit.</translation>
    </message>
    <message>
        <source>Applies the preferred open action to the file PATH; a folder opens in the main window.</source>
        <translation>Aplică acțiunea de deschidere preferată fișierului PATH; un dosar se deschide în fereastra principală.</translation>
    </message>
    <message>
        <source>Opens FILE in the main window.</source>
        <translation>Deschide FILE în fereastra principală.</translation>
    </message>
    <message>
        <source>Extracts the archives into DESTINATION; -SHOW opens it afterwards.</source>
        <translation>Extrage arhivele în DESTINATION; -SHOW o deschide apoi.</translation>
    </message>
    <message>
        <source>Creates ARCHIVE from the sources.</source>
        <translation>Creează ARCHIVE din surse.</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>Afișează acest text.</translation>
    </message>
    <message>
        <source>@LIST names a UTF-8 file with one path a line. Commands, options, /welcome and /view are matched in any letter case.</source>
        <translation>@LIST denumește un fișier UTF-8 cu o cale pe linie. Comenzile, opțiunile, /welcome și /view sunt recunoscute indiferent de majuscule.</translation>
    </message>
    <message>
        <source>An ARCHIVE or DESTINATION that begins with &quot;*&quot; is chosen in a dialog that starts with the rest.</source>
        <translation>Un ARCHIVE sau DESTINATION care începe cu „*” se alege într-un dialog care pornește de la rest.</translation>
    </message>
</context>
<context>
    <name>ItemFailure</name>
    <message>
        <source>RAR decryption is not available</source>
        <translation>Decriptarea RAR nu este disponibilă</translation>
    </message>
    <message>
        <source>the data of this entry is damaged (CRC or size mismatch)</source>
        <translation>datele acestei intrări sunt deteriorate (CRC sau dimensiune nepotrivită)</translation>
    </message>
    <message>
        <source>cannot open an archive part</source>
        <translation>nu se poate deschide o parte a arhivei</translation>
    </message>
    <message>
        <source>archive part not open</source>
        <translation>partea arhivei nu este deschisă</translation>
    </message>
    <message>
        <source>cannot read an archive part</source>
        <translation>nu se poate citi o parte a arhivei</translation>
    </message>
    <message>
        <source>damaged headers</source>
        <translation>anteturi deteriorate</translation>
    </message>
    <message>
        <source>its extended header cannot be read, so its own name is not known</source>
        <translation>antetul său extins nu poate fi citit, așa că numele său propriu nu este cunoscut</translation>
    </message>
    <message>
        <source>a sparse file of a pax archive is not extracted</source>
        <translation>un fișier rarefiat dintr-o arhivă pax nu este extras</translation>
    </message>
    <message>
        <source>unsupported compression method</source>
        <translation>metodă de compresie neacceptată</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>eroare de date</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>eroare CRC</translation>
    </message>
    <message>
        <source>its data is not in the archive</source>
        <translation>datele sale nu se află în arhivă</translation>
    </message>
    <message>
        <source>unexpected end of data</source>
        <translation>sfârșit neașteptat al datelor</translation>
    </message>
    <message>
        <source>data after the end of its data</source>
        <translation>date după sfârșitul datelor sale</translation>
    </message>
    <message>
        <source>its data is not what the archive says</source>
        <translation>datele sale nu sunt cele indicate de arhivă</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>parolă greșită</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>eroarea %1</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, which is outside what is extracted</source>
        <translation>trimite la „%1”, care se află în afara a ceea ce se extrage</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;: %2</source>
        <translation>trimite la „%1”: %2</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, a file this extraction did not write</source>
        <translation>trimite la „%1”, un fișier pe care această extragere nu l-a scris</translation>
    </message>
    <message>
        <source>self-linked directory</source>
        <translation>dosar legat la sine însuși</translation>
    </message>
    <message>
        <source>%1 bytes read where the archive says %2</source>
        <translation>s-au citit %1 octeți, iar arhiva indică %2</translation>
    </message>
    <message>
        <source>its data overlaps that of &quot;%1&quot;</source>
        <translation>datele sale se suprapun cu cele ale „%1”</translation>
    </message>
    <message>
        <source>its local header names it &quot;%1&quot;</source>
        <translation>antetul său local îl numește „%1”</translation>
    </message>
    <message>
        <source>its data does not decode or fails its check</source>
        <translation>datele sale nu pot fi decodificate sau nu trec verificarea</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored under the same name</source>
        <translation>„%1” este stocat sub același nume</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>numele său conține un caracter NUL</translation>
    </message>
    <message>
        <source>its path holds an empty name</source>
        <translation>calea sa conține un nume gol</translation>
    </message>
    <message>
        <source>its path leads outside the destination folder</source>
        <translation>calea sa duce în afara dosarului de destinație</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link out of the destination folder</source>
        <translation>calea sa duce printr-o legătură simbolică în afara dosarului de destinație</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link whose target does not exist</source>
        <translation>calea sa trece printr-o legătură simbolică a cărei țintă nu există</translation>
    </message>
    <message>
        <source>devices and FIFOs are not extracted</source>
        <translation>dispozitivele și FIFO-urile nu sunt extrase</translation>
    </message>
    <message>
        <source>an earlier item of the same name was extracted and is kept</source>
        <translation>un element anterior cu același nume a fost extras și este păstrat</translation>
    </message>
    <message>
        <source>a folder holds the name</source>
        <translation>un dosar poartă acest nume</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is a file that an earlier item was extracted to, which is kept</source>
        <translation>dosarul său „%1” este un fișier în care a fost extras un element anterior, iar acesta este păstrat</translation>
    </message>
    <message>
        <source>no password was given</source>
        <translation>nu a fost dată nicio parolă</translation>
    </message>
    <message>
        <source>password verifier mismatch</source>
        <translation>valoarea de verificare a parolei nu se potrivește</translation>
    </message>
    <message>
        <source>damaged data, or a wrong password</source>
        <translation>date deteriorate sau o parolă greșită</translation>
    </message>
    <message>
        <source>%1, or a wrong password</source>
        <translation>%1 sau o parolă greșită</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>antet deteriorat</translation>
    </message>
    <message>
        <source>its extended header is damaged</source>
        <translation>antetul său extins este deteriorat</translation>
    </message>
    <message>
        <source>no tar header before byte %1</source>
        <translation>niciun antet tar înainte de octetul %1</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 la octetul %2</translation>
    </message>
    <message>
        <source>unexpected end of archive</source>
        <translation>sfârșit neașteptat al arhivei</translation>
    </message>
    <message>
        <source>unknown file type %1, not extracted</source>
        <translation>tip de fișier necunoscut %1, nu a fost extras</translation>
    </message>
    <message>
        <source>the start of the archive is missing</source>
        <translation>începutul arhivei lipsește</translation>
    </message>
</context>
<context>
    <name>MoveFilesDlg</name>
    <message>
        <source>Move</source>
        <translation>Mută</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omite</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Move all</source>
        <translation>Mută tot</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Omite tot</translation>
    </message>
</context>
<context>
    <name>MyMain</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Fișierul nu poate fi deschis.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Această scurtătură nu va mai funcționa corect și va fi eliminată din lista arhivelor recente.</translation>
    </message>
    <message>
        <source>File or folder &quot;%1&quot; not found.</source>
        <translation>Fișierul sau dosarul „%1” nu a fost găsit.</translation>
    </message>
    <message>
        <source>ZqManager: cannot connect to the X display &quot;%1&quot;.</source>
        <translation>ZqManager: nu se poate conecta la afișajul X „%1”.</translation>
    </message>
</context>
<context>
    <name>NewArchiveDlg</name>
    <message>
        <source>New archive parameters</source>
        <translation>Parametrii arhivei noi</translation>
    </message>
    <message>
        <source>Select archive name and options</source>
        <translation>Selectați numele și opțiunile arhivei</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Răsfoiește...</translation>
    </message>
    <message>
        <source>Archive format</source>
        <translation>Formatul arhivei</translation>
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
        <translation>Împarte arhiva</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Adaugă parolă</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show symbols</source>
        <translation>Afișează caracterele</translation>
    </message>
    <message>
        <source>Compression mode</source>
        <translation>Mod de comprimare</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Mai multe opțiuni</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Pornește!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ieșire</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Zq Settings</source>
        <translation>Setări Zq</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Archive Password</source>
        <translation>Parola arhivei</translation>
    </message>
    <message>
        <source>This archive is password protected!</source>
        <translation>Această arhivă este protejată cu parolă!</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <translation>Numele arhivei:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Numele fișierului:</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Pentru a continua, cereți parola creatorului arhivei.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>afișează caracterele</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
</context>
<context>
    <name>PasswordVerifyDlg</name>
    <message>
        <source>Password verify</source>
        <translation>Verificare parolă</translation>
    </message>
    <message>
        <source>Verify archive password</source>
        <translation>Verificați parola arhivei</translation>
    </message>
    <message>
        <source>Entered text does not match archive password</source>
        <translation>Textul introdus nu corespunde parolei arhivei</translation>
    </message>
    <message>
        <source>Please type the password again</source>
        <translation>Tastați din nou parola</translation>
    </message>
    <message>
        <source>This archive will be encrypted with password.</source>
        <translation>Această arhivă va fi criptată cu parolă.</translation>
    </message>
    <message>
        <source>You will need to know the password to open the archive later.</source>
        <translation>Veți avea nevoie de parolă pentru a deschide arhiva mai târziu.</translation>
    </message>
    <message>
        <source>Please make sure you memorize or write it down somewhere.</source>
        <translation>Asigurați-vă că o rețineți sau că o notați undeva.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Archives (</source>
        <translation>Arhive (</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Toate fișierele</translation>
    </message>
    <message>
        <source>Choose archive</source>
        <comment>IDS_TOOLS_CHOOSE_ARCHIVE</comment>
        <translation>Alegeți arhiva</translation>
    </message>
    <message>
        <source>bytes</source>
        <comment>IDS_BYTES</comment>
        <translation>octeți</translation>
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
        <translation>Se arhivează...</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <comment>IDS_BW_EXTRACTING</comment>
        <translation>Se extrage...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <comment>IDS_BW_COPYING</comment>
        <translation>Se copiază...</translation>
    </message>
    <message>
        <source>Moving...</source>
        <comment>IDS_BW_MOVING</comment>
        <translation>Se mută...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <comment>IDS_BW_DELETING</comment>
        <translation>Se șterge...</translation>
    </message>
    <message>
        <source>Repacking...</source>
        <comment>IDS_BW_REPACKING</comment>
        <translation>Se reîmpachetează...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_ARCHIVING_OF</comment>
        <translation>Se arhivează (%1 din %2)...</translation>
    </message>
    <message>
        <source>Extracting (%1 of %2)...</source>
        <comment>IDS_BW_EXTRACTING_OF</comment>
        <translation>Se extrage (%1 din %2)...</translation>
    </message>
    <message>
        <source>Copying (%1 of %2)...</source>
        <comment>IDS_BW_COPYING_OF</comment>
        <translation>Se copiază (%1 din %2)...</translation>
    </message>
    <message>
        <source>Moving (%1 of %2)...</source>
        <comment>IDS_BW_MOVING_OF</comment>
        <translation>Se mută (%1 din %2)...</translation>
    </message>
    <message>
        <source>Deleting (%1 of %2)...</source>
        <comment>IDS_BW_DELETING_OF</comment>
        <translation>Se șterge (%1 din %2)...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_REPACKING_OF</comment>
        <translation>Se arhivează (%1 din %2)...</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_ARCHIVING_ONE</comment>
        <translation>Se arhivează: %1</translation>
    </message>
    <message>
        <source>Extracting: %1</source>
        <comment>IDS_BW_EXTRACTING_ONE</comment>
        <translation>Se extrage: %1</translation>
    </message>
    <message>
        <source>Copying: %1</source>
        <comment>IDS_BW_COPYING_ONE</comment>
        <translation>Se copiază: %1</translation>
    </message>
    <message>
        <source>Moving: %1</source>
        <comment>IDS_BW_MOVING_ONE</comment>
        <translation>Se mută: %1</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <comment>IDS_BW_DELETING_ONE</comment>
        <translation>Se șterge: %1</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_REPACKING_ONE</comment>
        <translation>Se arhivează: %1</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <comment>IDS_BW_COMPRESSED_SIZE</comment>
        <translation>Dimensiune comprimată:</translation>
    </message>
    <message>
        <source>Extracted size:</source>
        <comment>IDS_BW_EXTRACTED_SIZE</comment>
        <translation>Dimensiune extrasă:</translation>
    </message>
    <message>
        <source>Copied size:</source>
        <comment>IDS_BW_COPIED_SIZE</comment>
        <translation>Dimensiune copiată:</translation>
    </message>
    <message>
        <source>Moved size:</source>
        <comment>IDS_BW_MOVED_SIZE</comment>
        <translation>Dimensiune mutată:</translation>
    </message>
    <message>
        <source>Deleted size:</source>
        <comment>IDS_BW_DELETED_SIZE</comment>
        <translation>Dimensiune ștearsă:</translation>
    </message>
    <message>
        <source>Repacked size:</source>
        <comment>IDS_BW_REPACKED_SIZE</comment>
        <translation>Dimensiune reîmpachetată:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <comment>IDS_BW_ORIGINAL_SIZE</comment>
        <translation>Dimensiune originală:</translation>
    </message>
    <message>
        <source>Unpacked size:</source>
        <comment>IDS_UNPACKED_SIZE</comment>
        <translation>Dimensiune dezarhivată:</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_ARCHIVENG_COMPLETED</comment>
        <translation>Arhivare finalizată</translation>
    </message>
    <message>
        <source>Extracting completed</source>
        <comment>IDS_BW_EXTRACTING_COMPLETED</comment>
        <translation>Extragere finalizată</translation>
    </message>
    <message>
        <source>Copying completed</source>
        <comment>IDS_BW_COPYING_COMPLETED</comment>
        <translation>Copiere finalizată</translation>
    </message>
    <message>
        <source>Moving completed</source>
        <comment>IDS_BW_MOVING_COMPLETED</comment>
        <translation>Mutare finalizată</translation>
    </message>
    <message>
        <source>Deleting completed</source>
        <comment>IDS_BW_DELETING_COMPLETED</comment>
        <translation>Ștergere finalizată</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_REPACKING_COMPLETED</comment>
        <translation>Arhivare finalizată</translation>
    </message>
    <message>
        <source>Building files list</source>
        <comment>IDS_FCMW_BUILDING_FILES_LIST</comment>
        <translation>Se construiește lista de fișiere</translation>
    </message>
    <message>
        <source>byte</source>
        <comment>IDS_BYTE</comment>
        <translation>octet</translation>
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
        <translation>s-a modificat în timpul citirii</translation>
    </message>
</context>
<context>
    <name>SpecialFileKind</name>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>un canal cu nume, nu un fișier obișnuit</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>un socket, nu un fișier obișnuit</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>un dispozitiv de caractere, nu un fișier obișnuit</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>un dispozitiv de blocuri, nu un fișier obișnuit</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nu este un fișier obișnuit</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>File name too long</source>
        <translation>Nume de fișier prea lung</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permisiune refuzată</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operație nepermisă</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Nu a mai rămas spațiu pe dispozitiv</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Cota de disc a fost depășită</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistem de fișiere doar în citire</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Nu există un astfel de fișier sau director</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Nu este un director</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Este un director</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Fișierul există</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Eroare de intrare/ieșire</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Prea multe niveluri de legături simbolice</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fișier prea mare</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argument nevalid</translation>
    </message>
</context>
<context>
    <name>USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg</name>
    <message>
        <source>&gt; 1 day</source>
        <comment>IDS_BPD_HUGE_TIME</comment>
        <translation>&gt; 1 zi</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>IDS_BPD_CLOSE</comment>
        <translation>Închide</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>IDS_BPD_COMPLETED</comment>
        <translation>Finalizat</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Nescris:</translation>
    </message>
    <message numerus="yes">
        <source>with %n error(s)</source>
        <translation>
            <numerusform>cu %n eroare</numerusform>
            <numerusform>cu %n erori</numerusform>
            <numerusform>cu %n de erori</numerusform>
        </translation>
    </message>
    <message>
        <source>Calculating...</source>
        <comment>IDS_BPD_CALCULATING</comment>
        <translation>Se calculează...</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minute</numerusform>
            <numerusform>%n de minute</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n oră</numerusform>
            <numerusform>%n ore</numerusform>
            <numerusform>%n de ore</numerusform>
        </translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>IDS_PBD_RESUME</comment>
        <translation>Reia</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>IDS_BPD_PAUSE</comment>
        <translation>Pauză</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <comment>IDS_BPD_ARE_YOU_SURE</comment>
        <translation>Sigur doriți să întrerupeți?</translation>
    </message>
    <message>
        <source>Error extracting %1</source>
        <translation>Eroare la extragerea %1</translation>
    </message>
    <message>
        <source>Extraction error</source>
        <translation>Eroare de extragere</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Este necesară parola</translation>
    </message>
    <message>
        <source>Finished with errors</source>
        <translation>Încheiat cu erori</translation>
    </message>
</context>
<context>
    <name>ZqARC</name>
    <message>
        <source>&amp;Open &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_OPEN</comment>
        <translation>&amp;Deschide „%1”</translation>
    </message>
    <message>
        <source>Extract &amp;here</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Extrage &amp;aici</translation>
    </message>
    <message>
        <source>&amp;Extract to &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_TO</comment>
        <translation>&amp;Extrage în „%1”</translation>
    </message>
    <message>
        <source>Extract to &amp;new folder...</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Extrage într-un dosar &amp;nou...</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zip&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Creează arhiva „%1.&amp;zip”</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zq&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_Zq</comment>
        <translation>Creează arhiva „%1.&amp;zq”</translation>
    </message>
    <message>
        <source>Create custom &amp;archive...</source>
        <comment>IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE</comment>
        <translation>Creează arhivă &amp;personalizată...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>IDS_DRAG_DROP_COPY</comment>
        <translation>&amp;Copiază</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <comment>IDS_DRAG_DROP_MOVE</comment>
        <translation>&amp;Mută</translation>
    </message>
    <message>
        <source>Create &amp;shortcut here</source>
        <comment>IDS_DRAG_DROP_CREATE_LINK_HERE</comment>
        <translation>Creează &amp;scurtătură aici</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Can&apos;t rename &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_CANNOTRENAME</comment>
        <translation>Nu se poate redenumi &lt;</translation>
    </message>
    <message>
        <source>&gt; to &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_TO</comment>
        <translation>&gt; în &lt;</translation>
    </message>
    <message>
        <source>&gt;.</source>
        <translation>&gt;.</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>IDS_Zq_ARC_CLASS_COMPUTER</comment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Devices</source>
        <comment>IDS_Zq_ARC_CLASS_DEVICES</comment>
        <translation>Dispozitive</translation>
    </message>
    <message>
        <source>Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files</source>
        <comment>IDS_STATUS_BAR_STR</comment>
        <translation>Selectat    %1    în    %2    element(e).        Total:    %3    dosare    %4   în    %5    fișiere</translation>
    </message>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>De unde pot obține parola?</translation>
    </message>
    <message>
        <source>Choose files</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_FILES</comment>
        <translation>Alegeți fișierele</translation>
    </message>
    <message>
        <source>The archive the items were copied from cannot be opened.</source>
        <translation>Arhiva din care au fost copiate elementele nu poate fi deschisă.</translation>
    </message>
    <message>
        <source>The copied items are no longer in the archive.</source>
        <translation>Elementele copiate nu mai sunt în arhivă.</translation>
    </message>
    <message>
        <source>&amp;System menu</source>
        <comment>IDS_Zq_ARC_SYSTEM_MENU</comment>
        <translation>Meniul &amp;sistem</translation>
    </message>
    <message>
        <source>Extract to separate folders</source>
        <comment>IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Extrage în dosare separate</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCLASS</comment>
        <translation>Extrage în</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCALSS</comment>
        <translation>Extrage în</translation>
    </message>
    <message>
        <source>Choose extraction directory</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_EXTRACTION_DIR</comment>
        <translation>Alegeți dosarul de extragere</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>IDS_ZqARCCLASS_NEW_FOLDER</comment>
        <translation>Dosar nou</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>IDS_Zq_ARC_CLASS_WARNING</comment>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>No program could open the file.</source>
        <translation>Niciun program nu a putut deschide fișierul.</translation>
    </message>
    <message>
        <source>The file browser could not be started.</source>
        <translation>Navigatorul de fișiere nu a putut fi pornit.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>The terminal could not be started.</source>
        <translation>Terminalul nu a putut fi pornit.</translation>
    </message>
    <message>
        <source>External editor is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_EDITOR_MISSING</comment>
        <translation>Editorul extern lipsește. Doriți să îl configurați acum?</translation>
    </message>
    <message>
        <source>External viewer is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_VIEWER_MISSING</comment>
        <translation>Vizualizatorul extern lipsește. Doriți să îl configurați acum?</translation>
    </message>
    <message>
        <source>The external editor could not be started.</source>
        <translation>Editorul extern nu a putut fi pornit.</translation>
    </message>
    <message>
        <source>The external viewer could not be started.</source>
        <translation>Vizualizatorul extern nu a putut fi pornit.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Fișierul nu poate fi deschis.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Această scurtătură nu va mai funcționa corect și va fi eliminată din lista arhivelor recente.</translation>
    </message>
    <message>
        <source>Path is not correct</source>
        <translation>Calea nu este corectă</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <comment>IDS_PDF_WRONG_PASSWORD</comment>
        <translation>Parolă greșită</translation>
    </message>
    <message>
        <source>Cannot open file, the password does not match</source>
        <comment>IDS_PDF_PASSWORD_DOES_NOT_MATCH</comment>
        <translation>Fișierul nu poate fi deschis, parola nu se potrivește</translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Numele fișierului: </translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>IDS_PREVIEW_FILE_NAME</comment>
        <translation>Numele fișierului:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <comment>IDS_PREVIEW_FOLDER_NAME</comment>
        <translation>Numele dosarului:</translation>
    </message>
    <message>
        <source>Save the new archive as</source>
        <translation>Salvează arhiva nouă ca</translation>
    </message>
    <message>
        <source>The changed file was not saved into the archive. Your changes are kept in &quot;%1&quot;; you will be asked again when you return to this window.</source>
        <comment>IDS_EDITED_FILE_NOT_SAVED</comment>
        <translation>Fișierul modificat nu a fost salvat în arhivă. Modificările sunt păstrate în „%1”; veți fi întrebat din nou când reveniți la această fereastră.</translation>
    </message>
    <message>
        <source>Extract</source>
        <comment>IDS_EXTRACT_ZqARCClass</comment>
        <translation>Extrage</translation>
    </message>
    <message>
        <source>Extract %1 archives</source>
        <comment>IDS_EXTRACT_ITEMS</comment>
        <translation>Extrage %1 arhive</translation>
    </message>
    <message>
        <source>Separate folders</source>
        <comment>IDS_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Dosare separate</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>IDS_ACTIONS_ADD</comment>
        <translation>Adaugă</translation>
    </message>
    <message>
        <source>&amp;Add to archive</source>
        <comment>IDS_ACTIONS_ADD_TO_ARC</comment>
        <translation>&amp;Adaugă la arhivă</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>IDS_MAIN_TOOL_BAR_ADD_ICON</comment>
        <translation>Creează</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <comment>IDS_CREATE_ARCHIVE_MENU_BAR</comment>
        <translation>Cre&amp;ează arhivă</translation>
    </message>
    <message>
        <source>Codepage: %1</source>
        <comment>IDS_Zq_ARC_CLASS_CODEPAGE</comment>
        <translation>Pagină de cod: %1</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>IDS_SHOW_PREVIEW</comment>
        <translation>Afișează previzualizarea</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <comment>IDS_HIDE_PREVIEW</comment>
        <translation>Ascunde previzualizarea</translation>
    </message>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot;: the folder &quot;%2&quot; cannot be written.</source>
        <translation>Dosarul „%1” nu poate fi creat: în dosarul „%2” nu se poate scrie.</translation>
    </message>
    <message>
        <source>Damaged entries: %1</source>
        <translation>Elemente deteriorate: %1</translation>
    </message>
    <message>
        <source>Waiting for another operation on this archive to end</source>
        <translation>Se așteaptă încheierea altei operații asupra acestei arhive</translation>
    </message>
    <message>
        <source>Another operation is using this archive</source>
        <translation>O altă operație folosește această arhivă</translation>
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
        <translation>Nume</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensiune</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificat</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Packed</source>
        <translation>Comprimat</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Securizat</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ascunde</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Extrage</translation>
    </message>
    <message>
        <source>View as HTML</source>
        <translation>Vizualizează ca HTML</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Numele fișierului:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <translation>Data modificării:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensiune:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Previzualizare</translation>
    </message>
    <message>
        <source>Auto-preview</source>
        <translation>Previzualizare automată</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Lansează</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <translation>Parolă greșită, încercați din nou</translation>
    </message>
    <message>
        <source>To continue you have to ask the PDF&apos;s creator for the password.</source>
        <translation>Pentru a continua, cereți parola creatorului fișierului PDF.</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Pentru a continua, cereți parola creatorului arhivei.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>afișează caracterele</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Se încarcă...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fișier</translation>
    </message>
    <message>
        <source>Recent archives</source>
        <translation>Arhive recente</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <translation>&amp;Comenzi</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>Extrage în</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajutor</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Bara de instrumente</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Creează</translation>
    </message>
    <message>
        <source>Create archive</source>
        <translation>Creează arhivă</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Extract Selected</source>
        <translation>Extrage selecția</translation>
    </message>
    <message>
        <source>&amp;About Zq</source>
        <translation>&amp;Despre Zq</translation>
    </message>
    <message>
        <source>About Zq</source>
        <translation>Despre Zq</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Ieși&amp;re</translation>
    </message>
    <message>
        <source>&amp;Open archive</source>
        <translation>Desc&amp;hide arhiva</translation>
    </message>
    <message>
        <source>Open archive</source>
        <translation>Deschide arhiva</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <translation>Cre&amp;ează arhivă</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>&amp;Extrage</translation>
    </message>
    <message>
        <source>Extract archive</source>
        <translation>Extrage arhiva</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Asocieri de fișiere</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>&amp;Caută actualizări</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Caută actualizări</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Redenumește</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Redenumește</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Șter&amp;ge</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>&amp;Create new folder</source>
        <translation>Creează dosar &amp;nou</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Creează dosar nou</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>R&amp;ulează</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Rulează</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Setări</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Trimite feedback</translation>
    </message>
    <message>
        <source>&amp;Tell us what you think</source>
        <translation>&amp;Spuneți-ne ce credeți</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Spuneți-ne ce credeți</translation>
    </message>
    <message>
        <source>Propertie&amp;s</source>
        <translation>&amp;Proprietăți</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietăți</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiază</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiază</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taie</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taie</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Lipește</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lipește</translation>
    </message>
    <message>
        <source>Ref&amp;resh</source>
        <translation>Reîm&amp;prospătează</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Reîmprospătează</translation>
    </message>
    <message>
        <source>Extract here</source>
        <translation>Extrage aici</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personalizat...</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Dosar nou</translation>
    </message>
    <message>
        <source>Extract to new folder</source>
        <translation>Extrage într-un dosar nou</translation>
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
        <translation>Afișează în &amp;navigatorul de fișiere</translation>
    </message>
    <message>
        <source>Show in file browser</source>
        <translation>Afișează în navigatorul de fișiere</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Test archive</source>
        <translation>&amp;Testează arhiva</translation>
    </message>
    <message>
        <source>Test archive</source>
        <translation>Testează arhiva</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Calculate folder size</source>
        <translation>Calculează dimensiunea dosarului</translation>
    </message>
    <message>
        <source>Name in Standard Folder</source>
        <translation>Nume în dosarul standard</translation>
    </message>
    <message>
        <source>Run conso&amp;le here</source>
        <translation>Deschide un ter&amp;minal aici</translation>
    </message>
    <message>
        <source>Run console here</source>
        <translation>Deschide un terminal aici</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Trimite feedback</translation>
    </message>
    <message>
        <source>Show Content</source>
        <translation>Afișează conținutul</translation>
    </message>
    <message>
        <source>Delete permane&amp;ntly</source>
        <translation>Șterge &amp;definitiv</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Open in external viewer</source>
        <translation>Deschide în vizualizatorul extern</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open in external editor</source>
        <translation>Deschide în editorul extern</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Extrage și ignoră erorile</translation>
    </message>
    <message>
        <source>Create &amp;separate archive for each folder</source>
        <translation>Creează câte o arhivă separată pentru fiecare &amp;dosar</translation>
    </message>
    <message>
        <source>Create separate archives for each folder</source>
        <translation>Creează arhive separate pentru fiecare dosar</translation>
    </message>
    <message>
        <source>Extract to ...</source>
        <translation>Extrage în ...</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>Dosarul curent</translation>
    </message>
    <message>
        <source>Extract to current folder</source>
        <translation>Extrage în dosarul curent</translation>
    </message>
    <message>
        <source>Archive name folder</source>
        <translation>Dosar cu numele arhivei</translation>
    </message>
    <message>
        <source>Extract to custom folder</source>
        <translation>Extrage într-un dosar personalizat</translation>
    </message>
    <message>
        <source>Extract to name</source>
        <translation>Extrage în dosarul cu nume</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <translation>Ascunde previzualizarea</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>EULA &amp;&amp; Privacy Policy</source>
        <translation>EULA &amp;&amp; Politica de confidențialitate</translation>
    </message>
</context>
<context>
    <name>ZqDragMimeData</name>
    <message>
        <source>The drop was given up</source>
        <translation>Plasarea a fost abandonată</translation>
    </message>
    <message>
        <source>The program the items were dropped on stopped waiting for them before they were extracted, and received none of them.</source>
        <translation>Programul pe care au fost plasate elementele a încetat să le aștepte înainte de a fi extrase și nu a primit niciunul.</translation>
    </message>
</context>
</TS>
