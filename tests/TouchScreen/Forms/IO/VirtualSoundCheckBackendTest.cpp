// The I/O screen's virtual sound-check back end on the touch screen's
// socket model, linked to the rack's real patch bay: the port list, the
// drivers that follow the rack, the virtual sound-check sockets that a
// card and a range make exist, the port the link card takes, the record
// sends of a mode, the patches a mode would override, and why a socket is
// unavailable.
#include "VirtualSoundCheckFixture.h"

#include "Support/TraceCollector.h"

#include "QtGUIComponents/QmlModels/QQmlVariantListModel.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace VirtualSoundCheckBackendTestDetail
{
namespace M = ChannelMapperProtocol;
using Backend = cVirtualSoundCheckBackend;

// Which virtual sound-check inputs exist, as [first, end).
std::pair<int, int> ExistingSpan(const QList<cSocket *> &sockets)
{
    int first = -1;
    int end = -1;
    for (cSocket *socket : sockets)
        if (socket->Exists())
        {
            if (first < 0)
                first = socket->GetSocketIndex();
            end = socket->GetSocketIndex() + 1;
        }
    return {first, end};
}
} // namespace VirtualSoundCheckBackendTestDetail

using namespace VirtualSoundCheckBackendTestDetail;
using namespace VirtualSoundCheckFixture;
using PatchingMatrixFixture::PatchingMatrixTest;

class VirtualSoundCheckBackendTest : public cSoundCheckRackTest<PatchingMatrixTest>
{
};

TEST_F(VirtualSoundCheckBackendTest, ThePortListNamesTheFiveIOPortsAndQmlReadsTheBackEnd)
{
    ASSERT_NO_FATAL_FAILURE(Make());
    const auto *captions = qobject_cast<QQmlVariantListModel *>(mBackend->GetPortSelectBackend()->GetDescriptions());
    ASSERT_NE(captions, nullptr);
    const QStringList expected = {"VodAzuv I/O Port 1", "VodAzuv I/O Port 2", "VodAzuv I/O Port 3",
                                  "Surface I/O Port 4", "Surface I/O Port 5"};
    ASSERT_EQ(captions->count(), expected.size());
    for (int value = 0; value < expected.size(); ++value)
    {
        SCOPED_TRACE(value);
        EXPECT_EQ(captions->get(value).toString(), expected[value]);
        // The item of each value is the port of that number.
        mBackend->GetPortSelectBackend()->setValue(value);
        EXPECT_EQ(mBackend->GetPortSelectBackend()->GetCurrentIndex(), value);
        EXPECT_EQ(mBackend->GetPortSelectBackend()->GetCurrentDescription(), expected[value]);
    }
    // The drivers carry the screen's prefix.
    EXPECT_EQ(mBackend->GetPortSelectBackend()->GetNetObjectName(), "Pr Virtual SoundCheck Port Select");
    EXPECT_EQ(mBackend->GetModeDriver()->netObjectName(), "Pr Virtual SoundCheck Mode Switch");
    EXPECT_EQ(mBackend->GetStartSocketBackend()->GetDriver()->netObjectName(),
              "Pr Virtual SoundCheck Port Range Select Start");
    EXPECT_EQ(mBackend->GetEndSocketBackend()->GetDriver()->netObjectName(),
              "Pr Virtual SoundCheck Port Range Select End");
    EXPECT_FALSE(mBackend->GetCurrentPortValid());

    // QML names the mode by the registered enumeration and reads the drivers.
    Backend::RegisterQmlType();
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("soundCheckBackend"), mBackend.get());
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.12\nimport JTItems 1.0\nQtObject {\n"
                      "  property int record: VirtualSoundCheckBackend.VirtualSoundCheckRecord\n"
                      "  property string port: soundCheckBackend.portSelectBackend.currentDescription\n"
                      "  property int mode: soundCheckBackend.modeDriver.integerValue\n"
                      "  property bool valid: soundCheckBackend.currentPortValid\n}",
                      QUrl(QStringLiteral("qrc:/VirtualSoundCheckTest.qml")));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(object->property("record").toInt(), 1);
    EXPECT_EQ(object->property("port").toString(), expected.last());
    EXPECT_EQ(object->property("mode").toInt(), 0);
    EXPECT_FALSE(object->property("valid").toBool());
}

