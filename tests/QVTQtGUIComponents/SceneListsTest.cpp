/*
 * Paints scene, cue, paste, show and file rows and drives the list box that holds scene rows,
 * checking icons, colours, selection, row images and scroll offset. Scene rows and list boxes read
 * names, states and rights from the client that SetUp registers with cUIManagerHolder, so tests
 * change that client and then paint or query again. cRecordingRow logs each icon on its way to the
 * real drawing code, which lets tests check names and places without comparing pictures.
 * ScenesListboxTest adds a shown list box, and its tests run the event loop before reading results
 * that may arrive through it.
 */
#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"
#include "QVTCommon/SceneManager/SceneHeader.h"
#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QVTQtGUIComponents/SceneListItemPainters.h"
#include "QVTQtGUIComponents/ScenesListboxWidget.h"
#include "QVTQtGUIComponents/ShowListItemPainters.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>

namespace
{
// One DrawIcon call: the icon's name and the rectangle it was given.
struct sDrawnIcon
{
    QString mName;
    QRect mRect;
};

// A row that records the icons it draws.
template <class tRow> class cRecordingRow : public tRow
{
public:
    using tRow::tRow;
    QStringList Names() const
    {
        QStringList names;
        for (const sDrawnIcon &icon : mDrawn)
            names << icon.mName;
        return names;
    }
    // Grows with every paint and is never cleared by the row itself. A test that paints twice must
    // clear it or look only at the last entry.
    QList<sDrawnIcon> mDrawn;
    // Filled in step with mDrawn, so equal indexes belong to the same icon. Clear both lists
    // together.
    QList<double> mOpacities;

protected:
    // Notes the call first and then passes it on, so the picture is the same as without recording.
    void DrawIcon(QPainter &painter, const QRect &rect, const QString &name) override
    {
        mDrawn.append({name, rect});
        mOpacities.append(painter.opacity());
        tRow::DrawIcon(painter, rect, name);
    }
};

// The cue-list marks with crossfade progress and the updating mark.
sSceneListWidgetAttributes AllMarks()
{
    sSceneListWidgetAttributes attributes = cSceneListWidgetPainterWithDelete::CueListAttributes();
    attributes.mCrossFadeProgress = true;
    attributes.mUpdating = true;
    return attributes;
}

// Runs each test at scaling factor 1 with a fresh scene client, so the pixel positions below hold
// as written.
class SceneListsTest : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        // The factor is global, so it is kept before being overwritten and put back in TearDown.
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        mClient = new cSceneManagerIntermediateClient;
        // The holder gets a plain pointer and the fixture remains the owner, deleting the client
        // in TearDown.
        cUIManagerHolder::Instance()->SetSceneManagerClient(mClient);
    }
    void TearDown() override
    {
        // Unregister before the delete below, or the holder would be left pointing at a destroyed
        // client.
        cUIManagerHolder::Instance()->SetSceneManagerClient(nullptr);
        // Only one test installs a preferences client, but clearing it here keeps it from reaching
        // the next test.
        cUIManagerHolder::Instance()->SetPreferencesManagerClient(nullptr);
        delete mClient;
        cScreenScaling::SetScalingFactor(mFactor);
        cCoreTest::TearDown();
    }

    // Paints a row into a 300 by 40 image on black.
    template <class tRow> QImage Paint(tRow &row)
    {
        QImage image(300, 40, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        QRect rect(0, 0, 300, 40);
        row.CustomPaint(painter, rect);
        return image;
    }

    double mFactor = 1.0;
    cSceneManagerIntermediateClient *mClient = nullptr;
};

