<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Zq</source>
        <translation>Giới thiệu về Zq</translation>
    </message>
    <message>
        <source>Zq</source>
        <translation>Zq</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>BaseProgressDlg</name>
    <message>
        <source>Archiving...    Completed</source>
        <translation>Đang nén...    Hoàn tất</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Thời gian đã qua:</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation>Thời gian còn lại:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>Kích thước gốc:</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <translation>Kích thước sau khi nén:</translation>
    </message>
    <message>
        <source>close this window when finished</source>
        <translation>đóng cửa sổ này khi hoàn tất</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Hủy bỏ</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Thu nhỏ</translation>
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
        <translation>tệp nén</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Mật khẩu không đúng, chỉ chấp nhận ký tự Latinh</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>IDS_STORE</comment>
        <translation>Chỉ lưu trữ</translation>
    </message>
    <message>
        <source>Smart</source>
        <comment>IDS_SMART</comment>
        <translation>Thông minh</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>IDS_CLASSIC</comment>
        <translation>Cổ điển</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>IDS_MAXIMUM</comment>
        <translation>Tối đa</translation>
    </message>
    <message>
        <source>Ultra</source>
        <comment>IDS_ULTRA</comment>
        <translation>Siêu cao</translation>
    </message>
    <message>
        <source>Size should be an integer between 64kb and 10^20 - 1.
You can use KB, MB, GB, TB postfixes.</source>
        <comment>IDS_SIZE_WARNING</comment>
        <translation>Kích thước phải là số nguyên trong khoảng từ 64kb đến 10^20 - 1.
Bạn có thể dùng các hậu tố KB, MB, GB, TB.</translation>
    </message>
    <message>
        <source>Choose archive target directory</source>
        <comment>IDS_AD_CHOOSE_ARCHIVE_TARGET</comment>
        <translation>Chọn thư mục đích cho tệp nén</translation>
    </message>
    <message>
        <source>Less options</source>
        <comment>IDS_LESS_OPTIONS</comment>
        <translation>Ít tùy chọn hơn</translation>
    </message>
    <message>
        <source>More options</source>
        <comment>IDS_MORE_OPTIONS</comment>
        <translation>Thêm tùy chọn</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>Invalid size.
Note: volume size should be an integer
between 64kb and 10^20 - 1 bytes.</source>
        <comment>IDS_AD_INVALID_SIZE</comment>
        <translation>Kích thước không hợp lệ.
Lưu ý: kích thước phần chia phải là số nguyên
trong khoảng từ 64kb đến 10^20 - 1 byte.</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <comment>IDS_ARC_DLG_1</comment>
        <translation>Mật khẩu không đúng, chỉ chấp nhận ký tự Latinh</translation>
    </message>
    <message>
        <source>This version of Zq does not support Unicode passwords for ZIP.</source>
        <comment>IDS_ARC_DLG_2</comment>
        <translation>Phiên bản Zq này không hỗ trợ mật khẩu Unicode cho ZIP.</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Các ký tự của mật khẩu được chấp nhận</translation>
    </message>
</context>
<context>
    <name>CArchiveContentWidget</name>
    <message>
        <source>Not-Protected</source>
        <translation>Không được bảo vệ</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Không xác định</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Được bảo vệ</translation>
    </message>
</context>
<context>
    <name>CArchiveRebuild</name>
    <message>
        <source>1 entry could not be read, the archive was left as it was</source>
        <translation>Không đọc được 1 mục, kho lưu trữ được giữ nguyên</translation>
    </message>
    <message>
        <source>%1 entries could not be read, the archive was left as it was</source>
        <translation>Không đọc được %1 mục, kho lưu trữ được giữ nguyên</translation>
    </message>
    <message>
        <source>the archive was left as it was</source>
        <translation>kho lưu trữ được giữ nguyên</translation>
    </message>
</context>
<context>
    <name>CAskRepackDlg</name>
    <message>
        <source>Cannot edit %1 archive</source>
        <translation>Không thể chỉnh sửa tệp nén %1</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <translation>Không thể sửa đổi hoặc chỉnh sửa tệp nén Rar.
Đây là hạn chế pháp lý của giấy phép rar.
Rất tiếc, chúng tôi không thể làm gì về điều này.

Thay vào đó, bạn có thể chuyển đổi tệp nén này sang .zq hoặc .zip,
mọi thay đổi sẽ được lưu vào tệp mới.</translation>
    </message>
    <message>
        <source>Save as .zq</source>
        <translation>Lưu dưới dạng .zq</translation>
    </message>
    <message>
        <source>Save as .zip</source>
        <translation>Lưu dưới dạng .zip</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Cannot edit %1 archive</source>
        <comment>IDS_ASKREP_TITLE</comment>
        <translation>Không thể chỉnh sửa tệp nén %1</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_DESCRIPTION</comment>
        <translation>Không thể sửa đổi hoặc chỉnh sửa tệp nén Rar.
Đây là hạn chế pháp lý của giấy phép rar.
Rất tiếc, chúng tôi không thể làm gì về điều này.

Thay vào đó, bạn có thể chuyển đổi tệp nén này sang .zq hoặc .zip,
mọi thay đổi sẽ được lưu vào tệp mới.</translation>
    </message>
    <message>
        <source>%1 archive cannot be modified or edited.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_NOTRAR_DESCRIPTION</comment>
        <translation>Không thể sửa đổi hoặc chỉnh sửa tệp nén %1.

Thay vào đó, bạn có thể chuyển đổi tệp nén này sang .zq hoặc .zip,
mọi thay đổi sẽ được lưu vào tệp mới.</translation>
    </message>
</context>
<context>
    <name>CCmdProcessor</name>
    <message>
        <source>Choose extraction directory</source>
        <translation>Chọn thư mục giải nén</translation>
    </message>
</context>
<context>
    <name>CCreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <comment>IDS_CREATE_NEW_FOLDER_TITLE</comment>
        <translation>Tạo thư mục mới</translation>
    </message>
</context>
<context>
    <name>CDeleteFilesDlg</name>
    <message>
        <source>Are you sure you want to delete selected file?</source>
        <comment>IDS_DD_SURE_TO_DELETE_FILE</comment>
        <translation>Bạn có chắc muốn xóa tệp đã chọn không?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected folder?</source>
        <comment>IDS_DD_DELETE_SEL_FOLDER</comment>
        <translation>Bạn có chắc muốn xóa thư mục đã chọn không?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <comment>IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS</comment>
        <translation>Bạn có chắc muốn xóa các mục đã chọn không?</translation>
    </message>
    <message>
        <source>Unable to delete file.</source>
        <comment>IDS_DD_UDELETE_FILE</comment>
        <translation>Không thể xóa tệp.</translation>
    </message>
    <message>
        <source>Unable to delete folder.</source>
        <comment>IDS_DD_UNDELETE_FOLDER</comment>
        <translation>Không thể xóa thư mục.</translation>
    </message>
    <message>
        <source>Unable to delete multiple items</source>
        <comment>IDS_DD_UNABLE_TO_DELETE_MUL_TEMS</comment>
        <translation>Không thể xóa nhiều mục</translation>
    </message>
    <message>
        <source>Unable to move file to the trash.</source>
        <comment>IDS_DD_UNMOVE_TO_TRASH_FILE</comment>
        <translation>Không thể chuyển tệp vào thùng rác.</translation>
    </message>
    <message>
        <source>Unable to move folder to the trash.</source>
        <comment>IDS_UN_MOVE_TO_TRASH</comment>
        <translation>Không thể chuyển thư mục vào thùng rác.</translation>
    </message>
    <message>
        <source>Unable to move multiple items to trash</source>
        <comment>IDS_DD_UNABLE_TO_MOVE</comment>
        <translation>Không thể chuyển nhiều mục vào thùng rác</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to delete this file?</source>
        <comment>IDS_DD_FILE_IS_READ_ONLY</comment>
        <translation>Tệp đã chọn ở chế độ chỉ đọc. 
Bạn có chắc muốn xóa tệp này không?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to delete this folder?</source>
        <comment>IDS_DD_SURE_DELETE_FOLDER</comment>
        <translation>Thư mục đã chọn ở chế độ chỉ đọc. 
