<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Zq</source>
        <translation>دربارهٔ Zq</translation>
    </message>
    <message>
        <source>Zq</source>
        <translation>Zq</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
</context>
<context>
    <name>BaseProgressDlg</name>
    <message>
        <source>Archiving...    Completed</source>
        <translation>در حال فشرده‌سازی...    کامل شد</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>زمان سپری‌شده:</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation>زمان باقی‌مانده:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>اندازهٔ اصلی:</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <translation>اندازهٔ فشرده:</translation>
    </message>
    <message>
        <source>close this window when finished</source>
        <translation>بستن این پنجره پس از پایان</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>مکث</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>لغو عملیات</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>کوچک کردن</translation>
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
        <translation>آرشیو</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>گذرواژه نادرست است، فقط نویسه‌های لاتین پذیرفته می‌شوند</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>IDS_STORE</comment>
        <translation>ذخیره بدون فشرده‌سازی</translation>
    </message>
    <message>
        <source>Smart</source>
        <comment>IDS_SMART</comment>
        <translation>هوشمند</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>IDS_CLASSIC</comment>
        <translation>کلاسیک</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>IDS_MAXIMUM</comment>
        <translation>بیشینه</translation>
    </message>
    <message>
        <source>Ultra</source>
        <comment>IDS_ULTRA</comment>
        <translation>فوق‌العاده</translation>
    </message>
    <message>
        <source>Size should be an integer between 64kb and 10^20 - 1.
You can use KB, MB, GB, TB postfixes.</source>
        <comment>IDS_SIZE_WARNING</comment>
        <translation>اندازه باید عدد صحیحی بین 64kb و 10^20 - 1 باشد.
می‌توانید از پسوندهای KB، MB، GB، TB استفاده کنید.</translation>
    </message>
    <message>
        <source>Choose archive target directory</source>
        <comment>IDS_AD_CHOOSE_ARCHIVE_TARGET</comment>
        <translation>انتخاب پوشهٔ مقصد آرشیو</translation>
    </message>
    <message>
        <source>Less options</source>
        <comment>IDS_LESS_OPTIONS</comment>
        <translation>گزینه‌های کمتر</translation>
    </message>
    <message>
        <source>More options</source>
        <comment>IDS_MORE_OPTIONS</comment>
        <translation>گزینه‌های بیشتر</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>Invalid size.
Note: volume size should be an integer
between 64kb and 10^20 - 1 bytes.</source>
        <comment>IDS_AD_INVALID_SIZE</comment>
        <translation>اندازه نامعتبر است.
توجه: اندازهٔ هر بخش باید عدد صحیحی
بین 64kb و 10^20 - 1 بایت باشد.</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <comment>IDS_ARC_DLG_1</comment>
        <translation>گذرواژه نادرست است، فقط نویسه‌های لاتین پذیرفته می‌شوند</translation>
    </message>
    <message>
        <source>This version of Zq does not support Unicode passwords for ZIP.</source>
        <comment>IDS_ARC_DLG_2</comment>
        <translation>این نسخه از Zq از گذرواژه‌های یونیکد برای ZIP پشتیبانی نمی‌کند.</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>نویسه‌های گذرواژه پذیرفتنی است</translation>
    </message>
</context>
<context>
    <name>CArchiveContentWidget</name>
    <message>
        <source>Not-Protected</source>
        <translation>محافظت‌نشده</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>نامشخص</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>محافظت‌شده</translation>
    </message>
</context>
<context>
    <name>CArchiveRebuild</name>
    <message>
        <source>1 entry could not be read, the archive was left as it was</source>
        <translation>۱ مورد خوانده نشد، آرشیو دست‌نخورده ماند</translation>
    </message>
    <message>
        <source>%1 entries could not be read, the archive was left as it was</source>
        <translation>%1 مورد خوانده نشد، آرشیو دست‌نخورده ماند</translation>
    </message>
    <message>
        <source>the archive was left as it was</source>
        <translation>آرشیو دست‌نخورده ماند</translation>
    </message>
</context>
<context>
    <name>CAskRepackDlg</name>
    <message>
        <source>Cannot edit %1 archive</source>
        <translation>ویرایش آرشیو %1 ممکن نیست</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <translation>آرشیو Rar را نمی‌توان تغییر داد یا ویرایش کرد.
این یک محدودیت حقوقی در مجوز rar است.
متأسفانه کاری از دست ما برنمی‌آید.

به جای آن می‌توانید این آرشیو را به .zq یا .zip تبدیل کنید؛
همهٔ تغییرات در فایل جدید ذخیره می‌شوند.</translation>
    </message>
    <message>
        <source>Save as .zq</source>
        <translation>ذخیره به صورت .zq</translation>
    </message>
    <message>
        <source>Save as .zip</source>
        <translation>ذخیره به صورت .zip</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Cannot edit %1 archive</source>
        <comment>IDS_ASKREP_TITLE</comment>
        <translation>ویرایش آرشیو %1 ممکن نیست</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_DESCRIPTION</comment>
        <translation>آرشیو Rar را نمی‌توان تغییر داد یا ویرایش کرد.
این یک محدودیت حقوقی در مجوز rar است.
متأسفانه کاری از دست ما برنمی‌آید.

به جای آن می‌توانید این آرشیو را به .zq یا .zip تبدیل کنید؛
همهٔ تغییرات در فایل جدید ذخیره می‌شوند.</translation>
    </message>
    <message>
        <source>%1 archive cannot be modified or edited.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_NOTRAR_DESCRIPTION</comment>
        <translation>آرشیو %1 را نمی‌توان تغییر داد یا ویرایش کرد.

به جای آن می‌توانید این آرشیو را به .zq یا .zip تبدیل کنید؛
همهٔ تغییرات در فایل جدید ذخیره می‌شوند.</translation>
    </message>
</context>
<context>
    <name>CCmdProcessor</name>
    <message>
        <source>Choose extraction directory</source>
        <translation>انتخاب پوشهٔ استخراج</translation>
    </message>
</context>
<context>
    <name>CCreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <comment>IDS_CREATE_NEW_FOLDER_TITLE</comment>
        <translation>ایجاد پوشهٔ جدید</translation>
    </message>
</context>
<context>
    <name>CDeleteFilesDlg</name>
    <message>
        <source>Are you sure you want to delete selected file?</source>
        <comment>IDS_DD_SURE_TO_DELETE_FILE</comment>
        <translation>آیا مطمئن هستید که می‌خواهید فایل انتخاب‌شده را حذف کنید؟</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected folder?</source>
        <comment>IDS_DD_DELETE_SEL_FOLDER</comment>
        <translation>آیا مطمئن هستید که می‌خواهید پوشهٔ انتخاب‌شده را حذف کنید؟</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <comment>IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS</comment>
        <translation>آیا مطمئن هستید که می‌خواهید موارد انتخاب‌شده را حذف کنید؟</translation>
    </message>
    <message>
        <source>Unable to delete file.</source>
        <comment>IDS_DD_UDELETE_FILE</comment>
        <translation>حذف فایل ممکن نیست.</translation>
    </message>
    <message>
        <source>Unable to delete folder.</source>
        <comment>IDS_DD_UNDELETE_FOLDER</comment>
        <translation>حذف پوشه ممکن نیست.</translation>
    </message>
    <message>
        <source>Unable to delete multiple items</source>
        <comment>IDS_DD_UNABLE_TO_DELETE_MUL_TEMS</comment>
        <translation>حذف چند مورد ممکن نیست</translation>
    </message>
    <message>
        <source>Unable to move file to the trash.</source>
        <comment>IDS_DD_UNMOVE_TO_TRASH_FILE</comment>
        <translation>انتقال فایل به زباله‌دان ممکن نیست.</translation>
    </message>
    <message>
        <source>Unable to move folder to the trash.</source>
        <comment>IDS_UN_MOVE_TO_TRASH</comment>
        <translation>انتقال پوشه به زباله‌دان ممکن نیست.</translation>
    </message>
    <message>
        <source>Unable to move multiple items to trash</source>
        <comment>IDS_DD_UNABLE_TO_MOVE</comment>
        <translation>انتقال چند مورد به زباله‌دان ممکن نیست</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to delete this file?</source>
        <comment>IDS_DD_FILE_IS_READ_ONLY</comment>
        <translation>فایل انتخاب‌شده فقط‌خواندنی است. 
آیا مطمئن هستید که می‌خواهید این فایل را حذف کنید؟</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to delete this folder?</source>
        <comment>IDS_DD_SURE_DELETE_FOLDER</comment>
        <translation>پوشهٔ انتخاب‌شده فقط‌خواندنی است. 
آیا مطمئن هستید که می‌خواهید این پوشه را حذف کنید؟</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to delete the selected items?</source>
        <comment>IDS_DD_READ_ONLY</comment>
        <translation>موارد فعلی فقط‌خواندنی هستند. 
