// The sample editor's line styles: objects whose caps and dashes are attributes, as styled-line resources hold them.
#pragma once

#include "gallery/host/HostObject.h"
#include "host/GraphicObjects.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

/// A cap of a line style.
struct SSampleCap
{
    CString name;
    double xScale = 1.0;
    double yScale = 1.0;
};

/// What a line style holds; what is not given is missing from the object.
struct SSampleLineStyle
{
    std::optional<bool> separateCaps;
    /// At the positions start, end, second start and second end.
    std::array<std::optional<SSampleCap>, 4> caps;
    std::optional<std::vector<double>> dashes;
    /// A damaged pattern announces more values than it holds; reading past them fails with kTeskBadArgument.
    std::optional<int> announcedDashes;
};

/// An object whose attributes the owner sets.
class CSampleAttributeHolder final : public THostObject<IQGLAttributeHolder>
{
public:
    void Set(int key, IUnknown* value);
    CErrorAutoThrow GetAttribute(int key, int flags, IQGLAttribute** attribute) override;

private:
    std::map<int, CComPtr<IQGLAttribute>> m_attributes;
};

/// The line-style object of the description.
CComPtr<CSampleAttributeHolder> MakeSampleLineStyle(const SSampleLineStyle& style);

/// Reads a line-style file of the sample editor: a line for each value, such as
///
///     separate yes
///     start Arrow 2 2       (a cap at start, end, second-start or second-end: its name and its two scales)
///     end Round
///     dashes 12 3
///
/// Nothing for a file that cannot be read, is empty or holds a line that is none of these.
std::optional<SSampleLineStyle> ReadSampleLineStyle(const CString& path);
