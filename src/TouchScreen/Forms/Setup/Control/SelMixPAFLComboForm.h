// The option of a "Sel Mix PAFL Scene" soft key: which combination it
// toggles and an optional scene. The scene list's row 0 is "No Scene", rows
// 1 to 500 are scenes 1 to 500. GUI thread.
#pragma once

#include "Constants/SetupFunctionLists.h"
#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QString>
#include <QWidget>

class cFormBase;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cSceneListSelectionWidget;

class cSelMixPAFLComboForm : public QWidget, public cControlData
{
    Q_OBJECT
public:
    static constexpr UWORD NO_SCENE = 0xFFFF;
    static constexpr UWORD NUMBER_OF_SCENES = 500;

    // The form (not null) hosts the lists' drop-downs and gives its control
    // data.
    cSelMixPAFLComboForm(cFormBase *form, const QString &prefix, QWidget *parent);

    void SetSelectedComboType(ePAFLComboType type);
    ePAFLComboType GetSelectedComboType() const;
    // Scene 1 to 500 by its row; anything else selects "No Scene".
    void SetSelectedScene(UWORD scene);
    // The row, or NO_SCENE for "No Scene".
    UWORD GetSelectedScene() const;
    void Reset();
    void UpdateAllowedScenes();

    cListSelectionWidget *GetTypeSelect() const { return mTypeSelect; }
    cSceneListSelectionWidget *GetSceneSelect() const { return mSceneSelect; }

signals:
    void PAFLComboTypeChanged(ePAFLComboType Type);
    void FormControlsChanged();

public slots:
    void SelectedTypeChanged(int Row);

private:
    cLabeledComponent *mTypeSelectComponent = nullptr;
    cListSelectionWidget *mTypeSelect = nullptr;
    cLabeledComponent *mSceneSelectComponent = nullptr;
    cSceneListSelectionWidget *mSceneSelect = nullptr;
    cListboxControlDriverWrapper *mTypeDriver = nullptr;
    cListboxControlDriverWrapper *mSceneDriver = nullptr;
    UWORD mAllowedFirst = 0;
    UWORD mAllowedLast = NUMBER_OF_SCENES;
};
