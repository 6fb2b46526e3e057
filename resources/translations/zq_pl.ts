<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Zq</source>
        <translation>O programie Zq</translation>
    </message>
    <message>
        <source>Zq</source>
        <translation>Zq</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>BaseProgressDlg</name>
    <message>
        <source>Archiving...    Completed</source>
        <translation>Pakowanie...    Ukończono</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Upłynęło:</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation>Pozostało:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>Rozmiar oryginalny:</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <translation>Rozmiar po kompresji:</translation>
    </message>
    <message>
        <source>close this window when finished</source>
        <translation>zamknij to okno po zakończeniu</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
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
        <translation>archiwum</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Nieprawidłowe hasło, dozwolone są tylko znaki łacińskie</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>IDS_STORE</comment>
        <translation>Bez kompresji</translation>
    </message>
    <message>
        <source>Smart</source>
        <comment>IDS_SMART</comment>
        <translation>Inteligentna</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>IDS_CLASSIC</comment>
        <translation>Klasyczna</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>IDS_MAXIMUM</comment>
        <translation>Maksymalna</translation>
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
        <translation>Rozmiar musi być liczbą całkowitą z zakresu od 64kb do 10^20 - 1.
Można używać przyrostków KB, MB, GB, TB.</translation>
    </message>
    <message>
        <source>Choose archive target directory</source>
        <comment>IDS_AD_CHOOSE_ARCHIVE_TARGET</comment>
        <translation>Wybierz folder docelowy archiwum</translation>
    </message>
    <message>
        <source>Less options</source>
        <comment>IDS_LESS_OPTIONS</comment>
        <translation>Mniej opcji</translation>
    </message>
    <message>
        <source>More options</source>
        <comment>IDS_MORE_OPTIONS</comment>
        <translation>Więcej opcji</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Invalid size.
Note: volume size should be an integer
between 64kb and 10^20 - 1 bytes.</source>
        <comment>IDS_AD_INVALID_SIZE</comment>
        <translation>Nieprawidłowy rozmiar.
Uwaga: rozmiar woluminu musi być liczbą całkowitą
z zakresu od 64kb do 10^20 - 1 bajtów.</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <comment>IDS_ARC_DLG_1</comment>
        <translation>Nieprawidłowe hasło, dozwolone są tylko znaki łacińskie</translation>
    </message>
    <message>
        <source>This version of Zq does not support Unicode passwords for ZIP.</source>
        <comment>IDS_ARC_DLG_2</comment>
        <translation>Ta wersja Zq nie obsługuje haseł Unicode dla ZIP.</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Znaki hasła są dozwolone</translation>
    </message>
</context>
<context>
    <name>CArchiveContentWidget</name>
    <message>
        <source>Not-Protected</source>
        <translation>Niechronione</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznane</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Chronione</translation>
    </message>
</context>
<context>
    <name>CArchiveRebuild</name>
    <message>
        <source>1 entry could not be read, the archive was left as it was</source>
        <translation>Nie udało się odczytać 1 elementu, archiwum pozostało bez zmian</translation>
    </message>
    <message>
        <source>%1 entries could not be read, the archive was left as it was</source>
        <translation>Liczba elementów, których nie udało się odczytać: %1, archiwum pozostało bez zmian</translation>
    </message>
    <message>
        <source>the archive was left as it was</source>
        <translation>archiwum pozostało bez zmian</translation>
    </message>
</context>
<context>
    <name>CAskRepackDlg</name>
    <message>
        <source>Cannot edit %1 archive</source>
        <translation>Nie można edytować archiwum %1</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <translation>Archiwum Rar nie może być modyfikowane ani edytowane.
Jest to prawne ograniczenie licencji rar.
Niestety nic nie możemy na to poradzić.

Zamiast tego możesz przekonwertować to archiwum do .zq lub .zip,
wszystkie zmiany zostaną zapisane w nowym pliku.</translation>
    </message>
    <message>
        <source>Save as .zq</source>
        <translation>Zapisz jako .zq</translation>
    </message>
    <message>
        <source>Save as .zip</source>
        <translation>Zapisz jako .zip</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Cannot edit %1 archive</source>
        <comment>IDS_ASKREP_TITLE</comment>
        <translation>Nie można edytować archiwum %1</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_DESCRIPTION</comment>
        <translation>Archiwum Rar nie może być modyfikowane ani edytowane.
Jest to prawne ograniczenie licencji rar.
Niestety nic nie możemy na to poradzić.

Zamiast tego możesz przekonwertować to archiwum do .zq lub .zip,
wszystkie zmiany zostaną zapisane w nowym pliku.</translation>
    </message>
    <message>
        <source>%1 archive cannot be modified or edited.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_NOTRAR_DESCRIPTION</comment>
        <translation>Archiwum %1 nie może być modyfikowane ani edytowane.

Zamiast tego możesz przekonwertować to archiwum do .zq lub .zip,
wszystkie zmiany zostaną zapisane w nowym pliku.</translation>
    </message>
</context>
<context>
    <name>CCmdProcessor</name>
    <message>
        <source>Choose extraction directory</source>
        <translation>Wybierz folder docelowy wypakowania</translation>
    </message>
</context>
<context>
    <name>CCreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <comment>IDS_CREATE_NEW_FOLDER_TITLE</comment>
        <translation>Utwórz nowy folder</translation>
    </message>
</context>
<context>
    <name>CDeleteFilesDlg</name>
    <message>
        <source>Are you sure you want to delete selected file?</source>
        <comment>IDS_DD_SURE_TO_DELETE_FILE</comment>
        <translation>Czy na pewno chcesz usunąć zaznaczony plik?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected folder?</source>
        <comment>IDS_DD_DELETE_SEL_FOLDER</comment>
        <translation>Czy na pewno chcesz usunąć zaznaczony folder?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <comment>IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS</comment>
        <translation>Czy na pewno chcesz usunąć zaznaczone elementy?</translation>
    </message>
    <message>
        <source>Unable to delete file.</source>
        <comment>IDS_DD_UDELETE_FILE</comment>
        <translation>Nie można usunąć pliku.</translation>
    </message>
    <message>
        <source>Unable to delete folder.</source>
        <comment>IDS_DD_UNDELETE_FOLDER</comment>
        <translation>Nie można usunąć folderu.</translation>
    </message>
    <message>
        <source>Unable to delete multiple items</source>
        <comment>IDS_DD_UNABLE_TO_DELETE_MUL_TEMS</comment>
        <translation>Nie można usunąć wielu elementów</translation>
    </message>
    <message>
        <source>Unable to move file to the trash.</source>
        <comment>IDS_DD_UNMOVE_TO_TRASH_FILE</comment>
        <translation>Nie można przenieść pliku do kosza.</translation>
    </message>
    <message>
        <source>Unable to move folder to the trash.</source>
        <comment>IDS_UN_MOVE_TO_TRASH</comment>
        <translation>Nie można przenieść folderu do kosza.</translation>
    </message>
    <message>
        <source>Unable to move multiple items to trash</source>
        <comment>IDS_DD_UNABLE_TO_MOVE</comment>
        <translation>Nie można przenieść wielu elementów do kosza</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to delete this file?</source>
        <comment>IDS_DD_FILE_IS_READ_ONLY</comment>
        <translation>Zaznaczony plik jest tylko do odczytu. 
Czy na pewno chcesz usunąć ten plik?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to delete this folder?</source>
        <comment>IDS_DD_SURE_DELETE_FOLDER</comment>
        <translation>Zaznaczony folder jest tylko do odczytu. 
Czy na pewno chcesz usunąć ten folder?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to delete the selected items?</source>
        <comment>IDS_DD_READ_ONLY</comment>
        <translation>Bieżące elementy są tylko do odczytu. 
Czy na pewno chcesz usunąć zaznaczone elementy?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to replace this file?</source>
        <comment>IDS_DD_REPLACE_FILE</comment>
        <translation>Zaznaczony plik jest tylko do odczytu. 
