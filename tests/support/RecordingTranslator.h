#pragma once
// A translator that translates every text to "[context|disambiguation]text",
// so that a test sees the context and the id a text is looked up under.
// Installed for the lifetime of the object (main thread).
#include <QCoreApplication>
#include <QTranslator>

class CRecordingTranslator : public QTranslator
{
public:
    CRecordingTranslator() { QCoreApplication::installTranslator(this); }
    ~CRecordingTranslator() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        QString text = QStringLiteral("[%1|%2]%3")
                           .arg(QLatin1String(context), QLatin1String(disambiguation ? disambiguation : ""),
                                QString::fromUtf8(source));
        if (n >= 0)
            text.replace(QLatin1String("%n"), QString::number(n));
        return text;
    }
};
