<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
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
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>BaseProgressDlg</name>
    <message>
        <source>Archiving...    Completed</source>
        <translation>Pakker...    Fuldført</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Forløbet tid:</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation>Resterende tid:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>Oprindelig størrelse:</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <translation>Komprimeret størrelse:</translation>
    </message>
    <message>
        <source>close this window when finished</source>
        <translation>luk dette vindue, når handlingen er fuldført</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbryd</translation>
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
        <translation>Forkert adgangskode, kun latinske tegn er tilladt</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>IDS_STORE</comment>
        <translation>Ingen komprimering</translation>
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
        <translation>Størrelsen skal være et heltal mellem 64kb og 10^20 - 1.
Du kan bruge endelserne KB, MB, GB, TB.</translation>
    </message>
    <message>
        <source>Choose archive target directory</source>
        <comment>IDS_AD_CHOOSE_ARCHIVE_TARGET</comment>
        <translation>Vælg destinationsmappe til arkivet</translation>
    </message>
    <message>
        <source>Less options</source>
        <comment>IDS_LESS_OPTIONS</comment>
        <translation>Færre indstillinger</translation>
    </message>
    <message>
        <source>More options</source>
        <comment>IDS_MORE_OPTIONS</comment>
        <translation>Flere indstillinger</translation>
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
Bemærk: Diskenhedens størrelse skal være et heltal
mellem 64kb og 10^20 - 1 byte.</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <comment>IDS_ARC_DLG_1</comment>
        <translation>Forkert adgangskode, kun latinske tegn er tilladt</translation>
    </message>
    <message>
        <source>This version of Zq does not support Unicode passwords for ZIP.</source>
        <comment>IDS_ARC_DLG_2</comment>
        <translation>Denne version af Zq understøtter ikke Unicode-adgangskoder til ZIP.</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Adgangskodens tegn accepteres</translation>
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
        <translation>Ukendt</translation>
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
        <translation>1 element kunne ikke læses, arkivet blev efterladt uændret</translation>
    </message>
    <message>
        <source>%1 entries could not be read, the archive was left as it was</source>
        <translation>%1 elementer kunne ikke læses, arkivet blev efterladt uændret</translation>
    </message>
    <message>
        <source>the archive was left as it was</source>
        <translation>arkivet blev efterladt uændret</translation>
    </message>
</context>
<context>
    <name>CAskRepackDlg</name>
    <message>
        <source>Cannot edit %1 archive</source>
        <translation>%1-arkivet kan ikke redigeres</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <translation>Rar-arkiver kan ikke ændres eller redigeres.
Dette er en juridisk begrænsning i rar-licensen.
Desværre kan vi ikke gøre noget ved det.

I stedet kan du konvertere arkivet til .zq eller .zip,
så gemmes alle ændringer i den nye fil.</translation>
    </message>
    <message>
        <source>Save as .zq</source>
        <translation>Gem som .zq</translation>
    </message>
    <message>
        <source>Save as .zip</source>
        <translation>Gem som .zip</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Cannot edit %1 archive</source>
        <comment>IDS_ASKREP_TITLE</comment>
        <translation>%1-arkivet kan ikke redigeres</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_DESCRIPTION</comment>
        <translation>Rar-arkiver kan ikke ændres eller redigeres.
Dette er en juridisk begrænsning i rar-licensen.
Desværre kan vi ikke gøre noget ved det.

I stedet kan du konvertere arkivet til .zq eller .zip,
så gemmes alle ændringer i den nye fil.</translation>
    </message>
    <message>
        <source>%1 archive cannot be modified or edited.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_NOTRAR_DESCRIPTION</comment>
        <translation>%1-arkiver kan ikke ændres eller redigeres.

I stedet kan du konvertere arkivet til .zq eller .zip,
så gemmes alle ændringer i den nye fil.</translation>
    </message>
</context>
<context>
    <name>CCmdProcessor</name>
    <message>
        <source>Choose extraction directory</source>
        <translation>Vælg mappe til udpakning</translation>
    </message>
</context>
<context>
    <name>CCreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <comment>IDS_CREATE_NEW_FOLDER_TITLE</comment>
        <translation>Opret ny mappe</translation>
    </message>
</context>
<context>
    <name>CDeleteFilesDlg</name>
    <message>
        <source>Are you sure you want to delete selected file?</source>
        <comment>IDS_DD_SURE_TO_DELETE_FILE</comment>
        <translation>Er du sikker på, at du vil slette den valgte fil?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected folder?</source>
        <comment>IDS_DD_DELETE_SEL_FOLDER</comment>
        <translation>Er du sikker på, at du vil slette den valgte mappe?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <comment>IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS</comment>
        <translation>Er du sikker på, at du vil slette de valgte elementer?</translation>
    </message>
    <message>
        <source>Unable to delete file.</source>
        <comment>IDS_DD_UDELETE_FILE</comment>
        <translation>Filen kan ikke slettes.</translation>
    </message>
    <message>
        <source>Unable to delete folder.</source>
        <comment>IDS_DD_UNDELETE_FOLDER</comment>
        <translation>Mappen kan ikke slettes.</translation>
    </message>
    <message>
        <source>Unable to delete multiple items</source>
        <comment>IDS_DD_UNABLE_TO_DELETE_MUL_TEMS</comment>
        <translation>Flere elementer kan ikke slettes</translation>
    </message>
    <message>
        <source>Unable to move file to the trash.</source>
        <comment>IDS_DD_UNMOVE_TO_TRASH_FILE</comment>
        <translation>Filen kan ikke flyttes til papirkurven.</translation>
    </message>
    <message>
        <source>Unable to move folder to the trash.</source>
        <comment>IDS_UN_MOVE_TO_TRASH</comment>
        <translation>Mappen kan ikke flyttes til papirkurven.</translation>
    </message>
    <message>
        <source>Unable to move multiple items to trash</source>
        <comment>IDS_DD_UNABLE_TO_MOVE</comment>
        <translation>Flere elementer kan ikke flyttes til papirkurven</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to delete this file?</source>
        <comment>IDS_DD_FILE_IS_READ_ONLY</comment>
        <translation>Den valgte fil er skrivebeskyttet. 
Er du sikker på, at du vil slette denne fil?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to delete this folder?</source>
        <comment>IDS_DD_SURE_DELETE_FOLDER</comment>
        <translation>Den valgte mappe er skrivebeskyttet. 
Er du sikker på, at du vil slette denne mappe?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to delete the selected items?</source>
        <comment>IDS_DD_READ_ONLY</comment>
        <translation>De aktuelle elementer er skrivebeskyttede. 