Czy na pewno chcesz zastąpić ten plik?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to replace this folder?</source>
        <comment>IDS_DD_SURE_REPLACE_FOLDER</comment>
        <translation>Zaznaczony folder jest tylko do odczytu. 
Czy na pewno chcesz zastąpić ten folder?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to replace the selected items?</source>
        <comment>IDS_DD_READ_REPLACE</comment>
        <translation>Bieżące elementy są tylko do odczytu. 
Czy na pewno chcesz zastąpić zaznaczone elementy?</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>IDS_DD_DELETE</comment>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <comment>IDS_DD_MOVE_TO_TRASH</comment>
        <translation>Przenieś do kosza</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DD_CANCEL</comment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Pomiń wszystkie</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Zastąp wszystkie</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Usuń wszystkie</translation>
    </message>
    <message>
        <source>This entry is a link</source>
        <comment>IDS_DD_THIS_ENTRY_LINK</comment>
        <translation>Ten element jest dowiązaniem</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_DD_COMPUTING</comment>
        <translation>Obliczanie...</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nazwa folderu:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <comment>IDS_DD_DATE_MODIFIED</comment>
        <translation>Data modyfikacji:</translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>IDS_DD_SIZE</comment>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <comment>IDS_DD_FILES_COUNT</comment>
        <translation>Liczba plików:</translation>
    </message>
    <message>
        <source>Folders count:</source>
        <comment>IDS_DD_FOLDERS_COUNT</comment>
        <translation>Liczba folderów:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <comment>IDS_DD_TOTAL_SIZE</comment>
        <translation>Rozmiar całkowity:</translation>
    </message>
</context>
<context>
    <name>CDesktopOpener</name>
    <message>
        <source>xdg-open crashed</source>
        <translation>xdg-open uległ awarii</translation>
    </message>
    <message>
        <source>xdg-open exited with code %1</source>
        <translation>xdg-open zakończył działanie z kodem %1</translation>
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
        <translation>System plików (%1)</translation>
    </message>
    <message>
        <source>%1 Filesystem</source>
        <translation>System plików %1</translation>
    </message>
</context>
<context>
    <name>CDirArchItemModel</name>
    <message>
        <source>Name</source>
        <comment>IDS_DIR_NAME</comment>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>IDS_DIR_SIZE</comment>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>IDS_DIR_OTHER</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <comment>IDS_DIR_DATE_MODIFIED</comment>
        <translation>Data modyfikacji</translation>
    </message>
</context>
<context>
    <name>CEncryptionWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Archive is partially encrypted.</source>
        <translation>Archiwum jest częściowo zaszyfrowane.</translation>
    </message>
    <message>
        <source>Some files in this archive are NOT password-protected.</source>
        <translation>Niektóre pliki w tym archiwum NIE są chronione hasłem.</translation>
    </message>
    <message>
        <source>Those files could have been added or replaced without proper authorization. </source>
        <translation>Pliki te mogły zostać dodane lub zastąpione bez odpowiedniej autoryzacji. </translation>
    </message>
    <message>
        <source>They do not have secure icons and will be highlighted with red color.</source>
        <translation>Nie mają ikony zabezpieczenia i będą wyróżnione kolorem czerwonym.</translation>
    </message>
    <message>
        <source>Thanks for the warning, continue</source>
        <translation>Dziękuję za ostrzeżenie, kontynuuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Wypakuj i ignoruj błędy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Show as HTML</source>
        <comment>IDS_PD_HTML</comment>
        <translation>Pokaż jako HTML</translation>
    </message>
</context>
<context>
    <name>CFilePropertiesWindow</name>
    <message>
        <source>properties</source>
        <comment>IDS_FP_PROPERTIES</comment>
        <translation>właściwości</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_FP_COMPUTING</comment>
        <translation>Obliczanie...</translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>IDS_FP_DRIVE</comment>
        <translation>Dysk</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_FOLDER</comment>
        <translation>Folder plików</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_PRPERTIES</comment>
        <translation>Folder plików</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>IDS_FP_FILE</comment>
        <translation>Plik %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln plik</numerusform>
            <numerusform>%Ln pliki</numerusform>
            <numerusform>%Ln plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln folder</numerusform>
            <numerusform>%Ln foldery</numerusform>
            <numerusform>%Ln folderów</numerusform>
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
        <translation>Plik już istnieje. Zastąpić?</translation>
    </message>
    <message>
        <source>New file:</source>
        <translation>Nowy plik:</translation>
    </message>
    <message>
        <source>Original file:</source>
        <translation>Oryginalny plik:</translation>
    </message>
    <message>
        <source>Replace original file 
with new one</source>
        <translation>Zastąp oryginalny plik 
nowym</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Zastąp wszystkie</translation>
    </message>
    <message>
        <source>Keep original file 
and skip new</source>
        <translation>Zachowaj oryginalny plik 
i pomiń nowy</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Pomiń wszystkie</translation>
    </message>
    <message>
        <source>Keep original file 
and rename new</source>
        <translation>Zachowaj oryginalny plik 
i zmień nazwę nowego</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Rename all</source>
        <translation>Zmień nazwy wszystkich</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Folder with same name already exists</source>
        <comment>IDS_FRD_DIR_HEADER</comment>
        <translation>Folder o tej samej nazwie już istnieje</translation>
    </message>
    <message>
        <source>Original folder:</source>
        <comment>IDS_FDR_DIR_ORIGINAL_FILE</comment>
        <translation>Oryginalny folder:</translation>
    </message>
    <message>
        <source>Replace original folder 
with new file</source>
        <comment>IDS_FRD_DIR_REPLACE_LABEL</comment>
        <translation>Zastąp oryginalny folder 
nowym plikiem</translation>
    </message>
    <message>
        <source>Keep original folder 
and skip new file</source>
        <comment>IDS_FRD_DIR_KEEP_LABEL</comment>
        <translation>Zachowaj oryginalny folder 
i pomiń nowy plik</translation>
    </message>
    <message>
        <source>Keep original folder 
and rename new file</source>
        <comment>IDS_FRD_DIR_RENAME_LABEL</comment>
        <translation>Zachowaj oryginalny folder 
i zmień nazwę nowego pliku</translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>Zq Help</source>
        <translation>Pomoc Zq</translation>
    </message>
</context>
<context>
    <name>CItemExistsDlg</name>
    <message>
        <source>Are you sure?</source>
        <translation>Czy na pewno?</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Nazwa folderu</translation>
    </message>
    <message>
        <source>Folder already exists.</source>
        <translation>Folder już istnieje.</translation>
    </message>
    <message>
        <source>Extract anyway?</source>
        <translation>Wypakować mimo to?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Zmień nazwę</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>Item already exists.</source>
        <comment>IED_ITEM_EXISTS</comment>
        <translation>Element już istnieje.</translation>
    </message>
    <message>
        <source>Replace existing item?</source>
        <comment>IED_QUESTION_REPLACE</comment>
        <translation>Zastąpić istniejący element?</translation>
    </message>
</context>
<context>
    <name>CMoveFilesDlg</name>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to move this folder?</source>
        <comment>IDS_DD_SURE_MOVE_FOLDER</comment>
        <translation>Zaznaczony folder jest tylko do odczytu. 
Czy na pewno chcesz przenieść ten folder?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to move this file?</source>
        <comment>IDS_DD_MOVE_FILE</comment>
        <translation>Zaznaczony plik jest tylko do odczytu. 
Czy na pewno chcesz przenieść ten plik?</translation>
    </message>
