<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Zq</source>
        <translation>Perihal Zq</translation>
    </message>
    <message>
        <source>Zq</source>
        <translation>Zq</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
</context>
<context>
    <name>BaseProgressDlg</name>
    <message>
        <source>Archiving...    Completed</source>
        <translation>Mengarkib...    Selesai</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Masa berlalu:</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation>Masa berbaki:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>Saiz asal:</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <translation>Saiz termampat:</translation>
    </message>
    <message>
        <source>close this window when finished</source>
        <translation>tutup tetingkap ini apabila selesai</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Henti paksa</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimumkan</translation>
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
        <translation>arkib</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Kata laluan salah, hanya aksara Latin diterima</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>IDS_STORE</comment>
        <translation>Simpan sahaja</translation>
    </message>
    <message>
        <source>Smart</source>
        <comment>IDS_SMART</comment>
        <translation>Pintar</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>IDS_CLASSIC</comment>
        <translation>Klasik</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>IDS_MAXIMUM</comment>
        <translation>Maksimum</translation>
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
        <translation>Saiz mestilah integer antara 64kb dan 10^20 - 1.
Anda boleh menggunakan akhiran KB, MB, GB, TB.</translation>
    </message>
    <message>
        <source>Choose archive target directory</source>
        <comment>IDS_AD_CHOOSE_ARCHIVE_TARGET</comment>
        <translation>Pilih folder sasaran arkib</translation>
    </message>
    <message>
        <source>Less options</source>
        <comment>IDS_LESS_OPTIONS</comment>
        <translation>Kurang pilihan</translation>
    </message>
    <message>
        <source>More options</source>
        <comment>IDS_MORE_OPTIONS</comment>
        <translation>Lebih banyak pilihan</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Amaran</translation>
    </message>
    <message>
        <source>Invalid size.
Note: volume size should be an integer
between 64kb and 10^20 - 1 bytes.</source>
        <comment>IDS_AD_INVALID_SIZE</comment>
        <translation>Saiz tidak sah.
Nota: saiz volum mestilah integer
antara 64kb dan 10^20 - 1 bait.</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <comment>IDS_ARC_DLG_1</comment>
        <translation>Kata laluan salah, hanya aksara Latin diterima</translation>
    </message>
    <message>
        <source>This version of Zq does not support Unicode passwords for ZIP.</source>
        <comment>IDS_ARC_DLG_2</comment>
        <translation>Versi Zq ini tidak menyokong kata laluan Unicode untuk ZIP.</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Aksara kata laluan diterima</translation>
    </message>
</context>
<context>
    <name>CArchiveContentWidget</name>
    <message>
        <source>Not-Protected</source>
        <translation>Tidak Dilindungi</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tidak diketahui</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Dilindungi</translation>
    </message>
</context>
<context>
    <name>CArchiveRebuild</name>
    <message>
        <source>1 entry could not be read, the archive was left as it was</source>
        <translation>1 entri tidak dapat dibaca, arkib dibiarkan seperti asal</translation>
    </message>
    <message>
        <source>%1 entries could not be read, the archive was left as it was</source>
        <translation>%1 entri tidak dapat dibaca, arkib dibiarkan seperti asal</translation>
    </message>
    <message>
        <source>the archive was left as it was</source>
        <translation>arkib dibiarkan seperti asal</translation>
    </message>
</context>
<context>
    <name>CAskRepackDlg</name>
    <message>
        <source>Cannot edit %1 archive</source>
        <translation>Tidak dapat menyunting arkib %1</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <translation>Arkib Rar tidak boleh diubah suai atau disunting.
Ini ialah sekatan undang-undang lesen rar.
Malangnya kami tidak dapat berbuat apa-apa mengenainya.

Sebaliknya anda boleh menukar arkib ini kepada .zq atau .zip;
semua perubahan akan disimpan dalam fail baharu.</translation>
    </message>
    <message>
        <source>Save as .zq</source>
        <translation>Simpan sebagai .zq</translation>
    </message>
    <message>
        <source>Save as .zip</source>
        <translation>Simpan sebagai .zip</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Cannot edit %1 archive</source>
        <comment>IDS_ASKREP_TITLE</comment>
        <translation>Tidak dapat menyunting arkib %1</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_DESCRIPTION</comment>
        <translation>Arkib Rar tidak boleh diubah suai atau disunting.
Ini ialah sekatan undang-undang lesen rar.
Malangnya kami tidak dapat berbuat apa-apa mengenainya.

Sebaliknya anda boleh menukar arkib ini kepada .zq atau .zip;
semua perubahan akan disimpan dalam fail baharu.</translation>
    </message>
    <message>
        <source>%1 archive cannot be modified or edited.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_NOTRAR_DESCRIPTION</comment>
        <translation>Arkib %1 tidak boleh diubah suai atau disunting.

Sebaliknya anda boleh menukar arkib ini kepada .zq atau .zip;
semua perubahan akan disimpan dalam fail baharu.</translation>
    </message>
</context>
<context>
    <name>CCmdProcessor</name>
    <message>
        <source>Choose extraction directory</source>
        <translation>Pilih folder pengekstrakan</translation>
    </message>
</context>
<context>
    <name>CCreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <comment>IDS_CREATE_NEW_FOLDER_TITLE</comment>
        <translation>Cipta folder baharu</translation>
    </message>
</context>
<context>
    <name>CDeleteFilesDlg</name>
    <message>
        <source>Are you sure you want to delete selected file?</source>
        <comment>IDS_DD_SURE_TO_DELETE_FILE</comment>
        <translation>Adakah anda pasti mahu memadam fail yang dipilih?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected folder?</source>
        <comment>IDS_DD_DELETE_SEL_FOLDER</comment>
        <translation>Adakah anda pasti mahu memadam folder yang dipilih?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <comment>IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS</comment>
        <translation>Adakah anda pasti mahu memadam item yang dipilih?</translation>
    </message>
    <message>
        <source>Unable to delete file.</source>
        <comment>IDS_DD_UDELETE_FILE</comment>
        <translation>Tidak dapat memadam fail.</translation>
    </message>
    <message>
        <source>Unable to delete folder.</source>
        <comment>IDS_DD_UNDELETE_FOLDER</comment>
        <translation>Tidak dapat memadam folder.</translation>
    </message>
    <message>
        <source>Unable to delete multiple items</source>
        <comment>IDS_DD_UNABLE_TO_DELETE_MUL_TEMS</comment>
        <translation>Tidak dapat memadam berbilang item</translation>
    </message>
    <message>
        <source>Unable to move file to the trash.</source>
        <comment>IDS_DD_UNMOVE_TO_TRASH_FILE</comment>
        <translation>Tidak dapat memindahkan fail ke tong sampah.</translation>
    </message>
    <message>
        <source>Unable to move folder to the trash.</source>
        <comment>IDS_UN_MOVE_TO_TRASH</comment>
        <translation>Tidak dapat memindahkan folder ke tong sampah.</translation>
    </message>
    <message>
        <source>Unable to move multiple items to trash</source>
        <comment>IDS_DD_UNABLE_TO_MOVE</comment>
        <translation>Tidak dapat memindahkan berbilang item ke tong sampah</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to delete this file?</source>
        <comment>IDS_DD_FILE_IS_READ_ONLY</comment>
        <translation>Fail yang dipilih adalah baca sahaja. 
Adakah anda pasti mahu memadam fail ini?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to delete this folder?</source>
        <comment>IDS_DD_SURE_DELETE_FOLDER</comment>
        <translation>Folder yang dipilih adalah baca sahaja. 
Adakah anda pasti mahu memadam folder ini?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to delete the selected items?</source>
        <comment>IDS_DD_READ_ONLY</comment>
        <translation>Item semasa adalah baca sahaja. 
Adakah anda pasti mahu memadam item yang dipilih?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to replace this file?</source>
        <comment>IDS_DD_REPLACE_FILE</comment>
        <translation>Fail yang dipilih adalah baca sahaja. 
