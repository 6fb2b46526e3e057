<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Zq</source>
        <translation>על אודות Zq</translation>
    </message>
    <message>
        <source>Zq</source>
        <translation>Zq</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>BaseProgressDlg</name>
    <message>
        <source>Archiving...    Completed</source>
        <translation>מתבצעת העברה לארכיון...    הושלם</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>זמן שחלף:</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation>זמן שנותר:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>גודל מקורי:</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <translation>גודל דחוס:</translation>
    </message>
    <message>
        <source>close this window when finished</source>
        <translation>לסגור חלון זה בסיום</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>השהיה</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>ביטול הפעולה</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>מזעור</translation>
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
        <translation>ארכיון</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>סיסמה שגויה, מותרים תווים לטיניים בלבד</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>IDS_STORE</comment>
        <translation>אחסון בלבד</translation>
    </message>
    <message>
        <source>Smart</source>
        <comment>IDS_SMART</comment>
        <translation>חכם</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>IDS_CLASSIC</comment>
        <translation>קלאסי</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>IDS_MAXIMUM</comment>
        <translation>מרבי</translation>
    </message>
    <message>
        <source>Ultra</source>
        <comment>IDS_ULTRA</comment>
        <translation>אולטרה</translation>
    </message>
    <message>
        <source>Size should be an integer between 64kb and 10^20 - 1.
You can use KB, MB, GB, TB postfixes.</source>
        <comment>IDS_SIZE_WARNING</comment>
        <translation>הגודל חייב להיות מספר שלם בין 64kb ל־10^20 - 1.
אפשר להשתמש בסיומות KB, MB, GB, TB.</translation>
    </message>
    <message>
        <source>Choose archive target directory</source>
        <comment>IDS_AD_CHOOSE_ARCHIVE_TARGET</comment>
        <translation>בחירת תיקיית היעד של הארכיון</translation>
    </message>
    <message>
        <source>Less options</source>
        <comment>IDS_LESS_OPTIONS</comment>
        <translation>פחות אפשרויות</translation>
    </message>
    <message>
        <source>More options</source>
        <comment>IDS_MORE_OPTIONS</comment>
        <translation>אפשרויות נוספות</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>אזהרה</translation>
    </message>
    <message>
        <source>Invalid size.
Note: volume size should be an integer
between 64kb and 10^20 - 1 bytes.</source>
        <comment>IDS_AD_INVALID_SIZE</comment>
        <translation>גודל לא תקין.
הערה: גודל החלק חייב להיות מספר שלם
בין 64kb ל־10^20 - 1 בתים.</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <comment>IDS_ARC_DLG_1</comment>
        <translation>סיסמה שגויה, מותרים תווים לטיניים בלבד</translation>
    </message>
    <message>
        <source>This version of Zq does not support Unicode passwords for ZIP.</source>
        <comment>IDS_ARC_DLG_2</comment>
        <translation>גרסה זו של Zq אינה תומכת בסיסמאות Unicode עבור ZIP.</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>התווים של הסיסמה מתקבלים</translation>
    </message>
</context>
<context>
    <name>CArchiveContentWidget</name>
    <message>
        <source>Not-Protected</source>
        <translation>לא מוגן</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>לא ידוע</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>מוגן</translation>
    </message>
</context>
<context>
    <name>CArchiveRebuild</name>
    <message>
        <source>1 entry could not be read, the archive was left as it was</source>
        <translation>לא ניתן היה לקרוא פריט אחד, הארכיון נשאר כפי שהיה</translation>
    </message>
    <message>
        <source>%1 entries could not be read, the archive was left as it was</source>
        <translation>לא ניתן היה לקרוא %1 פריטים, הארכיון נשאר כפי שהיה</translation>
    </message>
    <message>
        <source>the archive was left as it was</source>
        <translation>הארכיון נשאר כפי שהיה</translation>
    </message>
</context>
<context>
    <name>CAskRepackDlg</name>
    <message>
        <source>Cannot edit %1 archive</source>
        <translation>לא ניתן לערוך ארכיון %1</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <translation>לא ניתן לשנות או לערוך ארכיון Rar.
זוהי מגבלה משפטית של רישיון rar.
למרבה הצער, איננו יכולים לעשות דבר בנושא.

במקום זאת, אפשר להמיר את הארכיון ל־.zq או ל־.zip
וכל השינויים יישמרו בקובץ החדש.</translation>
    </message>
    <message>
        <source>Save as .zq</source>
        <translation>שמירה כ־.zq</translation>
    </message>
    <message>
        <source>Save as .zip</source>
        <translation>שמירה כ־.zip</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Cannot edit %1 archive</source>
        <comment>IDS_ASKREP_TITLE</comment>
        <translation>לא ניתן לערוך ארכיון %1</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_DESCRIPTION</comment>
        <translation>לא ניתן לשנות או לערוך ארכיון Rar.
זוהי מגבלה משפטית של רישיון rar.
למרבה הצער, איננו יכולים לעשות דבר בנושא.

במקום זאת, אפשר להמיר את הארכיון ל־.zq או ל־.zip
וכל השינויים יישמרו בקובץ החדש.</translation>
    </message>
    <message>
        <source>%1 archive cannot be modified or edited.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_NOTRAR_DESCRIPTION</comment>
        <translation>לא ניתן לשנות או לערוך ארכיון %1.

במקום זאת, אפשר להמיר את הארכיון ל־.zq או ל־.zip
וכל השינויים יישמרו בקובץ החדש.</translation>
    </message>
</context>
<context>
    <name>CCmdProcessor</name>
    <message>
        <source>Choose extraction directory</source>
        <translation>בחירת תיקייה לחילוץ</translation>
    </message>
</context>
<context>
    <name>CCreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <comment>IDS_CREATE_NEW_FOLDER_TITLE</comment>
        <translation>יצירת תיקייה חדשה</translation>
    </message>
</context>
<context>
    <name>CDeleteFilesDlg</name>
    <message>
        <source>Are you sure you want to delete selected file?</source>
        <comment>IDS_DD_SURE_TO_DELETE_FILE</comment>
        <translation>האם למחוק את הקובץ הנבחר?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected folder?</source>
        <comment>IDS_DD_DELETE_SEL_FOLDER</comment>
        <translation>האם למחוק את התיקייה הנבחרת?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <comment>IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS</comment>
        <translation>האם למחוק את הפריטים הנבחרים?</translation>
    </message>
    <message>
        <source>Unable to delete file.</source>
        <comment>IDS_DD_UDELETE_FILE</comment>
        <translation>לא ניתן למחוק את הקובץ.</translation>
    </message>
    <message>
        <source>Unable to delete folder.</source>
        <comment>IDS_DD_UNDELETE_FOLDER</comment>
        <translation>לא ניתן למחוק את התיקייה.</translation>
    </message>
    <message>
        <source>Unable to delete multiple items</source>
        <comment>IDS_DD_UNABLE_TO_DELETE_MUL_TEMS</comment>
        <translation>לא ניתן למחוק פריטים מרובים</translation>
    </message>
    <message>
        <source>Unable to move file to the trash.</source>
        <comment>IDS_DD_UNMOVE_TO_TRASH_FILE</comment>
        <translation>לא ניתן להעביר את הקובץ לאשפה.</translation>
    </message>
    <message>
        <source>Unable to move folder to the trash.</source>
        <comment>IDS_UN_MOVE_TO_TRASH</comment>
        <translation>לא ניתן להעביר את התיקייה לאשפה.</translation>
    </message>
    <message>
        <source>Unable to move multiple items to trash</source>
        <comment>IDS_DD_UNABLE_TO_MOVE</comment>
        <translation>לא ניתן להעביר פריטים מרובים לאשפה</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to delete this file?</source>
        <comment>IDS_DD_FILE_IS_READ_ONLY</comment>
        <translation>הקובץ הנבחר הוא לקריאה בלבד. 
האם למחוק את הקובץ הזה?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to delete this folder?</source>
        <comment>IDS_DD_SURE_DELETE_FOLDER</comment>
        <translation>התיקייה הנבחרת היא לקריאה בלבד. 
האם למחוק את התיקייה הזו?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to delete the selected items?</source>
        <comment>IDS_DD_READ_ONLY</comment>
        <translation>הפריטים הנוכחיים הם לקריאה בלבד. 
האם למחוק את הפריטים הנבחרים?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to replace this file?</source>
        <comment>IDS_DD_REPLACE_FILE</comment>
        <translation>הקובץ הנבחר הוא לקריאה בלבד. 
