// The device browser's sort options offscreen at factor 1 and 1.5: the
// caption and four labelled latching switches where the design puts them,
// exactly one switch on, a press on another reporting its order once, and
// orders set from outside reported only when they change the switch.
#include "TouchScreen/Forms/Processing/ExternalDeviceBrowserOptionsForm.h"

#include "QVTQtGUIComponents/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include "Support/TextFit.h"
#include "TouchScreen/Core/TouchScreenModel.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace ExternalDeviceBrowserOptionsFormTestDetail
{
using cPanel = cExternalDeviceBrowserPanel;
using cForm = cExternalDeviceBrowserOptionsForm;

// The form sits in a styled panel that plays the menu around it. What the form reports is
// collected in mEmitted as plain ints, so a test can compare the whole history of reports and not
// just the last one.
class ExternalDeviceBrowserOptionsFormTest : public testing::TestWithParam<double>
{
protected:
    // The model takes the factor and is made before any widget. The signal is connected after the
    // form is built, so mEmitted holds nothing from construction and starts empty in each test.
    void SetUp() override
    {
        mModel = std::make_unique<cTouchScreenModel>(GetParam());
        mMenu = std::make_unique<cStyledPanel>();
        mMenu->resize(Scaled(0, 0, 400, 210).size());
        // The menu is passed as the parent and TearDown frees only the menu, so mForm is a
        // borrowed pointer that must not be deleted here.
        mForm = new cForm(FormTestControlData(), mMenu.get());
        QObject::connect(mForm, &cForm::DeviceListSortOrderChanged,
                         [this](cPanel::eDeviceListOrder order) { mEmitted.push_back(int(order)); });
        mMenu->show();
    }
    void TearDown() override
    {
        // Widgets go before the model they were built under; mForm dangles from here on.
        mMenu.reset();
        mModel.reset();
    }
    // Design units to pixels, each number rounded half up on its own. At factor 1.5 an x of 25
    // gives 37.5 + 0.5, cut to 38, and a width of 80 gives 120. The cast cuts toward zero, so this
    // rounds properly only for values that are not negative.
    QRect Scaled(int x, int y, int w, int h) const
    {
        const double s = GetParam();
        return QRect(int(x * s + 0.5), int(y * s + 0.5), int(w * s + 0.5), int(h * s + 0.5));
    }
    const std::vector<int> &Emitted() const { return mEmitted; }
    // Element n is the state of order n's switch. Comparing the whole vector proves both that the
    // right switch is on and that the others are off.
    std::vector<bool> On() const
    {
        std::vector<bool> on;
        for (int order = 0; order < cForm::NUMBER_OF_ORDERS; ++order)
            on.push_back(mForm->GetOrderButton(order)->GetIsOn());
        return on;
    }
    // Looks a widget up by object name and type, and gives null when there is none, so callers
    // assert on the result before using it.
    template <typename T> T *Child(const char *name) const
    {
        return mForm->findChild<T *>(QLatin1String(name));
    }

    cFormTestSwitchImages mSwitchImages;
    std::unique_ptr<cTouchScreenModel> mModel;
    std::unique_ptr<cStyledPanel> mMenu;
    cForm *mForm = nullptr;
    std::vector<int> mEmitted;
};

TEST_P(ExternalDeviceBrowserOptionsFormTest, TheCaptionAndFourLabelledSwitchesSitWhereTheDesignPutsThem)
{
    EXPECT_EQ(mForm->objectName(), "ExternalDeviceBrowserOptionsForm");
    EXPECT_EQ(mForm->size(), mMenu->size());
    EXPECT_TRUE(mForm->isVisible());
    auto *caption = Child<cTextDisplay>("DeviceListSortingOptionLabel");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetText(), "Sort device list by");
    EXPECT_EQ(caption->geometry(), Scaled(20, 50, 250, 30));

    // The widgets drop their members' "m" from the names they are given.
    const char *labels[] = {"SortByNodeLabel", "SortByDeviceLabel", "SortByChannelLabel", "SortByAssignmentLabel"};
    const char *texts[] = {"Node", "Device", "Channel", "Assigned"};
    const char *switches[] = {"SortByNodeSwitch", "SortByDeviceSwitch", "SortByChannelSwitch", nullptr};
    for (int i = 0; i < cForm::NUMBER_OF_ORDERS; ++i)
    {
        SCOPED_TRACE(texts[i]);
        auto *label = Child<cTextDisplay>(labels[i]);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetText(), texts[i]);
        // Columns are 90 units apart. The last label starts at 25 + 270 = 295, which is 443 pixels
        // at factor 1.5. Each switch is 20 narrower and starts 10 further right, so it is centred
        // under its label.
        EXPECT_EQ(label->geometry(), Scaled(25 + 90 * i, 90, 80, 30));
        cSwitchWidget *button = mForm->GetOrderButton(i);
        // A null entry means the fourth switch is expected to have an empty object name, unlike
        // the other three.
        EXPECT_EQ(button->objectName(), switches[i] != nullptr ? QString(switches[i]) : QString());
        EXPECT_EQ(button->geometry(), Scaled(35 + 90 * i, 120, 60, 30));
        EXPECT_EQ(button->GetStyle(), "LATCHING_GREY_GREEN");
        EXPECT_EQ(button->GetNumberOfStates(), 2);
        EXPECT_TRUE(button->isVisibleTo(mForm));
    }
    EXPECT_EQ(On(), (std::vector<bool>{true, false, false, false})) << "the first order is on to begin with";
    const auto misfits = TextFit::Check(mMenu.get(), QStringLiteral("RF Device Options"));
    EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
}

