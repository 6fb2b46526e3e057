<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Zq</source>
        <translation>Tentang Zq</translation>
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
        <translation>Mengarsipkan...    Selesai</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Waktu berlalu:</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation>Sisa waktu:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>Ukuran asli:</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <translation>Ukuran terkompres:</translation>
    </message>
    <message>
        <source>close this window when finished</source>
        <translation>tutup jendela ini setelah selesai</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Batalkan</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalkan</translation>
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
        <translation>arsip</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Kata sandi salah, hanya karakter Latin yang diizinkan</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>IDS_STORE</comment>
        <translation>Simpan saja</translation>
    </message>
    <message>
        <source>Smart</source>
        <comment>IDS_SMART</comment>
        <translation>Cerdas</translation>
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
        <translation>Ukuran harus berupa bilangan bulat antara 64kb dan 10^20 - 1.
Anda dapat menggunakan akhiran KB, MB, GB, TB.</translation>
    </message>
    <message>
        <source>Choose archive target directory</source>
        <comment>IDS_AD_CHOOSE_ARCHIVE_TARGET</comment>
        <translation>Pilih folder tujuan arsip</translation>
    </message>
    <message>
        <source>Less options</source>
        <comment>IDS_LESS_OPTIONS</comment>
        <translation>Lebih sedikit opsi</translation>
    </message>
    <message>
        <source>More options</source>
        <comment>IDS_MORE_OPTIONS</comment>
        <translation>Opsi lainnya</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Peringatan</translation>
    </message>
    <message>
        <source>Invalid size.
Note: volume size should be an integer
between 64kb and 10^20 - 1 bytes.</source>
        <comment>IDS_AD_INVALID_SIZE</comment>
        <translation>Ukuran tidak valid.
Catatan: ukuran volume harus berupa bilangan bulat
antara 64kb dan 10^20 - 1 bita.</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <comment>IDS_ARC_DLG_1</comment>
        <translation>Kata sandi salah, hanya karakter Latin yang diizinkan</translation>
    </message>
    <message>
        <source>This version of Zq does not support Unicode passwords for ZIP.</source>
        <comment>IDS_ARC_DLG_2</comment>
        <translation>Versi Zq ini tidak mendukung kata sandi Unicode untuk ZIP.</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Karakter kata sandi dapat diterima</translation>
    </message>
</context>
<context>
    <name>CArchiveContentWidget</name>
    <message>
        <source>Not-Protected</source>
        <translation>Tidak terlindungi</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tidak diketahui</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Terlindungi</translation>
    </message>
</context>
<context>
    <name>CArchiveRebuild</name>
    <message>
        <source>1 entry could not be read, the archive was left as it was</source>
        <translation>1 entri tidak dapat dibaca, arsip dibiarkan seperti semula</translation>
    </message>
    <message>
        <source>%1 entries could not be read, the archive was left as it was</source>
        <translation>%1 entri tidak dapat dibaca, arsip dibiarkan seperti semula</translation>
    </message>
    <message>
        <source>the archive was left as it was</source>
        <translation>arsip dibiarkan seperti semula</translation>
    </message>
</context>
<context>
    <name>CAskRepackDlg</name>
    <message>
        <source>Cannot edit %1 archive</source>
        <translation>Tidak dapat menyunting arsip %1</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <translation>Arsip Rar tidak dapat diubah atau disunting.
Ini adalah batasan hukum dari lisensi rar.
Sayangnya kami tidak dapat berbuat apa-apa.

Sebagai gantinya, Anda dapat mengonversi arsip ini ke .zq atau .zip;
semua perubahan akan disimpan di berkas baru.</translation>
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
        <translation>Tidak dapat menyunting arsip %1</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_DESCRIPTION</comment>
        <translation>Arsip Rar tidak dapat diubah atau disunting.
Ini adalah batasan hukum dari lisensi rar.
Sayangnya kami tidak dapat berbuat apa-apa.

Sebagai gantinya, Anda dapat mengonversi arsip ini ke .zq atau .zip;
semua perubahan akan disimpan di berkas baru.</translation>
    </message>
    <message>
        <source>%1 archive cannot be modified or edited.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_NOTRAR_DESCRIPTION</comment>
        <translation>Arsip %1 tidak dapat diubah atau disunting.

Sebagai gantinya, Anda dapat mengonversi arsip ini ke .zq atau .zip;
semua perubahan akan disimpan di berkas baru.</translation>
    </message>
</context>
<context>
    <name>CCmdProcessor</name>
    <message>
        <source>Choose extraction directory</source>
        <translation>Pilih folder ekstraksi</translation>
    </message>
</context>
<context>
    <name>CCreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <comment>IDS_CREATE_NEW_FOLDER_TITLE</comment>
        <translation>Buat folder baru</translation>
    </message>
</context>
<context>
    <name>CDeleteFilesDlg</name>
    <message>
        <source>Are you sure you want to delete selected file?</source>
        <comment>IDS_DD_SURE_TO_DELETE_FILE</comment>
        <translation>Yakin ingin menghapus berkas yang dipilih?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected folder?</source>
        <comment>IDS_DD_DELETE_SEL_FOLDER</comment>
        <translation>Yakin ingin menghapus folder yang dipilih?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <comment>IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS</comment>
        <translation>Yakin ingin menghapus item yang dipilih?</translation>
    </message>
    <message>
        <source>Unable to delete file.</source>
        <comment>IDS_DD_UDELETE_FILE</comment>
        <translation>Tidak dapat menghapus berkas.</translation>
    </message>
    <message>
        <source>Unable to delete folder.</source>
        <comment>IDS_DD_UNDELETE_FOLDER</comment>
        <translation>Tidak dapat menghapus folder.</translation>
    </message>
    <message>
        <source>Unable to delete multiple items</source>
        <comment>IDS_DD_UNABLE_TO_DELETE_MUL_TEMS</comment>
        <translation>Tidak dapat menghapus beberapa item</translation>
    </message>
    <message>
        <source>Unable to move file to the trash.</source>
        <comment>IDS_DD_UNMOVE_TO_TRASH_FILE</comment>
        <translation>Tidak dapat memindahkan berkas ke tempat sampah.</translation>
    </message>
    <message>
        <source>Unable to move folder to the trash.</source>
        <comment>IDS_UN_MOVE_TO_TRASH</comment>
        <translation>Tidak dapat memindahkan folder ke tempat sampah.</translation>
    </message>
    <message>
        <source>Unable to move multiple items to trash</source>
        <comment>IDS_DD_UNABLE_TO_MOVE</comment>
        <translation>Tidak dapat memindahkan beberapa item ke tempat sampah</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to delete this file?</source>
        <comment>IDS_DD_FILE_IS_READ_ONLY</comment>
        <translation>Berkas yang dipilih hanya-baca. 
Yakin ingin menghapus berkas ini?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to delete this folder?</source>
        <comment>IDS_DD_SURE_DELETE_FOLDER</comment>
        <translation>Folder yang dipilih hanya-baca. 
Yakin ingin menghapus folder ini?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to delete the selected items?</source>
        <comment>IDS_DD_READ_ONLY</comment>
        <translation>Item saat ini hanya-baca. 
