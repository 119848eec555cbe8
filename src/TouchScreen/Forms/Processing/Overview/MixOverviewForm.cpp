/*
 * Lays out six panels and the library button on a fixed grid, then ties each panel to the tab its
 * press asks for. The constructor does this in stages: create and place the panels, initialise
 * them, scale the children, and fill the request table from the finished pointers. Afterwards the
 * form only reacts: eventFilter looks presses up in that table on behalf of the processing form,
 * and the button opens the library.
 */
#include "TouchScreen/Forms/Processing/Overview/MixOverviewForm.h"

#include "QVTCommon/Protocol/ProcessingOverviewProtocol.h"
#include "QVTCommon/Surface/LibraryKey.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/LibraryForm.h"
#include "JTNet/Core/Syscall.h"
#include "TouchScreen/Forms/Processing/Overview/CompressorOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/DelayOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/GEQOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/InsertOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/PEQOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/PreampOverviewForm.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"

#include <QCoreApplication>

namespace MixOverviewFormDetail
{
// Looks the text up in the shared "cUICommonTr" context instead of this class's own, so the
// translation must exist there.
QString Tr(const char *text)
{
    return QCoreApplication::translate("cUICommonTr", text);
}
} // namespace MixOverviewFormDetail

cMixOverviewForm::cMixOverviewForm(const cControlData &controlData, cProcessingForm *processingForm, QWidget *parent)
    : cFormBase(controlData, parent), mProcessingForm(processingForm)
{
    using namespace MixOverviewFormDetail;
    using OverviewPageParts::Place;
    namespace P = ProcessingOverviewProtocol;
    SetHelpName(QStringLiteral("Overview"));
    setObjectName(QStringLiteral("MixOverviewForm"));
    const double factor = cScreenScaling::GetScalingFactor();
    // The page is 790 by 560 before scaling; a factor of 1.5 gives 1185 by 840.
    setFixedSize(qRound(790 * factor), qRound(560 * factor));

    mExternalInput = new cPreampOverviewForm(false, *this, this);
    // The rectangles use the unscaled grid. The right column ends at 660 + 120 = 780 and the lower
    // row at 283 + 267 = 550, which leaves a margin of 10 on both sides.
    Place(this, mExternalInput, "ExtInOverview", QRect(10, 10, 320, 267));
    mPEQ = new cPEQOverviewForm(this);
    Place(this, mPEQ, "PEQOverview", QRect(335, 10, 320, 267));
    {
        // The panel is a net object.
        cSyscallPollLocker lock;
        mGEQ = new cGEQOverviewForm(this);
    }
    Place(this, mGEQ, "GEQOverview", QRect(10, 283, 320, 267));
    mCompressor = new cCompressorOverviewForm(this);
    Place(this, mCompressor, "CompressorOverview", QRect(335, 283, 320, 267));
    mInsert = new cInsertOverviewForm(false, this);
    Place(this, mInsert, "InsertOverview", QRect(660, 10, 120, 267));
    mDelay = new cDelayOverviewForm(false, *this, this);
    Place(this, mDelay, "DelayOverview", QRect(660, 283, 120, 267));

    mLibraryButton = OverviewPageParts::MakeLibraryButton(this);
    connect(mLibraryButton, &cSwitchWidget::Pressed, this, &cMixOverviewForm::LibraryButtonPressed);

    mExternalInput->Init(QString::fromLatin1(P::MIX_PANEL_NAME));
    // Mix channels have just the one insert, so the full-height panel takes INSERT_A, and its
    // press below asks for the insert A tab.
    mInsert->Init(QString::fromLatin1(P::MIX_PANEL_NAME), cChannel::INSERT_A, Tr("Insert"));
    mPEQ->Init(QString::fromLatin1(P::MIX_PANEL_NAME));
    mCompressor->Init(QString::fromLatin1(P::MIX_PANEL_NAME));
    mDelay->Init(QString::fromLatin1(P::MIX_PANEL_NAME));
    // Runs after the panels and the button exist, since it works on the children present at the
    // time.
    cQVTScreenScaling::ScaleWidgetUIChildren(this);

    // Keyed by the panel's address, so it can be filled only once the panels are created. A new
    // panel needs an entry here for its press to open a tab.
    mRequests = {{mExternalInput, &cProcessingForm::ShowExtInTab}, {mInsert, &cProcessingForm::ShowInsertATab},
                 {mPEQ, &cProcessingForm::ShowPEQTab},             {mGEQ, &cProcessingForm::ShowGEQTab},
                 {mCompressor, &cProcessingForm::ShowCompTab},     {mDelay, &cProcessingForm::ShowDelayTab}};
    mLibrary = new cLibraryForm(this, LIBRARY_TYPE_MIX, std::string(), cLibraryForm::NO_INDEX);
}

cMixOverviewForm::~cMixOverviewForm() = default;

bool cMixOverviewForm::eventFilter(QObject *watched, QEvent *event)
{
    // True stops the event here, once a press has been taken as a tab request; everything else
    // gets the base form's handling.
    if (OverviewPageParts::TakePress(watched, event, mProcessingForm, mRequests))
        return true;
    return cFormBase::eventFilter(watched, event);
}

void cMixOverviewForm::LibraryButtonPressed()
{
    // A press is passed on as a switch that has gone on; the button's release is not connected
    // here.
    mLibrary->LibrarySwitchStatusChanged(true);
}
