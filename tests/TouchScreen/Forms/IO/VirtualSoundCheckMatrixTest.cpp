// The virtual sound-check matrix in its own screen on the touch screen's
// channel, socket and patch-point model, with the real back end linked to
// the rack's patch bay: virtual inputs set and cleared by taps, drags and
// calls, the stereo pairs, the reassignment question and its text, and the
// port, range and mode controls with their override warnings.
#include "PatchingMatricesQmlFixture.h"
#include "VirtualSoundCheckFixture.h"

#include "TouchScreen/Forms/IO/IOCell.h"
#include "TouchScreen/Forms/IO/PatchingMatrixColumnHeaderRegion.h"
#include "TouchScreen/Forms/IO/PatchingMatrixRowHeaderRegion.h"
#include "TouchScreen/Forms/IO/QuickVirtualSoundCheckMatrix.h"
#include "TouchScreen/Forms/IO/TabInfo.h"
#include "TouchScreen/Forms/IO/TabModel.h"

#include "Support/TraceCollector.h"

#include <QQuickItemGrabResult>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace VirtualSoundCheckMatrixTestDetail
{
using namespace PatchingMatrixFixture;
using namespace VirtualSoundCheckFixture;
using Backend = cVirtualSoundCheckBackend;

const char *const SCREEN = "qrc:/IO/VirtualSoundcheckPatchingMatrix.qml";
// Joins the two names in one line of the question. Both kinds of line use it: a row with its
// present patch, and an input with the socket it would lose.
const QString PAIRS = QStringLiteral(" \u2194 ");

// Builds the whole text of the question, which the tests compare in full. The order of the lines
// therefore counts: the row's own patch comes first, then the other input on the socket.
QString BreakText(const QStringList &lines)
{
    return "This assignment will break the following existing assignments:\n" + lines.join('\n') +
           "\n\nDo you want to reassign?";
}
} // namespace VirtualSoundCheckMatrixTestDetail

using namespace VirtualSoundCheckMatrixTestDetail;

// Rows: 0 is inputs 1/2, 1 is inputs 3/4 (both stereo pairs), 2 on are
// inputs 5, 6 ... Columns are the virtual sound-check sockets; a card in
// rack port 1 over the whole range makes sockets 1 to 64 exist.
class VirtualSoundCheckMatrixTest : public cSoundCheckRackTest<PatchingMatricesQmlTest>
{
protected:
    // The card goes in before Make(), and the config gets its pointer after it. That pointer is a
    // bare one: mBackend keeps the ownership, so TearDown() has to take it back. The helpers are
    // wrapped because a fatal assertion inside a helper returns from that helper alone and SetUp()
    // would otherwise run on.
    void SetUp() override
    {
        cSoundCheckRackTest::SetUp();
        FitCard(0, CARD_64_BY_64);
        ASSERT_NO_FATAL_FAILURE(Make());
        ASSERT_NO_FATAL_FAILURE(SetPort(0));
        ASSERT_NO_FATAL_FAILURE(SetRange(1, 128));
        mConfig.mSoundCheckBackend = mBackend.get();
        // The mode switch takes its state on its first tick.
        ASSERT_TRUE(cCoreRunner::Tick());
    }
    void TearDown() override
    {
        // The screen goes before the back end it shows.
        delete mRoot.data();
        // Objects given to deleteLater() wait for an event loop, and none runs here. Sending their
        // deletions by hand gets rid of them while the back end still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Cleared before the base class takes its parts down, so that the config holds no pointer
        // to a back end that is going away.
        mConfig.mSoundCheckBackend = nullptr;
        cSoundCheckRackTest::TearDown();
    }