</context>
<context>
    <name>CNewArchiveNameDlg</name>
    <message>
        <source>This archive already exists</source>
        <translation>To archiwum już istnieje</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Zmodyfikowano:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Suggested name:</source>
        <translation>Proponowana nazwa:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>COpenActionDlg</name>
    <message>
        <source>Remember my choice and never ask again</source>
        <translation>Zapamiętaj mój wybór i nie pytaj więcej</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Set default action...</source>
        <comment>IDS_OPENACTIONDLG_CPP_OA_LINK</comment>
        <translation>Ustaw domyślną akcję...</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) selected</source>
        <translation>
            <numerusform>Zaznaczono %n folder</numerusform>
            <numerusform>Zaznaczono %n foldery</numerusform>
            <numerusform>Zaznaczono %n folderów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>Zaznaczono %n plik</numerusform>
            <numerusform>Zaznaczono %n pliki</numerusform>
            <numerusform>Zaznaczono %n plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>Zaznaczono %n element</numerusform>
            <numerusform>Zaznaczono %n elementy</numerusform>
            <numerusform>Zaznaczono %n elementów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archive(s) selected</source>
        <translation>
            <numerusform>Zaznaczono %n archiwum</numerusform>
            <numerusform>Zaznaczono %n archiwa</numerusform>
            <numerusform>Zaznaczono %n archiwów</numerusform>
        </translation>
    </message>
    <message>
        <source>Always extract to existing folder</source>
        <translation>Zawsze wypakowuj do istniejącego folderu</translation>
    </message>
    <message>
        <source>View in Zq</source>
        <translation>Pokaż w Zq</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>„%1”</translation>
    </message>
    <message>
        <source>Separate Folders</source>
        <translation>Oddzielne foldery</translation>
    </message>
    <message>
        <source>&quot;%1%2&quot;</source>
        <translation>„%1%2”</translation>
    </message>
    <message>
        <source>&quot;%1/%2&quot;</source>
        <translation>„%1/%2”</translation>
    </message>
    <message>
        <source>New folder...</source>
        <translation>Nowy folder...</translation>
    </message>
    <message>
        <source>Existing folder...</source>
        <translation>Istniejący folder...</translation>
    </message>
    <message>
        <source>Extract to </source>
        <translation>Wypakuj do </translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Skąd wziąć hasło?</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Wymagane hasło</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <comment>IDS_PD_WRONG_PASSWORD</comment>
        <translation>Nieprawidłowe hasło, spróbuj ponownie</translation>
    </message>
    <message>
        <source>Archive is password protected!</source>
        <comment>IDS_PD_PASSWORD_PROTECTED</comment>
        <translation>Archiwum jest chronione hasłem!</translation>
    </message>
    <message>
        <source>Archive name: </source>
        <comment>IDS_PD_FILENAME</comment>
        <translation>Nazwa archiwum: </translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Nazwa pliku: </translation>
    </message>
</context>
<context>
    <name>CProgressDlgManager</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Nie można odczytać ani zapisać pliku</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Coś poszło nie tak i nie można otworzyć następnego pliku</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Coś poszło nie tak i nie można odczytać następnego pliku</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Coś poszło nie tak i nie można zapisać następnego pliku</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was left unchanged.</source>
        <translation>Archiwum &quot;%1&quot; pozostało bez zmian.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was not created.</source>
        <translation>Archiwum &quot;%1&quot; nie zostało utworzone.</translation>
    </message>
    <message>
        <source>Files extracted to &quot;%1&quot; before the stop: %2</source>
        <translation>Pliki wypakowane do &quot;%1&quot; przed zatrzymaniem: %2</translation>
    </message>
    <message>
        <source>Files copied to &quot;%1&quot; before the stop: %2</source>
        <translation>Pliki skopiowane do &quot;%1&quot; przed zatrzymaniem: %2</translation>
    </message>
    <message>
        <source>Files moved to &quot;%1&quot; before the stop: %2</source>
        <translation>Pliki przeniesione do &quot;%1&quot; przed zatrzymaniem: %2</translation>
    </message>
</context>
<context>
    <name>CRepackDlg</name>
    <message>
        <source>File in the archive has been changed.</source>
        <comment>IDS_RD_WARNING</comment>
        <translation>Plik w archiwum został zmieniony.</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <comment>IDS_RD_ARCNAME</comment>
        <translation>Nazwa archiwum:</translation>
    </message>
    <message>
        <source>Would you like to save the edited file to the archive?</source>
        <comment>IDS_RD_REQUEST</comment>
        <translation>Czy chcesz zapisać edytowany plik w archiwum?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>CRepackProtectedDlg</name>
    <message>
        <source>This archive is password protected!</source>
        <translation>To archiwum jest chronione hasłem!</translation>
    </message>
    <message>
        <source>Some files in this archive are protected with password.</source>
        <translation>Niektóre pliki w tym archiwum są chronione hasłem.</translation>
    </message>
    <message>
        <source>Would you like to encrypt these new files you are going to add to the archive?</source>
        <translation>Czy chcesz zaszyfrować nowe pliki, które dodasz do archiwum?</translation>
    </message>
    <message>
        <source>Yes, and I want to use old password</source>
        <translation>Tak, użyj dotychczasowego hasła</translation>
    </message>
    <message>
        <source>I want to re-encrypt all files with new password</source>
        <translation>Zaszyfruj ponownie wszystkie pliki nowym hasłem</translation>
    </message>
    <message>
        <source>I want to add new files with their own password</source>
        <translation>Dodaj nowe pliki z osobnym hasłem</translation>
    </message>
    <message>
        <source>Skip encryption, add files without protection</source>
        <translation>Pomiń szyfrowanie, dodaj pliki bez ochrony</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Dodaj hasło</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Pokaż hasło</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Nieprawidłowe hasło, dozwolone są tylko znaki łacińskie</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>Hasło nie może być puste</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Znaki hasła są dozwolone</translation>
    </message>
</context>
<context>
    <name>CScrollImage</name>
    <message>
        <source>%1   [page %2 of %3]</source>
        <translation>%1   [strona %2 z %3]</translation>
    </message>
</context>
<context>
    <name>CShowModeButton</name>
    <message>
        <source>Show files in Zq</source>
        <comment>SFM_Zq_MANAGER</comment>
        <translation>Pokaż pliki w Zq</translation>
    </message>
    <message>
        <source>Show files in File Manager</source>
        <comment>SFM_FILE_MANAGER</comment>
        <translation>Pokaż pliki w menedżerze plików</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>Test archive</source>
        <translation>Testuj archiwum</translation>
    </message>
    <message>
        <source>Select another archive</source>
        <translation>Wybierz inne archiwum</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Checking archive...</source>
        <translation>Sprawdzanie archiwum...</translation>
    </message>
    <message>
        <source>File is not an archive or is broken.</source>
        <translation>Plik nie jest archiwum lub jest uszkodzony.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Nieprawidłowe hasło.</translation>
    </message>
    <message>
        <source>Seems like archive is ok.</source>
        <translation>Wygląda na to, że archiwum jest w porządku.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read.</source>
        <translation>Archiwum jest uszkodzone: nie można odczytać „%1”.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read (%2).</source>
        <translation>Archiwum jest uszkodzone: nie można odczytać „%1” (%2).</translation>
    </message>
    <message>
        <source>Archive is damaged. Entries that cannot be read: %1.</source>
        <translation>Archiwum jest uszkodzone. Elementy, których nie można odczytać: %1.</translation>
    </message>
    <message>
        <source>Entries that cannot be read: %1.</source>
        <translation>Elementy, których nie można odczytać: %1.</translation>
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
        <translation>Zachodnioeuropejskie</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Środkowoeuropejskie</translation>
    </message>
    <message>
        <source>Southern European</source>
        <translation>Południowoeuropejskie</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Bałtyckie</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>Nordyckie</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>Celtyckie</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Tureckie</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Wietnamskie</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cyrylica</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greckie</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabskie</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebrajskie</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tajskie</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chińskie</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japońskie</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreańskie</translation>
    </message>
    <message>
        <source>Select codepage</source>
        <translation>Wybierz stronę kodową</translation>
    </message>
