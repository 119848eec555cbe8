// The show manager page at two scaling factors: every text inside its
// control and every child inside the page, on its own and on the utility
// screen that hosts it. A grab of each is left in the temporary folder for
// a look.
#include "TouchScreen/Forms/Setup/ShowManagerFormFixture.h"

#include "QVTQtGUIComponents/MetaTabWidget.h"
#include "QVTQtGUIComponents/TabWidget.h"
#include "TouchScreen/Forms/Setup/UtilitySetupForm.h"

#include "Support/TextFit.h"

#include <QDir>

namespace ShowManagerFormFixture
{
TEST_F(cShowManagerFormTest, EveryTextFitsItsControlAtBothScales)
{
    for (double s : {1.0, 1.5})
    {
        SCOPED_TRACE(s);
        cTouchScreenFontManager::Cleanup();
        cProjectFontManager::Cleanup();
        SetScale(s);
        MakeForm();
        const QString screen = QStringLiteral("Show Manager x%1").arg(s);
        mForm->grab().save(QDir::temp().filePath(QStringLiteral("ShowManagerTextFit-%1.png").arg(s)));
        const std::vector<TextFit::sMisfit> misfits = TextFit::Check(mForm, screen);
        EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
        DropForm();
        Settle();
    }
    cTouchScreenFontManager::Cleanup();
    cProjectFontManager::Cleanup();
    SetScale(1.0);
}

// The utility screen as the touch screen shows it: its tabs' texts inside
// the tabs and the whole page inside the screen.
TEST_F(cShowManagerFormTest, TheUtilityScreenShowsThePageWholeAndItsTabTextsInsideAtBothScales)
{
    for (double s : {1.0, 1.5})
    {
        SCOPED_TRACE(s);
        cTouchScreenFontManager::Cleanup();
        cProjectFontManager::Cleanup();
        SetScale(s);
        {
            auto *utility = new cUtilitySetupForm(FormTestControlData(), nullptr, nullptr);
            cFormHolder holder(FormTestControlData(), utility, QSize(qRound(790 * s), qRound(600 * s)));
            holder.show();
            utility->AboutToShowForm();
            Settle();
            cShowManagerForm *page = utility->GetShowManagerForm();
            ASSERT_NE(page, nullptr);
            ASSERT_TRUE(page->isVisible());
            const QString screen = QStringLiteral("Utility x%1").arg(s);
            utility->grab().save(QDir::temp().filePath(QStringLiteral("UtilityShowManagerTextFit-%1.png").arg(s)));
            // The main tabs, and the page tabs with the page in their pane.
            for (QWidget *area : {static_cast<QWidget *>(utility->GetMainTabWidget()),
                                  static_cast<QWidget *>(utility->GetPageTabWidget())})
            {
                const std::vector<TextFit::sMisfit> misfits =
                    TextFit::Check(area, screen);
                EXPECT_TRUE(misfits.empty()) << TextFit::Describe(misfits).toStdString();
            }
            const QRect shown(page->mapTo(utility, QPoint(0, 0)), page->size());
            EXPECT_TRUE(utility->rect().contains(shown)) << "page at " << shown.x() << "," << shown.y() << " "
                                                         << shown.width() << "x" << shown.height();
            const QRect usb = page->Panel(cShowManagerForm::SIDE_USB)->geometry();
            EXPECT_EQ(usb.right(), page->width() - 1) << "the USB panel whole, at the page's right edge";
            EXPECT_EQ(usb.width(), qRound(292 * s));
            utility->AboutToHideForm();
        }
        Settle();
    }
    cTouchScreenFontManager::Cleanup();
    cProjectFontManager::Cleanup();
    SetScale(1.0);
}
} // namespace ShowManagerFormFixture
