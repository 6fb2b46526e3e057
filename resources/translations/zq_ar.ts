<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Zq</source>
        <translation>حول Zq</translation>
    </message>
    <message>
        <source>Zq</source>
        <translation>Zq</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>BaseProgressDlg</name>
    <message>
        <source>Archiving...    Completed</source>
        <translation>جارٍ الأرشفة...    اكتمل</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>الوقت المنقضي:</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation>الوقت المتبقي:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>الحجم الأصلي:</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <translation>الحجم المضغوط:</translation>
    </message>
    <message>
        <source>close this window when finished</source>
        <translation>إغلاق هذه النافذة عند الانتهاء</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>تصغير</translation>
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
        <translation>أرشيف</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>كلمة مرور غير صحيحة، يُسمح بالأحرف اللاتينية فقط</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>IDS_STORE</comment>
        <translation>تخزين فقط</translation>
    </message>
    <message>
        <source>Smart</source>
        <comment>IDS_SMART</comment>
        <translation>ذكي</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>IDS_CLASSIC</comment>
        <translation>كلاسيكي</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>IDS_MAXIMUM</comment>
        <translation>أقصى</translation>
    </message>
    <message>
        <source>Ultra</source>
        <comment>IDS_ULTRA</comment>
        <translation>فائق</translation>
    </message>
    <message>
        <source>Size should be an integer between 64kb and 10^20 - 1.
You can use KB, MB, GB, TB postfixes.</source>
        <comment>IDS_SIZE_WARNING</comment>
        <translation>يجب أن يكون الحجم عددًا صحيحًا بين 64kb و10^20 - 1.
يمكنك استخدام اللواحق KB وMB وGB وTB.</translation>
    </message>
    <message>
        <source>Choose archive target directory</source>
        <comment>IDS_AD_CHOOSE_ARCHIVE_TARGET</comment>
        <translation>اختيار المجلد الهدف للأرشيف</translation>
    </message>
    <message>
        <source>Less options</source>
        <comment>IDS_LESS_OPTIONS</comment>
        <translation>خيارات أقل</translation>
    </message>
    <message>
        <source>More options</source>
        <comment>IDS_MORE_OPTIONS</comment>
        <translation>خيارات أكثر</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Invalid size.
Note: volume size should be an integer
between 64kb and 10^20 - 1 bytes.</source>
        <comment>IDS_AD_INVALID_SIZE</comment>
        <translation>حجم غير صالح.
ملاحظة: يجب أن يكون حجم الجزء عددًا صحيحًا
بين 64kb و10^20 - 1 بايت.</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <comment>IDS_ARC_DLG_1</comment>
        <translation>كلمة مرور غير صحيحة، يُسمح بالأحرف اللاتينية فقط</translation>
    </message>
    <message>
        <source>This version of Zq does not support Unicode passwords for ZIP.</source>
        <comment>IDS_ARC_DLG_2</comment>
        <translation>هذا الإصدار من Zq لا يدعم كلمات المرور بترميز Unicode لملفات ZIP.</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>أحرف كلمة المرور مقبولة</translation>
    </message>
</context>
<context>
    <name>CArchiveContentWidget</name>
    <message>
        <source>Not-Protected</source>
        <translation>غير محمي</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>محمي</translation>
    </message>
</context>
<context>
    <name>CArchiveRebuild</name>
    <message>
        <source>1 entry could not be read, the archive was left as it was</source>
        <translation>تعذّرت قراءة عنصر واحد، وبقي الأرشيف كما كان</translation>
    </message>
    <message>
        <source>%1 entries could not be read, the archive was left as it was</source>
        <translation>تعذّرت قراءة %1 من العناصر، وبقي الأرشيف كما كان</translation>
    </message>
    <message>
        <source>the archive was left as it was</source>
        <translation>بقي الأرشيف كما كان</translation>
    </message>
</context>
<context>
    <name>CAskRepackDlg</name>
    <message>
        <source>Cannot edit %1 archive</source>
        <translation>لا يمكن تحرير أرشيف %1</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <translation>لا يمكن تعديل أرشيف Rar أو تحريره.
هذا قيد قانوني في ترخيص rar.
للأسف لا يمكننا فعل شيء حيال ذلك.

بدلاً من ذلك يمكنك تحويل هذا الأرشيف إلى .zq أو .zip
وستُحفظ جميع التغييرات في الملف الجديد.</translation>
    </message>
    <message>
        <source>Save as .zq</source>
        <translation>حفظ بصيغة .zq</translation>
    </message>
    <message>
        <source>Save as .zip</source>
        <translation>حفظ بصيغة .zip</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Cannot edit %1 archive</source>
        <comment>IDS_ASKREP_TITLE</comment>
        <translation>لا يمكن تحرير أرشيف %1</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_DESCRIPTION</comment>
        <translation>لا يمكن تعديل أرشيف Rar أو تحريره.
هذا قيد قانوني في ترخيص rar.
للأسف لا يمكننا فعل شيء حيال ذلك.

بدلاً من ذلك يمكنك تحويل هذا الأرشيف إلى .zq أو .zip
وستُحفظ جميع التغييرات في الملف الجديد.</translation>
    </message>
    <message>
        <source>%1 archive cannot be modified or edited.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_NOTRAR_DESCRIPTION</comment>
        <translation>لا يمكن تعديل أرشيف %1 أو تحريره.

بدلاً من ذلك يمكنك تحويل هذا الأرشيف إلى .zq أو .zip
وستُحفظ جميع التغييرات في الملف الجديد.</translation>
    </message>
</context>
<context>
    <name>CCmdProcessor</name>
    <message>
        <source>Choose extraction directory</source>
        <translation>اختيار مجلد الاستخراج</translation>
    </message>
</context>
<context>
    <name>CCreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <comment>IDS_CREATE_NEW_FOLDER_TITLE</comment>
        <translation>إنشاء مجلد جديد</translation>
    </message>
</context>
<context>
    <name>CDeleteFilesDlg</name>
    <message>
        <source>Are you sure you want to delete selected file?</source>
        <comment>IDS_DD_SURE_TO_DELETE_FILE</comment>
        <translation>هل أنت متأكد من أنك تريد حذف الملف المحدد؟</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected folder?</source>
        <comment>IDS_DD_DELETE_SEL_FOLDER</comment>
        <translation>هل أنت متأكد من أنك تريد حذف المجلد المحدد؟</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <comment>IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS</comment>
        <translation>هل أنت متأكد من أنك تريد حذف العناصر المحددة؟</translation>
    </message>
    <message>
        <source>Unable to delete file.</source>
        <comment>IDS_DD_UDELETE_FILE</comment>
        <translation>تعذّر حذف الملف.</translation>
    </message>
    <message>
        <source>Unable to delete folder.</source>
        <comment>IDS_DD_UNDELETE_FOLDER</comment>
        <translation>تعذّر حذف المجلد.</translation>
    </message>
    <message>
        <source>Unable to delete multiple items</source>
        <comment>IDS_DD_UNABLE_TO_DELETE_MUL_TEMS</comment>
        <translation>تعذّر حذف عدة عناصر</translation>
    </message>
    <message>
        <source>Unable to move file to the trash.</source>
        <comment>IDS_DD_UNMOVE_TO_TRASH_FILE</comment>
        <translation>تعذّر نقل الملف إلى سلة المهملات.</translation>
    </message>
    <message>
        <source>Unable to move folder to the trash.</source>
        <comment>IDS_UN_MOVE_TO_TRASH</comment>
        <translation>تعذّر نقل المجلد إلى سلة المهملات.</translation>
    </message>
    <message>
        <source>Unable to move multiple items to trash</source>
        <comment>IDS_DD_UNABLE_TO_MOVE</comment>
        <translation>تعذّر نقل عدة عناصر إلى سلة المهملات</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to delete this file?</source>
        <comment>IDS_DD_FILE_IS_READ_ONLY</comment>
        <translation>الملف المحدد للقراءة فقط. 
هل أنت متأكد من أنك تريد حذف هذا الملف؟</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to delete this folder?</source>
        <comment>IDS_DD_SURE_DELETE_FOLDER</comment>
        <translation>المجلد المحدد للقراءة فقط. 
هل أنت متأكد من أنك تريد حذف هذا المجلد؟</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to delete the selected items?</source>
        <comment>IDS_DD_READ_ONLY</comment>
        <translation>العناصر الحالية للقراءة فقط. 
هل أنت متأكد من أنك تريد حذف العناصر المحددة؟</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to replace this file?</source>
        <comment>IDS_DD_REPLACE_FILE</comment>
        <translation>الملف المحدد للقراءة فقط. 