Bạn có chắc muốn xóa thư mục này không?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to delete the selected items?</source>
        <comment>IDS_DD_READ_ONLY</comment>
        <translation>Các mục hiện tại ở chế độ chỉ đọc. 
Bạn có chắc muốn xóa các mục đã chọn không?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to replace this file?</source>
        <comment>IDS_DD_REPLACE_FILE</comment>
        <translation>Tệp đã chọn ở chế độ chỉ đọc. 
Bạn có chắc muốn thay thế tệp này không?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to replace this folder?</source>
        <comment>IDS_DD_SURE_REPLACE_FOLDER</comment>
        <translation>Thư mục đã chọn ở chế độ chỉ đọc. 
Bạn có chắc muốn thay thế thư mục này không?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to replace the selected items?</source>
        <comment>IDS_DD_READ_REPLACE</comment>
        <translation>Các mục hiện tại ở chế độ chỉ đọc. 
Bạn có chắc muốn thay thế các mục đã chọn không?</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>IDS_DD_DELETE</comment>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <comment>IDS_DD_MOVE_TO_TRASH</comment>
        <translation>Chuyển vào thùng rác</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DD_CANCEL</comment>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Bỏ qua</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Bỏ qua tất cả</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Thay thế</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Thay thế tất cả</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Xóa tất cả</translation>
    </message>
    <message>
        <source>This entry is a link</source>
        <comment>IDS_DD_THIS_ENTRY_LINK</comment>
        <translation>Mục này là một liên kết</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_DD_COMPUTING</comment>
        <translation>Đang tính...</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Tên thư mục:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Tên tệp:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <comment>IDS_DD_DATE_MODIFIED</comment>
        <translation>Ngày sửa đổi:</translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>IDS_DD_SIZE</comment>
        <translation>Kích thước:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <comment>IDS_DD_FILES_COUNT</comment>
        <translation>Số tệp:</translation>
    </message>
    <message>
        <source>Folders count:</source>
        <comment>IDS_DD_FOLDERS_COUNT</comment>
        <translation>Số thư mục:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <comment>IDS_DD_TOTAL_SIZE</comment>
        <translation>Tổng kích thước:</translation>
    </message>
</context>
<context>
    <name>CDesktopOpener</name>
    <message>
        <source>xdg-open crashed</source>
        <translation>xdg-open bị lỗi và dừng</translation>
    </message>
    <message>
        <source>xdg-open exited with code %1</source>
        <translation>xdg-open kết thúc với mã %1</translation>
    </message>
</context>
<context>
    <name>CDirArchHelper</name>
    <message>
        <source>Computer</source>
        <comment>IDS_DIR_COMPUTER</comment>
        <translation>Máy tính</translation>
    </message>
    <message>
        <source>File System (%1)</source>
        <comment>IDS_DIR_FILE_SYSTEM</comment>
        <translation>Hệ thống tệp (%1)</translation>
    </message>
    <message>
        <source>%1 Filesystem</source>
        <translation>Hệ thống tệp %1</translation>
    </message>
</context>
<context>
    <name>CDirArchItemModel</name>
    <message>
        <source>Name</source>
        <comment>IDS_DIR_NAME</comment>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>IDS_DIR_SIZE</comment>
        <translation>Kích thước</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>IDS_DIR_OTHER</comment>
        <translation>Loại</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <comment>IDS_DIR_DATE_MODIFIED</comment>
        <translation>Ngày sửa đổi</translation>
    </message>
</context>
<context>
    <name>CEncryptionWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>Archive is partially encrypted.</source>
        <translation>Tệp nén được mã hóa một phần.</translation>
    </message>
    <message>
        <source>Some files in this archive are NOT password-protected.</source>
        <translation>Một số tệp trong tệp nén này KHÔNG được bảo vệ bằng mật khẩu.</translation>
    </message>
    <message>
        <source>Those files could have been added or replaced without proper authorization. </source>
        <translation>Các tệp đó có thể đã bị thêm hoặc thay thế mà không được phép. </translation>
    </message>
    <message>
        <source>They do not have secure icons and will be highlighted with red color.</source>
        <translation>Chúng không có biểu tượng bảo mật và sẽ được tô sáng bằng màu đỏ.</translation>
    </message>
    <message>
        <source>Thanks for the warning, continue</source>
        <translation>Cảm ơn cảnh báo, tiếp tục</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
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
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Giải nén và bỏ qua lỗi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Show as HTML</source>
        <comment>IDS_PD_HTML</comment>
        <translation>Hiển thị dạng HTML</translation>
    </message>
</context>
<context>
    <name>CFilePropertiesWindow</name>
    <message>
        <source>properties</source>
        <comment>IDS_FP_PROPERTIES</comment>
        <translation>thuộc tính</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_FP_COMPUTING</comment>
        <translation>Đang tính...</translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>IDS_FP_DRIVE</comment>
        <translation>Ổ đĩa</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_FOLDER</comment>
        <translation>Thư mục tệp</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_PRPERTIES</comment>
        <translation>Thư mục tệp</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>IDS_FP_FILE</comment>
        <translation>Tệp %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln tệp</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln thư mục</numerusform>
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
        <translation>Tệp đã tồn tại, thay thế?</translation>
    </message>
    <message>
        <source>New file:</source>
        <translation>Tệp mới:</translation>
    </message>
    <message>
        <source>Original file:</source>
        <translation>Tệp gốc:</translation>
    </message>
    <message>
        <source>Replace original file 
with new one</source>
        <translation>Thay thế tệp gốc 
bằng tệp mới</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Thay thế</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Thay thế tất cả</translation>
    </message>
    <message>
        <source>Keep original file 
and skip new</source>
        <translation>Giữ tệp gốc 
và bỏ qua tệp mới</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Bỏ qua</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Bỏ qua tất cả</translation>
    </message>
    <message>
        <source>Keep original file 
and rename new</source>
        <translation>Giữ tệp gốc 
và đổi tên tệp mới</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Đổi tên</translation>
    </message>
    <message>
        <source>Rename all</source>
        <translation>Đổi tên tất cả</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Folder with same name already exists</source>
        <comment>IDS_FRD_DIR_HEADER</comment>
        <translation>Đã có thư mục cùng tên</translation>
    </message>
    <message>
        <source>Original folder:</source>
        <comment>IDS_FDR_DIR_ORIGINAL_FILE</comment>
        <translation>Thư mục gốc:</translation>
    </message>
    <message>
        <source>Replace original folder 
with new file</source>
        <comment>IDS_FRD_DIR_REPLACE_LABEL</comment>
        <translation>Thay thế thư mục gốc 
bằng tệp mới</translation>
    </message>
    <message>
        <source>Keep original folder 
and skip new file</source>
        <comment>IDS_FRD_DIR_KEEP_LABEL</comment>
        <translation>Giữ thư mục gốc 
và bỏ qua tệp mới</translation>
    </message>
    <message>
        <source>Keep original folder 
and rename new file</source>
        <comment>IDS_FRD_DIR_RENAME_LABEL</comment>
        <translation>Giữ thư mục gốc 
và đổi tên tệp mới</translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>Zq Help</source>
        <translation>Trợ giúp Zq</translation>
    </message>
</context>
<context>
    <name>CItemExistsDlg</name>
    <message>
        <source>Are you sure?</source>
        <translation>Bạn có chắc không?</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Tên thư mục</translation>
    </message>
    <message>
        <source>Folder already exists.</source>
        <translation>Thư mục đã tồn tại.</translation>
    </message>
    <message>
        <source>Extract anyway?</source>
        <translation>Vẫn giải nén?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Có</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Đổ&amp;i tên</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Hủy</translation>
    </message>
    <message>
        <source>Item already exists.</source>
        <comment>IED_ITEM_EXISTS</comment>
        <translation>Mục đã tồn tại.</translation>
    </message>
    <message>
        <source>Replace existing item?</source>
        <comment>IED_QUESTION_REPLACE</comment>
        <translation>Thay thế mục hiện có?</translation>
    </message>
</context>
<context>
    <name>CMoveFilesDlg</name>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to move this folder?</source>
        <comment>IDS_DD_SURE_MOVE_FOLDER</comment>
        <translation>Thư mục đã chọn ở chế độ chỉ đọc. 
