// Steps the utility pages' tests share: a page shown in a form holder, the
// core and the GUI's queue run until both are quiet, and a click.
#pragma once

#include "QVTQtGUIComponents/FormHolder.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include "Support/CoreHarness.h"
#include "TouchScreen/Forms/FormTestControlData.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>

namespace SetupPageSteps
{
inline void Settle()
{
    for (int round = 0; round < 3; ++round)
    {
        cCoreRunner::Tick();
        QCoreApplication::processEvents();
    }
}

// The holder owns the page and shows its popups on its layers.
inline std::unique_ptr<cFormHolder> Show(cFormBase *page)
{
    auto holder = std::make_unique<cFormHolder>(FormTestControlData(), page, page->size());
    holder->AboutToShowForm();
    holder->show();
    Settle();
    return holder;
}

inline void Click(cSwitchWidget *button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    Settle();
}
} // namespace SetupPageSteps
