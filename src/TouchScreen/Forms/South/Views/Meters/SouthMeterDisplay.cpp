/*
 * Fills a row of meter strips for one bank and replaces its contents when the configuration or a
 * custom set changes. Such changes end in Reconfigure(), which raises mBuilding and asks
 * mRebuildWait to call RebuildFromRecord() later. That reads the current record and passes it to
 * BuildChannelObjectList(), which gathers channels or custom keys for one of the
 * CreateChannelList() overloads. Both overloads empty the old row through PrepareStripList() and
 * then fill mStrips, which the QML sees through mProxy. mBuilding stays raised from the request to
 * the end of the build.
 */
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterDisplay.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/CustomMeteringManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/SystemBuilderIdleWait.h"
#include "QtGUIComponents/QmlModels/QQmlObjectListModel.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthFXProxy.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterBackend.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterQmlTypes.h"

#include <QQmlContext>
#include <QUrl>

namespace SouthMeterDisplayDetail
{
using tBank = cSouthMeterConfigData::eSouthMeterBank;

// Custom set keys of this strip type or above name nothing a bank can show
// (not even a gap).
constexpr int FIRST_UNSHOWN_STRIP_TYPE = 19;
constexpr int NUMBER_OF_CUSTOM_SETS = 4;

// Returns null while there is no holder. Callers then go on without channels: a built-in bank
// comes out empty, a custom set comes out as gaps.
cChannelManager *Channels()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetChannelManager() : nullptr;
}

cCustomMeteringManagerClient *CustomMetering()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetCustomMeteringManagerClient() : nullptr;
}
} // namespace SouthMeterDisplayDetail

// Types, strips and proxy are made before setSource(), because the QML looks them up while it
// loads and Channels is a CONSTANT property. Later builds therefore refill mStrips under the same
// proxy and do not replace either. mBuilding is raised first, so a Reconfigure() during
// construction does not reach mRebuildWait.
cSouthMeterDisplay::cSouthMeterDisplay(int ViewIndex, const cSouthMeterConfigData *Config, QWidget *Parent)
    : cSouthMeterDisplayBase(ViewIndex, Config, Parent)
{
    mBuilding = true;
    setObjectName(QStringLiteral("SouthMeterDisplay"));
    mRebuildWait = new cSystemBuilderIdleWait([this] { RebuildFromRecord(); },
                                              "South meter strips rebuilt with the system builder still busy", true,
                                              this);
    RegisterSouthMeterQmlTypes();
    if (const cSouthMeterConfigData *config = GetMeterConfig())
        BuildChannelObjectList(config->Bank, config->InputMeterPoint, config->MixMeterPoint);
    else
    {
        // The QML still finds an (empty) row to show.
        ERR_TRACE("Unexpected data type");
        PrepareStripList(mInputMeterPoint, mMixMeterPoint);
        mBuilding = false;
    }
    GetContext()->setContextProperty(QStringLiteral("_parent"), this);
    setSource(QUrl(QStringLiteral("qrc:/South/Views/Meters/SouthMeterBank.qml")));
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this, &cSouthMeterDisplay::InputConfigChanged,
                Qt::UniqueConnection);
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this, &cSouthMeterDisplay::MixerConfigChanged,
                Qt::UniqueConnection);
    }
    ApplyDisplayLook();
}

cSouthMeterDisplay::~cSouthMeterDisplay()
{
    // The scene goes first, so that no binding reads a strip on its way out.
    setSource(QUrl());
    GetContext()->setContextProperty(QStringLiteral("_parent"), nullptr);
    if (mStrips != nullptr)
    {
        // Takes the drivers down now instead of leaving them to the strips' deferred deletion, so
        // that a display made right after this one can use the same names.
        ClearChannelList();
        mStrips->deleteLater();
    }
    if (mProxy != nullptr)
        mProxy->deleteLater();
    mConfigData.reset();
}

QAbstractItemModel *cSouthMeterDisplay::GetChannels() const
{
    return mProxy;
}

QList<cSouthMeterBackend *> cSouthMeterDisplay::GetStrips() const
{
    return mStrips != nullptr ? mStrips->toList() : QList<cSouthMeterBackend *>();
}

