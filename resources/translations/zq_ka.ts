<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ka">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Zq</source>
        <translation>Zq-ის შესახებ</translation>
    </message>
    <message>
        <source>Zq</source>
        <translation>Zq</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>დახურვა</translation>
    </message>
</context>
<context>
    <name>BaseProgressDlg</name>
    <message>
        <source>Archiving...    Completed</source>
        <translation>დაარქივება...    დასრულდა</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>გასული დრო:</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation>დარჩენილი დრო:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>საწყისი ზომა:</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <translation>შეკუმშული ზომა:</translation>
    </message>
    <message>
        <source>close this window when finished</source>
        <translation>დასრულებისას ამ ფანჯრის დახურვა</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>პაუზა</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>შეწყვეტა</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>ჩაკეცვა</translation>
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
        <translation>არქივი</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>პაროლი არასწორია, დასაშვებია მხოლოდ ლათინური სიმბოლოები</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>IDS_STORE</comment>
        <translation>მხოლოდ შენახვა</translation>
    </message>
    <message>
        <source>Smart</source>
        <comment>IDS_SMART</comment>
        <translation>ჭკვიანი</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>IDS_CLASSIC</comment>
        <translation>კლასიკური</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>IDS_MAXIMUM</comment>
        <translation>მაქსიმალური</translation>
    </message>
    <message>
        <source>Ultra</source>
        <comment>IDS_ULTRA</comment>
        <translation>ულტრა</translation>
    </message>
    <message>
        <source>Size should be an integer between 64kb and 10^20 - 1.
You can use KB, MB, GB, TB postfixes.</source>
        <comment>IDS_SIZE_WARNING</comment>
        <translation>ზომა უნდა იყოს მთელი რიცხვი 64kb-სა და 10^20 - 1-ს შორის.
შეგიძლიათ გამოიყენოთ სუფიქსები KB, MB, GB, TB.</translation>
    </message>
    <message>
        <source>Choose archive target directory</source>
        <comment>IDS_AD_CHOOSE_ARCHIVE_TARGET</comment>
        <translation>აირჩიეთ არქივის დანიშნულების საქაღალდე</translation>
    </message>
    <message>
        <source>Less options</source>
        <comment>IDS_LESS_OPTIONS</comment>
        <translation>ნაკლები პარამეტრი</translation>
    </message>
    <message>
        <source>More options</source>
        <comment>IDS_MORE_OPTIONS</comment>
        <translation>მეტი პარამეტრი</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>გაფრთხილება</translation>
    </message>
    <message>
        <source>Invalid size.
Note: volume size should be an integer
between 64kb and 10^20 - 1 bytes.</source>
        <comment>IDS_AD_INVALID_SIZE</comment>
        <translation>არასწორი ზომა.
შენიშვნა: ტომის ზომა უნდა იყოს მთელი რიცხვი
64kb-სა და 10^20 - 1 ბაიტს შორის.</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <comment>IDS_ARC_DLG_1</comment>
        <translation>პაროლი არასწორია, დასაშვებია მხოლოდ ლათინური სიმბოლოები</translation>
    </message>
    <message>
        <source>This version of Zq does not support Unicode passwords for ZIP.</source>
        <comment>IDS_ARC_DLG_2</comment>
        <translation>Zq-ის ეს ვერსია არ უჭერს მხარს Unicode პაროლებს ZIP-ისთვის.</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>პაროლის სიმბოლოები მისაღებია</translation>
    </message>
</context>
<context>
    <name>CArchiveContentWidget</name>
    <message>
        <source>Not-Protected</source>
        <translation>დაუცველი</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>უცნობი</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>დაცული</translation>
    </message>
</context>
<context>
    <name>CArchiveRebuild</name>
    <message>
        <source>1 entry could not be read, the archive was left as it was</source>
        <translation>1 ჩანაწერის წაკითხვა ვერ მოხერხდა, არქივი უცვლელად დარჩა</translation>
    </message>
    <message>
        <source>%1 entries could not be read, the archive was left as it was</source>
        <translation>%1 ჩანაწერის წაკითხვა ვერ მოხერხდა, არქივი უცვლელად დარჩა</translation>
    </message>
    <message>
        <source>the archive was left as it was</source>
        <translation>არქივი უცვლელად დარჩა</translation>
    </message>
</context>
<context>
    <name>CAskRepackDlg</name>
    <message>
        <source>Cannot edit %1 archive</source>
        <translation>%1 არქივის რედაქტირება შეუძლებელია</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <translation>Rar არქივის შეცვლა ან რედაქტირება შეუძლებელია.
ეს rar ლიცენზიის სამართლებრივი შეზღუდვაა.
სამწუხაროდ, ამის შესახებ ვერაფერს ვიზამთ.

ამის ნაცვლად შეგიძლიათ ეს არქივი გადაიყვანოთ .zq ან .zip ფორმატში;
ყველა ცვლილება შეინახება ახალ ფაილში.</translation>
    </message>
    <message>
        <source>Save as .zq</source>
        <translation>შენახვა როგორც .zq</translation>
    </message>
    <message>
        <source>Save as .zip</source>
        <translation>შენახვა როგორც .zip</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>გაუქმება</translation>
    </message>
    <message>
        <source>Cannot edit %1 archive</source>
        <comment>IDS_ASKREP_TITLE</comment>
        <translation>%1 არქივის რედაქტირება შეუძლებელია</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_DESCRIPTION</comment>
        <translation>Rar არქივის შეცვლა ან რედაქტირება შეუძლებელია.
ეს rar ლიცენზიის სამართლებრივი შეზღუდვაა.
სამწუხაროდ, ამის შესახებ ვერაფერს ვიზამთ.

ამის ნაცვლად შეგიძლიათ ეს არქივი გადაიყვანოთ .zq ან .zip ფორმატში;
ყველა ცვლილება შეინახება ახალ ფაილში.</translation>
    </message>
    <message>
        <source>%1 archive cannot be modified or edited.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_NOTRAR_DESCRIPTION</comment>
        <translation>%1 არქივის შეცვლა ან რედაქტირება შეუძლებელია.

ამის ნაცვლად შეგიძლიათ ეს არქივი გადაიყვანოთ .zq ან .zip ფორმატში;
ყველა ცვლილება შეინახება ახალ ფაილში.</translation>
    </message>
</context>
<context>
    <name>CCmdProcessor</name>
    <message>
        <source>Choose extraction directory</source>
        <translation>აირჩიეთ ამოღების საქაღალდე</translation>
    </message>
</context>
<context>
    <name>CCreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <comment>IDS_CREATE_NEW_FOLDER_TITLE</comment>
        <translation>ახალი საქაღალდის შექმნა</translation>
    </message>
</context>
<context>
    <name>CDeleteFilesDlg</name>
    <message>
        <source>Are you sure you want to delete selected file?</source>
        <comment>IDS_DD_SURE_TO_DELETE_FILE</comment>
        <translation>ნამდვილად გსურთ მონიშნული ფაილის წაშლა?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected folder?</source>
        <comment>IDS_DD_DELETE_SEL_FOLDER</comment>
        <translation>ნამდვილად გსურთ მონიშნული საქაღალდის წაშლა?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <comment>IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS</comment>
        <translation>ნამდვილად გსურთ მონიშნული ელემენტების წაშლა?</translation>
    </message>
    <message>
        <source>Unable to delete file.</source>
        <comment>IDS_DD_UDELETE_FILE</comment>
        <translation>ფაილის წაშლა შეუძლებელია.</translation>
    </message>
    <message>
        <source>Unable to delete folder.</source>
        <comment>IDS_DD_UNDELETE_FOLDER</comment>
        <translation>საქაღალდის წაშლა შეუძლებელია.</translation>
    </message>
    <message>
        <source>Unable to delete multiple items</source>
        <comment>IDS_DD_UNABLE_TO_DELETE_MUL_TEMS</comment>
        <translation>რამდენიმე ელემენტის წაშლა შეუძლებელია</translation>
    </message>
    <message>
        <source>Unable to move file to the trash.</source>
        <comment>IDS_DD_UNMOVE_TO_TRASH_FILE</comment>
        <translation>ფაილის ნაგვის ყუთში გადატანა შეუძლებელია.</translation>
    </message>
    <message>
        <source>Unable to move folder to the trash.</source>
        <comment>IDS_UN_MOVE_TO_TRASH</comment>
        <translation>საქაღალდის ნაგვის ყუთში გადატანა შეუძლებელია.</translation>
    </message>
    <message>
        <source>Unable to move multiple items to trash</source>
        <comment>IDS_DD_UNABLE_TO_MOVE</comment>
        <translation>რამდენიმე ელემენტის ნაგვის ყუთში გადატანა შეუძლებელია</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to delete this file?</source>
        <comment>IDS_DD_FILE_IS_READ_ONLY</comment>
        <translation>მონიშნული ფაილი მხოლოდ წასაკითხია. 
ნამდვილად გსურთ ამ ფაილის წაშლა?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to delete this folder?</source>
        <comment>IDS_DD_SURE_DELETE_FOLDER</comment>
        <translation>მონიშნული საქაღალდე მხოლოდ წასაკითხია. 
ნამდვილად გსურთ ამ საქაღალდის წაშლა?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to delete the selected items?</source>
        <comment>IDS_DD_READ_ONLY</comment>
        <translation>მიმდინარე ელემენტები მხოლოდ წასაკითხია. 
