<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Zq</source>
        <translation>關於 Zq</translation>
    </message>
    <message>
        <source>Zq</source>
        <translation>Zq</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>BaseProgressDlg</name>
    <message>
        <source>Archiving...    Completed</source>
        <translation>正在壓縮...    已完成</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>已用時間：</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation>剩餘時間：</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>原始大小：</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <translation>壓縮後大小：</translation>
    </message>
    <message>
        <source>close this window when finished</source>
        <translation>完成後關閉此視窗</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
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
        <translation>壓縮檔</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>密碼錯誤，只能使用拉丁字元</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>IDS_STORE</comment>
        <translation>僅儲存</translation>
    </message>
    <message>
        <source>Smart</source>
        <comment>IDS_SMART</comment>
        <translation>智慧</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>IDS_CLASSIC</comment>
        <translation>經典</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>IDS_MAXIMUM</comment>
        <translation>最大</translation>
    </message>
    <message>
        <source>Ultra</source>
        <comment>IDS_ULTRA</comment>
        <translation>極致</translation>
    </message>
    <message>
        <source>Size should be an integer between 64kb and 10^20 - 1.
You can use KB, MB, GB, TB postfixes.</source>
        <comment>IDS_SIZE_WARNING</comment>
        <translation>大小必須是介於 64kb 與 10^20 - 1 之間的整數。
可以使用 KB、MB、GB、TB 字尾。</translation>
    </message>
    <message>
        <source>Choose archive target directory</source>
        <comment>IDS_AD_CHOOSE_ARCHIVE_TARGET</comment>
        <translation>選擇壓縮檔的目的地資料夾</translation>
    </message>
    <message>
        <source>Less options</source>
        <comment>IDS_LESS_OPTIONS</comment>
        <translation>較少選項</translation>
    </message>
    <message>
        <source>More options</source>
        <comment>IDS_MORE_OPTIONS</comment>
        <translation>更多選項</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Invalid size.
Note: volume size should be an integer
between 64kb and 10^20 - 1 bytes.</source>
        <comment>IDS_AD_INVALID_SIZE</comment>
        <translation>大小無效。
注意：分割區塊大小必須是整數，
介於 64kb 與 10^20 - 1 位元組之間。</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <comment>IDS_ARC_DLG_1</comment>
        <translation>密碼錯誤，只能使用拉丁字元</translation>
    </message>
    <message>
        <source>This version of Zq does not support Unicode passwords for ZIP.</source>
        <comment>IDS_ARC_DLG_2</comment>
        <translation>此版本的 Zq 不支援 ZIP 的 Unicode 密碼。</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>密碼字元可以使用</translation>
    </message>
</context>
<context>
    <name>CArchiveContentWidget</name>
    <message>
        <source>Not-Protected</source>
        <translation>未受保護</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>受保護</translation>
    </message>
</context>
<context>
    <name>CArchiveRebuild</name>
    <message>
        <source>1 entry could not be read, the archive was left as it was</source>
        <translation>有 1 個項目無法讀取，壓縮檔保持原樣</translation>
    </message>
    <message>
        <source>%1 entries could not be read, the archive was left as it was</source>
        <translation>有 %1 個項目無法讀取，壓縮檔保持原樣</translation>
    </message>
    <message>
        <source>the archive was left as it was</source>
        <translation>壓縮檔保持原樣</translation>
    </message>
</context>
<context>
    <name>CAskRepackDlg</name>
    <message>
        <source>Cannot edit %1 archive</source>
        <translation>無法編輯 %1 壓縮檔</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <translation>Rar 壓縮檔無法修改或編輯。
這是 rar 授權的法律限制。
很抱歉，我們對此無能為力。

您可以改為將此壓縮檔轉換為 .zq 或 .zip，
所有變更都會儲存在新檔案中。</translation>
    </message>
    <message>
        <source>Save as .zq</source>
        <translation>另存為 .zq</translation>
    </message>
    <message>
        <source>Save as .zip</source>
        <translation>另存為 .zip</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cannot edit %1 archive</source>
        <comment>IDS_ASKREP_TITLE</comment>
        <translation>無法編輯 %1 壓縮檔</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_DESCRIPTION</comment>
        <translation>Rar 壓縮檔無法修改或編輯。
這是 rar 授權的法律限制。
很抱歉，我們對此無能為力。

您可以改為將此壓縮檔轉換為 .zq 或 .zip，
所有變更都會儲存在新檔案中。</translation>
    </message>
    <message>
        <source>%1 archive cannot be modified or edited.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_NOTRAR_DESCRIPTION</comment>
        <translation>%1 壓縮檔無法修改或編輯。

您可以改為將此壓縮檔轉換為 .zq 或 .zip，
所有變更都會儲存在新檔案中。</translation>
    </message>
</context>
<context>
    <name>CCmdProcessor</name>
    <message>
        <source>Choose extraction directory</source>
        <translation>選擇解壓縮的目的地資料夾</translation>
    </message>
</context>
<context>
    <name>CCreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <comment>IDS_CREATE_NEW_FOLDER_TITLE</comment>
        <translation>建立新資料夾</translation>
    </message>
</context>
<context>
    <name>CDeleteFilesDlg</name>
    <message>
        <source>Are you sure you want to delete selected file?</source>
        <comment>IDS_DD_SURE_TO_DELETE_FILE</comment>
        <translation>確定要刪除選取的檔案嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected folder?</source>
        <comment>IDS_DD_DELETE_SEL_FOLDER</comment>
        <translation>確定要刪除選取的資料夾嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <comment>IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS</comment>
        <translation>確定要刪除選取的項目嗎？</translation>
    </message>
    <message>
        <source>Unable to delete file.</source>
        <comment>IDS_DD_UDELETE_FILE</comment>
        <translation>無法刪除檔案。</translation>
    </message>
    <message>
        <source>Unable to delete folder.</source>
        <comment>IDS_DD_UNDELETE_FOLDER</comment>
        <translation>無法刪除資料夾。</translation>
    </message>
    <message>
        <source>Unable to delete multiple items</source>
        <comment>IDS_DD_UNABLE_TO_DELETE_MUL_TEMS</comment>
        <translation>無法刪除多個項目</translation>
    </message>
    <message>
        <source>Unable to move file to the trash.</source>
        <comment>IDS_DD_UNMOVE_TO_TRASH_FILE</comment>
        <translation>無法將檔案移至垃圾桶。</translation>
    </message>
    <message>
        <source>Unable to move folder to the trash.</source>
        <comment>IDS_UN_MOVE_TO_TRASH</comment>
        <translation>無法將資料夾移至垃圾桶。</translation>
    </message>
    <message>
        <source>Unable to move multiple items to trash</source>
        <comment>IDS_DD_UNABLE_TO_MOVE</comment>
        <translation>無法將多個項目移至垃圾桶</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to delete this file?</source>
        <comment>IDS_DD_FILE_IS_READ_ONLY</comment>
        <translation>選取的檔案為唯讀。
確定要刪除此檔案嗎？</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to delete this folder?</source>
        <comment>IDS_DD_SURE_DELETE_FOLDER</comment>
        <translation>選取的資料夾為唯讀。
確定要刪除此資料夾嗎？</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to delete the selected items?</source>
        <comment>IDS_DD_READ_ONLY</comment>
        <translation>目前的項目為唯讀。
