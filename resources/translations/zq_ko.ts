<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Zq</source>
        <translation>Zq 정보</translation>
    </message>
    <message>
        <source>Zq</source>
        <translation>Zq</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>BaseProgressDlg</name>
    <message>
        <source>Archiving...    Completed</source>
        <translation>압축 중...    완료</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>경과 시간:</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation>남은 시간:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>원래 크기:</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <translation>압축된 크기:</translation>
    </message>
    <message>
        <source>close this window when finished</source>
        <translation>완료되면 이 창 닫기</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>중단</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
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
        <translation>압축 파일</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>암호가 올바르지 않습니다. 라틴 문자만 사용할 수 있습니다</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>IDS_STORE</comment>
        <translation>저장만</translation>
    </message>
    <message>
        <source>Smart</source>
        <comment>IDS_SMART</comment>
        <translation>스마트</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>IDS_CLASSIC</comment>
        <translation>클래식</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>IDS_MAXIMUM</comment>
        <translation>최대</translation>
    </message>
    <message>
        <source>Ultra</source>
        <comment>IDS_ULTRA</comment>
        <translation>울트라</translation>
    </message>
    <message>
        <source>Size should be an integer between 64kb and 10^20 - 1.
You can use KB, MB, GB, TB postfixes.</source>
        <comment>IDS_SIZE_WARNING</comment>
        <translation>크기는 64kb에서 10^20 - 1 사이의 정수여야 합니다.
KB, MB, GB, TB 단위를 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Choose archive target directory</source>
        <comment>IDS_AD_CHOOSE_ARCHIVE_TARGET</comment>
        <translation>압축 파일을 저장할 폴더 선택</translation>
    </message>
    <message>
        <source>Less options</source>
        <comment>IDS_LESS_OPTIONS</comment>
        <translation>옵션 간단히</translation>
    </message>
    <message>
        <source>More options</source>
        <comment>IDS_MORE_OPTIONS</comment>
        <translation>추가 옵션</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Invalid size.
Note: volume size should be an integer
between 64kb and 10^20 - 1 bytes.</source>
        <comment>IDS_AD_INVALID_SIZE</comment>
        <translation>크기가 올바르지 않습니다.
참고: 볼륨 크기는 64kb에서
10^20 - 1바이트 사이의 정수여야 합니다.</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <comment>IDS_ARC_DLG_1</comment>
        <translation>암호가 올바르지 않습니다. 라틴 문자만 사용할 수 있습니다</translation>
    </message>
    <message>
        <source>This version of Zq does not support Unicode passwords for ZIP.</source>
        <comment>IDS_ARC_DLG_2</comment>
        <translation>이 버전의 Zq는 ZIP에서 유니코드 암호를 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>암호의 문자를 사용할 수 있습니다</translation>
    </message>
</context>
<context>
    <name>CArchiveContentWidget</name>
    <message>
        <source>Not-Protected</source>
        <translation>보호되지 않음</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>보호됨</translation>
    </message>
</context>
<context>
    <name>CArchiveRebuild</name>
    <message>
        <source>1 entry could not be read, the archive was left as it was</source>
        <translation>항목 1개를 읽을 수 없어 아카이브를 그대로 두었습니다</translation>
    </message>
    <message>
        <source>%1 entries could not be read, the archive was left as it was</source>
        <translation>항목 %1개를 읽을 수 없어 아카이브를 그대로 두었습니다</translation>
    </message>
    <message>
        <source>the archive was left as it was</source>
        <translation>아카이브를 그대로 두었습니다</translation>
    </message>
</context>
<context>
    <name>CAskRepackDlg</name>
    <message>
        <source>Cannot edit %1 archive</source>
        <translation>%1 압축 파일을 편집할 수 없습니다</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <translation>Rar 압축 파일은 수정하거나 편집할 수 없습니다.
이는 rar 라이선스에 따른 법적 제한입니다.
안타깝게도 저희가 할 수 있는 일이 없습니다.

대신 이 압축 파일을 .zq 또는 .zip으로 변환할 수 있으며
모든 변경 사항은 새 파일에 저장됩니다.</translation>
    </message>
    <message>
        <source>Save as .zq</source>
        <translation>.zq로 저장</translation>
    </message>
    <message>
        <source>Save as .zip</source>
        <translation>.zip으로 저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Cannot edit %1 archive</source>
        <comment>IDS_ASKREP_TITLE</comment>
        <translation>%1 압축 파일을 편집할 수 없습니다</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_DESCRIPTION</comment>
        <translation>Rar 압축 파일은 수정하거나 편집할 수 없습니다.
이는 rar 라이선스에 따른 법적 제한입니다.
안타깝게도 저희가 할 수 있는 일이 없습니다.

대신 이 압축 파일을 .zq 또는 .zip으로 변환할 수 있으며
모든 변경 사항은 새 파일에 저장됩니다.</translation>
    </message>
    <message>
        <source>%1 archive cannot be modified or edited.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_NOTRAR_DESCRIPTION</comment>
        <translation>%1 압축 파일은 수정하거나 편집할 수 없습니다.

대신 이 압축 파일을 .zq 또는 .zip으로 변환할 수 있으며
모든 변경 사항은 새 파일에 저장됩니다.</translation>
    </message>
</context>
<context>
    <name>CCmdProcessor</name>
    <message>
        <source>Choose extraction directory</source>
        <translation>압축을 풀 폴더 선택</translation>
    </message>
</context>
<context>
    <name>CCreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <comment>IDS_CREATE_NEW_FOLDER_TITLE</comment>
        <translation>새 폴더 만들기</translation>
    </message>
</context>
<context>
    <name>CDeleteFilesDlg</name>
    <message>
        <source>Are you sure you want to delete selected file?</source>
        <comment>IDS_DD_SURE_TO_DELETE_FILE</comment>
        <translation>선택한 파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected folder?</source>
        <comment>IDS_DD_DELETE_SEL_FOLDER</comment>
        <translation>선택한 폴더를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <comment>IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS</comment>
        <translation>선택한 항목을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Unable to delete file.</source>
        <comment>IDS_DD_UDELETE_FILE</comment>
        <translation>파일을 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to delete folder.</source>
        <comment>IDS_DD_UNDELETE_FOLDER</comment>
        <translation>폴더를 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to delete multiple items</source>
        <comment>IDS_DD_UNABLE_TO_DELETE_MUL_TEMS</comment>
        <translation>여러 항목을 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>Unable to move file to the trash.</source>
        <comment>IDS_DD_UNMOVE_TO_TRASH_FILE</comment>
        <translation>파일을 휴지통으로 이동할 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to move folder to the trash.</source>
        <comment>IDS_UN_MOVE_TO_TRASH</comment>
        <translation>폴더를 휴지통으로 이동할 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to move multiple items to trash</source>
        <comment>IDS_DD_UNABLE_TO_MOVE</comment>
        <translation>여러 항목을 휴지통으로 이동할 수 없습니다</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to delete this file?</source>
        <comment>IDS_DD_FILE_IS_READ_ONLY</comment>
        <translation>선택한 파일은 읽기 전용입니다. 
이 파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to delete this folder?</source>
        <comment>IDS_DD_SURE_DELETE_FOLDER</comment>
        <translation>선택한 폴더는 읽기 전용입니다. 
이 폴더를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to delete the selected items?</source>
        <comment>IDS_DD_READ_ONLY</comment>
        <translation>현재 항목은 읽기 전용입니다. 
선택한 항목을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to replace this file?</source>
        <comment>IDS_DD_REPLACE_FILE</comment>
        <translation>선택한 파일은 읽기 전용입니다. 