// Dropping a request loses no change, because RebuildFromRecord() reads the record when it runs:
// three changes while the builder is busy give one rebuild, from the last record. A record of
// another type leaves the present strips standing.
void cSouthMeterDisplay::Reconfigure()
{
    const cSouthMeterConfigData *config = GetMeterConfig();
    if (config == nullptr)
    {
        ERR_TRACE("Unexpected data type");
        return;
    }
    // A rebuild from inside a build, or one already waiting for the builder,
    // would clear the list being filled.
    if (mBuilding)
        return;
    mBuilding = true;
    mRebuildWait->Request();
}

void cSouthMeterDisplay::RebuildFromRecord()
{
    const cSouthMeterConfigData *config = GetMeterConfig();
    if (config == nullptr)
    {
        // Without this, later calls of Reconfigure() would be dropped as if a build were still on
        // its way.
        mBuilding = false;
        return;
    }
    BuildChannelObjectList(config->Bank, config->InputMeterPoint, config->MixMeterPoint);
}

void cSouthMeterDisplay::BuildChannelObjectList(int Bank, int InputMeterPoint, int MixMeterPoint)
{
    using namespace SouthMeterDisplayDetail;
    mBuilding = true;
    cChannelManager *channels = Channels();
    QList<cChannel *> list;
    switch (Bank)
    {
    case cSouthMeterConfigData::SouthInputMeters:
        if (channels != nullptr)
            list = channels->GetVisibleInputChannels();
        break;
    case cSouthMeterConfigData::SouthFXMeters:
        if (channels != nullptr)
            list = channels->GetVisibleFXSendChannels() + channels->GetVisibleFXReturnChannels();
        break;
    case cSouthMeterConfigData::SouthMixMeters:
        if (channels != nullptr)
            list = channels->GetVisibleMixOutputChannelsWithoutFXSends();
        break;
    case cSouthMeterConfigData::SouthUser1Meters:
    case cSouthMeterConfigData::SouthUser2Meters:
    case cSouthMeterConfigData::SouthUser3Meters:
    case cSouthMeterConfigData::SouthUser4Meters:
    {
        QList<QList<sChannelStripKey>> set;
        if (cCustomMeteringManagerClient *client = CustomMetering())
        {
            // Runs at each build of a user bank, and UniqueConnection keeps that to one
            // connection. It outlasts a switch to another bank, so CustomMeterBankChanged() has to
            // check the bank itself.
            connect(client, &cCustomMeteringManagerClient::CustomMeteringChanged, this,
                    &cSouthMeterDisplay::CustomMeterBankChanged, Qt::UniqueConnection);
            // Relies on the four user banks having consecutive values: SouthUser3Meters asks for
            // set 2, which the trace below would call user bank 3.
            set = client->GetCustomMetering(UBYTE(Bank - cSouthMeterConfigData::SouthUser1Meters));
        }
        else
            ERR_TRACE("%s %d: no custom metering client, user bank %d shows no strips", qPrintable(objectName()),
                      GetViewIndex(), Bank - cSouthMeterConfigData::SouthUser1Meters + 1);
        CreateChannelList(set, InputMeterPoint, MixMeterPoint);
        mBuilding = false;
        return;
    }
    default:
        // The mic mixer bank has a display of its own; nothing else is a bank.
        break;
    }
    CreateChannelList(list, InputMeterPoint, MixMeterPoint);
    mBuilding = false;
}

// Shared first step of both CreateChannelList() overloads. The points go straight into the fields
// and not through the setters, so a build emits neither of the meter point signals.
void cSouthMeterDisplay::PrepareStripList(int inputMeterPoint, int mixMeterPoint)
{
    // The new strips link at these points; the record says so already.
    mInputMeterPoint = inputMeterPoint;
    mMixMeterPoint = mixMeterPoint;
    if (mStrips != nullptr)
        ClearChannelList();
    else
        mStrips = new QQmlObjectListModel<cSouthMeterBackend>(this);
    if (mProxy == nullptr)
    {
        mProxy = new cSouthFXProxy(this);
        mProxy->setSourceModel(mStrips);
    }
}

