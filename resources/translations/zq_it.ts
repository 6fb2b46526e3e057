<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Zq</source>
        <translation>Informazioni su Zq</translation>
    </message>
    <message>
        <source>Zq</source>
        <translation>Zq</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>BaseProgressDlg</name>
    <message>
        <source>Archiving...    Completed</source>
        <translation>Archiviazione...    Completata</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Tempo trascorso:</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation>Tempo rimanente:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>Dimensione originale:</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <translation>Dimensione compressa:</translation>
    </message>
    <message>
        <source>close this window when finished</source>
        <translation>chiudi questa finestra al termine</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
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
        <translation>archivio</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Password errata, sono ammessi solo caratteri latini</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>IDS_STORE</comment>
        <translation>Solo archiviazione</translation>
    </message>
    <message>
        <source>Smart</source>
        <comment>IDS_SMART</comment>
        <translation>Intelligente</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>IDS_CLASSIC</comment>
        <translation>Classica</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>IDS_MAXIMUM</comment>
        <translation>Massima</translation>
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
        <translation>La dimensione deve essere un numero intero compreso tra 64kb e 10^20 - 1.
È possibile usare i suffissi KB, MB, GB, TB.</translation>
    </message>
    <message>
        <source>Choose archive target directory</source>
        <comment>IDS_AD_CHOOSE_ARCHIVE_TARGET</comment>
        <translation>Scegli la cartella di destinazione dell&apos;archivio</translation>
    </message>
    <message>
        <source>Less options</source>
        <comment>IDS_LESS_OPTIONS</comment>
        <translation>Meno opzioni</translation>
    </message>
    <message>
        <source>More options</source>
        <comment>IDS_MORE_OPTIONS</comment>
        <translation>Più opzioni</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Invalid size.
Note: volume size should be an integer
between 64kb and 10^20 - 1 bytes.</source>
        <comment>IDS_AD_INVALID_SIZE</comment>
        <translation>Dimensione non valida.
Nota: la dimensione del volume deve essere un numero intero
compreso tra 64kb e 10^20 - 1 byte.</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <comment>IDS_ARC_DLG_1</comment>
        <translation>Password errata, sono ammessi solo caratteri latini</translation>
    </message>
    <message>
        <source>This version of Zq does not support Unicode passwords for ZIP.</source>
        <comment>IDS_ARC_DLG_2</comment>
        <translation>Questa versione di Zq non supporta password Unicode per ZIP.</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>I caratteri della password sono accettati</translation>
    </message>
</context>
<context>
    <name>CArchiveContentWidget</name>
    <message>
        <source>Not-Protected</source>
        <translation>Non protetto</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Protetto</translation>
    </message>
</context>
<context>
    <name>CArchiveRebuild</name>
    <message>
        <source>1 entry could not be read, the archive was left as it was</source>
        <translation>Impossibile leggere 1 voce; l&apos;archivio è rimasto invariato</translation>
    </message>
    <message>
        <source>%1 entries could not be read, the archive was left as it was</source>
        <translation>Impossibile leggere %1 voci; l&apos;archivio è rimasto invariato</translation>
    </message>
    <message>
        <source>the archive was left as it was</source>
        <translation>l&apos;archivio è rimasto invariato</translation>
    </message>
</context>
<context>
    <name>CAskRepackDlg</name>
    <message>
        <source>Cannot edit %1 archive</source>
        <translation>Impossibile modificare l&apos;archivio %1</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <translation>Gli archivi Rar non possono essere modificati.
Si tratta di una restrizione legale della licenza rar.
Purtroppo non possiamo farci nulla.

In alternativa è possibile convertire questo archivio in .zq o .zip:
tutte le modifiche verranno salvate nel nuovo file.</translation>
    </message>
    <message>
        <source>Save as .zq</source>
        <translation>Salva come .zq</translation>
    </message>
    <message>
        <source>Save as .zip</source>
        <translation>Salva come .zip</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cannot edit %1 archive</source>
        <comment>IDS_ASKREP_TITLE</comment>
        <translation>Impossibile modificare l&apos;archivio %1</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_DESCRIPTION</comment>
        <translation>Gli archivi Rar non possono essere modificati.
Si tratta di una restrizione legale della licenza rar.
Purtroppo non possiamo farci nulla.

In alternativa è possibile convertire questo archivio in .zq o .zip:
tutte le modifiche verranno salvate nel nuovo file.</translation>
    </message>
    <message>
        <source>%1 archive cannot be modified or edited.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_NOTRAR_DESCRIPTION</comment>
        <translation>Gli archivi %1 non possono essere modificati.

In alternativa è possibile convertire questo archivio in .zq o .zip:
tutte le modifiche verranno salvate nel nuovo file.</translation>
    </message>
</context>
<context>
    <name>CCmdProcessor</name>
    <message>
        <source>Choose extraction directory</source>
        <translation>Scegli la cartella di estrazione</translation>
    </message>
</context>
<context>
    <name>CCreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <comment>IDS_CREATE_NEW_FOLDER_TITLE</comment>
        <translation>Crea nuova cartella</translation>
    </message>
</context>
<context>
    <name>CDeleteFilesDlg</name>
    <message>
        <source>Are you sure you want to delete selected file?</source>
        <comment>IDS_DD_SURE_TO_DELETE_FILE</comment>
        <translation>Eliminare il file selezionato?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected folder?</source>
        <comment>IDS_DD_DELETE_SEL_FOLDER</comment>
        <translation>Eliminare la cartella selezionata?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <comment>IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS</comment>
        <translation>Eliminare gli elementi selezionati?</translation>
    </message>
    <message>
        <source>Unable to delete file.</source>
        <comment>IDS_DD_UDELETE_FILE</comment>
        <translation>Impossibile eliminare il file.</translation>
    </message>
    <message>
        <source>Unable to delete folder.</source>
        <comment>IDS_DD_UNDELETE_FOLDER</comment>
        <translation>Impossibile eliminare la cartella.</translation>
    </message>
    <message>
        <source>Unable to delete multiple items</source>
        <comment>IDS_DD_UNABLE_TO_DELETE_MUL_TEMS</comment>
        <translation>Impossibile eliminare più elementi</translation>
    </message>
    <message>
        <source>Unable to move file to the trash.</source>
        <comment>IDS_DD_UNMOVE_TO_TRASH_FILE</comment>
        <translation>Impossibile spostare il file nel cestino.</translation>
    </message>
    <message>
        <source>Unable to move folder to the trash.</source>
        <comment>IDS_UN_MOVE_TO_TRASH</comment>
        <translation>Impossibile spostare la cartella nel cestino.</translation>
    </message>
    <message>
        <source>Unable to move multiple items to trash</source>
        <comment>IDS_DD_UNABLE_TO_MOVE</comment>
        <translation>Impossibile spostare più elementi nel cestino</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to delete this file?</source>
        <comment>IDS_DD_FILE_IS_READ_ONLY</comment>
        <translation>Il file selezionato è di sola lettura. 
Eliminare comunque questo file?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to delete this folder?</source>
        <comment>IDS_DD_SURE_DELETE_FOLDER</comment>
        <translation>La cartella selezionata è di sola lettura. 
Eliminare comunque questa cartella?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to delete the selected items?</source>
        <comment>IDS_DD_READ_ONLY</comment>
        <translation>Gli elementi correnti sono di sola lettura. 