האם להחליף את הקובץ הזה?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to replace this folder?</source>
        <comment>IDS_DD_SURE_REPLACE_FOLDER</comment>
        <translation>התיקייה הנבחרת היא לקריאה בלבד. 
האם להחליף את התיקייה הזו?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to replace the selected items?</source>
        <comment>IDS_DD_READ_REPLACE</comment>
        <translation>הפריטים הנוכחיים הם לקריאה בלבד. 
האם להחליף את הפריטים הנבחרים?</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>IDS_DD_DELETE</comment>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <comment>IDS_DD_MOVE_TO_TRASH</comment>
        <translation>העברה לאשפה</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DD_CANCEL</comment>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>דילוג</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>דילוג על הכול</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>החלפה</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>החלפת הכול</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>מחיקת הכול</translation>
    </message>
    <message>
        <source>This entry is a link</source>
        <comment>IDS_DD_THIS_ENTRY_LINK</comment>
        <translation>פריט זה הוא קישור</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_DD_COMPUTING</comment>
        <translation>מתבצע חישוב...</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>שם התיקייה:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>שם הקובץ:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <comment>IDS_DD_DATE_MODIFIED</comment>
        <translation>תאריך שינוי:</translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>IDS_DD_SIZE</comment>
        <translation>גודל:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <comment>IDS_DD_FILES_COUNT</comment>
        <translation>מספר קבצים:</translation>
    </message>
    <message>
        <source>Folders count:</source>
        <comment>IDS_DD_FOLDERS_COUNT</comment>
        <translation>מספר תיקיות:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <comment>IDS_DD_TOTAL_SIZE</comment>
        <translation>גודל כולל:</translation>
    </message>
</context>
<context>
    <name>CDesktopOpener</name>
    <message>
        <source>xdg-open crashed</source>
        <translation>xdg-open קרס</translation>
    </message>
    <message>
        <source>xdg-open exited with code %1</source>
        <translation>xdg-open הסתיים עם הקוד %1</translation>
    </message>
</context>
<context>
    <name>CDirArchHelper</name>
    <message>
        <source>Computer</source>
        <comment>IDS_DIR_COMPUTER</comment>
        <translation>מחשב</translation>
    </message>
    <message>
        <source>File System (%1)</source>
        <comment>IDS_DIR_FILE_SYSTEM</comment>
        <translation>מערכת קבצים (%1)</translation>
    </message>
    <message>
        <source>%1 Filesystem</source>
        <translation>מערכת קבצים %1</translation>
    </message>
</context>
<context>
    <name>CDirArchItemModel</name>
    <message>
        <source>Name</source>
        <comment>IDS_DIR_NAME</comment>
        <translation>שם</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>IDS_DIR_SIZE</comment>
        <translation>גודל</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>IDS_DIR_OTHER</comment>
        <translation>סוג</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <comment>IDS_DIR_DATE_MODIFIED</comment>
        <translation>תאריך שינוי</translation>
    </message>
</context>
<context>
    <name>CEncryptionWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation>אזהרה</translation>
    </message>
    <message>
        <source>Archive is partially encrypted.</source>
        <translation>הארכיון מוצפן חלקית.</translation>
    </message>
    <message>
        <source>Some files in this archive are NOT password-protected.</source>
        <translation>חלק מהקבצים בארכיון זה אינם מוגנים בסיסמה.</translation>
    </message>
    <message>
        <source>Those files could have been added or replaced without proper authorization. </source>
        <translation>ייתכן שקבצים אלה נוספו או הוחלפו ללא הרשאה מתאימה. </translation>
    </message>
    <message>
        <source>They do not have secure icons and will be highlighted with red color.</source>
        <translation>אין להם סמלי אבטחה והם יודגשו בצבע אדום.</translation>
    </message>
    <message>
        <source>Thanks for the warning, continue</source>
        <translation>תודה על האזהרה, להמשיך</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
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
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>לחלץ ולהתעלם משגיאות</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Show as HTML</source>
        <comment>IDS_PD_HTML</comment>
        <translation>הצגה כ־HTML</translation>
    </message>
</context>
<context>
    <name>CFilePropertiesWindow</name>
    <message>
        <source>properties</source>
        <comment>IDS_FP_PROPERTIES</comment>
        <translation>מאפיינים</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_FP_COMPUTING</comment>
        <translation>מתבצע חישוב...</translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>IDS_FP_DRIVE</comment>
        <translation>כונן</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_FOLDER</comment>
        <translation>תיקיית קבצים</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_PRPERTIES</comment>
        <translation>תיקיית קבצים</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>IDS_FP_FILE</comment>
        <translation>קובץ %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln קובץ</numerusform>
            <numerusform>%Ln קבצים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln תיקייה</numerusform>
            <numerusform>%Ln תיקיות</numerusform>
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
        <translation>הקובץ כבר קיים, להחליף?</translation>
    </message>
    <message>
        <source>New file:</source>
        <translation>קובץ חדש:</translation>
    </message>
    <message>
        <source>Original file:</source>
        <translation>קובץ מקורי:</translation>
    </message>
    <message>
        <source>Replace original file 
with new one</source>
        <translation>להחליף את הקובץ המקורי 
בקובץ החדש</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>החלפה</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>החלפת הכול</translation>
    </message>
    <message>
        <source>Keep original file 
and skip new</source>
        <translation>לשמור את הקובץ המקורי 
ולדלג על החדש</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>דילוג</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>דילוג על הכול</translation>
    </message>
    <message>
        <source>Keep original file 
and rename new</source>
        <translation>לשמור את הקובץ המקורי 
ולשנות את שם החדש</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>שינוי שם</translation>
    </message>
    <message>
        <source>Rename all</source>
        <translation>שינוי שם לכולם</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Folder with same name already exists</source>
        <comment>IDS_FRD_DIR_HEADER</comment>
        <translation>כבר קיימת תיקייה באותו שם</translation>
    </message>
    <message>
        <source>Original folder:</source>
        <comment>IDS_FDR_DIR_ORIGINAL_FILE</comment>
        <translation>תיקייה מקורית:</translation>
    </message>
    <message>
        <source>Replace original folder 
with new file</source>
        <comment>IDS_FRD_DIR_REPLACE_LABEL</comment>
        <translation>להחליף את התיקייה המקורית 
בקובץ החדש</translation>
    </message>
    <message>
        <source>Keep original folder 
and skip new file</source>
        <comment>IDS_FRD_DIR_KEEP_LABEL</comment>
        <translation>לשמור את התיקייה המקורית 
ולדלג על הקובץ החדש</translation>
    </message>
    <message>
        <source>Keep original folder 
and rename new file</source>
        <comment>IDS_FRD_DIR_RENAME_LABEL</comment>
        <translation>לשמור את התיקייה המקורית 
ולשנות את שם הקובץ החדש</translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>Zq Help</source>
        <translation>עזרה של Zq</translation>
    </message>