TEST_F(SceneListsTest, SceneRowsDescribeAndMarkTheirScene)
{
    mClient->SetSceneName(11, QStringLiteral("Intro"));
    cRecordingRow<cSceneListWidgetPainter> row(11, nullptr, AllMarks());
    // Scene indexes count from 0 while the text counts from 1, so index 11 is shown as 12.
    EXPECT_EQ(row.GetDescription(), QStringLiteral("12)  Intro"));

    cSceneHeaderStates::sSceneState state;
    state.mExistsWithData = true;
    state.mLocked = true;
    state.mCrossFadeTime = 256;
    mClient->GetMixRackSceneData().SetSceneState(11, state);
    // The row merges two sources: the tick, lock and crossfade marks follow the mix rack's state,
    // and the filter and embedded recall marks follow the surface's.
    cSceneHeaderStates::sSceneState surface;
    surface.mHasFilters = true;
    surface.mHasEmbeddedRecalls = true;
    mClient->GetSurfaceSceneData().SetSceneState(11, surface);
    mClient->SetLastSceneRecalled(11);
    mClient->SetPowerUpSceneIndex(11);
    mClient->SetScenesToUpdate({11});
    Paint(row);
    EXPECT_EQ(row.Names(), (QStringList{"TICK_LIST", "LOCK_LIST", "FILTER_LIST", "CROSSFADE", "EMBEDDED_RECALL_LIST",
                                        "LAST_RECALLED", "VODAZUV_START_UP_SCENE", "UPDATING"}));
    // Slots from the right: the band is 24 high, a slot 25 wide.
    EXPECT_EQ(row.mDrawn.at(0).mRect, QRect(QPoint(266, 8), QPoint(290, 31)));
    // Each slot to the left subtracts 25: 266 - 6 * 25 = 116 for the seventh icon.
    EXPECT_EQ(row.mDrawn.at(6).mRect, QRect(QPoint(116, 8), QPoint(140, 31)));
    // The updating mark takes no slot of its own. It is drawn over the filter icon's slot, and
    // GetIconRect then reports that rectangle.
    EXPECT_EQ(row.mDrawn.at(7).mRect, row.mDrawn.at(2).mRect);
    EXPECT_EQ(row.GetIconRect(), row.mDrawn.at(7).mRect);

    // A scene the role may not use dims its icons only.
    mClient->SetAllowedScenes({0, 1});
    // Without clearing, the full opacities from the first paint would still be in the list and
    // fail the check for 0.5.
    row.mDrawn.clear();
    row.mOpacities.clear();
    Paint(row);
    EXPECT_TRUE(std::all_of(row.mOpacities.begin(), row.mOpacities.end(), [](double o) { return o == 0.5; }));

    // A rename of this scene reaches the list through DescriptionChanged.
    QSignalSpy described(&row, &cAbstractListItem::DescriptionChanged);
    // Scene 12 is not this row's scene and must not cause a signal, so the two renames together
    // give a count of 1.
    mClient->SetSceneName(12, QStringLiteral("Other"));
    mClient->SetSceneName(11, QStringLiteral("Verse"));
    QCoreApplication::processEvents();
    EXPECT_EQ(described.count(), 1);
    EXPECT_EQ(row.GetDescription(), QStringLiteral("12)  Verse"));
}

TEST_F(SceneListsTest, TheCrossfadeBarShowsTheRunningFraction)
{
    sSceneListWidgetAttributes attributes;
    attributes.mCrossFadeProgress = true;
    cSceneListWidgetPainter row(3, nullptr, attributes);
    cSceneHeaderStates::sSceneState state;
    state.mCrossFadeTime = 512;
    mClient->GetMixRackSceneData().SetSceneState(3, state);
    const QColor bar(QColor(100, 200, 100, 180));
    // Samples row 6, above the icon band that starts at row 8, so an icon cannot be mistaken for
    // the bar. A bar colour of (100, 200, 100) at alpha 180 over black gives about (71, 141, 71),
    // which passes both limits, while black fails the green one.
    auto barAt = [&](const QImage &image, int x) {
        const QColor pixel = image.pixelColor(x, 6);
        return pixel.green() > 100 && pixel.red() < 100;
    };

    // The last two values are the total and the remaining time. With 100 of 100 left nothing has
    // run, so the bar has no width.
    mClient->SetCrossFadeTimes(3, 100, 100); // just started
    QImage image = Paint(row);
    EXPECT_FALSE(barAt(image, 10));
    EXPECT_EQ(image.pixelColor(10, 6), QColor(Qt::black));

    // (100 - 50) / 100 is half of the 300 pixel row, so the bar ends near 150: column 100 is
    // inside it and column 200 outside.
    mClient->SetCrossFadeTimes(3, 100, 50); // half way
    image = Paint(row);
    EXPECT_TRUE(barAt(image, 100));
    EXPECT_FALSE(barAt(image, 200));

    // A remaining time of -1 counts as finished and fills the row, rather than being drawn as an
    // empty bar.
    mClient->SetCrossFadeTimes(3, 100, -1); // finished
    image = Paint(row);
    EXPECT_TRUE(barAt(image, 290));
    Q_UNUSED(bar);
}

