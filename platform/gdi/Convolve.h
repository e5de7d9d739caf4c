// Filtering an image through a small matrix of weights.
#pragma once

#include "gdi/RowIterator.h"

#include <vector>

/// Numbers of the predefined matrices.
enum EQConvolveMatrix
{
    /// Restores the edges that shrinking a picture softens: a mild sharpening.
    kConvolveSharpenAfterShrink = 10,
};

/// How pixels beyond the image's edges are taken.
enum EQConvolveEdge
{
    kConvolveEdgeBlack = 0,
    kConvolveEdgeRepeat = 1, ///< the nearest edge pixel
};

/// Which samples are filtered; the others are copied.
enum EQConvolveChannels : UINT
{
    kConvolveAlpha = 1,
    kConvolveColour = 2, ///< red, green and blue
    kConvolveGrey = 4,
};

/// A predefined matrix: its weights row by row, its size, the position of the pixel that it writes, and the divisor
/// and bias of the weighted sum. False, with nothing written, for an unknown number.
VELA_PLATFORM_API bool QGDI_ConvolveMatrixGetMatrix(int matrix, const int** weights, int* width, int* height,
                                                    int* centreX, int* centreY, int* divisor, int* bias);

/// Writes each sample as the weighted sum of its neighbourhood, divided and biased. A change smaller than the
/// threshold, a fraction of full scale, is dropped, so that flat areas keep their noise-free look. Images of 8 bits a
/// sample are filtered; others, and palette images, are copied unchanged.
class VELA_PLATFORM_API CIoConvolveMatrix
{
public:
    CIoConvolveMatrix(const int* weights, int width, int height, int centreX, int centreY, int divisor, int bias,
                      EQConvolveEdge edge, UINT channels, double threshold);

    /// The destination gets new pixels; it may be the source. Fails with kTeskBadArgument for an empty source or
    /// matrix, and kTeskOutOfMemory.
    CErrorAutoThrow Apply(const CRowIteratorBands& source, CRowIteratorBands& destination) const;

private:
    std::vector<int> m_weights;
    int m_width;
    int m_height;
    int m_centreX;
    int m_centreY;
    int m_divisor;
    int m_bias;
    EQConvolveEdge m_edge;
    UINT m_channels;
    int m_threshold; ///< in sample units
};
