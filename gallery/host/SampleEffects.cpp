/*
 * Renders blur, lighting and levels in plain loops and plays the editor around them: document,
 * effect command, context, processing service and marquees. A render reads the parameters from the
 * effect's repository, clips the area to the picture, fills a new picture and mixes the source
 * back in where the selection does not reach. RenderTile returns the result for a preview;
 * ApplyToDocument shows it on the document. The processing service makes the latter call from a
 * timer on the thread that started the job, and one file-wide pointer lets one job wait at a time
 * in the whole process.
 */
#include "gallery/host/SampleEffects.h"

#include "gdi/StatusControl.h"
#include "host/ObjectFactory.h"
#include "host/ParameterIds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

namespace
{
constexpr int kBytesPerPixel = 3;
constexpr int kChannels = 3;
constexpr int kLevels = 256;
constexpr int kTopLevel = kLevels - 1;
constexpr double kHundredths = 100.0;

constexpr int kDefaultRadius = 4;
constexpr int kDefaultBlack = 0;
constexpr int kDefaultWhite = 255;
constexpr int kDefaultGamma = 100;

/// A slow render waits this long every so many rows.
constexpr int kSlowRowStep = 8;
// A pass of 100 rows waits at rows 0, 8 and so on to 96: 13 waits, about 26 ms.
constexpr DWORD kSlowWaitMs = 2;

/// The rows of a picture in document coordinates.
const BYTE* RowAt(const CRowIterator& image, int y)
{
    // GetRow counts from the picture's own top: with the top at 40, document row 45 is row 5.
    // Nothing here checks the range, so callers clip first.
    return image.GetRow(y - image.GetRect().top);
}

/// Reports a row done; true when the user asked the work to stop.
bool RowDone(CStatusControl& status, int row, bool slow)
{
    if (slow && row % kSlowRowStep == 0)
        ::Sleep(kSlowWaitMs);
    return status.SetProgress(row) != 0;
}

/// An RGB picture of the area's size, placed at the area.
TeskErrorCode CreateResult(const CRect& area, CRowIterator& made)
{
    if (const TeskErrorCode code = made.CreateRGB(area.Width(), area.Height()))
        return code;
    // Puts the picture in document coordinates, from which KeepOutsideSelection later reads the
    // area it covers.
    made.OffsetRect(area.left, area.top);
    return kTeskSuccess;
}

/// Makes the result over the area a row at a time, reporting each row done: mapRow(in, out, y) fills the result's
/// row from the source's pixels of document row y, both starting at the area's left.
template <class MapRow>
TeskErrorCode MapRows(CStatusControl& status, const CRowIterator& source, const CRect& area, CRowIterator& result,
                      bool slow, MapRow mapRow)
{
    // Filled apart and assigned at the end, so a stop or an error leaves the caller's picture as
    // it was.
    CRowIterator made;
    if (const TeskErrorCode code = CreateResult(area, made))
        return code;
    status.SetRange(area.Height());
    // Columns to skip in the source: with its left at 10 and the area's at 14, that is 4 pixels or
    // 12 bytes. The area must lie within the source.
    const int left = area.left - source.GetRect().left;
    for (int y = 0; y < area.Height(); ++y)
    {
        mapRow(RowAt(source, area.top + y) + left * kBytesPerPixel, made.GetRow(y), area.top + y);
        if (RowDone(status, y, slow))
            return kTeskAborted;
    }
    result = made;
    return kTeskSuccess;
}

/// One row of a box blur across, channel by channel: each pixel the mean of those within the radius in the row.
void BlurRowAcross(const BYTE* row, int width, int radius, BYTE* out)
{
    for (int c = 0; c < kChannels; ++c)
    {
        // A running sum makes the cost independent of the radius. It starts with the first
        // `radius` pixels; each step adds the pixel that enters on the right and drops the one
        // that leaves on the left. With width 5 and radius 1, x = 0 averages pixels 0 and 1, x = 2
        // averages 1 to 3, and x = 4 averages 3 and 4.
        int sum = 0, count = 0;
        for (int x = 0; x < std::min(radius, width); ++x, ++count)
            sum += row[x * kBytesPerPixel + c];
        for (int x = 0; x < width; ++x)
        {
            if (x + radius < width)
                sum += row[(x + radius) * kBytesPerPixel + c], ++count;
            if (x - radius - 1 >= 0)
                sum -= row[(x - radius - 1) * kBytesPerPixel + c], --count;
            // The count shrinks with the window at the edges, so they do not darken. For a radius
            // of 0 or more it is at least 1, as the window holds x itself.
            out[x * kChannels + c] = static_cast<BYTE>(sum / count);
        }
    }
}

/// The box blur down the columns of `across`, the rows of `reach` blurred across, into the rows of `area`: a
/// running sum for each byte of the area's rows. False when the user stopped it.
bool BlurDown(CStatusControl& status, const std::vector<BYTE>& across, const CRect& reach, const CRect& area,
              int radius, CRowIterator& made, bool slow)
{
    const int width = reach.Width(), height = reach.Height();
    const int offset = (area.left - reach.left) * kChannels;
    const int bytes = area.Width() * kChannels;
    const auto rowOf = [&](int y) { return &across[static_cast<size_t>(y) * width * kChannels + offset]; };
    std::vector<int> sums(bytes);
    const int first = area.top - reach.top;
    // With the area's top at 10, radius 4 and the picture's top at 0, the reach starts at 6 and
    // `first` is 4. The sums begin with rows 0 to 7, and the first output row adds row 8 for a
    // count of 9; the next adds row 9 and drops row 0.
    const int lowest = std::max(0, first - radius);
    int count = 0;
    for (int y = lowest; y < std::min(height, first + radius); ++y, ++count)
        for (int i = 0; i < bytes; ++i)
            sums[i] += rowOf(y)[i];
    status.SetRange(area.Height());
    for (int y = first; y < first + area.Height(); ++y)
    {
        if (y + radius < height)
        {
            const BYTE* added = rowOf(y + radius);
            for (int i = 0; i < bytes; ++i)
                sums[i] += added[i];
            ++count;
        }
        // A row is dropped only if it was added before: rows above `lowest` never entered the
        // sums.
        if (y - radius - 1 >= lowest)
        {
            const BYTE* removed = rowOf(y - radius - 1);
            for (int i = 0; i < bytes; ++i)
                sums[i] -= removed[i];
            --count;
        }
        BYTE* out = made.GetRow(y - first);
        for (int i = 0; i < bytes; ++i)
            out[i] = static_cast<BYTE>(sums[i] / count);
        if (RowDone(status, y - first, slow))
            return false;
    }
    return true;
}

/// A box blur of the source over `area`, reading as far as the radius around it.
TeskErrorCode Blur(CStatusControl& status, const CRowIterator& source, const CRect& area, int radius,
                   CRowIterator& result, bool slow)
{
    // Reading the radius around the area makes a tile match the same part of a whole render. At
    // the picture's border the reach is clipped and the windows grow smaller instead.
    CRect reach = area;
    reach.InflateRect(radius, radius);
    const CRect image = source.GetRect();
    reach.IntersectRect(&reach, &image);
    const int width = reach.Width(), height = reach.Height();
    // Horizontal pass into a buffer of the reach's size, then a vertical pass into the result.
    std::vector<BYTE> across(static_cast<size_t>(width) * height * kChannels);
    status.SetNumberOfSteps(2);
    status.SetRange(height);
    for (int y = 0; y < height; ++y)
    {
        const BYTE* row = RowAt(source, reach.top + y) + (reach.left - image.left) * kBytesPerPixel;
        BlurRowAcross(row, width, radius, &across[static_cast<size_t>(y) * width * kChannels]);
        if (RowDone(status, y, slow))
            return kTeskAborted;
    }
    status.NextStep();
    CRowIterator made;
    if (const TeskErrorCode code = CreateResult(area, made))
        return code;
    if (!BlurDown(status, across, reach, area, radius, made, slow))
        return kTeskAborted;
    result = made;
    return kTeskSuccess;
}

/// Levels through a table: black and white points and the midtones' gamma.
TeskErrorCode Levels(CStatusControl& status, const CRowIterator& source, const CRect& area, int black, int white,
                     int gamma, CRowIterator& result, bool slow)
{
    std::array<BYTE, kLevels> table{};
    // At least 1, so that a white point at or below the black point does not divide by zero: it
    // becomes a hard cut, 0 up to black and 255 from the next level.
    const double span = std::max(1, white - black);
    const double exponent = kHundredths / std::max(1, gamma);
    for (int v = 0; v < kLevels; ++v)
    {
        // With black 50, white 200 and gamma 100, level 125 has share 0.5 and maps to 128; with
        // gamma 200 the exponent is 0.5 and it maps to 180. Levels outside the points are clamped
        // to 0 or 255.
        const double share = std::clamp((v - black) / span, 0.0, 1.0);
        table[v] = static_cast<BYTE>(std::lround(std::pow(share, exponent) * kTopLevel));
    }
    return MapRows(status, source, area, result, slow, [&](const BYTE* in, BYTE* out, int) {
        for (int i = 0; i < area.Width() * kBytesPerPixel; ++i)
            out[i] = table[in[i]];
    });
}

/// What the lighting effect does to each pixel.
struct SLighting
{
    // RenderWhole fills these fields by position, so a change of their order must be made there
    // too. Points and areas are in document pixels.
    CPoint light;
    // The beam's full length and width in pixels, each at least 1 because GainAt divides by them,
    // and its direction in radians.
    double reach, width, direction;
    double shade;
    CPoint focus;
    CRect area;
    CSize picture;

