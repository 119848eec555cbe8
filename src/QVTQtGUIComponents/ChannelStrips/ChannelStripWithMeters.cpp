/*
 * Extends the strip tile with a row of live meters above its header: a main level meter and, where
 * the channel has a compressor or gate, gain-reduction meters. The base constructor resolves the
 * channel first; Init then builds the meters inside the base's panel and links their driver
 * wrappers to repeater points. With a metering sources slave the main meter follows the source
 * chosen for its group of strips, and without one it is linked to the channel's own point. An
 * empty strip gets no meters, and an invalid one just an empty row.
 */
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"

#include "JTNet/Core/ControlMessage.h"
#include "JTNet/Core/MeterNet.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/MeteringUtility.h"
#include "QVTCommon/Protocol/ChannelStripMeterProtocol.h"
#include "QVTCommon/Protocol/CompressorProtocol.h"
#include "QVTCommon/Protocol/GateProtocol.h"
#include "QVTCommon/Protocol/MeteringRepeaterProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/GUIMeteringUtility.h"
#include "QVTQtGUIComponents/MeterWidget.h"
#include "QVTQtGUIComponents/StereoReadyMeterContainer.h"
#include "QVTQtGUIComponents/StereoReadyMeterDriverWrapper.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/MeterWidgetDrivers.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>

namespace ChannelStripWithMetersDetail
{
constexpr int NET_OBJECT_NAME_LIMIT = 63;
constexpr short MAIN_METER_MINIMUM = -12288;
constexpr short GR_METER_MINIMUM = -6400;
constexpr short GR_SCALE_OFFSET = 4608;
constexpr SWORD GR_ATTACK_STEP = 32767;
constexpr SWORD GR_DECAY_STEP = -384;
constexpr int SCALE_MINIMUM = -7680;
constexpr int SCALE_MAXIMUM = 4608;

double Factor()
{
    return cScreenScaling::GetScalingFactor();
}

int Scaled(double size)
{
    return int(size * Factor());
}
} // namespace ChannelStripWithMetersDetail

// Right-hand inputs are not accepted, so the right half of a stereo input gets an invalid tile
// without meters.
cChannelStripWithMeters::cChannelStripWithMeters(cChannel *channel, const QString &namePrefix,
                                                 const cControlData &controlData,
                                                 cMeteringSourcesSlaveQObject *sourcesSlave,
                                                 const sChannelStripWidgetStyle &style, int meterWidth,
                                                 QWidget *parent)
    : cChannelStripWidget(channel, style, parent, true, false), cControlData(controlData), mMeterWidth(meterWidth)
{
    Init(namePrefix, sourcesSlave);
}

cChannelStripWithMeters::cChannelStripWithMeters(const sChannelStripKey &key, const QString &namePrefix,
                                                 const cControlData &controlData,
                                                 cMeteringSourcesSlaveQObject *sourcesSlave,
                                                 const sChannelStripWidgetStyle &style, int meterWidth,
                                                 QWidget *parent)
    : cChannelStripWidget(key, style, parent, true, false), cControlData(controlData), mMeterWidth(meterWidth)
{
    Init(namePrefix, sourcesSlave);
}

cChannelStripWithMeters::~cChannelStripWithMeters() = default;

// "<screen prefix> <name prefix> <key text> <meter> ", cut to what a net
// object name holds.
QByteArray cChannelStripWithMeters::DriverName(const QString &namePrefix, const char *meter) const
{
    // The meter part stands last and is cut first, so the prefix must be short enough to leave
    // room for it.
    QString keyText = GetKeyText();
    keyText.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString name = QStringLiteral("%1 %2 %3 %4 ")
                             .arg(QLatin1String(GetTouchScreenTypeString(GetTouchScreenType())), namePrefix, keyText,
                                  QLatin1String(meter));
    return name.toLatin1().left(ChannelStripWithMetersDetail::NET_OBJECT_NAME_LIMIT);
}

// Returns the meter, a child of the panel, and hands back its wrapper through the second argument.
// The wrapper is not linked to a point yet; LinkGRMeters does that and must run later.
cMeterWidget *cChannelStripWithMeters::MakeGRMeter(const QByteArray &name, cMeterWidgetDriverWrapper **wrapper)
{
    using namespace ChannelStripWithMetersDetail;
    auto *meter = new cMeterWidget(GetPanel());
    meter->Init(GR_METER_MINIMUM, 0, cMeterWidget::GR_METER, nullptr, GR_SCALE_OFFSET);
    meter->DisableOverlay(true);
    *wrapper = new cMeterWidgetDriverWrapper(meter, name.constData(), GR_ATTACK_STEP, GR_DECAY_STEP, false, 0);
    (*wrapper)->SetAttackAndDecayStep(GR_ATTACK_STEP, -32767);
    return meter;
}

