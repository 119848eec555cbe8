/*
 * Connects the import screen to the file checker and the mixer's UI model. Setting the filename
 * drops the old file and, through a direct signal connection, loads and checks the new one before
 * the setter returns. importShow() then writes the accepted records into the model, sources first
 * and channels second, and clears the filename. The message model only borrows the loaded file's
 * list, so replacing a file must go through replaceFile().
 */
#include "CSVShowImport/CSVShowImportBackend.h"

#include "CSVShowImport/CSVParserError.h"
#include "CSVShowImport/ShowImportCSVFile.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyList.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <QFileDialog>
#include <QStandardPaths>

namespace CSVShowImportBackendDetail
{
const QString NO_FILE = QStringLiteral("No file selected");

// Position counts from 0. Null means that there is no manager, no such location or no list for it,
// and callers treat it as "no socket".
cSocketProxy *InputProxy(const cSocketProxyManager *proxies, int location, int position)
{
    if (!proxies || location < 0 || location >= cSocket::NUMBER_OF_SOCKET_LOCATIONS)
        return nullptr;
    const cSocketProxyList *list = proxies->GetInputSockets(cSocket::eSocketLocation(location));
    return list ? list->At(position) : nullptr;
}
} // namespace CSVShowImportBackendDetail

using namespace CSVShowImportBackendDetail;

cCSVShowImportBackend::cCSVShowImportBackend(QObject *parent)
    : QObject(parent), mStatus(NO_FILE), mErrorList(new cCSVParserErrorList)
{
    // Connected first and directly, so slots connected to filenameChanged later already find the
    // new file, messages and status.
    connect(this, &cCSVShowImportBackend::filenameChanged, this, &cCSVShowImportBackend::loadFile,
            Qt::DirectConnection);
}

cCSVShowImportBackend::~cCSVShowImportBackend()
{
    mErrorList->set(nullptr);
}

QString cCSVShowImportBackend::getFilenameString() const
{
    return mFilename.toLocalFile();
}

void cCSVShowImportBackend::setStatus(const QString &status)
{
    if (status == mStatus)
        return;
    mStatus = status;
    emit statusChanged(mStatus);
}

void cCSVShowImportBackend::replaceFile(std::unique_ptr<cShowImportCSVFile> file)
{
    // The order matters: assigning mFile frees the old file together with the messages the view
    // would still point to.
    mErrorList->reset(nullptr);
    mFile = std::move(file);
    if (mFile)
        mErrorList->reset(&mFile->errors());
    emit errorListChanged();
}

void cCSVShowImportBackend::setFilename(const QUrl &filename)
{
    // Setting the same URL again does not reload the file; the name has to be cleared in between.
    if (filename == mFilename)
        return;
    replaceFile(nullptr);
    mFilename = filename;
    emit filenameChanged(mFilename);
    if (mFilename.isEmpty())
        setStatus(NO_FILE);
}

void cCSVShowImportBackend::loadFile(const QUrl &filename)
{
    if (filename.isEmpty())
        return;
    setStatus(QStringLiteral("loading"));
    replaceFile(std::make_unique<cShowImportCSVFile>(filename.toLocalFile()));
    // For a file with three sections and no problems this reads "loaded. 0 errors - 0 warnings - 3
    // notes", as each section adds a note.
    setStatus(mFile->summary());
}

void cCSVShowImportBackend::importShow()
{
    if (!mFile)
        return;
    // The records hold only rows that passed their checks: the user has seen
    // the messages of the others and chose to import what passed.
    applySources();
    applyChannels();
    // Clearing through the setter frees the file, empties the message view and resets the status
    // in one go, and lets the same file be chosen again.
    setFilename(QUrl());
}

QUrl cCSVShowImportBackend::selectFile() const
{
    const QString file = QFileDialog::getOpenFileName(
        nullptr, QStringLiteral("Select your CSV Show Import File"),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QStringLiteral("CSV files (*.csv)"));
    return file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file);
}

// Only the phantom power of a source record is applied here; a source whose socket has no proxy is
// skipped.
void cCSVShowImportBackend::applySources() const
{
    const cSocketProxyManager *proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    for (const auto &source : mFile->sources())
    {
        cSocketProxy *proxy = InputProxy(proxies, source->mSocketLocation, source->mSocket);
        if (proxy)
            proxy->setPhantomPower(source->mPhantomPower);
    }
}

void cCSVShowImportBackend::applyChannels() const
{
    if (mFile->channels().empty())
        return;
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cChannelManager *channels = holder->GetChannelManager();
    const cSocketProxyManager *proxies = holder->GetSocketProxyManager();
    const cAudioSendReceivePointManager *points = holder->GetAudioSendReceivePointManager();
    if (!channels)
    {
        ERR_TRACE("no channel model to import into");
        return;
    }
    cAudioSendPoint *unassigned = points ? points->GetUnassignedSendPoint() : nullptr;
    for (const auto &record : mFile->channels())
    {
        cChannel *channel = channels->GetChannel(INPUT_CHANNEL, UBYTE(record->mChannelNumber));
        if (!channel)
            continue;
        // Name and colour are set before the source is worked out, so they stay applied when one
        // of the steps below gives up on the patch.
        channel->SetName(record->mName);
        channel->SetLCDColour(eLCDBacklightColours(record->mColour));

        // Stays null for a channel without a source, which then ends up on the unassigned point.
        cSocketProxy *proxy = nullptr;
        if (const cShowImportCSVInputSource *source = mFile->findSourceByIndex(record->mSource))
        {
            proxy = InputProxy(proxies, source->mSocketLocation, source->mSocket);
            const cSocket *real = proxy ? proxy->GetRealSocket() : nullptr;
            // Example: a stereo channel given the socket with index 3 takes index 2, so that the
            // pair is 2 and 3.
            if (real && channel->IsStereo() && real->GetSocketIndex() % 2 == 1)
            {
                // A stereo channel takes the pair from its left socket; with
                // none left of it the channel is unpatched.
                const int lower = proxy->GetProxyKey().mIndex - 1;
                proxy = lower < 0 ? nullptr : InputProxy(proxies, proxy->GetProxyKey().mLocation, lower);
            }
        }
        // Rows for a right-hand side were dropped when the file was loaded, but the model is asked
        // again here, at import; the source is set through the paired channel.
        if (!channel->IsLeftHandSide())
        {
            channel = channel->GetPairedChannel();
            if (!channel)
            {
                ERR_TRACE("line %u: channel %d has no paired channel", record->mLineNumber, record->mChannelNumber);
                continue;
            }
        }
        if (!unassigned)
        {
            ERR_TRACE("line %u: no patch model, channel %d keeps its source", record->mLineNumber,
                      record->mChannelNumber);
            continue;
        }
        if (channel->IsFXSend() || channel->IsPAFL())
            ERR_TRACE("cCSVShowImportBackend:importShow() incorectly asking an FX/PAFL for GetInputSource");

        cAudioSendPoint *newPoint = unassigned;
        if (proxy)
        {
            cAudioSendPoint *socketPoint = proxy->GetRealSocket() ? proxy->GetRealSocket()->GetSendPoint() : nullptr;
            // A channel already fed by this socket is left untouched, its active input source
            // included.
            if (channel->GetInputSource() == socketPoint)
                continue;
            if (socketPoint)
                newPoint = socketPoint;
        }
        channel->SetInputChannelSource(eActiveInputSource(record->mActiveInputSource), newPoint, unassigned);
    }
}
