// The developers' font panel: its controls and choices, every choice
// applied to every text of its own panel only, and its layout.
#include "JTNet/Core/RegistryRouter.h"
#include "QVTQtGUIComponents/FontTestWidget.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QVTQtGUIComponents/ListSelectionWidget.h"
#include "QVTQtGUIComponents/ListboxWidget.h"
#include "QVTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include "Support/CoreHarness.h"
#include "Support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <memory>

namespace FontTestPanelTestDetail
{
// sFontStyle holds its colour by address, so this one lives at namespace scope and not in SetUp().
// Grey is none of the four choices, so a panel that kept the given colour would fail the check for
// white.
const QColor gGrey(100, 100, 100);

// Puts two panels on one form, so that a test can change one of them and check that the other
// stays as it was.
class FontTestPanelTest : public cCoreTest
{
protected:
    void SetUp() override
    {
        cCoreTest::SetUp();
        mFactor = cScreenScaling::GetScalingFactor();
        cScreenScaling::SetScalingFactor(1.0);
        // Comes before the panels, whose given style points at the font manager's mScaledFont12.
        cProjectFontManager::Init(1.0f);
        mForm = std::make_unique<cFormBase>(cControlData(&mData), nullptr);
        mForm->resize(800, 600);
        const sFontStyle given{&cFontManager::Instance()->mScaledFont12, &gGrey};
        for (int index = 0; index < 2; ++index)
        {
            // The panels are children of the form and go with it; mPanels is not usable after
            // mForm is reset.
            mPanels[index] = new cFontTestWidget(index, cControlData(&mData), mForm.get(), mForm.get(), given);
            // The panels start at x 10 and 270 and are 250 wide, which leaves 10 px between them.
            mPanels[index]->setGeometry(10 + 260 * index, 10, 250, 520);
        }
        mForm->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        mForm.reset();
        cScreenScaling::SetScalingFactor(mFactor);
        cCoreTest::TearDown();
    }
    // Every text the panel's style reaches, with the colour it is drawn in.
    static QList<const sFontStyle *> Texts(cFontTestWidget &panel)
    {
        // Collects addresses of the styles held by the widgets, not copies. With five labels, two
        // texts for each of the two values and three choosers, the list has 1 + 5 + 4 + 3 = 13
        // entries.
        QList<const sFontStyle *> texts{&panel.GetSampleText()->GetFontStyle()};
        for (cTextDisplay *label : panel.GetLabels())
            texts << &label->GetFontStyle();
        for (cValueWidget *value : {panel.GetAttack(), panel.GetRelease()})
            texts << &value->GetTextDisplay()->GetFontStyle() << &value->GetUnitsTextDisplay()->GetFontStyle();
        for (cListSelectionWidget *chooser : {panel.GetFontChooser(), panel.GetSizeChooser(), panel.GetColourChooser()})
            texts << &chooser->GetTextDisplay()->GetFontStyle();
        return texts;
    }
    static void ExpectColour(cFontTestWidget &panel, const QColor &colour)
    {
        for (const sFontStyle *style : Texts(panel))
        {
            // A fatal check, because the next line reads through the pointer.
            ASSERT_NE(style->mColour, nullptr);
            EXPECT_EQ(*style->mColour, colour);
        }
    }