Bạn có chắc muốn di chuyển thư mục này không?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to move this file?</source>
        <comment>IDS_DD_MOVE_FILE</comment>
        <translation>Tệp đã chọn ở chế độ chỉ đọc. 
Bạn có chắc muốn di chuyển tệp này không?</translation>
    </message>
</context>
<context>
    <name>CNewArchiveNameDlg</name>
    <message>
        <source>This archive already exists</source>
        <translation>Tệp nén này đã tồn tại</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Tên tệp:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Đã sửa đổi:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Kích thước:</translation>
    </message>
    <message>
        <source>Suggested name:</source>
        <translation>Tên đề xuất:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Thay thế</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Đổi tên</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>COpenActionDlg</name>
    <message>
        <source>Remember my choice and never ask again</source>
        <translation>Ghi nhớ lựa chọn và không hỏi lại</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Set default action...</source>
        <comment>IDS_OPENACTIONDLG_CPP_OA_LINK</comment>
        <translation>Đặt hành động mặc định...</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) selected</source>
        <translation>
            <numerusform>Đã chọn %n thư mục</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>Đã chọn %n tệp</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>Đã chọn %n mục</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archive(s) selected</source>
        <translation>
            <numerusform>Đã chọn %n tệp nén</numerusform>
        </translation>
    </message>
    <message>
        <source>Always extract to existing folder</source>
        <translation>Luôn giải nén vào thư mục có sẵn</translation>
    </message>
    <message>
        <source>View in Zq</source>
        <translation>Xem trong Zq</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Separate Folders</source>
        <translation>Các thư mục riêng</translation>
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
        <translation>Thư mục mới...</translation>
    </message>
    <message>
        <source>Existing folder...</source>
        <translation>Thư mục có sẵn...</translation>
    </message>
    <message>
        <source>Extract to </source>
        <translation>Giải nén vào </translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Tôi có thể lấy mật khẩu ở đâu?</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Cần mật khẩu</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <comment>IDS_PD_WRONG_PASSWORD</comment>
        <translation>Sai mật khẩu, hãy thử lại</translation>
    </message>
    <message>
        <source>Archive is password protected!</source>
        <comment>IDS_PD_PASSWORD_PROTECTED</comment>
        <translation>Tệp nén được bảo vệ bằng mật khẩu!</translation>
    </message>
    <message>
        <source>Archive name: </source>
        <comment>IDS_PD_FILENAME</comment>
        <translation>Tên tệp nén: </translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Tên tệp: </translation>
    </message>
</context>
<context>
    <name>CProgressDlgManager</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Không thể đọc hoặc ghi tệp</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Đã xảy ra sự cố và không thể mở tệp tiếp theo</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Đã xảy ra sự cố và không thể đọc tệp tiếp theo</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Đã xảy ra sự cố và không thể ghi tệp tiếp theo</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Đã dừng</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was left unchanged.</source>
        <translation>Tệp nén &quot;%1&quot; được giữ nguyên.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was not created.</source>
        <translation>Tệp nén &quot;%1&quot; chưa được tạo.</translation>
    </message>
    <message>
        <source>Files extracted to &quot;%1&quot; before the stop: %2</source>
        <translation>Số tệp đã giải nén vào &quot;%1&quot; trước khi dừng: %2</translation>
    </message>
    <message>
        <source>Files copied to &quot;%1&quot; before the stop: %2</source>
        <translation>Số tệp đã sao chép vào &quot;%1&quot; trước khi dừng: %2</translation>
    </message>
    <message>
        <source>Files moved to &quot;%1&quot; before the stop: %2</source>
        <translation>Số tệp đã di chuyển vào &quot;%1&quot; trước khi dừng: %2</translation>
    </message>
</context>
<context>
    <name>CRepackDlg</name>
    <message>
        <source>File in the archive has been changed.</source>
        <comment>IDS_RD_WARNING</comment>
        <translation>Một tệp trong tệp nén đã bị thay đổi.</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Tên tệp:</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <comment>IDS_RD_ARCNAME</comment>
        <translation>Tên tệp nén:</translation>
    </message>
    <message>
        <source>Would you like to save the edited file to the archive?</source>
        <comment>IDS_RD_REQUEST</comment>
        <translation>Bạn có muốn lưu tệp đã chỉnh sửa vào tệp nén không?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
</context>
<context>
    <name>CRepackProtectedDlg</name>
    <message>
        <source>This archive is password protected!</source>
        <translation>Tệp nén này được bảo vệ bằng mật khẩu!</translation>
    </message>
    <message>
        <source>Some files in this archive are protected with password.</source>
        <translation>Một số tệp trong tệp nén này được bảo vệ bằng mật khẩu.</translation>
    </message>
    <message>
        <source>Would you like to encrypt these new files you are going to add to the archive?</source>
        <translation>Bạn có muốn mã hóa các tệp mới sắp thêm vào tệp nén không?</translation>
    </message>
    <message>
        <source>Yes, and I want to use old password</source>
        <translation>Có, và tôi muốn dùng mật khẩu cũ</translation>
    </message>
    <message>
        <source>I want to re-encrypt all files with new password</source>
        <translation>Tôi muốn mã hóa lại tất cả tệp bằng mật khẩu mới</translation>
    </message>
    <message>
        <source>I want to add new files with their own password</source>
        <translation>Tôi muốn thêm tệp mới với mật khẩu riêng</translation>
    </message>
    <message>
        <source>Skip encryption, add files without protection</source>
        <translation>Bỏ qua mã hóa, thêm tệp không có bảo vệ</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Thêm mật khẩu</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Hiện mật khẩu</translation>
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
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Mật khẩu không đúng, chỉ chấp nhận ký tự Latinh</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Mật khẩu không được để trống</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Các ký tự của mật khẩu được chấp nhận</translation>
    </message>
</context>
<context>
    <name>CScrollImage</name>
    <message>
        <source>%1   [page %2 of %3]</source>
        <translation>%1   [trang %2 / %3]</translation>
    </message>
</context>
<context>
    <name>CShowModeButton</name>
    <message>
        <source>Show files in Zq</source>
        <comment>SFM_Zq_MANAGER</comment>
        <translation>Hiện tệp trong Zq</translation>
    </message>
    <message>
        <source>Show files in File Manager</source>
        <comment>SFM_FILE_MANAGER</comment>
        <translation>Hiện tệp trong trình quản lý tệp</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>Test archive</source>
        <translation>Kiểm tra tệp nén</translation>
    </message>
    <message>
        <source>Select another archive</source>
        <translation>Chọn tệp nén khác</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Duyệt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Checking archive...</source>
        <translation>Đang kiểm tra tệp nén...</translation>
    </message>
    <message>
        <source>File is not an archive or is broken.</source>
        <translation>Tệp không phải là tệp nén hoặc đã bị hỏng.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Mật khẩu không hợp lệ.</translation>
    </message>
    <message>
        <source>Seems like archive is ok.</source>
        <translation>Có vẻ tệp nén không có vấn đề.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read.</source>
        <translation>Tệp nén bị hỏng: không thể đọc &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read (%2).</source>
        <translation>Tệp nén bị hỏng: không thể đọc &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>Archive is damaged. Entries that cannot be read: %1.</source>
        <translation>Tệp nén bị hỏng. Các mục không thể đọc: %1.</translation>
    </message>
    <message>
        <source>Entries that cannot be read: %1.</source>
        <translation>Các mục không thể đọc: %1.</translation>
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
        <translation>Phương Tây</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Trung Âu</translation>
    </message>
    <message>
        <source>Southern European</source>
        <translation>Nam Âu</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Vùng Baltic</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>Bắc Âu</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>Tiếng Celt</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Tiếng Thổ Nhĩ Kỳ</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Tiếng Việt</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Kirin</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Tiếng Hy Lạp</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Tiếng Ả Rập</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Tiếng Do Thái</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tiếng Thái</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Tiếng Trung</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Tiếng Nhật</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Tiếng Hàn</translation>
    </message>
    <message>
        <source>Select codepage</source>
        <translation>Chọn bảng mã</translation>
    </message>
</context>
<context>
    <name>CUnarcMan</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Không thể đọc hoặc ghi tệp</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Đã xảy ra sự cố và không thể mở tệp tiếp theo</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Đã xảy ra sự cố và không thể đọc tệp tiếp theo</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Đã xảy ra sự cố và không thể ghi tệp tiếp theo</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Hủy bỏ</translation>
    </message>
