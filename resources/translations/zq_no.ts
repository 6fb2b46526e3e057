<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="no">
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
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>BaseProgressDlg</name>
    <message>
        <source>Archiving...    Completed</source>
        <translation>Arkiverer...    Fullført</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Tid brukt:</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation>Gjenstående tid:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>Opprinnelig størrelse:</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <translation>Komprimert størrelse:</translation>
    </message>
    <message>
        <source>close this window when finished</source>
        <translation>lukk dette vinduet når det er ferdig</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimer</translation>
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
        <translation>Feil passord, bare latinske tegn er tillatt</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>IDS_STORE</comment>
        <translation>Bare lagring</translation>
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
        <translation>Maksimal</translation>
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
        <translation>Størrelsen må være et heltall mellom 64kb og 10^20 - 1.
Du kan bruke suffiksene KB, MB, GB og TB.</translation>
    </message>
    <message>
        <source>Choose archive target directory</source>
        <comment>IDS_AD_CHOOSE_ARCHIVE_TARGET</comment>
        <translation>Velg målmappe for arkivet</translation>
    </message>
    <message>
        <source>Less options</source>
        <comment>IDS_LESS_OPTIONS</comment>
        <translation>Færre alternativer</translation>
    </message>
    <message>
        <source>More options</source>
        <comment>IDS_MORE_OPTIONS</comment>
        <translation>Flere alternativer</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Invalid size.
Note: volume size should be an integer
between 64kb and 10^20 - 1 bytes.</source>
        <comment>IDS_AD_INVALID_SIZE</comment>
        <translation>Ugyldig størrelse.
Merk: volumstørrelsen må være et heltall
mellom 64kb og 10^20 - 1 byte.</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <comment>IDS_ARC_DLG_1</comment>
        <translation>Feil passord, bare latinske tegn er tillatt</translation>
    </message>
    <message>
        <source>This version of Zq does not support Unicode passwords for ZIP.</source>
        <comment>IDS_ARC_DLG_2</comment>
        <translation>Denne versjonen av Zq støtter ikke Unicode-passord for ZIP.</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Passordets tegn godtas</translation>
    </message>
</context>
<context>
    <name>CArchiveContentWidget</name>
    <message>
        <source>Not-Protected</source>
        <translation>Ikke beskyttet</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Beskyttet</translation>
    </message>
</context>
<context>
    <name>CArchiveRebuild</name>
    <message>
        <source>1 entry could not be read, the archive was left as it was</source>
        <translation>1 element kunne ikke leses, arkivet ble latt være som det var</translation>
    </message>
    <message>
        <source>%1 entries could not be read, the archive was left as it was</source>
        <translation>%1 elementer kunne ikke leses, arkivet ble latt være som det var</translation>
    </message>
    <message>
        <source>the archive was left as it was</source>
        <translation>arkivet ble latt være som det var</translation>
    </message>
</context>
<context>
    <name>CAskRepackDlg</name>
    <message>
        <source>Cannot edit %1 archive</source>
        <translation>Kan ikke redigere %1-arkivet</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <translation>Rar-arkiver kan ikke endres eller redigeres.
Dette er en juridisk begrensning i rar-lisensen.
Dessverre kan vi ikke gjøre noe med det.

Du kan i stedet konvertere arkivet til .zq eller .zip;
alle endringer lagres i den nye filen.</translation>
    </message>
    <message>
        <source>Save as .zq</source>
        <translation>Lagre som .zq</translation>
    </message>
    <message>
        <source>Save as .zip</source>
        <translation>Lagre som .zip</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Cannot edit %1 archive</source>
        <comment>IDS_ASKREP_TITLE</comment>
        <translation>Kan ikke redigere %1-arkivet</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_DESCRIPTION</comment>
        <translation>Rar-arkiver kan ikke endres eller redigeres.
Dette er en juridisk begrensning i rar-lisensen.
Dessverre kan vi ikke gjøre noe med det.

Du kan i stedet konvertere arkivet til .zq eller .zip;
alle endringer lagres i den nye filen.</translation>
    </message>
    <message>
        <source>%1 archive cannot be modified or edited.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_NOTRAR_DESCRIPTION</comment>
        <translation>%1-arkiver kan ikke endres eller redigeres.

Du kan i stedet konvertere arkivet til .zq eller .zip;
alle endringer lagres i den nye filen.</translation>
    </message>
</context>
<context>
    <name>CCmdProcessor</name>
    <message>
        <source>Choose extraction directory</source>
        <translation>Velg mappe å pakke ut til</translation>
    </message>
</context>
<context>
    <name>CCreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <comment>IDS_CREATE_NEW_FOLDER_TITLE</comment>
        <translation>Opprett ny mappe</translation>
    </message>
</context>
<context>
    <name>CDeleteFilesDlg</name>
    <message>
        <source>Are you sure you want to delete selected file?</source>
        <comment>IDS_DD_SURE_TO_DELETE_FILE</comment>
        <translation>Er du sikker på at du vil slette den valgte filen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected folder?</source>
        <comment>IDS_DD_DELETE_SEL_FOLDER</comment>
        <translation>Er du sikker på at du vil slette den valgte mappen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <comment>IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS</comment>
        <translation>Er du sikker på at du vil slette de valgte elementene?</translation>
    </message>
    <message>
        <source>Unable to delete file.</source>
        <comment>IDS_DD_UDELETE_FILE</comment>
        <translation>Kan ikke slette filen.</translation>
    </message>
    <message>
        <source>Unable to delete folder.</source>
        <comment>IDS_DD_UNDELETE_FOLDER</comment>
        <translation>Kan ikke slette mappen.</translation>
    </message>
    <message>
        <source>Unable to delete multiple items</source>
        <comment>IDS_DD_UNABLE_TO_DELETE_MUL_TEMS</comment>
        <translation>Kan ikke slette flere elementer</translation>
    </message>
    <message>
        <source>Unable to move file to the trash.</source>
        <comment>IDS_DD_UNMOVE_TO_TRASH_FILE</comment>
        <translation>Kan ikke flytte filen til papirkurven.</translation>
    </message>
    <message>
        <source>Unable to move folder to the trash.</source>
        <comment>IDS_UN_MOVE_TO_TRASH</comment>
        <translation>Kan ikke flytte mappen til papirkurven.</translation>
    </message>
    <message>
        <source>Unable to move multiple items to trash</source>
        <comment>IDS_DD_UNABLE_TO_MOVE</comment>
        <translation>Kan ikke flytte flere elementer til papirkurven</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to delete this file?</source>
        <comment>IDS_DD_FILE_IS_READ_ONLY</comment>
        <translation>Den valgte filen er skrivebeskyttet. 
Er du sikker på at du vil slette denne filen?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to delete this folder?</source>
        <comment>IDS_DD_SURE_DELETE_FOLDER</comment>
        <translation>Den valgte mappen er skrivebeskyttet. 
Er du sikker på at du vil slette denne mappen?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to delete the selected items?</source>
        <comment>IDS_DD_READ_ONLY</comment>
        <translation>De gjeldende elementene er skrivebeskyttet. 
Er du sikker på at du vil slette de valgte elementene?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to replace this file?</source>
        <comment>IDS_DD_REPLACE_FILE</comment>
        <translation>Den valgte filen er skrivebeskyttet. 
Er du sikker på at du vil erstatte denne filen?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to replace this folder?</source>
        <comment>IDS_DD_SURE_REPLACE_FOLDER</comment>
        <translation>Den valgte mappen er skrivebeskyttet. 
