// A small rasteriser that writes anti-aliased coverage (0 to 255) into an 8-bit image.
//
// Paths are the vector canvas's outlines: each polyline is a contour whose consecutive points are joined; a closed
// polyline is joined back to its first point as well. Shapes are filled by the non-zero winding rule on a grid of
// sub-pixels, and each covered sub-pixel is spread over the four pixels around it by a cone of one pixel's radius
// that is centred on each pixel's top-left corner. Rows count upwards: path row y lands in image row
// height - 1 - y. Whatever falls outside the image is clipped; the pixels inside get the same bytes as in a larger
// image. A path holds its points in single precision: each coordinate counts as the float nearest to it.
#pragma once

#include "frame/Api.h"
#include "gdi/RowIterator.h"
#include "gdi/canvas/Outline.h"

#include <vector>

/// Sub-pixels per pixel side are 2^shift; the ellipse uses this one.
constexpr UINT kEllipseSubPixelShift = 2;
/// The finest grid that the fill takes.
constexpr UINT kLargestSubPixelShift = 6;

/// Draws the ellipse inscribed in the rectangle, filled or as an outline of the pen width (below 1.0 taken as 1.0).
/// A pen of 1.0 gives a one-pixel line with square ends; a wider pen a band between two contours, or the filled
/// ellipse when the band would leave no hole. The image must be an 8-bit image: else kTeskBadArgument.
CErrorAutoThrow AntiAliasEllipse(CRowIterator& image, const RECT& rect, bool filled, double width);

/// Fills the path, or draws it as a one-pixel outline with square ends. kTeskBadArgument for an image that holds no
/// picture or is not 8-bit, a grid finer than kLargestSubPixelShift, or a coordinate that is not a number or lies
/// more than kLargestCoordinate from the image.
CErrorAutoThrow AntiAliasPolygon(CRowIterator& image, const Outline& path, bool filled,
                                 UINT shift = kEllipseSubPixelShift);

/// The scan-line fill of AntiAliasPolygon.
CErrorAutoThrow AntiAliasFillPolygon(CRowIterator& image, const Outline& path, UINT shift);

/// How far outside the image, in pixels, a point may lie.
constexpr double kLargestCoordinate = 1 << 20;

/// The contours that the ellipse's outline or fill consists of: the outer one from its top point through its point
/// of largest x, its bottom point and its point of smallest x back to the top; for a band, the inner one after it,
/// the other way round. Each contour repeats its first point at the end.
Outline EllipsePath(const RECT& rect, bool filled, double width);

/// One closed contour for each polyline of two points or more: along the right side of the pen, round the end, back
/// along the left side and round the start. Each end is squared off half a pixel beyond its point.
Outline WidenOutline(const Outline& path, double width);

/// n x n cone weights for the offsets 0 .. n - 1 in both directions, each 1 - distance / radius inside the radius,
/// divided by the total over the offsets 1 - n .. n - 1 in both directions; entry i * n + j is offset (i, j).
std::vector<double> BuildDiskKernel(int n, double radius);
