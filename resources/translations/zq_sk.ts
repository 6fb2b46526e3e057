<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Zq</source>
        <translation>O aplikácii Zq</translation>
    </message>
    <message>
        <source>Zq</source>
        <translation>Zq</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
</context>
<context>
    <name>BaseProgressDlg</name>
    <message>
        <source>Archiving...    Completed</source>
        <translation>Archivácia...    Dokončené</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Uplynutý čas:</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation>Zostávajúci čas:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>Pôvodná veľkosť:</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <translation>Komprimovaná veľkosť:</translation>
    </message>
    <message>
        <source>close this window when finished</source>
        <translation>po dokončení zavrieť toto okno</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastaviť</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Prerušiť</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizovať</translation>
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
        <translation>archív</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Nesprávne heslo, povolené sú iba latinské znaky</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>IDS_STORE</comment>
        <translation>Iba uložiť</translation>
    </message>
    <message>
        <source>Smart</source>
        <comment>IDS_SMART</comment>
        <translation>Inteligentná</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>IDS_CLASSIC</comment>
        <translation>Klasická</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>IDS_MAXIMUM</comment>
        <translation>Maximálna</translation>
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
        <translation>Veľkosť musí byť celé číslo medzi 64kb a 10^20 - 1.
Môžete použiť prípony KB, MB, GB, TB.</translation>
    </message>
    <message>
        <source>Choose archive target directory</source>
        <comment>IDS_AD_CHOOSE_ARCHIVE_TARGET</comment>
        <translation>Vybrať cieľový priečinok archívu</translation>
    </message>
    <message>
        <source>Less options</source>
        <comment>IDS_LESS_OPTIONS</comment>
        <translation>Menej možností</translation>
    </message>
    <message>
        <source>More options</source>
        <comment>IDS_MORE_OPTIONS</comment>
        <translation>Viac možností</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Invalid size.
Note: volume size should be an integer
between 64kb and 10^20 - 1 bytes.</source>
        <comment>IDS_AD_INVALID_SIZE</comment>
        <translation>Neplatná veľkosť.
Poznámka: veľkosť zväzku musí byť celé číslo
medzi 64kb a 10^20 - 1 bajtov.</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <comment>IDS_ARC_DLG_1</comment>
        <translation>Nesprávne heslo, povolené sú iba latinské znaky</translation>
    </message>
    <message>
        <source>This version of Zq does not support Unicode passwords for ZIP.</source>
        <comment>IDS_ARC_DLG_2</comment>
        <translation>Táto verzia Zq nepodporuje heslá v Unicode pre ZIP.</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Znaky hesla sú prípustné</translation>
    </message>
</context>
<context>
    <name>CArchiveContentWidget</name>
    <message>
        <source>Not-Protected</source>
        <translation>Nechránené</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznáme</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Chránené</translation>
    </message>
</context>
<context>
    <name>CArchiveRebuild</name>
    <message>
        <source>1 entry could not be read, the archive was left as it was</source>
        <translation>1 položku sa nepodarilo prečítať, archív zostal bez zmeny</translation>
    </message>
    <message>
        <source>%1 entries could not be read, the archive was left as it was</source>
        <translation>Počet položiek, ktoré sa nepodarilo prečítať: %1, archív zostal bez zmeny</translation>
    </message>
    <message>
        <source>the archive was left as it was</source>
        <translation>archív zostal bez zmeny</translation>
    </message>
</context>
<context>
    <name>CAskRepackDlg</name>
    <message>
        <source>Cannot edit %1 archive</source>
        <translation>Archív %1 nemožno upraviť</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <translation>Archív Rar nemožno meniť ani upravovať.
Ide o právne obmedzenie licencie rar.
Žiaľ, s tým nemôžeme nič urobiť.

Namiesto toho môžete tento archív previesť na .zq alebo .zip,
všetky zmeny sa uložia do nového súboru.</translation>
    </message>
    <message>
        <source>Save as .zq</source>
        <translation>Uložiť ako .zq</translation>
    </message>
    <message>
        <source>Save as .zip</source>
        <translation>Uložiť ako .zip</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Cannot edit %1 archive</source>
        <comment>IDS_ASKREP_TITLE</comment>
        <translation>Archív %1 nemožno upraviť</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_DESCRIPTION</comment>
        <translation>Archív Rar nemožno meniť ani upravovať.
Ide o právne obmedzenie licencie rar.
Žiaľ, s tým nemôžeme nič urobiť.

Namiesto toho môžete tento archív previesť na .zq alebo .zip,
všetky zmeny sa uložia do nového súboru.</translation>
    </message>
    <message>
        <source>%1 archive cannot be modified or edited.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_NOTRAR_DESCRIPTION</comment>
        <translation>Archív %1 nemožno meniť ani upravovať.

Namiesto toho môžete tento archív previesť na .zq alebo .zip,
všetky zmeny sa uložia do nového súboru.</translation>
    </message>
</context>
<context>
    <name>CCmdProcessor</name>
    <message>
        <source>Choose extraction directory</source>
        <translation>Vybrať priečinok na rozbalenie</translation>
    </message>
</context>
<context>
    <name>CCreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <comment>IDS_CREATE_NEW_FOLDER_TITLE</comment>
        <translation>Vytvoriť nový priečinok</translation>
    </message>
</context>
<context>
    <name>CDeleteFilesDlg</name>
    <message>
        <source>Are you sure you want to delete selected file?</source>
        <comment>IDS_DD_SURE_TO_DELETE_FILE</comment>
        <translation>Naozaj chcete odstrániť vybraný súbor?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected folder?</source>
        <comment>IDS_DD_DELETE_SEL_FOLDER</comment>
        <translation>Naozaj chcete odstrániť vybraný priečinok?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <comment>IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS</comment>
        <translation>Naozaj chcete odstrániť vybrané položky?</translation>
    </message>
    <message>
        <source>Unable to delete file.</source>
        <comment>IDS_DD_UDELETE_FILE</comment>
        <translation>Súbor nemožno odstrániť.</translation>
    </message>
    <message>
        <source>Unable to delete folder.</source>
        <comment>IDS_DD_UNDELETE_FOLDER</comment>
        <translation>Priečinok nemožno odstrániť.</translation>
    </message>
    <message>
        <source>Unable to delete multiple items</source>
        <comment>IDS_DD_UNABLE_TO_DELETE_MUL_TEMS</comment>
        <translation>Viacero položiek nemožno odstrániť</translation>
    </message>
    <message>
        <source>Unable to move file to the trash.</source>
        <comment>IDS_DD_UNMOVE_TO_TRASH_FILE</comment>
        <translation>Súbor nemožno presunúť do koša.</translation>
    </message>
    <message>
        <source>Unable to move folder to the trash.</source>
        <comment>IDS_UN_MOVE_TO_TRASH</comment>
        <translation>Priečinok nemožno presunúť do koša.</translation>
    </message>
    <message>
        <source>Unable to move multiple items to trash</source>
        <comment>IDS_DD_UNABLE_TO_MOVE</comment>
        <translation>Viacero položiek nemožno presunúť do koša</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to delete this file?</source>
        <comment>IDS_DD_FILE_IS_READ_ONLY</comment>
        <translation>Vybraný súbor je iba na čítanie. 
Naozaj chcete tento súbor odstrániť?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to delete this folder?</source>
        <comment>IDS_DD_SURE_DELETE_FOLDER</comment>
        <translation>Vybraný priečinok je iba na čítanie. 
Naozaj chcete tento priečinok odstrániť?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to delete the selected items?</source>
        <comment>IDS_DD_READ_ONLY</comment>
        <translation>Aktuálne položky sú iba na čítanie. 
Naozaj chcete vybrané položky odstrániť?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to replace this file?</source>
        <comment>IDS_DD_REPLACE_FILE</comment>
        <translation>Vybraný súbor je iba na čítanie. 
