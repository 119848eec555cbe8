// How the compressor page builds its model skins and keeps them in step
// with the page: the type change, the in switch and the channel's width.
#include "TouchScreen/Forms/Processing/CompressorForm.h"

#include "QVTQtGUIComponents/CompImages.h"
#include "QtGUIComponents/JTNetDrivers/PeakLEDWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Processing/Compressor/CompSkinParts.h"

// The entries of mSkins must exist before this runs, since the shared one is used without a null
// test. When there are no images only that background is skipped; the seven skins are still
// created.
void cCompressorForm::CreateSkins()
{
    if (cCompImages *images = cCompSkinParts::Images())
    {
        mSkins[SKIN_SHARED]->SetImage(images->GetSkinnedBackground(), cImageWidget::STRETCHED);
        // Leaves a margin of 5 on each side: 780 x 550 inside the 790 x 560 page.
        mSkins[SKIN_SHARED]->setGeometry(5, 5, WIDTH - 10, HEIGHT - 10);
    }
    Create27JSkin();
    Create27VUSkin();
    CreateOptoSkin();
    CreateA76Skin();
    CreateDynaCompSkin();
    CreateLevelAmpSkin();
    CreateBusSkin();
}

// SetToCompressorType calls this for every type, and it covers the rotaries of all seven skins,
// not just the one being left. That way it need not know which skin was showing before.
void cCompressorForm::ReleaseSkinRotaries()
{
    const sCompSkinRotary *rotaries[] = {&m27J.mRotaries.mThreshold,  &m27J.mRotaries.mRatio,
                                         &m27J.mRotaries.mGain,       &m27VU.mRotaries.mThreshold,
                                         &m27VU.mRotaries.mRatio,     &m27VU.mRotaries.mGain,
                                         &mOpto.mRotaries.mThreshold, &mOpto.mRotaries.mRatio,
                                         &mOpto.mRotaries.mGain,      &mA76.mRotaries[0],
                                         &mA76.mRotaries[1],          &mA76.mRotaries[2],
                                         &mA76.mRotaries[3],          &mDynaComp.mThreshold,
                                         &mDynaComp.mRelease,         &mDynaComp.mGain,
                                         &mLevelAmp.mR37,             &mLevelAmp.mGain,
                                         &mLevelAmp.mPeak,            &mLevelAmp.mSelector,
                                         &mBus.mAttack,               &mBus.mRelease,
                                         &mBus.mThreshold,            &mBus.mRatio,
                                         &mBus.mGain};
    // The null test lets this run for a skin whose rotaries have not been created.
    for (const sCompSkinRotary *rotary : rotaries)
        if (rotary->mRotary != nullptr)
            rotary->mRotary->PublicRequestDisconnection();
}

// Called on each accepted channel change, whichever skin is showing, so a later type change needs
// no stereo update of its own.
void cCompressorForm::SetSkinsStereo(bool stereo)
{
    mDynaComp.mPeak->SetStereo(stereo);
    SetBusStereo(stereo);
}

// Sets both pictures even while their skins are hidden. SetToCompressorType relies on this,
// because it only shows a skin and does not choose its picture.
void cCompressorForm::ShowSkinBackgrounds()
{
    cCompImages *images = cCompSkinParts::Images();
    if (images == nullptr)
        return;
    // Any state other than 0 counts as in.
    const bool in = mInOut->GetState() != 0;
    mSkins[SKIN_OPTO]->SetImage(in ? images->GetOptoBackgroundOn() : images->GetOptoBackgroundOff(),
                                cImageWidget::FIXED_TO_IMAGE);
    mSkins[SKIN_DYNA_COMP]->SetImage(in ? images->GetDynaCompBackgroundOn() : images->GetDynaCompBackgroundOff(),
                                     cImageWidget::FIXED_TO_IMAGE);
}
