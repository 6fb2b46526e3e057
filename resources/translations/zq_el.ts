<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Zq</source>
        <translation>Σχετικά με το Zq</translation>
    </message>
    <message>
        <source>Zq</source>
        <translation>Zq</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>BaseProgressDlg</name>
    <message>
        <source>Archiving...    Completed</source>
        <translation>Συμπίεση...    Ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Χρόνος που πέρασε:</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation>Χρόνος που απομένει:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>Αρχικό μέγεθος:</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <translation>Συμπιεσμένο μέγεθος:</translation>
    </message>
    <message>
        <source>close this window when finished</source>
        <translation>κλείσιμο αυτού του παραθύρου μετά την ολοκλήρωση</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Ελαχιστοποίηση</translation>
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
        <translation>συμπιεσμένο αρχείο</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Λανθασμένος κωδικός πρόσβασης, επιτρέπονται μόνο λατινικοί χαρακτήρες</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>IDS_STORE</comment>
        <translation>Αποθήκευση χωρίς συμπίεση</translation>
    </message>
    <message>
        <source>Smart</source>
        <comment>IDS_SMART</comment>
        <translation>Έξυπνη</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>IDS_CLASSIC</comment>
        <translation>Κλασική</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>IDS_MAXIMUM</comment>
        <translation>Μέγιστη</translation>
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
        <translation>Το μέγεθος πρέπει να είναι ακέραιος αριθμός μεταξύ 64kb και 10^20 - 1.
Μπορείτε να χρησιμοποιήσετε τις καταλήξεις KB, MB, GB, TB.</translation>
    </message>
    <message>
        <source>Choose archive target directory</source>
        <comment>IDS_AD_CHOOSE_ARCHIVE_TARGET</comment>
        <translation>Επιλογή φακέλου προορισμού του συμπιεσμένου αρχείου</translation>
    </message>
    <message>
        <source>Less options</source>
        <comment>IDS_LESS_OPTIONS</comment>
        <translation>Λιγότερες επιλογές</translation>
    </message>
    <message>
        <source>More options</source>
        <comment>IDS_MORE_OPTIONS</comment>
        <translation>Περισσότερες επιλογές</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Invalid size.
Note: volume size should be an integer
between 64kb and 10^20 - 1 bytes.</source>
        <comment>IDS_AD_INVALID_SIZE</comment>
        <translation>Μη έγκυρο μέγεθος.
Σημείωση: το μέγεθος τόμου πρέπει να είναι ακέραιος αριθμός
μεταξύ 64kb και 10^20 - 1 byte.</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <comment>IDS_ARC_DLG_1</comment>
        <translation>Λανθασμένος κωδικός πρόσβασης, επιτρέπονται μόνο λατινικοί χαρακτήρες</translation>
    </message>
    <message>
        <source>This version of Zq does not support Unicode passwords for ZIP.</source>
        <comment>IDS_ARC_DLG_2</comment>
        <translation>Αυτή η έκδοση του Zq δεν υποστηρίζει κωδικούς πρόσβασης Unicode για ZIP.</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Οι χαρακτήρες του κωδικού πρόσβασης γίνονται δεκτοί</translation>
    </message>
</context>
<context>
    <name>CArchiveContentWidget</name>
    <message>
        <source>Not-Protected</source>
        <translation>Μη προστατευμένο</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Άγνωστο</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Προστατευμένο</translation>
    </message>
</context>
<context>
    <name>CArchiveRebuild</name>
    <message>
        <source>1 entry could not be read, the archive was left as it was</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση 1 στοιχείου, το αρχείο συμπίεσης έμεινε ως είχε</translation>
    </message>
    <message>
        <source>%1 entries could not be read, the archive was left as it was</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση %1 στοιχείων, το αρχείο συμπίεσης έμεινε ως είχε</translation>
    </message>
    <message>
        <source>the archive was left as it was</source>
        <translation>το αρχείο συμπίεσης έμεινε ως είχε</translation>
    </message>
</context>
<context>
    <name>CAskRepackDlg</name>
    <message>
        <source>Cannot edit %1 archive</source>
        <translation>Δεν είναι δυνατή η επεξεργασία του συμπιεσμένου αρχείου %1</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <translation>Τα συμπιεσμένα αρχεία Rar δεν μπορούν να τροποποιηθούν ή να επεξεργαστούν.
Πρόκειται για νομικό περιορισμό της άδειας χρήσης του rar.
Δυστυχώς δεν μπορούμε να κάνουμε τίποτα γι&apos; αυτό.

Αντί γι&apos; αυτό μπορείτε να μετατρέψετε αυτό το συμπιεσμένο αρχείο σε .zq ή .zip·
όλες οι αλλαγές θα αποθηκευτούν στο νέο αρχείο.</translation>
    </message>
    <message>
        <source>Save as .zq</source>
        <translation>Αποθήκευση ως .zq</translation>
    </message>
    <message>
        <source>Save as .zip</source>
        <translation>Αποθήκευση ως .zip</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Cannot edit %1 archive</source>
        <comment>IDS_ASKREP_TITLE</comment>
        <translation>Δεν είναι δυνατή η επεξεργασία του συμπιεσμένου αρχείου %1</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_DESCRIPTION</comment>
        <translation>Τα συμπιεσμένα αρχεία Rar δεν μπορούν να τροποποιηθούν ή να επεξεργαστούν.
Πρόκειται για νομικό περιορισμό της άδειας χρήσης του rar.
Δυστυχώς δεν μπορούμε να κάνουμε τίποτα γι&apos; αυτό.

Αντί γι&apos; αυτό μπορείτε να μετατρέψετε αυτό το συμπιεσμένο αρχείο σε .zq ή .zip·
όλες οι αλλαγές θα αποθηκευτούν στο νέο αρχείο.</translation>
    </message>
    <message>
        <source>%1 archive cannot be modified or edited.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_NOTRAR_DESCRIPTION</comment>
        <translation>Τα συμπιεσμένα αρχεία %1 δεν μπορούν να τροποποιηθούν ή να επεξεργαστούν.

Αντί γι&apos; αυτό μπορείτε να μετατρέψετε αυτό το συμπιεσμένο αρχείο σε .zq ή .zip·
όλες οι αλλαγές θα αποθηκευτούν στο νέο αρχείο.</translation>
    </message>
</context>
<context>
    <name>CCmdProcessor</name>
    <message>
        <source>Choose extraction directory</source>
        <translation>Επιλογή φακέλου εξαγωγής</translation>
    </message>
</context>
<context>
    <name>CCreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <comment>IDS_CREATE_NEW_FOLDER_TITLE</comment>
        <translation>Δημιουργία νέου φακέλου</translation>
    </message>
</context>
<context>
    <name>CDeleteFilesDlg</name>
    <message>
        <source>Are you sure you want to delete selected file?</source>
        <comment>IDS_DD_SURE_TO_DELETE_FILE</comment>
        <translation>Θέλετε σίγουρα να διαγράψετε το επιλεγμένο αρχείο;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected folder?</source>
        <comment>IDS_DD_DELETE_SEL_FOLDER</comment>
        <translation>Θέλετε σίγουρα να διαγράψετε τον επιλεγμένο φάκελο;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <comment>IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS</comment>
        <translation>Θέλετε σίγουρα να διαγράψετε τα επιλεγμένα στοιχεία;</translation>
    </message>
    <message>
        <source>Unable to delete file.</source>
        <comment>IDS_DD_UDELETE_FILE</comment>
        <translation>Δεν είναι δυνατή η διαγραφή του αρχείου.</translation>
    </message>
    <message>
        <source>Unable to delete folder.</source>
        <comment>IDS_DD_UNDELETE_FOLDER</comment>
        <translation>Δεν είναι δυνατή η διαγραφή του φακέλου.</translation>
    </message>
    <message>
        <source>Unable to delete multiple items</source>
        <comment>IDS_DD_UNABLE_TO_DELETE_MUL_TEMS</comment>
        <translation>Δεν είναι δυνατή η διαγραφή πολλών στοιχείων</translation>
    </message>
    <message>
        <source>Unable to move file to the trash.</source>
        <comment>IDS_DD_UNMOVE_TO_TRASH_FILE</comment>
        <translation>Δεν είναι δυνατή η μετακίνηση του αρχείου στα απορρίμματα.</translation>
    </message>
    <message>
        <source>Unable to move folder to the trash.</source>
        <comment>IDS_UN_MOVE_TO_TRASH</comment>
        <translation>Δεν είναι δυνατή η μετακίνηση του φακέλου στα απορρίμματα.</translation>
    </message>
    <message>
        <source>Unable to move multiple items to trash</source>
        <comment>IDS_DD_UNABLE_TO_MOVE</comment>
        <translation>Δεν είναι δυνατή η μετακίνηση πολλών στοιχείων στα απορρίμματα</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to delete this file?</source>
        <comment>IDS_DD_FILE_IS_READ_ONLY</comment>
        <translation>Το επιλεγμένο αρχείο είναι μόνο για ανάγνωση. 
Θέλετε σίγουρα να διαγράψετε αυτό το αρχείο;</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to delete this folder?</source>
        <comment>IDS_DD_SURE_DELETE_FOLDER</comment>
        <translation>Ο επιλεγμένος φάκελος είναι μόνο για ανάγνωση. 
Θέλετε σίγουρα να διαγράψετε αυτόν τον φάκελο;</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to delete the selected items?</source>
        <comment>IDS_DD_READ_ONLY</comment>
        <translation>Τα τρέχοντα στοιχεία είναι μόνο για ανάγνωση. 