</context>
<context>
    <name>CUnarcMan</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Nie można odczytać ani zapisać pliku</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Coś poszło nie tak i nie można otworzyć następnego pliku</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Coś poszło nie tak i nie można odczytać następnego pliku</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Coś poszło nie tak i nie można zapisać następnego pliku</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
</context>
<context>
    <name>CUpdateAvailableDlg</name>
    <message>
        <source>Zq update available</source>
        <translation>Dostępna aktualizacja Zq</translation>
    </message>
</context>
<context>
    <name>CUpdateChecker</name>
    <message>
        <source>No update server is set up for this installation.</source>
        <translation>Dla tej instalacji nie skonfigurowano serwera aktualizacji.</translation>
    </message>
    <message>
        <source>This build of Zq has no key to verify updates with.</source>
        <translation>Ta kompilacja Zq nie ma klucza do weryfikacji aktualizacji.</translation>
    </message>
    <message>
        <source>The update server did not answer within a second.</source>
        <translation>Serwer aktualizacji nie odpowiedział w ciągu sekundy.</translation>
    </message>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>Serwer aktualizacji nie odpowiedział w ciągu %1 s.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>Nie można połączyć się z serwerem aktualizacji (%1).</translation>
    </message>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation>Serwer aktualizacji odpowiedział kodem HTTP %1.</translation>
    </message>
    <message>
        <source>The update server&apos;s answer is not a signed update offer.</source>
        <translation>Odpowiedź serwera aktualizacji nie jest podpisaną ofertą aktualizacji.</translation>
    </message>
</context>
<context>
    <name>CUpdateDownloadedDlg</name>
    <message>
        <source>Zq update downloaded</source>
        <translation>Pobrano aktualizację Zq</translation>
    </message>
</context>
<context>
    <name>CUpdateUnavailableDlg</name>
    <message>
        <source>Zq Update</source>
        <translation>Aktualizacja Zq</translation>
    </message>
    <message>
        <source>You are using the latest version, update is not required.</source>
        <translation>Używasz najnowszej wersji, aktualizacja nie jest wymagana.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The check for updates could not be made.</source>
        <translation>Nie udało się sprawdzić dostępności aktualizacji.</translation>
    </message>
</context>
<context>
    <name>CUpdater</name>
    <message>
        <source>The update cannot be downloaded: Zq cannot take the lock that keeps downloads apart. Your cache folder may not be yours alone, or another user may hold the lock.</source>
        <translation>Nie można pobrać aktualizacji: Zq nie może uzyskać blokady, która rozdziela pobieranie. Twój folder pamięci podręcznej może nie należeć tylko do Ciebie albo blokadę trzyma inny użytkownik.</translation>
    </message>
</context>
<context>
    <name>CWelcomeDlg</name>
    <message>
        <source>Welcome</source>
        <translation>Witamy</translation>
    </message>
</context>
<context>
    <name>CZqFileIconProvider</name>
    <message>
        <source>Symbolic link to file</source>
        <translation>Dowiązanie symboliczne do pliku</translation>
    </message>
    <message>
        <source>Symbolic link to folder</source>
        <translation>Dowiązanie symboliczne do folderu</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Plik %1</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Zq archive</source>
        <translation>Archiwum Zq</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Dysk</translation>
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
        <translation>rozmiar woluminu jest za mały dla listy zawartości archiwum, która musi zmieścić się w pierwszym woluminie: wybierz rozmiar woluminu co najmniej %1 KB</translation>
    </message>
</context>
<context>
    <name>CreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <translation>Utwórz nowy folder</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>Wprowadź nazwę nowego folderu:</translation>
    </message>
    <message>
        <source>Unable to create folder with current name. Please enter new name.</source>
        <translation>Nie można utworzyć folderu o tej nazwie. Wprowadź inną nazwę.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nowy folder</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ER</name>
    <message>
        <source>An error occurred during processing.</source>
        <translation>Podczas przetwarzania wystąpił błąd.</translation>
    </message>
    <message>
        <source>An exception occurred during processing.</source>
        <translation>Podczas przetwarzania wystąpił wyjątek.</translation>
    </message>
    <message>
        <source>Archive is damaged or broken.</source>
        <translation>Archiwum jest uszkodzone.</translation>
    </message>
    <message>
        <source>File too big.</source>
        <translation>Plik jest za duży.</translation>
    </message>
    <message>
        <source>Can&apos;t create archive file.</source>
        <translation>Nie można utworzyć pliku archiwum.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Nieprawidłowe hasło.</translation>
    </message>
    <message>
        <source>Can&apos;t create file - access denied.</source>
        <translation>Nie można utworzyć pliku - odmowa dostępu.</translation>
    </message>
    <message>
        <source>Not enough free space on target disk.</source>
        <translation>Za mało wolnego miejsca na dysku docelowym.</translation>
    </message>
    <message>
        <source>Archive version isn&apos;t supported by this version of Zq.
 Try to update Zq.</source>
        <translation>Ta wersja archiwum nie jest obsługiwana przez tę wersję Zq.
 Zaktualizuj Zq.</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>Nie można odczytać pliku</translation>
    </message>
    <message>
        <source>Can&apos;t write file</source>
        <translation>Nie można zapisać pliku</translation>
    </message>
    <message>
        <source>Missing archive parts.</source>
        <translation>Brakuje części archiwum.</translation>
    </message>
    <message>
        <source>Can&apos;t pack archive to itself.</source>
        <translation>Nie można spakować archiwum do niego samego.</translation>
    </message>
    <message>
        <source>This version does not support archiving of links.</source>
        <translation>Ta wersja nie obsługuje archiwizowania dowiązań.</translation>
    </message>
    <message>
        <source>The file is empty. It might have been downloaded incorrectly.</source>
        <translation>Plik jest pusty. Mógł zostać nieprawidłowo pobrany.</translation>
    </message>
    <message>
        <source>The file looks like an HTML document instead of being an archive. It might have been downloaded incorrectly.</source>
        <translation>Plik wygląda na dokument HTML, a nie na archiwum. Mógł zostać nieprawidłowo pobrany.</translation>
    </message>
    <message>
        <source>Can&apos;t create target directory.</source>
        <translation>Nie można utworzyć folderu docelowego.</translation>
    </message>
    <message>
        <source>Can&apos;t create target file.</source>
        <translation>Nie można utworzyć pliku docelowego.</translation>
    </message>
    <message>
        <source>Can&apos;t move target file.</source>
        <translation>Nie można przenieść pliku docelowego.</translation>
    </message>
    <message>
        <source>Broken alias target.</source>
        <translation>Brak celu dowiązania.</translation>
    </message>
    <message>
        <source>Can&apos;t delete target.</source>
        <translation>Nie można usunąć celu.</translation>
    </message>
    <message>
        <source>Can&apos;t create empty archive.</source>
        <translation>Nie można utworzyć pustego archiwum.</translation>
    </message>
    <message>
        <source>Can&apos;t extract encrypted RAR archive: RAR decryption isn&apos;t supported.</source>
        <translation>Nie można wypakować zaszyfrowanego archiwum RAR: odszyfrowywanie RAR nie jest obsługiwane.</translation>
    </message>
    <message>
        <source>This archive consists of several parts, each in separate file.</source>
        <translation>To archiwum składa się z kilku części, każda w osobnym pliku.</translation>
    </message>
    <message>
        <source>Cannot find some parts of the archive.</source>
        <translation>Nie można znaleźć niektórych części archiwum.</translation>
    </message>
    <message>
        <source>Try to find missing files and extract again.</source>
        <translation>Odszukaj brakujące pliki i wypakuj ponownie.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Błąd!</translation>
    </message>
    <message>
        <source>Cannot extract files from archive.</source>
        <translation>Nie można wypakować plików z archiwum.</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>Nie można otworzyć archiwum.</translation>
    </message>