TEST_F(VirtualSoundCheckBackendTest, TheDriversFollowTheRacksPatchBayAndTheModeGoesBack)
{
    ASSERT_TRUE(cCoreRunner::Post(mPatchBay->Handle(), M::P_VIRTUAL_SOUND_CHECK_PORT, {3}, mPeer->GetHandle()));
    ASSERT_TRUE(cCoreRunner::Post(mPatchBay->Handle(), M::P_VIRTUAL_SOUND_CHECK_RANGE_START, Word(5),
                                  mPeer->GetHandle()));
    ASSERT_TRUE(cCoreRunner::Post(mPatchBay->Handle(), M::P_VIRTUAL_SOUND_CHECK_RANGE_END, Word(8),
                                  mPeer->GetHandle()));
    // What the rack holds comes over with the links.
    ASSERT_NO_FATAL_FAILURE(Make());
    EXPECT_TRUE(cTouchScreenModel::Until([&] {
        return mBackend->GetPortSelectBackend()->GetValue() == 3 &&
               mBackend->GetStartSocketBackend()->GetNetworkValue() == 5 &&
               mBackend->GetEndSocketBackend()->GetNetworkValue() == 8;
    }));
    EXPECT_EQ(mBackend->GetPortSelectBackend()->GetCurrentDescription(), "Surface I/O Port 4");

    // Later changes follow; the mode set on the rack moves the switch.
    ASSERT_NO_FATAL_FAILURE(SetMode(2));
    EXPECT_EQ(mBackend->GetModeDriver()->property("integerValue").toInt(), 2);
    ASSERT_NO_FATAL_FAILURE(SetPort(1));

    // A mode chosen on screen reaches the rack on the next tick (the first
    // tick only takes the switch's state).
    ASSERT_TRUE(cCoreRunner::Tick());
    mBackend->GetModeDriver()->SetValue(1);
    ASSERT_TRUE(cCoreRunner::Tick());
    EXPECT_EQ(mPatchBay->Mode(), 1);
}

// An empty range the rack holds (from the first socket, ending at 0) is
// shown as it stands: the first socket 1, the last 0, each within the range
// its control takes from the rack's limits, and no control refuses them.
TEST_F(VirtualSoundCheckBackendTest, AnEmptyRangeTheRackHoldsIsShownAsItStands)
{
    ASSERT_TRUE(cCoreRunner::Post(mPatchBay->Handle(), M::P_VIRTUAL_SOUND_CHECK_RANGE_START, Word(1),
                                  mPeer->GetHandle()));
    ASSERT_TRUE(cCoreRunner::Post(mPatchBay->Handle(), M::P_VIRTUAL_SOUND_CHECK_RANGE_END, Word(0),
                                  mPeer->GetHandle()));
    cTraceCollector traces;
    ASSERT_NO_FATAL_FAILURE(Make());
    cQMLContinuousControllerBackend *first = mBackend->GetStartSocketBackend();
    cQMLContinuousControllerBackend *last = mBackend->GetEndSocketBackend();
    EXPECT_TRUE(cTouchScreenModel::Until([&] {
        return first->GetNetworkValue() == 1 && last->GetNetworkValue() == 0 &&
               first->GetDriver()->GetMaximum() == 1 && last->GetDriver()->GetMinimum() == 0;
    })) << first->GetNetworkValue() << " to " << last->GetNetworkValue() << ", first up to "
        << first->GetDriver()->GetMaximum() << ", last from " << last->GetDriver()->GetMinimum();
    EXPECT_EQ(traces.Count("is lower than ControllerRangeLower"), 0);

    // A range with sockets again: the first may go one past the last.
    ASSERT_NO_FATAL_FAILURE(SetRange(5, 8));
    EXPECT_TRUE(cTouchScreenModel::Until([&] {
        return first->GetDriver()->GetMaximum() == 9 && last->GetDriver()->GetMinimum() == 4;
    }));
}

