// A menu handler on a real unified dialog: the forms it shows at the main
// position, the close question its current form (or that form's active
// child) answers, the wrappers it drops and the holders its derived
// handler keeps.
#include "QVTQtGUIComponents/MenuHandlerBase.h"

#include "QVTQtGUIComponents/ChangeMenuLayerWrapper.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/FormHolder.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"
#include "Support/TraceCollector.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>

#include <map>
#include <memory>
#include <vector>

namespace MenuHandlerBaseTestDetail
{
QWidget *gDialog = nullptr;
QWidget *DialogForType(int type)
{
    return type == TOUCHSCREEN_EXTERNAL ? nullptr : gDialog;
}

// A form that answers the close question as told and records it.
class cAskedForm : public cFormBase
{
public:
    cAskedForm(const cControlData &data, const char *name) : cFormBase(data, nullptr) { setObjectName(name); }
    explicit cAskedForm(cFormBase *parent, const char *name) : cFormBase(parent) { setObjectName(name); }
    void FormCanClose(cMenuHandlerBase *handler, int formIndex) override
    {
        mAsked.push_back(formIndex);
        if (mAgrees)
            cFormBase::FormCanClose(handler, formIndex);
    }
    void AboutToHideForm() override
    {
        ++mHidden;
        cFormBase::AboutToHideForm();
    }
    bool mAgrees = true;
    std::vector<int> mAsked;
    int mHidden = 0;
};

// A handler that makes one holder per form number on demand and keeps
// them, as the screens' handlers do, freeing them with itself.
class cKeepingHandler : public cMenuHandlerBase
{
public:
    explicit cKeepingHandler(cMenuHandlerParent *parent) : cMenuHandlerBase(parent) {}
    ~cKeepingHandler() override
    {
        for (auto &entry : mHolders)
            delete entry.second.data();
    }
    cFormHolder *GetCurrentForm() override
    {
        QPointer<cFormHolder> &holder = mHolders[GetCurrentFormIndex()];
        if (holder == nullptr)
        {
            auto *form = new cAskedForm(*this, "Form");
            mForms[GetCurrentFormIndex()] = form;
            holder = new cFormHolder(*this, form, QSize(790, 600));
            holder->setObjectName(QStringLiteral("Holder%1").arg(GetCurrentFormIndex()));
        }
        return holder;
    }
    void ResetStateToDefault() override {}
    std::map<int, QPointer<cFormHolder>> mHolders;
    std::map<int, cAskedForm *> mForms;
};

// The base alone: what it must be given is not there.
class cBareHandler : public cMenuHandlerBase
{
public:
    using cMenuHandlerBase::cMenuHandlerBase;
};
} // namespace MenuHandlerBaseTestDetail

class MenuHandlerBaseTest : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        cProjectFontManager::Init(1.0f);
        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCHSCREEN_UNIFIED, cControlData::ExternalControlFlags(),
                                                         nullptr);
        mDialog->resize(1024, 768);
        mDialog->show();
        MenuHandlerBaseTestDetail::gDialog = mDialog.get();
        SetUserInterfaceDialogGetter(&MenuHandlerBaseTestDetail::DialogForType);
    }
    void TearDown() override
    {
        mDialog.reset();
        MenuHandlerBaseTestDetail::gDialog = nullptr;
        SetUserInterfaceDialogGetter(nullptr);
        cScreenScaling::SetScalingFactor(mFactor);
        cCoreTest::TearDown();
    }

    double mFactor = 1.0;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
};

TEST_F(MenuHandlerBaseTest, SetCurrentFormShowsThatFormsHolderAtTheMainPosition)
{
    using namespace MenuHandlerBaseTestDetail;
    auto handler = std::make_unique<cKeepingHandler>(mDialog.get());
    handler->SetCurrentForm(2);
    cFormHolder *second = handler->mHolders[2];
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(handler->GetCurrentFormIndex(), 2);
    EXPECT_EQ(handler->GetCurrentFormHolder(), second);
    EXPECT_EQ(mDialog->GetFormAt(FORM_POSITION_MAIN), second);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->pos(), QPoint(117, 0));
    mDialog.reset(); // the dialog gave the holders a parent: the handler still frees them once
    handler.reset();
}

