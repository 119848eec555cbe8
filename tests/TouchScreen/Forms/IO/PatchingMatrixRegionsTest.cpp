// The regions of a patching matrix on the touch screen's channel and socket
// model: the rows of each channel group, the location titles and their card
// suffix, the pooled header cells, and what the QML header cells show and
// do when clicked.
#include "PatchingMatrixFixture.h"

#include "QVTCommon/TouchScreen/OptionCards/OptionCard.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIIOCustomNameManager.h"
#include "QVTCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "Support/WaitLimits.h"
#include "TouchScreen/Core/TouchScreenMetaTypes.h"
#include "TouchScreen/Forms/IO/ChannelIORow.h"
#include "TouchScreen/Forms/IO/FXUnitIORow.h"
#include "TouchScreen/Forms/IO/IOCell.h"
#include "TouchScreen/Forms/IO/PAFLIORow.h"
#include "TouchScreen/Forms/IO/PatchingMatrixChannelRowHeaderRegion.h"
#include "TouchScreen/Forms/IO/PatchingMatrixColumnHeaderRegion.h"
#include "TouchScreen/Forms/IO/PatchingMatrixRegion.h"
#include "TouchScreen/Forms/IO/TabInfo.h"
#include "TouchScreen/Forms/IO/TabModel.h"

#include <QQuickItem>

namespace PatchingMatrixFixture
{
namespace PatchingMatrixRegionsTest
{
// One line of the row count table: a matrix type, a channel group and the number of rows expected
// for the two together.
struct sRowSetCase
{
    ePatchingMatrixType mType;
    ePatchScreenGroupings mGroup;
    int mRows;
};

// What a row list reads as: the rows' names, in order.
QStringList Names(const QList<cIORow *> &rows)
{
    QStringList names;
    for (const cIORow *row : rows)
        names.append(row->Name());
    return names;
}

// Searches depth first below the item, which is not tested itself, and returns the first match or
// null. It follows the visual tree, so it also finds items whose QObject parent is somewhere else.
QQuickItem *Named(QQuickItem *item, const QString &name)
{
    for (QQuickItem *child : item->childItems())
    {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = Named(child, name))
            return found;
    }
    return nullptr;
}

// Colours are compared as #aarrggbb text: the alpha counts, a failure prints readably, and a
// colour given as HSL can equal the same colour given as RGB, which QColor's own comparison
// denies.
QString Hex(const QVariant &colour)
{
    return colour.value<QColor>().name(QColor::HexArgb);
}
QString Hex(const QColor &colour)
{
    return colour.name(QColor::HexArgb);
}

// Clicks the window at the item's centre, so whatever lies on top there gets the click. The item
// has to be inside the window, and its position is mapped anew for each click because zooming may
// move it.
void Click(QQuickWindow *window, QQuickItem *item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    QCoreApplication::processEvents();
}
} // namespace PatchingMatrixRegionsTest

using namespace PatchingMatrixRegionsTest;