Naozaj chcete tento súbor nahradiť?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to replace this folder?</source>
        <comment>IDS_DD_SURE_REPLACE_FOLDER</comment>
        <translation>Vybraný priečinok je iba na čítanie. 
Naozaj chcete tento priečinok nahradiť?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to replace the selected items?</source>
        <comment>IDS_DD_READ_REPLACE</comment>
        <translation>Aktuálne položky sú iba na čítanie. 
Naozaj chcete vybrané položky nahradiť?</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>IDS_DD_DELETE</comment>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <comment>IDS_DD_MOVE_TO_TRASH</comment>
        <translation>Presunúť do koša</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DD_CANCEL</comment>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Preskočiť</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Preskočiť všetko</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Nahradiť</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Nahradiť všetko</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Odstrániť všetko</translation>
    </message>
    <message>
        <source>This entry is a link</source>
        <comment>IDS_DD_THIS_ENTRY_LINK</comment>
        <translation>Táto položka je odkaz</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_DD_COMPUTING</comment>
        <translation>Prebieha výpočet...</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Názov priečinka:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Názov súboru:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <comment>IDS_DD_DATE_MODIFIED</comment>
        <translation>Dátum zmeny:</translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>IDS_DD_SIZE</comment>
        <translation>Veľkosť:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <comment>IDS_DD_FILES_COUNT</comment>
        <translation>Počet súborov:</translation>
    </message>
    <message>
        <source>Folders count:</source>
        <comment>IDS_DD_FOLDERS_COUNT</comment>
        <translation>Počet priečinkov:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <comment>IDS_DD_TOTAL_SIZE</comment>
        <translation>Celková veľkosť:</translation>
    </message>
</context>
<context>
    <name>CDesktopOpener</name>
    <message>
        <source>xdg-open crashed</source>
        <translation>xdg-open zlyhal</translation>
    </message>
    <message>
        <source>xdg-open exited with code %1</source>
        <translation>xdg-open skončil s kódom %1</translation>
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
        <translation>Systém súborov (%1)</translation>
    </message>
    <message>
        <source>%1 Filesystem</source>
        <translation>Systém súborov %1</translation>
    </message>
</context>
<context>
    <name>CDirArchItemModel</name>
    <message>
        <source>Name</source>
        <comment>IDS_DIR_NAME</comment>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>IDS_DIR_SIZE</comment>
        <translation>Veľkosť</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>IDS_DIR_OTHER</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <comment>IDS_DIR_DATE_MODIFIED</comment>
        <translation>Dátum zmeny</translation>
    </message>
</context>
<context>
    <name>CEncryptionWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Archive is partially encrypted.</source>
        <translation>Archív je zašifrovaný iba čiastočne.</translation>
    </message>
    <message>
        <source>Some files in this archive are NOT password-protected.</source>
        <translation>Niektoré súbory v tomto archíve NIE SÚ chránené heslom.</translation>
    </message>
    <message>
        <source>Those files could have been added or replaced without proper authorization. </source>
        <translation>Tieto súbory mohli byť pridané alebo nahradené bez riadneho oprávnenia. </translation>
    </message>
    <message>
        <source>They do not have secure icons and will be highlighted with red color.</source>
        <translation>Nemajú ikony zabezpečenia a budú zvýraznené červenou farbou.</translation>
    </message>
    <message>
        <source>Thanks for the warning, continue</source>
        <translation>Ďakujem za upozornenie, pokračovať</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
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
        <translation>Rozbaliť a ignorovať chyby</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Show as HTML</source>
        <comment>IDS_PD_HTML</comment>
        <translation>Zobraziť ako HTML</translation>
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
        <translation>Prebieha výpočet...</translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>IDS_FP_DRIVE</comment>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_FOLDER</comment>
        <translation>Priečinok súborov</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_PRPERTIES</comment>
        <translation>Priečinok súborov</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>IDS_FP_FILE</comment>
        <translation>Súbor %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln súbor</numerusform>
            <numerusform>%Ln súbory</numerusform>
            <numerusform>%Ln súborov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln priečinok</numerusform>
            <numerusform>%Ln priečinky</numerusform>
            <numerusform>%Ln priečinkov</numerusform>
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
        <translation>Súbor už existuje. Nahradiť?</translation>
    </message>
    <message>
        <source>New file:</source>
        <translation>Nový súbor:</translation>
    </message>
    <message>
        <source>Original file:</source>
        <translation>Pôvodný súbor:</translation>
    </message>
    <message>
        <source>Replace original file 
with new one</source>
        <translation>Nahradiť pôvodný súbor 
novým</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Nahradiť</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Nahradiť všetko</translation>
    </message>
    <message>
        <source>Keep original file 
and skip new</source>
        <translation>Ponechať pôvodný súbor 
a preskočiť nový</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Preskočiť</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Preskočiť všetko</translation>
    </message>
    <message>
        <source>Keep original file 
and rename new</source>
        <translation>Ponechať pôvodný súbor 
a premenovať nový</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Premenovať</translation>
    </message>
    <message>
        <source>Rename all</source>
        <translation>Premenovať všetko</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Folder with same name already exists</source>
        <comment>IDS_FRD_DIR_HEADER</comment>
        <translation>Priečinok s rovnakým názvom už existuje</translation>
    </message>
    <message>
        <source>Original folder:</source>
        <comment>IDS_FDR_DIR_ORIGINAL_FILE</comment>
        <translation>Pôvodný priečinok:</translation>
    </message>
    <message>
        <source>Replace original folder 
with new file</source>
        <comment>IDS_FRD_DIR_REPLACE_LABEL</comment>
        <translation>Nahradiť pôvodný priečinok 
novým súborom</translation>
    </message>
    <message>
        <source>Keep original folder 
and skip new file</source>
        <comment>IDS_FRD_DIR_KEEP_LABEL</comment>
        <translation>Ponechať pôvodný priečinok 
a preskočiť nový súbor</translation>
    </message>
    <message>
        <source>Keep original folder 
and rename new file</source>
        <comment>IDS_FRD_DIR_RENAME_LABEL</comment>
        <translation>Ponechať pôvodný priečinok 
a premenovať nový súbor</translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>Zq Help</source>
        <translation>Pomocník Zq</translation>
    </message>
</context>
<context>
    <name>CItemExistsDlg</name>
    <message>
        <source>Are you sure?</source>
        <translation>Ste si istí?</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Názov priečinka</translation>
    </message>
    <message>
        <source>Folder already exists.</source>
        <translation>Priečinok už existuje.</translation>
    </message>
    <message>
        <source>Extract anyway?</source>
        <translation>Napriek tomu rozbaliť?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>Án&amp;o</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Premenovať</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušiť</translation>
    </message>
    <message>
        <source>Item already exists.</source>
        <comment>IED_ITEM_EXISTS</comment>
        <translation>Položka už existuje.</translation>
    </message>
    <message>
        <source>Replace existing item?</source>
        <comment>IED_QUESTION_REPLACE</comment>
        <translation>Nahradiť existujúcu položku?</translation>
    </message>
</context>
<context>
    <name>CMoveFilesDlg</name>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to move this folder?</source>
        <comment>IDS_DD_SURE_MOVE_FOLDER</comment>
        <translation>Vybraný priečinok je iba na čítanie. 
Naozaj chcete tento priečinok presunúť?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to move this file?</source>
        <comment>IDS_DD_MOVE_FILE</comment>
        <translation>Vybraný súbor je iba na čítanie. 
Naozaj chcete tento súbor presunúť?</translation>
    </message>
