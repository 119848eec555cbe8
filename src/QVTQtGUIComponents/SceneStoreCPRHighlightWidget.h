// The copy/paste/reset highlight over the scenes screen's store control: it
// offers the reset (the undo of the last store) only after a store, and
// hides again once that store was undone, a scene was deleted or a show was
// recalled. GUI thread.
#pragma once

#include "QVTQtGUIComponents/CPRHighlightWidget.h"

class cSceneStoreCPRHighlightWidget : public cCPRHighlightWidget
{
public:
    explicit cSceneStoreCPRHighlightWidget(QWidget *parent);
    ~cSceneStoreCPRHighlightWidget() override;

    bool IsSceneStored() const { return mSceneStored; }
    void SceneStoring();
    void SceneUndoStoreSlot();
    void SceneDeleteSlot();
    void ShowRecalled();

protected:
    bool CanShow() const override { return mSceneStored; }

private:
    void Forget();

    bool mSceneStored = false;
};