確定要刪除選取的項目嗎？</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to replace this file?</source>
        <comment>IDS_DD_REPLACE_FILE</comment>
        <translation>選取的檔案為唯讀。
確定要取代此檔案嗎？</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to replace this folder?</source>
        <comment>IDS_DD_SURE_REPLACE_FOLDER</comment>
        <translation>選取的資料夾為唯讀。
確定要取代此資料夾嗎？</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to replace the selected items?</source>
        <comment>IDS_DD_READ_REPLACE</comment>
        <translation>目前的項目為唯讀。
確定要取代選取的項目嗎？</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>IDS_DD_DELETE</comment>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <comment>IDS_DD_MOVE_TO_TRASH</comment>
        <translation>移至垃圾桶</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DD_CANCEL</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>略過</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>全部略過</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>全部取代</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>全部刪除</translation>
    </message>
    <message>
        <source>This entry is a link</source>
        <comment>IDS_DD_THIS_ENTRY_LINK</comment>
        <translation>此項目是連結</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_DD_COMPUTING</comment>
        <translation>正在計算...</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>資料夾名稱：</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>檔案名稱：</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <comment>IDS_DD_DATE_MODIFIED</comment>
        <translation>修改日期：</translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>IDS_DD_SIZE</comment>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Files count:</source>
        <comment>IDS_DD_FILES_COUNT</comment>
        <translation>檔案數：</translation>
    </message>
    <message>
        <source>Folders count:</source>
        <comment>IDS_DD_FOLDERS_COUNT</comment>
        <translation>資料夾數：</translation>
    </message>
    <message>
        <source>Total size:</source>
        <comment>IDS_DD_TOTAL_SIZE</comment>
        <translation>總大小：</translation>
    </message>
</context>
<context>
    <name>CDesktopOpener</name>
    <message>
        <source>xdg-open crashed</source>
        <translation>xdg-open 當掉了</translation>
    </message>
    <message>
        <source>xdg-open exited with code %1</source>
        <translation>xdg-open 以代碼 %1 結束</translation>
    </message>
</context>
<context>
    <name>CDirArchHelper</name>
    <message>
        <source>Computer</source>
        <comment>IDS_DIR_COMPUTER</comment>
        <translation>電腦</translation>
    </message>
    <message>
        <source>File System (%1)</source>
        <comment>IDS_DIR_FILE_SYSTEM</comment>
        <translation>檔案系統 (%1)</translation>
    </message>
    <message>
        <source>%1 Filesystem</source>
        <translation>%1 檔案系統</translation>
    </message>
</context>
<context>
    <name>CDirArchItemModel</name>
    <message>
        <source>Name</source>
        <comment>IDS_DIR_NAME</comment>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>IDS_DIR_SIZE</comment>
        <translation>大小</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>IDS_DIR_OTHER</comment>
        <translation>類型</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <comment>IDS_DIR_DATE_MODIFIED</comment>
        <translation>修改日期</translation>
    </message>
</context>
<context>
    <name>CEncryptionWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Archive is partially encrypted.</source>
        <translation>壓縮檔已部分加密。</translation>
    </message>
    <message>
        <source>Some files in this archive are NOT password-protected.</source>
        <translation>此壓縮檔中有些檔案未受密碼保護。</translation>
    </message>
    <message>
        <source>Those files could have been added or replaced without proper authorization. </source>
        <translation>這些檔案可能在未經授權的情況下被新增或取代。 </translation>
    </message>
    <message>
        <source>They do not have secure icons and will be highlighted with red color.</source>
        <translation>它們沒有安全圖示，並會以紅色標示。</translation>
    </message>
    <message>
        <source>Thanks for the warning, continue</source>
        <translation>感謝提醒，繼續</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>解壓縮並忽略錯誤</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Show as HTML</source>
        <comment>IDS_PD_HTML</comment>
        <translation>以 HTML 顯示</translation>
    </message>
</context>
<context>
    <name>CFilePropertiesWindow</name>
    <message>
        <source>properties</source>
        <comment>IDS_FP_PROPERTIES</comment>
        <translation>內容</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_FP_COMPUTING</comment>
        <translation>正在計算...</translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>IDS_FP_DRIVE</comment>
        <translation>磁碟機</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_FOLDER</comment>
        <translation>檔案資料夾</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_PRPERTIES</comment>
        <translation>檔案資料夾</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>IDS_FP_FILE</comment>
        <translation>%1 檔案</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln 個檔案</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln 個資料夾</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>IDS_FP_FILES</comment>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>CFileReplaceDlg</name>
    <message>
        <source>File already exists, replace?</source>
        <translation>檔案已存在，是否取代？</translation>
    </message>
    <message>
        <source>New file:</source>
        <translation>新檔案：</translation>
    </message>
    <message>
        <source>Original file:</source>
        <translation>原始檔案：</translation>
    </message>
    <message>
        <source>Replace original file 
with new one</source>
        <translation>以新檔案 
取代原始檔案</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>全部取代</translation>
    </message>
    <message>
        <source>Keep original file 
and skip new</source>
        <translation>保留原始檔案 
並略過新檔案</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>略過</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>全部略過</translation>
    </message>
    <message>
        <source>Keep original file 
and rename new</source>
        <translation>保留原始檔案 
並重新命名新檔案</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Rename all</source>
        <translation>全部重新命名</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Folder with same name already exists</source>
        <comment>IDS_FRD_DIR_HEADER</comment>
        <translation>已有同名的資料夾</translation>
    </message>
    <message>
        <source>Original folder:</source>
        <comment>IDS_FDR_DIR_ORIGINAL_FILE</comment>
        <translation>原始資料夾：</translation>
    </message>
    <message>
        <source>Replace original folder 
with new file</source>
        <comment>IDS_FRD_DIR_REPLACE_LABEL</comment>
        <translation>以新檔案 
取代原始資料夾</translation>
    </message>
    <message>
        <source>Keep original folder 
and skip new file</source>
        <comment>IDS_FRD_DIR_KEEP_LABEL</comment>
        <translation>保留原始資料夾 
並略過新檔案</translation>
    </message>
    <message>
        <source>Keep original folder 
and rename new file</source>
        <comment>IDS_FRD_DIR_RENAME_LABEL</comment>
        <translation>保留原始資料夾 
並重新命名新檔案</translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>Zq Help</source>
        <translation>Zq 說明</translation>
    </message>