// 128 inputs of which two pairs are stereo: the input matrix shows each pair
// once, the output matrix every half; the output PAFL group is the two
// buses' four sides and then the three monitor channels; the rack's FX
// outputs are always 32; a tie-line matrix has rows only for sockets.
TEST_F(PatchingMatrixTest, EveryChannelGroupHasTheRowsItsCountPromises)
{
    // The counts follow from TestRack(): 128 inputs less one row for each of the two pairs is 126,
    // and two buses of two sides plus three monitors is 7.
    const std::vector<sRowSetCase> cases = {
        {PATCHING_MATRIX_INPUT, PATCH_GROUP_INPUT_A, 126},
        {PATCHING_MATRIX_INPUT, PATCH_GROUP_INPUT_D, 126},
        {PATCHING_MATRIX_INPUT, PATCH_GROUP_INPUT_CHANNELS, 126},
        {PATCHING_MATRIX_VIRTUAL_SOUND_CHECK, PATCH_GROUP_INPUT_DIRECT_OUT, 126},
        {PATCHING_MATRIX_OUTPUT, PATCH_GROUP_INPUT_DIRECT_OUT, 128},
        {PATCHING_MATRIX_OUTPUT, PATCH_GROUP_PAFL, 7},
        {PATCHING_MATRIX_OUTPUT, PATCH_GROUP_RACK_FX, 32},
        {PATCHING_MATRIX_TIE_LINE, PATCH_GROUP_INPUT_CHANNELS, 0},
        {PATCHING_MATRIX_INPUT, PATCH_GROUP_RACK_FX, 0},
    };
    // These groups are made of channels, so no socket location applies; the tie-line rows further
    // down pass a real one.
    const auto none = cSocket::eSocketLocation(cPatchingMatrixRegion::NO_LOCATION);
    for (const sRowSetCase &c : cases)
    {
        const QList<cIORow *> rows = cPatchingMatrixRegion::GetChannelsForTab(c.mGroup, c.mType, none);
        EXPECT_EQ(rows.size(), c.mRows) << "type " << c.mType << " group " << c.mGroup;
        // The count comes from a function of its own, which has to agree with the list. A layout
        // sized by one and filled by the other would otherwise leave gaps or overlaps.
        EXPECT_EQ(cPatchingMatrixRegion::GetRowCountForTab(c.mGroup, c.mType, none), c.mRows)
            << "type " << c.mType << " group " << c.mGroup;
        // The rows belong to the caller, so each list in this test is deleted once it has been
        // checked.
        qDeleteAll(rows);
    }

    // The pairs take one row each in the input matrix, both halves in the output.
    QList<cIORow *> input = cPatchingMatrixRegion::GetChannelsForTab(PATCH_GROUP_INPUT_CHANNELS,
                                                                     PATCHING_MATRIX_INPUT, none);
    // Rows 0 and 1 stand for channels 0 to 3, two each, so the first mono row, number 2, is
    // channel 4.
    EXPECT_TRUE(input[0]->Stereo());
    EXPECT_TRUE(input[1]->Stereo());
    EXPECT_FALSE(input[2]->Stereo());
    EXPECT_EQ(input[2]->raw(), mChannels->GetAllInputChannels()[4]);
    qDeleteAll(input);
    QList<cIORow *> output = cPatchingMatrixRegion::GetChannelsForTab(PATCH_GROUP_INPUT_DIRECT_OUT,
                                                                      PATCHING_MATRIX_OUTPUT, none);
    // With a row for each half, row 1 is channel 1, the right half of the first pair.
    EXPECT_EQ(output[1]->raw(), mChannels->GetAllInputChannels()[1]);
    EXPECT_FALSE(output[1]->LeftHandSide());
    qDeleteAll(output);

    QList<cIORow *> pafl = cPatchingMatrixRegion::GetChannelsForTab(PATCH_GROUP_PAFL, PATCHING_MATRIX_OUTPUT, none);
    // An ASSERT, since the lines below index up to row 6.
    ASSERT_EQ(pafl.size(), 7);
    // Rows 0 to 3 are left and right of the two buses; the monitors at 4 to 6 are ordinary channel
    // rows of another class.
    for (int side = 0; side < 4; ++side)
        EXPECT_NE(qobject_cast<cPAFLIORow *>(pafl[side]), nullptr) << side;
    EXPECT_EQ(pafl[0]->part(), QStringLiteral("L"));
    EXPECT_EQ(pafl[1]->part(), QStringLiteral("R"));
    for (int monitor = 4; monitor < 7; ++monitor)
        EXPECT_NE(qobject_cast<cChannelIORow *>(pafl[monitor]), nullptr) << monitor;
    qDeleteAll(pafl);

    // Socket rows: one per input socket of the location; none where it has no list.
    const int local = mProxies->GetInputSockets(cSocket::LOC_VODAZUV_LOCAL)->Count();
    // Keeps the comparison below from passing on two empty lists.
    EXPECT_GT(local, 0);
    QList<cIORow *> sockets = cPatchingMatrixRegion::GetChannelsForTab(
        PATCH_GROUP_SOCKET_SOURCE, PATCHING_MATRIX_TIE_LINE, cSocket::LOC_VODAZUV_LOCAL);
    EXPECT_EQ(sockets.size(), local);
    // Labels count from 1, so index 3 reads "4".
    EXPECT_EQ(sockets[3]->ShortName(), QStringLiteral("4"));
    qDeleteAll(sockets);
    // A location without an input list has to count as zero rows and not fail.
    EXPECT_EQ(cPatchingMatrixRegion::GetRowCountForTab(PATCH_GROUP_SOCKET_SOURCE, PATCHING_MATRIX_TIE_LINE,
                                                       cSocket::LOC_SURFACE_HEADPHONES),
              0);
}

