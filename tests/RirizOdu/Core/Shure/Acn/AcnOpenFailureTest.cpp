// A network layer that its user tries to open again and again while it
// cannot: the reason is traced once, the failures are counted, and the open
// that works at last says so.
#include "RirizOdu/Core/Shure/Acn/AcnLayer.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

TEST(AcnOpenFailure, AnInterfaceWithoutAnAddressIsTracedOnceThenCountedUntilTheLayerOpens)
{
    cTraceCollector traces;
    sAcnNetworkConfig config; // LAN mode: the address is the interface's own
    config.mInterface = "kvnosuch0";
    config.mOpenFailureCountPeriod = std::chrono::milliseconds(150);
    cAcnLayer layer(config);

    // The user's retry loop, quicker than the count period.
    QElapsedTimer timer;
    timer.start();
    int tries = 0;
    while (traces.Count("more times") == 0 && timer.elapsed() < WaitLimits::ConditionMs()) {
        ASSERT_EQ(layer.netx_startup(), -1);
        ++tries;
        QThread::msleep(2);
    }
    ASSERT_EQ(traces.Count("more times"), 1) << "the failures are counted within the limit";
    EXPECT_GE(tries, 3);
    EXPECT_EQ(traces.Count("no usable IPv4 address on \"kvnosuch0\""), 1) << "the reason once, not at every try";
    EXPECT_EQ(traces.Matching("more times").value(0).contains("ACN network layer on \"kvnosuch0\""), true);
    EXPECT_EQ(traces.Count("working again"), 0);

    // The interface that has an address: it opens, and that is said once.
    ASSERT_TRUE(layer.netx_seteth("lo"));
    ASSERT_EQ(layer.netx_startup(), 0);
    const QStringList again = traces.Matching("working again");
    ASSERT_EQ(again.size(), 1);
    EXPECT_TRUE(again[0].contains(QString("after %1 failures").arg(tries))) << again[0].toStdString();
    EXPECT_EQ(layer.netx_getmyip(nullptr), htonl(INADDR_LOOPBACK));
    layer.netx_shutdown();

    // Closed and opened again without a failure between: nothing more.
    ASSERT_EQ(layer.netx_startup(), 0);
    layer.netx_shutdown();
    EXPECT_EQ(traces.Count("working again"), 1);
    EXPECT_EQ(traces.Count("no usable IPv4 address"), 1);
}
