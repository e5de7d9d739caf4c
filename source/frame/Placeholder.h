#pragma once

#include "framework/Wnd.h"

#include <optional>

/// What is left of a dialog template's placeholder after a control has removed it to take its place:
///
///     const auto place = SPlaceholder::Remove(parent, id);
///     return place && place->Fill(*this, WS_VISIBLE | WS_TABSTOP);
struct SPlaceholder
{
    enum class EExtent
    {
        ClientArea,
        WholeWindow
    };

    /// Destroys the parent's child with that id. Nothing for a null parent or a missing child.
    static std::optional<SPlaceholder> Remove(CWnd* parent, UINT id, EExtent extent = EExtent::ClientArea);

    /// Creates a control's window with the placeholder's rectangle, id and place in the tab order.
    bool Fill(CWnd& control, DWORD style, const wchar_t* className = nullptr, DWORD exStyle = 0) const;
    /// Only the place in the tab order, for a control that creates its window in another way.
    void GiveZOrderTo(CWnd& control) const;

    CWnd* parent;
    UINT id;
    CRect rect; ///< in the parent's client coordinates
    HWND previous;
    HFONT font;
};
