#pragma once

#include "framework/Dialog.h"
#include "numedit/sliders/GangedSliderCtrl.h"

#include <array>

/// A ganged slider whose position is a gamma in hundredths, and whose text is that gamma with two decimals.
class VELA_CONTROLS_API CMGSliderCtrl : public CGangedSliderCtrl
{
public:
    BOOL FromEdit(CString& text, int* position) override;
    void ToEdit(CString& text, int position) override;
};

/// Lets the user find the monitor's gamma, 0.25 to 5.00 for each of red, green and blue, by matching a solid patch to
/// the dithered field around it. Set the three gammas, call DoModal, and read them back when it returns IDOK.
class VELA_CONTROLS_API CMonitorGammaDlg : public CDialog
{
public:
    explicit CMonitorGammaDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

    /// Whether the three move together.
    int m_linked = FALSE;
    double m_blueGamma = 0;
    double m_greenGamma = 0;
    double m_redGamma = 0;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

    afx_msg void OnPaint();
    afx_msg void OnHScroll(UINT code, UINT position, CWnd* bar);
    afx_msg void OnChangeBlueedit();
    afx_msg void OnChangeGreenedit();
    afx_msg void OnChangeRededit();
    afx_msg void OnLink();
    afx_msg void OnReset();

    DECLARE_MESSAGE_MAP()

private:
    struct SChannel
    {
        int sliderId;
        int editId;
        double& gamma;
        CEdit edit{};
        CMGSliderCtrl slider{};
    };

    std::array<SChannel*, 3> Channels() { return {&m_red, &m_green, &m_blue}; }
    void TakeTypedGamma(SChannel& channel);
    void ApplyLink();
    CRect PreviewFrame() const;

    SChannel m_red;
    SChannel m_green;
    SChannel m_blue;
};