TEST_F(PatchingMatrixTest, LocationTitlesCarryTheSuffixAndALaterCardWithoutRebuildingCells)
{
    // Set before Build(), because the matrix reads its tabs while it is being made.
    NextLayout().mSocketTabs = {cSocket::LOC_VODAZUV_LOCAL, cSocket::LOC_SURFACE_USB, cSocket::LOC_VODAZUV_IO_PORT_A};
    {
        cSyscallPollLocker lock;
        mCards = MakeNetObject<cUIOptionCardManager>(std::string(), std::string(), "Test UI Option Card Manager");
    }
    // Given to the holder before the scene is built, so the manager is there when the port's title
    // is first made. It holds no card for the port yet, which gives the plain title checked first.
    cTouchScreenModel::Holder()->SetOptionCardManager(mCards.get());
    ASSERT_NO_FATAL_FAILURE(Build());

    // Fetches the header anew on each call, so it would notice a replaced one. The placeholder
    // text tells a missing header apart from an empty title.
    const auto title = [this](cSocket::eSocketLocation location) {
        QQuickItem *header = mMatrix->GetColumnHeaderRegion(location)->GetGroupHeader();
        return header ? header->property("titleText").toString() : QStringLiteral("<no header>");
    };
    EXPECT_EQ(title(cSocket::LOC_VODAZUV_LOCAL), QStringLiteral("VodAzuv Local Inputs"));
    EXPECT_EQ(title(cSocket::LOC_SURFACE_USB), QStringLiteral("USB"));
    EXPECT_EQ(title(cSocket::LOC_VODAZUV_IO_PORT_A), QStringLiteral("VodAzuv I/O Port 1 Inputs"));

    cPatchingMatrixColumnHeaderRegion *port = mMatrix->GetColumnHeaderRegion(cSocket::LOC_VODAZUV_IO_PORT_A);
    QQuickItem *header = port->GetGroupHeader();
    // Noted before the card arrives, to be compared with the count and the header item afterwards.
    const int made = port->GetMadeCellCount();
    // Reports a card for index 0, the one this port's title takes its suffix from.
    mCards->OptionCardIDReceived(0, 1);
    QCoreApplication::processEvents();
    const cOptionCard *card = mCards->GetOptionCard(0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(title(cSocket::LOC_VODAZUV_IO_PORT_A),
              QStringLiteral("VodAzuv I/O Port 1 Inputs - ") + card->GetOptionCardName());
    // The same header item and an unchanged count show that the title was updated in place and the
    // cells were not built again.
    EXPECT_EQ(port->GetGroupHeader(), header);
    EXPECT_EQ(port->GetMadeCellCount(), made);
    // Other locations keep their titles.
    EXPECT_EQ(title(cSocket::LOC_VODAZUV_LOCAL), QStringLiteral("VodAzuv Local Inputs"));
}

TEST_F(PatchingMatrixTest, RebuiltCellsComeFromThePoolNotFromQml)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    cPatchingMatrixColumnHeaderRegion *local = mMatrix->GetColumnHeaderRegion(cSocket::LOC_VODAZUV_LOCAL);
    ASSERT_GT(local->GetSocketCount(), 0);
    // Sets, because what matters is that the same items return; the pool may hand them to
    // different sockets.
    QSet<QQuickItem *> before;
    for (cSocketProxy *socket : local->GetSockets())
        before.insert(local->headerItem(socket));
    const int made = local->GetMadeCellCount();
    // The count covers cells made from QML, one for each socket after the first build.
    EXPECT_EQ(made, local->GetSocketCount());

    local->CleanupCells();
    // After the clean-up no socket has a cell, though the items live on in the pool.
    EXPECT_EQ(local->headerItem(local->GetSockets().first()), nullptr);
    local->CreateCells();
    QSet<QQuickItem *> after;
    for (cSocketProxy *socket : local->GetSockets())
        after.insert(local->headerItem(socket));
    // Unchanged although each socket has a cell again, so none of them was made anew.
    EXPECT_EQ(local->GetMadeCellCount(), made);
    EXPECT_EQ(after, before);

    // The matrix's crosspoint cells are pooled the same way.
    cIOCell *cell = mMatrix->CreateCell();
    EXPECT_TRUE(cell->isVisible());
    // Releasing hides the cell and does not delete it, so the pointer stays valid for the lines
    // below.
    mMatrix->ReleaseCells({cell});
    EXPECT_FALSE(cell->isVisible());
    // With one cell in the pool, the next request has to return that very cell, shown again.
    EXPECT_EQ(mMatrix->CreateCell(), cell);
    EXPECT_TRUE(cell->isVisible());
}