</context>
<context>
    <name>CNewArchiveNameDlg</name>
    <message>
        <source>This archive already exists</source>
        <translation>Tento archív už existuje</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Názov súboru:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Zmenené:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Veľkosť:</translation>
    </message>
    <message>
        <source>Suggested name:</source>
        <translation>Navrhovaný názov:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Nahradiť</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Premenovať</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>COpenActionDlg</name>
    <message>
        <source>Remember my choice and never ask again</source>
        <translation>Zapamätať si voľbu a už sa nepýtať</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Set default action...</source>
        <comment>IDS_OPENACTIONDLG_CPP_OA_LINK</comment>
        <translation>Nastaviť predvolenú akciu...</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) selected</source>
        <translation>
            <numerusform>Vybraný %n priečinok</numerusform>
            <numerusform>Vybrané %n priečinky</numerusform>
            <numerusform>Vybraných %n priečinkov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>Vybraný %n súbor</numerusform>
            <numerusform>Vybrané %n súbory</numerusform>
            <numerusform>Vybraných %n súborov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>Vybraná %n položka</numerusform>
            <numerusform>Vybrané %n položky</numerusform>
            <numerusform>Vybraných %n položiek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archive(s) selected</source>
        <translation>
            <numerusform>Vybraný %n archív</numerusform>
            <numerusform>Vybrané %n archívy</numerusform>
            <numerusform>Vybraných %n archívov</numerusform>
        </translation>
    </message>
    <message>
        <source>Always extract to existing folder</source>
        <translation>Vždy rozbaliť do existujúceho priečinka</translation>
    </message>
    <message>
        <source>View in Zq</source>
        <translation>Zobraziť v Zq</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Separate Folders</source>
        <translation>Samostatné priečinky</translation>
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
        <translation>Nový priečinok...</translation>
    </message>
    <message>
        <source>Existing folder...</source>
        <translation>Existujúci priečinok...</translation>
    </message>
    <message>
        <source>Extract to </source>
        <translation>Rozbaliť do </translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Kde získam heslo?</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Vyžaduje sa heslo</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <comment>IDS_PD_WRONG_PASSWORD</comment>
        <translation>Nesprávne heslo, skúste to znova</translation>
    </message>
    <message>
        <source>Archive is password protected!</source>
        <comment>IDS_PD_PASSWORD_PROTECTED</comment>
        <translation>Archív je chránený heslom!</translation>
    </message>
    <message>
        <source>Archive name: </source>
        <comment>IDS_PD_FILENAME</comment>
        <translation>Názov archívu: </translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Názov súboru: </translation>
    </message>
</context>
<context>
    <name>CProgressDlgManager</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Súbor nemožno čítať ani zapisovať</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Niečo sa pokazilo a ďalší súbor nemožno otvoriť</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Niečo sa pokazilo a ďalší súbor nemožno čítať</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Niečo sa pokazilo a ďalší súbor nemožno zapísať</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zastavené</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was left unchanged.</source>
        <translation>Archív &quot;%1&quot; zostal bez zmeny.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was not created.</source>
        <translation>Archív &quot;%1&quot; nebol vytvorený.</translation>
    </message>
    <message>
        <source>Files extracted to &quot;%1&quot; before the stop: %2</source>
        <translation>Súbory rozbalené do &quot;%1&quot; pred zastavením: %2</translation>
    </message>
    <message>
        <source>Files copied to &quot;%1&quot; before the stop: %2</source>
        <translation>Súbory skopírované do &quot;%1&quot; pred zastavením: %2</translation>
    </message>
    <message>
        <source>Files moved to &quot;%1&quot; before the stop: %2</source>
        <translation>Súbory presunuté do &quot;%1&quot; pred zastavením: %2</translation>
    </message>
</context>
<context>
    <name>CRepackDlg</name>
    <message>
        <source>File in the archive has been changed.</source>
        <comment>IDS_RD_WARNING</comment>
        <translation>Súbor v archíve bol zmenený.</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Názov súboru:</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <comment>IDS_RD_ARCNAME</comment>
        <translation>Názov archívu:</translation>
    </message>
    <message>
        <source>Would you like to save the edited file to the archive?</source>
        <comment>IDS_RD_REQUEST</comment>
        <translation>Chcete upravený súbor uložiť do archívu?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>CRepackProtectedDlg</name>
    <message>
        <source>This archive is password protected!</source>
        <translation>Tento archív je chránený heslom!</translation>
    </message>
    <message>
        <source>Some files in this archive are protected with password.</source>
        <translation>Niektoré súbory v tomto archíve sú chránené heslom.</translation>
    </message>
    <message>
        <source>Would you like to encrypt these new files you are going to add to the archive?</source>
        <translation>Chcete zašifrovať nové súbory, ktoré pridáte do archívu?</translation>
    </message>
    <message>
        <source>Yes, and I want to use old password</source>
        <translation>Áno, chcem použiť staré heslo</translation>
    </message>
    <message>
        <source>I want to re-encrypt all files with new password</source>
        <translation>Chcem znova zašifrovať všetky súbory novým heslom</translation>
    </message>
    <message>
        <source>I want to add new files with their own password</source>
        <translation>Chcem pridať nové súbory s vlastným heslom</translation>
    </message>
    <message>
        <source>Skip encryption, add files without protection</source>
        <translation>Preskočiť šifrovanie, pridať súbory bez ochrany</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Pridať heslo</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Zobraziť heslo</translation>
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
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Nesprávne heslo, povolené sú iba latinské znaky</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Heslo nesmie byť prázdne</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Znaky hesla sú prípustné</translation>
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
        <translation>Zobraziť súbory v Zq</translation>
    </message>
    <message>
        <source>Show files in File Manager</source>
        <comment>SFM_FILE_MANAGER</comment>
        <translation>Zobraziť súbory v správcovi súborov</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>Test archive</source>
        <translation>Otestovať archív</translation>
    </message>
    <message>
        <source>Select another archive</source>
        <translation>Vybrať iný archív</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Prehľadávať...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Checking archive...</source>
        <translation>Kontroluje sa archív...</translation>
    </message>
    <message>
        <source>File is not an archive or is broken.</source>
        <translation>Súbor nie je archív alebo je poškodený.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Neplatné heslo.</translation>
    </message>
    <message>
        <source>Seems like archive is ok.</source>
        <translation>Archív sa zdá byť v poriadku.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read.</source>
        <translation>Archív je poškodený: „%1“ nemožno prečítať.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read (%2).</source>
        <translation>Archív je poškodený: „%1“ nemožno prečítať (%2).</translation>
    </message>
    <message>
        <source>Archive is damaged. Entries that cannot be read: %1.</source>
        <translation>Archív je poškodený. Položky, ktoré nemožno prečítať: %1.</translation>
    </message>
    <message>
        <source>Entries that cannot be read: %1.</source>
        <translation>Položky, ktoré nemožno prečítať: %1.</translation>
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
        <translation>Západné</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Stredoeurópske</translation>
    </message>
    <message>
        <source>Southern European</source>
        <translation>Juhoeurópske</translation>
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
        <translation>Cyrilika</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grécke</translation>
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
        <translation>Čínske</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonské</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Kórejské</translation>
    </message>
    <message>
        <source>Select codepage</source>
        <translation>Vybrať znakovú sadu</translation>
    </message>
</context>
<context>
    <name>CUnarcMan</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Súbor nemožno čítať ani zapisovať</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Niečo sa pokazilo a ďalší súbor nemožno otvoriť</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Niečo sa pokazilo a ďalší súbor nemožno čítať</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Niečo sa pokazilo a ďalší súbor nemožno zapísať</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Skúsiť znova</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Prerušiť</translation>
    </message>
</context>
<context>
    <name>CUpdateAvailableDlg</name>
    <message>
        <source>Zq update available</source>
        <translation>K dispozícii je aktualizácia Zq</translation>
    </message>