</context>
<context>
    <name>CUpdateAvailableDlg</name>
    <message>
        <source>Zq update available</source>
        <translation>Có bản cập nhật Zq</translation>
    </message>
</context>
<context>
    <name>CUpdateChecker</name>
    <message>
        <source>No update server is set up for this installation.</source>
        <translation>Chưa thiết lập máy chủ cập nhật cho bản cài đặt này.</translation>
    </message>
    <message>
        <source>This build of Zq has no key to verify updates with.</source>
        <translation>Bản dựng Zq này không có khóa để xác minh bản cập nhật.</translation>
    </message>
    <message>
        <source>The update server did not answer within a second.</source>
        <translation>Máy chủ cập nhật không phản hồi trong vòng một giây.</translation>
    </message>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>Máy chủ cập nhật không phản hồi trong vòng %1 giây.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>Không thể kết nối tới máy chủ cập nhật (%1).</translation>
    </message>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation>Máy chủ cập nhật đã trả về trạng thái HTTP %1.</translation>
    </message>
    <message>
        <source>The update server&apos;s answer is not a signed update offer.</source>
        <translation>Phản hồi của máy chủ cập nhật không phải là đề nghị cập nhật có chữ ký.</translation>
    </message>
</context>
<context>
    <name>CUpdateDownloadedDlg</name>
    <message>
        <source>Zq update downloaded</source>
        <translation>Đã tải xuống bản cập nhật Zq</translation>
    </message>
</context>
<context>
    <name>CUpdateUnavailableDlg</name>
    <message>
        <source>Zq Update</source>
        <translation>Cập nhật Zq</translation>
    </message>
    <message>
        <source>You are using the latest version, update is not required.</source>
        <translation>Bạn đang dùng phiên bản mới nhất, không cần cập nhật.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>The check for updates could not be made.</source>
        <translation>Không thể kiểm tra cập nhật.</translation>
    </message>
</context>
<context>
    <name>CUpdater</name>
    <message>
        <source>The update cannot be downloaded: Zq cannot take the lock that keeps downloads apart. Your cache folder may not be yours alone, or another user may hold the lock.</source>
        <translation>Không thể tải bản cập nhật: Zq không thể giữ khóa giúp các lượt tải không chồng lên nhau. Thư mục bộ nhớ đệm của bạn có thể không chỉ thuộc về riêng bạn, hoặc một người dùng khác đang giữ khóa.</translation>
    </message>
</context>
<context>
    <name>CWelcomeDlg</name>
    <message>
        <source>Welcome</source>
        <translation>Chào mừng</translation>
    </message>
</context>
<context>
    <name>CZqFileIconProvider</name>
    <message>
        <source>Symbolic link to file</source>
        <translation>Liên kết tượng trưng tới tệp</translation>
    </message>
    <message>
        <source>Symbolic link to folder</source>
        <translation>Liên kết tượng trưng tới thư mục</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Tệp %1</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Thư mục</translation>
    </message>
    <message>
        <source>Zq archive</source>
        <translation>Tệp nén Zq</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Ổ đĩa</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Máy tính</translation>
    </message>
</context>
<context>
    <name>CZqPack</name>
    <message>
        <source>the volume size is too small for the list of the archive&apos;s contents, which must fit into the first volume: choose a volume size of at least %1 KB</source>
        <translation>kích thước phần chia quá nhỏ cho danh sách nội dung của tệp nén, vốn phải nằm gọn trong phần đầu tiên: hãy chọn kích thước phần chia ít nhất %1 KB</translation>
    </message>
</context>
<context>
    <name>CreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <translation>Tạo thư mục mới</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>Nhập tên thư mục mới:</translation>
    </message>
    <message>
        <source>Unable to create folder with current name. Please enter new name.</source>
        <translation>Không thể tạo thư mục với tên này. Vui lòng nhập tên mới.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Thư mục mới</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>ER</name>
    <message>
        <source>An error occurred during processing.</source>
        <translation>Đã xảy ra lỗi trong khi xử lý.</translation>
    </message>
    <message>
        <source>An exception occurred during processing.</source>
        <translation>Đã xảy ra ngoại lệ trong khi xử lý.</translation>
    </message>
    <message>
        <source>Archive is damaged or broken.</source>
        <translation>Kho lưu trữ bị hỏng.</translation>
    </message>
    <message>
        <source>File too big.</source>
        <translation>Tệp quá lớn.</translation>
    </message>
    <message>
        <source>Can&apos;t create archive file.</source>
        <translation>Không thể tạo tệp lưu trữ.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Sai mật khẩu.</translation>
    </message>
    <message>
        <source>Can&apos;t create file - access denied.</source>
        <translation>Không thể tạo tệp - truy cập bị từ chối.</translation>
    </message>
    <message>
        <source>Not enough free space on target disk.</source>
        <translation>Không đủ dung lượng trống trên ổ đĩa đích.</translation>
    </message>
    <message>
        <source>Archive version isn&apos;t supported by this version of Zq.
 Try to update Zq.</source>
        <translation>Phiên bản Zq này không hỗ trợ phiên bản kho lưu trữ này.
 Hãy cập nhật Zq.</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>Không thể đọc tệp</translation>
    </message>
    <message>
        <source>Can&apos;t write file</source>
        <translation>Không thể ghi tệp</translation>
    </message>
    <message>
        <source>Missing archive parts.</source>
        <translation>Thiếu các phần của kho lưu trữ.</translation>
    </message>
    <message>
        <source>Can&apos;t pack archive to itself.</source>
        <translation>Không thể nén kho lưu trữ vào chính nó.</translation>
    </message>
    <message>
        <source>This version does not support archiving of links.</source>
        <translation>Phiên bản này không hỗ trợ lưu trữ liên kết.</translation>
    </message>
    <message>
        <source>The file is empty. It might have been downloaded incorrectly.</source>
        <translation>Tệp trống. Có thể tệp đã được tải xuống không đúng.</translation>
    </message>
    <message>
        <source>The file looks like an HTML document instead of being an archive. It might have been downloaded incorrectly.</source>
        <translation>Tệp trông giống tài liệu HTML chứ không phải kho lưu trữ. Có thể tệp đã được tải xuống không đúng.</translation>
    </message>
    <message>
        <source>Can&apos;t create target directory.</source>
        <translation>Không thể tạo thư mục đích.</translation>
    </message>
    <message>
        <source>Can&apos;t create target file.</source>
        <translation>Không thể tạo tệp đích.</translation>
    </message>
    <message>
        <source>Can&apos;t move target file.</source>
        <translation>Không thể di chuyển tệp đích.</translation>
    </message>
    <message>
        <source>Broken alias target.</source>
        <translation>Đích của liên kết không tồn tại.</translation>
    </message>
    <message>
        <source>Can&apos;t delete target.</source>
        <translation>Không thể xóa đích.</translation>
    </message>
    <message>
        <source>Can&apos;t create empty archive.</source>
        <translation>Không thể tạo kho lưu trữ trống.</translation>
    </message>
    <message>
        <source>Can&apos;t extract encrypted RAR archive: RAR decryption isn&apos;t supported.</source>
        <translation>Không thể giải nén kho lưu trữ RAR được mã hóa: không hỗ trợ giải mã RAR.</translation>
    </message>
    <message>
        <source>This archive consists of several parts, each in separate file.</source>
        <translation>Kho lưu trữ này gồm nhiều phần, mỗi phần trong một tệp riêng.</translation>
    </message>
    <message>
        <source>Cannot find some parts of the archive.</source>
        <translation>Không tìm thấy một số phần của kho lưu trữ.</translation>
    </message>
    <message>
        <source>Try to find missing files and extract again.</source>
        <translation>Hãy tìm các tệp bị thiếu rồi giải nén lại.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Lỗi!</translation>
    </message>
    <message>
        <source>Cannot extract files from archive.</source>
        <translation>Không thể giải nén tệp từ kho lưu trữ.</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>Không thể mở kho lưu trữ.</translation>
    </message>
