<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Zq</source>
        <translation>A Zq névjegye</translation>
    </message>
    <message>
        <source>Zq</source>
        <translation>Zq</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>BaseProgressDlg</name>
    <message>
        <source>Archiving...    Completed</source>
        <translation>Archiválás...    Kész</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Eltelt idő:</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation>Hátralévő idő:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>Eredeti méret:</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <translation>Tömörített méret:</translation>
    </message>
    <message>
        <source>close this window when finished</source>
        <translation>az ablak bezárása befejezéskor</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Megszakítás</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Kis méret</translation>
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
        <translation>archívum</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Hibás jelszó, csak latin karakterek használhatók</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>IDS_STORE</comment>
        <translation>Csak tárolás</translation>
    </message>
    <message>
        <source>Smart</source>
        <comment>IDS_SMART</comment>
        <translation>Intelligens</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>IDS_CLASSIC</comment>
        <translation>Klasszikus</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>IDS_MAXIMUM</comment>
        <translation>Maximális</translation>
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
        <translation>A méretnek 64kb és 10^20 - 1 közötti egész számnak kell lennie.
Használhatók a KB, MB, GB, TB utótagok.</translation>
    </message>
    <message>
        <source>Choose archive target directory</source>
        <comment>IDS_AD_CHOOSE_ARCHIVE_TARGET</comment>
        <translation>Az archívum célmappájának kiválasztása</translation>
    </message>
    <message>
        <source>Less options</source>
        <comment>IDS_LESS_OPTIONS</comment>
        <translation>Kevesebb beállítás</translation>
    </message>
    <message>
        <source>More options</source>
        <comment>IDS_MORE_OPTIONS</comment>
        <translation>További beállítások</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Invalid size.
Note: volume size should be an integer
between 64kb and 10^20 - 1 bytes.</source>
        <comment>IDS_AD_INVALID_SIZE</comment>
        <translation>Érvénytelen méret.
Megjegyzés: a kötet mérete egész szám lehet
64kb és 10^20 - 1 bájt között.</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <comment>IDS_ARC_DLG_1</comment>
        <translation>Hibás jelszó, csak latin karakterek használhatók</translation>
    </message>
    <message>
        <source>This version of Zq does not support Unicode passwords for ZIP.</source>
        <comment>IDS_ARC_DLG_2</comment>
        <translation>A Zq ezen verziója nem támogatja a Unicode jelszavakat ZIP esetén.</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>A jelszó karakterei elfogadhatók</translation>
    </message>
</context>
<context>
    <name>CArchiveContentWidget</name>
    <message>
        <source>Not-Protected</source>
        <translation>Nem védett</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Védett</translation>
    </message>
</context>
<context>
    <name>CArchiveRebuild</name>
    <message>
        <source>1 entry could not be read, the archive was left as it was</source>
        <translation>1 elemet nem sikerült beolvasni, az archívum változatlan maradt</translation>
    </message>
    <message>
        <source>%1 entries could not be read, the archive was left as it was</source>
        <translation>%1 elemet nem sikerült beolvasni, az archívum változatlan maradt</translation>
    </message>
    <message>
        <source>the archive was left as it was</source>
        <translation>az archívum változatlan maradt</translation>
    </message>
</context>
<context>
    <name>CAskRepackDlg</name>
    <message>
        <source>Cannot edit %1 archive</source>
        <translation>A(z) %1 archívum nem szerkeszthető</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <translation>A Rar archívumok nem módosíthatók és nem szerkeszthetők.
Ez a rar licencének jogi korlátozása.
Sajnos ezen nem tudunk változtatni.

Ehelyett átalakíthatja az archívumot .zq vagy .zip formátumra,
és minden módosítás az új fájlba kerül.</translation>
    </message>
    <message>
        <source>Save as .zq</source>
        <translation>Mentés .zq formátumban</translation>
    </message>
    <message>
        <source>Save as .zip</source>
        <translation>Mentés .zip formátumban</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Cannot edit %1 archive</source>
        <comment>IDS_ASKREP_TITLE</comment>
        <translation>A(z) %1 archívum nem szerkeszthető</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_DESCRIPTION</comment>
        <translation>A Rar archívumok nem módosíthatók és nem szerkeszthetők.
Ez a rar licencének jogi korlátozása.
Sajnos ezen nem tudunk változtatni.

Ehelyett átalakíthatja az archívumot .zq vagy .zip formátumra,
és minden módosítás az új fájlba kerül.</translation>
    </message>
    <message>
        <source>%1 archive cannot be modified or edited.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_NOTRAR_DESCRIPTION</comment>
        <translation>A(z) %1 archívumok nem módosíthatók és nem szerkeszthetők.

Ehelyett átalakíthatja az archívumot .zq vagy .zip formátumra,
és minden módosítás az új fájlba kerül.</translation>
    </message>
</context>
<context>
    <name>CCmdProcessor</name>
    <message>
        <source>Choose extraction directory</source>
        <translation>A kibontás mappájának kiválasztása</translation>
    </message>
</context>
<context>
    <name>CCreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <comment>IDS_CREATE_NEW_FOLDER_TITLE</comment>
        <translation>Új mappa létrehozása</translation>
    </message>
</context>
<context>
    <name>CDeleteFilesDlg</name>
    <message>
        <source>Are you sure you want to delete selected file?</source>
        <comment>IDS_DD_SURE_TO_DELETE_FILE</comment>
        <translation>Biztosan törli a kijelölt fájlt?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected folder?</source>
        <comment>IDS_DD_DELETE_SEL_FOLDER</comment>
        <translation>Biztosan törli a kijelölt mappát?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <comment>IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS</comment>
        <translation>Biztosan törli a kijelölt elemeket?</translation>
    </message>
    <message>
        <source>Unable to delete file.</source>
        <comment>IDS_DD_UDELETE_FILE</comment>
        <translation>A fájl nem törölhető.</translation>
    </message>
    <message>
        <source>Unable to delete folder.</source>
        <comment>IDS_DD_UNDELETE_FOLDER</comment>
        <translation>A mappa nem törölhető.</translation>
    </message>
    <message>
        <source>Unable to delete multiple items</source>
        <comment>IDS_DD_UNABLE_TO_DELETE_MUL_TEMS</comment>
        <translation>Több elem nem törölhető</translation>
    </message>
    <message>
        <source>Unable to move file to the trash.</source>
        <comment>IDS_DD_UNMOVE_TO_TRASH_FILE</comment>
        <translation>A fájl nem helyezhető át a kukába.</translation>
    </message>
    <message>
        <source>Unable to move folder to the trash.</source>
        <comment>IDS_UN_MOVE_TO_TRASH</comment>
        <translation>A mappa nem helyezhető át a kukába.</translation>
    </message>
    <message>
        <source>Unable to move multiple items to trash</source>
        <comment>IDS_DD_UNABLE_TO_MOVE</comment>
        <translation>Több elem nem helyezhető át a kukába</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to delete this file?</source>
        <comment>IDS_DD_FILE_IS_READ_ONLY</comment>
        <translation>A kijelölt fájl írásvédett. 
Biztosan törli ezt a fájlt?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to delete this folder?</source>
        <comment>IDS_DD_SURE_DELETE_FOLDER</comment>
        <translation>A kijelölt mappa írásvédett. 
Biztosan törli ezt a mappát?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to delete the selected items?</source>
        <comment>IDS_DD_READ_ONLY</comment>
        <translation>Az aktuális elemek írásvédettek. 
Biztosan törli a kijelölt elemeket?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to replace this file?</source>
        <comment>IDS_DD_REPLACE_FILE</comment>
        <translation>A kijelölt fájl írásvédett. 
Biztosan lecseréli ezt a fájlt?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to replace this folder?</source>
        <comment>IDS_DD_SURE_REPLACE_FOLDER</comment>
        <translation>A kijelölt mappa írásvédett. 