Er du sikker på, at du vil slette de valgte elementer?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to replace this file?</source>
        <comment>IDS_DD_REPLACE_FILE</comment>
        <translation>Den valgte fil er skrivebeskyttet. 
Er du sikker på, at du vil erstatte denne fil?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to replace this folder?</source>
        <comment>IDS_DD_SURE_REPLACE_FOLDER</comment>
        <translation>Den valgte mappe er skrivebeskyttet. 
Er du sikker på, at du vil erstatte denne mappe?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to replace the selected items?</source>
        <comment>IDS_DD_READ_REPLACE</comment>
        <translation>De aktuelle elementer er skrivebeskyttede. 
Er du sikker på, at du vil erstatte de valgte elementer?</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>IDS_DD_DELETE</comment>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <comment>IDS_DD_MOVE_TO_TRASH</comment>
        <translation>Flyt til papirkurven</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DD_CANCEL</comment>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Spring over</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Spring alle over</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Erstat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Erstat alle</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Slet alle</translation>
    </message>
    <message>
        <source>This entry is a link</source>
        <comment>IDS_DD_THIS_ENTRY_LINK</comment>
        <translation>Dette element er et link</translation>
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
        <translation>Ændringsdato:</translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>IDS_DD_SIZE</comment>
        <translation>Størrelse:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <comment>IDS_DD_FILES_COUNT</comment>
        <translation>Antal filer:</translation>
    </message>
    <message>
        <source>Folders count:</source>
        <comment>IDS_DD_FOLDERS_COUNT</comment>
        <translation>Antal mapper:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <comment>IDS_DD_TOTAL_SIZE</comment>
        <translation>Samlet størrelse:</translation>
    </message>
</context>
<context>
    <name>CDesktopOpener</name>
    <message>
        <source>xdg-open crashed</source>
        <translation>xdg-open gik ned</translation>
    </message>
    <message>
        <source>xdg-open exited with code %1</source>
        <translation>xdg-open afsluttede med kode %1</translation>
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
        <translation>Ændringsdato</translation>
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
        <translation>Arkivet er delvist krypteret.</translation>
    </message>
    <message>
        <source>Some files in this archive are NOT password-protected.</source>
        <translation>Nogle filer i dette arkiv er IKKE beskyttet med adgangskode.</translation>
    </message>
    <message>
        <source>Those files could have been added or replaced without proper authorization. </source>
        <translation>Disse filer kan være tilføjet eller erstattet uden behørig tilladelse. </translation>
    </message>
    <message>
        <source>They do not have secure icons and will be highlighted with red color.</source>
        <translation>De har ikke sikkerhedsikoner og fremhæves med rød farve.</translation>
    </message>
    <message>
        <source>Thanks for the warning, continue</source>
        <translation>Tak for advarslen, fortsæt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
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
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Udpak og ignorer fejl</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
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
        <translation>egenskaber</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_FP_COMPUTING</comment>
        <translation>Beregner...</translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>IDS_FP_DRIVE</comment>
        <translation>Drev</translation>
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
        <translation>Filen findes allerede. Vil du erstatte den?</translation>
    </message>
    <message>
        <source>New file:</source>
        <translation>Ny fil:</translation>
    </message>
    <message>
        <source>Original file:</source>
        <translation>Oprindelig fil:</translation>
    </message>
    <message>
        <source>Replace original file 
with new one</source>
        <translation>Erstat den oprindelige fil 
med den nye</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Erstat</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Erstat alle</translation>
    </message>
    <message>
        <source>Keep original file 
and skip new</source>
        <translation>Behold den oprindelige fil 
og spring den nye over</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Spring over</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Spring alle over</translation>
    </message>
    <message>
        <source>Keep original file 
and rename new</source>
        <translation>Behold den oprindelige fil 
og omdøb den nye</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Rename all</source>
        <translation>Omdøb alle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Folder with same name already exists</source>
        <comment>IDS_FRD_DIR_HEADER</comment>
        <translation>Der findes allerede en mappe med samme navn</translation>
    </message>
    <message>
        <source>Original folder:</source>
        <comment>IDS_FDR_DIR_ORIGINAL_FILE</comment>
        <translation>Oprindelig mappe:</translation>
    </message>
    <message>
        <source>Replace original folder 
with new file</source>
        <comment>IDS_FRD_DIR_REPLACE_LABEL</comment>
        <translation>Erstat den oprindelige mappe 
med den nye fil</translation>
    </message>
    <message>
        <source>Keep original folder 
and skip new file</source>
        <comment>IDS_FRD_DIR_KEEP_LABEL</comment>
        <translation>Behold den oprindelige mappe 
og spring den nye fil over</translation>
    </message>
    <message>
        <source>Keep original folder 
and rename new file</source>
        <comment>IDS_FRD_DIR_RENAME_LABEL</comment>
        <translation>Behold den oprindelige mappe 
og omdøb den nye fil</translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>Zq Help</source>
        <translation>Zq Hjælp</translation>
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
        <translation>Mappen findes allerede.</translation>
    </message>
    <message>
        <source>Extract anyway?</source>
        <translation>Vil du udpakke alligevel?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Omdøb</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>Item already exists.</source>
        <comment>IED_ITEM_EXISTS</comment>
        <translation>Elementet findes allerede.</translation>
    </message>
    <message>
        <source>Replace existing item?</source>
        <comment>IED_QUESTION_REPLACE</comment>
        <translation>Vil du erstatte det eksisterende element?</translation>
    </message>
</context>
<context>
    <name>CMoveFilesDlg</name>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to move this folder?</source>
        <comment>IDS_DD_SURE_MOVE_FOLDER</comment>
        <translation>Den valgte mappe er skrivebeskyttet. 
Er du sikker på, at du vil flytte denne mappe?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to move this file?</source>
        <comment>IDS_DD_MOVE_FILE</comment>
        <translation>Den valgte fil er skrivebeskyttet. 
Er du sikker på, at du vil flytte denne fil?</translation>
    </message>
