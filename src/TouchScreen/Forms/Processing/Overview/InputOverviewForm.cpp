/*
 * Lays out the eight panels of the input overview page, initialises them, and turns a press on a
 * panel into the matching tab of the processing form. The panels are placed in unscaled
 * coordinates and scaled together after their Init calls, while the page scales its own size by
 * hand. Presses come in through eventFilter, which looks them up in the table mRequests. A library
 * button opens the input library.
 */
#include "TouchScreen/Forms/Processing/Overview/InputOverviewForm.h"

#include "QVTCommon/Protocol/ProcessingOverviewProtocol.h"
#include "QVTCommon/Surface/LibraryKey.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/LibraryForm.h"
#include "TouchScreen/Forms/Processing/Overview/CompressorOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/DelayOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/FiltersOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/GateOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/InsertOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/PEQOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/PreampOverviewForm.h"
#include "TouchScreen/Forms/Processing/ProcessingForm.h"

#include <QCoreApplication>

namespace InputOverviewFormDetail
{
QString Tr(const char *text)
{
    // Texts are looked up in the shared context cUICommonTr, not in one of this class; Qt returns
    // the source text when it finds no translation.
    return QCoreApplication::translate("cUICommonTr", text);
}
} // namespace InputOverviewFormDetail

cInputOverviewForm::cInputOverviewForm(const cControlData &controlData, cProcessingForm *processingForm, QWidget *parent)
    : cFormBase(controlData, parent), mProcessingForm(processingForm)
{
    using namespace InputOverviewFormDetail;
    using OverviewPageParts::Place;
    namespace P = ProcessingOverviewProtocol;
    SetHelpName(QStringLiteral("Overview"));
    setObjectName(QStringLiteral("InputOverviewForm"));
    const double factor = cScreenScaling::GetScalingFactor();
    // The design size is 790 by 560; at a factor of 1.5 the page becomes 1185 by 840.
    setFixedSize(qRound(790 * factor), qRound(560 * factor));

    // The rectangles leave a margin of 10 and gaps of 5 or 6. In the top row the panels end at
    // 130, 330, 655 and 780 of 790; the lower row runs from 283 to 550 of 560. A panel that
    // changes size needs its neighbours moved too.
    mPreamp = new cPreampOverviewForm(true, *this, this);
    Place(this, mPreamp, "PreampOverview", QRect(10, 10, 120, 267));
    mFilters = new cFiltersOverviewForm(*this, this);
    Place(this, mFilters, "FiltersOverview", QRect(135, 10, 195, 267));
    // The gate panel builds and links itself in its constructor, so it has no Init call below.
    mGate = new cGateOverviewForm(this);
    Place(this, mGate, "GateOverview", QRect(335, 10, 320, 267));
    mPEQ = new cPEQOverviewForm(this);
    Place(this, mPEQ, "PEQOverview", QRect(10, 283, 320, 267));
    mCompressor = new cCompressorOverviewForm(this);
    Place(this, mCompressor, "CompressorOverview", QRect(335, 283, 320, 267));
    mInsertA = new cInsertOverviewForm(false, this);
    Place(this, mInsertA, "InsertAOverview", QRect(660, 10, 120, 267));
    mInsertB = new cInsertOverviewForm(true, this);
    Place(this, mInsertB, "InsertBOverview", QRect(660, 283, 120, 131));
    mDelay = new cDelayOverviewForm(true, *this, this);
    // The insert B and delay panels share the height of one lower panel: 131 + 5 + 131 = 267.
    Place(this, mDelay, "DelayOverview", QRect(660, 419, 120, 131));

    mLibraryButton = OverviewPageParts::MakeLibraryButton(this);
    connect(mLibraryButton, &cSwitchWidget::Pressed, this, &cInputOverviewForm::LibraryButtonPressed);

    mPreamp->Init(QString::fromLatin1(P::INPUT_PANEL_NAME));
    mFilters->Init(QString::fromLatin1(P::INPUT_PANEL_NAME), Tr("Filter"));
    mInsertA->Init(QString::fromLatin1(P::INPUT_INSERT_A_PANEL_NAME), cChannel::INSERT_A, Tr("Insert A"));
    mPEQ->Init(QString::fromLatin1(P::INPUT_PANEL_NAME));
    mCompressor->Init(QString::fromLatin1(P::INPUT_PANEL_NAME));
    mInsertB->Init(QString::fromLatin1(P::INPUT_INSERT_B_PANEL_NAME), cChannel::INSERT_B, Tr("Insert B"));
    mDelay->Init(QString::fromLatin1(P::INPUT_PANEL_NAME));
    // Scaling comes after the Init calls because they create child widgets of their own, which
    // have to exist by then to be scaled.
    cQVTScreenScaling::ScaleWidgetUIChildren(this);

    // Pairs each panel with the processing form's method that opens its tab. A new panel needs an
    // entry here as well as a Place call, or a press on it has no tab to open.
    mRequests = {{mPreamp, &cProcessingForm::ShowPreampTab},   {mFilters, &cProcessingForm::ShowFiltersTab},
                 {mGate, &cProcessingForm::ShowGateTab},       {mInsertA, &cProcessingForm::ShowInsertATab},
                 {mPEQ, &cProcessingForm::ShowPEQTab},         {mCompressor, &cProcessingForm::ShowCompTab},
                 {mInsertB, &cProcessingForm::ShowInsertBTab}, {mDelay, &cProcessingForm::ShowDelayTab}};
    mLibrary = new cLibraryForm(this, LIBRARY_TYPE_INPUT, std::string(), cLibraryForm::NO_INDEX);
}

cInputOverviewForm::~cInputOverviewForm() = default;

bool cInputOverviewForm::eventFilter(QObject *watched, QEvent *event)
{
    // A press that was taken stops here, so the panel beneath does not see it; other events go on
    // to the base class.
    if (OverviewPageParts::TakePress(watched, event, mProcessingForm, mRequests))
        return true;
    return cFormBase::eventFilter(watched, event);
}

void cInputOverviewForm::LibraryButtonPressed()
{
    mLibrary->LibrarySwitchStatusChanged(true);
}