Biztosan lecseréli ezt a mappát?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to replace the selected items?</source>
        <comment>IDS_DD_READ_REPLACE</comment>
        <translation>Az aktuális elemek írásvédettek. 
Biztosan lecseréli a kijelölt elemeket?</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>IDS_DD_DELETE</comment>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <comment>IDS_DD_MOVE_TO_TRASH</comment>
        <translation>Áthelyezés a kukába</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DD_CANCEL</comment>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Kihagyás</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Összes kihagyása</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Csere</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Összes cseréje</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Összes törlése</translation>
    </message>
    <message>
        <source>This entry is a link</source>
        <comment>IDS_DD_THIS_ENTRY_LINK</comment>
        <translation>Ez az elem egy hivatkozás</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_DD_COMPUTING</comment>
        <translation>Számítás...</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Mappa neve:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Fájlnév:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <comment>IDS_DD_DATE_MODIFIED</comment>
        <translation>Módosítás dátuma:</translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>IDS_DD_SIZE</comment>
        <translation>Méret:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <comment>IDS_DD_FILES_COUNT</comment>
        <translation>Fájlok száma:</translation>
    </message>
    <message>
        <source>Folders count:</source>
        <comment>IDS_DD_FOLDERS_COUNT</comment>
        <translation>Mappák száma:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <comment>IDS_DD_TOTAL_SIZE</comment>
        <translation>Teljes méret:</translation>
    </message>
</context>
<context>
    <name>CDesktopOpener</name>
    <message>
        <source>xdg-open crashed</source>
        <translation>az xdg-open összeomlott</translation>
    </message>
    <message>
        <source>xdg-open exited with code %1</source>
        <translation>az xdg-open %1 kóddal lépett ki</translation>
    </message>
</context>
<context>
    <name>CDirArchHelper</name>
    <message>
        <source>Computer</source>
        <comment>IDS_DIR_COMPUTER</comment>
        <translation>Számítógép</translation>
    </message>
    <message>
        <source>File System (%1)</source>
        <comment>IDS_DIR_FILE_SYSTEM</comment>
        <translation>Fájlrendszer (%1)</translation>
    </message>
    <message>
        <source>%1 Filesystem</source>
        <translation>%1 fájlrendszer</translation>
    </message>
</context>
<context>
    <name>CDirArchItemModel</name>
    <message>
        <source>Name</source>
        <comment>IDS_DIR_NAME</comment>
        <translation>Név</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>IDS_DIR_SIZE</comment>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>IDS_DIR_OTHER</comment>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <comment>IDS_DIR_DATE_MODIFIED</comment>
        <translation>Módosítás dátuma</translation>
    </message>
</context>
<context>
    <name>CEncryptionWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Archive is partially encrypted.</source>
        <translation>Az archívum részben titkosított.</translation>
    </message>
    <message>
        <source>Some files in this archive are NOT password-protected.</source>
        <translation>Az archívum egyes fájljai NEM védettek jelszóval.</translation>
    </message>
    <message>
        <source>Those files could have been added or replaced without proper authorization. </source>
        <translation>Ezeket a fájlokat megfelelő jogosultság nélkül is hozzáadhatták vagy lecserélhették. </translation>
    </message>
    <message>
        <source>They do not have secure icons and will be highlighted with red color.</source>
        <translation>Nincs biztonsági ikonjuk, és piros színnel lesznek kiemelve.</translation>
    </message>
    <message>
        <source>Thanks for the warning, continue</source>
        <translation>Köszönöm a figyelmeztetést, folytatás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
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
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Kibontás a hibák figyelmen kívül hagyásával</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Show as HTML</source>
        <comment>IDS_PD_HTML</comment>
        <translation>Megjelenítés HTML-ként</translation>
    </message>
</context>
<context>
    <name>CFilePropertiesWindow</name>
    <message>
        <source>properties</source>
        <comment>IDS_FP_PROPERTIES</comment>
        <translation>tulajdonságok</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_FP_COMPUTING</comment>
        <translation>Számítás...</translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>IDS_FP_DRIVE</comment>
        <translation>Meghajtó</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_FOLDER</comment>
        <translation>Fájlmappa</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_PRPERTIES</comment>
        <translation>Fájlmappa</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>IDS_FP_FILE</comment>
        <translation>%1 fájl</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln fájl</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln mappa</numerusform>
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
        <translation>A fájl már létezik. Lecseréli?</translation>
    </message>
    <message>
        <source>New file:</source>
        <translation>Új fájl:</translation>
    </message>
    <message>
        <source>Original file:</source>
        <translation>Eredeti fájl:</translation>
    </message>
    <message>
        <source>Replace original file 
with new one</source>
        <translation>Az eredeti fájl cseréje 
az újra</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Csere</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Összes cseréje</translation>
    </message>
    <message>
        <source>Keep original file 
and skip new</source>
        <translation>Az eredeti fájl megtartása 
és az új kihagyása</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Kihagyás</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Összes kihagyása</translation>
    </message>
    <message>
        <source>Keep original file 
and rename new</source>
        <translation>Az eredeti fájl megtartása 
és az új átnevezése</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Átnevezés</translation>
    </message>
    <message>
        <source>Rename all</source>
        <translation>Összes átnevezése</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Folder with same name already exists</source>
        <comment>IDS_FRD_DIR_HEADER</comment>
        <translation>Már létezik ilyen nevű mappa</translation>
    </message>
    <message>
        <source>Original folder:</source>
        <comment>IDS_FDR_DIR_ORIGINAL_FILE</comment>
        <translation>Eredeti mappa:</translation>
    </message>
    <message>
        <source>Replace original folder 
with new file</source>
        <comment>IDS_FRD_DIR_REPLACE_LABEL</comment>
        <translation>Az eredeti mappa cseréje 
az új fájlra</translation>
    </message>
    <message>
        <source>Keep original folder 
and skip new file</source>
        <comment>IDS_FRD_DIR_KEEP_LABEL</comment>
        <translation>Az eredeti mappa megtartása 
és az új fájl kihagyása</translation>
    </message>
    <message>
        <source>Keep original folder 
and rename new file</source>
        <comment>IDS_FRD_DIR_RENAME_LABEL</comment>
        <translation>Az eredeti mappa megtartása 
és az új fájl átnevezése</translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>Zq Help</source>
        <translation>Zq súgó</translation>
    </message>
</context>
<context>
    <name>CItemExistsDlg</name>
    <message>
        <source>Are you sure?</source>
        <translation>Biztos benne?</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Mappa neve</translation>
    </message>
    <message>
        <source>Folder already exists.</source>
        <translation>A mappa már létezik.</translation>
    </message>
    <message>
        <source>Extract anyway?</source>
        <translation>Mégis kibontja?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Át&amp;nevezés</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Mégse</translation>
    </message>
    <message>
        <source>Item already exists.</source>
        <comment>IED_ITEM_EXISTS</comment>
        <translation>Az elem már létezik.</translation>
    </message>
    <message>
        <source>Replace existing item?</source>
        <comment>IED_QUESTION_REPLACE</comment>
        <translation>Lecseréli a meglévő elemet?</translation>
    </message>
</context>
<context>
    <name>CMoveFilesDlg</name>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to move this folder?</source>
        <comment>IDS_DD_SURE_MOVE_FOLDER</comment>
        <translation>A kijelölt mappa írásvédett. 
Biztosan áthelyezi ezt a mappát?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to move this file?</source>
        <comment>IDS_DD_MOVE_FILE</comment>
        <translation>A kijelölt fájl írásvédett. 
Biztosan áthelyezi ezt a fájlt?</translation>
    </message>
