<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Zq</source>
        <translation>À propos de Zq</translation>
    </message>
    <message>
        <source>Zq</source>
        <translation>Zq</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>BaseProgressDlg</name>
    <message>
        <source>Archiving...    Completed</source>
        <translation>Compression...    Terminé</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Temps écoulé&#xa0;:</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation>Temps restant&#xa0;:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>Taille d’origine&#xa0;:</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <translation>Taille compressée&#xa0;:</translation>
    </message>
    <message>
        <source>close this window when finished</source>
        <translation>fermer cette fenêtre à la fin</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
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
        <translation>archive</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Mot de passe incorrect, seuls les caractères latins sont acceptés</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>IDS_STORE</comment>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>Smart</source>
        <comment>IDS_SMART</comment>
        <translation>Intelligent</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>IDS_CLASSIC</comment>
        <translation>Classique</translation>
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
        <translation>La taille doit être un nombre entier compris entre 64kb et 10^20 - 1.
Vous pouvez utiliser les suffixes KB, MB, GB, TB.</translation>
    </message>
    <message>
        <source>Choose archive target directory</source>
        <comment>IDS_AD_CHOOSE_ARCHIVE_TARGET</comment>
        <translation>Choisir le dossier de destination de l’archive</translation>
    </message>
    <message>
        <source>Less options</source>
        <comment>IDS_LESS_OPTIONS</comment>
        <translation>Moins d’options</translation>
    </message>
    <message>
        <source>More options</source>
        <comment>IDS_MORE_OPTIONS</comment>
        <translation>Plus d’options</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Invalid size.
Note: volume size should be an integer
between 64kb and 10^20 - 1 bytes.</source>
        <comment>IDS_AD_INVALID_SIZE</comment>
        <translation>Taille non valide.
Remarque&#xa0;: la taille des volumes doit être un nombre entier
compris entre 64kb et 10^20 - 1 octets.</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <comment>IDS_ARC_DLG_1</comment>
        <translation>Mot de passe incorrect, seuls les caractères latins sont acceptés</translation>
    </message>
    <message>
        <source>This version of Zq does not support Unicode passwords for ZIP.</source>
        <comment>IDS_ARC_DLG_2</comment>
        <translation>Cette version de Zq ne prend pas en charge les mots de passe Unicode pour ZIP.</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Les caractères du mot de passe sont acceptés</translation>
    </message>
</context>
<context>
    <name>CArchiveContentWidget</name>
    <message>
        <source>Not-Protected</source>
        <translation>Non protégé</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Protégé</translation>
    </message>
</context>
<context>
    <name>CArchiveRebuild</name>
    <message>
        <source>1 entry could not be read, the archive was left as it was</source>
        <translation>1 entrée n&apos;a pas pu être lue, l&apos;archive est restée inchangée</translation>
    </message>
    <message>
        <source>%1 entries could not be read, the archive was left as it was</source>
        <translation>%1 entrées n&apos;ont pas pu être lues, l&apos;archive est restée inchangée</translation>
    </message>
    <message>
        <source>the archive was left as it was</source>
        <translation>l&apos;archive est restée inchangée</translation>
    </message>
</context>
<context>
    <name>CAskRepackDlg</name>
    <message>
        <source>Cannot edit %1 archive</source>
        <translation>Impossible de modifier l’archive %1</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <translation>Les archives Rar ne peuvent pas être modifiées.
Il s’agit d’une restriction légale de la licence rar.
Malheureusement, nous ne pouvons rien y faire.

Vous pouvez à la place convertir cette archive en .zq ou en .zip,
toutes les modifications seront enregistrées dans le nouveau fichier.</translation>
    </message>
    <message>
        <source>Save as .zq</source>
        <translation>Enregistrer en .zq</translation>
    </message>
    <message>
        <source>Save as .zip</source>
        <translation>Enregistrer en .zip</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cannot edit %1 archive</source>
        <comment>IDS_ASKREP_TITLE</comment>
        <translation>Impossible de modifier l’archive %1</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_DESCRIPTION</comment>
        <translation>Les archives Rar ne peuvent pas être modifiées.
Il s’agit d’une restriction légale de la licence rar.
Malheureusement, nous ne pouvons rien y faire.

Vous pouvez à la place convertir cette archive en .zq ou en .zip,
toutes les modifications seront enregistrées dans le nouveau fichier.</translation>
    </message>
    <message>
        <source>%1 archive cannot be modified or edited.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_NOTRAR_DESCRIPTION</comment>
        <translation>Les archives %1 ne peuvent pas être modifiées.

Vous pouvez à la place convertir cette archive en .zq ou en .zip,
toutes les modifications seront enregistrées dans le nouveau fichier.</translation>
    </message>
</context>
<context>
    <name>CCmdProcessor</name>
    <message>
        <source>Choose extraction directory</source>
        <translation>Choisir le dossier d’extraction</translation>
    </message>
</context>
<context>
    <name>CCreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <comment>IDS_CREATE_NEW_FOLDER_TITLE</comment>
        <translation>Créer un nouveau dossier</translation>
    </message>
</context>
<context>
    <name>CDeleteFilesDlg</name>
    <message>
        <source>Are you sure you want to delete selected file?</source>
        <comment>IDS_DD_SURE_TO_DELETE_FILE</comment>
        <translation>Voulez-vous vraiment supprimer le fichier sélectionné&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected folder?</source>
        <comment>IDS_DD_DELETE_SEL_FOLDER</comment>
        <translation>Voulez-vous vraiment supprimer le dossier sélectionné&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <comment>IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS</comment>
        <translation>Voulez-vous vraiment supprimer les éléments sélectionnés&#xa0;?</translation>
    </message>
    <message>
        <source>Unable to delete file.</source>
        <comment>IDS_DD_UDELETE_FILE</comment>
        <translation>Impossible de supprimer le fichier.</translation>
    </message>
    <message>
        <source>Unable to delete folder.</source>
        <comment>IDS_DD_UNDELETE_FOLDER</comment>
        <translation>Impossible de supprimer le dossier.</translation>
    </message>
    <message>
        <source>Unable to delete multiple items</source>
        <comment>IDS_DD_UNABLE_TO_DELETE_MUL_TEMS</comment>
        <translation>Impossible de supprimer plusieurs éléments</translation>
    </message>
    <message>
        <source>Unable to move file to the trash.</source>
        <comment>IDS_DD_UNMOVE_TO_TRASH_FILE</comment>
        <translation>Impossible de placer le fichier dans la corbeille.</translation>
    </message>
    <message>
        <source>Unable to move folder to the trash.</source>
        <comment>IDS_UN_MOVE_TO_TRASH</comment>
        <translation>Impossible de placer le dossier dans la corbeille.</translation>
    </message>
    <message>
        <source>Unable to move multiple items to trash</source>
        <comment>IDS_DD_UNABLE_TO_MOVE</comment>
        <translation>Impossible de placer plusieurs éléments dans la corbeille</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to delete this file?</source>
        <comment>IDS_DD_FILE_IS_READ_ONLY</comment>
        <translation>Le fichier sélectionné est en lecture seule. 
Voulez-vous vraiment supprimer ce fichier&#xa0;?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to delete this folder?</source>
        <comment>IDS_DD_SURE_DELETE_FOLDER</comment>
        <translation>Le dossier sélectionné est en lecture seule. 
Voulez-vous vraiment supprimer ce dossier&#xa0;?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to delete the selected items?</source>
        <comment>IDS_DD_READ_ONLY</comment>
        <translation>Les éléments actuels sont en lecture seule. 
