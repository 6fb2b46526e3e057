<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Zq</source>
        <translation>เกี่ยวกับ Zq</translation>
    </message>
    <message>
        <source>Zq</source>
        <translation>Zq</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>BaseProgressDlg</name>
    <message>
        <source>Archiving...    Completed</source>
        <translation>กำลังบีบอัด...    เสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>เวลาที่ใช้ไป:</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation>เวลาที่เหลือ:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>ขนาดเดิม:</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <translation>ขนาดหลังบีบอัด:</translation>
    </message>
    <message>
        <source>close this window when finished</source>
        <translation>ปิดหน้าต่างนี้เมื่อเสร็จ</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>ยกเลิกการทำงาน</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>ย่อหน้าต่าง</translation>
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
        <translation>ไฟล์บีบอัด</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>รหัสผ่านไม่ถูกต้อง ใช้ได้เฉพาะอักขระละตินเท่านั้น</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>IDS_STORE</comment>
        <translation>จัดเก็บเท่านั้น</translation>
    </message>
    <message>
        <source>Smart</source>
        <comment>IDS_SMART</comment>
        <translation>อัจฉริยะ</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>IDS_CLASSIC</comment>
        <translation>คลาสสิก</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>IDS_MAXIMUM</comment>
        <translation>สูงสุด</translation>
    </message>
    <message>
        <source>Ultra</source>
        <comment>IDS_ULTRA</comment>
        <translation>อัลตรา</translation>
    </message>
    <message>
        <source>Size should be an integer between 64kb and 10^20 - 1.
You can use KB, MB, GB, TB postfixes.</source>
        <comment>IDS_SIZE_WARNING</comment>
        <translation>ขนาดต้องเป็นจำนวนเต็มระหว่าง 64kb ถึง 10^20 - 1
คุณสามารถใช้หน่วย KB, MB, GB, TB ต่อท้ายได้</translation>
    </message>
    <message>
        <source>Choose archive target directory</source>
        <comment>IDS_AD_CHOOSE_ARCHIVE_TARGET</comment>
        <translation>เลือกโฟลเดอร์ปลายทางของไฟล์บีบอัด</translation>
    </message>
    <message>
        <source>Less options</source>
        <comment>IDS_LESS_OPTIONS</comment>
        <translation>ตัวเลือกน้อยลง</translation>
    </message>
    <message>
        <source>More options</source>
        <comment>IDS_MORE_OPTIONS</comment>
        <translation>ตัวเลือกเพิ่มเติม</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>Invalid size.
Note: volume size should be an integer
between 64kb and 10^20 - 1 bytes.</source>
        <comment>IDS_AD_INVALID_SIZE</comment>
        <translation>ขนาดไม่ถูกต้อง
หมายเหตุ: ขนาดของแต่ละส่วนต้องเป็นจำนวนเต็ม
ระหว่าง 64kb ถึง 10^20 - 1 ไบต์</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <comment>IDS_ARC_DLG_1</comment>
        <translation>รหัสผ่านไม่ถูกต้อง ใช้ได้เฉพาะอักขระละตินเท่านั้น</translation>
    </message>
    <message>
        <source>This version of Zq does not support Unicode passwords for ZIP.</source>
        <comment>IDS_ARC_DLG_2</comment>
        <translation>Zq รุ่นนี้ไม่รองรับรหัสผ่าน Unicode สำหรับ ZIP</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>อักขระของรหัสผ่านใช้ได้</translation>
    </message>
</context>
<context>
    <name>CArchiveContentWidget</name>
    <message>
        <source>Not-Protected</source>
        <translation>ไม่มีการป้องกัน</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>ไม่ทราบ</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>มีการป้องกัน</translation>
    </message>
</context>
<context>
    <name>CArchiveRebuild</name>
    <message>
        <source>1 entry could not be read, the archive was left as it was</source>
        <translation>อ่านรายการ 1 รายการไม่ได้ จึงคงไฟล์บีบอัดไว้ตามเดิม</translation>
    </message>
    <message>
        <source>%1 entries could not be read, the archive was left as it was</source>
        <translation>อ่านรายการ %1 รายการไม่ได้ จึงคงไฟล์บีบอัดไว้ตามเดิม</translation>
    </message>
    <message>
        <source>the archive was left as it was</source>
        <translation>คงไฟล์บีบอัดไว้ตามเดิม</translation>
    </message>
</context>
<context>
    <name>CAskRepackDlg</name>
    <message>
        <source>Cannot edit %1 archive</source>
        <translation>ไม่สามารถแก้ไขไฟล์บีบอัด %1 ได้</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <translation>ไม่สามารถเปลี่ยนแปลงหรือแก้ไขไฟล์บีบอัด Rar ได้
นี่เป็นข้อจำกัดทางกฎหมายของสัญญาอนุญาต rar
ขออภัย เราไม่สามารถทำอะไรเกี่ยวกับเรื่องนี้ได้

คุณสามารถแปลงไฟล์บีบอัดนี้เป็น .zq หรือ .zip แทน
การเปลี่ยนแปลงทั้งหมดจะถูกบันทึกในไฟล์ใหม่</translation>
    </message>
    <message>
        <source>Save as .zq</source>
        <translation>บันทึกเป็น .zq</translation>
    </message>
    <message>
        <source>Save as .zip</source>
        <translation>บันทึกเป็น .zip</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Cannot edit %1 archive</source>
        <comment>IDS_ASKREP_TITLE</comment>
        <translation>ไม่สามารถแก้ไขไฟล์บีบอัด %1 ได้</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_DESCRIPTION</comment>
        <translation>ไม่สามารถเปลี่ยนแปลงหรือแก้ไขไฟล์บีบอัด Rar ได้
นี่เป็นข้อจำกัดทางกฎหมายของสัญญาอนุญาต rar
ขออภัย เราไม่สามารถทำอะไรเกี่ยวกับเรื่องนี้ได้

คุณสามารถแปลงไฟล์บีบอัดนี้เป็น .zq หรือ .zip แทน
การเปลี่ยนแปลงทั้งหมดจะถูกบันทึกในไฟล์ใหม่</translation>
    </message>
    <message>
        <source>%1 archive cannot be modified or edited.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_NOTRAR_DESCRIPTION</comment>
        <translation>ไม่สามารถเปลี่ยนแปลงหรือแก้ไขไฟล์บีบอัด %1 ได้

คุณสามารถแปลงไฟล์บีบอัดนี้เป็น .zq หรือ .zip แทน
การเปลี่ยนแปลงทั้งหมดจะถูกบันทึกในไฟล์ใหม่</translation>
    </message>
</context>
<context>
    <name>CCmdProcessor</name>
    <message>
        <source>Choose extraction directory</source>
        <translation>เลือกโฟลเดอร์สำหรับแตกไฟล์</translation>
    </message>
</context>
<context>
    <name>CCreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <comment>IDS_CREATE_NEW_FOLDER_TITLE</comment>
        <translation>สร้างโฟลเดอร์ใหม่</translation>
    </message>
</context>
<context>
    <name>CDeleteFilesDlg</name>
    <message>
        <source>Are you sure you want to delete selected file?</source>
        <comment>IDS_DD_SURE_TO_DELETE_FILE</comment>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการลบไฟล์ที่เลือก?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected folder?</source>
        <comment>IDS_DD_DELETE_SEL_FOLDER</comment>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการลบโฟลเดอร์ที่เลือก?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <comment>IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS</comment>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการลบรายการที่เลือก?</translation>
    </message>
    <message>
        <source>Unable to delete file.</source>
        <comment>IDS_DD_UDELETE_FILE</comment>
        <translation>ไม่สามารถลบไฟล์ได้</translation>
    </message>
    <message>
        <source>Unable to delete folder.</source>
        <comment>IDS_DD_UNDELETE_FOLDER</comment>
        <translation>ไม่สามารถลบโฟลเดอร์ได้</translation>
    </message>
    <message>
        <source>Unable to delete multiple items</source>
        <comment>IDS_DD_UNABLE_TO_DELETE_MUL_TEMS</comment>
        <translation>ไม่สามารถลบหลายรายการได้</translation>
    </message>
    <message>
        <source>Unable to move file to the trash.</source>
        <comment>IDS_DD_UNMOVE_TO_TRASH_FILE</comment>
        <translation>ไม่สามารถย้ายไฟล์ไปยังถังขยะได้</translation>
    </message>
    <message>
        <source>Unable to move folder to the trash.</source>
        <comment>IDS_UN_MOVE_TO_TRASH</comment>
        <translation>ไม่สามารถย้ายโฟลเดอร์ไปยังถังขยะได้</translation>
    </message>
    <message>
        <source>Unable to move multiple items to trash</source>
        <comment>IDS_DD_UNABLE_TO_MOVE</comment>
        <translation>ไม่สามารถย้ายหลายรายการไปยังถังขยะได้</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to delete this file?</source>
        <comment>IDS_DD_FILE_IS_READ_ONLY</comment>
        <translation>ไฟล์ที่เลือกเป็นแบบอ่านอย่างเดียว 
คุณแน่ใจหรือไม่ว่าต้องการลบไฟล์นี้?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to delete this folder?</source>
        <comment>IDS_DD_SURE_DELETE_FOLDER</comment>
        <translation>โฟลเดอร์ที่เลือกเป็นแบบอ่านอย่างเดียว 
คุณแน่ใจหรือไม่ว่าต้องการลบโฟลเดอร์นี้?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to delete the selected items?</source>
        <comment>IDS_DD_READ_ONLY</comment>
        <translation>รายการปัจจุบันเป็นแบบอ่านอย่างเดียว 