Yakin ingin menghapus item yang dipilih?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to replace this file?</source>
        <comment>IDS_DD_REPLACE_FILE</comment>
        <translation>Berkas yang dipilih hanya-baca. 
Yakin ingin mengganti berkas ini?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to replace this folder?</source>
        <comment>IDS_DD_SURE_REPLACE_FOLDER</comment>
        <translation>Folder yang dipilih hanya-baca. 
Yakin ingin mengganti folder ini?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to replace the selected items?</source>
        <comment>IDS_DD_READ_REPLACE</comment>
        <translation>Item saat ini hanya-baca. 
Yakin ingin mengganti item yang dipilih?</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>IDS_DD_DELETE</comment>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <comment>IDS_DD_MOVE_TO_TRASH</comment>
        <translation>Pindahkan ke tempat sampah</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DD_CANCEL</comment>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Lewati</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Lewati semua</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ganti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Ganti semua</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Hapus semua</translation>
    </message>
    <message>
        <source>This entry is a link</source>
        <comment>IDS_DD_THIS_ENTRY_LINK</comment>
        <translation>Entri ini adalah tautan</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_DD_COMPUTING</comment>
        <translation>Menghitung...</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nama folder:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nama berkas:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <comment>IDS_DD_DATE_MODIFIED</comment>
        <translation>Tanggal diubah:</translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>IDS_DD_SIZE</comment>
        <translation>Ukuran:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <comment>IDS_DD_FILES_COUNT</comment>
        <translation>Jumlah berkas:</translation>
    </message>
    <message>
        <source>Folders count:</source>
        <comment>IDS_DD_FOLDERS_COUNT</comment>
        <translation>Jumlah folder:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <comment>IDS_DD_TOTAL_SIZE</comment>
        <translation>Ukuran total:</translation>
    </message>
</context>
<context>
    <name>CDesktopOpener</name>
    <message>
        <source>xdg-open crashed</source>
        <translation>xdg-open mogok</translation>
    </message>
    <message>
        <source>xdg-open exited with code %1</source>
        <translation>xdg-open keluar dengan kode %1</translation>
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
        <translation>Sistem Berkas (%1)</translation>
    </message>
    <message>
        <source>%1 Filesystem</source>
        <translation>Sistem Berkas %1</translation>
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
        <translation>Ukuran</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>IDS_DIR_OTHER</comment>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <comment>IDS_DIR_DATE_MODIFIED</comment>
        <translation>Tanggal Diubah</translation>
    </message>
</context>
<context>
    <name>CEncryptionWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation>Peringatan</translation>
    </message>
    <message>
        <source>Archive is partially encrypted.</source>
        <translation>Arsip terenkripsi sebagian.</translation>
    </message>
    <message>
        <source>Some files in this archive are NOT password-protected.</source>
        <translation>Beberapa berkas dalam arsip ini TIDAK dilindungi kata sandi.</translation>
    </message>
    <message>
        <source>Those files could have been added or replaced without proper authorization. </source>
        <translation>Berkas tersebut mungkin telah ditambahkan atau diganti tanpa otorisasi yang sah. </translation>
    </message>
    <message>
        <source>They do not have secure icons and will be highlighted with red color.</source>
        <translation>Berkas tersebut tidak memiliki ikon aman dan akan disorot dengan warna merah.</translation>
    </message>
    <message>
        <source>Thanks for the warning, continue</source>
        <translation>Terima kasih atas peringatannya, lanjutkan</translation>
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
        <translation>Galat</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Ekstrak dan abaikan galat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Show as HTML</source>
        <comment>IDS_PD_HTML</comment>
        <translation>Tampilkan sebagai HTML</translation>
    </message>
</context>
<context>
    <name>CFilePropertiesWindow</name>
    <message>
        <source>properties</source>
        <comment>IDS_FP_PROPERTIES</comment>
        <translation>properti</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_FP_COMPUTING</comment>
        <translation>Menghitung...</translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>IDS_FP_DRIVE</comment>
        <translation>Drive</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_FOLDER</comment>
        <translation>Folder berkas</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_PRPERTIES</comment>
        <translation>Folder berkas</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>IDS_FP_FILE</comment>
        <translation>Berkas %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln berkas</numerusform>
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
        <translation>Berkas sudah ada, ganti?</translation>
    </message>
    <message>
        <source>New file:</source>
        <translation>Berkas baru:</translation>
    </message>
    <message>
        <source>Original file:</source>
        <translation>Berkas asli:</translation>
    </message>
    <message>
        <source>Replace original file 
with new one</source>
        <translation>Ganti berkas asli 
dengan yang baru</translation>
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
        <translation>Pertahankan berkas asli 
dan lewati yang baru</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Lewati</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Lewati semua</translation>
    </message>
    <message>
        <source>Keep original file 
and rename new</source>
        <translation>Pertahankan berkas asli 
dan ubah nama yang baru</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Ubah nama</translation>
    </message>
    <message>
        <source>Rename all</source>
        <translation>Ubah nama semua</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Folder with same name already exists</source>
        <comment>IDS_FRD_DIR_HEADER</comment>
        <translation>Folder dengan nama yang sama sudah ada</translation>
    </message>
    <message>
        <source>Original folder:</source>
        <comment>IDS_FDR_DIR_ORIGINAL_FILE</comment>
        <translation>Folder asli:</translation>
    </message>
    <message>
        <source>Replace original folder 
with new file</source>
        <comment>IDS_FRD_DIR_REPLACE_LABEL</comment>
        <translation>Ganti folder asli 
dengan berkas baru</translation>
    </message>
    <message>
        <source>Keep original folder 
and skip new file</source>
        <comment>IDS_FRD_DIR_KEEP_LABEL</comment>
        <translation>Pertahankan folder asli 
dan lewati berkas baru</translation>
    </message>
    <message>
        <source>Keep original folder 
and rename new file</source>
        <comment>IDS_FRD_DIR_RENAME_LABEL</comment>
        <translation>Pertahankan folder asli 
dan ubah nama berkas baru</translation>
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
        <translation>Anda yakin?</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Nama Folder</translation>
    </message>
    <message>
        <source>Folder already exists.</source>
        <translation>Folder sudah ada.</translation>
    </message>
    <message>
        <source>Extract anyway?</source>
        <translation>Tetap ekstrak?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ya</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Ubah nama</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Batal</translation>
    </message>
    <message>
        <source>Item already exists.</source>
        <comment>IED_ITEM_EXISTS</comment>
        <translation>Item sudah ada.</translation>
    </message>
    <message>
        <source>Replace existing item?</source>
        <comment>IED_QUESTION_REPLACE</comment>
        <translation>Ganti item yang ada?</translation>
    </message>
</context>
<context>
    <name>CMoveFilesDlg</name>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to move this folder?</source>
        <comment>IDS_DD_SURE_MOVE_FOLDER</comment>
        <translation>Folder yang dipilih hanya-baca. 
Yakin ingin memindahkan folder ini?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to move this file?</source>
        <comment>IDS_DD_MOVE_FILE</comment>
        <translation>Berkas yang dipilih hanya-baca. 
