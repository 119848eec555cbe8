// The delay page of the processing screen for mix channels: one tab per
// family of mix outputs (groups, auxes, mains, matrices), each with the
// delays of every channel of that family, and a "Mix Delay Options" menu
// for the display units and the air temperature.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/BookmarkCandidate.h"
#include "QVTQtGUIComponents/FormBase.h"

class cChannel;
class cProcessingForm;

class cMixDelayForm : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it.
    cMixDelayForm(const cControlData &controlData, cProcessingForm *processingForm, QWidget *parent);

    // Brings the tab of the current channel's family to the front.
    void ShowMixOutputTypeTab();

    // Bookmark targets of the family tabs, their paths below `prefix`.
    BookmarkCandidateList GetSubTabPositionedBookmarkCandidates(const QString &prefix) const;
    bool CanGoToBookmark(const QString &path) const;
    void GoToBookmark(const QString &path);
    QString GetCurrentFormPath() const;

    cChannel *GetChannel() const { return mChannel; }

public slots:
    void ChangeChannel(cChannel *Channel);

private:
    cChannel *mChannel = nullptr;
};
