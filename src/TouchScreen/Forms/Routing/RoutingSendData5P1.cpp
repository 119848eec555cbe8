/*
 * Builds six control backends for a send entry, hands them out as plain QObject pointers and ties
 * them to the mixer object of the channel the send comes from. Link runs the base class links
 * first, then turns the source's strip type into one set of six parameter numbers, which
 * LinkSurround applies to the backends in a fixed order. The backends live from constructor to
 * destructor, while DestroyDrivers drops only the drivers underneath them. Linking and unlinking
 * follow the same path, told apart by the remove flag.
 */
#include "TouchScreen/Forms/Routing/RoutingSendData5P1.h"

#include "QVTCommon/Protocol/FXReturnMixerProtocol.h"
#include "QVTCommon/Protocol/InputMixerProtocol.h"
#include "QVTCommon/Protocol/MixMixerProtocol.h"
#include "QVTCommon/Protocol/RoutingScreenProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTQtGUIComponents/QmlBackEnds/QMLContinuousControllerBackend.h"
#include "QVTQtGUIComponents/QmlBackEnds/QMLListBoxBackend.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotListBoxDriver.h"
#include "TouchScreen/Forms/Routing/RoutingSendDataLCRPlus.h"

namespace RoutingSendData5P1Detail
{
// The same top value serves X, Y and divergence, so each of the three runs from 0 to 74.
constexpr UWORD POSITION_MAXIMUM = 74;
constexpr UWORD LEVEL_MINIMUM = 0x5800; // off
// Both levels share LEVEL_MINIMUM as their floor but not their top: this one reaches 0x0A00, or
// 2560 steps, above NON_LFE_MAXIMUM.
constexpr UWORD LFE_MAXIMUM = 0x8A00;
constexpr UWORD NON_LFE_MAXIMUM = 0x8000;

} // namespace RoutingSendData5P1Detail

cRoutingSendData5P1::cRoutingSendData5P1(const char *word, cChannel *channel, cRoutingType::eRoutingType routingType,
                                         const cControlData &controlData, QObject *parent)
    : cRoutingSendData(word, channel, routingType, controlData, parent)
{
    using namespace RoutingSendData5P1Detail;
    mX = new cQMLContinuousControllerBackend(DriverName(RoutingScreenProtocol::SURROUND_X), controlData, 0, POSITION_MAXIMUM,
                                             false, this);
    mY = new cQMLContinuousControllerBackend(DriverName(RoutingScreenProtocol::SURROUND_Y), controlData, 0, POSITION_MAXIMUM,
                                             false, this);
    mDivergence = new cQMLContinuousControllerBackend(DriverName(RoutingScreenProtocol::DIVERGENCE), controlData, 0,
                                                      POSITION_MAXIMUM, false, this);
    mLFE = new cQMLContinuousControllerBackend(DriverName(RoutingScreenProtocol::LFE), controlData, LEVEL_MINIMUM, LFE_MAXIMUM, true,
                                               this);
    mNonLFE = new cQMLContinuousControllerBackend(DriverName(RoutingScreenProtocol::NON_LFE), controlData, LEVEL_MINIMUM,
                                                  NON_LFE_MAXIMUM, true, this);
    mMode = new cQMLListBoxBackend(DriverName(RoutingScreenProtocol::LCR_MODE), SurroundModeDescriptions(), SurroundModeValues(),
                                   controlData, this);
}

// The backends are deleted in the destructor body, before the QObject base gets to delete
// remaining children. A QObject deleted this way leaves its parent's child list, so none is freed
// twice.
cRoutingSendData5P1::~cRoutingSendData5P1()
{
    delete mX;
    delete mY;
    delete mDivergence;
    delete mLFE;
    delete mNonLFE;
    delete mMode;
}