Yakin ingin memindahkan berkas ini?</translation>
    </message>
</context>
<context>
    <name>CNewArchiveNameDlg</name>
    <message>
        <source>This archive already exists</source>
        <translation>Arsip ini sudah ada</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nama berkas:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Diubah:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Ukuran:</translation>
    </message>
    <message>
        <source>Suggested name:</source>
        <translation>Nama yang disarankan:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ganti</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Ubah nama</translation>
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
        <translation>Atur tindakan bawaan...</translation>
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
            <numerusform>%n berkas dipilih</numerusform>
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
            <numerusform>%n arsip dipilih</numerusform>
        </translation>
    </message>
    <message>
        <source>Always extract to existing folder</source>
        <translation>Selalu ekstrak ke folder yang ada</translation>
    </message>
    <message>
        <source>View in Zq</source>
        <translation>Lihat di Zq</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Separate Folders</source>
        <translation>Folder Terpisah</translation>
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
        <translation>Folder baru...</translation>
    </message>
    <message>
        <source>Existing folder...</source>
        <translation>Folder yang ada...</translation>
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
        <translation>Di mana saya bisa mendapatkan kata sandi?</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Kata sandi diperlukan</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <comment>IDS_PD_WRONG_PASSWORD</comment>
        <translation>Kata sandi salah, coba lagi</translation>
    </message>
    <message>
        <source>Archive is password protected!</source>
        <comment>IDS_PD_PASSWORD_PROTECTED</comment>
        <translation>Arsip dilindungi kata sandi!</translation>
    </message>
    <message>
        <source>Archive name: </source>
        <comment>IDS_PD_FILENAME</comment>
        <translation>Nama arsip: </translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Nama berkas: </translation>
    </message>
</context>
<context>
    <name>CProgressDlgManager</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Tidak dapat membaca atau menulis berkas</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Terjadi kesalahan dan berkas berikutnya tidak dapat dibuka</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Terjadi kesalahan dan berkas berikutnya tidak dapat dibaca</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Terjadi kesalahan dan berkas berikutnya tidak dapat ditulis</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Dihentikan</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was left unchanged.</source>
        <translation>Arsip &quot;%1&quot; dibiarkan tanpa perubahan.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was not created.</source>
        <translation>Arsip &quot;%1&quot; tidak dibuat.</translation>
    </message>
    <message>
        <source>Files extracted to &quot;%1&quot; before the stop: %2</source>
        <translation>Berkas yang diekstrak ke &quot;%1&quot; sebelum berhenti: %2</translation>
    </message>
    <message>
        <source>Files copied to &quot;%1&quot; before the stop: %2</source>
        <translation>Berkas yang disalin ke &quot;%1&quot; sebelum berhenti: %2</translation>
    </message>
    <message>
        <source>Files moved to &quot;%1&quot; before the stop: %2</source>
        <translation>Berkas yang dipindahkan ke &quot;%1&quot; sebelum berhenti: %2</translation>
    </message>
</context>
<context>
    <name>CRepackDlg</name>
    <message>
        <source>File in the archive has been changed.</source>
        <comment>IDS_RD_WARNING</comment>
        <translation>Berkas dalam arsip telah diubah.</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nama berkas:</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <comment>IDS_RD_ARCNAME</comment>
        <translation>Nama arsip:</translation>
    </message>
    <message>
        <source>Would you like to save the edited file to the archive?</source>
        <comment>IDS_RD_REQUEST</comment>
        <translation>Simpan berkas yang disunting ke arsip?</translation>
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
        <translation>Arsip ini dilindungi kata sandi!</translation>
    </message>
    <message>
        <source>Some files in this archive are protected with password.</source>
        <translation>Beberapa berkas dalam arsip ini dilindungi kata sandi.</translation>
    </message>
    <message>
        <source>Would you like to encrypt these new files you are going to add to the archive?</source>
        <translation>Enkripsi berkas baru yang akan Anda tambahkan ke arsip?</translation>
    </message>
    <message>
        <source>Yes, and I want to use old password</source>
        <translation>Ya, dan saya ingin memakai kata sandi lama</translation>
    </message>
    <message>
        <source>I want to re-encrypt all files with new password</source>
        <translation>Saya ingin mengenkripsi ulang semua berkas dengan kata sandi baru</translation>
    </message>
    <message>
        <source>I want to add new files with their own password</source>
        <translation>Saya ingin menambahkan berkas baru dengan kata sandinya sendiri</translation>
    </message>
    <message>
        <source>Skip encryption, add files without protection</source>
        <translation>Lewati enkripsi, tambahkan berkas tanpa perlindungan</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Tambahkan kata sandi</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Tampilkan kata sandi</translation>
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
        <translation>Kata sandi salah, hanya karakter Latin yang diizinkan</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Kata sandi tidak boleh kosong</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Karakter kata sandi dapat diterima</translation>
    </message>
</context>
<context>
    <name>CScrollImage</name>
    <message>
        <source>%1   [page %2 of %3]</source>
        <translation>%1   [halaman %2 dari %3]</translation>
    </message>
</context>
<context>
    <name>CShowModeButton</name>
    <message>
        <source>Show files in Zq</source>
        <comment>SFM_Zq_MANAGER</comment>
        <translation>Tampilkan berkas di Zq</translation>
    </message>
    <message>
        <source>Show files in File Manager</source>
        <comment>SFM_FILE_MANAGER</comment>
        <translation>Tampilkan berkas di pengelola berkas</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>Test archive</source>
        <translation>Uji arsip</translation>
    </message>
    <message>
        <source>Select another archive</source>
        <translation>Pilih arsip lain</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Telusuri...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Checking archive...</source>
        <translation>Memeriksa arsip...</translation>
    </message>
    <message>
        <source>File is not an archive or is broken.</source>
        <translation>Berkas bukan arsip atau rusak.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Kata sandi tidak valid.</translation>
    </message>
    <message>
        <source>Seems like archive is ok.</source>
        <translation>Tampaknya arsip baik-baik saja.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read.</source>
        <translation>Arsip rusak: &quot;%1&quot; tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read (%2).</source>
        <translation>Arsip rusak: &quot;%1&quot; tidak dapat dibaca (%2).</translation>
    </message>
    <message>
        <source>Archive is damaged. Entries that cannot be read: %1.</source>
        <translation>Arsip rusak. Entri yang tidak dapat dibaca: %1.</translation>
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
        <translation>Eropa Tengah</translation>
    </message>
    <message>
        <source>Southern European</source>
        <translation>Eropa Selatan</translation>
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
        <translation>Kelt</translation>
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
        <translation>Sirilik</translation>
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
        <translation>Tionghoa</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Jepang</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korea</translation>
    </message>
    <message>
        <source>Select codepage</source>
        <translation>Pilih halaman kode</translation>
    </message>
</context>
<context>
    <name>CUnarcMan</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Tidak dapat membaca atau menulis berkas</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Terjadi kesalahan dan berkas berikutnya tidak dapat dibuka</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Terjadi kesalahan dan berkas berikutnya tidak dapat dibaca</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Terjadi kesalahan dan berkas berikutnya tidak dapat ditulis</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Coba lagi</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Batalkan</translation>
    </message>