Θέλετε σίγουρα να διαγράψετε τα επιλεγμένα στοιχεία;</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to replace this file?</source>
        <comment>IDS_DD_REPLACE_FILE</comment>
        <translation>Το επιλεγμένο αρχείο είναι μόνο για ανάγνωση. 
Θέλετε σίγουρα να αντικαταστήσετε αυτό το αρχείο;</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to replace this folder?</source>
        <comment>IDS_DD_SURE_REPLACE_FOLDER</comment>
        <translation>Ο επιλεγμένος φάκελος είναι μόνο για ανάγνωση. 
Θέλετε σίγουρα να αντικαταστήσετε αυτόν τον φάκελο;</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to replace the selected items?</source>
        <comment>IDS_DD_READ_REPLACE</comment>
        <translation>Τα τρέχοντα στοιχεία είναι μόνο για ανάγνωση. 
Θέλετε σίγουρα να αντικαταστήσετε τα επιλεγμένα στοιχεία;</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>IDS_DD_DELETE</comment>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <comment>IDS_DD_MOVE_TO_TRASH</comment>
        <translation>Μετακίνηση στα απορρίμματα</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DD_CANCEL</comment>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Παράλειψη</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Παράλειψη όλων</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Αντικατάσταση</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Αντικατάσταση όλων</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Διαγραφή όλων</translation>
    </message>
    <message>
        <source>This entry is a link</source>
        <comment>IDS_DD_THIS_ENTRY_LINK</comment>
        <translation>Αυτό το στοιχείο είναι σύνδεσμος</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_DD_COMPUTING</comment>
        <translation>Υπολογισμός...</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Όνομα φακέλου:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Όνομα αρχείου:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <comment>IDS_DD_DATE_MODIFIED</comment>
        <translation>Ημερομηνία τροποποίησης:</translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>IDS_DD_SIZE</comment>
        <translation>Μέγεθος:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <comment>IDS_DD_FILES_COUNT</comment>
        <translation>Πλήθος αρχείων:</translation>
    </message>
    <message>
        <source>Folders count:</source>
        <comment>IDS_DD_FOLDERS_COUNT</comment>
        <translation>Πλήθος φακέλων:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <comment>IDS_DD_TOTAL_SIZE</comment>
        <translation>Συνολικό μέγεθος:</translation>
    </message>
</context>
<context>
    <name>CDesktopOpener</name>
    <message>
        <source>xdg-open crashed</source>
        <translation>το xdg-open κατέρρευσε</translation>
    </message>
    <message>
        <source>xdg-open exited with code %1</source>
        <translation>το xdg-open τερμάτισε με κωδικό %1</translation>
    </message>
</context>
<context>
    <name>CDirArchHelper</name>
    <message>
        <source>Computer</source>
        <comment>IDS_DIR_COMPUTER</comment>
        <translation>Υπολογιστής</translation>
    </message>
    <message>
        <source>File System (%1)</source>
        <comment>IDS_DIR_FILE_SYSTEM</comment>
        <translation>Σύστημα αρχείων (%1)</translation>
    </message>
    <message>
        <source>%1 Filesystem</source>
        <translation>Σύστημα αρχείων %1</translation>
    </message>
</context>
<context>
    <name>CDirArchItemModel</name>
    <message>
        <source>Name</source>
        <comment>IDS_DIR_NAME</comment>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>IDS_DIR_SIZE</comment>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>IDS_DIR_OTHER</comment>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <comment>IDS_DIR_DATE_MODIFIED</comment>
        <translation>Ημερομηνία τροποποίησης</translation>
    </message>
</context>
<context>
    <name>CEncryptionWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Archive is partially encrypted.</source>
        <translation>Το συμπιεσμένο αρχείο είναι μερικώς κρυπτογραφημένο.</translation>
    </message>
    <message>
        <source>Some files in this archive are NOT password-protected.</source>
        <translation>Ορισμένα αρχεία σε αυτό το συμπιεσμένο αρχείο ΔΕΝ προστατεύονται με κωδικό πρόσβασης.</translation>
    </message>
    <message>
        <source>Those files could have been added or replaced without proper authorization. </source>
        <translation>Αυτά τα αρχεία ενδέχεται να έχουν προστεθεί ή αντικατασταθεί χωρίς κατάλληλη εξουσιοδότηση. </translation>
    </message>
    <message>
        <source>They do not have secure icons and will be highlighted with red color.</source>
        <translation>Δεν έχουν εικονίδια ασφαλείας και θα επισημαίνονται με κόκκινο χρώμα.</translation>
    </message>
    <message>
        <source>Thanks for the warning, continue</source>
        <translation>Ευχαριστώ για την προειδοποίηση, συνέχεια</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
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
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Εξαγωγή με παράβλεψη σφαλμάτων</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Show as HTML</source>
        <comment>IDS_PD_HTML</comment>
        <translation>Εμφάνιση ως HTML</translation>
    </message>
</context>
<context>
    <name>CFilePropertiesWindow</name>
    <message>
        <source>properties</source>
        <comment>IDS_FP_PROPERTIES</comment>
        <translation>ιδιότητες</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_FP_COMPUTING</comment>
        <translation>Υπολογισμός...</translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>IDS_FP_DRIVE</comment>
        <translation>Μονάδα δίσκου</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_FOLDER</comment>
        <translation>Φάκελος αρχείων</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_PRPERTIES</comment>
        <translation>Φάκελος αρχείων</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>IDS_FP_FILE</comment>
        <translation>Αρχείο %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln αρχείο</numerusform>
            <numerusform>%Ln αρχεία</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln φάκελος</numerusform>
            <numerusform>%Ln φάκελοι</numerusform>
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
        <translation>Το αρχείο υπάρχει ήδη. Να αντικατασταθεί;</translation>
    </message>
    <message>
        <source>New file:</source>
        <translation>Νέο αρχείο:</translation>
    </message>
    <message>
        <source>Original file:</source>
        <translation>Αρχικό αρχείο:</translation>
    </message>
    <message>
        <source>Replace original file 
with new one</source>
        <translation>Αντικατάσταση του αρχικού αρχείου 
με το νέο</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Αντικατάσταση</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Αντικατάσταση όλων</translation>
    </message>
    <message>
        <source>Keep original file 
and skip new</source>
        <translation>Διατήρηση του αρχικού αρχείου 
και παράλειψη του νέου</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Παράλειψη</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Παράλειψη όλων</translation>
    </message>
    <message>
        <source>Keep original file 
and rename new</source>
        <translation>Διατήρηση του αρχικού αρχείου 
και μετονομασία του νέου</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Μετονομασία</translation>
    </message>
    <message>
        <source>Rename all</source>
        <translation>Μετονομασία όλων</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Folder with same name already exists</source>
        <comment>IDS_FRD_DIR_HEADER</comment>
        <translation>Υπάρχει ήδη φάκελος με το ίδιο όνομα</translation>
    </message>
    <message>
        <source>Original folder:</source>
        <comment>IDS_FDR_DIR_ORIGINAL_FILE</comment>
        <translation>Αρχικός φάκελος:</translation>
    </message>
    <message>
        <source>Replace original folder 
with new file</source>
        <comment>IDS_FRD_DIR_REPLACE_LABEL</comment>
        <translation>Αντικατάσταση του αρχικού φακέλου 
με το νέο αρχείο</translation>
    </message>
    <message>
        <source>Keep original folder 
and skip new file</source>
        <comment>IDS_FRD_DIR_KEEP_LABEL</comment>
        <translation>Διατήρηση του αρχικού φακέλου 
και παράλειψη του νέου αρχείου</translation>
    </message>
    <message>
        <source>Keep original folder 
and rename new file</source>
        <comment>IDS_FRD_DIR_RENAME_LABEL</comment>
        <translation>Διατήρηση του αρχικού φακέλου 
και μετονομασία του νέου αρχείου</translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>Zq Help</source>
        <translation>Βοήθεια του Zq</translation>
    </message>
</context>
<context>
    <name>CItemExistsDlg</name>
    <message>
        <source>Are you sure?</source>
        <translation>Είστε σίγουροι;</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Όνομα φακέλου</translation>
    </message>
    <message>
        <source>Folder already exists.</source>
        <translation>Ο φάκελος υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Extract anyway?</source>
        <translation>Να γίνει εξαγωγή παρ&apos; όλα αυτά;</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ναι</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Μετονομασία</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ά&amp;κυρο</translation>
    </message>
    <message>
        <source>Item already exists.</source>
        <comment>IED_ITEM_EXISTS</comment>
        <translation>Το στοιχείο υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Replace existing item?</source>
        <comment>IED_QUESTION_REPLACE</comment>
        <translation>Να αντικατασταθεί το υπάρχον στοιχείο;</translation>
    </message>
</context>
<context>
    <name>CMoveFilesDlg</name>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to move this folder?</source>
        <comment>IDS_DD_SURE_MOVE_FOLDER</comment>
        <translation>Ο επιλεγμένος φάκελος είναι μόνο για ανάγνωση. 
Θέλετε σίγουρα να μετακινήσετε αυτόν τον φάκελο;</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to move this file?</source>
        <comment>IDS_DD_MOVE_FILE</comment>
        <translation>Το επιλεγμένο αρχείο είναι μόνο για ανάγνωση. 
Θέλετε σίγουρα να μετακινήσετε αυτό το αρχείο;</translation>
    </message>