</context>
<context>
    <name>CNewArchiveNameDlg</name>
    <message>
        <source>This archive already exists</source>
        <translation>Ez az archívum már létezik</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Fájlnév:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Módosítva:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Méret:</translation>
    </message>
    <message>
        <source>Suggested name:</source>
        <translation>Javasolt név:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Csere</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Átnevezés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>COpenActionDlg</name>
    <message>
        <source>Remember my choice and never ask again</source>
        <translation>Választás megjegyzése, ne kérdezzen többet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Set default action...</source>
        <comment>IDS_OPENACTIONDLG_CPP_OA_LINK</comment>
        <translation>Alapértelmezett művelet beállítása...</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) selected</source>
        <translation>
            <numerusform>%n mappa kijelölve</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>%n fájl kijelölve</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>%n elem kijelölve</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archive(s) selected</source>
        <translation>
            <numerusform>%n archívum kijelölve</numerusform>
        </translation>
    </message>
    <message>
        <source>Always extract to existing folder</source>
        <translation>Kibontás mindig meglévő mappába</translation>
    </message>
    <message>
        <source>View in Zq</source>
        <translation>Megtekintés a Zq-ban</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Separate Folders</source>
        <translation>Külön mappák</translation>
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
        <translation>Új mappa...</translation>
    </message>
    <message>
        <source>Existing folder...</source>
        <translation>Meglévő mappa...</translation>
    </message>
    <message>
        <source>Extract to </source>
        <translation>Kibontás ide </translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Honnan szerezhetem meg a jelszót?</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Jelszó szükséges</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <comment>IDS_PD_WRONG_PASSWORD</comment>
        <translation>Hibás jelszó, próbálja újra</translation>
    </message>
    <message>
        <source>Archive is password protected!</source>
        <comment>IDS_PD_PASSWORD_PROTECTED</comment>
        <translation>Az archívum jelszóval védett!</translation>
    </message>
    <message>
        <source>Archive name: </source>
        <comment>IDS_PD_FILENAME</comment>
        <translation>Archívum neve: </translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Fájlnév: </translation>
    </message>
</context>
<context>
    <name>CProgressDlgManager</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>A fájl nem olvasható vagy írható</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Hiba történt, és a következő fájl nem nyitható meg</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Hiba történt, és a következő fájl nem olvasható</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Hiba történt, és a következő fájl nem írható</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Leállítva</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was left unchanged.</source>
        <translation>A(z) &quot;%1&quot; archívum változatlan maradt.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was not created.</source>
        <translation>A(z) &quot;%1&quot; archívum nem jött létre.</translation>
    </message>
    <message>
        <source>Files extracted to &quot;%1&quot; before the stop: %2</source>
        <translation>A leállításig ide kibontott fájlok: &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Files copied to &quot;%1&quot; before the stop: %2</source>
        <translation>A leállításig ide másolt fájlok: &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Files moved to &quot;%1&quot; before the stop: %2</source>
        <translation>A leállításig ide áthelyezett fájlok: &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>CRepackDlg</name>
    <message>
        <source>File in the archive has been changed.</source>
        <comment>IDS_RD_WARNING</comment>
        <translation>Az archívum egyik fájlja megváltozott.</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Fájlnév:</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <comment>IDS_RD_ARCNAME</comment>
        <translation>Archívum neve:</translation>
    </message>
    <message>
        <source>Would you like to save the edited file to the archive?</source>
        <comment>IDS_RD_REQUEST</comment>
        <translation>Menti a szerkesztett fájlt az archívumba?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
</context>
<context>
    <name>CRepackProtectedDlg</name>
    <message>
        <source>This archive is password protected!</source>
        <translation>Ez az archívum jelszóval védett!</translation>
    </message>
    <message>
        <source>Some files in this archive are protected with password.</source>
        <translation>Az archívum egyes fájljai jelszóval védettek.</translation>
    </message>
    <message>
        <source>Would you like to encrypt these new files you are going to add to the archive?</source>
        <translation>Titkosítja az archívumhoz hozzáadandó új fájlokat?</translation>
    </message>
    <message>
        <source>Yes, and I want to use old password</source>
        <translation>Igen, a régi jelszót szeretném használni</translation>
    </message>
    <message>
        <source>I want to re-encrypt all files with new password</source>
        <translation>Minden fájlt új jelszóval szeretnék újratitkosítani</translation>
    </message>
    <message>
        <source>I want to add new files with their own password</source>
        <translation>Az új fájlokat saját jelszóval szeretném hozzáadni</translation>
    </message>
    <message>
        <source>Skip encryption, add files without protection</source>
        <translation>Titkosítás kihagyása, fájlok hozzáadása védelem nélkül</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Jelszó hozzáadása</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Jelszó megjelenítése</translation>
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
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Hibás jelszó, csak latin karakterek használhatók</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>A jelszó nem lehet üres</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>A jelszó karakterei elfogadhatók</translation>
    </message>
</context>
<context>
    <name>CScrollImage</name>
    <message>
        <source>%1   [page %2 of %3]</source>
        <translation>%1   [%2. oldal / %3]</translation>
    </message>
</context>
<context>
    <name>CShowModeButton</name>
    <message>
        <source>Show files in Zq</source>
        <comment>SFM_Zq_MANAGER</comment>
        <translation>Fájlok megjelenítése a Zq-ban</translation>
    </message>
    <message>
        <source>Show files in File Manager</source>
        <comment>SFM_FILE_MANAGER</comment>
        <translation>Fájlok megjelenítése a fájlkezelőben</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>Test archive</source>
        <translation>Archívum tesztelése</translation>
    </message>
    <message>
        <source>Select another archive</source>
        <translation>Másik archívum kiválasztása</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Tallózás...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Checking archive...</source>
        <translation>Archívum ellenőrzése...</translation>
    </message>
    <message>
        <source>File is not an archive or is broken.</source>
        <translation>A fájl nem archívum, vagy sérült.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Érvénytelen jelszó.</translation>
    </message>
    <message>
        <source>Seems like archive is ok.</source>
        <translation>Az archívum rendben lévőnek tűnik.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read.</source>
        <translation>Az archívum sérült: a(z) „%1” nem olvasható.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read (%2).</source>
        <translation>Az archívum sérült: a(z) „%1” nem olvasható (%2).</translation>
    </message>
    <message>
        <source>Archive is damaged. Entries that cannot be read: %1.</source>
        <translation>Az archívum sérült. Nem olvasható elemek: %1.</translation>
    </message>
    <message>
        <source>Entries that cannot be read: %1.</source>
        <translation>Nem olvasható elemek: %1.</translation>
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
        <translation>Nyugati</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Közép-európai</translation>
    </message>
    <message>
        <source>Southern European</source>
        <translation>Dél-európai</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Balti</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>Északi</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>Kelta</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Török</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnámi</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cirill</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Görög</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arab</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Héber</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Kínai</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japán</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreai</translation>
    </message>
    <message>
        <source>Select codepage</source>
        <translation>Kódlap kiválasztása</translation>
    </message>
</context>
<context>
    <name>CUnarcMan</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>A fájl nem olvasható vagy írható</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Hiba történt, és a következő fájl nem nyitható meg</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Hiba történt, és a következő fájl nem olvasható</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Hiba történt, és a következő fájl nem írható</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Megszakítás</translation>
    </message>
</context>
<context>
    <name>CUpdateAvailableDlg</name>
    <message>
        <source>Zq update available</source>
        <translation>Elérhető a Zq frissítése</translation>
    </message>
</context>
<context>
    <name>CUpdateChecker</name>
    <message>
        <source>No update server is set up for this installation.</source>
        <translation>Ehhez a telepítéshez nincs beállítva frissítési kiszolgáló.</translation>
    </message>
    <message>
        <source>This build of Zq has no key to verify updates with.</source>
        <translation>A Zq ezen változata nem tartalmaz kulcsot a frissítések ellenőrzéséhez.</translation>
    </message>
    <message>
        <source>The update server did not answer within a second.</source>
        <translation>A frissítési kiszolgáló egy másodpercen belül nem válaszolt.</translation>
    </message>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>A frissítési kiszolgáló %1 másodpercen belül nem válaszolt.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>A frissítési kiszolgáló nem érhető el (%1).</translation>
    </message>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation>A frissítési kiszolgáló %1 HTTP-állapottal válaszolt.</translation>
    </message>
    <message>
        <source>The update server&apos;s answer is not a signed update offer.</source>
        <translation>A frissítési kiszolgáló válasza nem aláírt frissítési ajánlat.</translation>
    </message>
