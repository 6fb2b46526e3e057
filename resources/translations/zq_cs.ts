<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Zq</source>
        <translation>O aplikaci Zq</translation>
    </message>
    <message>
        <source>Zq</source>
        <translation>Zq</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>BaseProgressDlg</name>
    <message>
        <source>Archiving...    Completed</source>
        <translation>Archivace...    Dokončeno</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Uplynulý čas:</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation>Zbývající čas:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>Původní velikost:</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <translation>Komprimovaná velikost:</translation>
    </message>
    <message>
        <source>close this window when finished</source>
        <translation>po dokončení zavřít toto okno</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Přerušit</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizovat</translation>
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
        <translation>archiv</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Nesprávné heslo, povoleny jsou pouze latinské znaky</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>IDS_STORE</comment>
        <translation>Jen uložit</translation>
    </message>
    <message>
        <source>Smart</source>
        <comment>IDS_SMART</comment>
        <translation>Chytrá</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>IDS_CLASSIC</comment>
        <translation>Klasická</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>IDS_MAXIMUM</comment>
        <translation>Maximální</translation>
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
        <translation>Velikost musí být celé číslo mezi 64kb a 10^20 - 1.
Můžete použít přípony KB, MB, GB, TB.</translation>
    </message>
    <message>
        <source>Choose archive target directory</source>
        <comment>IDS_AD_CHOOSE_ARCHIVE_TARGET</comment>
        <translation>Zvolit cílovou složku archivu</translation>
    </message>
    <message>
        <source>Less options</source>
        <comment>IDS_LESS_OPTIONS</comment>
        <translation>Méně možností</translation>
    </message>
    <message>
        <source>More options</source>
        <comment>IDS_MORE_OPTIONS</comment>
        <translation>Více možností</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Invalid size.
Note: volume size should be an integer
between 64kb and 10^20 - 1 bytes.</source>
        <comment>IDS_AD_INVALID_SIZE</comment>
        <translation>Neplatná velikost.
Poznámka: velikost svazku musí být celé číslo
mezi 64kb a 10^20 - 1 bajtů.</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <comment>IDS_ARC_DLG_1</comment>
        <translation>Nesprávné heslo, povoleny jsou pouze latinské znaky</translation>
    </message>
    <message>
        <source>This version of Zq does not support Unicode passwords for ZIP.</source>
        <comment>IDS_ARC_DLG_2</comment>
        <translation>Tato verze Zq nepodporuje hesla v Unicode pro ZIP.</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Znaky hesla jsou přijatelné</translation>
    </message>
</context>
<context>
    <name>CArchiveContentWidget</name>
    <message>
        <source>Not-Protected</source>
        <translation>Nechráněno</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Chráněno</translation>
    </message>
</context>
<context>
    <name>CArchiveRebuild</name>
    <message>
        <source>1 entry could not be read, the archive was left as it was</source>
        <translation>1 položku se nepodařilo přečíst, archiv zůstal beze změny</translation>
    </message>
    <message>
        <source>%1 entries could not be read, the archive was left as it was</source>
        <translation>Počet položek, které se nepodařilo přečíst: %1, archiv zůstal beze změny</translation>
    </message>
    <message>
        <source>the archive was left as it was</source>
        <translation>archiv zůstal beze změny</translation>
    </message>
</context>
<context>
    <name>CAskRepackDlg</name>
    <message>
        <source>Cannot edit %1 archive</source>
        <translation>Archiv %1 nelze upravit</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <translation>Archiv Rar nelze měnit ani upravovat.
Jde o právní omezení licence rar.
Bohužel s tím nemůžeme nic udělat.

Místo toho můžete tento archiv převést na .zq nebo .zip,
všechny změny budou uloženy do nového souboru.</translation>
    </message>
    <message>
        <source>Save as .zq</source>
        <translation>Uložit jako .zq</translation>
    </message>
    <message>
        <source>Save as .zip</source>
        <translation>Uložit jako .zip</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Cannot edit %1 archive</source>
        <comment>IDS_ASKREP_TITLE</comment>
        <translation>Archiv %1 nelze upravit</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_DESCRIPTION</comment>
        <translation>Archiv Rar nelze měnit ani upravovat.
Jde o právní omezení licence rar.
Bohužel s tím nemůžeme nic udělat.

Místo toho můžete tento archiv převést na .zq nebo .zip,
všechny změny budou uloženy do nového souboru.</translation>
    </message>
    <message>
        <source>%1 archive cannot be modified or edited.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_NOTRAR_DESCRIPTION</comment>
        <translation>Archiv %1 nelze měnit ani upravovat.

Místo toho můžete tento archiv převést na .zq nebo .zip,
všechny změny budou uloženy do nového souboru.</translation>
    </message>
</context>
<context>
    <name>CCmdProcessor</name>
    <message>
        <source>Choose extraction directory</source>
        <translation>Zvolit složku pro rozbalení</translation>
    </message>
</context>
<context>
    <name>CCreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <comment>IDS_CREATE_NEW_FOLDER_TITLE</comment>
        <translation>Vytvořit novou složku</translation>
    </message>
</context>
<context>
    <name>CDeleteFilesDlg</name>
    <message>
        <source>Are you sure you want to delete selected file?</source>
        <comment>IDS_DD_SURE_TO_DELETE_FILE</comment>
        <translation>Opravdu chcete odstranit vybraný soubor?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected folder?</source>
        <comment>IDS_DD_DELETE_SEL_FOLDER</comment>
        <translation>Opravdu chcete odstranit vybranou složku?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <comment>IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS</comment>
        <translation>Opravdu chcete odstranit vybrané položky?</translation>
    </message>
    <message>
        <source>Unable to delete file.</source>
        <comment>IDS_DD_UDELETE_FILE</comment>
        <translation>Soubor nelze odstranit.</translation>
    </message>
    <message>
        <source>Unable to delete folder.</source>
        <comment>IDS_DD_UNDELETE_FOLDER</comment>
        <translation>Složku nelze odstranit.</translation>
    </message>
    <message>
        <source>Unable to delete multiple items</source>
        <comment>IDS_DD_UNABLE_TO_DELETE_MUL_TEMS</comment>
        <translation>Více položek nelze odstranit</translation>
    </message>
    <message>
        <source>Unable to move file to the trash.</source>
        <comment>IDS_DD_UNMOVE_TO_TRASH_FILE</comment>
        <translation>Soubor nelze přesunout do koše.</translation>
    </message>
    <message>
        <source>Unable to move folder to the trash.</source>
        <comment>IDS_UN_MOVE_TO_TRASH</comment>
        <translation>Složku nelze přesunout do koše.</translation>
    </message>
    <message>
        <source>Unable to move multiple items to trash</source>
        <comment>IDS_DD_UNABLE_TO_MOVE</comment>
        <translation>Více položek nelze přesunout do koše</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to delete this file?</source>
        <comment>IDS_DD_FILE_IS_READ_ONLY</comment>
        <translation>Vybraný soubor je jen pro čtení. 
Opravdu chcete tento soubor odstranit?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to delete this folder?</source>
        <comment>IDS_DD_SURE_DELETE_FOLDER</comment>
        <translation>Vybraná složka je jen pro čtení. 
Opravdu chcete tuto složku odstranit?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to delete the selected items?</source>
        <comment>IDS_DD_READ_ONLY</comment>
        <translation>Aktuální položky jsou jen pro čtení. 
Opravdu chcete vybrané položky odstranit?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to replace this file?</source>
        <comment>IDS_DD_REPLACE_FILE</comment>
        <translation>Vybraný soubor je jen pro čtení. 
Opravdu chcete tento soubor nahradit?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to replace this folder?</source>
        <comment>IDS_DD_SURE_REPLACE_FOLDER</comment>
        <translation>Vybraná složka je jen pro čtení. 