</context>
<context>
    <name>CNewArchiveNameDlg</name>
    <message>
        <source>This archive already exists</source>
        <translation>Dette arkiv findes allerede</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Filnavn:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Ændret:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Størrelse:</translation>
    </message>
    <message>
        <source>Suggested name:</source>
        <translation>Foreslået navn:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Erstat</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>COpenActionDlg</name>
    <message>
        <source>Remember my choice and never ask again</source>
        <translation>Husk mit valg, og spørg ikke igen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Set default action...</source>
        <comment>IDS_OPENACTIONDLG_CPP_OA_LINK</comment>
        <translation>Angiv standardhandling...</translation>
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
        <translation>Udpak altid til en eksisterende mappe</translation>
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
        <translation>Udpak til </translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Hvor får jeg adgangskoden?</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Adgangskode påkrævet</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <comment>IDS_PD_WRONG_PASSWORD</comment>
        <translation>Forkert adgangskode, prøv igen</translation>
    </message>
    <message>
        <source>Archive is password protected!</source>
        <comment>IDS_PD_PASSWORD_PROTECTED</comment>
        <translation>Arkivet er beskyttet med adgangskode!</translation>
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
        <translation>Filen kan ikke læses eller skrives</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Noget gik galt, og den næste fil kan ikke åbnes</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Noget gik galt, og den næste fil kan ikke læses</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Noget gik galt, og den næste fil kan ikke skrives</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stoppet</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was left unchanged.</source>
        <translation>Arkivet &quot;%1&quot; blev ikke ændret.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was not created.</source>
        <translation>Arkivet &quot;%1&quot; blev ikke oprettet.</translation>
    </message>
    <message>
        <source>Files extracted to &quot;%1&quot; before the stop: %2</source>
        <translation>Filer udpakket til &quot;%1&quot; før stoppet: %2</translation>
    </message>
    <message>
        <source>Files copied to &quot;%1&quot; before the stop: %2</source>
        <translation>Filer kopieret til &quot;%1&quot; før stoppet: %2</translation>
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
        <translation>En fil i arkivet er blevet ændret.</translation>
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
        <translation>Vil du gemme den redigerede fil i arkivet?</translation>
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
        <translation>Dette arkiv er beskyttet med adgangskode!</translation>
    </message>
    <message>
        <source>Some files in this archive are protected with password.</source>
        <translation>Nogle filer i dette arkiv er beskyttet med adgangskode.</translation>
    </message>
    <message>
        <source>Would you like to encrypt these new files you are going to add to the archive?</source>
        <translation>Vil du kryptere de nye filer, som du tilføjer til arkivet?</translation>
    </message>
    <message>
        <source>Yes, and I want to use old password</source>
        <translation>Ja, og jeg vil bruge den gamle adgangskode</translation>
    </message>
    <message>
        <source>I want to re-encrypt all files with new password</source>
        <translation>Jeg vil kryptere alle filer igen med en ny adgangskode</translation>
    </message>
    <message>
        <source>I want to add new files with their own password</source>
        <translation>Jeg vil tilføje nye filer med deres egen adgangskode</translation>
    </message>
    <message>
        <source>Skip encryption, add files without protection</source>
        <translation>Spring kryptering over, tilføj filer uden beskyttelse</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Tilføj adgangskode</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Vis adgangskode</translation>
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
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Forkert adgangskode, kun latinske tegn er tilladt</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Adgangskoden må ikke være tom</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Adgangskodens tegn accepteres</translation>
    </message>
</context>
<context>
    <name>CScrollImage</name>
    <message>
        <source>%1   [page %2 of %3]</source>
        <translation>%1   [side %2 af %3]</translation>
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
        <translation>Vis filer i filhåndtering</translation>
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
        <translation>Vælg et andet arkiv</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gennemse...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Checking archive...</source>
        <translation>Kontrollerer arkiv...</translation>
    </message>
    <message>
        <source>File is not an archive or is broken.</source>
        <translation>Filen er ikke et arkiv eller er beskadiget.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Ugyldig adgangskode.</translation>
    </message>
    <message>
        <source>Seems like archive is ok.</source>
        <translation>Arkivet ser ud til at være i orden.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read.</source>
        <translation>Arkivet er beskadiget: &quot;%1&quot; kan ikke læses.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read (%2).</source>
        <translation>Arkivet er beskadiget: &quot;%1&quot; kan ikke læses (%2).</translation>
    </message>
    <message>
        <source>Archive is damaged. Entries that cannot be read: %1.</source>
        <translation>Arkivet er beskadiget. Elementer, der ikke kan læses: %1.</translation>
    </message>
    <message>
        <source>Entries that cannot be read: %1.</source>
        <translation>Elementer, der ikke kan læses: %1.</translation>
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
        <translation>Vesteuropæisk</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Centraleuropæisk</translation>
    </message>
    <message>
        <source>Southern European</source>
        <translation>Sydeuropæisk</translation>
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
        <translation>Græsk</translation>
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
        <translation>Vælg tegntabel</translation>
    </message>
</context>
<context>
    <name>CUnarcMan</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Filen kan ikke læses eller skrives</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Noget gik galt, og den næste fil kan ikke åbnes</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Noget gik galt, og den næste fil kan ikke læses</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Noget gik galt, og den næste fil kan ikke skrives</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbryd</translation>
    </message>
</context>
<context>
    <name>CUpdateAvailableDlg</name>
    <message>
        <source>Zq update available</source>
        <translation>Opdatering af Zq tilgængelig</translation>
    </message>
</context>
<context>
    <name>CUpdateChecker</name>
    <message>
        <source>No update server is set up for this installation.</source>
        <translation>Der er ikke angivet nogen opdateringsserver for denne installation.</translation>
    </message>
    <message>
        <source>This build of Zq has no key to verify updates with.</source>
        <translation>Denne udgave af Zq har ingen nøgle til at verificere opdateringer.</translation>
    </message>
    <message>
        <source>The update server did not answer within a second.</source>
        <translation>Opdateringsserveren svarede ikke inden for et sekund.</translation>
    </message>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>Opdateringsserveren svarede ikke inden for %1 sekunder.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>Opdateringsserveren kunne ikke nås (%1).</translation>
    </message>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation>Opdateringsserveren svarede med HTTP-status %1.</translation>
    </message>
    <message>
        <source>The update server&apos;s answer is not a signed update offer.</source>
        <translation>Opdateringsserverens svar er ikke et signeret opdateringstilbud.</translation>
    </message>
</context>
<context>
    <name>CUpdateDownloadedDlg</name>
    <message>
        <source>Zq update downloaded</source>
        <translation>Opdatering af Zq hentet</translation>
    </message>
</context>
<context>
    <name>CUpdateUnavailableDlg</name>
    <message>
        <source>Zq Update</source>
        <translation>Zq-opdatering</translation>
    </message>
    <message>
        <source>You are using the latest version, update is not required.</source>
        <translation>Du bruger den nyeste version, opdatering er ikke nødvendig.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>The check for updates could not be made.</source>
        <translation>Der kunne ikke søges efter opdateringer.</translation>
    </message>