Eliminare comunque gli elementi selezionati?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to replace this file?</source>
        <comment>IDS_DD_REPLACE_FILE</comment>
        <translation>Il file selezionato è di sola lettura. 
Sostituire comunque questo file?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to replace this folder?</source>
        <comment>IDS_DD_SURE_REPLACE_FOLDER</comment>
        <translation>La cartella selezionata è di sola lettura. 
Sostituire comunque questa cartella?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to replace the selected items?</source>
        <comment>IDS_DD_READ_REPLACE</comment>
        <translation>Gli elementi correnti sono di sola lettura. 
Sostituire comunque gli elementi selezionati?</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>IDS_DD_DELETE</comment>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <comment>IDS_DD_MOVE_TO_TRASH</comment>
        <translation>Sposta nel cestino</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DD_CANCEL</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Salta tutto</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Sostituisci tutto</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>This entry is a link</source>
        <comment>IDS_DD_THIS_ENTRY_LINK</comment>
        <translation>Questa voce è un collegamento</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_DD_COMPUTING</comment>
        <translation>Calcolo in corso...</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nome della cartella:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nome del file:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <comment>IDS_DD_DATE_MODIFIED</comment>
        <translation>Data di modifica:</translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>IDS_DD_SIZE</comment>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <comment>IDS_DD_FILES_COUNT</comment>
        <translation>Numero di file:</translation>
    </message>
    <message>
        <source>Folders count:</source>
        <comment>IDS_DD_FOLDERS_COUNT</comment>
        <translation>Numero di cartelle:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <comment>IDS_DD_TOTAL_SIZE</comment>
        <translation>Dimensione totale:</translation>
    </message>
</context>
<context>
    <name>CDesktopOpener</name>
    <message>
        <source>xdg-open crashed</source>
        <translation>xdg-open si è bloccato</translation>
    </message>
    <message>
        <source>xdg-open exited with code %1</source>
        <translation>xdg-open è terminato con codice %1</translation>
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
        <translation>File system (%1)</translation>
    </message>
    <message>
        <source>%1 Filesystem</source>
        <translation>File system %1</translation>
    </message>
</context>
<context>
    <name>CDirArchItemModel</name>
    <message>
        <source>Name</source>
        <comment>IDS_DIR_NAME</comment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>IDS_DIR_SIZE</comment>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>IDS_DIR_OTHER</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <comment>IDS_DIR_DATE_MODIFIED</comment>
        <translation>Data di modifica</translation>
    </message>
</context>
<context>
    <name>CEncryptionWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Archive is partially encrypted.</source>
        <translation>L&apos;archivio è parzialmente cifrato.</translation>
    </message>
    <message>
        <source>Some files in this archive are NOT password-protected.</source>
        <translation>Alcuni file di questo archivio NON sono protetti da password.</translation>
    </message>
    <message>
        <source>Those files could have been added or replaced without proper authorization. </source>
        <translation>Questi file potrebbero essere stati aggiunti o sostituiti senza autorizzazione. </translation>
    </message>
    <message>
        <source>They do not have secure icons and will be highlighted with red color.</source>
        <translation>Non hanno icone di sicurezza e verranno evidenziati in rosso.</translation>
    </message>
    <message>
        <source>Thanks for the warning, continue</source>
        <translation>Grazie per l&apos;avviso, continua</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Errore</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Estrai e ignora gli errori</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Show as HTML</source>
        <comment>IDS_PD_HTML</comment>
        <translation>Mostra come HTML</translation>
    </message>
</context>
<context>
    <name>CFilePropertiesWindow</name>
    <message>
        <source>properties</source>
        <comment>IDS_FP_PROPERTIES</comment>
        <translation>proprietà</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_FP_COMPUTING</comment>
        <translation>Calcolo in corso...</translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>IDS_FP_DRIVE</comment>
        <translation>Unità</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_FOLDER</comment>
        <translation>Cartella di file</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_PRPERTIES</comment>
        <translation>Cartella di file</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>IDS_FP_FILE</comment>
        <translation>File %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln file</numerusform>
            <numerusform>%Ln file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln cartella</numerusform>
            <numerusform>%Ln cartelle</numerusform>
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
        <translation>Il file esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>New file:</source>
        <translation>Nuovo file:</translation>
    </message>
    <message>
        <source>Original file:</source>
        <translation>File originale:</translation>
    </message>
    <message>
        <source>Replace original file 
with new one</source>
        <translation>Sostituisci il file originale 
con quello nuovo</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Sostituisci tutto</translation>
    </message>
    <message>
        <source>Keep original file 
and skip new</source>
        <translation>Mantieni il file originale 
e salta il nuovo</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Salta tutto</translation>
    </message>
    <message>
        <source>Keep original file 
and rename new</source>
        <translation>Mantieni il file originale 
e rinomina il nuovo</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Rename all</source>
        <translation>Rinomina tutto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Folder with same name already exists</source>
        <comment>IDS_FRD_DIR_HEADER</comment>
        <translation>Esiste già una cartella con lo stesso nome</translation>
    </message>
    <message>
        <source>Original folder:</source>
        <comment>IDS_FDR_DIR_ORIGINAL_FILE</comment>
        <translation>Cartella originale:</translation>
    </message>
    <message>
        <source>Replace original folder 
with new file</source>
        <comment>IDS_FRD_DIR_REPLACE_LABEL</comment>
        <translation>Sostituisci la cartella originale 
con il nuovo file</translation>
    </message>
    <message>
        <source>Keep original folder 
and skip new file</source>
        <comment>IDS_FRD_DIR_KEEP_LABEL</comment>
        <translation>Mantieni la cartella originale 
e salta il nuovo file</translation>
    </message>
    <message>
        <source>Keep original folder 
and rename new file</source>
        <comment>IDS_FRD_DIR_RENAME_LABEL</comment>
        <translation>Mantieni la cartella originale 
e rinomina il nuovo file</translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>Zq Help</source>
        <translation>Guida di Zq</translation>
    </message>
</context>
<context>
    <name>CItemExistsDlg</name>
    <message>
        <source>Are you sure?</source>
        <translation>Confermare?</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Nome della cartella</translation>
    </message>
    <message>
        <source>Folder already exists.</source>
        <translation>La cartella esiste già.</translation>
    </message>
    <message>
        <source>Extract anyway?</source>
        <translation>Estrarre comunque?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Rinomina</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Item already exists.</source>
        <comment>IED_ITEM_EXISTS</comment>
        <translation>L&apos;elemento esiste già.</translation>
    </message>
    <message>
        <source>Replace existing item?</source>
        <comment>IED_QUESTION_REPLACE</comment>
        <translation>Sostituire l&apos;elemento esistente?</translation>
    </message>
</context>
<context>
    <name>CMoveFilesDlg</name>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to move this folder?</source>
        <comment>IDS_DD_SURE_MOVE_FOLDER</comment>
        <translation>La cartella selezionata è di sola lettura. 
Spostare comunque questa cartella?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to move this file?</source>
        <comment>IDS_DD_MOVE_FILE</comment>
        <translation>Il file selezionato è di sola lettura. 
Spostare comunque questo file?</translation>
    </message>