</context>
<context>
    <name>CNewArchiveNameDlg</name>
    <message>
        <source>This archive already exists</source>
        <translation>Αυτό το συμπιεσμένο αρχείο υπάρχει ήδη</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Όνομα αρχείου:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Τροποποιήθηκε:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Μέγεθος:</translation>
    </message>
    <message>
        <source>Suggested name:</source>
        <translation>Προτεινόμενο όνομα:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Αντικατάσταση</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Μετονομασία</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>COpenActionDlg</name>
    <message>
        <source>Remember my choice and never ask again</source>
        <translation>Να θυμάσαι την επιλογή μου και να μη ρωτάς ξανά</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Set default action...</source>
        <comment>IDS_OPENACTIONDLG_CPP_OA_LINK</comment>
        <translation>Ορισμός προεπιλεγμένης ενέργειας...</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) selected</source>
        <translation>
            <numerusform>Επιλέχθηκε %n φάκελος</numerusform>
            <numerusform>Επιλέχθηκαν %n φάκελοι</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>Επιλέχθηκε %n αρχείο</numerusform>
            <numerusform>Επιλέχθηκαν %n αρχεία</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>Επιλέχθηκε %n στοιχείο</numerusform>
            <numerusform>Επιλέχθηκαν %n στοιχεία</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archive(s) selected</source>
        <translation>
            <numerusform>Επιλέχθηκε %n συμπιεσμένο αρχείο</numerusform>
            <numerusform>Επιλέχθηκαν %n συμπιεσμένα αρχεία</numerusform>
        </translation>
    </message>
    <message>
        <source>Always extract to existing folder</source>
        <translation>Πάντα εξαγωγή σε υπάρχοντα φάκελο</translation>
    </message>
    <message>
        <source>View in Zq</source>
        <translation>Προβολή στο Zq</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Separate Folders</source>
        <translation>Ξεχωριστοί φάκελοι</translation>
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
        <translation>Νέος φάκελος...</translation>
    </message>
    <message>
        <source>Existing folder...</source>
        <translation>Υπάρχων φάκελος...</translation>
    </message>
    <message>
        <source>Extract to </source>
        <translation>Εξαγωγή σε </translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Πού μπορώ να βρω τον κωδικό πρόσβασης;</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Απαιτείται κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <comment>IDS_PD_WRONG_PASSWORD</comment>
        <translation>Λανθασμένος κωδικός πρόσβασης, δοκιμάστε ξανά</translation>
    </message>
    <message>
        <source>Archive is password protected!</source>
        <comment>IDS_PD_PASSWORD_PROTECTED</comment>
        <translation>Το συμπιεσμένο αρχείο προστατεύεται με κωδικό πρόσβασης!</translation>
    </message>
    <message>
        <source>Archive name: </source>
        <comment>IDS_PD_FILENAME</comment>
        <translation>Όνομα συμπιεσμένου αρχείου: </translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Όνομα αρχείου: </translation>
    </message>
</context>
<context>
    <name>CProgressDlgManager</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Δεν είναι δυνατή η ανάγνωση ή η εγγραφή του αρχείου</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Κάτι πήγε στραβά και το επόμενο αρχείο δεν μπορεί να ανοίξει</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Κάτι πήγε στραβά και το επόμενο αρχείο δεν μπορεί να διαβαστεί</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Κάτι πήγε στραβά και το επόμενο αρχείο δεν μπορεί να εγγραφεί</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Διακόπηκε</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was left unchanged.</source>
        <translation>Το αρχείο &quot;%1&quot; έμεινε αμετάβλητο.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was not created.</source>
        <translation>Το αρχείο &quot;%1&quot; δεν δημιουργήθηκε.</translation>
    </message>
    <message>
        <source>Files extracted to &quot;%1&quot; before the stop: %2</source>
        <translation>Αρχεία που εξήχθησαν στο &quot;%1&quot; πριν από τη διακοπή: %2</translation>
    </message>
    <message>
        <source>Files copied to &quot;%1&quot; before the stop: %2</source>
        <translation>Αρχεία που αντιγράφηκαν στο &quot;%1&quot; πριν από τη διακοπή: %2</translation>
    </message>
    <message>
        <source>Files moved to &quot;%1&quot; before the stop: %2</source>
        <translation>Αρχεία που μετακινήθηκαν στο &quot;%1&quot; πριν από τη διακοπή: %2</translation>
    </message>
</context>
<context>
    <name>CRepackDlg</name>
    <message>
        <source>File in the archive has been changed.</source>
        <comment>IDS_RD_WARNING</comment>
        <translation>Ένα αρχείο μέσα στο συμπιεσμένο αρχείο άλλαξε.</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Όνομα αρχείου:</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <comment>IDS_RD_ARCNAME</comment>
        <translation>Όνομα συμπιεσμένου αρχείου:</translation>
    </message>
    <message>
        <source>Would you like to save the edited file to the archive?</source>
        <comment>IDS_RD_REQUEST</comment>
        <translation>Θέλετε να αποθηκεύσετε το επεξεργασμένο αρχείο στο συμπιεσμένο αρχείο;</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
</context>
<context>
    <name>CRepackProtectedDlg</name>
    <message>
        <source>This archive is password protected!</source>
        <translation>Αυτό το συμπιεσμένο αρχείο προστατεύεται με κωδικό πρόσβασης!</translation>
    </message>
    <message>
        <source>Some files in this archive are protected with password.</source>
        <translation>Ορισμένα αρχεία σε αυτό το συμπιεσμένο αρχείο προστατεύονται με κωδικό πρόσβασης.</translation>
    </message>
    <message>
        <source>Would you like to encrypt these new files you are going to add to the archive?</source>
        <translation>Θέλετε να κρυπτογραφήσετε τα νέα αρχεία που θα προσθέσετε στο συμπιεσμένο αρχείο;</translation>
    </message>
    <message>
        <source>Yes, and I want to use old password</source>
        <translation>Ναι, θέλω να χρησιμοποιήσω τον παλιό κωδικό πρόσβασης</translation>
    </message>
    <message>
        <source>I want to re-encrypt all files with new password</source>
        <translation>Θέλω να κρυπτογραφήσω ξανά όλα τα αρχεία με νέο κωδικό πρόσβασης</translation>
    </message>
    <message>
        <source>I want to add new files with their own password</source>
        <translation>Θέλω να προσθέσω τα νέα αρχεία με δικό τους κωδικό πρόσβασης</translation>
    </message>
    <message>
        <source>Skip encryption, add files without protection</source>
        <translation>Παράλειψη κρυπτογράφησης, προσθήκη αρχείων χωρίς προστασία</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Προσθήκη κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Εμφάνιση κωδικού πρόσβασης</translation>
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
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Λανθασμένος κωδικός πρόσβασης, επιτρέπονται μόνο λατινικοί χαρακτήρες</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Ο κωδικός πρόσβασης δεν μπορεί να είναι κενός</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Οι χαρακτήρες του κωδικού πρόσβασης γίνονται δεκτοί</translation>
    </message>
</context>
<context>
    <name>CScrollImage</name>
    <message>
        <source>%1   [page %2 of %3]</source>
        <translation>%1   [σελίδα %2 από %3]</translation>
    </message>
</context>
<context>
    <name>CShowModeButton</name>
    <message>
        <source>Show files in Zq</source>
        <comment>SFM_Zq_MANAGER</comment>
        <translation>Εμφάνιση αρχείων στο Zq</translation>
    </message>
    <message>
        <source>Show files in File Manager</source>
        <comment>SFM_FILE_MANAGER</comment>
        <translation>Εμφάνιση αρχείων στη διαχείριση αρχείων</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>Test archive</source>
        <translation>Έλεγχος συμπιεσμένου αρχείου</translation>
    </message>
    <message>
        <source>Select another archive</source>
        <translation>Επιλογή άλλου συμπιεσμένου αρχείου</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Checking archive...</source>
        <translation>Έλεγχος συμπιεσμένου αρχείου...</translation>
    </message>
    <message>
        <source>File is not an archive or is broken.</source>
        <translation>Το αρχείο δεν είναι συμπιεσμένο αρχείο ή είναι κατεστραμμένο.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Μη έγκυρος κωδικός πρόσβασης.</translation>
    </message>
    <message>
        <source>Seems like archive is ok.</source>
        <translation>Το συμπιεσμένο αρχείο φαίνεται να είναι εντάξει.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read.</source>
        <translation>Το συμπιεσμένο αρχείο είναι κατεστραμμένο: το «%1» δεν μπορεί να διαβαστεί.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read (%2).</source>
        <translation>Το συμπιεσμένο αρχείο είναι κατεστραμμένο: το «%1» δεν μπορεί να διαβαστεί (%2).</translation>
    </message>
    <message>
        <source>Archive is damaged. Entries that cannot be read: %1.</source>
        <translation>Το συμπιεσμένο αρχείο είναι κατεστραμμένο. Στοιχεία που δεν μπορούν να διαβαστούν: %1.</translation>
    </message>
    <message>
        <source>Entries that cannot be read: %1.</source>
        <translation>Στοιχεία που δεν μπορούν να διαβαστούν: %1.</translation>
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
        <translation>Δυτικής Ευρώπης</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Κεντρικής Ευρώπης</translation>
    </message>
    <message>
        <source>Southern European</source>
        <translation>Νότιας Ευρώπης</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Βαλτικής</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>Σκανδιναβικά</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>Κελτικά</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Τουρκικά</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Βιετναμικά</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Κυριλλικά</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Ελληνικά</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Αραβικά</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Εβραϊκά</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Ταϊλανδικά</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Κινεζικά</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Ιαπωνικά</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Κορεατικά</translation>
    </message>
    <message>
        <source>Select codepage</source>
        <translation>Επιλογή κωδικοσελίδας</translation>
    </message>
