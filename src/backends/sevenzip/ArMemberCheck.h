#pragma once
// Our own walk of the member headers of an ar archive (a Debian package is
// one). ar keeps no list of its members and no check of their data, and the
// plug-in, finding the archive cut, does not say which member the cut took
// data from: the walk tells whether the last member whose header is whole
// runs past the end of the file.
//
// Contract: plain function on the reader's thread; nothing thrown (a failed
// read or a header that is no member header ends the walk with false).
// `device` is a readable random-access device over the archive; its
// position is left wherever the reads end. Bounded: one read of each
// member's 60-byte header.
#include <QIODevice>

bool ArLastMemberCut(QIODevice& device);
