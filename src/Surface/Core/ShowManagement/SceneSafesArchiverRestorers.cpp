/*
 * Saves and restores one scene safes set by exchanging messages with the object that owns it.
 * Archive asks the target for its status and returns; the replies arrive later through
 * EntrypointMessage, and StoreStatus writes the file once the derived class says the status is
 * whole. Restore works in one go: it reads the file into the filter and sends that back as set
 * messages. The base class keeps the state and the files, while the rack and surface classes
 * supply the message layout and share the template functions for the file format.
 */
#include "Surface/Core/ShowManagement/SceneSafesArchiverRestorers.h"

#include "Constants/ShowArchiveNames.h"
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/RirizOdu/StageBoxSceneSafesOrRecallFilter.h"
#include "QVTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"

#include <QFile>

const QString &cSceneSafesArchiverRestorerBase::RELATIVE_PATH = ::SHOW_SUBFOLDER_SCENE_SAFES;

cSceneSafesArchiverRestorerBase::cSceneSafesArchiverRestorerBase(const char *name, const QString &targetName,
                                                                 const QString &fileName)
    : cArchiverRestorerSeekObjectBase(name), mFileName(fileName)
{
    // The name is cut at 127 bytes of UTF-8, and the temporary byte array lives until the call
    // returns. Archive and Restore both depend on this search having found the object.
    SeekObject(targetName.toUtf8().left(127).constData());
}

QString cSceneSafesArchiverRestorerBase::GetRelativePathFilename() const
{
    return RELATIVE_PATH + QLatin1Char('/') + mFileName;
}

void cSceneSafesArchiverRestorerBase::Archive(QDir showFolder)
{
    // Cleared first, so a result from an earlier archive does not count for this one. ResetParts
    // makes the next reply count as the first part, even if the last archive stopped in the
    // middle.
    mArchiveComplete = false;
    ResetParts();
    if (!mFound)
    {
        ERR_TRACE("%s: Seek Failed / Incomplete.", GetName());
        // A target that was not found can never reply, so the piece is marked complete at once.
        // The manager polls this flag and would otherwise wait until its stall time runs out.
        mArchiveComplete = true;
        return;
    }
    mShowFolder = showFolder;
    GetStatus();
}

void cSceneSafesArchiverRestorerBase::GetStatus()
{
    // The state is set before the request goes out, because EntrypointMessage takes a status reply
    // only while archiving.
    mState = STATE_ARCHIVING;
    mMessage.SetLength(0);
    SendToTarget(M_ALL_GET_CURRENT_STORE);
}

void cSceneSafesArchiverRestorerBase::SendToTarget(UWORD method)
{
    mMessage.mConnectionId = mFoundConnectionId;
    mMessage.mDestination = mFoundHandle;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = method;
    SyscallSendMessage(mMessage);
}

void cSceneSafesArchiverRestorerBase::EntrypointMessage(cJTNetMessage &message)
{
    // A status reply counts only if both connection and handle are those of the object found.
    // Another object's reply would be taken for the next part and shift the ones after it.
    const bool fromTarget =
        mFound && message.mConnectionId == mFoundConnectionId && message.mSource == mFoundHandle;
    if (message.mMethod == M_REPLY_OK && mState == STATE_ARCHIVING && fromTarget)
    {
        if (!mArchiveComplete)
            StoreStatus(message);
        return;
    }
    // The target declined: the archive ends without a file, and parts already received are
    // forgotten.
    if (message.mMethod == M_REPLY_FAIL && mState == STATE_ARCHIVING)
    {
        ERR_TRACE("Archive Failure");
        mArchiveComplete = true;
        mState = STATE_IDLE;
        ResetParts();
        return;
    }
    if (message.mMethod == M_REPLY_FAIL)
    {
        ERR_TRACE("M_REPLY_FAIL, in State %d", int(mState));
        mState = STATE_IDLE;
    }
    cSeekObject::EntrypointMessage(message);
}

