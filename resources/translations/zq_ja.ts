<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Zq</source>
        <translation>Zq について</translation>
    </message>
    <message>
        <source>Zq</source>
        <translation>Zq</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>BaseProgressDlg</name>
    <message>
        <source>Archiving...    Completed</source>
        <translation>圧縮中...    完了</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>経過時間:</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation>残り時間:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>元のサイズ:</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <translation>圧縮後のサイズ:</translation>
    </message>
    <message>
        <source>close this window when finished</source>
        <translation>完了したらこのウィンドウを閉じる</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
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
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>パスワードが正しくありません。使用できるのはラテン文字のみです</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>IDS_STORE</comment>
        <translation>無圧縮</translation>
    </message>
    <message>
        <source>Smart</source>
        <comment>IDS_SMART</comment>
        <translation>スマート</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>IDS_CLASSIC</comment>
        <translation>標準</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>IDS_MAXIMUM</comment>
        <translation>最大</translation>
    </message>
    <message>
        <source>Ultra</source>
        <comment>IDS_ULTRA</comment>
        <translation>ウルトラ</translation>
    </message>
    <message>
        <source>Size should be an integer between 64kb and 10^20 - 1.
You can use KB, MB, GB, TB postfixes.</source>
        <comment>IDS_SIZE_WARNING</comment>
        <translation>サイズは 64kb から 10^20 - 1 までの整数で指定してください。
KB、MB、GB、TB の単位を使用できます。</translation>
    </message>
    <message>
        <source>Choose archive target directory</source>
        <comment>IDS_AD_CHOOSE_ARCHIVE_TARGET</comment>
        <translation>アーカイブの保存先フォルダーを選択</translation>
    </message>
    <message>
        <source>Less options</source>
        <comment>IDS_LESS_OPTIONS</comment>
        <translation>オプションを減らす</translation>
    </message>
    <message>
        <source>More options</source>
        <comment>IDS_MORE_OPTIONS</comment>
        <translation>その他のオプション</translation>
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
        <translation>サイズが無効です。
注意: ボリュームのサイズは 64kb から
10^20 - 1 バイトまでの整数で指定してください。</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <comment>IDS_ARC_DLG_1</comment>
        <translation>パスワードが正しくありません。使用できるのはラテン文字のみです</translation>
    </message>
    <message>
        <source>This version of Zq does not support Unicode passwords for ZIP.</source>
        <comment>IDS_ARC_DLG_2</comment>
        <translation>このバージョンの Zq は ZIP の Unicode パスワードに対応していません。</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>パスワードの文字は使用できます</translation>
    </message>
</context>
<context>
    <name>CArchiveContentWidget</name>
    <message>
        <source>Not-Protected</source>
        <translation>保護なし</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>保護あり</translation>
    </message>
</context>
<context>
    <name>CArchiveRebuild</name>
    <message>
        <source>1 entry could not be read, the archive was left as it was</source>
        <translation>1 個の項目を読み取れなかったため、アーカイブは元のままです</translation>
    </message>
    <message>
        <source>%1 entries could not be read, the archive was left as it was</source>
        <translation>%1 個の項目を読み取れなかったため、アーカイブは元のままです</translation>
    </message>
    <message>
        <source>the archive was left as it was</source>
        <translation>アーカイブは元のままです</translation>
    </message>
</context>
<context>
    <name>CAskRepackDlg</name>
    <message>
        <source>Cannot edit %1 archive</source>
        <translation>%1 アーカイブは編集できません</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <translation>Rar アーカイブは変更や編集ができません。
これは rar ライセンスによる法的な制限です。
残念ながら、こちらでは対処できません。

代わりにこのアーカイブを .zq または .zip に変換できます。
すべての変更は新しいファイルに保存されます。</translation>
    </message>
    <message>
        <source>Save as .zq</source>
        <translation>.zq として保存</translation>
    </message>
    <message>
        <source>Save as .zip</source>
        <translation>.zip として保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cannot edit %1 archive</source>
        <comment>IDS_ASKREP_TITLE</comment>
        <translation>%1 アーカイブは編集できません</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_DESCRIPTION</comment>
        <translation>Rar アーカイブは変更や編集ができません。
これは rar ライセンスによる法的な制限です。
残念ながら、こちらでは対処できません。

代わりにこのアーカイブを .zq または .zip に変換できます。
すべての変更は新しいファイルに保存されます。</translation>
    </message>
    <message>
        <source>%1 archive cannot be modified or edited.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_NOTRAR_DESCRIPTION</comment>
        <translation>%1 アーカイブは変更や編集ができません。

代わりにこのアーカイブを .zq または .zip に変換できます。
すべての変更は新しいファイルに保存されます。</translation>
    </message>
</context>
<context>
    <name>CCmdProcessor</name>
    <message>
        <source>Choose extraction directory</source>
        <translation>展開先のフォルダーを選択</translation>
    </message>
</context>
<context>
    <name>CCreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <comment>IDS_CREATE_NEW_FOLDER_TITLE</comment>
        <translation>新しいフォルダーの作成</translation>
    </message>
</context>
<context>
    <name>CDeleteFilesDlg</name>
    <message>
        <source>Are you sure you want to delete selected file?</source>
        <comment>IDS_DD_SURE_TO_DELETE_FILE</comment>
        <translation>選択したファイルを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected folder?</source>
        <comment>IDS_DD_DELETE_SEL_FOLDER</comment>
        <translation>選択したフォルダーを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <comment>IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS</comment>
        <translation>選択した項目を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Unable to delete file.</source>
        <comment>IDS_DD_UDELETE_FILE</comment>
        <translation>ファイルを削除できません。</translation>
    </message>
    <message>
        <source>Unable to delete folder.</source>
        <comment>IDS_DD_UNDELETE_FOLDER</comment>
        <translation>フォルダーを削除できません。</translation>
    </message>
    <message>
        <source>Unable to delete multiple items</source>
        <comment>IDS_DD_UNABLE_TO_DELETE_MUL_TEMS</comment>
        <translation>複数の項目を削除できません</translation>
    </message>
    <message>
        <source>Unable to move file to the trash.</source>
        <comment>IDS_DD_UNMOVE_TO_TRASH_FILE</comment>
        <translation>ファイルをゴミ箱に移動できません。</translation>
    </message>
    <message>
        <source>Unable to move folder to the trash.</source>
        <comment>IDS_UN_MOVE_TO_TRASH</comment>
        <translation>フォルダーをゴミ箱に移動できません。</translation>
    </message>
    <message>
        <source>Unable to move multiple items to trash</source>
        <comment>IDS_DD_UNABLE_TO_MOVE</comment>
        <translation>複数の項目をゴミ箱に移動できません</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to delete this file?</source>
        <comment>IDS_DD_FILE_IS_READ_ONLY</comment>
        <translation>選択したファイルは読み取り専用です。 
このファイルを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to delete this folder?</source>
        <comment>IDS_DD_SURE_DELETE_FOLDER</comment>
        <translation>選択したフォルダーは読み取り専用です。 
このフォルダーを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to delete the selected items?</source>
        <comment>IDS_DD_READ_ONLY</comment>
        <translation>これらの項目は読み取り専用です。 
選択した項目を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to replace this file?</source>
        <comment>IDS_DD_REPLACE_FILE</comment>
        <translation>選択したファイルは読み取り専用です。 