TEST_F(SceneListsTest, CueRowsDeleteOnTheirButtonEdgesAndPasteRowsMarkSource)
{
    cRecordingRow<cSceneListWidgetPainterWithDelete> cue(4, 2, nullptr);
    Paint(cue);
    ASSERT_EQ(cue.Names(), QStringList{"DELETE_BUTTON"});
    const QRect button = cue.GetIconRect();
    // Painting has to come first, because this rectangle belongs to the icon just drawn.
    EXPECT_EQ(button, QRect(QPoint(267, 8), QPoint(290, 31)));
    QSignalSpy deletion(&cue, &cSceneListWidgetPainterWithDelete::RequestDeletion);
    // Both edge columns belong to the button and one pixel further left does not. The two hits
    // give exactly two deletion requests.
    EXPECT_TRUE(cue.MousePressed(button.left()));
    EXPECT_TRUE(cue.MousePressed(button.right()));
    EXPECT_FALSE(cue.MousePressed(button.left() - 1));
    EXPECT_EQ(deletion.count(), 2);

    cRecordingRow<cPasteSceneListWidgetPainter> paste(4, nullptr);
    QSignalSpy selectedChanged(&paste, &cPasteSceneListWidgetPainter::SelectedChanged);
    paste.SetSelected(true, true);
    // Repeating the same state must not signal again, so the count stays at 1.
    paste.SetSelected(true, true);
    EXPECT_EQ(selectedChanged.count(), 1);
    QImage image = Paint(paste);
    EXPECT_EQ(paste.Names().last(), QStringLiteral("PASTE_INDICATOR_ICON"));
    EXPECT_EQ(image.pixelColor(0, 20), QColor(0, 174, 239));
    // The row is still selected here, so the green edge and the copy icon show that being the
    // source takes precedence over being selected.
    paste.SetIsSource(true);
    image = Paint(paste);
    EXPECT_EQ(paste.Names().last(), QStringLiteral("COPY_INDICATOR_ICON"));
    EXPECT_EQ(image.pixelColor(0, 20), QColor(46, 204, 113));
    // The 40 pixel icon is centred in the row: (300 - 40) / 2 = 130.
    EXPECT_EQ(paste.GetIconRect(), QRect(130, 0, 40, 40));
}

TEST_F(SceneListsTest, HeaderRowsDrawFromTheHeaderHandedIn)
{
    cSceneHeader header;
    header.mName = "Finale";
    header.mHasData = true;
    header.mCrossFadeTime = 10;
    // This row reads the header it is given. The client has no name or state set for scene 6, so
    // the text and marks below cannot come from there.
    cRecordingRow<cSceneHeaderListWidgetPainter> row(6, header);
    EXPECT_EQ(row.GetDescription(), QStringLiteral("7)  Finale"));
    Paint(row);
    EXPECT_EQ(row.Names(), (QStringList{"TICK_LIST", "CROSSFADE"}));
}