void cSceneSafesArchiverRestorerBase::StoreStatus(const cJTNetMessage &message)
{
    // A false return has two meanings, told apart by this flag: unset, more parts are still to
    // come and the state stays as it is; set, the reply was too short and the archive is given up.
    bool refused = false;
    if (!GetSceneSafesOrRecallFilterFromJTNetMessage(message, refused))
    {
        if (!refused)
            return;
        // A part that does not fit its area: the set is not stored.
        ERR_TRACE("%s: status reply of %d bytes refused", GetName(), int(message.GetLength()));
        mArchiveComplete = true;
        mState = STATE_IDLE;
        ResetParts();
        return;
    }
    // Both are set before any disk work, so each early return below leaves the object idle and the
    // manager's wait ended.
    mState = STATE_IDLE;
    mArchiveComplete = true;
    const QString folder = mShowFolder.absolutePath() + QLatin1Char('/') + RELATIVE_PATH;
    const QString path = mShowFolder.absolutePath() + QLatin1Char('/') + GetRelativePathFilename();
    if (!QDir().mkpath(folder))
    {
        ERR_TRACE("Unable to create path %s", qPrintable(path));
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        ERR_TRACE("Could not open file %s", qPrintable(path));
        return;
    }
    // The device buffers its writes, so an error such as a full disk may show up only in flush;
    // checking the write alone would miss it.
    if (!WriteToStream(file) || !file.flush())
        ERR_TRACE("Could not write to file %s", qPrintable(path));
    file.close();
}

void cSceneSafesArchiverRestorerBase::Restore(QDir showFolder, UBYTE /*showVersion*/)
{
    QFile file(showFolder.absolutePath() + QLatin1Char('/') + GetRelativePathFilename());
    // A show without this file is not an error: nothing is sent and the target keeps its present
    // safes.
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly))
    {
        ERR_TRACE("Could not open file %s", qPrintable(file.fileName()));
        return;
    }
    // The filter is read before the target is checked, so an unreachable target still leaves the
    // file's content in this object, though nothing is sent.
    const bool read = ReadFromStream(file);
    file.close();
    if (!read)
        return;
    if (!mFound)
    {
        ERR_TRACE("%s: Seek Failed / Incomplete.", GetName());
        return;
    }
    AddSceneSafesOrRecallFilterToJTNetMessage();
}

namespace
{
// The file's first two bytes: its own version and the status version.
bool ReadSceneSafesFileHeader(QIODevice &device, const char *invalidVersionTrace, UBYTE &statusVersion)
{
    char bytes[2] = {};
    if (device.read(bytes, 2) != 2)
    {
        ERR_TRACE("Scene safes file too short");
        return false;
    }
    // The byte is compared as unsigned, since plain char may be signed. The trace text comes from
    // the caller and needs exactly one integer placeholder.
    if (UBYTE(bytes[0]) != cSceneSafesArchiverRestorerBase::FILE_VERSION)
    {
        ERR_TRACE(invalidVersionTrace, int(UBYTE(bytes[0])));
        return false;
    }
    statusVersion = UBYTE(bytes[1]);
    return true;
}

template <typename tFilter> bool WriteSceneSafesFile(QIODevice &device, UBYTE statusVersion, const tFilter &filter)
{
    // Has to mirror ReadSceneSafesFileHeader: two raw bytes, then the filter in its stream form.
    const char bytes[2] = {char(cSceneSafesArchiverRestorerBase::FILE_VERSION), char(statusVersion)};
    if (device.write(bytes, 2) != 2)
        return false;
    device << filter;
    return true;
}

// A damaged filter block leaves the filter as it was and is not sent: the
// safes object keeps its state. (The rack filter is over 100 KB: the copy
// is kept off the stack.)
template <typename tFilter>
bool ReadSceneSafesFile(QIODevice &device, const char *invalidVersionTrace, std::unique_ptr<tFilter> &filter,
                        UBYTE &statusVersion, bool (*read)(QIODevice &, tFilter &))
{
    UBYTE version = 0;
    if (!ReadSceneSafesFileHeader(device, invalidVersionTrace, version))
        return false;
    auto copy = std::make_unique<tFilter>(*filter);
    if (!read(device, *copy))
        return false;
    // The old filter object is destroyed here, so a reference taken from GetFilter before a
    // restore is no longer valid after it. The version is stored only now, so it always belongs to
    // the filter beside it.
    filter = std::move(copy);
    statusVersion = version;
    return true;
}
} // namespace