    // Keeps the matrix in mMatrixShown as well as returning it. Assign() and many checks go
    // through that member, so a test has to call this before using them.
    cQuickVirtualSoundCheckMatrix *ShowScreen()
    {
        mMatrixShown = Show<cQuickVirtualSoundCheckMatrix>(SCREEN);
        return mMatrixShown;
    }
    // The index counts from 0 while sockets are named from 1, so index 4 is socket 5.
    cSocketProxy *VirtualSocket(int index) const
    {
        return mProxies->GetInputSockets(cSocket::LOC_VIRTUAL_SOUND_CHECK)->At(index);
    }
    // The tests compare this pointer with VirtualOf(): an input is patched to a virtual socket
    // when both give the same send point object.
    cAudioSendPoint *VirtualPoint(int index) const { return VirtualSocket(index)->GetRealSocket()->GetSendPoint(); }
    cAudioSendPoint *VirtualOf(int input) const { return Input(input)->GetVirtualInputSource(); }
    // The rack's report of an input's virtual input.
    void PatchVirtual(int input, int socket)
    {
        Patch(TARGET_INPUT_VIRTUAL_SOURCE, input, SOURCE_VIRTUAL_SOUND_CHECK_PORT, socket);
    }
    // Calls assign() and not requestAssign(), which is the call that involves the confirmation
    // popup. Rows are matrix rows, not inputs: row 2 is Input(4), because rows 0 and 1 hold two
    // inputs each.
    void Assign(int row, int socket, bool assign)
    {
        mMatrixShown->assign(mMatrixShown->RowToChannel(row), VirtualSocket(socket), assign);
        Settle();
    }
    // Gives null for several matches as well as for none, so a name that has become ambiguous
    // fails like a missing one instead of yielding whichever item comes first.
    QQuickItem *Control(const char *name) const
    {
        const QList<QQuickItem *> found = ItemsOf<QQuickItem>(QString::fromLatin1(name));
        return found.size() == 1 ? found.first() : nullptr;
    }
    // Sends a real mouse click to the window, so the press finds its item by position as a finger
    // would. The centre is mapped to the scene because the window takes window coordinates: an
    // item 200 wide and 50 high with its corner at (10, 20) is clicked at (110, 45). Callers wrap
    // it, since its assertion ends just this helper.
    void Click(const char *name)
    {
        QQuickItem *item = Control(name);
        ASSERT_NE(item, nullptr) << name;
        QTest::mouseClick(mWindow.get(), Qt::LeftButton, Qt::NoModifier,
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        Settle();
    }
    // Invokes "activated" on the key by name instead of clicking it, so the answer does not depend
    // on where the popup lies. Exactly one key of that name must exist, which also catches a popup
    // that was not built.
    void Answer(const char *key)
    {
        QList<QQuickItem *> keys = ItemsOf<QQuickItem>(QString::fromLatin1(key));
        ASSERT_EQ(keys.size(), 1) << key;
        QMetaObject::invokeMethod(keys.first(), "activated");
        Settle();
    }

    // Whether the item shows the colour (give or take a little) anywhere
    // in its picture, as its scene graph renders it.
    bool Shows(const char *name, const QColor &colour) const
    {
        // A missing item, a refused grab and a grab that is not ready in time all count as not
        // showing the colour. A false result alone thus does not prove that a picture was
        // examined.
        QQuickItem *item = Control(name);
        QSharedPointer<QQuickItemGrabResult> result = item ? item->grabToImage() : nullptr;
        if (!result)
            return false;
        bool ready = false;
        // The grab is asynchronous: the image is filled in when the scene graph has rendered the
        // item, and this signal tells when. Reading it earlier would give an empty image.
        QObject::connect(result.data(), &QQuickItemGrabResult::ready, [&ready] { ready = true; });
        if (!cTouchScreenModel::Until([&ready] { return ready; }))
            return false;
        const QImage image = result->image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
            {
                const QColor pixel = image.pixelColor(x, y);
                // Each component may differ by up to 15. For the record ring (93, 30, 247) that
                // accepts red 78 to 108, green 15 to 45 and blue from 232 up. One matching pixel
                // is enough, so a thin ring is found too.
                if (qAbs(pixel.red() - colour.red()) < 16 && qAbs(pixel.green() - colour.green()) < 16 &&
                    qAbs(pixel.blue() - colour.blue()) < 16)
                    return true;
            }
        return false;
    }

    // Borrowed from the shown screen, which TearDown() deletes with its root. It stays null in a
    // test that does not call ShowScreen().
    cQuickVirtualSoundCheckMatrix *mMatrixShown = nullptr;
};

// Compares the screen with the models it is built from, then its layout in scene coordinates, and
// last its reaction to a lost permission. That goes last because it changes the screen's state.
TEST_F(VirtualSoundCheckMatrixTest, InputChannelsMeetTheVirtualSocketsWithoutTabBars)
{
    cQuickVirtualSoundCheckMatrix *matrix = ShowScreen();
    ASSERT_NE(matrix, nullptr);
    EXPECT_EQ(matrix->objectName(), QStringLiteral("cQuickVirtualSoundCheckMatrix"));
    EXPECT_EQ(matrix->type(), 3);
    ASSERT_EQ(matrix->channelTabModel()->rowCount(), 1);
    EXPECT_EQ(matrix->channelTabModel()->get(0)->name(), QStringLiteral("Input Channels"));
    ASSERT_EQ(matrix->socketTabModel()->rowCount(), 1);
    const cPatchingMatrixColumnHeaderRegion *columns = matrix->GetColumnHeaderRegion(cSocket::LOC_VIRTUAL_SOUND_CHECK);
    ASSERT_NE(columns, nullptr);
    const int sockets = columns->GetSocketCount();
    // Compared with the model's own count instead of a fixed number, so the check holds for
    // whatever number of virtual sockets the model offers.
    EXPECT_EQ(sockets, mProxies->GetInputSockets(cSocket::LOC_VIRTUAL_SOUND_CHECK)->Count());
    EXPECT_EQ(matrix->ColumnToSocket(7), VirtualSocket(7));
    EXPECT_EQ(matrix->RowToChannel(0)->raw(), Input(0));
    // Row 2 is Input(4) and not Input(2), because the two stereo pairs before it use up inputs 0
    // to 3.
    EXPECT_EQ(matrix->RowToChannel(2)->raw(), Input(4));
    // One row per input channel, a stereo pair in one.
    EXPECT_EQ(matrix->GetRowHeaderRegion(PATCH_GROUP_INPUT_CHANNELS)->GetRowCount(),
              mChannels->GetVisibleInputChannels().size());
    // No tabs: the zoom area spans the width, right of a 12 pixel margin.
    EXPECT_FALSE(Control("socketTabBar")->isVisible());
    EXPECT_FALSE(Control("channelTabBar")->isVisible());
    QQuickItem *zoom = Control("zoomArea");
    ASSERT_NE(zoom, nullptr);
    EXPECT_DOUBLE_EQ(zoom->mapToScene(QPointF(0, 0)).x(), 12.0);
    EXPECT_DOUBLE_EQ(zoom->width(), mRoot->width() - 12.0);
    // Above it the range row, below it the mode buttons.
    QQuickItem *start = Control("startSocket");
    QQuickItem *inactive = Control("inactiveButton");
    ASSERT_TRUE(start && inactive);
    // The items may have different parents, so their edges are compared in the scene: the bottom
    // of the range row may touch the top of the zoom area but not pass it, and likewise for the
    // buttons below.
    EXPECT_LE(start->mapToScene(QPointF(0, start->height())).y(), zoom->mapToScene(QPointF(0, 0)).y());
    EXPECT_GE(inactive->mapToScene(QPointF(0, 0)).y(), zoom->mapToScene(QPointF(0, zoom->height())).y());
    // The screen's permission is "Virtual SoundCheck".
    matrix->PermissionChanged(false, eUserPermissions(30));
    EXPECT_TRUE(matrix->havePermission());
    // Losing permission 30 just before left the matrix's own permission in place, while losing 41
    // takes it away. The pair shows that the matrix picks out its own permission instead of
    // reacting to every change.
    matrix->PermissionChanged(false, eUserPermissions(41));
    EXPECT_FALSE(matrix->havePermission());
    // The loss has to arrive in the loaded QML item too, which is reached through the loader's
    // "item" property.
    EXPECT_FALSE(mRoot->findChild<QObject *>(QStringLiteral("loader"))
                     ->property("item")
                     .value<QObject *>()
                     ->property("havePermission")
                     .toBool());
    // Faulty bindings show up as run-time warnings and not as a failed load, so they are checked
    // once everything above has been exercised.
    EXPECT_TRUE(mQmlWarnings.isEmpty()) << mQmlWarnings.join('\n').toStdString();
}

TEST_F(VirtualSoundCheckMatrixTest, AStereoChannelTakesThePairFromItsLeftSocketAndItsCellSpansBoth)
{
    // The warning is on so that the missing question further down means something: clearing a pair
    // must not ask even when reassigning would.
    mConfig.mWarnReassign = true;
    cQuickVirtualSoundCheckMatrix *matrix = ShowScreen();
    ASSERT_NE(matrix, nullptr);
    // The right socket of the pair 5/6 (indices 4 and 5).
    Tap(matrix, 0, 5);
    // The tap was on index 5, yet the left input gets index 4 and the right one index 5. A stereo
    // row starts at the left socket of the pair whichever half is tapped.
    EXPECT_EQ(VirtualOf(0), VirtualPoint(4));
    EXPECT_EQ(VirtualOf(1), VirtualPoint(5));
    cIOCell *cell = matrix->CellOf(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isVisible());
    EXPECT_EQ(cell->parentItem(),
              matrix->GetCellRegion(cSocket::LOC_VIRTUAL_SOUND_CHECK, PATCH_GROUP_INPUT_CHANNELS));
    // The cell starts at column 4 and is two columns wide, so it covers 4 and 5. The same cell
    // object is looked at again below, after the pair is cleared, when it is hidden and not
    // removed.
    EXPECT_DOUBLE_EQ(cell->x(), 4 * CELL);
    EXPECT_DOUBLE_EQ(cell->y(), 0.0);
    EXPECT_DOUBLE_EQ(cell->width(), 2 * CELL);
    EXPECT_EQ(cell->socket(), VirtualSocket(4));
    cIORow *row = matrix->RowToChannel(0);
    // A stereo row has two sockets but this lookup returns one, the left. The right one appears in
    // the text and in CrosspointAssigned().
    EXPECT_EQ(matrix->lookupRowAssignment(row), VirtualSocket(4));
    EXPECT_EQ(matrix->lookupAssignmentString(row),
              "Left: " + VirtualPoint(4)->GetDescription() + "\nRight: " + VirtualPoint(5)->GetDescription());
    // Both halves of the cell are the row's patch: assigning either again
    // changes nothing, and a tap on the right half clears the pair without
    // a question.
    EXPECT_TRUE(matrix->CrosspointAssigned(row, VirtualSocket(5)));
    Assign(0, 5, true);
    EXPECT_EQ(VirtualOf(0), VirtualPoint(4));
    EXPECT_EQ(VirtualOf(1), VirtualPoint(5));
    Tap(matrix, 0, 5);
    EXPECT_FALSE(Popup()->isVisible());
    EXPECT_FALSE(Input(0)->HasVirtualInputAssigned());
    EXPECT_FALSE(Input(1)->HasVirtualInputAssigned());
    EXPECT_FALSE(cell->isVisible());
    EXPECT_EQ(matrix->lookupRowAssignment(row), nullptr);
    EXPECT_EQ(matrix->lookupAssignmentString(row), QString());
}

// A stereo row must not stay half patched. When a mono row takes index 5, the pair on 4 and 5
// loses both halves, and index 4 becomes free although nobody asked for it.
TEST_F(VirtualSoundCheckMatrixTest, AMonoChannelOnTheRightSocketOfAPairBreaksThePair)
{
    ASSERT_NE(ShowScreen(), nullptr);
    Assign(0, 4, true);
    ASSERT_EQ(VirtualOf(1), VirtualPoint(5));
    // Input 5 (row 2) takes socket 6, the right one of the pair.
    Assign(2, 5, true);
    EXPECT_EQ(VirtualOf(4), VirtualPoint(5));
    EXPECT_FALSE(Input(0)->HasVirtualInputAssigned());
    EXPECT_FALSE(Input(1)->HasVirtualInputAssigned());
    EXPECT_FALSE(VirtualSocket(4)->GetRealSocket()->Assigned());
    EXPECT_FALSE(mMatrixShown->CellOf(0)->isVisible());
    cIOCell *cell = mMatrixShown->CellOf(2);
    EXPECT_TRUE(cell->isVisible());
    EXPECT_DOUBLE_EQ(cell->x(), 5 * CELL);
    EXPECT_DOUBLE_EQ(cell->width(), CELL);
}

// A socket feeds one input at a time here, so the latest assignment wins and the earlier input
// ends up with no virtual input at all.
TEST_F(VirtualSoundCheckMatrixTest, ASocketAnotherChannelUsesIsTakenAway)
{
    ASSERT_NE(ShowScreen(), nullptr);
    ASSERT_NO_FATAL_FAILURE(PatchVirtual(4, 7));
    ASSERT_TRUE(mMatrixShown->CellOf(2)->isVisible());
    // Row 3 is Input(5). It takes index 7 from Input(4), which is row 2 and was patched there by
    // the rack's report.
    Assign(3, 7, true);
    EXPECT_EQ(VirtualOf(5), VirtualPoint(7));
    EXPECT_FALSE(Input(4)->HasVirtualInputAssigned());
    EXPECT_FALSE(mMatrixShown->CellOf(2)->isVisible());
    EXPECT_TRUE(mMatrixShown->CellOf(3)->isVisible());
    // A stereo pair landing on it takes it as well, with its neighbour.
    ASSERT_NO_FATAL_FAILURE(PatchVirtual(6, 8));
    // Row 1 is inputs 2 and 3, and index 7 is the right half of the pair 6 and 7, so Input(5)
    // loses its socket. Input(6) sits on index 8, just past the pair, and must keep it.
    Assign(1, 7, true);
    EXPECT_EQ(VirtualOf(2), VirtualPoint(6));
    EXPECT_EQ(VirtualOf(3), VirtualPoint(7));
    EXPECT_FALSE(Input(5)->HasVirtualInputAssigned());
    EXPECT_EQ(VirtualOf(6), VirtualPoint(8));
}

TEST_F(VirtualSoundCheckMatrixTest, AssigningTheOwnSocketChangesNothingAndUnassigningClearsIt)
{
    ASSERT_NE(ShowScreen(), nullptr);
    ASSERT_NO_FATAL_FAILURE(PatchVirtual(4, 9));
    // Attached after the rack's report has arrived, so it counts only what Assign() causes. A
    // count of 0 shows that the patch was not cleared and set again to the same value.
    QSignalSpy changes(Input(4), &cChannel::VirtualSourceReceivePointUpdated);
    Assign(2, 9, true);
    EXPECT_EQ(VirtualOf(4), VirtualPoint(9));
    EXPECT_EQ(changes.count(), 0);
    // Clearing another socket leaves the row's own.
    Assign(2, 10, false);
    EXPECT_EQ(VirtualOf(4), VirtualPoint(9));
    Assign(2, 9, false);
    EXPECT_FALSE(Input(4)->HasVirtualInputAssigned());
    EXPECT_FALSE(mMatrixShown->CellOf(2)->isVisible());
    // By row and column number, beyond which nothing is patched.
    EXPECT_TRUE(mMatrixShown->AssignForSquish(2, 11, true));
    Settle();
    EXPECT_EQ(VirtualOf(4), VirtualPoint(11));
    // Numbers start at 0, so the count itself is the first column that does not exist.
    const uint columns = uint(mProxies->GetInputSockets(cSocket::LOC_VIRTUAL_SOUND_CHECK)->Count());
    EXPECT_FALSE(mMatrixShown->AssignForSquish(3, columns, true));
    const int rows = mMatrixShown->GetRowHeaderRegion(PATCH_GROUP_INPUT_CHANNELS)->GetRowCount();
    // The last valid row is tried next to the first invalid one, which pins the limit exactly.
    // They aim at different sockets, 0 and 1, so the checks below can tell which of the two calls
    // patched something.
    EXPECT_TRUE(mMatrixShown->AssignForSquish(uint(rows - 1), 0, true));
    EXPECT_FALSE(mMatrixShown->AssignForSquish(uint(rows), 1, true));
    Settle();
    EXPECT_FALSE(Input(5)->HasVirtualInputAssigned());
    EXPECT_TRUE(VirtualSocket(0)->GetRealSocket()->Assigned());
    EXPECT_FALSE(VirtualSocket(1)->GetRealSocket()->Assigned());
}

// Row 2, which is Input(4), is tapped onto index 20 in each case. The cases differ in what stands
// in the way, and so in which lines the question has to name.
TEST_F(VirtualSoundCheckMatrixTest, WithTheWarningOnAReassignmentNamesWhatBreaksAndWaitsForTheAnswer)
{
    mConfig.mWarnReassign = true;
    ASSERT_NE(ShowScreen(), nullptr);
    // Reads the row's patch at the moment it is called, so the expected lines have to be put
    // together before the answer changes that patch.
    const auto rowLine = [this](int row) {
        const cIORow *r = mMatrixShown->RowToChannel(row);
        return r->ShortName() + PAIRS + r->AssignmentString();
    };
    const auto socketLine = [this](int input, int socket) {
        return Input(input)->ShortName() + PAIRS + VirtualSocket(socket)->GetRealSocket()->GetName();
    };
    struct sCase
    {
        // The last two fields say which lines are expected, kept apart from the inputs so that the
        // table states the outcome instead of computing it.
        const char *mName;
        int mRowInput; // the row's own patch first, -1 for none
        int mOtherInput; // another input on the socket, -1 for none
        bool mRowLine;
        bool mSocketLine;
    };
    const sCase cases[] = {
        {"the row has a virtual input", 12, -1, true, false},
        {"another input has the socket", -1, 6, false, true},
        {"both", 12, 6, true, true},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        // Clears what an earlier case may have left: the row's own patch on index 12, and
        // Input(6), which is row 4, on index 20. Where there is nothing to clear, the calls change
        // nothing.
        Assign(2, 12, false);
        Assign(4, 20, false);
        if (c.mRowInput >= 0)
            ASSERT_NO_FATAL_FAILURE(PatchVirtual(4, c.mRowInput));
        if (c.mOtherInput >= 0)
            ASSERT_NO_FATAL_FAILURE(PatchVirtual(c.mOtherInput, 20));
        QStringList lines;
        if (c.mRowLine)
            lines.append(rowLine(2));
        if (c.mSocketLine)
            lines.append(socketLine(c.mOtherInput, 20));
        Tap(mMatrixShown, 2, 20);
        // The tap must only raise the question. The patch may change no earlier than the answer.
        EXPECT_NE(VirtualOf(4), VirtualPoint(20)) << "asked first";
        ASSERT_TRUE(Popup()->isVisible());
        EXPECT_EQ(Popup()->property("title").toString(), QStringLiteral("Reassignment"));
        EXPECT_EQ(PopupText(), BreakText(lines));
        QList<QQuickItem *> keys = ItemsOf<QQuickItem>(QStringLiteral("popupPositiveKey"));
        ASSERT_EQ(keys.size(), 1);
        EXPECT_EQ(keys.first()->property("text").toString(), QStringLiteral("Reassign"));
        ASSERT_NO_FATAL_FAILURE(Answer("popupPositiveKey"));
        EXPECT_EQ(VirtualOf(4), VirtualPoint(20));
        if (c.mOtherInput >= 0)
            EXPECT_FALSE(Input(c.mOtherInput)->HasVirtualInputAssigned());
        // Leaves the row empty for the next case. The second case expects no line for the row, so
        // a patch left here would add one to its question.
        Assign(2, 20, false);
    }
    // "Cancel" patches nothing; with the warning off nothing asks.
    ASSERT_NO_FATAL_FAILURE(PatchVirtual(4, 12));
    Tap(mMatrixShown, 2, 21);
    ASSERT_NO_FATAL_FAILURE(Answer("popupNegativeKey"));
    EXPECT_EQ(VirtualOf(4), VirtualPoint(12));
    // The tap that asked a moment ago is repeated with the warning off. Input(4) is still on index
    // 12 after the cancel, so there is a real patch to break and the silence comes from the
    // setting.
    mConfig.mWarnReassign = false;
    Tap(mMatrixShown, 2, 21);
    EXPECT_FALSE(Popup()->isVisible());
    EXPECT_EQ(VirtualOf(4), VirtualPoint(21));
}

TEST_F(VirtualSoundCheckMatrixTest, AnAnswerAfterTheRowsAreBuiltAgainPatchesNothing)
{
    mConfig.mWarnReassign = true;
    ASSERT_NE(ShowScreen(), nullptr);
    ASSERT_NO_FATAL_FAILURE(PatchVirtual(4, 9));
    // Input(4) is on index 9, so a tap on index 3 would break a patch. The question is left open
    // on purpose.
    Tap(mMatrixShown, 2, 3);
    ASSERT_TRUE(Popup()->isVisible());
    // Rebuilds the rows while the question still refers to one of the old ones. The popup has to
    // close, and the waiting assignment has to be dropped with it.
    emit mConfig.inputConfigurationChanged();
    Settle();
    EXPECT_FALSE(Popup()->isVisible());
    // Gives the answer directly, since the popup is gone and has no key to press. With nothing
    // waiting, the call must leave Input(4) on index 9.
    mMatrixShown->confirmAssign();
    Settle();
    EXPECT_EQ(VirtualOf(4), VirtualPoint(9));
    // The rebuilt cells still show the patch and follow the next one.
    cIOCell *cell = mMatrixShown->CellOf(2);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isVisible());
    EXPECT_DOUBLE_EQ(cell->x(), 9 * CELL);
    // Moves the patch by the rack's report and not through the matrix, which proves that the
    // rebuilt cell is connected to its channel again: it goes from column 9 to column 13.
    ASSERT_NO_FATAL_FAILURE(PatchVirtual(4, 13));
    EXPECT_DOUBLE_EQ(cell->x(), 13 * CELL);
}

