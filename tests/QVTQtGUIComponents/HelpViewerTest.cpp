// The help overlay on a real screen: the help file read from and written to
// a temporary help folder, bubbles shown on the layered layout of a host
// widget offscreen, taps and drags through QTest, and the edit mode that a
// marker on a USB drive folder turns on.
#include "QVTQtGUIComponents/HelpViewer.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/ApplicationBase/ServicePaths.h"
#include "QVTCommon/Surface/SettingsSandbox.h"
#include "QVTCommon/Surface/USBHotPlugFileManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIFirmwareVersions.h"
#include "QVTQtGUIComponents/HelpBubble.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace HelpViewerTestDetail
{
// A file that can't be opened gives the text "<missing>", so a comparison tells a missing file
// from an empty one, which gives an empty string.
QString Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
}

// WriteOnly replaces the old content. The result is false when the folder doesn't exist or fewer
// bytes are taken than given. The file is closed on return, so a viewer built afterwards reads the
// full content.
bool Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Gives tag@x in the viewer's own order, so a comparison checks order as well as content. The x is
// the one on screen, after scaling: a file value of 101 at factor 1.5 reads as 152.
QStringList Tags(const cHelpViewer &viewer, bool shownOnly)
{
    QStringList tags;
    for (cHelpBubble *bubble : viewer.GetHelpBubbles())
        if (!shownOnly || bubble->IsShown())
            tags << bubble->GetTag() + QLatin1Char('@') + QString::number(bubble->GetX());
    return tags;
}
} // namespace HelpViewerTestDetail

// Points the process-wide service paths and scaling factor at test values and gives the viewer a
// layered layout to work on. A test writes its help file, and plugs in the drive if it wants edit
// mode, before MakeViewer, because the viewer loads the file while it is being built.
class HelpViewerTest : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        ASSERT_TRUE(mDir.isValid());
        // The factor is global and some tests set it to 1.5, so the old value is kept for
        // TearDown.
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        mOldPaths = GetServicePaths();
        sServicePaths paths = mOldPaths;
        ASSERT_TRUE(QDir(mDir.path()).mkpath(QStringLiteral("Help")));
        // The trailing slash matters: file names are appended to this folder directly.
        mHelpFolder = mDir.path() + QStringLiteral("/Help/");
        paths.mHelpDirectory = mHelpFolder;
        // Relative to the root of the drive. PlugInEditingDrive creates the same path below its
        // drive folder, and the two must stay equal or edit mode stays off.
        paths.mHelpEnableEditFileUSBPath = QStringLiteral("Norvik-Kalix/EnableHelpEdit.dat");
        SetServicePaths(paths);
        mHost = std::make_unique<QWidget>();
        mHost->resize(1024, 768);
        // The host widget owns the layout, so mLayout is valid only as long as mHost lives.
        mLayout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), mHost.get());
        mHost->setLayout(mLayout);
        // Qt reports a child as visible only when its ancestors are shown, and the isVisible
        // checks depend on that.
        mHost->show();
    }
    void TearDown() override
    {
        // The viewer goes first, because it works on the layout that the host deletes along with
        // itself.
        mViewer.reset();
        mHost.reset();
        {
            // The USB manager is released under the same lock it was created under. The inner
            // scope frees the lock before the rest of the teardown.
            cSyscallPollLocker lock;
            mUSB.reset();
        }
        SetServicePaths(mOldPaths);
        cScreenScaling::SetScalingFactor(mFactor);
        cCoreTest::TearDown();
    }

    // Built from the folder chosen in SetUp, not from the current service paths, so it still names
    // the original file after a test has redirected them.
    QString HelpFile() const { return mHelpFolder + QStringLiteral("HelpBubbles.txt"); }
    void WriteHelp(const QByteArray &bytes) { ASSERT_TRUE(HelpViewerTestDetail::Write(HelpFile(), bytes)); }
    // The fixture keeps ownership, so the reference is good until mViewer is reset. Traces of the
    // first load appear during this call, so a collector has to exist before it.
    cHelpViewer &MakeViewer()
    {
        mViewer = std::make_unique<cHelpViewer>(mLayout, nullptr);
        return *mViewer;
    }
    // A drive folder holding the help-editing marker, as the USB manager
    // announces it.
    void PlugInEditingDrive()
    {
        const QString drive = mDir.path() + QStringLiteral("/USB/");
        ASSERT_TRUE(QDir(drive).mkpath(QStringLiteral("Norvik-Kalix")));
        ASSERT_TRUE(HelpViewerTestDetail::Write(drive + QStringLiteral("Norvik-Kalix/EnableHelpEdit.dat"), "1"));
        // Held to the end of the function, so it covers both the creation of the manager and the
        // setting of its locations.
        cSyscallPollLocker lock;
        mUSB = MakeNetObject<cUSBHotPlugFileManager>();
        mUSB->SetUSBFileLocations(mDir.path() + QStringLiteral("/usbpresent"), drive);
    }

    cSettingsSandbox mSettings;
    // The folder is removed when the fixture is destroyed, which is after TearDown has let go of
    // the viewer and the USB manager.
    QTemporaryDir mDir;
    QString mHelpFolder;
    sServicePaths mOldPaths;
    double mFactor = 1.0;
    std::unique_ptr<QWidget> mHost;
    cLayeredWidgetLayout *mLayout = nullptr;
    std::unique_ptr<cHelpViewer> mViewer;
    tNetObjectPtr<cUSBHotPlugFileManager> mUSB;
};