Adakah anda pasti mahu menggantikan fail ini?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to replace this folder?</source>
        <comment>IDS_DD_SURE_REPLACE_FOLDER</comment>
        <translation>Folder yang dipilih adalah baca sahaja. 
Adakah anda pasti mahu menggantikan folder ini?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to replace the selected items?</source>
        <comment>IDS_DD_READ_REPLACE</comment>
        <translation>Item semasa adalah baca sahaja. 
Adakah anda pasti mahu menggantikan item yang dipilih?</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>IDS_DD_DELETE</comment>
        <translation>Padam</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <comment>IDS_DD_MOVE_TO_TRASH</comment>
        <translation>Pindah ke tong sampah</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DD_CANCEL</comment>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Langkau</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Langkau semua</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ganti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Ganti semua</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Padam semua</translation>
    </message>
    <message>
        <source>This entry is a link</source>
        <comment>IDS_DD_THIS_ENTRY_LINK</comment>
        <translation>Entri ini ialah pautan</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_DD_COMPUTING</comment>
        <translation>Mengira...</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nama folder:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nama fail:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <comment>IDS_DD_DATE_MODIFIED</comment>
        <translation>Tarikh diubah suai:</translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>IDS_DD_SIZE</comment>
        <translation>Saiz:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <comment>IDS_DD_FILES_COUNT</comment>
        <translation>Bilangan fail:</translation>
    </message>
    <message>
        <source>Folders count:</source>
        <comment>IDS_DD_FOLDERS_COUNT</comment>
        <translation>Bilangan folder:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <comment>IDS_DD_TOTAL_SIZE</comment>
        <translation>Jumlah saiz:</translation>
    </message>
</context>
<context>
    <name>CDesktopOpener</name>
    <message>
        <source>xdg-open crashed</source>
        <translation>xdg-open ranap</translation>
    </message>
    <message>
        <source>xdg-open exited with code %1</source>
        <translation>xdg-open keluar dengan kod %1</translation>
    </message>
</context>
<context>
    <name>CDirArchHelper</name>
    <message>
        <source>Computer</source>
        <comment>IDS_DIR_COMPUTER</comment>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>File System (%1)</source>
        <comment>IDS_DIR_FILE_SYSTEM</comment>
        <translation>Sistem Fail (%1)</translation>
    </message>
    <message>
        <source>%1 Filesystem</source>
        <translation>Sistem Fail %1</translation>
    </message>
</context>
<context>
    <name>CDirArchItemModel</name>
    <message>
        <source>Name</source>
        <comment>IDS_DIR_NAME</comment>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>IDS_DIR_SIZE</comment>
        <translation>Saiz</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>IDS_DIR_OTHER</comment>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <comment>IDS_DIR_DATE_MODIFIED</comment>
        <translation>Tarikh Diubah Suai</translation>
    </message>
</context>
<context>
    <name>CEncryptionWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation>Amaran</translation>
    </message>
    <message>
        <source>Archive is partially encrypted.</source>
        <translation>Arkib disulitkan sebahagiannya.</translation>
    </message>
    <message>
        <source>Some files in this archive are NOT password-protected.</source>
        <translation>Sesetengah fail dalam arkib ini TIDAK dilindungi kata laluan.</translation>
    </message>
    <message>
        <source>Those files could have been added or replaced without proper authorization. </source>
        <translation>Fail tersebut mungkin telah ditambah atau diganti tanpa kebenaran yang sewajarnya. </translation>
    </message>
    <message>
        <source>They do not have secure icons and will be highlighted with red color.</source>
        <translation>Fail tersebut tiada ikon keselamatan dan akan diserlahkan dengan warna merah.</translation>
    </message>
    <message>
        <source>Thanks for the warning, continue</source>
        <translation>Terima kasih atas amaran, teruskan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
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
        <translation>Ralat</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Ekstrak dan abaikan ralat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Show as HTML</source>
        <comment>IDS_PD_HTML</comment>
        <translation>Tunjuk sebagai HTML</translation>
    </message>
</context>
<context>
    <name>CFilePropertiesWindow</name>
    <message>
        <source>properties</source>
        <comment>IDS_FP_PROPERTIES</comment>
        <translation>sifat</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_FP_COMPUTING</comment>
        <translation>Mengira...</translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>IDS_FP_DRIVE</comment>
        <translation>Pemacu</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_FOLDER</comment>
        <translation>Folder fail</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_PRPERTIES</comment>
        <translation>Folder fail</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>IDS_FP_FILE</comment>
        <translation>Fail %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln fail</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln folder</numerusform>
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
        <translation>Fail sudah wujud, ganti?</translation>
    </message>
    <message>
        <source>New file:</source>
        <translation>Fail baharu:</translation>
    </message>
    <message>
        <source>Original file:</source>
        <translation>Fail asal:</translation>
    </message>
    <message>
        <source>Replace original file 
with new one</source>
        <translation>Ganti fail asal 
dengan yang baharu</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ganti</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Ganti semua</translation>
    </message>
    <message>
        <source>Keep original file 
and skip new</source>
        <translation>Kekalkan fail asal 
dan langkau yang baharu</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Langkau</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Langkau semua</translation>
    </message>
    <message>
        <source>Keep original file 
and rename new</source>
        <translation>Kekalkan fail asal 
dan namakan semula yang baharu</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Namakan semula</translation>
    </message>
    <message>
        <source>Rename all</source>
        <translation>Namakan semula semua</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Folder with same name already exists</source>
        <comment>IDS_FRD_DIR_HEADER</comment>
        <translation>Folder dengan nama yang sama sudah wujud</translation>
    </message>
    <message>
        <source>Original folder:</source>
        <comment>IDS_FDR_DIR_ORIGINAL_FILE</comment>
        <translation>Folder asal:</translation>
    </message>
    <message>
        <source>Replace original folder 
with new file</source>
        <comment>IDS_FRD_DIR_REPLACE_LABEL</comment>
        <translation>Ganti folder asal 
dengan fail baharu</translation>
    </message>
    <message>
        <source>Keep original folder 
and skip new file</source>
        <comment>IDS_FRD_DIR_KEEP_LABEL</comment>
        <translation>Kekalkan folder asal 
dan langkau fail baharu</translation>
    </message>
    <message>
        <source>Keep original folder 
and rename new file</source>
        <comment>IDS_FRD_DIR_RENAME_LABEL</comment>
        <translation>Kekalkan folder asal 
dan namakan semula fail baharu</translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>Zq Help</source>
        <translation>Bantuan Zq</translation>
    </message>
</context>
<context>
    <name>CItemExistsDlg</name>
    <message>
        <source>Are you sure?</source>
        <translation>Adakah anda pasti?</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Nama Folder</translation>
    </message>
    <message>
        <source>Folder already exists.</source>
        <translation>Folder sudah wujud.</translation>
    </message>
    <message>
        <source>Extract anyway?</source>
        <translation>Ekstrak juga?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ya</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Namakan semula</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Batal</translation>
    </message>
    <message>
        <source>Item already exists.</source>
        <comment>IED_ITEM_EXISTS</comment>
        <translation>Item sudah wujud.</translation>
    </message>
    <message>
        <source>Replace existing item?</source>
        <comment>IED_QUESTION_REPLACE</comment>
        <translation>Ganti item sedia ada?</translation>
    </message>
</context>
<context>
    <name>CMoveFilesDlg</name>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to move this folder?</source>
        <comment>IDS_DD_SURE_MOVE_FOLDER</comment>
        <translation>Folder yang dipilih adalah baca sahaja. 
Adakah anda pasti mahu memindahkan folder ini?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to move this file?</source>
        <comment>IDS_DD_MOVE_FILE</comment>
        <translation>Fail yang dipilih adalah baca sahaja. 
Adakah anda pasti mahu memindahkan fail ini?</translation>
    </message>