Voulez-vous vraiment supprimer les éléments sélectionnés&#xa0;?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to replace this file?</source>
        <comment>IDS_DD_REPLACE_FILE</comment>
        <translation>Le fichier sélectionné est en lecture seule. 
Voulez-vous vraiment remplacer ce fichier&#xa0;?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to replace this folder?</source>
        <comment>IDS_DD_SURE_REPLACE_FOLDER</comment>
        <translation>Le dossier sélectionné est en lecture seule. 
Voulez-vous vraiment remplacer ce dossier&#xa0;?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to replace the selected items?</source>
        <comment>IDS_DD_READ_REPLACE</comment>
        <translation>Les éléments actuels sont en lecture seule. 
Voulez-vous vraiment remplacer les éléments sélectionnés&#xa0;?</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>IDS_DD_DELETE</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <comment>IDS_DD_MOVE_TO_TRASH</comment>
        <translation>Placer dans la corbeille</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DD_CANCEL</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Tout ignorer</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>This entry is a link</source>
        <comment>IDS_DD_THIS_ENTRY_LINK</comment>
        <translation>Cet élément est un lien</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_DD_COMPUTING</comment>
        <translation>Calcul en cours...</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nom du dossier&#xa0;:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <comment>IDS_DD_DATE_MODIFIED</comment>
        <translation>Date de modification&#xa0;:</translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>IDS_DD_SIZE</comment>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <comment>IDS_DD_FILES_COUNT</comment>
        <translation>Nombre de fichiers&#xa0;:</translation>
    </message>
    <message>
        <source>Folders count:</source>
        <comment>IDS_DD_FOLDERS_COUNT</comment>
        <translation>Nombre de dossiers&#xa0;:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <comment>IDS_DD_TOTAL_SIZE</comment>
        <translation>Taille totale&#xa0;:</translation>
    </message>
</context>
<context>
    <name>CDesktopOpener</name>
    <message>
        <source>xdg-open crashed</source>
        <translation>xdg-open s&apos;est arrêté brutalement</translation>
    </message>
    <message>
        <source>xdg-open exited with code %1</source>
        <translation>xdg-open s&apos;est terminé avec le code %1</translation>
    </message>
</context>
<context>
    <name>CDirArchHelper</name>
    <message>
        <source>Computer</source>
        <comment>IDS_DIR_COMPUTER</comment>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>File System (%1)</source>
        <comment>IDS_DIR_FILE_SYSTEM</comment>
        <translation>Système de fichiers (%1)</translation>
    </message>
    <message>
        <source>%1 Filesystem</source>
        <translation>Système de fichiers %1</translation>
    </message>
</context>
<context>
    <name>CDirArchItemModel</name>
    <message>
        <source>Name</source>
        <comment>IDS_DIR_NAME</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>IDS_DIR_SIZE</comment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>IDS_DIR_OTHER</comment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <comment>IDS_DIR_DATE_MODIFIED</comment>
        <translation>Date de modification</translation>
    </message>
</context>
<context>
    <name>CEncryptionWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Archive is partially encrypted.</source>
        <translation>L’archive est partiellement chiffrée.</translation>
    </message>
    <message>
        <source>Some files in this archive are NOT password-protected.</source>
        <translation>Certains fichiers de cette archive ne sont PAS protégés par un mot de passe.</translation>
    </message>
    <message>
        <source>Those files could have been added or replaced without proper authorization. </source>
        <translation>Ces fichiers ont pu être ajoutés ou remplacés sans autorisation. </translation>
    </message>
    <message>
        <source>They do not have secure icons and will be highlighted with red color.</source>
        <translation>Ils n’ont pas d’icône de sécurité et seront surlignés en rouge.</translation>
    </message>
    <message>
        <source>Thanks for the warning, continue</source>
        <translation>Merci pour l’avertissement, continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Extraire en ignorant les erreurs</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Show as HTML</source>
        <comment>IDS_PD_HTML</comment>
        <translation>Afficher en HTML</translation>
    </message>
</context>
<context>
    <name>CFilePropertiesWindow</name>
    <message>
        <source>properties</source>
        <comment>IDS_FP_PROPERTIES</comment>
        <translation>propriétés</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_FP_COMPUTING</comment>
        <translation>Calcul en cours...</translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>IDS_FP_DRIVE</comment>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_FOLDER</comment>
        <translation>Dossier de fichiers</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_PRPERTIES</comment>
        <translation>Dossier de fichiers</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>IDS_FP_FILE</comment>
        <translation>Fichier %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln fichier</numerusform>
            <numerusform>%Ln fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln dossier</numerusform>
            <numerusform>%Ln dossiers</numerusform>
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
        <translation>Le fichier existe déjà, le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>New file:</source>
        <translation>Nouveau fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Original file:</source>
        <translation>Fichier d’origine&#xa0;:</translation>
    </message>
    <message>
        <source>Replace original file 
with new one</source>
        <translation>Remplacer le fichier d’origine 
par le nouveau</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <source>Keep original file 
and skip new</source>
        <translation>Conserver le fichier d’origine 
et ignorer le nouveau</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Tout ignorer</translation>
    </message>
    <message>
        <source>Keep original file 
and rename new</source>
        <translation>Conserver le fichier d’origine 
et renommer le nouveau</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Rename all</source>
        <translation>Tout renommer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Folder with same name already exists</source>
        <comment>IDS_FRD_DIR_HEADER</comment>
        <translation>Un dossier portant le même nom existe déjà</translation>
    </message>
    <message>
        <source>Original folder:</source>
        <comment>IDS_FDR_DIR_ORIGINAL_FILE</comment>
        <translation>Dossier d’origine&#xa0;:</translation>
    </message>
    <message>
        <source>Replace original folder 
with new file</source>
        <comment>IDS_FRD_DIR_REPLACE_LABEL</comment>
        <translation>Remplacer le dossier d’origine 
par le nouveau fichier</translation>
    </message>
    <message>
        <source>Keep original folder 
and skip new file</source>
        <comment>IDS_FRD_DIR_KEEP_LABEL</comment>
        <translation>Conserver le dossier d’origine 
et ignorer le nouveau fichier</translation>
    </message>
    <message>
        <source>Keep original folder 
and rename new file</source>
        <comment>IDS_FRD_DIR_RENAME_LABEL</comment>
        <translation>Conserver le dossier d’origine 
et renommer le nouveau fichier</translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>Zq Help</source>
        <translation>Aide de Zq</translation>
    </message>
</context>
<context>
    <name>CItemExistsDlg</name>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr&#xa0;?</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Nom du dossier</translation>
    </message>
    <message>
        <source>Folder already exists.</source>
        <translation>Le dossier existe déjà.</translation>
    </message>
    <message>
        <source>Extract anyway?</source>
        <translation>Extraire quand même&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Item already exists.</source>
        <comment>IED_ITEM_EXISTS</comment>
        <translation>L’élément existe déjà.</translation>
    </message>
    <message>
        <source>Replace existing item?</source>
        <comment>IED_QUESTION_REPLACE</comment>
        <translation>Remplacer l’élément existant&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CMoveFilesDlg</name>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to move this folder?</source>
        <comment>IDS_DD_SURE_MOVE_FOLDER</comment>
        <translation>Le dossier sélectionné est en lecture seule. 
Voulez-vous vraiment déplacer ce dossier&#xa0;?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to move this file?</source>
        <comment>IDS_DD_MOVE_FILE</comment>
        <translation>Le fichier sélectionné est en lecture seule. 