    /// How much brighter or darker the pixel becomes: 1 leaves it.
    double GainAt(int x, int y) const
    {
        // The right and bottom edges lie outside, as PtInRect has it. A gain of 1 leaves the pixel
        // exactly as it was.
        if (!area.IsRectEmpty() && !area.PtInRect(CPoint(x, y)))
            return 1.0;
        // The beam: an ellipse from the light along its direction, brightest along its middle.
        const double dx = x - light.x, dy = y - light.y;
        // Turns the offset into the beam's own axes. Rows grow downwards, so the sine's sign makes
        // angles run counterclockwise on the screen: 90 degrees points up, and 315 points down to
        // the right.
        const double along = dx * std::cos(direction) - dy * std::sin(direction);
        const double across = dx * std::sin(direction) + dy * std::cos(direction);
        // The ellipse's centre lies half the reach out, so the light sits on its rim and not in
        // its middle. With a reach of 200, the middle line has u = 0 at 100 and u = 0.5 at 150,
        // for beams of 1.2 and 1.2 * 0.75 * 0.75 = 0.675.
        const double u = (along - reach / 2) / (reach / 2), v = across / (width / 2);
        const double inside = 1 - (u * u + v * v);
        const double beam = inside > 0 ? kBeamGain * inside * inside : 0;
        // The side light: brighter towards the side it comes from.
        const double half = std::max(1L, std::max(picture.cx, picture.cy)) / 2.0;
        // The distance from the picture's centre towards the light's side, as a share of half the
        // longer edge. With an angle of 0 in a wide picture the right edge has 1 and the left -1,
        // so ambient runs from 0.55 to 1.05.
        const double side =
            ((x - picture.cx / 2.0) * std::cos(shade) - (y - picture.cy / 2.0) * std::sin(shade)) / half;
        const double ambient = kAmbient + kSideGain * std::clamp(side, -1.0, 1.0);
        // Darker away from the focus.
        const double diagonal = std::max(1.0, std::hypot(picture.cx, picture.cy));
        // Reaches 1 at half the diagonal from the focus and stays there, so the darkening takes
        // 45% at most.
        const double away = std::min(1.0, std::hypot(x - focus.x, y - focus.y) / diagonal * 2);
        return ambient * (1 - kVignette * away * away) + beam;
    }

