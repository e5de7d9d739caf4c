// What a dialog with previews paints around its controls.
#pragma once

#include <windows.h>

/// A group box draws only its frame and title: the dialog paints what lies inside it.
bool IsGroupBox(HWND window);

/// Takes the visible controls of the dialog out of the region, in client coordinates, but for group boxes, so that
/// filling it paints under none of them.
void CutOutControls(HWND dialog, HRGN region);
