/*
 * Shows one custom meter layout as rows of meter strips, or a setup hint in their place when no
 * row has an entry. Layouts come from the custom metering client, through its change signal or a
 * fresh read when the mixer or input configuration changes. Both ways end in Rebuild, which stores
 * the layout and asks an idle wait to run Build, where the old strips are cleared and new ones
 * made. Inserting and deleting strips happens under the syscall poll lock, as their meter drivers
 * are fed on the dispatch thread. The editor in the setup popup does not touch the strips: a
 * changed layout is shown once the client signals it.
 */
#include "TouchScreen/Forms/Metering/CustomMeteringForm.h"

#include "JTNet/Core/Syscall.h"
#include "JTNet/Core/SystemBuilder.h"
#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QVTCommon/TouchScreen/UIManagers/CustomMeteringManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/UserProfile/UserPermissions.h"
#include "QVTQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "QVTQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QVTQtGUIComponents/StyledPanel.h"
#include "QVTQtGUIComponents/SystemBuilderIdleWait.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Metering/ChannelMeteringForm.h"
#include "TouchScreen/Forms/Metering/CustomMeteringEditMenu.h"

#include <QElapsedTimer>
#include <QHBoxLayout>

namespace CustomMeteringFormDetail
{
// Design lengths from here to the popup size: each is multiplied by the screen scaling factor
// where it is used.
constexpr int PAGE_MARGIN = 10;
constexpr int PANEL_SIDE_MARGIN = 3;
constexpr int PANEL_TOP_MARGIN = 27;
constexpr int PANEL_BOTTOM_MARGIN = 3;
constexpr int ROWS_MARGIN = 10;
// Top and bottom: a single row sits in the middle of the panel.
constexpr int SINGLE_ROW_MARGIN = 70;
// Equal to STRIP_WIDTH, the least width of a meter strip, so a gap takes as much room as a strip
// at its narrowest.
constexpr int GAP_WIDTH = 27;
constexpr int STRIP_WIDTH = 27;
constexpr int MAIN_METER_WIDTH = 11;
constexpr int HINT_ICON = 50;
constexpr int HINT_SPACING = 4;
// The popup is the editor's size.
constexpr int SETUP_WIDTH = cCustomMeteringEditMenu::DESIGN_WIDTH;
constexpr int SETUP_HEIGHT = cCustomMeteringEditMenu::DESIGN_HEIGHT;
constexpr int SETUP_ALPHA = 190;
// A percentage for QColor::darker: 200 halves the brightness.
constexpr int SETUP_DARKER = 200;
// The longest row a layout carries on the wire.
constexpr int MAX_ENTRIES = 255;
const char *const SETUP_PANEL_STYLE = "POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER";

// Truncates: 27 at a factor of 1.5 gives 40, not 41. The hint icon and the popup size are rounded
// instead.
int Scaled(int length)
{
    return int(length * cScreenScaling::GetScalingFactor());
}

void SetRowMargins(QHBoxLayout *layout, int topAndBottom)
{
    layout->setContentsMargins(Scaled(PANEL_SIDE_MARGIN), Scaled(topAndBottom), Scaled(PANEL_SIDE_MARGIN),
                               Scaled(topAndBottom));
}

// The gap has no parent yet; it gets its place when Build inserts it like any other strip.
cChannelStripWidget *MakeGap()
{
    auto *gap = new cChannelStripWidget(sChannelStripKey{}, cChannelStripWidgetStyles::DefaultStyle());
    gap->SetIsFixedWidthSpacer((unsigned short)Scaled(GAP_WIDTH));
    return gap;
}

// An entry counts whatever its key is, a gap included: a layout of two empty rows gives false, one
// with a single gap in its second row gives true.
bool HasAnyStrip(const QList<QList<sChannelStripKey>> &layout)
{
    for (const QList<sChannelStripKey> &row : layout)
        if (!row.isEmpty())
            return true;
    return false;
}

// Null without a holder or rack or for a unit out of range; the strip then simply does not follow
// a unit. The number is an int so that the sum of two UBYTE counts is range checked before it is
// narrowed: 260 is refused and does not wrap to 4.
cFXUnit *FXUnit(int unit)
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cFXRack *rack = holder != nullptr ? holder->GetFXRack() : nullptr;
    if (rack == nullptr || unit < 0 || unit >= cFXRack::NUMBER_OF_FX_UNITS)
        return nullptr;
    return rack->GetFXUnit(UBYTE(unit));
}
} // namespace CustomMeteringFormDetail