    static constexpr double kBeamGain = 1.2;
    static constexpr double kAmbient = 0.8;
    static constexpr double kSideGain = 0.25;
    static constexpr double kVignette = 0.45;
};

TeskErrorCode Light(CStatusControl& status, const CRowIterator& source, const CRect& area, const SLighting& lighting,
                    CRowIterator& result, bool slow)
{
    return MapRows(status, source, area, result, slow, [&](const BYTE* in, BYTE* out, int y) {
        for (int x = 0; x < area.Width(); ++x)
        {
            const double gain = lighting.GainAt(area.left + x, y);
            for (int c = 0; c < kChannels; ++c)
            {
                const int i = x * kBytesPerPixel + c;
                // The gain can pass 2, so the value is clamped before it is narrowed: 200 * 2.25 =
                // 450 becomes 255 and does not wrap.
                out[i] = static_cast<BYTE>(std::clamp(static_cast<int>(std::lround(in[i] * gain)), 0, kTopLevel));
            }
        }
    });
}

constexpr double kRadiansPerDegree = 3.141592653589793 / 180;

/// The effect changes only the selected pixels, and those at the selection's soft edge in part.
void KeepOutsideSelection(const CRowIterator& source, const CRowIterator& selection, CRowIterator& result)
{
    // All three pictures are in document coordinates, and the result must lie within the source,
    // as Render's clipping ensures. The selection may cover less or lie elsewhere.
    const CRect area = result.GetRect();
    const CRect selected = selection.GetRect();
    for (int y = area.top; y < area.bottom; ++y)
    {
        const BYTE* in = RowAt(source, y) + (area.left - source.GetRect().left) * kBytesPerPixel;
        BYTE* out = result.GetRow(y - area.top);
        const bool rowSelected = y >= selected.top && y < selected.bottom;
        for (int x = area.left; x < area.right; ++x, in += kBytesPerPixel, out += kBytesPerPixel)
        {
            // The selection has one byte for a pixel. Outside its rectangle the weight is 0, and
            // the bounds are tested first because RowAt would read past its rows.
            const int weight =
                rowSelected && x >= selected.left && x < selected.right ? RowAt(selection, y)[x - selected.left] : 0;
            // In whole numbers, where 255 gives the effect exactly and 0 the source: with source
            // 100, effect 200 and weight 128, 100 + 100 * 128 / 255 = 150.
            for (int c = 0; c < kChannels; ++c)
                out[c] = static_cast<BYTE>(in[c] + (out[c] - in[c]) * weight / kTopLevel);
        }
    }
}
} // namespace

CComPtr<CSampleDocument> CSampleDocument::Make(const CRowIterator& picture)
{
    CComPtr<CSampleDocument> document = new CSampleDocument();
    document->m_original = picture;
    document->m_shown = picture;
    return document;
}

