// The rack scene manager's stored-scene operations: header edits, the
// clipboard, removal of an embedded recall, sending and receiving whole
// scenes with their eight filter parts, a scene's recall filter and its
// copy to many scenes, the has-recall-filters flags and the RTA question.
#include "RirizOdu/Core/QVTStageBoxSceneManager.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/InputConfigurationSettings.h"
#include "QVTCommon/MixerConfigurationSettings.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/RirizOdu/StageBoxFilterParts.h"
#include "QVTCommon/SceneManager/SceneStorageManagerBase.h"
#include "RirizOdu/Core/RackConfiguration.h"

#include <cstdio>

// ---------------------------------------------------------------------------
// Header edits

template <typename tEdit> void cQVTStageBoxSceneManager::EditHeader(UWORD scene, tEdit edit)
{
    // The edit is made on the stored scene and not on mScene, so changes that have not been saved
    // there do not reach storage along with a new name or lock.
    std::unique_ptr<cStageBoxScene> stored = LoadStored(scene);
    edit(stored->mHeader);
    // If mScene holds the same scene, it needs the same edit. Without it GetSceneName would go on
    // answering with the old name, and a later save of mScene would write the old header back.
    if (mSceneSceneNumber == scene)
        edit(mScene.mHeader);
    SaveStored(scene, *stored);
}

void cQVTStageBoxSceneManager::SceneSetName(UWORD scene, std::string &name)
{
    EditHeader(scene, [&](cSceneHeader &header) { header.mName = name; });
}

void cQVTStageBoxSceneManager::SceneSetDescription(UWORD scene, std::string &description)
{
    EditHeader(scene, [&](cSceneHeader &header) { header.mDescription = description; });
}

void cQVTStageBoxSceneManager::SceneSetLocked(UWORD scene, bool locked)
{
    EditHeader(scene, [&](cSceneHeader &header) { header.mLocked = locked; });
}

void cQVTStageBoxSceneManager::SceneSetCrossFadeTime(UWORD scene, UWORD time)
{
    EditHeader(scene, [&](cSceneHeader &header) { header.mCrossFadeTime = time; });
}

std::string cQVTStageBoxSceneManager::GetSceneName(UWORD scene)
{
    // mScene answers for the scene it holds. For any other scene just the header is read, which
    // spares loading the whole scene.
    if (mSceneSceneNumber == scene)
        return mScene.mHeader.mName;
    cSceneHeader header;
    mStorage->LoadSceneHeader(scene, header);
    return header.mName;
}

// ---------------------------------------------------------------------------
// Clipboard and embedded recalls

void cQVTStageBoxSceneManager::PasteScene(cJTNetMessage &message)
{
    // The target keeps its own name and description and takes everything else from the clipboard,
    // so both scenes have to be loaded before the target is overwritten.
    const UWORD target = message.GetDataBufferUWORD(0);
    std::unique_ptr<cStageBoxScene> stored = LoadStored(target);
    std::unique_ptr<cStageBoxScene> pasted = LoadStored(SceneManagerProtocol::CLIPBOARD_SCENE);
    if (stored->mHeader.mName.empty())
    {
        // A target without a name is named after its number, counted from 1: target 4 becomes
        // "Scene 5".
        char name[32];
        snprintf(name, sizeof name, "Scene %d", target + 1);
        pasted->mHeader.mName = name;
    }
    else
        pasted->mHeader.mName = stored->mHeader.mName;
    pasted->mHeader.mDescription = stored->mHeader.mDescription;
    // This has to happen before the save, or the target would take over the embedded recalls of
    // the copied scene.
    RemoveEmbeddedSceneRecalls(*pasted);
    SaveStored(target, *pasted);
    // mScene would otherwise still hold the contents from before the paste. Loading it again drops
    // edits that were not saved, which is why it then counts as unmodified.
    if (mSceneSceneNumber == target)
    {
        mStorage->LoadScene(target, mScene);
        mSceneModified = false;
    }
    InformOthersSceneHeaderChanged(target);
    CheckSyncQ();
}