</context>
<context>
    <name>CUpdater</name>
    <message>
        <source>The update cannot be downloaded: Zq cannot take the lock that keeps downloads apart. Your cache folder may not be yours alone, or another user may hold the lock.</source>
        <translation>Opdateringen kan ikke hentes: Zq kan ikke tage den lås, der holder overførsler adskilt. Din cachemappe er måske ikke kun din, eller en anden bruger holder låsen.</translation>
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
        <translation>Symbolsk link til fil</translation>
    </message>
    <message>
        <source>Symbolic link to folder</source>
        <translation>Symbolsk link til mappe</translation>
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
        <translation>Drev</translation>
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
        <translation>diskenhedens størrelse er for lille til listen over arkivets indhold, som skal kunne være i den første diskenhed: vælg en størrelse på mindst %1 KB</translation>
    </message>
</context>
<context>
    <name>CreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <translation>Opret ny mappe</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>Angiv navnet på den nye mappe:</translation>
    </message>
    <message>
        <source>Unable to create folder with current name. Please enter new name.</source>
        <translation>Der kan ikke oprettes en mappe med dette navn. Angiv et andet navn.</translation>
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
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>ER</name>
    <message>
        <source>An error occurred during processing.</source>
        <translation>Der opstod en fejl under behandlingen.</translation>
    </message>
    <message>
        <source>An exception occurred during processing.</source>
        <translation>Der opstod en undtagelse under behandlingen.</translation>
    </message>
    <message>
        <source>Archive is damaged or broken.</source>
        <translation>Arkivet er beskadiget.</translation>
    </message>
    <message>
        <source>File too big.</source>
        <translation>Filen er for stor.</translation>
    </message>
    <message>
        <source>Can&apos;t create archive file.</source>
        <translation>Kan ikke oprette arkivfilen.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Forkert adgangskode.</translation>
    </message>
    <message>
        <source>Can&apos;t create file - access denied.</source>
        <translation>Kan ikke oprette filen - adgang nægtet.</translation>
    </message>
    <message>
        <source>Not enough free space on target disk.</source>
        <translation>Ikke nok ledig plads på destinationsdisken.</translation>
    </message>
    <message>
        <source>Archive version isn&apos;t supported by this version of Zq.
 Try to update Zq.</source>
        <translation>Denne arkivversion understøttes ikke af denne version af Zq.
 Opdater Zq.</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>Kan ikke læse filen</translation>
    </message>
    <message>
        <source>Can&apos;t write file</source>
        <translation>Kan ikke skrive filen</translation>
    </message>
    <message>
        <source>Missing archive parts.</source>
        <translation>Dele af arkivet mangler.</translation>
    </message>
    <message>
        <source>Can&apos;t pack archive to itself.</source>
        <translation>Kan ikke pakke et arkiv ind i sig selv.</translation>
    </message>
    <message>
        <source>This version does not support archiving of links.</source>
        <translation>Denne version kan ikke arkivere links.</translation>
    </message>
    <message>
        <source>The file is empty. It might have been downloaded incorrectly.</source>
        <translation>Filen er tom. Den er måske ikke hentet korrekt.</translation>
    </message>
    <message>
        <source>The file looks like an HTML document instead of being an archive. It might have been downloaded incorrectly.</source>
        <translation>Filen ligner et HTML-dokument og ikke et arkiv. Den er måske ikke hentet korrekt.</translation>
    </message>
    <message>
        <source>Can&apos;t create target directory.</source>
        <translation>Kan ikke oprette destinationsmappen.</translation>
    </message>
    <message>
        <source>Can&apos;t create target file.</source>
        <translation>Kan ikke oprette destinationsfilen.</translation>
    </message>
    <message>
        <source>Can&apos;t move target file.</source>
        <translation>Kan ikke flytte destinationsfilen.</translation>
    </message>
    <message>
        <source>Broken alias target.</source>
        <translation>Linkets mål mangler.</translation>
    </message>
    <message>
        <source>Can&apos;t delete target.</source>
        <translation>Kan ikke slette målet.</translation>
    </message>
    <message>
        <source>Can&apos;t create empty archive.</source>
        <translation>Kan ikke oprette et tomt arkiv.</translation>
    </message>
    <message>
        <source>Can&apos;t extract encrypted RAR archive: RAR decryption isn&apos;t supported.</source>
        <translation>Kan ikke udpakke krypteret RAR-arkiv: RAR-dekryptering understøttes ikke.</translation>
    </message>
    <message>
        <source>This archive consists of several parts, each in separate file.</source>
        <translation>Dette arkiv består af flere dele, hver i sin egen fil.</translation>
    </message>
    <message>
        <source>Cannot find some parts of the archive.</source>
        <translation>Nogle dele af arkivet blev ikke fundet.</translation>
    </message>
    <message>
        <source>Try to find missing files and extract again.</source>
        <translation>Find de manglende filer, og udpak igen.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fejl!</translation>
    </message>
    <message>
        <source>Cannot extract files from archive.</source>
        <translation>Kan ikke udpakke filer fra arkivet.</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>Arkivet kan ikke åbnes.</translation>
    </message>
</context>
<context>
    <name>FileProperties</name>
    <message>
        <source>File Properties</source>
        <translation>Filegenskaber</translation>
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
        <translation>Placering:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Størrelse:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Indeholder:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Oprettet:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Ændret:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Sidst åbnet:</translation>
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
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>GuiQuestions</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be changed in &quot;%2&quot;: %3.</source>
        <translation>Arkivet &quot;%1&quot; kan ikke ændres i &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>Save the changed archive in another place?</source>
        <translation>Vil du gemme det ændrede arkiv et andet sted?</translation>
    </message>
    <message>
        <source>The archive cannot be changed</source>
        <translation>Arkivet kan ikke ændres</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be saved in &quot;%2&quot;: %3.</source>
        <translation>Arkivet &quot;%1&quot; kan ikke gemmes i &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>Choose another place?</source>
        <translation>Vil du vælge et andet sted?</translation>
    </message>
    <message>
        <source>The archive cannot be saved</source>
        <translation>Arkivet kan ikke gemmes</translation>
    </message>