</context>
<context>
    <name>FileProperties</name>
    <message>
        <source>File Properties</source>
        <translation>Właściwości pliku</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Lokalizacja:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Zawartość:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Utworzono:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Zmodyfikowano:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Ostatni dostęp:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Atrybuty:</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Tylko do odczytu</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Ukryty</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>GuiQuestions</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be changed in &quot;%2&quot;: %3.</source>
        <translation>Archiwum „%1” nie może zostać zmienione w „%2”: %3.</translation>
    </message>
    <message>
        <source>Save the changed archive in another place?</source>
        <translation>Zapisać zmienione archiwum w innym miejscu?</translation>
    </message>
    <message>
        <source>The archive cannot be changed</source>
        <translation>Nie można zmienić archiwum</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be saved in &quot;%2&quot;: %3.</source>
        <translation>Archiwum „%1” nie może zostać zapisane w „%2”: %3.</translation>
    </message>
    <message>
        <source>Choose another place?</source>
        <translation>Wybrać inne miejsce?</translation>
    </message>
    <message>
        <source>The archive cannot be saved</source>
        <translation>Nie można zapisać archiwum</translation>
    </message>
</context>
<context>
    <name>GuiUsage</name>
    <message>
        <source>Usage:</source>
        <translation>Użycie:</translation>
    </message>
    <message>
        <source>Opens the main window on the last location.</source>
        <translation>Otwiera okno główne w ostatniej lokalizacji.</translation>
    </message>
    <message>
        <source>The same, with the welcome dialog.</source>
        <translation>To samo, z oknem powitalnym.</translation>
    </message>
    <message>
        <source>Applies the preferred open action to the file PATH; a folder opens in the main window.</source>
        <translation>Stosuje preferowaną akcję otwierania do pliku PATH; folder otwiera się w oknie głównym.</translation>
    </message>
    <message>
        <source>Opens FILE in the main window.</source>
        <translation>Otwiera FILE w oknie głównym.</translation>
    </message>
    <message>
        <source>Extracts the archives into DESTINATION; -SHOW opens it afterwards.</source>
        <translation>Wypakowuje archiwa do DESTINATION; -SHOW otwiera go potem.</translation>
    </message>
    <message>
        <source>Creates ARCHIVE from the sources.</source>
        <translation>Tworzy ARCHIVE ze źródeł.</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>Pokazuje ten tekst.</translation>
    </message>
    <message>
        <source>@LIST names a UTF-8 file with one path a line. Commands, options, /welcome and /view are matched in any letter case.</source>
        <translation>@LIST wskazuje plik UTF-8 z jedną ścieżką w wierszu. Polecenia, opcje, /welcome i /view są rozpoznawane bez względu na wielkość liter.</translation>
    </message>
    <message>
        <source>An ARCHIVE or DESTINATION that begins with &quot;*&quot; is chosen in a dialog that starts with the rest.</source>
        <translation>ARCHIVE lub DESTINATION zaczynające się od „*” wybiera się w oknie dialogowym, które zaczyna od reszty.</translation>
    </message>
</context>
<context>
    <name>ItemFailure</name>
    <message>
        <source>RAR decryption is not available</source>
        <translation>Odszyfrowywanie RAR jest niedostępne</translation>
    </message>
    <message>
        <source>the data of this entry is damaged (CRC or size mismatch)</source>
        <translation>dane tego elementu są uszkodzone (niezgodność CRC lub rozmiaru)</translation>
    </message>
    <message>
        <source>cannot open an archive part</source>
        <translation>nie można otworzyć części archiwum</translation>
    </message>
    <message>
        <source>archive part not open</source>
        <translation>część archiwum nie jest otwarta</translation>
    </message>
    <message>
        <source>cannot read an archive part</source>
        <translation>nie można odczytać części archiwum</translation>
    </message>
    <message>
        <source>damaged headers</source>
        <translation>uszkodzone nagłówki</translation>
    </message>
    <message>
        <source>its extended header cannot be read, so its own name is not known</source>
        <translation>nie można odczytać jego rozszerzonego nagłówka, więc jego własna nazwa jest nieznana</translation>
    </message>
    <message>
        <source>a sparse file of a pax archive is not extracted</source>
        <translation>plik rzadki archiwum pax nie jest wypakowywany</translation>
    </message>
    <message>
        <source>unsupported compression method</source>
        <translation>nieobsługiwana metoda kompresji</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>błąd danych</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>błąd CRC</translation>
    </message>
    <message>
        <source>its data is not in the archive</source>
        <translation>jego danych nie ma w archiwum</translation>
    </message>
    <message>
        <source>unexpected end of data</source>
        <translation>nieoczekiwany koniec danych</translation>
    </message>
    <message>
        <source>data after the end of its data</source>
        <translation>dane za końcem jego danych</translation>
    </message>
    <message>
        <source>its data is not what the archive says</source>
        <translation>jego dane nie są tym, co podaje archiwum</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>nieprawidłowe hasło</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>błąd %1</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, which is outside what is extracted</source>
        <translation>wskazuje na „%1”, który jest poza wypakowywanymi elementami</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;: %2</source>
        <translation>wskazuje na „%1”: %2</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, a file this extraction did not write</source>
        <translation>wskazuje na „%1”, plik, którego to wypakowywanie nie zapisało</translation>
    </message>
    <message>
        <source>self-linked directory</source>
        <translation>folder wskazujący na samego siebie</translation>
    </message>
    <message>
        <source>%1 bytes read where the archive says %2</source>
        <translation>odczytano %1 bajtów, a archiwum podaje %2</translation>
    </message>
    <message>
        <source>its data overlaps that of &quot;%1&quot;</source>
        <translation>jego dane nakładają się na dane „%1”</translation>
    </message>
    <message>
        <source>its local header names it &quot;%1&quot;</source>
        <translation>jego nagłówek lokalny nazywa go „%1”</translation>
    </message>
    <message>
        <source>its data does not decode or fails its check</source>
        <translation>jego danych nie można zdekodować lub nie przechodzą sprawdzenia</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored under the same name</source>
        <translation>„%1” jest zapisany pod tą samą nazwą</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>jego nazwa zawiera znak NUL</translation>
    </message>
    <message>
        <source>its path holds an empty name</source>
        <translation>jego ścieżka zawiera pustą nazwę</translation>
    </message>
    <message>
        <source>its path leads outside the destination folder</source>
        <translation>jego ścieżka prowadzi poza folder docelowy</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link out of the destination folder</source>
        <translation>jego ścieżka prowadzi przez dowiązanie symboliczne poza folder docelowy</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link whose target does not exist</source>
        <translation>jego ścieżka prowadzi przez dowiązanie symboliczne, którego cel nie istnieje</translation>
    </message>
    <message>
        <source>devices and FIFOs are not extracted</source>
        <translation>urządzenia i kolejki FIFO nie są wypakowywane</translation>
    </message>
    <message>
        <source>an earlier item of the same name was extracted and is kept</source>
        <translation>wcześniejszy element o tej samej nazwie został wypakowany i zostaje zachowany</translation>
    </message>
    <message>
        <source>a folder holds the name</source>
        <translation>folder ma tę nazwę</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is a file that an earlier item was extracted to, which is kept</source>
        <translation>jego folder „%1” jest plikiem, do którego wypakowano wcześniejszy element, i zostaje zachowany</translation>
    </message>
    <message>
        <source>no password was given</source>
        <translation>nie podano hasła</translation>
    </message>
    <message>
        <source>password verifier mismatch</source>
        <translation>niezgodność wartości weryfikującej hasło</translation>
    </message>
    <message>
        <source>damaged data, or a wrong password</source>
        <translation>uszkodzone dane lub nieprawidłowe hasło</translation>
    </message>
    <message>
        <source>%1, or a wrong password</source>
        <translation>%1 lub nieprawidłowe hasło</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>uszkodzony nagłówek</translation>
    </message>
    <message>
        <source>its extended header is damaged</source>
        <translation>jego rozszerzony nagłówek jest uszkodzony</translation>
    </message>
    <message>
        <source>no tar header before byte %1</source>
        <translation>brak nagłówka tar przed bajtem %1</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 w bajcie %2</translation>
    </message>
    <message>
        <source>unexpected end of archive</source>
        <translation>nieoczekiwany koniec archiwum</translation>
    </message>
    <message>
        <source>unknown file type %1, not extracted</source>
        <translation>nieznany typ pliku %1, nie wypakowano</translation>
    </message>
    <message>
        <source>the start of the archive is missing</source>
        <translation>brak początku archiwum</translation>
    </message>
