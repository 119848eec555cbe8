// Carries every scene of one target (the rack's or the surface's) and its
// current state through a show, one scene at a time through the surface's
// scene manager intermediate. Storing asks for 0xFFFE, 0, 1 ... 499, one at
// a time, asking for the next before the received one is written; each
// file is then packed alone by the compression helper. Recalling sets slots
// 0 to 499 in order, each after the previous one was confirmed, reading the
// next file meanwhile, then the current state.
//
// Dispatch thread, except that the helper packs on the thread that made
// this object.
#pragma once

#include "Surface/Core/ShowManagement/ArchiverRestorerBase.h"
#include "Surface/Core/ShowManagement/ShowSceneManagerAccess.h"

#include <QString>

#include <memory>

class cScene;
class cSceneCompressionHelper;

class cSceneArchiverRestorer : public cArchiverRestorerBase
{
public:
    using eSceneDataTarget = cShowSceneManagerAccess::eSceneDataTarget;

    // `intermediate` is followed as it changes (null: no scenes are carried).
    cSceneArchiverRestorer(cShowSceneManagerAccess *&intermediate, int target);
    ~cSceneArchiverRestorer() override;
    cSceneArchiverRestorer(const cSceneArchiverRestorer &) = delete;
    cSceneArchiverRestorer &operator=(const cSceneArchiverRestorer &) = delete;

    void Archive(QDir showFolder) override;
    void Restore(QDir showFolder, UBYTE showVersion) override;
    bool GetArchiveComplete() const override;
    bool GetArchiveWhole() const override { return !mArchiveCutShort; }
    bool GetRestoreComplete() const override { return mFinished; }
    UWORD GetProgressWeight() const override;
    UWORD GetArchiveProgress() const override;
    UWORD GetRestoreProgress() const override;
    bool IsPartialRecallMember() const override { return mTarget == cShowSceneManagerAccess::SCENE_TARGET_SURFACE; }
    const char *GetRestorerName() const override;

    // From the intermediate.
    void GetSceneSuccessful(cScene &scene);
    void GetScenesFailed();
    void SetSceneSuccessful();
    void SetScenesFailed();

    // The show's scene folder and the file a scene is written to.
    QString GetTargetPatchesDirectory() const;
    QString GetSceneFileName(UWORD number) const;

private:
    bool IsValidTarget() const;
    void Register(bool on);
    bool SaveScene(const QString &path, cScene &scene);
    bool LoadScene(UWORD number);
    void EndRestore();
    void SetScene();
    void GetScene();
    void RestoreCurrentSettings();

    cShowSceneManagerAccess *&mIntermediate;
    int mTarget;
    std::unique_ptr<cSceneCompressionHelper> mCompressor;
    std::unique_ptr<cScene> mSceneBuffer;
    QDir mShowFolder;
    UWORD mGetNumber = 0;
    UWORD mSetNumber = 0;
    UWORD mLoadNumber = 0;
    bool mFinished = false;
    bool mRegistered = false;
    bool mArchiveCutShort = false; // getting a scene failed during the last archive
};