TEST_F(VirtualSoundCheckBackendTest, TheCardInTheChosenPortAndTheRangeMakeTheVirtualSocketsExist)
{
    ASSERT_NO_FATAL_FAILURE(Make());
    struct sCase
    {
        const char *mName;
        UBYTE mCard;
        int mPort;
        int mFirst;
        int mLast;
        std::pair<int, int> mExisting; // [first, end), -1 for none
        // The sockets marked as beyond the card: every one but the group's
        // while it has any, none while it is empty.
        int mOutOfRange;
        bool mValid;
    };
    const sCase cases[] = {
        {"a 64 by 64 card over the whole range", CARD_64_BY_64, 0, 1, 128, {0, 64}, 64, true},
        {"a 64 by 64 card over part of it", CARD_64_BY_64, 0, 5, 8, {4, 8}, 124, true},
        {"a range past what the card carries", CARD_64_BY_64, 0, 70, 128, {-1, -1}, 0, true},
        {"an AES card", CARD_AES, 1, 1, 128, {-1, -1}, 0, false},
        {"a card of no known type", CARD_UNKNOWN, 3, 1, 128, {-1, -1}, 0, false},
        {"no card", NO_CARD, 4, 1, 128, {-1, -1}, 0, false},
    };
    const auto outOfRange = [this] {
        int count = 0;
        for (cSocket *socket : VirtualInputs())
            count += socket->SocketOutOfRange() ? 1 : 0;
        return count;
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mName);
        FitCard(UBYTE(c.mPort), c.mCard);
        ASSERT_NO_FATAL_FAILURE(SetPort(c.mPort));
        ASSERT_NO_FATAL_FAILURE(SetRange(c.mFirst, c.mLast));
        EXPECT_EQ(ExistingSpan(VirtualInputs()), c.mExisting);
        EXPECT_EQ(outOfRange(), c.mOutOfRange);
        EXPECT_EQ(mBackend->GetCurrentPortValid(), c.mValid);
    }
    // Back to the 64 by 64 card: the group and the validity come back.
    QSignalSpy validity(mBackend.get(), &Backend::currentPortValidChanged);
    ASSERT_NO_FATAL_FAILURE(SetPort(0));
    ASSERT_NO_FATAL_FAILURE(SetRange(1, 128));
    EXPECT_EQ(ExistingSpan(VirtualInputs()), std::make_pair(0, 64));
    EXPECT_TRUE(mBackend->GetCurrentPortValid());
    ASSERT_EQ(validity.size(), 1);
    EXPECT_TRUE(validity[0][0].toBool());
}

TEST_F(VirtualSoundCheckBackendTest, ARackPortThatCarriesTheSurfaceLinkCannotBeChosen)
{
    FitCard(0, CARD_64_BY_64);
    FitCard(1, CARD_64_BY_64);
    ASSERT_NO_FATAL_FAILURE(Make());
    ASSERT_NO_FATAL_FAILURE(SetRange(1, 128));
    ASSERT_NO_FATAL_FAILURE(SetPort(0));
    ASSERT_TRUE(mBackend->GetCurrentPortValid());

    // The surface's link now runs through the card in rack port 1.
    mOtherProxies = std::make_unique<cSocketProxyManager>(mSockets.get(), ZORVANE_VODAZUV_IO_PORT_A);
    cTouchScreenModel::Holder()->SetSocketProxyManager(mOtherProxies.get());
    emit mProxies->TopologyChanged(ZORVANE_VODAZUV_IO_PORT_A);
    EXPECT_FALSE(mBackend->GetCurrentPortValid());
    // The sockets still exist: only the port is taken.
    EXPECT_EQ(ExistingSpan(VirtualInputs()), std::make_pair(0, 64));
    ASSERT_NO_FATAL_FAILURE(SetPort(1));
    EXPECT_TRUE(mBackend->GetCurrentPortValid());
}