آیا مطمئن هستید که می‌خواهید موارد انتخاب‌شده را حذف کنید؟</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to replace this file?</source>
        <comment>IDS_DD_REPLACE_FILE</comment>
        <translation>فایل انتخاب‌شده فقط‌خواندنی است. 
آیا مطمئن هستید که می‌خواهید این فایل را جایگزین کنید؟</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to replace this folder?</source>
        <comment>IDS_DD_SURE_REPLACE_FOLDER</comment>
        <translation>پوشهٔ انتخاب‌شده فقط‌خواندنی است. 
آیا مطمئن هستید که می‌خواهید این پوشه را جایگزین کنید؟</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to replace the selected items?</source>
        <comment>IDS_DD_READ_REPLACE</comment>
        <translation>موارد فعلی فقط‌خواندنی هستند. 
آیا مطمئن هستید که می‌خواهید موارد انتخاب‌شده را جایگزین کنید؟</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>IDS_DD_DELETE</comment>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <comment>IDS_DD_MOVE_TO_TRASH</comment>
        <translation>انتقال به زباله‌دان</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DD_CANCEL</comment>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>رد شدن</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>رد شدن از همه</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>جایگزینی</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>جایگزینی همه</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>حذف همه</translation>
    </message>
    <message>
        <source>This entry is a link</source>
        <comment>IDS_DD_THIS_ENTRY_LINK</comment>
        <translation>این مورد یک پیوند است</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_DD_COMPUTING</comment>
        <translation>در حال محاسبه...</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>نام پوشه:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>نام فایل:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <comment>IDS_DD_DATE_MODIFIED</comment>
        <translation>تاریخ تغییر:</translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>IDS_DD_SIZE</comment>
        <translation>اندازه:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <comment>IDS_DD_FILES_COUNT</comment>
        <translation>تعداد فایل‌ها:</translation>
    </message>
    <message>
        <source>Folders count:</source>
        <comment>IDS_DD_FOLDERS_COUNT</comment>
        <translation>تعداد پوشه‌ها:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <comment>IDS_DD_TOTAL_SIZE</comment>
        <translation>اندازهٔ کل:</translation>
    </message>
</context>
<context>
    <name>CDesktopOpener</name>
    <message>
        <source>xdg-open crashed</source>
        <translation>xdg-open از کار افتاد</translation>
    </message>
    <message>
        <source>xdg-open exited with code %1</source>
        <translation>xdg-open با کد %1 پایان یافت</translation>
    </message>
</context>
<context>
    <name>CDirArchHelper</name>
    <message>
        <source>Computer</source>
        <comment>IDS_DIR_COMPUTER</comment>
        <translation>رایانه</translation>
    </message>
    <message>
        <source>File System (%1)</source>
        <comment>IDS_DIR_FILE_SYSTEM</comment>
        <translation>سیستم فایل (%1)</translation>
    </message>
    <message>
        <source>%1 Filesystem</source>
        <translation>سیستم فایل %1</translation>
    </message>
</context>
<context>
    <name>CDirArchItemModel</name>
    <message>
        <source>Name</source>
        <comment>IDS_DIR_NAME</comment>
        <translation>نام</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>IDS_DIR_SIZE</comment>
        <translation>اندازه</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>IDS_DIR_OTHER</comment>
        <translation>نوع</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <comment>IDS_DIR_DATE_MODIFIED</comment>
        <translation>تاریخ تغییر</translation>
    </message>
</context>
<context>
    <name>CEncryptionWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>Archive is partially encrypted.</source>
        <translation>آرشیو به طور جزئی رمزگذاری شده است.</translation>
    </message>
    <message>
        <source>Some files in this archive are NOT password-protected.</source>
        <translation>برخی از فایل‌های این آرشیو با گذرواژه محافظت نشده‌اند.</translation>
    </message>
    <message>
        <source>Those files could have been added or replaced without proper authorization. </source>
        <translation>ممکن است این فایل‌ها بدون مجوز لازم افزوده یا جایگزین شده باشند. </translation>
    </message>
    <message>
        <source>They do not have secure icons and will be highlighted with red color.</source>
        <translation>این فایل‌ها نماد امنیتی ندارند و با رنگ قرمز مشخص می‌شوند.</translation>
    </message>
    <message>
        <source>Thanks for the warning, continue</source>
        <translation>از هشدار سپاسگزارم، ادامه</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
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
        <translation>خطا</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>استخراج و نادیده گرفتن خطاها</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Show as HTML</source>
        <comment>IDS_PD_HTML</comment>
        <translation>نمایش به صورت HTML</translation>
    </message>
</context>
<context>
    <name>CFilePropertiesWindow</name>
    <message>
        <source>properties</source>
        <comment>IDS_FP_PROPERTIES</comment>
        <translation>ویژگی‌ها</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_FP_COMPUTING</comment>
        <translation>در حال محاسبه...</translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>IDS_FP_DRIVE</comment>
        <translation>درایو</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_FOLDER</comment>
        <translation>پوشهٔ فایل</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_PRPERTIES</comment>
        <translation>پوشهٔ فایل</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>IDS_FP_FILE</comment>
        <translation>فایل %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln فایل</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln پوشه</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>IDS_FP_FILES</comment>
        <translation>%1، %2</translation>
    </message>
</context>
<context>
    <name>CFileReplaceDlg</name>
    <message>
        <source>File already exists, replace?</source>
        <translation>فایل از قبل وجود دارد، جایگزین شود؟</translation>
    </message>
    <message>
        <source>New file:</source>
        <translation>فایل جدید:</translation>
    </message>
    <message>
        <source>Original file:</source>
        <translation>فایل اصلی:</translation>
    </message>
    <message>
        <source>Replace original file 
with new one</source>
        <translation>جایگزینی فایل اصلی 
با فایل جدید</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>جایگزینی</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>جایگزینی همه</translation>
    </message>
    <message>
        <source>Keep original file 
and skip new</source>
        <translation>نگه داشتن فایل اصلی 
و رد شدن از فایل جدید</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>رد شدن</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>رد شدن از همه</translation>
    </message>
    <message>
        <source>Keep original file 
and rename new</source>
        <translation>نگه داشتن فایل اصلی 
و تغییر نام فایل جدید</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>تغییر نام</translation>
    </message>
    <message>
        <source>Rename all</source>
        <translation>تغییر نام همه</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Folder with same name already exists</source>
        <comment>IDS_FRD_DIR_HEADER</comment>
        <translation>پوشه‌ای با همین نام از قبل وجود دارد</translation>
    </message>
    <message>
        <source>Original folder:</source>
        <comment>IDS_FDR_DIR_ORIGINAL_FILE</comment>
        <translation>پوشهٔ اصلی:</translation>
    </message>
    <message>
        <source>Replace original folder 
with new file</source>
        <comment>IDS_FRD_DIR_REPLACE_LABEL</comment>
        <translation>جایگزینی پوشهٔ اصلی 
با فایل جدید</translation>
    </message>
    <message>
        <source>Keep original folder 
and skip new file</source>
        <comment>IDS_FRD_DIR_KEEP_LABEL</comment>
        <translation>نگه داشتن پوشهٔ اصلی 
و رد شدن از فایل جدید</translation>
    </message>
    <message>
        <source>Keep original folder 
and rename new file</source>
        <comment>IDS_FRD_DIR_RENAME_LABEL</comment>
        <translation>نگه داشتن پوشهٔ اصلی 
و تغییر نام فایل جدید</translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>Zq Help</source>
        <translation>راهنمای Zq</translation>
    </message>