このファイルを置き換えてもよろしいですか?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to replace this folder?</source>
        <comment>IDS_DD_SURE_REPLACE_FOLDER</comment>
        <translation>選択したフォルダーは読み取り専用です。 
このフォルダーを置き換えてもよろしいですか?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to replace the selected items?</source>
        <comment>IDS_DD_READ_REPLACE</comment>
        <translation>これらの項目は読み取り専用です。 
選択した項目を置き換えてもよろしいですか?</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>IDS_DD_DELETE</comment>
        <translation>削除</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <comment>IDS_DD_MOVE_TO_TRASH</comment>
        <translation>ゴミ箱に移動</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DD_CANCEL</comment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>すべてスキップ</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>すべて置き換え</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>This entry is a link</source>
        <comment>IDS_DD_THIS_ENTRY_LINK</comment>
        <translation>この項目はリンクです</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_DD_COMPUTING</comment>
        <translation>計算中...</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>フォルダー名:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <comment>IDS_DD_DATE_MODIFIED</comment>
        <translation>更新日時:</translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>IDS_DD_SIZE</comment>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <comment>IDS_DD_FILES_COUNT</comment>
        <translation>ファイル数:</translation>
    </message>
    <message>
        <source>Folders count:</source>
        <comment>IDS_DD_FOLDERS_COUNT</comment>
        <translation>フォルダー数:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <comment>IDS_DD_TOTAL_SIZE</comment>
        <translation>合計サイズ:</translation>
    </message>
</context>
<context>
    <name>CDesktopOpener</name>
    <message>
        <source>xdg-open crashed</source>
        <translation>xdg-open がクラッシュしました</translation>
    </message>
    <message>
        <source>xdg-open exited with code %1</source>
        <translation>xdg-open がコード %1 で終了しました</translation>
    </message>
</context>
<context>
    <name>CDirArchHelper</name>
    <message>
        <source>Computer</source>
        <comment>IDS_DIR_COMPUTER</comment>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>File System (%1)</source>
        <comment>IDS_DIR_FILE_SYSTEM</comment>
        <translation>ファイルシステム (%1)</translation>
    </message>
    <message>
        <source>%1 Filesystem</source>
        <translation>%1 ファイルシステム</translation>
    </message>
</context>
<context>
    <name>CDirArchItemModel</name>
    <message>
        <source>Name</source>
        <comment>IDS_DIR_NAME</comment>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>IDS_DIR_SIZE</comment>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>IDS_DIR_OTHER</comment>
        <translation>種類</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <comment>IDS_DIR_DATE_MODIFIED</comment>
        <translation>更新日時</translation>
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
        <translation>アーカイブは部分的に暗号化されています。</translation>
    </message>
    <message>
        <source>Some files in this archive are NOT password-protected.</source>
        <translation>このアーカイブの一部のファイルはパスワードで保護されていません。</translation>
    </message>
    <message>
        <source>Those files could have been added or replaced without proper authorization. </source>
        <translation>これらのファイルは正当な権限なしに追加または置き換えられた可能性があります。 </translation>
    </message>
    <message>
        <source>They do not have secure icons and will be highlighted with red color.</source>
        <translation>これらには保護アイコンが表示されず、赤色で強調表示されます。</translation>
    </message>
    <message>
        <source>Thanks for the warning, continue</source>
        <translation>警告を確認しました。続行する</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>エラー</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>エラーを無視して展開</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Show as HTML</source>
        <comment>IDS_PD_HTML</comment>
        <translation>HTML として表示</translation>
    </message>
</context>
<context>
    <name>CFilePropertiesWindow</name>
    <message>
        <source>properties</source>
        <comment>IDS_FP_PROPERTIES</comment>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_FP_COMPUTING</comment>
        <translation>計算中...</translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>IDS_FP_DRIVE</comment>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_FOLDER</comment>
        <translation>ファイル フォルダー</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_PRPERTIES</comment>
        <translation>ファイル フォルダー</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>IDS_FP_FILE</comment>
        <translation>%1 ファイル</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln 個のファイル</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln 個のフォルダー</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>IDS_FP_FILES</comment>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>CFileReplaceDlg</name>
    <message>
        <source>File already exists, replace?</source>
        <translation>ファイルは既に存在します。置き換えますか?</translation>
    </message>
    <message>
        <source>New file:</source>
        <translation>新しいファイル:</translation>
    </message>
    <message>
        <source>Original file:</source>
        <translation>元のファイル:</translation>
    </message>
    <message>
        <source>Replace original file 
with new one</source>
        <translation>元のファイルを
新しいファイルで置き換える</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>すべて置き換え</translation>
    </message>
    <message>
        <source>Keep original file 
and skip new</source>
        <translation>元のファイルを残し、
新しいファイルをスキップする</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>すべてスキップ</translation>
    </message>
    <message>
        <source>Keep original file 
and rename new</source>
        <translation>元のファイルを残し、
新しいファイルの名前を変更する</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Rename all</source>
        <translation>すべて名前を変更</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Folder with same name already exists</source>
        <comment>IDS_FRD_DIR_HEADER</comment>
        <translation>同じ名前のフォルダーが既に存在します</translation>
    </message>
    <message>
        <source>Original folder:</source>
        <comment>IDS_FDR_DIR_ORIGINAL_FILE</comment>
        <translation>元のフォルダー:</translation>
    </message>
    <message>
        <source>Replace original folder 
with new file</source>
        <comment>IDS_FRD_DIR_REPLACE_LABEL</comment>
        <translation>元のフォルダーを
新しいファイルで置き換える</translation>
    </message>
    <message>
        <source>Keep original folder 
and skip new file</source>
        <comment>IDS_FRD_DIR_KEEP_LABEL</comment>
        <translation>元のフォルダーを残し、
新しいファイルをスキップする</translation>
    </message>
    <message>
        <source>Keep original folder 
and rename new file</source>
        <comment>IDS_FRD_DIR_RENAME_LABEL</comment>
        <translation>元のフォルダーを残し、
新しいファイルの名前を変更する</translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>Zq Help</source>
        <translation>Zq ヘルプ</translation>
    </message>
