#pragma once

#include "framework/Controls.h"

/// The skin's combo box outside a skinned layout: the system's look, with the class that the skin's windows share.
class VELA_PLATFORM_API CXComboBox : public CComboBox
{
    DECLARE_DYNAMIC(CXComboBox)
};
