<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Zq</source>
        <translation>Zq teave</translation>
    </message>
    <message>
        <source>Zq</source>
        <translation>Zq</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
</context>
<context>
    <name>BaseProgressDlg</name>
    <message>
        <source>Archiving...    Completed</source>
        <translation>Pakkimine...    Lõpetatud</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Kulunud aeg:</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation>Järelejäänud aeg:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>Algne suurus:</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <translation>Pakitud suurus:</translation>
    </message>
    <message>
        <source>close this window when finished</source>
        <translation>sulge see aken lõpetamisel</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Katkesta</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimeeri</translation>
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
        <translation>arhiiv</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Vale parool, lubatud on ainult ladina tähemärgid</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>IDS_STORE</comment>
        <translation>Ainult salvestus</translation>
    </message>
    <message>
        <source>Smart</source>
        <comment>IDS_SMART</comment>
        <translation>Nutikas</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>IDS_CLASSIC</comment>
        <translation>Klassikaline</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>IDS_MAXIMUM</comment>
        <translation>Maksimaalne</translation>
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
        <translation>Suurus peab olema täisarv vahemikus 64kb kuni 10^20 - 1.
Võite kasutada järelliiteid KB, MB, GB, TB.</translation>
    </message>
    <message>
        <source>Choose archive target directory</source>
        <comment>IDS_AD_CHOOSE_ARCHIVE_TARGET</comment>
        <translation>Vali arhiivi sihtkaust</translation>
    </message>
    <message>
        <source>Less options</source>
        <comment>IDS_LESS_OPTIONS</comment>
        <translation>Vähem valikuid</translation>
    </message>
    <message>
        <source>More options</source>
        <comment>IDS_MORE_OPTIONS</comment>
        <translation>Rohkem valikuid</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Hoiatus</translation>
    </message>
    <message>
        <source>Invalid size.
Note: volume size should be an integer
between 64kb and 10^20 - 1 bytes.</source>
        <comment>IDS_AD_INVALID_SIZE</comment>
        <translation>Vigane suurus.
Märkus: köite suurus peab olema täisarv
vahemikus 64kb kuni 10^20 - 1 baiti.</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <comment>IDS_ARC_DLG_1</comment>
        <translation>Vale parool, lubatud on ainult ladina tähemärgid</translation>
    </message>
    <message>
        <source>This version of Zq does not support Unicode passwords for ZIP.</source>
        <comment>IDS_ARC_DLG_2</comment>
        <translation>See Zq versioon ei toeta ZIP-i jaoks Unicode-paroole.</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Parooli märgid sobivad</translation>
    </message>
</context>
<context>
    <name>CArchiveContentWidget</name>
    <message>
        <source>Not-Protected</source>
        <translation>Kaitsmata</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Teadmata</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Kaitstud</translation>
    </message>
</context>
<context>
    <name>CArchiveRebuild</name>
    <message>
        <source>1 entry could not be read, the archive was left as it was</source>
        <translation>1 kirjet ei õnnestunud lugeda, arhiiv jäeti muutmata</translation>
    </message>
    <message>
        <source>%1 entries could not be read, the archive was left as it was</source>
        <translation>%1 kirjet ei õnnestunud lugeda, arhiiv jäeti muutmata</translation>
    </message>
    <message>
        <source>the archive was left as it was</source>
        <translation>arhiiv jäeti muutmata</translation>
    </message>
</context>
<context>
    <name>CAskRepackDlg</name>
    <message>
        <source>Cannot edit %1 archive</source>
        <translation>%1-arhiivi ei saa muuta</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <translation>Rar-arhiivi ei saa muuta ega redigeerida.
See on rar-litsentsi õiguslik piirang.
Kahjuks ei saa me sellega midagi teha.

Selle asemel võite teisendada arhiivi vormingusse .zq või .zip;
kõik muudatused salvestatakse uude faili.</translation>
    </message>
    <message>
        <source>Save as .zq</source>
        <translation>Salvesta kui .zq</translation>
    </message>
    <message>
        <source>Save as .zip</source>
        <translation>Salvesta kui .zip</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Cannot edit %1 archive</source>
        <comment>IDS_ASKREP_TITLE</comment>
        <translation>%1-arhiivi ei saa muuta</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_DESCRIPTION</comment>
        <translation>Rar-arhiivi ei saa muuta ega redigeerida.
See on rar-litsentsi õiguslik piirang.
Kahjuks ei saa me sellega midagi teha.

Selle asemel võite teisendada arhiivi vormingusse .zq või .zip;
kõik muudatused salvestatakse uude faili.</translation>
    </message>
    <message>
        <source>%1 archive cannot be modified or edited.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_NOTRAR_DESCRIPTION</comment>
        <translation>%1-arhiivi ei saa muuta ega redigeerida.

Selle asemel võite teisendada arhiivi vormingusse .zq või .zip;
kõik muudatused salvestatakse uude faili.</translation>
    </message>
</context>
<context>
    <name>CCmdProcessor</name>
    <message>
        <source>Choose extraction directory</source>
        <translation>Vali lahtipakkimise kaust</translation>
    </message>
</context>
<context>
    <name>CCreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <comment>IDS_CREATE_NEW_FOLDER_TITLE</comment>
        <translation>Loo uus kaust</translation>
    </message>
</context>
<context>
    <name>CDeleteFilesDlg</name>
    <message>
        <source>Are you sure you want to delete selected file?</source>
        <comment>IDS_DD_SURE_TO_DELETE_FILE</comment>
        <translation>Kas soovite kindlasti valitud faili kustutada?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected folder?</source>
        <comment>IDS_DD_DELETE_SEL_FOLDER</comment>
        <translation>Kas soovite kindlasti valitud kausta kustutada?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <comment>IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS</comment>
        <translation>Kas soovite kindlasti valitud üksused kustutada?</translation>
    </message>
    <message>
        <source>Unable to delete file.</source>
        <comment>IDS_DD_UDELETE_FILE</comment>
        <translation>Faili ei saa kustutada.</translation>
    </message>
    <message>
        <source>Unable to delete folder.</source>
        <comment>IDS_DD_UNDELETE_FOLDER</comment>
        <translation>Kausta ei saa kustutada.</translation>
    </message>
    <message>
        <source>Unable to delete multiple items</source>
        <comment>IDS_DD_UNABLE_TO_DELETE_MUL_TEMS</comment>
        <translation>Mitut üksust ei saa kustutada</translation>
    </message>
    <message>
        <source>Unable to move file to the trash.</source>
        <comment>IDS_DD_UNMOVE_TO_TRASH_FILE</comment>
        <translation>Faili ei saa prügikasti teisaldada.</translation>
    </message>
    <message>
        <source>Unable to move folder to the trash.</source>
        <comment>IDS_UN_MOVE_TO_TRASH</comment>
        <translation>Kausta ei saa prügikasti teisaldada.</translation>
    </message>
    <message>
        <source>Unable to move multiple items to trash</source>
        <comment>IDS_DD_UNABLE_TO_MOVE</comment>
        <translation>Mitut üksust ei saa prügikasti teisaldada</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to delete this file?</source>
        <comment>IDS_DD_FILE_IS_READ_ONLY</comment>
        <translation>Valitud fail on kirjutuskaitstud. 
Kas soovite kindlasti selle faili kustutada?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to delete this folder?</source>
        <comment>IDS_DD_SURE_DELETE_FOLDER</comment>
        <translation>Valitud kaust on kirjutuskaitstud. 
Kas soovite kindlasti selle kausta kustutada?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to delete the selected items?</source>
        <comment>IDS_DD_READ_ONLY</comment>
        <translation>Praegused üksused on kirjutuskaitstud. 
Kas soovite kindlasti valitud üksused kustutada?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to replace this file?</source>
        <comment>IDS_DD_REPLACE_FILE</comment>
        <translation>Valitud fail on kirjutuskaitstud. 
Kas soovite kindlasti selle faili asendada?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to replace this folder?</source>
        <comment>IDS_DD_SURE_REPLACE_FOLDER</comment>
        <translation>Valitud kaust on kirjutuskaitstud. 