cCustomMeteringForm::cCustomMeteringForm(const cControlData &controlData, const QString &parentName, UBYTE screen,
                                         bool singleRow, bool keepMargins, QWidget *parent)
    : cFormBase(controlData, parent), mScreen(screen), mParentName(parentName), mSingleRow(singleRow),
      mKeepMargins(keepMargins)
{
    SetHelpName(QStringLiteral("CustomMeters"));
    setObjectName(QStringLiteral("CustomMeteringForm %1").arg(int(screen)));
    // The old strips' links may still stand in the builder's queue.
    mRebuildWait = new cSystemBuilderIdleWait([this] { Build(); },
                                              objectName().toStdString() + ": the strips rebuilt anyway", true, this);
    CreateUI();
    // Needs both the idle wait and the widgets of CreateUI, since Build works on the strip layout,
    // the hint and the panel's margins.
    RebuildFromClient();
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        // Queued, so the strips are never replaced from within the client's emit; the slot runs
        // later from this form's event loop with its own copy of the layout.
        if (cCustomMeteringManagerClient *client = holder->GetCustomMeteringManagerClient())
            connect(client, &cCustomMeteringManagerClient::CustomMeteringChanged, this,
                    &cCustomMeteringForm::CustomMeteringChanged, Qt::QueuedConnection);
        else
            TRACE("%s: no custom metering manager client; the page stays empty", qPrintable(objectName()));
        // These signals bring no layout, but the stored one must be built again: the send counts
        // and the existing channels decide which entries become strips, gaps or nothing.
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cCustomMeteringForm::MixerConfigurationChanged);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cCustomMeteringForm::InputConfigurationChanged);
    }
    // In pixels as they stand: the metering screen sizes its pages.
    setGeometry(0, 0, 790, 557);
    CreateSetupMenuPopup();
}

cCustomMeteringForm::~cCustomMeteringForm()
{
    // First of all, so that no waiting Build runs against the strip layout deleted below.
    mRebuildWait->Cancel();
    WaitForSystemBuilder("closing");
    {
        // The strips and their meter drivers go with the layout, while the
        // dispatch thread is held off. Not cleared: a clear makes a new
        // empty row, and the page's parents may be going already.
        cSyscallPollLocker lock;
        delete mStripLayout;
        mStripLayout = nullptr;
    }
    if (mSetupMenu != nullptr && mSetupMenu->IsOpen())
        mSetupMenu->ForceClose();
}

void cCustomMeteringForm::CreateUI()
{
    using namespace CustomMeteringFormDetail;
    const double s = cScreenScaling::GetScalingFactor();
    auto *box = new QHBoxLayout(this);
    box->setContentsMargins(Scaled(PAGE_MARGIN), Scaled(PAGE_MARGIN), Scaled(PAGE_MARGIN), Scaled(PAGE_MARGIN));
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("CustomMeteringPanel"));
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    box->addWidget(mPanel);
    mPanelLayout = new QHBoxLayout(mPanel);
    mPanelLayout->setContentsMargins(Scaled(PANEL_SIDE_MARGIN), Scaled(PANEL_TOP_MARGIN), Scaled(PANEL_SIDE_MARGIN),
                                     Scaled(PANEL_BOTTOM_MARGIN));

    // The strip layout and the hint share the panel with equal stretch; Build shows one and hides
    // the other.
    mStripLayout = new cStripLayoutManager(false, UBYTE(STRIPS_PER_ROW), 0, true, false, false, false, mPanel);
    mStripLayout->setObjectName(QStringLiteral("StripLayout"));
    mPanelLayout->addWidget(mStripLayout, 1);

    auto *icon = new cImageWidget;
    icon->setObjectName(QStringLiteral("HintIcon"));
    const int side = qRound(HINT_ICON * s);
    icon->SetImage(cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::Icon>(
                       QSize(side, side), QStringLiteral("OPTIONS_INDICATOR_ICON")),
                   cImageWidget::FIXED_TO_IMAGE);
    icon->setFixedSize(side, side);
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    mHint = new cLabeledComponent(mPanel);
    mHint->Init(tr("Enter Setup to add meters"), fonts != nullptr ? fonts->mLabelStyle : sFontStyle(), icon,
                Scaled(HINT_SPACING), LABEL_ALIGNMENT_BELOW);
    mHint->setObjectName(QStringLiteral("SetupHint"));
    mHint->hide();
    mPanelLayout->addWidget(mHint, 1, Qt::AlignCenter);
}

