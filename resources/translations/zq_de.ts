<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Zq</source>
        <translation>Über Zq</translation>
    </message>
    <message>
        <source>Zq</source>
        <translation>Zq</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>BaseProgressDlg</name>
    <message>
        <source>Archiving...    Completed</source>
        <translation>Komprimieren...    Abgeschlossen</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Vergangene Zeit:</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation>Verbleibende Zeit:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>Originalgröße:</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <translation>Komprimierte Größe:</translation>
    </message>
    <message>
        <source>close this window when finished</source>
        <translation>dieses Fenster nach Abschluss schließen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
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
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Falsches Passwort, nur lateinische Zeichen sind zulässig</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>IDS_STORE</comment>
        <translation>Nur speichern</translation>
    </message>
    <message>
        <source>Smart</source>
        <comment>IDS_SMART</comment>
        <translation>Smart</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>IDS_CLASSIC</comment>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>IDS_MAXIMUM</comment>
        <translation>Maximum</translation>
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
        <translation>Die Größe muss eine ganze Zahl zwischen 64kb und 10^20 - 1 sein.
Sie können die Einheiten KB, MB, GB, TB verwenden.</translation>
    </message>
    <message>
        <source>Choose archive target directory</source>
        <comment>IDS_AD_CHOOSE_ARCHIVE_TARGET</comment>
        <translation>Zielordner für das Archiv wählen</translation>
    </message>
    <message>
        <source>Less options</source>
        <comment>IDS_LESS_OPTIONS</comment>
        <translation>Weniger Optionen</translation>
    </message>
    <message>
        <source>More options</source>
        <comment>IDS_MORE_OPTIONS</comment>
        <translation>Mehr Optionen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Invalid size.
Note: volume size should be an integer
between 64kb and 10^20 - 1 bytes.</source>
        <comment>IDS_AD_INVALID_SIZE</comment>
        <translation>Ungültige Größe.
Hinweis: Die Volumengröße muss eine ganze Zahl
zwischen 64kb und 10^20 - 1 Bytes sein.</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <comment>IDS_ARC_DLG_1</comment>
        <translation>Falsches Passwort, nur lateinische Zeichen sind zulässig</translation>
    </message>
    <message>
        <source>This version of Zq does not support Unicode passwords for ZIP.</source>
        <comment>IDS_ARC_DLG_2</comment>
        <translation>Diese Version von Zq unterstützt keine Unicode-Passwörter für ZIP.</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Die Zeichen des Passworts sind zulässig</translation>
    </message>
</context>
<context>
    <name>CArchiveContentWidget</name>
    <message>
        <source>Not-Protected</source>
        <translation>Nicht geschützt</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Geschützt</translation>
    </message>
</context>
<context>
    <name>CArchiveRebuild</name>
    <message>
        <source>1 entry could not be read, the archive was left as it was</source>
        <translation>1 Eintrag konnte nicht gelesen werden, das Archiv blieb unverändert</translation>
    </message>
    <message>
        <source>%1 entries could not be read, the archive was left as it was</source>
        <translation>%1 Einträge konnten nicht gelesen werden, das Archiv blieb unverändert</translation>
    </message>
    <message>
        <source>the archive was left as it was</source>
        <translation>das Archiv blieb unverändert</translation>
    </message>
</context>
<context>
    <name>CAskRepackDlg</name>
    <message>
        <source>Cannot edit %1 archive</source>
        <translation>%1-Archiv kann nicht bearbeitet werden</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <translation>Rar-Archive können nicht geändert oder bearbeitet werden.
Dies ist eine rechtliche Einschränkung der Rar-Lizenz.
Leider können wir daran nichts ändern.

Sie können dieses Archiv stattdessen in .zq oder .zip umwandeln,
alle Änderungen werden in der neuen Datei gespeichert.</translation>
    </message>
    <message>
        <source>Save as .zq</source>
        <translation>Als .zq speichern</translation>
    </message>
    <message>
        <source>Save as .zip</source>
        <translation>Als .zip speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cannot edit %1 archive</source>
        <comment>IDS_ASKREP_TITLE</comment>
        <translation>%1-Archiv kann nicht bearbeitet werden</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_DESCRIPTION</comment>
        <translation>Rar-Archive können nicht geändert oder bearbeitet werden.
Dies ist eine rechtliche Einschränkung der Rar-Lizenz.
Leider können wir daran nichts ändern.

Sie können dieses Archiv stattdessen in .zq oder .zip umwandeln,
alle Änderungen werden in der neuen Datei gespeichert.</translation>
    </message>
    <message>
        <source>%1 archive cannot be modified or edited.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_NOTRAR_DESCRIPTION</comment>
        <translation>%1-Archive können nicht geändert oder bearbeitet werden.

Sie können dieses Archiv stattdessen in .zq oder .zip umwandeln,
alle Änderungen werden in der neuen Datei gespeichert.</translation>
    </message>
</context>
<context>
    <name>CCmdProcessor</name>
    <message>
        <source>Choose extraction directory</source>
        <translation>Zielordner zum Entpacken wählen</translation>
    </message>
</context>
<context>
    <name>CCreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <comment>IDS_CREATE_NEW_FOLDER_TITLE</comment>
        <translation>Neuen Ordner erstellen</translation>
    </message>
</context>
<context>
    <name>CDeleteFilesDlg</name>
    <message>
        <source>Are you sure you want to delete selected file?</source>
        <comment>IDS_DD_SURE_TO_DELETE_FILE</comment>
        <translation>Möchten Sie die ausgewählte Datei wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected folder?</source>
        <comment>IDS_DD_DELETE_SEL_FOLDER</comment>
        <translation>Möchten Sie den ausgewählten Ordner wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <comment>IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS</comment>
        <translation>Möchten Sie die ausgewählten Elemente wirklich löschen?</translation>
    </message>
    <message>
        <source>Unable to delete file.</source>
        <comment>IDS_DD_UDELETE_FILE</comment>
        <translation>Die Datei kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Unable to delete folder.</source>
        <comment>IDS_DD_UNDELETE_FOLDER</comment>
        <translation>Der Ordner kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Unable to delete multiple items</source>
        <comment>IDS_DD_UNABLE_TO_DELETE_MUL_TEMS</comment>
        <translation>Mehrere Elemente können nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Unable to move file to the trash.</source>
        <comment>IDS_DD_UNMOVE_TO_TRASH_FILE</comment>
        <translation>Die Datei kann nicht in den Papierkorb verschoben werden.</translation>
    </message>
    <message>
        <source>Unable to move folder to the trash.</source>
        <comment>IDS_UN_MOVE_TO_TRASH</comment>
        <translation>Der Ordner kann nicht in den Papierkorb verschoben werden.</translation>
    </message>
    <message>
        <source>Unable to move multiple items to trash</source>
        <comment>IDS_DD_UNABLE_TO_MOVE</comment>
        <translation>Mehrere Elemente können nicht in den Papierkorb verschoben werden</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to delete this file?</source>
        <comment>IDS_DD_FILE_IS_READ_ONLY</comment>
        <translation>Die ausgewählte Datei ist schreibgeschützt. 
Möchten Sie diese Datei wirklich löschen?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to delete this folder?</source>
        <comment>IDS_DD_SURE_DELETE_FOLDER</comment>
        <translation>Der ausgewählte Ordner ist schreibgeschützt. 