이 파일을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to replace this folder?</source>
        <comment>IDS_DD_SURE_REPLACE_FOLDER</comment>
        <translation>선택한 폴더는 읽기 전용입니다. 
이 폴더를 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to replace the selected items?</source>
        <comment>IDS_DD_READ_REPLACE</comment>
        <translation>현재 항목은 읽기 전용입니다. 
선택한 항목을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>IDS_DD_DELETE</comment>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <comment>IDS_DD_MOVE_TO_TRASH</comment>
        <translation>휴지통으로 이동</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DD_CANCEL</comment>
        <translation>취소</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>모두 건너뛰기</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>모두 바꾸기</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>This entry is a link</source>
        <comment>IDS_DD_THIS_ENTRY_LINK</comment>
        <translation>이 항목은 링크입니다</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_DD_COMPUTING</comment>
        <translation>계산 중...</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>폴더 이름:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>파일 이름:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <comment>IDS_DD_DATE_MODIFIED</comment>
        <translation>수정한 날짜:</translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>IDS_DD_SIZE</comment>
        <translation>크기:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <comment>IDS_DD_FILES_COUNT</comment>
        <translation>파일 수:</translation>
    </message>
    <message>
        <source>Folders count:</source>
        <comment>IDS_DD_FOLDERS_COUNT</comment>
        <translation>폴더 수:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <comment>IDS_DD_TOTAL_SIZE</comment>
        <translation>전체 크기:</translation>
    </message>
</context>
<context>
    <name>CDesktopOpener</name>
    <message>
        <source>xdg-open crashed</source>
        <translation>xdg-open이 비정상 종료되었습니다</translation>
    </message>
    <message>
        <source>xdg-open exited with code %1</source>
        <translation>xdg-open이 코드 %1(으)로 종료되었습니다</translation>
    </message>
</context>
<context>
    <name>CDirArchHelper</name>
    <message>
        <source>Computer</source>
        <comment>IDS_DIR_COMPUTER</comment>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>File System (%1)</source>
        <comment>IDS_DIR_FILE_SYSTEM</comment>
        <translation>파일 시스템(%1)</translation>
    </message>
    <message>
        <source>%1 Filesystem</source>
        <translation>%1 파일 시스템</translation>
    </message>
</context>
<context>
    <name>CDirArchItemModel</name>
    <message>
        <source>Name</source>
        <comment>IDS_DIR_NAME</comment>
        <translation>이름</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>IDS_DIR_SIZE</comment>
        <translation>크기</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>IDS_DIR_OTHER</comment>
        <translation>유형</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <comment>IDS_DIR_DATE_MODIFIED</comment>
        <translation>수정한 날짜</translation>
    </message>
</context>
<context>
    <name>CEncryptionWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Archive is partially encrypted.</source>
        <translation>압축 파일이 부분적으로 암호화되어 있습니다.</translation>
    </message>
    <message>
        <source>Some files in this archive are NOT password-protected.</source>
        <translation>이 압축 파일의 일부 파일은 암호로 보호되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Those files could have been added or replaced without proper authorization. </source>
        <translation>이 파일들은 적절한 권한 없이 추가되거나 교체되었을 수 있습니다. </translation>
    </message>
    <message>
        <source>They do not have secure icons and will be highlighted with red color.</source>
        <translation>이 파일들에는 보안 아이콘이 없으며 빨간색으로 강조 표시됩니다.</translation>
    </message>
    <message>
        <source>Thanks for the warning, continue</source>
        <translation>경고를 확인했습니다. 계속</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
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
        <translation>오류</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>오류를 무시하고 압축 풀기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Show as HTML</source>
        <comment>IDS_PD_HTML</comment>
        <translation>HTML로 보기</translation>
    </message>
</context>
<context>
    <name>CFilePropertiesWindow</name>
    <message>
        <source>properties</source>
        <comment>IDS_FP_PROPERTIES</comment>
        <translation>속성</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_FP_COMPUTING</comment>
        <translation>계산 중...</translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>IDS_FP_DRIVE</comment>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_FOLDER</comment>
        <translation>파일 폴더</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_PRPERTIES</comment>
        <translation>파일 폴더</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>IDS_FP_FILE</comment>
        <translation>%1 파일</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>파일 %Ln개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>폴더 %Ln개</numerusform>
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
        <translation>파일이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>New file:</source>
        <translation>새 파일:</translation>
    </message>
    <message>
        <source>Original file:</source>
        <translation>원래 파일:</translation>
    </message>
    <message>
        <source>Replace original file 
with new one</source>
        <translation>원래 파일을 
새 파일로 바꾸기</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>모두 바꾸기</translation>
    </message>
    <message>
        <source>Keep original file 
and skip new</source>
        <translation>원래 파일을 유지하고 
새 파일 건너뛰기</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>모두 건너뛰기</translation>
    </message>
    <message>
        <source>Keep original file 
and rename new</source>
        <translation>원래 파일을 유지하고 
새 파일 이름 바꾸기</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Rename all</source>
        <translation>모두 이름 바꾸기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Folder with same name already exists</source>
        <comment>IDS_FRD_DIR_HEADER</comment>
        <translation>같은 이름의 폴더가 이미 있습니다</translation>
    </message>
    <message>
        <source>Original folder:</source>
        <comment>IDS_FDR_DIR_ORIGINAL_FILE</comment>
        <translation>원래 폴더:</translation>
    </message>
    <message>
        <source>Replace original folder 
with new file</source>
        <comment>IDS_FRD_DIR_REPLACE_LABEL</comment>
        <translation>원래 폴더를 
새 파일로 바꾸기</translation>
    </message>
    <message>
        <source>Keep original folder 
and skip new file</source>
        <comment>IDS_FRD_DIR_KEEP_LABEL</comment>
        <translation>원래 폴더를 유지하고 
새 파일 건너뛰기</translation>
    </message>
    <message>
        <source>Keep original folder 
and rename new file</source>
        <comment>IDS_FRD_DIR_RENAME_LABEL</comment>
        <translation>원래 폴더를 유지하고 
새 파일 이름 바꾸기</translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>Zq Help</source>
        <translation>Zq 도움말</translation>
    </message>
