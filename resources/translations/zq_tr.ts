<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Zq</source>
        <translation>Zq Hakkında</translation>
    </message>
    <message>
        <source>Zq</source>
        <translation>Zq</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>BaseProgressDlg</name>
    <message>
        <source>Archiving...    Completed</source>
        <translation>Sıkıştırılıyor...    Tamamlandı</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Geçen süre:</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation>Kalan süre:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>Özgün boyut:</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <translation>Sıkıştırılmış boyut:</translation>
    </message>
    <message>
        <source>close this window when finished</source>
        <translation>bittiğinde bu pencereyi kapat</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Simge durumuna küçült</translation>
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
        <translation>arşiv</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Parola yanlış, yalnızca Latin karakterler kabul edilir</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>IDS_STORE</comment>
        <translation>Depola</translation>
    </message>
    <message>
        <source>Smart</source>
        <comment>IDS_SMART</comment>
        <translation>Akıllı</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>IDS_CLASSIC</comment>
        <translation>Klasik</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>IDS_MAXIMUM</comment>
        <translation>En yüksek</translation>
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
        <translation>Boyut 64kb ile 10^20 - 1 arasında bir tam sayı olmalıdır.
KB, MB, GB, TB eklerini kullanabilirsiniz.</translation>
    </message>
    <message>
        <source>Choose archive target directory</source>
        <comment>IDS_AD_CHOOSE_ARCHIVE_TARGET</comment>
        <translation>Arşivin hedef klasörünü seçin</translation>
    </message>
    <message>
        <source>Less options</source>
        <comment>IDS_LESS_OPTIONS</comment>
        <translation>Daha az seçenek</translation>
    </message>
    <message>
        <source>More options</source>
        <comment>IDS_MORE_OPTIONS</comment>
        <translation>Daha fazla seçenek</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Invalid size.
Note: volume size should be an integer
between 64kb and 10^20 - 1 bytes.</source>
        <comment>IDS_AD_INVALID_SIZE</comment>
        <translation>Geçersiz boyut.
Not: Birim boyutu 64kb ile 10^20 - 1 bayt
arasında bir tam sayı olmalıdır.</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <comment>IDS_ARC_DLG_1</comment>
        <translation>Parola yanlış, yalnızca Latin karakterler kabul edilir</translation>
    </message>
    <message>
        <source>This version of Zq does not support Unicode passwords for ZIP.</source>
        <comment>IDS_ARC_DLG_2</comment>
        <translation>Bu Zq sürümü ZIP için Unicode parolaları desteklemiyor.</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Parola karakterleri kabul edilebilir</translation>
    </message>
</context>
<context>
    <name>CArchiveContentWidget</name>
    <message>
        <source>Not-Protected</source>
        <translation>Korumasız</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Korumalı</translation>
    </message>
</context>
<context>
    <name>CArchiveRebuild</name>
    <message>
        <source>1 entry could not be read, the archive was left as it was</source>
        <translation>1 öge okunamadı, arşiv olduğu gibi bırakıldı</translation>
    </message>
    <message>
        <source>%1 entries could not be read, the archive was left as it was</source>
        <translation>%1 öge okunamadı, arşiv olduğu gibi bırakıldı</translation>
    </message>
    <message>
        <source>the archive was left as it was</source>
        <translation>arşiv olduğu gibi bırakıldı</translation>
    </message>
</context>
<context>
    <name>CAskRepackDlg</name>
    <message>
        <source>Cannot edit %1 archive</source>
        <translation>%1 arşivi düzenlenemiyor</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <translation>Rar arşivleri değiştirilemez veya düzenlenemez.
Bu, rar lisansının getirdiği yasal bir kısıtlamadır.
Ne yazık ki bu konuda yapabileceğimiz bir şey yok.

Bunun yerine bu arşivi .zq veya .zip biçimine dönüştürebilirsiniz,
tüm değişiklikler yeni dosyaya kaydedilir.</translation>
    </message>
    <message>
        <source>Save as .zq</source>
        <translation>.zq olarak kaydet</translation>
    </message>
    <message>
        <source>Save as .zip</source>
        <translation>.zip olarak kaydet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Cannot edit %1 archive</source>
        <comment>IDS_ASKREP_TITLE</comment>
        <translation>%1 arşivi düzenlenemiyor</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_DESCRIPTION</comment>
        <translation>Rar arşivleri değiştirilemez veya düzenlenemez.
Bu, rar lisansının getirdiği yasal bir kısıtlamadır.
Ne yazık ki bu konuda yapabileceğimiz bir şey yok.

Bunun yerine bu arşivi .zq veya .zip biçimine dönüştürebilirsiniz,
tüm değişiklikler yeni dosyaya kaydedilir.</translation>
    </message>
    <message>
        <source>%1 archive cannot be modified or edited.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_NOTRAR_DESCRIPTION</comment>
        <translation>%1 arşivleri değiştirilemez veya düzenlenemez.

Bunun yerine bu arşivi .zq veya .zip biçimine dönüştürebilirsiniz,
tüm değişiklikler yeni dosyaya kaydedilir.</translation>
    </message>
</context>
<context>
    <name>CCmdProcessor</name>
    <message>
        <source>Choose extraction directory</source>
        <translation>Çıkarılacak klasörü seçin</translation>
    </message>
</context>
<context>
    <name>CCreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <comment>IDS_CREATE_NEW_FOLDER_TITLE</comment>
        <translation>Yeni klasör oluştur</translation>
    </message>
</context>
<context>
    <name>CDeleteFilesDlg</name>
    <message>
        <source>Are you sure you want to delete selected file?</source>
        <comment>IDS_DD_SURE_TO_DELETE_FILE</comment>
        <translation>Seçili dosyayı silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected folder?</source>
        <comment>IDS_DD_DELETE_SEL_FOLDER</comment>
        <translation>Seçili klasörü silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <comment>IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS</comment>
        <translation>Seçili öğeleri silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Unable to delete file.</source>
        <comment>IDS_DD_UDELETE_FILE</comment>
        <translation>Dosya silinemiyor.</translation>
    </message>
    <message>
        <source>Unable to delete folder.</source>
        <comment>IDS_DD_UNDELETE_FOLDER</comment>
        <translation>Klasör silinemiyor.</translation>
    </message>
    <message>
        <source>Unable to delete multiple items</source>
        <comment>IDS_DD_UNABLE_TO_DELETE_MUL_TEMS</comment>
        <translation>Birden çok öğe silinemiyor</translation>
    </message>
    <message>
        <source>Unable to move file to the trash.</source>
        <comment>IDS_DD_UNMOVE_TO_TRASH_FILE</comment>
        <translation>Dosya çöp kutusuna taşınamıyor.</translation>
    </message>
    <message>
        <source>Unable to move folder to the trash.</source>
        <comment>IDS_UN_MOVE_TO_TRASH</comment>
        <translation>Klasör çöp kutusuna taşınamıyor.</translation>
    </message>
    <message>
        <source>Unable to move multiple items to trash</source>
        <comment>IDS_DD_UNABLE_TO_MOVE</comment>
        <translation>Birden çok öğe çöp kutusuna taşınamıyor</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to delete this file?</source>
        <comment>IDS_DD_FILE_IS_READ_ONLY</comment>
        <translation>Seçili dosya salt okunur. 
Bu dosyayı silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to delete this folder?</source>
        <comment>IDS_DD_SURE_DELETE_FOLDER</comment>
        <translation>Seçili klasör salt okunur. 
Bu klasörü silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to delete the selected items?</source>
        <comment>IDS_DD_READ_ONLY</comment>
        <translation>Geçerli öğeler salt okunur. 
Seçili öğeleri silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to replace this file?</source>
        <comment>IDS_DD_REPLACE_FILE</comment>
        <translation>Seçili dosya salt okunur. 
