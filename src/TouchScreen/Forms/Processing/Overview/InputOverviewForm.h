// The "Overview" page of the processing screen for input channels: the
// channel's processing at a glance, each block a read-only panel whose
// press opens the block's own page, and the channel library button.
#pragma once

#include "QVTQtGUIComponents/FormBase.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewPageParts.h"

#include <map>

class cCompressorOverviewForm;
class cDelayOverviewForm;
class cFiltersOverviewForm;
class cGateOverviewForm;
class cInsertOverviewForm;
class cLibraryForm;
class cPEQOverviewForm;
class cPreampOverviewForm;
class cProcessingForm;
class cSwitchWidget;

class cInputOverviewForm : public cFormBase
{
    Q_OBJECT
public:
    // GUI thread, all of it. The processing form takes the page's tab
    // requests.
    cInputOverviewForm(const cControlData &controlData, cProcessingForm *processingForm, QWidget *parent);
    ~cInputOverviewForm() override;

    cProcessingForm *GetProcessingForm() const { return mProcessingForm; }
    cPreampOverviewForm *GetPreamp() const { return mPreamp; }
    cFiltersOverviewForm *GetFilters() const { return mFilters; }
    cGateOverviewForm *GetGate() const { return mGate; }
    cPEQOverviewForm *GetPEQ() const { return mPEQ; }
    cCompressorOverviewForm *GetCompressor() const { return mCompressor; }
    cInsertOverviewForm *GetInsertA() const { return mInsertA; }
    cInsertOverviewForm *GetInsertB() const { return mInsertB; }
    cDelayOverviewForm *GetDelay() const { return mDelay; }
    cSwitchWidget *GetLibraryButton() const { return mLibraryButton; }
    cLibraryForm *GetLibrary() const { return mLibrary; }

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void LibraryButtonPressed();

private:
    cProcessingForm *mProcessingForm;
    cPreampOverviewForm *mPreamp = nullptr;
    cFiltersOverviewForm *mFilters = nullptr;
    cGateOverviewForm *mGate = nullptr;
    cPEQOverviewForm *mPEQ = nullptr;
    cCompressorOverviewForm *mCompressor = nullptr;
    cInsertOverviewForm *mInsertA = nullptr;
    cInsertOverviewForm *mInsertB = nullptr;
    cDelayOverviewForm *mDelay = nullptr;
    cSwitchWidget *mLibraryButton = nullptr;
    cLibraryForm *mLibrary = nullptr;
    std::map<const QObject *, OverviewPageParts::tTabRequest> mRequests;
};
