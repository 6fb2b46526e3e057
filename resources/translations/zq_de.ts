<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Zq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaseProgressDlg</name>
    <message>
        <source>Archiving...    Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close this window when finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>&lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CArcDlg</name>
    <message>
        <source>archive</source>
        <comment>IDS_ARC_DLG</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password is correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store</source>
        <comment>IDS_STORE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart</source>
        <comment>IDS_SMART</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>IDS_CLASSIC</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>IDS_MAXIMUM</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultra</source>
        <comment>IDS_ULTRA</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size should be an integer between 64kb and 10^20 - 1.
You can use KB, MB, GB, TB postfixes.</source>
        <comment>IDS_SIZE_WARNING</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose archive target directory</source>
        <comment>IDS_AD_CHOOSE_ARCHIVE_TARGET</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Less options</source>
        <comment>IDS_LESS_OPTIONS</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More options</source>
        <comment>IDS_MORE_OPTIONS</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid size.
Note: volume size should be an integer
between 64kb and 10^20 - 1 bytes.</source>
        <comment>IDS_AD_INVALID_SIZE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <comment>IDS_ARC_DLG_1</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This version of Zq does not support Unicode passwords for ZIP.</source>
        <comment>IDS_ARC_DLG_2</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CArchiveContentWidget</name>
    <message>
        <source>Not-Protected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAskRepackDlg</name>
    <message>
        <source>Cannot edit %1 archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as .zq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as .zip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot edit %1 archive</source>
        <comment>IDS_ASKREP_TITLE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_DESCRIPTION</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 archive cannot be modified or edited.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_NOTRAR_DESCRIPTION</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCmdProcessor</name>
    <message>
        <source>Choose extraction directory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <comment>IDS_CREATE_NEW_FOLDER_TITLE</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDeleteFilesDlg</name>
    <message>
        <source>Are you sure you want to delete selected file?</source>
        <comment>IDS_DD_SURE_TO_DELETE_FILE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected folder?</source>
        <comment>IDS_DD_DELETE_SEL_FOLDER</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <comment>IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to delete file.</source>
        <comment>IDS_DD_UDELETE_FILE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to delete folder.</source>
        <comment>IDS_DD_UNDELETE_FOLDER</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to delete multiple items</source>
        <comment>IDS_DD_UNABLE_TO_DELETE_MUL_TEMS</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to move file to the trash.</source>
        <comment>IDS_DD_UNMOVE_TO_TRASH_FILE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to move folder to the trash.</source>
        <comment>IDS_UN_MOVE_TO_TRASH</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to move multiple items to trash</source>
        <comment>IDS_DD_UNABLE_TO_MOVE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to delete this file?</source>
        <comment>IDS_DD_FILE_IS_READ_ONLY</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to delete this folder?</source>
        <comment>IDS_DD_SURE_DELETE_FOLDER</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to delete the selected items?</source>
        <comment>IDS_DD_READ_ONLY</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to replace this file?</source>
        <comment>IDS_DD_REPLACE_FILE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to replace this folder?</source>
        <comment>IDS_DD_SURE_REPLACE_FOLDER</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to replace the selected items?</source>
        <comment>IDS_DD_READ_REPLACE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>IDS_DD_DELETE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to trash</source>
        <comment>IDS_DD_MOVE_TO_TRASH</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DD_CANCEL</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This entry is a link</source>
        <comment>IDS_DD_THIS_ENTRY_LINK</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_DD_COMPUTING</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date modified:</source>
        <comment>IDS_DD_DATE_MODIFIED</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>IDS_DD_SIZE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files count:</source>
        <comment>IDS_DD_FILES_COUNT</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders count:</source>
        <comment>IDS_DD_FOLDERS_COUNT</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total size:</source>
        <comment>IDS_DD_TOTAL_SIZE</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDirArchHelper</name>
    <message>
        <source>Computer</source>
        <comment>IDS_DIR_COMPUTER</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File System (%1)</source>
        <comment>IDS_DIR_FILE_SYSTEM</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Filesystem</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDirArchItemModel</name>
    <message>
        <source>Name</source>
        <comment>IDS_DIR_NAME</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <comment>IDS_DIR_SIZE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <comment>IDS_DIR_OTHER</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Modified</source>
        <comment>IDS_DIR_DATE_MODIFIED</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEncryptionWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive is partially encrypted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files in this archive are NOT password-protected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Those files could have been added or replaced without proper authorization. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They do not have secure icons and will be highlighted with red color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks for the warning, continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CErrorHandlerDlg</name>
    <message>
        <source>CErrorHandlerDlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show as HTML</source>
        <comment>IDS_PD_HTML</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFilePropertiesWindow</name>
    <message>
        <source>properties</source>
        <comment>IDS_FP_PROPERTIES</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1 files, %L2 folders</source>
        <comment>IDS_FP_FILES</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_FP_COMPUTING</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>IDS_FP_DRIVE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_FOLDER</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_PRPERTIES</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>IDS_FP_FILE</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFileReplaceDlg</name>
    <message>
        <source>File already exists, replace?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace original file 