</context>
<context>
    <name>CNewArchiveNameDlg</name>
    <message>
        <source>This archive already exists</source>
        <translation>Questo archivio esiste già</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nome del file:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Modificato:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>Suggested name:</source>
        <translation>Nome suggerito:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>COpenActionDlg</name>
    <message>
        <source>Remember my choice and never ask again</source>
        <translation>Ricorda la mia scelta e non chiedere più</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Set default action...</source>
        <comment>IDS_OPENACTIONDLG_CPP_OA_LINK</comment>
        <translation>Imposta azione predefinita...</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) selected</source>
        <translation>
            <numerusform>%n cartella selezionata</numerusform>
            <numerusform>%n cartelle selezionate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>%n file selezionato</numerusform>
            <numerusform>%n file selezionati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>%n elemento selezionato</numerusform>
            <numerusform>%n elementi selezionati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archive(s) selected</source>
        <translation>
            <numerusform>%n archivio selezionato</numerusform>
            <numerusform>%n archivi selezionati</numerusform>
        </translation>
    </message>
    <message>
        <source>Always extract to existing folder</source>
        <translation>Estrai sempre in una cartella esistente</translation>
    </message>
    <message>
        <source>View in Zq</source>
        <translation>Visualizza in Zq</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Separate Folders</source>
        <translation>Cartelle separate</translation>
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
        <translation>Nuova cartella...</translation>
    </message>
    <message>
        <source>Existing folder...</source>
        <translation>Cartella esistente...</translation>
    </message>
    <message>
        <source>Extract to </source>
        <translation>Estrai in </translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Dove posso trovare la password?</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Password richiesta</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <comment>IDS_PD_WRONG_PASSWORD</comment>
        <translation>Password errata, riprova</translation>
    </message>
    <message>
        <source>Archive is password protected!</source>
        <comment>IDS_PD_PASSWORD_PROTECTED</comment>
        <translation>L&apos;archivio è protetto da password!</translation>
    </message>
    <message>
        <source>Archive name: </source>
        <comment>IDS_PD_FILENAME</comment>
        <translation>Nome dell&apos;archivio: </translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Nome del file: </translation>
    </message>
</context>
<context>
    <name>CProgressDlgManager</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Impossibile leggere o scrivere il file</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Si è verificato un problema e non è possibile aprire il file successivo</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Si è verificato un problema e non è possibile leggere il file successivo</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Si è verificato un problema e non è possibile scrivere il file successivo</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was left unchanged.</source>
        <translation>L&apos;archivio &quot;%1&quot; non è stato modificato.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was not created.</source>
        <translation>L&apos;archivio &quot;%1&quot; non è stato creato.</translation>
    </message>
    <message>
        <source>Files extracted to &quot;%1&quot; before the stop: %2</source>
        <translation>File estratti in &quot;%1&quot; prima dell&apos;interruzione: %2</translation>
    </message>
    <message>
        <source>Files copied to &quot;%1&quot; before the stop: %2</source>
        <translation>File copiati in &quot;%1&quot; prima dell&apos;interruzione: %2</translation>
    </message>
    <message>
        <source>Files moved to &quot;%1&quot; before the stop: %2</source>
        <translation>File spostati in &quot;%1&quot; prima dell&apos;interruzione: %2</translation>
    </message>
</context>
<context>
    <name>CRepackDlg</name>
    <message>
        <source>File in the archive has been changed.</source>
        <comment>IDS_RD_WARNING</comment>
        <translation>Un file nell&apos;archivio è stato modificato.</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nome del file:</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <comment>IDS_RD_ARCNAME</comment>
        <translation>Nome dell&apos;archivio:</translation>
    </message>
    <message>
        <source>Would you like to save the edited file to the archive?</source>
        <comment>IDS_RD_REQUEST</comment>
        <translation>Salvare il file modificato nell&apos;archivio?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CRepackProtectedDlg</name>
    <message>
        <source>This archive is password protected!</source>
        <translation>Questo archivio è protetto da password!</translation>
    </message>
    <message>
        <source>Some files in this archive are protected with password.</source>
        <translation>Alcuni file di questo archivio sono protetti da password.</translation>
    </message>
    <message>
        <source>Would you like to encrypt these new files you are going to add to the archive?</source>
        <translation>Cifrare i nuovi file che si stanno per aggiungere all&apos;archivio?</translation>
    </message>
    <message>
        <source>Yes, and I want to use old password</source>
        <translation>Sì, e voglio usare la vecchia password</translation>
    </message>
    <message>
        <source>I want to re-encrypt all files with new password</source>
        <translation>Voglio cifrare di nuovo tutti i file con una nuova password</translation>
    </message>
    <message>
        <source>I want to add new files with their own password</source>
        <translation>Voglio aggiungere i nuovi file con una password propria</translation>
    </message>
    <message>
        <source>Skip encryption, add files without protection</source>
        <translation>Salta la cifratura, aggiungi i file senza protezione</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Aggiungi password</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostra password</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Password errata, sono ammessi solo caratteri latini</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>La password non può essere vuota</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>I caratteri della password sono accettati</translation>
    </message>
</context>
<context>
    <name>CScrollImage</name>
    <message>
        <source>%1   [page %2 of %3]</source>
        <translation>%1   [pagina %2 di %3]</translation>
    </message>
</context>
<context>
    <name>CShowModeButton</name>
    <message>
        <source>Show files in Zq</source>
        <comment>SFM_Zq_MANAGER</comment>
        <translation>Mostra i file in Zq</translation>
    </message>
    <message>
        <source>Show files in File Manager</source>
        <comment>SFM_FILE_MANAGER</comment>
        <translation>Mostra i file nel gestore di file</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>Test archive</source>
        <translation>Verifica archivio</translation>
    </message>
    <message>
        <source>Select another archive</source>
        <translation>Seleziona un altro archivio</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Checking archive...</source>
        <translation>Verifica dell&apos;archivio in corso...</translation>
    </message>
    <message>
        <source>File is not an archive or is broken.</source>
        <translation>Il file non è un archivio o è danneggiato.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Password non valida.</translation>
    </message>
    <message>
        <source>Seems like archive is ok.</source>
        <translation>L&apos;archivio sembra integro.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read.</source>
        <translation>L&apos;archivio è danneggiato: impossibile leggere &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read (%2).</source>
        <translation>L&apos;archivio è danneggiato: impossibile leggere &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>Archive is damaged. Entries that cannot be read: %1.</source>
        <translation>L&apos;archivio è danneggiato. Elementi che non è possibile leggere: %1.</translation>
    </message>
    <message>
        <source>Entries that cannot be read: %1.</source>
        <translation>Elementi che non è possibile leggere: %1.</translation>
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
        <translation>Occidentale</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Europa centrale</translation>
    </message>
    <message>
        <source>Southern European</source>
        <translation>Europa meridionale</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Baltico</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>Nordico</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>Celtico</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cirillico</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greco</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabo</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Ebraico</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailandese</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Select codepage</source>
        <translation>Seleziona tabella codici</translation>
    </message>
</context>
<context>
    <name>CUnarcMan</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Impossibile leggere o scrivere il file</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Si è verificato un problema e non è possibile aprire il file successivo</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Si è verificato un problema e non è possibile leggere il file successivo</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Si è verificato un problema e non è possibile scrivere il file successivo</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
</context>
<context>
    <name>CUpdateAvailableDlg</name>
    <message>
        <source>Zq update available</source>
        <translation>Aggiornamento di Zq disponibile</translation>
    </message>
