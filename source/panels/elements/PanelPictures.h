#pragma once

#include <windows.h>

#include <memory>

class CXToolbarImage;

/// Loads a PNG picture of the language library into the image, which is made when missing.
void LoadPanelPicture(std::unique_ptr<CXToolbarImage>& image, UINT id);
/// A copy of the image, or none for null.
void CopyPanelPicture(std::unique_ptr<CXToolbarImage>& image, CXToolbarImage* from);