هل أنت متأكد من أنك تريد استبدال هذا الملف؟</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to replace this folder?</source>
        <comment>IDS_DD_SURE_REPLACE_FOLDER</comment>
        <translation>المجلد المحدد للقراءة فقط. 
هل أنت متأكد من أنك تريد استبدال هذا المجلد؟</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to replace the selected items?</source>
        <comment>IDS_DD_READ_REPLACE</comment>
        <translation>العناصر الحالية للقراءة فقط. 
هل أنت متأكد من أنك تريد استبدال العناصر المحددة؟</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>IDS_DD_DELETE</comment>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <comment>IDS_DD_MOVE_TO_TRASH</comment>
        <translation>نقل إلى سلة المهملات</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DD_CANCEL</comment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطي</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>تخطي الكل</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>استبدال الكل</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>حذف الكل</translation>
    </message>
    <message>
        <source>This entry is a link</source>
        <comment>IDS_DD_THIS_ENTRY_LINK</comment>
        <translation>هذا العنصر رابط</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_DD_COMPUTING</comment>
        <translation>جارٍ الحساب...</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>اسم المجلد:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>اسم الملف:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <comment>IDS_DD_DATE_MODIFIED</comment>
        <translation>تاريخ التعديل:</translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>IDS_DD_SIZE</comment>
        <translation>الحجم:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <comment>IDS_DD_FILES_COUNT</comment>
        <translation>عدد الملفات:</translation>
    </message>
    <message>
        <source>Folders count:</source>
        <comment>IDS_DD_FOLDERS_COUNT</comment>
        <translation>عدد المجلدات:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <comment>IDS_DD_TOTAL_SIZE</comment>
        <translation>الحجم الإجمالي:</translation>
    </message>
</context>
<context>
    <name>CDesktopOpener</name>
    <message>
        <source>xdg-open crashed</source>
        <translation>انهار xdg-open</translation>
    </message>
    <message>
        <source>xdg-open exited with code %1</source>
        <translation>انتهى xdg-open بالرمز %1</translation>
    </message>
</context>
<context>
    <name>CDirArchHelper</name>
    <message>
        <source>Computer</source>
        <comment>IDS_DIR_COMPUTER</comment>
        <translation>الكمبيوتر</translation>
    </message>
    <message>
        <source>File System (%1)</source>
        <comment>IDS_DIR_FILE_SYSTEM</comment>
        <translation>نظام الملفات (%1)</translation>
    </message>
    <message>
        <source>%1 Filesystem</source>
        <translation>نظام الملفات %1</translation>
    </message>
</context>
<context>
    <name>CDirArchItemModel</name>
    <message>
        <source>Name</source>
        <comment>IDS_DIR_NAME</comment>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>IDS_DIR_SIZE</comment>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>IDS_DIR_OTHER</comment>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <comment>IDS_DIR_DATE_MODIFIED</comment>
        <translation>تاريخ التعديل</translation>
    </message>
</context>
<context>
    <name>CEncryptionWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Archive is partially encrypted.</source>
        <translation>الأرشيف مشفّر جزئيًا.</translation>
    </message>
    <message>
        <source>Some files in this archive are NOT password-protected.</source>
        <translation>بعض الملفات في هذا الأرشيف غير محمية بكلمة المرور.</translation>
    </message>
    <message>
        <source>Those files could have been added or replaced without proper authorization. </source>
        <translation>ربما أُضيفت هذه الملفات أو استُبدلت دون تفويض مناسب. </translation>
    </message>
    <message>
        <source>They do not have secure icons and will be highlighted with red color.</source>
        <translation>ليس لها أيقونات الأمان وستُميَّز باللون الأحمر.</translation>
    </message>
    <message>
        <source>Thanks for the warning, continue</source>
        <translation>شكرًا على التحذير، متابعة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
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
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>استخراج وتجاهل الأخطاء</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Show as HTML</source>
        <comment>IDS_PD_HTML</comment>
        <translation>عرض بصيغة HTML</translation>
    </message>
</context>
<context>
    <name>CFilePropertiesWindow</name>
    <message>
        <source>properties</source>
        <comment>IDS_FP_PROPERTIES</comment>
        <translation>خصائص</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_FP_COMPUTING</comment>
        <translation>جارٍ الحساب...</translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>IDS_FP_DRIVE</comment>
        <translation>محرك أقراص</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_FOLDER</comment>
        <translation>مجلد ملفات</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_PRPERTIES</comment>
        <translation>مجلد ملفات</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>IDS_FP_FILE</comment>
        <translation>ملف %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln ملف</numerusform>
            <numerusform>%Ln ملف</numerusform>
            <numerusform>%Ln ملفين</numerusform>
            <numerusform>%Ln ملفات</numerusform>
            <numerusform>%Ln ملفًا</numerusform>
            <numerusform>%Ln ملف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln مجلد</numerusform>
            <numerusform>%Ln مجلد</numerusform>
            <numerusform>%Ln مجلدين</numerusform>
            <numerusform>%Ln مجلدات</numerusform>
            <numerusform>%Ln مجلدًا</numerusform>
            <numerusform>%Ln مجلد</numerusform>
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
        <translation>الملف موجود بالفعل، هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>New file:</source>
        <translation>الملف الجديد:</translation>
    </message>
    <message>
        <source>Original file:</source>
        <translation>الملف الأصلي:</translation>
    </message>
    <message>
        <source>Replace original file 
with new one</source>
        <translation>استبدال الملف الأصلي 
بالملف الجديد</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>استبدال الكل</translation>
    </message>
    <message>
        <source>Keep original file 
and skip new</source>
        <translation>الاحتفاظ بالملف الأصلي 
وتخطي الجديد</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطي</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>تخطي الكل</translation>
    </message>
    <message>
        <source>Keep original file 
and rename new</source>
        <translation>الاحتفاظ بالملف الأصلي 
وإعادة تسمية الجديد</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Rename all</source>
        <translation>إعادة تسمية الكل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Folder with same name already exists</source>
        <comment>IDS_FRD_DIR_HEADER</comment>
        <translation>يوجد مجلد بالاسم نفسه بالفعل</translation>
    </message>
    <message>
        <source>Original folder:</source>
        <comment>IDS_FDR_DIR_ORIGINAL_FILE</comment>
        <translation>المجلد الأصلي:</translation>
    </message>
    <message>
        <source>Replace original folder 
with new file</source>
        <comment>IDS_FRD_DIR_REPLACE_LABEL</comment>
        <translation>استبدال المجلد الأصلي 
بالملف الجديد</translation>
    </message>
    <message>
        <source>Keep original folder 
and skip new file</source>
        <comment>IDS_FRD_DIR_KEEP_LABEL</comment>
        <translation>الاحتفاظ بالمجلد الأصلي 
وتخطي الملف الجديد</translation>
    </message>
    <message>
        <source>Keep original folder 
and rename new file</source>
        <comment>IDS_FRD_DIR_RENAME_LABEL</comment>
        <translation>الاحتفاظ بالمجلد الأصلي 
وإعادة تسمية الملف الجديد</translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>Zq Help</source>
        <translation>تعليمات Zq</translation>
    </message>
