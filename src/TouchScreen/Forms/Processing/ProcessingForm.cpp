#include "TouchScreen/Forms/Processing/ProcessingForm.h"

#include "JTNet/Core/Trace.h"
#include "TouchScreen/Forms/Processing/InsertForm.h"
#include "TouchScreen/Forms/Processing/InsertsInPopup.h"

cProcessingForm::cProcessingForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 790, 600)
{
    setObjectName(QStringLiteral("ProcessingForm"));
    CreateInsertPages();
}

void cProcessingForm::CreateInsertPages()
{
    mInsertAForm = new cInsertForm(*this, this, cChannel::INSERT_A);
    AddChildForm(mInsertAForm);
    mInsertAForm->show();
    mInsertBForm = new cInsertForm(*this, this, cChannel::INSERT_B);
    mInsertBForm->hide();
    mInsertsInPopup = new cInsertsInPopup(this);
    mInsertsInPopup->hide();
}

void cProcessingForm::ShowActiveTab()
{
    ++mShowActiveTabCount;
}

void cProcessingForm::SetScreenState(eScreenState state)
{
    TRACE("Processing screen has no screen state %d", int(state));
}
