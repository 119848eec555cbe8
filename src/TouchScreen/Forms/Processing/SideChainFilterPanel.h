// The side-chain filter panel of the compressor and gate pages: the
// source selector, the filter in/out switch, the high-pass, low-pass and
// band-pass frequency boxes, the side-chain graph and the three filter-type
// switches. Either the two shelving filters or the band-pass filter is
// active: that choice sets which box is shown, which graph band can be
// picked and which box the hardware rotary drives; the graph and the boxes
// select each other. Every control is bound once to the surface's channel
// selector lite, when the owner queues its links, so that the panel's
// bindings and graph links take their places among the owner's; the owner
// passes its own names and parameter numbers. GUI thread.
#pragma once

#include "JTNet/Core/JTNetTypes.h"
#include "QVTQtGUIComponents/StyledPanel.h"

#include <initializer_list>
#include <string>

class cChannel;
class cColouredWidget;
class cEQTypeSwitchDriverWrapper;
class cFormBase;
class cLabeledComponent;
class cParametricWidget;
class cSideChainSelectPopup;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cUserControlDriverWrapper;
class cValueWidget;

class cSideChainFilterPanel : public cStyledPanel
{
    Q_OBJECT
public:
    // What differs between the owners.
    struct sSetup
    {
        bool mCompressor = true;
        // Before every driver's name: the screen's prefix and "Comp" or
        // "Gate".
        std::string mDriverPrefix;
        // The graph's driver name.
        std::string mGraphName;
        QString mInOutName;
        UWORD mIn = 0;
        UWORD mBandPass = 0;
        UWORD mBandPassFrequency = 0;
        UWORD mHPFFrequency = 0;
        UWORD mLPFFrequency = 0;
        UWORD mHPFType = 0;
        UWORD mLPFType = 0;
    };

    // The controls bound to the lite, each to its own parameter.
    enum eBinding
    {
        BINDING_IN_OUT,
        BINDING_HPF,
        BINDING_LPF,
        BINDING_BAND_PASS,
        BINDING_HPF_TYPE,
        BINDING_LPF_TYPE,
        BINDING_BAND_PASS_TYPE
    };

    cSideChainFilterPanel(cFormBase *form, const sSetup &setup);
    ~cSideChainFilterPanel() override;

    // Queues the control's binding to its lite parameter, both ways.
    void QueueBinding(eBinding binding) const;
    void QueueBindings(std::initializer_list<eBinding> bindings) const;
    // Queues the links from the lite to the side-chain graph's driver.
    void QueueGraphLinks() const;

    // Whether the band-pass filter is the active one.
    bool IsBandPass() const;
    // Releases the hardware rotary from all three boxes.
    void ReleaseBoxes();
    // The popup follows the channel.
    void SetChannel(cChannel *channel);
    // Closes the source popup if it is open.
    void ClosePopup();

    cParametricWidget *GetGraph() const { return mGraph; }
    cValueWidget *GetHPFBox() const { return mHPF; }
    cValueWidget *GetLPFBox() const { return mLPF; }
    cValueWidget *GetBandPassBox() const { return mBandPassBox; }
    cSwitchWidget *GetLFTypeSwitch() const { return mLFType; }
    cSwitchWidget *GetBandPassTypeSwitch() const { return mBandPassType; }
    cSwitchWidget *GetHFTypeSwitch() const { return mHFType; }
    cSwitchWidget *GetInOutSwitch() const { return mInOut; }
    cSwitchWidget *GetSourceSwitch() const { return mSource; }
    cColouredWidget *GetLFCatcher() const { return mLFCatcher; }
    cColouredWidget *GetHFCatcher() const { return mHFCatcher; }
    cSideChainSelectPopup *GetPopup() const { return mPopup; }

signals:
    void RequestSideChainGraphBandSelection(UBYTE Band);
    void RequestSideChainGraphBandPassSelection();

public slots:
    void SideChainTypeChanged();
    void ExitBandPass();
    void SideChainGraphBandSelected(SBYTE Band);
    void SideChainGraphBandPassSelected();
    void SideChainGraphRepresentedTextFieldSelected(bool ConnectedToExternalControl);

private:
    void CreateControls(cFormBase *form);
    void CreateDrivers(cFormBase *form);
    void CreateGraph();
    void CreatePopup(cFormBase *form);
    std::string Name(const char *text) const;

    const sSetup mSetup;
    cLabeledComponent *mSourceComponent = nullptr;
    cLabeledComponent *mInOutComponent = nullptr;
    cSwitchWidget *mSource = nullptr;
    cSwitchWidget *mInOut = nullptr;
    cValueWidget *mHPF = nullptr;
    cValueWidget *mLPF = nullptr;
    cValueWidget *mBandPassBox = nullptr;
    cParametricWidget *mGraph = nullptr;
    cSwitchWidget *mLFType = nullptr;
    cSwitchWidget *mBandPassType = nullptr;
    cSwitchWidget *mHFType = nullptr;
    cColouredWidget *mLFCatcher = nullptr;
    cColouredWidget *mHFCatcher = nullptr;
    cSwitchControlDriverWrapper *mInOutDriver = nullptr;
    cUserControlDriverWrapper *mHPFDriver = nullptr;
    cUserControlDriverWrapper *mLPFDriver = nullptr;
    cUserControlDriverWrapper *mBandPassDriver = nullptr;
    cEQTypeSwitchDriverWrapper *mHPFTypeDriver = nullptr;
    cEQTypeSwitchDriverWrapper *mLPFTypeDriver = nullptr;
    cSwitchControlDriverWrapper *mBandPassTypeDriver = nullptr;
    cSideChainSelectPopup *mPopup = nullptr;
};
