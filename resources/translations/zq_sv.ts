<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Zq</source>
        <translation>Om Zq</translation>
    </message>
    <message>
        <source>Zq</source>
        <translation>Zq</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>BaseProgressDlg</name>
    <message>
        <source>Archiving...    Completed</source>
        <translation>Arkiverar...    Klart</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Förfluten tid:</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation>Återstående tid:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>Ursprunglig storlek:</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <translation>Komprimerad storlek:</translation>
    </message>
    <message>
        <source>close this window when finished</source>
        <translation>stäng det här fönstret när det är klart</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimera</translation>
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
        <translation>arkiv</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Felaktigt lösenord, endast latinska tecken är tillåtna</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>IDS_STORE</comment>
        <translation>Endast lagring</translation>
    </message>
    <message>
        <source>Smart</source>
        <comment>IDS_SMART</comment>
        <translation>Smart</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>IDS_CLASSIC</comment>
        <translation>Klassisk</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>IDS_MAXIMUM</comment>
        <translation>Maximal</translation>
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
        <translation>Storleken måste vara ett heltal mellan 64kb och 10^20 - 1.
Du kan använda suffixen KB, MB, GB och TB.</translation>
    </message>
    <message>
        <source>Choose archive target directory</source>
        <comment>IDS_AD_CHOOSE_ARCHIVE_TARGET</comment>
        <translation>Välj målmapp för arkivet</translation>
    </message>
    <message>
        <source>Less options</source>
        <comment>IDS_LESS_OPTIONS</comment>
        <translation>Färre alternativ</translation>
    </message>
    <message>
        <source>More options</source>
        <comment>IDS_MORE_OPTIONS</comment>
        <translation>Fler alternativ</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Invalid size.
Note: volume size should be an integer
between 64kb and 10^20 - 1 bytes.</source>
        <comment>IDS_AD_INVALID_SIZE</comment>
        <translation>Ogiltig storlek.
Obs! Volymstorleken måste vara ett heltal
mellan 64kb och 10^20 - 1 byte.</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <comment>IDS_ARC_DLG_1</comment>
        <translation>Felaktigt lösenord, endast latinska tecken är tillåtna</translation>
    </message>
    <message>
        <source>This version of Zq does not support Unicode passwords for ZIP.</source>
        <comment>IDS_ARC_DLG_2</comment>
        <translation>Den här versionen av Zq stöder inte Unicode-lösenord för ZIP.</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Lösenordets tecken godtas</translation>
    </message>
</context>
<context>
    <name>CArchiveContentWidget</name>
    <message>
        <source>Not-Protected</source>
        <translation>Inte skyddad</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Skyddad</translation>
    </message>
</context>
<context>
    <name>CArchiveRebuild</name>
    <message>
        <source>1 entry could not be read, the archive was left as it was</source>
        <translation>1 post kunde inte läsas, arkivet lämnades som det var</translation>
    </message>
    <message>
        <source>%1 entries could not be read, the archive was left as it was</source>
        <translation>%1 poster kunde inte läsas, arkivet lämnades som det var</translation>
    </message>
    <message>
        <source>the archive was left as it was</source>
        <translation>arkivet lämnades som det var</translation>
    </message>
</context>
<context>
    <name>CAskRepackDlg</name>
    <message>
        <source>Cannot edit %1 archive</source>
        <translation>Det går inte att redigera %1-arkivet</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <translation>Rar-arkiv kan inte ändras eller redigeras.
Detta är en rättslig begränsning i rar-licensen.
Tyvärr kan vi inte göra något åt det.

Du kan i stället konvertera arkivet till .zq eller .zip;
alla ändringar sparas i den nya filen.</translation>
    </message>
    <message>
        <source>Save as .zq</source>
        <translation>Spara som .zq</translation>
    </message>
    <message>
        <source>Save as .zip</source>
        <translation>Spara som .zip</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Cannot edit %1 archive</source>
        <comment>IDS_ASKREP_TITLE</comment>
        <translation>Det går inte att redigera %1-arkivet</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_DESCRIPTION</comment>
        <translation>Rar-arkiv kan inte ändras eller redigeras.
Detta är en rättslig begränsning i rar-licensen.
Tyvärr kan vi inte göra något åt det.

Du kan i stället konvertera arkivet till .zq eller .zip;
alla ändringar sparas i den nya filen.</translation>
    </message>
    <message>
        <source>%1 archive cannot be modified or edited.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_NOTRAR_DESCRIPTION</comment>
        <translation>%1-arkiv kan inte ändras eller redigeras.

Du kan i stället konvertera arkivet till .zq eller .zip;
alla ändringar sparas i den nya filen.</translation>
    </message>
</context>
<context>
    <name>CCmdProcessor</name>
    <message>
        <source>Choose extraction directory</source>
        <translation>Välj mapp att packa upp till</translation>
    </message>
</context>
<context>
    <name>CCreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <comment>IDS_CREATE_NEW_FOLDER_TITLE</comment>
        <translation>Skapa ny mapp</translation>
    </message>
</context>
<context>
    <name>CDeleteFilesDlg</name>
    <message>
        <source>Are you sure you want to delete selected file?</source>
        <comment>IDS_DD_SURE_TO_DELETE_FILE</comment>
        <translation>Vill du verkligen ta bort den markerade filen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected folder?</source>
        <comment>IDS_DD_DELETE_SEL_FOLDER</comment>
        <translation>Vill du verkligen ta bort den markerade mappen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <comment>IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS</comment>
        <translation>Vill du verkligen ta bort de markerade objekten?</translation>
    </message>
    <message>
        <source>Unable to delete file.</source>
        <comment>IDS_DD_UDELETE_FILE</comment>
        <translation>Det går inte att ta bort filen.</translation>
    </message>
    <message>
        <source>Unable to delete folder.</source>
        <comment>IDS_DD_UNDELETE_FOLDER</comment>
        <translation>Det går inte att ta bort mappen.</translation>
    </message>
    <message>
        <source>Unable to delete multiple items</source>
        <comment>IDS_DD_UNABLE_TO_DELETE_MUL_TEMS</comment>
        <translation>Det går inte att ta bort flera objekt</translation>
    </message>
    <message>
        <source>Unable to move file to the trash.</source>
        <comment>IDS_DD_UNMOVE_TO_TRASH_FILE</comment>
        <translation>Det går inte att flytta filen till papperskorgen.</translation>
    </message>
    <message>
        <source>Unable to move folder to the trash.</source>
        <comment>IDS_UN_MOVE_TO_TRASH</comment>
        <translation>Det går inte att flytta mappen till papperskorgen.</translation>
    </message>
    <message>
        <source>Unable to move multiple items to trash</source>
        <comment>IDS_DD_UNABLE_TO_MOVE</comment>
        <translation>Det går inte att flytta flera objekt till papperskorgen</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to delete this file?</source>
        <comment>IDS_DD_FILE_IS_READ_ONLY</comment>
        <translation>Den markerade filen är skrivskyddad. 
Vill du verkligen ta bort filen?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to delete this folder?</source>
        <comment>IDS_DD_SURE_DELETE_FOLDER</comment>
        <translation>Den markerade mappen är skrivskyddad. 
Vill du verkligen ta bort mappen?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to delete the selected items?</source>
        <comment>IDS_DD_READ_ONLY</comment>
        <translation>De aktuella objekten är skrivskyddade. 
Vill du verkligen ta bort de markerade objekten?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to replace this file?</source>
        <comment>IDS_DD_REPLACE_FILE</comment>
        <translation>Den markerade filen är skrivskyddad. 