Opravdu chcete tuto složku nahradit?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to replace the selected items?</source>
        <comment>IDS_DD_READ_REPLACE</comment>
        <translation>Aktuální položky jsou jen pro čtení. 
Opravdu chcete vybrané položky nahradit?</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>IDS_DD_DELETE</comment>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <comment>IDS_DD_MOVE_TO_TRASH</comment>
        <translation>Přesunout do koše</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DD_CANCEL</comment>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Přeskočit</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Přeskočit vše</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Nahradit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Nahradit vše</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Odstranit vše</translation>
    </message>
    <message>
        <source>This entry is a link</source>
        <comment>IDS_DD_THIS_ENTRY_LINK</comment>
        <translation>Tato položka je odkaz</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_DD_COMPUTING</comment>
        <translation>Výpočet...</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Název složky:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Název souboru:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <comment>IDS_DD_DATE_MODIFIED</comment>
        <translation>Datum změny:</translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>IDS_DD_SIZE</comment>
        <translation>Velikost:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <comment>IDS_DD_FILES_COUNT</comment>
        <translation>Počet souborů:</translation>
    </message>
    <message>
        <source>Folders count:</source>
        <comment>IDS_DD_FOLDERS_COUNT</comment>
        <translation>Počet složek:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <comment>IDS_DD_TOTAL_SIZE</comment>
        <translation>Celková velikost:</translation>
    </message>
</context>
<context>
    <name>CDesktopOpener</name>
    <message>
        <source>xdg-open crashed</source>
        <translation>xdg-open spadl</translation>
    </message>
    <message>
        <source>xdg-open exited with code %1</source>
        <translation>xdg-open skončil s kódem %1</translation>
    </message>
</context>
<context>
    <name>CDirArchHelper</name>
    <message>
        <source>Computer</source>
        <comment>IDS_DIR_COMPUTER</comment>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>File System (%1)</source>
        <comment>IDS_DIR_FILE_SYSTEM</comment>
        <translation>Souborový systém (%1)</translation>
    </message>
    <message>
        <source>%1 Filesystem</source>
        <translation>Souborový systém %1</translation>
    </message>
</context>
<context>
    <name>CDirArchItemModel</name>
    <message>
        <source>Name</source>
        <comment>IDS_DIR_NAME</comment>
        <translation>Název</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>IDS_DIR_SIZE</comment>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>IDS_DIR_OTHER</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <comment>IDS_DIR_DATE_MODIFIED</comment>
        <translation>Datum změny</translation>
    </message>
</context>
<context>
    <name>CEncryptionWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Archive is partially encrypted.</source>
        <translation>Archiv je zašifrován jen částečně.</translation>
    </message>
    <message>
        <source>Some files in this archive are NOT password-protected.</source>
        <translation>Některé soubory v tomto archivu NEJSOU chráněny heslem.</translation>
    </message>
    <message>
        <source>Those files could have been added or replaced without proper authorization. </source>
        <translation>Tyto soubory mohly být přidány nebo nahrazeny bez řádného oprávnění. </translation>
    </message>
    <message>
        <source>They do not have secure icons and will be highlighted with red color.</source>
        <translation>Nemají ikony zabezpečení a budou zvýrazněny červeně.</translation>
    </message>
    <message>
        <source>Thanks for the warning, continue</source>
        <translation>Děkuji za upozornění, pokračovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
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
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Rozbalit a ignorovat chyby</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Show as HTML</source>
        <comment>IDS_PD_HTML</comment>
        <translation>Zobrazit jako HTML</translation>
    </message>
</context>
<context>
    <name>CFilePropertiesWindow</name>
    <message>
        <source>properties</source>
        <comment>IDS_FP_PROPERTIES</comment>
        <translation>vlastnosti</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_FP_COMPUTING</comment>
        <translation>Výpočet...</translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>IDS_FP_DRIVE</comment>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_FOLDER</comment>
        <translation>Složka souborů</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_PRPERTIES</comment>
        <translation>Složka souborů</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>IDS_FP_FILE</comment>
        <translation>Soubor %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln soubor</numerusform>
            <numerusform>%Ln soubory</numerusform>
            <numerusform>%Ln souborů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln složka</numerusform>
            <numerusform>%Ln složky</numerusform>
            <numerusform>%Ln složek</numerusform>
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
        <translation>Soubor již existuje. Nahradit?</translation>
    </message>
    <message>
        <source>New file:</source>
        <translation>Nový soubor:</translation>
    </message>
    <message>
        <source>Original file:</source>
        <translation>Původní soubor:</translation>
    </message>
    <message>
        <source>Replace original file 
with new one</source>
        <translation>Nahradit původní soubor 
novým</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Nahradit</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Nahradit vše</translation>
    </message>
    <message>
        <source>Keep original file 
and skip new</source>
        <translation>Ponechat původní soubor 
a přeskočit nový</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Přeskočit</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Přeskočit vše</translation>
    </message>
    <message>
        <source>Keep original file 
and rename new</source>
        <translation>Ponechat původní soubor 
a přejmenovat nový</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Rename all</source>
        <translation>Přejmenovat vše</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Folder with same name already exists</source>
        <comment>IDS_FRD_DIR_HEADER</comment>
        <translation>Složka se stejným názvem již existuje</translation>
    </message>
    <message>
        <source>Original folder:</source>
        <comment>IDS_FDR_DIR_ORIGINAL_FILE</comment>
        <translation>Původní složka:</translation>
    </message>
    <message>
        <source>Replace original folder 
with new file</source>
        <comment>IDS_FRD_DIR_REPLACE_LABEL</comment>
        <translation>Nahradit původní složku 
novým souborem</translation>
    </message>
    <message>
        <source>Keep original folder 
and skip new file</source>
        <comment>IDS_FRD_DIR_KEEP_LABEL</comment>
        <translation>Ponechat původní složku 
a přeskočit nový soubor</translation>
    </message>
    <message>
        <source>Keep original folder 
and rename new file</source>
        <comment>IDS_FRD_DIR_RENAME_LABEL</comment>
        <translation>Ponechat původní složku 
a přejmenovat nový soubor</translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>Zq Help</source>
        <translation>Nápověda Zq</translation>
    </message>
</context>
<context>
    <name>CItemExistsDlg</name>
    <message>
        <source>Are you sure?</source>
        <translation>Jste si jisti?</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Název složky</translation>
    </message>
    <message>
        <source>Folder already exists.</source>
        <translation>Složka již existuje.</translation>
    </message>
    <message>
        <source>Extract anyway?</source>
        <translation>Přesto rozbalit?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Přejmenovat</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>Item already exists.</source>
        <comment>IED_ITEM_EXISTS</comment>
        <translation>Položka již existuje.</translation>
    </message>
    <message>
        <source>Replace existing item?</source>
        <comment>IED_QUESTION_REPLACE</comment>
        <translation>Nahradit existující položku?</translation>
    </message>
</context>
<context>
    <name>CMoveFilesDlg</name>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to move this folder?</source>
        <comment>IDS_DD_SURE_MOVE_FOLDER</comment>
        <translation>Vybraná složka je jen pro čtení. 
Opravdu chcete tuto složku přesunout?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to move this file?</source>
        <comment>IDS_DD_MOVE_FILE</comment>
        <translation>Vybraný soubor je jen pro čtení. 
Opravdu chcete tento soubor přesunout?</translation>
    </message>
