// Arithmetic of the locator: the whole picture shrunk into the locator's window, and the frame of the visible part
// between image pixels and the window's. None of it knows a window.
#pragma once

#include "frame/Api.h"
#include "framework/Geometry.h"

/// The picture's size for an image of at least 1 x 1 pixel in a client area of that size: its longer side fills
/// the area's (at least 1), the other follows in proportion (at least 1).
CSize LocatorPictureSize(CSize image, CSize client);

/// The frame of image pixels as it lies on the picture, each edge scaled and truncated toward zero.
CRect LocatorFrameOnPicture(const CRect& frame, CSize image, CSize picture);

/// The frame on the picture moved so that its centre is at the point, kept inside the picture.
CRect LocatorFrameAt(CPoint point, CSize frameSize, const CRect& picture);

/// A frame dragged to `onPicture` (picture coordinates) back in image pixels: its corner scaled back and rounded to
/// the nearest pixel, its size that of `frame`, and then kept inside the image. A frame against the picture's right
/// or bottom edge ends at the image's.
CRect LocatorFrameInImage(const CRect& frame, const CRect& onPicture, CSize image, CSize picture);
