<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Zq</source>
        <translation>Over Zq</translation>
    </message>
    <message>
        <source>Zq</source>
        <translation>Zq</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>BaseProgressDlg</name>
    <message>
        <source>Archiving...    Completed</source>
        <translation>Archiveren...    Voltooid</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Verstreken tijd:</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation>Resterende tijd:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>Oorspronkelijke grootte:</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <translation>Gecomprimeerde grootte:</translation>
    </message>
    <message>
        <source>close this window when finished</source>
        <translation>dit venster sluiten als het klaar is</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbreken</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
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
        <translation>archief</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Onjuist wachtwoord, alleen Latijnse tekens zijn toegestaan</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>IDS_STORE</comment>
        <translation>Alleen opslaan</translation>
    </message>
    <message>
        <source>Smart</source>
        <comment>IDS_SMART</comment>
        <translation>Slim</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>IDS_CLASSIC</comment>
        <translation>Klassiek</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>IDS_MAXIMUM</comment>
        <translation>Maximaal</translation>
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
        <translation>De grootte moet een geheel getal tussen 64kb en 10^20 - 1 zijn.
U kunt de achtervoegsels KB, MB, GB en TB gebruiken.</translation>
    </message>
    <message>
        <source>Choose archive target directory</source>
        <comment>IDS_AD_CHOOSE_ARCHIVE_TARGET</comment>
        <translation>Doelmap voor het archief kiezen</translation>
    </message>
    <message>
        <source>Less options</source>
        <comment>IDS_LESS_OPTIONS</comment>
        <translation>Minder opties</translation>
    </message>
    <message>
        <source>More options</source>
        <comment>IDS_MORE_OPTIONS</comment>
        <translation>Meer opties</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Invalid size.
Note: volume size should be an integer
between 64kb and 10^20 - 1 bytes.</source>
        <comment>IDS_AD_INVALID_SIZE</comment>
        <translation>Ongeldige grootte.
Let op: de volumegrootte moet een geheel getal zijn
tussen 64kb en 10^20 - 1 bytes.</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <comment>IDS_ARC_DLG_1</comment>
        <translation>Onjuist wachtwoord, alleen Latijnse tekens zijn toegestaan</translation>
    </message>
    <message>
        <source>This version of Zq does not support Unicode passwords for ZIP.</source>
        <comment>IDS_ARC_DLG_2</comment>
        <translation>Deze versie van Zq ondersteunt geen Unicode-wachtwoorden voor ZIP.</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>De tekens van het wachtwoord zijn toegestaan</translation>
    </message>
</context>
<context>
    <name>CArchiveContentWidget</name>
    <message>
        <source>Not-Protected</source>
        <translation>Niet beveiligd</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Beveiligd</translation>
    </message>
</context>
<context>
    <name>CArchiveRebuild</name>
    <message>
        <source>1 entry could not be read, the archive was left as it was</source>
        <translation>1 item kon niet worden gelezen, het archief is ongewijzigd gebleven</translation>
    </message>
    <message>
        <source>%1 entries could not be read, the archive was left as it was</source>
        <translation>%1 items konden niet worden gelezen, het archief is ongewijzigd gebleven</translation>
    </message>
    <message>
        <source>the archive was left as it was</source>
        <translation>het archief is ongewijzigd gebleven</translation>
    </message>
</context>
<context>
    <name>CAskRepackDlg</name>
    <message>
        <source>Cannot edit %1 archive</source>
        <translation>Kan %1-archief niet bewerken</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <translation>Een Rar-archief kan niet worden gewijzigd of bewerkt.
Dit is een wettelijke beperking van de rar-licentie.
Helaas kunnen we daar niets aan doen.

U kunt dit archief in plaats daarvan omzetten naar .zq of .zip;
alle wijzigingen worden in het nieuwe bestand opgeslagen.</translation>
    </message>
    <message>
        <source>Save as .zq</source>
        <translation>Opslaan als .zq</translation>
    </message>
    <message>
        <source>Save as .zip</source>
        <translation>Opslaan als .zip</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Cannot edit %1 archive</source>
        <comment>IDS_ASKREP_TITLE</comment>
        <translation>Kan %1-archief niet bewerken</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_DESCRIPTION</comment>
        <translation>Een Rar-archief kan niet worden gewijzigd of bewerkt.
Dit is een wettelijke beperking van de rar-licentie.
Helaas kunnen we daar niets aan doen.

U kunt dit archief in plaats daarvan omzetten naar .zq of .zip;
alle wijzigingen worden in het nieuwe bestand opgeslagen.</translation>
    </message>
    <message>
        <source>%1 archive cannot be modified or edited.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_NOTRAR_DESCRIPTION</comment>
        <translation>Een %1-archief kan niet worden gewijzigd of bewerkt.

U kunt dit archief in plaats daarvan omzetten naar .zq of .zip;
alle wijzigingen worden in het nieuwe bestand opgeslagen.</translation>
    </message>
</context>
<context>
    <name>CCmdProcessor</name>
    <message>
        <source>Choose extraction directory</source>
        <translation>Map kiezen om uit te pakken</translation>
    </message>
</context>
<context>
    <name>CCreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <comment>IDS_CREATE_NEW_FOLDER_TITLE</comment>
        <translation>Nieuwe map maken</translation>
    </message>
</context>
<context>
    <name>CDeleteFilesDlg</name>
    <message>
        <source>Are you sure you want to delete selected file?</source>
        <comment>IDS_DD_SURE_TO_DELETE_FILE</comment>
        <translation>Weet u zeker dat u het geselecteerde bestand wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected folder?</source>
        <comment>IDS_DD_DELETE_SEL_FOLDER</comment>
        <translation>Weet u zeker dat u de geselecteerde map wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <comment>IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS</comment>
        <translation>Weet u zeker dat u de geselecteerde items wilt verwijderen?</translation>
    </message>
    <message>
        <source>Unable to delete file.</source>
        <comment>IDS_DD_UDELETE_FILE</comment>
        <translation>Kan het bestand niet verwijderen.</translation>
    </message>
    <message>
        <source>Unable to delete folder.</source>
        <comment>IDS_DD_UNDELETE_FOLDER</comment>
        <translation>Kan de map niet verwijderen.</translation>
    </message>
    <message>
        <source>Unable to delete multiple items</source>
        <comment>IDS_DD_UNABLE_TO_DELETE_MUL_TEMS</comment>
        <translation>Kan meerdere items niet verwijderen</translation>
    </message>
    <message>
        <source>Unable to move file to the trash.</source>
        <comment>IDS_DD_UNMOVE_TO_TRASH_FILE</comment>
        <translation>Kan het bestand niet naar de prullenbak verplaatsen.</translation>
    </message>
    <message>
        <source>Unable to move folder to the trash.</source>
        <comment>IDS_UN_MOVE_TO_TRASH</comment>
        <translation>Kan de map niet naar de prullenbak verplaatsen.</translation>
    </message>
    <message>
        <source>Unable to move multiple items to trash</source>
        <comment>IDS_DD_UNABLE_TO_MOVE</comment>
        <translation>Kan meerdere items niet naar de prullenbak verplaatsen</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to delete this file?</source>
        <comment>IDS_DD_FILE_IS_READ_ONLY</comment>
        <translation>Het geselecteerde bestand is alleen-lezen. 
Weet u zeker dat u dit bestand wilt verwijderen?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to delete this folder?</source>
        <comment>IDS_DD_SURE_DELETE_FOLDER</comment>
        <translation>De geselecteerde map is alleen-lezen. 
Weet u zeker dat u deze map wilt verwijderen?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to delete the selected items?</source>
        <comment>IDS_DD_READ_ONLY</comment>
        <translation>De huidige items zijn alleen-lezen. 
