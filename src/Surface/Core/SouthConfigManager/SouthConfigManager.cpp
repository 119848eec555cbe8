/*
 * Holds one screen's list of south views in memory and mirrors it to a text file and to linked
 * objects. The constructor fills the list from the file or from defaults; after that, a list
 * arriving as a parameter change or as a status goes through StoreConfig, which replaces the list
 * and writes the file before others are told. CreateStatusMessage builds the outgoing form for new
 * links, status replies and broadcasts alike.
 */
#include "Surface/Core/SouthConfigManager/SouthConfigManager.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SouthConfigProtocol.h"
#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "QVTCommon/Surface/SouthConfig/SouthConfigList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace SouthConfigManagerDetail
{
// Version lines of this number and above are of a newer format.
constexpr int NEWER_FILE_VERSION = 4;

// A value outside the enum yields an empty name, which the constructor treats as having no file.
QString FileName(cSouthConfigManager::eSouthScreen screen)
{
    switch (screen)
    {
    case cSouthConfigManager::SOUTH_PROCESSING_SCREEN:
        return QString::fromLatin1(SouthConfigProtocol::PROCESSING_FILE_NAME);
    case cSouthConfigManager::SOUTH_SETTINGS_SCREEN: return QString::fromLatin1(SouthConfigProtocol::SETTINGS_FILE_NAME);
    }
    return QString();
}
} // namespace SouthConfigManagerDetail

cSouthConfigManager::cSouthConfigManager(const char *name, eSouthScreen screen, const QString &folder)
    : cNetObject(name, SouthConfigProtocol::NUMBER_OF_PARAMETERS), mScreen(screen)
{
    const QString fileName = SouthConfigManagerDetail::FileName(screen);
    // The two parts are joined as they are, so the folder must already end in a separator. If
    // either is empty the path stays empty, and ReadFile and WriteFile then leave the disk alone.
    if (!folder.isEmpty() && !fileName.isEmpty())
        mFilePath = folder + fileName;
    ReadFile();
}

// Defined here, where cSouthConfigDataBase is complete; the header only declares it, and
// unique_ptr needs the full type to delete the views.
cSouthConfigManager::~cSouthConfigManager() = default;

void cSouthConfigManager::EntrypointMessage(cJTNetMessage &message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE: SetStatus(message); break;
    case M_ALL_GET_CURRENT_STORE: GetStatus(message); break;
    case SouthConfigProtocol::P_CONFIGURATION_LIST:
        // A touch screen's change: byte 0 is its own format byte.
        StoreConfig(message, 1);
        InformOtherObjects(message);
        break;
    default: cNetObject::EntrypointMessage(message); break;
    }
}

// Sends the whole list to the new object only, under the method it asked for.
void cSouthConfigManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    if (sourceMethod != SouthConfigProtocol::P_CONFIGURATION_LIST)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    CreateStatusMessage(mMessage);
    mMessage.mConnectionId = connectionId;
    mMessage.mDestination = handle;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = destinationMethod;
    SyscallSendMessage(mMessage);
}

void cSouthConfigManager::CreateStatusMessage(cJTNetMessage &message) const
{
    cSouthConfigList::FillMessage(message, SouthConfigProtocol::LIST_FORMAT_VERSION,
                                  cSouthConfigList::Records(mConfigs));
}

// Accepts the current format and older ones: with format 3, a first byte of 3 passes and 4 is
// refused, leaving list and file unchanged.
void cSouthConfigManager::SetStatus(const cJTNetMessage &message)
{
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) > SouthConfigProtocol::LIST_FORMAT_VERSION)
    {
        ERR_TRACE("Mismatched version numbers");
        return;
    }
    StoreConfig(message, 1);
    // The message is rebuilt from the stored list instead of forwarded, so linked objects get the
    // current format even when the status came in an older one.
    CreateStatusMessage(mMessage);
    mMessage.mConnectionId = LOCAL_CONNECTION_ID;
    mMessage.mDestination = INVALID_HANDLE;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = SouthConfigProtocol::P_CONFIGURATION_LIST;
    InformOtherObjects(mMessage);
}