Voulez-vous vraiment déplacer ce fichier&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CNewArchiveNameDlg</name>
    <message>
        <source>This archive already exists</source>
        <translation>Cette archive existe déjà</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Modifié le&#xa0;:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Suggested name:</source>
        <translation>Nom proposé&#xa0;:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>COpenActionDlg</name>
    <message>
        <source>Remember my choice and never ask again</source>
        <translation>Mémoriser mon choix et ne plus demander</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Set default action...</source>
        <comment>IDS_OPENACTIONDLG_CPP_OA_LINK</comment>
        <translation>Définir l’action par défaut...</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) selected</source>
        <translation>
            <numerusform>%n dossier sélectionné</numerusform>
            <numerusform>%n dossiers sélectionnés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>%n fichier sélectionné</numerusform>
            <numerusform>%n fichiers sélectionnés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>%n élément sélectionné</numerusform>
            <numerusform>%n éléments sélectionnés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archive(s) selected</source>
        <translation>
            <numerusform>%n archive sélectionnée</numerusform>
            <numerusform>%n archives sélectionnées</numerusform>
        </translation>
    </message>
    <message>
        <source>Always extract to existing folder</source>
        <translation>Toujours extraire dans un dossier existant</translation>
    </message>
    <message>
        <source>View in Zq</source>
        <translation>Afficher dans Zq</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>Separate Folders</source>
        <translation>Dossiers séparés</translation>
    </message>
    <message>
        <source>&quot;%1%2&quot;</source>
        <translation>« %1%2 »</translation>
    </message>
    <message>
        <source>&quot;%1/%2&quot;</source>
        <translation>« %1/%2 »</translation>
    </message>
    <message>
        <source>New folder...</source>
        <translation>Nouveau dossier...</translation>
    </message>
    <message>
        <source>Existing folder...</source>
        <translation>Dossier existant...</translation>
    </message>
    <message>
        <source>Extract to </source>
        <translation>Extraire vers </translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Où obtenir le mot de passe&#xa0;?</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Mot de passe requis</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <comment>IDS_PD_WRONG_PASSWORD</comment>
        <translation>Mot de passe incorrect, veuillez réessayer</translation>
    </message>
    <message>
        <source>Archive is password protected!</source>
        <comment>IDS_PD_PASSWORD_PROTECTED</comment>
        <translation>L’archive est protégée par un mot de passe&#xa0;!</translation>
    </message>
    <message>
        <source>Archive name: </source>
        <comment>IDS_PD_FILENAME</comment>
        <translation>Nom de l’archive&#xa0;: </translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Nom du fichier&#xa0;: </translation>
    </message>
</context>
<context>
    <name>CProgressDlgManager</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Impossible de lire ou d’écrire le fichier</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Une erreur s’est produite et le fichier suivant ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Une erreur s’est produite et le fichier suivant ne peut pas être lu</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Une erreur s’est produite et le fichier suivant ne peut pas être écrit</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was left unchanged.</source>
        <translation>L&apos;archive &quot;%1&quot; n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was not created.</source>
        <translation>L&apos;archive &quot;%1&quot; n&apos;a pas été créée.</translation>
    </message>
    <message>
        <source>Files extracted to &quot;%1&quot; before the stop: %2</source>
        <translation>Fichiers extraits dans &quot;%1&quot; avant l&apos;arrêt : %2</translation>
    </message>
    <message>
        <source>Files copied to &quot;%1&quot; before the stop: %2</source>
        <translation>Fichiers copiés dans &quot;%1&quot; avant l&apos;arrêt : %2</translation>
    </message>
    <message>
        <source>Files moved to &quot;%1&quot; before the stop: %2</source>
        <translation>Fichiers déplacés dans &quot;%1&quot; avant l&apos;arrêt : %2</translation>
    </message>
</context>
<context>
    <name>CRepackDlg</name>
    <message>
        <source>File in the archive has been changed.</source>
        <comment>IDS_RD_WARNING</comment>
        <translation>Un fichier de l’archive a été modifié.</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <comment>IDS_RD_ARCNAME</comment>
        <translation>Nom de l’archive&#xa0;:</translation>
    </message>
    <message>
        <source>Would you like to save the edited file to the archive?</source>
        <comment>IDS_RD_REQUEST</comment>
        <translation>Voulez-vous enregistrer le fichier modifié dans l’archive&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CRepackProtectedDlg</name>
    <message>
        <source>This archive is password protected!</source>
        <translation>Cette archive est protégée par un mot de passe&#xa0;!</translation>
    </message>
    <message>
        <source>Some files in this archive are protected with password.</source>
        <translation>Certains fichiers de cette archive sont protégés par un mot de passe.</translation>
    </message>
    <message>
        <source>Would you like to encrypt these new files you are going to add to the archive?</source>
        <translation>Voulez-vous chiffrer les nouveaux fichiers que vous allez ajouter à l’archive&#xa0;?</translation>
    </message>
    <message>
        <source>Yes, and I want to use old password</source>
        <translation>Oui, utiliser l’ancien mot de passe</translation>
    </message>
    <message>
        <source>I want to re-encrypt all files with new password</source>
        <translation>Rechiffrer tous les fichiers avec un nouveau mot de passe</translation>
    </message>
    <message>
        <source>I want to add new files with their own password</source>
        <translation>Ajouter les nouveaux fichiers avec leur propre mot de passe</translation>
    </message>
    <message>
        <source>Skip encryption, add files without protection</source>
        <translation>Ne pas chiffrer, ajouter les fichiers sans protection</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Ajouter un mot de passe</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Mot de passe incorrect, seuls les caractères latins sont acceptés</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Le mot de passe ne peut pas être vide</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Les caractères du mot de passe sont acceptés</translation>
    </message>
</context>
<context>
    <name>CScrollImage</name>
    <message>
        <source>%1   [page %2 of %3]</source>
        <translation>%1   [page %2 sur %3]</translation>
    </message>
</context>
<context>
    <name>CShowModeButton</name>
    <message>
        <source>Show files in Zq</source>
        <comment>SFM_Zq_MANAGER</comment>
        <translation>Afficher les fichiers dans Zq</translation>
    </message>
    <message>
        <source>Show files in File Manager</source>
        <comment>SFM_FILE_MANAGER</comment>
        <translation>Afficher les fichiers dans le gestionnaire de fichiers</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>Test archive</source>
        <translation>Tester l’archive</translation>
    </message>
    <message>
        <source>Select another archive</source>
        <translation>Sélectionner une autre archive</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Checking archive...</source>
        <translation>Vérification de l’archive...</translation>
    </message>
    <message>
        <source>File is not an archive or is broken.</source>
        <translation>Le fichier n’est pas une archive ou il est endommagé.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Mot de passe non valide.</translation>
    </message>
    <message>
        <source>Seems like archive is ok.</source>
        <translation>L’archive semble correcte.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read.</source>
        <translation>L’archive est endommagée&#xa0;: impossible de lire «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read (%2).</source>
        <translation>L’archive est endommagée&#xa0;: impossible de lire «&#xa0;%1&#xa0;» (%2).</translation>
    </message>
    <message>
        <source>Archive is damaged. Entries that cannot be read: %1.</source>
        <translation>L’archive est endommagée. Éléments illisibles&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Entries that cannot be read: %1.</source>
        <translation>Éléments illisibles&#xa0;: %1.</translation>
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
        <translation>Occidental</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Europe centrale</translation>
    </message>
    <message>
        <source>Southern European</source>
        <translation>Europe du Sud</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Balte</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>Nordique</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>Celtique</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamien</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cyrillique</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hébreu</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thaï</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>Select codepage</source>
        <translation>Choisir la page de codes</translation>
    </message>