</context>
<context>
    <name>CUpdateChecker</name>
    <message>
        <source>No update server is set up for this installation.</source>
        <translation>Nessun server di aggiornamento è configurato per questa installazione.</translation>
    </message>
    <message>
        <source>This build of Zq has no key to verify updates with.</source>
        <translation>Questa build di Zq non ha una chiave per verificare gli aggiornamenti.</translation>
    </message>
    <message>
        <source>The update server did not answer within a second.</source>
        <translation>Il server di aggiornamento non ha risposto entro un secondo.</translation>
    </message>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>Il server di aggiornamento non ha risposto entro %1 secondi.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>Impossibile raggiungere il server di aggiornamento (%1).</translation>
    </message>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation>Il server di aggiornamento ha risposto con lo stato HTTP %1.</translation>
    </message>
    <message>
        <source>The update server&apos;s answer is not a signed update offer.</source>
        <translation>La risposta del server di aggiornamento non è un&apos;offerta di aggiornamento firmata.</translation>
    </message>
</context>
<context>
    <name>CUpdateDownloadedDlg</name>
    <message>
        <source>Zq update downloaded</source>
        <translation>Aggiornamento di Zq scaricato</translation>
    </message>
</context>
<context>
    <name>CUpdateUnavailableDlg</name>
    <message>
        <source>Zq Update</source>
        <translation>Aggiornamento di Zq</translation>
    </message>
    <message>
        <source>You are using the latest version, update is not required.</source>
        <translation>Stai usando la versione più recente, non è necessario aggiornare.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The check for updates could not be made.</source>
        <translation>Impossibile verificare la disponibilità di aggiornamenti.</translation>
    </message>
</context>
<context>
    <name>CUpdater</name>
    <message>
        <source>The update cannot be downloaded: Zq cannot take the lock that keeps downloads apart. Your cache folder may not be yours alone, or another user may hold the lock.</source>
        <translation>Impossibile scaricare l’aggiornamento: Zq non riesce a prendere il blocco che tiene separati i download. La cartella della cache potrebbe non essere solo tua, oppure un altro utente detiene il blocco.</translation>
    </message>
</context>
<context>
    <name>CWelcomeDlg</name>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
</context>
<context>
    <name>CZqFileIconProvider</name>
    <message>
        <source>Symbolic link to file</source>
        <translation>Collegamento simbolico a file</translation>
    </message>
    <message>
        <source>Symbolic link to folder</source>
        <translation>Collegamento simbolico a cartella</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>File %1</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Zq archive</source>
        <translation>Archivio Zq</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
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
        <translation>la dimensione del volume è troppo piccola per l&apos;elenco del contenuto dell&apos;archivio, che deve stare nel primo volume: scegliere una dimensione del volume di almeno %1 KB</translation>
    </message>
</context>
<context>
    <name>CreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <translation>Crea nuova cartella</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>Inserisci il nome della nuova cartella:</translation>
    </message>
    <message>
        <source>Unable to create folder with current name. Please enter new name.</source>
        <translation>Impossibile creare una cartella con questo nome. Inserisci un nuovo nome.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ER</name>
    <message>
        <source>An error occurred during processing.</source>
        <translation>Si è verificato un errore durante l&apos;elaborazione.</translation>
    </message>
    <message>
        <source>An exception occurred during processing.</source>
        <translation>Si è verificata un&apos;eccezione durante l&apos;elaborazione.</translation>
    </message>
    <message>
        <source>Archive is damaged or broken.</source>
        <translation>L&apos;archivio è danneggiato.</translation>
    </message>
    <message>
        <source>File too big.</source>
        <translation>File troppo grande.</translation>
    </message>
    <message>
        <source>Can&apos;t create archive file.</source>
        <translation>Impossibile creare il file di archivio.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Password errata.</translation>
    </message>
    <message>
        <source>Can&apos;t create file - access denied.</source>
        <translation>Impossibile creare il file - accesso negato.</translation>
    </message>
    <message>
        <source>Not enough free space on target disk.</source>
        <translation>Spazio libero insufficiente sul disco di destinazione.</translation>
    </message>
    <message>
        <source>Archive version isn&apos;t supported by this version of Zq.
 Try to update Zq.</source>
        <translation>Questa versione dell&apos;archivio non è supportata da questa versione di Zq.
 Aggiorna Zq.</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>Impossibile leggere il file</translation>
    </message>
    <message>
        <source>Can&apos;t write file</source>
        <translation>Impossibile scrivere il file</translation>
    </message>
    <message>
        <source>Missing archive parts.</source>
        <translation>Parti dell&apos;archivio mancanti.</translation>
    </message>
    <message>
        <source>Can&apos;t pack archive to itself.</source>
        <translation>Impossibile comprimere un archivio in se stesso.</translation>
    </message>
    <message>
        <source>This version does not support archiving of links.</source>
        <translation>Questa versione non supporta l&apos;archiviazione dei collegamenti.</translation>
    </message>
    <message>
        <source>The file is empty. It might have been downloaded incorrectly.</source>
        <translation>Il file è vuoto. Potrebbe essere stato scaricato in modo errato.</translation>
    </message>
    <message>
        <source>The file looks like an HTML document instead of being an archive. It might have been downloaded incorrectly.</source>
        <translation>Il file sembra un documento HTML invece di un archivio. Potrebbe essere stato scaricato in modo errato.</translation>
    </message>
    <message>
        <source>Can&apos;t create target directory.</source>
        <translation>Impossibile creare la cartella di destinazione.</translation>
    </message>
    <message>
        <source>Can&apos;t create target file.</source>
        <translation>Impossibile creare il file di destinazione.</translation>
    </message>
    <message>
        <source>Can&apos;t move target file.</source>
        <translation>Impossibile spostare il file di destinazione.</translation>
    </message>
    <message>
        <source>Broken alias target.</source>
        <translation>La destinazione del collegamento non esiste.</translation>
    </message>
    <message>
        <source>Can&apos;t delete target.</source>
        <translation>Impossibile eliminare la destinazione.</translation>
    </message>
    <message>
        <source>Can&apos;t create empty archive.</source>
        <translation>Impossibile creare un archivio vuoto.</translation>
    </message>
    <message>
        <source>Can&apos;t extract encrypted RAR archive: RAR decryption isn&apos;t supported.</source>
        <translation>Impossibile estrarre un archivio RAR cifrato: la decifratura RAR non è supportata.</translation>
    </message>
    <message>
        <source>This archive consists of several parts, each in separate file.</source>
        <translation>Questo archivio è composto da più parti, ognuna in un file separato.</translation>
    </message>
    <message>
        <source>Cannot find some parts of the archive.</source>
        <translation>Impossibile trovare alcune parti dell&apos;archivio.</translation>
    </message>
    <message>
        <source>Try to find missing files and extract again.</source>
        <translation>Trova i file mancanti ed estrai di nuovo.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Errore!</translation>
    </message>
    <message>
        <source>Cannot extract files from archive.</source>
        <translation>Impossibile estrarre i file dall&apos;archivio.</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>Impossibile aprire l&apos;archivio.</translation>
    </message>
