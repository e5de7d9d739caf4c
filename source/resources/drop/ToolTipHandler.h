#pragma once

#include "frame/Api.h"
#include "framework/CommonControls.h"

/// Gives the controls of a dialog tool tips from the language library: the string with a control's id, or the part
/// after its last line feed ("prompt\ntip"). Mixed into a dialog, which relays its messages to the tip control.
class VELA_CONTROLS_API CToolTipHandler
{
public:
    /// Makes the tip control for `parent` when there is none yet, then a tool for each child with a text. Ids below 8
    /// and ID_HELP have none. Answers the number of tools added.
    int AddControlToolTips(CWnd* parent);

protected:
    CToolTipCtrl m_toolTips;
};