Bu dosyayı değiştirmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to replace this folder?</source>
        <comment>IDS_DD_SURE_REPLACE_FOLDER</comment>
        <translation>Seçili klasör salt okunur. 
Bu klasörü değiştirmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to replace the selected items?</source>
        <comment>IDS_DD_READ_REPLACE</comment>
        <translation>Geçerli öğeler salt okunur. 
Seçili öğeleri değiştirmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>IDS_DD_DELETE</comment>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <comment>IDS_DD_MOVE_TO_TRASH</comment>
        <translation>Çöp kutusuna taşı</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DD_CANCEL</comment>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Tümünü atla</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Tümünü değiştir</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Tümünü sil</translation>
    </message>
    <message>
        <source>This entry is a link</source>
        <comment>IDS_DD_THIS_ENTRY_LINK</comment>
        <translation>Bu öğe bir bağlantıdır</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_DD_COMPUTING</comment>
        <translation>Hesaplanıyor...</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Klasör adı:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dosya adı:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <comment>IDS_DD_DATE_MODIFIED</comment>
        <translation>Değiştirilme tarihi:</translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>IDS_DD_SIZE</comment>
        <translation>Boyut:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <comment>IDS_DD_FILES_COUNT</comment>
        <translation>Dosya sayısı:</translation>
    </message>
    <message>
        <source>Folders count:</source>
        <comment>IDS_DD_FOLDERS_COUNT</comment>
        <translation>Klasör sayısı:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <comment>IDS_DD_TOTAL_SIZE</comment>
        <translation>Toplam boyut:</translation>
    </message>
</context>
<context>
    <name>CDesktopOpener</name>
    <message>
        <source>xdg-open crashed</source>
        <translation>xdg-open çöktü</translation>
    </message>
    <message>
        <source>xdg-open exited with code %1</source>
        <translation>xdg-open %1 koduyla sonlandı</translation>
    </message>
</context>
<context>
    <name>CDirArchHelper</name>
    <message>
        <source>Computer</source>
        <comment>IDS_DIR_COMPUTER</comment>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>File System (%1)</source>
        <comment>IDS_DIR_FILE_SYSTEM</comment>
        <translation>Dosya sistemi (%1)</translation>
    </message>
    <message>
        <source>%1 Filesystem</source>
        <translation>%1 dosya sistemi</translation>
    </message>
</context>
<context>
    <name>CDirArchItemModel</name>
    <message>
        <source>Name</source>
        <comment>IDS_DIR_NAME</comment>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>IDS_DIR_SIZE</comment>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>IDS_DIR_OTHER</comment>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <comment>IDS_DIR_DATE_MODIFIED</comment>
        <translation>Değiştirilme tarihi</translation>
    </message>
</context>
<context>
    <name>CEncryptionWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Archive is partially encrypted.</source>
        <translation>Arşiv kısmen şifrelenmiş.</translation>
    </message>
    <message>
        <source>Some files in this archive are NOT password-protected.</source>
        <translation>Bu arşivdeki bazı dosyalar parola ile korunmuyor.</translation>
    </message>
    <message>
        <source>Those files could have been added or replaced without proper authorization. </source>
        <translation>Bu dosyalar gerekli yetki olmadan eklenmiş veya değiştirilmiş olabilir. </translation>
    </message>
    <message>
        <source>They do not have secure icons and will be highlighted with red color.</source>
        <translation>Bunların güvenlik simgesi yoktur ve kırmızı renkle vurgulanır.</translation>
    </message>
    <message>
        <source>Thanks for the warning, continue</source>
        <translation>Uyarı için teşekkürler, devam et</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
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
        <translation>Hata</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Çıkar ve hataları yok say</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Show as HTML</source>
        <comment>IDS_PD_HTML</comment>
        <translation>HTML olarak göster</translation>
    </message>
</context>
<context>
    <name>CFilePropertiesWindow</name>
    <message>
        <source>properties</source>
        <comment>IDS_FP_PROPERTIES</comment>
        <translation>özellikler</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_FP_COMPUTING</comment>
        <translation>Hesaplanıyor...</translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>IDS_FP_DRIVE</comment>
        <translation>Sürücü</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_FOLDER</comment>
        <translation>Dosya klasörü</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_PRPERTIES</comment>
        <translation>Dosya klasörü</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>IDS_FP_FILE</comment>
        <translation>%1 dosyası</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln dosya</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln klasör</numerusform>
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
        <translation>Dosya zaten var, değiştirilsin mi?</translation>
    </message>
    <message>
        <source>New file:</source>
        <translation>Yeni dosya:</translation>
    </message>
    <message>
        <source>Original file:</source>
        <translation>Özgün dosya:</translation>
    </message>
    <message>
        <source>Replace original file 
with new one</source>
        <translation>Özgün dosyayı 
yenisiyle değiştir</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Tümünü değiştir</translation>
    </message>
    <message>
        <source>Keep original file 
and skip new</source>
        <translation>Özgün dosyayı koru 
ve yenisini atla</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Tümünü atla</translation>
    </message>
    <message>
        <source>Keep original file 
and rename new</source>
        <translation>Özgün dosyayı koru 
ve yenisini yeniden adlandır</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Rename all</source>
        <translation>Tümünü yeniden adlandır</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Folder with same name already exists</source>
        <comment>IDS_FRD_DIR_HEADER</comment>
        <translation>Aynı ada sahip bir klasör zaten var</translation>
    </message>
    <message>
        <source>Original folder:</source>
        <comment>IDS_FDR_DIR_ORIGINAL_FILE</comment>
        <translation>Özgün klasör:</translation>
    </message>
    <message>
        <source>Replace original folder 
with new file</source>
        <comment>IDS_FRD_DIR_REPLACE_LABEL</comment>
        <translation>Özgün klasörü 
yeni dosyayla değiştir</translation>
    </message>
    <message>
        <source>Keep original folder 
and skip new file</source>
        <comment>IDS_FRD_DIR_KEEP_LABEL</comment>
        <translation>Özgün klasörü koru 
ve yeni dosyayı atla</translation>
    </message>
    <message>
        <source>Keep original folder 
and rename new file</source>
        <comment>IDS_FRD_DIR_RENAME_LABEL</comment>
        <translation>Özgün klasörü koru 
ve yeni dosyayı yeniden adlandır</translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>Zq Help</source>
        <translation>Zq Yardım</translation>
    </message>
</context>
<context>
    <name>CItemExistsDlg</name>
    <message>
        <source>Are you sure?</source>
        <translation>Emin misiniz?</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Klasör adı</translation>
    </message>
    <message>
        <source>Folder already exists.</source>
        <translation>Klasör zaten var.</translation>
    </message>
    <message>
        <source>Extract anyway?</source>
        <translation>Yine de çıkarılsın mı?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Yeniden adlandır</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>İ&amp;ptal</translation>
    </message>
    <message>
        <source>Item already exists.</source>
        <comment>IED_ITEM_EXISTS</comment>
        <translation>Öğe zaten var.</translation>
    </message>
    <message>
        <source>Replace existing item?</source>
        <comment>IED_QUESTION_REPLACE</comment>
        <translation>Var olan öğe değiştirilsin mi?</translation>
    </message>
</context>
<context>
    <name>CMoveFilesDlg</name>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to move this folder?</source>
        <comment>IDS_DD_SURE_MOVE_FOLDER</comment>
        <translation>Seçili klasör salt okunur. 
Bu klasörü taşımak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to move this file?</source>
        <comment>IDS_DD_MOVE_FILE</comment>
        <translation>Seçili dosya salt okunur. 
