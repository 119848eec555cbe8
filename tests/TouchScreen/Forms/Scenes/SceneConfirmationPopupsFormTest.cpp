// The surface's scene questions on a settings screen: the real scene client
// on a running core hears them from a recording stand-in for the surface's
// intermediate, the form shows each one as a Yes/No popup on a recording
// global layer host, and the answers the stand-in receives are read back.
#include "TouchScreen/Forms/Scenes/SceneConfirmationPopupsForm.h"

#include "../FormTestControlData.h"
#include "../PopupReading.h"

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/Protocol/SceneManagerIntermediateProtocol.h"
#include "QVTCommon/Protocol/SceneManagerProtocol.h"
#include "QVTCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/PopupMessage.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/Widgets/GlobalLayerHost.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ThemeColours.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include "Support/CoreHarness.h"
#include "Support/TraceCollector.h"
#include "Support/WaitLimits.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace SceneConfirmationPopupsFormTest
{
namespace SMI = SceneManagerIntermediateProtocol;
using tBytes = std::vector<UBYTE>;

// Stands in for the settings screen's dialog: shows what reaches its global
// layers and records how it was asked.
class cQuestionLayerHost : public QWidget, public cGlobalLayerHost
{
public:
    // An entry for the same widget is dropped first, so mShown holds at most one entry per widget
    // and a re-added one moves to the end.
    void PublicAddToGlobalLayer(const sLayeredWidgetDetail &detail) override
    {
        PublicRemoveFromGlobalLayer(detail.mWidget);
        mShown.push_back(detail);
        // Qt hides a widget when its parent changes and reads its geometry relative to the parent,
        // so the rectangle and show() have to come after this call.
        detail.mWidget->setParent(this);
        detail.mWidget->setGeometry(detail.mRect);
        detail.mWidget->show();
    }
    // A widget that was never added is ignored, which PublicAddToGlobalLayer relies on. The widget
    // is only hidden: it stays a child of the host and is not deleted here.
    void PublicRemoveFromGlobalLayer(QWidget *widget) override
    {
        for (auto it = mShown.begin(); it != mShown.end(); ++it)
            if (it->mWidget == widget)
            {
                // Erasing invalidates the iterator, so the function has to return from here
                // instead of carrying on with the loop.
                mShown.erase(it);
                widget->hide();
                return;
            }
    }

    // Kept in the order of adding, with layer, rectangle and blocking flag just as they were
    // handed in, so the cases can check them.
    std::vector<sLayeredWidgetDetail> mShown;
};

// QuestionDialogForType is a free function with no fixture to read from, so it finds the host
// here. SetUp fills it and TearDown clears it before the host is destroyed.
cQuestionLayerHost *gQuestionHost = nullptr;
// Only the type that SettingsControlData puts in its record gets the host; for any other type
// there is no dialog.
QWidget *QuestionDialogForType(int type) { return type == TOUCHSCREEN_SETTINGS ? gQuestionHost : nullptr; }

cControlData SettingsControlData()
{
    // Static, because cControlData is given the record's address and that has to stay valid after
    // the function returns.
    static cControlData::cControlDataInternal record{nullptr, 0, TOUCHSCREEN_SETTINGS, nullptr};
    return cControlData(&record);
}

// A question travels from Ask through the client to the form, which puts a popup on mHost. Press
// clicks it, and the answer ends up in mIntermediate, where Replies and AnswerCount read it back.
class SceneConfirmationPopupsFormTest : public testing::Test
{
protected:
    using tPopupOf = std::function<cPopupMessage *(const cSceneConfirmationPopupsForm &)>;

    void SetUp() override
    {
        // The scaling factor is shared by the whole process, so the value found here is kept for
        // TearDown to put back.
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        cTouchScreenFontManager::Init(1.0f);
        mImages = std::make_unique<cFormTestSwitchImages>();
        // Made by the first case that needs it and left in place for later ones; TearDown does not
        // delete it.
        if (gThemeColours == nullptr)
            gThemeColours = new cThemeColours;
        mHost = std::make_unique<cQuestionLayerHost>();
        // The recall case measures the popup's centring against this same 1024 x 768 rectangle.
        mHost->resize(1024, 768);
        mHost->show();
        gQuestionHost = mHost.get();
        SetUserInterfaceDialogGetter(&QuestionDialogForType);
        {
            // The net objects are created with the poll lock held, as TearDown destroys them. The
            // scope ends before the waits below, so those run without the lock.
            cSyscallPollLocker lock;
            mIntermediate = std::make_unique<cProbe>(SMI::OBJECT_NAME, SMI::NUMBER_OF_PARAMETERS);
            mRackManager = std::make_unique<cProbe>(SceneManagerProtocol::RACK_OBJECT_NAME,
                                                    SceneManagerProtocol::NUMBER_OF_PARAMETERS);
            mSurfaceManager = std::make_unique<cProbe>(SceneManagerProtocol::SURFACE_OBJECT_NAME,
                                                       SceneManagerProtocol::NUMBER_OF_PARAMETERS);
            mClient = MakeNetObject<cSceneManagerIntermediateClient>(std::string(), std::string(), nullptr);
        }
        // If this fails, SetUp stops before the form exists and the test body is skipped, but
        // TearDown still runs; resetting the pointers that are still empty does no harm.
        ASSERT_TRUE(cCoreRunner::WaitFor([&] { return mClient->IsIntermediateFound(); }));
        ASSERT_TRUE(cCoreRunner::Settle());
        // The client must be in the holder before the form is built: a form built without one
        // hears no questions, even if a client is set later.
        cUIManagerHolder::Instance()->SetSceneManagerClient(mClient.get());
        mForm = std::make_unique<cSceneConfirmationPopupsForm>(SettingsControlData(), nullptr);
    }
    void TearDown() override
    {
        // The form goes first, while client, intermediate and host are still alive, because
        // deleting it can send a last answer and take a popup off the host.
        mForm.reset();
        QCoreApplication::processEvents();
        cUIManagerHolder::Instance()->SetSceneManagerClient(nullptr);
        {
            cSyscallPollLocker lock;
            mClient.reset();
            mIntermediate.reset();
            mRackManager.reset();
            mSurfaceManager.reset();
        }
        SetUserInterfaceDialogGetter(nullptr);
        // Cleared before the host is destroyed, so that the getter function can't return a
        // dangling pointer.
        gQuestionHost = nullptr;
        mHost.reset();
        mImages.reset();
        cTouchScreenFontManager::Cleanup();
        cScreenScaling::SetScalingFactor(mFactor);
    }

    // The surface asks; true once the form has a new popup of the kind.
    bool Ask(UWORD method, const tBytes &payload, const tPopupOf &popupOf)
    {
        // The form keeps pointing at a popup after it was answered, so a non-null pointer alone
        // would end the wait at once on a second question of the same kind. Comparing with the
        // earlier pointer waits for the new popup.
        const cPopupMessage *before = popupOf(*mForm);
        if (!cCoreRunner::Post(mClient->GetHandle(), method, payload, mIntermediate->GetHandle()))
            return false;
        return cCoreRunner::WaitWithEvents([&] { return popupOf(*mForm) != nullptr && popupOf(*mForm) != before; });
    }
    // The button is found by object name, so "Yes" looks for a cSwitchWidget called "Yes Button".
    // A failed assertion leaves only this function; the calling test goes on.
    static void Press(cPopupMessage *popup, const char *caption)
    {
        ASSERT_NE(popup, nullptr);
        auto *button = popup->findChild<cSwitchWidget *>(QString::fromLatin1(caption) + QStringLiteral(" Button"));
        ASSERT_NE(button, nullptr) << caption;
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
    // The payloads of `method` the surface has received, once `count` came.
    std::vector<tBytes> Replies(UWORD method, size_t count = 1)
    {
        // The wait's result is not checked: if too few replies come, those that did are returned
        // and the caller's comparison shows what is missing. Replies pile up until Clear, so
        // `count` includes the earlier ones.
        cCoreRunner::WaitWithEvents([&] { return mIntermediate->ReceivedWithMethod(method).size() >= count; });
        std::vector<tBytes> payloads;
        for (const sReceived &r : mIntermediate->ReceivedWithMethod(method))
            payloads.push_back(r.mPayload);
        return payloads;
    }
    // Whatever the surface received of the four answers.
    size_t AnswerCount()
    {
        // An answer that should not come can't be waited for, so the condition is true from the
        // start.
        EXPECT_TRUE(cCoreRunner::WaitWithEvents([] { return true; }));
        size_t count = 0;
        // All four reply methods are added up, so an answer sent under the wrong kind shows in the
        // total too.
        for (UWORD method : {SMI::P_RECALL_CONFIRM_REPLY, SMI::P_UNDO_RECALL_CONFIRM_REPLY,
                             SMI::P_STORE_CONFIRM_REPLY, SMI::P_UNDO_STORE_CONFIRM_REPLY})
            count += mIntermediate->ReceivedWithMethod(method).size();
        return count;
    }
    bool OnHost(const QWidget *widget) const
    {
        for (const sLayeredWidgetDetail &detail : mHost->mShown)
            if (detail.mWidget == widget)
                return true;
        return false;
    }

    // These wrappers give the four getters one signature, so a test can pass or tabulate them as
    // tPopupOf. The result is null until the first question of that kind.
    static cPopupMessage *Recall(const cSceneConfirmationPopupsForm &form) { return form.RecallPopup(); }
    static cPopupMessage *UndoRecall(const cSceneConfirmationPopupsForm &form) { return form.UndoRecallPopup(); }
    static cPopupMessage *Store(const cSceneConfirmationPopupsForm &form) { return form.StorePopup(); }
    static cPopupMessage *UndoStore(const cSceneConfirmationPopupsForm &form) { return form.UndoStorePopup(); }

    // Declared first and so destroyed last, after the members that use the running core.
    cCoreRunner mCore;
    double mFactor = 1.0;
    std::unique_ptr<cFormTestSwitchImages> mImages;
    std::unique_ptr<cQuestionLayerHost> mHost;
    std::unique_ptr<cProbe> mIntermediate;
    std::unique_ptr<cProbe> mRackManager;
    std::unique_ptr<cProbe> mSurfaceManager;
    tNetObjectPtr<cSceneManagerIntermediateClient> mClient;
    std::unique_ptr<cSceneConfirmationPopupsForm> mForm;
};

TEST_F(SceneConfirmationPopupsFormTest, TheFormIsInvisibleAndLetsTouchesThrough)
{
    EXPECT_EQ(mForm->objectName(), QStringLiteral("SceneConfirmationPopupsForm"));
    EXPECT_TRUE(mForm->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(mHost->mShown.empty());
}

TEST_F(SceneConfirmationPopupsFormTest, ARecallOfTheFirstUnnamedSceneAsksFullScreenOnThePopupLayer)
{
    // Scene numbers travel counted from zero and are shown counted from one: {0, 0} reads as scene
    // 1.
    ASSERT_TRUE(Ask(SMI::P_RECALL_CONFIRM_REQUEST, {0, 0}, &Recall));
    cPopupMessage *popup = mForm->RecallPopup();
    EXPECT_EQ(PopupTexts(popup), (QStringList{"Recall Scene?", "Recall scene 1.", "Continue?"}));
    EXPECT_EQ(PopupButtons(popup), (QStringList{"Yes", "No"}));
    ASSERT_EQ(mHost->mShown.size(), 1u);
    const sLayeredWidgetDetail &shown = mHost->mShown[0];
    EXPECT_EQ(shown.mWidget, popup);
    EXPECT_EQ(shown.mLayer, UI_LAYER_POPUP);
    // Pins the number behind the enumerator, so renumbering the layers fails here.
    EXPECT_EQ(int(shown.mLayer), 13);
    EXPECT_TRUE(shown.mBlocking);
    // Centred on the whole 1024 x 768 screen, not on the form area.
    EXPECT_EQ(shown.mRect, popup->Location());
    // QRect centres are rounded to whole pixels, (511, 383) for the screen, so the two axes
    // together may be off by 2.
    EXPECT_LE((shown.mRect.center() - QRect(0, 0, 1024, 768).center()).manhattanLength(), 2);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(AnswerCount(), 0u) << "asking answers nothing";
}

TEST_F(SceneConfirmationPopupsFormTest, EachQuestionReadsAsItsKindAndItsButtonsAnswerIt)
{
    struct sRow
    {
        const char *mName;
        UWORD mRequest;
        tBytes mRequestPayload;
        tPopupOf mPopupOf;
        QStringList mTexts;
        UWORD mReply;
        tBytes mYes;
        tBytes mNo;
    };
    // Scene numbers are sent high byte first: {0x01, 0x2C} is 300, shown as scene 301. The store
    // reply repeats those two bytes after its 1 or 0, while the other three replies are a single
    // byte. Undo recall shows no scene number.
    const sRow rows[] = {
        {"recall", SMI::P_RECALL_CONFIRM_REQUEST, {0, 0}, &Recall,
         {"Recall Scene?", "Recall scene 1.", "Continue?"}, SMI::P_RECALL_CONFIRM_REPLY, {1}, {0}},
        {"undo recall", SMI::P_UNDO_RECALL_CONFIRM_REQUEST, {0, 0}, &UndoRecall,
         {"Undo Recall Scene?", "Continue?"}, SMI::P_UNDO_RECALL_CONFIRM_REPLY, {1}, {0}},
        {"store", SMI::P_STORE_CONFIRM_REQUEST, {0x01, 0x2C}, &Store,
         {"Overwrite Scene?", "Overwrite scene 301.", "Continue?"}, SMI::P_STORE_CONFIRM_REPLY, {1, 0x01, 0x2C},
         {0, 0x01, 0x2C}},
        {"undo store", SMI::P_UNDO_STORE_CONFIRM_REQUEST, {0, 3}, &UndoStore,
         {"Undo Store Scene 4?", "Undo Store scene 4.", "Continue?"}, SMI::P_UNDO_STORE_CONFIRM_REPLY, {1}, {0}},
    };
    for (const sRow &row : rows)
    {
        SCOPED_TRACE(row.mName);
        // Without this the second row's AnswerCount would still hold the two answers of the first.
        mIntermediate->Clear();
        ASSERT_TRUE(Ask(row.mRequest, row.mRequestPayload, row.mPopupOf));
        EXPECT_EQ(PopupTexts(row.mPopupOf(*mForm)), row.mTexts);
        Press(row.mPopupOf(*mForm), "Yes");
        EXPECT_EQ(Replies(row.mReply), std::vector<tBytes>{row.mYes});
        EXPECT_FALSE(row.mPopupOf(*mForm)->isVisible()) << "the popup closes after a press";
        EXPECT_FALSE(OnHost(row.mPopupOf(*mForm)));

        ASSERT_TRUE(Ask(row.mRequest, row.mRequestPayload, row.mPopupOf));
        Press(row.mPopupOf(*mForm), "No");
        // The Yes from the first half of the row is still recorded, so two replies are awaited and
        // their order is checked.
        EXPECT_EQ(Replies(row.mReply, 2), (std::vector<tBytes>{row.mYes, row.mNo}));
        EXPECT_EQ(AnswerCount(), 2u) << "no other answer goes with it";
        EXPECT_TRUE(mHost->mShown.empty());
    }
}

TEST_F(SceneConfirmationPopupsFormTest, AnyResultButThePositiveOneIsSentAsNo)
{
    const eMessageResult results[] = {MESSAGE_RESULT_NEGATIVE, MESSAGE_RESULT_NO_ACTION, MESSAGE_RESULT_CUSTOM};
    size_t count = 0;
    for (eMessageResult result : results)
    {
        SCOPED_TRACE(int(result));
        ASSERT_TRUE(Ask(SMI::P_STORE_CONFIRM_REQUEST, {0, 9}, &Store));
        // The result is handed straight to the form, so values that no click on Yes or No stands
        // for can be tried as well.
        mForm->ActionPopupResult(mForm->StorePopup(), result);
        ++count;
        const std::vector<tBytes> replies = Replies(SMI::P_STORE_CONFIRM_REPLY, count);
        ASSERT_EQ(replies.size(), count);
        // Nothing is cleared between passes, so the newest reply is the last one: 0 for No, then
        // scene bytes {0, 9}.
        EXPECT_EQ(replies.back(), (tBytes{0, 0, 9}));
    }
}

TEST_F(SceneConfirmationPopupsFormTest, ASecondRecallQuestionReplacesTheFirstAndOnlyItAnswers)
{
    ASSERT_TRUE(Ask(SMI::P_RECALL_CONFIRM_REQUEST, {0, 0}, &Recall));
    // QPointer turns null when the popup is deleted, so the deletion can be watched without
    // touching a dead object.
    QPointer<cPopupMessage> first = mForm->RecallPopup();
    ASSERT_TRUE(Ask(SMI::P_RECALL_CONFIRM_REQUEST, {0, 4}, &Recall));
    cPopupMessage *second = mForm->RecallPopup();
    EXPECT_EQ(PopupTexts(second), (QStringList{"Recall Scene?", "Recall scene 5.", "Continue?"}));
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([&] { return first.isNull(); })) << "the first popup is never deleted";
    ASSERT_EQ(mHost->mShown.size(), 1u);
    EXPECT_EQ(mHost->mShown[0].mWidget, second);
    EXPECT_EQ(AnswerCount(), 0u) << "replacing a question answers nothing";

    Press(second, "Yes");
    EXPECT_EQ(Replies(SMI::P_RECALL_CONFIRM_REPLY), (std::vector<tBytes>{{1}}));
    // The one-byte reply doesn't say which scene it is for; a total of one shows that the replaced
    // question sent nothing of its own.
    EXPECT_EQ(AnswerCount(), 1u);
}

TEST_F(SceneConfirmationPopupsFormTest, QuestionsOfDifferentKindsStandSideBySide)
{
    ASSERT_TRUE(Ask(SMI::P_RECALL_CONFIRM_REQUEST, {0, 2}, &Recall));
    ASSERT_TRUE(Ask(SMI::P_STORE_CONFIRM_REQUEST, {0, 6}, &Store));
    // A new question replaces only a popup of its own kind, so both stay on the host.
    EXPECT_EQ(mHost->mShown.size(), 2u);
    Press(mForm->StorePopup(), "Yes");
    EXPECT_EQ(Replies(SMI::P_STORE_CONFIRM_REPLY), (std::vector<tBytes>{{1, 0, 6}}));
    EXPECT_TRUE(mForm->RecallPopup()->isVisible()) << "answering one kind leaves the other open";
    Press(mForm->RecallPopup(), "No");
    EXPECT_EQ(Replies(SMI::P_RECALL_CONFIRM_REPLY), (std::vector<tBytes>{{0}}));
}

TEST_F(SceneConfirmationPopupsFormTest, DeletingTheFormAnswersAnOpenUndoStoreQuestionWithNo)
{
    // An answered question is not answered again.
    ASSERT_TRUE(Ask(SMI::P_RECALL_CONFIRM_REQUEST, {0, 0}, &Recall));
    Press(mForm->RecallPopup(), "Yes");
    ASSERT_EQ(Replies(SMI::P_RECALL_CONFIRM_REPLY).size(), 1u);
    ASSERT_TRUE(Ask(SMI::P_UNDO_STORE_CONFIRM_REQUEST, {0, 3}, &UndoStore));

    // Only the undo store question is still open here. It gets its No, and with the earlier recall
    // Yes that makes the two answers counted below.
    mForm.reset();
    EXPECT_EQ(Replies(SMI::P_UNDO_STORE_CONFIRM_REPLY), (std::vector<tBytes>{{0}}));
    EXPECT_EQ(AnswerCount(), 2u);
    EXPECT_TRUE(mHost->mShown.empty()) << "the popup leaves the layer with the form";
}

// Nobody here can answer: the question is traced and the surface gets no
// answer from this screen, so one given on another screen still counts.
TEST_F(SceneConfirmationPopupsFormTest, WithoutADialogTheQuestionIsTracedAndNotAnswered)
{
    SetUserInterfaceDialogGetter(nullptr);
    // Has to exist before the question is posted, so that the trace is caught.
    cTraceCollector traces;
    // Posted directly because Ask waits for a popup, while the sign to wait for here is the trace.
    ASSERT_TRUE(cCoreRunner::Post(mClient->GetHandle(), SMI::P_UNDO_STORE_CONFIRM_REQUEST, {0, 3},
                                  mIntermediate->GetHandle()));
    ASSERT_TRUE(cCoreRunner::WaitWithEvents(
        [&] { return traces.Count("Request to AddToGlobalLayer when user interface dialog is NULL") == 1; }));
    EXPECT_TRUE(mHost->mShown.empty());
    EXPECT_EQ(AnswerCount(), 0u);
    mForm.reset();
    EXPECT_EQ(AnswerCount(), 0u) << "a question never shown is not answered at the end either";
}

TEST_F(SceneConfirmationPopupsFormTest, WithoutAClientTheFormListensToNothing)
{
    // SetUp's form was built with a client, so it is replaced by one built while the holder is
    // empty. The client is then put back to show that the form does not pick it up later.
    mForm.reset();
    cUIManagerHolder::Instance()->SetSceneManagerClient(nullptr);
    mForm = std::make_unique<cSceneConfirmationPopupsForm>(SettingsControlData(), nullptr);
    cUIManagerHolder::Instance()->SetSceneManagerClient(mClient.get());
    ASSERT_TRUE(cCoreRunner::Post(mClient->GetHandle(), SMI::P_RECALL_CONFIRM_REQUEST, {0, 0},
                                  mIntermediate->GetHandle()));
    ASSERT_TRUE(cCoreRunner::WaitWithEvents([] { return true; }));
    EXPECT_EQ(mForm->RecallPopup(), nullptr);
    EXPECT_TRUE(mHost->mShown.empty());
}
} // namespace SceneConfirmationPopupsFormTest
