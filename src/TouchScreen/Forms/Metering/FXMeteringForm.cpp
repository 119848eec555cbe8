/*
 * Builds a page of channel strips in up to two rows, FX sends above FX returns, inside one styled
 * panel. The constructor makes the panel and its layout once, while CreateStrips makes the strip
 * layout and everything in it, and Cleanup takes that down again. A change of the mixer
 * configuration runs Cleanup and then CreateStrips, so strips are rebuilt and never patched.
 * Between rebuilds each strip shows or hides itself on its channel's signal.
 */
#include "TouchScreen/Forms/Metering/FXMeteringForm.h"

#include "JTNet/Core/Syscall.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "QVTQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Forms/Metering/ChannelMeteringForm.h"

#include <QHBoxLayout>

namespace FXMeteringFormDetail
{
constexpr int STRIPS_PER_ROW = 16;
constexpr int MAX_ROWS = 2;
constexpr int STRIP_WIDTH = 40;
constexpr int MONO_METER_WIDTH = 11;
constexpr int STEREO_METER_WIDTH = 23;
constexpr int MINIMUM_HEIGHT = 400;
constexpr int ROW_HEIGHT = 257;

// Rounds up to whole rows: 0 strips give 0, 16 give 31 / 16 = 1 and 17 give 32 / 16 = 2.
int Rows(int count)
{
    return (count + STRIPS_PER_ROW - 1) / STRIPS_PER_ROW;
}
} // namespace FXMeteringFormDetail

cFXMeteringForm::cFXMeteringForm(const cControlData &controlData, QWidget *parent) : cFormBase(controlData, parent)
{
    const double s = cScreenScaling::GetScalingFactor();
    SetHelpName(QStringLiteral("FXMeters"));
    setObjectName(QStringLiteral("FXMeteringForm"));
    auto *box = new QHBoxLayout(this);
    box->setContentsMargins(int(10 * s), int(10 * s), int(10 * s), int(10 * s));
    mPanel = new cStyledPanel(this);
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    box->addWidget(mPanel);
    mPanelLayout = new QHBoxLayout(mPanel);
    mPanelLayout->setContentsMargins(int(3 * s), 0, int(3 * s), 0);
    // Needs mPanelLayout, which the strip layout is added to.
    CreateStrips();
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this, &cFXMeteringForm::MixerConfigurationChanged);
    setGeometry(cQVTScreenScaling::GetScaledGeometry(0, 0, 790, 557));
}

cFXMeteringForm::~cFXMeteringForm()
{
    // Done here and not left to the QWidget destructor, which would delete the strip layout as a
    // child without the lock that Cleanup takes.
    Cleanup();
}

void cFXMeteringForm::MixerConfigurationChanged()
{
    // Has to come first, as CreateStrips overwrites mStripLayout and appends to mStrips.
    Cleanup();
    CreateStrips();
}

void cFXMeteringForm::Cleanup()
{
    // The strips' meter drivers are net objects the dispatch thread feeds.
    cSyscallPollLocker lock;
    delete mStripLayout;
    mStripLayout = nullptr;
    // The list holds plain pointers, so this only forgets them and deletes nothing.
    mStrips.clear();
}

void cFXMeteringForm::CreateStrips()
{
    using namespace FXMeteringFormDetail;
    const double s = cScreenScaling::GetScalingFactor();
    mStripLayout = new cStripLayoutManager(false, STRIPS_PER_ROW, MAX_ROWS, true, false, false, false, this);
    mStripLayout->setObjectName(QStringLiteral("StripLayout"));
    mPanelLayout->addWidget(mStripLayout);

    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cChannelManager *channels = holder != nullptr ? holder->GetChannelManager() : nullptr;
    QList<cChannel *> sends;
    QList<cChannel *> returns;
    if (channels != nullptr)
    {
        const QList<cChannel *> mixes = channels->GetVisibleMixOutputChannels();
        // Two passes put the mono sends before the stereo ones and keep the mix order within each
        // kind: stereo A, mono B, stereo C become B, A, C.
        for (eChannelStripType type : {MONO_FX_SEND_CHANNEL, STEREO_FX_SEND_CHANNEL})
            for (cChannel *channel : mixes)
                if (channel->GetStripType() == type)
                    sends.append(channel);
        returns = channels->GetVisibleFXReturnChannels();
    }

    sChannelStripWidgetStyle style = cChannelMeteringForm::MeteredStripStyle();
    style.mMinimumWidth = int(STRIP_WIDTH * s);
    UBYTE row = 0;
    // Captures by reference, so the returns placed later see the changed value of row.
    const auto place = [&](cChannel *channel, int column, const char *base, bool stereoMeter, bool isReturn) {
        auto *strip = new cChannelStripWithMeters(channel, QStringLiteral("Fx"), *this, nullptr, style,
                                                  int((stereoMeter ? STEREO_METER_WIDTH : MONO_METER_WIDTH) * s),
                                                  nullptr);
        // The number is the column, counted across both kinds of send: after three mono sends the
        // first stereo send gets 3, not 0.
        strip->SetDynamicName(QString::fromLatin1(base), UBYTE(column));
        strip->setMinimumWidth(int(STRIP_WIDTH * s));
        mStripLayout->InsertStrip(strip, row, UBYTE(column));
        mStrips.append(strip);
        // The channel's flag follows the FX unit behind it: a strip shows
        // while that unit uses its send or its return.
        strip->setVisible(isReturn ? channel->IsShortFXReturn() : channel->IsShortFXSend());
        // The strip is the receiver, so Qt drops the connection when the strip is deleted, and a
        // channel that outlives it cannot call it.
        connect(channel, isReturn ? &cChannel::IsShortFXReturnChanged : &cChannel::IsShortFXSendChanged, strip,
                &QWidget::setVisible);
    };
    for (int j = 0; j < sends.size() && j < STRIPS_PER_ROW; ++j)
    {
        const bool stereo = sends[j]->GetStripType() == STEREO_FX_SEND_CHANNEL;
        place(sends[j], j, stereo ? "StereoFXChannelStrip" : "FXChannelStrip", stereo, false);
    }
    // Without sends no second row is started, and the returns take row 0.
    if (!sends.isEmpty())
    {
        mStripLayout->AddNextRow();
        row = 1;
    }
    for (int j = 0; j < returns.size() && j < STRIPS_PER_ROW; ++j)
        place(returns[j], j, "FXReturnChannelStrip", true, true);
    // One row of each kind needs 2 * 257 = 514 design units, or 771 pixels at a factor of 1.5; a
    // single row would need 257 and is raised to the minimum of 400.
    mStripLayout->setFixedHeight(int(s * std::max(MINIMUM_HEIGHT, (Rows(sends.size()) + Rows(returns.size())) * ROW_HEIGHT)));
}
