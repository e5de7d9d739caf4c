#pragma once

#include "containers/hosted/HostedButton.h"

/// The hosted button of control type 7: a layer's group number, or none (-1), with a small picture and the number
/// or a label beside it. A left click or the space bar steps the group forward through -1, smallest, ..., largest,
/// -1; a right click steps it back. Each step is sent as WM_CONTAINER_CHANGE with the new group, after the click
/// code of the click. The limits and the label are shared by all such buttons. The bitmaps are borrowed; the
/// toolbar images are the button's.
class VELA_CONTROLS_API CHostedLayerGroupButton : public CHostedButton
{
public:
    /// Before the host defines them, groups run from 1 to 10 and the label is empty.
    static constexpr int kDefaultSmallestGroup = 1;
    static constexpr int kDefaultLargestGroup = 10;
    static constexpr int kNoGroup = -1;

    CHostedLayerGroupButton(CScrollContainer* container, CRect& rect);

    /// Buttons already drawn are not repainted.
    static void DefineGroupLimits(const CString& label, int smallest, int largest);
    /// An id without a string keeps the previous label.
    static void DefineGroupLimits(int labelStringId, int smallest, int largest);

    /// -1 or a group within the limits; false for any other, with nothing changed. Sends nothing.
    bool SetGroup(int group);
    int GetGroup() const { return m_nGroup; }
    void SetBitmapPtrs(CBitmap* noGroup, CBitmap* group);
    bool LoadToolbarImage(HINSTANCE module, UINT noGroupId, UINT groupId);
    bool IsEmpty() const;

    void Draw(CDC* dc, bool highlighted) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnKeyUp(UINT key, UINT repeat, UINT flags) override;
    void OnRButtonUp(UINT flags, CPoint point) override;

private:
    static int sm_nSmallestGroup;
    static int sm_nLargestGroup;
    static CString sm_strNoGroupLabel;

    void StepForward();
    void StepBack();
    /// Steps forward when the button's own handler toggled the value, and tells of the new group.
    void StepIfToggled(EButtonState before, UINT flags);
    void NotifyGroup(UINT flags);
    CRect DrawPicture(CDC& dc, const CRect& area) const;

    int m_nFillColor = COLOR_BTNFACE;
    CBitmap* m_pNoGroupBitmap = nullptr;
    CBitmap* m_pGroupBitmap = nullptr;
    CToolbarImagePair m_images;
    int m_nGroup = kNoGroup;
};