void cQVTStageBoxSceneManager::RemoveEmbeddedSceneRecall(cJTNetMessage &message)
{
    const UWORD scene = message.GetDataBufferUWORD(0);
    const UWORD selector = message.GetDataBufferUWORD(2);
    if (!IsUserScene(scene))
        return;
    // A held scene is edited in mScene itself, any other one in a copy owned by loaded. The
    // reference target covers both cases, so loaded has to live until the save.
    const bool held = mSceneSceneNumber == scene;
    std::unique_ptr<cStageBoxScene> loaded = held ? nullptr : LoadStored(scene);
    cStageBoxScene &target = held ? mScene : *loaded;
    // A false result clears the header flag and is announced. With true the flag stays, but the
    // changed data is saved in both cases.
    if (!cSceneManager::RemoveEmbeddedSceneRecall(selector, target.mData))
    {
        target.mHeader.mHasEmbeddedRecall = false;
        InformOthersSceneHeaderChanged(scene);
    }
    SaveStored(scene, target);
    // mScene no longer counts as holding this scene, so GetSceneName, for one, goes back to
    // storage for it.
    if (held)
        mSceneSceneNumber = SceneManagerProtocol::NO_SCENE;
}

// ---------------------------------------------------------------------------
// Whole scenes

void cQVTStageBoxSceneManager::SendRecallFilters(UWORD connection, UWORD handle, UWORD method, cStageBoxScene &scene)
{
    // The receiving methods tell the parts apart by counting messages, so all parts must go out,
    // in this order. mMessage is filled and sent anew for each part.
    for (int part = StageBoxFilterParts::FIRST_PART; part <= StageBoxFilterParts::MIXER_CONFIGURATION_PART; ++part)
    {
        StageBoxFilterParts::Write(scene.mRecallFilter, part, mMessage);
        cNetObject::SendReply(connection, handle, method);
    }
}

void cQVTStageBoxSceneManager::SceneUpload(cJTNetMessage &message)
{
    using namespace SceneManagerProtocol;
    // mSequenceCounter tells which message is due: at 0 the header, then the filter parts, then
    // the length, and after that data. Data messages do not move the counter here.
    if (mSequenceCounter == 0)
    {
        ExtractSceneHeader(message);
        // The counter moves on only if the header really began an upload. After a refused header
        // it stays at 0, and the next message is read as a header again.
        if (IsUploadInProgress())
            mSequenceCounter = RACK_UPLOAD_FIRST_FILTER_STEP;
    }
    else if (mSequenceCounter < RACK_UPLOAD_LENGTH_STEP)
    {
        // For CURRENT_SETTINGS_SCENE the filter messages are counted but not read, so the sequence
        // has the same length for every scene. For other scenes the counter doubles as the part
        // number.
        if (GetUploadSceneNumber() != CURRENT_SETTINGS_SCENE &&
            !ExtractSceneRecallFilters(message, mSequenceCounter))
        {
            ERR_TRACE("Scene upload filter part %d refused", int(mSequenceCounter));
            AbortSceneUpload(message);
            return;
        }
        ++mSequenceCounter;
    }
    else if (mSequenceCounter == RACK_UPLOAD_LENGTH_STEP)
    {
        ExtractSceneDataLength(message);
        if (IsUploadInProgress())
            mSequenceCounter = RACK_UPLOAD_DATA_STEP;
    }
    else
    {
        ExtractSceneData(message);
    }
}

bool cQVTStageBoxSceneManager::ExtractSceneRecallFilters(cJTNetMessage &message, UBYTE part)
{
    return StageBoxFilterParts::Read(mUploadScene.mRecallFilter, part, message);
}

void cQVTStageBoxSceneManager::ExtractSceneRecallFilters(cJTNetMessage &message)
{
    ExtractSceneRecallFilters(message, mSequenceCounter);
}

// ---------------------------------------------------------------------------
// Recall filters of stored scenes

