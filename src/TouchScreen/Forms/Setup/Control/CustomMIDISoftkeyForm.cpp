/*
 * Places two MIDI message editors under their labels, one for the press and one for the release of
 * a key. Both are treated alike: their change signals are merged into the panel's single one,
 * which does not tell which message was edited. Reading, setting and resetting are handed straight
 * to the editors, so the panel keeps no bytes itself.
 */
#include "TouchScreen/Forms/Setup/Control/CustomMIDISoftkeyForm.h"

#include "QVTQtGUIComponents/QVTScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Control/CustomMIDIForm.h"

cCustomMIDISoftkeyForm::cCustomMIDISoftkeyForm(cFormBase *form, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CustomMIDISoftkeyForm"));
    const cTouchScreenFontManager *fonts = cTouchScreenFontManager::Instance();
    const sFontStyle label = fonts != nullptr ? fonts->mLabelStyle : sFontStyle();
    setFixedSize(350, 147);

    mPressLabel = new cTextDisplay(tr("Press"), label, this);
    mPressLabel->setObjectName(QStringLiteral("mPressLabel"));
    mPressLabel->setGeometry(0, 0, 350, 20);
    mPressMIDIBox = new cCustomMIDIForm(MAXIMUM_LENGTH, this);
    mPressMIDIBox->setObjectName(QStringLiteral("mPressMIDIBox"));
    mPressMIDIBox->setGeometry(0, 20, 350, 30);
    mReleaseLabel = new cTextDisplay(tr("Release"), label, this);
    mReleaseLabel->setObjectName(QStringLiteral("mReleaseLabel"));
    mReleaseLabel->setGeometry(0, 87, 350, 20);
    mReleaseMIDIBox = new cCustomMIDIForm(MAXIMUM_LENGTH, this);
    mReleaseMIDIBox->setObjectName(QStringLiteral("mReleaseMIDIBox"));
    mReleaseMIDIBox->setGeometry(0, 107, 350, 30);
    for (cCustomMIDIForm *editor : {mPressMIDIBox, mReleaseMIDIBox})
    {
        // This constructor of the editor takes no owner form, and without one a touch would not
        // open the keyboard.
        editor->SetFormBase(form);
        connect(editor, &cCustomMIDIForm::FormControlsChanged, this, &cCustomMIDISoftkeyForm::FormControlsChanged);
    }
    // The geometry above is in unscaled units, so scaling waits until all the children are placed.
    cQVTScreenScaling::ScaleWidget(this);
    cQVTScreenScaling::ScaleWidgetUIChildren(this);
}

void cCustomMIDISoftkeyForm::GetPressMIDIString(std::vector<UBYTE> &bytes, UBYTE limit) const
{
    mPressMIDIBox->GetMIDIString(bytes, limit);
}

void cCustomMIDISoftkeyForm::GetReleaseMIDIString(std::vector<UBYTE> &bytes, UBYTE limit) const
{
    mReleaseMIDIBox->GetMIDIString(bytes, limit);
}

// Goes through the editor's signal, so a call from another thread takes effect later, when the GUI
// thread handles it.
void cCustomMIDISoftkeyForm::SetPressMIDIString(const std::vector<UBYTE> &bytes)
{
    mPressMIDIBox->SetMIDIString(bytes);
}

void cCustomMIDISoftkeyForm::SetReleaseMIDIString(const std::vector<UBYTE> &bytes)
{
    mReleaseMIDIBox->SetMIDIString(bytes);
}

void cCustomMIDISoftkeyForm::Reset()
{
    mPressMIDIBox->Reset();
    mReleaseMIDIBox->Reset();
}