void cChannelStripWithMeters::Init(const QString &namePrefix, cMeteringSourcesSlaveQObject *sourcesSlave)
{
    using namespace ChannelStripWithMetersDetail;
    cChannelManager *channels = cUIManagerHolder::Instance()->GetChannelManager();
    // Looked up by the displayed key, so a stereo pair is metered from its left-hand channel. An
    // invalid strip gets null, which leaves the meters out.
    mMeteredChannel =
        RepresentsChannel() && channels != nullptr ? channels->GetChannel(GetDisplayedKey()) : nullptr;
    if (GetDisplayedKey().mChannelStripType == eChannelStripType(0) || GetPanelLayout() == nullptr)
        return;
    if (layout() != nullptr)
        layout()->setContentsMargins(0, 0, 0, 0);

    auto *row = new QHBoxLayout;
    row->setSpacing(Scaled(1));
    row->setContentsMargins(0, Scaled(3), 0, 0);
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    if (mMeteredChannel != nullptr)
    {
        mMainMeterName = QString::fromLatin1(DriverName(namePrefix, ChannelStripMeterProtocol::MAIN_METER));
        mMainMeter = new cStereoReadyMeterContainer(GetPanel());
        mMainMeter->setFixedWidth(mMeterWidth);
        row->addWidget(mMainMeter, 1);
        mMainMeter->Init(MAIN_METER_MINIMUM, 0);
        mMainMeterWrapper = new cStereoReadyMeterDriverWrapper(mMainMeter, mMainMeterName.toLatin1().constData());
        if (mMeteredChannel->IsStereo())
            mMainMeterWrapper->SetStereo(true);

        if (mMeteredChannel->HasComp() || mMeteredChannel->HasGate())
        {
            auto *column = new QVBoxLayout;
            column->setSpacing(Scaled(2));
            column->setContentsMargins(0, Scaled(5), 0, 0);
            // The right height depends on the strip's size, so it starts at 0 and resizeEvent sets
            // it.
            mGRTopSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
            column->addItem(mGRTopSpacer);
            mCompGRMeter = MakeGRMeter(DriverName(namePrefix, ChannelStripMeterProtocol::COMP_GR_METER), &mCompGRWrapper);
            mCompGRMeter->setMinimumSize(0, Scaled(62));
            mCompGRMeter->setFixedWidth(Scaled(6));
            column->addWidget(mCompGRMeter);
            column->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
            column->setStretch(column->count() - 1, 1);
            if (mMeteredChannel->HasGate())
            {
                mGateGRMeter = MakeGRMeter(DriverName(namePrefix, ChannelStripMeterProtocol::GATE_GR_METER), &mGateGRWrapper);
                // Rounded to the nearest pixel, not cut as Scaled does: at a factor of 1.25, 7.5
                // gives 8 and not 7.
                const int side = int(std::lround(6 * Factor()));
                mGateGRMeter->setFixedSize(side, side);
                column->addWidget(mGateGRMeter);
            }
            row->addLayout(column, 0);
        }
    }
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The row goes above the header, and its stretch of 1 gives it the height that header and body
    // do not need.
    GetPanelLayout()->insertLayout(0, row, 1);

    if (mMeteredChannel == nullptr)
        return;
    if (sourcesSlave == nullptr)
        LinkMainMeter(mMeteredChannel->GetMainMeterPoint());
    else
    {
        // A channel that is neither an input nor a mix output follows no location: its main meter
        // gets no link here, and later source changes pass it by.
        const int location = FollowedLocation();
        if (location >= 0)
            LinkMainMeter(sMeterPoint{
                sourcesSlave->GetMeterType(cMeteringSourcesSlaveQObject::eMeterLocation(location)),
                UBYTE(mMeteredChannel->GetChannelNumber())});
        connect(sourcesSlave, &cMeteringSourcesSlaveQObject::MeteringSourceTypeChanged, this,
                &cChannelStripWithMeters::ChangeMeteringSourceType);
    }
    LinkGRMeters();
}

int cChannelStripWithMeters::FollowedLocation() const
{
    if (mMeteredChannel == nullptr)
        return -1;
    if (mMeteredChannel->IsInput())
        return cMeteringSourcesSlaveQObject::INPUT_STRIPS;
    if (mMeteredChannel->IsMixOutput())
        return cMeteringSourcesSlaveQObject::MIX_STRIPS;
    return -1;
}

void cChannelStripWithMeters::ChangeMeteringSourceType(SLONG NewSourcePoint,
                                                       cMeteringSourcesSlaveQObject::eMeterLocation MeterLocation)
{
    // The signal carries a location, and this strip takes just its own. A main meter wrapper
    // exists only with a metered channel, so mMeteredChannel can be used below without a check.
    if (mMainMeterWrapper == nullptr || FollowedLocation() != int(MeterLocation))
        return;
    // LinkMainMeter does not call UnlinkMainMeter, so the old point is dropped here first.
    UnlinkMainMeter();
    LinkMainMeter(sMeterPoint{NewSourcePoint, UBYTE(mMeteredChannel->GetChannelNumber())});
}