Kas soovite kindlasti selle kausta asendada?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to replace the selected items?</source>
        <comment>IDS_DD_READ_REPLACE</comment>
        <translation>Praegused üksused on kirjutuskaitstud. 
Kas soovite kindlasti valitud üksused asendada?</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>IDS_DD_DELETE</comment>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <comment>IDS_DD_MOVE_TO_TRASH</comment>
        <translation>Teisalda prügikasti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DD_CANCEL</comment>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Jäta vahele</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Jäta kõik vahele</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Asenda</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Asenda kõik</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Kustuta kõik</translation>
    </message>
    <message>
        <source>This entry is a link</source>
        <comment>IDS_DD_THIS_ENTRY_LINK</comment>
        <translation>See kirje on link</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_DD_COMPUTING</comment>
        <translation>Arvutamine...</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Kausta nimi:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Faili nimi:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <comment>IDS_DD_DATE_MODIFIED</comment>
        <translation>Muutmiskuupäev:</translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>IDS_DD_SIZE</comment>
        <translation>Suurus:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <comment>IDS_DD_FILES_COUNT</comment>
        <translation>Failide arv:</translation>
    </message>
    <message>
        <source>Folders count:</source>
        <comment>IDS_DD_FOLDERS_COUNT</comment>
        <translation>Kaustade arv:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <comment>IDS_DD_TOTAL_SIZE</comment>
        <translation>Kogusuurus:</translation>
    </message>
</context>
<context>
    <name>CDesktopOpener</name>
    <message>
        <source>xdg-open crashed</source>
        <translation>xdg-open jooksis kokku</translation>
    </message>
    <message>
        <source>xdg-open exited with code %1</source>
        <translation>xdg-open lõpetas koodiga %1</translation>
    </message>
</context>
<context>
    <name>CDirArchHelper</name>
    <message>
        <source>Computer</source>
        <comment>IDS_DIR_COMPUTER</comment>
        <translation>Arvuti</translation>
    </message>
    <message>
        <source>File System (%1)</source>
        <comment>IDS_DIR_FILE_SYSTEM</comment>
        <translation>Failisüsteem (%1)</translation>
    </message>
    <message>
        <source>%1 Filesystem</source>
        <translation>%1-failisüsteem</translation>
    </message>
</context>
<context>
    <name>CDirArchItemModel</name>
    <message>
        <source>Name</source>
        <comment>IDS_DIR_NAME</comment>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>IDS_DIR_SIZE</comment>
        <translation>Suurus</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>IDS_DIR_OTHER</comment>
        <translation>Tüüp</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <comment>IDS_DIR_DATE_MODIFIED</comment>
        <translation>Muutmiskuupäev</translation>
    </message>
</context>
<context>
    <name>CEncryptionWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation>Hoiatus</translation>
    </message>
    <message>
        <source>Archive is partially encrypted.</source>
        <translation>Arhiiv on osaliselt krüptitud.</translation>
    </message>
    <message>
        <source>Some files in this archive are NOT password-protected.</source>
        <translation>Mõned selle arhiivi failid EI ole parooliga kaitstud.</translation>
    </message>
    <message>
        <source>Those files could have been added or replaced without proper authorization. </source>
        <translation>Need failid võidi lisada või asendada ilma nõuetekohase loata. </translation>
    </message>
    <message>
        <source>They do not have secure icons and will be highlighted with red color.</source>
        <translation>Neil puuduvad turvaikoonid ja need tõstetakse esile punasega.</translation>
    </message>
    <message>
        <source>Thanks for the warning, continue</source>
        <translation>Aitäh hoiatuse eest, jätka</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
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
        <translation>Viga</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Paki lahti ja eira vigu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Show as HTML</source>
        <comment>IDS_PD_HTML</comment>
        <translation>Kuva HTML-ina</translation>
    </message>
</context>
<context>
    <name>CFilePropertiesWindow</name>
    <message>
        <source>properties</source>
        <comment>IDS_FP_PROPERTIES</comment>
        <translation>omadused</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_FP_COMPUTING</comment>
        <translation>Arvutamine...</translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>IDS_FP_DRIVE</comment>
        <translation>Draiv</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_FOLDER</comment>
        <translation>Failikaust</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_PRPERTIES</comment>
        <translation>Failikaust</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>IDS_FP_FILE</comment>
        <translation>%1-fail</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln fail</numerusform>
            <numerusform>%Ln faili</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln kaust</numerusform>
            <numerusform>%Ln kausta</numerusform>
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
        <translation>Fail on juba olemas. Kas asendada?</translation>
    </message>
    <message>
        <source>New file:</source>
        <translation>Uus fail:</translation>
    </message>
    <message>
        <source>Original file:</source>
        <translation>Algne fail:</translation>
    </message>
    <message>
        <source>Replace original file 
with new one</source>
        <translation>Asenda algne fail 
uuega</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Asenda</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Asenda kõik</translation>
    </message>
    <message>
        <source>Keep original file 
and skip new</source>
        <translation>Säilita algne fail 
ja jäta uus vahele</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Jäta vahele</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Jäta kõik vahele</translation>
    </message>
    <message>
        <source>Keep original file 
and rename new</source>
        <translation>Säilita algne fail 
ja nimeta uus ümber</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nimeta ümber</translation>
    </message>
    <message>
        <source>Rename all</source>
        <translation>Nimeta kõik ümber</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Folder with same name already exists</source>
        <comment>IDS_FRD_DIR_HEADER</comment>
        <translation>Sama nimega kaust on juba olemas</translation>
    </message>
    <message>
        <source>Original folder:</source>
        <comment>IDS_FDR_DIR_ORIGINAL_FILE</comment>
        <translation>Algne kaust:</translation>
    </message>
    <message>
        <source>Replace original folder 
with new file</source>
        <comment>IDS_FRD_DIR_REPLACE_LABEL</comment>
        <translation>Asenda algne kaust 
uue failiga</translation>
    </message>
    <message>
        <source>Keep original folder 
and skip new file</source>
        <comment>IDS_FRD_DIR_KEEP_LABEL</comment>
        <translation>Säilita algne kaust 
ja jäta uus fail vahele</translation>
    </message>
    <message>
        <source>Keep original folder 
and rename new file</source>
        <comment>IDS_FRD_DIR_RENAME_LABEL</comment>
        <translation>Säilita algne kaust 
ja nimeta uus fail ümber</translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>Zq Help</source>
        <translation>Zq abi</translation>
    </message>
</context>
<context>
    <name>CItemExistsDlg</name>
    <message>
        <source>Are you sure?</source>
        <translation>Kas olete kindel?</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Kausta nimi</translation>
    </message>
    <message>
        <source>Folder already exists.</source>
        <translation>Kaust on juba olemas.</translation>
    </message>
    <message>
        <source>Extract anyway?</source>
        <translation>Kas pakkida ikkagi lahti?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Jah</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Nimeta ümber</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Loobu</translation>
    </message>
    <message>
        <source>Item already exists.</source>
        <comment>IED_ITEM_EXISTS</comment>
        <translation>Üksus on juba olemas.</translation>
    </message>
    <message>
        <source>Replace existing item?</source>
        <comment>IED_QUESTION_REPLACE</comment>
        <translation>Kas asendada olemasolev üksus?</translation>
    </message>
</context>
<context>
    <name>CMoveFilesDlg</name>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to move this folder?</source>
        <comment>IDS_DD_SURE_MOVE_FOLDER</comment>
        <translation>Valitud kaust on kirjutuskaitstud. 
Kas soovite kindlasti selle kausta teisaldada?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to move this file?</source>
        <comment>IDS_DD_MOVE_FILE</comment>
        <translation>Valitud fail on kirjutuskaitstud. 
Kas soovite kindlasti selle faili teisaldada?</translation>
    </message>