CErrorAutoThrow CSampleDocument::GetView(IHostView** view)
{
    *view = this;
    AddRef();
    return kTeskSuccess;
}

CErrorAutoThrow CSampleDocument::Invalidate()
{
    ++invalidations;
    if (onInvalidate)
        onInvalidate();
    return kTeskSuccess;
}

CErrorAutoThrow CSampleDocument::InvalidateArea(const RECT*, IUnknown*, int, int, void*)
{
    return Invalidate();
}

CSampleEffect::CSampleEffect(EKind kind, CSampleDocument* document)
    : m_kind(kind), m_document(document), m_parameters(CSampleRepository::Make())
{
    // The lighting defaults follow the picture: 600 by 400 puts the light at 120, 100 with a reach
    // of 150 and a width of 80, and the focus at 400, 266. Without a document the size is 0.
    const CSize picture = document ? document->Original().GetSize() : CSize();
    // Each parameter with the name that the preset tree shows and the name that scripts use.
    const auto define = [this](int id, CSampleRepository::Data initial, const wchar_t* name, const wchar_t* script) {
        m_parameters->Define(id, std::move(initial)).Name(id, name, script);
    };
    if (kind == EKind::Blur)
    {
        m_parameters->Name(L"Blur", L"blur");
        define(sample_effect::kRadius, kDefaultRadius, L"Radius", L"radius");
    }
    else if (kind == EKind::Lighting)
    {
        m_parameters->Name(L"Lighting", L"lighting");
        // The casts make the value an int among the types that Data can hold; RenderWhole reads
        // with std::get<int>, which throws on another type.
        define(sample_effect::kLightX, static_cast<int>(picture.cx / 5), L"Light x", L"lightX");
        define(sample_effect::kLightY, static_cast<int>(picture.cy / 4), L"Light y", L"lightY");
        define(sample_effect::kLightReach, static_cast<int>(std::max(2L, picture.cx / 4)), L"Reach", L"reach");
        define(sample_effect::kLightWidth, static_cast<int>(std::max(2L, picture.cy / 5)), L"Width", L"width");
        define(sample_effect::kLightDirection, 315, L"Heading", L"heading");
        define(sample_effect::kShadeAngle, 45, L"Side angle", L"sideAngle");
        define(sample_effect::kFocusX, static_cast<int>(picture.cx * 2 / 3), L"Focus x", L"focusX");
        define(sample_effect::kFocusY, static_cast<int>(picture.cy * 2 / 3), L"Focus y", L"focusY");
        // Four zeros make an empty rectangle, which GainAt takes as the whole picture.
        define(sample_effect::kAreaLeft, 0, L"Area left", L"areaLeft");
        define(sample_effect::kAreaTop, 0, L"Area top", L"areaTop");
        define(sample_effect::kAreaRight, 0, L"Area right", L"areaRight");
        define(sample_effect::kAreaBottom, 0, L"Area bottom", L"areaBottom");
    }
    else
    {
        m_parameters->Name(L"Levels", L"levels");
        define(sample_effect::kBlack, kDefaultBlack, L"Black point", L"blackPoint");
        define(sample_effect::kWhite, kDefaultWhite, L"White point", L"whitePoint");
        define(sample_effect::kGamma, kDefaultGamma, L"Gamma (%)", L"gamma");
    }
    CSampleRepository& state = m_parameters->Sub(dialog_state::kRepository);
    state.Name(L"Dialog", L"dialog")
        .Define(dialog_state::kPreviewsVisible, true)
        .Name(dialog_state::kPreviewsVisible, L"Previews shown", L"previewsShown")
        .Define(dialog_state::kAutoProof, false)
        .Name(dialog_state::kAutoProof, L"Proof on the document", L"autoProof")
        .Define(dialog_state::kMarqueeShown, true)
        .Name(dialog_state::kMarqueeShown, L"Selection outlined", L"marqueeShown")
        .Define(dialog_state::kPreviewModeCommand, 0)
        .Name(dialog_state::kPreviewModeCommand, L"Preview mode", L"previewMode")
        .Define(dialog_state::kOnscreenControlCommand, 0)
        .Name(dialog_state::kOnscreenControlCommand, L"On-screen controls", L"onscreenControls");
    state.Sub(dialog_state::kPlacement)
        .Name(L"Placement", L"placement")
        .Define(dialog_state::kMaximised, false)
        .Name(dialog_state::kMaximised, L"Maximised", L"maximised")
        .Define(dialog_state::kNormalRect, SQRECT())
        .Name(dialog_state::kNormalRect, L"Window", L"window");
}

CComPtr<CSampleEffect> CSampleEffect::Make(EKind kind, CSampleDocument* document)
{
    return new CSampleEffect(kind, document);
}

