#pragma once
// CTempFoldersCleanup: removes the program's temporary folders when the
// process's last main window closes. Each main window holds one; when the
// last of them is destroyed, the folders this process made
// (CreateZqTempFolder) go, and only while each is still a real folder of
// this user: a folder of another user or process, or a link put in the place
// of one, stays, and nothing is followed through a link.
//
// Contract: GUI thread only; the destructor of the last holder blocks while
// the folders are removed and never throws.
class CTempFoldersCleanup
{
public:
    CTempFoldersCleanup();
    ~CTempFoldersCleanup();
    CTempFoldersCleanup(const CTempFoldersCleanup&) = delete;
    CTempFoldersCleanup& operator=(const CTempFoldersCleanup&) = delete;

    // Removes this process's temporary folders now, as above. Returns the
    // number of them that are still there after trying (0: all gone or none
    // to remove); what is left is no longer ours to remove, or could not be.
    static int RemoveOwnTempFolders();

private:
    static int s_holders;
};
