<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About Zq</source>
        <translation>Sobre o Zq</translation>
    </message>
    <message>
        <source>Zq</source>
        <translation>Zq</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>BaseProgressDlg</name>
    <message>
        <source>Archiving...    Completed</source>
        <translation>Compactando...    Concluído</translation>
    </message>
    <message>
        <source>Time elapsed:</source>
        <translation>Tempo decorrido:</translation>
    </message>
    <message>
        <source>Time remaining:</source>
        <translation>Tempo restante:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <translation>Tamanho original:</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <translation>Tamanho compactado:</translation>
    </message>
    <message>
        <source>close this window when finished</source>
        <translation>fechar esta janela ao concluir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interromper</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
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
        <translation>arquivo compactado</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Senha incorreta, apenas caracteres latinos são aceitos</translation>
    </message>
    <message>
        <source>Store</source>
        <comment>IDS_STORE</comment>
        <translation>Armazenar</translation>
    </message>
    <message>
        <source>Smart</source>
        <comment>IDS_SMART</comment>
        <translation>Inteligente</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>IDS_CLASSIC</comment>
        <translation>Clássico</translation>
    </message>
    <message>
        <source>Maximum</source>
        <comment>IDS_MAXIMUM</comment>
        <translation>Máximo</translation>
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
        <translation>O tamanho deve ser um número inteiro entre 64kb e 10^20 - 1.
Você pode usar os sufixos KB, MB, GB, TB.</translation>
    </message>
    <message>
        <source>Choose archive target directory</source>
        <comment>IDS_AD_CHOOSE_ARCHIVE_TARGET</comment>
        <translation>Escolha a pasta de destino do arquivo compactado</translation>
    </message>
    <message>
        <source>Less options</source>
        <comment>IDS_LESS_OPTIONS</comment>
        <translation>Menos opções</translation>
    </message>
    <message>
        <source>More options</source>
        <comment>IDS_MORE_OPTIONS</comment>
        <translation>Mais opções</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Invalid size.
Note: volume size should be an integer
between 64kb and 10^20 - 1 bytes.</source>
        <comment>IDS_AD_INVALID_SIZE</comment>
        <translation>Tamanho inválido.
Observação: o tamanho do volume deve ser um número inteiro
entre 64kb e 10^20 - 1 bytes.</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <comment>IDS_ARC_DLG_1</comment>
        <translation>Senha incorreta, apenas caracteres latinos são aceitos</translation>
    </message>
    <message>
        <source>This version of Zq does not support Unicode passwords for ZIP.</source>
        <comment>IDS_ARC_DLG_2</comment>
        <translation>Esta versão do Zq não oferece suporte a senhas Unicode para ZIP.</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Os caracteres da senha são aceitos</translation>
    </message>
</context>
<context>
    <name>CArchiveContentWidget</name>
    <message>
        <source>Not-Protected</source>
        <translation>Não protegido</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Protegido</translation>
    </message>
</context>
<context>
    <name>CArchiveRebuild</name>
    <message>
        <source>1 entry could not be read, the archive was left as it was</source>
        <translation>Não foi possível ler 1 item; o arquivo ficou como estava</translation>
    </message>
    <message>
        <source>%1 entries could not be read, the archive was left as it was</source>
        <translation>Não foi possível ler %1 itens; o arquivo ficou como estava</translation>
    </message>
    <message>
        <source>the archive was left as it was</source>
        <translation>o arquivo ficou como estava</translation>
    </message>
</context>
<context>
    <name>CAskRepackDlg</name>
    <message>
        <source>Cannot edit %1 archive</source>
        <translation>Não é possível editar o arquivo compactado %1</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <translation>Arquivos compactados Rar não podem ser modificados nem editados.
Esta é uma restrição legal da licença rar.
Infelizmente não há nada que possamos fazer.

Em vez disso, você pode converter este arquivo compactado para .zq ou .zip;
todas as alterações serão salvas no novo arquivo.</translation>
    </message>
    <message>
        <source>Save as .zq</source>
        <translation>Salvar como .zq</translation>
    </message>
    <message>
        <source>Save as .zip</source>
        <translation>Salvar como .zip</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cannot edit %1 archive</source>
        <comment>IDS_ASKREP_TITLE</comment>
        <translation>Não é possível editar o arquivo compactado %1</translation>
    </message>
    <message>
        <source>Rar archive cannot be modified or edited.
This is a legal restriction of rar license.
Unfortunately there is nothing we can do about this.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_DESCRIPTION</comment>
        <translation>Arquivos compactados Rar não podem ser modificados nem editados.
Esta é uma restrição legal da licença rar.
Infelizmente não há nada que possamos fazer.

Em vez disso, você pode converter este arquivo compactado para .zq ou .zip;
todas as alterações serão salvas no novo arquivo.</translation>
    </message>
    <message>
        <source>%1 archive cannot be modified or edited.

Instead you can convert this archive to .zq or .zip
all changes will be saved in the new file.</source>
        <comment>IDS_ASKREP_NOTRAR_DESCRIPTION</comment>
        <translation>Arquivos compactados %1 não podem ser modificados nem editados.

Em vez disso, você pode converter este arquivo compactado para .zq ou .zip;
todas as alterações serão salvas no novo arquivo.</translation>
    </message>
</context>
<context>
    <name>CCmdProcessor</name>
    <message>
        <source>Choose extraction directory</source>
        <translation>Escolha a pasta de extração</translation>
    </message>
</context>
<context>
    <name>CCreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <comment>IDS_CREATE_NEW_FOLDER_TITLE</comment>
        <translation>Criar nova pasta</translation>
    </message>
</context>
<context>
    <name>CDeleteFilesDlg</name>
    <message>
        <source>Are you sure you want to delete selected file?</source>
        <comment>IDS_DD_SURE_TO_DELETE_FILE</comment>
        <translation>Tem certeza de que deseja excluir o arquivo selecionado?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected folder?</source>
        <comment>IDS_DD_DELETE_SEL_FOLDER</comment>
        <translation>Tem certeza de que deseja excluir a pasta selecionada?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected items?</source>
        <comment>IDS_DELETE_DLG_ARE_YOU_SURE_SEL_ITEMS</comment>
        <translation>Tem certeza de que deseja excluir os itens selecionados?</translation>
    </message>
    <message>
        <source>Unable to delete file.</source>
        <comment>IDS_DD_UDELETE_FILE</comment>
        <translation>Não foi possível excluir o arquivo.</translation>
    </message>
    <message>
        <source>Unable to delete folder.</source>
        <comment>IDS_DD_UNDELETE_FOLDER</comment>
        <translation>Não foi possível excluir a pasta.</translation>
    </message>
    <message>
        <source>Unable to delete multiple items</source>
        <comment>IDS_DD_UNABLE_TO_DELETE_MUL_TEMS</comment>
        <translation>Não foi possível excluir vários itens</translation>
    </message>
    <message>
        <source>Unable to move file to the trash.</source>
        <comment>IDS_DD_UNMOVE_TO_TRASH_FILE</comment>
        <translation>Não foi possível mover o arquivo para a lixeira.</translation>
    </message>
    <message>
        <source>Unable to move folder to the trash.</source>
        <comment>IDS_UN_MOVE_TO_TRASH</comment>
        <translation>Não foi possível mover a pasta para a lixeira.</translation>
    </message>
    <message>
        <source>Unable to move multiple items to trash</source>
        <comment>IDS_DD_UNABLE_TO_MOVE</comment>
        <translation>Não foi possível mover vários itens para a lixeira</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to delete this file?</source>
        <comment>IDS_DD_FILE_IS_READ_ONLY</comment>
        <translation>O arquivo selecionado é somente leitura. 
Tem certeza de que deseja excluir este arquivo?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to delete this folder?</source>
        <comment>IDS_DD_SURE_DELETE_FOLDER</comment>
        <translation>A pasta selecionada é somente leitura. 
Tem certeza de que deseja excluir esta pasta?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to delete the selected items?</source>
        <comment>IDS_DD_READ_ONLY</comment>
        <translation>Os itens atuais são somente leitura. 
Tem certeza de que deseja excluir os itens selecionados?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to replace this file?</source>
        <comment>IDS_DD_REPLACE_FILE</comment>
        <translation>O arquivo selecionado é somente leitura. 
Tem certeza de que deseja substituir este arquivo?</translation>
    </message>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to replace this folder?</source>
        <comment>IDS_DD_SURE_REPLACE_FOLDER</comment>
        <translation>A pasta selecionada é somente leitura. 