Bu dosyayı taşımak istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>CNewArchiveNameDlg</name>
    <message>
        <source>This archive already exists</source>
        <translation>Bu arşiv zaten var</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dosya adı:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Değiştirilme:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Boyut:</translation>
    </message>
    <message>
        <source>Suggested name:</source>
        <translation>Önerilen ad:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>COpenActionDlg</name>
    <message>
        <source>Remember my choice and never ask again</source>
        <translation>Seçimimi hatırla ve bir daha sorma</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Set default action...</source>
        <comment>IDS_OPENACTIONDLG_CPP_OA_LINK</comment>
        <translation>Varsayılan eylemi ayarla...</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) selected</source>
        <translation>
            <numerusform>%n klasör seçildi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>%n dosya seçildi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>%n öğe seçildi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archive(s) selected</source>
        <translation>
            <numerusform>%n arşiv seçildi</numerusform>
        </translation>
    </message>
    <message>
        <source>Always extract to existing folder</source>
        <translation>Her zaman var olan klasöre çıkar</translation>
    </message>
    <message>
        <source>View in Zq</source>
        <translation>Zq ile görüntüle</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Separate Folders</source>
        <translation>Ayrı klasörler</translation>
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
        <translation>Yeni klasör...</translation>
    </message>
    <message>
        <source>Existing folder...</source>
        <translation>Var olan klasör...</translation>
    </message>
    <message>
        <source>Extract to </source>
        <translation>Şuraya çıkar </translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Parolayı nereden alabilirim?</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Parola gerekli</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <comment>IDS_PD_WRONG_PASSWORD</comment>
        <translation>Parola yanlış, yeniden deneyin</translation>
    </message>
    <message>
        <source>Archive is password protected!</source>
        <comment>IDS_PD_PASSWORD_PROTECTED</comment>
        <translation>Arşiv parola korumalı!</translation>
    </message>
    <message>
        <source>Archive name: </source>
        <comment>IDS_PD_FILENAME</comment>
        <translation>Arşiv adı: </translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Dosya adı: </translation>
    </message>
</context>
<context>
    <name>CProgressDlgManager</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Dosya okunamıyor veya yazılamıyor</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Bir sorun oluştu ve sonraki dosya açılamıyor</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Bir sorun oluştu ve sonraki dosya okunamıyor</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Bir sorun oluştu ve sonraki dosya yazılamıyor</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Durduruldu</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was left unchanged.</source>
        <translation>&quot;%1&quot; arşivi değiştirilmeden bırakıldı.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was not created.</source>
        <translation>&quot;%1&quot; arşivi oluşturulmadı.</translation>
    </message>
    <message>
        <source>Files extracted to &quot;%1&quot; before the stop: %2</source>
        <translation>Durdurulmadan önce &quot;%1&quot; konumuna çıkarılan dosyalar: %2</translation>
    </message>
    <message>
        <source>Files copied to &quot;%1&quot; before the stop: %2</source>
        <translation>Durdurulmadan önce &quot;%1&quot; konumuna kopyalanan dosyalar: %2</translation>
    </message>
    <message>
        <source>Files moved to &quot;%1&quot; before the stop: %2</source>
        <translation>Durdurulmadan önce &quot;%1&quot; konumuna taşınan dosyalar: %2</translation>
    </message>
</context>
<context>
    <name>CRepackDlg</name>
    <message>
        <source>File in the archive has been changed.</source>
        <comment>IDS_RD_WARNING</comment>
        <translation>Arşivdeki bir dosya değiştirildi.</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dosya adı:</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <comment>IDS_RD_ARCNAME</comment>
        <translation>Arşiv adı:</translation>
    </message>
    <message>
        <source>Would you like to save the edited file to the archive?</source>
        <comment>IDS_RD_REQUEST</comment>
        <translation>Düzenlenen dosyayı arşive kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>CRepackProtectedDlg</name>
    <message>
        <source>This archive is password protected!</source>
        <translation>Bu arşiv parola korumalı!</translation>
    </message>
    <message>
        <source>Some files in this archive are protected with password.</source>
        <translation>Bu arşivdeki bazı dosyalar parola ile korunuyor.</translation>
    </message>
    <message>
        <source>Would you like to encrypt these new files you are going to add to the archive?</source>
        <translation>Arşive ekleyeceğiniz yeni dosyaları şifrelemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Yes, and I want to use old password</source>
        <translation>Evet, eski parolayı kullanmak istiyorum</translation>
    </message>
    <message>
        <source>I want to re-encrypt all files with new password</source>
        <translation>Tüm dosyaları yeni parolayla yeniden şifrelemek istiyorum</translation>
    </message>
    <message>
        <source>I want to add new files with their own password</source>
        <translation>Yeni dosyaları kendi parolalarıyla eklemek istiyorum</translation>
    </message>
    <message>
        <source>Skip encryption, add files without protection</source>
        <translation>Şifrelemeyi atla, dosyaları korumasız ekle</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Parola ekle</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Parolayı göster</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Parola yanlış, yalnızca Latin karakterler kabul edilir</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Parola boş olamaz</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Parola karakterleri kabul edilebilir</translation>
    </message>
</context>
<context>
    <name>CScrollImage</name>
    <message>
        <source>%1   [page %2 of %3]</source>
        <translation>%1   [sayfa %2 / %3]</translation>
    </message>
</context>
<context>
    <name>CShowModeButton</name>
    <message>
        <source>Show files in Zq</source>
        <comment>SFM_Zq_MANAGER</comment>
        <translation>Dosyaları Zq ile göster</translation>
    </message>
    <message>
        <source>Show files in File Manager</source>
        <comment>SFM_FILE_MANAGER</comment>
        <translation>Dosyaları dosya yöneticisinde göster</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>Test archive</source>
        <translation>Arşivi sına</translation>
    </message>
    <message>
        <source>Select another archive</source>
        <translation>Başka bir arşiv seç</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gözat...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Checking archive...</source>
        <translation>Arşiv denetleniyor...</translation>
    </message>
    <message>
        <source>File is not an archive or is broken.</source>
        <translation>Dosya bir arşiv değil veya bozuk.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Geçersiz parola.</translation>
    </message>
    <message>
        <source>Seems like archive is ok.</source>
        <translation>Arşiv sorunsuz görünüyor.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read.</source>
        <translation>Arşiv bozuk: &quot;%1&quot; okunamıyor.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read (%2).</source>
        <translation>Arşiv bozuk: &quot;%1&quot; okunamıyor (%2).</translation>
    </message>
    <message>
        <source>Archive is damaged. Entries that cannot be read: %1.</source>
        <translation>Arşiv bozuk. Okunamayan öğeler: %1.</translation>
    </message>
    <message>
        <source>Entries that cannot be read: %1.</source>
        <translation>Okunamayan öğeler: %1.</translation>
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
        <translation>Batı</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Orta Avrupa</translation>
    </message>
    <message>
        <source>Southern European</source>
        <translation>Güney Avrupa</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Baltık</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>İskandinav</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>Kelt</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamca</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Kiril</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Yunanca</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arapça</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>İbranice</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tayca</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Çince</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonca</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korece</translation>
    </message>
    <message>
        <source>Select codepage</source>
        <translation>Kod sayfasını seçin</translation>
    </message>
</context>
<context>
    <name>CUnarcMan</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Dosya okunamıyor veya yazılamıyor</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Bir sorun oluştu ve sonraki dosya açılamıyor</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Bir sorun oluştu ve sonraki dosya okunamıyor</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Bir sorun oluştu ve sonraki dosya yazılamıyor</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Durdur</translation>
    </message>
</context>
<context>
    <name>CUpdateAvailableDlg</name>
    <message>
        <source>Zq update available</source>
        <translation>Zq güncellemesi var</translation>
    </message>
