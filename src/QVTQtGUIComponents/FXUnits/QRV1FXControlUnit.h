// The QRV1 reverb's front panel for all four reverb programs (Classic,
// Hall, EMT, Room): the program's name, six main value boxes with their
// labels, and eighteen expert boxes behind the "Expert" switch, four at a
// time on five pages that the momentary "Page" button steps through. While
// expert mode is off four greyed placeholders stand where the page's boxes
// would be. The layout never changes; ResetControlUnit gives every box the
// meaning, format and usability the unit's program gives its parameter,
// keeping the expert mode and the page. GUI thread.
#pragma once

#include "QVTQtGUIComponents/FXUnits/FXControlUnitBase.h"

#include <QString>

#include <array>

class cValueWidget;
struct sValueWidgetImages;

class cQRV1FXControlUnit : public cFXControlUnitBase
{
    Q_OBJECT
public:
    static constexpr int FX_UNIT_TYPE = 1;
    static constexpr UBYTE LF_CUT_PARAM = 0;
    static constexpr UBYTE HF_CUT_PARAM = 1;
    static constexpr UBYTE PREDELAY_PARAM = 2;
    static constexpr UBYTE DECAY_TIME_PARAM = 3;
    static constexpr UBYTE HF_DECAY_PARAM = 4;
    static constexpr UBYTE HF_SLOPE_PARAM = 5;
    // Expert box i shows parameter FIRST_EXPERT_PARAM + i.
    static constexpr UBYTE FIRST_EXPERT_PARAM = 6;
    static constexpr UBYTE NUMBER_OF_PAGES = 5;
    static constexpr UBYTE MAX_WIDGETS_PER_PAGE = 4;
    static constexpr UBYTE NUMBER_OF_EXPERT_CONTROLS = 18;
    static constexpr UBYTE NUMBER_OF_MAIN_CONTROLS = FIRST_EXPERT_PARAM;
    static constexpr UBYTE NUMBER_OF_PARAMS = FIRST_EXPERT_PARAM + NUMBER_OF_EXPERT_CONTROLS;

    static const QString STANDARD_PAGE_NAMES[NUMBER_OF_PAGES];
    // The EMT program's first page instead of the standard one.
    static const QString EMT_FIRST_PAGE_NAME;

    cQRV1FXControlUnit(const char *name, cFormBase *parentForm, cFXUnit *unit);
    // The widgets and their drivers go with the form.
    ~cQRV1FXControlUnit() override;

    // The unit's program again: its name, and for every parameter the
    // label, the value format, whether a surface control may take the box
    // (not when the parameter is fixed) and whether the box is usable (not
    // when the program has no such parameter). Expert mode and page stay.
    void ResetControlUnit() override;

    // What a test reads. The box, driver and label of parameter 0 to 23.
    cValueWidget *GetControl(UBYTE parameter) const;
    cUserControlDriverWrapper *GetWrapper(UBYTE parameter) const;
    cTextDisplay *GetLabel(UBYTE parameter) const;
    cValueWidget *GetPlaceholder(UBYTE slot) const;
    cSwitchWidget *GetExpertSwitch() const { return mExpertSwitch; }
    cSwitchWidget *GetPageSwitch() const { return mPageSwitch; }
    cTextDisplay *GetPageName() const { return mPageName; }
    cImageWidget *GetPageNameSpacer() const { return mPageNameSpacer; }
    cTextDisplay *GetProgramName() const { return mProgramName; }
    cTextDisplay *GetSourceName() const { return mSourceName; }
    cFXLibraryScroller *GetLibraryScroller() const { return mLibraryScroller; }
    bool IsExpertMode() const { return mExpertMode; }
    UBYTE GetCurrentPage() const { return mCurrentPage; }

public slots:
    void ExpertStateChanged(UBYTE state);
    void PagePressed();
    void LayoutComponents();

private:
    void CreateComponents();
    void CreateControls();
    void SetPageName();
    void SetExpertControls();
    cValueWidget *MakeBox(const sValueWidgetImages *images);
    cTextDisplay *MakeLabel();

    cTextDisplay *mSourceName = nullptr;
    cFXLibraryScroller *mLibraryScroller = nullptr;
    cTextDisplay *mProgramName = nullptr;
    std::array<cValueWidget *, NUMBER_OF_MAIN_CONTROLS> mMainControls{};
    std::array<cUserControlDriverWrapper *, NUMBER_OF_MAIN_CONTROLS> mMainWrappers{};
    std::array<cTextDisplay *, NUMBER_OF_MAIN_CONTROLS> mMainLabels{};
    cSwitchWidget *mExpertSwitch = nullptr;
    bool mExpertMode = false;
    cTextDisplay *mPageName = nullptr;
    cImageWidget *mPageNameSpacer = nullptr;
    cSwitchWidget *mPageSwitch = nullptr;
    UBYTE mCurrentPage = 0;
    std::array<cValueWidget *, MAX_WIDGETS_PER_PAGE> mPlaceholders{};
    std::array<cValueWidget *, NUMBER_OF_EXPERT_CONTROLS> mExpertControls{};
    std::array<cUserControlDriverWrapper *, NUMBER_OF_EXPERT_CONTROLS> mExpertWrappers{};
    std::array<cTextDisplay *, NUMBER_OF_EXPERT_CONTROLS> mExpertLabels{};
};