TEST_F(PatchingMatrixTest, RowCellsShowTheRowAndClickThroughToItsChannelOrItsAssignment)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    cPatchingMatrixRowHeaderRegion *inputs = mMatrix->GetRowHeaderRegion(PATCH_GROUP_INPUT_CHANNELS);
    ASSERT_EQ(inputs->GetCells().size(), 126);
    // Row 0 is the first stereo pair and row 2 the first mono input, channel 4; the indices come
    // from the two pairs in TestRack().
    QQuickItem *stereo = inputs->GetCells()[0];
    QQuickItem *mono = inputs->GetCells()[2];
    // Five cells of 50 make 250. The height is one cell, and the third row starts at 100.
    EXPECT_DOUBLE_EQ(mono->width(), 5 * CELL);
    EXPECT_DOUBLE_EQ(mono->height(), CELL);
    EXPECT_DOUBLE_EQ(mono->y(), 2 * CELL);
    EXPECT_EQ(Hex(mono->property("color")), Hex(QColor("#333333")));
    // The border is a grouped QML property, so it is reached as an object with its own width and
    // color.
    EXPECT_DOUBLE_EQ(mono->property("border").value<QObject *>()->property("width").toDouble(), 4.0);
    // The border carries the channel's colour, while the fill stays the fixed dark grey.
    EXPECT_EQ(Hex(mono->property("border").value<QObject *>()->property("color")), Hex(inputs->GetRows()[2]->Colour()));
    EXPECT_TRUE(Named(stereo, QStringLiteral("stereoText"))->isVisible());
    EXPECT_EQ(Named(stereo, QStringLiteral("stereoText"))->property("text").toString(), QStringLiteral("St"));
    EXPECT_FALSE(Named(mono, QStringLiteral("stereoText"))->isVisible());
    EXPECT_EQ(Named(mono, QStringLiteral("nameText"))->property("text").toString(), inputs->GetRows()[2]->Name());

    // A click on the cell asks for the channel's name and colour.
    Click(mWindow.get(), Named(mono, QStringLiteral("cellArea")));
    ASSERT_EQ(mConfig.mNameColourRequests.size(), 1);
    // Row 2 has to lead to channel 4, not channel 2: the request goes by the row's channel, not by
    // its index.
    EXPECT_EQ(mConfig.mNameColourRequests[0], mChannels->GetAllInputChannels()[4]);

    // An assigned row shows the tick, which tells what feeds it.
    QQuickItem *tick = Named(mono, QStringLiteral("tick"));
    EXPECT_FALSE(tick->isVisible());
    // Patches channel 4, the one behind row 2, through the core. The matrix's own assign() is not
    // involved, so the tick is shown to follow the model.
    ASSERT_NO_FATAL_FAILURE(PatchInput(4, 9));
    EXPECT_TRUE(tick->isVisible());
    Click(mWindow.get(), Named(mono, QStringLiteral("tickArea")));
    ASSERT_EQ(mPopup.mMessages.size(), 1);
    const cIORow *row = inputs->GetRows()[2];
    EXPECT_EQ(mPopup.mMessages[0][0], row->ShortName() + QStringLiteral(" Information"));
    // The last part is the answer of cTestMatrix::lookupAssignmentString(), which shows that the
    // cell asked the matrix for it.
    EXPECT_EQ(mPopup.mMessages[0][1], QStringLiteral("Channel \"") + row->Name() + QStringLiteral("\" (") +
                                          row->ShortName() + QStringLiteral(") is assigned to:\nassignment of ") +
                                          row->ShortName());
    EXPECT_EQ(mPopup.mMessages[0][2], QStringLiteral("INFORMATION"));
    // A message without a cancel button that closes by itself.
    EXPECT_FALSE(mPopup.mCancelButtons[0]);
    EXPECT_TRUE(mPopup.mSelfClosing[0]);
    // Still the one request from before: the click on the tick was not passed on to the cell
    // beneath it.
    EXPECT_EQ(mConfig.mNameColourRequests.size(), 1);

    // Zoomed out, a click zooms in at the cell instead.
    auto *zoom = mRoot->findChild<cQuickPinchZoom *>(QStringLiteral("zoomArea"));
    // Small enough that a click counts as a request to look closer and not as a click on the
    // channel.
    zoom->setZoom(0.3);
    Click(mWindow.get(), Named(mono, QStringLiteral("cellArea")));
    EXPECT_TRUE(QTest::qWaitFor([zoom] { return !zoom->moving(); }, WaitLimits::ConditionMs()))
        << "the zoom animates there";
    // The zoom ends at 0.8 and not at the maximum of 1.0. It has to be read after the movement,
    // since it changes on the way there.
    EXPECT_DOUBLE_EQ(zoom->zoom(), 0.8);
    EXPECT_EQ(mConfig.mNameColourRequests.size(), 1);
}

// The output matrix's PAFL rows and FX units have no name and colour of
// their own: a click on them asks for nothing. The FX units' cells stand
// two cells apart, one row per output.
TEST_F(PatchingMatrixTest, PAFLAndFXRowsOpenNoNameAndColourAndFXCellsSpanTheirOutputs)
{
    // All three settings have to be in place before Build(). The order of the channel tabs makes
    // the PAFL block tab 0 and the FX block tab 1.
    NextLayout().mType = PATCHING_MATRIX_OUTPUT;
    NextLayout().mChannelTabs = {PATCH_GROUP_PAFL, PATCH_GROUP_RACK_FX};
    NextLayout().mSocketTabs = {cSocket::LOC_VODAZUV_LOCAL};
    ASSERT_NO_FATAL_FAILURE(Build());
    cPatchingMatrixRowHeaderRegion *pafl = mMatrix->GetRowHeaderRegion(PATCH_GROUP_PAFL);
    ASSERT_EQ(pafl->GetCells().size(), 7);
    EXPECT_TRUE(Named(pafl->GetCells()[0], QStringLiteral("partText"))->isVisible());
    EXPECT_FALSE(Named(pafl->GetCells()[0], QStringLiteral("tick"))->isVisible());
    Click(mWindow.get(), Named(pafl->GetCells()[0], QStringLiteral("cellArea")));
    // The first row is one side of a PAFL bus, which has no channel behind it to name.
    EXPECT_TRUE(mConfig.mNameColourRequests.isEmpty());
    // A monitor channel's row does ask.
    Click(mWindow.get(), Named(pafl->GetCells()[4], QStringLiteral("cellArea")));
    // Row 4 is the first one after the four bus sides, hence monitor channel 0.
    ASSERT_EQ(mConfig.mNameColourRequests.size(), 1);
    EXPECT_EQ(mConfig.mNameColourRequests[0], mChannels->GetMonitorChannels()[0]);

    // Closing a block starts its fade and leaves its rows in the grid for the moment, so the FX
    // rows do not begin at grid row 0 yet.
    mMatrix->channelTypeTabActivated(0, false);
    mMatrix->channelTypeTabActivated(1, true);
    // The PAFL rows keep their place in the grid until they have faded out.
    ASSERT_TRUE(Settled(mMatrix));
    cPatchingMatrixRowHeaderRegion *fx = mMatrix->GetRowHeaderRegion(PATCH_GROUP_RACK_FX);
    // 32 rows but 16 cells: each unit has two outputs, which share one cell two rows high.
    EXPECT_EQ(fx->GetRowCount(), 32);
    ASSERT_EQ(fx->GetCells().size(), 16);
    EXPECT_DOUBLE_EQ(fx->GetCells()[1]->y() - fx->GetCells()[0]->y(), 2 * CELL);
    EXPECT_DOUBLE_EQ(fx->GetCells()[0]->height(), 2 * CELL);
    // Cell 2 covers rows 4 and 5, so it has to show the unit that row 5 belongs to. The cast
    // relies on this group holding nothing but FX unit rows.
    EXPECT_EQ(Named(fx->GetCells()[2], QStringLiteral("unitName"))->property("text").toString(),
              static_cast<cFXUnitIORow *>(fx->GetRows()[5])->UnitName());
    // Grid row 5 is the block's own row 5 just because the PAFL block is gone; with its 7 rows
    // still in place the FX block would start further down.
    EXPECT_EQ(mMatrix->RowToChannel(5), fx->GetRows()[5]);
    Click(mWindow.get(), Named(fx->GetCells()[0], QStringLiteral("cellArea")));
    // The count stays at the one request made for the monitor channel.
    EXPECT_EQ(mConfig.mNameColourRequests.size(), 1);
}