TEST_F(VirtualSoundCheckBackendTest, RecordSendMarksExactlyTheChosenPortsOutputsInTheRange)
{
    ASSERT_NO_FATAL_FAILURE(Make());
    ASSERT_NO_FATAL_FAILURE(SetPort(2));
    ASSERT_NO_FATAL_FAILURE(SetRange(5, 8));
    const auto marked = [this] {
        std::vector<std::pair<int, int>> found;
        for (int port = 0; port < Backend::NUMBER_OF_PORTS; ++port)
            for (cSocket *socket : mSockets->GetIOPortOutputSockets(UBYTE(port)))
                if (socket->property("virtualRecordSendActive").toBool())
                    found.emplace_back(port, socket->GetSocketIndex());
        return found;
    };
    const std::vector<std::pair<int, int>> range = {{2, 4}, {2, 5}, {2, 6}, {2, 7}};
    ASSERT_NO_FATAL_FAILURE(SetMode(Backend::VirtualSoundCheckRecord));
    EXPECT_EQ(marked(), range);
    ASSERT_NO_FATAL_FAILURE(SetMode(Backend::VirtualSoundCheckOn));
    EXPECT_TRUE(marked().empty());
    ASSERT_NO_FATAL_FAILURE(SetMode(Backend::VirtualSoundCheckRecord));
    EXPECT_EQ(marked(), range);
    ASSERT_NO_FATAL_FAILURE(SetMode(Backend::VirtualSoundCheckOff));
    EXPECT_TRUE(marked().empty());
}

TEST_F(VirtualSoundCheckBackendTest, WillOverrideListsTheSocketsPatchedOnBothSidesWithinTheRange)
{
    ASSERT_NO_FATAL_FAILURE(Make());
    ASSERT_NO_FATAL_FAILURE(SetPort(0));
    ASSERT_NO_FATAL_FAILURE(SetRange(2, 8));
    // Socket 3: both sides patched. Socket 4: only the output; socket 5:
    // only the virtual input; socket 9: both, outside the range.
    ASSERT_NO_FATAL_FAILURE(Patch(TARGET_IO_MODULE_1_OUTPUT, 3, SOURCE_STAGEBOX_INPUT, 10));
    ASSERT_NO_FATAL_FAILURE(Patch(TARGET_IO_MODULE_1_OUTPUT, 4, SOURCE_STAGEBOX_INPUT, 11));
    ASSERT_NO_FATAL_FAILURE(Patch(TARGET_IO_MODULE_1_OUTPUT, 9, SOURCE_STAGEBOX_INPUT, 12));
    ASSERT_NO_FATAL_FAILURE(Patch(TARGET_INPUT_VIRTUAL_SOURCE, 20, SOURCE_VIRTUAL_SOUND_CHECK_PORT, 3));
    ASSERT_NO_FATAL_FAILURE(Patch(TARGET_INPUT_VIRTUAL_SOURCE, 21, SOURCE_VIRTUAL_SOUND_CHECK_PORT, 5));
    ASSERT_NO_FATAL_FAILURE(Patch(TARGET_INPUT_VIRTUAL_SOURCE, 22, SOURCE_VIRTUAL_SOUND_CHECK_PORT, 9));
    ASSERT_TRUE(mSockets->GetIOPortOutputSockets(0)[3]->Assigned());
    ASSERT_TRUE(VirtualInputs()[3]->Assigned());

    // Record send: the output's source, an arrow, the output; virtual
    // sound check the other way round; nothing for off.
    EXPECT_EQ(mBackend->willOverrideActive(Backend::VirtualSoundCheckRecord),
              QString::fromUtf8("VodAzuv Input, 11 \u2192 VodAzuv I/O Port 1 Output 4"));
    EXPECT_EQ(mBackend->willOverrideActive(Backend::VirtualSoundCheckOn),
              QString::fromUtf8("VodAzuv I/O Port 1 Output 4 \u2192 VodAzuv Input, 11"));
    EXPECT_EQ(mBackend->willOverrideActive(Backend::VirtualSoundCheckOff), QString());

    // A second socket patched on both sides adds a line of its own.
    ASSERT_NO_FATAL_FAILURE(Patch(TARGET_INPUT_VIRTUAL_SOURCE, 23, SOURCE_VIRTUAL_SOUND_CHECK_PORT, 4));
    EXPECT_EQ(mBackend->willOverrideActive(Backend::VirtualSoundCheckRecord),
              QString::fromUtf8("VodAzuv Input, 11 \u2192 VodAzuv I/O Port 1 Output 4\n"
                                "VodAzuv Input, 12 \u2192 VodAzuv I/O Port 1 Output 5"));
    // The whole range reaches socket 9 as well, and stops where the lists do.
    ASSERT_NO_FATAL_FAILURE(SetRange(1, 128));
    EXPECT_EQ(mBackend->willOverrideActive(Backend::VirtualSoundCheckRecord).count(QLatin1Char('\n')), 2);
}