TEST_F(HelpViewerTest, ABadThirdLineKeepsTheFirstTwoBubblesAndEndsHelp)
{
    WriteHelp("A|10|20|30|40|first\nB|11|21|31|41|second\nC|1|2|3|4\nD|1|2|3|4|never\n");
    cTraceCollector traces;
    cHelpViewer &viewer = MakeViewer();
    EXPECT_FALSE(viewer.IsEditMode());
    EXPECT_EQ(HelpViewerTestDetail::Tags(viewer, false), (QStringList{"A@10", "B@11"}));
    EXPECT_EQ(traces.Count(QStringLiteral("Wrong number of fields in line 'C|1|2|3|4'")), 1);
    EXPECT_EQ(traces.Count(QStringLiteral("Unable to parse line 2 of help file '%1'").arg(HelpFile())), 1);

    viewer.Show();
    // The spy is attached after Show, so what it counts comes from the reload alone.
    QSignalSpy off(&viewer, &cHelpViewer::AllHelpTurnedOff);
    viewer.ReloadHelpFile();
    EXPECT_GE(off.count(), 1) << "a load outside edit mode ends help";
}

// One help file with the bubbles expected from it. The content is a QByteArray because one case
// holds a NUL byte in the middle.
struct sLoadCase
{
    const char *name;
    QByteArray file;
    double factor;
    QStringList bubbles; // tag@x
    // When set, this text must be traced exactly once; when empty, no line may be reported as
    // unparsable.
    QString trace;       // "" for none
};

class HelpFileCases : public HelpViewerTest, public testing::WithParamInterface<sLoadCase>
{
};

TEST_P(HelpFileCases, LoadsAsTheFileSays)
{
    const sLoadCase &c = GetParam();
    // Set before the viewer is built, replacing the 1.0 from SetUp, so that the load already runs
    // with the factor of the case.
    cScreenScaling::SetScalingFactor(c.factor);
    WriteHelp(c.file);
    cTraceCollector traces;
    cHelpViewer &viewer = MakeViewer();
    EXPECT_EQ(HelpViewerTestDetail::Tags(viewer, false), c.bubbles);
    if (!c.trace.isEmpty())
        EXPECT_EQ(traces.Count(c.trace), 1) << c.trace.toStdString();
    else
        EXPECT_EQ(traces.Count(QStringLiteral("Unable to parse")), 0);
}