</context>
<context>
    <name>CNewArchiveNameDlg</name>
    <message>
        <source>This archive already exists</source>
        <translation>Arkib ini sudah wujud</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nama fail:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Diubah suai:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Saiz:</translation>
    </message>
    <message>
        <source>Suggested name:</source>
        <translation>Nama dicadangkan:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ganti</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Namakan semula</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>COpenActionDlg</name>
    <message>
        <source>Remember my choice and never ask again</source>
        <translation>Ingat pilihan saya dan jangan tanya lagi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Set default action...</source>
        <comment>IDS_OPENACTIONDLG_CPP_OA_LINK</comment>
        <translation>Tetapkan tindakan lalai...</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) selected</source>
        <translation>
            <numerusform>%n folder dipilih</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>%n fail dipilih</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>%n item dipilih</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archive(s) selected</source>
        <translation>
            <numerusform>%n arkib dipilih</numerusform>
        </translation>
    </message>
    <message>
        <source>Always extract to existing folder</source>
        <translation>Sentiasa ekstrak ke folder sedia ada</translation>
    </message>
    <message>
        <source>View in Zq</source>
        <translation>Lihat dalam Zq</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Separate Folders</source>
        <translation>Folder Berasingan</translation>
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
        <translation>Folder baharu...</translation>
    </message>
    <message>
        <source>Existing folder...</source>
        <translation>Folder sedia ada...</translation>
    </message>
    <message>
        <source>Extract to </source>
        <translation>Ekstrak ke </translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Di mana saya boleh dapatkan kata laluan?</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Kata laluan diperlukan</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <comment>IDS_PD_WRONG_PASSWORD</comment>
        <translation>Kata laluan salah, cuba lagi</translation>
    </message>
    <message>
        <source>Archive is password protected!</source>
        <comment>IDS_PD_PASSWORD_PROTECTED</comment>
        <translation>Arkib dilindungi kata laluan!</translation>
    </message>
    <message>
        <source>Archive name: </source>
        <comment>IDS_PD_FILENAME</comment>
        <translation>Nama arkib: </translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Nama fail: </translation>
    </message>
</context>
<context>
    <name>CProgressDlgManager</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Tidak dapat membaca atau menulis fail</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Berlaku masalah dan fail seterusnya tidak dapat dibuka</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Berlaku masalah dan fail seterusnya tidak dapat dibaca</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Berlaku masalah dan fail seterusnya tidak dapat ditulis</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Dihentikan</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was left unchanged.</source>
        <translation>Arkib &quot;%1&quot; dibiarkan tanpa perubahan.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was not created.</source>
        <translation>Arkib &quot;%1&quot; tidak dicipta.</translation>
    </message>
    <message>
        <source>Files extracted to &quot;%1&quot; before the stop: %2</source>
        <translation>Fail yang diekstrak ke &quot;%1&quot; sebelum berhenti: %2</translation>
    </message>
    <message>
        <source>Files copied to &quot;%1&quot; before the stop: %2</source>
        <translation>Fail yang disalin ke &quot;%1&quot; sebelum berhenti: %2</translation>
    </message>
    <message>
        <source>Files moved to &quot;%1&quot; before the stop: %2</source>
        <translation>Fail yang dipindahkan ke &quot;%1&quot; sebelum berhenti: %2</translation>
    </message>
</context>
<context>
    <name>CRepackDlg</name>
    <message>
        <source>File in the archive has been changed.</source>
        <comment>IDS_RD_WARNING</comment>
        <translation>Fail dalam arkib telah diubah.</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nama fail:</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <comment>IDS_RD_ARCNAME</comment>
        <translation>Nama arkib:</translation>
    </message>
    <message>
        <source>Would you like to save the edited file to the archive?</source>
        <comment>IDS_RD_REQUEST</comment>
        <translation>Adakah anda mahu menyimpan fail yang disunting ke dalam arkib?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Tidak</translation>
    </message>
</context>
<context>
    <name>CRepackProtectedDlg</name>
    <message>
        <source>This archive is password protected!</source>
        <translation>Arkib ini dilindungi kata laluan!</translation>
    </message>
    <message>
        <source>Some files in this archive are protected with password.</source>
        <translation>Sesetengah fail dalam arkib ini dilindungi dengan kata laluan.</translation>
    </message>
    <message>
        <source>Would you like to encrypt these new files you are going to add to the archive?</source>
        <translation>Adakah anda mahu menyulitkan fail baharu yang akan anda tambah ke arkib?</translation>
    </message>
    <message>
        <source>Yes, and I want to use old password</source>
        <translation>Ya, dan saya mahu menggunakan kata laluan lama</translation>
    </message>
    <message>
        <source>I want to re-encrypt all files with new password</source>
        <translation>Saya mahu menyulitkan semula semua fail dengan kata laluan baharu</translation>
    </message>
    <message>
        <source>I want to add new files with their own password</source>
        <translation>Saya mahu menambah fail baharu dengan kata laluan tersendiri</translation>
    </message>
    <message>
        <source>Skip encryption, add files without protection</source>
        <translation>Langkau penyulitan, tambah fail tanpa perlindungan</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Tambah kata laluan</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Tunjuk kata laluan</translation>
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
        <translation>Batal</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Kata laluan salah, hanya aksara Latin diterima</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Kata laluan tidak boleh kosong</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Aksara kata laluan diterima</translation>
    </message>
</context>
<context>
    <name>CScrollImage</name>
    <message>
        <source>%1   [page %2 of %3]</source>
        <translation>%1   [halaman %2 daripada %3]</translation>
    </message>
</context>
<context>
    <name>CShowModeButton</name>
    <message>
        <source>Show files in Zq</source>
        <comment>SFM_Zq_MANAGER</comment>
        <translation>Tunjuk fail dalam Zq</translation>
    </message>
    <message>
        <source>Show files in File Manager</source>
        <comment>SFM_FILE_MANAGER</comment>
        <translation>Tunjuk fail dalam Pengurus Fail</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>Test archive</source>
        <translation>Uji arkib</translation>
    </message>
    <message>
        <source>Select another archive</source>
        <translation>Pilih arkib lain</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Layari...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Checking archive...</source>
        <translation>Menyemak arkib...</translation>
    </message>
    <message>
        <source>File is not an archive or is broken.</source>
        <translation>Fail bukan arkib atau telah rosak.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Kata laluan tidak sah.</translation>
    </message>
    <message>
        <source>Seems like archive is ok.</source>
        <translation>Nampaknya arkib tiada masalah.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read.</source>
        <translation>Arkib telah rosak: &quot;%1&quot; tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read (%2).</source>
        <translation>Arkib telah rosak: &quot;%1&quot; tidak dapat dibaca (%2).</translation>
    </message>
    <message>
        <source>Archive is damaged. Entries that cannot be read: %1.</source>
        <translation>Arkib telah rosak. Entri yang tidak dapat dibaca: %1.</translation>
    </message>
    <message>
        <source>Entries that cannot be read: %1.</source>
        <translation>Entri yang tidak dapat dibaca: %1.</translation>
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
        <translation>Barat</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Eropah Tengah</translation>
    </message>
    <message>
        <source>Southern European</source>
        <translation>Eropah Selatan</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Baltik</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>Nordik</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>Celt</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turki</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnam</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cyril</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Yunani</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arab</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Ibrani</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Cina</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Jepun</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korea</translation>
    </message>
    <message>
        <source>Select codepage</source>
        <translation>Pilih halaman kod</translation>
    </message>
</context>
<context>
    <name>CUnarcMan</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Tidak dapat membaca atau menulis fail</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Berlaku masalah dan fail seterusnya tidak dapat dibuka</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Berlaku masalah dan fail seterusnya tidak dapat dibaca</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Berlaku masalah dan fail seterusnya tidak dapat ditulis</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Cuba semula</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Henti paksa</translation>
    </message>
</context>
<context>
    <name>CUpdateAvailableDlg</name>
    <message>
        <source>Zq update available</source>
        <translation>Kemas kini Zq tersedia</translation>
    </message>