</context>
<context>
    <name>CItemExistsDlg</name>
    <message>
        <source>Are you sure?</source>
        <translation>هل أنت متأكد؟</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>اسم المجلد</translation>
    </message>
    <message>
        <source>Folder already exists.</source>
        <translation>المجلد موجود بالفعل.</translation>
    </message>
    <message>
        <source>Extract anyway?</source>
        <translation>هل تريد الاستخراج على أي حال؟</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>نعم(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>إعادة تسمية(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>إلغاء(&amp;C)</translation>
    </message>
    <message>
        <source>Item already exists.</source>
        <comment>IED_ITEM_EXISTS</comment>
        <translation>العنصر موجود بالفعل.</translation>
    </message>
    <message>
        <source>Replace existing item?</source>
        <comment>IED_QUESTION_REPLACE</comment>
        <translation>هل تريد استبدال العنصر الموجود؟</translation>
    </message>
</context>
<context>
    <name>CMoveFilesDlg</name>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to move this folder?</source>
        <comment>IDS_DD_SURE_MOVE_FOLDER</comment>
        <translation>المجلد المحدد للقراءة فقط. 
هل أنت متأكد من أنك تريد نقل هذا المجلد؟</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to move this file?</source>
        <comment>IDS_DD_MOVE_FILE</comment>
        <translation>الملف المحدد للقراءة فقط. 
هل أنت متأكد من أنك تريد نقل هذا الملف؟</translation>
    </message>
</context>
<context>
    <name>CNewArchiveNameDlg</name>
    <message>
        <source>This archive already exists</source>
        <translation>هذا الأرشيف موجود بالفعل</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>اسم الملف:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>تاريخ التعديل:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>الحجم:</translation>
    </message>
    <message>
        <source>Suggested name:</source>
        <translation>الاسم المقترح:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>COpenActionDlg</name>
    <message>
        <source>Remember my choice and never ask again</source>
        <translation>تذكّر اختياري ولا تسألني مرة أخرى</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Set default action...</source>
        <comment>IDS_OPENACTIONDLG_CPP_OA_LINK</comment>
        <translation>تعيين الإجراء الافتراضي...</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) selected</source>
        <translation>
            <numerusform>تم تحديد %n مجلد</numerusform>
            <numerusform>تم تحديد %n مجلد</numerusform>
            <numerusform>تم تحديد %n مجلدين</numerusform>
            <numerusform>تم تحديد %n مجلدات</numerusform>
            <numerusform>تم تحديد %n مجلدًا</numerusform>
            <numerusform>تم تحديد %n مجلد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>تم تحديد %n ملف</numerusform>
            <numerusform>تم تحديد %n ملف</numerusform>
            <numerusform>تم تحديد %n ملفين</numerusform>
            <numerusform>تم تحديد %n ملفات</numerusform>
            <numerusform>تم تحديد %n ملفًا</numerusform>
            <numerusform>تم تحديد %n ملف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>تم تحديد %n عنصر</numerusform>
            <numerusform>تم تحديد %n عنصر</numerusform>
            <numerusform>تم تحديد %n عنصرين</numerusform>
            <numerusform>تم تحديد %n عناصر</numerusform>
            <numerusform>تم تحديد %n عنصرًا</numerusform>
            <numerusform>تم تحديد %n عنصر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archive(s) selected</source>
        <translation>
            <numerusform>تم تحديد %n أرشيف</numerusform>
            <numerusform>تم تحديد %n أرشيف</numerusform>
            <numerusform>تم تحديد %n أرشيفين</numerusform>
            <numerusform>تم تحديد %n أرشيفات</numerusform>
            <numerusform>تم تحديد %n أرشيفًا</numerusform>
            <numerusform>تم تحديد %n أرشيف</numerusform>
        </translation>
    </message>
    <message>
        <source>Always extract to existing folder</source>
        <translation>الاستخراج دائمًا إلى مجلد موجود</translation>
    </message>
    <message>
        <source>View in Zq</source>
        <translation>عرض في Zq</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Separate Folders</source>
        <translation>مجلدات منفصلة</translation>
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
        <translation>مجلد جديد...</translation>
    </message>
    <message>
        <source>Existing folder...</source>
        <translation>مجلد موجود...</translation>
    </message>
    <message>
        <source>Extract to </source>
        <translation>استخراج إلى </translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>من أين يمكنني الحصول على كلمة المرور؟</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>كلمة المرور مطلوبة</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <comment>IDS_PD_WRONG_PASSWORD</comment>
        <translation>كلمة مرور خاطئة، حاول مرة أخرى</translation>
    </message>
    <message>
        <source>Archive is password protected!</source>
        <comment>IDS_PD_PASSWORD_PROTECTED</comment>
        <translation>الأرشيف محمي بكلمة مرور!</translation>
    </message>
    <message>
        <source>Archive name: </source>
        <comment>IDS_PD_FILENAME</comment>
        <translation>اسم الأرشيف: </translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>اسم الملف: </translation>
    </message>
</context>
<context>
    <name>CProgressDlgManager</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>تعذّرت قراءة الملف أو كتابته</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>حدث خطأ ما وتعذّر فتح الملف التالي</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>حدث خطأ ما وتعذّرت قراءة الملف التالي</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>حدث خطأ ما وتعذّرت كتابة الملف التالي</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>توقف</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was left unchanged.</source>
        <translation>تُرك الأرشيف &quot;%1&quot; دون تغيير.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was not created.</source>
        <translation>لم يُنشأ الأرشيف &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Files extracted to &quot;%1&quot; before the stop: %2</source>
        <translation>الملفات المستخرجة إلى &quot;%1&quot; قبل التوقف: %2</translation>
    </message>
    <message>
        <source>Files copied to &quot;%1&quot; before the stop: %2</source>
        <translation>الملفات المنسوخة إلى &quot;%1&quot; قبل التوقف: %2</translation>
    </message>
    <message>
        <source>Files moved to &quot;%1&quot; before the stop: %2</source>
        <translation>الملفات المنقولة إلى &quot;%1&quot; قبل التوقف: %2</translation>
    </message>
</context>
<context>
    <name>CRepackDlg</name>
    <message>
        <source>File in the archive has been changed.</source>
        <comment>IDS_RD_WARNING</comment>
        <translation>تم تغيير ملف في الأرشيف.</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>اسم الملف:</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <comment>IDS_RD_ARCNAME</comment>
        <translation>اسم الأرشيف:</translation>
    </message>
    <message>
        <source>Would you like to save the edited file to the archive?</source>
        <comment>IDS_RD_REQUEST</comment>
        <translation>هل تريد حفظ الملف المحرَّر في الأرشيف؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
</context>
<context>
    <name>CRepackProtectedDlg</name>
    <message>
        <source>This archive is password protected!</source>
        <translation>هذا الأرشيف محمي بكلمة مرور!</translation>
    </message>
    <message>
        <source>Some files in this archive are protected with password.</source>
        <translation>بعض الملفات في هذا الأرشيف محمية بكلمة مرور.</translation>
    </message>
    <message>
        <source>Would you like to encrypt these new files you are going to add to the archive?</source>
        <translation>هل تريد تشفير الملفات الجديدة التي ستضيفها إلى الأرشيف؟</translation>
    </message>
    <message>
        <source>Yes, and I want to use old password</source>
        <translation>نعم، وأريد استخدام كلمة المرور القديمة</translation>
    </message>
    <message>
        <source>I want to re-encrypt all files with new password</source>
        <translation>أريد إعادة تشفير جميع الملفات بكلمة مرور جديدة</translation>
    </message>
    <message>
        <source>I want to add new files with their own password</source>
        <translation>أريد إضافة الملفات الجديدة بكلمة مرور خاصة بها</translation>
    </message>
    <message>
        <source>Skip encryption, add files without protection</source>
        <translation>تخطي التشفير، وإضافة الملفات دون حماية</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>إضافة كلمة مرور</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>إظهار كلمة المرور</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>كلمة مرور غير صحيحة، يُسمح بالأحرف اللاتينية فقط</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>لا يمكن أن تكون كلمة المرور فارغة</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>أحرف كلمة المرور مقبولة</translation>
    </message>
</context>
<context>
    <name>CScrollImage</name>
    <message>
        <source>%1   [page %2 of %3]</source>
        <translation>%1   [الصفحة %2 من %3]</translation>
    </message>
</context>
<context>
    <name>CShowModeButton</name>
    <message>
        <source>Show files in Zq</source>
        <comment>SFM_Zq_MANAGER</comment>
        <translation>إظهار الملفات في Zq</translation>
    </message>
    <message>
        <source>Show files in File Manager</source>
        <comment>SFM_FILE_MANAGER</comment>
        <translation>إظهار الملفات في مدير الملفات</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>Test archive</source>
        <translation>اختبار الأرشيف</translation>
    </message>
    <message>
        <source>Select another archive</source>
        <translation>اختيار أرشيف آخر</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>استعراض...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Checking archive...</source>
        <translation>جارٍ فحص الأرشيف...</translation>
    </message>
    <message>
        <source>File is not an archive or is broken.</source>
        <translation>الملف ليس أرشيفًا أو أنه تالف.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>كلمة مرور غير صالحة.</translation>
    </message>
    <message>
        <source>Seems like archive is ok.</source>
        <translation>يبدو أن الأرشيف سليم.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read.</source>
        <translation>الأرشيف تالف: تتعذّر قراءة &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read (%2).</source>
        <translation>الأرشيف تالف: تتعذّر قراءة &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>Archive is damaged. Entries that cannot be read: %1.</source>
        <translation>الأرشيف تالف. عناصر تتعذّر قراءتها: %1.</translation>
    </message>
    <message>
        <source>Entries that cannot be read: %1.</source>
        <translation>عناصر تتعذّر قراءتها: %1.</translation>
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
        <translation>غربي</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>أوروبا الوسطى</translation>
    </message>
    <message>
        <source>Southern European</source>
        <translation>أوروبا الجنوبية</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>بلطيقي</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>شمالي</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>سلتي</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>تركي</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>فيتنامي</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>سيريلي</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>يوناني</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>عربي</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>عبري</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>تايلاندي</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>صيني</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>ياباني</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>كوري</translation>
    </message>
    <message>
        <source>Select codepage</source>
        <translation>اختيار صفحة الترميز</translation>
    </message>
</context>
<context>
    <name>CUnarcMan</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>تعذّرت قراءة الملف أو كتابته</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>حدث خطأ ما وتعذّر فتح الملف التالي</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>حدث خطأ ما وتعذّرت قراءة الملف التالي</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>حدث خطأ ما وتعذّرت كتابة الملف التالي</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>إنهاء</translation>
    </message>
</context>
<context>
    <name>CUpdateAvailableDlg</name>
    <message>
        <source>Zq update available</source>
        <translation>يتوفر تحديث لـ Zq</translation>
    </message>
</context>
<context>
    <name>CUpdateChecker</name>
    <message>
        <source>No update server is set up for this installation.</source>
        <translation>لم يُعدّ أي خادم تحديث لهذا التثبيت.</translation>
    </message>
    <message>
        <source>This build of Zq has no key to verify updates with.</source>
        <translation>لا يحتوي هذا الإصدار من Zq على مفتاح للتحقق من التحديثات.</translation>
    </message>
    <message>
        <source>The update server did not answer within a second.</source>
        <translation>لم يستجب خادم التحديث خلال ثانية واحدة.</translation>
    </message>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>لم يستجب خادم التحديث خلال %1 ثانية.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>تعذّر الوصول إلى خادم التحديث (%1).</translation>
    </message>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation>استجاب خادم التحديث برمز حالة HTTP %1.</translation>
    </message>
    <message>
        <source>The update server&apos;s answer is not a signed update offer.</source>
        <translation>رد خادم التحديث ليس عرض تحديث موقّعًا.</translation>
    </message>
</context>
<context>
    <name>CUpdateDownloadedDlg</name>
    <message>
        <source>Zq update downloaded</source>
        <translation>تم تنزيل تحديث Zq</translation>
    </message>
</context>
<context>
    <name>CUpdateUnavailableDlg</name>
    <message>
        <source>Zq Update</source>
        <translation>تحديث Zq</translation>
    </message>
    <message>
        <source>You are using the latest version, update is not required.</source>
        <translation>أنت تستخدم أحدث إصدار، لا حاجة إلى التحديث.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>The check for updates could not be made.</source>
        <translation>تعذّر التحقق من وجود تحديثات.</translation>
    </message>
</context>
<context>
    <name>CUpdater</name>
    <message>
        <source>The update cannot be downloaded: Zq cannot take the lock that keeps downloads apart. Your cache folder may not be yours alone, or another user may hold the lock.</source>
        <translation>لا يمكن تنزيل التحديث: لا يستطيع Zq أخذ القفل الذي يمنع تداخل التنزيلات. قد لا يكون مجلد ذاكرة التخزين المؤقت الخاص بك لك وحدك، أو قد يحتفظ مستخدم آخر بالقفل.</translation>
    </message>
</context>
<context>
    <name>CWelcomeDlg</name>
    <message>
        <source>Welcome</source>
        <translation>مرحبًا</translation>
    </message>
</context>
<context>
    <name>CZqFileIconProvider</name>
    <message>
        <source>Symbolic link to file</source>
        <translation>رابط رمزي إلى ملف</translation>
    </message>
    <message>
        <source>Symbolic link to folder</source>
        <translation>رابط رمزي إلى مجلد</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>ملف %1</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>Zq archive</source>
        <translation>أرشيف Zq</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>محرك أقراص</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>الكمبيوتر</translation>
    </message>
</context>
<context>
    <name>CZqPack</name>
    <message>
        <source>the volume size is too small for the list of the archive&apos;s contents, which must fit into the first volume: choose a volume size of at least %1 KB</source>
        <translation>حجم الجزء صغير جدًا على قائمة محتويات الأرشيف، التي يجب أن تتسع في الجزء الأول: اختر حجم جزء لا يقل عن %1 KB</translation>
    </message>
</context>
<context>
    <name>CreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <translation>إنشاء مجلد جديد</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>أدخل اسم المجلد الجديد:</translation>
    </message>
    <message>
        <source>Unable to create folder with current name. Please enter new name.</source>
        <translation>تعذّر إنشاء مجلد بالاسم الحالي. يُرجى إدخال اسم جديد.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>ER</name>
    <message>
        <source>An error occurred during processing.</source>
        <translation>حدث خطأ أثناء المعالجة.</translation>
    </message>
    <message>
        <source>An exception occurred during processing.</source>
        <translation>حدث استثناء أثناء المعالجة.</translation>
    </message>
    <message>
        <source>Archive is damaged or broken.</source>
        <translation>الأرشيف تالف أو معطوب.</translation>
    </message>
    <message>
        <source>File too big.</source>
        <translation>الملف كبير جدًا.</translation>
    </message>
    <message>
        <source>Can&apos;t create archive file.</source>
        <translation>تعذّر إنشاء ملف الأرشيف.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>كلمة مرور خاطئة.</translation>
    </message>
    <message>
        <source>Can&apos;t create file - access denied.</source>
        <translation>تعذّر إنشاء الملف - تم رفض الوصول.</translation>
    </message>
    <message>
        <source>Not enough free space on target disk.</source>
        <translation>لا توجد مساحة حرة كافية على القرص الهدف.</translation>
    </message>
    <message>
        <source>Archive version isn&apos;t supported by this version of Zq.
 Try to update Zq.</source>
        <translation>إصدار الأرشيف هذا غير مدعوم في هذا الإصدار من Zq.
 حدّث Zq.</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>تعذّرت قراءة الملف</translation>
    </message>
    <message>
        <source>Can&apos;t write file</source>
        <translation>تعذّرت كتابة الملف</translation>
    </message>
    <message>
        <source>Missing archive parts.</source>
        <translation>أجزاء من الأرشيف مفقودة.</translation>
    </message>
    <message>
        <source>Can&apos;t pack archive to itself.</source>
        <translation>لا يمكن ضغط الأرشيف داخل نفسه.</translation>
    </message>
    <message>
        <source>This version does not support archiving of links.</source>
        <translation>لا يدعم هذا الإصدار أرشفة الروابط.</translation>
    </message>
    <message>
        <source>The file is empty. It might have been downloaded incorrectly.</source>
        <translation>الملف فارغ. ربما لم يُنزَّل بشكل صحيح.</translation>
    </message>
    <message>
        <source>The file looks like an HTML document instead of being an archive. It might have been downloaded incorrectly.</source>
        <translation>يبدو الملف مستند HTML وليس أرشيفًا. ربما لم يُنزَّل بشكل صحيح.</translation>
    </message>
    <message>
        <source>Can&apos;t create target directory.</source>
        <translation>تعذّر إنشاء المجلد الهدف.</translation>
    </message>
    <message>
        <source>Can&apos;t create target file.</source>
        <translation>تعذّر إنشاء الملف الهدف.</translation>
    </message>
    <message>
        <source>Can&apos;t move target file.</source>
        <translation>تعذّر نقل الملف الهدف.</translation>
    </message>
    <message>
        <source>Broken alias target.</source>
        <translation>هدف الرابط غير موجود.</translation>
    </message>
    <message>
        <source>Can&apos;t delete target.</source>
        <translation>تعذّر حذف الهدف.</translation>
    </message>
    <message>
        <source>Can&apos;t create empty archive.</source>
        <translation>لا يمكن إنشاء أرشيف فارغ.</translation>
    </message>
    <message>
        <source>Can&apos;t extract encrypted RAR archive: RAR decryption isn&apos;t supported.</source>
        <translation>تعذّر استخراج أرشيف RAR مشفّر: فك تشفير RAR غير مدعوم.</translation>
    </message>
    <message>
        <source>This archive consists of several parts, each in separate file.</source>
        <translation>يتكوّن هذا الأرشيف من عدة أجزاء، كل منها في ملف منفصل.</translation>
    </message>
    <message>
        <source>Cannot find some parts of the archive.</source>
        <translation>تعذّر العثور على بعض أجزاء الأرشيف.</translation>
    </message>
    <message>
        <source>Try to find missing files and extract again.</source>
        <translation>ابحث عن الملفات المفقودة ثم استخرج مجددًا.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>خطأ!</translation>
    </message>
    <message>
        <source>Cannot extract files from archive.</source>
        <translation>تعذّر استخراج الملفات من الأرشيف.</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>تعذّر فتح الأرشيف.</translation>
    </message>
</context>
<context>
    <name>FileProperties</name>
    <message>
        <source>File Properties</source>
        <translation>خصائص الملف</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>أساسي</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>النوع:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>الموقع:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>الحجم:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>يحتوي على:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>تاريخ الإنشاء:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>تاريخ التعديل:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>تاريخ الوصول:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>السمات:</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>للقراءة فقط</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>مخفي</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>GuiQuestions</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be changed in &quot;%2&quot;: %3.</source>
        <translation>لا يمكن تغيير الأرشيف &quot;%1&quot; في &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>Save the changed archive in another place?</source>
        <translation>هل تريد حفظ الأرشيف المعدَّل في مكان آخر؟</translation>
    </message>
    <message>
        <source>The archive cannot be changed</source>
        <translation>لا يمكن تغيير الأرشيف</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be saved in &quot;%2&quot;: %3.</source>
        <translation>لا يمكن حفظ الأرشيف &quot;%1&quot; في &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>Choose another place?</source>
        <translation>هل تريد اختيار مكان آخر؟</translation>
    </message>
    <message>
        <source>The archive cannot be saved</source>
        <translation>لا يمكن حفظ الأرشيف</translation>
    </message>
</context>
<context>
    <name>GuiUsage</name>
    <message>
        <source>Usage:</source>
        <translation>الاستخدام:</translation>
    </message>
    <message>
        <source>Opens the main window on the last location.</source>
        <translation>يفتح النافذة الرئيسية على آخر موقع.</translation>
    </message>
    <message>
        <source>The same, with the welcome dialog.</source>
        <translation>كذلك، مع مربع حوار الترحيب.</translation>
    </message>
    <message>
        <source>Applies the preferred open action to the file PATH; a folder opens in the main window.</source>
        <translation>يطبّق إجراء الفتح المفضّل على الملف PATH؛ يُفتح المجلد في النافذة الرئيسية.</translation>
    </message>
    <message>
        <source>Opens FILE in the main window.</source>
        <translation>يفتح FILE في النافذة الرئيسية.</translation>
    </message>
    <message>
        <source>Extracts the archives into DESTINATION; -SHOW opens it afterwards.</source>
        <translation>يستخرج الأرشيفات إلى DESTINATION؛ ويفتحه الخيار -SHOW بعد ذلك.</translation>
    </message>
    <message>
        <source>Creates ARCHIVE from the sources.</source>
        <translation>ينشئ ARCHIVE من المصادر.</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>يعرض هذا النص.</translation>
    </message>
    <message>
        <source>@LIST names a UTF-8 file with one path a line. Commands, options, /welcome and /view are matched in any letter case.</source>
        <translation>يسمّي @LIST ملف UTF-8 فيه مسار واحد في كل سطر. تُطابَق الأوامر والخيارات و/welcome و/view دون تمييز حالة الأحرف.</translation>
    </message>
    <message>
        <source>An ARCHIVE or DESTINATION that begins with &quot;*&quot; is chosen in a dialog that starts with the rest.</source>
        <translation>يُختار ARCHIVE أو DESTINATION الذي يبدأ بـ &quot;*&quot; في مربع حوار يبدأ بالباقي.</translation>
    </message>
</context>
<context>
    <name>ItemFailure</name>
    <message>
        <source>RAR decryption is not available</source>
        <translation>فك تشفير RAR غير متاح</translation>
    </message>
    <message>
        <source>the data of this entry is damaged (CRC or size mismatch)</source>
        <translation>بيانات هذا العنصر تالفة (عدم تطابق CRC أو الحجم)</translation>
    </message>
    <message>
        <source>cannot open an archive part</source>
        <translation>تعذر فتح جزء من الأرشيف</translation>
    </message>
    <message>
        <source>archive part not open</source>
        <translation>جزء الأرشيف غير مفتوح</translation>
    </message>
    <message>
        <source>cannot read an archive part</source>
        <translation>تعذرت قراءة جزء من الأرشيف</translation>
    </message>
    <message>
        <source>damaged headers</source>
        <translation>ترويسات تالفة</translation>
    </message>
    <message>
        <source>its extended header cannot be read, so its own name is not known</source>
        <translation>تعذرت قراءة ترويسته الموسعة، لذا اسمه الحقيقي غير معروف</translation>
    </message>
    <message>
        <source>a sparse file of a pax archive is not extracted</source>
        <translation>لا يُستخرج الملف المتناثر من أرشيف pax</translation>
    </message>
    <message>
        <source>unsupported compression method</source>
        <translation>طريقة ضغط غير مدعومة</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>خطأ في البيانات</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>خطأ في CRC</translation>
    </message>
    <message>
        <source>its data is not in the archive</source>
        <translation>بياناته غير موجودة في الأرشيف</translation>
    </message>
    <message>
        <source>unexpected end of data</source>
        <translation>نهاية غير متوقعة للبيانات</translation>
    </message>
    <message>
        <source>data after the end of its data</source>
        <translation>بيانات بعد نهاية بياناته</translation>
    </message>
    <message>
        <source>its data is not what the archive says</source>
        <translation>بياناته ليست كما يذكر الأرشيف</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>كلمة مرور خاطئة</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>الخطأ %1</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, which is outside what is extracted</source>
        <translation>يرتبط بـ &quot;%1&quot;، وهو خارج ما يُستخرج</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;: %2</source>
        <translation>يرتبط بـ &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, a file this extraction did not write</source>
        <translation>يرتبط بـ &quot;%1&quot;، وهو ملف لم يكتبه هذا الاستخراج</translation>
    </message>
    <message>
        <source>self-linked directory</source>
        <translation>مجلد مرتبط بنفسه</translation>
    </message>
    <message>
        <source>%1 bytes read where the archive says %2</source>
        <translation>قُرئ %1 بايت بينما يذكر الأرشيف %2</translation>
    </message>
    <message>
        <source>its data overlaps that of &quot;%1&quot;</source>
        <translation>تتداخل بياناته مع بيانات &quot;%1&quot;</translation>
    </message>
    <message>
        <source>its local header names it &quot;%1&quot;</source>
        <translation>ترويسته المحلية تسميه &quot;%1&quot;</translation>
    </message>
    <message>
        <source>its data does not decode or fails its check</source>
        <translation>تعذر فك ترميز بياناته أو فشل تحققها</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored under the same name</source>
        <translation>&quot;%1&quot; مخزن بالاسم نفسه</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>يحتوي اسمه على محرف NUL</translation>
    </message>
    <message>
        <source>its path holds an empty name</source>
        <translation>يحتوي مساره على اسم فارغ</translation>
    </message>
    <message>
        <source>its path leads outside the destination folder</source>
        <translation>يؤدي مساره إلى خارج مجلد الوجهة</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link out of the destination folder</source>
        <translation>يؤدي مساره عبر رابط رمزي إلى خارج مجلد الوجهة</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link whose target does not exist</source>
        <translation>يؤدي مساره عبر رابط رمزي هدفه غير موجود</translation>
    </message>
    <message>
        <source>devices and FIFOs are not extracted</source>
        <translation>لا تُستخرج الأجهزة وقنوات FIFO</translation>
    </message>
    <message>
        <source>an earlier item of the same name was extracted and is kept</source>
        <translation>استُخرج عنصر سابق بالاسم نفسه ويُحتفظ به</translation>
    </message>
    <message>
        <source>a folder holds the name</source>
        <translation>يوجد مجلد بهذا الاسم</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is a file that an earlier item was extracted to, which is kept</source>
        <translation>مجلده &quot;%1&quot; ملف استُخرج إليه عنصر سابق، ويُحتفظ به</translation>
    </message>
    <message>
        <source>no password was given</source>
        <translation>لم تُدخل كلمة مرور</translation>
    </message>
    <message>
        <source>password verifier mismatch</source>
        <translation>عدم تطابق أداة التحقق من كلمة المرور</translation>
    </message>
    <message>
        <source>damaged data, or a wrong password</source>
        <translation>بيانات تالفة، أو كلمة مرور خاطئة</translation>
    </message>
    <message>
        <source>%1, or a wrong password</source>
        <translation>%1، أو كلمة مرور خاطئة</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>ترويسة تالفة</translation>
    </message>
    <message>
        <source>its extended header is damaged</source>
        <translation>ترويسته الموسعة تالفة</translation>
    </message>
    <message>
        <source>no tar header before byte %1</source>
        <translation>لا ترويسة tar قبل البايت %1</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 عند البايت %2</translation>
    </message>
    <message>
        <source>unexpected end of archive</source>
        <translation>نهاية غير متوقعة للأرشيف</translation>
    </message>
    <message>
        <source>unknown file type %1, not extracted</source>
        <translation>نوع ملف غير معروف %1، لم يُستخرج</translation>
    </message>
    <message>
        <source>the start of the archive is missing</source>
        <translation>بداية الأرشيف مفقودة</translation>
    </message>
</context>
<context>
    <name>MoveFilesDlg</name>
    <message>
        <source>Move</source>
        <translation>نقل</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>تخطي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Move all</source>
        <translation>نقل الكل</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>تخطي الكل</translation>
    </message>
</context>
<context>
    <name>MyMain</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>تعذّر فتح الملف.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>لن يعمل هذا الاختصار بشكل صحيح بعد الآن وستتم إزالته من قائمة الأرشيفات الأخيرة.</translation>
    </message>
    <message>
        <source>File or folder &quot;%1&quot; not found.</source>
        <translation>الملف أو المجلد &quot;%1&quot; غير موجود.</translation>
    </message>
    <message>
        <source>ZqManager: cannot connect to the X display &quot;%1&quot;.</source>
        <translation>ZqManager: تعذّر الاتصال بشاشة X &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>NewArchiveDlg</name>
    <message>
        <source>New archive parameters</source>
        <translation>معلمات الأرشيف الجديد</translation>
    </message>
    <message>
        <source>Select archive name and options</source>
        <translation>اختر اسم الأرشيف وخياراته</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>استعراض...</translation>
    </message>
    <message>
        <source>Archive format</source>
        <translation>صيغة الأرشيف</translation>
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
        <translation>تقسيم الأرشيف</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>إضافة كلمة مرور</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show symbols</source>
        <translation>إظهار الأحرف</translation>
    </message>
    <message>
        <source>Compression mode</source>
        <translation>وضع الضغط</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>خيارات أكثر</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>ابدأ!</translation>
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
        <translation>إعدادات Zq</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Archive Password</source>
        <translation>كلمة مرور الأرشيف</translation>
    </message>
    <message>
        <source>This archive is password protected!</source>
        <translation>هذا الأرشيف محمي بكلمة مرور!</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <translation>اسم الأرشيف:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>اسم الملف:</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>للمتابعة، عليك أن تطلب كلمة المرور من منشئ الأرشيف.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>إظهار الأحرف</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>PasswordVerifyDlg</name>
    <message>
        <source>Password verify</source>
        <translation>تأكيد كلمة المرور</translation>
    </message>
    <message>
        <source>Verify archive password</source>
        <translation>تأكيد كلمة مرور الأرشيف</translation>
    </message>
    <message>
        <source>Entered text does not match archive password</source>
        <translation>النص المُدخل لا يطابق كلمة مرور الأرشيف</translation>
    </message>
    <message>
        <source>Please type the password again</source>
        <translation>يُرجى كتابة كلمة المرور مرة أخرى</translation>
    </message>
    <message>
        <source>This archive will be encrypted with password.</source>
        <translation>سيُشفَّر هذا الأرشيف بكلمة مرور.</translation>
    </message>
    <message>
        <source>You will need to know the password to open the archive later.</source>
        <translation>ستحتاج إلى معرفة كلمة المرور لفتح الأرشيف لاحقًا.</translation>
    </message>
    <message>
        <source>Please make sure you memorize or write it down somewhere.</source>
        <translation>يُرجى التأكد من حفظها في ذاكرتك أو تدوينها في مكان ما.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Archives (</source>
        <translation>الأرشيفات (</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>كل الملفات</translation>
    </message>
    <message>
        <source>Choose archive</source>
        <comment>IDS_TOOLS_CHOOSE_ARCHIVE</comment>
        <translation>اختيار أرشيف</translation>
    </message>
    <message>
        <source>bytes</source>
        <comment>IDS_BYTES</comment>
        <translation>بايت</translation>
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
        <translation>جارٍ الأرشفة...</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <comment>IDS_BW_EXTRACTING</comment>
        <translation>جارٍ الاستخراج...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <comment>IDS_BW_COPYING</comment>
        <translation>جارٍ النسخ...</translation>
    </message>
    <message>
        <source>Moving...</source>
        <comment>IDS_BW_MOVING</comment>
        <translation>جارٍ النقل...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <comment>IDS_BW_DELETING</comment>
        <translation>جارٍ الحذف...</translation>
    </message>
    <message>
        <source>Repacking...</source>
        <comment>IDS_BW_REPACKING</comment>
        <translation>جارٍ إعادة الحزم...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_ARCHIVING_OF</comment>
        <translation>جارٍ الأرشفة (%1 من %2)...</translation>
    </message>
    <message>
        <source>Extracting (%1 of %2)...</source>
        <comment>IDS_BW_EXTRACTING_OF</comment>
        <translation>جارٍ الاستخراج (%1 من %2)...</translation>
    </message>
    <message>
        <source>Copying (%1 of %2)...</source>
        <comment>IDS_BW_COPYING_OF</comment>
        <translation>جارٍ النسخ (%1 من %2)...</translation>
    </message>
    <message>
        <source>Moving (%1 of %2)...</source>
        <comment>IDS_BW_MOVING_OF</comment>
        <translation>جارٍ النقل (%1 من %2)...</translation>
    </message>
    <message>
        <source>Deleting (%1 of %2)...</source>
        <comment>IDS_BW_DELETING_OF</comment>
        <translation>جارٍ الحذف (%1 من %2)...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_REPACKING_OF</comment>
        <translation>جارٍ الأرشفة (%1 من %2)...</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_ARCHIVING_ONE</comment>
        <translation>جارٍ الأرشفة: %1</translation>
    </message>
    <message>
        <source>Extracting: %1</source>
        <comment>IDS_BW_EXTRACTING_ONE</comment>
        <translation>جارٍ الاستخراج: %1</translation>
    </message>
    <message>
        <source>Copying: %1</source>
        <comment>IDS_BW_COPYING_ONE</comment>
        <translation>جارٍ النسخ: %1</translation>
    </message>
    <message>
        <source>Moving: %1</source>
        <comment>IDS_BW_MOVING_ONE</comment>
        <translation>جارٍ النقل: %1</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <comment>IDS_BW_DELETING_ONE</comment>
        <translation>جارٍ الحذف: %1</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_REPACKING_ONE</comment>
        <translation>جارٍ الأرشفة: %1</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <comment>IDS_BW_COMPRESSED_SIZE</comment>
        <translation>الحجم المضغوط:</translation>
    </message>
    <message>
        <source>Extracted size:</source>
        <comment>IDS_BW_EXTRACTED_SIZE</comment>
        <translation>الحجم المستخرج:</translation>
    </message>
    <message>
        <source>Copied size:</source>
        <comment>IDS_BW_COPIED_SIZE</comment>
        <translation>الحجم المنسوخ:</translation>
    </message>
    <message>
        <source>Moved size:</source>
        <comment>IDS_BW_MOVED_SIZE</comment>
        <translation>الحجم المنقول:</translation>
    </message>
    <message>
        <source>Deleted size:</source>
        <comment>IDS_BW_DELETED_SIZE</comment>
        <translation>الحجم المحذوف:</translation>
    </message>
    <message>
        <source>Repacked size:</source>
        <comment>IDS_BW_REPACKED_SIZE</comment>
        <translation>الحجم بعد إعادة الحزم:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <comment>IDS_BW_ORIGINAL_SIZE</comment>
        <translation>الحجم الأصلي:</translation>
    </message>
    <message>
        <source>Unpacked size:</source>
        <comment>IDS_UNPACKED_SIZE</comment>
        <translation>الحجم بعد فك الضغط:</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_ARCHIVENG_COMPLETED</comment>
        <translation>اكتملت الأرشفة</translation>
    </message>
    <message>
        <source>Extracting completed</source>
        <comment>IDS_BW_EXTRACTING_COMPLETED</comment>
        <translation>اكتمل الاستخراج</translation>
    </message>
    <message>
        <source>Copying completed</source>
        <comment>IDS_BW_COPYING_COMPLETED</comment>
        <translation>اكتمل النسخ</translation>
    </message>
    <message>
        <source>Moving completed</source>
        <comment>IDS_BW_MOVING_COMPLETED</comment>
        <translation>اكتمل النقل</translation>
    </message>
    <message>
        <source>Deleting completed</source>
        <comment>IDS_BW_DELETING_COMPLETED</comment>
        <translation>اكتمل الحذف</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_REPACKING_COMPLETED</comment>
        <translation>اكتملت الأرشفة</translation>
    </message>
    <message>
        <source>Building files list</source>
        <comment>IDS_FCMW_BUILDING_FILES_LIST</comment>
        <translation>جارٍ إنشاء قائمة الملفات</translation>
    </message>
    <message>
        <source>byte</source>
        <comment>IDS_BYTE</comment>
        <translation>بايت</translation>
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
        <translation>تغيّر أثناء قراءته</translation>
    </message>
</context>
<context>
    <name>SpecialFileKind</name>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>أنبوب مسمّى، وليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>مقبس، وليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>جهاز محرفي، وليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>جهاز كتلي، وليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>File name too long</source>
        <translation>اسم الملف طويل جدًا</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>الإذن مرفوض</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>العملية غير مسموح بها</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>لم تبق مساحة على الجهاز</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>تم تجاوز حصة القرص</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>نظام ملفات للقراءة فقط</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>لا يوجد ملف أو مجلد بهذا الاسم</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>ليس مجلدًا</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>هذا مجلد</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>الملف موجود</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>خطأ في الإدخال/الإخراج</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>مستويات كثيرة جدًا من الروابط الرمزية</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>الملف كبير جدًا</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>وسيط غير صالح</translation>
    </message>
</context>
<context>
    <name>USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg</name>
    <message>
        <source>&gt; 1 day</source>
        <comment>IDS_BPD_HUGE_TIME</comment>
        <translation>&gt; يوم واحد</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>IDS_BPD_CLOSE</comment>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>IDS_BPD_COMPLETED</comment>
        <translation>اكتمل</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>لم تتم كتابته:</translation>
    </message>
    <message numerus="yes">
        <source>with %n error(s)</source>
        <translation>
            <numerusform>مع %n خطأ</numerusform>
            <numerusform>مع %n خطأ</numerusform>
            <numerusform>مع %n خطأين</numerusform>
            <numerusform>مع %n أخطاء</numerusform>
            <numerusform>مع %n خطأً</numerusform>
            <numerusform>مع %n خطأ</numerusform>
        </translation>
    </message>
    <message>
        <source>Calculating...</source>
        <comment>IDS_BPD_CALCULATING</comment>
        <translation>جارٍ الحساب...</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعتان</numerusform>
            <numerusform>%n ساعات</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
        </translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>IDS_PBD_RESUME</comment>
        <translation>استئناف</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>IDS_BPD_PAUSE</comment>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <comment>IDS_BPD_ARE_YOU_SURE</comment>
        <translation>هل أنت متأكد من أنك تريد إنهاء العملية؟</translation>
    </message>
    <message>
        <source>Error extracting %1</source>
        <translation>خطأ في استخراج %1</translation>
    </message>
    <message>
        <source>Extraction error</source>
        <translation>خطأ في الاستخراج</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>كلمة المرور مطلوبة</translation>
    </message>
    <message>
        <source>Finished with errors</source>
        <translation>انتهى مع أخطاء</translation>
    </message>
</context>
<context>
    <name>ZqARC</name>
    <message>
        <source>&amp;Open &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_OPEN</comment>
        <translation>فتح &quot;%1&quot; (&amp;O)</translation>
    </message>
    <message>
        <source>Extract &amp;here</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>استخراج هنا(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Extract to &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_TO</comment>
        <translation>استخراج إلى &quot;%1&quot; (&amp;E)</translation>
    </message>
    <message>
        <source>Extract to &amp;new folder...</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>استخراج إلى مجلد جديد(&amp;N)...</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zip&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>إنشاء الأرشيف &quot;%1.&amp;zip&quot;</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zq&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_Zq</comment>
        <translation>إنشاء الأرشيف &quot;%1.&amp;zq&quot;</translation>
    </message>
    <message>
        <source>Create custom &amp;archive...</source>
        <comment>IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE</comment>
        <translation>إنشاء أرشيف مخصص(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>IDS_DRAG_DROP_COPY</comment>
        <translation>نسخ(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <comment>IDS_DRAG_DROP_MOVE</comment>
        <translation>نقل(&amp;M)</translation>
    </message>
    <message>
        <source>Create &amp;shortcut here</source>
        <comment>IDS_DRAG_DROP_CREATE_LINK_HERE</comment>
        <translation>إنشاء اختصار هنا(&amp;S)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Can&apos;t rename &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_CANNOTRENAME</comment>
        <translation>تعذّرت إعادة تسمية &lt;</translation>
    </message>
    <message>
        <source>&gt; to &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_TO</comment>
        <translation>&gt; إلى &lt;</translation>
    </message>
    <message>
        <source>&gt;.</source>
        <translation>&gt;.</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>IDS_Zq_ARC_CLASS_COMPUTER</comment>
        <translation>الكمبيوتر</translation>
    </message>
    <message>
        <source>Devices</source>
        <comment>IDS_Zq_ARC_CLASS_DEVICES</comment>
        <translation>الأجهزة</translation>
    </message>
    <message>
        <source>Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files</source>
        <comment>IDS_STATUS_BAR_STR</comment>
        <translation>المحدد    %1    في    %2    عنصر.        الكل:    %3    مجلد    %4   في    %5    ملف</translation>
    </message>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>من أين يمكنني الحصول على كلمة المرور؟</translation>
    </message>
    <message>
        <source>Choose files</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_FILES</comment>
        <translation>اختيار ملفات</translation>
    </message>
    <message>
        <source>The archive the items were copied from cannot be opened.</source>
        <translation>تعذّر فتح الأرشيف الذي نُسخت منه العناصر.</translation>
    </message>
    <message>
        <source>The copied items are no longer in the archive.</source>
        <translation>لم تعد العناصر المنسوخة موجودة في الأرشيف.</translation>
    </message>
    <message>
        <source>&amp;System menu</source>
        <comment>IDS_Zq_ARC_SYSTEM_MENU</comment>
        <translation>قائمة النظام(&amp;S)</translation>
    </message>
    <message>
        <source>Extract to separate folders</source>
        <comment>IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>استخراج إلى مجلدات منفصلة</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCLASS</comment>
        <translation>استخراج إلى</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCALSS</comment>
        <translation>استخراج إلى</translation>
    </message>
    <message>
        <source>Choose extraction directory</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_EXTRACTION_DIR</comment>
        <translation>اختيار مجلد الاستخراج</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>IDS_ZqARCCLASS_NEW_FOLDER</comment>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>IDS_Zq_ARC_CLASS_WARNING</comment>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>No program could open the file.</source>
        <translation>لم يتمكن أي برنامج من فتح الملف.</translation>
    </message>
    <message>
        <source>The file browser could not be started.</source>
        <translation>تعذّر تشغيل مستعرض الملفات.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>The terminal could not be started.</source>
        <translation>تعذّر تشغيل الطرفية.</translation>
    </message>
    <message>
        <source>External editor is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_EDITOR_MISSING</comment>
        <translation>المحرر الخارجي غير موجود. هل تريد إعداده الآن؟</translation>
    </message>
    <message>
        <source>External viewer is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_VIEWER_MISSING</comment>
        <translation>العارض الخارجي غير موجود. هل تريد إعداده الآن؟</translation>
    </message>
    <message>
        <source>The external editor could not be started.</source>
        <translation>تعذّر تشغيل المحرر الخارجي.</translation>
    </message>
    <message>
        <source>The external viewer could not be started.</source>
        <translation>تعذّر تشغيل العارض الخارجي.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>تعذّر فتح الملف.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>لن يعمل هذا الاختصار بشكل صحيح بعد الآن وستتم إزالته من قائمة الأرشيفات الأخيرة.</translation>
    </message>
    <message>
        <source>Path is not correct</source>
        <translation>المسار غير صحيح</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <comment>IDS_PDF_WRONG_PASSWORD</comment>
        <translation>كلمة مرور خاطئة</translation>
    </message>
    <message>
        <source>Cannot open file, the password does not match</source>
        <comment>IDS_PDF_PASSWORD_DOES_NOT_MATCH</comment>
        <translation>تعذّر فتح الملف، كلمة المرور غير مطابقة</translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>اسم الملف: </translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>IDS_PREVIEW_FILE_NAME</comment>
        <translation>اسم الملف:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <comment>IDS_PREVIEW_FOLDER_NAME</comment>
        <translation>اسم المجلد:</translation>
    </message>
    <message>
        <source>Save the new archive as</source>
        <translation>حفظ الأرشيف الجديد باسم</translation>
    </message>
    <message>
        <source>The changed file was not saved into the archive. Your changes are kept in &quot;%1&quot;; you will be asked again when you return to this window.</source>
        <comment>IDS_EDITED_FILE_NOT_SAVED</comment>
        <translation>لم يُحفظ الملف المعدَّل في الأرشيف. تغييراتك محفوظة في &quot;%1&quot;؛ وسيُطرح عليك السؤال مرة أخرى عند عودتك إلى هذه النافذة.</translation>
    </message>
    <message>
        <source>Extract</source>
        <comment>IDS_EXTRACT_ZqARCClass</comment>
        <translation>استخراج</translation>
    </message>
    <message>
        <source>Extract %1 archives</source>
        <comment>IDS_EXTRACT_ITEMS</comment>
        <translation>استخراج %1 أرشيفات</translation>
    </message>
    <message>
        <source>Separate folders</source>
        <comment>IDS_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>مجلدات منفصلة</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>IDS_ACTIONS_ADD</comment>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>&amp;Add to archive</source>
        <comment>IDS_ACTIONS_ADD_TO_ARC</comment>
        <translation>إضافة إلى الأرشيف(&amp;A)</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>IDS_MAIN_TOOL_BAR_ADD_ICON</comment>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <comment>IDS_CREATE_ARCHIVE_MENU_BAR</comment>
        <translation>إنشاء أرشيف(&amp;A)</translation>
    </message>
    <message>
        <source>Codepage: %1</source>
        <comment>IDS_Zq_ARC_CLASS_CODEPAGE</comment>
        <translation>صفحة الترميز: %1</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>IDS_SHOW_PREVIEW</comment>
        <translation>إظهار المعاينة</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <comment>IDS_HIDE_PREVIEW</comment>
        <translation>إخفاء المعاينة</translation>
    </message>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot;: the folder &quot;%2&quot; cannot be written.</source>
        <translation>تعذّر إنشاء المجلد &quot;%1&quot;: تتعذّر الكتابة في المجلد &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Damaged entries: %1</source>
        <translation>العناصر التالفة: %1</translation>
    </message>
    <message>
        <source>Waiting for another operation on this archive to end</source>
        <translation>في انتظار انتهاء عملية أخرى على هذا الأرشيف</translation>
    </message>
    <message>
        <source>Another operation is using this archive</source>
        <translation>عملية أخرى تستخدم هذا الأرشيف</translation>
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
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>تاريخ التعديل</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Packed</source>
        <translation>المضغوط</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>آمن</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>إخفاء</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>استخراج</translation>
    </message>
    <message>
        <source>View as HTML</source>
        <translation>عرض بصيغة HTML</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>اسم الملف:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <translation>تاريخ التعديل:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>الحجم:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Auto-preview</source>
        <translation>معاينة تلقائية</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <translation>كلمة مرور خاطئة، حاول مرة أخرى</translation>
    </message>
    <message>
        <source>To continue you have to ask the PDF&apos;s creator for the password.</source>
        <translation>للمتابعة، عليك أن تطلب كلمة المرور من منشئ ملف PDF.</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>للمتابعة، عليك أن تطلب كلمة المرور من منشئ الأرشيف.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>إظهار الأحرف</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>جارٍ التحميل...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ملف(&amp;F)</translation>
    </message>
    <message>
        <source>Recent archives</source>
        <translation>الأرشيفات الأخيرة</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <translation>أوامر(&amp;C)</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>استخراج إلى</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>المساعدة(&amp;H)</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>شريط الأدوات</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Create archive</source>
        <translation>إنشاء أرشيف</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Extract Selected</source>
        <translation>استخراج المحدد</translation>
    </message>
    <message>
        <source>&amp;About Zq</source>
        <translation>حول Zq(&amp;A)</translation>
    </message>
    <message>
        <source>About Zq</source>
        <translation>حول Zq</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>خروج(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Open archive</source>
        <translation>فتح أرشيف(&amp;O)</translation>
    </message>
    <message>
        <source>Open archive</source>
        <translation>فتح أرشيف</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <translation>إنشاء أرشيف(&amp;A)</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>استخراج(&amp;E)</translation>
    </message>
    <message>
        <source>Extract archive</source>
        <translation>استخراج الأرشيف</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>اقتران الملفات</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>التحقق من وجود تحديث(&amp;C)</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>التحقق من وجود تحديث</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>إعادة تسمية(&amp;R)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>حذف(&amp;D)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>&amp;Create new folder</source>
        <translation>إنشاء مجلد جديد(&amp;C)</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>إنشاء مجلد جديد</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>تشغيل(&amp;U)</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>الإعدادات(&amp;S)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>ملاحظات</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>إرسال ملاحظات</translation>
    </message>
    <message>
        <source>&amp;Tell us what you think</source>
        <translation>أخبرنا برأيك(&amp;T)</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>أخبرنا برأيك</translation>
    </message>
    <message>
        <source>Propertie&amp;s</source>
        <translation>خصائص(&amp;S)</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>خصائص</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>نسخ(&amp;C)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>قص(&amp;T)</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>لصق(&amp;P)</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Ref&amp;resh</source>
        <translation>تحديث العرض(&amp;R)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث العرض</translation>
    </message>
    <message>
        <source>Extract here</source>
        <translation>استخراج هنا</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>مخصص...</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Extract to new folder</source>
        <translation>استخراج إلى مجلد جديد</translation>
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
        <translation>إظهار في مستعرض الملفات(&amp;B)</translation>
    </message>
    <message>
        <source>Show in file browser</source>
        <translation>إظهار في مستعرض الملفات</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Test archive</source>
        <translation>اختبار الأرشيف(&amp;T)</translation>
    </message>
    <message>
        <source>Test archive</source>
        <translation>اختبار الأرشيف</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>المساعدة</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Calculate folder size</source>
        <translation>حساب حجم المجلد</translation>
    </message>
    <message>
        <source>Name in Standard Folder</source>
        <translation>الاسم في المجلد القياسي</translation>
    </message>
    <message>
        <source>Run conso&amp;le here</source>
        <translation>تشغيل الطرفية هنا(&amp;L)</translation>
    </message>
    <message>
        <source>Run console here</source>
        <translation>تشغيل الطرفية هنا</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>إرسال ملاحظات</translation>
    </message>
    <message>
        <source>Show Content</source>
        <translation>عرض المحتوى</translation>
    </message>
    <message>
        <source>Delete permane&amp;ntly</source>
        <translation>حذف نهائي(&amp;N)</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Open in external viewer</source>
        <translation>فتح في عارض خارجي</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open in external editor</source>
        <translation>فتح في محرر خارجي</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>استخراج وتجاهل الأخطاء</translation>
    </message>
    <message>
        <source>Create &amp;separate archive for each folder</source>
        <translation>إنشاء أرشيف منفصل لكل مجلد(&amp;S)</translation>
    </message>
    <message>
        <source>Create separate archives for each folder</source>
        <translation>إنشاء أرشيفات منفصلة لكل مجلد</translation>
    </message>
    <message>
        <source>Extract to ...</source>
        <translation>استخراج إلى ...</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>المجلد الحالي</translation>
    </message>
    <message>
        <source>Extract to current folder</source>
        <translation>استخراج إلى المجلد الحالي</translation>
    </message>
    <message>
        <source>Archive name folder</source>
        <translation>مجلد باسم الأرشيف</translation>
    </message>
    <message>
        <source>Extract to custom folder</source>
        <translation>استخراج إلى مجلد مخصص</translation>
    </message>
    <message>
        <source>Extract to name</source>
        <translation>استخراج إلى مجلد بالاسم</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <translation>إخفاء المعاينة</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>EULA &amp;&amp; Privacy Policy</source>
        <translation>اتفاقية الترخيص &amp;&amp; سياسة الخصوصية</translation>
    </message>
</context>
<context>
    <name>ZqDragMimeData</name>
    <message>
        <source>The drop was given up</source>
        <translation>تم التخلي عن الإفلات</translation>
    </message>
    <message>
        <source>The program the items were dropped on stopped waiting for them before they were extracted, and received none of them.</source>
        <translation>توقف البرنامج الذي أُفلتت عليه العناصر عن انتظارها قبل استخراجها، ولم يستلم أيًا منها.</translation>
    </message>
</context>
</TS>