INSTANTIATE_TEST_SUITE_P(
    HelpViewer, HelpFileCases,
    testing::Values(
        sLoadCase{"BlankLinesAreSkippedButCounted", "\n   \nA|1|2|3|4|t\n\t\nbad line\nB|1|2|3|4|t\n", 1.0,
                  {"A@1"}, "Unable to parse line 4 of help file"},
        sLoadCase{"ANonNumericFieldReadsZero", "T||5|abc|7|x\n", 1.0, {"T@0"}, ""},
        sLoadCase{"ValuesAreScaledToTheScreen", "T|101|0|0|0|x\n", 1.5, {"T@152"}, ""},
        sLoadCase{"AFileIsTakenUpToANul", QByteArray("T|5|0|0|0|x\nU|6|0|0", 20) + QByteArray(1, '\0') + "|0|y\n",
                  1.0, {"T@5"}, "Unable to parse line 1"},
        sLoadCase{"AHugeCoordinateEndsTheLoad", "T|5|0|0|0|x\nU|999999999|0|0|0|y\nV|1|1|1|1|z\n", 1.0, {"T@5"},
                  "Unable to parse line 1"},
        sLoadCase{"AnOverlongLineEndsTheLoad", "T|5|0|0|0|x\nU|1|1|1|1|" + QByteArray(20000, 'a') + "\n", 1.0,
                  {"T@5"}, "Unable to parse line 1"},
        sLoadCase{"NoFileNoBubbles", QByteArray(), 1.0, {}, ""}),
    [](const testing::TestParamInfo<sLoadCase> &info) { return std::string(info.param.name); });

TEST_F(HelpViewerTest, AMissingFileOrVersionIsTracedAndLeavesNothing)
{
    cTraceCollector traces;
    cHelpViewer &viewer = MakeViewer();
    EXPECT_TRUE(viewer.GetHelpBubbles().isEmpty());
    EXPECT_EQ(traces.Count(QStringLiteral("Could not open help file '%1'").arg(HelpFile())), 1);
    EXPECT_EQ(cHelpViewer::GetHelpVersion(), QString());
    EXPECT_EQ(traces.Count(QStringLiteral("Could not open help version file")), 1);
    // The version is read when asked for, so a file written after the first, failed call is found.
    // Only the first line counts, without the spaces around it.
    ASSERT_TRUE(HelpViewerTestDetail::Write(mHelpFolder + QStringLiteral("Version.txt"),
                                            QByteArray("  Help 2.3  \nnext\n")));
    EXPECT_EQ(cHelpViewer::GetHelpVersion(), QStringLiteral("Help 2.3"));
}

TEST_F(HelpViewerTest, SavingWritesSortedUnscaledLinesWithEscapesAndReadsBack)
{
    cScreenScaling::SetScalingFactor(1.5);
    // The doubled backslash puts a backslash and an n into the file as two characters, so the line
    // isn't broken there. The bubble's text has a real line break, and saving turns it back.
    WriteHelp("Tag|152|10|20|30|one\\ntwo\nTag|14|10|20|30|x\nA|0|0|0|0|a\n");
    cHelpViewer &viewer = MakeViewer();
    ASSERT_EQ(viewer.GetHelpBubbles().size(), 3);
    for (cHelpBubble *bubble : viewer.GetHelpBubbles())
        if (bubble->GetX() == 228)
            EXPECT_EQ(bubble->GetText(), QStringLiteral("one\ntwo")) << "backslash-n is a line break";
    viewer.SaveToHelpFile();
    // 228 / 1.5 = 152 and 21 / 1.5 = 14 again; "Tag|14" sorts before
    // "Tag|152" as text.
    EXPECT_EQ(HelpViewerTestDetail::Read(HelpFile()),
              QStringLiteral("A|0|0|0|0|a\nTag|14|10|20|30|x\nTag|152|10|20|30|one\\ntwo\n"));
    EXPECT_EQ(viewer.GetHelpBubbles().size(), 3) << "saved and read again";
    EXPECT_FALSE(QDir(mHelpFolder).entryList(QDir::Files).join(',').contains(QLatin1Char('~')))
        << "no temporary left beside the file";
}