</context>
<context>
    <name>CItemExistsDlg</name>
    <message>
        <source>Are you sure?</source>
        <translation>確定嗎？</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>資料夾名稱</translation>
    </message>
    <message>
        <source>Folder already exists.</source>
        <translation>資料夾已存在。</translation>
    </message>
    <message>
        <source>Extract anyway?</source>
        <translation>仍要解壓縮嗎？</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>重新命名(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Item already exists.</source>
        <comment>IED_ITEM_EXISTS</comment>
        <translation>項目已存在。</translation>
    </message>
    <message>
        <source>Replace existing item?</source>
        <comment>IED_QUESTION_REPLACE</comment>
        <translation>要取代現有項目嗎？</translation>
    </message>
</context>
<context>
    <name>CMoveFilesDlg</name>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to move this folder?</source>
        <comment>IDS_DD_SURE_MOVE_FOLDER</comment>
        <translation>選取的資料夾為唯讀。
確定要移動此資料夾嗎？</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to move this file?</source>
        <comment>IDS_DD_MOVE_FILE</comment>
        <translation>選取的檔案為唯讀。
確定要移動此檔案嗎？</translation>
    </message>
</context>
<context>
    <name>CNewArchiveNameDlg</name>
    <message>
        <source>This archive already exists</source>
        <translation>此壓縮檔已存在</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>檔案名稱：</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>修改時間：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Suggested name:</source>
        <translation>建議名稱：</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>COpenActionDlg</name>
    <message>
        <source>Remember my choice and never ask again</source>
        <translation>記住我的選擇，不再詢問</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Set default action...</source>
        <comment>IDS_OPENACTIONDLG_CPP_OA_LINK</comment>
        <translation>設定預設動作...</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) selected</source>
        <translation>
            <numerusform>已選取 %n 個資料夾</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>已選取 %n 個檔案</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>已選取 %n 個項目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archive(s) selected</source>
        <translation>
            <numerusform>已選取 %n 個壓縮檔</numerusform>
        </translation>
    </message>
    <message>
        <source>Always extract to existing folder</source>
        <translation>一律解壓縮至現有資料夾</translation>
    </message>
    <message>
        <source>View in Zq</source>
        <translation>在 Zq 中檢視</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Separate Folders</source>
        <translation>個別資料夾</translation>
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
        <translation>新資料夾...</translation>
    </message>
    <message>
        <source>Existing folder...</source>
        <translation>現有資料夾...</translation>
    </message>
    <message>
        <source>Extract to </source>
        <translation>解壓縮至 </translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>如何取得密碼？</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>需要密碼</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <comment>IDS_PD_WRONG_PASSWORD</comment>
        <translation>密碼錯誤，請再試一次</translation>
    </message>
    <message>
        <source>Archive is password protected!</source>
        <comment>IDS_PD_PASSWORD_PROTECTED</comment>
        <translation>壓縮檔受密碼保護！</translation>
    </message>
    <message>
        <source>Archive name: </source>
        <comment>IDS_PD_FILENAME</comment>
        <translation>壓縮檔名稱： </translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>檔案名稱： </translation>
    </message>
</context>
<context>
    <name>CProgressDlgManager</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>無法讀取或寫入檔案</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>發生問題，無法開啟下一個檔案</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>發生問題，無法讀取下一個檔案</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>發生問題，無法寫入下一個檔案</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was left unchanged.</source>
        <translation>壓縮檔「%1」保持不變。</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was not created.</source>
        <translation>未建立壓縮檔「%1」。</translation>
    </message>
    <message>
        <source>Files extracted to &quot;%1&quot; before the stop: %2</source>
        <translation>停止前解壓縮到「%1」的檔案：%2</translation>
    </message>
    <message>
        <source>Files copied to &quot;%1&quot; before the stop: %2</source>
        <translation>停止前複製到「%1」的檔案：%2</translation>
    </message>
    <message>
        <source>Files moved to &quot;%1&quot; before the stop: %2</source>
        <translation>停止前移動到「%1」的檔案：%2</translation>
    </message>
</context>
<context>
    <name>CRepackDlg</name>
    <message>
        <source>File in the archive has been changed.</source>
        <comment>IDS_RD_WARNING</comment>
        <translation>壓縮檔中的檔案已變更。</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>檔案名稱：</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <comment>IDS_RD_ARCNAME</comment>
        <translation>壓縮檔名稱：</translation>
    </message>
    <message>
        <source>Would you like to save the edited file to the archive?</source>
        <comment>IDS_RD_REQUEST</comment>
        <translation>是否要將編輯過的檔案儲存至壓縮檔？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CRepackProtectedDlg</name>
    <message>
        <source>This archive is password protected!</source>
        <translation>此壓縮檔受密碼保護！</translation>
    </message>
    <message>
        <source>Some files in this archive are protected with password.</source>
        <translation>此壓縮檔中有些檔案受密碼保護。</translation>
    </message>
    <message>
        <source>Would you like to encrypt these new files you are going to add to the archive?</source>
        <translation>是否要加密即將新增至壓縮檔的新檔案？</translation>
    </message>
    <message>
        <source>Yes, and I want to use old password</source>
        <translation>是，我要使用舊密碼</translation>
    </message>
    <message>
        <source>I want to re-encrypt all files with new password</source>
        <translation>我要以新密碼重新加密所有檔案</translation>
    </message>
    <message>
        <source>I want to add new files with their own password</source>
        <translation>我要以各自的密碼新增新檔案</translation>
    </message>
    <message>
        <source>Skip encryption, add files without protection</source>
        <translation>略過加密，新增不受保護的檔案</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>新增密碼</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>顯示密碼</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>密碼錯誤，只能使用拉丁字元</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>密碼不能空白</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>密碼字元可以使用</translation>
    </message>
</context>
<context>
    <name>CScrollImage</name>
    <message>
        <source>%1   [page %2 of %3]</source>
        <translation>%1   [第 %2 頁，共 %3 頁]</translation>
    </message>
</context>
<context>
    <name>CShowModeButton</name>
    <message>
        <source>Show files in Zq</source>
        <comment>SFM_Zq_MANAGER</comment>
        <translation>在 Zq 中顯示檔案</translation>
    </message>
    <message>
        <source>Show files in File Manager</source>
        <comment>SFM_FILE_MANAGER</comment>
        <translation>在檔案管理員中顯示檔案</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>Test archive</source>
        <translation>測試壓縮檔</translation>
    </message>
    <message>
        <source>Select another archive</source>
        <translation>選擇其他壓縮檔</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>瀏覽...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Checking archive...</source>
        <translation>正在檢查壓縮檔...</translation>
    </message>
    <message>
        <source>File is not an archive or is broken.</source>
        <translation>檔案不是壓縮檔或已損毀。</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>密碼無效。</translation>
    </message>
    <message>
        <source>Seems like archive is ok.</source>
        <translation>壓縮檔似乎沒有問題。</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read.</source>
        <translation>壓縮檔已損毀：無法讀取「%1」。</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read (%2).</source>
        <translation>壓縮檔已損毀：無法讀取「%1」（%2）。</translation>
    </message>
    <message>
        <source>Archive is damaged. Entries that cannot be read: %1.</source>
        <translation>壓縮檔已損毀。無法讀取的項目：%1。</translation>
    </message>
    <message>
        <source>Entries that cannot be read: %1.</source>
        <translation>無法讀取的項目：%1。</translation>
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
        <translation>西歐</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>中歐</translation>
    </message>
    <message>
        <source>Southern European</source>
        <translation>南歐</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>波羅的海</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>北歐</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>塞爾特</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>土耳其文</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>越南文</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>斯拉夫文</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>希臘文</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯文</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>希伯來文</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>泰文</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日文</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓文</translation>
    </message>
    <message>
        <source>Select codepage</source>
        <translation>選擇字碼頁</translation>
    </message>
</context>
<context>
    <name>CUnarcMan</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>無法讀取或寫入檔案</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>發生問題，無法開啟下一個檔案</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>發生問題，無法讀取下一個檔案</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>發生問題，無法寫入下一個檔案</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
</context>
<context>
    <name>CUpdateAvailableDlg</name>
    <message>
        <source>Zq update available</source>
        <translation>有可用的 Zq 更新</translation>
    </message>