</context>
<context>
    <name>CUpdateChecker</name>
    <message>
        <source>No update server is set up for this installation.</source>
        <translation>Tiada pelayan kemas kini disediakan untuk pemasangan ini.</translation>
    </message>
    <message>
        <source>This build of Zq has no key to verify updates with.</source>
        <translation>Binaan Zq ini tiada kunci untuk mengesahkan kemas kini.</translation>
    </message>
    <message>
        <source>The update server did not answer within a second.</source>
        <translation>Pelayan kemas kini tidak menjawab dalam masa satu saat.</translation>
    </message>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>Pelayan kemas kini tidak menjawab dalam masa %1 saat.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>Pelayan kemas kini tidak dapat dihubungi (%1).</translation>
    </message>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation>Pelayan kemas kini menjawab dengan status HTTP %1.</translation>
    </message>
    <message>
        <source>The update server&apos;s answer is not a signed update offer.</source>
        <translation>Jawapan pelayan kemas kini bukan tawaran kemas kini yang ditandatangani.</translation>
    </message>
</context>
<context>
    <name>CUpdateDownloadedDlg</name>
    <message>
        <source>Zq update downloaded</source>
        <translation>Kemas kini Zq telah dimuat turun</translation>
    </message>
</context>
<context>
    <name>CUpdateUnavailableDlg</name>
    <message>
        <source>Zq Update</source>
        <translation>Kemas Kini Zq</translation>
    </message>
    <message>
        <source>You are using the latest version, update is not required.</source>
        <translation>Anda menggunakan versi terkini, kemas kini tidak diperlukan.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>The check for updates could not be made.</source>
        <translation>Semakan kemas kini tidak dapat dibuat.</translation>
    </message>
</context>
<context>
    <name>CUpdater</name>
    <message>
        <source>The update cannot be downloaded: Zq cannot take the lock that keeps downloads apart. Your cache folder may not be yours alone, or another user may hold the lock.</source>
        <translation>Kemas kini tidak dapat dimuat turun: Zq tidak dapat mengambil kunci yang memisahkan muat turun. Folder cache anda mungkin bukan milik anda seorang, atau pengguna lain memegang kunci itu.</translation>
    </message>
</context>
<context>
    <name>CWelcomeDlg</name>
    <message>
        <source>Welcome</source>
        <translation>Selamat datang</translation>
    </message>
</context>
<context>
    <name>CZqFileIconProvider</name>
    <message>
        <source>Symbolic link to file</source>
        <translation>Pautan simbolik ke fail</translation>
    </message>
    <message>
        <source>Symbolic link to folder</source>
        <translation>Pautan simbolik ke folder</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Fail %1</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Zq archive</source>
        <translation>Arkib Zq</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Pemacu</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
</context>
<context>
    <name>CZqPack</name>
    <message>
        <source>the volume size is too small for the list of the archive&apos;s contents, which must fit into the first volume: choose a volume size of at least %1 KB</source>
        <translation>saiz volum terlalu kecil untuk senarai kandungan arkib, yang mesti muat dalam volum pertama: pilih saiz volum sekurang-kurangnya %1 KB</translation>
    </message>
</context>
<context>
    <name>CreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <translation>Cipta folder baharu</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>Masukkan nama folder baharu:</translation>
    </message>
    <message>
        <source>Unable to create folder with current name. Please enter new name.</source>
        <translation>Tidak dapat mencipta folder dengan nama ini. Sila masukkan nama lain.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Folder Baharu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>ER</name>
    <message>
        <source>An error occurred during processing.</source>
        <translation>Ralat berlaku semasa pemprosesan.</translation>
    </message>
    <message>
        <source>An exception occurred during processing.</source>
        <translation>Pengecualian berlaku semasa pemprosesan.</translation>
    </message>
    <message>
        <source>Archive is damaged or broken.</source>
        <translation>Arkib rosak.</translation>
    </message>
    <message>
        <source>File too big.</source>
        <translation>Fail terlalu besar.</translation>
    </message>
    <message>
        <source>Can&apos;t create archive file.</source>
        <translation>Tidak dapat mencipta fail arkib.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Kata laluan salah.</translation>
    </message>
    <message>
        <source>Can&apos;t create file - access denied.</source>
        <translation>Tidak dapat mencipta fail - akses dinafikan.</translation>
    </message>
    <message>
        <source>Not enough free space on target disk.</source>
        <translation>Ruang kosong pada cakera sasaran tidak mencukupi.</translation>
    </message>
    <message>
        <source>Archive version isn&apos;t supported by this version of Zq.
 Try to update Zq.</source>
        <translation>Versi arkib ini tidak disokong oleh versi Zq ini.
 Kemas kini Zq.</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>Tidak dapat membaca fail</translation>
    </message>
    <message>
        <source>Can&apos;t write file</source>
        <translation>Tidak dapat menulis fail</translation>
    </message>
    <message>
        <source>Missing archive parts.</source>
        <translation>Bahagian arkib hilang.</translation>
    </message>
    <message>
        <source>Can&apos;t pack archive to itself.</source>
        <translation>Tidak dapat memampatkan arkib ke dalam dirinya sendiri.</translation>
    </message>
    <message>
        <source>This version does not support archiving of links.</source>
        <translation>Versi ini tidak menyokong pengarkiban pautan.</translation>
    </message>
    <message>
        <source>The file is empty. It might have been downloaded incorrectly.</source>
        <translation>Fail kosong. Mungkin ia tidak dimuat turun dengan betul.</translation>
    </message>
    <message>
        <source>The file looks like an HTML document instead of being an archive. It might have been downloaded incorrectly.</source>
        <translation>Fail kelihatan seperti dokumen HTML, bukan arkib. Mungkin ia tidak dimuat turun dengan betul.</translation>
    </message>
    <message>
        <source>Can&apos;t create target directory.</source>
        <translation>Tidak dapat mencipta folder sasaran.</translation>
    </message>
    <message>
        <source>Can&apos;t create target file.</source>
        <translation>Tidak dapat mencipta fail sasaran.</translation>
    </message>
    <message>
        <source>Can&apos;t move target file.</source>
        <translation>Tidak dapat memindahkan fail sasaran.</translation>
    </message>
    <message>
        <source>Broken alias target.</source>
        <translation>Sasaran pautan tiada.</translation>
    </message>
    <message>
        <source>Can&apos;t delete target.</source>
        <translation>Tidak dapat memadam sasaran.</translation>
    </message>
    <message>
        <source>Can&apos;t create empty archive.</source>
        <translation>Tidak dapat mencipta arkib kosong.</translation>
    </message>
    <message>
        <source>Can&apos;t extract encrypted RAR archive: RAR decryption isn&apos;t supported.</source>
        <translation>Tidak dapat mengekstrak arkib RAR yang disulitkan: nyahsulit RAR tidak disokong.</translation>
    </message>
    <message>
        <source>This archive consists of several parts, each in separate file.</source>
        <translation>Arkib ini terdiri daripada beberapa bahagian, setiap satu dalam fail berasingan.</translation>
    </message>
    <message>
        <source>Cannot find some parts of the archive.</source>
        <translation>Sesetengah bahagian arkib tidak ditemui.</translation>
    </message>
    <message>
        <source>Try to find missing files and extract again.</source>
        <translation>Cari fail yang hilang dan ekstrak semula.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Ralat!</translation>
    </message>
    <message>
        <source>Cannot extract files from archive.</source>
        <translation>Tidak dapat mengekstrak fail daripada arkib.</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>Arkib tidak dapat dibuka.</translation>
    </message>
</context>
<context>
    <name>FileProperties</name>
    <message>
        <source>File Properties</source>
        <translation>Sifat Fail</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Asas</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Jenis:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Lokasi:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Saiz:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Mengandungi:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Dicipta:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Diubah suai:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Diakses:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Atribut:</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Baca sahaja</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Tersembunyi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
