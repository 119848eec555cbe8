#include "QVTQtGUIComponents/FXUnits/FXLibraryScroller.h"

#include "QVTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

cFXLibraryScroller::cFXLibraryScroller(cControlData::ExternalControlFlags flags, cFormBase *panel, cFXUnit *unit,
                                       eFXUnitType type, const sFontStyle &style)
    : cUserControl(int(flags), panel), mType(type)
{
    mName = new cTextDisplay(unit != nullptr ? unit->GetProgramName() : QString(), style, this);
    mName->setObjectName(QStringLiteral("FXLibraryProgramName"));
    mName->SetAlignment(Qt::AlignCenter);
    mName->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (unit != nullptr)
        connect(unit, &cFXUnit::ProgramNameChanged, mName, &cTextDisplay::TextChanged);
}

cFXLibraryScroller::~cFXLibraryScroller() { SignalDeletion(); }

void cFXLibraryScroller::resizeEvent(QResizeEvent *event)
{
    cUserControl::resizeEvent(event);
    mName->setGeometry(rect());
}
