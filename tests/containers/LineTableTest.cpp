/*
 * Exercises the table that holds a container's lines in display order and caches the top and
 * height of each, with an end entry for the total. Table builds one from a list of heights with
 * mementos 1, 2, 3 and so on, and Entries prints the cache as text while checking that the lines'
 * indexes agree. After a change the cached tops can be relied on only once Refresh has run from
 * the lowest index touched.
 */
#include "containers/scroll/LineTable.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::unique_ptr<SLineInfo> Line(std::uint64_t memento, int height)
{
    auto line = std::make_unique<SLineInfo>();
    line->nMemento = memento;
    line->nHeight = height;
    return line;
}

/// "memento:top+height" for each entry, and the end entry's top.
std::string Entries(const CLineTable& table)
{
    std::string text;
    for (int i = 0; i < table.GetCount(); ++i)
    {
        const SCachedData& entry = table.GetEntry(i);
        EXPECT_EQ(entry.pLine, table.GetLine(i));
        EXPECT_EQ(entry.pLine->nIndex, i);
        text += std::to_string(entry.pLine->nMemento) + ":" + std::to_string(entry.nTop) + "+" +
                std::to_string(entry.nHeight) + " ";
    }
    // There is one entry past the last line; its top is the height of all lines together.
    return text + "end " + std::to_string(table.GetEntry(table.GetCount()).nTop);
}

CLineTable Table(std::initializer_list<int> heights)
{
    CLineTable table;
    std::uint64_t memento = 1;
    for (int height : heights)
    {
        table.Insert(table.GetCount(), Line(memento++, height));
        table.Refresh(table.GetCount() - 1);
    }
    return table;
}

TEST(LineTableTest, KeepsTopsInStepWithInsertionsMovesAndRemovals)
{
    CLineTable table = Table({20, 10, 30});
    EXPECT_EQ(Entries(table), "1:0+20 2:20+10 3:30+30 end 60");
    table.Insert(1, Line(9, 5));
    table.Refresh(1);
    EXPECT_EQ(Entries(table), "1:0+20 9:20+5 2:25+10 3:35+30 end 65");
    table.Move(0, 3);
    table.Refresh(0);
    EXPECT_EQ(Entries(table), "9:0+5 2:5+10 3:15+30 1:45+20 end 65");
    table.Move(3, 0);
    table.Refresh(0);
    EXPECT_EQ(Entries(table), "1:0+20 9:20+5 2:25+10 3:35+30 end 65");
    EXPECT_EQ(table.Remove(1)->nMemento, 9u);
    table.Refresh(0);
    EXPECT_EQ(Entries(table), "1:0+20 2:20+10 3:30+30 end 60");
    EXPECT_EQ(table.SumHeights(0), 0);
    // The argument is a number of lines: the first two give 20 + 10. A count past the end gives
    // the full height.
    EXPECT_EQ(table.SumHeights(2), 30);
    EXPECT_EQ(table.SumHeights(3), 60);
    EXPECT_EQ(table.SumHeights(99), 60);
    EXPECT_EQ(table.GetHeight(3), -1);
    EXPECT_EQ(table.GetLine(-1), nullptr);
}

TEST(LineTableTest, ARefreshFollowsTheEntryBeforeItsStartAndStaysInTheTable)
{
    // A move leaves the moved entries' old tops in their new places: the refresh must not start from them.
    CLineTable table = Table({20, 10, 30});
    table.Move(1, 2);
    table.Refresh(1);
    EXPECT_EQ(Entries(table), "1:0+20 3:20+30 2:50+10 end 60");
    table.Move(2, 1);
    table.Refresh(-4);
    EXPECT_EQ(Entries(table), "1:0+20 2:20+10 3:30+30 end 60");
    table.GetLine(2)->nHeight = 5;
    table.Refresh(4);
    table.Refresh(99);
    EXPECT_EQ(Entries(table), "1:0+20 2:20+10 3:30+30 end 60");
    // Only the end entry is worked out again, from the cached 30 + 30, so the new height 5 does
    // not show until the refresh at 2 reads the line.
    table.Refresh(3);
    EXPECT_EQ(Entries(table), "1:0+20 2:20+10 3:30+30 end 60") << "the end entry follows the line before it";
    table.Refresh(2);
    EXPECT_EQ(Entries(table), "1:0+20 2:20+10 3:30+5 end 35");
}