TEST_F(PatchingMatrixTest, SocketCellsShowTheirNumberAndState)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    cPatchingMatrixColumnHeaderRegion *local = mMatrix->GetColumnHeaderRegion(cSocket::LOC_VODAZUV_LOCAL);
    // Two cells high: the group title takes the upper one and the sockets the lower, which is why
    // a socket cell has y equal to CELL.
    EXPECT_DOUBLE_EQ(local->height(), 2 * CELL);
    EXPECT_DOUBLE_EQ(local->width(), local->GetSocketCount() * CELL);
    // Index 3 is the socket labelled 4. Its cell starts at 3 * 50 = 150, and it is the one patched
    // and then marked missing below.
    cSocketProxy *socket = local->GetSockets()[3];
    QQuickItem *cell = local->headerItem(socket);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(Named(cell, QStringLiteral("numberText"))->property("text").toString(), QStringLiteral("4"));
    EXPECT_DOUBLE_EQ(cell->x(), 3 * CELL);
    EXPECT_DOUBLE_EQ(cell->y(), CELL);
    QQuickItem *stripes = Named(cell, QStringLiteral("invalidStripes"));
    // Compared with the model instead of a fixed value, because whether the socket exists at this
    // point depends on the model.
    EXPECT_EQ(stripes->isVisible(), !socket->Exists());
    EXPECT_DOUBLE_EQ(stripes->opacity(), 0.2);

    // The record-send stripes are made while the socket carries a record
    // send, and go with it.
    socket->setVirtualRecordSendActive(true);
    QCoreApplication::processEvents();
    // Confirms that the state was taken up before the cell is judged by it.
    ASSERT_TRUE(socket->virtualRecordSendActive());
    QQuickItem *recordStripes = Named(cell, QStringLiteral("recordStripes"));
    ASSERT_NE(recordStripes, nullptr);
    EXPECT_DOUBLE_EQ(recordStripes->opacity(), 0.5);
    EXPECT_TRUE(recordStripes->isVisible());
    socket->setVirtualRecordSendActive(false);
    QCoreApplication::processEvents();
    // Null, not merely hidden: the stripes have left the item tree, so the pointer fetched above
    // is not used again.
    EXPECT_EQ(Named(cell, QStringLiteral("recordStripes")), nullptr);

    // Patched: the darker fill and border.
    ASSERT_NO_FATAL_FAILURE(PatchInput(4, 3));
    // PatchInput(4, 3) names socket index 3, the one whose cell is being watched.
    ASSERT_TRUE(socket->Assigned());
    EXPECT_EQ(Hex(cell->property("border").value<QObject *>()->property("color")), Hex(QColor("#101010")));
    // A tenth lightness at half opacity. The expected colour is built as HSL and compared as text,
    // so its form does not matter.
    EXPECT_EQ(Hex(cell->property("color")), Hex(QColor::fromHslF(0, 0, 0.1, 0.5)));

    // Missing: black, striped.
    socket->setExists(false);
    QCoreApplication::processEvents();
    ASSERT_FALSE(socket->Exists());
    // The patch made above has not been removed, so the black of a missing socket takes precedence
    // over the darker fill of an assigned one.
    EXPECT_EQ(Hex(cell->property("color")), Hex(QColor("black")));
    EXPECT_TRUE(stripes->isVisible());

    // A phantom-powered input shows the red overlay.
    QQuickItem *phantom = Named(cell, QStringLiteral("phantomOverlay"));
    // The first two digits are the alpha: 10 in hex is 16 of 255, a faint red over the cell.
    EXPECT_EQ(Hex(phantom->property("color")), Hex(QColor("#10ff0000")));
    // Both conditions count: phantom power on a socket without a preamp shows nothing.
    EXPECT_EQ(phantom->isVisible(), socket->HasPreamp() && socket->PhantomPower());
}

