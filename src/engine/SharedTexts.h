#pragma once
// CSharedTexts: lets equal texts of many item records share one copy. Items
// of an archive repeat a handful of folder texts; a listing that keeps one
// copy of each stays much smaller. Only the representation of
// a text changes, never its value.
//
// Contract: a plain object of the code that builds one listing, used on that
// thread; nothing thrown. It keeps at most `limit` distinct texts: rarer
// texts keep their own copy.
#include <QHash>
#include <QString>

class CSharedTexts
{
public:
    explicit CSharedTexts(int limit = 256)
        : m_limit(limit)
    {
    }

    // Makes `text` share the copy kept of an equal text, or keeps it as that
    // copy while there is room. An empty text is left alone.
    void Share(QString& text);

    void clear() { m_texts.clear(); }

private:
    int m_limit;
    QHash<QString, QString> m_texts;
};
