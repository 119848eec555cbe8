// A small field for choosing one scene: the labelled value box "Scene
// Number" (1 to 500), the chosen scene's name beside it and a status icon.
// The embedding form reads and sets the choice as a scene index (0 to 499)
// and hears of every change; a surface rotary can drive the box through the
// field's own driver. GUI thread, all of it.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/ControlData.h"

#include <QWidget>

class cImageWidget;
class cLabeledComponent;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

class cSceneSelectForm : public QWidget, public cControlData
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 283;
    static constexpr int HEIGHT = 85;
    static constexpr UWORD FIRST_NUMBER = 1;
    static constexpr UWORD LAST_NUMBER = 500;

    // Builds the field; the driver follows in Init.
    cSceneSelectForm(const cControlData &controlData, QWidget *parent);
    ~cSceneSelectForm() override;

    // Once, before use: names the field and makes its driver
    // "<prefix><name> Scene Number Driver".
    void Init(const QString &name);

    // The chosen scene, 0 to 499.
    UWORD GetSceneIndex() const;
    // Posted to the driver; the change comes back through ValueChanged.
    void SetSceneIndex(UWORD index);

    cUserControlDriverWrapper *DriverWrapper() const { return mWrapper; }
    cValueWidget *SceneNumberEdit() const { return mSceneNumberEdit; }
    cTextDisplay *SceneNameLabel() const { return mSceneNameLabel; }

signals:
    void SceneIndexChanged(UWORD Index);
    // For embedding forms; the field itself sends neither.
    void SelectionValidityChanged(bool Valid);
    void FormControlsChanged();

public slots:
    void ValueChanged();
    void MixerConfigurationChanged();

private:
    cLabeledComponent *mSceneNumberCompenent = nullptr;
    cValueWidget *mSceneNumberEdit = nullptr;
    cTextDisplay *mSceneNameLabel = nullptr;
    cImageWidget *mValidImage = nullptr;
    cUserControlDriverWrapper *mWrapper = nullptr;
};
