// The delay page of the processing screen for mix channels: one tab per
// family of mix outputs (groups, auxes, mains, matrices), each with the
// delays of every channel of that family, a dot on each tab while any
// delay of its family is set, and a "Mix Delay Options" menu for the
// display units and the air temperature.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/BookmarkCandidate.h"
#include "QVTQtGUIComponents/FormBase.h"

#include <array>

class cChannel;
class cChannelDelayForm;
class cDelayUnitsForm;
class cProcessingForm;
class cTab;
class cTabGroup;
class cTabWidget;
class cSystemBuilderIdleWait;

class cMixDelayForm : public cFormBase
{
    Q_OBJECT
public:
    enum eFamily
    {
        GROUP_FAMILY = 0,
        AUX_FAMILY = 1,
        MAIN_FAMILY = 2,
        MATRIX_FAMILY = 3,
        NUMBER_OF_FAMILIES = 4
    };

    // GUI thread, all of it.
    cMixDelayForm(const cControlData &controlData, cProcessingForm *processingForm, QWidget *parent);
    ~cMixDelayForm() override;

    // Brings the tab of the current channel's family to the front.
    void ShowMixOutputTypeTab();

    // Bookmark targets of the family tabs, their paths below `prefix`.
    BookmarkCandidateList GetSubTabPositionedBookmarkCandidates(const QString &prefix) const;
    bool CanGoToBookmark(const QString &path) const;
    // An empty path returns to the current channel's family.
    void GoToBookmark(const QString &path);
    QString GetCurrentFormPath() const;

    cChannel *GetChannel() const { return mChannel; }
    cTabWidget *GetTabWidget() const { return mTabWidget; }
    cTab *GetTab(eFamily family) const { return mTabs[size_t(family)]; }
    cChannelDelayForm *GetDelayForm(eFamily family) const { return mDelayForms[size_t(family)]; }
    cDelayUnitsForm *GetDelayUnitsForm() const { return mDelayUnitsForm; }

public slots:
    void TabChanged();
    void ChangeChannel(cChannel *Channel);
    void MixerConfigurationChanged();
    void DelayUnitsChanged(UBYTE Units);
    void SetTemperature(float DegreesCelsius);
    void GroupDelaysChanged();
    void AuxDelaysChanged();
    void MainDelaysChanged();
    void MatrixDelaysChanged();

private:
    void CreateFormsAndTabs();
    void CreateSetupMenuPopup();
    void UpdateTabDot(eFamily family);
    // Rebuilds the grids; waited for until the system builder has made its
    // links.
    void Rebuild();
    static QString PathOf(const cTab *tab);

    cChannel *mChannel = nullptr;
    cTabWidget *mTabWidget = nullptr;
    cTabGroup *mTabGroup = nullptr;
    std::array<cChannelDelayForm *, NUMBER_OF_FAMILIES> mDelayForms{};
    std::array<cTab *, NUMBER_OF_FAMILIES> mTabs{};
    cDelayUnitsForm *mDelayUnitsForm = nullptr;
    cSystemBuilderIdleWait *mRebuildWait = nullptr;
};