Möchten Sie diesen Ordner wirklich löschen?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to delete the selected items?</source>
        <comment>IDS_DD_READ_ONLY</comment>
        <translation>Die aktuellen Elemente sind schreibgeschützt. 
Möchten Sie die ausgewählten Elemente wirklich löschen?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to replace this file?</source>
        <comment>IDS_DD_REPLACE_FILE</comment>
        <translation>Die ausgewählte Datei ist schreibgeschützt. 
Möchten Sie diese Datei wirklich ersetzen?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to replace this folder?</source>
        <comment>IDS_DD_SURE_REPLACE_FOLDER</comment>
        <translation>Der ausgewählte Ordner ist schreibgeschützt. 
Möchten Sie diesen Ordner wirklich ersetzen?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to replace the selected items?</source>
        <comment>IDS_DD_READ_REPLACE</comment>
        <translation>Die aktuellen Elemente sind schreibgeschützt. 
Möchten Sie die ausgewählten Elemente wirklich ersetzen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>IDS_DD_DELETE</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <comment>IDS_DD_MOVE_TO_TRASH</comment>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DD_CANCEL</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Alle überspringen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>This entry is a link</source>
        <comment>IDS_DD_THIS_ENTRY_LINK</comment>
        <translation>Dieser Eintrag ist eine Verknüpfung</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_DD_COMPUTING</comment>
        <translation>Wird berechnet...</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Ordnername:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <comment>IDS_DD_DATE_MODIFIED</comment>
        <translation>Änderungsdatum:</translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>IDS_DD_SIZE</comment>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <comment>IDS_DD_FILES_COUNT</comment>
        <translation>Anzahl Dateien:</translation>
    </message>
    <message>
        <source>Folders count:</source>
        <comment>IDS_DD_FOLDERS_COUNT</comment>
        <translation>Anzahl Ordner:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <comment>IDS_DD_TOTAL_SIZE</comment>
        <translation>Gesamtgröße:</translation>
    </message>
</context>
<context>
    <name>CDesktopOpener</name>
    <message>
        <source>xdg-open crashed</source>
        <translation>xdg-open ist abgestürzt</translation>
    </message>
    <message>
        <source>xdg-open exited with code %1</source>
        <translation>xdg-open wurde mit Code %1 beendet</translation>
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
        <translation>Dateisystem (%1)</translation>
    </message>
    <message>
        <source>%1 Filesystem</source>
        <translation>%1-Dateisystem</translation>
    </message>
</context>
<context>
    <name>CDirArchItemModel</name>
    <message>
        <source>Name</source>
        <comment>IDS_DIR_NAME</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>IDS_DIR_SIZE</comment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>IDS_DIR_OTHER</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <comment>IDS_DIR_DATE_MODIFIED</comment>
        <translation>Änderungsdatum</translation>
    </message>
</context>
<context>
    <name>CEncryptionWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Archive is partially encrypted.</source>
        <translation>Das Archiv ist teilweise verschlüsselt.</translation>
    </message>
    <message>
        <source>Some files in this archive are NOT password-protected.</source>
        <translation>Einige Dateien in diesem Archiv sind NICHT passwortgeschützt.</translation>
    </message>
    <message>
        <source>Those files could have been added or replaced without proper authorization. </source>
        <translation>Diese Dateien könnten ohne Berechtigung hinzugefügt oder ersetzt worden sein. </translation>
    </message>
    <message>
        <source>They do not have secure icons and will be highlighted with red color.</source>
        <translation>Sie haben kein Sicherheitssymbol und werden rot hervorgehoben.</translation>
    </message>
    <message>
        <source>Thanks for the warning, continue</source>
        <translation>Danke für die Warnung, fortfahren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Entpacken und Fehler ignorieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Show as HTML</source>
        <comment>IDS_PD_HTML</comment>
        <translation>Als HTML anzeigen</translation>
    </message>
</context>
<context>
    <name>CFilePropertiesWindow</name>
    <message>
        <source>properties</source>
        <comment>IDS_FP_PROPERTIES</comment>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_FP_COMPUTING</comment>
        <translation>Wird berechnet...</translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>IDS_FP_DRIVE</comment>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_FOLDER</comment>
        <translation>Dateiordner</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_PRPERTIES</comment>
        <translation>Dateiordner</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>IDS_FP_FILE</comment>
        <translation>%1-Datei</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln Datei</numerusform>
            <numerusform>%Ln Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln Ordner</numerusform>
            <numerusform>%Ln Ordner</numerusform>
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
        <translation>Die Datei ist bereits vorhanden. Ersetzen?</translation>
    </message>
    <message>
        <source>New file:</source>
        <translation>Neue Datei:</translation>
    </message>
    <message>
        <source>Original file:</source>
        <translation>Originaldatei:</translation>
    </message>
    <message>
        <source>Replace original file 
with new one</source>
        <translation>Originaldatei durch 
neue Datei ersetzen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>Keep original file 
and skip new</source>
        <translation>Originaldatei behalten 
und neue überspringen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Alle überspringen</translation>
    </message>
    <message>
        <source>Keep original file 
and rename new</source>
        <translation>Originaldatei behalten 
und neue umbenennen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Rename all</source>
        <translation>Alle umbenennen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Folder with same name already exists</source>
        <comment>IDS_FRD_DIR_HEADER</comment>
        <translation>Ein Ordner mit diesem Namen ist bereits vorhanden</translation>
    </message>
    <message>
        <source>Original folder:</source>
        <comment>IDS_FDR_DIR_ORIGINAL_FILE</comment>
        <translation>Originalordner:</translation>
    </message>
    <message>
        <source>Replace original folder 
with new file</source>
        <comment>IDS_FRD_DIR_REPLACE_LABEL</comment>
        <translation>Originalordner durch 
neue Datei ersetzen</translation>
    </message>
    <message>
        <source>Keep original folder 
and skip new file</source>
        <comment>IDS_FRD_DIR_KEEP_LABEL</comment>
        <translation>Originalordner behalten 
und neue Datei überspringen</translation>
    </message>
    <message>
        <source>Keep original folder 
and rename new file</source>
        <comment>IDS_FRD_DIR_RENAME_LABEL</comment>
        <translation>Originalordner behalten 
und neue Datei umbenennen</translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>Zq Help</source>
        <translation>Zq-Hilfe</translation>
    </message>
</context>
<context>
    <name>CItemExistsDlg</name>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Ordnername</translation>
    </message>
    <message>
        <source>Folder already exists.</source>
        <translation>Der Ordner ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Extract anyway?</source>
        <translation>Trotzdem entpacken?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Item already exists.</source>
        <comment>IED_ITEM_EXISTS</comment>
        <translation>Das Element ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Replace existing item?</source>
        <comment>IED_QUESTION_REPLACE</comment>
        <translation>Vorhandenes Element ersetzen?</translation>
    </message>
</context>
<context>
    <name>CMoveFilesDlg</name>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to move this folder?</source>
        <comment>IDS_DD_SURE_MOVE_FOLDER</comment>
        <translation>Der ausgewählte Ordner ist schreibgeschützt. 
Möchten Sie diesen Ordner wirklich verschieben?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to move this file?</source>
        <comment>IDS_DD_MOVE_FILE</comment>
        <translation>Die ausgewählte Datei ist schreibgeschützt. 
Möchten Sie diese Datei wirklich verschieben?</translation>
    </message>
