// The south area's PEQ-over-analyser view offscreen at screen factors 1 and
// 1.25, on a running core with the real channel model, a stand-in for the
// surface's channel selector lite and the real preferences client linked to
// a stand-in of the surface's preferences manager: the graph's place and
// names, its links in order, a value reaching it, what each kind of channel
// shows, the fill preference, and a new record rebuilding the graph without
// two objects of one name.
#include "TouchScreen/Forms/South/Views/PEQWithRTA/SouthPEQWithRTAView.h"

#include "JTNet/Core/RegistryRouter.h"
#include "JTNet/Core/Syscall.h"
#include "QVTCommon/Protocol/ChannelSelectorProtocol.h"
#include "QVTCommon/Protocol/PEQGraphWidgetProtocol.h"
#include "QVTCommon/Protocol/PreferencesManagerProtocol.h"
#include "QVTCommon/Surface/SouthConfig/SouthConfigDataBase.h"
#include "QVTCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QVTQtGUIComponents/HPFWidgetDriver.h"
#include "QVTQtGUIComponents/LPFWidgetDriver.h"
#include "QVTQtGUIComponents/PEQWithRTAWidget.h"
#include "QVTQtGUIComponents/PFBand.h"
#include "QVTQtGUIComponents/ParametricWidgetDriver.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"

#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace SouthPEQWithRTAViewTestDetail
{
namespace S = ChannelSelectorProtocol;
namespace G = PEQGraphWidgetProtocol;

// The lite: keeps, in order, every object that took one of its values on
// being linked, and sends words as the rack would change them.
class cLiteStandIn : public cSurfaceStandIn
{
public:
    cLiteStandIn() : cSurfaceStandIn(S::LITE_OBJECT_NAME, S::NUMBER_OF_SURFACE_PARAMETERS) {}
    // Records the link and sends nothing back itself. The tests read the list while the core is
    // running, so each access to it takes the mutex.
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        QMutexLocker lock(&mLinksMutex);
        // The arguments come with the destination parameter before the source one; the tuple puts
        // the source first, as the table in ExpectedLinks is written.
        mLinks.emplace_back(handle, sourceMethod, destinationMethod);
        (void)connectionId;
    }
    // The value goes out while the core's poll lock is held, so the core does not run its polling
    // in the middle of the change. It has not necessarily arrived when this returns: callers
    // settle and then wait.
    void ChangeWord(UWORD method, UWORD value)
    {
        cSyscallPollLocker lock;
        Change(method, value);
    }
    using tLink = std::tuple<UWORD, UWORD, UWORD>; // destination handle, source and destination parameters
    // Hands out a copy, so that a comparison works on a fixed list even if another link is added
    // meanwhile.
    std::vector<tLink> Links()
    {
        QMutexLocker lock(&mLinksMutex);
        return mLinks;
    }
    void ClearLinks()
    {
        QMutexLocker lock(&mLinksMutex);
        mLinks.clear();
    }

private:
    QMutex mLinksMutex;
    std::vector<tLink> mLinks;
};

// Builds the links from the handles the graph has now, so it must be called after the graph is
// made or rebuilt. The comparison with it is an ordered one: 5 filter links, 21 for the bands and
// 2 at the end, 28 in all. The parameters stand as plain numbers, so a shift in the numbering on
// either side shows up here.
std::vector<cLiteStandIn::tLink> ExpectedLinks(const cPEQWithRTAWidget &graph)
{
    const UWORD hpf = graph.GetHPFObject()->GetHandle();
    const UWORD lpf = graph.GetLPFObject()->GetHandle();
    const UWORD peq = graph.GetPEQObject()->GetHandle();
    std::vector<cLiteStandIn::tLink> links = {{hpf, 0x1004, 0x1000}, {hpf, 0x1003, 0x1001}, {hpf, 0x1005, 0x1002},
                                              {lpf, 0x1007, 0x1000}, {lpf, 0x1006, 0x1001}};
    // On the lite a band's five parameters lie together, so the source steps by 5 from band to
    // band; on the graph the bands of one kind lie together, so the destination steps by 1. For b
    // = 2 the first link is 0x1037 + 10 = 0x1041 to 0x101B + 2 = 0x101D.
    for (UWORD b = 0; b < 4; ++b)
    {
        links.emplace_back(peq, UWORD(0x1037 + 5 * b), UWORD(0x101B + b));
        links.emplace_back(peq, UWORD(0x1035 + 5 * b), UWORD(0x1007 + b));
        links.emplace_back(peq, UWORD(0x1034 + 5 * b), UWORD(0x100B + b));
        links.emplace_back(peq, UWORD(0x1036 + 5 * b), UWORD(0x1003 + b));
        links.emplace_back(peq, UWORD(0x1038 + 5 * b), UWORD(0x1017 + b));
        // A link that exists for the first band alone. It has to stand here, after that band's
        // five and before the second band's first, or the ordered comparison fails.
        if (b == 0)
            links.emplace_back(peq, UWORD(0x1049), UWORD(0x100F));
    }
    // The bands use the sources 0x1034 to 0x1047; these two lie past them, and the higher one is
    // linked first.
    links.emplace_back(peq, UWORD(0x104A), UWORD(0x1012));
    links.emplace_back(peq, UWORD(0x1048), UWORD(0x1000));
    return links;
}