</context>
<context>
    <name>CUpdateChecker</name>
    <message>
        <source>No update server is set up for this installation.</source>
        <translation>Pre túto inštaláciu nie je nastavený žiadny aktualizačný server.</translation>
    </message>
    <message>
        <source>This build of Zq has no key to verify updates with.</source>
        <translation>Táto zostava Zq nemá kľúč na overenie aktualizácií.</translation>
    </message>
    <message>
        <source>The update server did not answer within a second.</source>
        <translation>Aktualizačný server neodpovedal do jednej sekundy.</translation>
    </message>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>Aktualizačný server neodpovedal do %1 s.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>Aktualizačný server nie je dostupný (%1).</translation>
    </message>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation>Aktualizačný server odpovedal stavom HTTP %1.</translation>
    </message>
    <message>
        <source>The update server&apos;s answer is not a signed update offer.</source>
        <translation>Odpoveď aktualizačného servera nie je podpísaná ponuka aktualizácie.</translation>
    </message>
</context>
<context>
    <name>CUpdateDownloadedDlg</name>
    <message>
        <source>Zq update downloaded</source>
        <translation>Aktualizácia Zq bola stiahnutá</translation>
    </message>
</context>
<context>
    <name>CUpdateUnavailableDlg</name>
    <message>
        <source>Zq Update</source>
        <translation>Aktualizácia Zq</translation>
    </message>
    <message>
        <source>You are using the latest version, update is not required.</source>
        <translation>Používate najnovšiu verziu, aktualizácia nie je potrebná.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>The check for updates could not be made.</source>
        <translation>Aktualizácie nebolo možné skontrolovať.</translation>
    </message>
</context>
<context>
    <name>CUpdater</name>
    <message>
        <source>The update cannot be downloaded: Zq cannot take the lock that keeps downloads apart. Your cache folder may not be yours alone, or another user may hold the lock.</source>
        <translation>Aktualizáciu nemožno stiahnuť: Zq nemôže získať zámok, ktorý oddeľuje sťahovania. Váš priečinok vyrovnávacej pamäte možno nepatrí len vám alebo zámok drží iný používateľ.</translation>
    </message>
</context>
<context>
    <name>CWelcomeDlg</name>
    <message>
        <source>Welcome</source>
        <translation>Vitajte</translation>
    </message>
</context>
<context>
    <name>CZqFileIconProvider</name>
    <message>
        <source>Symbolic link to file</source>
        <translation>Symbolický odkaz na súbor</translation>
    </message>
    <message>
        <source>Symbolic link to folder</source>
        <translation>Symbolický odkaz na priečinok</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Súbor %1</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Priečinok</translation>
    </message>
    <message>
        <source>Zq archive</source>
        <translation>Archív Zq</translation>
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
        <translation>veľkosť zväzku je príliš malá pre zoznam obsahu archívu, ktorý sa musí zmestiť do prvého zväzku: zvoľte veľkosť zväzku aspoň %1 KB</translation>
    </message>
</context>
<context>
    <name>CreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <translation>Vytvoriť nový priečinok</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>Zadajte názov nového priečinka:</translation>
    </message>
    <message>
        <source>Unable to create folder with current name. Please enter new name.</source>
        <translation>Priečinok s týmto názvom nemožno vytvoriť. Zadajte iný názov.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nový priečinok</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>ER</name>
    <message>
        <source>An error occurred during processing.</source>
        <translation>Pri spracovaní došlo k chybe.</translation>
    </message>
    <message>
        <source>An exception occurred during processing.</source>
        <translation>Pri spracovaní došlo k výnimke.</translation>
    </message>
    <message>
        <source>Archive is damaged or broken.</source>
        <translation>Archív je poškodený.</translation>
    </message>
    <message>
        <source>File too big.</source>
        <translation>Súbor je príliš veľký.</translation>
    </message>
    <message>
        <source>Can&apos;t create archive file.</source>
        <translation>Nedá sa vytvoriť súbor archívu.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Nesprávne heslo.</translation>
    </message>
    <message>
        <source>Can&apos;t create file - access denied.</source>
        <translation>Nedá sa vytvoriť súbor - prístup zamietnutý.</translation>
    </message>
    <message>
        <source>Not enough free space on target disk.</source>
        <translation>Na cieľovom disku nie je dosť voľného miesta.</translation>
    </message>
    <message>
        <source>Archive version isn&apos;t supported by this version of Zq.
 Try to update Zq.</source>
        <translation>Táto verzia archívu nie je podporovaná touto verziou Zq.
 Aktualizujte Zq.</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>Súbor sa nedá prečítať</translation>
    </message>
    <message>
        <source>Can&apos;t write file</source>
        <translation>Súbor sa nedá zapísať</translation>
    </message>
    <message>
        <source>Missing archive parts.</source>
        <translation>Chýbajú časti archívu.</translation>
    </message>
    <message>
        <source>Can&apos;t pack archive to itself.</source>
        <translation>Archív sa nedá zbaliť sám do seba.</translation>
    </message>
    <message>
        <source>This version does not support archiving of links.</source>
        <translation>Táto verzia nepodporuje archiváciu odkazov.</translation>
    </message>
    <message>
        <source>The file is empty. It might have been downloaded incorrectly.</source>
        <translation>Súbor je prázdny. Možno nebol správne stiahnutý.</translation>
    </message>
    <message>
        <source>The file looks like an HTML document instead of being an archive. It might have been downloaded incorrectly.</source>
        <translation>Súbor vyzerá ako dokument HTML, nie ako archív. Možno nebol správne stiahnutý.</translation>
    </message>
    <message>
        <source>Can&apos;t create target directory.</source>
        <translation>Nedá sa vytvoriť cieľový priečinok.</translation>
    </message>
    <message>
        <source>Can&apos;t create target file.</source>
        <translation>Nedá sa vytvoriť cieľový súbor.</translation>
    </message>
    <message>
        <source>Can&apos;t move target file.</source>
        <translation>Nedá sa presunúť cieľový súbor.</translation>
    </message>
    <message>
        <source>Broken alias target.</source>
        <translation>Cieľ odkazu chýba.</translation>
    </message>
    <message>
        <source>Can&apos;t delete target.</source>
        <translation>Cieľ sa nedá odstrániť.</translation>
    </message>
    <message>
        <source>Can&apos;t create empty archive.</source>
        <translation>Nedá sa vytvoriť prázdny archív.</translation>
    </message>
    <message>
        <source>Can&apos;t extract encrypted RAR archive: RAR decryption isn&apos;t supported.</source>
        <translation>Šifrovaný archív RAR sa nedá rozbaliť: dešifrovanie RAR nie je podporované.</translation>
    </message>
    <message>
        <source>This archive consists of several parts, each in separate file.</source>
        <translation>Tento archív sa skladá z niekoľkých častí, každá v samostatnom súbore.</translation>
    </message>
    <message>
        <source>Cannot find some parts of the archive.</source>
        <translation>Niektoré časti archívu sa nedajú nájsť.</translation>
    </message>
    <message>
        <source>Try to find missing files and extract again.</source>
        <translation>Nájdite chýbajúce súbory a rozbaľte znova.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Chyba!</translation>
    </message>
    <message>
        <source>Cannot extract files from archive.</source>
        <translation>Súbory z archívu sa nedajú rozbaliť.</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>Archív sa nedá otvoriť.</translation>
    </message>
</context>
<context>
    <name>FileProperties</name>
    <message>
        <source>File Properties</source>
        <translation>Vlastnosti súboru</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Všeobecné</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Umiestnenie:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Veľkosť:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Obsahuje:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Vytvorené:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Zmenené:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Posledný prístup:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Atribúty:</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Iba na čítanie</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Skrytý</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