</context>
<context>
    <name>CNewArchiveNameDlg</name>
    <message>
        <source>This archive already exists</source>
        <translation>Dieses Archiv ist bereits vorhanden</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Geändert:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Suggested name:</source>
        <translation>Vorgeschlagener Name:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>COpenActionDlg</name>
    <message>
        <source>Remember my choice and never ask again</source>
        <translation>Auswahl merken und nicht mehr fragen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Set default action...</source>
        <comment>IDS_OPENACTIONDLG_CPP_OA_LINK</comment>
        <translation>Standardaktion festlegen...</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) selected</source>
        <translation>
            <numerusform>%n Ordner ausgewählt</numerusform>
            <numerusform>%n Ordner ausgewählt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>%n Datei ausgewählt</numerusform>
            <numerusform>%n Dateien ausgewählt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>%n Element ausgewählt</numerusform>
            <numerusform>%n Elemente ausgewählt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archive(s) selected</source>
        <translation>
            <numerusform>%n Archiv ausgewählt</numerusform>
            <numerusform>%n Archive ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>Always extract to existing folder</source>
        <translation>Immer in vorhandenen Ordner entpacken</translation>
    </message>
    <message>
        <source>View in Zq</source>
        <translation>In Zq anzeigen</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Separate Folders</source>
        <translation>Separate Ordner</translation>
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
        <translation>Neuer Ordner...</translation>
    </message>
    <message>
        <source>Existing folder...</source>
        <translation>Vorhandener Ordner...</translation>
    </message>
    <message>
        <source>Extract to </source>
        <translation>Entpacken nach </translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Wo erhalte ich das Passwort?</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Passwort erforderlich</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <comment>IDS_PD_WRONG_PASSWORD</comment>
        <translation>Falsches Passwort, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>Archive is password protected!</source>
        <comment>IDS_PD_PASSWORD_PROTECTED</comment>
        <translation>Das Archiv ist passwortgeschützt!</translation>
    </message>
    <message>
        <source>Archive name: </source>
        <comment>IDS_PD_FILENAME</comment>
        <translation>Archivname: </translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Dateiname: </translation>
    </message>
</context>
<context>
    <name>CProgressDlgManager</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Datei kann nicht gelesen oder geschrieben werden</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Ein Fehler ist aufgetreten, die nächste Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Ein Fehler ist aufgetreten, die nächste Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Ein Fehler ist aufgetreten, die nächste Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was left unchanged.</source>
        <translation>Das Archiv &quot;%1&quot; blieb unverändert.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was not created.</source>
        <translation>Das Archiv &quot;%1&quot; wurde nicht erstellt.</translation>
    </message>
    <message>
        <source>Files extracted to &quot;%1&quot; before the stop: %2</source>
        <translation>Vor dem Abbruch nach &quot;%1&quot; entpackte Dateien: %2</translation>
    </message>
    <message>
        <source>Files copied to &quot;%1&quot; before the stop: %2</source>
        <translation>Vor dem Abbruch nach &quot;%1&quot; kopierte Dateien: %2</translation>
    </message>
    <message>
        <source>Files moved to &quot;%1&quot; before the stop: %2</source>
        <translation>Vor dem Abbruch nach &quot;%1&quot; verschobene Dateien: %2</translation>
    </message>
</context>
<context>
    <name>CRepackDlg</name>
    <message>
        <source>File in the archive has been changed.</source>
        <comment>IDS_RD_WARNING</comment>
        <translation>Eine Datei im Archiv wurde geändert.</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <comment>IDS_RD_ARCNAME</comment>
        <translation>Archivname:</translation>
    </message>
    <message>
        <source>Would you like to save the edited file to the archive?</source>
        <comment>IDS_RD_REQUEST</comment>
        <translation>Möchten Sie die bearbeitete Datei im Archiv speichern?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>CRepackProtectedDlg</name>
    <message>
        <source>This archive is password protected!</source>
        <translation>Dieses Archiv ist passwortgeschützt!</translation>
    </message>
    <message>
        <source>Some files in this archive are protected with password.</source>
        <translation>Einige Dateien in diesem Archiv sind mit einem Passwort geschützt.</translation>
    </message>
    <message>
        <source>Would you like to encrypt these new files you are going to add to the archive?</source>
        <translation>Möchten Sie die neuen Dateien, die Sie dem Archiv hinzufügen, verschlüsseln?</translation>
    </message>
    <message>
        <source>Yes, and I want to use old password</source>
        <translation>Ja, mit dem bisherigen Passwort</translation>
    </message>
    <message>
        <source>I want to re-encrypt all files with new password</source>
        <translation>Alle Dateien mit einem neuen Passwort neu verschlüsseln</translation>
    </message>
    <message>
        <source>I want to add new files with their own password</source>
        <translation>Neue Dateien mit einem eigenen Passwort hinzufügen</translation>
    </message>
    <message>
        <source>Skip encryption, add files without protection</source>
        <translation>Ohne Verschlüsselung fortfahren, Dateien ungeschützt hinzufügen</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Passwort festlegen</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Falsches Passwort, nur lateinische Zeichen sind zulässig</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Das Passwort darf nicht leer sein</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Die Zeichen des Passworts sind zulässig</translation>
    </message>
</context>
<context>
    <name>CScrollImage</name>
    <message>
        <source>%1   [page %2 of %3]</source>
        <translation>%1   [Seite %2 von %3]</translation>
    </message>
</context>
<context>
    <name>CShowModeButton</name>
    <message>
        <source>Show files in Zq</source>
        <comment>SFM_Zq_MANAGER</comment>
        <translation>Dateien in Zq anzeigen</translation>
    </message>
    <message>
        <source>Show files in File Manager</source>
        <comment>SFM_FILE_MANAGER</comment>
        <translation>Dateien im Dateimanager anzeigen</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>Test archive</source>
        <translation>Archiv testen</translation>
    </message>
    <message>
        <source>Select another archive</source>
        <translation>Anderes Archiv wählen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Checking archive...</source>
        <translation>Archiv wird geprüft...</translation>
    </message>
    <message>
        <source>File is not an archive or is broken.</source>
        <translation>Die Datei ist kein Archiv oder ist beschädigt.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Ungültiges Passwort.</translation>
    </message>
    <message>
        <source>Seems like archive is ok.</source>
        <translation>Das Archiv scheint in Ordnung zu sein.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read.</source>
        <translation>Das Archiv ist beschädigt: „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read (%2).</source>
        <translation>Das Archiv ist beschädigt: „%1“ kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>Archive is damaged. Entries that cannot be read: %1.</source>
        <translation>Das Archiv ist beschädigt. Einträge, die nicht gelesen werden können: %1.</translation>
    </message>
    <message>
        <source>Entries that cannot be read: %1.</source>
        <translation>Einträge, die nicht gelesen werden können: %1.</translation>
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
        <translation>Westeuropäisch</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Mitteleuropäisch</translation>
    </message>
    <message>
        <source>Southern European</source>
        <translation>Südeuropäisch</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Baltisch</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>Nordisch</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>Keltisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Kyrillisch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Select codepage</source>
        <translation>Codepage wählen</translation>
    </message>
</context>
<context>
    <name>CUnarcMan</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Datei kann nicht gelesen oder geschrieben werden</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Ein Fehler ist aufgetreten, die nächste Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Ein Fehler ist aufgetreten, die nächste Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Ein Fehler ist aufgetreten, die nächste Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CUpdateAvailableDlg</name>
    <message>
        <source>Zq update available</source>
        <translation>Zq-Aktualisierung verfügbar</translation>
    </message>
