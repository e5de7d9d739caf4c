// Data that another program drops: the file names of a drop and the material format's text.
#include "colour/materials/MaterialDragDrop.h"
#include "containers/tree/DroppedFiles.h"
#include "tests/fuzz/FuzzRun.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
TEST_F(Fuzz, dropped_files)
{
    const auto seeds = LoadCorpus(L"dropped_files");
    RunFuzz({"dropped_files", seeds, [](std::span<const BYTE> input) {
                 const auto names = ReadDroppedFiles(input);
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

/// The block holds the bytes alone, as another program would give them.
TEST_F(Fuzz, material_drop)
{
    const auto seeds = LoadCorpus(L"material_drop");
    RunFuzz({"material_drop", seeds, [](std::span<const BYTE> input) {
                 const CUniqueGlobal block(::GlobalAlloc(GMEM_MOVEABLE, input.size()));
                 if (void* bytes = block ? ::GlobalLock(block.get()) : nullptr)
                 {
                     std::memcpy(bytes, input.data(), input.size());
                     ::GlobalUnlock(block.get());
                 }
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