</context>
<context>
    <name>FileProperties</name>
    <message>
        <source>File Properties</source>
        <translation>Proprietà del file</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Contenuto:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Creato:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Modificato:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Ultimo accesso:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Attributi:</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Sola lettura</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Nascosto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>GuiQuestions</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be changed in &quot;%2&quot;: %3.</source>
        <translation>Impossibile modificare l&apos;archivio &quot;%1&quot; in &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>Save the changed archive in another place?</source>
        <translation>Salvare l&apos;archivio modificato in un&apos;altra posizione?</translation>
    </message>
    <message>
        <source>The archive cannot be changed</source>
        <translation>Impossibile modificare l&apos;archivio</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be saved in &quot;%2&quot;: %3.</source>
        <translation>Impossibile salvare l&apos;archivio &quot;%1&quot; in &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>Choose another place?</source>
        <translation>Scegliere un&apos;altra posizione?</translation>
    </message>
    <message>
        <source>The archive cannot be saved</source>
        <translation>Impossibile salvare l&apos;archivio</translation>
    </message>
</context>
<context>
    <name>GuiUsage</name>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Opens the main window on the last location.</source>
        <translation>Apre la finestra principale nell’ultima posizione.</translation>
    </message>
    <message>
        <source>The same, with the welcome dialog.</source>
        <translation>Lo stesso, con la finestra di benvenuto.</translation>
    </message>
    <message>
        <source>Applies the preferred open action to the file PATH; a folder opens in the main window.</source>
        <translation>Applica l’azione di apertura preferita al file PATH; una cartella si apre nella finestra principale.</translation>
    </message>
    <message>
        <source>Opens FILE in the main window.</source>
        <translation>Apre FILE nella finestra principale.</translation>
    </message>
    <message>
        <source>Extracts the archives into DESTINATION; -SHOW opens it afterwards.</source>
        <translation>Estrae gli archivi in DESTINATION; -SHOW la apre al termine.</translation>
    </message>
    <message>
        <source>Creates ARCHIVE from the sources.</source>
        <translation>Crea ARCHIVE dalle origini.</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>Mostra questo testo.</translation>
    </message>
    <message>
        <source>@LIST names a UTF-8 file with one path a line. Commands, options, /welcome and /view are matched in any letter case.</source>
        <translation>@LIST indica un file UTF-8 con un percorso per riga. Comandi, opzioni, /welcome e /view sono riconosciuti senza distinzione tra maiuscole e minuscole.</translation>
    </message>
    <message>
        <source>An ARCHIVE or DESTINATION that begins with &quot;*&quot; is chosen in a dialog that starts with the rest.</source>
        <translation>Un ARCHIVE o una DESTINATION che inizia con &quot;*&quot; viene scelto in una finestra che parte dal resto.</translation>
    </message>
</context>
<context>
    <name>ItemFailure</name>
    <message>
        <source>RAR decryption is not available</source>
        <translation>La decifratura RAR non è disponibile</translation>
    </message>
    <message>
        <source>the data of this entry is damaged (CRC or size mismatch)</source>
        <translation>i dati di questa voce sono danneggiati (CRC o dimensione non corrispondenti)</translation>
    </message>
    <message>
        <source>cannot open an archive part</source>
        <translation>impossibile aprire una parte dell&apos;archivio</translation>
    </message>
    <message>
        <source>archive part not open</source>
        <translation>parte dell&apos;archivio non aperta</translation>
    </message>
    <message>
        <source>cannot read an archive part</source>
        <translation>impossibile leggere una parte dell&apos;archivio</translation>
    </message>
    <message>
        <source>damaged headers</source>
        <translation>intestazioni danneggiate</translation>
    </message>
    <message>
        <source>its extended header cannot be read, so its own name is not known</source>
        <translation>la sua intestazione estesa non è leggibile, quindi il suo vero nome non è noto</translation>
    </message>
    <message>
        <source>a sparse file of a pax archive is not extracted</source>
        <translation>un file sparso di un archivio pax non viene estratto</translation>
    </message>
    <message>
        <source>unsupported compression method</source>
        <translation>metodo di compressione non supportato</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>errore nei dati</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>errore CRC</translation>
    </message>
    <message>
        <source>its data is not in the archive</source>
        <translation>i suoi dati non sono nell&apos;archivio</translation>
    </message>
    <message>
        <source>unexpected end of data</source>
        <translation>fine inattesa dei dati</translation>
    </message>
    <message>
        <source>data after the end of its data</source>
        <translation>dati dopo la fine dei suoi dati</translation>
    </message>
    <message>
        <source>its data is not what the archive says</source>
        <translation>i suoi dati non corrispondono a quanto indica l&apos;archivio</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>password errata</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>errore %1</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, which is outside what is extracted</source>
        <translation>rimanda a &quot;%1&quot;, che è fuori da ciò che viene estratto</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;: %2</source>
        <translation>rimanda a &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, a file this extraction did not write</source>
        <translation>rimanda a &quot;%1&quot;, un file che questa estrazione non ha scritto</translation>
    </message>
    <message>
        <source>self-linked directory</source>
        <translation>cartella collegata a se stessa</translation>
    </message>
    <message>
        <source>%1 bytes read where the archive says %2</source>
        <translation>letti %1 byte, l&apos;archivio ne indica %2</translation>
    </message>
    <message>
        <source>its data overlaps that of &quot;%1&quot;</source>
        <translation>i suoi dati si sovrappongono a quelli di &quot;%1&quot;</translation>
    </message>
    <message>
        <source>its local header names it &quot;%1&quot;</source>
        <translation>la sua intestazione locale lo chiama &quot;%1&quot;</translation>
    </message>
    <message>
        <source>its data does not decode or fails its check</source>
        <translation>i suoi dati non si decodificano o non superano il controllo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored under the same name</source>
        <translation>&quot;%1&quot; è memorizzato con lo stesso nome</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>il suo nome contiene un carattere NUL</translation>
    </message>
    <message>
        <source>its path holds an empty name</source>
        <translation>il suo percorso contiene un nome vuoto</translation>
    </message>
    <message>
        <source>its path leads outside the destination folder</source>
        <translation>il suo percorso porta fuori dalla cartella di destinazione</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link out of the destination folder</source>
        <translation>il suo percorso porta, tramite un collegamento simbolico, fuori dalla cartella di destinazione</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link whose target does not exist</source>
        <translation>il suo percorso passa per un collegamento simbolico la cui destinazione non esiste</translation>
    </message>
    <message>
        <source>devices and FIFOs are not extracted</source>
        <translation>dispositivi e FIFO non vengono estratti</translation>
    </message>
    <message>
        <source>an earlier item of the same name was extracted and is kept</source>
        <translation>un elemento precedente con lo stesso nome è stato estratto e viene mantenuto</translation>
    </message>
    <message>
        <source>a folder holds the name</source>
        <translation>una cartella ha già questo nome</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is a file that an earlier item was extracted to, which is kept</source>
        <translation>la sua cartella &quot;%1&quot; è un file in cui è stato estratto un elemento precedente, che viene mantenuto</translation>
    </message>
    <message>
        <source>no password was given</source>
        <translation>non è stata fornita alcuna password</translation>
    </message>
    <message>
        <source>password verifier mismatch</source>
        <translation>il valore di verifica della password non corrisponde</translation>
    </message>
    <message>
        <source>damaged data, or a wrong password</source>
        <translation>dati danneggiati, o password errata</translation>
    </message>
    <message>
        <source>%1, or a wrong password</source>
        <translation>%1, o password errata</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>intestazione danneggiata</translation>
    </message>
    <message>
        <source>its extended header is damaged</source>
        <translation>la sua intestazione estesa è danneggiata</translation>
    </message>
    <message>
        <source>no tar header before byte %1</source>
        <translation>nessuna intestazione tar prima del byte %1</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 al byte %2</translation>
    </message>
    <message>
        <source>unexpected end of archive</source>
        <translation>fine inattesa dell&apos;archivio</translation>
    </message>
    <message>
        <source>unknown file type %1, not extracted</source>
        <translation>tipo di file sconosciuto %1, non estratto</translation>
    </message>
    <message>
        <source>the start of the archive is missing</source>
        <translation>manca l&apos;inizio dell&apos;archivio</translation>
    </message>