Er du sikker på at du vil erstatte denne mappen?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to replace the selected items?</source>
        <comment>IDS_DD_READ_REPLACE</comment>
        <translation>De gjeldende elementene er skrivebeskyttet. 
Er du sikker på at du vil erstatte de valgte elementene?</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>IDS_DD_DELETE</comment>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <comment>IDS_DD_MOVE_TO_TRASH</comment>
        <translation>Flytt til papirkurven</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DD_CANCEL</comment>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hopp over</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Hopp over alle</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Erstatt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Erstatt alle</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Slett alle</translation>
    </message>
    <message>
        <source>This entry is a link</source>
        <comment>IDS_DD_THIS_ENTRY_LINK</comment>
        <translation>Dette elementet er en lenke</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_DD_COMPUTING</comment>
        <translation>Beregner...</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Mappenavn:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Filnavn:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <comment>IDS_DD_DATE_MODIFIED</comment>
        <translation>Endringsdato:</translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>IDS_DD_SIZE</comment>
        <translation>Størrelse:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <comment>IDS_DD_FILES_COUNT</comment>
        <translation>Antall filer:</translation>
    </message>
    <message>
        <source>Folders count:</source>
        <comment>IDS_DD_FOLDERS_COUNT</comment>
        <translation>Antall mapper:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <comment>IDS_DD_TOTAL_SIZE</comment>
        <translation>Total størrelse:</translation>
    </message>
</context>
<context>
    <name>CDesktopOpener</name>
    <message>
        <source>xdg-open crashed</source>
        <translation>xdg-open krasjet</translation>
    </message>
    <message>
        <source>xdg-open exited with code %1</source>
        <translation>xdg-open avsluttet med kode %1</translation>
    </message>
</context>
<context>
    <name>CDirArchHelper</name>
    <message>
        <source>Computer</source>
        <comment>IDS_DIR_COMPUTER</comment>
        <translation>Datamaskin</translation>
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
        <translation>Navn</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>IDS_DIR_SIZE</comment>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>IDS_DIR_OTHER</comment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <comment>IDS_DIR_DATE_MODIFIED</comment>
        <translation>Endringsdato</translation>
    </message>
</context>
<context>
    <name>CEncryptionWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Archive is partially encrypted.</source>
        <translation>Arkivet er delvis kryptert.</translation>
    </message>
    <message>
        <source>Some files in this archive are NOT password-protected.</source>
        <translation>Noen filer i dette arkivet er IKKE passordbeskyttet.</translation>
    </message>
    <message>
        <source>Those files could have been added or replaced without proper authorization. </source>
        <translation>Disse filene kan ha blitt lagt til eller erstattet uten tillatelse. </translation>
    </message>
    <message>
        <source>They do not have secure icons and will be highlighted with red color.</source>
        <translation>De har ikke sikkerhetsikoner og blir uthevet med rødt.</translation>
    </message>
    <message>
        <source>Thanks for the warning, continue</source>
        <translation>Takk for advarselen, fortsett</translation>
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
        <translation>Feil</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Pakk ut og ignorer feil</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Show as HTML</source>
        <comment>IDS_PD_HTML</comment>
        <translation>Vis som HTML</translation>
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
        <translation>Beregner...</translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>IDS_FP_DRIVE</comment>
        <translation>Stasjon</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_FOLDER</comment>
        <translation>Filmappe</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_PRPERTIES</comment>
        <translation>Filmappe</translation>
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
            <numerusform>%Ln mappe</numerusform>
            <numerusform>%Ln mapper</numerusform>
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
        <translation>Filen finnes allerede. Vil du erstatte den?</translation>
    </message>
    <message>
        <source>New file:</source>
        <translation>Ny fil:</translation>
    </message>
    <message>
        <source>Original file:</source>
        <translation>Opprinnelig fil:</translation>
    </message>
    <message>
        <source>Replace original file 
with new one</source>
        <translation>Erstatt den opprinnelige filen 
med den nye</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Erstatt</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Erstatt alle</translation>
    </message>
    <message>
        <source>Keep original file 
and skip new</source>
        <translation>Behold den opprinnelige filen 
og hopp over den nye</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hopp over</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Hopp over alle</translation>
    </message>
    <message>
        <source>Keep original file 
and rename new</source>
        <translation>Behold den opprinnelige filen 
og gi den nye nytt navn</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gi nytt navn</translation>
    </message>
    <message>
        <source>Rename all</source>
        <translation>Gi alle nytt navn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Folder with same name already exists</source>
        <comment>IDS_FRD_DIR_HEADER</comment>
        <translation>Det finnes allerede en mappe med samme navn</translation>
    </message>
    <message>
        <source>Original folder:</source>
        <comment>IDS_FDR_DIR_ORIGINAL_FILE</comment>
        <translation>Opprinnelig mappe:</translation>
    </message>
    <message>
        <source>Replace original folder 
with new file</source>
        <comment>IDS_FRD_DIR_REPLACE_LABEL</comment>
        <translation>Erstatt den opprinnelige mappen 
med den nye filen</translation>
    </message>
    <message>
        <source>Keep original folder 
and skip new file</source>
        <comment>IDS_FRD_DIR_KEEP_LABEL</comment>
        <translation>Behold den opprinnelige mappen 
og hopp over den nye filen</translation>
    </message>
    <message>
        <source>Keep original folder 
and rename new file</source>
        <comment>IDS_FRD_DIR_RENAME_LABEL</comment>
        <translation>Behold den opprinnelige mappen 
og gi den nye filen nytt navn</translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>Zq Help</source>
        <translation>Zq-hjelp</translation>
    </message>
</context>
<context>
    <name>CItemExistsDlg</name>
    <message>
        <source>Are you sure?</source>
        <translation>Er du sikker?</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Mappenavn</translation>
    </message>
    <message>
        <source>Folder already exists.</source>
        <translation>Mappen finnes allerede.</translation>
    </message>
    <message>
        <source>Extract anyway?</source>
        <translation>Pakke ut likevel?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Gi nytt &amp;navn</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Item already exists.</source>
        <comment>IED_ITEM_EXISTS</comment>
        <translation>Elementet finnes allerede.</translation>
    </message>
    <message>
        <source>Replace existing item?</source>
        <comment>IED_QUESTION_REPLACE</comment>
        <translation>Erstatte det eksisterende elementet?</translation>
    </message>
</context>
<context>
    <name>CMoveFilesDlg</name>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to move this folder?</source>
        <comment>IDS_DD_SURE_MOVE_FOLDER</comment>
        <translation>Den valgte mappen er skrivebeskyttet. 
Er du sikker på at du vil flytte denne mappen?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to move this file?</source>
        <comment>IDS_DD_MOVE_FILE</comment>
        <translation>Den valgte filen er skrivebeskyttet. 
Er du sikker på at du vil flytte denne filen?</translation>
    </message>
