// The scene safes of a show: the global set and the five role sets of the
// rack and of the surface, one binary file each in "SceneSafes". A safes
// object sends its whole state on a get-status request and takes it back
// on a set-status request: the rack's as nine messages (version, seven
// areas, mixer configuration), the surface's as one (version, filter).
//
// File: the byte 1, the status version byte, the filter's stream form.
// Dispatch thread only.
#pragma once

#include "Surface/Core/ShowManagement/ArchiverRestorerSeekObjectBase.h"

#include <QString>

#include <memory>

class QIODevice;
class cStageBoxSceneSafesOrRecallFilter;
class cSurfaceSceneSafesOrRecallFilter;

class cSceneSafesArchiverRestorerBase : public cArchiverRestorerSeekObjectBase
{
public:
    static constexpr UBYTE FILE_VERSION = 1;
    static const QString &RELATIVE_PATH; // "SceneSafes"

    cSceneSafesArchiverRestorerBase(const char *name, const QString &targetName, const QString &fileName);

    void Archive(QDir showFolder) override;
    void Restore(QDir showFolder, UBYTE showVersion) override;
    bool GetArchiveComplete() const override { return mArchiveComplete; }
    void EntrypointMessage(cJTNetMessage &message) override;

    QString GetRelativePathFilename() const;

protected:
    // True once the whole status has arrived (false: wait for more). A
    // reply too short for its part ends the archive with no file.
    virtual bool GetSceneSafesOrRecallFilterFromJTNetMessage(const cJTNetMessage &message, bool &refused) = 0;
    // Sends the status back as set messages.
    virtual void AddSceneSafesOrRecallFilterToJTNetMessage() = 0;
    virtual bool WriteToStream(QIODevice &device) = 0;
    // False when the file is not one this class can send back.
    virtual bool ReadFromStream(QIODevice &device) = 0;
    virtual void ResetParts() {}
    void SendToTarget(UWORD method);

private:
    enum eState : int
    {
        STATE_IDLE = 0,
        STATE_ARCHIVING = 1
    };
    void GetStatus();
    void StoreStatus(const cJTNetMessage &message);

    QDir mShowFolder;
    QString mFileName;
    bool mArchiveComplete = false;
    eState mState = STATE_IDLE;
};

class cStageBoxSceneSafesArchiverRestorer : public cSceneSafesArchiverRestorerBase
{
public:
    static constexpr UBYTE NUMBER_OF_PARTS = 9;

    cStageBoxSceneSafesArchiverRestorer(const char *name, const QString &targetName, const QString &fileName);
    ~cStageBoxSceneSafesArchiverRestorer() override;

    const cStageBoxSceneSafesOrRecallFilter &GetFilter() const { return *mFilter; }
    UBYTE GetStatusVersion() const { return mStatusVersion; }

protected:
    bool GetSceneSafesOrRecallFilterFromJTNetMessage(const cJTNetMessage &message, bool &refused) override;
    void AddSceneSafesOrRecallFilterToJTNetMessage() override;
    bool WriteToStream(QIODevice &device) override;
    bool ReadFromStream(QIODevice &device) override;
    void ResetParts() override { mPartIndex = 0; }

private:
    std::unique_ptr<cStageBoxSceneSafesOrRecallFilter> mFilter;
    UBYTE mStatusVersion = 0;
    UBYTE mPartIndex = 0;
};

class cSurfaceSceneSafesArchiverRestorer : public cSceneSafesArchiverRestorerBase
{
public:
    cSurfaceSceneSafesArchiverRestorer(const char *name, const QString &targetName, const QString &fileName);
    ~cSurfaceSceneSafesArchiverRestorer() override;

    bool IsPartialRecallMember() const override { return true; }

protected:
    bool GetSceneSafesOrRecallFilterFromJTNetMessage(const cJTNetMessage &message, bool &refused) override;
    void AddSceneSafesOrRecallFilterToJTNetMessage() override;
    bool WriteToStream(QIODevice &device) override;
    bool ReadFromStream(QIODevice &device) override;

private:
    std::unique_ptr<cSurfaceSceneSafesOrRecallFilter> mFilter;
    UBYTE mStatusVersion = 0;
};
