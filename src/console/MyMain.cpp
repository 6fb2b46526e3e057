#include "console/MyMain.h"

#include <QCoreApplication>
#include <QScopedPointer>

#include <string>
#include <vector>

#include "backends/ReaderPrototypes.h"
#include "backends/sevenzip/Init7Z.h"
#include "console/CmdProcessor.h"
#include "console/ConsoleIO.h"
#include "engine/AskFileInfo.h"
#include "engine/ItemDescr.h"
#include "engine/UnarcMan.h"
#include "foundation/FileFactory.h"
#include "foundation/ResultCodes.h"
#include "foundation/ZqLocalizationManager.h"

int MyMain(int argc, char** argv)
{
    // The application object may take its own options out of argv; the
    // command line is read from this copy.
    std::vector<std::string> arguments(argv, argv + argc);
    std::vector<const char*> args;
    for (const std::string& a : arguments)
        args.push_back(a.c_str());

    QCoreApplication app(argc, argv);
    CZqLocalizationManager::instance().InstallNewLocale(QStringLiteral("en"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.5.86.4890"));
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath() + QStringLiteral("/plugins"));
    RegisterQuestionMetaTypes();
    RegisterItemDescrMetaType();
    Register7Z();
    CFileFactory::GetInstance();
    CUnarcMan::instance().SetPrototypes(ReaderPrototypes());

    const int count = int(args.size());
    int code = EC_WRONG_ARGS;
    QString passwordArchive;
    if (count >= 3) {
        QScopedPointer<CCmdProcessor> processor(new CCmdProcessor);
        code = processor->ProcessArguments(count, args.data());
        if (code == EC_RUNNING) {
            const int result = app.exec();
            code = result == Rc::kPasswordRequired ? processor->PasswordRequiredCode()
                                 : CCmdProcessor::ConvertErrorToExitCode(result, EC_OK);
        }
        passwordArchive = processor->PasswordArchive();
    }
    if (code < EC_OK || code > EC_FAILED)
        code = EC_FAILED;

    const QString text = ExitText(code, count >= 2, passwordArchive);
    if (!text.isEmpty())
        ConsoleIO::WriteLine(text);
    ConsoleIO::Flush();
    // A listing that did not reach its reader, or a "Complete!" that was
    // never shown, is no success.
    if (code == EC_OK && ConsoleIO::OutputLost())
        code = EC_FAILED;
    // The readers hold the plug-in's objects: let them go while the
    // application still exists.
    CUnarcMan::instance().SetPrototypes({});
    return ExitStatus(code);
}