</context>
<context>
    <name>CNewArchiveNameDlg</name>
    <message>
        <source>This archive already exists</source>
        <translation>Dette arkivet finnes allerede</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Filnavn:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Endret:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Størrelse:</translation>
    </message>
    <message>
        <source>Suggested name:</source>
        <translation>Foreslått navn:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Erstatt</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gi nytt navn</translation>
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
        <translation>Husk valget mitt og ikke spør igjen</translation>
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
        <translation>Angi standardhandling...</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) selected</source>
        <translation>
            <numerusform>%n mappe valgt</numerusform>
            <numerusform>%n mapper valgt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>%n fil valgt</numerusform>
            <numerusform>%n filer valgt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>%n element valgt</numerusform>
            <numerusform>%n elementer valgt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archive(s) selected</source>
        <translation>
            <numerusform>%n arkiv valgt</numerusform>
            <numerusform>%n arkiver valgt</numerusform>
        </translation>
    </message>
    <message>
        <source>Always extract to existing folder</source>
        <translation>Pakk alltid ut til eksisterende mappe</translation>
    </message>
    <message>
        <source>View in Zq</source>
        <translation>Vis i Zq</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Separate Folders</source>
        <translation>Separate mapper</translation>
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
        <translation>Ny mappe...</translation>
    </message>
    <message>
        <source>Existing folder...</source>
        <translation>Eksisterende mappe...</translation>
    </message>
    <message>
        <source>Extract to </source>
        <translation>Pakk ut til </translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Hvor får jeg tak i passordet?</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Passord kreves</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <comment>IDS_PD_WRONG_PASSWORD</comment>
        <translation>Feil passord, prøv igjen</translation>
    </message>
    <message>
        <source>Archive is password protected!</source>
        <comment>IDS_PD_PASSWORD_PROTECTED</comment>
        <translation>Arkivet er passordbeskyttet!</translation>
    </message>
    <message>
        <source>Archive name: </source>
        <comment>IDS_PD_FILENAME</comment>
        <translation>Arkivnavn: </translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Filnavn: </translation>
    </message>
</context>
<context>
    <name>CProgressDlgManager</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Kan ikke lese eller skrive filen</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Noe gikk galt, og den neste filen kan ikke åpnes</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Noe gikk galt, og den neste filen kan ikke leses</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Noe gikk galt, og den neste filen kan ikke skrives</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was left unchanged.</source>
        <translation>Arkivet &quot;%1&quot; ble ikke endret.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was not created.</source>
        <translation>Arkivet &quot;%1&quot; ble ikke opprettet.</translation>
    </message>
    <message>
        <source>Files extracted to &quot;%1&quot; before the stop: %2</source>
        <translation>Filer pakket ut til &quot;%1&quot; før stoppet: %2</translation>
    </message>
    <message>
        <source>Files copied to &quot;%1&quot; before the stop: %2</source>
        <translation>Filer kopiert til &quot;%1&quot; før stoppet: %2</translation>
    </message>
    <message>
        <source>Files moved to &quot;%1&quot; before the stop: %2</source>
        <translation>Filer flyttet til &quot;%1&quot; før stoppet: %2</translation>
    </message>
</context>
<context>
    <name>CRepackDlg</name>
    <message>
        <source>File in the archive has been changed.</source>
        <comment>IDS_RD_WARNING</comment>
        <translation>En fil i arkivet er endret.</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Filnavn:</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <comment>IDS_RD_ARCNAME</comment>
        <translation>Arkivnavn:</translation>
    </message>
    <message>
        <source>Would you like to save the edited file to the archive?</source>
        <comment>IDS_RD_REQUEST</comment>
        <translation>Vil du lagre den redigerte filen i arkivet?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
</context>
<context>
    <name>CRepackProtectedDlg</name>
    <message>
        <source>This archive is password protected!</source>
        <translation>Dette arkivet er passordbeskyttet!</translation>
    </message>
    <message>
        <source>Some files in this archive are protected with password.</source>
        <translation>Noen filer i dette arkivet er beskyttet med passord.</translation>
    </message>
    <message>
        <source>Would you like to encrypt these new files you are going to add to the archive?</source>
        <translation>Vil du kryptere de nye filene du skal legge til i arkivet?</translation>
    </message>
    <message>
        <source>Yes, and I want to use old password</source>
        <translation>Ja, og jeg vil bruke det gamle passordet</translation>
    </message>
    <message>
        <source>I want to re-encrypt all files with new password</source>
        <translation>Jeg vil kryptere alle filer på nytt med et nytt passord</translation>
    </message>
    <message>
        <source>I want to add new files with their own password</source>
        <translation>Jeg vil legge til nye filer med eget passord</translation>
    </message>
    <message>
        <source>Skip encryption, add files without protection</source>
        <translation>Hopp over kryptering, legg til filer uten beskyttelse</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Legg til passord</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Vis passord</translation>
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
        <translation>Feil passord, bare latinske tegn er tillatt</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Passordet kan ikke være tomt</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Passordets tegn godtas</translation>
    </message>
</context>
<context>
    <name>CScrollImage</name>
    <message>
        <source>%1   [page %2 of %3]</source>
        <translation>%1   [side %2 av %3]</translation>
    </message>
</context>
<context>
    <name>CShowModeButton</name>
    <message>
        <source>Show files in Zq</source>
        <comment>SFM_Zq_MANAGER</comment>
        <translation>Vis filer i Zq</translation>
    </message>
    <message>
        <source>Show files in File Manager</source>
        <comment>SFM_FILE_MANAGER</comment>
        <translation>Vis filer i filbehandleren</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>Test archive</source>
        <translation>Test arkiv</translation>
    </message>
    <message>
        <source>Select another archive</source>
        <translation>Velg et annet arkiv</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bla gjennom...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Checking archive...</source>
        <translation>Kontrollerer arkivet...</translation>
    </message>
    <message>
        <source>File is not an archive or is broken.</source>
        <translation>Filen er ikke et arkiv eller er skadet.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Ugyldig passord.</translation>
    </message>
    <message>
        <source>Seems like archive is ok.</source>
        <translation>Arkivet ser ut til å være i orden.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read.</source>
        <translation>Arkivet er skadet: «%1» kan ikke leses.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read (%2).</source>
        <translation>Arkivet er skadet: «%1» kan ikke leses (%2).</translation>
    </message>
    <message>
        <source>Archive is damaged. Entries that cannot be read: %1.</source>
        <translation>Arkivet er skadet. Oppføringer som ikke kan leses: %1.</translation>
    </message>
    <message>
        <source>Entries that cannot be read: %1.</source>
        <translation>Oppføringer som ikke kan leses: %1.</translation>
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
        <translation>Vesteuropeisk</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Sentraleuropeisk</translation>
    </message>
    <message>
        <source>Southern European</source>
        <translation>Søreuropeisk</translation>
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
        <translation>Tyrkisk</translation>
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
        <translation>Gresk</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisk</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebraisk</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thai</translation>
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
        <translation>Velg tegntabell</translation>
    </message>
</context>
<context>
    <name>CUnarcMan</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Kan ikke lese eller skrive filen</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Noe gikk galt, og den neste filen kan ikke åpnes</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Noe gikk galt, og den neste filen kan ikke leses</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Noe gikk galt, og den neste filen kan ikke skrives</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv igjen</translation>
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
        <translation>En oppdatering av Zq er tilgjengelig</translation>
    </message>
</context>
<context>
    <name>CUpdateChecker</name>
    <message>
        <source>No update server is set up for this installation.</source>
        <translation>Ingen oppdateringsserver er satt opp for denne installasjonen.</translation>
    </message>
    <message>
        <source>This build of Zq has no key to verify updates with.</source>
        <translation>Denne versjonen av Zq har ingen nøkkel for å bekrefte oppdateringer.</translation>
    </message>
    <message>
        <source>The update server did not answer within a second.</source>
        <translation>Oppdateringsserveren svarte ikke innen ett sekund.</translation>
    </message>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>Oppdateringsserveren svarte ikke innen %1 sekunder.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>Kan ikke nå oppdateringsserveren (%1).</translation>
    </message>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation>Oppdateringsserveren svarte med HTTP-status %1.</translation>
    </message>
    <message>
        <source>The update server&apos;s answer is not a signed update offer.</source>
        <translation>Svaret fra oppdateringsserveren er ikke et signert oppdateringstilbud.</translation>
    </message>