TEST_F(VirtualSoundCheckMatrixTest, WithoutTheConfirmationPopupNothingIsPatched)
{
    mConfig.mWarnReassign = true;
    // The matrix alone, in a screen of its own without the question.
    QQmlComponent component(cQMLEngineManager::Instance()->GetEngine());
    // The QML text is given inline so that the matrix has no popup wired to it. It calls
    // updateChildren() itself on completion.
    component.setData("import QtQuick 2.12\nimport JTItems 1.0\n"
                      "VirtualSoundCheckMatrix { cellSize: 50; Component.onCompleted: updateChildren() }",
                      QUrl(QStringLiteral("qrc:/IOTest/BareVirtualSoundCheck.qml")));
    mContext = new QQmlContext(cQMLEngineManager::Instance()->GetEngine()->rootContext());
    // Set before create(), because the bindings are evaluated while the object is being made and
    // would not find _config otherwise.
    mContext->setContextProperty(QStringLiteral("_config"), &mConfig);
    // Starts before the matrix is created, so a message from its creation would be counted too.
    cTraceCollector traces;
    std::unique_ptr<QObject> object(component.create(mContext));
    auto *matrix = qobject_cast<cQuickVirtualSoundCheckMatrix *>(object.get());
    ASSERT_NE(matrix, nullptr) << component.errorString().toStdString();
    ASSERT_TRUE(matrix->IsInitialised());
    ASSERT_NO_FATAL_FAILURE(PatchVirtual(4, 9));
    // Two requests are made and one message is expected, so the missing popup is reported once and
    // not at each attempt. Both would break the patch on index 9, and it has to survive them.
    for (int socket : {3, 4})
        matrix->requestAssign(matrix->RowToChannel(2), VirtualSocket(socket), true);
    Settle();
    EXPECT_EQ(VirtualOf(4), VirtualPoint(9));
    EXPECT_EQ(traces.Count(QStringLiteral("not wired: confirmPopup")), 1);
    // Unassigning needs no question.
    matrix->requestAssign(matrix->RowToChannel(2), VirtualSocket(9), false);
    Settle();
    EXPECT_FALSE(Input(4)->HasVirtualInputAssigned());
}