</context>
<context>
    <name>FileProperties</name>
    <message>
        <source>File Properties</source>
        <translation>Thuộc tính tệp</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Cơ bản</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Loại:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Vị trí:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Kích thước:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Chứa:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Ngày tạo:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Đã sửa đổi:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Truy cập:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Thuộc tính:</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Chỉ đọc</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ẩn</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>GuiQuestions</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be changed in &quot;%2&quot;: %3.</source>
        <translation>Không thể thay đổi tệp nén &quot;%1&quot; trong &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>Save the changed archive in another place?</source>
        <translation>Lưu tệp nén đã thay đổi vào nơi khác?</translation>
    </message>
    <message>
        <source>The archive cannot be changed</source>
        <translation>Không thể thay đổi tệp nén</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be saved in &quot;%2&quot;: %3.</source>
        <translation>Không thể lưu tệp nén &quot;%1&quot; vào &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>Choose another place?</source>
        <translation>Chọn nơi khác?</translation>
    </message>
    <message>
        <source>The archive cannot be saved</source>
        <translation>Không thể lưu tệp nén</translation>
    </message>
</context>
<context>
    <name>GuiUsage</name>
    <message>
        <source>Usage:</source>
        <translation>Cách dùng:</translation>
    </message>
    <message>
        <source>Opens the main window on the last location.</source>
        <translation>Mở cửa sổ chính tại vị trí gần nhất.</translation>
    </message>
    <message>
        <source>The same, with the welcome dialog.</source>
        <translation>Như trên, kèm hộp thoại chào mừng.</translation>
    </message>
    <message>
        <source>Applies the preferred open action to the file PATH; a folder opens in the main window.</source>
        <translation>Áp dụng hành động mở ưa thích cho tệp PATH; thư mục được mở trong cửa sổ chính.</translation>
    </message>
    <message>
        <source>Opens FILE in the main window.</source>
        <translation>Mở FILE trong cửa sổ chính.</translation>
    </message>
    <message>
        <source>Extracts the archives into DESTINATION; -SHOW opens it afterwards.</source>
        <translation>Giải nén các tệp lưu trữ vào DESTINATION; -SHOW mở nó sau đó.</translation>
    </message>
    <message>
        <source>Creates ARCHIVE from the sources.</source>
        <translation>Tạo ARCHIVE từ các nguồn.</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>Hiển thị văn bản này.</translation>
    </message>
    <message>
        <source>@LIST names a UTF-8 file with one path a line. Commands, options, /welcome and /view are matched in any letter case.</source>
        <translation>@LIST chỉ một tệp UTF-8 với mỗi dòng một đường dẫn. Lệnh, tùy chọn, /welcome và /view được nhận biết không phân biệt chữ hoa chữ thường.</translation>
    </message>
    <message>
        <source>An ARCHIVE or DESTINATION that begins with &quot;*&quot; is chosen in a dialog that starts with the rest.</source>
        <translation>ARCHIVE hoặc DESTINATION bắt đầu bằng &quot;*&quot; được chọn trong hộp thoại bắt đầu từ phần còn lại.</translation>
    </message>
</context>
<context>
    <name>ItemFailure</name>
    <message>
        <source>RAR decryption is not available</source>
        <translation>Không hỗ trợ giải mã RAR</translation>
    </message>
    <message>
        <source>the data of this entry is damaged (CRC or size mismatch)</source>
        <translation>dữ liệu của mục này bị hỏng (CRC hoặc kích thước không khớp)</translation>
    </message>
    <message>
        <source>cannot open an archive part</source>
        <translation>không thể mở một phần của tệp nén</translation>
    </message>
    <message>
        <source>archive part not open</source>
        <translation>phần của tệp nén chưa được mở</translation>
    </message>
    <message>
        <source>cannot read an archive part</source>
        <translation>không thể đọc một phần của tệp nén</translation>
    </message>
    <message>
        <source>damaged headers</source>
        <translation>phần đầu bị hỏng</translation>
    </message>
    <message>
        <source>its extended header cannot be read, so its own name is not known</source>
        <translation>không đọc được phần đầu mở rộng của nó nên không biết tên thật của nó</translation>
    </message>
    <message>
        <source>a sparse file of a pax archive is not extracted</source>
        <translation>tệp thưa của tệp nén pax không được giải nén</translation>
    </message>
    <message>
        <source>unsupported compression method</source>
        <translation>phương thức nén không được hỗ trợ</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>lỗi dữ liệu</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>lỗi CRC</translation>
    </message>
    <message>
        <source>its data is not in the archive</source>
        <translation>dữ liệu của nó không có trong tệp nén</translation>
    </message>
    <message>
        <source>unexpected end of data</source>
        <translation>dữ liệu kết thúc bất ngờ</translation>
    </message>
    <message>
        <source>data after the end of its data</source>
        <translation>có dữ liệu sau phần cuối dữ liệu của nó</translation>
    </message>
    <message>
        <source>its data is not what the archive says</source>
        <translation>dữ liệu của nó không khớp với thông tin trong tệp nén</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>sai mật khẩu</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>lỗi %1</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, which is outside what is extracted</source>
        <translation>nó liên kết tới &quot;%1&quot;, nằm ngoài phần được giải nén</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;: %2</source>
        <translation>nó liên kết tới &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, a file this extraction did not write</source>
        <translation>nó liên kết tới &quot;%1&quot;, một tệp mà lần giải nén này không ghi ra</translation>
    </message>
    <message>
        <source>self-linked directory</source>
        <translation>thư mục liên kết tới chính nó</translation>
    </message>
    <message>
        <source>%1 bytes read where the archive says %2</source>
        <translation>đã đọc %1 byte trong khi tệp nén ghi %2</translation>
    </message>
    <message>
        <source>its data overlaps that of &quot;%1&quot;</source>
        <translation>dữ liệu của nó chồng lên dữ liệu của &quot;%1&quot;</translation>
    </message>
    <message>
        <source>its local header names it &quot;%1&quot;</source>
        <translation>phần đầu cục bộ của nó đặt tên là &quot;%1&quot;</translation>
    </message>
    <message>
        <source>its data does not decode or fails its check</source>
        <translation>dữ liệu của nó không giải mã được hoặc không vượt qua kiểm tra</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored under the same name</source>
        <translation>&quot;%1&quot; được lưu dưới cùng tên</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>tên của nó chứa ký tự NUL</translation>
    </message>
    <message>
        <source>its path holds an empty name</source>
        <translation>đường dẫn của nó chứa một tên rỗng</translation>
    </message>
    <message>
        <source>its path leads outside the destination folder</source>
        <translation>đường dẫn của nó dẫn ra ngoài thư mục đích</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link out of the destination folder</source>
        <translation>đường dẫn của nó đi qua một liên kết tượng trưng ra ngoài thư mục đích</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link whose target does not exist</source>
        <translation>đường dẫn của nó đi qua một liên kết tượng trưng có đích không tồn tại</translation>
    </message>
    <message>
        <source>devices and FIFOs are not extracted</source>
        <translation>thiết bị và FIFO không được giải nén</translation>
    </message>
    <message>
        <source>an earlier item of the same name was extracted and is kept</source>
        <translation>một mục trước đó cùng tên đã được giải nén và được giữ lại</translation>
    </message>
    <message>
        <source>a folder holds the name</source>
        <translation>một thư mục đang mang tên này</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is a file that an earlier item was extracted to, which is kept</source>
        <translation>thư mục &quot;%1&quot; của nó là một tệp mà một mục trước đó đã được giải nén ra, và tệp đó được giữ lại</translation>
    </message>
    <message>
        <source>no password was given</source>
        <translation>không có mật khẩu nào được nhập</translation>
    </message>
    <message>
        <source>password verifier mismatch</source>
        <translation>giá trị xác minh mật khẩu không khớp</translation>
    </message>
    <message>
        <source>damaged data, or a wrong password</source>
        <translation>dữ liệu bị hỏng, hoặc sai mật khẩu</translation>
    </message>
    <message>
        <source>%1, or a wrong password</source>
        <translation>%1, hoặc sai mật khẩu</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>phần đầu bị hỏng</translation>
    </message>
    <message>
        <source>its extended header is damaged</source>
        <translation>phần đầu mở rộng của nó bị hỏng</translation>
    </message>
    <message>
        <source>no tar header before byte %1</source>
        <translation>không có phần đầu tar trước byte %1</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 tại byte %2</translation>
    </message>
    <message>
        <source>unexpected end of archive</source>
        <translation>kho lưu trữ kết thúc bất ngờ</translation>
    </message>
    <message>
        <source>unknown file type %1, not extracted</source>
        <translation>kiểu tệp không xác định %1, không giải nén</translation>
    </message>
    <message>
        <source>the start of the archive is missing</source>
        <translation>thiếu phần đầu của tệp nén</translation>
    </message>
