/*
 * Chooses the west column's form by screen type and sizes its holder. GetCurrentForm turns away
 * types outside the known range before the base class is asked, and MakeForm then picks between
 * the processing form and the scene list.
 */
#include "TouchScreen/Core/WestMenuHandler.h"

#include "JTNet/Core/Trace.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Forms/East/EastWestSettingsSceneList.h"
#include "TouchScreen/Forms/Processing/WestProcessingForm.h"

#include <cmath>

namespace WestMenuHandlerDetail
{
constexpr int WIDTH = 112;
constexpr int HEIGHT = 541;
} // namespace WestMenuHandlerDetail

cWestMenuHandler::cWestMenuHandler(cMenuHandlerParent *parent)
    : cFormMenuHandler(parent, "WestFormHolder", QSize(WestMenuHandlerDetail::WIDTH, WestMenuHandlerDetail::HEIGHT),
                       false)
{
}

cFormHolder *cWestMenuHandler::GetCurrentForm()
{
    const int type = GetTouchScreenType();
    // A range test, so it depends on the order of the enumerators: a new type placed between these
    // two would be accepted and get the scene list.
    if (type < TOUCHSCREEN_PROCESSING || type > TOUCHSCREEN_EXTERNAL)
    {
        ERR_TRACE("Unhandled Screen Mode");
        return nullptr;
    }
    return cFormMenuHandler::GetCurrentForm();
}

QSize cWestMenuHandler::CalculateFormSize() const
{
    const double factor = cScreenScaling::GetScalingFactor();
    // Each side is rounded by itself: a factor of 1.25 gives 140 by 676, from 676.25.
    return QSize(int(std::lround(WestMenuHandlerDetail::WIDTH * factor)),
                 int(std::lround(WestMenuHandlerDetail::HEIGHT * factor)));
}

cFormBase *cWestMenuHandler::MakeForm(QWidget *parent)
{
    if (GetTouchScreenType() == TOUCHSCREEN_PROCESSING || GetTouchScreenType() == TOUCHSCREEN_UNIFIED)
    {
        auto *form = new cWestProcessingForm(*this, parent);
        form->Init();
        return form;
    }
    // QRect's two-point form includes the bottom right corner, hence the minus one: (0, 0) to
    // (111, 540) is 112 by 541.
    const QRect rect = cQVTScreenScaling::GetScaledGeometry(
        QRect(QPoint(0, 0), QPoint(WestMenuHandlerDetail::WIDTH - 1, WestMenuHandlerDetail::HEIGHT - 1)));
    return new cEastWestSettingsSceneList(false, false, rect, QStringLiteral("WEST_MAIN"),
                                          QStringLiteral("West Settings Form Scenes List"), *this, parent);
}
