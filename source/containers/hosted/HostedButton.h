#pragma once

#include "containers/hosted/HostedParts.h"

#include <memory>
#include <optional>

/// The value of a hosted button: released or pushed.
enum EButtonState : int
{
    kButtonOff = 0,
    kButtonOn = 1,
};

/// How a hosted button looks while the pointer is away.
enum EButtonStyle : int
{
    kButtonStyleBordered = 0, ///< raised also when idle
    kButtonStyleFlat = 1,     ///< no border when idle
    kButtonStyleBare = 2,     ///< as flat, and no background fill
};

/// The abstract hosted push and toggle button: its value, look, and mouse and keyboard behaviour. A completed left
/// click (press and release over the button) or the space bar toggles the value; the right button never does.
/// Sends ContainerClick::kLeftDown (flags 0) at a left press, kLeftUp after a completed left click and kRightUp
/// after a completed right click, with the mouse flags. The capture taken at a press lasts while the pointer stays
/// over the button after the release, and ends when it leaves with the button up.
class VELA_CONTROLS_API CHostedButton : public CHostedControl
{
public:
    CHostedButton(CScrollContainer* container, CRect& rect);

    /// Toggles without notifying; returns the new value.
    EButtonState Click();
    EButtonState GetValue() const { return m_eValue; }
    /// Stores the value unchecked, without notifying.
    void SetValue(EButtonState value);
    void SetButtonStyle(bool pushedInLook, EButtonStyle style);

    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnRButtonUp(UINT flags, CPoint point) override;
    void OnMouseLeave() override;
    void CaptureLost() override;
    UINT OnGetDlgCode() override { return DLGC_BUTTON; }
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnKeyUp(UINT key, UINT repeat, UINT flags) override;

protected:
    enum class EBorder
    {
        None,
        Raised,
        Sunken,
    };

    /// The border of a button that is hot, pressed or shows its pushed-in value; empty for an idle one, whose
    /// border is the subclass's to choose by style.
    std::optional<EBorder> ActiveBorder() const;
    static void DrawBorder(CDC& dc, const CRect& rect, EBorder border, COLORREF light, COLORREF dark);
    /// Ends the capture that the button took at a press.
    void GiveBackCapture();
    /// The right button's release, less the notification: true when it completed a right click.
    bool EndRightClick(CPoint point);

    EButtonState m_eValue = kButtonOff;
    EButtonStyle m_eStyle = kButtonStyleFlat;
    bool m_bPushedInLook = false;
    bool m_bPressed = false;
    bool m_bCaptured = false;
    bool m_bHot = false;
    bool m_bRightPressed = false;

private:
    /// Takes the capture and hotness for a press at the point.
    void TakeCaptureAt(CPoint point);
    void Toggle();
};

/// The hosted button of control type 6: one of two bitmaps, or of two toolbar images, chosen by its value, over an
/// optional background. Tells its container's notify window of every value that a click or the space bar gives
/// with WM_CONTAINER_CHANGE. Bitmaps from SetBitmaps are the button's; those from SetBitmapPtrs and
/// SetHilitedBitmapPtrs stay the caller's and must outlive it or be replaced first. A copy loads its own bitmaps
/// and images where the source owned them.
class VELA_CONTROLS_API CHostedBitmapButton : public CHostedButton
{
public:
    CHostedBitmapButton(CScrollContainer* container, CRect& rect);
    CHostedBitmapButton(const CHostedBitmapButton& other);
    CHostedBitmapButton& operator=(const CHostedBitmapButton& other);
    ~CHostedBitmapButton() override;

    /// Loads two bitmaps of the current resource module in the system's colours. On failure the button has none.
    bool SetBitmaps(int offId, int onId);
    /// Borrowed bitmaps, null allowed. The button forgets the ids, so that a colour change loads nothing.
    void SetBitmapPtrs(CBitmap* off, CBitmap* on);
    void SetHilitedBitmapPtrs(CBitmap* off, CBitmap* on);
    /// A system colour index. No repaint.
    void SetFillType(int colourIndex) { m_nFillColor = colourIndex; }
    /// Loads both pictures, light grey clear, unless one is there. After a failure there are none.
    bool LoadToolbarImage(HINSTANCE module, UINT offId, UINT onId);
    /// Repaints shadow grey, face grey and white in the button's colours for them.
    bool MapTo3dColors(CBitmap* bitmap);
    bool IsEmpty() const;

    void Draw(CDC* dc, bool highlighted) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnKeyUp(UINT key, UINT repeat, UINT flags) override;
    void OnSysColorChange() override;

private:
    void FreeOwnedBitmaps();
    void CopyLookFrom(const CHostedBitmapButton& other);
    void DrawToolbarLook(CDC& dc);
    void DrawBitmapLook(CDC& dc, bool highlighted);
    EBorder IdleBorder() const { return m_eStyle == kButtonStyleBordered ? EBorder::Raised : EBorder::None; }
    void NotifyIfChanged(EButtonState before, UINT flags);

    int m_nFillColor = COLOR_BTNFACE;
    int m_nOffBitmapId = 0;
    CBitmap* m_pOffBitmap = nullptr;
    int m_nOnBitmapId = 0;
    CBitmap* m_pOnBitmap = nullptr;
    CBitmap* m_pOffHiliteBitmap = nullptr;
    CBitmap* m_pOnHiliteBitmap = nullptr;
    CToolbarImagePair m_images;
    /// What SetBitmaps loaded, which the two pointers above then show.
    std::unique_ptr<CBitmap> m_ownedOffBitmap;
    std::unique_ptr<CBitmap> m_ownedOnBitmap;
};