</context>
<context>
    <name>MoveFilesDlg</name>
    <message>
        <source>Move</source>
        <translation>Di chuyển</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Bỏ qua</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Move all</source>
        <translation>Di chuyển tất cả</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Bỏ qua tất cả</translation>
    </message>
</context>
<context>
    <name>MyMain</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Không thể mở tệp.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Lối tắt này sẽ không còn hoạt động đúng và sẽ bị xóa khỏi danh sách tệp nén gần đây.</translation>
    </message>
    <message>
        <source>File or folder &quot;%1&quot; not found.</source>
        <translation>Không tìm thấy tệp hoặc thư mục &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>ZqManager: cannot connect to the X display &quot;%1&quot;.</source>
        <translation>ZqManager: không thể kết nối tới màn hình X &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>NewArchiveDlg</name>
    <message>
        <source>New archive parameters</source>
        <translation>Tham số tệp nén mới</translation>
    </message>
    <message>
        <source>Select archive name and options</source>
        <translation>Chọn tên và tùy chọn cho tệp nén</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Duyệt...</translation>
    </message>
    <message>
        <source>Archive format</source>
        <translation>Định dạng tệp nén</translation>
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
        <translation>Chia nhỏ tệp nén</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Thêm mật khẩu</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show symbols</source>
        <translation>Hiện ký tự</translation>
    </message>
    <message>
        <source>Compression mode</source>
        <translation>Chế độ nén</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Thêm tùy chọn</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Bắt đầu!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Zq Settings</source>
        <translation>Cài đặt Zq</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Archive Password</source>
        <translation>Mật khẩu tệp nén</translation>
    </message>
    <message>
        <source>This archive is password protected!</source>
        <translation>Tệp nén này được bảo vệ bằng mật khẩu!</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <translation>Tên tệp nén:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Tên tệp:</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Để tiếp tục, bạn cần hỏi người tạo tệp nén để lấy mật khẩu.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>hiện ký tự</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>PasswordVerifyDlg</name>
    <message>
        <source>Password verify</source>
        <translation>Xác nhận mật khẩu</translation>
    </message>
    <message>
        <source>Verify archive password</source>
        <translation>Xác nhận mật khẩu tệp nén</translation>
    </message>
    <message>
        <source>Entered text does not match archive password</source>
        <translation>Văn bản đã nhập không khớp với mật khẩu tệp nén</translation>
    </message>
    <message>
        <source>Please type the password again</source>
        <translation>Vui lòng nhập lại mật khẩu</translation>
    </message>
    <message>
        <source>This archive will be encrypted with password.</source>
        <translation>Tệp nén này sẽ được mã hóa bằng mật khẩu.</translation>
    </message>
    <message>
        <source>You will need to know the password to open the archive later.</source>
        <translation>Bạn sẽ cần biết mật khẩu để mở tệp nén sau này.</translation>
    </message>
    <message>
        <source>Please make sure you memorize or write it down somewhere.</source>
        <translation>Hãy nhớ kỹ hoặc ghi lại mật khẩu ở đâu đó.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Archives (</source>
        <translation>Tệp nén (</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tất cả tệp</translation>
    </message>
    <message>
        <source>Choose archive</source>
        <comment>IDS_TOOLS_CHOOSE_ARCHIVE</comment>
        <translation>Chọn tệp nén</translation>
    </message>
    <message>
        <source>bytes</source>
        <comment>IDS_BYTES</comment>
        <translation>byte</translation>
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
        <translation>Đang nén...</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <comment>IDS_BW_EXTRACTING</comment>
        <translation>Đang giải nén...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <comment>IDS_BW_COPYING</comment>
        <translation>Đang sao chép...</translation>
    </message>
    <message>
        <source>Moving...</source>
        <comment>IDS_BW_MOVING</comment>
        <translation>Đang di chuyển...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <comment>IDS_BW_DELETING</comment>
        <translation>Đang xóa...</translation>
    </message>
    <message>
        <source>Repacking...</source>
        <comment>IDS_BW_REPACKING</comment>
        <translation>Đang đóng gói lại...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_ARCHIVING_OF</comment>
        <translation>Đang nén (%1 / %2)...</translation>
    </message>
    <message>
        <source>Extracting (%1 of %2)...</source>
        <comment>IDS_BW_EXTRACTING_OF</comment>
        <translation>Đang giải nén (%1 / %2)...</translation>
    </message>
    <message>
        <source>Copying (%1 of %2)...</source>
        <comment>IDS_BW_COPYING_OF</comment>
        <translation>Đang sao chép (%1 / %2)...</translation>
    </message>
    <message>
        <source>Moving (%1 of %2)...</source>
        <comment>IDS_BW_MOVING_OF</comment>
        <translation>Đang di chuyển (%1 / %2)...</translation>
    </message>
    <message>
        <source>Deleting (%1 of %2)...</source>
        <comment>IDS_BW_DELETING_OF</comment>
        <translation>Đang xóa (%1 / %2)...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_REPACKING_OF</comment>
        <translation>Đang nén (%1 / %2)...</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_ARCHIVING_ONE</comment>
        <translation>Đang nén: %1</translation>
    </message>
    <message>
        <source>Extracting: %1</source>
        <comment>IDS_BW_EXTRACTING_ONE</comment>
        <translation>Đang giải nén: %1</translation>
    </message>
    <message>
        <source>Copying: %1</source>
        <comment>IDS_BW_COPYING_ONE</comment>
        <translation>Đang sao chép: %1</translation>
    </message>
    <message>
        <source>Moving: %1</source>
        <comment>IDS_BW_MOVING_ONE</comment>
        <translation>Đang di chuyển: %1</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <comment>IDS_BW_DELETING_ONE</comment>
        <translation>Đang xóa: %1</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_REPACKING_ONE</comment>
        <translation>Đang nén: %1</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <comment>IDS_BW_COMPRESSED_SIZE</comment>
        <translation>Kích thước sau khi nén:</translation>
    </message>
    <message>
        <source>Extracted size:</source>
        <comment>IDS_BW_EXTRACTED_SIZE</comment>
        <translation>Kích thước đã giải nén:</translation>
    </message>
    <message>
        <source>Copied size:</source>
        <comment>IDS_BW_COPIED_SIZE</comment>
        <translation>Kích thước đã sao chép:</translation>
    </message>
    <message>
        <source>Moved size:</source>
        <comment>IDS_BW_MOVED_SIZE</comment>
        <translation>Kích thước đã di chuyển:</translation>
    </message>
    <message>
        <source>Deleted size:</source>
        <comment>IDS_BW_DELETED_SIZE</comment>
        <translation>Kích thước đã xóa:</translation>
    </message>
    <message>
        <source>Repacked size:</source>
        <comment>IDS_BW_REPACKED_SIZE</comment>
        <translation>Kích thước đã đóng gói lại:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <comment>IDS_BW_ORIGINAL_SIZE</comment>
        <translation>Kích thước gốc:</translation>
    </message>
    <message>
        <source>Unpacked size:</source>
        <comment>IDS_UNPACKED_SIZE</comment>
        <translation>Kích thước khi giải nén:</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_ARCHIVENG_COMPLETED</comment>
        <translation>Đã nén xong</translation>
    </message>
    <message>
        <source>Extracting completed</source>
        <comment>IDS_BW_EXTRACTING_COMPLETED</comment>
        <translation>Đã giải nén xong</translation>
    </message>
    <message>
        <source>Copying completed</source>
        <comment>IDS_BW_COPYING_COMPLETED</comment>
        <translation>Đã sao chép xong</translation>
    </message>
    <message>
        <source>Moving completed</source>
        <comment>IDS_BW_MOVING_COMPLETED</comment>
        <translation>Đã di chuyển xong</translation>
    </message>
    <message>
        <source>Deleting completed</source>
        <comment>IDS_BW_DELETING_COMPLETED</comment>
        <translation>Đã xóa xong</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_REPACKING_COMPLETED</comment>
        <translation>Đã nén xong</translation>
    </message>
    <message>
        <source>Building files list</source>
        <comment>IDS_FCMW_BUILDING_FILES_LIST</comment>
        <translation>Đang lập danh sách tệp</translation>
    </message>
    <message>
        <source>byte</source>
        <comment>IDS_BYTE</comment>
        <translation>byte</translation>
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
        <translation>tệp đã thay đổi trong khi đọc</translation>
    </message>
</context>
<context>
    <name>SpecialFileKind</name>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>một đường ống có tên, không phải tệp thông thường</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>một socket, không phải tệp thông thường</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>một thiết bị ký tự, không phải tệp thông thường</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>một thiết bị khối, không phải tệp thông thường</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>không phải tệp thông thường</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>File name too long</source>
        <translation>Tên tệp quá dài</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Không có quyền truy cập</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Thao tác không được phép</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Thiết bị đã hết dung lượng</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Đã vượt quá hạn ngạch đĩa</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Hệ thống tệp chỉ đọc</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Không có tệp hoặc thư mục như vậy</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Không phải là thư mục</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Là một thư mục</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Tệp đã tồn tại</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Lỗi nhập/xuất</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Quá nhiều cấp liên kết tượng trưng</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Tệp quá lớn</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Đối số không hợp lệ</translation>
    </message>
</context>
<context>
    <name>USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg</name>
    <message>
        <source>&gt; 1 day</source>
        <comment>IDS_BPD_HUGE_TIME</comment>
        <translation>&gt; 1 ngày</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>IDS_BPD_CLOSE</comment>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>IDS_BPD_COMPLETED</comment>
        <translation>Hoàn tất</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Chưa ghi:</translation>
    </message>
    <message numerus="yes">
        <source>with %n error(s)</source>
        <translation>
            <numerusform>với %n lỗi</numerusform>
        </translation>
    </message>
    <message>
        <source>Calculating...</source>
        <comment>IDS_BPD_CALCULATING</comment>
        <translation>Đang tính...</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n phút</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n giờ</numerusform>
        </translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>IDS_PBD_RESUME</comment>
        <translation>Tiếp tục</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>IDS_BPD_PAUSE</comment>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <comment>IDS_BPD_ARE_YOU_SURE</comment>
        <translation>Bạn có chắc muốn hủy bỏ không?</translation>
    </message>
    <message>
        <source>Error extracting %1</source>
        <translation>Lỗi khi giải nén %1</translation>
    </message>
    <message>
        <source>Extraction error</source>
        <translation>Lỗi giải nén</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Cần mật khẩu</translation>
    </message>
    <message>
        <source>Finished with errors</source>
        <translation>Kết thúc có lỗi</translation>
    </message>
</context>
<context>
    <name>ZqARC</name>
    <message>
        <source>&amp;Open &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_OPEN</comment>
        <translation>&amp;Mở &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Extract &amp;here</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Giải nén tại &amp;đây</translation>
    </message>
    <message>
        <source>&amp;Extract to &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_TO</comment>
        <translation>&amp;Giải nén vào &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Extract to &amp;new folder...</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Giải nén vào thư mục &amp;mới...</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zip&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Tạo tệp nén &quot;%1.&amp;zip&quot;</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zq&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_Zq</comment>
        <translation>Tạo tệp nén &quot;%1.&amp;zq&quot;</translation>
    </message>
    <message>
        <source>Create custom &amp;archive...</source>
        <comment>IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE</comment>
        <translation>Tạo tệp nén tùy &amp;chỉnh...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>IDS_DRAG_DROP_COPY</comment>
        <translation>&amp;Sao chép</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <comment>IDS_DRAG_DROP_MOVE</comment>
        <translation>&amp;Di chuyển</translation>
    </message>
    <message>
        <source>Create &amp;shortcut here</source>
        <comment>IDS_DRAG_DROP_CREATE_LINK_HERE</comment>
        <translation>Tạo &amp;lối tắt tại đây</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Can&apos;t rename &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_CANNOTRENAME</comment>
        <translation>Không thể đổi tên &lt;</translation>
    </message>
    <message>
        <source>&gt; to &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_TO</comment>
        <translation>&gt; thành &lt;</translation>
    </message>
    <message>
        <source>&gt;.</source>
        <translation>&gt;.</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>IDS_Zq_ARC_CLASS_COMPUTER</comment>
        <translation>Máy tính</translation>
    </message>
    <message>
        <source>Devices</source>
        <comment>IDS_Zq_ARC_CLASS_DEVICES</comment>
        <translation>Thiết bị</translation>
    </message>
    <message>
        <source>Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files</source>
        <comment>IDS_STATUS_BAR_STR</comment>
        <translation>Đã chọn    %1    trong    %2    mục.        Tất cả:    %3    thư mục    %4   trong    %5    tệp</translation>
    </message>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Tôi có thể lấy mật khẩu ở đâu?</translation>
    </message>
    <message>
        <source>Choose files</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_FILES</comment>
        <translation>Chọn tệp</translation>
    </message>
    <message>
        <source>The archive the items were copied from cannot be opened.</source>
        <translation>Không thể mở tệp nén chứa các mục đã sao chép.</translation>
    </message>
    <message>
        <source>The copied items are no longer in the archive.</source>
        <translation>Các mục đã sao chép không còn trong tệp nén.</translation>
    </message>
    <message>
        <source>&amp;System menu</source>
        <comment>IDS_Zq_ARC_SYSTEM_MENU</comment>
        <translation>Menu &amp;hệ thống</translation>
    </message>
    <message>
        <source>Extract to separate folders</source>
        <comment>IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Giải nén vào các thư mục riêng</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCLASS</comment>
        <translation>Giải nén vào</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCALSS</comment>
        <translation>Giải nén vào</translation>
    </message>
    <message>
        <source>Choose extraction directory</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_EXTRACTION_DIR</comment>
        <translation>Chọn thư mục giải nén</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>IDS_ZqARCCLASS_NEW_FOLDER</comment>
        <translation>Thư mục mới</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>IDS_Zq_ARC_CLASS_WARNING</comment>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>No program could open the file.</source>
        <translation>Không có chương trình nào mở được tệp.</translation>
    </message>
    <message>
        <source>The file browser could not be started.</source>
        <translation>Không thể khởi động trình duyệt tệp.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Lỗi</translation>
    </message>
    <message>
        <source>The terminal could not be started.</source>
        <translation>Không thể khởi động terminal.</translation>
    </message>
    <message>
        <source>External editor is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_EDITOR_MISSING</comment>
        <translation>Chưa có trình chỉnh sửa bên ngoài. Bạn có muốn thiết lập ngay không?</translation>
    </message>
    <message>
        <source>External viewer is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_VIEWER_MISSING</comment>
        <translation>Chưa có trình xem bên ngoài. Bạn có muốn thiết lập ngay không?</translation>
    </message>
    <message>
        <source>The external editor could not be started.</source>
        <translation>Không thể khởi động trình chỉnh sửa bên ngoài.</translation>
    </message>
    <message>
        <source>The external viewer could not be started.</source>
        <translation>Không thể khởi động trình xem bên ngoài.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Không thể mở tệp.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Lối tắt này sẽ không còn hoạt động đúng và sẽ bị xóa khỏi danh sách tệp nén gần đây.</translation>
    </message>
    <message>
        <source>Path is not correct</source>
        <translation>Đường dẫn không đúng</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <comment>IDS_PDF_WRONG_PASSWORD</comment>
        <translation>Sai mật khẩu</translation>
    </message>
    <message>
        <source>Cannot open file, the password does not match</source>
        <comment>IDS_PDF_PASSWORD_DOES_NOT_MATCH</comment>
        <translation>Không thể mở tệp, mật khẩu không khớp</translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Tên tệp: </translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>IDS_PREVIEW_FILE_NAME</comment>
        <translation>Tên tệp:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <comment>IDS_PREVIEW_FOLDER_NAME</comment>
        <translation>Tên thư mục:</translation>
    </message>
    <message>
        <source>Save the new archive as</source>
        <translation>Lưu tệp nén mới thành</translation>
    </message>
    <message>
        <source>The changed file was not saved into the archive. Your changes are kept in &quot;%1&quot;; you will be asked again when you return to this window.</source>
        <comment>IDS_EDITED_FILE_NOT_SAVED</comment>
        <translation>Tệp đã thay đổi chưa được lưu vào tệp nén. Các thay đổi của bạn được giữ trong &quot;%1&quot;; bạn sẽ được hỏi lại khi quay lại cửa sổ này.</translation>
    </message>
    <message>
        <source>Extract</source>
        <comment>IDS_EXTRACT_ZqARCClass</comment>
        <translation>Giải nén</translation>
    </message>
    <message>
        <source>Extract %1 archives</source>
        <comment>IDS_EXTRACT_ITEMS</comment>
        <translation>Giải nén %1 tệp nén</translation>
    </message>
    <message>
        <source>Separate folders</source>
        <comment>IDS_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Các thư mục riêng</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>IDS_ACTIONS_ADD</comment>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>&amp;Add to archive</source>
        <comment>IDS_ACTIONS_ADD_TO_ARC</comment>
        <translation>Thêm vào tệp &amp;nén</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>IDS_MAIN_TOOL_BAR_ADD_ICON</comment>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <comment>IDS_CREATE_ARCHIVE_MENU_BAR</comment>
        <translation>Tạo tệp &amp;nén</translation>
    </message>
    <message>
        <source>Codepage: %1</source>
        <comment>IDS_Zq_ARC_CLASS_CODEPAGE</comment>
        <translation>Bảng mã: %1</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>IDS_SHOW_PREVIEW</comment>
        <translation>Hiện xem trước</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <comment>IDS_HIDE_PREVIEW</comment>
        <translation>Ẩn xem trước</translation>
    </message>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot;: the folder &quot;%2&quot; cannot be written.</source>
        <translation>Không thể tạo thư mục &quot;%1&quot;: không thể ghi vào thư mục &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Damaged entries: %1</source>
        <translation>Các mục bị hỏng: %1</translation>
    </message>
    <message>
        <source>Waiting for another operation on this archive to end</source>
        <translation>Đang chờ thao tác khác trên tệp nén này kết thúc</translation>
    </message>
    <message>
        <source>Another operation is using this archive</source>
        <translation>Một thao tác khác đang dùng tệp nén này</translation>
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
        <translation>Tên</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Kích thước</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Đã sửa đổi</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Loại</translation>
    </message>
    <message>
        <source>Packed</source>
        <translation>Đã nén</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>An toàn</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ẩn</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Giải nén</translation>
    </message>
    <message>
        <source>View as HTML</source>
        <translation>Xem dạng HTML</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Tên tệp:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <translation>Ngày sửa đổi:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Kích thước:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Xem trước</translation>
    </message>
    <message>
        <source>Auto-preview</source>
        <translation>Tự động xem trước</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Khởi chạy</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <translation>Sai mật khẩu, hãy thử lại</translation>
    </message>
    <message>
        <source>To continue you have to ask the PDF&apos;s creator for the password.</source>
        <translation>Để tiếp tục, bạn cần hỏi người tạo tệp PDF để lấy mật khẩu.</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Để tiếp tục, bạn cần hỏi người tạo tệp nén để lấy mật khẩu.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>hiện ký tự</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Đang tải...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Tệp</translation>
    </message>
    <message>
        <source>Recent archives</source>
        <translation>Tệp nén gần đây</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <translation>&amp;Lệnh</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>Giải nén vào</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Trợ &amp;giúp</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Thanh công cụ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Tạo</translation>
    </message>
    <message>
        <source>Create archive</source>
        <translation>Tạo tệp nén</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Extract Selected</source>
        <translation>Giải nén mục đã chọn</translation>
    </message>
    <message>
        <source>&amp;About Zq</source>
        <translation>&amp;Giới thiệu về Zq</translation>
    </message>
    <message>
        <source>About Zq</source>
        <translation>Giới thiệu về Zq</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>T&amp;hoát</translation>
    </message>
    <message>
        <source>&amp;Open archive</source>
        <translation>&amp;Mở tệp nén</translation>
    </message>
    <message>
        <source>Open archive</source>
        <translation>Mở tệp nén</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <translation>Tạo tệp &amp;nén</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>&amp;Giải nén</translation>
    </message>
    <message>
        <source>Extract archive</source>
        <translation>Giải nén tệp nén</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Liên kết tệp</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>&amp;Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Đổ&amp;i tên</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Đổi tên</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Xóa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>&amp;Create new folder</source>
        <translation>Tạ&amp;o thư mục mới</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Tạo thư mục mới</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>&amp;Chạy</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Chạy</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Cài đặt</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Phản hồi</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Gửi phản hồi</translation>
    </message>
    <message>
        <source>&amp;Tell us what you think</source>
        <translation>&amp;Cho chúng tôi biết ý kiến của bạn</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Cho chúng tôi biết ý kiến của bạn</translation>
    </message>
    <message>
        <source>Propertie&amp;s</source>
        <translation>Thuộc tín&amp;h</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Thuộc tính</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Sao chép</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cắ&amp;t</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cắt</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Dán</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>Ref&amp;resh</source>
        <translation>Làm mớ&amp;i</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Làm mới</translation>
    </message>
    <message>
        <source>Extract here</source>
        <translation>Giải nén tại đây</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Tùy chỉnh...</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Thư mục mới</translation>
    </message>
    <message>
        <source>Extract to new folder</source>
        <translation>Giải nén vào thư mục mới</translation>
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
        <translation>Hiện trong trình duyệt tệ&amp;p</translation>
    </message>
    <message>
        <source>Show in file browser</source>
        <translation>Hiện trong trình duyệt tệp</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Test archive</source>
        <translation>&amp;Kiểm tra tệp nén</translation>
    </message>
    <message>
        <source>Test archive</source>
        <translation>Kiểm tra tệp nén</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Calculate folder size</source>
        <translation>Tính kích thước thư mục</translation>
    </message>
    <message>
        <source>Name in Standard Folder</source>
        <translation>Tên trong thư mục chuẩn</translation>
    </message>
    <message>
        <source>Run conso&amp;le here</source>
        <translation>Chạy c&amp;onsole tại đây</translation>
    </message>
    <message>
        <source>Run console here</source>
        <translation>Chạy console tại đây</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Gửi phản hồi</translation>
    </message>
    <message>
        <source>Show Content</source>
        <translation>Hiện nội dung</translation>
    </message>
    <message>
        <source>Delete permane&amp;ntly</source>
        <translation>Xóa vĩnh viễ&amp;n</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Open in external viewer</source>
        <translation>Mở trong trình xem bên ngoài</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open in external editor</source>
        <translation>Mở trong trình chỉnh sửa bên ngoài</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Giải nén và bỏ qua lỗi</translation>
    </message>
    <message>
        <source>Create &amp;separate archive for each folder</source>
        <translation>Tạo tệp nén &amp;riêng cho mỗi thư mục</translation>
    </message>
    <message>
        <source>Create separate archives for each folder</source>
        <translation>Tạo tệp nén riêng cho mỗi thư mục</translation>
    </message>
    <message>
        <source>Extract to ...</source>
        <translation>Giải nén vào ...</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>Thư mục hiện tại</translation>
    </message>
    <message>
        <source>Extract to current folder</source>
        <translation>Giải nén vào thư mục hiện tại</translation>
    </message>
    <message>
        <source>Archive name folder</source>
        <translation>Thư mục theo tên tệp nén</translation>
    </message>
    <message>
        <source>Extract to custom folder</source>
        <translation>Giải nén vào thư mục tùy chỉnh</translation>
    </message>
    <message>
        <source>Extract to name</source>
        <translation>Giải nén vào thư mục theo tên</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <translation>Ẩn xem trước</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>EULA &amp;&amp; Privacy Policy</source>
        <translation>EULA &amp;&amp; Chính sách quyền riêng tư</translation>
    </message>
</context>
<context>
    <name>ZqDragMimeData</name>
    <message>
        <source>The drop was given up</source>
        <translation>Thao tác thả đã bị bỏ</translation>
    </message>
    <message>
        <source>The program the items were dropped on stopped waiting for them before they were extracted, and received none of them.</source>
        <translation>Chương trình nhận các mục được thả đã ngừng chờ trước khi chúng được giải nén và không nhận được mục nào.</translation>
    </message>
</context>
</TS>