// A missing object or a missing name gives an empty string, since a std::string may not be built
// from a null pointer. The test then fails on the comparison and does not crash.
std::string NameOf(const cNetObject *object)
{
    return object != nullptr && object->GetName() != nullptr ? std::string(object->GetName()) : std::string();
}
} // namespace SouthPEQWithRTAViewTestDetail

class SouthPEQWithRTAViewTest : public testing::TestWithParam<double>
{
protected:
    using cLiteStandIn = SouthPEQWithRTAViewTestDetail::cLiteStandIn;

    void SetUp() override
    {
        // The manager first, so that the client's links to it are made.
        const cUIManagerHolder::tFactory preferences = [this](const cUIManagerHolder::sHeldObjectContext &c) -> QObject * {
            mPreferences = std::make_unique<cSurfaceStandIn>(
                (c.mSurfacePrefix + PreferencesManagerProtocol::OBJECT_NAME).c_str(), NUMBER_OF_PREFERENCE_PARAMETERS);
            return new cPreferencesManagerClient(c.mSurfacePrefix.c_str());
        };
        mModel = std::make_unique<cTouchScreenModel>(
            GetParam(),
            std::vector<cTouchScreenModel::tExtra>{{cUIManagerHolder::HELD_PREFERENCES_MANAGER_CLIENT, preferences}});
        // A fatal failure in SetUp keeps the test body from running, so the tests use the client
        // without checking it for null.
        ASSERT_NE(Holder()->GetPreferencesManagerClient(), nullptr);
        {
            // The lock covers the making of the object and is released at the end of this block,
            // before Settle waits for the core.
            cSyscallPollLocker lock;
            mLite = std::make_unique<cLiteStandIn>();
        }
        ASSERT_TRUE(cCoreRunner::Settle());
    }
    void TearDown() override
    {
        mView.reset();
        {
            cSyscallPollLocker lock;
            mLite.reset();
            mPreferences.reset();
        }
        mModel.reset();
    }
    static cUIManagerHolder *Holder() { return cTouchScreenModel::Holder(); }
    // Null means no channel selected. The events are handled here, so a view that hears of the
    // selection through the event queue is up to date when this returns.
    static void Select(cChannel *channel)
    {
        Holder()->SetSelectedChannel(channel);
        QCoreApplication::processEvents();
    }
    // Meant to be called once in a test: the assignment makes the new view before it deletes an
    // old one, so a second call with the same index would have two sets of equal names for a
    // moment. The pointer returned stays the fixture's. Settling at the end lets the new links
    // reach the lite before a test reads them.
    cSouthPEQWithRTAView *Make(int index = 6)
    {
        mView = std::make_unique<cSouthPEQWithRTAView>(index, &mRecord, FormTestControlData());
        mView->resize(cQVTScreenScaling::GetScaledGeometry(0, 0, 1024, 163).size());
        mView->show();
        EXPECT_TRUE(cCoreRunner::Settle());
        return mView.get();
    }
    void SetFillPreference(bool fill)
    {
        mPreferences->ChangeByte(PREF_FILL_PEQ_GRAPH_SEPARATE_CURVES, fill ? 1 : 0);
        ASSERT_TRUE(cCoreRunner::Settle());
        ASSERT_TRUE(cTouchScreenModel::Until([&] {
            return Holder()->GetPreferencesManagerClient()->GetBoolPreference(PREF_FILL_PEQ_GRAPH_SEPARATE_CURVES) ==
                   fill;
        }));
        // The client has the value now; what it queued for the views is delivered here.
        QCoreApplication::processEvents();
    }

    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cSurfaceStandIn> mPreferences;
    std::unique_ptr<cLiteStandIn> mLite;
    cPEQWithRTAConfigData mRecord;
    std::unique_ptr<cSouthPEQWithRTAView> mView;
};

INSTANTIATE_TEST_SUITE_P(Factors, SouthPEQWithRTAViewTest, testing::Values(1.0, 1.25));