// The order is that of text, not of numbers: "Tag|10" comes before "Tag|9" because '1' sorts
// before '9'.
TEST_F(HelpViewerTest, ForOneTagXTenIsSavedBeforeXNine)
{
    WriteHelp("Tag|9|0|0|0|a\nTag|10|0|0|0|b\n");
    cHelpViewer &viewer = MakeViewer();
    viewer.SaveToHelpFile();
    EXPECT_EQ(HelpViewerTestDetail::Read(HelpFile()), QStringLiteral("Tag|10|0|0|0|b\nTag|9|0|0|0|a\n"));
}

// Written as it is, the bar would split the first line into seven fields, and loading would stop
// there with A, B and C all lost. As an entity it leaves six fields.
TEST_F(HelpViewerTest, ABarInATextIsSavedAsAnEntitySoTheBubblesAfterItSurvive)
{
    WriteHelp("A|1|0|0|0|first\nB|2|0|0|0|second\nC|3|0|0|0|third\n");
    PlugInEditingDrive();
    cHelpViewer &viewer = MakeViewer();
    ASSERT_TRUE(viewer.IsEditMode());
    viewer.SetHelpPath({"A", "B", "C"});
    viewer.Show();
    cHelpBubble *first = viewer.GetHelpBubbles().first();
    first->GetTextEdit()->setPlainText(QStringLiteral("left | right"));
    ASSERT_TRUE(first->GetText().contains(QLatin1Char('|')));
    viewer.SaveToHelpFile();
    EXPECT_TRUE(HelpViewerTestDetail::Read(HelpFile()).startsWith(QStringLiteral("A|1|0|0|0|left &#124; right\n")));
    EXPECT_EQ(HelpViewerTestDetail::Tags(viewer, false), (QStringList{"A@1", "B@2", "C@3"}));
    // The bubble is taken from the list again, because saving reads the file back and the earlier
    // pointer belongs to the list before that.
    EXPECT_TRUE(viewer.GetHelpBubbles().first()->GetTextEdit()->toPlainText().contains(QStringLiteral("left | right")))
        << "the entity shows the bar";
}

TEST_F(HelpViewerTest, AFailedSaveKeepsTheFileAndTheBubbles)
{
    WriteHelp("A|1|0|0|0|first\n");
    cHelpViewer &viewer = MakeViewer();
    // The folder is gone: nothing can be written into it.
    sServicePaths paths = GetServicePaths();
    // Changed after the viewer has loaded. The save looks up the help folder when it runs, so it
    // now aims at a folder that doesn't exist.
    paths.mHelpDirectory = mDir.path() + QStringLiteral("/Gone/");
    SetServicePaths(paths);
    cTraceCollector traces;
    viewer.SaveToHelpFile();
    EXPECT_EQ(traces.Count(QStringLiteral("Could not open help file")), 1);
    // A save that fails doesn't go on to reload, which would have replaced the bubbles with
    // nothing.
    EXPECT_EQ(viewer.GetHelpBubbles().size(), 1);
    EXPECT_EQ(HelpViewerTestDetail::Read(HelpFile()), QStringLiteral("A|1|0|0|0|first\n"));
}

