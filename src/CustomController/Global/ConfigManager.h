// The custom controller configuration service: the net object through which
// custom-controller applications log in with a user profile of the unit,
// upload the layout file in chunks that are committed whole, download the
// whole file or the layouts meant for them (from the reply worker thread),
// translate control paths, and hear when the file, their layouts or a path's
// translation changes. It follows the unit's current scene on parameters 0
// and 1 and publishes whether the file exists on parameter 2.
//
// Abstract: user profiles, scene names and path translation come from the
// one derived class of the unit. Every handler runs on the dispatch thread;
// the lists, the logins and the upload are touched only there.
#pragma once

#include "CustomController/Global/InformItems.h"
#include "JTNet/Core/NetObject.h"

#include <QFile>
#include <QString>

#include <chrono>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace CustomController
{
class cReplyWorkerThread;

using tNameParamPairs = std::list<std::pair<std::string, UWORD>>;

class cConfigManager : public cNetObject
{
public:
    // Scene-number changes are handed on this many ticks after the last one.
    static constexpr int SCENE_CHANGE_TICKS = 50;
    // Refused logins one connection may make before it is refused, without
    // comparing, for the lock-out time.
    static constexpr int MAX_REFUSED_LOGINS = 5;
    static constexpr int LOGIN_LOCK_OUT_MS = 10000;
    // The temporary file of an upload never grows beyond this.
    static constexpr qint64 MAX_UPLOAD_BYTES = 64ll * 1024 * 1024;

    // Registers the object and starts the reply worker. Under the dispatch lock.
    cConfigManager(const char *name, UWORD scene, const QString &configPath);
    ~cConfigManager() override;

    void EntrypointMessage(cJTNetMessage &message) override;
    void ActionTick() override;
    void ConnectionTerminated(UWORD connectionId, bool lost) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Fills `result` with the (object name, parameter) pairs of a control
    // path; a path that does not translate gives status 1 and ("", 0).
    virtual void GetNetObjectNameAndParameter(const std::string &path, UWORD &status, tNameParamPairs &result) = 0;
    virtual std::string UserName(UWORD profile) = 0;
    // The text the profile's password credential is computed from.
    virtual std::string UserPassword(UWORD profile) = 0;
    virtual bool UserHasPassword(UWORD profile) = 0;
    virtual bool UserIsActive(UWORD profile) = 0;
    virtual UWORD NumberOfUserProfiles() const = 0;
    virtual std::string GetSceneName(UWORD scene) const = 0;

    // Client method 258 to the item's client. Dispatch thread.
    void SendNameParamChangeMessage(const sParamChangeInformItem &item, UWORD status, const tNameParamPairs &pairs);
    bool HasConfigFile() const;
    // Tells the listeners of parameter 2 whether the file exists.
    void UpdatedConfigFile();
    bool Authenticated(UWORD connectionId, UWORD handle) const;
    void RemoveRunnerFromInformList(UWORD connectionId);
    void RemoveSyncClientFromInformList(UWORD connectionId);
    void RemoveConnectionFromAuthenticationLookup(UWORD connectionId);

    const std::set<sParamChangeInformItem> &GetParamChangeInformList() const { return mParamChangeInformList; }
    const std::list<sRunnerInformItem> &GetRunnerInformList() const { return mRunnerInformList; }
    UWORD GetCurrentSceneNumber() const { return mCurrentScene; }
    cReplyWorkerThread &GetWorker() const { return *mWorker; }

private:
    struct sLoginAttempts
    {
        int mRefused = 0;
        std::chrono::steady_clock::time_point mLockedUntil{};
    };

    void ReplyToGetRunnerConfig(const cJTNetMessage &message);
    void ReplyToGetFullConfig(const cJTNetMessage &message);
    void StoreConfig(const cJTNetMessage &message);
    void ReplyToRequestNameParam(const cJTNetMessage &message);
    void Authenticate(const cJTNetMessage &message);
    void ForgetNameParam(const cJTNetMessage &message);
    void AddSyncClientToInformList(const cJTNetMessage &message);
    void SceneNumberChanged(const cJTNetMessage &message);
    void SceneHeaderChanged(const cJTNetMessage &message);
    void HandSceneToWorker();

    bool CreateTempFile();
    bool CommitTempFile();
    void EndUpload(bool removeTempFile);
    void InformConfigUpdated(UWORD uploaderConnection, UWORD uploaderHandle);
    QString TempFilePath() const;

    void SendToClient(UWORD connectionId, UWORD handle, UWORD method);
    void SendStatus(UWORD connectionId, UWORD handle, UWORD status);
    cJTNetMessage ReplyFor(const cJTNetMessage &message) const;

    UWORD mCurrentScene;
    std::unique_ptr<cReplyWorkerThread> mWorker;
    QFile mTempFile;
    qint64 mTempFileBytes = 0;
    std::set<sParamChangeInformItem> mParamChangeInformList;
    std::list<sRunnerInformItem> mRunnerInformList;
    std::list<tClientKey> mSyncClientInformList;
    std::map<tClientKey, UWORD> mAuthenticationLookup;
    std::map<UWORD, sLoginAttempts> mLoginAttempts;
    std::string mStoredSceneName;
    const QString mConfigPath;
    UWORD mUploadingConnection = 0xFFFF;
    bool mSceneChangePending = false;
    UBYTE mSceneChangeTicks = 0;
};
} // namespace CustomController