TEST_P(SouthPEQWithRTAViewTest, TheGraphFillsTheAreaAndNamesItsDriversAfterTheView)
{
    using namespace SouthPEQWithRTAViewTestDetail;
    Select(cTouchScreenModel::Channel(INPUT_CHANNEL, 0));
    cSouthPEQWithRTAView *view = Make(6);
    EXPECT_TRUE(view->FollowsSelectedChannel());
    const QList<cPEQWithRTAWidget *> graphs = view->findChildren<cPEQWithRTAWidget *>();
    // Fatal, because the next line takes the first element of the list.
    ASSERT_EQ(graphs.size(), 1);
    cPEQWithRTAWidget *graph = graphs.at(0);
    EXPECT_EQ(graph, view->GetGraph());
    EXPECT_EQ(graph->parentWidget(), view);
    EXPECT_EQ(graph->objectName(), QStringLiteral("SouthPEQGraph 6"));
    // A disabled widget gets no mouse or keyboard input from Qt: the graph is for display.
    EXPECT_FALSE(graph->isEnabled());
    // Before scaling, one column and two rows less than the 1024 by 163 that Make gives the view.
    EXPECT_EQ(graph->geometry(), cQVTScreenScaling::GetScaledGeometry(0, 0, 1023, 161));
    EXPECT_TRUE(graph->IsPEQPlus());
    EXPECT_EQ(graph->GetMode(), cPEQWithRTAWidget::RTA_PEQ_MODE_CHANNEL);
    EXPECT_EQ(NameOf(graph->GetPEQObject()), "Pr Channel South 6 PEQ Graph Widget");
    EXPECT_EQ(NameOf(graph->GetHPFObject()), "Pr Channel South 6 HPF Graph Widget");
    EXPECT_EQ(NameOf(graph->GetLPFObject()), "Pr Channel South 6 LPF Graph Widget");
}

TEST_P(SouthPEQWithRTAViewTest, TheGraphIsLinkedToTheLiteInOrderAndFollowsItsValues)
{
    using namespace SouthPEQWithRTAViewTestDetail;
    Select(cTouchScreenModel::Channel(INPUT_CHANNEL, 0));
    // Cleared after the selection and before the view is made, so that the list holds what making
    // the view links and nothing earlier.
    mLite->ClearLinks();
    cSouthPEQWithRTAView *view = Make();
    // Every link synced, once, in the order of the table.
    EXPECT_EQ(mLite->Links(), ExpectedLinks(*view->GetGraph()));

    // A gain, a frequency, a filter setting reaching the graph.
    mLite->ChangeWord(S::PEQBand(1, S::PEQ_GAIN), UWORD(0x8000 + 6 * 256));
    // This word is expected in the graph unchanged, whereas the gain above is sent with an offset
    // of 0x8000.
    mLite->ChangeWord(S::PARAM_HPF_FREQUENCY, 0x2000);
    ASSERT_TRUE(cCoreRunner::Settle());
    // The gain went out as 0x8000 + 1536 = 0x8600 and must come back as the signed 1536, so the
    // offset is taken off on the way.
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return view->GetGraph()->GetGraphGain(1) == 6 * 256; }))
        << view->GetGraph()->GetGraphGain(1);
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return view->GetGraph()->GetHPFGraphFreq() == 0x2000; }))
        << view->GetGraph()->GetHPFGraphFreq();
}

TEST_P(SouthPEQWithRTAViewTest, EachKindOfChannelShowsItsOwnPartOfTheGraph)
{
    // Made before this test selects a channel, so what is checked below comes from following the
    // selection and not from building the view.
    cSouthPEQWithRTAView *view = Make();
    // mFilters says whether the two preamp filter bands show; it is read for the cases with mShown
    // set.
    struct sCase
    {
        const char *mWhat;
        cChannel *mChannel;
        bool mShown;
        bool mFilters;
    };
    // The order matters: the graph has to come back after the DCA hid it, the filters have to come
    // back with the second input channel, and losing the selection must hide a graph that was
    // showing.
    const std::vector<sCase> cases = {
        {"input", cTouchScreenModel::Channel(INPUT_CHANNEL, 3), true, true},
        {"DCA", cTouchScreenModel::Channel(DCA_CHANNEL, 0), false, false},
        {"mix", cTouchScreenModel::Channel(MONO_AUX_CHANNEL, 0), true, false},
        {"FX return", cTouchScreenModel::Channel(FX_RETURN_CHANNEL, 0), true, false},
        {"input again", cTouchScreenModel::Channel(INPUT_CHANNEL, 0), true, true},
        {"none", nullptr, false, false},
    };
    for (const sCase &c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        if (c.mChannel != nullptr)
            ASSERT_TRUE(c.mChannel->HasPEQ() || c.mChannel->HasFXUnitPEQ() || !c.mShown);
        Select(c.mChannel);
        cPEQWithRTAWidget *graph = view->GetGraph();
        EXPECT_EQ(graph->isVisible(), c.mShown);
        // Must come before the lines below: the last case has no channel to ask for a key.
        if (!c.mShown)
            continue;
        EXPECT_EQ(graph->GetChannel(), c.mChannel->GetChannelStripKey());
        EXPECT_EQ(graph->GetPreampHPFBand()->IsVisible(), c.mFilters);
        EXPECT_EQ(graph->GetPreampLPFBand()->IsVisible(), c.mFilters);
    }
}

