#include "QVTQtGUIComponents/AMMFaderStyle.h"

#include "QVTQtGUIComponents/AMMImages.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

cAMMFaderStyle::cAMMFaderStyle(cFaderWidget *fader)
{
    if (cAMMImages *images = cAMMImages::Held())
    {
        mFaderPixmap = QPixmap::fromImage(images->GetFaderKnob());
        mGroove = QPixmap::fromImage(images->GetFader());
        mActiveGroove = QPixmap::fromImage(images->GetFaderSelected());
    }
    if (fader == nullptr)
        return;
    fader->SetFaderImageData(this);
    fader->SetShowFaderWhenDisabled(true);
    fader->SetFaderKnobHeight(int(mFaderPixmap.height() * cScreenScaling::GetScalingFactor()));
    if (!mGroove.isNull())
        fader->setFixedSize(mGroove.size());
    fader->RequestUpdate();
}

void cAMMFaderStyle::SetFaderStyle(cFaderWidget *fader)
{
    if (fader != nullptr && dynamic_cast<cAMMFaderStyle *>(fader->GetFaderImageData()) == nullptr)
        new cAMMFaderStyle(fader);
}

void cAMMFaderStyle::CreateFader()
{
    // The knob is drawn as the artwork has it.
}

void cAMMFaderStyle::CreateBackground()
{
    // Held is the fader's selected state: the lit groove while a finger is on it.
    const bool selected = mFaderWidget != nullptr && mFaderWidget->IsDragging();
    mBackgroundPixmap = selected ? mActiveGroove : mGroove;
}