Vill du verkligen ersätta filen?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to replace this folder?</source>
        <comment>IDS_DD_SURE_REPLACE_FOLDER</comment>
        <translation>Den markerade mappen är skrivskyddad. 
Vill du verkligen ersätta mappen?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to replace the selected items?</source>
        <comment>IDS_DD_READ_REPLACE</comment>
        <translation>De aktuella objekten är skrivskyddade. 
Vill du verkligen ersätta de markerade objekten?</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>IDS_DD_DELETE</comment>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <comment>IDS_DD_MOVE_TO_TRASH</comment>
        <translation>Flytta till papperskorgen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DD_CANCEL</comment>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hoppa över</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Hoppa över alla</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersätt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Ersätt alla</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Ta bort alla</translation>
    </message>
    <message>
        <source>This entry is a link</source>
        <comment>IDS_DD_THIS_ENTRY_LINK</comment>
        <translation>Det här objektet är en länk</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_DD_COMPUTING</comment>
        <translation>Beräknar...</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Mappnamn:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Filnamn:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <comment>IDS_DD_DATE_MODIFIED</comment>
        <translation>Ändringsdatum:</translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>IDS_DD_SIZE</comment>
        <translation>Storlek:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <comment>IDS_DD_FILES_COUNT</comment>
        <translation>Antal filer:</translation>
    </message>
    <message>
        <source>Folders count:</source>
        <comment>IDS_DD_FOLDERS_COUNT</comment>
        <translation>Antal mappar:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <comment>IDS_DD_TOTAL_SIZE</comment>
        <translation>Total storlek:</translation>
    </message>
</context>
<context>
    <name>CDesktopOpener</name>
    <message>
        <source>xdg-open crashed</source>
        <translation>xdg-open kraschade</translation>
    </message>
    <message>
        <source>xdg-open exited with code %1</source>
        <translation>xdg-open avslutades med kod %1</translation>
    </message>
</context>
<context>
    <name>CDirArchHelper</name>
    <message>
        <source>Computer</source>
        <comment>IDS_DIR_COMPUTER</comment>
        <translation>Dator</translation>
    </message>
    <message>
        <source>File System (%1)</source>
        <comment>IDS_DIR_FILE_SYSTEM</comment>
        <translation>Filsystem (%1)</translation>
    </message>
    <message>
        <source>%1 Filesystem</source>
        <translation>%1-filsystem</translation>
    </message>
</context>
<context>
    <name>CDirArchItemModel</name>
    <message>
        <source>Name</source>
        <comment>IDS_DIR_NAME</comment>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>IDS_DIR_SIZE</comment>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>IDS_DIR_OTHER</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <comment>IDS_DIR_DATE_MODIFIED</comment>
        <translation>Ändringsdatum</translation>
    </message>
</context>
<context>
    <name>CEncryptionWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Archive is partially encrypted.</source>
        <translation>Arkivet är delvis krypterat.</translation>
    </message>
    <message>
        <source>Some files in this archive are NOT password-protected.</source>
        <translation>Vissa filer i det här arkivet är INTE lösenordsskyddade.</translation>
    </message>
    <message>
        <source>Those files could have been added or replaced without proper authorization. </source>
        <translation>Dessa filer kan ha lagts till eller ersatts utan behörighet. </translation>
    </message>
    <message>
        <source>They do not have secure icons and will be highlighted with red color.</source>
        <translation>De saknar säkerhetsikoner och markeras med röd färg.</translation>
    </message>
    <message>
        <source>Thanks for the warning, continue</source>
        <translation>Tack för varningen, fortsätt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>Fel</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Packa upp och ignorera fel</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Show as HTML</source>
        <comment>IDS_PD_HTML</comment>
        <translation>Visa som HTML</translation>
    </message>
</context>
<context>
    <name>CFilePropertiesWindow</name>
    <message>
        <source>properties</source>
        <comment>IDS_FP_PROPERTIES</comment>
        <translation>egenskaper</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_FP_COMPUTING</comment>
        <translation>Beräknar...</translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>IDS_FP_DRIVE</comment>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_FOLDER</comment>
        <translation>Filmapp</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_PRPERTIES</comment>
        <translation>Filmapp</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>IDS_FP_FILE</comment>
        <translation>%1-fil</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln fil</numerusform>
            <numerusform>%Ln filer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln mapp</numerusform>
            <numerusform>%Ln mappar</numerusform>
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
        <translation>Filen finns redan. Vill du ersätta den?</translation>
    </message>
    <message>
        <source>New file:</source>
        <translation>Ny fil:</translation>
    </message>
    <message>
        <source>Original file:</source>
        <translation>Ursprunglig fil:</translation>
    </message>
    <message>
        <source>Replace original file 
with new one</source>
        <translation>Ersätt den ursprungliga filen 
med den nya</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersätt</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Ersätt alla</translation>
    </message>
    <message>
        <source>Keep original file 
and skip new</source>
        <translation>Behåll den ursprungliga filen 
och hoppa över den nya</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hoppa över</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Hoppa över alla</translation>
    </message>
    <message>
        <source>Keep original file 
and rename new</source>
        <translation>Behåll den ursprungliga filen 
och byt namn på den nya</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Rename all</source>
        <translation>Byt namn på alla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Folder with same name already exists</source>
        <comment>IDS_FRD_DIR_HEADER</comment>
        <translation>Det finns redan en mapp med samma namn</translation>
    </message>
    <message>
        <source>Original folder:</source>
        <comment>IDS_FDR_DIR_ORIGINAL_FILE</comment>
        <translation>Ursprunglig mapp:</translation>
    </message>
    <message>
        <source>Replace original folder 
with new file</source>
        <comment>IDS_FRD_DIR_REPLACE_LABEL</comment>
        <translation>Ersätt den ursprungliga mappen 
med den nya filen</translation>
    </message>
    <message>
        <source>Keep original folder 
and skip new file</source>
        <comment>IDS_FRD_DIR_KEEP_LABEL</comment>
        <translation>Behåll den ursprungliga mappen 
och hoppa över den nya filen</translation>
    </message>
    <message>
        <source>Keep original folder 
and rename new file</source>
        <comment>IDS_FRD_DIR_RENAME_LABEL</comment>
        <translation>Behåll den ursprungliga mappen 
och byt namn på den nya filen</translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>Zq Help</source>
        <translation>Zq-hjälp</translation>
    </message>
</context>
<context>
    <name>CItemExistsDlg</name>
    <message>
        <source>Are you sure?</source>
        <translation>Är du säker?</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Mappnamn</translation>
    </message>
    <message>
        <source>Folder already exists.</source>
        <translation>Mappen finns redan.</translation>
    </message>
    <message>
        <source>Extract anyway?</source>
        <translation>Packa upp ändå?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Byt namn</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Item already exists.</source>
        <comment>IED_ITEM_EXISTS</comment>
        <translation>Objektet finns redan.</translation>
    </message>
    <message>
        <source>Replace existing item?</source>
        <comment>IED_QUESTION_REPLACE</comment>
        <translation>Ersätta det befintliga objektet?</translation>
    </message>
</context>
<context>
    <name>CMoveFilesDlg</name>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to move this folder?</source>
        <comment>IDS_DD_SURE_MOVE_FOLDER</comment>
        <translation>Den markerade mappen är skrivskyddad. 
Vill du verkligen flytta mappen?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to move this file?</source>
        <comment>IDS_DD_MOVE_FILE</comment>
        <translation>Den markerade filen är skrivskyddad. 
Vill du verkligen flytta filen?</translation>
    </message>