Weet u zeker dat u de geselecteerde items wilt verwijderen?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to replace this file?</source>
        <comment>IDS_DD_REPLACE_FILE</comment>
        <translation>Het geselecteerde bestand is alleen-lezen. 
Weet u zeker dat u dit bestand wilt vervangen?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to replace this folder?</source>
        <comment>IDS_DD_SURE_REPLACE_FOLDER</comment>
        <translation>De geselecteerde map is alleen-lezen. 
Weet u zeker dat u deze map wilt vervangen?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to replace the selected items?</source>
        <comment>IDS_DD_READ_REPLACE</comment>
        <translation>De huidige items zijn alleen-lezen. 
Weet u zeker dat u de geselecteerde items wilt vervangen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>IDS_DD_DELETE</comment>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <comment>IDS_DD_MOVE_TO_TRASH</comment>
        <translation>Naar prullenbak verplaatsen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DD_CANCEL</comment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Alles overslaan</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Alles vervangen</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>This entry is a link</source>
        <comment>IDS_DD_THIS_ENTRY_LINK</comment>
        <translation>Dit item is een koppeling</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_DD_COMPUTING</comment>
        <translation>Berekenen...</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Mapnaam:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Bestandsnaam:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <comment>IDS_DD_DATE_MODIFIED</comment>
        <translation>Gewijzigd op:</translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>IDS_DD_SIZE</comment>
        <translation>Grootte:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <comment>IDS_DD_FILES_COUNT</comment>
        <translation>Aantal bestanden:</translation>
    </message>
    <message>
        <source>Folders count:</source>
        <comment>IDS_DD_FOLDERS_COUNT</comment>
        <translation>Aantal mappen:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <comment>IDS_DD_TOTAL_SIZE</comment>
        <translation>Totale grootte:</translation>
    </message>
</context>
<context>
    <name>CDesktopOpener</name>
    <message>
        <source>xdg-open crashed</source>
        <translation>xdg-open is vastgelopen</translation>
    </message>
    <message>
        <source>xdg-open exited with code %1</source>
        <translation>xdg-open is beëindigd met code %1</translation>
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
        <translation>Bestandssysteem (%1)</translation>
    </message>
    <message>
        <source>%1 Filesystem</source>
        <translation>%1-bestandssysteem</translation>
    </message>
</context>
<context>
    <name>CDirArchItemModel</name>
    <message>
        <source>Name</source>
        <comment>IDS_DIR_NAME</comment>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>IDS_DIR_SIZE</comment>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>IDS_DIR_OTHER</comment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <comment>IDS_DIR_DATE_MODIFIED</comment>
        <translation>Gewijzigd op</translation>
    </message>
</context>
<context>
    <name>CEncryptionWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Archive is partially encrypted.</source>
        <translation>Het archief is gedeeltelijk versleuteld.</translation>
    </message>
    <message>
        <source>Some files in this archive are NOT password-protected.</source>
        <translation>Sommige bestanden in dit archief zijn NIET met een wachtwoord beveiligd.</translation>
    </message>
    <message>
        <source>Those files could have been added or replaced without proper authorization. </source>
        <translation>Die bestanden kunnen zonder toestemming zijn toegevoegd of vervangen. </translation>
    </message>
    <message>
        <source>They do not have secure icons and will be highlighted with red color.</source>
        <translation>Ze hebben geen beveiligingspictogram en worden rood gemarkeerd.</translation>
    </message>
    <message>
        <source>Thanks for the warning, continue</source>
        <translation>Bedankt voor de waarschuwing, doorgaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Fout</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Uitpakken en fouten negeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Show as HTML</source>
        <comment>IDS_PD_HTML</comment>
        <translation>Weergeven als HTML</translation>
    </message>
</context>
<context>
    <name>CFilePropertiesWindow</name>
    <message>
        <source>properties</source>
        <comment>IDS_FP_PROPERTIES</comment>
        <translation>eigenschappen</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_FP_COMPUTING</comment>
        <translation>Berekenen...</translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>IDS_FP_DRIVE</comment>
        <translation>Station</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_FOLDER</comment>
        <translation>Bestandsmap</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_PRPERTIES</comment>
        <translation>Bestandsmap</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>IDS_FP_FILE</comment>
        <translation>%1-bestand</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln bestand</numerusform>
            <numerusform>%Ln bestanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln map</numerusform>
            <numerusform>%Ln mappen</numerusform>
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
        <translation>Het bestand bestaat al. Vervangen?</translation>
    </message>
    <message>
        <source>New file:</source>
        <translation>Nieuw bestand:</translation>
    </message>
    <message>
        <source>Original file:</source>
        <translation>Oorspronkelijk bestand:</translation>
    </message>
    <message>
        <source>Replace original file 
with new one</source>
        <translation>Oorspronkelijk bestand 
vervangen door het nieuwe</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Alles vervangen</translation>
    </message>
    <message>
        <source>Keep original file 
and skip new</source>
        <translation>Oorspronkelijk bestand behouden 
en nieuwe overslaan</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Alles overslaan</translation>
    </message>
    <message>
        <source>Keep original file 
and rename new</source>
        <translation>Oorspronkelijk bestand behouden 
en nieuwe hernoemen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Rename all</source>
        <translation>Alles hernoemen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Folder with same name already exists</source>
        <comment>IDS_FRD_DIR_HEADER</comment>
        <translation>Er bestaat al een map met dezelfde naam</translation>
    </message>
    <message>
        <source>Original folder:</source>
        <comment>IDS_FDR_DIR_ORIGINAL_FILE</comment>
        <translation>Oorspronkelijke map:</translation>
    </message>
    <message>
        <source>Replace original folder 
with new file</source>
        <comment>IDS_FRD_DIR_REPLACE_LABEL</comment>
        <translation>Oorspronkelijke map 
vervangen door het nieuwe bestand</translation>
    </message>
    <message>
        <source>Keep original folder 
and skip new file</source>
        <comment>IDS_FRD_DIR_KEEP_LABEL</comment>
        <translation>Oorspronkelijke map behouden 
en nieuw bestand overslaan</translation>
    </message>
    <message>
        <source>Keep original folder 
and rename new file</source>
        <comment>IDS_FRD_DIR_RENAME_LABEL</comment>
        <translation>Oorspronkelijke map behouden 
en nieuw bestand hernoemen</translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>Zq Help</source>
        <translation>Zq Help</translation>
    </message>
</context>
<context>
    <name>CItemExistsDlg</name>
    <message>
        <source>Are you sure?</source>
        <translation>Weet u het zeker?</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Mapnaam</translation>
    </message>
    <message>
        <source>Folder already exists.</source>
        <translation>De map bestaat al.</translation>
    </message>
    <message>
        <source>Extract anyway?</source>
        <translation>Toch uitpakken?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Naam wijzigen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Item already exists.</source>
        <comment>IED_ITEM_EXISTS</comment>
        <translation>Het item bestaat al.</translation>
    </message>
    <message>
        <source>Replace existing item?</source>
        <comment>IED_QUESTION_REPLACE</comment>
        <translation>Bestaand item vervangen?</translation>
    </message>
</context>
<context>
    <name>CMoveFilesDlg</name>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to move this folder?</source>
        <comment>IDS_DD_SURE_MOVE_FOLDER</comment>
        <translation>De geselecteerde map is alleen-lezen. 
Weet u zeker dat u deze map wilt verplaatsen?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to move this file?</source>
        <comment>IDS_DD_MOVE_FILE</comment>
        <translation>Het geselecteerde bestand is alleen-lezen. 