</context>
<context>
    <name>CItemExistsDlg</name>
    <message>
        <source>Are you sure?</source>
        <translation>להמשיך?</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>שם התיקייה</translation>
    </message>
    <message>
        <source>Folder already exists.</source>
        <translation>התיקייה כבר קיימת.</translation>
    </message>
    <message>
        <source>Extract anyway?</source>
        <translation>לחלץ בכל זאת?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>כן(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>שינוי שם(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>ביטול(&amp;C)</translation>
    </message>
    <message>
        <source>Item already exists.</source>
        <comment>IED_ITEM_EXISTS</comment>
        <translation>הפריט כבר קיים.</translation>
    </message>
    <message>
        <source>Replace existing item?</source>
        <comment>IED_QUESTION_REPLACE</comment>
        <translation>להחליף את הפריט הקיים?</translation>
    </message>
</context>
<context>
    <name>CMoveFilesDlg</name>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to move this folder?</source>
        <comment>IDS_DD_SURE_MOVE_FOLDER</comment>
        <translation>התיקייה הנבחרת היא לקריאה בלבד. 
האם להעביר את התיקייה הזו?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to move this file?</source>
        <comment>IDS_DD_MOVE_FILE</comment>
        <translation>הקובץ הנבחר הוא לקריאה בלבד. 
האם להעביר את הקובץ הזה?</translation>
    </message>
</context>
<context>
    <name>CNewArchiveNameDlg</name>
    <message>
        <source>This archive already exists</source>
        <translation>ארכיון זה כבר קיים</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>שם הקובץ:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>שונה:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>גודל:</translation>
    </message>
    <message>
        <source>Suggested name:</source>
        <translation>שם מוצע:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>החלפה</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>שינוי שם</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>COpenActionDlg</name>
    <message>
        <source>Remember my choice and never ask again</source>
        <translation>לזכור את הבחירה שלי ולא לשאול שוב</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Set default action...</source>
        <comment>IDS_OPENACTIONDLG_CPP_OA_LINK</comment>
        <translation>הגדרת פעולת ברירת מחדל...</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) selected</source>
        <translation>
            <numerusform>%n תיקייה נבחרה</numerusform>
            <numerusform>%n תיקיות נבחרו</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>%n קובץ נבחר</numerusform>
            <numerusform>%n קבצים נבחרו</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>%n פריט נבחר</numerusform>
            <numerusform>%n פריטים נבחרו</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archive(s) selected</source>
        <translation>
            <numerusform>%n ארכיון נבחר</numerusform>
            <numerusform>%n ארכיונים נבחרו</numerusform>
        </translation>
    </message>
    <message>
        <source>Always extract to existing folder</source>
        <translation>תמיד לחלץ לתיקייה קיימת</translation>
    </message>
    <message>
        <source>View in Zq</source>
        <translation>הצגה ב־Zq</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Separate Folders</source>
        <translation>תיקיות נפרדות</translation>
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
        <translation>תיקייה חדשה...</translation>
    </message>
    <message>
        <source>Existing folder...</source>
        <translation>תיקייה קיימת...</translation>
    </message>
    <message>
        <source>Extract to </source>
        <translation>חילוץ אל </translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>איפה אפשר לקבל את הסיסמה?</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>נדרשת סיסמה</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <comment>IDS_PD_WRONG_PASSWORD</comment>
        <translation>סיסמה שגויה, נא לנסות שוב</translation>
    </message>
    <message>
        <source>Archive is password protected!</source>
        <comment>IDS_PD_PASSWORD_PROTECTED</comment>
        <translation>הארכיון מוגן בסיסמה!</translation>
    </message>
    <message>
        <source>Archive name: </source>
        <comment>IDS_PD_FILENAME</comment>
        <translation>שם הארכיון: </translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>שם הקובץ: </translation>
    </message>
</context>
<context>
    <name>CProgressDlgManager</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>לא ניתן לקרוא או לכתוב את הקובץ</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>משהו השתבש ולא ניתן לפתוח את הקובץ הבא</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>משהו השתבש ולא ניתן לקרוא את הקובץ הבא</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>משהו השתבש ולא ניתן לכתוב את הקובץ הבא</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>הופסק</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was left unchanged.</source>
        <translation>הארכיון &quot;%1&quot; נותר ללא שינוי.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was not created.</source>
        <translation>הארכיון &quot;%1&quot; לא נוצר.</translation>
    </message>
    <message>
        <source>Files extracted to &quot;%1&quot; before the stop: %2</source>
        <translation>קבצים שחולצו אל &quot;%1&quot; לפני העצירה: %2</translation>
    </message>
    <message>
        <source>Files copied to &quot;%1&quot; before the stop: %2</source>
        <translation>קבצים שהועתקו אל &quot;%1&quot; לפני העצירה: %2</translation>
    </message>
    <message>
        <source>Files moved to &quot;%1&quot; before the stop: %2</source>
        <translation>קבצים שהועברו אל &quot;%1&quot; לפני העצירה: %2</translation>
    </message>
</context>
<context>
    <name>CRepackDlg</name>
    <message>
        <source>File in the archive has been changed.</source>
        <comment>IDS_RD_WARNING</comment>
        <translation>קובץ בארכיון השתנה.</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>שם הקובץ:</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <comment>IDS_RD_ARCNAME</comment>
        <translation>שם הארכיון:</translation>
    </message>
    <message>
        <source>Would you like to save the edited file to the archive?</source>
        <comment>IDS_RD_REQUEST</comment>
        <translation>לשמור את הקובץ הערוך בארכיון?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
</context>
<context>
    <name>CRepackProtectedDlg</name>
    <message>
        <source>This archive is password protected!</source>
        <translation>ארכיון זה מוגן בסיסמה!</translation>
    </message>
    <message>
        <source>Some files in this archive are protected with password.</source>
        <translation>חלק מהקבצים בארכיון זה מוגנים בסיסמה.</translation>
    </message>
    <message>
        <source>Would you like to encrypt these new files you are going to add to the archive?</source>
        <translation>להצפין את הקבצים החדשים שיתווספו לארכיון?</translation>
    </message>
    <message>
        <source>Yes, and I want to use old password</source>
        <translation>כן, ואני רוצה להשתמש בסיסמה הישנה</translation>
    </message>
    <message>
        <source>I want to re-encrypt all files with new password</source>
        <translation>אני רוצה להצפין מחדש את כל הקבצים בסיסמה חדשה</translation>
    </message>
    <message>
        <source>I want to add new files with their own password</source>
        <translation>אני רוצה להוסיף קבצים חדשים עם סיסמה משלהם</translation>
    </message>
    <message>
        <source>Skip encryption, add files without protection</source>
        <translation>לדלג על ההצפנה ולהוסיף קבצים ללא הגנה</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>הוספת סיסמה</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>הצגת הסיסמה</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>סיסמה שגויה, מותרים תווים לטיניים בלבד</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>הסיסמה לא יכולה להיות ריקה</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>התווים של הסיסמה מתקבלים</translation>
    </message>
</context>
<context>
    <name>CScrollImage</name>
    <message>
        <source>%1   [page %2 of %3]</source>
        <translation>%1   [עמוד %2 מתוך %3]</translation>
    </message>
</context>
<context>
    <name>CShowModeButton</name>
    <message>
        <source>Show files in Zq</source>
        <comment>SFM_Zq_MANAGER</comment>
        <translation>הצגת הקבצים ב־Zq</translation>
    </message>
    <message>
        <source>Show files in File Manager</source>
        <comment>SFM_FILE_MANAGER</comment>
        <translation>הצגת הקבצים במנהל הקבצים</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>Test archive</source>
        <translation>בדיקת ארכיון</translation>
    </message>
    <message>
        <source>Select another archive</source>
        <translation>בחירת ארכיון אחר</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>עיון...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Checking archive...</source>
        <translation>הארכיון נבדק...</translation>
    </message>
    <message>
        <source>File is not an archive or is broken.</source>
        <translation>הקובץ אינו ארכיון או שהוא פגום.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>סיסמה לא תקינה.</translation>
    </message>
    <message>
        <source>Seems like archive is ok.</source>
        <translation>נראה שהארכיון תקין.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read.</source>
        <translation>הארכיון פגום: לא ניתן לקרוא את „%1”.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read (%2).</source>
        <translation>הארכיון פגום: לא ניתן לקרוא את „%1” (%2).</translation>
    </message>
    <message>
        <source>Archive is damaged. Entries that cannot be read: %1.</source>
        <translation>הארכיון פגום. פריטים שלא ניתן לקרוא: %1.</translation>
    </message>
    <message>
        <source>Entries that cannot be read: %1.</source>
        <translation>פריטים שלא ניתן לקרוא: %1.</translation>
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
        <translation>מערבי</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>מרכז אירופי</translation>
    </message>
    <message>
        <source>Southern European</source>
        <translation>דרום אירופי</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>בלטי</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>נורדי</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>קלטי</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>טורקי</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>וייטנאמי</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>קירילי</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>יווני</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>ערבי</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>עברי</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>תאי</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>סיני</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>יפני</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>קוריאני</translation>
    </message>
    <message>
        <source>Select codepage</source>
        <translation>בחירת קידוד</translation>
    </message>
</context>
<context>
    <name>CUnarcMan</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>לא ניתן לקרוא או לכתוב את הקובץ</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>משהו השתבש ולא ניתן לפתוח את הקובץ הבא</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>משהו השתבש ולא ניתן לקרוא את הקובץ הבא</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>משהו השתבש ולא ניתן לכתוב את הקובץ הבא</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>ניסיון חוזר</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>ביטול הפעולה</translation>
    </message>
</context>
<context>
    <name>CUpdateAvailableDlg</name>
    <message>
        <source>Zq update available</source>
        <translation>קיים עדכון ל־Zq</translation>
    </message>
</context>
<context>
    <name>CUpdateChecker</name>
    <message>
        <source>No update server is set up for this installation.</source>
        <translation>לא הוגדר שרת עדכונים להתקנה זו.</translation>
    </message>
    <message>
        <source>This build of Zq has no key to verify updates with.</source>
        <translation>בגרסת בנייה זו של Zq אין מפתח לאימות עדכונים.</translation>
    </message>
    <message>
        <source>The update server did not answer within a second.</source>
        <translation>שרת העדכונים לא ענה בתוך שנייה.</translation>
    </message>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>שרת העדכונים לא ענה בתוך %1 שניות.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>לא ניתן להגיע לשרת העדכונים (%1).</translation>
    </message>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation>שרת העדכונים ענה במצב HTTP %1.</translation>
    </message>
    <message>
        <source>The update server&apos;s answer is not a signed update offer.</source>
        <translation>התשובה של שרת העדכונים אינה הצעת עדכון חתומה.</translation>
    </message>
</context>
<context>
    <name>CUpdateDownloadedDlg</name>
    <message>
        <source>Zq update downloaded</source>
        <translation>עדכון Zq הורד</translation>
    </message>
</context>
<context>
    <name>CUpdateUnavailableDlg</name>
    <message>
        <source>Zq Update</source>
        <translation>עדכון Zq</translation>
    </message>
    <message>
        <source>You are using the latest version, update is not required.</source>
        <translation>הגרסה העדכנית ביותר כבר בשימוש, אין צורך בעדכון.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>The check for updates could not be made.</source>
        <translation>לא ניתן היה לבדוק אם יש עדכונים.</translation>
    </message>
</context>
<context>
    <name>CUpdater</name>
    <message>
        <source>The update cannot be downloaded: Zq cannot take the lock that keeps downloads apart. Your cache folder may not be yours alone, or another user may hold the lock.</source>
        <translation>לא ניתן להוריד את העדכון: Zq אינו יכול לקחת את הנעילה שמפרידה בין הורדות. ייתכן שתיקיית המטמון שלך אינה שלך בלבד, או שמשתמש אחר מחזיק בנעילה.</translation>
    </message>
</context>
<context>
    <name>CWelcomeDlg</name>
    <message>
        <source>Welcome</source>
        <translation>ברוכים הבאים</translation>
    </message>
</context>
<context>
    <name>CZqFileIconProvider</name>
    <message>
        <source>Symbolic link to file</source>
        <translation>קישור סמלי לקובץ</translation>
    </message>
    <message>
        <source>Symbolic link to folder</source>
        <translation>קישור סמלי לתיקייה</translation>
    </message>
    <message>
        <source>File</source>
        <translation>קובץ</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>קובץ %1</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>תיקייה</translation>
    </message>
    <message>
        <source>Zq archive</source>
        <translation>ארכיון Zq</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>כונן</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>מחשב</translation>
    </message>
</context>
<context>
    <name>CZqPack</name>
    <message>
        <source>the volume size is too small for the list of the archive&apos;s contents, which must fit into the first volume: choose a volume size of at least %1 KB</source>
        <translation>גודל החלק קטן מדי עבור רשימת התוכן של הארכיון, שחייבת להיכנס בחלק הראשון: בחרו גודל חלק של %1 KB לפחות</translation>
    </message>
</context>
<context>
    <name>CreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <translation>יצירת תיקייה חדשה</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>נא להזין שם לתיקייה החדשה:</translation>
    </message>
    <message>
        <source>Unable to create folder with current name. Please enter new name.</source>
        <translation>לא ניתן ליצור תיקייה בשם הנוכחי. נא להזין שם חדש.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>תיקייה חדשה</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>ER</name>
    <message>
        <source>An error occurred during processing.</source>
        <translation>אירעה שגיאה במהלך העיבוד.</translation>
    </message>
    <message>
        <source>An exception occurred during processing.</source>
        <translation>אירעה חריגה במהלך העיבוד.</translation>
    </message>
    <message>
        <source>Archive is damaged or broken.</source>
        <translation>הארכיון פגום.</translation>
    </message>
    <message>
        <source>File too big.</source>
        <translation>הקובץ גדול מדי.</translation>
    </message>
    <message>
        <source>Can&apos;t create archive file.</source>
        <translation>לא ניתן ליצור את קובץ הארכיון.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>סיסמה שגויה.</translation>
    </message>
    <message>
        <source>Can&apos;t create file - access denied.</source>
        <translation>לא ניתן ליצור את הקובץ - הגישה נדחתה.</translation>
    </message>
    <message>
        <source>Not enough free space on target disk.</source>
        <translation>אין מספיק מקום פנוי בכונן היעד.</translation>
    </message>
    <message>
        <source>Archive version isn&apos;t supported by this version of Zq.
 Try to update Zq.</source>
        <translation>גרסת ארכיון זו אינה נתמכת בגרסה זו של Zq.
 עדכנו את Zq.</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>לא ניתן לקרוא את הקובץ</translation>
    </message>
    <message>
        <source>Can&apos;t write file</source>
        <translation>לא ניתן לכתוב את הקובץ</translation>
    </message>
    <message>
        <source>Missing archive parts.</source>
        <translation>חסרים חלקים של הארכיון.</translation>
    </message>
    <message>
        <source>Can&apos;t pack archive to itself.</source>
        <translation>לא ניתן לדחוס ארכיון לתוך עצמו.</translation>
    </message>
    <message>
        <source>This version does not support archiving of links.</source>
        <translation>גרסה זו אינה תומכת בהעברת קישורים לארכיון.</translation>
    </message>
    <message>
        <source>The file is empty. It might have been downloaded incorrectly.</source>
        <translation>הקובץ ריק. ייתכן שהורד באופן שגוי.</translation>
    </message>
    <message>
        <source>The file looks like an HTML document instead of being an archive. It might have been downloaded incorrectly.</source>
        <translation>הקובץ נראה כמו מסמך HTML ולא כמו ארכיון. ייתכן שהורד באופן שגוי.</translation>
    </message>
    <message>
        <source>Can&apos;t create target directory.</source>
        <translation>לא ניתן ליצור את תיקיית היעד.</translation>
    </message>
    <message>
        <source>Can&apos;t create target file.</source>
        <translation>לא ניתן ליצור את קובץ היעד.</translation>
    </message>
    <message>
        <source>Can&apos;t move target file.</source>
        <translation>לא ניתן להעביר את קובץ היעד.</translation>
    </message>
    <message>
        <source>Broken alias target.</source>
        <translation>יעד הקישור חסר.</translation>
    </message>
    <message>
        <source>Can&apos;t delete target.</source>
        <translation>לא ניתן למחוק את היעד.</translation>
    </message>
    <message>
        <source>Can&apos;t create empty archive.</source>
        <translation>לא ניתן ליצור ארכיון ריק.</translation>
    </message>
    <message>
        <source>Can&apos;t extract encrypted RAR archive: RAR decryption isn&apos;t supported.</source>
        <translation>לא ניתן לחלץ ארכיון RAR מוצפן: פענוח RAR אינו נתמך.</translation>
    </message>
    <message>
        <source>This archive consists of several parts, each in separate file.</source>
        <translation>ארכיון זה מורכב מכמה חלקים, כל אחד בקובץ נפרד.</translation>
    </message>
    <message>
        <source>Cannot find some parts of the archive.</source>
        <translation>לא ניתן למצוא חלקים מסוימים של הארכיון.</translation>
    </message>
    <message>
        <source>Try to find missing files and extract again.</source>
        <translation>מצאו את הקבצים החסרים וחלצו שוב.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>שגיאה!</translation>
    </message>
    <message>
        <source>Cannot extract files from archive.</source>
        <translation>לא ניתן לחלץ קבצים מהארכיון.</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>לא ניתן לפתוח את הארכיון.</translation>
    </message>
</context>
<context>
    <name>FileProperties</name>
    <message>
        <source>File Properties</source>
        <translation>מאפייני הקובץ</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>כללי</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>סוג:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>מיקום:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>גודל:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>מכיל:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>נוצר:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>שונה:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>גישה אחרונה:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>תכונות:</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>קריאה בלבד</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>מוסתר</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>GuiQuestions</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be changed in &quot;%2&quot;: %3.</source>
        <translation>לא ניתן לשנות את הארכיון „%1” ב־„%2”: %3.</translation>
    </message>
    <message>
        <source>Save the changed archive in another place?</source>
        <translation>לשמור את הארכיון ששונה במקום אחר?</translation>
    </message>
    <message>
        <source>The archive cannot be changed</source>
        <translation>לא ניתן לשנות את הארכיון</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be saved in &quot;%2&quot;: %3.</source>
        <translation>לא ניתן לשמור את הארכיון „%1” ב־„%2”: %3.</translation>
    </message>
    <message>
        <source>Choose another place?</source>
        <translation>לבחור מקום אחר?</translation>
    </message>
    <message>
        <source>The archive cannot be saved</source>
        <translation>לא ניתן לשמור את הארכיון</translation>
    </message>
</context>
<context>
    <name>GuiUsage</name>
    <message>
        <source>Usage:</source>
        <translation>שימוש:</translation>
    </message>
    <message>
        <source>Opens the main window on the last location.</source>
        <translation>פותח את החלון הראשי במיקום האחרון.</translation>
    </message>
    <message>
        <source>The same, with the welcome dialog.</source>
        <translation>כנ&quot;ל, עם חלון הפתיחה.</translation>
    </message>
    <message>
        <source>Applies the preferred open action to the file PATH; a folder opens in the main window.</source>
        <translation>מחיל את פעולת הפתיחה המועדפת על הקובץ PATH; תיקייה נפתחת בחלון הראשי.</translation>
    </message>
    <message>
        <source>Opens FILE in the main window.</source>
        <translation>פותח את FILE בחלון הראשי.</translation>
    </message>
    <message>
        <source>Extracts the archives into DESTINATION; -SHOW opens it afterwards.</source>
        <translation>מחלץ את הארכיונים אל DESTINATION; ‎-SHOW פותח אותו לאחר מכן.</translation>
    </message>
    <message>
        <source>Creates ARCHIVE from the sources.</source>
        <translation>יוצר את ARCHIVE מהמקורות.</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>מציג טקסט זה.</translation>
    </message>
    <message>
        <source>@LIST names a UTF-8 file with one path a line. Commands, options, /welcome and /view are matched in any letter case.</source>
        <translation>‏@LIST מציין קובץ UTF-8 עם נתיב אחד בכל שורה. פקודות, אפשרויות, ‎/welcome ו-‎/view מזוהים ללא תלות באותיות רישיות.</translation>
    </message>
    <message>
        <source>An ARCHIVE or DESTINATION that begins with &quot;*&quot; is chosen in a dialog that starts with the rest.</source>
        <translation>ARCHIVE או DESTINATION שמתחילים ב-&quot;*&quot; נבחרים בתיבת דו-שיח שמתחילה בשאר.</translation>
    </message>
</context>
<context>
    <name>ItemFailure</name>
    <message>
        <source>RAR decryption is not available</source>
        <translation>פענוח RAR אינו זמין</translation>
    </message>
    <message>
        <source>the data of this entry is damaged (CRC or size mismatch)</source>
        <translation>הנתונים של פריט זה פגומים (אי־התאמה ב־CRC או בגודל)</translation>
    </message>
    <message>
        <source>cannot open an archive part</source>
        <translation>לא ניתן לפתוח חלק מהארכיון</translation>
    </message>
    <message>
        <source>archive part not open</source>
        <translation>חלק הארכיון אינו פתוח</translation>
    </message>
    <message>
        <source>cannot read an archive part</source>
        <translation>לא ניתן לקרוא חלק מהארכיון</translation>
    </message>
    <message>
        <source>damaged headers</source>
        <translation>כותרות פגומות</translation>
    </message>
    <message>
        <source>its extended header cannot be read, so its own name is not known</source>
        <translation>לא ניתן לקרוא את הכותרת המורחבת שלו, ולכן שמו האמיתי אינו ידוע</translation>
    </message>
    <message>
        <source>a sparse file of a pax archive is not extracted</source>
        <translation>קובץ דליל של ארכיון pax אינו מחולץ</translation>
    </message>
    <message>
        <source>unsupported compression method</source>
        <translation>שיטת דחיסה שאינה נתמכת</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>שגיאת נתונים</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>שגיאת CRC</translation>
    </message>
    <message>
        <source>its data is not in the archive</source>
        <translation>הנתונים שלו אינם בארכיון</translation>
    </message>
    <message>
        <source>unexpected end of data</source>
        <translation>סוף בלתי צפוי של הנתונים</translation>
    </message>
    <message>
        <source>data after the end of its data</source>
        <translation>נתונים אחרי סוף הנתונים שלו</translation>
    </message>
    <message>
        <source>its data is not what the archive says</source>
        <translation>הנתונים שלו אינם מה שהארכיון מציין</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>סיסמה שגויה</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>שגיאה %1</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, which is outside what is extracted</source>
        <translation>הוא מקושר אל &quot;%1&quot;, שנמצא מחוץ למה שמחולץ</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;: %2</source>
        <translation>הוא מקושר אל &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, a file this extraction did not write</source>
        <translation>הוא מקושר אל &quot;%1&quot;, קובץ שחילוץ זה לא כתב</translation>
    </message>
    <message>
        <source>self-linked directory</source>
        <translation>תיקייה המקושרת לעצמה</translation>
    </message>
    <message>
        <source>%1 bytes read where the archive says %2</source>
        <translation>נקראו %1 בתים, אך הארכיון מציין %2</translation>
    </message>
    <message>
        <source>its data overlaps that of &quot;%1&quot;</source>
        <translation>הנתונים שלו חופפים לאלה של &quot;%1&quot;</translation>
    </message>
    <message>
        <source>its local header names it &quot;%1&quot;</source>
        <translation>הכותרת המקומית שלו קוראת לו &quot;%1&quot;</translation>
    </message>
    <message>
        <source>its data does not decode or fails its check</source>
        <translation>לא ניתן לפענח את הנתונים שלו או שהם נכשלים בבדיקה</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored under the same name</source>
        <translation>&quot;%1&quot; מאוחסן באותו שם</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>שמו מכיל תו NUL</translation>
    </message>
    <message>
        <source>its path holds an empty name</source>
        <translation>הנתיב שלו מכיל שם ריק</translation>
    </message>
    <message>
        <source>its path leads outside the destination folder</source>
        <translation>הנתיב שלו מוביל אל מחוץ לתיקיית היעד</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link out of the destination folder</source>
        <translation>הנתיב שלו מוביל דרך קישור סמלי אל מחוץ לתיקיית היעד</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link whose target does not exist</source>
        <translation>הנתיב שלו עובר דרך קישור סמלי שהיעד שלו אינו קיים</translation>
    </message>
    <message>
        <source>devices and FIFOs are not extracted</source>
        <translation>התקנים ו־FIFO אינם מחולצים</translation>
    </message>
    <message>
        <source>an earlier item of the same name was extracted and is kept</source>
        <translation>פריט קודם באותו שם חולץ ונשמר</translation>
    </message>
    <message>
        <source>a folder holds the name</source>
        <translation>תיקייה נושאת את השם</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is a file that an earlier item was extracted to, which is kept</source>
        <translation>התיקייה שלו &quot;%1&quot; היא קובץ שפריט קודם חולץ אליו, והוא נשמר</translation>
    </message>
    <message>
        <source>no password was given</source>
        <translation>לא ניתנה סיסמה</translation>
    </message>
    <message>
        <source>password verifier mismatch</source>
        <translation>ערך האימות של הסיסמה אינו תואם</translation>
    </message>
    <message>
        <source>damaged data, or a wrong password</source>
        <translation>נתונים פגומים, או סיסמה שגויה</translation>
    </message>
    <message>
        <source>%1, or a wrong password</source>
        <translation>%1, או סיסמה שגויה</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>כותרת פגומה</translation>
    </message>
    <message>
        <source>its extended header is damaged</source>
        <translation>הכותרת המורחבת שלו פגומה</translation>
    </message>
    <message>
        <source>no tar header before byte %1</source>
        <translation>אין כותרת tar לפני בית %1</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 בבית %2</translation>
    </message>
    <message>
        <source>unexpected end of archive</source>
        <translation>סוף בלתי צפוי של הארכיון</translation>
    </message>
    <message>
        <source>unknown file type %1, not extracted</source>
        <translation>סוג קובץ לא ידוע %1, לא חולץ</translation>
    </message>
    <message>
        <source>the start of the archive is missing</source>
        <translation>תחילת הארכיון חסרה</translation>
    </message>
</context>
<context>
    <name>MoveFilesDlg</name>
    <message>
        <source>Move</source>
        <translation>העברה</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>דילוג</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Move all</source>
        <translation>העברת הכול</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>דילוג על הכול</translation>
    </message>
</context>
<context>
    <name>MyMain</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>לא ניתן לפתוח את הקובץ.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>קיצור דרך זה לא יפעל עוד כראוי ויוסר מרשימת הארכיונים האחרונים.</translation>
    </message>
    <message>
        <source>File or folder &quot;%1&quot; not found.</source>
        <translation>הקובץ או התיקייה &quot;%1&quot; לא נמצאו.</translation>
    </message>
    <message>
        <source>ZqManager: cannot connect to the X display &quot;%1&quot;.</source>
        <translation>ZqManager: לא ניתן להתחבר לתצוגת X &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>NewArchiveDlg</name>
    <message>
        <source>New archive parameters</source>
        <translation>פרמטרים של ארכיון חדש</translation>
    </message>
    <message>
        <source>Select archive name and options</source>
        <translation>בחירת שם הארכיון והאפשרויות</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>עיון...</translation>
    </message>
    <message>
        <source>Archive format</source>
        <translation>תבנית הארכיון</translation>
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
        <translation>פיצול הארכיון</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>הוספת סיסמה</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show symbols</source>
        <translation>הצגת תווים</translation>
    </message>
    <message>
        <source>Compression mode</source>
        <translation>מצב דחיסה</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>אפשרויות נוספות</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>התחלה!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Zq Settings</source>
        <translation>הגדרות Zq</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Archive Password</source>
        <translation>סיסמת הארכיון</translation>
    </message>
    <message>
        <source>This archive is password protected!</source>
        <translation>ארכיון זה מוגן בסיסמה!</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <translation>שם הארכיון:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>שם הקובץ:</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>כדי להמשיך יש לבקש את הסיסמה מיוצר הארכיון.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>הצגת תווים</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>PasswordVerifyDlg</name>
    <message>
        <source>Password verify</source>
        <translation>אימות סיסמה</translation>
    </message>
    <message>
        <source>Verify archive password</source>
        <translation>אימות סיסמת הארכיון</translation>
    </message>
    <message>
        <source>Entered text does not match archive password</source>
        <translation>הטקסט שהוזן אינו תואם את סיסמת הארכיון</translation>
    </message>
    <message>
        <source>Please type the password again</source>
        <translation>נא להקליד את הסיסמה שוב</translation>
    </message>
    <message>
        <source>This archive will be encrypted with password.</source>
        <translation>ארכיון זה יוצפן בסיסמה.</translation>
    </message>
    <message>
        <source>You will need to know the password to open the archive later.</source>
        <translation>הסיסמה תידרש כדי לפתוח את הארכיון בהמשך.</translation>
    </message>
    <message>
        <source>Please make sure you memorize or write it down somewhere.</source>
        <translation>חשוב לזכור אותה או לרשום אותה במקום כלשהו.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Archives (</source>
        <translation>ארכיונים (</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>כל הקבצים</translation>
    </message>
    <message>
        <source>Choose archive</source>
        <comment>IDS_TOOLS_CHOOSE_ARCHIVE</comment>
        <translation>בחירת ארכיון</translation>
    </message>
    <message>
        <source>bytes</source>
        <comment>IDS_BYTES</comment>
        <translation>בתים</translation>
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
        <translation>מתבצעת העברה לארכיון...</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <comment>IDS_BW_EXTRACTING</comment>
        <translation>מתבצע חילוץ...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <comment>IDS_BW_COPYING</comment>
        <translation>מתבצעת העתקה...</translation>
    </message>
    <message>
        <source>Moving...</source>
        <comment>IDS_BW_MOVING</comment>
        <translation>מתבצעת העברה...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <comment>IDS_BW_DELETING</comment>
        <translation>מתבצעת מחיקה...</translation>
    </message>
    <message>
        <source>Repacking...</source>
        <comment>IDS_BW_REPACKING</comment>
        <translation>מתבצעת אריזה מחדש...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_ARCHIVING_OF</comment>
        <translation>מתבצעת העברה לארכיון (%1 מתוך %2)...</translation>
    </message>
    <message>
        <source>Extracting (%1 of %2)...</source>
        <comment>IDS_BW_EXTRACTING_OF</comment>
        <translation>מתבצע חילוץ (%1 מתוך %2)...</translation>
    </message>
    <message>
        <source>Copying (%1 of %2)...</source>
        <comment>IDS_BW_COPYING_OF</comment>
        <translation>מתבצעת העתקה (%1 מתוך %2)...</translation>
    </message>
    <message>
        <source>Moving (%1 of %2)...</source>
        <comment>IDS_BW_MOVING_OF</comment>
        <translation>מתבצעת העברה (%1 מתוך %2)...</translation>
    </message>
    <message>
        <source>Deleting (%1 of %2)...</source>
        <comment>IDS_BW_DELETING_OF</comment>
        <translation>מתבצעת מחיקה (%1 מתוך %2)...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_REPACKING_OF</comment>
        <translation>מתבצעת העברה לארכיון (%1 מתוך %2)...</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_ARCHIVING_ONE</comment>
        <translation>העברה לארכיון: %1</translation>
    </message>
    <message>
        <source>Extracting: %1</source>
        <comment>IDS_BW_EXTRACTING_ONE</comment>
        <translation>חילוץ: %1</translation>
    </message>
    <message>
        <source>Copying: %1</source>
        <comment>IDS_BW_COPYING_ONE</comment>
        <translation>העתקה: %1</translation>
    </message>
    <message>
        <source>Moving: %1</source>
        <comment>IDS_BW_MOVING_ONE</comment>
        <translation>העברה: %1</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <comment>IDS_BW_DELETING_ONE</comment>
        <translation>מחיקה: %1</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_REPACKING_ONE</comment>
        <translation>העברה לארכיון: %1</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <comment>IDS_BW_COMPRESSED_SIZE</comment>
        <translation>גודל דחוס:</translation>
    </message>
    <message>
        <source>Extracted size:</source>
        <comment>IDS_BW_EXTRACTED_SIZE</comment>
        <translation>גודל שחולץ:</translation>
    </message>
    <message>
        <source>Copied size:</source>
        <comment>IDS_BW_COPIED_SIZE</comment>
        <translation>גודל שהועתק:</translation>
    </message>
    <message>
        <source>Moved size:</source>
        <comment>IDS_BW_MOVED_SIZE</comment>
        <translation>גודל שהועבר:</translation>
    </message>
    <message>
        <source>Deleted size:</source>
        <comment>IDS_BW_DELETED_SIZE</comment>
        <translation>גודל שנמחק:</translation>
    </message>
    <message>
        <source>Repacked size:</source>
        <comment>IDS_BW_REPACKED_SIZE</comment>
        <translation>גודל לאחר אריזה מחדש:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <comment>IDS_BW_ORIGINAL_SIZE</comment>
        <translation>גודל מקורי:</translation>
    </message>
    <message>
        <source>Unpacked size:</source>
        <comment>IDS_UNPACKED_SIZE</comment>
        <translation>גודל לא דחוס:</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_ARCHIVENG_COMPLETED</comment>
        <translation>ההעברה לארכיון הושלמה</translation>
    </message>
    <message>
        <source>Extracting completed</source>
        <comment>IDS_BW_EXTRACTING_COMPLETED</comment>
        <translation>החילוץ הושלם</translation>
    </message>
    <message>
        <source>Copying completed</source>
        <comment>IDS_BW_COPYING_COMPLETED</comment>
        <translation>ההעתקה הושלמה</translation>
    </message>
    <message>
        <source>Moving completed</source>
        <comment>IDS_BW_MOVING_COMPLETED</comment>
        <translation>ההעברה הושלמה</translation>
    </message>
    <message>
        <source>Deleting completed</source>
        <comment>IDS_BW_DELETING_COMPLETED</comment>
        <translation>המחיקה הושלמה</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_REPACKING_COMPLETED</comment>
        <translation>ההעברה לארכיון הושלמה</translation>
    </message>
    <message>
        <source>Building files list</source>
        <comment>IDS_FCMW_BUILDING_FILES_LIST</comment>
        <translation>רשימת הקבצים נבנית</translation>
    </message>
    <message>
        <source>byte</source>
        <comment>IDS_BYTE</comment>
        <translation>בית</translation>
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
        <translation>הוא השתנה בזמן הקריאה</translation>
    </message>
</context>
<context>
    <name>SpecialFileKind</name>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>צינור בעל שם, לא קובץ רגיל</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>שקע, לא קובץ רגיל</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>התקן תווים, לא קובץ רגיל</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>התקן בלוקים, לא קובץ רגיל</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>לא קובץ רגיל</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>File name too long</source>
        <translation>שם הקובץ ארוך מדי</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>ההרשאה נדחתה</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>הפעולה אינה מותרת</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>לא נותר מקום בהתקן</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>מכסת הדיסק חרגה</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>מערכת קבצים לקריאה בלבד</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>אין קובץ או תיקייה כאלה</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>אינו תיקייה</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>זוהי תיקייה</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>הקובץ קיים</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>שגיאת קלט/פלט</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>יותר מדי רמות של קישורים סמליים</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>הקובץ גדול מדי</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>ארגומנט לא חוקי</translation>
    </message>
</context>
<context>
    <name>USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg</name>
    <message>
        <source>&gt; 1 day</source>
        <comment>IDS_BPD_HUGE_TIME</comment>
        <translation>&gt; יום אחד</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>IDS_BPD_CLOSE</comment>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>IDS_BPD_COMPLETED</comment>
        <translation>הושלם</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>לא נכתב:</translation>
    </message>
    <message numerus="yes">
        <source>with %n error(s)</source>
        <translation>
            <numerusform>עם %n שגיאה</numerusform>
            <numerusform>עם %n שגיאות</numerusform>
        </translation>
    </message>
    <message>
        <source>Calculating...</source>
        <comment>IDS_BPD_CALCULATING</comment>
        <translation>מתבצע חישוב...</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n דקה</numerusform>
            <numerusform>%n דקות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n שעה</numerusform>
            <numerusform>%n שעות</numerusform>
        </translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>IDS_PBD_RESUME</comment>
        <translation>המשך</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>IDS_BPD_PAUSE</comment>
        <translation>השהיה</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>אזהרה</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <comment>IDS_BPD_ARE_YOU_SURE</comment>
        <translation>לבטל את הפעולה?</translation>
    </message>
    <message>
        <source>Error extracting %1</source>
        <translation>שגיאה בחילוץ %1</translation>
    </message>
    <message>
        <source>Extraction error</source>
        <translation>שגיאת חילוץ</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>נדרשת סיסמה</translation>
    </message>
    <message>
        <source>Finished with errors</source>
        <translation>הסתיים עם שגיאות</translation>
    </message>
</context>
<context>
    <name>ZqARC</name>
    <message>
        <source>&amp;Open &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_OPEN</comment>
        <translation>פתיחת „%1” (&amp;O)</translation>
    </message>
    <message>
        <source>Extract &amp;here</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>חילוץ לכאן(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Extract to &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_TO</comment>
        <translation>חילוץ אל „%1” (&amp;E)</translation>
    </message>
    <message>
        <source>Extract to &amp;new folder...</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>חילוץ לתיקייה חדשה(&amp;N)...</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zip&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>יצירת הארכיון „%1.&amp;zip”</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zq&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_Zq</comment>
        <translation>יצירת הארכיון „%1.&amp;zq”</translation>
    </message>
    <message>
        <source>Create custom &amp;archive...</source>
        <comment>IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE</comment>
        <translation>יצירת ארכיון מותאם(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>IDS_DRAG_DROP_COPY</comment>
        <translation>העתקה(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <comment>IDS_DRAG_DROP_MOVE</comment>
        <translation>העברה(&amp;M)</translation>
    </message>
    <message>
        <source>Create &amp;shortcut here</source>
        <comment>IDS_DRAG_DROP_CREATE_LINK_HERE</comment>
        <translation>יצירת קיצור דרך כאן(&amp;S)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Can&apos;t rename &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_CANNOTRENAME</comment>
        <translation>לא ניתן לשנות את השם של &lt;</translation>
    </message>
    <message>
        <source>&gt; to &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_TO</comment>
        <translation>&gt; ל־&lt;</translation>
    </message>
    <message>
        <source>&gt;.</source>
        <translation>&gt;.</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>IDS_Zq_ARC_CLASS_COMPUTER</comment>
        <translation>מחשב</translation>
    </message>
    <message>
        <source>Devices</source>
        <comment>IDS_Zq_ARC_CLASS_DEVICES</comment>
        <translation>התקנים</translation>
    </message>
    <message>
        <source>Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files</source>
        <comment>IDS_STATUS_BAR_STR</comment>
        <translation>נבחרו    %1    ב־    %2    פריטים.        סך הכול:    %3    תיקיות    %4   ב־    %5    קבצים</translation>
    </message>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>איפה אפשר לקבל את הסיסמה?</translation>
    </message>
    <message>
        <source>Choose files</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_FILES</comment>
        <translation>בחירת קבצים</translation>
    </message>
    <message>
        <source>The archive the items were copied from cannot be opened.</source>
        <translation>לא ניתן לפתוח את הארכיון שממנו הועתקו הפריטים.</translation>
    </message>
    <message>
        <source>The copied items are no longer in the archive.</source>
        <translation>הפריטים שהועתקו כבר אינם בארכיון.</translation>
    </message>
    <message>
        <source>&amp;System menu</source>
        <comment>IDS_Zq_ARC_SYSTEM_MENU</comment>
        <translation>תפריט המערכת(&amp;S)</translation>
    </message>
    <message>
        <source>Extract to separate folders</source>
        <comment>IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>חילוץ לתיקיות נפרדות</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCLASS</comment>
        <translation>חילוץ אל</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCALSS</comment>
        <translation>חילוץ אל</translation>
    </message>
    <message>
        <source>Choose extraction directory</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_EXTRACTION_DIR</comment>
        <translation>בחירת תיקייה לחילוץ</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>IDS_ZqARCCLASS_NEW_FOLDER</comment>
        <translation>תיקייה חדשה</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>IDS_Zq_ARC_CLASS_WARNING</comment>
        <translation>אזהרה</translation>
    </message>
    <message>
        <source>No program could open the file.</source>
        <translation>אף תוכנה לא הצליחה לפתוח את הקובץ.</translation>
    </message>
    <message>
        <source>The file browser could not be started.</source>
        <translation>לא ניתן היה להפעיל את דפדפן הקבצים.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>The terminal could not be started.</source>
        <translation>לא ניתן היה להפעיל את המסוף.</translation>
    </message>
    <message>
        <source>External editor is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_EDITOR_MISSING</comment>
        <translation>לא הוגדר עורך חיצוני. להגדיר אותו כעת?</translation>
    </message>
    <message>
        <source>External viewer is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_VIEWER_MISSING</comment>
        <translation>לא הוגדר מציג חיצוני. להגדיר אותו כעת?</translation>
    </message>
    <message>
        <source>The external editor could not be started.</source>
        <translation>לא ניתן היה להפעיל את העורך החיצוני.</translation>
    </message>
    <message>
        <source>The external viewer could not be started.</source>
        <translation>לא ניתן היה להפעיל את המציג החיצוני.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>לא ניתן לפתוח את הקובץ.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>קיצור דרך זה לא יפעל עוד כראוי ויוסר מרשימת הארכיונים האחרונים.</translation>
    </message>
    <message>
        <source>Path is not correct</source>
        <translation>הנתיב אינו נכון</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <comment>IDS_PDF_WRONG_PASSWORD</comment>
        <translation>סיסמה שגויה</translation>
    </message>
    <message>
        <source>Cannot open file, the password does not match</source>
        <comment>IDS_PDF_PASSWORD_DOES_NOT_MATCH</comment>
        <translation>לא ניתן לפתוח את הקובץ, הסיסמה אינה תואמת</translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>שם הקובץ: </translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>IDS_PREVIEW_FILE_NAME</comment>
        <translation>שם הקובץ:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <comment>IDS_PREVIEW_FOLDER_NAME</comment>
        <translation>שם התיקייה:</translation>
    </message>
    <message>
        <source>Save the new archive as</source>
        <translation>שמירת הארכיון החדש בשם</translation>
    </message>
    <message>
        <source>The changed file was not saved into the archive. Your changes are kept in &quot;%1&quot;; you will be asked again when you return to this window.</source>
        <comment>IDS_EDITED_FILE_NOT_SAVED</comment>
        <translation>הקובץ ששונה לא נשמר בארכיון. השינויים שלך נשמרו ב־„%1”; השאלה תוצג שוב בעת החזרה לחלון זה.</translation>
    </message>
    <message>
        <source>Extract</source>
        <comment>IDS_EXTRACT_ZqARCClass</comment>
        <translation>חילוץ</translation>
    </message>
    <message>
        <source>Extract %1 archives</source>
        <comment>IDS_EXTRACT_ITEMS</comment>
        <translation>חילוץ %1 ארכיונים</translation>
    </message>
    <message>
        <source>Separate folders</source>
        <comment>IDS_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>תיקיות נפרדות</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>IDS_ACTIONS_ADD</comment>
        <translation>הוספה</translation>
    </message>
    <message>
        <source>&amp;Add to archive</source>
        <comment>IDS_ACTIONS_ADD_TO_ARC</comment>
        <translation>הוספה לארכיון(&amp;A)</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>IDS_MAIN_TOOL_BAR_ADD_ICON</comment>
        <translation>יצירה</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <comment>IDS_CREATE_ARCHIVE_MENU_BAR</comment>
        <translation>יצירת ארכיון(&amp;A)</translation>
    </message>
    <message>
        <source>Codepage: %1</source>
        <comment>IDS_Zq_ARC_CLASS_CODEPAGE</comment>
        <translation>קידוד: %1</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>IDS_SHOW_PREVIEW</comment>
        <translation>הצגת תצוגה מקדימה</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <comment>IDS_HIDE_PREVIEW</comment>
        <translation>הסתרת התצוגה המקדימה</translation>
    </message>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot;: the folder &quot;%2&quot; cannot be written.</source>
        <translation>לא ניתן ליצור את התיקייה „%1”: לא ניתן לכתוב לתיקייה „%2”.</translation>
    </message>
    <message>
        <source>Damaged entries: %1</source>
        <translation>פריטים פגומים: %1</translation>
    </message>
    <message>
        <source>Waiting for another operation on this archive to end</source>
        <translation>ממתין לסיום פעולה אחרת בארכיון זה</translation>
    </message>
    <message>
        <source>Another operation is using this archive</source>
        <translation>פעולה אחרת משתמשת בארכיון זה</translation>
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
        <translation>שם</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>גודל</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>שונה</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>סוג</translation>
    </message>
    <message>
        <source>Packed</source>
        <translation>דחוס</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>מאובטח</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>הסתרה</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>חילוץ</translation>
    </message>
    <message>
        <source>View as HTML</source>
        <translation>הצגה כ־HTML</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>שם הקובץ:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <translation>תאריך שינוי:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>גודל:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>תצוגה מקדימה</translation>
    </message>
    <message>
        <source>Auto-preview</source>
        <translation>תצוגה מקדימה אוטומטית</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>הפעלה</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <translation>סיסמה שגויה, נא לנסות שוב</translation>
    </message>
    <message>
        <source>To continue you have to ask the PDF&apos;s creator for the password.</source>
        <translation>כדי להמשיך יש לבקש את הסיסמה מיוצר קובץ ה־PDF.</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>כדי להמשיך יש לבקש את הסיסמה מיוצר הארכיון.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>הצגת תווים</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>בטעינה...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>קובץ(&amp;F)</translation>
    </message>
    <message>
        <source>Recent archives</source>
        <translation>ארכיונים אחרונים</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <translation>פקודות(&amp;C)</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>חילוץ אל</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>עזרה(&amp;H)</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>סרגל הכלים</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>פתיחה</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>יצירה</translation>
    </message>
    <message>
        <source>Create archive</source>
        <translation>יצירת ארכיון</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Extract Selected</source>
        <translation>חילוץ הנבחרים</translation>
    </message>
    <message>
        <source>&amp;About Zq</source>
        <translation>על אודות Zq(&amp;A)</translation>
    </message>
    <message>
        <source>About Zq</source>
        <translation>על אודות Zq</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>יציאה(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Open archive</source>
        <translation>פתיחת ארכיון(&amp;O)</translation>
    </message>
    <message>
        <source>Open archive</source>
        <translation>פתיחת ארכיון</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <translation>יצירת ארכיון(&amp;A)</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>חילוץ(&amp;E)</translation>
    </message>
    <message>
        <source>Extract archive</source>
        <translation>חילוץ ארכיון</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>שיוך קבצים</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>בדיקת עדכונים(&amp;C)</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>בדיקת עדכונים</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>שינוי שם(&amp;R)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>שינוי שם</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>מחיקה(&amp;D)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>&amp;Create new folder</source>
        <translation>יצירת תיקייה חדשה(&amp;C)</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>יצירת תיקייה חדשה</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>הרצה(&amp;U)</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>הרצה</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>הגדרות(&amp;S)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>משוב</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>שליחת משוב</translation>
    </message>
    <message>
        <source>&amp;Tell us what you think</source>
        <translation>ספרו לנו מה דעתכם(&amp;T)</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>ספרו לנו מה דעתכם</translation>
    </message>
    <message>
        <source>Propertie&amp;s</source>
        <translation>מאפיינים(&amp;S)</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>מאפיינים</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>העתקה(&amp;C)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>העתקה</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>גזירה(&amp;T)</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>גזירה</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>הדבקה(&amp;P)</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>הדבקה</translation>
    </message>
    <message>
        <source>Ref&amp;resh</source>
        <translation>רענון(&amp;R)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>רענון</translation>
    </message>
    <message>
        <source>Extract here</source>
        <translation>חילוץ לכאן</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>מותאם אישית...</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>תיקייה חדשה</translation>
    </message>
    <message>
        <source>Extract to new folder</source>
        <translation>חילוץ לתיקייה חדשה</translation>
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
        <translation>הצגה בדפדפן הקבצים(&amp;B)</translation>
    </message>
    <message>
        <source>Show in file browser</source>
        <translation>הצגה בדפדפן הקבצים</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Test archive</source>
        <translation>בדיקת ארכיון(&amp;T)</translation>
    </message>
    <message>
        <source>Test archive</source>
        <translation>בדיקת ארכיון</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Calculate folder size</source>
        <translation>חישוב גודל התיקייה</translation>
    </message>
    <message>
        <source>Name in Standard Folder</source>
        <translation>שם בתיקייה הרגילה</translation>
    </message>
    <message>
        <source>Run conso&amp;le here</source>
        <translation>הפעלת מסוף כאן(&amp;L)</translation>
    </message>
    <message>
        <source>Run console here</source>
        <translation>הפעלת מסוף כאן</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>שליחת משוב</translation>
    </message>
    <message>
        <source>Show Content</source>
        <translation>הצגת התוכן</translation>
    </message>
    <message>
        <source>Delete permane&amp;ntly</source>
        <translation>מחיקה לצמיתות(&amp;N)</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Open in external viewer</source>
        <translation>פתיחה במציג חיצוני</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open in external editor</source>
        <translation>פתיחה בעורך חיצוני</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>לחלץ ולהתעלם משגיאות</translation>
    </message>
    <message>
        <source>Create &amp;separate archive for each folder</source>
        <translation>יצירת ארכיון נפרד לכל תיקייה(&amp;S)</translation>
    </message>
    <message>
        <source>Create separate archives for each folder</source>
        <translation>יצירת ארכיונים נפרדים לכל תיקייה</translation>
    </message>
    <message>
        <source>Extract to ...</source>
        <translation>חילוץ אל ...</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>התיקייה הנוכחית</translation>
    </message>
    <message>
        <source>Extract to current folder</source>
        <translation>חילוץ לתיקייה הנוכחית</translation>
    </message>
    <message>
        <source>Archive name folder</source>
        <translation>תיקייה בשם הארכיון</translation>
    </message>
    <message>
        <source>Extract to custom folder</source>
        <translation>חילוץ לתיקייה מותאמת אישית</translation>
    </message>
    <message>
        <source>Extract to name</source>
        <translation>חילוץ לתיקייה לפי שם</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <translation>הסתרת התצוגה המקדימה</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>EULA &amp;&amp; Privacy Policy</source>
        <translation>הסכם רישיון &amp;&amp; מדיניות פרטיות</translation>
    </message>
</context>
<context>
    <name>ZqDragMimeData</name>
    <message>
        <source>The drop was given up</source>
        <translation>השחרור ננטש</translation>
    </message>
    <message>
        <source>The program the items were dropped on stopped waiting for them before they were extracted, and received none of them.</source>
        <translation>התוכנה שעליה שוחררו הפריטים הפסיקה להמתין להם לפני שחולצו, ולא קיבלה אף אחד מהם.</translation>
    </message>
</context>
</TS>