คุณแน่ใจหรือไม่ว่าต้องการลบรายการที่เลือก?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to replace this file?</source>
        <comment>IDS_DD_REPLACE_FILE</comment>
        <translation>ไฟล์ที่เลือกเป็นแบบอ่านอย่างเดียว 
คุณแน่ใจหรือไม่ว่าต้องการแทนที่ไฟล์นี้?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to replace this folder?</source>
        <comment>IDS_DD_SURE_REPLACE_FOLDER</comment>
        <translation>โฟลเดอร์ที่เลือกเป็นแบบอ่านอย่างเดียว 
คุณแน่ใจหรือไม่ว่าต้องการแทนที่โฟลเดอร์นี้?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to replace the selected items?</source>
        <comment>IDS_DD_READ_REPLACE</comment>
        <translation>รายการปัจจุบันเป็นแบบอ่านอย่างเดียว 
คุณแน่ใจหรือไม่ว่าต้องการแทนที่รายการที่เลือก?</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>IDS_DD_DELETE</comment>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <comment>IDS_DD_MOVE_TO_TRASH</comment>
        <translation>ย้ายไปถังขยะ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DD_CANCEL</comment>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>ข้าม</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>ข้ามทั้งหมด</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>แทนที่</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>แทนที่ทั้งหมด</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>ลบทั้งหมด</translation>
    </message>
    <message>
        <source>This entry is a link</source>
        <comment>IDS_DD_THIS_ENTRY_LINK</comment>
        <translation>รายการนี้เป็นลิงก์</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_DD_COMPUTING</comment>
        <translation>กำลังคำนวณ...</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>ชื่อโฟลเดอร์:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>ชื่อไฟล์:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <comment>IDS_DD_DATE_MODIFIED</comment>
        <translation>วันที่แก้ไข:</translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>IDS_DD_SIZE</comment>
        <translation>ขนาด:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <comment>IDS_DD_FILES_COUNT</comment>
        <translation>จำนวนไฟล์:</translation>
    </message>
    <message>
        <source>Folders count:</source>
        <comment>IDS_DD_FOLDERS_COUNT</comment>
        <translation>จำนวนโฟลเดอร์:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <comment>IDS_DD_TOTAL_SIZE</comment>
        <translation>ขนาดรวม:</translation>
    </message>
</context>
<context>
    <name>CDesktopOpener</name>
    <message>
        <source>xdg-open crashed</source>
        <translation>xdg-open หยุดทำงานกะทันหัน</translation>
    </message>
    <message>
        <source>xdg-open exited with code %1</source>
        <translation>xdg-open จบการทำงานด้วยรหัส %1</translation>
    </message>
</context>
<context>
    <name>CDirArchHelper</name>
    <message>
        <source>Computer</source>
        <comment>IDS_DIR_COMPUTER</comment>
        <translation>คอมพิวเตอร์</translation>
    </message>
    <message>
        <source>File System (%1)</source>
        <comment>IDS_DIR_FILE_SYSTEM</comment>
        <translation>ระบบไฟล์ (%1)</translation>
    </message>
    <message>
        <source>%1 Filesystem</source>
        <translation>ระบบไฟล์ %1</translation>
    </message>
</context>
<context>
    <name>CDirArchItemModel</name>
    <message>
        <source>Name</source>
        <comment>IDS_DIR_NAME</comment>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>IDS_DIR_SIZE</comment>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>IDS_DIR_OTHER</comment>
        <translation>ชนิด</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <comment>IDS_DIR_DATE_MODIFIED</comment>
        <translation>วันที่แก้ไข</translation>
    </message>
</context>
<context>
    <name>CEncryptionWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>Archive is partially encrypted.</source>
        <translation>ไฟล์บีบอัดถูกเข้ารหัสเพียงบางส่วน</translation>
    </message>
    <message>
        <source>Some files in this archive are NOT password-protected.</source>
        <translation>บางไฟล์ในไฟล์บีบอัดนี้ไม่ได้รับการป้องกันด้วยรหัสผ่าน</translation>
    </message>
    <message>
        <source>Those files could have been added or replaced without proper authorization. </source>
        <translation>ไฟล์เหล่านั้นอาจถูกเพิ่มหรือแทนที่โดยไม่ได้รับอนุญาต </translation>
    </message>
    <message>
        <source>They do not have secure icons and will be highlighted with red color.</source>
        <translation>ไฟล์เหล่านั้นไม่มีไอคอนความปลอดภัยและจะถูกเน้นด้วยสีแดง</translation>
    </message>
    <message>
        <source>Thanks for the warning, continue</source>
        <translation>ขอบคุณสำหรับคำเตือน ดำเนินการต่อ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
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
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>แตกไฟล์และละเว้นข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Show as HTML</source>
        <comment>IDS_PD_HTML</comment>
        <translation>แสดงเป็น HTML</translation>
    </message>
</context>
<context>
    <name>CFilePropertiesWindow</name>
    <message>
        <source>properties</source>
        <comment>IDS_FP_PROPERTIES</comment>
        <translation>คุณสมบัติ</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_FP_COMPUTING</comment>
        <translation>กำลังคำนวณ...</translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>IDS_FP_DRIVE</comment>
        <translation>ไดรฟ์</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_FOLDER</comment>
        <translation>โฟลเดอร์ไฟล์</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_PRPERTIES</comment>
        <translation>โฟลเดอร์ไฟล์</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>IDS_FP_FILE</comment>
        <translation>ไฟล์ %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln ไฟล์</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln โฟลเดอร์</numerusform>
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
        <translation>มีไฟล์นี้อยู่แล้ว ต้องการแทนที่หรือไม่?</translation>
    </message>
    <message>
        <source>New file:</source>
        <translation>ไฟล์ใหม่:</translation>
    </message>
    <message>
        <source>Original file:</source>
        <translation>ไฟล์เดิม:</translation>
    </message>
    <message>
        <source>Replace original file 
with new one</source>
        <translation>แทนที่ไฟล์เดิม 
ด้วยไฟล์ใหม่</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>แทนที่</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>แทนที่ทั้งหมด</translation>
    </message>
    <message>
        <source>Keep original file 
and skip new</source>
        <translation>เก็บไฟล์เดิม 
และข้ามไฟล์ใหม่</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>ข้าม</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>ข้ามทั้งหมด</translation>
    </message>
    <message>
        <source>Keep original file 
and rename new</source>
        <translation>เก็บไฟล์เดิม 
และเปลี่ยนชื่อไฟล์ใหม่</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>เปลี่ยนชื่อ</translation>
    </message>
    <message>
        <source>Rename all</source>
        <translation>เปลี่ยนชื่อทั้งหมด</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Folder with same name already exists</source>
        <comment>IDS_FRD_DIR_HEADER</comment>
        <translation>มีโฟลเดอร์ชื่อเดียวกันอยู่แล้ว</translation>
    </message>
    <message>
        <source>Original folder:</source>
        <comment>IDS_FDR_DIR_ORIGINAL_FILE</comment>
        <translation>โฟลเดอร์เดิม:</translation>
    </message>
    <message>
        <source>Replace original folder 
with new file</source>
        <comment>IDS_FRD_DIR_REPLACE_LABEL</comment>
        <translation>แทนที่โฟลเดอร์เดิม 
ด้วยไฟล์ใหม่</translation>
    </message>
    <message>
        <source>Keep original folder 
and skip new file</source>
        <comment>IDS_FRD_DIR_KEEP_LABEL</comment>
        <translation>เก็บโฟลเดอร์เดิม 
และข้ามไฟล์ใหม่</translation>
    </message>
    <message>
        <source>Keep original folder 
and rename new file</source>
        <comment>IDS_FRD_DIR_RENAME_LABEL</comment>
        <translation>เก็บโฟลเดอร์เดิม 
และเปลี่ยนชื่อไฟล์ใหม่</translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>Zq Help</source>
        <translation>วิธีใช้ Zq</translation>
    </message>