</context>
<context>
    <name>MoveFilesDlg</name>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Move all</source>
        <translation>Sposta tutto</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Salta tutto</translation>
    </message>
</context>
<context>
    <name>MyMain</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Impossibile aprire il file.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Questo collegamento non funzionerà più correttamente e verrà rimosso dall&apos;elenco degli archivi recenti.</translation>
    </message>
    <message>
        <source>File or folder &quot;%1&quot; not found.</source>
        <translation>File o cartella &quot;%1&quot; non trovato.</translation>
    </message>
    <message>
        <source>ZqManager: cannot connect to the X display &quot;%1&quot;.</source>
        <translation>ZqManager: impossibile connettersi al display X &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>NewArchiveDlg</name>
    <message>
        <source>New archive parameters</source>
        <translation>Parametri del nuovo archivio</translation>
    </message>
    <message>
        <source>Select archive name and options</source>
        <translation>Seleziona nome e opzioni dell&apos;archivio</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Archive format</source>
        <translation>Formato dell&apos;archivio</translation>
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
        <translation>Dividi archivio</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Aggiungi password</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show symbols</source>
        <translation>Mostra caratteri</translation>
    </message>
    <message>
        <source>Compression mode</source>
        <translation>Modalità di compressione</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Più opzioni</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Avvia!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Zq Settings</source>
        <translation>Impostazioni di Zq</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Archive Password</source>
        <translation>Password dell&apos;archivio</translation>
    </message>
    <message>
        <source>This archive is password protected!</source>
        <translation>Questo archivio è protetto da password!</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <translation>Nome dell&apos;archivio:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nome del file:</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Per continuare è necessario chiedere la password a chi ha creato l&apos;archivio.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>mostra caratteri</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PasswordVerifyDlg</name>
    <message>
        <source>Password verify</source>
        <translation>Verifica password</translation>
    </message>
    <message>
        <source>Verify archive password</source>
        <translation>Verifica la password dell&apos;archivio</translation>
    </message>
    <message>
        <source>Entered text does not match archive password</source>
        <translation>Il testo inserito non corrisponde alla password dell&apos;archivio</translation>
    </message>
    <message>
        <source>Please type the password again</source>
        <translation>Digita di nuovo la password</translation>
    </message>
    <message>
        <source>This archive will be encrypted with password.</source>
        <translation>Questo archivio verrà cifrato con una password.</translation>
    </message>
    <message>
        <source>You will need to know the password to open the archive later.</source>
        <translation>La password servirà per aprire l&apos;archivio in seguito.</translation>
    </message>
    <message>
        <source>Please make sure you memorize or write it down somewhere.</source>
        <translation>Assicurati di memorizzarla o di annotarla da qualche parte.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Archives (</source>
        <translation>Archivi (</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Choose archive</source>
        <comment>IDS_TOOLS_CHOOSE_ARCHIVE</comment>
        <translation>Scegli archivio</translation>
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
        <translation>Archiviazione...</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <comment>IDS_BW_EXTRACTING</comment>
        <translation>Estrazione...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <comment>IDS_BW_COPYING</comment>
        <translation>Copia...</translation>
    </message>
    <message>
        <source>Moving...</source>
        <comment>IDS_BW_MOVING</comment>
        <translation>Spostamento...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <comment>IDS_BW_DELETING</comment>
        <translation>Eliminazione...</translation>
    </message>
    <message>
        <source>Repacking...</source>
        <comment>IDS_BW_REPACKING</comment>
        <translation>Ricompressione...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_ARCHIVING_OF</comment>
        <translation>Archiviazione (%1 di %2)...</translation>
    </message>
    <message>
        <source>Extracting (%1 of %2)...</source>
        <comment>IDS_BW_EXTRACTING_OF</comment>
        <translation>Estrazione (%1 di %2)...</translation>
    </message>
    <message>
        <source>Copying (%1 of %2)...</source>
        <comment>IDS_BW_COPYING_OF</comment>
        <translation>Copia (%1 di %2)...</translation>
    </message>
    <message>
        <source>Moving (%1 of %2)...</source>
        <comment>IDS_BW_MOVING_OF</comment>
        <translation>Spostamento (%1 di %2)...</translation>
    </message>
    <message>
        <source>Deleting (%1 of %2)...</source>
        <comment>IDS_BW_DELETING_OF</comment>
        <translation>Eliminazione (%1 di %2)...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_REPACKING_OF</comment>
        <translation>Archiviazione (%1 di %2)...</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_ARCHIVING_ONE</comment>
        <translation>Archiviazione: %1</translation>
    </message>
    <message>
        <source>Extracting: %1</source>
        <comment>IDS_BW_EXTRACTING_ONE</comment>
        <translation>Estrazione: %1</translation>
    </message>
    <message>
        <source>Copying: %1</source>
        <comment>IDS_BW_COPYING_ONE</comment>
        <translation>Copia: %1</translation>
    </message>
    <message>
        <source>Moving: %1</source>
        <comment>IDS_BW_MOVING_ONE</comment>
        <translation>Spostamento: %1</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <comment>IDS_BW_DELETING_ONE</comment>
        <translation>Eliminazione: %1</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_REPACKING_ONE</comment>
        <translation>Archiviazione: %1</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <comment>IDS_BW_COMPRESSED_SIZE</comment>
        <translation>Dimensione compressa:</translation>
    </message>
    <message>
        <source>Extracted size:</source>
        <comment>IDS_BW_EXTRACTED_SIZE</comment>
        <translation>Dimensione estratta:</translation>
    </message>
    <message>
        <source>Copied size:</source>
        <comment>IDS_BW_COPIED_SIZE</comment>
        <translation>Dimensione copiata:</translation>
    </message>
    <message>
        <source>Moved size:</source>
        <comment>IDS_BW_MOVED_SIZE</comment>
        <translation>Dimensione spostata:</translation>
    </message>
    <message>
        <source>Deleted size:</source>
        <comment>IDS_BW_DELETED_SIZE</comment>
        <translation>Dimensione eliminata:</translation>
    </message>
    <message>
        <source>Repacked size:</source>
        <comment>IDS_BW_REPACKED_SIZE</comment>
        <translation>Dimensione ricompressa:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <comment>IDS_BW_ORIGINAL_SIZE</comment>
        <translation>Dimensione originale:</translation>
    </message>
    <message>
        <source>Unpacked size:</source>
        <comment>IDS_UNPACKED_SIZE</comment>
        <translation>Dimensione decompressa:</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_ARCHIVENG_COMPLETED</comment>
        <translation>Archiviazione completata</translation>
    </message>
    <message>
        <source>Extracting completed</source>
        <comment>IDS_BW_EXTRACTING_COMPLETED</comment>
        <translation>Estrazione completata</translation>
    </message>
    <message>
        <source>Copying completed</source>
        <comment>IDS_BW_COPYING_COMPLETED</comment>
        <translation>Copia completata</translation>
    </message>
    <message>
        <source>Moving completed</source>
        <comment>IDS_BW_MOVING_COMPLETED</comment>
        <translation>Spostamento completato</translation>
    </message>
    <message>
        <source>Deleting completed</source>
        <comment>IDS_BW_DELETING_COMPLETED</comment>
        <translation>Eliminazione completata</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_REPACKING_COMPLETED</comment>
        <translation>Archiviazione completata</translation>
    </message>
    <message>
        <source>Building files list</source>
        <comment>IDS_FCMW_BUILDING_FILES_LIST</comment>
        <translation>Creazione dell&apos;elenco dei file</translation>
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
        <translation>è cambiato durante la lettura</translation>
    </message>
</context>
<context>
    <name>SpecialFileKind</name>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>una pipe con nome, non un file normale</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>un socket, non un file normale</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>un dispositivo a caratteri, non un file normale</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>un dispositivo a blocchi, non un file normale</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>File name too long</source>
        <translation>Nome del file troppo lungo</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operazione non permessa</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Spazio esaurito sul dispositivo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota del disco superata</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>File system in sola lettura</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>File o directory non esistente</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Non è una directory</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>È una directory</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Il file esiste</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Errore di input/output</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Troppi livelli di collegamenti simbolici</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>File troppo grande</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argomento non valido</translation>
    </message>
</context>
<context>
    <name>USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg</name>
    <message>
        <source>&gt; 1 day</source>
        <comment>IDS_BPD_HUGE_TIME</comment>
        <translation>&gt; 1 giorno</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>IDS_BPD_CLOSE</comment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>IDS_BPD_COMPLETED</comment>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Non scritto:</translation>
    </message>
    <message numerus="yes">
        <source>with %n error(s)</source>
        <translation>
            <numerusform>con %n errore</numerusform>
            <numerusform>con %n errori</numerusform>
        </translation>
    </message>
    <message>
        <source>Calculating...</source>
        <comment>IDS_BPD_CALCULATING</comment>
        <translation>Calcolo in corso...</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>IDS_PBD_RESUME</comment>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>IDS_BPD_PAUSE</comment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <comment>IDS_BPD_ARE_YOU_SURE</comment>
        <translation>Interrompere l&apos;operazione?</translation>
    </message>
    <message>
        <source>Error extracting %1</source>
        <translation>Errore durante l&apos;estrazione di %1</translation>
    </message>
    <message>
        <source>Extraction error</source>
        <translation>Errore di estrazione</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Password richiesta</translation>
    </message>
    <message>
        <source>Finished with errors</source>
        <translation>Terminato con errori</translation>
    </message>
</context>
<context>
    <name>ZqARC</name>
    <message>
        <source>&amp;Open &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_OPEN</comment>
        <translation>&amp;Apri &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Extract &amp;here</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Estrai &amp;qui</translation>
    </message>
    <message>
        <source>&amp;Extract to &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_TO</comment>
        <translation>&amp;Estrai in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Extract to &amp;new folder...</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Estrai in una &amp;nuova cartella...</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zip&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Crea archivio &quot;%1.&amp;zip&quot;</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zq&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_Zq</comment>
        <translation>Crea archivio &quot;%1.&amp;zq&quot;</translation>
    </message>
    <message>
        <source>Create custom &amp;archive...</source>
        <comment>IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE</comment>
        <translation>Crea &amp;archivio personalizzato...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>IDS_DRAG_DROP_COPY</comment>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <comment>IDS_DRAG_DROP_MOVE</comment>
        <translation>&amp;Sposta</translation>
    </message>
    <message>
        <source>Create &amp;shortcut here</source>
        <comment>IDS_DRAG_DROP_CREATE_LINK_HERE</comment>
        <translation>Crea co&amp;llegamento qui</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Can&apos;t rename &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_CANNOTRENAME</comment>
        <translation>Impossibile rinominare &lt;</translation>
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
        <translation>Dispositivi</translation>
    </message>
    <message>
        <source>Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files</source>
        <comment>IDS_STATUS_BAR_STR</comment>
        <translation>Selezionati    %1    in    %2    elementi.        Totale:    %3    cartelle    %4   in    %5    file</translation>
    </message>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Dove posso trovare la password?</translation>
    </message>
    <message>
        <source>Choose files</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_FILES</comment>
        <translation>Scegli i file</translation>
    </message>
    <message>
        <source>The archive the items were copied from cannot be opened.</source>
        <translation>Impossibile aprire l&apos;archivio da cui sono stati copiati gli elementi.</translation>
    </message>
    <message>
        <source>The copied items are no longer in the archive.</source>
        <translation>Gli elementi copiati non sono più nell&apos;archivio.</translation>
    </message>
    <message>
        <source>&amp;System menu</source>
        <comment>IDS_Zq_ARC_SYSTEM_MENU</comment>
        <translation>Menu di &amp;sistema</translation>
    </message>
    <message>
        <source>Extract to separate folders</source>
        <comment>IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Estrai in cartelle separate</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCLASS</comment>
        <translation>Estrai in</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCALSS</comment>
        <translation>Estrai in</translation>
    </message>
    <message>
        <source>Choose extraction directory</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_EXTRACTION_DIR</comment>
        <translation>Scegli la cartella di estrazione</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>IDS_ZqARCCLASS_NEW_FOLDER</comment>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>IDS_Zq_ARC_CLASS_WARNING</comment>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>No program could open the file.</source>
        <translation>Nessun programma è riuscito ad aprire il file.</translation>
    </message>
    <message>
        <source>The file browser could not be started.</source>
        <translation>Impossibile avviare il browser di file.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>The terminal could not be started.</source>
        <translation>Impossibile avviare il terminale.</translation>
    </message>
    <message>
        <source>External editor is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_EDITOR_MISSING</comment>
        <translation>Manca l&apos;editor esterno. Configurarlo ora?</translation>
    </message>
    <message>
        <source>External viewer is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_VIEWER_MISSING</comment>
        <translation>Manca il visualizzatore esterno. Configurarlo ora?</translation>
    </message>
    <message>
        <source>The external editor could not be started.</source>
        <translation>Impossibile avviare l&apos;editor esterno.</translation>
    </message>
    <message>
        <source>The external viewer could not be started.</source>
        <translation>Impossibile avviare il visualizzatore esterno.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Impossibile aprire il file.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Questo collegamento non funzionerà più correttamente e verrà rimosso dall&apos;elenco degli archivi recenti.</translation>
    </message>
    <message>
        <source>Path is not correct</source>
        <translation>Il percorso non è corretto</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <comment>IDS_PDF_WRONG_PASSWORD</comment>
        <translation>Password errata</translation>
    </message>
    <message>
        <source>Cannot open file, the password does not match</source>
        <comment>IDS_PDF_PASSWORD_DOES_NOT_MATCH</comment>
        <translation>Impossibile aprire il file, la password non corrisponde</translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Nome del file: </translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>IDS_PREVIEW_FILE_NAME</comment>
        <translation>Nome del file:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <comment>IDS_PREVIEW_FOLDER_NAME</comment>
        <translation>Nome della cartella:</translation>
    </message>
    <message>
        <source>Save the new archive as</source>
        <translation>Salva il nuovo archivio come</translation>
    </message>
    <message>
        <source>The changed file was not saved into the archive. Your changes are kept in &quot;%1&quot;; you will be asked again when you return to this window.</source>
        <comment>IDS_EDITED_FILE_NOT_SAVED</comment>
        <translation>Il file modificato non è stato salvato nell&apos;archivio. Le modifiche sono conservate in &quot;%1&quot;; la domanda verrà riproposta quando si tornerà a questa finestra.</translation>
    </message>
    <message>
        <source>Extract</source>
        <comment>IDS_EXTRACT_ZqARCClass</comment>
        <translation>Estrai</translation>
    </message>
    <message>
        <source>Extract %1 archives</source>
        <comment>IDS_EXTRACT_ITEMS</comment>
        <translation>Estrai %1 archivi</translation>
    </message>
    <message>
        <source>Separate folders</source>
        <comment>IDS_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Cartelle separate</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>IDS_ACTIONS_ADD</comment>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>&amp;Add to archive</source>
        <comment>IDS_ACTIONS_ADD_TO_ARC</comment>
        <translation>&amp;Aggiungi all&apos;archivio</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>IDS_MAIN_TOOL_BAR_ADD_ICON</comment>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <comment>IDS_CREATE_ARCHIVE_MENU_BAR</comment>
        <translation>Cre&amp;a archivio</translation>
    </message>
    <message>
        <source>Codepage: %1</source>
        <comment>IDS_Zq_ARC_CLASS_CODEPAGE</comment>
        <translation>Tabella codici: %1</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>IDS_SHOW_PREVIEW</comment>
        <translation>Mostra anteprima</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <comment>IDS_HIDE_PREVIEW</comment>
        <translation>Nascondi anteprima</translation>
    </message>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot;: the folder &quot;%2&quot; cannot be written.</source>
        <translation>Impossibile creare la cartella &quot;%1&quot;: impossibile scrivere nella cartella &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Damaged entries: %1</source>
        <translation>Elementi danneggiati: %1</translation>
    </message>
    <message>
        <source>Waiting for another operation on this archive to end</source>
        <translation>In attesa che termini un&apos;altra operazione su questo archivio</translation>
    </message>
    <message>
        <source>Another operation is using this archive</source>
        <translation>Un&apos;altra operazione sta usando questo archivio</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Packed</source>
        <translation>Compresso</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Protetto</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Estrai</translation>
    </message>
    <message>
        <source>View as HTML</source>
        <translation>Visualizza come HTML</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nome del file:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <translation>Data di modifica:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Auto-preview</source>
        <translation>Anteprima automatica</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <translation>Password errata, riprova</translation>
    </message>
    <message>
        <source>To continue you have to ask the PDF&apos;s creator for the password.</source>
        <translation>Per continuare è necessario chiedere la password a chi ha creato il PDF.</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Per continuare è necessario chiedere la password a chi ha creato l&apos;archivio.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>mostra caratteri</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Recent archives</source>
        <translation>Archivi recenti</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <translation>&amp;Comandi</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>Estrai in</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Create archive</source>
        <translation>Crea archivio</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Extract Selected</source>
        <translation>Estrai selezionati</translation>
    </message>
    <message>
        <source>&amp;About Zq</source>
        <translation>&amp;Informazioni su Zq</translation>
    </message>
    <message>
        <source>About Zq</source>
        <translation>Informazioni su Zq</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Open archive</source>
        <translation>A&amp;pri archivio</translation>
    </message>
    <message>
        <source>Open archive</source>
        <translation>Apri archivio</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <translation>Cre&amp;a archivio</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>&amp;Estrai</translation>
    </message>
    <message>
        <source>Extract archive</source>
        <translation>Estrai archivio</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Associazione file</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>&amp;Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Rinomina</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;limina</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>&amp;Create new folder</source>
        <translation>Crea &amp;nuova cartella</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Crea nuova cartella</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>Ese&amp;gui</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>Imposta&amp;zioni</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Commenti</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Invia commenti</translation>
    </message>
    <message>
        <source>&amp;Tell us what you think</source>
        <translation>&amp;Dicci cosa ne pensi</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Dicci cosa ne pensi</translation>
    </message>
    <message>
        <source>Propertie&amp;s</source>
        <translation>Pr&amp;oprietà</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Ref&amp;resh</source>
        <translation>Aggi&amp;orna</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Extract here</source>
        <translation>Estrai qui</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personalizzata...</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Extract to new folder</source>
        <translation>Estrai in una nuova cartella</translation>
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
        <translation>Mostra nel &amp;browser di file</translation>
    </message>
    <message>
        <source>Show in file browser</source>
        <translation>Mostra nel browser di file</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Test archive</source>
        <translation>&amp;Verifica archivio</translation>
    </message>
    <message>
        <source>Test archive</source>
        <translation>Verifica archivio</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Calculate folder size</source>
        <translation>Calcola dimensione cartella</translation>
    </message>
    <message>
        <source>Name in Standard Folder</source>
        <translation>Nome nella cartella standard</translation>
    </message>
    <message>
        <source>Run conso&amp;le here</source>
        <translation>Apri ter&amp;minale qui</translation>
    </message>
    <message>
        <source>Run console here</source>
        <translation>Apri terminale qui</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Invia commenti</translation>
    </message>
    <message>
        <source>Show Content</source>
        <translation>Mostra contenuto</translation>
    </message>
    <message>
        <source>Delete permane&amp;ntly</source>
        <translation>Elimina &amp;definitivamente</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Open in external viewer</source>
        <translation>Apri nel visualizzatore esterno</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open in external editor</source>
        <translation>Apri nell&apos;editor esterno</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Estrai e ignora gli errori</translation>
    </message>
    <message>
        <source>Create &amp;separate archive for each folder</source>
        <translation>Crea un archivio &amp;separato per ogni cartella</translation>
    </message>
    <message>
        <source>Create separate archives for each folder</source>
        <translation>Crea archivi separati per ogni cartella</translation>
    </message>
    <message>
        <source>Extract to ...</source>
        <translation>Estrai in ...</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>Cartella corrente</translation>
    </message>
    <message>
        <source>Extract to current folder</source>
        <translation>Estrai nella cartella corrente</translation>
    </message>
    <message>
        <source>Archive name folder</source>
        <translation>Cartella con il nome dell&apos;archivio</translation>
    </message>
    <message>
        <source>Extract to custom folder</source>
        <translation>Estrai in una cartella personalizzata</translation>
    </message>
    <message>
        <source>Extract to name</source>
        <translation>Estrai in cartella con nome</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <translation>Nascondi anteprima</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>EULA &amp;&amp; Privacy Policy</source>
        <translation>EULA &amp;&amp; Informativa sulla privacy</translation>
    </message>
</context>
<context>
    <name>ZqDragMimeData</name>
    <message>
        <source>The drop was given up</source>
        <translation>Il rilascio è stato abbandonato</translation>
    </message>
    <message>
        <source>The program the items were dropped on stopped waiting for them before they were extracted, and received none of them.</source>
        <translation>Il programma su cui sono stati rilasciati gli elementi ha smesso di attenderli prima che fossero estratti e non ne ha ricevuto nessuno.</translation>
    </message>
</context>
</TS>