// Covers the choice of direction by itself first, then real drags that depend on it. Each row of a
// drag gets the socket one column further along the diagonal.
TEST_F(VirtualSoundCheckMatrixTest, DragsGoDiagonallyOnly)
{
    cQuickVirtualSoundCheckMatrix *matrix = ShowScreen();
    ASSERT_NE(matrix, nullptr);
    // Straight down is 0, right 4, up ±8, left −4.
    const std::pair<double, cQuickMatrix::eDragDirection> directions[] = {
        {-8, cQuickMatrix::DRAG_UP_LEFT},     {-4, cQuickMatrix::DRAG_UP_LEFT},
        {-3.9, cQuickMatrix::DRAG_DOWN_LEFT}, {0, cQuickMatrix::DRAG_DOWN_LEFT},
        {0.1, cQuickMatrix::DRAG_DOWN_RIGHT}, {4, cQuickMatrix::DRAG_DOWN_RIGHT},
        {4.1, cQuickMatrix::DRAG_UP_RIGHT},   {8, cQuickMatrix::DRAG_UP_RIGHT},
    };
    for (const auto &d : directions)
        EXPECT_EQ(matrix->GetDirectionFromAngle(d.first), d.second) << d.first;

    matrix->setDragAssignActive(true);
    // Straight down one column goes down and to the left, one socket a row;
    // the drag ends before the row it is lifted on.
    Drag(matrix, 2, 10, 5, 10);
    EXPECT_EQ(VirtualOf(4), VirtualPoint(10));
    EXPECT_EQ(VirtualOf(5), VirtualPoint(9));
    EXPECT_EQ(VirtualOf(6), VirtualPoint(8));
    EXPECT_FALSE(Input(7)->HasVirtualInputAssigned());
    // Along a row nothing is patched.
    Drag(matrix, 6, 1, 6, 7);
    EXPECT_FALSE(Input(8)->HasVirtualInputAssigned());
    // Row 6 staying empty is not enough: the drag passed over indices 1 to 7, so none of them may
    // have gone to another row either.
    for (int socket = 1; socket <= 7; ++socket)
        EXPECT_FALSE(VirtualSocket(socket)->GetRealSocket()->Assigned()) << socket;
    // Down and right, over the patched rows again, patches them anew.
    Drag(matrix, 2, 20, 4, 22);
    EXPECT_EQ(VirtualOf(4), VirtualPoint(20));
    EXPECT_EQ(VirtualOf(5), VirtualPoint(21));
    EXPECT_EQ(VirtualOf(6), VirtualPoint(8));
}