</context>
<context>
    <name>CNewArchiveNameDlg</name>
    <message>
        <source>This archive already exists</source>
        <translation>Arkivet finns redan</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Filnamn:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Ändrad:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Storlek:</translation>
    </message>
    <message>
        <source>Suggested name:</source>
        <translation>Föreslaget namn:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersätt</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>COpenActionDlg</name>
    <message>
        <source>Remember my choice and never ask again</source>
        <translation>Kom ihåg mitt val och fråga inte igen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Set default action...</source>
        <comment>IDS_OPENACTIONDLG_CPP_OA_LINK</comment>
        <translation>Ange standardåtgärd...</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) selected</source>
        <translation>
            <numerusform>%n mapp markerad</numerusform>
            <numerusform>%n mappar markerade</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>%n fil markerad</numerusform>
            <numerusform>%n filer markerade</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>%n objekt markerat</numerusform>
            <numerusform>%n objekt markerade</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archive(s) selected</source>
        <translation>
            <numerusform>%n arkiv markerat</numerusform>
            <numerusform>%n arkiv markerade</numerusform>
        </translation>
    </message>
    <message>
        <source>Always extract to existing folder</source>
        <translation>Packa alltid upp till befintlig mapp</translation>
    </message>
    <message>
        <source>View in Zq</source>
        <translation>Visa i Zq</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Separate Folders</source>
        <translation>Separata mappar</translation>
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
        <translation>Ny mapp...</translation>
    </message>
    <message>
        <source>Existing folder...</source>
        <translation>Befintlig mapp...</translation>
    </message>
    <message>
        <source>Extract to </source>
        <translation>Packa upp till </translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Var får jag tag på lösenordet?</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Lösenord krävs</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <comment>IDS_PD_WRONG_PASSWORD</comment>
        <translation>Fel lösenord, försök igen</translation>
    </message>
    <message>
        <source>Archive is password protected!</source>
        <comment>IDS_PD_PASSWORD_PROTECTED</comment>
        <translation>Arkivet är lösenordsskyddat!</translation>
    </message>
    <message>
        <source>Archive name: </source>
        <comment>IDS_PD_FILENAME</comment>
        <translation>Arkivnamn: </translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Filnamn: </translation>
    </message>
</context>
<context>
    <name>CProgressDlgManager</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Det går inte att läsa eller skriva filen</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Något gick fel och nästa fil kan inte öppnas</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Något gick fel och nästa fil kan inte läsas</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Något gick fel och nästa fil kan inte skrivas</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppad</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was left unchanged.</source>
        <translation>Arkivet &quot;%1&quot; lämnades oförändrat.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was not created.</source>
        <translation>Arkivet &quot;%1&quot; skapades inte.</translation>
    </message>
    <message>
        <source>Files extracted to &quot;%1&quot; before the stop: %2</source>
        <translation>Filer uppackade till &quot;%1&quot; före stoppet: %2</translation>
    </message>
    <message>
        <source>Files copied to &quot;%1&quot; before the stop: %2</source>
        <translation>Filer kopierade till &quot;%1&quot; före stoppet: %2</translation>
    </message>
    <message>
        <source>Files moved to &quot;%1&quot; before the stop: %2</source>
        <translation>Filer flyttade till &quot;%1&quot; före stoppet: %2</translation>
    </message>
</context>
<context>
    <name>CRepackDlg</name>
    <message>
        <source>File in the archive has been changed.</source>
        <comment>IDS_RD_WARNING</comment>
        <translation>En fil i arkivet har ändrats.</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Filnamn:</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <comment>IDS_RD_ARCNAME</comment>
        <translation>Arkivnamn:</translation>
    </message>
    <message>
        <source>Would you like to save the edited file to the archive?</source>
        <comment>IDS_RD_REQUEST</comment>
        <translation>Vill du spara den redigerade filen i arkivet?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
</context>
<context>
    <name>CRepackProtectedDlg</name>
    <message>
        <source>This archive is password protected!</source>
        <translation>Arkivet är lösenordsskyddat!</translation>
    </message>
    <message>
        <source>Some files in this archive are protected with password.</source>
        <translation>Vissa filer i det här arkivet är skyddade med lösenord.</translation>
    </message>
    <message>
        <source>Would you like to encrypt these new files you are going to add to the archive?</source>
        <translation>Vill du kryptera de nya filerna som du lägger till i arkivet?</translation>
    </message>
    <message>
        <source>Yes, and I want to use old password</source>
        <translation>Ja, och jag vill använda det gamla lösenordet</translation>
    </message>
    <message>
        <source>I want to re-encrypt all files with new password</source>
        <translation>Jag vill kryptera om alla filer med ett nytt lösenord</translation>
    </message>
    <message>
        <source>I want to add new files with their own password</source>
        <translation>Jag vill lägga till nya filer med eget lösenord</translation>
    </message>
    <message>
        <source>Skip encryption, add files without protection</source>
        <translation>Hoppa över kryptering, lägg till filer utan skydd</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Lägg till lösenord</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Visa lösenord</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Felaktigt lösenord, endast latinska tecken är tillåtna</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Lösenordet får inte vara tomt</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Lösenordets tecken godtas</translation>
    </message>
</context>
<context>
    <name>CScrollImage</name>
    <message>
        <source>%1   [page %2 of %3]</source>
        <translation>%1   [sida %2 av %3]</translation>
    </message>
</context>
<context>
    <name>CShowModeButton</name>
    <message>
        <source>Show files in Zq</source>
        <comment>SFM_Zq_MANAGER</comment>
        <translation>Visa filer i Zq</translation>
    </message>
    <message>
        <source>Show files in File Manager</source>
        <comment>SFM_FILE_MANAGER</comment>
        <translation>Visa filer i filhanteraren</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>Test archive</source>
        <translation>Testa arkiv</translation>
    </message>
    <message>
        <source>Select another archive</source>
        <translation>Välj ett annat arkiv</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bläddra...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Checking archive...</source>
        <translation>Kontrollerar arkivet...</translation>
    </message>
    <message>
        <source>File is not an archive or is broken.</source>
        <translation>Filen är inte ett arkiv eller är skadad.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Ogiltigt lösenord.</translation>
    </message>
    <message>
        <source>Seems like archive is ok.</source>
        <translation>Arkivet verkar vara i ordning.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read.</source>
        <translation>Arkivet är skadat: &quot;%1&quot; kan inte läsas.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read (%2).</source>
        <translation>Arkivet är skadat: &quot;%1&quot; kan inte läsas (%2).</translation>
    </message>
    <message>
        <source>Archive is damaged. Entries that cannot be read: %1.</source>
        <translation>Arkivet är skadat. Poster som inte kan läsas: %1.</translation>
    </message>
    <message>
        <source>Entries that cannot be read: %1.</source>
        <translation>Poster som inte kan läsas: %1.</translation>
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
        <translation>Västerländsk</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Centraleuropeisk</translation>
    </message>
    <message>
        <source>Southern European</source>
        <translation>Sydeuropeisk</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Baltisk</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>Nordisk</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>Keltisk</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turkisk</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisk</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Kyrillisk</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grekisk</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisk</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreisk</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailändsk</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Kinesisk</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japansk</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreansk</translation>
    </message>
    <message>
        <source>Select codepage</source>
        <translation>Välj teckentabell</translation>
    </message>
</context>
<context>
    <name>CUnarcMan</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Det går inte att läsa eller skriva filen</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Något gick fel och nästa fil kan inte öppnas</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Något gick fel och nästa fil kan inte läsas</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Något gick fel och nästa fil kan inte skrivas</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>CUpdateAvailableDlg</name>
    <message>
        <source>Zq update available</source>
        <translation>En uppdatering av Zq finns tillgänglig</translation>
    </message>
