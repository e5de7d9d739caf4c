#pragma once

#include "frame/Api.h"
#include "framework/bars/ReBarCtrl.h"

/// A rebar that the skin paints when it is inside a skinned window. Ctrl+Tab and Ctrl+Shift+Tab move the focus from
/// the dialog in one band to the next or previous band.
///
/// The objects of the bands' windows are borrowed; the windows become the rebar's children and go with it. It sends
/// its parent only what any rebar sends.
class VELA_CONTROLS_API CTeskReBarCtrl : public CReBarCtrl
{
public:
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* dc);
    afx_msg void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    HWND BandChild(int index) const;
    /// False when the focus is not in a dialog that is a band's child.
    bool MoveFocusByBands(int step);
};
