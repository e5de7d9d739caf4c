#pragma once

#include "framework/Controls.h"

/// The system's rebar. The bands' child windows are the caller's; the rebar only places them. Its parent hears what
/// the system sends, such as RBN_HEIGHTCHANGE.
class VELA_PLATFORM_API CReBarCtrl : public CSystemControl
{
    DECLARE_DYNAMIC(CReBarCtrl)

public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetBandCount() const { return Ask(RB_GETBANDCOUNT); }
    /// Both fill in the record's size. Index -1 appends.
    bool GetBandInfo(int index, REBARBANDINFO* band) const { return AskAboutBand(RB_GETBANDINFO, index, band); }
    bool InsertBand(int index, REBARBANDINFO* band) { return AskAboutBand(RB_INSERTBAND, index, band); }

private:
    bool AskAboutBand(UINT message, int index, REBARBANDINFO* band) const;
};