</context>
<context>
    <name>GuiUsage</name>
    <message>
        <source>Usage:</source>
        <translation>Brug:</translation>
    </message>
    <message>
        <source>Opens the main window on the last location.</source>
        <translation>Åbner hovedvinduet på den seneste placering.</translation>
    </message>
    <message>
        <source>The same, with the welcome dialog.</source>
        <translation>Det samme, med velkomstdialogen.</translation>
    </message>
    <message>
        <source>Applies the preferred open action to the file PATH; a folder opens in the main window.</source>
        <translation>Anvender den foretrukne åbningshandling på filen PATH; en mappe åbnes i hovedvinduet.</translation>
    </message>
    <message>
        <source>Opens FILE in the main window.</source>
        <translation>Åbner FILE i hovedvinduet.</translation>
    </message>
    <message>
        <source>Extracts the archives into DESTINATION; -SHOW opens it afterwards.</source>
        <translation>Udpakker arkiverne til DESTINATION; -SHOW åbner den bagefter.</translation>
    </message>
    <message>
        <source>Creates ARCHIVE from the sources.</source>
        <translation>Opretter ARCHIVE ud fra kilderne.</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>Viser denne tekst.</translation>
    </message>
    <message>
        <source>@LIST names a UTF-8 file with one path a line. Commands, options, /welcome and /view are matched in any letter case.</source>
        <translation>@LIST angiver en UTF-8-fil med én sti pr. linje. Kommandoer, indstillinger, /welcome og /view genkendes uanset store og små bogstaver.</translation>
    </message>
    <message>
        <source>An ARCHIVE or DESTINATION that begins with &quot;*&quot; is chosen in a dialog that starts with the rest.</source>
        <translation>Et ARCHIVE eller en DESTINATION, der begynder med &quot;*&quot;, vælges i en dialog, der starter med resten.</translation>
    </message>
</context>
<context>
    <name>ItemFailure</name>
    <message>
        <source>RAR decryption is not available</source>
        <translation>RAR-dekryptering er ikke tilgængelig</translation>
    </message>
    <message>
        <source>the data of this entry is damaged (CRC or size mismatch)</source>
        <translation>dataene i dette element er beskadigede (CRC eller størrelse stemmer ikke)</translation>
    </message>
    <message>
        <source>cannot open an archive part</source>
        <translation>en del af arkivet kan ikke åbnes</translation>
    </message>
    <message>
        <source>archive part not open</source>
        <translation>arkivdelen er ikke åben</translation>
    </message>
    <message>
        <source>cannot read an archive part</source>
        <translation>en del af arkivet kan ikke læses</translation>
    </message>
    <message>
        <source>damaged headers</source>
        <translation>beskadigede headere</translation>
    </message>
    <message>
        <source>its extended header cannot be read, so its own name is not known</source>
        <translation>dets udvidede header kan ikke læses, så dets eget navn kendes ikke</translation>
    </message>
    <message>
        <source>a sparse file of a pax archive is not extracted</source>
        <translation>en sparse-fil i et pax-arkiv udpakkes ikke</translation>
    </message>
    <message>
        <source>unsupported compression method</source>
        <translation>komprimeringsmetoden understøttes ikke</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>datafejl</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>CRC-fejl</translation>
    </message>
    <message>
        <source>its data is not in the archive</source>
        <translation>dets data er ikke i arkivet</translation>
    </message>
    <message>
        <source>unexpected end of data</source>
        <translation>uventet slutning på data</translation>
    </message>
    <message>
        <source>data after the end of its data</source>
        <translation>data efter slutningen af dets data</translation>
    </message>
    <message>
        <source>its data is not what the archive says</source>
        <translation>dets data er ikke, hvad arkivet angiver</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>forkert adgangskode</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>fejl %1</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, which is outside what is extracted</source>
        <translation>den linker til &quot;%1&quot;, som ligger uden for det, der udpakkes</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;: %2</source>
        <translation>den linker til &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, a file this extraction did not write</source>
        <translation>den linker til &quot;%1&quot;, en fil som denne udpakning ikke skrev</translation>
    </message>
    <message>
        <source>self-linked directory</source>
        <translation>mappe der linker til sig selv</translation>
    </message>
    <message>
        <source>%1 bytes read where the archive says %2</source>
        <translation>%1 byte læst, hvor arkivet angiver %2</translation>
    </message>
    <message>
        <source>its data overlaps that of &quot;%1&quot;</source>
        <translation>dets data overlapper dataene i &quot;%1&quot;</translation>
    </message>
    <message>
        <source>its local header names it &quot;%1&quot;</source>
        <translation>dets lokale header kalder det &quot;%1&quot;</translation>
    </message>
    <message>
        <source>its data does not decode or fails its check</source>
        <translation>dets data kan ikke afkodes eller fejler kontrollen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored under the same name</source>
        <translation>&quot;%1&quot; er gemt under samme navn</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>dets navn indeholder et NUL-tegn</translation>
    </message>
    <message>
        <source>its path holds an empty name</source>
        <translation>dets sti indeholder et tomt navn</translation>
    </message>
    <message>
        <source>its path leads outside the destination folder</source>
        <translation>dets sti fører uden for destinationsmappen</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link out of the destination folder</source>
        <translation>dets sti fører gennem et symbolsk link ud af destinationsmappen</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link whose target does not exist</source>
        <translation>dets sti fører gennem et symbolsk link, hvis mål ikke findes</translation>
    </message>
    <message>
        <source>devices and FIFOs are not extracted</source>
        <translation>enheder og FIFO&apos;er udpakkes ikke</translation>
    </message>
    <message>
        <source>an earlier item of the same name was extracted and is kept</source>
        <translation>et tidligere element med samme navn blev udpakket og beholdes</translation>
    </message>
    <message>
        <source>a folder holds the name</source>
        <translation>en mappe har navnet</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is a file that an earlier item was extracted to, which is kept</source>
        <translation>dets mappe &quot;%1&quot; er en fil, som et tidligere element blev udpakket til, og den beholdes</translation>
    </message>
    <message>
        <source>no password was given</source>
        <translation>der blev ikke angivet nogen adgangskode</translation>
    </message>
    <message>
        <source>password verifier mismatch</source>
        <translation>adgangskodens kontrolværdi stemmer ikke</translation>
    </message>
    <message>
        <source>damaged data, or a wrong password</source>
        <translation>beskadigede data eller en forkert adgangskode</translation>
    </message>
    <message>
        <source>%1, or a wrong password</source>
        <translation>%1 eller en forkert adgangskode</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>beskadiget header</translation>
    </message>
    <message>
        <source>its extended header is damaged</source>
        <translation>dets udvidede header er beskadiget</translation>
    </message>
    <message>
        <source>no tar header before byte %1</source>
        <translation>ingen tar-header før byte %1</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 ved byte %2</translation>
    </message>
    <message>
        <source>unexpected end of archive</source>
        <translation>uventet slutning på arkivet</translation>
    </message>
    <message>
        <source>unknown file type %1, not extracted</source>
        <translation>ukendt filtype %1, ikke udpakket</translation>
    </message>
    <message>
        <source>the start of the archive is missing</source>
        <translation>begyndelsen af arkivet mangler</translation>
    </message>