</context>
<context>
    <name>CItemExistsDlg</name>
    <message>
        <source>Are you sure?</source>
        <translation>계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>폴더 이름</translation>
    </message>
    <message>
        <source>Folder already exists.</source>
        <translation>폴더가 이미 있습니다.</translation>
    </message>
    <message>
        <source>Extract anyway?</source>
        <translation>그래도 압축을 푸시겠습니까?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>이름 바꾸기(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Item already exists.</source>
        <comment>IED_ITEM_EXISTS</comment>
        <translation>항목이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Replace existing item?</source>
        <comment>IED_QUESTION_REPLACE</comment>
        <translation>기존 항목을 바꾸시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CMoveFilesDlg</name>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to move this folder?</source>
        <comment>IDS_DD_SURE_MOVE_FOLDER</comment>
        <translation>선택한 폴더는 읽기 전용입니다. 
이 폴더를 이동하시겠습니까?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to move this file?</source>
        <comment>IDS_DD_MOVE_FILE</comment>
        <translation>선택한 파일은 읽기 전용입니다. 
이 파일을 이동하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CNewArchiveNameDlg</name>
    <message>
        <source>This archive already exists</source>
        <translation>이 압축 파일이 이미 있습니다</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>파일 이름:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>수정한 날짜:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>크기:</translation>
    </message>
    <message>
        <source>Suggested name:</source>
        <translation>제안된 이름:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>COpenActionDlg</name>
    <message>
        <source>Remember my choice and never ask again</source>
        <translation>선택을 기억하고 다시 묻지 않기</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Set default action...</source>
        <comment>IDS_OPENACTIONDLG_CPP_OA_LINK</comment>
        <translation>기본 동작 설정...</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) selected</source>
        <translation>
            <numerusform>폴더 %n개 선택됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>파일 %n개 선택됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>항목 %n개 선택됨</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archive(s) selected</source>
        <translation>
            <numerusform>압축 파일 %n개 선택됨</numerusform>
        </translation>
    </message>
    <message>
        <source>Always extract to existing folder</source>
        <translation>항상 기존 폴더에 풀기</translation>
    </message>
    <message>
        <source>View in Zq</source>
        <translation>Zq에서 보기</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Separate Folders</source>
        <translation>개별 폴더</translation>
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
        <translation>새 폴더...</translation>
    </message>
    <message>
        <source>Existing folder...</source>
        <translation>기존 폴더...</translation>
    </message>
    <message>
        <source>Extract to </source>
        <translation>다른 위치에 풀기 </translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>암호는 어디에서 얻을 수 있나요?</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>암호 필요</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <comment>IDS_PD_WRONG_PASSWORD</comment>
        <translation>암호가 올바르지 않습니다. 다시 시도하십시오</translation>
    </message>
    <message>
        <source>Archive is password protected!</source>
        <comment>IDS_PD_PASSWORD_PROTECTED</comment>
        <translation>압축 파일이 암호로 보호되어 있습니다!</translation>
    </message>
    <message>
        <source>Archive name: </source>
        <comment>IDS_PD_FILENAME</comment>
        <translation>압축 파일 이름: </translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>파일 이름: </translation>
    </message>
</context>
<context>
    <name>CProgressDlgManager</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>파일을 읽거나 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>문제가 발생하여 다음 파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>문제가 발생하여 다음 파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>문제가 발생하여 다음 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>중지됨</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was left unchanged.</source>
        <translation>아카이브 &quot;%1&quot;은(는) 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was not created.</source>
        <translation>아카이브 &quot;%1&quot;이(가) 만들어지지 않았습니다.</translation>
    </message>
    <message>
        <source>Files extracted to &quot;%1&quot; before the stop: %2</source>
        <translation>중지 전에 &quot;%1&quot;에 압축 해제된 파일: %2</translation>
    </message>
    <message>
        <source>Files copied to &quot;%1&quot; before the stop: %2</source>
        <translation>중지 전에 &quot;%1&quot;에 복사된 파일: %2</translation>
    </message>
    <message>
        <source>Files moved to &quot;%1&quot; before the stop: %2</source>
        <translation>중지 전에 &quot;%1&quot;(으)로 이동된 파일: %2</translation>
    </message>
</context>
<context>
    <name>CRepackDlg</name>
    <message>
        <source>File in the archive has been changed.</source>
        <comment>IDS_RD_WARNING</comment>
        <translation>압축 파일 안의 파일이 변경되었습니다.</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>파일 이름:</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <comment>IDS_RD_ARCNAME</comment>
        <translation>압축 파일 이름:</translation>
    </message>
    <message>
        <source>Would you like to save the edited file to the archive?</source>
        <comment>IDS_RD_REQUEST</comment>
        <translation>편집한 파일을 압축 파일에 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>CRepackProtectedDlg</name>
    <message>
        <source>This archive is password protected!</source>
        <translation>이 압축 파일은 암호로 보호되어 있습니다!</translation>
    </message>
    <message>
        <source>Some files in this archive are protected with password.</source>
        <translation>이 압축 파일의 일부 파일은 암호로 보호되어 있습니다.</translation>
    </message>
    <message>
        <source>Would you like to encrypt these new files you are going to add to the archive?</source>
        <translation>압축 파일에 추가할 새 파일을 암호화하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes, and I want to use old password</source>
        <translation>예, 이전 암호를 사용합니다</translation>
    </message>
    <message>
        <source>I want to re-encrypt all files with new password</source>
        <translation>모든 파일을 새 암호로 다시 암호화합니다</translation>
    </message>
    <message>
        <source>I want to add new files with their own password</source>
        <translation>새 파일을 별도의 암호로 추가합니다</translation>
    </message>
    <message>
        <source>Skip encryption, add files without protection</source>
        <translation>암호화하지 않고 보호 없이 파일을 추가합니다</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>암호 추가</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>암호 표시</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>암호가 올바르지 않습니다. 라틴 문자만 사용할 수 있습니다</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>암호는 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>암호의 문자를 사용할 수 있습니다</translation>
    </message>
</context>
<context>
    <name>CScrollImage</name>
    <message>
        <source>%1   [page %2 of %3]</source>
        <translation>%1   [%3페이지 중 %2페이지]</translation>
    </message>
</context>
<context>
    <name>CShowModeButton</name>
    <message>
        <source>Show files in Zq</source>
        <comment>SFM_Zq_MANAGER</comment>
        <translation>Zq에서 파일 표시</translation>
    </message>
    <message>
        <source>Show files in File Manager</source>
        <comment>SFM_FILE_MANAGER</comment>
        <translation>파일 관리자에서 파일 표시</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>Test archive</source>
        <translation>압축 파일 테스트</translation>
    </message>
    <message>
        <source>Select another archive</source>
        <translation>다른 압축 파일 선택</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>찾아보기...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Checking archive...</source>
        <translation>압축 파일 확인 중...</translation>
    </message>
    <message>
        <source>File is not an archive or is broken.</source>
        <translation>파일이 압축 파일이 아니거나 손상되었습니다.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>암호가 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Seems like archive is ok.</source>
        <translation>압축 파일에 문제가 없는 것 같습니다.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read.</source>
        <translation>압축 파일이 손상되었습니다: &quot;%1&quot;을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read (%2).</source>
        <translation>압축 파일이 손상되었습니다: &quot;%1&quot;을(를) 읽을 수 없습니다(%2).</translation>
    </message>
    <message>
        <source>Archive is damaged. Entries that cannot be read: %1.</source>
        <translation>압축 파일이 손상되었습니다. 읽을 수 없는 항목: %1.</translation>
    </message>
    <message>
        <source>Entries that cannot be read: %1.</source>
        <translation>읽을 수 없는 항목: %1.</translation>
    </message>
</context>
<context>
    <name>CTextCodecMenuBuilder</name>
    <message>
        <source>Unicode</source>
        <translation>유니코드</translation>
    </message>
    <message>
        <source>Western</source>
        <translation>서유럽어</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>중앙 유럽어</translation>
    </message>
    <message>
        <source>Southern European</source>
        <translation>남유럽어</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>발트어</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>북유럽어</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>켈트어</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>터키어</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>베트남어</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>키릴 자모</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>그리스어</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>아랍어</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>히브리어</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>태국어</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>중국어</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Select codepage</source>
        <translation>코드 페이지 선택</translation>
    </message>
</context>
<context>
    <name>CUnarcMan</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>파일을 읽거나 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>문제가 발생하여 다음 파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>문제가 발생하여 다음 파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>문제가 발생하여 다음 파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>중단</translation>
    </message>
</context>
<context>
    <name>CUpdateAvailableDlg</name>
    <message>
        <source>Zq update available</source>
        <translation>Zq 업데이트 사용 가능</translation>
    </message>