</context>
<context>
    <name>GuiQuestions</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be changed in &quot;%2&quot;: %3.</source>
        <translation>Archív „%1“ nemožno v „%2“ zmeniť: %3.</translation>
    </message>
    <message>
        <source>Save the changed archive in another place?</source>
        <translation>Uložiť zmenený archív inam?</translation>
    </message>
    <message>
        <source>The archive cannot be changed</source>
        <translation>Archív nemožno zmeniť</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be saved in &quot;%2&quot;: %3.</source>
        <translation>Archív „%1“ nemožno v „%2“ uložiť: %3.</translation>
    </message>
    <message>
        <source>Choose another place?</source>
        <translation>Vybrať iné miesto?</translation>
    </message>
    <message>
        <source>The archive cannot be saved</source>
        <translation>Archív nemožno uložiť</translation>
    </message>
</context>
<context>
    <name>GuiUsage</name>
    <message>
        <source>Usage:</source>
        <translation>Použitie:</translation>
    </message>
    <message>
        <source>Opens the main window on the last location.</source>
        <translation>Otvorí hlavné okno v poslednom umiestnení.</translation>
    </message>
    <message>
        <source>The same, with the welcome dialog.</source>
        <translation>To isté, s uvítacím dialógom.</translation>
    </message>
    <message>
        <source>Applies the preferred open action to the file PATH; a folder opens in the main window.</source>
        <translation>Použije uprednostňovanú akciu otvorenia na súbor PATH; priečinok sa otvorí v hlavnom okne.</translation>
    </message>
    <message>
        <source>Opens FILE in the main window.</source>
        <translation>Otvorí FILE v hlavnom okne.</translation>
    </message>
    <message>
        <source>Extracts the archives into DESTINATION; -SHOW opens it afterwards.</source>
        <translation>Rozbalí archívy do DESTINATION; -SHOW ho potom otvorí.</translation>
    </message>
    <message>
        <source>Creates ARCHIVE from the sources.</source>
        <translation>Vytvorí ARCHIVE zo zdrojov.</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>Zobrazí tento text.</translation>
    </message>
    <message>
        <source>@LIST names a UTF-8 file with one path a line. Commands, options, /welcome and /view are matched in any letter case.</source>
        <translation>@LIST označuje súbor UTF-8 s jednou cestou na riadok. Príkazy, voľby, /welcome a /view sa rozpoznávajú bez ohľadu na veľkosť písmen.</translation>
    </message>
    <message>
        <source>An ARCHIVE or DESTINATION that begins with &quot;*&quot; is chosen in a dialog that starts with the rest.</source>
        <translation>ARCHIVE alebo DESTINATION, ktoré začína „*“, sa vyberá v dialógu, ktorý začína zvyškom.</translation>
    </message>
</context>
<context>
    <name>ItemFailure</name>
    <message>
        <source>RAR decryption is not available</source>
        <translation>Dešifrovanie RAR nie je k dispozícii</translation>
    </message>
    <message>
        <source>the data of this entry is damaged (CRC or size mismatch)</source>
        <translation>údaje tejto položky sú poškodené (nesúhlasí CRC alebo veľkosť)</translation>
    </message>
    <message>
        <source>cannot open an archive part</source>
        <translation>nie je možné otvoriť časť archívu</translation>
    </message>
    <message>
        <source>archive part not open</source>
        <translation>časť archívu nie je otvorená</translation>
    </message>
    <message>
        <source>cannot read an archive part</source>
        <translation>nie je možné čítať časť archívu</translation>
    </message>
    <message>
        <source>damaged headers</source>
        <translation>poškodené hlavičky</translation>
    </message>
    <message>
        <source>its extended header cannot be read, so its own name is not known</source>
        <translation>jeho rozšírenú hlavičku nie je možné prečítať, preto jeho vlastný názov nie je známy</translation>
    </message>
    <message>
        <source>a sparse file of a pax archive is not extracted</source>
        <translation>riedky súbor archívu pax sa nerozbaľuje</translation>
    </message>
    <message>
        <source>unsupported compression method</source>
        <translation>nepodporovaná metóda kompresie</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>chyba údajov</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>chyba CRC</translation>
    </message>
    <message>
        <source>its data is not in the archive</source>
        <translation>jeho údaje nie sú v archíve</translation>
    </message>
    <message>
        <source>unexpected end of data</source>
        <translation>neočakávaný koniec údajov</translation>
    </message>
    <message>
        <source>data after the end of its data</source>
        <translation>údaje za koncom jeho údajov</translation>
    </message>
    <message>
        <source>its data is not what the archive says</source>
        <translation>jeho údaje nezodpovedajú údajom archívu</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>nesprávne heslo</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>chyba %1</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, which is outside what is extracted</source>
        <translation>odkazuje na „%1“, ktorý je mimo rozbaľovaných položiek</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;: %2</source>
        <translation>odkazuje na „%1“: %2</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, a file this extraction did not write</source>
        <translation>odkazuje na „%1“, súbor, ktorý toto rozbalenie nezapísalo</translation>
    </message>
    <message>
        <source>self-linked directory</source>
        <translation>priečinok odkazujúci sám na seba</translation>
    </message>
    <message>
        <source>%1 bytes read where the archive says %2</source>
        <translation>prečítaných %1 bajtov, archív uvádza %2</translation>
    </message>
    <message>
        <source>its data overlaps that of &quot;%1&quot;</source>
        <translation>jeho údaje sa prekrývajú s údajmi „%1“</translation>
    </message>
    <message>
        <source>its local header names it &quot;%1&quot;</source>
        <translation>jeho miestna hlavička ho nazýva „%1“</translation>
    </message>
    <message>
        <source>its data does not decode or fails its check</source>
        <translation>jeho údaje nie je možné dekódovať alebo neprešli kontrolou</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored under the same name</source>
        <translation>„%1“ je uložený pod rovnakým názvom</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>jeho názov obsahuje znak NUL</translation>
    </message>
    <message>
        <source>its path holds an empty name</source>
        <translation>jeho cesta obsahuje prázdny názov</translation>
    </message>
    <message>
        <source>its path leads outside the destination folder</source>
        <translation>jeho cesta vedie mimo cieľového priečinka</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link out of the destination folder</source>
        <translation>jeho cesta vedie cez symbolický odkaz mimo cieľového priečinka</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link whose target does not exist</source>
        <translation>jeho cesta vedie cez symbolický odkaz, ktorého cieľ neexistuje</translation>
    </message>
    <message>
        <source>devices and FIFOs are not extracted</source>
        <translation>zariadenia a FIFO sa nerozbaľujú</translation>
    </message>
    <message>
        <source>an earlier item of the same name was extracted and is kept</source>
        <translation>skoršia položka s rovnakým názvom bola rozbalená a zostáva</translation>
    </message>
    <message>
        <source>a folder holds the name</source>
        <translation>tento názov má priečinok</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is a file that an earlier item was extracted to, which is kept</source>
        <translation>jeho priečinok „%1“ je súbor, do ktorého bola rozbalená skoršia položka, a ten zostáva</translation>
    </message>
    <message>
        <source>no password was given</source>
        <translation>nebolo zadané heslo</translation>
    </message>
    <message>
        <source>password verifier mismatch</source>
        <translation>nesúhlasí overovací údaj hesla</translation>
    </message>
    <message>
        <source>damaged data, or a wrong password</source>
        <translation>poškodené údaje alebo nesprávne heslo</translation>
    </message>
    <message>
        <source>%1, or a wrong password</source>
        <translation>%1 alebo nesprávne heslo</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>poškodená hlavička</translation>
    </message>
    <message>
        <source>its extended header is damaged</source>
        <translation>jeho rozšírená hlavička je poškodená</translation>
    </message>
    <message>
        <source>no tar header before byte %1</source>
        <translation>žiadna hlavička tar pred bajtom %1</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 na bajte %2</translation>
    </message>
    <message>
        <source>unexpected end of archive</source>
        <translation>neočakávaný koniec archívu</translation>
    </message>
    <message>
        <source>unknown file type %1, not extracted</source>
        <translation>neznámy typ súboru %1, nerozbalené</translation>
    </message>
    <message>
        <source>the start of the archive is missing</source>
        <translation>chýba začiatok archívu</translation>
    </message>