</context>
<context>
    <name>MoveFilesDlg</name>
    <message>
        <source>Move</source>
        <translation>Flyt</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Spring over</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Move all</source>
        <translation>Flyt alle</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Spring alle over</translation>
    </message>
</context>
<context>
    <name>MyMain</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Filen kan ikke åbnes.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Denne genvej vil ikke længere fungere korrekt og fjernes fra listen over seneste arkiver.</translation>
    </message>
    <message>
        <source>File or folder &quot;%1&quot; not found.</source>
        <translation>Filen eller mappen &quot;%1&quot; blev ikke fundet.</translation>
    </message>
    <message>
        <source>ZqManager: cannot connect to the X display &quot;%1&quot;.</source>
        <translation>ZqManager: kan ikke oprette forbindelse til X-skærmen &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>NewArchiveDlg</name>
    <message>
        <source>New archive parameters</source>
        <translation>Indstillinger for nyt arkiv</translation>
    </message>
    <message>
        <source>Select archive name and options</source>
        <translation>Vælg arkivnavn og indstillinger</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gennemse...</translation>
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
        <translation>Opdel arkiv</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Tilføj adgangskode</translation>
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
        <translation>Komprimeringstilstand</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Flere indstillinger</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Start!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Zq Settings</source>
        <translation>Zq-indstillinger</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Archive Password</source>
        <translation>Adgangskode til arkiv</translation>
    </message>
    <message>
        <source>This archive is password protected!</source>
        <translation>Dette arkiv er beskyttet med adgangskode!</translation>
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
        <translation>For at fortsætte skal du bede arkivets opretter om adgangskoden.</translation>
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
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>PasswordVerifyDlg</name>
    <message>
        <source>Password verify</source>
        <translation>Bekræft adgangskode</translation>
    </message>
    <message>
        <source>Verify archive password</source>
        <translation>Bekræft arkivets adgangskode</translation>
    </message>
    <message>
        <source>Entered text does not match archive password</source>
        <translation>Den indtastede tekst svarer ikke til arkivets adgangskode</translation>
    </message>
    <message>
        <source>Please type the password again</source>
        <translation>Indtast adgangskoden igen</translation>
    </message>
    <message>
        <source>This archive will be encrypted with password.</source>
        <translation>Dette arkiv krypteres med en adgangskode.</translation>
    </message>
    <message>
        <source>You will need to know the password to open the archive later.</source>
        <translation>Du skal kende adgangskoden for at kunne åbne arkivet senere.</translation>
    </message>
    <message>
        <source>Please make sure you memorize or write it down somewhere.</source>
        <translation>Sørg for at huske den eller skrive den ned et sted.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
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
        <translation>Vælg arkiv</translation>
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
        <translation>Pakker...</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <comment>IDS_BW_EXTRACTING</comment>
        <translation>Udpakker...</translation>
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
        <translation>Ompakker...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_ARCHIVING_OF</comment>
        <translation>Pakker (%1 af %2)...</translation>
    </message>
    <message>
        <source>Extracting (%1 of %2)...</source>
        <comment>IDS_BW_EXTRACTING_OF</comment>
        <translation>Udpakker (%1 af %2)...</translation>
    </message>
    <message>
        <source>Copying (%1 of %2)...</source>
        <comment>IDS_BW_COPYING_OF</comment>
        <translation>Kopierer (%1 af %2)...</translation>
    </message>
    <message>
        <source>Moving (%1 of %2)...</source>
        <comment>IDS_BW_MOVING_OF</comment>
        <translation>Flytter (%1 af %2)...</translation>
    </message>
    <message>
        <source>Deleting (%1 of %2)...</source>
        <comment>IDS_BW_DELETING_OF</comment>
        <translation>Sletter (%1 af %2)...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_REPACKING_OF</comment>
        <translation>Pakker (%1 af %2)...</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_ARCHIVING_ONE</comment>
        <translation>Pakker: %1</translation>
    </message>
    <message>
        <source>Extracting: %1</source>
        <comment>IDS_BW_EXTRACTING_ONE</comment>
        <translation>Udpakker: %1</translation>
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
        <translation>Pakker: %1</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <comment>IDS_BW_COMPRESSED_SIZE</comment>
        <translation>Komprimeret størrelse:</translation>
    </message>
    <message>
        <source>Extracted size:</source>
        <comment>IDS_BW_EXTRACTED_SIZE</comment>
        <translation>Udpakket størrelse:</translation>
    </message>
    <message>
        <source>Copied size:</source>
        <comment>IDS_BW_COPIED_SIZE</comment>
        <translation>Kopieret størrelse:</translation>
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
        <translation>Oprindelig størrelse:</translation>
    </message>
    <message>
        <source>Unpacked size:</source>
        <comment>IDS_UNPACKED_SIZE</comment>
        <translation>Ukomprimeret størrelse:</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_ARCHIVENG_COMPLETED</comment>
        <translation>Pakning fuldført</translation>
    </message>
    <message>
        <source>Extracting completed</source>
        <comment>IDS_BW_EXTRACTING_COMPLETED</comment>
        <translation>Udpakning fuldført</translation>
    </message>
    <message>
        <source>Copying completed</source>
        <comment>IDS_BW_COPYING_COMPLETED</comment>
        <translation>Kopiering fuldført</translation>
    </message>
    <message>
        <source>Moving completed</source>
        <comment>IDS_BW_MOVING_COMPLETED</comment>
        <translation>Flytning fuldført</translation>
    </message>
    <message>
        <source>Deleting completed</source>
        <comment>IDS_BW_DELETING_COMPLETED</comment>
        <translation>Sletning fuldført</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_REPACKING_COMPLETED</comment>
        <translation>Pakning fuldført</translation>
    </message>
    <message>
        <source>Building files list</source>
        <comment>IDS_FCMW_BUILDING_FILES_LIST</comment>
        <translation>Opbygger filliste</translation>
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
        <translation>den blev ændret, mens den blev læst</translation>
    </message>