</context>
<context>
    <name>CUpdateDownloadedDlg</name>
    <message>
        <source>Zq update downloaded</source>
        <translation>Oppdateringen av Zq er lastet ned</translation>
    </message>
</context>
<context>
    <name>CUpdateUnavailableDlg</name>
    <message>
        <source>Zq Update</source>
        <translation>Zq-oppdatering</translation>
    </message>
    <message>
        <source>You are using the latest version, update is not required.</source>
        <translation>Du bruker den nyeste versjonen, oppdatering er ikke nødvendig.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>The check for updates could not be made.</source>
        <translation>Kunne ikke se etter oppdateringer.</translation>
    </message>
</context>
<context>
    <name>CUpdater</name>
    <message>
        <source>The update cannot be downloaded: Zq cannot take the lock that keeps downloads apart. Your cache folder may not be yours alone, or another user may hold the lock.</source>
        <translation>Oppdateringen kan ikke lastes ned: Zq får ikke tatt låsen som holder nedlastinger adskilt. Hurtigbuffermappen din er kanskje ikke bare din, eller en annen bruker holder låsen.</translation>
    </message>
</context>
<context>
    <name>CWelcomeDlg</name>
    <message>
        <source>Welcome</source>
        <translation>Velkommen</translation>
    </message>
</context>
<context>
    <name>CZqFileIconProvider</name>
    <message>
        <source>Symbolic link to file</source>
        <translation>Symbolsk lenke til fil</translation>
    </message>
    <message>
        <source>Symbolic link to folder</source>
        <translation>Symbolsk lenke til mappe</translation>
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
        <translation>Mappe</translation>
    </message>
    <message>
        <source>Zq archive</source>
        <translation>Zq-arkiv</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Stasjon</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Datamaskin</translation>
    </message>
</context>
<context>
    <name>CZqPack</name>
    <message>
        <source>the volume size is too small for the list of the archive&apos;s contents, which must fit into the first volume: choose a volume size of at least %1 KB</source>
        <translation>volumstørrelsen er for liten for listen over arkivets innhold, som må få plass i det første volumet: velg en volumstørrelse på minst %1 KB</translation>
    </message>
</context>
<context>
    <name>CreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <translation>Opprett ny mappe</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>Skriv inn navnet på den nye mappen:</translation>
    </message>
    <message>
        <source>Unable to create folder with current name. Please enter new name.</source>
        <translation>Kan ikke opprette en mappe med dette navnet. Skriv inn et nytt navn.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Ny mappe</translation>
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
        <translation>Det oppstod en feil under behandlingen.</translation>
    </message>
    <message>
        <source>An exception occurred during processing.</source>
        <translation>Det oppstod et unntak under behandlingen.</translation>
    </message>
    <message>
        <source>Archive is damaged or broken.</source>
        <translation>Arkivet er skadet.</translation>
    </message>
    <message>
        <source>File too big.</source>
        <translation>Filen er for stor.</translation>
    </message>
    <message>
        <source>Can&apos;t create archive file.</source>
        <translation>Kan ikke opprette arkivfilen.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Feil passord.</translation>
    </message>
    <message>
        <source>Can&apos;t create file - access denied.</source>
        <translation>Kan ikke opprette filen - tilgang nektet.</translation>
    </message>
    <message>
        <source>Not enough free space on target disk.</source>
        <translation>Ikke nok ledig plass på måldisken.</translation>
    </message>
    <message>
        <source>Archive version isn&apos;t supported by this version of Zq.
 Try to update Zq.</source>
        <translation>Denne arkivversjonen støttes ikke av denne versjonen av Zq.
 Oppdater Zq.</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>Kan ikke lese filen</translation>
    </message>
    <message>
        <source>Can&apos;t write file</source>
        <translation>Kan ikke skrive filen</translation>
    </message>
    <message>
        <source>Missing archive parts.</source>
        <translation>Deler av arkivet mangler.</translation>
    </message>
    <message>
        <source>Can&apos;t pack archive to itself.</source>
        <translation>Kan ikke pakke et arkiv inn i seg selv.</translation>
    </message>
    <message>
        <source>This version does not support archiving of links.</source>
        <translation>Denne versjonen kan ikke arkivere lenker.</translation>
    </message>
    <message>
        <source>The file is empty. It might have been downloaded incorrectly.</source>
        <translation>Filen er tom. Den ble kanskje ikke lastet ned riktig.</translation>
    </message>
    <message>
        <source>The file looks like an HTML document instead of being an archive. It might have been downloaded incorrectly.</source>
        <translation>Filen ser ut som et HTML-dokument og ikke et arkiv. Den ble kanskje ikke lastet ned riktig.</translation>
    </message>
    <message>
        <source>Can&apos;t create target directory.</source>
        <translation>Kan ikke opprette målmappen.</translation>
    </message>
    <message>
        <source>Can&apos;t create target file.</source>
        <translation>Kan ikke opprette målfilen.</translation>
    </message>
    <message>
        <source>Can&apos;t move target file.</source>
        <translation>Kan ikke flytte målfilen.</translation>
    </message>
    <message>
        <source>Broken alias target.</source>
        <translation>Lenkens mål mangler.</translation>
    </message>
    <message>
        <source>Can&apos;t delete target.</source>
        <translation>Kan ikke slette målet.</translation>
    </message>
    <message>
        <source>Can&apos;t create empty archive.</source>
        <translation>Kan ikke opprette et tomt arkiv.</translation>
    </message>
    <message>
        <source>Can&apos;t extract encrypted RAR archive: RAR decryption isn&apos;t supported.</source>
        <translation>Kan ikke pakke ut kryptert RAR-arkiv: RAR-dekryptering støttes ikke.</translation>
    </message>
    <message>
        <source>This archive consists of several parts, each in separate file.</source>
        <translation>Dette arkivet består av flere deler, hver i sin egen fil.</translation>
    </message>
    <message>
        <source>Cannot find some parts of the archive.</source>
        <translation>Noen deler av arkivet ble ikke funnet.</translation>
    </message>
    <message>
        <source>Try to find missing files and extract again.</source>
        <translation>Finn de manglende filene og pakk ut på nytt.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Feil!</translation>
    </message>
    <message>
        <source>Cannot extract files from archive.</source>
        <translation>Kan ikke pakke ut filer fra arkivet.</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>Arkivet kan ikke åpnes.</translation>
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
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Plassering:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Størrelse:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Inneholder:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Opprettet:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Endret:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Åpnet:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Attributter:</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Skrivebeskyttet</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Skjult</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>GuiQuestions</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be changed in &quot;%2&quot;: %3.</source>
        <translation>Arkivet «%1» kan ikke endres i «%2»: %3.</translation>
    </message>
    <message>
        <source>Save the changed archive in another place?</source>
        <translation>Lagre det endrede arkivet et annet sted?</translation>
    </message>
    <message>
        <source>The archive cannot be changed</source>
        <translation>Arkivet kan ikke endres</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be saved in &quot;%2&quot;: %3.</source>
        <translation>Arkivet «%1» kan ikke lagres i «%2»: %3.</translation>
    </message>
    <message>
        <source>Choose another place?</source>
        <translation>Velge et annet sted?</translation>
    </message>
    <message>
        <source>The archive cannot be saved</source>
        <translation>Arkivet kan ikke lagres</translation>
    </message>