// --- rack -------------------------------------------------------------------

cStageBoxSceneSafesArchiverRestorer::cStageBoxSceneSafesArchiverRestorer(const char *name, const QString &targetName,
                                                                         const QString &fileName)
    : cSceneSafesArchiverRestorerBase(name, targetName, fileName)
    , mFilter(std::make_unique<cStageBoxSceneSafesOrRecallFilter>())
{
}

// Defined here and not in the header, because unique_ptr needs the complete filter type to delete
// it and the header only declares that type.
cStageBoxSceneSafesArchiverRestorer::~cStageBoxSceneSafesArchiverRestorer() = default;

bool cStageBoxSceneSafesArchiverRestorer::GetSceneSafesOrRecallFilterFromJTNetMessage(const cJTNetMessage &message,
                                                                                   bool &refused)
{
    // Replies carry no part number that is checked here: mPartIndex alone decides how each one is
    // read, so the cases must keep the order in which the target sends them.
    cStageBoxSceneSafesOrRecallFilter &f = *mFilter;
    bool ok = false;
    switch (mPartIndex)
    {
    case 0:
        ok = message.GetLength() >= 1;
        if (ok)
            mStatusVersion = message.GetDataBufferUBYTE(0);
        break;
    case 1: ok = f.GetInputSceneSafesOrRecallFilterFromJTNetMessage(message, 0); break;
    case 2: ok = f.GetMixSceneSafesOrRecallFilterFromJTNetMessage(message, 0); break;
    case 3: ok = f.GetFXSceneSafesOrRecallFilterFromJTNetMessage(message, 0); break;
    case 4: ok = f.GetFXSendSceneSafesOrRecallFilterFromJTNetMessage(message, 0); break;
    case 5: ok = f.GetFXReturnSceneSafesOrRecallFilterFromJTNetMessage(message, 0); break;
    case 6: ok = f.GetDCASceneSafesOrRecallFilterFromJTNetMessage(message, 0); break;
    // This reader returns a number where the others return a bool; a negative one means refused.
    case 7: ok = f.GetOtherSceneSafesOrRecallFilterFromJTNetMessage(message, 0) >= 0; break;
    default: ok = f.GetSceneSafesOrRecallFilterMixerConfigurationSettingsFromJTNetMessage(message, 0); break;
    }
    if (!ok)
    {
        refused = true;
        return false;
    }
    // With nine parts the index runs from 0 to 8. At 7 the test is 8 < 9, so the index moves to 8
    // and the method waits; at 8 it is 9 < 9, so the index returns to 0 and the status is whole.
    if (mPartIndex + 1 < NUMBER_OF_PARTS)
    {
        ++mPartIndex;
        return false;
    }
    mPartIndex = 0;
    return true;
}