</context>
<context>
    <name>GuiQuestions</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be changed in &quot;%2&quot;: %3.</source>
        <translation>Arkib &quot;%1&quot; tidak dapat diubah dalam &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>Save the changed archive in another place?</source>
        <translation>Simpan arkib yang diubah di tempat lain?</translation>
    </message>
    <message>
        <source>The archive cannot be changed</source>
        <translation>Arkib tidak dapat diubah</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be saved in &quot;%2&quot;: %3.</source>
        <translation>Arkib &quot;%1&quot; tidak dapat disimpan dalam &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>Choose another place?</source>
        <translation>Pilih tempat lain?</translation>
    </message>
    <message>
        <source>The archive cannot be saved</source>
        <translation>Arkib tidak dapat disimpan</translation>
    </message>
</context>
<context>
    <name>GuiUsage</name>
    <message>
        <source>Usage:</source>
        <translation>Penggunaan:</translation>
    </message>
    <message>
        <source>Opens the main window on the last location.</source>
        <translation>Membuka tetingkap utama di lokasi terakhir.</translation>
    </message>
    <message>
        <source>The same, with the welcome dialog.</source>
        <translation>Sama, dengan dialog selamat datang.</translation>
    </message>
    <message>
        <source>Applies the preferred open action to the file PATH; a folder opens in the main window.</source>
        <translation>Menggunakan tindakan buka pilihan pada fail PATH; folder dibuka dalam tetingkap utama.</translation>
    </message>
    <message>
        <source>Opens FILE in the main window.</source>
        <translation>Membuka FILE dalam tetingkap utama.</translation>
    </message>
    <message>
        <source>Extracts the archives into DESTINATION; -SHOW opens it afterwards.</source>
        <translation>Mengekstrak arkib ke DESTINATION; -SHOW membukanya selepas itu.</translation>
    </message>
    <message>
        <source>Creates ARCHIVE from the sources.</source>
        <translation>Mencipta ARCHIVE daripada sumber.</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>Memaparkan teks ini.</translation>
    </message>
    <message>
        <source>@LIST names a UTF-8 file with one path a line. Commands, options, /welcome and /view are matched in any letter case.</source>
        <translation>@LIST menamakan fail UTF-8 dengan satu laluan setiap baris. Arahan, pilihan, /welcome dan /view dikenali tanpa mengira huruf besar atau kecil.</translation>
    </message>
    <message>
        <source>An ARCHIVE or DESTINATION that begins with &quot;*&quot; is chosen in a dialog that starts with the rest.</source>
        <translation>ARCHIVE atau DESTINATION yang bermula dengan &quot;*&quot; dipilih dalam dialog yang bermula dengan bakinya.</translation>
    </message>
</context>
<context>
    <name>ItemFailure</name>
    <message>
        <source>RAR decryption is not available</source>
        <translation>Penyahsulitan RAR tidak tersedia</translation>
    </message>
    <message>
        <source>the data of this entry is damaged (CRC or size mismatch)</source>
        <translation>data entri ini rosak (CRC atau saiz tidak sepadan)</translation>
    </message>
    <message>
        <source>cannot open an archive part</source>
        <translation>tidak dapat membuka bahagian arkib</translation>
    </message>
    <message>
        <source>archive part not open</source>
        <translation>bahagian arkib tidak dibuka</translation>
    </message>
    <message>
        <source>cannot read an archive part</source>
        <translation>tidak dapat membaca bahagian arkib</translation>
    </message>
    <message>
        <source>damaged headers</source>
        <translation>pengepala rosak</translation>
    </message>
    <message>
        <source>its extended header cannot be read, so its own name is not known</source>
        <translation>pengepala lanjutannya tidak dapat dibaca, jadi namanya sendiri tidak diketahui</translation>
    </message>
    <message>
        <source>a sparse file of a pax archive is not extracted</source>
        <translation>fail jarang bagi arkib pax tidak diekstrak</translation>
    </message>
    <message>
        <source>unsupported compression method</source>
        <translation>kaedah pemampatan tidak disokong</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>ralat data</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>ralat CRC</translation>
    </message>
    <message>
        <source>its data is not in the archive</source>
        <translation>datanya tiada dalam arkib</translation>
    </message>
    <message>
        <source>unexpected end of data</source>
        <translation>penghujung data yang tidak dijangka</translation>
    </message>
    <message>
        <source>data after the end of its data</source>
        <translation>terdapat data selepas penghujung datanya</translation>
    </message>
    <message>
        <source>its data is not what the archive says</source>
        <translation>datanya tidak seperti yang dinyatakan oleh arkib</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>kata laluan salah</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>ralat %1</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, which is outside what is extracted</source>
        <translation>ia memaut ke &quot;%1&quot;, yang berada di luar apa yang diekstrak</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;: %2</source>
        <translation>ia memaut ke &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, a file this extraction did not write</source>
        <translation>ia memaut ke &quot;%1&quot;, fail yang tidak ditulis oleh pengekstrakan ini</translation>
    </message>
    <message>
        <source>self-linked directory</source>
        <translation>folder yang memaut ke dirinya sendiri</translation>
    </message>
    <message>
        <source>%1 bytes read where the archive says %2</source>
        <translation>%1 bait dibaca sedangkan arkib menyatakan %2</translation>
    </message>
    <message>
        <source>its data overlaps that of &quot;%1&quot;</source>
        <translation>datanya bertindih dengan data &quot;%1&quot;</translation>
    </message>
    <message>
        <source>its local header names it &quot;%1&quot;</source>
        <translation>pengepala setempatnya menamakannya &quot;%1&quot;</translation>
    </message>
    <message>
        <source>its data does not decode or fails its check</source>
        <translation>datanya tidak dapat dinyahkod atau gagal dalam semakan</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored under the same name</source>
        <translation>&quot;%1&quot; disimpan di bawah nama yang sama</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>namanya mengandungi aksara NUL</translation>
    </message>
    <message>
        <source>its path holds an empty name</source>
        <translation>laluannya mengandungi nama kosong</translation>
    </message>
    <message>
        <source>its path leads outside the destination folder</source>
        <translation>laluannya menuju ke luar folder destinasi</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link out of the destination folder</source>
        <translation>laluannya menuju melalui pautan simbolik ke luar folder destinasi</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link whose target does not exist</source>
        <translation>laluannya melalui pautan simbolik yang sasarannya tidak wujud</translation>
    </message>
    <message>
        <source>devices and FIFOs are not extracted</source>
        <translation>peranti dan FIFO tidak diekstrak</translation>
    </message>
    <message>
        <source>an earlier item of the same name was extracted and is kept</source>
        <translation>item terdahulu dengan nama yang sama telah diekstrak dan dikekalkan</translation>
    </message>
    <message>
        <source>a folder holds the name</source>
        <translation>sebuah folder memegang nama itu</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is a file that an earlier item was extracted to, which is kept</source>
        <translation>foldernya &quot;%1&quot; ialah fail yang diekstrak oleh item terdahulu, dan fail itu dikekalkan</translation>
    </message>
    <message>
        <source>no password was given</source>
        <translation>tiada kata laluan diberikan</translation>
    </message>
    <message>
        <source>password verifier mismatch</source>
        <translation>nilai pengesah kata laluan tidak sepadan</translation>
    </message>
    <message>
        <source>damaged data, or a wrong password</source>
        <translation>data rosak, atau kata laluan salah</translation>
    </message>
    <message>
        <source>%1, or a wrong password</source>
        <translation>%1, atau kata laluan salah</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>pengepala rosak</translation>
    </message>
    <message>
        <source>its extended header is damaged</source>
        <translation>pengepala lanjutannya rosak</translation>
    </message>
    <message>
        <source>no tar header before byte %1</source>
        <translation>tiada pengepala tar sebelum bait %1</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 pada bait %2</translation>
    </message>
    <message>
        <source>unexpected end of archive</source>
        <translation>penghujung arkib yang tidak dijangka</translation>
    </message>
    <message>
        <source>unknown file type %1, not extracted</source>
        <translation>jenis fail tidak diketahui %1, tidak diekstrak</translation>
    </message>
    <message>
        <source>the start of the archive is missing</source>
        <translation>permulaan arkib hilang</translation>
    </message>