QObject *cRoutingSendData5P1::surroundPanXBackend() const { return mX; }
QObject *cRoutingSendData5P1::surroundPanYBackend() const { return mY; }
QObject *cRoutingSendData5P1::divergenceBackend() const { return mDivergence; }
QObject *cRoutingSendData5P1::lfeBackend() const { return mLFE; }
QObject *cRoutingSendData5P1::nonLFEBackend() const { return mNonLFE; }
QObject *cRoutingSendData5P1::surroundModeListBackend() const { return mMode; }

// The same modes as an LCR+ send.
QStringList cRoutingSendData5P1::SurroundModeDescriptions()
{
    return cRoutingSendDataLCRPlus::SurroundModeDescriptions();
}

QList<UBYTE> cRoutingSendData5P1::SurroundModeValues()
{
    return cRoutingSendDataLCRPlus::SurroundModeValues();
}

void cRoutingSendData5P1::Link(cChannel *current, unsigned char remove)
{
    using namespace RoutingSendData5P1Detail;
    cRoutingSendData::Link(current, remove);
    // The base links above are made whether or not a source is found. Without a source or a mixer
    // object name, only the surround part is skipped.
    const cChannel *source = SourceChannel(current);
    if (source == nullptr || source->GetMixerName().empty())
        return;
    const char *object = source->GetMixerName().c_str();
    // Inputs and FX returns are numbered by channel strip, groups by mix. Both numbers are read up
    // front, but each case below uses only the one that fits its protocol.
    const int input = source->GetChannelStripKey().mChannelStripNumber;
    const int mix = source->GetMixNumber();
    switch (source->GetStripType())
    {
    case INPUT_CHANNEL:
    {
        namespace P = InputMixerProtocol;
        // The braces fill sSurroundParameters by position: X, Y, divergence, LFE, non-LFE, mode.
        // All six are UWORD, so two swapped entries would still compile and would link a control
        // to the wrong parameter.
        LinkSurround(object,
                     {P::ImageControl1(input), P::ImageControl2(input), P::Divergence(input), P::LFESend(input),
                      P::NonLFELevel(input), P::LCRMode(input)},
                     remove);
        break;
    }
    case FX_RETURN_CHANNEL:
    {
        namespace P = FXReturnMixerProtocol;
        LinkSurround(object,
                     {P::ImageControl1(input), P::ImageControl2(input), P::Divergence(input), P::LFESend(input),
                      P::NonLFELevel(input), P::LCRMode(input)},
                     remove);
        break;
    }
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    {
        namespace P = MixMixerProtocol;
        LinkSurround(object,
                     {P::ImageControl1(mix), P::ImageControl2(mix), P::Divergence(mix), P::LFESend(mix),
                      P::NonLFELevel(mix), P::LCRMode(mix)},
                     remove);
        break;
    }
    default:
        break;
    }
}

void cRoutingSendData5P1::LinkSurround(const char *objectName, const sSurroundParameters &parameters,
                                       unsigned char remove)
{
    // The continuous backends take a bool and the list box takes the raw byte, so remove = 1
    // reaches mX as true and mMode as 1.
    const bool unlink = remove != 0;
    mX->Link(objectName, parameters.mX, unlink, true);
    mY->Link(objectName, parameters.mY, unlink, true);
    mDivergence->Link(objectName, parameters.mDivergence, unlink, true);
    mLFE->Link(objectName, parameters.mLFE, unlink, true);
    mNonLFE->Link(objectName, parameters.mNonLFE, unlink, true);
    mMode->Link(objectName, parameters.mMode, remove, 1);
}

void cRoutingSendData5P1::DestroyDrivers()
{
    cRoutingSendData::DestroyDrivers();
    // The list box is left out of this loop because it has another type and is reached through its
    // driver, which may be null.
    for (cQMLContinuousControllerBackend *backend : {mX, mY, mDivergence, mLFE, mNonLFE})
        backend->DestroyDriver();
    if (cQtSignalSlotListBoxDriver *driver = mMode->GetDriver())
        driver->DestroyDriver();
}