</context>
<context>
    <name>CUnarcMan</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Δεν είναι δυνατή η ανάγνωση ή η εγγραφή του αρχείου</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Κάτι πήγε στραβά και το επόμενο αρχείο δεν μπορεί να ανοίξει</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Κάτι πήγε στραβά και το επόμενο αρχείο δεν μπορεί να διαβαστεί</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Κάτι πήγε στραβά και το επόμενο αρχείο δεν μπορεί να εγγραφεί</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Διακοπή</translation>
    </message>
</context>
<context>
    <name>CUpdateAvailableDlg</name>
    <message>
        <source>Zq update available</source>
        <translation>Διαθέσιμη ενημέρωση του Zq</translation>
    </message>
</context>
<context>
    <name>CUpdateChecker</name>
    <message>
        <source>No update server is set up for this installation.</source>
        <translation>Δεν έχει οριστεί διακομιστής ενημερώσεων για αυτήν την εγκατάσταση.</translation>
    </message>
    <message>
        <source>This build of Zq has no key to verify updates with.</source>
        <translation>Αυτή η έκδοση του Zq δεν διαθέτει κλειδί για την επαλήθευση ενημερώσεων.</translation>
    </message>
    <message>
        <source>The update server did not answer within a second.</source>
        <translation>Ο διακομιστής ενημερώσεων δεν απάντησε μέσα σε ένα δευτερόλεπτο.</translation>
    </message>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>Ο διακομιστής ενημερώσεων δεν απάντησε μέσα σε %1 δευτερόλεπτα.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>Δεν ήταν δυνατή η σύνδεση με τον διακομιστή ενημερώσεων (%1).</translation>
    </message>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation>Ο διακομιστής ενημερώσεων απάντησε με την κατάσταση HTTP %1.</translation>
    </message>
    <message>
        <source>The update server&apos;s answer is not a signed update offer.</source>
        <translation>Η απάντηση του διακομιστή ενημερώσεων δεν είναι υπογεγραμμένη προσφορά ενημέρωσης.</translation>
    </message>
</context>
<context>
    <name>CUpdateDownloadedDlg</name>
    <message>
        <source>Zq update downloaded</source>
        <translation>Η ενημέρωση του Zq λήφθηκε</translation>
    </message>
</context>
<context>
    <name>CUpdateUnavailableDlg</name>
    <message>
        <source>Zq Update</source>
        <translation>Ενημέρωση του Zq</translation>
    </message>
    <message>
        <source>You are using the latest version, update is not required.</source>
        <translation>Χρησιμοποιείτε την πιο πρόσφατη έκδοση, δεν απαιτείται ενημέρωση.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>The check for updates could not be made.</source>
        <translation>Δεν ήταν δυνατός ο έλεγχος για ενημερώσεις.</translation>
    </message>
</context>
<context>
    <name>CUpdater</name>
    <message>
        <source>The update cannot be downloaded: Zq cannot take the lock that keeps downloads apart. Your cache folder may not be yours alone, or another user may hold the lock.</source>
        <translation>Δεν είναι δυνατή η λήψη της ενημέρωσης: το Zq δεν μπορεί να πάρει το κλείδωμα που κρατά τις λήψεις χωριστά. Ο φάκελος προσωρινής μνήμης σας ίσως δεν ανήκει μόνο σε εσάς ή κάποιος άλλος χρήστης κρατά το κλείδωμα.</translation>
    </message>
</context>
<context>
    <name>CWelcomeDlg</name>
    <message>
        <source>Welcome</source>
        <translation>Καλώς ορίσατε</translation>
    </message>
</context>
<context>
    <name>CZqFileIconProvider</name>
    <message>
        <source>Symbolic link to file</source>
        <translation>Συμβολικός σύνδεσμος σε αρχείο</translation>
    </message>
    <message>
        <source>Symbolic link to folder</source>
        <translation>Συμβολικός σύνδεσμος σε φάκελο</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Αρχείο %1</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Φάκελος</translation>
    </message>
    <message>
        <source>Zq archive</source>
        <translation>Συμπιεσμένο αρχείο Zq</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Μονάδα δίσκου</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Υπολογιστής</translation>
    </message>
</context>
<context>
    <name>CZqPack</name>
    <message>
        <source>the volume size is too small for the list of the archive&apos;s contents, which must fit into the first volume: choose a volume size of at least %1 KB</source>
        <translation>το μέγεθος τόμου είναι πολύ μικρό για τη λίστα περιεχομένων του αρχείου, η οποία πρέπει να χωρά στον πρώτο τόμο: επιλέξτε μέγεθος τόμου τουλάχιστον %1 KB</translation>
    </message>
</context>
<context>
    <name>CreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <translation>Δημιουργία νέου φακέλου</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>Εισαγάγετε το όνομα του νέου φακέλου:</translation>
    </message>
    <message>
        <source>Unable to create folder with current name. Please enter new name.</source>
        <translation>Δεν είναι δυνατή η δημιουργία φακέλου με αυτό το όνομα. Εισαγάγετε άλλο όνομα.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Νέος φάκελος</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>ER</name>
    <message>
        <source>An error occurred during processing.</source>
        <translation>Παρουσιάστηκε σφάλμα κατά την επεξεργασία.</translation>
    </message>
    <message>
        <source>An exception occurred during processing.</source>
        <translation>Παρουσιάστηκε εξαίρεση κατά την επεξεργασία.</translation>
    </message>
    <message>
        <source>Archive is damaged or broken.</source>
        <translation>Το αρχείο συμπίεσης είναι κατεστραμμένο.</translation>
    </message>
    <message>
        <source>File too big.</source>
        <translation>Το αρχείο είναι πολύ μεγάλο.</translation>
    </message>
    <message>
        <source>Can&apos;t create archive file.</source>
        <translation>Δεν είναι δυνατή η δημιουργία του αρχείου συμπίεσης.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Λάθος κωδικός πρόσβασης.</translation>
    </message>
    <message>
        <source>Can&apos;t create file - access denied.</source>
        <translation>Δεν είναι δυνατή η δημιουργία του αρχείου - άρνηση πρόσβασης.</translation>
    </message>
    <message>
        <source>Not enough free space on target disk.</source>
        <translation>Δεν υπάρχει αρκετός ελεύθερος χώρος στον δίσκο προορισμού.</translation>
    </message>
    <message>
        <source>Archive version isn&apos;t supported by this version of Zq.
 Try to update Zq.</source>
        <translation>Αυτή η έκδοση αρχείου συμπίεσης δεν υποστηρίζεται από αυτή την έκδοση του Zq.
 Ενημερώστε το Zq.</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του αρχείου</translation>
    </message>
    <message>
        <source>Can&apos;t write file</source>
        <translation>Δεν είναι δυνατή η εγγραφή του αρχείου</translation>
    </message>
    <message>
        <source>Missing archive parts.</source>
        <translation>Λείπουν τμήματα του αρχείου συμπίεσης.</translation>
    </message>
    <message>
        <source>Can&apos;t pack archive to itself.</source>
        <translation>Ένα αρχείο συμπίεσης δεν μπορεί να συμπιεστεί μέσα στον εαυτό του.</translation>
    </message>
    <message>
        <source>This version does not support archiving of links.</source>
        <translation>Αυτή η έκδοση δεν υποστηρίζει την αρχειοθέτηση συνδέσμων.</translation>
    </message>
    <message>
        <source>The file is empty. It might have been downloaded incorrectly.</source>
        <translation>Το αρχείο είναι κενό. Ίσως δεν λήφθηκε σωστά.</translation>
    </message>
    <message>
        <source>The file looks like an HTML document instead of being an archive. It might have been downloaded incorrectly.</source>
        <translation>Το αρχείο μοιάζει με έγγραφο HTML και όχι με αρχείο συμπίεσης. Ίσως δεν λήφθηκε σωστά.</translation>
    </message>
    <message>
        <source>Can&apos;t create target directory.</source>
        <translation>Δεν είναι δυνατή η δημιουργία του φακέλου προορισμού.</translation>
    </message>
    <message>
        <source>Can&apos;t create target file.</source>
        <translation>Δεν είναι δυνατή η δημιουργία του αρχείου προορισμού.</translation>
    </message>
    <message>
        <source>Can&apos;t move target file.</source>
        <translation>Δεν είναι δυνατή η μετακίνηση του αρχείου προορισμού.</translation>
    </message>
    <message>
        <source>Broken alias target.</source>
        <translation>Ο προορισμός του συνδέσμου λείπει.</translation>
    </message>
    <message>
        <source>Can&apos;t delete target.</source>
        <translation>Δεν είναι δυνατή η διαγραφή του προορισμού.</translation>
    </message>
    <message>
        <source>Can&apos;t create empty archive.</source>
        <translation>Δεν είναι δυνατή η δημιουργία κενού αρχείου συμπίεσης.</translation>
    </message>
    <message>
        <source>Can&apos;t extract encrypted RAR archive: RAR decryption isn&apos;t supported.</source>
        <translation>Δεν είναι δυνατή η εξαγωγή κρυπτογραφημένου αρχείου RAR: η αποκρυπτογράφηση RAR δεν υποστηρίζεται.</translation>
    </message>
    <message>
        <source>This archive consists of several parts, each in separate file.</source>
        <translation>Αυτό το αρχείο συμπίεσης αποτελείται από πολλά τμήματα, το καθένα σε ξεχωριστό αρχείο.</translation>
    </message>
    <message>
        <source>Cannot find some parts of the archive.</source>
        <translation>Δεν βρέθηκαν ορισμένα τμήματα του αρχείου συμπίεσης.</translation>
    </message>
    <message>
        <source>Try to find missing files and extract again.</source>
        <translation>Βρείτε τα αρχεία που λείπουν και κάντε ξανά εξαγωγή.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Σφάλμα!</translation>
    </message>
    <message>
        <source>Cannot extract files from archive.</source>
        <translation>Δεν είναι δυνατή η εξαγωγή αρχείων από το αρχείο συμπίεσης.</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του αρχείου συμπίεσης.</translation>
    </message>
