#pragma once

#include "framework/Wnd.h"

/// The window that an effect dialog lays over its preview, in which its on-canvas controls are drawn. Controls that
/// it covers have it repainted after they paint themselves.
class CClearContainer : public CWnd
{
};