</context>
<context>
    <name>CUpdateChecker</name>
    <message>
        <source>No update server is set up for this installation.</source>
        <translation>Ingen uppdateringsserver har konfigurerats för den här installationen.</translation>
    </message>
    <message>
        <source>This build of Zq has no key to verify updates with.</source>
        <translation>Den här versionen av Zq saknar nyckel för att verifiera uppdateringar.</translation>
    </message>
    <message>
        <source>The update server did not answer within a second.</source>
        <translation>Uppdateringsservern svarade inte inom en sekund.</translation>
    </message>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>Uppdateringsservern svarade inte inom %1 sekunder.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>Det gick inte att nå uppdateringsservern (%1).</translation>
    </message>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation>Uppdateringsservern svarade med HTTP-status %1.</translation>
    </message>
    <message>
        <source>The update server&apos;s answer is not a signed update offer.</source>
        <translation>Uppdateringsserverns svar är inte ett signerat uppdateringserbjudande.</translation>
    </message>
</context>
<context>
    <name>CUpdateDownloadedDlg</name>
    <message>
        <source>Zq update downloaded</source>
        <translation>Uppdateringen av Zq har hämtats</translation>
    </message>
</context>
<context>
    <name>CUpdateUnavailableDlg</name>
    <message>
        <source>Zq Update</source>
        <translation>Zq-uppdatering</translation>
    </message>
    <message>
        <source>You are using the latest version, update is not required.</source>
        <translation>Du använder den senaste versionen, ingen uppdatering behövs.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>The check for updates could not be made.</source>
        <translation>Det gick inte att söka efter uppdateringar.</translation>
    </message>
</context>
<context>
    <name>CUpdater</name>
    <message>
        <source>The update cannot be downloaded: Zq cannot take the lock that keeps downloads apart. Your cache folder may not be yours alone, or another user may hold the lock.</source>
        <translation>Uppdateringen kan inte hämtas: Zq kan inte ta låset som håller hämtningar åtskilda. Din cachemapp kanske inte är bara din, eller så håller en annan användare låset.</translation>
    </message>
</context>
<context>
    <name>CWelcomeDlg</name>
    <message>
        <source>Welcome</source>
        <translation>Välkommen</translation>
    </message>
</context>
<context>
    <name>CZqFileIconProvider</name>
    <message>
        <source>Symbolic link to file</source>
        <translation>Symbolisk länk till fil</translation>
    </message>
    <message>
        <source>Symbolic link to folder</source>
        <translation>Symbolisk länk till mapp</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1-fil</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mapp</translation>
    </message>
    <message>
        <source>Zq archive</source>
        <translation>Zq-arkiv</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Dator</translation>
    </message>
</context>
<context>
    <name>CZqPack</name>
    <message>
        <source>the volume size is too small for the list of the archive&apos;s contents, which must fit into the first volume: choose a volume size of at least %1 KB</source>
        <translation>volymstorleken är för liten för arkivets innehållsförteckning, som måste rymmas i den första volymen: välj en volymstorlek på minst %1 KB</translation>
    </message>
</context>
<context>
    <name>CreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <translation>Skapa ny mapp</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>Ange namnet på den nya mappen:</translation>
    </message>
    <message>
        <source>Unable to create folder with current name. Please enter new name.</source>
        <translation>Det går inte att skapa en mapp med det här namnet. Ange ett nytt namn.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Ny mapp</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ER</name>
    <message>
        <source>An error occurred during processing.</source>
        <translation>Ett fel uppstod under bearbetningen.</translation>
    </message>
    <message>
        <source>An exception occurred during processing.</source>
        <translation>Ett undantag uppstod under bearbetningen.</translation>
    </message>
    <message>
        <source>Archive is damaged or broken.</source>
        <translation>Arkivet är skadat.</translation>
    </message>
    <message>
        <source>File too big.</source>
        <translation>Filen är för stor.</translation>
    </message>
    <message>
        <source>Can&apos;t create archive file.</source>
        <translation>Kan inte skapa arkivfilen.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Fel lösenord.</translation>
    </message>
    <message>
        <source>Can&apos;t create file - access denied.</source>
        <translation>Kan inte skapa filen - åtkomst nekad.</translation>
    </message>
    <message>
        <source>Not enough free space on target disk.</source>
        <translation>Inte tillräckligt med ledigt utrymme på måldisken.</translation>
    </message>
    <message>
        <source>Archive version isn&apos;t supported by this version of Zq.
 Try to update Zq.</source>
        <translation>Den här arkivversionen stöds inte av den här versionen av Zq.
 Uppdatera Zq.</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>Kan inte läsa filen</translation>
    </message>
    <message>
        <source>Can&apos;t write file</source>
        <translation>Kan inte skriva filen</translation>
    </message>
    <message>
        <source>Missing archive parts.</source>
        <translation>Delar av arkivet saknas.</translation>
    </message>
    <message>
        <source>Can&apos;t pack archive to itself.</source>
        <translation>Kan inte packa ett arkiv i sig självt.</translation>
    </message>
    <message>
        <source>This version does not support archiving of links.</source>
        <translation>Den här versionen kan inte arkivera länkar.</translation>
    </message>
    <message>
        <source>The file is empty. It might have been downloaded incorrectly.</source>
        <translation>Filen är tom. Den kan ha hämtats felaktigt.</translation>
    </message>
    <message>
        <source>The file looks like an HTML document instead of being an archive. It might have been downloaded incorrectly.</source>
        <translation>Filen ser ut som ett HTML-dokument i stället för ett arkiv. Den kan ha hämtats felaktigt.</translation>
    </message>
    <message>
        <source>Can&apos;t create target directory.</source>
        <translation>Kan inte skapa målmappen.</translation>
    </message>
    <message>
        <source>Can&apos;t create target file.</source>
        <translation>Kan inte skapa målfilen.</translation>
    </message>
    <message>
        <source>Can&apos;t move target file.</source>
        <translation>Kan inte flytta målfilen.</translation>
    </message>
    <message>
        <source>Broken alias target.</source>
        <translation>Länkens mål saknas.</translation>
    </message>
    <message>
        <source>Can&apos;t delete target.</source>
        <translation>Kan inte ta bort målet.</translation>
    </message>
    <message>
        <source>Can&apos;t create empty archive.</source>
        <translation>Kan inte skapa ett tomt arkiv.</translation>
    </message>
    <message>
        <source>Can&apos;t extract encrypted RAR archive: RAR decryption isn&apos;t supported.</source>
        <translation>Kan inte packa upp krypterat RAR-arkiv: RAR-dekryptering stöds inte.</translation>
    </message>
    <message>
        <source>This archive consists of several parts, each in separate file.</source>
        <translation>Det här arkivet består av flera delar, var och en i en egen fil.</translation>
    </message>
    <message>
        <source>Cannot find some parts of the archive.</source>
        <translation>Vissa delar av arkivet hittades inte.</translation>
    </message>
    <message>
        <source>Try to find missing files and extract again.</source>
        <translation>Leta reda på de saknade filerna och packa upp igen.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fel!</translation>
    </message>
    <message>
        <source>Cannot extract files from archive.</source>
        <translation>Kan inte packa upp filer från arkivet.</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>Arkivet kan inte öppnas.</translation>
    </message>