with new one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep original file 
and skip new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep original file 
and rename new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder with same name already exists</source>
        <comment>IDS_FRD_DIR_HEADER</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original folder:</source>
        <comment>IDS_FDR_DIR_ORIGINAL_FILE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace original folder 
with new file</source>
        <comment>IDS_FRD_DIR_REPLACE_LABEL</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep original folder 
and skip new file</source>
        <comment>IDS_FRD_DIR_KEEP_LABEL</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep original folder 
and rename new file</source>
        <comment>IDS_FRD_DIR_RENAME_LABEL</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>Zq Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CItemExistsDlg</name>
    <message>
        <source>Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item already exists.</source>
        <comment>IED_ITEM_EXISTS</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace existing item?</source>
        <comment>IED_QUESTION_REPLACE</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMoveFilesDlg</name>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to move this folder?</source>
        <comment>IDS_DD_SURE_MOVE_FOLDER</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to move this file?</source>
        <comment>IDS_DD_MOVE_FILE</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNewArchiveNameDlg</name>
    <message>
        <source>This archive already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggested name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COpenActionDlg</name>
    <message>
        <source>Remember my choice and never ask again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set default action...</source>
        <comment>IDS_OPENACTIONDLG_CPP_OA_LINK</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) selected</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) selected</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archive(s) selected</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Always extract to existing folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View in Zq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separate Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1/%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existing folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract to </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <comment>IDS_PD_WRONG_PASSWORD</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive is password protected!</source>
        <comment>IDS_PD_PASSWORD_PROTECTED</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive name: </source>
        <comment>IDS_PD_FILENAME</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CProgressDlgManager</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRepackDlg</name>
    <message>
        <source>File in the archive has been changed.</source>
        <comment>IDS_RD_WARNING</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive name:</source>
        <comment>IDS_RD_ARCNAME</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to save the edited file to the archive?</source>
        <comment>IDS_RD_REQUEST</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRepackProtectedDlg</name>
    <message>
        <source>This archive is password protected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files in this archive are protected with password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to encrypt these new files you are going to add to the archive?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, and I want to use old password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I want to re-encrypt all files with new password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I want to add new files with their own password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip encryption, add files without protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password is correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CScrollImage</name>
    <message>
        <source>%1   [page %2 of %3]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CShowModeButton</name>
    <message>
        <source>Show files in Zq</source>
        <comment>SFM_Zq_MANAGER</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show files in File Manager</source>
        <comment>SFM_FILE_MANAGER</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>Test archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select another archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking archive...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File is not an archive or is broken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seems like archive is ok.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTextCodecMenuBuilder</name>
    <message>
        <source>Unicode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Western</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Central European</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Southern European</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greek</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thai</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select codepage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUnarcMan</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUpdateAvailableDlg</name>
    <message>
        <source>Zq update available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUpdateChecker</name>
    <message>
        <source>No update server is set up for this installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This build of Zq has no key to verify updates with.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update server did not answer within a second.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update server&apos;s answer is not a signed update offer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUpdateDownloadedDlg</name>
    <message>
        <source>Zq update downloaded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CUpdateUnavailableDlg</name>
    <message>
        <source>Zq Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are using the latest version, update is not required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The check for updates could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWelcomeDlg</name>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CZqFileIconProvider</name>
    <message>
        <source>Symbolic link to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbolic link to folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zq archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to create folder with current name. Please enter new name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileProperties</name>
    <message>
        <source>File Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuiQuestions</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be changed in &quot;%2&quot;: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the changed archive in another place?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive cannot be changed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoveFilesDlg</name>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyMain</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewArchiveDlg</name>
    <message>
        <source>New archive parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select archive name and options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Zq Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Archive Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This archive is password protected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordVerifyDlg</name>
    <message>
        <source>Password verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verify archive password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entered text does not match archive password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please type the password again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This archive will be encrypted with password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will need to know the password to open the archive later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please make sure you memorize or write it down somewhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Archives (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose archive</source>
        <comment>IDS_TOOLS_CHOOSE_ARCHIVE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bytes</source>
        <comment>IDS_BYTES</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KB</source>
        <comment>IDS_KB</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <comment>IDS_MB</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GB</source>
        <comment>IDS_GB</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TB</source>
        <comment>IDS_TB</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PB</source>
        <comment>IDS_PB</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archiving...</source>
        <comment>IDS_BW_ARCHIVING</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracting...</source>
        <comment>IDS_BW_EXTRACTING</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying...</source>
        <comment>IDS_BW_COPYING</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving...</source>
        <comment>IDS_BW_MOVING</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting...</source>
        <comment>IDS_BW_DELETING</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repacking...</source>
        <comment>IDS_BW_REPACKING</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_ARCHIVING_OF</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracting (%1 of %2)...</source>
        <comment>IDS_BW_EXTRACTING_OF</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying (%1 of %2)...</source>
        <comment>IDS_BW_COPYING_OF</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving (%1 of %2)...</source>
        <comment>IDS_BW_MOVING_OF</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting (%1 of %2)...</source>
        <comment>IDS_BW_DELETING_OF</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_REPACKING_OF</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_ARCHIVING_ONE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracting: %1</source>
        <comment>IDS_BW_EXTRACTING_ONE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying: %1</source>
        <comment>IDS_BW_COPYING_ONE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving: %1</source>
        <comment>IDS_BW_MOVING_ONE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <comment>IDS_BW_DELETING_ONE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_REPACKING_ONE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <comment>IDS_BW_COMPRESSED_SIZE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracted size:</source>
        <comment>IDS_BW_EXTRACTED_SIZE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied size:</source>
        <comment>IDS_BW_COPIED_SIZE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved size:</source>
        <comment>IDS_BW_MOVED_SIZE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted size:</source>
        <comment>IDS_BW_DELETED_SIZE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repacked size:</source>
        <comment>IDS_BW_REPACKED_SIZE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original size:</source>
        <comment>IDS_BW_ORIGINAL_SIZE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpacked size:</source>
        <comment>IDS_UNPACKED_SIZE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_ARCHIVENG_COMPLETED</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extracting completed</source>
        <comment>IDS_BW_EXTRACTING_COMPLETED</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying completed</source>
        <comment>IDS_BW_COPYING_COMPLETED</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving completed</source>
        <comment>IDS_BW_MOVING_COMPLETED</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting completed</source>
        <comment>IDS_BW_DELETING_COMPLETED</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_REPACKING_COMPLETED</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building files list</source>
        <comment>IDS_FCMW_BUILDING_FILES_LIST</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RepackDlg</name>
    <message>
        <source>RepackDlg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg</name>
    <message>
        <source>&gt; 1 day</source>
        <comment>IDS_BPD_HUGE_TIME</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <comment>IDS_BPD_CLOSE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>IDS_BPD_COMPLETED</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>with %n error(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Calculating...</source>
        <comment>IDS_BPD_CALCULATING</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>IDS_PBD_RESUME</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>IDS_BPD_PAUSE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <comment>IDS_BPD_ARE_YOU_SURE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error extracting %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extraction error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZqARC</name>
    <message>
        <source>&amp;Open &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_OPEN</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract &amp;here</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Extract to &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_TO</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract to &amp;new folder...</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zip&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zq&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_Zq</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create custom &amp;archive...</source>
        <comment>IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>IDS_DRAG_DROP_COPY</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <comment>IDS_DRAG_DROP_MOVE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create &amp;shortcut here</source>
        <comment>IDS_DRAG_DROP_CREATE_LINK_HERE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t rename &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_CANNOTRENAME</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt; to &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_TO</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>IDS_Zq_ARC_CLASS_COMPUTER</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices</source>
        <comment>IDS_Zq_ARC_CLASS_DEVICES</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files</source>
        <comment>IDS_STATUS_BAR_STR</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose files</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_FILES</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive the items were copied from cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copied items are no longer in the archive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System menu</source>
        <comment>IDS_Zq_ARC_SYSTEM_MENU</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract to separate folders</source>
        <comment>IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCLASS</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCALSS</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose extraction directory</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_EXTRACTION_DIR</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>IDS_ZqARCCLASS_NEW_FOLDER</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>IDS_Zq_ARC_CLASS_WARNING</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program could open the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file browser could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The terminal could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External editor is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_EDITOR_MISSING</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External viewer is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_VIEWER_MISSING</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The external editor could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The external viewer could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path is not correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong password</source>
        <comment>IDS_PDF_WRONG_PASSWORD</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file, the password does not match</source>
        <comment>IDS_PDF_PASSWORD_DOES_NOT_MATCH</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>IDS_PREVIEW_FILE_NAME</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder name:</source>
        <comment>IDS_PREVIEW_FOLDER_NAME</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the new archive as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changed file was not saved into the archive. Your changes are kept in &quot;%1&quot;; you will be asked again when you return to this window.</source>
        <comment>IDS_EDITED_FILE_NOT_SAVED</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract</source>
        <comment>IDS_EXTRACT_ZqARCClass</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract %1 archives</source>
        <comment>IDS_EXTRACT_ITEMS</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separate folders</source>
        <comment>IDS_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <comment>IDS_ACTIONS_ADD</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add to archive</source>
        <comment>IDS_ACTIONS_ADD_TO_ARC</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <comment>IDS_MAIN_TOOL_BAR_ADD_ICON</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <comment>IDS_CREATE_ARCHIVE_MENU_BAR</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codepage: %1</source>
        <comment>IDS_Zq_ARC_CLASS_CODEPAGE</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>IDS_SHOW_PREVIEW</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide preview</source>
        <comment>IDS_HIDE_PREVIEW</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZqARCClass</name>
    <message>
        <source>Zq </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View as HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date modified:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To continue you have to ask the PDF&apos;s creator for the password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent archives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Zq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Zq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Association</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Create new folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tell us what you think</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Propertie&amp;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref&amp;resh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract to new folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in file &amp;browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in file browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Test archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate folder size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name in Standard Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run conso&amp;le here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run console here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete permane&amp;ntly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in external viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in external editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create &amp;separate archive for each folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create separate archives for each folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract to ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract to current folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive name folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract to custom folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extract to name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EULA &amp;&amp; Privacy Policy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