</context>
<context>
    <name>CItemExistsDlg</name>
    <message>
        <source>Are you sure?</source>
        <translation>よろしいですか?</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>フォルダー名</translation>
    </message>
    <message>
        <source>Folder already exists.</source>
        <translation>フォルダーは既に存在します。</translation>
    </message>
    <message>
        <source>Extract anyway?</source>
        <translation>このまま展開しますか?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>名前の変更(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>Item already exists.</source>
        <comment>IED_ITEM_EXISTS</comment>
        <translation>項目は既に存在します。</translation>
    </message>
    <message>
        <source>Replace existing item?</source>
        <comment>IED_QUESTION_REPLACE</comment>
        <translation>既存の項目を置き換えますか?</translation>
    </message>
</context>
<context>
    <name>CMoveFilesDlg</name>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to move this folder?</source>
        <comment>IDS_DD_SURE_MOVE_FOLDER</comment>
        <translation>選択したフォルダーは読み取り専用です。 
このフォルダーを移動してもよろしいですか?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to move this file?</source>
        <comment>IDS_DD_MOVE_FILE</comment>
        <translation>選択したファイルは読み取り専用です。 
このファイルを移動してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>CNewArchiveNameDlg</name>
    <message>
        <source>This archive already exists</source>
        <translation>このアーカイブは既に存在します</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>更新日時:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>Suggested name:</source>
        <translation>推奨される名前:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>COpenActionDlg</name>
    <message>
        <source>Remember my choice and never ask again</source>
        <translation>この選択を記憶し、今後はたずねない</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Set default action...</source>
        <comment>IDS_OPENACTIONDLG_CPP_OA_LINK</comment>
        <translation>既定の動作を設定...</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) selected</source>
        <translation>
            <numerusform>%n 個のフォルダーを選択</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>%n 個のファイルを選択</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>%n 個の項目を選択</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archive(s) selected</source>
        <translation>
            <numerusform>%n 個のアーカイブを選択</numerusform>
        </translation>
    </message>
    <message>
        <source>Always extract to existing folder</source>
        <translation>常に既存のフォルダーに展開</translation>
    </message>
    <message>
        <source>View in Zq</source>
        <translation>Zq で表示</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Separate Folders</source>
        <translation>個別のフォルダー</translation>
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
        <translation>新しいフォルダー...</translation>
    </message>
    <message>
        <source>Existing folder...</source>
        <translation>既存のフォルダー...</translation>
    </message>
    <message>
        <source>Extract to </source>
        <translation>指定先に展開 </translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>パスワードの入手方法</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>パスワードが必要です</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <comment>IDS_PD_WRONG_PASSWORD</comment>
        <translation>パスワードが正しくありません。もう一度入力してください</translation>
    </message>
    <message>
        <source>Archive is password protected!</source>
        <comment>IDS_PD_PASSWORD_PROTECTED</comment>
        <translation>アーカイブはパスワードで保護されています!</translation>
    </message>
    <message>
        <source>Archive name: </source>
        <comment>IDS_PD_FILENAME</comment>
        <translation>アーカイブ名: </translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>ファイル名: </translation>
    </message>
</context>
<context>
    <name>CProgressDlgManager</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>ファイルの読み取りまたは書き込みができません</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>問題が発生したため、次のファイルを開けません</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>問題が発生したため、次のファイルを読み取れません</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>問題が発生したため、次のファイルに書き込めません</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>中止しました</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was left unchanged.</source>
        <translation>アーカイブ &quot;%1&quot; は変更されていません。</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was not created.</source>
        <translation>アーカイブ &quot;%1&quot; は作成されませんでした。</translation>
    </message>
    <message>
        <source>Files extracted to &quot;%1&quot; before the stop: %2</source>
        <translation>中止までに &quot;%1&quot; に展開されたファイル: %2</translation>
    </message>
    <message>
        <source>Files copied to &quot;%1&quot; before the stop: %2</source>
        <translation>中止までに &quot;%1&quot; にコピーされたファイル: %2</translation>
    </message>
    <message>
        <source>Files moved to &quot;%1&quot; before the stop: %2</source>
        <translation>中止までに &quot;%1&quot; に移動されたファイル: %2</translation>
    </message>
</context>
<context>
    <name>CRepackDlg</name>
    <message>
        <source>File in the archive has been changed.</source>
        <comment>IDS_RD_WARNING</comment>
        <translation>アーカイブ内のファイルが変更されました。</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <comment>IDS_RD_ARCNAME</comment>
        <translation>アーカイブ名:</translation>
    </message>
    <message>
        <source>Would you like to save the edited file to the archive?</source>
        <comment>IDS_RD_REQUEST</comment>
        <translation>編集したファイルをアーカイブに保存しますか?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>CRepackProtectedDlg</name>
    <message>
        <source>This archive is password protected!</source>
        <translation>このアーカイブはパスワードで保護されています!</translation>
    </message>
    <message>
        <source>Some files in this archive are protected with password.</source>
        <translation>このアーカイブの一部のファイルはパスワードで保護されています。</translation>
    </message>
    <message>
        <source>Would you like to encrypt these new files you are going to add to the archive?</source>
        <translation>アーカイブに追加する新しいファイルを暗号化しますか?</translation>
    </message>
    <message>
        <source>Yes, and I want to use old password</source>
        <translation>はい、以前のパスワードを使用する</translation>
    </message>
    <message>
        <source>I want to re-encrypt all files with new password</source>
        <translation>すべてのファイルを新しいパスワードで再暗号化する</translation>
    </message>
    <message>
        <source>I want to add new files with their own password</source>
        <translation>新しいファイルを独自のパスワードで追加する</translation>
    </message>
    <message>
        <source>Skip encryption, add files without protection</source>
        <translation>暗号化せず、保護なしでファイルを追加する</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>パスワードを設定</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>パスワードを表示</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>パスワードが正しくありません。使用できるのはラテン文字のみです</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>パスワードを空にすることはできません</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>パスワードの文字は使用できます</translation>
    </message>
</context>
<context>
    <name>CScrollImage</name>
    <message>
        <source>%1   [page %2 of %3]</source>
        <translation>%1   [%2 / %3 ページ]</translation>
    </message>
</context>
<context>
    <name>CShowModeButton</name>
    <message>
        <source>Show files in Zq</source>
        <comment>SFM_Zq_MANAGER</comment>
        <translation>Zq でファイルを表示</translation>
    </message>
    <message>
        <source>Show files in File Manager</source>
        <comment>SFM_FILE_MANAGER</comment>
        <translation>ファイルマネージャーでファイルを表示</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>Test archive</source>
        <translation>アーカイブのテスト</translation>
    </message>
    <message>
        <source>Select another archive</source>
        <translation>別のアーカイブを選択</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Checking archive...</source>
        <translation>アーカイブを確認しています...</translation>
    </message>
    <message>
        <source>File is not an archive or is broken.</source>
        <translation>ファイルはアーカイブではないか、破損しています。</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>パスワードが無効です。</translation>
    </message>
    <message>
        <source>Seems like archive is ok.</source>
        <translation>アーカイブに問題はないようです。</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read.</source>
        <translation>アーカイブは破損しています: 「%1」を読み取れません。</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read (%2).</source>
        <translation>アーカイブは破損しています: 「%1」を読み取れません (%2)。</translation>
    </message>
    <message>
        <source>Archive is damaged. Entries that cannot be read: %1.</source>
        <translation>アーカイブは破損しています。読み取れない項目: %1。</translation>
    </message>
    <message>
        <source>Entries that cannot be read: %1.</source>
        <translation>読み取れない項目: %1。</translation>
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
        <translation>西ヨーロッパ言語</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>中央ヨーロッパ言語</translation>
    </message>
    <message>
        <source>Southern European</source>
        <translation>南ヨーロッパ言語</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>バルト言語</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>北欧言語</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>ケルト言語</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>トルコ語</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>ベトナム語</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>キリル言語</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>ギリシャ語</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>アラビア語</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>ヘブライ語</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>タイ語</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中国語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>Select codepage</source>
        <translation>コードページを選択</translation>
    </message>
</context>
<context>
    <name>CUnarcMan</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>ファイルの読み取りまたは書き込みができません</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>問題が発生したため、次のファイルを開けません</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>問題が発生したため、次のファイルを読み取れません</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>問題が発生したため、次のファイルに書き込めません</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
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
        <translation>Zq の更新があります</translation>
    </message>