</context>
<context>
    <name>CUnarcMan</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Impossible de lire ou d’écrire le fichier</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Une erreur s’est produite et le fichier suivant ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Une erreur s’est produite et le fichier suivant ne peut pas être lu</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Une erreur s’est produite et le fichier suivant ne peut pas être écrit</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
</context>
<context>
    <name>CUpdateAvailableDlg</name>
    <message>
        <source>Zq update available</source>
        <translation>Mise à jour de Zq disponible</translation>
    </message>
</context>
<context>
    <name>CUpdateChecker</name>
    <message>
        <source>No update server is set up for this installation.</source>
        <translation>Aucun serveur de mise à jour n’est configuré pour cette installation.</translation>
    </message>
    <message>
        <source>This build of Zq has no key to verify updates with.</source>
        <translation>Cette version de Zq ne dispose d’aucune clé pour vérifier les mises à jour.</translation>
    </message>
    <message>
        <source>The update server did not answer within a second.</source>
        <translation>Le serveur de mise à jour n’a pas répondu en moins d’une seconde.</translation>
    </message>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>Le serveur de mise à jour n’a pas répondu en moins de %1 secondes.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>Le serveur de mise à jour est inaccessible (%1).</translation>
    </message>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation>Le serveur de mise à jour a répondu avec le statut HTTP %1.</translation>
    </message>
    <message>
        <source>The update server&apos;s answer is not a signed update offer.</source>
        <translation>La réponse du serveur de mise à jour n’est pas une offre de mise à jour signée.</translation>
    </message>
</context>
<context>
    <name>CUpdateDownloadedDlg</name>
    <message>
        <source>Zq update downloaded</source>
        <translation>Mise à jour de Zq téléchargée</translation>
    </message>
</context>
<context>
    <name>CUpdateUnavailableDlg</name>
    <message>
        <source>Zq Update</source>
        <translation>Mise à jour de Zq</translation>
    </message>
    <message>
        <source>You are using the latest version, update is not required.</source>
        <translation>Vous utilisez la dernière version, aucune mise à jour n’est nécessaire.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The check for updates could not be made.</source>
        <translation>La recherche de mises à jour n’a pas pu être effectuée.</translation>
    </message>
</context>
<context>
    <name>CUpdater</name>
    <message>
        <source>The update cannot be downloaded: Zq cannot take the lock that keeps downloads apart. Your cache folder may not be yours alone, or another user may hold the lock.</source>
        <translation>La mise à jour ne peut pas être téléchargée : Zq ne peut pas prendre le verrou qui sépare les téléchargements. Votre dossier de cache n’est peut-être pas à vous seul, ou un autre utilisateur détient le verrou.</translation>
    </message>
</context>
<context>
    <name>CWelcomeDlg</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
</context>
<context>
    <name>CZqFileIconProvider</name>
    <message>
        <source>Symbolic link to file</source>
        <translation>Lien symbolique vers un fichier</translation>
    </message>
    <message>
        <source>Symbolic link to folder</source>
        <translation>Lien symbolique vers un dossier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Fichier %1</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Zq archive</source>
        <translation>Archive Zq</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
</context>
<context>
    <name>CZqPack</name>
    <message>
        <source>the volume size is too small for the list of the archive&apos;s contents, which must fit into the first volume: choose a volume size of at least %1 KB</source>
        <translation>la taille des volumes est trop petite pour la liste du contenu de l&apos;archive, qui doit tenir dans le premier volume&#xa0;: choisissez une taille de volume d&apos;au moins %1 KB</translation>
    </message>
</context>
<context>
    <name>CreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <translation>Créer un nouveau dossier</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>Saisissez le nom du nouveau dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Unable to create folder with current name. Please enter new name.</source>
        <translation>Impossible de créer un dossier avec ce nom. Veuillez saisir un autre nom.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ER</name>
    <message>
        <source>An error occurred during processing.</source>
        <translation>Une erreur s&apos;est produite pendant le traitement.</translation>
    </message>
    <message>
        <source>An exception occurred during processing.</source>
        <translation>Une exception s&apos;est produite pendant le traitement.</translation>
    </message>
    <message>
        <source>Archive is damaged or broken.</source>
        <translation>L&apos;archive est endommagée.</translation>
    </message>
    <message>
        <source>File too big.</source>
        <translation>Fichier trop volumineux.</translation>
    </message>
    <message>
        <source>Can&apos;t create archive file.</source>
        <translation>Impossible de créer le fichier d&apos;archive.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Mot de passe incorrect.</translation>
    </message>
    <message>
        <source>Can&apos;t create file - access denied.</source>
        <translation>Impossible de créer le fichier - accès refusé.</translation>
    </message>
    <message>
        <source>Not enough free space on target disk.</source>
        <translation>Espace libre insuffisant sur le disque de destination.</translation>
    </message>
    <message>
        <source>Archive version isn&apos;t supported by this version of Zq.
 Try to update Zq.</source>
        <translation>Cette version d&apos;archive n&apos;est pas prise en charge par cette version de Zq.
 Mettez Zq à jour.</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>Impossible de lire le fichier</translation>
    </message>
    <message>
        <source>Can&apos;t write file</source>
        <translation>Impossible d&apos;écrire le fichier</translation>
    </message>
    <message>
        <source>Missing archive parts.</source>
        <translation>Des parties de l&apos;archive sont manquantes.</translation>
    </message>
    <message>
        <source>Can&apos;t pack archive to itself.</source>
        <translation>Impossible de compresser une archive dans elle-même.</translation>
    </message>
    <message>
        <source>This version does not support archiving of links.</source>
        <translation>Cette version ne permet pas d&apos;archiver des liens.</translation>
    </message>
    <message>
        <source>The file is empty. It might have been downloaded incorrectly.</source>
        <translation>Le fichier est vide. Il a peut-être été mal téléchargé.</translation>
    </message>
    <message>
        <source>The file looks like an HTML document instead of being an archive. It might have been downloaded incorrectly.</source>
        <translation>Le fichier ressemble à un document HTML et non à une archive. Il a peut-être été mal téléchargé.</translation>
    </message>
    <message>
        <source>Can&apos;t create target directory.</source>
        <translation>Impossible de créer le dossier de destination.</translation>
    </message>
    <message>
        <source>Can&apos;t create target file.</source>
        <translation>Impossible de créer le fichier de destination.</translation>
    </message>
    <message>
        <source>Can&apos;t move target file.</source>
        <translation>Impossible de déplacer le fichier de destination.</translation>
    </message>
    <message>
        <source>Broken alias target.</source>
        <translation>La cible du lien est introuvable.</translation>
    </message>
    <message>
        <source>Can&apos;t delete target.</source>
        <translation>Impossible de supprimer la cible.</translation>
    </message>
    <message>
        <source>Can&apos;t create empty archive.</source>
        <translation>Impossible de créer une archive vide.</translation>
    </message>
    <message>
        <source>Can&apos;t extract encrypted RAR archive: RAR decryption isn&apos;t supported.</source>
        <translation>Impossible d&apos;extraire une archive RAR chiffrée : le déchiffrement RAR n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>This archive consists of several parts, each in separate file.</source>
        <translation>Cette archive se compose de plusieurs parties, chacune dans un fichier distinct.</translation>
    </message>
    <message>
        <source>Cannot find some parts of the archive.</source>
        <translation>Certaines parties de l&apos;archive sont introuvables.</translation>
    </message>
    <message>
        <source>Try to find missing files and extract again.</source>
        <translation>Retrouvez les fichiers manquants et relancez l&apos;extraction.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>Cannot extract files from archive.</source>
        <translation>Impossible d&apos;extraire les fichiers de l&apos;archive.</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>Impossible d&apos;ouvrir l&apos;archive.</translation>
    </message>