</context>
<context>
    <name>CUpdateChecker</name>
    <message>
        <source>No update server is set up for this installation.</source>
        <translation>Für diese Installation ist kein Aktualisierungsserver eingerichtet.</translation>
    </message>
    <message>
        <source>This build of Zq has no key to verify updates with.</source>
        <translation>Diese Zq-Version hat keinen Schlüssel, um Aktualisierungen zu prüfen.</translation>
    </message>
    <message>
        <source>The update server did not answer within a second.</source>
        <translation>Der Aktualisierungsserver hat nicht innerhalb einer Sekunde geantwortet.</translation>
    </message>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>Der Aktualisierungsserver hat nicht innerhalb von %1 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>Der Aktualisierungsserver ist nicht erreichbar (%1).</translation>
    </message>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation>Der Aktualisierungsserver hat mit dem HTTP-Status %1 geantwortet.</translation>
    </message>
    <message>
        <source>The update server&apos;s answer is not a signed update offer.</source>
        <translation>Die Antwort des Aktualisierungsservers ist kein signiertes Aktualisierungsangebot.</translation>
    </message>
</context>
<context>
    <name>CUpdateDownloadedDlg</name>
    <message>
        <source>Zq update downloaded</source>
        <translation>Zq-Aktualisierung heruntergeladen</translation>
    </message>
</context>
<context>
    <name>CUpdateUnavailableDlg</name>
    <message>
        <source>Zq Update</source>
        <translation>Zq-Aktualisierung</translation>
    </message>
    <message>
        <source>You are using the latest version, update is not required.</source>
        <translation>Sie verwenden die neueste Version, eine Aktualisierung ist nicht erforderlich.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The check for updates could not be made.</source>
        <translation>Die Suche nach Aktualisierungen konnte nicht durchgeführt werden.</translation>
    </message>
</context>
<context>
    <name>CUpdater</name>
    <message>
        <source>The update cannot be downloaded: Zq cannot take the lock that keeps downloads apart. Your cache folder may not be yours alone, or another user may hold the lock.</source>
        <translation>Die Aktualisierung kann nicht heruntergeladen werden: Zq kann die Sperre nicht erhalten, die Downloads voneinander trennt. Ihr Cache-Ordner gehört möglicherweise nicht Ihnen allein, oder ein anderer Benutzer hält die Sperre.</translation>
    </message>
</context>
<context>
    <name>CWelcomeDlg</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
</context>
<context>
    <name>CZqFileIconProvider</name>
    <message>
        <source>Symbolic link to file</source>
        <translation>Symbolische Verknüpfung zu einer Datei</translation>
    </message>
    <message>
        <source>Symbolic link to folder</source>
        <translation>Symbolische Verknüpfung zu einem Ordner</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1-Datei</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Zq archive</source>
        <translation>Zq-Archiv</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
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
        <translation>die Volumengröße ist zu klein für die Inhaltsliste des Archivs, die in das erste Volumen passen muss: wählen Sie eine Volumengröße von mindestens %1 KB</translation>
    </message>
</context>
<context>
    <name>CreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <translation>Neuen Ordner erstellen</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>Namen des neuen Ordners eingeben:</translation>
    </message>
    <message>
        <source>Unable to create folder with current name. Please enter new name.</source>
        <translation>Mit diesem Namen kann kein Ordner erstellt werden. Bitte geben Sie einen anderen Namen ein.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ER</name>
    <message>
        <source>An error occurred during processing.</source>
        <translation>Bei der Verarbeitung ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An exception occurred during processing.</source>
        <translation>Bei der Verarbeitung ist eine Ausnahme aufgetreten.</translation>
    </message>
    <message>
        <source>Archive is damaged or broken.</source>
        <translation>Das Archiv ist beschädigt.</translation>
    </message>
    <message>
        <source>File too big.</source>
        <translation>Die Datei ist zu groß.</translation>
    </message>
    <message>
        <source>Can&apos;t create archive file.</source>
        <translation>Die Archivdatei kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Falsches Passwort.</translation>
    </message>
    <message>
        <source>Can&apos;t create file - access denied.</source>
        <translation>Die Datei kann nicht erstellt werden – Zugriff verweigert.</translation>
    </message>
    <message>
        <source>Not enough free space on target disk.</source>
        <translation>Nicht genug freier Speicher auf dem Ziellaufwerk.</translation>
    </message>
    <message>
        <source>Archive version isn&apos;t supported by this version of Zq.
 Try to update Zq.</source>
        <translation>Diese Archivversion wird von dieser Version von Zq nicht unterstützt.
 Bitte aktualisieren Sie Zq.</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Can&apos;t write file</source>
        <translation>Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Missing archive parts.</source>
        <translation>Archivteile fehlen.</translation>
    </message>
    <message>
        <source>Can&apos;t pack archive to itself.</source>
        <translation>Ein Archiv kann nicht in sich selbst gepackt werden.</translation>
    </message>
    <message>
        <source>This version does not support archiving of links.</source>
        <translation>Diese Version kann keine Verknüpfungen archivieren.</translation>
    </message>
    <message>
        <source>The file is empty. It might have been downloaded incorrectly.</source>
        <translation>Die Datei ist leer. Sie wurde möglicherweise fehlerhaft heruntergeladen.</translation>
    </message>
    <message>
        <source>The file looks like an HTML document instead of being an archive. It might have been downloaded incorrectly.</source>
        <translation>Die Datei sieht wie ein HTML-Dokument aus, nicht wie ein Archiv. Sie wurde möglicherweise fehlerhaft heruntergeladen.</translation>
    </message>
    <message>
        <source>Can&apos;t create target directory.</source>
        <translation>Der Zielordner kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Can&apos;t create target file.</source>
        <translation>Die Zieldatei kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Can&apos;t move target file.</source>
        <translation>Die Zieldatei kann nicht verschoben werden.</translation>
    </message>
    <message>
        <source>Broken alias target.</source>
        <translation>Das Ziel der Verknüpfung fehlt.</translation>
    </message>
    <message>
        <source>Can&apos;t delete target.</source>
        <translation>Das Ziel kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Can&apos;t create empty archive.</source>
        <translation>Ein leeres Archiv kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Can&apos;t extract encrypted RAR archive: RAR decryption isn&apos;t supported.</source>
        <translation>Verschlüsseltes RAR-Archiv kann nicht entpackt werden: RAR-Entschlüsselung wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>This archive consists of several parts, each in separate file.</source>
        <translation>Dieses Archiv besteht aus mehreren Teilen, jeder in einer eigenen Datei.</translation>
    </message>
    <message>
        <source>Cannot find some parts of the archive.</source>
        <translation>Einige Teile des Archivs wurden nicht gefunden.</translation>
    </message>
    <message>
        <source>Try to find missing files and extract again.</source>
        <translation>Suchen Sie die fehlenden Dateien und entpacken Sie erneut.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Cannot extract files from archive.</source>
        <translation>Dateien können nicht aus dem Archiv entpackt werden.</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>Das Archiv kann nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>FileProperties</name>
    <message>
        <source>File Properties</source>
        <translation>Dateieigenschaften</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Inhalt:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Erstellt:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Geändert:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Letzter Zugriff:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Attribute:</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Versteckt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>GuiQuestions</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be changed in &quot;%2&quot;: %3.</source>
        <translation>Das Archiv „%1“ kann in „%2“ nicht geändert werden: %3.</translation>
    </message>
    <message>
        <source>Save the changed archive in another place?</source>
        <translation>Das geänderte Archiv an einem anderen Ort speichern?</translation>
    </message>
    <message>
        <source>The archive cannot be changed</source>
        <translation>Das Archiv kann nicht geändert werden</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be saved in &quot;%2&quot;: %3.</source>
        <translation>Das Archiv „%1“ kann in „%2“ nicht gespeichert werden: %3.</translation>
    </message>
    <message>
        <source>Choose another place?</source>
        <translation>Einen anderen Ort wählen?</translation>
    </message>
    <message>
        <source>The archive cannot be saved</source>
        <translation>Das Archiv kann nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>GuiUsage</name>
    <message>
        <source>Usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>Opens the main window on the last location.</source>
        <translation>Öffnet das Hauptfenster am zuletzt besuchten Ort.</translation>
    </message>
    <message>
        <source>The same, with the welcome dialog.</source>
        <translation>Ebenso, mit dem Willkommensdialog.</translation>
    </message>
    <message>
        <source>Applies the preferred open action to the file PATH; a folder opens in the main window.</source>
        <translation>Wendet die bevorzugte Öffnen-Aktion auf die Datei PATH an; ein Ordner wird im Hauptfenster geöffnet.</translation>
    </message>
    <message>
        <source>Opens FILE in the main window.</source>
        <translation>Öffnet FILE im Hauptfenster.</translation>
    </message>
    <message>
        <source>Extracts the archives into DESTINATION; -SHOW opens it afterwards.</source>
        <translation>Entpackt die Archive nach DESTINATION; -SHOW öffnet das Ziel danach.</translation>
    </message>
    <message>
        <source>Creates ARCHIVE from the sources.</source>
        <translation>Erstellt ARCHIVE aus den Quellen.</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>Zeigt diesen Text.</translation>
    </message>
    <message>
        <source>@LIST names a UTF-8 file with one path a line. Commands, options, /welcome and /view are matched in any letter case.</source>
        <translation>@LIST nennt eine UTF-8-Datei mit einem Pfad pro Zeile. Befehle, Optionen, /welcome und /view werden ohne Rücksicht auf Groß- und Kleinschreibung erkannt.</translation>
    </message>
    <message>
        <source>An ARCHIVE or DESTINATION that begins with &quot;*&quot; is chosen in a dialog that starts with the rest.</source>
        <translation>Ein ARCHIVE oder DESTINATION, das mit „*“ beginnt, wird in einem Dialog gewählt, der mit dem Rest beginnt.</translation>
    </message>