</context>
<context>
    <name>CUpdateChecker</name>
    <message>
        <source>No update server is set up for this installation.</source>
        <translation>이 설치에는 업데이트 서버가 설정되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>This build of Zq has no key to verify updates with.</source>
        <translation>이 Zq 빌드에는 업데이트를 확인할 키가 없습니다.</translation>
    </message>
    <message>
        <source>The update server did not answer within a second.</source>
        <translation>업데이트 서버가 1초 안에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>업데이트 서버가 %1초 안에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>업데이트 서버에 연결할 수 없습니다(%1).</translation>
    </message>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation>업데이트 서버가 HTTP 상태 %1(으)로 응답했습니다.</translation>
    </message>
    <message>
        <source>The update server&apos;s answer is not a signed update offer.</source>
        <translation>업데이트 서버의 응답이 서명된 업데이트 제안이 아닙니다.</translation>
    </message>
</context>
<context>
    <name>CUpdateDownloadedDlg</name>
    <message>
        <source>Zq update downloaded</source>
        <translation>Zq 업데이트 다운로드됨</translation>
    </message>
</context>
<context>
    <name>CUpdateUnavailableDlg</name>
    <message>
        <source>Zq Update</source>
        <translation>Zq 업데이트</translation>
    </message>
    <message>
        <source>You are using the latest version, update is not required.</source>
        <translation>최신 버전을 사용하고 있습니다. 업데이트가 필요하지 않습니다.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>The check for updates could not be made.</source>
        <translation>업데이트를 확인할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>CUpdater</name>
    <message>
        <source>The update cannot be downloaded: Zq cannot take the lock that keeps downloads apart. Your cache folder may not be yours alone, or another user may hold the lock.</source>
        <translation>업데이트를 다운로드할 수 없습니다: Zq가 다운로드끼리 겹치지 않게 하는 잠금을 얻을 수 없습니다. 캐시 폴더가 본인 전용이 아니거나 다른 사용자가 잠금을 가지고 있을 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>CWelcomeDlg</name>
    <message>
        <source>Welcome</source>
        <translation>환영합니다</translation>
    </message>
</context>
<context>
    <name>CZqFileIconProvider</name>
    <message>
        <source>Symbolic link to file</source>
        <translation>파일에 대한 심볼릭 링크</translation>
    </message>
    <message>
        <source>Symbolic link to folder</source>
        <translation>폴더에 대한 심볼릭 링크</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 파일</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Zq archive</source>
        <translation>Zq 압축 파일</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>컴퓨터</translation>
    </message>
</context>
<context>
    <name>CZqPack</name>
    <message>
        <source>the volume size is too small for the list of the archive&apos;s contents, which must fit into the first volume: choose a volume size of at least %1 KB</source>
        <translation>볼륨 크기가 너무 작아 첫 번째 볼륨에 들어가야 하는 압축 파일 내용 목록이 들어가지 않습니다: 볼륨 크기를 %1 KB 이상으로 선택하십시오</translation>
    </message>
</context>
<context>
    <name>CreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <translation>새 폴더 만들기</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>새 폴더 이름을 입력하십시오:</translation>
    </message>
    <message>
        <source>Unable to create folder with current name. Please enter new name.</source>
        <translation>이 이름으로 폴더를 만들 수 없습니다. 다른 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>ER</name>
    <message>
        <source>An error occurred during processing.</source>
        <translation>처리 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>An exception occurred during processing.</source>
        <translation>처리 중 예외가 발생했습니다.</translation>
    </message>
    <message>
        <source>Archive is damaged or broken.</source>
        <translation>아카이브가 손상되었습니다.</translation>
    </message>
    <message>
        <source>File too big.</source>
        <translation>파일이 너무 큽니다.</translation>
    </message>
    <message>
        <source>Can&apos;t create archive file.</source>
        <translation>아카이브 파일을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>암호가 틀렸습니다.</translation>
    </message>
    <message>
        <source>Can&apos;t create file - access denied.</source>
        <translation>파일을 만들 수 없습니다 - 액세스가 거부되었습니다.</translation>
    </message>
    <message>
        <source>Not enough free space on target disk.</source>
        <translation>대상 디스크의 여유 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>Archive version isn&apos;t supported by this version of Zq.
 Try to update Zq.</source>
        <translation>이 버전의 Zq는 이 아카이브 버전을 지원하지 않습니다.
 Zq를 업데이트하세요.</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Can&apos;t write file</source>
        <translation>파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Missing archive parts.</source>
        <translation>아카이브의 일부가 없습니다.</translation>
    </message>
    <message>
        <source>Can&apos;t pack archive to itself.</source>
        <translation>아카이브를 자기 자신 안에 압축할 수 없습니다.</translation>
    </message>
    <message>
        <source>This version does not support archiving of links.</source>
        <translation>이 버전은 링크 보관을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>The file is empty. It might have been downloaded incorrectly.</source>
        <translation>파일이 비어 있습니다. 잘못 다운로드되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>The file looks like an HTML document instead of being an archive. It might have been downloaded incorrectly.</source>
        <translation>파일이 아카이브가 아니라 HTML 문서로 보입니다. 잘못 다운로드되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>Can&apos;t create target directory.</source>
        <translation>대상 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Can&apos;t create target file.</source>
        <translation>대상 파일을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Can&apos;t move target file.</source>
        <translation>대상 파일을 이동할 수 없습니다.</translation>
    </message>
    <message>
        <source>Broken alias target.</source>
        <translation>링크 대상이 없습니다.</translation>
    </message>
    <message>
        <source>Can&apos;t delete target.</source>
        <translation>대상을 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Can&apos;t create empty archive.</source>
        <translation>빈 아카이브는 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Can&apos;t extract encrypted RAR archive: RAR decryption isn&apos;t supported.</source>
        <translation>암호화된 RAR 아카이브를 풀 수 없습니다: RAR 암호 해독은 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>This archive consists of several parts, each in separate file.</source>
        <translation>이 아카이브는 각각 별도의 파일로 된 여러 부분으로 구성되어 있습니다.</translation>
    </message>
    <message>
        <source>Cannot find some parts of the archive.</source>
        <translation>아카이브의 일부 부분을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Try to find missing files and extract again.</source>
        <translation>없는 파일을 찾은 다음 다시 압축을 푸세요.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>오류!</translation>
    </message>
    <message>
        <source>Cannot extract files from archive.</source>
        <translation>아카이브에서 파일을 풀 수 없습니다.</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>아카이브를 열 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>FileProperties</name>
    <message>
        <source>File Properties</source>
        <translation>파일 속성</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>유형:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>위치:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>크기:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>내용:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>만든 날짜:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>수정한 날짜:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>액세스한 날짜:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>특성:</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>읽기 전용</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>숨김</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>GuiQuestions</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be changed in &quot;%2&quot;: %3.</source>
        <translation>압축 파일 &quot;%1&quot;을(를) &quot;%2&quot;에서 변경할 수 없습니다: %3.</translation>
    </message>
    <message>
        <source>Save the changed archive in another place?</source>
        <translation>변경된 압축 파일을 다른 위치에 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>The archive cannot be changed</source>
        <translation>압축 파일을 변경할 수 없습니다</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be saved in &quot;%2&quot;: %3.</source>
        <translation>압축 파일 &quot;%1&quot;을(를) &quot;%2&quot;에 저장할 수 없습니다: %3.</translation>
    </message>
    <message>
        <source>Choose another place?</source>
        <translation>다른 위치를 선택하시겠습니까?</translation>
    </message>
    <message>
        <source>The archive cannot be saved</source>
        <translation>압축 파일을 저장할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>GuiUsage</name>
    <message>
        <source>Usage:</source>
        <translation>사용법:</translation>
    </message>
    <message>
        <source>Opens the main window on the last location.</source>
        <translation>마지막 위치에서 기본 창을 엽니다.</translation>
    </message>
    <message>
        <source>The same, with the welcome dialog.</source>
        <translation>위와 같으며 환영 대화 상자를 표시합니다.</translation>
    </message>
    <message>
        <source>Applies the preferred open action to the file PATH; a folder opens in the main window.</source>
        <translation>기본 열기 동작을 파일 PATH에 적용합니다. 폴더는 기본 창에서 열립니다.</translation>
    </message>
    <message>
        <source>Opens FILE in the main window.</source>
        <translation>FILE을 기본 창에서 엽니다.</translation>
    </message>
    <message>
        <source>Extracts the archives into DESTINATION; -SHOW opens it afterwards.</source>
        <translation>압축 파일을 DESTINATION에 풉니다. -SHOW는 그 후에 그곳을 엽니다.</translation>
    </message>
    <message>
        <source>Creates ARCHIVE from the sources.</source>
        <translation>원본에서 ARCHIVE를 만듭니다.</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>이 텍스트를 표시합니다.</translation>
    </message>
    <message>
        <source>@LIST names a UTF-8 file with one path a line. Commands, options, /welcome and /view are matched in any letter case.</source>
        <translation>@LIST는 한 줄에 경로 하나가 있는 UTF-8 파일을 가리킵니다. 명령, 옵션, /welcome 및 /view는 대소문자를 구분하지 않고 인식됩니다.</translation>
    </message>
    <message>
        <source>An ARCHIVE or DESTINATION that begins with &quot;*&quot; is chosen in a dialog that starts with the rest.</source>
        <translation>&quot;*&quot;로 시작하는 ARCHIVE 또는 DESTINATION은 나머지 부분에서 시작하는 대화 상자에서 선택합니다.</translation>
    </message>