</context>
<context>
    <name>FileProperties</name>
    <message>
        <source>File Properties</source>
        <translation>Filegenskaper</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Plats:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Storlek:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Innehåller:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Skapad:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Ändrad:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Öppnad:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Attribut:</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Skrivskyddad</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Dold</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>GuiQuestions</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be changed in &quot;%2&quot;: %3.</source>
        <translation>Arkivet &quot;%1&quot; kan inte ändras i &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>Save the changed archive in another place?</source>
        <translation>Spara det ändrade arkivet på en annan plats?</translation>
    </message>
    <message>
        <source>The archive cannot be changed</source>
        <translation>Arkivet kan inte ändras</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be saved in &quot;%2&quot;: %3.</source>
        <translation>Arkivet &quot;%1&quot; kan inte sparas i &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>Choose another place?</source>
        <translation>Välja en annan plats?</translation>
    </message>
    <message>
        <source>The archive cannot be saved</source>
        <translation>Arkivet kan inte sparas</translation>
    </message>
</context>
<context>
    <name>GuiUsage</name>
    <message>
        <source>Usage:</source>
        <translation>Användning:</translation>
    </message>
    <message>
        <source>Opens the main window on the last location.</source>
        <translation>Öppnar huvudfönstret på den senaste platsen.</translation>
    </message>
    <message>
        <source>The same, with the welcome dialog.</source>
        <translation>Samma sak, med välkomstdialogen.</translation>
    </message>
    <message>
        <source>Applies the preferred open action to the file PATH; a folder opens in the main window.</source>
        <translation>Tillämpar den föredragna öppningsåtgärden på filen PATH; en mapp öppnas i huvudfönstret.</translation>
    </message>
    <message>
        <source>Opens FILE in the main window.</source>
        <translation>Öppnar FILE i huvudfönstret.</translation>
    </message>
    <message>
        <source>Extracts the archives into DESTINATION; -SHOW opens it afterwards.</source>
        <translation>Packar upp arkiven till DESTINATION; -SHOW öppnar den efteråt.</translation>
    </message>
    <message>
        <source>Creates ARCHIVE from the sources.</source>
        <translation>Skapar ARCHIVE av källorna.</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>Visar den här texten.</translation>
    </message>
    <message>
        <source>@LIST names a UTF-8 file with one path a line. Commands, options, /welcome and /view are matched in any letter case.</source>
        <translation>@LIST anger en UTF-8-fil med en sökväg per rad. Kommandon, alternativ, /welcome och /view känns igen oavsett skiftläge.</translation>
    </message>
    <message>
        <source>An ARCHIVE or DESTINATION that begins with &quot;*&quot; is chosen in a dialog that starts with the rest.</source>
        <translation>Ett ARCHIVE eller en DESTINATION som börjar med &quot;*&quot; väljs i en dialog som utgår från resten.</translation>
    </message>
</context>
<context>
    <name>ItemFailure</name>
    <message>
        <source>RAR decryption is not available</source>
        <translation>RAR-dekryptering är inte tillgänglig</translation>
    </message>
    <message>
        <source>the data of this entry is damaged (CRC or size mismatch)</source>
        <translation>data i denna post är skadade (CRC eller storlek stämmer inte)</translation>
    </message>
    <message>
        <source>cannot open an archive part</source>
        <translation>en del av arkivet kan inte öppnas</translation>
    </message>
    <message>
        <source>archive part not open</source>
        <translation>arkivdelen är inte öppen</translation>
    </message>
    <message>
        <source>cannot read an archive part</source>
        <translation>en del av arkivet kan inte läsas</translation>
    </message>
    <message>
        <source>damaged headers</source>
        <translation>skadade huvuden</translation>
    </message>
    <message>
        <source>its extended header cannot be read, so its own name is not known</source>
        <translation>dess utökade huvud kan inte läsas, så dess eget namn är okänt</translation>
    </message>
    <message>
        <source>a sparse file of a pax archive is not extracted</source>
        <translation>en gles fil i ett pax-arkiv packas inte upp</translation>
    </message>
    <message>
        <source>unsupported compression method</source>
        <translation>komprimeringsmetoden stöds inte</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>datafel</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>CRC-fel</translation>
    </message>
    <message>
        <source>its data is not in the archive</source>
        <translation>dess data finns inte i arkivet</translation>
    </message>
    <message>
        <source>unexpected end of data</source>
        <translation>oväntat slut på data</translation>
    </message>
    <message>
        <source>data after the end of its data</source>
        <translation>data efter slutet av dess data</translation>
    </message>
    <message>
        <source>its data is not what the archive says</source>
        <translation>dess data är inte vad arkivet anger</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>fel lösenord</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>fel %1</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, which is outside what is extracted</source>
        <translation>den länkar till ”%1”, som ligger utanför det som packas upp</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;: %2</source>
        <translation>den länkar till ”%1”: %2</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, a file this extraction did not write</source>
        <translation>den länkar till ”%1”, en fil som denna uppackning inte skrev</translation>
    </message>
    <message>
        <source>self-linked directory</source>
        <translation>mapp som länkar till sig själv</translation>
    </message>
    <message>
        <source>%1 bytes read where the archive says %2</source>
        <translation>%1 byte lästa där arkivet anger %2</translation>
    </message>
    <message>
        <source>its data overlaps that of &quot;%1&quot;</source>
        <translation>dess data överlappar data för ”%1”</translation>
    </message>
    <message>
        <source>its local header names it &quot;%1&quot;</source>
        <translation>dess lokala huvud kallar den ”%1”</translation>
    </message>
    <message>
        <source>its data does not decode or fails its check</source>
        <translation>dess data går inte att avkoda eller klarar inte kontrollen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored under the same name</source>
        <translation>”%1” är lagrad under samma namn</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>dess namn innehåller ett NUL-tecken</translation>
    </message>
    <message>
        <source>its path holds an empty name</source>
        <translation>dess sökväg innehåller ett tomt namn</translation>
    </message>
    <message>
        <source>its path leads outside the destination folder</source>
        <translation>dess sökväg leder utanför målmappen</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link out of the destination folder</source>
        <translation>dess sökväg leder via en symbolisk länk ut ur målmappen</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link whose target does not exist</source>
        <translation>dess sökväg går via en symbolisk länk vars mål inte finns</translation>
    </message>
    <message>
        <source>devices and FIFOs are not extracted</source>
        <translation>enheter och FIFO:er packas inte upp</translation>
    </message>
    <message>
        <source>an earlier item of the same name was extracted and is kept</source>
        <translation>ett tidigare objekt med samma namn packades upp och behålls</translation>
    </message>
    <message>
        <source>a folder holds the name</source>
        <translation>en mapp har namnet</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is a file that an earlier item was extracted to, which is kept</source>
        <translation>dess mapp ”%1” är en fil som ett tidigare objekt packades upp till, och den behålls</translation>
    </message>
    <message>
        <source>no password was given</source>
        <translation>inget lösenord angavs</translation>
    </message>
    <message>
        <source>password verifier mismatch</source>
        <translation>lösenordets kontrollvärde stämmer inte</translation>
    </message>
    <message>
        <source>damaged data, or a wrong password</source>
        <translation>skadade data eller fel lösenord</translation>
    </message>
    <message>
        <source>%1, or a wrong password</source>
        <translation>%1 eller fel lösenord</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>skadat huvud</translation>
    </message>
    <message>
        <source>its extended header is damaged</source>
        <translation>dess utökade huvud är skadat</translation>
    </message>
    <message>
        <source>no tar header before byte %1</source>
        <translation>inget tar-huvud före byte %1</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 vid byte %2</translation>
    </message>
    <message>
        <source>unexpected end of archive</source>
        <translation>oväntat slut på arkivet</translation>
    </message>
    <message>
        <source>unknown file type %1, not extracted</source>
        <translation>okänd filtyp %1, inte uppackad</translation>
    </message>
    <message>
        <source>the start of the archive is missing</source>
        <translation>början av arkivet saknas</translation>
    </message>
