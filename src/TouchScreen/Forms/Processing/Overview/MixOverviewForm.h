// The "Overview" page of the processing screen for mix channels: the
// channel's processing at a glance, each block a read-only panel whose
// press opens the block's own page, and the channel library button.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewPageParts.h"

#include <map>

class cCompressorOverviewForm;
class cDelayOverviewForm;
class cGEQOverviewForm;
class cInsertOverviewForm;
class cLibraryForm;
class cPEQOverviewForm;
class cPreampOverviewForm;
class cProcessingForm;
class cSwitchWidget;

class cMixOverviewForm : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it. The processing form takes the page's tab
    // requests.
    cMixOverviewForm(const cControlData &controlData, cProcessingForm *processingForm, QWidget *parent);
    ~cMixOverviewForm() override;

    cProcessingForm *GetProcessingForm() const { return mProcessingForm; }
    cPreampOverviewForm *GetExternalInput() const { return mExternalInput; }
    cPEQOverviewForm *GetPEQ() const { return mPEQ; }
    cGEQOverviewForm *GetGEQ() const { return mGEQ; }
    cCompressorOverviewForm *GetCompressor() const { return mCompressor; }
    cInsertOverviewForm *GetInsert() const { return mInsert; }
    cDelayOverviewForm *GetDelay() const { return mDelay; }
    cSwitchWidget *GetLibraryButton() const { return mLibraryButton; }
    cLibraryForm *GetLibrary() const { return mLibrary; }

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void LibraryButtonPressed();

private:
    cProcessingForm *mProcessingForm;
    cPreampOverviewForm *mExternalInput = nullptr;
    cPEQOverviewForm *mPEQ = nullptr;
    cGEQOverviewForm *mGEQ = nullptr;
    cCompressorOverviewForm *mCompressor = nullptr;
    cInsertOverviewForm *mInsert = nullptr;
    cDelayOverviewForm *mDelay = nullptr;
    cSwitchWidget *mLibraryButton = nullptr;
    cLibraryForm *mLibrary = nullptr;
    std::map<const QObject *, OverviewPageParts::tTabRequest> mRequests;
};
