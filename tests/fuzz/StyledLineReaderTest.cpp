// Line styles of the editor's resources, read and drawn as the styled-line picker's thumbnails are.
#include "gallery/host/SampleLineStyle.h"
#include "gdi/RowIterator.h"
#include "resources/lines/StyledLineDesc.h"
#include "tests/fuzz/FuzzRun.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
enum EStyleFlags : BYTE
{
    kHasSeparateCaps = 1,
    kSeparateCaps = 2,
    kHasDashes = 4,
    kAnnouncesDashes = 8,
    kFirstCapFlag = 16, ///< and the next three bits for the other cap positions
};
constexpr double kThumbnailWidth = 120;
constexpr double kThumbnailHeight = 24;

/// Hands out the values of a line style's description in order; what is missing reads as nothing.
class CDescriptionReader
{
public:
    explicit CDescriptionReader(std::span<const BYTE> bytes) : m_bytes(bytes) {}

    template <class T>
    T Read(T fallback = {})
    {
        if (m_bytes.size() < sizeof(T))
        {
            m_bytes = {};
            return fallback;
        }
        T value;
        std::memcpy(&value, m_bytes.data(), sizeof value);
        m_bytes = m_bytes.subspan(sizeof value);
        return value;
    }

    CString ReadName()
    {
        const size_t announced = Read<BYTE>();
        const size_t length = std::min(announced, m_bytes.size());
        const std::string name(reinterpret_cast<const char*>(m_bytes.data()), length);
        m_bytes = m_bytes.subspan(length);
        return CString::FromUtf8(name);
    }

private:
    std::span<const BYTE> m_bytes;
};

/// The line style that a description gives the sample host's objects: a byte of flags, the stroke width, the caps
/// that the flags name (each a counted name and two scales), the dashes (a count and the values) and the number of
/// dashes that the pattern claims to have, all little-endian.
struct SDescribedStyle
{
    SSampleLineStyle style;
    double strokeWidth = 1.0;
};

SDescribedStyle Describe(std::span<const BYTE> input)
{
    CDescriptionReader reader(input);
    SDescribedStyle described;
    SSampleLineStyle& style = described.style;
    const auto flags = reader.Read<BYTE>();
    described.strokeWidth = reader.Read<double>(1.0);
    if (flags & kHasSeparateCaps)
        style.separateCaps = (flags & kSeparateCaps) != 0;
    for (size_t position = 0; position < style.caps.size(); ++position)
    {
        if (!(flags & (kFirstCapFlag << position)))
            continue;
        SSampleCap cap;
        cap.name = reader.ReadName();
        cap.xScale = reader.Read<double>(1.0);
        cap.yScale = reader.Read<double>(1.0);
        style.caps[position] = cap;
    }
    if (flags & kHasDashes)
    {
        std::vector<double> dashes(reader.Read<BYTE>());
        for (double& dash : dashes)
            dash = reader.Read<double>();
        style.dashes = dashes;
    }
    if (flags & kAnnouncesDashes)
        style.announcedDashes = reader.Read<int>();
    return described;
}

TEST_F(Fuzz, styled_line)
{
    const auto seeds = LoadCorpus(L"styled_line");
    RunFuzz({"styled_line", seeds, [](std::span<const BYTE> input) {
                 const SDescribedStyle described = Describe(input);
                 const CComPtr<CSampleAttributeHolder> lineStyle = MakeSampleLineStyle(described.style);
                 SStyledLineDesc line(nullptr);
                 line.Reset();
                 const bool read = line.ReadStyledLine(lineStyle, described.strokeWidth);
                 EXPECT_EQ(line.m_dashCount % 2, 0);
                 EXPECT_EQ(line.m_dashCount > 0, line.m_dashes != nullptr);

                 const SQRECT rect(0, 0, kThumbnailWidth, kThumbnailHeight);
                 CRowIteratorBands thumbnail;
                 line.RenderStyledLineThumbnail(&rect, lineStyle, &thumbnail);
                 EXPECT_EQ(thumbnail.GetSize(),
                           CSize(static_cast<int>(kThumbnailWidth), static_cast<int>(kThumbnailHeight)));
                 return read;
             }});
}
} // namespace