</context>
<context>
    <name>ItemFailure</name>
    <message>
        <source>RAR decryption is not available</source>
        <translation>RAR 암호 해독을 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>the data of this entry is damaged (CRC or size mismatch)</source>
        <translation>이 항목의 데이터가 손상되었습니다 (CRC 또는 크기 불일치)</translation>
    </message>
    <message>
        <source>cannot open an archive part</source>
        <translation>아카이브 분할 파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>archive part not open</source>
        <translation>아카이브 분할 파일이 열려 있지 않습니다</translation>
    </message>
    <message>
        <source>cannot read an archive part</source>
        <translation>아카이브 분할 파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>damaged headers</source>
        <translation>헤더가 손상됨</translation>
    </message>
    <message>
        <source>its extended header cannot be read, so its own name is not known</source>
        <translation>확장 헤더를 읽을 수 없어 원래 이름을 알 수 없습니다</translation>
    </message>
    <message>
        <source>a sparse file of a pax archive is not extracted</source>
        <translation>pax 아카이브의 스파스 파일은 압축을 풀지 않습니다</translation>
    </message>
    <message>
        <source>unsupported compression method</source>
        <translation>지원되지 않는 압축 방식</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>데이터 오류</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>CRC 오류</translation>
    </message>
    <message>
        <source>its data is not in the archive</source>
        <translation>데이터가 아카이브에 없습니다</translation>
    </message>
    <message>
        <source>unexpected end of data</source>
        <translation>데이터가 예기치 않게 끝남</translation>
    </message>
    <message>
        <source>data after the end of its data</source>
        <translation>데이터 끝 뒤에 데이터가 더 있습니다</translation>
    </message>
    <message>
        <source>its data is not what the archive says</source>
        <translation>데이터가 아카이브에 기록된 것과 다릅니다</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>잘못된 암호</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>오류 %1</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, which is outside what is extracted</source>
        <translation>&quot;%1&quot;에 연결되어 있으며 이는 압축을 푸는 범위 밖에 있습니다</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;에 연결됨: %2</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, a file this extraction did not write</source>
        <translation>&quot;%1&quot;에 연결되어 있으며 이 압축 풀기에서 쓴 파일이 아닙니다</translation>
    </message>
    <message>
        <source>self-linked directory</source>
        <translation>자기 자신에 연결된 폴더</translation>
    </message>
    <message>
        <source>%1 bytes read where the archive says %2</source>
        <translation>%1바이트를 읽었지만 아카이브에는 %2(으)로 기록되어 있습니다</translation>
    </message>
    <message>
        <source>its data overlaps that of &quot;%1&quot;</source>
        <translation>데이터가 &quot;%1&quot;의 데이터와 겹칩니다</translation>
    </message>
    <message>
        <source>its local header names it &quot;%1&quot;</source>
        <translation>로컬 헤더에는 이름이 &quot;%1&quot;(으)로 되어 있습니다</translation>
    </message>
    <message>
        <source>its data does not decode or fails its check</source>
        <translation>데이터를 디코딩할 수 없거나 검사에 실패했습니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored under the same name</source>
        <translation>&quot;%1&quot;이(가) 같은 이름으로 저장되어 있습니다</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>이름에 NUL 문자가 있습니다</translation>
    </message>
    <message>
        <source>its path holds an empty name</source>
        <translation>경로에 빈 이름이 있습니다</translation>
    </message>
    <message>
        <source>its path leads outside the destination folder</source>
        <translation>경로가 대상 폴더 밖을 가리킵니다</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link out of the destination folder</source>
        <translation>경로가 심볼릭 링크를 거쳐 대상 폴더 밖을 가리킵니다</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link whose target does not exist</source>
        <translation>경로가 대상이 없는 심볼릭 링크를 거칩니다</translation>
    </message>
    <message>
        <source>devices and FIFOs are not extracted</source>
        <translation>장치와 FIFO는 압축을 풀지 않습니다</translation>
    </message>
    <message>
        <source>an earlier item of the same name was extracted and is kept</source>
        <translation>같은 이름의 앞 항목이 이미 풀렸으며 그대로 유지됩니다</translation>
    </message>
    <message>
        <source>a folder holds the name</source>
        <translation>같은 이름의 폴더가 있습니다</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is a file that an earlier item was extracted to, which is kept</source>
        <translation>폴더 &quot;%1&quot;은(는) 앞 항목이 풀린 파일이며 그대로 유지됩니다</translation>
    </message>
    <message>
        <source>no password was given</source>
        <translation>암호가 입력되지 않았습니다</translation>
    </message>
    <message>
        <source>password verifier mismatch</source>
        <translation>암호 검증 값이 일치하지 않습니다</translation>
    </message>
    <message>
        <source>damaged data, or a wrong password</source>
        <translation>데이터가 손상되었거나 암호가 잘못되었습니다</translation>
    </message>
    <message>
        <source>%1, or a wrong password</source>
        <translation>%1 또는 잘못된 암호</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>헤더가 손상됨</translation>
    </message>
    <message>
        <source>its extended header is damaged</source>
        <translation>확장 헤더가 손상됨</translation>
    </message>
    <message>
        <source>no tar header before byte %1</source>
        <translation>바이트 %1 앞에 tar 헤더가 없음</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%2바이트 위치에서 %1</translation>
    </message>
    <message>
        <source>unexpected end of archive</source>
        <translation>아카이브가 예기치 않게 끝남</translation>
    </message>
    <message>
        <source>unknown file type %1, not extracted</source>
        <translation>알 수 없는 파일 형식 %1, 압축을 풀지 않음</translation>
    </message>
    <message>
        <source>the start of the archive is missing</source>
        <translation>아카이브의 시작 부분이 없습니다</translation>
    </message>