TEST_F(MenuHandlerBaseTest, AFormChangeAsksTheCurrentFormAndItsActiveChildFirst)
{
    using namespace MenuHandlerBaseTestDetail;
    cKeepingHandler handler(mDialog.get());
    handler.RequestFormChange(1); // nothing shown yet: at once
    cAskedForm *first = handler.mForms[1];
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(mDialog->GetFormAt(FORM_POSITION_MAIN), handler.mHolders[1]);

    first->mAgrees = false;
    handler.RequestFormChange(3);
    EXPECT_EQ(first->mAsked, std::vector<int>{3});
    EXPECT_EQ(handler.GetCurrentFormIndex(), 1) << "refused";
    EXPECT_EQ(mDialog->GetFormAt(FORM_POSITION_MAIN), handler.mHolders[1]);

    // A form busy in a child form passes the question to it.
    auto *child = new cAskedForm(first, "Child");
    first->AddChildForm(child);
    first->mAgrees = true;
    child->mAgrees = false;
    handler.RequestFormChange(3);
    EXPECT_EQ(first->mAsked, (std::vector<int>{3, 3}));
    EXPECT_EQ(child->mAsked, std::vector<int>{3});
    EXPECT_EQ(handler.GetCurrentFormIndex(), 1) << "the child refused";
    child->mAgrees = true;
    handler.RequestFormChange(3);
    EXPECT_EQ(handler.GetCurrentFormIndex(), 3);
    EXPECT_EQ(mDialog->GetFormAt(FORM_POSITION_MAIN), handler.mHolders[3]);
    EXPECT_FALSE(handler.mHolders[1]->isVisible());
    EXPECT_GE(first->mHidden, 1) << "told before it was hidden";
}

TEST_F(MenuHandlerBaseTest, AHandlerDestroyedAfterTwoFormsFreesEachHolderOnce)
{
    using namespace MenuHandlerBaseTestDetail;
    auto handler = std::make_unique<cKeepingHandler>(mDialog.get());
    handler->SetCurrentForm(0);
    handler->SetCurrentForm(1);
    int freed[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
        QObject::connect(handler->mHolders[i].data(), &QObject::destroyed, [&freed, i] { ++freed[i]; });
    // The holder shown is taken off the dialog first, as the dialog does
    // before it clears its screens.
    handler->HideCurrentFormAndNullParent();
    EXPECT_EQ(handler->GetCurrentFormHolder()->parent(), nullptr);
    EXPECT_FALSE(handler->GetCurrentFormHolder()->isVisible());
    EXPECT_EQ(handler->mForms[1]->mHidden, 1) << "the form hears it is hidden";
    handler.reset();
    EXPECT_EQ(freed[0], 1);
    EXPECT_EQ(freed[1], 1);
}

TEST_F(MenuHandlerBaseTest, ClearingTheWrappersDisconnectsEveryButton)
{
    using namespace MenuHandlerBaseTestDetail;
    cKeepingHandler handler(mDialog.get());
    QPushButton first;
    QPushButton second;
    handler.AddWrapper(new cChangeMenuLayerWrapper(&first, SIGNAL(clicked()), 4, &handler));
    handler.AddWrapper(new cChangeMenuLayerWrapper(&second, SIGNAL(clicked()), 6, &handler));
    EXPECT_EQ(handler.WrapperCount(), 2);
    second.click();
    EXPECT_EQ(handler.GetCurrentFormIndex(), 6);
    handler.ClearChangeMenuLayerWrappers();
    EXPECT_EQ(handler.WrapperCount(), 0);
    first.click();
    EXPECT_EQ(handler.GetCurrentFormIndex(), 6) << "disconnected";
}

TEST_F(MenuHandlerBaseTest, ABaseWithoutFormsTracesThatItIsNotWiredOnce)
{
    using namespace MenuHandlerBaseTestDetail;
    cTraceCollector traces;
    cBareHandler handler(mDialog.get());
    handler.SetCurrentForm(1);
    handler.RequestFormChange(2);
    handler.ResetStateToDefault();
    EXPECT_EQ(traces.Count(QStringLiteral("not wired: GetCurrentForm")), 1);
    EXPECT_EQ(handler.GetCurrentFormIndex(), 2);
    EXPECT_EQ(handler.GetCurrentFormHolder(), nullptr);
}