</context>
<context>
    <name>CNewArchiveNameDlg</name>
    <message>
        <source>This archive already exists</source>
        <translation>See arhiiv on juba olemas</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Faili nimi:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Muudetud:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Suurus:</translation>
    </message>
    <message>
        <source>Suggested name:</source>
        <translation>Soovitatud nimi:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Asenda</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nimeta ümber</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
</context>
<context>
    <name>COpenActionDlg</name>
    <message>
        <source>Remember my choice and never ask again</source>
        <translation>Jäta minu valik meelde ja ära enam küsi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Set default action...</source>
        <comment>IDS_OPENACTIONDLG_CPP_OA_LINK</comment>
        <translation>Määra vaiketoiming...</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) selected</source>
        <translation>
            <numerusform>Valitud on %n kaust</numerusform>
            <numerusform>Valitud on %n kausta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>Valitud on %n fail</numerusform>
            <numerusform>Valitud on %n faili</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>Valitud on %n üksus</numerusform>
            <numerusform>Valitud on %n üksust</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archive(s) selected</source>
        <translation>
            <numerusform>Valitud on %n arhiiv</numerusform>
            <numerusform>Valitud on %n arhiivi</numerusform>
        </translation>
    </message>
    <message>
        <source>Always extract to existing folder</source>
        <translation>Paki alati lahti olemasolevasse kausta</translation>
    </message>
    <message>
        <source>View in Zq</source>
        <translation>Vaata Zq-s</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Separate Folders</source>
        <translation>Eraldi kaustad</translation>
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
        <translation>Uus kaust...</translation>
    </message>
    <message>
        <source>Existing folder...</source>
        <translation>Olemasolev kaust...</translation>
    </message>
    <message>
        <source>Extract to </source>
        <translation>Paki lahti asukohta </translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Kust ma parooli saan?</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Parool on nõutav</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <comment>IDS_PD_WRONG_PASSWORD</comment>
        <translation>Vale parool, proovige uuesti</translation>
    </message>
    <message>
        <source>Archive is password protected!</source>
        <comment>IDS_PD_PASSWORD_PROTECTED</comment>
        <translation>Arhiiv on parooliga kaitstud!</translation>
    </message>
    <message>
        <source>Archive name: </source>
        <comment>IDS_PD_FILENAME</comment>
        <translation>Arhiivi nimi: </translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Faili nimi: </translation>
    </message>
</context>
<context>
    <name>CProgressDlgManager</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Faili ei saa lugeda ega kirjutada</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Midagi läks valesti ja järgmist faili ei saa avada</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Midagi läks valesti ja järgmist faili ei saa lugeda</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Midagi läks valesti ja järgmist faili ei saa kirjutada</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Peatatud</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was left unchanged.</source>
        <translation>Arhiiv &quot;%1&quot; jäi muutmata.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was not created.</source>
        <translation>Arhiivi &quot;%1&quot; ei loodud.</translation>
    </message>
    <message>
        <source>Files extracted to &quot;%1&quot; before the stop: %2</source>
        <translation>Enne peatamist kausta &quot;%1&quot; lahti pakitud faile: %2</translation>
    </message>
    <message>
        <source>Files copied to &quot;%1&quot; before the stop: %2</source>
        <translation>Enne peatamist kausta &quot;%1&quot; kopeeritud faile: %2</translation>
    </message>
    <message>
        <source>Files moved to &quot;%1&quot; before the stop: %2</source>
        <translation>Enne peatamist kausta &quot;%1&quot; teisaldatud faile: %2</translation>
    </message>
</context>
<context>
    <name>CRepackDlg</name>
    <message>
        <source>File in the archive has been changed.</source>
        <comment>IDS_RD_WARNING</comment>
        <translation>Arhiivis olevat faili on muudetud.</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Faili nimi:</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <comment>IDS_RD_ARCNAME</comment>
        <translation>Arhiivi nimi:</translation>
    </message>
    <message>
        <source>Would you like to save the edited file to the archive?</source>
        <comment>IDS_RD_REQUEST</comment>
        <translation>Kas soovite redigeeritud faili arhiivi salvestada?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Jah</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
</context>
<context>
    <name>CRepackProtectedDlg</name>
    <message>
        <source>This archive is password protected!</source>
        <translation>See arhiiv on parooliga kaitstud!</translation>
    </message>
    <message>
        <source>Some files in this archive are protected with password.</source>
        <translation>Mõned selle arhiivi failid on parooliga kaitstud.</translation>
    </message>
    <message>
        <source>Would you like to encrypt these new files you are going to add to the archive?</source>
        <translation>Kas soovite krüptida uued failid, mille arhiivi lisate?</translation>
    </message>
    <message>
        <source>Yes, and I want to use old password</source>
        <translation>Jah, soovin kasutada vana parooli</translation>
    </message>
    <message>
        <source>I want to re-encrypt all files with new password</source>
        <translation>Soovin kõik failid uue parooliga uuesti krüptida</translation>
    </message>
    <message>
        <source>I want to add new files with their own password</source>
        <translation>Soovin lisada uued failid nende oma parooliga</translation>
    </message>
    <message>
        <source>Skip encryption, add files without protection</source>
        <translation>Jäta krüptimine vahele, lisa failid kaitseta</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Lisa parool</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Näita parooli</translation>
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
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Vale parool, lubatud on ainult ladina tähemärgid</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Parool ei tohi olla tühi</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Parooli märgid sobivad</translation>
    </message>
</context>
<context>
    <name>CScrollImage</name>
    <message>
        <source>%1   [page %2 of %3]</source>
        <translation>%1   [lehekülg %2/%3]</translation>
    </message>
</context>
<context>
    <name>CShowModeButton</name>
    <message>
        <source>Show files in Zq</source>
        <comment>SFM_Zq_MANAGER</comment>
        <translation>Näita faile Zq-s</translation>
    </message>
    <message>
        <source>Show files in File Manager</source>
        <comment>SFM_FILE_MANAGER</comment>
        <translation>Näita faile failihalduris</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>Test archive</source>
        <translation>Testi arhiivi</translation>
    </message>
    <message>
        <source>Select another archive</source>
        <translation>Vali teine arhiiv</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sirvi...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Checking archive...</source>
        <translation>Arhiivi kontrollimine...</translation>
    </message>
    <message>
        <source>File is not an archive or is broken.</source>
        <translation>Fail ei ole arhiiv või on rikutud.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Vigane parool.</translation>
    </message>
    <message>
        <source>Seems like archive is ok.</source>
        <translation>Arhiiv tundub korras olevat.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read.</source>
        <translation>Arhiiv on rikutud: „%1“ ei saa lugeda.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read (%2).</source>
        <translation>Arhiiv on rikutud: „%1“ ei saa lugeda (%2).</translation>
    </message>
    <message>
        <source>Archive is damaged. Entries that cannot be read: %1.</source>
        <translation>Arhiiv on rikutud. Kirjed, mida ei saa lugeda: %1.</translation>
    </message>
    <message>
        <source>Entries that cannot be read: %1.</source>
        <translation>Kirjed, mida ei saa lugeda: %1.</translation>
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
        <translation>Lääne</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Kesk-Euroopa</translation>
    </message>
    <message>
        <source>Southern European</source>
        <translation>Lõuna-Euroopa</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Balti</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>Põhjamaade</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>Keldi</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türgi</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnami</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Kirillitsa</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Kreeka</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Araabia</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Heebrea</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tai</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Hiina</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Jaapani</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korea</translation>
    </message>
    <message>
        <source>Select codepage</source>
        <translation>Vali koodileht</translation>
    </message>
</context>
<context>
    <name>CUnarcMan</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Faili ei saa lugeda ega kirjutada</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Midagi läks valesti ja järgmist faili ei saa avada</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Midagi läks valesti ja järgmist faili ei saa lugeda</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Midagi läks valesti ja järgmist faili ei saa kirjutada</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Proovi uuesti</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Katkesta</translation>
    </message>
</context>
<context>
    <name>CUpdateAvailableDlg</name>
    <message>
        <source>Zq update available</source>
        <translation>Zq uuendus on saadaval</translation>
    </message>