TEST_F(PatchingMatrixTest, OpenGroupTitlesAlternateTheirShade)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    // Tab 0 is open from the start, so three blocks now stand side by side.
    mMatrix->socketLocationTabActivated(1, true);
    mMatrix->socketLocationTabActivated(2, true);
    const auto shade = [this](cSocket::eSocketLocation location) {
        return Hex(mMatrix->GetColumnHeaderRegion(location)->GetGroupHeader()->property("color"));
    };
    // The colour animates; let it arrive.
    QTest::qWait(400);
    // The shade goes by the place among the open blocks: first dark, second light, third dark
    // again.
    EXPECT_EQ(shade(cSocket::LOC_VODAZUV_LOCAL), Hex(QColor("#20000000")));
    EXPECT_EQ(shade(cSocket::LOC_SURFACE_LOCAL), Hex(QColor("#20ffffff")));
    EXPECT_EQ(shade(cSocket::LOC_VODAZUV_IO_PORT_A), Hex(QColor("#20000000")));
}
} // namespace PatchingMatrixFixture

namespace PatchingMatrixFixture
{
// A title wider than the view keeps to the part of its header in view, and
// comes back to the centre once the whole header fits.
TEST_F(PatchingMatrixTest, AGroupTitleStaysInTheVisiblePartOfItsHeader)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    QQuickItem *header = mMatrix->GetColumnHeaderRegion(cSocket::LOC_VODAZUV_LOCAL)->GetGroupHeader();
    auto *zoom = mRoot->findChild<cQuickPinchZoom *>(QStringLiteral("zoomArea"));
    // The precondition of the test: with a header that fits the view, the title would be centred
    // from the start and the first check would prove nothing.
    ASSERT_GT(header->width(), zoom->width());
    QQuickItem *title = nullptr;
    // Searches just the header's direct children, because the title's x is compared in the
    // header's own coordinates.
    for (QQuickItem *child : header->childItems())
        if (child->objectName() == QLatin1String("titleText"))
            title = child;
    ASSERT_NE(title, nullptr);
    const auto centre = [title] { return title->x() + title->width() / 2; };
    // At zoom 1 the view shows the first 1600 units of the header, so the title's centre belongs
    // at 800, within a unit for rounding.
    EXPECT_NEAR(centre(), zoom->width() / 2, 1.0);
    // At 0.4 a view of 1600 spans 1600 / 0.4 = 4000 units, room enough for the whole header, so
    // the title returns to the header's middle.
    zoom->setZoom(0.4);
    EXPECT_NEAR(centre(), header->width() / 2, 1.0);
}
} // namespace PatchingMatrixFixture

namespace PatchingMatrixFixture
{
namespace PatchingMatrixRegionsTest
{
// One line of the table: a strip type, the audio source it is patched as, and the output matrix
// group its rows belong to.
struct sStripTypeCase
{
    eChannelStripType mStrip;
    eAudioSourceType mSource;
    ePatchScreenGroupings mOutputGroup;
};
} // namespace PatchingMatrixRegionsTest

// A plain TEST without the fixture, since the functions called are static and work from their
// argument alone.
TEST(PatchingMatrixRows, AStripTypeIsPatchedAsItsSourceTypeWithinItsOutputGroup)
{
    using PatchingMatrixRegionsTest::sStripTypeCase;
    // Wedge and IEM strips belong to the PAFL group and not to the mix outputs. Strips without a
    // patch of their own give the muted source and no group, and the raw value 40 has to fall back
    // to the same pair.
    const std::vector<sStripTypeCase> cases = {
        {INPUT_CHANNEL, SOURCE_INPUT_DIRECT_OUT, PATCH_GROUP_INPUT_DIRECT_OUT},
        {STEREO_GROUP_CHANNEL, SOURCE_STEREO_GROUP, PATCH_GROUP_MIX_OUT},
        {MONO_AUX_CHANNEL, SOURCE_MONO_AUX, PATCH_GROUP_MIX_OUT},
        {MAIN_CHANNEL, SOURCE_MAIN, PATCH_GROUP_MIX_OUT},
        {STEREO_MATRIX_CHANNEL, SOURCE_STEREO_MATRIX, PATCH_GROUP_MIX_OUT},
        {MONO_WEDGE_CHANNEL, SOURCE_WEDGE, PATCH_GROUP_PAFL},
        {STEREO_IEM_CHANNEL, SOURCE_IEM, PATCH_GROUP_PAFL},
        {MONO_FX_SEND_CHANNEL, SOURCE_MUTED_CHANNEL, PATCH_GROUP_NO_GROUP},
        {FX_RETURN_CHANNEL, SOURCE_MUTED_CHANNEL, PATCH_GROUP_NO_GROUP},
        {eChannelStripType(40), SOURCE_MUTED_CHANNEL, PATCH_GROUP_NO_GROUP},
    };
    for (const sStripTypeCase &c : cases)
    {
        EXPECT_EQ(cIORow::TranslateChannelStripTypeToAudioSourceType(c.mStrip), c.mSource) << c.mStrip;
        EXPECT_EQ(cIORow::GetOutputPatchSourceType(c.mStrip), c.mOutputGroup) << c.mStrip;
    }
    // Groups without a title give an empty string, so a caller can test for that.
    EXPECT_EQ(cIORow::GetChannelTypeName(PATCH_GROUP_NONE_7), QString());
    EXPECT_EQ(cIORow::GetChannelTypeName(PATCH_GROUP_NO_GROUP), QString());
    EXPECT_EQ(cIORow::GetChannelTypeName(PATCH_GROUP_INPUT_DIRECT_OUT), QStringLiteral("Ip Direct Out"));
}
} // namespace PatchingMatrixFixture

