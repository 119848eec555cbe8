// The compressor and gate pages' type watchers and graph drivers on a
// running core: the types they start from, a change reported only when the
// type differs, what a graph keeps of each parameter, and short or unknown
// messages refused without a change.
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/DynamicsFormsProtocol.h"
#include "QVTQtGUIComponents/CompressorGraphWidget.h"
#include "QVTQtGUIComponents/CompressorTypeWatcher.h"
#include "QVTQtGUIComponents/DynamicsGraphDriver.h"
#include "QVTQtGUIComponents/GateGraphWidget.h"
#include "QVTQtGUIComponents/GateTypeWatcher.h"

#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"

#include "QVTQtGUIComponents/ProjectFontManager.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaProperty>
#include <QSignalSpy>

#include <memory>
#include <vector>

namespace DynamicsTypeWatcherTestDetail
{
namespace D = DynamicsFormsProtocol;
} // namespace DynamicsTypeWatcherTestDetail

// Holds the core and whichever watchers or graphs a test makes. The pointers start empty and each
// test fills only those it needs, so TearDown's resets must work, and do, on pointers that were
// never set.
class DynamicsTypeWatcherTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The graphs' scale labels take the project's fonts.
        cProjectFontManager::Init(1.0f);
        mCore = std::make_unique<cCoreRunner>();
    }
    void TearDown() override
    {
        {
            // The watchers are made and destroyed under this lock. The inner block releases it
            // before the graphs and the core are taken down.
            cSyscallPollLocker lock;
            mComp.reset();
            mGate.reset();
        }
        mCompGraph.reset();
        mGateGraph.reset();
        // The core goes last, because the net objects destroyed above were made on it and need it
        // until they are gone.
        mCore.reset();
    }
    // Sends one message to the object's own handle, lets the core settle, then runs the Qt events,
    // so that a signal queued for this thread has reached its spy before the caller counts. A
    // failed ASSERT here leaves only this helper; the calling test goes on.
    static void Post(const cNetObject *object, UWORD method, const std::vector<UBYTE> &payload)
    {
        ASSERT_TRUE(cCoreRunner::Post(object->GetHandle(), method, payload));
        ASSERT_TRUE(cCoreRunner::Settle());
        QCoreApplication::processEvents();
    }

    std::unique_ptr<cCoreRunner> mCore;
    std::unique_ptr<cCompressorTypeWatcher> mComp;
    std::unique_ptr<cGateTypeWatcher> mGate;
    std::unique_ptr<cCompressorGraphWidget> mCompGraph;
    std::unique_ptr<cGateGraphWidget> mGateGraph;
};

TEST_F(DynamicsTypeWatcherTest, AWatcherReportsOnlyATypeThatDiffers)
{
    using namespace DynamicsTypeWatcherTestDetail;
    {
        cSyscallPollLocker lock;
        mComp = std::make_unique<cCompressorTypeWatcher>("Test Comp Type Watcher", nullptr);
        mGate = std::make_unique<cGateTypeWatcher>("Test Gate Type Watcher", nullptr);
    }
    // The two watchers start from different types, so the same first message is a repeat for one
    // and a change for the other.
    EXPECT_EQ(mComp->GetType(), 1);
    EXPECT_EQ(mGate->GetType(), 0);
    QSignalSpy comp(mComp.get(), &cCompressorTypeWatcher::compressorTypeChanged);
    QSignalSpy gate(mGate.get(), &cGateTypeWatcher::gateTypeChanged);
    // The counts are running totals. The first type 1 equals the compressor's start, so its count
    // stays 0, while the gate goes from 0 to 1 and counts 1. Type 5 then changes both, giving 1
    // and 2, and type 0 gives 2 and 3. The repeated rows must add nothing.
    const struct
    {
        UBYTE mType;
        int mCompChanges;
        int mGateChanges;
    } steps[] = {{1, 0, 1}, {1, 0, 1}, {5, 1, 2}, {0, 2, 3}, {0, 2, 3}};
    for (const auto &step : steps)
    {
        Post(mComp.get(), D::P_WATCHER_TYPE, {step.mType});
        Post(mGate.get(), D::P_WATCHER_TYPE, {step.mType});
        EXPECT_EQ(mComp->GetType(), int(step.mType));
        EXPECT_EQ(mGate->GetType(), int(step.mType));
        EXPECT_EQ(comp.count(), step.mCompChanges) << int(step.mType);
        EXPECT_EQ(gate.count(), step.mGateChanges) << int(step.mType);
    }
    // Collecting starts after the valid messages, so the two traces counted below come from the
    // two empty payloads, one for each watcher.
    cTraceCollector traces;
    Post(mComp.get(), D::P_WATCHER_TYPE, {});
    Post(mGate.get(), D::P_WATCHER_TYPE, {});
    EXPECT_EQ(traces.Count(QStringLiteral("too short")), 2);
    EXPECT_EQ(mComp->GetType(), 0);
    EXPECT_EQ(comp.count(), 2);
}

