#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "sim/ecf/core/Memory.h"
#include "sim/ecf/core/Printer.h"

namespace {

using namespace sim::ecf;
using testing::ElementsAre;

// A printer's life of commands, with the journal that they print.
struct Life {
    State state;
    std::vector<JournalLine> journal;

    void Do(uint32_t date, void (*command)(Printer&)) {
        Printer printer(state, {date, 100000});
        command(printer);
        journal.insert(journal.end(), printer.Output().begin(), printer.Output().end());
    }
    // The COOs of the printed lines that a reading of the detail memory by that CRZ covers, each once.
    std::vector<int> ByReduction(int crz) const {
        std::vector<JournalLine> tagged = journal;
        for (JournalLine& line : tagged)
            line.text = std::to_string(line.coo);
        std::vector<int> coos;
        for (const std::string& text : DetailMemoryReading(state, tagged, {Range::By::Reduction, crz, crz}))
            if (coos.empty() || coos.back() != std::stoi(text))
                coos.push_back(std::stoi(text));
        return coos;
    }
};

void ReadX(Printer& printer) {
    printer.ReadX();
}
void ReduceZ(Printer& printer) {
    printer.ReduceZ();
}

// Each line belongs to the reduction that closed it, or to the next one while the day is open, as the printer counts
// its COO and CRZ past their last values.
TEST(SimulatedDetailMemory, GivesEachLineToItsReductionAcrossTheRoundsOfTheCOOAndTheCRZ) {
    Life coo;
    coo.state.counters = {.coo = 999'995, .crz = 5};
    for (const auto& [date, command] : {std::pair{20261230u, &ReadX},
                                        {20261230u, &ReadX},
                                        {20261230u, &ReduceZ},
                                        {20261231u, &ReadX},
                                        {20261231u, &ReadX},
                                        {20261231u, &ReduceZ},
                                        {20270101u, &ReadX}})
        coo.Do(date, command);
    EXPECT_THAT(coo.ByReduction(6), ElementsAre(999'996, 999'997, 999'998));
    EXPECT_THAT(coo.ByReduction(7), ElementsAre(999'999, 1, 2));
    EXPECT_THAT(coo.ByReduction(8), ElementsAre(3));

    Life crz;
    crz.state.counters = {.coo = 100, .crz = 9'998};
    for (const auto& [date, command] : {std::pair{20261230u, &ReadX}, {20261230u, &ReduceZ}, {20261231u, &ReadX}})
        crz.Do(date, command);
    EXPECT_THAT(crz.ByReduction(9'999), ElementsAre(101, 102));
    EXPECT_THAT(crz.ByReduction(1), ElementsAre(103));
}

// A slip prints before the first document, under COO 0: it stays the first reduction's however far the COO goes on.
TEST(SimulatedDetailMemory, KeepsALineOfCOO0WithTheFirstReduction) {
    Life life;
    life.Do(20261230, [](Printer& printer) { printer.PrintSlip("AUTENTICACAO"); });
    life.state.counters.coo = 999'997;
    for (const auto& [date, command] : {std::pair{20261230u, &ReduceZ}, {20261231u, &ReadX}, {20261231u, &ReadX}})
        life.Do(date, command);
    EXPECT_THAT(life.ByReduction(1), ElementsAre(0, 999'998));
    EXPECT_THAT(life.ByReduction(2), ElementsAre(999'999, 1));
}

}  // namespace