</context>
<context>
    <name>CUpdateChecker</name>
    <message>
        <source>No update server is set up for this installation.</source>
        <translation>Selle paigalduse jaoks pole uuendusserverit seadistatud.</translation>
    </message>
    <message>
        <source>This build of Zq has no key to verify updates with.</source>
        <translation>Sellel Zq järgul puudub võti uuenduste kontrollimiseks.</translation>
    </message>
    <message>
        <source>The update server did not answer within a second.</source>
        <translation>Uuendusserver ei vastanud ühe sekundi jooksul.</translation>
    </message>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>Uuendusserver ei vastanud %1 sekundi jooksul.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>Uuendusserverit ei õnnestunud kätte saada (%1).</translation>
    </message>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation>Uuendusserver vastas HTTP olekuga %1.</translation>
    </message>
    <message>
        <source>The update server&apos;s answer is not a signed update offer.</source>
        <translation>Uuendusserveri vastus ei ole allkirjastatud uuenduspakkumine.</translation>
    </message>
</context>
<context>
    <name>CUpdateDownloadedDlg</name>
    <message>
        <source>Zq update downloaded</source>
        <translation>Zq uuendus on alla laaditud</translation>
    </message>
</context>
<context>
    <name>CUpdateUnavailableDlg</name>
    <message>
        <source>Zq Update</source>
        <translation>Zq uuendus</translation>
    </message>
    <message>
        <source>You are using the latest version, update is not required.</source>
        <translation>Kasutate uusimat versiooni, uuendamine pole vajalik.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
    <message>
        <source>The check for updates could not be made.</source>
        <translation>Uuenduste kontrollimine ebaõnnestus.</translation>
    </message>
</context>
<context>
    <name>CUpdater</name>
    <message>
        <source>The update cannot be downloaded: Zq cannot take the lock that keeps downloads apart. Your cache folder may not be yours alone, or another user may hold the lock.</source>
        <translation>Uuendust ei saa alla laadida: Zq ei saa võtta lukku, mis hoiab allalaadimised lahus. Teie vahemälukaust ei pruugi olla ainult teie oma või hoiab lukku teine kasutaja.</translation>
    </message>
</context>
<context>
    <name>CWelcomeDlg</name>
    <message>
        <source>Welcome</source>
        <translation>Tere tulemast</translation>
    </message>
</context>
<context>
    <name>CZqFileIconProvider</name>
    <message>
        <source>Symbolic link to file</source>
        <translation>Nimeviide failile</translation>
    </message>
    <message>
        <source>Symbolic link to folder</source>
        <translation>Nimeviide kaustale</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1-fail</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Kaust</translation>
    </message>
    <message>
        <source>Zq archive</source>
        <translation>Zq arhiiv</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Draiv</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Arvuti</translation>
    </message>
</context>
<context>
    <name>CZqPack</name>
    <message>
        <source>the volume size is too small for the list of the archive&apos;s contents, which must fit into the first volume: choose a volume size of at least %1 KB</source>
        <translation>köite suurus on liiga väike arhiivi sisukorra jaoks, mis peab mahtuma esimesse köitesse: valige köite suuruseks vähemalt %1 KB</translation>
    </message>
</context>
<context>
    <name>CreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <translation>Loo uus kaust</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>Sisestage uue kausta nimi:</translation>
    </message>
    <message>
        <source>Unable to create folder with current name. Please enter new name.</source>
        <translation>Selle nimega kausta ei saa luua. Sisestage uus nimi.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Uus kaust</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
</context>
<context>
    <name>ER</name>
    <message>
        <source>An error occurred during processing.</source>
        <translation>Töötlemisel tekkis viga.</translation>
    </message>
    <message>
        <source>An exception occurred during processing.</source>
        <translation>Töötlemisel tekkis erind.</translation>
    </message>
    <message>
        <source>Archive is damaged or broken.</source>
        <translation>Arhiiv on kahjustatud.</translation>
    </message>
    <message>
        <source>File too big.</source>
        <translation>Fail on liiga suur.</translation>
    </message>
    <message>
        <source>Can&apos;t create archive file.</source>
        <translation>Arhiivifaili ei saa luua.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Vale parool.</translation>
    </message>
    <message>
        <source>Can&apos;t create file - access denied.</source>
        <translation>Faili ei saa luua - juurdepääs keelatud.</translation>
    </message>
    <message>
        <source>Not enough free space on target disk.</source>
        <translation>Sihtkettal pole piisavalt vaba ruumi.</translation>
    </message>
    <message>
        <source>Archive version isn&apos;t supported by this version of Zq.
 Try to update Zq.</source>
        <translation>See Zq versioon ei toeta selle arhiivi versiooni.
 Uuendage Zq.</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>Faili ei saa lugeda</translation>
    </message>
    <message>
        <source>Can&apos;t write file</source>
        <translation>Faili ei saa kirjutada</translation>
    </message>
    <message>
        <source>Missing archive parts.</source>
        <translation>Arhiivi osad puuduvad.</translation>
    </message>
    <message>
        <source>Can&apos;t pack archive to itself.</source>
        <translation>Arhiivi ei saa pakkida iseendasse.</translation>
    </message>
    <message>
        <source>This version does not support archiving of links.</source>
        <translation>See versioon ei toeta linkide arhiveerimist.</translation>
    </message>
    <message>
        <source>The file is empty. It might have been downloaded incorrectly.</source>
        <translation>Fail on tühi. Võib-olla laaditi see valesti alla.</translation>
    </message>
    <message>
        <source>The file looks like an HTML document instead of being an archive. It might have been downloaded incorrectly.</source>
        <translation>Fail näeb välja nagu HTML-dokument, mitte arhiiv. Võib-olla laaditi see valesti alla.</translation>
    </message>
    <message>
        <source>Can&apos;t create target directory.</source>
        <translation>Sihtkausta ei saa luua.</translation>
    </message>
    <message>
        <source>Can&apos;t create target file.</source>
        <translation>Sihtfaili ei saa luua.</translation>
    </message>
    <message>
        <source>Can&apos;t move target file.</source>
        <translation>Sihtfaili ei saa teisaldada.</translation>
    </message>
    <message>
        <source>Broken alias target.</source>
        <translation>Lingi sihtmärk puudub.</translation>
    </message>
    <message>
        <source>Can&apos;t delete target.</source>
        <translation>Sihtmärki ei saa kustutada.</translation>
    </message>
    <message>
        <source>Can&apos;t create empty archive.</source>
        <translation>Tühja arhiivi ei saa luua.</translation>
    </message>
    <message>
        <source>Can&apos;t extract encrypted RAR archive: RAR decryption isn&apos;t supported.</source>
        <translation>Krüptitud RAR-arhiivi ei saa lahti pakkida: RAR-i dekrüptimist ei toetata.</translation>
    </message>
    <message>
        <source>This archive consists of several parts, each in separate file.</source>
        <translation>See arhiiv koosneb mitmest osast, igaüks eraldi failis.</translation>
    </message>
    <message>
        <source>Cannot find some parts of the archive.</source>
        <translation>Mõnda arhiivi osa ei leitud.</translation>
    </message>
    <message>
        <source>Try to find missing files and extract again.</source>
        <translation>Leidke puuduvad failid ja pakkige uuesti lahti.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Viga!</translation>
    </message>
    <message>
        <source>Cannot extract files from archive.</source>
        <translation>Arhiivist ei saa faile lahti pakkida.</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>Arhiivi ei saa avada.</translation>
    </message>
</context>
<context>
    <name>FileProperties</name>
    <message>
        <source>File Properties</source>
        <translation>Faili omadused</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Üldine</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tüüp:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Asukoht:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Suurus:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Sisaldab:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Loodud:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Muudetud:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Viimati avatud:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Atribuudid:</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Kirjutuskaitstud</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Peidetud</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