TEST_P(SouthPEQWithRTAViewTest, TheGraphFillsItsCurvesAsThePreferenceSays)
{
    Select(cTouchScreenModel::Channel(INPUT_CHANNEL, 0));
    // The graph starts as the preference is.
    ASSERT_NO_FATAL_FAILURE(SetFillPreference(false));
    cSouthPEQWithRTAView *view = Make();
    // Read without waiting: the graph must have the preference from the moment it is built. The
    // later changes are waited for.
    EXPECT_FALSE(view->GetGraph()->GetFillSeparateCurves());
    // A change applies at once.
    ASSERT_NO_FATAL_FAILURE(SetFillPreference(true));
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return view->GetGraph()->GetFillSeparateCurves(); }));
    // A rebuilt graph takes the preference as it is.
    view->SetConfig(&mRecord);
    EXPECT_TRUE(view->GetGraph()->GetFillSeparateCurves());
    ASSERT_NO_FATAL_FAILURE(SetFillPreference(false));
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return !view->GetGraph()->GetFillSeparateCurves(); }));
    // And a new view too.
    ASSERT_NO_FATAL_FAILURE(SetFillPreference(true));
    // Index 10 keeps this view's object names apart from those of the first view, which still
    // exists with index 6.
    cSouthPEQWithRTAView other(10, &mRecord, FormTestControlData());
    EXPECT_TRUE(other.GetGraph()->GetFillSeparateCurves());
}

TEST_P(SouthPEQWithRTAViewTest, ANewRecordRebuildsTheGraphWithoutTwoObjectsOfOneName)
{
    using namespace SouthPEQWithRTAViewTestDetail;
    Select(cTouchScreenModel::Channel(MONO_AUX_CHANNEL, 1));
    cSouthPEQWithRTAView *view = Make(14);
    // A QPointer turns null when its object is deleted, so the old graph's end can be seen without
    // touching freed memory.
    QPointer<cPEQWithRTAWidget> old = view->GetGraph();
    ASSERT_FALSE(old.isNull());
    mLite->ClearLinks();

    // No events are handled between this call and the check, so a deletion put off to the event
    // loop would be noticed.
    view->SetConfig(&mRecord);
    EXPECT_TRUE(old.isNull()) << "the old graph went before the new one came";
    cPEQWithRTAWidget *graph = view->GetGraph();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(view->findChildren<cPEQWithRTAWidget *>().size(), 1);
    EXPECT_EQ(graph->objectName(), QStringLiteral("SouthPEQGraph 14"));
    {
        // The names are the new graph's own: none was still taken.
        cSyscallPollLocker lock;
        // Looking each name up must lead to the new object itself. Had the old graph still held
        // its names, the registry would answer with another object or the new one would have gone
        // without.
        for (const cNetObject *object : std::vector<const cNetObject *>{
                 graph->GetPEQObject(), graph->GetHPFObject(), graph->GetLPFObject()})
        {
            const std::string name = NameOf(object);
            ASSERT_FALSE(name.empty());
            EXPECT_EQ(gRegistryRouter->FindObjectByName(name.c_str()), object) << name;
        }
    }
    // Linked again, and showing the channel selected (a mix: no filters).
    ASSERT_TRUE(cCoreRunner::Settle());
    // The expected table uses the new graph's handles, so links still going to the old objects
    // would not match.
    EXPECT_EQ(mLite->Links(), ExpectedLinks(*graph));
    EXPECT_TRUE(graph->isVisible());
    EXPECT_EQ(graph->GetChannel(), cTouchScreenModel::Channel(MONO_AUX_CHANNEL, 1)->GetChannelStripKey());
    EXPECT_FALSE(graph->GetPreampHPFBand()->IsVisible());
    // A gain below zero lies under the offset: 0x8000 - 768 = 0x7D00 arrives as -768.
    mLite->ChangeWord(S::PEQBand(3, S::PEQ_GAIN), UWORD(0x8000 - 3 * 256));
    EXPECT_TRUE(cTouchScreenModel::Until([&] { return graph->GetGraphGain(3) == -3 * 256; }))
        << graph->GetGraphGain(3);
}