</context>
<context>
    <name>CItemExistsDlg</name>
    <message>
        <source>Are you sure?</source>
        <translation>คุณแน่ใจหรือไม่?</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>ชื่อโฟลเดอร์</translation>
    </message>
    <message>
        <source>Folder already exists.</source>
        <translation>มีโฟลเดอร์นี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Extract anyway?</source>
        <translation>ต้องการแตกไฟล์ต่อหรือไม่?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>ใช่(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>เปลี่ยนชื่อ(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>ยกเลิก(&amp;C)</translation>
    </message>
    <message>
        <source>Item already exists.</source>
        <comment>IED_ITEM_EXISTS</comment>
        <translation>มีรายการนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Replace existing item?</source>
        <comment>IED_QUESTION_REPLACE</comment>
        <translation>ต้องการแทนที่รายการที่มีอยู่หรือไม่?</translation>
    </message>
</context>
<context>
    <name>CMoveFilesDlg</name>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to move this folder?</source>
        <comment>IDS_DD_SURE_MOVE_FOLDER</comment>
        <translation>โฟลเดอร์ที่เลือกเป็นแบบอ่านอย่างเดียว 
คุณแน่ใจหรือไม่ว่าต้องการย้ายโฟลเดอร์นี้?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to move this file?</source>
        <comment>IDS_DD_MOVE_FILE</comment>
        <translation>ไฟล์ที่เลือกเป็นแบบอ่านอย่างเดียว 
คุณแน่ใจหรือไม่ว่าต้องการย้ายไฟล์นี้?</translation>
    </message>
</context>
<context>
    <name>CNewArchiveNameDlg</name>
    <message>
        <source>This archive already exists</source>
        <translation>มีไฟล์บีบอัดนี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>ชื่อไฟล์:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>แก้ไขเมื่อ:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>ขนาด:</translation>
    </message>
    <message>
        <source>Suggested name:</source>
        <translation>ชื่อที่แนะนำ:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>แทนที่</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>เปลี่ยนชื่อ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>COpenActionDlg</name>
    <message>
        <source>Remember my choice and never ask again</source>
        <translation>จำตัวเลือกนี้และไม่ต้องถามอีก</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Set default action...</source>
        <comment>IDS_OPENACTIONDLG_CPP_OA_LINK</comment>
        <translation>ตั้งค่าการดำเนินการเริ่มต้น...</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) selected</source>
        <translation>
            <numerusform>เลือกแล้ว %n โฟลเดอร์</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>เลือกแล้ว %n ไฟล์</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>เลือกแล้ว %n รายการ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archive(s) selected</source>
        <translation>
            <numerusform>เลือกแล้ว %n ไฟล์บีบอัด</numerusform>
        </translation>
    </message>
    <message>
        <source>Always extract to existing folder</source>
        <translation>แตกไฟล์ไปยังโฟลเดอร์ที่มีอยู่เสมอ</translation>
    </message>
    <message>
        <source>View in Zq</source>
        <translation>ดูใน Zq</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Separate Folders</source>
        <translation>แยกโฟลเดอร์</translation>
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
        <translation>โฟลเดอร์ใหม่...</translation>
    </message>
    <message>
        <source>Existing folder...</source>
        <translation>โฟลเดอร์ที่มีอยู่...</translation>
    </message>
    <message>
        <source>Extract to </source>
        <translation>แตกไฟล์ไปที่ </translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>ฉันจะหารหัสผ่านได้จากที่ไหน?</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>ต้องใช้รหัสผ่าน</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <comment>IDS_PD_WRONG_PASSWORD</comment>
        <translation>รหัสผ่านไม่ถูกต้อง โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Archive is password protected!</source>
        <comment>IDS_PD_PASSWORD_PROTECTED</comment>
        <translation>ไฟล์บีบอัดนี้มีการป้องกันด้วยรหัสผ่าน!</translation>
    </message>
    <message>
        <source>Archive name: </source>
        <comment>IDS_PD_FILENAME</comment>
        <translation>ชื่อไฟล์บีบอัด: </translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>ชื่อไฟล์: </translation>
    </message>
</context>
<context>
    <name>CProgressDlgManager</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>ไม่สามารถอ่านหรือเขียนไฟล์ได้</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>เกิดข้อผิดพลาดบางอย่าง ไม่สามารถเปิดไฟล์ถัดไปได้</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>เกิดข้อผิดพลาดบางอย่าง ไม่สามารถอ่านไฟล์ถัดไปได้</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>เกิดข้อผิดพลาดบางอย่าง ไม่สามารถเขียนไฟล์ถัดไปได้</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>หยุดแล้ว</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was left unchanged.</source>
        <translation>ไฟล์บีบอัด &quot;%1&quot; ไม่มีการเปลี่ยนแปลง</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was not created.</source>
        <translation>ไม่ได้สร้างไฟล์บีบอัด &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Files extracted to &quot;%1&quot; before the stop: %2</source>
        <translation>ไฟล์ที่แตกไปยัง &quot;%1&quot; ก่อนหยุด: %2</translation>
    </message>
    <message>
        <source>Files copied to &quot;%1&quot; before the stop: %2</source>
        <translation>ไฟล์ที่คัดลอกไปยัง &quot;%1&quot; ก่อนหยุด: %2</translation>
    </message>
    <message>
        <source>Files moved to &quot;%1&quot; before the stop: %2</source>
        <translation>ไฟล์ที่ย้ายไปยัง &quot;%1&quot; ก่อนหยุด: %2</translation>
    </message>
</context>
<context>
    <name>CRepackDlg</name>
    <message>
        <source>File in the archive has been changed.</source>
        <comment>IDS_RD_WARNING</comment>
        <translation>ไฟล์ในไฟล์บีบอัดมีการเปลี่ยนแปลง</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>ชื่อไฟล์:</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <comment>IDS_RD_ARCNAME</comment>
        <translation>ชื่อไฟล์บีบอัด:</translation>
    </message>
    <message>
        <source>Would you like to save the edited file to the archive?</source>
        <comment>IDS_RD_REQUEST</comment>
        <translation>คุณต้องการบันทึกไฟล์ที่แก้ไขลงในไฟล์บีบอัดหรือไม่?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
</context>
<context>
    <name>CRepackProtectedDlg</name>
    <message>
        <source>This archive is password protected!</source>
        <translation>ไฟล์บีบอัดนี้มีการป้องกันด้วยรหัสผ่าน!</translation>
    </message>
    <message>
        <source>Some files in this archive are protected with password.</source>
        <translation>บางไฟล์ในไฟล์บีบอัดนี้ได้รับการป้องกันด้วยรหัสผ่าน</translation>
    </message>
    <message>
        <source>Would you like to encrypt these new files you are going to add to the archive?</source>
        <translation>คุณต้องการเข้ารหัสไฟล์ใหม่ที่กำลังจะเพิ่มลงในไฟล์บีบอัดหรือไม่?</translation>
    </message>
    <message>
        <source>Yes, and I want to use old password</source>
        <translation>ใช่ และต้องการใช้รหัสผ่านเดิม</translation>
    </message>
    <message>
        <source>I want to re-encrypt all files with new password</source>
        <translation>ต้องการเข้ารหัสไฟล์ทั้งหมดใหม่ด้วยรหัสผ่านใหม่</translation>
    </message>
    <message>
        <source>I want to add new files with their own password</source>
        <translation>ต้องการเพิ่มไฟล์ใหม่ด้วยรหัสผ่านของตัวเอง</translation>
    </message>
    <message>
        <source>Skip encryption, add files without protection</source>
        <translation>ข้ามการเข้ารหัส เพิ่มไฟล์โดยไม่มีการป้องกัน</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>เพิ่มรหัสผ่าน</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>แสดงรหัสผ่าน</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>รหัสผ่านไม่ถูกต้อง ใช้ได้เฉพาะอักขระละตินเท่านั้น</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>รหัสผ่านต้องไม่ว่างเปล่า</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>อักขระของรหัสผ่านใช้ได้</translation>
    </message>
</context>
<context>
    <name>CScrollImage</name>
    <message>
        <source>%1   [page %2 of %3]</source>
        <translation>%1   [หน้า %2 จาก %3]</translation>
    </message>
</context>
<context>
    <name>CShowModeButton</name>
    <message>
        <source>Show files in Zq</source>
        <comment>SFM_Zq_MANAGER</comment>
        <translation>แสดงไฟล์ใน Zq</translation>
    </message>
    <message>
        <source>Show files in File Manager</source>
        <comment>SFM_FILE_MANAGER</comment>
        <translation>แสดงไฟล์ในตัวจัดการไฟล์</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>Test archive</source>
        <translation>ทดสอบไฟล์บีบอัด</translation>
    </message>
    <message>
        <source>Select another archive</source>
        <translation>เลือกไฟล์บีบอัดอื่น</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>เรียกดู...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Checking archive...</source>
        <translation>กำลังตรวจสอบไฟล์บีบอัด...</translation>
    </message>
    <message>
        <source>File is not an archive or is broken.</source>
        <translation>ไฟล์นี้ไม่ใช่ไฟล์บีบอัดหรือไฟล์เสียหาย</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>รหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Seems like archive is ok.</source>
        <translation>ดูเหมือนว่าไฟล์บีบอัดจะปกติดี</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read.</source>
        <translation>ไฟล์บีบอัดเสียหาย: ไม่สามารถอ่าน &quot;%1&quot; ได้</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read (%2).</source>
        <translation>ไฟล์บีบอัดเสียหาย: ไม่สามารถอ่าน &quot;%1&quot; ได้ (%2)</translation>
    </message>
    <message>
        <source>Archive is damaged. Entries that cannot be read: %1.</source>
        <translation>ไฟล์บีบอัดเสียหาย รายการที่อ่านไม่ได้: %1</translation>
    </message>
    <message>
        <source>Entries that cannot be read: %1.</source>
        <translation>รายการที่อ่านไม่ได้: %1</translation>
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
        <translation>ตะวันตก</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>ยุโรปกลาง</translation>
    </message>
    <message>
        <source>Southern European</source>
        <translation>ยุโรปใต้</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>บอลติก</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>นอร์ดิก</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>เคลติก</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>ตุรกี</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>เวียดนาม</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>ซีริลลิก</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>กรีก</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>อาหรับ</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>ฮีบรู</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>ไทย</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>จีน</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>ญี่ปุ่น</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>เกาหลี</translation>
    </message>
    <message>
        <source>Select codepage</source>
        <translation>เลือกโค้ดเพจ</translation>
    </message>
</context>
<context>
    <name>CUnarcMan</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>ไม่สามารถอ่านหรือเขียนไฟล์ได้</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>เกิดข้อผิดพลาดบางอย่าง ไม่สามารถเปิดไฟล์ถัดไปได้</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>เกิดข้อผิดพลาดบางอย่าง ไม่สามารถอ่านไฟล์ถัดไปได้</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>เกิดข้อผิดพลาดบางอย่าง ไม่สามารถเขียนไฟล์ถัดไปได้</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>ลองใหม่</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>ยกเลิกการทำงาน</translation>
    </message>
</context>
<context>
    <name>CUpdateAvailableDlg</name>
    <message>
        <source>Zq update available</source>
        <translation>มีอัปเดตของ Zq</translation>
    </message>
</context>
<context>
    <name>CUpdateChecker</name>
    <message>
        <source>No update server is set up for this installation.</source>
        <translation>ไม่ได้ตั้งค่าเซิร์ฟเวอร์อัปเดตสำหรับการติดตั้งนี้</translation>
    </message>
    <message>
        <source>This build of Zq has no key to verify updates with.</source>
        <translation>Zq รุ่นนี้ไม่มีคีย์สำหรับตรวจสอบอัปเดต</translation>
    </message>
    <message>
        <source>The update server did not answer within a second.</source>
        <translation>เซิร์ฟเวอร์อัปเดตไม่ตอบสนองภายในหนึ่งวินาที</translation>
    </message>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>เซิร์ฟเวอร์อัปเดตไม่ตอบสนองภายใน %1 วินาที</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>ไม่สามารถเชื่อมต่อกับเซิร์ฟเวอร์อัปเดตได้ (%1)</translation>
    </message>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation>เซิร์ฟเวอร์อัปเดตตอบกลับด้วยสถานะ HTTP %1</translation>
    </message>
    <message>
        <source>The update server&apos;s answer is not a signed update offer.</source>
        <translation>คำตอบของเซิร์ฟเวอร์อัปเดตไม่ใช่ข้อเสนออัปเดตที่มีลายเซ็น</translation>
    </message>
</context>
<context>
    <name>CUpdateDownloadedDlg</name>
    <message>
        <source>Zq update downloaded</source>
        <translation>ดาวน์โหลดอัปเดตของ Zq แล้ว</translation>
    </message>
</context>
<context>
    <name>CUpdateUnavailableDlg</name>
    <message>
        <source>Zq Update</source>
        <translation>อัปเดต Zq</translation>
    </message>
    <message>
        <source>You are using the latest version, update is not required.</source>
        <translation>คุณกำลังใช้รุ่นล่าสุด ไม่จำเป็นต้องอัปเดต</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>The check for updates could not be made.</source>
        <translation>ไม่สามารถตรวจหาอัปเดตได้</translation>
    </message>
</context>
<context>
    <name>CUpdater</name>
    <message>
        <source>The update cannot be downloaded: Zq cannot take the lock that keeps downloads apart. Your cache folder may not be yours alone, or another user may hold the lock.</source>
        <translation>ไม่สามารถดาวน์โหลดการอัปเดตได้: Zq ไม่สามารถรับล็อกที่แยกการดาวน์โหลดออกจากกันได้ โฟลเดอร์แคชของคุณอาจไม่ได้เป็นของคุณคนเดียว หรือผู้ใช้อื่นกำลังถือล็อกอยู่</translation>
    </message>
</context>
<context>
    <name>CWelcomeDlg</name>
    <message>
        <source>Welcome</source>
        <translation>ยินดีต้อนรับ</translation>
    </message>
</context>
<context>
    <name>CZqFileIconProvider</name>
    <message>
        <source>Symbolic link to file</source>
        <translation>ลิงก์สัญลักษณ์ไปยังไฟล์</translation>
    </message>
    <message>
        <source>Symbolic link to folder</source>
        <translation>ลิงก์สัญลักษณ์ไปยังโฟลเดอร์</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>ไฟล์ %1</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>โฟลเดอร์</translation>
    </message>
    <message>
        <source>Zq archive</source>
        <translation>ไฟล์บีบอัด Zq</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ไดรฟ์</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>คอมพิวเตอร์</translation>
    </message>
</context>
<context>
    <name>CZqPack</name>
    <message>
        <source>the volume size is too small for the list of the archive&apos;s contents, which must fit into the first volume: choose a volume size of at least %1 KB</source>
        <translation>ขนาดของแต่ละส่วนเล็กเกินไปสำหรับรายการเนื้อหาของไฟล์บีบอัด ซึ่งต้องอยู่ในส่วนแรกทั้งหมด: เลือกขนาดของแต่ละส่วนอย่างน้อย %1 KB</translation>
    </message>
</context>
<context>
    <name>CreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <translation>สร้างโฟลเดอร์ใหม่</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>ป้อนชื่อโฟลเดอร์ใหม่:</translation>
    </message>
    <message>
        <source>Unable to create folder with current name. Please enter new name.</source>
        <translation>ไม่สามารถสร้างโฟลเดอร์ด้วยชื่อนี้ได้ โปรดป้อนชื่อใหม่</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>โฟลเดอร์ใหม่</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>ER</name>
    <message>
        <source>An error occurred during processing.</source>
        <translation>เกิดข้อผิดพลาดระหว่างการประมวลผล</translation>
    </message>
    <message>
        <source>An exception occurred during processing.</source>
        <translation>เกิดข้อยกเว้นระหว่างการประมวลผล</translation>
    </message>
    <message>
        <source>Archive is damaged or broken.</source>
        <translation>ไฟล์บีบอัดเสียหาย</translation>
    </message>
    <message>
        <source>File too big.</source>
        <translation>ไฟล์ใหญ่เกินไป</translation>
    </message>
    <message>
        <source>Can&apos;t create archive file.</source>
        <translation>สร้างไฟล์บีบอัดไม่ได้</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>รหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Can&apos;t create file - access denied.</source>
        <translation>สร้างไฟล์ไม่ได้ - ถูกปฏิเสธการเข้าถึง</translation>
    </message>
    <message>
        <source>Not enough free space on target disk.</source>
        <translation>พื้นที่ว่างในดิสก์ปลายทางไม่พอ</translation>
    </message>
    <message>
        <source>Archive version isn&apos;t supported by this version of Zq.
 Try to update Zq.</source>
        <translation>Zq รุ่นนี้ไม่รองรับไฟล์บีบอัดรุ่นนี้
 โปรดอัปเดต Zq</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>อ่านไฟล์ไม่ได้</translation>
    </message>
    <message>
        <source>Can&apos;t write file</source>
        <translation>เขียนไฟล์ไม่ได้</translation>
    </message>
    <message>
        <source>Missing archive parts.</source>
        <translation>ไฟล์บีบอัดขาดบางส่วน</translation>
    </message>
    <message>
        <source>Can&apos;t pack archive to itself.</source>
        <translation>บีบอัดไฟล์บีบอัดลงในตัวเองไม่ได้</translation>
    </message>
    <message>
        <source>This version does not support archiving of links.</source>
        <translation>รุ่นนี้ไม่รองรับการจัดเก็บลิงก์</translation>
    </message>
    <message>
        <source>The file is empty. It might have been downloaded incorrectly.</source>
        <translation>ไฟล์ว่างเปล่า อาจดาวน์โหลดมาไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The file looks like an HTML document instead of being an archive. It might have been downloaded incorrectly.</source>
        <translation>ไฟล์นี้ดูเหมือนเอกสาร HTML ไม่ใช่ไฟล์บีบอัด อาจดาวน์โหลดมาไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Can&apos;t create target directory.</source>
        <translation>สร้างโฟลเดอร์ปลายทางไม่ได้</translation>
    </message>
    <message>
        <source>Can&apos;t create target file.</source>
        <translation>สร้างไฟล์ปลายทางไม่ได้</translation>
    </message>
    <message>
        <source>Can&apos;t move target file.</source>
        <translation>ย้ายไฟล์ปลายทางไม่ได้</translation>
    </message>
    <message>
        <source>Broken alias target.</source>
        <translation>ไม่พบเป้าหมายของลิงก์</translation>
    </message>
    <message>
        <source>Can&apos;t delete target.</source>
        <translation>ลบเป้าหมายไม่ได้</translation>
    </message>
    <message>
        <source>Can&apos;t create empty archive.</source>
        <translation>สร้างไฟล์บีบอัดเปล่าไม่ได้</translation>
    </message>
    <message>
        <source>Can&apos;t extract encrypted RAR archive: RAR decryption isn&apos;t supported.</source>
        <translation>แตกไฟล์บีบอัด RAR ที่เข้ารหัสไม่ได้: ไม่รองรับการถอดรหัส RAR</translation>
    </message>
    <message>
        <source>This archive consists of several parts, each in separate file.</source>
        <translation>ไฟล์บีบอัดนี้ประกอบด้วยหลายส่วน แต่ละส่วนอยู่ในไฟล์แยกกัน</translation>
    </message>
    <message>
        <source>Cannot find some parts of the archive.</source>
        <translation>หาบางส่วนของไฟล์บีบอัดไม่พบ</translation>
    </message>
    <message>
        <source>Try to find missing files and extract again.</source>
        <translation>ค้นหาไฟล์ที่ขาดไปแล้วแตกไฟล์อีกครั้ง</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>ข้อผิดพลาด!</translation>
    </message>
    <message>
        <source>Cannot extract files from archive.</source>
        <translation>แตกไฟล์จากไฟล์บีบอัดไม่ได้</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>เปิดไฟล์บีบอัดไม่ได้</translation>
    </message>
</context>
<context>
    <name>FileProperties</name>
    <message>
        <source>File Properties</source>
        <translation>คุณสมบัติของไฟล์</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>ชนิด:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>ตำแหน่ง:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>ขนาด:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>ประกอบด้วย:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>สร้างเมื่อ:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>แก้ไขเมื่อ:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>เข้าถึงเมื่อ:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>แอตทริบิวต์:</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>อ่านอย่างเดียว</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>ซ่อน</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>GuiQuestions</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be changed in &quot;%2&quot;: %3.</source>
        <translation>ไม่สามารถเปลี่ยนแปลงไฟล์บีบอัด &quot;%1&quot; ใน &quot;%2&quot; ได้: %3</translation>
    </message>
    <message>
        <source>Save the changed archive in another place?</source>
        <translation>ต้องการบันทึกไฟล์บีบอัดที่เปลี่ยนแปลงไว้ที่อื่นหรือไม่?</translation>
    </message>
    <message>
        <source>The archive cannot be changed</source>
        <translation>ไม่สามารถเปลี่ยนแปลงไฟล์บีบอัดได้</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be saved in &quot;%2&quot;: %3.</source>
        <translation>ไม่สามารถบันทึกไฟล์บีบอัด &quot;%1&quot; ใน &quot;%2&quot; ได้: %3</translation>
    </message>
    <message>
        <source>Choose another place?</source>
        <translation>ต้องการเลือกที่อื่นหรือไม่?</translation>
    </message>
    <message>
        <source>The archive cannot be saved</source>
        <translation>ไม่สามารถบันทึกไฟล์บีบอัดได้</translation>
    </message>
</context>
<context>
    <name>GuiUsage</name>
    <message>
        <source>Usage:</source>
        <translation>วิธีใช้:</translation>
    </message>
    <message>
        <source>Opens the main window on the last location.</source>
        <translation>เปิดหน้าต่างหลักที่ตำแหน่งล่าสุด</translation>
    </message>
    <message>
        <source>The same, with the welcome dialog.</source>
        <translation>เหมือนกัน พร้อมกล่องโต้ตอบต้อนรับ</translation>
    </message>
    <message>
        <source>Applies the preferred open action to the file PATH; a folder opens in the main window.</source>
        <translation>ใช้การกระทำเปิดที่ต้องการกับไฟล์ PATH โฟลเดอร์จะเปิดในหน้าต่างหลัก</translation>
    </message>
    <message>
        <source>Opens FILE in the main window.</source>
        <translation>เปิด FILE ในหน้าต่างหลัก</translation>
    </message>
    <message>
        <source>Extracts the archives into DESTINATION; -SHOW opens it afterwards.</source>
        <translation>แตกไฟล์บีบอัดไปยัง DESTINATION; -SHOW จะเปิดตำแหน่งนั้นภายหลัง</translation>
    </message>
    <message>
        <source>Creates ARCHIVE from the sources.</source>
        <translation>สร้าง ARCHIVE จากแหล่งที่มา</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>แสดงข้อความนี้</translation>
    </message>
    <message>
        <source>@LIST names a UTF-8 file with one path a line. Commands, options, /welcome and /view are matched in any letter case.</source>
        <translation>@LIST ระบุไฟล์ UTF-8 ที่มีหนึ่งเส้นทางต่อบรรทัด คำสั่ง ตัวเลือก /welcome และ /view จะถูกจดจำโดยไม่สนตัวพิมพ์เล็กใหญ่</translation>
    </message>
    <message>
        <source>An ARCHIVE or DESTINATION that begins with &quot;*&quot; is chosen in a dialog that starts with the rest.</source>
        <translation>ARCHIVE หรือ DESTINATION ที่ขึ้นต้นด้วย &quot;*&quot; จะถูกเลือกในกล่องโต้ตอบที่เริ่มจากส่วนที่เหลือ</translation>
    </message>
</context>
<context>
    <name>ItemFailure</name>
    <message>
        <source>RAR decryption is not available</source>
        <translation>ไม่สามารถถอดรหัส RAR ได้</translation>
    </message>
    <message>
        <source>the data of this entry is damaged (CRC or size mismatch)</source>
        <translation>ข้อมูลของรายการนี้เสียหาย (CRC หรือขนาดไม่ตรงกัน)</translation>
    </message>
    <message>
        <source>cannot open an archive part</source>
        <translation>ไม่สามารถเปิดส่วนของไฟล์บีบอัดได้</translation>
    </message>
    <message>
        <source>archive part not open</source>
        <translation>ส่วนของไฟล์บีบอัดไม่ได้เปิดอยู่</translation>
    </message>
    <message>
        <source>cannot read an archive part</source>
        <translation>ไม่สามารถอ่านส่วนของไฟล์บีบอัดได้</translation>
    </message>
    <message>
        <source>damaged headers</source>
        <translation>ส่วนหัวเสียหาย</translation>
    </message>
    <message>
        <source>its extended header cannot be read, so its own name is not known</source>
        <translation>อ่านส่วนหัวแบบขยายของรายการนี้ไม่ได้ จึงไม่ทราบชื่อที่แท้จริง</translation>
    </message>
    <message>
        <source>a sparse file of a pax archive is not extracted</source>
        <translation>ไฟล์แบบ sparse ของไฟล์บีบอัด pax จะไม่ถูกแตกออก</translation>
    </message>
    <message>
        <source>unsupported compression method</source>
        <translation>ไม่รองรับวิธีการบีบอัดนี้</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>ข้อมูลผิดพลาด</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>CRC ผิดพลาด</translation>
    </message>
    <message>
        <source>its data is not in the archive</source>
        <translation>ไม่มีข้อมูลของรายการนี้ในไฟล์บีบอัด</translation>
    </message>
    <message>
        <source>unexpected end of data</source>
        <translation>ข้อมูลสิ้นสุดโดยไม่คาดคิด</translation>
    </message>
    <message>
        <source>data after the end of its data</source>
        <translation>มีข้อมูลต่อท้ายหลังจุดสิ้นสุดข้อมูล</translation>
    </message>
    <message>
        <source>its data is not what the archive says</source>
        <translation>ข้อมูลของรายการนี้ไม่ตรงกับที่ไฟล์บีบอัดระบุ</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>รหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>ข้อผิดพลาด %1</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, which is outside what is extracted</source>
        <translation>ลิงก์ไปยัง &quot;%1&quot; ซึ่งอยู่นอกส่วนที่แตกออก</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;: %2</source>
        <translation>ลิงก์ไปยัง &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, a file this extraction did not write</source>
        <translation>ลิงก์ไปยัง &quot;%1&quot; ซึ่งเป็นไฟล์ที่การแตกไฟล์ครั้งนี้ไม่ได้เขียน</translation>
    </message>
    <message>
        <source>self-linked directory</source>
        <translation>โฟลเดอร์ที่ลิงก์ถึงตัวเอง</translation>
    </message>
    <message>
        <source>%1 bytes read where the archive says %2</source>
        <translation>อ่านได้ %1 ไบต์ แต่ไฟล์บีบอัดระบุว่า %2</translation>
    </message>
    <message>
        <source>its data overlaps that of &quot;%1&quot;</source>
        <translation>ข้อมูลของรายการนี้ซ้อนทับกับข้อมูลของ &quot;%1&quot;</translation>
    </message>
    <message>
        <source>its local header names it &quot;%1&quot;</source>
        <translation>ส่วนหัวภายในระบุชื่อว่า &quot;%1&quot;</translation>
    </message>
    <message>
        <source>its data does not decode or fails its check</source>
        <translation>ถอดรหัสข้อมูลของรายการนี้ไม่ได้ หรือข้อมูลไม่ผ่านการตรวจสอบ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored under the same name</source>
        <translation>&quot;%1&quot; ถูกเก็บไว้ภายใต้ชื่อเดียวกัน</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>ชื่อมีอักขระ NUL</translation>
    </message>
    <message>
        <source>its path holds an empty name</source>
        <translation>เส้นทางมีชื่อที่ว่างเปล่า</translation>
    </message>
    <message>
        <source>its path leads outside the destination folder</source>
        <translation>เส้นทางชี้ออกไปนอกโฟลเดอร์ปลายทาง</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link out of the destination folder</source>
        <translation>เส้นทางผ่านลิงก์สัญลักษณ์ออกไปนอกโฟลเดอร์ปลายทาง</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link whose target does not exist</source>
        <translation>เส้นทางผ่านลิงก์สัญลักษณ์ที่ไม่มีเป้าหมายอยู่จริง</translation>
    </message>
    <message>
        <source>devices and FIFOs are not extracted</source>
        <translation>อุปกรณ์และ FIFO จะไม่ถูกแตกออก</translation>
    </message>
    <message>
        <source>an earlier item of the same name was extracted and is kept</source>
        <translation>รายการก่อนหน้าที่มีชื่อเดียวกันถูกแตกออกแล้วและจะถูกเก็บไว้</translation>
    </message>
    <message>
        <source>a folder holds the name</source>
        <translation>มีโฟลเดอร์ที่ใช้ชื่อนี้อยู่</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is a file that an earlier item was extracted to, which is kept</source>
        <translation>โฟลเดอร์ &quot;%1&quot; ของรายการนี้เป็นไฟล์ที่รายการก่อนหน้าถูกแตกออกไว้ และไฟล์นั้นจะถูกเก็บไว้</translation>
    </message>
    <message>
        <source>no password was given</source>
        <translation>ไม่ได้ใส่รหัสผ่าน</translation>
    </message>
    <message>
        <source>password verifier mismatch</source>
        <translation>ค่าตรวจสอบรหัสผ่านไม่ตรงกัน</translation>
    </message>
    <message>
        <source>damaged data, or a wrong password</source>
        <translation>ข้อมูลเสียหาย หรือรหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>%1, or a wrong password</source>
        <translation>%1 หรือรหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>ส่วนหัวเสียหาย</translation>
    </message>
    <message>
        <source>its extended header is damaged</source>
        <translation>ส่วนหัวแบบขยายของรายการนี้เสียหาย</translation>
    </message>
    <message>
        <source>no tar header before byte %1</source>
        <translation>ไม่มีส่วนหัว tar ก่อนไบต์ %1</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 ที่ไบต์ %2</translation>
    </message>
    <message>
        <source>unexpected end of archive</source>
        <translation>ไฟล์บีบอัดสิ้นสุดโดยไม่คาดคิด</translation>
    </message>
    <message>
        <source>unknown file type %1, not extracted</source>
        <translation>ไม่รู้จักชนิดแฟ้ม %1 จึงไม่ได้แตกออก</translation>
    </message>
    <message>
        <source>the start of the archive is missing</source>
        <translation>ส่วนต้นของไฟล์บีบอัดหายไป</translation>
    </message>
</context>
<context>
    <name>MoveFilesDlg</name>
    <message>
        <source>Move</source>
        <translation>ย้าย</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>ข้าม</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Move all</source>
        <translation>ย้ายทั้งหมด</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>ข้ามทั้งหมด</translation>
    </message>
</context>
<context>
    <name>MyMain</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>ไม่สามารถเปิดไฟล์ได้</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>ทางลัดนี้จะไม่ทำงานอย่างถูกต้องอีกต่อไปและจะถูกลบออกจากรายการไฟล์บีบอัดล่าสุด</translation>
    </message>
    <message>
        <source>File or folder &quot;%1&quot; not found.</source>
        <translation>ไม่พบไฟล์หรือโฟลเดอร์ &quot;%1&quot;</translation>
    </message>
    <message>
        <source>ZqManager: cannot connect to the X display &quot;%1&quot;.</source>
        <translation>ZqManager: ไม่สามารถเชื่อมต่อกับจอแสดงผล X &quot;%1&quot; ได้</translation>
    </message>
</context>
<context>
    <name>NewArchiveDlg</name>
    <message>
        <source>New archive parameters</source>
        <translation>พารามิเตอร์ของไฟล์บีบอัดใหม่</translation>
    </message>
    <message>
        <source>Select archive name and options</source>
        <translation>เลือกชื่อและตัวเลือกของไฟล์บีบอัด</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>เรียกดู...</translation>
    </message>
    <message>
        <source>Archive format</source>
        <translation>รูปแบบไฟล์บีบอัด</translation>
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
        <translation>แบ่งไฟล์บีบอัด</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>เพิ่มรหัสผ่าน</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show symbols</source>
        <translation>แสดงอักขระ</translation>
    </message>
    <message>
        <source>Compression mode</source>
        <translation>โหมดการบีบอัด</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>ตัวเลือกเพิ่มเติม</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>เริ่ม!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Zq Settings</source>
        <translation>การตั้งค่า Zq</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Archive Password</source>
        <translation>รหัสผ่านไฟล์บีบอัด</translation>
    </message>
    <message>
        <source>This archive is password protected!</source>
        <translation>ไฟล์บีบอัดนี้มีการป้องกันด้วยรหัสผ่าน!</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <translation>ชื่อไฟล์บีบอัด:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>ชื่อไฟล์:</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>หากต้องการดำเนินการต่อ คุณต้องขอรหัสผ่านจากผู้สร้างไฟล์บีบอัด</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>แสดงอักขระ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>PasswordVerifyDlg</name>
    <message>
        <source>Password verify</source>
        <translation>ยืนยันรหัสผ่าน</translation>
    </message>
    <message>
        <source>Verify archive password</source>
        <translation>ยืนยันรหัสผ่านไฟล์บีบอัด</translation>
    </message>
    <message>
        <source>Entered text does not match archive password</source>
        <translation>ข้อความที่ป้อนไม่ตรงกับรหัสผ่านไฟล์บีบอัด</translation>
    </message>
    <message>
        <source>Please type the password again</source>
        <translation>โปรดพิมพ์รหัสผ่านอีกครั้ง</translation>
    </message>
    <message>
        <source>This archive will be encrypted with password.</source>
        <translation>ไฟล์บีบอัดนี้จะถูกเข้ารหัสด้วยรหัสผ่าน</translation>
    </message>
    <message>
        <source>You will need to know the password to open the archive later.</source>
        <translation>คุณจะต้องใช้รหัสผ่านนี้เพื่อเปิดไฟล์บีบอัดในภายหลัง</translation>
    </message>
    <message>
        <source>Please make sure you memorize or write it down somewhere.</source>
        <translation>โปรดจดจำหรือจดรหัสผ่านไว้ที่ใดที่หนึ่ง</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Archives (</source>
        <translation>ไฟล์บีบอัด (</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>ไฟล์ทั้งหมด</translation>
    </message>
    <message>
        <source>Choose archive</source>
        <comment>IDS_TOOLS_CHOOSE_ARCHIVE</comment>
        <translation>เลือกไฟล์บีบอัด</translation>
    </message>
    <message>
        <source>bytes</source>
        <comment>IDS_BYTES</comment>
        <translation>ไบต์</translation>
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
        <translation>กำลังบีบอัด...</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <comment>IDS_BW_EXTRACTING</comment>
        <translation>กำลังแตกไฟล์...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <comment>IDS_BW_COPYING</comment>
        <translation>กำลังคัดลอก...</translation>
    </message>
    <message>
        <source>Moving...</source>
        <comment>IDS_BW_MOVING</comment>
        <translation>กำลังย้าย...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <comment>IDS_BW_DELETING</comment>
        <translation>กำลังลบ...</translation>
    </message>
    <message>
        <source>Repacking...</source>
        <comment>IDS_BW_REPACKING</comment>
        <translation>กำลังบีบอัดใหม่...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_ARCHIVING_OF</comment>
        <translation>กำลังบีบอัด (%1 จาก %2)...</translation>
    </message>
    <message>
        <source>Extracting (%1 of %2)...</source>
        <comment>IDS_BW_EXTRACTING_OF</comment>
        <translation>กำลังแตกไฟล์ (%1 จาก %2)...</translation>
    </message>
    <message>
        <source>Copying (%1 of %2)...</source>
        <comment>IDS_BW_COPYING_OF</comment>
        <translation>กำลังคัดลอก (%1 จาก %2)...</translation>
    </message>
    <message>
        <source>Moving (%1 of %2)...</source>
        <comment>IDS_BW_MOVING_OF</comment>
        <translation>กำลังย้าย (%1 จาก %2)...</translation>
    </message>
    <message>
        <source>Deleting (%1 of %2)...</source>
        <comment>IDS_BW_DELETING_OF</comment>
        <translation>กำลังลบ (%1 จาก %2)...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_REPACKING_OF</comment>
        <translation>กำลังบีบอัด (%1 จาก %2)...</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_ARCHIVING_ONE</comment>
        <translation>กำลังบีบอัด: %1</translation>
    </message>
    <message>
        <source>Extracting: %1</source>
        <comment>IDS_BW_EXTRACTING_ONE</comment>
        <translation>กำลังแตกไฟล์: %1</translation>
    </message>
    <message>
        <source>Copying: %1</source>
        <comment>IDS_BW_COPYING_ONE</comment>
        <translation>กำลังคัดลอก: %1</translation>
    </message>
    <message>
        <source>Moving: %1</source>
        <comment>IDS_BW_MOVING_ONE</comment>
        <translation>กำลังย้าย: %1</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <comment>IDS_BW_DELETING_ONE</comment>
        <translation>กำลังลบ: %1</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_REPACKING_ONE</comment>
        <translation>กำลังบีบอัด: %1</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <comment>IDS_BW_COMPRESSED_SIZE</comment>
        <translation>ขนาดหลังบีบอัด:</translation>
    </message>
    <message>
        <source>Extracted size:</source>
        <comment>IDS_BW_EXTRACTED_SIZE</comment>
        <translation>ขนาดที่แตกไฟล์แล้ว:</translation>
    </message>
    <message>
        <source>Copied size:</source>
        <comment>IDS_BW_COPIED_SIZE</comment>
        <translation>ขนาดที่คัดลอกแล้ว:</translation>
    </message>
    <message>
        <source>Moved size:</source>
        <comment>IDS_BW_MOVED_SIZE</comment>
        <translation>ขนาดที่ย้ายแล้ว:</translation>
    </message>
    <message>
        <source>Deleted size:</source>
        <comment>IDS_BW_DELETED_SIZE</comment>
        <translation>ขนาดที่ลบแล้ว:</translation>
    </message>
    <message>
        <source>Repacked size:</source>
        <comment>IDS_BW_REPACKED_SIZE</comment>
        <translation>ขนาดที่บีบอัดใหม่แล้ว:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <comment>IDS_BW_ORIGINAL_SIZE</comment>
        <translation>ขนาดเดิม:</translation>
    </message>
    <message>
        <source>Unpacked size:</source>
        <comment>IDS_UNPACKED_SIZE</comment>
        <translation>ขนาดเมื่อแตกไฟล์:</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_ARCHIVENG_COMPLETED</comment>
        <translation>บีบอัดเสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Extracting completed</source>
        <comment>IDS_BW_EXTRACTING_COMPLETED</comment>
        <translation>แตกไฟล์เสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Copying completed</source>
        <comment>IDS_BW_COPYING_COMPLETED</comment>
        <translation>คัดลอกเสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Moving completed</source>
        <comment>IDS_BW_MOVING_COMPLETED</comment>
        <translation>ย้ายเสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Deleting completed</source>
        <comment>IDS_BW_DELETING_COMPLETED</comment>
        <translation>ลบเสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_REPACKING_COMPLETED</comment>
        <translation>บีบอัดเสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Building files list</source>
        <comment>IDS_FCMW_BUILDING_FILES_LIST</comment>
        <translation>กำลังสร้างรายการไฟล์</translation>
    </message>
    <message>
        <source>byte</source>
        <comment>IDS_BYTE</comment>
        <translation>ไบต์</translation>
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
        <translation>ไฟล์เปลี่ยนไประหว่างที่อ่าน</translation>
    </message>
</context>
<context>
    <name>SpecialFileKind</name>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>ไปป์ที่มีชื่อ ไม่ใช่ไฟล์ปกติ</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>ซ็อกเก็ต ไม่ใช่ไฟล์ปกติ</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>อุปกรณ์อักขระ ไม่ใช่ไฟล์ปกติ</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>อุปกรณ์บล็อก ไม่ใช่ไฟล์ปกติ</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ไม่ใช่ไฟล์ปกติ</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>File name too long</source>
        <translation>ชื่อไฟล์ยาวเกินไป</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>ไม่ได้รับอนุญาต</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>ไม่อนุญาตให้ดำเนินการนี้</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>ไม่มีพื้นที่เหลือบนอุปกรณ์</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>เกินโควตาดิสก์</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>ระบบไฟล์อ่านได้อย่างเดียว</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>ไม่มีไฟล์หรือไดเรกทอรีนี้</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>ไม่ใช่ไดเรกทอรี</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>เป็นไดเรกทอรี</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>มีไฟล์นี้อยู่แล้ว</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>ข้อผิดพลาดในการรับส่งข้อมูล</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>ลิงก์สัญลักษณ์ซ้อนกันหลายชั้นเกินไป</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>ไฟล์ใหญ่เกินไป</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>อาร์กิวเมนต์ไม่ถูกต้อง</translation>
    </message>
</context>
<context>
    <name>USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg</name>
    <message>
        <source>&gt; 1 day</source>
        <comment>IDS_BPD_HUGE_TIME</comment>
        <translation>&gt; 1 วัน</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>IDS_BPD_CLOSE</comment>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>IDS_BPD_COMPLETED</comment>
        <translation>เสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>ไม่ได้เขียน:</translation>
    </message>
    <message numerus="yes">
        <source>with %n error(s)</source>
        <translation>
            <numerusform>มีข้อผิดพลาด %n รายการ</numerusform>
        </translation>
    </message>
    <message>
        <source>Calculating...</source>
        <comment>IDS_BPD_CALCULATING</comment>
        <translation>กำลังคำนวณ...</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n นาที</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n ชั่วโมง</numerusform>
        </translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>IDS_PBD_RESUME</comment>
        <translation>ทำต่อ</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>IDS_BPD_PAUSE</comment>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <comment>IDS_BPD_ARE_YOU_SURE</comment>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการยกเลิกการทำงาน?</translation>
    </message>
    <message>
        <source>Error extracting %1</source>
        <translation>เกิดข้อผิดพลาดในการแตกไฟล์ %1</translation>
    </message>
    <message>
        <source>Extraction error</source>
        <translation>ข้อผิดพลาดในการแตกไฟล์</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>ต้องใช้รหัสผ่าน</translation>
    </message>
    <message>
        <source>Finished with errors</source>
        <translation>เสร็จสิ้นแต่มีข้อผิดพลาด</translation>
    </message>
</context>
<context>
    <name>ZqARC</name>
    <message>
        <source>&amp;Open &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_OPEN</comment>
        <translation>เปิด &quot;%1&quot; (&amp;O)</translation>
    </message>
    <message>
        <source>Extract &amp;here</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>แตกไฟล์ที่นี่(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Extract to &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_TO</comment>
        <translation>แตกไฟล์ไปที่ &quot;%1&quot; (&amp;E)</translation>
    </message>
    <message>
        <source>Extract to &amp;new folder...</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>แตกไฟล์ไปที่โฟลเดอร์ใหม่(&amp;N)...</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zip&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>สร้างไฟล์บีบอัด &quot;%1.&amp;zip&quot;</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zq&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_Zq</comment>
        <translation>สร้างไฟล์บีบอัด &quot;%1.&amp;zq&quot;</translation>
    </message>
    <message>
        <source>Create custom &amp;archive...</source>
        <comment>IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE</comment>
        <translation>สร้างไฟล์บีบอัดแบบกำหนดเอง(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>IDS_DRAG_DROP_COPY</comment>
        <translation>คัดลอก(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <comment>IDS_DRAG_DROP_MOVE</comment>
        <translation>ย้าย(&amp;M)</translation>
    </message>
    <message>
        <source>Create &amp;shortcut here</source>
        <comment>IDS_DRAG_DROP_CREATE_LINK_HERE</comment>
        <translation>สร้างทางลัดที่นี่(&amp;S)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Can&apos;t rename &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_CANNOTRENAME</comment>
        <translation>ไม่สามารถเปลี่ยนชื่อ &lt;</translation>
    </message>
    <message>
        <source>&gt; to &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_TO</comment>
        <translation>&gt; เป็น &lt;</translation>
    </message>
    <message>
        <source>&gt;.</source>
        <translation>&gt;.</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>IDS_Zq_ARC_CLASS_COMPUTER</comment>
        <translation>คอมพิวเตอร์</translation>
    </message>
    <message>
        <source>Devices</source>
        <comment>IDS_Zq_ARC_CLASS_DEVICES</comment>
        <translation>อุปกรณ์</translation>
    </message>
    <message>
        <source>Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files</source>
        <comment>IDS_STATUS_BAR_STR</comment>
        <translation>เลือก    %1    ใน    %2    รายการ        ทั้งหมด:    %3    โฟลเดอร์    %4   ใน    %5    ไฟล์</translation>
    </message>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>ฉันจะหารหัสผ่านได้จากที่ไหน?</translation>
    </message>
    <message>
        <source>Choose files</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_FILES</comment>
        <translation>เลือกไฟล์</translation>
    </message>
    <message>
        <source>The archive the items were copied from cannot be opened.</source>
        <translation>ไม่สามารถเปิดไฟล์บีบอัดที่คัดลอกรายการมาได้</translation>
    </message>
    <message>
        <source>The copied items are no longer in the archive.</source>
        <translation>รายการที่คัดลอกไม่อยู่ในไฟล์บีบอัดแล้ว</translation>
    </message>
    <message>
        <source>&amp;System menu</source>
        <comment>IDS_Zq_ARC_SYSTEM_MENU</comment>
        <translation>เมนูระบบ(&amp;S)</translation>
    </message>
    <message>
        <source>Extract to separate folders</source>
        <comment>IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>แตกไฟล์ไปยังโฟลเดอร์แยกกัน</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCLASS</comment>
        <translation>แตกไฟล์ไปที่</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCALSS</comment>
        <translation>แตกไฟล์ไปที่</translation>
    </message>
    <message>
        <source>Choose extraction directory</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_EXTRACTION_DIR</comment>
        <translation>เลือกโฟลเดอร์สำหรับแตกไฟล์</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>IDS_ZqARCCLASS_NEW_FOLDER</comment>
        <translation>โฟลเดอร์ใหม่</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>IDS_Zq_ARC_CLASS_WARNING</comment>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>No program could open the file.</source>
        <translation>ไม่มีโปรแกรมใดเปิดไฟล์นี้ได้</translation>
    </message>
    <message>
        <source>The file browser could not be started.</source>
        <translation>ไม่สามารถเริ่มตัวเรียกดูไฟล์ได้</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <source>The terminal could not be started.</source>
        <translation>ไม่สามารถเริ่มเทอร์มินัลได้</translation>
    </message>
    <message>
        <source>External editor is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_EDITOR_MISSING</comment>
        <translation>ไม่พบโปรแกรมแก้ไขภายนอก คุณต้องการตั้งค่าตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>External viewer is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_VIEWER_MISSING</comment>
        <translation>ไม่พบโปรแกรมดูภายนอก คุณต้องการตั้งค่าตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>The external editor could not be started.</source>
        <translation>ไม่สามารถเริ่มโปรแกรมแก้ไขภายนอกได้</translation>
    </message>
    <message>
        <source>The external viewer could not be started.</source>
        <translation>ไม่สามารถเริ่มโปรแกรมดูภายนอกได้</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>ไม่สามารถเปิดไฟล์ได้</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>ทางลัดนี้จะไม่ทำงานอย่างถูกต้องอีกต่อไปและจะถูกลบออกจากรายการไฟล์บีบอัดล่าสุด</translation>
    </message>
    <message>
        <source>Path is not correct</source>
        <translation>เส้นทางไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <comment>IDS_PDF_WRONG_PASSWORD</comment>
        <translation>รหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>Cannot open file, the password does not match</source>
        <comment>IDS_PDF_PASSWORD_DOES_NOT_MATCH</comment>
        <translation>ไม่สามารถเปิดไฟล์ได้ รหัสผ่านไม่ตรงกัน</translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>ชื่อไฟล์: </translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>IDS_PREVIEW_FILE_NAME</comment>
        <translation>ชื่อไฟล์:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <comment>IDS_PREVIEW_FOLDER_NAME</comment>
        <translation>ชื่อโฟลเดอร์:</translation>
    </message>
    <message>
        <source>Save the new archive as</source>
        <translation>บันทึกไฟล์บีบอัดใหม่เป็น</translation>
    </message>
    <message>
        <source>The changed file was not saved into the archive. Your changes are kept in &quot;%1&quot;; you will be asked again when you return to this window.</source>
        <comment>IDS_EDITED_FILE_NOT_SAVED</comment>
        <translation>ไฟล์ที่เปลี่ยนแปลงไม่ได้ถูกบันทึกลงในไฟล์บีบอัด การเปลี่ยนแปลงของคุณถูกเก็บไว้ใน &quot;%1&quot; และระบบจะถามอีกครั้งเมื่อคุณกลับมาที่หน้าต่างนี้</translation>
    </message>
    <message>
        <source>Extract</source>
        <comment>IDS_EXTRACT_ZqARCClass</comment>
        <translation>แตกไฟล์</translation>
    </message>
    <message>
        <source>Extract %1 archives</source>
        <comment>IDS_EXTRACT_ITEMS</comment>
        <translation>แตกไฟล์บีบอัด %1 ไฟล์</translation>
    </message>
    <message>
        <source>Separate folders</source>
        <comment>IDS_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>แยกโฟลเดอร์</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>IDS_ACTIONS_ADD</comment>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>&amp;Add to archive</source>
        <comment>IDS_ACTIONS_ADD_TO_ARC</comment>
        <translation>เพิ่มลงในไฟล์บีบอัด(&amp;A)</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>IDS_MAIN_TOOL_BAR_ADD_ICON</comment>
        <translation>สร้าง</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <comment>IDS_CREATE_ARCHIVE_MENU_BAR</comment>
        <translation>สร้างไฟล์บีบอัด(&amp;A)</translation>
    </message>
    <message>
        <source>Codepage: %1</source>
        <comment>IDS_Zq_ARC_CLASS_CODEPAGE</comment>
        <translation>โค้ดเพจ: %1</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>IDS_SHOW_PREVIEW</comment>
        <translation>แสดงตัวอย่าง</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <comment>IDS_HIDE_PREVIEW</comment>
        <translation>ซ่อนตัวอย่าง</translation>
    </message>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot;: the folder &quot;%2&quot; cannot be written.</source>
        <translation>ไม่สามารถสร้างโฟลเดอร์ &quot;%1&quot; ได้: ไม่สามารถเขียนลงในโฟลเดอร์ &quot;%2&quot; ได้</translation>
    </message>
    <message>
        <source>Damaged entries: %1</source>
        <translation>รายการที่เสียหาย: %1</translation>
    </message>
    <message>
        <source>Waiting for another operation on this archive to end</source>
        <translation>กำลังรอให้การดำเนินการอื่นกับไฟล์เก็บถาวรนี้เสร็จสิ้น</translation>
    </message>
    <message>
        <source>Another operation is using this archive</source>
        <translation>การดำเนินการอื่นกำลังใช้ไฟล์เก็บถาวรนี้</translation>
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
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>แก้ไขเมื่อ</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ชนิด</translation>
    </message>
    <message>
        <source>Packed</source>
        <translation>บีบอัดแล้ว</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>ปลอดภัย</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>ซ่อน</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>แตกไฟล์</translation>
    </message>
    <message>
        <source>View as HTML</source>
        <translation>ดูเป็น HTML</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>ชื่อไฟล์:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <translation>วันที่แก้ไข:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>ขนาด:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>ตัวอย่าง</translation>
    </message>
    <message>
        <source>Auto-preview</source>
        <translation>แสดงตัวอย่างอัตโนมัติ</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <translation>รหัสผ่านไม่ถูกต้อง โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>To continue you have to ask the PDF&apos;s creator for the password.</source>
        <translation>หากต้องการดำเนินการต่อ คุณต้องขอรหัสผ่านจากผู้สร้างไฟล์ PDF</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>หากต้องการดำเนินการต่อ คุณต้องขอรหัสผ่านจากผู้สร้างไฟล์บีบอัด</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>แสดงอักขระ</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>กำลังโหลด...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ไฟล์(&amp;F)</translation>
    </message>
    <message>
        <source>Recent archives</source>
        <translation>ไฟล์บีบอัดล่าสุด</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <translation>คำสั่ง(&amp;C)</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>แตกไฟล์ไปที่</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>วิธีใช้(&amp;H)</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>แถบเครื่องมือ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>สร้าง</translation>
    </message>
    <message>
        <source>Create archive</source>
        <translation>สร้างไฟล์บีบอัด</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Extract Selected</source>
        <translation>แตกไฟล์ที่เลือก</translation>
    </message>
    <message>
        <source>&amp;About Zq</source>
        <translation>เกี่ยวกับ Zq(&amp;A)</translation>
    </message>
    <message>
        <source>About Zq</source>
        <translation>เกี่ยวกับ Zq</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>ออก(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Open archive</source>
        <translation>เปิดไฟล์บีบอัด(&amp;O)</translation>
    </message>
    <message>
        <source>Open archive</source>
        <translation>เปิดไฟล์บีบอัด</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <translation>สร้างไฟล์บีบอัด(&amp;A)</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>แตกไฟล์(&amp;E)</translation>
    </message>
    <message>
        <source>Extract archive</source>
        <translation>แตกไฟล์บีบอัด</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>การเชื่อมโยงไฟล์</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>ตรวจหาอัปเดต(&amp;C)</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>ตรวจหาอัปเดต</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>เปลี่ยนชื่อ(&amp;R)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>เปลี่ยนชื่อ</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>ลบ(&amp;D)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>&amp;Create new folder</source>
        <translation>สร้างโฟลเดอร์ใหม่(&amp;C)</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>สร้างโฟลเดอร์ใหม่</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>เรียกใช้(&amp;U)</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>เรียกใช้</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>การตั้งค่า(&amp;S)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>ข้อเสนอแนะ</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>ส่งข้อเสนอแนะ</translation>
    </message>
    <message>
        <source>&amp;Tell us what you think</source>
        <translation>บอกเราว่าคุณคิดอย่างไร(&amp;T)</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>บอกเราว่าคุณคิดอย่างไร</translation>
    </message>
    <message>
        <source>Propertie&amp;s</source>
        <translation>คุณสมบัติ(&amp;S)</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>คุณสมบัติ</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>คัดลอก(&amp;C)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>ตัด(&amp;T)</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>ตัด</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>วาง(&amp;P)</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>วาง</translation>
    </message>
    <message>
        <source>Ref&amp;resh</source>
        <translation>รีเฟรช(&amp;R)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>รีเฟรช</translation>
    </message>
    <message>
        <source>Extract here</source>
        <translation>แตกไฟล์ที่นี่</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>กำหนดเอง...</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>โฟลเดอร์ใหม่</translation>
    </message>
    <message>
        <source>Extract to new folder</source>
        <translation>แตกไฟล์ไปที่โฟลเดอร์ใหม่</translation>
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
        <translation>แสดงในตัวเรียกดูไฟล์(&amp;B)</translation>
    </message>
    <message>
        <source>Show in file browser</source>
        <translation>แสดงในตัวเรียกดูไฟล์</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Test archive</source>
        <translation>ทดสอบไฟล์บีบอัด(&amp;T)</translation>
    </message>
    <message>
        <source>Test archive</source>
        <translation>ทดสอบไฟล์บีบอัด</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>วิธีใช้</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Calculate folder size</source>
        <translation>คำนวณขนาดโฟลเดอร์</translation>
    </message>
    <message>
        <source>Name in Standard Folder</source>
        <translation>ชื่อในโฟลเดอร์มาตรฐาน</translation>
    </message>
    <message>
        <source>Run conso&amp;le here</source>
        <translation>เปิดคอนโซลที่นี่(&amp;L)</translation>
    </message>
    <message>
        <source>Run console here</source>
        <translation>เปิดคอนโซลที่นี่</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>ส่งข้อเสนอแนะ</translation>
    </message>
    <message>
        <source>Show Content</source>
        <translation>แสดงเนื้อหา</translation>
    </message>
    <message>
        <source>Delete permane&amp;ntly</source>
        <translation>ลบถาวร(&amp;N)</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Open in external viewer</source>
        <translation>เปิดในโปรแกรมดูภายนอก</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open in external editor</source>
        <translation>เปิดในโปรแกรมแก้ไขภายนอก</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>แตกไฟล์และละเว้นข้อผิดพลาด</translation>
    </message>
    <message>
        <source>Create &amp;separate archive for each folder</source>
        <translation>สร้างไฟล์บีบอัดแยกสำหรับแต่ละโฟลเดอร์(&amp;S)</translation>
    </message>
    <message>
        <source>Create separate archives for each folder</source>
        <translation>สร้างไฟล์บีบอัดแยกสำหรับแต่ละโฟลเดอร์</translation>
    </message>
    <message>
        <source>Extract to ...</source>
        <translation>แตกไฟล์ไปที่ ...</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>โฟลเดอร์ปัจจุบัน</translation>
    </message>
    <message>
        <source>Extract to current folder</source>
        <translation>แตกไฟล์ไปที่โฟลเดอร์ปัจจุบัน</translation>
    </message>
    <message>
        <source>Archive name folder</source>
        <translation>โฟลเดอร์ตามชื่อไฟล์บีบอัด</translation>
    </message>
    <message>
        <source>Extract to custom folder</source>
        <translation>แตกไฟล์ไปที่โฟลเดอร์ที่กำหนดเอง</translation>
    </message>
    <message>
        <source>Extract to name</source>
        <translation>แตกไฟล์ไปที่โฟลเดอร์ตามชื่อ</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <translation>ซ่อนตัวอย่าง</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>EULA &amp;&amp; Privacy Policy</source>
        <translation>ข้อตกลงสิทธิ์การใช้งาน &amp;&amp; นโยบายความเป็นส่วนตัว</translation>
    </message>
</context>
<context>
    <name>ZqDragMimeData</name>
    <message>
        <source>The drop was given up</source>
        <translation>การวางถูกยกเลิก</translation>
    </message>
    <message>
        <source>The program the items were dropped on stopped waiting for them before they were extracted, and received none of them.</source>
        <translation>โปรแกรมที่วางรายการลงไปหยุดรอก่อนที่รายการจะถูกแตกไฟล์เสร็จ และไม่ได้รับรายการใดเลย</translation>
    </message>
</context>
</TS>