// The number shown is one-based: screen 0 is "User 1". The no-break space keeps the word and its
// number on one line.
QString cCustomMeteringForm::GetName(UBYTE screen)
{
    return tr("User%1%2", "%2:Custom meter screen number").arg(QChar(0x00A0)).arg(int(screen) + 1);
}

// Column and row make the name differ for each place in the grid: column 3 of row 1 ends in
// "x3y1".
QString cCustomMeteringForm::GetFullParentName(UBYTE column, UBYTE row) const
{
    return QStringLiteral("%1, %2 x%3y%4").arg(mParentName, GetName()).arg(int(column)).arg(int(row));
}

// The signal covers every layout index; only this page's own leads to a rebuild.
void cCustomMeteringForm::CustomMeteringChanged(QList<QList<sChannelStripKey>> Strips, UBYTE CustomViewIndex)
{
    if (CustomViewIndex != mScreen)
        return;
    Rebuild(Strips);
}

void cCustomMeteringForm::MixerConfigurationChanged()
{
    RebuildFromClient();
}

void cCustomMeteringForm::InputConfigurationChanged()
{
    RebuildFromClient();
}

// Without a client the layout is empty, which brings up the hint.
void cCustomMeteringForm::RebuildFromClient()
{
    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cCustomMeteringManagerClient *client = holder != nullptr ? holder->GetCustomMeteringManagerClient() : nullptr;
    Rebuild(client != nullptr ? client->GetCustomMetering(mScreen) : QList<QList<sChannelStripKey>>());
}

// Blocks the caller, so only the destructor uses it, where the strips must be gone on return;
// rebuilds go through mRebuildWait. After the time limit it traces and returns, and the caller
// carries on. The text in what completes that trace, as in "closing anyway".
void cCustomMeteringForm::WaitForSystemBuilder(const char *what) const
{
    if (gSystemBuilder == nullptr || !gSystemBuilder->IsBusy())
        return;
    // The old strips' links may still stand in the builder's queue. A
    // builder that never comes free must not hold the screen for good.
    QElapsedTimer waited;
    waited.start();
    while (gSystemBuilder->IsBusy())
    {
        if (waited.elapsed() >= BUILDER_WAIT_LIMIT_MS)
        {
            ERR_TRACE("%s: the system builder stayed busy for %d ms; %s anyway", qPrintable(objectName()),
                      BUILDER_WAIT_LIMIT_MS, what);
            return;
        }
        Wait(1);
    }
}

void cCustomMeteringForm::ClearStrips()
{
    // The meter strips' drivers are net objects fed on the dispatch thread:
    // they go while it is held off.
    cSyscallPollLocker lock;
    // Leaves one empty row behind, which is why Build fills row 0 without adding it.
    mStripLayout->Clear();
}