TEST_F(VirtualSoundCheckMatrixTest, PortAndRangeLockWhileAModeIsOn)
{
    ASSERT_NE(ShowScreen(), nullptr);
    QQuickItem *port = Control("portSelect");
    QQuickItem *start = Control("startSocket");
    QQuickItem *end = Control("endSocket");
    QQuickItem *lock = Control("rangeLockIcon");
    ASSERT_TRUE(port && start && end && lock);
    EXPECT_DOUBLE_EQ(port->width(), 200.0);
    EXPECT_EQ(Control("portText")->property("text").toString(), QStringLiteral("Select Port:"));
    EXPECT_EQ(Control("portText")->property("color").value<QColor>(), QColor("#d1d3d4"));
    EXPECT_EQ(Control("startSocketText")->property("text").toString(), QStringLiteral("Start"));
    EXPECT_EQ(Control("endSocketText")->property("text").toString(), QStringLiteral("End"));
    EXPECT_EQ(port->findChild<QQuickItem *>(QStringLiteral("listSelectionText"))->property("text").toString(),
              QStringLiteral("VodAzuv I/O Port 1"));
    // The fields show the numbers as given, counted from 1, and not the indices used for sockets
    // elsewhere in these tests.
    ASSERT_NO_FATAL_FAILURE(SetRange(5, 12));
    EXPECT_EQ(start->findChild<QQuickItem *>(QStringLiteral("valueText"))->property("text").toString(),
              QStringLiteral("5"));
    EXPECT_EQ(end->findChild<QQuickItem *>(QStringLiteral("valueText"))->property("text").toString(),
              QStringLiteral("12"));
    // The two mode buttons light in their own colours while on.
    const QColor recordRing(93, 30, 247);
    const QColor soundCheckRing(255, 90, 0);
    struct sCase
    {
        int mMode;
        const char *mOnButton;
        bool mRecordLit;
        bool mSoundCheckLit;
    };
    // Mode 0 comes last so that the controls are open again when the port is changed below. It
    // also checks that both rings go out.
    const sCase cases[] = {{1, "recordSendButton", true, false},
                           {2, "virtualSoundCheckButton", false, true},
                           {0, "inactiveButton", false, false}};
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mMode);
        ASSERT_NO_FATAL_FAILURE(SetMode(c.mMode));
        // Both modes that are on lock the port and the range alike, and the lock icon shows
        // exactly when the controls are disabled.
        const bool open = c.mMode == 0;
        EXPECT_EQ(port->isEnabled(), open);
        EXPECT_EQ(start->isEnabled(), open);
        EXPECT_EQ(end->isEnabled(), open);
        EXPECT_EQ(lock->isVisible(), !open);
        for (const char *button : {"inactiveButton", "recordSendButton", "virtualSoundCheckButton"})
            EXPECT_EQ(Control(button)->property("on").toBool(), qstrcmp(button, c.mOnButton) == 0) << button;
        // The ring is looked for in the rendered picture, which can lag behind the "on" property,
        // so the check is repeated until it holds or the time limit is reached.
        ASSERT_TRUE(QTest::qWaitFor([&] { return Shows("recordSendButton", recordRing) == c.mRecordLit; },
                                    WaitLimits::ConditionMs()));
        EXPECT_EQ(Shows("virtualSoundCheckButton", soundCheckRing), c.mSoundCheckLit);
    }
    // A cross beside the port while it cannot carry virtual sound check.
    QQuickItem *cross = Control("portInvalidIcon");
    ASSERT_NE(cross, nullptr);
    EXPECT_FALSE(cross->isVisible());
    ASSERT_NO_FATAL_FAILURE(SetPort(2));
    EXPECT_TRUE(cross->isVisible());
    // The cross takes its width from the height of the port control, so it scales with that row.
    EXPECT_DOUBLE_EQ(cross->width(), port->height());
    ASSERT_NO_FATAL_FAILURE(SetPort(0));
    EXPECT_FALSE(cross->isVisible());
}