Tem certeza de que deseja substituir esta pasta?</translation>
    </message>
    <message>
        <source>The current items are read-only. 
Are you sure you want to replace the selected items?</source>
        <comment>IDS_DD_READ_REPLACE</comment>
        <translation>Os itens atuais são somente leitura. 
Tem certeza de que deseja substituir os itens selecionados?</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>IDS_DD_DELETE</comment>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Move to trash</source>
        <comment>IDS_DD_MOVE_TO_TRASH</comment>
        <translation>Mover para a lixeira</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DD_CANCEL</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Ignorar todos</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Substituir todos</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Excluir todos</translation>
    </message>
    <message>
        <source>This entry is a link</source>
        <comment>IDS_DD_THIS_ENTRY_LINK</comment>
        <translation>Este item é um link</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_DD_COMPUTING</comment>
        <translation>Calculando...</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nome da pasta:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nome do arquivo:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <comment>IDS_DD_DATE_MODIFIED</comment>
        <translation>Data de modificação:</translation>
    </message>
    <message>
        <source>Size:</source>
        <comment>IDS_DD_SIZE</comment>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Files count:</source>
        <comment>IDS_DD_FILES_COUNT</comment>
        <translation>Número de arquivos:</translation>
    </message>
    <message>
        <source>Folders count:</source>
        <comment>IDS_DD_FOLDERS_COUNT</comment>
        <translation>Número de pastas:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <comment>IDS_DD_TOTAL_SIZE</comment>
        <translation>Tamanho total:</translation>
    </message>
</context>
<context>
    <name>CDesktopOpener</name>
    <message>
        <source>xdg-open crashed</source>
        <translation>o xdg-open travou</translation>
    </message>
    <message>
        <source>xdg-open exited with code %1</source>
        <translation>o xdg-open terminou com o código %1</translation>
    </message>
</context>
<context>
    <name>CDirArchHelper</name>
    <message>
        <source>Computer</source>
        <comment>IDS_DIR_COMPUTER</comment>
        <translation>Computador</translation>
    </message>
    <message>
        <source>File System (%1)</source>
        <comment>IDS_DIR_FILE_SYSTEM</comment>
        <translation>Sistema de arquivos (%1)</translation>
    </message>
    <message>
        <source>%1 Filesystem</source>
        <translation>Sistema de arquivos %1</translation>
    </message>
</context>
<context>
    <name>CDirArchItemModel</name>
    <message>
        <source>Name</source>
        <comment>IDS_DIR_NAME</comment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>IDS_DIR_SIZE</comment>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>IDS_DIR_OTHER</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <comment>IDS_DIR_DATE_MODIFIED</comment>
        <translation>Data de modificação</translation>
    </message>
</context>
<context>
    <name>CEncryptionWarningDlg</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Archive is partially encrypted.</source>
        <translation>O arquivo compactado está parcialmente criptografado.</translation>
    </message>
    <message>
        <source>Some files in this archive are NOT password-protected.</source>
        <translation>Alguns arquivos deste arquivo compactado NÃO estão protegidos por senha.</translation>
    </message>
    <message>
        <source>Those files could have been added or replaced without proper authorization. </source>
        <translation>Esses arquivos podem ter sido adicionados ou substituídos sem a devida autorização. </translation>
    </message>
    <message>
        <source>They do not have secure icons and will be highlighted with red color.</source>
        <translation>Eles não têm ícones de segurança e serão destacados em vermelho.</translation>
    </message>
    <message>
        <source>Thanks for the warning, continue</source>
        <translation>Obrigado pelo aviso, continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Erro</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Extrair e ignorar erros</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Show as HTML</source>
        <comment>IDS_PD_HTML</comment>
        <translation>Mostrar como HTML</translation>
    </message>
</context>
<context>
    <name>CFilePropertiesWindow</name>
    <message>
        <source>properties</source>
        <comment>IDS_FP_PROPERTIES</comment>
        <translation>propriedades</translation>
    </message>
    <message>
        <source>Computing...</source>
        <comment>IDS_FP_COMPUTING</comment>
        <translation>Calculando...</translation>
    </message>
    <message>
        <source>Drive</source>
        <comment>IDS_FP_DRIVE</comment>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_FOLDER</comment>
        <translation>Pasta de arquivos</translation>
    </message>
    <message>
        <source>File folder</source>
        <comment>IDS_FP_FILE_PRPERTIES</comment>
        <translation>Pasta de arquivos</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>IDS_FP_FILE</comment>
        <translation>Arquivo %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s)</source>
        <translation>
            <numerusform>%Ln arquivo</numerusform>
            <numerusform>%Ln arquivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <translation>
            <numerusform>%Ln pasta</numerusform>
            <numerusform>%Ln pastas</numerusform>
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
        <translation>O arquivo já existe. Substituir?</translation>
    </message>
    <message>
        <source>New file:</source>
        <translation>Novo arquivo:</translation>
    </message>
    <message>
        <source>Original file:</source>
        <translation>Arquivo original:</translation>
    </message>
    <message>
        <source>Replace original file 
with new one</source>
        <translation>Substituir o arquivo original 
pelo novo</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Replace all</source>
        <translation>Substituir todos</translation>
    </message>
    <message>
        <source>Keep original file 
and skip new</source>
        <translation>Manter o arquivo original 
e ignorar o novo</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Ignorar todos</translation>
    </message>
    <message>
        <source>Keep original file 
and rename new</source>
        <translation>Manter o arquivo original 
e renomear o novo</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Rename all</source>
        <translation>Renomear todos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Folder with same name already exists</source>
        <comment>IDS_FRD_DIR_HEADER</comment>
        <translation>Já existe uma pasta com o mesmo nome</translation>
    </message>
    <message>
        <source>Original folder:</source>
        <comment>IDS_FDR_DIR_ORIGINAL_FILE</comment>
        <translation>Pasta original:</translation>
    </message>
    <message>
        <source>Replace original folder 
with new file</source>
        <comment>IDS_FRD_DIR_REPLACE_LABEL</comment>
        <translation>Substituir a pasta original 
pelo novo arquivo</translation>
    </message>
    <message>
        <source>Keep original folder 
and skip new file</source>
        <comment>IDS_FRD_DIR_KEEP_LABEL</comment>
        <translation>Manter a pasta original 
e ignorar o novo arquivo</translation>
    </message>
    <message>
        <source>Keep original folder 
and rename new file</source>
        <comment>IDS_FRD_DIR_RENAME_LABEL</comment>
        <translation>Manter a pasta original 
e renomear o novo arquivo</translation>
    </message>
</context>
<context>
    <name>CHelpDlg</name>
    <message>
        <source>Zq Help</source>
        <translation>Ajuda do Zq</translation>
    </message>
</context>
<context>
    <name>CItemExistsDlg</name>
    <message>
        <source>Are you sure?</source>
        <translation>Tem certeza?</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Nome da pasta</translation>
    </message>
    <message>
        <source>Folder already exists.</source>
        <translation>A pasta já existe.</translation>
    </message>
    <message>
        <source>Extract anyway?</source>
        <translation>Extrair mesmo assim?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renomear</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Item already exists.</source>
        <comment>IED_ITEM_EXISTS</comment>
        <translation>O item já existe.</translation>
    </message>
    <message>
        <source>Replace existing item?</source>
        <comment>IED_QUESTION_REPLACE</comment>
        <translation>Substituir o item existente?</translation>
    </message>
</context>
<context>
    <name>CMoveFilesDlg</name>
    <message>
        <source>Selected folder is read-only. 
Are you sure you want to move this folder?</source>
        <comment>IDS_DD_SURE_MOVE_FOLDER</comment>
        <translation>A pasta selecionada é somente leitura. 
Tem certeza de que deseja mover esta pasta?</translation>
    </message>
    <message>
        <source>Selected file is read-only. 
Are you sure you want to move this file?</source>
        <comment>IDS_DD_MOVE_FILE</comment>
        <translation>O arquivo selecionado é somente leitura. 
Tem certeza de que deseja mover este arquivo?</translation>
    </message>
