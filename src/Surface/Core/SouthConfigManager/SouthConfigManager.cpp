#include "Surface/Core/SouthConfigManager/SouthConfigManager.h"

#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/SouthConfigProtocol.h"
#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace SouthConfigManagerDetail
{
constexpr int LARGEST_STATUS = 0xFFFF;
// Version lines of this number and above are of a newer format.
constexpr int NEWER_FILE_VERSION = 4;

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
    if (!folder.isEmpty() && !fileName.isEmpty())
        mFilePath = folder + fileName;
    ReadFile();
}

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
    int length = 1;
    for (const auto &config : mConfigs)
        length += config->CalculateMessageLength();
    message.SetLength(UWORD(length));
    message.SetDataBufferUBYTE(SouthConfigProtocol::LIST_FORMAT_VERSION, 0);
    int position = 1;
    for (const auto &config : mConfigs)
        config->FillMessage(message, position);
}

void cSouthConfigManager::SetStatus(const cJTNetMessage &message)
{
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) > SouthConfigProtocol::LIST_FORMAT_VERSION)
    {
        ERR_TRACE("Mismatched version numbers");
        return;
    }
    StoreConfig(message, 1);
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
    std::vector<std::unique_ptr<cSouthConfigDataBase>> configs;
    while (position < int(message.GetLength()))
    {
        // A record of an unknown type or cut short leaves the length of the
        // rest unknown: the list ends there.
        std::unique_ptr<cSouthConfigDataBase> config(cSouthConfigDataBase::GetBaseConfigFromMessage(message, position));
        if (!config)
        {
            ERR_TRACE("South view list read up to an unreadable record at byte %d", position);
            break;
        }
        configs.push_back(std::move(config));
    }
    mConfigs = std::move(configs);
    WriteFile();
}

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
        LoadDefaults();
        WriteFile();
    }
    QFile file(mFilePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        ERR_TRACE("Could not open south config file for reading: %s", qPrintable(mFilePath));
        return;
    }
    // The version is the first line's text up to any NUL; no number reads 0.
    QByteArray first = file.readLine();
    const int nul = first.indexOf('\0');
    if (nul >= 0)
        first.truncate(nul);
    const int version = first.trimmed().toInt();
    if (version >= SouthConfigManagerDetail::NEWER_FILE_VERSION)
    {
        ERR_TRACE("Mismatched version numbers");
        file.close();
        mConfigs.clear();
        LoadDefaults();
        WriteFile();
        return;
    }
    std::vector<std::unique_ptr<cSouthConfigDataBase>> configs;
    while (!file.atEnd())
    {
        const QString line = QString::fromUtf8(file.readLine());
        if (line.isEmpty())
            break;
        // A line of a view this program does not know is left out.
        std::unique_ptr<cSouthConfigDataBase> config(cSouthConfigDataBase::DeserialiseConfig(line));
        if (config)
            configs.push_back(std::move(config));
    }
    mConfigs = std::move(configs);
    KeepWithinMessage();
}

void cSouthConfigManager::WriteFile() const
{
    if (mFilePath.isEmpty())
        return;
    QDir().mkpath(QFileInfo(mFilePath).absolutePath());
    QSaveFile file(mFilePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        ERR_TRACE("Could not open south config file for writing: %s", qPrintable(mFilePath));
        return;
    }
    QTextStream stream(&file);
    stream << int(SouthConfigProtocol::LIST_FORMAT_VERSION) << '\n';
    for (const auto &config : mConfigs)
        stream << *config << '\n';
    stream.flush();
    if (stream.status() != QTextStream::Ok || !file.commit())
        ERR_TRACE("Could not write south config file: %s", qPrintable(mFilePath));
}

void cSouthConfigManager::KeepWithinMessage()
{
    int length = 1;
    for (size_t i = 0; i < mConfigs.size(); ++i)
    {
        length += mConfigs[i]->CalculateConfigMessageLength() + 1;
        if (length > SouthConfigManagerDetail::LARGEST_STATUS)
        {
            ERR_TRACE("South view list cut to %d views: its message would be too long", int(i));
            mConfigs.resize(i);
            return;
        }
    }
}