</context>
<context>
    <name>CUpdateChecker</name>
    <message>
        <source>No update server is set up for this installation.</source>
        <translation>Bu kurulum için bir güncelleme sunucusu ayarlanmamış.</translation>
    </message>
    <message>
        <source>This build of Zq has no key to verify updates with.</source>
        <translation>Bu Zq derlemesinde güncellemeleri doğrulamak için anahtar yok.</translation>
    </message>
    <message>
        <source>The update server did not answer within a second.</source>
        <translation>Güncelleme sunucusu bir saniye içinde yanıt vermedi.</translation>
    </message>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>Güncelleme sunucusu %1 saniye içinde yanıt vermedi.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>Güncelleme sunucusuna ulaşılamadı (%1).</translation>
    </message>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation>Güncelleme sunucusu HTTP durum kodu %1 ile yanıt verdi.</translation>
    </message>
    <message>
        <source>The update server&apos;s answer is not a signed update offer.</source>
        <translation>Güncelleme sunucusunun yanıtı imzalı bir güncelleme teklifi değil.</translation>
    </message>
</context>
<context>
    <name>CUpdateDownloadedDlg</name>
    <message>
        <source>Zq update downloaded</source>
        <translation>Zq güncellemesi indirildi</translation>
    </message>
</context>
<context>
    <name>CUpdateUnavailableDlg</name>
    <message>
        <source>Zq Update</source>
        <translation>Zq Güncellemesi</translation>
    </message>
    <message>
        <source>You are using the latest version, update is not required.</source>
        <translation>En son sürümü kullanıyorsunuz, güncelleme gerekmiyor.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>The check for updates could not be made.</source>
        <translation>Güncelleme denetimi yapılamadı.</translation>
    </message>
</context>
<context>
    <name>CUpdater</name>
    <message>
        <source>The update cannot be downloaded: Zq cannot take the lock that keeps downloads apart. Your cache folder may not be yours alone, or another user may hold the lock.</source>
        <translation>Güncelleme indirilemiyor: Zq, indirmeleri birbirinden ayıran kilidi alamıyor. Önbellek klasörünüz yalnızca size ait olmayabilir ya da kilidi başka bir kullanıcı tutuyor olabilir.</translation>
    </message>
</context>
<context>
    <name>CWelcomeDlg</name>
    <message>
        <source>Welcome</source>
        <translation>Hoş geldiniz</translation>
    </message>
</context>
<context>
    <name>CZqFileIconProvider</name>
    <message>
        <source>Symbolic link to file</source>
        <translation>Dosyaya sembolik bağlantı</translation>
    </message>
    <message>
        <source>Symbolic link to folder</source>
        <translation>Klasöre sembolik bağlantı</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 dosyası</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>Zq archive</source>
        <translation>Zq arşivi</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Sürücü</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Bilgisayar</translation>
    </message>
</context>
<context>
    <name>CZqPack</name>
    <message>
        <source>the volume size is too small for the list of the archive&apos;s contents, which must fit into the first volume: choose a volume size of at least %1 KB</source>
        <translation>birim boyutu, ilk birime sığması gereken arşiv içerik listesi için çok küçük: en az %1 KB birim boyutu seçin</translation>
    </message>
</context>
<context>
    <name>CreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <translation>Yeni klasör oluştur</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>Yeni klasörün adını girin:</translation>
    </message>
    <message>
        <source>Unable to create folder with current name. Please enter new name.</source>
        <translation>Bu adla klasör oluşturulamıyor. Lütfen başka bir ad girin.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Yeni Klasör</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>ER</name>
    <message>
        <source>An error occurred during processing.</source>
        <translation>İşlem sırasında bir hata oluştu.</translation>
    </message>
    <message>
        <source>An exception occurred during processing.</source>
        <translation>İşlem sırasında bir istisna oluştu.</translation>
    </message>
    <message>
        <source>Archive is damaged or broken.</source>
        <translation>Arşiv hasarlı veya bozuk.</translation>
    </message>
    <message>
        <source>File too big.</source>
        <translation>Dosya çok büyük.</translation>
    </message>
    <message>
        <source>Can&apos;t create archive file.</source>
        <translation>Arşiv dosyası oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Yanlış parola.</translation>
    </message>
    <message>
        <source>Can&apos;t create file - access denied.</source>
        <translation>Dosya oluşturulamıyor - erişim reddedildi.</translation>
    </message>
    <message>
        <source>Not enough free space on target disk.</source>
        <translation>Hedef diskte yeterli boş alan yok.</translation>
    </message>
    <message>
        <source>Archive version isn&apos;t supported by this version of Zq.
 Try to update Zq.</source>
        <translation>Bu arşiv sürümü, Zq&apos;nin bu sürümü tarafından desteklenmiyor.
 Zq&apos;yi güncelleyin.</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>Dosya okunamıyor</translation>
    </message>
    <message>
        <source>Can&apos;t write file</source>
        <translation>Dosya yazılamıyor</translation>
    </message>
    <message>
        <source>Missing archive parts.</source>
        <translation>Arşivin bazı parçaları eksik.</translation>
    </message>
    <message>
        <source>Can&apos;t pack archive to itself.</source>
        <translation>Bir arşiv kendi içine sıkıştırılamaz.</translation>
    </message>
    <message>
        <source>This version does not support archiving of links.</source>
        <translation>Bu sürüm bağlantıların arşivlenmesini desteklemiyor.</translation>
    </message>
    <message>
        <source>The file is empty. It might have been downloaded incorrectly.</source>
        <translation>Dosya boş. Hatalı indirilmiş olabilir.</translation>
    </message>
    <message>
        <source>The file looks like an HTML document instead of being an archive. It might have been downloaded incorrectly.</source>
        <translation>Dosya bir arşiv değil, bir HTML belgesi gibi görünüyor. Hatalı indirilmiş olabilir.</translation>
    </message>
    <message>
        <source>Can&apos;t create target directory.</source>
        <translation>Hedef klasör oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Can&apos;t create target file.</source>
        <translation>Hedef dosya oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Can&apos;t move target file.</source>
        <translation>Hedef dosya taşınamıyor.</translation>
    </message>
    <message>
        <source>Broken alias target.</source>
        <translation>Bağlantının hedefi yok.</translation>
    </message>
    <message>
        <source>Can&apos;t delete target.</source>
        <translation>Hedef silinemiyor.</translation>
    </message>
    <message>
        <source>Can&apos;t create empty archive.</source>
        <translation>Boş arşiv oluşturulamaz.</translation>
    </message>
    <message>
        <source>Can&apos;t extract encrypted RAR archive: RAR decryption isn&apos;t supported.</source>
        <translation>Şifreli RAR arşivi çıkarılamıyor: RAR şifre çözme desteklenmiyor.</translation>
    </message>
    <message>
        <source>This archive consists of several parts, each in separate file.</source>
        <translation>Bu arşiv, her biri ayrı bir dosyada olan birkaç parçadan oluşuyor.</translation>
    </message>
    <message>
        <source>Cannot find some parts of the archive.</source>
        <translation>Arşivin bazı parçaları bulunamıyor.</translation>
    </message>
    <message>
        <source>Try to find missing files and extract again.</source>
        <translation>Eksik dosyaları bulun ve yeniden çıkarın.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Hata!</translation>
    </message>
    <message>
        <source>Cannot extract files from archive.</source>
        <translation>Dosyalar arşivden çıkarılamıyor.</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>Arşiv açılamıyor.</translation>
    </message>
</context>
<context>
    <name>FileProperties</name>
    <message>
        <source>File Properties</source>
        <translation>Dosya Özellikleri</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Konum:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Boyut:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>İçerik:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Oluşturulma:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Değiştirilme:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Erişim:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Öznitelikler:</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Salt okunur</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Gizli</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>GuiQuestions</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be changed in &quot;%2&quot;: %3.</source>
        <translation>&quot;%1&quot; arşivi &quot;%2&quot; konumunda değiştirilemiyor: %3.</translation>
    </message>
    <message>
        <source>Save the changed archive in another place?</source>
        <translation>Değiştirilen arşiv başka bir yere kaydedilsin mi?</translation>
    </message>
    <message>
        <source>The archive cannot be changed</source>
        <translation>Arşiv değiştirilemiyor</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be saved in &quot;%2&quot;: %3.</source>
        <translation>&quot;%1&quot; arşivi &quot;%2&quot; konumuna kaydedilemiyor: %3.</translation>
    </message>
    <message>
        <source>Choose another place?</source>
        <translation>Başka bir yer seçilsin mi?</translation>
    </message>
    <message>
        <source>The archive cannot be saved</source>
        <translation>Arşiv kaydedilemiyor</translation>
    </message>
