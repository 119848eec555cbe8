// The SIP page's safes: one tab each for the inputs, the FX returns and the
// groups, a grid of safe switches per tab linked to the rack's mixers, and
// the tab dots that tell a tab holds a safe.
#include "TouchScreen/Forms/Setup/Audio/SIPSafeForm.h"

#include "QVTCommon/Protocol/SoloInPlaceProtocol.h"
#include "QVTCommon/Surface/Discovery.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/BlockingWidget.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripAssignWidget.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/TabController.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "QVTQtGUIComponents/TabWidgetStyle.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FontStyle.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QPixmap>

#include <cstdio>
#include <string>

namespace SIPSafeFormSafesDetail
{
// Sizes before scaling; the dot, the spacing and the tile font are multiplied by the screen's
// factor where they are used.
constexpr int DOT_SIZE = 8;
constexpr int TAB_WIDTH = 75;
constexpr int TAB_SPACING = 6;
constexpr int TILE_FONT_PIXELS = 9;

// Takes the address of the font inside the given style, not a copy, so the style's font must
// outlive the look. A style without a font gives a null font pointer.
sTabTextLook Look(const sFontStyle &style)
{
    return {style.mFont != nullptr ? &style.mFont->mFont : nullptr, style.mColour};
}

// Bar "MAIN" with fixed tabs 75 pixels long at any factor, on the grey-blue
// pane.
std::unique_ptr<sTabWidgetStyle> MakeTabStyle()
{
    const cTouchScreenFontManager &fonts = *cTouchScreenFontManager::Instance();
    const double factor = cScreenScaling::GetScalingFactor();
    auto style = std::make_unique<sTabWidgetStyle>();
    style->mStyleName = QStringLiteral("MAIN");
    style->mFirstTabPosition = QStringLiteral("NORMAL_TAB");
    style->mLastTabPosition = QStringLiteral("NORMAL_TAB");
    style->mInactiveText = Look(fonts.mSwitchTextStyle);
    style->mActiveText = Look(fonts.mWhite12TextStyle);
    style->mHighlightedText = Look(fonts.mHighlightYellowStyle);
    style->mTabLength = static_cast<unsigned short>((TAB_WIDTH / factor) * factor);
    style->mTabSpacing = static_cast<unsigned short>(TAB_SPACING * factor);
    style->mBarMargin = 0;
    style->mVariableLength = false;
    style->mOrientation = sTabWidgetStyle::HORIZONTAL;
    style->mPaneStyle = QStringLiteral("TAB_PANE_GREY_BLUE_BACKGROUND_BLUE_BORDER");
    style->mPaneMargin = 0;
    return style;
}

// Drops null and invalid channels and keeps the order of the rest. The layout can then use each
// channel unchecked, and its grid has no gaps.
QList<cChannel *> Present(const QList<cChannel *> &channels)
{
    QList<cChannel *> present;
    for (cChannel *channel : channels)
        if (channel != nullptr && channel->IsValid())
            present.append(channel);
    return present;
}

// Null when there is no holder; the panel makers then work with an empty channel list.
cChannelManager *Channels()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetChannelManager() : nullptr;
}
} // namespace SIPSafeFormSafesDetail

// Builds from the outside in: style, tab widget, tabs with their pages, then the switch panels.
// CreatePanel needs the tab widget's size and a page to put its panel on, so the three calls at
// the end cannot move up.
void cSIPSafeForm::CreateSafesPanel()
{
    using namespace SIPSafeFormSafesDetail;
    const double s = cScreenScaling::GetScalingFactor();
    // Kept in a member because Init below receives only a plain pointer to it.
    mTabStyle = MakeTabStyle();
    mSourceTabs = new cTabWidget(mSafesPanel);
    mSourceTabs->setObjectName(QStringLiteral("SourceTabs"));
    mSourceTabs->setGeometry(int(5 * s), int(30 * s), int(750 * s), int(402 * s));
    mSourceTabs->Init(static_cast<unsigned short>(TAB_BAR_HEIGHT * s), 0, mTabStyle.get());

    const int dotSize = int(DOT_SIZE * s);
    const QPixmap dot = QPixmap::fromImage(cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Icon>(
        QSize(dotSize, dotSize), QStringLiteral("DIRTY_DOT_LIGHT_BLUE")));
    // The names here and the labels below are indexed by eSafePage, so their order must match that
    // enum.
    const char *const pageNames[NUMBER_OF_SAFE_PAGES] = {"InputsTabLinkedWidget", "FXReturnTabLinkedWidget",
                                                         "GroupTabLinkedWidget"};
    const QString labels[NUMBER_OF_SAFE_PAGES] = {tr("Input"), tr("FX Return"), tr("Group")};
    auto *group = new cTabGroup;
    for (int index = 0; index < NUMBER_OF_SAFE_PAGES; ++index)
    {
        sSafePage &page = mPages[size_t(index)];
        page.mPage = new cTabLinkedWidget(mSourceTabs->PageParent());
        page.mPage->setObjectName(QLatin1String(pageNames[index]));
        page.mTab = new cTab(labels[index], page.mPage);
        page.mTab->AddTabDot(dot);
        group->AddTab(page.mTab);
    }
    mSourceTabs->AddTabGroup(group);
    mSourceTabs->ShowTabGroup(group);
    CreateInputsPanel();
    CreateFXReturnPanel();
    CreateGroupPanel();
}