</context>
<context>
    <name>FileProperties</name>
    <message>
        <source>File Properties</source>
        <translation>Ιδιότητες αρχείου</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Τύπος:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Θέση:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Μέγεθος:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Περιέχει:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Δημιουργήθηκε:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Τροποποιήθηκε:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Τελευταία πρόσβαση:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Χαρακτηριστικά:</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Μόνο για ανάγνωση</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Κρυφό</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>GuiQuestions</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be changed in &quot;%2&quot;: %3.</source>
        <translation>Το συμπιεσμένο αρχείο «%1» δεν μπορεί να αλλάξει στο «%2»: %3.</translation>
    </message>
    <message>
        <source>Save the changed archive in another place?</source>
        <translation>Να αποθηκευτεί το αλλαγμένο συμπιεσμένο αρχείο σε άλλη θέση;</translation>
    </message>
    <message>
        <source>The archive cannot be changed</source>
        <translation>Το συμπιεσμένο αρχείο δεν μπορεί να αλλάξει</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be saved in &quot;%2&quot;: %3.</source>
        <translation>Το συμπιεσμένο αρχείο «%1» δεν μπορεί να αποθηκευτεί στο «%2»: %3.</translation>
    </message>
    <message>
        <source>Choose another place?</source>
        <translation>Να επιλεγεί άλλη θέση;</translation>
    </message>
    <message>
        <source>The archive cannot be saved</source>
        <translation>Το συμπιεσμένο αρχείο δεν μπορεί να αποθηκευτεί</translation>
    </message>
</context>
<context>
    <name>GuiUsage</name>
    <message>
        <source>Usage:</source>
        <translation>Χρήση:</translation>
    </message>
    <message>
        <source>Opens the main window on the last location.</source>
        <translation>Ανοίγει το κύριο παράθυρο στην τελευταία τοποθεσία.</translation>
    </message>
    <message>
        <source>The same, with the welcome dialog.</source>
        <translation>Το ίδιο, με το παράθυρο καλωσορίσματος.</translation>
    </message>
    <message>
        <source>Applies the preferred open action to the file PATH; a folder opens in the main window.</source>
        <translation>Εφαρμόζει την προτιμώμενη ενέργεια ανοίγματος στο αρχείο PATH· ένας φάκελος ανοίγει στο κύριο παράθυρο.</translation>
    </message>
    <message>
        <source>Opens FILE in the main window.</source>
        <translation>Ανοίγει το FILE στο κύριο παράθυρο.</translation>
    </message>
    <message>
        <source>Extracts the archives into DESTINATION; -SHOW opens it afterwards.</source>
        <translation>Εξάγει τα αρχεία συμπίεσης στο DESTINATION· το -SHOW το ανοίγει μετά.</translation>
    </message>
    <message>
        <source>Creates ARCHIVE from the sources.</source>
        <translation>Δημιουργεί το ARCHIVE από τις πηγές.</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>Εμφανίζει αυτό το κείμενο.</translation>
    </message>
    <message>
        <source>@LIST names a UTF-8 file with one path a line. Commands, options, /welcome and /view are matched in any letter case.</source>
        <translation>Το @LIST ορίζει ένα αρχείο UTF-8 με μία διαδρομή ανά γραμμή. Οι εντολές, οι επιλογές, το /welcome και το /view αναγνωρίζονται ανεξάρτητα από πεζά ή κεφαλαία.</translation>
    </message>
    <message>
        <source>An ARCHIVE or DESTINATION that begins with &quot;*&quot; is chosen in a dialog that starts with the rest.</source>
        <translation>Ένα ARCHIVE ή DESTINATION που αρχίζει με «*» επιλέγεται σε παράθυρο διαλόγου που ξεκινά από το υπόλοιπο.</translation>
    </message>
</context>
<context>
    <name>ItemFailure</name>
    <message>
        <source>RAR decryption is not available</source>
        <translation>Η αποκρυπτογράφηση RAR δεν είναι διαθέσιμη</translation>
    </message>
    <message>
        <source>the data of this entry is damaged (CRC or size mismatch)</source>
        <translation>τα δεδομένα αυτού του στοιχείου είναι κατεστραμμένα (αναντιστοιχία CRC ή μεγέθους)</translation>
    </message>
    <message>
        <source>cannot open an archive part</source>
        <translation>δεν είναι δυνατό το άνοιγμα ενός τμήματος του αρχείου</translation>
    </message>
    <message>
        <source>archive part not open</source>
        <translation>το τμήμα του αρχείου δεν είναι ανοιχτό</translation>
    </message>
    <message>
        <source>cannot read an archive part</source>
        <translation>δεν είναι δυνατή η ανάγνωση ενός τμήματος του αρχείου</translation>
    </message>
    <message>
        <source>damaged headers</source>
        <translation>κατεστραμμένες κεφαλίδες</translation>
    </message>
    <message>
        <source>its extended header cannot be read, so its own name is not known</source>
        <translation>η εκτεταμένη κεφαλίδα του δεν μπορεί να διαβαστεί, οπότε το πραγματικό του όνομα δεν είναι γνωστό</translation>
    </message>
    <message>
        <source>a sparse file of a pax archive is not extracted</source>
        <translation>ένα αραιό αρχείο αρχειοθήκης pax δεν εξάγεται</translation>
    </message>
    <message>
        <source>unsupported compression method</source>
        <translation>μη υποστηριζόμενη μέθοδος συμπίεσης</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>σφάλμα δεδομένων</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>σφάλμα CRC</translation>
    </message>
    <message>
        <source>its data is not in the archive</source>
        <translation>τα δεδομένα του δεν βρίσκονται στο αρχείο</translation>
    </message>
    <message>
        <source>unexpected end of data</source>
        <translation>απροσδόκητο τέλος δεδομένων</translation>
    </message>
    <message>
        <source>data after the end of its data</source>
        <translation>δεδομένα μετά το τέλος των δεδομένων του</translation>
    </message>
    <message>
        <source>its data is not what the archive says</source>
        <translation>τα δεδομένα του δεν είναι αυτά που δηλώνει το αρχείο</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>λάθος κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>σφάλμα %1</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, which is outside what is extracted</source>
        <translation>παραπέμπει στο «%1», που βρίσκεται εκτός όσων εξάγονται</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;: %2</source>
        <translation>παραπέμπει στο «%1»: %2</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, a file this extraction did not write</source>
        <translation>παραπέμπει στο «%1», ένα αρχείο που δεν έγραψε αυτή η εξαγωγή</translation>
    </message>
    <message>
        <source>self-linked directory</source>
        <translation>φάκελος που παραπέμπει στον εαυτό του</translation>
    </message>
    <message>
        <source>%1 bytes read where the archive says %2</source>
        <translation>διαβάστηκαν %1 byte ενώ το αρχείο δηλώνει %2</translation>
    </message>
    <message>
        <source>its data overlaps that of &quot;%1&quot;</source>
        <translation>τα δεδομένα του επικαλύπτουν αυτά του «%1»</translation>
    </message>
    <message>
        <source>its local header names it &quot;%1&quot;</source>
        <translation>η τοπική του κεφαλίδα το ονομάζει «%1»</translation>
    </message>
    <message>
        <source>its data does not decode or fails its check</source>
        <translation>τα δεδομένα του δεν αποκωδικοποιούνται ή αποτυγχάνουν στον έλεγχο</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored under the same name</source>
        <translation>το «%1» έχει αποθηκευτεί με το ίδιο όνομα</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>το όνομά του περιέχει χαρακτήρα NUL</translation>
    </message>
    <message>
        <source>its path holds an empty name</source>
        <translation>η διαδρομή του περιέχει κενό όνομα</translation>
    </message>
    <message>
        <source>its path leads outside the destination folder</source>
        <translation>η διαδρομή του οδηγεί έξω από τον φάκελο προορισμού</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link out of the destination folder</source>
        <translation>η διαδρομή του οδηγεί μέσω συμβολικού δεσμού έξω από τον φάκελο προορισμού</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link whose target does not exist</source>
        <translation>η διαδρομή του οδηγεί μέσω συμβολικού δεσμού του οποίου ο προορισμός δεν υπάρχει</translation>
    </message>
    <message>
        <source>devices and FIFOs are not extracted</source>
        <translation>οι συσκευές και τα FIFO δεν εξάγονται</translation>
    </message>
    <message>
        <source>an earlier item of the same name was extracted and is kept</source>
        <translation>ένα προηγούμενο στοιχείο με το ίδιο όνομα εξήχθη και διατηρείται</translation>
    </message>
    <message>
        <source>a folder holds the name</source>
        <translation>ένας φάκελος έχει ήδη αυτό το όνομα</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is a file that an earlier item was extracted to, which is kept</source>
        <translation>ο φάκελός του «%1» είναι αρχείο στο οποίο εξήχθη προηγούμενο στοιχείο, και διατηρείται</translation>
    </message>
    <message>
        <source>no password was given</source>
        <translation>δεν δόθηκε κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>password verifier mismatch</source>
        <translation>αναντιστοιχία στην τιμή επαλήθευσης του κωδικού</translation>
    </message>
    <message>
        <source>damaged data, or a wrong password</source>
        <translation>κατεστραμμένα δεδομένα ή λάθος κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>%1, or a wrong password</source>
        <translation>%1 ή λάθος κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>κατεστραμμένη κεφαλίδα</translation>
    </message>
    <message>
        <source>its extended header is damaged</source>
        <translation>η εκτεταμένη κεφαλίδα του είναι κατεστραμμένη</translation>
    </message>
    <message>
        <source>no tar header before byte %1</source>
        <translation>καμία κεφαλίδα tar πριν από το byte %1</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 στο byte %2</translation>
    </message>
    <message>
        <source>unexpected end of archive</source>
        <translation>απροσδόκητο τέλος αρχειοθήκης</translation>
    </message>
    <message>
        <source>unknown file type %1, not extracted</source>
        <translation>άγνωστος τύπος αρχείου %1, δεν εξήχθη</translation>
    </message>
    <message>
        <source>the start of the archive is missing</source>
        <translation>λείπει η αρχή του αρχείου συμπίεσης</translation>
    </message>