</context>
<context>
    <name>CNewArchiveNameDlg</name>
    <message>
        <source>This archive already exists</source>
        <translation>Tento archiv již existuje</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Název souboru:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Změněno:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Velikost:</translation>
    </message>
    <message>
        <source>Suggested name:</source>
        <translation>Navrhovaný název:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Nahradit</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>COpenActionDlg</name>
    <message>
        <source>Remember my choice and never ask again</source>
        <translation>Zapamatovat si volbu a už se neptat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Set default action...</source>
        <comment>IDS_OPENACTIONDLG_CPP_OA_LINK</comment>
        <translation>Nastavit výchozí akci...</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) selected</source>
        <translation>
            <numerusform>Vybrána %n složka</numerusform>
            <numerusform>Vybrány %n složky</numerusform>
            <numerusform>Vybráno %n složek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>Vybrán %n soubor</numerusform>
            <numerusform>Vybrány %n soubory</numerusform>
            <numerusform>Vybráno %n souborů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>Vybrána %n položka</numerusform>
            <numerusform>Vybrány %n položky</numerusform>
            <numerusform>Vybráno %n položek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archive(s) selected</source>
        <translation>
            <numerusform>Vybrán %n archiv</numerusform>
            <numerusform>Vybrány %n archivy</numerusform>
            <numerusform>Vybráno %n archivů</numerusform>
        </translation>
    </message>
    <message>
        <source>Always extract to existing folder</source>
        <translation>Vždy rozbalit do existující složky</translation>
    </message>
    <message>
        <source>View in Zq</source>
        <translation>Zobrazit v Zq</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Separate Folders</source>
        <translation>Samostatné složky</translation>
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
        <translation>Nová složka...</translation>
    </message>
    <message>
        <source>Existing folder...</source>
        <translation>Existující složka...</translation>
    </message>
    <message>
        <source>Extract to </source>
        <translation>Rozbalit do </translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Kde získám heslo?</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Je vyžadováno heslo</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <comment>IDS_PD_WRONG_PASSWORD</comment>
        <translation>Nesprávné heslo, zkuste to znovu</translation>
    </message>
    <message>
        <source>Archive is password protected!</source>
        <comment>IDS_PD_PASSWORD_PROTECTED</comment>
        <translation>Archiv je chráněn heslem!</translation>
    </message>
    <message>
        <source>Archive name: </source>
        <comment>IDS_PD_FILENAME</comment>
        <translation>Název archivu: </translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Název souboru: </translation>
    </message>
</context>
<context>
    <name>CProgressDlgManager</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Soubor nelze číst ani zapisovat</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Něco se pokazilo a další soubor nelze otevřít</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Něco se pokazilo a další soubor nelze číst</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Něco se pokazilo a další soubor nelze zapsat</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zastaveno</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was left unchanged.</source>
        <translation>Archiv &quot;%1&quot; zůstal beze změny.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was not created.</source>
        <translation>Archiv &quot;%1&quot; nebyl vytvořen.</translation>
    </message>
    <message>
        <source>Files extracted to &quot;%1&quot; before the stop: %2</source>
        <translation>Soubory rozbalené do &quot;%1&quot; před zastavením: %2</translation>
    </message>
    <message>
        <source>Files copied to &quot;%1&quot; before the stop: %2</source>
        <translation>Soubory zkopírované do &quot;%1&quot; před zastavením: %2</translation>
    </message>
    <message>
        <source>Files moved to &quot;%1&quot; before the stop: %2</source>
        <translation>Soubory přesunuté do &quot;%1&quot; před zastavením: %2</translation>
    </message>
</context>
<context>
    <name>CRepackDlg</name>
    <message>
        <source>File in the archive has been changed.</source>
        <comment>IDS_RD_WARNING</comment>
        <translation>Soubor v archivu byl změněn.</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Název souboru:</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <comment>IDS_RD_ARCNAME</comment>
        <translation>Název archivu:</translation>
    </message>
    <message>
        <source>Would you like to save the edited file to the archive?</source>
        <comment>IDS_RD_REQUEST</comment>
        <translation>Chcete upravený soubor uložit do archivu?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>CRepackProtectedDlg</name>
    <message>
        <source>This archive is password protected!</source>
        <translation>Tento archiv je chráněn heslem!</translation>
    </message>
    <message>
        <source>Some files in this archive are protected with password.</source>
        <translation>Některé soubory v tomto archivu jsou chráněny heslem.</translation>
    </message>
    <message>
        <source>Would you like to encrypt these new files you are going to add to the archive?</source>
        <translation>Chcete zašifrovat nové soubory, které do archivu přidáte?</translation>
    </message>
    <message>
        <source>Yes, and I want to use old password</source>
        <translation>Ano, chci použít staré heslo</translation>
    </message>
    <message>
        <source>I want to re-encrypt all files with new password</source>
        <translation>Chci znovu zašifrovat všechny soubory novým heslem</translation>
    </message>
    <message>
        <source>I want to add new files with their own password</source>
        <translation>Chci přidat nové soubory s vlastním heslem</translation>
    </message>
    <message>
        <source>Skip encryption, add files without protection</source>
        <translation>Přeskočit šifrování, přidat soubory bez ochrany</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Přidat heslo</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Zobrazit heslo</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Nesprávné heslo, povoleny jsou pouze latinské znaky</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Heslo nesmí být prázdné</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Znaky hesla jsou přijatelné</translation>
    </message>
</context>
<context>
    <name>CScrollImage</name>
    <message>
        <source>%1   [page %2 of %3]</source>
        <translation>%1   [strana %2 z %3]</translation>
    </message>
</context>
<context>
    <name>CShowModeButton</name>
    <message>
        <source>Show files in Zq</source>
        <comment>SFM_Zq_MANAGER</comment>
        <translation>Zobrazit soubory v Zq</translation>
    </message>
    <message>
        <source>Show files in File Manager</source>
        <comment>SFM_FILE_MANAGER</comment>
        <translation>Zobrazit soubory ve správci souborů</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>Test archive</source>
        <translation>Otestovat archiv</translation>
    </message>
    <message>
        <source>Select another archive</source>
        <translation>Vybrat jiný archiv</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procházet...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Checking archive...</source>
        <translation>Kontrola archivu...</translation>
    </message>
    <message>
        <source>File is not an archive or is broken.</source>
        <translation>Soubor není archiv nebo je poškozený.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Neplatné heslo.</translation>
    </message>
    <message>
        <source>Seems like archive is ok.</source>
        <translation>Archiv se zdá být v pořádku.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read.</source>
        <translation>Archiv je poškozený: „%1“ nelze přečíst.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read (%2).</source>
        <translation>Archiv je poškozený: „%1“ nelze přečíst (%2).</translation>
    </message>
    <message>
        <source>Archive is damaged. Entries that cannot be read: %1.</source>
        <translation>Archiv je poškozený. Položky, které nelze přečíst: %1.</translation>
    </message>
    <message>
        <source>Entries that cannot be read: %1.</source>
        <translation>Položky, které nelze přečíst: %1.</translation>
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
        <translation>Západní</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Středoevropské</translation>
    </message>
    <message>
        <source>Southern European</source>
        <translation>Jihoevropské</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Baltské</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>Severské</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>Keltské</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turecké</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamské</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cyrilice</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Řecké</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabské</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebrejské</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thajské</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Čínské</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonské</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korejské</translation>
    </message>
    <message>
        <source>Select codepage</source>
        <translation>Vybrat znakovou sadu</translation>
    </message>
</context>
<context>
    <name>CUnarcMan</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Soubor nelze číst ani zapisovat</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Něco se pokazilo a další soubor nelze otevřít</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Něco se pokazilo a další soubor nelze číst</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Něco se pokazilo a další soubor nelze zapsat</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opakovat</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Přerušit</translation>
    </message>
</context>
<context>
    <name>CUpdateAvailableDlg</name>
    <message>
        <source>Zq update available</source>
        <translation>K dispozici je aktualizace Zq</translation>
    </message>