TEST(LineTableTest, AMementoWrittenIntoTheLineIsFoundAndItsLineRemovedSafely)
{
    CLineTable table = Table({20, 20, 20});
    // The memento is written without the table being told, so Find must not answer from what it
    // knew before.
    table.GetLine(1)->nMemento = 7;
    EXPECT_EQ(table.Find(2), -1);
    EXPECT_EQ(table.Find(7), 1);
    table.GetLine(0)->nMemento = 7;
    EXPECT_EQ(table.Find(7), 0);
    EXPECT_EQ(table.Remove(1)->nMemento, 7u);
    EXPECT_EQ(table.Find(7), 0);
    table.Remove(0);
    EXPECT_EQ(table.Find(7), -1);
    EXPECT_EQ(table.Find(3), 0);
    table.SetMemento(*table.GetLine(0), 4);
    EXPECT_EQ(table.Find(3), -1);
    EXPECT_EQ(table.Find(4), 0);

    // A direct write before a line that already has the memento comes first.
    CLineTable four = Table({20, 20, 20, 20});
    four.GetLine(0)->nMemento = 4;
    EXPECT_EQ(four.Find(4), 0);
    four.GetLine(0)->nMemento = four.GetLine(1)->nMemento;
    EXPECT_EQ(four.Find(2), 0);
    EXPECT_EQ(four.Find(4), 3);
    std::unique_ptr<SLineInfo> taken = four.Remove(0);
    taken->nMemento = 3; // a line out of the table no longer counts
    EXPECT_EQ(four.Find(3), 1);
    EXPECT_EQ(four.Find(2), 0);
}

TEST(LineTableTest, WithoutCachingLinesStillGoInAndOutAtTheirIndexes)
{
    CLineTable table = Table({20, 20, 20});
    table.SetCaching(false);
    table.Insert(1, Line(9, 5));
    table.Move(3, 0);
    // The lines stand where they are; only the tops wait for the refresh.
    EXPECT_EQ(Entries(table), "3:40+20 1:0+20 9:20+5 2:20+20 end 60");
    EXPECT_EQ(table.Remove(2)->nMemento, 9u);
    EXPECT_EQ(table.GetLine(2)->nMemento, 2u);
    table.SetCaching(true);
    table.Refresh(0);
    EXPECT_EQ(Entries(table), "3:0+20 1:20+20 2:40+20 end 60");
}

TEST(LineTableTest, FindsTheLineAtAHeightByItsStrictInterior)
{
    // The tops are 0, 20, 20, 20 and 30, and the end is 50. FirstLineFrom gives the first line
    // whose top is at least y, or the line count if there is none. LastLineAbove gives the last
    // line whose top is less than y, or -1.
    const CLineTable table = Table({20, 0, 0, 10, 20});
    const struct
    {
        int y;
        int line;
    } cases[] = {
        {0, -1}, // a line's first pixel row belongs to no line
        {1, 0},  {19, 0}, {20, -1}, {21, 3}, {29, 3}, {30, -1}, {49, 4}, {50, -1}, {-5, -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(table.LineAtY(c.y), c.line);
    }
    EXPECT_EQ(table.FirstLineFrom(0), 0);
    EXPECT_EQ(table.FirstLineFrom(1), 1);
    EXPECT_EQ(table.FirstLineFrom(21), 4);
    EXPECT_EQ(table.FirstLineFrom(31), 5);
    EXPECT_EQ(table.LastLineAbove(21), 3);
    EXPECT_EQ(table.LastLineAbove(0), -1);
}

TEST(LineTableTest, FindsTheFirstLineOfAMementoInDisplayOrder)
{
    CLineTable table = Table({20, 20, 20});
    table.Insert(3, Line(2, 20));
    EXPECT_EQ(table.Find(2), 1);
    // The order becomes 2, 1, 2, 3, so the moved line is now the first with memento 2.
    table.Move(3, 0);
    EXPECT_EQ(table.Find(2), 0);
    table.Remove(0);
    EXPECT_EQ(table.Find(2), 1);
    table.SetMemento(*table.GetLine(1), 7);
    EXPECT_EQ(table.Find(2), -1);
    EXPECT_EQ(table.Find(7), 1);
    table.RemoveAll(-1);
    EXPECT_EQ(table.Find(7), -1);
    EXPECT_EQ(table.SumHeights(1), -1);
}
} // namespace