TEST_F(HelpViewerTest, ThePathPicksTheBubblesAndOverridesReplaceIt)
{
    WriteHelp("Gate|100|100|50|50|a\nGate|300|100|250|50|b\nPreamp|500|300|450|250|c\nX|10|10|0|0|d\n");
    cHelpViewer &viewer = MakeViewer();
    // A bubble is shown when its tag is in the path. "ProcessingScreen" matches none here, and
    // both Gate bubbles match.
    viewer.SetHelpPath({"ProcessingScreen", "", "Gate"});
    EXPECT_EQ(viewer.GetHelpPath(), (QStringList{"ProcessingScreen", "Gate"})) << "empty entries dropped";
    QSignalSpy off(&viewer, &cHelpViewer::AllHelpTurnedOff);
    viewer.Show();
    EXPECT_TRUE(viewer.IsShown());
    EXPECT_EQ(HelpViewerTestDetail::Tags(viewer, true), (QStringList{"Gate@300", "Gate@100"}));
    EXPECT_EQ(viewer.GetHelpBubblesShownCount(), 2);
    EXPECT_EQ(mLayout->WidgetsOnLayer(UI_LAYER_HELP).size(), 4) << "a body and a bubble each";

    // While a group is pushed it stands in for the path: SetHelpPath with Gate below still shows
    // Preamp. Unlike a path, the group keeps its empty entry.
    viewer.PushOverrideHelpTagGroup({"Preamp", ""});
    viewer.SetHelpPath({"Gate"});
    EXPECT_EQ(viewer.GetHelpPath(), (QStringList{"Preamp", ""})) << "the group whole";
    EXPECT_EQ(HelpViewerTestDetail::Tags(viewer, true), (QStringList{"Preamp@500"}));
    // Replaces the group on top instead of adding another, so a single pop empties the stack
    // again.
    viewer.SetCurrentOverrideHelpTagGroup({"Nothing"});
    viewer.SetHelpPath({});
    EXPECT_EQ(off.count(), 1) << "a path that shows nothing ends help";
    EXPECT_FALSE(viewer.IsShown());
    viewer.PopOverrideHelpTagGroup();
    // One pop more than there were pushes, which has no effect. Setting the current group on an
    // empty stack is ignored too and doesn't create one.
    viewer.PopOverrideHelpTagGroup();
    viewer.SetCurrentOverrideHelpTagGroup({"Ignored"});
    EXPECT_TRUE(viewer.GetOverrideHelpTagGroups().isEmpty());
}

TEST_F(HelpViewerTest, TappingAwayTheLastBubbleEndsHelpOnceAndShowBringsThemBack)
{
    WriteHelp("Gate|100|100|50|50|a\nGate|300|100|250|50|b\n");
    cHelpViewer &viewer = MakeViewer();
    viewer.SetHelpPath({"Gate"});
    viewer.Show();
    QSignalSpy off(&viewer, &cHelpViewer::AllHelpTurnedOff);
    const QList<cHelpBubble *> bubbles = viewer.GetHelpBubbles();
    // The tap goes to the body, a widget of its own on the help layer, and not to the bubble
    // object.
    QTest::mouseClick(bubbles[0]->GetBody(), Qt::LeftButton);
    EXPECT_TRUE(bubbles[0]->IsDismissed());
    EXPECT_FALSE(bubbles[0]->isVisible());
    EXPECT_EQ(off.count(), 0);
    QTest::mouseClick(bubbles[1]->GetBody(), Qt::LeftButton);
    EXPECT_EQ(off.count(), 1);
    EXPECT_FALSE(viewer.IsShown());
    EXPECT_TRUE(mLayout->WidgetsOnLayer(UI_LAYER_HELP).isEmpty());

    // A screen change leaves them away; help on again brings them back.
    viewer.Hide();
    // Dismissal outlasts both Hide and a new path; it is Show that clears it.
    viewer.SetHelpPath({"Gate"});
    EXPECT_EQ(HelpViewerTestDetail::Tags(viewer, true), QStringList());
    viewer.Show();
    EXPECT_EQ(off.count(), 1) << "Show never ends help";
    EXPECT_EQ(HelpViewerTestDetail::Tags(viewer, true), (QStringList{"Gate@300", "Gate@100"}));
    viewer.Hide();
    viewer.SetHelpPath({"Other"});
    viewer.Show();
    EXPECT_EQ(off.count(), 1) << "not even when nothing matched";
}