</context>
<context>
    <name>GuiUsage</name>
    <message>
        <source>Usage:</source>
        <translation>Bruk:</translation>
    </message>
    <message>
        <source>Opens the main window on the last location.</source>
        <translation>Åpner hovedvinduet på siste plassering.</translation>
    </message>
    <message>
        <source>The same, with the welcome dialog.</source>
        <translation>Det samme, med velkomstdialogen.</translation>
    </message>
    <message>
        <source>Applies the preferred open action to the file PATH; a folder opens in the main window.</source>
        <translation>Bruker den foretrukne åpningshandlingen på filen PATH; en mappe åpnes i hovedvinduet.</translation>
    </message>
    <message>
        <source>Opens FILE in the main window.</source>
        <translation>Åpner FILE i hovedvinduet.</translation>
    </message>
    <message>
        <source>Extracts the archives into DESTINATION; -SHOW opens it afterwards.</source>
        <translation>Pakker ut arkivene til DESTINATION; -SHOW åpner den etterpå.</translation>
    </message>
    <message>
        <source>Creates ARCHIVE from the sources.</source>
        <translation>Oppretter ARCHIVE fra kildene.</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>Viser denne teksten.</translation>
    </message>
    <message>
        <source>@LIST names a UTF-8 file with one path a line. Commands, options, /welcome and /view are matched in any letter case.</source>
        <translation>@LIST angir en UTF-8-fil med én sti per linje. Kommandoer, alternativer, /welcome og /view gjenkjennes uavhengig av store og små bokstaver.</translation>
    </message>
    <message>
        <source>An ARCHIVE or DESTINATION that begins with &quot;*&quot; is chosen in a dialog that starts with the rest.</source>
        <translation>Et ARCHIVE eller en DESTINATION som begynner med «*», velges i en dialog som starter med resten.</translation>
    </message>
</context>
<context>
    <name>ItemFailure</name>
    <message>
        <source>RAR decryption is not available</source>
        <translation>RAR-dekryptering er ikke tilgjengelig</translation>
    </message>
    <message>
        <source>the data of this entry is damaged (CRC or size mismatch)</source>
        <translation>dataene i denne oppføringen er skadet (CRC eller størrelse stemmer ikke)</translation>
    </message>
    <message>
        <source>cannot open an archive part</source>
        <translation>kan ikke åpne en del av arkivet</translation>
    </message>
    <message>
        <source>archive part not open</source>
        <translation>arkivdelen er ikke åpen</translation>
    </message>
    <message>
        <source>cannot read an archive part</source>
        <translation>kan ikke lese en del av arkivet</translation>
    </message>
    <message>
        <source>damaged headers</source>
        <translation>skadede hoder</translation>
    </message>
    <message>
        <source>its extended header cannot be read, so its own name is not known</source>
        <translation>det utvidede hodet kan ikke leses, så dets eget navn er ukjent</translation>
    </message>
    <message>
        <source>a sparse file of a pax archive is not extracted</source>
        <translation>en glissen fil i et pax-arkiv pakkes ikke ut</translation>
    </message>
    <message>
        <source>unsupported compression method</source>
        <translation>komprimeringsmetoden støttes ikke</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>datafeil</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>CRC-feil</translation>
    </message>
    <message>
        <source>its data is not in the archive</source>
        <translation>dataene finnes ikke i arkivet</translation>
    </message>
    <message>
        <source>unexpected end of data</source>
        <translation>uventet slutt på dataene</translation>
    </message>
    <message>
        <source>data after the end of its data</source>
        <translation>data etter slutten av dataene</translation>
    </message>
    <message>
        <source>its data is not what the archive says</source>
        <translation>dataene er ikke det arkivet oppgir</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>feil passord</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>feil %1</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, which is outside what is extracted</source>
        <translation>den lenker til «%1», som ligger utenfor det som pakkes ut</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;: %2</source>
        <translation>den lenker til «%1»: %2</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, a file this extraction did not write</source>
        <translation>den lenker til «%1», en fil denne utpakkingen ikke skrev</translation>
    </message>
    <message>
        <source>self-linked directory</source>
        <translation>mappe som lenker til seg selv</translation>
    </message>
    <message>
        <source>%1 bytes read where the archive says %2</source>
        <translation>%1 byte lest der arkivet oppgir %2</translation>
    </message>
    <message>
        <source>its data overlaps that of &quot;%1&quot;</source>
        <translation>dataene overlapper dataene til «%1»</translation>
    </message>
    <message>
        <source>its local header names it &quot;%1&quot;</source>
        <translation>det lokale hodet kaller den «%1»</translation>
    </message>
    <message>
        <source>its data does not decode or fails its check</source>
        <translation>dataene kan ikke dekodes eller feiler kontrollen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored under the same name</source>
        <translation>«%1» er lagret under samme navn</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>navnet inneholder et NUL-tegn</translation>
    </message>
    <message>
        <source>its path holds an empty name</source>
        <translation>stien inneholder et tomt navn</translation>
    </message>
    <message>
        <source>its path leads outside the destination folder</source>
        <translation>stien fører ut av målmappen</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link out of the destination folder</source>
        <translation>stien fører gjennom en symbolsk lenke ut av målmappen</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link whose target does not exist</source>
        <translation>stien går gjennom en symbolsk lenke der målet ikke finnes</translation>
    </message>
    <message>
        <source>devices and FIFOs are not extracted</source>
        <translation>enheter og FIFO-er pakkes ikke ut</translation>
    </message>
    <message>
        <source>an earlier item of the same name was extracted and is kept</source>
        <translation>et tidligere element med samme navn ble pakket ut og beholdes</translation>
    </message>
    <message>
        <source>a folder holds the name</source>
        <translation>en mappe har navnet</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is a file that an earlier item was extracted to, which is kept</source>
        <translation>mappen «%1» er en fil som et tidligere element ble pakket ut til, og den beholdes</translation>
    </message>
    <message>
        <source>no password was given</source>
        <translation>det ble ikke oppgitt noe passord</translation>
    </message>
    <message>
        <source>password verifier mismatch</source>
        <translation>passordets kontrollverdi stemmer ikke</translation>
    </message>
    <message>
        <source>damaged data, or a wrong password</source>
        <translation>skadede data eller feil passord</translation>
    </message>
    <message>
        <source>%1, or a wrong password</source>
        <translation>%1 eller feil passord</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>skadet hode</translation>
    </message>
    <message>
        <source>its extended header is damaged</source>
        <translation>det utvidede hodet er skadet</translation>
    </message>
    <message>
        <source>no tar header before byte %1</source>
        <translation>ingen tar-hode før byte %1</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 ved byte %2</translation>
    </message>
    <message>
        <source>unexpected end of archive</source>
        <translation>uventet slutt på arkivet</translation>
    </message>
    <message>
        <source>unknown file type %1, not extracted</source>
        <translation>ukjent filtype %1, ikke pakket ut</translation>
    </message>
    <message>
        <source>the start of the archive is missing</source>
        <translation>starten av arkivet mangler</translation>
    </message>