TEST_F(SceneListsTest, ShowAndFileRowsDrawTheirMarks)
{
    cRecordingRow<cShowListWidgetPainter> factory(sShowKey(QStringLiteral("Beta"), SHOW_LOCATION_FACTORY, 3, ""));
    cRecordingRow<cShowListWidgetPainter> invalid(sShowKey(QStringLiteral("alpha"), SHOW_LOCATION_INVALID, 3, ""));
    Paint(factory);
    Paint(invalid);
    EXPECT_EQ(factory.Names(), QStringList{"FACTORY"});
    EXPECT_EQ(factory.mDrawn.at(0).mRect, QRect(7, 7, 20, 20));
    // An invalid location draws no icon at all, not even a substitute.
    EXPECT_TRUE(invalid.Names().isEmpty());
    // Letter case must be ignored: by character code "Beta" would sort before "alpha", since
    // capitals come first.
    EXPECT_TRUE(cShowListWidgetPainter::CaseInsensitiveShowCompare(&invalid, &factory));

    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("Shows"));
    QFile file(dir.filePath(QStringLiteral("song.txt")));
    // The row is built from the file on disk, so the test stops here if the file cannot be
    // created.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QFile hidden(dir.filePath(QStringLiteral(".hidden")));
    ASSERT_TRUE(hidden.open(QIODevice::WriteOnly));
    hidden.close();
    cFileSystemListboxPainter folder{QFileInfo(dir.filePath(QStringLiteral("Shows")))};
    cFileSystemListboxPainter plain{QFileInfo(file.fileName())};
    cFileSystemListboxPainter secret{QFileInfo(hidden.fileName())};
    EXPECT_EQ(folder.GetDescription(), QStringLiteral("Shows"));
    // A folder's text starts at 40 to leave room for its yellow symbol; a plain file needs only
    // 10.
    EXPECT_EQ(folder.TextIndent(), 40);
    EXPECT_EQ(plain.TextIndent(), 10);
    // A name starting with a dot gives a row with no text, and the paint below leaves the symbol's
    // place black.
    EXPECT_TRUE(secret.GetDescription().isEmpty());
    QImage image = Paint(folder);
    EXPECT_EQ(image.pixelColor(20, 15), QColor(Qt::yellow));
    image = Paint(secret);
    EXPECT_EQ(image.pixelColor(20, 15), QColor(Qt::black));
}

class ScenesListboxTest : public SceneListsTest
{
protected:
    // A list box of the given rows, 5 rows high.
    cScenesListboxWidget *Make(int rows)
    {
        // Every call replaces the previous list box and destroys it. Pointers and spies from an
        // earlier call must not be used for the new one.
        mListbox = std::make_unique<cScenesListboxWidget>(0, nullptr);
        for (int i = 0; i < rows; ++i)
            mListbox->AddItemLater(new cSceneListWidgetPainter(UWORD(i), mListbox.get(), sSceneListWidgetAttributes()));
        // Rows added with AddItemLater are handed over as a batch, so this call belongs after the
        // loop.
        mListbox->UpdateingListIsComplete();
        mListbox->ListHasModified();
        mListbox->resize(300, 5 * mListbox->GetItemHeight() + 4);
        // Showing the widget and running the event loop lets pending layout finish before a test
        // reads heights or offsets.
        mListbox->show();
        QCoreApplication::processEvents();
        return mListbox.get();
    }
    // Gives the inner widget that picks the row images, or null if the list box holds one of
    // another type.
    cScenesListboxBoxWidget *Surface() const
    {
        return qobject_cast<cScenesListboxBoxWidget *>(mListbox->GetListboxBoxWidget());
    }
    std::unique_ptr<cScenesListboxWidget> mListbox;
};

TEST_F(ScenesListboxTest, TheAllowedRangeLimitsSelectionUnlessACueListIsSelected)
{
    cScenesListboxWidget *listbox = Make(30);
    mClient->SetSceneName(11, QStringLiteral("Intro"));
    EXPECT_EQ(listbox->GetItemDescriptionAtIndex(11), QStringLiteral("12)  Intro"));
    listbox->SetAllowedScenesRange(10, 20);
    EXPECT_TRUE(listbox->IsItemAppearingInactive(9));
    EXPECT_FALSE(listbox->IsItemAppearingInactive(10));
    EXPECT_TRUE(listbox->IsItemAppearingInactive(21));
    // Being out of range does not change the background name; the inactive look is reported
    // separately.
    EXPECT_EQ(Surface()->GetRowImageName(25), QStringLiteral("DEFAULT"));

    QSignalSpy selected(listbox, &cListboxWidget::SelectedItemChanged);
    // A refused selection is silent: there is no signal and the index stays at -1.
    listbox->SetIndex(25, true);
    EXPECT_EQ(selected.count(), 0);
    EXPECT_EQ(listbox->GetSelectedIndex(), -1);
    // A selected cue list lifts the range, so the same call with index 25 now succeeds.
    listbox->SetCueListSelected(true);
    EXPECT_FALSE(listbox->IsItemAppearingInactive(25));
    listbox->SetIndex(25, true);
    EXPECT_EQ(listbox->GetSelectedIndex(), 25);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_TRUE(selected.at(0).at(0).toBool());

    // Above 499 a side is unlimited.
    listbox->SetCueListSelected(false);
    listbox->SetAllowedScenesRange(500, 20);
    // Row 29 lies beyond the end of 20 and still counts as active, so a start above 499 lifts the
    // end limit too.
    EXPECT_FALSE(listbox->IsItemAppearingInactive(29));
}