TEST_F(HelpViewerTest, InEditModeTheLastTapNeverEndsHelpAndTheButtonsWork)
{
    WriteHelp("Gate|100|100|50|50|a\n");
    PlugInEditingDrive();
    cHelpViewer &viewer = MakeViewer();
    ASSERT_TRUE(viewer.IsEditMode());
    ASSERT_NE(viewer.GetNewButton(), nullptr);
    // Three buttons of 30 with gaps of 5 take 100 pixels, centred on the 1024 wide host: (1024 -
    // 100) / 2 = 462, then steps of 35 to 497 and 532.
    EXPECT_EQ(viewer.GetNewButton()->geometry(), QRect(462, 20, 30, 30));
    EXPECT_EQ(viewer.GetSaveButton()->geometry(), QRect(497, 20, 30, 30));
    EXPECT_EQ(viewer.GetReloadButton()->geometry(), QRect(532, 20, 30, 30));
    EXPECT_FALSE(viewer.GetSaveButton()->isEnabled());
    QSignalSpy off(&viewer, &cHelpViewer::AllHelpTurnedOff);

    viewer.Show();
    EXPECT_TRUE(viewer.GetNewButton()->isVisible());
    EXPECT_FALSE(viewer.GetHelpBubbles().first()->IsShown()) << "the path is still empty";
    viewer.CreateNewHelpBubble();
    EXPECT_EQ(viewer.GetHelpBubbles().size(), 1) << "nothing without a path";

    viewer.SetHelpPath({"UnifiedScreen", "Gate"});
    EXPECT_EQ(off.count(), 0);
    cHelpBubble *bubble = viewer.GetHelpBubbles().first();
    // This hides the only bubble on show, which outside edit mode would end help.
    bubble->SetShown(false);
    EXPECT_EQ(off.count(), 0) << "an author may work on a screen without bubbles";
    EXPECT_TRUE(viewer.IsShown());

    QTest::mouseClick(viewer.GetNewButton(), Qt::LeftButton);
    ASSERT_EQ(viewer.GetHelpBubbles().size(), 2);
    // The new bubble takes the last entry of the path, Gate, as its tag. It is the last one filed
    // under that tag, so it stands ahead of the older Gate bubble. Its target lies 100 to the
    // right of and 20 below its own position.
    cHelpBubble *made = viewer.GetHelpBubbles().at(0);
    EXPECT_EQ(made->GetTag(), QStringLiteral("Gate"));
    EXPECT_EQ(made->GetText(), QStringLiteral("Enter text"));
    EXPECT_EQ(QPoint(made->GetX(), made->GetY()), QPoint(462, 70));
    EXPECT_EQ(QPoint(made->GetTargetX(), made->GetTargetY()), QPoint(562, 90));
    EXPECT_TRUE(made->IsShown());
    EXPECT_EQ(made->GetTagChooser()->count(), 2);
    EXPECT_TRUE(viewer.GetSaveButton()->isEnabled());
    EXPECT_TRUE(viewer.GetReloadButton()->isEnabled());

    // Retagging refiles; the delete square takes it away again.
    made->GetTagChooser()->setCurrentIndex(0);
    // The chooser offers the two path entries in path order, so index 0 is UnifiedScreen. That
    // sorts after Gate, which moves the bubble to the end of the list.
    EXPECT_EQ(made->GetTag(), QStringLiteral("UnifiedScreen"));
    EXPECT_EQ(viewer.GetHelpBubbles().last(), made);
    QPointer<cHelpBubble> gone(made);
    QTest::mousePress(made->GetDeleteSquare(), Qt::LeftButton);
    // No event loop runs here, so the deferred deletion has to be delivered by hand before the
    // QPointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(viewer.GetHelpBubbles().size(), 1);
    // The remaining Gate bubble was hidden above, so its own delete square is off the layer as
    // well and none may be found.
    for (QWidget *widget : mLayout->WidgetsOnLayer(UI_LAYER_HELP))
        EXPECT_NE(widget->objectName(), QStringLiteral("HelpBubbleDeleteSquare")) << "off the layers";

    QTest::mouseClick(viewer.GetSaveButton(), Qt::LeftButton);
    // With the added bubble deleted, the save writes the same single line the test began with.
    EXPECT_EQ(HelpViewerTestDetail::Read(HelpFile()), QStringLiteral("Gate|100|100|50|50|a\n"));
    EXPECT_FALSE(viewer.GetSaveButton()->isEnabled());
    EXPECT_EQ(off.count(), 0);
    viewer.Hide();
    EXPECT_FALSE(viewer.GetNewButton()->isVisible());
}