</context>
<context>
    <name>MoveFilesDlg</name>
    <message>
        <source>Move</source>
        <translation>Presunúť</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Preskočiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Move all</source>
        <translation>Presunúť všetko</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Preskočiť všetko</translation>
    </message>
</context>
<context>
    <name>MyMain</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Súbor nemožno otvoriť.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Tento odkaz už nebude správne fungovať a bude odstránený zo zoznamu nedávnych archívov.</translation>
    </message>
    <message>
        <source>File or folder &quot;%1&quot; not found.</source>
        <translation>Súbor alebo priečinok „%1“ sa nenašiel.</translation>
    </message>
    <message>
        <source>ZqManager: cannot connect to the X display &quot;%1&quot;.</source>
        <translation>ZqManager: nedá sa pripojiť k X displeju „%1“.</translation>
    </message>
</context>
<context>
    <name>NewArchiveDlg</name>
    <message>
        <source>New archive parameters</source>
        <translation>Parametre nového archívu</translation>
    </message>
    <message>
        <source>Select archive name and options</source>
        <translation>Vyberte názov a možnosti archívu</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Prehľadávať...</translation>
    </message>
    <message>
        <source>Archive format</source>
        <translation>Formát archívu</translation>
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
        <translation>Rozdeliť archív</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Pridať heslo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show symbols</source>
        <translation>Zobraziť znaky</translation>
    </message>
    <message>
        <source>Compression mode</source>
        <translation>Režim kompresie</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Viac možností</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Spustiť!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončiť</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Zq Settings</source>
        <translation>Nastavenia Zq</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Archive Password</source>
        <translation>Heslo archívu</translation>
    </message>
    <message>
        <source>This archive is password protected!</source>
        <translation>Tento archív je chránený heslom!</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <translation>Názov archívu:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Názov súboru:</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Ak chcete pokračovať, požiadajte autora archívu o heslo.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>zobraziť znaky</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>PasswordVerifyDlg</name>
    <message>
        <source>Password verify</source>
        <translation>Overenie hesla</translation>
    </message>
    <message>
        <source>Verify archive password</source>
        <translation>Overiť heslo archívu</translation>
    </message>
    <message>
        <source>Entered text does not match archive password</source>
        <translation>Zadaný text sa nezhoduje s heslom archívu</translation>
    </message>
    <message>
        <source>Please type the password again</source>
        <translation>Zadajte heslo znova</translation>
    </message>
    <message>
        <source>This archive will be encrypted with password.</source>
        <translation>Tento archív bude zašifrovaný heslom.</translation>
    </message>
    <message>
        <source>You will need to know the password to open the archive later.</source>
        <translation>Heslo budete neskôr potrebovať na otvorenie archívu.</translation>
    </message>
    <message>
        <source>Please make sure you memorize or write it down somewhere.</source>
        <translation>Heslo si zapamätajte alebo si ho niekam zapíšte.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Archives (</source>
        <translation>Archívy (</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Všetky súbory</translation>
    </message>
    <message>
        <source>Choose archive</source>
        <comment>IDS_TOOLS_CHOOSE_ARCHIVE</comment>
        <translation>Vybrať archív</translation>
    </message>
    <message>
        <source>bytes</source>
        <comment>IDS_BYTES</comment>
        <translation>bajtov</translation>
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
        <translation>Archivácia...</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <comment>IDS_BW_EXTRACTING</comment>
        <translation>Rozbaľovanie...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <comment>IDS_BW_COPYING</comment>
        <translation>Kopírovanie...</translation>
    </message>
    <message>
        <source>Moving...</source>
        <comment>IDS_BW_MOVING</comment>
        <translation>Presúvanie...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <comment>IDS_BW_DELETING</comment>
        <translation>Odstraňovanie...</translation>
    </message>
    <message>
        <source>Repacking...</source>
        <comment>IDS_BW_REPACKING</comment>
        <translation>Prebaľovanie...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_ARCHIVING_OF</comment>
        <translation>Archivácia (%1 z %2)...</translation>
    </message>
    <message>
        <source>Extracting (%1 of %2)...</source>
        <comment>IDS_BW_EXTRACTING_OF</comment>
        <translation>Rozbaľovanie (%1 z %2)...</translation>
    </message>
    <message>
        <source>Copying (%1 of %2)...</source>
        <comment>IDS_BW_COPYING_OF</comment>
        <translation>Kopírovanie (%1 z %2)...</translation>
    </message>
    <message>
        <source>Moving (%1 of %2)...</source>
        <comment>IDS_BW_MOVING_OF</comment>
        <translation>Presúvanie (%1 z %2)...</translation>
    </message>
    <message>
        <source>Deleting (%1 of %2)...</source>
        <comment>IDS_BW_DELETING_OF</comment>
        <translation>Odstraňovanie (%1 z %2)...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_REPACKING_OF</comment>
        <translation>Archivácia (%1 z %2)...</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_ARCHIVING_ONE</comment>
        <translation>Archivácia: %1</translation>
    </message>
    <message>
        <source>Extracting: %1</source>
        <comment>IDS_BW_EXTRACTING_ONE</comment>
        <translation>Rozbaľovanie: %1</translation>
    </message>
    <message>
        <source>Copying: %1</source>
        <comment>IDS_BW_COPYING_ONE</comment>
        <translation>Kopírovanie: %1</translation>
    </message>
    <message>
        <source>Moving: %1</source>
        <comment>IDS_BW_MOVING_ONE</comment>
        <translation>Presúvanie: %1</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <comment>IDS_BW_DELETING_ONE</comment>
        <translation>Odstraňovanie: %1</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_REPACKING_ONE</comment>
        <translation>Archivácia: %1</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <comment>IDS_BW_COMPRESSED_SIZE</comment>
        <translation>Komprimovaná veľkosť:</translation>
    </message>
    <message>
        <source>Extracted size:</source>
        <comment>IDS_BW_EXTRACTED_SIZE</comment>
        <translation>Rozbalená veľkosť:</translation>
    </message>
    <message>
        <source>Copied size:</source>
        <comment>IDS_BW_COPIED_SIZE</comment>
        <translation>Skopírovaná veľkosť:</translation>
    </message>
    <message>
        <source>Moved size:</source>
        <comment>IDS_BW_MOVED_SIZE</comment>
        <translation>Presunutá veľkosť:</translation>
    </message>
    <message>
        <source>Deleted size:</source>
        <comment>IDS_BW_DELETED_SIZE</comment>
        <translation>Odstránená veľkosť:</translation>
    </message>
    <message>
        <source>Repacked size:</source>
        <comment>IDS_BW_REPACKED_SIZE</comment>
        <translation>Prebalená veľkosť:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <comment>IDS_BW_ORIGINAL_SIZE</comment>
        <translation>Pôvodná veľkosť:</translation>
    </message>
    <message>
        <source>Unpacked size:</source>
        <comment>IDS_UNPACKED_SIZE</comment>
        <translation>Nekomprimovaná veľkosť:</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_ARCHIVENG_COMPLETED</comment>
        <translation>Archivácia dokončená</translation>
    </message>
    <message>
        <source>Extracting completed</source>
        <comment>IDS_BW_EXTRACTING_COMPLETED</comment>
        <translation>Rozbalenie dokončené</translation>
    </message>
    <message>
        <source>Copying completed</source>
        <comment>IDS_BW_COPYING_COMPLETED</comment>
        <translation>Kopírovanie dokončené</translation>
    </message>
    <message>
        <source>Moving completed</source>
        <comment>IDS_BW_MOVING_COMPLETED</comment>
        <translation>Presun dokončený</translation>
    </message>
    <message>
        <source>Deleting completed</source>
        <comment>IDS_BW_DELETING_COMPLETED</comment>
        <translation>Odstránenie dokončené</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_REPACKING_COMPLETED</comment>
        <translation>Archivácia dokončená</translation>
    </message>
    <message>
        <source>Building files list</source>
        <comment>IDS_FCMW_BUILDING_FILES_LIST</comment>
        <translation>Vytvára sa zoznam súborov</translation>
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
        <translation>počas čítania sa zmenil</translation>
    </message>
</context>
<context>
    <name>SpecialFileKind</name>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>pomenovaná rúra, nie bežný súbor</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>soket, nie bežný súbor</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>znakové zariadenie, nie bežný súbor</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>blokové zariadenie, nie bežný súbor</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nie je bežný súbor</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>File name too long</source>
        <translation>Príliš dlhý názov súboru</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Prístup zamietnutý</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operácia nie je povolená</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Na zariadení nezostalo miesto</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Prekročená disková kvóta</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Systém súborov je len na čítanie</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Súbor alebo adresár neexistuje</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Nie je adresár</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Je to adresár</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Súbor existuje</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Chyba vstupu/výstupu</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Príliš veľa úrovní symbolických odkazov</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Súbor je príliš veľký</translation>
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
        <translation>&gt; 1 deň</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>IDS_BPD_CLOSE</comment>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>IDS_BPD_COMPLETED</comment>
        <translation>Dokončené</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Nezapísané:</translation>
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
        <translation>Prebieha výpočet...</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minúta</numerusform>
            <numerusform>%n minúty</numerusform>
            <numerusform>%n minút</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hodina</numerusform>
            <numerusform>%n hodiny</numerusform>
            <numerusform>%n hodín</numerusform>
        </translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>IDS_PBD_RESUME</comment>
        <translation>Pokračovať</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>IDS_BPD_PAUSE</comment>
        <translation>Pozastaviť</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <comment>IDS_BPD_ARE_YOU_SURE</comment>
        <translation>Naozaj chcete operáciu prerušiť?</translation>
    </message>
    <message>
        <source>Error extracting %1</source>
        <translation>Chyba pri rozbaľovaní %1</translation>
    </message>
    <message>
        <source>Extraction error</source>
        <translation>Chyba rozbalenia</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Vyžaduje sa heslo</translation>
    </message>
    <message>
        <source>Finished with errors</source>
        <translation>Skončené s chybami</translation>
    </message>
</context>
<context>
    <name>ZqARC</name>
    <message>
        <source>&amp;Open &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_OPEN</comment>
        <translation>&amp;Otvoriť „%1“</translation>
    </message>
    <message>
        <source>Extract &amp;here</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Rozbaliť &amp;sem</translation>
    </message>
    <message>
        <source>&amp;Extract to &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_TO</comment>
        <translation>&amp;Rozbaliť do „%1“</translation>
    </message>
    <message>
        <source>Extract to &amp;new folder...</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Rozbaliť do &amp;nového priečinka...</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zip&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Vytvoriť archív „%1.&amp;zip“</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zq&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_Zq</comment>
        <translation>Vytvoriť archív „%1.&amp;zq“</translation>
    </message>
    <message>
        <source>Create custom &amp;archive...</source>
        <comment>IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE</comment>
        <translation>Vytvoriť vlastný &amp;archív...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>IDS_DRAG_DROP_COPY</comment>
        <translation>&amp;Kopírovať</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <comment>IDS_DRAG_DROP_MOVE</comment>
        <translation>&amp;Presunúť</translation>
    </message>
    <message>
        <source>Create &amp;shortcut here</source>
        <comment>IDS_DRAG_DROP_CREATE_LINK_HERE</comment>
        <translation>Vytvoriť &amp;odkaz tu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Can&apos;t rename &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_CANNOTRENAME</comment>
        <translation>Nemožno premenovať &lt;</translation>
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
        <translation>Zariadenia</translation>
    </message>
    <message>
        <source>Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files</source>
        <comment>IDS_STATUS_BAR_STR</comment>
        <translation>Vybrané    %1    v    %2    položkách.        Spolu:    %3    priečinkov    %4   v    %5    súboroch</translation>
    </message>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Kde získam heslo?</translation>
    </message>
    <message>
        <source>Choose files</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_FILES</comment>
        <translation>Vybrať súbory</translation>
    </message>
    <message>
        <source>The archive the items were copied from cannot be opened.</source>
        <translation>Archív, z ktorého boli položky skopírované, nemožno otvoriť.</translation>
    </message>
    <message>
        <source>The copied items are no longer in the archive.</source>
        <translation>Skopírované položky už v archíve nie sú.</translation>
    </message>
    <message>
        <source>&amp;System menu</source>
        <comment>IDS_Zq_ARC_SYSTEM_MENU</comment>
        <translation>&amp;Systémová ponuka</translation>
    </message>
    <message>
        <source>Extract to separate folders</source>
        <comment>IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Rozbaliť do samostatných priečinkov</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCLASS</comment>
        <translation>Rozbaliť do</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCALSS</comment>
        <translation>Rozbaliť do</translation>
    </message>
    <message>
        <source>Choose extraction directory</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_EXTRACTION_DIR</comment>
        <translation>Vybrať priečinok na rozbalenie</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>IDS_ZqARCCLASS_NEW_FOLDER</comment>
        <translation>Nový priečinok</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>IDS_Zq_ARC_CLASS_WARNING</comment>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>No program could open the file.</source>
        <translation>Súbor nedokázal otvoriť žiadny program.</translation>
    </message>
    <message>
        <source>The file browser could not be started.</source>
        <translation>Prehliadač súborov nemožno spustiť.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>The terminal could not be started.</source>
        <translation>Terminál nemožno spustiť.</translation>
    </message>
    <message>
        <source>External editor is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_EDITOR_MISSING</comment>
        <translation>Externý editor nie je nastavený. Chcete ho nastaviť teraz?</translation>
    </message>
    <message>
        <source>External viewer is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_VIEWER_MISSING</comment>
        <translation>Externý prehliadač nie je nastavený. Chcete ho nastaviť teraz?</translation>
    </message>
    <message>
        <source>The external editor could not be started.</source>
        <translation>Externý editor nemožno spustiť.</translation>
    </message>
    <message>
        <source>The external viewer could not be started.</source>
        <translation>Externý prehliadač nemožno spustiť.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Súbor nemožno otvoriť.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Tento odkaz už nebude správne fungovať a bude odstránený zo zoznamu nedávnych archívov.</translation>
    </message>
    <message>
        <source>Path is not correct</source>
        <translation>Cesta nie je správna</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <comment>IDS_PDF_WRONG_PASSWORD</comment>
        <translation>Nesprávne heslo</translation>
    </message>
    <message>
        <source>Cannot open file, the password does not match</source>
        <comment>IDS_PDF_PASSWORD_DOES_NOT_MATCH</comment>
        <translation>Súbor nemožno otvoriť, heslo nesúhlasí</translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Názov súboru: </translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>IDS_PREVIEW_FILE_NAME</comment>
        <translation>Názov súboru:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <comment>IDS_PREVIEW_FOLDER_NAME</comment>
        <translation>Názov priečinka:</translation>
    </message>
    <message>
        <source>Save the new archive as</source>
        <translation>Uložiť nový archív ako</translation>
    </message>
    <message>
        <source>The changed file was not saved into the archive. Your changes are kept in &quot;%1&quot;; you will be asked again when you return to this window.</source>
        <comment>IDS_EDITED_FILE_NOT_SAVED</comment>
        <translation>Zmenený súbor nebol uložený do archívu. Vaše zmeny sú uchované v „%1“; po návrate do tohto okna sa vás znova opýtame.</translation>
    </message>
    <message>
        <source>Extract</source>
        <comment>IDS_EXTRACT_ZqARCClass</comment>
        <translation>Rozbaliť</translation>
    </message>
    <message>
        <source>Extract %1 archives</source>
        <comment>IDS_EXTRACT_ITEMS</comment>
        <translation>Rozbaliť archívy (%1)</translation>
    </message>
    <message>
        <source>Separate folders</source>
        <comment>IDS_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Samostatné priečinky</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>IDS_ACTIONS_ADD</comment>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>&amp;Add to archive</source>
        <comment>IDS_ACTIONS_ADD_TO_ARC</comment>
        <translation>Prid&amp;ať do archívu</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>IDS_MAIN_TOOL_BAR_ADD_ICON</comment>
        <translation>Vytvoriť</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <comment>IDS_CREATE_ARCHIVE_MENU_BAR</comment>
        <translation>Vytvoriť &amp;archív</translation>
    </message>
    <message>
        <source>Codepage: %1</source>
        <comment>IDS_Zq_ARC_CLASS_CODEPAGE</comment>
        <translation>Znaková sada: %1</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>IDS_SHOW_PREVIEW</comment>
        <translation>Zobraziť náhľad</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <comment>IDS_HIDE_PREVIEW</comment>
        <translation>Skryť náhľad</translation>
    </message>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot;: the folder &quot;%2&quot; cannot be written.</source>
        <translation>Priečinok „%1“ nemožno vytvoriť: do priečinka „%2“ nemožno zapisovať.</translation>
    </message>
    <message>
        <source>Damaged entries: %1</source>
        <translation>Poškodené položky: %1</translation>
    </message>
    <message>
        <source>Waiting for another operation on this archive to end</source>
        <translation>Čaká sa na dokončenie inej operácie s týmto archívom</translation>
    </message>
    <message>
        <source>Another operation is using this archive</source>
        <translation>Tento archív používa iná operácia</translation>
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
        <translation>Názov</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Veľkosť</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Zmenené</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Packed</source>
        <translation>Komprimované</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Zabezpečené</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skryť</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Rozbaliť</translation>
    </message>
    <message>
        <source>View as HTML</source>
        <translation>Zobraziť ako HTML</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Názov súboru:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <translation>Dátum zmeny:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Veľkosť:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhľad</translation>
    </message>
    <message>
        <source>Auto-preview</source>
        <translation>Automatický náhľad</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Spustiť</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <translation>Nesprávne heslo, skúste to znova</translation>
    </message>
    <message>
        <source>To continue you have to ask the PDF&apos;s creator for the password.</source>
        <translation>Ak chcete pokračovať, požiadajte autora PDF o heslo.</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Ak chcete pokračovať, požiadajte autora archívu o heslo.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>zobraziť znaky</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Načítava sa...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Súbor</translation>
    </message>
    <message>
        <source>Recent archives</source>
        <translation>Nedávne archívy</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <translation>&amp;Príkazy</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>Rozbaliť do</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;cník</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Panel nástrojov</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončiť</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvoriť</translation>
    </message>
    <message>
        <source>Create archive</source>
        <translation>Vytvoriť archív</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Extract Selected</source>
        <translation>Rozbaliť vybrané</translation>
    </message>
    <message>
        <source>&amp;About Zq</source>
        <translation>&amp;O aplikácii Zq</translation>
    </message>
    <message>
        <source>About Zq</source>
        <translation>O aplikácii Zq</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Ukončiť</translation>
    </message>
    <message>
        <source>&amp;Open archive</source>
        <translation>&amp;Otvoriť archív</translation>
    </message>
    <message>
        <source>Open archive</source>
        <translation>Otvoriť archív</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <translation>Vytvoriť &amp;archív</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>&amp;Rozbaliť</translation>
    </message>
    <message>
        <source>Extract archive</source>
        <translation>Rozbaliť archív</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Priradenie súborov</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>&amp;Skontrolovať aktualizácie</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Skontrolovať aktualizácie</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Premenovať</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Premenovať</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>O&amp;dstrániť</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>&amp;Create new folder</source>
        <translation>Vytvoriť nový &amp;priečinok</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Vytvoriť nový priečinok</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>&amp;Spustiť</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Spustiť</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Nastavenia</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Spätná väzba</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Odoslať spätnú väzbu</translation>
    </message>
    <message>
        <source>&amp;Tell us what you think</source>
        <translation>Povedzte nám svoj &amp;názor</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Povedzte nám svoj názor</translation>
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
        <translation>&amp;Kopírovať</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Vys&amp;trihnúť</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vystrihnúť</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>V&amp;ložiť</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložiť</translation>
    </message>
    <message>
        <source>Ref&amp;resh</source>
        <translation>O&amp;bnoviť</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Extract here</source>
        <translation>Rozbaliť sem</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Vlastný...</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nový priečinok</translation>
    </message>
    <message>
        <source>Extract to new folder</source>
        <translation>Rozbaliť do nového priečinka</translation>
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
        <translation>Zobraziť v prehliadači sú&amp;borov</translation>
    </message>
    <message>
        <source>Show in file browser</source>
        <translation>Zobraziť v prehliadači súborov</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Test archive</source>
        <translation>O&amp;testovať archív</translation>
    </message>
    <message>
        <source>Test archive</source>
        <translation>Otestovať archív</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Calculate folder size</source>
        <translation>Vypočítať veľkosť priečinka</translation>
    </message>
    <message>
        <source>Name in Standard Folder</source>
        <translation>Názov v štandardnom priečinku</translation>
    </message>
    <message>
        <source>Run conso&amp;le here</source>
        <translation>Otvoriť ter&amp;minál tu</translation>
    </message>
    <message>
        <source>Run console here</source>
        <translation>Otvoriť terminál tu</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Odoslať spätnú väzbu</translation>
    </message>
    <message>
        <source>Show Content</source>
        <translation>Zobraziť obsah</translation>
    </message>
    <message>
        <source>Delete permane&amp;ntly</source>
        <translation>Odstrániť &amp;natrvalo</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Open in external viewer</source>
        <translation>Otvoriť v externom prehliadači</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open in external editor</source>
        <translation>Otvoriť v externom editore</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Rozbaliť a ignorovať chyby</translation>
    </message>
    <message>
        <source>Create &amp;separate archive for each folder</source>
        <translation>Vytvoriť samostatný archív pre &amp;každý priečinok</translation>
    </message>
    <message>
        <source>Create separate archives for each folder</source>
        <translation>Vytvoriť samostatné archívy pre každý priečinok</translation>
    </message>
    <message>
        <source>Extract to ...</source>
        <translation>Rozbaliť do ...</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>Aktuálny priečinok</translation>
    </message>
    <message>
        <source>Extract to current folder</source>
        <translation>Rozbaliť do aktuálneho priečinka</translation>
    </message>
    <message>
        <source>Archive name folder</source>
        <translation>Priečinok s názvom archívu</translation>
    </message>
    <message>
        <source>Extract to custom folder</source>
        <translation>Rozbaliť do vlastného priečinka</translation>
    </message>
    <message>
        <source>Extract to name</source>
        <translation>Rozbaliť do priečinka s názvom</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <translation>Skryť náhľad</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>EULA &amp;&amp; Privacy Policy</source>
        <translation>Licenčná zmluva &amp;&amp; Zásady ochrany osobných údajov</translation>
    </message>
</context>
<context>
    <name>ZqDragMimeData</name>
    <message>
        <source>The drop was given up</source>
        <translation>Pustenie bolo vzdané</translation>
    </message>
    <message>
        <source>The program the items were dropped on stopped waiting for them before they were extracted, and received none of them.</source>
        <translation>Program, na ktorý boli položky pustené, na ne prestal čakať skôr, než boli rozbalené, a nedostal žiadnu z nich.</translation>
    </message>
</context>
</TS>