</context>
<context>
    <name>CUpdateChecker</name>
    <message>
        <source>No update server is set up for this installation.</source>
        <translation>Pro tuto instalaci není nastaven žádný aktualizační server.</translation>
    </message>
    <message>
        <source>This build of Zq has no key to verify updates with.</source>
        <translation>Toto sestavení Zq nemá klíč pro ověření aktualizací.</translation>
    </message>
    <message>
        <source>The update server did not answer within a second.</source>
        <translation>Aktualizační server neodpověděl do jedné sekundy.</translation>
    </message>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>Aktualizační server neodpověděl do %1 s.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>Aktualizační server není dostupný (%1).</translation>
    </message>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation>Aktualizační server odpověděl stavem HTTP %1.</translation>
    </message>
    <message>
        <source>The update server&apos;s answer is not a signed update offer.</source>
        <translation>Odpověď aktualizačního serveru není podepsaná nabídka aktualizace.</translation>
    </message>
</context>
<context>
    <name>CUpdateDownloadedDlg</name>
    <message>
        <source>Zq update downloaded</source>
        <translation>Aktualizace Zq stažena</translation>
    </message>
</context>
<context>
    <name>CUpdateUnavailableDlg</name>
    <message>
        <source>Zq Update</source>
        <translation>Aktualizace Zq</translation>
    </message>
    <message>
        <source>You are using the latest version, update is not required.</source>
        <translation>Používáte nejnovější verzi, aktualizace není nutná.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>The check for updates could not be made.</source>
        <translation>Aktualizace nebylo možné zkontrolovat.</translation>
    </message>
</context>
<context>
    <name>CUpdater</name>
    <message>
        <source>The update cannot be downloaded: Zq cannot take the lock that keeps downloads apart. Your cache folder may not be yours alone, or another user may hold the lock.</source>
        <translation>Aktualizaci nelze stáhnout: Zq nemůže získat zámek, který odděluje stahování. Vaše složka mezipaměti možná nepatří jen vám, nebo zámek drží jiný uživatel.</translation>
    </message>
</context>
<context>
    <name>CWelcomeDlg</name>
    <message>
        <source>Welcome</source>
        <translation>Vítejte</translation>
    </message>
</context>
<context>
    <name>CZqFileIconProvider</name>
    <message>
        <source>Symbolic link to file</source>
        <translation>Symbolický odkaz na soubor</translation>
    </message>
    <message>
        <source>Symbolic link to folder</source>
        <translation>Symbolický odkaz na složku</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Soubor %1</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Zq archive</source>
        <translation>Archiv Zq</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Počítač</translation>
    </message>
</context>
<context>
    <name>CZqPack</name>
    <message>
        <source>the volume size is too small for the list of the archive&apos;s contents, which must fit into the first volume: choose a volume size of at least %1 KB</source>
        <translation>velikost svazku je příliš malá pro seznam obsahu archivu, který se musí vejít do prvního svazku: zvolte velikost svazku alespoň %1 KB</translation>
    </message>
</context>
<context>
    <name>CreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <translation>Vytvořit novou složku</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>Zadejte název nové složky:</translation>
    </message>
    <message>
        <source>Unable to create folder with current name. Please enter new name.</source>
        <translation>Složku s tímto názvem nelze vytvořit. Zadejte jiný název.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nová složka</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>ER</name>
    <message>
        <source>An error occurred during processing.</source>
        <translation>Při zpracování došlo k chybě.</translation>
    </message>
    <message>
        <source>An exception occurred during processing.</source>
        <translation>Při zpracování došlo k výjimce.</translation>
    </message>
    <message>
        <source>Archive is damaged or broken.</source>
        <translation>Archiv je poškozený.</translation>
    </message>
    <message>
        <source>File too big.</source>
        <translation>Soubor je příliš velký.</translation>
    </message>
    <message>
        <source>Can&apos;t create archive file.</source>
        <translation>Nelze vytvořit soubor archivu.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Nesprávné heslo.</translation>
    </message>
    <message>
        <source>Can&apos;t create file - access denied.</source>
        <translation>Nelze vytvořit soubor - přístup odepřen.</translation>
    </message>
    <message>
        <source>Not enough free space on target disk.</source>
        <translation>Na cílovém disku není dost volného místa.</translation>
    </message>
    <message>
        <source>Archive version isn&apos;t supported by this version of Zq.
 Try to update Zq.</source>
        <translation>Tato verze archivu není touto verzí Zq podporována.
 Aktualizujte Zq.</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>Soubor nelze přečíst</translation>
    </message>
    <message>
        <source>Can&apos;t write file</source>
        <translation>Soubor nelze zapsat</translation>
    </message>
    <message>
        <source>Missing archive parts.</source>
        <translation>Chybí části archivu.</translation>
    </message>
    <message>
        <source>Can&apos;t pack archive to itself.</source>
        <translation>Archiv nelze zabalit sám do sebe.</translation>
    </message>
    <message>
        <source>This version does not support archiving of links.</source>
        <translation>Tato verze nepodporuje archivaci odkazů.</translation>
    </message>
    <message>
        <source>The file is empty. It might have been downloaded incorrectly.</source>
        <translation>Soubor je prázdný. Možná nebyl správně stažen.</translation>
    </message>
    <message>
        <source>The file looks like an HTML document instead of being an archive. It might have been downloaded incorrectly.</source>
        <translation>Soubor vypadá jako dokument HTML, ne jako archiv. Možná nebyl správně stažen.</translation>
    </message>
    <message>
        <source>Can&apos;t create target directory.</source>
        <translation>Nelze vytvořit cílovou složku.</translation>
    </message>
    <message>
        <source>Can&apos;t create target file.</source>
        <translation>Nelze vytvořit cílový soubor.</translation>
    </message>
    <message>
        <source>Can&apos;t move target file.</source>
        <translation>Nelze přesunout cílový soubor.</translation>
    </message>
    <message>
        <source>Broken alias target.</source>
        <translation>Cíl odkazu chybí.</translation>
    </message>
    <message>
        <source>Can&apos;t delete target.</source>
        <translation>Cíl nelze smazat.</translation>
    </message>
    <message>
        <source>Can&apos;t create empty archive.</source>
        <translation>Nelze vytvořit prázdný archiv.</translation>
    </message>
    <message>
        <source>Can&apos;t extract encrypted RAR archive: RAR decryption isn&apos;t supported.</source>
        <translation>Šifrovaný archiv RAR nelze rozbalit: dešifrování RAR není podporováno.</translation>
    </message>
    <message>
        <source>This archive consists of several parts, each in separate file.</source>
        <translation>Tento archiv se skládá z několika částí, každá v samostatném souboru.</translation>
    </message>
    <message>
        <source>Cannot find some parts of the archive.</source>
        <translation>Některé části archivu nelze najít.</translation>
    </message>
    <message>
        <source>Try to find missing files and extract again.</source>
        <translation>Najděte chybějící soubory a rozbalte znovu.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Chyba!</translation>
    </message>
    <message>
        <source>Cannot extract files from archive.</source>
        <translation>Soubory z archivu nelze rozbalit.</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>Archiv nelze otevřít.</translation>
    </message>
