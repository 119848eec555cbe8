// The highlight overlay, the copy/paste/reset and listen highlights and
// the preamp model watcher, rendered offscreen at factor 1 with a real UI
// user profile manager whose permissions each case sets: what a user sees
// (texts, colours in a grabbed image, what shows) and what a press reports.
#include "JTNet/Core/JTNetMessage.h"
#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/CopyPasteResetProtocol.h"
#include "QVTCommon/Protocol/MonitorManagerProtocol.h"
#include "QVTCommon/Protocol/PreampOptionsFormProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/CPRHighlightWidget.h"
#include "QVTQtGUIComponents/ListenHighlightBackEnd.h"
#include "QVTQtGUIComponents/ListenHighlightWidget.h"
#include "QVTQtGUIComponents/PreampModelTypeWatcher.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "Support/CoreHarness.h"
#include "Support/PermissionProfiles.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace HighlightWidgetsTestDetail
{
// Drives the highlight widgets, the listen back end and the preamp watcher without their managers:
// a test calls the methods a manager would call and then reads visibility, colour, pixels or
// signals. Two pieces of shared state steer the results, the refused permissions in mProfiles and
// the selected channel in the global holder. Both are set before the call that shows a highlight,
// because that call is where they are judged. The two permission tables go straight to the static
// check functions, while the watcher cases post messages to a net object and run the Qt events.
// TearDown empties the holder's selection so that no channel of a finished test stays there.
class HighlightWidgets : public testing::Test
{
protected:
    void SetUp() override
    {
        cProjectFontManager::Init(1.0f);
        // The sizes and pixel positions checked below hold at factor 1, and the factor is global,
        // so it is set for each test.
        cScreenScaling::SetScalingFactor(1.0);
        // The name turns up in the object names of child highlights, which the first test
        // compares.
        mScreen.setObjectName(QStringLiteral("Screen"));
        mScreen.resize(400, 300);
        mScreen.show();
        {
            cSyscallPollLocker lock;
            mProfiles = std::make_unique<cPermissionProfiles>();
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    void TearDown() override
    {
        // The channels are members of this fixture while the holder is a singleton, so its pointer
        // has to go before they do.
        cUIManagerHolder::Instance()->SetSelectedChannel(nullptr);
        mProfiles.reset();
    }
    static void Select(cChannel *channel) { cUIManagerHolder::Instance()->SetSelectedChannel(channel); }
    QColor PixelAt(QWidget *widget, QPoint point)
    {
        return widget->grab().toImage().pixelColor(point);
    }

    cCoreRunner mCore;
    QWidget mScreen;
    std::unique_ptr<cPermissionProfiles> mProfiles;
    // One channel for each column of the permission tables: input, mix, FX return and DCA. The
    // strip type in the key and the channel kind are passed separately, and some strip types are
    // plain numbers cast to the enum.
    cChannel mInput{sChannelStripKey{INPUT_CHANNEL, 6}, cChannel::INPUT_KIND};
    cChannel mMix{sChannelStripKey{eChannelStripType(4), 1}, cChannel::MIX_KIND};
    cChannel mFXReturn{sChannelStripKey{eChannelStripType(12), 0}, cChannel::FX_RETURN_KIND};
    cChannel mDCA{sChannelStripKey{eChannelStripType(13), 0}, cChannel::DCA_KIND};
};

TEST_F(HighlightWidgets, TheOverlayIsNamedLaidOutAndColouredAsBuilt)
{
    // The object name is put together from the text and the parent's object name; a widget without
    // a parent, like the next one, gets NULL in its place.
    cHighlightWidget widget(&mScreen, QStringLiteral("Copy"), QString(), QColor(0, 100, 200, 100), true, true);
    EXPECT_EQ(widget.objectName(), "HighlightWidget T:\"Copy\" P:\"Screen\"");
    cHighlightWidget orphan(nullptr, QStringLiteral("X"), QString(), QColor(1, 2, 3, 4), true, false);
    EXPECT_EQ(orphan.objectName(), "HighlightWidget T:\"X\" P:\"NULL\"");
    EXPECT_EQ(widget.GetBorderLineWidth(), 2);
    EXPECT_EQ(widget.GetBorderColour(), QColor(0, 100, 200));
    EXPECT_EQ(widget.GetTextDisplay()->size(), QSize(200, 30));
    EXPECT_EQ(widget.GetText(), "Copy");
    EXPECT_EQ(widget.GetIconSize(), QSize(480, 80));
    // In a 300 by 200 widget the text starts at (300 - 200) / 2 = 50 and at 100 - 30 = 70. The
    // icon is wider than the widget, so its left edge is negative: (300 - 480) / 2 = -90, with its
    // top at 100.
    widget.setGeometry(0, 0, 300, 200);
    widget.show();
    // The text's bottom at half the height, the icon centred below it.
    EXPECT_EQ(widget.GetTextDisplay()->geometry(), QRect(50, 70, 200, 30));
    EXPECT_EQ(widget.GetIconWidget()->geometry(), QRect(-90, 100, 480, 80));

    // One call updates three colours: the fill as given, the highlight with the same red, green
    // and blue at alpha 240, and the border at full alpha. Highlight then switches the fill
    // between the first two and back.
    widget.UpdateColour(QColor(46, 204, 113, 200));
    EXPECT_EQ(widget.GetColour(), QColor(46, 204, 113, 200));
    EXPECT_EQ(widget.GetHighlightColour(), QColor(46, 204, 113, 240));
    EXPECT_EQ(widget.GetBorderColour(), QColor(46, 204, 113));
    widget.Highlight(true);
    EXPECT_EQ(widget.GetColour(), QColor(46, 204, 113, 240));
    widget.Highlight(false);
    EXPECT_EQ(widget.GetColour(), QColor(46, 204, 113, 200));
}

TEST_F(HighlightWidgets, APressBrightensAWidgetThatChangesOnRelease)
{
    // A fill alpha to start from, whether the widget changes on release, and the alpha expected
    // while the button is down.
    struct sCase
    {
        int mAlpha;
        bool mOnRelease;
        int mAfterPress;
    };
    // The press adds 65 to the alpha, capped at 255: 100 gives 165, 190 gives exactly 255, and 191
    // would give 256 and stays at 255. Without change on release the alpha is left at 100.
    for (const sCase &c : {sCase{100, true, 165}, sCase{191, true, 255}, sCase{190, true, 255}, sCase{100, false, 100}})
    {
        cHighlightWidget widget(&mScreen, QString(), QString(), QColor(10, 20, 30, c.mAlpha), true, c.mOnRelease);
        widget.setGeometry(0, 0, 100, 100);
        widget.show();
        QSignalSpy released(&widget, &cColouredWidget::Released);
        QTest::mousePress(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        // Read between press and release, as the brightening belongs to the held button.
        EXPECT_EQ(widget.GetAlpha(), c.mAfterPress) << c.mAlpha;
        QTest::mouseRelease(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        // Released is signalled once in both modes, not just by widgets that brighten.
        EXPECT_EQ(released.count(), 1);
    }
}

// The border follows the outline the fill takes: a corner rounded by the
// larger radius leaves its tip bare, and a square widget a square frame
// right into its corners.
TEST_F(HighlightWidgets, TheBorderFollowsTheCornersTheFillTakes)
{
    // Two radii, the flags that choose between them for the corners, and whether the pixel at the
    // corner's tip should carry the border colour.
    struct sCase
    {
        int mFirstRadius;
        int mSecondRadius;
        int mCornerFlags;
        bool mTipPainted;
    };
    const QColor colour(0, 100, 200, 100);
    // In the first and last case the radius of 10 is the one in force: it is the first radius with
    // flags 15 and the second with flags 0. Swapping the roles of the two radii would give the
    // corner the 3 and fill its tip.
    for (const sCase &c : {sCase{10, 3, 15, false}, sCase{0, 0, 0, true}, sCase{3, 10, 0, false}})
    {
        cHighlightWidget widget(nullptr, QString(), QString(), colour, true, false);
        widget.SetCornerRadius(c.mFirstRadius, c.mSecondRadius);
        widget.SetRoundedCornerFlags(c.mCornerFlags);
        widget.resize(100, 60);
        // The image starts transparent and the widget is rendered without its window background,
        // so a pixel that was not painted keeps alpha 0 and can be told from a painted one.
        QImage image(widget.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        const QColor tip = image.pixelColor(1, 1);
        // The middle of the top edge is away from the corners, so the border has to be there in
        // every case.
        const QColor border = image.pixelColor(50, 0);
        EXPECT_EQ(border, QColor(0, 100, 200)) << c.mCornerFlags;
        // The bare tip is tested with a limit, not for zero, which leaves room for a soft edge; 60
        // is still below the fill's own alpha of 100.
        if (c.mTipPainted)
            EXPECT_EQ(tip, QColor(0, 100, 200)) << c.mFirstRadius;
        else
            EXPECT_LT(tip.alpha(), 60) << c.mCornerFlags;
    }
}

// Permission by target group and channel kind: the right each needs on an
// input, a mix, an FX return and a DCA (-1: none).
TEST_F(HighlightWidgets, TheCopyPasteResetPermissionTable)
{
    // One target and the permission number it needs on the four channel kinds, in the order of the
    // kinds array below.
    struct sRow
    {
        eCopyPasteResetTarget mTarget;
        int mNeeds[4];
    };
    // Reading a row: the PEQ needs 12 on an input, 18 on a mix, 26 on an FX return and nothing on
    // a DCA. A new row has to keep that column order.
    const sRow rows[] = {
        {CPR_TARGET_CHANNEL, {-1, -1, -1, -1}},          {CPR_TARGET_PREAMP, {10, 17, -1, -1}},
        {CPR_TARGET_TRIM, {11, -1, -1, -1}},             {CPR_TARGET_STEREO_IMAGE, {10, -1, -1, -1}},
        {CPR_TARGET_HPF, {12, -1, -1, -1}},              {CPR_TARGET_GATE, {13, 20, -1, -1}},
        {CPR_TARGET_COMPRESSOR, {13, 20, -1, -1}},       {CPR_TARGET_PEQ, {12, 18, 26, -1}},
        {CPR_TARGET_FX_PEQ, {12, 18, 26, -1}},           {eCopyPasteResetTarget(29), {47, 47, 47, 47}},
        {eCopyPasteResetTarget(19), {-1, 19, -1, -1}},   {eCopyPasteResetTarget(40), {-1, 19, -1, -1}},
        {CPR_TARGET_DYNAMICS_INSERT_A, {-1, -1, -1, -1}},
    };
    cChannel *kinds[] = {&mInput, &mMix, &mFXReturn, &mDCA};
    for (const sRow &row : rows)
        for (int kind = 0; kind < 4; ++kind)
        {
            const int needed = row.mNeeds[kind];
            // Refuse replaces the earlier set and does not add to it, so an empty list gives back
            // everything the previous round took away.
            mProfiles->Refuse({});
            EXPECT_TRUE(cCPRHighlightWidget::UserHasPermissionForTarget(kinds[kind], row.mTarget))
                << row.mTarget << " kind " << kind;
            // Where no permission is needed there is nothing to refuse, and being allowed is the
            // whole check.
            if (needed < 0)
                continue;
            // Refusing this single number and nothing else shows that it is the one that decides.
            mProfiles->Refuse({needed});
            EXPECT_FALSE(cCPRHighlightWidget::UserHasPermissionForTarget(kinds[kind], row.mTarget))
                << row.mTarget << " kind " << kind;
        }
    // Always allowed, with or without a channel; traced refusals.
    mProfiles->Refuse({10, 11, 12, 13, 17, 18, 19, 20, 26, 47});
    EXPECT_TRUE(cCPRHighlightWidget::UserHasPermissionForTarget(nullptr, CPR_TARGET_METERING_BALLISTICS));
    EXPECT_TRUE(cCPRHighlightWidget::UserHasPermissionForTarget(nullptr, CPR_TARGET_SCENE_STORE_UNDO));
    // The channel target needs no permission on the four kinds in the table, so it is the missing
    // channel that refuses it here.
    EXPECT_FALSE(cCPRHighlightWidget::UserHasPermissionForTarget(nullptr, CPR_TARGET_CHANNEL));
    // Made after the table so that the count covers just the unknown target 43, which is refused
    // with a trace.
    cTraceCollector traces;
    EXPECT_FALSE(cCPRHighlightWidget::UserHasPermissionForTarget(&mInput, eCopyPasteResetTarget(43)));
    EXPECT_EQ(traces.Count("Unkown eCopyPasteResetTarget type: 43"), 1);
}

TEST_F(HighlightWidgets, ACopyPasteResetHighlightShowsOnlyWhereItMayAndTheTaskAllows)
{
    cCPRHighlightWidget gate(&mScreen, CPR_TARGET_GATE, QString(), QString(), QColor(0, 0, 0, 0));
    cCPRHighlightWidget compressor(&mScreen, CPR_TARGET_COMPRESSOR, QString(), QString(), QColor(0, 0, 0, 0));
    cCPRHighlightWidget gain(&mScreen, eCopyPasteResetTarget(15), QString(), QString(), QColor(0, 0, 0, 0));
    // These two flags bar the highlight from the copy and paste tasks and leave reset open to it.
    gain.mNoCopy = true;
    gain.mNoPaste = true;
    // On an input both gate and compressor need 13; on a mix they need 20, which is still held.
    mProfiles->Refuse({13});
    // SetVisible judges by the selected channel, so the selection has to come before it.
    Select(&mInput);
    gate.SetVisible(true, CPR_TASK_COPY);
    EXPECT_FALSE(gate.isVisible()) << "no Dynamics";
    Select(&mMix);
    compressor.SetVisible(true, CPR_TASK_COPY);
    EXPECT_TRUE(compressor.isVisible()) << "Compressor held";
    // The permission for a mix is held, as the compressor just showed, so it is a second test,
    // whether the channel has a gate, that keeps this hidden.
    gate.SetVisible(true, CPR_TASK_COPY);
    EXPECT_FALSE(gate.isVisible()) << "a mix has no gate";

    Select(&mInput);
    for (eCopyPasteResetTask task : {CPR_TASK_COPY, CPR_TASK_PASTE})
    {
        gain.SetVisible(true, task);
        EXPECT_FALSE(gain.isVisible()) << task;
    }
    gain.SetVisible(true, CPR_TASK_RESET);
    EXPECT_TRUE(gain.isVisible());
    // Disabled, or frozen: nothing shows it.
    gain.hide();
    // It was hidden just before, so staying hidden shows that neither of the two ways of showing
    // it works on a disabled widget.
    gain.setEnabled(false);
    gain.SetVisible(true, CPR_TASK_RESET);
    gain.SetVisibleIfMatchingTarget(eCopyPasteResetTarget(15));
    EXPECT_FALSE(gain.isVisible());
    gain.setEnabled(true);
    // Enabled again first, so that the freeze alone is what holds it back.
    gain.SetIgnoreVisibilityChanges(true);
    gain.SetVisible(true, CPR_TASK_RESET);
    EXPECT_FALSE(gain.isVisible());
}

TEST_F(HighlightWidgets, WithoutASelectedChannelAnUnlockedHighlightHidesAndReportsNothing)
{
    cCPRHighlightWidget peq(&mScreen, CPR_TARGET_PEQ, QString(), QString(), QColor(0, 0, 0, 0));
    cCPRHighlightWidget undo(&mScreen, CPR_TARGET_SCENE_STORE_UNDO, QString(), QString(), QColor(0, 0, 0, 0));
    peq.setGeometry(0, 0, 100, 100);
    // Shown by hand so that the later false proves SetVisible hid it, and not that it had never
    // been shown.
    peq.show();
    peq.SetVisible(true, CPR_TASK_RESET);
    undo.SetVisible(true, CPR_TASK_RESET);
    EXPECT_FALSE(peq.isVisible());
    EXPECT_TRUE(undo.isVisible());
    // Shown again to take a press; with no selected channel there is no key to report, so the
    // signal must not come.
    peq.show();
    std::vector<sChannelStripKey> pressed;
    QObject::connect(&peq, &cCPRHighlightWidget::MousePressed,
                     [&pressed](eCopyPasteResetTarget, sChannelStripKey key) { pressed.push_back(key); });
    QTest::mouseClick(&peq, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_EQ(pressed.size(), 0u);
    // The target matches and the unused key stands for no channel, yet that must not count as a
    // match.
    peq.HighlightIfMatchingTargetAndChannel(CPR_TARGET_PEQ, UNUSED_CHANNEL_KEY);
    EXPECT_FALSE(peq.IsHighlighted());

    // A locked highlight judges by its own channel and reports it.
    peq.SetChannelLocked(mFXReturn.GetChannelStripKey());
    // There is still no selected channel, so the key reported now can only come from the lock.
    QTest::mouseClick(&peq, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_EQ(pressed[0], mFXReturn.GetChannelStripKey());
    peq.HighlightIfMatchingTargetAndChannel(CPR_TARGET_PEQ, mFXReturn.GetChannelStripKey());
    EXPECT_TRUE(peq.IsHighlighted());
}

TEST_F(HighlightWidgets, TheListenPermissionTable)
{
    struct sRow
    {
        // A listen point and its four permission numbers, in the same column order as the
        // copy/paste/reset table.
        eMonitorSourcePoint mPoint;
        int mNeeds[4];
    };
    // The graphic EQ needs a permission on a mix alone, and the last two points need none on any
    // of the four kinds.
    const sRow rows[] = {
        {MONITOR_HPF, {12, -1, -1, -1}},  {MONITOR_PREAMP, {10, 17, -1, -1}}, {MONITOR_TRIM, {11, -1, -1, -1}},
        {MONITOR_GATE, {13, 20, -1, -1}}, {MONITOR_COMP, {13, 20, -1, -1}},   {MONITOR_PEQ, {12, 18, 26, -1}},
        {MONITOR_GEQ, {-1, 19, -1, -1}},  {MONITOR_FX_POINT_2, {-1, -1, -1, -1}},
        {MONITOR_DYNEQ_BAND_4, {-1, -1, -1, -1}},
    };
    cChannel *kinds[] = {&mInput, &mMix, &mFXReturn, &mDCA};
    for (const sRow &row : rows)
        for (int kind = 0; kind < 4; ++kind)
        {
            mProfiles->Refuse({});
            EXPECT_TRUE(cListenHighlightWidget::UserHasPermissionsForSourcePoint(kinds[kind], row.mPoint))
                << row.mPoint << " kind " << kind;
            if (row.mNeeds[kind] < 0)
                continue;
            // As above, one refused number at a time, so that a point tied to the wrong permission
            // would show.
            mProfiles->Refuse({row.mNeeds[kind]});
            EXPECT_FALSE(cListenHighlightWidget::UserHasPermissionsForSourcePoint(kinds[kind], row.mPoint))
                << row.mPoint << " kind " << kind;
        }
    // The last round of the loop refused nothing, so the two refusals below come from the points
    // themselves. Both are traced, and the collector starts late enough to count just these two.
    cTraceCollector traces;
    EXPECT_FALSE(cListenHighlightWidget::UserHasPermissionsForSourcePoint(&mInput, MONITOR_INSERT_RETURN));
    EXPECT_FALSE(cListenHighlightWidget::UserHasPermissionsForSourcePoint(&mInput, MONITOR_OFF));
    EXPECT_EQ(traces.Count("Unkown eMonitorSourcePoint type"), 2);
}

TEST_F(HighlightWidgets, TheListenedOverlayTurnsFaintAndLetsTouchesThrough)
{
    // ChannelChanged is not called in this test; the overlays have the selected channel to go by,
    // so it is set before they are made.
    Select(&mInput);
    cListenHighlightWidget peq(&mScreen, MONITOR_PEQ, QStringLiteral("Listen"));
    peq.setGeometry(0, 0, 300, 200);
    peq.ListenSwitchStatusChanged(true);
    ASSERT_TRUE(peq.isVisible());
    EXPECT_EQ(peq.GetText(), "Listen");
    EXPECT_EQ(peq.GetIconName(), "LISTEN_INDICATOR_ICON");
    const QImage plain = peq.grab().toImage();
    plain.save(QStringLiteral("/tmp/hlshots/listen.png"));
    // Amber over the screen's background, and an opaque amber border.
    const QColor fill = plain.pixelColor(150, 20);
    // At alpha 200 amber's blue of 50 contributes about 39 and the background at most 55, so the
    // sum stays near 94 or less, well below 120. A red above 240 needs a light background as well.
    EXPECT_GT(fill.red(), 240);
    EXPECT_LT(fill.blue(), 120);
    EXPECT_EQ(plain.pixelColor(150, 0).rgb(), QColor(255, 180, 50).rgb());

    // Point and channel both match, so the overlay becomes the one listened to: alpha drops from
    // 200 to 40 and the border widens to 3.
    peq.HighlightIfMatchingSourceAndChannel(MONITOR_PEQ, mInput.GetChannelStripKey(), 0);
    ASSERT_TRUE(peq.IsHighlighted());
    EXPECT_EQ(peq.GetColour(), QColor(255, 180, 50, 40));
    EXPECT_EQ(peq.GetBorderLineWidth(), 3);
    EXPECT_FALSE(peq.GetTextDisplay()->isVisible());
    EXPECT_FALSE(peq.GetIconWidget()->isVisible());
    // With this attribute Qt hands mouse events to the widgets beneath, so the controls under the
    // overlay can be used while listening.
    EXPECT_TRUE(peq.testAttribute(Qt::WA_TransparentForMouseEvents));
    const QImage listened = peq.grab().toImage();
    listened.save(QStringLiteral("/tmp/hlshots/listened.png"));
    // At alpha 40 the amber adds only about 8 to the blue, so a value above 180 has to come from
    // the background.
    EXPECT_GT(listened.pixelColor(150, 20).blue(), 180) << "faint: the background shows through";
    EXPECT_EQ(listened.pixelColor(150, 1).rgb(), QColor(255, 180, 50).rgb()) << "the wider border";

    // Listen off: a highlighted overlay stays, the others go; a request for
    // off hides it.
    cListenHighlightWidget gate(&mScreen, MONITOR_GATE, QStringLiteral("Listen"));
    gate.ListenSwitchStatusChanged(true);
    EXPECT_TRUE(gate.isVisible());
    peq.ListenSwitchStatusChanged(false);
    gate.ListenSwitchStatusChanged(false);
    EXPECT_TRUE(peq.isVisible());
    EXPECT_FALSE(gate.isVisible());
    // This ends the highlight as well as hiding the overlay, although the listen key was already
    // off.
    peq.HighlightIfMatchingSourceAndChannel(MONITOR_OFF, UNUSED_CHANNEL_KEY, 0);
    EXPECT_FALSE(peq.isVisible());
    EXPECT_FALSE(peq.IsHighlighted());
}

TEST_F(HighlightWidgets, ListenOverlaysFollowPermissionPresenceAndTheChannel)
{
    mProfiles->Refuse({13});
    cListenHighlightWidget gate(&mScreen, MONITOR_GATE, QStringLiteral("Listen"));
    cListenHighlightWidget peq(&mScreen, MONITOR_PEQ, QStringLiteral("Listen"));
    cListenHighlightWidget insert(&mScreen, MONITOR_INSERT_RETURN, QStringLiteral("Listen"));
    // The channel is given to each overlay directly here, and nothing is selected in the holder.
    gate.ChannelChanged(&mInput);
    peq.ChannelChanged(&mInput);
    insert.ChannelChanged(&mInput);
    for (cListenHighlightWidget *overlay : {&gate, &peq, &insert})
        overlay->ListenSwitchStatusChanged(true);
    EXPECT_FALSE(gate.isVisible()) << "no Dynamics";
    EXPECT_TRUE(peq.isVisible());
    EXPECT_FALSE(insert.isVisible());
    // The insert return is refused by the permission check, so the listen key does not show it;
    // being listened to does.
    insert.HighlightIfMatchingSourceAndChannel(MONITOR_INSERT_RETURN, mInput.GetChannelStripKey(), 0);
    EXPECT_TRUE(insert.isVisible()) << "only while listened to";

    // A mix without processing has no PEQ: the overlay goes.
    cChannel plain{sChannelStripKey{eChannelStripType(8), 0}, cChannel::DCA_KIND};
    // The listen key is still on, so a change of channel is enough to hide the overlay and, with
    // the mix, to bring it back.
    peq.ChannelChanged(&plain);
    EXPECT_FALSE(peq.isVisible());
    peq.ChannelChanged(&mMix);
    EXPECT_TRUE(peq.isVisible());

    // Frozen: listen on and highlight requests change nothing.
    gate.SetIgnoreVisibilityChanges(true);
    // The permission is given back so that the freeze is the only thing left to keep the gate
    // hidden.
    mProfiles->Refuse({});
    gate.ListenSwitchStatusChanged(true);
    gate.HighlightIfMatchingSourceAndChannel(MONITOR_GATE, mInput.GetChannelStripKey(), 0);
    EXPECT_FALSE(gate.isVisible());
    EXPECT_FALSE(gate.IsHighlighted());
}

TEST_F(HighlightWidgets, TheListenBackEndIgnoresANullSenderAndPressesWhileHighlighted)
{
    cListenHighlightBackEnd backEnd;
    EXPECT_EQ(backEnd.GetText(), "Listen");
    EXPECT_EQ(backEnd.GetIconStyle(), "LISTEN_INDICATOR_ICON");
    EXPECT_EQ(backEnd.GetBorderColour(), QColor(255, 180, 50, 255));
    EXPECT_EQ(backEnd.GetCornerRadius(), 3);
    // A null sender has to be harmless, and the steps after it show that the back end still works.
    backEnd.forceRelease(nullptr);
    backEnd.setSourcePoint(MONITOR_GATE);
    backEnd.setChannel(&mInput);
    mProfiles->Refuse({13});
    backEnd.ListenSwitchStatusChanged(true);
    EXPECT_FALSE(backEnd.GetVisible());
    mProfiles->Refuse({});
    // Giving the permission back is not enough by itself: it is judged when the status is
    // reported, even if the key was already on.
    backEnd.ListenSwitchStatusChanged(true);
    EXPECT_TRUE(backEnd.GetVisible());
    int pressed = 0;
    QObject::connect(&backEnd, &cListenHighlightBackEnd::MousePressed,
                     [&pressed](eMonitorSourcePoint, sChannelStripKey) { ++pressed; });
    backEnd.mousePressed();
    EXPECT_EQ(pressed, 1);
    // The press brings the fill to full alpha and no release follows, so the highlight below
    // starts from the pressed state.
    EXPECT_EQ(backEnd.GetColour(), QColor(255, 180, 50, 255));
    backEnd.HighlightIfMatchingSourceAndChannel(MONITOR_GATE, mInput.GetChannelStripKey());
    EXPECT_TRUE(backEnd.IsHighlighted());
    EXPECT_FALSE(backEnd.GetTextVisible());
    EXPECT_EQ(backEnd.GetBorderWidth(), 3.0);
    // The count stays at 1: while highlighted the back end does not report a press.
    backEnd.mousePressed();
    EXPECT_EQ(pressed, 1);
}

TEST_F(HighlightWidgets, TheWatcherSignalsOnlyChangesAndDropsAnEmptyMessage)
{
    // Declared outside the block so that the watcher outlives the lock under which it is made.
    tNetObjectPtr<cPreampModelTypeWatcher> watcher;
    {
        cSyscallPollLocker lock;
        watcher = MakeNetObject<cPreampModelTypeWatcher>(PreampOptionsFormProtocol::MODEL_WATCHER_NAME, nullptr);
    }
    QSignalSpy changed(watcher.get(), &cPreampModelTypeWatcher::preampModelTypeChanged);
    // Four messages give two signals: 0 is the mode the watcher starts with, the first 1 is a
    // change, the repeated 1 is not, and 2 is a change.
    for (UBYTE mode : {0, 1, 1, 2})
        ASSERT_TRUE(cCoreRunner::Post(watcher->GetHandle(), 0x1000, {mode}));
    // The signals are counted after the Qt events have run, since they may still be waiting in the
    // queue.
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(watcher->property("preampModelType").toInt(), 2);
    cTraceCollector traces;
    ASSERT_TRUE(cCoreRunner::Post(watcher->GetHandle(), 0x1000, {}));
    // The mode of 2 from before is kept: a message without a payload must not be read as mode 0.
    EXPECT_EQ(watcher->GetPreampModelType(), cPreampModelTypeWatcher::PREAMP_MODEL_SINGLE_STAGE_VALVE);
    EXPECT_GE(traces.Count(""), 1) << "the empty message is traced";
    // Events run again before counting, so that a signal wrongly raised by the empty message would
    // be seen.
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 2);
}

// The preamp model keeps a mode above 2 and reports it: the watcher hands it
// on as it came, and the screens, which know modes 1 and 2 only, show no model.
TEST_F(HighlightWidgets, TheWatcherHandsOnAModeAboveTheKnownOnes)
{
    tNetObjectPtr<cPreampModelTypeWatcher> watcher;
    {
        cSyscallPollLocker lock;
        watcher = MakeNetObject<cPreampModelTypeWatcher>(PreampOptionsFormProtocol::MODEL_WATCHER_NAME, nullptr);
    }
    QSignalSpy changed(watcher.get(), &cPreampModelTypeWatcher::preampModelTypeChanged);
    // Three different values up to 255, the largest a UBYTE can hold, so each is a change and the
    // final count is 3.
    for (UBYTE mode : {3, 200, 255})
    {
        ASSERT_TRUE(cCoreRunner::Post(watcher->GetHandle(), PreampOptionsFormProtocol::M_MODEL_MODE, {mode}));
        // Read before the Qt events run: the new mode is held as soon as the message has been
        // posted, ahead of the signal count.
        const cPreampModelTypeWatcher::ePreampModelMode held = watcher->GetPreampModelType();
        EXPECT_EQ(int(held), int(mode));
        EXPECT_EQ(watcher->property("preampModelType").toInt(), int(mode));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 3);
}
} // namespace HighlightWidgetsTestDetail