</context>
<context>
    <name>MoveFilesDlg</name>
    <message>
        <source>Move</source>
        <translation>Flytta</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hoppa över</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Move all</source>
        <translation>Flytta alla</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Hoppa över alla</translation>
    </message>
</context>
<context>
    <name>MyMain</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Filen kan inte öppnas.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Den här genvägen fungerar inte längre och tas bort från listan över senaste arkiv.</translation>
    </message>
    <message>
        <source>File or folder &quot;%1&quot; not found.</source>
        <translation>Filen eller mappen &quot;%1&quot; hittades inte.</translation>
    </message>
    <message>
        <source>ZqManager: cannot connect to the X display &quot;%1&quot;.</source>
        <translation>ZqManager: kan inte ansluta till X-skärmen &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>NewArchiveDlg</name>
    <message>
        <source>New archive parameters</source>
        <translation>Inställningar för nytt arkiv</translation>
    </message>
    <message>
        <source>Select archive name and options</source>
        <translation>Välj arkivnamn och alternativ</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bläddra...</translation>
    </message>
    <message>
        <source>Archive format</source>
        <translation>Arkivformat</translation>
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
        <translation>Dela upp arkivet</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Lägg till lösenord</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show symbols</source>
        <translation>Visa tecken</translation>
    </message>
    <message>
        <source>Compression mode</source>
        <translation>Komprimeringsläge</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Fler alternativ</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Starta!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Zq Settings</source>
        <translation>Zq-inställningar</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Archive Password</source>
        <translation>Arkivlösenord</translation>
    </message>
    <message>
        <source>This archive is password protected!</source>
        <translation>Arkivet är lösenordsskyddat!</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <translation>Arkivnamn:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Filnamn:</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>För att fortsätta måste du be arkivets skapare om lösenordet.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>visa tecken</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>PasswordVerifyDlg</name>
    <message>
        <source>Password verify</source>
        <translation>Bekräfta lösenord</translation>
    </message>
    <message>
        <source>Verify archive password</source>
        <translation>Bekräfta arkivlösenordet</translation>
    </message>
    <message>
        <source>Entered text does not match archive password</source>
        <translation>Den angivna texten matchar inte arkivlösenordet</translation>
    </message>
    <message>
        <source>Please type the password again</source>
        <translation>Skriv lösenordet igen</translation>
    </message>
    <message>
        <source>This archive will be encrypted with password.</source>
        <translation>Arkivet krypteras med lösenord.</translation>
    </message>
    <message>
        <source>You will need to know the password to open the archive later.</source>
        <translation>Du behöver lösenordet för att öppna arkivet senare.</translation>
    </message>
    <message>
        <source>Please make sure you memorize or write it down somewhere.</source>
        <translation>Se till att du kommer ihåg det eller skriver ner det någonstans.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Archives (</source>
        <translation>Arkiv (</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alla filer</translation>
    </message>
    <message>
        <source>Choose archive</source>
        <comment>IDS_TOOLS_CHOOSE_ARCHIVE</comment>
        <translation>Välj arkiv</translation>
    </message>
    <message>
        <source>bytes</source>
        <comment>IDS_BYTES</comment>
        <translation>byte</translation>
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
        <translation>Arkiverar...</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <comment>IDS_BW_EXTRACTING</comment>
        <translation>Packar upp...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <comment>IDS_BW_COPYING</comment>
        <translation>Kopierar...</translation>
    </message>
    <message>
        <source>Moving...</source>
        <comment>IDS_BW_MOVING</comment>
        <translation>Flyttar...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <comment>IDS_BW_DELETING</comment>
        <translation>Tar bort...</translation>
    </message>
    <message>
        <source>Repacking...</source>
        <comment>IDS_BW_REPACKING</comment>
        <translation>Packar om...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_ARCHIVING_OF</comment>
        <translation>Arkiverar (%1 av %2)...</translation>
    </message>
    <message>
        <source>Extracting (%1 of %2)...</source>
        <comment>IDS_BW_EXTRACTING_OF</comment>
        <translation>Packar upp (%1 av %2)...</translation>
    </message>
    <message>
        <source>Copying (%1 of %2)...</source>
        <comment>IDS_BW_COPYING_OF</comment>
        <translation>Kopierar (%1 av %2)...</translation>
    </message>
    <message>
        <source>Moving (%1 of %2)...</source>
        <comment>IDS_BW_MOVING_OF</comment>
        <translation>Flyttar (%1 av %2)...</translation>
    </message>
    <message>
        <source>Deleting (%1 of %2)...</source>
        <comment>IDS_BW_DELETING_OF</comment>
        <translation>Tar bort (%1 av %2)...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_REPACKING_OF</comment>
        <translation>Arkiverar (%1 av %2)...</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_ARCHIVING_ONE</comment>
        <translation>Arkiverar: %1</translation>
    </message>
    <message>
        <source>Extracting: %1</source>
        <comment>IDS_BW_EXTRACTING_ONE</comment>
        <translation>Packar upp: %1</translation>
    </message>
    <message>
        <source>Copying: %1</source>
        <comment>IDS_BW_COPYING_ONE</comment>
        <translation>Kopierar: %1</translation>
    </message>
    <message>
        <source>Moving: %1</source>
        <comment>IDS_BW_MOVING_ONE</comment>
        <translation>Flyttar: %1</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <comment>IDS_BW_DELETING_ONE</comment>
        <translation>Tar bort: %1</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_REPACKING_ONE</comment>
        <translation>Arkiverar: %1</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <comment>IDS_BW_COMPRESSED_SIZE</comment>
        <translation>Komprimerad storlek:</translation>
    </message>
    <message>
        <source>Extracted size:</source>
        <comment>IDS_BW_EXTRACTED_SIZE</comment>
        <translation>Uppackad storlek:</translation>
    </message>
    <message>
        <source>Copied size:</source>
        <comment>IDS_BW_COPIED_SIZE</comment>
        <translation>Kopierad storlek:</translation>
    </message>
    <message>
        <source>Moved size:</source>
        <comment>IDS_BW_MOVED_SIZE</comment>
        <translation>Flyttad storlek:</translation>
    </message>
    <message>
        <source>Deleted size:</source>
        <comment>IDS_BW_DELETED_SIZE</comment>
        <translation>Borttagen storlek:</translation>
    </message>
    <message>
        <source>Repacked size:</source>
        <comment>IDS_BW_REPACKED_SIZE</comment>
        <translation>Ompackad storlek:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <comment>IDS_BW_ORIGINAL_SIZE</comment>
        <translation>Ursprunglig storlek:</translation>
    </message>
    <message>
        <source>Unpacked size:</source>
        <comment>IDS_UNPACKED_SIZE</comment>
        <translation>Okomprimerad storlek:</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_ARCHIVENG_COMPLETED</comment>
        <translation>Arkiveringen är klar</translation>
    </message>
    <message>
        <source>Extracting completed</source>
        <comment>IDS_BW_EXTRACTING_COMPLETED</comment>
        <translation>Uppackningen är klar</translation>
    </message>
    <message>
        <source>Copying completed</source>
        <comment>IDS_BW_COPYING_COMPLETED</comment>
        <translation>Kopieringen är klar</translation>
    </message>
    <message>
        <source>Moving completed</source>
        <comment>IDS_BW_MOVING_COMPLETED</comment>
        <translation>Flytten är klar</translation>
    </message>
    <message>
        <source>Deleting completed</source>
        <comment>IDS_BW_DELETING_COMPLETED</comment>
        <translation>Borttagningen är klar</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_REPACKING_COMPLETED</comment>
        <translation>Arkiveringen är klar</translation>
    </message>
    <message>
        <source>Building files list</source>
        <comment>IDS_FCMW_BUILDING_FILES_LIST</comment>
        <translation>Skapar fillista</translation>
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
        <translation>den ändrades medan den lästes</translation>
    </message>
</context>
<context>
    <name>SpecialFileKind</name>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>en namngiven pipe, inte en vanlig fil</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>en socket, inte en vanlig fil</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>en teckenenhet, inte en vanlig fil</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>en blockenhet, inte en vanlig fil</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>inte en vanlig fil</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>File name too long</source>
        <translation>Filnamnet är för långt</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Åtkomst nekas</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Åtgärden är inte tillåten</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Inget utrymme kvar på enheten</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Diskkvoten har överskridits</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Skrivskyddat filsystem</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Filen eller katalogen finns inte</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Inte en katalog</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Är en katalog</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Filen finns</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>In-/utmatningsfel</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>För många nivåer av symboliska länkar</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Filen är för stor</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Ogiltigt argument</translation>
    </message>
</context>
<context>
    <name>USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg</name>
    <message>
        <source>&gt; 1 day</source>
        <comment>IDS_BPD_HUGE_TIME</comment>
        <translation>&gt; 1 dag</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>IDS_BPD_CLOSE</comment>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>IDS_BPD_COMPLETED</comment>
        <translation>Klart</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Inte skrivet:</translation>
    </message>
    <message numerus="yes">
        <source>with %n error(s)</source>
        <translation>
            <numerusform>med %n fel</numerusform>
            <numerusform>med %n fel</numerusform>
        </translation>
    </message>
    <message>
        <source>Calculating...</source>
        <comment>IDS_BPD_CALCULATING</comment>
        <translation>Beräknar...</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minuter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n timme</numerusform>
            <numerusform>%n timmar</numerusform>
        </translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>IDS_PBD_RESUME</comment>
        <translation>Återuppta</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>IDS_BPD_PAUSE</comment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <comment>IDS_BPD_ARE_YOU_SURE</comment>
        <translation>Vill du verkligen avbryta?</translation>
    </message>
    <message>
        <source>Error extracting %1</source>
        <translation>Fel vid uppackning av %1</translation>
    </message>
    <message>
        <source>Extraction error</source>
        <translation>Uppackningsfel</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Lösenord krävs</translation>
    </message>
    <message>
        <source>Finished with errors</source>
        <translation>Avslutat med fel</translation>
    </message>
</context>
<context>
    <name>ZqARC</name>
    <message>
        <source>&amp;Open &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_OPEN</comment>
        <translation>&amp;Öppna &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Extract &amp;here</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Packa upp &amp;här</translation>
    </message>
    <message>
        <source>&amp;Extract to &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_TO</comment>
        <translation>&amp;Packa upp till &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Extract to &amp;new folder...</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Packa upp till &amp;ny mapp...</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zip&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Skapa arkivet &quot;%1.&amp;zip&quot;</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zq&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_Zq</comment>
        <translation>Skapa arkivet &quot;%1.&amp;zq&quot;</translation>
    </message>
    <message>
        <source>Create custom &amp;archive...</source>
        <comment>IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE</comment>
        <translation>Skapa anpassat &amp;arkiv...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>IDS_DRAG_DROP_COPY</comment>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <comment>IDS_DRAG_DROP_MOVE</comment>
        <translation>&amp;Flytta</translation>
    </message>
    <message>
        <source>Create &amp;shortcut here</source>
        <comment>IDS_DRAG_DROP_CREATE_LINK_HERE</comment>
        <translation>Skapa &amp;genväg här</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Can&apos;t rename &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_CANNOTRENAME</comment>
        <translation>Det går inte att byta namn på &lt;</translation>
    </message>
    <message>
        <source>&gt; to &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_TO</comment>
        <translation>&gt; till &lt;</translation>
    </message>
    <message>
        <source>&gt;.</source>
        <translation>&gt;.</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>IDS_Zq_ARC_CLASS_COMPUTER</comment>
        <translation>Dator</translation>
    </message>
    <message>
        <source>Devices</source>
        <comment>IDS_Zq_ARC_CLASS_DEVICES</comment>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files</source>
        <comment>IDS_STATUS_BAR_STR</comment>
        <translation>Markerat    %1    i    %2    objekt.        Totalt:    %3    mappar    %4   i    %5    filer</translation>
    </message>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Var får jag tag på lösenordet?</translation>
    </message>
    <message>
        <source>Choose files</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_FILES</comment>
        <translation>Välj filer</translation>
    </message>
    <message>
        <source>The archive the items were copied from cannot be opened.</source>
        <translation>Arkivet som objekten kopierades från kan inte öppnas.</translation>
    </message>
    <message>
        <source>The copied items are no longer in the archive.</source>
        <translation>De kopierade objekten finns inte längre i arkivet.</translation>
    </message>
    <message>
        <source>&amp;System menu</source>
        <comment>IDS_Zq_ARC_SYSTEM_MENU</comment>
        <translation>&amp;Systemmeny</translation>
    </message>
    <message>
        <source>Extract to separate folders</source>
        <comment>IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Packa upp till separata mappar</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCLASS</comment>
        <translation>Packa upp till</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCALSS</comment>
        <translation>Packa upp till</translation>
    </message>
    <message>
        <source>Choose extraction directory</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_EXTRACTION_DIR</comment>
        <translation>Välj mapp att packa upp till</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>IDS_ZqARCCLASS_NEW_FOLDER</comment>
        <translation>Ny mapp</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>IDS_Zq_ARC_CLASS_WARNING</comment>
        <translation>Varning</translation>
    </message>
    <message>
        <source>No program could open the file.</source>
        <translation>Inget program kunde öppna filen.</translation>
    </message>
    <message>
        <source>The file browser could not be started.</source>
        <translation>Filbläddraren kunde inte startas.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>The terminal could not be started.</source>
        <translation>Terminalen kunde inte startas.</translation>
    </message>
    <message>
        <source>External editor is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_EDITOR_MISSING</comment>
        <translation>Ingen extern redigerare har angetts. Vill du ställa in den nu?</translation>
    </message>
    <message>
        <source>External viewer is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_VIEWER_MISSING</comment>
        <translation>Ingen extern visare har angetts. Vill du ställa in den nu?</translation>
    </message>
    <message>
        <source>The external editor could not be started.</source>
        <translation>Den externa redigeraren kunde inte startas.</translation>
    </message>
    <message>
        <source>The external viewer could not be started.</source>
        <translation>Den externa visaren kunde inte startas.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Filen kan inte öppnas.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Den här genvägen fungerar inte längre och tas bort från listan över senaste arkiv.</translation>
    </message>
    <message>
        <source>Path is not correct</source>
        <translation>Sökvägen är inte korrekt</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <comment>IDS_PDF_WRONG_PASSWORD</comment>
        <translation>Fel lösenord</translation>
    </message>
    <message>
        <source>Cannot open file, the password does not match</source>
        <comment>IDS_PDF_PASSWORD_DOES_NOT_MATCH</comment>
        <translation>Det går inte att öppna filen, lösenordet stämmer inte</translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Filnamn: </translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>IDS_PREVIEW_FILE_NAME</comment>
        <translation>Filnamn:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <comment>IDS_PREVIEW_FOLDER_NAME</comment>
        <translation>Mappnamn:</translation>
    </message>
    <message>
        <source>Save the new archive as</source>
        <translation>Spara det nya arkivet som</translation>
    </message>
    <message>
        <source>The changed file was not saved into the archive. Your changes are kept in &quot;%1&quot;; you will be asked again when you return to this window.</source>
        <comment>IDS_EDITED_FILE_NOT_SAVED</comment>
        <translation>Den ändrade filen sparades inte i arkivet. Dina ändringar finns kvar i &quot;%1&quot;; du tillfrågas igen när du återvänder till det här fönstret.</translation>
    </message>
    <message>
        <source>Extract</source>
        <comment>IDS_EXTRACT_ZqARCClass</comment>
        <translation>Packa upp</translation>
    </message>
    <message>
        <source>Extract %1 archives</source>
        <comment>IDS_EXTRACT_ITEMS</comment>
        <translation>Packa upp %1 arkiv</translation>
    </message>
    <message>
        <source>Separate folders</source>
        <comment>IDS_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Separata mappar</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>IDS_ACTIONS_ADD</comment>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>&amp;Add to archive</source>
        <comment>IDS_ACTIONS_ADD_TO_ARC</comment>
        <translation>Lägg till i &amp;arkiv</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>IDS_MAIN_TOOL_BAR_ADD_ICON</comment>
        <translation>Skapa</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <comment>IDS_CREATE_ARCHIVE_MENU_BAR</comment>
        <translation>Skap&amp;a arkiv</translation>
    </message>
    <message>
        <source>Codepage: %1</source>
        <comment>IDS_Zq_ARC_CLASS_CODEPAGE</comment>
        <translation>Teckentabell: %1</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>IDS_SHOW_PREVIEW</comment>
        <translation>Visa förhandsvisning</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <comment>IDS_HIDE_PREVIEW</comment>
        <translation>Dölj förhandsvisning</translation>
    </message>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot;: the folder &quot;%2&quot; cannot be written.</source>
        <translation>Det går inte att skapa mappen &quot;%1&quot;: det går inte att skriva i mappen &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Damaged entries: %1</source>
        <translation>Skadade objekt: %1</translation>
    </message>
    <message>
        <source>Waiting for another operation on this archive to end</source>
        <translation>Väntar på att en annan åtgärd på detta arkiv ska avslutas</translation>
    </message>
    <message>
        <source>Another operation is using this archive</source>
        <translation>En annan åtgärd använder detta arkiv</translation>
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
        <translation>Namn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Ändrad</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Packed</source>
        <translation>Packad</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Säker</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Dölj</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Packa upp</translation>
    </message>
    <message>
        <source>View as HTML</source>
        <translation>Visa som HTML</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Filnamn:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <translation>Ändringsdatum:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Storlek:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsvisning</translation>
    </message>
    <message>
        <source>Auto-preview</source>
        <translation>Automatisk förhandsvisning</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <translation>Fel lösenord, försök igen</translation>
    </message>
    <message>
        <source>To continue you have to ask the PDF&apos;s creator for the password.</source>
        <translation>För att fortsätta måste du be PDF-filens skapare om lösenordet.</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>För att fortsätta måste du be arkivets skapare om lösenordet.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>visa tecken</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Läser in...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <source>Recent archives</source>
        <translation>Senaste arkiv</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <translation>&amp;Kommandon</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>Packa upp till</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Verktygsfält</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Skapa</translation>
    </message>
    <message>
        <source>Create archive</source>
        <translation>Skapa arkiv</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Extract Selected</source>
        <translation>Packa upp markerade</translation>
    </message>
    <message>
        <source>&amp;About Zq</source>
        <translation>&amp;Om Zq</translation>
    </message>
    <message>
        <source>About Zq</source>
        <translation>Om Zq</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;vsluta</translation>
    </message>
    <message>
        <source>&amp;Open archive</source>
        <translation>Ö&amp;ppna arkiv</translation>
    </message>
    <message>
        <source>Open archive</source>
        <translation>Öppna arkiv</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <translation>Skap&amp;a arkiv</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>&amp;Packa upp</translation>
    </message>
    <message>
        <source>Extract archive</source>
        <translation>Packa upp arkiv</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Filassociationer</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>&amp;Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Byt namn</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>&amp;Create new folder</source>
        <translation>Skapa &amp;ny mapp</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Skapa ny mapp</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>K&amp;ör</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Kör</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Inställningar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Återkoppling</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Skicka återkoppling</translation>
    </message>
    <message>
        <source>&amp;Tell us what you think</source>
        <translation>&amp;Berätta vad du tycker</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Berätta vad du tycker</translation>
    </message>
    <message>
        <source>Propertie&amp;s</source>
        <translation>&amp;Egenskaper</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;lipp ut</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Klistra &amp;in</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Ref&amp;resh</source>
        <translation>&amp;Uppdatera</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Extract here</source>
        <translation>Packa upp här</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Anpassad...</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Ny mapp</translation>
    </message>
    <message>
        <source>Extract to new folder</source>
        <translation>Packa upp till ny mapp</translation>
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
        <translation>Visa i filblä&amp;ddrare</translation>
    </message>
    <message>
        <source>Show in file browser</source>
        <translation>Visa i filbläddrare</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Test archive</source>
        <translation>&amp;Testa arkiv</translation>
    </message>
    <message>
        <source>Test archive</source>
        <translation>Testa arkiv</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Calculate folder size</source>
        <translation>Beräkna mappstorlek</translation>
    </message>
    <message>
        <source>Name in Standard Folder</source>
        <translation>Namn i standardmapp</translation>
    </message>
    <message>
        <source>Run conso&amp;le here</source>
        <translation>Öppna ter&amp;minal här</translation>
    </message>
    <message>
        <source>Run console here</source>
        <translation>Öppna terminal här</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Skicka återkoppling</translation>
    </message>
    <message>
        <source>Show Content</source>
        <translation>Visa innehåll</translation>
    </message>
    <message>
        <source>Delete permane&amp;ntly</source>
        <translation>Ta bort perma&amp;nent</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Open in external viewer</source>
        <translation>Öppna i extern visare</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open in external editor</source>
        <translation>Öppna i extern redigerare</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Packa upp och ignorera fel</translation>
    </message>
    <message>
        <source>Create &amp;separate archive for each folder</source>
        <translation>Skapa &amp;separat arkiv för varje mapp</translation>
    </message>
    <message>
        <source>Create separate archives for each folder</source>
        <translation>Skapa separata arkiv för varje mapp</translation>
    </message>
    <message>
        <source>Extract to ...</source>
        <translation>Packa upp till ...</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>Aktuell mapp</translation>
    </message>
    <message>
        <source>Extract to current folder</source>
        <translation>Packa upp till aktuell mapp</translation>
    </message>
    <message>
        <source>Archive name folder</source>
        <translation>Mapp med arkivnamn</translation>
    </message>
    <message>
        <source>Extract to custom folder</source>
        <translation>Packa upp till anpassad mapp</translation>
    </message>
    <message>
        <source>Extract to name</source>
        <translation>Packa upp till namngiven mapp</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <translation>Dölj förhandsvisning</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>EULA &amp;&amp; Privacy Policy</source>
        <translation>Licensavtal &amp;&amp; Integritetspolicy</translation>
    </message>
</context>
<context>
    <name>ZqDragMimeData</name>
    <message>
        <source>The drop was given up</source>
        <translation>Släppet gavs upp</translation>
    </message>
    <message>
        <source>The program the items were dropped on stopped waiting for them before they were extracted, and received none of them.</source>
        <translation>Programmet som objekten släpptes på slutade vänta på dem innan de hade packats upp och tog inte emot något av dem.</translation>
    </message>
</context>
</TS>