</context>
<context>
    <name>MoveFilesDlg</name>
    <message>
        <source>Move</source>
        <translation>Μετακίνηση</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Παράλειψη</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Move all</source>
        <translation>Μετακίνηση όλων</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Παράλειψη όλων</translation>
    </message>
</context>
<context>
    <name>MyMain</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του αρχείου.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Αυτή η συντόμευση δεν θα λειτουργεί πλέον σωστά και θα αφαιρεθεί από τη λίστα πρόσφατων συμπιεσμένων αρχείων.</translation>
    </message>
    <message>
        <source>File or folder &quot;%1&quot; not found.</source>
        <translation>Το αρχείο ή ο φάκελος «%1» δεν βρέθηκε.</translation>
    </message>
    <message>
        <source>ZqManager: cannot connect to the X display &quot;%1&quot;.</source>
        <translation>ZqManager: δεν είναι δυνατή η σύνδεση με την οθόνη X &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>NewArchiveDlg</name>
    <message>
        <source>New archive parameters</source>
        <translation>Παράμετροι νέου συμπιεσμένου αρχείου</translation>
    </message>
    <message>
        <source>Select archive name and options</source>
        <translation>Επιλογή ονόματος και επιλογών συμπιεσμένου αρχείου</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Αναζήτηση...</translation>
    </message>
    <message>
        <source>Archive format</source>
        <translation>Μορφή συμπιεσμένου αρχείου</translation>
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
        <translation>Διαίρεση συμπιεσμένου αρχείου</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Προσθήκη κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show symbols</source>
        <translation>Εμφάνιση χαρακτήρων</translation>
    </message>
    <message>
        <source>Compression mode</source>
        <translation>Λειτουργία συμπίεσης</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Περισσότερες επιλογές</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Έναρξη!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Zq Settings</source>
        <translation>Ρυθμίσεις του Zq</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Archive Password</source>
        <translation>Κωδικός πρόσβασης συμπιεσμένου αρχείου</translation>
    </message>
    <message>
        <source>This archive is password protected!</source>
        <translation>Αυτό το συμπιεσμένο αρχείο προστατεύεται με κωδικό πρόσβασης!</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <translation>Όνομα συμπιεσμένου αρχείου:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Όνομα αρχείου:</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Για να συνεχίσετε, ζητήστε τον κωδικό πρόσβασης από τον δημιουργό του συμπιεσμένου αρχείου.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>εμφάνιση χαρακτήρων</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>PasswordVerifyDlg</name>
    <message>
        <source>Password verify</source>
        <translation>Επιβεβαίωση κωδικού πρόσβασης</translation>
    </message>
    <message>
        <source>Verify archive password</source>
        <translation>Επιβεβαίωση κωδικού πρόσβασης συμπιεσμένου αρχείου</translation>
    </message>
    <message>
        <source>Entered text does not match archive password</source>
        <translation>Το κείμενο που εισαγάγατε δεν ταιριάζει με τον κωδικό πρόσβασης του συμπιεσμένου αρχείου</translation>
    </message>
    <message>
        <source>Please type the password again</source>
        <translation>Πληκτρολογήστε ξανά τον κωδικό πρόσβασης</translation>
    </message>
    <message>
        <source>This archive will be encrypted with password.</source>
        <translation>Αυτό το συμπιεσμένο αρχείο θα κρυπτογραφηθεί με κωδικό πρόσβασης.</translation>
    </message>
    <message>
        <source>You will need to know the password to open the archive later.</source>
        <translation>Θα χρειαστείτε τον κωδικό πρόσβασης για να ανοίξετε το συμπιεσμένο αρχείο αργότερα.</translation>
    </message>
    <message>
        <source>Please make sure you memorize or write it down somewhere.</source>
        <translation>Φροντίστε να τον απομνημονεύσετε ή να τον σημειώσετε κάπου.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Archives (</source>
        <translation>Συμπιεσμένα αρχεία (</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Όλα τα αρχεία</translation>
    </message>
    <message>
        <source>Choose archive</source>
        <comment>IDS_TOOLS_CHOOSE_ARCHIVE</comment>
        <translation>Επιλογή συμπιεσμένου αρχείου</translation>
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
        <translation>Συμπίεση...</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <comment>IDS_BW_EXTRACTING</comment>
        <translation>Εξαγωγή...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <comment>IDS_BW_COPYING</comment>
        <translation>Αντιγραφή...</translation>
    </message>
    <message>
        <source>Moving...</source>
        <comment>IDS_BW_MOVING</comment>
        <translation>Μετακίνηση...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <comment>IDS_BW_DELETING</comment>
        <translation>Διαγραφή...</translation>
    </message>
    <message>
        <source>Repacking...</source>
        <comment>IDS_BW_REPACKING</comment>
        <translation>Επανασυμπίεση...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_ARCHIVING_OF</comment>
        <translation>Συμπίεση (%1 από %2)...</translation>
    </message>
    <message>
        <source>Extracting (%1 of %2)...</source>
        <comment>IDS_BW_EXTRACTING_OF</comment>
        <translation>Εξαγωγή (%1 από %2)...</translation>
    </message>
    <message>
        <source>Copying (%1 of %2)...</source>
        <comment>IDS_BW_COPYING_OF</comment>
        <translation>Αντιγραφή (%1 από %2)...</translation>
    </message>
    <message>
        <source>Moving (%1 of %2)...</source>
        <comment>IDS_BW_MOVING_OF</comment>
        <translation>Μετακίνηση (%1 από %2)...</translation>
    </message>
    <message>
        <source>Deleting (%1 of %2)...</source>
        <comment>IDS_BW_DELETING_OF</comment>
        <translation>Διαγραφή (%1 από %2)...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_REPACKING_OF</comment>
        <translation>Συμπίεση (%1 από %2)...</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_ARCHIVING_ONE</comment>
        <translation>Συμπίεση: %1</translation>
    </message>
    <message>
        <source>Extracting: %1</source>
        <comment>IDS_BW_EXTRACTING_ONE</comment>
        <translation>Εξαγωγή: %1</translation>
    </message>
    <message>
        <source>Copying: %1</source>
        <comment>IDS_BW_COPYING_ONE</comment>
        <translation>Αντιγραφή: %1</translation>
    </message>
    <message>
        <source>Moving: %1</source>
        <comment>IDS_BW_MOVING_ONE</comment>
        <translation>Μετακίνηση: %1</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <comment>IDS_BW_DELETING_ONE</comment>
        <translation>Διαγραφή: %1</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_REPACKING_ONE</comment>
        <translation>Συμπίεση: %1</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <comment>IDS_BW_COMPRESSED_SIZE</comment>
        <translation>Συμπιεσμένο μέγεθος:</translation>
    </message>
    <message>
        <source>Extracted size:</source>
        <comment>IDS_BW_EXTRACTED_SIZE</comment>
        <translation>Μέγεθος εξαγωγής:</translation>
    </message>
    <message>
        <source>Copied size:</source>
        <comment>IDS_BW_COPIED_SIZE</comment>
        <translation>Μέγεθος αντιγραφής:</translation>
    </message>
    <message>
        <source>Moved size:</source>
        <comment>IDS_BW_MOVED_SIZE</comment>
        <translation>Μέγεθος μετακίνησης:</translation>
    </message>
    <message>
        <source>Deleted size:</source>
        <comment>IDS_BW_DELETED_SIZE</comment>
        <translation>Μέγεθος διαγραφής:</translation>
    </message>
    <message>
        <source>Repacked size:</source>
        <comment>IDS_BW_REPACKED_SIZE</comment>
        <translation>Μέγεθος επανασυμπίεσης:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <comment>IDS_BW_ORIGINAL_SIZE</comment>
        <translation>Αρχικό μέγεθος:</translation>
    </message>
    <message>
        <source>Unpacked size:</source>
        <comment>IDS_UNPACKED_SIZE</comment>
        <translation>Αποσυμπιεσμένο μέγεθος:</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_ARCHIVENG_COMPLETED</comment>
        <translation>Η συμπίεση ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>Extracting completed</source>
        <comment>IDS_BW_EXTRACTING_COMPLETED</comment>
        <translation>Η εξαγωγή ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>Copying completed</source>
        <comment>IDS_BW_COPYING_COMPLETED</comment>
        <translation>Η αντιγραφή ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>Moving completed</source>
        <comment>IDS_BW_MOVING_COMPLETED</comment>
        <translation>Η μετακίνηση ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>Deleting completed</source>
        <comment>IDS_BW_DELETING_COMPLETED</comment>
        <translation>Η διαγραφή ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_REPACKING_COMPLETED</comment>
        <translation>Η συμπίεση ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>Building files list</source>
        <comment>IDS_FCMW_BUILDING_FILES_LIST</comment>
        <translation>Δημιουργία λίστας αρχείων</translation>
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
        <translation>άλλαξε κατά την ανάγνωση</translation>
    </message>
</context>
<context>
    <name>SpecialFileKind</name>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>επώνυμη διοχέτευση, όχι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>υποδοχή, όχι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>συσκευή χαρακτήρων, όχι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>συσκευή μπλοκ, όχι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>όχι κανονικό αρχείο</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>File name too long</source>
        <translation>Πολύ μεγάλο όνομα αρχείου</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Άρνηση πρόσβασης</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Η λειτουργία δεν επιτρέπεται</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Δεν υπάρχει ελεύθερος χώρος στη συσκευή</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Υπέρβαση ορίου χρήσης δίσκου</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Σύστημα αρχείων μόνο για ανάγνωση</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Δεν υπάρχει τέτοιο αρχείο ή κατάλογος</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Δεν είναι κατάλογος</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Είναι κατάλογος</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Το αρχείο υπάρχει</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Σφάλμα εισόδου/εξόδου</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Πάρα πολλά επίπεδα συμβολικών δεσμών</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Πολύ μεγάλο αρχείο</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Μη έγκυρο όρισμα</translation>
    </message>
</context>
<context>
    <name>USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg</name>
    <message>
        <source>&gt; 1 day</source>
        <comment>IDS_BPD_HUGE_TIME</comment>
        <translation>&gt; 1 ημέρα</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>IDS_BPD_CLOSE</comment>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>IDS_BPD_COMPLETED</comment>
        <translation>Ολοκληρώθηκε</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Δεν εγγράφηκαν:</translation>
    </message>
    <message numerus="yes">
        <source>with %n error(s)</source>
        <translation>
            <numerusform>με %n σφάλμα</numerusform>
            <numerusform>με %n σφάλματα</numerusform>
        </translation>
    </message>
    <message>
        <source>Calculating...</source>
        <comment>IDS_BPD_CALCULATING</comment>
        <translation>Υπολογισμός...</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n λεπτό</numerusform>
            <numerusform>%n λεπτά</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n ώρα</numerusform>
            <numerusform>%n ώρες</numerusform>
        </translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>IDS_PBD_RESUME</comment>
        <translation>Συνέχεια</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>IDS_BPD_PAUSE</comment>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <comment>IDS_BPD_ARE_YOU_SURE</comment>
        <translation>Θέλετε σίγουρα να διακόψετε;</translation>
    </message>
    <message>
        <source>Error extracting %1</source>
        <translation>Σφάλμα κατά την εξαγωγή του %1</translation>
    </message>
    <message>
        <source>Extraction error</source>
        <translation>Σφάλμα εξαγωγής</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Απαιτείται κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Finished with errors</source>
        <translation>Τερματίστηκε με σφάλματα</translation>
    </message>
</context>
<context>
    <name>ZqARC</name>
    <message>
        <source>&amp;Open &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_OPEN</comment>
        <translation>Ά&amp;νοιγμα «%1»</translation>
    </message>
    <message>
        <source>Extract &amp;here</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Εξαγωγή &amp;εδώ</translation>
    </message>
    <message>
        <source>&amp;Extract to &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_TO</comment>
        <translation>Ε&amp;ξαγωγή σε «%1»</translation>
    </message>
    <message>
        <source>Extract to &amp;new folder...</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Εξαγωγή σε &amp;νέο φάκελο...</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zip&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Δημιουργία συμπιεσμένου αρχείου «%1.&amp;zip»</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zq&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_Zq</comment>
        <translation>Δημιουργία συμπιεσμένου αρχείου «%1.&amp;zq»</translation>
    </message>
    <message>
        <source>Create custom &amp;archive...</source>
        <comment>IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE</comment>
        <translation>Δημιουργία &amp;προσαρμοσμένου συμπιεσμένου αρχείου...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>IDS_DRAG_DROP_COPY</comment>
        <translation>&amp;Αντιγραφή</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <comment>IDS_DRAG_DROP_MOVE</comment>
        <translation>&amp;Μετακίνηση</translation>
    </message>
    <message>
        <source>Create &amp;shortcut here</source>
        <comment>IDS_DRAG_DROP_CREATE_LINK_HERE</comment>
        <translation>Δημιουργία &amp;συντόμευσης εδώ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Can&apos;t rename &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_CANNOTRENAME</comment>
        <translation>Δεν είναι δυνατή η μετονομασία του &lt;</translation>
    </message>
    <message>
        <source>&gt; to &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_TO</comment>
        <translation>&gt; σε &lt;</translation>
    </message>
    <message>
        <source>&gt;.</source>
        <translation>&gt;.</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>IDS_Zq_ARC_CLASS_COMPUTER</comment>
        <translation>Υπολογιστής</translation>
    </message>
    <message>
        <source>Devices</source>
        <comment>IDS_Zq_ARC_CLASS_DEVICES</comment>
        <translation>Συσκευές</translation>
    </message>
    <message>
        <source>Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files</source>
        <comment>IDS_STATUS_BAR_STR</comment>
        <translation>Επιλέχθηκαν    %1    σε    %2    στοιχείο(α).        Σύνολο:    %3    φάκελοι    %4   σε    %5    αρχεία</translation>
    </message>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Πού μπορώ να βρω τον κωδικό πρόσβασης;</translation>
    </message>
    <message>
        <source>Choose files</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_FILES</comment>
        <translation>Επιλογή αρχείων</translation>
    </message>
    <message>
        <source>The archive the items were copied from cannot be opened.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του συμπιεσμένου αρχείου από το οποίο αντιγράφηκαν τα στοιχεία.</translation>
    </message>
    <message>
        <source>The copied items are no longer in the archive.</source>
        <translation>Τα αντιγραμμένα στοιχεία δεν υπάρχουν πλέον στο συμπιεσμένο αρχείο.</translation>
    </message>
    <message>
        <source>&amp;System menu</source>
        <comment>IDS_Zq_ARC_SYSTEM_MENU</comment>
        <translation>Μενού &amp;συστήματος</translation>
    </message>
    <message>
        <source>Extract to separate folders</source>
        <comment>IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Εξαγωγή σε ξεχωριστούς φακέλους</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCLASS</comment>
        <translation>Εξαγωγή σε</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCALSS</comment>
        <translation>Εξαγωγή σε</translation>
    </message>
    <message>
        <source>Choose extraction directory</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_EXTRACTION_DIR</comment>
        <translation>Επιλογή φακέλου εξαγωγής</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>IDS_ZqARCCLASS_NEW_FOLDER</comment>
        <translation>Νέος φάκελος</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>IDS_Zq_ARC_CLASS_WARNING</comment>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>No program could open the file.</source>
        <translation>Κανένα πρόγραμμα δεν μπόρεσε να ανοίξει το αρχείο.</translation>
    </message>
    <message>
        <source>The file browser could not be started.</source>
        <translation>Δεν ήταν δυνατή η εκκίνηση του προγράμματος περιήγησης αρχείων.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>The terminal could not be started.</source>
        <translation>Δεν ήταν δυνατή η εκκίνηση του τερματικού.</translation>
    </message>
    <message>
        <source>External editor is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_EDITOR_MISSING</comment>
        <translation>Δεν έχει οριστεί εξωτερικός επεξεργαστής. Θέλετε να τον ορίσετε τώρα;</translation>
    </message>
    <message>
        <source>External viewer is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_VIEWER_MISSING</comment>
        <translation>Δεν έχει οριστεί εξωτερικό πρόγραμμα προβολής. Θέλετε να το ορίσετε τώρα;</translation>
    </message>
    <message>
        <source>The external editor could not be started.</source>
        <translation>Δεν ήταν δυνατή η εκκίνηση του εξωτερικού επεξεργαστή.</translation>
    </message>
    <message>
        <source>The external viewer could not be started.</source>
        <translation>Δεν ήταν δυνατή η εκκίνηση του εξωτερικού προγράμματος προβολής.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του αρχείου.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Αυτή η συντόμευση δεν θα λειτουργεί πλέον σωστά και θα αφαιρεθεί από τη λίστα πρόσφατων συμπιεσμένων αρχείων.</translation>
    </message>
    <message>
        <source>Path is not correct</source>
        <translation>Η διαδρομή δεν είναι σωστή</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <comment>IDS_PDF_WRONG_PASSWORD</comment>
        <translation>Λανθασμένος κωδικός πρόσβασης</translation>
    </message>
    <message>
        <source>Cannot open file, the password does not match</source>
        <comment>IDS_PDF_PASSWORD_DOES_NOT_MATCH</comment>
        <translation>Δεν είναι δυνατό το άνοιγμα του αρχείου, ο κωδικός πρόσβασης δεν ταιριάζει</translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Όνομα αρχείου: </translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>IDS_PREVIEW_FILE_NAME</comment>
        <translation>Όνομα αρχείου:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <comment>IDS_PREVIEW_FOLDER_NAME</comment>
        <translation>Όνομα φακέλου:</translation>
    </message>
    <message>
        <source>Save the new archive as</source>
        <translation>Αποθήκευση του νέου συμπιεσμένου αρχείου ως</translation>
    </message>
    <message>
        <source>The changed file was not saved into the archive. Your changes are kept in &quot;%1&quot;; you will be asked again when you return to this window.</source>
        <comment>IDS_EDITED_FILE_NOT_SAVED</comment>
        <translation>Το αλλαγμένο αρχείο δεν αποθηκεύτηκε στο συμπιεσμένο αρχείο. Οι αλλαγές σας διατηρούνται στο «%1»· θα ερωτηθείτε ξανά όταν επιστρέψετε σε αυτό το παράθυρο.</translation>
    </message>
    <message>
        <source>Extract</source>
        <comment>IDS_EXTRACT_ZqARCClass</comment>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Extract %1 archives</source>
        <comment>IDS_EXTRACT_ITEMS</comment>
        <translation>Εξαγωγή %1 συμπιεσμένων αρχείων</translation>
    </message>
    <message>
        <source>Separate folders</source>
        <comment>IDS_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Ξεχωριστοί φάκελοι</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>IDS_ACTIONS_ADD</comment>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>&amp;Add to archive</source>
        <comment>IDS_ACTIONS_ADD_TO_ARC</comment>
        <translation>&amp;Προσθήκη σε συμπιεσμένο αρχείο</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>IDS_MAIN_TOOL_BAR_ADD_ICON</comment>
        <translation>Δημιουργία</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <comment>IDS_CREATE_ARCHIVE_MENU_BAR</comment>
        <translation>Δη&amp;μιουργία συμπιεσμένου αρχείου</translation>
    </message>
    <message>
        <source>Codepage: %1</source>
        <comment>IDS_Zq_ARC_CLASS_CODEPAGE</comment>
        <translation>Κωδικοσελίδα: %1</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>IDS_SHOW_PREVIEW</comment>
        <translation>Εμφάνιση προεπισκόπησης</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <comment>IDS_HIDE_PREVIEW</comment>
        <translation>Απόκρυψη προεπισκόπησης</translation>
    </message>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot;: the folder &quot;%2&quot; cannot be written.</source>
        <translation>Δεν είναι δυνατή η δημιουργία του φακέλου «%1»: δεν είναι δυνατή η εγγραφή στον φάκελο «%2».</translation>
    </message>
    <message>
        <source>Damaged entries: %1</source>
        <translation>Κατεστραμμένα στοιχεία: %1</translation>
    </message>
    <message>
        <source>Waiting for another operation on this archive to end</source>
        <translation>Αναμονή για την ολοκλήρωση άλλης λειτουργίας σε αυτό το αρχείο</translation>
    </message>
    <message>
        <source>Another operation is using this archive</source>
        <translation>Άλλη λειτουργία χρησιμοποιεί αυτό το αρχείο</translation>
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
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Packed</source>
        <translation>Συμπιεσμένο</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Ασφαλές</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Απόκρυψη</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>View as HTML</source>
        <translation>Προβολή ως HTML</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Όνομα αρχείου:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <translation>Ημερομηνία τροποποίησης:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Μέγεθος:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Προεπισκόπηση</translation>
    </message>
    <message>
        <source>Auto-preview</source>
        <translation>Αυτόματη προεπισκόπηση</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Εκκίνηση</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <translation>Λανθασμένος κωδικός πρόσβασης, δοκιμάστε ξανά</translation>
    </message>
    <message>
        <source>To continue you have to ask the PDF&apos;s creator for the password.</source>
        <translation>Για να συνεχίσετε, ζητήστε τον κωδικό πρόσβασης από τον δημιουργό του PDF.</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Για να συνεχίσετε, ζητήστε τον κωδικό πρόσβασης από τον δημιουργό του συμπιεσμένου αρχείου.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>εμφάνιση χαρακτήρων</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Φόρτωση...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Αρχείο</translation>
    </message>
    <message>
        <source>Recent archives</source>
        <translation>Πρόσφατα συμπιεσμένα αρχεία</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <translation>&amp;Εντολές</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>Εξαγωγή σε</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Γραμμή εργαλείων</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Δημιουργία</translation>
    </message>
    <message>
        <source>Create archive</source>
        <translation>Δημιουργία συμπιεσμένου αρχείου</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Extract Selected</source>
        <translation>Εξαγωγή επιλεγμένων</translation>
    </message>
    <message>
        <source>&amp;About Zq</source>
        <translation>&amp;Σχετικά με το Zq</translation>
    </message>
    <message>
        <source>About Zq</source>
        <translation>Σχετικά με το Zq</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Έξο&amp;δος</translation>
    </message>
    <message>
        <source>&amp;Open archive</source>
        <translation>Ά&amp;νοιγμα συμπιεσμένου αρχείου</translation>
    </message>
    <message>
        <source>Open archive</source>
        <translation>Άνοιγμα συμπιεσμένου αρχείου</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <translation>Δη&amp;μιουργία συμπιεσμένου αρχείου</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>Ε&amp;ξαγωγή</translation>
    </message>
    <message>
        <source>Extract archive</source>
        <translation>Εξαγωγή συμπιεσμένου αρχείου</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Τύποι αρχείων</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>Έλεγχος για &amp;ενημέρωση</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Έλεγχος για ενημέρωση</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Μετονομασία</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Μετονομασία</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Διαγραφή</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>&amp;Create new folder</source>
        <translation>Δημιουργία νέου &amp;φακέλου</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Δημιουργία νέου φακέλου</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>Ε&amp;κτέλεση</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Εκτέλεση</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Σχόλια</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Αποστολή σχολίων</translation>
    </message>
    <message>
        <source>&amp;Tell us what you think</source>
        <translation>&amp;Πείτε μας τη γνώμη σας</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Πείτε μας τη γνώμη σας</translation>
    </message>
    <message>
        <source>Propertie&amp;s</source>
        <translation>Ιδιό&amp;τητες</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Ιδιότητες</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Αντιγραφή</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Απ&amp;οκοπή</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Επικό&amp;λληση</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Ref&amp;resh</source>
        <translation>Ανανέ&amp;ωση</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message>
        <source>Extract here</source>
        <translation>Εξαγωγή εδώ</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Προσαρμοσμένο...</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Νέος φάκελος</translation>
    </message>
    <message>
        <source>Extract to new folder</source>
        <translation>Εξαγωγή σε νέο φάκελο</translation>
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
        <translation>Εμφάνιση στο πρόγραμμα &amp;περιήγησης αρχείων</translation>
    </message>
    <message>
        <source>Show in file browser</source>
        <translation>Εμφάνιση στο πρόγραμμα περιήγησης αρχείων</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Test archive</source>
        <translation>Έλεγχος &amp;συμπιεσμένου αρχείου</translation>
    </message>
    <message>
        <source>Test archive</source>
        <translation>Έλεγχος συμπιεσμένου αρχείου</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Calculate folder size</source>
        <translation>Υπολογισμός μεγέθους φακέλου</translation>
    </message>
    <message>
        <source>Name in Standard Folder</source>
        <translation>Όνομα στον τυπικό φάκελο</translation>
    </message>
    <message>
        <source>Run conso&amp;le here</source>
        <translation>Εκτέλεση κο&amp;νσόλας εδώ</translation>
    </message>
    <message>
        <source>Run console here</source>
        <translation>Εκτέλεση κονσόλας εδώ</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Αποστολή σχολίων</translation>
    </message>
    <message>
        <source>Show Content</source>
        <translation>Εμφάνιση περιεχομένων</translation>
    </message>
    <message>
        <source>Delete permane&amp;ntly</source>
        <translation>Οριστική δια&amp;γραφή</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Open in external viewer</source>
        <translation>Άνοιγμα σε εξωτερικό πρόγραμμα προβολής</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open in external editor</source>
        <translation>Άνοιγμα σε εξωτερικό επεξεργαστή</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Εξαγωγή με παράβλεψη σφαλμάτων</translation>
    </message>
    <message>
        <source>Create &amp;separate archive for each folder</source>
        <translation>Δημιουργία &amp;ξεχωριστού συμπιεσμένου αρχείου για κάθε φάκελο</translation>
    </message>
    <message>
        <source>Create separate archives for each folder</source>
        <translation>Δημιουργία ξεχωριστών συμπιεσμένων αρχείων για κάθε φάκελο</translation>
    </message>
    <message>
        <source>Extract to ...</source>
        <translation>Εξαγωγή σε ...</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>Τρέχων φάκελος</translation>
    </message>
    <message>
        <source>Extract to current folder</source>
        <translation>Εξαγωγή στον τρέχοντα φάκελο</translation>
    </message>
    <message>
        <source>Archive name folder</source>
        <translation>Φάκελος με το όνομα του συμπιεσμένου αρχείου</translation>
    </message>
    <message>
        <source>Extract to custom folder</source>
        <translation>Εξαγωγή σε προσαρμοσμένο φάκελο</translation>
    </message>
    <message>
        <source>Extract to name</source>
        <translation>Εξαγωγή σε φάκελο με όνομα</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <translation>Απόκρυψη προεπισκόπησης</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>EULA &amp;&amp; Privacy Policy</source>
        <translation>Άδεια χρήσης &amp;&amp; Πολιτική απορρήτου</translation>
    </message>
</context>
<context>
    <name>ZqDragMimeData</name>
    <message>
        <source>The drop was given up</source>
        <translation>Η απόθεση εγκαταλείφθηκε</translation>
    </message>
    <message>
        <source>The program the items were dropped on stopped waiting for them before they were extracted, and received none of them.</source>
        <translation>Το πρόγραμμα στο οποίο αποτέθηκαν τα στοιχεία σταμάτησε να τα περιμένει πριν εξαχθούν και δεν έλαβε κανένα από αυτά.</translation>
    </message>
</context>
</TS>