</context>
<context>
    <name>GuiQuestions</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be changed in &quot;%2&quot;: %3.</source>
        <translation>Arhiivi „%1“ ei saa asukohas „%2“ muuta: %3.</translation>
    </message>
    <message>
        <source>Save the changed archive in another place?</source>
        <translation>Kas salvestada muudetud arhiiv mujale?</translation>
    </message>
    <message>
        <source>The archive cannot be changed</source>
        <translation>Arhiivi ei saa muuta</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be saved in &quot;%2&quot;: %3.</source>
        <translation>Arhiivi „%1“ ei saa asukohta „%2“ salvestada: %3.</translation>
    </message>
    <message>
        <source>Choose another place?</source>
        <translation>Kas valida muu asukoht?</translation>
    </message>
    <message>
        <source>The archive cannot be saved</source>
        <translation>Arhiivi ei saa salvestada</translation>
    </message>
</context>
<context>
    <name>GuiUsage</name>
    <message>
        <source>Usage:</source>
        <translation>Kasutamine:</translation>
    </message>
    <message>
        <source>Opens the main window on the last location.</source>
        <translation>Avab peaakna viimases asukohas.</translation>
    </message>
    <message>
        <source>The same, with the welcome dialog.</source>
        <translation>Sama, tervitusaknaga.</translation>
    </message>
    <message>
        <source>Applies the preferred open action to the file PATH; a folder opens in the main window.</source>
        <translation>Rakendab failile PATH eelistatud avamistoimingu; kaust avatakse peaaknas.</translation>
    </message>
    <message>
        <source>Opens FILE in the main window.</source>
        <translation>Avab FILE peaaknas.</translation>
    </message>
    <message>
        <source>Extracts the archives into DESTINATION; -SHOW opens it afterwards.</source>
        <translation>Pakib arhiivid lahti asukohta DESTINATION; -SHOW avab selle pärast.</translation>
    </message>
    <message>
        <source>Creates ARCHIVE from the sources.</source>
        <translation>Loob allikatest ARCHIVE.</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>Näitab seda teksti.</translation>
    </message>
    <message>
        <source>@LIST names a UTF-8 file with one path a line. Commands, options, /welcome and /view are matched in any letter case.</source>
        <translation>@LIST tähistab UTF-8 faili, milles on üks tee rea kohta. Käske, suvandeid, /welcome ja /view tuntakse ära tähesuurusest sõltumata.</translation>
    </message>
    <message>
        <source>An ARCHIVE or DESTINATION that begins with &quot;*&quot; is chosen in a dialog that starts with the rest.</source>
        <translation>„*“-ga algav ARCHIVE või DESTINATION valitakse dialoogis, mis algab ülejäänud osaga.</translation>
    </message>
</context>
<context>
    <name>ItemFailure</name>
    <message>
        <source>RAR decryption is not available</source>
        <translation>RAR-i dekrüpteerimine pole saadaval</translation>
    </message>
    <message>
        <source>the data of this entry is damaged (CRC or size mismatch)</source>
        <translation>selle kirje andmed on rikutud (CRC või suurus ei klapi)</translation>
    </message>
    <message>
        <source>cannot open an archive part</source>
        <translation>arhiivi osa ei saa avada</translation>
    </message>
    <message>
        <source>archive part not open</source>
        <translation>arhiivi osa pole avatud</translation>
    </message>
    <message>
        <source>cannot read an archive part</source>
        <translation>arhiivi osa ei saa lugeda</translation>
    </message>
    <message>
        <source>damaged headers</source>
        <translation>rikutud päised</translation>
    </message>
    <message>
        <source>its extended header cannot be read, so its own name is not known</source>
        <translation>selle laiendatud päist ei saa lugeda, seega pole selle enda nimi teada</translation>
    </message>
    <message>
        <source>a sparse file of a pax archive is not extracted</source>
        <translation>pax-arhiivi hõredat faili ei pakita lahti</translation>
    </message>
    <message>
        <source>unsupported compression method</source>
        <translation>toetamata tihendusmeetod</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>andmeviga</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>CRC-viga</translation>
    </message>
    <message>
        <source>its data is not in the archive</source>
        <translation>selle andmed pole arhiivis</translation>
    </message>
    <message>
        <source>unexpected end of data</source>
        <translation>andmete ootamatu lõpp</translation>
    </message>
    <message>
        <source>data after the end of its data</source>
        <translation>andmed pärast selle andmete lõppu</translation>
    </message>
    <message>
        <source>its data is not what the archive says</source>
        <translation>selle andmed pole need, mida arhiiv väidab</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>vale parool</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>viga %1</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, which is outside what is extracted</source>
        <translation>see viitab kohta „%1“, mis on väljaspool lahtipakitavat</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;: %2</source>
        <translation>see viitab kohta „%1“: %2</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, a file this extraction did not write</source>
        <translation>see viitab kohta „%1“, failile, mida see lahtipakkimine ei kirjutanud</translation>
    </message>
    <message>
        <source>self-linked directory</source>
        <translation>iseendale viitav kaust</translation>
    </message>
    <message>
        <source>%1 bytes read where the archive says %2</source>
        <translation>loeti %1 baiti, arhiiv väidab %2</translation>
    </message>
    <message>
        <source>its data overlaps that of &quot;%1&quot;</source>
        <translation>selle andmed kattuvad kirje „%1“ andmetega</translation>
    </message>
    <message>
        <source>its local header names it &quot;%1&quot;</source>
        <translation>selle kohalik päis nimetab seda „%1“</translation>
    </message>
    <message>
        <source>its data does not decode or fails its check</source>
        <translation>selle andmeid ei saa dekodeerida või need ei läbi kontrolli</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored under the same name</source>
        <translation>„%1“ on salvestatud sama nime all</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>selle nimi sisaldab NUL-märki</translation>
    </message>
    <message>
        <source>its path holds an empty name</source>
        <translation>selle tee sisaldab tühja nime</translation>
    </message>
    <message>
        <source>its path leads outside the destination folder</source>
        <translation>selle tee viib sihtkaustast välja</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link out of the destination folder</source>
        <translation>selle tee viib nimeviida kaudu sihtkaustast välja</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link whose target does not exist</source>
        <translation>selle tee viib läbi nimeviida, mille sihtkohta pole olemas</translation>
    </message>
    <message>
        <source>devices and FIFOs are not extracted</source>
        <translation>seadmeid ja FIFO-sid ei pakita lahti</translation>
    </message>
    <message>
        <source>an earlier item of the same name was extracted and is kept</source>
        <translation>varasem sama nimega kirje pakiti lahti ja see jäetakse alles</translation>
    </message>
    <message>
        <source>a folder holds the name</source>
        <translation>selle nimega on kaust</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is a file that an earlier item was extracted to, which is kept</source>
        <translation>selle kaust „%1“ on fail, kuhu varasem kirje lahti pakiti, ja see jäetakse alles</translation>
    </message>
    <message>
        <source>no password was given</source>
        <translation>parooli ei antud</translation>
    </message>
    <message>
        <source>password verifier mismatch</source>
        <translation>parooli kontrollväärtus ei klapi</translation>
    </message>
    <message>
        <source>damaged data, or a wrong password</source>
        <translation>rikutud andmed või vale parool</translation>
    </message>
    <message>
        <source>%1, or a wrong password</source>
        <translation>%1 või vale parool</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>rikutud päis</translation>
    </message>
    <message>
        <source>its extended header is damaged</source>
        <translation>selle laiendatud päis on rikutud</translation>
    </message>
    <message>
        <source>no tar header before byte %1</source>
        <translation>baidi %1 eel pole tar-päist</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 baidil %2</translation>
    </message>
    <message>
        <source>unexpected end of archive</source>
        <translation>arhiivi ootamatu lõpp</translation>
    </message>
    <message>
        <source>unknown file type %1, not extracted</source>
        <translation>tundmatu failitüüp %1, lahti pakkimata</translation>
    </message>
    <message>
        <source>the start of the archive is missing</source>
        <translation>arhiivi algus puudub</translation>
    </message>
</context>
<context>
    <name>MoveFilesDlg</name>
    <message>
        <source>Move</source>
        <translation>Teisalda</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Jäta vahele</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Move all</source>
        <translation>Teisalda kõik</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Jäta kõik vahele</translation>
    </message>