</context>
<context>
    <name>CUpdateAvailableDlg</name>
    <message>
        <source>Zq update available</source>
        <translation>Pembaruan Zq tersedia</translation>
    </message>
</context>
<context>
    <name>CUpdateChecker</name>
    <message>
        <source>No update server is set up for this installation.</source>
        <translation>Tidak ada server pembaruan yang disiapkan untuk instalasi ini.</translation>
    </message>
    <message>
        <source>This build of Zq has no key to verify updates with.</source>
        <translation>Build Zq ini tidak memiliki kunci untuk memverifikasi pembaruan.</translation>
    </message>
    <message>
        <source>The update server did not answer within a second.</source>
        <translation>Server pembaruan tidak menjawab dalam satu detik.</translation>
    </message>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>Server pembaruan tidak menjawab dalam %1 detik.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>Server pembaruan tidak dapat dihubungi (%1).</translation>
    </message>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation>Server pembaruan menjawab dengan status HTTP %1.</translation>
    </message>
    <message>
        <source>The update server&apos;s answer is not a signed update offer.</source>
        <translation>Jawaban server pembaruan bukan penawaran pembaruan yang ditandatangani.</translation>
    </message>
</context>
<context>
    <name>CUpdateDownloadedDlg</name>
    <message>
        <source>Zq update downloaded</source>
        <translation>Pembaruan Zq telah diunduh</translation>
    </message>
</context>
<context>
    <name>CUpdateUnavailableDlg</name>
    <message>
        <source>Zq Update</source>
        <translation>Pembaruan Zq</translation>
    </message>
    <message>
        <source>You are using the latest version, update is not required.</source>
        <translation>Anda menggunakan versi terbaru, pembaruan tidak diperlukan.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>The check for updates could not be made.</source>
        <translation>Pemeriksaan pembaruan tidak dapat dilakukan.</translation>
    </message>
</context>
<context>
    <name>CUpdater</name>
    <message>
        <source>The update cannot be downloaded: Zq cannot take the lock that keeps downloads apart. Your cache folder may not be yours alone, or another user may hold the lock.</source>
        <translation>Pembaruan tidak dapat diunduh: Zq tidak dapat mengambil kunci yang memisahkan unduhan. Folder cache Anda mungkin bukan milik Anda sendiri, atau pengguna lain memegang kunci tersebut.</translation>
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
        <translation>Tautan simbolik ke berkas</translation>
    </message>
    <message>
        <source>Symbolic link to folder</source>
        <translation>Tautan simbolik ke folder</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Berkas</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Berkas %1</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Zq archive</source>
        <translation>Arsip Zq</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Drive</translation>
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
        <translation>ukuran volume terlalu kecil untuk daftar isi arsip, yang harus muat di volume pertama: pilih ukuran volume paling sedikit %1 KB</translation>
    </message>
</context>
<context>
    <name>CreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <translation>Buat folder baru</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>Masukkan nama folder baru:</translation>
    </message>
    <message>
        <source>Unable to create folder with current name. Please enter new name.</source>
        <translation>Tidak dapat membuat folder dengan nama ini. Masukkan nama baru.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Folder Baru</translation>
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
        <translation>Terjadi kesalahan saat pemrosesan.</translation>
    </message>
    <message>
        <source>An exception occurred during processing.</source>
        <translation>Terjadi pengecualian saat pemrosesan.</translation>
    </message>
    <message>
        <source>Archive is damaged or broken.</source>
        <translation>Arsip rusak.</translation>
    </message>
    <message>
        <source>File too big.</source>
        <translation>Berkas terlalu besar.</translation>
    </message>
    <message>
        <source>Can&apos;t create archive file.</source>
        <translation>Tidak dapat membuat berkas arsip.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Kata sandi salah.</translation>
    </message>
    <message>
        <source>Can&apos;t create file - access denied.</source>
        <translation>Tidak dapat membuat berkas - akses ditolak.</translation>
    </message>
    <message>
        <source>Not enough free space on target disk.</source>
        <translation>Ruang kosong pada disk tujuan tidak cukup.</translation>
    </message>
    <message>
        <source>Archive version isn&apos;t supported by this version of Zq.
 Try to update Zq.</source>
        <translation>Versi arsip ini tidak didukung oleh versi Zq ini.
 Perbarui Zq.</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>Tidak dapat membaca berkas</translation>
    </message>
    <message>
        <source>Can&apos;t write file</source>
        <translation>Tidak dapat menulis berkas</translation>
    </message>
    <message>
        <source>Missing archive parts.</source>
        <translation>Bagian arsip hilang.</translation>
    </message>
    <message>
        <source>Can&apos;t pack archive to itself.</source>
        <translation>Tidak dapat memaketkan arsip ke dalam dirinya sendiri.</translation>
    </message>
    <message>
        <source>This version does not support archiving of links.</source>
        <translation>Versi ini tidak mendukung pengarsipan tautan.</translation>
    </message>
    <message>
        <source>The file is empty. It might have been downloaded incorrectly.</source>
        <translation>Berkas kosong. Mungkin tidak diunduh dengan benar.</translation>
    </message>
    <message>
        <source>The file looks like an HTML document instead of being an archive. It might have been downloaded incorrectly.</source>
        <translation>Berkas tampak seperti dokumen HTML, bukan arsip. Mungkin tidak diunduh dengan benar.</translation>
    </message>
    <message>
        <source>Can&apos;t create target directory.</source>
        <translation>Tidak dapat membuat folder tujuan.</translation>
    </message>
    <message>
        <source>Can&apos;t create target file.</source>
        <translation>Tidak dapat membuat berkas tujuan.</translation>
    </message>
    <message>
        <source>Can&apos;t move target file.</source>
        <translation>Tidak dapat memindahkan berkas tujuan.</translation>
    </message>
    <message>
        <source>Broken alias target.</source>
        <translation>Target tautan tidak ada.</translation>
    </message>
    <message>
        <source>Can&apos;t delete target.</source>
        <translation>Tidak dapat menghapus target.</translation>
    </message>
    <message>
        <source>Can&apos;t create empty archive.</source>
        <translation>Tidak dapat membuat arsip kosong.</translation>
    </message>
    <message>
        <source>Can&apos;t extract encrypted RAR archive: RAR decryption isn&apos;t supported.</source>
        <translation>Tidak dapat mengekstrak arsip RAR terenkripsi: dekripsi RAR tidak didukung.</translation>
    </message>
    <message>
        <source>This archive consists of several parts, each in separate file.</source>
        <translation>Arsip ini terdiri dari beberapa bagian, masing-masing dalam berkas terpisah.</translation>
    </message>
    <message>
        <source>Cannot find some parts of the archive.</source>
        <translation>Beberapa bagian arsip tidak ditemukan.</translation>
    </message>
    <message>
        <source>Try to find missing files and extract again.</source>
        <translation>Temukan berkas yang hilang lalu ekstrak lagi.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Kesalahan!</translation>
    </message>
    <message>
        <source>Cannot extract files from archive.</source>
        <translation>Tidak dapat mengekstrak berkas dari arsip.</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>Arsip tidak dapat dibuka.</translation>
    </message>