</context>
<context>
    <name>ItemFailure</name>
    <message>
        <source>RAR decryption is not available</source>
        <translation>RAR-Entschlüsselung ist nicht verfügbar</translation>
    </message>
    <message>
        <source>the data of this entry is damaged (CRC or size mismatch)</source>
        <translation>die Daten dieses Eintrags sind beschädigt (CRC oder Größe stimmt nicht)</translation>
    </message>
    <message>
        <source>cannot open an archive part</source>
        <translation>ein Archivteil kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>archive part not open</source>
        <translation>Archivteil ist nicht geöffnet</translation>
    </message>
    <message>
        <source>cannot read an archive part</source>
        <translation>ein Archivteil kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>damaged headers</source>
        <translation>beschädigte Header</translation>
    </message>
    <message>
        <source>its extended header cannot be read, so its own name is not known</source>
        <translation>sein erweiterter Header kann nicht gelesen werden, daher ist sein eigener Name nicht bekannt</translation>
    </message>
    <message>
        <source>a sparse file of a pax archive is not extracted</source>
        <translation>eine Sparse-Datei eines pax-Archivs wird nicht entpackt</translation>
    </message>
    <message>
        <source>unsupported compression method</source>
        <translation>nicht unterstützte Komprimierungsmethode</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>Datenfehler</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>CRC-Fehler</translation>
    </message>
    <message>
        <source>its data is not in the archive</source>
        <translation>seine Daten sind nicht im Archiv</translation>
    </message>
    <message>
        <source>unexpected end of data</source>
        <translation>unerwartetes Ende der Daten</translation>
    </message>
    <message>
        <source>data after the end of its data</source>
        <translation>Daten nach dem Ende seiner Daten</translation>
    </message>
    <message>
        <source>its data is not what the archive says</source>
        <translation>seine Daten sind nicht, was das Archiv angibt</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>falsches Passwort</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, which is outside what is extracted</source>
        <translation>er verweist auf „%1“, das außerhalb des Entpackten liegt</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;: %2</source>
        <translation>er verweist auf „%1“: %2</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, a file this extraction did not write</source>
        <translation>er verweist auf „%1“, eine Datei, die dieses Entpacken nicht geschrieben hat</translation>
    </message>
    <message>
        <source>self-linked directory</source>
        <translation>auf sich selbst verweisender Ordner</translation>
    </message>
    <message>
        <source>%1 bytes read where the archive says %2</source>
        <translation>%1 Bytes gelesen, das Archiv gibt %2 an</translation>
    </message>
    <message>
        <source>its data overlaps that of &quot;%1&quot;</source>
        <translation>seine Daten überschneiden sich mit denen von „%1“</translation>
    </message>
    <message>
        <source>its local header names it &quot;%1&quot;</source>
        <translation>sein lokaler Header nennt ihn „%1“</translation>
    </message>
    <message>
        <source>its data does not decode or fails its check</source>
        <translation>seine Daten lassen sich nicht dekodieren oder bestehen ihre Prüfung nicht</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored under the same name</source>
        <translation>„%1“ ist unter demselben Namen gespeichert</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>sein Name enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>its path holds an empty name</source>
        <translation>sein Pfad enthält einen leeren Namen</translation>
    </message>
    <message>
        <source>its path leads outside the destination folder</source>
        <translation>sein Pfad führt aus dem Zielordner hinaus</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link out of the destination folder</source>
        <translation>sein Pfad führt über einen symbolischen Link aus dem Zielordner hinaus</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link whose target does not exist</source>
        <translation>sein Pfad führt über einen symbolischen Link, dessen Ziel nicht existiert</translation>
    </message>
    <message>
        <source>devices and FIFOs are not extracted</source>
        <translation>Geräte und FIFOs werden nicht entpackt</translation>
    </message>
    <message>
        <source>an earlier item of the same name was extracted and is kept</source>
        <translation>ein früherer Eintrag gleichen Namens wurde entpackt und bleibt erhalten</translation>
    </message>
    <message>
        <source>a folder holds the name</source>
        <translation>ein Ordner trägt diesen Namen</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is a file that an earlier item was extracted to, which is kept</source>
        <translation>sein Ordner „%1“ ist eine Datei, in die ein früherer Eintrag entpackt wurde, und sie bleibt erhalten</translation>
    </message>
    <message>
        <source>no password was given</source>
        <translation>es wurde kein Passwort angegeben</translation>
    </message>
    <message>
        <source>password verifier mismatch</source>
        <translation>Passwort-Prüfwert stimmt nicht überein</translation>
    </message>
    <message>
        <source>damaged data, or a wrong password</source>
        <translation>beschädigte Daten oder ein falsches Passwort</translation>
    </message>
    <message>
        <source>%1, or a wrong password</source>
        <translation>%1 oder ein falsches Passwort</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>beschädigter Header</translation>
    </message>
    <message>
        <source>its extended header is damaged</source>
        <translation>sein erweiterter Header ist beschädigt</translation>
    </message>
    <message>
        <source>no tar header before byte %1</source>
        <translation>kein tar-Header vor Byte %1</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 bei Byte %2</translation>
    </message>
    <message>
        <source>unexpected end of archive</source>
        <translation>unerwartetes Ende des Archivs</translation>
    </message>
    <message>
        <source>unknown file type %1, not extracted</source>
        <translation>unbekannter Dateityp %1, nicht entpackt</translation>
    </message>
    <message>
        <source>the start of the archive is missing</source>
        <translation>der Anfang des Archivs fehlt</translation>
    </message>
