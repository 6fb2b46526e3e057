#pragma once
// The name of an lzh entry as its header gives it, which the plug-in reads
// in part only: it takes neither the UTF-16 names of the extension headers
// (0x44 file, 0x45 folder) nor a symbolic link's "name|target" form, and it
// splits a name at every 0x5C byte, also where that byte is the second of a
// two-byte character. Names are text of the header's code page (extension
// header 0x46), else UTF-8 where the bytes are UTF-8, else code page 932,
// the code page lzh archives were made in, where they are text of it, else
// ISO 8859-1 (a byte a character); a backslash separates folders,
// as 0xFF does in a folder extension header.
//
// Contract: plain functions, any thread, nothing thrown; bounded by the
// bytes given.
#include <QByteArray>
#include <QString>

struct CLzhName
{
    QString path;          // "/" separators
    bool link = false;     // a symbolic link: its mode says so and its name holds "|"
    QString linkText;
    quint32 mode = 0;      // the Unix mode the header keeps; 0: none
};

// What one header's fields give. `base` is the base header; `extensions`
// the extension headers, each one as its type byte and data (without the
// size of the next one).
class CLzhNameFields
{
public:
    // Level 0 and 1: the name of the base header, and at level 0 the Unix
    // area after it.
    void SetBase(const QByteArray& base, int level);
    void AddExtension(const QByteArray& extension);
    CLzhName Name() const;

private:
    QByteArray m_Name;        // the base header's name or the file extension's
    QByteArray m_Folder;      // the folder extension's, 0xFF separators
    QString m_Name16;         // the UTF-16 file name
    QString m_Folder16;       // the UTF-16 folder name
    quint32 m_CodePage = 0;   // 0: none given
    quint32 m_Mode = 0;
};