</context>
<context>
    <name>MoveFilesDlg</name>
    <message>
        <source>Move</source>
        <translation>Przenieś</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Move all</source>
        <translation>Przenieś wszystkie</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Pomiń wszystkie</translation>
    </message>
</context>
<context>
    <name>MyMain</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Nie można otworzyć pliku.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Ten skrót nie będzie już działać poprawnie i zostanie usunięty z listy ostatnich archiwów.</translation>
    </message>
    <message>
        <source>File or folder &quot;%1&quot; not found.</source>
        <translation>Nie znaleziono pliku ani folderu „%1”.</translation>
    </message>
    <message>
        <source>ZqManager: cannot connect to the X display &quot;%1&quot;.</source>
        <translation>ZqManager: nie można połączyć się z ekranem X „%1”.</translation>
    </message>
</context>
<context>
    <name>NewArchiveDlg</name>
    <message>
        <source>New archive parameters</source>
        <translation>Parametry nowego archiwum</translation>
    </message>
    <message>
        <source>Select archive name and options</source>
        <translation>Wybierz nazwę i opcje archiwum</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Archive format</source>
        <translation>Format archiwum</translation>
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
        <translation>Podziel archiwum</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Dodaj hasło</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show symbols</source>
        <translation>Pokaż znaki</translation>
    </message>
    <message>
        <source>Compression mode</source>
        <translation>Tryb kompresji</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Więcej opcji</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Rozpocznij!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Zq Settings</source>
        <translation>Ustawienia Zq</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Archive Password</source>
        <translation>Hasło archiwum</translation>
    </message>
    <message>
        <source>This archive is password protected!</source>
        <translation>To archiwum jest chronione hasłem!</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <translation>Nazwa archiwum:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Aby kontynuować, poproś twórcę archiwum o hasło.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>pokaż znaki</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>PasswordVerifyDlg</name>
    <message>
        <source>Password verify</source>
        <translation>Weryfikacja hasła</translation>
    </message>
    <message>
        <source>Verify archive password</source>
        <translation>Potwierdź hasło archiwum</translation>
    </message>
    <message>
        <source>Entered text does not match archive password</source>
        <translation>Wprowadzony tekst nie pasuje do hasła archiwum</translation>
    </message>
    <message>
        <source>Please type the password again</source>
        <translation>Wpisz hasło ponownie</translation>
    </message>
    <message>
        <source>This archive will be encrypted with password.</source>
        <translation>To archiwum zostanie zaszyfrowane hasłem.</translation>
    </message>
    <message>
        <source>You will need to know the password to open the archive later.</source>
        <translation>Aby później otworzyć archiwum, trzeba będzie znać hasło.</translation>
    </message>
    <message>
        <source>Please make sure you memorize or write it down somewhere.</source>
        <translation>Zapamiętaj je lub zapisz w bezpiecznym miejscu.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Archives (</source>
        <translation>Archiwa (</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>Choose archive</source>
        <comment>IDS_TOOLS_CHOOSE_ARCHIVE</comment>
        <translation>Wybierz archiwum</translation>
    </message>
    <message>
        <source>bytes</source>
        <comment>IDS_BYTES</comment>
        <translation>bajtów</translation>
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
        <translation>Pakowanie...</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <comment>IDS_BW_EXTRACTING</comment>
        <translation>Wypakowywanie...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <comment>IDS_BW_COPYING</comment>
        <translation>Kopiowanie...</translation>
    </message>
    <message>
        <source>Moving...</source>
        <comment>IDS_BW_MOVING</comment>
        <translation>Przenoszenie...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <comment>IDS_BW_DELETING</comment>
        <translation>Usuwanie...</translation>
    </message>
    <message>
        <source>Repacking...</source>
        <comment>IDS_BW_REPACKING</comment>
        <translation>Ponowne pakowanie...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_ARCHIVING_OF</comment>
        <translation>Pakowanie (%1 z %2)...</translation>
    </message>
    <message>
        <source>Extracting (%1 of %2)...</source>
        <comment>IDS_BW_EXTRACTING_OF</comment>
        <translation>Wypakowywanie (%1 z %2)...</translation>
    </message>
    <message>
        <source>Copying (%1 of %2)...</source>
        <comment>IDS_BW_COPYING_OF</comment>
        <translation>Kopiowanie (%1 z %2)...</translation>
    </message>
    <message>
        <source>Moving (%1 of %2)...</source>
        <comment>IDS_BW_MOVING_OF</comment>
        <translation>Przenoszenie (%1 z %2)...</translation>
    </message>
    <message>
        <source>Deleting (%1 of %2)...</source>
        <comment>IDS_BW_DELETING_OF</comment>
        <translation>Usuwanie (%1 z %2)...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_REPACKING_OF</comment>
        <translation>Pakowanie (%1 z %2)...</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_ARCHIVING_ONE</comment>
        <translation>Pakowanie: %1</translation>
    </message>
    <message>
        <source>Extracting: %1</source>
        <comment>IDS_BW_EXTRACTING_ONE</comment>
        <translation>Wypakowywanie: %1</translation>
    </message>
    <message>
        <source>Copying: %1</source>
        <comment>IDS_BW_COPYING_ONE</comment>
        <translation>Kopiowanie: %1</translation>
    </message>
    <message>
        <source>Moving: %1</source>
        <comment>IDS_BW_MOVING_ONE</comment>
        <translation>Przenoszenie: %1</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <comment>IDS_BW_DELETING_ONE</comment>
        <translation>Usuwanie: %1</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_REPACKING_ONE</comment>
        <translation>Pakowanie: %1</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <comment>IDS_BW_COMPRESSED_SIZE</comment>
        <translation>Rozmiar po kompresji:</translation>
    </message>
    <message>
        <source>Extracted size:</source>
        <comment>IDS_BW_EXTRACTED_SIZE</comment>
        <translation>Rozmiar wypakowanych:</translation>
    </message>
    <message>
        <source>Copied size:</source>
        <comment>IDS_BW_COPIED_SIZE</comment>
        <translation>Rozmiar skopiowanych:</translation>
    </message>
    <message>
        <source>Moved size:</source>
        <comment>IDS_BW_MOVED_SIZE</comment>
        <translation>Rozmiar przeniesionych:</translation>
    </message>
    <message>
        <source>Deleted size:</source>
        <comment>IDS_BW_DELETED_SIZE</comment>
        <translation>Rozmiar usuniętych:</translation>
    </message>
    <message>
        <source>Repacked size:</source>
        <comment>IDS_BW_REPACKED_SIZE</comment>
        <translation>Rozmiar po ponownym pakowaniu:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <comment>IDS_BW_ORIGINAL_SIZE</comment>
        <translation>Rozmiar oryginalny:</translation>
    </message>
    <message>
        <source>Unpacked size:</source>
        <comment>IDS_UNPACKED_SIZE</comment>
        <translation>Rozmiar po rozpakowaniu:</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_ARCHIVENG_COMPLETED</comment>
        <translation>Pakowanie ukończone</translation>
    </message>
    <message>
        <source>Extracting completed</source>
        <comment>IDS_BW_EXTRACTING_COMPLETED</comment>
        <translation>Wypakowywanie ukończone</translation>
    </message>
    <message>
        <source>Copying completed</source>
        <comment>IDS_BW_COPYING_COMPLETED</comment>
        <translation>Kopiowanie ukończone</translation>
    </message>
    <message>
        <source>Moving completed</source>
        <comment>IDS_BW_MOVING_COMPLETED</comment>
        <translation>Przenoszenie ukończone</translation>
    </message>
    <message>
        <source>Deleting completed</source>
        <comment>IDS_BW_DELETING_COMPLETED</comment>
        <translation>Usuwanie ukończone</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_REPACKING_COMPLETED</comment>
        <translation>Pakowanie ukończone</translation>
    </message>
    <message>
        <source>Building files list</source>
        <comment>IDS_FCMW_BUILDING_FILES_LIST</comment>
        <translation>Tworzenie listy plików</translation>
    </message>
    <message>
        <source>byte</source>
        <comment>IDS_BYTE</comment>
        <translation>bajt</translation>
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
        <translation>zmienił się podczas odczytu</translation>
    </message>
</context>
<context>
    <name>SpecialFileKind</name>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>potok nazwany, nie zwykły plik</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>gniazdo, nie zwykły plik</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>urządzenie znakowe, nie zwykły plik</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>urządzenie blokowe, nie zwykły plik</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>nie jest zwykłym plikiem</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>File name too long</source>
        <translation>Nazwa pliku jest za długa</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Brak dostępu</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operacja niedozwolona</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Brak miejsca na urządzeniu</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Przekroczony limit dyskowy</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>System plików tylko do odczytu</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Nie ma takiego pliku ani katalogu</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>To nie jest katalog</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>To jest katalog</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Plik istnieje</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Błąd wejścia/wyjścia</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zbyt wiele poziomów dowiązań symbolicznych</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Plik jest za duży</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Nieprawidłowy argument</translation>
    </message>
</context>
<context>
    <name>USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg</name>
    <message>
        <source>&gt; 1 day</source>
        <comment>IDS_BPD_HUGE_TIME</comment>
        <translation>&gt; 1 dzień</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>IDS_BPD_CLOSE</comment>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>IDS_BPD_COMPLETED</comment>
        <translation>Ukończono</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Nie zapisano:</translation>
    </message>
    <message numerus="yes">
        <source>with %n error(s)</source>
        <translation>
            <numerusform>z %n błędem</numerusform>
            <numerusform>z %n błędami</numerusform>
            <numerusform>z %n błędami</numerusform>
        </translation>
    </message>
    <message>
        <source>Calculating...</source>
        <comment>IDS_BPD_CALCULATING</comment>
        <translation>Obliczanie...</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>IDS_PBD_RESUME</comment>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>IDS_BPD_PAUSE</comment>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <comment>IDS_BPD_ARE_YOU_SURE</comment>
        <translation>Czy na pewno chcesz przerwać?</translation>
    </message>
    <message>
        <source>Error extracting %1</source>
        <translation>Błąd wypakowywania %1</translation>
    </message>
    <message>
        <source>Extraction error</source>
        <translation>Błąd wypakowywania</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Wymagane hasło</translation>
    </message>
    <message>
        <source>Finished with errors</source>
        <translation>Zakończono z błędami</translation>
    </message>
</context>
<context>
    <name>ZqARC</name>
    <message>
        <source>&amp;Open &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_OPEN</comment>
        <translation>&amp;Otwórz „%1”</translation>
    </message>
    <message>
        <source>Extract &amp;here</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Wypakuj &amp;tutaj</translation>
    </message>
    <message>
        <source>&amp;Extract to &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_TO</comment>
        <translation>&amp;Wypakuj do „%1”</translation>
    </message>
    <message>
        <source>Extract to &amp;new folder...</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Wypakuj do &amp;nowego folderu...</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zip&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Utwórz archiwum „%1.&amp;zip”</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zq&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_Zq</comment>
        <translation>Utwórz archiwum „%1.&amp;zq”</translation>
    </message>
    <message>
        <source>Create custom &amp;archive...</source>
        <comment>IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE</comment>
        <translation>Utwórz &amp;archiwum niestandardowe...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>IDS_DRAG_DROP_COPY</comment>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <comment>IDS_DRAG_DROP_MOVE</comment>
        <translation>&amp;Przenieś</translation>
    </message>
    <message>
        <source>Create &amp;shortcut here</source>
        <comment>IDS_DRAG_DROP_CREATE_LINK_HERE</comment>
        <translation>Utwórz &amp;skrót tutaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Can&apos;t rename &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_CANNOTRENAME</comment>
        <translation>Nie można zmienić nazwy &lt;</translation>
    </message>
    <message>
        <source>&gt; to &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_TO</comment>
        <translation>&gt; na &lt;</translation>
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
        <translation>Urządzenia</translation>
    </message>
    <message>
        <source>Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files</source>
        <comment>IDS_STATUS_BAR_STR</comment>
        <translation>Zaznaczono    %1    w    %2    elem.        Razem:    %3    folderów    %4   w    %5    plikach</translation>
    </message>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Skąd wziąć hasło?</translation>
    </message>
    <message>
        <source>Choose files</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_FILES</comment>
        <translation>Wybierz pliki</translation>
    </message>
    <message>
        <source>The archive the items were copied from cannot be opened.</source>
        <translation>Nie można otworzyć archiwum, z którego skopiowano elementy.</translation>
    </message>
    <message>
        <source>The copied items are no longer in the archive.</source>
        <translation>Skopiowanych elementów nie ma już w archiwum.</translation>
    </message>
    <message>
        <source>&amp;System menu</source>
        <comment>IDS_Zq_ARC_SYSTEM_MENU</comment>
        <translation>Menu &amp;systemowe</translation>
    </message>
    <message>
        <source>Extract to separate folders</source>
        <comment>IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Wypakuj do oddzielnych folderów</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCLASS</comment>
        <translation>Wypakuj do</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCALSS</comment>
        <translation>Wypakuj do</translation>
    </message>
    <message>
        <source>Choose extraction directory</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_EXTRACTION_DIR</comment>
        <translation>Wybierz folder docelowy wypakowania</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>IDS_ZqARCCLASS_NEW_FOLDER</comment>
        <translation>Nowy folder</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>IDS_Zq_ARC_CLASS_WARNING</comment>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>No program could open the file.</source>
        <translation>Żaden program nie mógł otworzyć pliku.</translation>
    </message>
    <message>
        <source>The file browser could not be started.</source>
        <translation>Nie udało się uruchomić przeglądarki plików.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>The terminal could not be started.</source>
        <translation>Nie udało się uruchomić terminala.</translation>
    </message>
    <message>
        <source>External editor is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_EDITOR_MISSING</comment>
        <translation>Nie skonfigurowano zewnętrznego edytora. Czy chcesz go teraz skonfigurować?</translation>
    </message>
    <message>
        <source>External viewer is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_VIEWER_MISSING</comment>
        <translation>Nie skonfigurowano zewnętrznej przeglądarki. Czy chcesz ją teraz skonfigurować?</translation>
    </message>
    <message>
        <source>The external editor could not be started.</source>
        <translation>Nie udało się uruchomić zewnętrznego edytora.</translation>
    </message>
    <message>
        <source>The external viewer could not be started.</source>
        <translation>Nie udało się uruchomić zewnętrznej przeglądarki.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Nie można otworzyć pliku.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Ten skrót nie będzie już działać poprawnie i zostanie usunięty z listy ostatnich archiwów.</translation>
    </message>
    <message>
        <source>Path is not correct</source>
        <translation>Ścieżka jest nieprawidłowa</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <comment>IDS_PDF_WRONG_PASSWORD</comment>
        <translation>Nieprawidłowe hasło</translation>
    </message>
    <message>
        <source>Cannot open file, the password does not match</source>
        <comment>IDS_PDF_PASSWORD_DOES_NOT_MATCH</comment>
        <translation>Nie można otworzyć pliku, hasło nie pasuje</translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Nazwa pliku: </translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>IDS_PREVIEW_FILE_NAME</comment>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <comment>IDS_PREVIEW_FOLDER_NAME</comment>
        <translation>Nazwa folderu:</translation>
    </message>
    <message>
        <source>Save the new archive as</source>
        <translation>Zapisz nowe archiwum jako</translation>
    </message>
    <message>
        <source>The changed file was not saved into the archive. Your changes are kept in &quot;%1&quot;; you will be asked again when you return to this window.</source>
        <comment>IDS_EDITED_FILE_NOT_SAVED</comment>
        <translation>Zmieniony plik nie został zapisany w archiwum. Twoje zmiany są zachowane w „%1”; pytanie pojawi się ponownie po powrocie do tego okna.</translation>
    </message>
    <message>
        <source>Extract</source>
        <comment>IDS_EXTRACT_ZqARCClass</comment>
        <translation>Wypakuj</translation>
    </message>
    <message>
        <source>Extract %1 archives</source>
        <comment>IDS_EXTRACT_ITEMS</comment>
        <translation>Wypakuj archiwa (%1)</translation>
    </message>
    <message>
        <source>Separate folders</source>
        <comment>IDS_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Oddzielne foldery</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>IDS_ACTIONS_ADD</comment>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>&amp;Add to archive</source>
        <comment>IDS_ACTIONS_ADD_TO_ARC</comment>
        <translation>&amp;Dodaj do archiwum</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>IDS_MAIN_TOOL_BAR_ADD_ICON</comment>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <comment>IDS_CREATE_ARCHIVE_MENU_BAR</comment>
        <translation>Utwórz &amp;archiwum</translation>
    </message>
    <message>
        <source>Codepage: %1</source>
        <comment>IDS_Zq_ARC_CLASS_CODEPAGE</comment>
        <translation>Strona kodowa: %1</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>IDS_SHOW_PREVIEW</comment>
        <translation>Pokaż podgląd</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <comment>IDS_HIDE_PREVIEW</comment>
        <translation>Ukryj podgląd</translation>
    </message>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot;: the folder &quot;%2&quot; cannot be written.</source>
        <translation>Nie można utworzyć folderu „%1”: nie można zapisywać w folderze „%2”.</translation>
    </message>
    <message>
        <source>Damaged entries: %1</source>
        <translation>Uszkodzone elementy: %1</translation>
    </message>
    <message>
        <source>Waiting for another operation on this archive to end</source>
        <translation>Oczekiwanie na zakończenie innej operacji na tym archiwum</translation>
    </message>
    <message>
        <source>Another operation is using this archive</source>
        <translation>Inna operacja używa tego archiwum</translation>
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
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Zmodyfikowano</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Packed</source>
        <translation>Spakowany</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Zabezpieczony</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Wypakuj</translation>
    </message>
    <message>
        <source>View as HTML</source>
        <translation>Pokaż jako HTML</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <translation>Data modyfikacji:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Auto-preview</source>
        <translation>Automatyczny podgląd</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Uruchom</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <translation>Nieprawidłowe hasło, spróbuj ponownie</translation>
    </message>
    <message>
        <source>To continue you have to ask the PDF&apos;s creator for the password.</source>
        <translation>Aby kontynuować, poproś twórcę pliku PDF o hasło.</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Aby kontynuować, poproś twórcę archiwum o hasło.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>pokaż znaki</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Recent archives</source>
        <translation>Ostatnie archiwa</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <translation>P&amp;olecenia</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>Wypakuj do</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moc</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Create archive</source>
        <translation>Utwórz archiwum</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Extract Selected</source>
        <translation>Wypakuj zaznaczone</translation>
    </message>
    <message>
        <source>&amp;About Zq</source>
        <translation>&amp;O programie Zq</translation>
    </message>
    <message>
        <source>About Zq</source>
        <translation>O programie Zq</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Open archive</source>
        <translation>&amp;Otwórz archiwum</translation>
    </message>
    <message>
        <source>Open archive</source>
        <translation>Otwórz archiwum</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <translation>Utwórz &amp;archiwum</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>&amp;Wypakuj</translation>
    </message>
    <message>
        <source>Extract archive</source>
        <translation>Wypakuj archiwum</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Typy plików</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>&amp;Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Zmień &amp;nazwę</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>&amp;Create new folder</source>
        <translation>Utwórz nowy &amp;folder</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Utwórz nowy folder</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>U&amp;ruchom</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Uruchom</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>U&amp;stawienia</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Opinia</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Wyślij opinię</translation>
    </message>
    <message>
        <source>&amp;Tell us what you think</source>
        <translation>&amp;Powiedz nam, co myślisz</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Powiedz nam, co myślisz</translation>
    </message>
    <message>
        <source>Propertie&amp;s</source>
        <translation>Wł&amp;aściwości</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wkl&amp;ej</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Ref&amp;resh</source>
        <translation>Odśw&amp;ież</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Extract here</source>
        <translation>Wypakuj tutaj</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Niestandardowy...</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nowy folder</translation>
    </message>
    <message>
        <source>Extract to new folder</source>
        <translation>Wypakuj do nowego folderu</translation>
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
        <translation>Pokaż w &amp;przeglądarce plików</translation>
    </message>
    <message>
        <source>Show in file browser</source>
        <translation>Pokaż w przeglądarce plików</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Test archive</source>
        <translation>&amp;Testuj archiwum</translation>
    </message>
    <message>
        <source>Test archive</source>
        <translation>Testuj archiwum</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Calculate folder size</source>
        <translation>Oblicz rozmiar folderu</translation>
    </message>
    <message>
        <source>Name in Standard Folder</source>
        <translation>Nazwa w folderze standardowym</translation>
    </message>
    <message>
        <source>Run conso&amp;le here</source>
        <translation>Uruchom k&amp;onsolę tutaj</translation>
    </message>
    <message>
        <source>Run console here</source>
        <translation>Uruchom konsolę tutaj</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Wyślij opinię</translation>
    </message>
    <message>
        <source>Show Content</source>
        <translation>Pokaż zawartość</translation>
    </message>
    <message>
        <source>Delete permane&amp;ntly</source>
        <translation>Usuń &amp;trwale</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Open in external viewer</source>
        <translation>Otwórz w zewnętrznej przeglądarce</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open in external editor</source>
        <translation>Otwórz w zewnętrznym edytorze</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Wypakuj i ignoruj błędy</translation>
    </message>
    <message>
        <source>Create &amp;separate archive for each folder</source>
        <translation>Utwórz oddzielne archiwum &amp;dla każdego folderu</translation>
    </message>
    <message>
        <source>Create separate archives for each folder</source>
        <translation>Utwórz oddzielne archiwa dla każdego folderu</translation>
    </message>
    <message>
        <source>Extract to ...</source>
        <translation>Wypakuj do ...</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>Bieżący folder</translation>
    </message>
    <message>
        <source>Extract to current folder</source>
        <translation>Wypakuj do bieżącego folderu</translation>
    </message>
    <message>
        <source>Archive name folder</source>
        <translation>Folder o nazwie archiwum</translation>
    </message>
    <message>
        <source>Extract to custom folder</source>
        <translation>Wypakuj do wybranego folderu</translation>
    </message>
    <message>
        <source>Extract to name</source>
        <translation>Wypakuj do folderu o nazwie</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <translation>Ukryj podgląd</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>EULA &amp;&amp; Privacy Policy</source>
        <translation>Umowa licencyjna &amp;&amp; Polityka prywatności</translation>
    </message>
</context>
<context>
    <name>ZqDragMimeData</name>
    <message>
        <source>The drop was given up</source>
        <translation>Upuszczenie zostało porzucone</translation>
    </message>
    <message>
        <source>The program the items were dropped on stopped waiting for them before they were extracted, and received none of them.</source>
        <translation>Program, na który upuszczono elementy, przestał na nie czekać, zanim zostały wypakowane, i nie otrzymał żadnego z nich.</translation>
    </message>
</context>
</TS>