</context>
<context>
    <name>FileProperties</name>
    <message>
        <source>File Properties</source>
        <translation>Propriétés du fichier</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Emplacement&#xa0;:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Contenu&#xa0;:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Créé le&#xa0;:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Modifié le&#xa0;:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Dernier accès&#xa0;:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Attributs&#xa0;:</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Caché</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>GuiQuestions</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be changed in &quot;%2&quot;: %3.</source>
        <translation>L’archive «&#xa0;%1&#xa0;» ne peut pas être modifiée dans «&#xa0;%2&#xa0;»&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Save the changed archive in another place?</source>
        <translation>Enregistrer l’archive modifiée à un autre emplacement&#xa0;?</translation>
    </message>
    <message>
        <source>The archive cannot be changed</source>
        <translation>L’archive ne peut pas être modifiée</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be saved in &quot;%2&quot;: %3.</source>
        <translation>L’archive «&#xa0;%1&#xa0;» ne peut pas être enregistrée dans «&#xa0;%2&#xa0;»&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Choose another place?</source>
        <translation>Choisir un autre emplacement&#xa0;?</translation>
    </message>
    <message>
        <source>The archive cannot be saved</source>
        <translation>L’archive ne peut pas être enregistrée</translation>
    </message>
</context>
<context>
    <name>GuiUsage</name>
    <message>
        <source>Usage:</source>
        <translation>Utilisation :</translation>
    </message>
    <message>
        <source>Opens the main window on the last location.</source>
        <translation>Ouvre la fenêtre principale au dernier emplacement.</translation>
    </message>
    <message>
        <source>The same, with the welcome dialog.</source>
        <translation>De même, avec la boîte de bienvenue.</translation>
    </message>
    <message>
        <source>Applies the preferred open action to the file PATH; a folder opens in the main window.</source>
        <translation>Applique l’action d’ouverture préférée au fichier PATH ; un dossier s’ouvre dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>Opens FILE in the main window.</source>
        <translation>Ouvre FILE dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>Extracts the archives into DESTINATION; -SHOW opens it afterwards.</source>
        <translation>Extrait les archives dans DESTINATION ; -SHOW l’ouvre ensuite.</translation>
    </message>
    <message>
        <source>Creates ARCHIVE from the sources.</source>
        <translation>Crée ARCHIVE à partir des sources.</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>Affiche ce texte.</translation>
    </message>
    <message>
        <source>@LIST names a UTF-8 file with one path a line. Commands, options, /welcome and /view are matched in any letter case.</source>
        <translation>@LIST désigne un fichier UTF-8 contenant un chemin par ligne. Les commandes, les options, /welcome et /view sont reconnues sans tenir compte de la casse.</translation>
    </message>
    <message>
        <source>An ARCHIVE or DESTINATION that begins with &quot;*&quot; is chosen in a dialog that starts with the rest.</source>
        <translation>Un ARCHIVE ou une DESTINATION qui commence par « * » est choisi dans une boîte de dialogue qui part du reste.</translation>
    </message>
</context>
<context>
    <name>ItemFailure</name>
    <message>
        <source>RAR decryption is not available</source>
        <translation>Le déchiffrement RAR n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>the data of this entry is damaged (CRC or size mismatch)</source>
        <translation>les données de cette entrée sont endommagées (CRC ou taille incorrects)</translation>
    </message>
    <message>
        <source>cannot open an archive part</source>
        <translation>impossible d&apos;ouvrir une partie de l&apos;archive</translation>
    </message>
    <message>
        <source>archive part not open</source>
        <translation>partie de l&apos;archive non ouverte</translation>
    </message>
    <message>
        <source>cannot read an archive part</source>
        <translation>impossible de lire une partie de l&apos;archive</translation>
    </message>
    <message>
        <source>damaged headers</source>
        <translation>en-têtes endommagés</translation>
    </message>
    <message>
        <source>its extended header cannot be read, so its own name is not known</source>
        <translation>son en-tête étendu est illisible, son propre nom n&apos;est donc pas connu</translation>
    </message>
    <message>
        <source>a sparse file of a pax archive is not extracted</source>
        <translation>un fichier creux d&apos;une archive pax n&apos;est pas extrait</translation>
    </message>
    <message>
        <source>unsupported compression method</source>
        <translation>méthode de compression non prise en charge</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>erreur de données</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>erreur de CRC</translation>
    </message>
    <message>
        <source>its data is not in the archive</source>
        <translation>ses données ne sont pas dans l&apos;archive</translation>
    </message>
    <message>
        <source>unexpected end of data</source>
        <translation>fin inattendue des données</translation>
    </message>
    <message>
        <source>data after the end of its data</source>
        <translation>données après la fin de ses données</translation>
    </message>
    <message>
        <source>its data is not what the archive says</source>
        <translation>ses données ne correspondent pas à ce qu&apos;indique l&apos;archive</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>mot de passe incorrect</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erreur %1</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, which is outside what is extracted</source>
        <translation>il pointe vers « %1 », qui est en dehors de ce qui est extrait</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;: %2</source>
        <translation>il pointe vers « %1 » : %2</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, a file this extraction did not write</source>
        <translation>il pointe vers « %1 », un fichier que cette extraction n&apos;a pas écrit</translation>
    </message>
    <message>
        <source>self-linked directory</source>
        <translation>dossier lié à lui-même</translation>
    </message>
    <message>
        <source>%1 bytes read where the archive says %2</source>
        <translation>%1 octets lus alors que l&apos;archive en indique %2</translation>
    </message>
    <message>
        <source>its data overlaps that of &quot;%1&quot;</source>
        <translation>ses données chevauchent celles de « %1 »</translation>
    </message>
    <message>
        <source>its local header names it &quot;%1&quot;</source>
        <translation>son en-tête local le nomme « %1 »</translation>
    </message>
    <message>
        <source>its data does not decode or fails its check</source>
        <translation>ses données ne se décodent pas ou échouent à leur vérification</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored under the same name</source>
        <translation>« %1 » est stocké sous le même nom</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>son nom contient un caractère NUL</translation>
    </message>
    <message>
        <source>its path holds an empty name</source>
        <translation>son chemin contient un nom vide</translation>
    </message>
    <message>
        <source>its path leads outside the destination folder</source>
        <translation>son chemin mène en dehors du dossier de destination</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link out of the destination folder</source>
        <translation>son chemin mène, par un lien symbolique, en dehors du dossier de destination</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link whose target does not exist</source>
        <translation>son chemin passe par un lien symbolique dont la cible n&apos;existe pas</translation>
    </message>
    <message>
        <source>devices and FIFOs are not extracted</source>
        <translation>les périphériques et les FIFO ne sont pas extraits</translation>
    </message>
    <message>
        <source>an earlier item of the same name was extracted and is kept</source>
        <translation>un élément précédent du même nom a été extrait et est conservé</translation>
    </message>
    <message>
        <source>a folder holds the name</source>
        <translation>un dossier porte ce nom</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is a file that an earlier item was extracted to, which is kept</source>
        <translation>son dossier « %1 » est un fichier dans lequel un élément précédent a été extrait, et il est conservé</translation>
    </message>
    <message>
        <source>no password was given</source>
        <translation>aucun mot de passe n&apos;a été donné</translation>
    </message>
    <message>
        <source>password verifier mismatch</source>
        <translation>le vérificateur du mot de passe ne correspond pas</translation>
    </message>
    <message>
        <source>damaged data, or a wrong password</source>
        <translation>données endommagées, ou mot de passe incorrect</translation>
    </message>
    <message>
        <source>%1, or a wrong password</source>
        <translation>%1, ou mot de passe incorrect</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>en-tête endommagé</translation>
    </message>
    <message>
        <source>its extended header is damaged</source>
        <translation>son en-tête étendu est endommagé</translation>
    </message>
    <message>
        <source>no tar header before byte %1</source>
        <translation>aucun en-tête tar avant l'octet %1</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 à l&apos;octet %2</translation>
    </message>
    <message>
        <source>unexpected end of archive</source>
        <translation>fin inattendue de l&apos;archive</translation>
    </message>
    <message>
        <source>unknown file type %1, not extracted</source>
        <translation>type de fichier inconnu %1, non extrait</translation>
    </message>
    <message>
        <source>the start of the archive is missing</source>
        <translation>le début de l&apos;archive est manquant</translation>
    </message>
