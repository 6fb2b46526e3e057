#pragma once
// A well-formed SHA-256 for update offers and records: lower-case hex of
// the digest of "test".
#include <QString>

inline const QString kHash = QStringLiteral("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08");