</context>
<context>
    <name>CNewArchiveNameDlg</name>
    <message>
        <source>This archive already exists</source>
        <translation>Este arquivo compactado já existe</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nome do arquivo:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Modificado:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Suggested name:</source>
        <translation>Nome sugerido:</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>COpenActionDlg</name>
    <message>
        <source>Remember my choice and never ask again</source>
        <translation>Lembrar minha escolha e não perguntar novamente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Set default action...</source>
        <comment>IDS_OPENACTIONDLG_CPP_OA_LINK</comment>
        <translation>Definir ação padrão...</translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) selected</source>
        <translation>
            <numerusform>%n pasta selecionada</numerusform>
            <numerusform>%n pastas selecionadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) selected</source>
        <translation>
            <numerusform>%n arquivo selecionado</numerusform>
            <numerusform>%n arquivos selecionados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>%n item selecionado</numerusform>
            <numerusform>%n itens selecionados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n archive(s) selected</source>
        <translation>
            <numerusform>%n arquivo compactado selecionado</numerusform>
            <numerusform>%n arquivos compactados selecionados</numerusform>
        </translation>
    </message>
    <message>
        <source>Always extract to existing folder</source>
        <translation>Sempre extrair para uma pasta existente</translation>
    </message>
    <message>
        <source>View in Zq</source>
        <translation>Ver no Zq</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Separate Folders</source>
        <translation>Pastas separadas</translation>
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
        <translation>Nova pasta...</translation>
    </message>
    <message>
        <source>Existing folder...</source>
        <translation>Pasta existente...</translation>
    </message>
    <message>
        <source>Extract to </source>
        <translation>Extrair para </translation>
    </message>
</context>
<context>
    <name>CPasswordDlg</name>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Onde posso obter a senha?</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Senha necessária</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <comment>IDS_PD_WRONG_PASSWORD</comment>
        <translation>Senha incorreta, tente novamente</translation>
    </message>
    <message>
        <source>Archive is password protected!</source>
        <comment>IDS_PD_PASSWORD_PROTECTED</comment>
        <translation>O arquivo compactado está protegido por senha!</translation>
    </message>
    <message>
        <source>Archive name: </source>
        <comment>IDS_PD_FILENAME</comment>
        <translation>Nome do arquivo compactado: </translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Nome do arquivo: </translation>
    </message>
</context>
<context>
    <name>CProgressDlgManager</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Não é possível ler ou gravar o arquivo</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Algo deu errado e o próximo arquivo não pode ser aberto</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Algo deu errado e o próximo arquivo não pode ser lido</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Algo deu errado e o próximo arquivo não pode ser gravado</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrompido</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was left unchanged.</source>
        <translation>O arquivo &quot;%1&quot; não foi alterado.</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; was not created.</source>
        <translation>O arquivo &quot;%1&quot; não foi criado.</translation>
    </message>
    <message>
        <source>Files extracted to &quot;%1&quot; before the stop: %2</source>
        <translation>Arquivos extraídos para &quot;%1&quot; antes da interrupção: %2</translation>
    </message>
    <message>
        <source>Files copied to &quot;%1&quot; before the stop: %2</source>
        <translation>Arquivos copiados para &quot;%1&quot; antes da interrupção: %2</translation>
    </message>
    <message>
        <source>Files moved to &quot;%1&quot; before the stop: %2</source>
        <translation>Arquivos movidos para &quot;%1&quot; antes da interrupção: %2</translation>
    </message>
</context>
<context>
    <name>CRepackDlg</name>
    <message>
        <source>File in the archive has been changed.</source>
        <comment>IDS_RD_WARNING</comment>
        <translation>Um arquivo dentro do arquivo compactado foi alterado.</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nome do arquivo:</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <comment>IDS_RD_ARCNAME</comment>
        <translation>Nome do arquivo compactado:</translation>
    </message>
    <message>
        <source>Would you like to save the edited file to the archive?</source>
        <comment>IDS_RD_REQUEST</comment>
        <translation>Deseja salvar o arquivo editado no arquivo compactado?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>CRepackProtectedDlg</name>
    <message>
        <source>This archive is password protected!</source>
        <translation>Este arquivo compactado está protegido por senha!</translation>
    </message>
    <message>
        <source>Some files in this archive are protected with password.</source>
        <translation>Alguns arquivos deste arquivo compactado estão protegidos por senha.</translation>
    </message>
    <message>
        <source>Would you like to encrypt these new files you are going to add to the archive?</source>
        <translation>Deseja criptografar os novos arquivos que você vai adicionar ao arquivo compactado?</translation>
    </message>
    <message>
        <source>Yes, and I want to use old password</source>
        <translation>Sim, quero usar a senha antiga</translation>
    </message>
    <message>
        <source>I want to re-encrypt all files with new password</source>
        <translation>Quero criptografar novamente todos os arquivos com uma nova senha</translation>
    </message>
    <message>
        <source>I want to add new files with their own password</source>
        <translation>Quero adicionar os novos arquivos com uma senha própria</translation>
    </message>
    <message>
        <source>Skip encryption, add files without protection</source>
        <translation>Ignorar a criptografia, adicionar arquivos sem proteção</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Adicionar senha</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar senha</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Incorrect password, only Latin symbols are acceptable</source>
        <translation>Senha incorreta, apenas caracteres latinos são aceitos</translation>
    </message>
    <message>
        <source>Password cannot be empty</source>
        <translation>A senha não pode ficar em branco</translation>
    </message>
    <message>
        <source>Password characters are accepted</source>
        <translation>Os caracteres da senha são aceitos</translation>
    </message>
</context>
<context>
    <name>CScrollImage</name>
    <message>
        <source>%1   [page %2 of %3]</source>
        <translation>%1   [página %2 de %3]</translation>
    </message>
</context>
<context>
    <name>CShowModeButton</name>
    <message>
        <source>Show files in Zq</source>
        <comment>SFM_Zq_MANAGER</comment>
        <translation>Mostrar arquivos no Zq</translation>
    </message>
    <message>
        <source>Show files in File Manager</source>
        <comment>SFM_FILE_MANAGER</comment>
        <translation>Mostrar arquivos no gerenciador de arquivos</translation>
    </message>
</context>
<context>
    <name>CTestDlg</name>
    <message>
        <source>Test archive</source>
        <translation>Testar arquivo compactado</translation>
    </message>
    <message>
        <source>Select another archive</source>
        <translation>Selecionar outro arquivo compactado</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Checking archive...</source>
        <translation>Verificando o arquivo compactado...</translation>
    </message>
    <message>
        <source>File is not an archive or is broken.</source>
        <translation>O arquivo não é um arquivo compactado ou está danificado.</translation>
    </message>
    <message>
        <source>Invalid password.</source>
        <translation>Senha inválida.</translation>
    </message>
    <message>
        <source>Seems like archive is ok.</source>
        <translation>O arquivo compactado parece estar em ordem.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read.</source>
        <translation>O arquivo compactado está danificado: não é possível ler &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Archive is damaged: &quot;%1&quot; cannot be read (%2).</source>
        <translation>O arquivo compactado está danificado: não é possível ler &quot;%1&quot; (%2).</translation>
    </message>
    <message>
        <source>Archive is damaged. Entries that cannot be read: %1.</source>
        <translation>O arquivo compactado está danificado. Itens que não podem ser lidos: %1.</translation>
    </message>
    <message>
        <source>Entries that cannot be read: %1.</source>
        <translation>Itens que não podem ser lidos: %1.</translation>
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
        <translation>Ocidental</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Europeu central</translation>
    </message>
    <message>
        <source>Southern European</source>
        <translation>Europeu meridional</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Báltico</translation>
    </message>
    <message>
        <source>Nordic</source>
        <translation>Nórdico</translation>
    </message>
    <message>
        <source>Celtic</source>
        <translation>Celta</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cirílico</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grego</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebraico</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tailandês</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinês</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Select codepage</source>
        <translation>Selecionar página de código</translation>
    </message>
</context>
<context>
    <name>CUnarcMan</name>
    <message>
        <source>Can&apos;t read or write file</source>
        <translation>Não é possível ler ou gravar o arquivo</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be opened</source>
        <translation>Algo deu errado e o próximo arquivo não pode ser aberto</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be read</source>
        <translation>Algo deu errado e o próximo arquivo não pode ser lido</translation>
    </message>
    <message>
        <source>Something went wrong and the next file cannot be written</source>
        <translation>Algo deu errado e o próximo arquivo não pode ser gravado</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interromper</translation>
    </message>
</context>
<context>
    <name>CUpdateAvailableDlg</name>
    <message>
        <source>Zq update available</source>
        <translation>Atualização do Zq disponível</translation>
    </message>
