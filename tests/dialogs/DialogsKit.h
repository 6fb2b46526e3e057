#pragma once
// Small helpers the dialog tests share. Header-only; main thread only.
#include <QString>

#include <string>

// Texts as failure messages print them.
inline std::string S(const QString& text)
{
    return text.toStdString();
}

// The address the statistics and help requests of the dialogs go to while
// the tests store the host 127.0.0.1:9: the request hook stands in for the
// network, and the tests compare what follows it.
inline const QString kRequestEndpoint = QStringLiteral("http://127.0.0.1:9");