</context>
<context>
    <name>CUpdateChecker</name>
    <message>
        <source>No update server is set up for this installation.</source>
        <translation>このインストールには更新サーバーが設定されていません。</translation>
    </message>
    <message>
        <source>This build of Zq has no key to verify updates with.</source>
        <translation>このビルドの Zq には更新を検証するための鍵がありません。</translation>
    </message>
    <message>
        <source>The update server did not answer within a second.</source>
        <translation>更新サーバーが 1 秒以内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>更新サーバーが %1 秒以内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>更新サーバーに接続できませんでした (%1)。</translation>
    </message>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation>更新サーバーが HTTP ステータス %1 を返しました。</translation>
    </message>
    <message>
        <source>The update server&apos;s answer is not a signed update offer.</source>
        <translation>更新サーバーの応答は署名付きの更新情報ではありません。</translation>
    </message>
</context>
<context>
    <name>CUpdateDownloadedDlg</name>
    <message>
        <source>Zq update downloaded</source>
        <translation>Zq の更新をダウンロードしました</translation>
    </message>
</context>
<context>
    <name>CUpdateUnavailableDlg</name>
    <message>
        <source>Zq Update</source>
        <translation>Zq の更新</translation>
    </message>
    <message>
        <source>You are using the latest version, update is not required.</source>
        <translation>最新バージョンを使用しています。更新は必要ありません。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The check for updates could not be made.</source>
        <translation>更新を確認できませんでした。</translation>
    </message>
</context>
<context>
    <name>CUpdater</name>
    <message>
        <source>The update cannot be downloaded: Zq cannot take the lock that keeps downloads apart. Your cache folder may not be yours alone, or another user may hold the lock.</source>
        <translation>更新をダウンロードできません: Zq はダウンロード同士を分ける排他ロックを取得できません。キャッシュ フォルダーがあなた専用でないか、別のユーザーがロックを保持している可能性があります。</translation>
    </message>
</context>
<context>
    <name>CWelcomeDlg</name>
    <message>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
</context>
<context>
    <name>CZqFileIconProvider</name>
    <message>
        <source>Symbolic link to file</source>
        <translation>ファイルへのシンボリックリンク</translation>
    </message>
    <message>
        <source>Symbolic link to folder</source>
        <translation>フォルダーへのシンボリックリンク</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 ファイル</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Zq archive</source>
        <translation>Zq アーカイブ</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>コンピューター</translation>
    </message>
</context>
<context>
    <name>CZqPack</name>
    <message>
        <source>the volume size is too small for the list of the archive&apos;s contents, which must fit into the first volume: choose a volume size of at least %1 KB</source>
        <translation>ボリュームのサイズが小さすぎて、最初のボリュームに収める必要があるアーカイブの内容一覧が入りません: ボリュームのサイズを %1 KB 以上にしてください</translation>
    </message>
</context>
<context>
    <name>CreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <translation>新しいフォルダーの作成</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>新しいフォルダーの名前を入力してください:</translation>
    </message>
    <message>
        <source>Unable to create folder with current name. Please enter new name.</source>
        <translation>この名前ではフォルダーを作成できません。別の名前を入力してください。</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ER</name>
    <message>
        <source>An error occurred during processing.</source>
        <translation>処理中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>An exception occurred during processing.</source>
        <translation>処理中に例外が発生しました。</translation>
    </message>
    <message>
        <source>Archive is damaged or broken.</source>
        <translation>アーカイブが破損しています。</translation>
    </message>
    <message>
        <source>File too big.</source>
        <translation>ファイルが大きすぎます。</translation>
    </message>
    <message>
        <source>Can&apos;t create archive file.</source>
        <translation>アーカイブ ファイルを作成できません。</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>パスワードが違います。</translation>
    </message>
    <message>
        <source>Can&apos;t create file - access denied.</source>
        <translation>ファイルを作成できません - アクセスが拒否されました。</translation>
    </message>
    <message>
        <source>Not enough free space on target disk.</source>
        <translation>保存先のディスクに十分な空き容量がありません。</translation>
    </message>
    <message>
        <source>Archive version isn&apos;t supported by this version of Zq.
 Try to update Zq.</source>
        <translation>このバージョンのアーカイブは、このバージョンの Zq ではサポートされていません。
 Zq を更新してください。</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>ファイルを読み取れません</translation>
    </message>
    <message>
        <source>Can&apos;t write file</source>
        <translation>ファイルに書き込めません</translation>
    </message>
    <message>
        <source>Missing archive parts.</source>
        <translation>アーカイブの一部が見つかりません。</translation>
    </message>
    <message>
        <source>Can&apos;t pack archive to itself.</source>
        <translation>アーカイブをそれ自体の中に圧縮することはできません。</translation>
    </message>
    <message>
        <source>This version does not support archiving of links.</source>
        <translation>このバージョンはリンクのアーカイブに対応していません。</translation>
    </message>
    <message>
        <source>The file is empty. It might have been downloaded incorrectly.</source>
        <translation>ファイルが空です。正しくダウンロードされなかった可能性があります。</translation>
    </message>
    <message>
        <source>The file looks like an HTML document instead of being an archive. It might have been downloaded incorrectly.</source>
        <translation>このファイルはアーカイブではなく HTML 文書のようです。正しくダウンロードされなかった可能性があります。</translation>
    </message>
    <message>
        <source>Can&apos;t create target directory.</source>
        <translation>保存先フォルダーを作成できません。</translation>
    </message>
    <message>
        <source>Can&apos;t create target file.</source>
        <translation>保存先ファイルを作成できません。</translation>
    </message>
    <message>
        <source>Can&apos;t move target file.</source>
        <translation>保存先ファイルを移動できません。</translation>
    </message>
    <message>
        <source>Broken alias target.</source>
        <translation>リンク先がありません。</translation>
    </message>
    <message>
        <source>Can&apos;t delete target.</source>
        <translation>保存先を削除できません。</translation>
    </message>
    <message>
        <source>Can&apos;t create empty archive.</source>
        <translation>空のアーカイブは作成できません。</translation>
    </message>
    <message>
        <source>Can&apos;t extract encrypted RAR archive: RAR decryption isn&apos;t supported.</source>
        <translation>暗号化された RAR アーカイブは展開できません: RAR の復号はサポートされていません。</translation>
    </message>
    <message>
        <source>This archive consists of several parts, each in separate file.</source>
        <translation>このアーカイブは複数のパートで構成され、それぞれが別のファイルになっています。</translation>
    </message>
    <message>
        <source>Cannot find some parts of the archive.</source>
        <translation>アーカイブの一部のパートが見つかりません。</translation>
    </message>
    <message>
        <source>Try to find missing files and extract again.</source>
        <translation>見つからないファイルを探して、もう一度展開してください。</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>エラー!</translation>
    </message>
    <message>
        <source>Cannot extract files from archive.</source>
        <translation>アーカイブからファイルを展開できません。</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>アーカイブを開けません。</translation>
    </message>
</context>
<context>
    <name>FileProperties</name>
    <message>
        <source>File Properties</source>
        <translation>ファイルのプロパティ</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>場所:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>内容:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>作成日時:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>更新日時:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>アクセス日時:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>属性:</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>読み取り専用</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>隠しファイル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>GuiQuestions</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be changed in &quot;%2&quot;: %3.</source>
        <translation>アーカイブ「%1」は「%2」で変更できません: %3。</translation>
    </message>
    <message>
        <source>Save the changed archive in another place?</source>
        <translation>変更したアーカイブを別の場所に保存しますか?</translation>
    </message>
    <message>
        <source>The archive cannot be changed</source>
        <translation>アーカイブを変更できません</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be saved in &quot;%2&quot;: %3.</source>
        <translation>アーカイブ「%1」を「%2」に保存できません: %3。</translation>
    </message>
    <message>
        <source>Choose another place?</source>
        <translation>別の場所を選択しますか?</translation>
    </message>
    <message>
        <source>The archive cannot be saved</source>
        <translation>アーカイブを保存できません</translation>
    </message>