void cSouthConfigManager::GetStatus(const cJTNetMessage &message)
{
    CreateStatusMessage(mMessage);
    mMessage.mConnectionId = message.mConnectionId;
    mMessage.mDestination = message.mSource;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = M_REPLY_OK;
    SyscallSendMessage(mMessage);
}

void cSouthConfigManager::StoreConfig(const cJTNetMessage &message, int position)
{
    mConfigs = cSouthConfigList::ReadMessage(message, position);
    WriteFile();
}

// Appends to the list, so it must be empty on entry; ReadFile clears it before loading defaults
// over a newer file.
void cSouthConfigManager::LoadDefaults()
{
    switch (mScreen)
    {
    case SOUTH_PROCESSING_SCREEN:
        mConfigs.push_back(std::make_unique<cSeparateGraphsConfigData>());
        mConfigs.push_back(std::make_unique<cUnifiedGraphsConfigData>());
        mConfigs.push_back(std::make_unique<cValuesOnlyConfigData>());
        break;
    case SOUTH_SETTINGS_SCREEN:
        mConfigs.push_back(std::make_unique<cSouthMeterConfigData>(cSouthMeterConfigData::SouthInputMeters));
        mConfigs.push_back(std::make_unique<cSouthMeterConfigData>(cSouthMeterConfigData::SouthMixMeters));
        break;
    }
}

void cSouthConfigManager::ReadFile()
{
    if (mFilePath.isEmpty())
    {
        LoadDefaults();
        return;
    }
    if (!QFileInfo::exists(mFilePath))
    {
        // The new file is then read back below like any other. If it could not be written, the
        // open fails and these defaults stay in memory.
        LoadDefaults();
        WriteFile();
    }
    QFile file(mFilePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        ERR_TRACE("Could not open south config file for reading: %s", qPrintable(mFilePath));
        return;
    }
    if (cSouthConfigList::ReadFileVersion(file) >= SouthConfigManagerDetail::NEWER_FILE_VERSION)
    {
        ERR_TRACE("Mismatched version numbers");
        // Closed before WriteFile replaces it, since some platforms refuse to replace an open
        // file.
        file.close();
        mConfigs.clear();
        LoadDefaults();
        WriteFile();
        return;
    }
    // A line of a view this program does not know is left out.
    mConfigs = cSouthConfigList::ReadFileRecords(file);
    // Shortens the list in memory only; the file keeps its extra lines until the next write.
    KeepWithinMessage();
}

void cSouthConfigManager::WriteFile() const
{
    if (mFilePath.isEmpty())
        return;
    // QSaveFile does not create missing folders, so the path is made first.
    QDir().mkpath(QFileInfo(mFilePath).absolutePath());
    QSaveFile file(mFilePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        ERR_TRACE("Could not open south config file for writing: %s", qPrintable(mFilePath));
        return;
    }
    QTextStream stream(&file);
    cSouthConfigList::WriteFile(stream, SouthConfigProtocol::LIST_FORMAT_VERSION,
                                cSouthConfigList::Records(mConfigs));
    // The stream buffers its text, which must reach the file before the commit. If the stream
    // reports an error, commit is not called and QSaveFile discards the temporary file, leaving
    // the previous one.
    stream.flush();
    if (stream.status() != QTextStream::Ok || !file.commit())
        ERR_TRACE("Could not write south config file: %s", qPrintable(mFilePath));
}

void cSouthConfigManager::KeepWithinMessage()
{
    const size_t fitting = cSouthConfigList::CountFittingMessage(cSouthConfigList::Records(mConfigs));
    if (fitting == mConfigs.size())
        return;
    ERR_TRACE("South view list cut to %d views: its message would be too long", int(fitting));
    // Keeps the views at the front and destroys the rest: with 10 views of which 8 fit, the last
    // two go.
    mConfigs.resize(fitting);
}