</context>
<context>
    <name>MyMain</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Faili ei saa avada.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>See otsetee ei tööta enam korralikult ja eemaldatakse hiljutiste arhiivide loendist.</translation>
    </message>
    <message>
        <source>File or folder &quot;%1&quot; not found.</source>
        <translation>Faili või kausta „%1“ ei leitud.</translation>
    </message>
    <message>
        <source>ZqManager: cannot connect to the X display &quot;%1&quot;.</source>
        <translation>ZqManager: X-kuvaga „%1“ ei saa ühendust.</translation>
    </message>
</context>
<context>
    <name>NewArchiveDlg</name>
    <message>
        <source>New archive parameters</source>
        <translation>Uue arhiivi parameetrid</translation>
    </message>
    <message>
        <source>Select archive name and options</source>
        <translation>Vali arhiivi nimi ja valikud</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sirvi...</translation>
    </message>
    <message>
        <source>Archive format</source>
        <translation>Arhiivivorming</translation>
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
        <translation>Jaga arhiiv osadeks</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Lisa parool</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show symbols</source>
        <translation>Näita märke</translation>
    </message>
    <message>
        <source>Compression mode</source>
        <translation>Pakkimisrežiim</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Rohkem valikuid</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Alusta!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Välju</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Zq Settings</source>
        <translation>Zq sätted</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Archive Password</source>
        <translation>Arhiivi parool</translation>
    </message>
    <message>
        <source>This archive is password protected!</source>
        <translation>See arhiiv on parooliga kaitstud!</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <translation>Arhiivi nimi:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Faili nimi:</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Jätkamiseks peate küsima parooli arhiivi loojalt.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>näita märke</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