</context>
<context>
    <name>MoveFilesDlg</name>
    <message>
        <source>Move</source>
        <translation>Pindah</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Langkau</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Move all</source>
        <translation>Pindah semua</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Langkau semua</translation>
    </message>
</context>
<context>
    <name>MyMain</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Fail tidak dapat dibuka.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Pintasan ini tidak akan berfungsi dengan betul lagi dan akan dibuang daripada senarai arkib terbaharu.</translation>
    </message>
    <message>
        <source>File or folder &quot;%1&quot; not found.</source>
        <translation>Fail atau folder &quot;%1&quot; tidak ditemui.</translation>
    </message>
    <message>
        <source>ZqManager: cannot connect to the X display &quot;%1&quot;.</source>
        <translation>ZqManager: tidak dapat menyambung ke paparan X &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>NewArchiveDlg</name>
    <message>
        <source>New archive parameters</source>
        <translation>Parameter arkib baharu</translation>
    </message>
    <message>
        <source>Select archive name and options</source>
        <translation>Pilih nama dan pilihan arkib</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Layari...</translation>
    </message>
    <message>
        <source>Archive format</source>
        <translation>Format arkib</translation>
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
        <translation>Pecahkan arkib</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Tambah kata laluan</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show symbols</source>
        <translation>Tunjuk simbol</translation>
    </message>
    <message>
        <source>Compression mode</source>
        <translation>Mod pemampatan</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Lebih banyak pilihan</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Mula!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Zq Settings</source>
        <translation>Tetapan Zq</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Archive Password</source>
        <translation>Kata Laluan Arkib</translation>
    </message>
    <message>
        <source>This archive is password protected!</source>
        <translation>Arkib ini dilindungi kata laluan!</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <translation>Nama arkib:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nama fail:</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Untuk meneruskan, anda perlu meminta kata laluan daripada pencipta arkib.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>tunjuk simbol</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>PasswordVerifyDlg</name>
    <message>
        <source>Password verify</source>
        <translation>Pengesahan kata laluan</translation>
    </message>
    <message>
        <source>Verify archive password</source>
        <translation>Sahkan kata laluan arkib</translation>
    </message>
    <message>
        <source>Entered text does not match archive password</source>
        <translation>Teks yang dimasukkan tidak sepadan dengan kata laluan arkib</translation>
    </message>
    <message>
        <source>Please type the password again</source>
        <translation>Sila taip kata laluan sekali lagi</translation>
    </message>
    <message>
        <source>This archive will be encrypted with password.</source>
        <translation>Arkib ini akan disulitkan dengan kata laluan.</translation>
    </message>
    <message>
        <source>You will need to know the password to open the archive later.</source>
        <translation>Anda perlu mengetahui kata laluan untuk membuka arkib kemudian.</translation>
    </message>
    <message>
        <source>Please make sure you memorize or write it down somewhere.</source>
        <translation>Pastikan anda menghafalnya atau menulisnya di suatu tempat.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Archives (</source>
        <translation>Arkib (</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Semua fail</translation>
    </message>
    <message>
        <source>Choose archive</source>
        <comment>IDS_TOOLS_CHOOSE_ARCHIVE</comment>
        <translation>Pilih arkib</translation>
    </message>
    <message>
        <source>bytes</source>
        <comment>IDS_BYTES</comment>
        <translation>bait</translation>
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
        <translation>Mengarkib...</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <comment>IDS_BW_EXTRACTING</comment>
        <translation>Mengekstrak...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <comment>IDS_BW_COPYING</comment>
        <translation>Menyalin...</translation>
    </message>
    <message>
        <source>Moving...</source>
        <comment>IDS_BW_MOVING</comment>
        <translation>Memindahkan...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <comment>IDS_BW_DELETING</comment>
        <translation>Memadam...</translation>
    </message>
    <message>
        <source>Repacking...</source>
        <comment>IDS_BW_REPACKING</comment>
        <translation>Membungkus semula...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_ARCHIVING_OF</comment>
        <translation>Mengarkib (%1 daripada %2)...</translation>
    </message>
    <message>
        <source>Extracting (%1 of %2)...</source>
        <comment>IDS_BW_EXTRACTING_OF</comment>
        <translation>Mengekstrak (%1 daripada %2)...</translation>
    </message>
    <message>
        <source>Copying (%1 of %2)...</source>
        <comment>IDS_BW_COPYING_OF</comment>
        <translation>Menyalin (%1 daripada %2)...</translation>
    </message>
    <message>
        <source>Moving (%1 of %2)...</source>
        <comment>IDS_BW_MOVING_OF</comment>
        <translation>Memindahkan (%1 daripada %2)...</translation>
    </message>
    <message>
        <source>Deleting (%1 of %2)...</source>
        <comment>IDS_BW_DELETING_OF</comment>
        <translation>Memadam (%1 daripada %2)...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_REPACKING_OF</comment>
        <translation>Mengarkib (%1 daripada %2)...</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_ARCHIVING_ONE</comment>
        <translation>Mengarkib: %1</translation>
    </message>
    <message>
        <source>Extracting: %1</source>
        <comment>IDS_BW_EXTRACTING_ONE</comment>
        <translation>Mengekstrak: %1</translation>
    </message>
    <message>
        <source>Copying: %1</source>
        <comment>IDS_BW_COPYING_ONE</comment>
        <translation>Menyalin: %1</translation>
    </message>
    <message>
        <source>Moving: %1</source>
        <comment>IDS_BW_MOVING_ONE</comment>
        <translation>Memindahkan: %1</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <comment>IDS_BW_DELETING_ONE</comment>
        <translation>Memadam: %1</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_REPACKING_ONE</comment>
        <translation>Mengarkib: %1</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <comment>IDS_BW_COMPRESSED_SIZE</comment>
        <translation>Saiz termampat:</translation>
    </message>
    <message>
        <source>Extracted size:</source>
        <comment>IDS_BW_EXTRACTED_SIZE</comment>
        <translation>Saiz diekstrak:</translation>
    </message>
    <message>
        <source>Copied size:</source>
        <comment>IDS_BW_COPIED_SIZE</comment>
        <translation>Saiz disalin:</translation>
    </message>
    <message>
        <source>Moved size:</source>
        <comment>IDS_BW_MOVED_SIZE</comment>
        <translation>Saiz dipindahkan:</translation>
    </message>
    <message>
        <source>Deleted size:</source>
        <comment>IDS_BW_DELETED_SIZE</comment>
        <translation>Saiz dipadam:</translation>
    </message>
    <message>
        <source>Repacked size:</source>
        <comment>IDS_BW_REPACKED_SIZE</comment>
        <translation>Saiz dibungkus semula:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <comment>IDS_BW_ORIGINAL_SIZE</comment>
        <translation>Saiz asal:</translation>
    </message>
    <message>
        <source>Unpacked size:</source>
        <comment>IDS_UNPACKED_SIZE</comment>
        <translation>Saiz tak termampat:</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_ARCHIVENG_COMPLETED</comment>
        <translation>Pengarkiban selesai</translation>
    </message>
    <message>
        <source>Extracting completed</source>
        <comment>IDS_BW_EXTRACTING_COMPLETED</comment>
        <translation>Pengekstrakan selesai</translation>
    </message>
    <message>
        <source>Copying completed</source>
        <comment>IDS_BW_COPYING_COMPLETED</comment>
        <translation>Penyalinan selesai</translation>
    </message>
    <message>
        <source>Moving completed</source>
        <comment>IDS_BW_MOVING_COMPLETED</comment>
        <translation>Pemindahan selesai</translation>
    </message>
    <message>
        <source>Deleting completed</source>
        <comment>IDS_BW_DELETING_COMPLETED</comment>
        <translation>Pemadaman selesai</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_REPACKING_COMPLETED</comment>
        <translation>Pengarkiban selesai</translation>
    </message>
    <message>
        <source>Building files list</source>
        <comment>IDS_FCMW_BUILDING_FILES_LIST</comment>
        <translation>Membina senarai fail</translation>
    </message>
    <message>
        <source>byte</source>
        <comment>IDS_BYTE</comment>
        <translation>bait</translation>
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
        <translation>ia berubah semasa dibaca</translation>
    </message>
</context>
<context>
    <name>SpecialFileKind</name>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>paip bernama, bukan fail biasa</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>soket, bukan fail biasa</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>peranti aksara, bukan fail biasa</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>peranti blok, bukan fail biasa</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>bukan fail biasa</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>File name too long</source>
        <translation>Nama fail terlalu panjang</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Kebenaran ditolak</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operasi tidak dibenarkan</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Tiada ruang lagi pada peranti</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Kuota cakera melebihi had</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistem fail baca sahaja</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Tiada fail atau direktori sedemikian</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Bukan direktori</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ialah direktori</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Fail sudah wujud</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ralat input/output</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Terlalu banyak aras pautan simbolik</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fail terlalu besar</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argumen tidak sah</translation>
    </message>
</context>
<context>
    <name>USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg</name>
    <message>
        <source>&gt; 1 day</source>
        <comment>IDS_BPD_HUGE_TIME</comment>
        <translation>&gt; 1 hari</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>IDS_BPD_CLOSE</comment>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>IDS_BPD_COMPLETED</comment>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Tidak ditulis:</translation>
    </message>
    <message numerus="yes">
        <source>with %n error(s)</source>
        <translation>
            <numerusform>dengan %n ralat</numerusform>
        </translation>
    </message>
    <message>
        <source>Calculating...</source>
        <comment>IDS_BPD_CALCULATING</comment>
        <translation>Mengira...</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n jam</numerusform>
        </translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>IDS_PBD_RESUME</comment>
        <translation>Sambung semula</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>IDS_BPD_PAUSE</comment>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Amaran</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <comment>IDS_BPD_ARE_YOU_SURE</comment>
        <translation>Adakah anda pasti mahu menghentikan operasi?</translation>
    </message>
    <message>
        <source>Error extracting %1</source>
        <translation>Ralat semasa mengekstrak %1</translation>
    </message>
    <message>
        <source>Extraction error</source>
        <translation>Ralat pengekstrakan</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Kata laluan diperlukan</translation>
    </message>
    <message>
        <source>Finished with errors</source>
        <translation>Selesai dengan ralat</translation>
    </message>
</context>
<context>
    <name>ZqARC</name>
    <message>
        <source>&amp;Open &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_OPEN</comment>
        <translation>&amp;Buka &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Extract &amp;here</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Ekstrak di &amp;sini</translation>
    </message>
    <message>
        <source>&amp;Extract to &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_TO</comment>
        <translation>&amp;Ekstrak ke &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Extract to &amp;new folder...</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Ekstrak ke folder &amp;baharu...</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zip&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Cipta arkib &quot;%1.&amp;zip&quot;</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zq&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_Zq</comment>
        <translation>Cipta arkib &quot;%1.&amp;zq&quot;</translation>
    </message>
    <message>
        <source>Create custom &amp;archive...</source>
        <comment>IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE</comment>
        <translation>Cipta &amp;arkib tersuai...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>IDS_DRAG_DROP_COPY</comment>
        <translation>&amp;Salin</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <comment>IDS_DRAG_DROP_MOVE</comment>
        <translation>&amp;Pindah</translation>
    </message>
    <message>
        <source>Create &amp;shortcut here</source>
        <comment>IDS_DRAG_DROP_CREATE_LINK_HERE</comment>
        <translation>Cipta &amp;pintasan di sini</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Can&apos;t rename &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_CANNOTRENAME</comment>
        <translation>Tidak dapat menamakan semula &lt;</translation>
    </message>
    <message>
        <source>&gt; to &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_TO</comment>
        <translation>&gt; kepada &lt;</translation>
    </message>
    <message>
        <source>&gt;.</source>
        <translation>&gt;.</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>IDS_Zq_ARC_CLASS_COMPUTER</comment>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Devices</source>
        <comment>IDS_Zq_ARC_CLASS_DEVICES</comment>
        <translation>Peranti</translation>
    </message>
    <message>
        <source>Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files</source>
        <comment>IDS_STATUS_BAR_STR</comment>
        <translation>Dipilih    %1    dalam    %2    item.        Semua:    %3    folder    %4   dalam    %5    fail</translation>
    </message>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Di mana saya boleh dapatkan kata laluan?</translation>
    </message>
    <message>
        <source>Choose files</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_FILES</comment>
        <translation>Pilih fail</translation>
    </message>
    <message>
        <source>The archive the items were copied from cannot be opened.</source>
        <translation>Arkib asal item yang disalin tidak dapat dibuka.</translation>
    </message>
    <message>
        <source>The copied items are no longer in the archive.</source>
        <translation>Item yang disalin tiada lagi dalam arkib.</translation>
    </message>
    <message>
        <source>&amp;System menu</source>
        <comment>IDS_Zq_ARC_SYSTEM_MENU</comment>
        <translation>Menu &amp;sistem</translation>
    </message>
    <message>
        <source>Extract to separate folders</source>
        <comment>IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Ekstrak ke folder berasingan</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCLASS</comment>
        <translation>Ekstrak ke</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCALSS</comment>
        <translation>Ekstrak ke</translation>
    </message>
    <message>
        <source>Choose extraction directory</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_EXTRACTION_DIR</comment>
        <translation>Pilih folder pengekstrakan</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>IDS_ZqARCCLASS_NEW_FOLDER</comment>
        <translation>Folder Baharu</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>IDS_Zq_ARC_CLASS_WARNING</comment>
        <translation>Amaran</translation>
    </message>
    <message>
        <source>No program could open the file.</source>
        <translation>Tiada program yang dapat membuka fail.</translation>
    </message>
    <message>
        <source>The file browser could not be started.</source>
        <translation>Pelayar fail tidak dapat dimulakan.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ralat</translation>
    </message>
    <message>
        <source>The terminal could not be started.</source>
        <translation>Terminal tidak dapat dimulakan.</translation>
    </message>
    <message>
        <source>External editor is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_EDITOR_MISSING</comment>
        <translation>Penyunting luaran belum disediakan. Adakah anda mahu menyediakannya sekarang?</translation>
    </message>
    <message>
        <source>External viewer is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_VIEWER_MISSING</comment>
        <translation>Pemapar luaran belum disediakan. Adakah anda mahu menyediakannya sekarang?</translation>
    </message>
    <message>
        <source>The external editor could not be started.</source>
        <translation>Penyunting luaran tidak dapat dimulakan.</translation>
    </message>
    <message>
        <source>The external viewer could not be started.</source>
        <translation>Pemapar luaran tidak dapat dimulakan.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Fail tidak dapat dibuka.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Pintasan ini tidak akan berfungsi dengan betul lagi dan akan dibuang daripada senarai arkib terbaharu.</translation>
    </message>
    <message>
        <source>Path is not correct</source>
        <translation>Laluan tidak betul</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <comment>IDS_PDF_WRONG_PASSWORD</comment>
        <translation>Kata laluan salah</translation>
    </message>
    <message>
        <source>Cannot open file, the password does not match</source>
        <comment>IDS_PDF_PASSWORD_DOES_NOT_MATCH</comment>
        <translation>Tidak dapat membuka fail, kata laluan tidak sepadan</translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Nama fail: </translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>IDS_PREVIEW_FILE_NAME</comment>
        <translation>Nama fail:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <comment>IDS_PREVIEW_FOLDER_NAME</comment>
        <translation>Nama folder:</translation>
    </message>
    <message>
        <source>Save the new archive as</source>
        <translation>Simpan arkib baharu sebagai</translation>
    </message>
    <message>
        <source>The changed file was not saved into the archive. Your changes are kept in &quot;%1&quot;; you will be asked again when you return to this window.</source>
        <comment>IDS_EDITED_FILE_NOT_SAVED</comment>
        <translation>Fail yang diubah tidak disimpan ke dalam arkib. Perubahan anda disimpan dalam &quot;%1&quot;; anda akan ditanya lagi apabila kembali ke tetingkap ini.</translation>
    </message>
    <message>
        <source>Extract</source>
        <comment>IDS_EXTRACT_ZqARCClass</comment>
        <translation>Ekstrak</translation>
    </message>
    <message>
        <source>Extract %1 archives</source>
        <comment>IDS_EXTRACT_ITEMS</comment>
        <translation>Ekstrak %1 arkib</translation>
    </message>
    <message>
        <source>Separate folders</source>
        <comment>IDS_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Folder berasingan</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>IDS_ACTIONS_ADD</comment>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>&amp;Add to archive</source>
        <comment>IDS_ACTIONS_ADD_TO_ARC</comment>
        <translation>&amp;Tambah ke arkib</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>IDS_MAIN_TOOL_BAR_ADD_ICON</comment>
        <translation>Cipta</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <comment>IDS_CREATE_ARCHIVE_MENU_BAR</comment>
        <translation>Cipta &amp;arkib</translation>
    </message>
    <message>
        <source>Codepage: %1</source>
        <comment>IDS_Zq_ARC_CLASS_CODEPAGE</comment>
        <translation>Halaman kod: %1</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>IDS_SHOW_PREVIEW</comment>
        <translation>Tunjuk pratonton</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <comment>IDS_HIDE_PREVIEW</comment>
        <translation>Sembunyikan pratonton</translation>
    </message>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot;: the folder &quot;%2&quot; cannot be written.</source>
        <translation>Tidak dapat mencipta folder &quot;%1&quot;: folder &quot;%2&quot; tidak dapat ditulis.</translation>
    </message>
    <message>
        <source>Damaged entries: %1</source>
        <translation>Entri yang rosak: %1</translation>
    </message>
    <message>
        <source>Waiting for another operation on this archive to end</source>
        <translation>Menunggu operasi lain pada arkib ini selesai</translation>
    </message>
    <message>
        <source>Another operation is using this archive</source>
        <translation>Operasi lain sedang menggunakan arkib ini</translation>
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
        <translation>Nama</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Saiz</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Diubah suai</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>Packed</source>
        <translation>Dibungkus</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Selamat</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Sembunyi</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Ekstrak</translation>
    </message>
    <message>
        <source>View as HTML</source>
        <translation>Lihat sebagai HTML</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nama fail:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <translation>Tarikh diubah suai:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Saiz:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pratonton</translation>
    </message>
    <message>
        <source>Auto-preview</source>
        <translation>Pratonton automatik</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Lancar</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <translation>Kata laluan salah, cuba lagi</translation>
    </message>
    <message>
        <source>To continue you have to ask the PDF&apos;s creator for the password.</source>
        <translation>Untuk meneruskan, anda perlu meminta kata laluan daripada pencipta PDF.</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Untuk meneruskan, anda perlu meminta kata laluan daripada pencipta arkib.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>tunjuk simbol</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Memuatkan...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fail</translation>
    </message>
    <message>
        <source>Recent archives</source>
        <translation>Arkib terbaharu</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <translation>&amp;Perintah</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>Ekstrak ke</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Bantuan</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Bar alat</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Cipta</translation>
    </message>
    <message>
        <source>Create archive</source>
        <translation>Cipta arkib</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Extract Selected</source>
        <translation>Ekstrak Pilihan</translation>
    </message>
    <message>
        <source>&amp;About Zq</source>
        <translation>Perihal &amp;Zq</translation>
    </message>
    <message>
        <source>About Zq</source>
        <translation>Perihal Zq</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Keluar</translation>
    </message>
    <message>
        <source>&amp;Open archive</source>
        <translation>&amp;Buka arkib</translation>
    </message>
    <message>
        <source>Open archive</source>
        <translation>Buka arkib</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <translation>Cipta &amp;arkib</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>&amp;Ekstrak</translation>
    </message>
    <message>
        <source>Extract archive</source>
        <translation>Ekstrak arkib</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Jenis fail</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>&amp;Semak kemas kini</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Semak kemas kini</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Namakan semula</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Namakan semula</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Padam</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
    <message>
        <source>&amp;Create new folder</source>
        <translation>&amp;Cipta folder baharu</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Cipta folder baharu</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>&amp;Jalankan</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Jalankan</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Tetapan</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Maklum balas</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Hantar maklum balas</translation>
    </message>
    <message>
        <source>&amp;Tell us what you think</source>
        <translation>&amp;Beritahu kami pendapat anda</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Beritahu kami pendapat anda</translation>
    </message>
    <message>
        <source>Propertie&amp;s</source>
        <translation>S&amp;ifat</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Sifat</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Salin</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Po&amp;tong</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Potong</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>T&amp;ampal</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Tampal</translation>
    </message>
    <message>
        <source>Ref&amp;resh</source>
        <translation>Segar &amp;semula</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Segar semula</translation>
    </message>
    <message>
        <source>Extract here</source>
        <translation>Ekstrak di sini</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Tersuai...</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Folder baharu</translation>
    </message>
    <message>
        <source>Extract to new folder</source>
        <translation>Ekstrak ke folder baharu</translation>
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
        <translation>Tunjuk dalam pelayar &amp;fail</translation>
    </message>
    <message>
        <source>Show in file browser</source>
        <translation>Tunjuk dalam pelayar fail</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Test archive</source>
        <translation>&amp;Uji arkib</translation>
    </message>
    <message>
        <source>Test archive</source>
        <translation>Uji arkib</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Calculate folder size</source>
        <translation>Kira saiz folder</translation>
    </message>
    <message>
        <source>Name in Standard Folder</source>
        <translation>Nama dalam Folder Standard</translation>
    </message>
    <message>
        <source>Run conso&amp;le here</source>
        <translation>Jalankan konso&amp;l di sini</translation>
    </message>
    <message>
        <source>Run console here</source>
        <translation>Jalankan konsol di sini</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Hantar Maklum Balas</translation>
    </message>
    <message>
        <source>Show Content</source>
        <translation>Tunjuk Kandungan</translation>
    </message>
    <message>
        <source>Delete permane&amp;ntly</source>
        <translation>Padam secara &amp;kekal</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Open in external viewer</source>
        <translation>Buka dalam pemapar luaran</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open in external editor</source>
        <translation>Buka dalam penyunting luaran</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Ekstrak dan abaikan ralat</translation>
    </message>
    <message>
        <source>Create &amp;separate archive for each folder</source>
        <translation>Cipta arkib berasingan untuk setiap &amp;folder</translation>
    </message>
    <message>
        <source>Create separate archives for each folder</source>
        <translation>Cipta arkib berasingan untuk setiap folder</translation>
    </message>
    <message>
        <source>Extract to ...</source>
        <translation>Ekstrak ke ...</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>Folder semasa</translation>
    </message>
    <message>
        <source>Extract to current folder</source>
        <translation>Ekstrak ke folder semasa</translation>
    </message>
    <message>
        <source>Archive name folder</source>
        <translation>Folder nama arkib</translation>
    </message>
    <message>
        <source>Extract to custom folder</source>
        <translation>Ekstrak ke folder tersuai</translation>
    </message>
    <message>
        <source>Extract to name</source>
        <translation>Ekstrak ke folder bernama</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <translation>Sembunyikan pratonton</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>EULA &amp;&amp; Privacy Policy</source>
        <translation>EULA &amp;&amp; Dasar Privasi</translation>
    </message>
</context>
<context>
    <name>ZqDragMimeData</name>
    <message>
        <source>The drop was given up</source>
        <translation>Lepasan telah dibatalkan</translation>
    </message>
    <message>
        <source>The program the items were dropped on stopped waiting for them before they were extracted, and received none of them.</source>
        <translation>Program tempat item dilepaskan berhenti menunggu sebelum item diekstrak, dan tidak menerima satu pun.</translation>
    </message>
</context>
</TS>
