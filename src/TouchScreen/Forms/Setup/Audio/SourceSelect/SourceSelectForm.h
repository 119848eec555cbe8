// The mix rack's source selector page: channel strips above ("Ip" and
// "Mix", 32 to a range tab, and an "Off" strip), the twenty slots of the
// current selector below, and beside them the selector list, its output
// and its fade times. Strips dropped on slots become sources; a tap on a
// used slot opens the entry's name and level popup. The page only talks to
// the UI's selector model. GUI thread, all of it.
#pragma once

#include "JTNet/Core/NetObjectPtr.h"
#include "QVTCommon/TouchScreen/UIManagers/ChannelStripKey.h"
#include "QVTQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/AbstractListItem.h"

#include <QList>

class cChannel;
class cDragAndDropFramework;
class cDragSource;
class cLabeledComponent;
class cListboxControlDriverWrapper;
class cListSelectionWidget;
class cPermissionBlockingWidget;
class cSourceSelectChannelStripDragSource;
class cSourceSelectDropWidget;
class cSourceSelectFadeRelay;
class cSourceSelectNameLevelPopup;
class cSourceSelectPopup;
class cSourceSelectStripDragSourcesFrame;
class cSourceSelectorClient;
class cSourceSelectorManager;
class cStyledPanel;
class cSwitchWidget;
class cTabLinkedSquishableWidget;
class cTabWidget;
class cUserControlDriverWrapper;
class cValueWidget;

// One selector in the page's list: "<n>) <output description>".
class cSourceSelectListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT
public:
    // A null client is allowed and gives an item with empty text.
    explicit cSourceSelectListWidgetPainter(cSourceSelectorClient *client);
    QString GetDescription() const override { return mText; }

public slots:
    void SetDescription();

private:
    cSourceSelectorClient *mClient;
    // Kept ready-made, so GetDescription does not ask the client; it is as fresh as the last
    // SetDescription.
    QString mText;
};

// Widgets are created once and stay for the life of the form, except the two range tab widgets
// with their frames and strips, which are replaced whenever the configuration changes.
class cSourceSelectForm : public cFormBase
{
    Q_OBJECT
public:
    static constexpr int NUMBER_OF_CELLS_PER_ROW = 16;
    static constexpr int NUMBER_OF_ROWS = 2;
    // Must equal cells per row times rows, 16 * 2: it cuts the channel lists into pages, while the
    // other two place the strips on the grid.
    static constexpr int NUMBER_OF_ELEMENTS_PER_PAGE = 32;
    static constexpr int MINIMUM_STRIP_ASSIGN_WIDTH = 34;
    static constexpr int SINGLE_ROW_VERTICAL_OFFSET = 15;
    static constexpr int SOURCE_SELECT_FORM_WIDTH = 770;
    static constexpr int SOURCE_SELECT_FORM_HEIGHT = 502;
    static constexpr int TAB_BORDER_SIZE = 1;
    static constexpr int INNER_PAD_SIZE = 6;
    static constexpr int LOWER_PANEL_HEIGHT = 202;
    static constexpr int SMALL_LOWER_PANEL_WIDTH = 200;
    // The rectangles are written out, not derived, so they change together. Downwards: 7 + 280 + a
    // gap of 6 = 293 for the lower panels, and 293 + 202 + 7 = 502, the form's height. Across: 7 +
    // 550 + 6 = 563 for the output panel, and 563 + 200 + 7 = 770, the form's width.
    static constexpr int SOURCES_TAB_X = 7, SOURCES_TAB_Y = 7, SOURCES_TAB_WIDTH = 756, SOURCES_TAB_HEIGHT = 280;
    static constexpr int SOURCES_PANEL_X = 7, SOURCES_PANEL_Y = 293, SOURCES_PANEL_WIDTH = 550,
                         SOURCES_PANEL_HEIGHT = 202;
    static constexpr int OUTPUT_PANEL_X = 563, OUTPUT_PANEL_Y = 293, OUTPUT_PANEL_WIDTH = 200,
                         OUTPUT_PANEL_HEIGHT = 202;
    // Top of both fade controls' range, in the raw units of the drivers. Read as 8.8 fixed point,
    // as the format's name has it, 2560 / 256 is 10.0.
    static constexpr int FADE_MAX = 2560;

    cSourceSelectForm(const cControlData &controlData, cFormBase *parent);
    ~cSourceSelectForm() override;

    void SetFormHolder(cFormHolder *holder) override;

