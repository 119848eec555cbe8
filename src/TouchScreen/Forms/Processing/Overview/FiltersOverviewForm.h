// The selected input's high- and low-pass filters on the input overview
// page: a small filter graph and the two cut-off frequencies. It keeps no
// channel: the surface's channel selector lite, which follows the
// selection, feeds all of it. Read-only: a press goes to the page. GUI
// thread.
#pragma once

#include "QVTQtGUIComponents/ControlData.h"

#include <QString>
#include <QWidget>

class cCPRHighlightWidget;
class cListenHighlightWidget;
class cParametricWidget;
class cStyledPanel;
class cUserControlDriverWrapper;
class cValueWidget;

class cFiltersOverviewForm : public QWidget, public cControlData
{
    Q_OBJECT
public:
    cFiltersOverviewForm(const cControlData &controlData, QWidget *parent);
    ~cFiltersOverviewForm() override;

    void Init(const QString &name, const QString &title);

    cStyledPanel *GetPanel() const { return mPanel; }
    cParametricWidget *GetGraph() const { return mGraph; }
    cValueWidget *GetHPFValue() const { return mHPFValue; }
    cValueWidget *GetLPFValue() const { return mLPFValue; }
    cUserControlDriverWrapper *GetHPFDriver() const { return mHPFDriver; }
    cUserControlDriverWrapper *GetLPFDriver() const { return mLPFDriver; }
    cCPRHighlightWidget *GetHPFCopyPaste() const { return mHPFCopyPaste; }
    cCPRHighlightWidget *GetLPFCopyPaste() const { return mLPFCopyPaste; }
    cListenHighlightWidget *GetHPFListen() const { return mHPFListen; }
    cListenHighlightWidget *GetLPFListen() const { return mLPFListen; }

private:
    void CreateUI(const QString &name, const QString &title);
    void CreateStaticAssignments();

    cStyledPanel *mPanel = nullptr;
    cParametricWidget *mGraph = nullptr;
    cValueWidget *mHPFValue = nullptr;
    cValueWidget *mLPFValue = nullptr;
    cUserControlDriverWrapper *mHPFDriver = nullptr;
    cUserControlDriverWrapper *mLPFDriver = nullptr;
    cCPRHighlightWidget *mHPFCopyPaste = nullptr;
    cCPRHighlightWidget *mLPFCopyPaste = nullptr;
    cListenHighlightWidget *mHPFListen = nullptr;
    cListenHighlightWidget *mLPFListen = nullptr;
};