</context>
<context>
    <name>CItemExistsDlg</name>
    <message>
        <source>Are you sure?</source>
        <translation>آیا مطمئن هستید؟</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>نام پوشه</translation>
    </message>
    <message>
        <source>Folder already exists.</source>
        <translation>پوشه از قبل وجود دارد.</translation>
    </message>
    <message>
        <source>Extract anyway?</source>
        <translation>با این حال استخراج شود؟</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>بله (&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>تغییر نام (&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>لغو (&amp;C)</translation>
    </message>
    <message>
        <source>Item already exists.</source>
        <comment>IED_ITEM_EXISTS</comment>
        <translation>مورد از قبل وجود دارد.</translation>
    </message>
    <message>
        <source>Replace existing item?</source>
        <comment>IED_QUESTION_REPLACE</comment>
        <translation>مورد موجود جایگزین شود؟</translation>
    </message>
</context>
<context>
    <name>CMoveFilesDlg</name>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to move this folder?</source>
        <comment>IDS_DD_SURE_MOVE_FOLDER</comment>
        <translation>پوشهٔ انتخاب‌شده فقط‌خواندنی است. 
آیا مطمئن هستید که می‌خواهید این پوشه را جابه‌جا کنید؟</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to move this file?</source>
        <comment>IDS_DD_MOVE_FILE</comment>
        <translation>فایل انتخاب‌شده فقط‌خواندنی است. 
آیا مطمئن هستید که می‌خواهید این فایل را جابه‌جا کنید؟</translation>
    </message>
</context>
<context>
    <name>CNewArchiveNameDlg</name>
    <message>
        <source>This archive already exists</source>
        <translation>این آرشیو از قبل وجود دارد</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>نام فایل:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>تاریخ تغییر:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>اندازه:</translation>
    </message>
    <message>
        <source>Suggested name:</source>
        <translation>نام پیشنهادی:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>جایگزینی</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>تغییر نام</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
</context>
<context>
    <name>COpenActionDlg</name>
    <message>
        <source>Remember my choice and never ask again</source>
        <translation>انتخابم را به خاطر بسپار و دیگر نپرس</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Set default action...</source>
        <comment>IDS_OPENACTIONDLG_CPP_OA_LINK</comment>
        <translation>تنظیم کنش پیش‌فرض...</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) selected</source>
        <translation>
            <numerusform>%n پوشه انتخاب شد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>%n فایل انتخاب شد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>%n مورد انتخاب شد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archive(s) selected</source>
        <translation>
            <numerusform>%n آرشیو انتخاب شد</numerusform>
        </translation>
    </message>
    <message>
        <source>Always extract to existing folder</source>
        <translation>همیشه در پوشهٔ موجود استخراج شود</translation>
    </message>
    <message>
        <source>View in Zq</source>
        <translation>نمایش در Zq</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Separate Folders</source>
        <translation>پوشه‌های جداگانه</translation>
    </message>
    <message>
        <source>&quot;%1%2&quot;</source>
        <translation>«%1%2»</translation>
    </message>
    <message>
        <source>&quot;%1/%2&quot;</source>
        <translation>«%1/%2»</translation>
    </message>
    <message>
        <source>New folder...</source>
        <translation>پوشهٔ جدید...</translation>
    </message>
    <message>
        <source>Existing folder...</source>
        <translation>پوشهٔ موجود...</translation>
    </message>
    <message>
        <source>Extract to </source>
        <translation>استخراج در </translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>گذرواژه را از کجا بگیرم؟</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>گذرواژه لازم است</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <comment>IDS_PD_WRONG_PASSWORD</comment>
        <translation>گذرواژه نادرست است، دوباره تلاش کنید</translation>
    </message>
    <message>
        <source>Archive is password protected!</source>
        <comment>IDS_PD_PASSWORD_PROTECTED</comment>
        <translation>آرشیو با گذرواژه محافظت شده است!</translation>
    </message>
    <message>
        <source>Archive name: </source>
        <comment>IDS_PD_FILENAME</comment>
        <translation>نام آرشیو: </translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>نام فایل: </translation>
    </message>
</context>
<context>
    <name>CProgressDlgManager</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>خواندن یا نوشتن فایل ممکن نیست</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>مشکلی پیش آمد و فایل بعدی باز نمی‌شود</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>مشکلی پیش آمد و فایل بعدی خوانده نمی‌شود</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>مشکلی پیش آمد و فایل بعدی نوشته نمی‌شود</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>متوقف شد</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was left unchanged.</source>
        <translation>بایگانی &quot;%1&quot; بدون تغییر ماند.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was not created.</source>
        <translation>بایگانی &quot;%1&quot; ساخته نشد.</translation>
    </message>
    <message>
        <source>Files extracted to &quot;%1&quot; before the stop: %2</source>
        <translation>فایل‌های استخراج‌شده در &quot;%1&quot; پیش از توقف: %2</translation>
    </message>
    <message>
        <source>Files copied to &quot;%1&quot; before the stop: %2</source>
        <translation>فایل‌های کپی‌شده در &quot;%1&quot; پیش از توقف: %2</translation>
    </message>
    <message>
        <source>Files moved to &quot;%1&quot; before the stop: %2</source>
        <translation>فایل‌های منتقل‌شده به &quot;%1&quot; پیش از توقف: %2</translation>
    </message>
</context>
<context>
    <name>CRepackDlg</name>
    <message>
        <source>File in the archive has been changed.</source>
        <comment>IDS_RD_WARNING</comment>
        <translation>فایلی در آرشیو تغییر کرده است.</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>نام فایل:</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <comment>IDS_RD_ARCNAME</comment>
        <translation>نام آرشیو:</translation>
    </message>
    <message>
        <source>Would you like to save the edited file to the archive?</source>
        <comment>IDS_RD_REQUEST</comment>
        <translation>آیا می‌خواهید فایل ویرایش‌شده را در آرشیو ذخیره کنید؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>No</source>
        <translation>خیر</translation>
    </message>
</context>
<context>
    <name>CRepackProtectedDlg</name>
    <message>
        <source>This archive is password protected!</source>
        <translation>این آرشیو با گذرواژه محافظت شده است!</translation>
    </message>
    <message>
        <source>Some files in this archive are protected with password.</source>
        <translation>برخی از فایل‌های این آرشیو با گذرواژه محافظت شده‌اند.</translation>
    </message>
    <message>
        <source>Would you like to encrypt these new files you are going to add to the archive?</source>
        <translation>آیا می‌خواهید فایل‌های جدیدی را که به آرشیو می‌افزایید رمزگذاری کنید؟</translation>
    </message>
    <message>
        <source>Yes, and I want to use old password</source>
        <translation>بله، می‌خواهم از گذرواژهٔ قبلی استفاده کنم</translation>
    </message>
    <message>
        <source>I want to re-encrypt all files with new password</source>
        <translation>می‌خواهم همهٔ فایل‌ها را با گذرواژهٔ جدید دوباره رمزگذاری کنم</translation>
    </message>
    <message>
        <source>I want to add new files with their own password</source>
        <translation>می‌خواهم فایل‌های جدید را با گذرواژهٔ جداگانه بیفزایم</translation>
    </message>
    <message>
        <source>Skip encryption, add files without protection</source>
        <translation>بدون رمزگذاری، فایل‌ها بدون محافظت افزوده شوند</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>افزودن گذرواژه</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>نمایش گذرواژه</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>گذرواژه نادرست است، فقط نویسه‌های لاتین پذیرفته می‌شوند</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>گذرواژه نمی‌تواند خالی باشد</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>نویسه‌های گذرواژه پذیرفتنی است</translation>
    </message>
</context>
<context>
    <name>CScrollImage</name>
    <message>
        <source>%1   [page %2 of %3]</source>
        <translation>%1   [صفحهٔ %2 از %3]</translation>
    </message>
</context>
<context>
    <name>CShowModeButton</name>
    <message>
        <source>Show files in Zq</source>
        <comment>SFM_Zq_MANAGER</comment>
        <translation>نمایش فایل‌ها در Zq</translation>
    </message>
    <message>
        <source>Show files in File Manager</source>
        <comment>SFM_FILE_MANAGER</comment>
        <translation>نمایش فایل‌ها در مدیر فایل</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>Test archive</source>
        <translation>آزمایش آرشیو</translation>
    </message>
    <message>
        <source>Select another archive</source>
        <translation>انتخاب آرشیو دیگر</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>مرور...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Checking archive...</source>
        <translation>در حال بررسی آرشیو...</translation>
    </message>
    <message>
        <source>File is not an archive or is broken.</source>
        <translation>فایل آرشیو نیست یا آسیب دیده است.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>گذرواژه نامعتبر است.</translation>
    </message>
    <message>
        <source>Seems like archive is ok.</source>
        <translation>به نظر می‌رسد آرشیو سالم است.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read.</source>
        <translation>آرشیو آسیب دیده است: «%1» خوانده نمی‌شود.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read (%2).</source>
        <translation>آرشیو آسیب دیده است: «%1» خوانده نمی‌شود (%2).</translation>
    </message>
    <message>
        <source>Archive is damaged. Entries that cannot be read: %1.</source>
        <translation>آرشیو آسیب دیده است. موارد خوانده‌نشدنی: %1.</translation>
    </message>
    <message>
        <source>Entries that cannot be read: %1.</source>
        <translation>موارد خوانده‌نشدنی: %1.</translation>
    </message>
</context>
<context>
    <name>CTextCodecMenuBuilder</name>
    <message>
        <source>Unicode</source>
        <translation>یونیکد</translation>
    </message>
    <message>
        <source>Western</source>
        <translation>غربی</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>اروپای مرکزی</translation>
    </message>
    <message>
        <source>Southern European</source>
        <translation>اروپای جنوبی</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>بالتیک</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>نوردیک</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>سلتی</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>ترکی</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>ویتنامی</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>سیریلیک</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>یونانی</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>عربی</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>عبری</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>تایلندی</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>چینی</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>ژاپنی</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>کره‌ای</translation>
    </message>
    <message>
        <source>Select codepage</source>
        <translation>انتخاب صفحهٔ کد</translation>
    </message>
</context>
<context>
    <name>CUnarcMan</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>خواندن یا نوشتن فایل ممکن نیست</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>مشکلی پیش آمد و فایل بعدی باز نمی‌شود</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>مشکلی پیش آمد و فایل بعدی خوانده نمی‌شود</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>مشکلی پیش آمد و فایل بعدی نوشته نمی‌شود</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>تلاش دوباره</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>لغو عملیات</translation>
    </message>
</context>
<context>
    <name>CUpdateAvailableDlg</name>
    <message>
        <source>Zq update available</source>
        <translation>به‌روزرسانی Zq در دسترس است</translation>
    </message>
</context>
<context>
    <name>CUpdateChecker</name>
    <message>
        <source>No update server is set up for this installation.</source>
        <translation>هیچ کارساز به‌روزرسانی برای این نصب تنظیم نشده است.</translation>
    </message>
    <message>
        <source>This build of Zq has no key to verify updates with.</source>
        <translation>این نسخهٔ ساخت Zq کلیدی برای تأیید به‌روزرسانی‌ها ندارد.</translation>
    </message>
    <message>
        <source>The update server did not answer within a second.</source>
        <translation>کارساز به‌روزرسانی در عرض یک ثانیه پاسخ نداد.</translation>
    </message>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>کارساز به‌روزرسانی در عرض %1 ثانیه پاسخ نداد.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>دسترسی به کارساز به‌روزرسانی ممکن نشد (%1).</translation>
    </message>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation>کارساز به‌روزرسانی با وضعیت HTTP %1 پاسخ داد.</translation>
    </message>
    <message>
        <source>The update server&apos;s answer is not a signed update offer.</source>
        <translation>پاسخ کارساز به‌روزرسانی یک پیشنهاد به‌روزرسانی امضاشده نیست.</translation>
    </message>
</context>
<context>
    <name>CUpdateDownloadedDlg</name>
    <message>
        <source>Zq update downloaded</source>
        <translation>به‌روزرسانی Zq بارگیری شد</translation>
    </message>
</context>
<context>
    <name>CUpdateUnavailableDlg</name>
    <message>
        <source>Zq Update</source>
        <translation>به‌روزرسانی Zq</translation>
    </message>
    <message>
        <source>You are using the latest version, update is not required.</source>
        <translation>از آخرین نسخه استفاده می‌کنید، به‌روزرسانی لازم نیست.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>The check for updates could not be made.</source>
        <translation>بررسی به‌روزرسانی‌ها انجام نشد.</translation>
    </message>
</context>
<context>
    <name>CUpdater</name>
    <message>
        <source>The update cannot be downloaded: Zq cannot take the lock that keeps downloads apart. Your cache folder may not be yours alone, or another user may hold the lock.</source>
        <translation>به‌روزرسانی قابل دریافت نیست: Zq نمی‌تواند قفلی را که دریافت‌ها را از هم جدا نگه می‌دارد بگیرد. ممکن است پوشهٔ حافظهٔ نهان شما فقط متعلق به شما نباشد یا کاربر دیگری قفل را در اختیار داشته باشد.</translation>
    </message>
</context>
<context>
    <name>CWelcomeDlg</name>
    <message>
        <source>Welcome</source>
        <translation>خوش آمدید</translation>
    </message>
</context>
<context>
    <name>CZqFileIconProvider</name>
    <message>
        <source>Symbolic link to file</source>
        <translation>پیوند نمادین به فایل</translation>
    </message>
    <message>
        <source>Symbolic link to folder</source>
        <translation>پیوند نمادین به پوشه</translation>
    </message>
    <message>
        <source>File</source>
        <translation>فایل</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>فایل %1</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>پوشه</translation>
    </message>
    <message>
        <source>Zq archive</source>
        <translation>آرشیو Zq</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>درایو</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>رایانه</translation>
    </message>
</context>
<context>
    <name>CZqPack</name>
    <message>
        <source>the volume size is too small for the list of the archive&apos;s contents, which must fit into the first volume: choose a volume size of at least %1 KB</source>
        <translation>اندازهٔ بخش برای فهرست محتوای بایگانی که باید در بخش نخست جا شود بسیار کوچک است: اندازهٔ بخش را دست‌کم %1 KB انتخاب کنید</translation>
    </message>
</context>
<context>
    <name>CreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <translation>ایجاد پوشهٔ جدید</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>نام پوشهٔ جدید را وارد کنید:</translation>
    </message>
    <message>
        <source>Unable to create folder with current name. Please enter new name.</source>
        <translation>ایجاد پوشه با این نام ممکن نیست. لطفاً نام دیگری وارد کنید.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>پوشهٔ جدید</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
</context>
<context>
    <name>ER</name>
    <message>
        <source>An error occurred during processing.</source>
        <translation>هنگام پردازش خطایی رخ داد.</translation>
    </message>
    <message>
        <source>An exception occurred during processing.</source>
        <translation>هنگام پردازش استثنایی رخ داد.</translation>
    </message>
    <message>
        <source>Archive is damaged or broken.</source>
        <translation>آرشیو آسیب دیده یا خراب است.</translation>
    </message>
    <message>
        <source>File too big.</source>
        <translation>فایل بیش از حد بزرگ است.</translation>
    </message>
    <message>
        <source>Can&apos;t create archive file.</source>
        <translation>فایل آرشیو ساخته نمی‌شود.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>گذرواژه نادرست است.</translation>
    </message>
    <message>
        <source>Can&apos;t create file - access denied.</source>
        <translation>فایل ساخته نمی‌شود - دسترسی رد شد.</translation>
    </message>
    <message>
        <source>Not enough free space on target disk.</source>
        <translation>فضای آزاد کافی روی دیسک مقصد نیست.</translation>
    </message>
    <message>
        <source>Archive version isn&apos;t supported by this version of Zq.
 Try to update Zq.</source>
        <translation>این نسخهٔ آرشیو در این نسخهٔ Zq پشتیبانی نمی‌شود.
 Zq را به‌روز کنید.</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>فایل خوانده نمی‌شود</translation>
    </message>
    <message>
        <source>Can&apos;t write file</source>
        <translation>فایل نوشته نمی‌شود</translation>
    </message>
    <message>
        <source>Missing archive parts.</source>
        <translation>بخش‌هایی از آرشیو موجود نیست.</translation>
    </message>
    <message>
        <source>Can&apos;t pack archive to itself.</source>
        <translation>آرشیو را نمی‌توان در خودش فشرده کرد.</translation>
    </message>
    <message>
        <source>This version does not support archiving of links.</source>
        <translation>این نسخه از بایگانی پیوندها پشتیبانی نمی‌کند.</translation>
    </message>
    <message>
        <source>The file is empty. It might have been downloaded incorrectly.</source>
        <translation>فایل خالی است. شاید درست بارگیری نشده باشد.</translation>
    </message>
    <message>
        <source>The file looks like an HTML document instead of being an archive. It might have been downloaded incorrectly.</source>
        <translation>فایل به‌جای آرشیو شبیه یک سند HTML است. شاید درست بارگیری نشده باشد.</translation>
    </message>
    <message>
        <source>Can&apos;t create target directory.</source>
        <translation>پوشهٔ مقصد ساخته نمی‌شود.</translation>
    </message>
    <message>
        <source>Can&apos;t create target file.</source>
        <translation>فایل مقصد ساخته نمی‌شود.</translation>
    </message>
    <message>
        <source>Can&apos;t move target file.</source>
        <translation>فایل مقصد جابه‌جا نمی‌شود.</translation>
    </message>
    <message>
        <source>Broken alias target.</source>
        <translation>مقصد پیوند وجود ندارد.</translation>
    </message>
    <message>
        <source>Can&apos;t delete target.</source>
        <translation>مقصد حذف نمی‌شود.</translation>
    </message>
    <message>
        <source>Can&apos;t create empty archive.</source>
        <translation>آرشیو خالی ساخته نمی‌شود.</translation>
    </message>
    <message>
        <source>Can&apos;t extract encrypted RAR archive: RAR decryption isn&apos;t supported.</source>
        <translation>آرشیو RAR رمزگذاری‌شده استخراج نمی‌شود: رمزگشایی RAR پشتیبانی نمی‌شود.</translation>
    </message>
    <message>
        <source>This archive consists of several parts, each in separate file.</source>
        <translation>این آرشیو از چند بخش تشکیل شده است که هر کدام در فایلی جداست.</translation>
    </message>
    <message>
        <source>Cannot find some parts of the archive.</source>
        <translation>برخی بخش‌های آرشیو پیدا نمی‌شوند.</translation>
    </message>
    <message>
        <source>Try to find missing files and extract again.</source>
        <translation>فایل‌های گم‌شده را پیدا کنید و دوباره استخراج کنید.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>خطا!</translation>
    </message>
    <message>
        <source>Cannot extract files from archive.</source>
        <translation>فایل‌ها از آرشیو استخراج نمی‌شوند.</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>آرشیو باز نمی‌شود.</translation>
    </message>
</context>
<context>
    <name>FileProperties</name>
    <message>
        <source>File Properties</source>
        <translation>ویژگی‌های فایل</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>عمومی</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>نوع:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>مکان:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>اندازه:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>محتوا:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>ایجاد:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>تغییر:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>دسترسی:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>مشخصه‌ها:</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>فقط‌خواندنی</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>پنهان</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
</context>
<context>
    <name>GuiQuestions</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be changed in &quot;%2&quot;: %3.</source>
        <translation>آرشیو «%1» را نمی‌توان در «%2» تغییر داد: %3.</translation>
    </message>
    <message>
        <source>Save the changed archive in another place?</source>
        <translation>آرشیو تغییریافته در جای دیگری ذخیره شود؟</translation>
    </message>
    <message>
        <source>The archive cannot be changed</source>
        <translation>آرشیو را نمی‌توان تغییر داد</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be saved in &quot;%2&quot;: %3.</source>
        <translation>آرشیو «%1» را نمی‌توان در «%2» ذخیره کرد: %3.</translation>
    </message>
    <message>
        <source>Choose another place?</source>
        <translation>جای دیگری انتخاب شود؟</translation>
    </message>
    <message>
        <source>The archive cannot be saved</source>
        <translation>آرشیو را نمی‌توان ذخیره کرد</translation>
    </message>
</context>
<context>
    <name>GuiUsage</name>
    <message>
        <source>Usage:</source>
        <translation>طرز استفاده:</translation>
    </message>
    <message>
        <source>Opens the main window on the last location.</source>
        <translation>پنجرهٔ اصلی را در آخرین مکان باز می‌کند.</translation>
    </message>
    <message>
        <source>The same, with the welcome dialog.</source>
        <translation>همین، همراه با پنجرهٔ خوش‌آمد.</translation>
    </message>
    <message>
        <source>Applies the preferred open action to the file PATH; a folder opens in the main window.</source>
        <translation>کنش باز کردن ترجیحی را روی پرونده PATH اعمال می‌کند؛ پوشه در پنجرهٔ اصلی باز می‌شود.</translation>
    </message>
    <message>
        <source>Opens FILE in the main window.</source>
        <translation>FILE را در پنجرهٔ اصلی باز می‌کند.</translation>
    </message>
    <message>
        <source>Extracts the archives into DESTINATION; -SHOW opens it afterwards.</source>
        <translation>بایگانی‌ها را در DESTINATION استخراج می‌کند؛ -SHOW پس از آن آن را باز می‌کند.</translation>
    </message>
    <message>
        <source>Creates ARCHIVE from the sources.</source>
        <translation>ARCHIVE را از منابع می‌سازد.</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>این متن را نشان می‌دهد.</translation>
    </message>
    <message>
        <source>@LIST names a UTF-8 file with one path a line. Commands, options, /welcome and /view are matched in any letter case.</source>
        <translation>@LIST یک پرونده UTF-8 با یک مسیر در هر خط را نام می‌برد. فرمان‌ها، گزینه‌ها، /welcome و /view بدون توجه به بزرگی و کوچکی حروف شناخته می‌شوند.</translation>
    </message>
    <message>
        <source>An ARCHIVE or DESTINATION that begins with &quot;*&quot; is chosen in a dialog that starts with the rest.</source>
        <translation>یک ARCHIVE یا DESTINATION که با &quot;*&quot; آغاز شود، در پنجره‌ای انتخاب می‌شود که با باقی آن آغاز می‌شود.</translation>
    </message>
</context>
<context>
    <name>ItemFailure</name>
    <message>
        <source>RAR decryption is not available</source>
        <translation>رمزگشایی RAR در دسترس نیست</translation>
    </message>
    <message>
        <source>the data of this entry is damaged (CRC or size mismatch)</source>
        <translation>داده‌های این مورد آسیب دیده است (ناهمخوانی CRC یا اندازه)</translation>
    </message>
    <message>
        <source>cannot open an archive part</source>
        <translation>یکی از بخش‌های بایگانی باز نمی‌شود</translation>
    </message>
    <message>
        <source>archive part not open</source>
        <translation>بخش بایگانی باز نیست</translation>
    </message>
    <message>
        <source>cannot read an archive part</source>
        <translation>یکی از بخش‌های بایگانی خوانده نمی‌شود</translation>
    </message>
    <message>
        <source>damaged headers</source>
        <translation>سرآیندهای آسیب‌دیده</translation>
    </message>
    <message>
        <source>its extended header cannot be read, so its own name is not known</source>
        <translation>سرآیند گسترش‌یافته‌اش خوانده نمی‌شود، پس نام خودش معلوم نیست</translation>
    </message>
    <message>
        <source>a sparse file of a pax archive is not extracted</source>
        <translation>فایل تُنُک بایگانی pax استخراج نمی‌شود</translation>
    </message>
    <message>
        <source>unsupported compression method</source>
        <translation>روش فشرده‌سازی پشتیبانی نمی‌شود</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>خطای داده</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>خطای CRC</translation>
    </message>
    <message>
        <source>its data is not in the archive</source>
        <translation>داده‌هایش در بایگانی نیست</translation>
    </message>
    <message>
        <source>unexpected end of data</source>
        <translation>پایان غیرمنتظرهٔ داده‌ها</translation>
    </message>
    <message>
        <source>data after the end of its data</source>
        <translation>داده پس از پایان داده‌هایش</translation>
    </message>
    <message>
        <source>its data is not what the archive says</source>
        <translation>داده‌هایش آن چیزی نیست که بایگانی می‌گوید</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>گذرواژهٔ نادرست</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>خطای %1</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, which is outside what is extracted</source>
        <translation>به «%1» پیوند دارد که بیرون از موارد استخراج‌شده است</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;: %2</source>
        <translation>به «%1» پیوند دارد: %2</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, a file this extraction did not write</source>
        <translation>به «%1» پیوند دارد، فایلی که این استخراج ننوشته است</translation>
    </message>
    <message>
        <source>self-linked directory</source>
        <translation>پوشهٔ پیوندشده به خودش</translation>
    </message>
    <message>
        <source>%1 bytes read where the archive says %2</source>
        <translation>%1 بایت خوانده شد در حالی که بایگانی %2 می‌گوید</translation>
    </message>
    <message>
        <source>its data overlaps that of &quot;%1&quot;</source>
        <translation>داده‌هایش با داده‌های «%1» هم‌پوشانی دارد</translation>
    </message>
    <message>
        <source>its local header names it &quot;%1&quot;</source>
        <translation>سرآیند محلی‌اش آن را «%1» می‌نامد</translation>
    </message>
    <message>
        <source>its data does not decode or fails its check</source>
        <translation>داده‌هایش رمزگشایی نمی‌شود یا از بررسی خود رد می‌شود</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored under the same name</source>
        <translation>«%1» با همین نام ذخیره شده است</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>نامش نویسهٔ NUL دارد</translation>
    </message>
    <message>
        <source>its path holds an empty name</source>
        <translation>مسیرش نامی خالی دارد</translation>
    </message>
    <message>
        <source>its path leads outside the destination folder</source>
        <translation>مسیرش به بیرون از پوشهٔ مقصد می‌رود</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link out of the destination folder</source>
        <translation>مسیرش از راه یک پیوند نمادین به بیرون از پوشهٔ مقصد می‌رود</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link whose target does not exist</source>
        <translation>مسیرش از راه پیوند نمادینی می‌گذرد که مقصدش وجود ندارد</translation>
    </message>
    <message>
        <source>devices and FIFOs are not extracted</source>
        <translation>دستگاه‌ها و FIFOها استخراج نمی‌شوند</translation>
    </message>
    <message>
        <source>an earlier item of the same name was extracted and is kept</source>
        <translation>مورد پیشینی با همین نام استخراج شده و نگه داشته می‌شود</translation>
    </message>
    <message>
        <source>a folder holds the name</source>
        <translation>پوشه‌ای این نام را دارد</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is a file that an earlier item was extracted to, which is kept</source>
        <translation>پوشه‌اش «%1» فایلی است که مورد پیشینی در آن استخراج شده و نگه داشته می‌شود</translation>
    </message>
    <message>
        <source>no password was given</source>
        <translation>گذرواژه‌ای داده نشد</translation>
    </message>
    <message>
        <source>password verifier mismatch</source>
        <translation>مقدار بررسی گذرواژه مطابقت ندارد</translation>
    </message>
    <message>
        <source>damaged data, or a wrong password</source>
        <translation>داده‌های آسیب‌دیده، یا گذرواژهٔ نادرست</translation>
    </message>
    <message>
        <source>%1, or a wrong password</source>
        <translation>%1، یا گذرواژهٔ نادرست</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>سرآیند آسیب‌دیده</translation>
    </message>
    <message>
        <source>its extended header is damaged</source>
        <translation>سرآیند گسترش‌یافته‌اش آسیب دیده است</translation>
    </message>
    <message>
        <source>no tar header before byte %1</source>
        <translation>هیچ سرآیند tar پیش از بایت %1 نیست</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 در بایت %2</translation>
    </message>
    <message>
        <source>unexpected end of archive</source>
        <translation>پایان غیرمنتظرهٔ بایگانی</translation>
    </message>
    <message>
        <source>unknown file type %1, not extracted</source>
        <translation>نوع فایل ناشناخته %1، استخراج نشد</translation>
    </message>
    <message>
        <source>the start of the archive is missing</source>
        <translation>ابتدای بایگانی وجود ندارد</translation>
    </message>
</context>
<context>
    <name>MoveFilesDlg</name>
    <message>
        <source>Move</source>
        <translation>جابه‌جایی</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>رد شدن</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Move all</source>
        <translation>جابه‌جایی همه</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>رد شدن از همه</translation>
    </message>
</context>
<context>
    <name>MyMain</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>باز کردن فایل ممکن نیست.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>این میان‌بر دیگر به درستی کار نمی‌کند و از فهرست آرشیوهای اخیر حذف می‌شود.</translation>
    </message>
    <message>
        <source>File or folder &quot;%1&quot; not found.</source>
        <translation>پرونده یا پوشهٔ &quot;%1&quot; پیدا نشد.</translation>
    </message>
    <message>
        <source>ZqManager: cannot connect to the X display &quot;%1&quot;.</source>
        <translation>ZqManager: اتصال به نمایشگر X «%1» ممکن نیست.</translation>
    </message>
</context>
<context>
    <name>NewArchiveDlg</name>
    <message>
        <source>New archive parameters</source>
        <translation>پارامترهای آرشیو جدید</translation>
    </message>
    <message>
        <source>Select archive name and options</source>
        <translation>انتخاب نام و گزینه‌های آرشیو</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>مرور...</translation>
    </message>
    <message>
        <source>Archive format</source>
        <translation>قالب آرشیو</translation>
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
        <translation>تقسیم آرشیو</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>افزودن گذرواژه</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show symbols</source>
        <translation>نمایش نویسه‌ها</translation>
    </message>
    <message>
        <source>Compression mode</source>
        <translation>حالت فشرده‌سازی</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>گزینه‌های بیشتر</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>شروع!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Zq Settings</source>
        <translation>تنظیمات Zq</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Archive Password</source>
        <translation>گذرواژهٔ آرشیو</translation>
    </message>
    <message>
        <source>This archive is password protected!</source>
        <translation>این آرشیو با گذرواژه محافظت شده است!</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <translation>نام آرشیو:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>نام فایل:</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>برای ادامه باید گذرواژه را از سازندهٔ آرشیو بپرسید.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>نمایش نویسه‌ها</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
</context>
<context>
    <name>PasswordVerifyDlg</name>
    <message>
        <source>Password verify</source>
        <translation>تأیید گذرواژه</translation>
    </message>
    <message>
        <source>Verify archive password</source>
        <translation>تأیید گذرواژهٔ آرشیو</translation>
    </message>
    <message>
        <source>Entered text does not match archive password</source>
        <translation>متن واردشده با گذرواژهٔ آرشیو مطابقت ندارد</translation>
    </message>
    <message>
        <source>Please type the password again</source>
        <translation>لطفاً گذرواژه را دوباره وارد کنید</translation>
    </message>
    <message>
        <source>This archive will be encrypted with password.</source>
        <translation>این آرشیو با گذرواژه رمزگذاری خواهد شد.</translation>
    </message>
    <message>
        <source>You will need to know the password to open the archive later.</source>
        <translation>برای باز کردن آرشیو در آینده به گذرواژه نیاز خواهید داشت.</translation>
    </message>
    <message>
        <source>Please make sure you memorize or write it down somewhere.</source>
        <translation>لطفاً آن را به خاطر بسپارید یا جایی یادداشت کنید.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Archives (</source>
        <translation>آرشیوها (</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>همهٔ فایل‌ها</translation>
    </message>
    <message>
        <source>Choose archive</source>
        <comment>IDS_TOOLS_CHOOSE_ARCHIVE</comment>
        <translation>انتخاب آرشیو</translation>
    </message>
    <message>
        <source>bytes</source>
        <comment>IDS_BYTES</comment>
        <translation>بایت</translation>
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
        <translation>در حال فشرده‌سازی...</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <comment>IDS_BW_EXTRACTING</comment>
        <translation>در حال استخراج...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <comment>IDS_BW_COPYING</comment>
        <translation>در حال رونوشت...</translation>
    </message>
    <message>
        <source>Moving...</source>
        <comment>IDS_BW_MOVING</comment>
        <translation>در حال جابه‌جایی...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <comment>IDS_BW_DELETING</comment>
        <translation>در حال حذف...</translation>
    </message>
    <message>
        <source>Repacking...</source>
        <comment>IDS_BW_REPACKING</comment>
        <translation>در حال بسته‌بندی دوباره...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_ARCHIVING_OF</comment>
        <translation>در حال فشرده‌سازی (%1 از %2)...</translation>
    </message>
    <message>
        <source>Extracting (%1 of %2)...</source>
        <comment>IDS_BW_EXTRACTING_OF</comment>
        <translation>در حال استخراج (%1 از %2)...</translation>
    </message>
    <message>
        <source>Copying (%1 of %2)...</source>
        <comment>IDS_BW_COPYING_OF</comment>
        <translation>در حال رونوشت (%1 از %2)...</translation>
    </message>
    <message>
        <source>Moving (%1 of %2)...</source>
        <comment>IDS_BW_MOVING_OF</comment>
        <translation>در حال جابه‌جایی (%1 از %2)...</translation>
    </message>
    <message>
        <source>Deleting (%1 of %2)...</source>
        <comment>IDS_BW_DELETING_OF</comment>
        <translation>در حال حذف (%1 از %2)...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_REPACKING_OF</comment>
        <translation>در حال فشرده‌سازی (%1 از %2)...</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_ARCHIVING_ONE</comment>
        <translation>فشرده‌سازی: %1</translation>
    </message>
    <message>
        <source>Extracting: %1</source>
        <comment>IDS_BW_EXTRACTING_ONE</comment>
        <translation>استخراج: %1</translation>
    </message>
    <message>
        <source>Copying: %1</source>
        <comment>IDS_BW_COPYING_ONE</comment>
        <translation>رونوشت: %1</translation>
    </message>
    <message>
        <source>Moving: %1</source>
        <comment>IDS_BW_MOVING_ONE</comment>
        <translation>جابه‌جایی: %1</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <comment>IDS_BW_DELETING_ONE</comment>
        <translation>حذف: %1</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_REPACKING_ONE</comment>
        <translation>فشرده‌سازی: %1</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <comment>IDS_BW_COMPRESSED_SIZE</comment>
        <translation>اندازهٔ فشرده:</translation>
    </message>
    <message>
        <source>Extracted size:</source>
        <comment>IDS_BW_EXTRACTED_SIZE</comment>
        <translation>اندازهٔ استخراج‌شده:</translation>
    </message>
    <message>
        <source>Copied size:</source>
        <comment>IDS_BW_COPIED_SIZE</comment>
        <translation>اندازهٔ رونوشت‌شده:</translation>
    </message>
    <message>
        <source>Moved size:</source>
        <comment>IDS_BW_MOVED_SIZE</comment>
        <translation>اندازهٔ جابه‌جاشده:</translation>
    </message>
    <message>
        <source>Deleted size:</source>
        <comment>IDS_BW_DELETED_SIZE</comment>
        <translation>اندازهٔ حذف‌شده:</translation>
    </message>
    <message>
        <source>Repacked size:</source>
        <comment>IDS_BW_REPACKED_SIZE</comment>
        <translation>اندازهٔ بسته‌بندی‌شده:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <comment>IDS_BW_ORIGINAL_SIZE</comment>
        <translation>اندازهٔ اصلی:</translation>
    </message>
    <message>
        <source>Unpacked size:</source>
        <comment>IDS_UNPACKED_SIZE</comment>
        <translation>اندازهٔ باز‌شده:</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_ARCHIVENG_COMPLETED</comment>
        <translation>فشرده‌سازی کامل شد</translation>
    </message>
    <message>
        <source>Extracting completed</source>
        <comment>IDS_BW_EXTRACTING_COMPLETED</comment>
        <translation>استخراج کامل شد</translation>
    </message>
    <message>
        <source>Copying completed</source>
        <comment>IDS_BW_COPYING_COMPLETED</comment>
        <translation>رونوشت کامل شد</translation>
    </message>
    <message>
        <source>Moving completed</source>
        <comment>IDS_BW_MOVING_COMPLETED</comment>
        <translation>جابه‌جایی کامل شد</translation>
    </message>
    <message>
        <source>Deleting completed</source>
        <comment>IDS_BW_DELETING_COMPLETED</comment>
        <translation>حذف کامل شد</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_REPACKING_COMPLETED</comment>
        <translation>فشرده‌سازی کامل شد</translation>
    </message>
    <message>
        <source>Building files list</source>
        <comment>IDS_FCMW_BUILDING_FILES_LIST</comment>
        <translation>در حال ساختن فهرست فایل‌ها</translation>
    </message>
    <message>
        <source>byte</source>
        <comment>IDS_BYTE</comment>
        <translation>بایت</translation>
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
        <translation>هنگام خواندن تغییر کرد</translation>
    </message>
</context>
<context>
    <name>SpecialFileKind</name>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>لولهٔ نام‌دار، نه فایل معمولی</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>سوکت، نه فایل معمولی</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>دستگاه نویسه‌ای، نه فایل معمولی</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>دستگاه بلوکی، نه فایل معمولی</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>فایل معمولی نیست</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>File name too long</source>
        <translation>نام فایل بیش از حد طولانی است</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>اجازه داده نشد</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>این عملیات مجاز نیست</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>فضایی روی دستگاه باقی نمانده است</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>سهمیهٔ دیسک پر شده است</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>سامانهٔ فایل فقط‌خواندنی است</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>چنین فایل یا پوشه‌ای وجود ندارد</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>پوشه نیست</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>یک پوشه است</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>فایل وجود دارد</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>خطای ورودی/خروجی</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>سطح‌های پیوند نمادین بیش از حد است</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>فایل بیش از حد بزرگ است</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>آرگومان نامعتبر</translation>
    </message>
</context>
<context>
    <name>USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg</name>
    <message>
        <source>&gt; 1 day</source>
        <comment>IDS_BPD_HUGE_TIME</comment>
        <translation>&gt; ۱ روز</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>IDS_BPD_CLOSE</comment>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>IDS_BPD_COMPLETED</comment>
        <translation>کامل شد</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>نوشته‌نشده:</translation>
    </message>
    <message numerus="yes">
        <source>with %n error(s)</source>
        <translation>
            <numerusform>با %n خطا</numerusform>
        </translation>
    </message>
    <message>
        <source>Calculating...</source>
        <comment>IDS_BPD_CALCULATING</comment>
        <translation>در حال محاسبه...</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n دقیقه</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n ساعت</numerusform>
        </translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>IDS_PBD_RESUME</comment>
        <translation>ادامه</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>IDS_BPD_PAUSE</comment>
        <translation>مکث</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <comment>IDS_BPD_ARE_YOU_SURE</comment>
        <translation>آیا مطمئن هستید که می‌خواهید عملیات را لغو کنید؟</translation>
    </message>
    <message>
        <source>Error extracting %1</source>
        <translation>خطا در استخراج %1</translation>
    </message>
    <message>
        <source>Extraction error</source>
        <translation>خطای استخراج</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>گذرواژه لازم است</translation>
    </message>
    <message>
        <source>Finished with errors</source>
        <translation>با خطا پایان یافت</translation>
    </message>
</context>
<context>
    <name>ZqARC</name>
    <message>
        <source>&amp;Open &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_OPEN</comment>
        <translation>باز کردن «%1» (&amp;O)</translation>
    </message>
    <message>
        <source>Extract &amp;here</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>استخراج در اینجا (&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Extract to &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_TO</comment>
        <translation>استخراج در «%1» (&amp;E)</translation>
    </message>
    <message>
        <source>Extract to &amp;new folder...</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>استخراج در پوشهٔ جدید (&amp;N)...</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zip&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>ایجاد آرشیو «%1.&amp;zip»</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zq&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_Zq</comment>
        <translation>ایجاد آرشیو «%1.&amp;zq»</translation>
    </message>
    <message>
        <source>Create custom &amp;archive...</source>
        <comment>IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE</comment>
        <translation>ایجاد آرشیو سفارشی (&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>IDS_DRAG_DROP_COPY</comment>
        <translation>رونوشت (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <comment>IDS_DRAG_DROP_MOVE</comment>
        <translation>جابه‌جایی (&amp;M)</translation>
    </message>
    <message>
        <source>Create &amp;shortcut here</source>
        <comment>IDS_DRAG_DROP_CREATE_LINK_HERE</comment>
        <translation>ایجاد میان‌بر در اینجا (&amp;S)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Can&apos;t rename &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_CANNOTRENAME</comment>
        <translation>تغییر نام ممکن نیست: &lt;</translation>
    </message>
    <message>
        <source>&gt; to &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_TO</comment>
        <translation>&gt; به &lt;</translation>
    </message>
    <message>
        <source>&gt;.</source>
        <translation>&gt;.</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>IDS_Zq_ARC_CLASS_COMPUTER</comment>
        <translation>رایانه</translation>
    </message>
    <message>
        <source>Devices</source>
        <comment>IDS_Zq_ARC_CLASS_DEVICES</comment>
        <translation>دستگاه‌ها</translation>
    </message>
    <message>
        <source>Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files</source>
        <comment>IDS_STATUS_BAR_STR</comment>
        <translation>انتخاب‌شده:    %1    در    %2    مورد.        همه:    %3    پوشه    %4   در    %5    فایل</translation>
    </message>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>گذرواژه را از کجا بگیرم؟</translation>
    </message>
    <message>
        <source>Choose files</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_FILES</comment>
        <translation>انتخاب فایل‌ها</translation>
    </message>
    <message>
        <source>The archive the items were copied from cannot be opened.</source>
        <translation>آرشیوی که موارد از آن رونوشت شده‌اند باز نمی‌شود.</translation>
    </message>
    <message>
        <source>The copied items are no longer in the archive.</source>
        <translation>موارد رونوشت‌شده دیگر در آرشیو نیستند.</translation>
    </message>
    <message>
        <source>&amp;System menu</source>
        <comment>IDS_Zq_ARC_SYSTEM_MENU</comment>
        <translation>منوی سیستم (&amp;S)</translation>
    </message>
    <message>
        <source>Extract to separate folders</source>
        <comment>IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>استخراج در پوشه‌های جداگانه</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCLASS</comment>
        <translation>استخراج در</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCALSS</comment>
        <translation>استخراج در</translation>
    </message>
    <message>
        <source>Choose extraction directory</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_EXTRACTION_DIR</comment>
        <translation>انتخاب پوشهٔ استخراج</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>IDS_ZqARCCLASS_NEW_FOLDER</comment>
        <translation>پوشهٔ جدید</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>IDS_Zq_ARC_CLASS_WARNING</comment>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>No program could open the file.</source>
        <translation>هیچ برنامه‌ای نتوانست فایل را باز کند.</translation>
    </message>
    <message>
        <source>The file browser could not be started.</source>
        <translation>مرورگر فایل اجرا نشد.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطا</translation>
    </message>
    <message>
        <source>The terminal could not be started.</source>
        <translation>پایانه اجرا نشد.</translation>
    </message>
    <message>
        <source>External editor is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_EDITOR_MISSING</comment>
        <translation>ویرایشگر خارجی تنظیم نشده است. آیا می‌خواهید اکنون آن را تنظیم کنید؟</translation>
    </message>
    <message>
        <source>External viewer is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_VIEWER_MISSING</comment>
        <translation>نمایشگر خارجی تنظیم نشده است. آیا می‌خواهید اکنون آن را تنظیم کنید؟</translation>
    </message>
    <message>
        <source>The external editor could not be started.</source>
        <translation>ویرایشگر خارجی اجرا نشد.</translation>
    </message>
    <message>
        <source>The external viewer could not be started.</source>
        <translation>نمایشگر خارجی اجرا نشد.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>باز کردن فایل ممکن نیست.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>این میان‌بر دیگر به درستی کار نمی‌کند و از فهرست آرشیوهای اخیر حذف می‌شود.</translation>
    </message>
    <message>
        <source>Path is not correct</source>
        <translation>مسیر درست نیست</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <comment>IDS_PDF_WRONG_PASSWORD</comment>
        <translation>گذرواژهٔ نادرست</translation>
    </message>
    <message>
        <source>Cannot open file, the password does not match</source>
        <comment>IDS_PDF_PASSWORD_DOES_NOT_MATCH</comment>
        <translation>باز کردن فایل ممکن نیست، گذرواژه مطابقت ندارد</translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>نام فایل: </translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>IDS_PREVIEW_FILE_NAME</comment>
        <translation>نام فایل:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <comment>IDS_PREVIEW_FOLDER_NAME</comment>
        <translation>نام پوشه:</translation>
    </message>
    <message>
        <source>Save the new archive as</source>
        <translation>ذخیرهٔ آرشیو جدید به نام</translation>
    </message>
    <message>
        <source>The changed file was not saved into the archive. Your changes are kept in &quot;%1&quot;; you will be asked again when you return to this window.</source>
        <comment>IDS_EDITED_FILE_NOT_SAVED</comment>
        <translation>فایل تغییریافته در آرشیو ذخیره نشد. تغییرات شما در «%1» نگه داشته شده‌اند؛ وقتی به این پنجره بازگردید دوباره از شما پرسیده می‌شود.</translation>
    </message>
    <message>
        <source>Extract</source>
        <comment>IDS_EXTRACT_ZqARCClass</comment>
        <translation>استخراج</translation>
    </message>
    <message>
        <source>Extract %1 archives</source>
        <comment>IDS_EXTRACT_ITEMS</comment>
        <translation>استخراج %1 آرشیو</translation>
    </message>
    <message>
        <source>Separate folders</source>
        <comment>IDS_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>پوشه‌های جداگانه</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>IDS_ACTIONS_ADD</comment>
        <translation>افزودن</translation>
    </message>
    <message>
        <source>&amp;Add to archive</source>
        <comment>IDS_ACTIONS_ADD_TO_ARC</comment>
        <translation>افزودن به آرشیو (&amp;A)</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>IDS_MAIN_TOOL_BAR_ADD_ICON</comment>
        <translation>ایجاد</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <comment>IDS_CREATE_ARCHIVE_MENU_BAR</comment>
        <translation>ایجاد آرشیو (&amp;A)</translation>
    </message>
    <message>
        <source>Codepage: %1</source>
        <comment>IDS_Zq_ARC_CLASS_CODEPAGE</comment>
        <translation>صفحهٔ کد: %1</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>IDS_SHOW_PREVIEW</comment>
        <translation>نمایش پیش‌نمایش</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <comment>IDS_HIDE_PREVIEW</comment>
        <translation>پنهان کردن پیش‌نمایش</translation>
    </message>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot;: the folder &quot;%2&quot; cannot be written.</source>
        <translation>ایجاد پوشهٔ «%1» ممکن نیست: نوشتن در پوشهٔ «%2» ممکن نیست.</translation>
    </message>
    <message>
        <source>Damaged entries: %1</source>
        <translation>موارد آسیب‌دیده: %1</translation>
    </message>
    <message>
        <source>Waiting for another operation on this archive to end</source>
        <translation>در انتظار پایان عملیات دیگری روی این بایگانی</translation>
    </message>
    <message>
        <source>Another operation is using this archive</source>
        <translation>عملیات دیگری از این بایگانی استفاده می‌کند</translation>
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
        <translation>نام</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>اندازه</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>تغییر</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>نوع</translation>
    </message>
    <message>
        <source>Packed</source>
        <translation>فشرده</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>امن</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>پنهان کردن</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>استخراج</translation>
    </message>
    <message>
        <source>View as HTML</source>
        <translation>نمایش به صورت HTML</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>نام فایل:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <translation>تاریخ تغییر:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>اندازه:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>پیش‌نمایش</translation>
    </message>
    <message>
        <source>Auto-preview</source>
        <translation>پیش‌نمایش خودکار</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>اجرا</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <translation>گذرواژه نادرست است، دوباره تلاش کنید</translation>
    </message>
    <message>
        <source>To continue you have to ask the PDF&apos;s creator for the password.</source>
        <translation>برای ادامه باید گذرواژه را از سازندهٔ PDF بپرسید.</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>برای ادامه باید گذرواژه را از سازندهٔ آرشیو بپرسید.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>نمایش نویسه‌ها</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>در حال بارگذاری...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>فایل (&amp;F)</translation>
    </message>
    <message>
        <source>Recent archives</source>
        <translation>آرشیوهای اخیر</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <translation>فرمان‌ها (&amp;C)</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>استخراج در</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>راهنما (&amp;H)</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>نوار ابزار</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>باز کردن</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>ایجاد</translation>
    </message>
    <message>
        <source>Create archive</source>
        <translation>ایجاد آرشیو</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Extract Selected</source>
        <translation>استخراج موارد انتخاب‌شده</translation>
    </message>
    <message>
        <source>&amp;About Zq</source>
        <translation>دربارهٔ Zq (&amp;A)</translation>
    </message>
    <message>
        <source>About Zq</source>
        <translation>دربارهٔ Zq</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>خروج (&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Open archive</source>
        <translation>باز کردن آرشیو (&amp;O)</translation>
    </message>
    <message>
        <source>Open archive</source>
        <translation>باز کردن آرشیو</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <translation>ایجاد آرشیو (&amp;A)</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>استخراج (&amp;E)</translation>
    </message>
    <message>
        <source>Extract archive</source>
        <translation>استخراج آرشیو</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>نوع‌های فایل</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>بررسی به‌روزرسانی (&amp;C)</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>بررسی به‌روزرسانی</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>تغییر نام (&amp;R)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>تغییر نام</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>حذف (&amp;D)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>&amp;Create new folder</source>
        <translation>ایجاد پوشهٔ جدید (&amp;C)</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>ایجاد پوشهٔ جدید</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>اجرا (&amp;U)</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>اجرا</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>تنظیمات (&amp;S)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>بازخورد</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>ارسال بازخورد</translation>
    </message>
    <message>
        <source>&amp;Tell us what you think</source>
        <translation>نظرتان را به ما بگویید (&amp;T)</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>نظرتان را به ما بگویید</translation>
    </message>
    <message>
        <source>Propertie&amp;s</source>
        <translation>ویژگی‌ها (&amp;S)</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>ویژگی‌ها</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>رونوشت (&amp;C)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>رونوشت</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>برش (&amp;T)</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>برش</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>چسباندن (&amp;P)</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>چسباندن</translation>
    </message>
    <message>
        <source>Ref&amp;resh</source>
        <translation>تازه‌سازی (&amp;R)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تازه‌سازی</translation>
    </message>
    <message>
        <source>Extract here</source>
        <translation>استخراج در اینجا</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>سفارشی...</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>پوشهٔ جدید</translation>
    </message>
    <message>
        <source>Extract to new folder</source>
        <translation>استخراج در پوشهٔ جدید</translation>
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
        <translation>نمایش در مرورگر فایل (&amp;B)</translation>
    </message>
    <message>
        <source>Show in file browser</source>
        <translation>نمایش در مرورگر فایل</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Test archive</source>
        <translation>آزمایش آرشیو (&amp;T)</translation>
    </message>
    <message>
        <source>Test archive</source>
        <translation>آزمایش آرشیو</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>راهنما</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Calculate folder size</source>
        <translation>محاسبهٔ اندازهٔ پوشه</translation>
    </message>
    <message>
        <source>Name in Standard Folder</source>
        <translation>نام در پوشهٔ استاندارد</translation>
    </message>
    <message>
        <source>Run conso&amp;le here</source>
        <translation>اجرای پایانه در اینجا (&amp;L)</translation>
    </message>
    <message>
        <source>Run console here</source>
        <translation>اجرای پایانه در اینجا</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>ارسال بازخورد</translation>
    </message>
    <message>
        <source>Show Content</source>
        <translation>نمایش محتوا</translation>
    </message>
    <message>
        <source>Delete permane&amp;ntly</source>
        <translation>حذف همیشگی (&amp;N)</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Open in external viewer</source>
        <translation>باز کردن در نمایشگر خارجی</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open in external editor</source>
        <translation>باز کردن در ویرایشگر خارجی</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>استخراج و نادیده گرفتن خطاها</translation>
    </message>
    <message>
        <source>Create &amp;separate archive for each folder</source>
        <translation>ایجاد آرشیو جداگانه برای هر پوشه (&amp;S)</translation>
    </message>
    <message>
        <source>Create separate archives for each folder</source>
        <translation>ایجاد آرشیوهای جداگانه برای هر پوشه</translation>
    </message>
    <message>
        <source>Extract to ...</source>
        <translation>استخراج در ...</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>پوشهٔ فعلی</translation>
    </message>
    <message>
        <source>Extract to current folder</source>
        <translation>استخراج در پوشهٔ فعلی</translation>
    </message>
    <message>
        <source>Archive name folder</source>
        <translation>پوشه با نام آرشیو</translation>
    </message>
    <message>
        <source>Extract to custom folder</source>
        <translation>استخراج در پوشهٔ سفارشی</translation>
    </message>
    <message>
        <source>Extract to name</source>
        <translation>استخراج در پوشه با نام</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <translation>پنهان کردن پیش‌نمایش</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>EULA &amp;&amp; Privacy Policy</source>
        <translation>توافق‌نامهٔ مجوز &amp;&amp; سیاست حریم خصوصی</translation>
    </message>
</context>
<context>
    <name>ZqDragMimeData</name>
    <message>
        <source>The drop was given up</source>
        <translation>رها کردن کنار گذاشته شد</translation>
    </message>
    <message>
        <source>The program the items were dropped on stopped waiting for them before they were extracted, and received none of them.</source>
        <translation>برنامه‌ای که موارد روی آن رها شدند پیش از استخراج آن‌ها از انتظار دست کشید و هیچ‌یک را دریافت نکرد.</translation>
    </message>
</context>
</TS>