</context>
<context>
    <name>FileProperties</name>
    <message>
        <source>File Properties</source>
        <translation>Vlastnosti souboru</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Umístění:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Velikost:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Obsahuje:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Vytvořeno:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Změněno:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Poslední přístup:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Atributy:</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Jen pro čtení</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Skrytý</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>GuiQuestions</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be changed in &quot;%2&quot;: %3.</source>
        <translation>Archiv „%1“ nelze v „%2“ změnit: %3.</translation>
    </message>
    <message>
        <source>Save the changed archive in another place?</source>
        <translation>Uložit změněný archiv jinam?</translation>
    </message>
    <message>
        <source>The archive cannot be changed</source>
        <translation>Archiv nelze změnit</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be saved in &quot;%2&quot;: %3.</source>
        <translation>Archiv „%1“ nelze v „%2“ uložit: %3.</translation>
    </message>
    <message>
        <source>Choose another place?</source>
        <translation>Zvolit jiné místo?</translation>
    </message>
    <message>
        <source>The archive cannot be saved</source>
        <translation>Archiv nelze uložit</translation>
    </message>
</context>
<context>
    <name>GuiUsage</name>
    <message>
        <source>Usage:</source>
        <translation>Použití:</translation>
    </message>
    <message>
        <source>Opens the main window on the last location.</source>
        <translation>Otevře hlavní okno v posledním umístění.</translation>
    </message>
    <message>
        <source>The same, with the welcome dialog.</source>
        <translation>Totéž, s uvítacím dialogem.</translation>
    </message>
    <message>
        <source>Applies the preferred open action to the file PATH; a folder opens in the main window.</source>
        <translation>Použije upřednostňovanou akci otevření na soubor PATH; složka se otevře v hlavním okně.</translation>
    </message>
    <message>
        <source>Opens FILE in the main window.</source>
        <translation>Otevře FILE v hlavním okně.</translation>
    </message>
    <message>
        <source>Extracts the archives into DESTINATION; -SHOW opens it afterwards.</source>
        <translation>Rozbalí archivy do DESTINATION; -SHOW jej poté otevře.</translation>
    </message>
    <message>
        <source>Creates ARCHIVE from the sources.</source>
        <translation>Vytvoří ARCHIVE ze zdrojů.</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>Zobrazí tento text.</translation>
    </message>
    <message>
        <source>@LIST names a UTF-8 file with one path a line. Commands, options, /welcome and /view are matched in any letter case.</source>
        <translation>@LIST označuje soubor UTF-8 s jednou cestou na řádek. Příkazy, volby, /welcome a /view se rozpoznávají bez ohledu na velikost písmen.</translation>
    </message>
    <message>
        <source>An ARCHIVE or DESTINATION that begins with &quot;*&quot; is chosen in a dialog that starts with the rest.</source>
        <translation>ARCHIVE nebo DESTINATION začínající „*“ se vybírá v dialogu, který začíná zbytkem.</translation>
    </message>
</context>
<context>
    <name>ItemFailure</name>
    <message>
        <source>RAR decryption is not available</source>
        <translation>Dešifrování RAR není k dispozici</translation>
    </message>
    <message>
        <source>the data of this entry is damaged (CRC or size mismatch)</source>
        <translation>data této položky jsou poškozená (nesouhlasí CRC nebo velikost)</translation>
    </message>
    <message>
        <source>cannot open an archive part</source>
        <translation>nelze otevřít část archivu</translation>
    </message>
    <message>
        <source>archive part not open</source>
        <translation>část archivu není otevřená</translation>
    </message>
    <message>
        <source>cannot read an archive part</source>
        <translation>nelze číst část archivu</translation>
    </message>
    <message>
        <source>damaged headers</source>
        <translation>poškozené hlavičky</translation>
    </message>
    <message>
        <source>its extended header cannot be read, so its own name is not known</source>
        <translation>jeho rozšířenou hlavičku nelze přečíst, a proto jeho vlastní název není znám</translation>
    </message>
    <message>
        <source>a sparse file of a pax archive is not extracted</source>
        <translation>řídký soubor archivu pax se nerozbaluje</translation>
    </message>
    <message>
        <source>unsupported compression method</source>
        <translation>nepodporovaná metoda komprese</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>chyba dat</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>chyba CRC</translation>
    </message>
    <message>
        <source>its data is not in the archive</source>
        <translation>jeho data nejsou v archivu</translation>
    </message>
    <message>
        <source>unexpected end of data</source>
        <translation>neočekávaný konec dat</translation>
    </message>
    <message>
        <source>data after the end of its data</source>
        <translation>data za koncem jeho dat</translation>
    </message>
    <message>
        <source>its data is not what the archive says</source>
        <translation>jeho data neodpovídají údajům archivu</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>nesprávné heslo</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>chyba %1</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, which is outside what is extracted</source>
        <translation>odkazuje na „%1“, který je mimo rozbalované položky</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;: %2</source>
        <translation>odkazuje na „%1“: %2</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, a file this extraction did not write</source>
        <translation>odkazuje na „%1“, soubor, který toto rozbalení nezapsalo</translation>
    </message>
    <message>
        <source>self-linked directory</source>
        <translation>složka odkazující sama na sebe</translation>
    </message>
    <message>
        <source>%1 bytes read where the archive says %2</source>
        <translation>přečteno %1 bajtů, archiv uvádí %2</translation>
    </message>
    <message>
        <source>its data overlaps that of &quot;%1&quot;</source>
        <translation>jeho data se překrývají s daty „%1“</translation>
    </message>
    <message>
        <source>its local header names it &quot;%1&quot;</source>
        <translation>jeho místní hlavička jej nazývá „%1“</translation>
    </message>
    <message>
        <source>its data does not decode or fails its check</source>
        <translation>jeho data nelze dekódovat nebo neprošla kontrolou</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored under the same name</source>
        <translation>„%1“ je uložen pod stejným názvem</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>jeho název obsahuje znak NUL</translation>
    </message>
    <message>
        <source>its path holds an empty name</source>
        <translation>jeho cesta obsahuje prázdný název</translation>
    </message>
    <message>
        <source>its path leads outside the destination folder</source>
        <translation>jeho cesta vede mimo cílovou složku</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link out of the destination folder</source>
        <translation>jeho cesta vede přes symbolický odkaz mimo cílovou složku</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link whose target does not exist</source>
        <translation>jeho cesta vede přes symbolický odkaz, jehož cíl neexistuje</translation>
    </message>
    <message>
        <source>devices and FIFOs are not extracted</source>
        <translation>zařízení a FIFO se nerozbalují</translation>
    </message>
    <message>
        <source>an earlier item of the same name was extracted and is kept</source>
        <translation>dřívější položka se stejným názvem byla rozbalena a zůstává</translation>
    </message>
    <message>
        <source>a folder holds the name</source>
        <translation>tento název má složka</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is a file that an earlier item was extracted to, which is kept</source>
        <translation>jeho složka „%1“ je soubor, do kterého byla rozbalena dřívější položka, a ten zůstává</translation>
    </message>
    <message>
        <source>no password was given</source>
        <translation>nebylo zadáno heslo</translation>
    </message>
    <message>
        <source>password verifier mismatch</source>
        <translation>nesouhlasí ověřovací údaj hesla</translation>
    </message>
    <message>
        <source>damaged data, or a wrong password</source>
        <translation>poškozená data nebo nesprávné heslo</translation>
    </message>
    <message>
        <source>%1, or a wrong password</source>
        <translation>%1 nebo nesprávné heslo</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>poškozená hlavička</translation>
    </message>
    <message>
        <source>its extended header is damaged</source>
        <translation>jeho rozšířená hlavička je poškozená</translation>
    </message>
    <message>
        <source>no tar header before byte %1</source>
        <translation>žádná hlavička tar před bajtem %1</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 na bajtu %2</translation>
    </message>
    <message>
        <source>unexpected end of archive</source>
        <translation>neočekávaný konec archivu</translation>
    </message>
    <message>
        <source>unknown file type %1, not extracted</source>
        <translation>neznámý typ souboru %1, nerozbaleno</translation>
    </message>
    <message>
        <source>the start of the archive is missing</source>
        <translation>chybí začátek archivu</translation>
    </message>