</context>
<context>
    <name>CUpdateChecker</name>
    <message>
        <source>No update server is set up for this installation.</source>
        <translation>Nenhum servidor de atualização está configurado para esta instalação.</translation>
    </message>
    <message>
        <source>This build of Zq has no key to verify updates with.</source>
        <translation>Esta compilação do Zq não tem uma chave para verificar atualizações.</translation>
    </message>
    <message>
        <source>The update server did not answer within a second.</source>
        <translation>O servidor de atualização não respondeu em um segundo.</translation>
    </message>
    <message>
        <source>The update server did not answer within %1 seconds.</source>
        <translation>O servidor de atualização não respondeu em %1 segundos.</translation>
    </message>
    <message>
        <source>The update server could not be reached (%1).</source>
        <translation>Não foi possível acessar o servidor de atualização (%1).</translation>
    </message>
    <message>
        <source>The update server answered with the HTTP status %1.</source>
        <translation>O servidor de atualização respondeu com o status HTTP %1.</translation>
    </message>
    <message>
        <source>The update server&apos;s answer is not a signed update offer.</source>
        <translation>A resposta do servidor de atualização não é uma oferta de atualização assinada.</translation>
    </message>
</context>
<context>
    <name>CUpdateDownloadedDlg</name>
    <message>
        <source>Zq update downloaded</source>
        <translation>Atualização do Zq baixada</translation>
    </message>
</context>
<context>
    <name>CUpdateUnavailableDlg</name>
    <message>
        <source>Zq Update</source>
        <translation>Atualização do Zq</translation>
    </message>
    <message>
        <source>You are using the latest version, update is not required.</source>
        <translation>Você está usando a versão mais recente; nenhuma atualização é necessária.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The check for updates could not be made.</source>
        <translation>Não foi possível verificar se há atualizações.</translation>
    </message>
</context>
<context>
    <name>CUpdater</name>
    <message>
        <source>The update cannot be downloaded: Zq cannot take the lock that keeps downloads apart. Your cache folder may not be yours alone, or another user may hold the lock.</source>
        <translation>Não é possível baixar a atualização: o Zq não consegue obter o bloqueio que mantém os downloads separados. Sua pasta de cache pode não ser só sua, ou outro usuário pode estar com o bloqueio.</translation>
    </message>
</context>
<context>
    <name>CWelcomeDlg</name>
    <message>
        <source>Welcome</source>
        <translation>Bem-vindo</translation>
    </message>
</context>
<context>
    <name>CZqFileIconProvider</name>
    <message>
        <source>Symbolic link to file</source>
        <translation>Link simbólico para arquivo</translation>
    </message>
    <message>
        <source>Symbolic link to folder</source>
        <translation>Link simbólico para pasta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>Arquivo %1</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Zq archive</source>
        <translation>Arquivo compactado Zq</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
</context>
<context>
    <name>CZqPack</name>
    <message>
        <source>the volume size is too small for the list of the archive&apos;s contents, which must fit into the first volume: choose a volume size of at least %1 KB</source>
        <translation>o tamanho do volume é pequeno demais para a lista do conteúdo do arquivo, que precisa caber no primeiro volume: escolha um tamanho de volume de pelo menos %1 KB</translation>
    </message>
</context>
<context>
    <name>CreateFolderDlg</name>
    <message>
        <source>Create new folder</source>
        <translation>Criar nova pasta</translation>
    </message>
    <message>
        <source>Enter new folder name:</source>
        <translation>Digite o nome da nova pasta:</translation>
    </message>
    <message>
        <source>Unable to create folder with current name. Please enter new name.</source>
        <translation>Não é possível criar uma pasta com este nome. Digite outro nome.</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ER</name>
    <message>
        <source>An error occurred during processing.</source>
        <translation>Ocorreu um erro durante o processamento.</translation>
    </message>
    <message>
        <source>An exception occurred during processing.</source>
        <translation>Ocorreu uma exceção durante o processamento.</translation>
    </message>
    <message>
        <source>Archive is damaged or broken.</source>
        <translation>O arquivo está danificado.</translation>
    </message>
    <message>
        <source>File too big.</source>
        <translation>Arquivo grande demais.</translation>
    </message>
    <message>
        <source>Can&apos;t create archive file.</source>
        <translation>Não é possível criar o arquivo compactado.</translation>
    </message>
    <message>
        <source>Wrong password.</source>
        <translation>Senha incorreta.</translation>
    </message>
    <message>
        <source>Can&apos;t create file - access denied.</source>
        <translation>Não é possível criar o arquivo - acesso negado.</translation>
    </message>
    <message>
        <source>Not enough free space on target disk.</source>
        <translation>Não há espaço livre suficiente no disco de destino.</translation>
    </message>
    <message>
        <source>Archive version isn&apos;t supported by this version of Zq.
 Try to update Zq.</source>
        <translation>Esta versão do Zq não suporta a versão deste arquivo.
 Atualize o Zq.</translation>
    </message>
    <message>
        <source>Can&apos;t read file</source>
        <translation>Não é possível ler o arquivo</translation>
    </message>
    <message>
        <source>Can&apos;t write file</source>
        <translation>Não é possível gravar o arquivo</translation>
    </message>
    <message>
        <source>Missing archive parts.</source>
        <translation>Faltam partes do arquivo.</translation>
    </message>
    <message>
        <source>Can&apos;t pack archive to itself.</source>
        <translation>Não é possível compactar um arquivo nele mesmo.</translation>
    </message>
    <message>
        <source>This version does not support archiving of links.</source>
        <translation>Esta versão não suporta arquivar links.</translation>
    </message>
    <message>
        <source>The file is empty. It might have been downloaded incorrectly.</source>
        <translation>O arquivo está vazio. Talvez não tenha sido baixado corretamente.</translation>
    </message>
    <message>
        <source>The file looks like an HTML document instead of being an archive. It might have been downloaded incorrectly.</source>
        <translation>O arquivo parece um documento HTML e não um arquivo compactado. Talvez não tenha sido baixado corretamente.</translation>
    </message>
    <message>
        <source>Can&apos;t create target directory.</source>
        <translation>Não é possível criar a pasta de destino.</translation>
    </message>
    <message>
        <source>Can&apos;t create target file.</source>
        <translation>Não é possível criar o arquivo de destino.</translation>
    </message>
    <message>
        <source>Can&apos;t move target file.</source>
        <translation>Não é possível mover o arquivo de destino.</translation>
    </message>
    <message>
        <source>Broken alias target.</source>
        <translation>O destino do link não existe.</translation>
    </message>
    <message>
        <source>Can&apos;t delete target.</source>
        <translation>Não é possível excluir o destino.</translation>
    </message>
    <message>
        <source>Can&apos;t create empty archive.</source>
        <translation>Não é possível criar um arquivo vazio.</translation>
    </message>
    <message>
        <source>Can&apos;t extract encrypted RAR archive: RAR decryption isn&apos;t supported.</source>
        <translation>Não é possível extrair um arquivo RAR criptografado: a descriptografia de RAR não é suportada.</translation>
    </message>
    <message>
        <source>This archive consists of several parts, each in separate file.</source>
        <translation>Este arquivo é composto por várias partes, cada uma em um arquivo separado.</translation>
    </message>
    <message>
        <source>Cannot find some parts of the archive.</source>
        <translation>Não foi possível encontrar algumas partes do arquivo.</translation>
    </message>
    <message>
        <source>Try to find missing files and extract again.</source>
        <translation>Encontre os arquivos que faltam e extraia novamente.</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Erro!</translation>
    </message>
    <message>
        <source>Cannot extract files from archive.</source>
        <translation>Não é possível extrair arquivos do arquivo compactado.</translation>
    </message>
    <message>
        <source>The archive cannot be opened.</source>
        <translation>Não é possível abrir o arquivo compactado.</translation>
    </message>
</context>
<context>
    <name>FileProperties</name>
    <message>
        <source>File Properties</source>
        <translation>Propriedades do arquivo</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Local:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Contém:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Criado em:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Modificado em:</translation>
    </message>
    <message>
        <source>Accessed:</source>
        <translation>Acessado em:</translation>
    </message>
    <message>
        <source>Attributes:</source>
        <translation>Atributos:</translation>
    </message>
    <message>
        <source>Read-only</source>
        <translation>Somente leitura</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Oculto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>GuiQuestions</name>
    <message>
        <source>The archive &quot;%1&quot; cannot be changed in &quot;%2&quot;: %3.</source>
        <translation>O arquivo compactado &quot;%1&quot; não pode ser alterado em &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>Save the changed archive in another place?</source>
        <translation>Salvar o arquivo compactado alterado em outro local?</translation>
    </message>
    <message>
        <source>The archive cannot be changed</source>
        <translation>O arquivo compactado não pode ser alterado</translation>
    </message>
    <message>
        <source>The archive &quot;%1&quot; cannot be saved in &quot;%2&quot;: %3.</source>
        <translation>O arquivo compactado &quot;%1&quot; não pode ser salvo em &quot;%2&quot;: %3.</translation>
    </message>
    <message>
        <source>Choose another place?</source>
        <translation>Escolher outro local?</translation>
    </message>
    <message>
        <source>The archive cannot be saved</source>
        <translation>O arquivo compactado não pode ser salvo</translation>
    </message>
