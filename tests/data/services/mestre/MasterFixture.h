/*
 * Gives each test its own company, reached through the facade references server and replica.
 * Static helpers build one entry of a printer's log and read the log back as its COO numbers, in
 * the order the search returns them. A derived fixture changes only the host that the company runs
 * in.
 */
#pragma once

#include <gmock/gmock.h>

#include "data/files/MsgArquivos.h"
#include "data/services/mestre/ServidorMestre.h"
#include "platform/FileSystem.h"
#include "tests/support/TestRoot.h"
#include "tests/support/data/TestCompany.h"

#define ASSERT_OK(call) ASSERT_EQ(call, S_OK)

// A company with one branch and its printer, and a replica of it.
class Master : public testing::Test {
protected:
    static constexpr std::string_view kSerial = "BE0001";

    explicit Master(Host host = Host::InProcess) : company(host) { company.CopyToReplica(); }

    static CCFDadosControleEmissorECF Entry(uint32_t day, uint32_t coo, uint16_t operation = 2,
                                            std::string_view serial = kSerial) {
        CCFDadosControleEmissorECF entry;
        entry.SetDataMovimentacao(day);
        entry.SetNumeroCOO(coo);
        entry.SetTipoOperacao(operation);
        entry.SetNumeroSerial(serial);
        return entry;
    }

    static std::vector<uint32_t> Log(CCFAcesso& road, const _REG_CF_FILTRO_LOG_COOPS& filter) {
        CCFArray<CCFDadosControleEmissorECF> entries;
        // EXPECT, because ASSERT returns no value and cannot stand in a function that returns a
        // vector.
        EXPECT_EQ(road.BuscaLogCOO(filter, &entries), S_OK);
        std::vector<uint32_t> coos;
        for (const auto& entry : entries)
            coos.push_back(entry.GetNumeroCOO());
        return coos;
    }

    // Declared first: the members below are initialised from it in order. The constructor's body
    // runs after them all, so the replica also has the branch and printer.
    TestCompany company;
    const uint32_t branch = company.AddBranchAndUser("RN");
    const uint32_t printer = company.Tables().AddPrinter(branch, kSerial);
    CCFBufferDados& server = company.Server();
    CCFBufferDados& replica = company.Replica();
};

class MasterInRealHost : public Master {
protected:
    MasterInRealHost() : Master(Host::Real) {}
};