TEST_F(VirtualSoundCheckBackendTest, AnUnavailableVirtualSocketIsExplained)
{
    const QString outside = QStringLiteral("it is outside the range selected for Virtual SoundCheck.");
    const QString noCard =
        QStringLiteral("there is no card fitted in the I/O Port selected for Virtual SoundCheck.");
    const QString tooMany = QStringLiteral(
        "the card fitted in the I/O Port selected for Virtual SoundCheck does not support this many channels.");
    FitCard(0, CARD_64_BY_64);
    FitCard(1, CARD_UNKNOWN);
    ASSERT_NO_FATAL_FAILURE(Make());
    struct sCase
    {
        int mPort;
        int mFirst;
        int mLast;
        int mSocket;
        QString mReason;
    };
    const sCase cases[] = {
        {0, 1, 128, 70, tooMany},  {0, 1, 128, 63, QString()}, {0, 1, 128, 64, tooMany},
        {0, 5, 128, 4, QString()}, {0, 6, 128, 4, outside},    {0, 6, 128, 5, QString()},
        {0, 5, 8, 8, outside},     {0, 5, 8, 7, QString()},    {2, 1, 128, 10, noCard},
        {1, 1, 128, 10, noCard},   {2, 5, 8, 2, outside},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(testing::Message() << "port " << c.mPort << ", range " << c.mFirst << "-" << c.mLast
                                        << ", socket " << c.mSocket);
        ASSERT_NO_FATAL_FAILURE(SetPort(c.mPort));
        ASSERT_NO_FATAL_FAILURE(SetRange(c.mFirst, c.mLast));
        EXPECT_EQ(mBackend->socketUnavailableReason(c.mSocket), c.mReason);
    }
}

TEST_F(VirtualSoundCheckBackendTest, ApplyingTheSelectionLetsGoOfTheRangeControlsOnly)
{
    ASSERT_NO_FATAL_FAILURE(Make());
    for (cQMLUserControl *range : {static_cast<cQMLUserControl *>(mBackend->GetStartSocketBackend()),
                                   static_cast<cQMLUserControl *>(mBackend->GetEndSocketBackend())})
    {
        mExternalControl.ConnectWidget(range, "Range Control", 0x1000, 0x1002,
                                       cExternalControllerManagerBase::ABSOLUTE_VALUE);
        ASSERT_EQ(mExternalControl.GetCurrentWidget(), range);
        mBackend->applySelection();
        EXPECT_EQ(mExternalControl.GetCurrentWidget(), nullptr);
    }
    cQMLUserControl *port = mBackend->GetPortSelectBackend();
    mExternalControl.ConnectWidget(port, "Port Control", 0x1001, 0, cExternalControllerManagerBase::DELTA_VALUE);
    mBackend->applySelection();
    EXPECT_EQ(mExternalControl.GetCurrentWidget(), port);
    mExternalControl.DisconnectCurrentWidget();
}

TEST_F(VirtualSoundCheckBackendTest, TheDriversLeaveWithTheBackEnd)
{
    ASSERT_NO_FATAL_FAILURE(Make());
    const char *const names[] = {"Pr Virtual SoundCheck Port Select", "Pr Virtual SoundCheck Mode Switch",
                                 "Pr Virtual SoundCheck Port Range Select Start",
                                 "Pr Virtual SoundCheck Port Range Select End"};
    const auto registered = [](const char *name) {
        cSyscallPollLocker lock;
        return gRegistryRouter->FindObjectByName(name) != nullptr;
    };
    for (const char *name : names)
        EXPECT_TRUE(registered(name)) << name;
    mBackend.reset();
    for (const char *name : names)
        EXPECT_FALSE(registered(name)) << name;
    // The rack's later changes reach nothing that is gone.
    ASSERT_TRUE(cCoreRunner::Post(mPatchBay->Handle(), M::P_VIRTUAL_SOUND_CHECK_MODE, {1}, mPeer->GetHandle()));
    QCoreApplication::processEvents();
    EXPECT_EQ(mPatchBay->Mode(), 1);
}