// Has three results: a gap without an FX unit, an entry with a null strip that the caller must
// skip, or a meter strip, with its FX unit if its visibility depends on one.
cCustomMeteringForm::sEntryStrip cCustomMeteringForm::MakeStrip(const sChannelStripKey &key, UBYTE column,
                                                                UBYTE row, UBYTE monoFXSends,
                                                                UBYTE stereoFXSends) const
{
    using namespace CustomMeteringFormDetail;
    const eChannelStripType type = key.mChannelStripType;
    const UBYTE number = key.mChannelStripNumber;
    // Send numbers count from 0: with 4 mono sends, number 4 is beyond the configuration. Such a
    // send becomes a gap and keeps its place in the row, so this test must come before the channel
    // lookup, which would drop an entry without a channel.
    if (type == NO_CHANNEL_STRIP || (type == MONO_FX_SEND_CHANNEL && number >= monoFXSends) ||
        (type == STEREO_FX_SEND_CHANNEL && number >= stereoFXSends))
        return {MakeGap()};

    cUIManagerHolder *holder = cUIManagerHolder::Instance();
    cChannelManager *channels = holder != nullptr ? holder->GetChannelManager() : nullptr;
    if (channels == nullptr || channels->GetChannel(key) == nullptr)
    {
        // Nothing to meter: the strips after it close up.
        TRACE("%s: no channel for strip type %d number %d; left out", qPrintable(objectName()), int(type),
              int(number));
        return {};
    }

    sEntryStrip entry;
    const char *base = "ChannelStripRow%1Column";
    switch (type)
    {
    case MONO_FX_SEND_CHANNEL:
        base = "MonoFXChannelStripRow%1Column";
        entry.mFXUnit = FXUnit(number);
        break;
    case STEREO_FX_SEND_CHANNEL:
        base = "StereoFXChannelStripRow%1Column";
        // Stereo sends use the units after the mono ones: with 4 mono sends, stereo send 1 belongs
        // to unit 5. A return's number is the unit number itself.
        entry.mFXUnit = FXUnit(monoFXSends + number);
        break;
    case FX_RETURN_CHANNEL:
        base = "FXReturnChannelStripRow%1Column";
        entry.mFXUnit = FXUnit(number);
        entry.mFollowsReturn = true;
        break;
    default:
        break;
    }

    const sChannelStripWidgetStyle style = cChannelMeteringForm::MeteredStripStyle();
    auto *strip = new cChannelStripWithMeters(key, GetFullParentName(column, row), *this, nullptr, style,
                                              Scaled(MAIN_METER_WIDTH), nullptr);
    // Only the row goes into the base name; the column is handed over separately.
    strip->SetDynamicName(QString::fromLatin1(base).arg(int(row)), column);
    strip->setMinimumWidth(Scaled(STRIP_WIDTH));
    entry.mStrip = strip;
    return entry;
}

// While this is true, the strips on the screen may still be those of an earlier layout.
bool cCustomMeteringForm::IsRebuildPending() const
{
    return mRebuildWait->IsWaiting();
}

void cCustomMeteringForm::Rebuild(const QList<QList<sChannelStripKey>> &layout)
{
    // Without holding the screen up; the latest layout asked for is built.
    mPendingLayout = layout;
    // The layout must be stored before this call, as Build takes whatever mPendingLayout holds
    // when the wait runs it.
    mRebuildWait->Request();
}