</context>
<context>
    <name>CUpdateDownloadedDlg</name>
    <message>
        <source>Zq update downloaded</source>
        <translation>A Zq frissítése letöltve</translation>
    </message>
</context>
<context>
    <name>CUpdateUnavailableDlg</name>
    <message>
        <source>Zq Update</source>
        <translation>Zq frissítés</translation>
    </message>
    <message>
        <source>You are using the latest version, update is not required.</source>
        <translation>A legújabb verziót használja, nincs szükség frissítésre.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>The check for updates could not be made.</source>
        <translation>A frissítések keresése nem sikerült.</translation>
    </message>
</context>
<context>
    <name>CUpdater</name>
    <message>
        <source>The update cannot be downloaded: Zq cannot take the lock that keeps downloads apart. Your cache folder may not be yours alone, or another user may hold the lock.</source>
        <translation>A frissítés nem tölthető le: a Zq nem tudja megszerezni a letöltéseket egymástól elválasztó zárolást. Lehet, hogy a gyorsítótár-mappája nem csak az öné, vagy egy másik felhasználó tartja a zárolást.</translation>
    </message>
</context>
<context>
    <name>CWelcomeDlg</name>
    <message>
        <source>Welcome</source>
        <translation>Üdvözöljük</translation>
    </message>
</context>
<context>
    <name>CZqFileIconProvider</name>
    <message>
        <source>Symbolic link to file</source>
        <translation>Szimbolikus hivatkozás fájlra</translation>
    </message>
    <message>
        <source>Symbolic link to folder</source>
        <translation>Szimbolikus hivatkozás mappára</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 fájl</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Zq archive</source>
        <translation>Zq archívum</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Meghajtó</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Számítógép</translation>
    </message>
</context>
<context>
    <name>CZqPack</name>
    <message>
        <source>the volume size is too small for the list of the archive&apos;s contents, which must fit into the first volume: choose a volume size of at least %1 KB</source>
        <translation>a kötet mérete túl kicsi az archívum tartalomjegyzékéhez, amelynek el kell férnie az első kötetben: válasszon legalább %1 KB kötetméretet</translation>
    </message>
</context>
<context>
    <name>CreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <translation>Új mappa létrehozása</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>Adja meg az új mappa nevét:</translation>
    </message>
    <message>
        <source>Unable to create folder with current name. Please enter new name.</source>
        <translation>Ezzel a névvel nem hozható létre mappa. Adjon meg új nevet.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Új mappa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>ER</name>
    <message>
        <source>An error occurred during processing.</source>
        <translation>Hiba történt a feldolgozás közben.</translation>
    </message>
    <message>
        <source>An exception occurred during processing.</source>
        <translation>Kivétel történt a feldolgozás közben.</translation>
    </message>
    <message>
        <source>Archive is damaged or broken.</source>
        <translation>Az archívum sérült.</translation>
    </message>
    <message>
        <source>File too big.</source>
        <translation>A fájl túl nagy.</translation>
    </message>
    <message>
        <source>Can&apos;t create archive file.</source>
        <translation>Az archívumfájl nem hozható létre.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Hibás jelszó.</translation>
    </message>
    <message>
        <source>Can&apos;t create file - access denied.</source>
        <translation>A fájl nem hozható létre - hozzáférés megtagadva.</translation>
    </message>
    <message>
        <source>Not enough free space on target disk.</source>
        <translation>Nincs elég szabad hely a céllemezen.</translation>
    </message>
    <message>
        <source>Archive version isn&apos;t supported by this version of Zq.
 Try to update Zq.</source>
        <translation>Ezt az archívumverziót a Zq ezen verziója nem támogatja.
 Frissítse a Zq-t.</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>A fájl nem olvasható</translation>
    </message>
    <message>
        <source>Can&apos;t write file</source>
        <translation>A fájl nem írható</translation>
    </message>
    <message>
        <source>Missing archive parts.</source>
        <translation>Hiányoznak az archívum részei.</translation>
    </message>
    <message>
        <source>Can&apos;t pack archive to itself.</source>
        <translation>Archívum nem csomagolható önmagába.</translation>
    </message>
    <message>
        <source>This version does not support archiving of links.</source>
        <translation>Ez a verzió nem támogatja a hivatkozások archiválását.</translation>
    </message>
    <message>
        <source>The file is empty. It might have been downloaded incorrectly.</source>
        <translation>A fájl üres. Lehet, hogy hibásan töltődött le.</translation>
    </message>
    <message>
        <source>The file looks like an HTML document instead of being an archive. It might have been downloaded incorrectly.</source>
        <translation>A fájl HTML-dokumentumnak tűnik, nem archívumnak. Lehet, hogy hibásan töltődött le.</translation>
    </message>
    <message>
        <source>Can&apos;t create target directory.</source>
        <translation>A célmappa nem hozható létre.</translation>
    </message>
    <message>
        <source>Can&apos;t create target file.</source>
        <translation>A célfájl nem hozható létre.</translation>
    </message>
    <message>
        <source>Can&apos;t move target file.</source>
        <translation>A célfájl nem helyezhető át.</translation>
    </message>
    <message>
        <source>Broken alias target.</source>
        <translation>A hivatkozás célja hiányzik.</translation>
    </message>
    <message>
        <source>Can&apos;t delete target.</source>
        <translation>A cél nem törölhető.</translation>
    </message>
    <message>
        <source>Can&apos;t create empty archive.</source>
        <translation>Üres archívum nem hozható létre.</translation>
    </message>
    <message>
        <source>Can&apos;t extract encrypted RAR archive: RAR decryption isn&apos;t supported.</source>
        <translation>Titkosított RAR-archívum nem bontható ki: a RAR-visszafejtés nem támogatott.</translation>
    </message>
    <message>
        <source>This archive consists of several parts, each in separate file.</source>
        <translation>Ez az archívum több részből áll, mindegyik külön fájlban.</translation>
    </message>
    <message>
        <source>Cannot find some parts of the archive.</source>
        <translation>Az archívum néhány része nem található.</translation>
    </message>
    <message>
        <source>Try to find missing files and extract again.</source>
        <translation>Keresse meg a hiányzó fájlokat, és bontsa ki újra.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Hiba!</translation>
    </message>
    <message>
        <source>Cannot extract files from archive.</source>
        <translation>A fájlok nem bonthatók ki az archívumból.</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>Az archívum nem nyitható meg.</translation>
    </message>
</context>
<context>
    <name>FileProperties</name>
    <message>
        <source>File Properties</source>
        <translation>Fájl tulajdonságai</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Típus:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Hely:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Méret:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Tartalom:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Létrehozva:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Módosítva:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Hozzáférés:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Attribútumok:</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Írásvédett</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Rejtett</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>GuiQuestions</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be changed in &quot;%2&quot;: %3.</source>
        <translation>A(z) „%1” archívum nem módosítható itt: „%2”: %3.</translation>
    </message>
    <message>
        <source>Save the changed archive in another place?</source>
        <translation>Menti a módosított archívumot máshová?</translation>
    </message>
    <message>
        <source>The archive cannot be changed</source>
        <translation>Az archívum nem módosítható</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be saved in &quot;%2&quot;: %3.</source>
        <translation>A(z) „%1” archívum nem menthető ide: „%2”: %3.</translation>
    </message>
    <message>
        <source>Choose another place?</source>
        <translation>Másik helyet választ?</translation>
    </message>
    <message>
        <source>The archive cannot be saved</source>
        <translation>Az archívum nem menthető</translation>
    </message>