void cQVTStageBoxSceneManager::SceneSetRecallFilters(cJTNetMessage &message)
{
    using namespace SceneManagerProtocol;
    // The first message just names the scene. Its stored form is loaded into mUploadScene so that
    // header and data are kept when the new filter is saved with them.
    if (mFilterPartCounter == 0)
    {
        if (!Holds(message, 2, "Recall filter scene"))
        {
            SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
            return;
        }
        mFilterSequenceOwner.mConnection = message.mConnectionId;
        mFilterSequenceOwner.mHandle = message.mSource;
        mFilterSequenceScene = message.GetDataBufferUWORD(0);
        mStorage->LoadScene(mFilterSequenceScene, mUploadScene);
        mFilterPartCounter = 1;
        return;
    }
    // A sequence belongs to whoever started it.
    if (!mFilterSequenceOwner.Is(message))
    {
        ERR_TRACE("Recall filter part from another sender refused");
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    // A refused part ends the whole sequence, and the sender has to begin again with the scene
    // number. Nothing has been saved by then, so the stored scene keeps its old filter.
    if (!ExtractSceneRecallFilters(message, mFilterPartCounter))
    {
        ERR_TRACE("Recall filter part %d refused, sequence abandoned", int(mFilterPartCounter));
        mFilterPartCounter = 0;
        mFilterSequenceOwner = sSequenceOwner();
        SendReply(M_REPLY_FAIL, message.mConnectionId, message.mSource);
        return;
    }
    if (mFilterPartCounter < StageBoxFilterParts::MIXER_CONFIGURATION_PART)
    {
        ++mFilterPartCounter;
        return;
    }
    // The scene number was noted at the start, as the message at hand is a filter part. Counter
    // and owner are set back before the filter is used, so the next message starts a new sequence.
    const UWORD scene = mFilterSequenceScene;
    mFilterPartCounter = 0;
    mFilterSequenceOwner = sSequenceOwner();
    cStageBoxSceneSafesOrRecallFilter &filter = mUploadScene.mRecallFilter;
    // The rack's own mixer configuration replaces the received one, so the filter is stored with
    // the configuration that its flag is worked out against.
    filter.mMixerConfiguration = RackMixerConfiguration();
    mUploadScene.mHeader.mHasRecallFilters = filter.AreAnyFiltersSet(RackMixerConfiguration(), RackInputConfiguration());
    InformOthersSceneHeaderChanged(scene);
    // Just the filter and its flag go into mScene, because the rest of it may hold edits that are
    // not stored yet.
    if (mSceneSceneNumber == scene)
    {
        mScene.mRecallFilter = filter;
        mScene.mHeader.mHasRecallFilters = mUploadScene.mHeader.mHasRecallFilters;
    }
    SaveStored(scene, mUploadScene);
    // The queue is given a scene number and a direction, not the contents, so the scene has to be
    // saved first.
    if (IsLinked())
    {
        AddSceneToSyncQueue(scene, SYNC_DIRECTION_UPLOAD);
        CheckSyncQ();
    }
}

void cQVTStageBoxSceneManager::UpdateSceneHasFilters()
{
    // Whether a filter counts as set depends on both configurations. That is why a change of
    // either one has to work out the header flags of all user scenes again.
    const sMixerConfigurationSettings &M = RackMixerConfiguration();
    const sInputConfigurationSettings &I = RackInputConfiguration();
    auto scene = std::make_unique<cStageBoxScene>();
    for (UWORD number = 0; number < SceneManagerProtocol::NUMBER_OF_USER_SCENES; ++number)
    {
        if (!mStorage->LoadScene(number, *scene))
            continue;
        const bool any = scene->mRecallFilter.AreAnyFiltersSet(M, I);
        // A flag that is still right costs neither a message nor a write, so just the scenes whose
        // flag flips are saved.
        if (any == scene->mHeader.mHasRecallFilters)
            continue;
        scene->mHeader.mHasRecallFilters = any;
        InformOthersSceneHeaderChanged(number);
        if (mSceneSceneNumber == number)
            mScene.mHeader.mHasRecallFilters = any;
        SaveStored(number, *scene);
    }
}

void cQVTStageBoxSceneManager::NewMixerConfiguration(bool refreshOnly)
{
    // The objects of a new configuration get new handles.
    ClearObjectCache(INVALID_CONNECTION_ID);
    // A mere refresh clears the object cache but spares the walk over all user scenes.
    if (!refreshOnly)
        UpdateSceneHasFilters();
}

void cQVTStageBoxSceneManager::NewInputStereoConfiguration() { UpdateSceneHasFilters(); }

// ---------------------------------------------------------------------------
// Questions from a surface and the base of an update

void cQVTStageBoxSceneManager::ReplyWithRTASafe(const cJTNetMessage &message)
{
    if (!Holds(message, 2, "RTA safe question"))
        return;
    // The answer is one byte, 1 or 0, taken from the stored scene and not from edits held in
    // mScene.
    std::unique_ptr<cStageBoxScene> stored = LoadStored(message.GetDataBufferUWORD(0));
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(stored->mRecallFilter.mOther.mRTAControl ? 1 : 0, 0);
    ReplyToSender(message, SceneManagerProtocol::M_RTA_SAFE_QUESTION);
}

