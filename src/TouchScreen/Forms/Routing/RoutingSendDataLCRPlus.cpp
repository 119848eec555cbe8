/*
 * Adds a divergence control and a surround mode list to a send entry and links both to the mixer
 * object of the source channel. Link lets the base class make the send links, then picks
 * LinkInput, LinkGroup or LinkFXReturn by strip type. Those three differ only in the protocol that
 * turns a channel number into parameter numbers, and all end in LinkSurround. The mode texts and
 * values come from shared tables, which the 5.1 send entry also reads through the static methods
 * here.
 */
#include "TouchScreen/Forms/Routing/RoutingSendDataLCRPlus.h"

#include "Constants/SetupScreenTables.h"
#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "QVTCommon/Protocol/RoutingScreenProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTQtGUIComponents/QmlBackEnds/QMLContinuousControllerBackend.h"
#include "QVTQtGUIComponents/QmlBackEnds/QMLListBoxBackend.h"

cRoutingSendDataLCRPlus::cRoutingSendDataLCRPlus(const char *word, cChannel *channel,
                                                 cRoutingType::eRoutingType routingType,
                                                 const cControlData &controlData, QObject *parent)
    : cRoutingSendData(word, channel, routingType, controlData, parent)
{
    // Its range is 0 to DIVERGENCE_MAXIMUM, both in the mixer parameter's own units.
    mDivergence = new cQMLContinuousControllerBackend(DriverName(RoutingScreenProtocol::DIVERGENCE), controlData, 0,
                                                      DIVERGENCE_MAXIMUM, false, this);
    mSurroundMode = new cQMLListBoxBackend(DriverName(RoutingScreenProtocol::LCR_MODE), SurroundModeDescriptions(),
                                           SurroundModeValues(), controlData, this);
}

cRoutingSendDataLCRPlus::~cRoutingSendDataLCRPlus()
{
    delete mSurroundMode;
    delete mDivergence;
}

QObject *cRoutingSendDataLCRPlus::GetDivergenceBackend() const
{
    return mDivergence;
}

QObject *cRoutingSendDataLCRPlus::GetSurroundModeListBackend() const
{
    return mSurroundMode;
}

// The leading :: picks the global function. Without it the name would resolve to this member,
// which would then call itself without end.
QStringList cRoutingSendDataLCRPlus::SurroundModeDescriptions() { return ::SurroundModeDescriptions(); }

// Descriptions and values go to the list box as two separate lists, so an entry added to or moved
// in one table needs the same change in the other.
QList<UBYTE> cRoutingSendDataLCRPlus::SurroundModeValues() { return ::SurroundModeValues(); }

// An input on strip 3 with remove = 0 goes through LinkInput(object, 3, 0) to LinkSurround with
// Divergence(3) and LCRMode(3), which links both controls. The same call with a nonzero remove
// takes the same two links away.
void cRoutingSendDataLCRPlus::Link(cChannel *current, unsigned char remove)
{
    cRoutingSendData::Link(current, remove);
    const cChannel *source = SourceChannel(current);
    // A channel outside the channel model has no mixer object to link to.
    if (source == nullptr || source->GetMixerName().empty())
        return;
    const std::string &object = source->GetMixerName();
    switch (source->GetStripType())
    {
    case INPUT_CHANNEL:
        LinkInput(object.c_str(), source->GetChannelStripKey().mChannelStripNumber, remove);
        break;
    // Mono and stereo groups share one numbering, the mix number, whereas inputs and FX returns go
    // by their strip number.
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
        LinkGroup(object.c_str(), source->GetMixNumber(), remove);
        break;
    case FX_RETURN_CHANNEL:
        LinkFXReturn(object.c_str(), source->GetChannelStripKey().mChannelStripNumber, remove);
        break;
    default:
        break;
    }
}

void cRoutingSendDataLCRPlus::LinkInput(const char *objectName, int n, unsigned char remove)
{
    LinkSurround(objectName, InputMixerProtocol::Divergence(n), InputMixerProtocol::LCRMode(n), remove);
}

void cRoutingSendDataLCRPlus::LinkFXReturn(const char *objectName, int n, unsigned char remove)
{
    LinkSurround(objectName, FXReturnMixerProtocol::Divergence(n), FXReturnMixerProtocol::LCRMode(n), remove);
}

void cRoutingSendDataLCRPlus::LinkGroup(const char *objectName, int n, unsigned char remove)
{
    LinkSurround(objectName, MixMixerProtocol::Divergence(n), MixMixerProtocol::LCRMode(n), remove);
}

void cRoutingSendDataLCRPlus::LinkSurround(const char *objectName, UWORD divergence, UWORD mode,
                                           unsigned char remove)
{
    mDivergence->Link(objectName, divergence, remove != 0, true);
    mSurroundMode->Link(objectName, mode, remove, 1);
}

void cRoutingSendDataLCRPlus::DestroyDrivers()
{
    cRoutingSendData::DestroyDrivers();
    mDivergence->DestroyDriver();
    // The list box may have no driver, hence the null check. Both backends outlive this call and
    // are deleted in the destructor.
    if (cQtSignalSlotListBoxDriver *driver = mSurroundMode->GetDriver())
        driver->DestroyDriver();
}