void cStageBoxSceneSafesArchiverRestorer::AddSceneSafesOrRecallFilterToJTNetMessage()
{
    // Sends nine messages in the same order as the cases above, the version byte first. One
    // message object is refilled between sends, so each fill has to be followed by its own send.
    const cStageBoxSceneSafesOrRecallFilter &f = *mFilter;
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(mStatusVersion, 0);
    SendToTarget(M_ALL_SET_CURRENT_STORE);
    f.AddInputSceneSafesOrRecallFilterToJTNetMessage(mMessage);
    SendToTarget(M_ALL_SET_CURRENT_STORE);
    f.AddMixSceneSafesOrRecallFilterToJTNetMessage(mMessage);
    SendToTarget(M_ALL_SET_CURRENT_STORE);
    f.AddFXSceneSafesOrRecallFilterToJTNetMessage(mMessage);
    SendToTarget(M_ALL_SET_CURRENT_STORE);
    f.AddFXSendSceneSafesOrRecallFilterToJTNetMessage(mMessage);
    SendToTarget(M_ALL_SET_CURRENT_STORE);
    f.AddFXReturnSceneSafesOrRecallFilterToJTNetMessage(mMessage);
    SendToTarget(M_ALL_SET_CURRENT_STORE);
    f.AddDCASceneSafesOrRecallFilterToJTNetMessage(mMessage);
    SendToTarget(M_ALL_SET_CURRENT_STORE);
    f.AddOtherSceneSafesOrRecallFilterToJTNetMessage(mMessage, 0, true);
    SendToTarget(M_ALL_SET_CURRENT_STORE);
    f.AddSceneSafesOrRecallFilterMixerConfigurationSettingsToJTNetMessage(mMessage);
    SendToTarget(M_ALL_SET_CURRENT_STORE);
}

bool cStageBoxSceneSafesArchiverRestorer::WriteToStream(QIODevice &device)
{
    return WriteSceneSafesFile(device, mStatusVersion, *mFilter);
}

bool cStageBoxSceneSafesArchiverRestorer::ReadFromStream(QIODevice &device)
{
    return ReadSceneSafesFile(device, "Invalid RirizOdu Global Scene Safes Version: %d", mFilter, mStatusVersion,
                              ReadStageBoxSceneSafesOrRecallFilter);
}

// --- surface ----------------------------------------------------------------

cSurfaceSceneSafesArchiverRestorer::cSurfaceSceneSafesArchiverRestorer(const char *name, const QString &targetName,
                                                                       const QString &fileName)
    : cSceneSafesArchiverRestorerBase(name, targetName, fileName)
    , mFilter(std::make_unique<cSurfaceSceneSafesOrRecallFilter>())
{
}

cSurfaceSceneSafesArchiverRestorer::~cSurfaceSceneSafesArchiverRestorer() = default;

bool cSurfaceSceneSafesArchiverRestorer::GetSceneSafesOrRecallFilterFromJTNetMessage(const cJTNetMessage &message,
                                                                                  bool &refused)
{
    // Byte 0 is the status version, so the filter starts at offset 1.
    int offset = 1;
    // Decoding goes into a copy, so a refused reply leaves the stored filter and version as they
    // were.
    cSurfaceSceneSafesOrRecallFilter filter = *mFilter;
    if (message.GetLength() < 1 || !filter.GetSceneSafesOrRecallFilterFromJTNetMessage(message, offset))
    {
        refused = true;
        return false;
    }
    mStatusVersion = message.GetDataBufferUBYTE(0);
    *mFilter = filter;
    // The surface sends its status in one message, so a good reply always completes the set.
    return true;
}

void cSurfaceSceneSafesArchiverRestorer::AddSceneSafesOrRecallFilterToJTNetMessage()
{
    // One byte more than the filter needs, for the version in front of it.
    mMessage.SetLength(UWORD(cSurfaceSceneSafesOrRecallFilter::GetMessageLength() + 1));
    mMessage.SetDataBufferUBYTE(mStatusVersion, 0);
    int offset = 1;
    mFilter->AddSceneSafesOrRecallFilterToJTNetMessage(mMessage, offset);
    SendToTarget(M_ALL_SET_CURRENT_STORE);
}

bool cSurfaceSceneSafesArchiverRestorer::WriteToStream(QIODevice &device)
{
    return WriteSceneSafesFile(device, mStatusVersion, *mFilter);
}

bool cSurfaceSceneSafesArchiverRestorer::ReadFromStream(QIODevice &device)
{
    return ReadSceneSafesFile(device, "Invalid Surface Global Scene Safes Version: %d", mFilter, mStatusVersion,
                              ReadSurfaceSceneSafesOrRecallFilter);
}