TEST_F(VirtualSoundCheckMatrixTest, ASwitchOverridingPatchesInTheRangeWarnsAndContinueSetsTheRacksMode)
{
    ASSERT_NE(ShowScreen(), nullptr);
    ASSERT_NO_FATAL_FAILURE(SetRange(2, 8));
    // Socket 4 of the range is patched on both sides.
    ASSERT_NO_FATAL_FAILURE(Patch(TARGET_IO_MODULE_1_OUTPUT, 3, SOURCE_STAGEBOX_INPUT, 10));
    // Index 3 is socket 4, inside the range 2 to 8. Input(20) takes it as a source while an output
    // of the same number is already fed, so there are patches to override for either mode.
    ASSERT_NO_FATAL_FAILURE(PatchVirtual(20, 3));
    struct sCase
    {
        const char *mButton;
        Backend::eVirtualSoundCheckMode mMode;
        const char *mTitle;
        const char *mOverride;
    };
    const sCase cases[] = {
        {"recordSendButton", Backend::VirtualSoundCheckRecord, "Enable Record Sends",
         "Enabling Record Sends will temporarily override the existing patches with the Record Sends.\n\n"
         "Active Patches:\n"},
        {"virtualSoundCheckButton", Backend::VirtualSoundCheckOn, "Enable Virtual SoundCheck",
         "Enabling Virtual SoundCheck will temporarily override the existing patches with the Virtual SoundCheck "
         "returns.\n\nActive Patches:\n"},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mButton);
        ASSERT_NO_FATAL_FAILURE(Click("inactiveButton"));
        // The second pass begins with the first pass's mode still on, so it is switched off to let
        // the check for "asked first" start from 0.
        ASSERT_NO_FATAL_FAILURE(SetMode(0));
        // The surface's rotary, taken by the range's first socket, is let
        // go when the mode goes on.
        mBackend->GetStartSocketBackend()->requestToggleExternalControl();
        // Taken before the click, while the patches are as the question will find them. Its text
        // closes the expected message.
        const QString active = mBackend->willOverrideActive(c.mMode);
        ASSERT_FALSE(active.isEmpty());
        ASSERT_NO_FATAL_FAILURE(Click(c.mButton));
        ASSERT_TRUE(Popup()->isVisible());
        EXPECT_EQ(Popup()->property("title").toString(), QString::fromLatin1(c.mTitle));
        EXPECT_EQ(PopupText(), "The following active patches are within the range of channels allocated for "
                               "Virtual SoundCheck.\n\n" +
                                   QString::fromLatin1(c.mOverride) + active);
        EXPECT_EQ(Popup()->property("icon").toString(), QStringLiteral("QUESTION"));
        // Until the answer, nothing may have moved: the driver still holds 0 and the rotary still
        // belongs to the start socket.
        EXPECT_EQ(mBackend->GetModeDriver()->GetIntegerValue(), 0) << "asked first";
        EXPECT_EQ(mExternalControl.GetCurrentWidget(), mBackend->GetStartSocketBackend());
        QList<QQuickItem *> keys = ItemsOf<QQuickItem>(QStringLiteral("popupPositiveKey"));
        ASSERT_EQ(keys.size(), 1);
        EXPECT_EQ(keys.first()->property("text").toString(), QStringLiteral("Continue"));
        ASSERT_NO_FATAL_FAILURE(Answer("popupPositiveKey"));
        EXPECT_EQ(mExternalControl.GetCurrentWidget(), nullptr);
        // The rack's mode is read after a tick of the core, which carries the new value from the
        // driver to the patch bay.
        ASSERT_TRUE(cCoreRunner::Tick());
        EXPECT_EQ(mPatchBay->Mode(), int(c.mMode));
        EXPECT_TRUE(Control(c.mButton)->property("on").toBool());
    }
    // "Cancel" leaves the mode as it was.
    ASSERT_NO_FATAL_FAILURE(Click("inactiveButton"));
    // The patches are still there after the loop, so this press asks again and there is a question
    // to cancel.
    ASSERT_NO_FATAL_FAILURE(Click("recordSendButton"));
    ASSERT_NO_FATAL_FAILURE(Answer("popupNegativeKey"));
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(mPatchBay->Mode(), 0);
}