</context>
<context>
    <name>GuiUsage</name>
    <message>
        <source>Usage:</source>
        <translation>使い方:</translation>
    </message>
    <message>
        <source>Opens the main window on the last location.</source>
        <translation>メイン ウィンドウを最後の場所で開きます。</translation>
    </message>
    <message>
        <source>The same, with the welcome dialog.</source>
        <translation>同上、ようこそダイアログ付き。</translation>
    </message>
    <message>
        <source>Applies the preferred open action to the file PATH; a folder opens in the main window.</source>
        <translation>優先する開く動作をファイル PATH に適用します。フォルダーはメイン ウィンドウで開きます。</translation>
    </message>
    <message>
        <source>Opens FILE in the main window.</source>
        <translation>FILE をメイン ウィンドウで開きます。</translation>
    </message>
    <message>
        <source>Extracts the archives into DESTINATION; -SHOW opens it afterwards.</source>
        <translation>アーカイブを DESTINATION に展開します。-SHOW を付けると後でそこを開きます。</translation>
    </message>
    <message>
        <source>Creates ARCHIVE from the sources.</source>
        <translation>ソースから ARCHIVE を作成します。</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>このテキストを表示します。</translation>
    </message>
    <message>
        <source>@LIST names a UTF-8 file with one path a line. Commands, options, /welcome and /view are matched in any letter case.</source>
        <translation>@LIST は 1 行に 1 つのパスを書いた UTF-8 ファイルを示します。コマンド、オプション、/welcome、/view は大文字と小文字を区別せずに認識されます。</translation>
    </message>
    <message>
        <source>An ARCHIVE or DESTINATION that begins with &quot;*&quot; is chosen in a dialog that starts with the rest.</source>
        <translation>「*」で始まる ARCHIVE または DESTINATION は、残りの部分から始まるダイアログで選択します。</translation>
    </message>
</context>
<context>
    <name>ItemFailure</name>
    <message>
        <source>RAR decryption is not available</source>
        <translation>RAR の復号は利用できません</translation>
    </message>
    <message>
        <source>the data of this entry is damaged (CRC or size mismatch)</source>
        <translation>この項目のデータは破損しています (CRC またはサイズの不一致)</translation>
    </message>
    <message>
        <source>cannot open an archive part</source>
        <translation>アーカイブの分割ファイルを開けません</translation>
    </message>
    <message>
        <source>archive part not open</source>
        <translation>アーカイブの分割ファイルが開かれていません</translation>
    </message>
    <message>
        <source>cannot read an archive part</source>
        <translation>アーカイブの分割ファイルを読み取れません</translation>
    </message>
    <message>
        <source>damaged headers</source>
        <translation>ヘッダーが破損しています</translation>
    </message>
    <message>
        <source>its extended header cannot be read, so its own name is not known</source>
        <translation>拡張ヘッダーを読み取れないため、本来の名前がわかりません</translation>
    </message>
    <message>
        <source>a sparse file of a pax archive is not extracted</source>
        <translation>pax アーカイブのスパースファイルは展開されません</translation>
    </message>
    <message>
        <source>unsupported compression method</source>
        <translation>対応していない圧縮方式です</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>データエラー</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>CRC エラー</translation>
    </message>
    <message>
        <source>its data is not in the archive</source>
        <translation>そのデータはアーカイブ内にありません</translation>
    </message>
    <message>
        <source>unexpected end of data</source>
        <translation>データが予期せず終了しました</translation>
    </message>
    <message>
        <source>data after the end of its data</source>
        <translation>データの終端の後にさらにデータがあります</translation>
    </message>
    <message>
        <source>its data is not what the archive says</source>
        <translation>そのデータはアーカイブの記載と一致しません</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>パスワードが違います</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>エラー %1</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, which is outside what is extracted</source>
        <translation>リンク先の &quot;%1&quot; は展開対象の外にあります</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;: %2</source>
        <translation>リンク先 &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, a file this extraction did not write</source>
        <translation>リンク先の &quot;%1&quot; はこの展開で書き込まれたファイルではありません</translation>
    </message>
    <message>
        <source>self-linked directory</source>
        <translation>自身を参照するフォルダー</translation>
    </message>
    <message>
        <source>%1 bytes read where the archive says %2</source>
        <translation>%1 バイトを読み取りましたが、アーカイブには %2 とあります</translation>
    </message>
    <message>
        <source>its data overlaps that of &quot;%1&quot;</source>
        <translation>そのデータは &quot;%1&quot; のデータと重なっています</translation>
    </message>
    <message>
        <source>its local header names it &quot;%1&quot;</source>
        <translation>ローカルヘッダーでは &quot;%1&quot; という名前です</translation>
    </message>
    <message>
        <source>its data does not decode or fails its check</source>
        <translation>そのデータはデコードできないか、検査に失敗しました</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored under the same name</source>
        <translation>&quot;%1&quot; が同じ名前で格納されています</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>名前に NUL 文字が含まれています</translation>
    </message>
    <message>
        <source>its path holds an empty name</source>
        <translation>パスに空の名前が含まれています</translation>
    </message>
    <message>
        <source>its path leads outside the destination folder</source>
        <translation>パスが展開先フォルダーの外を指しています</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link out of the destination folder</source>
        <translation>パスがシンボリックリンクを経由して展開先フォルダーの外を指しています</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link whose target does not exist</source>
        <translation>パスが、リンク先の存在しないシンボリックリンクを経由しています</translation>
    </message>
    <message>
        <source>devices and FIFOs are not extracted</source>
        <translation>デバイスと FIFO は展開されません</translation>
    </message>
    <message>
        <source>an earlier item of the same name was extracted and is kept</source>
        <translation>同じ名前の前の項目が展開済みで、そちらが保持されます</translation>
    </message>
    <message>
        <source>a folder holds the name</source>
        <translation>同じ名前のフォルダーがあります</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is a file that an earlier item was extracted to, which is kept</source>
        <translation>そのフォルダー &quot;%1&quot; は前の項目が展開されたファイルで、そちらが保持されます</translation>
    </message>
    <message>
        <source>no password was given</source>
        <translation>パスワードが入力されませんでした</translation>
    </message>
    <message>
        <source>password verifier mismatch</source>
        <translation>パスワード検証値が一致しません</translation>
    </message>
    <message>
        <source>damaged data, or a wrong password</source>
        <translation>データの破損、またはパスワードの誤り</translation>
    </message>
    <message>
        <source>%1, or a wrong password</source>
        <translation>%1、またはパスワードの誤り</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>ヘッダーが破損しています</translation>
    </message>
    <message>
        <source>its extended header is damaged</source>
        <translation>拡張ヘッダーが破損しています</translation>
    </message>
    <message>
        <source>no tar header before byte %1</source>
        <translation>バイト %1 より前に tar のヘッダーがありません</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%2 バイト目で %1</translation>
    </message>
    <message>
        <source>unexpected end of archive</source>
        <translation>アーカイブが予期せず終了しました</translation>
    </message>
    <message>
        <source>unknown file type %1, not extracted</source>
        <translation>不明なファイルの種類 %1 のため展開されません</translation>
    </message>
    <message>
        <source>the start of the archive is missing</source>
        <translation>アーカイブの先頭が欠けています</translation>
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
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Move all</source>
        <translation>すべて移動</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>すべてスキップ</translation>
    </message>
