#include "TouchScreen/Forms/Processing/ProcessingForm.h"

#include "JTNet/Core/Trace.h"
#include "QVTCommon/TouchScreen/UIManagers/Channel.h"
#include "QVTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "TouchScreen/Forms/Processing/InputChannelPreampForm.h"
#include "TouchScreen/Forms/Processing/InputDelayForm.h"
#include "TouchScreen/Forms/Processing/InsertForm.h"
#include "TouchScreen/Forms/Processing/InsertsInPopup.h"
#include "TouchScreen/Forms/Processing/MIDIStripForm.h"
#include "TouchScreen/Forms/Processing/ParametricForm.h"

cProcessingForm::cProcessingForm(const cControlData &controlData, QWidget *parent)
    : cPlainForm(controlData, parent, 790, 600)
{
    setObjectName(QStringLiteral("ProcessingForm"));

    // The channel PEQ page: its links to the surface's channel selector and
    // analysers are made now, so that it follows them before it is shown.
    mChannelParametricForm = new cParametricForm(controlData, false, this);
    mChannelParametricForm->hide();

    CreateInsertPages();
    CreateInputAndMIDIPages();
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

void cProcessingForm::CreateInputAndMIDIPages()
{
    // The input delay and MIDI strip pages sit below the screen's tab row.
    const int pageTop = cQVTScreenScaling::GetScaledGeometry(0, 40, 0, 0).y();
    mInputDelayForm = new cInputDelayForm(*this, this);
    mInputDelayForm->move(0, pageTop);
    mInputDelayForm->hide();
    AddChildForm(mInputDelayForm);
    mInputChannelPreampForm = new cInputChannelPreampForm(*this, this);
    mInputChannelPreampForm->hide();
    AddChildForm(mInputChannelPreampForm);
    mMIDIStripForm = new cMIDIStripForm(*this, this);
    mMIDIStripForm->move(0, pageTop);
    mMIDIStripForm->hide();
    AddChildForm(mMIDIStripForm);
    if (cUIManagerHolder *holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cProcessingForm::ShowPagesForChannel);
        ShowPagesForChannel(holder->GetSelectedChannel());
    }
}

void cProcessingForm::ShowPagesForChannel(cChannel *Channel)
{
    // A MIDI strip has no inserts: its page takes insert A's place.
    const bool midi = Channel != nullptr && Channel->GetChannelKind() == cChannel::MIDI_STRIP_KIND;
    cFormBase *page = midi ? static_cast<cFormBase *>(mMIDIStripForm) : mInsertAForm;
    mInputChannelPreampForm->setVisible(Channel != nullptr && Channel->GetChannelKind() == cChannel::INPUT_KIND);
    if (page == GetCurrentChild())
        return;
    if (cFormBase *old = GetCurrentChild())
        old->hide();
    UpdateActiveChildAndInform(page);
    page->show();
    mInputChannelPreampForm->raise();
}

void cProcessingForm::ShowActiveTab()
{
    ++mShowActiveTabCount;
}

void cProcessingForm::SetScreenState(eScreenState state)
{
    TRACE("Processing screen has no screen state %d", int(state));
}
