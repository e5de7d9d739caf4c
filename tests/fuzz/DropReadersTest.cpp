// Data that another program drops: the file names of a drop and the material format's text.
#include "colour/materials/MaterialDragDrop.h"
#include "containers/tree/DroppedFiles.h"
#include "framework/OleDropTarget.h"
#include "gallery/host/SampleDataObject.h"
#include "tests/fuzz/FuzzRun.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace
{
/// The names of a drop, read as the tree reads them: a copy of the block that the data object gives.
std::optional<std::vector<CString>> NamesOfDrop(std::span<const BYTE> input)
{
    COleDataObject data;
    data.Attach(MakeSampleData(CF_HDROP, input));
    const CUniqueGlobal block = data.GetGlobalData(CF_HDROP);
    const auto* bytes = static_cast<const BYTE*>(block ? ::GlobalLock(block.get()) : nullptr);
    if (!bytes)
        return std::nullopt;
    auto names = ReadDroppedFiles({bytes, ::GlobalSize(block.get())});
    ::GlobalUnlock(block.get());
    return names;
}

TEST_F(Fuzz, dropped_files)
{
    const auto seeds = LoadCorpus(L"dropped_files");
    RunFuzz({"dropped_files", seeds, [](std::span<const BYTE> input) {
                 const auto names = ReadDroppedFiles(input);
                 EXPECT_TRUE(input.empty() || NamesOfDrop(input) == names) << "a drop reads as its bytes do";
                 if (!names)
                     return false;
                 size_t characters = 0;
                 for (const CString& name : *names)
                 {
                     EXPECT_FALSE(name.IsEmpty()) << "an empty name ends the list";
                     characters += static_cast<size_t>(name.GetLength()) + 1;
                 }
                 EXPECT_LE(characters, input.size()) << "no name is longer than the block";
                 return true;
             }});
}

/// The block holds the bytes alone, as another program would give them, and is read as a drop on a swatch grid
/// reads it.
TEST_F(Fuzz, material_drop)
{
    const auto seeds = LoadCorpus(L"material_drop");
    RunFuzz({"material_drop", seeds, [](std::span<const BYTE> input) {
                 COleDataObject data;
                 data.Attach(MakeSampleData(MaterialClipboardFormat(), input));
                 const CUniqueGlobal block = data.GetGlobalData(MaterialClipboardFormat());
                 const auto number = ReadMaterialNumber(block.get());
                 if (!number)
                     return false;
                 const CString text = MaterialText(reinterpret_cast<const IQGLMaterial*>(*number));
                 EXPECT_LE(static_cast<size_t>(text.GetLength()) * sizeof(wchar_t), input.size())
                     << "the number was read from the block's own digits";
                 return true;
             }});
}
} // namespace