</context>
<context>
    <name>SpecialFileKind</name>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>en navngiven pipe, ikke en almindelig fil</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>en socket, ikke en almindelig fil</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>en tegnenhed, ikke en almindelig fil</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>en blokenhed, ikke en almindelig fil</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ikke en almindelig fil</translation>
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
        <translation>Adgang nægtet</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Handlingen er ikke tilladt</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Der er ikke mere plads på enheden</translation>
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
        <translation>Filen eller mappen findes ikke</translation>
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
        <translation>Filen findes allerede</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Inddata-/uddatafejl</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>For mange niveauer af symbolske links</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Filen er for stor</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Ugyldigt argument</translation>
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
        <translation>Luk</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>IDS_BPD_COMPLETED</comment>
        <translation>Fuldført</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Ikke skrevet:</translation>
    </message>
    <message numerus="yes">
        <source>with %n error(s)</source>
        <translation>
            <numerusform>med %n fejl</numerusform>
            <numerusform>med %n fejl</numerusform>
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
            <numerusform>%n minut</numerusform>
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
        <translation>Genoptag</translation>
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
        <translation>Er du sikker på, at du vil afbryde?</translation>
    </message>
    <message>
        <source>Error extracting %1</source>
        <translation>Fejl ved udpakning af %1</translation>
    </message>
    <message>
        <source>Extraction error</source>
        <translation>Udpakningsfejl</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Adgangskode påkrævet</translation>
    </message>
    <message>
        <source>Finished with errors</source>
        <translation>Afsluttet med fejl</translation>
    </message>