namespace PatchingMatrixFixture
{
namespace PatchingMatrixRegionsTest
{
// A header region whose cell file cannot be made.
class cBrokenHeaderRegion : public cPatchingMatrixHeaderRegion
{
public:
    // The URL names a file that does not exist, so the failure comes when the cell is made and not
    // while the region is constructed.
    explicit cBrokenHeaderRegion(QQuickItem *parent)
        : cPatchingMatrixHeaderRegion(QUrl(QStringLiteral("qrc:/IO/NoSuchCell.qml")), CELL, PATCHING_MATRIX_INPUT,
                                      parent)
    {
    }
    void CleanupCells() override {}
    // Keeps whatever CreateCell() returns, so the test can see that a failure comes back as null.
    void CreateCells() override { mCell = CreateCell({{"row", 1}}, this, true); }
    QQuickItem *mCell = nullptr;
};

// Qt's message handler is a plain function and cannot carry state, so the lines are gathered in a
// static that the handler and the test both reach.
QStringList &CriticalLines()
{
    static QStringList lines;
    return lines;
}

void CollectCritical(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // While this handler is installed, messages of other kinds are dropped.
    if (type == QtCriticalMsg)
        CriticalLines().append(message);
}
} // namespace PatchingMatrixRegionsTest

// A cell file with errors is logged as a critical line with the
// component's error; the region goes on without the cell.
TEST_F(PatchingMatrixTest, ACellFileWithErrorsIsLoggedAndLeftOut)
{
    namespace D = PatchingMatrixRegionsTest;
    ASSERT_NO_FATAL_FAILURE(Build());
    // The static outlives a case, so lines from an earlier run are cleared first.
    D::CriticalLines().clear();
    // Installed around the one call and put back before any check, so a failing ASSERT cannot
    // leave it in place for later tests.
    const QtMessageHandler previous = qInstallMessageHandler(D::CollectCritical);
    // Needs the built matrix for its header surface. The region is made by hand and is not one of
    // the matrix's own.
    auto *region = new D::cBrokenHeaderRegion(mMatrix->columnHeaderSurface());
    region->CreateCells();
    qInstallMessageHandler(previous);
    EXPECT_EQ(region->mCell, nullptr);
    // An ASSERT because the next line reads the first entry.
    ASSERT_FALSE(D::CriticalLines().isEmpty());
    EXPECT_TRUE(D::CriticalLines()[0].contains(QStringLiteral("NoSuchCell.qml"))) << D::CriticalLines()[0].toStdString();
    delete region;
}
} // namespace PatchingMatrixFixture

namespace PatchingMatrixFixture
{
// A crosspoint cell sits by row and column, doubles its width for a stereo
// patch once, and is invalid while its socket is missing.
TEST_F(PatchingMatrixTest, ACellSitsOnItsCrosspointAndFollowsItsSocket)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    cIOCell *cell = mMatrix->CreateCell();
    EXPECT_EQ(cell->parentItem(), mMatrix);
    // The cell computes its place from the indices: row 3 gives y 150 and column 5 gives x 250.
    cell->setRow(3);
    cell->setColumn(5);
    EXPECT_DOUBLE_EQ(cell->y(), 3 * CELL);
    EXPECT_DOUBLE_EQ(cell->x(), 5 * CELL);
    EXPECT_DOUBLE_EQ(cell->width(), CELL);
    cell->SetStereo(true);
    EXPECT_DOUBLE_EQ(cell->width(), 2 * CELL);
    // Asking twice has to leave the width at 100. A version that doubled on each call would give
    // 200 here and 100 after the reset.
    cell->SetStereo(true);
    EXPECT_DOUBLE_EQ(cell->width(), 2 * CELL);
    cell->SetStereo(false);
    EXPECT_DOUBLE_EQ(cell->width(), CELL);