</context>
<context>
    <name>CUpdateChecker</name>
    <message>
        <source>No update server is set up for this installation.</source>
        <translation>此安裝未設定更新伺服器。</translation>
    </message>
    <message>
        <source>This build of Zq has no key to verify updates with.</source>
        <translation>此版本的 Zq 沒有用來驗證更新的金鑰。</translation>
    </message>
    <message>
        <source>The update server did not answer within a second.</source>
        <translation>更新伺服器未在一秒內回應。</translation>
    </message>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>更新伺服器未在 %1 秒內回應。</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>無法連線至更新伺服器 (%1)。</translation>
    </message>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation>更新伺服器回應了 HTTP 狀態 %1。</translation>
    </message>
    <message>
        <source>The update server&apos;s answer is not a signed update offer.</source>
        <translation>更新伺服器的回應不是經過簽署的更新資訊。</translation>
    </message>
</context>
<context>
    <name>CUpdateDownloadedDlg</name>
    <message>
        <source>Zq update downloaded</source>
        <translation>已下載 Zq 更新</translation>
    </message>
</context>
<context>
    <name>CUpdateUnavailableDlg</name>
    <message>
        <source>Zq Update</source>
        <translation>Zq 更新</translation>
    </message>
    <message>
        <source>You are using the latest version, update is not required.</source>
        <translation>您使用的是最新版本，不需要更新。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>The check for updates could not be made.</source>
        <translation>無法檢查更新。</translation>
    </message>
</context>
<context>
    <name>CUpdater</name>
    <message>
        <source>The update cannot be downloaded: Zq cannot take the lock that keeps downloads apart. Your cache folder may not be yours alone, or another user may hold the lock.</source>
        <translation>無法下載更新：Zq 無法取得讓各次下載互不干擾的鎖定。您的快取資料夾可能並非您獨有，或其他使用者持有該鎖定。</translation>
    </message>
</context>
<context>
    <name>CWelcomeDlg</name>
    <message>
        <source>Welcome</source>
        <translation>歡迎</translation>
    </message>
</context>
<context>
    <name>CZqFileIconProvider</name>
    <message>
        <source>Symbolic link to file</source>
        <translation>指向檔案的符號連結</translation>
    </message>
    <message>
        <source>Symbolic link to folder</source>
        <translation>指向資料夾的符號連結</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 檔案</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>Zq archive</source>
        <translation>Zq 壓縮檔</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>磁碟機</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>電腦</translation>
    </message>
</context>
<context>
    <name>CZqPack</name>
    <message>
        <source>the volume size is too small for the list of the archive&apos;s contents, which must fit into the first volume: choose a volume size of at least %1 KB</source>
        <translation>分割區塊大小太小，無法容納壓縮檔的內容清單，該清單必須放在第一個分割區塊中：請選擇至少 %1 KB 的分割區塊大小</translation>
    </message>
</context>
<context>
    <name>CreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <translation>建立新資料夾</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>輸入新資料夾名稱：</translation>
    </message>
    <message>
        <source>Unable to create folder with current name. Please enter new name.</source>
        <translation>無法以目前的名稱建立資料夾。請輸入新名稱。</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新資料夾</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ER</name>
    <message>
        <source>An error occurred during processing.</source>
        <translation>處理時發生錯誤。</translation>
    </message>
    <message>
        <source>An exception occurred during processing.</source>
        <translation>處理時發生例外。</translation>
    </message>
    <message>
        <source>Archive is damaged or broken.</source>
        <translation>壓縮檔已損毀。</translation>
    </message>
    <message>
        <source>File too big.</source>
        <translation>檔案太大。</translation>
    </message>
    <message>
        <source>Can&apos;t create archive file.</source>
        <translation>無法建立壓縮檔。</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>密碼錯誤。</translation>
    </message>
    <message>
        <source>Can&apos;t create file - access denied.</source>
        <translation>無法建立檔案 - 存取遭拒。</translation>
    </message>
    <message>
        <source>Not enough free space on target disk.</source>
        <translation>目的磁碟上沒有足夠的可用空間。</translation>
    </message>
    <message>
        <source>Archive version isn&apos;t supported by this version of Zq.
 Try to update Zq.</source>
        <translation>此版本的 Zq 不支援該壓縮檔版本。
 請更新 Zq。</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>無法讀取檔案</translation>
    </message>
    <message>
        <source>Can&apos;t write file</source>
        <translation>無法寫入檔案</translation>
    </message>
    <message>
        <source>Missing archive parts.</source>
        <translation>缺少壓縮檔的部分。</translation>
    </message>
    <message>
        <source>Can&apos;t pack archive to itself.</source>
        <translation>無法將壓縮檔壓縮到其自身中。</translation>
    </message>
    <message>
        <source>This version does not support archiving of links.</source>
        <translation>此版本不支援封存連結。</translation>
    </message>
    <message>
        <source>The file is empty. It might have been downloaded incorrectly.</source>
        <translation>檔案是空的。可能未正確下載。</translation>
    </message>
    <message>
        <source>The file looks like an HTML document instead of being an archive. It might have been downloaded incorrectly.</source>
        <translation>此檔案看起來是 HTML 文件而不是壓縮檔。可能未正確下載。</translation>
    </message>
    <message>
        <source>Can&apos;t create target directory.</source>
        <translation>無法建立目的資料夾。</translation>
    </message>
    <message>
        <source>Can&apos;t create target file.</source>
        <translation>無法建立目的檔案。</translation>
    </message>
    <message>
        <source>Can&apos;t move target file.</source>
        <translation>無法移動目的檔案。</translation>
    </message>
    <message>
        <source>Broken alias target.</source>
        <translation>連結目標不存在。</translation>
    </message>
    <message>
        <source>Can&apos;t delete target.</source>
        <translation>無法刪除目標。</translation>
    </message>
    <message>
        <source>Can&apos;t create empty archive.</source>
        <translation>無法建立空的壓縮檔。</translation>
    </message>
    <message>
        <source>Can&apos;t extract encrypted RAR archive: RAR decryption isn&apos;t supported.</source>
        <translation>無法解壓縮加密的 RAR 壓縮檔：不支援 RAR 解密。</translation>
    </message>
    <message>
        <source>This archive consists of several parts, each in separate file.</source>
        <translation>此壓縮檔由多個部分組成，每個部分都是獨立的檔案。</translation>
    </message>
    <message>
        <source>Cannot find some parts of the archive.</source>
        <translation>找不到壓縮檔的某些部分。</translation>
    </message>
    <message>
        <source>Try to find missing files and extract again.</source>
        <translation>請找到缺少的檔案，然後重新解壓縮。</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>錯誤！</translation>
    </message>
    <message>
        <source>Cannot extract files from archive.</source>
        <translation>無法從壓縮檔解壓縮檔案。</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>無法開啟壓縮檔。</translation>
    </message>
</context>
<context>
    <name>FileProperties</name>
    <message>
        <source>File Properties</source>
        <translation>檔案內容</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>類型：</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>包含：</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>建立時間：</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>修改時間：</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>存取時間：</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>屬性：</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>唯讀</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>GuiQuestions</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be changed in &quot;%2&quot;: %3.</source>
        <translation>無法在「%2」中變更壓縮檔「%1」：%3。</translation>
    </message>
    <message>
        <source>Save the changed archive in another place?</source>
        <translation>要將變更後的壓縮檔儲存到其他位置嗎？</translation>
    </message>
    <message>
        <source>The archive cannot be changed</source>
        <translation>無法變更壓縮檔</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be saved in &quot;%2&quot;: %3.</source>
        <translation>無法將壓縮檔「%1」儲存到「%2」：%3。</translation>
    </message>
    <message>
        <source>Choose another place?</source>
        <translation>要選擇其他位置嗎？</translation>
    </message>
    <message>
        <source>The archive cannot be saved</source>
        <translation>無法儲存壓縮檔</translation>
    </message>