TeskErrorCode CSampleEffect::Render(CStatusControl* parent, const CRowIterator& source, const CRect& area,
                                    CRowIterator& result) const
{
    // The result may be smaller than the area asked for, and its rectangle tells which part it
    // covers. An area wholly outside the picture is an error.
    CRect inside = area;
    const CRect image = source.GetRect();
    inside.IntersectRect(&inside, &image);
    if (inside.IsRectEmpty())
        return kTeskBadArgument;
    CStatusControl status(parent);
    TeskErrorCode code = RenderWhole(status, source, inside, result);
    // Comes after the effect, since a failed one leaves `result` unfilled. Without an attached
    // selection the effect holds everywhere.
    if (code == kTeskSuccess && m_document && m_document->Selection().IsAttached())
        KeepOutsideSelection(source, m_document->Selection(), result);
    return code;
}

TeskErrorCode CSampleEffect::RenderWhole(CStatusControl& status, const CRowIterator& source, const CRect& inside,
                                         CRowIterator& result) const
{
    const auto value = [this](int id) { return std::get<int>(m_parameters->Peek(id)); };
    if (m_kind == EKind::Blur)
        return Blur(status, source, inside, value(sample_effect::kRadius), result, slow);
    if (m_kind == EKind::Lighting)
    {
        const SLighting lighting{
            CPoint(value(sample_effect::kLightX), value(sample_effect::kLightY)),
            static_cast<double>(std::max(1, value(sample_effect::kLightReach))),
            static_cast<double>(std::max(1, value(sample_effect::kLightWidth))),
            value(sample_effect::kLightDirection) * kRadiansPerDegree,
            value(sample_effect::kShadeAngle) * kRadiansPerDegree,
            CPoint(value(sample_effect::kFocusX), value(sample_effect::kFocusY)),
            CRect(value(sample_effect::kAreaLeft), value(sample_effect::kAreaTop), value(sample_effect::kAreaRight),
                  value(sample_effect::kAreaBottom)),
            source.GetSize(),
        };
        return Light(status, source, inside, lighting, result, slow);
    }
    return Levels(status, source, inside, value(sample_effect::kBlack), value(sample_effect::kWhite),
                  value(sample_effect::kGamma), result, slow);
}

namespace
{
constexpr wchar_t kPresetExtension[] = L".preset";
} // namespace

