// The QML half of the east pages' set-up: the page kinds on offer, the three
// pages with their kinds, the page the east column shows, an "Options" key
// per page and Apply and Discard. It holds only what its QML binds to and
// reports what the user does; it knows nothing of soft pages. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/ControlData.h"
#include "QVTQtGUIComponents/QQuickWidgetWithOwnContext.h"

#include <QList>

class cEastSetupQuickForm : public cQQuickWidgetWithOwnContext
{
    Q_OBJECT
public:
    // The kind of a page as the set-up shows it: each stands for one pair of
    // block types.
    enum eEastSetupAvailableTypes : int
    {
        None = 0,
        GateAndCompressor = 1,
        Compressor = 2,
        Gate = 3,
        SendLevels = 4,
        FX = 5,
        Scenes = 6
    };
    Q_ENUM(eEastSetupAvailableTypes)
    static constexpr int PAGES = 3;
    // The form's QML type, registered once; the program does it at start-up,
    // before any QML loads.
    static void RegisterQmlType();

    Q_PROPERTY(int currentPageIndex READ currentPageIndex WRITE setCurrentPageIndexFromQml NOTIFY currentPageIndexChanged)
    Q_PROPERTY(eEastSetupAvailableTypes page1Type READ page1Type WRITE setPage1Type NOTIFY page1TypeChanged)
    Q_PROPERTY(eEastSetupAvailableTypes page2Type READ page2Type WRITE setPage2Type NOTIFY page2TypeChanged)
    Q_PROPERTY(eEastSetupAvailableTypes page3Type READ page3Type WRITE setPage3Type NOTIFY page3TypeChanged)
    Q_PROPERTY(bool page1OptionsDirty READ page1OptionsDirty NOTIFY page1OptionsDirtyChanged)
    Q_PROPERTY(bool page2OptionsDirty READ page2OptionsDirty NOTIFY page2OptionsDirtyChanged)
    Q_PROPERTY(bool page3OptionsDirty READ page3OptionsDirty NOTIFY page3OptionsDirtyChanged)
    Q_PROPERTY(bool applyEnabled READ applyEnabled NOTIFY applyEnabledChanged)
    Q_PROPERTY(bool discardEnabled READ discardEnabled NOTIFY discardEnabledChanged)
    Q_PROPERTY(QList<int> availableTypes READ availableTypes CONSTANT)

    cEastSetupQuickForm(eTouchScreenType type, QWidget *parent);
    ~cEastSetupQuickForm() override;

    int currentPageIndex() const { return mCurrentPageIndex; }
    eEastSetupAvailableTypes page1Type() const { return mPageTypes[0]; }
    eEastSetupAvailableTypes page2Type() const { return mPageTypes[1]; }
    eEastSetupAvailableTypes page3Type() const { return mPageTypes[2]; }
    void setPage1Type(eEastSetupAvailableTypes type) { setPageType(0, type, false); }
    void setPage2Type(eEastSetupAvailableTypes type) { setPageType(1, type, false); }
    void setPage3Type(eEastSetupAvailableTypes type) { setPageType(2, type, false); }
    bool page1OptionsDirty() const { return mOptionsDirty[0]; }
    bool page2OptionsDirty() const { return mOptionsDirty[1]; }
    bool page3OptionsDirty() const { return mOptionsDirty[2]; }
    bool applyEnabled() const { return mApplyEnabled; }
    bool discardEnabled() const { return mDiscardEnabled; }
    QList<int> availableTypes() const { return mAvailableTypes; }
    eTouchScreenType GetTouchScreenType() const { return mTouchScreenType; }

    Q_INVOKABLE void optionsPressed(UBYTE PageIndex);
    // Pages 0 to 2; a higher page answers None.
    Q_INVOKABLE eEastSetupAvailableTypes getPageType(UBYTE PageIndex) const;
    Q_INVOKABLE void setPageType(UBYTE PageIndex, eEastSetupAvailableTypes Type, bool InhibitPageTypeChanged = false);
    Q_INVOKABLE void switchPages(UBYTE SourcePageIndex, UBYTE DestPageIndex);
    Q_INVOKABLE void applyPressed();
    Q_INVOKABLE void discardPressed();

    void SetOptionsDirty(UBYTE page, bool dirty);
    void SetApplyEnabled(bool enabled);
    void SetDiscardEnabled(bool enabled);
    void SetDefaultConfig();

signals:
    void currentPageIndexChanged();
    void page1TypeChanged();
    void page2TypeChanged();
    void page3TypeChanged();
    void page1OptionsDirtyChanged();
    void page2OptionsDirtyChanged();
    void page3OptionsDirtyChanged();
    void applyEnabledChanged();
    void discardEnabledChanged();
    void ChangePhysicalPageIndex();
    void PageTypeChanged(UBYTE PageIndex);
    void OptionsPressed(UBYTE PageIndex);
    void ApplyPressed();
    void DiscardPressed();
    void PageSwitchRequest(int SourcePageIndex, int DestPageIndex);

public slots:
    // The surface already shows the page: the highlight moves, nothing is
    // asked of the surface.
    void NetworkSetCurrentPageIndex(UBYTE PageIndex);
    // The user chose the page: the surface is asked to show it.
    void setCurrentPageIndex(UBYTE PageIndex);

private:
    void setCurrentPageIndexFromQml(int page) { setCurrentPageIndex(UBYTE(page)); }
    void EmitPageTypeChanged(UBYTE page);

    eTouchScreenType mTouchScreenType;
    UBYTE mCurrentPageIndex = 0;
    QList<eEastSetupAvailableTypes> mPageTypes;
    QList<bool> mOptionsDirty;
    bool mApplyEnabled = false;
    bool mDiscardEnabled = false;
    QList<int> mAvailableTypes;
};
