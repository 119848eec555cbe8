// The wireless device browser's rows offscreen at factor 1 and 1.5, over
// the real socket model: the index label, the six painted columns and the
// status colours, the socket texts of sources and targets, and the
// Sennheiser row following a real device mirror fed by the rack's messages.
#include "TouchScreen/Forms/Processing/ExternalRFDeviceListItems.h"

#include "QVTCommon/Protocol/ChannelMapperProtocol.h"
#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"
#include "QVTCommon/Protocol/SennheiserMediaControlProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QVTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QVTCommon/TouchScreen/UIManagers/Socket.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "QVTCommon/TouchScreen/UIManagers/SocketSwitchDriver.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlDevice.h"
#include "QVTCommon/TouchScreen/UIManagers/UISennheiserMediaControlManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/Processing/WirelessManagersStandIn.h"
#include "TouchScreen/Forms/Processing/WirelessSocketModel.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ExternalRFDeviceListItemsTestDetail
{
namespace SenP = SennheiserMediaControlProtocol;
using H = cUIManagerHolder;
using cBase = cExternalRFDeviceListItemBase;

// The base with the two operations a maker's row must give.
class cPlainRow : public cBase
{
public:
    // Channels count from 0 here and from 1 on screen: a cPlainRow(1) shows itself as "Rx2".
    cPlainRow(UBYTE channel = 0) : cBase(EXTERNAL_RF_DEVICE_SHURE, 3, channel) {}
    void InitialiseStateAndConnections() override {}
    bool IsChannelValid() const override { return true; }
};

// The rack's device object of a slot, as the mirror links to it: it can
// send any payload as a parameter change.
class cRackDevice : public cListener
{
public:
    explicit cRackDevice(const char *name) : cListener(name, SenP::DEVICE_PARAMETERS) {}
    void Send(UWORD method, const std::vector<UBYTE> &payload)
    {
        // The size is cast to UWORD, so a payload has to stay below 65536 bytes. The bytes then go
        // in one by one at offsets from 0.
        cJTNetMessage change = ChangeMessage(method, UWORD(payload.size()), 0xFFFF, 0xFFFF);
        for (size_t at = 0; at < payload.size(); ++at)
            change.SetDataBufferUBYTE(payload[at], int(at));
        // The message is complete before the lock is taken, so the lock covers only the sending
        // and ends with the method.
        cSyscallPollLocker lock;
        InformOtherObjects(change);
    }
    void SendText(UWORD method, const std::string &text)
    {
        std::vector<UBYTE> bytes(text.begin(), text.end());
        // The terminating zero travels with the text, so "Vox" goes out as four bytes and an empty
        // text as a single zero byte, not as an empty payload.
        bytes.push_back(0);
        Send(method, bytes);
    }
};

// The six columns a row paints, tab-joined.
QString Columns(const cBase &row)
{
    return row.GetColumnTexts().join('\t');
}

// Slots count from 1 here, while the fixture's Mirror() counts from 0: the device named for slot 1
// feeds Mirror(0), and slot 2 feeds Mirror(1).
std::string RackDeviceName(int slot)
{
    char name[64];
    std::snprintf(name, sizeof name, SenP::DEVICE_NAME_FORMAT, slot);
    return name;
}

// A row painted into an opaque black image with a white pen and a font
// without smoothing, so every inked pixel has exactly the pen's colour.
struct sPainted
{
    QImage mImage;
    // The rectangle handed to the row, in image coordinates. The tests work out the column
    // positions from its left edge.
    QRect mItem;

    // The inked pixels' colours between two x positions (right excluded).
    std::vector<QRgb> Ink(int left, int right) const
    {
        std::vector<QRgb> ink;
        // Both bounds are clamped to the image, so a caller may pass 10000 for "to the right
        // edge". The mask drops the alpha byte, as pixel() gives 0xFF000000 for black and would
        // otherwise count the whole background as ink.
        for (int y = 0; y < mImage.height(); ++y)
            for (int x = std::max(0, left); x < std::min(right, mImage.width()); ++x)
                if ((mImage.pixel(x, y) & 0xFFFFFF) != 0)
                    ink.push_back(mImage.pixel(x, y) & 0xFFFFFF);
        return ink;
    }
    // The leftmost inked x at or after `left`, -1 for none.
    int FirstInk(int left, int right) const
    {
        // The outer loop runs over x, so the first inked pixel met is the leftmost one whatever
        // its height.
        for (int x = std::max(0, left); x < std::min(right, mImage.width()); ++x)
            for (int y = 0; y < mImage.height(); ++y)
                if ((mImage.pixel(x, y) & 0xFFFFFF) != 0)
                    return x;
        return -1;
    }
};

// Paints at the factor cScreenScaling holds at the time. The sizes grow with it while the item's
// offset of 10, 4 does not: at 1 the image is 800 x 40 with an item of 760 x 30, at 1.5 it is 1200
// x 60 with an item of 1140 x 45 and a font of 21 pixels.
sPainted Paint(cBase &row)
{
    const double s = cScreenScaling::GetScalingFactor();
    sPainted painted;
    painted.mItem = QRect(10, 4, int(760 * s), int(30 * s));
    painted.mImage = QImage(int(800 * s), int(40 * s), QImage::Format_RGB32);
    // A new QImage has undefined content, and leftover pixels would be counted as ink.
    painted.mImage.fill(Qt::black);
    QPainter painter(&painted.mImage);
    QFont font = painter.font();
    font.setPixelSize(int(14 * s));
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The row gets a copy, so mItem stays the reference for the column positions whatever painting
    // does to the rectangle.
    QRect rect = painted.mItem;
    row.CustomPaint(painter, rect);
    return painted;
}

// Masks the alpha byte off as sPainted::Ink() does, so that the two can be compared directly.
QRgb Rgb(int r, int g, int b)
{
    return QColor(r, g, b).rgb() & 0xFFFFFF;
}

// Runs each test at a scaling factor given as the parameter. Paint() asks cScreenScaling for the
// factor while the tests compute with GetParam(), so the two have to agree for the expected
// positions to hold.
class ExternalRFDeviceListItemsTest : public testing::TestWithParam<double>
{
protected:
    void SetUp() override
    {
        mSockets = std::make_unique<sWirelessSocketModel>(GetParam());
        // The rack's devices are made inside the callback, after the socket model exists. If
        // Make() fails, the fatal assertion skips the test body, but TearDown() still runs.
        ASSERT_TRUE(mWireless.Make([this] {
            mRackDevice1 = std::make_unique<cRackDevice>(RackDeviceName(1).c_str());
            mRackDevice2 = std::make_unique<cRackDevice>(RackDeviceName(2).c_str());
        }));
    }
    void TearDown() override
    {
        mWireless.Drop([this] {
            mRackDevice1.reset();
            mRackDevice2.reset();
            mSockets->DropStandIns();
        });
        mSockets.reset();
    }
    // Waits until the mirror's queued setters have run.
    static bool Until(const std::function<bool()> &condition)
    {
        // Each poll runs the pending Qt events before it looks at the condition. Without that, a
        // setter queued to this thread would not run while the test waits for its effect.
        return cCoreRunner::WaitFor([&] {
            QCoreApplication::processEvents();
            return condition();
        });
    }
    cUISennheiserMediaControlDevice *Mirror(int index) const
    {
        return mWireless.mSennheiser->GetExternalDevice(UBYTE(index));
    }

    std::unique_ptr<sWirelessSocketModel> mSockets;
    std::unique_ptr<cRackDevice> mRackDevice1;
    std::unique_ptr<cRackDevice> mRackDevice2;
    // Declared last and so destroyed first, before the rack devices and the socket model above it.
    sWirelessManagersStandIn mWireless;
};

TEST_P(ExternalRFDeviceListItemsTest, TheIndexLabelIsTheListPositionRightAlignedInThreeCharacters)
{
    cPlainRow row;
    // A new row stands at position -1, and the sign counts as one of the three characters, so a
    // single space pads it.
    EXPECT_EQ(row.GetListLabel(), " -1)");
    // The spy starts after the first label was read, so the count of 2 below belongs to the moves
    // to 12 and 7 alone.
    QSignalSpy repaints(&row, &cBase::NeedsRepaint);
    row.SetListIndex(12);
    EXPECT_EQ(row.GetListLabel(), " 12)");
    row.SetListIndex(7);
    EXPECT_EQ(row.GetListLabel(), "  7)");
    EXPECT_EQ(repaints.count(), 2);
    row.SetListIndex(7);
    EXPECT_EQ(repaints.count(), 2) << "no repaint for the same position";
}

TEST_P(ExternalRFDeviceListItemsTest, ARowWithoutANodeNamePaintsNothingWhateverElseItHolds)
{
    cPlainRow row;
    row.DeviceNameChanged(QStringLiteral("Vox 1"));
    row.SetChannelName(0, QStringLiteral("Vox"));
    // Device name, channel name and connection are all set here, so the absent node name is the
    // one thing that can keep the image black.
    row.ConnectedChanged(0, true);
    const sPainted painted = Paint(row);
    EXPECT_TRUE(painted.Ink(0, painted.mImage.width()).empty());
}

TEST_P(ExternalRFDeviceListItemsTest, SixColumnsStartWhereTheScaledWidthsPutThemAndTheStatusIsGreenWhenOnline)
{
    const double s = GetParam();
    cPlainRow row;
    row.SetListIndex(100); // "100)": the label starts at the column's edge
    // A narrow letter keeps the text inside its column and puts its ink close to the column's
    // start, which is what gets measured.
    row.NodeNameChanged(QStringLiteral("I"));
    row.DeviceNameChanged(QStringLiteral("I"));
    // Even with no channel name the column has to paint something: FirstInk() would give -1 for an
    // empty column and fail the check below.
    row.SetChannelName(0, QString());
    row.AudioSourceChanged(0, 0, sWirelessSocketModel::SocketSource(cSocket::LOC_VODAZUV_LOCAL, 0));
    row.ConnectedChanged(0, true);
    const sPainted painted = Paint(row);
    // Works out the columns as the row is expected to. Each start lies one pixel less than the
    // rounded width after the one before. At factor 1 that is 10 + 2 = 12, then 12 + 35 - 1 = 46;
    // at 1.5 it is 10 + 3 = 13, then 13 + 53 - 1 = 65.
    int start = painted.mItem.left() + int(2 * s);
    std::vector<int> starts;
    for (int w : {35, 120, 110, 140, 205, 145})
    {
        starts.push_back(start);
        start += int(s * w + 0.5) - 1;
    }
    // Fixed numbers check the formula itself, which would otherwise only be compared with the
    // painting.
    if (s == 1.0)
        EXPECT_EQ(starts, (std::vector<int>{12, 46, 165, 274, 413, 617})) << "2, 36, 155, 264, 403, 607 from the item";
    for (size_t column = 0; column < starts.size(); ++column)
    {
        const int right = column + 1 < starts.size() ? starts[column + 1] : painted.mImage.width();
        // The search begins a little left of the column, 3 pixels at factor 1 and 4 at 1.5, so
        // that text starting too early is found and fails the lower bound. The upper bound allows
        // 5 or 7 pixels for the letter's own left margin.
        const int ink = painted.FirstInk(starts[column] - int(3 * s), right);
        EXPECT_GE(ink, starts[column]) << "column " << column + 1;
        EXPECT_LE(ink, starts[column] + int(4 * s) + 1) << "column " << column + 1;
    }
    const std::vector<QRgb> status = painted.Ink(starts[5], painted.mImage.width());
    // Without this check a status column with no ink would pass the colour loop unnoticed.
    ASSERT_FALSE(status.empty());
    for (QRgb c : status)
        ASSERT_EQ(c, Rgb(0, 255, 0));
    for (QRgb c : painted.Ink(0, starts[5]))
        ASSERT_EQ(c, Rgb(255, 255, 255)) << "the painter's own pen elsewhere";
    EXPECT_EQ(row.GetStatusText(), "Online");
}

TEST_P(ExternalRFDeviceListItemsTest, ADisconnectedRowIsGreyThroughoutAndOffline)
{
    // ConnectedChanged() is never called here, so this also shows that a row starts out
    // disconnected.
    cPlainRow row;
    row.NodeNameChanged(QStringLiteral("NODE"));
    row.DeviceNameChanged(QStringLiteral("Dev"));
    const sPainted painted = Paint(row);
    const std::vector<QRgb> ink = painted.Ink(0, painted.mImage.width());
    ASSERT_FALSE(ink.empty());
    for (QRgb c : ink)
        ASSERT_EQ(c, Rgb(128, 128, 128));
    EXPECT_EQ(row.GetStatusText(), "Offline");
}

TEST_P(ExternalRFDeviceListItemsTest, SlotsOfOtherChannelsAreIgnoredAndEachChangeSignalsInOrder)
{
    // The row of channel 1, so news for channels 0 and 2 must leave it alone.
    cPlainRow row(1);
    QSignalSpy data(&row, &cBase::DataUpdated);
    QSignalSpy assigned(&row, &cBase::ChannelAssignedUpdated);
    QSignalSpy named(&row, &cBase::DeviceNameUpdated);
    QSignalSpy node(&row, &cBase::NodeNameUpdated);

    row.SetChannelName(0, QStringLiteral("Other"));
    row.ChannelNameChanged(2, QStringLiteral("Other"));
    // The channel is the second argument of AudioSourceChanged(). The first is 3 both here and in
    // the accepted call below, so only the channel tells the two apart.
    row.AudioSourceChanged(3, 0, sWirelessSocketModel::SocketSource(cSocket::LOC_VODAZUV_LOCAL, 0));
    EXPECT_EQ(row.GetChannelText(), QString());
    // A row that has heard of no source holds the muted one, which is what the texts show as a
    // dash.
    EXPECT_EQ(row.GetAudioSource().mSourceType, SOURCE_MUTED_CHANNEL);
    EXPECT_EQ(data.count(), 0);

    row.ChannelNameChanged(1, QStringLiteral("Vox"));
    EXPECT_EQ(row.GetChannelText(), "Rx2:Vox");
    row.AudioSourceChanged(3, 1, sWirelessSocketModel::SocketSource(cSocket::LOC_VODAZUV_LOCAL, 4));
    EXPECT_EQ(row.GetAssignedText(), "VodAzuv Socket: 5");
    EXPECT_EQ(assigned.count(), 1);
    row.DeviceNameChanged(QStringLiteral("Dev"));
    EXPECT_EQ(named.count(), 1);
    // The accepted channel name, source and device name have given three signals in total. The
    // ignored calls before them added none.
    EXPECT_EQ(data.count(), 3);

    row.NodeNameChanged(QStringLiteral("N"));
    row.NodeNameChanged(QStringLiteral("N"));
    EXPECT_EQ(node.count(), 1) << "only a different node name is news";
}

// One expected socket text. With a location of -1 the socket number is not used and a muted source
// is described instead.
struct sSocketCase
{
    const char *mWhat;
    int mLocation; // -1: no source
    int mSocket;   // from 0
    const char *mText;
    // Whether one "Unhandled Socket Type" trace is expected. The whole table says no, as the case
    // that does trace has to be searched for in the model further down.
    bool mTraced;
};

TEST_P(ExternalRFDeviceListItemsTest, ASourcesSocketTextNamesItsLocationAndPositionOrIsADash)
{
    const sSocketCase cases[] = {
        {"I/O port 1, socket 7", cSocket::LOC_VODAZUV_IO_PORT_A, 6, "VodAzuv I/O Port 1: 7", false},
        {"rack socket 1", cSocket::LOC_VODAZUV_LOCAL, 0, "VodAzuv Socket: 1", false},
        {"surface socket 2", cSocket::LOC_SURFACE_LOCAL, 1, "Surface Socket: 2", false},
        {"no source", -1, 0, "-", false},
    };
    for (const sSocketCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        const sAudioSource source = c.mLocation < 0 ? sAudioSource{SOURCE_MUTED_CHANNEL, 0, 0}
                                                    : sWirelessSocketModel::SocketSource(c.mLocation, c.mSocket);
        // A muted source would mean that the lookup found no socket, and the text check would then
        // fail for a misleading reason.
        if (c.mLocation >= 0)
            ASSERT_NE(source.mSourceType, SOURCE_MUTED_CHANNEL) << "the model has the socket";
        // A fresh collector for each case keeps one case's traces out of the next one's count.
        cTraceCollector traces;
        EXPECT_EQ(cBase::BuildAudioSourceDesc(source), c.mText);
        EXPECT_EQ(traces.Count(QStringLiteral("Unhandled Socket Type")), c.mTraced ? 1 : 0);
    }
    // A socket in a location no row names, such as the virtual sound
    // check's or the USB port's: a dash and a trace.
    sAudioSource unnamed{SOURCE_MUTED_CHANNEL, 0, 0};
    // Searches the model for a usable socket. The break below leaves only the inner loop; the
    // outer one ends because its condition sees that `unnamed` is no longer muted.
    for (int location = 0; location <= cSocket::LOC_VIRTUAL_SOUND_CHECK && unnamed.mSourceType == SOURCE_MUTED_CHANNEL;
         ++location)
        for (cSocketProxy *proxy : ExternalRFDeviceSockets::InputSockets(location))
        {
            const int at = proxy->GetProxyKey().mLocation;
            const cSocket *socket = proxy->GetRealSocket();
            // The socket must sit in one of the four unnamed locations and have a send point, and
            // its source must lead back to this same proxy. Otherwise the description would look
            // up some other socket, perhaps one with a proper name.
            if ((at == cSocket::LOC_SURFACE_USB || at == cSocket::LOC_VIRTUAL_SOUND_CHECK ||
                 at == cSocket::LOC_VODAZUV_VJ || at == cSocket::LOC_SURFACE_HEADPHONES) &&
                socket != nullptr && socket->GetSendPoint() != nullptr &&
                ExternalRFDeviceSockets::ProxyOfSource({socket->GetSendPoint()->GetSourceType(),
                                                        socket->GetSendPoint()->GetSourceNumber(), 0}) == proxy)
            {
                unnamed = {socket->GetSendPoint()->GetSourceType(), socket->GetSendPoint()->GetSourceNumber(), 0};
                break;
            }
        }
    // If the search found nothing, `unnamed` would still be muted, and that gives a dash without
    // the trace expected below.
    ASSERT_NE(unnamed.mSourceType, SOURCE_MUTED_CHANNEL) << "the model has such a socket";
    {
        cTraceCollector traces;
        EXPECT_EQ(cBase::BuildAudioSourceDesc(unnamed), "-");
        EXPECT_EQ(traces.Count(QStringLiteral("Unhandled Socket Type")), 1);
    }
    // A source no socket sends, as a mix's: a dash without a trace.
    cTraceCollector traces;
    EXPECT_EQ(cBase::BuildAudioSourceDesc(sAudioSource{SOURCE_MAIN, 0, 0}), "-");
    // The wider word "ERROR" is searched for here, as this source should not lead to a complaint
    // about its socket type or about anything else.
    EXPECT_EQ(traces.Count(QStringLiteral("ERROR")), 0);
}

TEST_P(ExternalRFDeviceListItemsTest, ATargetsSocketTextNamesTheOutputSocketItFeeds)
{
    const std::vector<cSocketProxy *> outputs = ExternalRFDeviceSockets::OutputSockets(cSocket::LOC_VODAZUV_LOCAL);
    // The fourth socket is taken below, so the list needs more than three entries before it is
    // indexed.
    ASSERT_GT(outputs.size(), 3u);
    // The target is read from the socket's own receive point, so describing it has to find the way
    // back to that socket. Index 3 reads as "4" because the texts count from 1.
    const cAudioReceivePoint *point = outputs[3]->GetRealSocket()->GetReceivePoint();
    ASSERT_NE(point, nullptr);
    const sAudioTarget target{point->GetTargetType(), point->GetTargetNumber()};
    EXPECT_EQ(cBase::BuildAudioTargetDesc(target), "VodAzuv Socket: 4");
    EXPECT_EQ(cBase::BuildAudioTargetDesc(sAudioTarget{INVALID_TARGET, 0}), "-");
}

INSTANTIATE_TEST_SUITE_P(Factors, ExternalRFDeviceListItemsTest, testing::Values(1.0, 1.5));

// A receiver the rack reports on its first slot, message by message.
struct sReport
{
    // Three parts separated by commas. The middle one becomes the row's node name.
    std::string mInitId = "EM Mic Receiver,127.0.0.2,53212";
    // Type 1 labels the channel "Rx" and type 2 "Tx". Another value leaves the label as it was.
    UWORD mType = 1;
    // With 0 the type counts as unconfirmed, and a connected row then shows "IEM Tx" instead of
    // "Online".
    UBYTE mValid = 1;
    UBYTE mConnected = 1;
    std::string mName = "Vox 1";
};

class SennheiserDeviceListItemTest : public ExternalRFDeviceListItemsTest
{
protected:
    // Sends the whole report in a fixed order. The type goes before the name because the channel's
    // label is rebuilt when the name arrives, and the source goes last, so a row that shows its
    // source has had the rest. A failed assertion in here ends only this method, not the test that
    // called it.
    void Report(const sReport &r, const sAudioSource &source)
    {
        mRackDevice1->SendText(SenP::D_INIT_ID, r.mInitId);
        mRackDevice1->Send(SenP::D_DEVICE_TYPE, {UBYTE(r.mType >> 8), UBYTE(r.mType)});
        mRackDevice1->Send(SenP::D_DEVICE_TYPE_VALID, {r.mValid});
        mRackDevice1->Send(SenP::D_CONNECTED, {r.mConnected});
        mRackDevice1->SendText(SenP::D_DEVICE_NAME, r.mName);
        // The type takes one byte and the number two, high byte first: source number 300 goes out
        // as 1, 44.
        mRackDevice1->Send(SenP::D_AUDIO_SOURCE, {UBYTE(source.mSourceType), UBYTE(source.mSourceNumber >> 8),
                                                   UBYTE(source.mSourceNumber)});
        ASSERT_TRUE(cCoreRunner::Settle());
        QCoreApplication::processEvents();
    }
    std::unique_ptr<cSennheiserDeviceListItem> Row(int channel = 0)
    {
        auto row = std::make_unique<cSennheiserDeviceListItem>(0, UBYTE(channel), Mirror(0));
        // The constructor alone is not enough: this call copies the mirror's present state and
        // links the row to later changes.
        row->InitialiseStateAndConnections();
        return row;
    }
};

// A plain TEST, as the function is static and needs neither the socket model nor a scaling factor.
TEST(SennheiserDeviceListItem, TheNodeNameIsTheAddressOfAThreePartInitIdAndOtherwiseTheWholeId)
{
    // Only an id of exactly three parts is taken apart. One part or four parts come back whole, so
    // "a,b,c,d" does not turn into "b".
    const std::pair<const char *, const char *> cases[] = {
        {"EM Mic Receiver,192.168.1.50,53212", "192.168.1.50"},
        {"EM6000-1", "EM6000-1"},
        {"a,b,c,d", "a,b,c,d"},
        {"EM Mic Receiver,,53212", ""},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cSennheiserDeviceListItem::NodeNameOfInitId(QString::fromLatin1(c.first)), c.second) << c.first;
}

TEST_P(SennheiserDeviceListItemTest, ARowFollowsItsReceiverFromTheRacksMessagesToTheSixColumns)
{
    auto row = Row();
    EXPECT_FALSE(row->IsInitIdSet());
    EXPECT_FALSE(row->IsChannelValid());
    // The spies are set before the report, so their counts of 1 below cover everything the
    // messages set off.
    QSignalSpy node(row.get(), &cBase::NodeNameUpdated);
    QSignalSpy assigned(row.get(), &cBase::ChannelAssignedUpdated);
    Report(sReport{}, sWirelessSocketModel::SocketSource(cSocket::LOC_VODAZUV_IO_PORT_A, 6));
    // Waits for the source, which is sent last, and for the connection. The other columns can then
    // be compared at once.
    ASSERT_TRUE(Until([&] { return row->GetAssignedText() != "-" && row->IsConnected(); }));
    row->SetListIndex(7);
    EXPECT_EQ(Columns(*row), "  7)\t127.0.0.2\tVox 1\tRx1:Vox 1\tVodAzuv I/O Port 1: 7\tOnline");
    // A row's description is the name its device reports.
    EXPECT_EQ(row->GetDescription(), "Vox 1");
    EXPECT_EQ(node.count(), 1);
    EXPECT_EQ(assigned.count(), 1);
    EXPECT_TRUE(row->IsChannelValid());
    EXPECT_TRUE(row->IsValidReceiverDevice());

    // A row made after the reports copies the same state.
    auto late = Row();
    // The position belongs to the row and not to the device, so it has to be set again before the
    // texts can match.
    late->SetListIndex(7);
    EXPECT_EQ(Columns(*late), Columns(*row));

    // Only the listed channel: rows of channels 1 to 3 are never valid.
    for (int channel = 1; channel < 4; ++channel)
        EXPECT_FALSE(Row(channel)->IsChannelValid()) << channel;
}

TEST_P(SennheiserDeviceListItemTest, AnUnconfirmedTypeShowsIEMTxInRedAndATransmitterIsLabelledTx)
{
    auto row = Row();
    sReport report;
    report.mValid = 0;
    Report(report, sAudioSource{SOURCE_MUTED_CHANNEL, 0, 0});
    ASSERT_TRUE(Until([&] { return row->IsConnected() && row->GetDeviceName() == "Vox 1"; }));
    EXPECT_FALSE(row->IsValidReceiverDevice());
    EXPECT_EQ(row->GetStatusText(), "IEM Tx");
    const double s = GetParam();
    const sPainted painted = Paint(*row);
    // The start of the sixth column, reached by adding the five widths before it: 617 at factor 1.
    int status = painted.mItem.left() + int(2 * s);
    for (int w : {35, 120, 110, 140, 205})
        status += int(s * w + 0.5) - 1;
    const std::vector<QRgb> ink = painted.Ink(status, painted.mImage.width());
    ASSERT_FALSE(ink.empty());
    for (QRgb c : ink)
        ASSERT_EQ(c, Rgb(255, 0, 0));
    EXPECT_EQ(row->GetAssignedText(), "-");

    // The type label follows the device type; the name that comes after
    // relabels the channel.
    mRackDevice1->Send(SenP::D_DEVICE_TYPE, {0, 2});
    // The new type must have arrived before the name is sent, because the name's arrival is what
    // rebuilds the channel text from the type label.
    ASSERT_TRUE(Until([&] { return row->GetTypeLabel() == "Tx"; }));
    mRackDevice1->SendText(SenP::D_DEVICE_NAME, "Band");
    ASSERT_TRUE(Until([&] { return row->GetDeviceName() == "Band"; }));
    // The name "Band" has arrived but is left out: a transmitter's channel text is the label and
    // number alone.
    EXPECT_EQ(row->GetChannelText(), "Tx1");
    mRackDevice1->Send(SenP::D_DEVICE_TYPE, {0, 1});
    ASSERT_TRUE(Until([&] { return row->GetTypeLabel() == "Rx"; }));
    // Type 7 changes nothing that could be waited for, so the name sent after it serves as the
    // sign that it was handled.
    mRackDevice1->Send(SenP::D_DEVICE_TYPE, {0, 7});
    mRackDevice1->SendText(SenP::D_DEVICE_NAME, "Vox");
    ASSERT_TRUE(Until([&] { return row->GetChannelText() == "Rx1:Vox"; })) << "another type keeps the label";

    mRackDevice1->Send(SenP::D_CONNECTED, {0});
    ASSERT_TRUE(Until([&] { return !row->IsConnected(); }));
    EXPECT_EQ(row->GetStatusText(), "Offline");
    // Being offline outranks the unconfirmed type: the status that was red while connected is now
    // grey like the other columns.
    for (QRgb c : Paint(*row).Ink(0, painted.mImage.width()))
        ASSERT_EQ(c, Rgb(128, 128, 128));
}

TEST_P(SennheiserDeviceListItemTest, AnotherReceiversNewsNeverReachesTheRow)
{
    auto row = Row();
    mRackDevice2->SendText(SenP::D_INIT_ID, "EM Mic Receiver,127.0.0.3,53212");
    mRackDevice2->SendText(SenP::D_DEVICE_NAME, "Other");
    // Waiting for the second mirror proves that the news was delivered before the row is checked
    // for not having changed.
    ASSERT_TRUE(Until([&] { return Mirror(1)->DeviceName() == "Other"; }));
    EXPECT_FALSE(row->IsNodeNameSet());
    EXPECT_EQ(row->GetDeviceName(), QString());
    // An empty init id clears the node again.
    Report(sReport{}, sAudioSource{SOURCE_MUTED_CHANNEL, 0, 0});
    ASSERT_TRUE(Until([&] { return row->IsNodeNameSet(); }));
    mRackDevice1->SendText(SenP::D_INIT_ID, "");
    ASSERT_TRUE(Until([&] { return !row->IsNodeNameSet(); }));
    EXPECT_FALSE(row->IsChannelValid());
    // The right bound of 10000 is cut to the image's width by Ink().
    EXPECT_TRUE(Paint(*row).Ink(0, 10000).empty());
}

// A derived fixture does not inherit the instantiation above. Without its own line these tests
// would not run at either factor.
INSTANTIATE_TEST_SUITE_P(Factors, SennheiserDeviceListItemTest, testing::Values(1.0, 1.5));
} // namespace ExternalRFDeviceListItemsTestDetail