TEST_P(ExternalDeviceBrowserOptionsFormTest, PressingAnotherSwitchTurnsTheOldOneOffAndReportsItsOrderOnce)
{
    QTest::mouseClick(mForm->GetOrderButton(cPanel::ORDER_DEVICE), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(On(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(Emitted(), std::vector<int>{1});
    EXPECT_EQ(mForm->GetDeviceListOrder(), cPanel::ORDER_DEVICE);

    // The switch that is on stays on when pressed again, and says nothing.
    QTest::mouseClick(mForm->GetOrderButton(cPanel::ORDER_DEVICE), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(On(), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(Emitted(), std::vector<int>{1});
}

TEST_P(ExternalDeviceBrowserOptionsFormTest, AnOrderSetFromOutsideIsReportedOnlyWhenItMovesTheSwitch)
{
    mForm->ChangeDeviceListOrder(cPanel::ORDER_CHANNEL);
    EXPECT_EQ(On(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(Emitted(), std::vector<int>{2});
    mForm->ChangeDeviceListOrder(cPanel::ORDER_CHANNEL);
    EXPECT_EQ(Emitted(), std::vector<int>{2}) << "already on";

    // 4 is the first value past the last switch and 7 lies well beyond it. Both ways in, the typed
    // setter and the raw button number, have to refuse such values before they are used as a
    // switch index.
    mForm->ChangeDeviceListOrder(cPanel::eDeviceListOrder(4));
    mForm->RadioButtonChanged(7);
    EXPECT_EQ(On(), (std::vector<bool>{false, false, true, false})) << "values above 3 change nothing";
    EXPECT_EQ(Emitted(), std::vector<int>{2});

    // A valid order after the refused ones still works, and the history grows by just this one
    // entry.
    mForm->ChangeDeviceListOrder(cPanel::ORDER_ASSIGNED);
    EXPECT_EQ(On(), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(Emitted(), (std::vector<int>{2, 3}));
}

INSTANTIATE_TEST_SUITE_P(Factors, ExternalDeviceBrowserOptionsFormTest, testing::Values(1.0, 1.5));
} // namespace ExternalDeviceBrowserOptionsFormTestDetail
