// Keeps the target host names of one IP controller manager holder's 56 slots
// in a show, one line per slot in the order (type 0, 0..15), (1, 0..15),
// (2, 0..15), (3, 0..7), after a version line "2". A store asks for every
// slot at once and writes the replies in the order they come; a recall sends
// each line back to its slot (version-1 files hold types 0 and 1 only).
#pragma once

#include "Surface/Core/ShowManagement/ArchiverRestorerSeekObjectBase.h"

#include <QFile>
#include <QString>
#include <QTextStream>

#include <string>

class cIPCtlrArchiverRestorer : public cArchiverRestorerSeekObjectBase
{
public:
    static const QString &IP_CTLR_SUBDIRECTORY; // "IPController", the shared sub-folder name
    static constexpr UBYTE IP_CTLR_ARCHIVER_RESTORER_VERSION_1 = 1;
    static constexpr UBYTE IP_CTLR_ARCHIVER_RESTORER_VERSION_2 = 2;
    static constexpr UBYTE CURRENT_VERSION = IP_CTLR_ARCHIVER_RESTORER_VERSION_2;
    static constexpr UBYTE NUMBER_DEVICES_TO_ARCHIVE = 56;

    cIPCtlrArchiverRestorer(const char *name, const std::string &prefix, const char *holderName,
                            const char *filePrefix);
    ~cIPCtlrArchiverRestorer() override;

    bool GetArchiveComplete() const override { return mArchiveDone; }
    // True while the holder lives in this process: a partial recall touches
    // only this unit's state.
    bool IsPartialRecallMember() const override { return mFound && mFoundConnectionId == 0; }
    void Archive(QDir showFolder) override;
    void Restore(QDir showFolder, UBYTE showVersion) override;
    void EntrypointMessage(cJTNetMessage &message) override;

    const QString &GetFileName() const { return mFileName; }

private:
    void PullSettings();
    void ArchiveSettings(const QString &hostName);
    void PushSettings(UBYTE type, UBYTE index, const QByteArray &hostName);

    std::string mHolderName;
    QString mFileName;
    QFile mFile;
    QTextStream mStream;
    bool mArchiveDone = false;
    bool mArchiving = false;
    UBYTE mReplyCounter = 0;
};
