// What the soft-key sub-form tests share: the channel model offscreen at a
// chosen screen factor, a rack configuration the test sets, a page that
// the sub-forms' lists pop up over, and a stand-in touch-screen shell that
// holds a talkback assignment form, reached as the program reaches its
// dialog.
#pragma once

#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QVTQtGUIComponents/PlainForm.h"
#include "QVTQtGUIComponents/ProjectUIUtility.h"
#include "QVTQtGUIComponents/RackConfiguration.h"
#include "QVTQtGUIComponents/UserInterfaceDialogLookup.h"
#include "TouchScreen/Forms/Setup/Audio/TalkbackAssignmentForm.h"

#include "Support/MixerConfigurations.h"
#include "Support/WaitLimits.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

namespace SoftkeySubFormTestDetail
{
// An assignment form that says how many slots follow its change signal.
class cCountedAssignmentForm : public cTalkbackAssignmentForm
{
public:
    using cTalkbackAssignmentForm::cTalkbackAssignmentForm;
    int Followers() const { return receivers(SIGNAL(GroupNameOrColourChanged(UBYTE, QString, UBYTE))); }
};

inline QWidget *gShell = nullptr;
inline QWidget *ShellForType(int)
{
    return gShell;
}

// Two mono groups, two mono auxes, 16 DCAs of the usual count.
inline sRackConfiguration TestRack(UBYTE monoGroups = 2, UBYTE monoAuxes = 2, int stereoPair = -1)
{
    sRackConfiguration rack;
    rack.mMixerConfiguration = MakeMixerConfiguration(monoGroups, 0, 0, 0, monoAuxes, 0, MAIN_MIX_MODE_LR, true, 1, 0, 1);
    if (stereoPair >= 0)
        rack.mStereoInputPairs[size_t(stereoPair)] = 1;
    return rack;
}

// A widget of the form by the object name the form gives it. The widget
// library's own widgets drop a leading "m" or "c" from the names they are
// given, so those are looked up as stored.
template <class T> T *Named(QWidget *form, const char *name)
{
    const QString given = QLatin1String(name);
    if (T *widget = form->findChild<T *>(given))
        return widget;
    if (given.startsWith(QLatin1Char('m')) || given.startsWith(QLatin1Char('c')))
        return form->findChild<T *>(given.mid(1));
    return nullptr;
}

inline QColor PixelAt(QWidget *widget, QPoint point)
{
    return widget->grab().toImage().pixelColor(point);
}
} // namespace SoftkeySubFormTestDetail

class SoftkeySubFormFixture : public testing::Test
{
protected:
    explicit SoftkeySubFormFixture(double factor = 1.0, std::vector<cTouchScreenModel::tExtra> extra = {})
        : mFactor(factor), mExtra(std::move(extra))
    {
    }

    void SetUp() override
    {
        using namespace SoftkeySubFormTestDetail;
        UseRack(TestRack());
        mModel = std::make_unique<cTouchScreenModel>(mFactor, mExtra);
        cProjectUIUtility::Init();
        cProjectUIUtility::InputConfigurationChanged();
        cProjectUIUtility::MixerConfigurationChanged();
        mImages = std::make_unique<cFormTestSwitchImages>();
        mShell = std::make_unique<QWidget>();
        mAssignments = new cCountedAssignmentForm(FormTestControlData(), false, mShell.get());
        gShell = mShell.get();
        SetUserInterfaceDialogGetter(&ShellForType);
        mPage = std::make_unique<cPlainForm>(FormTestControlData(), nullptr, 770, 502);
        mPage->show();
    }
    void TearDown() override
    {
        mPage.reset();
        SetUserInterfaceDialogGetter(nullptr);
        SoftkeySubFormTestDetail::gShell = nullptr;
        mShell.reset();
        mImages.reset();
        cProjectUIUtility::CleanUp();
        mModel.reset();
        sRackConfiguration::SetReader({});
    }

    static void UseRack(const sRackConfiguration &rack)
    {
        sRackConfiguration::SetReader([rack] { return rack; });
    }
    static cUINameColourManager *Names() { return cUIManagerHolder::Instance()->GetUINameColourManager(); }
    // Lets queued calls (names told from elsewhere, driver echoes) run.
    static void Settle(int rounds = 20)
    {
        for (int i = 0; i < rounds; ++i)
            QApplication::processEvents();
    }

    double mFactor;
    // Held objects the holder makes beside the channel model.
    std::vector<cTouchScreenModel::tExtra> mExtra;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cFormTestSwitchImages> mImages;
    std::unique_ptr<QWidget> mShell;
    SoftkeySubFormTestDetail::cCountedAssignmentForm *mAssignments = nullptr; // the shell's
    std::unique_ptr<cPlainForm> mPage;
};
