/*
 * Follows a text between a driver and a linked listener in both directions. A set text goes out as
 * UTF-8 with a closing NUL once the core settles, without a tick, and a received one reaches the
 * GUI thread through a queued signal. The driver compares against the text it last held, whether
 * set or received, so repeating it sends nothing. The driver needs its name before a text can be
 * sent.
 */
#include "JTNet/Core/NetObjectPtr.h"
#include "QtGUIComponents/JTNetDrivers/QtSignalSlotStringDriver.h"

#include "QtGUIComponents/JTNetDrivers/StringNetObject.h"
#include "QtGUIComponents/JTNetDrivers/SignalSlotDrivers/DriverTestSupport.h"

#include "Support/TraceCollector.h"

#include <QSignalSpy>

namespace
{
class StringDriverTest : public cDriverCoreTest
{
protected:
    // Builds the expected payload: the characters and, unless withNul is false, one closing 0.
    // "Kick" becomes five bytes. The text may not contain a NUL itself, because strlen stops
    // there.
    static std::vector<UBYTE> Bytes(const char *text, bool withNul = true)
    {
        std::vector<UBYTE> bytes(text, text + strlen(text));
        if (withNul)
            bytes.push_back(0);
        return bytes;
    }
};

constexpr UWORD TEXT = cStringNetObject::M_STRING_VALUE;

TEST_F(StringDriverTest, TextGoesOutWhenSetAndOnceOnly)
{
    cQtSignalSlotStringDriver driver;
    driver.SetValue("held"); // before the name: never sent
    driver.setNetObjectName("Strip Name");
    EXPECT_EQ(driver.netObjectName(), QString("Strip Name"));
    LinkToListener("Strip Name", TEXT, true);
    std::vector<sReceived> synced = mListener->Take();
    // The sync answers with the empty text although "held" was set earlier, so a text set before
    // the name does not become the object's value.
    ASSERT_EQ(synced.size(), 1u) << "a synced listener gets the current text";
    EXPECT_EQ(synced[0].mPayload, std::vector<UBYTE>{0}) << "the empty text is one NUL";

    QSignalSpy changed(&driver, &cQtSignalSlotStringDriver::ValueChanged);
    driver.SetValue("Kick");
    driver.SetValue("Kick");
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_EQ(changed.count(), 1);
    std::vector<sReceived> sent = mListener->Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mPayload, Bytes("Kick"));
}

TEST_F(StringDriverTest, ReceivedTextReachesTheGuiThreadAndIsNotSentBack)
{
    cQtSignalSlotStringDriver driver("Strip Name");
    LinkToListener("Strip Name", TEXT);
    const UWORD handle = HandleOf("Strip Name");
    // The receiver lives on the GUI thread, so a signal emitted on another thread is queued to it
    // and the plain int needs no lock.
    QObject receiver;
    int changes = 0;
    QObject::connect(&driver, &cQtSignalSlotStringDriver::ValueChanged, &receiver, [&] { ++changes; });

    // UTF-8 on the wire, read only up to the NUL.
    std::vector<UBYTE> text = Bytes("Gr\xc3\xbc\xc3\x9f" "e");
    // The X stands behind the NUL and must not show up in the driver's text.
    text.push_back('X');
    ASSERT_TRUE(cCoreRunner::Post(handle, TEXT, text, mListener->GetHandle()));
    ASSERT_TRUE(WaitOnGuiThread([&] { return changes == 1; }));
    EXPECT_EQ(driver.GetValue(), QString::fromUtf8("Gr\xc3\xbc\xc3\x9f" "e"));
    EXPECT_TRUE(mListener->Received().empty());

    // Without a NUL the whole payload is the text; nothing past it is read.
    ASSERT_TRUE(cCoreRunner::Post(handle, TEXT, Bytes("Snare", false)));
    // The count must reach 2, since the first text already brought it to 1.
    ASSERT_TRUE(WaitOnGuiThread([&] { return changes == 2; }));
    EXPECT_EQ(driver.GetValue(), QString("Snare"));

    // The text last received, set again, is not sent.
    driver.SetValue("Snare");
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(mListener->Received().empty());

    // A non-ASCII text goes out as UTF-8.
    driver.SetValue(QString::fromUtf8("Caf\xc3\xa9"));
    ASSERT_TRUE(cCoreRunner::Settle());
    std::vector<sReceived> sent = mListener->Take();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].mPayload, Bytes("Caf\xc3\xa9"));
}

TEST_F(StringDriverTest, SyncOfAnotherParameterIsRefused)
{
    cTraceCollector traces;
    tNetObjectPtr<cStringNetObject> object;
    {
        cSyscallPollLocker lock;
        object = MakeNetObject<cStringNetObject>("Strip Top");
        // The object is asked directly, without a driver, to bring the listener up to date on a
        // parameter it does not serve. It leaves one trace and sends nothing.
        object->UpdateNewObject(0, mListener->GetHandle(), 0x1000, 0x1001);
    }
    EXPECT_EQ(traces.Count("Method undefined at this level"), 1);
    ASSERT_TRUE(cCoreRunner::Settle());
    EXPECT_TRUE(mListener->Received().empty());
}

TEST_F(StringDriverTest, ASecondNameReplacesTheFirstObject)
{
    cTraceCollector traces;
    cQtSignalSlotStringDriver driver("First Text");
    driver.setNetObjectName("Second Text");
    EXPECT_EQ(traces.Count("Driver already has a net object"), 1);
    // HandleOf answers 0xFFFF when no object has the name, so the first object has left the
    // registry.
    EXPECT_EQ(HandleOf("First Text"), 0xFFFF);
    EXPECT_EQ(driver.netObjectName(), QString("Second Text"));
}
} // namespace