</context>
<context>
    <name>ZqARC</name>
    <message>
        <source>&amp;Open &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_OPEN</comment>
        <translation>&amp;Åbn &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Extract &amp;here</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Udpak &amp;her</translation>
    </message>
    <message>
        <source>&amp;Extract to &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_TO</comment>
        <translation>&amp;Udpak til &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Extract to &amp;new folder...</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Udpak til &amp;ny mappe...</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zip&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Opret arkivet &quot;%1.&amp;zip&quot;</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zq&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_Zq</comment>
        <translation>Opret arkivet &quot;%1.&amp;zq&quot;</translation>
    </message>
    <message>
        <source>Create custom &amp;archive...</source>
        <comment>IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE</comment>
        <translation>Opret brugerdefineret &amp;arkiv...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>IDS_DRAG_DROP_COPY</comment>
        <translation>&amp;Kopier</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <comment>IDS_DRAG_DROP_MOVE</comment>
        <translation>&amp;Flyt</translation>
    </message>
    <message>
        <source>Create &amp;shortcut here</source>
        <comment>IDS_DRAG_DROP_CREATE_LINK_HERE</comment>
        <translation>Opret &amp;genvej her</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Can&apos;t rename &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_CANNOTRENAME</comment>
        <translation>Kan ikke omdøbe &lt;</translation>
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
        <translation>Computer</translation>
    </message>
    <message>
        <source>Devices</source>
        <comment>IDS_Zq_ARC_CLASS_DEVICES</comment>
        <translation>Enheder</translation>
    </message>
    <message>
        <source>Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files</source>
        <comment>IDS_STATUS_BAR_STR</comment>
        <translation>Valgt    %1    i    %2    element(er).        I alt:    %3    mapper    %4   i    %5    filer</translation>
    </message>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Hvor får jeg adgangskoden?</translation>
    </message>
    <message>
        <source>Choose files</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_FILES</comment>
        <translation>Vælg filer</translation>
    </message>
    <message>
        <source>The archive the items were copied from cannot be opened.</source>
        <translation>Arkivet, som elementerne blev kopieret fra, kan ikke åbnes.</translation>
    </message>
    <message>
        <source>The copied items are no longer in the archive.</source>
        <translation>De kopierede elementer findes ikke længere i arkivet.</translation>
    </message>
    <message>
        <source>&amp;System menu</source>
        <comment>IDS_Zq_ARC_SYSTEM_MENU</comment>
        <translation>&amp;Systemmenu</translation>
    </message>
    <message>
        <source>Extract to separate folders</source>
        <comment>IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Udpak til separate mapper</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCLASS</comment>
        <translation>Udpak til</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCALSS</comment>
        <translation>Udpak til</translation>
    </message>
    <message>
        <source>Choose extraction directory</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_EXTRACTION_DIR</comment>
        <translation>Vælg mappe til udpakning</translation>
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
        <translation>Intet program kunne åbne filen.</translation>
    </message>
    <message>
        <source>The file browser could not be started.</source>
        <translation>Filbrowseren kunne ikke startes.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>The terminal could not be started.</source>
        <translation>Terminalen kunne ikke startes.</translation>
    </message>
    <message>
        <source>External editor is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_EDITOR_MISSING</comment>
        <translation>Der er ikke angivet en ekstern editor. Vil du angive den nu?</translation>
    </message>
    <message>
        <source>External viewer is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_VIEWER_MISSING</comment>
        <translation>Der er ikke angivet en ekstern fremviser. Vil du angive den nu?</translation>
    </message>
    <message>
        <source>The external editor could not be started.</source>
        <translation>Den eksterne editor kunne ikke startes.</translation>
    </message>
    <message>
        <source>The external viewer could not be started.</source>
        <translation>Den eksterne fremviser kunne ikke startes.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Filen kan ikke åbnes.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Denne genvej vil ikke længere fungere korrekt og fjernes fra listen over seneste arkiver.</translation>
    </message>
    <message>
        <source>Path is not correct</source>
        <translation>Stien er ikke korrekt</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <comment>IDS_PDF_WRONG_PASSWORD</comment>
        <translation>Forkert adgangskode</translation>
    </message>
    <message>
        <source>Cannot open file, the password does not match</source>
        <comment>IDS_PDF_PASSWORD_DOES_NOT_MATCH</comment>
        <translation>Filen kan ikke åbnes, adgangskoden passer ikke</translation>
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
        <translation>Gem det nye arkiv som</translation>
    </message>
    <message>
        <source>The changed file was not saved into the archive. Your changes are kept in &quot;%1&quot;; you will be asked again when you return to this window.</source>
        <comment>IDS_EDITED_FILE_NOT_SAVED</comment>
        <translation>Den ændrede fil blev ikke gemt i arkivet. Dine ændringer er bevaret i &quot;%1&quot;; du bliver spurgt igen, når du vender tilbage til dette vindue.</translation>
    </message>
    <message>
        <source>Extract</source>
        <comment>IDS_EXTRACT_ZqARCClass</comment>
        <translation>Udpak</translation>
    </message>
    <message>
        <source>Extract %1 archives</source>
        <comment>IDS_EXTRACT_ITEMS</comment>
        <translation>Udpak %1 arkiver</translation>
    </message>
    <message>
        <source>Separate folders</source>
        <comment>IDS_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Separate mapper</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>IDS_ACTIONS_ADD</comment>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>&amp;Add to archive</source>
        <comment>IDS_ACTIONS_ADD_TO_ARC</comment>
        <translation>&amp;Tilføj til arkiv</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>IDS_MAIN_TOOL_BAR_ADD_ICON</comment>
        <translation>Opret</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <comment>IDS_CREATE_ARCHIVE_MENU_BAR</comment>
        <translation>Opret &amp;arkiv</translation>
    </message>
    <message>
        <source>Codepage: %1</source>
        <comment>IDS_Zq_ARC_CLASS_CODEPAGE</comment>
        <translation>Tegntabel: %1</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>IDS_SHOW_PREVIEW</comment>
        <translation>Vis eksempel</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <comment>IDS_HIDE_PREVIEW</comment>
        <translation>Skjul eksempel</translation>
    </message>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot;: the folder &quot;%2&quot; cannot be written.</source>
        <translation>Mappen &quot;%1&quot; kan ikke oprettes: der kan ikke skrives i mappen &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Damaged entries: %1</source>
        <translation>Beskadigede elementer: %1</translation>
    </message>
    <message>
        <source>Waiting for another operation on this archive to end</source>
        <translation>Venter på, at en anden handling på dette arkiv afsluttes</translation>
    </message>
    <message>
        <source>Another operation is using this archive</source>
        <translation>En anden handling bruger dette arkiv</translation>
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
        <translation>Ændret</translation>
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
        <translation>Udpak</translation>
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
        <translation>Ændringsdato:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Størrelse:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Eksempel</translation>
    </message>
    <message>
        <source>Auto-preview</source>
        <translation>Automatisk eksempel</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <translation>Forkert adgangskode, prøv igen</translation>
    </message>
    <message>
        <source>To continue you have to ask the PDF&apos;s creator for the password.</source>
        <translation>For at fortsætte skal du bede PDF-filens opretter om adgangskoden.</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>For at fortsætte skal du bede arkivets opretter om adgangskoden.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>vis tegn</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Indlæser...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fil</translation>
    </message>
    <message>
        <source>Recent archives</source>
        <translation>Seneste arkiver</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <translation>&amp;Kommandoer</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>Udpak til</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Værktøjslinje</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Opret</translation>
    </message>
    <message>
        <source>Create archive</source>
        <translation>Opret arkiv</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Extract Selected</source>
        <translation>Udpak valgte</translation>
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
        <translation>A&amp;fslut</translation>
    </message>
    <message>
        <source>&amp;Open archive</source>
        <translation>Å&amp;bn arkiv</translation>
    </message>
    <message>
        <source>Open archive</source>
        <translation>Åbn arkiv</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <translation>Opret &amp;arkiv</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>&amp;Udpak</translation>
    </message>
    <message>
        <source>Extract archive</source>
        <translation>Udpak arkiv</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Filtyper</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>Søg efter o&amp;pdatering</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Søg efter opdatering</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Omdøb</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slet</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>&amp;Create new folder</source>
        <translation>Opret &amp;ny mappe</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Opret ny mappe</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>K&amp;ør</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Kør</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Indstillinger</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Send feedback</translation>
    </message>
    <message>
        <source>&amp;Tell us what you think</source>
        <translation>&amp;Fortæl os, hvad du synes</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Fortæl os, hvad du synes</translation>
    </message>
    <message>
        <source>Propertie&amp;s</source>
        <translation>&amp;Egenskaber</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaber</translation>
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
        <translation>K&amp;lip</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klip</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Sæt &amp;ind</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Sæt ind</translation>
    </message>
    <message>
        <source>Ref&amp;resh</source>
        <translation>Op&amp;dater</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Extract here</source>
        <translation>Udpak her</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Brugerdefineret...</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Ny mappe</translation>
    </message>
    <message>
        <source>Extract to new folder</source>
        <translation>Udpak til ny mappe</translation>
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
        <translation>Vis i fil&amp;browser</translation>
    </message>
    <message>
        <source>Show in file browser</source>
        <translation>Vis i filbrowser</translation>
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
        <translation>Hjælp</translation>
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
        <translation>Kø&amp;r konsol her</translation>
    </message>
    <message>
        <source>Run console here</source>
        <translation>Kør konsol her</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Send feedback</translation>
    </message>
    <message>
        <source>Show Content</source>
        <translation>Vis indhold</translation>
    </message>
    <message>
        <source>Delete permane&amp;ntly</source>
        <translation>Slet perma&amp;nent</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Open in external viewer</source>
        <translation>Åbn i ekstern fremviser</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open in external editor</source>
        <translation>Åbn i ekstern editor</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Udpak og ignorer fejl</translation>
    </message>
    <message>
        <source>Create &amp;separate archive for each folder</source>
        <translation>Opret &amp;separat arkiv for hver mappe</translation>
    </message>
    <message>
        <source>Create separate archives for each folder</source>
        <translation>Opret separate arkiver for hver mappe</translation>
    </message>
    <message>
        <source>Extract to ...</source>
        <translation>Udpak til ...</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>Aktuel mappe</translation>
    </message>
    <message>
        <source>Extract to current folder</source>
        <translation>Udpak til aktuel mappe</translation>
    </message>
    <message>
        <source>Archive name folder</source>
        <translation>Mappe med arkivets navn</translation>
    </message>
    <message>
        <source>Extract to custom folder</source>
        <translation>Udpak til brugerdefineret mappe</translation>
    </message>
    <message>
        <source>Extract to name</source>
        <translation>Udpak til mappe med navn</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <translation>Skjul eksempel</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>EULA &amp;&amp; Privacy Policy</source>
        <translation>Licensaftale &amp;&amp; Privatlivspolitik</translation>
    </message>
</context>
<context>
    <name>ZqDragMimeData</name>
    <message>
        <source>The drop was given up</source>
        <translation>Slippet blev opgivet</translation>
    </message>
    <message>
        <source>The program the items were dropped on stopped waiting for them before they were extracted, and received none of them.</source>
        <translation>Programmet, som elementerne blev sluppet på, holdt op med at vente på dem, før de blev udpakket, og modtog ingen af dem.</translation>
    </message>
</context>
</TS>
