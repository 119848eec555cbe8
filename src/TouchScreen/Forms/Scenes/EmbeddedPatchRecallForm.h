// The popup that lists and edits a scene's embedded recalls of scenes on
// other units. Today it is the empty frame the scene manager page opens:
// its recall lists and their net objects come with the embedded recall
// intermediates.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QPoint>
#include <QWidget>

class cFormBase;

class cEmbeddedPatchRecallForm : public QWidget, public cControlData
{
    Q_OBJECT
public:
    // GUI thread, all of it. Built hidden; shown on the parent's local layer.
    explicit cEmbeddedPatchRecallForm(cFormBase *parentForm);

    // The scene whose embedded recalls are edited, 0-based.
    void SetStoreSceneNumber(UWORD scene) { mStoreScene = scene; }
    UWORD GetStoreSceneNumber() const { return mStoreScene; }
    void Display();
    void Close();
    bool IsDisplaying() const { return mDisplaying; }
    // The popup owns no net objects yet.
    void DeleteNetObjects() {}

signals:
    void DisplayingState(bool Displaying);

public slots:
    // A touch outside the popup closes it.
    void ExternalCloseRequest(QPoint);

private:
    cFormBase *mParentForm;
    UWORD mStoreScene = 0xFFFF;
    bool mDisplaying = false;
};