TEST_F(ScenesListboxTest, ASelectionThatCannotMoveIsStillReportedUnchanged)
{
    cScenesListboxWidget *listbox = Make(0);
    QSignalSpy selected(listbox, &cListboxWidget::SelectedItemChanged);
    listbox->SetIndex(3, false);
    EXPECT_EQ(listbox->GetSelectedIndex(), -1);
    ASSERT_EQ(selected.count(), 1);
    // The signal's first argument tells whether the selection moved. It is sent even when nothing
    // could be selected, so listeners must look at the argument.
    EXPECT_FALSE(selected.at(0).at(0).toBool());

    Make(5);
    // A new spy is needed because Make has just destroyed the list box watched above.
    QSignalSpy again(mListbox.get(), &cListboxWidget::SelectedItemChanged);
    mListbox->SetIndex(2, false);
    mListbox->SetIndex(2, false);
    ASSERT_EQ(again.count(), 2);
    // The first call moves the selection from -1 to 2, the second finds it there already.
    EXPECT_TRUE(again.at(0).at(0).toBool());
    EXPECT_FALSE(again.at(1).at(0).toBool());
}

TEST_F(ScenesListboxTest, AnExternalControllerSelectsByPosition)
{
    cScenesListboxWidget *listbox = Make(500);
    listbox->SetAllowedScenesEndNumber(99);
    QSignalSpy network(listbox, &cListboxWidget::NetworkItemChanged);
    // Position 1 would be row 499, but the allowed end holds it at 99. The reported position is
    // still measured over the whole list, 99 / 499.
    listbox->UpdateToPos(1.0f);
    QCoreApplication::processEvents();
    EXPECT_EQ(listbox->GetSelectedIndex(), 99);
    EXPECT_FLOAT_EQ(listbox->GetPosition(), 99.0f / 499.0f);
    EXPECT_EQ(network.count(), 1);
    listbox->UpdateToPos(0.1f); // ceil(49.9) = 50
    QCoreApplication::processEvents();
    EXPECT_EQ(listbox->GetSelectedIndex(), 50);

    cScenesListboxWidget *two = Make(2);
    // 0.01 * 1 is rounded up to 1, so in a list of two the smallest step off zero reaches the
    // second row.
    two->UpdateToPos(0.01f);
    QCoreApplication::processEvents();
    EXPECT_EQ(two->GetSelectedIndex(), 1);

    // An empty list selects nothing.
    cScenesListboxWidget *empty = Make(0);
    empty->UpdateToPos(0.5f);
    empty->SetIndex(3, true);
    // With no rows both indexes stay at -1 instead of being limited to a last row that does not
    // exist.
    empty->SetCurrentAndGoIndex(2, 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(empty->GetSelectedIndex(), -1);
    EXPECT_EQ(empty->GetGoIndex(), -1);
}

TEST_F(ScenesListboxTest, TheGoRowAndTheSelectionPickTheirRowImages)
{
    cScenesListboxWidget *listbox = Make(20);
    listbox->SetCurrentAndGoIndex(4, 99); // beyond the list: the last row
    EXPECT_EQ(listbox->GetGoIndex(), 19);
    EXPECT_EQ(Surface()->GetRowImageName(4), QStringLiteral("SELECTED STORE"));
    EXPECT_EQ(Surface()->GetRowImageName(19), QStringLiteral("NEXT"));
    EXPECT_EQ(Surface()->GetRowImageName(5), QStringLiteral("DEFAULT"));
    listbox->SetCurrentAndGoIndex(6, 6);
    // When one row is both current and next, NEXT wins over STORE.
    EXPECT_EQ(Surface()->GetRowImageName(6), QStringLiteral("SELECTED NEXT"));

    // Scene go on touch, no automatic update.
    auto *preferences = cCoreTest::Make<cPreferencesManagerClient>("");
    // The client above is made with cCoreTest::Make spelled out, because this fixture's own Make
    // hides the inherited one.
    cUIManagerHolder::Instance()->SetPreferencesManagerClient(preferences);
    preferences->SetSceneGoOnTouch(1);
    listbox->SetCurrentAndGoIndex(6, 8);
    EXPECT_EQ(Surface()->GetRowImageName(6), QStringLiteral("SELECTED"));
    listbox->SetDisplaySpecial(true);
    EXPECT_EQ(Surface()->GetRowImageName(6), QStringLiteral("SELECTED SPECIAL"));
    // Automatic update outranks the special display, which is still switched on here, and brings
    // STORE back.
    mClient->SetLocalSceneUpdateState(cSceneManagerIntermediateClient::SCENE_UPDATE_AUTOMATIC);
    EXPECT_EQ(Surface()->GetRowImageName(6), QStringLiteral("SELECTED STORE"));

    listbox->SetHighlightSelection(false);
    EXPECT_EQ(Surface()->GetRowImageName(6), QStringLiteral("DEFAULT"));
    bool selectedLook = true, touched = false, inactive = false;
    // selectedLook goes in as true and comes back false: the call corrects the caller's flag when
    // highlighting is off.
    Surface()->GetPixmapForItem(6, nullptr, selectedLook, touched, inactive);
    EXPECT_FALSE(selectedLook);

    // The row images are the factory's list backgrounds of those names.
    listbox->SetHighlightSelection(true);
    listbox->SetDisplaySpecial(false);
    const QPixmap *image = Surface()->GetPixmapForItem(8, nullptr, selectedLook, touched, inactive);
    ASSERT_NE(image, nullptr);
    const QImage expected = cGraphicsFactory::Instance()->GetImage<cProjectGraphicsFactory::ListboxItemBackground>(
        image->size(), QStringLiteral("NEXT"));
    // The pixmap's image may use another pixel format, so it is converted first to compare colours
    // rather than storage.
    EXPECT_EQ(image->toImage().convertToFormat(expected.format()), expected);
}

TEST_F(ScenesListboxTest, TheViewKeepsTheGoRowAndTheSelectionInSight)
{
    cScenesListboxWidget *listbox = Make(100);
    const int h = listbox->GetItemHeight();
    const int view = listbox->GetListboxBoxWidget()->height();
    // With a row height of zero every expected offset would be 0 and the checks would prove
    // nothing.
    ASSERT_GT(h, 0);
    listbox->SetIndex(40, true);
    listbox->SetJumpFlag(true);
    listbox->SetCurrentAndGoIndex(40, 43);
    // A running scroll animation could still move the offset, so it is stopped before the position
    // is set by a jump.
    listbox->GetOffsetAnimation()->stop();
    listbox->SetJumpFlag(true);
    listbox->EnsureIndexIsVisible(43);
    // A view of about five rows: both rows fit, the go row cannot be centred.
    ASSERT_TRUE(view / 2 <= 3 * h && 3 * h < view - h) << view << " " << h;
    // Centring row 43 in a view of five rows would put the top at 43 * h + h / 2 - 2.5 * h = 41 *
    // h and hide row 40. The view therefore starts at the selection, which leaves row 43 visible
    // as well.
    EXPECT_EQ(listbox->GetPixelsOffset(), 40 * h);

    listbox->SetJumpFlag(true);
    listbox->SetCurrentAndGoIndex(40, 50);
    listbox->SetJumpFlag(true);
    listbox->EnsureIndexIsVisible(50);
    // Ten rows apart the two cannot both fit, so the go row is centred, at about 48 * h for five
    // rows. The expected value goes through ValidateThisOffset to get the same limits as the
    // widget's own offset.
    EXPECT_EQ(listbox->GetPixelsOffset(), listbox->ValidateThisOffset(50 * h + h / 2 - view / 2));
}
} // namespace