TEST_F(HelpViewerTest, OfBubblesSharingATagTheOneFiledLastComesFirst)
{
    WriteHelp("Gate|10|100|50|50|a\nGate|20|100|250|50|b\nAmp|30|0|0|0|c\nGate|40|0|0|0|d\n");
    PlugInEditingDrive();
    cHelpViewer &viewer = MakeViewer();
    ASSERT_TRUE(viewer.IsEditMode());
    // Tags sort as text, so Amp leads. The Gate bubbles were filed as 10, 20, 40 and come out
    // reversed.
    EXPECT_EQ(HelpViewerTestDetail::Tags(viewer, false), (QStringList{"Amp@30", "Gate@40", "Gate@20", "Gate@10"}));

    // They are shown, and so stacked on the help layer, in that order.
    viewer.SetHelpPath({"Amp", "Gate"});
    viewer.Show();
    QStringList stacked;
    // Walks the layer in stacking order and finds the bubble each body belongs to. Other widgets
    // on the layer, such as the edit buttons, match no body and are passed over.
    for (QWidget *widget : mLayout->WidgetsOnLayer(UI_LAYER_HELP))
        for (cHelpBubble *bubble : viewer.GetHelpBubbles())
            if (bubble->GetBody() == widget)
                stacked << bubble->GetTag() + QLatin1Char('@') + QString::number(bubble->GetX());
    EXPECT_EQ(stacked, (QStringList{"Amp@30", "Gate@40", "Gate@20", "Gate@10"}));

    // A retagged bubble is filed again: the last filed of its new tag.
    cHelpBubble *amp = viewer.GetHelpBubbles().first();
    ASSERT_EQ(amp->GetTag(), QStringLiteral("Amp"));
    amp->GetTagChooser()->setCurrentIndex(amp->GetTagChooser()->findText(QStringLiteral("Gate")));
    EXPECT_EQ(HelpViewerTestDetail::Tags(viewer, false), (QStringList{"Gate@30", "Gate@40", "Gate@20", "Gate@10"}));
}

TEST_F(HelpViewerTest, DeletingTheViewerTakesEveryBubbleOffTheLayers)
{
    WriteHelp("Gate|100|100|50|50|a\nGate|300|100|250|50|b\n");
    PlugInEditingDrive();
    cHelpViewer &viewer = MakeViewer();
    viewer.SetHelpPath({"Gate"});
    viewer.Show();
    // Three edit buttons, and seven widgets for each of the two bubbles in edit mode, 17 in all.
    // Outside edit mode a bubble has only two.
    ASSERT_EQ(mLayout->WidgetsOnLayer(UI_LAYER_HELP).size(), 3 + 2 * 7);
    // The reference `viewer` dangles from here on, so the checks below go through the layout and
    // the host, which outlive the viewer.
    mViewer.reset();
    EXPECT_TRUE(mLayout->WidgetsOnLayer(UI_LAYER_HELP).isEmpty());
    EXPECT_TRUE(mHost->findChildren<cHelpBubble *>().isEmpty());
    EXPECT_TRUE(mHost->findChildren<QToolButton *>().isEmpty());
    // The layout re-validates its stack without meeting a freed widget.
    mLayout->ValidateStack();
}

TEST_F(HelpViewerTest, TheDialogsViewerGivesTheFirmwareReportItsHelpVersion)
{
    ASSERT_TRUE(HelpViewerTestDetail::Write(mHelpFolder + QStringLiteral("Version.txt"), "Help 7.1\n"));
    WriteHelp("UnifiedScreen|100|100|50|50|a\n");
    // The dialog builds a viewer of its own, so MakeViewer isn't used. Both help files have to be
    // in place before this line.
    auto dialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_UNIFIED, cControlData::ExternalControlFlags(),
                                                         nullptr);
    ASSERT_NE(dialog->GetHelpViewer(), nullptr);
    EXPECT_EQ(dialog->GetHelpViewer()->GetHelpBubbles().size(), 1) << "read from the help folder";
    // "Help: " is the label in the report and "Help 7.1" the first line of the version file, hence
    // the doubled word.
    EXPECT_TRUE(cUIFirmwareVersions().GetAllVersionInfo().contains(QStringLiteral("Help: Help 7.1\r\n")));
    // Destroyed here, while the service paths still point at the temporary folder; TearDown
    // restores them later.
    dialog.reset();
}
