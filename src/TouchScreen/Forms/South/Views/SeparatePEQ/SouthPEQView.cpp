/*
 * Shows the selected channel's PEQ as four single-band graphs and sets the frequency range they
 * span. CreateUI links two switch drivers, one for the input attributes and one for the mix
 * attributes, to the rack's full-range permission, then initialises the panels and follows the UI
 * manager holder's channel signal. A change to a channel with a PEQ reads the driver of that
 * channel's kind, re-ranges the panels and then shows them. A driver's own change reaches the
 * panels only while the selected channel is of its kind.
 */
#include "TouchScreen/Forms/South/Views/SeparatePEQ/SouthPEQView.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/Protocol/ParametricEQProtocol.h"
#include "QVTCommon/Protocol/SouthGraphViewsProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/South/Views/SeparatePEQ/SouthPEQForms.h"
#include "TouchScreen/Forms/South/Views/SeparatePEQ/SouthPEQPanel.h"

#include <QCoreApplication>

namespace SouthPEQViewDetail
{
constexpr UBYTE READ_REPORT_PERIOD = 50;
// Indexed by band. QT_TRANSLATE_NOOP only marks the text; CreateUI does the translation and must
// use the same "cUICommonTr" context to find it.
const char *const TITLES[cSouthPEQPanel::NUMBER_OF_BANDS] = {
    QT_TRANSLATE_NOOP("cUICommonTr", "LF"), QT_TRANSLATE_NOOP("cUICommonTr", "LM"), // contract-literal: the band titles the user reads
    QT_TRANSLATE_NOOP("cUICommonTr", "HM"), QT_TRANSLATE_NOOP("cUICommonTr", "HF")}; // contract-literal: the band titles the user reads
} // namespace SouthPEQViewDetail

cSouthPEQView::cSouthPEQView(int ViewIndex, const cSouthConfigDataBase *Config, const cControlData &controlData,
                             QWidget *Parent)
    : cSquishableWidget(Parent), cSouthConfigurable(Config), mUi(std::make_unique<Ui::SouthPEQView>(controlData)),
      mViewIndex(ViewIndex)
{
    mUi->setupUi(this);
    CreateUI();
    // Scaling comes last, once CreateUI has set up the panels and added the highlight overlays.
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
}

cSouthPEQView::~cSouthPEQView()
{
    {
        // Both drivers go under the poll lock; the inner scope releases it before the UI object is
        // destroyed.
        cSyscallPollLocker lock;
        mInputFullRange.reset();
        mMixFullRange.reset();
    }
    mUi.reset();
}

cSouthPEQPanel *cSouthPEQView::GetPanel(int band) const
{
    // The sign is tested before the cast to size_t. With four panels, 3 gives HF, while 4 and -1
    // give null. The loops below use the result unchecked, so the UI must supply all four panels.
    return band >= 0 && band < int(mUi->mPanels.size()) ? mUi->mPanels[size_t(band)] : nullptr;
}