</context>
<context>
    <name>FileProperties</name>
    <message>
        <source>File Properties</source>
        <translation>Properti Berkas</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Dasar</translation>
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
        <translation>Ukuran:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Berisi:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Dibuat:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Diubah:</translation>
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
        <translation>Hanya-baca</translation>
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
        <translation>Arsip &quot;%1&quot; tidak dapat diubah di &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>Save the changed archive in another place?</source>
        <translation>Simpan arsip yang diubah di tempat lain?</translation>
    </message>
    <message>
        <source>The archive cannot be changed</source>
        <translation>Arsip tidak dapat diubah</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be saved in &quot;%2&quot;: %3.</source>
        <translation>Arsip &quot;%1&quot; tidak dapat disimpan di &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>Choose another place?</source>
        <translation>Pilih tempat lain?</translation>
    </message>
    <message>
        <source>The archive cannot be saved</source>
        <translation>Arsip tidak dapat disimpan</translation>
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
        <translation>Membuka jendela utama di lokasi terakhir.</translation>
    </message>
    <message>
        <source>The same, with the welcome dialog.</source>
        <translation>Sama, dengan dialog sambutan.</translation>
    </message>
    <message>
        <source>Applies the preferred open action to the file PATH; a folder opens in the main window.</source>
        <translation>Menerapkan tindakan buka pilihan pada berkas PATH; folder dibuka di jendela utama.</translation>
    </message>
    <message>
        <source>Opens FILE in the main window.</source>
        <translation>Membuka FILE di jendela utama.</translation>
    </message>
    <message>
        <source>Extracts the archives into DESTINATION; -SHOW opens it afterwards.</source>
        <translation>Mengekstrak arsip ke DESTINATION; -SHOW membukanya sesudahnya.</translation>
    </message>
    <message>
        <source>Creates ARCHIVE from the sources.</source>
        <translation>Membuat ARCHIVE dari sumber.</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>Menampilkan teks ini.</translation>
    </message>
    <message>
        <source>@LIST names a UTF-8 file with one path a line. Commands, options, /welcome and /view are matched in any letter case.</source>
        <translation>@LIST menunjuk berkas UTF-8 dengan satu jalur per baris. Perintah, opsi, /welcome, dan /view dikenali tanpa membedakan huruf besar dan kecil.</translation>
    </message>
    <message>
        <source>An ARCHIVE or DESTINATION that begins with &quot;*&quot; is chosen in a dialog that starts with the rest.</source>
        <translation>ARCHIVE atau DESTINATION yang diawali &quot;*&quot; dipilih dalam dialog yang dimulai dari sisanya.</translation>
    </message>
</context>
<context>
    <name>ItemFailure</name>
    <message>
        <source>RAR decryption is not available</source>
        <translation>Dekripsi RAR tidak tersedia</translation>
    </message>
    <message>
        <source>the data of this entry is damaged (CRC or size mismatch)</source>
        <translation>data entri ini rusak (CRC atau ukuran tidak cocok)</translation>
    </message>
    <message>
        <source>cannot open an archive part</source>
        <translation>tidak dapat membuka bagian arsip</translation>
    </message>
    <message>
        <source>archive part not open</source>
        <translation>bagian arsip tidak terbuka</translation>
    </message>
    <message>
        <source>cannot read an archive part</source>
        <translation>tidak dapat membaca bagian arsip</translation>
    </message>
    <message>
        <source>damaged headers</source>
        <translation>header rusak</translation>
    </message>
    <message>
        <source>its extended header cannot be read, so its own name is not known</source>
        <translation>header tambahannya tidak dapat dibaca, sehingga namanya sendiri tidak diketahui</translation>
    </message>
    <message>
        <source>a sparse file of a pax archive is not extracted</source>
        <translation>berkas jarang dari arsip pax tidak diekstrak</translation>
    </message>
    <message>
        <source>unsupported compression method</source>
        <translation>metode kompresi tidak didukung</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>kesalahan data</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>kesalahan CRC</translation>
    </message>
    <message>
        <source>its data is not in the archive</source>
        <translation>datanya tidak ada di arsip</translation>
    </message>
    <message>
        <source>unexpected end of data</source>
        <translation>akhir data yang tidak terduga</translation>
    </message>
    <message>
        <source>data after the end of its data</source>
        <translation>ada data setelah akhir datanya</translation>
    </message>
    <message>
        <source>its data is not what the archive says</source>
        <translation>datanya tidak sesuai dengan yang dinyatakan arsip</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>kata sandi salah</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>kesalahan %1</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, which is outside what is extracted</source>
        <translation>tautan ke &quot;%1&quot;, yang berada di luar yang diekstrak</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;: %2</source>
        <translation>tautan ke &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, a file this extraction did not write</source>
        <translation>tautan ke &quot;%1&quot;, berkas yang tidak ditulis oleh ekstraksi ini</translation>
    </message>
    <message>
        <source>self-linked directory</source>
        <translation>folder yang menaut ke dirinya sendiri</translation>
    </message>
    <message>
        <source>%1 bytes read where the archive says %2</source>
        <translation>%1 byte terbaca, sedangkan arsip menyatakan %2</translation>
    </message>
    <message>
        <source>its data overlaps that of &quot;%1&quot;</source>
        <translation>datanya tumpang tindih dengan data &quot;%1&quot;</translation>
    </message>
    <message>
        <source>its local header names it &quot;%1&quot;</source>
        <translation>header lokalnya menamainya &quot;%1&quot;</translation>
    </message>
    <message>
        <source>its data does not decode or fails its check</source>
        <translation>datanya tidak dapat didekode atau gagal dalam pemeriksaan</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored under the same name</source>
        <translation>&quot;%1&quot; disimpan dengan nama yang sama</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>namanya mengandung karakter NUL</translation>
    </message>
    <message>
        <source>its path holds an empty name</source>
        <translation>jalurnya mengandung nama kosong</translation>
    </message>
    <message>
        <source>its path leads outside the destination folder</source>
        <translation>jalurnya mengarah ke luar folder tujuan</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link out of the destination folder</source>
        <translation>jalurnya mengarah melalui tautan simbolik ke luar folder tujuan</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link whose target does not exist</source>
        <translation>jalurnya melalui tautan simbolik yang targetnya tidak ada</translation>
    </message>
    <message>
        <source>devices and FIFOs are not extracted</source>
        <translation>perangkat dan FIFO tidak diekstrak</translation>
    </message>
    <message>
        <source>an earlier item of the same name was extracted and is kept</source>
        <translation>item sebelumnya dengan nama yang sama telah diekstrak dan dipertahankan</translation>
    </message>
    <message>
        <source>a folder holds the name</source>
        <translation>sebuah folder memakai nama itu</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is a file that an earlier item was extracted to, which is kept</source>
        <translation>foldernya &quot;%1&quot; adalah berkas tempat item sebelumnya diekstrak, dan berkas itu dipertahankan</translation>
    </message>
    <message>
        <source>no password was given</source>
        <translation>kata sandi tidak diberikan</translation>
    </message>
    <message>
        <source>password verifier mismatch</source>
        <translation>nilai verifikasi kata sandi tidak cocok</translation>
    </message>
    <message>
        <source>damaged data, or a wrong password</source>
        <translation>data rusak, atau kata sandi salah</translation>
    </message>
    <message>
        <source>%1, or a wrong password</source>
        <translation>%1, atau kata sandi salah</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>header rusak</translation>
    </message>
    <message>
        <source>its extended header is damaged</source>
        <translation>header tambahannya rusak</translation>
    </message>
    <message>
        <source>no tar header before byte %1</source>
        <translation>tidak ada header tar sebelum byte %1</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 pada byte %2</translation>
    </message>
    <message>
        <source>unexpected end of archive</source>
        <translation>akhir arsip yang tidak terduga</translation>
    </message>
    <message>
        <source>unknown file type %1, not extracted</source>
        <translation>jenis berkas tidak dikenal %1, tidak diekstrak</translation>
    </message>
    <message>
        <source>the start of the archive is missing</source>
        <translation>awal arsip hilang</translation>
    </message>