</context>
<context>
    <name>MoveFilesDlg</name>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Move all</source>
        <translation>모두 이동</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>모두 건너뛰기</translation>
    </message>
</context>
<context>
    <name>MyMain</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>이 바로 가기는 더 이상 제대로 작동하지 않으므로 최근 압축 파일 목록에서 제거됩니다.</translation>
    </message>
    <message>
        <source>File or folder &quot;%1&quot; not found.</source>
        <translation>파일 또는 폴더 &quot;%1&quot;을(를) 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>ZqManager: cannot connect to the X display &quot;%1&quot;.</source>
        <translation>ZqManager: X 디스플레이 &quot;%1&quot;에 연결할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>NewArchiveDlg</name>
    <message>
        <source>New archive parameters</source>
        <translation>새 압축 파일 매개 변수</translation>
    </message>
    <message>
        <source>Select archive name and options</source>
        <translation>압축 파일 이름 및 옵션 선택</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>찾아보기...</translation>
    </message>
    <message>
        <source>Archive format</source>
        <translation>압축 파일 형식</translation>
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
        <translation>압축 파일 분할</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>암호 추가</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show symbols</source>
        <translation>문자 표시</translation>
    </message>
    <message>
        <source>Compression mode</source>
        <translation>압축 모드</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>추가 옵션</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>시작!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Zq Settings</source>
        <translation>Zq 설정</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Archive Password</source>
        <translation>압축 파일 암호</translation>
    </message>
    <message>
        <source>This archive is password protected!</source>
        <translation>이 압축 파일은 암호로 보호되어 있습니다!</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <translation>압축 파일 이름:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>파일 이름:</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>계속하려면 압축 파일을 만든 사람에게 암호를 문의하십시오.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>문자 표시</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>PasswordVerifyDlg</name>
    <message>
        <source>Password verify</source>
        <translation>암호 확인</translation>
    </message>
    <message>
        <source>Verify archive password</source>
        <translation>압축 파일 암호 확인</translation>
    </message>
    <message>
        <source>Entered text does not match archive password</source>
        <translation>입력한 내용이 압축 파일 암호와 일치하지 않습니다</translation>
    </message>
    <message>
        <source>Please type the password again</source>
        <translation>암호를 다시 입력하십시오</translation>
    </message>
    <message>
        <source>This archive will be encrypted with password.</source>
        <translation>이 압축 파일은 암호로 암호화됩니다.</translation>
    </message>
    <message>
        <source>You will need to know the password to open the archive later.</source>
        <translation>나중에 압축 파일을 열려면 암호가 필요합니다.</translation>
    </message>
    <message>
        <source>Please make sure you memorize or write it down somewhere.</source>
        <translation>암호를 꼭 기억하거나 어딘가에 적어 두십시오.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Archives (</source>
        <translation>압축 파일 (</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>모든 파일</translation>
    </message>
    <message>
        <source>Choose archive</source>
        <comment>IDS_TOOLS_CHOOSE_ARCHIVE</comment>
        <translation>압축 파일 선택</translation>
    </message>
    <message>
        <source>bytes</source>
        <comment>IDS_BYTES</comment>
        <translation>바이트</translation>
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
        <translation>압축 중...</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <comment>IDS_BW_EXTRACTING</comment>
        <translation>압축 푸는 중...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <comment>IDS_BW_COPYING</comment>
        <translation>복사 중...</translation>
    </message>
    <message>
        <source>Moving...</source>
        <comment>IDS_BW_MOVING</comment>
        <translation>이동 중...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <comment>IDS_BW_DELETING</comment>
        <translation>삭제 중...</translation>
    </message>
    <message>
        <source>Repacking...</source>
        <comment>IDS_BW_REPACKING</comment>
        <translation>다시 압축 중...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_ARCHIVING_OF</comment>
        <translation>압축 중(%1/%2)...</translation>
    </message>
    <message>
        <source>Extracting (%1 of %2)...</source>
        <comment>IDS_BW_EXTRACTING_OF</comment>
        <translation>압축 푸는 중(%1/%2)...</translation>
    </message>
    <message>
        <source>Copying (%1 of %2)...</source>
        <comment>IDS_BW_COPYING_OF</comment>
        <translation>복사 중(%1/%2)...</translation>
    </message>
    <message>
        <source>Moving (%1 of %2)...</source>
        <comment>IDS_BW_MOVING_OF</comment>
        <translation>이동 중(%1/%2)...</translation>
    </message>
    <message>
        <source>Deleting (%1 of %2)...</source>
        <comment>IDS_BW_DELETING_OF</comment>
        <translation>삭제 중(%1/%2)...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_REPACKING_OF</comment>
        <translation>압축 중(%1/%2)...</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_ARCHIVING_ONE</comment>
        <translation>압축 중: %1</translation>
    </message>
    <message>
        <source>Extracting: %1</source>
        <comment>IDS_BW_EXTRACTING_ONE</comment>
        <translation>압축 푸는 중: %1</translation>
    </message>
    <message>
        <source>Copying: %1</source>
        <comment>IDS_BW_COPYING_ONE</comment>
        <translation>복사 중: %1</translation>
    </message>
    <message>
        <source>Moving: %1</source>
        <comment>IDS_BW_MOVING_ONE</comment>
        <translation>이동 중: %1</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <comment>IDS_BW_DELETING_ONE</comment>
        <translation>삭제 중: %1</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_REPACKING_ONE</comment>
        <translation>압축 중: %1</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <comment>IDS_BW_COMPRESSED_SIZE</comment>
        <translation>압축된 크기:</translation>
    </message>
    <message>
        <source>Extracted size:</source>
        <comment>IDS_BW_EXTRACTED_SIZE</comment>
        <translation>압축 푼 크기:</translation>
    </message>
    <message>
        <source>Copied size:</source>
        <comment>IDS_BW_COPIED_SIZE</comment>
        <translation>복사한 크기:</translation>
    </message>
    <message>
        <source>Moved size:</source>
        <comment>IDS_BW_MOVED_SIZE</comment>
        <translation>이동한 크기:</translation>
    </message>
    <message>
        <source>Deleted size:</source>
        <comment>IDS_BW_DELETED_SIZE</comment>
        <translation>삭제한 크기:</translation>
    </message>
    <message>
        <source>Repacked size:</source>
        <comment>IDS_BW_REPACKED_SIZE</comment>
        <translation>다시 압축한 크기:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <comment>IDS_BW_ORIGINAL_SIZE</comment>
        <translation>원래 크기:</translation>
    </message>
    <message>
        <source>Unpacked size:</source>
        <comment>IDS_UNPACKED_SIZE</comment>
        <translation>압축 해제 크기:</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_ARCHIVENG_COMPLETED</comment>
        <translation>압축 완료</translation>
    </message>
    <message>
        <source>Extracting completed</source>
        <comment>IDS_BW_EXTRACTING_COMPLETED</comment>
        <translation>압축 풀기 완료</translation>
    </message>
    <message>
        <source>Copying completed</source>
        <comment>IDS_BW_COPYING_COMPLETED</comment>
        <translation>복사 완료</translation>
    </message>
    <message>
        <source>Moving completed</source>
        <comment>IDS_BW_MOVING_COMPLETED</comment>
        <translation>이동 완료</translation>
    </message>
    <message>
        <source>Deleting completed</source>
        <comment>IDS_BW_DELETING_COMPLETED</comment>
        <translation>삭제 완료</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_REPACKING_COMPLETED</comment>
        <translation>압축 완료</translation>
    </message>
    <message>
        <source>Building files list</source>
        <comment>IDS_FCMW_BUILDING_FILES_LIST</comment>
        <translation>파일 목록 작성 중</translation>
    </message>
    <message>
        <source>byte</source>
        <comment>IDS_BYTE</comment>
        <translation>바이트</translation>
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
        <translation>읽는 동안 변경되었습니다</translation>
    </message>
</context>
<context>
    <name>SpecialFileKind</name>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>이름 있는 파이프이며 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>소켓이며 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>문자 장치이며 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>블록 장치이며 일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>File name too long</source>
        <translation>파일 이름이 너무 깁니다</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>권한이 거부되었습니다</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>허용되지 않는 작업입니다</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>장치에 남은 공간이 없습니다</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>디스크 할당량을 초과했습니다</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>읽기 전용 파일 시스템입니다</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>그런 파일이나 디렉터리가 없습니다</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>디렉터리가 아닙니다</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>디렉터리입니다</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>파일이 있습니다</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>입력/출력 오류</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>심볼릭 링크 단계가 너무 많습니다</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>파일이 너무 큽니다</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>잘못된 인수</translation>
    </message>
</context>
<context>
    <name>USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg</name>
    <message>
        <source>&gt; 1 day</source>
        <comment>IDS_BPD_HUGE_TIME</comment>
        <translation>&gt; 1일</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>IDS_BPD_CLOSE</comment>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>IDS_BPD_COMPLETED</comment>
        <translation>완료</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>기록되지 않음:</translation>
    </message>
    <message numerus="yes">
        <source>with %n error(s)</source>
        <translation>
            <numerusform>오류 %n개 발생</numerusform>
        </translation>
    </message>
    <message>
        <source>Calculating...</source>
        <comment>IDS_BPD_CALCULATING</comment>
        <translation>계산 중...</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n분</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n시간</numerusform>
        </translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>IDS_PBD_RESUME</comment>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>IDS_BPD_PAUSE</comment>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <comment>IDS_BPD_ARE_YOU_SURE</comment>
        <translation>중단하시겠습니까?</translation>
    </message>
    <message>
        <source>Error extracting %1</source>
        <translation>%1 압축 풀기 오류</translation>
    </message>
    <message>
        <source>Extraction error</source>
        <translation>압축 풀기 오류</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>암호 필요</translation>
    </message>
    <message>
        <source>Finished with errors</source>
        <translation>오류와 함께 끝남</translation>
    </message>
</context>
<context>
    <name>ZqARC</name>
    <message>
        <source>&amp;Open &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_OPEN</comment>
        <translation>&quot;%1&quot; 열기(&amp;O)</translation>
    </message>
    <message>
        <source>Extract &amp;here</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>여기에 풀기(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Extract to &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_TO</comment>
        <translation>&quot;%1&quot;에 풀기(&amp;E)</translation>
    </message>
    <message>
        <source>Extract to &amp;new folder...</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>새 폴더에 풀기(&amp;N)...</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zip&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>압축 파일 &quot;%1.&amp;zip&quot; 만들기</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zq&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_Zq</comment>
        <translation>압축 파일 &quot;%1.&amp;zq&quot; 만들기</translation>
    </message>
    <message>
        <source>Create custom &amp;archive...</source>
        <comment>IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE</comment>
        <translation>사용자 지정 압축 파일 만들기(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>IDS_DRAG_DROP_COPY</comment>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <comment>IDS_DRAG_DROP_MOVE</comment>
        <translation>이동(&amp;M)</translation>
    </message>
    <message>
        <source>Create &amp;shortcut here</source>
        <comment>IDS_DRAG_DROP_CREATE_LINK_HERE</comment>
        <translation>여기에 바로 가기 만들기(&amp;S)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>취소</translation>
    </message>
    <message>
        <source>Can&apos;t rename &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_CANNOTRENAME</comment>
        <translation>이름을 바꿀 수 없습니다: &lt;</translation>
    </message>
    <message>
        <source>&gt; to &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_TO</comment>
        <translation>&gt;에서 &lt;</translation>
    </message>
    <message>
        <source>&gt;.</source>
        <translation>&gt;(으)로.</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>IDS_Zq_ARC_CLASS_COMPUTER</comment>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>Devices</source>
        <comment>IDS_Zq_ARC_CLASS_DEVICES</comment>
        <translation>장치</translation>
    </message>
    <message>
        <source>Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files</source>
        <comment>IDS_STATUS_BAR_STR</comment>
        <translation>선택:    %1    (%2    항목)        전체:    폴더 %3    %4   (파일 %5)</translation>
    </message>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>암호는 어디에서 얻을 수 있나요?</translation>
    </message>
    <message>
        <source>Choose files</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_FILES</comment>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>The archive the items were copied from cannot be opened.</source>
        <translation>항목을 복사한 원본 압축 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The copied items are no longer in the archive.</source>
        <translation>복사한 항목이 더 이상 압축 파일에 없습니다.</translation>
    </message>
    <message>
        <source>&amp;System menu</source>
        <comment>IDS_Zq_ARC_SYSTEM_MENU</comment>
        <translation>시스템 메뉴(&amp;S)</translation>
    </message>
    <message>
        <source>Extract to separate folders</source>
        <comment>IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>개별 폴더에 풀기</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCLASS</comment>
        <translation>다른 위치에 풀기</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCALSS</comment>
        <translation>다른 위치에 풀기</translation>
    </message>
    <message>
        <source>Choose extraction directory</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_EXTRACTION_DIR</comment>
        <translation>압축을 풀 폴더 선택</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>IDS_ZqARCCLASS_NEW_FOLDER</comment>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>IDS_Zq_ARC_CLASS_WARNING</comment>
        <translation>경고</translation>
    </message>
    <message>
        <source>No program could open the file.</source>
        <translation>파일을 열 수 있는 프로그램이 없습니다.</translation>
    </message>
    <message>
        <source>The file browser could not be started.</source>
        <translation>파일 브라우저를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>The terminal could not be started.</source>
        <translation>터미널을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>External editor is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_EDITOR_MISSING</comment>
        <translation>외부 편집기가 설정되어 있지 않습니다. 지금 설정하시겠습니까?</translation>
    </message>
    <message>
        <source>External viewer is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_VIEWER_MISSING</comment>
        <translation>외부 뷰어가 설정되어 있지 않습니다. 지금 설정하시겠습니까?</translation>
    </message>
    <message>
        <source>The external editor could not be started.</source>
        <translation>외부 편집기를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>The external viewer could not be started.</source>
        <translation>외부 뷰어를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>이 바로 가기는 더 이상 제대로 작동하지 않으므로 최근 압축 파일 목록에서 제거됩니다.</translation>
    </message>
    <message>
        <source>Path is not correct</source>
        <translation>경로가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <comment>IDS_PDF_WRONG_PASSWORD</comment>
        <translation>암호가 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Cannot open file, the password does not match</source>
        <comment>IDS_PDF_PASSWORD_DOES_NOT_MATCH</comment>
        <translation>파일을 열 수 없습니다. 암호가 일치하지 않습니다</translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>파일 이름: </translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>IDS_PREVIEW_FILE_NAME</comment>
        <translation>파일 이름:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <comment>IDS_PREVIEW_FOLDER_NAME</comment>
        <translation>폴더 이름:</translation>
    </message>
    <message>
        <source>Save the new archive as</source>
        <translation>새 압축 파일 저장 위치</translation>
    </message>
    <message>
        <source>The changed file was not saved into the archive. Your changes are kept in &quot;%1&quot;; you will be asked again when you return to this window.</source>
        <comment>IDS_EDITED_FILE_NOT_SAVED</comment>
        <translation>변경된 파일이 압축 파일에 저장되지 않았습니다. 변경 내용은 &quot;%1&quot;에 보관되어 있으며, 이 창으로 돌아오면 다시 묻습니다.</translation>
    </message>
    <message>
        <source>Extract</source>
        <comment>IDS_EXTRACT_ZqARCClass</comment>
        <translation>압축 풀기</translation>
    </message>
    <message>
        <source>Extract %1 archives</source>
        <comment>IDS_EXTRACT_ITEMS</comment>
        <translation>압축 파일 %1개 풀기</translation>
    </message>
    <message>
        <source>Separate folders</source>
        <comment>IDS_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>개별 폴더</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>IDS_ACTIONS_ADD</comment>
        <translation>추가</translation>
    </message>
    <message>
        <source>&amp;Add to archive</source>
        <comment>IDS_ACTIONS_ADD_TO_ARC</comment>
        <translation>압축 파일에 추가(&amp;A)</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>IDS_MAIN_TOOL_BAR_ADD_ICON</comment>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <comment>IDS_CREATE_ARCHIVE_MENU_BAR</comment>
        <translation>압축 파일 만들기(&amp;A)</translation>
    </message>
    <message>
        <source>Codepage: %1</source>
        <comment>IDS_Zq_ARC_CLASS_CODEPAGE</comment>
        <translation>코드 페이지: %1</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>IDS_SHOW_PREVIEW</comment>
        <translation>미리 보기 표시</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <comment>IDS_HIDE_PREVIEW</comment>
        <translation>미리 보기 숨기기</translation>
    </message>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot;: the folder &quot;%2&quot; cannot be written.</source>
        <translation>폴더 &quot;%1&quot;을(를) 만들 수 없습니다: 폴더 &quot;%2&quot;에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Damaged entries: %1</source>
        <translation>손상된 항목: %1</translation>
    </message>
    <message>
        <source>Waiting for another operation on this archive to end</source>
        <translation>이 압축 파일에 대한 다른 작업이 끝나기를 기다리는 중</translation>
    </message>
    <message>
        <source>Another operation is using this archive</source>
        <translation>다른 작업이 이 압축 파일을 사용하고 있습니다</translation>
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
        <translation>이름</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Packed</source>
        <translation>압축됨</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>보안</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>압축 풀기</translation>
    </message>
    <message>
        <source>View as HTML</source>
        <translation>HTML로 보기</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>파일 이름:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <translation>수정한 날짜:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>크기:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Auto-preview</source>
        <translation>자동 미리 보기</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <translation>암호가 올바르지 않습니다. 다시 시도하십시오</translation>
    </message>
    <message>
        <source>To continue you have to ask the PDF&apos;s creator for the password.</source>
        <translation>계속하려면 PDF를 만든 사람에게 암호를 문의하십시오.</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>계속하려면 압축 파일을 만든 사람에게 암호를 문의하십시오.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>문자 표시</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>불러오는 중...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>Recent archives</source>
        <translation>최근 압축 파일</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <translation>명령(&amp;C)</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>다른 위치에 풀기</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Create archive</source>
        <translation>압축 파일 만들기</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Extract Selected</source>
        <translation>선택 항목 풀기</translation>
    </message>
    <message>
        <source>&amp;About Zq</source>
        <translation>Zq 정보(&amp;A)</translation>
    </message>
    <message>
        <source>About Zq</source>
        <translation>Zq 정보</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Open archive</source>
        <translation>압축 파일 열기(&amp;O)</translation>
    </message>
    <message>
        <source>Open archive</source>
        <translation>압축 파일 열기</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <translation>압축 파일 만들기(&amp;A)</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>압축 풀기(&amp;E)</translation>
    </message>
    <message>
        <source>Extract archive</source>
        <translation>압축 파일 풀기</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>파일 형식</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>업데이트 확인(&amp;C)</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>이름 바꾸기(&amp;R)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>&amp;Create new folder</source>
        <translation>새 폴더 만들기(&amp;C)</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>새 폴더 만들기</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>실행(&amp;U)</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>설정(&amp;S)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>의견</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>의견 보내기</translation>
    </message>
    <message>
        <source>&amp;Tell us what you think</source>
        <translation>의견을 알려 주세요(&amp;T)</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>의견을 알려 주세요</translation>
    </message>
    <message>
        <source>Propertie&amp;s</source>
        <translation>속성(&amp;S)</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>잘라내기(&amp;T)</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Ref&amp;resh</source>
        <translation>새로 고침(&amp;R)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Extract here</source>
        <translation>여기에 풀기</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>사용자 지정...</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Extract to new folder</source>
        <translation>새 폴더에 풀기</translation>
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
        <translation>파일 브라우저에서 표시(&amp;B)</translation>
    </message>
    <message>
        <source>Show in file browser</source>
        <translation>파일 브라우저에서 표시</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Test archive</source>
        <translation>압축 파일 테스트(&amp;T)</translation>
    </message>
    <message>
        <source>Test archive</source>
        <translation>압축 파일 테스트</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Calculate folder size</source>
        <translation>폴더 크기 계산</translation>
    </message>
    <message>
        <source>Name in Standard Folder</source>
        <translation>표준 폴더의 이름</translation>
    </message>
    <message>
        <source>Run conso&amp;le here</source>
        <translation>여기에서 콘솔 실행(&amp;L)</translation>
    </message>
    <message>
        <source>Run console here</source>
        <translation>여기에서 콘솔 실행</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>의견 보내기</translation>
    </message>
    <message>
        <source>Show Content</source>
        <translation>내용 표시</translation>
    </message>
    <message>
        <source>Delete permane&amp;ntly</source>
        <translation>영구 삭제(&amp;N)</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Open in external viewer</source>
        <translation>외부 뷰어에서 열기</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open in external editor</source>
        <translation>외부 편집기에서 열기</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>오류를 무시하고 압축 풀기</translation>
    </message>
    <message>
        <source>Create &amp;separate archive for each folder</source>
        <translation>폴더마다 개별 압축 파일 만들기(&amp;S)</translation>
    </message>
    <message>
        <source>Create separate archives for each folder</source>
        <translation>폴더마다 개별 압축 파일 만들기</translation>
    </message>
    <message>
        <source>Extract to ...</source>
        <translation>다른 위치에 풀기 ...</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>현재 폴더</translation>
    </message>
    <message>
        <source>Extract to current folder</source>
        <translation>현재 폴더에 풀기</translation>
    </message>
    <message>
        <source>Archive name folder</source>
        <translation>압축 파일 이름의 폴더</translation>
    </message>
    <message>
        <source>Extract to custom folder</source>
        <translation>사용자 지정 폴더에 풀기</translation>
    </message>
    <message>
        <source>Extract to name</source>
        <translation>이름 폴더에 풀기</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <translation>미리 보기 숨기기</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>EULA &amp;&amp; Privacy Policy</source>
        <translation>최종 사용자 사용권 계약 &amp;&amp; 개인정보 처리방침</translation>
    </message>
</context>
<context>
    <name>ZqDragMimeData</name>
    <message>
        <source>The drop was given up</source>
        <translation>놓기가 포기되었습니다</translation>
    </message>
    <message>
        <source>The program the items were dropped on stopped waiting for them before they were extracted, and received none of them.</source>
        <translation>항목을 놓은 프로그램이 압축 풀기가 끝나기 전에 기다리기를 멈추어 항목을 하나도 받지 못했습니다.</translation>
    </message>
</context>
</TS>