void cSouthPEQView::CreateUI()
{
    namespace V = SouthGraphViewsProtocol;
    namespace PEQ = ParametricEQProtocol;
    using namespace SouthPEQViewDetail;
    mUi->mSouthPanel->SetStyle(QStringLiteral("TRANSPARENT"));

    const std::string rack = cDiscovery::NamePrefix();
    const std::string inputName = V::IndexName(V::INPUT_FULL_RANGE_NAME_FORMAT, mViewIndex);
    const std::string mixName = V::IndexName(V::MIX_FULL_RANGE_NAME_FORMAT, mViewIndex);
    {
        // One hold of the lock covers creating, linking and connecting both drivers.
        cSyscallPollLocker lock;
        mInputFullRange.reset(new cQtSignalSlotSwitchDriver(inputName.c_str(), READ_REPORT_PERIOD, true));
        mInputFullRange->Link((rack + PEQ::INPUT_ATTRIBUTES_NAME).c_str(), PEQ::ATTRIBUTE_P_ALLOW_FULL_RANGE, false,
                              true, true);
        connect(mInputFullRange.get(), qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
                &cSouthPEQView::SetInputFullRange);
        mMixFullRange.reset(new cQtSignalSlotSwitchDriver(mixName.c_str(), READ_REPORT_PERIOD, true));
        mMixFullRange->Link((rack + PEQ::MIX_ATTRIBUTES_NAME).c_str(), PEQ::ATTRIBUTE_P_ALLOW_FULL_RANGE, false,
                            true, true);
        connect(mMixFullRange.get(), qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
                &cSouthPEQView::SetMixFullRange);
    }

    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    for (int band = 0; band < cSouthPEQPanel::NUMBER_OF_BANDS; ++band)
    {
        cSouthPEQPanel *panel = GetPanel(band);
        // Relies on the band modes being consecutive: band 2 gives PEQ_BAND_1 + 2 and the title
        // HM.
        panel->Init(mViewIndex, cSinglePEQWidget::ePEQModes(cSinglePEQWidget::PEQ_BAND_1 + band),
                    QCoreApplication::translate("cUICommonTr", TITLES[band]));
        panel->SetFont(fonts->mPanelTitleWhiteStyle, true);
    }

    SouthGraphViewParts::AddHighlightOverlays(this);

    Reconfigure();
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (holder == nullptr)
    {
        ERR_TRACE("South view %d: no UI manager holder, the graphs follow no channel", mViewIndex);
        ChangeChannel(nullptr);
        return;
    }
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cSouthPEQView::ChangeChannel);
    // The signal reports later changes only, so the channel already selected is applied by hand.
    ChangeChannel(holder->GetSelectedChannel());
}

void cSouthPEQView::Reconfigure()
{
    // A null record, or one of another type, casts to null and leaves the values off.
    const auto *record = dynamic_cast<const cGraphsConfigDataBase *>(GetConfig());
    const bool show = record != nullptr && record->ShowValuesOnChannelSelect;
    for (int band = 0; band < cSouthPEQPanel::NUMBER_OF_BANDS; ++band)
        GetPanel(band)->SetShowValuesWhenChangingChannel(show);
}

void cSouthPEQView::ShowPanels(bool shown)
{
    for (int band = 0; band < cSouthPEQPanel::NUMBER_OF_BANDS; ++band)
        GetPanel(band)->setVisible(shown);
}

void cSouthPEQView::ChangeChannel(cChannel *Channel)
{
    if (!SouthGraphViewParts::ShowsPEQ(Channel))
    {
        // The hidden panels keep their last range; the next channel with a PEQ sets it anew.
        ShowPanels(false);
        return;
    }
    const cQtSignalSlotSwitchDriver *attribute =
        SouthGraphViewParts::UsesMixAttributes(Channel) ? mMixFullRange.get() : mInputFullRange.get();
    // Done before the panels are shown, so that they do not appear with the previous channel's
    // range.
    SwitchToFullRange(attribute->GetIntegerValue() != 0);
    ShowPanels(true);
}

void cSouthPEQView::SetInputFullRange(bool FullRange)
{
    const cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // A change for the other kind can be ignored here, since ChangeChannel reads the driver's
    // value again when such a channel is selected.
    if (holder != nullptr && SouthGraphViewParts::UsesInputAttributes(holder->GetSelectedChannel()))
        SwitchToFullRange(FullRange);
}

void cSouthPEQView::SetMixFullRange(bool FullRange)
{
    const cUIManagerHolder *holder = cUIManagerHolder::Instance();
    if (holder != nullptr && SouthGraphViewParts::UsesMixAttributes(holder->GetSelectedChannel()))
        SwitchToFullRange(FullRange);
}

void cSouthPEQView::SwitchToFullRange(bool On)
{
    for (int band = 0; band < cSouthPEQPanel::NUMBER_OF_BANDS; ++band)
        GetPanel(band)->SwitchToFullRange(On);
}