Weet u zeker dat u dit bestand wilt verplaatsen?</translation>
    </message>
</context>
<context>
    <name>CNewArchiveNameDlg</name>
    <message>
        <source>This archive already exists</source>
        <translation>Dit archief bestaat al</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Bestandsnaam:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Gewijzigd:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Grootte:</translation>
    </message>
    <message>
        <source>Suggested name:</source>
        <translation>Voorgestelde naam:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>COpenActionDlg</name>
    <message>
        <source>Remember my choice and never ask again</source>
        <translation>Mijn keuze onthouden en niet meer vragen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Set default action...</source>
        <comment>IDS_OPENACTIONDLG_CPP_OA_LINK</comment>
        <translation>Standaardactie instellen...</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) selected</source>
        <translation>
            <numerusform>%n map geselecteerd</numerusform>
            <numerusform>%n mappen geselecteerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>%n bestand geselecteerd</numerusform>
            <numerusform>%n bestanden geselecteerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>%n item geselecteerd</numerusform>
            <numerusform>%n items geselecteerd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archive(s) selected</source>
        <translation>
            <numerusform>%n archief geselecteerd</numerusform>
            <numerusform>%n archieven geselecteerd</numerusform>
        </translation>
    </message>
    <message>
        <source>Always extract to existing folder</source>
        <translation>Altijd uitpakken naar een bestaande map</translation>
    </message>
    <message>
        <source>View in Zq</source>
        <translation>Bekijken in Zq</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Separate Folders</source>
        <translation>Aparte mappen</translation>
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
        <translation>Nieuwe map...</translation>
    </message>
    <message>
        <source>Existing folder...</source>
        <translation>Bestaande map...</translation>
    </message>
    <message>
        <source>Extract to </source>
        <translation>Uitpakken naar </translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Waar kan ik het wachtwoord krijgen?</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Wachtwoord vereist</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <comment>IDS_PD_WRONG_PASSWORD</comment>
        <translation>Onjuist wachtwoord, probeer het opnieuw</translation>
    </message>
    <message>
        <source>Archive is password protected!</source>
        <comment>IDS_PD_PASSWORD_PROTECTED</comment>
        <translation>Het archief is met een wachtwoord beveiligd!</translation>
    </message>
    <message>
        <source>Archive name: </source>
        <comment>IDS_PD_FILENAME</comment>
        <translation>Archiefnaam: </translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Bestandsnaam: </translation>
    </message>
</context>
<context>
    <name>CProgressDlgManager</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Kan het bestand niet lezen of schrijven</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Er is iets misgegaan en het volgende bestand kan niet worden geopend</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Er is iets misgegaan en het volgende bestand kan niet worden gelezen</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Er is iets misgegaan en het volgende bestand kan niet worden geschreven</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was left unchanged.</source>
        <translation>Het archief &quot;%1&quot; is ongewijzigd gebleven.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was not created.</source>
        <translation>Het archief &quot;%1&quot; is niet gemaakt.</translation>
    </message>
    <message>
        <source>Files extracted to &quot;%1&quot; before the stop: %2</source>
        <translation>Bestanden uitgepakt naar &quot;%1&quot; vóór het stoppen: %2</translation>
    </message>
    <message>
        <source>Files copied to &quot;%1&quot; before the stop: %2</source>
        <translation>Bestanden gekopieerd naar &quot;%1&quot; vóór het stoppen: %2</translation>
    </message>
    <message>
        <source>Files moved to &quot;%1&quot; before the stop: %2</source>
        <translation>Bestanden verplaatst naar &quot;%1&quot; vóór het stoppen: %2</translation>
    </message>
</context>
<context>
    <name>CRepackDlg</name>
    <message>
        <source>File in the archive has been changed.</source>
        <comment>IDS_RD_WARNING</comment>
        <translation>Een bestand in het archief is gewijzigd.</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Bestandsnaam:</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <comment>IDS_RD_ARCNAME</comment>
        <translation>Archiefnaam:</translation>
    </message>
    <message>
        <source>Would you like to save the edited file to the archive?</source>
        <comment>IDS_RD_REQUEST</comment>
        <translation>Wilt u het bewerkte bestand in het archief opslaan?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
</context>
<context>
    <name>CRepackProtectedDlg</name>
    <message>
        <source>This archive is password protected!</source>
        <translation>Dit archief is met een wachtwoord beveiligd!</translation>
    </message>
    <message>
        <source>Some files in this archive are protected with password.</source>
        <translation>Sommige bestanden in dit archief zijn met een wachtwoord beveiligd.</translation>
    </message>
    <message>
        <source>Would you like to encrypt these new files you are going to add to the archive?</source>
        <translation>Wilt u de nieuwe bestanden die u aan het archief toevoegt versleutelen?</translation>
    </message>
    <message>
        <source>Yes, and I want to use old password</source>
        <translation>Ja, met het oude wachtwoord</translation>
    </message>
    <message>
        <source>I want to re-encrypt all files with new password</source>
        <translation>Alle bestanden opnieuw versleutelen met een nieuw wachtwoord</translation>
    </message>
    <message>
        <source>I want to add new files with their own password</source>
        <translation>Nieuwe bestanden toevoegen met een eigen wachtwoord</translation>
    </message>
    <message>
        <source>Skip encryption, add files without protection</source>
        <translation>Versleuteling overslaan, bestanden zonder beveiliging toevoegen</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Wachtwoord toevoegen</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Wachtwoord tonen</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Onjuist wachtwoord, alleen Latijnse tekens zijn toegestaan</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Het wachtwoord mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>De tekens van het wachtwoord zijn toegestaan</translation>
    </message>
</context>
<context>
    <name>CScrollImage</name>
    <message>
        <source>%1   [page %2 of %3]</source>
        <translation>%1   [pagina %2 van %3]</translation>
    </message>
</context>
<context>
    <name>CShowModeButton</name>
    <message>
        <source>Show files in Zq</source>
        <comment>SFM_Zq_MANAGER</comment>
        <translation>Bestanden tonen in Zq</translation>
    </message>
    <message>
        <source>Show files in File Manager</source>
        <comment>SFM_FILE_MANAGER</comment>
        <translation>Bestanden tonen in bestandsbeheerder</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>Test archive</source>
        <translation>Archief testen</translation>
    </message>
    <message>
        <source>Select another archive</source>
        <translation>Ander archief selecteren</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Checking archive...</source>
        <translation>Archief controleren...</translation>
    </message>
    <message>
        <source>File is not an archive or is broken.</source>
        <translation>Het bestand is geen archief of is beschadigd.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Ongeldig wachtwoord.</translation>
    </message>
    <message>
        <source>Seems like archive is ok.</source>
        <translation>Het archief lijkt in orde.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read.</source>
        <translation>Het archief is beschadigd: &quot;%1&quot; kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read (%2).</source>
        <translation>Het archief is beschadigd: &quot;%1&quot; kan niet worden gelezen (%2).</translation>
    </message>
    <message>
        <source>Archive is damaged. Entries that cannot be read: %1.</source>
        <translation>Het archief is beschadigd. Items die niet kunnen worden gelezen: %1.</translation>
    </message>
    <message>
        <source>Entries that cannot be read: %1.</source>
        <translation>Items die niet kunnen worden gelezen: %1.</translation>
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
        <translation>West-Europees</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Centraal-Europees</translation>
    </message>
    <message>
        <source>Southern European</source>
        <translation>Zuid-Europees</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Baltisch</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>Noords</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>Keltisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turks</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamees</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cyrillisch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grieks</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreeuws</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinees</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japans</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreaans</translation>
    </message>
    <message>
        <source>Select codepage</source>
        <translation>Codetabel selecteren</translation>
    </message>
