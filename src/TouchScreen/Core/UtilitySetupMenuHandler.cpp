/*
 * Builds the setup form as soon as the handler exists and passes later requests straight to it.
 * Each forwarding method goes through GetUtilitySetupForm, which asks for creation before it
 * fetches the form, and uses the result without a null check.
 */
#include "TouchScreen/Core/UtilitySetupMenuHandler.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Forms/Setup/UtilitySetupForm.h"

#include <cmath>

namespace UtilitySetupMenuHandlerDetail
{
constexpr int WIDTH = 790;
constexpr int HEIGHT = 600;
} // namespace UtilitySetupMenuHandlerDetail

cUtilitySetupMenuHandler::cUtilitySetupMenuHandler(cMenuHandlerParent *parent, cEventLogForm *eventLog)
    : cFormMenuHandler(parent, "UtilitySetupFormHolder",
                       QSize(UtilitySetupMenuHandlerDetail::WIDTH, UtilitySetupMenuHandlerDetail::HEIGHT), true),
      mEventLog(eventLog)
{
    // Called from the body because mEventLog is set by then and MakeForm passes it on; during the
    // base constructor this class's MakeForm could not be reached.
    CreateSetupForm();
}

QSize cUtilitySetupMenuHandler::CalculateFormSize() const
{
    const double factor = cScreenScaling::GetScalingFactor();
    // Rounded, not cut off: a factor of 1.25 gives 987.5 by 750, so 988 by 750.
    return QSize(int(std::lround(UtilitySetupMenuHandlerDetail::WIDTH * factor)),
                 int(std::lround(UtilitySetupMenuHandlerDetail::HEIGHT * factor)));
}

cFormBase *cUtilitySetupMenuHandler::MakeForm(QWidget *parent)
{
    return new cUtilitySetupForm(*this, mEventLog, parent);
}

cUtilitySetupForm *cUtilitySetupMenuHandler::GetUtilitySetupForm()
{
    CreateSetupForm();
    // The unchecked cast holds because MakeForm makes no other type; change both together.
    return static_cast<cUtilitySetupForm *>(GetFormIfMade());
}

void cUtilitySetupMenuHandler::SetScreenState(eScreenState state)
{
    GetUtilitySetupForm()->SetScreenState(state);
}

BookmarkCandidateList cUtilitySetupMenuHandler::GetBookmarkCandidates()
{
    return GetUtilitySetupForm()->GetBookmarkCandidates();
}

void cUtilitySetupMenuHandler::GoToBookmark(const QString &path, sChannelStripKey)
{
    GetUtilitySetupForm()->GoToBookmark(path);
}

QString cUtilitySetupMenuHandler::GetCurrentFormPath()
{
    return GetUtilitySetupForm()->GetCurrentFormPath();
}