TEST_F(DynamicsTypeWatcherTest, AGraphKeepsEachParameterByItsWidthAndRefusesShortOnes)
{
    using namespace DynamicsTypeWatcherTestDetail;
    mCompGraph = std::make_unique<cCompressorGraphWidget>(nullptr);
    mCompGraph->Init("Test Comp Graph");
    mGateGraph = std::make_unique<cGateGraphWidget>(nullptr);
    mGateGraph->GetGraph()->Init("Test Gate Graph");
    cDynamicsGraphDriver *comp = mCompGraph->GetDriver();
    cDynamicsGraphDriver *gate = mGateGraph->GetGraph()->GetDriver();
    ASSERT_NE(comp, nullptr);
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(comp->GetNumberOfParameters(), D::COMP_GRAPH_PARAMETERS);
    EXPECT_EQ(gate->GetNumberOfParameters(), D::GATE_GRAPH_PARAMETERS);
    // Switches and types come as one byte, levels as two with the high byte first: 0x6C, 0x00 is
    // kept as 0x6C00. The words 0x8010 and 0xA000 have their top bit set and must still read as
    // positive numbers, not sign-extended ones.
    const struct
    {
        cDynamicsGraphDriver *mDriver;
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        int mValue;
    } cases[] = {{comp, D::P_COMP_GRAPH_IN, {1}, 1},
                 {comp, D::P_COMP_GRAPH_TYPE, {5}, 5},
                 {comp, D::P_COMP_GRAPH_THRESHOLD, {0x6C, 0x00}, 0x6C00},
                 {comp, D::P_COMP_GRAPH_KNEE, {1}, 1},
                 {comp, D::P_COMP_GRAPH_76_OUTPUT, {0x80, 0x10}, 0x8010},
                 {gate, D::P_GATE_GRAPH_DEPTH, {0xA0, 0x00}, 0xA000},
                 {gate, D::P_GATE_GRAPH_TYPE, {3}, 3}};
    for (const auto &c : cases)
    {
        Post(c.mDriver, c.mMethod, c.mPayload);
        // GetValue counts parameters from zero, while messages carry the method number, so
        // PARAMETER_BASE is taken off first.
        EXPECT_EQ(c.mDriver->GetValue(c.mMethod - PARAMETER_BASE), c.mValue) << std::hex << c.mMethod;
    }
    cTraceCollector traces;
    // One byte where a word is needed, then nothing where one byte is needed: both lengths fall
    // one short.
    Post(comp, D::P_COMP_GRAPH_THRESHOLD, {0x70});
    Post(gate, D::P_GATE_GRAPH_IN, {});
    EXPECT_EQ(traces.Count(QStringLiteral("too short")), 2);
    // The word stored by the table above stays whole; the single byte 0x70 has not replaced its
    // high half.
    EXPECT_EQ(comp->GetValue(D::P_COMP_GRAPH_THRESHOLD - PARAMETER_BASE), 0x6C00);
    // An index without a parameter reads -1, which no stored byte or word can be, as those are
    // zero or more.
    EXPECT_EQ(comp->GetValue(99), -1);
    // A graph is set up once.
    mCompGraph->Init("Test Comp Graph Again");
    EXPECT_EQ(mCompGraph->GetDriver(), comp);
    EXPECT_EQ(traces.Count(QStringLiteral("already set up")), 1);
    // The value boxes select a point without the graph reporting it back.
    QSignalSpy picked(mCompGraph.get(), &cCompressorGraphWidget::DragPointSelected);
    mCompGraph->ExternalSetCurrentDragpoint(cCompressorGraphWidget::COMP_POINT_RATIO);
    EXPECT_EQ(mCompGraph->GetCurrentDragPoint(), int(cCompressorGraphWidget::COMP_POINT_RATIO));
    EXPECT_EQ(picked.count(), 0);
}

// A binding reads the type through the watcher's property and hears its
// change through the property's notify signal.
TEST_F(DynamicsTypeWatcherTest, TheTypeIsAPropertyThatNotifiesItsChange)
{
    using namespace DynamicsTypeWatcherTestDetail;
    {
        cSyscallPollLocker lock;
        mComp = std::make_unique<cCompressorTypeWatcher>("Test Comp Type Watcher", nullptr);
        mGate = std::make_unique<cGateTypeWatcher>("Test Gate Type Watcher", nullptr);
    }
    const struct
    {
        cDynamicsTypeWatcher *mWatcher;
        const char *mName;
        int mInitial;
    } watchers[] = {{mComp.get(), "compressorType", 1}, {mGate.get(), "gateType", 0}};
    for (const auto &w : watchers)
    {
        SCOPED_TRACE(w.mName);
        const QMetaObject *meta = w.mWatcher->metaObject();
        // Qt gives -1 for an unknown property name, so the ASSERT must stop the test before the
        // index is used.
        const int index = meta->indexOfProperty(w.mName);
        ASSERT_GE(index, 0);
        const QMetaProperty property = meta->property(index);
        EXPECT_FALSE(property.isWritable());
        ASSERT_TRUE(property.hasNotifySignal());
        EXPECT_EQ(w.mWatcher->property(w.mName), QVariant(w.mInitial));
        // The spy listens to whatever signal the property itself names, as a binding does, so a
        // property tied to the wrong signal would fail here.
        QSignalSpy changed(w.mWatcher, property.notifySignal());
        // Type 3 differs from both starting types, 1 and 0, so each watcher must notify exactly
        // once.
        Post(w.mWatcher, D::P_WATCHER_TYPE, {3});
        EXPECT_EQ(w.mWatcher->property(w.mName), QVariant(3));
        EXPECT_EQ(changed.count(), 1);
    }
}