</context>
<context>
    <name>MyMain</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>ファイルを開けません。</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>このショートカットは正しく機能しなくなったため、最近使ったアーカイブの一覧から削除されます。</translation>
    </message>
    <message>
        <source>File or folder &quot;%1&quot; not found.</source>
        <translation>ファイルまたはフォルダー「%1」が見つかりません。</translation>
    </message>
    <message>
        <source>ZqManager: cannot connect to the X display &quot;%1&quot;.</source>
        <translation>ZqManager: X ディスプレイ &quot;%1&quot; に接続できません。</translation>
    </message>
</context>
<context>
    <name>NewArchiveDlg</name>
    <message>
        <source>New archive parameters</source>
        <translation>新しいアーカイブのパラメーター</translation>
    </message>
    <message>
        <source>Select archive name and options</source>
        <translation>アーカイブ名とオプションを選択</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Archive format</source>
        <translation>アーカイブ形式</translation>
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
        <translation>アーカイブを分割</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>パスワードを設定</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show symbols</source>
        <translation>文字を表示</translation>
    </message>
    <message>
        <source>Compression mode</source>
        <translation>圧縮モード</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>その他のオプション</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>開始!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Zq Settings</source>
        <translation>Zq の設定</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Archive Password</source>
        <translation>アーカイブのパスワード</translation>
    </message>
    <message>
        <source>This archive is password protected!</source>
        <translation>このアーカイブはパスワードで保護されています!</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <translation>アーカイブ名:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>続行するには、アーカイブの作成者にパスワードを問い合わせてください。</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>文字を表示</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>PasswordVerifyDlg</name>
    <message>
        <source>Password verify</source>
        <translation>パスワードの確認</translation>
    </message>
    <message>
        <source>Verify archive password</source>
        <translation>アーカイブのパスワードの確認</translation>
    </message>
    <message>
        <source>Entered text does not match archive password</source>
        <translation>入力した文字列がアーカイブのパスワードと一致しません</translation>
    </message>
    <message>
        <source>Please type the password again</source>
        <translation>パスワードをもう一度入力してください</translation>
    </message>
    <message>
        <source>This archive will be encrypted with password.</source>
        <translation>このアーカイブはパスワードで暗号化されます。</translation>
    </message>
    <message>
        <source>You will need to know the password to open the archive later.</source>
        <translation>後でアーカイブを開くにはパスワードが必要です。</translation>
    </message>
    <message>
        <source>Please make sure you memorize or write it down somewhere.</source>
        <translation>必ず覚えておくか、どこかに書き留めてください。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Archives (</source>
        <translation>アーカイブ (</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>Choose archive</source>
        <comment>IDS_TOOLS_CHOOSE_ARCHIVE</comment>
        <translation>アーカイブを選択</translation>
    </message>
    <message>
        <source>bytes</source>
        <comment>IDS_BYTES</comment>
        <translation>バイト</translation>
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
        <translation>圧縮しています...</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <comment>IDS_BW_EXTRACTING</comment>
        <translation>展開しています...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <comment>IDS_BW_COPYING</comment>
        <translation>コピーしています...</translation>
    </message>
    <message>
        <source>Moving...</source>
        <comment>IDS_BW_MOVING</comment>
        <translation>移動しています...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <comment>IDS_BW_DELETING</comment>
        <translation>削除しています...</translation>
    </message>
    <message>
        <source>Repacking...</source>
        <comment>IDS_BW_REPACKING</comment>
        <translation>再圧縮しています...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_ARCHIVING_OF</comment>
        <translation>圧縮しています (%1 / %2)...</translation>
    </message>
    <message>
        <source>Extracting (%1 of %2)...</source>
        <comment>IDS_BW_EXTRACTING_OF</comment>
        <translation>展開しています (%1 / %2)...</translation>
    </message>
    <message>
        <source>Copying (%1 of %2)...</source>
        <comment>IDS_BW_COPYING_OF</comment>
        <translation>コピーしています (%1 / %2)...</translation>
    </message>
    <message>
        <source>Moving (%1 of %2)...</source>
        <comment>IDS_BW_MOVING_OF</comment>
        <translation>移動しています (%1 / %2)...</translation>
    </message>
    <message>
        <source>Deleting (%1 of %2)...</source>
        <comment>IDS_BW_DELETING_OF</comment>
        <translation>削除しています (%1 / %2)...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_REPACKING_OF</comment>
        <translation>圧縮しています (%1 / %2)...</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_ARCHIVING_ONE</comment>
        <translation>圧縮中: %1</translation>
    </message>
    <message>
        <source>Extracting: %1</source>
        <comment>IDS_BW_EXTRACTING_ONE</comment>
        <translation>展開中: %1</translation>
    </message>
    <message>
        <source>Copying: %1</source>
        <comment>IDS_BW_COPYING_ONE</comment>
        <translation>コピー中: %1</translation>
    </message>
    <message>
        <source>Moving: %1</source>
        <comment>IDS_BW_MOVING_ONE</comment>
        <translation>移動中: %1</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <comment>IDS_BW_DELETING_ONE</comment>
        <translation>削除中: %1</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_REPACKING_ONE</comment>
        <translation>圧縮中: %1</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <comment>IDS_BW_COMPRESSED_SIZE</comment>
        <translation>圧縮後のサイズ:</translation>
    </message>
    <message>
        <source>Extracted size:</source>
        <comment>IDS_BW_EXTRACTED_SIZE</comment>
        <translation>展開したサイズ:</translation>
    </message>
    <message>
        <source>Copied size:</source>
        <comment>IDS_BW_COPIED_SIZE</comment>
        <translation>コピーしたサイズ:</translation>
    </message>
    <message>
        <source>Moved size:</source>
        <comment>IDS_BW_MOVED_SIZE</comment>
        <translation>移動したサイズ:</translation>
    </message>
    <message>
        <source>Deleted size:</source>
        <comment>IDS_BW_DELETED_SIZE</comment>
        <translation>削除したサイズ:</translation>
    </message>
    <message>
        <source>Repacked size:</source>
        <comment>IDS_BW_REPACKED_SIZE</comment>
        <translation>再圧縮したサイズ:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <comment>IDS_BW_ORIGINAL_SIZE</comment>
        <translation>元のサイズ:</translation>
    </message>
    <message>
        <source>Unpacked size:</source>
        <comment>IDS_UNPACKED_SIZE</comment>
        <translation>展開後のサイズ:</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_ARCHIVENG_COMPLETED</comment>
        <translation>圧縮が完了しました</translation>
    </message>
    <message>
        <source>Extracting completed</source>
        <comment>IDS_BW_EXTRACTING_COMPLETED</comment>
        <translation>展開が完了しました</translation>
    </message>
    <message>
        <source>Copying completed</source>
        <comment>IDS_BW_COPYING_COMPLETED</comment>
        <translation>コピーが完了しました</translation>
    </message>
    <message>
        <source>Moving completed</source>
        <comment>IDS_BW_MOVING_COMPLETED</comment>
        <translation>移動が完了しました</translation>
    </message>
    <message>
        <source>Deleting completed</source>
        <comment>IDS_BW_DELETING_COMPLETED</comment>
        <translation>削除が完了しました</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_REPACKING_COMPLETED</comment>
        <translation>圧縮が完了しました</translation>
    </message>
    <message>
        <source>Building files list</source>
        <comment>IDS_FCMW_BUILDING_FILES_LIST</comment>
        <translation>ファイルの一覧を作成しています</translation>
    </message>
    <message>
        <source>byte</source>
        <comment>IDS_BYTE</comment>
        <translation>バイト</translation>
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
        <translation>読み取り中に変更されました</translation>
    </message>
</context>
<context>
    <name>SpecialFileKind</name>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>名前付きパイプで、通常のファイルではありません</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>ソケットで、通常のファイルではありません</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>キャラクター デバイスで、通常のファイルではありません</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>ブロック デバイスで、通常のファイルではありません</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>File name too long</source>
        <translation>ファイル名が長すぎます</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>許可されていない操作です</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>デバイスに空き領域がありません</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>ディスク容量の上限を超えました</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>読み取り専用のファイルシステムです</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>そのようなファイルやディレクトリはありません</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>ディレクトリではありません</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>ディレクトリです</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>ファイルが既に存在します</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>入出力エラーです</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>シンボリックリンクの階層が多すぎます</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>無効な引数です</translation>
    </message>
</context>
<context>
    <name>USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg</name>
    <message>
        <source>&gt; 1 day</source>
        <comment>IDS_BPD_HUGE_TIME</comment>
        <translation>&gt; 1 日</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>IDS_BPD_CLOSE</comment>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>IDS_BPD_COMPLETED</comment>
        <translation>完了</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>書き込まれなかったもの:</translation>
    </message>
    <message numerus="yes">
        <source>with %n error(s)</source>
        <translation>
            <numerusform>エラー %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>Calculating...</source>
        <comment>IDS_BPD_CALCULATING</comment>
        <translation>計算中...</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>IDS_PBD_RESUME</comment>
        <translation>再開</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>IDS_BPD_PAUSE</comment>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <comment>IDS_BPD_ARE_YOU_SURE</comment>
        <translation>中止してもよろしいですか?</translation>
    </message>
    <message>
        <source>Error extracting %1</source>
        <translation>%1 の展開中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Extraction error</source>
        <translation>展開エラー</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>パスワードが必要です</translation>
    </message>
    <message>
        <source>Finished with errors</source>
        <translation>エラーありで終了</translation>
    </message>
</context>
<context>
    <name>ZqARC</name>
    <message>
        <source>&amp;Open &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_OPEN</comment>
        <translation>&quot;%1&quot; を開く(&amp;O)</translation>
    </message>
    <message>
        <source>Extract &amp;here</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>ここに展開(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Extract to &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_TO</comment>
        <translation>&quot;%1&quot; に展開(&amp;E)</translation>
    </message>
    <message>
        <source>Extract to &amp;new folder...</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>新しいフォルダーに展開(&amp;N)...</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zip&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>アーカイブ &quot;%1.&amp;zip&quot; を作成</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zq&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_Zq</comment>
        <translation>アーカイブ &quot;%1.&amp;zq&quot; を作成</translation>
    </message>
    <message>
        <source>Create custom &amp;archive...</source>
        <comment>IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE</comment>
        <translation>カスタム アーカイブを作成(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>IDS_DRAG_DROP_COPY</comment>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <comment>IDS_DRAG_DROP_MOVE</comment>
        <translation>移動(&amp;M)</translation>
    </message>
    <message>
        <source>Create &amp;shortcut here</source>
        <comment>IDS_DRAG_DROP_CREATE_LINK_HERE</comment>
        <translation>ここにショートカットを作成(&amp;S)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Can&apos;t rename &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_CANNOTRENAME</comment>
        <translation>名前を変更できません: &lt;</translation>
    </message>
    <message>
        <source>&gt; to &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_TO</comment>
        <translation>&gt; → &lt;</translation>
    </message>
    <message>
        <source>&gt;.</source>
        <translation>&gt;。</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>IDS_Zq_ARC_CLASS_COMPUTER</comment>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Devices</source>
        <comment>IDS_Zq_ARC_CLASS_DEVICES</comment>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files</source>
        <comment>IDS_STATUS_BAR_STR</comment>
        <translation>選択:    %1    (%2    項目)        合計:    %3    フォルダー    %4   (%5    ファイル)</translation>
    </message>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>パスワードの入手方法</translation>
    </message>
    <message>
        <source>Choose files</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_FILES</comment>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>The archive the items were copied from cannot be opened.</source>
        <translation>項目のコピー元のアーカイブを開けません。</translation>
    </message>
    <message>
        <source>The copied items are no longer in the archive.</source>
        <translation>コピーした項目はアーカイブ内に存在しなくなりました。</translation>
    </message>
    <message>
        <source>&amp;System menu</source>
        <comment>IDS_Zq_ARC_SYSTEM_MENU</comment>
        <translation>システム メニュー(&amp;S)</translation>
    </message>
    <message>
        <source>Extract to separate folders</source>
        <comment>IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>個別のフォルダーに展開</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCLASS</comment>
        <translation>指定先に展開</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCALSS</comment>
        <translation>指定先に展開</translation>
    </message>
    <message>
        <source>Choose extraction directory</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_EXTRACTION_DIR</comment>
        <translation>展開先のフォルダーを選択</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>IDS_ZqARCCLASS_NEW_FOLDER</comment>
        <translation>新しいフォルダー</translation>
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
        <translation>ファイルを開けるプログラムがありませんでした。</translation>
    </message>
    <message>
        <source>The file browser could not be started.</source>
        <translation>ファイル ブラウザーを起動できませんでした。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The terminal could not be started.</source>
        <translation>端末を起動できませんでした。</translation>
    </message>
    <message>
        <source>External editor is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_EDITOR_MISSING</comment>
        <translation>外部エディターが設定されていません。今すぐ設定しますか?</translation>
    </message>
    <message>
        <source>External viewer is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_VIEWER_MISSING</comment>
        <translation>外部ビューアーが設定されていません。今すぐ設定しますか?</translation>
    </message>
    <message>
        <source>The external editor could not be started.</source>
        <translation>外部エディターを起動できませんでした。</translation>
    </message>
    <message>
        <source>The external viewer could not be started.</source>
        <translation>外部ビューアーを起動できませんでした。</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>ファイルを開けません。</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>このショートカットは正しく機能しなくなったため、最近使ったアーカイブの一覧から削除されます。</translation>
    </message>
    <message>
        <source>Path is not correct</source>
        <translation>パスが正しくありません</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <comment>IDS_PDF_WRONG_PASSWORD</comment>
        <translation>パスワードが正しくありません</translation>
    </message>
    <message>
        <source>Cannot open file, the password does not match</source>
        <comment>IDS_PDF_PASSWORD_DOES_NOT_MATCH</comment>
        <translation>ファイルを開けません。パスワードが一致しません</translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>ファイル名: </translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>IDS_PREVIEW_FILE_NAME</comment>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <comment>IDS_PREVIEW_FOLDER_NAME</comment>
        <translation>フォルダー名:</translation>
    </message>
    <message>
        <source>Save the new archive as</source>
        <translation>新しいアーカイブの保存先</translation>
    </message>
    <message>
        <source>The changed file was not saved into the archive. Your changes are kept in &quot;%1&quot;; you will be asked again when you return to this window.</source>
        <comment>IDS_EDITED_FILE_NOT_SAVED</comment>
        <translation>変更したファイルはアーカイブに保存されませんでした。変更内容は「%1」に残っています。このウィンドウに戻ったときに再度確認されます。</translation>
    </message>
    <message>
        <source>Extract</source>
        <comment>IDS_EXTRACT_ZqARCClass</comment>
        <translation>展開</translation>
    </message>
    <message>
        <source>Extract %1 archives</source>
        <comment>IDS_EXTRACT_ITEMS</comment>
        <translation>%1 個のアーカイブを展開</translation>
    </message>
    <message>
        <source>Separate folders</source>
        <comment>IDS_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>個別のフォルダー</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>IDS_ACTIONS_ADD</comment>
        <translation>追加</translation>
    </message>
    <message>
        <source>&amp;Add to archive</source>
        <comment>IDS_ACTIONS_ADD_TO_ARC</comment>
        <translation>アーカイブに追加(&amp;A)</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>IDS_MAIN_TOOL_BAR_ADD_ICON</comment>
        <translation>作成</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <comment>IDS_CREATE_ARCHIVE_MENU_BAR</comment>
        <translation>アーカイブの作成(&amp;A)</translation>
    </message>
    <message>
        <source>Codepage: %1</source>
        <comment>IDS_Zq_ARC_CLASS_CODEPAGE</comment>
        <translation>コードページ: %1</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>IDS_SHOW_PREVIEW</comment>
        <translation>プレビューを表示</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <comment>IDS_HIDE_PREVIEW</comment>
        <translation>プレビューを隠す</translation>
    </message>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot;: the folder &quot;%2&quot; cannot be written.</source>
        <translation>フォルダー「%1」を作成できません: フォルダー「%2」に書き込めません。</translation>
    </message>
    <message>
        <source>Damaged entries: %1</source>
        <translation>破損した項目: %1</translation>
    </message>
    <message>
        <source>Waiting for another operation on this archive to end</source>
        <translation>このアーカイブに対する別の操作の終了を待っています</translation>
    </message>
    <message>
        <source>Another operation is using this archive</source>
        <translation>別の操作がこのアーカイブを使用しています</translation>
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
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Packed</source>
        <translation>圧縮後</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>保護</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>展開</translation>
    </message>
    <message>
        <source>View as HTML</source>
        <translation>HTML として表示</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <translation>更新日時:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Auto-preview</source>
        <translation>自動プレビュー</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>起動</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <translation>パスワードが正しくありません。もう一度入力してください</translation>
    </message>
    <message>
        <source>To continue you have to ask the PDF&apos;s creator for the password.</source>
        <translation>続行するには、PDF の作成者にパスワードを問い合わせてください。</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>続行するには、アーカイブの作成者にパスワードを問い合わせてください。</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>文字を表示</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込んでいます...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Recent archives</source>
        <translation>最近使ったアーカイブ</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <translation>コマンド(&amp;C)</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>指定先に展開</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Create archive</source>
        <translation>アーカイブの作成</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Extract Selected</source>
        <translation>選択項目を展開</translation>
    </message>
    <message>
        <source>&amp;About Zq</source>
        <translation>Zq について(&amp;A)</translation>
    </message>
    <message>
        <source>About Zq</source>
        <translation>Zq について</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Open archive</source>
        <translation>アーカイブを開く(&amp;O)</translation>
    </message>
    <message>
        <source>Open archive</source>
        <translation>アーカイブを開く</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <translation>アーカイブの作成(&amp;A)</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>展開(&amp;E)</translation>
    </message>
    <message>
        <source>Extract archive</source>
        <translation>アーカイブを展開</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>ファイルの種類</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>更新の確認(&amp;C)</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>更新の確認</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>名前の変更(&amp;R)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>&amp;Create new folder</source>
        <translation>新しいフォルダーの作成(&amp;C)</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>新しいフォルダーの作成</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>実行(&amp;U)</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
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
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>フィードバックを送信</translation>
    </message>
    <message>
        <source>&amp;Tell us what you think</source>
        <translation>ご意見をお聞かせください(&amp;T)</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>ご意見をお聞かせください</translation>
    </message>
    <message>
        <source>Propertie&amp;s</source>
        <translation>プロパティ(&amp;S)</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Ref&amp;resh</source>
        <translation>最新の情報に更新(&amp;R)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>最新の情報に更新</translation>
    </message>
    <message>
        <source>Extract here</source>
        <translation>ここに展開</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>カスタム...</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Extract to new folder</source>
        <translation>新しいフォルダーに展開</translation>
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
        <translation>ファイル ブラウザーで表示(&amp;B)</translation>
    </message>
    <message>
        <source>Show in file browser</source>
        <translation>ファイル ブラウザーで表示</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Test archive</source>
        <translation>アーカイブのテスト(&amp;T)</translation>
    </message>
    <message>
        <source>Test archive</source>
        <translation>アーカイブのテスト</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Calculate folder size</source>
        <translation>フォルダーのサイズを計算</translation>
    </message>
    <message>
        <source>Name in Standard Folder</source>
        <translation>標準フォルダーでの名前</translation>
    </message>
    <message>
        <source>Run conso&amp;le here</source>
        <translation>ここでコンソールを実行(&amp;L)</translation>
    </message>
    <message>
        <source>Run console here</source>
        <translation>ここでコンソールを実行</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>フィードバックを送信</translation>
    </message>
    <message>
        <source>Show Content</source>
        <translation>内容を表示</translation>
    </message>
    <message>
        <source>Delete permane&amp;ntly</source>
        <translation>完全に削除(&amp;N)</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Open in external viewer</source>
        <translation>外部ビューアーで開く</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open in external editor</source>
        <translation>外部エディターで開く</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>エラーを無視して展開</translation>
    </message>
    <message>
        <source>Create &amp;separate archive for each folder</source>
        <translation>フォルダーごとに個別のアーカイブを作成(&amp;S)</translation>
    </message>
    <message>
        <source>Create separate archives for each folder</source>
        <translation>フォルダーごとに個別のアーカイブを作成</translation>
    </message>
    <message>
        <source>Extract to ...</source>
        <translation>指定先に展開...</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>現在のフォルダー</translation>
    </message>
    <message>
        <source>Extract to current folder</source>
        <translation>現在のフォルダーに展開</translation>
    </message>
    <message>
        <source>Archive name folder</source>
        <translation>アーカイブ名のフォルダー</translation>
    </message>
    <message>
        <source>Extract to custom folder</source>
        <translation>指定したフォルダーに展開</translation>
    </message>
    <message>
        <source>Extract to name</source>
        <translation>名前のフォルダーに展開</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <translation>プレビューを隠す</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>EULA &amp;&amp; Privacy Policy</source>
        <translation>使用許諾契約書 &amp;&amp; プライバシー ポリシー</translation>
    </message>
</context>
<context>
    <name>ZqDragMimeData</name>
    <message>
        <source>The drop was given up</source>
        <translation>ドロップは中止されました</translation>
    </message>
    <message>
        <source>The program the items were dropped on stopped waiting for them before they were extracted, and received none of them.</source>
        <translation>項目のドロップ先のプログラムは、展開が終わる前に待機をやめたため、項目を一つも受け取っていません。</translation>
    </message>
</context>
</TS>