ნამდვილად გსურთ მონიშნული ელემენტების წაშლა?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to replace this file?</source>
        <comment>IDS_DD_REPLACE_FILE</comment>
        <translation>მონიშნული ფაილი მხოლოდ წასაკითხია. 
ნამდვილად გსურთ ამ ფაილის ჩანაცვლება?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to replace this folder?</source>
        <comment>IDS_DD_SURE_REPLACE_FOLDER</comment>
        <translation>მონიშნული საქაღალდე მხოლოდ წასაკითხია. 
ნამდვილად გსურთ ამ საქაღალდის ჩანაცვლება?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to replace the selected items?</source>
        <comment>IDS_DD_READ_REPLACE</comment>
        <translation>მიმდინარე ელემენტები მხოლოდ წასაკითხია. 
ნამდვილად გსურთ მონიშნული ელემენტების ჩანაცვლება?</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>IDS_DD_DELETE</comment>
        <translation>წაშლა</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <comment>IDS_DD_MOVE_TO_TRASH</comment>
        <translation>ნაგვის ყუთში გადატანა</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DD_CANCEL</comment>
        <translation>გაუქმება</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>გამოტოვება</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>ყველას გამოტოვება</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>ჩანაცვლება</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>წაშლა</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>ყველას ჩანაცვლება</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>ყველას წაშლა</translation>
    </message>
    <message>
        <source>This entry is a link</source>
        <comment>IDS_DD_THIS_ENTRY_LINK</comment>
        <translation>ეს ელემენტი ბმულია</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_DD_COMPUTING</comment>
        <translation>გამოთვლა...</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>საქაღალდის სახელი:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>ფაილის სახელი:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <comment>IDS_DD_DATE_MODIFIED</comment>
        <translation>ცვლილების თარიღი:</translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>IDS_DD_SIZE</comment>
        <translation>ზომა:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <comment>IDS_DD_FILES_COUNT</comment>
        <translation>ფაილების რაოდენობა:</translation>
    </message>
    <message>
        <source>Folders count:</source>
        <comment>IDS_DD_FOLDERS_COUNT</comment>
        <translation>საქაღალდეების რაოდენობა:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <comment>IDS_DD_TOTAL_SIZE</comment>
        <translation>ჯამური ზომა:</translation>
    </message>
</context>
<context>
    <name>CDesktopOpener</name>
    <message>
        <source>xdg-open crashed</source>
        <translation>xdg-open ავარიულად დასრულდა</translation>
    </message>
    <message>
        <source>xdg-open exited with code %1</source>
        <translation>xdg-open დასრულდა კოდით %1</translation>
    </message>
</context>
<context>
    <name>CDirArchHelper</name>
    <message>
        <source>Computer</source>
        <comment>IDS_DIR_COMPUTER</comment>
        <translation>კომპიუტერი</translation>
    </message>
    <message>
        <source>File System (%1)</source>
        <comment>IDS_DIR_FILE_SYSTEM</comment>
        <translation>ფაილური სისტემა (%1)</translation>
    </message>
    <message>
        <source>%1 Filesystem</source>
        <translation>%1 ფაილური სისტემა</translation>
    </message>
</context>
<context>
    <name>CDirArchItemModel</name>
    <message>
        <source>Name</source>
        <comment>IDS_DIR_NAME</comment>
        <translation>სახელი</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>IDS_DIR_SIZE</comment>
        <translation>ზომა</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>IDS_DIR_OTHER</comment>
        <translation>ტიპი</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <comment>IDS_DIR_DATE_MODIFIED</comment>
        <translation>ცვლილების თარიღი</translation>
    </message>
</context>
<context>
    <name>CEncryptionWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation>გაფრთხილება</translation>
    </message>
    <message>
        <source>Archive is partially encrypted.</source>
        <translation>არქივი ნაწილობრივ დაშიფრულია.</translation>
    </message>
    <message>
        <source>Some files in this archive are NOT password-protected.</source>
        <translation>ამ არქივის ზოგიერთი ფაილი პაროლით დაცული არ არის.</translation>
    </message>
    <message>
        <source>Those files could have been added or replaced without proper authorization. </source>
        <translation>ეს ფაილები შესაძლოა დაემატა ან ჩანაცვლდა სათანადო ნებართვის გარეშე. </translation>
    </message>
    <message>
        <source>They do not have secure icons and will be highlighted with red color.</source>
        <translation>მათ არ აქვთ უსაფრთხოების ხატულა და წითლად მოინიშნება.</translation>
    </message>
    <message>
        <source>Thanks for the warning, continue</source>
        <translation>მადლობა გაფრთხილებისთვის, გაგრძელება</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>გაუქმება</translation>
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
        <translation>შეცდომა</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>ამოღება შეცდომების უგულებელყოფით</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>გაუქმება</translation>
    </message>
    <message>
        <source>Show as HTML</source>
        <comment>IDS_PD_HTML</comment>
        <translation>HTML-ად ჩვენება</translation>
    </message>
</context>
<context>
    <name>CFilePropertiesWindow</name>
    <message>
        <source>properties</source>
        <comment>IDS_FP_PROPERTIES</comment>
        <translation>თვისებები</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_FP_COMPUTING</comment>
        <translation>გამოთვლა...</translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>IDS_FP_DRIVE</comment>
        <translation>დისკი</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_FOLDER</comment>
        <translation>ფაილების საქაღალდე</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_PRPERTIES</comment>
        <translation>ფაილების საქაღალდე</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>IDS_FP_FILE</comment>
        <translation>%1 ფაილი</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln ფაილი</numerusform>
            <numerusform>%Ln ფაილი</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln საქაღალდე</numerusform>
            <numerusform>%Ln საქაღალდე</numerusform>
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
        <translation>ფაილი უკვე არსებობს. ჩავანაცვლო?</translation>
    </message>
    <message>
        <source>New file:</source>
        <translation>ახალი ფაილი:</translation>
    </message>
    <message>
        <source>Original file:</source>
        <translation>საწყისი ფაილი:</translation>
    </message>
    <message>
        <source>Replace original file 
with new one</source>
        <translation>საწყისი ფაილის ჩანაცვლება 
ახლით</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>ჩანაცვლება</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>ყველას ჩანაცვლება</translation>
    </message>
    <message>
        <source>Keep original file 
and skip new</source>
        <translation>საწყისი ფაილის შენარჩუნება 
და ახლის გამოტოვება</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>გამოტოვება</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>ყველას გამოტოვება</translation>
    </message>
    <message>
        <source>Keep original file 
and rename new</source>
        <translation>საწყისი ფაილის შენარჩუნება 
და ახლის გადარქმევა</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>გადარქმევა</translation>
    </message>
    <message>
        <source>Rename all</source>
        <translation>ყველას გადარქმევა</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>გაუქმება</translation>
    </message>
    <message>
        <source>Folder with same name already exists</source>
        <comment>IDS_FRD_DIR_HEADER</comment>
        <translation>ამავე სახელის საქაღალდე უკვე არსებობს</translation>
    </message>
    <message>
        <source>Original folder:</source>
        <comment>IDS_FDR_DIR_ORIGINAL_FILE</comment>
        <translation>საწყისი საქაღალდე:</translation>
    </message>
    <message>
        <source>Replace original folder 
with new file</source>
        <comment>IDS_FRD_DIR_REPLACE_LABEL</comment>
        <translation>საწყისი საქაღალდის ჩანაცვლება 
ახალი ფაილით</translation>
    </message>
    <message>
        <source>Keep original folder 
and skip new file</source>
        <comment>IDS_FRD_DIR_KEEP_LABEL</comment>
        <translation>საწყისი საქაღალდის შენარჩუნება 
და ახალი ფაილის გამოტოვება</translation>
    </message>
    <message>
        <source>Keep original folder 
and rename new file</source>
        <comment>IDS_FRD_DIR_RENAME_LABEL</comment>
        <translation>საწყისი საქაღალდის შენარჩუნება 
და ახალი ფაილის გადარქმევა</translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>Zq Help</source>
        <translation>Zq-ის დახმარება</translation>
    </message>
