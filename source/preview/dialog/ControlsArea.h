// What a dialog with previews paints around its controls.
#pragma once

#include <windows.h>

/// A group box draws only its frame and title: the dialog paints what lies inside it.
bool IsGroupBox(HWND window);

/// Takes the visible controls of the dialog out of the region, in client coordinates, but for group boxes, so that
/// filling it paints under none of them. A hidden control paints nothing, so its place stays in the region: left out,
/// it would keep whatever the screen showed there before.
void CutOutControls(HWND dialog, HRGN region);