</context>
<context>
    <name>GuiUsage</name>
    <message>
        <source>Usage:</source>
        <translation>用法：</translation>
    </message>
    <message>
        <source>Opens the main window on the last location.</source>
        <translation>在上次的位置開啟主視窗。</translation>
    </message>
    <message>
        <source>The same, with the welcome dialog.</source>
        <translation>同上，並顯示歡迎對話方塊。</translation>
    </message>
    <message>
        <source>Applies the preferred open action to the file PATH; a folder opens in the main window.</source>
        <translation>對檔案 PATH 套用偏好的開啟動作；資料夾會在主視窗中開啟。</translation>
    </message>
    <message>
        <source>Opens FILE in the main window.</source>
        <translation>在主視窗中開啟 FILE。</translation>
    </message>
    <message>
        <source>Extracts the archives into DESTINATION; -SHOW opens it afterwards.</source>
        <translation>將壓縮檔解壓縮到 DESTINATION；-SHOW 會在之後開啟它。</translation>
    </message>
    <message>
        <source>Creates ARCHIVE from the sources.</source>
        <translation>從來源建立 ARCHIVE。</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>顯示此文字。</translation>
    </message>
    <message>
        <source>@LIST names a UTF-8 file with one path a line. Commands, options, /welcome and /view are matched in any letter case.</source>
        <translation>@LIST 指定一個 UTF-8 檔案，每行一個路徑。命令、選項、/welcome 和 /view 不分大小寫。</translation>
    </message>
    <message>
        <source>An ARCHIVE or DESTINATION that begins with &quot;*&quot; is chosen in a dialog that starts with the rest.</source>
        <translation>以「*」開頭的 ARCHIVE 或 DESTINATION 會在從其餘部分開始的對話方塊中選擇。</translation>
    </message>
</context>
<context>
    <name>ItemFailure</name>
    <message>
        <source>RAR decryption is not available</source>
        <translation>無法解密 RAR</translation>
    </message>
    <message>
        <source>the data of this entry is damaged (CRC or size mismatch)</source>
        <translation>此項目的資料已損毀（CRC 或大小不符）</translation>
    </message>
    <message>
        <source>cannot open an archive part</source>
        <translation>無法開啟壓縮檔分割區</translation>
    </message>
    <message>
        <source>archive part not open</source>
        <translation>壓縮檔分割區未開啟</translation>
    </message>
    <message>
        <source>cannot read an archive part</source>
        <translation>無法讀取壓縮檔分割區</translation>
    </message>
    <message>
        <source>damaged headers</source>
        <translation>標頭已損毀</translation>
    </message>
    <message>
        <source>its extended header cannot be read, so its own name is not known</source>
        <translation>無法讀取其延伸標頭，因此不知道其原本的名稱</translation>
    </message>
    <message>
        <source>a sparse file of a pax archive is not extracted</source>
        <translation>不解壓縮 pax 壓縮檔中的稀疏檔案</translation>
    </message>
    <message>
        <source>unsupported compression method</source>
        <translation>不支援的壓縮方法</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>資料錯誤</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>CRC 錯誤</translation>
    </message>
    <message>
        <source>its data is not in the archive</source>
        <translation>其資料不在壓縮檔中</translation>
    </message>
    <message>
        <source>unexpected end of data</source>
        <translation>資料意外結束</translation>
    </message>
    <message>
        <source>data after the end of its data</source>
        <translation>資料結尾之後仍有資料</translation>
    </message>
    <message>
        <source>its data is not what the archive says</source>
        <translation>其資料與壓縮檔所記載的不符</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>密碼錯誤</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>錯誤 %1</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, which is outside what is extracted</source>
        <translation>它連結到「%1」，該項目不在解壓縮範圍內</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;: %2</source>
        <translation>它連結到「%1」：%2</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, a file this extraction did not write</source>
        <translation>它連結到「%1」，該檔案不是本次解壓縮寫入的</translation>
    </message>
    <message>
        <source>self-linked directory</source>
        <translation>自我連結的資料夾</translation>
    </message>
    <message>
        <source>%1 bytes read where the archive says %2</source>
        <translation>讀取了 %1 位元組，而壓縮檔記載為 %2</translation>
    </message>
    <message>
        <source>its data overlaps that of &quot;%1&quot;</source>
        <translation>其資料與「%1」的資料重疊</translation>
    </message>
    <message>
        <source>its local header names it &quot;%1&quot;</source>
        <translation>其本機標頭中的名稱為「%1」</translation>
    </message>
    <message>
        <source>its data does not decode or fails its check</source>
        <translation>其資料無法解碼或未通過檢查</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored under the same name</source>
        <translation>「%1」以相同名稱儲存</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>其名稱包含 NUL 字元</translation>
    </message>
    <message>
        <source>its path holds an empty name</source>
        <translation>其路徑包含空白名稱</translation>
    </message>
    <message>
        <source>its path leads outside the destination folder</source>
        <translation>其路徑指向目的地資料夾之外</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link out of the destination folder</source>
        <translation>其路徑經由符號連結指向目的地資料夾之外</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link whose target does not exist</source>
        <translation>其路徑經過一個目標不存在的符號連結</translation>
    </message>
    <message>
        <source>devices and FIFOs are not extracted</source>
        <translation>不解壓縮裝置檔案和 FIFO</translation>
    </message>
    <message>
        <source>an earlier item of the same name was extracted and is kept</source>
        <translation>先前同名的項目已解壓縮並被保留</translation>
    </message>
    <message>
        <source>a folder holds the name</source>
        <translation>已有同名資料夾</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is a file that an earlier item was extracted to, which is kept</source>
        <translation>其資料夾「%1」是先前某項目解壓縮出的檔案，該檔案被保留</translation>
    </message>
    <message>
        <source>no password was given</source>
        <translation>未提供密碼</translation>
    </message>
    <message>
        <source>password verifier mismatch</source>
        <translation>密碼驗證值不符</translation>
    </message>
    <message>
        <source>damaged data, or a wrong password</source>
        <translation>資料已損毀，或密碼錯誤</translation>
    </message>
    <message>
        <source>%1, or a wrong password</source>
        <translation>%1，或密碼錯誤</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>標頭已損毀</translation>
    </message>
    <message>
        <source>its extended header is damaged</source>
        <translation>其延伸標頭已損毀</translation>
    </message>
    <message>
        <source>no tar header before byte %1</source>
        <translation>位元組 %1 之前沒有 tar 標頭</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1，位於第 %2 位元組</translation>
    </message>
    <message>
        <source>unexpected end of archive</source>
        <translation>壓縮檔意外結束</translation>
    </message>
    <message>
        <source>unknown file type %1, not extracted</source>
        <translation>未知的檔案類型 %1，未解壓縮</translation>
    </message>
    <message>
        <source>the start of the archive is missing</source>
        <translation>封存檔的開頭遺失</translation>
    </message>
</context>
<context>
    <name>MoveFilesDlg</name>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>略過</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Move all</source>
        <translation>全部移動</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>全部略過</translation>
    </message>
