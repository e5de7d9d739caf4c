#pragma once

#include <windows.h>

#include <memory>

class CXToolbarImage;

/// Loads a PNG picture of the module into the image, or a bitmap of that id when there is no PNG.
void LoadPanelPicture(CXToolbarImage& image, HINSTANCE module, UINT id);
/// Loads a PNG picture of the language library into the image, which is made when missing.
void LoadPanelPicture(std::unique_ptr<CXToolbarImage>& image, UINT id);
/// A copy of the image, or none for null.
void CopyPanelPicture(std::unique_ptr<CXToolbarImage>& image, CXToolbarImage* from);