</context>
<context>
    <name>MoveFilesDlg</name>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Move all</source>
        <translation>Alle verschieben</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Alle überspringen</translation>
    </message>
</context>
<context>
    <name>MyMain</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Die Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Diese Verknüpfung funktioniert nicht mehr richtig und wird aus der Liste der zuletzt verwendeten Archive entfernt.</translation>
    </message>
    <message>
        <source>File or folder &quot;%1&quot; not found.</source>
        <translation>Datei oder Ordner „%1“ nicht gefunden.</translation>
    </message>
    <message>
        <source>ZqManager: cannot connect to the X display &quot;%1&quot;.</source>
        <translation>ZqManager: Verbindung zur X-Anzeige „%1“ nicht möglich.</translation>
    </message>
</context>
<context>
    <name>NewArchiveDlg</name>
    <message>
        <source>New archive parameters</source>
        <translation>Parameter des neuen Archivs</translation>
    </message>
    <message>
        <source>Select archive name and options</source>
        <translation>Archivname und Optionen wählen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Archive format</source>
        <translation>Archivformat</translation>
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
        <translation>Archiv aufteilen</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Passwort festlegen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show symbols</source>
        <translation>Zeichen anzeigen</translation>
    </message>
    <message>
        <source>Compression mode</source>
        <translation>Komprimierungsmodus</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Mehr Optionen</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Start!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Zq Settings</source>
        <translation>Zq-Einstellungen</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Archive Password</source>
        <translation>Archivpasswort</translation>
    </message>
    <message>
        <source>This archive is password protected!</source>
        <translation>Dieses Archiv ist passwortgeschützt!</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <translation>Archivname:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Um fortzufahren, müssen Sie den Ersteller des Archivs nach dem Passwort fragen.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>Zeichen anzeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PasswordVerifyDlg</name>
    <message>
        <source>Password verify</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>Verify archive password</source>
        <translation>Archivpasswort bestätigen</translation>
    </message>
    <message>
        <source>Entered text does not match archive password</source>
        <translation>Der eingegebene Text stimmt nicht mit dem Archivpasswort überein</translation>
    </message>
    <message>
        <source>Please type the password again</source>
        <translation>Bitte geben Sie das Passwort erneut ein</translation>
    </message>
    <message>
        <source>This archive will be encrypted with password.</source>
        <translation>Dieses Archiv wird mit einem Passwort verschlüsselt.</translation>
    </message>
    <message>
        <source>You will need to know the password to open the archive later.</source>
        <translation>Sie benötigen das Passwort, um das Archiv später zu öffnen.</translation>
    </message>
    <message>
        <source>Please make sure you memorize or write it down somewhere.</source>
        <translation>Bitte merken Sie es sich gut oder schreiben Sie es auf.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Archives (</source>
        <translation>Archive (</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Choose archive</source>
        <comment>IDS_TOOLS_CHOOSE_ARCHIVE</comment>
        <translation>Archiv wählen</translation>
    </message>
    <message>
        <source>bytes</source>
        <comment>IDS_BYTES</comment>
        <translation>Bytes</translation>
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
        <translation>Wird komprimiert...</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <comment>IDS_BW_EXTRACTING</comment>
        <translation>Wird entpackt...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <comment>IDS_BW_COPYING</comment>
        <translation>Wird kopiert...</translation>
    </message>
    <message>
        <source>Moving...</source>
        <comment>IDS_BW_MOVING</comment>
        <translation>Wird verschoben...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <comment>IDS_BW_DELETING</comment>
        <translation>Wird gelöscht...</translation>
    </message>
    <message>
        <source>Repacking...</source>
        <comment>IDS_BW_REPACKING</comment>
        <translation>Wird neu gepackt...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_ARCHIVING_OF</comment>
        <translation>Wird komprimiert (%1 von %2)...</translation>
    </message>
    <message>
        <source>Extracting (%1 of %2)...</source>
        <comment>IDS_BW_EXTRACTING_OF</comment>
        <translation>Wird entpackt (%1 von %2)...</translation>
    </message>
    <message>
        <source>Copying (%1 of %2)...</source>
        <comment>IDS_BW_COPYING_OF</comment>
        <translation>Wird kopiert (%1 von %2)...</translation>
    </message>
    <message>
        <source>Moving (%1 of %2)...</source>
        <comment>IDS_BW_MOVING_OF</comment>
        <translation>Wird verschoben (%1 von %2)...</translation>
    </message>
    <message>
        <source>Deleting (%1 of %2)...</source>
        <comment>IDS_BW_DELETING_OF</comment>
        <translation>Wird gelöscht (%1 von %2)...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_REPACKING_OF</comment>
        <translation>Wird komprimiert (%1 von %2)...</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_ARCHIVING_ONE</comment>
        <translation>Komprimieren: %1</translation>
    </message>
    <message>
        <source>Extracting: %1</source>
        <comment>IDS_BW_EXTRACTING_ONE</comment>
        <translation>Entpacken: %1</translation>
    </message>
    <message>
        <source>Copying: %1</source>
        <comment>IDS_BW_COPYING_ONE</comment>
        <translation>Kopieren: %1</translation>
    </message>
    <message>
        <source>Moving: %1</source>
        <comment>IDS_BW_MOVING_ONE</comment>
        <translation>Verschieben: %1</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <comment>IDS_BW_DELETING_ONE</comment>
        <translation>Löschen: %1</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_REPACKING_ONE</comment>
        <translation>Komprimieren: %1</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <comment>IDS_BW_COMPRESSED_SIZE</comment>
        <translation>Komprimierte Größe:</translation>
    </message>
    <message>
        <source>Extracted size:</source>
        <comment>IDS_BW_EXTRACTED_SIZE</comment>
        <translation>Entpackte Größe:</translation>
    </message>
    <message>
        <source>Copied size:</source>
        <comment>IDS_BW_COPIED_SIZE</comment>
        <translation>Kopierte Größe:</translation>
    </message>
    <message>
        <source>Moved size:</source>
        <comment>IDS_BW_MOVED_SIZE</comment>
        <translation>Verschobene Größe:</translation>
    </message>
    <message>
        <source>Deleted size:</source>
        <comment>IDS_BW_DELETED_SIZE</comment>
        <translation>Gelöschte Größe:</translation>
    </message>
    <message>
        <source>Repacked size:</source>
        <comment>IDS_BW_REPACKED_SIZE</comment>
        <translation>Neu gepackte Größe:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <comment>IDS_BW_ORIGINAL_SIZE</comment>
        <translation>Originalgröße:</translation>
    </message>
    <message>
        <source>Unpacked size:</source>
        <comment>IDS_UNPACKED_SIZE</comment>
        <translation>Unkomprimierte Größe:</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_ARCHIVENG_COMPLETED</comment>
        <translation>Komprimieren abgeschlossen</translation>
    </message>
    <message>
        <source>Extracting completed</source>
        <comment>IDS_BW_EXTRACTING_COMPLETED</comment>
        <translation>Entpacken abgeschlossen</translation>
    </message>
    <message>
        <source>Copying completed</source>
        <comment>IDS_BW_COPYING_COMPLETED</comment>
        <translation>Kopieren abgeschlossen</translation>
    </message>
    <message>
        <source>Moving completed</source>
        <comment>IDS_BW_MOVING_COMPLETED</comment>
        <translation>Verschieben abgeschlossen</translation>
    </message>
    <message>
        <source>Deleting completed</source>
        <comment>IDS_BW_DELETING_COMPLETED</comment>
        <translation>Löschen abgeschlossen</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_REPACKING_COMPLETED</comment>
        <translation>Komprimieren abgeschlossen</translation>
    </message>
    <message>
        <source>Building files list</source>
        <comment>IDS_FCMW_BUILDING_FILES_LIST</comment>
        <translation>Dateiliste wird erstellt</translation>
    </message>
    <message>
        <source>byte</source>
        <comment>IDS_BYTE</comment>
        <translation>Byte</translation>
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
        <translation>sie wurde während des Lesens geändert</translation>
    </message>
</context>
<context>
    <name>SpecialFileKind</name>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>eine benannte Pipe, keine reguläre Datei</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>ein Socket, keine reguläre Datei</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>ein zeichenorientiertes Gerät, keine reguläre Datei</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>ein blockorientiertes Gerät, keine reguläre Datei</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>File name too long</source>
        <translation>Dateiname zu lang</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Vorgang nicht zulässig</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Auf dem Gerät ist kein Speicherplatz mehr verfügbar</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Festplattenkontingent überschritten</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Dateisystem ist nur lesbar</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Ist kein Verzeichnis</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Die Datei existiert bereits</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Eingabe-/Ausgabefehler</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zu viele Ebenen aus symbolischen Links</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Datei zu groß</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Ungültiges Argument</translation>
    </message>
</context>
<context>
    <name>USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg</name>
    <message>
        <source>&gt; 1 day</source>
        <comment>IDS_BPD_HUGE_TIME</comment>
        <translation>&gt; 1 Tag</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>IDS_BPD_CLOSE</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>IDS_BPD_COMPLETED</comment>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Nicht geschrieben:</translation>
    </message>
    <message numerus="yes">
        <source>with %n error(s)</source>
        <translation>
            <numerusform>mit %n Fehler</numerusform>
            <numerusform>mit %n Fehlern</numerusform>
        </translation>
    </message>
    <message>
        <source>Calculating...</source>
        <comment>IDS_BPD_CALCULATING</comment>
        <translation>Wird berechnet...</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>IDS_PBD_RESUME</comment>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>IDS_BPD_PAUSE</comment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <comment>IDS_BPD_ARE_YOU_SURE</comment>
        <translation>Möchten Sie wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Error extracting %1</source>
        <translation>Fehler beim Entpacken von %1</translation>
    </message>
    <message>
        <source>Extraction error</source>
        <translation>Fehler beim Entpacken</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Passwort erforderlich</translation>
    </message>
    <message>
        <source>Finished with errors</source>
        <translation>Mit Fehlern beendet</translation>
    </message>
</context>
<context>
    <name>ZqARC</name>
    <message>
        <source>&amp;Open &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_OPEN</comment>
        <translation>„%1“ ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Extract &amp;here</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>&amp;Hier entpacken</translation>
    </message>
    <message>
        <source>&amp;Extract to &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_TO</comment>
        <translation>&amp;Entpacken nach „%1“</translation>
    </message>
    <message>
        <source>Extract to &amp;new folder...</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>In &amp;neuen Ordner entpacken...</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zip&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Archiv „%1.&amp;zip“ erstellen</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zq&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_Zq</comment>
        <translation>Archiv „%1.&amp;zq“ erstellen</translation>
    </message>
    <message>
        <source>Create custom &amp;archive...</source>
        <comment>IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE</comment>
        <translation>Benutzerdefiniertes &amp;Archiv erstellen...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>IDS_DRAG_DROP_COPY</comment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <comment>IDS_DRAG_DROP_MOVE</comment>
        <translation>&amp;Verschieben</translation>
    </message>
    <message>
        <source>Create &amp;shortcut here</source>
        <comment>IDS_DRAG_DROP_CREATE_LINK_HERE</comment>
        <translation>Verknüpfung hier er&amp;stellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Can&apos;t rename &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_CANNOTRENAME</comment>
        <translation>Umbenennen nicht möglich: &lt;</translation>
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
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files</source>
        <comment>IDS_STATUS_BAR_STR</comment>
        <translation>Ausgewählt:    %1    in    %2    Element(en).        Gesamt:    %3    Ordner    %4   in    %5    Dateien</translation>
    </message>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Wo erhalte ich das Passwort?</translation>
    </message>
    <message>
        <source>Choose files</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_FILES</comment>
        <translation>Dateien wählen</translation>
    </message>
    <message>
        <source>The archive the items were copied from cannot be opened.</source>
        <translation>Das Archiv, aus dem die Elemente kopiert wurden, kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The copied items are no longer in the archive.</source>
        <translation>Die kopierten Elemente sind nicht mehr im Archiv vorhanden.</translation>
    </message>
    <message>
        <source>&amp;System menu</source>
        <comment>IDS_Zq_ARC_SYSTEM_MENU</comment>
        <translation>&amp;Systemmenü</translation>
    </message>
    <message>
        <source>Extract to separate folders</source>
        <comment>IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>In separate Ordner entpacken</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCLASS</comment>
        <translation>Entpacken nach</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCALSS</comment>
        <translation>Entpacken nach</translation>
    </message>
    <message>
        <source>Choose extraction directory</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_EXTRACTION_DIR</comment>
        <translation>Zielordner zum Entpacken wählen</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>IDS_ZqARCCLASS_NEW_FOLDER</comment>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>IDS_Zq_ARC_CLASS_WARNING</comment>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>No program could open the file.</source>
        <translation>Kein Programm konnte die Datei öffnen.</translation>
    </message>
    <message>
        <source>The file browser could not be started.</source>
        <translation>Der Dateimanager konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The terminal could not be started.</source>
        <translation>Das Terminal konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>External editor is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_EDITOR_MISSING</comment>
        <translation>Es ist kein externer Editor eingerichtet. Möchten Sie ihn jetzt einrichten?</translation>
    </message>
    <message>
        <source>External viewer is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_VIEWER_MISSING</comment>
        <translation>Es ist kein externer Betrachter eingerichtet. Möchten Sie ihn jetzt einrichten?</translation>
    </message>
    <message>
        <source>The external editor could not be started.</source>
        <translation>Der externe Editor konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The external viewer could not be started.</source>
        <translation>Der externe Betrachter konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Die Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Diese Verknüpfung funktioniert nicht mehr richtig und wird aus der Liste der zuletzt verwendeten Archive entfernt.</translation>
    </message>
    <message>
        <source>Path is not correct</source>
        <translation>Der Pfad ist nicht korrekt</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <comment>IDS_PDF_WRONG_PASSWORD</comment>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>Cannot open file, the password does not match</source>
        <comment>IDS_PDF_PASSWORD_DOES_NOT_MATCH</comment>
        <translation>Die Datei kann nicht geöffnet werden, das Passwort stimmt nicht überein</translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Dateiname: </translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>IDS_PREVIEW_FILE_NAME</comment>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <comment>IDS_PREVIEW_FOLDER_NAME</comment>
        <translation>Ordnername:</translation>
    </message>
    <message>
        <source>Save the new archive as</source>
        <translation>Neues Archiv speichern unter</translation>
    </message>
    <message>
        <source>The changed file was not saved into the archive. Your changes are kept in &quot;%1&quot;; you will be asked again when you return to this window.</source>
        <comment>IDS_EDITED_FILE_NOT_SAVED</comment>
        <translation>Die geänderte Datei wurde nicht im Archiv gespeichert. Ihre Änderungen bleiben in „%1“ erhalten; Sie werden erneut gefragt, wenn Sie zu diesem Fenster zurückkehren.</translation>
    </message>
    <message>
        <source>Extract</source>
        <comment>IDS_EXTRACT_ZqARCClass</comment>
        <translation>Entpacken</translation>
    </message>
    <message>
        <source>Extract %1 archives</source>
        <comment>IDS_EXTRACT_ITEMS</comment>
        <translation>%1 Archive entpacken</translation>
    </message>
    <message>
        <source>Separate folders</source>
        <comment>IDS_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Separate Ordner</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>IDS_ACTIONS_ADD</comment>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Add to archive</source>
        <comment>IDS_ACTIONS_ADD_TO_ARC</comment>
        <translation>Zum Archiv &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>IDS_MAIN_TOOL_BAR_ADD_ICON</comment>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <comment>IDS_CREATE_ARCHIVE_MENU_BAR</comment>
        <translation>Archiv &amp;erstellen</translation>
    </message>
    <message>
        <source>Codepage: %1</source>
        <comment>IDS_Zq_ARC_CLASS_CODEPAGE</comment>
        <translation>Codepage: %1</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>IDS_SHOW_PREVIEW</comment>
        <translation>Vorschau anzeigen</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <comment>IDS_HIDE_PREVIEW</comment>
        <translation>Vorschau ausblenden</translation>
    </message>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot;: the folder &quot;%2&quot; cannot be written.</source>
        <translation>Der Ordner „%1“ kann nicht erstellt werden: In den Ordner „%2“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Damaged entries: %1</source>
        <translation>Beschädigte Einträge: %1</translation>
    </message>
    <message>
        <source>Waiting for another operation on this archive to end</source>
        <translation>Warten, bis ein anderer Vorgang an diesem Archiv beendet ist</translation>
    </message>
    <message>
        <source>Another operation is using this archive</source>
        <translation>Ein anderer Vorgang verwendet dieses Archiv</translation>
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
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Packed</source>
        <translation>Gepackt</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Geschützt</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Entpacken</translation>
    </message>
    <message>
        <source>View as HTML</source>
        <translation>Als HTML anzeigen</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <translation>Änderungsdatum:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Auto-preview</source>
        <translation>Automatische Vorschau</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <translation>Falsches Passwort, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>To continue you have to ask the PDF&apos;s creator for the password.</source>
        <translation>Um fortzufahren, müssen Sie den Ersteller der PDF-Datei nach dem Passwort fragen.</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Um fortzufahren, müssen Sie den Ersteller des Archivs nach dem Passwort fragen.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>Zeichen anzeigen</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Recent archives</source>
        <translation>Zuletzt verwendete Archive</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <translation>&amp;Befehle</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>Entpacken nach</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Create archive</source>
        <translation>Archiv erstellen</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Extract Selected</source>
        <translation>Auswahl entpacken</translation>
    </message>
    <message>
        <source>&amp;About Zq</source>
        <translation>&amp;Über Zq</translation>
    </message>
    <message>
        <source>About Zq</source>
        <translation>Über Zq</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Open archive</source>
        <translation>Archiv ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open archive</source>
        <translation>Archiv öffnen</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <translation>Archiv &amp;erstellen</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>&amp;Entpacken</translation>
    </message>
    <message>
        <source>Extract archive</source>
        <translation>Archiv entpacken</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Dateitypen</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>Nach &amp;Aktualisierung suchen</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Nach Aktualisierung suchen</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>&amp;Create new folder</source>
        <translation>&amp;Neuen Ordner erstellen</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Neuen Ordner erstellen</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>Aus&amp;führen</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>E&amp;instellungen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source>&amp;Tell us what you think</source>
        <translation>&amp;Sagen Sie uns Ihre Meinung</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Sagen Sie uns Ihre Meinung</translation>
    </message>
    <message>
        <source>Propertie&amp;s</source>
        <translation>Eigen&amp;schaften</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Ref&amp;resh</source>
        <translation>Akt&amp;ualisieren</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Extract here</source>
        <translation>Hier entpacken</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Benutzerdefiniert...</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Extract to new folder</source>
        <translation>In neuen Ordner entpacken</translation>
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
        <translation>Im &amp;Dateimanager anzeigen</translation>
    </message>
    <message>
        <source>Show in file browser</source>
        <translation>Im Dateimanager anzeigen</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Test archive</source>
        <translation>Archiv &amp;testen</translation>
    </message>
    <message>
        <source>Test archive</source>
        <translation>Archiv testen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Calculate folder size</source>
        <translation>Ordnergröße berechnen</translation>
    </message>
    <message>
        <source>Name in Standard Folder</source>
        <translation>Name im Standardordner</translation>
    </message>
    <message>
        <source>Run conso&amp;le here</source>
        <translation>K&amp;onsole hier öffnen</translation>
    </message>
    <message>
        <source>Run console here</source>
        <translation>Konsole hier öffnen</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Feedback senden</translation>
    </message>
    <message>
        <source>Show Content</source>
        <translation>Inhalt anzeigen</translation>
    </message>
    <message>
        <source>Delete permane&amp;ntly</source>
        <translation>&amp;Endgültig löschen</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Open in external viewer</source>
        <translation>In externem Betrachter öffnen</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open in external editor</source>
        <translation>In externem Editor öffnen</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Entpacken und Fehler ignorieren</translation>
    </message>
    <message>
        <source>Create &amp;separate archive for each folder</source>
        <translation>&amp;Separates Archiv für jeden Ordner erstellen</translation>
    </message>
    <message>
        <source>Create separate archives for each folder</source>
        <translation>Separate Archive für jeden Ordner erstellen</translation>
    </message>
    <message>
        <source>Extract to ...</source>
        <translation>Entpacken nach ...</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>Aktueller Ordner</translation>
    </message>
    <message>
        <source>Extract to current folder</source>
        <translation>In aktuellen Ordner entpacken</translation>
    </message>
    <message>
        <source>Archive name folder</source>
        <translation>Ordner mit Archivnamen</translation>
    </message>
    <message>
        <source>Extract to custom folder</source>
        <translation>In benutzerdefinierten Ordner entpacken</translation>
    </message>
    <message>
        <source>Extract to name</source>
        <translation>In Ordner mit Namen entpacken</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <translation>Vorschau ausblenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>EULA &amp;&amp; Privacy Policy</source>
        <translation>EULA &amp;&amp; Datenschutzerklärung</translation>
    </message>
</context>
<context>
    <name>ZqDragMimeData</name>
    <message>
        <source>The drop was given up</source>
        <translation>Das Ablegen wurde aufgegeben</translation>
    </message>
    <message>
        <source>The program the items were dropped on stopped waiting for them before they were extracted, and received none of them.</source>
        <translation>Das Programm, auf dem die Elemente abgelegt wurden, hat aufgehört, auf sie zu warten, bevor sie entpackt waren, und keines davon erhalten.</translation>
    </message>
</context>
</TS>