</context>
<context>
    <name>GuiUsage</name>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
    </message>
    <message>
        <source>Opens the main window on the last location.</source>
        <translation>Abre a janela principal no último local.</translation>
    </message>
    <message>
        <source>The same, with the welcome dialog.</source>
        <translation>O mesmo, com a caixa de boas-vindas.</translation>
    </message>
    <message>
        <source>Applies the preferred open action to the file PATH; a folder opens in the main window.</source>
        <translation>Aplica a ação de abertura preferida ao arquivo PATH; uma pasta é aberta na janela principal.</translation>
    </message>
    <message>
        <source>Opens FILE in the main window.</source>
        <translation>Abre FILE na janela principal.</translation>
    </message>
    <message>
        <source>Extracts the archives into DESTINATION; -SHOW opens it afterwards.</source>
        <translation>Extrai os arquivos compactados em DESTINATION; -SHOW o abre depois.</translation>
    </message>
    <message>
        <source>Creates ARCHIVE from the sources.</source>
        <translation>Cria ARCHIVE a partir das origens.</translation>
    </message>
    <message>
        <source>Shows this text.</source>
        <translation>Mostra este texto.</translation>
    </message>
    <message>
        <source>@LIST names a UTF-8 file with one path a line. Commands, options, /welcome and /view are matched in any letter case.</source>
        <translation>@LIST indica um arquivo UTF-8 com um caminho por linha. Comandos, opções, /welcome e /view são reconhecidos sem diferenciar maiúsculas de minúsculas.</translation>
    </message>
    <message>
        <source>An ARCHIVE or DESTINATION that begins with &quot;*&quot; is chosen in a dialog that starts with the rest.</source>
        <translation>Um ARCHIVE ou DESTINATION que começa com &quot;*&quot; é escolhido em uma caixa de diálogo que parte do restante.</translation>
    </message>
</context>
<context>
    <name>ItemFailure</name>
    <message>
        <source>RAR decryption is not available</source>
        <translation>A descriptografia de RAR não está disponível</translation>
    </message>
    <message>
        <source>the data of this entry is damaged (CRC or size mismatch)</source>
        <translation>os dados desta entrada estão danificados (CRC ou tamanho não confere)</translation>
    </message>
    <message>
        <source>cannot open an archive part</source>
        <translation>não foi possível abrir uma parte do arquivo</translation>
    </message>
    <message>
        <source>archive part not open</source>
        <translation>parte do arquivo não está aberta</translation>
    </message>
    <message>
        <source>cannot read an archive part</source>
        <translation>não foi possível ler uma parte do arquivo</translation>
    </message>
    <message>
        <source>damaged headers</source>
        <translation>cabeçalhos danificados</translation>
    </message>
    <message>
        <source>its extended header cannot be read, so its own name is not known</source>
        <translation>seu cabeçalho estendido não pode ser lido, então seu próprio nome é desconhecido</translation>
    </message>
    <message>
        <source>a sparse file of a pax archive is not extracted</source>
        <translation>um arquivo esparso de um arquivo pax não é extraído</translation>
    </message>
    <message>
        <source>unsupported compression method</source>
        <translation>método de compactação não suportado</translation>
    </message>
    <message>
        <source>data error</source>
        <translation>erro de dados</translation>
    </message>
    <message>
        <source>CRC error</source>
        <translation>erro de CRC</translation>
    </message>
    <message>
        <source>its data is not in the archive</source>
        <translation>seus dados não estão no arquivo</translation>
    </message>
    <message>
        <source>unexpected end of data</source>
        <translation>fim inesperado dos dados</translation>
    </message>
    <message>
        <source>data after the end of its data</source>
        <translation>dados após o fim de seus dados</translation>
    </message>
    <message>
        <source>its data is not what the archive says</source>
        <translation>seus dados não são o que o arquivo indica</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>senha incorreta</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erro %1</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, which is outside what is extracted</source>
        <translation>aponta para &quot;%1&quot;, que está fora do que é extraído</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;: %2</source>
        <translation>aponta para &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>it links to &quot;%1&quot;, a file this extraction did not write</source>
        <translation>aponta para &quot;%1&quot;, um arquivo que esta extração não gravou</translation>
    </message>
    <message>
        <source>self-linked directory</source>
        <translation>pasta vinculada a si mesma</translation>
    </message>
    <message>
        <source>%1 bytes read where the archive says %2</source>
        <translation>%1 bytes lidos onde o arquivo indica %2</translation>
    </message>
    <message>
        <source>its data overlaps that of &quot;%1&quot;</source>
        <translation>seus dados se sobrepõem aos de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>its local header names it &quot;%1&quot;</source>
        <translation>seu cabeçalho local o chama de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>its data does not decode or fails its check</source>
        <translation>seus dados não decodificam ou falham na verificação</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is stored under the same name</source>
        <translation>&quot;%1&quot; está armazenado com o mesmo nome</translation>
    </message>
    <message>
        <source>its name holds a NUL character</source>
        <translation>seu nome contém um caractere NUL</translation>
    </message>
    <message>
        <source>its path holds an empty name</source>
        <translation>seu caminho contém um nome vazio</translation>
    </message>
    <message>
        <source>its path leads outside the destination folder</source>
        <translation>seu caminho leva para fora da pasta de destino</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link out of the destination folder</source>
        <translation>seu caminho leva, por um link simbólico, para fora da pasta de destino</translation>
    </message>
    <message>
        <source>its path leads through a symbolic link whose target does not exist</source>
        <translation>seu caminho passa por um link simbólico cujo destino não existe</translation>
    </message>
    <message>
        <source>devices and FIFOs are not extracted</source>
        <translation>dispositivos e FIFOs não são extraídos</translation>
    </message>
    <message>
        <source>an earlier item of the same name was extracted and is kept</source>
        <translation>um item anterior com o mesmo nome foi extraído e é mantido</translation>
    </message>
    <message>
        <source>a folder holds the name</source>
        <translation>uma pasta tem esse nome</translation>
    </message>
    <message>
        <source>its folder &quot;%1&quot; is a file that an earlier item was extracted to, which is kept</source>
        <translation>sua pasta &quot;%1&quot; é um arquivo para o qual um item anterior foi extraído, e ele é mantido</translation>
    </message>
    <message>
        <source>no password was given</source>
        <translation>nenhuma senha foi informada</translation>
    </message>
    <message>
        <source>password verifier mismatch</source>
        <translation>o verificador da senha não confere</translation>
    </message>
    <message>
        <source>damaged data, or a wrong password</source>
        <translation>dados danificados ou senha incorreta</translation>
    </message>
    <message>
        <source>%1, or a wrong password</source>
        <translation>%1 ou senha incorreta</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>cabeçalho danificado</translation>
    </message>
    <message>
        <source>its extended header is damaged</source>
        <translation>seu cabeçalho estendido está danificado</translation>
    </message>
    <message>
        <source>no tar header before byte %1</source>
        <translation>nenhum cabeçalho tar antes do byte %1</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 no byte %2</translation>
    </message>
    <message>
        <source>unexpected end of archive</source>
        <translation>fim inesperado do arquivo</translation>
    </message>
    <message>
        <source>unknown file type %1, not extracted</source>
        <translation>tipo de arquivo desconhecido %1, não extraído</translation>
    </message>
    <message>
        <source>the start of the archive is missing</source>
        <translation>o início do arquivo compactado está faltando</translation>
    </message>
</context>
<context>
    <name>MoveFilesDlg</name>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Move all</source>
        <translation>Mover todos</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Ignorar todos</translation>
    </message>