</context>
<context>
    <name>PasswordVerifyDlg</name>
    <message>
        <source>Password verify</source>
        <translation>Parooli kinnitamine</translation>
    </message>
    <message>
        <source>Verify archive password</source>
        <translation>Kinnitage arhiivi parool</translation>
    </message>
    <message>
        <source>Entered text does not match archive password</source>
        <translation>Sisestatud tekst ei ühti arhiivi parooliga</translation>
    </message>
    <message>
        <source>Please type the password again</source>
        <translation>Sisestage parool uuesti</translation>
    </message>
    <message>
        <source>This archive will be encrypted with password.</source>
        <translation>See arhiiv krüptitakse parooliga.</translation>
    </message>
    <message>
        <source>You will need to know the password to open the archive later.</source>
        <translation>Arhiivi hilisemaks avamiseks peate parooli teadma.</translation>
    </message>
    <message>
        <source>Please make sure you memorize or write it down somewhere.</source>
        <translation>Jätke see kindlasti meelde või kirjutage kuhugi üles.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Archives (</source>
        <translation>Arhiivid (</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Kõik failid</translation>
    </message>
    <message>
        <source>Choose archive</source>
        <comment>IDS_TOOLS_CHOOSE_ARCHIVE</comment>
        <translation>Vali arhiiv</translation>
    </message>
    <message>
        <source>bytes</source>
        <comment>IDS_BYTES</comment>
        <translation>baiti</translation>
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
        <translation>Pakkimine...</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <comment>IDS_BW_EXTRACTING</comment>
        <translation>Lahtipakkimine...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <comment>IDS_BW_COPYING</comment>
        <translation>Kopeerimine...</translation>
    </message>
    <message>
        <source>Moving...</source>
        <comment>IDS_BW_MOVING</comment>
        <translation>Teisaldamine...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <comment>IDS_BW_DELETING</comment>
        <translation>Kustutamine...</translation>
    </message>
    <message>
        <source>Repacking...</source>
        <comment>IDS_BW_REPACKING</comment>
        <translation>Ümberpakkimine...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_ARCHIVING_OF</comment>
        <translation>Pakkimine (%1/%2)...</translation>
    </message>
    <message>
        <source>Extracting (%1 of %2)...</source>
        <comment>IDS_BW_EXTRACTING_OF</comment>
        <translation>Lahtipakkimine (%1/%2)...</translation>
    </message>
    <message>
        <source>Copying (%1 of %2)...</source>
        <comment>IDS_BW_COPYING_OF</comment>
        <translation>Kopeerimine (%1/%2)...</translation>
    </message>
    <message>
        <source>Moving (%1 of %2)...</source>
        <comment>IDS_BW_MOVING_OF</comment>
        <translation>Teisaldamine (%1/%2)...</translation>
    </message>
    <message>
        <source>Deleting (%1 of %2)...</source>
        <comment>IDS_BW_DELETING_OF</comment>
        <translation>Kustutamine (%1/%2)...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_REPACKING_OF</comment>
        <translation>Pakkimine (%1/%2)...</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_ARCHIVING_ONE</comment>
        <translation>Pakkimine: %1</translation>
    </message>
    <message>
        <source>Extracting: %1</source>
        <comment>IDS_BW_EXTRACTING_ONE</comment>
        <translation>Lahtipakkimine: %1</translation>
    </message>
    <message>
        <source>Copying: %1</source>
        <comment>IDS_BW_COPYING_ONE</comment>
        <translation>Kopeerimine: %1</translation>
    </message>
    <message>
        <source>Moving: %1</source>
        <comment>IDS_BW_MOVING_ONE</comment>
        <translation>Teisaldamine: %1</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <comment>IDS_BW_DELETING_ONE</comment>
        <translation>Kustutamine: %1</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_REPACKING_ONE</comment>
        <translation>Pakkimine: %1</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <comment>IDS_BW_COMPRESSED_SIZE</comment>
        <translation>Pakitud suurus:</translation>
    </message>
    <message>
        <source>Extracted size:</source>
        <comment>IDS_BW_EXTRACTED_SIZE</comment>
        <translation>Lahtipakitud suurus:</translation>
    </message>
    <message>
        <source>Copied size:</source>
        <comment>IDS_BW_COPIED_SIZE</comment>
        <translation>Kopeeritud suurus:</translation>
    </message>
    <message>
        <source>Moved size:</source>
        <comment>IDS_BW_MOVED_SIZE</comment>
        <translation>Teisaldatud suurus:</translation>
    </message>
    <message>
        <source>Deleted size:</source>
        <comment>IDS_BW_DELETED_SIZE</comment>
        <translation>Kustutatud suurus:</translation>
    </message>
    <message>
        <source>Repacked size:</source>
        <comment>IDS_BW_REPACKED_SIZE</comment>
        <translation>Ümberpakitud suurus:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <comment>IDS_BW_ORIGINAL_SIZE</comment>
        <translation>Algne suurus:</translation>
    </message>
    <message>
        <source>Unpacked size:</source>
        <comment>IDS_UNPACKED_SIZE</comment>
        <translation>Pakkimata suurus:</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_ARCHIVENG_COMPLETED</comment>
        <translation>Pakkimine on lõpetatud</translation>
    </message>
    <message>
        <source>Extracting completed</source>
        <comment>IDS_BW_EXTRACTING_COMPLETED</comment>
        <translation>Lahtipakkimine on lõpetatud</translation>
    </message>
    <message>
        <source>Copying completed</source>
        <comment>IDS_BW_COPYING_COMPLETED</comment>
        <translation>Kopeerimine on lõpetatud</translation>
    </message>
    <message>
        <source>Moving completed</source>
        <comment>IDS_BW_MOVING_COMPLETED</comment>
        <translation>Teisaldamine on lõpetatud</translation>
    </message>
    <message>
        <source>Deleting completed</source>
        <comment>IDS_BW_DELETING_COMPLETED</comment>
        <translation>Kustutamine on lõpetatud</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_REPACKING_COMPLETED</comment>
        <translation>Pakkimine on lõpetatud</translation>
    </message>
    <message>
        <source>Building files list</source>
        <comment>IDS_FCMW_BUILDING_FILES_LIST</comment>
        <translation>Failide loendi koostamine</translation>
    </message>
    <message>
        <source>byte</source>
        <comment>IDS_BYTE</comment>
        <translation>bait</translation>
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
        <translation>see muutus lugemise ajal</translation>
    </message>
</context>
<context>
    <name>SpecialFileKind</name>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>nimega toru, mitte tavaline fail</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>sokkel, mitte tavaline fail</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>märkseade, mitte tavaline fail</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>plokkseade, mitte tavaline fail</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pole tavaline fail</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>File name too long</source>
        <translation>Failinimi on liiga pikk</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Juurdepääs keelatud</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Toiming pole lubatud</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Seadmel pole enam ruumi</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Kettakvoot on ületatud</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Failisüsteem on kirjutuskaitstud</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Sellist faili ega kataloogi pole</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Pole kataloog</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>On kataloog</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Fail on olemas</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Sisend-/väljundviga</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Liiga palju nimeviitade tasemeid</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fail on liiga suur</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Vigane argument</translation>
    </message>
</context>
<context>
    <name>USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg</name>
    <message>
        <source>&gt; 1 day</source>
        <comment>IDS_BPD_HUGE_TIME</comment>
        <translation>&gt; 1 päev</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>IDS_BPD_CLOSE</comment>
        <translation>Sulge</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>IDS_BPD_COMPLETED</comment>
        <translation>Lõpetatud</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Kirjutamata:</translation>
    </message>
    <message numerus="yes">
        <source>with %n error(s)</source>
        <translation>
            <numerusform>%n veaga</numerusform>
            <numerusform>%n veaga</numerusform>
        </translation>
    </message>
    <message>
        <source>Calculating...</source>
        <comment>IDS_BPD_CALCULATING</comment>
        <translation>Arvutamine...</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minutit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n tund</numerusform>
            <numerusform>%n tundi</numerusform>
        </translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>IDS_PBD_RESUME</comment>
        <translation>Jätka</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>IDS_BPD_PAUSE</comment>
        <translation>Paus</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Hoiatus</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <comment>IDS_BPD_ARE_YOU_SURE</comment>
        <translation>Kas soovite kindlasti katkestada?</translation>
    </message>
    <message>
        <source>Error extracting %1</source>
        <translation>Viga %1 lahtipakkimisel</translation>
    </message>
    <message>
        <source>Extraction error</source>
        <translation>Lahtipakkimise viga</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Parool on nõutav</translation>
    </message>
    <message>
        <source>Finished with errors</source>
        <translation>Lõpetatud vigadega</translation>
    </message>
</context>
<context>
    <name>ZqARC</name>
    <message>
        <source>&amp;Open &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_OPEN</comment>
        <translation>&amp;Ava „%1“</translation>
    </message>
    <message>
        <source>Extract &amp;here</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Paki lahti &amp;siia</translation>
    </message>
    <message>
        <source>&amp;Extract to &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_TO</comment>
        <translation>&amp;Paki lahti asukohta „%1“</translation>
    </message>
    <message>
        <source>Extract to &amp;new folder...</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Paki lahti &amp;uude kausta...</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zip&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Loo arhiiv „%1.&amp;zip“</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zq&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_Zq</comment>
        <translation>Loo arhiiv „%1.&amp;zq“</translation>
    </message>
    <message>
        <source>Create custom &amp;archive...</source>
        <comment>IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE</comment>
        <translation>Loo kohandatud &amp;arhiiv...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>IDS_DRAG_DROP_COPY</comment>
        <translation>&amp;Kopeeri</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <comment>IDS_DRAG_DROP_MOVE</comment>
        <translation>&amp;Teisalda</translation>
    </message>
    <message>
        <source>Create &amp;shortcut here</source>
        <comment>IDS_DRAG_DROP_CREATE_LINK_HERE</comment>
        <translation>Loo siia &amp;otsetee</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Can&apos;t rename &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_CANNOTRENAME</comment>
        <translation>Ümbernimetamine ebaõnnestus: &lt;</translation>
    </message>
    <message>
        <source>&gt; to &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_TO</comment>
        <translation>&gt; -&gt; &lt;</translation>
    </message>
    <message>
        <source>&gt;.</source>
        <translation>&gt;.</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>IDS_Zq_ARC_CLASS_COMPUTER</comment>
        <translation>Arvuti</translation>
    </message>
    <message>
        <source>Devices</source>
        <comment>IDS_Zq_ARC_CLASS_DEVICES</comment>
        <translation>Seadmed</translation>
    </message>
    <message>
        <source>Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files</source>
        <comment>IDS_STATUS_BAR_STR</comment>
        <translation>Valitud    %1    /    %2    üksust.        Kokku:    %3    kausta    %4   /    %5    faili</translation>
    </message>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Kust ma parooli saan?</translation>
    </message>
    <message>
        <source>Choose files</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_FILES</comment>
        <translation>Vali failid</translation>
    </message>
    <message>
        <source>The archive the items were copied from cannot be opened.</source>
        <translation>Arhiivi, millest üksused kopeeriti, ei saa avada.</translation>
    </message>
    <message>
        <source>The copied items are no longer in the archive.</source>
        <translation>Kopeeritud üksusi ei ole enam arhiivis.</translation>
    </message>
    <message>
        <source>&amp;System menu</source>
        <comment>IDS_Zq_ARC_SYSTEM_MENU</comment>
        <translation>&amp;Süsteemimenüü</translation>
    </message>
    <message>
        <source>Extract to separate folders</source>
        <comment>IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Paki lahti eraldi kaustadesse</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCLASS</comment>
        <translation>Paki lahti asukohta</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCALSS</comment>
        <translation>Paki lahti asukohta</translation>
    </message>
    <message>
        <source>Choose extraction directory</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_EXTRACTION_DIR</comment>
        <translation>Vali lahtipakkimise kaust</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>IDS_ZqARCCLASS_NEW_FOLDER</comment>
        <translation>Uus kaust</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>IDS_Zq_ARC_CLASS_WARNING</comment>
        <translation>Hoiatus</translation>
    </message>
    <message>
        <source>No program could open the file.</source>
        <translation>Ükski programm ei suutnud faili avada.</translation>
    </message>
    <message>
        <source>The file browser could not be started.</source>
        <translation>Failibrauserit ei õnnestunud käivitada.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Viga</translation>
    </message>
    <message>
        <source>The terminal could not be started.</source>
        <translation>Terminali ei õnnestunud käivitada.</translation>
    </message>
    <message>
        <source>External editor is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_EDITOR_MISSING</comment>
        <translation>Väline redaktor on määramata. Kas soovite selle kohe määrata?</translation>
    </message>
    <message>
        <source>External viewer is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_VIEWER_MISSING</comment>
        <translation>Väline vaatur on määramata. Kas soovite selle kohe määrata?</translation>
    </message>
    <message>
        <source>The external editor could not be started.</source>
        <translation>Välist redaktorit ei õnnestunud käivitada.</translation>
    </message>
    <message>
        <source>The external viewer could not be started.</source>
        <translation>Välist vaaturit ei õnnestunud käivitada.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Faili ei saa avada.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>See otsetee ei tööta enam korralikult ja eemaldatakse hiljutiste arhiivide loendist.</translation>
    </message>
    <message>
        <source>Path is not correct</source>
        <translation>Asukoht ei ole õige</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <comment>IDS_PDF_WRONG_PASSWORD</comment>
        <translation>Vale parool</translation>
    </message>
    <message>
        <source>Cannot open file, the password does not match</source>
        <comment>IDS_PDF_PASSWORD_DOES_NOT_MATCH</comment>
        <translation>Faili ei saa avada, parool ei ühti</translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Faili nimi: </translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>IDS_PREVIEW_FILE_NAME</comment>
        <translation>Faili nimi:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <comment>IDS_PREVIEW_FOLDER_NAME</comment>
        <translation>Kausta nimi:</translation>
    </message>
    <message>
        <source>Save the new archive as</source>
        <translation>Salvesta uus arhiiv kui</translation>
    </message>
    <message>
        <source>The changed file was not saved into the archive. Your changes are kept in &quot;%1&quot;; you will be asked again when you return to this window.</source>
        <comment>IDS_EDITED_FILE_NOT_SAVED</comment>
        <translation>Muudetud faili ei salvestatud arhiivi. Teie muudatused on säilinud failis „%1“; teilt küsitakse uuesti, kui naasete sellesse aknasse.</translation>
    </message>
    <message>
        <source>Extract</source>
        <comment>IDS_EXTRACT_ZqARCClass</comment>
        <translation>Paki lahti</translation>
    </message>
    <message>
        <source>Extract %1 archives</source>
        <comment>IDS_EXTRACT_ITEMS</comment>
        <translation>Paki lahti %1 arhiivi</translation>
    </message>
    <message>
        <source>Separate folders</source>
        <comment>IDS_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Eraldi kaustad</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>IDS_ACTIONS_ADD</comment>
        <translation>Lisa</translation>
    </message>
    <message>
        <source>&amp;Add to archive</source>
        <comment>IDS_ACTIONS_ADD_TO_ARC</comment>
        <translation>&amp;Lisa arhiivi</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>IDS_MAIN_TOOL_BAR_ADD_ICON</comment>
        <translation>Loo</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <comment>IDS_CREATE_ARCHIVE_MENU_BAR</comment>
        <translation>Loo a&amp;rhiiv</translation>
    </message>
    <message>
        <source>Codepage: %1</source>
        <comment>IDS_Zq_ARC_CLASS_CODEPAGE</comment>
        <translation>Koodileht: %1</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>IDS_SHOW_PREVIEW</comment>
        <translation>Näita eelvaadet</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <comment>IDS_HIDE_PREVIEW</comment>
        <translation>Peida eelvaade</translation>
    </message>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot;: the folder &quot;%2&quot; cannot be written.</source>
        <translation>Kausta „%1“ ei saa luua: kausta „%2“ ei saa kirjutada.</translation>
    </message>
    <message>
        <source>Damaged entries: %1</source>
        <translation>Kahjustatud kirjed: %1</translation>
    </message>
    <message>
        <source>Waiting for another operation on this archive to end</source>
        <translation>Oodatakse, kuni teine toiming selle arhiiviga lõpeb</translation>
    </message>
    <message>
        <source>Another operation is using this archive</source>
        <translation>Seda arhiivi kasutab teine toiming</translation>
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
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Suurus</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Muudetud</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tüüp</translation>
    </message>
    <message>
        <source>Packed</source>
        <translation>Pakitud</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Turvaline</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Peida</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Paki lahti</translation>
    </message>
    <message>
        <source>View as HTML</source>
        <translation>Vaata HTML-ina</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Faili nimi:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <translation>Muutmiskuupäev:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Suurus:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Eelvaade</translation>
    </message>
    <message>
        <source>Auto-preview</source>
        <translation>Automaatne eelvaade</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Käivita</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <translation>Vale parool, proovige uuesti</translation>
    </message>
    <message>
        <source>To continue you have to ask the PDF&apos;s creator for the password.</source>
        <translation>Jätkamiseks peate küsima parooli PDF-i loojalt.</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Jätkamiseks peate küsima parooli arhiivi loojalt.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>näita märke</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laadimine...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fail</translation>
    </message>
    <message>
        <source>Recent archives</source>
        <translation>Hiljutised arhiivid</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <translation>&amp;Käsud</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>Paki lahti asukohta</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Abi</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Tööriistariba</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Välju</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ava</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Loo</translation>
    </message>
    <message>
        <source>Create archive</source>
        <translation>Loo arhiiv</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Extract Selected</source>
        <translation>Paki valitud lahti</translation>
    </message>
    <message>
        <source>&amp;About Zq</source>
        <translation>&amp;Zq teave</translation>
    </message>
    <message>
        <source>About Zq</source>
        <translation>Zq teave</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Väl&amp;ju</translation>
    </message>
    <message>
        <source>&amp;Open archive</source>
        <translation>&amp;Ava arhiiv</translation>
    </message>
    <message>
        <source>Open archive</source>
        <translation>Ava arhiiv</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <translation>Loo a&amp;rhiiv</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>&amp;Paki lahti</translation>
    </message>
    <message>
        <source>Extract archive</source>
        <translation>Paki arhiiv lahti</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Failitüübid</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>&amp;Otsi uuendusi</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Otsi uuendusi</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Nimeta ümber</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nimeta ümber</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>K&amp;ustuta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>&amp;Create new folder</source>
        <translation>&amp;Loo uus kaust</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Loo uus kaust</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>Kä&amp;ivita</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Käivita</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Sätted</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Sätted</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Tagasiside</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Saada tagasisidet</translation>
    </message>
    <message>
        <source>&amp;Tell us what you think</source>
        <translation>&amp;Andke teada, mida arvate</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Andke teada, mida arvate</translation>
    </message>
    <message>
        <source>Propertie&amp;s</source>
        <translation>&amp;Omadused</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Omadused</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopeeri</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopeeri</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Lõika</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Lõika</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Aseta</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Aseta</translation>
    </message>
    <message>
        <source>Ref&amp;resh</source>
        <translation>&amp;Värskenda</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Värskenda</translation>
    </message>
    <message>
        <source>Extract here</source>
        <translation>Paki lahti siia</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Kohandatud...</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Uus kaust</translation>
    </message>
    <message>
        <source>Extract to new folder</source>
        <translation>Paki lahti uude kausta</translation>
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
        <translation>Näita &amp;failibrauseris</translation>
    </message>
    <message>
        <source>Show in file browser</source>
        <translation>Näita failibrauseris</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Test archive</source>
        <translation>&amp;Testi arhiivi</translation>
    </message>
    <message>
        <source>Test archive</source>
        <translation>Testi arhiivi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Abi</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Calculate folder size</source>
        <translation>Arvuta kausta suurus</translation>
    </message>
    <message>
        <source>Name in Standard Folder</source>
        <translation>Nimi standardkaustas</translation>
    </message>
    <message>
        <source>Run conso&amp;le here</source>
        <translation>Käivita siin kon&amp;sool</translation>
    </message>
    <message>
        <source>Run console here</source>
        <translation>Käivita siin konsool</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Saada tagasisidet</translation>
    </message>
    <message>
        <source>Show Content</source>
        <translation>Näita sisu</translation>
    </message>
    <message>
        <source>Delete permane&amp;ntly</source>
        <translation>Kustuta &amp;jäädavalt</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Open in external viewer</source>
        <translation>Ava välises vaaturis</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open in external editor</source>
        <translation>Ava välises redaktoris</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Paki lahti ja eira vigu</translation>
    </message>
    <message>
        <source>Create &amp;separate archive for each folder</source>
        <translation>Loo iga kausta jaoks &amp;eraldi arhiiv</translation>
    </message>
    <message>
        <source>Create separate archives for each folder</source>
        <translation>Loo iga kausta jaoks eraldi arhiivid</translation>
    </message>
    <message>
        <source>Extract to ...</source>
        <translation>Paki lahti asukohta ...</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>Praegune kaust</translation>
    </message>
    <message>
        <source>Extract to current folder</source>
        <translation>Paki lahti praegusesse kausta</translation>
    </message>
    <message>
        <source>Archive name folder</source>
        <translation>Arhiivi nimega kaust</translation>
    </message>
    <message>
        <source>Extract to custom folder</source>
        <translation>Paki lahti kohandatud kausta</translation>
    </message>
    <message>
        <source>Extract to name</source>
        <translation>Paki lahti nimega kausta</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <translation>Peida eelvaade</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>EULA &amp;&amp; Privacy Policy</source>
        <translation>Litsentsileping &amp;&amp; Privaatsuspoliitika</translation>
    </message>
</context>
<context>
    <name>ZqDragMimeData</name>
    <message>
        <source>The drop was given up</source>
        <translation>Lohistamine katkestati</translation>
    </message>
    <message>
        <source>The program the items were dropped on stopped waiting for them before they were extracted, and received none of them.</source>
        <translation>Programm, millele üksused lohistati, lõpetas nende ootamise enne, kui need olid lahti pakitud, ega saanud ühtegi neist.</translation>
    </message>
</context>
</TS>