// A strip's index is the number of strips made before it, so a null channel leaves no hole: A,
// null, B become strips 0 and 1.
void cSouthMeterDisplay::CreateChannelList(const QList<cChannel *> &channels, int inputMeterPoint,
                                           int mixMeterPoint)
{
    PrepareStripList(inputMeterPoint, mixMeterPoint);
    // One insertion for the whole bank: the row lays itself out once.
    QList<cSouthMeterBackend *> strips;
    for (cChannel *channel : channels)
        if (channel != nullptr)
            strips.append(new cSouthMeterBackend(channel, strips.size(), this));
    mStrips->append(strips);
}

// Flattens the groups into one row. A gap counts towards the index of later strips, a skipped
// strip type does not: channel, missing channel, channel gives the real strips 0 and 2, while
// channel, unshown type, channel gives 0 and 1.
void cSouthMeterDisplay::CreateChannelList(const QList<QList<sChannelStripKey>> &strips, int inputMeterPoint,
                                           int mixMeterPoint)
{
    using namespace SouthMeterDisplayDetail;
    PrepareStripList(inputMeterPoint, mixMeterPoint);
    cChannelManager *channels = Channels();
    QList<cSouthMeterBackend *> made;
    for (const QList<sChannelStripKey> &group : strips)
        for (const sChannelStripKey &key : group)
        {
            if (int(key.mChannelStripType) >= FIRST_UNSHOWN_STRIP_TYPE)
                continue;
            cChannel *channel = channels != nullptr ? channels->GetChannel(key) : nullptr;
            if (channel != nullptr && channel->IsValid())
                made.append(new cSouthMeterBackend(channel, made.size(), this));
            else
                // A channel the mixer lacks keeps its place as a gap.
                made.append(new cSouthMeterBackend(new cChannelSpacerObject, this));
        }
    mStrips->append(made);
}

void cSouthMeterDisplay::ClearChannelList()
{
    if (mStrips == nullptr)
        return;
    {
        // Every name is free again before a new strip takes it. The strips
        // go later (the view may still show them until the event loop comes
        // round), so their drivers' net objects go here, at once.
        cSyscallPollLocker lock;
        for (cSouthMeterBackend *strip : mStrips->toList())
        {
            strip->Unregister();
            strip->deleteLater();
        }
    }
    // Empties the model but keeps it, because mProxy stays attached to it for the next build.
    mStrips->clear();
}

// Set 2 matters here only while the bank is SouthUser1Meters + 2. Larger indexes than the custom
// sets have are turned away first, since the sum could otherwise equal some bank that is not a
// user bank.
void cSouthMeterDisplay::CustomMeterBankChanged(QList<QList<sChannelStripKey>> Strips, UBYTE CustomViewIndex)
{
    Q_UNUSED(Strips); // the build reads the client's current set
    const cSouthMeterConfigData *config = GetMeterConfig();
    if (config == nullptr || CustomViewIndex >= SouthMeterDisplayDetail::NUMBER_OF_CUSTOM_SETS)
        return;
    if (config->Bank == cSouthMeterConfigData::SouthUser1Meters + int(CustomViewIndex))
        Reconfigure();
}

void cSouthMeterDisplay::InputConfigChanged()
{
    const cSouthMeterConfigData *config = GetMeterConfig();
    if (config != nullptr && config->ContainsInputs())
        Reconfigure();
}

// User banks are rebuilt too, which can turn a gap into a strip or a strip into a gap.
void cSouthMeterDisplay::MixerConfigChanged()
{
    const cSouthMeterConfigData *config = GetMeterConfig();
    if (config != nullptr && config->Bank != cSouthMeterConfigData::SouthInputMeters)
        Reconfigure();
}

// Neither rebuilds the strips nor writes to the record, so the next rebuild from the record
// restores the record's point, without a signal.
void cSouthMeterDisplay::setInputMeterPoint(int point)
{
    if (point == mInputMeterPoint)
        return;
    mInputMeterPoint = point;
    emit InputMeterPointChanged(point);
}

void cSouthMeterDisplay::setMixMeterPoint(int point)
{
    if (point == mMixMeterPoint)
        return;
    mMixMeterPoint = point;
    emit MixMeterPointChanged(point);
}