</context>
<context>
    <name>MoveFilesDlg</name>
    <message>
        <source>Move</source>
        <translation>Flytt</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Hopp over</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Move all</source>
        <translation>Flytt alle</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Hopp over alle</translation>
    </message>
</context>
<context>
    <name>MyMain</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Filen kan ikke åpnes.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Denne snarveien vil ikke lenger fungere og blir fjernet fra listen over nylige arkiver.</translation>
    </message>
    <message>
        <source>File or folder &quot;%1&quot; not found.</source>
        <translation>Finner ikke filen eller mappen «%1».</translation>
    </message>
    <message>
        <source>ZqManager: cannot connect to the X display &quot;%1&quot;.</source>
        <translation>ZqManager: kan ikke koble til X-skjermen «%1».</translation>
    </message>
</context>
<context>
    <name>NewArchiveDlg</name>
    <message>
        <source>New archive parameters</source>
        <translation>Innstillinger for nytt arkiv</translation>
    </message>
    <message>
        <source>Select archive name and options</source>
        <translation>Velg arkivnavn og alternativer</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bla gjennom...</translation>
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
        <translation>Del opp arkivet</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Legg til passord</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show symbols</source>
        <translation>Vis tegn</translation>
    </message>
    <message>
        <source>Compression mode</source>
        <translation>Komprimeringsmodus</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Flere alternativer</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Start!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Zq Settings</source>
        <translation>Zq-innstillinger</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Archive Password</source>
        <translation>Arkivpassord</translation>
    </message>
    <message>
        <source>This archive is password protected!</source>
        <translation>Dette arkivet er passordbeskyttet!</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <translation>Arkivnavn:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Filnavn:</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>For å fortsette må du be den som laget arkivet om passordet.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>vis tegn</translation>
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
        <translation>Bekreft passord</translation>
    </message>
    <message>
        <source>Verify archive password</source>
        <translation>Bekreft arkivpassordet</translation>
    </message>
    <message>
        <source>Entered text does not match archive password</source>
        <translation>Teksten du skrev inn, samsvarer ikke med arkivpassordet</translation>
    </message>
    <message>
        <source>Please type the password again</source>
        <translation>Skriv inn passordet på nytt</translation>
    </message>
    <message>
        <source>This archive will be encrypted with password.</source>
        <translation>Dette arkivet blir kryptert med passord.</translation>
    </message>
    <message>
        <source>You will need to know the password to open the archive later.</source>
        <translation>Du trenger passordet for å åpne arkivet senere.</translation>
    </message>
    <message>
        <source>Please make sure you memorize or write it down somewhere.</source>
        <translation>Sørg for å huske det eller skrive det ned et sted.</translation>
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
        <translation>Arkiver (</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle filer</translation>
    </message>
    <message>
        <source>Choose archive</source>
        <comment>IDS_TOOLS_CHOOSE_ARCHIVE</comment>
        <translation>Velg arkiv</translation>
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
        <translation>Arkiverer...</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <comment>IDS_BW_EXTRACTING</comment>
        <translation>Pakker ut...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <comment>IDS_BW_COPYING</comment>
        <translation>Kopierer...</translation>
    </message>
    <message>
        <source>Moving...</source>
        <comment>IDS_BW_MOVING</comment>
        <translation>Flytter...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <comment>IDS_BW_DELETING</comment>
        <translation>Sletter...</translation>
    </message>
    <message>
        <source>Repacking...</source>
        <comment>IDS_BW_REPACKING</comment>
        <translation>Pakker om...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_ARCHIVING_OF</comment>
        <translation>Arkiverer (%1 av %2)...</translation>
    </message>
    <message>
        <source>Extracting (%1 of %2)...</source>
        <comment>IDS_BW_EXTRACTING_OF</comment>
        <translation>Pakker ut (%1 av %2)...</translation>
    </message>
    <message>
        <source>Copying (%1 of %2)...</source>
        <comment>IDS_BW_COPYING_OF</comment>
        <translation>Kopierer (%1 av %2)...</translation>
    </message>
    <message>
        <source>Moving (%1 of %2)...</source>
        <comment>IDS_BW_MOVING_OF</comment>
        <translation>Flytter (%1 av %2)...</translation>
    </message>
    <message>
        <source>Deleting (%1 of %2)...</source>
        <comment>IDS_BW_DELETING_OF</comment>
        <translation>Sletter (%1 av %2)...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_REPACKING_OF</comment>
        <translation>Arkiverer (%1 av %2)...</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_ARCHIVING_ONE</comment>
        <translation>Arkiverer: %1</translation>
    </message>
    <message>
        <source>Extracting: %1</source>
        <comment>IDS_BW_EXTRACTING_ONE</comment>
        <translation>Pakker ut: %1</translation>
    </message>
    <message>
        <source>Copying: %1</source>
        <comment>IDS_BW_COPYING_ONE</comment>
        <translation>Kopierer: %1</translation>
    </message>
    <message>
        <source>Moving: %1</source>
        <comment>IDS_BW_MOVING_ONE</comment>
        <translation>Flytter: %1</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <comment>IDS_BW_DELETING_ONE</comment>
        <translation>Sletter: %1</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_REPACKING_ONE</comment>
        <translation>Arkiverer: %1</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <comment>IDS_BW_COMPRESSED_SIZE</comment>
        <translation>Komprimert størrelse:</translation>
    </message>
    <message>
        <source>Extracted size:</source>
        <comment>IDS_BW_EXTRACTED_SIZE</comment>
        <translation>Utpakket størrelse:</translation>
    </message>
    <message>
        <source>Copied size:</source>
        <comment>IDS_BW_COPIED_SIZE</comment>
        <translation>Kopiert størrelse:</translation>
    </message>
    <message>
        <source>Moved size:</source>
        <comment>IDS_BW_MOVED_SIZE</comment>
        <translation>Flyttet størrelse:</translation>
    </message>
    <message>
        <source>Deleted size:</source>
        <comment>IDS_BW_DELETED_SIZE</comment>
        <translation>Slettet størrelse:</translation>
    </message>
    <message>
        <source>Repacked size:</source>
        <comment>IDS_BW_REPACKED_SIZE</comment>
        <translation>Ompakket størrelse:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <comment>IDS_BW_ORIGINAL_SIZE</comment>
        <translation>Opprinnelig størrelse:</translation>
    </message>
    <message>
        <source>Unpacked size:</source>
        <comment>IDS_UNPACKED_SIZE</comment>
        <translation>Ukomprimert størrelse:</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_ARCHIVENG_COMPLETED</comment>
        <translation>Arkivering fullført</translation>
    </message>
    <message>
        <source>Extracting completed</source>
        <comment>IDS_BW_EXTRACTING_COMPLETED</comment>
        <translation>Utpakking fullført</translation>
    </message>
    <message>
        <source>Copying completed</source>
        <comment>IDS_BW_COPYING_COMPLETED</comment>
        <translation>Kopiering fullført</translation>
    </message>
    <message>
        <source>Moving completed</source>
        <comment>IDS_BW_MOVING_COMPLETED</comment>
        <translation>Flytting fullført</translation>
    </message>
    <message>
        <source>Deleting completed</source>
        <comment>IDS_BW_DELETING_COMPLETED</comment>
        <translation>Sletting fullført</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_REPACKING_COMPLETED</comment>
        <translation>Arkivering fullført</translation>
    </message>
    <message>
        <source>Building files list</source>
        <comment>IDS_FCMW_BUILDING_FILES_LIST</comment>
        <translation>Lager filliste</translation>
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
        <translation>den ble endret mens den ble lest</translation>
    </message>
</context>
<context>
    <name>SpecialFileKind</name>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>en navngitt pipe, ikke en vanlig fil</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>en socket, ikke en vanlig fil</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>en tegnenhet, ikke en vanlig fil</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>en blokkenhet, ikke en vanlig fil</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ikke en vanlig fil</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>File name too long</source>
        <translation>Filnavnet er for langt</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Tilgang nektet</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operasjonen er ikke tillatt</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Ingen ledig plass på enheten</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Diskkvoten er overskredet</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Skrivebeskyttet filsystem</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Filen eller mappen finnes ikke</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Er ikke en mappe</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Er en mappe</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Filen finnes</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Inn/ut-feil</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>For mange nivåer med symbolske lenker</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Filen er for stor</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Ugyldig argument</translation>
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
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>IDS_BPD_COMPLETED</comment>
        <translation>Fullført</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Ikke skrevet:</translation>
    </message>
    <message numerus="yes">
        <source>with %n error(s)</source>
        <translation>
            <numerusform>med %n feil</numerusform>
            <numerusform>med %n feil</numerusform>
        </translation>
    </message>
    <message>
        <source>Calculating...</source>
        <comment>IDS_BPD_CALCULATING</comment>
        <translation>Beregner...</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minutt</numerusform>
            <numerusform>%n minutter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n time</numerusform>
            <numerusform>%n timer</numerusform>
        </translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>IDS_PBD_RESUME</comment>
        <translation>Fortsett</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>IDS_BPD_PAUSE</comment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <comment>IDS_BPD_ARE_YOU_SURE</comment>
        <translation>Er du sikker på at du vil avbryte?</translation>
    </message>
    <message>
        <source>Error extracting %1</source>
        <translation>Feil ved utpakking av %1</translation>
    </message>
    <message>
        <source>Extraction error</source>
        <translation>Utpakkingsfeil</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Passord kreves</translation>
    </message>
    <message>
        <source>Finished with errors</source>
        <translation>Avsluttet med feil</translation>
    </message>
</context>
<context>
    <name>ZqARC</name>
    <message>
        <source>&amp;Open &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_OPEN</comment>
        <translation>&amp;Åpne «%1»</translation>
    </message>
    <message>
        <source>Extract &amp;here</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Pakk ut &amp;her</translation>
    </message>
    <message>
        <source>&amp;Extract to &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_TO</comment>
        <translation>&amp;Pakk ut til «%1»</translation>
    </message>
    <message>
        <source>Extract to &amp;new folder...</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Pakk ut til &amp;ny mappe...</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zip&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Opprett arkivet «%1.&amp;zip»</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zq&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_Zq</comment>
        <translation>Opprett arkivet «%1.&amp;zq»</translation>
    </message>
    <message>
        <source>Create custom &amp;archive...</source>
        <comment>IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE</comment>
        <translation>Opprett tilpasset &amp;arkiv...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>IDS_DRAG_DROP_COPY</comment>
        <translation>&amp;Kopier</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <comment>IDS_DRAG_DROP_MOVE</comment>
        <translation>&amp;Flytt</translation>
    </message>
    <message>
        <source>Create &amp;shortcut here</source>
        <comment>IDS_DRAG_DROP_CREATE_LINK_HERE</comment>
        <translation>Opprett &amp;snarvei her</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Can&apos;t rename &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_CANNOTRENAME</comment>
        <translation>Kan ikke gi nytt navn til &lt;</translation>
    </message>
    <message>
        <source>&gt; to &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_TO</comment>
        <translation>&gt; til &lt;</translation>
    </message>
    <message>
        <source>&gt;.</source>
        <translation>&gt;.</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>IDS_Zq_ARC_CLASS_COMPUTER</comment>
        <translation>Datamaskin</translation>
    </message>
    <message>
        <source>Devices</source>
        <comment>IDS_Zq_ARC_CLASS_DEVICES</comment>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files</source>
        <comment>IDS_STATUS_BAR_STR</comment>
        <translation>Valgt    %1    i    %2    element(er).        Totalt:    %3    mapper    %4   i    %5    filer</translation>
    </message>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Hvor får jeg tak i passordet?</translation>
    </message>
    <message>
        <source>Choose files</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_FILES</comment>
        <translation>Velg filer</translation>
    </message>
    <message>
        <source>The archive the items were copied from cannot be opened.</source>
        <translation>Arkivet elementene ble kopiert fra, kan ikke åpnes.</translation>
    </message>
    <message>
        <source>The copied items are no longer in the archive.</source>
        <translation>De kopierte elementene finnes ikke lenger i arkivet.</translation>
    </message>
    <message>
        <source>&amp;System menu</source>
        <comment>IDS_Zq_ARC_SYSTEM_MENU</comment>
        <translation>&amp;Systemmeny</translation>
    </message>
    <message>
        <source>Extract to separate folders</source>
        <comment>IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Pakk ut til separate mapper</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCLASS</comment>
        <translation>Pakk ut til</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCALSS</comment>
        <translation>Pakk ut til</translation>
    </message>
    <message>
        <source>Choose extraction directory</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_EXTRACTION_DIR</comment>
        <translation>Velg mappe å pakke ut til</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>IDS_ZqARCCLASS_NEW_FOLDER</comment>
        <translation>Ny mappe</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>IDS_Zq_ARC_CLASS_WARNING</comment>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>No program could open the file.</source>
        <translation>Ingen programmer kunne åpne filen.</translation>
    </message>
    <message>
        <source>The file browser could not be started.</source>
        <translation>Filleseren kunne ikke startes.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>The terminal could not be started.</source>
        <translation>Terminalen kunne ikke startes.</translation>
    </message>
    <message>
        <source>External editor is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_EDITOR_MISSING</comment>
        <translation>Ingen ekstern redigerer er angitt. Vil du sette den opp nå?</translation>
    </message>
    <message>
        <source>External viewer is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_VIEWER_MISSING</comment>
        <translation>Ingen ekstern viser er angitt. Vil du sette den opp nå?</translation>
    </message>
    <message>
        <source>The external editor could not be started.</source>
        <translation>Den eksterne redigereren kunne ikke startes.</translation>
    </message>
    <message>
        <source>The external viewer could not be started.</source>
        <translation>Den eksterne viseren kunne ikke startes.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Filen kan ikke åpnes.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Denne snarveien vil ikke lenger fungere og blir fjernet fra listen over nylige arkiver.</translation>
    </message>
    <message>
        <source>Path is not correct</source>
        <translation>Banen er ikke riktig</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <comment>IDS_PDF_WRONG_PASSWORD</comment>
        <translation>Feil passord</translation>
    </message>
    <message>
        <source>Cannot open file, the password does not match</source>
        <comment>IDS_PDF_PASSWORD_DOES_NOT_MATCH</comment>
        <translation>Kan ikke åpne filen, passordet stemmer ikke</translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Filnavn: </translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>IDS_PREVIEW_FILE_NAME</comment>
        <translation>Filnavn:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <comment>IDS_PREVIEW_FOLDER_NAME</comment>
        <translation>Mappenavn:</translation>
    </message>
    <message>
        <source>Save the new archive as</source>
        <translation>Lagre det nye arkivet som</translation>
    </message>
    <message>
        <source>The changed file was not saved into the archive. Your changes are kept in &quot;%1&quot;; you will be asked again when you return to this window.</source>
        <comment>IDS_EDITED_FILE_NOT_SAVED</comment>
        <translation>Den endrede filen ble ikke lagret i arkivet. Endringene dine ligger i «%1»; du blir spurt igjen når du går tilbake til dette vinduet.</translation>
    </message>
    <message>
        <source>Extract</source>
        <comment>IDS_EXTRACT_ZqARCClass</comment>
        <translation>Pakk ut</translation>
    </message>
    <message>
        <source>Extract %1 archives</source>
        <comment>IDS_EXTRACT_ITEMS</comment>
        <translation>Pakk ut %1 arkiver</translation>
    </message>
    <message>
        <source>Separate folders</source>
        <comment>IDS_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Separate mapper</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>IDS_ACTIONS_ADD</comment>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>&amp;Add to archive</source>
        <comment>IDS_ACTIONS_ADD_TO_ARC</comment>
        <translation>Legg til i &amp;arkiv</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>IDS_MAIN_TOOL_BAR_ADD_ICON</comment>
        <translation>Opprett</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <comment>IDS_CREATE_ARCHIVE_MENU_BAR</comment>
        <translation>Opprett &amp;arkiv</translation>
    </message>
    <message>
        <source>Codepage: %1</source>
        <comment>IDS_Zq_ARC_CLASS_CODEPAGE</comment>
        <translation>Tegntabell: %1</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>IDS_SHOW_PREVIEW</comment>
        <translation>Vis forhåndsvisning</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <comment>IDS_HIDE_PREVIEW</comment>
        <translation>Skjul forhåndsvisning</translation>
    </message>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot;: the folder &quot;%2&quot; cannot be written.</source>
        <translation>Kan ikke opprette mappen «%1»: det kan ikke skrives til mappen «%2».</translation>
    </message>
    <message>
        <source>Damaged entries: %1</source>
        <translation>Skadede elementer: %1</translation>
    </message>
    <message>
        <source>Waiting for another operation on this archive to end</source>
        <translation>Venter på at en annen operasjon på dette arkivet skal bli ferdig</translation>
    </message>
    <message>
        <source>Another operation is using this archive</source>
        <translation>En annen operasjon bruker dette arkivet</translation>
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
        <translation>Navn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Endret</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Packed</source>
        <translation>Pakket</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Sikker</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skjul</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Pakk ut</translation>
    </message>
    <message>
        <source>View as HTML</source>
        <translation>Vis som HTML</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Filnavn:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <translation>Endringsdato:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Størrelse:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Forhåndsvisning</translation>
    </message>
    <message>
        <source>Auto-preview</source>
        <translation>Automatisk forhåndsvisning</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <translation>Feil passord, prøv igjen</translation>
    </message>
    <message>
        <source>To continue you have to ask the PDF&apos;s creator for the password.</source>
        <translation>For å fortsette må du be den som laget PDF-filen om passordet.</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>For å fortsette må du be den som laget arkivet om passordet.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>vis tegn</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laster inn...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <source>Recent archives</source>
        <translation>Nylige arkiver</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <translation>&amp;Kommandoer</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>Pakk ut til</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Verktøylinje</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Opprett</translation>
    </message>
    <message>
        <source>Create archive</source>
        <translation>Opprett arkiv</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Extract Selected</source>
        <translation>Pakk ut valgte</translation>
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
        <translation>A&amp;vslutt</translation>
    </message>
    <message>
        <source>&amp;Open archive</source>
        <translation>Å&amp;pne arkiv</translation>
    </message>
    <message>
        <source>Open archive</source>
        <translation>Åpne arkiv</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <translation>Opprett &amp;arkiv</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>&amp;Pakk ut</translation>
    </message>
    <message>
        <source>Extract archive</source>
        <translation>Pakk ut arkiv</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Filtilknytning</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>&amp;Se etter oppdateringer</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Se etter oppdateringer</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Gi nytt &amp;navn</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Gi nytt navn</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slett</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>&amp;Create new folder</source>
        <translation>Opprett &amp;ny mappe</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Opprett ny mappe</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>K&amp;jør</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Kjør</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Innstillinger</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Tilbakemelding</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Send tilbakemelding</translation>
    </message>
    <message>
        <source>&amp;Tell us what you think</source>
        <translation>&amp;Fortell oss hva du synes</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Fortell oss hva du synes</translation>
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
        <translation>&amp;Kopier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Klipp u&amp;t</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Lim inn</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lim inn</translation>
    </message>
    <message>
        <source>Ref&amp;resh</source>
        <translation>Oppdate&amp;r</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Extract here</source>
        <translation>Pakk ut her</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Tilpasset...</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Ny mappe</translation>
    </message>
    <message>
        <source>Extract to new folder</source>
        <translation>Pakk ut til ny mappe</translation>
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
        <translation>Vis i &amp;filleser</translation>
    </message>
    <message>
        <source>Show in file browser</source>
        <translation>Vis i filleser</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Test archive</source>
        <translation>&amp;Test arkiv</translation>
    </message>
    <message>
        <source>Test archive</source>
        <translation>Test arkiv</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Calculate folder size</source>
        <translation>Beregn mappestørrelse</translation>
    </message>
    <message>
        <source>Name in Standard Folder</source>
        <translation>Navn i standardmappe</translation>
    </message>
    <message>
        <source>Run conso&amp;le here</source>
        <translation>Åpne ter&amp;minal her</translation>
    </message>
    <message>
        <source>Run console here</source>
        <translation>Åpne terminal her</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Send tilbakemelding</translation>
    </message>
    <message>
        <source>Show Content</source>
        <translation>Vis innhold</translation>
    </message>
    <message>
        <source>Delete permane&amp;ntly</source>
        <translation>Slett perma&amp;nent</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Open in external viewer</source>
        <translation>Åpne i ekstern viser</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open in external editor</source>
        <translation>Åpne i ekstern redigerer</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Pakk ut og ignorer feil</translation>
    </message>
    <message>
        <source>Create &amp;separate archive for each folder</source>
        <translation>Opprett s&amp;eparat arkiv for hver mappe</translation>
    </message>
    <message>
        <source>Create separate archives for each folder</source>
        <translation>Opprett separate arkiver for hver mappe</translation>
    </message>
    <message>
        <source>Extract to ...</source>
        <translation>Pakk ut til ...</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>Gjeldende mappe</translation>
    </message>
    <message>
        <source>Extract to current folder</source>
        <translation>Pakk ut til gjeldende mappe</translation>
    </message>
    <message>
        <source>Archive name folder</source>
        <translation>Mappe med arkivnavn</translation>
    </message>
    <message>
        <source>Extract to custom folder</source>
        <translation>Pakk ut til tilpasset mappe</translation>
    </message>
    <message>
        <source>Extract to name</source>
        <translation>Pakk ut til navngitt mappe</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <translation>Skjul forhåndsvisning</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>EULA &amp;&amp; Privacy Policy</source>
        <translation>Lisensavtale &amp;&amp; Personvernerklæring</translation>
    </message>
</context>
<context>
    <name>ZqDragMimeData</name>
    <message>
        <source>The drop was given up</source>
        <translation>Slippet ble oppgitt</translation>
    </message>
    <message>
        <source>The program the items were dropped on stopped waiting for them before they were extracted, and received none of them.</source>
        <translation>Programmet elementene ble sluppet på, sluttet å vente på dem før de ble pakket ut, og mottok ingen av dem.</translation>
    </message>
</context>
</TS>