</context>
<context>
    <name>MoveFilesDlg</name>
    <message>
        <source>Move</source>
        <translation>Pindahkan</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Lewati</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Move all</source>
        <translation>Pindahkan semua</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Lewati semua</translation>
    </message>
</context>
<context>
    <name>MyMain</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Berkas tidak dapat dibuka.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Pintasan ini tidak akan berfungsi dengan benar lagi dan akan dihapus dari daftar arsip terbaru.</translation>
    </message>
    <message>
        <source>File or folder &quot;%1&quot; not found.</source>
        <translation>Berkas atau folder &quot;%1&quot; tidak ditemukan.</translation>
    </message>
    <message>
        <source>ZqManager: cannot connect to the X display &quot;%1&quot;.</source>
        <translation>ZqManager: tidak dapat terhubung ke layar X &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>NewArchiveDlg</name>
    <message>
        <source>New archive parameters</source>
        <translation>Parameter arsip baru</translation>
    </message>
    <message>
        <source>Select archive name and options</source>
        <translation>Pilih nama dan opsi arsip</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Telusuri...</translation>
    </message>
    <message>
        <source>Archive format</source>
        <translation>Format arsip</translation>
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
        <translation>Pecah arsip</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Tambahkan kata sandi</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show symbols</source>
        <translation>Tampilkan karakter</translation>
    </message>
    <message>
        <source>Compression mode</source>
        <translation>Mode kompresi</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Opsi lainnya</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Mulai!</translation>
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
        <translation>Pengaturan Zq</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Archive Password</source>
        <translation>Kata Sandi Arsip</translation>
    </message>
    <message>
        <source>This archive is password protected!</source>
        <translation>Arsip ini dilindungi kata sandi!</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <translation>Nama arsip:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nama berkas:</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Untuk melanjutkan, Anda harus meminta kata sandi kepada pembuat arsip.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>tampilkan karakter</translation>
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
        <translation>Verifikasi kata sandi</translation>
    </message>
    <message>
        <source>Verify archive password</source>
        <translation>Verifikasi kata sandi arsip</translation>
    </message>
    <message>
        <source>Entered text does not match archive password</source>
        <translation>Teks yang dimasukkan tidak cocok dengan kata sandi arsip</translation>
    </message>
    <message>
        <source>Please type the password again</source>
        <translation>Ketik kata sandi sekali lagi</translation>
    </message>
    <message>
        <source>This archive will be encrypted with password.</source>
        <translation>Arsip ini akan dienkripsi dengan kata sandi.</translation>
    </message>
    <message>
        <source>You will need to know the password to open the archive later.</source>
        <translation>Anda perlu mengetahui kata sandi untuk membuka arsip nanti.</translation>
    </message>
    <message>
        <source>Please make sure you memorize or write it down somewhere.</source>
        <translation>Pastikan Anda mengingatnya atau mencatatnya di suatu tempat.</translation>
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
        <translation>Arsip (</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Semua berkas</translation>
    </message>
    <message>
        <source>Choose archive</source>
        <comment>IDS_TOOLS_CHOOSE_ARCHIVE</comment>
        <translation>Pilih arsip</translation>
    </message>
    <message>
        <source>bytes</source>
        <comment>IDS_BYTES</comment>
        <translation>bita</translation>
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
        <translation>Mengarsipkan...</translation>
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
        <translation>Menghapus...</translation>
    </message>
    <message>
        <source>Repacking...</source>
        <comment>IDS_BW_REPACKING</comment>
        <translation>Mengemas ulang...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_ARCHIVING_OF</comment>
        <translation>Mengarsipkan (%1 dari %2)...</translation>
    </message>
    <message>
        <source>Extracting (%1 of %2)...</source>
        <comment>IDS_BW_EXTRACTING_OF</comment>
        <translation>Mengekstrak (%1 dari %2)...</translation>
    </message>
    <message>
        <source>Copying (%1 of %2)...</source>
        <comment>IDS_BW_COPYING_OF</comment>
        <translation>Menyalin (%1 dari %2)...</translation>
    </message>
    <message>
        <source>Moving (%1 of %2)...</source>
        <comment>IDS_BW_MOVING_OF</comment>
        <translation>Memindahkan (%1 dari %2)...</translation>
    </message>
    <message>
        <source>Deleting (%1 of %2)...</source>
        <comment>IDS_BW_DELETING_OF</comment>
        <translation>Menghapus (%1 dari %2)...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_REPACKING_OF</comment>
        <translation>Mengarsipkan (%1 dari %2)...</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_ARCHIVING_ONE</comment>
        <translation>Mengarsipkan: %1</translation>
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
        <translation>Menghapus: %1</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_REPACKING_ONE</comment>
        <translation>Mengarsipkan: %1</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <comment>IDS_BW_COMPRESSED_SIZE</comment>
        <translation>Ukuran terkompres:</translation>
    </message>
    <message>
        <source>Extracted size:</source>
        <comment>IDS_BW_EXTRACTED_SIZE</comment>
        <translation>Ukuran terekstrak:</translation>
    </message>
    <message>
        <source>Copied size:</source>
        <comment>IDS_BW_COPIED_SIZE</comment>
        <translation>Ukuran tersalin:</translation>
    </message>
    <message>
        <source>Moved size:</source>
        <comment>IDS_BW_MOVED_SIZE</comment>
        <translation>Ukuran dipindahkan:</translation>
    </message>
    <message>
        <source>Deleted size:</source>
        <comment>IDS_BW_DELETED_SIZE</comment>
        <translation>Ukuran dihapus:</translation>
    </message>
    <message>
        <source>Repacked size:</source>
        <comment>IDS_BW_REPACKED_SIZE</comment>
        <translation>Ukuran dikemas ulang:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <comment>IDS_BW_ORIGINAL_SIZE</comment>
        <translation>Ukuran asli:</translation>
    </message>
    <message>
        <source>Unpacked size:</source>
        <comment>IDS_UNPACKED_SIZE</comment>
        <translation>Ukuran tak terkompres:</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_ARCHIVENG_COMPLETED</comment>
        <translation>Pengarsipan selesai</translation>
    </message>
    <message>
        <source>Extracting completed</source>
        <comment>IDS_BW_EXTRACTING_COMPLETED</comment>
        <translation>Ekstraksi selesai</translation>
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
        <translation>Penghapusan selesai</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_REPACKING_COMPLETED</comment>
        <translation>Pengarsipan selesai</translation>
    </message>
    <message>
        <source>Building files list</source>
        <comment>IDS_FCMW_BUILDING_FILES_LIST</comment>
        <translation>Menyusun daftar berkas</translation>
    </message>
    <message>
        <source>byte</source>
        <comment>IDS_BYTE</comment>
        <translation>bita</translation>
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
        <translation>berkas berubah saat dibaca</translation>
    </message>
</context>
<context>
    <name>SpecialFileKind</name>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>pipa bernama, bukan berkas biasa</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>soket, bukan berkas biasa</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>perangkat karakter, bukan berkas biasa</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>perangkat blok, bukan berkas biasa</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>bukan berkas biasa</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>File name too long</source>
        <translation>Nama berkas terlalu panjang</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Izin ditolak</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operasi tidak diizinkan</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Tidak ada ruang tersisa di perangkat</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Kuota disk terlampaui</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistem berkas hanya-baca</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Tidak ada berkas atau direktori seperti itu</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Bukan direktori</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Adalah direktori</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Berkas sudah ada</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Kesalahan masukan/keluaran</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Terlalu banyak tingkat tautan simbolik</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Berkas terlalu besar</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argumen tidak valid</translation>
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
            <numerusform>dengan %n galat</numerusform>
        </translation>
    </message>
    <message>
        <source>Calculating...</source>
        <comment>IDS_BPD_CALCULATING</comment>
        <translation>Menghitung...</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n menit</numerusform>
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
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>IDS_BPD_PAUSE</comment>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Peringatan</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <comment>IDS_BPD_ARE_YOU_SURE</comment>
        <translation>Yakin ingin membatalkan?</translation>
    </message>
    <message>
        <source>Error extracting %1</source>
        <translation>Galat saat mengekstrak %1</translation>
    </message>
    <message>
        <source>Extraction error</source>
        <translation>Galat ekstraksi</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Kata sandi diperlukan</translation>
    </message>
    <message>
        <source>Finished with errors</source>
        <translation>Selesai dengan kesalahan</translation>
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
        <translation>Ekstrak ke folder &amp;baru...</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zip&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Buat arsip &quot;%1.&amp;zip&quot;</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zq&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_Zq</comment>
        <translation>Buat arsip &quot;%1.&amp;zq&quot;</translation>
    </message>
    <message>
        <source>Create custom &amp;archive...</source>
        <comment>IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE</comment>
        <translation>Buat &amp;arsip khusus...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>IDS_DRAG_DROP_COPY</comment>
        <translation>&amp;Salin</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <comment>IDS_DRAG_DROP_MOVE</comment>
        <translation>&amp;Pindahkan</translation>
    </message>
    <message>
        <source>Create &amp;shortcut here</source>
        <comment>IDS_DRAG_DROP_CREATE_LINK_HERE</comment>
        <translation>Buat pin&amp;tasan di sini</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Can&apos;t rename &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_CANNOTRENAME</comment>
        <translation>Tidak dapat mengubah nama &lt;</translation>
    </message>
    <message>
        <source>&gt; to &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_TO</comment>
        <translation>&gt; menjadi &lt;</translation>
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
        <translation>Perangkat</translation>
    </message>
    <message>
        <source>Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files</source>
        <comment>IDS_STATUS_BAR_STR</comment>
        <translation>Dipilih    %1    dalam    %2    item.        Semua:    %3    folder    %4   dalam    %5    berkas</translation>
    </message>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Di mana saya bisa mendapatkan kata sandi?</translation>
    </message>
    <message>
        <source>Choose files</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_FILES</comment>
        <translation>Pilih berkas</translation>
    </message>
    <message>
        <source>The archive the items were copied from cannot be opened.</source>
        <translation>Arsip asal item yang disalin tidak dapat dibuka.</translation>
    </message>
    <message>
        <source>The copied items are no longer in the archive.</source>
        <translation>Item yang disalin tidak lagi ada di arsip.</translation>
    </message>
    <message>
        <source>&amp;System menu</source>
        <comment>IDS_Zq_ARC_SYSTEM_MENU</comment>
        <translation>Menu &amp;sistem</translation>
    </message>
    <message>
        <source>Extract to separate folders</source>
        <comment>IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Ekstrak ke folder terpisah</translation>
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
        <translation>Pilih folder ekstraksi</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>IDS_ZqARCCLASS_NEW_FOLDER</comment>
        <translation>Folder Baru</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>IDS_Zq_ARC_CLASS_WARNING</comment>
        <translation>Peringatan</translation>
    </message>
    <message>
        <source>No program could open the file.</source>
        <translation>Tidak ada program yang dapat membuka berkas.</translation>
    </message>
    <message>
        <source>The file browser could not be started.</source>
        <translation>Peramban berkas tidak dapat dijalankan.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Galat</translation>
    </message>
    <message>
        <source>The terminal could not be started.</source>
        <translation>Terminal tidak dapat dijalankan.</translation>
    </message>
    <message>
        <source>External editor is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_EDITOR_MISSING</comment>
        <translation>Penyunting eksternal belum ada. Siapkan sekarang?</translation>
    </message>
    <message>
        <source>External viewer is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_VIEWER_MISSING</comment>
        <translation>Penampil eksternal belum ada. Siapkan sekarang?</translation>
    </message>
    <message>
        <source>The external editor could not be started.</source>
        <translation>Penyunting eksternal tidak dapat dijalankan.</translation>
    </message>
    <message>
        <source>The external viewer could not be started.</source>
        <translation>Penampil eksternal tidak dapat dijalankan.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Berkas tidak dapat dibuka.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Pintasan ini tidak akan berfungsi dengan benar lagi dan akan dihapus dari daftar arsip terbaru.</translation>
    </message>
    <message>
        <source>Path is not correct</source>
        <translation>Jalur tidak benar</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <comment>IDS_PDF_WRONG_PASSWORD</comment>
        <translation>Kata sandi salah</translation>
    </message>
    <message>
        <source>Cannot open file, the password does not match</source>
        <comment>IDS_PDF_PASSWORD_DOES_NOT_MATCH</comment>
        <translation>Tidak dapat membuka berkas, kata sandi tidak cocok</translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Nama berkas: </translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>IDS_PREVIEW_FILE_NAME</comment>
        <translation>Nama berkas:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <comment>IDS_PREVIEW_FOLDER_NAME</comment>
        <translation>Nama folder:</translation>
    </message>
    <message>
        <source>Save the new archive as</source>
        <translation>Simpan arsip baru sebagai</translation>
    </message>
    <message>
        <source>The changed file was not saved into the archive. Your changes are kept in &quot;%1&quot;; you will be asked again when you return to this window.</source>
        <comment>IDS_EDITED_FILE_NOT_SAVED</comment>
        <translation>Berkas yang diubah tidak disimpan ke arsip. Perubahan Anda disimpan di &quot;%1&quot;; Anda akan ditanya lagi saat kembali ke jendela ini.</translation>
    </message>
    <message>
        <source>Extract</source>
        <comment>IDS_EXTRACT_ZqARCClass</comment>
        <translation>Ekstrak</translation>
    </message>
    <message>
        <source>Extract %1 archives</source>
        <comment>IDS_EXTRACT_ITEMS</comment>
        <translation>Ekstrak %1 arsip</translation>
    </message>
    <message>
        <source>Separate folders</source>
        <comment>IDS_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Folder terpisah</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>IDS_ACTIONS_ADD</comment>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>&amp;Add to archive</source>
        <comment>IDS_ACTIONS_ADD_TO_ARC</comment>
        <translation>T&amp;ambahkan ke arsip</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>IDS_MAIN_TOOL_BAR_ADD_ICON</comment>
        <translation>Buat</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <comment>IDS_CREATE_ARCHIVE_MENU_BAR</comment>
        <translation>Buat &amp;arsip</translation>
    </message>
    <message>
        <source>Codepage: %1</source>
        <comment>IDS_Zq_ARC_CLASS_CODEPAGE</comment>
        <translation>Halaman kode: %1</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>IDS_SHOW_PREVIEW</comment>
        <translation>Tampilkan pratinjau</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <comment>IDS_HIDE_PREVIEW</comment>
        <translation>Sembunyikan pratinjau</translation>
    </message>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot;: the folder &quot;%2&quot; cannot be written.</source>
        <translation>Tidak dapat membuat folder &quot;%1&quot;: folder &quot;%2&quot; tidak dapat ditulisi.</translation>
    </message>
    <message>
        <source>Damaged entries: %1</source>
        <translation>Entri yang rusak: %1</translation>
    </message>
    <message>
        <source>Waiting for another operation on this archive to end</source>
        <translation>Menunggu operasi lain pada arsip ini selesai</translation>
    </message>
    <message>
        <source>Another operation is using this archive</source>
        <translation>Operasi lain sedang menggunakan arsip ini</translation>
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
        <translation>Ukuran</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Diubah</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>Packed</source>
        <translation>Terkompres</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Aman</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Sembunyikan</translation>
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
        <translation>Nama berkas:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <translation>Tanggal diubah:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Ukuran:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pratinjau</translation>
    </message>
    <message>
        <source>Auto-preview</source>
        <translation>Pratinjau otomatis</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Jalankan</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <translation>Kata sandi salah, coba lagi</translation>
    </message>
    <message>
        <source>To continue you have to ask the PDF&apos;s creator for the password.</source>
        <translation>Untuk melanjutkan, Anda harus meminta kata sandi kepada pembuat PDF.</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Untuk melanjutkan, Anda harus meminta kata sandi kepada pembuat arsip.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>tampilkan karakter</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Memuat...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Berkas</translation>
    </message>
    <message>
        <source>Recent archives</source>
        <translation>Arsip terbaru</translation>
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
        <translation>Ba&amp;ntuan</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Bilah alat</translation>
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
        <translation>Buat</translation>
    </message>
    <message>
        <source>Create archive</source>
        <translation>Buat arsip</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Extract Selected</source>
        <translation>Ekstrak yang Dipilih</translation>
    </message>
    <message>
        <source>&amp;About Zq</source>
        <translation>&amp;Tentang Zq</translation>
    </message>
    <message>
        <source>About Zq</source>
        <translation>Tentang Zq</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Keluar</translation>
    </message>
    <message>
        <source>&amp;Open archive</source>
        <translation>B&amp;uka arsip</translation>
    </message>
    <message>
        <source>Open archive</source>
        <translation>Buka arsip</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <translation>Buat &amp;arsip</translation>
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
        <translation>Ekstrak arsip</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Asosiasi Berkas</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>&amp;Periksa pembaruan</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Periksa pembaruan</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Ubah nama</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Ubah nama</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Hapus</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>&amp;Create new folder</source>
        <translation>Buat &amp;folder baru</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Buat folder baru</translation>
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
        <translation>Pengatu&amp;ran</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Umpan balik</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Kirim umpan balik</translation>
    </message>
    <message>
        <source>&amp;Tell us what you think</source>
        <translation>&amp;Beri tahu pendapat Anda</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Beri tahu pendapat Anda</translation>
    </message>
    <message>
        <source>Propertie&amp;s</source>
        <translation>Pr&amp;operti</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Properti</translation>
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
        <translation>Tem&amp;pel</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Tempel</translation>
    </message>
    <message>
        <source>Ref&amp;resh</source>
        <translation>Se&amp;garkan</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Segarkan</translation>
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
        <translation>Khusus...</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Folder baru</translation>
    </message>
    <message>
        <source>Extract to new folder</source>
        <translation>Ekstrak ke folder baru</translation>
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
        <translation>Tampilkan di pe&amp;ramban berkas</translation>
    </message>
    <message>
        <source>Show in file browser</source>
        <translation>Tampilkan di peramban berkas</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Test archive</source>
        <translation>U&amp;ji arsip</translation>
    </message>
    <message>
        <source>Test archive</source>
        <translation>Uji arsip</translation>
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
        <translation>Hitung ukuran folder</translation>
    </message>
    <message>
        <source>Name in Standard Folder</source>
        <translation>Nama di Folder Standar</translation>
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
        <translation>Kirim Umpan Balik</translation>
    </message>
    <message>
        <source>Show Content</source>
        <translation>Tampilkan Isi</translation>
    </message>
    <message>
        <source>Delete permane&amp;ntly</source>
        <translation>Hapus perma&amp;nen</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Open in external viewer</source>
        <translation>Buka di penampil eksternal</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open in external editor</source>
        <translation>Buka di penyunting eksternal</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Ekstrak dan abaikan galat</translation>
    </message>
    <message>
        <source>Create &amp;separate archive for each folder</source>
        <translation>Buat arsip &amp;terpisah untuk setiap folder</translation>
    </message>
    <message>
        <source>Create separate archives for each folder</source>
        <translation>Buat arsip terpisah untuk setiap folder</translation>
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
        <translation>Folder saat ini</translation>
    </message>
    <message>
        <source>Extract to current folder</source>
        <translation>Ekstrak ke folder saat ini</translation>
    </message>
    <message>
        <source>Archive name folder</source>
        <translation>Folder nama arsip</translation>
    </message>
    <message>
        <source>Extract to custom folder</source>
        <translation>Ekstrak ke folder khusus</translation>
    </message>
    <message>
        <source>Extract to name</source>
        <translation>Ekstrak ke nama</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <translation>Sembunyikan pratinjau</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>EULA &amp;&amp; Privacy Policy</source>
        <translation>EULA &amp;&amp; Kebijakan Privasi</translation>
    </message>
</context>
<context>
    <name>ZqDragMimeData</name>
    <message>
        <source>The drop was given up</source>
        <translation>Penjatuhan dibatalkan</translation>
    </message>
    <message>
        <source>The program the items were dropped on stopped waiting for them before they were extracted, and received none of them.</source>
        <translation>Program tempat item dijatuhkan berhenti menunggu sebelum item diekstrak, dan tidak menerima satu pun.</translation>
    </message>
</context>
</TS>