</context>
<context>
    <name>GuiUsage</name>
    <message>
        <source>Usage:</source>
        <translation>Használat:</translation>
    </message>
    <message>
        <source>Opens the main window on the last location.</source>
        <translation>Megnyitja a főablakot az utolsó helyen.</translation>
    </message>
    <message>
        <source>The same, with the welcome dialog.</source>
        <translation>Ugyanez, az üdvözlő párbeszédablakkal.</translation>
    </message>
    <message>
        <source>Applies the preferred open action to the file PATH; a folder opens in the main window.</source>
        <translation>Az előnyben részesített megnyitási műveletet alkalmazza a PATH fájlra; a mappa a főablakban nyílik meg.</translation>
    </message>
    <message>
        <source>Opens FILE in the main window.</source>
        <translation>Megnyitja a FILE fájlt a főablakban.</translation>
    </message>
    <message>
        <source>Extracts the archives into DESTINATION; -SHOW opens it afterwards.</source>
        <translation>Kibontja az archívumokat ide: DESTINATION; a -SHOW utána megnyitja.</translation>
    </message>
    <message>
        <source>Creates ARCHIVE from the sources.</source>
        <translation>Létrehozza az ARCHIVE archívumot a forrásokból.</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>Megjeleníti ezt a szöveget.</translation>
    </message>
    <message>
        <source>@LIST names a UTF-8 file with one path a line. Commands, options, /welcome and /view are matched in any letter case.</source>
        <translation>A @LIST egy UTF-8 fájlt jelöl, soronként egy útvonallal. A parancsokat, kapcsolókat, a /welcome és a /view kapcsolót kis- és nagybetűtől függetlenül ismeri fel.</translation>
    </message>
    <message>
        <source>An ARCHIVE or DESTINATION that begins with &quot;*&quot; is chosen in a dialog that starts with the rest.</source>
        <translation>A „*” jellel kezdődő ARCHIVE vagy DESTINATION egy párbeszédablakban választható ki, amely a maradékkal indul.</translation>
    </message>
</context>
<context>
    <name>ItemFailure</name>
    <message>
        <source>RAR decryption is not available</source>
        <translation>A RAR visszafejtése nem érhető el</translation>
    </message>
    <message>
        <source>the data of this entry is damaged (CRC or size mismatch)</source>
        <translation>ennek az elemnek az adatai sérültek (a CRC vagy a méret nem egyezik)</translation>
    </message>
    <message>
        <source>cannot open an archive part</source>
        <translation>az archívum egyik része nem nyitható meg</translation>
    </message>
    <message>
        <source>archive part not open</source>
        <translation>az archívumrész nincs megnyitva</translation>
    </message>
    <message>
        <source>cannot read an archive part</source>
        <translation>az archívum egyik része nem olvasható</translation>
    </message>
    <message>
        <source>damaged headers</source>
        <translation>sérült fejlécek</translation>
    </message>
    <message>
        <source>its extended header cannot be read, so its own name is not known</source>
        <translation>a kiterjesztett fejléce nem olvasható, így a saját neve nem ismert</translation>
    </message>
    <message>
        <source>a sparse file of a pax archive is not extracted</source>
        <translation>a pax archívum ritka fájlja nem kerül kibontásra</translation>
    </message>
    <message>
        <source>unsupported compression method</source>
        <translation>nem támogatott tömörítési módszer</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>adathiba</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>CRC-hiba</translation>
    </message>
    <message>
        <source>its data is not in the archive</source>
        <translation>az adatai nincsenek az archívumban</translation>
    </message>
    <message>
        <source>unexpected end of data</source>
        <translation>az adatok váratlanul véget értek</translation>
    </message>
    <message>
        <source>data after the end of its data</source>
        <translation>adatok az adatai vége után</translation>
    </message>
    <message>
        <source>its data is not what the archive says</source>
        <translation>az adatai nem egyeznek az archívum szerintivel</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>hibás jelszó</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>%1. hiba</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, which is outside what is extracted</source>
        <translation>erre hivatkozik: „%1”, amely kívül esik a kibontott elemeken</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;: %2</source>
        <translation>erre hivatkozik: „%1”: %2</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, a file this extraction did not write</source>
        <translation>erre hivatkozik: „%1”, egy fájlra, amelyet ez a kibontás nem írt ki</translation>
    </message>
    <message>
        <source>self-linked directory</source>
        <translation>önmagára hivatkozó mappa</translation>
    </message>
    <message>
        <source>%1 bytes read where the archive says %2</source>
        <translation>%1 bájt olvasva, az archívum szerint %2</translation>
    </message>
    <message>
        <source>its data overlaps that of &quot;%1&quot;</source>
        <translation>az adatai átfedik ezt: „%1”</translation>
    </message>
    <message>
        <source>its local header names it &quot;%1&quot;</source>
        <translation>a helyi fejléce szerint a neve „%1”</translation>
    </message>
    <message>
        <source>its data does not decode or fails its check</source>
        <translation>az adatai nem dekódolhatók, vagy nem mennek át az ellenőrzésen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored under the same name</source>
        <translation>„%1” ugyanezen a néven van tárolva</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>a neve NUL karaktert tartalmaz</translation>
    </message>
    <message>
        <source>its path holds an empty name</source>
        <translation>az útvonala üres nevet tartalmaz</translation>
    </message>
    <message>
        <source>its path leads outside the destination folder</source>
        <translation>az útvonala kivezet a célmappából</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link out of the destination folder</source>
        <translation>az útvonala egy szimbolikus linken át kivezet a célmappából</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link whose target does not exist</source>
        <translation>az útvonala egy olyan szimbolikus linken át vezet, amelynek a célja nem létezik</translation>
    </message>
    <message>
        <source>devices and FIFOs are not extracted</source>
        <translation>az eszközök és a FIFO-k nem kerülnek kibontásra</translation>
    </message>
    <message>
        <source>an earlier item of the same name was extracted and is kept</source>
        <translation>egy korábbi, azonos nevű elem ki lett bontva, és megmarad</translation>
    </message>
    <message>
        <source>a folder holds the name</source>
        <translation>egy mappa viseli ezt a nevet</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is a file that an earlier item was extracted to, which is kept</source>
        <translation>a mappája („%1”) egy fájl, amelybe egy korábbi elem lett kibontva, és ez megmarad</translation>
    </message>
    <message>
        <source>no password was given</source>
        <translation>nem lett jelszó megadva</translation>
    </message>
    <message>
        <source>password verifier mismatch</source>
        <translation>a jelszóellenőrző érték nem egyezik</translation>
    </message>
    <message>
        <source>damaged data, or a wrong password</source>
        <translation>sérült adatok vagy hibás jelszó</translation>
    </message>
    <message>
        <source>%1, or a wrong password</source>
        <translation>%1 vagy hibás jelszó</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>sérült fejléc</translation>
    </message>
    <message>
        <source>its extended header is damaged</source>
        <translation>a kiterjesztett fejléce sérült</translation>
    </message>
    <message>
        <source>no tar header before byte %1</source>
        <translation>nincs tar-fejléc a(z) %1. bájt előtt</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 a(z) %2. bájtnál</translation>
    </message>
    <message>
        <source>unexpected end of archive</source>
        <translation>az archívum váratlanul véget ért</translation>
    </message>
    <message>
        <source>unknown file type %1, not extracted</source>
        <translation>ismeretlen fájltípus: %1, nincs kibontva</translation>
    </message>
    <message>
        <source>the start of the archive is missing</source>
        <translation>hiányzik az archívum eleje</translation>
    </message>