void cChannelStripWithMeters::LinkMainMeter(const sMeterPoint &point)
{
    if (mMainMeterWrapper != nullptr)
        cGUIMeteringUtility::LinkToMeteringRepeater(mMainMeterWrapper, point);
}

void cChannelStripWithMeters::UnlinkMainMeter()
{
    if (mMainMeterWrapper != nullptr)
        mMainMeterWrapper->UnlinkMeters();
}

// Each gain-reduction meter reads its repeater point and shows whether its
// processing block is switched in.
void cChannelStripWithMeters::LinkGRMeters()
{
    if (mMeteredChannel == nullptr)
        return;
    const auto link = [](cMeterWidgetDriverWrapper *wrapper, const sMeterPoint &point, const char *intermediate,
                         UWORD enable) {
        wrapper->Link(MeteringRepeaterProtocol::OBJECT_NAME, cMeteringUtility::GetParamPoint(point), 0);
        // Without an intermediate name the meter keeps its level link, but its display does not
        // follow the block's on/off state.
        if (intermediate == nullptr)
            return;
        // Held until the lambda returns, so it covers the queueing of the control link and not the
        // Link call above.
        cSyscallPollLocker lock;
        QueueControlLink(intermediate, enable, wrapper->GetObjectName().toLatin1().constData(),
                         cMeterNet::M_METER_DISPLAY_TOGGLE, false, true, false);
    };
    // A channel's points are asked only for the meters it has: a mix has no
    // gate to ask about.
    if (mCompGRWrapper != nullptr)
        link(mCompGRWrapper, mMeteredChannel->GetCompGRMeterPoint(), mMeteredChannel->GetCompIntermediateName(),
             CompressorProtocol::P_ENABLE);
    if (mGateGRWrapper != nullptr)
        link(mGateGRWrapper, mMeteredChannel->GetGateGRMeterPoint(), mMeteredChannel->GetGateIntermediateName(),
             GateProtocol::P_ENABLE);
}

// For a base name "X Channel Strip" the left meter is named "X Channel StripLeftMeter", with no
// space, and shares the strip's index. Meters the strip does not have are passed over.
void cChannelStripWithMeters::SetDynamicName(const QString &name, unsigned char index)
{
    // Dynamic names, so the GUI object map finds each meter by its base
    // name and index as it finds the strip.
    const auto nameMeter = [&](cMeterWidget *meter, const char *suffix) {
        if (meter != nullptr)
            meter->SetDynamicName(QStringLiteral("%1%2").arg(name, QLatin1String(suffix)), index);
    };
    if (mMainMeter != nullptr)
    {
        nameMeter(mMainMeter->GetLeftMeter(), "LeftMeter");
        nameMeter(mMainMeter->GetRightMeter(), "RightMeter");
    }
    nameMeter(mCompGRMeter, "CompGRMeter");
    nameMeter(mGateGRMeter, "GateGRMeter");
    cChannelStripWidget::SetDynamicName(name, index);
}

// Replaces the size taken from the style with a fixed 27 by 200, scaled. While the base
// constructor runs, calls reach the base version, so the panel width fixed there and the first
// resize still follow the style.
QSize cChannelStripWithMeters::minimumSizeHint() const
{
    return QSize(ChannelStripWithMetersDetail::Scaled(27), ChannelStripWithMetersDetail::Scaled(200));
}

QSize cChannelStripWithMeters::sizeHint() const
{
    return minimumSizeHint();
}

// The gain-reduction meters start at the 0 dB point of the main meter's
// scale.
void cChannelStripWithMeters::resizeEvent(QResizeEvent *event)
{
    using namespace ChannelStripWithMetersDetail;
    cChannelStripWidget::resizeEvent(event);
    // 98 scaled units of the height are set aside, and the rest is the length of the scale: a
    // strip 200 high at a factor of 1 leaves 102.
    const int available = int(quint16(int(height() - 98 * Factor())));
    const auto heightOf = [available](int gain) {
        return cScaleUtility::GetHeightFromGain(gain, SCALE_MINIMUM, SCALE_MAXIMUM, available);
    };
    if (mGRTopSpacer != nullptr)
    {
        // The space above the 0 dB point, less 6 scaled units. If that point lay 70 up a scale of
        // 102 at a factor of 1, the spacer would be 102 - 70 - 6 = 26 high.
        mGRTopSpacer->changeSize(0, int((available - heightOf(0)) - 6 * Factor()), QSizePolicy::Minimum,
                                 QSizePolicy::Minimum);
        // A layout does not notice a changed spacer by itself and would go on using the old
        // height.
        if (GetPanelLayout() != nullptr)
            GetPanelLayout()->invalidate();
    }
    // Spans the scale from 0 down to -5120, plus 2 scaled units. The fixed height replaces the
    // minimum of 62 given in Init.
    if (mCompGRMeter != nullptr)
        mCompGRMeter->setFixedHeight(int(2 * Factor() + heightOf(0) - heightOf(-5120)));
}