TEST_F(VirtualSoundCheckMatrixTest, WithoutPatchesInTheRangeEachButtonSetsItsModeAtOnce)
{
    ASSERT_NE(ShowScreen(), nullptr);
    // Makes sure of the premise first: over the range 1 to 128 from SetUp() nothing is patched, so
    // no press has a reason to ask.
    ASSERT_TRUE(mBackend->willOverrideActive(Backend::VirtualSoundCheckRecord).isEmpty());
    // The order covers switching on from off, going straight from one mode to the other, and
    // switching off. It ends in mode 2, so that the press after the loop hits a button that is
    // already on.
    const std::pair<const char *, int> presses[] = {
        {"recordSendButton", 1}, {"virtualSoundCheckButton", 2}, {"inactiveButton", 0}, {"virtualSoundCheckButton", 2}};
    for (const auto &press : presses)
    {
        SCOPED_TRACE(press.first);
        ASSERT_NO_FATAL_FAILURE(Click(press.first));
        EXPECT_FALSE(Popup()->isVisible());
        ASSERT_TRUE(cCoreRunner::Tick());
        EXPECT_EQ(mPatchBay->Mode(), press.second);
    }
    // A press on the button already on changes nothing.
    ASSERT_NO_FATAL_FAILURE(Click("virtualSoundCheckButton"));
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(mPatchBay->Mode(), 2);
    EXPECT_TRUE(mQmlWarnings.isEmpty()) << mQmlWarnings.join('\n').toStdString();
}