CErrorAutoThrow CSampleEffect::GetPresetList(ICommandExecutionContext*, CStringArray& names, int, EFileLocationsType,
                                             CStringArray& paths, std::vector<SResourceFolder>&)
{
    // The folder is joined to names as it is, so it must end with a backslash. When it is empty,
    // or nothing in it matches, the list gains nothing and the call succeeds.
    if (presetFolder.IsEmpty())
        return kTeskSuccess;
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW(presetFolder + L"*" + kPresetExtension, &found);
    if (search == INVALID_HANDLE_VALUE)
        return kTeskSuccess;
    do
    {
        CString name = found.cFileName;
        // "Warm.preset" has 11 characters and loses 7, which leaves "Warm".
        name = name.Left(name.GetLength() - static_cast<int>(wcslen(kPresetExtension)));
        names.Add(name);
        paths.Add(presetFolder + found.cFileName);
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return kTeskSuccess;
}

CErrorAutoThrow CSampleEffect::SavePreset(ICommandExecutionContext* context, const CString& name, CString& fileName,
                                          int kind, EFileLocationsType type, bool save)
{
    fileName = name + kPresetExtension;
    return save ? TeskErrorCode(SavePreset(context, name, L"", L"", L"", kind, type)) : kTeskSuccess;
}

CErrorAutoThrow CSampleEffect::SavePreset(ICommandExecutionContext*, const CString& name, const CString& author,
                                          const CString& copyright, const CString& description, int, EFileLocationsType)
{
    presetCalls.push_back(L"S " + name);
    if (presetFolder.IsEmpty())
        return kTeskBadArgument;
    FILE* file = _wfopen(presetFolder + name + kPresetExtension, L"w");
    if (!file)
        return kTeskFileNotFound;
    // LoadPreset passes over these three lines, because they do not start with a number.
    fwprintf(file, L"author=%ls\ncopyright=%ls\ndescription=%ls\n", author.GetString(), copyright.GetString(),
             description.GetString());
    int id = 0;
    CComPtr<IParameterValue> value;
    // The walk ends when GetNext leaves `value` null. The release before it gives back the last
    // reference and clears the pointer.
    for (m_parameters->GetFirst(&id, &value).Ignore(); value;
         value.Release(), m_parameters->GetNext(&id, &value).Ignore())
    {
        const CSampleRepository::Data data = m_parameters->Peek(id);
        // Writes whole numbers alone, and of those the ones flagged for presets: id 7 with value
        // 40 becomes "7=40".
        if (const int* number = std::get_if<int>(&data); number && value->HasFlag(parameter_flag::kInPreset))
            fwprintf(file, L"%d=%d\n", id, *number);
    }
    fclose(file);
    return kTeskSuccess;
}

CErrorAutoThrow CSampleEffect::LoadPreset(ICommandExecutionContext*, const CString& name, int, EFileLocationsType)
{
    presetCalls.push_back(L"L " + name);
    FILE* file = presetFolder.IsEmpty() ? nullptr : _wfopen(presetFolder + name + kPresetExtension, L"r");
    if (!file)
        return kTeskFileNotFound;
    wchar_t line[512];
    while (fgetws(line, static_cast<int>(std::size(line)), file))
    {
        int id = 0;
        int number = 0;
        // Both numbers must be read. A value that the repository refuses is skipped, and
        // parameters that the file does not name keep their values.
        if (swscanf(line, L"%d=%d", &id, &number) == 2)
            m_parameters->SetInt(id, number, false).Ignore();
    }
    fclose(file);
    return kTeskSuccess;
}

CErrorAutoThrow CSampleEffect::DeletePreset(ICommandExecutionContext*, const CString& name, int, EFileLocationsType)
{
    presetCalls.push_back(L"D " + name);
    if (presetFolder.IsEmpty() || !::DeleteFileW(presetFolder + name + kPresetExtension))
        return kTeskFileNotFound;
    return kTeskSuccess;
}

CErrorAutoThrow CSampleEffect::GetPresetPath(ICommandExecutionContext*, const CString& name, CString& path, int,
                                             EFileLocationsType, bool withFolder)
{
    path = (withFolder ? presetFolder : CString()) + name + kPresetExtension;
    return kTeskSuccess;
}

CErrorAutoThrow CSampleEffect::GetParameterRepository(IParameterRepository** repository, bool)
{
    *repository = m_parameters;
    m_parameters->AddRef();
    return kTeskSuccess;
}

CErrorAutoThrow CSampleEffect::SetParameterRepository(IParameterRepository* repository)
{
    // The effect works with a CSampleRepository, so another implementation is refused, and null as
    // well, since its cast gives null. The effect then shares the given repository and copies
    // nothing.
    auto* sample = dynamic_cast<CSampleRepository*>(repository);
    if (!sample)
        return kTeskBadArgument;
    m_parameters = sample;
    return kTeskSuccess;
}

CErrorAutoThrow CSampleEffect::GetCommandInfo(ICommandInfo** info)
{
    *info = this;
    AddRef();
    return kTeskSuccess;
}

bool CSampleEffect::HasFeature(int feature)
{
    return std::find(features.begin(), features.end(), feature) != features.end();
}

CErrorAutoThrow CSampleEffect::GetSourceImage(ICommandExecutionContext*, CRect* bounds, CRowIterator* image,
                                              CRowIterator* selection)
{
    if (bounds)
        *bounds = m_document->Original().GetRect();
    if (image)
        *image = m_document->Original();
    if (selection)
        *selection = m_document->Selection();
    return kTeskSuccess;
}

CErrorAutoThrow CSampleEffect::GetMasterPreview(CRowIterator* mask)
{
    if (mask)
        *mask = m_document->Selection();
    return kTeskSuccess;
}

CErrorAutoThrow CSampleEffect::RenderTile(ICommandExecutionContext*, CStatusControl* status, const CRect* area,
                                          CRowIterator* tile, CRowIterator*, CRowIterator* mask, bool, bool)
{
    ++renders;
    // Render itself mixes the selection in, so no mask goes back with the tile.
    if (mask)
        mask->Detach();
    if (failRenders)
        return failRenders;
    return Render(status, m_document->Original(), *area, *tile);
}

CErrorAutoThrow CSampleEffect::ApplyToDocument(ICommandExecutionContext*, bool apply, CStatusControl* status)
{
    if (!apply)
    {
        m_document->ShowOriginal();
        return kTeskSuccess;
    }
    ++proofs;
    CRowIterator proofed;
    // Starts from the original, so one proof does not build on the last. On an error the shown
    // picture stays.
    if (const TeskErrorCode code = Render(status, m_document->Original(), m_document->Original().GetRect(), proofed))
        return code;
    m_document->Show(proofed);
    return kTeskSuccess;
}

CComPtr<CSampleEffectContext> CSampleEffectContext::Make(CSampleDocument* document)
{
    CComPtr<CSampleEffectContext> context = new CSampleEffectContext();
    context->m_document = document;
    return context;
}

namespace
{
template <class Interface>
CErrorAutoThrow HandOut(Interface* object, Interface** out)
{
    *out = object;
    if (object)
        object->AddRef();
    return kTeskSuccess;
}
} // namespace

CErrorAutoThrow CSampleEffectContext::GetApplication(IApplication** application)
{
    return HandOut<IApplication>(this, application);
}

CErrorAutoThrow CSampleEffectContext::GetServices(IApplicationServices** services)
{
    return HandOut<IApplicationServices>(hasServices ? this : nullptr, services);
}

CErrorAutoThrow CSampleEffectContext::GetFinalizeService(IFinalizeService** service)
{
    return HandOut<IFinalizeService>(finalize.p, service);
}

CErrorAutoThrow CSampleEffectContext::GetRefreshService(IRefreshService** service)
{
    return HandOut<IRefreshService>(refresh.p, service);
}

CErrorAutoThrow CSampleEffectContext::GetDocument(IHostDocument** document)
{
    return HandOut<IHostDocument>(hasDocument ? m_document.p : nullptr, document);
}

CErrorAutoThrow CSampleEffectContext::GetRegistry(IRegistry** registry)
{
    return HandOut<IRegistry>(nullptr, registry);
}

CErrorAutoThrow CSampleEffectContext::GetFileLocationsManager(IFileLocationsManager** manager)
{
    return HandOut<IFileLocationsManager>(nullptr, manager);
}

CErrorAutoThrow CSampleEffectContext::GetMaterialManager(IMaterialManager** manager)
{
    *manager = nullptr;
    return kTeskSuccess;
}

CErrorAutoThrow CSampleEffectContext::GetTranslationService(ITranslationService** service)
{
    return HandOut<ITranslationService>(nullptr, service);
}

CErrorAutoThrow CSampleEffectContext::GetProcessingService(IProcessingService** service)
{
    return HandOut<IProcessingService>(processing, service);
}

namespace
{
/// The job that is waiting for its timer; the timer's callback has no other way to find it.
CSampleProcessing* g_waiting = nullptr;
} // namespace

CComPtr<CSampleProcessing> CSampleProcessing::Make(CSampleDocument* document)
{
    return new CSampleProcessing(document);
}

CSampleProcessing::~CSampleProcessing()
{
    // The timer must not find a dead object through g_waiting.
    Stop();
}

bool CSampleProcessing::QueryJob(int, const CString&, bool* failed)
{
    *failed = false;
    return m_command != nullptr;
}

CErrorAutoThrow CSampleProcessing::StartProcessing(IVelaCommand* command, ICommandExecutionContext* context,
                                                   JobCallback callback, CObject* job, int)
{
    const CComQIPtr<ICommandPreview> preview(command);
    // Refuses a command without a preview, a second job while one is held, and a job while another
    // object's waits, as g_waiting has room for one.
    if (!preview || m_command || g_waiting)
        return kTeskBadArgument;
    m_command = preview;
    m_context = context;
    m_callback = callback;
    m_job = job;
    ++started;
    g_waiting = this;
    // A timer without a window runs its callback from this thread's message loop, so the job waits
    // until the thread dispatches messages.
    m_timer = ::SetTimer(nullptr, 0, delayMs, &CSampleProcessing::RunJob);
    return kTeskSuccess;
}

void CALLBACK CSampleProcessing::RunJob(HWND, UINT, UINT_PTR, DWORD)
{
    // Cleared first, so that a callback can start the next job.
    CSampleProcessing* self = std::exchange(g_waiting, nullptr);
    if (!self)
        return;
    ::KillTimer(nullptr, std::exchange(self->m_timer, 0));
    // Keeps the object alive should a callback release its last reference.
    const CComPtr<CSampleProcessing> alive(self);
    const bool done = self->m_command->ApplyToDocument(self->m_context, true, nullptr).Succeeded();
    // Copied out, and command and context released, before the callback runs: it may start a new
    // job here, which overwrites these members and is refused while a command is held.
    const JobCallback callback = self->m_callback;
    CObject* job = self->m_job;
    self->m_command.Release();
    self->m_context.Release();
    if (done)
        ++self->completed;
    if (callback)
    {
        callback(false, false, job);
        callback(true, !done, job);
    }
}

CErrorAutoThrow CSampleProcessing::EndProcessing(ICommandExecutionContext*, int, bool applied)
{
    Stop();
    if (!applied)
        m_document->ShowOriginal();
    return kTeskSuccess;
}

void CSampleProcessing::Stop()
{
    // May run with no job or twice: a cleared timer id is 0 and is skipped. g_waiting is cleared
    // only when it is this object's, so another's job goes on.
    if (m_timer)
        ::KillTimer(nullptr, std::exchange(m_timer, 0));
    if (g_waiting == this)
        g_waiting = nullptr;
    m_command.Release();
    m_context.Release();
}

namespace
{
/// Makes the editor's marquees, the one kind of graphic object that effect dialogs ask for.
class CSampleObjectFactory final : public THostObject<IObjectFactory>
{
public:
    explicit CSampleObjectFactory(CSampleEffectContext& context) : m_context(&context) {}

    CErrorAutoThrow CreateObject(int type, IUnknown** object) override
    {
        constexpr int kMarqueeType = 51;
        *object = nullptr;
        if (type != kMarqueeType)
            return kTeskBadArgument;
        CComPtr<CSampleMarquee> marquee = CSampleMarquee::Make();
        // The list keeps its own reference, and Detach passes the local one to the caller, hence
        // no AddRef.
        m_context->marquees.push_back(marquee);
        *object = static_cast<IPreviewAnnotation*>(marquee.Detach());
        return kTeskSuccess;
    }

private:
    CComPtr<CSampleEffectContext> m_context;
};
} // namespace

CErrorAutoThrow CSampleEffectContext::GetFactories(IObjectFactory** factory)
{
    *factory = nullptr;
    // A failure, unlike the context's other getters, which hand out null with success.
    if (!hasFactory)
        return kTeskMissingObject;
    // The factory holds the context, which must not hold it: one made for each call.
    *factory = new CSampleObjectFactory(*this);
    (*factory)->AddRef();
    return kTeskSuccess;
}

CComPtr<CSampleMarquee> CSampleMarquee::Make()
{
    return new CSampleMarquee();
}

CErrorAutoThrow CSampleMarquee::Draw(HDC dc, const XFORM& transform, const CRowIterator& mask)
{
    ++draws;
    if (!enabled || !mask.IsAttached() || mask.GetBPP() != 8)
        return kTeskSuccess;
    // The mask's selected runs as a region, which the transform takes to the device, framed in dashes.
    constexpr BYTE kSelected = 128;
    std::vector<RECT> runs;
    for (int y = 0; y < mask.GetHeight(); ++y)
    {
        const BYTE* row = mask.GetRow(y);
        // The body moves x, run by run: the row 0, 200, 255, 90, 130 gives 1 to 3 and 4 to 5,
        // right ends excluded.
        for (int x = 0; x < mask.GetWidth();)
        {
            if (row[x] < kSelected)
            {
                ++x;
                continue;
            }
            const int start = x;
            while (x < mask.GetWidth() && row[x] >= kSelected)
                ++x;
            runs.push_back(RECT{start, y, x, y + 1});
        }
    }
    if (runs.empty())
        return kTeskSuccess;
    // Header and rectangles must lie in one block: 32 bytes and 16 for each run, so 80 for three.
    std::vector<BYTE> data(sizeof(RGNDATAHEADER) + runs.size() * sizeof(RECT));
    auto* header = reinterpret_cast<RGNDATAHEADER*>(data.data());
    *header =
        RGNDATAHEADER{sizeof(RGNDATAHEADER), RDH_RECTANGLES, static_cast<DWORD>(runs.size()),
                      static_cast<DWORD>(runs.size() * sizeof(RECT)), RECT{0, 0, mask.GetWidth(), mask.GetHeight()}};
    std::copy_n(reinterpret_cast<const BYTE*>(runs.data()), runs.size() * sizeof(RECT), data.data() + sizeof(*header));
    // Run coordinates count from the mask's corner, not from the document's, and the transform
    // must start there. It scales the region and not the dc, so the frame stays 1 wide at a zoom.
    const HRGN region =
        ::ExtCreateRegion(&transform, static_cast<DWORD>(data.size()), reinterpret_cast<const RGNDATA*>(data.data()));
    if (!region)
        return kTeskSuccess;
    constexpr WORD kDashes[8] = {0x33, 0x66, 0xCC, 0x99, 0x33, 0x66, 0xCC, 0x99};
    const HBITMAP pattern = ::CreateBitmap(8, 8, 1, 1, kDashes);
    const HBRUSH dashes = ::CreatePatternBrush(pattern);
    // A one-bit pattern is painted in the dc's text and background colours, which are put back
    // afterwards.
    const COLORREF text = ::SetTextColor(dc, RGB(0, 0, 0));
    const COLORREF back = ::SetBkColor(dc, RGB(255, 255, 255));
    ::FrameRgn(dc, region, dashes, 1, 1);
    ::SetTextColor(dc, text);
    ::SetBkColor(dc, back);
    ::DeleteObject(dashes);
    ::DeleteObject(pattern);
    ::DeleteObject(region);
    return kTeskSuccess;
}

CRowIterator MakeEllipseSelection(const CRect& box)
{
    CRowIterator mask;
    if (mask.CreateGreyscale(box.Width(), box.Height()).Failed())
        return mask;
    mask.OffsetRect(box.left, box.top);
    const double a = box.Width() / 2.0, b = box.Height() / 2.0;
    for (int y = 0; y < box.Height(); ++y)
    {
        BYTE* row = mask.GetRow(y);
        for (int x = 0; x < box.Width(); ++x)
        {
            // Measures from pixel centres, so the shape is symmetric: in a box of 4 by 4, x = 0
            // and 3 give -0.75 and 0.75. A corner sums to 1.125 and stays out; its neighbour has
            // 0.0625 + 0.5625 = 0.625 and is in. There is no soft edge.
            const double u = (x + 0.5 - a) / a, v = (y + 0.5 - b) / b;
            row[x] = u * u + v * v <= 1 ? kTopLevel : 0;
        }
    }
    return mask;
}