// Also run again by InputConfigurationChanged. Without a channel manager it still makes a panel,
// with no switches and the tab dot off.
void cSIPSafeForm::CreateInputsPanel()
{
    cChannelManager *channels = SIPSafeFormSafesDetail::Channels();
    CreatePanel(INPUT_PAGE, channels != nullptr ? channels->GetVisibleInputChannels() : QList<cChannel *>(),
                InputMixerProtocol::OBJECT_NAME, SoloInPlaceProtocol::INPUT_SAFE_BASE,
                &cSIPSafeForm::InputSafeStateChanged);
}

// Works like CreateInputsPanel, but with the FX return mixer's object, safe parameters and change
// handler.
void cSIPSafeForm::CreateFXReturnPanel()
{
    cChannelManager *channels = SIPSafeFormSafesDetail::Channels();
    CreatePanel(FX_RETURN_PAGE, channels != nullptr ? channels->GetVisibleFXReturnChannels() : QList<cChannel *>(),
                FXReturnMixerProtocol::OBJECT_NAME, SoloInPlaceProtocol::FX_RETURN_SAFE_BASE,
                &cSIPSafeForm::FXReturnSafeStateChanged);
}

void cSIPSafeForm::CreateGroupPanel()
{
    QList<cChannel *> groups;
    // Mono groups come first, then stereo groups, in one continuous grid; both link to the mix
    // mixer.
    if (cChannelManager *channels = SIPSafeFormSafesDetail::Channels())
        groups = channels->GetChannels(MONO_GROUP_CHANNEL) + channels->GetChannels(STEREO_GROUP_CHANNEL);
    CreatePanel(GROUP_PAGE, groups, MixMixerProtocol::OBJECT_NAME,
                SoloInPlaceProtocol::GROUP_SAFE_BASE, &cSIPSafeForm::GroupSafeStateChanged);
}

// Replaces one tab's panel with switches for the given channels. It serves the first build and
// every rebuild; the tab and its page stay, and only the panel and what it contains are renewed.
void cSIPSafeForm::CreatePanel(eSafePage which, const QList<cChannel *> &channels, const char *objectName,
                               UWORD base, void (cSIPSafeForm::*changed)(UBYTE))
{
    sSafePage &page = mPages[size_t(which)];
    // Without a page there is no parent for the panel, so nothing is built.
    if (page.mPage == nullptr)
        return;
    // Emptied before the panel is deleted, so the list never holds pointers to deleted switches.
    page.mSwitches.clear();
    // At once, not later: the new switches register the same names.
    delete page.mPanel;
    const double s = cScreenScaling::GetScalingFactor();
    page.mPanel = new QWidget(page.mPage);
    page.mPanel->setObjectName(QStringLiteral("SIPSafeSwitchPanel"));
    // Sized before the layout call, which centres the grid within these dimensions. At factor 1
    // the panel is 750 wide and 402 - 36 = 366 high.
    page.mPanel->setGeometry(0, 0, mSourceTabs->width(), mSourceTabs->height() - int(TAB_BAR_HEIGHT * s));
    LayoutScaledChannelWidgets(page, SIPSafeFormSafesDetail::Present(channels),
                               cDiscovery::NamePrefix() + objectName, base, changed);
    new cPermissionBlockingWidget(page.mPanel, this, eUserPermissions(AUDIO_SETTINGS_PERMISSION), false);
    // On a rebuild the page may already be visible, and Qt does not by itself show a child added
    // to a visible parent.
    page.mPanel->show();
    // The tab outlives the old panel, so its dot has to be worked out afresh from the new
    // switches.
    UpdateTabDot(page.mTab, page.mSwitches);
}