</context>
<context>
    <name>GuiUsage</name>
    <message>
        <source>Usage:</source>
        <translation>Kullanım:</translation>
    </message>
    <message>
        <source>Opens the main window on the last location.</source>
        <translation>Ana pencereyi son konumda açar.</translation>
    </message>
    <message>
        <source>The same, with the welcome dialog.</source>
        <translation>Aynısı, karşılama penceresiyle.</translation>
    </message>
    <message>
        <source>Applies the preferred open action to the file PATH; a folder opens in the main window.</source>
        <translation>Tercih edilen açma eylemini PATH dosyasına uygular; bir klasör ana pencerede açılır.</translation>
    </message>
    <message>
        <source>Opens FILE in the main window.</source>
        <translation>FILE dosyasını ana pencerede açar.</translation>
    </message>
    <message>
        <source>Extracts the archives into DESTINATION; -SHOW opens it afterwards.</source>
        <translation>Arşivleri DESTINATION konumuna çıkarır; -SHOW ardından onu açar.</translation>
    </message>
    <message>
        <source>Creates ARCHIVE from the sources.</source>
        <translation>Kaynaklardan ARCHIVE oluşturur.</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>Bu metni gösterir.</translation>
    </message>
    <message>
        <source>@LIST names a UTF-8 file with one path a line. Commands, options, /welcome and /view are matched in any letter case.</source>
        <translation>@LIST, her satırda bir yol bulunan UTF-8 bir dosyayı belirtir. Komutlar, seçenekler, /welcome ve /view büyük/küçük harf ayrımı yapılmadan tanınır.</translation>
    </message>
    <message>
        <source>An ARCHIVE or DESTINATION that begins with &quot;*&quot; is chosen in a dialog that starts with the rest.</source>
        <translation>&quot;*&quot; ile başlayan bir ARCHIVE veya DESTINATION, kalan kısımla başlayan bir iletişim kutusunda seçilir.</translation>
    </message>
</context>
<context>
    <name>ItemFailure</name>
    <message>
        <source>RAR decryption is not available</source>
        <translation>RAR şifre çözme kullanılamıyor</translation>
    </message>
    <message>
        <source>the data of this entry is damaged (CRC or size mismatch)</source>
        <translation>bu öğenin verileri bozuk (CRC veya boyut uyuşmuyor)</translation>
    </message>
    <message>
        <source>cannot open an archive part</source>
        <translation>arşivin bir parçası açılamıyor</translation>
    </message>
    <message>
        <source>archive part not open</source>
        <translation>arşiv parçası açık değil</translation>
    </message>
    <message>
        <source>cannot read an archive part</source>
        <translation>arşivin bir parçası okunamıyor</translation>
    </message>
    <message>
        <source>damaged headers</source>
        <translation>bozuk başlıklar</translation>
    </message>
    <message>
        <source>its extended header cannot be read, so its own name is not known</source>
        <translation>genişletilmiş başlığı okunamıyor, bu yüzden kendi adı bilinmiyor</translation>
    </message>
    <message>
        <source>a sparse file of a pax archive is not extracted</source>
        <translation>bir pax arşivinin seyrek dosyası çıkarılmaz</translation>
    </message>
    <message>
        <source>unsupported compression method</source>
        <translation>desteklenmeyen sıkıştırma yöntemi</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>veri hatası</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>CRC hatası</translation>
    </message>
    <message>
        <source>its data is not in the archive</source>
        <translation>verileri arşivde yok</translation>
    </message>
    <message>
        <source>unexpected end of data</source>
        <translation>beklenmeyen veri sonu</translation>
    </message>
    <message>
        <source>data after the end of its data</source>
        <translation>verisinin sonundan sonra veri var</translation>
    </message>
    <message>
        <source>its data is not what the archive says</source>
        <translation>verileri arşivin belirttiği gibi değil</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>yanlış parola</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>hata %1</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, which is outside what is extracted</source>
        <translation>&quot;%1&quot; öğesine bağlı, bu da çıkarılanların dışında</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot; öğesine bağlı: %2</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, a file this extraction did not write</source>
        <translation>&quot;%1&quot; öğesine bağlı, bu çıkarma işleminin yazmadığı bir dosya</translation>
    </message>
    <message>
        <source>self-linked directory</source>
        <translation>kendine bağlı klasör</translation>
    </message>
    <message>
        <source>%1 bytes read where the archive says %2</source>
        <translation>%1 bayt okundu, arşiv ise %2 diyor</translation>
    </message>
    <message>
        <source>its data overlaps that of &quot;%1&quot;</source>
        <translation>verileri &quot;%1&quot; öğesinin verileriyle çakışıyor</translation>
    </message>
    <message>
        <source>its local header names it &quot;%1&quot;</source>
        <translation>yerel başlığı onu &quot;%1&quot; olarak adlandırıyor</translation>
    </message>
    <message>
        <source>its data does not decode or fails its check</source>
        <translation>verilerinin kodu çözülemiyor ya da denetimden geçmiyor</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored under the same name</source>
        <translation>&quot;%1&quot; aynı adla saklanıyor</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>adı bir NUL karakteri içeriyor</translation>
    </message>
    <message>
        <source>its path holds an empty name</source>
        <translation>yolu boş bir ad içeriyor</translation>
    </message>
    <message>
        <source>its path leads outside the destination folder</source>
        <translation>yolu hedef klasörün dışına çıkıyor</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link out of the destination folder</source>
        <translation>yolu bir sembolik bağ üzerinden hedef klasörün dışına çıkıyor</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link whose target does not exist</source>
        <translation>yolu hedefi olmayan bir sembolik bağdan geçiyor</translation>
    </message>
    <message>
        <source>devices and FIFOs are not extracted</source>
        <translation>aygıtlar ve FIFO&apos;lar çıkarılmaz</translation>
    </message>
    <message>
        <source>an earlier item of the same name was extracted and is kept</source>
        <translation>aynı adlı önceki bir öğe çıkarıldı ve korunuyor</translation>
    </message>
    <message>
        <source>a folder holds the name</source>
        <translation>bu adı bir klasör taşıyor</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is a file that an earlier item was extracted to, which is kept</source>
        <translation>klasörü &quot;%1&quot;, önceki bir öğenin çıkarıldığı bir dosya ve bu dosya korunuyor</translation>
    </message>
    <message>
        <source>no password was given</source>
        <translation>parola verilmedi</translation>
    </message>
    <message>
        <source>password verifier mismatch</source>
        <translation>parola doğrulayıcısı uyuşmuyor</translation>
    </message>
    <message>
        <source>damaged data, or a wrong password</source>
        <translation>bozuk veri ya da yanlış parola</translation>
    </message>
    <message>
        <source>%1, or a wrong password</source>
        <translation>%1 ya da yanlış parola</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>bozuk başlık</translation>
    </message>
    <message>
        <source>its extended header is damaged</source>
        <translation>genişletilmiş başlığı bozuk</translation>
    </message>
    <message>
        <source>no tar header before byte %1</source>
        <translation>%1. bayttan önce tar başlığı yok</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%2. baytta %1</translation>
    </message>
    <message>
        <source>unexpected end of archive</source>
        <translation>beklenmeyen arşiv sonu</translation>
    </message>
    <message>
        <source>unknown file type %1, not extracted</source>
        <translation>bilinmeyen dosya türü %1, çıkarılmadı</translation>
    </message>
    <message>
        <source>the start of the archive is missing</source>
        <translation>arşivin başlangıcı eksik</translation>
    </message>
</context>
<context>
    <name>MoveFilesDlg</name>
    <message>
        <source>Move</source>
        <translation>Taşı</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Move all</source>
        <translation>Tümünü taşı</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Tümünü atla</translation>
    </message>