</context>
<context>
    <name>CItemExistsDlg</name>
    <message>
        <source>Are you sure?</source>
        <translation>დარწმუნებული ხართ?</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>საქაღალდის სახელი</translation>
    </message>
    <message>
        <source>Folder already exists.</source>
        <translation>საქაღალდე უკვე არსებობს.</translation>
    </message>
    <message>
        <source>Extract anyway?</source>
        <translation>მაინც ამოვიღო?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>დიახ(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>გადარქმევა(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>გაუქმება(&amp;C)</translation>
    </message>
    <message>
        <source>Item already exists.</source>
        <comment>IED_ITEM_EXISTS</comment>
        <translation>ელემენტი უკვე არსებობს.</translation>
    </message>
    <message>
        <source>Replace existing item?</source>
        <comment>IED_QUESTION_REPLACE</comment>
        <translation>ჩავანაცვლო არსებული ელემენტი?</translation>
    </message>
</context>
<context>
    <name>CMoveFilesDlg</name>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to move this folder?</source>
        <comment>IDS_DD_SURE_MOVE_FOLDER</comment>
        <translation>მონიშნული საქაღალდე მხოლოდ წასაკითხია. 
ნამდვილად გსურთ ამ საქაღალდის გადატანა?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to move this file?</source>
        <comment>IDS_DD_MOVE_FILE</comment>
        <translation>მონიშნული ფაილი მხოლოდ წასაკითხია. 
ნამდვილად გსურთ ამ ფაილის გადატანა?</translation>
    </message>
</context>
<context>
    <name>CNewArchiveNameDlg</name>
    <message>
        <source>This archive already exists</source>
        <translation>ეს არქივი უკვე არსებობს</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>ფაილის სახელი:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>შეცვლილია:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>ზომა:</translation>
    </message>
    <message>
        <source>Suggested name:</source>
        <translation>შემოთავაზებული სახელი:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>ჩანაცვლება</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>გადარქმევა</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>გაუქმება</translation>
    </message>
</context>
<context>
    <name>COpenActionDlg</name>
    <message>
        <source>Remember my choice and never ask again</source>
        <translation>დაიმახსოვრე ჩემი არჩევანი და აღარ მკითხო</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>კარგი</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>გაუქმება</translation>
    </message>
    <message>
        <source>Set default action...</source>
        <comment>IDS_OPENACTIONDLG_CPP_OA_LINK</comment>
        <translation>ნაგულისხმევი მოქმედების დაყენება...</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) selected</source>
        <translation>
            <numerusform>მონიშნულია %n საქაღალდე</numerusform>
            <numerusform>მონიშნულია %n საქაღალდე</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>მონიშნულია %n ფაილი</numerusform>
            <numerusform>მონიშნულია %n ფაილი</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>მონიშნულია %n ელემენტი</numerusform>
            <numerusform>მონიშნულია %n ელემენტი</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archive(s) selected</source>
        <translation>
            <numerusform>მონიშნულია %n არქივი</numerusform>
            <numerusform>მონიშნულია %n არქივი</numerusform>
        </translation>
    </message>
    <message>
        <source>Always extract to existing folder</source>
        <translation>ყოველთვის არსებულ საქაღალდეში ამოღება</translation>
    </message>
    <message>
        <source>View in Zq</source>
        <translation>Zq-ში ნახვა</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Separate Folders</source>
        <translation>ცალკეული საქაღალდეები</translation>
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
        <translation>ახალი საქაღალდე...</translation>
    </message>
    <message>
        <source>Existing folder...</source>
        <translation>არსებული საქაღალდე...</translation>
    </message>
    <message>
        <source>Extract to </source>
        <translation>ამოღება აქ </translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>სად ვიპოვო პაროლი?</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>საჭიროა პაროლი</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <comment>IDS_PD_WRONG_PASSWORD</comment>
        <translation>პაროლი არასწორია, სცადეთ ხელახლა</translation>
    </message>
    <message>
        <source>Archive is password protected!</source>
        <comment>IDS_PD_PASSWORD_PROTECTED</comment>
        <translation>არქივი დაცულია პაროლით!</translation>
    </message>
    <message>
        <source>Archive name: </source>
        <comment>IDS_PD_FILENAME</comment>
        <translation>არქივის სახელი: </translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>ფაილის სახელი: </translation>
    </message>
</context>
<context>
    <name>CProgressDlgManager</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>ფაილის წაკითხვა ან ჩაწერა შეუძლებელია</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>რაღაც შეცდომა მოხდა და შემდეგი ფაილის გახსნა შეუძლებელია</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>რაღაც შეცდომა მოხდა და შემდეგი ფაილის წაკითხვა შეუძლებელია</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>რაღაც შეცდომა მოხდა და შემდეგი ფაილის ჩაწერა შეუძლებელია</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>შეჩერდა</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was left unchanged.</source>
        <translation>არქივი &quot;%1&quot; უცვლელი დარჩა.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was not created.</source>
        <translation>არქივი &quot;%1&quot; არ შეიქმნა.</translation>
    </message>
    <message>
        <source>Files extracted to &quot;%1&quot; before the stop: %2</source>
        <translation>შეჩერებამდე &quot;%1&quot;-ში ამოღებული ფაილები: %2</translation>
    </message>
    <message>
        <source>Files copied to &quot;%1&quot; before the stop: %2</source>
        <translation>შეჩერებამდე &quot;%1&quot;-ში დაკოპირებული ფაილები: %2</translation>
    </message>
    <message>
        <source>Files moved to &quot;%1&quot; before the stop: %2</source>
        <translation>შეჩერებამდე &quot;%1&quot;-ში გადატანილი ფაილები: %2</translation>
    </message>
</context>
<context>
    <name>CRepackDlg</name>
    <message>
        <source>File in the archive has been changed.</source>
        <comment>IDS_RD_WARNING</comment>
        <translation>არქივში ფაილი შეიცვალა.</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>ფაილის სახელი:</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <comment>IDS_RD_ARCNAME</comment>
        <translation>არქივის სახელი:</translation>
    </message>
    <message>
        <source>Would you like to save the edited file to the archive?</source>
        <comment>IDS_RD_REQUEST</comment>
        <translation>გსურთ რედაქტირებული ფაილის არქივში შენახვა?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>დიახ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>არა</translation>
    </message>
</context>
<context>
    <name>CRepackProtectedDlg</name>
    <message>
        <source>This archive is password protected!</source>
        <translation>ეს არქივი დაცულია პაროლით!</translation>
    </message>
    <message>
        <source>Some files in this archive are protected with password.</source>
        <translation>ამ არქივის ზოგიერთი ფაილი პაროლით არის დაცული.</translation>
    </message>
    <message>
        <source>Would you like to encrypt these new files you are going to add to the archive?</source>
        <translation>გსურთ არქივში დასამატებელი ახალი ფაილების დაშიფვრა?</translation>
    </message>
    <message>
        <source>Yes, and I want to use old password</source>
        <translation>დიახ, ძველი პაროლის გამოყენება მსურს</translation>
    </message>
    <message>
        <source>I want to re-encrypt all files with new password</source>
        <translation>მსურს ყველა ფაილის ხელახლა დაშიფვრა ახალი პაროლით</translation>
    </message>
    <message>
        <source>I want to add new files with their own password</source>
        <translation>მსურს ახალი ფაილების დამატება საკუთარი პაროლით</translation>
    </message>
    <message>
        <source>Skip encryption, add files without protection</source>
        <translation>დაშიფვრის გამოტოვება, ფაილების დამატება დაცვის გარეშე</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>პაროლის დამატება</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>პაროლის ჩვენება</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>კარგი</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>გაუქმება</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>პაროლი არასწორია, დასაშვებია მხოლოდ ლათინური სიმბოლოები</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>პაროლი არ შეიძლება იყოს ცარიელი</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>პაროლის სიმბოლოები მისაღებია</translation>
    </message>
</context>
<context>
    <name>CScrollImage</name>
    <message>
        <source>%1   [page %2 of %3]</source>
        <translation>%1   [გვერდი %2 / %3]</translation>
    </message>
</context>
<context>
    <name>CShowModeButton</name>
    <message>
        <source>Show files in Zq</source>
        <comment>SFM_Zq_MANAGER</comment>
        <translation>ფაილების ჩვენება Zq-ში</translation>
    </message>
    <message>
        <source>Show files in File Manager</source>
        <comment>SFM_FILE_MANAGER</comment>
        <translation>ფაილების ჩვენება ფაილმენეჯერში</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>Test archive</source>
        <translation>არქივის შემოწმება</translation>
    </message>
    <message>
        <source>Select another archive</source>
        <translation>სხვა არქივის არჩევა</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>არჩევა...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>გაუქმება</translation>
    </message>
    <message>
        <source>Checking archive...</source>
        <translation>მიმდინარეობს არქივის შემოწმება...</translation>
    </message>
    <message>
        <source>File is not an archive or is broken.</source>
        <translation>ფაილი არ არის არქივი ან დაზიანებულია.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>არასწორი პაროლი.</translation>
    </message>
    <message>
        <source>Seems like archive is ok.</source>
        <translation>როგორც ჩანს, არქივი წესრიგშია.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read.</source>
        <translation>არქივი დაზიანებულია: „%1“-ის წაკითხვა შეუძლებელია.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read (%2).</source>
        <translation>არქივი დაზიანებულია: „%1“-ის წაკითხვა შეუძლებელია (%2).</translation>
    </message>
    <message>
        <source>Archive is damaged. Entries that cannot be read: %1.</source>
        <translation>არქივი დაზიანებულია. წაუკითხავი ელემენტები: %1.</translation>
    </message>
    <message>
        <source>Entries that cannot be read: %1.</source>
        <translation>წაუკითხავი ელემენტები: %1.</translation>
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
        <translation>დასავლური</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>ცენტრალური ევროპული</translation>
    </message>
    <message>
        <source>Southern European</source>
        <translation>სამხრეთ ევროპული</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>ბალტიური</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>სკანდინავიური</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>კელტური</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>თურქული</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>ვიეტნამური</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>კირილიცა</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>ბერძნული</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>არაბული</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>ებრაული</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>ტაილანდური</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>ჩინური</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>იაპონური</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>კორეული</translation>
    </message>
    <message>
        <source>Select codepage</source>
        <translation>კოდირების არჩევა</translation>
    </message>
</context>
<context>
    <name>CUnarcMan</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>ფაილის წაკითხვა ან ჩაწერა შეუძლებელია</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>რაღაც შეცდომა მოხდა და შემდეგი ფაილის გახსნა შეუძლებელია</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>რაღაც შეცდომა მოხდა და შემდეგი ფაილის წაკითხვა შეუძლებელია</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>რაღაც შეცდომა მოხდა და შემდეგი ფაილის ჩაწერა შეუძლებელია</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>ხელახლა ცდა</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>შეწყვეტა</translation>
    </message>
</context>
<context>
    <name>CUpdateAvailableDlg</name>
    <message>
        <source>Zq update available</source>
        <translation>ხელმისაწვდომია Zq-ის განახლება</translation>
    </message>
</context>
<context>
    <name>CUpdateChecker</name>
    <message>
        <source>No update server is set up for this installation.</source>
        <translation>ამ ინსტალაციისთვის განახლების სერვერი არ არის დაყენებული.</translation>
    </message>
    <message>
        <source>This build of Zq has no key to verify updates with.</source>
        <translation>Zq-ის ამ ანაწყობს არ აქვს განახლებების შესამოწმებელი გასაღები.</translation>
    </message>
    <message>
        <source>The update server did not answer within a second.</source>
        <translation>განახლების სერვერმა ერთ წამში არ უპასუხა.</translation>
    </message>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>განახლების სერვერმა %1 წამში არ უპასუხა.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>განახლების სერვერთან დაკავშირება ვერ მოხერხდა (%1).</translation>
    </message>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation>განახლების სერვერმა უპასუხა HTTP სტატუსით %1.</translation>
    </message>
    <message>
        <source>The update server&apos;s answer is not a signed update offer.</source>
        <translation>განახლების სერვერის პასუხი არ არის ხელმოწერილი განახლების შეთავაზება.</translation>
    </message>
</context>
<context>
    <name>CUpdateDownloadedDlg</name>
    <message>
        <source>Zq update downloaded</source>
        <translation>Zq-ის განახლება ჩამოტვირთულია</translation>
    </message>
</context>
<context>
    <name>CUpdateUnavailableDlg</name>
    <message>
        <source>Zq Update</source>
        <translation>Zq-ის განახლება</translation>
    </message>
    <message>
        <source>You are using the latest version, update is not required.</source>
        <translation>თქვენ იყენებთ უახლეს ვერსიას, განახლება საჭირო არ არის.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>დახურვა</translation>
    </message>
    <message>
        <source>The check for updates could not be made.</source>
        <translation>განახლებების შემოწმება ვერ მოხერხდა.</translation>
    </message>
</context>
<context>
    <name>CUpdater</name>
    <message>
        <source>The update cannot be downloaded: Zq cannot take the lock that keeps downloads apart. Your cache folder may not be yours alone, or another user may hold the lock.</source>
        <translation>განახლების ჩამოტვირთვა შეუძლებელია: Zq ვერ იღებს საკეტს, რომელიც ჩამოტვირთვებს ერთმანეთისგან მიჯნავს. თქვენი ქეშის საქაღალდე შეიძლება მხოლოდ თქვენი არ იყოს, ან საკეტი სხვა მომხმარებელს ეკავოს.</translation>
    </message>
</context>
<context>
    <name>CWelcomeDlg</name>
    <message>
        <source>Welcome</source>
        <translation>მოგესალმებით</translation>
    </message>
</context>
<context>
    <name>CZqFileIconProvider</name>
    <message>
        <source>Symbolic link to file</source>
        <translation>სიმბოლური ბმული ფაილზე</translation>
    </message>
    <message>
        <source>Symbolic link to folder</source>
        <translation>სიმბოლური ბმული საქაღალდეზე</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ფაილი</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 ფაილი</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>საქაღალდე</translation>
    </message>
    <message>
        <source>Zq archive</source>
        <translation>Zq არქივი</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>დისკი</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>კომპიუტერი</translation>
    </message>
</context>
<context>
    <name>CZqPack</name>
    <message>
        <source>the volume size is too small for the list of the archive&apos;s contents, which must fit into the first volume: choose a volume size of at least %1 KB</source>
        <translation>ტომის ზომა ძალიან მცირეა არქივის შიგთავსის სიისთვის, რომელიც პირველ ტომში უნდა ჩაეტიოს: აირჩიეთ ტომის ზომა არანაკლებ %1 KB</translation>
    </message>
</context>
<context>
    <name>CreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <translation>ახალი საქაღალდის შექმნა</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>შეიყვანეთ ახალი საქაღალდის სახელი:</translation>
    </message>
    <message>
        <source>Unable to create folder with current name. Please enter new name.</source>
        <translation>ამ სახელით საქაღალდის შექმნა შეუძლებელია. შეიყვანეთ ახალი სახელი.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>ახალი საქაღალდე</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>კარგი</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>გაუქმება</translation>
    </message>
</context>
<context>
    <name>ER</name>
    <message>
        <source>An error occurred during processing.</source>
        <translation>დამუშავებისას მოხდა შეცდომა.</translation>
    </message>
    <message>
        <source>An exception occurred during processing.</source>
        <translation>დამუშავებისას მოხდა გამონაკლისი.</translation>
    </message>
    <message>
        <source>Archive is damaged or broken.</source>
        <translation>არქივი დაზიანებულია.</translation>
    </message>
    <message>
        <source>File too big.</source>
        <translation>ფაილი ზედმეტად დიდია.</translation>
    </message>
    <message>
        <source>Can&apos;t create archive file.</source>
        <translation>არქივის ფაილის შექმნა ვერ ხერხდება.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>არასწორი პაროლი.</translation>
    </message>
    <message>
        <source>Can&apos;t create file - access denied.</source>
        <translation>ფაილის შექმნა ვერ ხერხდება - წვდომა აკრძალულია.</translation>
    </message>
    <message>
        <source>Not enough free space on target disk.</source>
        <translation>სამიზნე დისკზე საკმარისი თავისუფალი ადგილი არ არის.</translation>
    </message>
    <message>
        <source>Archive version isn&apos;t supported by this version of Zq.
 Try to update Zq.</source>
        <translation>არქივის ეს ვერსია Zq-ის ამ ვერსიაში არ არის მხარდაჭერილი.
 განაახლეთ Zq.</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>ფაილის წაკითხვა ვერ ხერხდება</translation>
    </message>
    <message>
        <source>Can&apos;t write file</source>
        <translation>ფაილის ჩაწერა ვერ ხერხდება</translation>
    </message>
    <message>
        <source>Missing archive parts.</source>
        <translation>არქივის ნაწილები აკლია.</translation>
    </message>
    <message>
        <source>Can&apos;t pack archive to itself.</source>
        <translation>არქივის საკუთარ თავში შეკუმშვა შეუძლებელია.</translation>
    </message>
    <message>
        <source>This version does not support archiving of links.</source>
        <translation>ეს ვერსია ბმულების დაარქივებას არ უჭერს მხარს.</translation>
    </message>
    <message>
        <source>The file is empty. It might have been downloaded incorrectly.</source>
        <translation>ფაილი ცარიელია. შესაძლოა, ის არასწორად ჩამოიტვირთა.</translation>
    </message>
    <message>
        <source>The file looks like an HTML document instead of being an archive. It might have been downloaded incorrectly.</source>
        <translation>ფაილი არქივს კი არა, HTML დოკუმენტს ჰგავს. შესაძლოა, ის არასწორად ჩამოიტვირთა.</translation>
    </message>
    <message>
        <source>Can&apos;t create target directory.</source>
        <translation>სამიზნე საქაღალდის შექმნა ვერ ხერხდება.</translation>
    </message>
    <message>
        <source>Can&apos;t create target file.</source>
        <translation>სამიზნე ფაილის შექმნა ვერ ხერხდება.</translation>
    </message>
    <message>
        <source>Can&apos;t move target file.</source>
        <translation>სამიზნე ფაილის გადატანა ვერ ხერხდება.</translation>
    </message>
    <message>
        <source>Broken alias target.</source>
        <translation>ბმულის სამიზნე არ არსებობს.</translation>
    </message>
    <message>
        <source>Can&apos;t delete target.</source>
        <translation>სამიზნის წაშლა ვერ ხერხდება.</translation>
    </message>
    <message>
        <source>Can&apos;t create empty archive.</source>
        <translation>ცარიელი არქივის შექმნა შეუძლებელია.</translation>
    </message>
    <message>
        <source>Can&apos;t extract encrypted RAR archive: RAR decryption isn&apos;t supported.</source>
        <translation>დაშიფრული RAR არქივის ამოღება ვერ ხერხდება: RAR-ის გაშიფვრა მხარდაჭერილი არ არის.</translation>
    </message>
    <message>
        <source>This archive consists of several parts, each in separate file.</source>
        <translation>ეს არქივი რამდენიმე ნაწილისგან შედგება, თითოეული ცალკე ფაილშია.</translation>
    </message>
    <message>
        <source>Cannot find some parts of the archive.</source>
        <translation>არქივის ზოგიერთი ნაწილი ვერ მოიძებნა.</translation>
    </message>
    <message>
        <source>Try to find missing files and extract again.</source>
        <translation>იპოვეთ დაკარგული ფაილები და ხელახლა ამოიღეთ.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>შეცდომა!</translation>
    </message>
    <message>
        <source>Cannot extract files from archive.</source>
        <translation>არქივიდან ფაილების ამოღება ვერ ხერხდება.</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>არქივის გახსნა ვერ ხერხდება.</translation>
    </message>
</context>
<context>
    <name>FileProperties</name>
    <message>
        <source>File Properties</source>
        <translation>ფაილის თვისებები</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>ძირითადი</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>ტიპი:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>მდებარეობა:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>ზომა:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>შეიცავს:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>შექმნილია:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>შეცვლილია:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>ბოლო წვდომა:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>ატრიბუტები:</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>მხოლოდ წასაკითხი</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>დამალული</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>დახურვა</translation>
    </message>
</context>
<context>
    <name>GuiQuestions</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be changed in &quot;%2&quot;: %3.</source>
        <translation>არქივი „%1“ ვერ შეიცვლება „%2“-ში: %3.</translation>
    </message>
    <message>
        <source>Save the changed archive in another place?</source>
        <translation>შევინახო შეცვლილი არქივი სხვა ადგილას?</translation>
    </message>
    <message>
        <source>The archive cannot be changed</source>
        <translation>არქივის შეცვლა შეუძლებელია</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be saved in &quot;%2&quot;: %3.</source>
        <translation>არქივი „%1“ ვერ შეინახება „%2“-ში: %3.</translation>
    </message>
    <message>
        <source>Choose another place?</source>
        <translation>ავირჩიო სხვა ადგილი?</translation>
    </message>
    <message>
        <source>The archive cannot be saved</source>
        <translation>არქივის შენახვა შეუძლებელია</translation>
    </message>
</context>
<context>
    <name>GuiUsage</name>
    <message>
        <source>Usage:</source>
        <translation>გამოყენება:</translation>
    </message>
    <message>
        <source>Opens the main window on the last location.</source>
        <translation>ხსნის მთავარ ფანჯარას ბოლო მდებარეობაზე.</translation>
    </message>
    <message>
        <source>The same, with the welcome dialog.</source>
        <translation>იგივე, მისასალმებელი დიალოგით.</translation>
    </message>
    <message>
        <source>Applies the preferred open action to the file PATH; a folder opens in the main window.</source>
        <translation>ფაილზე PATH იყენებს გახსნის სასურველ მოქმედებას; საქაღალდე მთავარ ფანჯარაში იხსნება.</translation>
    </message>
    <message>
        <source>Opens FILE in the main window.</source>
        <translation>ხსნის FILE-ს მთავარ ფანჯარაში.</translation>
    </message>
    <message>
        <source>Extracts the archives into DESTINATION; -SHOW opens it afterwards.</source>
        <translation>არქივებს ამოაარქივებს DESTINATION-ში; -SHOW შემდეგ მას ხსნის.</translation>
    </message>
    <message>
        <source>Creates ARCHIVE from the sources.</source>
        <translation>ქმნის ARCHIVE-ს წყაროებიდან.</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>აჩვენებს ამ ტექსტს.</translation>
    </message>
    <message>
        <source>@LIST names a UTF-8 file with one path a line. Commands, options, /welcome and /view are matched in any letter case.</source>
        <translation>@LIST აღნიშნავს UTF-8 ფაილს, თითო სტრიქონზე ერთი ბილიკით. ბრძანებები, პარამეტრები, /welcome და /view ამოიცნობა რეგისტრის მიუხედავად.</translation>
    </message>
    <message>
        <source>An ARCHIVE or DESTINATION that begins with &quot;*&quot; is chosen in a dialog that starts with the rest.</source>
        <translation>„*“-ით დაწყებული ARCHIVE ან DESTINATION აირჩევა დიალოგში, რომელიც დანარჩენით იწყება.</translation>
    </message>
</context>
<context>
    <name>ItemFailure</name>
    <message>
        <source>RAR decryption is not available</source>
        <translation>RAR-ის გაშიფვრა მიუწვდომელია</translation>
    </message>
    <message>
        <source>the data of this entry is damaged (CRC or size mismatch)</source>
        <translation>ამ ელემენტის მონაცემები დაზიანებულია (CRC ან ზომა არ ემთხვევა)</translation>
    </message>
    <message>
        <source>cannot open an archive part</source>
        <translation>არქივის ნაწილის გახსნა შეუძლებელია</translation>
    </message>
    <message>
        <source>archive part not open</source>
        <translation>არქივის ნაწილი არ არის გახსნილი</translation>
    </message>
    <message>
        <source>cannot read an archive part</source>
        <translation>არქივის ნაწილის წაკითხვა შეუძლებელია</translation>
    </message>
    <message>
        <source>damaged headers</source>
        <translation>დაზიანებული სათაურები</translation>
    </message>
    <message>
        <source>its extended header cannot be read, so its own name is not known</source>
        <translation>მისი გაფართოებული სათაურის წაკითხვა შეუძლებელია, ამიტომ მისი საკუთარი სახელი უცნობია</translation>
    </message>
    <message>
        <source>a sparse file of a pax archive is not extracted</source>
        <translation>pax არქივის გაიშვიათებული ფაილი არ ამოიღება</translation>
    </message>
    <message>
        <source>unsupported compression method</source>
        <translation>შეკუმშვის მეთოდი არ არის მხარდაჭერილი</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>მონაცემების შეცდომა</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>CRC-ის შეცდომა</translation>
    </message>
    <message>
        <source>its data is not in the archive</source>
        <translation>მისი მონაცემები არქივში არ არის</translation>
    </message>
    <message>
        <source>unexpected end of data</source>
        <translation>მონაცემების მოულოდნელი დასასრული</translation>
    </message>
    <message>
        <source>data after the end of its data</source>
        <translation>მონაცემები მისი მონაცემების დასასრულის შემდეგ</translation>
    </message>
    <message>
        <source>its data is not what the archive says</source>
        <translation>მისი მონაცემები არ შეესაბამება არქივში მითითებულს</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>არასწორი პაროლი</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>შეცდომა %1</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, which is outside what is extracted</source>
        <translation>ის მიუთითებს „%1“-ზე, რომელიც ამოსაღების გარეთაა</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;: %2</source>
        <translation>ის მიუთითებს „%1“-ზე: %2</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, a file this extraction did not write</source>
        <translation>ის მიუთითებს „%1“-ზე, ფაილზე, რომელიც ამ ამოღებას არ ჩაუწერია</translation>
    </message>
    <message>
        <source>self-linked directory</source>
        <translation>საკუთარ თავზე მიბმული საქაღალდე</translation>
    </message>
    <message>
        <source>%1 bytes read where the archive says %2</source>
        <translation>წაკითხულია %1 ბაიტი, არქივი კი %2-ს უთითებს</translation>
    </message>
    <message>
        <source>its data overlaps that of &quot;%1&quot;</source>
        <translation>მისი მონაცემები ემთხვევა „%1“-ის მონაცემებს</translation>
    </message>
    <message>
        <source>its local header names it &quot;%1&quot;</source>
        <translation>მისი ლოკალური სათაური მას „%1“-ს უწოდებს</translation>
    </message>
    <message>
        <source>its data does not decode or fails its check</source>
        <translation>მისი მონაცემების გაშიფვრა ვერ ხერხდება ან შემოწმებას ვერ გადის</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored under the same name</source>
        <translation>„%1“ იმავე სახელით არის შენახული</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>მის სახელში NUL სიმბოლოა</translation>
    </message>
    <message>
        <source>its path holds an empty name</source>
        <translation>მის ბილიკში ცარიელი სახელია</translation>
    </message>
    <message>
        <source>its path leads outside the destination folder</source>
        <translation>მისი ბილიკი დანიშნულების საქაღალდის გარეთ გადის</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link out of the destination folder</source>
        <translation>მისი ბილიკი სიმბოლური ბმულით დანიშნულების საქაღალდის გარეთ გადის</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link whose target does not exist</source>
        <translation>მისი ბილიკი გადის სიმბოლურ ბმულზე, რომლის სამიზნე არ არსებობს</translation>
    </message>
    <message>
        <source>devices and FIFOs are not extracted</source>
        <translation>მოწყობილობები და FIFO-ები არ ამოიღება</translation>
    </message>
    <message>
        <source>an earlier item of the same name was extracted and is kept</source>
        <translation>იმავე სახელის წინა ელემენტი უკვე ამოღებულია და შენარჩუნებულია</translation>
    </message>
    <message>
        <source>a folder holds the name</source>
        <translation>ეს სახელი საქაღალდეს აქვს</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is a file that an earlier item was extracted to, which is kept</source>
        <translation>მისი საქაღალდე „%1“ ფაილია, რომელშიც წინა ელემენტი ამოიღეს, და ის შენარჩუნებულია</translation>
    </message>
    <message>
        <source>no password was given</source>
        <translation>პაროლი არ იყო მითითებული</translation>
    </message>
    <message>
        <source>password verifier mismatch</source>
        <translation>პაროლის შემოწმების მნიშვნელობა არ ემთხვევა</translation>
    </message>
    <message>
        <source>damaged data, or a wrong password</source>
        <translation>დაზიანებული მონაცემები ან არასწორი პაროლი</translation>
    </message>
    <message>
        <source>%1, or a wrong password</source>
        <translation>%1 ან არასწორი პაროლი</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>დაზიანებული სათაური</translation>
    </message>
    <message>
        <source>its extended header is damaged</source>
        <translation>მისი გაფართოებული სათაური დაზიანებულია</translation>
    </message>
    <message>
        <source>no tar header before byte %1</source>
        <translation>ბაიტ %1-მდე tar-ის სათაური არ არის</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 ბაიტზე %2</translation>
    </message>
    <message>
        <source>unexpected end of archive</source>
        <translation>არქივის მოულოდნელი დასასრული</translation>
    </message>
    <message>
        <source>unknown file type %1, not extracted</source>
        <translation>ფაილის უცნობი ტიპი %1, არ ამოიღება</translation>
    </message>
    <message>
        <source>the start of the archive is missing</source>
        <translation>არქივის დასაწყისი აკლია</translation>
    </message>
</context>
<context>
    <name>MoveFilesDlg</name>
    <message>
        <source>Move</source>
        <translation>გადატანა</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>გამოტოვება</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>გაუქმება</translation>
    </message>
    <message>
        <source>Move all</source>
        <translation>ყველას გადატანა</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>ყველას გამოტოვება</translation>
    </message>
</context>
<context>
    <name>MyMain</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>ფაილის გახსნა შეუძლებელია.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>ეს მალსახმობი აღარ იმუშავებს სწორად და წაიშლება ბოლო არქივების სიიდან.</translation>
    </message>
    <message>
        <source>File or folder &quot;%1&quot; not found.</source>
        <translation>ფაილი ან საქაღალდე „%1“ ვერ მოიძებნა.</translation>
    </message>
    <message>
        <source>ZqManager: cannot connect to the X display &quot;%1&quot;.</source>
        <translation>ZqManager: X ეკრანთან „%1“ დაკავშირება ვერ ხერხდება.</translation>
    </message>
</context>
<context>
    <name>NewArchiveDlg</name>
    <message>
        <source>New archive parameters</source>
        <translation>ახალი არქივის პარამეტრები</translation>
    </message>
    <message>
        <source>Select archive name and options</source>
        <translation>აირჩიეთ არქივის სახელი და პარამეტრები</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>არჩევა...</translation>
    </message>
    <message>
        <source>Archive format</source>
        <translation>არქივის ფორმატი</translation>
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
        <translation>არქივის დაყოფა</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>პაროლის დამატება</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show symbols</source>
        <translation>სიმბოლოების ჩვენება</translation>
    </message>
    <message>
        <source>Compression mode</source>
        <translation>შეკუმშვის რეჟიმი</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>მეტი პარამეტრი</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>დაწყება!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>გასვლა</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Zq Settings</source>
        <translation>Zq-ის პარამეტრები</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Archive Password</source>
        <translation>არქივის პაროლი</translation>
    </message>
    <message>
        <source>This archive is password protected!</source>
        <translation>ეს არქივი დაცულია პაროლით!</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <translation>არქივის სახელი:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>ფაილის სახელი:</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>გასაგრძელებლად პაროლი არქივის შემქმნელს უნდა სთხოვოთ.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>სიმბოლოების ჩვენება</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>კარგი</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>გაუქმება</translation>
    </message>
</context>
<context>
    <name>PasswordVerifyDlg</name>
    <message>
        <source>Password verify</source>
        <translation>პაროლის დადასტურება</translation>
    </message>
    <message>
        <source>Verify archive password</source>
        <translation>არქივის პაროლის დადასტურება</translation>
    </message>
    <message>
        <source>Entered text does not match archive password</source>
        <translation>შეყვანილი ტექსტი არ ემთხვევა არქივის პაროლს</translation>
    </message>
    <message>
        <source>Please type the password again</source>
        <translation>გთხოვთ, ხელახლა აკრიფოთ პაროლი</translation>
    </message>
    <message>
        <source>This archive will be encrypted with password.</source>
        <translation>ეს არქივი პაროლით დაიშიფრება.</translation>
    </message>
    <message>
        <source>You will need to know the password to open the archive later.</source>
        <translation>არქივის მოგვიანებით გასახსნელად პაროლი დაგჭირდებათ.</translation>
    </message>
    <message>
        <source>Please make sure you memorize or write it down somewhere.</source>
        <translation>დარწმუნდით, რომ დაიმახსოვრებთ ან სადმე ჩაიწერთ.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>კარგი</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>გაუქმება</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Archives (</source>
        <translation>არქივები (</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>ყველა ფაილი</translation>
    </message>
    <message>
        <source>Choose archive</source>
        <comment>IDS_TOOLS_CHOOSE_ARCHIVE</comment>
        <translation>არქივის არჩევა</translation>
    </message>
    <message>
        <source>bytes</source>
        <comment>IDS_BYTES</comment>
        <translation>ბაიტი</translation>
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
        <translation>დაარქივება...</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <comment>IDS_BW_EXTRACTING</comment>
        <translation>ამოღება...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <comment>IDS_BW_COPYING</comment>
        <translation>კოპირება...</translation>
    </message>
    <message>
        <source>Moving...</source>
        <comment>IDS_BW_MOVING</comment>
        <translation>გადატანა...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <comment>IDS_BW_DELETING</comment>
        <translation>წაშლა...</translation>
    </message>
    <message>
        <source>Repacking...</source>
        <comment>IDS_BW_REPACKING</comment>
        <translation>ხელახლა შეფუთვა...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_ARCHIVING_OF</comment>
        <translation>დაარქივება (%1 / %2)...</translation>
    </message>
    <message>
        <source>Extracting (%1 of %2)...</source>
        <comment>IDS_BW_EXTRACTING_OF</comment>
        <translation>ამოღება (%1 / %2)...</translation>
    </message>
    <message>
        <source>Copying (%1 of %2)...</source>
        <comment>IDS_BW_COPYING_OF</comment>
        <translation>კოპირება (%1 / %2)...</translation>
    </message>
    <message>
        <source>Moving (%1 of %2)...</source>
        <comment>IDS_BW_MOVING_OF</comment>
        <translation>გადატანა (%1 / %2)...</translation>
    </message>
    <message>
        <source>Deleting (%1 of %2)...</source>
        <comment>IDS_BW_DELETING_OF</comment>
        <translation>წაშლა (%1 / %2)...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_REPACKING_OF</comment>
        <translation>დაარქივება (%1 / %2)...</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_ARCHIVING_ONE</comment>
        <translation>დაარქივება: %1</translation>
    </message>
    <message>
        <source>Extracting: %1</source>
        <comment>IDS_BW_EXTRACTING_ONE</comment>
        <translation>ამოღება: %1</translation>
    </message>
    <message>
        <source>Copying: %1</source>
        <comment>IDS_BW_COPYING_ONE</comment>
        <translation>კოპირება: %1</translation>
    </message>
    <message>
        <source>Moving: %1</source>
        <comment>IDS_BW_MOVING_ONE</comment>
        <translation>გადატანა: %1</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <comment>IDS_BW_DELETING_ONE</comment>
        <translation>წაშლა: %1</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_REPACKING_ONE</comment>
        <translation>დაარქივება: %1</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <comment>IDS_BW_COMPRESSED_SIZE</comment>
        <translation>შეკუმშული ზომა:</translation>
    </message>
    <message>
        <source>Extracted size:</source>
        <comment>IDS_BW_EXTRACTED_SIZE</comment>
        <translation>ამოღებული ზომა:</translation>
    </message>
    <message>
        <source>Copied size:</source>
        <comment>IDS_BW_COPIED_SIZE</comment>
        <translation>კოპირებული ზომა:</translation>
    </message>
    <message>
        <source>Moved size:</source>
        <comment>IDS_BW_MOVED_SIZE</comment>
        <translation>გადატანილი ზომა:</translation>
    </message>
    <message>
        <source>Deleted size:</source>
        <comment>IDS_BW_DELETED_SIZE</comment>
        <translation>წაშლილი ზომა:</translation>
    </message>
    <message>
        <source>Repacked size:</source>
        <comment>IDS_BW_REPACKED_SIZE</comment>
        <translation>ხელახლა შეფუთული ზომა:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <comment>IDS_BW_ORIGINAL_SIZE</comment>
        <translation>საწყისი ზომა:</translation>
    </message>
    <message>
        <source>Unpacked size:</source>
        <comment>IDS_UNPACKED_SIZE</comment>
        <translation>გაშლილი ზომა:</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_ARCHIVENG_COMPLETED</comment>
        <translation>დაარქივება დასრულდა</translation>
    </message>
    <message>
        <source>Extracting completed</source>
        <comment>IDS_BW_EXTRACTING_COMPLETED</comment>
        <translation>ამოღება დასრულდა</translation>
    </message>
    <message>
        <source>Copying completed</source>
        <comment>IDS_BW_COPYING_COMPLETED</comment>
        <translation>კოპირება დასრულდა</translation>
    </message>
    <message>
        <source>Moving completed</source>
        <comment>IDS_BW_MOVING_COMPLETED</comment>
        <translation>გადატანა დასრულდა</translation>
    </message>
    <message>
        <source>Deleting completed</source>
        <comment>IDS_BW_DELETING_COMPLETED</comment>
        <translation>წაშლა დასრულდა</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_REPACKING_COMPLETED</comment>
        <translation>დაარქივება დასრულდა</translation>
    </message>
    <message>
        <source>Building files list</source>
        <comment>IDS_FCMW_BUILDING_FILES_LIST</comment>
        <translation>ფაილების სიის შედგენა</translation>
    </message>
    <message>
        <source>byte</source>
        <comment>IDS_BYTE</comment>
        <translation>ბაიტი</translation>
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
        <translation>ის წაკითხვისას შეიცვალა</translation>
    </message>
</context>
<context>
    <name>SpecialFileKind</name>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>სახელიანი არხი და არა ჩვეულებრივი ფაილი</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>სოკეტი და არა ჩვეულებრივი ფაილი</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>სიმბოლური მოწყობილობა და არა ჩვეულებრივი ფაილი</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>ბლოკური მოწყობილობა და არა ჩვეულებრივი ფაილი</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>არ არის ჩვეულებრივი ფაილი</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>File name too long</source>
        <translation>ფაილის სახელი ძალიან გრძელია</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>წვდომა აკრძალულია</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>ოპერაცია დაუშვებელია</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>მოწყობილობაზე ადგილი აღარ არის</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>დისკის კვოტა ამოწურულია</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>ფაილური სისტემა მხოლოდ წაკითხვადია</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>ასეთი ფაილი ან საქაღალდე არ არსებობს</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>არ არის საქაღალდე</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>ეს საქაღალდეა</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>ფაილი უკვე არსებობს</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>შეტანა/გამოტანის შეცდომა</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>სიმბოლური ბმულების მეტისმეტად ბევრი დონე</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>ფაილი ძალიან დიდია</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>არასწორი არგუმენტი</translation>
    </message>
</context>
<context>
    <name>USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg</name>
    <message>
        <source>&gt; 1 day</source>
        <comment>IDS_BPD_HUGE_TIME</comment>
        <translation>&gt; 1 დღე</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>IDS_BPD_CLOSE</comment>
        <translation>დახურვა</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>IDS_BPD_COMPLETED</comment>
        <translation>დასრულდა</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>არ ჩაიწერა:</translation>
    </message>
    <message numerus="yes">
        <source>with %n error(s)</source>
        <translation>
            <numerusform>%n შეცდომით</numerusform>
            <numerusform>%n შეცდომით</numerusform>
        </translation>
    </message>
    <message>
        <source>Calculating...</source>
        <comment>IDS_BPD_CALCULATING</comment>
        <translation>გამოთვლა...</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n წუთი</numerusform>
            <numerusform>%n წუთი</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n საათი</numerusform>
            <numerusform>%n საათი</numerusform>
        </translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>IDS_PBD_RESUME</comment>
        <translation>გაგრძელება</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>IDS_BPD_PAUSE</comment>
        <translation>პაუზა</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>გაფრთხილება</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <comment>IDS_BPD_ARE_YOU_SURE</comment>
        <translation>ნამდვილად გსურთ შეწყვეტა?</translation>
    </message>
    <message>
        <source>Error extracting %1</source>
        <translation>შეცდომა %1-ის ამოღებისას</translation>
    </message>
    <message>
        <source>Extraction error</source>
        <translation>ამოღების შეცდომა</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>საჭიროა პაროლი</translation>
    </message>
    <message>
        <source>Finished with errors</source>
        <translation>დასრულდა შეცდომებით</translation>
    </message>
</context>
<context>
    <name>ZqARC</name>
    <message>
        <source>&amp;Open &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_OPEN</comment>
        <translation>„%1“-ის გახსნა (&amp;O)</translation>
    </message>
    <message>
        <source>Extract &amp;here</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>აქვე ამოღება(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Extract to &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_TO</comment>
        <translation>ამოღება „%1“-ში (&amp;E)</translation>
    </message>
    <message>
        <source>Extract to &amp;new folder...</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>ამოღება ახალ საქაღალდეში(&amp;N)...</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zip&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>არქივის „%1.&amp;zip“ შექმნა</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zq&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_Zq</comment>
        <translation>არქივის „%1.&amp;zq“ შექმნა</translation>
    </message>
    <message>
        <source>Create custom &amp;archive...</source>
        <comment>IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE</comment>
        <translation>მორგებული არქივის შექმნა(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>IDS_DRAG_DROP_COPY</comment>
        <translation>კოპირება(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <comment>IDS_DRAG_DROP_MOVE</comment>
        <translation>გადატანა(&amp;M)</translation>
    </message>
    <message>
        <source>Create &amp;shortcut here</source>
        <comment>IDS_DRAG_DROP_CREATE_LINK_HERE</comment>
        <translation>მალსახმობის შექმნა აქ(&amp;S)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>გაუქმება</translation>
    </message>
    <message>
        <source>Can&apos;t rename &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_CANNOTRENAME</comment>
        <translation>ვერ მოხერხდა გადარქმევა &lt;</translation>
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
        <translation>კომპიუტერი</translation>
    </message>
    <message>
        <source>Devices</source>
        <comment>IDS_Zq_ARC_CLASS_DEVICES</comment>
        <translation>მოწყობილობები</translation>
    </message>
    <message>
        <source>Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files</source>
        <comment>IDS_STATUS_BAR_STR</comment>
        <translation>მონიშნულია    %1    —    %2    ელემენტში.        სულ:    %3    საქაღალდე    %4   —    %5    ფაილში</translation>
    </message>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>სად ვიპოვო პაროლი?</translation>
    </message>
    <message>
        <source>Choose files</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_FILES</comment>
        <translation>ფაილების არჩევა</translation>
    </message>
    <message>
        <source>The archive the items were copied from cannot be opened.</source>
        <translation>არქივი, საიდანაც ელემენტები დაკოპირდა, ვერ იხსნება.</translation>
    </message>
    <message>
        <source>The copied items are no longer in the archive.</source>
        <translation>დაკოპირებული ელემენტები აღარ არის არქივში.</translation>
    </message>
    <message>
        <source>&amp;System menu</source>
        <comment>IDS_Zq_ARC_SYSTEM_MENU</comment>
        <translation>სისტემური მენიუ(&amp;S)</translation>
    </message>
    <message>
        <source>Extract to separate folders</source>
        <comment>IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>ცალკეულ საქაღალდეებში ამოღება</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCLASS</comment>
        <translation>ამოღება აქ</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCALSS</comment>
        <translation>ამოღება აქ</translation>
    </message>
    <message>
        <source>Choose extraction directory</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_EXTRACTION_DIR</comment>
        <translation>აირჩიეთ ამოღების საქაღალდე</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>IDS_ZqARCCLASS_NEW_FOLDER</comment>
        <translation>ახალი საქაღალდე</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>IDS_Zq_ARC_CLASS_WARNING</comment>
        <translation>გაფრთხილება</translation>
    </message>
    <message>
        <source>No program could open the file.</source>
        <translation>ვერცერთმა პროგრამამ ვერ გახსნა ფაილი.</translation>
    </message>
    <message>
        <source>The file browser could not be started.</source>
        <translation>ფაილების ბრაუზერის გაშვება ვერ მოხერხდა.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>შეცდომა</translation>
    </message>
    <message>
        <source>The terminal could not be started.</source>
        <translation>ტერმინალის გაშვება ვერ მოხერხდა.</translation>
    </message>
    <message>
        <source>External editor is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_EDITOR_MISSING</comment>
        <translation>გარე რედაქტორი არ არის მითითებული. გსურთ მისი ახლავე დაყენება?</translation>
    </message>
    <message>
        <source>External viewer is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_VIEWER_MISSING</comment>
        <translation>გარე დამთვალიერებელი არ არის მითითებული. გსურთ მისი ახლავე დაყენება?</translation>
    </message>
    <message>
        <source>The external editor could not be started.</source>
        <translation>გარე რედაქტორის გაშვება ვერ მოხერხდა.</translation>
    </message>
    <message>
        <source>The external viewer could not be started.</source>
        <translation>გარე დამთვალიერებლის გაშვება ვერ მოხერხდა.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>ფაილის გახსნა შეუძლებელია.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>ეს მალსახმობი აღარ იმუშავებს სწორად და წაიშლება ბოლო არქივების სიიდან.</translation>
    </message>
    <message>
        <source>Path is not correct</source>
        <translation>ბილიკი არასწორია</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <comment>IDS_PDF_WRONG_PASSWORD</comment>
        <translation>არასწორი პაროლი</translation>
    </message>
    <message>
        <source>Cannot open file, the password does not match</source>
        <comment>IDS_PDF_PASSWORD_DOES_NOT_MATCH</comment>
        <translation>ფაილის გახსნა შეუძლებელია, პაროლი არ ემთხვევა</translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>ფაილის სახელი: </translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>IDS_PREVIEW_FILE_NAME</comment>
        <translation>ფაილის სახელი:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <comment>IDS_PREVIEW_FOLDER_NAME</comment>
        <translation>საქაღალდის სახელი:</translation>
    </message>
    <message>
        <source>Save the new archive as</source>
        <translation>ახალი არქივის შენახვა როგორც</translation>
    </message>
    <message>
        <source>The changed file was not saved into the archive. Your changes are kept in &quot;%1&quot;; you will be asked again when you return to this window.</source>
        <comment>IDS_EDITED_FILE_NOT_SAVED</comment>
        <translation>შეცვლილი ფაილი არქივში არ შეინახა. თქვენი ცვლილებები შენახულია „%1“-ში; ამ ფანჯარაში დაბრუნებისას კვლავ გკითხავთ.</translation>
    </message>
    <message>
        <source>Extract</source>
        <comment>IDS_EXTRACT_ZqARCClass</comment>
        <translation>ამოღება</translation>
    </message>
    <message>
        <source>Extract %1 archives</source>
        <comment>IDS_EXTRACT_ITEMS</comment>
        <translation>%1 არქივის ამოღება</translation>
    </message>
    <message>
        <source>Separate folders</source>
        <comment>IDS_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>ცალკეული საქაღალდეები</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>IDS_ACTIONS_ADD</comment>
        <translation>დამატება</translation>
    </message>
    <message>
        <source>&amp;Add to archive</source>
        <comment>IDS_ACTIONS_ADD_TO_ARC</comment>
        <translation>არქივში დამატება(&amp;A)</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>IDS_MAIN_TOOL_BAR_ADD_ICON</comment>
        <translation>შექმნა</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <comment>IDS_CREATE_ARCHIVE_MENU_BAR</comment>
        <translation>არქივის შექმნა(&amp;A)</translation>
    </message>
    <message>
        <source>Codepage: %1</source>
        <comment>IDS_Zq_ARC_CLASS_CODEPAGE</comment>
        <translation>კოდირება: %1</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>IDS_SHOW_PREVIEW</comment>
        <translation>გადახედვის ჩვენება</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <comment>IDS_HIDE_PREVIEW</comment>
        <translation>გადახედვის დამალვა</translation>
    </message>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot;: the folder &quot;%2&quot; cannot be written.</source>
        <translation>საქაღალდე „%1“ ვერ შეიქმნა: საქაღალდეში „%2“ ჩაწერა შეუძლებელია.</translation>
    </message>
    <message>
        <source>Damaged entries: %1</source>
        <translation>დაზიანებული ელემენტები: %1</translation>
    </message>
    <message>
        <source>Waiting for another operation on this archive to end</source>
        <translation>ამ არქივზე სხვა ოპერაციის დასრულების მოლოდინი</translation>
    </message>
    <message>
        <source>Another operation is using this archive</source>
        <translation>ამ არქივს სხვა ოპერაცია იყენებს</translation>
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
        <translation>სახელი</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ზომა</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>შეცვლილია</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>ტიპი</translation>
    </message>
    <message>
        <source>Packed</source>
        <translation>შეკუმშული</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>დაცული</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>დამალვა</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>ამოღება</translation>
    </message>
    <message>
        <source>View as HTML</source>
        <translation>HTML-ად ნახვა</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>ფაილის სახელი:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <translation>ცვლილების თარიღი:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>ზომა:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>გადახედვა</translation>
    </message>
    <message>
        <source>Auto-preview</source>
        <translation>ავტომატური გადახედვა</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>გაშვება</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <translation>პაროლი არასწორია, სცადეთ ხელახლა</translation>
    </message>
    <message>
        <source>To continue you have to ask the PDF&apos;s creator for the password.</source>
        <translation>გასაგრძელებლად პაროლი PDF-ის შემქმნელს უნდა სთხოვოთ.</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>გასაგრძელებლად პაროლი არქივის შემქმნელს უნდა სთხოვოთ.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>სიმბოლოების ჩვენება</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>იტვირთება...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ფაილი(&amp;F)</translation>
    </message>
    <message>
        <source>Recent archives</source>
        <translation>ბოლო არქივები</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <translation>ბრძანებები(&amp;C)</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>ამოღება აქ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>დახმარება(&amp;H)</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>ხელსაწყოთა ზოლი</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>გასვლა</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>გახსნა</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>შექმნა</translation>
    </message>
    <message>
        <source>Create archive</source>
        <translation>არქივის შექმნა</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Extract Selected</source>
        <translation>მონიშნულის ამოღება</translation>
    </message>
    <message>
        <source>&amp;About Zq</source>
        <translation>Zq-ის შესახებ(&amp;A)</translation>
    </message>
    <message>
        <source>About Zq</source>
        <translation>Zq-ის შესახებ</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>გასვლა(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Open archive</source>
        <translation>არქივის გახსნა(&amp;O)</translation>
    </message>
    <message>
        <source>Open archive</source>
        <translation>არქივის გახსნა</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <translation>არქივის შექმნა(&amp;A)</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>ამოღება(&amp;E)</translation>
    </message>
    <message>
        <source>Extract archive</source>
        <translation>არქივის ამოღება</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>ფაილების მიბმა</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>განახლების შემოწმება(&amp;C)</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>განახლების შემოწმება</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>გადარქმევა(&amp;R)</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>გადარქმევა</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>წაშლა(&amp;D)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>წაშლა</translation>
    </message>
    <message>
        <source>&amp;Create new folder</source>
        <translation>ახალი საქაღალდის შექმნა(&amp;C)</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>ახალი საქაღალდის შექმნა</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>გაშვება(&amp;U)</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>გაშვება</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>პარამეტრები(&amp;S)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>პარამეტრები</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>უკუკავშირი</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>უკუკავშირის გაგზავნა</translation>
    </message>
    <message>
        <source>&amp;Tell us what you think</source>
        <translation>გაგვიზიარეთ თქვენი აზრი(&amp;T)</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>გაგვიზიარეთ თქვენი აზრი</translation>
    </message>
    <message>
        <source>Propertie&amp;s</source>
        <translation>თვისებები(&amp;S)</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>თვისებები</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>კოპირება(&amp;C)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>კოპირება</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>ამოჭრა(&amp;T)</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>ამოჭრა</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ჩასმა(&amp;P)</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>ჩასმა</translation>
    </message>
    <message>
        <source>Ref&amp;resh</source>
        <translation>ხელახლა ჩატვირთვა(&amp;R)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>ხელახლა ჩატვირთვა</translation>
    </message>
    <message>
        <source>Extract here</source>
        <translation>აქვე ამოღება</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>მორგებული...</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>ახალი საქაღალდე</translation>
    </message>
    <message>
        <source>Extract to new folder</source>
        <translation>ახალ საქაღალდეში ამოღება</translation>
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
        <translation>ფაილების ბრაუზერში ჩვენება(&amp;B)</translation>
    </message>
    <message>
        <source>Show in file browser</source>
        <translation>ფაილების ბრაუზერში ჩვენება</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Test archive</source>
        <translation>არქივის შემოწმება(&amp;T)</translation>
    </message>
    <message>
        <source>Test archive</source>
        <translation>არქივის შემოწმება</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>დახმარება</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Calculate folder size</source>
        <translation>საქაღალდის ზომის გამოთვლა</translation>
    </message>
    <message>
        <source>Name in Standard Folder</source>
        <translation>სახელი სტანდარტულ საქაღალდეში</translation>
    </message>
    <message>
        <source>Run conso&amp;le here</source>
        <translation>კონსოლის გაშვება აქ(&amp;L)</translation>
    </message>
    <message>
        <source>Run console here</source>
        <translation>კონსოლის გაშვება აქ</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>უკუკავშირის გაგზავნა</translation>
    </message>
    <message>
        <source>Show Content</source>
        <translation>შიგთავსის ჩვენება</translation>
    </message>
    <message>
        <source>Delete permane&amp;ntly</source>
        <translation>სამუდამოდ წაშლა(&amp;N)</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Open in external viewer</source>
        <translation>გარე დამთვალიერებელში გახსნა</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open in external editor</source>
        <translation>გარე რედაქტორში გახსნა</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>ამოღება შეცდომების უგულებელყოფით</translation>
    </message>
    <message>
        <source>Create &amp;separate archive for each folder</source>
        <translation>ცალკე არქივის შექმნა თითოეული საქაღალდისთვის(&amp;S)</translation>
    </message>
    <message>
        <source>Create separate archives for each folder</source>
        <translation>ცალკე არქივების შექმნა თითოეული საქაღალდისთვის</translation>
    </message>
    <message>
        <source>Extract to ...</source>
        <translation>ამოღება აქ ...</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>მიმდინარე საქაღალდე</translation>
    </message>
    <message>
        <source>Extract to current folder</source>
        <translation>მიმდინარე საქაღალდეში ამოღება</translation>
    </message>
    <message>
        <source>Archive name folder</source>
        <translation>საქაღალდე არქივის სახელით</translation>
    </message>
    <message>
        <source>Extract to custom folder</source>
        <translation>მორგებულ საქაღალდეში ამოღება</translation>
    </message>
    <message>
        <source>Extract to name</source>
        <translation>სახელიან საქაღალდეში ამოღება</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <translation>გადახედვის დამალვა</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>EULA &amp;&amp; Privacy Policy</source>
        <translation>სალიცენზიო შეთანხმება &amp;&amp; კონფიდენციალურობის პოლიტიკა</translation>
    </message>
</context>
<context>
    <name>ZqDragMimeData</name>
    <message>
        <source>The drop was given up</source>
        <translation>ჩაგდება შეწყდა</translation>
    </message>
    <message>
        <source>The program the items were dropped on stopped waiting for them before they were extracted, and received none of them.</source>
        <translation>პროგრამამ, რომელზეც ელემენტები ჩააგდეთ, შეწყვიტა მათი ლოდინი ამოღებამდე და ვერცერთი ვერ მიიღო.</translation>
    </message>
</context>
</TS>