</context>
<context>
    <name>CUnarcMan</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Kan het bestand niet lezen of schrijven</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Er is iets misgegaan en het volgende bestand kan niet worden geopend</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Er is iets misgegaan en het volgende bestand kan niet worden gelezen</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Er is iets misgegaan en het volgende bestand kan niet worden geschreven</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Afbreken</translation>
    </message>
</context>
<context>
    <name>CUpdateAvailableDlg</name>
    <message>
        <source>Zq update available</source>
        <translation>Zq-update beschikbaar</translation>
    </message>
</context>
<context>
    <name>CUpdateChecker</name>
    <message>
        <source>No update server is set up for this installation.</source>
        <translation>Er is geen updateserver ingesteld voor deze installatie.</translation>
    </message>
    <message>
        <source>This build of Zq has no key to verify updates with.</source>
        <translation>Deze build van Zq heeft geen sleutel om updates te verifiëren.</translation>
    </message>
    <message>
        <source>The update server did not answer within a second.</source>
        <translation>De updateserver heeft niet binnen een seconde geantwoord.</translation>
    </message>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>De updateserver heeft niet binnen %1 seconden geantwoord.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>De updateserver kan niet worden bereikt (%1).</translation>
    </message>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation>De updateserver antwoordde met HTTP-status %1.</translation>
    </message>
    <message>
        <source>The update server&apos;s answer is not a signed update offer.</source>
        <translation>Het antwoord van de updateserver is geen ondertekend updateaanbod.</translation>
    </message>
</context>
<context>
    <name>CUpdateDownloadedDlg</name>
    <message>
        <source>Zq update downloaded</source>
        <translation>Zq-update gedownload</translation>
    </message>
</context>
<context>
    <name>CUpdateUnavailableDlg</name>
    <message>
        <source>Zq Update</source>
        <translation>Zq-update</translation>
    </message>
    <message>
        <source>You are using the latest version, update is not required.</source>
        <translation>U gebruikt de nieuwste versie, bijwerken is niet nodig.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The check for updates could not be made.</source>
        <translation>Er kon niet op updates worden gecontroleerd.</translation>
    </message>
</context>
<context>
    <name>CUpdater</name>
    <message>
        <source>The update cannot be downloaded: Zq cannot take the lock that keeps downloads apart. Your cache folder may not be yours alone, or another user may hold the lock.</source>
        <translation>De update kan niet worden gedownload: Zq kan de vergrendeling die downloads gescheiden houdt niet verkrijgen. Uw cachemap is misschien niet alleen van u, of een andere gebruiker houdt de vergrendeling vast.</translation>
    </message>
</context>
<context>
    <name>CWelcomeDlg</name>
    <message>
        <source>Welcome</source>
        <translation>Welkom</translation>
    </message>
</context>
<context>
    <name>CZqFileIconProvider</name>
    <message>
        <source>Symbolic link to file</source>
        <translation>Symbolische koppeling naar bestand</translation>
    </message>
    <message>
        <source>Symbolic link to folder</source>
        <translation>Symbolische koppeling naar map</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1-bestand</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Zq archive</source>
        <translation>Zq-archief</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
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
        <translation>de volumegrootte is te klein voor de inhoudslijst van het archief, die in het eerste volume moet passen: kies een volumegrootte van minstens %1 KB</translation>
    </message>
</context>
<context>
    <name>CreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <translation>Nieuwe map maken</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>Naam van de nieuwe map invoeren:</translation>
    </message>
    <message>
        <source>Unable to create folder with current name. Please enter new name.</source>
        <translation>Kan geen map met deze naam maken. Voer een nieuwe naam in.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ER</name>
    <message>
        <source>An error occurred during processing.</source>
        <translation>Er is een fout opgetreden tijdens de verwerking.</translation>
    </message>
    <message>
        <source>An exception occurred during processing.</source>
        <translation>Er is een uitzondering opgetreden tijdens de verwerking.</translation>
    </message>
    <message>
        <source>Archive is damaged or broken.</source>
        <translation>Het archief is beschadigd.</translation>
    </message>
    <message>
        <source>File too big.</source>
        <translation>Bestand te groot.</translation>
    </message>
    <message>
        <source>Can&apos;t create archive file.</source>
        <translation>Kan het archiefbestand niet aanmaken.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Onjuist wachtwoord.</translation>
    </message>
    <message>
        <source>Can&apos;t create file - access denied.</source>
        <translation>Kan het bestand niet aanmaken - toegang geweigerd.</translation>
    </message>
    <message>
        <source>Not enough free space on target disk.</source>
        <translation>Onvoldoende vrije ruimte op de doelschijf.</translation>
    </message>
    <message>
        <source>Archive version isn&apos;t supported by this version of Zq.
 Try to update Zq.</source>
        <translation>Deze archiefversie wordt niet ondersteund door deze versie van Zq.
 Werk Zq bij.</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>Kan het bestand niet lezen</translation>
    </message>
    <message>
        <source>Can&apos;t write file</source>
        <translation>Kan het bestand niet schrijven</translation>
    </message>
    <message>
        <source>Missing archive parts.</source>
        <translation>Er ontbreken delen van het archief.</translation>
    </message>
    <message>
        <source>Can&apos;t pack archive to itself.</source>
        <translation>Kan een archief niet in zichzelf inpakken.</translation>
    </message>
    <message>
        <source>This version does not support archiving of links.</source>
        <translation>Deze versie kan geen koppelingen archiveren.</translation>
    </message>
    <message>
        <source>The file is empty. It might have been downloaded incorrectly.</source>
        <translation>Het bestand is leeg. Mogelijk is het niet goed gedownload.</translation>
    </message>
    <message>
        <source>The file looks like an HTML document instead of being an archive. It might have been downloaded incorrectly.</source>
        <translation>Het bestand lijkt een HTML-document in plaats van een archief. Mogelijk is het niet goed gedownload.</translation>
    </message>
    <message>
        <source>Can&apos;t create target directory.</source>
        <translation>Kan de doelmap niet aanmaken.</translation>
    </message>
    <message>
        <source>Can&apos;t create target file.</source>
        <translation>Kan het doelbestand niet aanmaken.</translation>
    </message>
    <message>
        <source>Can&apos;t move target file.</source>
        <translation>Kan het doelbestand niet verplaatsen.</translation>
    </message>
    <message>
        <source>Broken alias target.</source>
        <translation>Het doel van de koppeling ontbreekt.</translation>
    </message>
    <message>
        <source>Can&apos;t delete target.</source>
        <translation>Kan het doel niet verwijderen.</translation>
    </message>
    <message>
        <source>Can&apos;t create empty archive.</source>
        <translation>Kan geen leeg archief aanmaken.</translation>
    </message>
    <message>
        <source>Can&apos;t extract encrypted RAR archive: RAR decryption isn&apos;t supported.</source>
        <translation>Kan een versleuteld RAR-archief niet uitpakken: RAR-ontsleuteling wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>This archive consists of several parts, each in separate file.</source>
        <translation>Dit archief bestaat uit meerdere delen, elk in een apart bestand.</translation>
    </message>
    <message>
        <source>Cannot find some parts of the archive.</source>
        <translation>Sommige delen van het archief zijn niet gevonden.</translation>
    </message>
    <message>
        <source>Try to find missing files and extract again.</source>
        <translation>Zoek de ontbrekende bestanden en pak opnieuw uit.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fout!</translation>
    </message>
    <message>
        <source>Cannot extract files from archive.</source>
        <translation>Kan geen bestanden uit het archief uitpakken.</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>Kan het archief niet openen.</translation>
    </message>