</context>
<context>
    <name>MyMain</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Dosya açılamıyor.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Bu kısayol artık düzgün çalışmayacak ve son arşivler listesinden kaldırılacak.</translation>
    </message>
    <message>
        <source>File or folder &quot;%1&quot; not found.</source>
        <translation>&quot;%1&quot; dosyası veya klasörü bulunamadı.</translation>
    </message>
    <message>
        <source>ZqManager: cannot connect to the X display &quot;%1&quot;.</source>
        <translation>ZqManager: &quot;%1&quot; X ekranına bağlanılamıyor.</translation>
    </message>
</context>
<context>
    <name>NewArchiveDlg</name>
    <message>
        <source>New archive parameters</source>
        <translation>Yeni arşiv parametreleri</translation>
    </message>
    <message>
        <source>Select archive name and options</source>
        <translation>Arşiv adını ve seçenekleri belirleyin</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gözat...</translation>
    </message>
    <message>
        <source>Archive format</source>
        <translation>Arşiv biçimi</translation>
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
        <translation>Arşivi böl</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Parola ekle</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show symbols</source>
        <translation>Karakterleri göster</translation>
    </message>
    <message>
        <source>Compression mode</source>
        <translation>Sıkıştırma modu</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Daha fazla seçenek</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Başlat!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Zq Settings</source>
        <translation>Zq Ayarları</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Archive Password</source>
        <translation>Arşiv Parolası</translation>
    </message>
    <message>
        <source>This archive is password protected!</source>
        <translation>Bu arşiv parola korumalı!</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <translation>Arşiv adı:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dosya adı:</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Devam etmek için parolayı arşivi oluşturan kişiden istemeniz gerekir.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>karakterleri göster</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>PasswordVerifyDlg</name>
    <message>
        <source>Password verify</source>
        <translation>Parola doğrulama</translation>
    </message>
    <message>
        <source>Verify archive password</source>
        <translation>Arşiv parolasını doğrulayın</translation>
    </message>
    <message>
        <source>Entered text does not match archive password</source>
        <translation>Girilen metin arşiv parolasıyla eşleşmiyor</translation>
    </message>
    <message>
        <source>Please type the password again</source>
        <translation>Lütfen parolayı yeniden yazın</translation>
    </message>
    <message>
        <source>This archive will be encrypted with password.</source>
        <translation>Bu arşiv parolayla şifrelenecek.</translation>
    </message>
    <message>
        <source>You will need to know the password to open the archive later.</source>
        <translation>Arşivi daha sonra açmak için parolayı bilmeniz gerekecek.</translation>
    </message>
    <message>
        <source>Please make sure you memorize or write it down somewhere.</source>
        <translation>Lütfen parolayı ezberlediğinizden veya bir yere yazdığınızdan emin olun.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Archives (</source>
        <translation>Arşivler (</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tüm dosyalar</translation>
    </message>
    <message>
        <source>Choose archive</source>
        <comment>IDS_TOOLS_CHOOSE_ARCHIVE</comment>
        <translation>Arşiv seçin</translation>
    </message>
    <message>
        <source>bytes</source>
        <comment>IDS_BYTES</comment>
        <translation>bayt</translation>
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
        <translation>Sıkıştırılıyor...</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <comment>IDS_BW_EXTRACTING</comment>
        <translation>Çıkarılıyor...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <comment>IDS_BW_COPYING</comment>
        <translation>Kopyalanıyor...</translation>
    </message>
    <message>
        <source>Moving...</source>
        <comment>IDS_BW_MOVING</comment>
        <translation>Taşınıyor...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <comment>IDS_BW_DELETING</comment>
        <translation>Siliniyor...</translation>
    </message>
    <message>
        <source>Repacking...</source>
        <comment>IDS_BW_REPACKING</comment>
        <translation>Yeniden paketleniyor...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_ARCHIVING_OF</comment>
        <translation>Sıkıştırılıyor (%1 / %2)...</translation>
    </message>
    <message>
        <source>Extracting (%1 of %2)...</source>
        <comment>IDS_BW_EXTRACTING_OF</comment>
        <translation>Çıkarılıyor (%1 / %2)...</translation>
    </message>
    <message>
        <source>Copying (%1 of %2)...</source>
        <comment>IDS_BW_COPYING_OF</comment>
        <translation>Kopyalanıyor (%1 / %2)...</translation>
    </message>
    <message>
        <source>Moving (%1 of %2)...</source>
        <comment>IDS_BW_MOVING_OF</comment>
        <translation>Taşınıyor (%1 / %2)...</translation>
    </message>
    <message>
        <source>Deleting (%1 of %2)...</source>
        <comment>IDS_BW_DELETING_OF</comment>
        <translation>Siliniyor (%1 / %2)...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_REPACKING_OF</comment>
        <translation>Sıkıştırılıyor (%1 / %2)...</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_ARCHIVING_ONE</comment>
        <translation>Sıkıştırılıyor: %1</translation>
    </message>
    <message>
        <source>Extracting: %1</source>
        <comment>IDS_BW_EXTRACTING_ONE</comment>
        <translation>Çıkarılıyor: %1</translation>
    </message>
    <message>
        <source>Copying: %1</source>
        <comment>IDS_BW_COPYING_ONE</comment>
        <translation>Kopyalanıyor: %1</translation>
    </message>
    <message>
        <source>Moving: %1</source>
        <comment>IDS_BW_MOVING_ONE</comment>
        <translation>Taşınıyor: %1</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <comment>IDS_BW_DELETING_ONE</comment>
        <translation>Siliniyor: %1</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_REPACKING_ONE</comment>
        <translation>Sıkıştırılıyor: %1</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <comment>IDS_BW_COMPRESSED_SIZE</comment>
        <translation>Sıkıştırılmış boyut:</translation>
    </message>
    <message>
        <source>Extracted size:</source>
        <comment>IDS_BW_EXTRACTED_SIZE</comment>
        <translation>Çıkarılan boyut:</translation>
    </message>
    <message>
        <source>Copied size:</source>
        <comment>IDS_BW_COPIED_SIZE</comment>
        <translation>Kopyalanan boyut:</translation>
    </message>
    <message>
        <source>Moved size:</source>
        <comment>IDS_BW_MOVED_SIZE</comment>
        <translation>Taşınan boyut:</translation>
    </message>
    <message>
        <source>Deleted size:</source>
        <comment>IDS_BW_DELETED_SIZE</comment>
        <translation>Silinen boyut:</translation>
    </message>
    <message>
        <source>Repacked size:</source>
        <comment>IDS_BW_REPACKED_SIZE</comment>
        <translation>Yeniden paketlenen boyut:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <comment>IDS_BW_ORIGINAL_SIZE</comment>
        <translation>Özgün boyut:</translation>
    </message>
    <message>
        <source>Unpacked size:</source>
        <comment>IDS_UNPACKED_SIZE</comment>
        <translation>Açılmış boyut:</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_ARCHIVENG_COMPLETED</comment>
        <translation>Sıkıştırma tamamlandı</translation>
    </message>
    <message>
        <source>Extracting completed</source>
        <comment>IDS_BW_EXTRACTING_COMPLETED</comment>
        <translation>Çıkarma tamamlandı</translation>
    </message>
    <message>
        <source>Copying completed</source>
        <comment>IDS_BW_COPYING_COMPLETED</comment>
        <translation>Kopyalama tamamlandı</translation>
    </message>
    <message>
        <source>Moving completed</source>
        <comment>IDS_BW_MOVING_COMPLETED</comment>
        <translation>Taşıma tamamlandı</translation>
    </message>
    <message>
        <source>Deleting completed</source>
        <comment>IDS_BW_DELETING_COMPLETED</comment>
        <translation>Silme tamamlandı</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_REPACKING_COMPLETED</comment>
        <translation>Sıkıştırma tamamlandı</translation>
    </message>
    <message>
        <source>Building files list</source>
        <comment>IDS_FCMW_BUILDING_FILES_LIST</comment>
        <translation>Dosya listesi oluşturuluyor</translation>
    </message>
    <message>
        <source>byte</source>
        <comment>IDS_BYTE</comment>
        <translation>bayt</translation>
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
        <translation>okunurken değişti</translation>
    </message>
</context>
<context>
    <name>SpecialFileKind</name>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>adlandırılmış bir boru, normal bir dosya değil</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>bir soket, normal bir dosya değil</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>bir karakter aygıtı, normal bir dosya değil</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>bir blok aygıtı, normal bir dosya değil</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>File name too long</source>
        <translation>Dosya adı çok uzun</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>İzin reddedildi</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>İşleme izin verilmiyor</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Aygıtta yer kalmadı</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Disk kotası aşıldı</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Salt okunur dosya sistemi</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Böyle bir dosya ya da dizin yok</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Bir dizin değil</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Bir dizin</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Dosya zaten var</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Girdi/çıktı hatası</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Çok fazla sembolik bağ düzeyi</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Dosya çok büyük</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Geçersiz argüman</translation>
    </message>
</context>
<context>
    <name>USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg</name>
    <message>
        <source>&gt; 1 day</source>
        <comment>IDS_BPD_HUGE_TIME</comment>
        <translation>&gt; 1 gün</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>IDS_BPD_CLOSE</comment>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>IDS_BPD_COMPLETED</comment>
        <translation>Tamamlandı</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Yazılamayan:</translation>
    </message>
    <message numerus="yes">
        <source>with %n error(s)</source>
        <translation>
            <numerusform>%n hata ile</numerusform>
        </translation>
    </message>
    <message>
        <source>Calculating...</source>
        <comment>IDS_BPD_CALCULATING</comment>
        <translation>Hesaplanıyor...</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n dakika</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n saat</numerusform>
        </translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>IDS_PBD_RESUME</comment>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>IDS_BPD_PAUSE</comment>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <comment>IDS_BPD_ARE_YOU_SURE</comment>
        <translation>Durdurmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Error extracting %1</source>
        <translation>%1 çıkarılırken hata oluştu</translation>
    </message>
    <message>
        <source>Extraction error</source>
        <translation>Çıkarma hatası</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Parola gerekli</translation>
    </message>
    <message>
        <source>Finished with errors</source>
        <translation>Hatalarla bitti</translation>
    </message>
</context>
<context>
    <name>ZqARC</name>
    <message>
        <source>&amp;Open &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_OPEN</comment>
        <translation>&quot;%1&quot; &amp;aç</translation>
    </message>
    <message>
        <source>Extract &amp;here</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>&amp;Buraya çıkar</translation>
    </message>
    <message>
        <source>&amp;Extract to &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_TO</comment>
        <translation>&quot;%1&quot; klasörüne ç&amp;ıkar</translation>
    </message>
    <message>
        <source>Extract to &amp;new folder...</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>&amp;Yeni klasöre çıkar...</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zip&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>&quot;%1.&amp;zip&quot; arşivi oluştur</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zq&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_Zq</comment>
        <translation>&quot;%1.&amp;zq&quot; arşivi oluştur</translation>
    </message>
    <message>
        <source>Create custom &amp;archive...</source>
        <comment>IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE</comment>
        <translation>Özel &amp;arşiv oluştur...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>IDS_DRAG_DROP_COPY</comment>
        <translation>&amp;Kopyala</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <comment>IDS_DRAG_DROP_MOVE</comment>
        <translation>&amp;Taşı</translation>
    </message>
    <message>
        <source>Create &amp;shortcut here</source>
        <comment>IDS_DRAG_DROP_CREATE_LINK_HERE</comment>
        <translation>Buraya kı&amp;sayol oluştur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Can&apos;t rename &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_CANNOTRENAME</comment>
        <translation>Yeniden adlandırılamıyor: &lt;</translation>
    </message>
    <message>
        <source>&gt; to &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_TO</comment>
        <translation>&gt; → &lt;</translation>
    </message>
    <message>
        <source>&gt;.</source>
        <translation>&gt;.</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>IDS_Zq_ARC_CLASS_COMPUTER</comment>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>Devices</source>
        <comment>IDS_Zq_ARC_CLASS_DEVICES</comment>
        <translation>Aygıtlar</translation>
    </message>
    <message>
        <source>Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files</source>
        <comment>IDS_STATUS_BAR_STR</comment>
        <translation>Seçili    %1    /    %2    öğe.        Tümü:    %3    klasör    %4   /    %5    dosya</translation>
    </message>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Parolayı nereden alabilirim?</translation>
    </message>
    <message>
        <source>Choose files</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_FILES</comment>
        <translation>Dosyaları seçin</translation>
    </message>
    <message>
        <source>The archive the items were copied from cannot be opened.</source>
        <translation>Öğelerin kopyalandığı arşiv açılamıyor.</translation>
    </message>
    <message>
        <source>The copied items are no longer in the archive.</source>
        <translation>Kopyalanan öğeler artık arşivde değil.</translation>
    </message>
    <message>
        <source>&amp;System menu</source>
        <comment>IDS_Zq_ARC_SYSTEM_MENU</comment>
        <translation>&amp;Sistem menüsü</translation>
    </message>
    <message>
        <source>Extract to separate folders</source>
        <comment>IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Ayrı klasörlere çıkar</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCLASS</comment>
        <translation>Şuraya çıkar</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCALSS</comment>
        <translation>Şuraya çıkar</translation>
    </message>
    <message>
        <source>Choose extraction directory</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_EXTRACTION_DIR</comment>
        <translation>Çıkarılacak klasörü seçin</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>IDS_ZqARCCLASS_NEW_FOLDER</comment>
        <translation>Yeni Klasör</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>IDS_Zq_ARC_CLASS_WARNING</comment>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>No program could open the file.</source>
        <translation>Dosyayı hiçbir program açamadı.</translation>
    </message>
    <message>
        <source>The file browser could not be started.</source>
        <translation>Dosya tarayıcısı başlatılamadı.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>The terminal could not be started.</source>
        <translation>Uçbirim başlatılamadı.</translation>
    </message>
    <message>
        <source>External editor is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_EDITOR_MISSING</comment>
        <translation>Harici düzenleyici ayarlanmamış. Şimdi ayarlamak ister misiniz?</translation>
    </message>
    <message>
        <source>External viewer is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_VIEWER_MISSING</comment>
        <translation>Harici görüntüleyici ayarlanmamış. Şimdi ayarlamak ister misiniz?</translation>
    </message>
    <message>
        <source>The external editor could not be started.</source>
        <translation>Harici düzenleyici başlatılamadı.</translation>
    </message>
    <message>
        <source>The external viewer could not be started.</source>
        <translation>Harici görüntüleyici başlatılamadı.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Dosya açılamıyor.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Bu kısayol artık düzgün çalışmayacak ve son arşivler listesinden kaldırılacak.</translation>
    </message>
    <message>
        <source>Path is not correct</source>
        <translation>Yol doğru değil</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <comment>IDS_PDF_WRONG_PASSWORD</comment>
        <translation>Yanlış parola</translation>
    </message>
    <message>
        <source>Cannot open file, the password does not match</source>
        <comment>IDS_PDF_PASSWORD_DOES_NOT_MATCH</comment>
        <translation>Dosya açılamıyor, parola eşleşmiyor</translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Dosya adı: </translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>IDS_PREVIEW_FILE_NAME</comment>
        <translation>Dosya adı:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <comment>IDS_PREVIEW_FOLDER_NAME</comment>
        <translation>Klasör adı:</translation>
    </message>
    <message>
        <source>Save the new archive as</source>
        <translation>Yeni arşivi farklı kaydet</translation>
    </message>
    <message>
        <source>The changed file was not saved into the archive. Your changes are kept in &quot;%1&quot;; you will be asked again when you return to this window.</source>
        <comment>IDS_EDITED_FILE_NOT_SAVED</comment>
        <translation>Değiştirilen dosya arşive kaydedilmedi. Değişiklikleriniz &quot;%1&quot; içinde saklanıyor; bu pencereye döndüğünüzde yeniden sorulacak.</translation>
    </message>
    <message>
        <source>Extract</source>
        <comment>IDS_EXTRACT_ZqARCClass</comment>
        <translation>Çıkar</translation>
    </message>
    <message>
        <source>Extract %1 archives</source>
        <comment>IDS_EXTRACT_ITEMS</comment>
        <translation>%1 arşivi çıkar</translation>
    </message>
    <message>
        <source>Separate folders</source>
        <comment>IDS_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Ayrı klasörler</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>IDS_ACTIONS_ADD</comment>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>&amp;Add to archive</source>
        <comment>IDS_ACTIONS_ADD_TO_ARC</comment>
        <translation>&amp;Arşive ekle</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>IDS_MAIN_TOOL_BAR_ADD_ICON</comment>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <comment>IDS_CREATE_ARCHIVE_MENU_BAR</comment>
        <translation>Arşiv &amp;oluştur</translation>
    </message>
    <message>
        <source>Codepage: %1</source>
        <comment>IDS_Zq_ARC_CLASS_CODEPAGE</comment>
        <translation>Kod sayfası: %1</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>IDS_SHOW_PREVIEW</comment>
        <translation>Önizlemeyi göster</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <comment>IDS_HIDE_PREVIEW</comment>
        <translation>Önizlemeyi gizle</translation>
    </message>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot;: the folder &quot;%2&quot; cannot be written.</source>
        <translation>&quot;%1&quot; klasörü oluşturulamıyor: &quot;%2&quot; klasörüne yazılamıyor.</translation>
    </message>
    <message>
        <source>Damaged entries: %1</source>
        <translation>Hasarlı öğeler: %1</translation>
    </message>
    <message>
        <source>Waiting for another operation on this archive to end</source>
        <translation>Bu arşivdeki başka bir işlemin bitmesi bekleniyor</translation>
    </message>
    <message>
        <source>Another operation is using this archive</source>
        <translation>Bu arşivi başka bir işlem kullanıyor</translation>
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
        <translation>Ad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Değiştirilme</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Packed</source>
        <translation>Paketlenmiş</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Güvenli</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Çıkar</translation>
    </message>
    <message>
        <source>View as HTML</source>
        <translation>HTML olarak görüntüle</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dosya adı:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <translation>Değiştirilme tarihi:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Boyut:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Auto-preview</source>
        <translation>Otomatik önizleme</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <translation>Parola yanlış, yeniden deneyin</translation>
    </message>
    <message>
        <source>To continue you have to ask the PDF&apos;s creator for the password.</source>
        <translation>Devam etmek için parolayı PDF&apos;yi oluşturan kişiden istemeniz gerekir.</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Devam etmek için parolayı arşivi oluşturan kişiden istemeniz gerekir.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>karakterleri göster</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>Recent archives</source>
        <translation>Son arşivler</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <translation>&amp;Komutlar</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>Şuraya çıkar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Araç çubuğu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Oluştur</translation>
    </message>
    <message>
        <source>Create archive</source>
        <translation>Arşiv oluştur</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Extract Selected</source>
        <translation>Seçilenleri çıkar</translation>
    </message>
    <message>
        <source>&amp;About Zq</source>
        <translation>Zq &amp;Hakkında</translation>
    </message>
    <message>
        <source>About Zq</source>
        <translation>Zq Hakkında</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çıkı&amp;ş</translation>
    </message>
    <message>
        <source>&amp;Open archive</source>
        <translation>Arşiv &amp;aç</translation>
    </message>
    <message>
        <source>Open archive</source>
        <translation>Arşiv aç</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <translation>Arşiv &amp;oluştur</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>&amp;Çıkar</translation>
    </message>
    <message>
        <source>Extract archive</source>
        <translation>Arşivi çıkar</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Dosya türleri</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>&amp;Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Yeniden adlandır</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>&amp;Create new folder</source>
        <translation>Yeni &amp;klasör oluştur</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Yeni klasör oluştur</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>Ç&amp;alıştır</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Çalıştır</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>Ayarla&amp;r</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Geri bildirim</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Geri bildirim gönder</translation>
    </message>
    <message>
        <source>&amp;Tell us what you think</source>
        <translation>&amp;Bize düşüncelerinizi iletin</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Bize düşüncelerinizi iletin</translation>
    </message>
    <message>
        <source>Propertie&amp;s</source>
        <translation>Özellik&amp;ler</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Özellikler</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopyala</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;es</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Ya&amp;pıştır</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Ref&amp;resh</source>
        <translation>&amp;Yenile</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Extract here</source>
        <translation>Buraya çıkar</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Özel...</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Yeni klasör</translation>
    </message>
    <message>
        <source>Extract to new folder</source>
        <translation>Yeni klasöre çıkar</translation>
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
        <translation>Dosya &amp;tarayıcısında göster</translation>
    </message>
    <message>
        <source>Show in file browser</source>
        <translation>Dosya tarayıcısında göster</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Test archive</source>
        <translation>Arşivi &amp;sına</translation>
    </message>
    <message>
        <source>Test archive</source>
        <translation>Arşivi sına</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Calculate folder size</source>
        <translation>Klasör boyutunu hesapla</translation>
    </message>
    <message>
        <source>Name in Standard Folder</source>
        <translation>Standart klasördeki ad</translation>
    </message>
    <message>
        <source>Run conso&amp;le here</source>
        <translation>Burada k&amp;onsol çalıştır</translation>
    </message>
    <message>
        <source>Run console here</source>
        <translation>Burada konsol çalıştır</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Geri Bildirim Gönder</translation>
    </message>
    <message>
        <source>Show Content</source>
        <translation>İçeriği göster</translation>
    </message>
    <message>
        <source>Delete permane&amp;ntly</source>
        <translation>Kalıcı olarak si&amp;l</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Open in external viewer</source>
        <translation>Harici görüntüleyicide aç</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open in external editor</source>
        <translation>Harici düzenleyicide aç</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Çıkar ve hataları yok say</translation>
    </message>
    <message>
        <source>Create &amp;separate archive for each folder</source>
        <translation>Her klasör için ayrı arşiv oluş&amp;tur</translation>
    </message>
    <message>
        <source>Create separate archives for each folder</source>
        <translation>Her klasör için ayrı arşivler oluştur</translation>
    </message>
    <message>
        <source>Extract to ...</source>
        <translation>Şuraya çıkar ...</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>Geçerli klasör</translation>
    </message>
    <message>
        <source>Extract to current folder</source>
        <translation>Geçerli klasöre çıkar</translation>
    </message>
    <message>
        <source>Archive name folder</source>
        <translation>Arşiv adlı klasör</translation>
    </message>
    <message>
        <source>Extract to custom folder</source>
        <translation>Özel klasöre çıkar</translation>
    </message>
    <message>
        <source>Extract to name</source>
        <translation>Adlı klasöre çıkar</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <translation>Önizlemeyi gizle</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>EULA &amp;&amp; Privacy Policy</source>
        <translation>Lisans Sözleşmesi &amp;&amp; Gizlilik Politikası</translation>
    </message>
</context>
<context>
    <name>ZqDragMimeData</name>
    <message>
        <source>The drop was given up</source>
        <translation>Bırakma işleminden vazgeçildi</translation>
    </message>
    <message>
        <source>The program the items were dropped on stopped waiting for them before they were extracted, and received none of them.</source>
        <translation>Öğelerin bırakıldığı program, öğeler çıkarılmadan önce beklemeyi bıraktı ve hiçbirini almadı.</translation>
    </message>
</context>
</TS>