// Places one tile per channel, row by row, 16 to a row, and gives each its own driver and its link
// to the mixer's safe parameter. The channels must already have passed through Present, as they
// are used here without a null check.
void cSIPSafeForm::LayoutScaledChannelWidgets(sSafePage &page, const QList<cChannel *> &channels,
                                              const std::string &object, UWORD base,
                                              void (cSIPSafeForm::*changed)(UBYTE))
{
    namespace P = SoloInPlaceProtocol;
    using namespace SIPSafeFormSafesDetail;
    const double s = cScreenScaling::GetScalingFactor();
    const int size = int(SWITCH_SIZE * s);
    const int spacing = int(SWITCH_SPACING * s);
    // The tiles' two lines of text are 12 pixels high: a font to fit them.
    if (mTileFont == nullptr)
    {
        // Made on the first call and shared by all three pages and later rebuilds, since every
        // tile style points to this one font.
        const sFontStyle &small = cTouchScreenFontManager::Instance()->mWhite8TextStyle;
        mTileFont = std::make_unique<sFont>();
        mTileFont->mFont = small.mFont != nullptr ? small.mFont->mFont : QFont();
        // QFont does not accept a pixel size of zero or less, hence the lower limit of 1.
        mTileFont->mFont.setPixelSize(qMax(1, int(TILE_FONT_PIXELS * s)));
        mTileColour = small.mColour;
    }
    const sFontStyle tileStyle{mTileFont.get(), mTileColour};
    auto *grid = new QWidget(page.mPanel);
    grid->setObjectName(QStringLiteral("SIPSafeSwitchGrid"));
    int index = 0;
    for (cChannel *channel : channels)
    {
        // Mix outputs are addressed by mix number, other channels by channel number. This number
        // picks the parameter on the mixer and is separate from the strip number used in the
        // driver's name below.
        const UBYTE number = channel->IsMixOutput() ? channel->GetMixNumber() : UBYTE(channel->GetChannelNumber());
        auto *widget = new cChannelStripAssignWidget(QSize(size, size), channel, *this, grid, true, tileStyle,
                                                     tileStyle, true);
        // At factor 1 the step is 43 + 3 = 46 pixels, so index 17 lands in column 1 of row 1, at
        // (46, 46).
        widget->move((index % SWITCHES_PER_ROW) * (size + spacing), (index / SWITCHES_PER_ROW) * (size + spacing));
        widget->mOnColour = QColor(0, 206, 209);
        char name[96];
        std::snprintf(name, sizeof name, P::SAFE_SWITCH_FORMAT, P::SAFE_SWITCH_WORD, channel->GetChannelTypeShortName(),
                      int(channel->GetChannelStripKey().mChannelStripNumber));
        widget->CreateSwitchDriver(name);
        widget->LinkToMixParameter(object, base, number);
        connect(widget, &cChannelStripAssignWidget::SwitchStateChangedSignal, this, changed);
        page.mSwitches.append(widget);
        ++index;
    }
    const int columns = qMin(int(channels.size()), int(SWITCHES_PER_ROW));
    // Rounds up to whole rows: 20 channels give (20 + 15) / 16 = 2.
    const int rows = (int(channels.size()) + SWITCHES_PER_ROW - 1) / SWITCHES_PER_ROW;
    // The last gap is taken off: 16 columns are 16 * 46 - 3 = 733 wide and 8 rows are 365 high,
    // which just fits the panel at factor 1. With no channels the sum is -3, so it is held at 0.
    grid->resize(qMax(0, columns * (size + spacing) - spacing), qMax(0, rows * (size + spacing) - spacing));
    grid->move((page.mPanel->width() - grid->width()) / 2, (page.mPanel->height() - grid->height()) / 2);
}

void cSIPSafeForm::UpdateTabDot(cTab *tab, const QList<cChannelStripAssignWidget *> &switches)
{
    if (tab == nullptr)
        return;
    // Looks through the whole page rather than using the state of the switch that changed, because
    // another safe may still be on when one goes off. An empty list turns the dot off.
    for (const cChannelStripAssignWidget *widget : switches)
        if (widget->GetIsOn())
        {
            tab->SetTabDotActive(0);
            return;
        }
    tab->SetTabDotInactive();
}

// The new state is not needed, as UpdateTabDot reads the switches themselves; the two handlers
// below do the same for their pages.
void cSIPSafeForm::InputSafeStateChanged(UBYTE)
{
    UpdateTabDot(mPages[INPUT_PAGE].mTab, mPages[INPUT_PAGE].mSwitches);
}

void cSIPSafeForm::FXReturnSafeStateChanged(UBYTE)
{
    UpdateTabDot(mPages[FX_RETURN_PAGE].mTab, mPages[FX_RETURN_PAGE].mSwitches);
}

void cSIPSafeForm::GroupSafeStateChanged(UBYTE)
{
    UpdateTabDot(mPages[GROUP_PAGE].mTab, mPages[GROUP_PAGE].mSwitches);
}

void cSIPSafeForm::InputConfigurationChanged()
{
    CreateInputsPanel();
}

// Groups and the number of PAFL buses both depend on the mixer configuration, so the cross is
// checked again along with the new group switches.
void cSIPSafeForm::MixerConfigurationChanged()
{
    CreateGroupPanel();
    UpdatePAFLNumberCross();
}