</context>
<context>
    <name>MyMain</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>無法開啟檔案。</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>此捷徑將無法正常運作，並會從最近使用的壓縮檔清單中移除。</translation>
    </message>
    <message>
        <source>File or folder &quot;%1&quot; not found.</source>
        <translation>找不到檔案或資料夾「%1」。</translation>
    </message>
    <message>
        <source>ZqManager: cannot connect to the X display &quot;%1&quot;.</source>
        <translation>ZqManager：無法連線到 X 顯示器 &quot;%1&quot;。</translation>
    </message>
</context>
<context>
    <name>NewArchiveDlg</name>
    <message>
        <source>New archive parameters</source>
        <translation>新壓縮檔參數</translation>
    </message>
    <message>
        <source>Select archive name and options</source>
        <translation>選擇壓縮檔名稱與選項</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>瀏覽...</translation>
    </message>
    <message>
        <source>Archive format</source>
        <translation>壓縮檔格式</translation>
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
        <translation>分割壓縮檔</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>新增密碼</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show symbols</source>
        <translation>顯示字元</translation>
    </message>
    <message>
        <source>Compression mode</source>
        <translation>壓縮模式</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>更多選項</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>開始!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Zq Settings</source>
        <translation>Zq 設定</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Archive Password</source>
        <translation>壓縮檔密碼</translation>
    </message>
    <message>
        <source>This archive is password protected!</source>
        <translation>此壓縮檔受密碼保護！</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <translation>壓縮檔名稱：</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>檔案名稱：</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>若要繼續，您必須向壓縮檔的建立者索取密碼。</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>顯示字元</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PasswordVerifyDlg</name>
    <message>
        <source>Password verify</source>
        <translation>確認密碼</translation>
    </message>
    <message>
        <source>Verify archive password</source>
        <translation>確認壓縮檔密碼</translation>
    </message>
    <message>
        <source>Entered text does not match archive password</source>
        <translation>輸入的文字與壓縮檔密碼不符</translation>
    </message>
    <message>
        <source>Please type the password again</source>
        <translation>請再次輸入密碼</translation>
    </message>
    <message>
        <source>This archive will be encrypted with password.</source>
        <translation>此壓縮檔將以密碼加密。</translation>
    </message>
    <message>
        <source>You will need to know the password to open the archive later.</source>
        <translation>日後開啟壓縮檔時需要知道密碼。</translation>
    </message>
    <message>
        <source>Please make sure you memorize or write it down somewhere.</source>
        <translation>請務必記住密碼或寫在某處。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Archives (</source>
        <translation>壓縮檔 (</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有檔案</translation>
    </message>
    <message>
        <source>Choose archive</source>
        <comment>IDS_TOOLS_CHOOSE_ARCHIVE</comment>
        <translation>選擇壓縮檔</translation>
    </message>
    <message>
        <source>bytes</source>
        <comment>IDS_BYTES</comment>
        <translation>位元組</translation>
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
        <translation>正在壓縮...</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <comment>IDS_BW_EXTRACTING</comment>
        <translation>正在解壓縮...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <comment>IDS_BW_COPYING</comment>
        <translation>正在複製...</translation>
    </message>
    <message>
        <source>Moving...</source>
        <comment>IDS_BW_MOVING</comment>
        <translation>正在移動...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <comment>IDS_BW_DELETING</comment>
        <translation>正在刪除...</translation>
    </message>
    <message>
        <source>Repacking...</source>
        <comment>IDS_BW_REPACKING</comment>
        <translation>正在重新封裝...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_ARCHIVING_OF</comment>
        <translation>正在壓縮 (%1/%2)...</translation>
    </message>
    <message>
        <source>Extracting (%1 of %2)...</source>
        <comment>IDS_BW_EXTRACTING_OF</comment>
        <translation>正在解壓縮 (%1/%2)...</translation>
    </message>
    <message>
        <source>Copying (%1 of %2)...</source>
        <comment>IDS_BW_COPYING_OF</comment>
        <translation>正在複製 (%1/%2)...</translation>
    </message>
    <message>
        <source>Moving (%1 of %2)...</source>
        <comment>IDS_BW_MOVING_OF</comment>
        <translation>正在移動 (%1/%2)...</translation>
    </message>
    <message>
        <source>Deleting (%1 of %2)...</source>
        <comment>IDS_BW_DELETING_OF</comment>
        <translation>正在刪除 (%1/%2)...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_REPACKING_OF</comment>
        <translation>正在壓縮 (%1/%2)...</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_ARCHIVING_ONE</comment>
        <translation>正在壓縮：%1</translation>
    </message>
    <message>
        <source>Extracting: %1</source>
        <comment>IDS_BW_EXTRACTING_ONE</comment>
        <translation>正在解壓縮：%1</translation>
    </message>
    <message>
        <source>Copying: %1</source>
        <comment>IDS_BW_COPYING_ONE</comment>
        <translation>正在複製：%1</translation>
    </message>
    <message>
        <source>Moving: %1</source>
        <comment>IDS_BW_MOVING_ONE</comment>
        <translation>正在移動：%1</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <comment>IDS_BW_DELETING_ONE</comment>
        <translation>正在刪除：%1</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_REPACKING_ONE</comment>
        <translation>正在壓縮：%1</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <comment>IDS_BW_COMPRESSED_SIZE</comment>
        <translation>壓縮後大小：</translation>
    </message>
    <message>
        <source>Extracted size:</source>
        <comment>IDS_BW_EXTRACTED_SIZE</comment>
        <translation>解壓縮大小：</translation>
    </message>
    <message>
        <source>Copied size:</source>
        <comment>IDS_BW_COPIED_SIZE</comment>
        <translation>已複製大小：</translation>
    </message>
    <message>
        <source>Moved size:</source>
        <comment>IDS_BW_MOVED_SIZE</comment>
        <translation>已移動大小：</translation>
    </message>
    <message>
        <source>Deleted size:</source>
        <comment>IDS_BW_DELETED_SIZE</comment>
        <translation>已刪除大小：</translation>
    </message>
    <message>
        <source>Repacked size:</source>
        <comment>IDS_BW_REPACKED_SIZE</comment>
        <translation>重新封裝大小：</translation>
    </message>
    <message>
        <source>Original size:</source>
        <comment>IDS_BW_ORIGINAL_SIZE</comment>
        <translation>原始大小：</translation>
    </message>
    <message>
        <source>Unpacked size:</source>
        <comment>IDS_UNPACKED_SIZE</comment>
        <translation>解壓縮後大小：</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_ARCHIVENG_COMPLETED</comment>
        <translation>壓縮完成</translation>
    </message>
    <message>
        <source>Extracting completed</source>
        <comment>IDS_BW_EXTRACTING_COMPLETED</comment>
        <translation>解壓縮完成</translation>
    </message>
    <message>
        <source>Copying completed</source>
        <comment>IDS_BW_COPYING_COMPLETED</comment>
        <translation>複製完成</translation>
    </message>
    <message>
        <source>Moving completed</source>
        <comment>IDS_BW_MOVING_COMPLETED</comment>
        <translation>移動完成</translation>
    </message>
    <message>
        <source>Deleting completed</source>
        <comment>IDS_BW_DELETING_COMPLETED</comment>
        <translation>刪除完成</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_REPACKING_COMPLETED</comment>
        <translation>壓縮完成</translation>
    </message>
    <message>
        <source>Building files list</source>
        <comment>IDS_FCMW_BUILDING_FILES_LIST</comment>
        <translation>正在建立檔案清單</translation>
    </message>
    <message>
        <source>byte</source>
        <comment>IDS_BYTE</comment>
        <translation>位元組</translation>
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
        <translation>讀取時它已變更</translation>
    </message>
</context>
<context>
    <name>SpecialFileKind</name>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>具名管道，不是一般檔案</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>通訊端，不是一般檔案</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>字元裝置，不是一般檔案</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>區塊裝置，不是一般檔案</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是一般檔案</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>File name too long</source>
        <translation>檔案名稱過長</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>權限不足</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>不允許的操作</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>裝置上已無空間</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>超出磁碟配額</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>唯讀檔案系統</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>沒有此一檔案或目錄</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>不是目錄</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>是一個目錄</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>檔案已存在</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>輸入/輸出錯誤</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>符號連結的層數過多</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>檔案過大</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>無效的引數</translation>
    </message>
</context>
<context>
    <name>USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg</name>
    <message>
        <source>&gt; 1 day</source>
        <comment>IDS_BPD_HUGE_TIME</comment>
        <translation>&gt; 1 天</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>IDS_BPD_CLOSE</comment>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>IDS_BPD_COMPLETED</comment>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>未寫入：</translation>
    </message>
    <message numerus="yes">
        <source>with %n error(s)</source>
        <translation>
            <numerusform>有 %n 個錯誤</numerusform>
        </translation>
    </message>
    <message>
        <source>Calculating...</source>
        <comment>IDS_BPD_CALCULATING</comment>
        <translation>正在計算...</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分鐘</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n 小時</numerusform>
        </translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>IDS_PBD_RESUME</comment>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>IDS_BPD_PAUSE</comment>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <comment>IDS_BPD_ARE_YOU_SURE</comment>
        <translation>確定要中止嗎？</translation>
    </message>
    <message>
        <source>Error extracting %1</source>
        <translation>解壓縮 %1 時發生錯誤</translation>
    </message>
    <message>
        <source>Extraction error</source>
        <translation>解壓縮錯誤</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>需要密碼</translation>
    </message>
    <message>
        <source>Finished with errors</source>
        <translation>已結束，但有錯誤</translation>
    </message>
</context>
<context>
    <name>ZqARC</name>
    <message>
        <source>&amp;Open &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_OPEN</comment>
        <translation>開啟「%1」(&amp;O)</translation>
    </message>
    <message>
        <source>Extract &amp;here</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>解壓縮至此處(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Extract to &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_TO</comment>
        <translation>解壓縮至「%1」(&amp;E)</translation>
    </message>
    <message>
        <source>Extract to &amp;new folder...</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>解壓縮至新資料夾(&amp;N)...</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zip&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>建立壓縮檔「%1.&amp;zip」</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zq&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_Zq</comment>
        <translation>建立壓縮檔「%1.&amp;zq」</translation>
    </message>
    <message>
        <source>Create custom &amp;archive...</source>
        <comment>IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE</comment>
        <translation>建立自訂壓縮檔(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>IDS_DRAG_DROP_COPY</comment>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <comment>IDS_DRAG_DROP_MOVE</comment>
        <translation>移動(&amp;M)</translation>
    </message>
    <message>
        <source>Create &amp;shortcut here</source>
        <comment>IDS_DRAG_DROP_CREATE_LINK_HERE</comment>
        <translation>在此處建立捷徑(&amp;S)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>取消</translation>
    </message>
    <message>
        <source>Can&apos;t rename &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_CANNOTRENAME</comment>
        <translation>無法將 &lt;</translation>
    </message>
    <message>
        <source>&gt; to &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_TO</comment>
        <translation>&gt; 重新命名為 &lt;</translation>
    </message>
    <message>
        <source>&gt;.</source>
        <translation>&gt;.</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>IDS_Zq_ARC_CLASS_COMPUTER</comment>
        <translation>電腦</translation>
    </message>
    <message>
        <source>Devices</source>
        <comment>IDS_Zq_ARC_CLASS_DEVICES</comment>
        <translation>裝置</translation>
    </message>
    <message>
        <source>Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files</source>
        <comment>IDS_STATUS_BAR_STR</comment>
        <translation>已選取    %1    位於    %2    個項目中。        全部：    %3    個資料夾    %4   位於    %5    個檔案中</translation>
    </message>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>如何取得密碼？</translation>
    </message>
    <message>
        <source>Choose files</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_FILES</comment>
        <translation>選擇檔案</translation>
    </message>
    <message>
        <source>The archive the items were copied from cannot be opened.</source>
        <translation>無法開啟複製項目來源的壓縮檔。</translation>
    </message>
    <message>
        <source>The copied items are no longer in the archive.</source>
        <translation>複製的項目已不在壓縮檔中。</translation>
    </message>
    <message>
        <source>&amp;System menu</source>
        <comment>IDS_Zq_ARC_SYSTEM_MENU</comment>
        <translation>系統選單(&amp;S)</translation>
    </message>
    <message>
        <source>Extract to separate folders</source>
        <comment>IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>解壓縮至個別資料夾</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCLASS</comment>
        <translation>解壓縮至</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCALSS</comment>
        <translation>解壓縮至</translation>
    </message>
    <message>
        <source>Choose extraction directory</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_EXTRACTION_DIR</comment>
        <translation>選擇解壓縮的目的地資料夾</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>IDS_ZqARCCLASS_NEW_FOLDER</comment>
        <translation>新資料夾</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>IDS_Zq_ARC_CLASS_WARNING</comment>
        <translation>警告</translation>
    </message>
    <message>
        <source>No program could open the file.</source>
        <translation>沒有程式能開啟此檔案。</translation>
    </message>
    <message>
        <source>The file browser could not be started.</source>
        <translation>無法啟動檔案瀏覽器。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>The terminal could not be started.</source>
        <translation>無法啟動終端機。</translation>
    </message>
    <message>
        <source>External editor is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_EDITOR_MISSING</comment>
        <translation>尚未設定外部編輯器。是否要立即設定？</translation>
    </message>
    <message>
        <source>External viewer is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_VIEWER_MISSING</comment>
        <translation>尚未設定外部檢視器。是否要立即設定？</translation>
    </message>
    <message>
        <source>The external editor could not be started.</source>
        <translation>無法啟動外部編輯器。</translation>
    </message>
    <message>
        <source>The external viewer could not be started.</source>
        <translation>無法啟動外部檢視器。</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>無法開啟檔案。</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>此捷徑將無法正常運作，並會從最近使用的壓縮檔清單中移除。</translation>
    </message>
    <message>
        <source>Path is not correct</source>
        <translation>路徑不正確</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <comment>IDS_PDF_WRONG_PASSWORD</comment>
        <translation>密碼錯誤</translation>
    </message>
    <message>
        <source>Cannot open file, the password does not match</source>
        <comment>IDS_PDF_PASSWORD_DOES_NOT_MATCH</comment>
        <translation>無法開啟檔案，密碼不符</translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>檔案名稱： </translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>IDS_PREVIEW_FILE_NAME</comment>
        <translation>檔案名稱：</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <comment>IDS_PREVIEW_FOLDER_NAME</comment>
        <translation>資料夾名稱：</translation>
    </message>
    <message>
        <source>Save the new archive as</source>
        <translation>將新壓縮檔另存為</translation>
    </message>
    <message>
        <source>The changed file was not saved into the archive. Your changes are kept in &quot;%1&quot;; you will be asked again when you return to this window.</source>
        <comment>IDS_EDITED_FILE_NOT_SAVED</comment>
        <translation>變更後的檔案未儲存至壓縮檔。您的變更保留在「%1」中；返回此視窗時會再次詢問您。</translation>
    </message>
    <message>
        <source>Extract</source>
        <comment>IDS_EXTRACT_ZqARCClass</comment>
        <translation>解壓縮</translation>
    </message>
    <message>
        <source>Extract %1 archives</source>
        <comment>IDS_EXTRACT_ITEMS</comment>
        <translation>解壓縮 %1 個壓縮檔</translation>
    </message>
    <message>
        <source>Separate folders</source>
        <comment>IDS_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>個別資料夾</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>IDS_ACTIONS_ADD</comment>
        <translation>新增</translation>
    </message>
    <message>
        <source>&amp;Add to archive</source>
        <comment>IDS_ACTIONS_ADD_TO_ARC</comment>
        <translation>新增至壓縮檔(&amp;A)</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>IDS_MAIN_TOOL_BAR_ADD_ICON</comment>
        <translation>建立</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <comment>IDS_CREATE_ARCHIVE_MENU_BAR</comment>
        <translation>建立壓縮檔(&amp;A)</translation>
    </message>
    <message>
        <source>Codepage: %1</source>
        <comment>IDS_Zq_ARC_CLASS_CODEPAGE</comment>
        <translation>字碼頁：%1</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>IDS_SHOW_PREVIEW</comment>
        <translation>顯示預覽</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <comment>IDS_HIDE_PREVIEW</comment>
        <translation>隱藏預覽</translation>
    </message>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot;: the folder &quot;%2&quot; cannot be written.</source>
        <translation>無法建立資料夾「%1」：無法寫入資料夾「%2」。</translation>
    </message>
    <message>
        <source>Damaged entries: %1</source>
        <translation>已損壞的項目：%1</translation>
    </message>
    <message>
        <source>Waiting for another operation on this archive to end</source>
        <translation>正在等待此壓縮檔上的另一項作業結束</translation>
    </message>
    <message>
        <source>Another operation is using this archive</source>
        <translation>另一項作業正在使用此壓縮檔</translation>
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
        <translation>名稱</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改時間</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Packed</source>
        <translation>壓縮後</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>解壓縮</translation>
    </message>
    <message>
        <source>View as HTML</source>
        <translation>以 HTML 檢視</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>檔案名稱：</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <translation>修改日期：</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Auto-preview</source>
        <translation>自動預覽</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>啟動</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <translation>密碼錯誤，請再試一次</translation>
    </message>
    <message>
        <source>To continue you have to ask the PDF&apos;s creator for the password.</source>
        <translation>若要繼續，您必須向 PDF 的建立者索取密碼。</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>若要繼續，您必須向壓縮檔的建立者索取密碼。</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>顯示字元</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在載入...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>Recent archives</source>
        <translation>最近使用的壓縮檔</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <translation>指令(&amp;C)</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>解壓縮至</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>工具列</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>建立</translation>
    </message>
    <message>
        <source>Create archive</source>
        <translation>建立壓縮檔</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Extract Selected</source>
        <translation>解壓縮選取項目</translation>
    </message>
    <message>
        <source>&amp;About Zq</source>
        <translation>關於 Zq(&amp;A)</translation>
    </message>
    <message>
        <source>About Zq</source>
        <translation>關於 Zq</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Open archive</source>
        <translation>開啟壓縮檔(&amp;O)</translation>
    </message>
    <message>
        <source>Open archive</source>
        <translation>開啟壓縮檔</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <translation>建立壓縮檔(&amp;A)</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>解壓縮(&amp;E)</translation>
    </message>
    <message>
        <source>Extract archive</source>
        <translation>解壓縮壓縮檔</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>檔案關聯</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>檢查更新(&amp;C)</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>重新命名(&amp;R)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>&amp;Create new folder</source>
        <translation>建立新資料夾(&amp;C)</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>建立新資料夾</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>執行(&amp;U)</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>執行</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>傳送意見回饋</translation>
    </message>
    <message>
        <source>&amp;Tell us what you think</source>
        <translation>告訴我們您的想法(&amp;T)</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>告訴我們您的想法</translation>
    </message>
    <message>
        <source>Propertie&amp;s</source>
        <translation>內容(&amp;S)</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪下(&amp;T)</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼上(&amp;P)</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Ref&amp;resh</source>
        <translation>重新整理(&amp;R)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Extract here</source>
        <translation>解壓縮至此處</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>自訂...</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>新資料夾</translation>
    </message>
    <message>
        <source>Extract to new folder</source>
        <translation>解壓縮至新資料夾</translation>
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
        <translation>在檔案瀏覽器中顯示(&amp;B)</translation>
    </message>
    <message>
        <source>Show in file browser</source>
        <translation>在檔案瀏覽器中顯示</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Test archive</source>
        <translation>測試壓縮檔(&amp;T)</translation>
    </message>
    <message>
        <source>Test archive</source>
        <translation>測試壓縮檔</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Calculate folder size</source>
        <translation>計算資料夾大小</translation>
    </message>
    <message>
        <source>Name in Standard Folder</source>
        <translation>標準資料夾中的名稱</translation>
    </message>
    <message>
        <source>Run conso&amp;le here</source>
        <translation>在此處開啟主控台(&amp;L)</translation>
    </message>
    <message>
        <source>Run console here</source>
        <translation>在此處開啟主控台</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>傳送意見回饋</translation>
    </message>
    <message>
        <source>Show Content</source>
        <translation>顯示檔案內容</translation>
    </message>
    <message>
        <source>Delete permane&amp;ntly</source>
        <translation>永久刪除(&amp;N)</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Open in external viewer</source>
        <translation>以外部檢視器開啟</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open in external editor</source>
        <translation>以外部編輯器開啟</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>解壓縮並忽略錯誤</translation>
    </message>
    <message>
        <source>Create &amp;separate archive for each folder</source>
        <translation>為每個資料夾建立個別壓縮檔(&amp;S)</translation>
    </message>
    <message>
        <source>Create separate archives for each folder</source>
        <translation>為每個資料夾建立個別壓縮檔</translation>
    </message>
    <message>
        <source>Extract to ...</source>
        <translation>解壓縮至 ...</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>目前資料夾</translation>
    </message>
    <message>
        <source>Extract to current folder</source>
        <translation>解壓縮至目前資料夾</translation>
    </message>
    <message>
        <source>Archive name folder</source>
        <translation>以壓縮檔命名的資料夾</translation>
    </message>
    <message>
        <source>Extract to custom folder</source>
        <translation>解壓縮至自訂資料夾</translation>
    </message>
    <message>
        <source>Extract to name</source>
        <translation>解壓縮至同名資料夾</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <translation>隱藏預覽</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>EULA &amp;&amp; Privacy Policy</source>
        <translation>使用者授權合約 &amp;&amp; 隱私權政策</translation>
    </message>
</context>
<context>
    <name>ZqDragMimeData</name>
    <message>
        <source>The drop was given up</source>
        <translation>拖放已放棄</translation>
    </message>
    <message>
        <source>The program the items were dropped on stopped waiting for them before they were extracted, and received none of them.</source>
        <translation>接收拖放的程式在這些項目解壓縮完成前已停止等待，未收到其中任何一項。</translation>
    </message>
</context>
</TS>