    double mFactor = 1.0;
    cControlData::cControlDataInternal mData{nullptr, 0, TOUCHSCREEN_UNIFIED, nullptr};
    std::unique_ptr<cFormBase> mForm;
    cFontTestWidget *mPanels[2] = {nullptr, nullptr};
};

TEST_F(FontTestPanelTest, ItsValueControlsAndChoosersAreThereWithTheirChoices)
{
    cFontTestWidget &panel = *mPanels[0];
    // The names end in the panel's index, so the value controls of both panels can be found in the
    // registry side by side.
    for (const char *name : {"AttackValueWidget0", "ReleaseValueWidget0", "AttackValueWidget1", "ReleaseValueWidget1"})
        EXPECT_NE(gRegistryRouter->FindObjectByName(name), nullptr) << name;
    EXPECT_EQ(panel.GetFontNames(),
              (QStringList{"Swis721 BT", "Swis721 BlkCn BT", "Swis721 LtCn BT", "Arial", "Arial Narrow",
                           "Arial Rounded MT Bold", "Arial Black"}));
    EXPECT_EQ(panel.GetFontChooser()->Count(), 7);
    EXPECT_EQ(panel.GetFontChooser()->CurrentIndex(), 0);
    // The eight sizes run from 7 to 14, so index n stands for n + 7 and the preselected 9 is index
    // 2.
    ASSERT_EQ(panel.GetSizeChooser()->Count(), 8);
    EXPECT_EQ(panel.GetSizeChooser()->GetUserControl()->GetItemDescriptionAtIndex(0), QStringLiteral("7"));
    EXPECT_EQ(panel.GetSizeChooser()->GetUserControl()->GetItemDescriptionAtIndex(7), QStringLiteral("14"));
    EXPECT_EQ(panel.GetSizeChooser()->GetSelectedItemText(), QStringLiteral("9"));
    EXPECT_EQ(panel.GetColourChooser()->Count(), 4);
    EXPECT_EQ(panel.GetColourChooser()->GetSelectedItemText(), QStringLiteral("White"));
    EXPECT_EQ(panel.GetSampleText()->GetText(), QStringLiteral("This is a Font Test"));
    QStringList labels;
    for (cTextDisplay *label : panel.GetLabels())
        labels << label->GetText();
    EXPECT_EQ(labels, (QStringList{"Attack", "Release", "Font", "pt size", "Colour"}));
    EXPECT_EQ(panel.GetBold()->GetStyle(), QStringLiteral("GREEN_RECT_BUTTON"));
    EXPECT_EQ(panel.GetItalic()->GetStyle(), QStringLiteral("YELLOW_RECT_BUTTON"));
    // The given style's font, in white.
    ExpectColour(panel, QColor(255, 255, 255));
    // The panel takes the font of the style it was given but not its grey colour.
    EXPECT_EQ(panel.GetWorkingFont(), cFontManager::Instance()->mScaledFont12.mFont);
}

TEST_F(FontTestPanelTest, FlatWhiteRecoloursEveryTextOfThatPanelOnly)
{
    // One panel is changed through its chooser and the other by calling SetFontColour(), so both
    // ways in are covered. Index 1 is flat white, 2 red, 3 yellow.
    mPanels[0]->GetColourChooser()->SetCurrentIndex(1);
    ExpectColour(*mPanels[0], QColor(209, 211, 212));
    ExpectColour(*mPanels[1], QColor(255, 255, 255));
    mPanels[1]->SetFontColour(2);
    ExpectColour(*mPanels[1], QColor(237, 28, 36));
    ExpectColour(*mPanels[0], QColor(209, 211, 212));
    // An index past the four colours keeps the colour.
    mPanels[0]->SetFontColour(4);
    ExpectColour(*mPanels[0], QColor(209, 211, 212));
    mPanels[0]->SetFontColour(3);
    ExpectColour(*mPanels[0], QColor(255, 255, 0));
}

TEST_F(FontTestPanelTest, BoldItalicAndSizeChangeTheWorkingFontAndEveryText)
{
    cFontTestWidget &panel = *mPanels[0];
    panel.BoldButtonPressed(1);
    // 75 and 50 are QFont::Bold and QFont::Normal. Going back to 50 shows that the button's
    // released state undoes the weight and does not merely leave it.
    EXPECT_EQ(panel.GetWorkingFont().weight(), 75);
    for (const sFontStyle *style : Texts(panel))
        EXPECT_EQ(style->mFont->mFont.weight(), 75);
    panel.BoldButtonPressed(0);
    EXPECT_EQ(panel.GetWorkingFont().weight(), 50);

    panel.ItalicButtonPressed(1);
    EXPECT_TRUE(panel.GetWorkingFont().italic());
    // Bold and italic are independent: switching italic on must not bring the earlier weight back.
    EXPECT_EQ(panel.GetWorkingFont().weight(), 50);
    for (const sFontStyle *style : Texts(panel))
        EXPECT_TRUE(style->mFont->mFont.italic());
    panel.ItalicButtonPressed(0);
    EXPECT_FALSE(panel.GetWorkingFont().italic());

    panel.GetSizeChooser()->SetCurrentIndex(7);
    EXPECT_EQ(panel.GetWorkingFont().pixelSize(), 14);
    // The working font has the chosen size itself, while the font on the widgets may be larger.
    // The shown size is therefore only compared as at least 14, and as smaller after choosing 7.
    const int shown = panel.GetSampleText()->GetFontStyle().mFont->mFont.pixelSize();
    EXPECT_GE(shown, 14);
    panel.GetSizeChooser()->SetCurrentIndex(0);
    EXPECT_EQ(panel.GetWorkingFont().pixelSize(), 7);
    EXPECT_LT(panel.GetSampleText()->GetFontStyle().mFont->mFont.pixelSize(), shown);

    // Index 4 is the fifth family in the list, Arial Narrow.
    panel.GetFontChooser()->SetCurrentIndex(4);
    EXPECT_EQ(panel.GetWorkingFont().family(), QStringLiteral("Arial Narrow"));
    EXPECT_EQ(panel.GetSampleText()->GetFontStyle().mFont->mFont.family(), QStringLiteral("Arial Narrow"));
    // The other panel is untouched.
    EXPECT_EQ(mPanels[1]->GetWorkingFont(), cFontManager::Instance()->mScaledFont12.mFont);

    // A style set aside waits for the next change to be applied.
    const QColor red(237, 28, 36);
    sFont big;
    big.mFont = QFont(QStringLiteral("Arial"), 20);
    panel.SetFontStyle(sFontStyle{&big, &red});
    // SetFontStyle() alone leaves the texts as they are; ResetWidgetFonts() is what carries the
    // style to them.
    EXPECT_NE(*panel.GetSampleText()->GetFontStyle().mColour, red);
    panel.ResetWidgetFonts();
    ExpectColour(panel, red);
    // Read in points because QFont's constructor takes a point size, whereas the size chooser
    // works in pixels.
    EXPECT_EQ(panel.GetSampleText()->GetFontStyle().mFont->mFont.pointSize(), 20);
}

TEST_F(FontTestPanelTest, LaysOutItsControlsOnADarkFramedPanel)
{
    cFontTestWidget &panel = *mPanels[0];
    EXPECT_EQ(panel.GetSampleText()->geometry(), QRect(25, 40, 200, 30));
    EXPECT_EQ(panel.GetAttack()->size(), QSize(80, 40));
    EXPECT_EQ(panel.GetRelease()->size(), QSize(80, 40));
    // The value controls and the choosers sit in containers of their own. Their place on the panel
    // is the container's geometry, as a widget's geometry is relative to its parent.
    EXPECT_EQ(panel.GetAttack()->parentWidget()->geometry(), QRect(10, 100, 100, 80));
    EXPECT_EQ(panel.GetRelease()->parentWidget()->geometry(), QRect(150, 100, 100, 80));
    EXPECT_EQ(panel.GetBold()->geometry(), QRect(70, 200, 55, 30));
    EXPECT_EQ(panel.GetItalic()->geometry(), QRect(140, 200, 55, 30));
    EXPECT_EQ(panel.GetFontChooser()->parentWidget()->geometry(), QRect(5, 260, 240, 55));
    EXPECT_EQ(panel.GetSizeChooser()->parentWidget()->geometry(), QRect(70, 340, 100, 55));
    EXPECT_EQ(panel.GetColourChooser()->parentWidget()->geometry(), QRect(35, 440, 180, 55));
    const QImage image = panel.grab().toImage();
    image.save("/tmp/shots/font-test-panel.png");
    // The frame is at most four pixels wide: x 1 is still frame and x 4 already the dark inside.
    // On the 250 px panel, x 248 is the matching point at the right edge.
    EXPECT_EQ(image.pixelColor(4, 90), QColor(29, 29, 29));
    EXPECT_EQ(image.pixelColor(1, 90), QColor(82, 87, 92));
    EXPECT_EQ(image.pixelColor(248, 90), QColor(82, 87, 92));
}
} // namespace FontTestPanelTestDetail