</context>
<context>
    <name>MoveFilesDlg</name>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Move all</source>
        <translation>Tout déplacer</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Tout ignorer</translation>
    </message>
</context>
<context>
    <name>MyMain</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Impossible d’ouvrir le fichier.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Ce raccourci ne fonctionnera plus correctement et sera retiré de la liste des archives récentes.</translation>
    </message>
    <message>
        <source>File or folder &quot;%1&quot; not found.</source>
        <translation>Fichier ou dossier « %1 » introuvable.</translation>
    </message>
    <message>
        <source>ZqManager: cannot connect to the X display &quot;%1&quot;.</source>
        <translation>ZqManager&#xa0;: impossible de se connecter à l&apos;affichage X «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>NewArchiveDlg</name>
    <message>
        <source>New archive parameters</source>
        <translation>Paramètres de la nouvelle archive</translation>
    </message>
    <message>
        <source>Select archive name and options</source>
        <translation>Choisir le nom et les options de l’archive</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Archive format</source>
        <translation>Format d’archive</translation>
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
        <translation>Diviser l’archive</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Ajouter un mot de passe</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show symbols</source>
        <translation>Afficher les caractères</translation>
    </message>
    <message>
        <source>Compression mode</source>
        <translation>Mode de compression</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Plus d’options</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Démarrer&#xa0;!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Zq Settings</source>
        <translation>Paramètres de Zq</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Archive Password</source>
        <translation>Mot de passe de l’archive</translation>
    </message>
    <message>
        <source>This archive is password protected!</source>
        <translation>Cette archive est protégée par un mot de passe&#xa0;!</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <translation>Nom de l’archive&#xa0;:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Pour continuer, demandez le mot de passe au créateur de l’archive.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>afficher les caractères</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PasswordVerifyDlg</name>
    <message>
        <source>Password verify</source>
        <translation>Vérification du mot de passe</translation>
    </message>
    <message>
        <source>Verify archive password</source>
        <translation>Confirmer le mot de passe de l’archive</translation>
    </message>
    <message>
        <source>Entered text does not match archive password</source>
        <translation>Le texte saisi ne correspond pas au mot de passe de l’archive</translation>
    </message>
    <message>
        <source>Please type the password again</source>
        <translation>Veuillez saisir à nouveau le mot de passe</translation>
    </message>
    <message>
        <source>This archive will be encrypted with password.</source>
        <translation>Cette archive sera chiffrée avec un mot de passe.</translation>
    </message>
    <message>
        <source>You will need to know the password to open the archive later.</source>
        <translation>Vous aurez besoin du mot de passe pour ouvrir l’archive ultérieurement.</translation>
    </message>
    <message>
        <source>Please make sure you memorize or write it down somewhere.</source>
        <translation>Veillez à le mémoriser ou à le noter quelque part.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Archives (</source>
        <translation>Archives (</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Choose archive</source>
        <comment>IDS_TOOLS_CHOOSE_ARCHIVE</comment>
        <translation>Choisir une archive</translation>
    </message>
    <message>
        <source>bytes</source>
        <comment>IDS_BYTES</comment>
        <translation>octets</translation>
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
        <translation>Compression...</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <comment>IDS_BW_EXTRACTING</comment>
        <translation>Extraction...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <comment>IDS_BW_COPYING</comment>
        <translation>Copie...</translation>
    </message>
    <message>
        <source>Moving...</source>
        <comment>IDS_BW_MOVING</comment>
        <translation>Déplacement...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <comment>IDS_BW_DELETING</comment>
        <translation>Suppression...</translation>
    </message>
    <message>
        <source>Repacking...</source>
        <comment>IDS_BW_REPACKING</comment>
        <translation>Recompression...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_ARCHIVING_OF</comment>
        <translation>Compression (%1 sur %2)...</translation>
    </message>
    <message>
        <source>Extracting (%1 of %2)...</source>
        <comment>IDS_BW_EXTRACTING_OF</comment>
        <translation>Extraction (%1 sur %2)...</translation>
    </message>
    <message>
        <source>Copying (%1 of %2)...</source>
        <comment>IDS_BW_COPYING_OF</comment>
        <translation>Copie (%1 sur %2)...</translation>
    </message>
    <message>
        <source>Moving (%1 of %2)...</source>
        <comment>IDS_BW_MOVING_OF</comment>
        <translation>Déplacement (%1 sur %2)...</translation>
    </message>
    <message>
        <source>Deleting (%1 of %2)...</source>
        <comment>IDS_BW_DELETING_OF</comment>
        <translation>Suppression (%1 sur %2)...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_REPACKING_OF</comment>
        <translation>Compression (%1 sur %2)...</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_ARCHIVING_ONE</comment>
        <translation>Compression&#xa0;: %1</translation>
    </message>
    <message>
        <source>Extracting: %1</source>
        <comment>IDS_BW_EXTRACTING_ONE</comment>
        <translation>Extraction&#xa0;: %1</translation>
    </message>
    <message>
        <source>Copying: %1</source>
        <comment>IDS_BW_COPYING_ONE</comment>
        <translation>Copie&#xa0;: %1</translation>
    </message>
    <message>
        <source>Moving: %1</source>
        <comment>IDS_BW_MOVING_ONE</comment>
        <translation>Déplacement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <comment>IDS_BW_DELETING_ONE</comment>
        <translation>Suppression&#xa0;: %1</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_REPACKING_ONE</comment>
        <translation>Compression&#xa0;: %1</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <comment>IDS_BW_COMPRESSED_SIZE</comment>
        <translation>Taille compressée&#xa0;:</translation>
    </message>
    <message>
        <source>Extracted size:</source>
        <comment>IDS_BW_EXTRACTED_SIZE</comment>
        <translation>Taille extraite&#xa0;:</translation>
    </message>
    <message>
        <source>Copied size:</source>
        <comment>IDS_BW_COPIED_SIZE</comment>
        <translation>Taille copiée&#xa0;:</translation>
    </message>
    <message>
        <source>Moved size:</source>
        <comment>IDS_BW_MOVED_SIZE</comment>
        <translation>Taille déplacée&#xa0;:</translation>
    </message>
    <message>
        <source>Deleted size:</source>
        <comment>IDS_BW_DELETED_SIZE</comment>
        <translation>Taille supprimée&#xa0;:</translation>
    </message>
    <message>
        <source>Repacked size:</source>
        <comment>IDS_BW_REPACKED_SIZE</comment>
        <translation>Taille recompressée&#xa0;:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <comment>IDS_BW_ORIGINAL_SIZE</comment>
        <translation>Taille d’origine&#xa0;:</translation>
    </message>
    <message>
        <source>Unpacked size:</source>
        <comment>IDS_UNPACKED_SIZE</comment>
        <translation>Taille décompressée&#xa0;:</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_ARCHIVENG_COMPLETED</comment>
        <translation>Compression terminée</translation>
    </message>
    <message>
        <source>Extracting completed</source>
        <comment>IDS_BW_EXTRACTING_COMPLETED</comment>
        <translation>Extraction terminée</translation>
    </message>
    <message>
        <source>Copying completed</source>
        <comment>IDS_BW_COPYING_COMPLETED</comment>
        <translation>Copie terminée</translation>
    </message>
    <message>
        <source>Moving completed</source>
        <comment>IDS_BW_MOVING_COMPLETED</comment>
        <translation>Déplacement terminé</translation>
    </message>
    <message>
        <source>Deleting completed</source>
        <comment>IDS_BW_DELETING_COMPLETED</comment>
        <translation>Suppression terminée</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_REPACKING_COMPLETED</comment>
        <translation>Compression terminée</translation>
    </message>
    <message>
        <source>Building files list</source>
        <comment>IDS_FCMW_BUILDING_FILES_LIST</comment>
        <translation>Création de la liste des fichiers</translation>
    </message>
    <message>
        <source>byte</source>
        <comment>IDS_BYTE</comment>
        <translation>octet</translation>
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
        <translation>il a été modifié pendant sa lecture</translation>
    </message>
</context>
<context>
    <name>SpecialFileKind</name>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>un tube nommé, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>un périphérique caractère, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>un périphérique bloc, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>File name too long</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Opération non autorisée</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Aucun espace disponible sur le périphérique</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota de disque dépassé</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce type</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>N&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Est un dossier</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Le fichier existe</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argument invalide</translation>
    </message>
</context>
<context>
    <name>USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg</name>
    <message>
        <source>&gt; 1 day</source>
        <comment>IDS_BPD_HUGE_TIME</comment>
        <translation>&gt; 1 jour</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>IDS_BPD_CLOSE</comment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>IDS_BPD_COMPLETED</comment>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Non écrit&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>with %n error(s)</source>
        <translation>
            <numerusform>avec %n erreur</numerusform>
            <numerusform>avec %n erreurs</numerusform>
        </translation>
    </message>
    <message>
        <source>Calculating...</source>
        <comment>IDS_BPD_CALCULATING</comment>
        <translation>Calcul en cours...</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>IDS_PBD_RESUME</comment>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>IDS_BPD_PAUSE</comment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <comment>IDS_BPD_ARE_YOU_SURE</comment>
        <translation>Voulez-vous vraiment interrompre l’opération&#xa0;?</translation>
    </message>
    <message>
        <source>Error extracting %1</source>
        <translation>Erreur lors de l’extraction de %1</translation>
    </message>
    <message>
        <source>Extraction error</source>
        <translation>Erreur d’extraction</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Mot de passe requis</translation>
    </message>
    <message>
        <source>Finished with errors</source>
        <translation>Terminé avec des erreurs</translation>
    </message>
</context>
<context>
    <name>ZqARC</name>
    <message>
        <source>&amp;Open &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_OPEN</comment>
        <translation>&amp;Ouvrir «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Extract &amp;here</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Extraire &amp;ici</translation>
    </message>
    <message>
        <source>&amp;Extract to &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_TO</comment>
        <translation>&amp;Extraire vers «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Extract to &amp;new folder...</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Extraire dans un &amp;nouveau dossier...</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zip&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Créer l’archive «&#xa0;%1.&amp;zip&#xa0;»</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zq&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_Zq</comment>
        <translation>Créer l’archive «&#xa0;%1.&amp;zq&#xa0;»</translation>
    </message>
    <message>
        <source>Create custom &amp;archive...</source>
        <comment>IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE</comment>
        <translation>Créer une &amp;archive personnalisée...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>IDS_DRAG_DROP_COPY</comment>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <comment>IDS_DRAG_DROP_MOVE</comment>
        <translation>&amp;Déplacer</translation>
    </message>
    <message>
        <source>Create &amp;shortcut here</source>
        <comment>IDS_DRAG_DROP_CREATE_LINK_HERE</comment>
        <translation>Créer un &amp;raccourci ici</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Can&apos;t rename &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_CANNOTRENAME</comment>
        <translation>Impossible de renommer &lt;</translation>
    </message>
    <message>
        <source>&gt; to &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_TO</comment>
        <translation>&gt; en &lt;</translation>
    </message>
    <message>
        <source>&gt;.</source>
        <translation>&gt;.</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>IDS_Zq_ARC_CLASS_COMPUTER</comment>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Devices</source>
        <comment>IDS_Zq_ARC_CLASS_DEVICES</comment>
        <translation>Périphériques</translation>
    </message>
    <message>
        <source>Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files</source>
        <comment>IDS_STATUS_BAR_STR</comment>
        <translation>Sélection&#xa0;:    %1    dans    %2    élément(s).        Total&#xa0;:    %3    dossiers    %4   dans    %5    fichiers</translation>
    </message>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Où obtenir le mot de passe&#xa0;?</translation>
    </message>
    <message>
        <source>Choose files</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_FILES</comment>
        <translation>Choisir des fichiers</translation>
    </message>
    <message>
        <source>The archive the items were copied from cannot be opened.</source>
        <translation>L’archive d’où les éléments ont été copiés ne peut pas être ouverte.</translation>
    </message>
    <message>
        <source>The copied items are no longer in the archive.</source>
        <translation>Les éléments copiés ne sont plus dans l’archive.</translation>
    </message>
    <message>
        <source>&amp;System menu</source>
        <comment>IDS_Zq_ARC_SYSTEM_MENU</comment>
        <translation>Menu &amp;système</translation>
    </message>
    <message>
        <source>Extract to separate folders</source>
        <comment>IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Extraire dans des dossiers séparés</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCLASS</comment>
        <translation>Extraire vers</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCALSS</comment>
        <translation>Extraire vers</translation>
    </message>
    <message>
        <source>Choose extraction directory</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_EXTRACTION_DIR</comment>
        <translation>Choisir le dossier d’extraction</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>IDS_ZqARCCLASS_NEW_FOLDER</comment>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>IDS_Zq_ARC_CLASS_WARNING</comment>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>No program could open the file.</source>
        <translation>Aucun programme n’a pu ouvrir le fichier.</translation>
    </message>
    <message>
        <source>The file browser could not be started.</source>
        <translation>Le gestionnaire de fichiers n’a pas pu être lancé.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The terminal could not be started.</source>
        <translation>Le terminal n’a pas pu être lancé.</translation>
    </message>
    <message>
        <source>External editor is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_EDITOR_MISSING</comment>
        <translation>Aucun éditeur externe n’est configuré. Voulez-vous le configurer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>External viewer is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_VIEWER_MISSING</comment>
        <translation>Aucune visionneuse externe n’est configurée. Voulez-vous la configurer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>The external editor could not be started.</source>
        <translation>L’éditeur externe n’a pas pu être lancé.</translation>
    </message>
    <message>
        <source>The external viewer could not be started.</source>
        <translation>La visionneuse externe n’a pas pu être lancée.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Impossible d’ouvrir le fichier.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Ce raccourci ne fonctionnera plus correctement et sera retiré de la liste des archives récentes.</translation>
    </message>
    <message>
        <source>Path is not correct</source>
        <translation>Le chemin n’est pas correct</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <comment>IDS_PDF_WRONG_PASSWORD</comment>
        <translation>Mot de passe incorrect</translation>
    </message>
    <message>
        <source>Cannot open file, the password does not match</source>
        <comment>IDS_PDF_PASSWORD_DOES_NOT_MATCH</comment>
        <translation>Impossible d’ouvrir le fichier, le mot de passe ne correspond pas</translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Nom du fichier&#xa0;: </translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>IDS_PREVIEW_FILE_NAME</comment>
        <translation>Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <comment>IDS_PREVIEW_FOLDER_NAME</comment>
        <translation>Nom du dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Save the new archive as</source>
        <translation>Enregistrer la nouvelle archive sous</translation>
    </message>
    <message>
        <source>The changed file was not saved into the archive. Your changes are kept in &quot;%1&quot;; you will be asked again when you return to this window.</source>
        <comment>IDS_EDITED_FILE_NOT_SAVED</comment>
        <translation>Le fichier modifié n’a pas été enregistré dans l’archive. Vos modifications sont conservées dans «&#xa0;%1&#xa0;»&#xa0;; la question vous sera reposée lorsque vous reviendrez à cette fenêtre.</translation>
    </message>
    <message>
        <source>Extract</source>
        <comment>IDS_EXTRACT_ZqARCClass</comment>
        <translation>Extraire</translation>
    </message>
    <message>
        <source>Extract %1 archives</source>
        <comment>IDS_EXTRACT_ITEMS</comment>
        <translation>Extraire %1 archives</translation>
    </message>
    <message>
        <source>Separate folders</source>
        <comment>IDS_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Dossiers séparés</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>IDS_ACTIONS_ADD</comment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>&amp;Add to archive</source>
        <comment>IDS_ACTIONS_ADD_TO_ARC</comment>
        <translation>&amp;Ajouter à l’archive</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>IDS_MAIN_TOOL_BAR_ADD_ICON</comment>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <comment>IDS_CREATE_ARCHIVE_MENU_BAR</comment>
        <translation>Cré&amp;er une archive</translation>
    </message>
    <message>
        <source>Codepage: %1</source>
        <comment>IDS_Zq_ARC_CLASS_CODEPAGE</comment>
        <translation>Page de codes&#xa0;: %1</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>IDS_SHOW_PREVIEW</comment>
        <translation>Afficher l’aperçu</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <comment>IDS_HIDE_PREVIEW</comment>
        <translation>Masquer l’aperçu</translation>
    </message>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot;: the folder &quot;%2&quot; cannot be written.</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;»&#xa0;: impossible d’écrire dans le dossier «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Damaged entries: %1</source>
        <translation>Éléments endommagés : %1</translation>
    </message>
    <message>
        <source>Waiting for another operation on this archive to end</source>
        <translation>En attente de la fin d&apos;une autre opération sur cette archive</translation>
    </message>
    <message>
        <source>Another operation is using this archive</source>
        <translation>Une autre opération utilise cette archive</translation>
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
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Packed</source>
        <translation>Compressé</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Sécurisé</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Extraire</translation>
    </message>
    <message>
        <source>View as HTML</source>
        <translation>Afficher en HTML</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <translation>Date de modification&#xa0;:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Auto-preview</source>
        <translation>Aperçu automatique</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <translation>Mot de passe incorrect, veuillez réessayer</translation>
    </message>
    <message>
        <source>To continue you have to ask the PDF&apos;s creator for the password.</source>
        <translation>Pour continuer, demandez le mot de passe au créateur du PDF.</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Pour continuer, demandez le mot de passe au créateur de l’archive.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>afficher les caractères</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Recent archives</source>
        <translation>Archives récentes</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <translation>&amp;Commandes</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>Extraire vers</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Create archive</source>
        <translation>Créer une archive</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Extract Selected</source>
        <translation>Extraire la sélection</translation>
    </message>
    <message>
        <source>&amp;About Zq</source>
        <translation>À &amp;propos de Zq</translation>
    </message>
    <message>
        <source>About Zq</source>
        <translation>À propos de Zq</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Open archive</source>
        <translation>&amp;Ouvrir une archive</translation>
    </message>
    <message>
        <source>Open archive</source>
        <translation>Ouvrir une archive</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <translation>Cré&amp;er une archive</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>&amp;Extraire</translation>
    </message>
    <message>
        <source>Extract archive</source>
        <translation>Extraire l’archive</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Types de fichiers</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>Re&amp;chercher des mises à jour</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>&amp;Create new folder</source>
        <translation>&amp;Créer un nouveau dossier</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Créer un nouveau dossier</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>E&amp;xécuter</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Envoyer des commentaires</translation>
    </message>
    <message>
        <source>&amp;Tell us what you think</source>
        <translation>&amp;Donnez-nous votre avis</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Donnez-nous votre avis</translation>
    </message>
    <message>
        <source>Propertie&amp;s</source>
        <translation>&amp;Propriétés</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Ref&amp;resh</source>
        <translation>&amp;Actualiser</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Extract here</source>
        <translation>Extraire ici</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personnalisé...</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Extract to new folder</source>
        <translation>Extraire dans un nouveau dossier</translation>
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
        <translation>Afficher dans le gestionnaire de &amp;fichiers</translation>
    </message>
    <message>
        <source>Show in file browser</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Test archive</source>
        <translation>&amp;Tester l’archive</translation>
    </message>
    <message>
        <source>Test archive</source>
        <translation>Tester l’archive</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Calculate folder size</source>
        <translation>Calculer la taille du dossier</translation>
    </message>
    <message>
        <source>Name in Standard Folder</source>
        <translation>Nom dans le dossier standard</translation>
    </message>
    <message>
        <source>Run conso&amp;le here</source>
        <translation>Ouvrir une conso&amp;le ici</translation>
    </message>
    <message>
        <source>Run console here</source>
        <translation>Ouvrir une console ici</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Envoyer des commentaires</translation>
    </message>
    <message>
        <source>Show Content</source>
        <translation>Afficher le contenu</translation>
    </message>
    <message>
        <source>Delete permane&amp;ntly</source>
        <translation>Supprimer défi&amp;nitivement</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Open in external viewer</source>
        <translation>Ouvrir dans la visionneuse externe</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open in external editor</source>
        <translation>Ouvrir dans l’éditeur externe</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Extraire en ignorant les erreurs</translation>
    </message>
    <message>
        <source>Create &amp;separate archive for each folder</source>
        <translation>Créer une archive &amp;séparée pour chaque dossier</translation>
    </message>
    <message>
        <source>Create separate archives for each folder</source>
        <translation>Créer des archives séparées pour chaque dossier</translation>
    </message>
    <message>
        <source>Extract to ...</source>
        <translation>Extraire vers ...</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>Dossier actuel</translation>
    </message>
    <message>
        <source>Extract to current folder</source>
        <translation>Extraire dans le dossier actuel</translation>
    </message>
    <message>
        <source>Archive name folder</source>
        <translation>Dossier au nom de l’archive</translation>
    </message>
    <message>
        <source>Extract to custom folder</source>
        <translation>Extraire dans un dossier personnalisé</translation>
    </message>
    <message>
        <source>Extract to name</source>
        <translation>Extraire dans le dossier nommé</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <translation>Masquer l’aperçu</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>EULA &amp;&amp; Privacy Policy</source>
        <translation>CLUF &amp;&amp; Politique de confidentialité</translation>
    </message>
</context>
<context>
    <name>ZqDragMimeData</name>
    <message>
        <source>The drop was given up</source>
        <translation>Le dépôt a été abandonné</translation>
    </message>
    <message>
        <source>The program the items were dropped on stopped waiting for them before they were extracted, and received none of them.</source>
        <translation>Le programme sur lequel les éléments ont été déposés a cessé de les attendre avant leur extraction et n&apos;en a reçu aucun.</translation>
    </message>
</context>
</TS>
