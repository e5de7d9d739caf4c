#pragma once

#include "framework/Geometry.h"
#include "framework/String.h"

#include <cstddef>
#include <vector>

/// An editable copy of a dialog template, classic or extended.
class VELA_PLATFORM_API CDialogTemplate
{
public:
    explicit CDialogTemplate(const DLGTEMPLATE* source);

    /// Valid until the next change.
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(m_bytes.data()); }

    DWORD GetStyle() const;
    void SetStyle(DWORD style);
    /// Takes frame and caption away, and lets the Tab key pass through from the parent.
    void ConvertToHiddenChild();
    /// In dialog units.
    CRect GetRect() const;
    void SetPosition(CPoint position);
    CString GetTitle() const;
    /// False for a template without a font, which SetFont leaves as it is.
    bool GetFont(CString& face, WORD& pointSize) const;
    void SetFont(const CString& face, WORD pointSize);
    /// The face and size of the system's default interface font.
    void SetSystemFont();

private:
    std::vector<std::byte> m_bytes;
};