</context>
<context>
    <name>FileProperties</name>
    <message>
        <source>File Properties</source>
        <translation>Bestandseigenschappen</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Locatie:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Grootte:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Inhoud:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Gemaakt:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Gewijzigd:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Geopend:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Kenmerken:</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Alleen-lezen</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Verborgen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>GuiQuestions</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be changed in &quot;%2&quot;: %3.</source>
        <translation>Het archief &quot;%1&quot; kan niet worden gewijzigd in &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>Save the changed archive in another place?</source>
        <translation>Het gewijzigde archief op een andere plek opslaan?</translation>
    </message>
    <message>
        <source>The archive cannot be changed</source>
        <translation>Het archief kan niet worden gewijzigd</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be saved in &quot;%2&quot;: %3.</source>
        <translation>Het archief &quot;%1&quot; kan niet worden opgeslagen in &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>Choose another place?</source>
        <translation>Een andere plek kiezen?</translation>
    </message>
    <message>
        <source>The archive cannot be saved</source>
        <translation>Het archief kan niet worden opgeslagen</translation>
    </message>
</context>
<context>
    <name>GuiUsage</name>
    <message>
        <source>Usage:</source>
        <translation>Gebruik:</translation>
    </message>
    <message>
        <source>Opens the main window on the last location.</source>
        <translation>Opent het hoofdvenster op de laatste locatie.</translation>
    </message>
    <message>
        <source>The same, with the welcome dialog.</source>
        <translation>Hetzelfde, met het welkomstvenster.</translation>
    </message>
    <message>
        <source>Applies the preferred open action to the file PATH; a folder opens in the main window.</source>
        <translation>Past de voorkeursactie voor openen toe op het bestand PATH; een map wordt in het hoofdvenster geopend.</translation>
    </message>
    <message>
        <source>Opens FILE in the main window.</source>
        <translation>Opent FILE in het hoofdvenster.</translation>
    </message>
    <message>
        <source>Extracts the archives into DESTINATION; -SHOW opens it afterwards.</source>
        <translation>Pakt de archieven uit naar DESTINATION; -SHOW opent die daarna.</translation>
    </message>
    <message>
        <source>Creates ARCHIVE from the sources.</source>
        <translation>Maakt ARCHIVE van de bronnen.</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>Toont deze tekst.</translation>
    </message>
    <message>
        <source>@LIST names a UTF-8 file with one path a line. Commands, options, /welcome and /view are matched in any letter case.</source>
        <translation>@LIST noemt een UTF-8-bestand met één pad per regel. Opdrachten, opties, /welcome en /view worden herkend ongeacht hoofdletters.</translation>
    </message>
    <message>
        <source>An ARCHIVE or DESTINATION that begins with &quot;*&quot; is chosen in a dialog that starts with the rest.</source>
        <translation>Een ARCHIVE of DESTINATION die met &quot;*&quot; begint, wordt gekozen in een venster dat bij de rest begint.</translation>
    </message>
</context>
<context>
    <name>ItemFailure</name>
    <message>
        <source>RAR decryption is not available</source>
        <translation>RAR-ontsleuteling is niet beschikbaar</translation>
    </message>
    <message>
        <source>the data of this entry is damaged (CRC or size mismatch)</source>
        <translation>de gegevens van dit item zijn beschadigd (CRC of grootte klopt niet)</translation>
    </message>
    <message>
        <source>cannot open an archive part</source>
        <translation>een deel van het archief kan niet worden geopend</translation>
    </message>
    <message>
        <source>archive part not open</source>
        <translation>archiefdeel niet geopend</translation>
    </message>
    <message>
        <source>cannot read an archive part</source>
        <translation>een deel van het archief kan niet worden gelezen</translation>
    </message>
    <message>
        <source>damaged headers</source>
        <translation>beschadigde headers</translation>
    </message>
    <message>
        <source>its extended header cannot be read, so its own name is not known</source>
        <translation>de uitgebreide header kan niet worden gelezen, dus de eigen naam is niet bekend</translation>
    </message>
    <message>
        <source>a sparse file of a pax archive is not extracted</source>
        <translation>een sparse bestand van een pax-archief wordt niet uitgepakt</translation>
    </message>
    <message>
        <source>unsupported compression method</source>
        <translation>niet-ondersteunde compressiemethode</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>gegevensfout</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>CRC-fout</translation>
    </message>
    <message>
        <source>its data is not in the archive</source>
        <translation>de gegevens ervan staan niet in het archief</translation>
    </message>
    <message>
        <source>unexpected end of data</source>
        <translation>onverwacht einde van de gegevens</translation>
    </message>
    <message>
        <source>data after the end of its data</source>
        <translation>gegevens na het einde van de gegevens</translation>
    </message>
    <message>
        <source>its data is not what the archive says</source>
        <translation>de gegevens ervan zijn niet wat het archief aangeeft</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>onjuist wachtwoord</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>fout %1</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, which is outside what is extracted</source>
        <translation>het verwijst naar &quot;%1&quot;, dat buiten wat wordt uitgepakt ligt</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;: %2</source>
        <translation>het verwijst naar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, a file this extraction did not write</source>
        <translation>het verwijst naar &quot;%1&quot;, een bestand dat deze uitpakking niet heeft geschreven</translation>
    </message>
    <message>
        <source>self-linked directory</source>
        <translation>map die naar zichzelf verwijst</translation>
    </message>
    <message>
        <source>%1 bytes read where the archive says %2</source>
        <translation>%1 bytes gelezen waar het archief %2 aangeeft</translation>
    </message>
    <message>
        <source>its data overlaps that of &quot;%1&quot;</source>
        <translation>de gegevens overlappen die van &quot;%1&quot;</translation>
    </message>
    <message>
        <source>its local header names it &quot;%1&quot;</source>
        <translation>de lokale header noemt het &quot;%1&quot;</translation>
    </message>
    <message>
        <source>its data does not decode or fails its check</source>
        <translation>de gegevens zijn niet te decoderen of falen voor de controle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored under the same name</source>
        <translation>&quot;%1&quot; is onder dezelfde naam opgeslagen</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>de naam bevat een NUL-teken</translation>
    </message>
    <message>
        <source>its path holds an empty name</source>
        <translation>het pad bevat een lege naam</translation>
    </message>
    <message>
        <source>its path leads outside the destination folder</source>
        <translation>het pad leidt buiten de doelmap</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link out of the destination folder</source>
        <translation>het pad leidt via een symbolische koppeling buiten de doelmap</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link whose target does not exist</source>
        <translation>het pad leidt via een symbolische koppeling waarvan het doel niet bestaat</translation>
    </message>
    <message>
        <source>devices and FIFOs are not extracted</source>
        <translation>apparaten en FIFO&apos;s worden niet uitgepakt</translation>
    </message>
    <message>
        <source>an earlier item of the same name was extracted and is kept</source>
        <translation>een eerder item met dezelfde naam is uitgepakt en blijft behouden</translation>
    </message>
    <message>
        <source>a folder holds the name</source>
        <translation>een map heeft deze naam</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is a file that an earlier item was extracted to, which is kept</source>
        <translation>de map &quot;%1&quot; is een bestand waarnaar een eerder item is uitgepakt, en dat blijft behouden</translation>
    </message>
    <message>
        <source>no password was given</source>
        <translation>er is geen wachtwoord opgegeven</translation>
    </message>
    <message>
        <source>password verifier mismatch</source>
        <translation>de wachtwoordcontrolewaarde komt niet overeen</translation>
    </message>
    <message>
        <source>damaged data, or a wrong password</source>
        <translation>beschadigde gegevens, of een onjuist wachtwoord</translation>
    </message>
    <message>
        <source>%1, or a wrong password</source>
        <translation>%1, of een onjuist wachtwoord</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>beschadigde header</translation>
    </message>
    <message>
        <source>its extended header is damaged</source>
        <translation>de uitgebreide header is beschadigd</translation>
    </message>
    <message>
        <source>no tar header before byte %1</source>
        <translation>geen tar-header vóór byte %1</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 bij byte %2</translation>
    </message>
    <message>
        <source>unexpected end of archive</source>
        <translation>onverwacht einde van het archief</translation>
    </message>
    <message>
        <source>unknown file type %1, not extracted</source>
        <translation>onbekend bestandstype %1, niet uitgepakt</translation>
    </message>
    <message>
        <source>the start of the archive is missing</source>
        <translation>het begin van het archief ontbreekt</translation>
    </message>
