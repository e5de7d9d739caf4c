#pragma once

#include "framework/MFCButton.h"
#include "numedit/field/QneSlider.h"
#include "xui/ControlStyle.h"

#include <memory>

/// The arrow button of a numeric field. Its pop-up slider is open for as long as the mouse button is held.
class CQneButton : public CMFCButton
{
    DECLARE_DYNCREATE(CQneButton)

public:
    enum EFaceState : int
    {
        kNormal = 1,
        kHot = 2,
        kPushed = 3,
        kDisabled = 4,
    };

    void SetUIStyle(XUIControlStyle style) { m_style = style; }
    void SetPainter(VQnePainter* painter) { m_painter = painter; }
    VQnePainter* GetPainter() const { return m_painter; }
    /// Null while none is open.
    CQneSlider* GetSlider() const { return m_slider.get(); }

    void DrawItem(DRAWITEMSTRUCT* item) override;
    virtual void DrawButtonFace(HDC target, int state, const RECT* rect);

protected:
    virtual bool IsRestyled() const { return m_style != XUIControlStyle::Classic; }

    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT flags, CPoint point) { OnLButtonDown(flags, point); }
    afx_msg void OnMouseMove(UINT flags, CPoint point);
    afx_msg void OnMouseLeave();
    afx_msg void OnCaptureChanged(CWnd* gaining);
    afx_msg void OnSetFocus(CWnd* previous);
    afx_msg void OnKillFocus(CWnd* next);
    afx_msg void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    void SetHot(bool hot);
    void SetPushed(bool pushed);
    CRect PlaceSlider(CQNumEdit& field, CPoint press) const;

    std::unique_ptr<CQneSlider> m_slider;
    VQnePainter* m_painter = nullptr;
    XUIControlStyle m_style = XUIControlStyle::Classic;
    bool m_pushed = false;
    bool m_hot = false;
};

/// Has the restyled look whatever the style.
class CQneButtonEx : public CQneButton
{
    DECLARE_DYNCREATE(CQneButtonEx)

protected:
    bool IsRestyled() const override { return true; }
};