</context>
<context>
    <name>MoveFilesDlg</name>
    <message>
        <source>Move</source>
        <translation>Přesunout</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Přeskočit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Move all</source>
        <translation>Přesunout vše</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Přeskočit vše</translation>
    </message>
</context>
<context>
    <name>MyMain</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Soubor nelze otevřít.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Tento zástupce již nebude správně fungovat a bude odebrán ze seznamu nedávných archivů.</translation>
    </message>
    <message>
        <source>File or folder &quot;%1&quot; not found.</source>
        <translation>Soubor nebo složka „%1“ nebyla nalezena.</translation>
    </message>
    <message>
        <source>ZqManager: cannot connect to the X display &quot;%1&quot;.</source>
        <translation>ZqManager: nelze se připojit k X displeji „%1“.</translation>
    </message>
</context>
<context>
    <name>NewArchiveDlg</name>
    <message>
        <source>New archive parameters</source>
        <translation>Parametry nového archivu</translation>
    </message>
    <message>
        <source>Select archive name and options</source>
        <translation>Zvolte název a možnosti archivu</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procházet...</translation>
    </message>
    <message>
        <source>Archive format</source>
        <translation>Formát archivu</translation>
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
        <translation>Rozdělit archiv</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Přidat heslo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show symbols</source>
        <translation>Zobrazit znaky</translation>
    </message>
    <message>
        <source>Compression mode</source>
        <translation>Režim komprese</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Více možností</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Spustit!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Zq Settings</source>
        <translation>Nastavení Zq</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Archive Password</source>
        <translation>Heslo archivu</translation>
    </message>
    <message>
        <source>This archive is password protected!</source>
        <translation>Tento archiv je chráněn heslem!</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <translation>Název archivu:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Název souboru:</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Chcete-li pokračovat, požádejte autora archivu o heslo.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>zobrazit znaky</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>PasswordVerifyDlg</name>
    <message>
        <source>Password verify</source>
        <translation>Ověření hesla</translation>
    </message>
    <message>
        <source>Verify archive password</source>
        <translation>Ověřit heslo archivu</translation>
    </message>
    <message>
        <source>Entered text does not match archive password</source>
        <translation>Zadaný text neodpovídá heslu archivu</translation>
    </message>
    <message>
        <source>Please type the password again</source>
        <translation>Zadejte heslo znovu</translation>
    </message>
    <message>
        <source>This archive will be encrypted with password.</source>
        <translation>Tento archiv bude zašifrován heslem.</translation>
    </message>
    <message>
        <source>You will need to know the password to open the archive later.</source>
        <translation>Heslo budete později potřebovat k otevření archivu.</translation>
    </message>
    <message>
        <source>Please make sure you memorize or write it down somewhere.</source>
        <translation>Heslo si zapamatujte nebo si ho někam zapište.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Archives (</source>
        <translation>Archivy (</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Všechny soubory</translation>
    </message>
    <message>
        <source>Choose archive</source>
        <comment>IDS_TOOLS_CHOOSE_ARCHIVE</comment>
        <translation>Vybrat archiv</translation>
    </message>
    <message>
        <source>bytes</source>
        <comment>IDS_BYTES</comment>
        <translation>bajtů</translation>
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
        <translation>Archivace...</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <comment>IDS_BW_EXTRACTING</comment>
        <translation>Rozbalování...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <comment>IDS_BW_COPYING</comment>
        <translation>Kopírování...</translation>
    </message>
    <message>
        <source>Moving...</source>
        <comment>IDS_BW_MOVING</comment>
        <translation>Přesouvání...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <comment>IDS_BW_DELETING</comment>
        <translation>Odstraňování...</translation>
    </message>
    <message>
        <source>Repacking...</source>
        <comment>IDS_BW_REPACKING</comment>
        <translation>Přebalování...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_ARCHIVING_OF</comment>
        <translation>Archivace (%1 z %2)...</translation>
    </message>
    <message>
        <source>Extracting (%1 of %2)...</source>
        <comment>IDS_BW_EXTRACTING_OF</comment>
        <translation>Rozbalování (%1 z %2)...</translation>
    </message>
    <message>
        <source>Copying (%1 of %2)...</source>
        <comment>IDS_BW_COPYING_OF</comment>
        <translation>Kopírování (%1 z %2)...</translation>
    </message>
    <message>
        <source>Moving (%1 of %2)...</source>
        <comment>IDS_BW_MOVING_OF</comment>
        <translation>Přesouvání (%1 z %2)...</translation>
    </message>
    <message>
        <source>Deleting (%1 of %2)...</source>
        <comment>IDS_BW_DELETING_OF</comment>
        <translation>Odstraňování (%1 z %2)...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_REPACKING_OF</comment>
        <translation>Archivace (%1 z %2)...</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_ARCHIVING_ONE</comment>
        <translation>Archivace: %1</translation>
    </message>
    <message>
        <source>Extracting: %1</source>
        <comment>IDS_BW_EXTRACTING_ONE</comment>
        <translation>Rozbalování: %1</translation>
    </message>
    <message>
        <source>Copying: %1</source>
        <comment>IDS_BW_COPYING_ONE</comment>
        <translation>Kopírování: %1</translation>
    </message>
    <message>
        <source>Moving: %1</source>
        <comment>IDS_BW_MOVING_ONE</comment>
        <translation>Přesouvání: %1</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <comment>IDS_BW_DELETING_ONE</comment>
        <translation>Odstraňování: %1</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_REPACKING_ONE</comment>
        <translation>Archivace: %1</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <comment>IDS_BW_COMPRESSED_SIZE</comment>
        <translation>Komprimovaná velikost:</translation>
    </message>
    <message>
        <source>Extracted size:</source>
        <comment>IDS_BW_EXTRACTED_SIZE</comment>
        <translation>Rozbalená velikost:</translation>
    </message>
    <message>
        <source>Copied size:</source>
        <comment>IDS_BW_COPIED_SIZE</comment>
        <translation>Zkopírovaná velikost:</translation>
    </message>
    <message>
        <source>Moved size:</source>
        <comment>IDS_BW_MOVED_SIZE</comment>
        <translation>Přesunutá velikost:</translation>
    </message>
    <message>
        <source>Deleted size:</source>
        <comment>IDS_BW_DELETED_SIZE</comment>
        <translation>Odstraněná velikost:</translation>
    </message>
    <message>
        <source>Repacked size:</source>
        <comment>IDS_BW_REPACKED_SIZE</comment>
        <translation>Přebalená velikost:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <comment>IDS_BW_ORIGINAL_SIZE</comment>
        <translation>Původní velikost:</translation>
    </message>
    <message>
        <source>Unpacked size:</source>
        <comment>IDS_UNPACKED_SIZE</comment>
        <translation>Nekomprimovaná velikost:</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_ARCHIVENG_COMPLETED</comment>
        <translation>Archivace dokončena</translation>
    </message>
    <message>
        <source>Extracting completed</source>
        <comment>IDS_BW_EXTRACTING_COMPLETED</comment>
        <translation>Rozbalení dokončeno</translation>
    </message>
    <message>
        <source>Copying completed</source>
        <comment>IDS_BW_COPYING_COMPLETED</comment>
        <translation>Kopírování dokončeno</translation>
    </message>
    <message>
        <source>Moving completed</source>
        <comment>IDS_BW_MOVING_COMPLETED</comment>
        <translation>Přesun dokončen</translation>
    </message>
    <message>
        <source>Deleting completed</source>
        <comment>IDS_BW_DELETING_COMPLETED</comment>
        <translation>Odstranění dokončeno</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_REPACKING_COMPLETED</comment>
        <translation>Archivace dokončena</translation>
    </message>
    <message>
        <source>Building files list</source>
        <comment>IDS_FCMW_BUILDING_FILES_LIST</comment>
        <translation>Vytváření seznamu souborů</translation>
    </message>
    <message>
        <source>byte</source>
        <comment>IDS_BYTE</comment>
        <translation>bajt</translation>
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
        <translation>během čtení se změnil</translation>
    </message>
</context>
<context>
    <name>SpecialFileKind</name>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>pojmenovaná roura, ne běžný soubor</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>soket, ne běžný soubor</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>znakové zařízení, ne běžný soubor</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>blokové zařízení, ne běžný soubor</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>není běžný soubor</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>File name too long</source>
        <translation>Příliš dlouhý název souboru</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Přístup odepřen</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operace není povolena</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Na zařízení není volné místo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Překročena disková kvóta</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Souborový systém je jen pro čtení</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Soubor nebo složka neexistuje</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Není složkou</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Je složkou</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Soubor již existuje</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Chyba vstupu/výstupu</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Příliš mnoho úrovní symbolických odkazů</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Soubor je příliš velký</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Neplatný argument</translation>
    </message>
</context>
<context>
    <name>USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg</name>
    <message>
        <source>&gt; 1 day</source>
        <comment>IDS_BPD_HUGE_TIME</comment>
        <translation>&gt; 1 den</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>IDS_BPD_CLOSE</comment>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>IDS_BPD_COMPLETED</comment>
        <translation>Dokončeno</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Nezapsáno:</translation>
    </message>
    <message numerus="yes">
        <source>with %n error(s)</source>
        <translation>
            <numerusform>s %n chybou</numerusform>
            <numerusform>s %n chybami</numerusform>
            <numerusform>s %n chybami</numerusform>
        </translation>
    </message>
    <message>
        <source>Calculating...</source>
        <comment>IDS_BPD_CALCULATING</comment>
        <translation>Výpočet...</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hodina</numerusform>
            <numerusform>%n hodiny</numerusform>
            <numerusform>%n hodin</numerusform>
        </translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>IDS_PBD_RESUME</comment>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>IDS_BPD_PAUSE</comment>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <comment>IDS_BPD_ARE_YOU_SURE</comment>
        <translation>Opravdu chcete operaci přerušit?</translation>
    </message>
    <message>
        <source>Error extracting %1</source>
        <translation>Chyba při rozbalování %1</translation>
    </message>
    <message>
        <source>Extraction error</source>
        <translation>Chyba rozbalení</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Je vyžadováno heslo</translation>
    </message>
    <message>
        <source>Finished with errors</source>
        <translation>Skončeno s chybami</translation>
    </message>
</context>
<context>
    <name>ZqARC</name>
    <message>
        <source>&amp;Open &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_OPEN</comment>
        <translation>&amp;Otevřít „%1“</translation>
    </message>
    <message>
        <source>Extract &amp;here</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Rozbalit &amp;sem</translation>
    </message>
    <message>
        <source>&amp;Extract to &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_TO</comment>
        <translation>&amp;Rozbalit do „%1“</translation>
    </message>
    <message>
        <source>Extract to &amp;new folder...</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Rozbalit do &amp;nové složky...</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zip&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Vytvořit archiv „%1.&amp;zip“</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zq&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_Zq</comment>
        <translation>Vytvořit archiv „%1.&amp;zq“</translation>
    </message>
    <message>
        <source>Create custom &amp;archive...</source>
        <comment>IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE</comment>
        <translation>Vytvořit vlastní &amp;archiv...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>IDS_DRAG_DROP_COPY</comment>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <comment>IDS_DRAG_DROP_MOVE</comment>
        <translation>&amp;Přesunout</translation>
    </message>
    <message>
        <source>Create &amp;shortcut here</source>
        <comment>IDS_DRAG_DROP_CREATE_LINK_HERE</comment>
        <translation>Vytvořit &amp;zástupce zde</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Can&apos;t rename &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_CANNOTRENAME</comment>
        <translation>Nelze přejmenovat &lt;</translation>
    </message>
    <message>
        <source>&gt; to &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_TO</comment>
        <translation>&gt; na &lt;</translation>
    </message>
    <message>
        <source>&gt;.</source>
        <translation>&gt;.</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>IDS_Zq_ARC_CLASS_COMPUTER</comment>
        <translation>Počítač</translation>
    </message>
    <message>
        <source>Devices</source>
        <comment>IDS_Zq_ARC_CLASS_DEVICES</comment>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files</source>
        <comment>IDS_STATUS_BAR_STR</comment>
        <translation>Vybráno    %1    v    %2    položkách.        Celkem:    %3    složek    %4   v    %5    souborech</translation>
    </message>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Kde získám heslo?</translation>
    </message>
    <message>
        <source>Choose files</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_FILES</comment>
        <translation>Vybrat soubory</translation>
    </message>
    <message>
        <source>The archive the items were copied from cannot be opened.</source>
        <translation>Archiv, ze kterého byly položky zkopírovány, nelze otevřít.</translation>
    </message>
    <message>
        <source>The copied items are no longer in the archive.</source>
        <translation>Zkopírované položky již v archivu nejsou.</translation>
    </message>
    <message>
        <source>&amp;System menu</source>
        <comment>IDS_Zq_ARC_SYSTEM_MENU</comment>
        <translation>&amp;Systémová nabídka</translation>
    </message>
    <message>
        <source>Extract to separate folders</source>
        <comment>IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Rozbalit do samostatných složek</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCLASS</comment>
        <translation>Rozbalit do</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCALSS</comment>
        <translation>Rozbalit do</translation>
    </message>
    <message>
        <source>Choose extraction directory</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_EXTRACTION_DIR</comment>
        <translation>Zvolit složku pro rozbalení</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>IDS_ZqARCCLASS_NEW_FOLDER</comment>
        <translation>Nová složka</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>IDS_Zq_ARC_CLASS_WARNING</comment>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>No program could open the file.</source>
        <translation>Soubor nedokázal otevřít žádný program.</translation>
    </message>
    <message>
        <source>The file browser could not be started.</source>
        <translation>Prohlížeč souborů nelze spustit.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>The terminal could not be started.</source>
        <translation>Terminál nelze spustit.</translation>
    </message>
    <message>
        <source>External editor is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_EDITOR_MISSING</comment>
        <translation>Externí editor není nastaven. Chcete ho nastavit nyní?</translation>
    </message>
    <message>
        <source>External viewer is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_VIEWER_MISSING</comment>
        <translation>Externí prohlížeč není nastaven. Chcete ho nastavit nyní?</translation>
    </message>
    <message>
        <source>The external editor could not be started.</source>
        <translation>Externí editor nelze spustit.</translation>
    </message>
    <message>
        <source>The external viewer could not be started.</source>
        <translation>Externí prohlížeč nelze spustit.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Soubor nelze otevřít.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Tento zástupce již nebude správně fungovat a bude odebrán ze seznamu nedávných archivů.</translation>
    </message>
    <message>
        <source>Path is not correct</source>
        <translation>Cesta není správná</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <comment>IDS_PDF_WRONG_PASSWORD</comment>
        <translation>Nesprávné heslo</translation>
    </message>
    <message>
        <source>Cannot open file, the password does not match</source>
        <comment>IDS_PDF_PASSWORD_DOES_NOT_MATCH</comment>
        <translation>Soubor nelze otevřít, heslo nesouhlasí</translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Název souboru: </translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>IDS_PREVIEW_FILE_NAME</comment>
        <translation>Název souboru:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <comment>IDS_PREVIEW_FOLDER_NAME</comment>
        <translation>Název složky:</translation>
    </message>
    <message>
        <source>Save the new archive as</source>
        <translation>Uložit nový archiv jako</translation>
    </message>
    <message>
        <source>The changed file was not saved into the archive. Your changes are kept in &quot;%1&quot;; you will be asked again when you return to this window.</source>
        <comment>IDS_EDITED_FILE_NOT_SAVED</comment>
        <translation>Změněný soubor nebyl uložen do archivu. Vaše změny jsou uchovány v „%1“; po návratu do tohoto okna budete znovu dotázáni.</translation>
    </message>
    <message>
        <source>Extract</source>
        <comment>IDS_EXTRACT_ZqARCClass</comment>
        <translation>Rozbalit</translation>
    </message>
    <message>
        <source>Extract %1 archives</source>
        <comment>IDS_EXTRACT_ITEMS</comment>
        <translation>Rozbalit archivy (%1)</translation>
    </message>
    <message>
        <source>Separate folders</source>
        <comment>IDS_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Samostatné složky</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>IDS_ACTIONS_ADD</comment>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>&amp;Add to archive</source>
        <comment>IDS_ACTIONS_ADD_TO_ARC</comment>
        <translation>Přid&amp;at do archivu</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>IDS_MAIN_TOOL_BAR_ADD_ICON</comment>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <comment>IDS_CREATE_ARCHIVE_MENU_BAR</comment>
        <translation>Vytvořit &amp;archiv</translation>
    </message>
    <message>
        <source>Codepage: %1</source>
        <comment>IDS_Zq_ARC_CLASS_CODEPAGE</comment>
        <translation>Znaková sada: %1</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>IDS_SHOW_PREVIEW</comment>
        <translation>Zobrazit náhled</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <comment>IDS_HIDE_PREVIEW</comment>
        <translation>Skrýt náhled</translation>
    </message>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot;: the folder &quot;%2&quot; cannot be written.</source>
        <translation>Složku „%1“ nelze vytvořit: do složky „%2“ nelze zapisovat.</translation>
    </message>
    <message>
        <source>Damaged entries: %1</source>
        <translation>Poškozené položky: %1</translation>
    </message>
    <message>
        <source>Waiting for another operation on this archive to end</source>
        <translation>Čeká se na dokončení jiné operace s tímto archivem</translation>
    </message>
    <message>
        <source>Another operation is using this archive</source>
        <translation>Tento archiv používá jiná operace</translation>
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
        <translation>Název</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Změněno</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Packed</source>
        <translation>Komprimováno</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Zabezpečeno</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skrýt</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Rozbalit</translation>
    </message>
    <message>
        <source>View as HTML</source>
        <translation>Zobrazit jako HTML</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Název souboru:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <translation>Datum změny:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Velikost:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Auto-preview</source>
        <translation>Automatický náhled</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <translation>Nesprávné heslo, zkuste to znovu</translation>
    </message>
    <message>
        <source>To continue you have to ask the PDF&apos;s creator for the password.</source>
        <translation>Chcete-li pokračovat, požádejte autora PDF o heslo.</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Chcete-li pokračovat, požádejte autora archivu o heslo.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>zobrazit znaky</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Načítání...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>Recent archives</source>
        <translation>Nedávné archivy</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <translation>&amp;Příkazy</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>Rozbalit do</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Panel nástrojů</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Create archive</source>
        <translation>Vytvořit archiv</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Extract Selected</source>
        <translation>Rozbalit vybrané</translation>
    </message>
    <message>
        <source>&amp;About Zq</source>
        <translation>&amp;O aplikaci Zq</translation>
    </message>
    <message>
        <source>About Zq</source>
        <translation>O aplikaci Zq</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ukončit</translation>
    </message>
    <message>
        <source>&amp;Open archive</source>
        <translation>&amp;Otevřít archiv</translation>
    </message>
    <message>
        <source>Open archive</source>
        <translation>Otevřít archiv</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <translation>Vytvořit &amp;archiv</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>&amp;Rozbalit</translation>
    </message>
    <message>
        <source>Extract archive</source>
        <translation>Rozbalit archiv</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Přiřazení souborů</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>&amp;Zkontrolovat aktualizace</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Zkontrolovat aktualizace</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Přejmenovat</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Odstranit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>&amp;Create new folder</source>
        <translation>Vytvořit novou &amp;složku</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Vytvořit novou složku</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>&amp;Spustit</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Nastavení</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Zpětná vazba</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Odeslat zpětnou vazbu</translation>
    </message>
    <message>
        <source>&amp;Tell us what you think</source>
        <translation>Řekněte nám svůj &amp;názor</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Řekněte nám svůj názor</translation>
    </message>
    <message>
        <source>Propertie&amp;s</source>
        <translation>&amp;Vlastnosti</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Vyjmou&amp;t</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>V&amp;ložit</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Ref&amp;resh</source>
        <translation>O&amp;bnovit</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Extract here</source>
        <translation>Rozbalit sem</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Vlastní...</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nová složka</translation>
    </message>
    <message>
        <source>Extract to new folder</source>
        <translation>Rozbalit do nové složky</translation>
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
        <translation>Zobrazit v prohlížeči so&amp;uborů</translation>
    </message>
    <message>
        <source>Show in file browser</source>
        <translation>Zobrazit v prohlížeči souborů</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Test archive</source>
        <translation>O&amp;testovat archiv</translation>
    </message>
    <message>
        <source>Test archive</source>
        <translation>Otestovat archiv</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Calculate folder size</source>
        <translation>Spočítat velikost složky</translation>
    </message>
    <message>
        <source>Name in Standard Folder</source>
        <translation>Název ve standardní složce</translation>
    </message>
    <message>
        <source>Run conso&amp;le here</source>
        <translation>Otevřít ter&amp;minál zde</translation>
    </message>
    <message>
        <source>Run console here</source>
        <translation>Otevřít terminál zde</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Odeslat zpětnou vazbu</translation>
    </message>
    <message>
        <source>Show Content</source>
        <translation>Zobrazit obsah</translation>
    </message>
    <message>
        <source>Delete permane&amp;ntly</source>
        <translation>Odstranit &amp;trvale</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Open in external viewer</source>
        <translation>Otevřít v externím prohlížeči</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open in external editor</source>
        <translation>Otevřít v externím editoru</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Rozbalit a ignorovat chyby</translation>
    </message>
    <message>
        <source>Create &amp;separate archive for each folder</source>
        <translation>Vytvořit samostatný archiv pro &amp;každou složku</translation>
    </message>
    <message>
        <source>Create separate archives for each folder</source>
        <translation>Vytvořit samostatné archivy pro každou složku</translation>
    </message>
    <message>
        <source>Extract to ...</source>
        <translation>Rozbalit do ...</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>Aktuální složka</translation>
    </message>
    <message>
        <source>Extract to current folder</source>
        <translation>Rozbalit do aktuální složky</translation>
    </message>
    <message>
        <source>Archive name folder</source>
        <translation>Složka s názvem archivu</translation>
    </message>
    <message>
        <source>Extract to custom folder</source>
        <translation>Rozbalit do vlastní složky</translation>
    </message>
    <message>
        <source>Extract to name</source>
        <translation>Rozbalit do složky s názvem</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <translation>Skrýt náhled</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>EULA &amp;&amp; Privacy Policy</source>
        <translation>Licenční smlouva &amp;&amp; Zásady ochrany osobních údajů</translation>
    </message>
</context>
<context>
    <name>ZqDragMimeData</name>
    <message>
        <source>The drop was given up</source>
        <translation>Přetažení bylo vzdáno</translation>
    </message>
    <message>
        <source>The program the items were dropped on stopped waiting for them before they were extracted, and received none of them.</source>
        <translation>Program, na který byly položky přetaženy, na ně přestal čekat dříve, než byly rozbaleny, a nedostal žádnou z nich.</translation>
    </message>
</context>
</TS>
