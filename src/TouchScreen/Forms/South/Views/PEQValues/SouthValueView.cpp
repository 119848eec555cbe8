/*
 * Fills the values view with four band panels and lays the copy/paste/reset and listen highlights
 * over them. Everything is built from the constructor: the panels are initialised first, then the
 * overlays are created, and last the view takes up the selected channel. From then on the holder's
 * ChannelChanged signal decides whether the panels show.
 */
#include "TouchScreen/Forms/South/Views/PEQValues/SouthValueView.h"

#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/South/Views/PEQValues/SouthValueForms.h"
#include "TouchScreen/Forms/South/Views/PEQValues/SouthValuePanel.h"

#include <QCoreApplication>
#include <QRect>
#include <QSize>
#include <QtMath>

namespace SouthValueViewDetail
{
// The overlays reach this far below the view, over the area's lower edge.
constexpr int OVERLAY_OVERHANG = 3;
// The icon size is in design pixels and is multiplied by the scaling factor before use: at 1.5 it
// becomes 360 x 60.
constexpr int ICON_WIDTH = 240;
constexpr int ICON_HEIGHT = 40;
} // namespace SouthValueViewDetail

cSouthValueView::cSouthValueView(int viewIndex, const cSouthConfigDataBase *config, const cControlData &controlData,
                                 QWidget *parent)
    : cSquishableWidget(parent), cSouthConfigurable(config),
      mUi(std::make_unique<Ui::SouthValueView>(controlData)), mViewIndex(viewIndex)
{
    mUi->setupUi(this);
    CreateUI();
}

// The panels and overlays are Qt children; each panel takes its drivers.
cSouthValueView::~cSouthValueView() = default;

// Returns a copy of the array, but the pointers in it still belong to Qt and must not be deleted
// by the caller.
std::array<cSouthValuePanel *, 4> cSouthValueView::GetPanels() const
{
    return mUi->mPanels;
}

void cSouthValueView::CreateUI()
{
    mUi->mSouthPanel->SetStyle(QStringLiteral("TRANSPARENT"));
    // The macro only marks the captions for translation. The lookup happens in the loop below and
    // must use the same context, "cUICommonTr", or the translations are not found.
    static const char *const TITLES[] = {
        QT_TRANSLATE_NOOP("cUICommonTr", "LF"), QT_TRANSLATE_NOOP("cUICommonTr", "LM"), // contract-literal: captions
        QT_TRANSLATE_NOOP("cUICommonTr", "HM"), QT_TRANSLATE_NOOP("cUICommonTr", "HF")}; // contract-literal: captions
    const std::array<cSouthValuePanel *, 4> panels = GetPanels();
    for (size_t band = 0; band < panels.size(); ++band)
    {
        // Index, caption and mode run in step: index 2 is "HM" with PEQ_BAND_3, which the panel
        // turns back into band 2. Reordering the captions alone would put them over the wrong
        // bands.
        panels[band]->Init(mViewIndex, cSinglePEQWidget::ePEQModes(cSinglePEQWidget::PEQ_BAND_1 + int(band)),
                           QCoreApplication::translate("cUICommonTr", TITLES[band]));
        panels[band]->SetFont(cTouchScreenFontManager::Instance()->mPanelTitleStyle);
    }
    CreateOverlays();
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::ChannelChanged, this, &cSouthValueView::ChangeChannel);
    // The signal tells only of later changes, so the channel already selected is applied by hand.
    ChangeChannel(holder->GetSelectedChannel());
}

void cSouthValueView::CreateOverlays()
{
    using namespace SouthValueViewDetail;
    const double factor = cScreenScaling::GetScalingFactor();
    // The size is read once, at this point of construction, and the overhang is added in design
    // pixels: a view 300 high gives overlays 303 high before scaling.
    const QRect place(pos(), QSize(width(), height() + OVERLAY_OVERHANG));
    const QSize icon(qRound(ICON_WIDTH * factor), qRound(ICON_HEIGHT * factor));
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    // One overlay per target, since a channel's PEQ may be its own or that of an FX unit. The loop
    // runs over mCopyPasteReset, so this list needs at least as many entries as that array.
    const eCopyPasteResetTarget targets[] = {CPR_TARGET_PEQ, CPR_TARGET_FX_PEQ};
    for (size_t i = 0; i < mCopyPasteReset.size(); ++i)
    {
        auto *overlay =
            new cCPRHighlightWidget(this, eCopyPasteResetTarget(0), QString(), QString(), QColor(0, 0, 0, 0));
        // The constructor got a placeholder target of 0; the real one is set here, before the
        // overlay is connected to the manager.
        overlay->SetTarget(targets[i]);
        overlay->setGeometry(place);
        // Scaling comes after setGeometry, as the rectangle is in design pixels. The icon size has
        // had the factor applied already.
        cQVTScreenScaling::ScaleWidget(overlay);
        overlay->SetIndicatorIconSize(icon);
        overlay->setObjectName(QStringLiteral("CPRHighlightWidget"));
        // Without the manager (a screen under test) the overlay stays idle.
        if (holder->GetCopyPasteResetManager() != nullptr)
            overlay->ConnectToCopyPasteResetManager();
        mCopyPasteReset[i] = overlay;
    }
    mListen = new cListenHighlightWidget(this, eMonitorSourcePoint(0), tr("Listen"));
    mListen->SetMonitorSourcePoint(MONITOR_PEQ);
    mListen->setGeometry(place);
    cQVTScreenScaling::ScaleWidget(mListen);
    mListen->SetIndicatorIconSize(icon);
    // As with the other overlays, no manager means no connection.
    if (holder->GetUIListenManager() != nullptr)
        mListen->ConnectToListenManager();
}

void cSouthValueView::ChangeChannel(cChannel *Channel)
{
    // No channel counts as a channel without a PEQ, and the null test comes first so that the
    // others are not reached. Either kind of PEQ is enough, which matches the two copy/paste/reset
    // targets.
    const bool shown = Channel != nullptr && (Channel->HasPEQ() || Channel->HasFXUnitPEQ());
    // Only the panels are shown or hidden here; the overlays are left to their managers.
    for (cSouthValuePanel *panel : GetPanels())
        panel->setVisible(shown);
}