</context>
<context>
    <name>MoveFilesDlg</name>
    <message>
        <source>Move</source>
        <translation>Áthelyezés</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Kihagyás</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Move all</source>
        <translation>Összes áthelyezése</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Összes kihagyása</translation>
    </message>
</context>
<context>
    <name>MyMain</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>A fájl nem nyitható meg.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Ez a parancsikon többé nem működik megfelelően, és törlődik a legutóbbi archívumok listájáról.</translation>
    </message>
    <message>
        <source>File or folder &quot;%1&quot; not found.</source>
        <translation>A(z) „%1” fájl vagy mappa nem található.</translation>
    </message>
    <message>
        <source>ZqManager: cannot connect to the X display &quot;%1&quot;.</source>
        <translation>ZqManager: nem lehet kapcsolódni a(z) „%1” X-megjelenítőhöz.</translation>
    </message>
</context>
<context>
    <name>NewArchiveDlg</name>
    <message>
        <source>New archive parameters</source>
        <translation>Új archívum paraméterei</translation>
    </message>
    <message>
        <source>Select archive name and options</source>
        <translation>Az archívum nevének és beállításainak kiválasztása</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Tallózás...</translation>
    </message>
    <message>
        <source>Archive format</source>
        <translation>Archívum formátuma</translation>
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
        <translation>Archívum darabolása</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Jelszó hozzáadása</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show symbols</source>
        <translation>Karakterek megjelenítése</translation>
    </message>
    <message>
        <source>Compression mode</source>
        <translation>Tömörítési mód</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>További beállítások</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Indítás!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Zq Settings</source>
        <translation>Zq beállítások</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Archive Password</source>
        <translation>Archívum jelszava</translation>
    </message>
    <message>
        <source>This archive is password protected!</source>
        <translation>Ez az archívum jelszóval védett!</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <translation>Archívum neve:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Fájlnév:</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>A folytatáshoz kérje el a jelszót az archívum készítőjétől.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>karakterek megjelenítése</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>PasswordVerifyDlg</name>
    <message>
        <source>Password verify</source>
        <translation>Jelszó megerősítése</translation>
    </message>
    <message>
        <source>Verify archive password</source>
        <translation>Az archívum jelszavának megerősítése</translation>
    </message>
    <message>
        <source>Entered text does not match archive password</source>
        <translation>A beírt szöveg nem egyezik az archívum jelszavával</translation>
    </message>
    <message>
        <source>Please type the password again</source>
        <translation>Írja be újra a jelszót</translation>
    </message>
    <message>
        <source>This archive will be encrypted with password.</source>
        <translation>Az archívum jelszóval lesz titkosítva.</translation>
    </message>
    <message>
        <source>You will need to know the password to open the archive later.</source>
        <translation>Az archívum későbbi megnyitásához szüksége lesz a jelszóra.</translation>
    </message>
    <message>
        <source>Please make sure you memorize or write it down somewhere.</source>
        <translation>Jegyezze meg, vagy írja fel valahová.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Archives (</source>
        <translation>Archívumok (</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Minden fájl</translation>
    </message>
    <message>
        <source>Choose archive</source>
        <comment>IDS_TOOLS_CHOOSE_ARCHIVE</comment>
        <translation>Archívum kiválasztása</translation>
    </message>
    <message>
        <source>bytes</source>
        <comment>IDS_BYTES</comment>
        <translation>bájt</translation>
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
        <translation>Archiválás...</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <comment>IDS_BW_EXTRACTING</comment>
        <translation>Kibontás...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <comment>IDS_BW_COPYING</comment>
        <translation>Másolás...</translation>
    </message>
    <message>
        <source>Moving...</source>
        <comment>IDS_BW_MOVING</comment>
        <translation>Áthelyezés...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <comment>IDS_BW_DELETING</comment>
        <translation>Törlés...</translation>
    </message>
    <message>
        <source>Repacking...</source>
        <comment>IDS_BW_REPACKING</comment>
        <translation>Újracsomagolás...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_ARCHIVING_OF</comment>
        <translation>Archiválás (%1 / %2)...</translation>
    </message>
    <message>
        <source>Extracting (%1 of %2)...</source>
        <comment>IDS_BW_EXTRACTING_OF</comment>
        <translation>Kibontás (%1 / %2)...</translation>
    </message>
    <message>
        <source>Copying (%1 of %2)...</source>
        <comment>IDS_BW_COPYING_OF</comment>
        <translation>Másolás (%1 / %2)...</translation>
    </message>
    <message>
        <source>Moving (%1 of %2)...</source>
        <comment>IDS_BW_MOVING_OF</comment>
        <translation>Áthelyezés (%1 / %2)...</translation>
    </message>
    <message>
        <source>Deleting (%1 of %2)...</source>
        <comment>IDS_BW_DELETING_OF</comment>
        <translation>Törlés (%1 / %2)...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_REPACKING_OF</comment>
        <translation>Archiválás (%1 / %2)...</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_ARCHIVING_ONE</comment>
        <translation>Archiválás: %1</translation>
    </message>
    <message>
        <source>Extracting: %1</source>
        <comment>IDS_BW_EXTRACTING_ONE</comment>
        <translation>Kibontás: %1</translation>
    </message>
    <message>
        <source>Copying: %1</source>
        <comment>IDS_BW_COPYING_ONE</comment>
        <translation>Másolás: %1</translation>
    </message>
    <message>
        <source>Moving: %1</source>
        <comment>IDS_BW_MOVING_ONE</comment>
        <translation>Áthelyezés: %1</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <comment>IDS_BW_DELETING_ONE</comment>
        <translation>Törlés: %1</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_REPACKING_ONE</comment>
        <translation>Archiválás: %1</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <comment>IDS_BW_COMPRESSED_SIZE</comment>
        <translation>Tömörített méret:</translation>
    </message>
    <message>
        <source>Extracted size:</source>
        <comment>IDS_BW_EXTRACTED_SIZE</comment>
        <translation>Kibontott méret:</translation>
    </message>
    <message>
        <source>Copied size:</source>
        <comment>IDS_BW_COPIED_SIZE</comment>
        <translation>Másolt méret:</translation>
    </message>
    <message>
        <source>Moved size:</source>
        <comment>IDS_BW_MOVED_SIZE</comment>
        <translation>Áthelyezett méret:</translation>
    </message>
    <message>
        <source>Deleted size:</source>
        <comment>IDS_BW_DELETED_SIZE</comment>
        <translation>Törölt méret:</translation>
    </message>
    <message>
        <source>Repacked size:</source>
        <comment>IDS_BW_REPACKED_SIZE</comment>
        <translation>Újracsomagolt méret:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <comment>IDS_BW_ORIGINAL_SIZE</comment>
        <translation>Eredeti méret:</translation>
    </message>
    <message>
        <source>Unpacked size:</source>
        <comment>IDS_UNPACKED_SIZE</comment>
        <translation>Tömörítetlen méret:</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_ARCHIVENG_COMPLETED</comment>
        <translation>Az archiválás befejeződött</translation>
    </message>
    <message>
        <source>Extracting completed</source>
        <comment>IDS_BW_EXTRACTING_COMPLETED</comment>
        <translation>A kibontás befejeződött</translation>
    </message>
    <message>
        <source>Copying completed</source>
        <comment>IDS_BW_COPYING_COMPLETED</comment>
        <translation>A másolás befejeződött</translation>
    </message>
    <message>
        <source>Moving completed</source>
        <comment>IDS_BW_MOVING_COMPLETED</comment>
        <translation>Az áthelyezés befejeződött</translation>
    </message>
    <message>
        <source>Deleting completed</source>
        <comment>IDS_BW_DELETING_COMPLETED</comment>
        <translation>A törlés befejeződött</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_REPACKING_COMPLETED</comment>
        <translation>Az archiválás befejeződött</translation>
    </message>
    <message>
        <source>Building files list</source>
        <comment>IDS_FCMW_BUILDING_FILES_LIST</comment>
        <translation>Fájllista összeállítása</translation>
    </message>
    <message>
        <source>byte</source>
        <comment>IDS_BYTE</comment>
        <translation>bájt</translation>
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
        <translation>olvasás közben megváltozott</translation>
    </message>
</context>
<context>
    <name>SpecialFileKind</name>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>nevesített cső, nem szabályos fájl</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>socket, nem szabályos fájl</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>karakteres eszköz, nem szabályos fájl</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>blokkos eszköz, nem szabályos fájl</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nem szabályos fájl</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>File name too long</source>
        <translation>Túl hosszú fájlnév</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Hozzáférés megtagadva</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>A művelet nem engedélyezett</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Nincs több hely az eszközön</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>A lemezkvóta túllépve</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Csak olvasható fájlrendszer</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Nincs ilyen fájl vagy könyvtár</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Nem könyvtár</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ez egy könyvtár</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>A fájl már létezik</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Bemeneti/kimeneti hiba</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Túl sok szintű szimbolikus link</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>A fájl túl nagy</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Érvénytelen argumentum</translation>
    </message>
</context>
<context>
    <name>USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg</name>
    <message>
        <source>&gt; 1 day</source>
        <comment>IDS_BPD_HUGE_TIME</comment>
        <translation>&gt; 1 nap</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>IDS_BPD_CLOSE</comment>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>IDS_BPD_COMPLETED</comment>
        <translation>Kész</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Nincs kiírva:</translation>
    </message>
    <message numerus="yes">
        <source>with %n error(s)</source>
        <translation>
            <numerusform>%n hibával</numerusform>
        </translation>
    </message>
    <message>
        <source>Calculating...</source>
        <comment>IDS_BPD_CALCULATING</comment>
        <translation>Számítás...</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n perc</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n óra</numerusform>
        </translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>IDS_PBD_RESUME</comment>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>IDS_BPD_PAUSE</comment>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <comment>IDS_BPD_ARE_YOU_SURE</comment>
        <translation>Biztosan megszakítja?</translation>
    </message>
    <message>
        <source>Error extracting %1</source>
        <translation>Hiba a(z) %1 kibontásakor</translation>
    </message>
    <message>
        <source>Extraction error</source>
        <translation>Kibontási hiba</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Jelszó szükséges</translation>
    </message>
    <message>
        <source>Finished with errors</source>
        <translation>Hibákkal fejeződött be</translation>
    </message>
</context>
<context>
    <name>ZqARC</name>
    <message>
        <source>&amp;Open &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_OPEN</comment>
        <translation>„%1” meg&amp;nyitása</translation>
    </message>
    <message>
        <source>Extract &amp;here</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Kibontás &amp;ide</translation>
    </message>
    <message>
        <source>&amp;Extract to &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_TO</comment>
        <translation>&amp;Kibontás ide: „%1”</translation>
    </message>
    <message>
        <source>Extract to &amp;new folder...</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Kibontás új &amp;mappába...</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zip&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>„%1.&amp;zip” archívum létrehozása</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zq&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_Zq</comment>
        <translation>„%1.&amp;zq” archívum létrehozása</translation>
    </message>
    <message>
        <source>Create custom &amp;archive...</source>
        <comment>IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE</comment>
        <translation>Egyéni &amp;archívum létrehozása...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>IDS_DRAG_DROP_COPY</comment>
        <translation>&amp;Másolás</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <comment>IDS_DRAG_DROP_MOVE</comment>
        <translation>Át&amp;helyezés</translation>
    </message>
    <message>
        <source>Create &amp;shortcut here</source>
        <comment>IDS_DRAG_DROP_CREATE_LINK_HERE</comment>
        <translation>&amp;Parancsikon létrehozása itt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Can&apos;t rename &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_CANNOTRENAME</comment>
        <translation>Nem nevezhető át: &lt;</translation>
    </message>
    <message>
        <source>&gt; to &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_TO</comment>
        <translation>&gt; erre: &lt;</translation>
    </message>
    <message>
        <source>&gt;.</source>
        <translation>&gt;.</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>IDS_Zq_ARC_CLASS_COMPUTER</comment>
        <translation>Számítógép</translation>
    </message>
    <message>
        <source>Devices</source>
        <comment>IDS_Zq_ARC_CLASS_DEVICES</comment>
        <translation>Eszközök</translation>
    </message>
    <message>
        <source>Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files</source>
        <comment>IDS_STATUS_BAR_STR</comment>
        <translation>Kijelölve:    %1    (%2    elem).        Összesen:    %3    mappa,    %4   (%5    fájl)</translation>
    </message>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Honnan szerezhetem meg a jelszót?</translation>
    </message>
    <message>
        <source>Choose files</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_FILES</comment>
        <translation>Fájlok kiválasztása</translation>
    </message>
    <message>
        <source>The archive the items were copied from cannot be opened.</source>
        <translation>Az archívum, amelyből az elemeket másolták, nem nyitható meg.</translation>
    </message>
    <message>
        <source>The copied items are no longer in the archive.</source>
        <translation>A másolt elemek már nincsenek az archívumban.</translation>
    </message>
    <message>
        <source>&amp;System menu</source>
        <comment>IDS_Zq_ARC_SYSTEM_MENU</comment>
        <translation>&amp;Rendszermenü</translation>
    </message>
    <message>
        <source>Extract to separate folders</source>
        <comment>IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Kibontás külön mappákba</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCLASS</comment>
        <translation>Kibontás ide</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCALSS</comment>
        <translation>Kibontás ide</translation>
    </message>
    <message>
        <source>Choose extraction directory</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_EXTRACTION_DIR</comment>
        <translation>A kibontás mappájának kiválasztása</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>IDS_ZqARCCLASS_NEW_FOLDER</comment>
        <translation>Új mappa</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>IDS_Zq_ARC_CLASS_WARNING</comment>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>No program could open the file.</source>
        <translation>Egyik program sem tudta megnyitni a fájlt.</translation>
    </message>
    <message>
        <source>The file browser could not be started.</source>
        <translation>A fájlböngésző nem indítható el.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>The terminal could not be started.</source>
        <translation>A terminál nem indítható el.</translation>
    </message>
    <message>
        <source>External editor is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_EDITOR_MISSING</comment>
        <translation>Nincs beállítva külső szerkesztő. Beállítja most?</translation>
    </message>
    <message>
        <source>External viewer is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_VIEWER_MISSING</comment>
        <translation>Nincs beállítva külső megjelenítő. Beállítja most?</translation>
    </message>
    <message>
        <source>The external editor could not be started.</source>
        <translation>A külső szerkesztő nem indítható el.</translation>
    </message>
    <message>
        <source>The external viewer could not be started.</source>
        <translation>A külső megjelenítő nem indítható el.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>A fájl nem nyitható meg.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Ez a parancsikon többé nem működik megfelelően, és törlődik a legutóbbi archívumok listájáról.</translation>
    </message>
    <message>
        <source>Path is not correct</source>
        <translation>Az elérési út nem helyes</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <comment>IDS_PDF_WRONG_PASSWORD</comment>
        <translation>Hibás jelszó</translation>
    </message>
    <message>
        <source>Cannot open file, the password does not match</source>
        <comment>IDS_PDF_PASSWORD_DOES_NOT_MATCH</comment>
        <translation>A fájl nem nyitható meg, a jelszó nem egyezik</translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Fájlnév: </translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>IDS_PREVIEW_FILE_NAME</comment>
        <translation>Fájlnév:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <comment>IDS_PREVIEW_FOLDER_NAME</comment>
        <translation>Mappa neve:</translation>
    </message>
    <message>
        <source>Save the new archive as</source>
        <translation>Az új archívum mentése másként</translation>
    </message>
    <message>
        <source>The changed file was not saved into the archive. Your changes are kept in &quot;%1&quot;; you will be asked again when you return to this window.</source>
        <comment>IDS_EDITED_FILE_NOT_SAVED</comment>
        <translation>A módosított fájl nem került mentésre az archívumba. A módosítások itt maradtak: „%1”; amikor visszatér ehhez az ablakhoz, a kérdés újra megjelenik.</translation>
    </message>
    <message>
        <source>Extract</source>
        <comment>IDS_EXTRACT_ZqARCClass</comment>
        <translation>Kibontás</translation>
    </message>
    <message>
        <source>Extract %1 archives</source>
        <comment>IDS_EXTRACT_ITEMS</comment>
        <translation>%1 archívum kibontása</translation>
    </message>
    <message>
        <source>Separate folders</source>
        <comment>IDS_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Külön mappák</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>IDS_ACTIONS_ADD</comment>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>&amp;Add to archive</source>
        <comment>IDS_ACTIONS_ADD_TO_ARC</comment>
        <translation>Hozzáadás &amp;archívumhoz</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>IDS_MAIN_TOOL_BAR_ADD_ICON</comment>
        <translation>Létrehozás</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <comment>IDS_CREATE_ARCHIVE_MENU_BAR</comment>
        <translation>Archívum &amp;létrehozása</translation>
    </message>
    <message>
        <source>Codepage: %1</source>
        <comment>IDS_Zq_ARC_CLASS_CODEPAGE</comment>
        <translation>Kódlap: %1</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>IDS_SHOW_PREVIEW</comment>
        <translation>Előnézet megjelenítése</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <comment>IDS_HIDE_PREVIEW</comment>
        <translation>Előnézet elrejtése</translation>
    </message>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot;: the folder &quot;%2&quot; cannot be written.</source>
        <translation>A(z) „%1” mappa nem hozható létre: a(z) „%2” mappa nem írható.</translation>
    </message>
    <message>
        <source>Damaged entries: %1</source>
        <translation>Sérült elemek: %1</translation>
    </message>
    <message>
        <source>Waiting for another operation on this archive to end</source>
        <translation>Várakozás az archívumon futó másik művelet befejezésére</translation>
    </message>
    <message>
        <source>Another operation is using this archive</source>
        <translation>Egy másik művelet használja ezt az archívumot</translation>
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
        <translation>Név</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Módosítva</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Packed</source>
        <translation>Tömörítve</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Védett</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Elrejtés</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Kibontás</translation>
    </message>
    <message>
        <source>View as HTML</source>
        <translation>Megtekintés HTML-ként</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Fájlnév:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <translation>Módosítás dátuma:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Méret:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Előnézet</translation>
    </message>
    <message>
        <source>Auto-preview</source>
        <translation>Automatikus előnézet</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <translation>Hibás jelszó, próbálja újra</translation>
    </message>
    <message>
        <source>To continue you have to ask the PDF&apos;s creator for the password.</source>
        <translation>A folytatáshoz kérje el a jelszót a PDF készítőjétől.</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>A folytatáshoz kérje el a jelszót az archívum készítőjétől.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>karakterek megjelenítése</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Betöltés...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>Recent archives</source>
        <translation>Legutóbbi archívumok</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <translation>&amp;Parancsok</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>Kibontás ide</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Eszköztár</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Létrehozás</translation>
    </message>
    <message>
        <source>Create archive</source>
        <translation>Archívum létrehozása</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Extract Selected</source>
        <translation>Kijelöltek kibontása</translation>
    </message>
    <message>
        <source>&amp;About Zq</source>
        <translation>A Zq &amp;névjegye</translation>
    </message>
    <message>
        <source>About Zq</source>
        <translation>A Zq névjegye</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;Open archive</source>
        <translation>Archívum meg&amp;nyitása</translation>
    </message>
    <message>
        <source>Open archive</source>
        <translation>Archívum megnyitása</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <translation>Archívum &amp;létrehozása</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>&amp;Kibontás</translation>
    </message>
    <message>
        <source>Extract archive</source>
        <translation>Archívum kibontása</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Fájltársítás</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>&amp;Frissítés keresése</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Frissítés keresése</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Át&amp;nevezés</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Átnevezés</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Törlés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>&amp;Create new folder</source>
        <translation>Új ma&amp;ppa létrehozása</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Új mappa létrehozása</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>&amp;Futtatás</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Futtatás</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Beállítások</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Visszajelzés</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Visszajelzés küldése</translation>
    </message>
    <message>
        <source>&amp;Tell us what you think</source>
        <translation>&amp;Mondja el véleményét</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Mondja el véleményét</translation>
    </message>
    <message>
        <source>Propertie&amp;s</source>
        <translation>T&amp;ulajdonságok</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Tulajdonságok</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Másolás</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ki&amp;vágás</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Beillesztés</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <source>Ref&amp;resh</source>
        <translation>Fr&amp;issítés</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Extract here</source>
        <translation>Kibontás ide</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Egyéni...</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Új mappa</translation>
    </message>
    <message>
        <source>Extract to new folder</source>
        <translation>Kibontás új mappába</translation>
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
        <translation>Megjelenítés a fájlbön&amp;gészőben</translation>
    </message>
    <message>
        <source>Show in file browser</source>
        <translation>Megjelenítés a fájlböngészőben</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Test archive</source>
        <translation>Archívum &amp;tesztelése</translation>
    </message>
    <message>
        <source>Test archive</source>
        <translation>Archívum tesztelése</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Calculate folder size</source>
        <translation>Mappaméret kiszámítása</translation>
    </message>
    <message>
        <source>Name in Standard Folder</source>
        <translation>Név a szokásos mappában</translation>
    </message>
    <message>
        <source>Run conso&amp;le here</source>
        <translation>Te&amp;rminál megnyitása itt</translation>
    </message>
    <message>
        <source>Run console here</source>
        <translation>Terminál megnyitása itt</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Visszajelzés küldése</translation>
    </message>
    <message>
        <source>Show Content</source>
        <translation>Tartalom megjelenítése</translation>
    </message>
    <message>
        <source>Delete permane&amp;ntly</source>
        <translation>Végleges tö&amp;rlés</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Open in external viewer</source>
        <translation>Megnyitás külső megjelenítőben</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open in external editor</source>
        <translation>Megnyitás külső szerkesztőben</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Kibontás a hibák figyelmen kívül hagyásával</translation>
    </message>
    <message>
        <source>Create &amp;separate archive for each folder</source>
        <translation>Külön archívum létrehozása minden &amp;mappához</translation>
    </message>
    <message>
        <source>Create separate archives for each folder</source>
        <translation>Külön archívumok létrehozása minden mappához</translation>
    </message>
    <message>
        <source>Extract to ...</source>
        <translation>Kibontás ide ...</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>Aktuális mappa</translation>
    </message>
    <message>
        <source>Extract to current folder</source>
        <translation>Kibontás az aktuális mappába</translation>
    </message>
    <message>
        <source>Archive name folder</source>
        <translation>Archívum nevű mappa</translation>
    </message>
    <message>
        <source>Extract to custom folder</source>
        <translation>Kibontás egyéni mappába</translation>
    </message>
    <message>
        <source>Extract to name</source>
        <translation>Kibontás névvel ellátott mappába</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <translation>Előnézet elrejtése</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>EULA &amp;&amp; Privacy Policy</source>
        <translation>Licencszerződés &amp;&amp; Adatvédelmi irányelvek</translation>
    </message>
</context>
<context>
    <name>ZqDragMimeData</name>
    <message>
        <source>The drop was given up</source>
        <translation>Az áthúzás meghiúsult</translation>
    </message>
    <message>
        <source>The program the items were dropped on stopped waiting for them before they were extracted, and received none of them.</source>
        <translation>A program, amelyre az elemeket húzta, abbahagyta a várakozást, mielőtt kibontásra kerültek volna, és egyiket sem kapta meg.</translation>
    </message>
</context>
</TS>