    // Column 5 lies in the local block, which is the one open after Build().
    cSocketProxy *socket = mMatrix->ColumnToSocket(5);
    ASSERT_NE(socket, nullptr);
    cell->setSocket(socket);
    // The test works from whichever state the socket has, flips it and flips it back, so it does
    // not depend on the model's starting value.
    const bool existed = socket->Exists();
    EXPECT_EQ(cell->invalid(), !existed);
    socket->setExists(!existed);
    // Without this check a setExists() that did nothing would show up as a fault of the cell.
    ASSERT_NE(socket->Exists(), existed);
    EXPECT_EQ(cell->invalid(), existed);
    socket->setExists(existed);
    EXPECT_EQ(cell->invalid(), !existed);
}
} // namespace PatchingMatrixFixture


namespace PatchingMatrixFixture
{
// The touch screen's registration, which the program runs at start-up,
// makes the matrix base known to QML but not creatable there.
TEST(PatchingMatrixRows, QmlKnowsTheMatrixBaseButOnlyItsDerivedMatricesAreMade)
{
    RegisterTouchScreenMetaTypes();
    // An engine of its own is enough, because QML type registration holds for the process and not
    // for one engine.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import JTItems 1.0\nRoutingMatrix {}\n", QUrl());
    // A component with errors creates nothing and returns null; the reason is then read from
    // errorString().
    QObject *made = component.create();
    EXPECT_EQ(made, nullptr);
    EXPECT_TRUE(component.errorString().contains(QStringLiteral("Only the derived classes may be instantiated")))
        << component.errorString().toStdString();
    delete made;
    // These are looked up by name at run time, where a type that was not registered gives
    // UnknownType.
    for (const char *name : {"ePatchingMatrixType", "ePatchScreenGroupings", "cTabModel*", "cTabInfo*", "cIORow*"})
        EXPECT_NE(QMetaType::type(name), int(QMetaType::UnknownType)) << name;
}

// The types the I/O screen's files name but never make: each is known to
// QML and refused there with its reason.
TEST(PatchingMatrixRows, TheScreensUncreatableTypesAreRefusedWithTheirReasons)
{
    // The test above calls this too, so in a full run it is called more than once in the same
    // process.
    RegisterTouchScreenMetaTypes();
    // Each entry is a tiny QML file that tries to make the type, with the refusal text expected
    // for it.
    const struct
    {
        const char *mSource;
        const char *mReason;
    } cases[] = {
        {"import JTDrivers 1.0\nSocket {}\n", "cSocket should be created by the backend only"},
        {"import JTItems 1.0\nVirtualSoundCheckBackend {}\n", "cPatchingMatrixWidget owns this object"},
        {"import JTItems 1.0\nMicPreController {}\n", "cPatchingMatrixWidget owns this object"},
        {"import JTDrivers 1.0\nChannel {}\n", "Cannot instantiate channels"},
    };
    for (const auto &c : cases)
    {
        // Names the QML text in any failure, since the checks in the loop are the same for each
        // entry.
        SCOPED_TRACE(c.mSource);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(c.mSource, QUrl());
        // Held in a unique_ptr so that an object made against expectation is still deleted.
        std::unique_ptr<QObject> made(component.create());
        EXPECT_EQ(made, nullptr);
        EXPECT_TRUE(component.errorString().contains(QString::fromLatin1(c.mReason)))
            << component.errorString().toStdString();
    }
}
} // namespace PatchingMatrixFixture

namespace PatchingMatrixFixture
{
// A region's cells take the region's cell size, not the screen's default
// that their QML binds to.
TEST_F(PatchingMatrixTest, CellsTakeTheirRegionsCellSizeOverTheirDefault)
{
    ASSERT_NO_FATAL_FAILURE(Build());
    // Different from CELL on purpose: the screen's default is 50, so a cell that ignored its
    // region would be 50 wide and fail.
    constexpr double SMALL = 30.0;
    // Made directly and not through the matrix, whose own regions use the matrix's cell size. It
    // makes no cells until CreateCells() is called.
    auto *region = new cPatchingMatrixColumnHeaderRegion(SMALL, cSocket::LOC_VODAZUV_LOCAL, PATCHING_MATRIX_INPUT,
                                                         mMatrix->columnHeaderSurface());
    region->CreateCells();
    QQuickItem *cell = region->headerItem(region->GetSockets()[2]);
    ASSERT_NE(cell, nullptr);
    EXPECT_DOUBLE_EQ(cell->width(), SMALL);
    // The spacing follows the region's size as well: index 2 starts at 60, not at 100.
    EXPECT_DOUBLE_EQ(cell->x(), 2 * SMALL);
    EXPECT_DOUBLE_EQ(region->GetGroupHeader()->height(), SMALL);
    // The matrix did not make this region, so the test deletes it before the scene is taken down.
    delete region;
}
} // namespace PatchingMatrixFixture