    UBYTE GetCurrentSelector() const { return mCurrentSelector; }
    cDragAndDropFramework *GetDragAndDropFramework() const { return mFramework; }
    cTabWidget *GetSourceTabs() const { return mSourceTabs; }
    // This pointer and the one for the mixes change on a rebuild, so fetch them again after a
    // configuration signal instead of keeping them.
    cTabWidget *GetInputRangeTabs() const { return mInputRangeTabs; }
    cTabWidget *GetMixRangeTabs() const { return mMixRangeTabs; }
    const QList<cSourceSelectStripDragSourcesFrame *> &GetInputFrames() const { return mInputFrames; }
    const QList<cSourceSelectStripDragSourcesFrame *> &GetMixFrames() const { return mMixFrames; }
    cSourceSelectChannelStripDragSource *GetOffStrip() const { return mOffStrip; }
    cSourceSelectDropWidget *GetDropWidget() const { return mDropWidget; }
    cListSelectionWidget *GetSelectorList() const { return mSelectorList; }
    cSwitchWidget *GetOutputSwitch() const { return mOutputSwitch; }
    cSourceSelectPopup *GetOutputPopup() const { return mOutputPopup; }
    cSourceSelectNameLevelPopup *GetNameLevelPopup() const { return mNamePopup; }
    cValueWidget *GetFadeIn() const { return mFadeIn; }
    cValueWidget *GetFadeOut() const { return mFadeOut; }
    cUserControlDriverWrapper *GetFadeInDriver() const { return mFadeInDriver; }
    cUserControlDriverWrapper *GetFadeOutDriver() const { return mFadeOutDriver; }
    const QList<cPermissionBlockingWidget *> &GetPermissionBlockers() const { return mBlockers; }

public slots:
    void MixerConfigurationChanged();
    void InputConfigurationChanged();
    // Takes the list's row, counted from 0. Values out of range and the selector already shown are
    // ignored.
    void SourceSelectorChanged(int SourceSelector);
    void OutputChanged(UBYTE SourceSelectorNumber, sChannelStripKey OutputChannel);
    void DragSourceMouseReleased(cDragSource *DragSource);

private:
    void CreateUI();
    void CreateInputsFrames();
    void CreateMixFrames();
    void RePopulateFrameWithStrips(const QList<cChannel *> &channels, cSourceSelectStripDragSourcesFrame *frame);
    void CreateOffStrip();
    QList<cChannel *> GetMixOutputChannels() const;
    void UpdateFramesToSourceSelector();
    // The fade controls follow the chosen selector through one relay, which
    // switches at once where relinking them would wait for the builder.
    void LinkFades();
    // Retires the old range tabs, if there are any, and returns new ones; the caller fills them
    // and adds them to the layout.
    cTabWidget *MakeRangeTabs(bool inputs);

    // Null when the UI has no holder or no selector manager; check it before use.
    cSourceSelectorManager *mManager;
    // Counted from 0. Written by SourceSelectorChanged alone, which also passes it on to the parts
    // that hold their own copy.
    UBYTE mCurrentSelector = 0;
    // Set by the constructor and the configuration slots, not by the frame builders, which rely on
    // them.
    int mNumberOfInputFrames = 0;
    int mNumberOfMixFrames = 0;
    // Entry i holds channels 32 * i onwards. The frames belong to the range tabs' pages, so these
    // lists do not delete them.
    QList<cSourceSelectStripDragSourcesFrame *> mInputFrames;
    QList<cSourceSelectStripDragSourcesFrame *> mMixFrames;
    cDragAndDropFramework *mFramework = nullptr;
    cTabWidget *mSourceTabs = nullptr;
    cTabWidget *mInputRangeTabs = nullptr;
    cTabWidget *mMixRangeTabs = nullptr;
    cTabLinkedSquishableWidget *mInputsWidget = nullptr;
    cTabLinkedSquishableWidget *mMixesWidget = nullptr;
    cStyledPanel *mSourcesPanel = nullptr;
    cStyledPanel *mOutputPanel = nullptr;
    cSourceSelectChannelStripDragSource *mOffStrip = nullptr;
    cSourceSelectDropWidget *mDropWidget = nullptr;
    cListSelectionWidget *mSelectorList = nullptr;
    cLabeledComponent *mSelectorComponent = nullptr;
    cListboxControlDriverWrapper *mSelectorDriver = nullptr;
    // Owned here and deleted in the destructor, after the list has let go of them.
    QList<cSourceSelectListWidgetPainter *> mSelectorItems;
    cSwitchWidget *mOutputSwitch = nullptr;
    cLabeledComponent *mOutputComponent = nullptr;
    cSourceSelectPopup *mOutputPopup = nullptr;
    cValueWidget *mFadeIn = nullptr;
    cValueWidget *mFadeOut = nullptr;
    cLabeledComponent *mFadeInComponent = nullptr;
    cLabeledComponent *mFadeOutComponent = nullptr;
    cUserControlDriverWrapper *mFadeInDriver = nullptr;
    cUserControlDriverWrapper *mFadeOutDriver = nullptr;
    // Empty when there is no manager, and so tested before use.
    tNetObjectPtr<cSourceSelectFadeRelay> mFadeRelay;
    cSourceSelectNameLevelPopup *mNamePopup = nullptr;
    // One for each guarded target, in the constructor's order: source tabs, sources panel, output,
    // fade in, fade out.
    QList<cPermissionBlockingWidget *> mBlockers;
};