void cCustomMeteringForm::Build()
{
    using namespace CustomMeteringFormDetail;
    // A cheap shared copy; a Rebuild that replaces mPendingLayout cannot change the rows being
    // walked here.
    const QList<QList<sChannelStripKey>> layout = mPendingLayout;
    // Back to the normal margins first, since an earlier single-row build may have left the large
    // ones.
    SetRowMargins(mPanelLayout, ROWS_MARGIN);
    ClearStrips();

    const bool empty = !HasAnyStrip(layout);
    mStripLayout->setVisible(!empty);
    mHint->setVisible(empty);

    const sMixerConfigurationSettings mixer = sRackConfiguration::Current().mMixerConfiguration;
    const UBYTE monoFXSends = mixer.mNumberOfMonoFXSends;
    const UBYTE stereoFXSends = mixer.mNumberOfStereoFXSends;
    // In single-row mode only the first row is built. Otherwise empty rows count too.
    const int rows = mSingleRow && layout.size() > 1 ? 1 : layout.size();
    for (int r = 0; r < rows; ++r)
    {
        const QList<sChannelStripKey> &entries = layout[r];
        if (entries.size() > MAX_ENTRIES)
            ERR_TRACE("%s: row %d holds %d strips; only the first %d are shown", qPrintable(objectName()), r,
                      int(entries.size()), MAX_ENTRIES);
        // Keeps the column within a UBYTE: the highest one used is 254.
        const int count = std::min(int(entries.size()), MAX_ENTRIES);
        for (int c = 0; c < count; ++c)
        {
            // The column counts entries, not strips made: if the second of three entries has no
            // channel, the third is still named and inserted with column 2.
            const sEntryStrip entry = MakeStrip(entries[c], UBYTE(c), UBYTE(r), monoFXSends, stereoFXSends);
            if (entry.mStrip == nullptr)
                continue;
            {
                // Taken for each strip anew, so the dispatch thread is held off only briefly at a
                // time and not for the whole build.
                cSyscallPollLocker lock;
                mStripLayout->InsertStrip(entry.mStrip, UBYTE(r), UBYTE(c));
            }
            if (entry.mFXUnit == nullptr)
                continue;
            // The strip shows while its FX unit uses its send (or return).
            // The strip is in a row by now: shown, it is no window.
            if (entry.mFollowsReturn)
            {
                // The signal only reports later changes, so the present state is set by hand. The
                // strip is the receiver, so Qt drops the connection when the strip is deleted and
                // a rebuild needs no disconnect.
                entry.mStrip->setVisible(entry.mFXUnit->IsFXReturnShort());
                connect(entry.mFXUnit, &cFXUnit::FXReturnIsShort, entry.mStrip, &QWidget::setVisible);
            }
            else
            {
                entry.mStrip->setVisible(entry.mFXUnit->IsFXSendShort());
                connect(entry.mFXUnit, &cFXUnit::FXSendIsShort, entry.mStrip, &QWidget::setVisible);
            }
        }
        // Only between rows: two rows need one call, and a call after the last would leave an
        // empty row.
        if (r + 1 < rows)
            mStripLayout->AddNextRow();
    }
    // Also true for no rows at all. With mKeepMargins a single row keeps the normal margins and is
    // not centred this way.
    if (rows <= 1 && !mKeepMargins)
        SetRowMargins(mPanelLayout, SINGLE_ROW_MARGIN);
}

void cCustomMeteringForm::CreateSetupMenuPopup()
{
    using namespace CustomMeteringFormDetail;
    const double s = cScreenScaling::GetScalingFactor();
    mSetupMenu = new cFormContextMenu(QSize(qRound(SETUP_WIDTH * s), qRound(SETUP_HEIGHT * s)), this,
                                      tr("Custom Meter Setup"), Qt::Vertical,
                                      QColor(0, 0, 255, SETUP_ALPHA).darker(SETUP_DARKER), true);
    SetContextMenu(mSetupMenu);
    mSetupMenu->SetPermission(PERMISSION_1_CONTROL_SETUP);
    mSetupMenu->SetMenuPanelTitle(tr("Setup"));
    mSetupMenu->GetMenuPanel()->SetStyle(QString::fromLatin1(SETUP_PANEL_STYLE));
    mSetupMenu->SetHelpTag(QStringLiteral("CustomMeteringSetup"));

    // Made once and kept in the popup's panel, so the same editor, with its state, serves every
    // opening.
    mEditor = new cCustomMeteringEditMenu(mScreen, *this, mSetupMenu->GetMenuPanel());
    AddChildForm(mEditor);
    // Truncated where the popup is rounded, so the editor is never larger than the popup: at a
    // factor of 1.33 it is 1223 wide in a popup of 1224.
    mEditor->setGeometry(0, 0, int(SETUP_WIDTH * s), int(SETUP_HEIGHT * s));
    mEditor->show();
    // The editor decides whether a touch outside may close the popup.
    mSetupMenu->SetCloseInterface(mEditor);
    // ExternalCloseRequest is overloaded; the empty qOverload picks the one without arguments,
    // which matches the signal.
    connect(mEditor, &cCustomMeteringEditMenu::RequestClose, mSetupMenu,
            qOverload<>(&cFormContextMenu::ExternalCloseRequest));
    // Needed because the editor outlives each closing: it has to forget an accepted close before
    // the popup is opened again.
    connect(mSetupMenu, &cFormContextMenu::Closed, mEditor, &cCustomMeteringEditMenu::HasBeenClosed);
}
