// The common archiver-restorer: asks its target object for its status
// message (method 11), keeps the bytes as one line of decimal numbers in a
// small text file of the show, and on recall sends them back (method 10)
// byte for byte.
//
// File: line 1 the format version "1"; line 2 every status byte in decimal,
// each followed by ",". Dispatch thread only.
#pragma once

#include "Surface/Core/ShowManagement/ArchiverRestorerSeekObjectBase.h"

#include <QByteArray>
#include <QString>

class QTextStream;

struct sStatusTextSetup
{
    const char *mNetObjectName;
    const char *mClassName;       // for traces
    QString mTargetName;          // rack objects carry the rack prefix
    QString mFolderName;
    QString mFileName;
    bool mPartialRecallMember;
    const char *mOpenFailureTrace; // with the file name
    bool mTraceMissingFile = false; // a missing file is an open failure
};

class cStatusTextArchiverRestorer : public cArchiverRestorerSeekObjectBase
{
public:
    static constexpr UBYTE CURRENT_VERSION = 1;
    static constexpr char DATA_SEPERATOR = ',';
    // More values than a message can carry are refused.
    static constexpr int MAX_STATUS_BYTES = 65535;

    explicit cStatusTextArchiverRestorer(const sStatusTextSetup &setup);

    bool GetArchiveComplete() const override { return mArchiveDone; }
    bool IsPartialRecallMember() const override { return mSetup.mPartialRecallMember; }
    void Archive(QDir showFolder) override;
    void Restore(QDir showFolder, UBYTE showVersion) override;
    void EntrypointMessage(cJTNetMessage &message) override;

    // The status line's bytes as the restore reads them: split at ",",
    // the piece after the last comma dropped, each other piece's low 8 bits
    // (0 for a piece that is no number). False for more than 65,535 values.
    static bool ParseStatusLine(const QString &line, QByteArray &bytes);
    static QString FormatStatusLine(const UBYTE *bytes, int count);
    // The two-line status file: "1", then the line. Traces "Could not create
    // path %s" or "Could not write to file %s" and answers false on failure.
    static bool WriteStatusFile(const QString &folderPath, const QString &fileName, const QString &line);
    // The bytes of a status file. False, silently, when there is no file;
    // false with `openFailureTrace` (if any, with the file name) when it
    // cannot be opened, or with "Invalid Version" for a version other than 1.
    static bool ReadStatusFile(const QString &path, const char *openFailureTrace, QByteArray &bytes);

    const QString &GetTargetName() const { return mSetup.mTargetName; }

protected:
    // Called after a status file has been read and closed, valid or not.
    virtual void AfterFileRead() {}
    // What follows the version line of the file made from a status reply
    // (the status line, and any further lines joined by line feeds); false
    // writes no file (the archive is done all the same).
    virtual bool FormatStatus(const cJTNetMessage &reply, QString &line);
    // Reads what follows the version line of a version-1 file and sends it.
    virtual void SetStatus(QTextStream &stream);
    // A show without this restorer's file.
    virtual void RestoreWithoutFile() {}
    void SendToTarget(UWORD method, const QByteArray &payload);

private:
    enum eRequestState : ULONG
    {
        STATE_IDLE = 0,
        STATE_ARCHIVING = 1
    };

    void GetStatus();
    void StoreStatus(const cJTNetMessage &reply);

    sStatusTextSetup mSetup;
    bool mArchiveDone = false;
    ULONG mState = STATE_IDLE;
    QDir mShowFolder;
    QByteArray mTargetNameBytes;
};