</context>
<context>
    <name>MyMain</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Não é possível abrir o arquivo.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Este atalho não funcionará mais corretamente e será removido da lista de arquivos compactados recentes.</translation>
    </message>
    <message>
        <source>File or folder &quot;%1&quot; not found.</source>
        <translation>Arquivo ou pasta &quot;%1&quot; não encontrado.</translation>
    </message>
    <message>
        <source>ZqManager: cannot connect to the X display &quot;%1&quot;.</source>
        <translation>ZqManager: não é possível conectar à tela X &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>NewArchiveDlg</name>
    <message>
        <source>New archive parameters</source>
        <translation>Parâmetros do novo arquivo compactado</translation>
    </message>
    <message>
        <source>Select archive name and options</source>
        <translation>Selecione o nome e as opções do arquivo compactado</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Archive format</source>
        <translation>Formato do arquivo compactado</translation>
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
        <translation>Dividir arquivo compactado</translation>
    </message>
    <message>
        <source>Add password</source>
        <translation>Adicionar senha</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Show symbols</source>
        <translation>Mostrar caracteres</translation>
    </message>
    <message>
        <source>Compression mode</source>
        <translation>Modo de compactação</translation>
    </message>
    <message>
        <source>More options</source>
        <translation>Mais opções</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Iniciar!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>OptionsDlg</name>
    <message>
        <source>Zq Settings</source>
        <translation>Configurações do Zq</translation>
    </message>