</context>
<context>
    <name>MoveFilesDlg</name>
    <message>
        <source>Move</source>
        <translation>Verplaatsen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Move all</source>
        <translation>Alles verplaatsen</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Alles overslaan</translation>
    </message>
</context>
<context>
    <name>MyMain</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Het bestand kan niet worden geopend.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Deze snelkoppeling werkt niet meer goed en wordt uit de lijst met recente archieven verwijderd.</translation>
    </message>
    <message>
        <source>File or folder &quot;%1&quot; not found.</source>
        <translation>Bestand of map &quot;%1&quot; niet gevonden.</translation>
    </message>
    <message>
        <source>ZqManager: cannot connect to the X display &quot;%1&quot;.</source>
        <translation>ZqManager: kan geen verbinding maken met het X-scherm &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>NewArchiveDlg</name>
    <message>
        <source>New archive parameters</source>
        <translation>Parameters van nieuw archief</translation>
    </message>
    <message>
        <source>Select archive name and options</source>
        <translation>Archiefnaam en opties selecteren</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Archive format</source>
        <translation>Archiefindeling</translation>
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
        <translation>Archief splitsen</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Wachtwoord toevoegen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show symbols</source>
        <translation>Tekens tonen</translation>
    </message>
    <message>
        <source>Compression mode</source>
        <translation>Compressiemodus</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Meer opties</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Starten!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Zq Settings</source>
        <translation>Zq-instellingen</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Archive Password</source>
        <translation>Archiefwachtwoord</translation>
    </message>
    <message>
        <source>This archive is password protected!</source>
        <translation>Dit archief is met een wachtwoord beveiligd!</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <translation>Archiefnaam:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Bestandsnaam:</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Vraag de maker van het archief om het wachtwoord om verder te gaan.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>tekens tonen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>PasswordVerifyDlg</name>
    <message>
        <source>Password verify</source>
        <translation>Wachtwoord bevestigen</translation>
    </message>
    <message>
        <source>Verify archive password</source>
        <translation>Archiefwachtwoord bevestigen</translation>
    </message>
    <message>
        <source>Entered text does not match archive password</source>
        <translation>De ingevoerde tekst komt niet overeen met het archiefwachtwoord</translation>
    </message>
    <message>
        <source>Please type the password again</source>
        <translation>Typ het wachtwoord opnieuw</translation>
    </message>
    <message>
        <source>This archive will be encrypted with password.</source>
        <translation>Dit archief wordt met een wachtwoord versleuteld.</translation>
    </message>
    <message>
        <source>You will need to know the password to open the archive later.</source>
        <translation>U hebt het wachtwoord later nodig om het archief te openen.</translation>
    </message>
    <message>
        <source>Please make sure you memorize or write it down somewhere.</source>
        <translation>Zorg ervoor dat u het onthoudt of ergens opschrijft.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Archives (</source>
        <translation>Archieven (</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle bestanden</translation>
    </message>
    <message>
        <source>Choose archive</source>
        <comment>IDS_TOOLS_CHOOSE_ARCHIVE</comment>
        <translation>Archief kiezen</translation>
    </message>
    <message>
        <source>bytes</source>
        <comment>IDS_BYTES</comment>
        <translation>bytes</translation>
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
        <translation>Archiveren...</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <comment>IDS_BW_EXTRACTING</comment>
        <translation>Uitpakken...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <comment>IDS_BW_COPYING</comment>
        <translation>Kopiëren...</translation>
    </message>
    <message>
        <source>Moving...</source>
        <comment>IDS_BW_MOVING</comment>
        <translation>Verplaatsen...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <comment>IDS_BW_DELETING</comment>
        <translation>Verwijderen...</translation>
    </message>
    <message>
        <source>Repacking...</source>
        <comment>IDS_BW_REPACKING</comment>
        <translation>Opnieuw inpakken...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_ARCHIVING_OF</comment>
        <translation>Archiveren (%1 van %2)...</translation>
    </message>
    <message>
        <source>Extracting (%1 of %2)...</source>
        <comment>IDS_BW_EXTRACTING_OF</comment>
        <translation>Uitpakken (%1 van %2)...</translation>
    </message>
    <message>
        <source>Copying (%1 of %2)...</source>
        <comment>IDS_BW_COPYING_OF</comment>
        <translation>Kopiëren (%1 van %2)...</translation>
    </message>
    <message>
        <source>Moving (%1 of %2)...</source>
        <comment>IDS_BW_MOVING_OF</comment>
        <translation>Verplaatsen (%1 van %2)...</translation>
    </message>
    <message>
        <source>Deleting (%1 of %2)...</source>
        <comment>IDS_BW_DELETING_OF</comment>
        <translation>Verwijderen (%1 van %2)...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_REPACKING_OF</comment>
        <translation>Archiveren (%1 van %2)...</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_ARCHIVING_ONE</comment>
        <translation>Archiveren: %1</translation>
    </message>
    <message>
        <source>Extracting: %1</source>
        <comment>IDS_BW_EXTRACTING_ONE</comment>
        <translation>Uitpakken: %1</translation>
    </message>
    <message>
        <source>Copying: %1</source>
        <comment>IDS_BW_COPYING_ONE</comment>
        <translation>Kopiëren: %1</translation>
    </message>
    <message>
        <source>Moving: %1</source>
        <comment>IDS_BW_MOVING_ONE</comment>
        <translation>Verplaatsen: %1</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <comment>IDS_BW_DELETING_ONE</comment>
        <translation>Verwijderen: %1</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_REPACKING_ONE</comment>
        <translation>Archiveren: %1</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <comment>IDS_BW_COMPRESSED_SIZE</comment>
        <translation>Gecomprimeerde grootte:</translation>
    </message>
    <message>
        <source>Extracted size:</source>
        <comment>IDS_BW_EXTRACTED_SIZE</comment>
        <translation>Uitgepakte grootte:</translation>
    </message>
    <message>
        <source>Copied size:</source>
        <comment>IDS_BW_COPIED_SIZE</comment>
        <translation>Gekopieerde grootte:</translation>
    </message>
    <message>
        <source>Moved size:</source>
        <comment>IDS_BW_MOVED_SIZE</comment>
        <translation>Verplaatste grootte:</translation>
    </message>
    <message>
        <source>Deleted size:</source>
        <comment>IDS_BW_DELETED_SIZE</comment>
        <translation>Verwijderde grootte:</translation>
    </message>
    <message>
        <source>Repacked size:</source>
        <comment>IDS_BW_REPACKED_SIZE</comment>
        <translation>Opnieuw ingepakte grootte:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <comment>IDS_BW_ORIGINAL_SIZE</comment>
        <translation>Oorspronkelijke grootte:</translation>
    </message>
    <message>
        <source>Unpacked size:</source>
        <comment>IDS_UNPACKED_SIZE</comment>
        <translation>Ongecomprimeerde grootte:</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_ARCHIVENG_COMPLETED</comment>
        <translation>Archiveren voltooid</translation>
    </message>
    <message>
        <source>Extracting completed</source>
        <comment>IDS_BW_EXTRACTING_COMPLETED</comment>
        <translation>Uitpakken voltooid</translation>
    </message>
    <message>
        <source>Copying completed</source>
        <comment>IDS_BW_COPYING_COMPLETED</comment>
        <translation>Kopiëren voltooid</translation>
    </message>
    <message>
        <source>Moving completed</source>
        <comment>IDS_BW_MOVING_COMPLETED</comment>
        <translation>Verplaatsen voltooid</translation>
    </message>
    <message>
        <source>Deleting completed</source>
        <comment>IDS_BW_DELETING_COMPLETED</comment>
        <translation>Verwijderen voltooid</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_REPACKING_COMPLETED</comment>
        <translation>Archiveren voltooid</translation>
    </message>
    <message>
        <source>Building files list</source>
        <comment>IDS_FCMW_BUILDING_FILES_LIST</comment>
        <translation>Bestandslijst opbouwen</translation>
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
        <translation>het is gewijzigd terwijl het werd gelezen</translation>
    </message>
</context>
<context>
    <name>SpecialFileKind</name>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>een benoemde pipe, geen gewoon bestand</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>een socket, geen gewoon bestand</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>een tekenapparaat, geen gewoon bestand</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>een blokapparaat, geen gewoon bestand</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>File name too long</source>
        <translation>Bestandsnaam is te lang</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Bewerking niet toegestaan</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Geen ruimte meer over op het apparaat</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Schijfquotum overschreden</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Alleen-lezen bestandssysteem</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Bestand of map bestaat niet</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Is geen map</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Is een map</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Bestand bestaat al</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Invoer-/uitvoerfout</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Te veel niveaus van symbolische koppelingen</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Bestand is te groot</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Ongeldig argument</translation>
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
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>IDS_BPD_COMPLETED</comment>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Niet geschreven:</translation>
    </message>
    <message numerus="yes">
        <source>with %n error(s)</source>
        <translation>
            <numerusform>met %n fout</numerusform>
            <numerusform>met %n fouten</numerusform>
        </translation>
    </message>
    <message>
        <source>Calculating...</source>
        <comment>IDS_BPD_CALCULATING</comment>
        <translation>Berekenen...</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuut</numerusform>
            <numerusform>%n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>IDS_PBD_RESUME</comment>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>IDS_BPD_PAUSE</comment>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <comment>IDS_BPD_ARE_YOU_SURE</comment>
        <translation>Weet u zeker dat u wilt afbreken?</translation>
    </message>
    <message>
        <source>Error extracting %1</source>
        <translation>Fout bij uitpakken van %1</translation>
    </message>
    <message>
        <source>Extraction error</source>
        <translation>Fout bij uitpakken</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Wachtwoord vereist</translation>
    </message>
    <message>
        <source>Finished with errors</source>
        <translation>Beëindigd met fouten</translation>
    </message>
</context>
<context>
    <name>ZqARC</name>
    <message>
        <source>&amp;Open &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_OPEN</comment>
        <translation>&quot;%1&quot; &amp;openen</translation>
    </message>
    <message>
        <source>Extract &amp;here</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>&amp;Hier uitpakken</translation>
    </message>
    <message>
        <source>&amp;Extract to &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_TO</comment>
        <translation>&amp;Uitpakken naar &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Extract to &amp;new folder...</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Uitpakken naar &amp;nieuwe map...</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zip&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Archief &quot;%1.&amp;zip&quot; maken</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zq&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_Zq</comment>
        <translation>Archief &quot;%1.&amp;zq&quot; maken</translation>
    </message>
    <message>
        <source>Create custom &amp;archive...</source>
        <comment>IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE</comment>
        <translation>Aangepast &amp;archief maken...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>IDS_DRAG_DROP_COPY</comment>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <comment>IDS_DRAG_DROP_MOVE</comment>
        <translation>&amp;Verplaatsen</translation>
    </message>
    <message>
        <source>Create &amp;shortcut here</source>
        <comment>IDS_DRAG_DROP_CREATE_LINK_HERE</comment>
        <translation>&amp;Snelkoppeling hier maken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Can&apos;t rename &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_CANNOTRENAME</comment>
        <translation>Kan naam niet wijzigen van &lt;</translation>
    </message>
    <message>
        <source>&gt; to &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_TO</comment>
        <translation>&gt; in &lt;</translation>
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
        <translation>Apparaten</translation>
    </message>
    <message>
        <source>Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files</source>
        <comment>IDS_STATUS_BAR_STR</comment>
        <translation>Geselecteerd:    %1    in    %2    item(s).        Totaal:    %3    mappen    %4   in    %5    bestanden</translation>
    </message>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Waar kan ik het wachtwoord krijgen?</translation>
    </message>
    <message>
        <source>Choose files</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_FILES</comment>
        <translation>Bestanden kiezen</translation>
    </message>
    <message>
        <source>The archive the items were copied from cannot be opened.</source>
        <translation>Het archief waaruit de items zijn gekopieerd kan niet worden geopend.</translation>
    </message>
    <message>
        <source>The copied items are no longer in the archive.</source>
        <translation>De gekopieerde items staan niet meer in het archief.</translation>
    </message>
    <message>
        <source>&amp;System menu</source>
        <comment>IDS_Zq_ARC_SYSTEM_MENU</comment>
        <translation>&amp;Systeemmenu</translation>
    </message>
    <message>
        <source>Extract to separate folders</source>
        <comment>IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Uitpakken naar aparte mappen</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCLASS</comment>
        <translation>Uitpakken naar</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCALSS</comment>
        <translation>Uitpakken naar</translation>
    </message>
    <message>
        <source>Choose extraction directory</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_EXTRACTION_DIR</comment>
        <translation>Map kiezen om uit te pakken</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>IDS_ZqARCCLASS_NEW_FOLDER</comment>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>IDS_Zq_ARC_CLASS_WARNING</comment>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>No program could open the file.</source>
        <translation>Geen enkel programma kon het bestand openen.</translation>
    </message>
    <message>
        <source>The file browser could not be started.</source>
        <translation>De bestandsbrowser kon niet worden gestart.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>The terminal could not be started.</source>
        <translation>De terminal kon niet worden gestart.</translation>
    </message>
    <message>
        <source>External editor is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_EDITOR_MISSING</comment>
        <translation>Er is geen externe editor ingesteld. Wilt u die nu instellen?</translation>
    </message>
    <message>
        <source>External viewer is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_VIEWER_MISSING</comment>
        <translation>Er is geen externe viewer ingesteld. Wilt u die nu instellen?</translation>
    </message>
    <message>
        <source>The external editor could not be started.</source>
        <translation>De externe editor kon niet worden gestart.</translation>
    </message>
    <message>
        <source>The external viewer could not be started.</source>
        <translation>De externe viewer kon niet worden gestart.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Het bestand kan niet worden geopend.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Deze snelkoppeling werkt niet meer goed en wordt uit de lijst met recente archieven verwijderd.</translation>
    </message>
    <message>
        <source>Path is not correct</source>
        <translation>Het pad is onjuist</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <comment>IDS_PDF_WRONG_PASSWORD</comment>
        <translation>Onjuist wachtwoord</translation>
    </message>
    <message>
        <source>Cannot open file, the password does not match</source>
        <comment>IDS_PDF_PASSWORD_DOES_NOT_MATCH</comment>
        <translation>Kan het bestand niet openen, het wachtwoord komt niet overeen</translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Bestandsnaam: </translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>IDS_PREVIEW_FILE_NAME</comment>
        <translation>Bestandsnaam:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <comment>IDS_PREVIEW_FOLDER_NAME</comment>
        <translation>Mapnaam:</translation>
    </message>
    <message>
        <source>Save the new archive as</source>
        <translation>Nieuw archief opslaan als</translation>
    </message>
    <message>
        <source>The changed file was not saved into the archive. Your changes are kept in &quot;%1&quot;; you will be asked again when you return to this window.</source>
        <comment>IDS_EDITED_FILE_NOT_SAVED</comment>
        <translation>Het gewijzigde bestand is niet in het archief opgeslagen. Uw wijzigingen staan in &quot;%1&quot;; dit wordt opnieuw gevraagd wanneer u naar dit venster terugkeert.</translation>
    </message>
    <message>
        <source>Extract</source>
        <comment>IDS_EXTRACT_ZqARCClass</comment>
        <translation>Uitpakken</translation>
    </message>
    <message>
        <source>Extract %1 archives</source>
        <comment>IDS_EXTRACT_ITEMS</comment>
        <translation>%1 archieven uitpakken</translation>
    </message>
    <message>
        <source>Separate folders</source>
        <comment>IDS_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Aparte mappen</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>IDS_ACTIONS_ADD</comment>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>&amp;Add to archive</source>
        <comment>IDS_ACTIONS_ADD_TO_ARC</comment>
        <translation>&amp;Aan archief toevoegen</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>IDS_MAIN_TOOL_BAR_ADD_ICON</comment>
        <translation>Maken</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <comment>IDS_CREATE_ARCHIVE_MENU_BAR</comment>
        <translation>Archief &amp;maken</translation>
    </message>
    <message>
        <source>Codepage: %1</source>
        <comment>IDS_Zq_ARC_CLASS_CODEPAGE</comment>
        <translation>Codetabel: %1</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>IDS_SHOW_PREVIEW</comment>
        <translation>Voorbeeld tonen</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <comment>IDS_HIDE_PREVIEW</comment>
        <translation>Voorbeeld verbergen</translation>
    </message>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot;: the folder &quot;%2&quot; cannot be written.</source>
        <translation>Kan map &quot;%1&quot; niet maken: er kan niet worden geschreven in de map &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Damaged entries: %1</source>
        <translation>Beschadigde items: %1</translation>
    </message>
    <message>
        <source>Waiting for another operation on this archive to end</source>
        <translation>Wachten tot een andere bewerking van dit archief is voltooid</translation>
    </message>
    <message>
        <source>Another operation is using this archive</source>
        <translation>Een andere bewerking gebruikt dit archief</translation>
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
        <translation>Naam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Gewijzigd</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Packed</source>
        <translation>Ingepakt</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Beveiligd</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Uitpakken</translation>
    </message>
    <message>
        <source>View as HTML</source>
        <translation>Als HTML bekijken</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Bestandsnaam:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <translation>Gewijzigd op:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Grootte:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Auto-preview</source>
        <translation>Automatisch voorbeeld</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <translation>Onjuist wachtwoord, probeer het opnieuw</translation>
    </message>
    <message>
        <source>To continue you have to ask the PDF&apos;s creator for the password.</source>
        <translation>Vraag de maker van de pdf om het wachtwoord om verder te gaan.</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Vraag de maker van het archief om het wachtwoord om verder te gaan.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>tekens tonen</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Recent archives</source>
        <translation>Recente archieven</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <translation>&amp;Opdrachten</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>Uitpakken naar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Maken</translation>
    </message>
    <message>
        <source>Create archive</source>
        <translation>Archief maken</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Extract Selected</source>
        <translation>Selectie uitpakken</translation>
    </message>
    <message>
        <source>&amp;About Zq</source>
        <translation>&amp;Over Zq</translation>
    </message>
    <message>
        <source>About Zq</source>
        <translation>Over Zq</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;Open archive</source>
        <translation>Archief &amp;openen</translation>
    </message>
    <message>
        <source>Open archive</source>
        <translation>Archief openen</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <translation>Archief &amp;maken</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>&amp;Uitpakken</translation>
    </message>
    <message>
        <source>Extract archive</source>
        <translation>Archief uitpakken</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Bestandskoppeling</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>Controleren op &amp;updates</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Naam wijzigen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Ver&amp;wijderen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Create new folder</source>
        <translation>Nieuwe map ma&amp;ken</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Nieuwe map maken</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>Uit&amp;voeren</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Uitvoeren</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Instellingen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Feedback versturen</translation>
    </message>
    <message>
        <source>&amp;Tell us what you think</source>
        <translation>&amp;Vertel ons wat u ervan vindt</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Vertel ons wat u ervan vindt</translation>
    </message>
    <message>
        <source>Propertie&amp;s</source>
        <translation>&amp;Eigenschappen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Kn&amp;ippen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Ref&amp;resh</source>
        <translation>Ve&amp;rnieuwen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Extract here</source>
        <translation>Hier uitpakken</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Aangepast...</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>Extract to new folder</source>
        <translation>Uitpakken naar nieuwe map</translation>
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
        <translation>Tonen in &amp;bestandsbrowser</translation>
    </message>
    <message>
        <source>Show in file browser</source>
        <translation>Tonen in bestandsbrowser</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Test archive</source>
        <translation>Archief &amp;testen</translation>
    </message>
    <message>
        <source>Test archive</source>
        <translation>Archief testen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Calculate folder size</source>
        <translation>Mapgrootte berekenen</translation>
    </message>
    <message>
        <source>Name in Standard Folder</source>
        <translation>Naam in standaardmap</translation>
    </message>
    <message>
        <source>Run conso&amp;le here</source>
        <translation>&amp;Terminal hier openen</translation>
    </message>
    <message>
        <source>Run console here</source>
        <translation>Terminal hier openen</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Feedback versturen</translation>
    </message>
    <message>
        <source>Show Content</source>
        <translation>Inhoud tonen</translation>
    </message>
    <message>
        <source>Delete permane&amp;ntly</source>
        <translation>Defini&amp;tief verwijderen</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Open in external viewer</source>
        <translation>Openen in externe viewer</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open in external editor</source>
        <translation>Openen in externe editor</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Uitpakken en fouten negeren</translation>
    </message>
    <message>
        <source>Create &amp;separate archive for each folder</source>
        <translation>&amp;Apart archief maken voor elke map</translation>
    </message>
    <message>
        <source>Create separate archives for each folder</source>
        <translation>Aparte archieven maken voor elke map</translation>
    </message>
    <message>
        <source>Extract to ...</source>
        <translation>Uitpakken naar ...</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>Huidige map</translation>
    </message>
    <message>
        <source>Extract to current folder</source>
        <translation>Uitpakken naar huidige map</translation>
    </message>
    <message>
        <source>Archive name folder</source>
        <translation>Map met archiefnaam</translation>
    </message>
    <message>
        <source>Extract to custom folder</source>
        <translation>Uitpakken naar aangepaste map</translation>
    </message>
    <message>
        <source>Extract to name</source>
        <translation>Uitpakken naar map met naam</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <translation>Voorbeeld verbergen</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>EULA &amp;&amp; Privacy Policy</source>
        <translation>EULA &amp;&amp; Privacybeleid</translation>
    </message>
</context>
<context>
    <name>ZqDragMimeData</name>
    <message>
        <source>The drop was given up</source>
        <translation>Het neerzetten is opgegeven</translation>
    </message>
    <message>
        <source>The program the items were dropped on stopped waiting for them before they were extracted, and received none of them.</source>
        <translation>Het programma waarop de items zijn neergezet, wachtte niet langer voordat ze waren uitgepakt en heeft er geen enkele ontvangen.</translation>
    </message>
</context>
</TS>