</context>
<context>
    <name>PasswordDlg</name>
    <message>
        <source>Archive Password</source>
        <translation>Senha do arquivo compactado</translation>
    </message>
    <message>
        <source>This archive is password protected!</source>
        <translation>Este arquivo compactado está protegido por senha!</translation>
    </message>
    <message>
        <source>Archive name:</source>
        <translation>Nome do arquivo compactado:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nome do arquivo:</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Para continuar, peça a senha a quem criou o arquivo compactado.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>mostrar caracteres</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PasswordVerifyDlg</name>
    <message>
        <source>Password verify</source>
        <translation>Confirmação de senha</translation>
    </message>
    <message>
        <source>Verify archive password</source>
        <translation>Confirme a senha do arquivo compactado</translation>
    </message>
    <message>
        <source>Entered text does not match archive password</source>
        <translation>O texto digitado não corresponde à senha do arquivo compactado</translation>
    </message>
    <message>
        <source>Please type the password again</source>
        <translation>Digite a senha novamente</translation>
    </message>
    <message>
        <source>This archive will be encrypted with password.</source>
        <translation>Este arquivo compactado será criptografado com senha.</translation>
    </message>
    <message>
        <source>You will need to know the password to open the archive later.</source>
        <translation>Você precisará saber a senha para abrir o arquivo compactado depois.</translation>
    </message>
    <message>
        <source>Please make sure you memorize or write it down somewhere.</source>
        <translation>Memorize-a ou anote-a em algum lugar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Archives (</source>
        <translation>Arquivos compactados (</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Choose archive</source>
        <comment>IDS_TOOLS_CHOOSE_ARCHIVE</comment>
        <translation>Escolher arquivo compactado</translation>
    </message>
    <message>
        <source>bytes</source>
        <comment>IDS_BYTES</comment>
        <translation>bytes</translation>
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
        <translation>Compactando...</translation>
    </message>
    <message>
        <source>Extracting...</source>
        <comment>IDS_BW_EXTRACTING</comment>
        <translation>Extraindo...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <comment>IDS_BW_COPYING</comment>
        <translation>Copiando...</translation>
    </message>
    <message>
        <source>Moving...</source>
        <comment>IDS_BW_MOVING</comment>
        <translation>Movendo...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <comment>IDS_BW_DELETING</comment>
        <translation>Excluindo...</translation>
    </message>
    <message>
        <source>Repacking...</source>
        <comment>IDS_BW_REPACKING</comment>
        <translation>Recompactando...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_ARCHIVING_OF</comment>
        <translation>Compactando (%1 de %2)...</translation>
    </message>
    <message>
        <source>Extracting (%1 of %2)...</source>
        <comment>IDS_BW_EXTRACTING_OF</comment>
        <translation>Extraindo (%1 de %2)...</translation>
    </message>
    <message>
        <source>Copying (%1 of %2)...</source>
        <comment>IDS_BW_COPYING_OF</comment>
        <translation>Copiando (%1 de %2)...</translation>
    </message>
    <message>
        <source>Moving (%1 of %2)...</source>
        <comment>IDS_BW_MOVING_OF</comment>
        <translation>Movendo (%1 de %2)...</translation>
    </message>
    <message>
        <source>Deleting (%1 of %2)...</source>
        <comment>IDS_BW_DELETING_OF</comment>
        <translation>Excluindo (%1 de %2)...</translation>
    </message>
    <message>
        <source>Archiving (%1 of %2)...</source>
        <comment>IDS_BW_REPACKING_OF</comment>
        <translation>Compactando (%1 de %2)...</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_ARCHIVING_ONE</comment>
        <translation>Compactando: %1</translation>
    </message>
    <message>
        <source>Extracting: %1</source>
        <comment>IDS_BW_EXTRACTING_ONE</comment>
        <translation>Extraindo: %1</translation>
    </message>
    <message>
        <source>Copying: %1</source>
        <comment>IDS_BW_COPYING_ONE</comment>
        <translation>Copiando: %1</translation>
    </message>
    <message>
        <source>Moving: %1</source>
        <comment>IDS_BW_MOVING_ONE</comment>
        <translation>Movendo: %1</translation>
    </message>
    <message>
        <source>Deleting: %1</source>
        <comment>IDS_BW_DELETING_ONE</comment>
        <translation>Excluindo: %1</translation>
    </message>
    <message>
        <source>Archiving: %1</source>
        <comment>IDS_BW_REPACKING_ONE</comment>
        <translation>Compactando: %1</translation>
    </message>
    <message>
        <source>Compressed size:</source>
        <comment>IDS_BW_COMPRESSED_SIZE</comment>
        <translation>Tamanho compactado:</translation>
    </message>
    <message>
        <source>Extracted size:</source>
        <comment>IDS_BW_EXTRACTED_SIZE</comment>
        <translation>Tamanho extraído:</translation>
    </message>
    <message>
        <source>Copied size:</source>
        <comment>IDS_BW_COPIED_SIZE</comment>
        <translation>Tamanho copiado:</translation>
    </message>
    <message>
        <source>Moved size:</source>
        <comment>IDS_BW_MOVED_SIZE</comment>
        <translation>Tamanho movido:</translation>
    </message>
    <message>
        <source>Deleted size:</source>
        <comment>IDS_BW_DELETED_SIZE</comment>
        <translation>Tamanho excluído:</translation>
    </message>
    <message>
        <source>Repacked size:</source>
        <comment>IDS_BW_REPACKED_SIZE</comment>
        <translation>Tamanho recompactado:</translation>
    </message>
    <message>
        <source>Original size:</source>
        <comment>IDS_BW_ORIGINAL_SIZE</comment>
        <translation>Tamanho original:</translation>
    </message>
    <message>
        <source>Unpacked size:</source>
        <comment>IDS_UNPACKED_SIZE</comment>
        <translation>Tamanho descompactado:</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_ARCHIVENG_COMPLETED</comment>
        <translation>Compactação concluída</translation>
    </message>
    <message>
        <source>Extracting completed</source>
        <comment>IDS_BW_EXTRACTING_COMPLETED</comment>
        <translation>Extração concluída</translation>
    </message>
    <message>
        <source>Copying completed</source>
        <comment>IDS_BW_COPYING_COMPLETED</comment>
        <translation>Cópia concluída</translation>
    </message>
    <message>
        <source>Moving completed</source>
        <comment>IDS_BW_MOVING_COMPLETED</comment>
        <translation>Movimentação concluída</translation>
    </message>
    <message>
        <source>Deleting completed</source>
        <comment>IDS_BW_DELETING_COMPLETED</comment>
        <translation>Exclusão concluída</translation>
    </message>
    <message>
        <source>Archiving completed</source>
        <comment>IDS_BW_REPACKING_COMPLETED</comment>
        <translation>Compactação concluída</translation>
    </message>
    <message>
        <source>Building files list</source>
        <comment>IDS_FCMW_BUILDING_FILES_LIST</comment>
        <translation>Criando a lista de arquivos</translation>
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
        <translation>ele foi alterado durante a leitura</translation>
    </message>
</context>
<context>
    <name>SpecialFileKind</name>
    <message>
        <source>a named pipe, not a regular file</source>
        <translation>um pipe nomeado, não um arquivo comum</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>um socket, não um arquivo comum</translation>
    </message>
    <message>
        <source>a character device, not a regular file</source>
        <translation>um dispositivo de caracteres, não um arquivo comum</translation>
    </message>
    <message>
        <source>a block device, not a regular file</source>
        <translation>um dispositivo de blocos, não um arquivo comum</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>File name too long</source>
        <translation>Nome de arquivo muito longo</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operação não permitida</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Não há espaço disponível no dispositivo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Cota de disco excedida</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de arquivos somente leitura</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Arquivo ou diretório inexistente</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Não é um diretório</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>É um diretório</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>O arquivo já existe</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erro de entrada/saída</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Excesso de níveis de links simbólicos</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Arquivo muito grande</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argumento inválido</translation>
    </message>
</context>
<context>
    <name>USE_CProgressDlgManager_INSTEAD::CBaseProgressDlg</name>
    <message>
        <source>&gt; 1 day</source>
        <comment>IDS_BPD_HUGE_TIME</comment>
        <translation>&gt; 1 dia</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>IDS_BPD_CLOSE</comment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Completed</source>
        <comment>IDS_BPD_COMPLETED</comment>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Not written:</source>
        <translation>Não gravado:</translation>
    </message>
    <message numerus="yes">
        <source>with %n error(s)</source>
        <translation>
            <numerusform>com %n erro</numerusform>
            <numerusform>com %n erros</numerusform>
        </translation>
    </message>
    <message>
        <source>Calculating...</source>
        <comment>IDS_BPD_CALCULATING</comment>
        <translation>Calculando...</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>IDS_PBD_RESUME</comment>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>IDS_BPD_PAUSE</comment>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Are you sure you want to abort?</source>
        <comment>IDS_BPD_ARE_YOU_SURE</comment>
        <translation>Tem certeza de que deseja interromper?</translation>
    </message>
    <message>
        <source>Error extracting %1</source>
        <translation>Erro ao extrair %1</translation>
    </message>
    <message>
        <source>Extraction error</source>
        <translation>Erro de extração</translation>
    </message>
    <message>
        <source>Password required</source>
        <comment>IDS_PD_PASSWORD_REQUIRED</comment>
        <translation>Senha necessária</translation>
    </message>
    <message>
        <source>Finished with errors</source>
        <translation>Terminado com erros</translation>
    </message>
</context>
<context>
    <name>ZqARC</name>
    <message>
        <source>&amp;Open &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_OPEN</comment>
        <translation>&amp;Abrir &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Extract &amp;here</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Extrair &amp;aqui</translation>
    </message>
    <message>
        <source>&amp;Extract to &quot;%1&quot;</source>
        <comment>IDS_DRAG_DROP_TO</comment>
        <translation>&amp;Extrair para &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Extract to &amp;new folder...</source>
        <comment>IDS_DRAG_DROP_HERE</comment>
        <translation>Extrair para &amp;nova pasta...</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zip&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Criar arquivo compactado &quot;%1.&amp;zip&quot;</translation>
    </message>
    <message>
        <source>Create archive &quot;%1.&amp;zq&quot;</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_Zq</comment>
        <translation>Criar arquivo compactado &quot;%1.&amp;zq&quot;</translation>
    </message>
    <message>
        <source>Create custom &amp;archive...</source>
        <comment>IDS_DRAG_DROP_CREATE_CUSTOM_ARCHIVE</comment>
        <translation>Criar arquivo compactado &amp;personalizado...</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>IDS_DRAG_DROP_COPY</comment>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <comment>IDS_DRAG_DROP_MOVE</comment>
        <translation>&amp;Mover</translation>
    </message>
    <message>
        <source>Create &amp;shortcut here</source>
        <comment>IDS_DRAG_DROP_CREATE_LINK_HERE</comment>
        <translation>Criar &amp;atalho aqui</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_DRAG_DROP_CREATE_ARCHIVE_ZIP</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Can&apos;t rename &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_CANNOTRENAME</comment>
        <translation>Não é possível renomear &lt;</translation>
    </message>
    <message>
        <source>&gt; to &lt;</source>
        <comment>IDS_Zq_ARC_CLASS_TO</comment>
        <translation>&gt; para &lt;</translation>
    </message>
    <message>
        <source>&gt;.</source>
        <translation>&gt;.</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>IDS_Zq_ARC_CLASS_COMPUTER</comment>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Devices</source>
        <comment>IDS_Zq_ARC_CLASS_DEVICES</comment>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Selected    %1    in    %2    item(s).        All:    %3    folders    %4   in    %5    files</source>
        <comment>IDS_STATUS_BAR_STR</comment>
        <translation>Selecionado    %1    em    %2    item(ns).        Total:    %3    pastas    %4   em    %5    arquivos</translation>
    </message>
    <message>
        <source>Where can I get the password?</source>
        <comment>IDS_PD_WHERE_I_CAN_GET</comment>
        <translation>Onde posso obter a senha?</translation>
    </message>
    <message>
        <source>Choose files</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_FILES</comment>
        <translation>Escolher arquivos</translation>
    </message>
    <message>
        <source>The archive the items were copied from cannot be opened.</source>
        <translation>O arquivo compactado de onde os itens foram copiados não pode ser aberto.</translation>
    </message>
    <message>
        <source>The copied items are no longer in the archive.</source>
        <translation>Os itens copiados não estão mais no arquivo compactado.</translation>
    </message>
    <message>
        <source>&amp;System menu</source>
        <comment>IDS_Zq_ARC_SYSTEM_MENU</comment>
        <translation>Menu do &amp;sistema</translation>
    </message>
    <message>
        <source>Extract to separate folders</source>
        <comment>IDS_CONTEXT_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Extrair para pastas separadas</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCLASS</comment>
        <translation>Extrair para</translation>
    </message>
    <message>
        <source>Extract to</source>
        <comment>IDS_EXTRACT_TO_ZqARCCALSS</comment>
        <translation>Extrair para</translation>
    </message>
    <message>
        <source>Choose extraction directory</source>
        <comment>IDS_ZqARCCLASS_CHOOSE_EXTRACTION_DIR</comment>
        <translation>Escolha a pasta de extração</translation>
    </message>
    <message>
        <source>New Folder</source>
        <comment>IDS_ZqARCCLASS_NEW_FOLDER</comment>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>IDS_Zq_ARC_CLASS_WARNING</comment>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>No program could open the file.</source>
        <translation>Nenhum programa conseguiu abrir o arquivo.</translation>
    </message>
    <message>
        <source>The file browser could not be started.</source>
        <translation>Não foi possível iniciar o navegador de arquivos.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>The terminal could not be started.</source>
        <translation>Não foi possível iniciar o terminal.</translation>
    </message>
    <message>
        <source>External editor is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_EDITOR_MISSING</comment>
        <translation>O editor externo não está configurado. Deseja configurá-lo agora?</translation>
    </message>
    <message>
        <source>External viewer is missing. Would you like to set it up now?</source>
        <comment>IDS_EXTERNAL_VIEWER_MISSING</comment>
        <translation>O visualizador externo não está configurado. Deseja configurá-lo agora?</translation>
    </message>
    <message>
        <source>The external editor could not be started.</source>
        <translation>Não foi possível iniciar o editor externo.</translation>
    </message>
    <message>
        <source>The external viewer could not be started.</source>
        <translation>Não foi possível iniciar o visualizador externo.</translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Não é possível abrir o arquivo.</translation>
    </message>
    <message>
        <source>This shortcut will no longer work properly and will be removed from recent archive list.</source>
        <translation>Este atalho não funcionará mais corretamente e será removido da lista de arquivos compactados recentes.</translation>
    </message>
    <message>
        <source>Path is not correct</source>
        <translation>O caminho não está correto</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <comment>IDS_PDF_WRONG_PASSWORD</comment>
        <translation>Senha incorreta</translation>
    </message>
    <message>
        <source>Cannot open file, the password does not match</source>
        <comment>IDS_PDF_PASSWORD_DOES_NOT_MATCH</comment>
        <translation>Não é possível abrir o arquivo, a senha não corresponde</translation>
    </message>
    <message>
        <source>File name: </source>
        <comment>IDS_PD_INARCNAME</comment>
        <translation>Nome do arquivo: </translation>
    </message>
    <message>
        <source>File name:</source>
        <comment>IDS_PREVIEW_FILE_NAME</comment>
        <translation>Nome do arquivo:</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <comment>IDS_PREVIEW_FOLDER_NAME</comment>
        <translation>Nome da pasta:</translation>
    </message>
    <message>
        <source>Save the new archive as</source>
        <translation>Salvar o novo arquivo compactado como</translation>
    </message>
    <message>
        <source>The changed file was not saved into the archive. Your changes are kept in &quot;%1&quot;; you will be asked again when you return to this window.</source>
        <comment>IDS_EDITED_FILE_NOT_SAVED</comment>
        <translation>O arquivo alterado não foi salvo no arquivo compactado. Suas alterações estão guardadas em &quot;%1&quot;; você será perguntado novamente ao voltar para esta janela.</translation>
    </message>
    <message>
        <source>Extract</source>
        <comment>IDS_EXTRACT_ZqARCClass</comment>
        <translation>Extrair</translation>
    </message>
    <message>
        <source>Extract %1 archives</source>
        <comment>IDS_EXTRACT_ITEMS</comment>
        <translation>Extrair %1 arquivos compactados</translation>
    </message>
    <message>
        <source>Separate folders</source>
        <comment>IDS_SEPARATE_FOLDERS_ZqARCCALSS</comment>
        <translation>Pastas separadas</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>IDS_ACTIONS_ADD</comment>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>&amp;Add to archive</source>
        <comment>IDS_ACTIONS_ADD_TO_ARC</comment>
        <translation>&amp;Adicionar ao arquivo compactado</translation>
    </message>
    <message>
        <source>Create</source>
        <comment>IDS_MAIN_TOOL_BAR_ADD_ICON</comment>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <comment>IDS_CREATE_ARCHIVE_MENU_BAR</comment>
        <translation>Cri&amp;ar arquivo compactado</translation>
    </message>
    <message>
        <source>Codepage: %1</source>
        <comment>IDS_Zq_ARC_CLASS_CODEPAGE</comment>
        <translation>Página de código: %1</translation>
    </message>
    <message>
        <source>Show preview</source>
        <comment>IDS_SHOW_PREVIEW</comment>
        <translation>Mostrar visualização</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <comment>IDS_HIDE_PREVIEW</comment>
        <translation>Ocultar visualização</translation>
    </message>
    <message>
        <source>Can&apos;t create folder &quot;%1&quot;: the folder &quot;%2&quot; cannot be written.</source>
        <translation>Não é possível criar a pasta &quot;%1&quot;: não é possível gravar na pasta &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Damaged entries: %1</source>
        <translation>Itens danificados: %1</translation>
    </message>
    <message>
        <source>Waiting for another operation on this archive to end</source>
        <translation>Aguardando o término de outra operação neste arquivo</translation>
    </message>
    <message>
        <source>Another operation is using this archive</source>
        <translation>Outra operação está usando este arquivo</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Packed</source>
        <translation>Compactado</translation>
    </message>
    <message>
        <source>Secure</source>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Extract</source>
        <translation>Extrair</translation>
    </message>
    <message>
        <source>View as HTML</source>
        <translation>Ver como HTML</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nome do arquivo:</translation>
    </message>
    <message>
        <source>Date modified:</source>
        <translation>Data de modificação:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Auto-preview</source>
        <translation>Visualização automática</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>Wrong password, try again</source>
        <translation>Senha incorreta, tente novamente</translation>
    </message>
    <message>
        <source>To continue you have to ask the PDF&apos;s creator for the password.</source>
        <translation>Para continuar, peça a senha a quem criou o PDF.</translation>
    </message>
    <message>
        <source>To continue you have to ask the archive&apos;s creator for the password.</source>
        <translation>Para continuar, peça a senha a quem criou o arquivo compactado.</translation>
    </message>
    <message>
        <source>show symbols</source>
        <translation>mostrar caracteres</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Recent archives</source>
        <translation>Arquivos compactados recentes</translation>
    </message>
    <message>
        <source>&amp;Commands</source>
        <translation>&amp;Comandos</translation>
    </message>
    <message>
        <source>Extract to</source>
        <translation>Extrair para</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Create archive</source>
        <translation>Criar arquivo compactado</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Extract Selected</source>
        <translation>Extrair selecionados</translation>
    </message>
    <message>
        <source>&amp;About Zq</source>
        <translation>&amp;Sobre o Zq</translation>
    </message>
    <message>
        <source>About Zq</source>
        <translation>Sobre o Zq</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Open archive</source>
        <translation>A&amp;brir arquivo compactado</translation>
    </message>
    <message>
        <source>Open archive</source>
        <translation>Abrir arquivo compactado</translation>
    </message>
    <message>
        <source>Cre&amp;ate archive</source>
        <translation>Cri&amp;ar arquivo compactado</translation>
    </message>
    <message>
        <source>Ctrl+Alt+A</source>
        <translation>Ctrl+Alt+A</translation>
    </message>
    <message>
        <source>&amp;Extract</source>
        <translation>&amp;Extrair</translation>
    </message>
    <message>
        <source>Extract archive</source>
        <translation>Extrair arquivo compactado</translation>
    </message>
    <message>
        <source>Ctrl+Shift+E</source>
        <translation>Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Tipos de arquivo</translation>
    </message>
    <message>
        <source>&amp;Check for update</source>
        <translation>&amp;Verificar atualizações</translation>
    </message>
    <message>
        <source>Check for update</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renomear</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Exclu&amp;ir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>&amp;Create new folder</source>
        <translation>&amp;Criar nova pasta</translation>
    </message>
    <message>
        <source>Create new folder</source>
        <translation>Criar nova pasta</translation>
    </message>
    <message>
        <source>R&amp;un</source>
        <translation>E&amp;xecutar</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>C&amp;onfigurações</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Enviar comentários</translation>
    </message>
    <message>
        <source>&amp;Tell us what you think</source>
        <translation>&amp;Diga o que você acha</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Diga o que você acha</translation>
    </message>
    <message>
        <source>Propertie&amp;s</source>
        <translation>Propriedade&amp;s</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Ref&amp;resh</source>
        <translation>At&amp;ualizar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Extract here</source>
        <translation>Extrair aqui</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personalizado...</translation>
    </message>
    <message>
        <source>New folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Extract to new folder</source>
        <translation>Extrair para nova pasta</translation>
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
        <translation>Mostrar no navegador de &amp;arquivos</translation>
    </message>
    <message>
        <source>Show in file browser</source>
        <translation>Mostrar no navegador de arquivos</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>&amp;Test archive</source>
        <translation>&amp;Testar arquivo compactado</translation>
    </message>
    <message>
        <source>Test archive</source>
        <translation>Testar arquivo compactado</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Calculate folder size</source>
        <translation>Calcular tamanho da pasta</translation>
    </message>
    <message>
        <source>Name in Standard Folder</source>
        <translation>Nome na pasta padrão</translation>
    </message>
    <message>
        <source>Run conso&amp;le here</source>
        <translation>Abrir c&amp;onsole aqui</translation>
    </message>
    <message>
        <source>Run console here</source>
        <translation>Abrir console aqui</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Enviar comentários</translation>
    </message>
    <message>
        <source>Show Content</source>
        <translation>Mostrar conteúdo</translation>
    </message>
    <message>
        <source>Delete permane&amp;ntly</source>
        <translation>Excluir perma&amp;nentemente</translation>
    </message>
    <message>
        <source>Shift+Del</source>
        <translation>Shift+Del</translation>
    </message>
    <message>
        <source>Open in external viewer</source>
        <translation>Abrir no visualizador externo</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open in external editor</source>
        <translation>Abrir no editor externo</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Extract and ignore errors</source>
        <translation>Extrair e ignorar erros</translation>
    </message>
    <message>
        <source>Create &amp;separate archive for each folder</source>
        <translation>Criar arquivo compactado &amp;separado para cada pasta</translation>
    </message>
    <message>
        <source>Create separate archives for each folder</source>
        <translation>Criar arquivos compactados separados para cada pasta</translation>
    </message>
    <message>
        <source>Extract to ...</source>
        <translation>Extrair para ...</translation>
    </message>
    <message>
        <source>Ctrl+Alt+E</source>
        <translation>Ctrl+Alt+E</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>Pasta atual</translation>
    </message>
    <message>
        <source>Extract to current folder</source>
        <translation>Extrair para a pasta atual</translation>
    </message>
    <message>
        <source>Archive name folder</source>
        <translation>Pasta com o nome do arquivo compactado</translation>
    </message>
    <message>
        <source>Extract to custom folder</source>
        <translation>Extrair para pasta personalizada</translation>
    </message>
    <message>
        <source>Extract to name</source>
        <translation>Extrair para pasta com o nome</translation>
    </message>
    <message>
        <source>Hide preview</source>
        <translation>Ocultar visualização</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>EULA &amp;&amp; Privacy Policy</source>
        <translation>EULA &amp;&amp; Política de Privacidade</translation>
    </message>
</context>
<context>
    <name>ZqDragMimeData</name>
    <message>
        <source>The drop was given up</source>
        <translation>A operação de soltar foi abandonada</translation>
    </message>
    <message>
        <source>The program the items were dropped on stopped waiting for them before they were extracted, and received none of them.</source>
        <translation>O programa em que os itens foram soltos parou de esperar por eles antes que fossem extraídos e não recebeu nenhum.</translation>
    </message>
</context>
</TS>
